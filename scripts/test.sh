#!/usr/bin/env bash
# Builds Lotwright and runs the whole test suite (unit, scenario and window tests under Xvfb). One line per
# phase; the build's and the tests' output go to build/test.log. Arguments go to ctest.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
. "$root/scripts/phase.sh"
lw_log_start test
"$root/scripts/deps.sh"
preset="${LW_TEST_PRESET:-debug}"
lw_phase "Configuring ($preset)" cmake --preset "$preset" -S "$root"
lw_phase "Building ($preset)" cmake --build "$root/build/$preset"
jobs="${LW_TEST_JOBS:-$(nproc 2>/dev/null || echo 2)}"
lw_phase "Testing" ctest --test-dir "$root/build/$preset" --output-on-failure -j "$jobs" "$@"
grep -E '^[0-9]+% tests passed' "$LW_LOG" | tail -n 1
