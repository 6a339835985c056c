#!/usr/bin/env bash
# Makes the levels' demonstrations: the autopilot plays every parking level and every fun level with the
# catalogue's smallest car, headless, and its recorded run becomes content/demos/parking-<n>.lwreplay and
# content/demos/fun-<n>.lwreplay. A level the autopilot cannot finish keeps no demo and fails the script.
# Run it again after a change to the physics, the levels or the autopilot (the demos test says when).
#   LW_DEMO_BUILD  a configured build folder whose game is used (default build/debug; built first)
#   LW_DEMO_JOBS   levels played at once (default: the number of cores)
#   arguments      only these levels, such as parking-7 fun-12 (default: all of them)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${LW_DEMO_BUILD:-$root/build/debug}"
jobs="${LW_DEMO_JOBS:-$(nproc 2>/dev/null || echo 2)}"
out="$root/content/demos"
cmake --build "$build" --target lotwright >/dev/null
game="$build/app/lotwright"

# The smallest car by footprint; its index is its place in the catalogue.
car=$(python3 -c '
import json, sys
cars = json.load(open(sys.argv[1]))
cars = cars["cars"] if isinstance(cars, dict) else cars
print(min(range(len(cars)), key=lambda i: cars[i]["length"] * cars[i]["width"]))' "$root/content/data/cars.json")

if [ $# -gt 0 ]; then
  levels=("$@")
else
  levels=()
  for n in $(seq 1 60); do levels+=("parking-$n"); done
  for n in $(seq 1 42); do levels+=("fun-$n"); done
fi

scratch=$(mktemp -d "${TMPDIR:-/tmp}/lw-demos-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$out"
export game car scratch out
play() {
  local dir="$scratch/$1"
  mkdir -p "$dir"
  if "$game" --headless --seed 1 --culture en-US --system-language English --offline --data-dir "$dir" \
    --autopilot "$1" --autopilot-car "$car" >"$dir/log" 2>&1; then
    cp "$dir/last-run.lwreplay" "$out/$1.lwreplay"
    grep -a -m1 "Autopilot: " "$dir/log"
  else
    echo "FAILED $(grep -a -m1 "Autopilot: " "$dir/log" || tail -n 5 "$dir/log")"
    return 1
  fi
}
export -f play
status=0
printf '%s\n' "${levels[@]}" | xargs -P "$jobs" -I{} bash -c 'play {}' || status=1
echo "demos: $(ls "$out"/*.lwreplay 2>/dev/null | wc -l) files, $(du -cb "$out"/*.lwreplay 2>/dev/null | tail -n 1 | cut -f1) bytes in $out"
exit $status
