#!/usr/bin/env python3
"""Puts the word names of a record's header in place of bare word numbers in
the files that read that record by number.

    tools/name_record_words.py [--check]

A file reads the words of a stored record through one accessor
(`float w(int word) { return COMPONENT_WORKAREA(word); }`). FILES below says
which record each file reads: the header and namespace that name its words
(several when a file reads more than one record; the first that names a
number wins), and the accessor when it is not `w`. Every `w(<digits>)` whose
number a namespace names becomes `w(ns::kName)`, and so do the numbers of a
loop over listed words (`for (int word : {47, 48}) ... w(word)`); a number no namespace names
stays and is listed. A namespace names a word by a constant
(`constexpr int kName = 12;`, also several to a declaration) or by a
function of small whole arguments (`inline constexpr int load(int i)
{ return 35 + i; }`, the argument's letter giving its range, see RANGES),
which becomes `w(ns::load(1))`. With --check nothing is written; the status
is 1 when anything would change. Safe to run again.
"""
import itertools
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
# File: (header, namespace) of the record its accessor reads, or a list of
# them, or a dict with "records" and "accessor".
FILES = {
    "report_sections/nozzles_supports/wind_seismic_section.cpp": ("common/wind_seismic_section.h", "wsr"),
    "report_sections/nozzles_supports/vertical_support_section.cpp": ("common/lug_record.h", "lug"),
    "report_sections/frame/tubesheet_data_pages.cpp": ("common/tema_fixed_section.h", "tfs"),
    "report_sections/nozzles_supports/nozzle_local_stress_pages.cpp": ("common/wrc_result.h", "wrcres"),
    "report_sections/tubesheet_section/thick_joint_report.cpp": ("expansion_joints/thick_joint_analysis.h", "tjw"),
    "report_sections/tubesheet_section/tubesheet_summary_pages.cpp": ("common/removable_tubesheet_section.h", "rts"),
    "report_sections/tubesheet_section/german_fixed_report.cpp": ("common/ts_parameter_section.h", "tsp"),
}
# Names of a namespace that describe the record, not a word of it.
NOT_WORDS = {"kSection", "kRecords", "kPoints", "kWords"}
# Arguments of a word function by their name: k the element (1 inner,
# 2 outer), m the station, j the stress point, i the load case, c the
# coefficient, r the record, s the side.
RANGES = {"k": range(1, 3), "m": range(1, 3), "j": range(1, 4), "i": range(1, 8), "c": range(1, 6),
          "r": range(1, 6), "s": range(1, 3)}


def words(header, namespace):
    text = open(os.path.join(ROOT, header)).read()
    body = re.search(r"namespace " + namespace + r" \{(.*?)\n\}", text, re.S).group(1)
    table = {}
    for declaration in re.findall(r"constexpr (?:int|std::int64_t) (k\w+ = \d+(?:, k\w+ = \d+)*);", body):
        for name, number in re.findall(r"(k\w+) = (\d+)", declaration):
            if name not in NOT_WORDS:
                table.setdefault(int(number), f"{namespace}::{name}")
    functions = re.findall(r"inline constexpr int (\w+)\(([^)]*)\) \{ return ([^;]+); \}", body)
    for name, parameters, expression in functions:
        arguments = [p.split()[-1] for p in parameters.split(",")]
        if any(a not in RANGES for a in arguments):
            continue
        for values in itertools.product(*(RANGES[a] for a in arguments)):
            number = eval(expression, {}, dict(zip(arguments, values)))
            table.setdefault(number, f"{namespace}::{name}({', '.join(map(str, values))})")
    return table


def spec(entry):
    if isinstance(entry, dict):
        return entry["records"], entry.get("accessor", "w")
    if isinstance(entry, tuple):
        return [entry], "w"
    return entry, "w"


def main():
    check = "--check" in sys.argv[1:]
    changed, left = [], []
    for page, entry in FILES.items():
        records, accessor = spec(entry)
        path = os.path.join(ROOT, page)
        text = original = open(path).read()
        tables = [(header, words(header, namespace)) for header, namespace in records]
        used = set()

        def lookup(number):
            for header, table in tables:
                if number in table:
                    used.add(header)
                    return table[number]
            left.append(f"{page}: word {number} has no name in {', '.join(h for h, _ in tables)}")
            return None

        def name(m):
            named = lookup(int(m.group(1)))
            return f"{accessor}({named})" if named else m.group(0)

        text = re.sub(r"(?<![\w.>])" + accessor + r"\((\d+)\)", name, text)

        # A loop over a list of words: `for (int word : {47, 48}) ... w(word)`.
        def listed(m):
            numbers = [n.strip() for n in m.group(3).split(",")]
            body = text[m.end():m.end() + 200].split(";")[0]
            if not all(n.isdigit() for n in numbers) or f"{accessor}({m.group(2)})" not in body:
                return m.group(0)
            named = [lookup(int(n)) for n in numbers]
            if None in named:
                return m.group(0)
            return m.group(1) + ", ".join(named) + "})"

        text = re.sub(r"(for \((?:const )?(?:int|auto|std::int64_t) (\w+) : \{)([\d, ]+)\}\)", listed, text)

        for header in sorted(used):
            include = f'#include "{header}"'
            if include in text:
                continue
            lines = text.split("\n")
            ours = [i for i, l in enumerate(lines) if l.startswith('#include "')]
            at = next((i for i in ours[1:] if lines[i] > include), ours[-1] + 1)
            lines.insert(at, include)
            text = "\n".join(lines)
        if text != original:
            changed.append(page)
            if not check:
                open(path, "w").write(text)
    for line in sorted(set(left)):
        print(line)
    for page in changed:
        print(("would name words in " if check else "named words in ") + page)
    return 1 if check and changed else 0


if __name__ == "__main__":
    sys.exit(main())
