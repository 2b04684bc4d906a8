#!/usr/bin/env bash
# Checks the Windows program's icon and version resource without Windows:
# zelmor.ico holds every size as its drawing (identify lists each, the sizes
# the Linux icons share have the same pixels), and Debian's mingw-w64 windres
# compiles zelmor.rc into the object the Windows link takes, with the icon
# group, the version numbers and the Polish texts in UTF-16.
#
#   check-resource.sh RC-FILE ICO-FILE HICOLOR-DIR VERSION VERSION-COMMAS SIZE...
set -euo pipefail
. "$(dirname "$0")/../checks.sh"
rc=$1 ico=$2 hicolor=$3 version=$4 commas=$5
shift 5
sizes=("$@")

windres=x86_64-w64-mingw32-windres
needs scripts/windows/install-deps.sh "$windres" identify compare iconv od

# The icon: one PNG entry per size, in order, each as large as it says.
mapfile -t listed < <(identify -format '%m %wx%h\n' "$ico") || fail "identify cannot read $ico"
[ ${#listed[@]} -eq ${#sizes[@]} ] || fail "$ico holds ${#listed[@]} images, not ${#sizes[@]}: ${listed[*]}"
for i in "${!sizes[@]}"; do
    side=${sizes[$i]}
    [ "${listed[$i]}" = "PNG ${side}x$side" ] || fail "image $i of $ico is '${listed[$i]}', not PNG ${side}x$side"
    png=$hicolor/${side}x$side/apps
    if [ -d "$png" ]; then
        differing=$(compare -metric AE "$ico[$i]" "$png"/*.png null: 2>&1) ||
            fail "the ${side}x$side icon differs from the Linux one in $differing pixels"
    fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$windres" -i "$rc" -O coff -o "$work/zelmor.o" || fail "windres cannot compile $rc"
"$windres" -i "$rc" -O res -o "$work/zelmor.res" || fail "windres cannot compile $rc to a .res"
decompiled=$("$windres" -J res -O rc -i "$work/zelmor.res")

grep -q "Has ${#sizes[@]} elements" <<<"$decompiled" || fail "the icon group has not ${#sizes[@]} images"
grep -q "FILEVERSION ${commas//,/, }\$" <<<"$decompiled" || fail "FILEVERSION is not $commas"
grep -q "PRODUCTVERSION ${commas//,/, }\$" <<<"$decompiled" || fail "PRODUCTVERSION is not $commas"
grep -q 'LANGUAGE 21, 1$' <<<"$decompiled" || fail "the resources are not Polish"

# A text as the resource holds it: UTF-16LE, at an even byte.
hex=$(od -An -v -tx1 "$work/zelmor.res" | tr -d ' \n')
holds() {
    local needle offset
    needle=$(printf '%s' "$1" | iconv -f UTF-8 -t UTF-16LE | od -An -v -tx1 | tr -d ' \n')
    for offset in $(grep -ob "$needle" <<<"$hex" | cut -d: -f1); do
        [ $((offset % 2)) -eq 0 ] && return 0
    done
    return 1
}
for text in "Zespół Zelmora" "© " "Tarvin: Mirolta - Zelmor" "zelmor.exe" "Zelmor" "$version" \
            "CompanyName" "ProductVersion" "FileVersion"; do
    holds "$text" || fail "the resource lacks \"$text\""
done
echo "zelmor.ico: ${sizes[*]}; zelmor.rc compiles with $windres, version $version"
