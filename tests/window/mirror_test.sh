#!/usr/bin/env bash
# mirror_test.sh DEMO CHECKER OUTDIR: the rear-view mirror camera draws into its render texture and the UI
# image "rt:mirror" shows it; with the mirror camera's object hidden the image is not drawn.
set -euo pipefail
demo="$1"; checker="$2"; out="$3"
rm -f "$out/mirror_on.png" "$out/mirror_off.png"
export LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy
bash "$(dirname "$0")/own_display.sh" 1280x720x24 "$demo" --frames 10 --screenshot "$out/mirror_on.png"
bash "$(dirname "$0")/own_display.sh" 1280x720x24 "$demo" --frames 10 --no-mirror --screenshot "$out/mirror_off.png"
# The mirror sits at canvas (330, 1080 - 330), 420 x 140: window box (80, 173) 280 x 93.
exec "$checker" "$out/mirror_on.png" \
  differs "$out/mirror_off.png" 90 180 260 80 30 0.35 \
  matches "$out/mirror_off.png" 500 300 700 400 30 0.02
