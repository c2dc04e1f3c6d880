#!/usr/bin/env python3
"""A unity target compiled as one batch, forward and backward.

Every source of the target in one translation unit, in the target's order
and then reversed, compiled (syntax only) as the build compiles its
batches: each pair of sources meets in both orders, which is every
batching that files added at its head could make. It holds the tree as it
stands to what the name check reasons: whatever the check cannot see (a
name from a system header one source alone includes) fails here.

  onebatch.py <compile_commands.json> <unity sources list> <target> <folder for the units>
"""

import json
import os
import shlex
import subprocess
import sys
import time


def command_for(commands, target):
    """The build's own command for one of the target's sources, as words."""
    marker = "/%s.dir/" % target
    for entry in commands:
        words = entry.get("arguments") or shlex.split(entry["command"])
        if "-o" in words and marker in words[words.index("-o") + 1]:
            return words, entry["directory"]
    return None, None


def syntax_only(words, unit):
    """The command, compiling unit for its syntax and writing nothing."""
    out, skip = [], 0
    for index, word in enumerate(words):
        if skip:
            skip -= 1
            continue
        if word in ("-o", "-c", "-MT", "-MF"):
            skip = 1
            continue
        if word in ("-MD", "-MMD"):
            continue
        out.append(word)
    return out + ["-fsyntax-only", unit]


def main(arguments):
    if len(arguments) != 5:
        print(__doc__)
        return 2
    compile_commands, listing, target, folder = arguments[1:]
    with open(compile_commands, encoding="utf-8") as handle:
        words, directory = command_for(json.load(handle), target)
    if not words:
        print("no compile command of %s in %s" % (target, compile_commands))
        return 1
    base = os.path.dirname(os.path.abspath(listing))
    with open(listing, encoding="utf-8") as handle:
        sources = [os.path.join(base, line.split(None, 1)[1].strip())
                   for line in handle if line.strip() and line.split(None, 1)[0] == target]
    os.makedirs(folder, exist_ok=True)
    failed = False
    for order, listed in (("forward", sources), ("backward", list(reversed(sources)))):
        unit = os.path.join(folder, "%s_%s.cxx" % (target, order))
        with open(unit, "w", encoding="utf-8") as handle:
            handle.write("".join('#include "%s"\n' % source for source in listed))
        started = time.monotonic()
        run = subprocess.run(syntax_only(words, unit), cwd=directory, stdout=subprocess.PIPE,
                             stderr=subprocess.STDOUT, timeout=1200)
        took = time.monotonic() - started
        errors = [line for line in run.stdout.decode(errors="replace").splitlines() if "error" in line]
        print("%s, %d sources %s in one batch: %s in %.1f s"
              % (target, len(listed), order, "compiles" if run.returncode == 0 else "fails", took))
        for line in errors[:20]:
            print("  " + line)
        failed = failed or run.returncode != 0
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
