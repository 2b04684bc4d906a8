"""Plays the program as a blind player does, with Orca reading it: presses
keys with xdotool (modifiers held for a human moment) and reads what Orca
spoke from its debug log ($ORCA_LOG, its "SPEECH OUTPUT" lines). Every wait
has a deadline, and every question put to the program over the bus has one
too, so that a program that stops answering fails the run. Exits 1 on a
fault."""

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
    """Everything Orca has spoken so far, one utterance a line."""
    if not os.path.exists(LOG):  # Orca has not started yet
        return []
    with open(LOG, encoding="utf-8", errors="replace") as log:
        return [match.group(1) for match in map(SPOKEN.search, log) if match]


class Run:
    def __init__(self):
        self.faults = []
        self.mark = 0  # what was spoken before the last key

    def hear(self, what, pattern, seconds=20):
        """Waits until Orca, since the last key, speaks a line that matches."""
        deadline = time.monotonic() + seconds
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


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True, timeout=20)


def wait_for(what, poll, seconds=30):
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


def walk(node, found):
    found.append(node)
    for child in node:
        if child is not None:
            walk(child, found)


def window_named(title):
    for app in pyatspi.Registry.getDesktop(0):
        if app is None:
            continue
        for window in app:
            if window is not None and window.name == title and window.getState().contains(pyatspi.STATE_SHOWING):
                return window
    return None


def control(window, name, role=None):
    found = []
    walk(window, found)
    for node in found:
        if node.name == name and node.getState().contains(pyatspi.STATE_FOCUSABLE) \
                and (role is None or node.getRole() == role):
            return node
    return None


def main():
    # The whole run has a deadline too.
    signal.signal(signal.SIGALRM, lambda *_: sys.exit("FAIL: the run took longer than 200 s"))
    signal.alarm(200)
    # A question the program leaves unanswered for 5 s fails, not hangs.
    Atspi.set_timeout(5000, 15000)
    run = Run()
    window = wait_for("the window on the accessibility bus", lambda: window_named(TITLE))
    # The controls are looked up before the keys that once froze the program.
    name = wait_for("the name box", lambda: control(window, "Imię"))
    sila = control(window, "Siła", pyatspi.ROLE_SPIN_BUTTON)
    info = control(window, "Info", pyatspi.ROLE_PUSH_BUTTON)
    wait_for("Orca speaking", lambda: "Screen reader on." in spoken() or None)

    # The focus starts in the name, which Orca reads whole.
    run.hear("the name box on start", r"\bAnonim\b")
    run.keys("Tab")
    run.hear("Rasa after Tab", r"Czysta postać")

    # Back in the name: a typed word, then Ctrl+Left, where Qt 6.4's own line
    # edit looped for ever on the word at the end.
    run.keys("Tab", modifier="shift")
    run.hear("the name after Shift+Tab", r"Imię")
    xdotool("type", "--delay", "60", "Borin")
    run.keys("Left", modifier="ctrl")
    run.hear("the word before the cursor after Ctrl+Left", r"^Borin$")
    try:
        text = name.queryText()
        if text.getText(0, -1) != "Borin" or text.caretOffset != 0:
            run.faults.append(f"the name reads '{text.getText(0, -1)}' with the cursor at {text.caretOffset}")
        text.getTextAtOffset(5, pyatspi.TEXT_BOUNDARY_WORD_START)
    except GLib.Error as error:
        run.faults.append(f"the program no longer answers after Ctrl+Left: {error.message}")
        return report(run)

    # Siła from the keyboard: each step says the level and the points left;
    # the step past the maximum says why the level stays.
    run.focus(sila)
    run.hear("Siła with the focus", r"Siła")
    run.keys("Up")
    run.hear("Siła raised", r"^notification 2\. Pozostało: 24")
    run.keys("Up", "Up")
    run.hear("Siła raised to its maximum", r"^notification 4\. Pozostało: 17")
    run.keys("Up")
    run.hear("Siła past its maximum", r"Nie więcej: 4 to maksimum")
    run.keys("Up")
    run.hear("Siła past its maximum again", r"Nie więcej: 4 to maksimum")

    # The notes: the memo's name, and Tab leaves it without typing a tab.
    run.focus(info)
    run.hear("Info with the focus", r"Info")
    run.keys("space")
    notes = wait_for("the notes window", lambda: window_named("Dodatkowe Informacje"))
    run.hear("the memo with the focus", r"Dodatkowe informacje")
    run.keys("Tab")
    run.hear("the tick after Tab from the memo", r"Dołącz do pliku/wydruku")
    memo = wait_for("the memo", lambda: next((node for node in iter_all(notes)
                                               if node.getRole() == pyatspi.ROLE_TEXT), None))
    if memo.getState().contains(pyatspi.STATE_FOCUSED):
        run.faults.append("the memo kept the focus after Tab")
    if memo.queryText().getText(0, -1) != "":
        run.faults.append(f"Tab put '{memo.queryText().getText(0, -1)!r}' into the notes")
    run.keys("Escape")
    return report(run)


def iter_all(node):
    found = []
    walk(node, found)
    return found


def report(run):
    for fault in run.faults:
        print("FAIL:", fault)
    if run.faults:
        return 1
    print("PASS: Orca read 'Anonim' and 'Czysta postać' whole, 'Borin' on Ctrl+Left with the program answering, "
          "Siła's level with the points left and the refusal at its maximum, the memo's name, "
          "and Tab left the memo")
    return 0


if __name__ == "__main__":
    sys.exit(main())
