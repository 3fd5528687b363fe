#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program's command line, on Qt's offscreen platform, started in an empty folder so that
# a program that went on to run would fail on its pictures (status 1) rather than open a window:
# --help and --version answer on standard output with status 0; --seed takes a number from 0 to
# 2^64 - 1, and --zoom one of 100, 125, 150, 175 and 200; one file is taken to open; any other
# argument of ours, or another seed or zoom, gets one usage line on standard error and status 2
# and writes no settings; the toolkit's own arguments are not ours; --experiments runs without a display,
# prints its shares and writes its CSV whole, the same for any number of threads, and refuses
# each bad value on one line with status 2 and nothing written; --test-throws reads a file of
# throws and prints its tests, or refuses a bad file on one line; the manual page describes every
# option that --help lists.
#   command_line_test.sh PROGRAM VERSION MANUAL_PAGE_SOURCE
set -uo pipefail
program=$(realpath "$1")
version=$2
manual=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The program gets a HOME and XDG folders of its own, so nothing it remembers or keeps leaks.
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_STATE_HOME=$work/state
export XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache
mkdir -m 700 "$work/runtime" "$work/empty"
export XDG_RUNTIME_DIR=$work/runtime  # else Qt warns on standard error that it has none
export QT_QPA_PLATFORM=offscreen

usage_line="Usage: rollwick \[--seed N\] \[--zoom PERCENT\] \[FILE\] \| --help \| --version"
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
# One file is opened in the window; a second is not taken.
check second_positional_argument 2 "" "rollwick: Unexpected argument 'Dice_1\.gif'\. $usage_line" \
    run.rollwick Dice_1.gif
# A stray argument is told on one line, whatever it holds, by the window's command line as by
# the experiments'.
check positional_with_newline 2 "" "rollwick: Unexpected argument 'Dice\?1'\. $usage_line" \
    run.rollwick $'Dice\n1'
check one_argument_of_two  2 "" "rollwick: Unknown option 'frobnicate'\. $usage_line" \
    --version --frobnicate
# --seed takes a decimal number from 0 to 2^64 - 1 and then runs, here to fail on the pictures;
# anything else is named on one usage line.
missing_pictures=".*Cannot load the dice picture \"Dice_1\.gif\".*"
check seed_zero            1 ""                "$missing_pictures"   --seed 0
check seed_largest         1 ""                "$missing_pictures"   --seed 18446744073709551615
check seed_joined          1 ""                "$missing_pictures"   --seed=42
# A file to open is taken too, and opened only once the pictures are loaded.
check file_to_open         1 ""                "$missing_pictures"   run.rollwick
check file_and_seed        1 ""                "$missing_pictures"   --seed 7 run.rollwick
check help_names_the_file  0 "$help FILE +A Rollwick file to open in the window\..*" "" --help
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
# --zoom takes one of the zoom's steps and then runs, here to fail on the pictures; any other
# value is named on one usage line, and nothing is remembered of it.
check zoom_least           1 ""                "$missing_pictures"   --zoom 100
check zoom_half            1 ""                "$missing_pictures"   --zoom 150
check zoom_joined          1 ""                "$missing_pictures"   --zoom=200
check zoom_and_seed        1 ""                "$missing_pictures"   --seed 7 --zoom 125 run.rollwick
check help_names_the_zoom  0 "$help --zoom <PERCENT> .*100, 125, 150, 175 or 200.*" "" --help
not_a_zoom() {
    echo "rollwick: The zoom '$1' is not one of 100, 125, 150, 175 or 200\. $usage_line"
}
check zoom_between_steps   2 "" "$(not_a_zoom 130)"                   --zoom 130
check zoom_beyond_steps    2 "" "$(not_a_zoom 250)"                   --zoom 250
check zoom_zero            2 "" "$(not_a_zoom 0)"                     --zoom 0
check zoom_percent_sign    2 "" "$(not_a_zoom '150%')"                --zoom 150%
check zoom_leading_zero    2 "" "$(not_a_zoom 0150)"                  --zoom 0150
check zoom_plus_sign       2 "" "$(not_a_zoom '\+150')"               --zoom +150
check zoom_space_after     2 "" "$(not_a_zoom '150 ')"                --zoom '150 '
check zoom_fraction        2 "" "$(not_a_zoom '1\.5')"                --zoom 1.5
check zoom_word            2 "" "$(not_a_zoom large)"                 --zoom large
check zoom_empty           2 "" "$(not_a_zoom '')"                    --zoom ''
check zoom_missing         2 "" "rollwick: Missing value after '--zoom'\. $usage_line" --zoom
if [ -e "$XDG_CONFIG_HOME/rollwick/rollwick.conf" ]; then
    echo "FAIL the zoom was remembered from the command line" >&2
    failures=$((failures + 1))
