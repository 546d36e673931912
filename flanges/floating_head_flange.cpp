#include "flanges/floating_head_flange.h"

#include <algorithm>
#include <cmath>

#include "common/component_store.h"
#include "common/flange_input.h"
#include "common/raw_input.h"
#include "common/run_control.h"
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
constexpr float kRingLoop = 18.0f;       // loop code of the ring-thickness growth
constexpr int kRingPasses = 5000;
constexpr int kCountPasses = 1000;       // bolt counts tried on one size

float& rec(int record, int word) { return COMPONENT_RECORD((record - 1) * 100 + word); }
float setting(int k) { return RUN_CONTROL(100 + k); }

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

// The five forces of one pressure case (each rounded up to a whole unit):
// on the area inside B, on the ring B..G, the gasket's operating force with
// its safety 1.2, the radial share of the head's membrane force, their sum.
struct Forces {
    float D = 0, T = 0, G = 0, r = 0, S = 0;
};
// `p` is the pressure times 10 (bar in the metric systems, ten times psi in
// US runs); q4, q2, q1 = 40, 20, 10 take it back to the stress unit.
Forces forces(float p, float B, float G, float L, float k1) {
    Forces f;
    f.D = whole_up(p * kPi * B * B / 40.0f);
    f.T = whole_up(p * kPi * (G * G - B * B) / 40.0f);
    f.G = whole_up(p / 10.0f * kPi * G * 1.2f * k1);
    f.r = whole_up(p / 20.0f * kPi * B * std::sqrt(std::max(L * L - B * B / 4.0f, 0.0f)));
    f.S = f.D + f.T + f.G;
    return f;
}
void store_forces(const Forces& f, int first) {
    rec(2, first) = f.D;
    rec(2, first + 1) = f.T;
    rec(2, first + 2) = f.G;
    rec(2, first + 3) = f.r;
    rec(2, first + 4) = f.S;
}

// Bolt allowance c5 (AD 2000 B7): 3 mm up to 20 mm, 1 mm from 50 mm, linear
// between; none for bolt kind 1 or less.
float allowance(float required, float u, float bolt_kind) {
    if (bolt_kind <= 1.0f) return 0.0f;
    const float mm = required * u;
    const float c5 = mm <= 20.0f ? 3.0f : (mm >= 50.0f ? 1.0f : (65.0f - mm) / 15.0f);
    return c5 / u;
}

}  // namespace

