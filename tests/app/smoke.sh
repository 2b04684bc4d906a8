#!/usr/bin/env bash
# Starts the real program on a virtual X display under the openbox window
# manager, checks that its main window comes up maximised with the program's
# title while the small windows stay hidden, takes a screenshot, closes the
# window as a user would (Alt+F4) and expects the program to end at once.
#
#   smoke.sh PROGRAM [SCREENSHOT.png]
set -euo pipefail
. "$(dirname "$0")/../../scripts/checks.sh"

program=$(realpath "$1")
shot=${2:-}
title='Tarvin: Mirolta - Zelmor'

needs scripts/install-deps.sh Xvfb openbox xdotool xprop xdpyinfo

. "$(dirname "$0")/../../scripts/virtual-display.sh" 1024x768

# The program runs in an empty folder with a config folder of its own: it
# writes nothing on its own, settings included.
export XDG_CONFIG_HOME="$work/config"
mkdir "$XDG_CONFIG_HOME"
(cd "$work" && exec "$program") >"$work/zelmor.log" 2>&1 &
app=$!
pids+=("$app")

find_main() { xdotool search --onlyvisible --name "^${title}\$" | head -n 1 | grep .; }
retry find_main || { echo "FAIL: no visible window titled '$title'"; cat "$work/zelmor.log"; exit 1; }
wid=$(find_main)

name=$(xprop -id "$wid" _NET_WM_NAME)
[ "$name" = "_NET_WM_NAME(UTF8_STRING) = \"$title\"" ] || { echo "FAIL: window name is $name"; exit 1; }

maximised() {
    local state
    state=$(xprop -id "$wid" _NET_WM_STATE)
    [[ $state == *_NET_WM_STATE_MAXIMIZED_VERT* && $state == *_NET_WM_STATE_MAXIMIZED_HORZ* ]]
}
retry maximised || { echo "FAIL: not maximised: $(xprop -id "$wid" _NET_WM_STATE)"; exit 1; }

for hidden in 'O programie' 'Wybór Rasy' 'Dodatkowe Informacje'; do
    if xdotool search --onlyvisible --name "^${hidden}\$" | grep -q .; then
        echo "FAIL: the window '$hidden' is visible at start"
        exit 1
    fi
done

if [ -n "$shot" ]; then
    if command -v import >/dev/null; then
        sleep 0.5 # let the first paint settle
        import -display "$DISPLAY" -window "$wid" "$shot"
    else
        xwd -display "$DISPLAY" -id "$wid" -out "${shot%.*}.xwd"
    fi
fi

# No question is asked: the program is gone within moments.
close_with_alt_f4 "$wid" "$app" || { echo "FAIL: the program is still running after its window was closed"; exit 1; }
wait "$app" || { echo "FAIL: the program ended with status $?"; cat "$work/zelmor.log"; exit 1; }
if [ -n "$(ls -A "$XDG_CONFIG_HOME")" ]; then
    echo "FAIL: the program wrote into its config folder: $(ls -A "$XDG_CONFIG_HOME")"
    exit 1
fi
echo "PASS: maximised window '$title' ($wid), closed cleanly"
