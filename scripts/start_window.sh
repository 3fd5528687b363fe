# SPDX-License-Identifier: MIT
# Sourced by the scripts that drive the real window under a virtual display: start_window
# FOLDER [ARGUMENTS...] starts the program in its folder and waits for its window, setting `pid`
# to the program's process and `window` to its X window; the program is ended on exit. It gets
# a HOME and XDG folders of its own, removed on exit, so that neither a zoom the developer chose
# nor a run they kept changes what is measured, and the run measured is not kept in theirs.
start_window() {
  local folder=$1
  shift
  own_home=$(mktemp -d)
  mkdir -m 700 "$own_home/runtime"
  cd "$folder"
  HOME=$own_home/home XDG_CONFIG_HOME=$own_home/config XDG_STATE_HOME=$own_home/state \
    XDG_DATA_HOME=$own_home/data XDG_CACHE_HOME=$own_home/cache \
    XDG_RUNTIME_DIR=$own_home/runtime ./rollwick "$@" &
  pid=$!
  trap 'kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; rm -rf "$own_home"' EXIT
  window=""
  for _ in $(seq 50); do
    window=$(xdotool search --onlyvisible --name '^Rollwick$' 2>/dev/null | head -n 1) && [ -n "$window" ] && break
    sleep 0.2
  done
  [ -n "$window" ] || { echo "the window did not appear" >&2; exit 1; }
}
