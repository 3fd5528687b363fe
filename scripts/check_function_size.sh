#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Names every function of the program's libraries and of app/ that runs past 60 lines, and exits
# 1 if there is any. A long function hides its steps; split it into named parts. The main
# window's constructor alone may run longer, since it lays out every control in one place.
#
# Usage: check_function_size.sh BUILD   (BUILD: a configured build folder with
# compile_commands.json, such as build/dev)
set -euo pipefail
build=$1
cd "$(dirname "$0")/.."
readonly limit=60

mapfile -t sources < <(git ls-files 'stats/*.cpp' 'sim/*.cpp' 'readouts/*.cpp' 'files/*.cpp' \
  'ui/*.cpp' 'app/*.cpp')
report=$(printf '%s\n' "${sources[@]}" |
  xargs -P "$(nproc)" -n 4 clang-tidy -p "$build" --quiet \
    --checks='-*,readability-function-size' \
    --config="{CheckOptions: [{key: readability-function-size.LineThreshold, value: $limit}]}" \
    2>/dev/null | grep 'warning: function' | grep -v "function 'MainWindow' " | sort -u) || true
if [ -n "$report" ]; then
  echo "Functions longer than $limit lines:"
  sed -E 's/: warning: function (.*) exceeds.*/: \1/' <<<"$report"
  exit 1
fi
