// B_ZICCAL: the stresses that two saddles cause in a horizontal shell by
// L. P. Zick's method ("Stresses in large horizontal cylindrical pressure
// vessels on two saddle supports", Welding Journal Research Supplement, 1951),
// their checks and the routine's own remedies: when a stress is too high the
// saddles move towards the heads (A = R/2), else a wear plate is added, each
// at most once per call, and the whole calculation runs again.
//
// Works inside in inches, pounds and psi. Fills COMPONENT_RECORD (the saddle
// section the caller stores as section 47; words 1-50 and 101-143, stresses in
// psi, allowables in the run's stress unit), SADDLE_RESULTS words 4-14, 18, 21, 24
// and 159, and the support words of COMPONENT_MASTER: ZARR16(comp::kSupportB) minimum
// wear-plate width, ZARR24(slot::kTubesheetShellSide) wind or seismic reaction, ZARR26(slot::kTubesheetShellSide) Q1 + Q2,
// ZARR22/23(129) the saddle loads, ZARR23(47/48) A1/A2, ZARR20(comp::kSupportA) 1 when a
// check still fails, ZDIMJ(comp::kShellCover) and ZDIMF(slot::kSupportDetails) wear-plate thickness, ZARR16/17(47)
// alpha and beta, ZARR21(comp::kSupportA) wear-plate width, ZARR25(slot::kTubesheetShellSide) 1 when a saddle
// moved, and ZDIMA(47..50) when the saddles move. Message 335 (Warning) when a
// check still fails, a bottom nozzle kept the saddles in place and the user
// fixed no saddle position or distance.
//
// Its steps, in order, each a function of zick_stresses.cpp: call_words and
// shell_geometry (the call in inches), given_wear_plate, total_saddle_load,
// the wind or seismic reaction, shell_allowables, design_passes (reactions,
// saddle stresses, checks and remedies) and finish_zick.
//
// With stiffening rings in the plane of the saddles (input item 1195 = 2)
// the shell's N1/D1 is 1, the horn stress 0, the saddles are not moved, and
// the rings are computed, sized and handed to the shell's stored section
// (supports/zick_rings.h); the ring section of the default or given ring is
// stored without rings too.
#pragma once

#include <cstdint>

#include "common/fixed_array.h"

// The first 50 words of a stored section, as the saddle analysis copies them.
using ZickSectionWords = Array1<float, 50>;
// Moved marks: element i is i when saddle i was moved.
using ZickMovedMarks = Array1<std::int64_t, 2>;

// Arguments (user units unless marked):
//   shell           shell section: 1 corroded inside diameter (0: given by the
//                   outside), 2 joint efficiency, 4 thickness, 5 outside
//                   diameter, 13 corrosion allowance, 14 material
//   head1, head2    head sections at saddle 1's and saddle 2's end: 1 inside
//                   diameter, 2 joint efficiency, 4 thickness, 13 corrosion
//   pressure        shell-side design pressure as RUN_CONTROL holds it
//   temperature     design temperature of the material look-ups
//   length          shell length L
//   contact_angle   theta, degrees
//   saddle_width    b
//   wear_plate      wear-plate thickness given (0 none)
//   a1, a2          saddle distances from their ends; rewritten when moved
//   q1, q2          (out) lever-rule reactions, pounds
//   vessel_weight   summed component weights (force)
//   yield           yield strength of the shell; filled when not positive
//   allowable       allowable stress S (0: the material's)
//   depth1, depth2  head depths H1, H2
//   head_code1/2    1, 2, 3 give the head pressure stress; 99 at end 1 sets
//                   the water allowance to 1.0
//   moved           (out) moved marks; the caller clears them
// The arguments of one B_ZICCAL call.
struct ZickCall {
    const ZickSectionWords& shell;
    const ZickSectionWords& head1;
    const ZickSectionWords& head2;
    const float& pressure;
    const float& temperature;
    const float& length;
    const float& contact_angle;
    const float& saddle_width;
    const float& wear_plate;
    float& a1;  // in/out
    float& a2;  // in/out
    float& q1;  // out
    float& q2;  // out
    const float& vessel_weight;
    float& yield;  // in/out
    const float& allowable;
    const float& depth1;
    const float& depth2;
    const float& head_code1;
    const float& head_code2;
    ZickMovedMarks& moved;  // out
};
void B_ZICCAL(const ZickCall& call);

// The saddle loads alone, for saddles that B_ZICCAL cannot analyse (no shell
// length): q1, q2 half the full weight each (pounds; items 116 and 117 win),
// ZARR26(slot::kTubesheetShellSide) their sum, ZARR24(slot::kTubesheetShellSide) the wind or seismic reaction of input
// item 97, and ZARR22/23(129) the saddle loads with half of it each, in the
// run's force unit, as the saddle design reads them.
void zick_static_reactions(float& q1, float& q2);
