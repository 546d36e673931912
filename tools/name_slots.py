#!/usr/bin/env python3
"""Puts the names of common/component_master.h in place of bare component
numbers and slot numbers.

    tools/name_slots.py [--check] [--tests] [FOLDER ...]

Rewrites, in every production source (or only in the FOLDERs given; with
--tests in the sources under tests/ instead), an element of a component
master array read by bare digits, `ZOD(38)`, `ZTKS(125)`, to its name:
- `ZDIMA(10)` becomes `ZDIMA(cmw::kDifferentialDesignPressure)` where the
  header's `cmw::` names that number for that array (the arrays a name
  belongs to stand at the start of its comment: `// ZDIMA: ...`);
- otherwise the number's name in `comp::` (a component) or `slot::` (a
  configuration slot): `ZOD(comp::kTubes)`, `ZTKS(slot::kTubeSide)`. A number
  with several names takes the first that is not a range end (`...First`,
  `...Last`) nor a part offset of the nozzles; one named only as a range end
  is not named from digits;
- otherwise, a number inside a range the header names by its ends
  (`kLiftingLugFirst`, `kLiftingLugLast`) or a part of nozzle n (n + the
  offset of the part, `kNozzleFlange`) is computed from the name:
  `ZMAT(comp::kNozzleFirst + 1)`, `ZOD(comp::kNozzleFlange + 2)`.
A number the header does not name is listed and the exit status is 1: name
it in the header and run again. With --check nothing is written; the status
is 1 when anything would change. Safe to run again on a named tree.
"""
import os
import re
import sys

from naming_common import ROOT, finish, production_sources, test_sources, write_changes

HEADER = "common/component_master.h"
ARRAY = re.compile(r"inline constexpr MasterArray (Z\w+)\{\d+\};")
CONSTANT = re.compile(r"^\s*constexpr int (k\w+) = (\d+);\s*(?://\s*(.*))?$")
NAMESPACE = re.compile(r"^namespace (\w+) \{")
LITERAL = re.compile(r'("(?:\\.|[^"\\\n])*")')


def names():
    """(arrays, by number {n: qualified name or expression}, by word
    {(array, n): name})."""
    text = open(os.path.join(ROOT, HEADER)).read()
    arrays = set(ARRAY.findall(text))
    candidates, words, ends, parts = {}, {}, {}, []
    space, offsets = None, False
    for line in text.split("\n"):
        m = NAMESPACE.match(line)
        if m:
            space = m.group(1)
            continue
        if line.startswith("}"):
            space = None
            continue
        if space not in ("comp", "slot", "cmw"):
            continue
        if line.strip().startswith("//"):
            offsets = "Parts of nozzle" in line
            continue
        m = CONSTANT.match(line)
        if not m:
            continue
        name, number, comment = m.group(1), int(m.group(2)), m.group(3) or ""
        if space == "cmw":
            owners = re.match(r"((?:Z\w+)(?:,\s*Z\w+)*):", comment)
            if not owners:
                sys.exit(f"{HEADER}: cmw::{name} names no array in its comment")
            for array in re.split(r",\s*", owners.group(1)):
                if (array, number) in words:
                    sys.exit(f"{HEADER}: {array}({number}) is named twice")
                words[(array, number)] = "cmw::" + name
            continue
        if offsets and name.startswith("kNozzle"):
            parts.append((name, number))
            continue
        offsets = False
        end = re.search(r"(First|Last)$", name)
        if end and space == "comp":
            ends.setdefault(name[:end.start()], {})[end.group(1)] = number
        ranked = 1 if end else 0
        candidates.setdefault(number, []).append((ranked, space + "::" + name))
    # A number named only as the end of a range (the lifting lugs 8..10) is
    # not put in place of digits: it is a word of some array there.
    by_number = {n: sorted(c, key=lambda x: x[0])[0][1] for n, c in candidates.items() if min(c)[0] == 0}
    computed = {}
    for stem, pair in ends.items():
        if "First" in pair and "Last" in pair:
            for n in range(pair["First"], pair["Last"] + 1):
                step = n - pair["First"]
                computed.setdefault(n, f"comp::{stem}First" + (f" + {step}" if step else ""))
    for name, offset in parts:
        for k in range(1, 11):
            computed.setdefault(offset + k, f"comp::{name} + {k}")
    for n, expression in computed.items():
        by_number.setdefault(n, expression)
    return arrays, by_number, words


def rewrite(text, arrays, by_number, words, unnamed, where):
    pattern = re.compile(r"(?<![\w.>:])(" + "|".join(sorted(arrays)) + r")\((\s*)(\d+)(\s*)\)")

    def name(m):
        array, number = m.group(1), int(m.group(3))
        named = words.get((array, number)) or by_number.get(number)
        if named is None:
            unnamed.add((where, f"{array}({number})"))
            return m.group(0)
        return f"{array}({m.group(2)}{named}{m.group(4)})"

    # Text in a string literal is output, not an index.
    pieces = LITERAL.split(text)
    return "".join(p if i % 2 else pattern.sub(name, p) for i, p in enumerate(pieces))


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    check = "--check" in sys.argv[1:]
    arrays, by_number, words = names()
    if "--tests" in sys.argv[1:]:
        # The fixtures of the naming test spell bare numbers on purpose.
        files = [f for f in test_sources() if not f.startswith("tests/named_numbers/")
                 and (not args or f.startswith(tuple(a.rstrip("/") + "/" for a in args)))]
    else:
        files = [f for f in production_sources(exclude=HEADER)
                 if not args or f.startswith(tuple(a.rstrip("/") + "/" for a in args))]
    unnamed = set()
    changed = write_changes(files, lambda f, text: rewrite(text, arrays, by_number, words, unnamed, f), check)
    return finish([f"{f}: {what} has no name in {HEADER}" for f, what in sorted(unnamed)], changed, check, "slots")


if __name__ == "__main__":
    sys.exit(main())
