#include "supports/zick_rings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/design_condition.h"
#include "common/pressure_units.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/saddle_record.h"
#include "common/saddle_geometry.h"
#include "common/saddle_results.h"
#include "common/shell_ring_record.h"
#include "services/message_recorder.h"
#include "materials/material_lookup.h"
#include "materials/material_result.h"
#include "pressure_parts/design_conditions.h"
#include "supports/zick_ring_check.h"
#include "common/whole_number.h"

namespace {

constexpr float kPi = 3.1415927f;

// Default ring: 3/16 in x 6 in; sizing in steps of 1/16 in up to 2 in, the
// height growing by 1/2 in with each step once the ring is thicker than 1 in.
constexpr float kDefaultThicknessIn = 0.1875f;
constexpr float kDefaultHeightIn = 6.0f;
constexpr float kThicknessStepIn = 0.0625f;
constexpr float kHeightStepIn = 0.5f;
constexpr float kHeightGrowsAboveIn = 1.0f;
constexpr float kMaxThicknessIn = 2.0f;

// Default ring materials by code family (1 ASME, 2, 3 the German code).
constexpr float kRingMaterial = 1103.0f;
constexpr float kRingMaterialFamily2 = 2203.0f;
constexpr float kRingMaterialFamily3 = 3021.0f;

constexpr int kSavedWords = 500;

// Zick's ring coefficients K7 (direct load) and K8 (bending) by contact
// angle, 120 to 180 degrees in steps of 2 (Zick 1951, ring in the plane of
// the saddle).
struct RingRow {
    float k7, k8;
};
constexpr float kFirstAngle = 120.0f, kAngleStep = 2.0f;
constexpr RingRow kRingTable[] = {
    {0.340f, 0.053f}, {0.338f, 0.051f}, {0.336f, 0.050f}, {0.334f, 0.048f}, {0.332f, 0.047f}, {0.330f, 0.045f},
    {0.328f, 0.043f}, {0.326f, 0.042f}, {0.324f, 0.040f}, {0.322f, 0.039f}, {0.320f, 0.037f}, {0.316f, 0.036f},
    {0.312f, 0.035f}, {0.308f, 0.034f}, {0.304f, 0.033f}, {0.300f, 0.032f}, {0.298f, 0.031f}, {0.296f, 0.030f},
    {0.294f, 0.028f}, {0.292f, 0.027f}, {0.290f, 0.026f}, {0.286f, 0.025f}, {0.282f, 0.024f}, {0.278f, 0.024f},
    {0.274f, 0.023f}, {0.270f, 0.022f}, {0.266f, 0.021f}, {0.262f, 0.020f}, {0.258f, 0.019f}, {0.254f, 0.018f},
    {0.250f, 0.017f},
};
constexpr int kRingRows = sizeof kRingTable / sizeof kRingTable[0];

float& W(int word) { return COMPONENT_RECORD(word); }

// The smaller of two values when both are positive, else the positive one.
float smaller_positive(float a, float b) {
    if (a > 0.0f && b > 0.0f) return std::min(a, b);
    return a > 0.0f ? a : (b > 0.0f ? b : 0.0f);
}

RingRow ring_coefficients(float theta) {
    if (theta <= kFirstAngle) return kRingTable[0];
    const float last = kFirstAngle + kAngleStep * (kRingRows - 1);
    if (theta >= last) return kRingTable[kRingRows - 1];
    const float position = (theta - kFirstAngle) / kAngleStep;
    const int j = whole_int(position);
    const float f = position - static_cast<float>(j);
    if (f == 0.0f) return kRingTable[j];
    const RingRow& lo = kRingTable[j];
    const RingRow& hi = kRingTable[j + 1];
    return {lo.k7 + (hi.k7 - lo.k7) * f, lo.k8 + (hi.k8 - lo.k8) * f};
}

// Ring plus the shell width that acts with it, inches.
struct Section {
    float we, area, centroid, d1, d2, inertia;
    float shell_area, ring_area, transfer, own;  // the parts of area and inertia
};
Section ring_section(float Rm, float ts, float tr, float hr) {
    Section s{};
    s.we = 1.56f * std::sqrt(Rm * ts) + tr;
    const float As = s.we * ts, Ar = tr * hr;
    s.area = As + Ar;
    // Centroid from the shell face away from the ring.
    s.centroid = (As * ts / 2.0f + Ar * (ts + hr / 2.0f)) / s.area;
    s.d1 = s.centroid;
    s.d2 = hr + ts - s.centroid;
    // About the common centroid (parallel-axis theorem): each part's own
    // moment plus its area times the distance of its centroid squared.
    const float e_shell = s.centroid - ts / 2.0f, e_ring = ts + hr / 2.0f - s.centroid;
    s.shell_area = As;
    s.ring_area = Ar;
    s.transfer = As * e_shell * e_shell + Ar * e_ring * e_ring;
    s.own = s.we * ts * ts * ts / 12.0f + tr * hr * hr * hr / 12.0f;
    s.inertia = s.transfer + s.own;
    return s;
}

}  // namespace

