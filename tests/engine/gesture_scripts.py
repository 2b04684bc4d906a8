#!/usr/bin/env python3
"""Writes random gesture scripts for engine_script and engine_script.js.

Each script starts a fresh engine ("new") and runs gestures through it as a
user might: steps of every spinner up and down, typing runs into the boxes
(Polish letters, characters Windows-1250 lacks, quotes and control
characters), race resets with and without "above 4", the profession ticked,
notes, undo and redo, saves and reports with a fixed date and time, loads of
the test fixtures, of the last saved file as it is, in an older layout, with
LF line ends, cut short or with a byte changed, and of bytes that are no
character file at all; the state is read now and then and at the end. A
fixed script goes first: every fixture loaded, saved (also in the older
layouts and with LF line ends) and reported, and bytes that are no
character file up to a buffer of 100 MB.

Usage: gesture_scripts.py NAMES_FILE FIXTURES_FOLDER SEED COUNT > SCRIPT
(NAMES_FILE: what `engine_script --names` prints). The same seed writes the
same scripts.
"""

import pathlib
import random
import sys

LETTERS = "abcdefghijklmnopqrstuvwxyzAZ0123456789 ąćęłńóśźżĄĆĘŁŃÓŚŹŻ-'\"\\/.,:;!?%§«»–€"
FOREIGN = "ñçøæßÿ漢字😀ЖΩ\u200b"  # some of these Windows-1250 cannot hold
CONTROL = "\t\x01\x7f"
DATES = [("14.12.2026", "18:45:07"), ("2026-01-02", "09:05:00"), ("", ""), ("śr, 1 stycznia", "23:59:59 CET")]


def Hex(text):
    return Bytes(text.encode("utf-8"))


# Bytes as a word of the script: "-" for none, so that no word is empty.
def Bytes(data):
    return data.hex() or "-"


def Text(rng, most):
    pool = LETTERS * 4 + FOREIGN + CONTROL
    return "".join(rng.choice(pool) for _ in range(rng.randint(0, most)))


def Notes(rng):
    lines = [Text(rng, 30) for _ in range(rng.randint(0, 5))]
    text = "\n".join(lines)
    if rng.random() < 0.3:
        text += "\n"
    return text


def BadBytes(rng, fixtures):
    kind = rng.randrange(7)
    if kind == 0:
        return b""
    if kind == 1:
        return bytes(rng.randrange(256) for _ in range(rng.randint(1, 400)))
    if kind == 2:
        return b"\x00" * rng.randint(1, 50)
    base = rng.choice(fixtures)
    if kind == 3:  # CR and LF mixed
        return base.replace(b"\r\n", b"\n", rng.randint(1, 200))
    if kind == 4:  # lone CRs
        return base.replace(b"\r\n", b"\r", rng.randint(1, 5))
    if kind == 5:  # a NUL inside
        at = rng.randrange(len(base))
        return base[:at] + b"\x00" + base[at:]
    at = rng.randrange(len(base))  # bytes Windows-1250 leaves undefined (0x81, 0x83, 0x88...)
    return base[:at] + bytes([rng.choice([0x81, 0x83, 0x88, 0x90, 0x98])]) + base[at:]


def Script(rng, spinners, boxes, fixtures):
    lines = ["new"]
    for _ in range(rng.randint(10, 60)):
        roll = rng.random()
        if roll < 0.45:
            spinner = rng.choice(spinners)
            for _ in range(rng.randint(1, 4)):
                lines.append(f"step {spinner} {rng.choice(['up', 'up', 'down'])}")
        elif roll < 0.55:
            box = rng.choice(boxes)
            text = ""
            for _ in range(rng.randint(1, 4)):
                text = text[: rng.randint(0, len(text))] + Text(rng, 6)
                lines.append(f"type {box} {Hex(text)}")
            if rng.random() < 0.7:
                lines.append("end")
        elif roll < 0.6:
            lines.append(f"race {rng.randint(-1, 14)} {rng.randint(0, 1)}")
        elif roll < 0.63:
            lines.append(f"tick {rng.randint(0, 1)}")
        elif roll < 0.67:
            lines.append(f"notes {Hex(Notes(rng))} {rng.randint(0, 1)}")
        elif roll < 0.77:
            lines.extend(rng.choice(["undo", "redo"]) for _ in range(rng.randint(1, 5)))
        elif roll < 0.81:
            lines.append("save")
        elif roll < 0.84:
            date, time = rng.choice(DATES)
            lines.append(f"report {Hex(date)} {Hex(time)}")
        elif roll < 0.87:
            lines.append(f"load {Bytes(rng.choice(fixtures))} {Hex('postać.tmr')}")
        elif roll < 0.92:
            op = rng.choice(["same", "same", "lines", "lf", "byte", "cut"])
            arg = rng.choice([310, 395]) if op == "lines" and rng.random() < 0.7 else rng.randint(0, 5000)
            lines.append(f"last {op} {arg} {rng.randrange(256)}")
        elif roll < 0.95:
            lines.append(f"load {Bytes(BadBytes(rng, fixtures))} {Hex('zły.tmr')}")
        else:
            lines.append("state")
    lines += ["save", f"report {Hex(DATES[0][0])} {Hex(DATES[0][1])}", "state"]
    return lines


def FixedScript(fixtures):
    """Every fixture loaded, saved and reported; then bytes that are no
    character file, up to a buffer of 100 MB."""
    lines = []
    date, time = DATES[0]
    for data in fixtures:
        lines += ["new", f"load {Bytes(data)} {Hex('postać.tmr')}", "save", f"report {Hex(date)} {Hex(time)}", "state"]
        lines += ["last lf 0 0", "save", "last lines 310 0", "save", "last lines 395 0", "save", "state"]
    lines += ["new", "step SKondycja up", "type Eimie 4d6972656b", "end"]
    for data in [b"", b"\x00" * 40, fixtures[0].replace(b"\r\n", b"\n", 7), fixtures[0].replace(b"\r\n", b"\r")]:
        lines += [f"load {Bytes(data)} {Hex('zły.tmr')}", "state"]
    lines += ["big 1048577 48", "big 104857600 48", "state", "save"]
    return lines


def main():
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    names = pathlib.Path(sys.argv[1]).read_text(encoding="utf-8").split("\n")
    spinners = [line.split()[1] for line in names if line.startswith("spinner ")]
    boxes = [line.split()[1] for line in names if line.startswith("box ")]
    fixtures = [p.read_bytes() for p in sorted(pathlib.Path(sys.argv[2]).glob("*.tmr"))]
    rng = random.Random(int(sys.argv[3]))
    out = FixedScript(fixtures)
    for _ in range(int(sys.argv[4])):
        out += Script(rng, spinners, boxes, fixtures)
    sys.stdout.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
