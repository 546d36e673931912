#include "pressure_parts/external_pressure.h"

#include <cmath>

#include "common/check_outcome.h"
#include "common/component_master.h"
#include "common/design_condition.h"
#include "common/pressure_units.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "services/loop_codes.h"
#include "services/message_recorder.h"
#include "services/rounding.h"
#include "materials/material_lookup.h"
#include "materials/material_result.h"
#include "common/whole_number.h"

namespace {

constexpr float kPi = 3.1416f;
// A shell that no ring count makes hold (no modulus, say) stops adding rings here.
constexpr int kMaxRings = 1000;
constexpr float kDefaultRingMaterial = 3021.0f;
// Lobe numbers tried above the lowest allowed one; p_e grows with n^2 past
// its least, so the search ends long before.
constexpr int kMaxLobeSteps = 500;

struct Material {
    std::int64_t group = 0, form = 0;
    float poisson = 0, modulus = 0;
};

Material shell_material(float material, float temperature) {
    Material m;
    float t = temperature;
    B_MATPRP(prop::kGeneral, material, t, 0.0f, 0.0f);
    m.group = whole_int(MATERIAL_RESULT.words(mres::kGroup));
    m.form = whole_int(MATERIAL_RESULT.words(mres::kClass));
    m.poisson = MATERIAL_RESULT.words(mres::kPoisson);
    t = temperature;
    B_MATPRP(prop::kModulus, material, t, 0.0f, 0.0f);
    m.modulus = MATERIAL_RESULT.words(mres::kValue) * 1.0e6f;
    return m;
}


// 9. The check of one ring (record 2 words 71..100, record 3 word 1): the
// ring with its shell strip, its critical pressure (AD 2000 B6) and the
// stresses against the ring material's strength.
struct RingCheck {
    std::int64_t form = 0;
    float temperature = 0, material = 0, k = 0, nu = 0, e_mod = 0, wall = 0, da = 0, se = 0, c1 = 0, c = 0, bay = 0;
    float q = 0, u = 0, buckling_factor = 0, safety = 0, to_stress = 0;
};
void check_ring(float* result, const RingCheck& in) {
    auto r = [result](int word) -> float& { return result[word - dcb::kExtResult - 1]; };
    const float temperature = in.temperature, material = in.material, k = in.k, nu = in.nu, e_mod = in.e_mod;
    const float wall = in.wall, da = in.da, se = in.se, c1 = in.c1, c = in.c, bay = in.bay, q = in.q, u = in.u;
    const float buckling_factor = in.buckling_factor, safety = in.safety, to_stress = in.to_stress;
    float ring_material = 0, k_ring = 0, nu_ring = 0, e_ring = 0;
    if (r(dcb::kExtRingMaterial) > 0.0f || in.form != 51) {
        ring_material = r(dcb::kExtRingMaterial) > 0.0f ? r(dcb::kExtRingMaterial) : kDefaultRingMaterial;
        float t = temperature;
        B_MATPRP(prop::kAllowable, ring_material, t, 0.0f, 0.0f);
        k_ring = MATERIAL_RESULT.words(mres::kValue);
    } else {
        ring_material = material;
        k_ring = k;
    }
    nu_ring = nu;
    e_ring = e_mod;
    const float s = wall;
    const float b = RAW_INPUT(in::kStiffeningRingWidth) > 0.0f ? RAW_INPUT(in::kStiffeningRingWidth) : s;
    const float h = RAW_INPUT(in::kStiffeningRingHeight) > 0.0f ? RAW_INPUT(in::kStiffeningRingHeight) : 6.0f * s;
    const float l_eff = 1.1f * std::sqrt(da * se) + b;
    const float area_shell = l_eff * s;
    const float area_ring = b * h;
    const float area = area_shell + area_ring;
    const float e = (area_shell * 0.5f * s + area_ring * (0.5f * h + s)) / area;
    const float dm = da - 2.0f * s + 2.0f * e;
    const float i_shell = l_eff * s * s * s / 12.0f;
    const float i_ring = b * h * h * h / 12.0f;
    const float d_s = e - 0.5f * s;
    const float d_r = 0.5f * h - (e - s);
    const float inertia = area_shell * d_s * d_s + area_ring * d_r * d_r + i_shell + i_ring;
    const float modulus_sections = l_eff * s * s / 6.0f + b * h * h / 6.0f;
    const float section = area_shell * d_s + area_ring * d_r + modulus_sections;
    // Critical pressure of the ring, AD 2000 B6 (240 for bar, 24 here).
    const float p_r = 24.0f * e_ring * inertia / ((1.0f - nu_ring * nu_ring) * (da - s + c1 + c) * dm * dm * bay);
    // The ring's stress: its hoop share sigma1 and the bending of the ring
    // line load q L on the out-of-roundness, deviation w0 = u Da / 400 (u in
    // per cent): M = q L (Da/2) w0, that is sigma2 (the bending per per
    // cent) times u, amplified by 1 / (1 - S_k p / p_r). sigma3 carries u
    // and the amplification and multiplies sigma2; a ring whose critical
    // pressure is not above S_k p buckles and has no such value.
    const float sigma1 = q * l_eff * da / (2.0f * area);
    const float sigma2 = q * bay * da * da / (800.0f * section);
    const bool holds = p_r > buckling_factor * q;
    const float sigma3 = holds ? u / (1.0f - buckling_factor * q / p_r) : 0.0f;
    const float sigma = holds ? sigma1 + sigma2 * sigma3 : 0.0f;
    r(dcb::kRingWidth) = b;
    r(dcb::kRingHeight) = h;
    r(dcb::kEffectiveLength) = l_eff;
    r(dcb::kStripArea) = area_shell;
    r(dcb::kRingArea) = area_ring;
    r(dcb::kStripCentroid) = 0.5f * s;
    r(dcb::kRingCentroid) = 0.5f * h + s;
    r(dcb::kNeutralAxis) = e;
    r(dcb::kMeanRingDiameter) = dm;
    r(dcb::kStripInertia) = i_shell;
    r(dcb::kRingOwnInertia) = i_ring;
    r(dcb::kOwnInertiaSum) = i_shell + i_ring;
    r(dcb::kStripLever) = d_s;
    r(dcb::kRingLever) = d_r;
    r(dcb::kCombinedInertia) = inertia;
    r(dcb::kRingCriticalPressure) = p_r / to_stress;
    r(dcb::kTotalArea) = area;
    r(dcb::kStripModulus) = l_eff * s * s / 6.0f;
    r(dcb::kRingOwnModulus) = b * h * h / 6.0f;
    r(dcb::kOwnModulusSum) = modulus_sections;
    r(dcb::kSectionModulus) = section;
    r(dcb::kRingStress1) = sigma1;
    r(dcb::kRingStress2) = sigma2;
    r(dcb::kRingStress3) = sigma3;
    r(dcb::kRingStressSum) = sigma;
    r(dcb::kRingAllowable) = k_ring / safety;
    r(dcb::kFactoredPressure) = buckling_factor * q / to_stress;
    // The ring's verdict, as its page marks it.
    const RingOutcome verdict =
        stiffening_ring_check(r(dcb::kFactoredPressure), r(dcb::kRingCriticalPressure), sigma, k_ring / safety);
    if (verdict.buckling == CheckOutcome::kFailed)
        B_MESSAG(msg::kStiffeningRingBuckles, msg::kWarning, 0, 0, 0, r(dcb::kFactoredPressure),
                 r(dcb::kRingCriticalPressure), 0.0f, 0.0f);
    if (verdict.stress == CheckOutcome::kFailed)
        B_MESSAG(msg::kStiffeningRingOverstressed, msg::kWarning, 0, 0, 0, sigma, k_ring / safety, 0.0f, 0.0f);
    r(dcb::kRingStrength) = k_ring;
    r(dcb::kRingPoisson) = nu_ring;
    r(dcb::kRingModulus) = e_ring;
    r(dcb::kRingMaterial) = ring_material;
}

// Step 1: the wall, raised so that the net wall is at least `floor_wall`
// (the tubes keep theirs).
float wall_on_floor(float wall, float c1, float c, float floor_wall, bool tubes) {
    if (wall - c1 - c < floor_wall && !tubes) return c1 + floor_wall + c;
    return wall;
}

// Step 2: the allowable stress at the design temperature.
float allowable_strength(float material, float temperature) {
    float t = temperature;
    B_MATPRP(prop::kAllowable, material, t, 0.0f, 0.0f);
    return MATERIAL_RESULT.words(mres::kValue);
}

// Step 2: the safety against plastic collapse: the record's factor, at least
// 1.6; materials of groups 6 and 10 take their own.
float collapse_safety(float factor, float factor_groups_6_and_10, std::int64_t group) {
    if (group == 6 || group == 10) return factor_groups_6_and_10;
    return factor > 1.6f ? factor : 1.6f;
}

// Step 4: the buckling pressure: below 20 in outside diameter that of the
// long cylinder; else the lower of the two that buckle (none for the tubes).
float buckling_pressure(float p_e, float p_long, bool small_diameter, bool tubes) {
    if (small_diameter) return p_long;
    if (tubes) return 0.0f;
    if (p_long > 0.0f && p_e > 0.0f) return p_long < p_e ? p_long : p_e;
    return p_long > 0.0f ? p_long : p_e;
}

// Step 6: the allowable pressure: the plastic one below the buckling one;
// else the buckling one, or when that does not hold the lower of the
// plastic and the elastic one between stiffeners (not for the tubes).
float allowable_pressure(float p_pl, float p_b, float p_e, float q, bool tubes) {
    if (p_pl < p_b) return p_pl;
    if (p_b < q && !tubes) return p_pl < p_e ? p_pl : p_e;
    return p_b;
}

// The arguments of one call that the record keeps.
struct CylinderArguments {
    float unit_code, shape, da, value5, value6, length, pressure, temperature, material, corrosion, corrosion2;
    float value13, value14;
};

// What the rule found for the cylinder.
struct CylinderFindings {
    float c1 = 0, c = 0, e_mod = 0, nu = 0, buckling_factor = 0, safety = 0, bay = 0, p_a = 0;
    int rings = 0;
    CylinderElasticBuckling elastic;
    CylinderPlasticCollapse plastic;
    CylinderRingNeed ring;
};

// Step 10: the result words; pressures in the side's unit.
void store_cylinder_results(float* result, const CylinderArguments& a, const CylinderFindings& f,
                            float to_stress) {
    auto r = [result](int word) -> float& { return result[word - dcb::kExtResult - 1]; };
    const CylinderElasticBuckling& e = f.elastic;
    const CylinderPlasticCollapse& p = f.plastic;
    const float back = 1.0f / to_stress;
    for (int word : {dcb::kExtWallGiven, dcb::kExtWord58, dcb::kExtWord63, dcb::kExtWord65, dcb::kExtWord71,
                     dcb::kExtWord72, dcb::kExtWord73, dcb::kExtWord97, dcb::kExtWord100, dcb::kExtWord101,
                     dcb::kExtWord107, dcb::kExtWord108, dcb::kMinimumThicknessRadiography, dcb::kExtWord111})
        r(word) = 0.0f;
    r(dcb::kExtUnitCode) = a.unit_code;
    r(dcb::kExtShape) = a.shape;
    r(dcb::kExtOutsideDiameter) = a.da;
    r(dcb::kExtArgument5) = a.value5;
    r(dcb::kExtArgument6) = a.value6;
    r(dcb::kExtDesignLength) = a.length;
    r(dcb::kExtTemperature) = a.temperature;
    r(dcb::kExtMaterial) = a.material;
    r(dcb::kExtCorrosion) = a.corrosion;
    r(dcb::kExtSecondCorrosion) = a.corrosion2;
    r(dcb::kExtArgument14) = a.value14;
    r(dcb::kExtDesignCode) = DESIGN_CODE();
    r(dcb::kExtRadiography) = a.value13;
    r(dcb::kExtGivenLength) = a.length;
    r(dcb::kExtMillTolerance) = f.c1;
    r(dcb::kBucklingSafety) = f.buckling_factor;
    r(dcb::kExtAllowableCopy) = f.p_a * back;
    r(dcb::kExtCorrosionSum) = f.c;
    r(dcb::kExtModulus) = f.e_mod;
    r(dcb::kExtPoisson) = f.nu;
    r(dcb::kLobeFactor) = e.z;
    r(dcb::kLobes) = e.n;
    r(dcb::kLobeTerm1) = e.term1;
    r(dcb::kWallToDiameter) = e.x;
    r(dcb::kLobeTerm2Factor) = e.term2_factor;
    r(dcb::kLobeTerm2) = e.term2;
    r(dcb::kElasticBuckling) = e.p_e * back;
    r(dcb::kLongBuckling) = e.p_long * back;
    r(dcb::kDiameterToLength) = a.da / f.bay;
    r(dcb::kRoundnessDivisor) = p.divisor;
    r(dcb::kPlasticCollapse) = p.long_shell * back;
    r(dcb::kShortCollapseDiameter) = p.short_diameter * back;
    r(dcb::kShortCollapseLength) = p.short_length * back;
    r(dcb::kShortCollapse) = p.short_max * back;
    r(dcb::kExtAllowable) = f.p_a * back;
    r(dcb::kExtPressure) = std::fabs(a.pressure);
    r(dcb::kFinalLength) = f.bay;
    r(dcb::kRings) = static_cast<float>(f.rings);
    r(dcb::kRingInertiaRequired) = f.ring.inertia;
    r(dcb::kRingAreaRequired) = f.ring.area;
    r(dcb::kLobesUnrounded) = e.n_raw;
    r(dcb::kCollapseSafety) = f.safety;
}

}  // namespace

