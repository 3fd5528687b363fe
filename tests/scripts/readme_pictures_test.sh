#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The README's pictures made again from the program's windows (scripts/readme_pictures.sh) must
# be the committed ones in docs/, byte for byte, the same pictures on both sides, each named in
# the README, and every picture of docs/ that the README names must be there.
# Usage: readme_pictures_test.sh SCRIPT SCENES DOCS README
set -euo pipefail
script=$1
scenes=$2
docs=$3
readme=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

bash "$script" "$work/made" "$scenes"

names_in() { (cd "$1" && find . -maxdepth 1 -name '*.png' -printf '%f\n' | sort); }
names_in "$work/made" >"$work/made.list"
names_in "$docs" >"$work/committed.list"

faults=()
while IFS= read -r name; do faults+=("$name is made but not in docs/"); done \
  < <(comm -23 "$work/made.list" "$work/committed.list")
while IFS= read -r name; do faults+=("$name is in docs/ but no longer made"); done \
  < <(comm -13 "$work/made.list" "$work/committed.list")
while IFS= read -r name; do
  cmp -s "$work/made/$name" "$docs/$name" || faults+=("$name differs from the one in docs/")
done < <(comm -12 "$work/made.list" "$work/committed.list")
while IFS= read -r name; do
  grep -qF "docs/$name" "$readme" || faults+=("the README does not show docs/$name")
done <"$work/made.list"
while IFS= read -r named; do
  [ -f "$docs/$named" ] || faults+=("the README shows docs/$named, which is not there")
done < <(grep -oE 'docs/[A-Za-z0-9_.-]+\.png' "$readme" | sed 's#^docs/##' | sort -u)

if [ "${#faults[@]}" -gt 0 ]; then
  printf 'FAIL: %s\n' "${faults[@]}" >&2
  echo "If the windows changed on purpose, make the pictures again with" >&2
  echo "    cmake --build --preset dev --target readme_pictures" >&2
  echo "and commit docs/ (and show any new picture in the README)." >&2
  exit 1
fi
