#include "pressure_parts/kettle_shell.h"

#include <algorithm>
#include <cmath>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/current_area.h"
#include "common/fixed_array.h"
#include "common/flange_input.h"
#include "common/raw_input.h"
#include "common/design_condition.h"
#include "common/ring_results.h"
#include "common/run_control.h"
#include "common/run_reset.h"
#include "common/trace_control.h"
#include "services/loop_codes.h"
#include "services/message_recorder.h"
#include "services/rounding.h"
#include "materials/debug_dump.h"
#include "pressure_parts/cover_driver.h"
#include "pressure_parts/design_conditions.h"
#include "pressure_parts/junction_rings.h"
#include "pressure_parts/kettle_junction.h"
#include "common/whole_number.h"

namespace {

constexpr int kShell = 1, kReducer = 126, kKettle = 127, kLargeRing = 183, kSmallRing = 184;
constexpr std::int64_t kShellSide = 0;
// The reducer's lengths take 57.2966 degrees per radian, as the kettle
// layouts always have.
constexpr float kKettleDegreesPerRadian = 57.2966f;
constexpr double kPi = 3.14159265358979323846;
// Passes of the design-code-2 return to a cylinder a ring asks to thicken.
constexpr int kCylinderReturns = 20;

// What the kettle routines keep through the passes of a run.
struct KettleBlock {
    // Outside- and inside-diameter differences of the reducer's ends.
    float outside_difference = 0.0f;
    float inside_difference = 0.0f;
    Array1<float, 100> junction{};       // the kettle's rings
    Array1<float, 100> case_junction{};  // the rings of the tubesheet load cases
    // B_KLSWAP: the ring slots of 183 and 184 as the first call found them.
    bool saved = false;
    Array2<float, 6, 2> slots{};
};
KettleBlock KETTLE;
const RunReset reset_kettle{[] { KETTLE = {}; }};

bool present(int c) { return ZMAT(c) > 0.0f; }
float round_up(float v) { return B_ROUND(v, 1.0f, RUN_CONTROL(rc::kRound1)); }
float tan_degrees(float a) { return static_cast<float>(std::tan(static_cast<double>(a) * kPi / 180.0)); }
float tan_kettle(float a) { return std::tan(a / kKettleDegreesPerRadian); }

// The reducer's half apex angle: its own, else the general cone angle, else 30.
float reducer_angle() {
    if (!(ZDIMG(kReducer) > 0.0f)) ZDIMG(kReducer) = ZDIMD(slot::kTubesheetTubeSide);
    if (!(ZDIMG(kReducer) > 0.0f)) ZDIMG(kReducer) = 30.0f;
    return ZDIMG(kReducer);
}

// FLANGE_INPUT words 1-120 from the cylinder's stored section, 121-240 from
// the reducer's.
void junction_input(int cylinder) {
    std::int64_t not_stored = 0;
    DSKIO(store::kRead, 0, 2, cylinder, not_stored);
    for (int w = 1; w <= 120; ++w) FLANGE_INPUT(w) = COMPONENT_WORKAREA(w);
    DSKIO(store::kRead, 0, 2, kReducer, not_stored);
    for (int w = 1; w <= 120; ++w) FLANGE_INPUT(120 + w) = COMPONENT_WORKAREA(w);
}

// A fresh start for the rings of one junction pair: the ring design reads the
// small end's required cone wall in RING_RESULTS word 9 (the reducer's own)
// and a small-end inside diameter in word 81 (none: the shell's).
void fresh_ring_results(Array1<float, 100>& junction) {
    junction = {};
    RING_RESULTS_BLOCK = {};
}
void small_end_words() {
    RING_RESULTS(ring::kSmallEndConeRequired) = FLANGE_INPUT(120 + dcb::kRequiredThickness);
    RING_RESULTS(ring::kSmallEndInsideDiameter) = 0.0f;
}

// One end's ring: the given bar sizes, then the ring design.
void design_ring(float rules_flag, bool large, float pressure, float angle, float& alternative,
                 Array1<float, 100>& junction) {
    const int r = large ? kLargeRing : kSmallRing;
    const float given_t = RAW_INPUT(large ? in::kKettleRingThickness : in::kStiffeningRingWidth), given_h = RAW_INPUT(large ? in::kKettleRingHeight : in::kStiffeningRingHeight);
    if (given_t > 0.0f) ZTKS(r) = given_t;
    if (given_h > 0.0f) ZDIMA(r) = given_h;
    const float temperature[3] = {ZNO(slot::kShellSide), ZNO(slot::kTubeSide), ZNO(comp::kKettleReducer)};
    float ring_od = 0.0f;
    B_RINGS(rules_flag, large ? 1.0f : 0.0f, pressure, temperature, angle, ZTYP(r), ZMAT(r), ring_od, ZTKS(r),
            ZDIMA(r), ZDIMB(r), alternative, ZDIMC(r), ZDIMH(r), junction.begin(), r);
}

// The junction record and the ring results as section 183.
void store_rings(const Array1<float, 100>& junction) {
    for (int w = 1; w <= 100; ++w) COMPONENT_RECORD(w) = junction(w);
    for (int w = 1; w <= kRingResultWords; ++w) COMPONENT_RECORD(100 + w) = RING_RESULTS(w);
    std::int64_t not_stored = 0;
    DSKIO(store::kStore, store::kFromRecord, 3, kLargeRing, not_stored);
}

// Design code 2: the reducer's section with the junction record, as 126.
void store_reducer_with_junction(const Array1<float, 100>& junction) {
    for (int w = 1; w <= 120; ++w) COMPONENT_RECORD(w) = FLANGE_INPUT(120 + w);
    for (int w = 1; w <= 100; ++w) COMPONENT_RECORD(120 + w) = junction(w);
    std::int64_t not_stored = 0;
    DSKIO(store::kStore, store::kFromRecord, 3, kReducer, not_stored);
}

void ring_note(int ring) {
    if (ZDIMB(ring) > 0.0f) {
        CURRENT_COMPONENT() = static_cast<float>(ring);
        B_MESSAG(msg::kJunctionRingPresent, msg::kNote, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
    }
}

// Steps 8-10: the kettle cylinder's design length and design.
void kettle_cylinder(float kept_code, float cone_length) {
    const float inch = LENGTH_PER_INCH();
    if (present(kKettle)) {
        if (EXCHANGER_TYPE() != 1.0f) {
            if (ZDIMD(kKettle) > 0.0f && !(ZDIMG(kKettle) > 0.0f)) {
                ZDIMG(kKettle) = ZDIMD(kKettle);
            } else if (!(ZDIMG(kKettle) > 0.0f)) {
                float length = 1.1f * ZDIMB(comp::kTubes);
                const float type = ZTYP(comp::kShellCover);
                if (!present(22) && (type == 2.0f || type == 3.0f || type == 7.0f)) {
                    const float depth = ZDIMB(comp::kShellCover) - ZNO(comp::kShellCover);
                    float h = 0.333f * depth;
                    if (kept_code == 4.0f) h = ZDIMG(slot::kTubeSide) < 30.0f ? 0.4f * depth : 0.0f;
                    length += ZNO(comp::kShellCover) + h;
                }
                ZDIMG(kKettle) = round_up(std::max(length, 6.0f * inch));
            }
        } else {
            if (ZDIMD(kKettle) > 0.0f && !(ZDIMG(kKettle) > 0.0f)) ZDIMG(kKettle) = ZDIMD(kKettle);
            if (!(ZDIMG(kKettle) > 0.0f)) {
                if (!(ZDIMS(kLargeRing) > 1.0f))
                    ZDIMG(kKettle) = ZDIMB(comp::kTubes);
                else
                    ZDIMG(kKettle) = round_up(ZDIMB(comp::kTubes) - 2.0f * ZDIMA(kShell) - 2.0f * cone_length);
            }
        }
        ZDIMG(kKettle) = std::max(ZDIMG(kKettle), 6.0f * inch);
        B_CMPSET(kKettle, kShellSide, 0);
    }

    // 9. Design code 4: a steep reducer and the shell are at least as thick
    // as the kettle cylinder.
    if (kept_code == 4.0f) {
        const int n = whole_int(ZDIMN(comp::kJointSize));
        if (ZDIMG(kReducer) < 30.0f || n == 2) {
            if (!(ZTKS(kReducer) > 0.0f)) {
                ZTKS(kReducer) = ZTKS(kKettle);
            } else if (ZTKS(kReducer) < ZTKS(kKettle)) {
                CURRENT_COMPONENT() = static_cast<float>(kReducer);
                B_MESSAG(msg::kShellThinnerThanKettle, msg::kWarning, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
            }
            if (!(RAW_INPUT(in::kShellThickness) > 0.0f)) {
                ZTKS(kShell) = ZTKS(kKettle);
                if (ZDIME(slot::kExchanger) > 0.0f) ZOD(kShell) = 0.0f;
                B_CMPSET(kShell, kShellSide, 0);
            } else if (ZTKS(kShell) < ZTKS(kKettle)) {
                CURRENT_COMPONENT() = static_cast<float>(kShell);
                B_MESSAG(msg::kShellThinnerThanKettle, msg::kWarning, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
            }
        }
    }

    // 10.
    if (!(ZOD(kKettle) > 0.0f)) ZOD(kKettle) = ZDIME(kKettle) + 2.0f * ZTKS(kKettle);
}

// Step 11: the reducer's design and axial length.
void reducer() {
    CURRENT_COMPONENT() = static_cast<float>(kReducer);
    if (!present(kReducer)) return;
    if (ZDIMC(kReducer) == 0.0f) ZDIMC(kReducer) = ZOD(kShell);
    if (!(ZOD(kReducer) > 0.0f)) ZOD(kReducer) = ZOD(kKettle);
    const float a = reducer_angle();
    B_COVER(kReducer, kShellSide);
    if (ZOD(kReducer) > 0.0f && ZDIMC(kReducer) > 0.0f) KETTLE.outside_difference = ZOD(kReducer) - ZDIMC(kReducer);
    if (ZDIMH(kReducer) > 0.0f && ZDIMD(kReducer) > 0.0f) KETTLE.inside_difference = ZDIMH(kReducer) - ZDIMD(kReducer);
    const float difference = KETTLE.inside_difference > 0.0f ? KETTLE.inside_difference : KETTLE.outside_difference;
    ZDIMA(kReducer) = round_up(difference / tan_kettle(a));
}

// One return to a cylinder that a ring asks to thicken; false once the
// call has used its returns (message 2002, loop 10).
bool may_return(int& returns) {
    if (returns < kCylinderReturns) {
        ++returns;
        return true;
    }
    CURRENT_COMPONENT() = static_cast<float>(kReducer);
    B_MESSAG(msg::kLoopLimit, msg::kError, 0, 0, 0, loop::kKettleCylinderReturns, static_cast<float>(kCylinderReturns),
             0.0f, 0.0f);
    return false;
}

// 5-6. The cone length: from the reducer's diameters (the inside ones win),
// else from the kettle cylinder and the shell at the general cone angle.
float cone_length(float a) {
    float L = 0.0f;
    // 5.
    if (present(kReducer)) {
        const float Dk = ZOD(kReducer) != 0.0f ? ZOD(kReducer) : ZOD(kKettle);
        const float Ds = ZDIMC(kReducer) != 0.0f ? ZDIMC(kReducer) : ZOD(kShell);
        const float dk = ZDIMH(kReducer) != 0.0f ? ZDIMH(kReducer) : ZDIME(kKettle);
        const float ds = ZDIMD(kReducer) != 0.0f ? ZDIMD(kReducer) : ZDIMH(kShell);
        KETTLE.outside_difference = Dk - Ds;
        KETTLE.inside_difference = dk - ds;
        if (Dk > 0.0f && Ds > 0.0f) L = (Dk - Ds) / tan_degrees(a);
        if (dk > 0.0f && ds > 0.0f) L = (dk - ds) / tan_degrees(a);
    }
    // 6.
    if (present(kKettle) && L == 0.0f) {
        const float D1 = ZOD(kKettle) > 0.0f ? ZOD(kKettle) : ZDIME(kKettle);
        const float D2 = ZOD(kShell) > 0.0f ? ZOD(kShell) : ZDIMH(kShell);
        L = (D1 - D2) * 0.5f / tan_kettle(ZDIMD(slot::kTubesheetTubeSide));
    }
    return L;
}

// 7. Fixed tubesheets: the shell's end lengths and a default kettle
// diameter.
void fixed_tubesheet_defaults() {
    if (EXCHANGER_TYPE() != 1.0f) return;
    if (!(ZDIMA(kShell) > 0.0f)) ZDIMA(kShell) = 3.0f * RUN_CONTROL(rc::kRound14);
    if (RAW_INPUT(in::kShellLength) > 0.0f) ZDIMA(kShell) = RAW_INPUT(in::kShellLength);
    const float D = round_up(1.2f * std::max(ZOD(kShell), ZDIMH(kShell)));
    if (!(ZOD(kKettle) > 0.0f) && !(ZDIME(kKettle) > 0.0f)) {
        ZOD(kKettle) = D;
        B_MESSAG(msg::kKettleDiameterDefaulted, msg::kWarning, 1, 4, 0, 0.0f, 0.0f, 0.0f, 0.0f);
    }
}

// What both ring ends are designed with.
struct RingDesign {
    float kept_code, rules_flag, pressure;
};

// 12.1-12.7 The large end's ring. True when design code 2 sends the design
// back to the kettle cylinder, given the wall the ring asks for.
bool large_end_ring(const RingDesign& d, float a, float& alternative, int& returns) {
    junction_input(kKettle);
    fresh_ring_results(KETTLE.junction);
    small_end_words();
    design_ring(d.rules_flag, true, d.pressure, a, alternative, KETTLE.junction);
    ring_note(kLargeRing);
    store_rings(KETTLE.junction);
    if (d.kept_code != 2.0f) return false;
    store_reducer_with_junction(KETTLE.junction);
    if (!(alternative > 0.0f && may_return(returns))) return false;
    ZTKS(kKettle) = alternative;
    if (ZDIME(kKettle) > 0.0f) {
        ZOD(kKettle) = 0.0f;
        ZOD(kReducer) = 0.0f;
    }
    return true;
}

// 12.8-12.12 The small end's ring. Under design code 2, the shell wall the
// ring asks for, the shell designed again with it (the design goes back to
// the reducer); else 0.
float small_end_ring(const RingDesign& d, float a, float& alternative, int& returns) {
    junction_input(kShell);
    CURRENT_COMPONENT() = static_cast<float>(kReducer);
    small_end_words();
    design_ring(d.rules_flag, false, d.pressure, a, alternative, KETTLE.junction);
    ring_note(kSmallRing);
    if (d.kept_code != 4.0f) {
        for (int w = 1; w <= 100; ++w) COMPONENT_RECORD(w) = KETTLE.junction(w);
        for (int w = 1; w <= kRingResultWords; ++w) COMPONENT_RECORD(100 + w) = RING_RESULTS(w);
    }
    std::int64_t not_stored = 0;
    DSKIO(store::kStore, store::kFromRecord, 3, kLargeRing, not_stored);
    if (d.kept_code != 2.0f) return 0.0f;
    store_reducer_with_junction(KETTLE.junction);
    if (!(alternative > 0.0f && may_return(returns))) return 0.0f;
    ZTKS(kShell) = alternative;
    if (ZDIME(slot::kExchanger) > 0.0f) ZOD(kShell) = 0.0f;
    B_CMPSET(kShell, kShellSide, 0);
    if (ZDIME(kKettle) > 0.0f) ZOD(kReducer) = 0.0f;
    return alternative;
}

// The shell's section records the wall the junction asked for as its
// required one, once the rings are settled: the rings themselves take the
// pressure's required wall, or the shell would never show them a wall to
// spare.
void record_shell_required_wall(float shell_for_junction) {
    if (!(shell_for_junction > 0.0f)) return;
    std::int64_t not_stored = 0;
    DSKIO(store::kRead, 0, 6, kShell, not_stored);
    COMPONENT_WORKAREA(dcb::kRequiredThickness) = shell_for_junction;
    DSKIO(store::kStore, store::kFromWorkarea, 6, kShell, not_stored);
}

// 13. ASME VIII-2: the kettle's cone-to-cylinder junctions.
void kettle_junctions() {
    CURRENT_COMPONENT() = static_cast<float>(kShell);
    if (RAW_INPUT(in::kAsmeDivision) == 2.0f) {
        FixedText<3> destination;
        FixedText<24> title;
        std::int64_t mode = 1;
        B_KETJNC(destination, title, mode);
    }
}

}  // namespace

// Steps, in this order (the numbers are those of the step comments):
//   2-4    the reducer's angle
//   5-6    cone_length                  L
//   7      fixed_tubesheet_defaults     shell end lengths, kettle diameter
//   8-10   kettle_cylinder              its design length and design
//   11     reducer                      its design and axial length
//   12.1-  large_end_ring               ring 183; code 2 may return to 8
//   12.8-  small_end_ring               ring 184; code 2 may return to 11
//          record_shell_required_wall   the shell wall the junction asked for
//   13     kettle_junctions             VIII-2 junctions
void B_KETTLE() {
    AreaScope area("KETT");
    if (TRACE_CONTROL.word(2) == "DBUG") B_DBGDMP();

    // 2-4.
    float alternative = 0.0f;
    const float kept_code = DESIGN_CODE();
    float a = reducer_angle();
    CURRENT_COMPONENT() = static_cast<float>(kKettle);
    const float L = cone_length(a);
    fixed_tubesheet_defaults();

    const bool rings = present(kReducer) && whole_int(CODE_FAMILY()) != 3 && EXCHANGER_TYPE() != 1.0f;
    const RingDesign design{kept_code, kept_code == 2.0f ? 0.0f : 1.0f, RUN_CONTROL(rc::kSsDesignPressure)};
    int returns = 0;
    float shell_for_junction = 0.0f;
    bool from_cylinder = true;
    for (;;) {
        if (from_cylinder) kettle_cylinder(kept_code, L);  // resumption point B
        reducer();                                          // resumption point A
        if (!rings) break;
        a = ZDIMG(kReducer);
        if (large_end_ring(design, a, alternative, returns)) {
            from_cylinder = true;
            continue;
        }
        const float shell_wall = small_end_ring(design, a, alternative, returns);
        if (shell_wall > 0.0f) {
            shell_for_junction = shell_wall;
            from_cylinder = false;
            continue;
        }
        break;
    }
    record_shell_required_wall(shell_for_junction);
    kettle_junctions();
}

void B_KLRING(float& pressure, std::int64_t& load_case) {
    // 1. The caller's buffers come back as they were.
    const ComponentBufferBlock workarea = COMPONENT_WORKAREA_BLOCK;
    const ComponentBufferBlock record = COMPONENT_RECORD_BLOCK;
    const FlangeInputBlock flange_input = FLANGE_INPUT_BLOCK;

    float alternative = 0.0f;
    const float rules_flag = whole_int(DESIGN_CODE()) == 2 ? 0.0f : 1.0f;
    const float a = reducer_angle();
    Array1<float, 100>& junction = KETTLE.case_junction;

    // 3-7. The large end.
    junction_input(kKettle);
    fresh_ring_results(junction);
    small_end_words();
    design_ring(rules_flag, true, pressure, a, alternative, junction);
    store_rings(junction);

    // 8-11. The small end, and the case's row.
    junction_input(kShell);
    CURRENT_COMPONENT() = static_cast<float>(kReducer);
    small_end_words();
    design_ring(rules_flag, false, pressure, a, alternative, junction);
    B_RESSTO(junction.begin(), RING_RESULTS_BLOCK.w.begin(), load_case);
    store_rings(junction);

    // 12.
    COMPONENT_WORKAREA_BLOCK = workarea;
    COMPONENT_RECORD_BLOCK = record;
    FLANGE_INPUT_BLOCK = flange_input;
}

void B_RESSTO(const float* junction, const float* ring_results, const std::int64_t& row) {
    if (row < 1 || row > kRingCaseRows) return;
    // The junction record's word of an end group (jr:: offsets).
    auto small = [junction](int offset) { return junction[jr::kSmallEndGroup + offset - 1]; };
    auto large = [junction](int offset) { return junction[jr::kLargeEndGroup + offset - 1]; };
    auto R = [ring_results](int n) { return ring_results[n - 1]; };
    constexpr int s = ring::kSmallEndOffset;
    const float words[35] = {
        JUNCTION_LOADS.from_tubesheet(1), JUNCTION_LOADS.computed(1), small(jr::kAxialLoad),
        JUNCTION_LOADS.from_tubesheet(2), JUNCTION_LOADS.computed(2), large(jr::kAxialLoad), small(jr::kLineLoad),
        large(jr::kLineLoad), small(jr::kShellStiffness), large(jr::kShellStiffness), R(ring::kStiffnessRatioLarge),
        R(ring::kStiffnessRatioSmall), small(jr::kRequiredArea), small(jr::kEffectiveArea), large(jr::kRequiredArea),
        large(jr::kEffectiveArea), R(ring::kAreaRequired), R(ring::kAreaRequired + s), R(ring::kLeverArm),
        R(ring::kForceLarge), R(ring::kFactorB), R(ring::kFactorA), R(ring::kShellInertiaRequired),
        R(ring::kShellInertiaPrime), R(ring::kCombinedInertia), R(ring::kLeverArm + s), R(ring::kForceSmall),
        R(ring::kFactorB + s), R(ring::kFactorA + s), R(ring::kShellInertiaRequired + s),
        R(ring::kShellInertiaPrime + s), R(ring::kCombinedInertia + s), ZDIMS(kLargeRing), R(ring::kAreaExcess),
        R(ring::kAreaExcess + s)};
    for (int n = 5; n <= 39; ++n) RING_CASE_TABLE(n, row) = words[n - 5];
}

void B_KLSWAP() {
    // Slot values kept: ZTKS, ZDIMA, ZDIMG, ZNO, ZOD, ZMAT.
    const MasterArray* slots[6] = {&ZTKS, &ZDIMA, &ZDIMG, &ZNO, &ZOD, &ZMAT};
    const int rings[2] = {kLargeRing, kSmallRing};
    for (int i = 0; i < 2; ++i)
        for (int s = 0; s < 6; ++s) {
            float& slot = (*slots[s])(rings[i]);
            if (KETTLE.saved)
                slot = KETTLE.slots(s + 1, i + 1);
            else
                KETTLE.slots(s + 1, i + 1) = slot;
        }
    if (KETTLE.saved) {
        RING_RESULTS(ring::kFirstAreaSmall) = 0.0f;
        RING_RESULTS(ring::kFirstAreaLarge) = 0.0f;
    }
    KETTLE.saved = true;
}
