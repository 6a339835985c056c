#!/usr/bin/env bash
# Builds Lotwright and runs the whole test suite (unit, scenario and window tests under Xvfb).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh"
preset="${LW_TEST_PRESET:-debug}"
cmake --preset "$preset" -S "$root" >/dev/null
cmake --build "$root/build/$preset"
jobs="$(nproc 2>/dev/null || echo 2)"
ctest --test-dir "$root/build/$preset" --output-on-failure -j "$jobs" "$@"
