#!/usr/bin/env bash
# Builds the C and C++ libraries the browser build links (SDL2, SDL2_ttf, FreeType, HarfBuzz, FriBidi,
# Bullet, SQLite) for WebAssembly with Debian's emscripten, from Debian's own source packages, into a cache
# (default build/web-deps, or LW_WEB_DEPS). Each library is built once: a stamp per library records the
# source version and the flags, and a second run with nothing changed does nothing. The header-only
# libraries (fmt, nlohmann-json, CLI11, stb) are used from the system's include folder as they are.
#   scripts/web_deps.sh [NAME...]   all libraries, or only the ones named (sdl2 freetype harfbuzz sdl2_ttf
#                                   fribidi bullet sqlite)
#   LW_WEB_DEPS   the cache folder (sources in src/, installed headers and archives in prefix/, build logs in
#                 logs/)
#   LW_WEB_JOBS   parallel compile jobs per library (default 6); independent libraries build side by side
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
deps="${LW_WEB_DEPS:-$root/build/web-deps}"
jobs="${LW_WEB_JOBS:-6}"
src="$deps/src"
prefix="$deps/prefix"
logs="$deps/logs"
mkdir -p "$src" "$prefix/lib" "$prefix/include" "$logs"

# The tools: emscripten itself and what unpacks and prepares Debian source packages.
need=()
command -v emcc >/dev/null || need+=(emscripten)
command -v dpkg-source >/dev/null || need+=(dpkg-dev)
command -v tclsh >/dev/null || need+=(tcl)  # SQLite's amalgamation is generated with it
for p in libfmt-dev nlohmann-json3-dev libstb-dev libcli11-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || need+=("$p")
done
if [ ${#need[@]} -gt 0 ]; then
  echo "web deps: installing ${need[*]}"
  apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${need[@]}"
fi

# Source packages come from the same Debian mirror as the binary ones; apt needs a deb-src entry for that.
if ! apt-cache showsrc libsdl2 2>/dev/null | grep -q '^Package: libsdl2'; then
  list=/etc/apt/sources.list.d/lotwright-src.sources
  mirror="$(grep -hoE '^URIs: *http[^ ]*debian/?$' /etc/apt/sources.list.d/*.sources 2>/dev/null | head -n 1 |
    sed 's/^URIs: *//')"
  [ -n "$mirror" ] || mirror="$(grep -hoE '^deb +http[^ ]+/debian/? ' /etc/apt/sources.list 2>/dev/null |
    head -n 1 | awk '{print $2}')"
  codename="$(. /etc/os-release && echo "$VERSION_CODENAME")"
  echo "web deps: adding source packages of $mirror ($codename)"
  printf 'Types: deb-src\nURIs: %s\nSuites: %s %s-updates\nComponents: main\nSigned-By: %s\n' \
    "$mirror" "$codename" "$codename" /usr/share/keyrings/debian-archive-keyring.gpg >"$list"
  apt-get update -qq
fi

# Debian's emscripten finds its JavaScript tools (acorn) in Debian's node folder, whichever node runs them.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
EMFLAGS="-O2 -fwasm-exceptions"
log="$logs/fetch.log"

