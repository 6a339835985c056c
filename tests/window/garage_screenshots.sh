#!/usr/bin/env bash
# garage_screenshots.sh LOTWRIGHT [OUTDIR]: takes the review screenshots of the garage's paint, the painted
# car in a level, a test drive with its countdown and the rear-view mirror, in a 960x540 window under Xvfb
# with software GL. OUTDIR defaults to docs/screenshots of the source tree.
set -euo pipefail
game="$1"
here="$(cd "$(dirname "$0")" && pwd)"
out="${2:-$here/../../docs/screenshots}"
source "$here/review_shots.sh"

# The paint menu with a gold camouflage previewed on the car, turned a little by a drag.
shot garage_paint_camouflage 'until scene 1 5' 'seconds 0.3' 'tap **/garageButton' 'seconds 0.6' \
  'pointer **/dragArea enter' 'drag -160 0' 'tap **/customizeButton' 'frames 2' 'tap **/colors/GreenCamouflage' \
  'seconds 0.5'
# The same car in level 1 after buying and saving that camouflage, driving off.
shot garage_car_in_level 'until scene 1 5' 'seconds 0.3' 'pref set int Gold 400' 'tap **/garageButton' 'seconds 0.6' \
  'tap **/customizeButton' 'tap **/colors/GreenCamouflage' 'tap **/customizationMenu/buyColor' \
  'tap **/pop_up/box/purchaseProcessObjects/yesButton' 'tap **/paintBackButton' 'pref set int MaxCrashes 3' \
  'pref set int SelectedLevel 1' 'load 2' 'frames 30' 'tap canvas/tutorial/popUp0' 'hold gas 0.6' 'seconds 1.2' \
  'hold gas 0.2' 'hold steer -0.4' 'seconds 0.8'
# A test drive of car 3 (24 seconds) under way.
shot garage_test_drive 'until scene 1 5' 'seconds 0.3' 'ads reward' 'tap **/garageButton' 'seconds 0.6' 'tap **/rightButton' \
  'tap **/rightButton' 'tap **/rightButton' 'frames 1' 'tap **/testDriveButton' 'until scene 2 10' 'frames 30' \
  'hold gas 0.7' 'seconds 1.5' 'hold gas 0.3' 'hold steer 0.5' 'seconds 1'
# The rear-view mirror shown after driving through the row of cones of the open lot: they are behind now.
shot parking_mirror 'until scene 1 5' 'pref set int SelectedLevel -1' 'load 2' 'frames 20' 'hold gas 0.8' \
  'seconds 4.4' 'hold gas 0' 'hold brake 1' 'seconds 1.2' 'tap **/mirrorbutton' 'frames 5'
