#!/usr/bin/env bash
# Builds and plays Lotwright: a window when a display is present, otherwise the headless demo. One line per
# phase while it installs and builds (details in build/play.log). Arguments go to the game; --verbose makes
# the demo print the full state of every object it narrates, and the log.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
. "$root/scripts/phase.sh"
lw_log_start play
"$root/scripts/deps.sh"
lw_phase "Configuring (release)" cmake --preset release -S "$root"
lw_phase "Building the game (release)" cmake --build "$root/build/release" --target lotwright
bin="$root/build/release/app/lotwright"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$bin" "$@"
fi

echo "No display found: playing the headless demo (launch, menu, level 1, park, back to the menu)."
verbose=0
own_data=1
for a in "$@"; do
  case "$a" in
    --verbose) verbose=1 ;;
    --data-dir | --data-dir=*) own_data=0 ;;
  esac
done
args=(--headless --script "$root/content/demo/demo.lws")
work=""
if [ $own_data -eq 1 ]; then
  # A save of its own for the demo, removed afterwards: the player's saved game is left alone.
  work="$(mktemp -d "${TMPDIR:-/tmp}/lotwright-demo-XXXXXX")"
  trap 'rm -rf "$work"' EXIT
  args+=(--data-dir "$work")
fi
if [ $verbose -eq 1 ]; then
  "$bin" "${args[@]}" "$@"
  exit
fi
# Without --verbose the game's log is kept aside and shown only when the demo fails.
log="$(mktemp "${TMPDIR:-/tmp}/lotwright-demo-log-XXXXXX")"
trap 'rm -rf "$work" "$log"' EXIT
status=0
"$bin" "${args[@]}" --log-file "$log" "$@" || status=$?
if [ $status -ne 0 ] && [ -s "$log" ]; then
  echo "The demo ended with exit code $status; the last lines of its log:"
  tail -n 25 "$log" | sed 's/^/  /'
fi
exit $status
