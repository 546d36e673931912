// Quick-design defaults: for an input that gives only the essentials of an
// exchanger (shell and rear head types, the tube data or the required tube
// surface), the missing input items in the units of the input: the tube
// geometry, the tube count from the surface, the shell diameter from the tube
// count, the baffle data, the materials the configuration needs and a set of
// sized nozzles. Run set-up calls it when input item 21 is 9, after the
// not-given items are resolved and before the input items are handed over.
#pragma once

#include <cstdint>

// Fills the missing items of RAW_INPUT. Its steps, in this order (the
// numbers are those of the step comments in quick_design.cpp):
//   1    input_units                   length unit, diameter increment
//   2    configuration_defaults        configuration and tube data
//   3    tube_count_from_surface       tubes from the required surface
//   4    shell_from_tube_count         bundle_with_lanes, bundle_clearance,
//                                      shell_with_free_windows: the shell's
//                                      inside diameter
//   5-6  kettle_and_baffle_spacing     kettle diameter, baffle spacing
//   7    component_materials           materials the configuration needs
//   8    nozzle_tubesheet_baffle_materials
//   9    the nozzles and their sizes (B_QDNPS)
void B_QDSET();

// The quick design's nozzle size for a shell of diameters `diameter_a` and
// `diameter_b`: x = 0.333 x the larger, truncated to a whole number; the first
// standard size not below x (inches for unit code 1, else millimetres), or x
// itself above the largest size (30 in, 762 mm).
float B_QDNPS(std::int64_t unit_code, float diameter_a, float diameter_b);
