#include "supports/anchor_bolts.h"

#include <cmath>

#include "common/component_master.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "services/message_recorder.h"

namespace {

// Standard support dimensions by the load per support (pounds, strictly
// below the limit), in inches: this engine's own size table of the vertical
// supports.
struct SizeRow {
    float load_limit_lb;
    float first_in;
    float second_in;
};
constexpr SizeRow kSizeTable[] = {
    {23500.0f, 4.0f, 6.0f},
    {45000.0f, 4.0f, 6.0f},
    {70000.0f, 5.0f, 7.0f},
    {100000.0f, 6.0f, 8.0f},
};
constexpr int kSizeRows = sizeof(kSizeTable) / sizeof(kSizeTable[0]);

// Pounds of force per force unit of the run (lbf, N, kgf).
float force_factor() {
    if (UNIT_SYSTEM() == 2.0f) return 4.44822f;
    if (UNIT_SYSTEM() > 2.0f) return 0.4536f;
    return 1.0f;
}

}  // namespace

void B_ANCBLT(const std::int64_t& /*input_units*/, const float& load, const std::int64_t& supports, float& first,
              float& second) {
    // The load and the dimensions are in the run's units, so the table's
    // pounds and inches convert by the run's unit system, not the input's.
    const float per_support = 1.1f * load / static_cast<float>(supports);
    const float per_support_lb = per_support / force_factor();
    int row = kSizeRows - 1;
    for (int r = 0; r < kSizeRows; ++r) {
        if (kSizeTable[r].load_limit_lb > per_support_lb) {
            row = r;
            break;
        }
    }
    if (!(kSizeTable[row].load_limit_lb > per_support_lb)) {
        // Beyond the table: its largest supports, with a warning.
        const float saved = CURRENT_COMPONENT();
        CURRENT_COMPONENT() = 124.0f;
        B_MESSAG(kSupportLoadBeyondTable, msg::kWarning, 1, 0, 0, per_support_lb, kSizeTable[kSizeRows - 1].load_limit_lb,
                 0.0f, 0.0f);
        CURRENT_COMPONENT() = saved;
    }
    const float factor = UNIT_SYSTEM() > 1.0f ? 25.4f : 1.0f;
    first = kSizeTable[row].first_in * factor;
    second = kSizeTable[row].second_in * factor;
    if (RAW_INPUT(in::kAnchorBoltRadialDistance) > 0.0f) second = RAW_INPUT(in::kAnchorBoltRadialDistance);
    if (ZDIMH(comp::kSupportA) > 0.0f) second = std::fabs(ZDIMH(comp::kSupportA) - ZOD(comp::kShell) / 2.0f);
}
