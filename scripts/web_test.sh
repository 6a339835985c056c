#!/usr/bin/env bash
# The browser test (tests/web/web_test.mjs): builds the page (scripts/web.sh build), then Debian's Chromium,
# headless, plays the demo's path in it by touches, takes the screenshots docs/screenshots/web_*.png and
# checks that the browser's save survives a reload. Minutes, not seconds (the first build of the libraries
# alone takes about ten): CI runs it only when asked, with LW_WEB=1 scripts/test.sh.
#   LW_WEB_SHOTS=DIR   where the screenshots go (default docs/screenshots)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
shots="${LW_WEB_SHOTS:-$root/docs/screenshots}"

need=()
command -v chromium >/dev/null || need+=(chromium)
command -v node >/dev/null || need+=(nodejs)
command -v npm >/dev/null || need+=(npm)
if [ ${#need[@]} -gt 0 ]; then
  echo "web test: installing ${need[*]}"
  apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${need[@]}"
fi
# The browser driver, from npm into the build folder (it drives the system's Chromium; no browser download).
driver="$root/build/web-test"
version=1.66.1
if [ ! -f "$driver/node_modules/playwright-core/package.json" ] ||
  ! grep -q "\"version\": \"$version\"" "$driver/node_modules/playwright-core/package.json"; then
  mkdir -p "$driver"
  echo "web test: fetching playwright-core $version (npm)"
  PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm install --prefix "$driver" --no-save --no-audit --no-fund \
    "playwright-core@$version" >"$driver/npm.log" 2>&1 || { tail -n 20 "$driver/npm.log"; exit 1; }
fi

"$root/scripts/web.sh" build
node "$root/tests/web/web_test.mjs" "$root/build/web/page" "$shots" "$driver/node_modules/playwright-core"
