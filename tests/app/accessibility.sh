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

at_spi_tools=()
. "$here/at_spi_session.sh"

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
