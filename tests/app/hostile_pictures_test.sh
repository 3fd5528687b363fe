#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the real program from folders where one of the twelve pictures is hostile. Each must
# end in a clear report naming the file, with a non-zero exit, without a crash or a hang and
# without allocating more than a few tens of megabytes beyond an ordinary failed start. A picture
# of the wrong size is no failure: the program starts and draws it at the control's size.
#   hostile_pictures_test.sh PROGRAM ASSETS_FOLDER
set -uo pipefail
program=$(realpath "$1")
assets=$(realpath "$2")
export QT_QPA_PLATFORM=offscreen  # no display, so no dialog waits for an answer
work=$(mktemp -d)
trap 'chmod -R u+rwx "$work"; rm -rf "$work"' EXIT
# The program gets a HOME and XDG folders of its own, so nothing it remembers or keeps leaks.
export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_STATE_HOME=$work/state
export XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache
cases=0
failed_cases=0
failed=0
fail() { echo "FAIL: $*"; failed=1; }
# Closes a case: counts it, and whether any of its checks failed.
end_case() { cases=$((cases + 1)); failed_cases=$((failed_cases + failed)); failed=0; }

# A folder holding the eleven good pictures and, in place of the third, whatever `make_bad`
# leaves there.
folder_with() {
  local name=$1 dir="$work/$1"
  mkdir -p "$dir"
  cp "$assets"/*.gif "$dir/"
  rm -f "$dir/Dice_3.gif"
  (cd "$dir" && "make_$name")
  echo "$dir"
}

# Runs the program in a folder for at most `limit` seconds; sets status, report and peak_kib.
run_in() {
  local dir=$1 limit=$2
  (cd "$dir" && /usr/bin/time -f '%M' -o "$work/peak" timeout -s KILL "$limit" "$program" \
      >"$work/out" 2>"$work/err")
  status=$?
  report=$(cat "$work/err")
  peak_kib=$(tail -n 1 "$work/peak" | tr -dc '0-9')
}

make_missing()    { :; }
make_empty()      { : >Dice_3.gif; }
make_truncated()  { head -c 200 "$assets/Dice_3.gif" >Dice_3.gif; }
make_random()     { LC_ALL=C awk 'BEGIN { srand(3); for (i = 0; i < 4000; i++) printf "%c", int(rand() * 256) }' >Dice_3.gif; }
make_png()        { echo 'iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNkYPhfDwAChwGA60e6kgAAAABJRU5ErkJggg==' | base64 -d >Dice_3.gif; }
# A 1 x 1 BMP: file header, info header, one blue pixel padded to four bytes.
make_bmp()        { printf 'BM\072\000\000\000\000\000\000\000\066\000\000\000\050\000\000\000\001\000\000\000\001\000\000\000\001\000\030\000\000\000\000\000\004\000\000\000\023\013\000\000\023\013\000\000\000\000\000\000\000\000\000\000\377\000\000\000' >Dice_3.gif; }
make_directory()  { mkdir Dice_3.gif; }
make_dangling()   { ln -s nowhere.gif Dice_3.gif; }
# A GIF whose screen and image both claim 65535 x 65535 pixels, with a token of pixel data.
make_huge()       { printf 'GIF89a\377\377\377\377\000\000\000,\000\000\000\000\377\377\377\377\000\002\002\104\001\000;' >Dice_3.gif; }
# The GIFs below have an 8 x 8 screen with four colours; none has real pixels to show.
screen='GIF89a\010\000\010\000\201\000\000\000\000\000\377\000\000\000\377\000\000\000\377'
# An image whose pixel data is only the empty sub-block that ends it.
make_no_pixel_data() { printf "$screen"',\000\000\000\000\010\000\010\000\000\002\000;' >Dice_3.gif; }
# An image of 0 x 0 pixels, with a clear code, a literal and the end code as its data.
make_empty_image()   { printf "$screen"',\000\000\000\000\000\000\000\000\000\002\002\114\001\000;' >Dice_3.gif; }
# That data again, in an 8 x 8 image that announces LZW codes from 0 bits.
make_code_size_0()   { printf "$screen"',\000\000\000\000\010\000\010\000\000\000\002\114\001\000;' >Dice_3.gif; }
# A 64 x 64 image whose pixel data is 255 random bytes.
make_random_pixels() {
  { printf "$screen"',\000\000\000\000\100\000\100\000\000\002\377'
    LC_ALL=C awk 'BEGIN { srand(5); for (i = 0; i < 255; i++) printf "%c", int(rand() * 256) }'
    printf '\000;'; } >Dice_3.gif
}
make_no_image()      { printf "$screen;" >Dice_3.gif; }
make_wrong_size() { cp "$assets/SmallDice_3.gif" Dice_3.gif; }

run_in "$(folder_with missing)" 20
baseline_kib=$peak_kib
echo "peak resident memory of a start that stops at a missing picture: ${baseline_kib} KiB"

for name in missing empty truncated random png bmp directory dangling huge no_pixel_data \
    empty_image code_size_0 random_pixels no_image; do
  run_in "$(folder_with "$name")" 20
  echo "$name: exit $status, peak ${peak_kib} KiB: ${report//$'\n'/ | }"
  if [ "$status" -eq 0 ] || [ "$status" -ge 124 ]; then
    fail "$name: exit status $status (want a plain failure, no crash, no hang)"
  fi
  case "$report" in
    *Dice_3.gif*"$work/$name"*|*"$work/$name"*Dice_3.gif*) ;;
    *) fail "$name: the report does not name Dice_3.gif and its folder" ;;
  esac
  if [ $((peak_kib - baseline_kib)) -gt 30000 ]; then
    fail "$name: peak memory ${peak_kib} KiB, more than 30 MB above ${baseline_kib} KiB"
  fi
  end_case
done

# The wrong size is drawn, not refused: the program is still running when it is stopped.
run_in "$(folder_with wrong_size)" 3
if [ "$status" -ne 137 ]; then
  fail "wrong_size: exit status $status; the program should have started and kept running ($report)"
fi
end_case

echo "$((cases - failed_cases)) passed, $failed_cases failed"
[ "$failed_cases" -eq 0 ]
