#include "flanges/floating_head_cover.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/component_store.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "services/loop_codes.h"
#include "services/message_recorder.h"
#include "services/rounding.h"
#include "materials/design_factors.h"
#include "materials/material_lookup.h"
#include "materials/material_result.h"
#include "common/thickness_allowances.h"
#include "common/whole_number.h"

namespace {

// The pressures arrive times 10 (bar against N/mm2 in the metric systems, ten
// times psi in US runs), so the AD 2000 divisor 40 of D p / (40 K/S v) holds in
// every unit system.
constexpr float kDivisor = 40.0f;
constexpr float kEdgeRadiusFactor = 1.2f;  // on L in the edge rule
constexpr float kTestPressureFactor = 1.3f;
// The convex side's factor is an external-pressure factor and stays 1.8 in
// every code family (1.2 x 1.5; above the 1.67 on the allowable stress that
// Section VIII-1 asks of a head with pressure on its convex side).
constexpr float kDefaultSecondSafety = 1.8f;
// AD 2000 B3: under external pressure the knuckle is sized as under internal
// pressure with the safety factor raised by 20 %; the convex side's factor is
// never below 1.2 times the design factor, as for any dished end.
constexpr float kExternalRaise = 1.2f;

// Loops that reach their bound go on with the values of their last pass.
constexpr int kBucklingSteps = 2000, kTolerancePasses = 100, kEdgeSteps = 2000;

float& rec(int index) { return COMPONENT_RECORD(index); }
float up(float v, float increment) { return B_ROUND(v, 1.0f, increment); }

void loop_limit(float loop, int limit) {
    B_MESSAG(msg::kLoopLimit, msg::kError, 0, 0, 0, loop, static_cast<float>(limit), 0.0f, 0.0f);
}

float strength_of(float material, float temperature) {
    float t = temperature;
    B_MATPRP(prop::kAllowable, material, t, 0.0f, 0.0f);
    return MATERIAL_RESULT.words(mres::kValue);
}

// The material that holds at `thickness`, when the thickness lies above the
// range of `material`'s standard; `material` itself otherwise.
float material_above(float material, float thickness, float temperature) {
    float t = temperature;
    B_MATPRP(prop::kAboveMaterial, material, t, thickness, 0.0f);
    return MATERIAL_RESULT.words(mres::kValue);
}

// A material the thickness moves the cover into; 0 when it stays. A material
// already taken in this check is not taken again, so a cycle of substitutes
// in the data ends the check.
float moved_to(float in_use, float thickness, float temperature, std::vector<float>& taken) {
    const float answer = material_above(in_use, thickness, temperature);
    if (!(answer > 0.0f) || answer == in_use) return 0.0f;
    if (std::find(taken.begin(), taken.end(), answer) != taken.end()) return 0.0f;
    taken.push_back(answer);
    return answer;
}

// The shape-factor argument y = se/L sqrt(B se) of the edge rule. It is not
// dimensionless: the lengths are taken in millimetres, as the metric runs
// give them, so that a US run gets the factor of the same cover in SI.
float shape_argument(float net, float radius, float inside_diameter, float mm) {
    return net / radius * std::sqrt(inside_diameter * mm * net * mm);
}

struct Cover {
    float mm = 1, fine = 1;
    float B = 0, L = 0, v = 1, c1 = 0, c2 = 0, S1 = 0, S2 = kDefaultSecondSafety;
    float K = 0, material = 0, theta = 0;
    float floor = 0;
    bool tema = true;
    float D = 0;  // the sphere's diameter of the last membrane step
};

float membrane(const Cover& c, float p, float D, float K, float S) {
    return p * D / (kDivisor * K / S * c.v) + c.c1 + c.c2;
}
float edge(const Cover& c, float p, float beta, float K, float S) {
    // No pressure, no edge term (beta grows without bound as y goes to 0).
    const float term = p != 0.0f ? p * c.L * kEdgeRadiusFactor * beta / (kDivisor * K / S * c.v) : 0.0f;
    return term + c.c1 + c.c2;
}

// Step 4: one side (1 concave, 2 convex) under pressure p.
void side(Cover& c, int i, float p) {
    const int o = i - 1;
    float& s = rec(fhcov::kThickness1 + o);
    const float safety = i == 1 ? c.S1 : c.S2;

    // 4.1-4.3 Membrane (AD 2000 B1 sphere on the outside diameter 2 (L + s)):
    // a thickness above the material's range moves the cover into the
    // material that holds there, at its strength.
    float K = c.K, material = c.material;
    c.D = 2.0f * (c.L + s);
    std::vector<float> taken{material};
    float s_m = 0.0f;
    for (;;) {
        s_m = membrane(c, p, c.D, K, safety);
        s = up(s_m, c.fine);
        const float other = moved_to(material, s_m, c.theta, taken);
        if (other == 0.0f) break;
        material = other;
        K = strength_of(material, c.theta);
    }
    rec(fhcov::kMembrane1 + o) = s_m;
    rec(i == 1 ? fhcov::kStrengthMembrane1 : fhcov::kStrengthMembrane2) = K;

    // 4.4 The TEMA minimum.
    if (c.tema) s = std::max(s, c.floor);

    // 4.5-4.6 Edge (AD 2000 B3 pattern): s = p 1.2 L beta / (40 K/S v) + c,
    // with the side's own factor: the convex side's knuckle is under external
    // pressure and takes the raised factor S2, as the crown does. The side
    // grows until the edge holds. The substitution of the membrane step does
    // not carry over.
    float s_b = 0.0f;
    for (int step = 0;; ++step) {
        const float net = s - c.c1 - c.c2;
        rec(fhcov::kEdgeLength1 + o) = 2.0f * std::sqrt((2.0f * c.L + net) * net);
        const float y = shape_argument(net, c.L, c.B, c.mm);
        rec(fhcov::kShapeArgument1 + o) = y;
        if (y <= 3.0f) rec(fhcov::kShapeLog1 + o) = std::log10(y);
        const float beta = dished_cover_shape_factor(y);
        rec(fhcov::kShapeFactor1 + o) = beta;
        K = c.K;
        material = c.material;
        s_b = edge(c, p, beta, K, safety);
        taken.assign(1, material);
        while (!(s_b > s)) {
            const float other = moved_to(material, s_b, c.theta, taken);
            if (other == 0.0f) break;
            material = other;
            K = strength_of(material, c.theta);
            s_b = edge(c, p, beta, K, safety);
        }
        if (!(s_b > s)) break;
        // A strength of nearly nothing would grow the side without end.
        if (step >= kEdgeSteps) {
            loop_limit(loop::kCoverEdge, kEdgeSteps);
            break;
        }
        s += c.fine;
    }
    rec(fhcov::kEdgeThickness1 + o) = s_b;
    rec(i == 1 ? fhcov::kStrengthEdge1 : fhcov::kStrengthEdge2) = K;
    // 4.7
    rec(fhcov::kRequired1 + o) = std::max(s_m, s_b);
}

// Step 1: the cover's data and factors as the call gives them.
Cover cover_of(float flange_inside_diameter, float strength, float material, float temperature, float efficiency,
               float corrosion, const FloatingHeadCoverResult& cover_result) {
    Cover c;
    const bool us = UNIT_SYSTEM() <= 1.0f;
    c.mm = us ? 25.4f : 1.0f;
    c.fine = RUN_CONTROL(rc::kRound1);
    c.B = flange_inside_diameter;
    c.K = strength;
    c.material = material;
    c.theta = temperature;

    rec(fhcov::kTemperature) = temperature;
    c.v = efficiency > 0.0f ? efficiency : 1.0f;
    c.c2 = corrosion;
    c.c1 = cover_result(fhcr::kAllowanceC1);
    // The design factor divides the kind-5 strength: 1 where that is already
    // an allowable stress, else 1.5 (design_factors.h); a given factor wins.
    c.S1 = cover_result(fhcr::kSafety) > 0.0f ? cover_result(fhcr::kSafety) : default_design_factor();
    if (cover_result(fhcr::kSecondSafety) > 0.0f) c.S2 = cover_result(fhcr::kSecondSafety);
    c.S2 = std::max(c.S2, kExternalRaise * c.S1);
    rec(fhcov::kEdgeRadiusFactor) = kEdgeRadiusFactor;
    return c;
}

// Step 5: the thicker side, or the given thickness where that is more.
float thicker_side(float thickness_given) {
    float t = std::max(rec(fhcov::kThickness1), rec(fhcov::kThickness1 + 1));
    if (thickness_given > t) t = thickness_given;
    rec(fhcov::kRequired) = std::max(rec(fhcov::kRequired1), rec(fhcov::kRequired1 + 1));
    return t;
}

// Step 6: elastic buckling of the sphere under the convex pressure (AD 2000
// B3): p <= 3.66 E/SK ((t - c1 - c2)/L)^2, SK = 3 + 0.002 L/(t - c1 - c2);
// the 3.66 gives bar against N/mm2, as p2 arrives. The thickness grows until
// the sphere holds; returns it.
float buckling_thickness(const Cover& c, float t, float p2, float modulus) {
    float SK = 0.0f, pk = 0.0f;
    for (int step = 0;; ++step) {
        const float ratio = (t - c.c1 - c.c2) / c.L;
        SK = 3.0f + 0.002f / ratio;
        pk = 3.66f * (modulus / SK) * ratio * ratio;
        if (!(p2 > pk)) break;
        // Without a modulus no thickness holds.
        if (step >= kBucklingSteps) {
            loop_limit(loop::kCoverBuckling, kBucklingSteps);
            break;
        }
        t += c.fine;
    }
    rec(fhcov::kCoverThickness) = t;
    rec(fhcov::kBucklingPressure) = pk;
    rec(fhcov::kBucklingSafety) = SK;
    return t;
}

// Step 7: the test case at 1.3 p1 with the given material's strength at the
// test temperature, on the final thickness: 1.05 on the kind-5 value, or
// 1/0.9 on the yield strength where kind 5 is an allowable stress.
void test_case(const Cover& c, float p1, float material, float t) {
    const float px = kTestPressureFactor * p1;
    const float test_temperature = UNIT_SYSTEM() >= 2.0f ? 20.0f : 70.0f;
    const float Kx = test_strength_or(material, test_temperature, strength_of(material, test_temperature));
    const float test_safety = default_test_factor();
    rec(fhcov::kTestPressure) = px;
    rec(fhcov::kTestTemperature) = test_temperature;
    rec(fhcov::kTestSafety) = test_safety;
    rec(fhcov::kTestStrength) = Kx;
    const float beta_x = dished_cover_shape_factor(shape_argument(t - c.c1 - c.c2, c.L, c.B, c.mm));
    rec(fhcov::kTestShapeFactor) = beta_x;
    rec(fhcov::kTestMembrane) = px * c.D / (kDivisor * Kx / test_safety * c.v) + c.c1 + c.c2;
    rec(fhcov::kTestEdge) = px * c.L * kEdgeRadiusFactor * beta_x / (kDivisor * Kx / test_safety * c.v) + c.c1 + c.c2;
}

// Step 8: the pass's results.
void record_pass_results(const Cover& c, float strength, float modulus, float t, FloatingHeadCoverResult& cover_result) {
    rec(fhcov::kStrength) = strength;
    rec(fhcov::kInsideDiameter) = c.B;
    rec(fhcov::kModulus) = modulus;
    cover_result(fhcr::kInsideDiameter) = c.B;
    cover_result(fhcr::kEfficiency) = c.v;
    cover_result(fhcr::kRequired) = rec(fhcov::kRequired);
    cover_result(fhcr::kThickness) = t;
}

// Step 9: the plate's mill under-tolerance at thickness t; 0 when it is off
// or does not exceed c1.
float larger_tolerance(const Cover& c, std::int64_t group, std::int64_t form, float t) {
    if (RAW_INPUT(in::kCoverToleranceSwitch) == -1.0f) return 0.0f;
    float tolerance = 0.0f;
    const float no_diameter = 0.0f, unused = 0.0f;
    B_THKTOL(group, form, no_diameter, t, tolerance, unused);
    return tolerance > 0.0f && c.c1 < tolerance ? tolerance : 0.0f;
}

}  // namespace

