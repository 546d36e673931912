#include "supports/zick_stresses.h"

#include <cmath>
#include <cstdint>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/design_condition.h"
#include "common/fixed_text.h"
#include "common/pressure_units.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/saddle_record.h"
#include "common/saddle_geometry.h"
#include "common/saddle_results.h"
#include "services/message_recorder.h"
#include "services/rounding.h"
#include "services/trace.h"
#include "materials/material_lookup.h"
#include "materials/material_notes.h"
#include "materials/material_result.h"
#include "supports/div2_saddle_check.h"
#include "supports/zick_rings.h"

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kRad = kPi / 180.0f;
constexpr float kSixteenth = 0.0625f;       // rounding of inch widths and positions
constexpr float kWaterLbPerFt3 = 62.4f;
constexpr float kLoadRoundingLb = 1000.0f;  // total saddle load, sdr::kTotalLoad
// Saddles within this ratio A/R of their head count as near it: the head
// stiffens the shell there.
constexpr float kNearHeadRatio = 0.501f;
// One pass and at most one pass after each of the three remedies.
constexpr int kMaxPasses = 4;

// Zick's horn coefficient K6 for 0.5 < A/R < 1 as K6 = m (A/R) + k, by
// contact angle (degrees); the system's own straight-line fit of Zick's chart.
struct K6Row {
    float theta, m, k;
};
constexpr K6Row kK6Table[] = {
    {100, 0.106f, -0.035f}, {110, 0.092f, -0.031f}, {120, 0.080f, -0.027f}, {130, 0.068f, -0.023f},
    {140, 0.056f, -0.019f}, {150, 0.048f, -0.016f}, {160, 0.039f, -0.013f}, {170, 0.033f, -0.011f},
};
constexpr int kK6Rows = sizeof kK6Table / sizeof kK6Table[0];

float& W(int word) { return COMPONENT_RECORD(word); }
float& pair(int first, int i) { return COMPONENT_RECORD(first + i - 1); }

// The saddle loads of the full vessel by the lever rule about its centre of
// gravity (pounds); both saddles at the centre of gravity, or saddles whose
// positions mean nothing (`placed` false: no shell length), share the weight
// equally. Input items 116 and 117 give them.
void lever_rule_reactions(float ff, bool placed, float& q1, float& q2) {
    const float x_cg = ZDIMH(slot::kTubesheetShellSide);
    const float d1 = std::fabs(x_cg - ZDIMA(comp::kSupportA)), d2 = std::fabs(x_cg - ZDIMA(comp::kSupportB));
    const float full = ZDIMA(slot::kExchanger) / ff;
    q2 = placed && d1 + d2 > 0.0f ? full * d1 / (d1 + d2) : full / 2.0f;
    q1 = full - q2;
    if (RAW_INPUT(in::kSaddleReactionFirst) > 0.0f) q1 = RAW_INPUT(in::kSaddleReactionFirst) / ff;
    if (RAW_INPUT(in::kSaddleReactionSecond) > 0.0f) q2 = RAW_INPUT(in::kSaddleReactionSecond) / ff;
    ZARR26(slot::kTubesheetShellSide) = q1 + q2;
}

// The wind or seismic reaction chosen by input item 97 (pounds).
float wind_seismic_reaction(float ff) {
    float v = 0.0f;
    const float which = RAW_INPUT(in::kLateralLoadBasis);
    if (which == 1.0f) v = ZDIMF(slot::kWindSeismic);
    if (which == 3.0f) v = ZARR16(slot::kTubesheetShellSide);
    if (which == 4.0f) v = ZARR17(slot::kTubesheetShellSide);
    return v / ff;
}

