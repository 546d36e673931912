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
loop over listed words (`for (int word : {47, 48}) ... w(word)`, or the
loop's word handed to one of the file's helper calls); a number no namespace names
stays and is listed. A namespace names a word by a constant
(`constexpr int kName = 12;`, also several to a declaration, or
`kName = at(2, 7)`, word 7 of record 2, that is 107) or by a
function of small whole arguments (`inline constexpr int load(int i)
{ return 35 + i; }`, the argument's letter giving its range, see RANGES),
which becomes `w(ns::load(1))`; a constant whose comment begins with "pair"
names the first word of a pair, and the next word, named by nothing else,
becomes `w(ns::kName + 1)`. With --check nothing is written; the status
is 1 when anything would change. Safe to run again.
"""
import itertools
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
# File: (header, namespace) of the record its accessor reads, or a list of
# them, or a dict with "records", "accessor", "calls" (patterns of helper
# calls that take a word number, (before)(digits)(after)) and "regions"
# (in file order, a pattern and the records read from its first match on).
FILES = {
    "report_sections/nozzles_supports/wind_seismic_section.cpp": ("common/wind_seismic_section.h", "wsr"),
    "report_sections/nozzles_supports/vertical_support_section.cpp": ("common/lug_record.h", "lug"),
    "report_sections/frame/tubesheet_data_pages.cpp": ("common/tema_fixed_section.h", "tfs"),
    "report_sections/nozzles_supports/nozzle_local_stress_pages.cpp": ("common/wrc_result.h", "wrcres"),
    "report_sections/tubesheet_section/thick_joint_report.cpp": ("expansion_joints/thick_joint_analysis.h", "tjw"),
    "report_sections/tubesheet_section/tubesheet_summary_pages.cpp": ("common/removable_tubesheet_section.h", "rts"),
    "report_sections/main_components/cylinder_pages.cpp": ("common/design_condition.h", "dcb"),
    "report_sections/main_components/head_pages.cpp": {
        "records": [("common/design_condition.h", "hdr"), ("common/design_condition.h", "dcb")],
        "regions": [(r"^void B_DMHDPG\(", [("flanges/floating_head_cover.h", "fhcov"),
                                             ("flanges/floating_head_cover.h", "fhcr")])],
        "calls": [r"(cover_pressure\()(\d+)(\))"]},
    "report_sections/main_components/closure_pages.cpp": {
        "records": [("flanges/floating_head_cover.h", "fhcov")],
        "regions": [(r"^char end1_page\(", [("common/design_condition.h", "cl1")]),
                    (r"^void B_DMFLAT\(", [("common/design_condition.h", "fend"), ("common/design_condition.h", "hdr")]),
                    (r"^void B_DMFHCV\(", [("flanges/floating_head_cover.h", "fhcov")]),
                    (r"^void B_DMEND1\(", [("common/design_condition.h", "cl1")])],
        "calls": [r"(cover_pressure\()(\d+)(\))", r"(\bw\()(\d+)( \+ (?:2 \* )?s\))",
                  r"(cover_pressure\()(\d+)( \+ s\))"]},
    "report_sections/main_components/body_flange_pages.cpp": {
        "records": ("common/flange_record.h", "frec"),
        "calls": [r"(\bmoment\()(\d+)(\))", r"(kilo_force_value\(page, )(\d+)(\))", r"(COMPONENT_WORKAREA\()(\d+)(\))",
                  r'("EQUATION\d+", )(\d+)(\})']},
    "report_sections/main_components/floating_head_flange_pages.cpp": {
        "records": ("flanges/floating_head_flange.h", "fhf"),
        "calls": [r"(tenfold_pressure\()(\d+)(\))"]},
    "report_sections/main_components/cone_pages.cpp": {
        "records": [("common/design_condition.h", "cnr"), ("common/design_condition.h", "dcb")],
        "calls": [r'(length\(page, "\w+", )(\d+)(\))']},
    "report_sections/tubesheet_section/german_fixed_report.cpp": ("common/ts_parameter_section.h", "tsp"),
    "report_sections/nozzles_supports/zick_saddle_report.cpp": {
        "records": ("common/saddle_record.h", "sdr"),
        "calls": [r"(\b(?:len|force|stress|len_or_dash)\(p, )(\d+)(\))"]},
    "report_sections/nozzles_supports/div2_saddle_report.cpp": ("common/saddle_geometry.h", "sadw"),
    "supports/saddle_design.cpp": ("common/saddle_record.h", "sdr"),
    "pressure_parts/floating_head.cpp": {"records": ("common/floating_head_blocks.h", "fhi"), "accessor": "head_in"},
    "supports/zick_ring_check.cpp": [("common/design_condition.h", "dcb"), ("common/shell_ring_record.h", "shr")],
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
    value = r"(?:\d+|at\(\d+, \d+\))"
    for declaration in re.findall(r"constexpr (?:int|std::int64_t) (k\w+ = " + value + r"(?:,\s+k\w+ = " + value + r")*);",
                                  body):
        for name, number in re.findall(r"(k\w+) = (" + value + ")", declaration):
            at = re.match(r"at\((\d+), (\d+)\)", number)
            number = 100 * (int(at.group(1)) - 1) + int(at.group(2)) if at else int(number)
            if name not in NOT_WORDS:
                table.setdefault(number, f"{namespace}::{name}")
    # A declaration whose comment begins with "pair" names the first word of
    # each of its pairs; the next word, unless named itself, is `name + 1`.
    for declaration in re.findall(r"constexpr (?:int|std::int64_t) (k\w+ = \d+(?:,\s+k\w+ = \d+)*);[ \t]*//[ \t]*pairs?\b",
                                  body):
        for name, number in re.findall(r"(k\w+) = (\d+)", declaration):
            if name not in NOT_WORDS:
                table.setdefault(int(number) + 1, f"{namespace}::{name} + 1")
    functions = re.findall(r"inline constexpr int (\w+)\(([^)]*)\) \{ return ([^;]+); \}", body)
    for name, parameters, expression in functions:
        arguments = [p.split()[-1] for p in parameters.split(",")]
        if any(a not in RANGES for a in arguments):
            continue
        for values in itertools.product(*(RANGES[a] for a in arguments)):
            number = eval(expression, {}, dict(zip(arguments, values)))
            table.setdefault(number, f"{namespace}::{name}({', '.join(map(str, values))})")
    return table


def entry_parts(entry):
    if isinstance(entry, dict):
        records = entry["records"]
        return ([records] if isinstance(records, tuple) else records), entry.get("accessor", "w"), entry.get("calls", [])
    if isinstance(entry, tuple):
        return [entry], "w", []
    return entry, "w", []


def name_words(page, text, records, accessor, calls, used, left):
    """The text with the words of `records` named; headers used go to `used`."""
    tables = [(header, words(header, namespace)) for header, namespace in records]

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
        takers = [re.escape(accessor) + r"\(" + m.group(2) + r"\)"]
        takers += [c.replace(r"(\d+)", "(" + m.group(2) + ")") for c in calls]
        if not all(n.isdigit() for n in numbers) or not any(re.search(c, body) for c in takers):
            return m.group(0)
        named = [lookup(int(n)) for n in numbers]
        if None in named:
            return m.group(0)
        return m.group(1) + ", ".join(named) + "})"

    text = re.sub(r"(for \((?:const )?(?:int|auto|std::int64_t) (\w+) : \{)([\d, ]+)\}\)", listed, text)

    # A helper that takes a word number where its digits stand.
    def argument(m):
        named = lookup(int(m.group(2)))
        return m.group(1) + named + m.group(3) if named else m.group(0)

    for call in calls:
        text = re.sub(call, argument, text)
    return text


def main():
    check = "--check" in sys.argv[1:]
    changed, left = [], []
    for page, entry in FILES.items():
        records, accessor, calls = entry_parts(entry)
        path = os.path.join(ROOT, page)
        text = original = open(path).read()
        used = set()
        parts = [(text, records)]
        for pattern, part_records in entry.get("regions", []) if isinstance(entry, dict) else []:
            rest, last_records = parts.pop()
            at = re.search(pattern, rest, re.M).start()
            parts += [(rest[:at], last_records), (rest[at:], part_records)]
        text = "".join(name_words(page, part, part_records, accessor, calls, used, left)
                       for part, part_records in parts)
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
