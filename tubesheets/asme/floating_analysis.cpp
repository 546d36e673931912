/*
 * Runs one floating-head tubesheet analysis: picks the component, then set-up, then the design
 * loop if set-up succeeds.
 */
#include "tubesheets/asme/floating_analysis.h"

#include "common/component_master.h"
#include "common/run_control.h"
#include "tubesheets/asme/floating_design_loop.h"
#include "tubesheets/asme/floating_setup.h"
#include "tubesheets/asme/uhx_lookups.h"

void B_UHXFLT(const float& code, float& thickness, std::int64_t& flag) {
    const float tubesheet = code < 1.0f ? static_cast<float>(comp::kFrontTubesheet) : code;
    CURRENT_COMPONENT() = tubesheet;
    flag = 0;
    const UhxLookupScope lookups;
    // Leaving here skips the loop, so thickness keeps the caller's value while flag is already 0.
    if (!floating_entry(tubesheet)) return;
    floating_design_loop(thickness, flag);
}
