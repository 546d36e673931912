#include "flanges/flange_sections.h"

#include <cmath>

#include "common/run_control.h"

namespace {

constexpr float kPi = 3.1416f;

// Cover coefficient curves c(y) = A + B / y + C / y^2 at the nodes xi of
// the curve parameter.
struct Curve {
    float xi, A, B, C;
};
constexpr Curve kCurves[] = {
    {1.0f, 0.7485f, -0.0666f, -0.2332f}, {1.25f, 0.885f, -0.2307f, -0.2015f}, {1.5f, 0.9863f, -0.3033f, -0.2308f},
    {1.75f, 1.157f, -0.5736f, -0.1304f}, {2.0f, 1.322f, -0.8208f, -0.0464f},  {2.5f, 1.411f, -0.8005f, -0.1524f},
    {3.0f, 1.489f, -0.7929f, -0.2369f},
};

}  // namespace

float large_flange_diameter() {
    return UNIT_SYSTEM() <= 1.0f ? kLargeFlangeDiameterMm / 25.4f : kLargeFlangeDiameterMm;
}

void B_FLGHUB(const float& di, const float& hF, const float& H, const float& mean_hub, const float& W,
              const float& Zn, const float& b, const float& Wn, float& ratio, float& factor, float& large_thickness,
              float& thickness) {
    ratio = (H - hF) / hF;
    const float g = 2.0f * mean_hub / b;
    factor = (g * ratio + 1.0f) / (g * (ratio * ratio + 2.0f * ratio) + 1.0f);
    if (di > large_flange_diameter()) {
        large_thickness = 0.0f;
        const float term = 1.06f * W - 2.0f * Zn;
        if (term > 0.0f) large_thickness = factor * std::sqrt(term / b);
        thickness = large_thickness;
    } else if (1.27f * Wn > Zn) {
        thickness = factor * std::sqrt((1.27f * Wn - Zn) / b);
    }
}

void B_FLGSEC(const FlangeSectionCall& call) {
    const float &hF = call.hF, &H = call.H, &dA = call.dA, &di = call.di, &reduced_hole = call.reduced_hole,
                &sF = call.sF, &g = call.g, &s0 = call.s0, &MS = call.MS, &MO = call.MO, &MT = call.MT,
                &hub_seating = call.hub_seating, &hub_operating = call.hub_operating, &hub_test = call.hub_test;
    float &WA = call.WA, &WA_prime = call.WA_prime, &WA_used = call.WA_used, &ring_only = call.ring_only, &x = call.x,
          &H_less_x = call.H_less_x, &WB_used = call.WB_used, &WB = call.WB, &WB_prime = call.WB_prime,
          &ratio_seating_A = call.ratio_seating_A, &ratio_operating_A = call.ratio_operating_A,
          &ratio_test_A = call.ratio_test_A, &ratio_hub_seating = call.ratio_hub_seating,
          &ratio_hub_operating = call.ratio_hub_operating, &ratio_hub_test = call.ratio_hub_test,
          &ratio_seating_B = call.ratio_seating_B, &ratio_operating_B = call.ratio_operating_B,
          &ratio_test_B = call.ratio_test_B;
    const bool large = di > large_flange_diameter();
    const float m = dA - di - 2.0f * reduced_hole;
    // 1-3. Section A-A and the ring alone.
    WA = 0.7854f * (m * hF * hF + (di + sF) * (sF * sF - g * g));
    WA_prime = 1.2f * kPi / 4.0f *
               (m * hF * hF + 0.8f * (di + sF) * (sF * sF - g * g) + 0.1f * sF * (di + sF) * hF);
    WA_used = large ? WA_prime : WA;
    ring_only = kPi / 4.0f * hF * hF * (dA - 2.0f * reduced_hole);
    ratio_seating_A = MS / WA_used;
    ratio_operating_A = MO / WA_used;
    ratio_test_A = MT / WA_used;
    ratio_hub_seating = hub_seating / ring_only;
    ratio_hub_operating = hub_operating / ring_only;
    ratio_hub_test = hub_test / ring_only;
    // 4-5. Section B-B.
    x = (hF + (H - hF) * (sF + s0) / m) / 2.0f;
    H_less_x = H - x;
    WB = kPi * (m * x * x + 0.25f * (di + s0) * (s0 * s0 - g * g));
    WB_prime = 1.2f * kPi * (m * x * x + 0.2f * (di + s0) * (s0 * s0 - g * g) + 0.05f * s0 * (di + s0) * (H - x));
    WB_used = large ? WB_prime : WB;
    ratio_seating_B = MS / WB_used;
    ratio_operating_B = MO / WB_used;
    ratio_test_B = MT / WB_used;
}

void B_CRVFIT(const float& x, const float& y, float& coefficient) {
    coefficient = 0.0f;
    if (x < 1.0f || x > 3.0f) return;
    constexpr int n = static_cast<int>(std::size(kCurves));
    float c[n];
    for (int i = 0; i < n; ++i) c[i] = kCurves[i].A + kCurves[i].B / y + kCurves[i].C / (y * y);
    for (int i = 0; i < n; ++i) {
        if (x == kCurves[i].xi) {
            coefficient = c[i];
            return;
        }
        if (i + 1 < n && x > kCurves[i].xi && x < kCurves[i + 1].xi) {
            coefficient = c[i] + (c[i + 1] - c[i]) * (x - kCurves[i].xi) / (kCurves[i + 1].xi - kCurves[i].xi);
            return;
        }
    }
}
