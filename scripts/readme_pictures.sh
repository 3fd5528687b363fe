#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes every picture of the README from the program's own windows (readme_scenes) and puts
# them in FOLDER, in place of the PNG pictures it held. The scenes run on Qt's offscreen
# platform, on one screen of 2560 x 1440 pixels at 96 dpi (room for every window at 150%), in
# the C locale, with a HOME and XDG folders of their own, so that neither the desktop nor the
# user's settings reach the pictures.
#
# Usage: readme_pictures.sh FOLDER [SCENES]
#   SCENES: the readme_scenes program to run; by default the dev build's, built first.
# `cmake --build --preset dev --target readme_pictures` makes them into docs/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  echo "usage: readme_pictures.sh FOLDER [SCENES]" >&2
  exit 2
fi
folder=$1
scenes=${2:-}
if [ -z "$scenes" ]; then
  (cd "$root" && cmake --preset dev >/dev/null && cmake --build --preset dev --target readme_scenes)
  scenes=$root/build/dev/tools/readme_pictures/readme_scenes
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work"/{home,config,data,state,cache,runtime,pictures}
chmod 700 "$work/runtime"
cat >"$work/screen.json" <<'SCREEN'
{"screens": [{"name": "readme", "x": 0, "y": 0, "width": 2560, "height": 1440,
              "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]}
SCREEN

env -i PATH="$PATH" HOME="$work/home" LC_ALL=C.UTF-8 \
  XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_STATE_HOME="$work/state" \
  XDG_CACHE_HOME="$work/cache" XDG_RUNTIME_DIR="$work/runtime" \
  QT_QPA_PLATFORM="offscreen:configfile=$work/screen.json" \
  "$scenes" "$work/pictures"

mkdir -p "$folder"
rm -f "$folder"/*.png
cp "$work"/pictures/*.png "$folder"/
