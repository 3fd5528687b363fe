#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The committed icon files are exactly what the icon generator draws, so that the scalable and
# the 48 × 48 icon show the same die.
# Usage: icon_test.sh <generator> <committed svg> <committed png> <scratch folder>
set -euo pipefail
generator=$1 svg=$2 png=$3 scratch=$4

rm -rf "$scratch"
mkdir -p "$scratch"
QT_QPA_PLATFORM=offscreen "$generator" "$scratch/icon.svg" "$scratch/icon.png"

status=0
cmp "$svg" "$scratch/icon.svg" || status=1
cmp "$png" "$scratch/icon.png" || status=1
if [ "$status" -ne 0 ]; then
  echo "the committed icon differs from the generator's; redraw it with the rollwick_icon target" >&2
fi
exit "$status"
