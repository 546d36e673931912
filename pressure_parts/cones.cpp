#include "pressure_parts/cones.h"

#include <algorithm>
#include <cmath>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/design_condition.h"
#include "common/pressure_units.h"
#include "common/whole_number.h"
#include "common/run_control.h"
#include "services/loop_codes.h"
#include "services/message_recorder.h"
#include "services/rounding.h"

namespace {

// Pressure coefficient of cones (AD 2000-Merkblatt B2, fitted): per angle
// band 10..70 degrees two rows of four coefficients a(j, i).
constexpr float kBands[7][2][4] = {
    {{0.81761366f, 1.0381862f, 0.06221582f, 0.009692954f}, {0.059719514f, -0.24125938f, -0.18806426f, -0.03245366f}},
    {{-0.14308031f, 0.13818242f, -0.1765906f, -0.0065026027f}, {-1.4462693f, -0.8328006f, -0.14860336f, -0.028151995f}},
    {{-0.3500366f, -0.24408224f, -0.32465956f, -0.019053508f}, {-3.6181288f, -2.6258109f, -0.545337f, -0.06354609f}},
    {{0.85759026f, 0.5378482f, -0.19866854f, -0.012523742f}, {-8.819825f, -6.4515133f, -1.3258438f, -0.117702216f}},
    {{1.2789918f, 0.8377078f, -0.16566885f, -0.011893414f}, {-5.020629f, -3.5637646f, -0.57118505f, -0.06002161f}},
    {{1.8694396f, 1.3659164f, -0.064817354f, -0.0057345615f}, {0.05530803f, -0.051126044f, 0.3015923f, 0.009020189f}},
    {{-0.31344053f, 0.0067874375f, -0.36979774f, -0.027085949f}, {17.879816f, 11.917959f, 2.9083874f, 0.19246927f}},
};

// E = sum over rows i and columns j of a(j, i) (-|L|)^(j-1) rho^(i-1).
float band_exponent(int band, float log_x, float rho) {
    const float m = -std::fabs(log_x);
    float sum = 0.0f;
    for (int i = 0; i < 2; ++i) {
        const float rho_power = i == 0 ? 1.0f : rho;
        float power = 1.0f;
        for (int j = 0; j < 4; ++j) {
            sum += kBands[band][i][j] * power * rho_power;
            power *= m;
        }
    }
    return sum;
}

constexpr float kDegreesPerRadian = 57.29578f;
constexpr int kAllowableSteps = 2000;

float& rec(int word) { return COMPONENT_RECORD(word); }

}  // namespace

float cone_calculation_diameter(float large_diameter, float small_diameter, float half_angle) {
    // AD 2000 B2 rates the cone at its large end: the pressure coefficient is
    // read at (s - c1 - c2)/Da and the edge zone is measured from Da. The
    // mean diameter over cos a, (D + d)/(2 cos a), is half the large end for
    // a full cone and would rate it on half its hoop load; it is kept only
    // where it is the larger (a steep reducer).
    const float mean = (large_diameter + small_diameter) / (2.0f * std::cos(half_angle / kDegreesPerRadian));
    return mean > large_diameter ? mean : large_diameter;
}

void B_ANGTAB(float& half_angle, const float& x, float& log_x, const float& rho, float& exponent, float& beta) {
    if (half_angle <= 10.0f) half_angle = 10.0f;
    log_x = std::log(x);
    const float lower = B_ROUND(half_angle, -1.0f, 10.0f);
    auto band_of = [](float angle) {
        // The nearest band of the table's seven; no angle, however far out,
        // overflows the band number.
        const int b = whole_int(std::round(std::clamp(angle / 10.0f, 0.0f, 7.0f))) - 1;
        return b < 0 ? 0 : b;
    };
    if (lower == half_angle || half_angle >= 70.0f) {
        exponent = band_exponent(band_of(half_angle), log_x, rho);
        beta = std::exp(exponent);
        return;
    }
    const float upper = lower + 10.0f;
    const float e_lower = band_exponent(band_of(lower), log_x, rho);
    exponent = band_exponent(band_of(upper), log_x, rho);
    beta = std::exp(e_lower) + (half_angle - lower) / (upper - lower) * (std::exp(exponent) - std::exp(e_lower));
}

