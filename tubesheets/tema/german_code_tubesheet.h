// The German-code tubesheet calculation (AD 2000-Merkblatt B5 notation):
// required thickness of one tubesheet, fixed (kind 0), U-tube (kind 1) or
// floating-head (kind 2), with its material values, tube buckling and tube
// forces, stay tubes, shell expansion joint, rolled joint and flange ring.
//
// Parameter words P1 to P75 are FLANGE_INPUT words 1 to 75, in the run's
// units (side pressures as RUN_CONTROL holds them: the stress unit, or the
// input unit under design code 3). The rules are those of B5 in bar, N/mm2,
// mm and degrees C: the routine converts at its entry and converts its
// results back, so US customary, SI and metric runs give one plate.
//
// Results: records 1 to 3 of COMPONENT_RECORD in the run's units (the
// pressure words, and the thermal stresses 1.43 and 1.44 that act as
// pressures, in the unit of the side pressures; temperature differences in
// run degrees), record 2 words 26-100 the parameter words as they end,
// ZDIMF(comp::kFrontCladding) or ZDIMF(comp::kRearCladding) the required thickness, and the tubesheet's
// flange-ring words of TUBESHEET_FLANGE_DATA.
#pragma once

#include <cstdint>

// Word w of record r of the result record (COMPONENT_RECORD word).
constexpr int ts_record_word(int record, int w) { return 100 * (record - 1) + w; }

namespace ts_german {
// Distinct tubesheet materials that one call may pass through (message
// 2002, loop 61, when the thickness look-up names yet another).
constexpr int kMaterialPasses = 50;
}  // namespace ts_german

// Whether the exchanger takes the shell expansion joint that the fixed
// tubesheet calculation sizes: under the German and French codes (design
// codes 2 and 3), whose rules this calculation is. Under the ASME codes it
// runs for the report only, and its joint is no part of the design.
bool german_tubesheet_joint_in_design();

// B_TSPARM: one tubesheet under CURRENT_COMPONENT (11 or 12; 0 is 11).
void B_TSPARM();
