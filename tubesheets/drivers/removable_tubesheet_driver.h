// B_STSTMA: designs the stationary tubesheet and, when the unit has one, the
// rear tubesheet of a removable bundle (U-tube, floating head, kettle) by the
// TEMA rules and the ASME analyses.
//   front_given, rear_given    given thicknesses less allowances (0: designed)
//   front_shell_allowance, front_tube_allowance, rear_shell_allowance,
//   rear_tube_allowance        allowances of the two tubesheets
//   tema_front, tema_rear      TEMA thicknesses (out)
//   code_front, code_rear      ASME thicknesses (out)
//   flag                       1 when a channel was resized or an ASME
//                              analysis changed the geometry (out)
// Its steps, in order:
//   start_run       flags, cold-case temperature, pass lane, side flags
//   front_flanges   the flanges that clamp the front tubesheet
//   front_tema      front layout, TEMA thickness, the stored section
//   front_asme      floating-head analysis, TEMA and ASME combined, U-tube
//                   analysis
// and, when the unit has a rear tubesheet:
//   rear_flange     floating-head joint or rear body flange
//   rear_tema       rear layout, TEMA thickness, the stored section
//   rear_nozzle     axial nozzle of a single-pass floating head
//   rear_asme       rear floating-head analysis, TEMA and ASME combined
//   rear_mawp       the rear tubesheet's MAWP entries
#pragma once

#include <cstdint>

#include "expansion_joints/axial_nozzle.h"
#include "tubesheets/asme/floating_analysis.h"
#include "tubesheets/asme/utube_analysis.h"
#include "tubesheets/asme/utube_rating.h"
#include "tubesheets/tema/removable_tema_thickness.h"

void B_STSTMA(const float& front_given, const float& front_shell_allowance, const float& front_tube_allowance,
              const float& rear_given, const float& rear_shell_allowance, const float& rear_tube_allowance,
              float& tema_front, float& tema_rear, float& code_front, float& code_rear, std::int64_t& flag);

// The routines B_STSTMA calls, replaceable by tests.
// After the tubesheet driver has settled the plates: the floating-head
// analysis of each tubesheet runs again on the plate built (its own rules
// may have built it thicker than the analysis found, and the flange loads of
// the last pass are those of the flanges built), as a given plate: first at
// trial pressures, for each side's MAWP (floating_plate_rating.h), then at
// the design pressures, so that its results, stored sections, pages,
// transfer values and findings are those of the plate built. True when it
// ran again.
bool floating_at_built_plates();

// After the plates are settled: each side of the U-tube tubesheet takes as
// its MAWP the largest pressure of that side (the other at its design
// pressure) at which the analysis of the plate built passes every check,
// found by running it at trial pressures (UTUBE_MAWPS keeps the search for
// the pages); a side whose plate fails at its design pressure is told so.
// True when the analysis ran in the last pass.
bool utube_at_built_plate();

struct RemovableTubesheetRoutines {
    decltype(&B_STAT) tema = B_STAT;
    decltype(&B_STATRM) tema_side = B_STATRM;
    decltype(&B_UHXFLT) floating = B_UHXFLT;
    decltype(&B_UTSHT) utube = B_UTSHT;
    decltype(&B_NEXJT1) nozzle = B_NEXJT1;
};
RemovableTubesheetRoutines& removable_tubesheet_routines();
