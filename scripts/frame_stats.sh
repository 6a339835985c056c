#!/usr/bin/env bash
# frame_stats.sh LOTWRIGHT LEVEL: plays the first seconds of a parking level in a 960x540 window under Xvfb
# (software GL) and prints the window's frame statistics: CPU times and the scene's draw calls and triangles.
set -euo pipefail
game="$1"
level="$2"
export LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
printf '%s\n' 'until scene 1 5' 'pref set int FirstPlay 1' "pref set int SelectedLevel $level" 'load 2' \
  'frames 30' 'hold gas 0.3' 'seconds 6' > "$work/s.lws"
xvfb-run -a -s "-screen 0 960x540x24" "$game" --data-dir "$work" --screen 960x540 \
  --clock-url http://127.0.0.1:9/api/json/est/now --script "$work/s.lws" 2>&1 | grep "Frame stats"
