#!/usr/bin/env bash
# CI: builds the Debian package, unpacks it into a scratch root, runs the unpacked game headless with the
# demo script from another working folder, checks the installed size and validates the desktop entry and
# the AppStream metadata. The package never holds or touches the player's save ($XDG_DATA_HOME/lotwright):
# the run here writes its save into the scratch folder, outside the unpacked tree.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
start=$(date +%s)
"$root/scripts/deps.sh" package
deb=$("$root/scripts/package.sh")
scratch=$(mktemp -d "${TMPDIR:-/tmp}/lw-package-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
dpkg -x "$deb" "$scratch/root"

fail() { echo "package check: $*" >&2; exit 1; }
game="$scratch/root/usr/games/lotwright"
share="$scratch/root/usr/share"
[ -x "$game" ] || fail "no /usr/games/lotwright in $deb"
[ -f "$share/lotwright/data/cars.json" ] || fail "no content under /usr/share/lotwright"
[ -f "$share/lotwright/demos/parking-1.lwreplay" ] && [ -f "$share/lotwright/demos/fun-42.lwreplay" ] ||
  fail "no level demonstrations under /usr/share/lotwright/demos"
for f in applications/example.lotwright.Lotwright.desktop metainfo/lotwright.metainfo.xml icons/hicolor/scalable/apps/lotwright.svg \
  icons/hicolor/48x48/apps/lotwright.png icons/hicolor/256x256/apps/lotwright.png; do
  [ -f "$share/$f" ] || fail "no /usr/share/$f"
done
dpkg-deb -f "$deb" Depends | grep -q 'libsqlite3' || fail "the package's dependencies were not derived"

size=$(du -sb "$scratch/root" | cut -f1)
limit=$((5 * 1024 * 1024))
[ "$size" -le "$limit" ] || fail "installed size $size bytes is over 5 MiB"

# The unpacked game from an unrelated folder: it finds its content beside itself, not in the source tree.
mkdir -p "$scratch/elsewhere" "$scratch/xdg"
(cd "$scratch/elsewhere" && env -u LOTWRIGHT_CONTENT XDG_DATA_HOME="$scratch/xdg" \
  "$game" --headless --script "$share/lotwright/demo/demo.lws" >"$scratch/run.log" 2>&1) ||
  { tail -n 40 "$scratch/run.log" >&2; fail "the installed game failed the demo script"; }
[ -f "$scratch/xdg/lotwright/save.db" ] || fail "the installed game kept no save in \$XDG_DATA_HOME/lotwright"
"$game" --version | grep -q "^lotwright " || fail "--version"

desktop-file-validate "$share/applications/example.lotwright.Lotwright.desktop"
appstreamcli validate --no-net "$share/metainfo/lotwright.metainfo.xml" >"$scratch/appstream.log" 2>&1 ||
  { cat "$scratch/appstream.log" >&2; fail "appstreamcli validate"; }

echo "package: $(basename "$deb"), $(du -b "$deb" | cut -f1) bytes, installed $size bytes," \
  "checked in $(($(date +%s) - start)) s"
