#!/usr/bin/env python3
"""Puts the word names of a record's header in place of bare word numbers on
the report pages that read that record.

    tools/name_record_words.py [--check]

A page file reads the words of one stored record through its own accessor
(`float w(int word) { return COMPONENT_WORKAREA(word); }`). PAGES below says
which record each file reads: the header and namespace that name its words.
Every `w(<digits>)` whose number the namespace names becomes `w(ns::kName)`;
a number it does not name stays and is listed. With --check nothing is
written; the status is 1 when anything would change. Safe to run again.
"""
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
# Page file: (header, namespace) of the record its w() reads.
PAGES = {
    "report_sections/nozzles_supports/wind_seismic_section.cpp": ("common/wind_seismic_section.h", "wsr"),
    "report_sections/nozzles_supports/vertical_support_section.cpp": ("common/lug_record.h", "lug"),
    "report_sections/frame/tubesheet_data_pages.cpp": ("common/tema_fixed_section.h", "tfs"),
    "report_sections/nozzles_supports/nozzle_local_stress_pages.cpp": ("common/wrc_result.h", "wrcres"),
    "report_sections/tubesheet_section/thick_joint_report.cpp": ("expansion_joints/thick_joint_analysis.h", "tjw"),
}
# Names of a namespace that describe the record, not a word of it.
NOT_WORDS = {"kSection", "kRecords", "kPoints", "kWords"}


def words(header, namespace):
    text = open(os.path.join(ROOT, header)).read()
    body = re.search(r"namespace " + namespace + r" \{(.*?)\n\}", text, re.S).group(1)
    table = {}
    for name, number in re.findall(r"constexpr (?:int|std::int64_t) (k\w+) = (\d+);", body):
        if name not in NOT_WORDS:
            table.setdefault(int(number), name)
    return table


def main():
    check = "--check" in sys.argv[1:]
    changed, left = [], []
    for page, (header, namespace) in PAGES.items():
        path = os.path.join(ROOT, page)
        text = original = open(path).read()
        table = words(header, namespace)

        def name(m):
            number = int(m.group(1))
            if number not in table:
                left.append(f"{page}: word {number} has no name in {header}")
                return m.group(0)
            return f"w({namespace}::{table[number]})"

        text = re.sub(r"(?<![\w.>])w\((\d+)\)", name, text)
        include = f'#include "{header}"'
        if text != original and include not in text:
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
