#include "flanges/floating_head_flange.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "common/component_store.h"
#include "common/flange_input.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "services/loop_codes.h"
#include "services/message_recorder.h"
#include "services/rounding.h"
#include "flanges/floating_head_cover.h"
#include "flanges/gasket_bolts.h"
#include "materials/design_factors.h"
#include "materials/material_lookup.h"
#include "materials/material_result.h"
#include "common/whole_number.h"

namespace {

constexpr float kPi = 3.1416f;
constexpr std::int64_t kBoltRows = 36;
constexpr int kFloatingHead = 18;
constexpr int kRingPasses = 5000;
constexpr int kCountPasses = 1000;       // bolt counts tried on one size

float& rec(int record, int word) { return COMPONENT_RECORD((record - 1) * 100 + word); }

// Words of one record written together, each as {word, value}; the values
// are all taken before the first word is written.
struct WordValue {
    int word;
    float value;
};
void put(int record, std::initializer_list<WordValue> words) {
    for (const WordValue& w : words) rec(record, w.word) = w.value;
}

// The seating condition and the test condition kept apart. Seating checks
// the strength at ambient temperature (kind 5) with f_s; the test checks the
// strength at test temperature with f_x. Where kind 5 is the yield strength
// both are the kind-5 value with f_s (1.05 unless given); where kind 5 is an
// allowable stress seating takes f_s = 1 (unless given) and the test takes
// the yield strength with the test factor 1/0.9 (design_factors.h).
// Record 3 words of the test condition:
constexpr int kTestFactorWord = 77;         // f_x
constexpr int kFlangeTestStrengthWord = 78; // K_x at ambient temperature
constexpr int kTestAllowableWord = 79;      // K_x / f_x
constexpr int kBoltTestStrengthWord = 80;   // bolt strength at test temperature
constexpr int kBoltSeatingZWord = 81;       // sqrt(4 S_b'' / pi), seating
constexpr int kRingTestStrengthWord = 82;   // backing ring at test temperature
// Words of the joint that the floating tubesheet's analysis reads back
// (floating_flange_joint): record 1 the bolt circle; record 2 the first of
// the five forces of the concave (tube-side) and convex (shell-side) cases,
// the gasket's reaction diameter and moment arm; record 3 the seating force.
constexpr int kBoltCircleWord = 7;        // record 1
constexpr int kConcaveForcesWord = 86, kConvexForcesWord = 91, kTestForcesWord = 96;  // record 2
constexpr int kForcesSumOffset = 4;       // S, the fifth of the five forces
constexpr int kGasketReactionWord = 79, kGasketLeverWord = 84;  // record 2
constexpr int kSeatingForceWord = 1;      // record 3

float fine() { return RUN_CONTROL(rc::kRound1); }
float up(float v, float increment) { return B_ROUND(v, 1.0f, increment); }
float down(float v, float increment) { return B_ROUND(v, -1.0f, increment); }
float whole_up(float v) { return B_ROUND(v, 1.0f, 1.0f); }

float look(std::int64_t kind, float material, float temperature) {
    float t = temperature;
    B_MATPRP(kind, material, t, 0.0f, 0.0f);
    return MATERIAL_RESULT.words(mres::kValue);
}

void store_forces(const IfhForces& f, int first) {
    put(2, {{first, f.D}, {first + 1, f.T}, {first + 2, f.G}, {first + 3, f.r}, {first + 4, f.S}});
}



// Steps 1-3: the unit factors, the defaults of the input and the values the
// kind fixes.
struct JointSetting {
    float u = 1, ambient = 0, p_t = 0, p_s = 0, p_x = 0;
    bool allowable = false;
    float f_s = 0, f_x = 0, bolt_kind = 0;
    int kind = 0;
    float direction = 1, R_x = 0, c2 = 0;
};
JointSetting joint_setting(const FloatingHeadInput& input, FloatingHeadCoverResult& cover_result) {
    auto word = [&](int w) { return input(w); };
    JointSetting j;
    // 1. Units: u millimetres per length unit; theta_a the ambient reference.
    const bool us = UNIT_SYSTEM() == 1.0f;
    j.u = us ? 25.4f : 1.0f;
    j.ambient = us ? 70.0f : 20.0f;
    rec(3, 70) = j.ambient;
    j.p_t = 10.0f * word(fhi::kTubePressure);
    j.p_s = 10.0f * word(fhi::kShellPressure);
    // 2. Defaults.
    if (word(fhi::kThicknessAllowance) > 0.0f) cover_result(fhcr::kAllowanceC1) = word(fhi::kThicknessAllowance);
    else if (word(fhi::kThicknessAllowance) == -1.0f) cover_result(fhcr::kAllowanceC1) = 0.0f;
    const float phi = word(fhi::kTestFactor) > 0.0f ? word(fhi::kTestFactor) : 1.3f;
    j.p_x = phi * j.p_t;
    j.allowable = strength_is_allowable_stress();
    j.f_s = word(fhi::kSeatingFactor) > 0.0f ? word(fhi::kSeatingFactor) : (j.allowable ? 1.0f : 1.05f);
    if (word(fhi::kSeatingFloor) > j.f_s) j.f_s = word(fhi::kSeatingFloor);
    j.f_x = j.allowable ? default_test_factor() : j.f_s;
    rec(3, kTestFactorWord) = j.f_x;
    j.bolt_kind = word(fhi::kBoltKind) != 0.0f ? word(fhi::kBoltKind) : RUN_CONTROL(rc::kBoltKindDefault);
    cover_result(fhcr::kSafety) = word(fhi::kSafetyFactor);
    cover_result(fhcr::kSecondSafety) = word(fhi::kSecondSafety);
    rec(3, 50) = word(fhi::kSafetyFactor);
    rec(3, 25) = 1.2f;
    // 3.
    j.kind = whole_int(word(fhi::kKind));
    j.direction = (j.kind == 9 && UNIT_SYSTEM() == 2.0f) ? -1.0f : 1.0f;
    j.R_x = std::max(word(fhi::kTubeSideValue1), word(fhi::kTubeSideValue2));
    j.c2 = word(fhi::kShellCorrosion) + word(fhi::kTubeCorrosion);
    return j;
}

// Steps 5-6: the design safety factor S, from the input or, for flange
// materials of groups 6 and 10, from their own words.
float design_safety(const FloatingHeadInput& input, float flange_material, FloatingHeadCoverResult& cover_result) {
    float t0 = 0.0f;
    B_MATPRP(prop::kGeneral, flange_material, t0, 0.0f, 0.0f);
    const int flange_group = whole_int(MATERIAL_RESULT.words(mres::kGroup));
    if (flange_group == 6 || flange_group == 10) {
        cover_result(fhcr::kSafety) = input(fhi::kSafetyGroups6And10) > 0.0f ? input(fhi::kSafetyGroups6And10) : 1.0f;
        cover_result(fhcr::kSecondSafety) =
            input(fhi::kSecondSafetyGroups6And10) > 0.0f ? input(fhi::kSecondSafetyGroups6And10) : 1.2f;
        rec(3, 50) = cover_result(fhcr::kSafety);
    }
    return cover_result(fhcr::kSafety);
}

// Step 7: strengths and moduli of the flange, backing ring, cover, bolting
// and the further material, recorded for component 18.
struct JointStrengths {
    float K = 0, K20 = 0, E_fl = 0;           // flange at theta and theta_a
    float K_R = 0, K_R20 = 0, K_Rx = 0;       // backing ring (kind 5)
    float K_x = 0;                            // flange at test
    float product_form = 0, cover_group = 0, K_c = 0, K_c20 = 0, E_c = 0;
    float K_b = 0, K_b20 = 0, K_bx = 0;       // bolting
};
JointStrengths joint_strengths(const FloatingHeadInput& input, int kind, float theta, float ambient) {
    auto word = [&](int w) { return input(w); };
    JointStrengths m;
    const float flange_material = word(fhi::kFlangeMaterial);
    m.K = look(prop::kAllowable, flange_material, theta);
    m.K20 = look(prop::kAllowable, flange_material, ambient);
    m.E_fl = look(prop::kModulus, flange_material, theta) * 1.0e6f;
    rec(1, 13) = m.K;
    rec(1, 15) = m.K20;
    rec(3, 30) = m.E_fl;
    const float ring_material = word(fhi::kBackingRingMaterial);
    if (kind == 5) {
        m.K_R = look(prop::kAllowable, ring_material, theta);
        m.K_R20 = look(prop::kAllowable, ring_material, ambient);
    }
    rec(1, 16) = m.K_R;
    rec(3, 49) = m.K_R20;
    m.K_Rx = kind == 5 ? test_strength_or(ring_material, ambient, m.K_R20) : 0.0f;
    rec(3, kRingTestStrengthWord) = m.K_Rx;
    m.K_x = test_strength_or(flange_material, ambient, m.K20);
    rec(3, kFlangeTestStrengthWord) = m.K_x;
    const float cover_material = word(fhi::kCoverMaterial);
    float t0 = 0.0f;
    B_MATPRP(prop::kGeneral, cover_material, t0, 0.0f, 0.0f);
    m.product_form = MATERIAL_RESULT.words(mres::kClass);
    m.cover_group = MATERIAL_RESULT.words(mres::kGroup);
    m.K_c = look(prop::kAllowable, cover_material, theta);
    m.K_c20 = look(prop::kAllowable, cover_material, ambient);
    m.E_c = look(prop::kModulus, cover_material, theta) * 1.0e6f;
    rec(3, 26) = m.K_c;
    rec(3, 73) = m.K_c20;
    const float bolt_material = word(fhi::kBoltMaterial);
    m.K_b = look(prop::kAllowable, bolt_material, theta);
    m.K_b20 = look(prop::kAllowable, bolt_material, ambient);
    rec(1, 17) = m.K_b;
    rec(1, 18) = m.K_b20;
    m.K_bx = test_strength_or(bolt_material, ambient, m.K_b20);
    rec(3, kBoltTestStrengthWord) = m.K_bx;
    const float further = word(fhi::kFurtherMaterial);
    put(3, {{58, further}, {59, look(prop::kAllowable, further, theta)}, {60, look(prop::kAllowable, further, ambient)}});
    put(3, {{68, flange_material}, {69, bolt_material}, {71, word(fhi::kGasketMaterial)}, {72, cover_material},
            {74, ring_material}});
    return m;
}

// Step 8: a requested bolt size, asked of the bolt table in millimetres.
float requested_bolt_size(const FloatingHeadInput& input, float u) {
    float q = 0.0f;
    if (input(fhi::kBoltSizeFromBolting) > 0.0f) q = input(fhi::kBoltSizeFromBolting) * u;
    if (RAW_INPUT(in::kBoltSizeRequested) > 0.0f) q = RAW_INPUT(in::kBoltSizeRequested);
    if (input(fhi::kBoltSizeGiven) > 0.0f) q = input(fhi::kBoltSizeGiven) * u;
    return q;
}

// Step 9: the gasket width b; the gasket factors k1 and k0 KD land in
// record 3 words 23 and 24.
float gasket_width(const FloatingHeadInput& input, float u) {
    auto word = [&](int w) { return input(w); };
    const float b = word(fhi::kGasketWidthGiven) > 0.0f ? word(fhi::kGasketWidthGiven) : 10.0f / u;
    float unused3 = 0, k0kd_1 = 0, k1_1 = 0, unused6 = 0, k0kd_2 = 0, k1_2 = 0, gasket_kind = 0;
    float& thickness = rec(1, 48);
    float& k1 = rec(3, 23);
    float& k0kd = rec(3, 24);
    thickness = k1 = k0kd = 0.0f;
    const std::int64_t no_type = 0;
    B_GSKFAC(no_type, b, unused3, k0kd_1, k1_1, unused6, k0kd_2, k1_2, rec(2, 33), gasket_kind,
             word(fhi::kGasketMaterial), word(fhi::kGasketMedium), thickness, k1, k0kd);
    // The gasket's given factors win, as at the body flanges: the shipped
    // gasket records carry none, and without them the joint would carry no
    // gasket load.
    if (word(fhi::kGasketK1Given) > 0.0f) k1 = word(fhi::kGasketK1Given);
    if (word(fhi::kGasketK0KdGiven) > 0.0f) k0kd = word(fhi::kGasketK0KdGiven);
    return b;
}

// Everything the bolt search and the ring take from the set-up.
struct JointBasis {
    JointSetting set;
    JointStrengths m;
    float D_i = 0, D_max = 0, theta = 0, S = 0, q = 0, b = 0;
    BoltFactors Z;
    float rho = 0;  // bolt-circle rounding step
};

// Steps 12-15: bolt circle C, flange outside diameter A, gasket diameters and
// the flange inside diameter B for bolt size d and edge distance E.
struct JointDiameters {
    float C = 0, A = 0, D_g = 0, G = 0, B = 0;
};
JointDiameters joint_diameters(const FloatingHeadInput& input, const JointBasis& j, float d, float E) {
    auto word = [&](int w) { return input(w); };
    const int kind = j.set.kind;
    const float direction = j.set.direction, D_max = j.D_max;
    JointDiameters x;
    x.C = kind == 9 ? D_max - 2.0f * E : D_max + RUN_CONTROL(rc::kRound21) + d;
    x.C = B_ROUND(x.C, direction, j.rho);
    if (word(fhi::kBoltCircleGiven) > 0.0f) x.C = word(fhi::kBoltCircleGiven);
    x.A = kind == 9 ? D_max : B_ROUND(x.C + 2.0f * E, direction, fine());
    if (word(fhi::kOutsideDiameterGiven) > 0.0f) x.A = word(fhi::kOutsideDiameterGiven);
    x.D_g = B_ROUND(kind == 9 ? x.C - d - 13.0f / j.set.u : D_max, direction, fine());
    if (word(fhi::kGasketOutsideDiameterGiven) > 0.0f) x.D_g = word(fhi::kGasketOutsideDiameterGiven);
    const float D_gi = x.D_g - 2.0f * j.b;
    x.G = (x.D_g + D_gi) / 2.0f;
    x.B = down(D_gi - 2.0f * word(fhi::kTubeCorrosion), fine());
    if (word(fhi::kInsideDiameterGiven) > 0.0f) x.B = word(fhi::kInsideDiameterGiven);
    return x;
}

// The outcome of the bolt search (steps 10-21) that the ring needs.
struct Bolting {
    float d = 0, minimum_pitch = 0, d_S = 0, n = 0;
    JointDiameters x;
    float t = 0, L = 0, d_L = 0, delta = 0, F_V = 0;
    IfhForces concave, convex, test;
    bool settled = false;
    float last_pitch = 0;  // the pitch of the last count tried, for message 948
};

// Steps 16-19 of one bolt count: the cover, bolt holes, forces and the
// required bolt diameters (record 3 words 10-13). Returns the pitch pi C / n.
float bolt_count_pass(const FloatingHeadInput& input, const JointBasis& j, Bolting& s,
                      FloatingHeadCoverResult& cover_result, FloatingHeadAuxResult& aux_result) {
    auto word = [&](int w) { return input(w); };
    const float u = j.set.u, B = s.x.B, G = s.x.G;
    const JointStrengths& m = j.m;
    // 16. The dished cover.
    const std::int64_t minimum_rule = 0;
    const float zero = 0.0f;
    B_IFHCAL({.kept_value = j.set.R_x, .flange_inside_diameter = B, .dish_radius_given = word(fhi::kDishRadiusGiven),
              .minimum_rule = minimum_rule, .shell_inside_diameter = j.D_i, .tema_class = word(fhi::kTemaClass),
              .strength = m.K_c, .concave_pressure = j.set.p_t, .corrosion = j.set.c2,
              .material = word(fhi::kCoverMaterial), .radius_addition = zero, .convex_pressure = j.set.p_s,
              .temperature = j.theta, .efficiency = zero, .thickness_given = word(fhi::kCoverThicknessGiven),
              .kept_inside_diameter = B, .modulus = m.E_c, .product_form = m.product_form,
              .material_group = m.cover_group, .cover_result = cover_result, .aux_result = aux_result});
    rec(3, 65) = cover_result(fhcr::kAllowanceC1);
    s.t = rec(2, 45);
    s.L = rec(2, 21);
    // 17. Bolt holes; the hole factor of the ring's section.
    s.d_L = s.d + 3.0f / u;
    rec(2, 81) = s.d_L;
    rec(3, 7) = 5.0f * s.d_L;
    s.delta = ifh_hole_factor(B, u);
    rec(3, 5) = s.delta * s.d_L;
    rec(3, 6) = s.delta;
    // 18.
    const float k1 = rec(3, 23);
    s.concave = ifh_forces(j.set.p_t, B, G, s.L, k1);
    s.convex = ifh_forces(j.set.p_s, B, G, s.L, k1);
    s.test = ifh_forces(j.set.p_x, B, G, s.L, k1);
    store_forces(s.concave, kConcaveForcesWord);
    store_forces(s.convex, kConvexForcesWord);
    store_forces(s.test, kTestForcesWord);
    s.F_V = kPi * G * rec(3, 24);
    rec(3, kSeatingForceWord) = s.F_V;
    // 19.
    const IfhBoltDiameters r = ifh_bolt_diameters(j.Z, m.K_b, m.K_b20, m.K_bx, s.n, s.concave.S, s.convex.S,
                                                  s.test.S, s.F_V, u, j.set.bolt_kind);
    put(3, {{4, r.c5_concave}, {66, r.c5_concave}, {67, r.c5_convex}});
    put(3, {{10, r.concave}, {13, r.convex}, {11, r.test}, {12, r.seating}});
    // 20-21.
    const float pitch = kPi * s.x.C / s.n;
    rec(3, 9) = pitch;
    return pitch;
}

// Steps 10-21: bolt size, count and the joint's diameters. A bolting that no
// size satisfies keeps the last size tried (settled false).
Bolting bolt_search(const FloatingHeadInput& input, const JointBasis& j, FloatingHeadCoverResult& cover_result,
                    FloatingHeadAuxResult& aux_result) {
    auto word = [&](int w) { return input(w); };
    const bool size_given = word(fhi::kBoltSizeGiven) > 0.0f;
    const bool count_given = word(fhi::kBoltCountGiven) > 0.0f;
    // The bolt table keys its requested size on the flange engine's
    // given-dimensions word; the floating head asks it as a free search.
    const float kept_given = FLANGE_INPUT(fin::kGivenDimensions);
    FLANGE_INPUT(fin::kGivenDimensions) = 0.0f;
    std::int64_t index = 0, last_index = 0;
    float core = 0, radial = 0, E = 0;
    float q = j.q;
    Bolting s;
    while (!s.settled) {
        ++index;
        if (index > kBoltRows) break;
        float cleared = 0.0f;
        B_BLTSIZ(index, s.d, core, s.minimum_pitch, radial, E, s.d_S, q, cleared);
        // A requested size holds the search on its row: one row tried once.
        if (index <= last_index) break;
        last_index = index;
        rec(1, 10) = s.d;
        rec(3, 14) = core;
        rec(3, 8) = s.minimum_pitch;
        rec(3, 62) = s.d_S;
        s.n = 0.0f;
        for (int pass = 0; pass < kCountPasses; ++pass) {
            // 11.
            s.n += 4.0f;
            if (count_given) s.n = word(fhi::kBoltCountGiven);
            // 12-15.
            s.x = joint_diameters(input, j, s.d, E);
            aux_result(fhaux::kGasketMeanDiameter) = s.x.G;
            put(2, {{76, s.x.A}, {77, s.x.B}, {78, s.x.C}, {kGasketReactionWord, s.x.G}});
            const float pitch = bolt_count_pass(input, j, s, cover_result, aux_result);
            s.last_pitch = pitch;
            if (size_given) {
                s.settled = true;
                break;
            }
            const float needed = std::max({rec(3, 10), rec(3, 11), rec(3, 12), rec(3, 13)});
            if (!(s.d_S >= needed)) {
                if (count_given) break;  // the given count cannot grow: the next size
                continue;
            }
            if (pitch < s.minimum_pitch) break;
            if (pitch > 5.0f * s.d_L) {
                if (count_given) break;
                continue;
            }
            s.settled = true;
            break;
        }
    }
    FLANGE_INPUT(fin::kGivenDimensions) = kept_given;
    return s;
}

// Steps 22, 25 and 26: lever arms, the ring's section terms that do not
// change with T, and the allowables.
struct RingBasis {
    float h_D = 0, h_T = 0, h_G = 0;
    float c1 = 0, s_e = 0, W_h = 0, b_f = 0, s_m = 0;
    float S_eff = 0, S2_eff = 0, K_all = 0, K2_all = 0, K_V = 0, K_X = 0;
};
RingBasis ring_basis(const FloatingHeadInput& input, const JointBasis& j, const Bolting& s,
                     const FloatingHeadCoverResult& cover_result) {
    const float A = s.x.A, B = s.x.B, C = s.x.C, G = s.x.G, t = s.t, L = s.L, c2 = j.set.c2;
    const float K = j.m.K, K_c = j.m.K_c;
    RingBasis r;
    // 22. Lever arms.
    r.h_D = (C - B) / 2.0f;
    r.h_T = (2.0f * C - B - G) / 4.0f;
    r.h_G = (C - G) / 2.0f;
    put(2, {{82, r.h_D}, {83, r.h_T}, {kGasketLeverWord, r.h_G}});
    rec(3, 29) = 2.5f * t;
    // 25.
    r.c1 = cover_result(fhcr::kAllowanceC1);
    const float ratio = K > 0.0f ? std::min(1.0f, K_c / K) : 1.0f;
    rec(3, 27) = ratio;
    const float H = L > 0.0f ? L - B * B / (4.0f * L) : 0.0f;
    r.s_e = t - r.c1 - c2;
    r.W_h = r.s_e * std::sqrt(std::max(H * r.s_e, 0.0f)) * ratio;
    r.b_f = (A - B) / 2.0f - s.delta * s.d_L;
    r.s_m = std::max(rec(2, 28), rec(2, 29));
    put(3, {{45, r.s_m}, {75, r.b_f}, {31, (A - B) / 2.0f}});
    // 26.
    r.S_eff = j.S;
    if (input(fhi::kSafetyFloor) > r.S_eff) r.S_eff = input(fhi::kSafetyFloor);
    if (rec(2, 23) > r.S_eff) r.S_eff = rec(2, 23);
    r.S2_eff = 1.2f * r.S_eff;
    if (rec(2, 24) > r.S2_eff) r.S2_eff = rec(2, 24);
    r.K_all = K / r.S_eff;
    r.K2_all = K / r.S2_eff;
    r.K_V = j.m.K20 / j.set.f_s;
    r.K_X = j.m.K_x / j.set.f_x;
    put(3, {{kTestAllowableWord, r.K_X}, {28, r.K_all}, {63, r.S_eff}, {64, r.S2_eff}, {41, r.K2_all}, {39, r.K_V}});
    return r;
}

// Steps 23-27 at ring thickness T (e in and out: a given lever arm moves it);
// true when a check of step 28 fails.
bool ring_fails(const FloatingHeadInput& input, const JointBasis& j, const Bolting& s, const RingBasis& r, float T,
                bool fixed, float& e) {
    const float A = s.x.A, B = s.x.B, t = s.t, d_L = s.d_L, c1 = r.c1, c2 = j.set.c2;
    const IfhForces &concave = s.concave, &convex = s.convex, &test = s.test;
    rec(2, 80) = T;
    // 23.
    float h_r = std::fabs(T / 2.0f - e);
    if (input(fhi::kRadialLeverGiven) > 0.0f) {
        h_r = input(fhi::kRadialLeverGiven);
        e = T / 2.0f - h_r;
    }
    const float sign = e < T / 2.0f ? -1.0f : 1.0f;
    rec(2, 85) = h_r;
    rec(3, 36) = e;
    // 24.
    const float M_1 = concave.D * r.h_D + concave.T * r.h_T + concave.G * r.h_G + sign * concave.r * h_r;
    const float M_2 = -concave.D * (r.h_D - r.h_G) - concave.T * (r.h_T - r.h_G) - sign * concave.r * h_r;
    const float M_test = test.D * r.h_D + test.T * r.h_T + test.G * r.h_G + sign * test.r * h_r;
    const float M_V = s.F_V * r.h_G;
    put(3, {{15, M_1}, {16, M_2}, {17, M_test}, {18, M_V}});
    // 25.
    const float W_r = 0.5f * (A - B - 2.0f * d_L) * T;
    const float W_prime = W_r + r.W_h;
    const float W = 1.8f * kPi *
                    (r.b_f * T * T / 4.0f + 0.125f * B * (r.s_e * r.s_e - (r.s_m - c1 - c2) * (r.s_m - c1 - c2)));
    put(3, {{19, W_r}, {20, r.W_h}, {21, W_prime}, {32, W}});
    // 27.
    const float ring = 2.0f * kPi * W_prime;
    const float radial_1 = concave.r / ring, radial_2 = convex.r / ring;
    const float sigma_1 = std::fabs(M_1) / W, sigma_2 = std::fabs(M_2) / W, sigma_x = std::fabs(M_test) / W,
                sigma_V = std::fabs(M_V) / W;
    const float rho_1 = std::fabs(concave.r) / ring, rho_2 = std::fabs(convex.r) / ring,
                rho_x = std::fabs(test.r) / ring;
    const float combined_1 = sigma_1 + rho_1 / r.S_eff, combined_2 = sigma_2 + rho_2 / r.S2_eff,
                combined_x = sigma_x + rho_x / j.set.f_x;
    put(3, {{22, radial_1}, {37, sigma_1}, {38, rho_1}, {34, combined_1}});  // concave
    put(3, {{40, radial_2}, {42, sigma_2}, {43, rho_2}, {44, combined_2}});  // convex
    put(3, {{35, sigma_V}, {76, combined_x}});                                // seating, test
    rec(3, 33) = 0.75f * M_1 * (A + B) * 57.3f / (j.m.E_fl * W * (T + 0.9f * std::sqrt((B + t) * t)));
    // 28.
    return radial_1 > r.K_all || (!fixed && combined_1 > r.K_all) || radial_2 > r.K2_all ||
           (!fixed && combined_2 > r.K_all) || (!fixed && sigma_V > r.K_V) || (!fixed && combined_x > r.K_X);
}

// Steps 22-28: the ring grows from 2.5 t (or its fixed value) until every
// check passes. Returns T; e the half projected cover thickness at the end.
float ring_thickness(const FloatingHeadInput& input, const JointBasis& j, const Bolting& s, const RingBasis& r,
                     bool fixed, float& e) {
    float T = fixed ? input(fhi::kRingThicknessFixed) : 2.5f * s.t;
    const float beta1 = std::asin(std::clamp(s.x.B / (2.0f * s.L + s.t), -1.0f, 1.0f));
    e = 0.5f * up(s.t / std::cos(beta1), fine());
    for (int pass = 0;; ++pass) {
        if (!ring_fails(input, j, s, r, T, fixed, e)) break;
        // A ring thicker than the flange is wide, or one no thickness can
        // pass (no strength), ends here with its last value.
        if (pass >= kRingPasses || T > s.x.A || !(T == T)) {
            const float limit = T > s.x.A ? s.x.A : static_cast<float>(kRingPasses);
            B_MESSAG(msg::kLoopLimit, msg::kError, 0, 0, 0, loop::kFloatingRingGrowth, limit, 0.0f, 0.0f);
            break;
        }
        T += fine();
    }
    return T;
}

// Step 29: the backing ring of kind 5; returns its thickness h_R, unrounded.
float backing_ring(const JointBasis& j, const Bolting& s, const RingBasis& r) {
    const float A = s.x.A, B = s.x.B, C = s.x.C;
    const float b_R = A - B - 2.0f * s.delta * s.d_L;
    const float D_R = j.D_max;
    const float a_R = (C - D_R) / 2.0f;
    const float M_R1 = up(s.concave.S * r.S_eff / j.m.K_R * a_R, fine());
    const float M_R2 = up(s.test.S * j.set.f_x / j.m.K_Rx * a_R, fine());
    const float M_R3 = up(s.F_V * j.set.f_s / j.m.K_R20 * a_R, fine());
    const float M_R = std::max({M_R1, M_R2, M_R3});
    const float h_R = std::sqrt(1.27f * M_R / b_R);
    const float annulus = D_R * D_R - B * B;
    put(3, {{46, b_R}, {47, D_R}, {48, a_R}});
    put(3, {{51, M_R1}, {52, M_R2}, {53, M_R3}, {54, M_R}, {55, h_R}, {61, up(h_R, fine())}});
    put(3, {{56, 1.27f * s.concave.S / annulus}, {57, 1.27f * s.test.S / annulus}});
    return h_R;
}

}  // namespace

