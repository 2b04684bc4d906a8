#!/usr/bin/env bash
# Installs a build into a scratch prefix and checks what a desktop reads from
# it: the desktop entry, the AppStream metainfo, the MIME package and the
# icons; the manual page as man and mandb read it, the copyright file and the
# changelog; then starts the installed program (it answers without a display).
#
#   check-install.sh BUILD-DIR DESKTOP-ID MIME-TYPE VERSION BINDIR
set -euo pipefail
. "$(dirname "$0")/checks.sh"
build=$1 id=$2 mime=$3 version=$4 bindir=$5

needs scripts/install-deps.sh desktop-file-validate appstreamcli xmllint update-mime-database file man lexgrog \
    dpkg-parsechangelog

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
share=$prefix/share


desktop-file-validate "$share/applications/$id.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml" || fail "metainfo"
appstreamcli validate-tree --no-net "$prefix" || fail "the installed tree"
xmllint --noout "$share/mime/packages/$id.xml" || fail "MIME package"

# The database built from the package gives *.tmr files the type.
update-mime-database "$share/mime" >/dev/null 2>&1 || fail "update-mime-database"
grep -qx "50:$mime:\*\.tmr" "$share/mime/globs2" || fail "no *.tmr glob in $share/mime/globs2"

# Each PNG as large as its hicolor folder says, from 16 to 256 pixels.
pngs=("$share"/icons/hicolor/*x*/apps/"$id".png)
[ -f "$share/icons/hicolor/16x16/apps/$id.png" ] && [ -f "$share/icons/hicolor/256x256/apps/$id.png" ] ||
    fail "icons: ${pngs[*]}"
for png in "${pngs[@]}"; do
    size=$(basename "$(dirname "$(dirname "$png")")")
    file "$png" | grep -q "PNG image data, ${size/x/ x }," || fail "$png is not $size: $(file "$png")"
done
xmllint --noout "$share/icons/hicolor/scalable/apps/$id.svg" || fail "SVG icon"

program=$prefix/$bindir/zelmor
answer=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$program" --version) ||
    fail "the installed program did not start"
[ "$answer" = "Zelmor $version" ] || fail "--version says '$answer'"

# The manual page: rendered as lintian renders it, without a word from groff;
# its name line as mandb indexes it; its header with the version; and every
# option and the zoom steps of the program's own help.
page=$share/man/man1/zelmor.1.gz
gzip -t "$page" || fail "$page is no gzip file"
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null) ||
    fail "man could not render $page"
[ -z "$warnings" ] || fail "man warns about $page: $warnings"
whatis=$(LC_ALL=C.UTF-8 lexgrog "$page") || fail "lexgrog finds no name line in $page"
[[ $whatis == *'"zelmor - '* ]] || fail "the name line: $whatis"
shown=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$page" 2>/dev/null)
[[ $shown == *"Zelmor $version"* ]] || fail "the manual page does not say Zelmor $version"
help=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$program" --help)
mapfile -t options < <(grep -oE -- '(^|[ ,])--?[a-z]+' <<<"$help" | tr -d ' ,' | sort -u)
[[ " ${options[*]} " == *" --help "* ]] || fail "no options read from zelmor --help: $help"
for option in "${options[@]}"; do
    grep -qE -- "(^|[ ,])$option([ ,]|$)" <<<"$shown" || fail "the manual page lacks $option"
done
steps=$(grep -oE '[0-9]+(, [0-9]+)+' <<<"$help") || fail "no zoom steps in zelmor --help"
[[ ${shown//$'\n'/ } =~ ${steps//, /,[[:space:]]+} ]] || fail "the manual page lacks the zoom steps $steps"

# The copyright file and the changelog where Debian looks for them.
doc=$share/doc/zelmor
head -1 "$doc/copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "$doc/copyright is no machine-readable copyright file"
logged=$(zcat "$doc/changelog.gz" | dpkg-parsechangelog -l - -S Version) || fail "$doc/changelog.gz does not parse"
[ "$logged" = "$version" ] || fail "the changelog's latest version is $logged"

echo "PASS: $prefix: desktop entry, metainfo, MIME type, ${#pngs[@]} PNG icons and SVG, $bindir/zelmor --version," \
     "manual page (${options[*]}), copyright, changelog $logged"
