#!/usr/bin/env bash
# Builds the Debian package in Release, without the tests and benchmarks, in
# build-package; prints the package's path. Install it with
#   sudo apt install ./build-package/zelmor_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh
cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DZELMOR_TESTS=OFF -DZELMOR_BENCH=OFF >/dev/null
cmake --build build-package -j"$(nproc)"
(cd build-package && cpack -G DEB >/dev/null)
ls "$PWD"/build-package/zelmor_*.deb