// K6 for 0.5 < A/R < 1 from the table: the row of the angle, else the line
// between its neighbours; outside 100-170 degrees the nearest end row.
float table_k6(float theta, float ratio) {
    float m = kK6Table[0].m, k = kK6Table[0].k;
    if (theta >= kK6Table[kK6Rows - 1].theta) {
        m = kK6Table[kK6Rows - 1].m;
        k = kK6Table[kK6Rows - 1].k;
    } else if (theta > kK6Table[0].theta) {
        int j = 1;
        while (kK6Table[j].theta < theta) ++j;
        const K6Row& hi = kK6Table[j];
        const K6Row& lo = kK6Table[j - 1];
        if (hi.theta == theta) {
            m = hi.m;
            k = hi.k;
        } else {
            const float d = theta - lo.theta;
            m = lo.m + (hi.m - lo.m) / 10.0f * d;
            k = lo.k + (hi.k - lo.k) / 10.0f * d;
        }
    }
    return m * ratio + k;
}

struct Call {
    // Arguments.
    const ZickSectionWords* heads[2];
    float *a[2];
    float length_user, theta, b, wear_plate_user;
    // Set-up values, inches, pounds, psi.
    float lpi, fs, ff, P, L_ft, t, c, E, R_ft, R, b_min, W;
    bool rings;
    float shell_thickness_user;
    // Marks of this call.
    bool moved = false, saddle_moved = false, plate_after_failure = false, plate_for_bottom = false, failed = false;
    float ratio[2] = {0.0f, 0.0f};
};

// Width of an added wear plate: B_min rounded up, to 1/16 in in US customary
// runs, else to a whole unit of the run's length.
float rounded_width(const Call& z) {
    if (UNIT_SYSTEM() == 1.0f) return B_ROUND(z.b_min, 1.0f, kSixteenth);
    return B_ROUND(z.b_min * z.lpi, 1.0f, 1.0f) / z.lpi;
}

// Minimum wear-plate width b + 1.56 sqrt(R (t - c)): the saddle width plus the
// shell length that carries the load on each side.
void minimum_width(Call& z) {
    z.b_min = z.b + 1.56f * std::sqrt(z.R * (z.t - z.c));
    ZARR16(comp::kSupportB) = z.b_min * z.lpi;
}

// Adds a wear plate: the shell thickness, or the saddle design's, or the
// user's; its width by the same order of choices.
void add_wear_plate(Call& z) {
    W(sdr::kWearPlateThickness) = z.t;
    if (ZDIMJ(comp::kShellCover) > 0.0f) W(sdr::kWearPlateThickness) = ZDIMJ(comp::kShellCover) / z.lpi;
    if (z.wear_plate_user > 0.0f) W(sdr::kWearPlateThickness) = z.wear_plate_user / z.lpi;
    minimum_width(z);
    z.W = rounded_width(z);
    if (ZARR18(comp::kSupportA) > 0.0f) z.W = ZARR18(comp::kSupportA) / z.lpi;
    if (RAW_INPUT(in::kWearPlateWidth) > 0.0f) z.W = RAW_INPUT(in::kWearPlateWidth) / z.lpi;
    SADDLE_RESULTS(sadw::kSaddleWidth) = z.W;
}

// Reactions by the lever rule about the centre of gravity, with half the wind
// or seismic reaction on each saddle.
void reactions(Call& z, float& q1, float& q2) {
    lever_rule_reactions(z.ff, true, q1, q2);
    const float v = ZARR24(slot::kTubesheetShellSide);
    W(sdr::kReaction) = q1 + v / 2.0f;
    W(sdr::kReaction + 1) = q2 + v / 2.0f;
    ZARR22(slot::kTubesheetShellSide) = W(sdr::kReaction) * z.ff;
    ZARR23(slot::kTubesheetShellSide) = W(sdr::kReaction + 1) * z.ff;
}

