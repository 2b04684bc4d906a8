#!/usr/bin/env bash
# Starts the real program on a virtual X display with a session bus and the
# accessibility bus (AT-SPI, through which a screen reader such as Orca reads
# a Linux desktop's programs), then walks its main window over that bus with
# pyatspi (accessibility_walk.py): every control that takes the focus named,
# no name twice, the spinners as spin buttons whose value the bus can set.
# Skips (status 77) where the tools are missing or the bus cannot start.
#
#   accessibility.sh PROGRAM
set -euo pipefail
. "$(dirname "$0")/../../scripts/checks.sh"

program=$(realpath "$1")
here=$(dirname "$(realpath "$0")")

if [ -z "${ZELMOR_SESSION_BUS:-}" ]; then
    needs scripts/install-deps.sh Xvfb openbox xdpyinfo xprop xdotool dbus-run-session dbus-send \
        dbus-update-activation-environment
    # Debian's pyatspi is for Debian's own Python.
    if ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
        echo "SKIP: /usr/bin/python3 cannot import pyatspi (python3-pyatspi; scripts/install-deps.sh installs it)"
        exit 77
    fi
    export ZELMOR_SESSION_BUS=1
    status=0
    dbus-run-session -- "$0" "$@" || status=$?
    # dbus-run-session itself fails with 127 when no session bus can start.
    if [ "$status" -eq 127 ]; then
        echo "SKIP: dbus-run-session could not start a session bus"
        exit 77
    fi
    exit "$status"
fi

. "$here/../../scripts/virtual-display.sh" 1024x768

# The session bus starts the accessibility bus on the first request, as on
# a desktop; it passes the display on to what it starts.
dbus-update-activation-environment DISPLAY XDG_RUNTIME_DIR
if ! dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >"$work/a11y-bus.log" 2>&1; then
    echo "SKIP: the accessibility bus does not start (at-spi2-core):"
    cat "$work/a11y-bus.log"
    exit 77
fi

export XDG_CONFIG_HOME="$work/config"
mkdir "$XDG_CONFIG_HOME"
# Qt speaks to the bus only when a screen reader is announced, or when told to.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
(cd "$work" && exec "$program") >"$work/zelmor.log" 2>&1 &
pids+=($!)

if ! /usr/bin/python3 "$here/accessibility_walk.py"; then
    echo "--- program's output:"
    cat "$work/zelmor.log"
    exit 1
fi
