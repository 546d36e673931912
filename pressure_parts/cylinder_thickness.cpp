#include "pressure_parts/cylinder_thickness.h"

#include <string>
#include <vector>

#include "common/check_outcome.h"
#include "common/component_master.h"
#include "common/design_condition.h"
#include "common/pressure_units.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/trace_control.h"
#include "services/loop_codes.h"
#include "services/message_recorder.h"
#include "services/rounding.h"
#include "materials/conversions.h"
#include "materials/design_factors.h"
#include "materials/listing_fields.h"
#include "materials/material_lookup.h"
#include "materials/material_result.h"
#include "materials/plate_rounding.h"
#include "platform/ornith.h"
#include "pressure_parts/pipe_walls.h"
#include "common/thickness_allowances.h"
#include "common/whole_number.h"

namespace {

constexpr std::int64_t kWallSearchSteps = 2000;
constexpr std::int64_t kToleranceRechecks = 100;

void trace_wall(float pressure, float outside_radius, float inside_radius, float strength, float efficiency,
                float corrosion, float safety, float mill_tolerance, float wall) {
    if (!detail_trace_on(1, "THKC")) return;
    const std::string line1 = " BDTHKCYL XPSIG=" + fixed_field(pressure, 12, 4) + " RADO=" +
                              fixed_field(outside_radius, 12, 4) + " RADI=" + fixed_field(inside_radius, 12, 4);
    const std::string line2 = "          STRX =" + fixed_field(strength, 12, 4) + " V   =" + fixed_field(efficiency, 12, 4) +
                              " XCOR=" + fixed_field(corrosion, 12, 4);
    const std::string line3 = "          S    =" + fixed_field(safety, 12, 4) + " C1  =" +
                              fixed_field(mill_tolerance, 12, 4) + " TKQQ=" + fixed_field(wall, 12, 4);
    ornith_console_line(line1.c_str());
    ornith_console_line(line2.c_str());
    ornith_console_line(line3.c_str());
}

// A flange type that the component flag counts as no body flange (lap-joint
// and loose types 41, 42 and 54 alike).
bool loose_type(float type) { return type == 41.0f || type == 42.0f || type == 54.0f; }
bool has_material(int component) { return ZMAT(component) > 0.0f; }

}  // namespace

float BDTHKCYL(const float& pressure, float& outside_radius, const float& inside_radius, const float& strength,
               float& efficiency, const float& corrosion, float& safety, const float& mill_tolerance) {
    if (efficiency <= 0.0f) efficiency = 1.0f;
    if (safety <= 0.0f) safety = default_design_factor();
    // Pressure and strength share the stress unit, so the rule's factor 20
    // (bar against N/mm2) is 2 in every unit system.
    constexpr float kFormulaFactor = 2.0f;
    const float denominator = kFormulaFactor * (strength / safety) * efficiency + pressure;
    auto wall_for = [&](float radius) {
        const float pressure_part = pressure > 0.0f && denominator > 0.0f ? 2.0f * pressure * radius / denominator : 0.0f;
        return pressure_part + corrosion + mill_tolerance;
    };
    float wall = 0.0f;
    // With only the inside diameter known, AD 2000 B1 gives the wall on it:
    // s = Di p / (2 K/S v - p) + c1 + c2, the outside form on Da = Di + 2 (s -
    // c1 - c2) solved exactly (a search in 1 mm steps of the outside diameter
    // worked the wall on a diameter up to 2 mm above that and printed none).
    const float inside_denominator = kFormulaFactor * (strength / safety) * efficiency - pressure;
    if (outside_radius > 0.0f) {
        wall = wall_for(outside_radius);
    } else if (inside_radius > 0.0f && strength > 0.0f && inside_denominator > 0.0f) {
        wall = (pressure > 0.0f ? 2.0f * pressure * inside_radius / inside_denominator : 0.0f) + corrosion +
               mill_tolerance;
    } else {
        // Only the inside diameter is known: grow the wall by 1 mm until the
        // wall the rule asks for fits inside it.
        const float step = LENGTH_PER_INCH() > 0.0f ? LENGTH_PER_INCH() / 25.4f : 1.0f / 25.4f;
        // No wall holds when the pressure reaches twice the design stress.
        const bool hopeless = strength <= 0.0f || pressure >= kFormulaFactor * (strength / safety) * efficiency;
        std::int64_t n = 0;
        bool fits = false;
        do {
            ++n;
            outside_radius = inside_radius + static_cast<float>(n) * step;
            wall = wall_for(outside_radius);
            fits = wall <= static_cast<float>(n) * step;
        } while (!fits && !hopeless && n < kWallSearchSteps);
        if (!fits) B_MESSAG(msg::kLoopLimit, msg::kError, 0, 0, 0, loop::kCylinderWallSearch,
                            static_cast<float>(kWallSearchSteps), 0.0f, 0.0f);
    }
    trace_wall(pressure, outside_radius, inside_radius, strength, efficiency, corrosion, safety, mill_tolerance, wall);
    return wall;
}

