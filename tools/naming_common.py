"""The file walk the naming tools share (tools/name_*.py).

Production sources are the .cpp and .h files of every top folder of the
repository except tests, install, examples, docs, tools, hidden folders and
build folders; tests/named_numbers walks the same files.
"""
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
NOT_PRODUCTION = {"tests", "install", "examples", "docs", "tools", ".git", ".ci"}


def _walk(top):
    for folder, dirs, files in os.walk(os.path.join(ROOT, top)):
        dirs.sort()
        for f in sorted(files):
            if f.endswith((".cpp", ".h")):
                yield os.path.relpath(os.path.join(folder, f), ROOT)


def production_sources(exclude=()):
    """Relative paths of the production sources, in a fixed order; `exclude`
    is a path (or paths) left out, the header that defines the names."""
    exclude = {exclude} if isinstance(exclude, str) else set(exclude)
    for top in sorted(os.listdir(ROOT)):
        if top in NOT_PRODUCTION or top.startswith("build") or top.startswith("."):
            continue
        if not os.path.isdir(os.path.join(ROOT, top)):
            continue
        for path in _walk(top):
            if path not in exclude:
                yield path


def test_sources():
    """Relative paths of the sources under tests/."""
    yield from _walk("tests")


def read(path):
    with open(os.path.join(ROOT, path)) as f:
        return f.read()


def write_changes(files, rewrite, check):
    """Applies rewrite(path, text) -> text to each file; writes the changed
    ones unless `check`; returns the paths that changed (or would)."""
    changed = []
    for f in files:
        text = read(f)
        new = rewrite(f, text)
        if new != text:
            changed.append(f)
            if not check:
                with open(os.path.join(ROOT, f), "w") as out:
                    out.write(new)
    return changed


def finish(unnamed, changed, check, verb):
    """Prints the lines of what has no name and the files that changed (or
    would: `verb` says what was named); returns the exit status, 1 when
    anything is unnamed or, with `check`, changed."""
    for line in unnamed:
        print(line)
    for f in changed:
        print(("would name " if check else "named ") + verb + " in " + f)
    return 1 if unnamed or (check and changed) else 0


def header_numbers(header):
    """{number: name} of the `constexpr std::int64_t kName = N;` lines of
    `header`; a number named twice stops the tool."""
    table = {}
    for name, number in re.findall(r"constexpr std::int64_t (k\w+) = (\d+);", read(header)):
        if int(number) in table:
            sys.exit(f"{header}: {number} is named twice ({table[int(number)]}, {name})")
        table[int(number)] = name
    return table
