#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the real Rollwick window flat out with ten dice under a virtual display for a given time
# and reports its resident memory at the start and at the end.
#   scripts/soak.sh [SECONDS] [PROGRAM_FOLDER]     (defaults: 600 and build/dev/app)
# Exits non-zero if the program dies or its resident memory grows by more than 2 MB. With
# ROLLWICK_SOAK_SCREENSHOT=FILE it also leaves a screenshot (xwd format) of the last moment.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
folder=${2:-build/dev/app}
[ -x "$folder/rollwick" ] || { echo "no program in $folder: build it first (cmake --build --preset dev)" >&2; exit 2; }

if [ -z "${ROLLWICK_SOAK_DISPLAY:-}" ]; then
  exec env ROLLWICK_SOAK_DISPLAY=1 xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "$0" "$seconds" "$folder"
fi

rss_kib() { awk '/^VmRSS:/ { print $2 }' "/proc/$1/status"; }

source scripts/start_window.sh
start_window "$folder"

# Window coordinates in pixels: the dice choice box at (512, 20), the mode button at (520, 64).
xdotool mousemove --window "$window" 560 38 click 1
for _ in $(seq 7); do xdotool key --window "$window" Down; done   # down the list to "Ten Dice"
xdotool mousemove --window "$window" 600 88 click 1 click 1      # "Keep Rolling", "Roll Flat Out"

sleep 10   # let the first allocations of drawing and throwing settle
start=$(rss_kib "$pid")
echo "resident memory after 10 s: $start KiB"
sleep "$seconds"
kill -0 "$pid" 2>/dev/null || { echo "the program died during the soak" >&2; exit 1; }
end=$(rss_kib "$pid")
[ -z "${ROLLWICK_SOAK_SCREENSHOT:-}" ] || xwd -root -silent >"$ROLLWICK_SOAK_SCREENSHOT"
cpu=$(awk '{ print ($14 + $15) / 100 }' "/proc/$pid/stat")
echo "resident memory after $seconds s more: $end KiB (grew by $((end - start)) KiB; CPU time ${cpu} s)"
[ $((end - start)) -le 2048 ] || { echo "resident memory grew by more than 2 MB" >&2; exit 1; }
