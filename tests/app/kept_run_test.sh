#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Nothing is lost, on a virtual X display, with a home and XDG folders of the test's own: the
# real program thrown flat out keeps its run in $XDG_STATE_HOME/rollwick/last.rollwick within its
# first minute; killed with SIGKILL just after, so that it cannot save anything at its end, it
# leaves that file, which holds the run's throws and, named on the command line, opens again
# without the warning that a broken file brings up. Every step is bounded; the program is killed if a step fails.
#
#   kept_run_test.sh PROGRAM PICTURE_FOLDER
set -euo pipefail

source "$(dirname "$0")/on_a_display.sh"

program=$(realpath "$1") pictures=$2
work=$(mktemp -d)
mkdir -p "$work/pictures" "$work/home" "$work/state" "$work/config" "$work/data" "$work/cache"
mkdir -m 700 "$work/runtime"
cp "$pictures"/Dice_?.gif "$pictures"/SmallDice_?.gif "$work/pictures/"
export HOME=$work/home XDG_STATE_HOME=$work/state XDG_CONFIG_HOME=$work/config
export XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache XDG_RUNTIME_DIR=$work/runtime
kept=$XDG_STATE_HOME/rollwick/last.rollwick

# The mapped windows titled exactly "Rollwick": the main window, and any warning over it.
mapped_rollwick_windows() {
    local id
    for id in $(xdotool search --onlyvisible --name Rollwick 2>/dev/null); do
        [ "$(xdotool getwindowname "$id")" = Rollwick ] && echo "$id"
    done
    return 0
}

# The throws that the Rollwick file $1 holds, when it holds a run.
kept_throws() {
    python3 -c '
import json, sys
file = json.load(open(sys.argv[1]))
assert file["kind"] == "rollwick" and file["holds"] == "run"
print(sum(int(count) for count in file["run"]["counts"]))' "$1"
}

# Starts the program with the arguments and waits up to 10 s for its window, setting pid and
# window.
start() {
    (cd "$work/pictures" && exec "$program" "$@") 2>>"$work/err" &
    pid=$!
    window=
    for _ in $(seq 100); do
        window=$(mapped_rollwick_windows | sed -n 1p)
        [ -n "$window" ] && return 0
        sleep 0.1
    done
    fail "no window within 10 s: $(cat "$work/err")"
}

start --seed 2027
started=$(date +%s)
# The mode button stands at (520, 64): two clicks, "Keep Rolling" then "Roll Flat Out".
xdotool mousemove --window "$window" 600 88 click 1 click 1
[ ! -e "$kept" ] || fail "a run was kept before it had thrown for a minute"
for _ in $(seq 800); do
    [ -s "$kept" ] && break
    sleep 0.1
done
[ -s "$kept" ] || fail "no run kept in $kept within 80 s of flat out"
after=$(($(date +%s) - started))
[ "$after" -ge 50 ] || fail "the run was kept after $after s, not by the minute's keep"
sleep 0.5  # the file is replaced whole: what is there now is the minute's run
kill -KILL "$pid"
wait "$pid" 2>/dev/null || true
pid=
cp "$kept" "$work/killed.rollwick"
echo "the run was kept after $after s of flat out, and left by SIGKILL"

throws=$(kept_throws "$work/killed.rollwick") || fail "the kept file is no run: $(head -c 300 "$kept")"
[ "$throws" -ge 10000 ] || fail "the kept run holds $throws throws, less than a burst"
echo "the kept run holds $throws throws"

# Named on the command line, a file that is no Rollwick file brings up a warning over the
# window, titled Rollwick too; the kept run opens again without one.
# count_windows_after SECONDS: how many windows titled Rollwick are mapped that long after start.
count_windows_after() {
    sleep "$1"
    mapped_rollwick_windows | wc -l
}
printf 'not a run\n' >"$work/broken.rollwick"
start "$work/broken.rollwick"
[ "$(count_windows_after 2)" -eq 2 ] || fail "no warning came up over a broken file"
kill "$pid"
wait "$pid" 2>/dev/null || true
start "$work/killed.rollwick"
[ "$(count_windows_after 2)" -eq 1 ] ||
    fail "a warning came up over the kept run: $(cat "$work/err")"
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=
echo "the kept run opens again, where a broken file is warned of"
