"""Walks the program's main window over the AT-SPI bus as a screen reader
does, with Debian's pyatspi: every control that takes the focus has a name,
no two share one, each spinner is a spin button with its level as a value
in its range, and a value set over the bus steps the level and its budget
as a click on the arrows does. Then, with the X keyboard's own bindings
(which Qt's offscreen platform in the widget tests does not have), Ctrl+Y
redoes in the notes window. Every text object of both windows answers every
boundary type at its start, its last character and its end, each question
within a second (a program that loops for ever fails the question, not the
run), and a one-line text has one attribute run over all of it. Prints what
it found; exits 1 on a fault."""

import subprocess
import sys
import time

import pyatspi
from gi.repository import Atspi, GLib

TITLE = "Tarvin: Mirolta - Zelmor"
FOCUSABLE_CONTROLS = 148  # 94 levels, 23 text boxes, 22 value boxes, the tick, 8 buttons
SPINNERS = 94


def wait_for(what, poll, seconds=60):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = poll()
        if found:
            return found
        time.sleep(0.2)
    sys.exit(f"FAIL: {what} within {seconds} s")


def main_window():
    for app in pyatspi.Registry.getDesktop(0):
        if app is None:
            continue
        for window in app:
            if window is not None and window.name == TITLE:
                return window
    return None


def walk(node, found):
    found.append(node)
    for child in node:
        if child is not None:
            walk(child, found)


def controls(window):
    found = []
    walk(window, found)
    return [node for node in found if node.getState().contains(pyatspi.STATE_FOCUSABLE) and node != window]


def text_of(node):
    return node.queryText().getText(0, -1)


BOUNDARIES = {
    pyatspi.TEXT_BOUNDARY_CHAR: "char",
    pyatspi.TEXT_BOUNDARY_WORD_START: "word start",
    pyatspi.TEXT_BOUNDARY_WORD_END: "word end",
    pyatspi.TEXT_BOUNDARY_SENTENCE_START: "sentence start",
    pyatspi.TEXT_BOUNDARY_SENTENCE_END: "sentence end",
    pyatspi.TEXT_BOUNDARY_LINE_START: "line start",
    pyatspi.TEXT_BOUNDARY_LINE_END: "line end",
}
ANSWER_SECONDS = 1


def ask_every_boundary(faults, window, what):
    """Asks every text object under the window for the text at, before and
    after its start, its last character and its end, by every boundary type.
    Each question has a deadline: the bus gives up after a second. Returns
    how many questions were answered."""
    found = []
    walk(window, found)
    texts = [node for node in found if "Text" in pyatspi.listInterfaces(node)]
    if not texts:
        faults.append(f"no text object in {what}")
    asked = 0
    Atspi.set_timeout(ANSWER_SECONDS * 1000, 15000)
    try:
        for node in texts:
            text = node.queryText()
            length = text.characterCount
            whole = text.getText(0, -1)
            for offset in sorted({0, max(length - 1, 0), length}):
                for boundary, name in BOUNDARIES.items():
                    for ask in (text.getTextAtOffset, text.getTextBeforeOffset, text.getTextAfterOffset):
                        started = time.monotonic()
                        try:
                            ask(offset, boundary)
                        except GLib.Error as error:
                            faults.append(f"'{node.name}' ({what}, '{whole}') did not answer {ask.__name__} "
                                          f"at {offset} by {name}: {error.message}")
                            return asked
                        if time.monotonic() - started > ANSWER_SECONDS:
                            faults.append(f"'{node.name}' answered {ask.__name__} at {offset} by {name} late")
                        asked += 1
            if "\n" not in whole and length > 0:
                _, start, end = text.getAttributeRun(0, False)
                if (start, end) != (0, length):
                    faults.append(f"'{node.name}' ('{whole}') has an attribute run {start}..{end}, not 0..{length}")
    finally:
        Atspi.set_timeout(-1, -1)
    return asked


def xdotool(*arguments):
    subprocess.run(["xdotool", *arguments], check=True)


