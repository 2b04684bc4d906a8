#!/usr/bin/env python3
"""Holds every link of the project's Markdown documents to what it names.

A link to a file or a folder of the project ([text](docs/testing.md),
![picture](docs/window.png)) must name one that is there, relative to the
document; a link to a heading (#the-command-line, or docs/x.md#tests) must
name a heading of that document, as GitHub makes its anchors. Links out of
the project (https:, mailto:) are not followed: the tests run offline.

Usage: check_links.py FOLDER checks README.md, CONTRIBUTING.md and every .md
under FOLDER but the build folders; exit status 0 when every link resolves,
1 with a line for each that does not. check_links.py --self-test plants
broken links in a scratch tree and fails unless it finds just those.
"""

import pathlib
import re
import sys
import tempfile

# [text](target) and ![alt](target), the target up to a blank or ")"; an
# optional "title" after it. Code spans and fenced blocks are left out first.
LINK = re.compile(r"!?\[(?:[^\]\\]|\\.)*\]\(\s*<?([^)\s>]*)>?(?:\s+\"[^\"]*\")?\s*\)")
REFERENCE = re.compile(r"^\s{0,3}\[[^\]]+\]:\s*<?(\S+?)>?(?:\s+.*)?$", re.MULTILINE)
FENCE = re.compile(r"^\s{0,3}(```|~~~).*?^\s{0,3}\1[^\n]*$", re.MULTILINE | re.DOTALL)
CODE_SPAN = re.compile(r"(`+)(?:.|\n)*?\1")
HEADING = re.compile(r"^\s{0,3}#{1,6}\s+(.*?)\s*#*\s*$", re.MULTILINE)
OUTSIDE = re.compile(r"^[a-zA-Z][a-zA-Z0-9+.-]*:")
SKIPPED_FOLDERS = {".git", "node_modules"}


def Documents(root):
    for path in sorted(root.rglob("*.md")):
        parts = path.relative_to(root).parts
        if any(p in SKIPPED_FOLDERS or p.startswith("build") for p in parts[:-1]):
            continue
        yield path


def Prose(text):
    return CODE_SPAN.sub("", FENCE.sub("", text))


def Anchor(heading):
    """GitHub's anchor of a heading: lower case, the marks of code and
    emphasis and the punctuation dropped, blanks made hyphens."""
    text = re.sub(r"!?\[([^\]]*)\]\([^)]*\)", r"\1", heading)  # a link's text stays
    text = text.lower().replace("`", "")
    text = re.sub(r"[^\w\- ]", "", text)
    return text.replace(" ", "-")


def Anchors(path, cache={}):
    if path not in cache:
        found, seen = set(), {}
        for heading in HEADING.findall(FENCE.sub("", path.read_text(encoding="utf-8"))):
            anchor = Anchor(heading)
            count = seen.get(anchor, 0)
            seen[anchor] = count + 1
            found.add(anchor if count == 0 else f"{anchor}-{count}")
        cache[path] = found
    return cache[path]


def Faults(root):
    faults = []
    for document in Documents(root):
        prose = Prose(document.read_text(encoding="utf-8"))
        name = document.relative_to(root).as_posix()
        for target in LINK.findall(prose) + REFERENCE.findall(prose):
            if not target or OUTSIDE.match(target):
                continue
            file, _, anchor = target.partition("#")
            named = (document.parent / file).resolve() if file else document
            if file and not named.exists():
                faults.append(f"{name}: ({target}) names no file")
            elif anchor and named.suffix == ".md" and named.is_file() and anchor not in Anchors(named):
                faults.append(f"{name}: ({target}) names no heading of {named.name}")
    return faults


def SelfTest():
    with tempfile.TemporaryDirectory() as scratch:
        root = pathlib.Path(scratch)
        (root / "docs").mkdir()
        (root / "build-x").mkdir()
        (root / "docs" / "picture.png").write_bytes(b"")
        (root / "README.md").write_text(
            "# Zelmor\n\n## The command line\n\n"
            "[Testing](docs/testing.md), [its heading](docs/testing.md#how-to-run-one-test), "
            "[here](#the-command-line), ![the window](docs/picture.png), [a folder](docs/), "
            "[out](https://example.org/x.md), `[code](not-a-link.md)`\n\n"
            "[gone]: docs/gone.md\n"
            "[broken](docs/missing.md) and [no heading](#no-such-heading)\n",
            encoding="utf-8",
        )
        (root / "docs" / "testing.md").write_text(
            "For developers.\n\n# How to run one test\n\n```\n[fenced](nowhere.md)\n```\n"
            "[back](../README.md#the-command-line), [wrong](../README.md#the-window)\n",
            encoding="utf-8",
        )
        (root / "build-x" / "ignored.md").write_text("[x](nowhere.md)\n", encoding="utf-8")
        expected = [
            "README.md: (docs/gone.md) names no file",
            "README.md: (docs/missing.md) names no file",
            "README.md: (#no-such-heading) names no heading of README.md",
            "docs/testing.md: (../README.md#the-window) names no heading of README.md",
        ]
        found = Faults(root)
        if sorted(found) != sorted(expected):
            print("FAIL: the check found", found, "where it should find", expected)
            return 1
    print("The check finds each planted broken link and no other.")
    return 0


def main(argv):
    if argv[1:] == ["--self-test"]:
        return SelfTest()
    if len(argv) != 2:
        print(__doc__)
        return 2
    faults = Faults(pathlib.Path(argv[1]).resolve())
    for fault in faults:
        print(fault)
    if faults:
        return 1
    print("Every link of the documents resolves.")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
