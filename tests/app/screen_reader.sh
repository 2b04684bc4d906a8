#!/usr/bin/env bash
# Starts the real program and the real screen reader, Debian's Orca, on a
# virtual X display with a private session bus and the accessibility bus,
# presses keys as a blind player does and reads what Orca spoke: Orca speaks
# into its debug log only ("SPEECH OUTPUT" lines), with no speech server, from
# settings in a scratch home. screen_reader_speech.py holds the keys and what
# must be heard. Skips (status 77) only where Orca or the tools are missing
# or the buses cannot start.
#
#   screen_reader.sh PROGRAM
set -euo pipefail
. "$(dirname "$0")/../../scripts/checks.sh"

program=$(realpath "$1")
here=$(dirname "$(realpath "$0")")

at_spi_tools=(orca)
. "$here/at_spi_session.sh"

. "$here/orca_to_log.sh"

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
(cd "$work" && exec "$program") >"$work/zelmor.log" 2>&1 &
pids+=($!)
start_orca

if ! /usr/bin/python3 "$here/screen_reader_speech.py"; then
    echo "--- what Orca spoke:"
    grep -a "SPEECH OUTPUT" "$ORCA_LOG" || true
    echo "--- Orca's output:"
    cat "$work/orca.out"
    echo "--- program's output:"
    cat "$work/zelmor.log"
    exit 1
fi
