#!/usr/bin/env bash
# ghost_screenshots.sh LOTWRIGHT [OUTDIR]: the ghost car of level 1 in a 960x540 window under Xvfb with
# software GL. A headless win keeps the level's best run first; in the window the car waits at the spawn
# while the ghost drives that run towards the bay. OUTDIR defaults to docs/screenshots of the source tree.
set -euo pipefail
game="$1"
here="$(cd "$(dirname "$0")" && pwd)"
out="${2:-$here/../../docs/screenshots}"
mkdir -p "$out"
out="$(cd "$out" && pwd)"
export LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
clock=http://127.0.0.1:9/api/json/est/now

"$game" --headless --data-dir "$work" --seed 1 --clock-url "$clock" \
  --script "$here/../scenarios/parking_level1_drive.lws" > /dev/null 2>&1
test -f "$work/ghost-parking-1.lwghost"

cat > "$work/shot.lws" <<SCRIPT
pref set int FirstPlay 1
pref set int MaxCrashes 3
pref set int Money 12500
pref set int Gold 240
pref set int SelectedLevel 1
load 2
frames 20
hold brake 1
until position **/ghostCar/ghostLook -8.35 0 0 0.5 30
frames 12
screenshot $out/ghost_car.png
frames 2
SCRIPT
bash "$(dirname "$0")/own_display.sh" 960x540x24 "$game" --data-dir "$work" --scene 2 --screen 960x540 \
  --clock-url "$clock" --script "$work/shot.lws"
echo "wrote $out/ghost_car.png"
