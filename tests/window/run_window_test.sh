#!/usr/bin/env bash
# run_window_test.sh CHECKER PNG -- PROGRAM ARGS... -- CHECKS...
# Runs PROGRAM in a fresh Xvfb display with software GL, then checks PNG with the checker.
set -euo pipefail
checker="$1"; png="$2"; shift 2
[ "$1" = "--" ] && shift
prog=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do prog+=("$1"); shift; done
[ $# -gt 0 ] && shift
rm -f "$png"
# A fresh save folder when asked (the game's runs start from a first install).
if [ -n "${LW_FRESH_DIR:-}" ]; then rm -rf "$LW_FRESH_DIR"; mkdir -p "$LW_FRESH_DIR"; fi
export LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy
bash "$(dirname "$0")/own_display.sh" 1280x720x24 "${prog[@]}"
[ -f "$png" ] || { echo "no screenshot written: $png"; exit 1; }
exec "$checker" "$png" "$@"
