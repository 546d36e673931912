#include "tubesheets/tema/german_code_runs.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/flange_input.h"
#include "common/flange_record.h"
#include "common/floating_tubesheet_results.h"
#include "common/mawp_table.h"
#include "common/raw_input.h"
#include "common/removable_tubesheet_section.h"
#include "common/run_control.h"
#include "common/run_reset.h"
#include "common/ts_parameter_section.h"
#include "expansion_joints/german_code_joint.h"
#include "materials/design_factors.h"
#include "materials/mawp_table.h"
#include "tubesheets/asme/floating_setup.h"
#include "tubesheets/tema/german_code_parameters.h"
#include "tubesheets/tema/german_code_tubesheet.h"
#include "common/whole_number.h"

namespace {

constexpr int kFront = 11, kRear = 12;
constexpr int kWorkWords = 500;
constexpr int kRecords = 5;
constexpr int kFrontSection = 122, kRearSection = 124;
constexpr int kFrontHeadFlange = 17, kRearHeadFlange = 18, kShellFlange = 21;
constexpr int kTubes = 38, kBaffles = 39, kJoint = 117, kJointExtra = 118;

float& P(int word) { return FLANGE_INPUT(word); }
float& rec(int word) { return COMPONENT_RECORD(word); }
float& area(int word) { return COMPONENT_WORKAREA(word); }
bool present(int component) { return ZMAT(component) > 0.0f; }

void read_section(int section) {
    std::int64_t not_stored = 0;
    DSKIO(store::kRead, store::kFromRecord, kRecords, section, not_stored);
}
void store_record(int section) {
    std::int64_t not_stored = 0;
    DSKIO(store::kStore, store::kFromRecord, kRecords, section, not_stored);
}
// The whole parameter block (a word not filled reads 0).
void clear_parameters() {
    for (int w = 1; w <= kFlangeInputWords; ++w) FLANGE_INPUT(w) = 0.0f;
}
void clear_record() {
    for (int w = 1; w <= kWorkWords; ++w) COMPONENT_RECORD(w) = 0.0f;
}

// Flange values kept from the last section read (0 at load), as the runs of
// a pass may read none.
struct StaticWords {
    float fixed_bolt_circle = 0, fixed_gasket = 0;                          // B_TSTEM1
    float bundle_bolt_circle = 0, bundle_shell_gasket = 0, bundle_tube_gasket = 0;  // B_TSTEM2
};
StaticWords S;
const RunReset reset_german_runs{[] { S = {}; }};

// One side of the exchanger as the set-up reads it: head cylinder, head
// cover, head-flange component, gasket component and head code.
struct Side {
    int head, cover, flange, gasket;
    float head_code;
};
Side front_side() { return {2, 5, kFrontHeadFlange, 31, ZTYP(comp::kFrontHeadCylinder)}; }
Side rear_side() { return {3, 6, kRearHeadFlange, 32, ZTYP(comp::kRearHeadCylinder)}; }

// No flanged cover on the tube side: a bonnet-type head (codes 30-39) or no
// head flange.
float no_flanged_cover(const Side& side) {
    const int code = whole_int(side.head_code);
    return (code >= 30 && code <= 39) || !present(side.flange) ? 1.0f : 0.0f;
}
// Gasket diameter: the mean diameter, or outside diameter less width for
// flange types 50 and up.
float gasket_diameter(int gasket, int flange) {
    return ZTYP(flange) >= 50.0f ? ZOD(gasket) - ZDIMA(gasket) : ZDIMD(gasket);
}
float positive_or(float value, float fallback) { return value > 0.0f ? value : fallback; }
float shell_inside_diameter() { return ZOD(comp::kShell) - 2.0f * ZTKS(comp::kShell); }

// The words both runs fill alike (the front words; a rear run overrides
// P39 and P42).
void common_words(const Side& side, float di) {
    // Plate and tube design factors: 1.5 on the AD 2000 yield strength, 1 on
    // an allowable stress that holds its code's margin already.
    P(tsin::kSafetyFactor) = default_design_factor();
    P(tsin::kTubeSafetyFactor) = default_design_factor();
    P(tsin::kBucklingSafety) = 3.0f;
    P(tsin::kBucklingSafetyTest) = 2.2f;
    P(tsin::kGivenStrip) = ZDIMI(comp::kFrontConeSmallRing);
    P(tsin::kTubeOutside) = ZOD(kTubes);
    P(tsin::kTubeInside) = ZOD(kTubes) - 2.0f * ZTKS(kTubes);
    P(tsin::kBucklingLength) = german_buckling_length();
    P(tsin::kGivenFactorC) = ZDIMI(comp::kRearConeLargeRing);
    P(tsin::kShellInside) = di;
    P(tsin::kTubeCount) = ZNO(kTubes);
    P(tsin::kPitch) = ZDIMA(kTubes);
    P(tsin::kOuterTubeRadius) = (ZDIMI(kTubes) - ZOD(kTubes)) / 2.0f;
    P(tsin::kTubeWall) = ZTKS(kTubes);
    P(tsin::kShellWallBore) = ZTKS(comp::kShell);
    P(tsin::kTubeMetalTemperature) = ZDIMD(slot::kTubeSide);
    P(tsin::kShellMetalTemperature) = ZDIMD(slot::kShellSide);
    P(tsin::kTubeSideUnflanged) = no_flanged_cover(side);
    P(tsin::kPlateOutside) = ZOD(kFront);
    P(tsin::kDesignTemperature) = ZTYP(slot::kTubesheetShellSide);
    P(tsin::kTubeTemperature) = ZNO(slot::kTubeSide);
    P(tsin::kPlateMaterial) = ZMAT(kFront);
    P(tsin::kShellMaterial) = ZMAT(comp::kShell);
    P(tsin::kTubeMaterial) = ZMAT(kTubes);
    P(tsin::kTubeGasket) = gasket_diameter(side.gasket, side.flange);
    P(tsin::kHeadOutside) = positive_or(ZOD(side.head), ZOD(side.cover));
    P(tsin::kHeadWall) = positive_or(ZTKS(side.head), ZTKS(side.cover));
    P(tsin::kJointCode) = ZDIMD(kTubes);
    P(tsin::kShellOutside) = ZOD(comp::kShell);
    P(tsin::kShellWall) = ZTKS(comp::kShell);
    P(tsin::kShellGasketFactor) = 1.25f;
    P(tsin::kTubeGasketFactor) = 1.25f;
    P(tsin::kGivenStayTubes) = ZARR19(kTubes);  // stay tubes
}

// Side design pressures with the magnitude of their vacuum design pressure,
// in the stress unit of RUN_CONTROL (B_TSPARM converts at its entry).
float tube_side_pressure() { return TS_DESIGN_PRESSURE() + std::fabs(TS_EXTERNAL_PRESSURE()); }
float shell_side_pressure() { return SS_DESIGN_PRESSURE() + std::fabs(SS_EXTERNAL_PRESSURE()); }
// A test pressure of exactly 0 takes the default; a negative one is the
// user's and passes unchanged.
float test_pressure(float given, float fallback) { return given == 0.0f ? fallback : given; }

// One fixed-tubesheet run: set-up, calculation, code thickness back.
float fixed_run(const Side& side, int tubesheet, float given) {
    const float cover = no_flanged_cover(side);
    float di = shell_inside_diameter();
    if (cover == 0.0f) {
        read_section(side.flange);
        di = COMPONENT_WORKAREA(frec::kInsideDiameter);
        S.fixed_bolt_circle = COMPONENT_WORKAREA(frec::kBoltCircle);
        S.fixed_gasket = COMPONENT_WORKAREA(frec::kGasketK1);
    }
    clear_parameters();
    P(tsin::kTubePressure) = tube_side_pressure();
    P(tsin::kShellPressure) = shell_side_pressure();
    if (ZDIMA(cmw::kDifferentialDesignPressure) > 0.0f)
        P(tsin::kTubePressure) = P(tsin::kShellPressure) =
            ZDIMA(cmw::kDifferentialDesignPressure);  // differential-pressure design
    P(tsin::kTubeTestPressure) = test_pressure(TS_TEST_PRESSURE(), ZDIMJ(comp::kShellRing) * P(tsin::kTubePressure));
    P(tsin::kShellTestPressure) = test_pressure(SS_TEST_PRESSURE(), ZDIMI(comp::kShellRing) * P(tsin::kShellPressure));
    // Test factors: 1.1 in the AD 2000 fixed run, 1/0.9 on the yield
    // strength where the strength is an allowable stress.
    P(tsin::kSafetyFactorTest) = strength_is_allowable_stress() ? default_test_factor() : 1.1f;
    P(tsin::kTubeSafetyFactorTest) = P(tsin::kSafetyFactorTest);
    common_words(side, di);
    P(tsin::kKind) = 0.0f;  // fixed tubesheet
    P(tsin::kBoltCircle) = S.fixed_bolt_circle;
    P(tsin::kPlateOutside) = ZOD(tubesheet);
    P(tsin::kPlateMaterial) = ZMAT(tubesheet);
    P(tsin::kShellSideUnflanged) = 1.0f;  // the shell side has no flanged cover
    P(tsin::kShellGasket) = 0.0f;
    P(tsin::kTubeGasketK1) = S.fixed_gasket;
    P(tsin::kJointOutside) = ZOD(kJoint);
    P(tsin::kJointMaterial) = ZMAT(kJoint);
    P(tsin::kJointTemperature) = ZNO(slot::kShellSide);
    P(tsin::kJointWall) = positive_or(ZTKS(kJoint), ZDIMC(kJoint));
    P(tsin::kJointLength) = ZDIMD(kJoint);
    if (ZDIMC(kJointExtra) <= 0.0f) ZDIMC(kJointExtra) = 1000.0f;
    P(tsin::kJointCycles) = ZDIMC(kJointExtra);
    P(tsin::kGivenThickness) = given;
    clear_record();
    german_code_routines().calculation();
    return rec(tsp::kRequiredThickness);
}

// Joint words of the calculation's record 3 that the later passes and the
// joint reports read.
void joint_words_back() {
    ZDIMH(kJoint) = rec(ej_joint::w::kLengthGiven);
    ZDIMI(comp::kBellows) = rec(ej_joint::w::kCycles);
    ZDIMI(comp::kJointShape) = rec(ej_joint::w::kHeight);
    ZDIMI(comp::kJointSize) = rec(ej_joint::w::kLength);
    if (ZDIMI(slot::kSupportDetails) <= 0.0f) ZDIMI(slot::kSupportDetails) = 1.0f;
}

}  // namespace

