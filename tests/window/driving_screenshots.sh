#!/usr/bin/env bash
# driving_screenshots.sh LOTWRIGHT [OUTDIR]: the driving camera's views on expert level 47 in a 960x540
# window under Xvfb with software GL: chase, overhead, close, the rear view while reversing, and the red
# flash of a counted crash on level 1, and the light flash of a knock in fun mode. OUTDIR defaults to
# docs/screenshots of the source tree.
set -euo pipefail
game="$1"
here="$(cd "$(dirname "$0")" && pwd)"
out="${2:-$here/../../docs/screenshots}"
shot_scene=2
shot_prelude=('pref set int FirstPlay 1' 'pref set int MaxCrashes 3' 'pref set int Money 12500' 'pref set int Gold 240')
source "$here/review_shots.sh"

start='pref set int SelectedLevel 47'
# Level 47 a few metres after the start, in each view.
shot camera_chase "$start" 'pref set int CameraView 0' 'load 2' 'frames 20' 'hold gas 0.5' 'seconds 1.5' \
  'hold gas 0.2' 'seconds 0.5'
shot camera_overhead "$start" 'pref set int CameraView 1' 'load 2' 'frames 20' 'hold gas 0.5' 'seconds 1.5' \
  'hold gas 0.2' 'seconds 1'
shot camera_close "$start" 'pref set int CameraView 2' 'load 2' 'frames 20' 'hold gas 0.5' 'seconds 1.5' \
  'hold gas 0.2' 'seconds 1'
# Backing up after driving in: the camera has swung round and looks back over the car.
shot camera_rear_reverse "$start" 'pref set int CameraView 0' 'load 2' 'frames 20' 'hold gas 0.5' 'seconds 2' \
  'hold gas 0' 'hold brake 1' 'seconds 1' 'hold brake 0' 'gear 0' 'hold gas 0.3' 'seconds 2'
# Level 1: reversed into the wall behind the spawn, the frame after the crash counts.
shot crash_flash 'pref set int SelectedLevel 1' 'load 2' 'frames 20' 'hold gas 0.3' 'seconds 0.3' 'gear 0' \
  'hold gas 0.4' 'until text **/crashDisplayer "1/3" 4' 'frames 2'
# Fun level 1: backed into the wall behind the spawn, the frame after the knock (fun mode counts no crash:
# a light flash and a shake, no counter or toast).
shot fun_knock_flash 'pref set int SelectedFunLevel 1' 'pref set int DriftModeSelected 0' 'pref set int SelectedCar 3' \
  'load 3' 'frames 20' 'gear 0' 'hold gas 0.5' 'until field **/cars/Durmont HitCounter.hits == 1 8'
