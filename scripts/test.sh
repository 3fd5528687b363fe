#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, checks the layout of the code, its layering and the length of its
# functions, then builds and runs every test: the development build and the
# address/undefined-behaviour sanitizer build, and bounded runs of the event, picture and
# Rollwick file fuzzers.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

# Every C++ file as .clang-format lays it out; clang-format names each line it would change.
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
# Every include as CONTRIBUTING's table of what may include what allows.
bash scripts/check_layering.sh

for preset in dev asan fuzz; do
  cmake --preset "$preset"
  # No function of the program runs past 60 lines; clang-tidy reads the build's commands.
  [ "$preset" = dev ] && bash scripts/check_function_size.sh build/dev
  cmake --build --preset "$preset"
  ctest --preset "$preset"
done
