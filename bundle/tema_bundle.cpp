#include "bundle/tema_bundle.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>

#include "common/bolt_data_table.h"
#include "common/component_master.h"
#include "common/current_area.h"
#include "common/pressure_units.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/trace_control.h"
#include "services/message_recorder.h"
#include "materials/listing_fields.h"
#include "platform/ornith.h"
#include "common/whole_number.h"

namespace {

constexpr float kPressureLimitPsi = 300.0f;
constexpr float kSmallestBoltIn = 0.5f;
constexpr float kLargestBoltIn = 4.1f;
constexpr float kMmPerInch = 25.4f;
constexpr int kBaffles = 39;

// Baffle diametral clearance, shell inside diameter less baffle outside
// diameter, TEMA Table RCB-4.3 (in), by the shell inside diameter (in); each
// step lies halfway between two nominal sizes of the table (17.5 in parts its
// 6-17 in row from its 18-39 in row).
constexpr float kClearanceLimitsIn[] = {17.5f, 39.5f, 54.5f, 69.5f, 84.5f};
constexpr float kClearanceIn[] = {0.125f, 0.1875f, 0.25f, 0.3125f, 0.375f, 0.4375f};
// The millimetre rule of German-code runs without a TEMA class, from each
// limit on.
constexpr float kClearanceLimitsMm[] = {450.0f, 1001.0f};
constexpr float kClearanceMm[] = {3.0f, 4.0f, 6.0f};

// Tie rods, TEMA Tables CB-4.71 (classes B and C) and R-4.71 (heavier
// classes): diameter (in) and least number by the shell inside diameter (in),
// stepping halfway between the tables' nominal sizes (6-15, 16-27, 28-33,
// 34-48, 49-60, 61-100 in).
constexpr float kTieRodLimitsIn[] = {15.5f, 27.5f, 33.5f, 48.5f, 60.5f};
constexpr float kTieRodDiameterCbIn[] = {0.25f, 0.375f, 0.5f, 0.5f, 0.5f, 0.625f};
constexpr float kTieRodDiameterRIn[] = {0.375f, 0.375f, 0.5f, 0.5f, 0.5f, 0.625f};
constexpr float kTieRodCount[] = {4.0f, 6.0f, 6.0f, 8.0f, 10.0f, 12.0f};
// The millimetre rule, from each limit on.
constexpr float kTieRodLimitsMm[] = {250.0f, 600.0f, 1400.0f};
constexpr float kTieRodDiameterMm[] = {10.0f, 12.0f, 12.0f, 16.0f};
constexpr float kTieRodCountMm[] = {4.0f, 6.0f, 8.0f, 12.0f};

// Baffle and support-plate thickness (in). Column: the shell inside diameter
// (in), above each limit the next (TEMA's 6-14, 15-28, 29-38, 39-60 and
// 61-100 in). Row: half the unsupported tube length, the baffle spacing x,
// so that TEMA's rows by unsupported length fall on steps of 6 in of x.
constexpr float kShellColumnLimitsIn[] = {14.5f, 28.5f, 38.5f, 60.5f};
// TEMA Table CB-4.41 (classes B and C): unsupported lengths up to 12, 24, 36,
// 48, 60 in and over 60 in. TEMA prints 1/16 in for the first cell (up to
// 12 in, shells 6-14 in); this system keeps 1/8 in there. TEMA Table
// (heavier classes), for lengths up to 24, 36, 48, 60 in and over 60 in, holds
// the same values as the rows from the second on.
constexpr float kThicknessIn[6][5] = {
    {0.125f, 0.125f, 0.1875f, 0.25f, 0.25f},
    {0.125f, 0.1875f, 0.25f, 0.25f, 0.375f},
    {0.1875f, 0.25f, 0.3125f, 0.375f, 0.5f},
    {0.25f, 0.375f, 0.375f, 0.5f, 0.625f},
    {0.375f, 0.375f, 0.5f, 0.625f, 0.75f},
    {0.375f, 0.5f, 0.625f, 0.625f, 0.75f},
};
constexpr std::size_t kThicknessRowsR = 5;  // the last five rows
// The millimetre rule: row by the shell inside diameter (mm) from 400, 800
// and 1100 mm on, column by the spacing in steps of 150 mm. Shells from
// 1100 mm with a spacing up to 150 mm have no value of their own: that cell
// takes the next spacing's 6 mm, the larger of its two neighbours (5 mm for
// the next smaller shells).
constexpr float kThicknessRowLimitsMm[] = {400.0f, 800.0f, 1100.0f};
constexpr float kThicknessSpacingStepMm = 150.0f;
constexpr float kThicknessMm[4][6] = {
    {4.0f, 4.0f, 4.0f, 5.0f, 8.0f, 8.0f},
    {4.0f, 5.0f, 5.0f, 8.0f, 8.0f, 10.0f},
    {5.0f, 6.0f, 6.0f, 8.0f, 10.0f, 12.0f},
    {6.0f, 6.0f, 8.0f, 10.0f, 12.0f, 12.0f},  // first cell: the larger neighbour
};

// Number of ascending `limits` that `value` lies above (or at and above,
// with `from_limit`): the index of its band.
template <std::size_t N>
std::size_t band(float value, const float (&limits)[N], bool from_limit = false) {
    std::size_t n = 0;
    for (float limit : limits)
        if (from_limit ? value >= limit : value > limit) ++n;
    return n;
}

// 0-based row of a table of `rows` rows for a row number that may fall
// outside it (or be no number at all).
std::size_t row_index(float row_number, std::size_t rows) {
    if (!(row_number >= 1.0f)) return 0;
    if (row_number >= static_cast<float>(rows)) return rows - 1;
    return static_cast<std::size_t>(whole_number(row_number)) - 1;
}

int whole(float value) { return std::fabs(value) < 1.0e6f ? whole_int(value) : 0; }

// A heading line, then one line per argument (argument 29 is left out).
void trace_arguments(const char* heading, const float* const (&args)[52]) {
    std::string line(heading);
    line.append(integer_field(whole_number(CURRENT_COMPONENT()), 4));
    ornith_console_line(line.c_str());
    for (int k = 1; k <= 52; ++k) {
        if (k == 29) continue;
        line.assign(1, ' ');
        line.append(fixed_field(*args[k - 1], 11, 7));
        ornith_console_line(line.c_str());
    }
}

// 5. Tie rods by the shell's bore: diameter and number, the R rule for
// classes above 2, the millimetre table in a metric run.
struct TieRods {
    float diameter = 0, count = 0;
};
TieRods tie_rods(float ds_in, float ds_mm, float per_mm, bool heavier, bool metric) {
    const float lpi = LENGTH_PER_INCH();
    auto in = [lpi](float inches) { return inches * lpi; };
    float rod_diameter = 0.0f, rod_count = 0.0f;
    if (metric) {
        const std::size_t i = band(ds_mm, kTieRodLimitsMm, true);
        rod_diameter = kTieRodDiameterMm[i] * per_mm;
        rod_count = kTieRodCountMm[i];
    } else {
        const std::size_t i = band(ds_in, kTieRodLimitsIn);
        rod_diameter = in(heavier ? kTieRodDiameterRIn[i] : kTieRodDiameterCbIn[i]);
        rod_count = kTieRodCount[i];
    }
    return {rod_diameter, rod_count};
}

// 6. Baffle thickness by the unsupported tube length and the shell's bore.
// Double-segmental baffles (type 4) support a tube at every other baffle of
// half the spacing; type 5 has n supports between baffles. The heaviest
// baffle of the column goes to the baffles' array 26.
float baffle_thickness_for(float baffle_spacing, float ds_in, float ds_mm, float per_mm, bool heavier, bool metric) {
    const float lpi = LENGTH_PER_INCH();
    auto in = [lpi](float inches) { return inches * lpi; };
    float baffle_thickness = 0.0f;
    float x = baffle_spacing / lpi;
    const int baffle_type = whole(ZTYP(kBaffles));
    if (baffle_type == 4) x /= 2.0f;
    else if (baffle_type == 5) x /= static_cast<float>(whole(RAW_INPUT(in::kType5SupportsThird)) + 1);
    const std::size_t column = band(ds_in, kShellColumnLimitsIn);
    const std::size_t rows = std::size(kThicknessIn), first_row_r = rows - kThicknessRowsR;
    const std::size_t length_row = heavier ? first_row_r + row_index(std::trunc(x / 6.0f - 0.001f), kThicknessRowsR)
                                           : row_index(std::trunc(x / 6.0f + 0.99f), rows);
    baffle_thickness = in(kThicknessIn[length_row][column]);
    ZARR26(kBaffles) = in(kThicknessIn[rows - 1][column]);
    if (metric) {
        const float spacing_mm = baffle_spacing / per_mm;
        const std::size_t row = band(ds_mm, kThicknessRowLimitsMm, true);
        const std::size_t col = row_index(std::trunc(spacing_mm / kThicknessSpacingStepMm + 0.999999f), 6);
        baffle_thickness = kThicknessMm[row][col] * per_mm;
    }
    return baffle_thickness;
}

// The edge distance (in) of the first bolt size of the bolt table at or
// above a bolt of `x_in` inches, the largest size's for a bolt beyond the
// table; a bolt outside the table is reported.
float bolt_edge_distance_in(float x_in) {
    if (x_in < kSmallestBoltIn) B_MESSAG(msg::kFloatingBoltBelowTable, msg::kLimit, 0, 0, 0, x_in, 0.0f, 0.0f, 0.0f);
    if (x_in > kLargestBoltIn) B_MESSAG(msg::kFloatingBoltAboveTable, msg::kLimit, 0, 1, 0, x_in, 0.0f, 0.0f, 0.0f);
    const std::int64_t rows = std::min<std::int64_t>(BOLT_DATA_TABLE.rows, kBoltTableRows);
    float edge_in = 0.0f;
    for (std::int64_t r = 1; r <= rows; ++r) {
        edge_in = BOLT_DATA_TABLE.edge_distance(r);
        if (!(BOLT_DATA_TABLE.bolt_size(r) + 0.001f < x_in)) break;
    }
    return edge_in;
}

// The skirt allowance r (in) of an externally sealed floating tubesheet by
// n = whole((Do - 4) / 2), Do the shell's outside diameter in inches.
float skirt_allowance_in(int n) {
    if (n == 2) return 0.105f;
    if (n == 3) return 0.125f;
    if (n == 4) return 0.145f;
    if (n >= 5 && n <= 10) return 0.25f;
    if (n > 10) return 0.375f;
    return 0.065f;
}

// 2. The shell's and head's bores and the clearances the rules share. Inch
// constants scale by LENGTH_PER_INCH; the millimetre rules scale by the same
// factor over 25.4, which is 1 in a metric run.
struct StemaBasis {
    float lpi = 0, per_mm = 0;
    float ds = 0, dc = 0;              // shell and head inside diameters
    float do_in = 0, ds_in = 0, ds_mm = 0;
    bool heavier = false, metric = false;
    float cf = 0;                      // floating-head clearance
    float cc = 0;                      // channel clearance
    int head_class = 0;                // TEMA L..W are 1..8; codes 42, 43 are 10, 11
    float in(float inches) const { return inches * lpi; }
};

// Channel clearance by the inch rule.
float inch_channel_clearance(const StemaBasis& b, float channel_switch) {
    float c = 0.25f;
    if (b.heavier || channel_switch > 0.0f) c = 0.5f;
    if (channel_switch < 0.0f) c = 0.25f;
    return b.in(c);
}

StemaBasis stema_basis(float shell_wall, float head_wall, float shell_od, float head_od, float tema_class,
                       float channel_switch, float rear_head_code) {
    StemaBasis b;
    b.lpi = LENGTH_PER_INCH();
    b.per_mm = b.lpi / kMmPerInch;
    b.ds = shell_od - 2.0f * shell_wall;
    b.dc = head_od - 2.0f * head_wall;
    b.do_in = shell_od / b.lpi;
    b.ds_in = b.ds / b.lpi;
    b.ds_mm = b.ds / b.per_mm;
    b.heavier = tema_class > 2.0f;
    b.metric = CODE_FAMILY() == 3.0f && tema_class == 4.0f;
    // Floating-head clearance by the shell's outside diameter.
    b.cf = b.in(b.do_in > 48.0f ? 0.5f : b.do_in > 24.0f ? 0.375f : 0.25f);
    // Channel clearance: the inch rule, and the millimetre rule by the bore
    // of the head cylinder.
    b.cc = inch_channel_clearance(b, channel_switch);
    if (b.metric) {
        const float dc_mm = b.dc / b.per_mm;
        if (dc_mm < 1000.0f) b.cc = 12.0f * b.per_mm;
        else if (dc_mm < 1200.0f) b.cc = 16.0f * b.per_mm;
    }
    const int code = whole(rear_head_code);
    b.head_class = code / 10;
    if (code == 42) b.head_class = 10;
    if (code == 43) b.head_class = 11;
    return b;
}

// 3. The lantern-ring bore Dp of an outside-packed floating head from the
// ring width w (at least 3/8 in, 1/2 in above a 24 in shell).
struct LanternRing {
    float width = 0, bore = 0;
};
LanternRing lantern_ring(const StemaBasis& b, float dq, float given_width) {
    float w = std::max(given_width, b.in(0.375f));
    if (b.do_in > 24.0f) w = std::max(w, b.in(0.5f));
    return {w, dq - 2.0f * w};
}

// 4. Baffle clearance.
float baffle_clearance_for(const StemaBasis& b) {
    if (b.metric) return kClearanceMm[band(b.ds_mm, kClearanceLimitsMm, true)] * b.per_mm;
    return b.in(kClearanceIn[band(b.ds_in, kClearanceLimitsIn)]);
}

// 8. A design pressure above 300 psi (compared in the stress unit).
void check_design_pressure(float mode, float tube_side_pressure, float shell_side_pressure) {
    const float larger = std::max(tube_side_pressure, shell_side_pressure);
    if (mode != 4.0f &&
        larger * side_pressure_to_stress_unit() > kPressureLimitPsi * RUN_CONTROL(rc::kPressureFactor))
        B_MESSAG(msg::kBundleClearancePressure, msg::kWarning, 2, 1, 0, larger, 0.0f, 0.0f, 0.0f);
}

// The result words the rear head's rule fills; a word its rule does not fill
// keeps what it held.
struct RearHeadWords {
    float& ring_allowance;
    float& head_allowance;
    float& floating_head_otl;
    float& head_clearance;
    float& lantern_ring_allowance;
};

// 9. The outer tube limit the shell and the rear head set. dq is the
// lantern-ring seat of codes 40-49, g the floating-head joint's width, cb the
// baffle clearance. The externally sealed head takes the channel clearance
// back to the inch rule (b.cc).
float shell_side_limit(StemaBasis& b, float channel_switch, float ring_bore, float dq, float g, float cb,
                       float bolt_diameter, RearHeadWords w) {
    switch (b.head_class) {
        case 4:
        case 11:
            // Outside-packed floating head: inside the lantern-ring bore.
            w.ring_allowance = b.in(0.75f);
            return ring_bore - b.in(0.75f);
        case 10:
            w.ring_allowance = b.in(0.75f);
            return std::max(ring_bore - b.in(0.75f), dq - 2.0f * g - b.cc);
        case 5: {
            // Floating head with backing device (TEMA S): inside the
            // floating-head joint.
            const float a = b.ds - b.cf;
            w.head_clearance = b.cf;
            w.head_allowance = 2.0f * g + b.in(0.5f);
            w.floating_head_otl = a - w.head_allowance;
            return w.floating_head_otl;
        }
        case 6: {
            // Pull-through floating head (TEMA T): inside the bolting of the
            // floating-head flange, with the edge distance of the first bolt
            // size at or above the bolt (the largest size's for a bolt beyond
            // the table).
            const float edge_in = bolt_edge_distance_in(bolt_diameter / b.lpi);
            const float a = b.ds - b.cf;
            w.head_clearance = b.cf;
            const float e = edge_in * b.lpi;
            const float otls = a - 2.0f * e - (bolt_diameter + b.in(0.125f)) - b.in(0.25f) - b.in(0.125f) -
                               2.0f * g - b.in(0.5f);
            w.head_allowance = a - otls;
            w.floating_head_otl = otls;
            return otls;
        }
        case 8: {
            // Externally sealed floating tubesheet (TEMA W): the skirt
            // allowance r and the lantern-ring allowance grow with the
            // shell's outside diameter; the channel clearance by the inch
            // rule alone.
            const int n = whole((b.do_in - 4.0f) / 2.0f);
            const float bore = b.ds - b.in(skirt_allowance_in(n)) - b.in(0.0625f);
            w.head_clearance = b.ds - bore;
            w.lantern_ring_allowance = b.in(n > 10 ? 0.5f : n > 4 ? 0.375f : 0.3125f);
            b.cc = inch_channel_clearance(b, channel_switch);
            return bore - w.lantern_ring_allowance;
        }
        default:
            // Fixed tubesheets and U-tubes: inside the baffles.
            return b.ds - cb - b.in(0.25f);
    }
}

}  // namespace

