# Sourced by the review-screenshot scripts: sets up the output folder, software GL and a scratch folder, and
# defines shot NAME SCRIPT-LINES..., which runs the game in a 960x540 window under Xvfb and saves NAME.png.
# Expects game=, here= and out= (the output folder) set by the caller.
mkdir -p "$out"
out="$(cd "$out" && pwd)"
export LIBGL_ALWAYS_SOFTWARE=1 SDL_AUDIODRIVER=dummy
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

shot() {  # shot NAME SCRIPT-LINES...
  local name="$1"; shift
  mkdir -p "$work/$name"
  {
    printf '%s\n' "$@"
    echo "screenshot $out/$name.png"
    echo 'frames 2'
  } > "$work/$name.lws"
  # The world clock at a closed local port: the menu asks no service off the machine.
  xvfb-run -a -s "-screen 0 960x540x24" "$game" --data-dir "$work/$name" --screen 960x540 \
    --clock-url http://127.0.0.1:9/api/json/est/now --script "$work/$name.lws"
  echo "wrote $out/$name.png"
}
