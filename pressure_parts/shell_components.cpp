#include "pressure_parts/shell_components.h"

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/design_condition.h"
#include "common/fixed_array.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/run_reset.h"
#include "services/message_recorder.h"
#include "services/rounding.h"
#include "services/trace.h"
#include "services/result_writers.h"
#include "pressure_parts/floating_head.h"
#include "pressure_parts/cover_driver.h"
#include "pressure_parts/design_conditions.h"
#include "pressure_parts/design_lengths.h"
#include "pressure_parts/expansion_joint_data.h"

namespace {

constexpr int kJointRows = 10;

// What B_SHELL keeps through the passes of a run.
struct ShellBlock {
    // The ratio of required to actual net wall of the shell, kept for the
    // flat-cover factor when a pass has no net wall to take it from.
    float cover_ratio = 0.0f;
    Array1<ShellJoint, kJointRows> joints{};
};
ShellBlock SHELL_STATE;
const RunReset reset_shell_state{[] { SHELL_STATE = {}; }};

bool present(int component) { return ZMAT(component) > 0.0f; }

// Component 7 as a cylinder (selector ZDIMN(comp::kSupportD) = 1) or as a cover.
void shell_cover(std::int64_t cylinder_side) {
    if (ZDIMN(comp::kSupportD) == 1.0f)
        B_CMPSET(7, cylinder_side, 0);
    else
        B_COVER(7, 0);
}

// Attachment factor of a flat welded shell cover.
void flat_cover_factor() {
    const float entered = ZDIMG(comp::kShellCover);
    const float k = RAW_INPUT(in::kFlatShellCoverAttachment) > 0.0f ? RAW_INPUT(in::kFlatShellCoverAttachment) : 2.0f;
    float factor = 0.33f;
    if (k != 3.0f) {
        // The shell's record: m = required over actual net wall (t_r / t_s).
        const float required = COMPONENT_RECORD(dcb::kRequiredThickness);
        const float actual = COMPONENT_RECORD(dcb::kThickness), c = COMPONENT_RECORD(dcb::kCorrosion);
        if (actual > c) SHELL_STATE.cover_ratio = (required - c) / (actual - c);
        factor = 0.33f * SHELL_STATE.cover_ratio;
        if (factor < 0.2f) factor = 0.2f;
        if (RUN_CONTROL(rc::kCoverFactorOverride) > 0.0f) factor = RUN_CONTROL(rc::kCoverFactorOverride);
    }
    if (entered > 0.0f) factor = entered;
    ZDIMG(comp::kShellCover) = factor;
}

}  // namespace

void size_cover_joint(int cover, int cylinder, std::int64_t gap_item, std::int64_t base) {
    const float k = RAW_INPUT(base + 14) > 0.0f ? RAW_INPUT(base + 14) : 2.0f;
    const float wall = (ZOD(cylinder) - ZDIMH(cylinder)) / 2.0f;
    float weld = B_ROUND(0.7f * wall / 0.707f, 1.0f, RUN_CONTROL(rc::kRound1));
    float gap = RUN_CONTROL(rc::kCoverJointGap) * RUN_CONTROL(rc::kStandardLengthFactor);
    if (RAW_INPUT(gap_item) > 0.0f && INPUT_SPECIFIED(gap_item) == 1.0f) gap = RAW_INPUT(gap_item);
    if (!(gap > 0.0f)) gap = RUN_CONTROL(rc::kRound19);
    if (k >= 3.0f && RAW_INPUT(base) == 2.0f) {
        float sum = 0.0f, extra = 0.0f;
        const float spare = 0.0f;
        B_THKSUM(cover, weld, ZTKS(cylinder), spare, sum, gap, extra);
    }
}

namespace {

}  // namespace

void B_THKSUM(const std::int64_t& component, float& weld_size, const float& shell_thickness, const float&,
              float& thickness_sum, float& gap, float& extra) {
    const auto c = static_cast<int>(component);
    float j = RAW_INPUT(1105 + c);
    if (j == 0.0f) j = 3.0f;
    if (j == 1.0f || j == 5.0f || j == 8.0f) gap = 0.0f;
    float t = shell_thickness;
    if (c == 7) {
        if (ZDIMZ(cmw::kShellThicknessGiven) > 0.0f) t = ZDIMZ(cmw::kShellThicknessGiven) - ZDIML(comp::kShell);
    } else if (c > 3 && ZDIMN(c - 3) > 0.0f) {
        t = ZDIMN(c - 3) - ZDIML(c - 3);
    }
    extra = 0.0f;
    thickness_sum = 2.0f * t - gap;
    const float by_wall = B_ROUND(t - gap, 1.0f, RUN_CONTROL(rc::kRound1));
    if (by_wall > weld_size) weld_size = by_wall;
    float bound = RUN_CONTROL(rc::kRound19);
    if (weld_size > 0.0f && weld_size < bound) bound = weld_size;
    if (weld_size < bound) weld_size = RUN_CONTROL(rc::kRound19);
    if (c - 4 >= 1 && c - 4 <= kJointRows) SHELL_STATE.joints(c - 4) = {weld_size, thickness_sum, gap};
}