GermanCodeRoutines& german_code_routines() {
    static GermanCodeRoutines routines;
    return routines;
}

float german_buckling_length() {
    const int baffle_type = whole_int(ZTYP(kBaffles));
    float length = baffle_type == 4 ? ZDIME(kBaffles) : 2.0f * ZDIME(kBaffles);
    if (baffle_type == 5) {
        ZARR19(kBaffles) = RAW_INPUT(in::kBaffleType5Supports);
        // Each spacing divided by its intermediate supports; a spacing
        // without supports counts as 0.
        const auto span = [](float spacing, float count) {
            const int supports = whole_int(count);
            // The spans counted in the float: a count held at the int range's
            // end has one more span than an int can hold.
            return supports > 0 ? spacing / (static_cast<float>(supports) + 1.0f) : 0.0f;
        };
        length = std::max({span(ZDIMD(kBaffles), RAW_INPUT(in::kType5SupportsFirst)), span(ZDIMF(kBaffles), RAW_INPUT(in::kType5SupportsSecond)),
                           span(ZDIME(kBaffles), RAW_INPUT(in::kType5SupportsThird))});
    }
    if (RAW_INPUT(in::kGivenTubeSpan) > 0.0f) length = RAW_INPUT(in::kGivenTubeSpan);
    return length;
}

