#!/usr/bin/env bash
# aspect_screenshots.sh LOTWRIGHT [OUTDIR]: the driving screen of level 1 (its hints done) and
# the main menu in windows of three shapes under Xvfb with software GL: 1280x720 (16:9), 1680x720 (21:9)
# and 1024x768 (4:3). The controls should sit in the window's corners and the bay stay in sight on each.
# OUTDIR defaults to docs/screenshots of the source tree.
set -euo pipefail
game="$1"
here="$(cd "$(dirname "$0")" && pwd)"
out="${2:-$here/../../docs/screenshots}"
shot_prelude=('pref set int FirstPlay 1' 'pref set int MaxCrashes 3' 'pref set int Money 12500' 'pref set int Gold 240')
source "$here/review_shots.sh"

for shot_size in 1280x720 1680x720 1024x768; do
  shot_scene=2
  shot "aspect_${shot_size}_level01" 'pref set int SelectedLevel 1' 'load 2' 'frames 30' \
    'tap canvas/tutorial/popUp0' 'hold gas 0.2' 'frames 3' 'hold gas 0' 'hold brake 1' 'seconds 1'
  shot_scene=1
  shot "aspect_${shot_size}_menu" 'load 1' 'seconds 1'
done
