#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Debian package as the README does (the package preset, here in a scratch build
# folder), runs lintian on it, unpacks it into a scratch root with dpkg -x and checks that
# everything lands where the wrapper, the desktop entry and the program expect it. Packs it a
# second time with every built file's time stamp changed, and checks that the package is the same.
# Usage: deb_package_test.sh <cmake> <cpack> <source folder> <scratch folder> <app id> <version>
set -euo pipefail
cmake=$1 cpack=$2 source=$3 scratch=$4 id=$5 version=$6
build=$scratch/build root=$scratch/root out=$scratch/out

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

(cd "$source" && "$cmake" --preset package -B "$build" >/dev/null)
"$cmake" --build "$build" >/dev/null
rm -rf "$out" "$root" "$scratch/repacked"
# Packs the build into the folder $1 and prints the one package made there.
pack() {
  "$cpack" --config "$build/CPackConfig.cmake" -B "$1" >/dev/null
  shopt -s nullglob
  local debs=("$1"/*.deb)
  [ ${#debs[@]} -eq 1 ] || { echo "FAIL: expected one package, found: ${debs[*]}" >&2; exit 1; }
  echo "${debs[0]}"
}
deb=$(pack "$out")
field() { dpkg-deb --field "$deb" "$1"; }

# No error and no warning; lintian lists them, and the informational tags, itself.
lintian --info --fail-on error,warning "$deb" || fail "lintian reports errors or warnings"

# The name Debian tools expect, from the package's own control fields.
expected="rollwick_$(field Version)_$(dpkg --print-architecture).deb"
[ "$(basename "$deb")" = "$expected" ] || fail "package file $(basename "$deb"), expected $expected"
[ "$(field Package)" = rollwick ] || fail "package name $(field Package)"
[ "$(field Version)" = "$version" ] || fail "package version $(field Version), expected $version"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "architecture $(field Architecture)"
for name in Maintainer Section Description; do
  [ -n "$(field "$name")" ] || fail "no $name field"
done
# dpkg-shlibdeps found the libraries the program and its module link.
for library in libc6 libqt6widgets6 libqt6charts6; do
  field Depends | grep -q "\b$library\b" || fail "Depends lacks $library: $(field Depends)"
done

# Everything goes under /usr, nothing into /usr/local or elsewhere.
outside=$(dpkg-deb --contents "$deb" |
  awk '$6 != "./" && ($6 !~ /^\.\/usr\// || $6 ~ /^\.\/usr\/local\//) {print $6}')
[ -z "$outside" ] || fail "files outside /usr: $outside"

dpkg -x "$deb" "$root"
wrapper=$root/usr/bin/rollwick
program=$root/usr/lib/rollwick/rollwick
pictures=/usr/share/rollwick
desktop=$root/usr/share/applications/$id.desktop
metainfo=$root/usr/share/metainfo/$id.metainfo.xml
docs=$root/usr/share/doc/rollwick
manual=$root/usr/share/man/man1/rollwick.1.gz

# The wrapper starts the program in the folder of the pictures, and tells it the folder it was
# started in.
[ -x "$wrapper" ] || fail "no executable usr/bin/rollwick"
file --brief "$wrapper" | grep -q 'shell script' || fail "usr/bin/rollwick is not a shell script"
grep -qxF "cd '$pictures' || exit 1" "$wrapper" || fail "the wrapper does not go to $pictures"
grep -qxF 'export ROLLWICK_CALLED_FROM' "$wrapper" || fail "the wrapper hands on no folder"
grep -qxF "exec '/usr/lib/rollwick/rollwick' \"\$@\"" "$wrapper" ||
  fail "the wrapper does not start /usr/lib/rollwick/rollwick with its arguments"
[ -x "$program" ] || fail "no executable usr/lib/rollwick/rollwick"
file --brief "$program" | grep -q '^ELF' || fail "usr/lib/rollwick/rollwick is not a program"
file --brief "$root/usr/lib/rollwick/rollwick_charts.so" | grep -q 'ELF.*shared object' ||
  fail "no charts' module beside the program"
for v in 1 2 3 4 5 6; do
  for picture in "Dice_$v.gif" "SmallDice_$v.gif"; do
    file --brief "$root$pictures/$picture" | grep -q '^GIF image data' ||
      fail "$pictures holds no picture $picture"
  done
done

# The icon at every size of the hicolor theme, and scalable.
icons=$root/usr/share/icons/hicolor
for size in 16 22 24 32 48 64 128 256; do
  file --brief "$icons/${size}x$size/apps/$id.png" | grep -q "PNG image data, $size x $size," ||
    fail "no $size x $size icon"
done
file --brief "$icons/scalable/apps/$id.svg" | grep -q 'SVG' || fail "no scalable icon"

# The desktop entry and the metainfo.
for f in "$desktop" "$metainfo"; do
  [ -f "$f" ] || fail "no $f"
done
desktop-file-validate "$desktop" || fail "the packaged desktop entry does not validate"
appstreamcli validate --no-net "$metainfo" >/dev/null || fail "the packaged metainfo does not validate"
grep -q '<caption>[^<]' "$metainfo" || fail "the metainfo's screenshot has no caption"
grep -qF '<project_license>MIT</project_license>' "$metainfo" || fail "the metainfo names no licence"
entry() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(entry Exec)" = "rollwick %f" ] || fail "Exec=$(entry Exec)"
[ "$(entry MimeType)" = "application/x-rollwick;" ] || fail "MimeType=$(entry MimeType)"
[ "$(entry Icon)" = "$id" ] || fail "Icon=$(entry Icon)"
[ -z "$(entry Path)" ] || fail "the desktop entry still sets Path=$(entry Path)"
[ -n "$(entry StartupWMClass)" ] || fail "the desktop entry sets no StartupWMClass"

# The desktop knows the Rollwick file: with the package's data folder the only one, in a private
# home, the glob names the type, and the type the desktop entry. shared-mime-info's trigger builds
# the database when the package is installed; here update-mime-database builds it.
mime=$root/usr/share/mime/packages/rollwick.xml
grep -qF '<glob pattern="*.rollwick"/>' "$mime" || fail "no glob *.rollwick in $mime"
update-mime-database "$root/usr/share/mime" || fail "update-mime-database refuses $mime"
desktop_home=$scratch/desktop_home
rm -rf "$desktop_home"
mkdir -p "$desktop_home/data" "$desktop_home/config"
printf '{}\n' >"$desktop_home/class.rollwick"
in_private_desktop() {
  env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u KDE_FULL_SESSION -u GNOME_DESKTOP_SESSION_ID \
    HOME="$desktop_home" XDG_DATA_HOME="$desktop_home/data" XDG_DATA_DIRS="$root/usr/share" \
    XDG_CONFIG_HOME="$desktop_home/config" XDG_CONFIG_DIRS="$desktop_home/config" "$@"
}
type=$(in_private_desktop xdg-mime query filetype "$desktop_home/class.rollwick")
[ "$type" = application/x-rollwick ] || fail "xdg-mime takes class.rollwick for '$type'"
handler=$(in_private_desktop xdg-mime query default application/x-rollwick)
[ "$handler" = "$id.desktop" ] || fail "xdg-mime opens application/x-rollwick with '$handler'"

# The copyright file in Debian's machine-readable format, and the changelog and the manual page,
# whose version and date are the metainfo's release.
head -n 1 "$docs/copyright" |
  grep -qxF 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "the copyright file is not in the machine-readable format"
grep -qx 'License: MIT' "$docs/copyright" || fail "the copyright file names no MIT licence"
# The program loads Qt Charts, so the package as a whole is under GPL-3: the header says so.
sed '/^$/q' "$docs/copyright" | grep -qx 'License: GPL-3' ||
  fail "the copyright file does not put the package as a whole under GPL-3"
grep -qx ' Permission is hereby granted, .*' "$docs/copyright" ||
  fail "the copyright file does not hold the licence's text"
zcat "$docs/changelog.gz" >"$scratch/changelog"
[ "$(dpkg-parsechangelog -l "$scratch/changelog" -S Version)" = "$version" ] ||
  fail "the changelog's latest version is not $version"
released=$(date --utc --date="$(dpkg-parsechangelog -l "$scratch/changelog" -S Date)" +%F)
grep -qF "<release version=\"$version\" date=\"$released\"/>" "$metainfo" ||
  fail "the metainfo has no release $version of $released"
zcat "$manual" | grep -q "^\.TH ROLLWICK 1 \"$released\" \"Rollwick $version\"" ||
  fail "the manual page is not that of version $version of $released"
zcat "$manual" | grep -qF "$pictures" || fail "the manual page does not name $pictures"

# Started in any other folder, the program itself fails and names where the pictures are.
elsewhere=$scratch/elsewhere
mkdir -p "$elsewhere"
status=0
report=$(cd "$elsewhere" && QT_QPA_PLATFORM=offscreen timeout 30 "$program" 2>&1 >/dev/null) ||
  status=$?
[ "$status" -eq 1 ] || fail "started elsewhere, the program exited with $status"
grep -qF "$pictures" <<<"$report" || fail "the start-up report does not name $pictures: $report"

# Every file in the package bears the release date, not the time it was built.
find "$build" -type f -exec touch {} +
repacked=$(pack "$scratch/repacked")
cmp -s "$deb" "$repacked" || fail "packed again with newer files, the package differs"

[ "$failures" -eq 0 ] || exit 1
echo "$(basename "$deb"): $(stat -c %s "$deb") bytes, sha256 $(sha256sum "$deb" | cut -c1-16)"
