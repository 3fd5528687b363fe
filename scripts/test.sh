#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, then builds and runs every test: the development build and the
# address/undefined-behaviour sanitizer build, and a bounded run of the event fuzzer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

for preset in dev asan fuzz; do
  cmake --preset "$preset"
  cmake --build --preset "$preset"
  ctest --preset "$preset"
done
