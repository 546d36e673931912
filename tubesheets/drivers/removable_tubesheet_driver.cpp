#include "tubesheets/drivers/removable_tubesheet_driver.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "bundle/baffle_spacing.h"
#include "common/component_master.h"
#include "common/mawp_table.h"
#include "common/pressure_units.h"
#include "common/component_store.h"
#include "common/design_condition.h"
#include "common/flange_input.h"
#include "common/flange_record.h"
#include "common/floating_tubesheet_results.h"
#include "common/io_units.h"
#include "common/raw_input.h"
#include "common/removable_tubesheet_section.h"
#include "common/run_control.h"
#include "common/test_temperature.h"
#include "common/run_reset.h"
#include "common/trace_control.h"
#include "common/tubesheet_results.h"
#include "common/utube_data.h"
#include "services/message_recorder.h"
#include "services/rounding.h"
#include "materials/conversions.h"
#include "materials/material_lookup.h"
#include "materials/material_result.h"
#include "materials/mawp_table.h"
#include "platform/ornith.h"
#include "pressure_parts/pipe_walls.h"
#include "common/whole_number.h"
#include "flanges/floating_head_flange.h"
#include "tubesheets/drivers/channel_resize.h"
#include "tubesheets/drivers/driver_records.h"
#include "tubesheets/drivers/fixed_tubesheet_driver.h"
#include "tubesheets/drivers/floating_plate_rating.h"
#include "tubesheets/shared/removable_tubesheet_layout.h"

