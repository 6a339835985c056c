# Sourced by the review-screenshot scripts: sets up the output folder, software GL and a scratch folder, and
# defines shot NAME SCRIPT-LINES..., which runs the game in a window under Xvfb and saves NAME.png.
# Expects game=, here= and out= (the output folder) set by the caller. A caller may also set, before the
# shots (or around one): shot_size, the window's size (960x540 by default); shot_scene, the scene the game
# starts in (none by default: the start scene); shot_prelude, an array of script lines every shot begins with
# (a save's state, say).
mkdir -p "$out"
out="$(cd "$out" && pwd)"
export LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
shot_size="${shot_size:-960x540}"
shot_scene="${shot_scene:-}"
if ! declare -p shot_prelude > /dev/null 2>&1; then shot_prelude=(); fi

shot() {  # shot NAME SCRIPT-LINES...
  local name="$1"; shift
  mkdir -p "$work/$name"
  {
    if [ "${#shot_prelude[@]}" -gt 0 ]; then printf '%s\n' "${shot_prelude[@]}"; fi
    printf '%s\n' "$@"
    echo "screenshot $out/$name.png"
    echo 'frames 2'
  } > "$work/$name.lws"
  local scene=()
  if [ -n "$shot_scene" ]; then scene=(--scene "$shot_scene"); fi
  # The world clock at a closed local port: the menu asks no service off the machine.
  bash "$(dirname "${BASH_SOURCE[0]}")/own_display.sh" ${shot_size}x24 "$game" --data-dir "$work/$name" "${scene[@]}" --screen "$shot_size" \
    --clock-url http://127.0.0.1:9/api/json/est/now --script "$work/$name.lws"
  echo "wrote $out/$name.png"
}
