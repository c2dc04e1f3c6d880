#!/usr/bin/env python3
"""The file-local name check against the compiler, over every batching.

For each fixture tree, each of its targets is compiled as a unity build
would compile it after files were added at its head: for every batch size
from 2 to the number of its sources and every number of files before them,
each batch one translation unit. The check passes a tree exactly when every
one of those builds compiles; a planted repeat builds as the tree stands
(batches of 2, nothing added) and fails once a file comes first.

  everybatching.py <compiler> <checker> <tree>...
"""

import os
import subprocess
import sys


def targets_of(tree):
    targets = {}
    with open(os.path.join(tree, "targets.txt"), encoding="utf-8") as handle:
        for line in handle:
            if line.strip():
                target, source = line.split(None, 1)
                targets.setdefault(target, []).append(os.path.join(tree, source.strip()))
    return targets


def batchings(sources):
    """(batch size, files added at the head, batches) of every batching."""
    for size in range(2, max(2, len(sources)) + 1):
        for added in range(size):
            listed = [None] * added + sources
            batches = [tuple(s for s in listed[at:at + size] if s) for at in range(0, len(listed), size)]
            yield size, added, [b for b in batches if b]


class Compiler:
    def __init__(self, command, tree):
        self.command = command
        self.tree = tree
        self.known = {}

    def compiles(self, batch):
        if batch not in self.known:
            unit = "".join('#include "%s"\n' % source for source in batch)
            run = subprocess.run([self.command, "-std=c++17", "-fsyntax-only", "-I", self.tree, "-x", "c++", "-"],
                                 input=unit.encode(), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                 timeout=120)
            self.known[batch] = run.returncode == 0
        return self.known[batch]


def judge(command, checker, tree):
    """What is wrong with the tree's verdicts, or None."""
    name = os.path.basename(os.path.normpath(tree))
    check = subprocess.run([sys.executable, checker, os.path.join(tree, "targets.txt")],
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=120)
    compiler = Compiler(command, tree)
    builds, broken, as_it_stands = 0, [], True
    for target, sources in sorted(targets_of(tree).items()):
        for size, added, batches in batchings(sources):
            failing = [b for b in batches if not compiler.compiles(b)]
            if failing:
                shown = " ".join(os.path.basename(s) for s in failing[0])
                broken.append("%s: batches of %d, %d added: %s" % (target, size, added, shown))
                if size == 2 and added == 0:
                    as_it_stands = False
            else:
                builds += 1
    passes = check.returncode == 0
    print("%s: the check %s; %d batchings build, %d do not%s"
          % (name, "passes" if passes else "fails", builds, len(broken),
             " (first: %s)" % broken[0] if broken else ""))
    if passes and broken:
        return "%s: the check passes a tree that does not build in every batching" % name
    if not passes and not broken:
        return "%s: the check fails a tree that builds in every batching" % name
    if broken and not as_it_stands:
        return "%s: the planted repeat breaks the build as it stands, not only once a file is added" % name
    return None


def main(arguments):
    if len(arguments) < 4:
        print(__doc__)
        return 2
    faults = [f for f in (judge(arguments[1], arguments[2], tree) for tree in arguments[3:]) if f]
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
