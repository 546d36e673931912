#include "services/loop_codes.h"
#include "tubesheets/asme/differential_expansion_step.h"

#include <algorithm>

#include "common/component_master.h"
#include "common/run_reset.h"
#include "services/message_recorder.h"

namespace {


// Steps taken in the running direction of the running search.
struct SearchSteps {
    std::int64_t taken = 0;
    std::int64_t phase = 0;      // phase and condition of the last call
    std::int64_t condition = 0;
    bool reported = false;       // message 2002 sent in this run
};
SearchSteps STEPS;
const RunReset reset_steps{[] { STEPS = {}; }};

bool any_failed(const std::int64_t* failures, std::int64_t load_cases) {
    // The table holds 13 load cases; a larger count would read past it.
    const int cases = static_cast<int>(std::clamp<std::int64_t>(load_cases, 0, kStepLoadCases));
    bool failed = false;
    for (int check = 1; check <= kStepChecks; ++check)
        for (int load_case = 1; load_case <= cases; ++load_case)
            for (int sub_case = 1; sub_case <= kStepSubCases; ++sub_case)
                if (failures[step_entry(sub_case, load_case, check)] > 0) failed = true;
    return failed;
}

}  // namespace

void B_UHXSTP(const std::int64_t* failures, std::int64_t& phase, const std::int64_t& load_cases, float& x,
              const float& step, const std::int64_t& condition) {
    if (phase != 1 && phase != 2) return;
    // A new direction, or another condition's search, counts from 0.
    if (phase != STEPS.phase || condition != STEPS.condition) STEPS.taken = 0;

    bool failed = any_failed(failures, load_cases);
    float limit_offset = phase == 1 ? -step : step;  // the last passing trial lies one step back
    if (!failed && STEPS.taken >= kStepSearchLimit) {
        // No check fails however far the search goes: the trial just passed
        // is the limit.
        failed = true;
        limit_offset = 0.0f;
        if (!STEPS.reported) {
            STEPS.reported = true;
            B_MESSAG(msg::kLoopLimit, msg::kError, 0, 0, 0, loop::kExpansionSearch,
                     static_cast<float>(kStepSearchLimit), 0.0f,
                     0.0f);
        }
    }

    const int slot = slot::kKettleShell + static_cast<int>(condition);
    if (failed) {
        if (phase == 1) {
            ZARR27(slot) = x + limit_offset;
            x = 0.0f;
        } else {
            ZARR28(slot) = x + limit_offset;
        }
        ++phase;
        STEPS.taken = 0;
    } else {
        x = phase == 1 ? x + step : x - step;
        ++STEPS.taken;
    }
    STEPS.phase = phase;
    STEPS.condition = condition;
}