void zick_ring_limits(bool rings, float temperature, float yield, float allowable, float shell_allowable) {
    float ring_allowable = 0.0f;
    W(sdr::kRingYield) = 0.0f;
    if (rings) {
        float material = ZMAT(comp::kShellRing) > 0.0f ? ZMAT(comp::kShellRing) : kRingMaterial;
        if (!(ZMAT(comp::kShellRing) > 0.0f) && CODE_FAMILY() == 2.0f) material = kRingMaterialFamily2;
        if (!(ZMAT(comp::kShellRing) > 0.0f) && CODE_FAMILY() == 3.0f) material = kRingMaterialFamily3;
        W(sdr::kRingMaterial) = material;
        float t = temperature;
        B_MATPRP(prop::kYield, material, t, 0.0f, 0.0f);
        W(sdr::kRingYield) = MATERIAL_RESULT.words(mres::kValue);
        t = temperature;
        B_MATPRP(prop::kAllowable, material, t, 0.0f, 0.0f);
        ring_allowable = MATERIAL_RESULT.words(mres::kValue);
        SADDLE_RESULTS(sadw::kRingMaterial) = material;
        SADDLE_RESULTS(sadw::kRingAllowable) = ring_allowable;
    }
    W(sdr::kShellYield) = yield;
    W(sdr::kYieldMin) = smaller_positive(yield, W(sdr::kRingYield));
    W(sdr::kRingLimitShear) = smaller_positive(shell_allowable, ring_allowable);
    W(sdr::kRingLimitYield90) = 0.9f * W(sdr::kYieldMin);
    W(sdr::kRingLimitYield50) = 0.5f * W(sdr::kYieldMin);
    W(sdr::kRingLimitAllowable) = 1.5f * allowable;
}

