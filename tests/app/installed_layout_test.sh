#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The program as cmake --install lays it out, in a prefix whose name holds a space and a quote,
# on a virtual X display:
#  1. the desktop entry's command, found through PATH and started in an unrelated folder, opens
#     the window, whose X11 class is the entry's StartupWMClass and whose icon comes in every
#     rendered size, though no icon theme holds it;
#  2. the rollwick command passes its arguments on unchanged;
#  3. the program itself, started in a folder of pictures of one's own, opens the window, and its
#     convergence window from the module installed beside it; started in a folder without
#     pictures, it names where the installed ones are.
# Every step is bounded; a program still running when the test ends is killed.
#   installed_layout_test.sh CMAKE SOURCE_FOLDER SCRATCH_FOLDER APP_ID VERSION
set -euo pipefail

source "$(dirname "$0")/on_a_display.sh"

cmake=$1 source=$2 scratch=$3 id=$4 version=$5
build=$scratch/build prefix="$scratch/pre fix's" elsewhere=$scratch/elsewhere own=$scratch/own
mkdir -p -m 700 "$scratch/runtime"
export XDG_RUNTIME_DIR=$scratch/runtime

(cd "$source" && "$cmake" --preset package -B "$build" -DCMAKE_INSTALL_PREFIX="$prefix" >/dev/null)
"$cmake" --build "$build" >/dev/null
rm -rf "$prefix" "$elsewhere" "$own"
"$cmake" --install "$build" >/dev/null
mkdir -p "$elsewhere" "$own"

wrapper=$prefix/bin/rollwick
program=$prefix/lib/rollwick/rollwick
pictures=$prefix/share/rollwick
desktop=$prefix/share/applications/$id.desktop
file --brief "$wrapper" | grep -q 'shell script' || fail "$wrapper is not a shell script"
file --brief "$program" | grep -q '^ELF' || fail "$program is not a program"
entry() { sed -n "s/^$1=//p" "$desktop"; }

# Waits up to 10 s for a mapped window titled exactly $1, or "Rollwick", and prints its id.
wait_for_window() {
    local id
    for _ in $(seq 100); do
        for id in $(xdotool search --onlyvisible --name "^${1:-Rollwick}\$" 2>/dev/null); do
            echo "$id"
            return 0
        done
        sleep 0.1
    done
    return 1
}

# Ends the program started last, which must still be running.
stop_program() {
    kill -0 "$pid" 2>/dev/null || fail "the program ended by itself"
    kill "$pid"
    wait "$pid" || true
    pid=
}

# 1. The desktop entry's command, as a launcher that goes by PATH starts it.
[ -z "$(entry Path)" ] || fail "the desktop entry still sets Path=$(entry Path)"
# With no file to open, a launcher drops the %f; unquoted below, it splits Exec= into words.
command=$(entry Exec | sed 's/ %f$//')
(cd "$elsewhere" && PATH="$prefix/bin:$PATH" exec $command) 2>"$scratch/entry.err" &
pid=$!
window=$(wait_for_window) ||
    fail "no window within 10 s of '$command' in $elsewhere: $(cat "$scratch/entry.err")"
class=$(xprop -id "$window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p')
[ -n "$class" ] && [ "$class" = "$(entry StartupWMClass)" ] ||
    fail "window class '$class', but StartupWMClass=$(entry StartupWMClass)"
# The program runs in the pictures' folder, and knows the one it was started from, where a file
# named on the command line by a relative path lies.
tr '\0' '\n' <"/proc/$pid/environ" | grep -qxF "ROLLWICK_CALLED_FROM=$elsewhere" ||
    fail "the program was not told it was started in $elsewhere"
icons=$(xprop -len 4000000 -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | sort -u)
for size in 16 22 24 32 48 64 128 256; do
    grep -qx "Icon ($size x $size)" <<<"$icons" || fail "no $size x $size window icon: $icons"
done
stop_program
echo "'$command' opened the window in $elsewhere, class $class, icons of 8 sizes"

# 2. Every argument reaches the program as it was given.
status=0
(cd "$elsewhere" && QT_QPA_PLATFORM=offscreen timeout 30 "$wrapper" --version) \
    >"$scratch/out" 2>"$scratch/err" || status=$?
[ "$status" -eq 0 ] && [ "$(cat "$scratch/out")" = "rollwick $version" ] ||
    fail "rollwick --version: status $status, output $(cat "$scratch/out" "$scratch/err")"
status=0
(cd "$elsewhere" && QT_QPA_PLATFORM=offscreen timeout 30 "$wrapper" one.rollwick "two  words") \
    >"$scratch/out" 2>"$scratch/err" || status=$?
[ "$status" -eq 2 ] && grep -qF "Unexpected argument 'two  words'." "$scratch/err" ||
    fail "rollwick one.rollwick 'two  words': status $status, $(cat "$scratch/err")"

# 3. Pictures of one's own: the program itself, in their folder.
cp "$pictures"/*.gif "$own/"
(cd "$own" && exec "$program") 2>"$scratch/own.err" &
pid=$!
window=$(wait_for_window) ||
    fail "no window within 10 s of $program in $own: $(cat "$scratch/own.err")"
[ -f "$prefix/lib/rollwick/rollwick_charts.so" ] || fail "no module beside $program"
timeout 5 xdotool windowfocus --sync "$window" || fail "the window takes no focus"
xdotool key ctrl+shift+g
wait_for_window "Rollwick: Convergence" >/dev/null ||
    fail "no convergence window within 10 s of Ctrl+Shift+G: $(cat "$scratch/own.err")"
stop_program
status=0
(cd "$elsewhere" && QT_QPA_PLATFORM=offscreen timeout 30 "$program") 2>"$scratch/err" || status=$?
[ "$status" -eq 1 ] || fail "the program without pictures exited with $status"
grep -qF "The installed pictures are in $pictures" "$scratch/err" ||
    fail "the report does not name $pictures: $(cat "$scratch/err")"
grep -qF "start $program in their folder" "$scratch/err" ||
    fail "the report does not name $program: $(cat "$scratch/err")"
echo "with pictures of its own the program opened the window and its convergence window;" \
    "without, it named $pictures"
