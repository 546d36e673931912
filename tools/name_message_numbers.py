#!/usr/bin/env python3
"""Puts the names of services/message_numbers.h in place of bare message numbers.

    tools/name_message_numbers.py [--check]

Rewrites, in every production source, `B_MESSAG(<digits>, ...` and a call of
a local helper that passes its number on to B_MESSAG (`message(815, ...)`,
`driver_message(524, ...)`) with a bare number, to `msg::<name>`. Any number
the header does not name is listed and the exit status is 1: name it in the
header and run again. With --check nothing is written; the status is 1 when
anything would change. Safe to run again on a tree that is already named.
"""
import os
import re
import sys

from naming_common import ROOT, finish, header_numbers, production_sources

HEADER = "services/message_numbers.h"

SIGNATURE = re.compile(
    r"\b(\w+)\s*(?:=\s*\[[^\]]*\]\s*)?\(([^()]*)\)\s*(?:->\s*[\w:&]+\s*)?\{")
FIRST_ARG = re.compile(r"\bB_MESSAG\(\s*(\w+)\s*,")


def names():
    return header_numbers(HEADER)


def sources():
    return production_sources(exclude=HEADER)


def parameter_names(params):
    out = []
    for p in params.split(","):
        p = p.split("=")[0].strip()
        m = re.search(r"(\w+)\s*$", p)
        out.append(m.group(1) if m else "")
    return out


def wrappers_of(text):
    """Helpers that pass one of their parameters on as B_MESSAG's number:
    {name: index of that parameter}."""
    found = {}
    for m in FIRST_ARG.finditer(text):
        arg = m.group(1)
        if arg.isdigit():
            continue
        window = text[max(0, m.start() - 800):m.start()]
        last = None
        for s in SIGNATURE.finditer(window):
            if s.group(1) not in ("if", "for", "while", "switch", "B_MESSAG"):
                last = s
        if last is None:
            continue
        params = parameter_names(last.group(2))
        if arg in params:
            found[last.group(1)] = params.index(arg)
    return found


def arguments(text, open_paren):
    """The (start, end) spans of the arguments of the call whose '(' is at
    open_paren, or None when the parentheses do not close."""
    depth, start, spans = 0, open_paren + 1, []
    for i in range(open_paren, len(text)):
        c = text[i]
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
            if depth == 0:
                spans.append((start, i))
                return spans
        elif c == "," and depth == 1:
            spans.append((start, i))
            start = i + 1
    return None


def line_of(text, pos):
    return text.count("\n", 0, pos) + 1


def main():
    check = "--check" in sys.argv[1:]
    table = names()
    files = list(sources())
    texts = {f: open(os.path.join(ROOT, f)).read() for f in files}
    # Helpers declared in a header are called from other files too.
    shared = {}
    for f, text in texts.items():
        if not f.endswith(".cpp"):
            continue
        header = texts.get(f[:-4] + ".h", "")
        for name, index in wrappers_of(text).items():
            if re.search(r"\b" + name + r"\(", header):
                shared[name] = index
    unnamed, changed = [], []
    for f in files:
        text = texts[f]
        calls = dict(shared)
        calls.update(wrappers_of(text))
        calls["B_MESSAG"] = 0
        edits = []
        for name, index in calls.items():
            for m in re.finditer(r"\b" + name + r"\(", text):
                before = text[max(0, m.start() - 40):m.start()]
                if re.search(r"(void|auto|float|bool|int|std::int64_t)\s+$", before):
                    continue  # its definition or declaration
                spans = arguments(text, m.end() - 1)
                if spans is None or index >= len(spans):
                    continue
                a, b = spans[index]
                arg = text[a:b].strip()
                if not arg.isdigit():
                    continue
                number = int(arg)
                if number not in table:
                    unnamed.append(f"{f}:{line_of(text, a)}: {name}({number}, ...) has no name in {HEADER}")
                    continue
                lead = text[a:b][:len(text[a:b]) - len(text[a:b].lstrip())]
                edits.append((a, b, lead + "msg::" + table[number]))
        if not edits:
            continue
        changed.append(f)
        for a, b, new in sorted(edits, reverse=True):
            text = text[:a] + new + text[b:]
        if not check:
            with open(os.path.join(ROOT, f), "w") as out:
                out.write(text)
    return finish(unnamed, changed, check, "numbers")


if __name__ == "__main__":
    sys.exit(main())
