// The floating-head tubesheet analysis of ASME VIII-1 UHX-14 (VIII-2 4.18
// takes the same path): the stationary tubesheet at the front end
// (component 11) or the floating tubesheet at the rear end (component 12).
// Its steps, in order: set-up (floating_setup.h), the design loop
// (floating_design_loop.h), which evaluates each load case
// (floating_evaluation.h).
#pragma once

#include <cstdint>

#include "tubesheets/asme/floating_work.h"

// B_UHXFLT: analyses one tubesheet of a floating-head exchanger.
//   code       11 front (stationary), 12 rear (floating); below 1 means 11
//   thickness  tubesheet thickness h, corroded basis: for 12 the start value
//              (the front result); set to 0 at each material pass of 11; on
//              return the start thickness of the first material pass
//   flag       1 when the analysis thickened a channel, else 0 (out)
// Sets up the configuration, the flange-load table, the operating tables,
// the pressures, temperatures and both property sets, then designs (or, with
// a given thickness, checks) the tubesheet through every load case: results
// in FLOATING_TUBESHEET_RESULTS, FLOATING_MAWP_DATA, stored section 15 (front)
// or 16 (rear), result keys and messages. A rear code without a UHX-14
// configuration records kFloatingRearCodeUnknown and leaves everything as it
// was.
void B_UHXFLT(const float& code, float& thickness, std::int64_t& flag);

// What the last call of B_UHXFLT found (FloatingOutcome).
const FloatingOutcome& floating_last_outcome();

// While set, a run records none of the failures of its stored cases (the
// shell, channel, bending, shear and tube findings) nor its tube-joint
// check: the tubesheet driver sets it over its passes, whose plates its own
// rules may still thicken and whose flange loads may still change, and runs
// the analysis once more on the plates built, whose findings are recorded
// (floating_at_built_plates). Cleared by the run reset.
void floating_defer_case_findings(bool defer);

