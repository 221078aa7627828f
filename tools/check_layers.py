#!/usr/bin/env python3
"""Guards the house's layer map: a file under src/ includes only headers of its own folder or of
folders below it. Prints every include that reaches up, with file and line, and fails on any."""
import pathlib
import re
import sys

# From the bottom up; main.cpp stands above them all.
LAYERS = ["platform", "gui", "common", "track", "race", "render", "editor", "game", "app"]
RANK = {name: i for i, name in enumerate(LAYERS)}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"/]+)/')


def folder_rank(src, path):
    rel = path.relative_to(src)
    if len(rel.parts) == 1:
        return len(LAYERS), rel.parts[0]  # src/main.cpp
    top = rel.parts[0]
    if top not in RANK:
        return None, top
    return RANK[top], top


def main():
    src = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "src").resolve()
    faults = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp", ".inc") or not path.is_file():
            continue
        rank, name = folder_rank(src, path)
        if rank is None:
            faults.append(f"{path.relative_to(src)}: folder '{name}' is not on the layer map")
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            target = m.group(1)
            if target not in RANK:
                faults.append(f"{path.relative_to(src)}:{number}: includes '{target}/', "
                              "which is not on the layer map")
            elif RANK[target] > rank:
                faults.append(f"{path.relative_to(src)}:{number}: {name} includes {target}/, "
                              "a higher layer")
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} include(s) break the layer map", file=sys.stderr)
        return 1
    print("every include keeps to the layer map")
    return 0


if __name__ == "__main__":
    sys.exit(main())