FlangeRoom ifh_flange_room(float shell_outside, float shell_thickness, float inch, float increment) {
    // Clearance 1/4 in, 3/8 in above a 24 in shell, 1/2 in above 48 in.
    float clearance = 0.25f;
    if (shell_outside / inch > 24.0f) clearance = 0.375f;
    if (shell_outside / inch > 48.0f) clearance = 0.5f;
    clearance = up(clearance * inch, increment);
    FlangeRoom room;
    room.inside = shell_outside - 2.0f * shell_thickness;
    room.largest = down(room.inside - clearance, increment);
    return room;
}

BoltFactors ifh_bolt_factors(float bolt_kind, bool allowable) {
    // Bolt factors on the yield strength by bolt kind; where kind 5 is an
    // allowable stress: 1 in design and at seating, 1/0.9 on the yield
    // strength at test.
    float S_b = bolt_kind == 2.0f ? 1.8f : 1.5f, S_b_test = bolt_kind == 2.0f ? 1.3f : 1.1f;
    float S_b_seating = S_b_test;
    if (allowable) {
        S_b = default_design_factor();
        S_b_test = default_test_factor();
        S_b_seating = 1.0f;
    }
    BoltFactors z;
    z.design = std::sqrt(4.0f * S_b / kPi);
    z.test = std::sqrt(4.0f * S_b_test / kPi);
    z.seating = std::sqrt(4.0f * S_b_seating / kPi);
    return z;
}

