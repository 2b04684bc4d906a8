"""What the screen reader tests share: Orca's speech read from its debug log
($ORCA_LOG, its "SPEECH OUTPUT" lines), keys pressed with xdotool as a person
presses them, and waits that all have a deadline, so that a program that
stops answering fails the run instead of hanging it."""

import os
import re
import subprocess
import sys
import time

from gi.repository import GLib

LOG = os.environ["ORCA_LOG"]
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)' ?\{")


def spoken():
    """Everything Orca has spoken so far, one utterance a line."""
    if not os.path.exists(LOG):  # Orca has not started yet
        return []
    with open(LOG, encoding="utf-8", errors="replace") as log:
        return [match.group(1) for match in map(SPOKEN.search, log) if match]


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True, timeout=20)


class Run:
    def __init__(self):
        self.faults = []
        self.mark = 0  # what was spoken before the last key

    def hear(self, what, pattern, seconds=20):
        """Waits until Orca, since the last key, speaks a line that matches."""
        deadline = time.monotonic() + seconds
        said = []
        while time.monotonic() < deadline:
            said = spoken()[self.mark:]
            if any(re.search(pattern, line) for line in said):
                return True
            time.sleep(0.1)
        self.faults.append(f"{what}: Orca did not say /{pattern}/ within {seconds} s; it said {said}")
        return False

    def keys(self, *keys, modifier=None):
        """Presses keys, holding a modifier around them as a person does."""
        self.mark = len(spoken())
        if modifier:
            xdotool("keydown", modifier)
            time.sleep(0.2)
        for key in keys:
            xdotool("key", key)
            time.sleep(0.3)
        if modifier:
            time.sleep(0.2)
            xdotool("keyup", modifier)

    def focus(self, node):
        """Gives a control the focus, as walking there with Tab would."""
        self.mark = len(spoken())
        node.queryComponent().grabFocus()

    def report(self, passed):
        """The run's exit status: 1 with each fault, else 0 with what passed."""
        for fault in self.faults:
            print("FAIL:", fault)
        if self.faults:
            return 1
        print("PASS:", passed)
        return 0


def wait_for(what, poll, seconds=30):
    """What poll gives once it gives something; the run fails after seconds."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            found = poll()
        except GLib.Error:
            found = None
        if found:
            return found
        time.sleep(0.2)
    sys.exit(f"FAIL: {what} within {seconds} s")


def all_nodes(node, depth=60):
    """The node and everything under it, to a depth that a loop in a broken
    tree cannot pass."""
    found = [node]
    if depth > 0:
        for child in node:
            if child is not None:
                found += all_nodes(child, depth - 1)
    return found
