#!/usr/bin/env bash
# Builds the game for the browser (the web preset: WebAssembly + WebGL 2) and serves the page on
# 127.0.0.1. The page is build/web/page: index.html, lotwright.js, lotwright.wasm and lotwright.data, which
# any static file server can host as they are.
#   scripts/web.sh            build, print the page's size, serve on http://127.0.0.1:8080/ until Ctrl-C
#   scripts/web.sh build      build and print the size only
#   LW_WEB_PORT=N             another port
# A console script can ride in the address: http://127.0.0.1:8080/?script=<URL-encoded script text>.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
port="${LW_WEB_PORT:-8080}"
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

"$root/scripts/web_deps.sh"
echo "web: configuring and building (build/web)"
cmake --preset web -S "$root" >"$root/build/web-configure.log" 2>&1 ||
  { tail -n 30 "$root/build/web-configure.log"; exit 1; }
cmake --build "$root/build/web" -j "${LW_WEB_JOBS:-6}" --target lotwright >"$root/build/web-build.log" 2>&1 ||
  { grep -E 'error|Error' "$root/build/web-build.log" | head -n 30; exit 1; }

page="$root/build/web/page"
raw=0
packed=0
for f in "$page"/index.html "$page"/lotwright.js "$page"/lotwright.wasm "$page"/lotwright.data; do
  raw=$((raw + $(stat -c %s "$f")))
  packed=$((packed + $(gzip -9 -c "$f" | wc -c)))
done
mib() { awk -v b="$1" 'BEGIN { printf "%.1f MiB", b / 1048576 }'; }
echo "web: page in $page: $(mib $raw) raw, $(mib $packed) compressed (gzip -9)"
[ "${1:-}" = build ] && exit 0

echo "web: serving http://127.0.0.1:$port/ (Ctrl-C stops)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$page"
