// Orderable plate thicknesses and the default corrosion allowance, both by
// the material group of the material's general data.
#pragma once

// B_PLTRND: `thickness` raised to the plate minimum of the material's group
// and rounded to the group's plate increment for its thickness band (the
// standard material tables of RUN_CONTROL); up when `direction` is 0 or more,
// down when it is negative. A group without an increment, a material of
// class 101 and no material round to the run's first rounding increment.
float B_PLTRND(const float& thickness, const float& direction, const float& material);

// B_CORDEF: the default corrosion allowance of `material`: 1/16 in, or 1/8 in
// for `option` (the TEMA class code) 3; none for material groups above 2.
// Written only for a material number above 0.
void B_CORDEF(const float& option, const float& material, float& allowance);
