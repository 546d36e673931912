#!/usr/bin/env python3
"""Collects the report's formula texts into equations.txt.

    collect_equations.py DESCRIPTION.md... > install/forms/equations.txt

In RTF mode a report page writes a 13-character equation key ("EQUATION"
and five digits) where the text report prints a formula; the RTF library
shows the formula of the key. The report's formula texts are described in
Markdown: each key is named beside the plain text it stands for, in table
rows ('| "2*G" | "EQUATION00226" |', '"Ds / Do" .. "EQUATION00182" ..
"EQUATION00185"' over a row's text columns) and in sentences ('"=DA" (RTF:
"EQUATION00479")', '"Pi*d*L", replaced by "EQUATION00166"', '... and
"Wc", ... the keys "EQUATION00170" and "EQUATION00170"').

Reading rule: every run of keys (keys joined only by ", ", " and ", " / ",
"; ", or a range " .. " / " to " inside a table row) takes, one for one, the
last formula texts quoted before it in the same line since the previous
run. Quoted item codes ("C00L14"), form keys ("B_RL0071") and single
letters (configuration letters) are not formula texts. A table row whose
key cells stand alone takes the texts of the same columns from the earlier
row of its table that is most alike in its first cell. Worked-example
paragraphs and overviews are not read for pairs (their sentences cite
texts and keys loosely), but every key they name must be paired elsewhere.
A sentence that the rule cannot read has its own reading below.

The script stops with a message when a key named anywhere stays without a
text, or when one key stands for two texts that CHOICES does not settle. It
is run by hand when the description changes; the build reads only the
committed equations.txt.
"""
import re
import sys

KEY = re.compile(r'"(EQUATION\d{5})"')
QUOTED = re.compile(r'"([^"]*)"')
CODE = re.compile(r'^(?:[A-Z]\d\d[A-Z]\w*|[A-Z]_[A-Z]{2}\d{4}|[A-Za-z])$')
JOINT = re.compile(r'^(?:,\s*|\s+and\s+|\s*/\s*|;\s*)$')
RANGE = re.compile(r'^\s*(?:\.\.|to)\s*$')

# Paragraph kinds whose sentences are read for pairs.
READ_SECTIONS = {"**Algorithms**", "**Data model**", "**Left to the implementer**"}

# Keys that stand for two texts: the text the table keeps, and why. The
# note goes into equations.txt beside the key.
CHOICES = {
    "EQUATION00170": ("Ws",
                      'both bolt-load rows, "Ws" and "Wc" (written "Ws  " and "Wc  " on '
                      'some pages), write this key; the table keeps the first row\'s text'),
    "EQUATION00212": ("(Gc-C)/Do",
                      'configurations "B" ("(Gc-C)/Do") and "C" ("(Gc-G1)/Do") both '
                      'write this key; the table keeps the first'),
}


def tokens(line):
    """The quoted strings of a line with their spans, keys marked."""
    return [(m.group(1), m.start(), m.end(), bool(KEY.fullmatch(m.group(0)))) for m in QUOTED.finditer(line)]


def key_runs(line, toks, in_table):
    """Runs of keys: (first token index, last token index, keys)."""
    runs = []
    i = 0
    while i < len(toks):
        if not toks[i][3]:
            i += 1
            continue
        keys = [toks[i][0]]
        j = i
        while j + 1 < len(toks) and toks[j + 1][3]:
            between = line[toks[j][2]:toks[j + 1][1]]
            if JOINT.match(between):
                keys.append(toks[j + 1][0])
            elif RANGE.match(between):
                if not in_table:
                    keys = None  # a range in a sentence sums up keys paired elsewhere
                    break
                lo, hi = int(keys[-1][8:]), int(toks[j + 1][0][8:])
                keys.extend("EQUATION%05d" % n for n in range(lo + 1, hi + 1))
            else:
                break
            j += 1
        if keys is None:
            while j + 1 < len(toks) and toks[j + 1][3]:
                j += 1
        else:
            runs.append((i, j, keys))
        i = j + 1
    return runs


def cells(line):
    return [c.strip() for c in line.strip().strip("|").split("|")]


def formula_texts(toks, start, end):
    return [t[0] for t in toks[start:end] if not t[3] and not CODE.match(t[0])]


def common_end(a, b):
    n = 0
    while n < min(len(a), len(b)) and a[n] == b[n]:
        n += 1
    m = 0
    while m < min(len(a), len(b)) and a[-1 - m] == b[-1 - m]:
        m += 1
    return n + m if n < min(len(a), len(b)) else n


def special_readings(line):
    """Sentences the general rule cannot read; pairs or None."""
    # Two texts chosen by the layout code, then their keys in the other order.
    m = re.search(r'the surface text is "([^"]*)" and the area text "([^"]*)"; otherwise they are '
                  r'"([^"]*)" and "([^"]*)"\..*?the surface text is replaced by "(EQUATION\d{5})" '
                  r'\(layout code above 2\) or "(EQUATION\d{5})", and the area text by '
                  r'"(EQUATION\d{5})" or "(EQUATION\d{5})"', line)
    if m:
        s1, a1, s2, a2, ks1, ks2, ka1, ka2 = m.groups()
        return [(ks1, s1), (ks2, s2), (ka1, a1), (ka2, a2)]
    return None


