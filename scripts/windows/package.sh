#!/usr/bin/env bash
# Makes the Windows installer Zelmor-<version>-setup.exe (NSIS, from
# dist/windows/zelmor.nsi) and the portable Zelmor-<version>-win64.zip from a
# deploy folder as scripts/windows/build.sh assembles it: zelmor.exe, the Qt
# DLLs, platforms/, styles/, printsupport/, translations/, the mingw runtime
# DLLs and fonts/ (the fonts of dist/windows/fonts.txt and their licence),
# without which it packs nothing. The version is project()'s in CMakeLists.txt.
#
#   scripts/windows/package.sh DEPLOY-FOLDER ICON-FILE [OUTPUT-FOLDER]
#
# ICON-FILE is zelmor.ico as a Linux build draws it (the installer's own
# icon); OUTPUT-FOLDER defaults to the deploy folder's parent.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
repo="$(cd "$here/../.." && pwd)"

if [ $# -lt 2 ] || [ $# -gt 3 ]; then
    echo "usage: $0 DEPLOY-FOLDER ICON-FILE [OUTPUT-FOLDER]" >&2
    exit 2
fi
deploy="$(cd "$1" && pwd)"
icon="$(cd "$(dirname "$2")" && pwd)/$(basename "$2")"
out="$(cd "${3:-$deploy/..}" && pwd)"

for tool in makensis zip; do
    command -v "$tool" >/dev/null || { echo "$tool is missing: scripts/windows/install-deps.sh installs it" >&2; exit 1; }
done
[ -f "$deploy/zelmor.exe" ] || { echo "$deploy holds no zelmor.exe" >&2; exit 1; }
[ -f "$icon" ] || { echo "no icon at $icon" >&2; exit 1; }
# No installer without the sheet's fonts and their licence: a Windows without
# them would print pages with no text.
while read -r font; do
    [ -f "$deploy/fonts/$font" ] || { echo "$deploy/fonts lacks $font (dist/windows/fonts.txt)" >&2; exit 1; }
done < <(grep -v '^#' "$repo/dist/windows/fonts.txt")
[ -f "$deploy/fonts/LICENSE-Liberation.txt" ] || { echo "$deploy/fonts lacks LICENSE-Liberation.txt" >&2; exit 1; }

version=$(sed -n 's/^project(Zelmor VERSION \([0-9][0-9.]*\).*/\1/p' "$repo/CMakeLists.txt")
[ -n "$version" ] || { echo "no version in project() of $repo/CMakeLists.txt" >&2; exit 1; }
IFS=. read -r -a numbers <<<"$version"
while [ ${#numbers[@]} -lt 4 ]; do numbers+=(0); done
version4=$(IFS=.; echo "${numbers[*]:0:4}")

# The deploy folder's files, each named as NSIS can quote it.
mapfile -t files < <(cd "$deploy" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
for f in "${files[@]}"; do
    [[ $f =~ ^[A-Za-z0-9._+/-]+$ ]] || { echo "a file name the installer cannot carry: $f" >&2; exit 1; }
done
[[ $deploy =~ ^[^\"\$]+$ ]] || { echo "the deploy folder's path holds \" or \$: $deploy" >&2; exit 1; }

# Beside the outputs, so that each is renamed into place whole.
work=$(mktemp -d "$out/.package.XXXXXX")
trap 'rm -rf "$work"' EXIT

# The installer takes the files one by one, and the uninstaller deletes those
# same files and then their folders, deepest first, each only when empty.
backslashed() { printf '%s' "${1//\//\\}"; }
{
    folder=""
    for f in "${files[@]}"; do
        dir=$(dirname "$f")
        if [ "$dir" != "$folder" ]; then
            folder=$dir
            if [ "$dir" = . ]; then echo 'SetOutPath "$INSTDIR"'; else echo "SetOutPath \"\$INSTDIR\\$(backslashed "$dir")\""; fi
        fi
        echo "File \"$deploy/$f\""
    done
} >"$work/install-files.nsh"
{
    for f in "${files[@]}"; do echo "Delete \"\$INSTDIR\\$(backslashed "$f")\""; done
    for f in "${files[@]}"; do
        dir=$(dirname "$f")
        while [ "$dir" != . ]; do echo "$dir"; dir=$(dirname "$dir"); done
    done | LC_ALL=C sort -u -r | while read -r dir; do echo "RMDir \"\$INSTDIR\\$(backslashed "$dir")\""; done
} >"$work/remove-files.nsh"

setup="Zelmor-$version-setup.exe"
makensis -INPUTCHARSET UTF8 -WX -V2 \
    -DVERSION="$version" -DVERSION4="$version4" -DICON="$icon" \
    -DINSTALL_FILES="$work/install-files.nsh" -DREMOVE_FILES="$work/remove-files.nsh" \
    -DOUTFILE="$work/$setup" "$repo/dist/windows/zelmor.nsi" >"$work/makensis.log" ||
    { cat "$work/makensis.log" >&2; echo "makensis failed" >&2; exit 1; }

# The portable zip: the same files in one folder, without the installer.
portable="Zelmor-$version-win64.zip"
mkdir "$work/zip"
cp -a "$deploy" "$work/zip/Zelmor-$version"
(cd "$work/zip" && zip -q -X -r "../$portable" "Zelmor-$version")

mv "$work/$setup" "$out/$setup"
mv "$work/$portable" "$out/$portable"
echo "$out/$setup"
echo "$out/$portable"