namespace {

constexpr int kFront = 11, kRear = 12, kInner = 13;
// A plate counts as well above what the analysis requires below this share
// of it (the thin-result rule of the fixed tubesheets).
constexpr float kThinResultShare = 0.9f;

using namespace tubesheet_driver;

// The body-flange values of one flange section. The flange record holds the
// seating and operating moments MS and MO, the bolt load F_SB, the seating
// load the flange is designed for, the gasket diameter dD and the lever arm
// aD.
struct Flange {
    float m_bs = 0, m_bt = 0;
    float load = 0;          // larger of the two loads
    float bolt_circle = 0;
    float gasket = 0;
    float m1 = 0, m2 = 0, x = 0;  // operating and seating loads, lever arm
    // The part of the loads that grows with the pressure: the operating bolt
    // load and the 1.1 F_S of the seating load (the gasket's own F_DV does
    // not grow).
    float growing = 0;
};

Flange flange_from_workarea() {
    Flange f;
    f.m_bs = COMPONENT_WORKAREA(frec::kMomentSeatingMS);
    f.m_bt = COMPONENT_WORKAREA(frec::kMomentOperatingMO);
    f.m1 = COMPONENT_WORKAREA(frec::kBoltLoad);
    // The seating load as the flange itself takes it, max(F_DV, 1.1 F_S): a
    // gasket without a seating value (F_DV 0) still loads the extension.
    f.m2 = COMPONENT_WORKAREA(frec::kSeatingForceForMoment);
    f.load = std::max(f.m1, f.m2);
    f.bolt_circle = COMPONENT_WORKAREA(frec::kBoltCircle);
    f.gasket = COMPONENT_WORKAREA(frec::kGasketDiameter);
    f.x = COMPONENT_WORKAREA(frec::kLeverAD);
    f.growing = std::max(f.m1, COMPONENT_WORKAREA(frec::kBoltLoadMargin));
    return f;
}
Flange read_flange(int section) {
    read_section(section);
    return flange_from_workarea();
}

// The floating-head joint that clamps the floating tubesheet: its bolt loads
// and their moments about the gasket reaction.
Flange floating_head_flange() {
    read_section(18);
    const FloatingFlangeJoint j = floating_flange_joint(&COMPONENT_WORKAREA(1));
    Flange f;
    f.m1 = j.operating;
    f.m2 = j.seating;
    f.load = std::max(f.m1, f.m2);
    f.m_bt = j.operating * j.lever;
    f.m_bs = j.seating * j.lever;
    f.bolt_circle = j.bolt_circle;
    f.gasket = j.gasket;
    f.x = j.lever;
    f.growing = j.operating;
    return f;
}

// The rows of TUBESHEET_SIDE_RESULTS from which the extension check works.
void side_results(int side, const Flange& f) {
    TSR_G(side) = f.gasket;
    TSR_BOLT_CIRCLE(side) = f.bolt_circle;
    TSR_M1(side) = f.m1;
    TSR_M2(side) = f.m2;
    TSR_X(side) = f.x;
}

struct DriverState {
    float tref = 0;
    std::int64_t side = 1;
    std::int64_t read_flanges = 0;
    float tema_ext = 0, asme_ext = 0;
    std::int64_t flag_front = 0, flag_rear = 0;
    float shell_flag = 0, channel_flag = 0;
    // B_UTSHT words that keep their values from call to call.
    float given = 0, load17 = 0, load21 = 0;
    // The floating-head analyses of the last call: whether each ran, the
    // thickness it found (corroded) and its allowances ct + cs'.
    bool floating_ran[2] = {false, false};
    float floating_h[2] = {0, 0}, floating_c[2] = {0, 0};
    // The front TEMA records of a double tubesheet's plates (0 outer, 1
    // inner) as the calculation left them, for the end's rating; `tema_kept`
    // says which were kept.
    std::array<std::array<float, kWorkWords + 1>, 2> tema_record{};
    bool tema_kept[2] = {false, false};
    // The U-tube analysis of the last pass: whether it ran, and its call.
    bool utube_ran = false;
    UtubeCallValues utube;
    // The part of the loads of the flanges clamping the front tubesheet
    // that grows with the pressure, of the shell-side flange (21) and of the
    // tube-side one (17); 0 where no such flange was read.
    float growing[2] = {0, 0};
};

DriverState S;

// Keeps what the floating-head analysis of side `side` found.
void keep_floating(int side, float thickness) {
    S.floating_ran[side - 1] = true;
    S.floating_h[side - 1] = thickness;
    S.floating_c[side - 1] = FLOATING_MAWP_DATA(fmd::kTubeSideCorrosion) + FLOATING_MAWP_DATA(fmd::kShellSideCorrosion);
}
RemovableTubesheetRoutines routines;
const RunReset reset_removable_driver{[] { S = {}; }};

int code_selection() { return whole_int(ZDIMI(slot::kExchanger)); }
int double_type() { return whole_int(ZDIMI(comp::kKettleReducer)); }

void trace(const char* line) {
    if (TRACE_CONTROL.word(1) == "TRAC") ornith_console_line(line);
}

// The side's ASME flanged-extension thickness (second row under design code 4).
void asme_extension(int code, int side) {
    if (code <= 1) S.asme_ext = TSR_TEMAX(side);
    else if (code == 4) S.asme_ext = TSR_ASME_TABLE(tsr::kAsmeFlangedExtensionRow, side);
}

// TEMA and ASME combined by the tubesheet code selection: the required
// flanged extension into array 15 and the code-governs flag.
void combine(int ts, float asme, float tema) {
    float& ext = ZARR16(ts);
    float& governs = ZARR16(ts + 4);
    governs = 0.0f;
    switch (code_selection()) {
    case 1:
        ext = S.asme_ext;
        governs = 1.0f;
        break;
    case 2:
        ext = S.tema_ext;
        break;
    case 4:
        ext = std::min(S.tema_ext, S.asme_ext);
        if (asme < tema) governs = 1.0f;
        break;
    default:
        ext = std::max(S.tema_ext, S.asme_ext);
        if (asme > tema) governs = 1.0f;
        break;
    }
}

// The TEMA layout words common to both tubesheets.
void common_layout() {
    FLANGE_INPUT_BLOCK = {};
    layout(trl::kTemaClass) = ZMAT(slot::kExchanger);
    layout(trl::kTubeOutside) = ZOD(comp::kTubes);
    layout(trl::kShellIntegral) = S.shell_flag;
    layout(trl::kShellOutside) = ZOD(comp::kShell);
    layout(trl::kShellThickness) = ZTKS(comp::kShell);
    layout(trl::kShellAllowance) = ZDIMA(slot::kShellSide);
    layout(trl::kChannelAllowance) = ZDIMA(slot::kTubeSide);
    layout(trl::kShellGasket) = ZDIMD(comp::kFrontShellGasket);
    layout(trl::kChannelIntegral) = S.channel_flag;
    layout(trl::kChannelOutside) = positive_or(ZOD(comp::kFrontHeadCylinder), ZOD(comp::kFrontHeadCover));
    layout(trl::kChannelThickness) = positive_or(ZTKS(comp::kFrontHeadCylinder), ZTKS(comp::kFrontHeadCover));
    layout(trl::kDesignTemperature) = ZTYP(slot::kTubesheetShellSide);
    layout(trl::kShellPressure) = SS_DIFFERENTIAL_PRESSURE();
    layout(trl::kTubePressure) = TS_DIFFERENTIAL_PRESSURE();
    layout(trl::kShearPerimeter) = positive_or(RAW_INPUT(in::kTubeFieldDiameter), ZDIMF(comp::kTubes));
    layout(trl::kPitch) = ZDIMA(comp::kTubes);
    layout(trl::kTubeGasket) = ZDIMD(comp::kFrontTubesheetGasket);
    layout(trl::kDifferentialFlag) = ZDIMA(comp::kFrontTubesheet);
    layout(trl::kTubePattern) = ZDIMC(comp::kTubes);
    layout(trl::kDifferentialPressure) = ZDIMA(cmw::kDifferentialDesignPressure);
}

// The common layout with one side's tubesheet: its material, the joint's
// bolt moments and the side's corrosion allowances.
void side_layout(int tubesheet, const Flange& f, float shell_allowance, float tube_allowance) {
    common_layout();
    layout(trl::kMaterial) = ZMAT(tubesheet);
    layout(trl::kMomentTube) = f.m_bt;
    layout(trl::kMomentShell) = f.m_bs;
    layout(trl::kShellSideAllowance) = shell_allowance;
    layout(trl::kTubeSideAllowance) = tube_allowance;
}

// The U-tube analysis of the front tubesheet; returns true when it resized
// the channel.
bool utube_analysis(int code, const float& front_given, const float& tema_front, float& code_front,
                    const Flange& front) {
    clear_record();
    FLANGE_INPUT_BLOCK = {};
    read_section(1);
    float ds = area(dcb::kCorrodedInsideDiameter);
    const float ts = area(dcb::kThickness) - area(dcb::kCorrosion);
    const float shell_material = area(dcb::kMaterial);
    const int channel = ZMAT(comp::kFrontHeadCylinder) <= 0.0f ? 5 : 2;
    read_section(channel);
    ChannelCopy copy{};
    for (int w = 1; w <= kWorkWords; ++w) copy[w] = COMPONENT_WORKAREA(w);
    const float allowance = area(dcb::kCorrosion);
    float dc = area(dcb::kCorrodedInsideDiameter);
    // A conical channel's section keeps no inside diameter: its large end's
    // in the corroded condition, the outside diameter less two net walls.
    if (channel == 5 && !(dc > 0.0f)) dc = area(dcb::kOutsideDiameter) - 2.0f * (area(dcb::kThickness) - allowance);
    float tc = area(dcb::kThickness) - allowance;
    const float channel_material = area(dcb::kMaterial);
    const float before = tc;

    const int rear = whole_int(ZTYP(comp::kRearHeadCylinder));
    const float marker = ((rear > 40 && rear <= 69) || rear > 80 || RAW_INPUT(in::kRearEndCode) == 8.0f) ? 2.0f : 0.0f;
    if (marker != 0.0f || !(code == 1 || code == 4)) return false;

    const float gasket = std::max(ZDIMD(comp::kFrontShellGasket), ZDIMD(comp::kFrontTubesheetGasket));
    const float pattern = ZDIMC(comp::kTubes), dt = ZOD(comp::kTubes), tt = ZTKS(comp::kTubes) - RAW_INPUT(in::kTubeCorrosionAllowance);
    const float pt = TS_DESIGN_PRESSURE(), ps = SS_DESIGN_PRESSURE();
    float flange_load = positive_or(RAW_INPUT(in::kTubesheetFlangeOperatingLoad), front.load);
    float bolt_circle = front.bolt_circle;
    if (bolt_circle <= 0.0f && (ZMAT(comp::kFrontTubesheetFlange) > 0.0f || ZMAT(comp::kFrontShellFlange) > 0.0f)) bolt_circle = ZDIMA(comp::kFrontTubesheetBolting);
    float configuration = 0.0f;
    if (S.shell_flag == 1.0f) configuration += 1.0f;
    if (S.channel_flag == 1.0f) configuration += 2.0f;
    const float tt_temp = positive_or(ZDIMG(comp::kTubes), std::max(ZNO(slot::kShellSide), ZNO(slot::kTubeSide)));
    if (front_given > 0.0f) S.given = front_given;
    // Flange loads of flange 17 and 21 when designed, else the load above.
    S.load17 = (ZMAT(comp::kFrontTubesheetFlange) > 0.0f && ZARR18(comp::kFrontTubesheetFlange) > 0.0f) ? ZARR18(comp::kFrontTubesheetFlange) : front.load;
    S.load21 = (ZMAT(comp::kFrontShellFlange) > 0.0f && ZARR18(comp::kFrontShellFlange) > 0.0f) ? ZARR18(comp::kFrontShellFlange) : front.load;
    UtubeCallValues v{.ds = ds, .shell_thickness = ts, .shell_material = shell_material, .dc = dc,
                      .channel_thickness = tc, .channel_material = channel_material, .larger_gasket = gasket,
                      .pattern = pattern, .dt = dt, .tt = tt, .pt_design = pt, .ps_design = ps,
                      .pitch = ZDIMA(comp::kTubes), .tube_count = ZNO(comp::kTubes),
                      .tube_material = ZMAT(comp::kTubes), .tubesheet_material = ZMAT(kFront),
                      .flange_load = flange_load, .bolt_circle = bolt_circle, .configuration = configuration,
                      .tubesheet_temp = ZTYP(slot::kTubesheetShellSide), .shell_temp = ZNO(slot::kShellSide),
                      .channel_temp = ZNO(slot::kTubeSide), .tube_metal_temp = tt_temp, .return_flag = marker,
                      .given_thickness = S.given, .thickness = 0.0f, .store_section = 1,
                      .tema_thickness = tema_front, .gs = ZDIMD(comp::kFrontShellGasket),
                      .gc = ZDIMD(comp::kFrontTubesheetGasket), .n_load = S.load17, .o_load = S.load21};
    // The call as made, for the rating of the plate built; the channel as
    // the analysis left it (thickened under design option 3).
    S.utube = v;
    routines.utube(utube_call(v));
    S.utube.channel_thickness = v.channel_thickness;
    if (UTUBE_DATA(utd::kShellBand) > 0.0f)
        S.utube.band = UTUBE_DATA(utd::kShellBand) + UTUBE_ANALYSIS.band_corrosion;
    S.utube_ran = true;
    S.given = v.given_thickness;
    tc = v.channel_thickness;
    const float thickness = v.thickness;

    asme_extension(code, 1);
    code_front = thickness;
    combine(kFront, code_front, tema_front);

    // Entries of this pass; once the plates are settled each side takes its
    // own MAWP of the plate built (utube_at_built_plate).
    const float mawp = UTUBE_DATA(utd::kAllowableHotCorroded), map = UTUBE_DATA(utd::kAllowableColdNew);
    const float temperature = ZTYP(slot::kTubesheetShellSide);
    const float s = UTUBE_DATA(utd::kS), tref = UTUBE_DATA(utd::kColdTemperature), s_ref = UTUBE_DATA(utd::kSCold);
    MAWP(11.0f, temperature, s, mawp, tref, s_ref, map);
    MAWP(124.0f, temperature, s, mawp, tref, s_ref, map);

    if (tc > before) {
        resize_channel(channel, tc, allowance, channel_material, copy);
        return true;
    }
    return false;
}

// Side flags: 1 where the tubesheet is integral with that side.
void side_flags(int front_head, int rear_head) {
    S.shell_flag = 0.0f;
    if (rear_head == 76 || rear_head == 77) S.shell_flag = 1.0f;
    if (ZMAT(comp::kFrontShellFlange) <= 0.0f && ZMAT(comp::kExtraFlangeA) <= 0.0f) S.shell_flag = 1.0f;
    S.channel_flag = 0.0f;
    if (front_head >= 30 && front_head <= 39) S.channel_flag = 1.0f;
    if (ZMAT(comp::kFrontTubesheetFlange) <= 0.0f) S.channel_flag = 1.0f;
    if (RAW_INPUT(in::kRearEndCode) == 7.0f && ZMAT(comp::kFrontTubesheetFlange) > 0.0f) S.channel_flag = 0.0f;
}

// Keeps the TEMA record of a double tubesheet's plate (0 outer, 1 inner).
void keep_tema_record(int plate) {
    for (int w = 1; w <= kWorkWords; ++w) S.tema_record[plate][w] = rec(w);
    S.tema_kept[plate] = true;
}

// The TEMA calculation of a double tubesheet by side: the inner tubesheet
// with flange 21's moments, the outer with flange 17's; type 3 gives both
// the larger of their words 73 and 74.
void double_tubesheet_tema(const Flange& f17, const Flange& f21) {
    layout(trl::kMomentTube) = f21.m_bt;
    layout(trl::kMomentShell) = f21.m_bs;
    const std::int64_t inner = 2, outer = 1;
    routines.tema_side(inner);
    keep_tema_record(1);
    ZARR20(kInner) = rec(rts::kRequiredThickness);
    ZARR16(kInner) = rec(rts::kFlangeExtension);
    const float inner73 = rec(rts::kLargestBending), inner74 = rec(rts::kLargestShear);
    store_record(kInner);
    clear_record();
    layout(trl::kMomentTube) = f17.m_bt;
    layout(trl::kMomentShell) = f17.m_bs;
    routines.tema_side(outer);
    ZARR20(kFront) = rec(rts::kRequiredThickness);
    ZARR16(kFront) = rec(rts::kFlangeExtension);
    const float outer73 = rec(rts::kLargestBending), outer74 = rec(rts::kLargestShear);
    if (double_type() == 3) {
        ZARR24(kFront) = ZARR24(kInner) = std::max(outer73, inner73);
        ZARR25(kFront) = ZARR25(kInner) = std::max(outer74, inner74);
    } else {
        ZARR24(kFront) = outer73;
        ZARR25(kFront) = outer74;
        ZARR24(kInner) = inner73;
        ZARR25(kInner) = inner74;
    }
}

// The steps of B_STSTMA, in order.

// Step 1: the run's start: the flags, the cold-case temperature, the pass
// lane and the side flags of the front joint; the two head types.
struct Heads {
    int front = 0, rear = 0;
};
Heads start_run() {
    S.flag_front = S.flag_rear = 0;
    S.floating_ran[0] = S.floating_ran[1] = false;
    S.tema_kept[0] = S.tema_kept[1] = false;
    S.utube_ran = false;
    S.growing[0] = S.growing[1] = 0.0f;
    CURRENT_COMPONENT() = static_cast<float>(kFront);
    S.side = 1;
    // The cold cases and the MAWP new and cold at the test temperature.
    S.tref = room_test_temperature();
    UTUBE_DATA(utd::kColdTemperature) = S.tref;
    if (RAW_INPUT(in::kPassLaneWidth) > 0.0f) ZARR18(comp::kFrontPassPartition) = RAW_INPUT(in::kPassLaneWidth);
    const Heads h{whole_int(ZTYP(comp::kFrontHeadCylinder)), whole_int(ZTYP(comp::kRearHeadCylinder))};
    side_flags(h.front, h.rear);
    return h;
}

// Step 2: the flanges that clamp the front tubesheet: per side of a double
// tubesheet (flanges 17 and 21 together), else by the side flags.
struct FrontFlanges {
    bool per_side = false;
    Flange front, f17, f21;
};
FrontFlanges front_flanges(int code) {
    FrontFlanges ff;
    ff.per_side = RAW_INPUT(in::kRearEndCode) == 7.0f && (double_type() == 3 || double_type() == 4);
    Flange& front = ff.front;
    if (ff.per_side) {
        ff.f17 = read_flange(17);
        ff.f21 = read_flange(21);
        front = ff.f21;
        front.load = std::max(ff.f17.load, ff.f21.load);
        front.bolt_circle = std::max(ff.f17.bolt_circle, ff.f21.bolt_circle);
        front.gasket = std::max(ff.f17.gasket, ff.f21.gasket);
        S.growing[0] = ff.f21.growing;
        S.growing[1] = ff.f17.growing;
        S.load17 = ff.f17.load;
        S.load21 = ff.f21.load;
        side_results(1, front);
        return ff;
    }
    float option = 0.0f;  // the run's default flange option; no run-control word sets one
    if (RAW_INPUT(in::kBodyFlangeLocationOff) != 1.0f) option = static_cast<float>(whole_int(RAW_INPUT(in::kBodyFlangeLocationOff)));
    const bool both_integral = S.shell_flag == 1.0f && S.channel_flag == 1.0f;
    S.read_flanges = (option == 2.0f || !both_integral) ? 1 : 0;
    if (S.read_flanges != 1) return ff;
    if (S.channel_flag == 1.0f && S.shell_flag == 0.0f) {
        front = read_flange(21);
        S.growing[0] = front.growing;
    } else if (S.shell_flag == 1.0f && S.channel_flag == 0.0f) {
        front = read_flange(17);
        S.growing[1] = front.growing;
    } else if (both_integral) {
        front = Flange{};  // no flange clamps it: no section to read
    } else {
        ff.f21 = read_flange(21);
        ff.f17 = read_flange(17);
        front = ff.f17;
        front.m_bs = std::max(ff.f21.m_bs, ff.f17.m_bs);
        front.m_bt = std::max(ff.f21.m_bt, ff.f17.m_bt);
        S.growing[0] = ff.f21.growing;
        S.growing[1] = ff.f17.growing;
    }
    if (code == 4) front.bolt_circle = TSR_ASME_TABLE(tsr::kAsmeBoltCircleRow, 1);
    else side_results(1, front);
    return ff;
}

// Step 3: the front layout and the TEMA calculation; returns the TEMA
// thickness, with the record stored as the front tubesheet's section.
float front_tema(const FrontFlanges& ff, const Heads& h, float shell_allowance, float tube_allowance) {
    side_layout(kFront, ff.front, shell_allowance, tube_allowance);
    layout(trl::kEndFlag) = std::max(ZNO(comp::kFrontHeadCylinder), ZNO(comp::kFrontTubesheetGasket));
    if (h.front == 34) ZOD(kFront) = ZOD(comp::kFrontHeadCylinder);
    layout(trl::kOutsideDiameter) = ZOD(kFront);
    layout(trl::kTubesheetType) = (h.rear >= 70 && h.rear <= 79) ? 1.0f : 0.0f;
    layout(trl::kFlangeGasket) = ff.front.gasket;
    layout(trl::kFrontHead) = ZTYP(comp::kFrontHeadCylinder);
    layout(trl::kInnerMaterial) = ZMAT(kInner);
    layout(trl::kInnerTemperature) = RAW_INPUT(in::kConnectingElementTemperatureA);
    layout(trl::kOuterTemperature) = RAW_INPUT(in::kConnectingElementTemperatureB);

    clear_record();
    if (!ff.per_side) {
        routines.tema();
    } else {
        double_tubesheet_tema(ff.f17, ff.f21);
    }
    const float tema = rec(rts::kRequiredThickness);
    if (double_type() >= 2 && double_type() <= 4) keep_tema_record(0);
    ZARR24(comp::kFrontCladding) = tema;
    layout(trl::kFrontTemaThickness) = tema;
    S.tema_ext = rec(rts::kFlangeExtension);
    ZARR16(kFront) = S.tema_ext;
    store_record(kFront);
    float span = 0, factor = 0, product = 0;
    B_BAFSPC(span, factor, product, ZTKS(kFront));
    return tema;
}

// Step 4: the front ASME analysis of a floating-head bundle, TEMA and ASME
// combined, then the U-tube analysis. Returns the floating analysis's
// thickness (the rear analysis starts from it); `resized` when the U-tube
// analysis resized the channel.
float front_asme(int code, const float& front_given, const float& tema_front, float& code_front, const Flange& front,
                 std::int64_t& flag, bool& resized) {
    float thickness = 0.0f;
    if (RAW_INPUT(in::kRearEndCode) != 7.0f && (code == 1 || code == 4)) {
        routines.floating(static_cast<float>(kFront), thickness, flag);
        S.flag_front = flag;
        keep_floating(1, thickness);
    }
    code_front = thickness;
    if (front_given > 0.0f) S.given = front_given;
    S.side = 1;
    asme_extension(code, 1);
    combine(kFront, code_front, tema_front);
    resized = false;
    if (RAW_INPUT(in::kRearEndCode) != 8.0f) resized = utube_analysis(code, front_given, tema_front, code_front, front);
    return thickness;
}

// Step 5: the flange that clamps the rear tubesheet: a floating-head joint
// or the rear body flange.
Flange rear_flange(int rear_head) {
    Flange rear;
    if (rear_head >= 50 && rear_head <= 69) {
        // A split-ring or pull-through floating head: section 18 holds
        // the floating-head joint, in its own layout, not a body flange's.
        rear = floating_head_flange();
        side_results(2, rear);
        TSR_FLG_LOAD_OPER(2) = rear.m1;
        TSR_FLG_LOAD_GASKET(2) = rear.m2;
    } else if (S.read_flanges == 1) {
        rear = read_flange(18);
        side_results(2, rear);
    }
    return rear;
}

// Step 6: the rear layout and the TEMA calculation; returns the TEMA
// thickness, with the record stored as the rear tubesheet's section.
float rear_tema(const Flange& rear, int rear_head, float shell_allowance, float tube_allowance) {
    side_layout(kRear, rear, shell_allowance, tube_allowance);
    layout(trl::kEndFlag) = (rear_head >= 50 && rear_head <= 69) ? 1.0f : std::max(ZNO(comp::kRearHeadCylinder), ZNO(comp::kRearTubesheetGasket));
    layout(trl::kOutsideDiameter) = ZOD(kRear);
    float type = 3.0f;
    if (rear_head >= 50 && rear_head <= 59) type = 2.0f;
    if (rear_head >= 40 && rear_head <= 49) type = 4.0f;
    if (rear_head >= 80 && rear_head <= 89) type = 8.0f;
    layout(trl::kTubesheetType) = type;
    layout(trl::kFlangeGasket) = rear.gasket;
    layout(trl::kOuterTubeLimit) = ZDIMI(comp::kTubes);
    layout(trl::kLanternRingArea) = ZDIMH(comp::kBaffles);
    clear_record();
    routines.tema();
    const float tema = rec(rts::kRequiredThickness);
    ZARR24(comp::kRearCladding) = tema;
    layout(trl::kRearTemaThickness) = tema;
    S.tema_ext = rec(rts::kFlangeExtension);
    store_record(kRear);
    return tema;
}

// Step 7: the axial nozzle of a single-pass floating head: the table is in
// inches and psi.
void rear_nozzle(int rear_head) {
    if (!(rear_head > 40 && rear_head < 50)) return;
    const float size = ZOD(comp::kRearHeadCylinder) / LENGTH_PER_INCH();
    const float pressure = ZTYP(slot::kShellSide) / packed_ring_pressure_factor();
    routines.nozzle(size, pressure, ZOD(kRear));
}

// Step 8: the rear ASME analysis, starting from the front's thickness
// `front_thickness`, and TEMA and ASME combined.
void rear_asme(int code, float front_thickness, float& code_front, float& code_rear, float& tema_rear,
               std::int64_t& flag) {
    if (code == 1 || code == 4) {
        float rear_thickness = front_thickness;
        routines.floating(static_cast<float>(kRear), rear_thickness, flag);
        S.flag_rear = flag;
        keep_floating(2, rear_thickness);
        code_rear = rear_thickness;
        if (code <= 1) {
            if (code_rear >= code_front && ZARR31(kFront) <= 0.0f) code_front = code_rear;
            if (code_rear < code_front && ZARR31(kRear) <= 0.0f) code_rear = code_front;
        }
        const int kind = whole_int(ZTYP(comp::kExtraFlangeB));
        if (kind == 3 || kind == 4) {
            const float t = std::max({rec(rts::kShellShearNew), rec(rts::kShellShearCorroded), rec(rts::kTubeShearNew), rec(rts::kTubeShearCorroded)}) + RUN_CONTROL(rc::kRound21);
            if (t > tema_rear) tema_rear = t;
        }
    }
    asme_extension(code, 2);
    combine(kRear, code_rear, tema_rear);
}

// Step 9: the rear tubesheet's MAWP entries, from the record as the step
// leaves it cleared.
void rear_mawp() {
    clear_record();
    FLANGE_INPUT_BLOCK = {};
    const float temperature = ZTYP(slot::kTubesheetShellSide);
    MAWP(12.0f, temperature, rec(rts::kTubeGasketCorroded), rec(rts::kShellShearCorroded), S.tref, 0.0f, rec(rts::kShellShearCorroded));
    MAWP(125.0f, temperature, rec(rts::kTubeGasketCorroded), rec(rts::kTubeShearNew), S.tref, 0.0f, rec(rts::kTubeShearNew));
}

}  // namespace

