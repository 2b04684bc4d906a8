"""Plays the page in Chromium as a blind player does, with Orca reading it:
the same cases as the window's test (tests/app/screen_reader_speech.py): the
name box read whole, Siła's steps with the points left and the refusal at
its maximum, the notes window's memo by its name. Keys go in with xdotool;
what Orca spoke comes from its debug log ($ORCA_LOG). Exits 1 on a fault."""

import os
import re
import signal
import subprocess
import sys
import time

import pyatspi
from gi.repository import Atspi, GLib

TITLE = "Tarvin: Mirolta - Zelmor"
LOG = os.environ["ORCA_LOG"]
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)' ?\{")


def spoken():
    if not os.path.exists(LOG):
        return []
    with open(LOG, encoding="utf-8", errors="replace") as log:
        return [match.group(1) for match in map(SPOKEN.search, log) if match]


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True, timeout=20)


class Run:
    def __init__(self):
        self.faults = []
        self.mark = 0

    def hear(self, what, pattern, seconds=20):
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
        self.mark = len(spoken())
        node.queryComponent().grabFocus()


def wait_for(what, poll, seconds=60):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            found = poll()
        except GLib.Error:
            found = None
        if found:
            return found
        time.sleep(0.3)
    sys.exit(f"FAIL: {what} within {seconds} s")


def walk(node, found, depth=0):
    found.append(node)
    if depth > 60:
        return
    for child in node:
        if child is not None:
            walk(child, found, depth + 1)


def document():
    """The page's document on the bus, once its sheet is there."""
    for app in pyatspi.Registry.getDesktop(0):
        if app is None:
            continue
        found = []
        walk(app, found)
        for node in found:
            if node.getRole() in (pyatspi.ROLE_DOCUMENT_WEB, pyatspi.ROLE_DOCUMENT_FRAME) and node.name == TITLE:
                return node
    return None


def control(root, name, role):
    found = []
    walk(root, found)
    for node in found:
        if node.name == name and node.getRole() == role:
            return node
    return None


def main():
    signal.signal(signal.SIGALRM, lambda *_: sys.exit("FAIL: the run took longer than 240 s"))
    signal.alarm(240)
    Atspi.set_timeout(5000, 15000)
    run = Run()
    page = wait_for("the page on the accessibility bus", document, 60)
    name = wait_for("the name box", lambda: control(page, "Imię", pyatspi.ROLE_ENTRY))
    sila = wait_for("Siła", lambda: control(page, "Siła", pyatspi.ROLE_SPIN_BUTTON))
    info = wait_for("Info", lambda: control(page, "Info", pyatspi.ROLE_PUSH_BUTTON))
    wait_for("Orca speaking", lambda: "Screen reader on." in spoken() or None)
    wait_for("Orca reading the page", lambda: any("Finished loading" in line for line in spoken()) or None)

    run.focus(name)
    run.hear("the name box", r"Imię")
    run.hear("the name box's text", r"\bAnonim\b")
    run.keys("Tab")
    run.hear("Rasa after Tab", r"Czysta postać")

    run.focus(sila)
    run.hear("Siła with the focus", r"Siła")
    run.keys("Up")
    run.hear("Siła raised", r"2\. Pozostało: 24")
    run.keys("Up", "Up")
    run.hear("Siła raised to its maximum", r"4\. Pozostało: 17")
    run.keys("Up")
    run.hear("Siła past its maximum", r"Nie więcej: 4 to maksimum")

    run.focus(info)
    run.hear("Info with the focus", r"Info")
    run.keys("space")
    run.hear("the memo with the focus", r"Dodatkowe Informacje")
    run.keys("Tab")
    run.hear("the tick after Tab from the memo", r"Dołącz do pliku/wydruku")
    run.keys("Escape")

    for fault in run.faults:
        print("FAIL:", fault)
    if run.faults:
        return 1
    print("PASS: Orca read the name whole, Siła's steps with the points left and the refusal at its maximum, "
          "and the notes window's memo and tick, in the page as in the window")
    return 0


if __name__ == "__main__":
    sys.exit(main())