// Zick's stresses for saddle i (1 or 2).
void saddle(Call& z, int i, float ts, float Rm) {
    const float Q = pair(sdr::kReaction, i) > 0.0f ? pair(sdr::kReaction, i) : W(sdr::kTotalLoad) / 2.0f;
    W(sdr::kLastLoad) = Q;
    W(sdr::kPressureStress) = z.P * Rm / (2.0f * ts);
    const float beta = 180.0f - z.theta / 2.0f;
    const float alpha = kPi - kRad * (z.theta / 2.0f + beta / 20.0f);  // 0.95 beta
    const float delta = kRad * (5.0f * z.theta / 12.0f) + kRad * 30.0f;
    W(sdr::kBeta) = beta;
    W(sdr::kAlpha) = alpha;
    W(sdr::kDelta) = delta;

    const ZickSectionWords& head = *z.heads[i - 1];
    const float th = head(dcb::kThickness) / z.lpi, ch = head(dcb::kCorrosion) / z.lpi;
    const float Dh = head(dcb::kCorrodedInsideDiameter) / z.lpi;
    // A head section without a joint efficiency counts as seamless.
    const float Eh = head(dcb::kJointEfficiency) > 0.0f ? head(dcb::kJointEfficiency) : 1.0f;
    pair(sdr::kHeadThickness, i) = th;
    const float code = pair(sdr::kHeadCode, i);
    float& head_pressure = pair(sdr::kHeadPressureStress, i);
    head_pressure = (code == 1.0f || code == 2.0f || code == 3.0f)
                        ? z.P * (Dh + 0.2f * (th - ch)) / (2.0f * Eh * (th - ch))
                        : 0.0f;
    for (int w : {sdr::kShellShear, sdr::kHeadShear, sdr::kShellShearNearHead, sdr::kHeadExtraStress})
        pair(w, i) = 0.0f;

    const float A = pair(sdr::kDistance, i);
    const float A_ft = A / 12.0f, L_ft = z.L_ft, R_ft = z.R_ft;
    const float ratio = A_ft / R_ft;
    z.ratio[i - 1] = ratio;
    const bool near_head = ratio <= kNearHeadRatio;
    if (!near_head) head_pressure = 0.0f;  // the head does not stiffen the shell here

    // Longitudinal bending at the saddle and at mid-span.
    const float tp = z.t - z.c;
    const float H_ft = pair(sdr::kHeadDepth, i) / 12.0f;
    const float r2h2 = R_ft * R_ft - H_ft * H_ft;
    const float head_term = 1.0f + 4.0f * H_ft / (3.0f * L_ft);
    const float k_saddle = 1.0f - (1.0f - A_ft / L_ft + r2h2 / (2.0f * A_ft * L_ft)) / head_term;
    float n1 = kPi * (std::sin(delta) / delta - std::cos(delta));
    float d1 = delta + std::sin(delta) * std::cos(delta) - 2.0f * std::sin(delta) * std::sin(delta) / delta;
    if (z.rings || near_head) n1 = d1 = 1.0f;  // the shell is stiffened at the saddle
    const float M = 3.0f * Q * L_ft / (kPi * (12.0f * R_ft) * (12.0f * R_ft) * tp);
    pair(sdr::kBendingAtSaddle, i) = M * (4.0f * A_ft / L_ft) * k_saddle * n1 / d1;
    const float k_mid = (1.0f + 2.0f * r2h2 / (L_ft * L_ft)) / head_term - 4.0f * A_ft / L_ft;
    pair(sdr::kBendingMidSpan, i) = M * k_mid;

    // Tangential shear. Zick's factor (L - H - 2A)/(L + H) on the load of the
    // shell between the saddle and mid-span.
    const float sa = std::sin(alpha), ca = std::cos(alpha);
    const float den = kPi - alpha + sa * ca;
    const float L_in = L_ft * 12.0f, H_in = pair(sdr::kHeadDepth, i);
    if (A > z.R / 2.0f)
        pair(sdr::kShellShear, i) = Q / (12.0f * R_ft * tp) * ((L_in - H_in - 2.0f * A) / (L_in + H_in)) * sa / den;
    const float k3 = (sa / kPi) * (alpha - sa * ca) / den;
    if (head_pressure > 0.0f) pair(sdr::kHeadShear, i) = Q / (12.0f * R_ft * (th - ch)) * k3;
    if (A <= z.R / 2.0f) pair(sdr::kShellShearNearHead, i) = Q / (12.0f * R_ft * tp) * k3;

    // Horn coefficient: Zick's exponential fit of K6, a quarter of it near
    // the head, the table between; B_ZICK6's closed form wins when it answers.
    const float e6 = 0.4222f * std::exp(-0.0177f * z.theta);
    float k6 = e6;
    if (ratio <= kNearHeadRatio)
        k6 = e6 / 4.0f;
    else if (ratio < 1.0f)
        k6 = table_k6(z.theta, ratio);
    const float theta_rad = z.theta * kPi / 180.0f;
    SADDLE_RESULTS(sadw::kAngleRadians) = theta_rad;
    float k6_closed = 0.0f;
    B_ZICK6(ratio, theta_rad, k6_closed);
    if (k6_closed > 0.0f) k6 = k6_closed;
    pair(sdr::kK6, i) = k6;

    // Horn, head and bottom of the shell; the wall at the horn includes the
    // wear plate.
    const float th_horn = z.t + W(sdr::kWearPlateThickness) - z.c;
    SADDLE_RESULTS(sadw::kWearPlateWidth) = z.W > 0.0f ? z.W : z.b;
    SADDLE_RESULTS(sadw::kShellLength) = L_ft;
    // The horn stress is the sum of a compression over the bearing area and
    // a bending stress; both are kept so that the page shows the sum.
    const float bearing_area = 4.0f * th_horn * z.b_min;
    const float base = -Q / bearing_area;
    const float bending = L_ft < 8.0f * R_ft ? -(12.0f * k6 * Q * R_ft / (L_ft * th_horn * th_horn))
                                             : -(3.0f * k6 * Q / (2.0f * th_horn * th_horn));
    float horn = base + bending;
    if (z.rings) horn = 0.0f;
    pair(sdr::kHornStress, i) = horn;
    W(sdr::kHornBearingArea) = z.rings ? 0.0f : bearing_area;
    pair(sdr::kHornCompression, i) = z.rings ? 0.0f : base;
    pair(sdr::kHornBending, i) = z.rings ? 0.0f : bending;
    if (head_pressure > 0.0f) pair(sdr::kHeadExtraStress, i) = 3.0f * Q / (96.0f * R_ft * (th - ch)) * sa * sa / den;
    // The compression at the bottom, kept as its magnitude for the check:
    // over a welded saddle the shell carries the share k of it, as the
    // Division 2 check of the same saddle takes it.
    pair(sdr::kBottomStress, i) = kWeldedSaddleBottomShare * Q / (th_horn * z.b_min) * (1.0f + ca) / den;
}

