#include "bundle/bundle_setup.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "bundle/layout/layout_driver.h"
#include "bundle/tema_bundle.h"
#include "common/component_master.h"
#include "common/component_store.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/run_reset.h"
#include "common/trace_control.h"
#include "common/tube_layout.h"
#include "services/message_recorder.h"
#include "services/tube_layout_bridge.h"
#include "services/result_writers.h"
#include "materials/debug_dump.h"
#include "materials/material_lookup.h"
#include "materials/material_result.h"
#include "common/whole_number.h"

BundleSetupWords BUNDLE_SETUP_WORDS;

namespace {

constexpr int kShell = comp::kShell, kFrontCylinder = 2, kRearCylinder = 3, kFrontCover = 5, kRearCover = 6,
              kStrips = 37, kTubes = 38, kBaffles = 39, kTieRods = 40, kSpacers = 41, kPlate = 43,
              kPasses = 44, kFloatingHeadJoint = 32, kFloatingHeadBolting = 102, kFreeHeight = 186;

// TEMA result words read here.
constexpr int kOuterTubeLimit = 19, kTieRodDiameter = 25, kTieRodCount = 26;

// Bundle record words the layout leaves.
constexpr std::int64_t kBaffleRecordWord = 143, kLaneRecordWord = 145, kOutlineAreaWord = 147,
                       kOutlinePerimeterWord = 148;
constexpr std::int64_t kBundleSection = 39, kBundleRecords = 2;

// The tiny value that stands for an empty word in the component's records.
constexpr float kEps = 1e-20f;
// Metres back into inches or millimetres.
constexpr float kInchesPerMetre = 39.37008f, kMillimetresPerMetre = 1000.0f;

constexpr std::int64_t kUBendWall = 548, kCutAboveHalf = 677, kFortyFivePattern = 827, kTooFewTubesManyPasses = 756,
                       kTooFewTubes = 152, kOtlAboveTema = 177, kTubeCountDiffers = 954;

const RunReset reset_bundle_words{[] { BUNDLE_SETUP_WORDS = {}; }};

float positive_or_zero(float value) { return value > 0.0f ? value : 0.0f; }
float whole_part(float value) { return std::trunc(value); }

void message(int component, std::int64_t number, std::int64_t kind, float value1, float value2) {
    CURRENT_COMPONENT() = static_cast<float>(component);
    B_MESSAG(number, kind, 0, 0, 0, value1, value2, 0.0f, 0.0f);
}

// Step 2: the head cylinder of smaller bore (the rear one when the bores are
// equal), and the TEMA bundle standards for it; a given OTL that fits the
// shell stands.
void tema_standards(BundleSetupWords& b) {
    TemaResultWords& tema = b.tema;
    const float front_bore = ZMAT(kFrontCylinder) > 0.0f ? ZOD(kFrontCylinder) - 2.0f * ZTKS(kFrontCylinder)
                                                         : ZOD(kFrontCover) - 2.0f * ZTKS(kFrontCover);
    // A rear closure of type 5 counts without a wall.
    const float rear_cover_wall = ZTYP(kRearCover) == 5.0f ? 0.0f : ZTKS(kRearCover);
    const float rear_bore = ZMAT(kRearCylinder) > 0.0f ? ZOD(kRearCylinder) - 2.0f * ZTKS(kRearCylinder)
                                                       : ZOD(kRearCover) - 2.0f * rear_cover_wall;
    int choice = 0;
    if (front_bore > 0.0f && rear_bore > 0.0f) choice = front_bore >= rear_bore ? 2 : 1;
    else if (front_bore > 0.0f) choice = 1;
    else if (rear_bore > 0.0f) choice = 2;
    if (choice == 1) {
        const bool cylinder = ZMAT(kFrontCylinder) > 0.0f;
        b.head_wall = ZTKS(cylinder ? kFrontCylinder : kFrontCover);
        b.head_od = ZOD(cylinder ? kFrontCylinder : kFrontCover);
    } else if (choice == 2) {
        const bool cylinder = ZMAT(kRearCylinder) > 0.0f;
        b.head_wall = cylinder ? ZTKS(kRearCylinder) : rear_cover_wall;
        b.head_od = ZOD(cylinder ? kRearCylinder : kRearCover);
    }

    tema(kTieRodCount) = ZNO(kTieRods);
    tema(kTieRodDiameter) = ZOD(kTieRods);
    if (ZDIMI(kTubes) > 0.0f) {
        tema(kOuterTubeLimit) = ZDIMI(kTubes);
        b.otl_given = ZDIMI(kTubes);
    }
    const float shell_wall = ZTKS(kShell);
    float ring_bore = 0.0f;
    const float channel_switch = ZOD(slot::kExchanger) > 1.0f || TEMA_CLASS() == 3.0f ? 1.0f : 0.0f;
    const float bolt_diameter =
        EXCHANGER_TYPE() >= 3.0f && ZTYP(kRearCylinder) >= 60.0f ? ZOD(kFloatingHeadBolting) : 0.0f;
    const float spacing = ZTYP(kBaffles) == 5.0f ? ZDIME(kBaffles) / 2.0f : ZDIME(kBaffles);
    StemaInput in;
    in.shell_wall = shell_wall;
    in.head_wall = b.head_wall;
    in.shell_od = ZOD(kShell);
    in.head_od = b.head_od;
    in.mode = 4.0f;
    in.rear_head_code = ZTYP(kRearCylinder);
    in.tube_side_pressure = TS_DESIGN_PRESSURE();
    in.tube_side_traced[0] = ZNO(slot::kTubeSide);
    in.tube_side_traced[1] = ZDIMB(slot::kTubeSide);
    in.tube_side_traced[2] = ZDIMA(slot::kTubeSide);
    in.shell_side_pressure = SS_DESIGN_PRESSURE();
    in.shell_side_traced[0] = ZNO(slot::kShellSide);
    in.shell_side_traced[1] = ZDIMB(slot::kShellSide);
    in.shell_side_traced[2] = ZDIMA(slot::kShellSide);
    in.tema_class = TEMA_CLASS();
    in.channel_switch = channel_switch;
    in.joint_width = ZDIMA(kFloatingHeadJoint);
    in.bolt_diameter = bolt_diameter;
    in.baffle_spacing = spacing;
    in.closing_traced[0] = ZDIMC(slot::kTubesheetTubeSide);
    in.closing_traced[1] = DESIGN_CODE();
    in.closing_traced[2] = ZDIMI(slot::kTubesheetTubeSide);
    B_STEMA(in, ring_bore, tema);

    b.otl_tema = tema(kOuterTubeLimit);
    if (ZDIMI(kTubes) > 0.0f && ZDIMI(kTubes) <= ZOD(kShell) - 2.0f * ZTKS(kShell))
        tema(kOuterTubeLimit) = ZDIMI(kTubes);
    ZDIMI(kTubes) = tema(kOuterTubeLimit);
}

// Step 3: a U-tube rear head (codes 70 to 79) bends its tubes at no less
// than three tube ODs, or the given minimum. With item 202 = 7 and a TEMA
// class, the wall before bending must allow for the thinning at the bend's
// outside (TEMA RCB-2.31): t0 = t1 (1 + OD / (4 R)).
float u_bend_check() {
    const float rear_code = ZTYP(kRearCylinder);
    if (!(rear_code >= 70.0f && rear_code <= 79.0f)) return 0.0f;
    const float diameter = ZDIMH(kTubes) > 0.0f ? ZDIMH(kTubes) : 3.0f * ZOD(kTubes);
    if (RAW_INPUT(in::kRearEndCode) != 7.0f || TEMA_CLASS() > 3.0f) return diameter;
    const float allowance = ZARR16(kPlate);  // the tube corrosion allowance, kept in this slot
    const float required = DESIGN_CODE() == 4.0f ? ZARR21(kTubes)
                                                 : std::max(ZARR21(kTubes), ZARR22(kTubes)) - allowance;
    const float radius = diameter / 2.0f;
    ZARR24(kTubes) = radius;
    const float before_bending = required * (1.0f + ZOD(kTubes) / (4.0f * radius));
    ZARR23(kTubes) = before_bending + allowance;
    if (ZARR23(kTubes) > ZTKS(kTubes)) message(kTubes, kUBendWall, msg::kWarning, ZTKS(kTubes), ZARR23(kTubes));
    return diameter;
}

// Step 4: the baffle cut as a fraction of the shell bore; double-segmental
// baffles take theirs from the baffle component.
float baffle_cut() {
    LayoutResultBlock& l = LAYOUT_RESULT;
    float cut = ZDIME(kTieRods);
    if (ZTYP(kBaffles) == 2.0f) {
        if (ZDIMB(kBaffles) > 0.0f) {
            cut = ZDIMB(kBaffles);
            l.cut_ratio_1 = ZDIMB(kBaffles);
        }
        if (ZDIMC(kBaffles) > 0.0f) l.cut_ratio_2 = ZDIMC(kBaffles);
    }
    for (float* v : {&cut, &l.cut_ratio_1, &l.cut_ratio_2})
        if (*v > 1.0f) *v /= 100.0f;
    if (cut > 0.5f) message(kBaffles, kCutAboveHalf, msg::kWarning, 0.0f, 0.0f);
    return cut;
}

// Taken off the default pass lane, in inches: 1/8 in for a pass-arrangement
// material of group 3 or above.
float lane_reduction() {
    float material = ZMAT(kPasses);
    if (!(material > 0.0f)) material = ZMAT(kFrontCylinder) > 0.0f ? ZMAT(kFrontCylinder) : ZMAT(kFrontCover);
    float temperature = ZNO(slot::kShellSide);
    B_MATPRP(prop::kGeneral, material, temperature, 0.0f, 0.0f);
    return whole_number(MATERIAL_RESULT.words(mres::kGroup)) >= 3 ? 0.125f : 0.0f;
}

// Step 6: the tube layout, and the U-bend schedule of a U-tube bundle.
void lay_out(BundleSetupWords& b, float u_bend_diameter, float cut, float passes) {
    LayoutResultBlock& l = LAYOUT_RESULT;
    if (RAW_INPUT(in::kSealingStripPairs) > 0.0f) ZNO(kStrips) = 2.0f * RAW_INPUT(in::kSealingStripPairs);
    if (ZDIMC(kTubes) == 4.0f && RAW_INPUT(in::kPitchLanes) != 2.0f) message(kTubes, kFortyFivePattern, msg::kNote, 0.0f, 0.0f);
    const float reduction = lane_reduction();
    // The front pass-partition plate sits in the pass lane: the plate of the
    // lane check (input item 1146) or the plate the input gives (1257); a
    // plate the run sizes later is not known yet.
    const float partition_plate = RAW_INPUT(in::kPartitionPlateThickness) > 0.0f
                                      ? RAW_INPUT(in::kPartitionPlateThickness)
                                      : positive_or_zero(ZTKS(comp::kFrontPassPartition));
    b.u_bend_maximum = std::max(b.u_bend_maximum, u_bend_diameter);
    l.outer_tube_limit_diameter = b.tema(kOuterTubeLimit);

    const std::int32_t unused_word = 0;
    const float side_free[3] = {ZDIMC(kPlate), ZDIMC(kPlate), ZDIMC(kPlate)};
    // The given cuts as they stand before the layout clears its own.
    const float otl = l.outer_tube_limit_diameter;
    const float second_cut = l.cut_ratio_2, third_cut = l.cut_ratio_3;
    B_TUBLAY({.unit_system = UNIT_SYSTEM(),
              .shell_type_class = whole_part(ZTYP(kShell) / 10.0f),
              .rear_head_class = whole_part(ZTYP(kRearCylinder) / 10.0f),
              .tema_class = TEMA_CLASS(),
              .shell_inside_diameter = ZDIMH(kShell),
              .outer_tube_limit_diameter = otl,
              .tube_od = ZOD(kTubes),
              .tube_pitch = ZDIMA(kTubes),
              .layout_angle_code = ZDIMC(kTubes),
              .tube_passes = passes,
              .pass_layout_type = ZTYP(kPasses),
              .baffle_type = ZTYP(kBaffles),
              .baffle_cut = cut,
              .second_cut = second_cut,
              .third_cut = third_cut,
              .cut_orientation = ZDIMA(kBaffles),
              .baffle_od = ZOD(kBaffles),
              .side_free_distance = side_free,
              .top_free_distance = ZDIMA(kPlate),
              .bottom_free_distance = ZDIMB(kPlate),
              .min_u_bend_diameter = b.u_bend_maximum,
              .baffle_clearance = ZDIMH(kShell) - ZOD(kBaffles),
              .tie_rod_switch = 0.0f,
              .tie_rod_diameter = ZOD(kTieRods),
              .spacer_diameter = ZOD(kSpacers),
              .required_count = ZNO(kTubes),
              .lane_width = positive_or_zero(RAW_INPUT(in::kPassLaneWidth)),
              .deviation_percent = ZDIMJ(kBaffles),
              .lane_offset = 0.0f,
              .horizontal_offset = 0.0f,
              .start_alternation = RAW_INPUT(in::kLayoutStartAlternation),
              .centre_option = RAW_INPUT(in::kLayoutCentreOption),
              .tie_rod_count = ZNO(kTieRods),
              .strip_request = positive_or_zero(RAW_INPUT(in::kSealingStripPairs)),
              .nozzle_size = b.inlet_od,
              .impingement_word = unused_word,
              .nozzle_override = b.stub_inlet_od,
              .protection_type = RAW_INPUT(in::kImpingementProtection),
              .impingement_clearance = RAW_INPUT(in::kImpingementClearance),
              .plate_diameter = RAW_INPUT(in::kImpingementPlateDiameter),
              .plate_length = RAW_INPUT(in::kImpingementPlateLength),
              .plate_width = RAW_INPUT(in::kImpingementPlateWidth),
              .plate_thickness = RAW_INPUT(in::kImpingementPlateThickness),
              .plate_distance = RAW_INPUT(in::kImpingementPlateDistance),
              .lane_reduction_in = reduction,
              .partition_plate = partition_plate});

    if (!(u_bend_diameter > 0.0f)) return;
    std::int32_t n = 0;
    const std::int64_t rows = std::clamp<std::int64_t>(l.row_count, 0, kLayoutRows);
    for (std::int64_t r = 1; r <= rows; ++r) {
        if (l.row_tubes(r) <= 0) continue;
        ++n;
        b.X(n) = l.row_x_start(r);
        b.Y(n) = l.row_elevation(r);
        b.NP(n) = l.row_positions(r);
        b.NT(n) = l.row_tubes(r);
    }
    B_UBEND(b.X, b.Y, b.NP, b.NT, n, l.vertical_lane_offset, l.row_x_pitch, passes, u_bend_diameter,
            ZDIMB(kTubes));
}

// Step 7: the bundle section, the tube count and the layout's results.
void take_results(BundleSetupWords& b, float cut, float passes, bool bundle) {
    const LayoutResultBlock& l = LAYOUT_RESULT;
    std::int64_t not_stored = 0;
    DSKIO(store::kStore, store::kFromRecord, kBundleRecords, kBundleSection, not_stored);

    if (ZNO(kStrips) <= 0.0f) ZNO(kStrips) = 2.0f * positive_or_zero(RAW_INPUT(in::kSealingStripPairs));
    const float laid_out = l.TubeNumForAll;
    if (ZNO(kTubes) <= 0.0f) {
        if (whole_number(RAW_INPUT(in::kLayoutMode)) == 1) {
            ZNO(kTubes) = RAW_INPUT(in::kLayoutTubeCount);
        } else {
            const auto occupied = static_cast<float>(TUBE_GRID.OCCUPIED_TOTAL);
            ZNO(kTubes) = occupied >= 1.0f && occupied < laid_out ? occupied : laid_out;
        }
    }
    if (laid_out > 0.0f && laid_out < ZNO(kTubes)) {
        if (passes >= 4.0f) message(kTubes, kTooFewTubesManyPasses, msg::kLimit, ZNO(kTubes), laid_out);
        else if (RAW_INPUT(in::kLayoutMode) != 1.0f) message(kTubes, kTooFewTubes, msg::kLimit, ZNO(kTubes), laid_out);
    }

    ZDIME(kTubes) = l.u_bend_length;
    ZDIMF(kTubes) = l.outline_ratio;
    ZARR29(kTubes) = COMPONENT_RECORD(kOutlineAreaWord);
    ZARR30(kTubes) = COMPONENT_RECORD(kOutlinePerimeterWord);
    ZARR28(kTubes) = l.largest_u_bend_radius;
    if (ZDIMB(kBaffles) <= 0.0f) ZDIMB(kBaffles) = 100.0f * l.cut_ratio_1;
    if (ZDIMB(kBaffles) <= 0.0f) ZDIMB(kBaffles) = 100.0f * cut;
    if (ZDIMC(kBaffles) <= 0.0f) ZDIMC(kBaffles) = 100.0f * l.cut_ratio_2;
    if (ZDIMG(kBaffles) <= 0.0f) ZDIMG(kBaffles) = 100.0f * l.cut_ratio_3;
    if (ZDIMI(kFreeHeight) <= 0.0f)
        ZDIMI(kFreeHeight) = std::max({l.top_free_height, l.bottom_free_height, l.side_limit});

    set_kettle_bundle_part(b.tema);

    ZDIMH(kBaffles) = COMPONENT_RECORD(kBaffleRecordWord);
    ZDIMJ(kTubes) = ZDIMC(slot::kTubeSide) <= 1.0f ? 0.0f : l.lane_pitch;
    ZARR16(kPasses) = COMPONENT_RECORD(kLaneRecordWord);

    // A given OTL larger than the TEMA one, beyond the rounding of the input.
    if (!bundle) return;
    const float tolerance = UNIT_SYSTEM() > 1.0f ? 1.0f : 0.01f;
    if (b.otl_tema > 0.0f && b.otl_given > b.otl_tema && std::fabs(b.otl_given - b.otl_tema) > tolerance)
        message(kTubes, kOtlAboveTema, msg::kLimit, b.otl_given, b.otl_tema);
}

// Clearance of the tubes in the baffle holes as the tube-layout component
// takes it: TEMA RCB-4.2 (1/64 in; 1/32 in for tubes of 1.26 in OD and over
// or unsupported spans of 36 in and less), the gap to the next tube for
// baffle types 7 and 8, none for type 6. The type is the baffle's own: the
// layout's copy of it has been folded into 1 for every type beyond 3 by the
// window counts.
float baffle_hole_clearance() {
    const float lpi = LENGTH_PER_INCH();
    const float od = ZOD(kTubes), pitch = ZDIMA(kTubes);
    const float type = ZTYP(kBaffles);
    float clearance = lpi / 64.0f;
    if (od >= 1.26f * lpi || 2.0f * ZDIME(kBaffles) <= 36.0f * lpi) clearance = lpi / 32.0f;
    if (type == 7.0f || type == 8.0f)
        clearance = od > 0.8f * lpi ? pitch - od - 0.1172f * lpi : pitch - od - 0.0625f * lpi;
    if (type == 6.0f) clearance = 0.0f;
    return clearance;
}

// One shell nozzle of the role table as the layout's hand-over entry.
void hand_over_nozzle(LayoutHandoverBlock& h, int entry, const ShellNozzleRoleTable& roles, std::int64_t k) {
    h.NZROLE(entry) = roles.ROLE(k);
    h.NZORIENT(entry) = roles.ORIENT(k);
    h.NZDIA(entry) = roles.DIA(k);
    h.NZCLR(entry) = roles.CLR(k);
}

// LAYOUT_HANDOVER from the bundle as it now stands.
void fill_handover(const BundleSetupWords& b) {
    LayoutHandoverBlock& h = LAYOUT_HANDOVER;
    const LayoutResultBlock& l = LAYOUT_RESULT;
    const ShellNozzleRoleTable& roles = SHELL_NOZZLE_ROLES;
    int entry = 0;
    const std::int64_t listed = std::clamp<std::int64_t>(roles.count, 0, kShellNozzleRoleEntries);
    for (std::int64_t k = 1; k <= listed && entry < kHandoverNozzles; ++k)
        if (roles.ROLE(k) > 0) hand_over_nozzle(h, ++entry, roles, k);
    h.TCLASS = TEMA_CLASS();
    h.OPT201 = RAW_INPUT(in::kFrontEndCode);
    h.OPT202 = RAW_INPUT(in::kRearEndCode);
    h.SHELLT = ZTKS(kShell);
    h.ID127 = ZOD(comp::kKettleShell) - 2.0f * ZTKS(comp::kKettleShell);
    h.OD127 = ZOD(comp::kKettleShell);
    h.TUBETYPE = whole_number(ZTYP(kTubes));
    h.BAFKIND = ZTYP(kBaffles) != 5.0f ? 1 : 2;
    h.OPT1167 = whole_number(RAW_INPUT(in::kLayoutCentreRows)) == 2 ? 2 : whole_number(RAW_INPUT(in::kLayoutCentreOption));
    h.OPT1150 = whole_number(RAW_INPUT(in::kNozzleArrangement));
    if (RAW_INPUT(in::kRearEndCode) == 7.0f && h.UMARK < 1) h.UMARK = 1;
    h.IMPA = ZDIMA(kPlate);
    h.IMPC1 = ZDIMC(kPlate);
    h.IMPC2 = ZDIMC(kPlate);
    h.IMPB = ZDIMB(kPlate);
    h.OTLGAP = ZDIMH(kShell) - ZDIMI(kTubes);
    h.LANEW = l.pass_lane_width;
    h.UBEND = b.u_bend_maximum > 0.0f ? b.u_bend_maximum : l.pass_lane_width;
    h.BAFORIENT = ZDIMA(kBaffles);
    h.BAFSPACE = ZDIME(kBaffles);
    h.BAFT = ZTKS(kBaffles);
    h.BAFGAP = ZDIMH(kShell) - ZOD(kBaffles);
    h.HOLECLR = baffle_hole_clearance();
    h.BAFCUT1 = ZDIMB(kBaffles);
    if (l.baffle_type == 2.0f) {
        h.BAFCUT1 = ZDIMC(kBaffles);
        h.BAFCUT2 = ZDIMB(kBaffles);
    }
    h.OPT1170 = RAW_INPUT(in::kLayoutOption1170) > 0.0f ? whole_number(RAW_INPUT(in::kLayoutOption1170)) : 0;
    if (RAW_INPUT(in::kLayoutOption1171) > 0.0f) h.OPT1171 = whole_number(RAW_INPUT(in::kLayoutOption1171));
    if (RAW_INPUT(in::kLayoutOption1172) > 0.0f) h.OPT1172 = whole_number(RAW_INPUT(in::kLayoutOption1172));
    if (RAW_INPUT(in::kLayoutOption1173) > 0.0f) h.OPT1173 = whole_number(RAW_INPUT(in::kLayoutOption1173));
}

template <std::size_t N>
void no_empty_words(Array1<float, N>& record, std::int64_t first, std::int64_t last) {
    for (std::int64_t w = first; w <= last; ++w)
        if (record(w) <= 0.0f) record(w) = kEps;
}

// Step 8: the bundle handed to the external tube-layout component, in
// addition to the engine's own layout, and what it answers.
void hand_over(BundleSetupWords& b) {
    fill_handover(b);
    LayoutCountsRecord& c = b.counts;
    c.unit_system = whole_number(UNIT_SYSTEM());
    c.tubes = whole_number(ZNO(kTubes));
    c.strip_pairs = RAW_INPUT(in::kSealingStripPairs) > 0.0f ? whole_number(RAW_INPUT(in::kSealingStripPairs)) : 0;
    c.tie_rods = whole_number(ZNO(kTieRods));
    c.item136 = RAW_INPUT(in::kImpingementClearance);
    c.item250 = RAW_INPUT(in::kImpingementPlateWidth);
    c.item135 = RAW_INPUT(in::kImpingementPlateThickness);
    c.tie_rod_diameter = ZOD(kTieRods);
    c.spacer_diameter = ZOD(kSpacers);

    LayoutHandoverRecords& r = LAYOUT_HANDOVER_RECORDS;
    B_TLXFER(r.options, r.lanes, r.baffles, r.shell, r.nozzles, r.pattern, r.answers, r.modes, c);
    // The component reads a word of 0 or less as not given.
    no_empty_words(r.options, 1, 20);
    no_empty_words(r.lanes, 1, 10);
    no_empty_words(r.baffles, 1, 10);
    no_empty_words(r.shell, 1, 10);
    no_empty_words(r.pattern, 1, 10);
    for (int k = 0; k < kHandoverRecord5Entries; ++k)
        no_empty_words(r.nozzles, kHandoverEntryWords * k + 1, kHandoverEntryWords * k + 5);
    r.answers.fill(kEps);

    get_existing_tube_layout(&b.existing_answer);
    if (!(TUBE_LAYOUT.host_layout_flag == 0 || b.existing_answer == 0.0f)) return;
    create_tube_layout(r.options.begin(), r.lanes.begin(), r.baffles.begin(), r.shell.begin(), r.nozzles.begin(),
                       r.pattern.begin(), r.answers.begin(), r.modes.begin());
    // An answer word still at its empty value is no answer: the engine's
    // tube count and outline stand (so without the component, as in every
    // run of the stand-alone host).
    const bool counted = whole_number(RAW_INPUT(in::kLayoutMode)) == 1;
    if (counted && RAW_INPUT(in::kTubeCount) == 0.0f && r.answers(14) > kEps) ZNO(kTubes) = r.answers(14);
    if (counted && r.answers(4) > kEps) {
        const float back = UNIT_SYSTEM() > 1.0f ? kMillimetresPerMetre : kInchesPerMetre;
        LAYOUT_RESULT.outline_ratio = r.answers(4) * back;
        if (r.answers(19) > kEps) ZARR29(kTubes) = r.answers(19) * back * back;
        if (r.answers(20) > kEps) ZARR30(kTubes) = r.answers(20) * back;
        ZDIMF(kTubes) = LAYOUT_RESULT.outline_ratio;
    }
}

// Step 9: the impingement plate for the host, and the tube count against the
// component's.
void report_results() {
    write_result_real("ImpPltDiam", ZOD(kPlate));
    write_result_real("ImpPltTks", ZTKS(kPlate));
    write_result_real("ImpPltLeng", ZDIME(kPlate));
    write_result_real("ImpPltWidth", ZDIMF(kPlate));
    if (whole_number(RAW_INPUT(in::kLayoutMode)) != 1) return;
    float answered = LAYOUT_HANDOVER_RECORDS.answers(14);
    if (answered <= kEps) answered = RAW_INPUT(in::kLayoutTubeCount);
    if (ZNO(kTubes) != answered && answered > kEps)
        message(kTubes, kTubeCountDiffers, msg::kLimit, ZNO(kTubes), answered);
}

}  // namespace

void B_BUNDLE() {
    BundleSetupWords& b = BUNDLE_SETUP_WORDS;
    if (TRACE_CONTROL.word(2) == "DBUG") B_DBGDMP();
    b.tema.fill(0.0f);

    const bool bundle = EXCHANGER_TYPE() != static_cast<float>(exch::kNoBundle);
    if (bundle) tema_standards(b);
    const float u_bend_diameter = u_bend_check();
    const float cut = baffle_cut();

    set_bundle_component_defaults(b.tema);
    set_shell_nozzle_roles(SHELL_NOZZLE_ROLES, b.inlet_od, b.stub_inlet_od);

    const float passes = std::min(ZDIMC(slot::kTubeSide), 16.0f);
    lay_out(b, u_bend_diameter, cut, passes);
    take_results(b, cut, passes, bundle);
    hand_over(b);
    report_results();
}