fi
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
# The installed rollwick command starts the program in the pictures' folder and says where it was
# called from: a file named by a relative path is the one there, not in the pictures' folder.
mkdir "$work/called_from" "$work/pictures_folder"
(cd "$work/pictures_folder" && ROLLWICK_CALLED_FROM="$work/called_from" \
    "$program" --experiments 3 --throws 10 --seed 1 --csv relative.csv >/dev/null)
[ -f "$work/called_from/relative.csv" ] && [ ! -e "$work/pictures_folder/relative.csv" ] || {
    echo "FAIL a relative --csv was not written where the command was called from" >&2
    failures=$((failures + 1))
}
[ -z "$saved_display" ] || export DISPLAY=$saved_display
unset QT_QPA_PLATFORM
check qt_platform_argument 0 "rollwick $escaped_version"     ""              -platform offscreen -v

# The experiments need no display: the X11 platform with no X server to reach, as above.
unset DISPLAY WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
experiments_usage="Usage: rollwick --experiments K --throws N \[--dice D\] \[--weights a,b,c,d,e,f\] \[--labels a,b,c,d,e,f\] \[--against force\|fair\|a,b,c,d,e,f\] \[--seed S\] \[--threads T\] \[--csv FILE\]"
mkdir "$work/csv"
# refused NAME STDERR ARGUMENT...: a bad value, named on one line with status 2, and the CSV asked
# for is not written.
refused() {
    local name=$1 reason=$2
    shift 2
    check "$name" 2 "" "rollwick: $reason $experiments_usage" "$@" --csv "$work/csv/$name.csv"
    [ ! -e "$work/csv/$name.csv" ] || {
        echo "FAIL $name wrote its CSV" >&2
        failures=$((failures + 1))
    }
}
refused experiments_zero "The experiments '0' are not a whole number from 1 to 10000000\." \
    --experiments 0 --throws 10
refused experiments_word "The experiments 'many' are not a whole number from 1 to 10000000\." \
    --experiments many --throws 10
refused experiments_too_many "The experiments '10000001' are not a whole number from 1 to 10000000\." \
    --experiments 10000001 --throws 10
# An option of the headless work alone, given without a command that takes it: the usage is
# that of the first command that takes it.
check experiments_missing 2 "" \
    "rollwick: The option '--threads' works only with --power-curve or --experiments\. Usage: rollwick --power-curve .*" \
    --threads 2
refused throws_missing "--experiments needs --throws\." --experiments 10
refused throws_zero "The throws '0' are not a whole number from 1 to 1000000000\." \
    --experiments 10 --throws 0
refused throws_negative "The throws '-5' are not a whole number from 1 to 1000000000\." \
    --experiments 10 --throws=-5
refused dice_seven "The dice '7' are not one of 1 to 6, 8 or 10\." \
    --experiments 10 --throws 10 --dice 7
refused dice_eleven "The dice '11' are not one of 1 to 6, 8 or 10\." \
    --experiments 10 --throws 10 --dice 11
weights_reason="are not six whole numbers from 0 to 32767, joined by commas, with a total from 1 to 32767\."
refused weights_five "The weights '1,1,1,1,1' $weights_reason" \
    --experiments 10 --throws 10 --weights 1,1,1,1,1
