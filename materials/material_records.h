// Material-property records of the main components, which the material-record
// builder (B_MATREC) fills once per calculation pass, so that the cylinder,
// cover, tubesheet, tube, nozzle, flange, kettle and support calculations
// read their properties here instead of asking the material look-up again.
//
// Stresses are in the run's stress unit, moduli in the stress unit (the
// look-up's value x 1,000,000) unless said otherwise, temperatures in the
// run's degrees. A value the material data lack reads 0 (or the look-up's
// substitute). User values of the input override the library's.
#pragma once

#include <cstdint>

#include "common/material_records_block.h"

// Builds the records when the run works to the ASME rules that need them (an
// ASME data edition year of 2011 or later, Division 2 (input item 1109), or
// input item 243 or 1736 = 2); otherwise every record and YIELD_FALLBACK is
// cleared, except the tubesheet yield strengths, which every tubesheet
// analysis's shear allowable needs. Checks each material's highest
// temperature (B_MATCHK) when it builds the records.
void B_MATREC();

// Modulus (full, not in millions), Poisson's ratio and allowable stress of
// a part of a two-diameter shell: the kettle cylinder (127, record 5) or the
// reducer (126). The built record's values when B_MATREC built it; otherwise,
// when the part has a material, the same user items (4012/4014/4010 of the
// cylinder, 4017/4019/4015 of the reducer) or library values at the shell-side
// design temperature, with no check or record written. The shell's stiffness
// must not fall to 0 because the records of the newer rules were not asked for.
struct TwoDiameterPartValues {
    float modulus = 0.0f;
    float poisson = 0.0f;
    float allowable = 0.0f;
};
TwoDiameterPartValues two_diameter_part_values(int component);

// Messages for CURRENT_COMPONENT: 918 when `design_temperature` lies above
// `highest_temperature` (both given, by more than 0.00015); 969 when an ASME
// material (`material` 1000..8900) has no highest temperature under the ASME
// code family.
void B_MATCHK(const float& design_temperature, const float& highest_temperature, const float& material);
