#!/usr/bin/env python3
"""Puts the names of common/input_items.h in place of bare input item numbers.

    tools/name_input_items.py [--check]
    tools/name_input_items.py --evidence [ITEM ...]

In every production source this rewrites
- `RAW_INPUT(<digits>)` and `INPUT_SPECIFIED(<digits>)` to `RAW_INPUT(in::kName)`,
  also in the two branches of a choice (`RAW_INPUT(front ? 1031 : 1081)`);
- a file's own alias for the input block (`float item(std::int64_t id)
  { return RAW_INPUT(id); }`): its calls become `RAW_INPUT(...)`, named where
  the argument is bare digits, and the alias goes;
- a file's other helpers that read an item by the number they are given
  (`bool given(int item) { return RAW_INPUT(item) > 0.0f; }`,
  `given_or(std::int64_t id, float fallback)`): a bare number in that place
  becomes the name;
- a file's own constant for an item number (`constexpr std::int64_t
  kPitchItem = 1154;`) that the file reads the block with: its uses become
  the name and the constant goes.
A bare number the header does not name is listed and the exit status is 1:
name it in the header (what the item is, from the code that reads it) and run
again. With --check nothing is written; the status is 1 when anything would
change. Safe to run again on a named tree.

--evidence lists, for each bare item number left (or the ones given), what
the code says about it: the lines that read it and the names the code gives
the value (variables, members, constants, comments). The names of the header
were chosen from that evidence.
"""
import os
import re
import sys

from naming_common import ROOT, finish, production_sources, test_sources, write_changes

HEADER = "common/input_items.h"

INT = r"(?:std::int64_t|std::int32_t|int|long)"
# A helper whose first parameter is an item number it reads the block with.
HELPER = re.compile(r"^[ \t]*(?:static\s+|inline\s+)*[\w:<>&* ]+?\b(\w+)\(\s*(?:const\s+)?" + INT +
                    r"\s*&?\s*(\w+)\s*(?:,[^)]*)?\)\s*(?:const\s*)?\{", re.M)
# The plain alias: `float item(std::int64_t id) { return RAW_INPUT(id); }`.
ALIAS = re.compile(r"^[ \t]*(?:static\s+|inline\s+)*float\s*&?\s*(\w+)\(\s*" + INT +
                   r"\s+(\w+)\s*\)\s*\{\s*return\s+RAW_INPUT\(\s*\2\s*\);\s*\}[ \t]*\n", re.M)
ITEM_CONSTANT = re.compile(r"\b(k\w*Item\w*)\s*=\s*(\d+)\b")
BLOCK_READERS = ("RAW_INPUT", "INPUT_SPECIFIED")


def names():
    table = {}
    text = open(os.path.join(ROOT, HEADER)).read()
    for name, number in re.findall(r"constexpr std::int64_t (k\w+) = (\d+);", text):
        # The first name of an item read with two meanings is the one put in
        # place of digits; a reader of the other meaning names it by hand.
        table.setdefault(int(number), name)
    return table


def sources():
    return production_sources(exclude=HEADER)


def calls(text, name):
    """(start, open, close) of each call `name(...)` that is not a member
    call or part of a longer word; close is the index of the closing paren."""
    for m in re.finditer(r"(?<![\w.>])" + name + r"\(", text):
        depth, i = 0, m.end() - 1
        while i < len(text):
            if text[i] == "(":
                depth += 1
            elif text[i] == ")":
                depth -= 1
                if depth == 0:
                    yield m.start(), m.end() - 1, i
                    break
            i += 1


def readers_of(text):
    """Helpers of the file that read the block with their first parameter:
    {name: True when it is a plain alias of RAW_INPUT}."""
    found = {}
    for m in ALIAS.finditer(text):
        found[m.group(1)] = True
    for m in HELPER.finditer(text):
        name, param = m.group(1), m.group(2)
        if name in found or name in ("if", "for", "while", "switch") + BLOCK_READERS:
            continue
        body = text[m.end():m.end() + 400]
        body = body[:body.find("\n}") if "\n}" in body else len(body)]
        if re.search(r"\b(?:RAW_INPUT|INPUT_SPECIFIED)\(\s*" + param + r"\s*\)", body):
            found[name] = False
    return found


def rename_first_arguments(text, function, table, unnamed, where):
    """Bare digits as the first argument of `function` become the name."""
    out, last = [], 0
    for start, open_, close in calls(text, function):
        args = text[open_ + 1:close]
        first = args.split(",")[0]
        # Bare digits, or the two branches of a choice (`front ? 1031 : 1081`).
        m = re.match(r"\s*(\d+)\s*$", first) or re.match(r"[^?:()]*\?\s*(\d+)\s*:\s*(\d+)\s*$", first)
        if not m:
            continue
        spans = [(m.start(g), m.end(g)) for g in range(1, m.lastindex + 1)]
        if any(int(args[a:b]) not in table for a, b in spans):
            unnamed.update((where, int(args[a:b])) for a, b in spans if int(args[a:b]) not in table)
            continue
        for a, b in spans:
            out.append(text[last:open_ + 1 + a])
            out.append("in::" + table[int(args[a:b])])
            last = open_ + 1 + b
    out.append(text[last:])
    return "".join(out)


