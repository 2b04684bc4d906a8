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
    local name=$1 source build
    source=$(realpath "$2")
    build=$(realpath "$3")
    mkdir -p "$work/$name"
    # The core library, between io and the model, where the build has one.
    local core=()
    [ -f "$build/src/core/libzelmor_core.a" ] && core=("$build/src/core/libzelmor_core.a")
    # shellcheck disable=SC2046 # pkg-config's flags are words
    g++ -std=c++20 -fPIC -O1 -I"$source/src" -I"$build/generated" \
        "$here/sheet-pictures/sheet_pictures.cpp" -o "$work/$name/sheet_pictures" \
        "$build/src/ui/libzelmor_ui.a" "$build/src/io/libzelmor_io.a" "${core[@]}" \
        "$build/src/model/libzelmor_model.a" $(pkg-config --cflags --libs Qt6Widgets Qt6PrintSupport)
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