void B_IFHDES(const FloatingHeadInput& input, float& outside_diameter, FloatingHeadCoverResult& cover_result,
              FloatingHeadAuxResult& aux_result) {
    auto word = [&](int w) { return input(w); };
    // 1. Units: u millimetres per length unit; theta_a the ambient reference.
    const bool us = UNIT_SYSTEM() == 1.0f;
    const float u = us ? 25.4f : 1.0f;
    const float ambient = us ? 70.0f : 20.0f;
    rec(3, 70) = ambient;
    const float p_t = 10.0f * word(fhi::kTubePressure), p_s = 10.0f * word(fhi::kShellPressure);

    // 2. Defaults.
    if (word(fhi::kThicknessAllowance) > 0.0f) cover_result(43) = word(fhi::kThicknessAllowance);
    else if (word(fhi::kThicknessAllowance) == -1.0f) cover_result(43) = 0.0f;
    const float phi = word(fhi::kTestFactor) > 0.0f ? word(fhi::kTestFactor) : 1.3f;
    const float p_x = phi * p_t;
    const bool allowable = strength_is_allowable_stress();
    float f_s = word(fhi::kSeatingFactor) > 0.0f ? word(fhi::kSeatingFactor) : (allowable ? 1.0f : 1.05f);
    if (word(fhi::kSeatingFloor) > f_s) f_s = word(fhi::kSeatingFloor);
    const float f_x = allowable ? default_test_factor() : f_s;
    rec(3, kTestFactorWord) = f_x;
    const float bolt_kind = word(fhi::kBoltKind) != 0.0f ? word(fhi::kBoltKind) : setting(105);
    cover_result(30) = word(fhi::kSafetyFactor);
    cover_result(31) = word(fhi::kSecondSafety);
    rec(3, 50) = word(fhi::kSafetyFactor);
    rec(3, 25) = 1.2f;

    // 3.
    const int kind = whole_int(word(fhi::kKind));
    const float direction = (kind == 9 && UNIT_SYSTEM() == 2.0f) ? -1.0f : 1.0f;
    const float R_x = std::max(word(fhi::kTubeSideValue1), word(fhi::kTubeSideValue2));
    const float c2 = word(fhi::kShellCorrosion) + word(fhi::kTubeCorrosion);

    // 4. The largest flange that passes the shell: clearance 1/4 in, 3/8 in
    // above a 24 in shell, 1/2 in above 48 in.
    const float inch = LENGTH_PER_INCH();
    const float D_o = word(fhi::kShellOutsideDiameter), t_sh = word(fhi::kShellThickness);
    float clearance = 0.25f;
    if (D_o / inch > 24.0f) clearance = 0.375f;
    if (D_o / inch > 48.0f) clearance = 0.5f;
    clearance = up(clearance * inch, fine());
    const float D_i = D_o - 2.0f * t_sh;
    const float D_max = down(D_i - clearance, fine());

    // 5-6.
    const float theta = std::max(word(fhi::kShellTemperature), word(fhi::kTubeTemperature));
    const float flange_material = word(fhi::kFlangeMaterial);
    float t0 = 0.0f;
    B_MATPRP(prop::kGeneral, flange_material, t0, 0.0f, 0.0f);
    const int flange_group = whole_int(MATERIAL_RESULT.words(mres::kGroup));
    if (flange_group == 6 || flange_group == 10) {
        cover_result(30) = word(fhi::kSafetyGroups6And10) > 0.0f ? word(fhi::kSafetyGroups6And10) : 1.0f;
        cover_result(31) = word(fhi::kSecondSafetyGroups6And10) > 0.0f ? word(fhi::kSecondSafetyGroups6And10) : 1.2f;
        rec(3, 50) = cover_result(30);
    }
    const float S = cover_result(30);

    // 7. Strengths and moduli, recorded for component 18.
    const float saved_component = CURRENT_COMPONENT();
    CURRENT_COMPONENT() = static_cast<float>(kFloatingHead);
    const float K = look(prop::kAllowable, flange_material, theta);
    const float K20 = look(prop::kAllowable, flange_material, ambient);
    const float E_fl = look(prop::kModulus, flange_material, theta) * 1.0e6f;
    rec(1, 13) = K;
    rec(1, 15) = K20;
    rec(3, 30) = E_fl;
    const float ring_material = word(fhi::kBackingRingMaterial);
    float K_R = 0.0f, K_R20 = 0.0f;
    if (kind == 5) {
        K_R = look(prop::kAllowable, ring_material, theta);
        K_R20 = look(prop::kAllowable, ring_material, ambient);
    }
    rec(1, 16) = K_R;
    rec(3, 49) = K_R20;
    const float K_Rx = kind == 5 ? test_strength_or(ring_material, ambient, K_R20) : 0.0f;
    rec(3, kRingTestStrengthWord) = K_Rx;
    const float K_x = test_strength_or(flange_material, ambient, K20);
    rec(3, kFlangeTestStrengthWord) = K_x;
    const float cover_material = word(fhi::kCoverMaterial);
    t0 = 0.0f;
    B_MATPRP(prop::kGeneral, cover_material, t0, 0.0f, 0.0f);
    const float product_form = MATERIAL_RESULT.words(mres::kClass);
    const float cover_group = MATERIAL_RESULT.words(mres::kGroup);
    const float K_c = look(prop::kAllowable, cover_material, theta);
    const float K_c20 = look(prop::kAllowable, cover_material, ambient);
    const float E_c = look(prop::kModulus, cover_material, theta) * 1.0e6f;
    rec(3, 26) = K_c;
    rec(3, 73) = K_c20;
    const float bolt_material = word(fhi::kBoltMaterial);
    const float K_b = look(prop::kAllowable, bolt_material, theta);
    const float K_b20 = look(prop::kAllowable, bolt_material, ambient);
    rec(1, 17) = K_b;
    rec(1, 18) = K_b20;
    const float K_bx = test_strength_or(bolt_material, ambient, K_b20);
    rec(3, kBoltTestStrengthWord) = K_bx;
    const float further = word(fhi::kFurtherMaterial);
    rec(3, 58) = further;
    rec(3, 59) = look(prop::kAllowable, further, theta);
    rec(3, 60) = look(prop::kAllowable, further, ambient);
    rec(3, 68) = flange_material;
    rec(3, 69) = bolt_material;
    rec(3, 71) = word(fhi::kGasketMaterial);
    rec(3, 72) = cover_material;
    rec(3, 74) = ring_material;

    // 8. A requested bolt size, asked of the bolt table in millimetres.
    float q = 0.0f;
    if (word(fhi::kBoltSizeFromBolting) > 0.0f) q = word(fhi::kBoltSizeFromBolting) * u;
    if (RAW_INPUT(157) > 0.0f) q = RAW_INPUT(157);
    const bool size_given = word(fhi::kBoltSizeGiven) > 0.0f;
    if (size_given) q = word(fhi::kBoltSizeGiven) * u;

    // 9. Gasket width and factors.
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

    rec(2, 71) = p_t;
    rec(2, 72) = p_s;
    rec(2, 73) = theta;
    rec(2, 74) = p_x;
    rec(2, 75) = f_s;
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
    const float Z = std::sqrt(4.0f * S_b / kPi), Z_test = std::sqrt(4.0f * S_b_test / kPi);
    const float Z_seating = std::sqrt(4.0f * S_b_seating / kPi);
    rec(3, 2) = Z;
    rec(3, 3) = Z_test;
    rec(3, kBoltSeatingZWord) = Z_seating;
    float rho = fine();
    if (setting(70) > 0.0f) rho = up(setting(70) * STANDARD_LENGTH_FACTOR(), fine());

    // The bolt table keys its requested size on the flange engine's
    // given-dimensions word; the floating head asks it as a free search.
    const float kept_given = FLANGE_INPUT(fin::kGivenDimensions);
    FLANGE_INPUT(fin::kGivenDimensions) = 0.0f;

    // 10-21. Bolt size, count, diameters.
    std::int64_t index = 0, last_index = 0;
    float d = 0, core = 0, minimum_pitch = 0, radial = 0, E = 0, d_S = 0;
    float n = 0, C = 0, A = 0, D_g = 0, G = 0, B = 0, t = 0, L = 0, d_L = 0, delta = 0;
    Forces concave, convex, test;
    float F_V = 0;
    bool settled = false;
    while (!settled) {
        ++index;
        if (index > kBoltRows) break;
        float cleared = 0.0f;
        B_BLTSIZ(index, d, core, minimum_pitch, radial, E, d_S, q, cleared);
        // A requested size holds the search on its row: one row tried once.
        if (index <= last_index) break;
        last_index = index;
        rec(1, 10) = d;
        rec(3, 14) = core;
        rec(3, 8) = minimum_pitch;
        rec(3, 62) = d_S;
        n = 0.0f;
        for (int pass = 0; pass < kCountPasses; ++pass) {
            // 11.
            n += 4.0f;
            if (word(fhi::kBoltCountGiven) > 0.0f) n = word(fhi::kBoltCountGiven);
            // 12-15.
            C = kind == 9 ? D_max - 2.0f * E : D_max + RUN_CONTROL(rc::kRound21) + d;
            C = B_ROUND(C, direction, rho);
            if (word(fhi::kBoltCircleGiven) > 0.0f) C = word(fhi::kBoltCircleGiven);
            A = kind == 9 ? D_max : B_ROUND(C + 2.0f * E, direction, fine());
            if (word(fhi::kOutsideDiameterGiven) > 0.0f) A = word(fhi::kOutsideDiameterGiven);
            D_g = B_ROUND(kind == 9 ? C - d - 13.0f / u : D_max, direction, fine());
            if (word(fhi::kGasketOutsideDiameterGiven) > 0.0f) D_g = word(fhi::kGasketOutsideDiameterGiven);
            const float D_gi = D_g - 2.0f * b;
            G = (D_g + D_gi) / 2.0f;
            aux_result(68) = G;
            B = down(D_gi - 2.0f * word(fhi::kTubeCorrosion), fine());
            if (word(fhi::kInsideDiameterGiven) > 0.0f) B = word(fhi::kInsideDiameterGiven);
            rec(2, 76) = A;
            rec(2, 77) = B;
            rec(2, 78) = C;
            rec(2, kGasketReactionWord) = G;
            // 16. The dished cover.
            const std::int64_t minimum_rule = 0;
            const float zero = 0.0f;
            B_IFHCAL(R_x, B, word(fhi::kDishRadiusGiven), minimum_rule, D_i, word(fhi::kTemaClass), K_c, p_t, c2,
                     cover_material, zero, p_s, theta, zero, word(fhi::kCoverThicknessGiven), B, E_c, product_form,
                     cover_group, cover_result, aux_result);
            rec(3, 65) = cover_result(43);
            t = rec(2, 45);
            L = rec(2, 21);
            // 17. Bolt holes; the hole factor of the ring's section.
            d_L = d + 3.0f / u;
            rec(2, 81) = d_L;
            rec(3, 7) = 5.0f * d_L;
            delta = u * B <= 500.0f ? 1.0f - 0.001f * u * B : 0.5f;
            rec(3, 5) = delta * d_L;
            rec(3, 6) = delta;
            // 18.
            concave = forces(p_t, B, G, L, k1);
            convex = forces(p_s, B, G, L, k1);
            test = forces(p_x, B, G, L, k1);
            store_forces(concave, kConcaveForcesWord);
            store_forces(convex, kConvexForcesWord);
            store_forces(test, kTestForcesWord);
            F_V = kPi * G * k0kd;
            rec(3, kSeatingForceWord) = F_V;
            // 19.
            const float bolts = K_b * n, bolts20 = K_b20 * n, bolts_test = K_bx * n;
            const float d1 = Z * std::sqrt(concave.S / bolts), d2 = Z * std::sqrt(convex.S / bolts);
            const float c5_1 = allowance(d1, u, bolt_kind), c5_2 = allowance(d2, u, bolt_kind);
            rec(3, 4) = rec(3, 66) = c5_1;
            rec(3, 67) = c5_2;
            rec(3, 10) = d1 + c5_1;
            rec(3, 13) = d2 + c5_2;
            rec(3, 11) = Z_test * std::sqrt(test.S / bolts_test);
            rec(3, 12) = Z_seating * std::sqrt(F_V / bolts20);
            // 20-21.
            const float pitch = kPi * C / n;
            rec(3, 9) = pitch;
            if (size_given) {
                settled = true;
                break;
            }
            const bool count_given = word(fhi::kBoltCountGiven) > 0.0f;
            const float needed = std::max({rec(3, 10), rec(3, 11), rec(3, 12), rec(3, 13)});
            if (!(d_S >= needed)) {
                if (count_given) break;  // the given count cannot grow: the next size
                continue;
            }
            if (pitch < minimum_pitch) break;
            if (pitch > 5.0f * d_L) {
                if (count_given) break;
                continue;
            }
            settled = true;
            break;
        }
    }
    FLANGE_INPUT(fin::kGivenDimensions) = kept_given;
    if (!settled) B_MESSAG(msg::kNoBoltSizeFits, msg::kError, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
    rec(1, 6) = A;
    rec(1, kBoltCircleWord) = C;
    rec(1, 8) = D_g;
    rec(1, 9) = n;
    rec(1, 10) = d;
    rec(1, 11) = b;

    // 22. Lever arms; the ring's start thickness.
    const float h_D = (C - B) / 2.0f, h_T = (2.0f * C - B - G) / 4.0f, h_G = (C - G) / 2.0f;
    rec(2, 82) = h_D;
    rec(2, 83) = h_T;
    rec(2, kGasketLeverWord) = h_G;
    rec(3, 29) = 2.5f * t;
    const bool fixed = word(fhi::kRingThicknessFixed) > 0.0f;
    float T = fixed ? word(fhi::kRingThicknessFixed) : 2.5f * t;

    // 25-26. What does not change with T.
    const float c1 = cover_result(43);
    const float ratio = K > 0.0f ? std::min(1.0f, K_c / K) : 1.0f;
    rec(3, 27) = ratio;
    const float H = L > 0.0f ? L - B * B / (4.0f * L) : 0.0f;
    const float s_e = t - c1 - c2;
    const float W_h = s_e * std::sqrt(std::max(H * s_e, 0.0f)) * ratio;
    const float b_f = (A - B) / 2.0f - delta * d_L;
    const float s_m = std::max(rec(2, 28), rec(2, 29));
    rec(3, 45) = s_m;
    rec(3, 75) = b_f;
    rec(3, 31) = (A - B) / 2.0f;
    float S_eff = S;
    if (word(fhi::kSafetyFloor) > S_eff) S_eff = word(fhi::kSafetyFloor);
    if (rec(2, 23) > S_eff) S_eff = rec(2, 23);
    float S2_eff = 1.2f * S_eff;
    if (rec(2, 24) > S2_eff) S2_eff = rec(2, 24);
    const float K_all = K / S_eff, K2_all = K / S2_eff, K_V = K20 / f_s, K_X = K_x / f_x;
    rec(3, kTestAllowableWord) = K_X;
    rec(3, 28) = K_all;
    rec(3, 63) = S_eff;
    rec(3, 64) = S2_eff;
    rec(3, 41) = K2_all;
    rec(3, 39) = K_V;

    // 23-28. The ring grows until every check passes.
    const float beta1 = std::asin(std::clamp(B / (2.0f * L + t), -1.0f, 1.0f));
    float e = 0.5f * up(t / std::cos(beta1), fine());
    for (int pass = 0;; ++pass) {
        rec(2, 80) = T;
        float h_r = std::fabs(T / 2.0f - e);
        if (word(fhi::kRadialLeverGiven) > 0.0f) {
            h_r = word(fhi::kRadialLeverGiven);
            e = T / 2.0f - h_r;
        }
        const float s = e < T / 2.0f ? -1.0f : 1.0f;
        rec(2, 85) = h_r;
        rec(3, 36) = e;
        const float M_1 = concave.D * h_D + concave.T * h_T + concave.G * h_G + s * concave.r * h_r;
        const float M_2 = -concave.D * (h_D - h_G) - concave.T * (h_T - h_G) - s * concave.r * h_r;
        const float M_test = test.D * h_D + test.T * h_T + test.G * h_G + s * test.r * h_r;
        const float M_V = F_V * h_G;
        rec(3, 15) = M_1;
        rec(3, 16) = M_2;
        rec(3, 17) = M_test;
        rec(3, 18) = M_V;
        const float W_r = 0.5f * (A - B - 2.0f * d_L) * T;
        const float W_prime = W_r + W_h;
        const float W = 1.8f * kPi *
                        (b_f * T * T / 4.0f + 0.125f * B * (s_e * s_e - (s_m - c1 - c2) * (s_m - c1 - c2)));
        rec(3, 19) = W_r;
        rec(3, 20) = W_h;
        rec(3, 21) = W_prime;
        rec(3, 32) = W;
        const float ring = 2.0f * kPi * W_prime;
        const float radial_1 = concave.r / ring, radial_2 = convex.r / ring;
        const float sigma_1 = std::fabs(M_1) / W, sigma_2 = std::fabs(M_2) / W, sigma_x = std::fabs(M_test) / W,
                    sigma_V = std::fabs(M_V) / W;
        const float rho_1 = std::fabs(concave.r) / ring, rho_2 = std::fabs(convex.r) / ring,
                    rho_x = std::fabs(test.r) / ring;
        const float combined_1 = sigma_1 + rho_1 / S_eff, combined_2 = sigma_2 + rho_2 / S2_eff,
                    combined_x = sigma_x + rho_x / f_x;
        rec(3, 22) = radial_1;
        rec(3, 34) = combined_1;
        rec(3, 35) = sigma_V;
        rec(3, 37) = sigma_1;
        rec(3, 38) = rho_1;
        rec(3, 40) = radial_2;
        rec(3, 42) = sigma_2;
        rec(3, 43) = rho_2;
        rec(3, 44) = combined_2;
        rec(3, 76) = combined_x;
        rec(3, 33) = 0.75f * M_1 * (A + B) * 57.3f / (E_fl * W * (T + 0.9f * std::sqrt((B + t) * t)));
        const bool fails = radial_1 > K_all || (!fixed && combined_1 > K_all) || radial_2 > K2_all ||
                           (!fixed && combined_2 > K_all) || (!fixed && sigma_V > K_V) ||
                           (!fixed && combined_x > K_X);
        if (!fails) break;
        // A ring thicker than the flange is wide, or one no thickness can
        // pass (no strength), ends here with its last value.
        if (pass >= kRingPasses || T > A || !(T == T)) {
            const float limit = T > A ? A : static_cast<float>(kRingPasses);
            B_MESSAG(msg::kLoopLimit, msg::kError, 0, 0, 0, kRingLoop, limit, 0.0f, 0.0f);
            break;
        }
        T += fine();
    }

    // 29. The backing ring.
    float h_R = 0.0f, h_R_rounded = 0.0f;
    if (kind == 5) {
        const float b_R = A - B - 2.0f * delta * d_L;
        const float D_R = D_max;
        const float a_R = (C - D_R) / 2.0f;
        const float M_R1 = up(concave.S * S_eff / K_R * a_R, fine());
        const float M_R2 = up(test.S * f_x / K_Rx * a_R, fine());
        const float M_R3 = up(F_V * f_s / K_R20 * a_R, fine());
        const float M_R = std::max({M_R1, M_R2, M_R3});
        h_R = std::sqrt(1.27f * M_R / b_R);
        h_R_rounded = up(h_R, fine());
        const float annulus = D_R * D_R - B * B;
        rec(3, 46) = b_R;
        rec(3, 47) = D_R;
        rec(3, 48) = a_R;
        rec(3, 51) = M_R1;
        rec(3, 52) = M_R2;
        rec(3, 53) = M_R3;
        rec(3, 54) = M_R;
        rec(3, 55) = h_R;
        rec(3, 56) = 1.27f * concave.S / annulus;
        rec(3, 57) = 1.27f * test.S / annulus;
        rec(3, 61) = h_R_rounded;
    }

    // 30.
    CURRENT_COMPONENT() = saved_component;
    outside_diameter = A;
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
