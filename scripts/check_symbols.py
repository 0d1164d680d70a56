#!/usr/bin/env python3
"""Checks that no symbol is defined in two of the game's shared libraries.

In the test build the game's libraries are shared (HF_SHARED_LIBS), and the
dynamic linker binds every use of a symbol to its first definition: a
function or object defined in two libraries would silently run one copy
for both. Inline functions and template instantiations are weak and may be
emitted by many libraries; only strong definitions (code, data, read-only
data, zeroed data) count.

Prints each symbol defined twice with its libraries and exits 1 when there
is any. The build folder's shared_libraries.txt (written by the configure
step, cmake/link_graph.cmake) names the libraries.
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
    for library in libraries:
        listing = subprocess.run(["nm", "-D", "--defined-only", str(library)], check=True, capture_output=True,
                                 text=True).stdout
        for line in listing.splitlines():
            fields = line.split()
            if len(fields) == 3 and fields[1] in STRONG and fields[2] not in LINKER:
                owners[fields[2]].append(library.name)
    faults = {symbol: libs for symbol, libs in owners.items() if len(libs) > 1}
    for symbol, libs in sorted(faults.items()):
        demangled = subprocess.run(["c++filt", symbol], capture_output=True, text=True).stdout.strip() or symbol
        print("%s: defined in %s" % (demangled, ", ".join(libs)))
    if faults:
        print("check_symbols: %d symbol(s) defined in more than one library" % len(faults))
        return 1
    print("check_symbols: %d libraries, no symbol defined twice" % len(libraries))
    return 0


if __name__ == "__main__":
    sys.exit(main())