enum class Outcome { kDone, kBottomPlate };

// The eight checks in order; a bottom compression above its allowable without
// a wear plate asks for one before the later checks are looked at.
Outcome checks(Call& z) {
    const float fs = z.fs, S = W(sdr::kAllowable);
    auto any_above = [&](int word, float limit) { return fs * W(word) > limit || fs * W(word + 1) > limit; };
    z.failed = false;
    if (any_above(sdr::kSaddleTotal, S)) z.failed = true;
    if (any_above(sdr::kMidSpanTotal, S)) z.failed = true;
    if (any_above(sdr::kShellShear, W(sdr::kShearAllowable))) z.failed = true;
    if (any_above(sdr::kShellShearNearHead, W(sdr::kShearAllowable))) z.failed = true;
    if (fs * W(sdr::kHornStress) < W(sdr::kHornLimit) || fs * W(sdr::kHornStress + 1) < W(sdr::kHornLimit))
        z.failed = true;
    if (any_above(sdr::kBottomStress, W(sdr::kBottomAllowable))) {
        // Each remedy once per call: a plate already added for the bottom
        // (even one of zero thickness) leaves the check failed.
        if (W(sdr::kWearPlateThickness) == 0.0f && !z.plate_for_bottom) return Outcome::kBottomPlate;
        z.failed = true;
    }
    if (any_above(sdr::kHeadShear, W(sdr::kShearAllowable))) z.failed = true;
    if (any_above(sdr::kHeadTotal, W(sdr::kHeadLimit))) z.failed = true;
    return Outcome::kDone;
}