float cylinder_buckling_safety(float u) { return u > 1.5f ? 2.25f + 0.5f * u : 3.0f; }

CylinderElasticBuckling cylinder_elastic_buckling(float da, float bay, float se, float nu, float modulus_share) {
    CylinderElasticBuckling b;
    b.z = 0.5f * kPi * da / bay;
    b.x = se / da;
    const float z = b.z, x = b.x;
    // The terms of p_e with n lobes.
    const auto at = [&](float n) {
        CylinderElasticBuckling t = b;
        const float a = 1.0f + (n / z) * (n / z);
        t.n = n;
        t.term1 = 2.0f / ((n * n - 1.0f) * a * a) * x;
        t.term2_factor = 8.0f / (12.0f * (1.0f - nu * nu)) * ((n * n - 1.0f) + (2.0f * n * n - 1.0f - nu) / a);
        t.term2 = t.term2_factor * x * x * x;
        t.p_e = modulus_share * (t.term1 + t.term2);
        return t;
    };
    // AD 2000 B6: n is the whole number of lobes, at least 2 and at least z,
    // that makes p_e least. The approximation 1.63 (Da^3/(L^2 se))^(1/4),
    // rounded up, only says where to look: every n from the lowest allowed
    // on is tried until p_e rises again past the rounded approximation.
    b.n_raw = 1.63f * std::pow(da * da * da / (bay * bay * se), 0.25f);
    float lowest = B_ROUND(z, 1.0f, 1.0f);
    if (lowest < 2.0f) lowest = 2.0f;
    const float rounded = B_ROUND(b.n_raw > z ? b.n_raw : z, 1.0f, 1.0f);
    CylinderElasticBuckling best = at(lowest);
    float previous = best.p_e;
    for (int step = 1; step <= kMaxLobeSteps; ++step) {
        const float n = lowest + static_cast<float>(step);
        const CylinderElasticBuckling t = at(n);
        if (t.p_e < best.p_e) best = t;
        if (n >= rounded && t.p_e > previous) break;
        previous = t.p_e;
    }
    best.n_raw = b.n_raw;
    best.p_long = modulus_share * (2.0f / (1.0f - nu * nu)) * x * x * x;
    if (!(best.p_e > 0.0f)) best.z = best.n = best.term1 = best.term2_factor = best.term2 = 0.0f;
    return best;
}

