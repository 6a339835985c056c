#!/usr/bin/env bash
# driving_warm_start_test.sh GAME OUTDIR: a drive in level 45 makes no texture, program or draw state after
# the level's first frame (all made ahead in it), so nothing new to the driver costs a frame on the way.
set -euo pipefail
game="$1"; out="$2"
data=$(mktemp -d); trap 'rm -rf "$data"' EXIT
export LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy
log=$(bash "$(dirname "$0")/own_display.sh" 1280x720x24 "$game" --data-dir "$data" --screen 1280x720 \
  --script "$(dirname "$0")/driving_warm_start.lws" 2>&1) || { echo "FAIL: the run failed: $log"; exit 1; }
line=$(grep "made after a driving scene's first frame" <<<"$log") || { echo "FAIL: no drive told: $log"; exit 1; }
echo "$line"
grep -q ", 0 textures, 0 programs, 0 draw states$" <<<"$line" || { echo "FAIL: made late: $line"; exit 1; }
grep "Frame stats: slow frame\|frames over 50 ms" <<<"$log" || true
echo "driving warm start: nothing made after the first frame"
