#!/usr/bin/env bash
# Makes docs/karta-postaci.png, the picture of a character's PDF in
# docs/command-line.md: the program writes the PDF of a played character
# from the command line (no display needed) and pdftoppm draws its first
# page, the sheet, at 60 dots an inch.
# Usage: scripts/pdf-picture.sh [build folder, default build]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}

./scripts/install-deps.sh --tests
[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j"$(nproc)" --target zelmor

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/src/app/zelmor" --pdf "$work/karta.pdf" fuzz/corpus/played-1.4+.tmr
pdftoppm -png -r 60 -f 1 -l 1 -singlefile "$work/karta.pdf" docs/karta-postaci
echo "docs/karta-postaci.png"
