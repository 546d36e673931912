#include "nozzles/pressure_area.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "common/component_master.h"
#include "common/design_condition.h"
#include "common/pressure_rating_search.h"
#include "common/pressure_units.h"
#include "common/run_control.h"
#include "services/loop_codes.h"
#include "services/message_recorder.h"
#include "services/rounding.h"
#include "materials/design_factors.h"
#include "materials/material_lookup.h"
#include "materials/material_result.h"

namespace {

// AD 2000-Merkblatt B9 writes its constants (p/10, p/20, the 20 and 40 of the
// wall formula) for p in bar against K in N/mm2: 1 N/mm2 is 10 bar, so the
// method works with ten times the pressure in K's unit, whatever that unit is.
constexpr float kMethodPressurePerStress = 10.0f;
constexpr float kMmPerInch = 25.4f;
constexpr float kFilletThroat = 0.707f;   // throat of an equal-leg fillet weld per leg
constexpr float kPadTestTemperatureMetric = 20.0f;  // C, as the cylinder rule's test strength
constexpr float kPadTestTemperatureUs = 70.0f;      // F

constexpr std::int64_t kWallEvaluations = 22;
// The pad remedy grows the pad one increment a pass; past this many passes
// (1 m in millimetre runs) it stops with the loop-limit message.
constexpr std::int64_t kPadRemedyPasses = 1000;

// The nozzle record's words 51 to 80, by the names the result gives them
// (its word nzr::kNozzleRecord + k is the nozzle's word k).
struct NozzleResult {
    float* record;
    float& operator()(int word) const { return record[word - nzr::kNozzleRecord - 1]; }
};

// Areas are rounded up to 1 mm2, expressed in the run's area unit
// (1/645.16 in2 in inch runs).
float area_up(float area) {
    const float inch = LENGTH_PER_INCH() > 0.0f ? LENGTH_PER_INCH() : 1.0f;
    const float mm = inch / kMmPerInch;
    return B_ROUND(area, 1.0f, mm * mm);
}
// Forces (strength times area) to a whole unit.
float whole_up(float value) { return B_ROUND(value, 1.0f, 1.0f); }
float length_up(float value) { return B_ROUND(value, 1.0f, RUN_CONTROL(rc::kRound1)); }

// K/S; a safety factor of 0 or less credits no strength rather than an
// infinite one.
float strength_ratio(float strength, float safety) { return safety > 0.0f ? strength / safety : 0.0f; }

// The figures of one condition of the pressure-area check.
struct ConditionFigures {
    float capacity_host = 0, capacity_nozzle = 0, capacity_pad = 0, capacity_sum = 0;
    float pressure_load = 0, load_term = 0, ratio = 0;
    bool holds = true;
};

// B9 pressure-area condition: when the host is the weakest part,
// p/10 (Ap/A + 1/2) <= K/S; otherwise the capacities (K_i/S - p/20) As_i
// together carry p/10 Ap.
ConditionFigures check_condition(float strength_host, float strength_nozzle, float strength_pad, float pressure,
                                 float safety, float area_p, float area_s0, float area_s1, float area_s2,
                                 bool no_pad) {
    ConditionFigures f;
    const float total = area_s0 + area_s1 + area_s2;
    const float half_stress = pressure / 20.0f;
    f.ratio = strength_ratio(strength_host, safety);
    f.capacity_host = whole_up((f.ratio - half_stress) * area_s0);
    f.capacity_nozzle = whole_up((strength_ratio(strength_nozzle, safety) - half_stress) * area_s1);
    if (!no_pad) f.capacity_pad = std::max(0.0f, whole_up((strength_ratio(strength_pad, safety) - half_stress) * area_s2));
    f.capacity_sum = f.capacity_host + f.capacity_nozzle + f.capacity_pad;
    f.pressure_load = whole_up(pressure / 10.0f * area_p);
    const bool host_weakest = strength_nozzle >= strength_host && strength_host <= strength_pad;
    if (host_weakest) {
        // No stressed area at all carries no pressure.
        if (total > 0.0f) {
            f.load_term = pressure / 10.0f * (area_p / total + 0.5f);
            f.holds = !(f.ratio < f.load_term);
        } else {
            f.holds = !(pressure > 0.0f);
        }
    } else {
        f.holds = !(f.capacity_sum < f.pressure_load);
    }
    return f;
}

}  // namespace

float opening_required_wall(float diameter, float pressure, float factor, float ratio, float weakening) {
    if (!(pressure > 0.0f)) return 0.0f;  // no pressure needs no wall
    return diameter * pressure / (factor * ratio * weakening + pressure);
}

float opening_wall_pressure(float diameter, float net_wall, float factor, float ratio, float weakening) {
    if (!(net_wall > 0.0f) || !(ratio > 0.0f) || !(weakening > 0.0f) || !(diameter > net_wall)) return 0.0f;
    return factor * ratio * weakening * net_wall / (diameter - net_wall);
}

float opening_wall_limit(float diameter, float host_wall, float allowance, float factor, float strength,
                         float safety, float weakening, float increment) {
    // The rounded requirement stays within the built wall as long as the
    // unrounded one stays within the largest multiple of the increment the
    // wall holds (the wall itself when it is one).
    const float wall = B_ROUND(host_wall, -1.0f, increment);
    return opening_wall_pressure(diameter, wall - allowance, factor, strength_ratio(strength, safety), weakening) /
           kMethodPressurePerStress;
}

