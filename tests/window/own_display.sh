#!/usr/bin/env bash
# own_display.sh WxHxD CMD ARGS...: runs CMD on an X display of its own, a fresh Xvfb that picks a free
# display number itself (-displayfd), so window tests can run side by side. Exits with CMD's exit code.
set -uo pipefail
screen="$1"; shift
numfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$numfile" 2>/dev/null &
xpid=$!
for _ in $(seq 200); do
  grep -q '^[0-9]' "$numfile" 2>/dev/null && break
  kill -0 "$xpid" 2>/dev/null || break
  sleep 0.05
done
num=$(head -n1 "$numfile" | tr -dc '0-9'); rm -f "$numfile"
if [ -z "$num" ]; then
  echo "own_display: Xvfb did not start"; kill "$xpid" 2>/dev/null; exit 1
fi
DISPLAY=":$num" "$@"
rc=$?
kill "$xpid" 2>/dev/null
wait "$xpid" 2>/dev/null
exit "$rc"