RemovableTubesheetRoutines& removable_tubesheet_routines() { return routines; }

// A given rear thickness reaches the analyses through array 30 slot 12.
void B_STSTMA(const float& front_given, const float& front_shell_allowance, const float& front_tube_allowance,
              const float& /*rear_given*/, const float& rear_shell_allowance, const float& rear_tube_allowance,
              float& tema_front, float& tema_rear, float& code_front, float& code_rear, std::int64_t& flag) {
    trace("0+++ Enter B_STSTMA +++");
    const int code = whole_int(DESIGN_CODE());
    flag = 0;
    const Heads heads = start_run();
    const FrontFlanges ff = front_flanges(code);
    tema_front = front_tema(ff, heads, front_shell_allowance, front_tube_allowance);
    bool resized = false;
    const float front_thickness = front_asme(code, front_given, tema_front, code_front, ff.front, flag, resized);

    if (ZMAT(kRear) > 0.0f) {
        CURRENT_COMPONENT() = static_cast<float>(kRear);
        S.side = 2;
        const Flange rear = rear_flange(heads.rear);
        tema_rear = rear_tema(rear, heads.rear, rear_shell_allowance, rear_tube_allowance);
        rear_nozzle(heads.rear);
        rear_asme(code, front_thickness, code_front, code_rear, tema_rear, flag);
        rear_mawp();
    }

    ZDIMG(comp::kFrontCladding) = tema_front;
    ZDIMG(comp::kRearCladding) = tema_rear;
    trace(" --- Exit B_STSTMA ---");
    flag = (resized || S.flag_front == 1 || S.flag_rear == 1) ? 1 : 0;
}

