#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks that every folder with a row in the table "What may include what" in CONTRIBUTING.md
# (the program's folders, and tools/readme_pictures/ of the README's scenes) includes only what
# its row allows: the project's folders that its row names in backquotes, a Qt header only where
# the row names Qt, a Qt Charts header only where it names Qt Charts, and a oneTBB or a Boost
# header only where it names oneTBB or Boost. A folder with a row of its own inside another
# (ui/charts/) is checked by its own row alone, and is a folder apart for the includes of the
# rest. Names each include that breaks the table, and exits 1 if there is any.
#
# Usage: check_layering.sh [ROOT]   (ROOT: the project's root, by default this script's parent)
set -euo pipefail
root=${1:-"$(dirname "$0")/.."}
cd "$root"

folder_pattern='[a-z_]+(/[a-z_]+)*'
# The table's rows: | `folder/` | `other/`, `another/`, words |
rows=$(grep -E "^\| \`$folder_pattern/\` \|" CONTRIBUTING.md) || {
  echo "check_layering: no table of what may include what in CONTRIBUTING.md" >&2
  exit 1
}
folders=$(sed -E "s#^\| \`($folder_pattern)/\`.*#\1#" <<<"$rows")

# The row folder that `path` (a file, or an include such as ui/charts/x.h) belongs to: the
# longest folder of the table that it lies in; nothing when it lies in none.
folder_of() {
  local path=$1 best="" folder
  while IFS= read -r folder; do
    if [[ $path == "$folder"/* && ${#folder} -gt ${#best} ]]; then best=$folder; fi
  done <<<"$folders"
  echo "$best"
}

# The sources that `folder`'s row governs: those in it, but not in a folder of a row of its own.
sources_of() {
  local folder=$1 file
  while IFS= read -r file; do
    [ "$(folder_of "$file")" = "$folder" ] && echo "$file"
  done < <(find "$folder" -type f \( -name '*.h' -o -name '*.cpp' \) | sort)
}

faults=0
# Names every include in `sources` of a header that `pattern` matches as one `folder` may not
# include: "a NAME header".
refuse_headers() {
  local folder=$1 name=$2 pattern=$3 hit
  while IFS= read -r hit; do
    [ -n "$hit" ] || continue
    echo "${hit%:*}: $folder/ may not include a $name header (CONTRIBUTING.md)"
    faults=1
  done < <(grep -HnoE "^[[:space:]]*#[[:space:]]*include <($pattern)" "${sources[@]}" || true)
}

qt_charts='QtCharts/|QChart|QLegend|QPieSlice|Q[A-Za-z]*(Series|Axis|ModelMapper)>|Q(Bar|Box|Candlestick)Set>'
while IFS= read -r row; do
  folder=$(sed -E "s#^\| \`($folder_pattern)/\`.*#\1#" <<<"$row")
  allowed=$(sed -E "s#^\| \`$folder_pattern/\` \|##" <<<"$row")
  [ -d "$folder" ] || continue
  mapfile -t sources < <(sources_of "$folder")
  [ "${#sources[@]}" -gt 0 ] || continue
  while IFS= read -r hit; do
    [ -n "$hit" ] || continue
    file=${hit%%:*}
    rest=${hit#*:}
    line=${rest%%:*}
    path=$(sed -E 's/.*#[[:space:]]*include "([^"]*)".*/\1/' <<<"$rest")
    included=$(folder_of "$path")
    [ -n "$included" ] || continue
    [ "$included" = "$folder" ] && continue
    if ! grep -qF "\`$included/\`" <<<"$allowed"; then
      echo "$file:$line: $folder/ may not include $included/ (CONTRIBUTING.md)"
      faults=1
    fi
  done < <(grep -HnE '^[[:space:]]*#[[:space:]]*include "[a-z_]+/' "${sources[@]}" || true)
  if ! grep -q 'Qt' <<<"$allowed"; then
    refuse_headers "$folder" Qt 'Q[A-Za-z]*'
  elif ! grep -qF 'Qt Charts' <<<"$allowed"; then
    refuse_headers "$folder" 'Qt Charts' "$qt_charts"
  fi
  grep -qF 'oneTBB' <<<"$allowed" || refuse_headers "$folder" oneTBB 'tbb/|oneapi/tbb'
  grep -qF 'Boost' <<<"$allowed" || refuse_headers "$folder" Boost 'boost/'
done <<<"$rows"
exit "$faults"
