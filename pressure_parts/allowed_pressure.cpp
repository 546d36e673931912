#include "pressure_parts/allowed_pressure.h"

#include <algorithm>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/design_condition.h"
#include "common/mawp_table.h"
#include "common/run_control.h"
#include "common/test_temperature.h"
#include "materials/design_factors.h"
#include "materials/mawp_table.h"
#include "pressure_parts/dished_ends.h"

namespace {

// The end kinds with a crown and a knuckle (2, 3), a crown only (7) and
// none (4, flat).
constexpr int kSemiEllipsoidal = 2;
constexpr int kTorispherical = 3;
constexpr int kFlat = 4;
constexpr int kHemispherical = 7;

// The shape-factor charts start at this net-wall ratio and end at this
// opening ratio (beyond it the end rule has warned already).
constexpr float kLeastWallRatio = 0.001f;
constexpr float kLargestOpeningRatio = 0.6f;

// With pressure and strength in one unit the rules' factors 20 and 40
// (bar with N/mm2) are 2 and 4.
constexpr float kCylinderFactor = 2.0f;
constexpr float kEndFactor = 4.0f;

float& w(int word) { return COMPONENT_RECORD(word); }

float allowed_pressure(int kind, float od, float wall, float net, float strength, float safety, float efficiency,
                       float opening, float factor_c, float flat_diameter, WallMawpCheck* governing = nullptr) {
    if (kind == 0) {
        if (governing) *governing = WallMawpCheck::kCylinder;
        return cylinder_allowed_pressure(od, net, strength, safety, efficiency);
    }
    if (kind == kFlat) {
        if (governing) *governing = WallMawpCheck::kFlatEnd;
        return flat_end_allowed_pressure(factor_c, flat_diameter, net, strength, safety);
    }
    return dished_end_allowed_pressure(kind, od, wall, net, strength, safety, efficiency, opening, governing);
}

}  // namespace

float cylinder_allowed_pressure(float outside_diameter, float net_wall, float strength, float safety,
                                float efficiency) {
    if (!(net_wall > 0.0f) || !(strength > 0.0f) || !(outside_diameter > net_wall)) return 0.0f;
    const float s = safety > 0.0f ? safety : 1.0f;
    const float v = efficiency > 0.0f ? efficiency : 1.0f;
    return kCylinderFactor * (strength / s) * v * net_wall / (outside_diameter - net_wall);
}

float dished_end_allowed_pressure(int kind, float outside_diameter, float wall, float net_wall, float strength,
                                  float safety, float efficiency, float opening, WallMawpCheck* governing) {
    if (governing) *governing = WallMawpCheck::kSphereCrown;
    if (!(net_wall > 0.0f) || !(strength > 0.0f) || !(outside_diameter > 0.0f)) return 0.0f;
    const float s = safety > 0.0f ? safety : 1.0f;
    const float v = efficiency > 0.0f ? efficiency : 1.0f;
    const float da = outside_diameter;
    float crown_radius = 0.0f;
    if (kind == kSemiEllipsoidal) crown_radius = 0.8f * da;
    else if (kind == kTorispherical) crown_radius = da;
    else if (kind == kHemispherical) crown_radius = 0.5f * da;
    else return 0.0f;
    const float crown_diameter = 2.0f * (crown_radius + wall);
    float p = crown_diameter > net_wall ? kEndFactor * (strength / s) * v * net_wall / (crown_diameter - net_wall)
                                        : 0.0f;
    if (kind == kHemispherical) return p;
    const float ratio = std::max(net_wall / da, kLeastWallRatio);
    const float x = opening > 0.0f ? std::min(opening / da, kLargestOpeningRatio) : 0.0f;
    float beta = 0.0f;
    if (kind == kTorispherical) B_HDCURV1(x, ratio, beta);
    else B_HDCURV2(x, ratio, beta);
    if (beta > 0.0f) {
        const float knuckle = kEndFactor * (strength / s) * v * net_wall / (da * beta);
        if (knuckle < p) {
            p = knuckle;
            if (governing) *governing = WallMawpCheck::kKnuckleShape;
        }
    }
    return p;
}

float flat_end_allowed_pressure(float factor_c, float diameter, float net_wall, float strength, float safety) {
    if (!(net_wall > 0.0f) || !(strength > 0.0f) || !(factor_c > 0.0f) || !(diameter > 0.0f)) return 0.0f;
    const float s = safety > 0.0f ? safety : 1.0f;
    const float ratio = net_wall / (factor_c * diameter);
    return ratio * ratio * strength / s;
}

void store_wall_mawp(int component, int side, int kind, float temperature) {
    const float wall = w(dcb::kThickness);
    const float c1 = w(dcb::kMillTolerance) > 0.0f ? w(dcb::kMillTolerance) : 0.0f;
    const float c2 = w(dcb::kCorrosion);
    const float net = wall - c1 - c2;
    const float strength = w(dcb::kStrength);
    const float safety = w(dcb::kSafetyFactorUsed);
    const float efficiency = w(dcb::kJointEfficiency);
    const float od = w(dcb::kOutsideDiameter);
    // End words of the record: the largest opening (44), the flat-end
    // factor C (40); a flat end's calculation diameter is its corroded
    // inside diameter, or, known by its outside only, the diameter less
    // twice the seat its rule took (record 3, words 7 and 6).
    constexpr int kOpeningWord = 44, kFactorCWord = 40, kFlatDiameterWord = 207, kFlatSeatWord = 206;
    const float opening = kind == 0 ? 0.0f : w(kOpeningWord);
    const float factor_c = kind == kFlat ? w(kFactorCWord) : 0.0f;
    float flat_diameter = w(dcb::kCorrodedInsideDiameter);
    if (!(flat_diameter > 0.0f)) flat_diameter = w(kFlatDiameterWord) - 2.0f * w(kFlatSeatWord);
    WallMawpCheck governing = WallMawpCheck::kNone;
    const float design = allowed_pressure(kind, od, wall, net, strength, safety, efficiency, opening, factor_c,
                                          flat_diameter, &governing);
    // A wall with nothing left after its allowances rates 0 (the table's 0
    // keeps a stored value: clear it and say so).
    const bool nothing_left = !(net > 0.0f) && strength > 0.0f && component >= 1 && component <= 200;
    if (nothing_left) {
        MAWP_RATING.nothing_left(component) = 1;
        MAWP_TABLE(component, mawp::kDesignMawp) = 0.0f;
    } else if (component >= 1 && component <= 200) {
        MAWP_RATING.nothing_left(component) = 0;
    }
    if (!(design > 0.0f) && !nothing_left) return;
    const float cold_temperature = side_test_temperature(slot::kShellSide + side);
    const float cold_strength =
        allowable_at_test_temperature(w(dcb::kMaterial), cold_temperature, w(dcb::kStrengthAtTest));
    const float cold = allowed_pressure(kind, od, wall, net + c2, cold_strength, safety, efficiency, opening,
                                        factor_c, flat_diameter - 2.0f * c2);
    MAWP(static_cast<float>(component), temperature, strength, design, cold_temperature, cold_strength, cold);
    // The MAWP table's note names the rule that gave the row.
    record_wall_limit(component, design > 0.0f ? governing : WallMawpCheck::kNone);
}
