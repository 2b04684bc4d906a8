#!/usr/bin/env bash
# Builds Zelmor for 64-bit Windows with Debian's mingw-w64 and the Qt that
# scripts/windows/build-qt.sh cross-built into its cache, and assembles the
# deploy folder that scripts/windows/package.sh packs:
#
#   build-windows/deploy/  zelmor.exe, zelmor-cli.exe (the same for scripts), qt.conf, the Qt DLLs, fonts/, platforms/
#                          (qwindows, qoffscreen for --pdf), styles/
#                          (qwindowsvistastyle), printsupport/,
#                          translations/qtbase_pl.qm, the mingw runtime DLLs
#
#   scripts/windows/build.sh [--tests]
#
# --tests builds the tests too, against GoogleTest cross-built from Debian's
# googletest source; they run under Wine (not here). zelmor.ico comes from a
# Linux build of the icon tool in build-windows/host.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
repo="$(cd "$here/../.." && pwd)"
triple=x86_64-w64-mingw32

tests=OFF
case "${1:-}" in
    "") ;;
    --tests) tests=ON ;;
    *) echo "usage: $0 [--tests]" >&2; exit 2 ;;
esac

qt="$("$here/build-qt.sh" --prefix)"
if ! "$here/build-qt.sh" --check; then
    echo "Qt for Windows is not in $qt yet: scripts/windows/build-qt.sh builds it (about an hour)." >&2
    exit 1
fi
"$here/install-deps.sh"

out="$repo/build-windows"
jobs=$(nproc)

# The icon is drawn by the program's own code, which runs here, not there.
cmake -S "$repo" -B "$out/host" -DCMAKE_BUILD_TYPE=Release -DZELMOR_TESTS=OFF -DZELMOR_BENCH=OFF >/dev/null
cmake --build "$out/host" --target zelmor_icons -j"$jobs"
icon="$out/host/dist/icons/files/zelmor.ico"

prefix_path="$qt"
extra=()
if [ $tests = ON ]; then
    gtest="$out/googletest"
    cmake -S /usr/src/googletest -B "$gtest/build" -G Ninja -DBUILD_GMOCK=OFF -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$repo/cmake/mingw-w64-x86_64.cmake" -DCMAKE_INSTALL_PREFIX="$gtest/install" >/dev/null
    cmake --build "$gtest/build" -j"$jobs"
    cmake --install "$gtest/build" >/dev/null
    prefix_path="$qt;$gtest/install"
    # The test programs are listed when ctest runs them under Wine, not at
    # build time, in the prefix scripts/windows/test.sh makes.
    extra+=(-DCMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE=PRE_TEST
            "-DCMAKE_CROSSCOMPILING_EMULATOR=$here/wine-run.sh;$out/wine-tests")
fi

build="$out/program"
cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZELMOR_WERROR=ON \
    -DCMAKE_TOOLCHAIN_FILE="$repo/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_PREFIX_PATH="$prefix_path" -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DZELMOR_INSTALL_BINDIR=bin -DZELMOR_TESTS=$tests -DZELMOR_BENCH=OFF \
    -DZELMOR_ICON_FILE="$icon" "${extra[@]}" >/dev/null
cmake --build "$build" -j"$jobs"

# The deploy folder, afresh.
deploy="$out/deploy"
rm -rf "$deploy" "$out/install"
cmake --install "$build" --prefix "$out/install" --strip >/dev/null
mkdir -p "$deploy"/{platforms,styles,printsupport,translations}
cp "$out/install/bin/zelmor.exe" "$out/install/bin/zelmor-cli.exe" "$deploy/"
for module in Core Gui Widgets PrintSupport; do
    cp "$qt/bin/Qt6$module.dll" "$deploy/"
done
cp "$qt/plugins/platforms/qwindows.dll" "$qt/plugins/platforms/qoffscreen.dll" "$deploy/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$deploy/styles/"
if compgen -G "$qt/plugins/printsupport/*.dll" >/dev/null; then
    cp "$qt/plugins/printsupport/"*.dll "$deploy/printsupport/"
fi
cp /usr/share/qt6/translations/qtbase_pl.qm "$deploy/translations/"
# The sheet's and the report's fonts, under their own licence: the window and
# every PDF look the same on any Windows, with or without fonts of its own.
mkdir -p "$deploy/fonts"
while read -r font; do
    cp "/usr/share/fonts/truetype/liberation2/$font" "$deploy/fonts/"
done < <(grep -v '^#' "$repo/dist/windows/fonts.txt")
cp /usr/share/doc/fonts-liberation2/copyright "$deploy/fonts/LICENSE-Liberation.txt"
runtime=(/usr/lib/gcc/$triple/12-posix/libgcc_s_seh-1.dll /usr/lib/gcc/$triple/12-posix/libstdc++-6.dll
         /usr/$triple/lib/libwinpthread-1.dll)
cp "${runtime[@]}" "$deploy/"
find "$deploy" -name '*.dll' -exec $triple-strip --strip-unneeded {} +
# Qt's paths are the program's folder: plugins beside it, translations below.
printf '%s\n' '[Paths]' 'Prefix = .' 'Plugins = .' 'Translations = translations' >"$deploy/qt.conf"

# Every DLL a deployed file imports is deployed, or is the system's own.
missing=()
while read -r dll; do
    [ -n "$(find "$deploy" -maxdepth 1 -iname "$dll")" ] && continue
    for folder in "$qt/bin" "/usr/lib/gcc/$triple/12-posix" "/usr/$triple/lib"; do
        [ -n "$(find "$folder" -maxdepth 1 -iname "$dll" 2>/dev/null)" ] && missing+=("$dll")
    done
done < <(find "$deploy" \( -name '*.exe' -o -name '*.dll' \) -print0 | xargs -0 $triple-objdump -p |
         sed -n 's/^\s*DLL Name: //p' | sort -u)
[ ${#missing[@]} -eq 0 ] || { echo "The deploy folder lacks: ${missing[*]}" >&2; exit 1; }

echo "$deploy ($(du -sh "$deploy" | cut -f1))"
echo "Package it: scripts/windows/package.sh $deploy $icon"