float ifh_hole_factor(float inside_diameter, float u) {
    return u * inside_diameter <= 500.0f ? 1.0f - 0.001f * u * inside_diameter : 0.5f;
}

IfhForces ifh_forces(float p, float B, float G, float L, float k1) {
    IfhForces f;
    f.D = whole_up(p * kPi * B * B / 40.0f);
    f.T = whole_up(p * kPi * (G * G - B * B) / 40.0f);
    f.G = whole_up(p / 10.0f * kPi * G * 1.2f * k1);
    f.r = whole_up(p / 20.0f * kPi * B * std::sqrt(std::max(L * L - B * B / 4.0f, 0.0f)));
    f.S = f.D + f.T + f.G;
    return f;
}

float ifh_bolt_allowance(float required, float u, float bolt_kind) {
    if (bolt_kind <= 1.0f) return 0.0f;
    const float mm = required * u;
    const float c5 = mm <= 20.0f ? 3.0f : (mm >= 50.0f ? 1.0f : (65.0f - mm) / 15.0f);
    return c5 / u;
}

IfhBoltDiameters ifh_bolt_diameters(const BoltFactors& Z, float K_b, float K_b20, float K_bx, float n,
                                    float concave_sum, float convex_sum, float test_sum, float seating, float u,
                                    float bolt_kind) {
    const float bolts = K_b * n, bolts20 = K_b20 * n, bolts_test = K_bx * n;
    const float d1 = Z.design * std::sqrt(concave_sum / bolts), d2 = Z.design * std::sqrt(convex_sum / bolts);
    IfhBoltDiameters r;
    r.c5_concave = ifh_bolt_allowance(d1, u, bolt_kind);
    r.c5_convex = ifh_bolt_allowance(d2, u, bolt_kind);
    r.concave = d1 + r.c5_concave;
    r.convex = d2 + r.c5_convex;
    r.test = Z.test * std::sqrt(test_sum / bolts_test);
    r.seating = Z.seating * std::sqrt(seating / bolts20);
    return r;
}