# Fetches and unpacks a source package (with Debian's patches applied); prints the source folder.
fetch() {
  local pkg="$1" version dir
  version="$(apt-cache showsrc "$pkg" | awk '/^Version:/ {print $2; exit}')"
  dir="$src/$pkg-$version"
  if [ ! -d "$dir" ]; then
    (cd "$src" && apt-get source --download-only "$pkg=$version" >>"$log" 2>&1)
    local dsc
    dsc="$(ls "$src/${pkg}_${version#*:}.dsc")"
    dpkg-source --no-check -x "$dsc" "$dir" >>"$log" 2>&1
  fi
  echo "$dir"
}

# True when `name` was built from `dir` with these flags already.
built() {
  [ -f "$prefix/stamps/$1" ] && [ "$(cat "$prefix/stamps/$1")" = "$2 $EMFLAGS" ]
}
stamp() {
  mkdir -p "$prefix/stamps"
  echo "$2 $EMFLAGS" >"$prefix/stamps/$1"
}

cmake_lib() {  # name source-dir cmake-options...
  local name="$1" dir="$2"
  shift 2
  local b="$deps/obj/$name"
  rm -rf "$b"
  emcmake cmake -S "$dir" -B "$b" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_C_FLAGS="$EMFLAGS" -DCMAKE_CXX_FLAGS="$EMFLAGS" "$@" >>"$log" 2>&1
  cmake --build "$b" -j "$jobs" >>"$log" 2>&1
  cmake --install "$b" >>"$log" 2>&1
}

step() {  # name package build-function
  local name="$1" pkg="$2" fn="$3" dir
  if [ ${#only[@]} -gt 0 ] && [[ " ${only[*]} " != *" $name "* ]]; then return 0; fi
  dir="$(fetch "$pkg")"
  if built "$name" "$(basename "$dir")"; then
    echo "web deps: $name up to date"
    return 0
  fi
  echo "web deps: building $name from $(basename "$dir")"
  local log="$logs/$name.log"
  : >"$log"
  if ! "$fn" "$dir"; then
    echo "web deps: $name failed; the last lines of $log:" >&2
    tail -n 30 "$log" >&2
    return 1
  fi
  stamp "$name" "$(basename "$dir")"
  echo "web deps: $name built"
}

build_sdl2() {
  cmake_lib sdl2 "$1" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF
}
build_freetype() {
  cmake_lib freetype "$1" -DFT_DISABLE_ZLIB=TRUE -DFT_DISABLE_BZIP2=TRUE -DFT_DISABLE_PNG=TRUE \
    -DFT_DISABLE_HARFBUZZ=TRUE -DFT_DISABLE_BROTLI=TRUE
}
build_harfbuzz() {
  cmake_lib harfbuzz "$1" -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF \
    -DHB_HAVE_GOBJECT=OFF -DHB_BUILD_UTILS=OFF -DHB_BUILD_TESTS=OFF
}
build_sdl2_ttf() {
  cmake_lib sdl2_ttf "$1" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_SAMPLES=OFF \
    -DSDL2TTF_INSTALL=ON
}
build_bullet() {
  cmake_lib bullet "$1" -DUSE_DOUBLE_PRECISION=OFF -DBUILD_EXTRAS=OFF -DBUILD_BULLET2_DEMOS=OFF \
    -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_UNIT_TESTS=OFF -DINSTALL_LIBS=ON \
    -DBUILD_PYBULLET=OFF -DBULLET2_MULTITHREADING=OFF -DUSE_GRAPHICAL_BENCHMARK=OFF
}
build_fribidi() {  # its generated tables ship in the tarball: the library's sources are compiled as they are
  local b="$deps/obj/fribidi" inc="$prefix/include/fribidi"
  rm -rf "$b" && mkdir -p "$b" "$inc"
  printf '#define HAVE_%s 1\n' STDLIB_H STRING_H STRINGS_H MEMMOVE MEMSET STRDUP STRINGIZE INTTYPES_H \
    STDINT_H >"$b/config.h"
  echo '#define SIZEOF_INT 4' >>"$b/config.h"
  sed -e 's/@PACKAGE@/fribidi/; s/@PACKAGE_NAME@/GNU FriBidi/; s/@PACKAGE_BUGREPORT@//' \
    -e 's/@FRIBIDI_VERSION@/1.0.8/; s/@FRIBIDI_MAJOR_VERSION@/1/; s/@FRIBIDI_MINOR_VERSION@/0/' \
    -e 's/@FRIBIDI_MICRO_VERSION@/8/; s/@FRIBIDI_INTERFACE_VERSION@/4/g; s/@SIZEOF_INT@/4/' \
    -e 's/@FRIBIDI_MSVC_BUILD_PLACEHOLDER@//' "$1/lib/fribidi-config.h.in" >"$b/fribidi-config.h"
  local objs=() c o
  for c in "$1"/lib/*.c; do
    o="$b/$(basename "$c" .c).o"
    emcc $EMFLAGS -DHAVE_CONFIG_H -DFRIBIDI_BUILD -I"$b" -I"$1/lib" -c "$c" -o "$o" >>"$log" 2>&1 || return 1
    objs+=("$o")
  done
  rm -f "$prefix/lib/libfribidi.a"
  emar rcs "$prefix/lib/libfribidi.a" "${objs[@]}"
  cp "$b/fribidi-config.h" "$inc/"
  for h in $(sed -n 's/^[[:space:]]*\(fribidi[-a-z0-9]*\.h\).*/\1/p' "$1/lib/Headers.mk"); do
    cp "$1/lib/$h" "$inc/"
  done
}
build_sqlite() {  # the amalgamation is generated with the host's tools, then compiled for the browser
  local b="$deps/obj/sqlite"
  rm -rf "$b" && mkdir -p "$b"
  (cd "$b" && "$1/configure" --disable-tcl >/dev/null && make sqlite3.c sqlite3.h) >>"$log" 2>&1
  # One thread, no extensions loaded from files, and no write-ahead log: the browser's file system has no
  # shared memory between connections, so the save uses a rollback journal there.
  emcc $EMFLAGS -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_OMIT_WAL \
    -DSQLITE_DEFAULT_MEMSTATUS=0 -c "$b/sqlite3.c" -o "$b/sqlite3.o" >>"$log" 2>&1
  emar rcs "$prefix/lib/libsqlite3.a" "$b/sqlite3.o"
  cp "$b/sqlite3.h" "$1/src/sqlite3ext.h" "$prefix/include/" 2>/dev/null || cp "$b/sqlite3.h" "$prefix/include/"
}

only=("$@")
# The sources first (apt one at a time), then three chains of builds side by side; SDL2_ttf needs SDL2,
# FreeType and HarfBuzz.
for pkg in libsdl2 freetype harfbuzz libsdl2-ttf fribidi bullet sqlite3; do fetch "$pkg" >/dev/null; done
step sdl2 libsdl2 build_sdl2 &
a=$!
(step freetype freetype build_freetype && step harfbuzz harfbuzz build_harfbuzz) &
b=$!
(step fribidi fribidi build_fribidi && step bullet bullet build_bullet && step sqlite sqlite3 build_sqlite) &
c=$!
ok=1
for pid in $a $b $c; do wait "$pid" || ok=0; done
[ $ok = 1 ] || exit 1
step sdl2_ttf libsdl2-ttf build_sdl2_ttf
# The header-only libraries, as the system has them, beside the built ones (the system's include folder
# itself must stay out of a WebAssembly build: its C library headers are not emscripten's).
for h in fmt nlohmann CLI stb; do ln -sfn "/usr/include/$h" "$prefix/include/$h"; done
echo "web deps: ready in $prefix"