bool bottom_nozzle() {
    for (int n = 1; n <= 10; ++n)
        for (int c : {60 + n, 50 + n})
            if ((ZNO(c) == 3.0f || ZNO(c) == 7.0f) && ZDIMB(c) == 180.0f) return true;
    return false;
}

// Moves each saddle that the user did not place towards its head: A = R/2,
// or half the saddle design's wear-plate width plus 2 in.
void move_saddles(Call& z, ZickMovedMarks& moved) {
    const float offsets = ZTKS(comp::kFrontTubesheet) + ZTKS(comp::kFrontShellFlange) + ZDIMC(comp::kFrontShellFlange);
    for (int i = 1; i <= 2; ++i) {
        if (RAW_INPUT(1348 + i) > 0.0f || RAW_INPUT(151 + i) > 0.0f) continue;
        if (!(z.ratio[i - 1] > kNearHeadRatio || ZARR18(comp::kSupportA) > 0.0f)) continue;
        float& A = pair(sdr::kDistance, i);
        A = B_ROUND(z.R / 2.0f, -1.0f, kSixteenth);
        if (ZARR18(comp::kSupportA) > 0.0f) A = ZARR18(comp::kSupportA) / z.lpi / 2.0f + 2.0f;
        float& a_user = *z.a[i - 1];
        a_user = B_ROUND(A * z.lpi, 1.0f, RUN_CONTROL(rc::kRound1));
        const float position = i == 1 ? a_user + offsets : z.length_user + offsets - a_user;
        ZDIMA(comp::kSupportA - 1 + i) = position;
        if ((ZARR18(comp::kShell) > 0.0f || ZARR16(slot::kTubesheetTubeSide) == 4.0f) && ZDIMA(comp::kSupportC - 1 + i) > 0.0f) ZDIMA(comp::kSupportC - 1 + i) = position;
        moved(i) = i;
        z.saddle_moved = true;
    }
}

// The shell's diameters in inches, as the geometry paragraph settles them.
struct ShellDiameters {
    float Di = 0, Do = 0;
};

// Geometry in inches. The pressure to psi by the unit it actually has: under
// design code 3 the side pressure stays in bar or kgf/cm2 (to_stress_unit).
ShellDiameters shell_geometry(Call& z, const ZickSectionWords& shell, float pressure, float to_stress_unit,
                              bool german_code) {
    z.lpi = LENGTH_PER_INCH();
    z.fs = psi_to_stress_unit();
    z.ff = pound_to_force_unit();
    z.P = to_stress_unit * pressure / z.fs;
    z.L_ft = z.length_user / z.lpi / 12.0f;
    ShellDiameters d;
    d.Di = shell(dcb::kCorrodedInsideDiameter) / z.lpi;
    z.E = shell(dcb::kJointEfficiency);
    z.t = shell(dcb::kThickness) / z.lpi;
    d.Do = shell(dcb::kOutsideDiameter) / z.lpi;
    z.c = shell(dcb::kCorrosion) / z.lpi;
    W(sdr::kShellThickness) = shell(dcb::kThickness);
    if (german_code && !(z.E > 0.0f)) z.E = 1.0f;
    if (d.Di == 0.0f) d.Di = d.Do - 2.0f * (z.t - z.c);
    if (d.Do == 0.0f) d.Do = d.Di + 2.0f * (z.t - z.c);
    z.R_ft = (d.Do - (z.t - z.c)) / 2.0f / 12.0f;
    z.R = 12.0f * z.R_ft;
    W(sdr::kMeanRadius) = z.R;
    return d;
}

