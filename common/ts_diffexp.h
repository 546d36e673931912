// TS_DIFFEXP: the temperature-case block of the fixed-tubesheet calculation
// as the thick expansion joint and its report read it, 4-byte words counted
// from 1. It is not a block of its own: it is the operating-case table
// (common/operating_case_table.h) from its case rows on, word 1 being the
// tube temperature of entry 1: words 1-13 tube and 14-26 shell metal
// temperatures, 27-39 tube-side and 40-52 shell-side pressures of the 13
// entries (45 and 46: operating cases 3 and 4), 53-56 the design words,
// 57-66 and 67-76 the expansion differences and differential expansions of
// operating cases 1-10, 77-108 the equivalent pressures P_d of operating
// cases 1-4 (a 2 x 4 table each, condition fastest). One storage, so what
// B_TSDIFX and the TEMA cases write is what the joint reads. The struct also
// holds the four diameters that the thick expansion joint design hands to the
// fixed-tubesheet calculation. Values in the run's units.
#pragma once

#include <cstdint>

#include "common/operating_case_table.h"

constexpr int kTsDiffexpWords = 108;

namespace tsdx {
constexpr int kCase5Pressure = 45;   // pressure of load case 5 of the joint analysis
constexpr int kCase7Pressure = 46;   // of load case 7
constexpr int kDifferentialExpansionFirst = 67;  // 67..76: differential expansion of operating cases 1-10
// Four 2 x 4 tables of tube-pressure load terms, (column c, case selector s):
// word base + (c - 1) + 2 (s - 1); T1 replaces the tube-pressure part of load
// case 1, T2 of case 6, T3 of case 5, T4 of case 7.
constexpr int kTable1 = 77;
constexpr int kTable2 = 85;
constexpr int kTable3 = 93;
constexpr int kTable4 = 101;
inline constexpr int table_word(int base, int column, int selector) {
    return base + (column - 1) + 2 * (selector - 1);
}
}  // namespace tsdx

struct TsDiffexpBlock {
    // Written by the thick expansion joint design.
    float shell_inside_diameter = 0;           // Ds - 2 ts
    float corroded_shell_inside_diameter = 0;  // Ds - 2 (ts - E) of the latest corroded design
    float joint_inside_diameter = 0;           // uncorroded condition
    float corroded_joint_inside_diameter = 0;  // corroded condition
};
extern TsDiffexpBlock TS_DIFFEXP_BLOCK;

// Word `word` (1..108) of the view; a word outside it reads a scratch word of
// the table's own fault handling.
float& TS_DIFFEXP(std::int64_t word);
