#!/usr/bin/env bash
# Plays the web edition in Debian's headless Chromium (tests/web/test_page.py):
# serves the assembled site on a free port of 127.0.0.1 for the run and stops
# it after. Needs the site (scripts/web/build.sh), the desktop program and the
# native engine's script runner from the Debian build (build/), and axe-core from
# tests/web/package-lock.json (installed here when missing).
#   tests/web/run.sh [SITE-FOLDER] [unittest names...]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
site="${1:-$root/build-web/site}"
shift || true

[ -f "$here/node_modules/axe-core/axe.min.js" ] || (cd "$here" && npm ci --no-audit --no-fund --ignore-scripts >/dev/null)

port=$(/usr/bin/python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
/usr/bin/python3 -m http.server "$port" --bind 127.0.0.1 --directory "$site" >/dev/null 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
    /usr/bin/python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/')" 2>/dev/null && break
    sleep 0.1
done

cd "$here"
ZELMOR_SITE_URL="http://127.0.0.1:$port/" ZELMOR_NATIVE="${ZELMOR_NATIVE:-$root/build/src/app/zelmor}" \
ZELMOR_ENGINE_SCRIPT="${ZELMOR_ENGINE_SCRIPT:-$root/build/tests/engine/engine_script}" \
    /usr/bin/python3 -m unittest -v "${@:-test_page}"
