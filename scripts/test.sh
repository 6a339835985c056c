#!/usr/bin/env bash
# Builds Lotwright and runs the whole test suite: the format check, the build with warnings as errors and
# every test (unit, scenario, command-line and window tests under Xvfb); with LW_ASAN=1 also the unit,
# scenario and command-line tests again under AddressSanitizer and UndefinedBehaviorSanitizer (a second
# full build: about 20 minutes more on two cores, so CI leaves it to a run that asks for it). One line per
# phase; the build's and the tests' output go to build/test.log. Arguments go to the main ctest run.
#   LW_TEST_PRESET=release  the main build's preset (default debug)
#   LW_ASAN=1               add the sanitiser run
#   LW_TEST_JOBS, CTEST_PARALLEL_LEVEL  tests run in parallel (default: the number of cores)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
. "$root/scripts/phase.sh"
lw_log_start test
"$root/scripts/deps.sh"
lw_phase "Checking the format" "$root/scripts/check_format.sh"
preset="${LW_TEST_PRESET:-debug}"
lw_phase "Configuring ($preset)" cmake --preset "$preset" -S "$root" -DLW_WERROR=ON
lw_phase "Building ($preset)" cmake --build "$root/build/$preset"
jobs="${LW_TEST_JOBS:-${CTEST_PARALLEL_LEVEL:-$(nproc 2>/dev/null || echo 2)}}"
lw_phase "Testing" ctest --test-dir "$root/build/$preset" --output-on-failure -j "$jobs" "$@"
grep -E '^[0-9]+% tests passed' "$LW_LOG" | tail -n 1
if [ "${LW_ASAN:-0}" = 1 ]; then
  # The sanitiser build leaves out the window (its tests need the display, and Mesa's own allocations).
  lw_phase "Configuring (asan)" cmake --preset asan -S "$root" -DLW_WERROR=ON -DLW_BUILD_SDL=OFF
  lw_phase "Building (asan)" cmake --build "$root/build/asan"
  lw_phase "Testing (asan)" ctest --test-dir "$root/build/asan" --output-on-failure -j "$jobs"
  grep -E '^[0-9]+% tests passed' "$LW_LOG" | tail -n 1
fi
