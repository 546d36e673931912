#include "services/loop_codes.h"
#include "supports/saddle_dimensions.h"

#include <cmath>
#include <cstdint>

#include "common/component_master.h"
#include "common/current_area.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/support_weights.h"
#include "services/message_recorder.h"
#include "services/rounding.h"
#include "services/trace.h"
#include "supports/saddle_table.h"

namespace {

constexpr float kDegreesPerRadian = 57.29578f;
// Settings of the installation's standard rules (N_STDLAB): the saddle height
// above the vessel radius (a length of the tables' unit) and the switch of
// the standard saddle table of the German-code family.
constexpr int kSaddleHeightSetting = 192;
constexpr int kSaddleTableSetting = 210;
constexpr float kGermanCodeFamily = 3.0f;
// Default height above the radius: 150 mm in the German-code family, 6 in
// otherwise.
constexpr float kGermanHeightMm = 150.0f;
constexpr float kHeightIn = 6.0f;
constexpr float kMinimumAngleDeg = 100.0f;
constexpr float kDefaultAngleDeg = 120.0f;
// A diameter converted to inches meets a size threshold within this much, so
// that a 1066.8 mm shell (42.000004 in in single precision) sizes as 42 in.
constexpr float kThresholdToleranceIn = 1e-4f;
// The width search moves by the first rounding increment; more steps than
// this only happen with an increment that does not move the width.
constexpr std::int64_t kWidthSearchLimit = 100000;

bool above(float inches, float threshold) { return inches > threshold + kThresholdToleranceIn; }
bool at_least(float inches, float threshold) { return inches >= threshold - kThresholdToleranceIn; }

// Contact angle in degrees of a chord `width` across a circle of `diameter`;
// false where the arc sine has no value (a chord as wide as the circle or
// wider, or no circle), and the angle is then left alone.
bool contact_angle(float width, float diameter, float& angle) {
    if (!(diameter > 0.0f) || !(width < diameter) || width < -diameter) return false;
    angle = 2.0f * std::asin(width / diameter) * kDegreesPerRadian;
    return true;
}

// Vessel outside diameter of the saddle: the kettle cylinder's for a kettle
// exchanger or shell type 60, else the shell's.
float vessel_diameter() {
    if (EXCHANGER_TYPE() == 4.0f || ZTYP(comp::kShell) == 60.0f) return ZOD(comp::kKettleShell);
    return ZOD(comp::kShell);
}

void fill(float& word, float value) {
    if (word <= 0.0f) word = value;
}

// The saddle words still open (not positive) take `values`, in the order
// height, width, bolt spacing, depth, edge distance, gussets, gusset
// thickness, hole diameter.
void fill_saddle_words(const float (&values)[8]) {
    const int s = slot::kSupportDetails;
    float* const words[8] = {&ZMAT(s), &ZOD(s), &ZTKS(s), &ZNO(s), &ZDIMA(s), &ZDIMB(s), &ZDIMC(s), &ZDIMD(s)};
    for (int i = 0; i < 8; ++i) fill(*words[i], values[i]);
}

// Rule diameter D (a vapour belt's when there is one) and saddle diameter
// D2, in inches.
struct RuleDiameters {
    float d = 0, d2 = 0;
};
RuleDiameters rule_diameters(float f) {
    RuleDiameters r;
    const float shell_type = ZTYP(comp::kShell);
    if (shell_type >= 60.0f && shell_type <= 69.0f) {
        r.d = ZOD(comp::kKettleShell) / f;
        if (r.d <= 0.0f) r.d = (ZDIME(comp::kKettleShell) + f) / f;
        r.d2 = r.d;
        return r;
    }
    auto shell_diameter = [f] {
        float v = ZOD(comp::kShell) / f;
        if (v <= 0.0f) v = ZDIMD(slot::kExchanger) / f;
        if (v <= 0.0f) v = (ZDIME(slot::kExchanger) + f) / f;
        return v;
    };
    r.d2 = shell_diameter();
    const float belt = ZTYP(comp::kBeltFirst);
    r.d = (belt == 94.0f || belt == 95.0f) ? ZOD(comp::kBeltFirst) / f : ZOD(comp::kShell) / f;
    if (r.d <= 0.0f) r.d = shell_diameter();
    return r;
}

// Gussets (the count found first in the run stands) and the height from the
// axis to the underside of the base plate.
void gussets_and_height(SaddleSizingBlock& k, float d, float f) {
    if (k.gussets <= 0.0f) {
        k.gussets = 1.0f;
        if (above(d, 24.0f)) k.gussets = 3.0f;
        if (above(d, 42.0f)) k.gussets = 4.0f;
    }
    ZARR19(comp::kSupportFirst) = k.gussets;
    float h = RUN_CONTROL(kSaddleHeightSetting) * STANDARD_LENGTH_FACTOR();
    if (h <= 0.0f)
        h = CODE_FAMILY() == kGermanCodeFamily ? kGermanHeightMm * LENGTH_PER_INCH() / 25.4f : kHeightIn * f;
    k.height = 0.5f * d * f + h;
}

// A given width: widened in steps of the first increment until the contact
// angle reaches 100 degrees; a width that reaches the wear-plate diameter
// (dc) gives no angle.
float widen_given_width(float dc, float round1, float& angle) {
    const int s = slot::kSupportDetails;
    const float shell_type = ZTYP(comp::kShell);
    float w = ZOD(s);
    const float dv = (shell_type / 10.0f >= 6.0f && shell_type / 10.0f < 7.0f) ? ZOD(comp::kKettleShell)
                                                                                : ZOD(comp::kShell);
    if (w > dv) w = dv - round1;
    std::int64_t steps = 0;
    float theta = 0.0f;
    while (contact_angle(w, dc, theta)) {
        if (theta >= kMinimumAngleDeg) {
            angle = theta;
            break;
        }
        if (++steps > kWidthSearchLimit) {
            const float saved = CURRENT_COMPONENT();
            CURRENT_COMPONENT() = static_cast<float>(s);
            B_MESSAG(msg::kLoopLimit, msg::kError, 0, 0, 0, loop::kSaddleBaseWidth,
                     static_cast<float>(kWidthSearchLimit), 0.0f, 0.0f);
            CURRENT_COMPONENT() = saved;
            break;
        }
        w += round1;
    }
    return w;
}

// The rule's saddle: the width for the contact angle over the wear plate,
// the bolt spacing, and gusset, hole, depth and edge by the rule diameter.
void rule_saddle(SaddleSizingBlock& k, const RuleDiameters& r, float tw, float f, float round1, float& angle) {
    const float dc = (r.d2 + 2.0f * tw) * f;
    float w = 0.0f;
    if (ZOD(slot::kSupportDetails) > 0.0f) {
        w = widen_given_width(dc, round1, angle);
    } else {
        if (angle <= 0.0f) angle = kDefaultAngleDeg;
        w = dc * std::sin(angle / 2.0f / kDegreesPerRadian);
    }
    k.width = w;
    k.bolt_spacing = 0.666f * w;  // 0.666 as the rule has it, not two thirds

    const float d = r.d;
    k.gusset_thickness_in = 0.25f;
    if (above(d, 12.0f)) k.gusset_thickness_in = 0.375f;
    if (above(d, 24.0f)) k.gusset_thickness_in = 0.5f;
    k.hole_in = 0.75f;
    if (at_least(d, 14.0f)) k.hole_in = 0.875f;
    if (at_least(d, 42.0f)) k.hole_in = 1.25f;
    if (at_least(d, 102.0f)) k.hole_in = 1.5f;
    k.depth_in = 4.0f * k.hole_in + 2.0f * k.gusset_thickness_in;
    if (k.depth_in < 4.0f) k.depth_in = 4.0f;
    k.edge_in = k.depth_in - 2.0f * k.hole_in;
}

// The German-code standard saddle, in millimetres: the words still open
// take the table's; a width beyond the vessel is cut back.
void standard_table_saddle(SaddleSizingBlock& k, float round2, float& angle) {
    const int s = slot::kSupportDetails;
    const float dv2 = vessel_diameter();
    const bool us = UNIT_SYSTEM_SLOT() == 1.0f;
    const float mm = us ? dv2 * 25.4f : dv2;
    float w = 0, c = 0, b = 0, e = 0, tg = 0, dh = 0, tb = 0;
    std::int64_t count = 0;
    B_SUPTAB(mm, w, c, b, e, count, tg, dh, tb);
    if (us) {
        for (float* v : {&w, &c, &b, &e, &tg, &dh, &tb}) *v /= 25.4f;
    }
    k.gussets = static_cast<float>(count);
    ZARR19(comp::kSupportFirst) = k.gussets;
    fill_saddle_words({k.height, w, c, b, e, k.gussets, tg, dh});
    fill(ZTKS(comp::kSupportFirst), tb);
    if (ZOD(s) > dv2) {
        ZOD(s) = dv2 - round2;
        contact_angle(ZOD(s), dv2, angle);
    }
}

// Completion: what is still open takes the sizing values, rounded up.
void complete_saddle_words(const SaddleSizingBlock& k, float f, float round1) {
    auto up = [round1](float value) { return B_ROUND(value, 1.0f, round1); };
    fill_saddle_words({up(k.height), up(k.width), up(k.bolt_spacing), up(k.depth_in * f), up(k.edge_in * f),
                       k.gussets, up(k.gusset_thickness_in * f), up(k.hole_in * f)});
}

// Base plate and height of each support.
void support_plates_and_heights(float dv2, float f, float round1, float round2) {
    const int s = slot::kSupportDetails;
    const float dv2_in = dv2 / f;
    float tb = 0.375f;
    if (above(dv2_in, 24.0f)) tb = 0.5f;
    if (above(dv2_in, 48.0f)) tb = 0.625f;
    if (above(dv2_in, 72.0f)) tb = 0.75f;
    tb *= LENGTH_PER_INCH();
    const float saved = CURRENT_COMPONENT();
    for (int j = comp::kSupportFirst; j <= comp::kSupportFirst + 3; ++j) {
        if (!(ZMAT(j) > 0.0f)) continue;
        CURRENT_COMPONENT() = static_cast<float>(j);
        if (ZTKS(j) == 0.0f) ZTKS(j) = B_ROUND(tb, 1.0f, round1);
        ZDIME(j) = B_ROUND(ZMAT(s), 1.0f, round2);
        if (ZDIMH(j) > 0.0f) {
            // A support's own height; later supports without one take it too.
            ZDIME(j) = ZDIMH(j);
            ZMAT(s) = ZDIMH(j);
        }
    }
    CURRENT_COMPONENT() = saved;
}

}  // namespace

