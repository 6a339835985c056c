# The platform of the browser build (included from platform/CMakeLists.txt when building with emscripten).
# The window is SDL's in the page's canvas, drawn with WebGL 2: the same sources as the desktop window, with
# the few browser differences inside #ifdef __EMSCRIPTEN__ and the page's pieces here in web/.
set(LW_WEB_DIR ${CMAKE_CURRENT_LIST_DIR} CACHE INTERNAL "The browser build's platform folder")

# The page's loop (emscripten_set_main_loop) starts by unwinding the call that sets it up: the frames from
# main down to the window's loop must stay as they are, so the files of those frames are compiled without
# exception cleanups (nothing in them catches; a cleanup would destroy the running game's objects).
function(lw_web_keep_frames)
  set_source_files_properties(${ARGN} PROPERTIES COMPILE_OPTIONS "-fno-exceptions")
endfunction()
lw_web_keep_frames(${CMAKE_SOURCE_DIR}/platform/sdl/window/Window.cpp
                   ${CMAKE_SOURCE_DIR}/platform/sdl/window/WindowSession.cpp)

lw_glob_library(lw_platform_sdl ${CMAKE_SOURCE_DIR}/platform/sdl)
target_sources(lw_platform_sdl PRIVATE ${LW_WEB_DIR}/WebPage.cpp)
target_link_libraries(lw_platform_sdl ${LW_SCOPE} lw_engine PkgConfig::SDL2 OpenGL::GL)

# The engine's web client through the browser's fetch.
target_sources(lw_engine PRIVATE ${LW_WEB_DIR}/WebHttpClient.cpp)
target_link_options(lw_engine INTERFACE "SHELL:-s FETCH=1")

# A page cannot listen on a port: the console's "worldclock" says so.
add_library(lw_platform_worldclock STATIC ${LW_WEB_DIR}/WebWorldClockConsole.cpp)
target_link_libraries(lw_platform_worldclock PUBLIC lw_engine)

# The page: <target>.js, .wasm and .data (the content folder and the fonts at the paths the game reads them
# from) beside index.html and the page's loading screen.
function(lw_web_page target)
  lw_web_keep_frames(${CMAKE_CURRENT_SOURCE_DIR}/main.cpp ${CMAKE_CURRENT_SOURCE_DIR}/GameRun.cpp
                     ${CMAKE_CURRENT_SOURCE_DIR}/WindowRun.cpp)
  set(out ${CMAKE_BINARY_DIR}/page)
  set_target_properties(${target} PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${out})
  set(fonts /usr/share/fonts/truetype/dejavu)
  target_link_options(${target} PRIVATE
    "SHELL:-s ALLOW_MEMORY_GROWTH=1" "SHELL:-s INITIAL_MEMORY=67108864"
    "SHELL:-s ENVIRONMENT=web" "SHELL:-s FORCE_FILESYSTEM=1" "SHELL:-s EXIT_RUNTIME=0"
    "SHELL:-s EXPORTED_RUNTIME_METHODS=['FS','addRunDependency','removeRunDependency','ENV']"
    "SHELL:--exclude-file *.md" "-lidbfs.js" "--pre-js" "${LW_WEB_DIR}/LotwrightPre.js"
    "--js-library" "${LW_WEB_DIR}/LotwrightLibrary.js"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content/data@/content/data"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content/languages@/content/languages"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content/levels@/content/levels"
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/content/demo@/content/demo"
    "SHELL:--preload-file ${fonts}/DejaVuSans.ttf@${fonts}/DejaVuSans.ttf"
    "SHELL:--preload-file ${fonts}/DejaVuSans-Bold.ttf@${fonts}/DejaVuSans-Bold.ttf")
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${LW_WEB_DIR}/LotwrightPre.js;${LW_WEB_DIR}/LotwrightLibrary.js")
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/web/index.html ${out}/index.html VERBATIM)
endfunction()
