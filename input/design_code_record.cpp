#include "input/design_code_record.h"

#include <cstdint>

#include "common/change_arrays.h"
#include "common/component_master.h"
#include "common/raw_input.h"
#include "services/message_recorder.h"
#include "input/assignment_messages.h"

namespace {

bool near(float value, float target) { return value > target - 0.001f && value < target + 0.001f; }

void efficiency_error(std::int64_t number) {
    B_MESSAG(number, msg::kError, 2, 4, 0, 0.0f, 0.0f, 0.0f, 0.0f);
}

// A joint efficiency against its weld category: categories 1 and 4 take only
// full efficiency (or none given), 2 takes 1.0 or 0.85, 3 takes 0.7 or 0.85.
void check_efficiency(float category, float efficiency, bool skip_full_categories) {
    if (category == 1.0f || category == 4.0f) {
        if (!skip_full_categories && !(efficiency <= 0.0f || efficiency > 0.999f))
            efficiency_error(asgmsg::kEfficiencyCategory1);
    } else if (category == 2.0f) {
        if (!skip_full_categories && !(near(efficiency, 1.0f) || near(efficiency, 0.85f)))
            efficiency_error(asgmsg::kEfficiencyCategory2);
    } else if (category == 3.0f) {
        if (!(near(efficiency, 0.7f) || near(efficiency, 0.85f))) efficiency_error(asgmsg::kEfficiencyCategory3);
    }
}

// Radiography class from a joint efficiency, for a class not given.
void radiography_from(float efficiency, float& radiography) {
    if (radiography > 0.0f) return;
    if (efficiency >= 0.69f) radiography = 1.0f;
    if (efficiency >= 0.84f) radiography = 2.0f;
    if (efficiency >= 0.99f) radiography = 3.0f;
}

}  // namespace

void B_MODSET() {
    for (int j = 2; j <= 40; ++j) XY_RECORD(j) = RAW_INPUT(2998 + j);
    XY_RECORD(xy::kCodeCategory) -= 1.0f;
    if (XY_RECORD(xy::kCodeCategory) < 1.0f) XY_RECORD(xy::kCodeCategory) = 1.0f;

    // Weld categories and joint efficiencies of the shell side and tube side.
    ZDIMI(slot::kTubesheetShellSide) = XY_RECORD(xy::kShellSideCategory);
    ZDIMI(slot::kTubesheetTubeSide) = XY_RECORD(xy::kTubeSideCategory);
    ZDIMJ(slot::kTubesheetShellSide) = XY_RECORD(xy::kShellSideEfficiency);
    ZDIMJ(slot::kTubesheetTubeSide) = XY_RECORD(xy::kTubeSideEfficiency);

    const bool no_bundle_item = RAW_INPUT(in::kSameConditionsBothSides) == 2.0f;
    check_efficiency(ZDIMI(slot::kTubesheetShellSide), ZDIMJ(slot::kTubesheetShellSide), false);
    check_efficiency(ZDIMI(slot::kTubesheetTubeSide), ZDIMJ(slot::kTubesheetTubeSide), no_bundle_item);

    radiography_from(ZDIMJ(slot::kTubesheetShellSide), ZDIMB(slot::kShellSide));
    if (!no_bundle_item) radiography_from(ZDIMJ(slot::kTubesheetTubeSide), ZDIMB(slot::kTubeSide));

    // Without a bundle the tube side mirrors the shell side, in the slots and
    // in the second member of each group of the record.
    if (EXCHANGER_TYPE() == exch::kNoBundle) {
        ZDIMI(slot::kTubesheetTubeSide) = ZDIMI(slot::kTubesheetShellSide);
        ZDIMJ(slot::kTubesheetTubeSide) = ZDIMJ(slot::kTubesheetShellSide);
        if (ZDIMB(slot::kTubeSide) <= 0.0f) ZDIMB(slot::kTubeSide) = ZDIMB(slot::kShellSide);
        for (int j : xy::kMirroredGroups) XY_RECORD(j + 1) = XY_RECORD(j);
    }
}
