#!/usr/bin/env bash
# Builds the Debian package in Release, without the tests and benchmarks, in
# build-package: the program in /usr/games, built with Debian's own hardened
# flags (dpkg-buildflags). Prints the package's path. Install it with
#   sudo apt install ./build-package/zelmor_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh --tests
flags() { DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1"; }
cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DZELMOR_TESTS=OFF -DZELMOR_BENCH=OFF \
    -DZELMOR_INSTALL_BINDIR:STRING=games \
    -DCMAKE_CXX_FLAGS="$(flags CPPFLAGS) $(flags CXXFLAGS)" -DCMAKE_EXE_LINKER_FLAGS="$(flags LDFLAGS)" >/dev/null
cmake --build build-package -j"$(nproc)"
(cd build-package && cpack -G DEB >/dev/null)
ls "$PWD"/build-package/zelmor_*.deb
