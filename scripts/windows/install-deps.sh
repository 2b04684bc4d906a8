#!/usr/bin/env bash
# Installs the Debian packages the Windows build, its installer and its tests
# under Wine need besides the project's own (its tests' set included), only
# those that are missing.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"

exec "$here/../install-deps.sh" --tests \
    g++-mingw-w64-x86-64-posix mingw-w64-tools binutils-mingw-w64-x86-64 ninja-build patch \
    nsis zip unzip wine wine64 fonts-wine \
    qt6-base-dev-tools # the host Qt's moc, rcc and uic build the Windows Qt and the program