void zick_ring_saddle(bool rings, const ZickRingSaddle& s) {
    const int i = s.saddle;
    const float lpi = LENGTH_PER_INCH(), fs = psi_to_stress_unit();
    const float Q = s.load, Rm = s.mean_radius, ts = s.ts;

    // Shear in the shell stiffened by rings in the plane of the saddles.
    W(sdr::kRingShellShear + i - 1) = rings ? 0.318f * Q / (12.0f * s.radius_ft * s.net_wall) *
                                                  (s.length_ft - 2.0f * s.distance_ft - s.depth_ft) /
                                                  (s.length_ft + s.depth_ft)
                                            : 0.0f;

    const float given_thickness = RAW_INPUT(in::kStiffeningRingWidth) / lpi, given_height = RAW_INPUT(in::kStiffeningRingHeight) / lpi;
    float tr = given_thickness > 0.0f ? given_thickness : kDefaultThicknessIn;
    float hr = given_height > 0.0f ? given_height : kDefaultHeightIn;
    W(sdr::kRingMeanRadius) = Rm;
    const RingRow k = ring_coefficients(s.theta);
    W(sdr::kK7) = k.k7;
    W(sdr::kK8) = k.k8;
    const float sa = std::sin(s.alpha), ca = std::cos(s.alpha);
    const float bottom_factor = (1.0f + ca) / (kPi - s.alpha + sa * ca);

    // Bounded by the thickness limit: at most 29 steps from 3/16 in to 2 in.
    for (;;) {
        const Section sec = ring_section(Rm, ts, tr, hr);
        W(sdr::kRingEffectiveWidth) = sec.we;
        W(sdr::kRingCentroid) = sec.centroid;
        W(sdr::kRingThickness) = tr;
        W(sdr::kRingHeight) = hr;
        W(sdr::kRingFaceDistance) = sec.d1 * lpi;
        W(sdr::kRingEdgeDistance) = sec.d2 * lpi;
        W(sdr::kRingArea) = sec.area;
        W(sdr::kRingInertia) = sec.inertia;
        SADDLE_RESULTS(sadw::kRingArea) = sec.area * lpi * lpi;
        SADDLE_RESULTS(sadw::kRingEffectiveWidth) = sec.we * lpi;
        SADDLE_RESULTS(sadw::kRingShellThickness) = ts * lpi;
        SADDLE_RESULTS(sadw::kRingThickness) = tr * lpi;
        SADDLE_RESULTS(sadw::kRingHeight) = hr * lpi;
        SADDLE_RESULTS(sadw::kRingC1) = sec.centroid * lpi;
        SADDLE_RESULTS(sadw::kRingC2) = sec.d2 * lpi;
        SADDLE_RESULTS(sadw::kRingCentroid) = sec.centroid * lpi;
        SADDLE_RESULTS(sadw::kRingInertia) = sec.inertia * lpi * lpi * lpi * lpi;
        SADDLE_CHECK_VALUES(scv::kShellArea) = sec.shell_area;
        SADDLE_CHECK_VALUES(scv::kRingArea) = sec.ring_area;
        SADDLE_CHECK_VALUES(scv::kAreaDistanceSquared) = sec.transfer;
        SADDLE_CHECK_VALUES(scv::kOwnInertia) = sec.own;
        // The ring carries the load at the bottom of the shell.
        if (rings && tr > 0.0f && hr > 0.0f) W(sdr::kBottomStress + i - 1) = Q / sec.area * bottom_factor;

        // Zick's ring stresses: direct load plus bending at the shell face
        // (d1) and at the free edge of the ring (d2).
        const float direct = -k.k7 * Q / sec.area;
        float& face = W(sdr::kRingShellFace + i - 1);
        float& edge = W(sdr::kRingEdge + i - 1);
        float& ring_pressure = W(sdr::kRingPressureStress + i - 1);
        face = direct + k.k8 * Q * Rm * sec.d1 / sec.inertia;
        edge = direct - k.k8 * Q * Rm * sec.d2 / sec.inertia;
        ring_pressure = s.pressure * Rm * sec.we / sec.area;
        W(sdr::kRingShellFaceTotal + i - 1) = face + W(sdr::kPressureStress);
        W(sdr::kRingEdgeTotal + i - 1) = edge - ring_pressure;

        const bool passes = face <= W(sdr::kRingLimitShear) / fs &&
                            std::fabs(edge) <= W(sdr::kRingLimitYield50) / fs &&
                            std::fabs(W(sdr::kRingShellFaceTotal + i - 1)) <= W(sdr::kRingLimitAllowable) / fs &&
                            std::fabs(W(sdr::kRingEdgeTotal + i - 1)) <= W(sdr::kRingLimitYield90) / fs;
        if (!rings || passes || tr >= kMaxThicknessIn || given_thickness > 0.0f) break;
        tr += kThicknessStepIn;
        if (tr > kHeightGrowsAboveIn) hr += kHeightStepIn;
    }
}

