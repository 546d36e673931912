// Local stresses at the bracket lugs of a vertical vessel: the shell under
// the lug's moment and the pressure, the base plate, the gussets and the
// plate that carries the moment.
#pragma once

#include <cstdint>

// B_VSCFIT: value of chart `chart` (1..4) at x and gamma, from the chart
// fits: a polynomial of degree 7 in u = 0.6676164 ln x + 1.4627564 at each
// tabulated gamma, linear in gamma between the bracketing rows (and beyond
// the first and last rows); result = 10^v. A chart outside 1..4 leaves
// `result` unchanged.
void B_VSCFIT(const float& x, const float& gamma, const std::int64_t& chart, float& result);

// BDLUGSTR: checks one lug trial held in record 2 of COMPONENT_RECORD
// (common/lug_record.h): reads words 101-127, writes word 19 and words
// 128-174 (not 157, 169), and sets LUG_FLAGS 1..6 for the failed checks.
// Its steps, in this order (the numbers are those of the step comments in
// lug_stresses.cpp):
//   1      corroded_shell_geometry   arm, mean radius, wall left, c1/c2, moment
//   2-9    shell_at_lug              the moment word, then either
//                                    shell_without_wall (no wall left) or
//            shell_chart_values      gamma, K1..K4, beta, charts 1 to 4
//            shell_membrane_stresses pressure and moment membrane stresses,
//                                    their equivalent against Ss
//            shell_total_stress      bending, equivalent total, its allowable
//   10     base_plate_thickness      bearing pressure, required base plate
//   11     gusset_stress             gusset geometry and free-edge stress
//   12     gusset_buckling           slenderness, inelastic or Euler capacity
//   13     moment_plate              the lug plate of a near-square attachment
void BDLUGSTR();
