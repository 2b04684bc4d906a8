#!/usr/bin/env bash
# ctest's emulator for the Windows tests (CMAKE_CROSSCOMPILING_EMULATOR):
# runs a test program under wine64 in the prefix scripts/windows/test.sh
# made, finding the Qt and mingw DLLs where they were built and installed,
# and Liberation's fonts for the offscreen platform, which on Windows reads
# fonts from one folder only.
#
#   wine-run.sh PREFIX-PARENT-FOLDER PROGRAM.exe [ARGUMENT...]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
triple=x86_64-w64-mingw32
# Asked before the prefix's own XDG folders stand in for the user's.
qt="$("$here/build-qt.sh" --prefix)"
. "$here/wine-env.sh" "$1"
shift
WINEPATH="$(windows_path "$qt/bin");$(windows_path "/usr/lib/gcc/$triple/12-posix")"
export WINEPATH="$WINEPATH;$(windows_path "/usr/$triple/lib")"
export QT_QPA_FONTDIR="$(windows_path /usr/share/fonts/truetype/liberation2)"
# Wine keeps this machine's QT_* variables (ctest's QT_QPA_PLATFORM, the font
# folder above) from the programs it runs, which would find no fonts at all;
# it hands them WINEQT_* as QT_*.
for name in "${!QT_@}"; do
    export "WINE$name=${!name}"
done
# Now and then, on a loaded machine, Wine ends a program before it starts:
# a failure with nothing written at all. Such a run goes once more; a test
# that fails writes at least GoogleTest's lines, and is not run again.
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
status=0
"$wine" "$@" >"$out" 2>"$err" || status=$?
if [ "$status" -ne 0 ] && [ ! -s "$out" ] && [ ! -s "$err" ]; then
    echo "wine-run.sh: $(basename "$1") ended with status $status before writing anything; once more" >&2
    status=0
    "$wine" "$@" >"$out" 2>"$err" || status=$?
fi
cat "$out"
cat "$err" >&2
exit "$status"