bool floating_at_built_plates() {
    if (!S.floating_ran[0] && !S.floating_ran[1]) return false;
    // The built plates as given ones (rating): each side's thickness less
    // the analysis's own allowances.
    const float given_front = ZDIMH(comp::kFrontCladding), given_rear = ZDIMH(comp::kRearCladding);
    if (S.floating_ran[0] && !(given_front > 0.0f) && ZTKS(kFront) > 0.0f) ZDIMH(comp::kFrontCladding) = ZTKS(kFront);
    if (S.floating_ran[1] && !(given_rear > 0.0f) && ZTKS(kRear) > 0.0f) ZDIMH(comp::kRearCladding) = ZTKS(kRear);
    const float saved_component = CURRENT_COMPONENT();
    // Each side's MAWP, from the analysis of the plates built at trial
    // pressures; then the run at the design pressures, whose results,
    // findings and pages are the run's.
    for (int s = 1; s <= 2; ++s)
        if (S.floating_ran[s - 1]) rate_floating_plate(s, routines.floating);
    std::int64_t flag = 0;
    float thickness = 0.0f;
    if (S.floating_ran[0]) {
        CURRENT_COMPONENT() = static_cast<float>(kFront);
        routines.floating(static_cast<float>(kFront), thickness, flag);
        keep_floating(1, thickness);
    }
    if (S.floating_ran[1]) {
        CURRENT_COMPONENT() = static_cast<float>(kRear);
        float rear_thickness = thickness;
        routines.floating(static_cast<float>(kRear), rear_thickness, flag);
        keep_floating(2, rear_thickness);
    }
    CURRENT_COMPONENT() = saved_component;
    ZDIMH(comp::kFrontCladding) = given_front;
    ZDIMH(comp::kRearCladding) = given_rear;
    return true;
}