refused weights_all_zero "The weights '0,0,0,0,0,0' $weights_reason" \
    --experiments 10 --throws 10 --weights 0,0,0,0,0,0
refused weights_total_too_large "The weights '32767,1,0,0,0,0' $weights_reason" \
    --experiments 10 --throws 10 --weights 32767,1,0,0,0,0
refused labels_zero "The labels '0,1,2,3,4,5' are not six whole numbers from 1 to 6, joined by commas\." \
    --experiments 10 --throws 10 --labels 0,1,2,3,4,5
against_reason="are neither 'force' nor 'fair', nor six whole numbers from 0 to 32767, joined by commas, not all 0\."
refused against_other "The dice tested against 'loaded' $against_reason" \
    --experiments 10 --throws 10 --against loaded
refused against_five_weights "The dice tested against '2,1,1,1,1' $against_reason" \
    --experiments 10 --throws 10 --against 2,1,1,1,1
refused against_all_zero "The dice tested against '0,0,0,0,0,0' $against_reason" \
    --experiments 10 --throws 10 --against 0,0,0,0,0,0
refused against_weight_too_large "The dice tested against '32768,1,1,1,1,1' $against_reason" \
    --experiments 10 --throws 10 --against 32768,1,1,1,1,1
refused against_negative_weight "The dice tested against '2,1,1,-1,1,1' $against_reason" \
    --experiments 10 --throws 10 --against 2,1,1,-1,1,1
refused threads_zero "The threads '0' are not a whole number from 1 to 1024\." \
    --experiments 10 --throws 10 --threads 0
refused experiments_seed "The seed '-1' is not a whole number from 0 to 18446744073709551615\." \
    --experiments 10 --throws 10 --seed -1
refused experiments_value_with_newline "The throws '1\?2' are not a whole number from 1 to 1000000000\." \
    --experiments 10 --throws $'1\n2'
# Of several bad values, the first in the order of the usage line is the one named.
refused first_of_two_experiments "The experiments '0' are not a whole number from 1 to 10000000\." \
    --experiments 0
refused first_of_two_throws "The throws '0' are not a whole number from 1 to 1000000000\." \
    --experiments 10 --throws 0 --dice 7 --seed x
refused first_of_two_weights "The weights '1' $weights_reason" \
    --experiments 10 --throws 10 --weights 1 --labels 1 --threads 0
refused stray_experiments_argument "Unexpected argument 'two\?lines'\." \
    --experiments 10 --throws 10 $'two\nlines'
refused experiments_unknown "Unknown option 'frobnicate'\." --experiments 10 --throws 10 --frobnicate
check csv_nameless 2 "" "rollwick: The CSV file has no name\. $experiments_usage" \
    --experiments 10 --throws 10 --csv ''

# A good run prints its seed, the three shares with their intervals and the power, one line each.
share="[0-9,]+ of 200 experiments of 140 throws rejected fair dice \([0-9.]+%, [0-9.]+–[0-9.]+%\)\."
check experiments_run 0 \
    "Seed of these experiments: 7\. At the end: $share When peeking: $share By the evidence: $share The test's power at 140 throws is 7[0-9.]+%\." \
    "" --experiments 200 --throws 140 --dice 2 --weights 2,1,1,1,1,1 --seed 7 --csv "$work/csv/all.csv"
# Tested against the dice in force, the shares name them so, and the power is that of the test
# against dice that are what they are tested against.
these="[0-9,]+ of 50 experiments of 60 throws rejected these dice \([0-9.]+%, [0-9.]+–[0-9.]+%\)\."
check experiments_against_force 0 \
    "Seed of these experiments: 3\. At the end: $these When peeking: $these By the evidence: $these The test's power at 60 throws is [0-9.]+%\." \
    "" --experiments 50 --throws 60 --dice 3 --weights 1,2,3,4,5,6 --against force --seed 3
