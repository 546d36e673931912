#include "bundle/layout/layout_driver.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "bundle/layout/candidates.h"
#include "bundle/layout/impingement_windows.h"
#include "bundle/layout/layout_statistics.h"
#include "bundle/layout/layout_tables.h"
#include "bundle/layout/layout_work.h"
#include "bundle/layout/pass_balance.h"
#include "bundle/layout/position_grid.h"
#include "bundle/layout/sealing_strips.h"
#include "bundle/layout/tie_rods.h"
#include "common/component_master.h"
#include "common/component_store.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/tube_layout.h"
#include "services/loop_codes.h"
#include "services/message_recorder.h"
#include "services/trace.h"

namespace {

constexpr float kPi = 3.141593f;
constexpr float kTubes = 38.0f;               // component the layout's messages belong to
constexpr std::int64_t kLongitudinalBaffle = 114;
constexpr std::int64_t kShellNozzles = 44;    // array 22: shell-nozzle arrangement code
constexpr int kStretchSteps = 10000;
constexpr int kMostTieRods = 12;               // the largest count of the tie-rod set table


// Words of the bundle record (section 39).
enum BundleRecordWord : std::int64_t {
    kFieldBottomWord = 121, kFieldTopWord = 122,
    kReferenceXWord = 123, kReference124 = 124, kReference125 = 125, kReference126 = 126,
    kReferenceYWord = 133, kReference135 = 135, kReference136 = 136,
    kOutlineAreaWord = 143, kOutlinePerimeterWord = 144, kLaneWord = 145
};

// Double-segmental baffles: the outer cut as a fraction of the shell ID, by
// i = int(100 C - 18.5) held to 1..22 (C the central cut fraction).
constexpr float kDoubleSegmentalCut[22] = {0.18f, 0.19f, 0.20f, 0.20f, 0.21f, 0.21f, 0.22f, 0.23f,
                                           0.23f, 0.24f, 0.24f, 0.25f, 0.25f, 0.26f, 0.26f, 0.27f,
                                           0.28f, 0.28f, 0.29f, 0.29f, 0.30f, 0.30f};
// Triple-segmental baffles, by i = int(100 C - 8.5) held to 1..12: the band
// between the inner cuts and the outer cut, fractions of the shell ID.
constexpr float kTripleSegmentalBand[12] = {0.11f, 0.12f, 0.13f, 0.14f, 0.15f, 0.17f,
                                            0.18f, 0.19f, 0.20f, 0.21f, 0.21f, 0.22f};
constexpr float kTripleSegmentalOuter[12] = {0.11f, 0.12f, 0.13f, 0.14f, 0.14f, 0.15f,
                                             0.16f, 0.17f, 0.17f, 0.18f, 0.18f, 0.19f};
// Cut lines of baffle types 1 to 5.
constexpr int kCutLinesOfType[5] = {1, 2, 4, 0, 1};

int table_index(float value, int last) { return std::clamp(whole_part(value), 1, last); }

void report_stretch_limit() {
    const float component = CURRENT_COMPONENT();
    CURRENT_COMPONENT() = kTubes;
    B_MESSAG(msg::kLoopLimit, msg::kError, 0, 0, 0, loop::kLaneStretch, static_cast<float>(kStretchSteps), 0.0f,
             0.0f);
    CURRENT_COMPONENT() = component;
}

// `value` grown by `step` until it reaches `target`; a step that cannot get
// there stops at the step limit.
float grow_to(float value, float step, float target) {
    for (int k = 0; value < target; ++k) {
        if (k >= kStretchSteps) {
            report_stretch_limit();
            break;
        }
        value += step;
    }
    return value;
}

// Whole pitches in `length`; none without a pitch.
float whole_pitches(float length, float pitch) {
    return pitch > 0.0f ? static_cast<float>(whole_part(length / pitch)) : 0.0f;
}

// Circular segment of the outer-tube-limit circle beyond a tube-centre limit.
float segment_beyond(float limit) {
    const LayoutWorkBlock& w = LAYOUT_WORK;
    const float d = limit + w.RT;
    const float ro2 = w.RO * w.RO;
    // A limit beyond the circle takes the whole circle or none of it.
    const float ratio = w.RO > 0.0f ? std::clamp(d / w.RO, -1.0f, 1.0f) : 1.0f;
    return ro2 * std::acos(ratio) - d * std::sqrt(std::max(0.0f, ro2 - d * d));
}

// Tie rods, spacers and their count by the nominal shell size DN (inches).
void default_tie_rods(float dn, bool class_r, float tie_rod_diameter, float tie_rod_count, float spacer_diameter) {
    LayoutWorkBlock& w = LAYOUT_WORK;
    float rod_in = class_r ? 0.375f : 0.25f;
    if (dn > 15.0f) rod_in = 0.375f;
    if (dn > 27.0f) rod_in = 0.5f;
    if (dn > 60.0f) rod_in = 0.625f;
    w.DTR = tie_rod_diameter > 0.0f ? tie_rod_diameter : rod_in * w.F;

    int count = 4;
    if (dn > 15.0f || w.BT == 2) count = 6;
    if (dn > 33.0f) count = 8;
    if (dn > 48.0f || w.BT == 3) count = 10;
    if (dn > 60.0f) count = 12;
    w.NTR = tie_rod_count > 0.0f ? whole_part(tie_rod_count) : count;
    // The rod set (start angle, rods per half, cut-edge rods) is tabled up
    // to 12 rods; a larger count given is placed as 12.
    if (w.NTR > kMostTieRods) {
        const float component = CURRENT_COMPONENT();
        CURRENT_COMPONENT() = kTubes;
        B_MESSAG(msg::kTieRodCountLimited, msg::kWarning, 0, 0, 0, tie_rod_count, static_cast<float>(kMostTieRods),
                 0.0f, 0.0f);
        CURRENT_COMPONENT() = component;
        w.NTR = kMostTieRods;
    }

    const float rod = w.DTR / w.F;
    float spacer_in = 0.5f;
    if (rod > 0.26f) spacer_in = 0.625f;
    if (rod > 0.38f) spacer_in = 0.75f;
    if (rod > 0.51f) spacer_in = 1.0f;
    w.DSP = spacer_diameter > 0.0f ? spacer_diameter : spacer_in * w.F;
}

// Diametral clearance between shell and baffles by DN (inches).
float default_baffle_clearance(float dn) {
    float clearance = 0.125f;
    if (dn > 17.0f) clearance = 0.1875f;
    if (dn > 39.0f) clearance = 0.25f;
    if (dn > 54.0f) clearance = 0.3125f;
    if (dn > 69.0f) clearance = 0.375f;
    if (dn > 84.0f) clearance = 0.4375f;
    return clearance * LAYOUT_WORK.F;
}

// Pass-lane width: the width by DN less the reduction (TEMA RCB-9.131's
// least partition plate with the clearance), or the longitudinal baffle or
// a given front pass-partition plate with the clearance when that is wider:
// a given plate may be thicker than TEMA's least, and the lane must take it
// (the finished design checks the same, message 906).
float default_lane(float dn, bool class_r, float reduction_in, float partition_plate) {
    const LayoutWorkBlock& w = LAYOUT_WORK;
    float width = class_r ? 0.625f : 0.5f;
    if (dn > 23.0f) width = class_r ? 0.75f : 0.625f;
    if (dn > 60.0f) width = class_r ? 0.875f : 0.75f;
    const float allowance = (class_r ? 0.25f : 0.125f) * w.F;
    float lane = (width - reduction_in) * w.F;
    for (const float plate : {ZTKS(kLongitudinalBaffle), partition_plate})
        if (plate > 0.0f && plate + allowance > lane) lane = plate + allowance;
    return lane;
}

// Layout-angle code after the cut orientation and the shell-nozzle
// arrangement: the pattern turns with a vertical or a 45-degree cut.
int layout_angle(float requested, int orientation, int arrangement, float pass_layout_type) {
    auto swap = [](int code, int a, int b) { return code == a ? b : code == b ? a : code; };
    const int given = whole_part(requested);
    int code = given;
    if (arrangement == 2 && orientation == 1 && pass_layout_type == 3.0f) code = swap(code, 1, 2);
    if (orientation == 2) code = swap(given, 1, 2);
    if (orientation == 3) code = swap(code, 3, 4);
    if (arrangement == 2 && orientation == 2 && pass_layout_type == 3.0f && (code == 1 || code == 2)) code = given;
    return code;
}

// Cut lines of the baffle type, distances from the centre.
void set_cut_lines(float second_cut, float third_cut) {
    LayoutWorkBlock& w = LAYOUT_WORK;
    const float c = w.cut_fraction;
    w.CUTLINE.fill(0.0f);
    if (w.BT == 1 || w.BT == 5) {
        w.CUTLINE(1) = w.R - w.D * c;
    } else if (w.BT == 2) {
        const int i = table_index(100.0f * c - 18.5f, 22);
        const float outer = second_cut > 0.0f ? second_cut : kDoubleSegmentalCut[i - 1];
        w.CUTLINE(1) = w.D * c / 2.0f;
        w.CUTLINE(2) = w.R - w.D * outer;
    } else if (w.BT == 3) {
        const int i = table_index(100.0f * c - 8.5f, 12);
        const float band = second_cut > 0.0f ? second_cut : kTripleSegmentalBand[i - 1];
        const float outer = third_cut > 0.0f ? third_cut : kTripleSegmentalOuter[i - 1];
        w.CUTLINE(1) = w.D * c / 2.0f;
        w.CUTLINE(4) = w.R - w.D * outer;
        const float middle = (w.CUTLINE(4) + w.CUTLINE(1)) / 2.0f;
        w.CUTLINE(2) = middle - w.D * band / 2.0f;
        w.CUTLINE(3) = middle + w.D * band / 2.0f;
    }
    const int type = w.BT < 1 ? 1 : w.BT > 5 ? 4 : w.BT;
    w.NCUT = kCutLinesOfType[type - 1];
}

// Row pitch pattern of the angle code. The 45-degree pattern may stretch
// its lanes to whole pitches. False for a code outside 1..4.
bool set_pitch_pattern(float tema_class, float& min_u_bend_diameter) {
    LayoutWorkBlock& w = LAYOUT_WORK;
    w.PX = w.PY = w.PO = 0.0f;
    w.lane_stretched = false;
    switch (w.AC) {
    case 1:
        w.PX = w.P;
        w.PY = 0.8660254f * w.P;
        w.PO = w.P / 2.0f;
        return true;
    case 2:
        w.PX = 2.0f * 0.8660254f * w.P;
        w.PY = w.P / 2.0f;
        w.PO = w.PX / 2.0f;
        return true;
    case 3:
        w.PX = w.PY = w.P;
        w.PO = 0.0f;
        return true;
    case 4: break;
    default: return false;
    }
    w.PY = 0.7071068f * w.P;
    w.PX = 2.0f * w.PY;
    w.PO = w.PX / 2.0f;

    const bool pitch_lanes = RAW_INPUT(in::kPitchLanes) == 2.0f;
    const bool plain_head = !(w.RH == 4 || w.RH == 5 || w.RH == 6 || w.RH == 8);
    const bool stretch = w.orientation == 3 ||
                         ((plain_head || pitch_lanes) &&
                          ((w.requested_type != 1.0f && w.orientation == 2) || pitch_lanes));
    if (!stretch) return true;
    float u = w.UBV;
    if (pitch_lanes) u = grow_to(w.PX, w.PX, std::max(w.UBV, w.LP));
    if (u > 0.0f) w.VL = u / 2.0f;
    if (w.orientation == 3 || (w.RH > 3 && tema_class != 4.0f)) {
        float v0 = w.PY;
        if (w.RH == 7 && pitch_lanes) {
            v0 = 2.0f * w.PY;
            min_u_bend_diameter = std::max(min_u_bend_diameter, 4.0f * w.PY);
        }
        float v = grow_to(v0, w.PY, w.LP);
        if (w.UBH > 0.0f && w.UBH > v) v = w.UBH;
        w.HL = v / 2.0f;
        if (RAW_INPUT(in::kPassLaneWidth) <= 0.0f || pitch_lanes) w.LP = v;
        w.lane_stretched = true;
    }
    return true;
}

// Limits of the tube centres and the tube-field area inside the outer tube
// limit beyond them.
void set_limits_and_area(float side_free, float top_free, float bottom_free) {
    LayoutWorkBlock& w = LAYOUT_WORK;
    const float g0 = w.R - w.RO;
    w.SIDE = w.TOP = w.RC;
    w.BOT = -w.RC;
    if (side_free > g0) w.SIDE = w.R - side_free - w.RT;
    if (top_free > g0) w.TOP = w.R - top_free - w.RT;
    if (bottom_free > g0) w.BOT = bottom_free - w.R + w.RT;
    if (w.RH == 7 && w.PASSES <= 2) {
        // The U-bends of one or two passes are symmetric about the lane.
        w.TOP = std::min(w.TOP, -w.BOT);
        if (w.TOP < -w.BOT) w.BOT = -w.TOP;
    }
    if (w.BT == 5) {
        // The tube field stays inside the cut, a spacer clearance off it.
        w.cut(1, 1) = -w.CUTLINE(1);
        w.cut(2, 1) = w.CUTLINE(1);
        const float edge = w.CUTLINE(1) - w.RT - 0.125f * w.F;
        if (w.orientation == 1) {
            w.TOP = std::min(w.TOP, edge);
            w.BOT = std::max(w.BOT, -edge);
        } else {
            w.SIDE = std::min(w.SIDE, edge);
        }
    }

    w.AREA = kPi * w.RO * w.RO;
    float last = 0.0f;
    if (std::fabs(w.SIDE - w.RC) > 1e-6f) {
        last = segment_beyond(w.SIDE);
        w.AREA -= 2.0f * last;
    }
    if (std::fabs(w.TOP - w.RC) > 1e-6f) {
        last = segment_beyond(w.TOP);
        w.AREA -= last;
    }
    if (std::fabs(-w.BOT - w.RC) > 1e-6f) {
        if (std::fabs(-w.BOT - w.TOP) > 1e-6f) last = segment_beyond(-w.BOT);
        w.AREA -= last;
    }
    LAYOUT_RESULT.tube_field_area = w.AREA;
}

void set_field_bounds() {
    const LayoutWorkBlock& w = LAYOUT_WORK;
    const LayoutResultBlock& l = LAYOUT_RESULT;
    // Halves of the last generated candidate; elevations of the layout that stands.
    const int half = std::clamp(w.rows, 0, kLayoutRows) / 2;
    COMPONENT_RECORD(kFieldBottomWord) = 0.0f;
    COMPONENT_RECORD(kFieldTopWord) = 0.0f;
    for (int r = 1; r <= half; ++r) {
        if (l.row_positions(r) != 0) {
            COMPONENT_RECORD(kFieldBottomWord) = l.row_elevation(r) - w.PY;
            break;
        }
    }
    for (int r = half + 1; r <= kLayoutRows; ++r) {
        if (r == kLayoutRows || l.row_positions(r + 1) == 0) {
            COMPONENT_RECORD(kFieldTopWord) = l.row_elevation(r) + w.PY;
            break;
        }
    }
}

// A tube position near the first cut line, a whole number of pitches from
// the centre within a quarter of the outer tube limit.
void set_cut_reference(float outer_tube_limit_diameter) {
    const LayoutWorkBlock& w = LAYOUT_WORK;
    const float cu = std::fabs(w.cut(2, 1));
    const float ho = w.accepted_horizontal_offset;
    const float vo = LAYOUT_RESULT.vertical_lane_offset;
    const float q = outer_tube_limit_diameter / 4.0f;
    if (w.orientation == 1) {
        float y1 = cu - w.PY;
        if (y1 <= 0.0f) y1 = cu;
        if (y1 > q) y1 = whole_pitches(q - ho, w.PY) * w.PY + ho;
        COMPONENT_RECORD(kReferenceYWord) = y1;
        COMPONENT_RECORD(kReferenceXWord) = whole_pitches(1.5f * y1 - vo, w.PX) * w.PX + vo;
    } else if (w.orientation == 2) {
        float x1 = cu - w.PX;
        if (x1 <= 0.0f) x1 = cu;
        if (x1 > q) x1 = whole_pitches(q - vo, w.PX) * w.PX + vo;
        COMPONENT_RECORD(kReferenceXWord) = x1;
        COMPONENT_RECORD(kReferenceYWord) = whole_pitches(1.5f * x1 - ho, w.PY) * w.PY + ho;
    }
}

// Words 135 and 136 move down to the highest row at or below them, carrying
// words 124 and 123 into 125 and 126.
void set_row_references() {
    const LayoutResultBlock& l = LAYOUT_RESULT;
    const int start = std::max(1, std::clamp(LAYOUT_WORK.rows, 0, kLayoutRows) / 2);
    const std::int64_t rows = std::min<std::int64_t>(l.row_count, kLayoutRows);
    for (std::int64_t r = start; r + 1 <= rows; ++r) {
        const float y = l.row_elevation(r);
        const float next = l.row_elevation(r + 1);
        if (y <= COMPONENT_RECORD(kReference135) && next > COMPONENT_RECORD(kReference135)) {
            COMPONENT_RECORD(kReference125) = COMPONENT_RECORD(kReference124);
            COMPONENT_RECORD(kReference135) = y;
        }
        if (y <= COMPONENT_RECORD(kReference136) && next > COMPONENT_RECORD(kReference136)) {
            COMPONENT_RECORD(kReference126) = COMPONENT_RECORD(kReferenceXWord);
            COMPONENT_RECORD(kReference136) = y;
        }
    }
}

// The last steps of every call: field bounds and reference points in the
// bundle record, the outline and lane words, and the sealing strips,
// impingement protection and window counts of the layout that stands.
// `from_outline` starts at the outline words (a finished layout without rows).
void close_layout(const LayoutCall& a, bool from_outline) {
    const LayoutWorkBlock& w = LAYOUT_WORK;
    LayoutResultBlock& l = LAYOUT_RESULT;
    if (!from_outline) {
        set_field_bounds();
        set_cut_reference(a.outer_tube_limit_diameter);
        set_row_references();
    }
    COMPONENT_RECORD(kOutlineAreaWord) = bundle_outline().area;
    COMPONENT_RECORD(kOutlinePerimeterWord) = bundle_outline().perimeter;
    COMPONENT_RECORD(kLaneWord) = w.LANE;
    l.pass_layout_type = static_cast<float>(w.chosen_type);
    l.TubePassLoutType = static_cast<float>(w.chosen_type);

    B_TLCOPY();
    if (TUBE_LAYOUT.host_layout_flag != 1 && l.row_count > 0) B_TLGEOM(a.unit_system, a.strip_request);
    B_TLIMPS(a.shell_inside_diameter, a.nozzle_size, a.impingement_word, a.nozzle_override, a.protection_type,
             a.impingement_clearance, a.plate_diameter, a.plate_length, a.plate_width, a.plate_thickness,
             a.plate_distance, a.unit_system);
    B_TLWIND();
}

// The reference words read by the closing stage start from this layout, not
// from the record the last component left in COMPONENT_RECORD.
void clear_layout_references() {
    COMPONENT_RECORD(kReference124) = 0.0f;
    COMPONENT_RECORD(kReference135) = 0.0f;
    COMPONENT_RECORD(kReference136) = 0.0f;
    clear_search_results();
    LAYOUT_RESULT.u_bend_length = 0.0f;
}

// Geometry of the call.
void set_call_geometry(float unit_system, float shell_inside_diameter, float outer_tube_limit_diameter,
                       float tube_od, float tube_pitch) {
    LayoutWorkBlock& w = LAYOUT_WORK;
    w.F = unit_system < 2.0f ? 1.0f : 25.4f;
    w.D = shell_inside_diameter;
    w.R = shell_inside_diameter / 2.0f;
    w.RO = outer_tube_limit_diameter / 2.0f;
    w.RT = tube_od / 2.0f;
    w.RC = w.RO - w.RT;
    w.P = tube_pitch;
    w.TOL = 0.001f * w.F;
}

// U-bend lane: two passes bend across the horizontal lane, more across the
// vertical one; then the lane pitch and the half lanes.
void set_u_bend_lane(float u_bend_minimum, float tube_od, float pass_layout_type) {
    LayoutWorkBlock& w = LAYOUT_WORK;
    w.UBH = 0.0f;
    w.UBV = 0.0f;
    if (u_bend_minimum > 0.0f) {
        if (w.PASSES == 2) {
            w.UBH = u_bend_minimum;
            w.LANE = std::max(w.LANE, u_bend_minimum - tube_od);
        } else if (w.PASSES > 2) {
            w.UBV = u_bend_minimum;
        }
    }
    w.LP = w.LANE + tube_od;
    w.HL = w.LP / 2.0f;
    w.VL = pass_layout_type == 3.0f ? 0.0f : w.HL;
}

// The basis of the search, as the later layout routines read it.
void publish_layout_basis(float baffle_diameter) {
    const LayoutWorkBlock& w = LAYOUT_WORK;
    LayoutResultBlock& l = LAYOUT_RESULT;
    l.baffle_diameter = baffle_diameter;
    l.outer_tube_limit_radius = w.RO;
    l.tube_radius = w.RT;
    l.row_x_pitch = w.PX;
    l.row_pitch = w.PY;
    l.layout_angle_code = static_cast<float>(w.AC);
    l.lane_pitch = w.LP;
    l.pass_lane_width = w.LANE;
    l.tie_rod_count = static_cast<float>(w.NTR);
    l.tie_rod_diameter = w.DTR;
    l.spacer_diameter = w.DSP;
}

// Finish: tie-rod lists (the host's stand when it supplies the layout), the
// exchange copy, the position grid and the bundle figures.
void finish_layout(const LayoutCall& a) {
    const LayoutWorkBlock& w = LAYOUT_WORK;
    LayoutResultBlock& l = LAYOUT_RESULT;
    if (TUBE_LAYOUT.host_layout_flag == 1) {
        l.tie_rod_x = TUBE_LAYOUT.TieRodLocX;
        l.tie_rod_y = TUBE_LAYOUT.TieRodLocY;
    } else {
        TUBE_LAYOUT.TieRodLocX = l.tie_rod_x;
        TUBE_LAYOUT.TieRodLocY = l.tie_rod_y;
    }
    B_TLCOPY();
    if (l.tube_count > 0) {
        l.pass_layout_type = static_cast<float>(w.chosen_type);
        l.TubePassLoutType = static_cast<float>(w.chosen_type);
        l.tube_passes = a.tube_passes;
        B_TLGRID();
    }
    if (l.row_count >= 1) {
        compute_bundle_statistics();
        close_layout(a, false);
    } else {
        close_layout(a, true);
    }
}

}  // namespace

