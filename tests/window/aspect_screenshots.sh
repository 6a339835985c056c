#!/usr/bin/env bash
# aspect_screenshots.sh LOTWRIGHT [OUTDIR]: the driving screen of level 1 (its hints done) and
# the main menu in windows of three shapes under Xvfb with software GL: 1280x720 (16:9), 1680x720 (21:9)
# and 1024x768 (4:3). The controls should sit in the window's corners and the bay stay in sight on each.
# OUTDIR defaults to docs/screenshots of the source tree.
set -euo pipefail
game="$1"
here="$(cd "$(dirname "$0")" && pwd)"
out="${2:-$here/../../docs/screenshots}"
mkdir -p "$out"
out="$(cd "$out" && pwd)"
export LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

shot() {  # shot NAME SIZE SCENE SCRIPT-LINES...
  local name="$1" size="$2" scene="$3"; shift 3
  mkdir -p "$work/$name"
  {
    echo 'pref set int FirstPlay 1'
    echo 'pref set int MaxCrashes 3'
    echo 'pref set int Money 12500'
    echo 'pref set int Gold 240'
    printf '%s\n' "$@"
    echo "screenshot $out/$name.png"
    echo 'frames 2'
  } > "$work/$name.lws"
  xvfb-run -a -s "-screen 0 ${size}x24" "$game" --data-dir "$work/$name" --scene "$scene" --screen "$size" \
    --clock-url http://127.0.0.1:9/api/json/est/now --script "$work/$name.lws"
  echo "wrote $out/$name.png"
}

for size in 1280x720 1680x720 1024x768; do
  shot "aspect_${size}_level01" "$size" 2 'pref set int SelectedLevel 1' 'load 2' 'frames 30' \
    'tap canvas/tutorial/popUp0' 'hold gas 0.2' 'frames 3' 'hold gas 0' 'hold brake 1' 'seconds 1'
  shot "aspect_${size}_menu" "$size" 1 'load 1' 'seconds 1'
done
