#!/usr/bin/env bash
# Builds Lotwright and runs the whole test suite: the format check, one build with warnings as errors and
# every test on it (unit, scenario, command-line and window tests under Xvfb). The build is the debug preset,
# or with LW_ASAN=1 the asan preset: the same debug build under AddressSanitizer and
# UndefinedBehaviorSanitizer, benchmarks included so they still compile, where every test runs as in the
# debug build (CI runs this one). One line per phase; the build's and the tests' output go to
# build/test.log. Arguments go to ctest.
#   LW_TEST_PRESET=debug|asan|release  the build's preset (default debug; LW_ASAN=1 is the same as asan)
#   LW_WEB=1  also the browser build and its test in headless Chromium (scripts/web_test.sh; minutes)
#   LW_TEST_JOBS, CTEST_PARALLEL_LEVEL  tests run in parallel (default: the number of cores)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
. "$root/scripts/phase.sh"
lw_log_start test
"$root/scripts/deps.sh"
lw_phase "Checking the format" "$root/scripts/check_format.sh"
preset="${LW_TEST_PRESET:-debug}"
[ "${LW_ASAN:-0}" = 1 ] && preset=asan
lw_phase "Configuring ($preset)" cmake --preset "$preset" -S "$root" -DLW_WERROR=ON -DLW_BUILD_BENCH=ON
lw_phase "Building ($preset)" cmake --build "$root/build/$preset"
jobs="${LW_TEST_JOBS:-${CTEST_PARALLEL_LEVEL:-$(nproc 2>/dev/null || echo 2)}}"
lw_phase "Testing ($preset)" ctest --test-dir "$root/build/$preset" --output-on-failure -j "$jobs" "$@"
grep -E '^[0-9]+% tests passed' "$LW_LOG" | tail -n 1
if [ "${LW_WEB:-0}" = 1 ]; then
  # The browser build and its test in headless Chromium (see scripts/web_test.sh).
  lw_phase "Browser test (web)" "$root/scripts/web_test.sh"
  grep -E '^web test: (start to menu|passed)' "$LW_LOG" | tail -n 2
fi
