#!/usr/bin/env python3
"""Checks the code against the tiers of docs/architecture.md.

The page lists every library of the game in its graph block, one line each:
`tier library: folder... <- library...`, with its tier (foundation, model
or runtime), the folders of src/ it is made of and the libraries it links.
A folder `*` stands for every subsystem folder of src/ (each one but
platform/ and frontend/) and `*/model` for each of their model/ folders; a
folder a library names itself wins over the same folder reached through a
`*`, and a file belongs to the library of its longest folder. The check
prints one line per fault and exits 1 when there is any:

- every file of src/ lies in a library; the graph has no cycle, and a
  library links only its own tier or the tiers below (a foundation only
  the foundation, a model the foundation and models);
- an include names a file of its own library or of one it stands on,
  directly or not: the platform includes only itself, the foundation the
  platform and itself, a model the foundation and every model, a runtime
  anything but app/ and the front end; app/ includes anything, the front
  end only the platform;
- heavy headers (the page's list) are included from .cpp files only;
- within a subsystem (and app/), no two folders include each other; the
  platform, the engine stand-in, is not held to it;
- with --links FILE (written by the configure step, cmake/link_graph.cmake):
  every library links exactly what the page says it depends on, no library
  of the game is missing from the page, and no chain of libraries, from
  the platform to the executable, is longer than MAX_CHAIN.

Usage: scripts/check_includes.py [repository root] [--links FILE]
"""
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SOURCES = (".hpp", ".cpp", ".h")
TIERS = ("foundation", "model", "runtime")
# The tiers each tier may link, besides its own.
BELOW = {"foundation": set(), "model": {"foundation"}, "runtime": {"foundation", "model"}}
# Folders of src/ that are libraries of their own outside the graph's `*`.
OWN_LISTS = ("platform", "frontend")
# Libraries of the build that are not the game's tiers: the platform and the
# front end (their own lists), the executable's library and the test fixtures.
NOT_IN_GRAPH = ("hf_game", "hf_frontend", "hf_options", "hordefall")
# The longest chain of libraries, counted in libraries, from the platform to
# the executable.
MAX_CHAIN = 6


def block(text, name):
    match = re.search(r"<!-- %s:begin -->\s*```text\n(.*?)```\s*<!-- %s:end -->" % (name, name), text, re.S)
    if not match:
        sys.exit("check_includes: docs/architecture.md has no %s block" % name)
    return [line for line in match.group(1).splitlines() if line.strip() and not line.lstrip().startswith("#")]


def read_graph(page, errors):
    """Lines `tier library: folder... <- library...` -> libraries by name."""
    nodes = {}
    for line in block(page, "graph"):
        match = re.match(r"\s*(\w+)\s+(\w+):\s*([^<]*?)\s*<-\s*(.*)$", line)
        if not match or match.group(1) not in TIERS:
            errors.append("docs/architecture.md: graph line not understood: " + line.strip())
            continue
        tier, library, folders, deps = match.groups()
        nodes[library] = {"tier": tier, "folders": folders.split(), "deps": deps.split()}
    return nodes


def folder_owners(nodes, src):
    """Folder -> library: named folders first, then those a `*` reaches."""
    subsystems = sorted(p.name for p in src.iterdir() if p.is_dir() and p.name not in OWN_LISTS) \
        if src.is_dir() else []
    owners = {}
    for wildcard in (False, True):
        for library, node in nodes.items():
            for pattern in node["folders"]:
                if pattern.startswith("*") != wildcard:
                    continue
                if wildcard:
                    found = [s + pattern[1:] for s in subsystems if (src / (s + pattern[1:])).is_dir()]
                else:
                    found = [pattern]
                for folder in found:
                    owners.setdefault(folder, library)
    return owners


def cycle_in(edges):
    state = {}

    def visit(name, path):
        state[name] = 1
        for dep in edges.get(name, ()):
            if dep not in edges:
                continue
            if state.get(dep) == 1:
                return path + [name, dep]
            if dep not in state:
                found = visit(dep, path + [name])
                if found:
                    return found
        state[name] = 2
        return None

    for name in edges:
        if name not in state:
            found = visit(name, [])
            if found:
                return found
    return None


def longest_chain(edges):
    """The longest path of an acyclic graph, as the list of its libraries."""
    memo = {}

    def chain(name):
        if name not in memo:
            memo[name] = [name]
            best = []
            for dep in edges.get(name, ()):
                if dep in edges:
                    below = chain(dep)
                    if len(below) > len(best):
                        best = below
            memo[name] = [name] + best
        return memo[name]

    return max((chain(name) for name in edges), key=len, default=[])


