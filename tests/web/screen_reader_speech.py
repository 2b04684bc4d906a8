"""Plays the page in Chromium as a blind player does, with Orca reading it:
the same cases as the window's test (tests/app/screen_reader_speech.py): the
name box read whole, Siła's steps with the points left and the refusal at
its maximum, the notes window's memo by its name. Keys go in with xdotool;
what Orca spoke comes from its debug log ($ORCA_LOG). Exits 1 on a fault."""

import os
import signal
import sys

import pyatspi
from gi.repository import Atspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from orca_speech import Run, all_nodes, spoken, wait_for  # noqa: E402

TITLE = "Tarvin: Mirolta - Zelmor"


def document():
    """The page's document on the bus, once its sheet is there."""
    for app in pyatspi.Registry.getDesktop(0):
        if app is None:
            continue
        for node in all_nodes(app):
            if node.getRole() in (pyatspi.ROLE_DOCUMENT_WEB, pyatspi.ROLE_DOCUMENT_FRAME) and node.name == TITLE:
                return node
    return None


def control(root, name, role):
    for node in all_nodes(root):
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

    return run.report("Orca read the name whole, Siła's steps with the points left and the refusal at its "
                      "maximum, and the notes window's memo and tick, in the page as in the window")


if __name__ == "__main__":
    sys.exit(main())
