#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The share of a core the real Rollwick window takes with ten dice thrown flat out, under a
# virtual display, from the program's user and system time in /proc/PID/stat.
#   bench/window_cpu.sh [SECONDS] [PROGRAM_FOLDER] [SHOWN...]   (defaults: 120, build/dev/app)
# SHOWN names what is opened from the chart's menu once the dice go flat out: any of "exact"
# (Show Exact Distribution), "normal" (Show Normal Approximation) and "convergence" (Show
# Convergence). The figure counts from 10 s after the last of them, so that start-up and the
# first allocations are left out. Run it pinned to one core (taskset -c N) on a quiet machine,
# and more than once: figures differ between machines and between runs.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-120}
folder=${2:-build/dev/app}
shift $(($# < 2 ? $# : 2))
[ -x "$folder/rollwick" ] || { echo "no program in $folder: build it first" >&2; exit 2; }

if [ -z "${ROLLWICK_CPU_DISPLAY:-}" ]; then
  exec env ROLLWICK_CPU_DISPLAY=1 xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$seconds" "$folder" "$@"
fi

# The program's user and system time so far, in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

source scripts/start_window.sh
start_window "$folder" --seed 1
sleep 0.5

# Window coordinates in pixels: the dice choice box at (512, 20), the mode button at (520, 64);
# the chart, whose right click opens its menu, around (300, 400). The convergence window may
# cover the mode button, so the dice go flat out first.
xdotool mousemove --window "$window" 560 38 click 1
for _ in $(seq 7); do xdotool key --window "$window" Down; done   # down the list to "Ten Dice"
xdotool mousemove --window "$window" 600 88 click 1
sleep 0.3
xdotool click 1                                                  # "Keep Rolling", "Roll Flat Out"
for shown in "$@"; do
  case $shown in
    exact) downs=1 ;;
    normal) downs=2 ;;
    convergence) downs=3 ;;
    *) echo "unknown entry $shown" >&2; exit 2 ;;
  esac
  sleep 0.5
  xdotool mousemove --window "$window" 300 400 click 3
  sleep 0.5
  for _ in $(seq "$downs"); do xdotool key Down; done
  xdotool key Return
done

sleep 10
before=$(cpu_ticks "$pid")
sleep "$seconds"
kill -0 "$pid" 2>/dev/null || { echo "the program died" >&2; exit 1; }
after=$(cpu_ticks "$pid")
[ -z "${ROLLWICK_CPU_SCREENSHOT:-}" ] || xwd -root -silent >"$ROLLWICK_CPU_SCREENSHOT"
awk -v t="$((after - before))" -v hz="$(getconf CLK_TCK)" -v s="$seconds" -v shown="$*" \
  'BEGIN { printf "%.2f%% of a core over %d s, ten dice flat out, shown: %s\n", 100 * t / hz / s, s, (shown == "" ? "main window alone" : shown) }'