def notes_redo(faults, info_button):
    """Opens the notes window with a click on "Info", types into its memo,
    and undoes and redoes with the keys a user presses."""
    extents = info_button.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    xdotool("mousemove", "--sync", str(extents.x + extents.width // 2), str(extents.y + extents.height // 2),
            "click", "1")
    app = info_button.getApplication()

    def notes_window():
        for window in app:
            if window is not None and window.name == "Dodatkowe Informacje" \
                    and window.getState().contains(pyatspi.STATE_SHOWING):
                return window
        return None

    window = wait_for("the notes window on the bus", notes_window, 20)
    found = []
    walk(window, found)
    memo = next((node for node in found if node.getRole() == pyatspi.ROLE_TEXT
                 and node.getState().contains(pyatspi.STATE_EDITABLE)), None)
    if memo is None:
        faults.append("no memo in the notes window")
        return
    wait_for("the memo with the focus", lambda: memo.getState().contains(pyatspi.STATE_FOCUSED), 20)
    xdotool("type", "--delay", "30", "Zbyszko")
    wait_for("the typed text in the memo", lambda: text_of(memo) == "Zbyszko", 20)
    asked = ask_every_boundary(faults, window, "the notes window")
    print(f"the notes window answered {asked} text questions")
    for redo in ("ctrl+y", "ctrl+shift+z"):
        xdotool("key", "ctrl+z")
        wait_for("the memo emptied by Ctrl+Z", lambda: text_of(memo) == "", 10)
        xdotool("key", redo)
        deadline = time.monotonic() + 5
        while text_of(memo) != "Zbyszko" and time.monotonic() < deadline:
            time.sleep(0.1)
        if text_of(memo) != "Zbyszko":
            faults.append(f"{redo} in the notes window left '{text_of(memo)}', not 'Zbyszko'")
    xdotool("key", "Escape")
    wait_for("the notes window closed", lambda: notes_window() is None, 20)


def main():
    window = wait_for("no window titled '%s' on the accessibility bus" % TITLE, main_window)
    # The window's controls appear on the bus once it is shown.
    focusable = wait_for("fewer focusable controls than %d" % FOCUSABLE_CONTROLS,
                         lambda: (lambda c: c if len(c) >= FOCUSABLE_CONTROLS else None)(controls(window)))
    faults = []
    if len(focusable) != FOCUSABLE_CONTROLS:
        faults.append(f"{len(focusable)} focusable controls, not {FOCUSABLE_CONTROLS}")
    names = {}
    for node in focusable:
        if not node.name.strip():
            faults.append(f"a {node.getRoleName()} without a name")
        names.setdefault(node.name, []).append(node)
    faults += [f"'{name}' names {len(nodes)} controls" for name, nodes in names.items() if len(nodes) > 1]

    spinners = [node for node in focusable if node.getRole() == pyatspi.ROLE_SPIN_BUTTON]
    if len(spinners) != SPINNERS:
        faults.append(f"{len(spinners)} spin buttons, not {SPINNERS}")
    for node in spinners:
        value = node.queryValue()
        if not value.minimumValue <= value.currentValue <= value.maximumValue:
            faults.append(f"'{node.name}' at {value.currentValue} outside {value.minimumValue}..{value.maximumValue}")
        if text_of(node) != str(int(value.currentValue)):
            faults.append(f"'{node.name}' reads '{text_of(node)}' for the value {value.currentValue}")

    # A level set over the bus: Kondycja from 1 to 2 costs two trait points.
    kondycja = names.get("Kondycja", [None])[0]
    left = names.get("Pozostało", [None])[0]
    if kondycja is None or left is None:
        faults.append("no 'Kondycja' or 'Pozostało' among the controls")
    else:
        before = int(text_of(left))
        kondycja.queryValue().currentValue = kondycja.queryValue().currentValue + 1
        stepped = wait_for("Kondycja set to 2 over the bus", lambda: kondycja.queryValue().currentValue == 2, 10)
        if stepped and int(text_of(left)) != before - 2:
            faults.append(f"'Pozostało' reads {text_of(left)} after the step, not {before - 2}")
        if kondycja.description != f"Pozostało: {text_of(left)}":
            faults.append(f"Kondycja is described as '{kondycja.description}'")

    # Words at the end of a name: Qt 6.4's own line edit looped for ever there.
    name_box = names.get("Imię", [None])[0]
    if name_box is not None:
        name_box.queryEditableText().setTextContents("Borin z gór. Drugie zdanie")
        wait_for("the name set over the bus", lambda: text_of(name_box) == "Borin z gór. Drugie zdanie", 10)
    asked = ask_every_boundary(faults, window, "the main window")
    print(f"the main window answered {asked} text questions")
    if any("did not answer" in fault for fault in faults):
        for fault in faults:
            print("FAIL:", fault)
        return 1  # the program no longer answers

    info_button = names.get("Info", [None])[0]
    if info_button is None:
        faults.append("no 'Info' button among the controls")
    else:
        notes_redo(faults, info_button)

    for fault in faults:
        print("FAIL:", fault)
    if faults:
        return 1
    print(f"PASS: {len(focusable)} focusable controls, each named once; {len(spinners)} spin buttons; "
          "a level set over the bus stepped the sheet; every text answered every boundary at once; "
          "Ctrl+Y redid in the notes window")
    return 0


if __name__ == "__main__":
    sys.exit(main())
