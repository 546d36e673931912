#!/usr/bin/env python3
"""Puts the names of services/loop_codes.h in place of bare loop codes.

    tools/name_loop_codes.py [--check]

A loop code is the first value of msg::kLoopLimit. This rewrites, in every
production source:
- a bare code in that place of a recorder call
  (`B_MESSAG(msg::kLoopLimit, msg::kError, 0, 0, 0, 5.0f, ...`);
- a file's own constant for a code (`constexpr float kRadiusLoop = 38.0f;`,
  any constant whose name holds "Loop" and whose value is a bare code): its
  uses become the name (`loop::kUBendRadii`) and the constant goes, with a
  comment block above it that only introduces loop codes.
A code the header does not name is listed and the exit status is 1: name it
in the header and run again. With --check nothing is written; the status is
1 when anything would change. Safe to run again on a named tree.
"""
import os
import re
import sys

from naming_common import ROOT, finish, header_numbers, production_sources

HEADER = "services/loop_codes.h"

NUMBER = r"(\d+)(?:\.0*)?f?"
DEFINITION = re.compile(r"^(\s*)(?:inline\s+)?constexpr\s+(?:float|double|int|std::int64_t)\s+(.*?);(\s*//.*)?$")
DECLARATOR = re.compile(r"^\s*(k\w*Loop\w*)\s*=\s*(?:" + NUMBER + r"|(msg::kLoop\w+))\s*$")
# Codes once named in the message recorder's namespace.
FORMER = {"msg::kLoopUhxExpansionSearch": 50}
LITERAL_SITE = re.compile(r"(B_MESSAG\(\s*msg::kLoopLimit\s*,\s*msg::kError\s*,\s*[^,]+,\s*[^,]+,\s*[^,]+,\s*)"
                          + r"(\d+)(?:\.0*)?f?(\s*,)")


def codes():
    return header_numbers(HEADER)


def sources():
    return production_sources(exclude=HEADER)


def drop_definitions(text, table, unnamed, where):
    """Removes the file's own loop-code constants; returns the new text and
    {constant: name}."""
    lines = text.split("\n")
    found = {}
    out = []
    i = -1
    while i + 1 < len(lines):
        i += 1
        line = lines[i]
        first = i
        # A definition over several lines is read as one.
        if re.match(r"\s*(?:inline\s+)?constexpr\b", line) and ";" not in line:
            while ";" not in line and i + 1 < len(lines):
                i += 1
                line += " " + lines[i].strip()
        m = DEFINITION.match(line)
        if not m:
            out.extend(lines[first:i + 1])
            continue
        if not m:
            out.append(line)
            continue
        declarators = m.group(2).split(",")
        kept = []
        for d in declarators:
            dm = DECLARATOR.match(d)
            if dm and "Limit" in dm.group(1):
                dm = None
            code = None
            if dm:
                code = int(dm.group(2)) if dm.group(2) else FORMER.get(dm.group(3))
            if code is not None and code in table:
                found[dm.group(1)] = table[code]
            else:
                if dm:
                    unnamed.append(f"{where}:{first + 1}: loop code of {dm.group(1)} has no name in {HEADER}")
                kept.append(d)
        if len(kept) == len(declarators):
            out.extend(lines[first:i + 1])
            continue
        if kept:
            head = line[:line.index(m.group(2))]
            out.append(head + ",".join(kept).strip() + ";" + (m.group(3) or ""))
            continue
        # The whole definition goes, and a comment block above it that only
        # introduces loop codes.
        j = len(out)
        while j > 0 and out[j - 1].strip().startswith("//"):
            j -= 1
        if j < len(out) and re.match(r"\s*// Loop codes? ", out[j]):
            del out[j:]
        # No blank line left just before a closing brace.
        if out and out[-1].strip() == "" and i + 1 < len(lines) and lines[i + 1].startswith("}"):
            out.pop()
    return "\n".join(out), found


def with_include(text):
    """Adds the header's include to a file that names a loop and lacks it."""
    include = '#include "' + HEADER + '"'
    if not re.search(r"\bloop::k", text) or include in text:
        return text
    lines = text.split("\n")
    ours = [i for i, l in enumerate(lines) if l.startswith('#include "')]
    if not ours:
        return text
    at = next((i for i in ours if lines[i] > include), ours[-1] + 1)
    lines.insert(at, include)
    return "\n".join(lines)


def main():
    check = "--check" in sys.argv[1:]
    table = codes()
    files = list(sources())
    texts = {f: open(os.path.join(ROOT, f)).read() for f in files}
    unnamed = []
    # A header's constants are used by the files that include it.
    shared, own = {}, {}
    for f in files:
        new, found = drop_definitions(texts[f], table, unnamed, f)
        if found:
            own[f] = (new, found)
            if f.endswith(".h"):
                shared.update(found)
    changed = []
    for f in files:
        text = own[f][0] if f in own else texts[f]
        names = dict(shared)
        if f in own:
            names.update(own[f][1])
        for constant, name in names.items():
            text = re.sub(r"\b(?:\w+::)?" + constant + r"\b", "loop::" + name, text)

        def literal(m):
            code = int(m.group(2))
            if code not in table:
                unnamed.append(f"{f}: loop code {code} has no name in {HEADER}")
                return m.group(0)
            return m.group(1) + "loop::" + table[code] + m.group(3)

        text = LITERAL_SITE.sub(literal, text)
        text = with_include(text)
        if text != texts[f]:
            changed.append(f)
            if not check:
                with open(os.path.join(ROOT, f), "w") as out:
                    out.write(text)
    return finish(unnamed, changed, check, "loop codes")


if __name__ == "__main__":
    sys.exit(main())
