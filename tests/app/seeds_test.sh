#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program's seeds, on a virtual X display: each start throws flat out to Stop After's
# 100 throws, picked from the chart's menu, and its window is pictured once it has stopped.
#  1. Two starts without --seed picture different throws: the clock seeds each start afresh.
#  2. Two starts with the same --seed picture the same throws, pixel for pixel.
# Every step is bounded; the program is killed if a step fails.
#
#   seeds_test.sh PROGRAM PICTURE_FOLDER
set -euo pipefail

source "$(dirname "$0")/on_a_display.sh"

program=$(realpath "$1") pictures=$2
work=$(mktemp -d)
cp "$pictures"/Dice_?.gif "$pictures"/SmallDice_?.gif "$work/"

# The number of windows mapped, menus among them.
visible_windows() {
    xdotool search --onlyvisible --name '' 2>/dev/null | wc -l
}

# Waits up to 5 s for more windows to be mapped than the $1 there were.
wait_for_more_windows() {
    for _ in $(seq 50); do
        [ "$(visible_windows)" -gt "$1" ] && return 0
        sleep 0.1
    done
    return 1
}

# run NAME [ARGUMENT...]: starts the program with the arguments, picks Stop After 100 from the
# chart's menu, goes flat out with two clicks of the mode button, and leaves a picture of the
# window in $work/NAME.xwd once two pictures a moment apart agree: the run stopped, as only
# Stop After can stop it, having thrown, as the picture differs from the window's first.
run() {
    local name=$1
    shift
    (cd "$work" && exec "$program" "$@") 2>"$work/$name.err" &
    pid=$!
    local window
    window=$(wait_for_main_window) || fail "$name: no window within 10 s: $(cat "$work/$name.err")"
    sleep 0.3  # the first paint
    xwd -silent -id "$window" -out "$work/$name.first"
    # A right click in the chart opens its menu. Down the entries past Show Exact Distribution,
    # Show Normal Approximation, Show Convergence, Copy Counts, Save Counts As and Save Chart As
    # to Stop After, into it, past Never to 100.
    local shown
    shown=$(visible_windows)
    xdotool mousemove --window "$window" 300 400 click 3
    wait_for_more_windows "$shown" || fail "$name: the chart's menu did not open"
    shown=$(visible_windows)
    xdotool key Down Down Down Down Down Down Down Right
    wait_for_more_windows "$shown" || fail "$name: the Stop After menu did not open"
    xdotool key Down Return
    for _ in $(seq 50); do
        [ "$(visible_windows)" -lt "$shown" ] && break
        sleep 0.1
    done
    # The mode button stands at (520, 64), 161 x 49 pixels: Keep Rolling, then Roll Flat Out.
    xdotool mousemove --window "$window" 600 88 click 1 click 1
    # Away from every control, so that nothing shows as hovered.
    xdotool mousemove --window "$window" 820 700
    local settled=
    for _ in $(seq 30); do
        sleep 0.2
        xwd -silent -id "$window" -out "$work/$name.xwd"
        if [ -f "$work/$name.last" ] && cmp -s "$work/$name.xwd" "$work/$name.last"; then
            settled=1
            break
        fi
        cp "$work/$name.xwd" "$work/$name.last"
    done
    [ -n "$settled" ] || fail "$name: the window did not settle within 6 s"
    cmp -s "$work/$name.xwd" "$work/$name.first" && fail "$name: nothing was thrown"
    kill "$pid"
    wait "$pid" || true
    pid=
}

run clock_a
run clock_b
run seed_a --seed 20240601
run seed_b --seed 20240601
cmp -s "$work/seed_a.xwd" "$work/clock_a.xwd" && fail "a clock seed threw as --seed 20240601 did"
cmp -s "$work/clock_a.xwd" "$work/clock_b.xwd" &&
    fail "two starts without --seed pictured the same throws: the clock does not seed them"
cmp -s "$work/seed_a.xwd" "$work/seed_b.xwd" ||
    fail "two starts with --seed 20240601 pictured different throws"
echo "two clock seeds threw differently; one --seed threw the same twice"
