#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program's command line, on Qt's offscreen platform, started in an empty folder so that
# a program that went on to run would fail on its pictures (status 1) rather than open a window:
# --help and --version answer on standard output with status 0; --seed takes a number from 0 to
# 2^64 - 1; any other argument of ours, or another seed, gets one usage line on standard error
# and status 2; the toolkit's own arguments are not ours; the manual page describes every option
# that --help lists.
#   command_line_test.sh PROGRAM VERSION MANUAL_PAGE_SOURCE
set -uo pipefail
program=$(realpath "$1")
version=$2
manual=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime" "$work/empty"
export XDG_RUNTIME_DIR=$work/runtime  # else Qt warns on standard error that it has none
export QT_QPA_PLATFORM=offscreen

usage_line="Usage: rollwick \[--seed N \| --help \| --version\]"
failures=0

# check NAME STATUS STDOUT STDERR [ARGUMENT...]: runs the program with the arguments and checks
# its exit status, and that standard output and standard error each match an extended regular
# expression over their whole text (newlines joined by spaces); "" means empty.
check() {
    local name=$1 want_status=$2 want_out=$3 want_err=$4
    shift 4
    local status=0
    (cd "$work/empty" && timeout -k 5 30 "$program" "$@") >"$work/out" 2>"$work/err" || status=$?
    local out err
    out=$(tr '\n' ' ' <"$work/out" | sed 's/ $//')
    err=$(tr '\n' ' ' <"$work/err" | sed 's/ $//')
    local problems=()
    [ "$status" -eq "$want_status" ] || problems+=("exit status $status, expected $want_status")
    if [ -z "$want_out" ]; then
        [ -z "$out" ] || problems+=("standard output not empty: $out")
    else
        grep -Eq "^($want_out)\$" <<<"$out" || problems+=("standard output: $out")
    fi
    if [ -z "$want_err" ]; then
        [ -z "$err" ] || problems+=("standard error not empty: $err")
    else
        grep -Eq "^($want_err)\$" <<<"$err" || problems+=("standard error: $err")
        [ "$(wc -l <"$work/err")" -eq 1 ] || [ "$want_status" -ne 2 ] ||
            problems+=("the usage message is not one line")
    fi
    if [ ${#problems[@]} -gt 0 ]; then
        printf 'FAIL %s (rollwick %s):\n' "$name" "$*" >&2
        printf '  %s\n' "${problems[@]}" >&2
        failures=$((failures + 1))
    fi
}

escaped_version=${version//./\\.}
help="Usage: rollwick \[options\] .*Dice_1\.gif.* -v, --version .*"

#     name                 status stdout                      stderr          arguments
check version              0 "rollwick $escaped_version"      ""              --version
check version_short        0 "rollwick $escaped_version"      ""              -v
check help                 0 "$help"                          ""              --help
check help_short           0 "$help"                          ""              -h
check help_all_shows_qt    0 "$help --platform .*"          ""              --help-all
check unknown_long_option  2 "" "rollwick: Unknown option 'frobnicate'\. $usage_line" --frobnicate
check unknown_short_option 2 "" "rollwick: Unknown option 'x'\. $usage_line"          -x
check value_for_version    2 "" "rollwick: Unexpected value after '--version'\. $usage_line" \
    --version=3
check positional_argument  2 "" "rollwick: Unexpected argument 'Dice_1\.gif'\. $usage_line" \
    Dice_1.gif
check one_argument_of_two  2 "" "rollwick: Unknown option 'frobnicate'\. $usage_line" \
    --version --frobnicate
# --seed takes a decimal number from 0 to 2^64 - 1 and then runs, here to fail on the pictures;
# anything else is named on one usage line.
missing_pictures=".*Cannot load the dice picture \"Dice_1\.gif\".*"
check seed_zero            1 ""                "$missing_pictures"   --seed 0
check seed_largest         1 ""                "$missing_pictures"   --seed 18446744073709551615
check seed_joined          1 ""                "$missing_pictures"   --seed=42
check help_names_the_seed  0 "$help --seed <N> .*18446744073709551615.*" "" --help
not_a_seed() {
    echo "rollwick: The seed '$1' is not a whole number from 0 to 18446744073709551615\. $usage_line"
}
check seed_negative        2 "" "$(not_a_seed -1)"                    --seed -1
check seed_two_to_the_64   2 "" "$(not_a_seed 18446744073709551616)"  --seed 18446744073709551616
check seed_exponent        2 "" "$(not_a_seed 1e3)"                   --seed 1e3
check seed_empty           2 "" "$(not_a_seed '')"                    --seed ''
check seed_empty_joined    2 "" "$(not_a_seed '')"                    --seed=
check seed_plus_sign       2 "" "$(not_a_seed '\+5')"                 --seed +5
check seed_space_before    2 "" "$(not_a_seed ' 5')"                  --seed ' 5'
check seed_space_after     2 "" "$(not_a_seed '5 ')"                  --seed '5 '
check seed_fraction        2 "" "$(not_a_seed '5\.0')"                --seed 5.0
check seed_missing         2 "" "rollwick: Missing value after '--seed'\. $usage_line" --seed
check seed_with_newline    2 "" "$(not_a_seed '1\?2')"                --seed $'1\n2'
# The toolkit's own arguments are taken before ours are read.
check qt_style_then_version 0 "rollwick $escaped_version"    ""              -style fusion --version
check qt_style_alone       1 ""                ".*Cannot load the dice picture \"Dice_1\.gif\".*" \
    -style fusion
# Help and the version need no display: with the X11 platform and no X server to reach, they
# still answer.
saved_display=${DISPLAY-}
unset DISPLAY WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
check version_without_a_display 0 "rollwick $escaped_version" ""             --version
check help_without_a_display 0 "$help"                        ""             --help
[ -z "$saved_display" ] || export DISPLAY=$saved_display
unset QT_QPA_PLATFORM
check qt_platform_argument 0 "rollwick $escaped_version"     ""              -platform offscreen -v

# Every option of ours that --help lists has an entry in the manual page's OPTIONS section,
# which spells each hyphen "\-".
listed=$(cd "$work/empty" && QT_QPA_PLATFORM=offscreen "$program" --help |
    sed -n '/^Options:/,$p' | grep -oE '^  (-[a-z], )?--[a-z-]+' | grep -oE -- '--[a-z-]+')
[ -n "$listed" ] || { echo "FAIL --help lists no options" >&2; failures=$((failures + 1)); }
described=$(sed -n '/^\.SH OPTIONS/,/^\.SH /p' "$manual" | grep -E '^\.B')
for option in $listed; do
    grep -qF -- "${option//-/\\-}" <<<"$described" || {
        echo "FAIL the manual page does not describe $option" >&2
        failures=$((failures + 1))
    }
done

[ "$failures" -eq 0 ] || exit 1
echo "every case passed"
