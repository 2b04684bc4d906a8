# Sourced by the scripts that need a real X display: starts Xvfb on the first
# free display number and the openbox window manager on it (without one no
# window is ever maximised), exports DISPLAY, and stops both, with anything
# added to the pids array, when the sourcing shell exits. Gives a scratch
# folder in $work and the retry helper.
#
#   . scripts/virtual-display.sh WIDTHxHEIGHT

pids=()
work=$(mktemp -d)
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# Polls a command for up to about a minute (a loaded machine is slow).
retry() {
    for _ in $(seq 600); do
        if "$@" >/dev/null 2>&1; then return 0; fi
        sleep 0.1
    done
    return 1
}

# Closes the window WID of the program PID as a user does, with Alt+F4, and
# waits up to about a minute for the program to end. The key goes again every
# two seconds while it runs: on a loaded machine the window manager now and
# then drops a key sent as the window is being activated. False when the
# program still runs.
close_with_alt_f4() {
    local wid=$1 pid=$2
    for _ in $(seq 30); do
        kill -0 "$pid" 2>/dev/null || return 0
        xdotool windowactivate --sync "$wid" key --clearmodifiers alt+F4 >/dev/null 2>&1 || true
        for _ in $(seq 20); do
            kill -0 "$pid" 2>/dev/null || return 0
            sleep 0.1
        done
    done
    ! kill -0 "$pid" 2>/dev/null
}

# The server picks a free display number itself and writes it out, so that
# scripts started side by side never race for the same one; -noreset keeps it
# from resetting when its last client (the readiness probe) leaves, which
# would refuse whoever connects next.
export XDG_RUNTIME_DIR="$work"
Xvfb -displayfd 1 -noreset -screen 0 "${1}x24" -nolisten tcp >"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
retry grep -q . "$work/display" || { echo "FAIL: Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(head -n 1 "$work/display")"
retry xdpyinfo || { echo "FAIL: Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
# Ready once it announces the hints that the scripts use to find, activate
# and close windows.
wm_ready() { xprop -root _NET_SUPPORTED | grep -q _NET_ACTIVE_WINDOW; }
retry wm_ready || { echo "FAIL: openbox did not start"; cat "$work/openbox.log"; exit 1; }
