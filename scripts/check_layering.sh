#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks that every folder of the program includes only what the table "What may include what"
# in CONTRIBUTING.md allows it: the project's folders that its row names in backquotes, and a Qt
# header only where the row names Qt. Names each include that breaks the table, and exits 1 if
# there is any.
#
# Usage: check_layering.sh [ROOT]   (ROOT: the project's root, by default this script's parent)
set -euo pipefail
root=${1:-"$(dirname "$0")/.."}
cd "$root"

# The table's rows: | `folder/` | `other/`, `another/`, words |
rows=$(grep -E '^\| `[a-z_]+/` \|' CONTRIBUTING.md) || {
  echo "check_layering: no table of what may include what in CONTRIBUTING.md" >&2
  exit 1
}
folders=$(sed -E 's/^\| `([a-z_]+)\/`.*/\1/' <<<"$rows")

faults=0
while IFS= read -r row; do
  folder=$(sed -E 's/^\| `([a-z_]+)\/`.*/\1/' <<<"$row")
  allowed=$(sed -E 's/^\| `[a-z_]+\/` \|//' <<<"$row")
  [ -d "$folder" ] || continue
  while IFS= read -r hit; do
    [ -n "$hit" ] || continue
    file=${hit%%:*}
    rest=${hit#*:}
    line=${rest%%:*}
    included=$(sed -E 's/.*#include "([a-z_]+)\/.*/\1/' <<<"$rest")
    [ "$included" = "$folder" ] && continue
    grep -qx "$included" <<<"$folders" || continue
    if ! grep -qF "\`$included/\`" <<<"$allowed"; then
      echo "$file:$line: $folder/ may not include $included/ (CONTRIBUTING.md)"
      faults=1
    fi
  done < <(grep -rnE '^[[:space:]]*#[[:space:]]*include "[a-z_]+/' "$folder" --include='*.h' --include='*.cpp' || true)
  if ! grep -q 'Qt' <<<"$allowed"; then
    while IFS= read -r hit; do
      [ -n "$hit" ] || continue
      echo "${hit%:*}: $folder/ may not include a Qt header (CONTRIBUTING.md)"
      faults=1
    done < <(grep -rnoE '^[[:space:]]*#[[:space:]]*include <Q[A-Za-z]*' "$folder" --include='*.h' --include='*.cpp' || true)
  fi
done <<<"$rows"
exit "$faults"
