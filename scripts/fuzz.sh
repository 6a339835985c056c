#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, ASan, UBSan) and runs each over its corpus in
# tests/fuzz/corpus for LW_FUZZ_SECONDS seconds (default 2; a long run: LW_FUZZ_SECONDS=900). New inputs
# go to build/fuzz/found/<target>; a crash stops the script with the input that caused it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh" fuzz
seconds="${LW_FUZZ_SECONDS:-2}"
build="$root/build/fuzz"
CC=clang CXX=clang++ cmake -S "$root/tests/fuzz" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$build"
status=0
for target in level cars language links ads console rewards; do
  found="$build/found/$target"
  mkdir -p "$found"
  log="$build/$target.log"
  if "$build/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$build/$target-" \
      "$found" "$root/tests/fuzz/corpus/$target" >"$log" 2>&1; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    echo "fuzz $target: ${runs:-?} runs in ${seconds} s, nothing found"
  else
    echo "fuzz $target: FAILED (see $log)"
    tail -n 30 "$log"
    status=1
  fi
done
exit $status
