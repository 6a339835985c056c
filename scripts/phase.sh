# Sourced by the setup scripts: one line on the terminal per phase, the detail in a log file.
#
#   lw_log_start NAME      the log is build/NAME.log (printed once); LW_LOG already set (a calling script)
#                          keeps that log
#   lw_phase "Text" cmd…   runs cmd with its output in the log and prints "Text ... done (12 s)"; when it
#                          fails, prints the last lines of the log and exits with its status
#
# While a build runs on a terminal the line shows the build's progress (the [N/M] of each step).

lw_log_start() {
  if [ -z "${LW_LOG:-}" ]; then
    local dir="$root/build"
    mkdir -p "$dir" 2>/dev/null || dir="${TMPDIR:-/tmp}"
    LW_LOG="$dir/$1.log"
    : >"$LW_LOG"
    echo "Details go to $LW_LOG"
  fi
  export LW_LOG
}

lw_phase() {
  local text="$1"
  shift
  local start=$SECONDS status=0
  if [ -t 1 ]; then
    printf '%s ...' "$text"
    {
      "$@" 2>&1
      echo "lw-phase-status $?"
    } | {
      local line rc=1
      while IFS= read -r line; do
        case "$line" in
          "lw-phase-status "*) rc="${line#lw-phase-status }" ;;
          *)
            printf '%s\n' "$line" >>"$LW_LOG"
            if [[ "$line" =~ ^\[([0-9]+)/([0-9]+)\] ]]; then
              printf '\r%s ... %s/%s' "$text" "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}"
            fi
            ;;
        esac
      done
      exit "$rc"
    } || status=$?
    printf '\r%s ...' "$text"
  else
    printf '%s ...' "$text"
    "$@" >>"$LW_LOG" 2>&1 || status=$?
  fi
  if [ "$status" -ne 0 ]; then
    printf ' failed\n'
    echo "The last lines of $LW_LOG:"
    tail -n "${LW_FAIL_LINES:-25}" "$LW_LOG" | sed 's/^/  /'
    exit "$status"
  fi
  local clear=''
  [ -t 1 ] && clear=$'\033[K'
  printf ' done (%d s)%s\n' $((SECONDS - start)) "$clear"
}
