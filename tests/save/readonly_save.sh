#!/usr/bin/env bash
# A save that cannot be written: the game plays the saved money with the notice on screen, says so when the
# file becomes writable again, and keeps a change made after that.
# Usage: readonly_save.sh LOTWRIGHT WORKDIR
set -euo pipefail
bin="$1"
work="$2"
rm -rf "$work"
mkdir -p "$work/data"
data="$work/data"
run=()
# File permissions do not stop root: the game runs as nobody then.
if [ "$(id -u)" -eq 0 ]; then
  chown -R 65534:65534 "$work"
  run=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
game() { "${run[@]}" "$bin" --headless --data-dir "$data" "$@"; }
# Where nobody cannot reach the game (a checkout under a private home), the test cannot run: skipped.
if [ ${#run[@]} -gt 0 ] && ! "${run[@]}" test -x "$bin"; then
  echo "readonly_save: skipped: the game cannot be run as nobody here"
  exit 77
fi
fail() { echo "readonly_save: $*" >&2; exit 1; }

printf 'until scene 1 5\npref set int Money 12345\nframes 2\nquit\n' >"$work/make.lws"
game --script "$work/make.lws" 2>"$work/make.log" || fail "could not make the save"

chmod 0444 "$data/save.db"
coproc GAME { game --script - 2>"$work/play.log"; }
cat >&"${GAME[1]}" <<'LWS'
until scene 1 5
frames 2
expect text **/moneyText "12,345"
expect active **/saveNotice/banner true
expect text **/saveNoticeText "Your progress cannot be saved (the save file is read-only). Nothing you do now is kept until this is fixed; the game keeps trying."
print **/saveNoticeText
LWS
# The game has read those lines once it prints the notice.
while IFS= read -r -t 60 line <&"${GAME[0]}"; do
  [[ "$line" == *saveNoticeText* ]] && break
done
chmod 0644 "$data/save.db"
cat >&"${GAME[1]}" <<'LWS'
seconds 4
expect text **/saveNoticeText "Saving works again: your progress is kept."
pref set int Money 777
frames 2
quit
LWS
exec {GAME[1]}>&-
wait "$GAME_PID" || { cat "$work/play.log" >&2; fail "the read-only run failed"; }
grep -q "playing from it read-only" "$work/play.log" || fail "no read-only log line"

printf 'until scene 1 5\nexpect pref int Money 777\nexpect active **/saveNotice/banner false\nquit\n' \
  >"$work/check.lws"
game --script "$work/check.lws" 2>"$work/check.log" || { cat "$work/check.log" >&2; fail "the change was not kept"; }
echo "readonly_save: ok"
