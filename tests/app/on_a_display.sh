# SPDX-License-Identifier: MIT
# Sourced first by each test of the real program on a virtual X display: it runs the test again
# under xvfb-run, on the real display platform rather than the offscreen one the widget tests
# use, gives the program a HOME and XDG folders of its own, so that nothing it remembers or
# keeps leaks between tests or into the user's home, and on exit kills the program the test left
# running in $pid and removes the folder in $work, where the test set them.

# The display's screen is 1280 x 1024 unless the test sets ROLLWICK_TEST_SCREEN (as 1920x1200x24)
# before sourcing this.
# -noreset: by default the server resets when its last client leaves, and a program that
# connects during that reset is refused ("could not connect to display"), as the next start of a
# test that starts the program several times can be.
if [ -z "${ROLLWICK_TEST_DISPLAY:-}" ]; then
    export ROLLWICK_TEST_DISPLAY=1
    exec xvfb-run -a -s "-screen 0 ${ROLLWICK_TEST_SCREEN:-1280x1024x24} -noreset" "$0" "$@"
fi
unset QT_QPA_PLATFORM

pid=
work=
home=$(mktemp -d)
export HOME=$home/home XDG_CONFIG_HOME=$home/config XDG_STATE_HOME=$home/state
export XDG_DATA_HOME=$home/data XDG_CACHE_HOME=$home/cache
cleanup() {
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill "$pid"; fi
    if [ -n "$work" ]; then rm -rf "$work"; fi
    rm -rf "$home"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# Waits up to 10 s for a mapped window titled exactly "Rollwick" and prints its id (xdotool
# matches names without case, and Qt keeps an unmapped window named after the program).
wait_for_main_window() {
    local id
    for _ in $(seq 100); do
        for id in $(xdotool search --onlyvisible --name Rollwick 2>/dev/null); do
            if [ "$(xdotool getwindowname "$id")" = Rollwick ]; then echo "$id"; return 0; fi
        done
        sleep 0.1
    done
    return 1
}