void B_FCWIDTH(const OpeningAreasCall& call) {
    const bool spherical = call.sphere == 1;
    const float di = call.nozzle_inside_diameter, big_di = call.host_inside_diameter, b = call.host_length;
    const float ss = call.nozzle_thickness - call.nozzle_tolerance - call.corrosion;  // sS'
    const float sa = call.host_thickness - call.host_tolerance - call.corrosion;      // sA'

    // Effective nozzle length, B9: lS = 1.25 sqrt((di + sS') sS') on a
    // cylinder, the factor 1 on a sphere; a shorter nozzle limits it.
    float ls = (spherical ? 1.0f : 1.25f) * std::sqrt(std::max(0.0f, (di + ss) * ss));
    call.nozzle_length = ls;
    if (ZDIMG(call.nozzle) > 0.0f) ls = std::min(ls, ZDIMG(call.nozzle));
    if (call.inside_projection > ls / 2.0f) call.inside_projection = ls / 2.0f;

    // Pressure-loaded areas of host and nozzle.
    call.arc_length = 0.0f;
    if (spherical) {
        call.arc_length = 2.0f * b + di + 2.0f * ss;
        call.area_p0 = area_up(0.25f * big_di * call.arc_length);
    } else {
        call.area_p0 =
            area_up((big_di / 2.0f + call.host_tolerance + call.corrosion) * (b + di / 2.0f + call.nozzle_thickness));
    }
    call.area_p1 = area_up((di / 2.0f + call.nozzle_tolerance + call.corrosion) * (ls + sa));
    call.area_p = call.area_p0 + call.area_p1;

    // Stressed areas; an inside projection adds its own length of nozzle wall.
    call.area_s0 = (b + ss) * sa;
    call.area_s1 = ss * ls;
    if (call.inside_projection > 0.0f) call.area_s1 += (call.inside_projection + sa) * ss;

    // Weakening factor v. A host without strength, wall or diameter gives no
    // credit; a nozzle so much stronger than the host that the general form's
    // denominator vanishes takes the upper bound 1.
    if (!(call.strength_host > 0.0f) || !(sa > 0.0f) || !(big_di > 0.0f)) {
        call.weakening = 0.0f;
    } else if (std::fabs(call.strength_host - call.strength_nozzle) >= 0.001f) {
        const float ratio = call.strength_nozzle / call.strength_host;
        const float denominator = sa * (2.0f * call.area_p + call.area_s1 - ratio * call.area_s1);
        call.weakening = denominator > 0.0f ? big_di * (call.area_s0 + ratio * call.area_s1) / denominator : 1.0f;
    } else {
        call.weakening = (b + ls * ss / sa + ss) / (b + ss + (di / big_di) * (ls + sa) + di / 2.0f);
    }
}

void B_FCCALC(const PadCheckCall& call) {
    const NozzleResult nozzle_result{call.nozzle_record};
    const bool pad_forbidden = call.no_pad == 1;
    const float width = call.pad_width_override > 0.0f ? call.pad_width_override : call.pad_width;
    const float thickness = call.given_pad_thickness > 0.0f ? call.given_pad_thickness : call.pad_thickness;
    call.area_s2 = (pad_forbidden || !(width * thickness > 0.0f)) ? 0.0f : area_up(width * thickness);

    const float ap0 = area_up(call.area_p0), ap1 = area_up(call.area_p1);
    call.area_p_surcharged = area_up((ap0 + ap1) * call.surcharge_factor);
    call.area_s0 = area_up(call.area_s0_in);
    call.area_s1 = area_up(call.area_s1_in);
    call.area_total = call.area_s0 + call.area_s1 + call.area_s2;

    const ConditionFigures design =
        check_condition(call.strength_host, call.strength_nozzle, call.strength_pad, call.pressure, call.safety,
                        call.area_p_surcharged, call.area_s0, call.area_s1, call.area_s2, pad_forbidden);
    call.load_term = design.load_term;
    call.strength_ratio = design.ratio;
    call.capacity_host = design.capacity_host;
    call.capacity_nozzle = design.capacity_nozzle;
    call.capacity_pad = design.capacity_pad;
    call.capacity_sum = design.capacity_sum;
    call.pressure_load = design.pressure_load;

    const ConditionFigures test = check_condition(call.strength_host_20, call.strength_nozzle_20, call.strength_pad_20,
                                                  call.test_pressure, call.test_safety, call.area_p_surcharged,
                                                  call.area_s0, call.area_s1, call.area_s2, pad_forbidden);
    nozzle_result(nzr::kHostCapacityTest) = test.capacity_host;
    nozzle_result(nzr::kNozzleCapacityTest) = test.capacity_nozzle;
    nozzle_result(nzr::kPadCapacityTest) = test.capacity_pad;
    nozzle_result(nzr::kCapacitySumTest) = test.capacity_sum;
    nozzle_result(nzr::kPressureLoadTest) = test.pressure_load;
    nozzle_result(nzr::kLoadTermTest) = test.load_term;
    nozzle_result(nzr::kStrengthRatioTest) = test.ratio;
    nozzle_result(nzr::kApHost2) = ap0;
    nozzle_result(nzr::kApNozzle2) = ap1;

    call.result_flag = design.holds && test.holds ? 0 : -1;
}