void B_TSTEM1(const float& front_given, const float& /*front_shell_allowance*/,
              const float& /*front_tube_allowance*/, const float& rear_given,
              const float& /*rear_shell_allowance*/, const float& /*rear_tube_allowance*/, float& code_front,
              float& code_rear) {
    CURRENT_COMPONENT() = kFront;
    code_front = fixed_run(front_side(), kFront, front_given);
    joint_words_back();
    store_record(kFrontSection);
    if (!present(kRear)) return;

    CURRENT_COMPONENT() = kRear;
    code_rear = fixed_run(rear_side(), kRear, rear_given);
    store_record(kRearSection);
    // The joint the German-code run settled becomes the exchanger's joint only
    // where that code governs (design codes 2 and 3); under the ASME codes the
    // run is for the report, and its joint must not add one to the design.
    if (P(tsin::kJointMaterial) > 0.0f && german_tubesheet_joint_in_design()) {
        ZOD(kJoint) = P(tsin::kJointOutside);
        ZMAT(kJoint) = P(tsin::kJointMaterial);
        ZNO(slot::kShellSide) = P(tsin::kJointTemperature);
        ZDIMD(kJoint) = P(tsin::kJointLength);
        if (ZTYP(kJoint) <= 0.0f) ZTYP(kJoint) = 93.0f;
        ZDIMI(comp::kBellows) = rec(ej_joint::w::kCycles);
        ZDIMJ(slot::kSupportDetails) = rec(ej_joint::w::kWidth);
        ZDIMI(comp::kJointShape) = rec(ej_joint::w::kHeight);
        ZDIMH(kJoint) = rec(ej_joint::w::kLengthGiven);
        ZDIMI(comp::kJointSize) = rec(ej_joint::w::kLength);
        if (ZDIMI(slot::kSupportDetails) <= 0.0f) ZDIMI(slot::kSupportDetails) = 1.0f;
        ZTKS(kJoint) = rec(ej_joint::w::kFinalThickness);
    }
}

