#!/usr/bin/env bash
# Installs what is missing, builds the program optimised (Release, in its own
# build-release folder, so the Debug build of ./test.sh stays as it is), and
# starts it in the caller's working directory (the file dialogs open there)
# with the arguments given: ./run.sh postac.tmr, ./run.sh --help.
#   ./run.sh --web   builds the web edition instead and serves it on
#                    http://127.0.0.1:8000 until Ctrl+C
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"

if [ "${1:-}" = --web ]; then
    "$here/scripts/install-deps.sh" emscripten
    "$here/scripts/web/build.sh"
    echo "Zelmor w przeglądarce: http://127.0.0.1:8000/"
    exec python3 -m http.server 8000 --bind 127.0.0.1 --directory "$here/build-web/site"
fi

"$here/scripts/install-deps.sh"
cmake -S "$here" -B "$here/build-release" -DCMAKE_BUILD_TYPE=Release -DZELMOR_TESTS=OFF \
    -DZELMOR_BENCH=OFF >/dev/null
cmake --build "$here/build-release" -j"$(nproc)" --target zelmor
exec "$here/build-release/src/app/zelmor" "$@"
