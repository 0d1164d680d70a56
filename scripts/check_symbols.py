#!/usr/bin/env python3
"""Checks the game's shared libraries' symbols against their links.

In the test build the game's libraries are shared (HF_SHARED_LIBS), and the
dynamic linker binds every use of a symbol to its first definition: a
function or object defined in two libraries would silently run one copy
for both. Inline functions and template instantiations are weak and may be
emitted by many libraries; only strong definitions (code, data, read-only
data, zeroed data) count.

A library also uses no symbol that only a library it does not stand on
defines (a model calling into the runtime, say): the shared build would
bind it at run time, and a static link could miss it.

Prints each fault and exits 1 when there is any. The build folder's
shared_libraries.txt and link_graph.txt (written by the configure step,
cmake/link_graph.cmake) name the libraries and their links.
Usage: scripts/check_symbols.py <build folder>
"""
import collections
import pathlib
import subprocess
import sys

STRONG = set("TDBRG")
# Symbols the linker defines in every shared library.
LINKER = {"__bss_start", "_edata", "_end", "_init", "_fini"}


def main():
    build = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "build/dev")
    listing_file = build / "shared_libraries.txt"
    if not listing_file.exists():
        print("check_symbols: %s not found (the configure step writes it)" % listing_file)
        return 1
    libraries = [pathlib.Path(line) for line in listing_file.read_text().split() if line]
    if not libraries:
        print("check_symbols: the build has no shared libraries of the game")
        return 1
    owners = collections.defaultdict(list)
    undefined = {}
    for library in libraries:
        for line in nm(library, "--defined-only"):
            fields = line.split()
            if len(fields) == 3 and fields[1] in STRONG and fields[2] not in LINKER:
                owners[fields[2]].append(library.name)
        undefined[library.name] = {line.split()[-1] for line in nm(library, "--undefined-only") if line.split()}
    faults = {symbol: libs for symbol, libs in owners.items() if len(libs) > 1}
    for symbol, libs in sorted(faults.items()):
        print("%s: defined in %s" % (demangle(symbol), ", ".join(libs)))

    # Uses of a symbol that only a library outside the user's links defines.
    names = {library.name: target_name(library) for library in libraries}
    links = read_links(build / "link_graph.txt")
    upward = []
    for library in libraries:
        reach = reachable(names[library.name], links)
        for symbol in sorted(undefined[library.name]):
            defining = owners.get(symbol, [])
            if defining and not any(names[lib] in reach for lib in defining):
                upward.append("%s uses %s, defined in %s, which it does not link"
                              % (library.name, demangle(symbol), ", ".join(defining)))
    for line in upward:
        print(line)
    if faults or upward:
        print("check_symbols: %d symbol(s) defined in more than one library, %d use(s) of a library not linked"
              % (len(faults), len(upward)))
        return 1
    print("check_symbols: %d libraries, no symbol defined twice or used from a library not linked" % len(libraries))
    return 0


def nm(library, which):
    return subprocess.run(["nm", "-D", which, str(library)], check=True, capture_output=True,
                          text=True).stdout.splitlines()


def demangle(symbol):
    return subprocess.run(["c++filt", symbol], capture_output=True, text=True).stdout.strip() or symbol


def target_name(library):
    """libhf_model.so -> hf_model."""
    name = library.name
    name = name[3:] if name.startswith("lib") else name
    return name.split(".so")[0]


def read_links(path):
    links = {}
    if path.exists():
        for line in path.read_text(encoding="utf-8").splitlines():
            if ":" in line:
                library, linked = line.split(":", 1)
                links[library.strip()] = linked.split()
    return links


def reachable(name, links):
    """The libraries a library stands on, directly or not, itself included."""
    seen, pending = {name}, [name]
    while pending:
        for linked in links.get(pending.pop(), ()):
            if linked not in seen:
                seen.add(linked)
                pending.append(linked)
    return seen


if __name__ == "__main__":
    sys.exit(main())