void B_TSTEM2(const float& /*front_total*/, const float& /*front_shell_allowance*/,
              const float& /*front_tube_allowance*/, const float& /*rear_total*/,
              const float& /*rear_shell_allowance*/, const float& /*rear_tube_allowance*/, float& code_front,
              float& code_rear) {
    CURRENT_COMPONENT() = kFront;
    const Side side = front_side();
    const int rear_code = whole_int(ZTYP(comp::kRearHeadCylinder));
    const float tube_cover = no_flanged_cover(side);
    const float shell_cover =
        rear_code == 76 || rear_code == 77 || (!present(kShellFlange) && !present(comp::kExtraFlangeA)) ? 1.0f : 0.0f;
    float di = shell_inside_diameter();
    // A flange section is read only when exactly one side has a flanged cover.
    if (tube_cover == 1.0f && shell_cover == 0.0f) {
        read_section(kShellFlange);
        S.bundle_shell_gasket = COMPONENT_WORKAREA(frec::kGasketK1);
    } else if (tube_cover == 0.0f && shell_cover == 1.0f) {
        read_section(kFrontHeadFlange);
        S.bundle_tube_gasket = COMPONENT_WORKAREA(frec::kGasketK1);
    }
    if (tube_cover != shell_cover) {
        di = COMPONENT_WORKAREA(frec::kInsideDiameter);
        S.bundle_bolt_circle = COMPONENT_WORKAREA(frec::kBoltCircle);
    }

    clear_parameters();
    P(tsin::kTubePressure) = tube_side_pressure();
    P(tsin::kShellPressure) = shell_side_pressure();
    P(tsin::kTubeTestPressure) = test_pressure(TS_TEST_PRESSURE(), 1.3f * P(tsin::kTubePressure));
    P(tsin::kShellTestPressure) = test_pressure(SS_TEST_PRESSURE(), 1.3f * P(tsin::kShellPressure));
    P(tsin::kSafetyFactorTest) = default_test_factor();
    P(tsin::kTubeSafetyFactorTest) = default_test_factor();
    common_words(side, di);
    // Tubesheet kind: 1 U-tube (rear head 70-79), 2 floating head.
    float kind = rear_code >= 70 && rear_code <= 79 ? 1.0f : 0.0f;
    const int type = whole_int(EXCHANGER_TYPE());
    if (type == exch::kFloatingHead || (type == exch::kKettle && rear_code < 70)) kind = 2.0f;
    P(tsin::kKind) = kind;
    P(tsin::kBoltCircle) = S.bundle_bolt_circle;
    P(tsin::kFloatingGasket) = ZDIMI(comp::kRearTubesheetGasket);
    P(tsin::kShellSideUnflanged) = shell_cover;
    P(tsin::kShellGasket) = gasket_diameter(35, kShellFlange);
    P(tsin::kShellGasketK1) = S.bundle_shell_gasket;
    P(tsin::kTubeGasketK1) = S.bundle_tube_gasket;

    clear_record();
    const bool rear = present(kRear);
    if (rear) CURRENT_COMPONENT() = kRear;
    german_code_routines().calculation();
    code_front = rec(tsp::kRequiredThickness);
    code_rear = rec(tsp::kFloatingThickness);
    store_record(rear && kind != 2.0f ? kRearSection : kFrontSection);
}

