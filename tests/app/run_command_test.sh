#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The real program's run from the command line, offscreen and in a HOME and XDG folders of its
# own: --throws N prints what the chart says of the run; a run saved with --save-run and thrown on
# with --run gives, byte for byte in --csv, the counts of one run of all its throws; a bad value
# or a file that cannot be read is named on one line with status 2, and nothing is written.
#   run_command_test.sh PROGRAM
set -uo pipefail
program=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime" "$work/home" "$work/run"
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_STATE_HOME=$work/home/.local/state
export XDG_DATA_HOME=$work/home/.local/share XDG_CACHE_HOME=$work/home/.cache
export XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=offscreen
failures=0
fail() {
    echo "FAIL $*" >&2
    failures=$((failures + 1))
}

# run NAME STATUS ARGUMENT...: runs the program in the run folder, keeping its output in
# NAME.out and NAME.err, and checks its exit status.
run() {
    local name=$1 want=$2 status=0
    shift 2
    (cd "$work/run" && timeout -k 5 60 "$program" "$@") >"$work/$name.out" 2>"$work/$name.err" ||
        status=$?
    [ "$status" -eq "$want" ] || fail "$name: exit status $status, expected $want: $(cat "$work/$name.err")"
}

cd "$work/run" || exit 1
# Thrown in two goes through a file, or in one, the counts are the same, byte for byte.
run first 0 --throws 5000 --dice 2 --weights 3,1,1,1,1,2 --seed 2027 --save-run half.rollwick
run second 0 --run half.rollwick --throws 5000 --csv carried.csv
run whole 0 --throws 10000 --dice 2 --weights 3,1,1,1,1,2 --seed 2027 --csv whole.csv
cmp -s carried.csv whole.csv || fail "the run carried on through its file counts otherwise"
[ "$(head -n 1 whole.csv | tr -d '\r')" = "sum,count,observed_fraction,exact_probability,expected_count" ] ||
    fail "the counts' header: $(head -n 1 whole.csv)"
[ "$(wc -l <whole.csv)" -eq 12 ] || fail "the counts of two dice are not eleven sums"
grep -q '"kind": "rollwick"' half.rollwick || fail "the saved run is not a Rollwick file"
# What the chart says: the throws, the most frequent sum, the fit, the evidence and the seed.
said="Histogram of the sums of 10,000 throws of two dice\. Most frequent sum: [0-9]+ .* Fit to the exact distribution: .* Evidence against .* Seed of this run: 2027\."
grep -Eq "^$said\$" "$work/second.out" || fail "the carried run says: $(cat "$work/second.out")"
cmp -s "$work/second.out" "$work/whole.out" || fail "the carried run is described otherwise"
# The same file thrown on again gives the same.
run again 0 --run half.rollwick --throws 5000 --csv again.csv
cmp -s again.csv whole.csv || fail "the same file threw on otherwise"

usage="Usage: rollwick --throws N \[--dice D\] \[--weights a,b,c,d,e,f\] \[--labels a,b,c,d,e,f\] \[--seed S\] \[--run FILE\] \[--save-run FILE\] \[--csv FILE\]"
mkdir -m 700 "$work/a_folder.rollwick"
printf '{"kind": "rollwick", "version": 7}' >"$work/later.rollwick"
# refused NAME REASON ARGUMENT...: named on one line with status 2, and neither the run nor the
# counts asked for written.
refused() {
    local name=$1 reason=$2
    shift 2
    run "$name" 2 "$@" --save-run "$work/$name.rollwick" --csv "$work/$name.csv"
    grep -Eq "^rollwick: $reason $usage\$" "$work/$name.err" || fail "$name says: $(cat "$work/$name.err")"
    [ "$(wc -l <"$work/$name.err")" -eq 1 ] || fail "$name: the refusal is not one line"
    [ ! -s "$work/$name.out" ] || fail "$name printed: $(cat "$work/$name.out")"
    [ ! -e "$work/$name.rollwick" ] && [ ! -e "$work/$name.csv" ] || fail "$name wrote a file"
}
refused throws_zero "The throws '0' are not a whole number from 1 to 1000000000\." --throws 0
refused throws_word "The throws 'ten' are not a whole number from 1 to 1000000000\." --throws ten
refused dice_seven "The dice '7' are not one of 1 to 6, 8 or 10\." --throws 10 --dice 7
refused run_missing "Could not open “nothing\.rollwick”: there is no such file\." \
    --throws 10 --run nothing.rollwick
refused run_folder "Could not open “a_folder\.rollwick”: it is a folder\." \
    --throws 10 --run "$work/a_folder.rollwick"
refused run_later_version "Could not open “later\.rollwick”: it is a Rollwick file of version 7, .*\." \
    --throws 10 --run "$work/later.rollwick"
refused run_and_dice "The option '--weights' sets up dice of its own, where --run opens the dice of its file\." \
    --throws 10 --run half.rollwick --weights 1,1,1,1,1,2
refused run_and_seed "The option '--seed' starts a run of its own, where --run carries on the run of its file\." \
    --throws 10 --run half.rollwick --seed 3
refused run_nameless "The run's file has no name\." --throws 10 --run ''
refused experiments_option "The option '--threads' works only with --experiments\." --throws 10 --threads 2
# A run that cannot be saved is reported with the system's reason and status 1.
run save_in_missing_folder 1 --throws 10 --save-run "$work/missing/x.rollwick"
grep -q "Could not save “$work/missing/x.rollwick”: No such file or directory\." \
    "$work/save_in_missing_folder.err" || fail "the failed save says: $(cat "$work/save_in_missing_folder.err")"

[ "$failures" -eq 0 ] || exit 1
echo "every case passed"
