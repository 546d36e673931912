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

// What the closure works against: the tube length L, the dead lengths in
// the front and rear tubesheets T1 and T2, the baffled length W, the rear
// head code A202 and whether the bundle has an outlet support.
struct Ends {
    float L = 0.0f, T1 = 0.0f, T2 = 0.0f, W = 0.0f;
    int A202 = 0;
    bool outlet_support = false;
};

// The outlet support's position (array 31 of the inlet end).
float& support_position() { return ZARR31(kInletEnd); }

bool closes(const Closure& c, const Ends& e) {
    const float sum = c.L1 + e.W + c.L2;
    return kCloseBelow * e.L <= sum && sum <= kCloseAbove * e.L;
}
void share_remainder(Closure& c, const Ends& e) { c.L1 = c.L2 = (e.L - e.W) / 2.0f; }

// 4. Support counts (baffle type 5 only) and the given end lengths.
void counts_and_given_lengths(Closure& c) {
    if (ZTYP(kBaffles) == 5.0f) {
        c.NB1 = count(RAW_INPUT(in::kType5SupportsFirst));
        c.NB2 = count(RAW_INPUT(in::kType5SupportsSecond));
        c.NB3 = count(RAW_INPUT(in::kType5SupportsThird));
        c.NB4 = count(ZARR20(kBaffles));
    }
    c.L1 = ZARR29(kInletEnd);
    c.L2 = ZARR29(kOutletEnd);
}

// 5. Nozzle distances by the shell arrangement.
void nozzle_distances(Closure& c) {
    const float D23 = given_length(ZARR23(kBaffles)), D25 = given_length(ZARR25(kBaffles));
    if (!(D23 > 0.0f || D25 > 0.0f)) return;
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
void close_inlet(Closure& c, const Ends& e) {
    if (!(c.L3 > 0.0f)) return;
    float& support = support_position();
    c.L1 = e.T1 + c.L3;
    if (e.L < c.L1 + e.W + e.T2) {
        share_remainder(c, e);
        c.L3 = c.L4 = 0.0f;
        warn(msg::kBaffleNozzleDistancesDropped);
    }
    if (closes(c, e)) return;
    if (c.L3 == 0.0f) {
        c.L1 = e.L - e.W - c.L2;
    } else {
        c.L2 = e.L - e.W - c.L1;
        if (c.L4 > 0.0f) support = c.L2 - c.L4;
        if (support < 0.0f || support > c.L2) {
            c.L2 = 0.0f;
            support = 0.0f;
            warn(msg::kOutletSupportPlateDropped);
        }
    }
}

// 7. Outlet closure: the outlet length from its nozzle distance, to the
// rear dead length or, in a bundle with an outlet support, to the support.
void close_outlet(Closure& c, const Ends& e) {
    if (!(c.L4 > 0.0f)) return;
    float& support = support_position();
    const bool rear_support_head = e.A202 == 5 || e.A202 == 6 || e.A202 == 7;
    if (rear_support_head && e.outlet_support) {
        c.L2 = c.L4 + support;
        if (e.L < e.T1 + e.W + c.L2) {
            share_remainder(c, e);
            c.L3 = c.L4 = 0.0f;
            warn(msg::kBaffleNozzleDistancesDropped);
        }
        if (!closes(c, e)) {
            if (c.L3 != 0.0f) {
                c.L2 = e.L - e.W - c.L1;
                support = c.L2 - c.L4;
                if (support < 0.0f) {
                    c.L2 = 0.0f;
                    support = 0.0f;
                    warn(msg::kOutletSupportPlateDropped);
                }
            } else {
                c.L1 = e.L - e.W - c.L2;
            }
        }
    } else {
        c.L2 = c.L4 + e.T2;
        if (e.L < e.T1 + e.W + c.L2) {
            share_remainder(c, e);
            // These rear heads keep their nozzle distances.
            if (!rear_support_head) c.L3 = c.L4 = 0.0f;
            warn(msg::kBaffleNozzleDistancesDropped);
        }
        if (!closes(c, e)) {
            if (c.L3 != 0.0f) {
                c.L2 = e.L - e.W - c.L1;
                warn(msg::kBaffleNozzleDistancesDropped);
            } else {
                c.L1 = e.L - e.W - c.L2;
            }
        }
    }
}

// 8. End spans, each lengthened by array 28 of the tie rods; the inlet span
// shared by the NB1 supports in it. Returns the outlet end's span.
float end_spans(Closure& c, const Ends& e) {
    if (c.L3 == 0.0f) c.L3 = c.L1 - e.T1;
    const float added = ZARR28(kTieRods);
    const float inlet_span = c.L1 - e.T1 + added;
    const float outlet_span = c.L2 - e.T2 + added;
    c.inlet_segment = inlet_span / static_cast<float>(c.NB1 + 1);
    return outlet_span;
}

// 9. Outlet span by the rear head; X the outlet support's mid-plane.
void outlet_span_by_rear_head(Closure& c, const Ends& e, float outlet_span) {
    const float support = support_position();
    const float X = support - 0.5f * ZTKS(kBaffles);
    const float shared = outlet_span / static_cast<float>(c.NB2 + 1);
    if ((e.A202 == 5 || e.A202 == 6) && e.outlet_support) {
        c.outlet_span = std::max((outlet_span - X) / static_cast<float>(c.NB2 + 1), X - e.T2);
        if (c.L4 == 0.0f) c.L4 = c.L2 - support;
    } else if (e.A202 == 7) {
        // U-tubes: the bend's arc, shared by the supports within the bend.
        float bend = kBendArcPerRadius * ZARR28(kTubes);
        const int bend_supports = whole_int(ZARR22(kBaffles));
        if (e.outlet_support) {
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
        if (c.L4 == 0.0f) c.L4 = c.L2 - e.T2;
    }
}

// The end lengths closed against the tube length L, the spans at the two
// ends (front and rear dead lengths T1, T2; rear head code A202), in steps:
//   4  counts_and_given_lengths   support counts, the given end lengths
//   5  nozzle_distances           by the shell arrangement
//   6  close_inlet                the inlet length from its nozzle distance
//   7  close_outlet               the outlet length from its nozzle distance
//   8  end_spans                  the end spans and the inlet segment
//   9  outlet_span_by_rear_head   the outlet span
Closure close_lengths(float L, float T1, float T2, int A202) {
    const float arrangement = ZARR21(kBaffles);
    const Ends e{L, T1, T2, ZARR29(kBaffles), A202, arrangement == 1.0f || arrangement > 2.0f};
    Closure c;
    counts_and_given_lengths(c);
    nozzle_distances(c);
    close_inlet(c, e);
    close_outlet(c, e);
    const float outlet_span = end_spans(c, e);
    outlet_span_by_rear_head(c, e, outlet_span);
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
