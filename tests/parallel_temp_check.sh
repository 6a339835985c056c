#!/usr/bin/env bash
# Runs every unit test that uses temporary files twice at the same time, both in one shared temporary
# directory, and checks that both runs pass and leave nothing behind there. A test writing to a fixed
# name under the temporary directory fails this (the two runs meet, or a leftover shows).
# Usage: parallel_temp_check.sh UNIT_TEST_BINARY UNIT_TEST_SOURCE_DIR
set -uo pipefail
unit="$1"
src="$2"

# Temporary files come only from ScratchDir (scratch_dir.h): any other way to the temporary directory is
# a fault of its own.
stray=$(grep -lE 'temp_directory_path|testing::TempDir|mkdtemp|tmpnam' "$src"/*.cpp "$src"/*.h |
        grep -v '/scratch_dir\.h$')
if [ -n "$stray" ]; then
  echo "these test sources reach the temporary directory without ScratchDir:" $stray
  exit 1
fi

# The suites of the files that use ScratchDir.
suites=$(grep -l 'scratch_dir\.h' "$src"/*.cpp |
         xargs grep -ohE '^TEST(_F|_P)?\([A-Za-z0-9_]+,' | sed -E 's/^TEST(_F|_P)?\(([A-Za-z0-9_]+),/\2/' |
         sort -u)
if [ -z "$suites" ]; then
  echo "no unit test uses ScratchDir"
  exit 1
fi
filter=$(printf '%s.*:' $suites)
filter="${filter%:}"

shared=$(mktemp -d "${TMPDIR:-/tmp}/lw-parallel-XXXXXX") || exit 1
chmod 1777 "$shared"  # open to every user, as the system temporary directory is
trap 'rm -rf "$shared"' EXIT
run() { env -u TEST_TMPDIR TMPDIR="$shared" "$unit" --gtest_filter="$filter" --gtest_brief=1 >"$shared.$1.log" 2>&1; }
run a & a=$!
run b & b=$!
wait $a; ra=$?
wait $b; rb=$?
status=0
for r in a b; do
  rc=$([ $r = a ] && echo $ra || echo $rb)
  if [ "$rc" -ne 0 ]; then
    echo "run $r of $filter failed ($rc):"
    tail -n 30 "$shared.$r.log"
    status=1
  fi
  rm -f "$shared.$r.log"
done
left=$(ls -A "$shared")
if [ -n "$left" ]; then
  echo "left behind in the temporary directory: $left"
  status=1
fi
[ $status -eq 0 ] && echo "two parallel runs of $filter passed and left nothing behind"
exit $status
