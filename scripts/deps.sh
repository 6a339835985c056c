#!/usr/bin/env bash
# Installs the Debian packages Lotwright needs when any is missing (apt-get as root, or through sudo). One
# line per phase on the terminal; apt-get's own output goes to the log (see phase.sh).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
. "$root/scripts/phase.sh"

PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-ttf-dev libbullet-dev libsqlite3-dev libfmt-dev libcli11-dev nlohmann-json3-dev
  libcurl4-openssl-dev libcpp-httplib-dev libstb-dev libfribidi-dev fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool libgl1-mesa-dri
  clang-format-14
)
# The fuzz step (scripts/fuzz.sh) alone needs clang and its fuzzing runtime.
needs="Lotwright needs"
if [ "${1:-}" = "fuzz" ]; then
  PACKAGES=(clang libclang-rt-dev cmake ninja-build nlohmann-json3-dev libsqlite3-dev)
  needs="the fuzz step needs"
fi
# The package step (.ci/package_check.sh) alone needs dpkg-shlibdeps and the two validators.
if [ "${1:-}" = "package" ]; then
  PACKAGES=(dpkg-dev desktop-file-utils appstream)
  needs="the package step needs"
fi

printf 'Checking the %d packages %s ...' ${#PACKAGES[@]} "$needs"
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  echo " all there"
  exit 0
fi
echo " ${#missing[@]} missing"

command="apt-get update && apt-get install -y --no-install-recommends ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  SUDO=()
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  SUDO=(sudo -n)
elif command -v sudo >/dev/null 2>&1 && [ -t 0 ] && sudo -v; then
  SUDO=(sudo -n)  # the password was asked for just now
else
  echo "Missing Debian packages: ${missing[*]}" >&2
  echo "Installing them needs root (or sudo). As root, run:" >&2
  echo "  $command" >&2
  exit 1
fi

lw_log_start setup
export DEBIAN_FRONTEND=noninteractive
lw_phase "Updating the package lists" "${SUDO[@]}" apt-get update
# How many packages the download takes, dependencies included.
count=$("${SUDO[@]}" apt-get install -s --no-install-recommends "${missing[@]}" 2>/dev/null | grep -c '^Inst ' || true)
lw_phase "Downloading $count packages" \
  "${SUDO[@]}" apt-get install -y --download-only --no-install-recommends "${missing[@]}"
lw_phase "Installing $count packages" "${SUDO[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
