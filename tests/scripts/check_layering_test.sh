#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The layering check against small trees made here: it passes a tree that keeps CONTRIBUTING's
# table, and names the include of one that breaks it: upwards, into the charts' module from the
# rest of ui/ or from the README's scenes, or of Qt, Qt Charts, oneTBB or Boost in a folder whose
# row does not name it.
# Usage: check_layering_test.sh CHECK CONTRIBUTING
set -euo pipefail
check=$1
contributing=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# A tree of the project's shape: each folder includes its own headers and the ones below it.
make_tree() {
  local tree=$1
  mkdir -p "$tree"/{stats,sim,readouts,ui/charts,app,tools/readme_pictures}
  cp "$contributing" "$tree/CONTRIBUTING.md"
  echo '#include <array>' >"$tree/stats/sums.h"
  echo '#include <boost/math/distributions/chi_squared.hpp>' >"$tree/stats/fit.cpp"
  printf '#include "stats/sums.h"\n#include "sim/dice_state.h"\n' >"$tree/sim/runs.cpp"
  printf '#include <tbb/parallel_for.h>\n#include "stats/fit.h"\n' >"$tree/sim/experiments.cpp"
  printf '#include "sim/runs.h"\n#include "stats/sums.h"\n' >"$tree/readouts/tips.cpp"
  printf '#include <QWidget>\n#include "readouts/tips.h"\n' >"$tree/ui/window.cpp"
  printf '#include <QChart>\n#include "ui/window.h"\n' >"$tree/ui/charts/plot.cpp"
  printf '#include "ui/charts_entry.h"\n' >"$tree/ui/charts_module.cpp"
  printf '#include "ui/window.h"\n' >"$tree/app/main.cpp"
  printf '#include <QTest>\n#include "ui/window.h"\n' >"$tree/tools/readme_pictures/scenes.cpp"
}

make_tree "$work/clean"
bash "$check" "$work/clean" >"$work/clean.out" || fail "a clean tree was refused: $(cat "$work/clean.out")"

# Each case: the file, the line added to it, and what the check must name.
cases=(
  "sim/runs.cpp|#include \"ui/window.h\"|sim/runs.cpp:3: sim/ may not include ui/"
  "stats/sums.h|#include \"sim/runs.h\"|stats/sums.h:2: stats/ may not include sim/"
  "readouts/tips.cpp|#include \"ui/window.h\"|readouts/tips.cpp:3: readouts/ may not include ui/"
  "sim/runs.cpp|#include <QString>|sim/runs.cpp:3: sim/ may not include a Qt header"
  "ui/charts/plot.cpp|#include \"app/x.h\"|ui/charts/plot.cpp:3: ui/charts/ may not include app/"
  "readouts/tips.cpp|#include <tbb/parallel_for.h>|readouts/tips.cpp:3: readouts/ may not include a oneTBB header"
  "ui/charts/plot.cpp|#include <oneapi/tbb/task_group.h>|ui/charts/plot.cpp:3: ui/charts/ may not include a oneTBB header"
  "sim/runs.cpp|#include <boost/math/distributions/normal.hpp>|sim/runs.cpp:3: sim/ may not include a Boost header"
  "app/main.cpp|#include <boost/multiprecision/cpp_int.hpp>|app/main.cpp:2: app/ may not include a Boost header"
  "ui/window.cpp|#include \"ui/charts/x.h\"|ui/window.cpp:3: ui/ may not include ui/charts/"
  "app/main.cpp|#include \"ui/charts/x.h\"|app/main.cpp:2: app/ may not include ui/charts/"
  "ui/window.cpp|#include <QChart>|ui/window.cpp:3: ui/ may not include a Qt Charts header"
  "ui/window.cpp|#include <QtCharts/QLineSeries>|ui/window.cpp:3: ui/ may not include a Qt Charts header"
  "ui/charts_module.cpp|#include <QValueAxis>|ui/charts_module.cpp:2: ui/ may not include a Qt Charts header"
  "app/main.cpp|#include <QBarSet>|app/main.cpp:2: app/ may not include a Qt Charts header"
  "tools/readme_pictures/scenes.cpp|#include \"ui/charts/x.h\"|tools/readme_pictures/scenes.cpp:3: tools/readme_pictures/ may not include ui/charts/"
  "tools/readme_pictures/scenes.cpp|#include <QChart>|tools/readme_pictures/scenes.cpp:3: tools/readme_pictures/ may not include a Qt Charts header"
)
for entry in "${cases[@]}"; do
  IFS='|' read -r file line expected <<<"$entry"
  tree="$work/case"
  rm -rf "$tree"
  make_tree "$tree"
  echo "$line" >>"$tree/$file"
  if bash "$check" "$tree" >"$work/case.out"; then fail "$line in $file was let through"; fi
  grep -qF "$expected" "$work/case.out" || fail "$line in $file: expected '$expected', got '$(cat "$work/case.out")'"
done
echo "layering check: every case passed"