void B_TSMAWP(const float& given, const float& total, const float& tube_allowance, const float& shell_allowance,
              const float& component) {
    const int comp = whole_int(component);
    read_section(comp);  // the TEMA record of the tubesheet
    float corroded = total - tube_allowance - shell_allowance;
    float uncorroded = total;
    if (given > 0.0f) {
        corroded = given;
        uncorroded = given + tube_allowance + shell_allowance;
    }
    const int type = whole_int(area(rts::kTubesheetType));
    const bool selection2 = whole_int(ZDIMI(slot::kExchanger)) == 2;  // TS_CODE_SELECTION
    const auto table = [](int row, float mawp, float map) {
        MAWP(static_cast<float>(row), area(rts::kDesignTemperature), area(rts::kAllowable), mawp,
             area(rts::kRoomTemperature), area(rts::kRoomAllowable), map);
    };

    // TEMA RCB-7.132 inverted: P = eta S (3 t / (F G))^2, in the stress unit.
    if (type == 0 || (type == 1 && selection2) || type > 1) {
        const bool floating = type > 1;
        float g = area(rts::kLargestGasket);
        if (g <= 0.0f)
            g = std::min({area(rts::kShellGasketNew), area(rts::kShellGasketCorroded), area(rts::kTubeGasketNew),
                          area(rts::kTubeGasketCorroded)});
        const float fg = floating ? area(rts::kFloatingMark) * area(rts::kLargestG) : area(rts::kLargestF) * g;
        const float s_design = floating ? area(rts::kFloatingAllowable) : area(rts::kAllowable);
        const float s_cold = floating ? area(rts::kFloatingRoomAllowable) : area(rts::kRoomAllowable);
        const float eta = area(rts::kLigamentEfficiency);
        // A record without G or F gives no pressure (and no division by 0).
        if (fg > 0.0f) {
            const float x_corroded = 3.0f * corroded / fg, x_new = 3.0f * uncorroded / fg;
            area(rts::kMawp) = eta * s_design * x_corroded * x_corroded;
            area(rts::kMap) = eta * s_cold * x_new * x_new;
            table(floating ? kRear : kFront, area(rts::kMawp), area(rts::kMap));
            table(floating ? 125 : 124, area(rts::kMawp), area(rts::kMap));
        }
    }

    // ASME UHX-14 floating tubesheet: the MAWP of each side is the rating the
    // tubesheet driver found by running the analysis of the plate built at
    // trial pressures (none before the plates are built); the MAP the same
    // search with the exchanger new at the test temperature.
    const int s = comp - 10;
    float p1 = 0.0f, p2 = 0.0f;
    bool analysed = false;
    if (s == 1 || s == 2) {
        const float room_ratio =
            area(rts::kAllowable) > 0.0f ? area(rts::kRoomAllowable) / area(rts::kAllowable) : 0.0f;
        FloatingBuiltMawp m = floating_built_mawp(s, tube_allowance + shell_allowance, room_ratio);
        m.rating = FLOATING_BUILT_MAWP.side[s - 1].rating;
        const auto map_of = [](const FloatingPressureRating& r) { return r.none_passes ? 0.0f : r.mawp; };
        m.map_shell = map_of(m.rating.shell_map);
        m.map_tube = map_of(m.rating.tube_map);
        FLOATING_BUILT_MAWP.side[s - 1] = m;
        analysed = m.rating.rated;
        p1 = m.rating.shell.mawp;
        p2 = m.map_shell;
        if (analysed) {
            MAWP(comp == kFront ? 124.0f : 125.0f, area(rts::kDesignTemperature), area(rts::kAllowable),
                 m.rating.tube.mawp, area(rts::kRoomTemperature), area(rts::kRoomAllowable), m.map_tube);
            // A side at which the plate holds no pressure rates none (0),
            // which the table's 0 alone would read as "not rated"; each
            // column by its own search (a plate failing corroded at the
            // design temperature may hold its MAP new).
            const int tube_row = comp == kFront ? 124 : 125;
            for (const auto& [row, none] : {std::pair{tube_row, m.rating.tube.none_passes},
                                            std::pair{comp, m.rating.shell.none_passes}}) {
                if (!none) continue;
                MAWP_RATING.nothing_left(row) = 1;
                MAWP_TABLE(row, mawp::kDesignMawp) = 0.0f;
            }
            for (const auto& [row, map] : {std::pair{tube_row, m.map_tube}, std::pair{comp, m.map_shell}})
                if (!(map > 0.0f)) MAWP_TABLE(row, mawp::kAmbientMawp) = 0.0f;
        }
    }
    if (selection2) {
        p1 = area(rts::kMawp);
        p2 = area(rts::kMap);
        MAWP(comp == kFront ? 124.0f : 125.0f, area(rts::kDesignTemperature), area(rts::kAllowable), p1,
             area(rts::kRoomTemperature), area(rts::kRoomAllowable), p2);
    } else if (!analysed) {
        return;  // the analysis did not run for the side: its words are 0
    }
    MAWP(static_cast<float>(comp), area(rts::kDesignTemperature), area(rts::kAllowable), p1,
         area(rts::kRoomTemperature), area(rts::kRoomAllowable), p2);
}