void B_SUPDIM() {
    send_trace(1, " B_SUPDIM - Calculating support dimensions");
    AreaScope area("SUPD");

    SaddleSizingBlock& k = SADDLE_SIZING;
    const float f = UNIT_SYSTEM_SLOT() == 1.0f ? 1.0f : 25.4f;
    const float round1 = RUN_CONTROL(rc::kRound1);
    const float round2 = RUN_CONTROL(rc::kRound2);
    const bool table = CODE_FAMILY() == kGermanCodeFamily && RUN_CONTROL(kSaddleTableSetting) == 1.0f;
    const int s = slot::kSupportDetails;
    float& angle = ZDIMJ(comp::kFrontHeadCylinder);

    // Wear plate: the given one, else the one an earlier pass's saddle design
    // or Zick analysis set.
    float tw = ZDIMJ(comp::kRearHeadCover) / f;
    if (tw <= 0.0f) tw = ZDIMJ(comp::kShellCover) / f;

    if (ZMAT(comp::kSupportFirst) > 0.0f && ZTYP(s) == 0.0f) {
        const RuleDiameters r = rule_diameters(f);
        const float support_type = ZTYP(comp::kSupportFirst);
        if (support_type == 82.0f || support_type == 83.0f) return;  // vertical-vessel supports
        gussets_and_height(k, r.d, f);
        if (!table) rule_saddle(k, r, tw, f, round1, angle);
        else standard_table_saddle(k, round2, angle);
    }

    complete_saddle_words(k, f, round1);
    const float dv2 = vessel_diameter();
    if (RAW_INPUT(in::kSaddleContactAngleGiven) <= 0.0f && angle <= 0.0f) contact_angle(ZOD(s), dv2, angle);
    support_plates_and_heights(dv2, f, round1, round2);
}