void B_IFHDES(const FloatingHeadInput& input, float& outside_diameter, FloatingHeadCoverResult& cover_result,
              FloatingHeadAuxResult& aux_result) {
    auto word = [&](int w) { return input(w); };
    JointBasis j;
    j.set = joint_setting(input, cover_result);                                                   // 1-3
    const FlangeRoom room = ifh_flange_room(word(fhi::kShellOutsideDiameter), word(fhi::kShellThickness),
                                            LENGTH_PER_INCH(), fine());                          // 4
    j.D_i = room.inside;
    j.D_max = room.largest;
    j.theta = std::max(word(fhi::kShellTemperature), word(fhi::kTubeTemperature));              // 5
    j.S = design_safety(input, word(fhi::kFlangeMaterial), cover_result);                       // 6
    const float saved_component = CURRENT_COMPONENT();                                          // 7
    CURRENT_COMPONENT() = static_cast<float>(kFloatingHead);
    j.m = joint_strengths(input, j.set.kind, j.theta, j.set.ambient);
    j.q = requested_bolt_size(input, j.set.u);                                                  // 8
    j.b = gasket_width(input, j.set.u);                                                         // 9
    put(2, {{71, j.set.p_t}, {72, j.set.p_s}, {73, j.theta}, {74, j.set.p_x}, {75, j.set.f_s}});
    j.Z = ifh_bolt_factors(j.set.bolt_kind, j.set.allowable);                                   // 19's Z
    put(3, {{2, j.Z.design}, {3, j.Z.test}, {kBoltSeatingZWord, j.Z.seating}});
    j.rho = fine();                                                                             // 12's rho
    if (RUN_CONTROL(rc::kBoltCircleRounding) > 0.0f) j.rho = up(RUN_CONTROL(rc::kBoltCircleRounding) * STANDARD_LENGTH_FACTOR(), fine());

    const Bolting s = bolt_search(input, j, cover_result, aux_result);                          // 10-21
    if (!s.settled) B_MESSAG(msg::kNoBoltSizeFits, msg::kError, 0, 0, 0, s.last_pitch, s.minimum_pitch, 0.0f, 0.0f);
    put(1, {{6, s.x.A}, {kBoltCircleWord, s.x.C}, {8, s.x.D_g}, {9, s.n}, {10, s.d}, {11, j.b}});

    const RingBasis r = ring_basis(input, j, s, cover_result);                                  // 22, 25-26
    const bool fixed = word(fhi::kRingThicknessFixed) > 0.0f;
    float e = 0.0f;
    float T = ring_thickness(input, j, s, r, fixed, e);                                         // 23-28
    const float h_R = j.set.kind == 5 ? backing_ring(j, s, r) : 0.0f;                           // 29
    const float h_R_rounded = j.set.kind == 5 ? up(h_R, fine()) : 0.0f;

    // 30.
    CURRENT_COMPONENT() = saved_component;
    outside_diameter = s.x.A;
    if (!fixed) T = up(T, fine());
    rec(1, 31) = T;
    rec(1, 5) = rec(1, 81) = rec(1, 83) = h_R_rounded;
    rec(1, 82) = h_R;
    rec(1, 72) = T - 2.0f * e;
    rec(1, 80) = word(fhi::kBackingRingDimension);
}

FloatingFlangeJoint floating_flange_joint(const float* record) {
    auto word = [record](int r, int w) { return record[(r - 1) * 100 + w - 1]; };
    FloatingFlangeJoint j;
    j.operating = std::max(word(2, kConcaveForcesWord + kForcesSumOffset), word(2, kConvexForcesWord + kForcesSumOffset));
    j.seating = word(3, kSeatingForceWord);
    j.gasket = word(2, kGasketReactionWord);
    j.bolt_circle = word(1, kBoltCircleWord);
    j.lever = word(2, kGasketLeverWord);
    return j;
}
