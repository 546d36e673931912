// B_SADDES: designs the saddle of a horizontal vessel on the Zick analysis's
// section 47: wear plate, web against the splitting force, base plate, ribs
// as columns and anchor bolts; sizes each up until its check passes unless
// the input fixes it (then a warning), and stores section 47 again with its
// words 22, 35, 104 and 144-259 (named in common/saddle_record.h).
// SADDLE_DESIGN_CHECK holds the web and base-plate checks. saddle_width (out): the saddle width the call started
// from (ZNO(slot::kSupportDetails), or input 1328 less the two base-plate projections), which
// the calculation driver compares with ZNO(slot::kSupportDetails).
//
// Each design pass, in order (functions of saddle_design.cpp):
//   base_and_wear_plate_width  base plate under the web, wear-plate width,
//                              the whole base
//   wear_plate_and_web         wear-plate thickness and web section
//                              (wear_plate_and_web_section), the width the
//                              ribs need (width_for_ribs), again while the
//                              wear plate grows (wear_plate_grows)
//   thicken_or_widen           web and base checks; base plate or width grown
//   rib_columns                ribs as columns
//   thicken_web_and_ribs       web and ribs grown, and the pass again
// then settle_saddle_width and finish_saddle (anchor bolts, the record).
#pragma once

void B_SADDES(float& saddle_width);

// Allowable compressive stress of a saddle rib by the AISC ASD column
// formula at slenderness KL/r with the rib's yield strength Fy (run's stress
// unit) and E = 29,000 ksi, the safety factor 5/3 + 3/8 (KL/r)/Cc -
// 1/8 ((KL/r)/Cc)^3 below Cc, the elastic branch above it; without a yield
// strength (not positive) the 36 ksi table at whole ratios 21..120
// (0.01 ksi). In the run's stress unit.
float saddle_rib_allowable(float slenderness, float yield);

// Zick's horizontal splitting coefficient K at beta (radians).
float saddle_splitting_coefficient(float beta);
