#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds Rollwick and starts it from the folder that holds its pictures.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset dev
cmake --build --preset dev --target rollwick
cd build/dev/app
exec ./rollwick
