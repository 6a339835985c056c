#!/usr/bin/env bash
# Builds the Debian package of the game (build/package/lotwright_<version>_<arch>.deb) and prints its path.
# Packages the build in $LW_PACKAGE_BUILD when set, else build/release when it exists; otherwise configures build/package in release and builds only the
# game. Install with `sudo apt install ./build/package/lotwright_*.deb`; removing the package leaves the
# player's save in $XDG_DATA_HOME/lotwright (~/.local/share/lotwright), which the package never touches.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$root/build/package"
jobs="${LW_PACKAGE_JOBS:-$(nproc 2>/dev/null || echo 2)}"
if [ -n "${LW_PACKAGE_BUILD:-}" ]; then
  build="$LW_PACKAGE_BUILD"  # a configured build folder to package (CI: the one it has just tested)
elif [ -f "$root/build/release/CMakeCache.txt" ]; then
  build="$root/build/release"
else
  build="$out"
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLW_BUILD_TESTS=OFF -DLW_BUILD_BENCH=OFF \
    -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
fi
cmake --build "$build" --target lotwright -j "$jobs" >/dev/null
mkdir -p "$out"
(cd "$build" && cpack -G DEB -B "$out" >/dev/null)
rm -rf "$out/_CPack_Packages"
ls -1 "$out"/lotwright_*.deb | tail -n 1