def read(paths):
    pairs = []      # (key, text, where)
    named = {}      # key -> first place it is named
    unread = []     # (where, line) with keys the rules could not pair
    for path in paths:
        section = None
        table = []  # earlier rows of the current table: list of cells
        with open(path, encoding="utf-8") as f:
            for number, raw in enumerate(f, 1):
                line = raw.rstrip("\n")
                where = "%s:%d" % (path.rsplit("/", 1)[-1], number)
                stripped = line.strip()
                if line.startswith("# "):
                    section = None
                if re.fullmatch(r"\*\*[^*]+\*\*", stripped):
                    section = stripped
                in_table = stripped.startswith("|")
                if not in_table:
                    table = []
                for k in KEY.findall(line):
                    named.setdefault(k, where)
                if section not in READ_SECTIONS or not KEY.search(line):
                    if in_table:
                        table.append(cells(line))
                    continue
                line = line.replace("the second is blank", 'the second is ""')
                special = special_readings(line)
                if special:
                    pairs.extend((k, t, where) for k, t in special)
                    continue
                toks = tokens(line)
                previous = 0
                for first, last, keys in key_runs(line, toks, in_table):
                    texts = formula_texts(toks, previous, first)
                    both = re.search(r"\bboth (?:become|with RTF key)\s*$", line[:toks[first][1]])
                    if both and len(keys) == 1 and len(texts) >= 2:
                        pairs.extend((keys[0], t, where) for t in texts[-2:])
                    elif len(texts) >= len(keys):
                        pairs.extend((k, t, where) for k, t in zip(keys, texts[-len(keys):]))
                    elif in_table and not texts:
                        got = column_match(line, toks, first, last, keys, table)
                        if got:
                            pairs.extend((k, t, where) for k, t in got)
                        else:
                            unread.append((where, line))
                    else:
                        unread.append((where, line))
                    previous = last + 1
                if in_table:
                    table.append(cells(line))
    return pairs, named, unread


def column_match(line, toks, first, last, keys, table):
    """Keys standing alone in their cells take the texts of the same columns
    from the most alike earlier row of the table."""
    row = cells(line)
    key_cols = []
    for col, cell in enumerate(row):
        found = KEY.findall(cell)
        if len(found) == 1:
            key_cols.append((col, found[0]))
    if [k for _, k in key_cols] != keys and not set(keys) <= {k for _, k in key_cols}:
        return None
    best, score = None, -1
    for earlier in table:
        if len(earlier) != len(row) or KEY.search("|".join(earlier)):
            continue
        texts = [QUOTED.fullmatch(earlier[c]) for c, _ in key_cols]
        if not all(texts):
            continue
        s = common_end(earlier[0], row[0])
        if s > score:
            best, score = earlier, s
    if best is None:
        return None
    return [(k, QUOTED.fullmatch(best[c]).group(1)) for c, k in key_cols if k in keys]


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    pairs, named, unread = read(sys.argv[1:])
    texts = {}
    for key, text, where in pairs:
        texts.setdefault(key, {}).setdefault(text, []).append(where)
    failed = False
    for where, line in unread:
        print("not read (no texts beside its keys): %s: %s" % (where, line.strip()[:160]), file=sys.stderr)
    missing = sorted(set(named) - set(texts))
    for key in missing:
        print("no text for %s (named at %s)" % (key, named[key]), file=sys.stderr)
        failed = True
    table = {}
    notes = {}
    for key in sorted(texts):
        found = texts[key]
        if len(found) == 1:
            table[key] = next(iter(found))
            continue
        listing = "; ".join('"%s" at %s' % (t, ", ".join(w)) for t, w in found.items())
        print("%s stands for several texts: %s" % (key, listing), file=sys.stderr)
        if key not in CHOICES or CHOICES[key][0] not in found:
            failed = True
            continue
        table[key] = CHOICES[key][0]
        notes[key] = CHOICES[key][1]
    if failed:
        sys.exit(1)
    out = sys.stdout
    out.write(
        "# The report's formula texts for the RTF report.\n"
        "#\n"
        "# A report page in RTF mode writes an equation key (\"EQUATION\" and five\n"
        "# digits) where the text report prints a formula; the RTF library shows the\n"
        "# formula of the key. One key a line: the key, a blank, and the formula text\n"
        "# between double quotes exactly as the text report prints it (trailing\n"
        "# blanks included). Lines beginning \"#\" are comments.\n"
        "#\n"
        "# Collected from the report's formula texts by collect_equations.py (beside\n"
        "# this file); tools/equations.cpp builds it into DAT/LAN/EQUATION.TAB.\n")
    for key in sorted(table):
        if key in notes:
            out.write("# %s: %s.\n" % (key, notes[key]))
        out.write('%s "%s"\n' % (key, table[key]))


if __name__ == "__main__":
    main()