void B_TUBLAY(const LayoutCall& a) {
    send_trace(1, " B_TUBLAY - Calculating the tube layout");
    LayoutWorkBlock& w = LAYOUT_WORK;
    LayoutResultBlock& l = LAYOUT_RESULT;

    clear_layout_references();

    // Copies of the call for the later layout routines.
    const int arrangement = whole_part(ZARR22(kShellNozzles));
    l.shell_inside_diameter = a.shell_inside_diameter;
    l.tube_pitch = a.tube_pitch;
    l.shell_type_class = a.shell_type_class;
    l.baffle_type = a.baffle_type;
    l.pass_layout_type = a.pass_layout_type;
    l.tube_od = a.tube_od;
    l.side_limit = a.side_free_distance[0];
    l.cut_orientation = a.cut_orientation;
    l.call_passes = a.tube_passes;
    l.requested_layout_angle_code = a.layout_angle_code;
    l.outer_tube_limit_diameter = a.outer_tube_limit_diameter;
    l.top_free_height = std::max(l.top_free_height, a.top_free_distance);
    l.bottom_free_height = std::max(l.bottom_free_height, a.bottom_free_distance);

    set_call_geometry(a.unit_system, a.shell_inside_diameter, a.outer_tube_limit_diameter, a.tube_od, a.tube_pitch);
    const float dn = std::floor(a.shell_inside_diameter / w.F + 0.5f);  // nominal size, inches
    const bool class_r = a.tema_class == 3.0f;

    w.shell_type_class = a.shell_type_class;
    w.RH = whole_part(a.rear_head_class);
    w.call_passes = a.tube_passes;
    w.requested_type = a.pass_layout_type;
    w.BT = whole_part(a.baffle_type);
    w.cut_fraction = a.baffle_cut;
    w.orientation = whole_part(a.cut_orientation);
    w.required_count = a.required_count;
    w.lane_offset_given = a.lane_offset;
    w.horizontal_offset_given = a.horizontal_offset;
    w.alternation_given = a.start_alternation;
    w.centre_option = a.centre_option;
    w.rear_head_code = RAW_INPUT(in::kRearEndCode);

    // Defaults: tie rods and spacers, baffle clearance, pass lane, deviation.
    const float u_bend_minimum = w.RH == 7 ? a.min_u_bend_diameter : 0.0f;
    w.NTR = 0;
    w.DTR = 0.0f;
    w.DSP = 0.0f;
    if (a.tie_rod_switch >= 0.0f)
        default_tie_rods(dn, class_r, a.tie_rod_diameter, a.tie_rod_count, a.spacer_diameter);
    const float clearance = a.baffle_clearance > 0.0f ? a.baffle_clearance : default_baffle_clearance(dn);
    w.LANE = a.lane_width > 0.0f ? a.lane_width : default_lane(dn, class_r, a.lane_reduction_in, a.partition_plate);
    w.DEV = a.deviation_percent > 0.0f ? a.deviation_percent / 100.0f + 0.001f : 0.051f;
    w.BF = 2.0f * w.DEV + 1.0f;
    const float baffle_diameter = a.baffle_od > 0.0f ? a.baffle_od : a.shell_inside_diameter - clearance;

    // Passes: one pass in a shell of class 2 to 4 is laid out as two.
    w.PASSES = whole_part(a.tube_passes);
    if (a.shell_type_class >= 2.0f && a.shell_type_class <= 4.0f && a.tube_passes == 1.0f) w.PASSES = 2;
    w.AC = layout_angle(a.layout_angle_code, w.orientation, arrangement, a.pass_layout_type);

    set_cut_lines(a.second_cut, a.third_cut);

    set_u_bend_lane(u_bend_minimum, a.tube_od, a.pass_layout_type);

    set_tie_rod_set(baffle_diameter);
    const bool pattern = set_pitch_pattern(a.tema_class, a.min_u_bend_diameter);
    set_limits_and_area(a.side_free_distance[0], a.top_free_distance, a.bottom_free_distance);

    publish_layout_basis(baffle_diameter);

    if (!pattern) return close_layout(a, false);

    const bool finished = run_layout_search();
    a.pass_layout_type = w.requested_type;
    if (!finished) return close_layout(a, false);

    finish_layout(a);
}
