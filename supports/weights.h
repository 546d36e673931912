// B_MASS2: the weight pass. Weighs every component with a material, adds the
// user's accessories and derives the empty and bundle weights, the centre of
// gravity and the loads of the lifting-lug positions; then B_VOLWT adds
// contents and insulation.
//
// Weights are forces in the run's units (lbf, N, kgf): each part's metal
// volume times the density of its material (lb/in3; kg/mm3 x 9.807 in SI;
// kgf/mm3 in metric runs), with the steel density of the unit system where
// the library has none. Positions are measured along the axis from the front
// face of the front tubesheet.
//
// Writes ZDIMJ(comp::kShell) the calculated total; ZNO(slot::kExchanger) empty weight and ZDIMB(slot::kExchanger)
// bundle weight only while not positive; ZDIMH(slot::kTubesheetShellSide) the centre of gravity,
// rounded up to 0.5 in or 10 mm; ZDIMB(cmw::kFrontEndLoad), ZDIMB(cmw::kEmptyWeightInsulated), ZDIMB(cmw::kRearEndLoad) the front-end
// load, the empty weight with insulation and the rear-end load; ZDIMG(5..7)
// the weight of a flat closure. Sends "ArWeightAccessories", "ArWeightDist",
// "ArWeightAccDes" and "Nozzle_Desc". While the detail trace is on for area
// "CEGR" it lists every weighed slot in the scratch file of unit 15.
#pragma once

#include <cstdint>

// One component's weight, its position and the groups it counts for, and
// the density it was weighed with.
struct SlotWeight {
    float weight = 0;
    float position = 0;
    float density = 0;
    bool front = false;   // front-end group (lifting-lug position 8)
    bool rear = false;    // rear-end group (position 10)
    bool bundle = false;  // removable bundle
};

// The density the pass weighs `slot` with: its material's, x 9.807 in SI
// runs; the steel density of the unit system when the library has none, and
// always under design code 3 with metric units.
float weight_density(std::int64_t slot);

// The weighing rule of `slot` with density `density`; slots without a rule
// weigh nothing at position 0. Sets the values the slot hands on to later
// slots (bundle and tie-rod centres, reducer position, nozzle positions) and
// ZDIMG of a flat closure.
SlotWeight weigh_slot(std::int64_t slot, float density);

void B_MASS2();
