#include "tubesheets/drivers/fixed_tubesheet_driver.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>
#include <optional>

#include "bundle/baffle_spacing.h"
#include "common/component_master.h"
#include "common/component_store.h"
#include "common/design_condition.h"
#include "common/flange_input.h"
#include "common/flange_record.h"
#include "common/mawp_table.h"
#include "common/pressure_units.h"
#include "common/fixed_tubesheet_rating.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/test_temperature.h"
#include "common/run_reset.h"
#include "common/tema_fixed_section.h"
#include "common/tubesheet_results.h"
#include "services/message_recorder.h"
#include "services/rounding.h"
#include "materials/conversions.h"
#include "materials/material_lookup.h"
#include "materials/material_result.h"
#include "materials/mawp_table.h"
#include "materials/plate_rounding.h"
#include "pressure_parts/pipe_walls.h"
#include "expansion_joints/thick_joint_analysis.h"
#include "common/whole_number.h"
#include "tubesheets/drivers/channel_resize.h"
#include "tubesheets/drivers/driver_records.h"
#include "tubesheets/asme/fixed_analysis.h"
#include "tubesheets/asme/uhx_fixed_section.h"
#include "tubesheets/asme/uhx_fixed_blocks.h"
#include "tubesheets/asme/uhx_fixed_verdict.h"
#include "tubesheets/asme/uhx_trial_state.h"
#include "common/pressure_rating_search.h"
#include "services/held_outputs.h"
#include "tubesheets/shared/fixed_tubesheet_layout.h"

