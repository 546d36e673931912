// The result blocks of the tubesheet design that other subsystems read: the
// per-side values the tubesheet routines hand one another
// (TUBESHEET_SIDE_RESULTS) and the thermal design of double tubesheets
// (TUBESHEET_THERMAL_DATA). Both are sequences of 4-byte reals numbered from
// 1, in the run's units; a word no routine of this run wrote reads 0.
#pragma once

#include <cstdint>

#include "common/fixed_array.h"

// TUBESHEET_SIDE_RESULTS: a pair of words holds side 1 (front tubesheet,
// component 11) in its first word and side 2 (rear, component 12) in its
// second. From word 81 on it is a two-column table of the ASME analyses,
// element (row r, side j) at word 81 + (j - 1) + 2 (r - 1).
constexpr int kTubesheetSideWords = 200;

namespace tsr {
constexpr int kTeMax = 59;       // 59-60: required thickness of the extension used as a flange
constexpr int kAsmeTable = 81;   // first word of the two-column table
constexpr int kAsmeFlangedExtensionRow = 31;  // required flanged-extension thickness, design code 4
}  // namespace tsr

struct TubesheetSideResultsBlock {
    Array1<float, kTubesheetSideWords> w;
};
extern TubesheetSideResultsBlock TUBESHEET_SIDE_RESULTS_BLOCK;

inline float& TUBESHEET_SIDE_RESULTS(std::int64_t word) { return TUBESHEET_SIDE_RESULTS_BLOCK.w(word); }
// temax of side 1 or 2: the larger of te1 and te2 of the extension.
inline float& TSR_TEMAX(std::int64_t side) { return TUBESHEET_SIDE_RESULTS(tsr::kTeMax - 1 + side); }
// Element (row, side) of the table of the ASME analyses.
inline float& TSR_ASME_TABLE(std::int64_t row, std::int64_t side) {
    return TUBESHEET_SIDE_RESULTS(tsr::kAsmeTable + (side - 1) + 2 * (row - 1));
}

// TUBESHEET_THERMAL_DATA: 54 words of the double-tubesheet thermal design.
constexpr int kTubesheetThermalWords = 54;

namespace dt {
constexpr int kRingThickness = 21;  // connecting ring; 0 without a ring
constexpr int kGap = 27;            // gap length between outer and inner tubesheet
}  // namespace dt

struct TubesheetThermalDataBlock {
    Array1<float, kTubesheetThermalWords> w;
};
extern TubesheetThermalDataBlock TUBESHEET_THERMAL_DATA_BLOCK;

inline float& TUBESHEET_THERMAL_DATA(std::int64_t word) { return TUBESHEET_THERMAL_DATA_BLOCK.w(word); }
