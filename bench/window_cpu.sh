#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The share of a core the real Rollwick window takes with ten dice thrown flat out, under a
# virtual display, from the program's user and system time in /proc/PID/stat.
#   bench/window_cpu.sh [SECONDS] [PROGRAM_FOLDER] [SHOWN...]   (defaults: 120, build/dev/app)
# SHOWN names what is opened from the chart's menu once the dice go flat out: any of "exact"
# (Show Exact Distribution), "normal" (Show Normal Approximation), "convergence" (Show
# Convergence) and "faces" (Show Face Tallies); and "results", a results window of 100
# experiments of 100 throws, opened and finished before the dice go flat out. Each second window
# is moved to a place of its own on the 2560 x 1440 screen, so that no window covers another.
# The figure counts from 10 s after the last of them, so that start-up and the first
# allocations are left out. Run it pinned to one core (taskset -c N) on a quiet machine, and
# more than once: figures differ between machines and between runs.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-120}
folder=${2:-build/dev/app}
shift $(($# < 2 ? $# : 2))
[ -x "$folder/rollwick" ] || { echo "no program in $folder: build it first" >&2; exit 2; }

if [ -z "${ROLLWICK_CPU_DISPLAY:-}" ]; then
  exec env ROLLWICK_CPU_DISPLAY=1 xvfb-run -a -s "-screen 0 2560x1440x24 -noreset" "$0" "$seconds" "$folder" "$@"
fi

# The program's user and system time so far, in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

source scripts/start_window.sh
start_window "$folder" --seed 1
sleep 0.5

# Window coordinates in pixels: the dice choice box at (512, 20), the mode button at (520, 64);
# the chart, whose right click opens its menu, around (300, 400). The chart's menu reads, its
# separators skipped: 1 Show Exact Distribution, 2 Show Normal Approximation, 3 Show
# Convergence, ..., 7 Stop After, ..., 12 Show Face Tallies, 13 Repeat the Experiment.
# chart_menu DOWNS [SUBMENU_DOWNS]: chooses the entry DOWNS down the menu, or within its submenu
# the entry SUBMENU_DOWNS below the first.
chart_menu() {
  sleep 0.5
  xdotool mousemove --window "$window" 300 400 click 3
  sleep 0.5
  for _ in $(seq "$1"); do xdotool key Down; done
  if [ $# -gt 1 ]; then
    xdotool key Right
    sleep 0.3
    for _ in $(seq "$2"); do xdotool key Down; done
  fi
  xdotool key Return
}
# move_window TITLE X Y: moves the second window of that title to (X, Y) once it has opened.
move_window() {
  local found=""
  for _ in $(seq 50); do
    found=$(xdotool search --onlyvisible --name "^Rollwick: $1\$" 2>/dev/null | head -n 1) && [ -n "$found" ] && break
    sleep 0.2
  done
  [ -n "$found" ] || { echo "the window $1 did not appear" >&2; exit 1; }
  xdotool windowmove "$found" "$2" "$3"
}

xdotool mousemove --window "$window" 560 38 click 1
for _ in $(seq 7); do xdotool key --window "$window" Down; done   # down the list to "Ten Dice"
for shown in "$@"; do
  [ "$shown" = results ] || continue
  chart_menu 7 1                                    # Stop After 100 throws
  chart_menu 13 0                                   # Repeat the Experiment 100 times
  move_window "Repeated Experiments" 1600 560
  sleep 5                                           # 10,000 throws of ten dice are done by then
  chart_menu 7 0                                    # Stop After Never
done
xdotool mousemove --window "$window" 600 88 click 1
sleep 0.3
xdotool click 1                                                  # "Keep Rolling", "Roll Flat Out"
for shown in "$@"; do
  case $shown in
    exact) chart_menu 1 ;;
    normal) chart_menu 2 ;;
    convergence) chart_menu 3 && move_window Convergence 860 0 ;;
    faces) chart_menu 12 && move_window "Face Tallies" 1600 0 ;;
    results) ;;
    *) echo "unknown entry $shown" >&2; exit 2 ;;
  esac
done

sleep 10
before=$(cpu_ticks "$pid")
sleep "$seconds"
kill -0 "$pid" 2>/dev/null || { echo "the program died" >&2; exit 1; }
after=$(cpu_ticks "$pid")
[ -z "${ROLLWICK_CPU_SCREENSHOT:-}" ] || xwd -root -silent >"$ROLLWICK_CPU_SCREENSHOT"
awk -v t="$((after - before))" -v hz="$(getconf CLK_TCK)" -v s="$seconds" -v shown="$*" \
  'BEGIN { printf "%.2f%% of a core over %d s, ten dice flat out, shown: %s\n", 100 * t / hz / s, s, (shown == "" ? "main window alone" : shown) }'
