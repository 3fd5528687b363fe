#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package as the README does (the package preset, here in a scratch build
# folder), unpacks it into a scratch root with dpkg -x and checks that everything lands where
# the desktop entry and the program expect it.
# Usage: deb_package_test.sh <cmake> <cpack> <source folder> <scratch folder> <app id>
set -euo pipefail
cmake=$1 cpack=$2 source=$3 scratch=$4 id=$5
build=$scratch/build root=$scratch/root out=$scratch/out

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

(cd "$source" && "$cmake" --preset package -B "$build" >/dev/null)
"$cmake" --build "$build" >/dev/null
rm -rf "$out" "$root"
"$cpack" --config "$build/CPackConfig.cmake" -B "$out" >/dev/null

shopt -s nullglob
debs=("$out"/*.deb)
[ ${#debs[@]} -eq 1 ] || { echo "FAIL: expected one package, found: ${debs[*]}" >&2; exit 1; }
deb=${debs[0]}
field() { dpkg-deb --field "$deb" "$1"; }

# The name Debian tools expect, from the package's own control fields.
expected="rollwick_$(field Version)_$(dpkg --print-architecture).deb"
[ "$(basename "$deb")" = "$expected" ] || fail "package file $(basename "$deb"), expected $expected"
[ "$(field Package)" = rollwick ] || fail "package name $(field Package)"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "architecture $(field Architecture)"
for name in Maintainer Section Description; do
  [ -n "$(field "$name")" ] || fail "no $name field"
done
# dpkg-shlibdeps found the libraries the program links.
for library in libc6 libqt6widgets6; do
  field Depends | grep -q "\b$library\b" || fail "Depends lacks $library: $(field Depends)"
done

# Everything goes under /usr, nothing into /usr/local or elsewhere.
outside=$(dpkg-deb --contents "$deb" |
  awk '$6 != "./" && ($6 !~ /^\.\/usr\// || $6 ~ /^\.\/usr\/local\//) {print $6}')
[ -z "$outside" ] || fail "files outside /usr: $outside"

dpkg -x "$deb" "$root"
program=$root/usr/bin/rollwick
desktop=$root/usr/share/applications/$id.desktop
metainfo=$root/usr/share/metainfo/$id.metainfo.xml
svg=$root/usr/share/icons/hicolor/scalable/apps/$id.svg
png=$root/usr/share/icons/hicolor/48x48/apps/$id.png

[ -x "$program" ] || fail "no executable usr/bin/rollwick"
file --brief "$program" | grep -q '^ELF' || fail "usr/bin/rollwick is not a program"
file --brief "$svg" | grep -q 'SVG' || fail "no scalable icon $svg"
file --brief "$png" | grep -q 'PNG image data, 48 x 48' || fail "no 48 x 48 icon $png"
for f in "$desktop" "$metainfo"; do
  [ -f "$f" ] || fail "no $f"
done
desktop-file-validate "$desktop" || fail "the packaged desktop entry does not validate"
appstreamcli validate --no-net "$metainfo" >/dev/null || fail "the packaged metainfo does not validate"
grep -q '<caption>[^<]' "$metainfo" || fail "the metainfo's screenshot has no caption"

# The desktop entry starts the installed program in the folder that holds the pictures.
entry() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(entry Exec)" = rollwick ] || fail "Exec=$(entry Exec)"
[ "$(entry Icon)" = "$id" ] || fail "Icon=$(entry Icon)"
folder=$(entry Path)
for v in 1 2 3 4 5 6; do
  for picture in "Dice_$v.gif" "SmallDice_$v.gif"; do
    file --brief "$root$folder/$picture" | grep -q '^GIF image data' ||
      fail "Path=$folder holds no picture $picture"
  done
done

# Started from any other folder, the installed program fails and names where the pictures are.
elsewhere=$scratch/elsewhere
mkdir -p "$elsewhere"
status=0
report=$(cd "$elsewhere" && QT_QPA_PLATFORM=offscreen timeout 30 "$program" 2>&1 >/dev/null) ||
  status=$?
[ "$status" -ne 0 ] && [ "$status" -ne 124 ] || fail "started elsewhere, the program exited with $status"
grep -qF "$folder" <<<"$report" || fail "the start-up report does not name $folder: $report"

[ "$failures" -eq 0 ] || exit 1
echo "$(basename "$deb"): $(stat -c %s "$deb") bytes"
