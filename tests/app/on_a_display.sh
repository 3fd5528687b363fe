# SPDX-License-Identifier: MIT
# Sourced first by each test of the real program on a virtual X display: it runs the test again
# under xvfb-run, on the real display platform rather than the offscreen one the widget tests
# use, and on exit kills the program the test left running in $pid and removes the folder in
# $work, where the test set them.

if [ -z "${ROLLWICK_TEST_DISPLAY:-}" ]; then
    export ROLLWICK_TEST_DISPLAY=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi
unset QT_QPA_PLATFORM

pid=
work=
cleanup() {
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill "$pid"; fi
    if [ -n "$work" ]; then rm -rf "$work"; fi
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