def check(root, links_file=None):
    """The faults of the tree at root, as lines."""
    root = pathlib.Path(root)
    src = root / "src"
    page = (root / "docs" / "architecture.md").read_text(encoding="utf-8")
    errors = []
    nodes = read_graph(page, errors)
    heavy = {line.split()[0] for line in block(page, "heavy")}
    for library, node in nodes.items():
        for dep in node["deps"]:
            if dep == "hf_platform":
                continue
            if dep not in nodes:
                errors.append("docs/architecture.md: %s depends on %s, which is not in the graph" % (library, dep))
            elif nodes[dep]["tier"] != node["tier"] and nodes[dep]["tier"] not in BELOW[node["tier"]]:
                errors.append("docs/architecture.md: the %s %s depends on the %s %s"
                              % (node["tier"], library, nodes[dep]["tier"], dep))
    cycle = cycle_in({library: node["deps"] for library, node in nodes.items()})
    if cycle:
        errors.append("docs/architecture.md: the graph has a cycle: " + " -> ".join(cycle))

    owners = folder_owners(nodes, src)

    def node_of(path):
        if path.startswith("app/"):
            return "app"
        parts = path.split("/")
        if parts[0] in OWN_LISTS:
            return "hf_" + parts[0]
        for n in range(len(parts) - 1, 0, -1):
            found = owners.get("/".join(parts[:n]))
            if found:
                return found
        return None

    reached = {}

    def reach(library):
        """The libraries a library stands on, directly or not, itself included."""
        if library not in reached:
            reached[library] = {library}
            for dep in nodes.get(library, {}).get("deps", ()):
                reached[library] = reached[library] | reach(dep)
        return reached[library]

    def allowed(own, other):
        if own == other or own == "app" or other == "hf_platform":
            return True
        if own in ("hf_frontend", "hf_platform") or other in ("app", "hf_frontend"):
            return False
        return other in reach(own)

    folder_edges = set()
    files = [p for top in ("src", "app") for p in sorted((root / top).rglob("*")) if p.suffix in SOURCES]
    for path in files:
        rel = path.relative_to(src).as_posix() if path.is_relative_to(src) else path.relative_to(root).as_posix()
        own = node_of(rel)
        if own is None:
            errors.append("%s: the file lies in no library of docs/architecture.md" % rel)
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
                errors.append(where + "%s lies in no library" % target)
                continue
            if not allowed(own, other):
                errors.append(where + "%s (%s) includes %s (%s), which the tiers do not allow"
                              % (rel, own, target, other))
            here, there = rel.rsplit("/", 1)[0], target.rsplit("/", 1)[0]
            if here != there and here.split("/")[0] == there.split("/")[0] != "platform" and "/" in target:
                folder_edges.add((here, there))
    for here, there in sorted(folder_edges):
        if here < there and (there, here) in folder_edges:
            errors.append("%s and %s include each other" % (here, there))

    if links_file is not None:
        built = {}
        for line in pathlib.Path(links_file).read_text(encoding="utf-8").splitlines():
            if ":" in line:
                library, links = line.split(":", 1)
                built[library.strip()] = set(links.split())
        for library, links in sorted(built.items()):
            if library in NOT_IN_GRAPH or library == "hf_platform" or library.startswith("hf_test") \
                    or not library.startswith("hf_"):
                continue
            if library not in nodes:
                errors.append("%s: a library that docs/architecture.md does not list" % library)
                continue
            expected = set(nodes[library]["deps"])
            for extra in sorted(links - expected):
                errors.append("%s links %s, which docs/architecture.md does not list" % (library, extra))
            for missing in sorted(expected - links):
                errors.append("%s does not link %s, which docs/architecture.md lists" % (library, missing))
        for library in sorted(set(nodes) - set(built)):
            errors.append("%s: listed in docs/architecture.md but not built" % library)
        chain = longest_chain(built)
        if len(chain) > MAX_CHAIN:
            errors.append("the longest chain of libraries has %d, more than %d: %s"
                          % (len(chain), MAX_CHAIN, " -> ".join(chain)))
    return errors


def main():
    args = sys.argv[1:]
    links_file = None
    if "--links" in args:
        at = args.index("--links")
        links_file = pathlib.Path(args[at + 1])
        del args[at:at + 2]
    root = pathlib.Path(args[0] if args else pathlib.Path(__file__).resolve().parent.parent)
    errors = check(root, links_file)
    for error in errors:
        print(error)
    if errors:
        print("check_includes: %d fault(s) against the tiers of docs/architecture.md" % len(errors))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
