#!/usr/bin/env bash
# Installs what is missing, builds the program optimised (Release, in its own
# build-release folder, so the Debug build of ./test.sh stays as it is), and
# starts it in the caller's working directory (the file dialogs open there)
# with the arguments given: ./run.sh postac.tmr, ./run.sh --help.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"

"$here/scripts/install-deps.sh"
cmake -S "$here" -B "$here/build-release" -DCMAKE_BUILD_TYPE=Release -DZELMOR_TESTS=OFF \
    -DZELMOR_BENCH=OFF >/dev/null
cmake --build "$here/build-release" -j"$(nproc)" --target zelmor
exec "$here/build-release/src/app/zelmor" "$@"
