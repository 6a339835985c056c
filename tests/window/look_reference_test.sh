#!/usr/bin/env bash
# look_reference_test.sh LOTWRIGHT CHECKER OUTDIR: takes the look pictures at 480x270 (look_shots.sh) and
# compares each with its reference in tests/window/reference/: the test fails when more than a few per cent
# of the pixels differ clearly, so a change that breaks the picture shows. After a change of the look made
# on purpose, run with LW_UPDATE_LOOK_REFERENCES=1 to store the new pictures as the references (and look at
# them before committing).
set -euo pipefail
game="$1"; checker="$2"; out="$3"
here="$(cd "$(dirname "$0")" && pwd)"
refs="$here/reference"
rm -rf "$out"
bash "$here/look_shots.sh" "$game" "$out" 480x270 > "$out.log" 2>&1 || { tail -20 "$out.log"; exit 1; }
failed=0
for png in "$out"/look_*.png; do
  name="$(basename "$png")"
  if [ "${LW_UPDATE_LOOK_REFERENCES:-0}" = 1 ]; then
    mkdir -p "$refs" && cp "$png" "$refs/$name" && echo "reference updated: $name"
    continue
  fi
  [ -f "$refs/$name" ] || { echo "no reference for $name"; failed=1; continue; }
  # The 3D picture is compared, mostly clear of the driving controls and panels drawn over it; the menu's
  # car turns with the clock, so there only the buttons' side with the stage behind is compared.
  case "$name" in
    look_menu.png) box="0 0 300 270" ;;
    look_garage_*) box="150 80 190 120" ;;
    *) box="100 34 320 150" ;;
  esac
  echo "== $name"
  "$checker" "$png" matches "$refs/$name" $box 48 0.04 || failed=1
done
exit $failed
