#!/usr/bin/env bash
# parking_click_test.sh LOTWRIGHT CHECKER OUTDIR: runs the game's parking scene in a window, clicks the
# pause button with real X mouse clicks until the console script sees the pause menu (the script fails on
# a timeout), and checks the screenshot shows the menu's navy panel in the middle of the screen.
set -euo pipefail
game="$1"; checker="$2"; out="$3"
here="$(cd "$(dirname "$0")" && pwd)"
rm -rf "$out/data-pause" "$out/parking_pause.png"
mkdir -p "$out/data-pause"
cd "$out"
export LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy
xvfb-run -a -s "-screen 0 1280x720x24" bash -c '
  set -uo pipefail
  "$1" --data-dir "$2" --scene 2 --screen 1280x720 --script "$3" & pid=$!
  wid=$(xdotool search --sync --onlyvisible --name Lotwright | head -1)
  # The pause button sits in the top-right corner: canvas (1830, 1015), window (1220, 48) at 1280x720.
  for i in $(seq 1 30); do
    sleep 1
    kill -0 "$pid" 2>/dev/null || break
    xdotool mousemove --window "$wid" 1220 48 click --window "$wid" 1 2>/dev/null || true
  done
  wait "$pid"
' click "$game" "$out/data-pause" "$here/parking_pause.lws"
[ -f parking_pause.png ] || { echo "no screenshot: the pause menu never opened"; exit 1; }
exec "$checker" parking_pause.png notblank hue 395 150 50 450 215 235 0.3 0.8
