#!/usr/bin/env bash
# The window opens a character file whose name looks like one of Qt's own
# options (-platform, -style, -platformpluginpath, -reverse) or is "--":
# given after "--", each is a file, loaded as such, and Qt never sees it.
# Under Xvfb and openbox: the program starts with the file, Ctrl+S proposes
# the loaded character's name, Return saves it, Alt+F4 ends the program.
#
#   file_named_like_qt_option.sh PROGRAM CHARACTER.tmr
set -euo pipefail
. "$(dirname "$0")/../../scripts/checks.sh"

program=$(realpath "$1")
character=$(realpath "$2")
title='Tarvin: Mirolta - Zelmor'
saved='Łucja-Elf.tmr' # the proposal for the character in CHARACTER.tmr

needs scripts/install-deps.sh Xvfb openbox xdotool xprop xdpyinfo

. "$(dirname "$0")/../../scripts/virtual-display.sh" 1024x768
export XDG_CONFIG_HOME="$work/config"
mkdir "$XDG_CONFIG_HOME"

find_main() { xdotool search --onlyvisible --name "^${title}\$" | head -n 1 | grep .; }

for name in -platform -style -platformpluginpath -reverse --; do
    folder="$work/run$name"
    mkdir "$folder"
    cp "$character" "$folder/$name"
    (cd "$folder" && exec "$program" -- "$name") >"$folder.log" 2>&1 &
    app=$!
    pids+=("$app")
    retry find_main || fail "$name: no window; $(cat "$folder.log")"
    wid=$(find_main)
    sleep 0.5 # the file loads once the event loop runs
    xdotool windowactivate --sync "$wid" key --clearmodifiers ctrl+s
    dialog() { xdotool search --onlyvisible --classname zelmor | grep -vx "$wid" | head -n 1 | grep .; }
    retry dialog || fail "$name: Ctrl+S showed no save dialog"
    xdotool windowactivate --sync "$(dialog)" key --clearmodifiers Return
    retry test -s "$folder/$saved" || fail "$name: the loaded character was not proposed; $(ls -A "$folder")"
    cmp -s "$character" "$folder/$name" || fail "$name: the file given changed"
    close_with_alt_f4 "$wid" "$app" || fail "$name: the program is still running after its window was closed"
    wait "$app" || fail "$name: the program ended with status $?; $(cat "$folder.log")"
    echo "ok: $name"
done
