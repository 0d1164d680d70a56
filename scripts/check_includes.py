#!/usr/bin/env python3
"""Checks the include lines of src/ and app/ against docs/architecture.md.

The page lists the layers bottom up, each with the folders it holds; a file
may include files of its own layer and of the layers below it. A folder
belongs to the layer of its longest listed prefix. The page also lists the
heavy headers, which only .cpp files and other heavy headers may include.

Prints one line per forbidden include and exits 1 when there is any.
Usage: scripts/check_includes.py [repository root]
"""
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SOURCES = (".hpp", ".cpp", ".h")


def block(text, name):
    match = re.search(r"<!-- %s:begin -->\s*```text\n(.*?)```\s*<!-- %s:end -->" % (name, name), text, re.S)
    if not match:
        sys.exit("check_includes: docs/architecture.md has no %s block" % name)
    return [line.split() for line in match.group(1).splitlines() if line.strip()]


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
    page = (root / "docs" / "architecture.md").read_text(encoding="utf-8")
    prefixes = {}  # folder prefix -> (layer rank, layer name)
    for rank, (name, *folders) in enumerate(block(page, "layers")):
        for folder in folders:
            prefixes[folder] = (rank, name)
    heavy = {line[0] for line in block(page, "heavy")}

    def layer_of(path):
        parts = path.split("/")
        for n in range(len(parts) - 1, 0, -1):
            found = prefixes.get("/".join(parts[:n]))
            if found:
                return found
        return None

    errors = []
    files = [p for top in ("src", "app") for p in sorted((root / top).rglob("*")) if p.suffix in SOURCES]
    for path in files:
        # Paths as the includes name them: relative to src/, or app/... for the app.
        rel = path.relative_to(root / "src").as_posix() if path.is_relative_to(root / "src") else \
            path.relative_to(root).as_posix()
        own = layer_of(rel)
        if own is None:
            errors.append("%s: the file lies in no layer of docs/architecture.md" % rel)
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            target = match.group(2)
            where = "%s:%d: " % (rel, number)
            if target in heavy and path.suffix != ".cpp" and rel not in heavy:
                errors.append(where + "%s is a heavy header: include it from .cpp files only" % target)
            if match.group(1) != '"':
                continue
            other = layer_of(target)
            if other is None:
                errors.append(where + "%s lies in no layer" % target)
            elif other[0] > own[0]:
                errors.append(where + "%s (%s) includes %s (%s), a higher layer" % (rel, own[1], target, other[1]))
    for error in errors:
        print(error)
    if errors:
        print("check_includes: %d forbidden include(s); the layers are in docs/architecture.md" % len(errors))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
