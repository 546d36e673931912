#include "pressure_parts/dished_ends.h"

#include <cmath>
#include <vector>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/design_condition.h"
#include "common/pressure_units.h"
#include "common/run_control.h"
#include "services/loop_codes.h"
#include "services/message_recorder.h"
#include "services/rounding.h"
#include "materials/conversions.h"
#include "materials/design_factors.h"
#include "materials/material_lookup.h"
#include "materials/material_result.h"
#include "materials/plate_rounding.h"
#include "pressure_parts/flat_ends.h"
#include "pressure_parts/pipe_walls.h"
#include "pressure_parts/straight_flange.h"
#include "common/thickness_allowances.h"
#include "common/whole_number.h"

namespace {

// Shape-factor charts of dished ends (AD 2000-Merkblatt B3, Bild 7 and 8,
// fitted): per opening ratio x = di/Da the coefficients of
// beta = a1 + a2 u + a3 u^2 + a4 u^3, u = log10((s - c1 - c2)/Da) / 10.
struct ChartRow {
    float x;
    double a[4];
};
constexpr ChartRow kKlopper[] = {
    {0.0f, {1.1704025268554688, -28.85331916809082, -229.02279663085938, -624.8092651367188}},
    {0.15f, {3.461303472518921, 5.141452789306641, -46.76754379272461, -338.99578857421875}},
    {0.2f, {2.9018025398254395, -1.4213056564331055, -63.62431716918945, -379.3023681640625}},
    {0.25f, {3.5689826011657715, 10.50155258178711, 6.862334728240967, -299.0928649902344}},
    {0.3f, {-1.0113605260849, -74.41055297851562, -491.4888610839844, -1291.1796875}},
    {0.4f, {2.155074119567871, -12.519639015197754, -92.06694793701172, -581.8168334960938}},
    {0.5f, {-1.7230584621429443, -83.49739074707031, -488.8645935058594, -1394.6041259765625}},
    {0.6f, {-1.2390445470809937, -85.84436798095703, -539.4131469726562, -1645.7376708984375}},
};
constexpr ChartRow kKorbbogen[] = {
    {0.0f, {1.31645667552948, -8.678109169006348, -69.60777282714844, -208.39988708496094}},
    {0.1f, {2.8265860080718994, 16.76344108581543, 69.88993072509766, -1.7739754915237427}},
    {0.15f, {1.7405409812927246, -4.932443618774414, -48.72013473510742, -252.114013671875}},
    {0.2f, {1.0982756614685059, -18.617023468017578, -132.34739685058594, -457.896728515625}},
    {0.25f, {0.1736477166414261, -32.91501998901367, -189.97669982910156, -571.3399658203125}},
    {0.3f, {0.6187935471534729, -27.456453323364258, -163.6599884033203, -578.1902465820312}},
    {0.4f, {1.1733304262161255, -23.4046688079834, -159.48741149902344, -696.2113647460938}},
    {0.5f, {0.02337311953306198, -50.26486587524414, -328.6937561035156, -1128.1873779296875}},
    {0.6f, {1.5067100524902344, -22.105581283569336, -121.56575012207031, -728.5176391601562}},
};

template <std::size_t N>
void shape_factor(const ChartRow (&chart)[N], float opening_ratio, float thickness_ratio, float& beta) {
    float x = opening_ratio;
    if (x > 0.6f) {
        B_MESSAG(msg::kOpeningRatioBeyondChart, msg::kWarning, 1, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
        x = 0.6f;
    }
    const ChartRow* lo = &chart[0];
    const ChartRow* hi = nullptr;
    for (std::size_t k = 0; k < N; ++k) {
        if (std::fabs(chart[k].x - x) <= 0.0001f) {
            lo = &chart[k];
            hi = nullptr;
            break;
        }
        if (k + 1 < N && x > chart[k].x && x < chart[k + 1].x) {
            lo = &chart[k];
            hi = &chart[k + 1];
            break;
        }
    }
    if (!(thickness_ratio > 0.0f)) return;
    const float u = std::log10(thickness_ratio) / 10.0f;
    const std::int64_t count = 4;
    const double b1 = B_HDPOLY(u, lo->a, count);
    if (hi == nullptr) {
        beta = static_cast<float>(b1);
        return;
    }
    const double b2 = B_HDPOLY(u, hi->a, count);
    beta = static_cast<float>(b1 + (b2 - b1) * (x - lo->x) / (hi->x - lo->x));
}

// Least thickness ratio (s - c1 - c2)/Da of the shape-factor charts. A wall
// set at the floor gives the ratio 0.001 again, which float rounding puts a
// hair below or on it depending on the unit system: the compare allows for
// that, so that inches and millimetres take the same branch.
constexpr float kRatioFloor = 0.001f;
constexpr float kRatioFloorTolerance = 1.0e-5f;  // relative
constexpr int kCrownPasses = 50;
constexpr int kKnucklePasses = 100;
constexpr int kExternalIncrements = 200;
constexpr int kSecondPassRepeats = 20;
constexpr int kDiameterIncrements = 200;
constexpr int kToleranceRechecks = 100;

float& rec(int word) { return COMPONENT_RECORD(word); }

float round_up(float value) { return B_ROUND(value, 1.0f, RUN_CONTROL(rc::kRound1)); }

// What the cases of one dished end share.
struct Dished {
    float p, pe, test_factor, strength, strength_at_test, c1, c2, v, da, crown_radius, knuckle_radius;
    float safety, external_safety, test_safety, opening;
    int type;
};

// The three cases (design, external pressure, test) once: the crown from its
// last rounded thickness, the knuckle from `s`.
void run_cases(const Dished& d, float s) {
    // With the pressure in the stress unit the rule's factor 40 (bar with
    // N/mm2) is 4.
    constexpr float fp = 4.0f;
    const float pressures[3] = {d.p, d.pe, d.p * d.test_factor};
    const float safeties[3] = {d.safety, d.external_safety, d.test_safety};
    const float strengths[3] = {d.strength, d.strength, d.strength_at_test};
    const float x = d.opening > 0.0f ? d.opening / d.da : 0.0f;
    for (int k = 0; k < 3; ++k) {
        const float pk = pressures[k];
        const float kk = strengths[k];
        // Crown: a sphere of diameter 2 (R + s).
        const float crown_safety = k == 1 ? rec(hdr::kExternalSafety) : safeties[k];
        float previous = 0.0f, with_allowances = 0.0f, bare = 0.0f;
        for (int pass = 0; pass < kCrownPasses; ++pass) {
            const float d_crown = 2.0f * (d.crown_radius + rec(hdr::kCrownRounded + k));
            bare = d_crown * pk / (fp * (kk / crown_safety) * d.v + pk);
            with_allowances = bare + d.c1 + d.c2;
            if (std::fabs(with_allowances) - std::fabs(previous) < 0.001f) break;
            rec(hdr::kCrownRounded + k) = round_up(with_allowances);
            previous = with_allowances;
        }
        rec(hdr::kCrownNet + k) = bare;
        rec(hdr::kCrown + k) = with_allowances;
        if (d.type == 7) continue;
        // Knuckle: Da p beta / (fp K/S v), beta from the chart of the end.
        float thickness = s, required = s, knuckle = 0.0f, ratio = 0.0f, beta = 0.0f;
        for (int pass = 0; pass < kKnucklePasses; ++pass) {
            ratio = (thickness - d.c1 - d.c2) / d.da;
            if (rec(hdr::kFixedRatio) > 0.0f) ratio = rec(hdr::kFixedRatio);
            bool fixed = false;
            float fixed_thickness = 0.0f;
            if (ratio < kRatioFloor * (1.0f - kRatioFloorTolerance)) {
                ratio = kRatioFloor;
                fixed = true;
                fixed_thickness = kRatioFloor * d.da + d.c1 + d.c2;
            }
            if (d.type == 3) B_HDCURV1(x, ratio, beta);
            else B_HDCURV2(x, ratio, beta);
            knuckle = d.da * pk * beta / (fp * (kk / safeties[k]) * d.v);
            required = fixed ? fixed_thickness : knuckle + d.c1 + d.c2;
            const bool settled = std::fabs(required - thickness) < 0.01f;
            thickness = required;
            if (settled) break;
        }
        rec(hdr::kWallRatio + k) = ratio;
        rec(hdr::kShapeFactor + k) = beta;
        rec(hdr::kKnuckleNet + k) = knuckle;
        rec(hdr::kKnuckle + k) = required;
        rec(hdr::kKnuckleRounded + k) = round_up(required);
    }
}

// Step 3: the crown and knuckle radii of an end of outside diameter `da` by
// its kind: torispherical (2), Kloepper (3), hemispherical (7).
void end_radii(Dished& d, float da) {
    d.da = da;
    d.crown_radius = d.knuckle_radius = 0.0f;
    if (d.type == 2) {
        d.crown_radius = 0.8f * d.da;
        d.knuckle_radius = 0.154f * d.da;
    } else if (d.type == 3) {
        d.crown_radius = d.da;
        d.knuckle_radius = 0.1f * d.da;
    } else if (d.type == 7) {
        d.crown_radius = 0.5f * d.da;
    }
}

// Step 9: the depth of an end of wall `s` (kinds 2, 3 and 7; any other kind
// keeps the depth given) and its straight flange.
void depth_and_flange(const Dished& d, float s, float& depth) {
    const int kind = d.type;
    if (kind == 2) depth = 0.255f * d.da - 0.635f * s;
    else if (kind == 3) depth = 0.1935f * d.da - 0.455f * s;
    else if (kind == 7) depth = 0.5f * d.da;
    const float flange_factor = kind == 3 ? 3.5f : kind == 2 ? 3.0f : 0.0f;
    // The knuckle zone and the straight flange of the wall the end has (s),
    // as the dimension page states them, not of the largest required wall.
    rec(hdr::kEdgeLength) = 0.5f * std::sqrt(std::fmax(0.0f, d.crown_radius * (s - d.c1 - d.c2)));
    rec(hdr::kStraightFlange) = flange_factor * s;
    // The least straight flange: the walls above, within the millimetre
    // limits that AD 2000 B3 sets (never a floor of 100 mm, which no head of
    // a thin wall would meet).
    rec(hdr::kStraightFlangeMinimum) = least_straight_flange(kind, rec(hdr::kLargestThickness));
    rec(hdr::kStraightFlangeRounded) = round_up(rec(hdr::kStraightFlange));
}

float largest(std::initializer_list<float> values) {
    float m = 0.0f;
    bool first = true;
    for (float v : values) {
        if (first || v > m) m = v;
        first = false;
    }
    return m;
}

// Step 1: the outside diameter of an end known by its inside diameter.
float outside_from_inside(float corroded_inside_diameter, float e) {
    return round_up(corroded_inside_diameter + 2.0f * e);
}

// Step 2: the starting thickness: the given one `e`, raised to the 2 mm
// floor of the net wall, else the one the record carries.
float starting_thickness(float carried, float e, float c1, float c2, float floor_wall) {
    if (!(e > 0.0f)) return carried;
    if (e - c1 - c2 < floor_wall) return round_up(floor_wall + c1 + c2);
    return e;
}

// Step 6: the larger rounded crown and knuckle walls of the design and
// external cases and the largest required wall of the first pass; returns
// the wall the end takes from them.
float first_pass_thickness() {
    rec(hdr::kLargerCrown) = largest({rec(hdr::kCrownRounded), rec(hdr::kCrownRoundedExternal)});
    rec(hdr::kLargerKnuckle) = largest({rec(hdr::kKnuckleRounded), rec(hdr::kKnuckleRoundedExternal)});
    rec(hdr::kLargestThickness) =
        largest({rec(hdr::kCrown), rec(hdr::kCrownExternal), rec(hdr::kKnuckle), rec(hdr::kKnuckleExternal)});
    return largest({rec(hdr::kLargerCrown), rec(hdr::kLargerKnuckle)});
}

// Step 7: the second pass with the thickness ratio fixed; while the rounded
// design or external thickness it finds exceeds s, s takes it.
float second_pass(const Dished& d, float s) {
    for (int repeat = 0; repeat < kSecondPassRepeats; ++repeat) {
        rec(hdr::kCrownOuterDiameter) = 2.0f * (d.crown_radius + s);
        rec(hdr::kFixedRatio) = (s - d.c1 - d.c2) / d.da;
        run_cases(d, s);
        const float needed = largest({rec(hdr::kCrownRounded), rec(hdr::kCrownRoundedExternal),
                                      rec(hdr::kKnuckleRounded), rec(hdr::kKnuckleRoundedExternal)});
        if (!(needed > s)) return s;
        s = needed;
    }
    return s;
}

// Step 8: while the crown buckles under the external pressure, the wall
// grows by the rounding step and the cases run again on it.
struct ExternalWall {
    float s;
    DishedCrownBuckling buckling;
    bool raised;
};
ExternalWall wall_for_external_pressure(const Dished& d, float s, float modulus) {
    ExternalWall w{s, dished_crown_buckling(modulus, s - d.c1 - d.c2, d.crown_radius), false};
    for (int step = 0; step < kExternalIncrements && !(d.pe < w.buckling.allowable); ++step) {
        w.s += RUN_CONTROL(rc::kRound1);
        w.raised = true;
        rec(hdr::kFixedRatio) = (w.s - d.c1 - d.c2) / d.da;
        run_cases(d, w.s);
        w.buckling = dished_crown_buckling(modulus, w.s - d.c1 - d.c2, d.crown_radius);
    }
    return w;
}

// Step 10: a derived outside diameter is settled when the inside diameter
// of the wall, in whole units, is the given one.
bool inside_diameter_met(float corroded_inside_diameter, float c2, float da, float s) {
    return whole_number(corroded_inside_diameter - 2.0f * c2) == whole_number(da - 2.0f * s);
}

// What the record keeps of one end besides the figures of its cases.
struct DishedEnd {
    float outside_diameter, corroded_inside_diameter, shape, form, depth, thickness, start_thickness;
    float modulus, modulus_at_test, temperature, test_temperature, allowable_external;
};

// Step 11: inputs and results into record 2 (and words 95, 96 of record 1);
// pressures in the side's unit.
void store_dished_record(const Dished& d, const DishedEnd& end, float to_stress) {
    rec(hdr::kOne) = 1.0f;
    rec(hdr::kWord177) = 0.0f;
    rec(hdr::kPressure) = d.p / to_stress;
    rec(hdr::kExternalPressure) = d.pe / to_stress;
    rec(hdr::kTestPressure) = d.p * d.test_factor / to_stress;
    rec(hdr::kDesignPressure) = d.p / to_stress;
    rec(hdr::kExternalPressureCopy) = d.pe / to_stress;
    rec(dcb::kExtAllowable) = end.allowable_external / to_stress;
    rec(dcb::kExtPressure) = d.pe / to_stress;
    rec(hdr::kOpeningDiameter) = d.opening;
    rec(hdr::kCrownRadius) = d.crown_radius;
    rec(hdr::kKnuckleRadius) = d.knuckle_radius;
    rec(hdr::kOutsideDiameter) = end.outside_diameter;
    rec(hdr::kCorrodedInside) = end.corroded_inside_diameter;
    rec(hdr::kStrength) = d.strength;
    rec(hdr::kMillTolerance) = d.c1;
    rec(hdr::kCorrosion) = d.c2;
    rec(hdr::kShapeParameter) = end.shape;
    rec(hdr::kTestFactor) = d.test_factor;
    rec(hdr::kForm) = end.form;
    rec(hdr::kDishDepth) = end.depth;
    rec(hdr::kThickness) = end.thickness;
    rec(hdr::kSafety) = d.safety;
    rec(hdr::kSafetyExternal) = d.external_safety;
    rec(hdr::kSafetyTest) = d.test_safety;
    rec(hdr::kJointEfficiency) = d.v;
    rec(hdr::kModulus) = end.modulus;
    rec(hdr::kStartThickness) = end.start_thickness;
    rec(hdr::kThicknessCopy) = end.thickness;
    rec(hdr::kDesignTemperature) = end.temperature;
    rec(hdr::kTestTemperature) = end.test_temperature;
    rec(hdr::kTestModulus) = end.modulus_at_test;
    rec(hdr::kTestStrength) = d.strength_at_test;
}

}  // namespace

double B_HDPOLY(const float& u, const double* coefficients, const std::int64_t& count) {
    double sum = coefficients[0];
    double power = 1.0;
    for (std::int64_t k = 2; k <= count; ++k) {
        power *= static_cast<double>(u);
        sum += coefficients[k - 1] * power;
    }
    return sum;
}

void B_HDCURV1(const float& opening_ratio, const float& thickness_ratio, float& beta) {
    shape_factor(kKlopper, opening_ratio, thickness_ratio, beta);
}

void B_HDCURV2(const float& opening_ratio, const float& thickness_ratio, float& beta) {
    shape_factor(kKorbbogen, opening_ratio, thickness_ratio, beta);
}

DishedSafetyFactors dished_safety_factors(float safety, float external_safety, float test_safety) {
    DishedSafetyFactors f;
    f.design = safety > 0.0f ? safety : default_design_factor();
    f.external = external_safety > 0.0f ? external_safety : 1.8f;
    if (f.external < 1.2f * f.design) f.external = 1.2f * f.design;
    f.test = test_safety > 0.0f ? test_safety : default_test_factor();
    return f;
}

DishedCrownBuckling dished_crown_buckling(float modulus, float net_wall, float crown_radius) {
    const float ratio = net_wall / crown_radius;
    DishedCrownBuckling b;
    b.safety = 0.002f / ratio + 3.0f;
    b.allowable = modulus / b.safety * 0.366f * ratio * ratio;
    return b;
}

void B_DSHHED(const DishedEndCall& call) {
    const float &pressure = call.pressure, &corroded_inside_diameter = call.corroded_inside_diameter,
                &strength = call.strength, &corrosion = call.corrosion, &shape = call.shape, &type = call.type,
                &safety = call.safety, &external_safety = call.external_safety, &mill_tolerance = call.mill_tolerance,
                &modulus = call.modulus, &start_thickness = call.start_thickness,
                &external_pressure = call.external_pressure, &opening = call.opening, &temperature = call.temperature,
                &test_safety = call.test_safety, &strength_at_test = call.strength_at_test,
                &test_temperature = call.test_temperature, &modulus_at_test = call.modulus_at_test;
    float &outside_diameter = call.outside_diameter, &efficiency = call.efficiency, &test_factor = call.test_factor,
          &crown_radius = call.crown_radius, &knuckle_radius = call.knuckle_radius, &depth = call.depth,
          &thickness = call.thickness;
    const float length_factor = UNIT_SYSTEM_SLOT() == 1.0f ? 25.4f : 1.0f;
    const float floor_wall = 2.0f / length_factor;  // 2 mm
    const float to_stress = side_pressure_to_stress_unit();
    const float c1 = mill_tolerance, c2 = corrosion, e = start_thickness;
    const int kind = whole_int(type);

    // 1. An end known by its inside diameter gets an outside one.
    const bool derived = outside_diameter <= 0.0f;
    if (derived) outside_diameter = outside_from_inside(corroded_inside_diameter, e);
    // 2. The starting thickness.
    float s = starting_thickness(rec(hdr::kThicknessCopy), e, c1, c2, floor_wall);
    if (test_factor <= 0.0f) test_factor = 1.3f;
    if (efficiency <= 0.0f) efficiency = 1.0f;

    const DishedSafetyFactors factors = dished_safety_factors(safety, external_safety, test_safety);
    Dished d{};
    d.p = pressure;
    d.pe = external_pressure;
    d.test_factor = test_factor;
    d.strength = strength;
    d.strength_at_test = strength_at_test;
    d.c1 = c1;
    d.c2 = c2;
    d.v = efficiency;
    d.type = kind;
    d.opening = opening;
    d.safety = factors.design;
    d.external_safety = factors.external;
    d.test_safety = factors.test;
    rec(dcb::kTestSafetyFactor) = d.test_safety;
    rec(hdr::kExternalSafety) = d.external_safety > 2.4f ? d.external_safety : 2.4f;

    bool raised_for_external = false;
    DishedCrownBuckling buckling;
    for (int diameter_pass = 0;; ++diameter_pass) {
        // 3. Radii of the end.
        end_radii(d, outside_diameter);
        rec(hdr::kCrownOuterDiameter) = 2.0f * (d.crown_radius + s);
        rec(hdr::kOneAndHalfP) = 1.5f * pressure / to_stress;

        // 4. First pass.
        run_cases(d, s);
        if (kind == 4) break;

        // 6. The thickness of the first pass.
        const float first = first_pass_thickness();
        if (!(e > 0.0f) && !raised_for_external) s = first;

        // 7. Second pass with the thickness ratio fixed.
        s = second_pass(d, s);

        // 8. The crown under external pressure.
        if (d.pe > 0.0f && d.crown_radius > 0.0f) {
            const ExternalWall w = wall_for_external_pressure(d, s, modulus);
            s = w.s;
            buckling = w.buckling;
            raised_for_external = raised_for_external || w.raised;
            rec(hdr::kBucklingSafety) = buckling.safety;
            rec(hdr::kCrownAllowablePressure) = buckling.allowable / to_stress;
        }

        // 9. Depth and straight flange.
        depth_and_flange(d, s, depth);

        // 10. A derived outside diameter grows until the inside diameter is
        // the given one.
        if (!derived || inside_diameter_met(corroded_inside_diameter, c2, d.da, s)) break;
        if (diameter_pass + 1 >= kDiameterIncrements) {
            B_MESSAG(msg::kLoopLimit, msg::kError, 0, 0, 0, loop::kFormedEndDiameter,
                     static_cast<float>(kDiameterIncrements), 0.0f, 0.0f);
            break;
        }
        outside_diameter += RUN_CONTROL(rc::kRound1);
    }
    crown_radius = d.crown_radius;
    knuckle_radius = d.knuckle_radius;
    thickness = s;

    // 11. Inputs and results.
    store_dished_record(d, {outside_diameter, corroded_inside_diameter, shape, type, depth, s, e, modulus,
                            modulus_at_test, temperature, test_temperature, buckling.allowable},
                        to_stress);
}

namespace {

// The arguments of one end and the figures fixed at entry.
struct HeadInputs {
    float given_strength = 0, pressure = 0, temperature = 0, radiography = 0, corrosion = 0, material = 0;
    float given_thickness = 0, inside_diameter = 0, outside_diameter = 0, type = 0, shape = 0, tema_class = 0;
    float test_temperature = 0, external_pressure = 0, minimum_report = 0, user_minimum = 0;
    float front_channel_od = 0, front_channel_thickness = 0, rear_channel_od = 0, rear_channel_thickness = 0;
    std::int64_t component = 0;
    // 1. Units: the 2 mm floor is 2/length_factor in the run's lengths.
    int kind = 0;
    float length_factor = 0, inch = 0, to_stress = 0;
    bool metric_lengths = false;
    // Test temperature (ambient when not given) and the pressures in the
    // stress unit.
    float ambient = 0, test_t = 0, q = 0, qe = 0;
};

// What the steps of one end work on and hand on; the end's material can be
// replaced (step 13), and the dished rule run again (steps 17 and 19), with
// every value as the earlier pass left it.
struct HeadWork {
    float m = 0;
    std::vector<float> tried;
    std::int64_t form = 0, group = 0;
    float grade = 0, shape_used = 0, c2 = 0;
    float strength = 0, modulus = 0, strength_at_test = 0, modulus_at_test = 0;
    float work_od = 0, da = 0, corroded_id = 0, v = 0, c1 = 0, e = 0, required = 0, final_thickness = 0;
    float crown_radius = 0, knuckle_radius = 0, depth = 0, minimum = 0, factor_c = 0, nominal = 0;
    float safety = 0, external_safety = 0, test_safety = 0, opening = 0, test_factor = 0;
    bool tolerance_on = false;
    int rechecks = 0;
};

// 1. The head defaults of the run: the KORBBOGEN shape code and the two
// percentages, a fraction given as percent.
void settle_head_defaults() {
    if (RUN_CONTROL(rc::kHeadEllipseRatio) == 0.0f) RUN_CONTROL(rc::kHeadEllipseRatio) = 2.0f;
    if (RUN_CONTROL(rc::kHeadCrownPercent) == 0.0f) RUN_CONTROL(rc::kHeadCrownPercent) = 100.0f;
    if (RUN_CONTROL(rc::kHeadKnucklePercent) == 0.0f) RUN_CONTROL(rc::kHeadKnucklePercent) = 6.0f;
    if (RUN_CONTROL(rc::kHeadCrownPercent) <= 1.0f) RUN_CONTROL(rc::kHeadCrownPercent) *= 100.0f;
    if (RUN_CONTROL(rc::kHeadKnucklePercent) < 1.0f) RUN_CONTROL(rc::kHeadKnucklePercent) *= 100.0f;
}

// The product form and material group of material m.
void take_material(HeadWork& h, float m, float temperature) {
    h.m = m;
    float t = temperature;
    B_MATPRP(prop::kGeneral, m, t, 0.0f, 0.0f);
    h.form = whole_int(MATERIAL_RESULT.words(mres::kClass));
    h.group = whole_int(MATERIAL_RESULT.words(mres::kGroup));
}

// 2-4. Radiography grade, material, corrosion allowance (the TEMA default
// for -1); a flat end of a pipe form and an end with neither material nor
// strength are errors.
HeadWork start_head(const HeadInputs& in) {
    HeadWork h;
    h.grade = in.radiography > 0.0f ? in.radiography : 1.0f;
    h.tried = {in.material};
    h.shape_used = in.shape;
    take_material(h, in.material, in.temperature);
    if (in.kind == 4 && h.form < 50) B_MESSAG(msg::kFlatEndNotPlate, msg::kError, 0, 1, 0, h.m, 0.0f, 0.0f, 0.0f);
    h.c2 = in.corrosion;
    if (h.c2 == -1.0f) {
        B_CORDEF(in.tema_class, h.m, h.c2);
        if (h.c2 == -1.0f) h.c2 = 0.0f;
    }
    if (h.m == 0.0f && in.given_strength == 0.0f)
        B_MESSAG(msg::kEndWithoutMaterial, msg::kError, 0, 0, 0, in.given_strength, 0.0f, 0.0f, 0.0f);
    return h;
}

// 5. Strengths and moduli at the design and the test temperature; at the
// test temperature the yield strength where kind 5 is an allowable stress.
void head_strengths(const HeadInputs& in, HeadWork& h) {
    float t = in.temperature;
    if (in.given_strength > 0.0f) {
        h.strength = in.given_strength;
    } else {
        B_MATPRP(prop::kAllowable, h.m, t, 0.0f, 0.0f);
        h.strength = MATERIAL_RESULT.words(mres::kValue);
    }
    t = in.temperature;
    B_MATPRP(prop::kModulus, h.m, t, 0.0f, 0.0f);
    h.modulus = MATERIAL_RESULT.words(mres::kValue) * 1.0e6f;
    t = in.test_t;
    h.strength_at_test = strength_at_test_temperature(h.m, t);
    t = in.test_t;
    B_MATPRP(prop::kModulus, h.m, t, 0.0f, 0.0f);
    h.modulus_at_test = MATERIAL_RESULT.words(mres::kValue) * 1.0e6f;
}

// 6-11. Diameters, joint efficiency, KORBBOGEN shape, mill tolerance,
// safety factors, opening, test factor and the given thickness.
void head_conditions(const HeadInputs& in, HeadWork& h, float& efficiency, float* record) {
    auto w = [record](int word) -> float& { return record[word - 1]; };
    // 6.
    h.work_od = in.inside_diameter <= 0.0f ? in.outside_diameter : 0.0f;
    h.da = 0.0f;
    h.corroded_id = in.inside_diameter > 0.0f ? in.inside_diameter + 2.0f * h.c2 : 0.0f;
    // 7.
    if (efficiency == 0.0f) efficiency = 1.0f;
    h.v = efficiency > 0.0f ? efficiency : 1.0f;
    if (h.form == 61) h.grade = 3.0f;
    if (h.grade == 3.0f) h.v = 1.0f;
    // 8.
    if ((in.kind == 2 || in.kind == 12) && h.shape_used <= 0.0f)
        h.shape_used = RUN_CONTROL(rc::kHeadEllipseRatio) > 0.0f ? RUN_CONTROL(rc::kHeadEllipseRatio) : 2.0f;
    // 9.
    h.tolerance_on = w(dcb::kMillTolerance) >= 0.0f;
    h.c1 = h.tolerance_on ? w(dcb::kMillTolerance) : 0.0f;
    if (h.tolerance_on) {
        float tolerance = 0.0f;
        B_THKTOL(h.group, h.form, h.work_od, 0.0f, tolerance, 0.0f);
        if (tolerance > h.c1) h.c1 = tolerance;
    }
    // 10.
    h.safety = w(dcb::kSafetyFactor);
    h.external_safety = w(dcb::kCollapseFactor);
    if (h.group == 6 || h.group == 10) {
        h.safety = w(dcb::kSafetyFactorGroups6And10) > 0.0f ? w(dcb::kSafetyFactorGroups6And10) : 1.0f;
        h.external_safety = w(dcb::kCollapseFactorGroups6And10) > 0.0f ? w(dcb::kCollapseFactorGroups6And10) : 1.2f;
    }
    if (!(w(dcb::kTestSafetyFactor) > 0.0f)) w(dcb::kTestSafetyFactor) = default_test_factor();
    h.test_safety = w(dcb::kTestSafetyFactor);
    h.opening = w(hend::kOpening);
    h.test_factor = w(dcb::kTestFactor);
    // 11.
    h.e = in.given_thickness > 0.0f ? in.given_thickness : 0.0f;
}

// 12. The dished-end rule (not for a cone).
void run_dished_rule(const HeadInputs& in, HeadWork& h) {
    if (in.inside_diameter > 0.0f && h.e > 0.0f && !(in.outside_diameter > 0.0f))
        h.da = in.inside_diameter + 2.0f * h.e;
    if (in.outside_diameter > 0.0f) h.da = in.outside_diameter;
    if (in.kind == 6) return;
    const float unused = 0.0f;
    B_DSHHED({.pressure = in.q, .outside_diameter = h.da, .corroded_inside_diameter = h.corroded_id,
              .strength = h.strength, .efficiency = h.v, .corrosion = h.c2, .shape = h.shape_used,
              .test_factor = h.test_factor, .type = in.type, .crown_radius = h.crown_radius,
              .knuckle_radius = h.knuckle_radius, .depth = h.depth, .unused13 = unused, .thickness = h.required,
              .safety = h.safety, .external_safety = h.external_safety, .mill_tolerance = h.c1, .modulus = h.modulus,
              .start_thickness = h.e, .external_pressure = in.qe, .unused21 = unused, .opening = h.opening,
              .temperature = in.temperature, .test_safety = h.test_safety, .strength_at_test = h.strength_at_test,
              .test_temperature = in.test_t, .modulus_at_test = h.modulus_at_test});
}

// 13. A wall outside the thickness range of the material's standard: the
// material that covers it, once each. True when the material was replaced.
bool replace_material(const HeadInputs& in, HeadWork& h) {
    float t12 = 0.0f;
    B_MATPRP(prop::kAboveMaterial, h.m, t12, h.required, 0.0f);
    const float answer = MATERIAL_RESULT.words(mres::kValue);
    bool seen = false;
    for (float x : h.tried) seen = seen || x == answer;
    if (!(answer > 0.0f && answer != h.m && !seen)) return false;
    h.tried.push_back(answer);
    take_material(h, answer, in.temperature);
    return true;
}

// 15. Nominal thickness: a standard pipe wall of a pipe cap (the metric
// series from the last nominal), else the plate thickness.
void nominal_thickness(const HeadInputs& in, HeadWork& h) {
    if (h.form >= 51) {
        h.nominal = B_PLTRND(h.required, 1.0f, h.m);
        return;
    }
    std::int64_t size_index = 0;
    float standard = 0.0f;
    B_PIPSIZ(in.outside_diameter, 1, standard, size_index);
    if (standard > 0.0f) h.work_od = standard;
    float wall = 0.0f;
    if (PIPE_WALL_TABLE_SWITCH() > 0.0f) {
        B_PIPSCH(h.work_od * 25.4f / in.inch, h.nominal * 25.4f / in.inch, wall);
        wall = wall * in.inch / 25.4f;
    } else {
        B_PIPSC(h.group, size_index, 0, h.nominal, wall);
    }
    h.nominal = wall;
}

// 17. The tolerance of the final wall; a larger one calls for the rule
// again, up to the recheck limit. True when the rule is to run again.
bool tolerance_calls_again(const HeadInputs& in, HeadWork& h, const float* record) {
    if (!h.tolerance_on) return false;
    float tolerance = 0.0f;
    B_THKTOL(h.group, h.form, h.work_od, h.final_thickness, tolerance, 0.0f);
    if (!(tolerance > h.c1)) return false;
    h.c1 = tolerance;
    h.test_factor = record[34 - 1];
    if (++h.rechecks < kToleranceRechecks) {
        h.e = in.given_thickness > 0.0f ? in.given_thickness : h.e;
        return true;
    }
    B_MESSAG(msg::kLoopLimit, msg::kError, 0, 0, 0, loop::kMillToleranceRecheck, static_cast<float>(kToleranceRechecks),
             0.0f, 0.0f);
    return false;
}

// 18. TEMA or user minimum: a pipe cap by its outside diameter; a plate end
// by the nominal diameter its wall leaves inside, until that stops growing.
float head_minimum(const HeadInputs& in, const HeadWork& h) {
    auto settle = [&](float value) {
        if (in.tema_class >= 4.0f) value = in.user_minimum;
        if (in.user_minimum > value) value = in.user_minimum;
        if (in.given_thickness > 0.0f) value = in.given_thickness;
        return value;
    };
    const float inch = in.inch, od = in.outside_diameter;
    if (h.form < 50) {
        float minimum_in = 0.0f;
        B_TMINSH(in.tema_class, 1, whole_number(od / inch), h.group, minimum_in);
        return settle(minimum_in * inch);
    }
    const float base = h.nominal > in.given_thickness ? h.nominal : in.given_thickness;
    std::int64_t n = 0;
    if (!(od > 0.0f)) n = whole_number(in.inside_diameter / inch + 0.5f);
    else if (base <= 0.0f) n = whole_number(od / inch - 1.0f);
    else n = whole_number((od - 2.0f * base) / inch + 0.5f);
    float minimum = h.minimum;
    for (int pass = 0; pass < 100; ++pass) {
        float minimum_in = 0.0f;
        B_TMINSH(in.tema_class, 0, n, h.group, minimum_in);
        float value = minimum_in * inch;
        if (in.metric_lengths) value = B_ROUND(value, 1.0f, 1.0f);
        minimum = settle(value);
        if (!(od > 0.0f)) break;
        const auto next = whole_number((od - 2.0f * minimum) / inch + 0.5f);
        if (next <= n) break;
        n = next;
    }
    return minimum;
}

// 15-19 after the rule: nominal thickness, the 2 mm floor on the net wall,
// the tolerance recheck, the minimum, and a minimum above the required wall
// as the thickness the rule is run with again. True when it is to run again.
bool settle_thickness(const HeadInputs& in, HeadWork& h, const float* record) {
    nominal_thickness(in, h);
    // 16.
    bool floor_raised = false;
    if (h.required - h.c1 - h.c2 < 2.0f / in.length_factor) {
        h.required = round_up(2.0f / in.length_factor + h.c1 + h.c2);
        floor_raised = true;
    }
    h.final_thickness = h.required;
    if (tolerance_calls_again(in, h, record)) return true;
    h.minimum = head_minimum(in, h);
    // 19. A wall the minimum or the floor raised is the wall the rule runs
    // with again, so that the head's pages show the wall it is built and
    // rated at.
    const bool dished = in.kind != 4 && in.kind != 6;
    if (h.minimum > h.final_thickness) {
        h.final_thickness = h.minimum;
        if (h.minimum > h.required && dished && h.e != h.final_thickness) {
            h.e = h.final_thickness;
            return true;
        }
    }
    if (floor_raised && dished && h.e != h.final_thickness) {
        h.e = h.final_thickness;
        return true;
    }
    return false;
}

// 20. A flat end: the flat-plate rule replaces the required and final
// thickness.
void flat_end(const HeadInputs& in, HeadWork& h) {
    h.factor_c = 0.0f;
    if (in.kind != 4) return;
    float diameter = h.work_od > 0.0f ? h.work_od : in.outside_diameter;
    float calculation_diameter = h.corroded_id;
    float flat_required = 0.0f, flat_final = 0.0f;
    B_FLATTK(in.q, diameter, flat_final, calculation_diameter, h.strength, h.c2, h.safety, h.c1, flat_required,
             h.factor_c, in.front_channel_od, in.front_channel_thickness, in.rear_channel_od,
             in.rear_channel_thickness, in.temperature, h.m, in.ambient, in.component);
    h.required = flat_required;
    h.final_thickness = flat_final;
}

// 21. Record 1.
void store_head_record(const HeadInputs& in, HeadWork& h, float* record) {
    auto w = [record](int word) -> float& { return record[word - 1]; };
    if (h.work_od <= 0.0f) h.work_od = in.inside_diameter + 2.0f * h.final_thickness;
    w(dcb::kCorrodedInsideDiameter) = h.corroded_id;
    w(dcb::kJointEfficiency) = h.v;
    w(dcb::kRequiredThickness) = h.required;
    w(dcb::kThickness) = h.final_thickness;
    w(dcb::kOutsideDiameter) = h.work_od;
    w(dcb::kStrength) = h.strength;
    w(dcb::kMawpCap) = 0.0f;
    w(dcb::kWallRuleMark) = 1.0f;
    w(dcb::kStrengthCopy) = h.strength;
    w(dcb::kAttachedNoTemaMinimum) = 0.0f;
    w(dcb::kWord11) = 0.0f;
    w(dcb::kRadiography) = h.grade;
    w(dcb::kCorrosion) = h.c2;
    w(dcb::kMaterial) = h.m;
    w(dcb::kFormCode) = in.type;
    w(hend::kWord16) = 0.0f;
    w(hend::kCrownRadius) = h.crown_radius;
    w(hend::kKnuckleRadius) = h.knuckle_radius;
    w(hend::kShapeParameter) = h.shape_used;
    w(dcb::kTemaMinimum) = (in.tema_class >= 4.0f && in.component <= 7) ? 0.0f : h.minimum;
    if (in.minimum_report > 0.0f) w(dcb::kTemaMinimum) = h.minimum;
    w(hend::kRequiredCopy) = h.required;
    w(dcb::kMawpAmbientCap) = 0.0f;
    w(dcb::kSafetyFactorUsed) = h.safety;
    w(hend::kExternalSafetyUsed) = h.external_safety;
    if (h.tolerance_on) w(dcb::kMillTolerance) = h.c1;
    if (!(w(dcb::kTestFactor) > 0.0f)) w(dcb::kTestFactor) = 1.3f;
    w(hend::kFlatFactor) = h.factor_c;
    w(dcb::kStrengthAtTest) = h.strength_at_test;
    w(hend::kDishDepth) = h.depth;
}

}  // namespace

void B_HEADTK(const HeadCall& call) {
    const float &given_strength = call.given_strength, &pressure = call.pressure, &temperature = call.temperature,
                &radiography = call.radiography, &corrosion = call.corrosion, &material = call.material,
                &given_thickness = call.given_thickness, &inside_diameter = call.inside_diameter,
                &outside_diameter = call.outside_diameter, &type = call.type, &shape = call.shape,
                &tema_class = call.tema_class, &test_temperature = call.test_temperature,
                &external_pressure = call.external_pressure, &minimum_report = call.minimum_report,
                &user_minimum = call.user_minimum, &front_channel_od = call.front_channel_od,
                &front_channel_thickness = call.front_channel_thickness, &rear_channel_od = call.rear_channel_od,
                &rear_channel_thickness = call.rear_channel_thickness;
    float &efficiency = call.efficiency, &design_code = call.design_code;
    float* record = call.record;
    const std::int64_t &component = call.component;
    HeadInputs in{given_strength,   pressure,        temperature,        radiography,
                  corrosion,        material,        given_thickness,    inside_diameter,
                  outside_diameter, type,            shape,              tema_class,
                  test_temperature, external_pressure, minimum_report,   user_minimum,
                  front_channel_od, front_channel_thickness, rear_channel_od, rear_channel_thickness,
                  component};
    // 1. Units and the head defaults of the run.
    in.length_factor = UNIT_SYSTEM() <= 1.0f ? 25.4f : 1.0f;
    in.metric_lengths = UNIT_SYSTEM() >= 2.0f;
    in.inch = LENGTH_PER_INCH();
    in.to_stress = side_pressure_to_stress_unit();
    in.kind = whole_int(type);
    design_code = CODE_FAMILY();
    settle_head_defaults();

    HeadWork h = start_head(in);
    in.ambient = in.metric_lengths ? 20.0f : 70.0f;
    in.test_t = test_temperature != 0.0f ? test_temperature : in.ambient;
    in.q = pressure * in.to_stress;
    in.qe = std::fabs(external_pressure) * in.to_stress;

    // Each material tried runs steps 5 to 11 afresh; within one, the dished
    // rule runs again while the tolerance or the minimum asks for it.
    bool replaced = true;
    while (replaced) {
        head_strengths(in, h);
        head_conditions(in, h, efficiency, record);
        for (;;) {
            run_dished_rule(in, h);
            replaced = replace_material(in, h);
            if (replaced || !settle_thickness(in, h, record)) break;
        }
    }
    flat_end(in, h);
    store_head_record(in, h, record);
}
