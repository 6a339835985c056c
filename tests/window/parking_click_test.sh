#!/usr/bin/env bash
# parking_click_test.sh LOTWRIGHT CHECKER OUTDIR [WxH]: runs the game's parking scene in a window (1280x720
# unless WxH is given), clicks the pause button in the window's top-right corner with real X mouse clicks
# until the console script sees the pause menu (the script fails on a timeout), and checks the screenshot
# shows the menu's navy panel in the middle of the screen. The canvas takes the window's shape, so the
# button sits 70 window pixels from the right edge at 720 pixels high on any width.
set -euo pipefail
game="$1"; checker="$2"; out="$3"; size="${4:-1280x720}"
width="${size%x*}"
here="$(cd "$(dirname "$0")" && pwd)"
rm -rf "$out/data-pause-$size" "$out/parking_pause.png"
mkdir -p "$out/data-pause-$size"
cd "$out"
export LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy
bash "$here/own_display.sh" ${size}x24 bash -c '
  set -uo pipefail
  "$1" --data-dir "$2" --scene 2 --screen "$4" --script "$3" & pid=$!
  wid=$(xdotool search --sync --onlyvisible --name Lotwright | head -1)
  # The pause button sits in the top-right corner: 90 canvas pixels from the right edge and 72 from the
  # top, window (W - 60, 48) at 720 pixels high.
  for i in $(seq 1 30); do
    sleep 1
    kill -0 "$pid" 2>/dev/null || break
    xdotool mousemove --window "$wid" $(( $5 - 60 )) 48 click --window "$wid" 1 2>/dev/null || true
  done
  wait "$pid"
' click "$game" "$out/data-pause-$size" "$here/parking_pause.lws" "$size" "$width"
[ -f parking_pause.png ] || { echo "no screenshot: the pause menu never opened"; exit 1; }
# The navy panel: a tall box in the middle of the window.
exec "$checker" parking_pause.png notblank hue $(( width / 2 - 245 )) 150 50 450 215 235 0.3 0.8
