#include "checks/nozzle_orientations.h"

#include <cmath>
#include <cstdint>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/fixed_array.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "services/message_recorder.h"
#include "services/result_writers.h"
#include "expansion_joints/bellows_stresses.h"
#include "common/whole_number.h"

namespace {

constexpr int kJoint = 117;
constexpr std::int64_t kBellowsSection = 118;
constexpr int kMaxPlies = 5;  // Appendix 26 covers bellows of up to five plies

void warn(std::int64_t number, std::int64_t first_integer = 0, float value1 = 0.0f, float value2 = 0.0f) {
    B_MESSAG(number, msg::kWarning, first_integer, 0, 0, value1, value2, 0.0f, 0.0f);
}
void note(std::int64_t number) { B_MESSAG(number, msg::kNote, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f); }
bool present(int c) { return ZMAT(c) > 0.0f; }

// Orientation code of an angle in whole degrees: 0, 90, 180, 270 give 1-4.
std::int64_t orientation_code(float angle) {
    switch (whole_number(angle)) {
    case 0: return 1;
    case 90: return 2;
    case 180: return 3;
    case 270: return 4;
    default: return 0;
    }
}

// 1. A floating head (rear-head type 5): its flanges and its tubesheet.
void floating_head_fit() {
    if (RAW_INPUT(in::kRearEndCode) != 5.0f) return;
    if (present(18) && present(25) && std::fabs(ZOD(comp::kRearTubesheetFlange) - ZOD(comp::kExtraFlangeB)) > RUN_CONTROL(rc::kRound2)) {
        CURRENT_COMPONENT() = 25.0f;
        warn(msg::kRearFlangesDiffer);
    }
    if (present(12) && ZOD(comp::kRearTubesheet) > ZDIMH(comp::kShell)) {
        CURRENT_COMPONENT() = 12.0f;
        warn(msg::kFloatingTubesheetTooWide);
    }
}

// 2. Up to three orientation codes per side, in nozzle order.
void orientations() {
    Array1<std::int64_t, 3> shell_side{}, tube_side{};
    int shell_count = 0, tube_count = 0;
    for (int n = 61; n <= 70; ++n) {
        if (!present(n)) continue;
        const std::int64_t code = orientation_code(ZDIMB(n));
        if (ZNO(n) <= 0.0f) ZNO(n) = 0.0f;
        const auto location = whole_number(ZNO(n));
        if (location >= 3 && location <= 7) {
            if (shell_count < 3) shell_side(++shell_count) = code;
        } else if (tube_count < 3) {
            tube_side(++tube_count) = code;
        }
    }
    write_result_int_array("NozOrientationSS", shell_side, 3);
    write_result_int_array("NozOrientationTS", tube_side, 3);
}

// 3. The stiffening rings of a fixed-tubesheet kettle.
void kettle_rings() {
    if (EXCHANGER_TYPE() != 1.0f || ZTYP(comp::kShell) != 60.0f) return;
    for (int ring = 183; ring <= 184; ++ring) {
        if (!(ZDIMB(ring) > 0.0f)) continue;
        CURRENT_COMPONENT() = static_cast<float>(ring);
        note(msg::kJunctionRingPresent);
    }
}

namespace bw = bellows_word;

float W(int word) { return COMPONENT_WORKAREA(word); }

}  // namespace

void B_NOZORI() {
    floating_head_fit();
    orientations();
    kettle_rings();
    const float joint = ZTYP(kJoint);
    const bool bellows = joint == 93.0f || joint == 193.0f || joint == 96.0f || joint == 97.0f;
    if (bellows && whole_number(DESIGN_CODE()) != 3) B_SUPWRN();
}

void B_SUPWRN() {
    CURRENT_COMPONENT() = static_cast<float>(kJoint);
    bool failed = false;
    std::int64_t not_stored = 0;
    DSKIO(store::kRead, 0, 0, kBellowsSection, not_stored);  // never stored: all words 0
    const std::int64_t type = whole_number(W(bw::kType));

    // Geometry and pressure limits.
    if (W(bw::kConvolvedLength) > W(bw::kLengthLimit)) warn(msg::kBellowsConvolutionsTooLong);
    if (W(bw::kTotalThickness) > W(bw::kThicknessLimit))
        warn(type == 3 ? msg::kUnreinforcedBellowsPliesTooThick : msg::kBellowsPliesTooThick);
    if (W(bw::kPlies) > static_cast<float>(kMaxPlies)) warn(msg::kBellowsTooManyPlies);
    if (W(bw::kConvolutionRadius) < W(bw::kThreeT)) warn(msg::kBellowsRadiusTooSmall);
    if (W(bw::kHeight) > W(bw::kHeightLimit)) warn(msg::kBellowsConvolutionTooHigh);
    if (W(bw::kPressure) > W(bw::kColumnPressure)) warn(msg::kBellowsColumnInstability);
    if (type == 3 && W(bw::kPressure) > W(bw::kInPlanePressure)) warn(msg::kBellowsInPlaneInstability);

    // Stresses by bellows type.
    const float allowable = W(bw::kAllowable);
    const bool first_group = std::fabs(W(bw::kTangentStress)) > allowable ||
                             std::fabs(W(bw::kCollarStress)) > W(bw::kCollarWeldFactor) * W(bw::kCollarAllowable);
    auto fail = [&failed](std::int64_t number, std::int64_t first_integer = 0) {
        warn(number, first_integer);
        failed = true;
    };
    if (type == 3) {
        if (first_group || std::fabs(W(bw::kHoopEndStress)) > allowable || std::fabs(W(bw::kHoopInnerStress)) > allowable)
            fail(msg::kBellowsPressureStressAbove);
        if (W(bw::kMeridionalSum) > W(bw::kMeridionalAllowable)) fail(msg::kBellowsMeridionalSumAbove);
    } else if (type == 4 || type == 6) {
        if (first_group || std::fabs(W(bw::kHoopStress)) > allowable) fail(msg::kBellowsPressureStressAbove);
        if (W(bw::kMeridionalMembrane) > allowable) fail(msg::kBellowsMeridionalMembraneAbove, 1);
        const float member_stress = type == 4 ? W(bw::kMemberStress) : W(bw::kRingStress);
        if (W(bw::kMemberAllowable) > 0.0f &&
            std::fabs(member_stress) > W(bw::kMemberWeldFactor) * W(bw::kMemberAllowable))
            fail(msg::kBellowsMemberStressAbove);
    }

    // Fatigue.
    if (W(bw::kCycles) < W(bw::kSpecifiedCycles)) {
        warn(msg::kBellowsFatigue, 1, W(bw::kCycles), W(bw::kSpecifiedCycles));
        failed = true;
    }

    if (failed && type == 3) note(msg::kUnreinforcedBellowsFailed);
    if (failed && type == 4) note(msg::kReinforcedBellowsFailed);
    if (INPUT_SPECIFIED(in::kExpansionJointKind) == 0.0f) {
        if (type == 4) note(msg::kReinforcedBellowsTaken);
        if (type == 6) note(msg::kToroidalBellowsTaken);
    }
}
