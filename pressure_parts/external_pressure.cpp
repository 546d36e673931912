#include "pressure_parts/external_pressure.h"

#include <cmath>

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
    const float sigma1 = q * l_eff * da / (2.0f * area);
    const float sigma2 = q * bay * da * da / (800.0f * section);
    const float sigma3 = u / (1.0f - buckling_factor * q / p_r);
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
    r(dcb::kRingStressSum) = sigma1 + sigma2 + sigma3;
    r(dcb::kRingAllowable) = k_ring / safety;
    r(dcb::kFactoredPressure) = buckling_factor * q / to_stress;
    r(dcb::kRingStrength) = k_ring;
    r(dcb::kRingPoisson) = nu_ring;
    r(dcb::kRingModulus) = e_ring;
    r(dcb::kRingMaterial) = ring_material;
}

// Step 3: elastic buckling between stiffeners with n lobes (p_e), and of
// the long cylinder (p_long); `modulus_share` is E over the buckling factor.
// A bay that does not buckle elastically leaves z, n and the terms 0.
void elastic_buckling(float da, float bay, float se, float nu, float modulus_share, float& z, float& n_raw, float& n,
                      float& x, float& term1, float& term2_factor, float& term2, float& p_e, float& p_long) {
    z = 0.5f * kPi * da / bay;
    n_raw = 1.63f * std::pow(da * da * da / (bay * bay * se), 0.25f);
    n = n_raw > z ? n_raw : z;
    n = B_ROUND(n, 1.0f, 1.0f);
    if (n < 2.0f) n = 2.0f;
    x = se / da;
    const float a = 1.0f + (n / z) * (n / z);
    term1 = 2.0f / ((n * n - 1.0f) * a * a) * x;
    term2_factor = 8.0f / (12.0f * (1.0f - nu * nu)) * ((n * n - 1.0f) + (2.0f * n * n - 1.0f - nu) / a);
    term2 = term2_factor * x * x * x;
    p_e = modulus_share * (term1 + term2);
    p_long = modulus_share * (2.0f / (1.0f - nu * nu)) * x * x * x;
    if (!(p_e > 0.0f)) z = n = term1 = term2_factor = term2 = 0.0f;
}

}  // namespace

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

    const float c = corrosion + corrosion2;
    // The mill tolerance counts for the tubes as for any wall: the net wall
    // s = se - c1 - c2 is the one the tube under internal pressure takes too.
    const float c1 = r(dcb::kExtMillTolerance);
    int rings = ZDIME(comp::kShellRing) > 0.0f ? whole_int(ZDIME(comp::kShellRing)) : 0;
    const bool rings_given = ZDIME(comp::kShellRing) > 0.0f;
    float bay = length / (static_cast<float>(rings) + 1.0f);

    // 1. The net wall is at least 2 mm.
    float se = wall - c1 - c;
    if (se < floor_wall && !tubes) {
        wall = c1 + floor_wall + c;
        se = wall - c1 - c;
    }

    // 2. Material values and safety factors.
    const Material m = shell_material(material, temperature);
    if (strength <= 0.0f) {
        float t = temperature;
        B_MATPRP(prop::kAllowable, material, t, 0.0f, 0.0f);
        strength = MATERIAL_RESULT.words(mres::kValue);
    }
    const float k = strength;
    const float nu = m.poisson;
    const float e_mod = m.modulus;
    float safety = r(dcb::kExtCollapseFactor) > 1.6f ? r(dcb::kExtCollapseFactor) : 1.6f;
    if (m.group == 6 || m.group == 10) safety = r(dcb::kExtCollapseFactorGroups6And10);
    const float u = r(dcb::kOutOfRoundness);
    const float buckling_factor = u > 1.5f ? 2.25f + 0.5f * u : 3.0f;

    float z = 0, n = 0, n_raw = 0, x = 0, term1 = 0, term2_factor = 0, term2 = 0, p_e = 0, p_long = 0;
    float p_pl = 0, p_long_shell = 0, short1 = 0, short2 = 0, short_max = 0, divisor = 0, p_a = 0;
    for (int pass = 0;; ++pass) {
        // 3. Elastic buckling between stiffeners with n lobes, and of the long cylinder.
        elastic_buckling(da, bay, se, nu, e_mod / buckling_factor, z, n_raw, n, x, term1, term2_factor, term2, p_e,
                         p_long);

        // 4. Buckling pressure.
        float p_b = 0.0f;
        if (!tubes) {
            if (p_long > 0.0f && p_e > 0.0f) p_b = p_long < p_e ? p_long : p_e;
            else p_b = p_long > 0.0f ? p_long : p_e;
        }
        bool report_long = true;
        if (da < large_diameter) p_b = p_long;
        else report_long = false;

        // 5. Plastic collapse; a short shell without the out-of-roundness term.
        short1 = short2 = short_max = divisor = p_long_shell = 0.0f;
        if (da / bay > 5.0f) {
            short1 = 2.0f * k / safety * se / da;
            short2 = 3.0f * k / safety * (se / bay) * (se / bay);
            short_max = short1 > short2 ? short1 : short2;
            p_pl = short_max;
        } else {
            divisor = 1.0f + 1.5f * u * (1.0f - 0.2f * da / bay) * da / (100.0f * se);
            p_long_shell = 2.0f * k / safety * x / divisor;
            p_pl = p_long_shell;
        }

        // 6. Allowable pressure.
        if (p_pl < p_b) {
            p_a = p_pl;
        } else {
            p_a = p_b;
            if (p_a < q && !tubes) p_a = p_pl < p_e ? p_pl : p_e;
        }
        if (!report_long) p_long = 0.0f;

        // 7. Another ring while the bays are too long.
        if (p_a >= q || rings_given) break;
        if (pass + 1 >= kMaxRings) {
            B_MESSAG(msg::kLoopLimit, msg::kError, 0, 0, 0, loop::kStiffeningRings, static_cast<float>(kMaxRings), 0.0f,
                     0.0f);
            break;
        }
        ++rings;
        bay = length / (static_cast<float>(rings) + 1.0f);
    }

    // 8. What one ring must provide.
    float i_req = 0.0f, a_req = 0.0f;
    if (rings > 0) {
        const float root = std::sqrt(da * se);
        i_req = 0.124f * p_a * da * da * da * root / e_mod;
        a_req = 0.75f * p_a * da * root / k;
    }

    // 9. The check of one ring.
    if (rings > 0)
        check_ring(result, {m.form, temperature, material, k, nu, e_mod, wall, da, se, c1, c, bay, q, u, buckling_factor,
                            safety, to_stress});

    // 10. The result words; pressures in the side's unit.
    const float back = 1.0f / to_stress;
    for (int word : {dcb::kExtWord53, dcb::kExtWord58, dcb::kExtWord63, dcb::kExtWord65, dcb::kExtWord71,
                     dcb::kExtWord72, dcb::kExtWord73, dcb::kExtWord97, dcb::kExtWord100, dcb::kExtWord101,
                     dcb::kExtWord107, dcb::kExtWord108, dcb::kMinimumThicknessRadiography, dcb::kExtWord111})
        r(word) = 0.0f;
    r(dcb::kExtUnitCode) = unit_code;
    r(dcb::kExtShape) = shape;
    r(dcb::kExtOutsideDiameter) = da;
    r(dcb::kExtArgument5) = value5;
    r(dcb::kExtArgument6) = value6;
    r(dcb::kExtDesignLength) = length;
    r(dcb::kExtTemperature) = temperature;
    r(dcb::kExtMaterial) = material;
    r(dcb::kExtCorrosion) = corrosion;
    r(dcb::kExtSecondCorrosion) = corrosion2;
    r(dcb::kExtArgument14) = value14;
    r(dcb::kExtDesignCode) = DESIGN_CODE();
    r(dcb::kExtRadiography) = value13;
    r(dcb::kExtGivenLength) = length;
    r(dcb::kExtMillTolerance) = c1;
    r(dcb::kBucklingSafety) = buckling_factor;
    r(dcb::kExtAllowableCopy) = p_a * back;
    r(dcb::kExtCorrosionSum) = c;
    r(dcb::kExtModulus) = e_mod;
    r(dcb::kExtPoisson) = nu;
    r(dcb::kLobeFactor) = z;
    r(dcb::kLobes) = n;
    r(dcb::kLobeTerm1) = term1;
    r(dcb::kWallToDiameter) = x;
    r(dcb::kLobeTerm2Factor) = term2_factor;
    r(dcb::kLobeTerm2) = term2;
    r(dcb::kElasticBuckling) = p_e * back;
    r(dcb::kLongBuckling) = p_long * back;
    r(dcb::kDiameterToLength) = da / bay;
    r(dcb::kRoundnessDivisor) = divisor;
    r(dcb::kPlasticCollapse) = p_long_shell * back;
    r(dcb::kShortCollapseDiameter) = short1 * back;
    r(dcb::kShortCollapseLength) = short2 * back;
    r(dcb::kShortCollapse) = short_max * back;
    r(dcb::kExtAllowable) = p_a * back;
    r(dcb::kExtPressure) = std::fabs(pressure);
    r(dcb::kFinalLength) = bay;
    r(dcb::kRings) = static_cast<float>(rings);
    r(dcb::kRingInertiaRequired) = i_req;
    r(dcb::kRingAreaRequired) = a_req;
    r(dcb::kLobesUnrounded) = n_raw;
    r(dcb::kCollapseSafety) = safety;

    // 11. The cylinder does not hold.
    if (p_a < q) B_MESSAG(msg::kExternalPressureFails, msg::kWarning, 0, 0, 0, 100.0f * p_a * back, 100.0f * std::fabs(pressure), 0.0f, 0.0f);
}
