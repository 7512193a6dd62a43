#!/usr/bin/env python3
"""Layering of the sources, read from their #include lines.

1. No file of a computing layer (moistair/, plot/, fields/, <program>/model/) reaches a
   header of console/ or of a <program>/dialogue/ folder, directly or through
   other headers.
2. The project's headers include each other in no cycle.

An include is resolved as the compiler would find it with every include root of
the project on its path: "x" first beside the including file, then, like <x>,
in each <folder>/include and each tests folder (test targets share helpers).
A quoted include found nowhere is a fault, so that no edge goes unseen.  The
build gives each target only the roots of what it links; this check assumes
none of that, so it also sees a header that no computing source compiles and a
computing target that has been linked to the console.  Includes inside #if
blocks count too: reaching the console in one configuration is reaching it.

Usage: layering_check.py <source root>; exit status 0 when both hold.
"""
import os
import re
import sys
from pathlib import Path

SUFFIXES = {".hpp", ".h", ".cpp", ".cc", ".ipp", ".tpp"}
INCLUDE = re.compile(r'^\s*#\s*include\s*(?:"([^"]+)"|<([^>]+)>|(.*))')


def walk(root):
    """The project's source files and include roots; build trees and hidden folders left out."""
    files, roots = [], []
    for folder, subfolders, names in os.walk(root):
        subfolders[:] = sorted(d for d in subfolders if not d.startswith((".", "build")))
        roots += [Path(folder, d) for d in subfolders if d in ("include", "tests")]
        files += [Path(folder, n).resolve() for n in sorted(names) if Path(n).suffix in SUFFIXES]
    return files, roots


def layer(rel):
    """'model', 'console' (console or dialogue) or None for a path relative to the root."""
    parts = rel.parts
    second = parts[1] if len(parts) > 2 else None
    if parts[0] in ("moistair", "plot", "fields") or second == "model":
        return "model"
    if parts[0] == "console" or second == "dialogue":
        return "console"
    return None


def include_graph(root, files, roots):
    """Each project file -> the project files its include lines name; plus the faults found."""
    known = set(files)
    graph, faults = {}, []
    for f in files:
        graph[f] = []
        for number, line in enumerate(f.read_text(encoding="utf-8", errors="replace").splitlines(), 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            quoted, angled, other = m.groups()
            if other is not None:
                faults.append(f"{f.relative_to(root)}:{number}: include not followed: {line.strip()}")
                continue
            name = quoted or angled
            beside = (f.parent / name).resolve()
            if quoted and beside in known:
                found = [beside]
            else:   # every root that has it: the build may put any of them first
                found = [(d / name).resolve() for d in roots if (d / name).resolve() in known]
            if quoted and not found:
                faults.append(f"{f.relative_to(root)}:{number}: no such project header: {name}")
            graph[f].extend(dict.fromkeys(found))
    return graph, faults


def path_to(graph, start, wanted):
    """Shortest include chain from start to a file for which wanted() holds, or None."""
    previous, queue = {start: None}, [start]
    for f in queue:
        if f is not start and wanted(f):
            chain = [f]
            while previous[chain[-1]] is not None:
                chain.append(previous[chain[-1]])
            return chain[::-1]
        for g in graph[f]:
            if g not in previous:
                previous[g] = f
                queue.append(g)
    return None


def cycles(graph):
    """One include cycle (a list of files, first == last) for each back edge found."""
    found, state, stack = [], {}, []

    def visit(f):
        state[f] = "open"
        stack.append(f)
        for g in graph[f]:
            if state.get(g) == "open":
                found.append(stack[stack.index(g):] + [g])
            elif g not in state:
                visit(g)
        stack.pop()
        state[f] = "done"

    for f in graph:
        if f not in state:
            visit(f)
    return found


def main():
    root = Path(sys.argv[1]).resolve()
    files, roots = walk(root)
    graph, faults = include_graph(root, files, roots)
    show = lambda chain: " -> ".join(str(f.relative_to(root)) for f in chain)
    crossings = {}   # (including file, console or dialogue header) -> the chains through it
    for f in files:
        if layer(f.relative_to(root)) == "model":
            chain = path_to(graph, f, lambda g: layer(g.relative_to(root)) == "console")
            if chain:
                crossings.setdefault(tuple(chain[-2:]), []).append(chain)
    for chains in crossings.values():
        faults.append(f"computing layer reaches the console or a dialogue: {show(min(chains, key=len))}"
                      f" ({len(chains)} computing file(s) through this include)")
    faults += [f"include cycle: {show(c)}" for c in cycles(graph)]
    for fault in faults:
        print(fault, file=sys.stderr)
    checked = sum(layer(f.relative_to(root)) == "model" for f in files)
    print(f"{len(files)} files, {checked} in computing layers: "
          + ("layering holds" if not faults else f"{len(faults)} fault(s)"))
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