// A designed plate the analysis thickened for its shell or channel (the
// tubesheet option chosen by the design itself) is told when it is well
// above (by the thin-result rule's tenth) the least plate every check
// passes at: both as built, allowances included.
void utube_thick_plate_message(const UtubeMawps& r) {
    const UtubeAnalysisState& s = UTUBE_ANALYSIS;
    const bool thickened = s.option_given == 0 && s.option_current == 1 && s.rating == 0;
    if (!thickened || whole_int(ZDIMI(slot::kExchanger)) == 2 || !(r.required > 0.0f)) return;
    if (!(r.required < kThinResultShare * r.plate)) return;
    B_MESSAG(msg::kTubesheetDiffersFromAnalysis, msg::kWarning, 0, 0, 0, r.plate, r.required, 0.0f, 0.0f);
}

namespace {

// The largest pressure of side `side` (1 shell, 2 tube) at which the TEMA
// bending and shear thicknesses of the plate whose record is in the record
// words stay within `plate` (the check of its page: the plate built against
// the thickness of each condition, the corroded one formed on the corroded
// diameters), in condition c (0 new, 1 corroded), the design's thickness
// terms scaled by the pressure: bending grows with its square root, shear
// with it. The term's effective pressure (the side's pressure and the
// bolting pressure of the flange load) is taken to grow with the side's
// pressure, the operating bolt load growing with it. A plate below its
// minimum thickness holds none.
constexpr float kNoLimit = 1.0e30f;

double tema_plate_pressure(float plate, int side, int c) {
    const float design = rec(side == 1 ? rts::kShellDesignPressure : rts::kTubeDesignPressure);
    if (!(design > 0.0f)) return 0.0;
    if (plate < rec(rts::kMinimumThickness)) return 0.0;
    double p = kUtubeMawpCap * design;
    const int bending[2] = {side == 1 ? rts::kShellBendingNew : rts::kTubeBendingNew,
                            side == 1 ? rts::kFlangedShellBendingNew : rts::kFlangedTubeBendingNew};
    const int shear[2] = {side == 1 ? rts::kShellShearNew : rts::kTubeShearNew,
                          side == 1 ? rts::kFlangedShellShearNew : rts::kFlangedTubeShearNew};
    for (const int w : bending) {
        const double t = rec(w + c);
        if (t > 0.0) p = std::min(p, design * (plate / t) * (plate / t));
    }
    for (const int w : shear) {
        const double t = rec(w + c);
        if (t > 0.0) p = std::min(p, design * plate / t);
    }
    return p;
}

}  // namespace

