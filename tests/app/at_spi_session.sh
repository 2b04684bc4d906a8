# Sourced by a test that reads the program over AT-SPI, as a screen reader
# does, after it has set `here` and, in `at_spi_tools`, the tools it needs
# besides these: reruns the test inside a private session bus, then starts a
# virtual display and the accessibility bus on it. Skips (status 77) where a
# tool is missing or a bus cannot start.
if [ -z "${ZELMOR_SESSION_BUS:-}" ]; then
    needs scripts/install-deps.sh "${at_spi_tools[@]}" Xvfb openbox xdpyinfo xprop xdotool dbus-run-session \
        dbus-send dbus-update-activation-environment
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