# Tested against dice of one's own, the shares name them so; each weight may reach the most,
# whatever the others' total.
given="[0-9,]+ of 50 experiments of 60 throws rejected the dice you gave \([0-9.]+%, [0-9.]+–[0-9.]+%\)\."
check experiments_against_own 0 \
    "Seed of these experiments: 3\. At the end: $given When peeking: $given By the evidence: $given The test's power at 60 throws is [0-9.]+%\." \
    "" --experiments 50 --throws 60 --dice 2 --against 32767,32767,1,32767,32767,32767 --seed 3
# Against dice of one's own that never throw a sum the dice thrown can, no power is told.
check experiments_against_own_without_a_sum 0 \
    "Seed of these experiments: 3\. At the end: $given When peeking: $given By the evidence: $given" \
    "" --experiments 50 --throws 60 --dice 2 --against 0,1,1,1,1,1 --seed 3
# Dice of one's own at fair weights are fair dice: the same seed writes the same CSV.
check experiments_against_own_fair 0 "Seed of these experiments: 11\. .*" "" --experiments 100 \
    --throws 90 --dice 3 --weights 3,1,1,1,1,2 --against 5,5,5,5,5,5 --seed 11 --csv "$work/csv/own.csv"
check experiments_against_fair 0 "Seed of these experiments: 11\. .*" "" --experiments 100 \
    --throws 90 --dice 3 --weights 3,1,1,1,1,2 --against fair --seed 11 --csv "$work/csv/fair.csv"
cmp -s "$work/csv/own.csv" "$work/csv/fair.csv" ||
    { echo "FAIL fair weights of one's own wrote another CSV than fair dice" >&2; failures=$((failures + 1)); }
# The CSV holds the header and one row per experiment; the same seed writes it byte for byte the
# same on one thread as on every core.
header="experiment,seed,chi_square,degrees_of_freedom,p_value,rejected_at_end,rejected_when_peeking,log10_evidence_max,rejected_by_evidence"
[ "$(head -n 1 "$work/csv/all.csv" | tr -d '\r')" = "$header" ] ||
    { echo "FAIL the CSV's header: $(head -n 1 "$work/csv/all.csv")" >&2; failures=$((failures + 1)); }
[ "$(wc -l <"$work/csv/all.csv")" -eq 201 ] ||
    { echo "FAIL the CSV does not hold 200 rows" >&2; failures=$((failures + 1)); }
check experiments_one_thread 0 "Seed of these experiments: 7\. .*" "" --experiments 200 --throws 140 \
    --dice 2 --weights 2,1,1,1,1,1 --seed 7 --threads 1 --csv "$work/csv/one.csv"
cmp -s "$work/csv/all.csv" "$work/csv/one.csv" ||
    { echo "FAIL one thread wrote another CSV than every core" >&2; failures=$((failures + 1)); }
# A CSV that cannot be written is reported with the system's reason and status 1, and leaves
# nothing behind.
check csv_in_missing_folder 1 "" \
    "rollwick: Could not save “$work/csv/missing/x\.csv”: No such file or directory\." \
    --experiments 5 --throws 10 --seed 1 --csv "$work/csv/missing/x.csv"
# --power-curve runs the experiments at a dozen numbers of throws around the throws needed and
# prints a line for each; its CSV holds one row of fractions per number, the same on one thread as
# on every core; dice that no number of throws tells from those tested against have no curve.
curve_usage="Usage: rollwick --power-curve \[--experiments K\] \[--dice D\] \[--weights a,b,c,d,e,f\] \[--labels a,b,c,d,e,f\] \[--against force\|fair\|a,b,c,d,e,f\] \[--seed S\] \[--threads T\] \[--csv FILE\]"
point="At [0-9,]+ throws? the test's power is [0-9.]+%; [0-9,]+ of 100 experiments rejected fair dice at the end \([0-9.]+%, [0-9.]+–[0-9.]+%\) and [0-9,]+ by the evidence \([0-9.]+%, [0-9.]+–[0-9.]+%\)\."
check power_curve_run 0 \
    "Seed of these experiments: 7\. 100 experiments at each of 12 numbers of throws from 19 to 604, of these dice against fair dice\. About 160 throws tell these dice from fair ones 8 times in 10 at the 5% level\.( $point){12}" \
    "" --power-curve --experiments 100 --dice 2 --weights 2,1,1,1,1,1 --seed 7 --csv "$work/csv/curve.csv"
