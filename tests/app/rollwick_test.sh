#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program on a virtual X display:
#  1. started in a folder with the twelve pictures, it maps a window titled "Rollwick" with an
#     835 x 712 client area, and a click on "Roll Once" grows a bar within a second; Qt Charts
#     is neither linked nor loaded until Show Convergence (Ctrl+Shift+G) loads the module beside
#     the program, which maps the convergence window;
#  2. started in a folder without them, it names the missing picture on standard error, shows
#     an error dialog and no main window, and exits non-zero once the dialog is closed.
# Every step is bounded; the program is killed if a step fails.
#
#   rollwick_test.sh PROGRAM COLOUR_COUNTER PICTURE_FOLDER
set -euo pipefail

source "$(dirname "$0")/on_a_display.sh"

program=$1 counter=$2 pictures=$3
work=$(mktemp -d)

# The mapped windows whose title is exactly $1 (xdotool matches names without case, and Qt
# keeps an unmapped window named after the program).
mapped_windows_titled() {
    local id
    for id in $(xdotool search --onlyvisible --name "$1" 2>/dev/null); do
        [ "$(xdotool getwindowname "$id")" = "$1" ] && echo "$id"
    done
    return 0
}

# Waits up to 10 s for a mapped window titled exactly $1 and prints its id.
wait_for_window() {
    local id
    for _ in $(seq 100); do
        id=$(mapped_windows_titled "$1" | head -n 1)
        if [ -n "$id" ]; then echo "$id"; return 0; fi
        sleep 0.1
    done
    return 1
}

# Chart area in pixels: the y axis stands at x = 48 from y = 272, the x axis at y = 608 out to
# x = 536. No picture lies in it, so its bar colour comes from the bars alone.
bar_pixels() {
    xwd -silent -id "$1" -out "$work/shot.xwd"
    "$counter" "$work/shot.xwd" 50 272 490 336 0 64 0
}

# 1. With the pictures.
mkdir "$work/with"
cp "$pictures"/Dice_?.gif "$pictures"/SmallDice_?.gif "$work/with/"
(cd "$work/with" && exec "$program") 2>"$work/with.err" &
pid=$!
window=$(wait_for_window Rollwick) || fail "no window titled Rollwick within 10 s"
geometry=$(xwininfo -id "$window")
grep -q 'Width: 835$' <<<"$geometry" || fail "client width is not 835: $geometry"
grep -q 'Height: 712$' <<<"$geometry" || fail "client height is not 712: $geometry"

sleep 0.3  # the first paint
before=$(bar_pixels "$window")
[ "$before" -eq 0 ] || fail "$before bar pixels before any throw"
# "Roll Once" stands at (376, 64), 137 x 49 pixels.
xdotool mousemove --window "$window" 444 88 click 1
grown=
for _ in 1 2 3 4 5 6 7 8 9 10; do
    sleep 0.1
    after=$(bar_pixels "$window")
    if [ "$after" -gt 0 ]; then grown=$after; break; fi
done
[ -n "$grown" ] || fail "no bar grew within a second of Roll Once"
echo "a bar of $grown pixels grew after Roll Once"

charts_loaded() { grep -qi 'libQt6Charts' "/proc/$pid/maps"; }
! ldd "$program" | grep -qi charts || fail "the program links Qt Charts: $(ldd "$program")"
! charts_loaded || fail "Qt Charts is loaded before the convergence window is asked for"
timeout 5 xdotool windowfocus --sync "$window" || fail "the window takes no focus"
xdotool key ctrl+shift+g
wait_for_window "Rollwick: Convergence" >/dev/null ||
    fail "no convergence window within 10 s of Ctrl+Shift+G: $(cat "$work/with.err")"
charts_loaded || fail "the convergence window is up without Qt Charts loaded"
echo "Ctrl+Shift+G loaded the charts' module and mapped its window"
kill "$pid"
wait "$pid" || true
pid=

# 2. Without the pictures.
mkdir "$work/without"
(cd "$work/without" && exec "$program") 2>"$work/without.err" &
pid=$!
dialog=$(wait_for_window "Rollwick cannot start") ||
    fail "no error dialog within 10 s; stderr: $(cat "$work/without.err")"
[ -z "$(mapped_windows_titled Rollwick)" ] || fail "the main window is mapped"
grep -q 'Dice_1.gif' "$work/without.err" ||
    fail "standard error does not name Dice_1.gif: $(cat "$work/without.err")"

timeout 5 xdotool windowfocus --sync "$dialog" || fail "the dialog takes no focus"
xdotool key Return
for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "still running 5 s after its dialog was closed"
status=0
wait "$pid" || status=$?
pid=
[ "$status" -ne 0 ] || fail "exit status 0 without its pictures"
echo "without pictures: exit status $status; $(head -n 1 "$work/without.err")"