// A double tubesheet's end rated by the checks of its plates, each plate
// carrying its own allowance (the outer the tube side's, the inner the shell
// side's): the TEMA bending and shear of both plates, new and corroded, and
// the U-tube analysis `r` of the outer plate corroded by its own allowance
// where that analysis holds both design pressures (its one plate, integral
// with both the shell and the channel, stands for neither plate of an end
// whose plates stand apart, and may fail where the design passes); a side's
// MAWP is the least of them. The new and cold column takes the new plates
// at the allowable stress of the test temperature.
void double_utube_mawps(const UtubeMawps& r, float mawp[2], float map[2]) {
    bool analysis_holds = true;
    for (const UtubeSideMawp& m : r.side) analysis_holds = analysis_holds && m.rating.pressure >= m.design;
    for (int side = 1; side <= 2; ++side) {
        mawp[side - 1] = analysis_holds ? static_cast<float>(r.side[side - 1].rating.pressure) : kNoLimit;
        map[side - 1] = analysis_holds ? static_cast<float>(r.side[side - 1].cold_new.pressure) : kNoLimit;
    }
    std::array<float, kWorkWords + 1> kept{};
    for (int w = 1; w <= kWorkWords; ++w) kept[w] = rec(w);
    for (int k = 0; k < 2; ++k) {
        const int plate = k == 0 ? kFront : kInner;
        if (!S.tema_kept[k] || !(ZTKS(plate) > 0.0f)) continue;
        for (int w = 1; w <= kWorkWords; ++w) rec(w) = S.tema_record[k][w];
        const float s = rec(rts::kAllowable), s20 = rec(rts::kRoomAllowable);
        const double cold_ratio = s > 0.0f && s20 > 0.0f ? s20 / s : 1.0;
        for (int side = 1; side <= 2; ++side) {
            const double design = std::min(tema_plate_pressure(ZTKS(plate), side, 0),
                                           tema_plate_pressure(ZTKS(plate), side, 1));
            mawp[side - 1] = std::min(mawp[side - 1], static_cast<float>(design));
            map[side - 1] =
                std::min(map[side - 1], static_cast<float>(cold_ratio * tema_plate_pressure(ZTKS(plate), side, 0)));
        }
    }
    for (int w = 1; w <= kWorkWords; ++w) rec(w) = kept[w];
    // Without a plate's record the analysis's rating stands.
    for (int side = 1; side <= 2; ++side) {
        if (mawp[side - 1] >= kNoLimit) mawp[side - 1] = static_cast<float>(r.side[side - 1].rating.pressure);
        if (map[side - 1] >= kNoLimit) map[side - 1] = static_cast<float>(r.side[side - 1].cold_new.pressure);
    }
}

