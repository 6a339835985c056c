#!/usr/bin/env bash
# guidance_screenshots.sh LOTWRIGHT [OUTDIR]: takes the review screenshots of the driving guidance: the
# guide lines and sensor arc while reversing, the colour-blind palette, the map, the choice of controls, the completed
# screen with its accuracy stars and the level selection with the best stars, in a 960x540 window under Xvfb
# with software GL. OUTDIR defaults to docs/screenshots of the source tree.
set -euo pipefail
game="$1"
here="$(cd "$(dirname "$0")" && pwd)"
out="${2:-$here/../../docs/screenshots}"
source "$here/review_shots.sh"

# Reversing into the first bay of expert level 41, a little closer to the wall with the camera a little
# lower: the guide lines bend into the bay and the rear sensor arc shows two of its bands for the wall behind.
reverse_into_41=('until scene 1 5' 'pref set int MaxCrashes 3' 'pref set int SelectedLevel 41' 'pref set int KeyHintShown 1'
  'pref set int CameraView 1' 'pref set float CameraHeight 0.75')
reverse_drive=('load 2' 'frames 30' 'hold brake 1' 'place **/cars/Pipster 3.9 0.05 12.9 188' 'seconds 0.5' 'gear 0'
  'hold steer 0.35' 'seconds 0.6' 'hold brake 0' 'hold gas 0.25' 'seconds 1.0' 'hold gas 0' 'seconds 0.3')
shot guidance_reversing_guide_lines "${reverse_into_41[@]}" "${reverse_drive[@]}"
# The same under the colour-blind palette: "park better" yellow with dark ink, the arc in the palette's colours.
shot guidance_color_blind_reversing "${reverse_into_41[@]}" 'pref set int ColorBlindPalette 1' "${reverse_drive[@]}"
# Level 1 in its bay under the palette: the ready sign and the gear pop-up white with a dark gear and N, the
# area's ready marking white.
shot guidance_color_blind_palette 'until scene 1 5' 'pref set int MaxCrashes 3' 'pref set int SelectedLevel 1' \
  'pref set int KeyHintShown 1' 'pref set int ColorBlindPalette 1' 'pref set int CameraView 1' 'load 2' 'frames 30' \
  'tap canvas/tutorial/popUp0' 'hold brake 1' 'place **/cars/Pipster -6 0.05 7.75 0' 'seconds 1'
# Level 1 parked a little crooked: two of three stars on the completed header.
shot guidance_completed_stars 'until scene 1 5' 'pref set int MaxCrashes 3' 'pref set int SelectedLevel 1' \
  'pref set int KeyHintShown 1' 'load 2' 'frames 30' 'tap canvas/tutorial/popUp0' 'hold gas 0.3' 'seconds 0.3' \
  'hold gas 0' 'hold brake 1' \
  'seconds 0.5' 'place **/cars/Pipster -6 0.05 7.75 9' 'seconds 1' 'gear 0.5' \
  'until active **/levelCompletedMenu true 5' 'seconds 3'
# The beginner levels with the best stars of the first three.
shot guidance_level_selection_stars 'until scene 1 5' 'pref set int "Level 2" 1' 'pref set int "Level 3" 1' \
  'pref set int "Level 4" 1' 'pref set int LevelStars1 3' 'pref set int LevelStars2 2' 'pref set int LevelStars3 1' \
  'load 1' 'until scene 1 5' 'seconds 0.3' 'tap **/driveButton' 'seconds 0.3' 'tap **/parkingModeButton' 'seconds 0.3' \
  'tap **/beginnerModeButton' 'seconds 0.6'
# Timed level 25 a few seconds in: the map at the top left with the walls, the parked cars, the bay to reach and
# the car's arrow.
shot guidance_level_map 'until scene 1 5' 'pref set int MaxCrashes 3' 'pref set int SelectedLevel 25' \
  'pref set int KeyHintShown 1' 'load 2' 'frames 30' 'hold gas 0.6' 'seconds 2.0' 'hold steer -0.5' 'seconds 1.0' \
  'hold gas 0' 'hold steer 0' 'hold brake 1' 'seconds 0.5'
# Fun level 1 creeping forward with the wheel turned: the same guide lines on the harbour quay.
shot guidance_fun_mode_guide_lines 'until scene 1 5' 'pref set int SelectedFunLevel 1' 'pref set int DriftModeSelected 0' \
  'pref set int KeyHintShown 1' 'load 3' 'frames 30' 'hold steer 0.5' 'hold gas 0.3' 'seconds 1' 'hold gas 0'
# The first drive of a new install on a desktop: the choice of keyboard or gamepad over the level list.
shot guidance_first_run_controls 'until scene 1 5' 'seconds 0.3' 'tap **/driveButton' 'seconds 0.3' \
  'tap **/parkingModeButton' 'seconds 0.3' 'tap **/beginnerModeButton' 'seconds 0.3' 'tap "**/Level 1"' 'seconds 0.5'
# The same screen on a phone, opened from the settings row after the first choice: wheel (chosen), buttons, tilt.
shot guidance_controls_phone 'until scene 1 5' 'pref set int ControlChoiceMade 1' 'device phone' 'seconds 0.3' \
  'tap **/settingsButton' 'seconds 0.5' 'tap **/chooseControlsButton' 'seconds 0.3'