namespace {

// 1. The figures of the host and the nozzle, the pressures in the method's
// bar form (the stored words keep the pressures as the side holds them),
// the inside diameters and the pad's strengths.
struct OpeningFigures {
    float host_wall = 0, host_od = 0, strength = 0, corrosion = 0, shape = 0, crown_radius = 0, safety = 0;
    float host_tolerance = 0, strength_20 = 0, test_safety = 0;
    float nozzle_required = 0, nozzle_wall = 0, nozzle_od = 0, strength_nozzle = 0, nozzle_tolerance = 0;
    float strength_nozzle_20 = 0, test_pressure_stored = 0;
    float p = 0, p_test = 0, host_id = 0, nozzle_id = 0, strength_pad = 0, strength_pad_20 = 0;
};
OpeningFigures read_opening_figures(const float* host_record, const float* nozzle_record, float pressure,
                                    float pad_strength_given, float pad_material, float design_temperature) {
    auto host = [host_record](int word) { return host_record[word - 1]; };
    auto nozzle_word = [nozzle_record](int word) { return nozzle_record[word - 1]; };
    OpeningFigures f;
    f.host_wall = host(dcb::kThickness);                  // sA
    f.host_od = host(dcb::kOutsideDiameter);              // Da
    f.strength = host(dcb::kStrength) > 0.0f ? host(dcb::kStrength) : host(dcb::kStrengthCopy);  // K
    f.corrosion = host(dcb::kCorrosion);                  // c2, host and nozzle alike
    f.shape = host(dcb::kFormCode);
    f.crown_radius = host(hend::kCrownRadius);
    f.safety = host(dcb::kSafetyFactor);                  // S
    // A negative mill tolerance in the block means "switched off".
    f.host_tolerance = std::max(0.0f, host(dcb::kMillTolerance));  // c1 of the host
    f.strength_20 = host(dcb::kStrengthAtTest);
    f.test_safety = host(dcb::kTestSafetyFactor);

    f.nozzle_required = nozzle_word(dcb::kRequiredThickness);
    f.nozzle_wall = nozzle_word(dcb::kThickness);        // sS
    f.nozzle_od = nozzle_word(dcb::kOutsideDiameter);    // da
    f.strength_nozzle = nozzle_word(dcb::kStrength) > 0.0f ? nozzle_word(dcb::kStrength)
                                                            : nozzle_word(dcb::kStrengthCopy);  // K1
    f.nozzle_tolerance = std::max(0.0f, nozzle_word(dcb::kMillTolerance));
    f.strength_nozzle_20 = nozzle_word(dcb::kStrengthAtTest);
    f.test_pressure_stored = nozzle_word(dcb::kTestPressure);

    const float to_stress = side_pressure_to_stress_unit();
    f.p = kMethodPressurePerStress * to_stress * pressure;
    f.p_test = kMethodPressurePerStress * to_stress * f.test_pressure_stored;

    f.host_id = f.host_od - 2.0f * f.host_wall;                   // Di
    f.nozzle_id = f.nozzle_od - 2.0f * f.nozzle_wall;             // di

    f.strength_pad = pad_strength_given;
    if (!(f.strength_pad > 0.0f)) {
        float temperature = design_temperature;
        B_MATPRP(prop::kAllowable, pad_material, temperature, 0.0f, 0.0f);
        f.strength_pad = MATERIAL_RESULT.words(mres::kValue);
    }
    // The test condition takes the strength the host's and the nozzle's test
    // walls take: the yield strength where kind 5 is an allowable stress,
    // else the kind-5 value (design_factors.h).
    float temperature = UNIT_SYSTEM() >= 2.0f ? kPadTestTemperatureMetric : kPadTestTemperatureUs;
    float kind5_temperature = temperature;
    B_MATPRP(prop::kAllowable, pad_material, kind5_temperature, 0.0f, 0.0f);
    f.strength_pad_20 = test_strength_or(pad_material, temperature, MATERIAL_RESULT.words(mres::kValue));
    return f;
}

// 3. Spherical and dished ends count as spheres of their crown radius:
// D' = 2 (R + sA) with the factor 40 of the sphere formula.
struct OpeningShape {
    bool spherical = false;
    float host_id = 0, formula_diameter = 0, formula_factor = 0;
};
OpeningShape opening_shape(const OpeningFigures& f) {
    OpeningShape o{false, f.host_id, f.host_od, 20.0f};
    o.spherical = f.shape == 2.0f || f.shape == 3.0f || f.shape == 7.0f;
    if (o.spherical) {
        o.host_id = f.crown_radius;
        o.formula_diameter = 2.0f * (f.crown_radius + f.host_wall);
        o.formula_factor = 40.0f;
        if (f.nozzle_od > std::trunc(0.6f * f.host_od))
            B_MESSAG(msg::kOpeningRatioBeyondChart, msg::kWarning, 1, 0, 0, f.nozzle_od, 0.6f * f.host_od, 0, 0);
    }
    return o;
}

// 4. Reach of the reinforcement zone beyond the nozzle.
float zone_reach(float host_od, float nozzle_od, float ellipsoidal_zone, float crown_zone) {
    float zone_diameter = host_od;
    if (crown_zone == 1.0f) zone_diameter *= 0.8f;
    else if (ellipsoidal_zone == 1.0f) zone_diameter *= 0.7f;
    zone_diameter = length_up(zone_diameter);
    return (zone_diameter - nozzle_od) / 2.0f;
}

// 5. Effective host length for a wall s, B9: b = sqrt((Di + s - c) (s - c)),
// at least 3 s, within the zone.
struct EffectiveLength {
    float host_id = 0, allowance = 0, reach = 0;
    bool quiet = false;  // a trial of the rating: it reports nothing
    float raw(float s) const { return std::sqrt(std::max(0.0f, (host_id + s - allowance) * (s - allowance))); }
    float limit_width(float width, float s) const {
        width = std::max(width, 3.0f * s);
        if (!(3.0f * s > reach)) width = std::min(width, reach);
        return width;
    }
    float operator()(float s) const {
        const float b = std::max(raw(s), 3.0f * s);
        if (3.0f * s > reach) {
            if (!quiet) B_MESSAG(msg::kNozzleZoneBeyondHost, msg::kWarning, 1, 0, 0, 3.0f * s, reach, 0, 0);
            return b;
        }
        return std::min(b, reach);
    }
};

// Warning 223 once for each printed wall (the built wall, the wall
// remedy's and the wall under the pad remedy) whose 3 s goes beyond the zone.
void warn_zone_beyond_host(const EffectiveLength& b, std::initializer_list<float> printed_walls) {
    std::vector<float> told;
    for (const float s : printed_walls) {
        if (!(3.0f * s > b.reach) || std::find(told.begin(), told.end(), s) != told.end()) continue;
        told.push_back(s);
        B_MESSAG(msg::kNozzleZoneBeyondHost, msg::kWarning, 1, 0, 0, 3.0f * s, b.reach, 0, 0);
    }
}

// The reinforcement options of the standard data file.
struct ReinforcementOptions {
    float surcharge_percent = 0, surcharge = 0, remedy_choice = 0, increment = 0;
    bool no_pad = false;
};
ReinforcementOptions reinforcement_options() {
    ReinforcementOptions o;
    o.surcharge_percent = RUN_CONTROL(rc::kAreaSurcharge) > 1.0f ? RUN_CONTROL(rc::kAreaSurcharge) : 0.0f;
    o.surcharge = 1.0f + o.surcharge_percent / 100.0f;
    o.no_pad = RUN_CONTROL(rc::kNoPad) == 1.0f;
    o.remedy_choice = RUN_CONTROL(rc::kRemedyChoice);
    o.increment = RUN_CONTROL(rc::kRound1);
    return o;
}

// 6. Wall remedy: the host wall the B1/B9 formula asks for with the
// weakening factor of the opening, repeated with the new wall.
struct WallRemedy {
    float s = 0, required = 0, length = 0, weakening = 0, t_design = 0, t_test = 0;
    float ap0 = 0, ap1 = 0, ap = 0, as0 = 0, as1 = 0, ls = 0, arc = 0;
    bool needed = false;
    float added = 0, width = 0;
};
WallRemedy wall_remedy(const OpeningFigures& f, const OpeningShape& o, const EffectiveLength& b,
                       float& inside_projection, std::int64_t nozzle) {
    const std::int64_t sphere_flag = o.spherical ? 1 : 0;
    const float none = 0.0f, allowance = b.allowance;
    const float ratio_design = strength_ratio(f.strength, f.safety);
    const float ratio_test = strength_ratio(f.strength_20, f.test_safety);
    WallRemedy w;
    w.s = f.host_wall;
    float first_required = 0.0f, holding = 0.0f;  // at the built wall; the thinnest wall that holds itself
    for (std::int64_t evaluation = 1;; ++evaluation) {
        w.length = b(w.s);
        B_FCWIDTH({.sphere = sphere_flag,
                   .strength_host = f.strength,
                   .strength_nozzle = f.strength_nozzle,
                   .nozzle_thickness = f.nozzle_wall,
                   .host_thickness = w.s,
                   .host_inside_diameter = o.host_id,
                   .nozzle_inside_diameter = f.nozzle_id,
                   .host_length = w.length,
                   .host_tolerance = f.host_tolerance,
                   .corrosion = f.corrosion,
                   .nozzle_tolerance = f.nozzle_tolerance,
                   .unused_12 = none,
                   .weakening = w.weakening,
                   .area_p0 = w.ap0,
                   .area_p1 = w.ap1,
                   .area_p = w.ap,
                   .area_s0 = w.as0,
                   .area_s1 = w.as1,
                   .nozzle_length = w.ls,
                   .inside_projection = inside_projection,
                   .arc_length = w.arc,
                   .nozzle = nozzle});
        w.weakening = std::min(w.weakening, 1.0f);
        w.t_design = opening_required_wall(o.formula_diameter, f.p, o.formula_factor, ratio_design, w.weakening);
        w.t_test = opening_required_wall(o.formula_diameter, f.p_test, o.formula_factor, ratio_test, w.weakening);
        w.required = length_up(std::max(w.t_design, w.t_test) + allowance);
        if (evaluation == 1) first_required = w.required;
        if (!(w.required > w.s) && (!(holding > 0.0f) || w.s < holding)) holding = w.s;
        if (evaluation >= kWallEvaluations || w.required == w.s || !(w.required > f.host_wall)) break;
        w.s = w.required;
    }
    // The built wall holds where the formula, with the weakening factor of
    // that wall, asks for no more than it. A thicker trial wall whose larger
    // factor asks for less than the built wall does not make the built wall
    // hold: the remedy is then the thinnest trial wall that holds itself.
    w.needed = first_required > f.host_wall;
    const float remedy_wall = w.required > f.host_wall || !(holding > 0.0f) ? w.required : holding;
    w.added = w.needed ? remedy_wall - f.host_wall : 0.0f;
    w.width = w.needed ? b.limit_width(length_up(w.length), w.s) : 0.0f;
    return w;
}

// The largest design pressure (stress unit) at which the wall remedy, run
// as the design runs it (each pass with the weakening factor of the wall it
// tries), asks for no more host wall than the built one: above it the design
// pads the opening. The test pressure goes with the design pressure. The
// search's bounds: a bracket of 1e-4 of the design pressure, at most 20 times it.
float wall_remedy_limit(const OpeningFigures& f, const OpeningShape& o, EffectiveLength b, float inside_projection,
                        std::int64_t nozzle) {
    constexpr double kResolution = 1e-4, kCap = 20.0;
    if (!(f.p > 0.0f)) return 0.0f;
    b.quiet = true;
    const auto passes = [&](double p) {
        OpeningFigures trial = f;
        trial.p = static_cast<float>(p);
        trial.p_test = static_cast<float>(f.p_test * (p / f.p));
        float projection = inside_projection;
        return !wall_remedy(trial, o, b, projection, nozzle).needed;
    };
    const PressureRating r = largest_passing_pressure(f.p, kResolution * f.p, kCap * f.p, passes);
    return static_cast<float>(r.pressure) / kMethodPressurePerStress;
}

// The host's areas at a wall s: the effective length, the pad width the
// method credits there and the pressure-loaded and stressed areas.
struct BuiltWallAreas {
    float length = 0, length_raw = 0, width = 0, arc = 0, ap0 = 0, ap1 = 0, ap = 0, as0 = 0, as1 = 0;
    float weakening = 0;  // v, at most 1
};
struct PadRemedy {
    float pad = 0, width = 0, length = 0, length_raw = 0, arc = 0, host_wall = 0, equivalent_wall = 0;
    bool needed = false;
    float as0 = 0, as1 = 0, as2 = 0, total = 0, load = 0, ratio = 0, cap0 = 0, cap1 = 0, cap2 = 0, cap_sum = 0;
    float pressure_load = 0, ap_surcharged = 0;
    BuiltWallAreas areas;
};

BuiltWallAreas wall_areas(const OpeningFigures& f, const OpeningShape& o, const EffectiveLength& b, float s,
                          std::int64_t nozzle) {
    const std::int64_t sphere_flag = o.spherical ? 1 : 0;
    const float none = 0.0f;
    BuiltWallAreas a;
    a.length_raw = b.raw(s);
    a.length = b(s);
    float projection = 0.0f, ls = 0.0f;
    B_FCWIDTH({.sphere = sphere_flag,
               .strength_host = f.strength,
               .strength_nozzle = f.strength_nozzle,
               .nozzle_thickness = f.nozzle_wall,
               .host_thickness = s,
               .host_inside_diameter = o.host_id,
               .nozzle_inside_diameter = f.nozzle_id,
               .host_length = a.length,
               .host_tolerance = f.host_tolerance,
               .corrosion = f.corrosion,
               .nozzle_tolerance = f.nozzle_tolerance,
               .unused_12 = none,
               .weakening = a.weakening,
               .area_p0 = a.ap0,
               .area_p1 = a.ap1,
               .area_p = a.ap,
               .area_s0 = a.as0,
               .area_s1 = a.as1,
               .nozzle_length = ls,
               .inside_projection = projection,
               .arc_length = a.arc,
               .nozzle = nozzle});
    a.width = b.limit_width(length_up(a.length), s);
    a.weakening = std::min(a.weakening, 1.0f);
    return a;
}

// The pressure-area check of a pad of `width` x `thickness` on the built
// wall; the figures land in `r` (and the test figures in the nozzle record).
std::int64_t check_pad(const OpeningFigures& f, const ReinforcementOptions& opt, const BuiltWallAreas& a, float width,
                       float thickness, PadRemedy& r, float* nozzle_record) {
    const std::int64_t no_pad_flag = opt.no_pad ? 1 : 0, unused = 0;
    const float none = 0.0f;
    std::int64_t flag = 0;
    B_FCCALC({.pad_width = width,
              .pad_thickness = thickness,
              .area_p0 = a.ap0,
              .area_p1 = a.ap1,
              .surcharge_factor = opt.surcharge,
              .area_s0_in = a.as0,
              .area_s1_in = a.as1,
              .area_s0 = r.as0,
              .area_s1 = r.as1,
              .area_s2 = r.as2,
              .area_total = r.total,
              .load_term = r.load,
              .strength_ratio = r.ratio,
              .capacity_host = r.cap0,
              .capacity_nozzle = r.cap1,
              .capacity_pad = r.cap2,
              .capacity_sum = r.cap_sum,
              .pressure_load = r.pressure_load,
              .no_pad = no_pad_flag,
              .strength_nozzle = f.strength_nozzle,
              .strength_host = f.strength,
              .strength_pad = f.strength_pad,
              .pressure = f.p,
              .safety = f.safety,
              .unused_25 = unused,
              .pad_width_override = none,
              .given_pad_thickness = none,
              .strength_nozzle_20 = f.strength_nozzle_20,
              .strength_host_20 = f.strength_20,
              .strength_pad_20 = f.strength_pad_20,
              .test_pressure = f.p_test,
              .test_safety = f.test_safety,
              .result_flag = flag,
              .area_p_surcharged = r.ap_surcharged,
              .nozzle_record = nozzle_record});
    return flag;
}

// 7. Pad remedy: the thinnest pad, in steps of the first rounding
// increment, with which the pressure-area condition holds. The pad counts
// once, as its own stressed area As2 over the effective length of the wall
// it lies on; the wall under it keeps its built thickness (a pass that also
// thickened the wall by the pad would count the pad twice). Where no pad is
// allowed the remedy can only thicken the host, by the same steps.
PadRemedy pad_remedy(const OpeningFigures& f, const OpeningShape& o, const EffectiveLength& b,
                     const ReinforcementOptions& opt, float* nozzle_record, std::int64_t nozzle) {
    // As the pad grows the load term tends to p/20 from above, so no pad can
    // help a host whose K/S is at or below it, in either condition.
    const bool hopeless = !(f.strength > 0.0f) || !(strength_ratio(f.strength, f.safety) > f.p / 20.0f) ||
                          (f.p_test > 0.0f && !(strength_ratio(f.strength_20, f.test_safety) > f.p_test / 20.0f));
    const BuiltWallAreas built = wall_areas(f, o, b, f.host_wall, nozzle);
    PadRemedy r;
    BuiltWallAreas a = built;
    for (std::int64_t pass = 1;; ++pass) {
        r.width = a.width;
        if (check_pad(f, opt, a, r.width, r.pad, r, nozzle_record) == 0) break;
        r.needed = true;
        if (hopeless || pass >= kPadRemedyPasses) {
            B_MESSAG(msg::kLoopLimit, msg::kError, 1, 0, 0, static_cast<float>(loop::kNozzlePadRemedy),
                     static_cast<float>(kPadRemedyPasses), 0, 0);
            break;
        }
        r.pad += opt.increment;
        if (opt.no_pad) a = wall_areas(f, o, b, f.host_wall + r.pad, nozzle);
    }
    r.length_raw = a.length_raw;
    r.length = a.length;
    r.arc = a.arc;
    r.host_wall = opt.no_pad ? f.host_wall + r.pad : f.host_wall;
    r.areas = built;
    // The host thickness the pad stands for, which the choice of remedy
    // weighs against the wall remedy's.
    r.equivalent_wall = f.host_wall + r.pad;
    return r;
}

// 9. The pad chosen: a given thickness, else the wall remedy's added
// thickness unless the pad remedy needed more host, or as the option
// forces; the wider of the two widths, or a given pad's.
struct ChosenPad {
    float thickness = 0, width = 0, outside_diameter = 0, host_wall = 0;
    float thickness_basis = pad_basis::kRemedy, width_basis = pad_basis::kRemedy;
};
ChosenPad choose_pad(const OpeningFigures& f, const WallRemedy& wall, const PadRemedy& pad,
                     const ReinforcementOptions& opt, float given_pad_thickness, float given_pad_diameter) {
    ChosenPad c{0.0f, 0.0f, 0.0f, f.host_wall};
    const bool pad_given = given_pad_thickness > 0.0f && given_pad_diameter > 0.0f;
    if (!(wall.needed || pad.needed || pad_given)) return c;
    if (given_pad_thickness > 0.0f) {
        c.thickness = given_pad_thickness;
        c.thickness_basis = pad_basis::kGiven;
    } else {
        c.thickness = pad.equivalent_wall > wall.required ? pad.pad : wall.added;
        if (opt.remedy_choice == 1.0f) c.thickness = wall.added;
        if (opt.remedy_choice == 2.0f) c.thickness = pad.pad;
    }
    c.host_wall = f.host_wall + c.thickness;
    c.width = std::max(wall.width, pad.width);
    if (opt.remedy_choice == 1.0f) c.width = wall.width;
    if (opt.remedy_choice == 2.0f) c.width = pad.width;
    if (given_pad_diameter > 0.0f) {
        c.width = (given_pad_diameter - f.nozzle_od) / 2.0f;
        c.width_basis = pad_basis::kGiven;
    }
    c.outside_diameter = length_up(2.0f * c.width + f.nozzle_od);
    const float minimum_pad = NOZZLE_MINIMUM() * STANDARD_LENGTH_FACTOR();
    if (c.thickness < minimum_pad) {
        c.thickness = minimum_pad;
        c.thickness_basis = pad_basis::kMinimum;
    }
    if (opt.no_pad) {
        c.thickness = c.outside_diameter = 0.0f;
        c.thickness_basis = c.width_basis = pad_basis::kNoPad;
    }
    return c;
}

// The final check is of the opening as built: the host's built wall and
// the chosen pad, of which no more width counts than the effective length
// the method credits a pad on that wall.
struct BuiltOpening {
    PadRemedy figures;
    bool holds = true;
};
BuiltOpening built_opening_check(const OpeningFigures& f, const ReinforcementOptions& opt, const PadRemedy& pad,
                                 const ChosenPad& chosen, float* nozzle_record) {
    BuiltOpening built;
    const float credited_width = std::min(chosen.width, pad.areas.width);
    built.holds = check_pad(f, opt, pad.areas, credited_width, chosen.thickness, built.figures, nozzle_record) == 0;
    return built;
}

// The verdict of the opening as built. A host wall with nothing left after
// its allowances (sA - c1 - c2 <= 0) carries no pressure at the opening,
// whatever a pad's area adds to the sums: it fails with message 2100.
// Otherwise the pressure-area check of the built wall and chosen pad
// decides (message 2101).
bool opening_verdict(const OpeningFigures& f, bool built_holds) {
    const float net_wall = f.host_wall - f.host_tolerance - f.corrosion;
    if (!(net_wall > 0.0f)) {
        B_MESSAG(msg::kOpeningWallCorrodedAway, msg::kWarning, 1, 0, 0, net_wall, f.host_wall, 0, 0);
        return false;
    }
    if (!built_holds) B_MESSAG(msg::kOpeningNotReinforced, msg::kWarning, 1, 0, 0, 0, 0, 0, 0);
    return built_holds;
}

// 10. Areas of the two remedies and of the chosen pad; a chosen pad smaller
// than a remedy is reported with the remedies' unrounded products.
struct RemedyAreas {
    float wall = 0, pad = 0, chosen = 0;
};
RemedyAreas remedy_areas(const WallRemedy& wall, const PadRemedy& pad, const ChosenPad& chosen, bool remedy_needed) {
    const float wall_product = wall.added * wall.width;
    const float pad_product = remedy_needed ? pad.pad * pad.width : 0.0f;
    RemedyAreas a;
    a.wall = std::max(0.0f, area_up(wall_product));
    a.pad = std::max(0.0f, area_up(pad_product));
    a.chosen = std::max(0.0f, area_up(chosen.thickness * chosen.width));
    if (a.chosen < a.wall) B_MESSAG(msg::kPadBelowWallRemedy, msg::kWarning, 1, 0, 0, wall_product, pad_product, 0, 0);
    if (a.chosen < a.pad) B_MESSAG(msg::kPadBelowPadRemedy, msg::kWarning, 1, 0, 0, wall_product, pad_product, 0, 0);
    return a;
}

// 11. Nozzle attachment weld: a fillet whose throat carries the nozzle's
// required wall, at most the nozzle wall; the pad weld no thicker than the
// pad.
struct AttachmentWelds {
    float leg = 0, pad_leg = 0;
};
AttachmentWelds attachment_welds(const OpeningFigures& f, float pad_thickness, bool remedy_needed) {
    AttachmentWelds w;
    w.leg = std::min(length_up(f.nozzle_required / kFilletThroat), f.nozzle_wall);
    w.pad_leg = remedy_needed ? std::min(w.leg, pad_thickness) : 0.0f;
    return w;
}

// The words the wall remedy leaves in the nozzle record and the result.
void store_wall_remedy(float* nozzle_record, float* result, const WallRemedy& w, float allowance) {
    const NozzleResult nozzle_result{nozzle_record};
    auto out = [result](int word) -> float& { return result[word - 1]; };
    nozzle_result(nzr::kThreeWall1) = 3.0f * w.s;
    nozzle_result(nzr::kAs0First) = w.as0;
    nozzle_result(nzr::kAs1First) = w.as1;
    nozzle_result(nzr::kApFirst) = w.ap;
    nozzle_result(nzr::kApHost1) = w.ap0;
    nozzle_result(nzr::kApNozzle1) = w.ap1;
    nozzle_result(nzr::kLength1Taken) = w.length;
    out(nzr::kNozzleLength) = w.ls;
    out(nzr::kArcLength) = w.arc;
    out(nzr::kWeakening) = w.weakening;
    out(nzr::kRequiredDesign) = w.t_design + allowance;
    out(nzr::kWallRemedyLength) = w.length;
    out(nzr::kRequiredRounded) = w.required;
    out(nzr::kRequiredTest) = w.t_test + allowance;
}

// The words the pad remedy leaves in the nozzle record.
void store_pad_remedy(float* nozzle_record, const PadRemedy& r) {
    const NozzleResult nozzle_result{nozzle_record};
    nozzle_result(nzr::kLength2) = r.length_raw;
    nozzle_result(nzr::kThreeWall2) = 3.0f * r.host_wall;
    nozzle_result(nzr::kArcLength2) = r.arc;
    nozzle_result(nzr::kLength2Taken) = r.length;
}

// What the opening check hands on to the result words besides the figures.
struct OpeningResults {
    OpeningShape shape;
    EffectiveLength b;
    ReinforcementOptions options;
    PadRemedy pad;
    PadRemedy built;  // the final check of the opening as built
    bool holds = true;  // its verdict
    WallRemedy wall;
    ChosenPad chosen;
    RemedyAreas areas;
    AttachmentWelds welds;
    bool remedy_needed = false;
};

// 12. Result words and the nozzle record's test figures and areas.
void store_opening_results(float* result, float* nozzle_record, const float* host_record, const OpeningFigures& f,
                           const OpeningResults& r, float pad_material, float inside_projection, float pressure) {
    auto out = [result](int word) -> float& { return result[word - 1]; };
    const NozzleResult nozzle_result{nozzle_record};
    const OpeningShape& shape = r.shape;
    const ReinforcementOptions& options = r.options;
    const AttachmentWelds& welds = r.welds;
    const ChosenPad& chosen = r.chosen;
    const PadRemedy& pad = r.pad;
    const PadRemedy& built = r.built;
    const WallRemedy& wall = r.wall;
    const EffectiveLength& zone = r.b;
    const float allowance = zone.allowance;

    // The opening's figures.
    out(nzr::kNozzleInside) = f.nozzle_id;
    out(nzr::kPadStrength) = f.strength_pad;
    out(nzr::kHostOutside) = f.host_od;
    out(nzr::kNozzleOutside) = f.nozzle_od;
    out(nzr::kHostWall) = f.host_wall;
    out(nzr::kNozzleWall) = f.nozzle_wall;
    out(nzr::kHostTolerance) = f.host_tolerance;
    out(nzr::kCorrosion) = f.corrosion;
    out(nzr::kHostStrength) = f.strength;
    out(nzr::kSafety) = f.safety;
    out(nzr::kNozzleStrength) = f.strength_nozzle;
    out(nzr::kWallRatio) = f.host_od > 0.0f ? (f.host_wall - allowance) / f.host_od : 0.0f;
    out(nzr::kDiameterRatio) = f.host_od > 0.0f ? f.nozzle_id / f.host_od : 0.0f;
    out(nzr::kPadMaterial) = pad_material;
    out(nzr::kInsideProjection) = inside_projection;
    out(nzr::kPressure) = pressure;  // as the side holds it
    out(nzr::kHostMaterial) = host_record[dcb::kMaterial - 1];
    out(nzr::kWeakeningBound) = 1.0f;

    // The opening's shape, its reinforcing zone and the options.
    out(nzr::kFormulaDiameter) = shape.formula_diameter;
    out(nzr::kFormulaFactor) = shape.formula_factor;
    out(nzr::kHostInside) = shape.host_id;
    out(nzr::kSphere) = shape.spherical ? 1.0f : 0.0f;
    out(nzr::kNominalLength) = zone(f.host_wall);
    out(nzr::kZoneReach) = zone.reach;
    out(nzr::kSurchargeFactor) = options.surcharge;
    out(nzr::kSurchargePercent) = options.surcharge_percent;

    // The welds, the pad chosen and the remedies.
    out(nzr::kWeldLeg) = welds.leg;
    out(nzr::kPadWeldLeg) = welds.pad_leg;
    out(nzr::kPadWeldLegCopy) = welds.pad_leg;
    out(nzr::kPadWeldLegCopy2) = welds.pad_leg;
    out(nzr::kPadThickness) = chosen.thickness;
    out(nzr::kPadOutside) = chosen.outside_diameter;
    out(nzr::kChosenHostWall) = chosen.host_wall;
    out(nzr::kPadRemedyThickness) = r.remedy_needed ? pad.pad : 0.0f;
    out(nzr::kPadRemedyWidth) = r.remedy_needed ? pad.width : 0.0f;
    out(nzr::kPadRemedyHostWall) = pad.host_wall;
    out(nzr::kWallRemedyAdded) = wall.added;
    out(nzr::kWallRemedyWidth) = wall.width;

    // The final check of the opening as built.
    out(nzr::kAs0) = built.as0;
    out(nzr::kAs1) = built.as1;
    out(nzr::kAp) = built.ap_surcharged;
    out(nzr::kAs2) = built.as2;
    out(nzr::kStressedArea) = built.total;
    out(nzr::kHostCapacity) = built.cap0;
    out(nzr::kNozzleCapacity) = built.cap1;
    out(nzr::kPadCapacity) = built.cap2;
    out(nzr::kCapacitySum) = built.cap_sum;
    out(nzr::kPressureLoad) = built.pressure_load;
    out(nzr::kLoadTerm) = built.load;
    out(nzr::kStrengthRatio) = built.ratio;
    out(nzr::kOpeningVerdict) = r.holds ? 1.0f : -1.0f;
    out(nzr::kHostNetWall) = f.host_wall - f.host_tolerance - f.corrosion;
    out(nzr::kPadThicknessBasis) = chosen.thickness_basis;
    out(nzr::kPadWidthBasis) = chosen.width_basis;

    nozzle_result(nzr::kHostStrengthTest) = f.strength_20;
    nozzle_result(nzr::kPadStrengthTest) = f.strength_pad_20;
    nozzle_result(nzr::kNozzleStrengthTest) = f.strength_nozzle_20;
    nozzle_result(nzr::kPressureTest) = f.test_pressure_stored;  // as the side holds it
    nozzle_result(nzr::kSafetyTest) = f.test_safety;
    nozzle_result(nzr::kPadWidth) = chosen.width;
    nozzle_result(nzr::kPadAreaRequired) = r.areas.wall;
    nozzle_result(nzr::kPadArea2) = r.areas.pad;
    nozzle_result(nzr::kPadAreaProvided) = r.areas.chosen;
}

// The areas of the final check of the opening as built new: host and nozzle
// walls with no corrosion allowance taken off (the mill tolerance kept), the
// chosen pad over the effective length of the new wall, so that the MAWP new
// and cold caps the opening by its own new areas, not by the corroded ones.
void store_new_areas(float* result, const OpeningFigures& f, const OpeningResults& r, float inside_projection,
                     std::int64_t nozzle) {
    auto out = [result](int word) -> float& { return result[word - 1]; };
    OpeningFigures fresh = f;
    fresh.corrosion = 0.0f;
    const EffectiveLength b_new{r.b.host_id, f.host_tolerance, r.b.reach, true};
    const BuiltWallAreas a = wall_areas(fresh, r.shape, b_new, f.host_wall, nozzle);
    const float width = std::min(r.chosen.width, a.width), thickness = r.chosen.thickness;
    out(nzr::kAs0New) = area_up(a.as0);
    out(nzr::kAs1New) = area_up(a.as1);
    out(nzr::kAs2New) = (r.options.no_pad || !(width * thickness > 0.0f)) ? 0.0f : area_up(width * thickness);
    out(nzr::kApNew) = area_up((area_up(a.ap0) + area_up(a.ap1)) * r.options.surcharge);
    // An opening that carries no pad gets one as soon as the wall formula
    // asks for more than the built wall: that first pass rates it too.
    const bool formula_decides = !r.options.no_pad && !(r.chosen.thickness > 0.0f);
    out(nzr::kWallRemedyLimit) = formula_decides ? wall_remedy_limit(f, r.shape, r.b, inside_projection, nozzle) : 0.0f;
    out(nzr::kBuiltWeakeningNew) = formula_decides ? a.weakening : 0.0f;
}

}  // namespace

