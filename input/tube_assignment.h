// B_ASGTUB: the tube bundle's input (tubes 38, passes, partitions, baffles 39
// and 114, tube projections, finned-tube geometry), with the low-fin tube
// tables and the Birmingham wire gauge walls.
#pragma once

// B_ASGTUB runs these steps, in this order (the numbers are those of the step
// comments in tube_assignment.cpp):
//   1      assign_tube_kind            material, kind, fin density
//   2-3    assign_tube_wall            outside diameter and wall
//   4-5    assign_tube_length          tube count and length
//   6      assign_fin_root             root diameter, wall under the fins
//   7      assign_layout_angle         layout angle code
//   8      assign_passes               passes, partition materials
//   9      assign_partition_kind       pass partition kind
//   10-11  assign_pitch_and_tie_rods   pitch, tube limits, tie rods, spacers
//   12-15  assign_baffles              baffles, longitudinal baffle
//   16     assign_tube_projections     front and rear tube projections
void B_ASGTUB();

// Wall of Birmingham wire gauge `gauge` (whole part; 7..18, 20, 22, 24), in
// millimetres or inches; 0 for a gauge outside the table.
float bwg_wall(float gauge, bool millimetres);

// One look-up of a low-fin tube table, in inches.
struct LowFinEntry {
    bool diameter_in_table = false;  // the outside diameter matches a row
    bool found = false;
    float root_diameter = 0.0f;
    float inside_diameter = 0.0f;
};
// Table A: 19, 26 and 40 fins per inch; the fin height (in, 0 when not given)
// chooses between the two 40-fin tubes.
LowFinEntry B_LFTUB1(float outside_diameter, float wall, float density, float fin_height);
// Table B: 26, 28, 30, 36 and 43 fins per inch.
LowFinEntry B_LFTUB2(float outside_diameter, float wall, float density, float fin_height);

// Fin root diameter and wall under the fins of a finned tube (run length
// unit) from its outside diameter, wall, fin density (per inch) and fin
// height (0 when not given), by the tube kind ZDIMO(comp::kShellSideEnds): the low-fin tables,
// else the usual fin height of the density. An outside diameter that no row
// of the kind's table has is reported (message 874).
void B_FINGEO(float outside_diameter, float wall, float density, float fin_height, float& root_diameter,
              float& wall_under_fins);
