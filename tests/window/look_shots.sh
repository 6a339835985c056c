#!/usr/bin/env bash
# look_shots.sh LOTWRIGHT OUTDIR WIDTHxHEIGHT: one run of the game under Xvfb (software GL) that takes the
# pictures of how the game looks: the main menu, the garage with three body styles (a hatchback, a pickup,
# a supersport), and a beginner, a timed and an expert level at their start. Files: look_menu.png,
# look_garage_hatchback.png, look_garage_pickup.png, look_garage_supersport.png, look_level03.png,
# look_level25.png, look_level45.png.
set -euo pipefail
game="$1"
mkdir -p "$2"
out="$(cd "$2" && pwd)"
size="$3"
export LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
right() { for _ in $(seq "$1"); do echo 'tap **/rightButton'; done; }
{
  echo 'until scene 1 5'
  echo 'frames 40'
  echo "screenshot $out/look_menu.png"
  echo 'tap **/garageButton'
  echo 'frames 40'
  echo "screenshot $out/look_garage_hatchback.png"
  right 6
  echo 'frames 40'
  echo "screenshot $out/look_garage_pickup.png"
  right 2
  echo 'frames 40'
  echo "screenshot $out/look_garage_supersport.png"
  for level in 3 25 45; do
    echo "pref set int SelectedLevel $level"
    echo 'load 2'
    echo 'frames 40'
    echo "screenshot $out/look_level$(printf %02d $level).png"
  done
  echo 'frames 2'
} > "$work/look.lws"
bash "$(dirname "$0")/own_display.sh" ${size}x24 "$game" --data-dir "$work" --screen "$size" \
  --clock-url http://127.0.0.1:9/api/json/est/now --script "$work/look.lws"
