#!/usr/bin/env bash
# program_cache_test.sh DEMO CHECKER OUTDIR: the linked programs kept on disk are built and written at the
# first start, loaded at the second; a damaged or foreign file is built anew (the picture unchanged) and
# written again. Exit 77 (skipped) when the driver offers no binary form of its programs.
set -euo pipefail
demo="$1"; checker="$2"; out="$3"
cache=$(mktemp -d); trap 'rm -rf "$cache"' EXIT
export LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy
run() { bash "$(dirname "$0")/own_display.sh" 1280x720x24 "$demo" --frames 4 --program-cache "$cache" "$@" 2>&1; }
fail() { echo "FAIL: $*"; exit 1; }

first=$(run)
if grep -q "no program cache (the driver offers no binary form)" <<<"$first"; then echo "skipped: $first"; exit 77; fi
# The UI's and the four 3D programs every 3D view needs, and the variants the scene's draws or the spare
# frames build (the same ones at every start of the same run).
n=$(sed -n 's/.*Renderer: 0 programs from the cache, \([0-9]*\) built and kept.*/\1/p' <<<"$first")
[ -n "$n" ] && [ "$n" -ge 5 ] || fail "first start: $first"
for p in ui lit depth sky color; do [ -s "$cache/$p.glbin" ] || fail "no $p.glbin after the first start"; done

second=$(run)
grep -q "Renderer: $n programs from the cache, 0 built and kept" <<<"$second" || fail "second start: $second"

# Damage: garbage over the lit program, the UI program cut short, the sky program from another build.
head -c 3000 /dev/urandom > "$cache/lit.glbin"
head -c 20 "$cache/ui.glbin" > "$cache/ui.part" && mv "$cache/ui.part" "$cache/ui.glbin"
printf 'LWPB' | dd of="$cache/sky.glbin" bs=1 seek=8 conv=notrunc status=none  # a different key
rm -f "$out/cache_damaged.png"
third=$(run --screenshot "$out/cache_damaged.png")
for p in lit ui sky; do
  grep -q "cached program $p does not fit, building it" <<<"$third" || fail "damaged $p not noticed: $third"
done
grep -q "Renderer: $((n - 3)) programs from the cache, 3 built and kept" <<<"$third" || fail "third start: $third"
"$checker" "$out/cache_damaged.png" notblank hue 560 430 160 90 340 15 0.45 0.35

fourth=$(run)
grep -q "Renderer: $n programs from the cache, 0 built and kept" <<<"$fourth" || fail "after the rebuild: $fourth"
echo "program cache: built, loaded, damaged files rebuilt"