void B_CONETK(const float& pressure, const float& external_pressure, const float& mill_tolerance,
              const float& start_thickness, const float& half_angle, const float& knuckle_radius,
              float& required_thickness, float& final_thickness, const float& temperature,
              const float& small_end_diameter, const float& slant_length, float& cone_diameter,
              const float& minimum_thickness) {
    const float to_stress = side_pressure_to_stress_unit();
    const float fine = RUN_CONTROL(rc::kRound1);
    const float floor_wall = 2.0f * LENGTH_PER_INCH() / 25.4f;  // 2 mm
    const float c1 = mill_tolerance;
    const float alpha = half_angle;
    const float radians = alpha / kDegreesPerRadian;

    // 1. Geometry and the inputs of the end rule.
    const float v = rec(dcb::kJointEfficiency);
    float d_large = rec(dcb::kOutsideDiameter);
    if (EXCHANGER_TYPE() == 5.0f) d_large = ZOD(comp::kShell);
    const float k = rec(dcb::kStrength), c2 = rec(dcb::kCorrosion), s1 = rec(dcb::kSafetyFactorUsed),
                s2 = rec(dcb::kConeExternalSafety);
    const float d_small = small_end_diameter;
    const float dk = cone_calculation_diameter(d_large, d_small, alpha);
    const float slant = slant_length > 0.0f ? slant_length : (d_large - d_small) / (2.0f * std::sin(radians));
    cone_diameter = dk;
    rec(cnr::kMillTolerance) = c1;
    rec(cnr::kCorrosion) = c2;
    rec(cnr::kStrength) = k;
    rec(cnr::kLargeDiameter) = d_large;
    rec(cnr::kJointEfficiency) = v;
    rec(cnr::kAngle) = alpha;
    rec(cnr::kKnuckleRadius) = knuckle_radius;

    const float pressures[2] = {pressure * to_stress, std::fabs(external_pressure) * to_stress};
    const float safeties[2] = {s1, s2};
    for (int n = 0; n < 2; ++n) {
        const float pk = pressures[n];
        const float sk = safeties[n];
        float t = 0.0f, formula = 0.0f;
        if (alpha <= 10.0f || alpha >= 70.0f) {
            // A flat cone: the flat-plate formula (the rule's factor 10 is 1
            // with the pressure in the stress unit) ...
            if (n == 1 && pk > 0.0f) B_MESSAG(msg::kFlatConeUnderExternalPressure, msg::kError, 1, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
            t = 0.3f * (d_large - knuckle_radius) * (alpha / 90.0f) * std::sqrt(pk / ((k / sk) * 1.0f * v)) + c1 + c2;
            // ... which tends to the allowances as the angle goes to 0: a
            // shallow cone is at least the membrane wall of its large end.
            if (alpha <= 10.0f) {
                const float membrane = d_large * pk / ((k / sk) * 2.0f * v - pk) / std::cos(radians) + c1 + c2;
                if (membrane > t) t = membrane;
            }
            formula = t;
        } else {
            const float rho = knuckle_radius > 0.0f ? knuckle_radius / dk : 1e-6f;
            t = n == 0 ? start_thickness : 0.0f;
            if (t - c1 - c2 < floor_wall) t = c1 + floor_wall + c2;
            float x = 0, log_x = 0, exponent = 0, beta = 0, allowable = 0, angle = alpha;
            for (int step = 0;; ++step) {
                x = (t - c1 - c2) / dk;
                angle = alpha;
                B_ANGTAB(angle, x, log_x, rho, exponent, beta);
                // Allowable pressure beta 15 K v / S (bar with N/mm2): 1.5 here.
                allowable = beta * 1.5f * k * v / sk;
                if (allowable >= pk) break;
                if (step + 1 >= kAllowableSteps) {
                    B_MESSAG(msg::kLoopLimit, msg::kError, 0, 0, 0, loop::kConeAllowablePressure,
                             static_cast<float>(kAllowableSteps), 0.0f,
                             0.0f);
                    break;
                }
                t += fine;
            }
            rec(cnr::kSine) = std::sin(radians);
            rec(cnr::kCosine) = std::cos(radians);
            const float root = std::sqrt(std::fmax(0.0f, dk * (t - c1 - c2)));
            const float zone = 0.7f * std::sqrt(std::fmax(0.0f, dk * (t - c1 - c2) / std::cos(radians)));
            const float edge_diameter =
                dk - 2.0f * (t + knuckle_radius * (1.0f - std::cos(radians)) + zone * std::sin(radians));
            // The edge zone (the rule's 20 is 2 with the pressure in the stress unit).
            formula = (edge_diameter * pk / ((k / sk) * 2.0f * v - pk)) / std::cos(radians) + c1 + c2;
            rec(cnr::kBeta + n) = beta;
            rec(cnr::kThicknessRatio + n) = x;
            rec(cnr::kKnuckleRatio + n) = rho;
            rec(cnr::kExponentSum + n) = exponent;
            rec(cnr::kLogRatio + n) = log_x;
            rec(cnr::kAllowablePressure + n) = allowable / to_stress;
            rec(cnr::kRootDt + n) = root;
            rec(cnr::kEdgeLength + n) = zone;
            rec(cnr::kHalfRootDt + n) = 0.5f * root;
            rec(cnr::kEdgeDiameter + n) = edge_diameter;
        }
        required_thickness = t > formula ? t : formula;
        final_thickness = B_ROUND(required_thickness, 1.0f, fine);
        if (final_thickness < minimum_thickness) final_thickness = minimum_thickness;
        rec(cnr::kPressure + n) = pk / to_stress;
        rec(cnr::kSafety + n) = sk;
        rec(cnr::kIterated + n) = t;
        rec(cnr::kFormulaThickness + n) = formula;
        rec(cnr::kFinalThickness + n) = final_thickness;
        rec(cnr::kFinalRatio + n) = (final_thickness - c1 - c2) / dk;
    }
    // 3. Both cases.
    required_thickness = std::fmax(std::fmax(rec(cnr::kIterated), rec(cnr::kIterated + 1)),
                                   std::fmax(rec(cnr::kFormulaThickness), rec(cnr::kFormulaThickness + 1)));
    final_thickness = B_ROUND(required_thickness, 1.0f, fine);
    if (final_thickness < minimum_thickness) final_thickness = minimum_thickness;
    rec(cnr::kExternalSafety) = s2;
    rec(cnr::kDesignTemperature) = temperature;
    rec(cnr::kCalculationDiameter) = dk;
    rec(cnr::kSmallDiameter) = d_small;
    rec(cnr::kSlantLength) = slant;
    rec(dcb::kExtDesignLength) = slant;
}

float cone_allowed_pressure(float half_angle, float large_diameter, float small_diameter, float knuckle_radius,
                            float wall, float c1, float c2, float strength, float safety, float efficiency,
                            WallMawpCheck* governing) {
    WallMawpCheck unused = WallMawpCheck::kNone;
    WallMawpCheck& check = governing ? *governing : unused;
    check = WallMawpCheck::kNone;
    const float u = wall - c1 - c2;
    if (!(u > 0.0f) || !(strength > 0.0f) || !(large_diameter > 0.0f)) return 0.0f;
    const float kv = strength / (safety > 0.0f ? safety : 1.0f) * (efficiency > 0.0f ? efficiency : 1.0f);
    const float radians = half_angle / kDegreesPerRadian;
    const float cosine = std::cos(radians);
    // p = 2 kv u cos a / (De + u cos a): the edge zone's and the large end's
    // membrane formula, d = De p / (2 kv - p) / cos a, solved for p.
    const auto membrane = [&](float diameter) { return 2.0f * kv * u * cosine / (diameter + u * cosine); };
    if (half_angle <= 10.0f || half_angle >= 70.0f) {
        const float lever = 0.3f * (large_diameter - knuckle_radius) * (half_angle / 90.0f);
        float p = lever > 0.0f ? kv * (u / lever) * (u / lever) : 0.0f;
        check = WallMawpCheck::kConeBending;
        if (half_angle <= 10.0f) {
            const float m = membrane(large_diameter);
            if (!(p > 0.0f) || m < p) {
                p = m;
                check = WallMawpCheck::kConeMembrane;
            }
        }
        return p;
    }
    const float dk = cone_calculation_diameter(large_diameter, small_diameter, half_angle);
    if (!(dk > 0.0f)) return 0.0f;
    const float rho = knuckle_radius > 0.0f ? knuckle_radius / dk : 1e-6f;
    float angle = half_angle, log_x = 0.0f, exponent = 0.0f, beta = 0.0f;
    B_ANGTAB(angle, u / dk, log_x, rho, exponent, beta);
    const float coefficient = beta * 1.5f * kv;
    const float zone = 0.7f * std::sqrt(dk * u / cosine);
    const float edge_diameter =
        dk - 2.0f * (wall + knuckle_radius * (1.0f - cosine) + zone * std::sin(radians));
    const float edge = membrane(edge_diameter);
    check = coefficient < edge ? WallMawpCheck::kConeShape : WallMawpCheck::kConeMembrane;
    return std::min(coefficient, edge);
}
