#!/usr/bin/env python3
"""Checks the code against the graph of docs/architecture.md.

The page lists every library of the game as a node: its tier (foundation,
model or runtime), the folders of src/ it is made of and the libraries it
depends on. A file belongs to the node of its longest listed folder. The
check prints one line per fault and exits 1 when there is any:

- every file of src/ lies in a node; the graph has no cycle;
- an include names a file of its own node, of the platform, of the
  foundation below it, or of a node it depends on; a runtime file may
  include any model; a foundation file includes only the foundation below
  it; app/ includes anything, the front end only the platform;
- heavy headers (the page's list) are included from .cpp files only;
- within a subsystem (and app/), no two folders include each other; the
  platform, the engine stand-in, is one library and is not held to it;
- with --links FILE (written by the configure step, cmake/link_graph.cmake):
  every library links exactly what the page says it depends on (models
  link the persistence foundation, runtime libraries hf_models, besides),
  and no library of the game is missing from the page.

Usage: scripts/check_includes.py [repository root] [--links FILE]
"""
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SOURCES = (".hpp", ".cpp", ".h")
TIERS = ("foundation", "model", "runtime")
# What every library of a tier links besides its listed dependencies.
IMPLICIT = {"model": ["hf_persistence_foundation"], "runtime": ["hf_models"], "foundation": []}


def block(text, name):
    match = re.search(r"<!-- %s:begin -->\s*```text\n(.*?)```\s*<!-- %s:end -->" % (name, name), text, re.S)
    if not match:
        sys.exit("check_includes: docs/architecture.md has no %s block" % name)
    return [line for line in match.group(1).splitlines() if line.strip() and not line.lstrip().startswith("#")]


def read_graph(page, errors):
    """Lines `tier library: folder... <- library...` -> nodes by library."""
    nodes = {}
    for line in block(page, "graph"):
        match = re.match(r"\s*(\w+)\s+(\w+):\s*([^<]*?)\s*<-\s*(.*)$", line)
        if not match or match.group(1) not in TIERS:
            errors.append("docs/architecture.md: graph line not understood: " + line.strip())
            continue
        tier, library, folders, deps = match.groups()
        nodes[library] = {"tier": tier, "folders": folders.split(), "deps": deps.split()}
    return nodes


def cycle_in(nodes):
    state = {}

    def visit(name, path):
        state[name] = 1
        for dep in nodes[name]["deps"]:
            if dep not in nodes:
                continue
            if state.get(dep) == 1:
                return path + [name, dep]
            if dep not in state:
                found = visit(dep, path + [name])
                if found:
                    return found
        state[name] = 2
        return None

    for name in nodes:
        if name not in state:
            found = visit(name, [])
            if found:
                return found
    return None


def main():
    args = sys.argv[1:]
    links_file = None
    if "--links" in args:
        at = args.index("--links")
        links_file = pathlib.Path(args[at + 1])
        del args[at:at + 2]
    root = pathlib.Path(args[0] if args else pathlib.Path(__file__).resolve().parent.parent)
    page = (root / "docs" / "architecture.md").read_text(encoding="utf-8")
    errors = []
    nodes = read_graph(page, errors)
    heavy = {line.split()[0] for line in block(page, "heavy")}
    for library, node in nodes.items():
        for dep in node["deps"]:
            if dep not in nodes:
                errors.append("docs/architecture.md: %s depends on %s, which is not in the graph" % (library, dep))
            elif node["tier"] == "model" and nodes[dep]["tier"] != "model":
                errors.append("docs/architecture.md: the model %s depends on %s, which is not a model" % (library, dep))
            elif node["tier"] == "foundation" and nodes[dep]["tier"] != "foundation":
                errors.append("docs/architecture.md: the foundation %s depends on %s" % (library, dep))
            elif node["tier"] == "runtime" and nodes[dep]["tier"] != "runtime":
                errors.append("docs/architecture.md: the runtime %s lists %s; runtimes reach models through hf_models"
                              % (library, dep))
    cycle = cycle_in(nodes)
    if cycle:
        errors.append("docs/architecture.md: the graph has a cycle: " + " -> ".join(cycle))

    owners = {}
    for library, node in nodes.items():
        for folder in node["folders"]:
            owners[folder] = library

    def node_of(path):
        if path.startswith("app/"):
            return "app"
        if path.startswith("frontend/"):
            return "frontend"
        parts = path.split("/")
        for n in range(len(parts) - 1, 0, -1):
            found = owners.get("/".join(parts[:n]))
            if found:
                return found
        return None

    foundation_reach = {}

    def reach(library):
        """The foundation libraries a foundation library stands on, itself included."""
        if library not in foundation_reach:
            found = {library}
            for dep in nodes[library]["deps"]:
                if dep in nodes and nodes[dep]["tier"] == "foundation":
                    found |= reach(dep)
            foundation_reach[library] = found
        return foundation_reach[library]

    def allowed(own, other):
        if own == other or own == "app" or other == "hf_platform":
            return True
        if own == "frontend" or other in ("app", "frontend"):
            return False
        mine, theirs = nodes[own], nodes[other]
        if theirs["tier"] == "foundation":
            return mine["tier"] != "foundation" or other in reach(own)
        if mine["tier"] == "foundation":
            return False
        if mine["tier"] == "runtime" and theirs["tier"] == "model":
            return True
        return other in mine["deps"]

    folder_edges = set()
    files = [p for top in ("src", "app") for p in sorted((root / top).rglob("*")) if p.suffix in SOURCES]
    for path in files:
        rel = path.relative_to(root / "src").as_posix() if path.is_relative_to(root / "src") else \
            path.relative_to(root).as_posix()
        own = node_of(rel)
        if own is None:
            errors.append("%s: the file lies in no node of docs/architecture.md" % rel)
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
            other = node_of(target)
            if other is None:
                errors.append(where + "%s lies in no node" % target)
                continue
            if not allowed(own, other):
                errors.append(where + "%s (%s) includes %s (%s), which the graph does not allow"
                              % (rel, own, target, other))
            here, there = rel.rsplit("/", 1)[0], target.rsplit("/", 1)[0]
            if here != there and here.split("/")[0] == there.split("/")[0] != "platform" and "/" in target:
                folder_edges.add((here, there))
    for here, there in sorted(folder_edges):
        if here < there and (there, here) in folder_edges:
            errors.append("%s and %s include each other" % (here, there))

    if links_file is not None:
        built = {}
        for line in links_file.read_text(encoding="utf-8").splitlines():
            if ":" in line:
                library, links = line.split(":", 1)
                built[library.strip()] = set(links.split())
        for library, links in sorted(built.items()):
            if not library.startswith("hf_") or library in ("hf_game", "hf_frontend", "hf_models", "hf_options") \
                    or library.startswith("hf_test"):
                continue
            if library not in nodes:
                errors.append("%s: a library that docs/architecture.md does not list" % library)
                continue
            expected = set(nodes[library]["deps"]) | set(IMPLICIT[nodes[library]["tier"]])
            if library == "hf_platform":
                expected = set()
            for extra in sorted(links - expected):
                errors.append("%s links %s, which docs/architecture.md does not list" % (library, extra))
            for missing in sorted(expected - links):
                errors.append("%s does not link %s, which docs/architecture.md lists" % (library, missing))
        for library in sorted(set(nodes) - set(built)):
            errors.append("%s: listed in docs/architecture.md but not built" % library)

    for error in errors:
        print(error)
    if errors:
        print("check_includes: %d fault(s) against the graph of docs/architecture.md" % len(errors))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
