#!/usr/bin/env bash
# Compares what two builds of the program draw: the sheet as the window shows
# it at every zoom step, and the sheet page of the command line's PDF
# (pdftoppm at 150 dots an inch), for a character file. Byte-identical PNGs
# or a line for each that differs; exit status 0 only when all are the same.
# Each build is a source folder and its build folder, where zelmor and its
# libraries are built (cmake --build BUILD --target zelmor).
# Usage: scripts/compare-sheet-pictures.sh SOURCE_A BUILD_A SOURCE_B BUILD_B [CHARACTER.tmr]
# With KEEP=folder the pictures stay there, in a/ and b/.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
[ $# -ge 4 ] || { sed -n 2,10p "$0"; exit 2; }
character=$(realpath "${5:-$here/../fuzz/corpus/played-1.4+.tmr}")

if [ -n "${KEEP:-}" ]; then
    work=$KEEP
    mkdir -p "$work"
else
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
fi

# The pictures of one build into $work/$1.
draw() {
    local name=$1 source build libs=()
    source=$(realpath "$2")
    build=$(realpath "$3")
    mkdir -p "$work/$name"
    # The core library stands between io and the model where a build has one.
    for lib in ui io core model; do
        [ -f "$build/src/$lib/libzelmor_$lib.a" ] && libs+=("$build/src/$lib/libzelmor_$lib.a")
    done
    # shellcheck disable=SC2046 # pkg-config's flags are words
    g++ -std=c++20 -fPIC -O1 -I"$source/src" -I"$build/generated" \
        "$here/sheet-pictures/sheet_pictures.cpp" -o "$work/$name/sheet_pictures" \
        "${libs[@]}" $(pkg-config --cflags --libs Qt6Widgets Qt6PrintSupport)
    "$work/$name/sheet_pictures" "$character" "$work/$name"
    QT_QPA_PLATFORM=offscreen "$build/src/app/zelmor" --pdf "$work/$name/karta.pdf" "$character"
    pdftoppm -png -r 150 -f 1 -l 1 -singlefile "$work/$name/karta.pdf" "$work/$name/pdf-sheet"
}

draw a "$1" "$2"
draw b "$3" "$4"

status=0
for picture in "$work"/a/*.png; do
    name=$(basename "$picture")
    if cmp -s "$picture" "$work/b/$name"; then
        echo "same: $name ($(stat -c %s "$picture") bytes, $(identify -format '%wx%h' "$picture" 2>/dev/null || echo '?'))"
    else
        echo "DIFFERENT: $name"
        status=1
    fi
done
exit "$status"