CylinderPlasticCollapse cylinder_plastic_collapse(float k, float safety, float se, float da, float bay, float u) {
    CylinderPlasticCollapse c;
    if (da / bay > 5.0f) {
        c.short_diameter = 2.0f * k / safety * se / da;
        c.short_length = 3.0f * k / safety * (se / bay) * (se / bay);
        c.short_max = c.short_diameter > c.short_length ? c.short_diameter : c.short_length;
        c.pressure = c.short_max;
    } else {
        const float x = se / da;
        c.divisor = 1.0f + 1.5f * u * (1.0f - 0.2f * da / bay) * da / (100.0f * se);
        c.long_shell = 2.0f * k / safety * x / c.divisor;
        c.pressure = c.long_shell;
    }
    return c;
}

CylinderRingNeed cylinder_ring_requirement(float p_a, float da, float se, float modulus, float k) {
    const float root = std::sqrt(da * se);
    return {0.124f * p_a * da * da * da * root / modulus, 0.75f * p_a * da * root / k};
}

void B_CYLEXT(const float& unit_code, const float& shape, float& wall, const float& outside_diameter,
              const float& value5, const float& value6, const float& length, const float& pressure,
              const float& temperature, const float& material, const float& corrosion, const float& corrosion2,
              const float& value13, const float& value14, float& strength, const std::int64_t& component,
              float* result) {
    if (!(length > 0.0f)) return;
    auto r = [result](int word) -> float& { return result[word - dcb::kExtResult - 1]; };
    const bool tubes = component == 38;

    // The rule's constants are written for mm, bar and N/mm2; with the
    // pressure in the stress unit each pressure constant is a tenth, and the
    // lengths of the rule are taken in the run's length unit.
    const float to_stress = side_pressure_to_stress_unit();
    const float mm = 25.4f / (LENGTH_PER_INCH() > 0.0f ? LENGTH_PER_INCH() : 1.0f);  // mm per length unit
    const float floor_wall = 2.0f / mm;          // 2 mm
    const float large_diameter = 508.0f / mm;   // 20 in
    const float da = outside_diameter;
    const float q = std::fabs(pressure) * to_stress;

    CylinderFindings f;
    f.c = corrosion + corrosion2;
    // The mill tolerance counts for the tubes as for any wall: the net wall
    // s = se - c1 - c2 is the one the tube under internal pressure takes too.
    f.c1 = r(dcb::kExtMillTolerance);
    const float c1 = f.c1, c = f.c;
    f.rings = ZDIME(comp::kShellRing) > 0.0f ? whole_int(ZDIME(comp::kShellRing)) : 0;
    const bool rings_given = ZDIME(comp::kShellRing) > 0.0f;
    f.bay = length / (static_cast<float>(f.rings) + 1.0f);

    // 1. The net wall is at least 2 mm: a designed wall is built to it; a
    // given wall is the wall rated, and one below the floor fails. No rings
    // are designed on a wall that has failed: it is rated with the rings it
    // has, and its failure stands.
    bool failed_wall = false;
    if (r(dcb::kExtWallGiven) == 1.0f && !tubes) {
        failed_wall = wall - c1 - c < floor_wall;
        if (failed_wall)
            B_MESSAG(msg::kGivenWallBelowExternalFloor, msg::kWarning, 0, 0, 0, wall, wall - c1 - c, 0.0f, 0.0f);
    } else {
        wall = wall_on_floor(wall, c1, c, floor_wall, tubes);
    }
    const float se = wall - c1 - c;

    // 2. Material values and safety factors.
    const Material m = shell_material(material, temperature);
    if (strength <= 0.0f) strength = allowable_strength(material, temperature);
    const float k = strength;
    f.nu = m.poisson;
    f.e_mod = m.modulus;
    f.safety = collapse_safety(r(dcb::kExtCollapseFactor), r(dcb::kExtCollapseFactorGroups6And10), m.group);
    const float u = r(dcb::kOutOfRoundness);
    f.buckling_factor = cylinder_buckling_safety(u);

    const bool small_diameter = da < large_diameter;
    // A given wall with nothing left after its allowances holds nothing.
    const bool nothing_left = !(se > 0.0f);
    for (int pass = 0; !nothing_left; ++pass) {
        // 3. Elastic buckling between stiffeners with n lobes, and of the long cylinder.
        f.elastic = cylinder_elastic_buckling(da, f.bay, se, f.nu, f.e_mod / f.buckling_factor);

        // 4. Buckling pressure.
        const float p_b = buckling_pressure(f.elastic.p_e, f.elastic.p_long, small_diameter, tubes);

        // 5. Plastic collapse; a short shell without the out-of-roundness term.
        f.plastic = cylinder_plastic_collapse(k, f.safety, se, da, f.bay, u);

        // 6. Allowable pressure.
        // p_long is kept for every diameter: it enters p_b, so the page that
        // shows p_a shows it too.
        f.p_a = allowable_pressure(f.plastic.pressure, p_b, f.elastic.p_e, q, tubes);

        // 7. Another ring while the bays are too long.
        if (f.p_a >= q || rings_given || failed_wall) break;
        if (pass + 1 >= kMaxRings) {
            B_MESSAG(msg::kLoopLimit, msg::kError, 0, 0, 0, loop::kStiffeningRings, static_cast<float>(kMaxRings), 0.0f,
                     0.0f);
            break;
        }
        ++f.rings;
        f.bay = length / (static_cast<float>(f.rings) + 1.0f);
    }

    // 8. What one ring must provide; 9. the check of one ring.
    if (f.rings > 0 && !nothing_left) {
        f.ring = cylinder_ring_requirement(f.p_a, da, se, f.e_mod, k);
        check_ring(result, {m.form, temperature, material, k, f.nu, f.e_mod, wall, da, se, c1, c, f.bay, q, u,
                            f.buckling_factor, f.safety, to_stress});
    }

    // 10. The result words.
    store_cylinder_results(result,
                           {unit_code, shape, da, value5, value6, length, pressure, temperature, material, corrosion,
                            corrosion2, value13, value14},
                           f, to_stress);

    // 11. The cylinder does not hold.
    if (external_pressure_check(q, f.p_a) == CheckOutcome::kFailed) {
        const float back = 1.0f / to_stress;
        B_MESSAG(msg::kExternalPressureFails, msg::kWarning, 0, 0, 0, 100.0f * f.p_a * back,
                 100.0f * std::fabs(pressure), 0.0f, 0.0f);
    }
}