// The saddle and head words of the call, in inches.
void call_words(const Call& z, float a1, float a2, float depth1, float depth2, float head_code1, float head_code2) {
    W(sdr::kDistance) = a1 / z.lpi;
    W(sdr::kDistance + 1) = a2 / z.lpi;
    W(sdr::kHeadDepth) = depth1 / z.lpi;
    W(sdr::kHeadDepth + 1) = depth2 / z.lpi;
    W(sdr::kHeadCode) = head_code1;
    W(sdr::kHeadCode + 1) = head_code2;
    W(sdr::kLength) = z.length_user;
}

// Wear plate given by the user; the saddle's least width and the plate's.
void given_wear_plate(Call& z, float wear_plate, float saddle_width) {
    if (wear_plate > 0.0f) W(sdr::kWearPlateThickness) = wear_plate / z.lpi;
    z.b = saddle_width / z.lpi;
    minimum_width(z);
    z.W = 0.0f;
    if (W(sdr::kWearPlateThickness) > 0.0f) {
        z.W = rounded_width(z);
        if (RAW_INPUT(in::kWearPlateWidth) > 0.0f) z.W = RAW_INPUT(in::kWearPlateWidth) / z.lpi;
    }
    SADDLE_RESULTS(sadw::kSaddleWidth) = z.W;
}

// Total load on the saddles: the vessel and its shell full of water with an
// allowance of 10 per cent.
void total_saddle_load(const Call& z, float head_code1, float vessel_weight) {
    const float water_allowance = head_code1 == 99.0f ? 1.0f : 1.1f;
    const float water = kPi * z.R_ft * z.R_ft * z.L_ft * kWaterLbPerFt3 * water_allowance;
    W(sdr::kTotalLoad) = B_ROUND(vessel_weight / z.ff + water, 1.0f, kLoadRoundingLb);
}

// Allowables: materials numbered 3000-3999 and 13000-13999 take their
// allowable over 1.5; one whose notes give note flag 1 (B_MATNOT) takes it
// over 0.85. The yield strength, unless the caller gives it; the limits of
// the rings.
void shell_allowables(const Call& z, float material, float temperature, float allowable, float& yield) {
    float t_lookup = temperature;
    const float f_mat = (material >= 3000.0f && material <= 3999.0f) || (material >= 13000.0f && material <= 13999.0f)
                            ? 1.5f
                            : 1.0f;
    B_MATPRP(prop::kAllowable, material, t_lookup, 0.0f, 0.0f);
    float s_mat = MATERIAL_RESULT.words(mres::kValue) / f_mat;
    const float s_mat_rings = s_mat / f_mat;  // the ring limit takes the factor twice, without the note
    FixedText<3> note_text;
    float limit = 0.0f, doubled = 0.0f, note_flag = 0.0f;
    t_lookup = temperature;
    B_MATNOT(material, note_text, limit, s_mat, t_lookup, doubled, note_flag);
    if (note_flag == 1.0f) s_mat /= 0.85f;
    W(sdr::kAllowable) = allowable > 0.0f ? allowable : s_mat * z.E;
    if (!(yield > 0.0f)) {
        if (RAW_INPUT(in::kShellYieldStrength) > 0.0f) {
            yield = RAW_INPUT(in::kShellYieldStrength);
        } else {
            const float saved = CURRENT_COMPONENT();
            CURRENT_COMPONENT() = 1.0f;
            t_lookup = temperature;
            B_MATPRP(prop::kYield, material, t_lookup, 0.0f, 0.0f);
            yield = MATERIAL_RESULT.words(mres::kValue);
            CURRENT_COMPONENT() = saved;
        }
    }
    W(sdr::kShearAllowable) = 0.8f * s_mat;
    W(sdr::kHornLimit) = -1.25f * s_mat;
    W(sdr::kHeadLimit) = 1.25f * W(sdr::kAllowable);
    W(sdr::kBottomAllowable) = 0.5f * yield;
    zick_ring_limits(z.rings, temperature, yield, W(sdr::kAllowable), s_mat_rings);
}

