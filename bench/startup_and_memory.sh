#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Start-up time and resident memory of Rollwick against a bare Qt window with one button and one
# label, side by side under one virtual X display. Each program is started ROUNDS times in turn;
# start-up is the time from the start until its window is mapped, memory its resident set a
# second later. Prints the medians and Rollwick's ratios to the bare window.
#
#   startup_and_memory.sh ROLLWICK PICTURE_FOLDER BARE_WINDOW [ROUNDS]
set -euo pipefail

if [ -z "${ROLLWICK_BENCH_DISPLAY:-}" ]; then
    export ROLLWICK_BENCH_DISPLAY=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "$0" "$@"
fi
unset QT_QPA_PLATFORM
# Both programs get a HOME and XDG folders of their own, so that a zoom the developer chose or a
# run they kept cannot change what is measured.
home=$(mktemp -d)
export HOME=$home/home XDG_CONFIG_HOME=$home/config XDG_STATE_HOME=$home/state
export XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache XDG_RUNTIME_DIR=$home/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
# Each program starts in the picture folder, so the paths are made absolute first.
rollwick=$(realpath "$1") pictures=$(realpath "$2") bare=$(realpath "$3") rounds=${4:-15}

# Runs $1 in the folder $2 until a window titled $3 is mapped; prints milliseconds and kB.
measure() {
    local start pid mapped=
    start=$(date +%s%N)
    (cd "$2" && exec "$1") >/dev/null 2>&1 &
    pid=$!
    for _ in $(seq 2000); do
        if xwininfo -name "$3" 2>/dev/null | grep -q 'Map State: IsViewable'; then
            mapped=$(date +%s%N)
            break
        fi
        sleep 0.002
    done
    sleep 1
    local rss
    rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    [ -n "$mapped" ] || { echo "no window titled $3" >&2; exit 1; }
    echo "$(((mapped - start) / 1000000)) $rss"
}

median() { sort -n | awk '{a[NR] = $1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }

: >/tmp/startup_rollwick.$$ && : >/tmp/startup_bare.$$
trap 'rm -rf /tmp/startup_rollwick.$$ /tmp/startup_bare.$$ "$home"' EXIT
for _ in $(seq "$rounds"); do
    measure "$rollwick" "$pictures" Rollwick >>/tmp/startup_rollwick.$$
    measure "$bare" "$pictures" "Bare window" >>/tmp/startup_bare.$$
done
rollwick_ms=$(cut -d' ' -f1 /tmp/startup_rollwick.$$ | median)
rollwick_kb=$(cut -d' ' -f2 /tmp/startup_rollwick.$$ | median)
bare_ms=$(cut -d' ' -f1 /tmp/startup_bare.$$ | median)
bare_kb=$(cut -d' ' -f2 /tmp/startup_bare.$$ | median)
echo "start-up: Rollwick $rollwick_ms ms, bare window $bare_ms ms, ratio $(awk "BEGIN {printf \"%.3f\", $rollwick_ms / $bare_ms}")"
echo "resident: Rollwick $rollwick_kb kB, bare window $bare_kb kB, ratio $(awk "BEGIN {printf \"%.3f\", $rollwick_kb / $bare_kb}")"
