#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs every Debian 12 package that building, running, testing and packaging Rollwick needs.
# Safe to run again: apt-get skips what is already there.
set -euo pipefail

packages=(
  # build, and the layout of the code
  build-essential g++ cmake ninja-build pkg-config git clang-format clang-tidy
  # the window
  qt6-base-dev libgl-dev fonts-liberation
  # the convergence window's plots (Qt Charts, whose CMake package needs Qt OpenGL's)
  qt6-charts-dev libqt6opengl6-dev
  # the exact distribution: multiprecision integers and the chi-square distribution
  libboost-dev
  # the dice pictures, read and written
  libgif-dev
  # the random number generator
  libpcg-cpp-dev
  # the repeated experiments on every core
  libtbb-dev
  # the lock of a mystery die and its sealed weights
  libsodium-dev
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev
  # the benchmark's peer of the experiments
  python3-numpy
  # saving into a read-only folder is tested as root by setting aside root's override
  libcap-dev
  # the real window under a virtual display
  xvfb xauth xdotool x11-utils x11-apps
  # fuzzing and the sanitizer runtime
  clang libclang-rt-14-dev
  # memory checks
  valgrind time
  # desktop integration and the Debian package
  desktop-file-utils appstream dpkg-dev file librsvg2-bin lintian
  # the desktop's view of the Rollwick file: its MIME type and the program that opens it
  shared-mime-info xdg-utils libfile-mimeinfo-perl
)

if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -q
  "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
