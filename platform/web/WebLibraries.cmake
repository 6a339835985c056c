# The libraries of the browser build, under the names the rest of the build links: the archives that
# scripts/web_deps.sh built for WebAssembly (LW_WEB_DEPS/prefix) and the header-only libraries it links in
# from the system's include folder. The browser has no libcurl or threads: the web client goes through the
# browser's fetch (platform/web/WebHttpClient.cpp) and the game runs on the page's one thread.
set(LW_WEB_DEPS "${CMAKE_SOURCE_DIR}/build/web-deps" CACHE PATH "Where scripts/web_deps.sh left the libraries")
set(LW_WEB_PREFIX "${LW_WEB_DEPS}/prefix")
if(NOT EXISTS "${LW_WEB_PREFIX}/stamps/sqlite")
  message(FATAL_ERROR "No libraries for the browser build in ${LW_WEB_PREFIX}: run scripts/web_deps.sh first")
endif()

function(lw_web_archives name)
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set(files)
  foreach(lib ${ARGN})
    list(APPEND files "${LW_WEB_PREFIX}/lib/lib${lib}.a")
  endforeach()
  target_link_libraries(${name} INTERFACE ${files})
  target_include_directories(${name} SYSTEM INTERFACE "${LW_WEB_PREFIX}/include")
endfunction()

# What emscripten's C++ library (3.1.6) lacks of C++20 (floating-point from_chars, bit_cast, <coroutine>),
# in headers found before its own (platform/web/compat). The compiler takes the coroutine types through
# <coroutine> and would warn that they are the library's experimental ones.
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/platform/web/compat)
add_compile_options(-Wno-deprecated-experimental-coroutine)

lw_web_archives(fmt::fmt)
target_compile_definitions(fmt::fmt INTERFACE FMT_HEADER_ONLY=1)
lw_web_archives(nlohmann_json::nlohmann_json)
lw_web_archives(SQLite::SQLite3 sqlite3)
lw_web_archives(CURL::libcurl)
lw_web_archives(Threads::Threads)
lw_web_archives(PkgConfig::BULLET BulletDynamics BulletCollision LinearMath)
target_include_directories(PkgConfig::BULLET SYSTEM INTERFACE "${LW_WEB_PREFIX}/include/bullet")
lw_web_archives(PkgConfig::SDL2 SDL2_ttf harfbuzz freetype fribidi SDL2)
target_include_directories(PkgConfig::SDL2 SYSTEM INTERFACE "${LW_WEB_PREFIX}/include/SDL2"
                           "${LW_WEB_PREFIX}/include/fribidi" "${LW_WEB_PREFIX}/include/freetype2")
# WebGL 2 is OpenGL ES 3.0.
add_library(OpenGL::GL INTERFACE IMPORTED GLOBAL)
target_link_options(OpenGL::GL INTERFACE "SHELL:-s MIN_WEBGL_VERSION=2" "SHELL:-s MAX_WEBGL_VERSION=2")