curve_header="throws,power,rejected_at_end,end_low,end_high,rejected_by_evidence,evidence_low,evidence_high"
[ "$(head -n 1 "$work/csv/curve.csv" | tr -d '\r')" = "$curve_header" ] ||
    { echo "FAIL the curve's CSV header: $(head -n 1 "$work/csv/curve.csv")" >&2; failures=$((failures + 1)); }
[ "$(sed -n 2p "$work/csv/curve.csv" | cut -d, -f1)" = 19 ] && [ "$(wc -l <"$work/csv/curve.csv")" -eq 13 ] ||
    { echo "FAIL the curve's CSV does not hold 12 rows from 19 throws" >&2; failures=$((failures + 1)); }
check power_curve_one_thread 0 "Seed of these experiments: 7\. .*" "" --power-curve --experiments 100 \
    --dice 2 --weights 2,1,1,1,1,1 --seed 7 --threads 1 --csv "$work/csv/curve_one.csv"
cmp -s "$work/csv/curve.csv" "$work/csv/curve_one.csv" ||
    { echo "FAIL one thread wrote another curve than every core" >&2; failures=$((failures + 1)); }
check power_curve_against_force 2 "" \
    "rollwick: No number of throws up to 1,000,000,000 tells the dice from those they are tested against: there is no power curve to draw\. $curve_usage" \
    --power-curve --dice 2 --weights 2,1,1,1,1,1 --against force
check power_curve_fair_dice 2 "" "rollwick: No number of throws .* $curve_usage" --power-curve --dice 3
check power_curve_experiments_zero 2 "" \
    "rollwick: The experiments '0' are not a whole number from 1 to 1000000\. $curve_usage" \
    --power-curve --experiments 0 --dice 2 --weights 2,1,1,1,1,1
check power_curve_no_throws 2 "" "rollwick: The option '--throws' works only with --experiments or --throws\. $curve_usage" \
    --power-curve --throws 10
[ -z "$(ls -A "$work/empty")" ] ||
    { echo "FAIL the experiments left files behind: $(ls -A "$work/empty")" >&2; failures=$((failures + 1)); }

# --test-throws reads real throws from a file and prints, one line each, what it read, the fit,
# the evidence, the face test and the estimates; it needs no display either. One die, 30 faces
# counted 3, 7, 5, 5, 4 and 6 expect 5 each (face 1's posterior mean (3 + 1) / 36 = 0.111): chi-square (4 + 4 + 0 + 0 + 1 + 1) / 5 = 2 on 5 degrees of freedom,
# p = erfc(1) + sqrt(4/pi) e^-1 (1 + 2/3) = 0.8491, for the sums and the faces alike.
mkdir "$work/throws"
: >"$work/throws/faces.csv"
for face_count in 1:3 2:7 3:5 4:5 5:4 6:6; do
    for _ in $(seq "${face_count#*:}"); do echo "${face_count%:*}" >>"$work/throws/faces.csv"; done
done
fit="chi-square 2(\.00?)? on 5 degrees of freedom, p = 0\.8491"
evidence="Evidence against fair dice: [0-9.]+ to 1; at 20 to 1 or more they are rejected at the 5% level, however often you look\."
check test_throws_faces 0 \
    "30 throws of one die, each as its face\. Fit to the exact distribution of fair dice: $fit\. $evidence Face test against fair dice: $fit\. Each face's share with the 95% interval that holds for all six at once: face 1 0\.1 \(.*\)\. Under a flat prior, each face's posterior mean and 95% interval: face 1 0\.111 \(.*\)\." \
    "" --test-throws "$work/throws/faces.csv"
