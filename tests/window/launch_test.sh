#!/usr/bin/env bash
# launch_test.sh DEMO COUNT: starts the window COUNT times on one display; every start must reach the X11
# driver and end cleanly (a start that lost the display fails with its own message instead of drawing into
# nothing).
set -euo pipefail
demo="$1"; count="$2"
export LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy
bash "$(dirname "$0")/own_display.sh" 1280x720x24 bash -c '
  set -uo pipefail
  demo="$1"; count="$2"; failed=0
  for i in $(seq "$count"); do
    out=$("$demo" --frames 1 2>&1); rc=$?
    if [ "$rc" -ne 0 ] || ! grep -q "Window: video driver x11" <<<"$out"; then
      echo "launch $i of $count: exit $rc"; grep -i "window" <<<"$out" | head -5; failed=$((failed + 1))
    fi
  done
  echo "$((count - failed)) of $count launches opened the window"
  [ "$failed" -eq 0 ]
' launch "$demo" "$count"