void B_STEMA(const StemaInput& in, float& ring_bore, TemaResultWords& words) {
    // 1. The area code "STEM" for the time of the call.
    const AreaScope area("STEM");
    const float &shell_wall = in.shell_wall, &head_wall = in.head_wall, &shell_od = in.shell_od,
                &head_od = in.head_od, &mode = in.mode, &rear_head_code = in.rear_head_code,
                &keep_ring_bore = in.keep_ring_bore, &tube_side_pressure = in.tube_side_pressure,
                &shell_side_pressure = in.shell_side_pressure, &tema_class = in.tema_class,
                &channel_switch = in.channel_switch, &joint_width = in.joint_width,
                &bolt_diameter = in.bolt_diameter, &baffle_spacing = in.baffle_spacing;
    float &ring_width = words(stw::kRingWidth), &twice_ring_width = words(stw::kTwiceRingWidth),
          &ring_bore_out = words(stw::kRingBore), &baffle_clearance = words(stw::kBaffleClearance),
          &quarter_inch = words(stw::kQuarterInch), &shell_id = words(stw::kShellId),
          &channel_id = words(stw::kChannelId), &ring_allowance = words(stw::kRingAllowance),
          &head_allowance = words(stw::kHeadAllowance), &floating_head_otl = words(stw::kFloatingHeadOtl),
          &head_clearance = words(stw::kHeadClearance), &lantern_ring_allowance = words(stw::kLanternRingAllowance),
          &otl = words(stw::kOuterTubeLimit), &otl_shell = words(stw::kOtlShell), &otl_channel = words(stw::kOtlChannel),
          &channel_clearance = words(stw::kChannelClearance), &baffle_thickness = words(stw::kBaffleThickness),
          &tie_rod_diameter = words(stw::kTieRodDiameter), &tie_rod_count = words(stw::kTieRodCount),
          &bundle_allowance = words(stw::kBundleAllowance);
    // The 52 words of the call in their order, for the trace.
    const float* call_words[52] = {
        &shell_wall, &head_wall, &shell_od, &head_od, &ring_bore, &mode, &rear_head_code, &keep_ring_bore,
        &tube_side_pressure, &in.tube_side_traced[0], &in.tube_side_traced[1], &in.tube_side_traced[2],
        &shell_side_pressure, &in.shell_side_traced[0], &in.shell_side_traced[1], &in.shell_side_traced[2],
        &tema_class, &channel_switch, &joint_width, &bolt_diameter, &in.traced_21, &baffle_spacing};
    constexpr int kFirstResultWord = 23;  // result word k is word 22 + k of the call
    for (int k = 1; k <= stw::kCount; ++k) call_words[kFirstResultWord - 2 + k] = &words(k);
    for (int k = 0; k < 3; ++k) call_words[kFirstResultWord - 1 + stw::kCount + k] = &in.closing_traced[k];
    const float* const (&args)[52] = call_words;
    if (detail_trace_on(1, "STEM")) trace_arguments("0+++ Enter B_STEMA +++ Component ", args);

    [&] {
        // 2.
        StemaBasis b = stema_basis(shell_wall, head_wall, shell_od, head_od, tema_class, channel_switch,
                                   rear_head_code);

        // 3. Outside-packed floating heads (codes 40-49): the lantern-ring
        // bore Dp, unless the caller gives it.
        float dq = 0.0f;
        if (b.head_class == 4 || b.head_class == 10 || b.head_class == 11) {
            dq = b.ds - b.cf - b.in(0.0625f);
            // The body-flange design gave up: nothing of this head is sized.
            if (RUN_CONTROL(rc::kFlangeWord) == 1.0f) return;
            if (!(keep_ring_bore > 0.0f)) {
                const LanternRing ring = lantern_ring(b, dq, ring_width);
                ring_width = ring.width;
                ring_bore = ring.bore;
                twice_ring_width = 2.0f * ring.width;
                ring_bore_out = ring.bore;
            }
        }

        // 4.
        const float cb = baffle_clearance_for(b);
        baffle_clearance = cb;
        bundle_allowance = b.in(0.25f);
        quarter_inch = b.in(0.25f);

        // 5. Tie rods; a diameter or number the caller gives stands.
        const TieRods rods = tie_rods(b.ds_in, b.ds_mm, b.per_mm, b.heavier, b.metric);
        if (!(tie_rod_diameter > 0.0f)) tie_rod_diameter = rods.diameter;
        if (!(tie_rod_count > 0.0f)) tie_rod_count = rods.count;

        // 6. Baffle thickness.
        baffle_thickness = baffle_thickness_for(baffle_spacing, b.ds_in, b.ds_mm, b.per_mm, b.heavier, b.metric);

        // 7.
        shell_id = b.ds;
        channel_id = b.dc;

        // 8.
        check_design_pressure(mode, tube_side_pressure, shell_side_pressure);

        // 9. The channel's limit governs when it is the smaller and positive.
        const float otls = shell_side_limit(
            b, channel_switch, ring_bore, dq, joint_width, cb, bolt_diameter,
            {ring_allowance, head_allowance, floating_head_otl, head_clearance, lantern_ring_allowance});
        const float otlc = b.dc - b.cc;
        float limit = otls;
        if (otlc > 0.0f && otlc < otls) limit = otlc;

        // 10.
        otl = limit;
        otl_shell = otls;
        otl_channel = otlc;
        channel_clearance = b.cc;
    }();

    // 12.
    if (detail_trace_on(2, "STEM")) trace_arguments(" --- Exit B_STEMA --- Component ", args);
}