namespace {

constexpr int kFront = 11, kRear = 12;
constexpr int kJoint = 117;         // shell expansion joint; 118 holds its stored design
constexpr float kTubesheetSameTolerance = 1e-5f;
// A tubesheet's MAWP is found to within this share of the side's design
// pressure (the MAWP table prints four figures), and no higher than this
// many times it.
constexpr double kRatingResolution = 0.001;
constexpr double kRatingCap = 20.0;
// The search mode (input item 281) that searches the allowable differential
// expansion and checks the exchanger's own against the range found.
constexpr float kExpansionSearched = 2.0f;

using namespace tubesheet_driver;

// A cylinder next to a tubesheet, from record 1 of its stored section.
struct Cylinder {
    float t = 0, c = 0;         // thickness and corrosion allowance after the cladding rule
    float inside = 0;           // record outside diameter less twice the thickness
    float outside = 0;          // record outside diameter
    float material = 0;
    float net() const { return t - c; }
};

// Reads the section and applies the cladding rule: a clad cylinder counts
// its cladding at the strength ratio (array 23 slot `ratio_slot`) and has no
// corrosion allowance.
Cylinder read_cylinder(int section, int clad_slot, int ratio_slot) {
    read_section(section);
    Cylinder cyl;
    cyl.t = area(dcb::kThickness);
    cyl.c = area(dcb::kCorrosion);
    cyl.outside = area(dcb::kOutsideDiameter);
    cyl.material = area(dcb::kMaterial);
    const float cladding = ZARR27(clad_slot);
    if (whole_int(EXCHANGER_TYPE()) == 1 && cladding > 0.0f) {
        cyl.t = (cyl.t - cladding) + cladding * ZARR23(ratio_slot);
        cyl.c = 0.0f;
    }
    cyl.inside = cyl.outside - 2.0f * cyl.t;
    return cyl;
}

// The body-flange values of one tubesheet joint.
struct Flange {
    float m_bs = 0, m_bt = 0;           // flange moments, shell side and tube side
    float load_max = 0;                 // larger of the two loads
    float load_bolt = 0, load_seating = 0;  // bolt load F_SB and seating force of the bolts
    float bolt_circle[3] = {0, 0, 0};   // the analysis reads the first word
    float gasket = 0;                   // gasket diameter
    float head_word = 0;                // head type of the layout
    float tubesheet_value = 0;          // tfl::kFrontTubesheetValue or kRearTubesheetValue
    float partition_value = 0;          // tfl::kFrontPartition or kRearPartition, before the pass test
};

// The values of one call of B_UHXFIX, in its order (UhxFixedCall).
struct UhxArguments {
    float ds = 0, shell_thk = 0, shell_mat = 0, dc = 0, channel_thk = 0, channel_mat = 0, gc = 0, layout_code = 0,
          dt = 0, tt = 0, pitch = 0, ntubes = 0, tube_mat = 0, ts_mat = 0, flange_load = 0;
    float bolt_circle[3] = {0, 0, 0};
    float config = 0, ts_temp = 0, shell_temp = 0, tube_temp = 0, passes = 0, lane_code = 0, user_thk = 0;
    float do_limit = 0, r1w14 = 0, kj = 0, tube_len = 0, alpha_s = 0, alpha_t = 0, temp_a = 0, temp_b = 0,
          thk_factor = 0;
    float r1w46 = 0, comp_no = 0;
    std::int64_t extra_run = 0;
    float tube_temp_user = 0;
};

// The values the TEMA calculation leaves for the analysis.
struct TemaValues {
    float factor[2] = {0, 0};       // thickness factors of front and rear
    float alpha_s = 0, alpha_t = 0; // expansion coefficients of shell and tubes
    float temp_a = 0, temp_b = 0;   // temperature differences of shell and tubes
    float r1w46 = 0;
};

// FX_CASE of a side: pressure and allowable stress of pass p (1 shell side,
// 2 tube side) at condition k (1 design, 2 reference temperature).
struct Cases {
    float q[3][3] = {};
    float s[3][3] = {};
};

struct DriverState {
    std::int64_t code = 0;      // FX_CODE
    float tref = 0;             // FX_TREF
    float given[2] = {0, 0};    // FX_GIVEN_THK
    float tema[2] = {0, 0};     // TEMA thicknesses of front and rear
    Cylinder shell, channel;
    float channel_before = 0;   // channel thickness less allowance before the analysis
    Flange flange[2];
    TemaValues tv;
    float joint_material = 0;
    float config = 0;           // FX_CONFIG
    float govern[2] = {0, 0};   // FX_GOVERN
    Cases cases, front_cases;   // FX_CASE of the side being worked on; the front's kept
    Cases side_cases[2];        // FX_CASE of each side as its last call left it
    UhxArguments main_args[2];  // the arguments of each side's last main analysis
    bool rated[2] = {false, false};  // the side's MAWP is found by re-running its analysis
    bool identical = false;     // the rear took the front's FX_CASE
    FlangeInputBlock layout_copy;  // the input layout the analyses read, as the last call filled it
    FlangeInputBlock tema_layout;  // the input layout the TEMA calculation read in the last call
    TemaBuiltJoint tema_joint;     // the shell joint it took
    float out = 0;              // ARG_OUT word of the analysis
    void* handle = nullptr;
    ChannelCopy channel_copy{};
};

DriverState S;
FixedTubesheetRoutines routines;
// The design's state while the rating's hook runs (else none).
const UhxFixedState* g_rating_state = nullptr;
const RunReset reset_fixed_driver{[] { S = {}; }};

float shell_side_dp() { return SS_DIFFERENTIAL_PRESSURE(); }
float tube_side_dp() { return TS_DIFFERENTIAL_PRESSURE(); }
int code_selection() { return whole_int(ZDIMI(slot::kExchanger)); }
int double_type() { return whole_int(ZDIMI(comp::kKettleReducer)); }
bool analysis_runs() { return (S.code < 2 || S.code == 4) && double_type() <= 1; }

void call_analysis(UhxArguments& a) {
    routines.analysis({.ds = a.ds, .shell_thk = a.shell_thk, .shell_mat = a.shell_mat, .dc = a.dc,
                       .channel_thk = a.channel_thk, .channel_mat = a.channel_mat, .gc = a.gc,
                       .layout = a.layout_code, .dt = a.dt, .tt = a.tt, .pitch = a.pitch, .ntubes = a.ntubes,
                       .tube_mat = a.tube_mat, .ts_mat = a.ts_mat, .flange_load = a.flange_load,
                       .bolt_circle = a.bolt_circle, .config = a.config, .ts_temp = a.ts_temp,
                       .shell_temp = a.shell_temp, .tube_temp = a.tube_temp, .passes = a.passes,
                       .lane_code = a.lane_code, .user_thk = a.user_thk, .do_limit = a.do_limit, .r1w14 = a.r1w14,
                       .kj = a.kj, .tube_len = a.tube_len, .alpha_s = a.alpha_s, .alpha_t = a.alpha_t,
                       .temp_a = a.temp_a, .temp_b = a.temp_b, .thk_factor = a.thk_factor, .out = S.out,
                       .r1w46 = a.r1w46, .comp_no = a.comp_no, .extra_run = a.extra_run, .handle = S.handle,
                       .tube_temp_user = a.tube_temp_user});
}

// Body-flange values of a side (front: head 2, flanges 17 or 19, gasket 31,
// third flange 24; rear: head 3, flanges 18 or 20, gasket 32, flange 25).
// Every value starts from 0, so a side without a flange section carries no
// value over from an earlier call. The flange result record holds the
// seating and operating moments MS and MO, the bolt load F_SB and the
// seating force of the bolts; these are the moments and loads taken here.
Flange flange_values(int side) {
    const bool front = side == 1;
    const int head = front ? 2 : 3, flange = front ? 17 : 18, flange35 = front ? 19 : 20, gasket = front ? 31 : 32;
    const int third = front ? 24 : 25, partition = front ? 44 : 45;
    Flange f;
    f.gasket = ZOD(gasket) - ZDIMA(gasket);
    if (ZDIMD(gasket) > 0.0f) f.gasket = ZDIMD(gasket);
    f.head_word = ZTYP(head);
    const int head_type = whole_int(ZTYP(head));
    if (head_type == 30 || head_type == 31 || head_type == 32 || (head_type == 33 && ZMAT(flange) <= 0.0f)) return f;
    auto loads = [&] {
        f.load_bolt = area(frec::kBoltLoad);
        f.load_seating = area(frec::kBoltSeatingForce);
        f.load_max = std::max(f.load_bolt, f.load_seating);
        f.bolt_circle[0] = area(frec::kBoltCircle);
        f.m_bs = COMPONENT_WORKAREA(frec::kMomentSeatingMS);
        f.m_bt = COMPONENT_WORKAREA(frec::kMomentOperatingMO);
    };
    if (head_type == 35) {
        f.head_word = 11;
        read_section(flange35);
        loads();
        f.gasket = area(frec::kGasketOutsideDiameter) - area(frec::kGasketWidth);
    } else if (ZMAT(flange) > 0.0f) {
        read_section(flange);
        loads();
        const int type = whole_int(ZTYP(flange));
        // Loose and lap-joint types carry their own moments, once the flange
        // record holds them (not under design code 3, whose moments are MS
        // and MO).
        if ((type == 16 || type == 17 || type == 31 || type == 32) && S.code != 3) {
            const float tube = COMPONENT_WORKAREA(frec::kLooseMomentTube);
            const float shell = COMPONENT_WORKAREA(frec::kLooseMomentShell);
            if (tube != 0.0f || shell != 0.0f) {
                f.m_bt = tube;
                f.m_bs = shell;
            }
        }
        f.tubesheet_value = COMPONENT_WORKAREA(front ? frec::kTubesheetValue1 : frec::kTubesheetValue2);
        f.partition_value = COMPONENT_WORKAREA(frec::kTubesheetValueBase) + 0.125f * LENGTH_PER_INCH();
        if (ZDIMI(partition) > 0.0f) f.partition_value = ZDIMI(partition);
        if (ZMAT(third) > 0.0f && COMPONENT_WORKAREA(frec::kThirdFlangeMoment) != 0.0f) {
            f.m_bs = f.m_bt = COMPONENT_WORKAREA(frec::kThirdFlangeMoment);
        }
    }
    return f;
}

// The shell expansion joint (component 117) before the TEMA calculation:
// thickness marker, material, joint code and kind, allowance.
void prepare_joint() {
    if (ZTKS(kJoint) == 0.0f && RAW_INPUT(in::kShellCode) != 8.0f) ZTKS(kJoint) = -1.0f;
    if (RAW_INPUT(in::kJointWithoutOuterElement) == 2.0f && ZTKS(kJoint) == -1.0f) ZTKS(kJoint) = 0.0f;
    layout(tfl::kOuterThickness) = ZTKS(kJoint);

    float material = ZMAT(kJoint);
    if (material <= 0.0f) {
        material = ZMAT(comp::kShell);
        float temperature = 0;
        B_MATPRP(prop::kGeneral, ZMAT(comp::kShell), temperature, 0.0f, 0.0f);
        if (MATERIAL_RESULT.words(mres::kRelatedMaterial) > 0.0f) material = MATERIAL_RESULT.words(mres::kRelatedMaterial);
    }
    if (ZTYP(kJoint) == 0.0f) {
        ZTYP(kJoint) = 191;
        if (code_selection() == 1) {
            ZTYP(kJoint) = 193;
            ZDIMJ(comp::kJointPartB) = 4;
        }
    }
    // In 64 bits, so that no code overflows the differences below.
    const std::int64_t code = whole_int(ZTYP(kJoint));
    float kind = static_cast<float>(code - 90);
    if (code == 94 || code == 95) kind = static_cast<float>(code - 93);
    if (code > 100) kind = static_cast<float>(code - 190);
    if (ZDIMJ(comp::kJointPartB) > 0.0f && (code == 93 || code == 193)) kind = ZDIMJ(comp::kJointPartB);
    layout(tfl::kJointKind) = kind;
    layout(tfl::kJointCode) = ZTYP(kJoint);

    const int k = whole_int(kind);
    if (k == 3 || k == 4 || k == 6) {
        float temperature = 0;
        B_MATPRP(prop::kGeneral, material, temperature, 0.0f, 0.0f);
        if (MATERIAL_RESULT.words(mres::kGroup) <= 2.0f && code >= 93) material = 1123;
    }
    layout(tfl::kJointMaterial) = layout(tfl::kOuterMaterial) = material;

    float allowance = ZNO(slot::kTubesheetTubeSide);
    if (allowance == -1.0f) B_CORDEF(ZMAT(slot::kExchanger), material, allowance);
    layout(tfl::kJointAllowance) = layout(tfl::kOuterAllowance) = allowance;
    layout(tfl::kJointModulusGiven) = layout(tfl::kOuterModulusGiven) = 0.0f;
    if (ZMAT(kJoint) <= 0.0f && material > 0.0f) ZMAT(kJoint) = material;
    S.joint_material = material;
}

// The layout words that the input gives as they stand.
struct InputWord {
    int word;
    std::int64_t item;
};
constexpr InputWord kInputWords[] = {
    {tfl::kTubeAllowableGiven, in::kTubeAllowableStress},
    {tfl::kGivenSpringRateNew, in::kJointSpringRateSecond},
    {tfl::kGivenSpringRateCorroded, in::kJointSpringRate},
    {tfl::kAvailableLength, in::kFixedTubesheetOption66},
    {tfl::kJointAllowableGiven, in::kFixedTubesheetOption73},
    {tfl::kFatigueFactor, in::kFixedTubesheetOption78},
    {tfl::kBandThickness, in::kShellBandThickness},
    {tfl::kBandLength, in::kShellBandLength},
    {tfl::kInnerPairTemperature, in::kConnectingElementTemperatureA},
    {tfl::kOuterPairTemperature, in::kConnectingElementTemperatureB},
    {tfl::kGivenMovement, in::kJointMovement},
    {tfl::kTubesheetAllowableGiven, in::kTubesheetAllowableStress},
    {tfl::kToroidalRadius, in::kFixedTubesheetOption131},
    {tfl::kCollarSpan, in::kFixedTubesheetOption132},
    {tfl::kBellowsMeanDiameter, in::kFixedTubesheetOption133},
    {tfl::kBellowsInsideDiameter, in::kFixedTubesheetOption134},
    {tfl::kBellowsInnerRadius, in::kFrontTubesheetAttachment},
    {tfl::kStressLength, in::kFixedTubesheetOption136},
};

// The fixed-tubesheet input layout (the joint's words, tfl::kJointMaterial to
// tfl::kJointCode, come from prepare_joint).
void fill_layout(const float& front_given, const float& shell_allowance, const float& tube_allowance,
                 const float& rear_given, float span, float factor) {
    FLANGE_INPUT_BLOCK = {};
    layout(tfl::kGivenInside) = ZDIME(slot::kExchanger);
    layout(tfl::kShellOutside) = ZOD(comp::kShell);
    layout(tfl::kShellThickness) = ZTKS(comp::kShell);
    layout(tfl::kChannelThickness) = positive_or(ZTKS(comp::kFrontHeadCylinder), ZTKS(comp::kFrontHeadCover));
    layout(tfl::kTubePressure) = positive_or(ZDIMA(cmw::kDifferentialDesignPressure), tube_side_dp());
    layout(tfl::kTubeDesignTemperature) = ZNO(slot::kTubeSide);
    layout(tfl::kShellPressure) = positive_or(ZDIMA(cmw::kDifferentialDesignPressure), shell_side_dp());
    layout(tfl::kShellDesignTemperature) = ZNO(slot::kShellSide);
    layout(tfl::kShellMaterial) = ZMAT(comp::kShell);
    layout(tfl::kTemaClass) = ZMAT(slot::kExchanger);
    layout(tfl::kTubeAllowance) = ZARR27(comp::kFrontHeadCylinder) > 0.0f ? 0.0f : ZDIMA(slot::kTubeSide);
    layout(tfl::kShellAllowance) = ZARR27(comp::kShell) > 0.0f ? 0.0f : ZDIMA(slot::kShellSide);
    layout(tfl::kFrontHead) = S.flange[0].head_word;
    layout(tfl::kShellMeanTemperature) = ZDIMD(slot::kShellSide);
    layout(tfl::kTubeMeanTemperature) = ZDIMD(slot::kTubeSide);
    layout(tfl::kShellExpansion) = positive_or(RAW_INPUT(in::kShellExpansionCoefficient), 0.0f);
    layout(tfl::kTubesheetMetalTemperature) = ZTYP(slot::kTubesheetTubeSide);
    layout(tfl::kTubeOutside) = ZOD(comp::kTubes);
    layout(tfl::kTubeWall) = ZTKS(comp::kTubes) - RAW_INPUT(in::kTubeCorrosionAllowance);
    layout(tfl::kTubeCount) = ZNO(comp::kTubes);
    layout(tfl::kTubeSpan) = span;
    layout(tfl::kTubeMaterial) = ZMAT(comp::kTubes);
    layout(tfl::kFrontMaterial) = ZMAT(kFront);
    layout(tfl::kTubesheetDesignTemperature) = ZTYP(slot::kTubesheetShellSide);
    layout(tfl::kShellCompressiveGiven) = 0.0f;
    layout(tfl::kExtensionG) = ZDIMH(comp::kShell) + 2.0f * S.shell.c;
    layout(tfl::kFrontGivenThickness) = front_given;
    layout(tfl::kFrontMomentShell) = S.flange[0].m_bs;
    layout(tfl::kFrontMomentTube) = S.flange[0].m_bt;
    layout(tfl::kTubeLength) = ZDIMB(comp::kTubes);
    layout(tfl::kDifferentialFlag) = ZDIMA(kFront);
    layout(tfl::kShearPerimeter) = positive_or(RAW_INPUT(in::kTubeFieldDiameter), ZDIMF(comp::kTubes));
    layout(tfl::kPitch) = ZDIMA(comp::kTubes);
    layout(tfl::kTubesheetShellAllowance) = shell_allowance;
    layout(tfl::kTubesheetTubeAllowance) = tube_allowance;
    layout(tfl::kShellType) = (ZTYP(comp::kShell) >= 60.0f && ZTYP(comp::kShell) <= 69.0f) ? 60.0f : 0.0f;
    layout(tfl::kFrontEndFlag) = std::max(ZNO(comp::kFrontHeadCylinder), ZNO(comp::kFrontTubesheetGasket));
    layout(tfl::kShellComponent) = 1;
    layout(tfl::kTubeComponent) = 38;
    layout(tfl::kFrontTubesheetType) = ZTYP(kFront);
    layout(tfl::kTubePattern) = ZDIMC(comp::kTubes);
    layout(tfl::kFrontOutside) = positive_or(ZARR18(cmw::kFrontGasketDiameter), ZOD(kFront));
    layout(tfl::kJointOutside) = ZOD(kJoint);
    layout(tfl::kJointThickness) = ZDIMC(kJoint);
    layout(tfl::kInnerRadius) = ZDIME(comp::kBellows);
    layout(tfl::kOuterRadius) = ZDIMF(comp::kBellows);
    layout(tfl::kInnerFlange) = ZDIMG(comp::kBellows);
    layout(tfl::kOuterFlange) = ZDIMH(comp::kBellows);
    layout(tfl::kOuterExtension) = ZDIMD(kJoint) * 0.5f;
    layout(tfl::kJointCycles) = ZDIMC(comp::kBellows);
    layout(tfl::kRearMaterial) = ZMAT(kRear);
    layout(tfl::kRearGivenThickness) = rear_given;
    layout(tfl::kRearOutside) = positive_or(ZARR18(cmw::kRearGasketDiameter), ZOD(kRear));
    layout(tfl::kRearTubesheetType) = ZTYP(kRear);
    layout(tfl::kRearMomentTube) = S.flange[1].m_bt;  // the rear pair in the opposite order
    layout(tfl::kRearMomentShell) = S.flange[1].m_bs;
    layout(tfl::kRearHead) = S.flange[1].head_word;
    layout(tfl::kTubePasses) = ZDIMC(slot::kTubeSide);
    layout(tfl::kTubeJointType) = ZDIMD(comp::kTubes);
    layout(tfl::kJointCount) = ZDIMI(kJoint);
    layout(tfl::kConvolutions) = ZDIMJ(comp::kBellows);
    layout(tfl::kBellowsType) = ZDIMJ(comp::kJointShape);
    layout(tfl::kMemberMaterial) = ZDIMJ(comp::kJointSize);
    layout(tfl::kUnitCode) = ZTKS(slot::kShellSide);
    layout(tfl::kFrontTubesheetValue) = S.flange[0].tubesheet_value;
    layout(tfl::kRearTubesheetValue) = S.flange[1].tubesheet_value;
    const bool passes = ZDIMC(slot::kTubeSide) > 1.0f;
    layout(tfl::kFrontPartition) = passes ? S.flange[0].partition_value : 0.0f;
    layout(tfl::kRearPartition) = passes ? S.flange[1].partition_value : 0.0f;
    layout(tfl::kFrontChannelMaterial) = ZMAT(comp::kFrontHeadCylinder) > 0.0f ? ZMAT(comp::kFrontHeadCylinder) : ZMAT(comp::kFrontHeadCover);
    layout(tfl::kRearChannelMaterial) = ZMAT(comp::kRearHeadCylinder) > 0.0f ? ZMAT(comp::kRearHeadCylinder) : ZMAT(comp::kRearHeadCover);
    layout(tfl::kBellowsPitch) = ZDIMI(comp::kJointSize);
    layout(tfl::kShellWallNew) = S.shell.t;
    layout(tfl::kExpandedLength) = ZARR17(comp::kTubes);
    layout(tfl::kBandMaterial) = ZARR24(slot::kShellSide);
    if (ZARR24(slot::kShellSide) <= 0.0f && RAW_INPUT(in::kShellBandMaterialCode) > 0.0f) layout(tfl::kBandMaterial) = RAW_INPUT(in::kShellBandMaterialCode);
    layout(tfl::kShellWallCorroded) = S.shell.net();
    layout(tfl::kTubeTemperatureGiven) = ZDIMG(comp::kTubes);
    layout(tfl::kFrontInnerMaterial) = ZMAT(comp::kFrontInnerTubesheet);
    layout(tfl::kRearInnerMaterial) = ZMAT(comp::kRearInnerTubesheet);
    layout(tfl::kDoubleType) = ZDIMI(comp::kKettleReducer);
    layout(tfl::kBucklingFactor) = factor;
    for (int w = tfl::kCrestRadius; w <= tfl::kForming; ++w) layout(w) = RAW_INPUT(192 + (w - tfl::kCrestRadius));
    layout(tfl::kCollarMaterial) = ZARR31(kJoint);
    for (const InputWord& copy : kInputWords) layout(copy.word) = RAW_INPUT(copy.item);
}

// The TEMA calculation, once or per pair of a double tubesheet.
void tema_calculation() {
    clear_record();
    if (double_type() != 4) {
        routines.tema();
        if (ZARR19(kJoint) == 1.0f || ZARR20(kJoint) == 1.0f) {
            B_MESSAG(msg::kFixedJointChecksFlagged, msg::kWarning, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
        }
        ZARR24(comp::kFrontCladding) = rec(tfs::kFrontRequired);
        ZARR24(comp::kRearCladding) = rec(tfs::kRearRequired);
    } else {
        layout(tfl::kFrontMaterial) = ZMAT(comp::kFrontInnerTubesheet);
        layout(tfl::kRearMaterial) = ZMAT(comp::kRearInnerTubesheet);
        routines.tema_pair(2);
        ZARR20(comp::kFrontInnerTubesheet) = rec(tfs::kFrontRequired);
        ZARR20(comp::kRearInnerTubesheet) = rec(tfs::kRearRequired);
        layout(tfl::kFrontMaterial) = ZMAT(kFront);
        layout(tfl::kRearMaterial) = ZMAT(kRear);
        routines.tema_pair(1);
        ZARR20(comp::kFrontTubesheet) = rec(tfs::kFrontRequired);
        ZARR20(comp::kRearTubesheet) = rec(tfs::kRearRequired);
    }
    S.tema[0] = ZDIMG(comp::kFrontCladding) = rec(tfs::kFrontRequired);
    S.tema[1] = ZDIMG(comp::kRearCladding) = rec(tfs::kRearRequired);
}

void tema_values() {
    TemaValues& t = S.tv;
    t.factor[0] = rec(tfs::kFrontThickness);
    t.factor[1] = rec(tfs::kRearThickness);
    t.alpha_s = rec(tfs::kAlphaShell);
    t.alpha_t = rec(tfs::kAlphaTube);
    t.temp_a = rec(tfs::kShellDeltaT);
    t.temp_b = rec(tfs::kTubeDeltaT);
    t.r1w46 = S.code == 4 ? ZDIMI(comp::kJointShape) : rec(tfs::word(tfs::kFirstLoads, 10));
}

// The shell expansion joint after the TEMA calculation.
void complete_joint() {
    const int code = whole_int(ZTYP(kJoint));
    const bool joint_sized = rec(tfs::kSpringRate) > 0.0f;
    if (code >= 190 && code <= 193 && !joint_sized) {
        ZTYP(kJoint) = ZOD(kJoint) = ZMAT(kJoint) = ZNO(kJoint) = 0.0f;
        return;
    }
    if (code < 90 || code > 95) {
        if (code == -1) {
            // No joint: nozzles placed on it belong to the shell.
            ZMAT(kJoint) = 0.0f;
            for (int n = 61; n <= 69; ++n) {
                if (ZDIMF(n) == static_cast<float>(kJoint)) ZDIMF(n) = 1;
            }
            return;
        }
        if (!joint_sized) return;
    }
    read_section(118);
    if (ZTYP(kJoint) > 190.0f) ZTYP(kJoint) = layout(tfl::kJointKind) + 90.0f;
    if (ZTYP(kJoint) == 94.0f) ZTYP(kJoint) = 93;

    if (whole_int(ZTYP(kJoint)) != 93) {
        auto fill = [](float& slot, float source) {
            if (slot == 0.0f && source > 0.0f) slot = source;
        };
        fill(ZMAT(kJoint), S.joint_material);
        fill(ZOD(kJoint), area(tjw::kJointDiameter));
        fill(ZTKS(kJoint), area(tjw::kOuterThickness));
        fill(ZDIMC(kJoint), area(tjw::kJointThickness));
        fill(ZDIMB(kJoint), S.joint_material);
        if (whole_int(ZTYP(kJoint)) != 96) fill(ZDIMD(kJoint), 2.0f * area(tjw::kExtension));
        if (ZDIME(kJoint) == 0.0f && rec(tfs::kSpringRate) != 0.0f) ZDIME(kJoint) = rec(tfs::kSpringRate);
        if (ZDIMF(kJoint) == 0.0f && rec(tfs::kSpringRate + 1) != 0.0f) ZDIMF(kJoint) = rec(tfs::kSpringRate + 1);
        if (ZDIMD(comp::kJointSize) <= 0.0f) ZDIMD(comp::kJointSize) = rec(tfs::kThickJointValue);
    } else {
        ZDIMF(kJoint) = positive_or(RAW_INPUT(in::kJointSpringRate), rec(tfs::kSpringRate + 1));
        ZDIME(kJoint) = positive_or(RAW_INPUT(in::kJointSpringRateSecond), rec(tfs::kSpringRate));
    }
}

// The arguments of the main analysis of a side.
UhxArguments main_arguments(int side) {
    const bool front = side == 1;
    const Flange& f = S.flange[side - 1];
    UhxArguments a;
    a.ds = S.shell.inside;
    a.shell_thk = S.shell.net();
    a.shell_mat = S.shell.material;
    a.dc = S.channel.inside;
    a.channel_thk = S.channel.net();
    a.channel_mat = S.channel.material;
    a.gc = f.gasket;
    a.layout_code = ZDIMC(comp::kTubes);
    a.dt = ZOD(comp::kTubes);
    a.tt = layout(tfl::kTubeWall);
    a.pitch = ZDIMA(comp::kTubes);
    a.ntubes = ZNO(comp::kTubes);
    a.tube_mat = ZMAT(comp::kTubes);
    a.ts_mat = ZMAT(front ? kFront : kRear);
    a.flange_load = positive_or(RAW_INPUT(in::kTubesheetFlangeOperatingLoad), f.load_max);
    std::copy(f.bolt_circle, f.bolt_circle + 3, a.bolt_circle);
    a.config = S.config;
    a.ts_temp = ZTYP(slot::kTubesheetShellSide);
    a.shell_temp = ZNO(slot::kShellSide);
    a.tube_temp = ZNO(slot::kTubeSide);
    a.passes = ZDIMC(slot::kTubeSide);
    a.lane_code = ZMAT(slot::kExchanger);
    a.user_thk = positive_or(S.given[side - 1], 0.0f);
    a.do_limit = ZDIMI(comp::kTubes);
    a.r1w14 = positive_or(ZDIMA(front ? 44 : 45), 1.0f);
    a.kj = ZDIMF(kJoint);
    a.tube_len = ZDIMB(comp::kTubes);
    a.alpha_s = S.tv.alpha_s;
    a.alpha_t = S.tv.alpha_t;
    a.temp_a = S.tv.temp_a;
    a.temp_b = S.tv.temp_b;
    a.thk_factor = S.tv.factor[side - 1];
    a.r1w46 = S.tv.r1w46;
    a.comp_no = static_cast<float>(front ? kFront : kRear);
    a.extra_run = 0;
    a.tube_temp_user = ZDIMG(comp::kTubes);
    return a;
}

// Main analysis of a side with the resize; returns false when the front's
// analysis failed and the call must end.
bool analyse_side(int side, float& tema_out, float& code_out, std::int64_t& flag, UhxArguments& main) {
    const bool front = side == 1;
    const int ts = front ? kFront : kRear;
    tema_out = S.tema[side - 1];
    layout(front ? tfl::kFrontTemaThickness : tfl::kRearTemaThickness) = S.tema[side - 1];

    clear_record();
    S.shell = read_cylinder(1, 1, 24);
    int channel = front ? 2 : 3;
    if (ZMAT(channel) <= 0.0f) channel = front ? 5 : 6;
    S.channel = read_cylinder(channel, 2, 25);
    for (int w = 1; w <= kWorkWords; ++w) S.channel_copy[w] = COMPONENT_WORKAREA(w);
    S.channel_before = S.channel.net();

    const float flange_material = ZMAT(front ? 17 : 18), third = ZMAT(front ? 24 : 25);
    if (flange_material <= 0.0f && third <= 0.0f) S.config = 1;
    else if (flange_material > 0.0f && third > 0.0f) S.config = 3;
    else S.config = 2;

    CURRENT_COMPONENT() = static_cast<float>(ts);
    if (front && RAW_INPUT(in::kPassLaneWidth) > 0.0f) ZARR18(comp::kFrontPassPartition) = RAW_INPUT(in::kPassLaneWidth);

    // The analysis takes the operating and gasket-seating loads of the side's
    // flange from these words when input item 296 is not 1.
    TSR_FLG_LOAD_OPER(side) = S.flange[side - 1].load_bolt;
    TSR_FLG_LOAD_GASKET(side) = S.flange[side - 1].load_seating;

    main = main_arguments(side);
    if (analysis_runs()) call_analysis(main);
    if (front && ZARR16(comp::kKettleWeir) == 1.0f) return false;

    ZARR30(ts) = (ZARR19(comp::kShell) > 0.0f && RAW_INPUT(in::kTubesheetDesignFor) == 2.0f) ? ZARR19(comp::kShell) : 0.0f;
    if (main.channel_thk > S.channel_before) {
        resize_channel(channel, main.channel_thk, S.channel.c, S.channel.material, S.channel_copy);
        flag = 1;
    }
    code_out = S.out;
    return true;
}

// The governing thickness of a side by the tubesheet code selection.
void governing_thickness(int side, float asme) {
    const int ts = side == 1 ? kFront : kRear;
    const float tema = S.tema[side - 1];
    const float ext_tema = ZARR16(ts);
    const float ext_asme = S.code == 4 ? TSR_ASME_TABLE(tsr::kAsmeFlangedExtensionRow, side) : TSR_TEMAX(side);
    float& governs = ZARR16(ts + 4);
    float& g = S.govern[side - 1];
    governs = 0.0f;
    switch (code_selection()) {
    case 1:
        g = asme;
        ZARR16(ts) = ext_asme;
        governs = 1;
        break;
    case 2:
        g = tema;
        ZARR16(ts) = ext_tema;
        break;
    case 4:
        g = std::min(tema, asme);
        ZARR16(ts) = std::min(ext_tema, ext_asme);
        if (asme < tema) governs = 1;
        break;
    default:  // 3, not positive, or a value the selection does not know: the larger
        g = std::max(tema, asme);
        ZARR16(ts) = std::max(ext_tema, ext_asme);
        if (asme > tema) governs = 1;
        break;
    }
}

}  // namespace

float new_and_cold_pressure(float new_at_design, float design_stress, float test_stress) {
    // The uncorroded pass is analysed at the design temperature; with no
    // differential expansion at the test the stresses follow the pressure,
    // so the pressure goes with the allowable stress (ASME VIII-1 UG-99(c),
    // Appendix 3-2: new, at the allowable stress of the test temperature).
    if (!(design_stress > 0.0f) || !(test_stress > 0.0f)) return new_at_design;
    return new_at_design * test_stress / design_stress;
}

float excess_allowable_pressure(float pressure, float governing, float analysed, float allowance_sum,
                                float required) {
    if (governing <= 0.0f) return 0.0f;
    const float excess = analysed + allowance_sum - required;
    return excess != 0.0f ? pressure * (excess / governing + 1.0f) : pressure;
}

namespace {

// The material group of a material (0 without one).
float material_group(float material) {
    if (!(material > 0.0f)) return 0.0f;
    float temperature = 0;
    B_MATPRP(prop::kGeneral, material, temperature, 0.0f, 0.0f);
    return MATERIAL_RESULT.words(mres::kGroup);
}

}  // namespace

float tubesheet_plate_allowance(int side) {
    const bool front = side == 1;
    const float shell = front ? ZDIMA(slot::kTubesheetShellSide) : ZDIMB(slot::kTubesheetShellSide);
    const float tube = front ? ZDIMA(slot::kTubesheetTubeSide) : ZDIMB(slot::kTubesheetTubeSide);
    if (double_type() < 2 || double_type() > 4) return shell + tube;
    // A double tubesheet's plates carry one allowance each: the outer plate
    // the tube side's, the inner one the shell side's, none where the
    // material group is above 2 (high alloy). The end is as strong as the
    // plate with the smaller.
    return std::min(double_plate_allowance(kFront, tube), double_plate_allowance(comp::kFrontInnerTubesheet, shell));
}

float double_plate_allowance(int plate, float allowance) {
    constexpr float kHighAlloyGroup = 2.0f;
    return material_group(ZMAT(plate)) > kHighAlloyGroup ? 0.0f : allowance;
}

namespace {

// The four allowable-pressure runs of a side into S.cases: at the design
// temperature corroded, at the test temperature new; each column of the
// MAWP table holds its own condition.
void allowable_pressure_runs(int side, const UhxArguments& main) {
    const int ts = side == 1 ? kFront : kRear;
    const float allowances = tubesheet_plate_allowance(side);
    const float tema = S.tema[side - 1];
    const float governing = S.govern[side - 1];
    const int selection = code_selection();
    const bool tema_based = selection == 2 || selection == 4;
    for (int p = 1; p <= 2; ++p) {
        const float pressure = p == 1 ? shell_side_dp() : tube_side_dp();
        for (int k = 1; k <= 2; ++k) {
            UhxArguments a = main;
            float allowance_sum = 0;
            if (k == 2) {
                a.ts_temp = a.shell_temp = a.tube_temp = S.tref;
                a.shell_thk = S.shell.t;
                a.ds = main.ds - 2.0f * S.shell.c;
                a.channel_thk = main.channel_thk + S.channel.c;
                a.dc = main.dc - 2.0f * S.channel.c;
                allowance_sum = allowances;
            }
            a.lane_code = ZMAT(slot::kExchanger);  // the main analysis overwrote it
            a.extra_run = 1;
            a.user_thk = 0;
            if (analysis_runs()) call_analysis(a);
            const float reference = k == 1 ? ZARR18(ts + 4) : ZARR19(ts + 4);

            // Q = P (X / t + 1); without a governing thickness there is no
            // allowable pressure, and 0 leaves the MAWP entry as it was.
            float q = pressure;
            if (governing <= 0.0f) {
                q = 0.0f;
            } else if (tema_based) {
                // Excess over the TEMA thickness, a corroded one: the new
                // plate has the allowances more.
                const float given = ZTKS(ts);
                float excess = 0;  // a given thickness not above the TEMA one has none
                if (given > 0.0f) {
                    if (given > tema) excess = given + allowance_sum - tema;
                } else {
                    excess = governing + allowance_sum - tema;
                }
                if (excess != 0.0f) q = pressure * (excess / governing + 1.0f);
            } else {
                // The plate the runs analysed, the one built less its
                // allowances (the new condition adds them back). The
                // governing thickness is that plate only when the corroded
                // pass set it; where the new pass or a rule of the plate as
                // built set it, it holds the allowances already, and adding
                // them counted them twice.
                const float analysed = analysis_runs() && rec(uxr::kH) > 0.0f ? rec(uxr::kH) : governing;
                q = excess_allowable_pressure(pressure, governing, analysed, allowance_sum, reference);
            }
            S.cases.s[p][k] = rec(k == 1 ? uxr::kSd : uxr::kSAmbient);
            S.cases.q[p][k] = k == 1 ? q : new_and_cold_pressure(q, S.cases.s[p][1], S.cases.s[p][2]);
        }
    }
}

// True when the stored sections and master slots of the two tubesheets agree.
bool tubesheets_identical() {
    read_section(kFront);
    std::array<float, kWorkWords + 1> front{};
    for (int w = 1; w <= kWorkWords; ++w) front[w] = COMPONENT_WORKAREA(w);
    read_section(kRear);
    for (int w = 1; w <= kWorkWords; ++w) {
        if (w >= tfs::kFrontThickness && w <= tfs::word(tfs::kCt, 2)) continue;
        if (std::fabs(front[w] - COMPONENT_WORKAREA(w)) > kTubesheetSameTolerance) return false;
    }
    return ZTYP(kFront) == ZTYP(kRear) && ZMAT(kFront) == ZMAT(kRear) && ZOD(kFront) == ZOD(kRear) &&
           ZTKS(kFront) == ZTKS(kRear);
}

// A shell expansion joint (or one of its parts) is built.
bool shell_joint_present() {
    for (int c = comp::kJointPartA; c <= comp::kExpansionJoint; ++c)
        if (ZMAT(c) > 0.0f) return true;
    return false;
}

// The side's MAWP is found by re-running its analysis at trial pressures:
// the ASME analysis ran and gave a design, and the selection rates its plate.
bool rated_by_analysis() {
    const int selection = code_selection();
    return analysis_runs() && selection != 2 && selection != 4 && UHX_FAILED() != 1.0f;
}

void store_mawp(int side, const Cases& c) {
    const float temperature = ZTYP(slot::kTubesheetShellSide);
    MAWP(side == 1 ? 11.0f : 12.0f, temperature, c.s[1][1], c.q[1][1], S.tref, c.s[1][2], c.q[1][2]);
    MAWP(side == 1 ? 124.0f : 125.0f, temperature, c.s[2][1], c.q[2][1], S.tref, c.s[2][2], c.q[2][2]);
}
void store_mawp(int side) { store_mawp(side, S.cases); }

// The pressure word of pressure side p (1 shell side, 2 tube side) that the
// analysis takes its design pressure from.
float& side_pressure(int p) { return p == 1 ? SS_DIFFERENTIAL_PRESSURE() : TS_DIFFERENTIAL_PRESSURE(); }

// The highest pressure side p of tubesheet `side` is rated to: kRatingCap
// times its design pressure, but the shell side of an exchanger with a shell
// expansion joint, whose stresses were checked at the shell-side design
// pressure, up to that pressure only (its MAWP is capped there).
double rating_cap(int p) {
    const double design = side_pressure(p);
    if (p == 1 && shell_joint_present()) return design;
    return kRatingCap * design;
}

// The head flange's loads W* at tube-side pressure `trial`, for the flange as
// built (its gasket and bolting kept): the operating bolt load is the sum of
// the pressure's end force and the gasket's operating force, each in
// proportion to the pressure, so it takes the design's load times trial over
// design; the seating force does not depend on the pressure. A load given as
// input is taken as given.
void head_flange_loads_at(int side, double scale, UhxArguments& a) {
    const Flange& f = S.flange[side - 1];
    const float operating = static_cast<float>(f.load_bolt * scale);
    TSR_FLG_LOAD_OPER(side) = operating;
    TSR_FLG_LOAD_GASKET(side) = f.load_seating;
    a.flange_load = positive_or(RAW_INPUT(in::kTubesheetFlangeOperatingLoad), std::max(operating, f.load_seating));
}

// One trial of the analysis of tubesheet `side`, its plate given at `plate`,
// with side p's pressure at `trial` (its design pressure `design`), from the
// saved state as the caller left it; its outputs are held. With
// `stop_at_failure` a failing trial stops at the failed check that decides
// it: then there is no verdict. At the test (`at_test`) every part is at the
// test temperature and the verdict is over the checks of the test: the
// uncorroded condition (plate as built, shell and channel new) of the
// pressure cases; such a trial runs in full, a failure of the corroded
// condition deciding nothing there.
std::optional<UhxSideVerdict> trial_verdict(int side, int p, float plate, float design, double trial,
                                            bool stop_at_failure, bool at_test) {
    side_pressure(p) = static_cast<float>(trial);
    // The analysis reads the input layout and starts from a clear record,
    // as in B_TSFXDR (later runs of the pass fill the layout otherwise).
    FLANGE_INPUT_BLOCK = S.layout_copy;
    clear_record();
    CURRENT_COMPONENT() = static_cast<float>(side == 1 ? kFront : kRear);
    // The search of the allowable differential expansion runs again
    // where the design ran it: its range check (the exchanger's own
    // expansion within the range found) is one of the plate's checks.
    if (ZARR17(slot::kSideExtra) != kExpansionSearched) ZARR17(slot::kSideExtra) = 0.0f;
    UhxArguments a = S.main_args[side - 1];
    head_flange_loads_at(side, p == 2 ? trial / design : 1.0, a);
    a.user_thk = plate;
    a.extra_run = 0;
    if (at_test) a.ts_temp = a.shell_temp = a.tube_temp = a.tube_temp_user = S.tref;
    bool stopped = false;
    {
        const HeldOutputs held;
        std::optional<UhxFailureStop> stop;
        if (stop_at_failure && !at_test) stop.emplace();
        call_analysis(a);
        stopped = stop && stop->stopped();
    }
    if (stopped) return std::nullopt;
    return at_test ? uhx_fixed_side_test_verdict(side) : uhx_fixed_side_verdict(side);
}

// The largest pressure of side p at which the analysis of tubesheet `side`,
// its plate given at `plate`, passes every check, the other side at its
// design pressure; the analysis runs from the saved state (the caller has
// just put it back for the first run). A failing trial needs only to know
// it fails: it stops at the failed check that decides it, and the least
// failing pressure, whose verdict names the governing check, runs again in
// full where its trial stopped. `at_test`: the rating new at the test
// temperature over the checks of the test (trial_verdict).
FixedTubesheetRating rate_side(int side, int p, float plate, float start, double cap, const UhxFixedState& state,
                               bool at_test = false) {
    const float design = side_pressure(p);
    FixedTubesheetRating rating;
    UhxSideVerdict at_limit, above;
    bool restored = true;     // the state is the saved one
    bool above_known = true;  // `above` is the verdict of the last failing trial
    auto run = [&](double trial, bool stop_at_failure) {
        if (!restored) state.restore();
        restored = false;
        const std::optional<UhxSideVerdict> verdict = trial_verdict(side, p, plate, design, trial, stop_at_failure, at_test);
        if (!verdict) {
            above_known = false;
            return false;
        }
        if (verdict->passes) {
            at_limit = *verdict;
        } else {
            above = *verdict;
            above_known = true;
        }
        return verdict->passes;
    };
    // A trial whose failure ends the search runs in full: failing, it is the
    // least failing pressure.
    const PressureRating r = largest_passing_pressure_told(std::fmin(start > 0.0f ? start : design, cap),
                                                           kRatingResolution * design, cap,
                                                           [&](double trial, bool ends) { return run(trial, !ends); });
    if (!r.capped && !above_known) run(r.failing, false);
    rating.plate = plate;
    rating.design = design;
    // A plate that fails at every pressure tried holds none: its row takes
    // half the least pressure tried, below every failing trial and far below
    // the design pressure, so the table marks it (0 would leave the
    // estimate in place).
    rating.mawp = static_cast<float>(r.none_passes ? 0.5 * r.failing : r.pressure);
    rating.failing = static_cast<float>(r.failing);
    rating.runs = r.runs;
    rating.capped = r.capped;
    rating.capped_at_design = r.capped && cap <= design;
    rating.none_passes = r.none_passes;
    // The check that fails a little above the MAWP governs it; a MAWP at the
    // cap is told by the check nearest its limit there.
    const UhxSideVerdict& governing = r.capped ? at_limit : above;
    rating.message = governing.message;
    rating.load_case = governing.load_case;
    rating.condition = governing.condition;
    rating.cases = at_limit.cases;
    rating.conditions = at_limit.conditions;
    return rating;
}

// A side of tubesheet `side` at which no pressure passes (the other side at
// its design pressure already fails) holds none: its row says 0, the mark
// of a part with nothing left, and its message quotes 0, not the half of
// the least failing pressure the rating keeps below every trial.
void mark_row_none(int row) {
    MAWP_TABLE(row, mawp::kDesignMawp) = 0.0f;
    MAWP_TABLE(row, mawp::kAmbientMawp) = 0.0f;
    MAWP_RATING.nothing_left(row) = 1;
}
void mark_none_passing(int side) {
    for (int p = 1; p <= 2; ++p) {
        const int row = p == 1 ? (side == 1 ? kFront : kRear) : (side == 1 ? 124 : 125);
        // Each column says none where its own rating found none: a plate that
        // fails corroded at the design temperature may hold its MAP new.
        if (FIXED_TUBESHEET_RATING.side[side - 1][p - 1].none_passes) {
            MAWP_TABLE(row, mawp::kDesignMawp) = 0.0f;
            MAWP_RATING.nothing_left(row) = 1;
        }
        if (FIXED_TUBESHEET_RATING.new_at_test[side - 1][p - 1].none_passes) MAWP_TABLE(row, mawp::kAmbientMawp) = 0.0f;
    }
}

// The required thicknesses of a double tubesheet's plates at one trial:
// [end][plate][condition], end 0 front and 1 rear, plate 0 outer and 1
// inner, condition 0 new and 1 corroded.
struct DoubleRequired {
    float t[2][2][2] = {};
};

// The TEMA calculation of the last call of B_TSFXDR run again with side p's
// pressure at `trial` (the other side's at its design pressure), from the
// state saved after the design; its outputs are held and what it keeps for
// later calls put back. The tube-side flange moment (the operating one)
// grows with the tube-side pressure, its bolt load being the pressure's end
// force and the gasket's operating force; the seating moment does not. The
// outer pair rates the outer plates, the inner pair (type 4) the inner
// ones; a single call (types 2 and 3) both. The shell expansion joint is
// the one built, by its spring rates.
DoubleRequired double_required_at(int p, double trial, const UhxFixedState& state) {
    state.restore();
    FLANGE_INPUT_BLOCK = S.tema_layout;
    float& pressure = layout(p == 1 ? tfl::kShellPressure : tfl::kTubePressure);
    const double scale = pressure > 0.0f ? trial / pressure : 1.0;
    pressure = static_cast<float>(trial);
    if (p == 2) {
        layout(tfl::kFrontMomentTube) = static_cast<float>(layout(tfl::kFrontMomentTube) * scale);
        layout(tfl::kRearMomentTube) = static_cast<float>(layout(tfl::kRearMomentTube) * scale);
    }
    // The cases are worked at the outer plates as built, less the
    // allowance each carries (the new condition adds the allowances back).
    layout(tfl::kFrontGivenThickness) = ZTKS(kFront) - double_plate_allowance(kFront, ZDIMA(slot::kTubesheetTubeSide));
    layout(tfl::kRearGivenThickness) = ZTKS(kRear) - double_plate_allowance(kRear, ZDIMB(slot::kTubesheetTubeSide));
    const float tema[2] = {S.tema[0], S.tema[1]};
    DoubleRequired r;
    {
        const HeldOutputs held;
        const TemaFixedCallKept kept;
        const TemaFixedAtGivenPlates at_plates(S.tema_joint);
        clear_record();
        tema_calculation();
        const TemaFixedRequired& found = tema_fixed_required();
        const int outer = double_type() == 4 ? 1 : 0, inner = double_type() == 4 ? 2 : 0;
        for (int e = 0; e < 2; ++e)
            for (int k = 0; k < 2; ++k) {
                r.t[e][0][k] = found.thickness[outer][e][k];
                r.t[e][1][k] = found.thickness[inner][e][k];
            }
    }
    S.tema[0] = tema[0];
    S.tema[1] = tema[1];
    return r;
}

// The allowable stress of `material` at `temperature` (0 without one).
float plate_allowable(float material, float temperature) {
    if (!(material > 0.0f)) return 0.0f;
    float t = temperature;
    B_MATPRP(prop::kAllowable, material, t, 0.0f, 0.0f);
    return MATERIAL_RESULT.words(mres::kValue);
}

// Rates the plates of both ends of a double tubesheet (types 2 to 4) as
// built: each plate's MAWP of each side is the largest pressure at which its
// TEMA thicknesses, run again at that pressure, stay within it (new: the
// plate built; corroded: less its own allowance); new at the test
// temperature, the largest at which the new condition holds, times the
// plate's allowable stress at the test temperature over the one at the
// design temperature. An end's rows (11/124, 12/125) are its weaker plate's,
// the inner plates' rows (13, 14, shell side) their own. Rear plates equal
// to the front's take the front's ratings.
void rate_double_tubesheets() {
    DOUBLE_TUBESHEET_RATING = {};
    UhxFixedState state;
    state.save();
    const float component = CURRENT_COMPONENT();
    std::map<std::pair<int, double>, DoubleRequired> trials;  // one calculation per pressure tried
    std::int64_t runs = 0;
    auto required_at = [&](int p, double trial) -> const DoubleRequired& {
        const auto key = std::make_pair(p, trial);
        auto at = trials.find(key);
        if (at == trials.end()) {
            at = trials.emplace(key, double_required_at(p, trial, state)).first;
            ++runs;
        }
        return at->second;
    };
    const float design_temperature = ZTYP(slot::kTubesheetShellSide);
    const float design[2] = {S.tema_layout.w(tfl::kShellPressure), S.tema_layout.w(tfl::kTubePressure)};
    for (int e = 0; e < 2; ++e) {
        DoubleTubesheetEnd& end = DOUBLE_TUBESHEET_RATING.end[e];
        const int plates[2] = {e == 0 ? kFront : kRear, e == 0 ? comp::kFrontInnerTubesheet : comp::kRearInnerTubesheet};
        if (!(ZTKS(plates[0]) > 0.0f)) continue;
        const float tube_allowance = e == 0 ? ZDIMA(slot::kTubesheetTubeSide) : ZDIMB(slot::kTubesheetTubeSide);
        const float shell_allowance = e == 0 ? ZDIMA(slot::kTubesheetShellSide) : ZDIMB(slot::kTubesheetShellSide);
        end.rated = true;
        for (int k = 0; k < 2; ++k) {
            DoubleTubesheetPlate& plate = end.plate[k];
            plate.built = ZTKS(plates[k]);
            plate.allowance = double_plate_allowance(plates[k], k == 0 ? tube_allowance : shell_allowance);
            plate.stress[0] = plate_allowable(ZMAT(plates[k]), design_temperature);
            plate.stress[1] = plate_allowable(ZMAT(plates[k]), S.tref);
        }
        const bool same_as_front = e == 1 && DOUBLE_TUBESHEET_RATING.end[0].rated && S.identical &&
                                   ZTKS(kRear) == ZTKS(kFront) &&
                                   ZTKS(comp::kRearInnerTubesheet) == ZTKS(comp::kFrontInnerTubesheet);
        for (int p = 1; p <= 2; ++p) {
            end.pressure[p - 1] = design[p - 1];
            if (!(design[p - 1] > 0.0f)) continue;
            const double cap = rating_cap(p);
            for (int k = 0; k < 2; ++k) {
                DoubleTubesheetPlate& plate = end.plate[k];
                if (same_as_front) {
                    const DoubleTubesheetPlate& front = DOUBLE_TUBESHEET_RATING.end[0].plate[k];
                    std::copy(front.mawp[p - 1], front.mawp[p - 1] + 2, plate.mawp[p - 1]);
                    plate.capped[p - 1] = front.capped[p - 1];
                    plate.unlimited[p - 1] = front.unlimited[p - 1];
                    continue;
                }
                if (!(plate.built > 0.0f)) continue;
                const auto holds = [&](bool new_only) {
                    return [&, new_only](double trial) {
                        const float* t = required_at(p, trial).t[e][k];
                        return t[0] <= plate.built && (new_only || t[1] <= plate.built - plate.allowance);
                    };
                };
                const double step = kRatingResolution * design[p - 1];
                const PressureRating both = largest_passing_pressure(design[p - 1], step, cap, holds(false));
                const PressureRating fresh = largest_passing_pressure(design[p - 1], step, cap, holds(true));
                const double ratio =
                    plate.stress[0] > 0.0f && plate.stress[1] > 0.0f ? plate.stress[1] / plate.stress[0] : 1.0;
                plate.mawp[p - 1][0] = static_cast<float>(both.none_passes ? 0.0 : both.pressure);
                plate.mawp[p - 1][1] = static_cast<float>(fresh.none_passes ? 0.0 : fresh.pressure * ratio);
                plate.capped[p - 1] = both.capped && cap <= design[p - 1];
                plate.unlimited[p - 1] = both.capped && cap > design[p - 1];
            }
            for (int c = 0; c < 2; ++c) {
                float weaker = end.plate[0].mawp[p - 1][c];
                if (end.plate[1].built > 0.0f) weaker = std::min(weaker, end.plate[1].mawp[p - 1][c]);
                end.mawp[p - 1][c] = weaker;
            }
        }
    }
    // A plate that fails its checks at the design pressures (given too
    // thin): the thickness it needs there, the larger of the new case's and
    // the corroded case's with its allowance.
    float needs[2][2] = {};
    for (int e = 0; e < 2; ++e)
        for (int p = 1; p <= 2; ++p) {
            const DoubleTubesheetEnd& end = DOUBLE_TUBESHEET_RATING.end[e];
            if (!end.rated || !(design[p - 1] > 0.0f)) continue;
            const DoubleRequired& d = required_at(p, design[p - 1]);
            for (int k = 0; k < 2; ++k)
                needs[e][k] = std::max({needs[e][k], d.t[e][k][0], d.t[e][k][1] + end.plate[k].allowance});
        }
    state.restore();
    for (int e = 0; e < 2; ++e)
        for (int k = 0; k < 2; ++k) {
            const DoubleTubesheetPlate& plate = DOUBLE_TUBESHEET_RATING.end[e].plate[k];
            if (!(plate.built > 0.0f) || !(needs[e][k] > plate.built)) continue;
            const int plates[2] = {e == 0 ? kFront : kRear, e == 0 ? comp::kFrontInnerTubesheet : comp::kRearInnerTubesheet};
            CURRENT_COMPONENT() = static_cast<float>(plates[k]);
            B_MESSAG(msg::kTubesheetBelowRequired, msg::kWarning, 0, 0, 0, plate.built, needs[e][k], 0.0f, 0.0f);
        }
    CURRENT_COMPONENT() = component;
    // The rows, each at the allowable stresses of the plate it holds.
    for (int e = 0; e < 2; ++e) {
        const DoubleTubesheetEnd& end = DOUBLE_TUBESHEET_RATING.end[e];
        if (!end.rated) continue;
        DOUBLE_TUBESHEET_RATING.end[e].runs = runs;
        const DoubleTubesheetPlate &outer = end.plate[0], &inner = end.plate[1];
        for (int p = 1; p <= 2; ++p) {
            if (!(end.pressure[p - 1] > 0.0f)) continue;
            const int row = p == 1 ? (e == 0 ? kFront : kRear) : (e == 0 ? 124 : 125);
            MAWP(static_cast<float>(row), design_temperature, outer.stress[0], end.mawp[p - 1][0], S.tref,
                 outer.stress[1], end.mawp[p - 1][1]);
            if (!(end.mawp[p - 1][0] > 0.0f)) mark_row_none(row);
        }
        const int inner_row = e == 0 ? comp::kFrontInnerTubesheet : comp::kRearInnerTubesheet;
        if (inner.built > 0.0f && end.pressure[0] > 0.0f) {
            MAWP(static_cast<float>(inner_row), design_temperature, inner.stress[0], inner.mawp[0][0], S.tref,
                 inner.stress[1], inner.mawp[0][1]);
            if (!(inner.mawp[0][0] > 0.0f)) mark_row_none(inner_row);
        }
    }
}

}  // namespace

FixedTubesheetRoutines& fixed_tubesheet_routines() { return routines; }

FixedTestTrial fixed_tubesheet_test_trial(int side, int p, double pressure) {
    if (g_rating_state == nullptr || side < 1 || side > 2 || p < 1 || p > 2) return {};
    g_rating_state->restore();
    const float design = side_pressure(p);
    const int ts = side == 1 ? kFront : kRear;
    const std::optional<UhxSideVerdict> v = trial_verdict(side, p, ZTKS(ts), design, pressure, false, true);
    g_rating_state->restore();
    if (!v) return {};
    return {true, v->passes, v->message, v->load_case};
}

void rate_fixed_tubesheets() {
    FIXED_TUBESHEET_RATING = {};
    // A shell expansion joint is checked by its stresses at the shell-side
    // design pressure: that pressure is its MAWP, and the shell side's MAWP
    // is no higher.
    const float joint_pressure = ZTYP(slot::kShellSide) * label_pressure_to_stress_unit();
    for (int c = comp::kJointPartA; c <= comp::kExpansionJoint; ++c) {
        if (!(ZMAT(c) > 0.0f) || !(joint_pressure > 0.0f)) continue;
        // The temperatures its own rule left, else those of the shell side's
        // design and of the test.
        const float design_temperature = MAWP_TABLE(c, mawp::kDesignTemperature) > 0.0f ? 0.0f : ZNO(slot::kShellSide);
        const float test_temperature = MAWP_TABLE(c, mawp::kAmbientTemperature) > 0.0f ? 0.0f : room_test_temperature();
        MAWP(static_cast<float>(c), design_temperature, 0.0f, joint_pressure, test_temperature, 0.0f, joint_pressure);
    }
    if (double_type() >= 2 && double_type() <= 4 && !S.rated[0] && !S.rated[1]) {
        rate_double_tubesheets();
        return;
    }
    if (!S.rated[0] && !S.rated[1]) return;
    UhxFixedState state;
    state.save();
    const float out = S.out, component = CURRENT_COMPONENT();
    Cases cases[2] = {S.side_cases[0], S.side_cases[1]};
    for (int side = 1; side <= 2; ++side) {
        if (!S.rated[side - 1]) continue;
        const int ts = side == 1 ? kFront : kRear;
        const float plate = ZTKS(ts);
        if (!(plate > 0.0f)) continue;
        Cases& c = cases[side - 1];
        for (int p = 1; p <= 2; ++p) {
            FixedTubesheetRating& r = FIXED_TUBESHEET_RATING.side[side - 1][p - 1];
            FixedTubesheetRating& test = FIXED_TUBESHEET_RATING.new_at_test[side - 1][p - 1];
            if (side == 2 && S.identical && ZTKS(kRear) == ZTKS(kFront) && S.rated[0]) {
                r = FIXED_TUBESHEET_RATING.side[0][p - 1];
                test = FIXED_TUBESHEET_RATING.new_at_test[0][p - 1];
            } else {
                state.restore();
                if (!(side_pressure(p) > 0.0f)) continue;
                r = rate_side(side, p, plate, c.q[p][1], rating_cap(p), state);
                state.restore();
                test = rate_side(side, p, plate, r.mawp, rating_cap(p), state, true);
            }
            c.q[p][1] = r.mawp;
            // New at the test temperature: the test's own rating (0: none).
            c.q[p][2] = test.none_passes ? 0.0f : test.mawp;
        }
    }
    if (routines.rated != nullptr) {
        g_rating_state = &state;
        routines.rated();
        g_rating_state = nullptr;
    }
    state.restore();
    S.out = out;
    CURRENT_COMPONENT() = component;
    for (int side = 1; side <= 2; ++side)
        if (S.rated[side - 1] && ZTKS(side == 1 ? kFront : kRear) > 0.0f) {
            store_mawp(side, cases[side - 1]);
            mark_none_passing(side);
        }
}

void B_TSFXDR(const float& front_given, const float& shell_allowance, const float& tube_allowance,
              const float& rear_given, float& tema_front, float& tema_rear, float& code_front, float& code_rear,
              std::int64_t& flag) {
    S.code = whole_int(DESIGN_CODE());
    flag = 0;

    S.shell = read_cylinder(1, 1, 24);

    CURRENT_COMPONENT() = static_cast<float>(kFront);
    // The cold cases and the MAWP new and cold at the test temperature.
    S.tref = room_test_temperature();
    S.given[0] = front_given;
    S.given[1] = rear_given;

    float span = 0, factor = 0, product = 0;
    B_BAFSPC(span, factor, product, ZTKS(kFront));

    S.flange[0] = flange_values(1);
    S.flange[1] = flange_values(2);

    fill_layout(front_given, shell_allowance, tube_allowance, rear_given, span, factor);
    prepare_joint();
    S.tema_layout = FLANGE_INPUT_BLOCK;
    tema_calculation();
    S.tema_joint = tema_fixed_joint();
    tema_values();
    complete_joint();

    S.rated[0] = S.rated[1] = false;
    UhxArguments main;
    if (!analyse_side(1, tema_front, code_front, flag, main)) return;
    governing_thickness(1, code_front);
    allowable_pressure_runs(1, main);
    S.front_cases = S.side_cases[0] = S.cases;
    S.main_args[0] = main;
    S.rated[0] = rated_by_analysis();
    store_mawp(1);

    analyse_side(2, tema_rear, code_rear, flag, main);
    governing_thickness(2, code_rear);
    S.identical = tubesheets_identical();
    if (S.identical) {
        S.cases = S.front_cases;
    } else {
        allowable_pressure_runs(2, main);
    }
    S.side_cases[1] = S.cases;
    S.main_args[1] = main;
    S.rated[1] = rated_by_analysis() && ZMAT(kRear) > 0.0f;
    store_mawp(2);
    S.layout_copy = FLANGE_INPUT_BLOCK;
}
