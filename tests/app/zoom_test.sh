#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program's zoom on a virtual X display of 1920 x 1200, with settings of its own:
#  1. --zoom 150 starts the window at 1253 x 1068, and remembers nothing;
#  2. Ctrl+= zooms the window in to 125% (1044 x 890), which is remembered, and the next start
#     without --zoom starts there;
#  3. --zoom 100 overrides the zoom remembered, which stays remembered;
#  4. --zoom 200, for which the screen has no room, starts at 150%, the largest that fits.
# Every step is bounded; the program is killed if a step fails.
#
#   zoom_test.sh PROGRAM PICTURE_FOLDER
set -euo pipefail

export ROLLWICK_TEST_SCREEN=1920x1200x24
source "$(dirname "$0")/on_a_display.sh"

program=$(realpath "$1") pictures=$2
work=$(mktemp -d)
cp "$pictures"/Dice_?.gif "$pictures"/SmallDice_?.gif "$work/"
settings=$XDG_CONFIG_HOME/rollwick/rollwick.conf

# The client area of the X window $1, as "WIDTH x HEIGHT".
client_size() {
    local geometry
    geometry=$(xwininfo -id "$1")
    echo "$(sed -n 's/^ *Width: //p' <<<"$geometry") x $(sed -n 's/^ *Height: //p' <<<"$geometry")"
}

# Waits up to 5 s for the X window $1 to have the client area $2 ("WIDTH x HEIGHT").
wait_for_size() {
    for _ in $(seq 50); do
        [ "$(client_size "$1")" = "$2" ] && return 0
        sleep 0.1
    done
    return 1
}

# starts NAME SIZE [ARGUMENT...]: starts the program with the arguments, expects its window at
# SIZE, and leaves it running in $pid with its window in $window.
starts() {
    local name=$1 size=$2
    shift 2
    (cd "$work" && exec "$program" "$@") 2>"$work/$name.err" &
    pid=$!
    window=$(wait_for_main_window) || fail "$name: no window titled Rollwick within 10 s"
    wait_for_size "$window" "$size" || fail "$name: the window is $(client_size "$window"), not $size"
}

ends() {
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    pid=
}

starts zoom_option "1253 x 1068" --zoom 150
ends
[ ! -e "$settings" ] || fail "--zoom was remembered: $(cat "$settings")"

starts actual_size "835 x 712"
timeout 5 xdotool windowfocus --sync "$window" || fail "the window takes no focus"
xdotool key ctrl+equal
wait_for_size "$window" "1044 x 890" || fail "Ctrl+= left the window at $(client_size "$window")"
# The zoom is remembered as the window has taken it.
for _ in $(seq 50); do
    grep -qsx 'zoomPercent=125' "$settings" && break
    sleep 0.1
done
ends
grep -qsx 'zoomPercent=125' "$settings" || fail "125% was not remembered"

starts remembered "1044 x 890"
ends
starts overridden "835 x 712" --zoom 100
ends
grep -qsx 'zoomPercent=125' "$settings" || fail "--zoom 100 replaced the zoom remembered"

starts no_room "1253 x 1068" --zoom 200
ends
echo "every step passed"