void zick_ring_finish() {
    const float lpi = LENGTH_PER_INCH(), fs = psi_to_stress_unit();
    for (int i = 1; i <= 2; ++i) {
        CURRENT_COMPONENT() = static_cast<float>(46 + i);
        auto warn = [](std::int64_t number) { B_MESSAG(number, msg::kWarning, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f); };
        // A compressive shell-face stress is not limited by the shear limit.
        if (fs * W(sdr::kRingShellFace + i - 1) > W(sdr::kRingLimitShear)) warn(msg::kSaddleRingShellFace);
        if (std::fabs(fs * W(sdr::kRingEdge + i - 1)) > W(sdr::kRingLimitYield50)) warn(msg::kSaddleRingEdge);
        if (std::fabs(fs * W(sdr::kRingShellFaceTotal + i - 1)) > W(sdr::kRingLimitAllowable))
            warn(msg::kSaddleRingShellFaceWithPressure);
        if (std::fabs(fs * W(sdr::kRingEdgeTotal + i - 1)) > W(sdr::kRingLimitYield90))
            warn(msg::kSaddleRingEdgeLessPressure);
    }
    CURRENT_COMPONENT() = 1.0f;

    // The shell's ring: one per saddle unless counted already.
    const float tr = W(sdr::kRingThickness) * lpi, hr = W(sdr::kRingHeight) * lpi;
    if (!(ZNO(comp::kShellRing) > 0.0f)) ZNO(comp::kShellRing) = 2.0f;
    if (!(ZTKS(comp::kShellRing) > 0.0f)) ZTKS(comp::kShellRing) = tr;
    if (!(ZDIMA(comp::kShellRing) > 0.0f)) ZDIMA(comp::kShellRing) = hr;

    // The shell's stored section takes the rings; the saddle record waits.
    std::array<float, kSavedWords> saddle_record;
    for (int k = 1; k <= kSavedWords; ++k) saddle_record[k - 1] = COMPONENT_RECORD(k);
    std::int64_t not_stored = 0;
    DSKIO(store::kRead, 0, 0, 1, not_stored);
    for (int k = 1; k <= kSavedWords; ++k) COMPONENT_RECORD(k) = COMPONENT_WORKAREA(k);
    if (!(RAW_INPUT(in::kShellStiffenerSpacing) > 0.0f)) {
        // The saddle rings stiffen the shell at the saddle spacing; where
        // the external-pressure design allows a shorter length between
        // rings, intermediate rings halve the bays once or twice: 1 ring
        // more for two bays, 3 for four.
        const float x_cg = ZDIMH(slot::kTubesheetShellSide);
        float spacing = std::fabs(x_cg - ZDIMA(comp::kSupportA)) + std::fabs(x_cg - ZDIMA(comp::kSupportB));
        const float allowed = COMPONENT_RECORD(dcb::kFinalLength);
        if (allowed > 0.0f && allowed < spacing) {
            ZNO(comp::kShellRing) += 1.0f;
            spacing /= 2.0f;
            if (spacing > allowed) {
                ZNO(comp::kShellRing) += 2.0f;
                spacing /= 2.0f;
            }
        }
        COMPONENT_RECORD(shr::kSpacing) = spacing;
        ZDIMG(comp::kShell) = spacing;
        B_CMPSET(1, 0, 0);
        COMPONENT_RECORD(shr::kSpacing) = spacing;
    }
    COMPONENT_RECORD(shr::kRings) = ZNO(comp::kShellRing);
    COMPONENT_RECORD(shr::kGivenRingThickness) = std::max(tr, ZTKS(comp::kShellRing));
    COMPONENT_RECORD(shr::kGivenRingHeight) = std::max(hr, ZDIMA(comp::kShellRing));
    B_ZICRES(RAW_INPUT(in::kShellCode) == 6.0f ? 127 : 1);
    DSKIO(store::kStore, store::kFromRecord, 3, 1, not_stored);
    for (int k = 1; k <= kSavedWords; ++k) COMPONENT_RECORD(k) = saddle_record[k - 1];
}