bool utube_at_built_plate() {
    const bool double_tubesheet = double_type() >= 2 && double_type() <= 4;
    if (!S.utube_ran || !(ZTKS(kFront) > 0.0f)) return false;
    const float saved_component = CURRENT_COMPONENT();
    CURRENT_COMPONENT() = static_cast<float>(kFront);
    // The analysis takes both allowances off the plate it is given: the
    // outer plate of a double tubesheet carries the tube side's only (none
    // of a high alloy), so it is given the rest on top.
    const float uhx_plate = double_tubesheet ? ZTKS(kFront) + ZDIMA(slot::kTubesheetTubeSide) +
                                                   ZDIMA(slot::kTubesheetShellSide) -
                                                   double_plate_allowance(kFront, ZDIMA(slot::kTubesheetTubeSide))
                                             : ZTKS(kFront);
    const UtubeMawps& r = utube_side_mawps(S.utube, uhx_plate, S.growing);
    float double_mawp[2] = {}, double_map[2] = {};
    if (double_tubesheet) double_utube_mawps(r, double_mawp, double_map);
    const float temperature = ZTYP(slot::kTubesheetShellSide);
    const float s = UTUBE_DATA(utd::kS), tref = UTUBE_DATA(utd::kColdTemperature), s_ref = UTUBE_DATA(utd::kSCold);
    // Told with both pressures, in the unit of the side pressures.
    const float to_side = 1.0f / side_pressure_to_stress_unit();
    bool fails[2] = {false, false};
    float rated[2] = {0.0f, 0.0f};
    for (int side = 1; side <= 2; ++side) {
        const UtubeSideMawp& m = r.side[side - 1];
        const float mawp = double_tubesheet ? double_mawp[side - 1] : static_cast<float>(m.rating.pressure);
        const float map = double_tubesheet ? double_map[side - 1] : static_cast<float>(m.cold_new.pressure);
        const int row = side == 1 ? 11 : 124;
        MAWP(static_cast<float>(row), temperature, s, mawp, tref, s_ref, map);
        // No pressure of the side passes (the other side fails at its own
        // design pressure): no MAWP, not the one of an earlier pass.
        if (!(mawp > 0.0f)) MAWP_TABLE(row, mawp::kDesignMawp) = 0.0f;
        if (!(map > 0.0f)) MAWP_TABLE(row, mawp::kAmbientMawp) = 0.0f;
        rated[side - 1] = mawp;
        fails[side - 1] = m.design > 0.0f && !(mawp >= m.design);
    }
    // The plate fails a check at a side's design pressure: told for the side
    // that fails of itself (a rating above 0), else for the first.
    int told = 0;
    for (int side = 1; side <= 2 && told == 0; ++side)
        if (fails[side - 1] && rated[side - 1] > 0.0f) told = side;
    if (told == 0) told = fails[0] ? 1 : (fails[1] ? 2 : 0);
    if (told > 0)
        B_MESSAG(msg::kDesignPressureAboveMawp, 0, 0, 0, 0, rated[told - 1] * to_side,
                 r.side[told - 1].design * to_side, 0.0f, 0.0f);
    // The required plate is the analysis's one plate: none of a double end.
    if (!double_tubesheet) utube_thick_plate_message(r);
    CURRENT_COMPONENT() = saved_component;
    return true;
}
