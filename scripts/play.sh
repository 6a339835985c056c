#!/usr/bin/env bash
# Builds and plays Lotwright: a window when a display is present, otherwise the headless demo.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh"
cmake --preset release -S "$root" >/dev/null
cmake --build "$root/build/release" --target lotwright
bin="$root/build/release/app/lotwright"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$bin" "$@"
fi
echo "No display found: playing the headless demo (launch, menu, level 1, park, back to the menu)."
exec "$bin" --headless --data-dir "$(mktemp -d)" --script "$root/content/demo/demo.lws" "$@"