namespace {

// The arguments of one B_CYLTHK call, as its steps read them.
struct CylinderCall {
    const float& given_strength;
    const float& pressure;
    const float& design_temperature;
    const float& radiography;
    const float& corrosion;
    const float& given_efficiency;
    const float& given_thickness;
    const float& inside_diameter;
    const float& outside_diameter;
    const float& attachment;
    const float& tema_class;
    const float& check_switch;
    const float& test_temperature;
    const float& user_minimum;
    const float& joint_datum;
    const float& component_flag;
    const float& given_tolerance;
    float* block;
    std::int64_t component;
    float mm_per_unit, inch;
    bool metric_lengths;
    float to_stress;  // the side's pressure in the stress unit of the strengths

    float& w(int word) const { return block[word - 1]; }
};

// What steps 2 to 9 settle for one material; the wall steps carry the
// safety factor, efficiency, radii and mill tolerance on.
struct MaterialTerms {
    std::int64_t form = 0, group = 0;
    bool pipe = false, tolerance_off = false, od_known = false;
    float safety = 0, c1 = 0, c = 0, strength = 0, strength_at_test = 0, grade = 1, efficiency = 1;
    float od = 0, outside_radius = 0, corroded_id = 0, inside_radius = 0;
};

// Steps 2 to 9 for material `m`.
MaterialTerms material_terms(const CylinderCall& a, float m) {
    const bool metric_lengths = a.metric_lengths;
    const float inch = a.inch;
    MaterialTerms s;
    // 2. Product form and group of the material.
    {
        float temperature = a.design_temperature;
        B_MATPRP(prop::kGeneral, m, temperature, 0.0f, 0.0f);
    }
    s.form = whole_int(MATERIAL_RESULT.words(mres::kClass));
    s.group = whole_int(MATERIAL_RESULT.words(mres::kGroup));
    s.safety = (s.group == 6 || s.group == 10) ? a.w(dcb::kSafetyFactorGroups6And10) : a.w(dcb::kSafetyFactor);
    if (s.safety <= 0.0f) s.safety = default_design_factor();
    if (a.given_tolerance > 0.0f) a.w(dcb::kMillTolerance) = a.given_tolerance;
    s.tolerance_off = a.w(dcb::kMillTolerance) < 0.0f;
    s.c1 = s.tolerance_off ? 0.0f : a.w(dcb::kMillTolerance);

    // 3. Pipe or plate.
    s.pipe = s.form == 1 || s.form == 25;
    if (s.pipe && a.outside_diameter <= 0.0f)
        B_MESSAG(msg::kPipeWithoutDiameter, msg::kError, 0, 0, 0, a.outside_diameter, 0.0f, 0.0f, 0.0f);

    // 4. Corrosion allowance; -1 asks for the default of the material.
    s.c = a.corrosion;
    if (s.c == -1.0f) {
        B_CORDEF(a.tema_class, m, s.c);
        if (s.c == -1.0f) s.c = 0.0f;  // no material to take a default from
    }

    // 5. Strength values at design and test temperature.
    s.strength = a.given_strength;
    if (s.strength <= 0.0f) {
        if (m == 0.0f) B_MESSAG(msg::kCylinderWithoutMaterial, msg::kError, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
        float temperature = a.design_temperature;
        B_MATPRP(prop::kAllowable, m, temperature, 0.0f, 0.0f);
        s.strength = MATERIAL_RESULT.words(mres::kValue);
        const std::int64_t component = a.component;
        const std::int64_t overrides[2] = {component == 1 ? 1287 : component == 38 ? 145 : 0,
                                           component == 1 ? 1288 : component == 38 ? 1493 : 0};
        for (const std::int64_t it : overrides)
            if (it > 0 && RAW_INPUT(it) > 0.0f) s.strength = RAW_INPUT(it);
    }
    float test_temperature_used = a.test_temperature;
    if (test_temperature_used == 0.0f) test_temperature_used = metric_lengths ? 20.0f : 70.0f;
    if (a.w(dcb::kStrengthAtTest) > 0.0f) {
        s.strength_at_test = a.w(dcb::kStrengthAtTest);
    } else {
        // The yield strength where kind 5 is an allowable stress.
        float temperature = test_temperature_used;
        s.strength_at_test = strength_at_test_temperature(m, temperature);
    }

    // 6. Pipe beyond the sizes of the schedule table.
    if (s.pipe && a.outside_diameter / inch > 30.0f)
        B_MESSAG(msg::kPipeAboveScheduleTable, msg::kLimit, 0, 0, 0, a.outside_diameter, 0.0f, 0.0f, 0.0f);

    // 7. Radii.
    s.od_known = a.outside_diameter > 0.0f;
    s.od = s.od_known ? a.outside_diameter : 0.0f;
    s.outside_radius = s.od_known ? s.od / 2.0f : 0.0f;
    s.corroded_id = a.inside_diameter > 0.0f ? a.inside_diameter + 2.0f * s.c : 0.0f;
    s.inside_radius = s.corroded_id / 2.0f;

    // 8. Joint efficiency; seamless products have no longitudinal seam.
    s.grade = a.radiography > 0.0f ? a.radiography : 1.0f;
    s.efficiency = a.given_efficiency;
    if (s.efficiency == 0.0f) B_JNTEFF(whole_number(m), s.efficiency, s.grade, 0, a.joint_datum, a.component_flag);
    if (s.form <= 2) s.efficiency = 1.0f;

    // 9. Mill tolerance for the diameter and thickness known so far.
    if (!s.tolerance_off) {
        float tolerance = 0.0f;
        B_THKTOL(s.group, s.form, s.od, a.given_thickness > 0.0f ? a.given_thickness : 0.0f, tolerance, 0.0f);
        if (tolerance > 0.0f && tolerance > s.c1 && a.given_tolerance == 0.0f) s.c1 = tolerance;
    }
    return s;
}

// 10. Required walls at design and at test pressure; the wall at design
// pressure is returned, the one at test pressure goes to its word.
float required_walls(const CylinderCall& a, MaterialTerms& s) {
    float safety_used = s.safety;
    const float t_design = BDTHKCYL(a.pressure * a.to_stress, s.outside_radius, s.inside_radius, s.strength,
                                    s.efficiency, s.c, safety_used, s.c1);
    s.safety = safety_used;
    float test_pressure = a.pressure * a.w(dcb::kTestFactor);
    if (test_pressure <= 0.0f) test_pressure = 1.3f * a.pressure;
    if (a.w(dcb::kTestFactor) <= 0.0f) a.w(dcb::kTestFactor) = 1.3f;
    if (!(a.w(dcb::kTestSafetyFactor) > 0.0f)) a.w(dcb::kTestSafetyFactor) = default_test_factor();
    float test_safety = a.w(dcb::kTestSafetyFactor);
    a.w(dcb::kRequiredThicknessAtTest) = BDTHKCYL(test_pressure * a.to_stress, s.outside_radius, s.inside_radius,
                                                  s.strength_at_test, s.efficiency, s.c, test_safety, s.c1);
    a.w(dcb::kTestPressure) = test_pressure;
    return t_design;
}

// The wall a pass settles on.
struct WallChoice {
    float t_design = 0, t = 0, tema_minimum = 0;
    bool minimum_evaluated = false;
};

// The user's minimum wall over the TEMA minimum (in its place from class 4).
float with_user_minimum(const CylinderCall& a, float minimum) {
    if (a.tema_class >= 4.0f) minimum = a.user_minimum;
    if (a.user_minimum > minimum) minimum = a.user_minimum;
    return minimum;
}

// 11. Standard pipe: its outside diameter and the smallest standard wall
// that covers both the required wall and the TEMA minimum; the final wall.
float standard_pipe_wall(const CylinderCall& a, MaterialTerms& s, WallChoice& choice) {
    const float inch = a.inch;
    float standard_od = 0.0f;
    std::int64_t size_index = 0;
    const std::int64_t by_outside_diameter = 1;
    B_PIPSIZ(a.outside_diameter, by_outside_diameter, standard_od, size_index);
    if (standard_od > 0.0f) {
        s.od = standard_od;
        s.outside_radius = s.od / 2.0f;
    }
    if (!(a.attachment > 0.0f)) {
        float minimum_in = 0.0f;
        B_TMINSH(a.tema_class, 1, whole_number(a.outside_diameter / inch), s.group, minimum_in);
        choice.tema_minimum = with_user_minimum(a, minimum_in * inch);
        choice.minimum_evaluated = true;
    }
    const float required_pipe = choice.tema_minimum > choice.t_design ? choice.tema_minimum : choice.t_design;
    float selected = 0.0f;
    if (PIPE_WALL_TABLE_SWITCH() > 0.0f) {
        // The metric wall series is in millimetres.
        float wall_mm = 0.0f;
        B_PIPSCH(s.od * 25.4f / inch, required_pipe * 25.4f / inch, wall_mm);
        selected = wall_mm * inch / 25.4f;
    } else {
        B_PIPSC(s.group, size_index, 0, required_pipe, selected);
    }
    return selected > required_pipe ? selected : required_pipe;
}

// 12. Plate: rounded to the plate increment, at least the TEMA minimum of
// its nominal diameter.
float plate_wall(const CylinderCall& a, const MaterialTerms& s, float m, WallChoice& choice) {
    const bool metric_lengths = a.metric_lengths;
    const float inch = a.inch;
    float plate = B_PLTRND(choice.t_design, 1.0f, m);
    if (!(a.attachment > 0.0f)) {
        auto nominal_from = [&](float wall_thickness) {
            return whole_number(s.od / inch - 2.0f * wall_thickness / inch + 0.5f);
        };
        std::int64_t n = s.od_known ? nominal_from(plate) : whole_number(a.inside_diameter / inch + 0.5f);
        for (int pass = 0; pass < 100; ++pass) {
            float minimum_in = 0.0f;
            B_TMINSH(a.tema_class, 0, n, s.group, minimum_in);
            float minimum = minimum_in * inch;
            if (metric_lengths) minimum = B_ROUND(minimum, 1.0f, 1.0f);
            choice.tema_minimum = with_user_minimum(a, minimum);
            if (!s.od_known) break;
            const std::int64_t next = nominal_from(choice.tema_minimum);
            if (next <= n) break;
            n = next;
        }
        choice.minimum_evaluated = true;
    }
    if (choice.tema_minimum > plate) plate = choice.tema_minimum;
    if (metric_lengths) plate = B_ROUND(plate, 1.0f, RUN_CONTROL(rc::kRound1));
    return plate;
}

// Steps 10 to 14: the walls of one pass.
WallChoice wall_of_pass(const CylinderCall& a, MaterialTerms& s, float m, float design_code) {
    WallChoice choice;
    choice.t_design = required_walls(a, s);  // 10
    // 11-12: the pipe or plate wall.
    const float pipe_wall = s.pipe ? standard_pipe_wall(a, s, choice) : 0.0f;
    const float plate = s.pipe ? 0.0f : plate_wall(a, s, m, choice);
    // 13. Final thickness: a given thickness always stands.
    if (a.given_thickness > 0.0f) {
        choice.t = a.given_thickness;
    } else if (s.pipe) {
        choice.t = pipe_wall;
    } else {
        choice.t = B_PLTRND(plate, 1.0f, m);
    }

    // 14. AD 2000 floor of 2 mm on the net wall (not for tubes and nozzles).
    const float mm_per_unit = a.mm_per_unit;
    const std::int64_t component = a.component;
    const bool tube_or_nozzle = component == 38 || (component >= 61 && component <= 70);
    if (design_code == 3.0f && !tube_or_nozzle && choice.t - s.c1 - s.c < 2.0f / mm_per_unit) {
        choice.t = B_ROUND(2.0f / mm_per_unit + s.c1 + s.c, 1.0f, RUN_CONTROL(rc::kRound1));
        B_MESSAG(msg::kNetWallRaisedTo2mm, msg::kWarning, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
    }
    return choice;
}

// 16-17. A wall outside the thickness range of the material's standard
// takes the substitute material, once per material in a call: the material
// for the thickness first, else the one above; 0 when neither applies.
struct Substitute {
    float material = 0.0f;
    bool replaces_argument = false;  // the material above is handed back
};
// The materials a call has tried, in order. A call tries one or two: those
// stand in place, and only a longer chain of substitutes takes the heap.
class TriedMaterials {
public:
    explicit TriedMaterials(float first) { add(first); }
    void add(float m) {
        if (count_ < kInPlace) in_place_[count_++] = m;
        else more_.push_back(m);
    }
    bool holds(float m) const {
        for (int i = 0; i < count_; ++i)
            if (in_place_[i] == m) return true;
        for (float x : more_)
            if (x == m) return true;
        return false;
    }

private:
    static constexpr int kInPlace = 4;
    float in_place_[kInPlace] = {};
    int count_ = 0;
    std::vector<float> more_;
};

Substitute substitute_material(float m, float t, float od, const TriedMaterials& tried) {
    auto tried_before = [&](float candidate) { return tried.holds(candidate); };
    float temperature = 0.0f;
    B_MATPRP(prop::kThicknessMaterial, m, temperature, t, od);
    float answer = MATERIAL_RESULT.words(mres::kValue);
    if (answer > 0.0f && answer != m && temperature != 9999.0f && !tried_before(answer)) return {answer, false};
    temperature = 0.0f;
    B_MATPRP(prop::kAboveMaterial, m, temperature, t, od);
    answer = MATERIAL_RESULT.words(mres::kValue);
    if (answer > 0.0f && answer != m && !tried_before(answer)) return {answer, true};
    return {};
}

// 19. The diameters and words of the wall.
void record_wall(const CylinderCall& a, MaterialTerms& s, const WallChoice& choice) {
    if (s.od_known) {
        s.corroded_id = s.od - 2.0f * (choice.t - s.c);
    } else {
        s.od = a.inside_diameter + 2.0f * choice.t;
    }
    a.w(dcb::kCorrodedInsideDiameter) = s.corroded_id;
    // The diameter the rule worked the wall on when it was the inside one.
    a.w(dcb::kRuleInsideDiameter) = s.od_known ? 0.0f : s.corroded_id;
    a.w(dcb::kJointEfficiency) = s.efficiency;
    a.w(dcb::kRequiredThickness) = choice.t_design;
    a.w(dcb::kThickness) = choice.t;
}

// 20. The tolerance of the final wall: true when it is larger than the one
// the walls were found with (which it then replaces).
bool tolerance_grew(const CylinderCall& a, MaterialTerms& s, float t) {
    if (s.tolerance_off) return false;
    float tolerance = 0.0f;
    B_THKTOL(s.group, s.form, s.od, t, tolerance, 0.0f);
    if (!(tolerance > 0.0f && tolerance > s.c1 && a.given_tolerance == 0.0f)) return false;
    s.c1 = tolerance;
    return true;
}

// 21. The remaining words.
void record_cylinder(const CylinderCall& a, const MaterialTerms& s, const WallChoice& choice, float m) {
    a.w(dcb::kOutsideDiameter) = s.od;
    a.w(dcb::kStrength) = s.strength;
    a.w(dcb::kStrengthCopy) = s.strength;
    a.w(dcb::kMawpCap) = 0.0f;
    a.w(dcb::kWallRuleMark) = 1.0f;
    a.w(dcb::kAttachedNoTemaMinimum) = 1.0f;
    a.w(dcb::kWord11) = 0.0f;
    a.w(dcb::kFormCode) = 0.0f;
    a.w(dcb::kMawpAmbientCap) = 0.0f;
    a.w(dcb::kRadiography) = s.grade;
    a.w(dcb::kCorrosion) = s.c;
    a.w(dcb::kMaterial) = m;
    a.w(dcb::kTemaMinimum) = (a.tema_class >= 4.0f || !choice.minimum_evaluated) ? 0.0f : choice.tema_minimum;
    a.w(dcb::kSafetyFactorUsed) = s.safety;
    if (!s.tolerance_off) a.w(dcb::kMillTolerance) = s.c1;
    a.w(dcb::kStrengthAtTest) = s.strength_at_test;
}

}  // namespace

void B_CYLTHK(const float& given_strength, const float& pressure, const float& design_temperature,
              const float& radiography, const float& corrosion, const float& given_efficiency, float& material,
              const float& given_thickness, const float& inside_diameter, const float& outside_diameter,
              const float& attachment, const float& tema_class, const float& check_switch,
              const float& test_temperature, const float& user_minimum, float& design_code,
              const float& joint_datum, const float& component_flag, const float& given_tolerance, float* block) {
    CylinderCall call{
        .given_strength = given_strength,
        .pressure = pressure,
        .design_temperature = design_temperature,
        .radiography = radiography,
        .corrosion = corrosion,
        .given_efficiency = given_efficiency,
        .given_thickness = given_thickness,
        .inside_diameter = inside_diameter,
        .outside_diameter = outside_diameter,
        .attachment = attachment,
        .tema_class = tema_class,
        .check_switch = check_switch,
        .test_temperature = test_temperature,
        .user_minimum = user_minimum,
        .joint_datum = joint_datum,
        .component_flag = component_flag,
        .given_tolerance = given_tolerance,
        .block = block,
        .component = 0,
        .mm_per_unit = UNIT_SYSTEM_SLOT() <= 1.0f ? 25.4f : 1.0f,
        .inch = 0.0f,
        .metric_lengths = UNIT_SYSTEM() >= 2.0f,
        .to_stress = 0.0f};
    call.inch = LENGTH_PER_INCH();
    call.component = whole_int(call.w(dcb::kComponent));

    // 1. The result words this rule builds start afresh.
    call.w(dcb::kRequiredThickness) = 0.0f;
    call.w(dcb::kThickness) = 0.0f;
    call.w(dcb::kRequiredThicknessAtTest) = 0.0f;
    call.w(dcb::kWallRuleMark) = 1.0f;
    call.w(dcb::kAttachedNoTemaMinimum) = 1.0f;
    design_code = CODE_FAMILY();
    // The test pressure is stored in the side's own unit.
    call.to_stress = side_pressure_to_stress_unit();

    float m = material;
    TriedMaterials tried(m);
    MaterialTerms s;
    WallChoice choice;
    // Each material tried: a substitute starts again from step 2.
    for (;;) {
        s = material_terms(call, m);  // 2-9
        Substitute substitute;
        // Each re-check of the tolerance starts again from step 10.
        for (std::int64_t rechecks = 0;;) {
            choice = wall_of_pass(call, s, m, design_code);  // 10-14
            if (given_strength <= 0.0f) substitute = substitute_material(m, choice.t, s.od, tried);  // 16-17
            if (substitute.material > 0.0f) break;
            record_wall(call, s, choice);  // 19
            if (!tolerance_grew(call, s, choice.t)) break;  // 20
            if (++rechecks < kToleranceRechecks) continue;
            B_MESSAG(msg::kLoopLimit, msg::kError, 0, 0, 0, loop::kMillToleranceRecheck,
                     static_cast<float>(kToleranceRechecks), 0.0f, 0.0f);
            break;
        }
        if (!(substitute.material > 0.0f)) break;
        m = substitute.material;
        if (substitute.replaces_argument) material = substitute.material;
        tried.add(m);
    }
    // 18. A wall thinner than the rule asks for (a given one: a designed
    // wall is rounded up), decided from the stored words as the cylinder's
    // page marks it, once the tolerance re-checks are done.
    if (call.check_switch != 7.0f &&
        wall_check(call.w(dcb::kThickness), call.w(dcb::kRequiredThickness)) == CheckOutcome::kFailed)
        B_MESSAG(msg::kWallBelowRequired, msg::kWarning, 1, 1, 1, call.w(dcb::kRequiredThickness), call.w(dcb::kThickness), 0.0f, 0.0f);
    record_cylinder(call, s, choice, m);  // 21
}

void B_CMPFLG(const std::int64_t& component, float& flag) {
    flag = 0.0f;
    const auto c = static_cast<int>(component);
    const bool excluded = c == 4 || (c >= 115 && c <= 117) || c == 126 || c == 127 || (c >= 151 && c <= 160);
    if (DESIGN_CODE() <= 1.0f && !excluded && c >= 1 && c <= 200) {
        if (c == 5 || c == 6 || c == 7) {
            // An end closure without its own cylinder material: its body flange.
            if (ZTYP(c) != 4.0f && ZTYP(c) != 6.0f && ZMAT(c - 3) <= 0.0f) {
                const int flange = c == 5 ? 17 : c == 6 ? 18 : 23;
                if (has_material(flange) && !loose_type(ZTYP(flange))) flag = 1.0f;
            }
        } else if (c >= 61 && c <= 70) {
            if (!loose_type(ZTYP(c + 20))) flag = 1.0f;
        } else {
            float temperature = 0.0f;
            B_MATPRP(prop::kGeneral, ZMAT(c), temperature, 0.0f, 0.0f);
            const float form = MATERIAL_RESULT.words(mres::kClass);
            bool shell_rule = false;
            if (form < 50.0f) {
                if (c == 1) {
                    const auto type = whole_int(EXCHANGER_TYPE());
                    auto no_joint = [](int k) { return ZTYP(k) <= 0.0f || ZTYP(k) >= 100.0f; };
                    if (type == 1) {
                        shell_rule = SHELL_FLAG_OPTION() != 3.0f && no_joint(115) && no_joint(116) && no_joint(117) &&
                                     ZTYP(comp::kShell) != 60.0f;
                    } else if (type == 5) {
                        auto usable = [](int k) {
                            return (has_material(k) || ZTYP(k) != 41.0f) && ZTYP(k) != 42.0f && ZTYP(k) != 54.0f;
                        };
                        shell_rule = usable(19) && usable(20) && (has_material(19) || has_material(21)) &&
                                     (has_material(20) || has_material(22)) && !loose_type(ZTYP(comp::kFrontShellFlange)) &&
                                     !loose_type(ZTYP(comp::kRearShellFlange));
                    } else if (!has_material(21) || !loose_type(ZTYP(comp::kFrontShellFlange))) {
                        bool go_on = true;
                        if (!has_material(22)) {
                            if (ZTYP(comp::kShellCover) == 4.0f)
                                flag = 1.0f;
                            else
                                go_on = false;
                        }
                        if (go_on && !loose_type(ZTYP(comp::kRearShellFlange)) && !has_material(127) && !has_material(115))
                            shell_rule = true;
                    }
                } else if (c == 2 || c == 3) {
                    const float closure = ZTYP(c + 3);
                    const bool closed = closure == 2.0f || closure == 3.0f || closure == 5.0f || closure == 6.0f ||
                                        closure == 7.0f;
                    if (!closed && (closure == 4.0f || !loose_type(ZTYP(c + 17))) && !loose_type(ZTYP(c + 15)))
                        flag = 1.0f;
                }
            }
            if (shell_rule) {
                if (ZDIMI(comp::kShell) == 0.0f) flag = 1.0f;
                if (ZDIMI(comp::kShell) > 0.0f) flag = 0.0f;
                if (flag == 0.0f) B_MESSAG(msg::kShellRuleWithGivenDimension, msg::kWarning, 1, 4, 0, 0.0f, 0.0f, 0.0f, 0.0f);
            }
        }
    }
    if (c == 1) SHELL_CMPFLG() = flag;
}
