"""Plays the program as a blind player does, with Orca reading it: presses
keys with xdotool (modifiers held for a human moment) and reads what Orca
spoke from its debug log ($ORCA_LOG, its "SPEECH OUTPUT" lines). Every wait
has a deadline, and every question put to the program over the bus has one
too, so that a program that stops answering fails the run. Exits 1 on a
fault."""

import os
import signal
import sys

import pyatspi
from gi.repository import Atspi, GLib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from orca_speech import Run, all_nodes, spoken, wait_for, xdotool  # noqa: E402

TITLE = "Tarvin: Mirolta - Zelmor"


def window_named(title):
    for app in pyatspi.Registry.getDesktop(0):
        if app is None:
            continue
        for window in app:
            if window is not None and window.name == title and window.getState().contains(pyatspi.STATE_SHOWING):
                return window
    return None


def control(window, name, role=None):
    for node in all_nodes(window):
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
    memo = wait_for("the memo", lambda: next((node for node in all_nodes(notes)
                                               if node.getRole() == pyatspi.ROLE_TEXT), None))
    if memo.getState().contains(pyatspi.STATE_FOCUSED):
        run.faults.append("the memo kept the focus after Tab")
    if memo.queryText().getText(0, -1) != "":
        run.faults.append(f"Tab put '{memo.queryText().getText(0, -1)!r}' into the notes")
    run.keys("Escape")
    return report(run)


def report(run):
    return run.report("Orca read 'Anonim' and 'Czysta postać' whole, 'Borin' on Ctrl+Left with the program "
                      "answering, Siła's level with the points left and the refusal at its maximum, the memo's "
                      "name, and Tab left the memo")


if __name__ == "__main__":
    sys.exit(main())
