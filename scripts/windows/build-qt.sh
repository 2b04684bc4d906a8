#!/usr/bin/env bash
# Cross-builds the small Qt the Windows program needs (Core, Gui, Widgets,
# PrintSupport, Test; the windows and offscreen platforms, the native style)
# from Debian's qt6-base source package, and installs it into a cache folder
# outside the clone. Does nothing when the cache already holds a Qt built by
# the same recipe (version, configure options, source fixes, toolchain).
#
#   scripts/windows/build-qt.sh          build, or say that the cache is current
#   scripts/windows/build-qt.sh --prefix print the cache folder and exit
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
repo="$(cd "$here/../.." && pwd)"

qt_version=6.4.2
cache="${ZELMOR_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/zelmor}"
prefix="$cache/qt-$qt_version-mingw"
toolchain="$repo/cmake/mingw-w64-x86_64.cmake"
patch_file="$here/qt-$qt_version-mingw.patch"

configure_options=(
    -release -shared -opensource -confirm-license
    -xplatform win32-g++ -qt-host-path /usr -nomake tests -nomake examples
    -no-dbus -no-opengl -no-feature-vulkan -no-direct2d -no-icu
    -no-feature-network -no-feature-sql -no-feature-concurrent -no-feature-xml
    -qt-zlib -qt-libpng -no-libjpeg -no-gif -qt-freetype -qt-harfbuzz -qt-pcre
    -qt-doubleconversion
)

recipe() {
    {
        echo "$qt_version"
        printf '%s\n' "${configure_options[@]}"
        cat "$patch_file" "$toolchain"
    } | sha256sum | cut -d' ' -f1
}

if [ "${1:-}" = "--prefix" ]; then
    echo "$prefix"
    exit 0
fi

# Whether a folder is stamped with this recipe.
stamped() { [ "$(cat "$1/zelmor-recipe" 2>/dev/null)" = "$(recipe)" ]; }

# True when the cache holds a complete Qt of this recipe.
if [ "${1:-}" = "--check" ]; then
    stamped "$prefix"
    exit $?
fi

if stamped "$prefix"; then
    echo "Qt $qt_version for Windows is already in $prefix"
    exit 0
fi

"$here/install-deps.sh"

# Debian's source packages come from a deb-src entry for the same archive.
sources=/etc/apt/sources.list.d/zelmor-deb-src.sources
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
if ! grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ && \
   ! grep -qs '^deb-src' /etc/apt/sources.list; then
    printf '%s\n' "Types: deb-src" "URIs: http://deb.debian.org/debian" "Suites: bookworm" \
        "Components: main" "Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg" |
        $sudo tee "$sources" >/dev/null
    $sudo apt-get update -qq
fi

# An interrupted build of the same recipe goes on where it stopped: the work
# folder is stamped once its configure has finished.
work="$cache/qt-$qt_version-work"
rm -rf "$prefix"
if ! stamped "$work"; then
    rm -rf "$work"
    mkdir -p "$work"
    cd "$work"
    apt-get source -qq qt6-base
    src="$(find "$work" -maxdepth 1 -type d -name "qt6-base-$qt_version*" | head -n1)"
    [ -n "$src" ] || { echo "Debian's qt6-base source is not version $qt_version" >&2; exit 1; }
    patch -d "$src" -p1 --quiet < "$patch_file"

    mkdir -p "$work/build"
    cd "$work/build"
    "$src/configure" -prefix "$prefix" "${configure_options[@]}" \
        -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    recipe > "$work/zelmor-recipe"
else
    echo "Going on with the interrupted build in $work"
fi
cd "$work/build"
cmake --build . --parallel "$(nproc)"
cmake --install .
# Qt's own texts in Polish, for the tests that run against this Qt.
mkdir -p "$prefix/translations"
cp /usr/share/qt6/translations/qtbase_pl.qm "$prefix/translations/"
recipe > "$prefix/zelmor-recipe"
rm -rf "$work"
echo "Qt $qt_version for Windows is in $prefix"
