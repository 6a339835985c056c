#!/usr/bin/env bash
# tap_test.sh DEMO CHECKER PNG: clicks the test button with a real X mouse click and checks it turned green.
set -euo pipefail
demo="$1"; checker="$2"; png="$3"
rm -f "$png"
export LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy
bash "$(dirname "$0")/own_display.sh" 1280x720x24 bash -c '
  set -euo pipefail
  "$1" --until-tapped 3 --frames 1500 --screenshot "$2" & pid=$!
  wid=$(xdotool search --sync --onlyvisible --name Lotwright | head -1)
  sleep 1
  # The button sits at canvas (1500, 540) on the 1920x1080 canvas: window (1000, 360) at 1280x720.
  xdotool mousemove --window "$wid" 1000 360
  sleep 0.3
  xdotool click --window "$wid" 1
  wait "$pid"
' tap "$demo" "$png"
[ -f "$png" ] || { echo "no screenshot: the click did not reach the button"; exit 1; }
# Green button now where the blue one was.
exec "$checker" "$png" hue 920 330 160 60 100 150 0.5 0.6
