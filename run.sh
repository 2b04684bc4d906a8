#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program in the caller's
# working directory (the file dialogs open there).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"

"$here/scripts/install-deps.sh"
cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$here/build" -j"$(nproc)" --target zelmor

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display: set DISPLAY (or run under xvfb-run) to start Zelmor." >&2
    exit 1
fi
exec "$here/build/src/app/zelmor"
