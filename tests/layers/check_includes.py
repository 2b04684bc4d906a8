#!/usr/bin/env python3
"""Holds the include lines of src/ to the layers.

An include names its layer ("model/sheet.h"), and none runs up: the model
includes only the model; the core the model and the core; io those and io; the ui io and the model; the
app all of them. Beside that line, the engine that front ends other than
the window drive (engine/) includes the model and the core, and nothing
else includes it. Inside the ui, ui/common stands on io alone, the sheet
control (ui/sheet) on ui/common, and each small window's folder on
ui/common; the window shell (ui/main_window) and the files at ui/'s top
use them all. And no two modules (a header with its source) include each
other, however long the way round: a piece they share goes into a module
of its own.

Usage: check_includes.py SRC_FOLDER. Exit status 0 when all holds, 1 with a
line for each fault otherwise. check_includes.py --self-test runs the check
on a small tree with one fault of each kind and fails unless it finds just
those.
"""

import pathlib
import re
import sys
import tempfile

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
LAYERS = ("model", "core", "io", "ui", "app")
# Folders beside the line of layers: what each may include besides itself.
# No other folder includes them.
BESIDE = {"engine": {"model", "core"}}
# Inside the ui: what each folder may include besides its own folder. A
# folder not named here (the small windows) may include ui/common.
UI_MAY_INCLUDE = {
    "common": set(),
    "sheet": {"common"},
    "main_window": None,  # anything of the ui
    "": None,  # the files at ui/'s top
}
GENERATED = {"version.h"}  # made by the build, beside no layer, as is a source's own .moc


def UiFolder(path):
    parts = path.split("/")
    return parts[1] if len(parts) > 2 else ""


def Faults(src):
    files = sorted(p for p in src.rglob("*") if p.suffix in (".h", ".cpp"))
    faults = []
    edges = {}
    for file in files:
        name = file.relative_to(src).as_posix()
        layer = name.split("/")[0]
        module = name.rsplit(".", 1)[0]
        for included in INCLUDE.findall(file.read_text(encoding="utf-8")):
            if included in GENERATED or included.endswith(".moc"):
                continue
            target_layer = included.split("/")[0]
            if (target_layer not in LAYERS and target_layer not in BESIDE) or not (src / included).is_file():
                faults.append(f"{name}: #include \"{included}\" does not name a file of a layer")
                continue
            if layer in BESIDE and target_layer != layer and target_layer not in BESIDE[layer]:
                faults.append(f"{name}: #include \"{included}\": {layer}/ may include only "
                              + " and ".join(f"{t}/" for t in sorted(BESIDE[layer])))
            elif target_layer in BESIDE and layer != target_layer:
                faults.append(f"{name}: #include \"{included}\": nothing outside {target_layer}/ includes it")
            elif layer in LAYERS and LAYERS.index(target_layer) > LAYERS.index(layer):
                faults.append(f"{name}: #include \"{included}\" runs up from {layer}/ to {target_layer}/")
            elif layer == target_layer == "ui":
                own, other = UiFolder(name), UiFolder(included)
                allowed = UI_MAY_INCLUDE.get(own, {"common"})
                if own != other and allowed is not None and other not in allowed:
                    where = f"ui/{other}/" if other else "the top of ui/"
                    faults.append(f"{name}: #include \"{included}\": ui/{own}/ may not include {where}")
            target = included.rsplit(".", 1)[0]
            if target != module:
                edges.setdefault(module, set()).add(target)
    faults += [f"these include each other: {' -> '.join(cycle)}" for cycle in Cycles(edges)]
    return faults


def Cycles(edges):
    """One way round for each group of modules that reach each other."""
    index, low, on_stack, stack, found = {}, {}, set(), [], []

    def Visit(node):  # Tarjan's strongly connected components
        index[node] = low[node] = len(index)
        stack.append(node)
        on_stack.add(node)
        for next_node in sorted(edges.get(node, ())):
            if next_node not in index:
                Visit(next_node)
                low[node] = min(low[node], low[next_node])
            elif next_node in on_stack:
                low[node] = min(low[node], index[next_node])
        if low[node] == index[node]:
            group = []
            while True:
                member = stack.pop()
                on_stack.discard(member)
                group.append(member)
                if member == node:
                    break
            if len(group) > 1:
                found.append(WayRound(sorted(group), edges))

    for node in sorted(edges):
        if node not in index:
            Visit(node)
    return found


def WayRound(group, edges):
    """A path from the group's first module through the group back to it."""
    start, members = group[0], set(group)
    paths = {start: [start]}
    queue = [start]
    while queue:
        node = queue.pop(0)
        for next_node in sorted(edges.get(node, ())):
            if next_node == start:
                return paths[node] + [start]
            if next_node in members and next_node not in paths:
                paths[next_node] = paths[node] + [next_node]
                queue.append(next_node)
    return group


# A tree with one fault of each kind, and what the check says of it.
SELF_TEST_TREE = {
    "model/rules.h": '#include "io/file.h"\n',
    "core/codec.h": '#include "io/file.h"\n',
    "engine/engine.h": '#include "core/codec.h"\n#include "io/file.h"\n',
    "io/file.h": "",
    "ui/common/box.cpp": '#include "ui/main_window/window.h"\n#include "ui/program_icon.h"\n',
    "ui/program_icon.h": '#include "engine/engine.h"\n',
    "ui/sheet/view.cpp": '#include "ui/sheet/view.h"\n#include "ui/sheet/names.h"\n#include "ui/main_window/window.h"\n',
    "ui/sheet/view.h": "",
    "ui/sheet/names.h": "",
    "ui/sheet/names.cpp": '#include "ui/sheet/view.h"\n#include "bare.h"\n',
    "ui/main_window/window.h": '#include "app/start.h"\n',
    "app/start.h": '#include "ui/main_window/window.h"\n',
}
SELF_TEST_FAULTS = [
    'core/codec.h: #include "io/file.h" runs up from core/ to io/',
    'engine/engine.h: #include "io/file.h": engine/ may include only core/ and model/',
    'model/rules.h: #include "io/file.h" runs up from model/ to io/',
    'ui/common/box.cpp: #include "ui/main_window/window.h": ui/common/ may not include ui/main_window/',
    'ui/common/box.cpp: #include "ui/program_icon.h": ui/common/ may not include the top of ui/',
    'ui/main_window/window.h: #include "app/start.h" runs up from ui/ to app/',
    'ui/program_icon.h: #include "engine/engine.h": nothing outside engine/ includes it',
    'ui/sheet/names.cpp: #include "bare.h" does not name a file of a layer',
    'ui/sheet/view.cpp: #include "ui/main_window/window.h": ui/sheet/ may not include ui/main_window/',
    "these include each other: app/start -> ui/main_window/window -> app/start",
    "these include each other: ui/sheet/names -> ui/sheet/view -> ui/sheet/names",
]


def SelfTest():
    with tempfile.TemporaryDirectory() as folder:
        src = pathlib.Path(folder)
        for name, text in SELF_TEST_TREE.items():
            (src / name).parent.mkdir(parents=True, exist_ok=True)
            (src / name).write_text(text, encoding="utf-8")
        faults = Faults(src)
    if faults == SELF_TEST_FAULTS:
        return 0
    print("expected:", *SELF_TEST_FAULTS, "found:", *faults, sep="\n")
    return 1


def main():
    if sys.argv[1:] == ["--self-test"]:
        return SelfTest()
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    faults = Faults(pathlib.Path(sys.argv[1]))
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
