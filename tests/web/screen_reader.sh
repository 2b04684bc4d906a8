#!/usr/bin/env bash
# The page in Debian's Chromium (not headless) with the real screen reader,
# Orca, on a virtual X display with a private session bus and the
# accessibility bus, as tests/app/screen_reader.sh plays the window: keys as
# a blind player presses them, and what Orca spoke read from its debug log.
# screen_reader_speech.py holds the keys and what must be heard. Skips (77)
# only where a tool is missing or a bus cannot start.
#
#   tests/web/screen_reader.sh [SITE-FOLDER]
set -euo pipefail
. "$(dirname "$0")/../../scripts/checks.sh"
here=$(dirname "$(realpath "$0")")
site=$(realpath "${1:-$here/../../build-web/site}")

at_spi_tools=(orca chromium)
. "$here/../app/at_spi_session.sh"

. "$here/../app/orca_to_log.sh"

port=$(/usr/bin/python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
/usr/bin/python3 -m http.server "$port" --bind 127.0.0.1 --directory "$site" >"$work/http.log" 2>&1 &
pids+=($!)
retry /usr/bin/python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/')"

start_orca
sandbox=()
[ "$(id -u)" -eq 0 ] && sandbox=(--no-sandbox)
chromium "${sandbox[@]}" --force-renderer-accessibility --no-first-run --no-default-browser-check \
    --disable-background-networking --disable-component-update --disable-features=Translate \
    --user-data-dir="$work/profile" \
    --window-size=1024,768 --lang=pl "http://127.0.0.1:$port/" >"$work/chromium.log" 2>&1 &
pids+=($!)

if ! /usr/bin/python3 "$here/screen_reader_speech.py"; then
    echo "--- what Orca spoke:"
    grep -a "SPEECH OUTPUT" "$ORCA_LOG" || true
    echo "--- Orca's output:"
    tail -20 "$work/orca.out"
    echo "--- Chromium's output:"
    tail -20 "$work/chromium.log"
    exit 1
fi
