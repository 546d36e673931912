#include "bundle/baffle_spacing.h"

#include <algorithm>
#include <cstdint>

#include "common/component_master.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "services/message_recorder.h"
#include "common/whole_number.h"

namespace {

constexpr int kFrontTubesheet = 11, kFrontCladding = 15, kRearCladding = 16, kTubeProjections = 37, kTubes = 38,
              kBaffles = 39, kTieRods = 40, kInletEnd = 41, kOutletEnd = 42, kPassArrangement = 44,
              kOutletNozzle = 74;

// The three lengths count as closing within 0.01 % of the tube length.
constexpr float kCloseBelow = 0.9999f, kCloseAbove = 1.0001f;
// Half a U-bend's arc per unit of its radius.
constexpr float kBendArcPerRadius = 3.142f;

// A support count as entered; 0 or less (-1 is "given as zero") is none.
std::int64_t count(float value) { return std::max<std::int64_t>(0, whole_int(value)); }
// A distance of a component field; 0 or less is not given.
float given_length(float value) { return std::max(0.0f, value); }

void warn(std::int64_t number) {
    const float previous = CURRENT_COMPONENT();
    CURRENT_COMPONENT() = static_cast<float>(kBaffles);
    B_MESSAG(number, msg::kWarning, 1, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
    CURRENT_COMPONENT() = previous;
}

// The lengths a call works out; without baffle supports (a given span
// between the tubesheets) they stay 0.
struct Closure {
    float L1 = 0.0f, L2 = 0.0f;  // inlet and outlet lengths
    float L3 = 0.0f, L4 = 0.0f;  // inlet and outlet nozzle distances
    float inlet_segment = 0.0f;  // SINSEG
    float outlet_span = 0.0f;    // SOUT2
    std::int64_t NB1 = 0, NB2 = 0, NB3 = 0, NB4 = 0;
};

// The end lengths closed against the tube length L, the spans at the two
// ends (front and rear dead lengths T1, T2; rear head code A202).
Closure close_lengths(float L, float T1, float T2, int A202) {
    Closure c;
    const float W = ZARR29(kBaffles);
    auto closes = [&] {
        const float sum = c.L1 + W + c.L2;
        return kCloseBelow * L <= sum && sum <= kCloseAbove * L;
    };
    auto share_remainder = [&] { c.L1 = c.L2 = (L - W) / 2.0f; };
    float& support = ZARR31(kInletEnd);  // outlet support position
    const float arrangement = ZARR21(kBaffles);
    const bool outlet_support = arrangement == 1.0f || arrangement > 2.0f;

    // 4. Support counts (baffle type 5 only) and the given end lengths.
    if (ZTYP(kBaffles) == 5.0f) {
        c.NB1 = count(RAW_INPUT(in::kType5SupportsFirst));
        c.NB2 = count(RAW_INPUT(in::kType5SupportsSecond));
        c.NB3 = count(RAW_INPUT(in::kType5SupportsThird));
        c.NB4 = count(ZARR20(kBaffles));
    }
    c.L1 = ZARR29(kInletEnd);
    c.L2 = ZARR29(kOutletEnd);

    // 5. Nozzle distances by the shell arrangement.
    const float D23 = given_length(ZARR23(kBaffles)), D25 = given_length(ZARR25(kBaffles));
    if (D23 > 0.0f || D25 > 0.0f) {
        switch (whole_int(RAW_INPUT(in::kShellCode))) {
        case 1:
            if (whole_int(ZARR16(kOutletNozzle)) == 1) {
                c.L3 = D23;
                c.L4 = D25;
            } else {
                c.L3 = D25;
                c.L4 = D23;
            }
            break;
        case 2: c.L3 = D23; break;
        case 5: c.L3 = c.L4 = D25; break;
        case 9: c.L3 = c.L4 = D23; break;
        default: break;
        }
    }

    // 6. Inlet closure: the inlet length from its nozzle distance.
    if (c.L3 > 0.0f) {
        c.L1 = T1 + c.L3;
        if (L < c.L1 + W + T2) {
            share_remainder();
            c.L3 = c.L4 = 0.0f;
            warn(msg::kBaffleNozzleDistancesDropped);
        }
        if (!closes()) {
            if (c.L3 == 0.0f) {
                c.L1 = L - W - c.L2;
            } else {
                c.L2 = L - W - c.L1;
                if (c.L4 > 0.0f) support = c.L2 - c.L4;
                if (support < 0.0f || support > c.L2) {
                    c.L2 = 0.0f;
                    support = 0.0f;
                    warn(msg::kOutletSupportPlateDropped);
                }
            }
        }
    }

    // 7. Outlet closure: the outlet length from its nozzle distance, to the
    // rear dead length or, in a bundle with an outlet support, to the support.
    if (c.L4 > 0.0f) {
        const bool rear_support_head = A202 == 5 || A202 == 6 || A202 == 7;
        if (rear_support_head && outlet_support) {
            c.L2 = c.L4 + support;
            if (L < T1 + W + c.L2) {
                share_remainder();
                c.L3 = c.L4 = 0.0f;
                warn(msg::kBaffleNozzleDistancesDropped);
            }
            if (!closes()) {
                if (c.L3 != 0.0f) {
                    c.L2 = L - W - c.L1;
                    support = c.L2 - c.L4;
                    if (support < 0.0f) {
                        c.L2 = 0.0f;
                        support = 0.0f;
                        warn(msg::kOutletSupportPlateDropped);
                    }
                } else {
                    c.L1 = L - W - c.L2;
                }
            }
        } else {
            c.L2 = c.L4 + T2;
            if (L < T1 + W + c.L2) {
                share_remainder();
                // These rear heads keep their nozzle distances.
                if (!rear_support_head) c.L3 = c.L4 = 0.0f;
                warn(msg::kBaffleNozzleDistancesDropped);
            }
            if (!closes()) {
                if (c.L3 != 0.0f) {
                    c.L2 = L - W - c.L1;
                    warn(msg::kBaffleNozzleDistancesDropped);
                } else {
                    c.L1 = L - W - c.L2;
                }
            }
        }
    }

    // 8. End spans, each lengthened by array 28 of the tie rods; the inlet
    // span shared by the NB1 supports in it.
    if (c.L3 == 0.0f) c.L3 = c.L1 - T1;
    const float added = ZARR28(kTieRods);
    const float inlet_span = c.L1 - T1 + added;
    const float outlet_span = c.L2 - T2 + added;
    c.inlet_segment = inlet_span / static_cast<float>(c.NB1 + 1);

    // 9. Outlet span by the rear head; X the outlet support's mid-plane.
    const float X = support - 0.5f * ZTKS(kBaffles);
    const float shared = outlet_span / static_cast<float>(c.NB2 + 1);
    if ((A202 == 5 || A202 == 6) && outlet_support) {
        c.outlet_span = std::max((outlet_span - X) / static_cast<float>(c.NB2 + 1), X - T2);
        if (c.L4 == 0.0f) c.L4 = c.L2 - support;
    } else if (A202 == 7) {
        // U-tubes: the bend's arc, shared by the supports within the bend.
        float bend = kBendArcPerRadius * ZARR28(kTubes);
        const int bend_supports = whole_int(ZARR22(kBaffles));
        if (outlet_support) {
            if (bend_supports > 0) bend /= static_cast<float>(bend_supports + 1);
            c.outlet_span = std::max((outlet_span - X) / static_cast<float>(c.NB2 + 1), X + bend);
            if (c.L4 == 0.0f) c.L4 = c.L2 - support;
        } else {
            if (bend_supports > 0) {
                bend /= static_cast<float>(bend_supports + 1);
                c.outlet_span = std::max(outlet_span + bend, c.L2 + bend);
            } else {
                // Unsupported bend: both straight legs and the arc (TEMA
                // RCB-4.52 counts the U-bend span this way).
                c.outlet_span = outlet_span + bend + c.L2;
            }
            if (c.L4 == 0.0f) c.L4 = c.L2;
        }
        ZARR31(kBaffles) = c.outlet_span;
    } else {
        c.outlet_span = shared;
        if (c.L4 == 0.0f) c.L4 = c.L2 - T2;
    }
    return c;
}

}  // namespace

void B_BAFSPC(float& span, float& factor, float& factored_span, const float& tubesheet_thickness) {
    // 1. Span factors at the ends, between the tubesheets and between
    // supports; the German-code families take the lower ones.
    const int design_code = whole_int(DESIGN_CODE());
    const bool lower_factors = design_code == 2 || design_code == 4;
    const float F1 = lower_factors ? 0.7f : 0.8f;
    const float F2 = F1;
    const float F3 = lower_factors ? 0.5f : 0.6f;
    const float F4 = 1.0f;

    // 2. Dead lengths in the tubesheets: thickness, cladding and the fillet
    // of the tube joint; a U-tube bundle has none at the rear.
    const float TTS = tubesheet_thickness;
    const int A202 = whole_int(RAW_INPUT(in::kRearEndCode));
    const float T1 = TTS + ZTKS(kFrontCladding) + ZDIMG(kTubeProjections);
    const float T2 = A202 == 7 ? 0.0f : TTS + ZTKS(kRearCladding) + ZDIMI(kTubeProjections);

    // 3. A given span between the tubesheets means no baffle supports: the
    // end lengths and counts are not worked out and are stored as 0.
    float span_tubesheets = 0.0f;
    Closure c;
    if (ZARR30(kBaffles) > 0.0f) span_tubesheets = ZARR30(kBaffles) - T1 - T2;
    else c = close_lengths(ZDIMB(kTubes), T1, T2, A202);

    // 10. The governing span: between the tubesheets when given, else
    // between supports unless an end span is longer when factored.
    const float between_supports = ZARR30(kTieRods);
    const float K1 = c.inlet_segment * F1, K2 = c.outlet_span * F2, K3 = span_tubesheets * F3,
                K4 = between_supports * F4;
    if (K3 > 0.0f) {
        factor = F3;
        factored_span = K3;
        span = span_tubesheets;
    } else if (K1 < K4 && K2 < K4) {
        factor = F4;
        factored_span = K4;
        span = between_supports;
    } else {
        factor = F1;
        factored_span = std::max(K1, K2);
        span = std::max(c.inlet_segment, c.outlet_span);
    }
    // A bundle with no baffled length whose closure gives no span (no
    // supports and no end lengths) holds its tubes by the two tubesheets
    // only: the span between them with that factor, never a span of 0 that
    // no check can fail.
    const float held_by_tubesheets = ZDIMB(kTubes) - T1 - T2;
    const bool baffled = ZARR29(kBaffles) > 0.0f;
    if (!(factored_span > 0.0f) && !baffled && held_by_tubesheets > 0.0f) {
        span = held_by_tubesheets;
        factor = F3;
        factored_span = span * F3;
    }

    // 11. Given span and factor.
    const float given_span = RAW_INPUT(in::kGivenTubeSpan), given_factor = RAW_INPUT(in::kGivenSpanFactor);
    if (given_span > 0.0f) span = given_span;
    if (given_factor > 0.0f) factor = given_factor;
    if (given_span > 0.0f || given_factor > 0.0f) factored_span = span * factor;
    ZARR25(kTubes) = factor;
    ZARR26(kTubes) = factored_span;
    ZARR31(kTubes) = span;

    // 12.
    ZDIMD(kBaffles) = c.L3;
    ZDIMF(kBaffles) = c.L4;
    ZARR31(kOutletEnd) = TTS - ZDIMC(kFrontTubesheet) + c.L3;
    ZARR28(kInletEnd) = c.L1;
    ZARR28(kOutletEnd) = c.L2;
    ZARR28(kPassArrangement) = static_cast<float>(c.NB1);
    ZARR29(kPassArrangement) = static_cast<float>(c.NB2);
    ZARR27(kPassArrangement) = static_cast<float>(c.NB3);
    ZARR20(kPassArrangement) = static_cast<float>(c.NB4);
}
