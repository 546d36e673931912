#include "pressure_parts/end_openings.h"

#include <cmath>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/pressure_units.h"
#include "common/run_control.h"
#include "services/message_recorder.h"
#include "services/rounding.h"
#include "common/whole_number.h"

void B_HDOPEN(const float& component, float& opening) {
    opening = 0.0f;
    const int c = whole_int(component);
    if (c != 5 && c != 6 && c != 7 && c != 126) return;
    for (int n = 61; n <= 70; ++n) {
        if (ZDIMF(n) != static_cast<float>(c)) continue;
        // A conical front or rear end: its first nozzle is the small end.
        if ((c == 5 && ZTYP(comp::kFrontHeadCover) == 6.0f) || (c == 6 && ZTYP(comp::kRearHeadCover) == 6.0f)) {
            opening = ZOD(n);
            return;
        }
        if (c == 126 && (ZTYP(comp::kKettleReducer) == 2.0f || ZTYP(comp::kKettleReducer) == 3.0f)) opening = ZOD(comp::kShell) - 2.0f * ZTKS(comp::kShell);
        if (ZNO(n) == 1.0f || ZNO(n) == 9.0f) {
            if (ZDIMH(n - 10) <= 0.0f && ZDIMB(n) != 360.0f) ZDIMH(n - 10) = 0.25f * ZOD(c);
            if (ZDIMH(n - 10) + ZOD(n) > 0.6f * ZOD(comp::kShell)) opening = ZOD(n);
        }
    }
}

void B_EXJCLO(const float& shell_diameter, float& joint_diameter, const float& shell_thickness,
              const float& joint_thickness, const float& required_joint, const float& material,
              const float& pressure, const float& strength, const float& increment, float& formula_thickness,
              float& twice_required, float& required_closure, float& plate_thickness, float& width,
              const float& corrosion, std::int64_t& closure_type, const float& given_plate) {
    if (!(material > 0.0f)) return;
    auto r2 = [](int w) -> float& { return COMPONENT_RECORD(100 + w); };
    const float inch = LENGTH_PER_INCH();
    const float five_eighths = 0.625f * inch;
    const float p = pressure * side_pressure_to_stress_unit();
    const float c = corrosion;
    const float tc = joint_thickness, tr = required_joint;

    // 1. An outer cylinder no larger than the shell becomes 12 in larger; the
    // closure's width comes from the corrected diameter.
    if (joint_diameter <= shell_diameter) joint_diameter = shell_diameter + 12.0f * inch;
    r2(30) = joint_diameter - 2.0f * tc;
    if (width <= 0.0f) width = (joint_diameter - 2.0f * (tc - c) - shell_diameter) / 2.0f;

    // 2. By closure type.
    float weld1 = 0.0f, weld2 = 0.0f;
    formula_thickness = 0.0f;
    auto round_up = [&](float v) { return B_ROUND(v, 1.0f, increment); };
    auto flat_closure = [&] { return 0.707f * width * std::sqrt(p / strength) + c; };
    if (closure_type <= 1) {
        required_closure = tr;
        plate_thickness = tc;
        if (tc > five_eighths) closure_type = 2;
        weld1 = 3.0f * plate_thickness;
        weld2 = 0.7f * plate_thickness;
    }
    if (closure_type == 2) {
        required_closure = tr;
        plate_thickness = tc;
        weld1 = width;
        weld2 = 0.7f * plate_thickness;
    } else if (closure_type == 3) {
        required_closure = tr;
        plate_thickness = tc;
        weld1 = 2.0f * plate_thickness;
        weld2 = 0.7f * plate_thickness;
    } else if (closure_type == 4) {
        formula_thickness = flat_closure();
        required_closure = tr;
        plate_thickness = tc;
        if (required_closure < formula_thickness) {
            required_closure = formula_thickness;
            plate_thickness = round_up(formula_thickness);
        }
        weld1 = 3.0f * plate_thickness;
        weld2 = 0.7f * plate_thickness;
    } else if (closure_type == 5) {
        required_closure = p * joint_diameter / ((strength - 0.6f * p) * 0.3085029f);
        plate_thickness = round_up(required_closure);
        if (plate_thickness < tc) plate_thickness = tc;
    } else if (closure_type == 6 || closure_type == 7) {
        formula_thickness = flat_closure();
        twice_required = 2.0f * tr;
        required_closure = formula_thickness > twice_required ? formula_thickness : twice_required;
        plate_thickness = round_up(required_closure);
        if (closure_type == 6 && tr > five_eighths) closure_type = 7;
        const float smaller = plate_thickness < shell_thickness ? plate_thickness : shell_thickness;
        weld2 = closure_type == 6 ? 0.75f * smaller : 1.5f * smaller;
    }

    // 3.
    r2(26) = weld1;
    r2(27) = weld2;
    r2(28) = formula_thickness;
    r2(29) = static_cast<float>(closure_type);
    r2(31) = joint_diameter;
    r2(32) = width;
    r2(33) = c;
    r2(34) = required_closure;
    r2(35) = plate_thickness;
    if (given_plate > 0.0f) {
        r2(35) = given_plate;
        if (given_plate < plate_thickness) B_MESSAG(msg::kEndPlateGivenThin, msg::kWarning, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
    }
}
