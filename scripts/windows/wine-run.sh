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
folder=$1
shift
windows() { printf 'Z:%s' "${1//\//\\}"; }
qt="$("$here/build-qt.sh" --prefix)"
export WINEPREFIX=$folder/prefix WINEDEBUG=-all WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
export XDG_CONFIG_HOME=$folder/xdg/config XDG_DATA_HOME=$folder/xdg/data XDG_CACHE_HOME=$folder/xdg/cache
export WINEPATH="$(windows "$qt/bin");$(windows "/usr/lib/gcc/$triple/12-posix");$(windows "/usr/$triple/lib")"
export QT_QPA_FONTDIR="$(windows /usr/share/fonts/truetype/liberation2)"
exec /usr/lib/wine/wine64 "$@"