// The design passes: reactions and the stresses at both saddles, then the
// checks; a failing design takes a wear plate at the bottom, moves the
// saddles towards the heads, or takes a wear plate, each once, and runs
// again.
void design_passes(Call& z, float& q1, float& q2, ZickMovedMarks& moved, bool german_code, bool nozzle_at_bottom) {
    for (int pass = 1; pass <= kMaxPasses; ++pass) {
        reactions(z, q1, q2);
        // Pressure stress on the shell's nominal wall less its corrosion. The
        // master's corrosion word of the shell is filled by no input, so the
        // shell's own design (its stored section) gives the allowance then;
        // without it the stress came out on the uncorroded wall.
        const float corrosion = ZARR17(comp::kShell) > 0.0f ? ZARR17(comp::kShell) / z.lpi : z.c;
        const float ts = german_code ? z.t - z.c : ZTKS(comp::kShell) / z.lpi - corrosion;
        const float Rm = (ZOD(comp::kShell) / z.lpi - ts) / 2.0f;
        for (int i = 1; i <= 2; ++i) {
            saddle(z, i, ts, Rm);
            const float tp = z.t - z.c;
            zick_ring_saddle(z.rings, {i, W(sdr::kLastLoad), z.P, ts, Rm, tp, z.R_ft, z.L_ft,
                                       pair(sdr::kDistance, i) / 12.0f, pair(sdr::kHeadDepth, i) / 12.0f,
                                       W(sdr::kAlpha), z.theta});
            ZARR23(comp::kSupportA - 1 + i) = *z.a[i - 1];
        }
        for (int i = 1; i <= 2; ++i) {
            pair(sdr::kSaddleTotal, i) = pair(sdr::kBendingAtSaddle, i) + W(sdr::kPressureStress);
            pair(sdr::kMidSpanTotal, i) = pair(sdr::kBendingMidSpan, i) + W(sdr::kPressureStress);
            pair(sdr::kHeadTotal, i) = pair(sdr::kHeadExtraStress, i) + pair(sdr::kHeadPressureStress, i);
        }
        if (checks(z) == Outcome::kBottomPlate) {
            add_wear_plate(z);
            z.plate_for_bottom = true;
            continue;
        }
        if (z.failed && !z.moved && !z.rings && !nozzle_at_bottom) {
            move_saddles(z, moved);
            z.moved = true;
            continue;
        }
        if (z.failed && !z.plate_after_failure) {
            add_wear_plate(z);
            z.plate_after_failure = true;
            continue;
        }
        break;
    }
}

// Finish: the outcome, the wear plate, and the words the report reads.
void finish_zick(const Call& z, const ZickSectionWords& head2, float Di, float to_stress_unit,
                 bool nozzle_at_bottom) {
    ZARR20(comp::kSupportA) = z.failed ? 1.0f : 0.0f;
    ZDIMJ(comp::kShellCover) = W(sdr::kWearPlateThickness) * (UNIT_SYSTEM() == 1.0f ? 1.0f : 25.4f);
    if (ZDIMJ(comp::kShellCover) > 0.0f) ZDIMF(slot::kSupportDetails) = ZDIMJ(comp::kShellCover);
    W(sdr::kContactAngle) = z.theta;
    W(sdr::kShellCorrosion) = z.c;
    W(sdr::kHornWall) = z.t + W(sdr::kWearPlateThickness) - z.c;
    W(sdr::kWearPlateWidth) = z.W * z.lpi;
    W(sdr::kDesignPressure) = z.P * z.fs / to_stress_unit;  // back in the unit it came in
    W(sdr::kInsideDiameter) = Di;
    W(sdr::kJointEfficiency) = z.E;
    W(sdr::kHead2InsideDiameter) = head2(dcb::kCorrodedInsideDiameter) / z.lpi;
    W(sdr::kHead2Corrosion) = head2(dcb::kCorrosion) / z.lpi;
    W(sdr::kHead2Efficiency) = head2(dcb::kJointEfficiency);
    // With rings the shell's section takes them; B_ZICRES may leave the
    // current component at the ring's.
    CURRENT_COMPONENT() = 1.0f;
    if (z.rings) zick_ring_finish();
    ZARR16(comp::kSupportA) = W(sdr::kAlpha);
    ZARR17(comp::kSupportA) = W(sdr::kBeta);
    ZARR21(comp::kSupportA) = W(sdr::kWearPlateWidth);
    if (z.saddle_moved) ZARR25(slot::kTubesheetShellSide) = 1.0f;
    const bool user_placed =
        RAW_INPUT(in::kFirstSaddlePosition) > 0.0f || RAW_INPUT(in::kSecondSaddlePosition) > 0.0f || RAW_INPUT(in::kSaddleDistanceFirst) > 0.0f || RAW_INPUT(in::kSaddleDistanceSecond) > 0.0f;
    if (!user_placed && nozzle_at_bottom && z.failed)
        B_MESSAG(msg::kSaddlesKeptForBottomNozzle, msg::kWarning, 1, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
}

}  // namespace

