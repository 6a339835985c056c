#!/usr/bin/env bash
# Runs the unit, scenario and command-line tests of an existing build as a normal user made for this run:
# no root, no sudo, its own home, the build and the sources owned by someone else. Catches tests that write
# into the tree or into fixed places another user's run has left behind. The user is removed afterwards
# and every permission changed for it is put back.
# Usage: .ci/second_user.sh BUILD_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
build="$(cd "$1" && pwd)"
tree="$(pwd)"

if [ "$(id -u)" -ne 0 ]; then
  echo "Second-user tests skipped: making a user for them needs root."
  exit 0
fi

user="lwci$$"
useradd --create-home --shell /bin/bash "$user"
home="$(getent passwd "$user" | cut -d: -f6)"
restore=()
cleanup() {
  local i
  for ((i = ${#restore[@]} - 1; i >= 0; i--)); do eval "${restore[$i]}" || true; done
  userdel --remove "$user" 2>/dev/null || true
}
trap cleanup EXIT

# The user must reach the tree: folders above it that others may not pass through are opened for passing
# (search only, no listing) for the run.
dir="$tree"
while :; do
  if ! runuser -u "$user" -- test -x "$dir"; then
    mode="$(stat -c %a "$dir")"
    chmod o+x "$dir"
    restore+=("chmod $mode '$dir'")
  fi
  [ "$dir" = / ] && break
  dir="$(dirname "$dir")"
done
# ctest keeps its own records in the build's Testing folder: that one folder is the user's for the run.
mkdir -p "$build/Testing"
owner="$(stat -c %u:%g "$build/Testing")"
chown -R "$user" "$build/Testing"
restore+=("chown -R $owner '$build/Testing'")

jobs="${LW_TEST_JOBS:-$(nproc 2>/dev/null || echo 2)}"
echo "Second user ($user): unit, scenario and command-line tests on $build"
runuser -u "$user" -- env -i HOME="$home" USER="$user" PATH="$PATH" LANG="${LANG:-C.UTF-8}" \
  ctest --test-dir "$build" -L '^(unit|scenario|cli)$' --output-on-failure -j "$jobs"