void B_NZREIN(const OpeningCall& call) {
    // 1. Cleared arguments, the code family of the method, the figures.
    for (float* cleared :
         {&call.cleared_4, &call.cleared_6, &call.cleared_7, &call.cleared_12, &call.cleared_13, &call.cleared_16,
          &call.cleared_20, &call.cleared_21, &call.cleared_22, &call.cleared_23, &call.cleared_24, &call.cleared_25})
        *cleared = 0.0f;
    call.code_family = 3.0f;
    const OpeningFigures f = read_opening_figures(call.host_record, call.nozzle_record, call.pressure,
                                                  call.pad_strength_given, call.pad_material, call.design_temperature);

    // 2.
    const float host_word44 = call.host_record[hend::kOpening - 1];
    if (host_word44 > 0.0f) B_MESSAG(msg::kNozzleInEndOpeningTaken, msg::kWarning, 1, 0, 0, host_word44, 0, 0, 0);

    OpeningResults r;
    r.shape = opening_shape(f);
    // The remedies try walls the page never shows: the effective length
    // says nothing while they search, and the warning that 3 s reaches
    // beyond the zone is told afterwards, of the walls the pages print.
    r.b = {r.shape.host_id, f.host_tolerance + f.corrosion,
           zone_reach(f.host_od, f.nozzle_od, call.ellipsoidal_zone, call.crown_zone), true};
    r.options = reinforcement_options();
    const float given_projection = call.inside_projection;
    r.wall = wall_remedy(f, r.shape, r.b, call.inside_projection, call.nozzle);
    store_wall_remedy(call.nozzle_record, call.result, r.wall, r.b.allowance);
    r.pad = pad_remedy(f, r.shape, r.b, r.options, call.nozzle_record, call.nozzle);
    store_pad_remedy(call.nozzle_record, r.pad);
    warn_zone_beyond_host(r.b, {f.host_wall, r.wall.s, r.pad.host_wall});

    // 8.
    if (r.options.no_pad) B_MESSAG(msg::kNozzlePadNotAllowed, msg::kWarning, 1, 4, 0, r.pad.pad, r.pad.width, 0, 0);

    r.remedy_needed = r.wall.needed || r.pad.needed;
    r.chosen = choose_pad(f, r.wall, r.pad, r.options, call.given_pad_thickness, call.given_pad_diameter);
    const BuiltOpening built = built_opening_check(f, r.options, r.pad, r.chosen, call.nozzle_record);
    r.built = built.figures;
    r.holds = opening_verdict(f, built.holds);
    r.areas = remedy_areas(r.wall, r.pad, r.chosen, r.remedy_needed);
    r.welds = attachment_welds(f, r.chosen.thickness, r.remedy_needed);
    store_opening_results(call.result, call.nozzle_record, call.host_record, f, r, call.pad_material,
                          call.inside_projection, call.pressure);
    store_new_areas(call.result, f, r, given_projection, call.nozzle);
}
