#!/usr/bin/env bash
# screenshots.sh LOTWRIGHT [OUTDIR]: takes the review screenshots of the parking scene in a 1280x720
# window under Xvfb with software GL: driving, the completed screen and the game-over screen.
# OUTDIR defaults to docs/screenshots of the source tree.
set -euo pipefail
game="$1"
here="$(cd "$(dirname "$0")" && pwd)"
out="${2:-$here/../../docs/screenshots}"
shot_size=1280x720
shot_scene=2
# A returning player's save: past the first start, three crashes allowed (a shot may lower it).
shot_prelude=('pref set int FirstPlay 1' 'pref set int MaxCrashes 3' 'pref set int Money 12500' 'pref set int Gold 240'
  'pref set int "Level1 cost" 1500')
source "$here/review_shots.sh"

# Driving towards the first bay, turning.
shot parking_driving 'pref set int SelectedLevel 1' 'load 2' 'frames 30' 'tap canvas/tutorial/popUp0' \
  'hold gas 0.7' 'seconds 1.2' 'hold gas 0.3' 'hold steer -0.6' 'seconds 1.0'
# Parked in the bay with the gear in neutral: the level is won. A touch of gas first closes the
# tutorial hints, as a player's first drive does.
shot parking_completed 'pref set int SelectedLevel 1' 'load 2' 'frames 30' 'tap canvas/tutorial/popUp0' \
  'hold gas 0.2' 'frames 3' 'hold gas 0' 'seconds 1' \
  'place cars/Pipster at levels/Level1/parkingAreas/ParkingArea1' 'gear 0.5' 'seconds 6.5'
# One crash allowed, driven into the wall ahead: game over. No interstitial is on offer, so the one the
# game over sometimes shows does not cover the screen.
shot parking_game_over 'ads nofill' 'pref set int MaxCrashes 1' 'pref set int SelectedLevel 1' 'load 2' 'frames 30' \
  'tap canvas/tutorial/popUp0' 'hold gas 1' 'seconds 6'
# The daily calendar of a player on a five-day streak, with the local world clock; then day 5 on the
# reward screen.
calendar=('pref set string OldDate "2026-03-03"' 'pref set int PlayGameCount 4' 'worldclock 2026-03-04' 'load 1'
  'until active **/dailyRewardsMenu true' 'frames 40')
shot rewards_calendar "${calendar[@]}"
shot rewards_screen "${calendar[@]}" 'tap "**/rewardButtons/Day 5"' 'frames 40'
# A drift run: a handbrake slide under way at x3, with the current points showing; then the results of a run
# with two slides, once its buttons have faded in (slow under software GL: the run lasts two minutes).
drift=('pref set int DriftModeSelected 1' 'pref set int SelectedCar 0' 'load 3' 'until active **/menu true 60'
  'hold gas 1' 'until speed **/cars/Pipster >= 50 30' 'hold steer 1' 'hold handbrake 1')
shot drift_in_progress "${drift[@]}" 'until text **/multiplierText "x3" 30'
shot drift_results 'pref set int HighScore 9000' "${drift[@]}" 'seconds 6' 'hold handbrake 0' 'hold steer 0' \
  'hold gas 0' 'hold brake 1' 'seconds 1' 'place **/cars/Pipster at **/driftArea/spawnPoint' 'hold brake 0' \
  'hold gas 1' 'until speed **/cars/Pipster >= 50 30' 'hold steer -1' 'hold handbrake 1' 'seconds 6' \
  'hold handbrake 0' 'hold steer 0' 'hold gas 0' 'hold brake 1' 'until log "GAME OVER" 600' \
  'until tappable **/driftCompletedPanel/mainMenuButton true 120' 'seconds 1'
