#!/usr/bin/env bash
# Installs a build into a scratch prefix and checks what a desktop reads from
# it: the desktop entry, the AppStream metainfo, the MIME package and the
# icons; then starts the installed program (it answers without a display).
#
#   check-install.sh BUILD-DIR DESKTOP-ID MIME-TYPE VERSION
set -euo pipefail
build=$1 id=$2 mime=$3 version=$4

for tool in desktop-file-validate appstreamcli xmllint update-mime-database file; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed (scripts/install-deps.sh installs it)"
        exit 77
    fi
done

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
share=$prefix/share

fail() { echo "FAIL: $*"; exit 1; }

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

answer=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$prefix/bin/zelmor" --version) ||
    fail "the installed program did not start"
[ "$answer" = "Zelmor $version" ] || fail "--version says '$answer'"
echo "PASS: $prefix: desktop entry, metainfo, MIME type, ${#pngs[@]} PNG icons and SVG, zelmor --version"
