// Welds attaching the shell and the channel to a U-tube tubesheet that is
// integral with both (configuration 'a').
#pragma once

#include "common/fixed_array.h"

// B_UTWELD: weld dimensions of the sketch chosen by input item 1107 (1..8,
// printed a), b), c), d), e-1), e-2), f), g); 0 prints as c)), from the
// shell and channel thicknesses of the corroded (1) and new
// (2) condition; the new condition's values stand. Results in
// COMPONENT_MASTER: a in ZARR16(cmw::kWeldA), b in ZARR16(cmw::kWeldB), c in ZDIMI(cmw::kWeldLeg), the rim
// value r in ZARR31(comp::kFrontInnerTubesheet), the sketch code used in ZARR17(comp::kLongitudinalBaffle). A code 0 of a
// U-tube bundle (input item 201 = 5) with rear code 7 (item 202) becomes 3.
void B_UTWELD(const Array1<float, 2>& shell_thickness, const Array1<float, 2>& channel_thickness);
