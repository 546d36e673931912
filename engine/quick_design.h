// Quick-design defaults: for an input that gives only the essentials of an
// exchanger (shell and rear head types, the tube data or the required tube
// surface), the missing input items in the units of the input: the tube
// geometry, the tube count from the surface, the shell diameter from the tube
// count, the baffle data, the materials the configuration needs and a set of
// sized nozzles. Run set-up calls it when input item 21 is 9, after the
// not-given items are resolved and before the input items are handed over.
#pragma once

#include <cstdint>

// Fills the missing items of RAW_INPUT.
void B_QDSET();

// The quick design's nozzle size for a shell of diameters `diameter_a` and
// `diameter_b`: x = 0.333 x the larger, truncated to a whole number; the first
// standard size not below x (inches for unit code 1, else millimetres), or x
// itself above the largest size (30 in, 762 mm).
float B_QDNPS(std::int64_t unit_code, float diameter_a, float diameter_b);
