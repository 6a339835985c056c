#!/usr/bin/env bash
# console_test.sh DEMO CHECKER PNG: opens the window's console with the backquote key, types
# "screenshot PNG" and checks the picture was written and shows the scene.
set -euo pipefail
demo="$1"; checker="$2"; png="$3"
rm -f "$png"
export LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy
bash "$(dirname "$0")/own_display.sh" 1280x720x24 bash -c '
  set -euo pipefail
  "$1" --frames 100000 & pid=$!
  wid=$(xdotool search --sync --onlyvisible --name Lotwright | head -1)
  sleep 1
  xdotool key --window "$wid" grave
  xdotool type --window "$wid" "screenshot $2"
  xdotool key --window "$wid" Return
  for i in $(seq 1 100); do [ -f "$2" ] && break; sleep 0.1; done
  xdotool type --window "$wid" "quit"
  xdotool key --window "$wid" Return
  wait "$pid"
' console "$demo" "$png"
[ -f "$png" ] || { echo "the console did not write $png"; exit 1; }
# The console panel is drawn over the top of the picture; the red car below it.
exec "$checker" "$png" notblank hue 560 430 160 90 340 15 0.45 0.35