# Sums, with a header, against loaded dice in force: no faces to test.
printf 'sum\r\n7\r\n12\r\n2\r\n' >"$work/throws/sums.csv"
check test_throws_sums 0 \
    "3 throws of two dice, each as its sum\. Too few throws yet to test the fit to the exact distribution\. Evidence against these dice: [0-9.]+ to 1; .* No face test: the throws were entered as their sums, which do not tell the faces\." \
    "" --test-throws "$work/throws/sums.csv" --dice 2 --weights 2,1,1,1,1,1 --against force
throws_usage="Usage: rollwick --test-throws FILE \[--dice D\] \[--weights a,b,c,d,e,f\] \[--labels a,b,c,d,e,f\] \[--against force\|fair\|a,b,c,d,e,f\]"
# bad_throws NAME REFUSAL CONTENT [ARGUMENT...]: a file holding CONTENT (printf's format) is
# refused on one line with status 2, in the reader's sentence.
bad_throws() {
    local name=$1 refusal=$2 content=$3
    shift 3
    printf "$content" >"$work/throws/$name.csv"
    check "$name" 2 "" "rollwick: $refusal $throws_usage" --test-throws "$work/throws/$name.csv" "$@"
}
bad_throws throws_face_of_seven "Line 2: the face 7 is not one of 1 to 6\." '1\n7\n'
bad_throws throws_three_of_two_dice "Line 1 has 3 numbers, but a throw of two dice is its 2 faces or its sum\." \
    '1,2,3\n' --dice 2
bad_throws throws_sum_the_labels_cannot_make "Line 3: two dice labelled 1,1,1,4,4,5 cannot throw the sum 3\." \
    '2\n10\n3\n' --dice 2 --labels 1,1,1,4,4,5
bad_throws throws_text "Line 2: \"six\" is not a whole number\." '1\nsix\n'
bad_throws throws_empty "There are no throws: it is empty\." ''
bad_throws throws_binary "Line 1 holds a NUL byte: this is no text\." 'GIF89a\0\1'
truncate -s 40M "$work/throws/throws_too_large.csv"
check throws_too_large 2 "" \
    "rollwick: The file is larger than 32 MiB, the most a file of throws may hold\. $throws_usage" \
    --test-throws "$work/throws/throws_too_large.csv"
check throws_missing_file 2 "" \
    "rollwick: Could not open “$work/throws/missing\.csv”: No such file or directory\. $throws_usage" \
    --test-throws "$work/throws/missing.csv"
check throws_nameless 2 "" "rollwick: The file of throws has no name\. $throws_usage" --test-throws ''
check throws_bad_dice 2 "" "rollwick: The dice '7' .* $throws_usage" \
    --test-throws "$work/throws/faces.csv" --dice 7
check throws_take_no_threads 2 "" \
    "rollwick: The option '--threads' works only with --power-curve or --experiments\. $throws_usage" \
    --test-throws "$work/throws/faces.csv" --threads 2
# Real throws have no seed: a seed given with them would mean nothing, so it is refused.
check throws_take_no_seed 2 "" \
    "rollwick: The option '--seed' works only with --power-curve, --experiments or --throws\. $throws_usage" \
    --test-throws "$work/throws/faces.csv" --seed 5
# The installed rollwick command starts the program in the pictures' folder and says where it was
# called from: a file named by a relative path is the one there, not in the pictures' folder.
mkdir "$work/called_from" "$work/pictures_folder"
(cd "$work/pictures_folder" && ROLLWICK_CALLED_FROM="$work/called_from" \
    "$program" --experiments 3 --throws 10 --seed 1 --csv relative.csv >/dev/null)
[ -f "$work/called_from/relative.csv" ] && [ ! -e "$work/pictures_folder/relative.csv" ] || {
    echo "FAIL a relative --csv was not written where the command was called from" >&2
    failures=$((failures + 1))
}
[ -z "$saved_display" ] || export DISPLAY=$saved_display
unset QT_QPA_PLATFORM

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