ShellJoint shell_joint(std::int64_t component) {
    if (component - 4 < 1 || component - 4 > kJointRows) return {};
    return SHELL_STATE.joints(component - 4);
}

void B_SHELL() {
    send_trace(1, " B_SHELL - Calculating shell components");
    const float type = EXCHANGER_TYPE();
    const float rear = ZTYP(comp::kRearHeadCylinder);
    const bool cover_present = present(7) && ZTYP(comp::kShellCover) != 1.0f;

    if ((type == 3.0f || type == 4.0f) && rear > 50.0f && rear < 70.0f) {
        // 1. A floating head inside a shell cover.
        B_CMPSET(1, 0, 0);
        B_IFHFL();
        if (cover_present) shell_cover(1);
        if (rear > 59.0f && present(4)) {
            add_formed_cover_length(4, 7);
            if (RAW_INPUT(in::kShellCoverCylinderDesignLength) > 0.0f) ZDIMG(comp::kShellCoverCylinder) = RAW_INPUT(in::kShellCoverCylinderDesignLength);
            B_CMPSET(4, 0, 0);
        }
    } else if (!(present(7) && ZTYP(comp::kShellCover) == 4.0f)) {
        // 2. The shell cover, then the shell.
        if (cover_present) shell_cover(RAW_INPUT(in::kRearEndCode) == 7.0f ? 0 : 1);
        if (present(1)) {
            const float cover = ZTYP(comp::kShellCover);
            if (!present(22) && type == 2.0f && (cover == 2.0f || cover == 3.0f || cover == 7.0f)) {
                add_formed_cover_length(1, 7);
                if (ZDIMR(comp::kShell) > 0.0f) ZDIMG(comp::kShell) = ZDIMR(comp::kShell);
            }
            B_CMPSET(1, 0, 0);
        }
    } else {
        // 3. A flat shell cover welded to the shell.
        B_CMPSET(1, 0, 0);
        ZOD(comp::kShellCover) = type == 2.0f ? ZOD(comp::kShell) - 2.0f * ZTKS(comp::kShell) : ZOD(comp::kShellCoverCylinder) - 2.0f * ZTKS(comp::kShellCoverCylinder);
        flat_cover_factor();
        shell_cover(1);
        size_cover_joint(7, 1, 1115, 351);
    }

    // 5. Expansion-joint components.
    for (int c : {115, 116})
        if (present(c) && ZTYP(c) == 96.0f) B_EXJDAT(c);

    // 6. Sleeve cylinders of exchangers with a floating end.
    if (type != 1.0f) {
        if (present(117) && (ZTYP(comp::kExpansionJoint) == 94.0f || ZTYP(comp::kExpansionJoint) == 95.0f)) {
            if (!(ZDIMD(comp::kExpansionJoint) > 0.0f)) ZDIMD(comp::kExpansionJoint) = 0.6f * ZDIMB(comp::kTubes);
            if (!(ZOD(comp::kExpansionJoint) > 0.0f)) {
                ZOD(comp::kExpansionJoint) = B_ROUND(1.2f * ZOD(comp::kShell), 1.0f, RUN_CONTROL(rc::kRound1));
                CURRENT_COMPONENT() = 117.0f;
                B_MESSAG(msg::kExpansionJointDiameterDefaulted, msg::kWarning, 1, 4, 0, 0.0f, 0.0f, 0.0f, 0.0f);
            }
            B_CMPSET(117, 0, 0);
        }
        if (present(116) && (ZTYP(comp::kJointPartB) == 94.0f || ZTYP(comp::kJointPartB) == 95.0f)) {
            if (!(ZDIMD(comp::kJointPartB) > 0.0f)) ZDIMD(comp::kJointPartB) = 0.6f * ZDIMB(comp::kTubes);
            B_CMPSET(116, 0, 0);
        }
    }

    // 7.
    write_result_real("ShlCylActThk", ZTKS(comp::kShell));
}