float dished_cover_shape_factor(float y) {
    if (y > 3.0f) return 2.0f;
    const float x = std::log10(y);
    return 2.18f - 0.593f * x + 0.381f * x * x - 0.12f * x * x * x + 0.4f * x * x * x * x;
}

float floating_cover_minimum_thickness(float shell_inside_diameter, float tema_class, float length_per_inch) {
    if (!(tema_class < 4.0f)) return 0.0f;
    const float diameter_in = shell_inside_diameter / length_per_inch;
    const float add = tema_class == 3.0f ? 0.0625f : 0.0f;
    float minimum_in = add + 0.3125f;
    if (diameter_in > 29.5f) minimum_in = add + 0.375f;
    if (diameter_in > 39.5f) minimum_in = add + 0.4375f;
    if (diameter_in > 60.5f) minimum_in = 0.5f;
    return minimum_in * length_per_inch;
}

void B_IFHCAL(const FloatingCoverCall& call) {
    const float &kept_value = call.kept_value, &flange_inside_diameter = call.flange_inside_diameter,
                &dish_radius_given = call.dish_radius_given, &shell_inside_diameter = call.shell_inside_diameter,
                &tema_class = call.tema_class, &strength = call.strength, &concave_pressure = call.concave_pressure,
                &corrosion = call.corrosion, &material = call.material, &radius_addition = call.radius_addition,
                &convex_pressure = call.convex_pressure, &temperature = call.temperature,
                &efficiency = call.efficiency, &thickness_given = call.thickness_given,
                &kept_inside_diameter = call.kept_inside_diameter, &modulus = call.modulus,
                &product_form = call.product_form, &material_group = call.material_group;
    FloatingHeadCoverResult &cover_result = call.cover_result;
    FloatingHeadAuxResult &aux_result = call.aux_result;
    const float p1 = concave_pressure, p2 = convex_pressure;
    // 1.
    Cover c = cover_of(flange_inside_diameter, strength, material, temperature, efficiency, corrosion, cover_result);

    // 2.
    c.tema = tema_class < 4.0f;
    const float minimum = floating_cover_minimum_thickness(shell_inside_diameter, tema_class, LENGTH_PER_INCH());
    rec(fhcov::kMinimumThickness) = minimum;
    c.floor = up(minimum, c.fine);

    // 3.
    c.L = dish_radius_given > 0.0f ? dish_radius_given : 0.8f * c.B;

    const std::int64_t group = whole_int(material_group);
    const std::int64_t form = whole_int(product_form);
    for (int pass = 1;; ++pass) {
        rec(fhcov::kDishRadius) = c.L;
        rec(fhcov::kSafety) = c.S1;
        rec(fhcov::kSecondSafety) = c.S2;
        rec(fhcov::kEfficiency) = c.v;
        rec(fhcov::kAllowanceC1) = c.c1;
        rec(fhcov::kAllowanceC2) = c.c2;
        rec(fhcov::kConcavePressure) = p1;
        rec(fhcov::kConvexPressure) = p2;

        // 4.
        side(c, 1, p1);
        side(c, 2, p2);
        // 5.-8.
        float t = thicker_side(thickness_given);
        t = buckling_thickness(c, t, p2, modulus);
        test_case(c, p1, material, t);
        record_pass_results(c, strength, modulus, t, cover_result);
        // 9. A larger mill under-tolerance becomes c1 and the cover is
        // designed again.
        const float tolerance = larger_tolerance(c, group, form, t);
        if (tolerance == 0.0f) break;
        if (pass >= kTolerancePasses) {
            loop_limit(loop::kCoverTolerance, kTolerancePasses);
            break;
        }
        c.c1 = tolerance;
    }

    // 10.
    cover_result(fhcr::kKeptInsideDiameter) = kept_inside_diameter;
    cover_result(fhcr::kStrength) = strength;
    cover_result(fhcr::kKeptValue) = kept_value;
    cover_result(fhcr::kAllowanceC2) = c.c2;
    cover_result(fhcr::kMaterial) = material;
    cover_result(fhcr::kFive) = 5.0f;
    cover_result(fhcr::kDishRadius) = c.L;
    cover_result(fhcr::kDishRadiusPlus) = c.L + radius_addition;
    cover_result(fhcr::kDishRadiusPlusCopy) = c.L + radius_addition;
    cover_result(fhcr::kMinimumThickness) = minimum;
    cover_result(fhcr::kMembrane1) = rec(fhcov::kMembrane1);
    cover_result(fhcr::kAllowanceC1) = c.c1;
    cover_result(fhcr::kThickness2) = rec(fhcov::kThickness1 + 1);
    aux_result(fhaux::kConvexPressure) = p2;
    aux_result(fhaux::kRequired2) = rec(fhcov::kRequired1 + 1);
}
