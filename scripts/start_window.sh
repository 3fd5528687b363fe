# SPDX-License-Identifier: MIT
# Sourced by the scripts that drive the real window under a virtual display: start_window
# FOLDER [ARGUMENTS...] starts the program in its folder and waits for its window, setting `pid`
# to the program's process and `window` to its X window; the program is ended on exit.
start_window() {
  local folder=$1
  shift
  cd "$folder"
  ./rollwick "$@" &
  pid=$!
  trap 'kill "$pid" 2>/dev/null || true' EXIT
  window=""
  for _ in $(seq 50); do
    window=$(xdotool search --onlyvisible --name '^Rollwick$' 2>/dev/null | head -n 1) && [ -n "$window" ] && break
    sleep 0.2
  done
  [ -n "$window" ] || { echo "the window did not appear" >&2; exit 1; }
}
