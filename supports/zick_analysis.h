// B_ZICANA: places the two saddles of a horizontal vessel (ZDIMA of 47-50:
// twice the clearance width, twice a bottom nozzle's footprint, or the
// distance or position given; 3 in clear of nozzles at the saddle's angle),
// runs the Zick analysis B_ZICCAL on the shell and end sections and stores
// its record as section 47 (three records). When the analysis moved a saddle
// it sets ZARR25 of slot 129 to 1 (the driver repeats the support loop once)
// and bottom nozzles and fittings next to it go clear of it (message 674).
// Nothing for a vertical vessel or without saddle materials.
// Its steps, in this order (the numbers are those of the step comments in
// zick_analysis.cpp):
//   1  bottom_footprints       f1, f2 of the bottom nozzles and joints
//   2  shell_frame             saddle diameter, clearance width W, L, O
//   3  place_first_saddle      saddle 1 and its distance a1
//   4  place_second_saddle     saddle 2 and its distance a2
//   5  keep_clearance_width    neither saddle nearer its end than W
//   6  clear_of_nozzles        3 in clear of the nozzles at the saddle's angle
//   7  end_codes_and_depths    end codes and head depths for the analysis
//   8  hand_over_sections      the shell and end blocks for the analysis
//   9  analyse_saddles         B_ZICCAL, bottom items moved, record stored
#pragma once

#include "supports/zick_stresses.h"

void B_ZICANA();

// The last step of B_ZICANA: after the analysis moved saddle 1 (moved(1) = 1)
// or saddle 2 (moved(2) = 2), the nozzles at location 3 or 7 leaving the
// bottom stand clear of it: half their largest diameter, the larger of the
// saddle's reach and the half wear-plate widths, and 2 in (50 mm), rounded up
// to 1/16 in (1 mm); an entered position farther away stands, else Warning
// 674 for the nozzle. Bottom fittings go 4 diameters from the saddle.
void relocate_bottom_items(const ZickMovedMarks& moved);