void B_ZICCAL(const ZickCall& call) {
    const ZickSectionWords &shell = call.shell, &head1 = call.head1, &head2 = call.head2;
    const float &pressure = call.pressure, &temperature = call.temperature, &length = call.length,
                &contact_angle = call.contact_angle, &saddle_width = call.saddle_width, &wear_plate = call.wear_plate,
                &vessel_weight = call.vessel_weight, &allowable = call.allowable, &depth1 = call.depth1,
                &depth2 = call.depth2, &head_code1 = call.head_code1, &head_code2 = call.head_code2;
    float &a1 = call.a1, &a2 = call.a2, &q1 = call.q1, &q2 = call.q2, &yield = call.yield;
    ZickMovedMarks &moved = call.moved;
    send_trace(1, " B_ZICCAL - Calculating stresses per Zick");
    Call z{};
    z.heads[0] = &head1;
    z.heads[1] = &head2;
    z.a[0] = &a1;
    z.a[1] = &a2;
    z.length_user = length;
    z.theta = contact_angle;
    z.wear_plate_user = wear_plate;
    z.rings = RAW_INPUT(in::kSaddleRings) == 2.0f;
    W(sdr::kWearPlateThickness) = 0.0f;

    const float to_stress_unit = side_pressure_to_stress_unit();
    const bool german_code = CODE_FAMILY() == 3.0f;
    z.lpi = LENGTH_PER_INCH();
    call_words(z, a1, a2, depth1, depth2, head_code1, head_code2);
    const ShellDiameters d = shell_geometry(z, shell, pressure, to_stress_unit, german_code);
    const float material = shell(dcb::kMaterial);
    given_wear_plate(z, wear_plate, saddle_width);
    total_saddle_load(z, head_code1, vessel_weight);
    ZARR24(slot::kTubesheetShellSide) = wind_seismic_reaction(z.ff);
    shell_allowables(z, material, temperature, allowable, yield);

    const bool nozzle_at_bottom = bottom_nozzle();
    design_passes(z, q1, q2, moved, german_code, nozzle_at_bottom);
    finish_zick(z, head2, d.Di, to_stress_unit, nozzle_at_bottom);
}

void zick_static_reactions(float& q1, float& q2) {
    const float ff = pound_to_force_unit();
    ZARR24(slot::kTubesheetShellSide) = wind_seismic_reaction(ff);
    lever_rule_reactions(ff, false, q1, q2);
    const float v = ZARR24(slot::kTubesheetShellSide);
    ZARR22(slot::kTubesheetShellSide) = (q1 + v / 2.0f) * ff;
    ZARR23(slot::kTubesheetShellSide) = (q2 + v / 2.0f) * ff;
}