def drop_alias(text, alias):
    """The alias's calls become RAW_INPUT; the alias goes."""
    text = ALIAS.sub(lambda m: "" if m.group(1) == alias else m.group(0), text)
    out, last = [], 0
    for start, open_, close in calls(text, alias):
        out.append(text[last:start])
        out.append("RAW_INPUT")
        last = open_
    out.append(text[last:])
    return "".join(out)


def item_constants(texts):
    """Files' own constants for item numbers that a file reads the block with:
    {(file, constant): number}; a header's constants count for every file."""
    found = {}
    for f, text in texts.items():
        for m in ITEM_CONSTANT.finditer(text):
            constant, number = m.group(1), int(m.group(2))
            users = [f] if f.endswith(".cpp") else list(texts)
            use = re.compile(r"\b(?:RAW_INPUT|INPUT_SPECIFIED|item|given|item_given)\(\s*(?:\w+::)?" + constant +
                             r"\s*\)")
            if any(use.search(texts[u]) for u in users):
                found[(f, constant)] = number
    return found


def drop_constant(text, constant):
    """Removes `constant` from its definition (the whole line when it is the
    only one), with a comment line just above that only introduces it."""
    lines = text.split("\n")
    out = []
    for line in lines:
        m = re.match(r"^(\s*(?:inline\s+)?constexpr\s+[\w:]+\s+)(.*?);(\s*//.*)?$", line)
        if not m or not re.search(r"\b" + constant + r"\s*=", m.group(2)):
            out.append(line)
            continue
        parts = [p for p in m.group(2).split(",") if not re.match(r"\s*" + constant + r"\s*=", p)]
        if parts:
            out.append(m.group(1) + ",".join(parts).strip() + ";")
        elif out and out[-1].strip().startswith("//") and not (len(out) > 1 and out[-2].strip().startswith("//")):
            out.pop()
    return "\n".join(out)


def rewrite(f, text, table, constants, unnamed):
    # A file's own item constants give way to the names.
    for (owner, constant), number in constants.items():
        if owner != f and not owner.endswith(".h"):
            continue
        if not re.search(r"\b" + constant + r"\b", text):
            continue
        if number not in table:
            unnamed.add((f, number))
            continue
        if owner == f:
            text = drop_constant(text, constant)
        text = re.sub(r"\b(?:\w+::)?" + constant + r"\b", "in::" + table[number], text)
    # The alias first: a helper that reads the block through it reads
    # RAW_INPUT once it is gone.
    for alias, plain in readers_of(text).items():
        if plain:
            text = rename_first_arguments(text, alias, table, unnamed, f)
            text = drop_alias(text, alias)
    for reader in BLOCK_READERS:
        text = rename_first_arguments(text, reader, table, unnamed, f)
    for helper, plain in readers_of(text).items():
        if not plain:
            text = rename_first_arguments(text, helper, table, unnamed, f)
    return text


def evidence(wanted):
    table = names()
    texts = {f: open(os.path.join(ROOT, f)).read() for f in sources()}
    uses = {}
    for f, text in texts.items():
        readers = list(BLOCK_READERS) + list(readers_of(text))
        pattern = re.compile(r"(?<![\w.>])(?:" + "|".join(readers) + r")\(\s*(\d+)\s*[,)]")
        for line in text.split("\n"):
            for m in pattern.finditer(line):
                uses.setdefault(int(m.group(1)), []).append((f, line.strip()))
    for number in sorted(wanted or [n for n in uses if n not in table]):
        print(f"=== {number}" + (f" in::{table[number]}" if number in table else ""))
        for f, line in uses.get(number, [])[:6]:
            said = re.findall(r"(?:\b(?:float|auto|bool|int|std::int64_t)\s+|[.>])(\w+)\s*=[^=]", line)
            said += re.findall(r"//\s*(.*)$", line)
            print(f"  {f}: {line[:140]}" + (f"   [{'; '.join(said)}]" if said else ""))


def main():
    if "--evidence" in sys.argv[1:]:
        evidence([int(a) for a in sys.argv[2:] if a.isdigit()])
        return 0
    check = "--check" in sys.argv[1:]
    table = names()
    files = list(sources())
    texts = {f: open(os.path.join(ROOT, f)).read() for f in files}
    constants = item_constants(texts)
    unnamed = set()
    changed = write_changes(files, lambda f, text: rewrite(f, text, table, constants, unnamed), check)

    # The tests use a header's constants too: they follow the header.
    def follow_header(f, text):
        for (owner, constant), number in constants.items():
            if owner.endswith(".h") and number in table:
                text = re.sub(r"\b(?:\w+::)?" + constant + r"\b", "in::" + table[number], text)
        return text

    changed += write_changes(list(test_sources()), follow_header, check)
    return finish([f"{f}: item {number} has no name in {HEADER}" for f, number in sorted(unnamed)], changed, check,
                  "input items")


if __name__ == "__main__":
    sys.exit(main())
