#!/usr/bin/env bash
# Makes docs/okno.png, the README's picture of the window: the real program on
# a virtual display under openbox, with a played character loaded, its window
# taken as the window manager shows it.
# Usage: scripts/window-picture.sh [build folder, default build]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}

./scripts/install-deps.sh --tests
[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j"$(nproc)" --target zelmor
program=$(realpath "$build/src/app/zelmor")
character=$(realpath fuzz/corpus/played-1.4+.tmr)

# A screen just large enough for the whole sheet at 100 %, maximised.
. scripts/virtual-display.sh 800x600
export XDG_CONFIG_HOME="$work/config"
mkdir "$XDG_CONFIG_HOME"
(cd "$work" && exec "$program" "$character") >"$work/zelmor.log" 2>&1 &
pids+=($!)

find_main() { xdotool search --onlyvisible --name '^Tarvin: Mirolta - Zelmor$' | head -n 1 | grep .; }
retry find_main || { echo "FAIL: no window"; cat "$work/zelmor.log"; exit 1; }
sleep 2 # the first paint, and the window manager's maximising, settle
import -display "$DISPLAY" -window root docs/okno.png
echo "docs/okno.png"