// The design cases of UHX-14.4 (cases 5 to 8 carry the thermal terms, not
// linear in the pressures).
constexpr std::int64_t kFloatingDesignCases = 4;

FloatingBuiltMawp floating_built_mawp(int side, float allowances, float room_ratio) {
    FloatingBuiltMawp m;
    m.allowances = allowances;
    m.room_ratio = room_ratio;
    float least = 0.0f, least_cold = 0.0f;
    for (std::int64_t k = 1; k <= kFloatingDesignCases; ++k) {
        if (!floating_case_evaluated(k)) continue;
        const float h = FTR(ftr::kThickness, 1, side, k);
        // A case without pressure (the flange load alone) does not scale.
        const bool pressure = FTR(ftr::kShellPressure, 1, side, k) != 0.0f || FTR(ftr::kTubePressure, 1, side, k) != 0.0f;
        if (!(h > 0.0f) || !pressure) continue;
        m.thickness = h;
        m.shell_pressure = std::max(m.shell_pressure, FTR(ftr::kShellPressure, 1, side, k));
        m.tube_pressure = std::max(m.tube_pressure, FTR(ftr::kTubePressure, 1, side, k));
        const float sigma = std::fabs(FTR(ftr::kBendingStress, 1, side, k));
        const float sigma_all = FTR(ftr::kBendingAllowable, 1, side, k);
        const float tau = std::fabs(FTR(ftr::kShearStress, 1, side, k));
        const float tau_all = FTR(ftr::kShearAllowable, 1, side, k);
        const float h_prime = h - FTR(ftr::kHgPrime, 1, side, k);
        // The new plate: sigma goes with 1/h'^2, tau with 1/h.
        const float bending_new = h_prime > 0.0f ? h_prime / (h_prime + allowances) : 0.0f;
        const float shear_new = h / (h + allowances);
        float factor = 0.0f, cold = 0.0f;
        auto lower = [](float& f, float candidate) {
            if (candidate > 0.0f && (f == 0.0f || candidate < f)) f = candidate;
        };
        if (sigma > 0.0f && sigma_all > 0.0f) {
            lower(factor, sigma_all / sigma);
            lower(cold, sigma_all * room_ratio / (sigma * bending_new * bending_new));
        }
        if (tau > 0.0f && tau_all > 0.0f) {
            lower(factor, tau_all / tau);
            lower(cold, tau_all * room_ratio / (tau * shear_new));
        }
        if (factor > 0.0f && (least == 0.0f || factor < least)) {
            least = factor;
            m.governing_case = static_cast<float>(k);
        }
        m.ratio[k - 1] = factor;
        m.cold_ratio[k - 1] = cold;
        if (cold > 0.0f && (least_cold == 0.0f || cold < least_cold)) {
            least_cold = cold;
            m.cold_case = static_cast<float>(k);
        }
    }
    m.factor = least;
    m.cold_factor = least_cold;
    return m;
}
