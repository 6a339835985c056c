#!/usr/bin/env bash
# partial_redraw_test.sh LOTWRIGHT OUTDIR: frames drawn only where something changed look exactly like the
# same frames drawn whole. On the main menu (the car turning on its stand, the pulsing button) and in the
# garage (the car turned by a drag), and on the page of the driving modes over the whole window (a badge
# fading in, a pulsing label) the window checks a frame drawn in part against the same frame drawn
# in full, pixel by pixel ("redraw check").
set -euo pipefail
game="$1"; out="$2"
here="$(cd "$(dirname "$0")" && pwd)"
mkdir -p "$out"
data=$(mktemp -d); trap 'rm -rf "$data"' EXIT
export LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy
ok='until log "Renderer: partial redraw matches the full frame" 10'
printf '%s\n' 'until scene 1 5' 'seconds 1.5' 'redraw check' "$ok" 'log clear' \
  'tap **/garageButton' 'seconds 1.2' 'pointer **/dragArea enter' 'redraw check' 'drag -200 0' "$ok" \
  'screenshot '"$out"'/partial_garage.png' 'log clear' 'tap **/garageMenu/BackButton' 'seconds 0.8' \
  'tap **/driveButton' 'seconds 0.8' 'redraw check' "$ok" 'screenshot '"$out"'/partial_modes.png' 'quit' \
  > "$data/s.lws"
log=$(bash "$here/own_display.sh" 1280x720x24 "$game" --data-dir "$data" --screen 1280x720 \
  --clock-url http://127.0.0.1:9/ --script "$data/s.lws" 2>&1) || { echo "$log" | tail -20; exit 1; }
grep -q "frames drawn in part" <<<"$log" || { echo "no frame was drawn in part: $log" | tail -20; exit 1; }
if grep -q "partial redraw differs" <<<"$log"; then echo "$log" | grep "partial redraw"; exit 1; fi
echo "$log" | grep "Frame stats:.*in part"
