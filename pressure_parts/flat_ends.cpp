#include "pressure_parts/flat_ends.h"

#include <cmath>

#include "common/component_store.h"
#include "common/design_condition.h"
#include "common/run_control.h"
#include "services/rounding.h"
#include "materials/design_factors.h"

void B_FLATTK(const float& pressure, float& diameter, float& final_thickness, float& calculation_diameter,
              const float& strength, const float& corrosion, float& safety, const float& mill_tolerance,
              float& design_thickness, float& factor_c, const float& front_channel_od,
              const float& front_channel_thickness, const float& rear_channel_od, const float& rear_channel_thickness,
              const float& design_temperature, const float& material, const float& test_temperature,
              const std::int64_t& component) {
    auto rec = [](int word) -> float& { return COMPONENT_RECORD(word); };
    const float fine = RUN_CONTROL(rc::kRound1);

    // 1. The channel that carries a front or rear cover.
    float channel_wall = 0.0f;
    if (component == 5) {
        channel_wall = front_channel_thickness;
        diameter = front_channel_od - 2.0f * channel_wall;
    } else if (component == 6) {
        channel_wall = rear_channel_thickness;
        diameter = rear_channel_od - 2.0f * channel_wall;
    }
    // 2.
    if (calculation_diameter <= 0.0f) calculation_diameter = diameter - 2.0f * rec(fend::kWidth);
    // 3.
    factor_c = 0.40f;
    if (safety <= 0.0f) safety = default_design_factor();
    const float test_safety = rec(hdr::kSafetyTest) > 0.0f ? rec(hdr::kSafetyTest) : default_test_factor();
    const float strength_at_test = rec(hdr::kTestStrength);
    // The test case is at the test pressure.
    const float test_pressure = pressure * (rec(dcb::kTestFactor) > 0.0f ? rec(dcb::kTestFactor) : 1.3f);

    float t1 = 0, t1r = 0, t2 = 0, t2r = 0;
    for (int pass = 1; pass <= 2; ++pass) {
        // 4. Flat plate, AD 2000 B5: the bar/N/mm2 factor 10 is 1 with the
        // pressure in the stress unit.
        const float d = calculation_diameter;
        t1 = factor_c * d * std::sqrt(pressure * safety / strength) + mill_tolerance + corrosion;
        t1r = B_ROUND(t1, 1.0f, fine);
        t2 = strength_at_test > 0.0f
                 ? factor_c * d * std::sqrt(test_pressure * test_safety / strength_at_test) + mill_tolerance + corrosion
                 : 0.0f;
        t2r = B_ROUND(t2, 1.0f, fine);
        final_thickness = t1r > t2r ? t1r : t2r;
        // 5. A cover no thicker than three channel walls is less restrained.
        if (pass == 1) factor_c = t1r <= 3.0f * channel_wall ? 0.35f : 0.40f;
    }
    design_thickness = t1;

    // 6.
    rec(fend::kDesignThickness) = t1;
    rec(fend::kDesignRounded) = t1r;
    rec(fend::kTestThickness) = t2;
    rec(fend::kTestRounded) = t2r;
    rec(fend::kTestSafety) = test_safety;
    rec(fend::kDiameter) = diameter;
    rec(fend::kStrength) = strength;
    rec(fend::kFactorC) = factor_c;
    rec(fend::kFinalThickness) = final_thickness;
    rec(fend::kChannelWall) = channel_wall;
    rec(fend::kSafety) = safety;
    rec(fend::kMaterial) = material;
    rec(fend::kTestTemperature) = test_temperature;
    rec(fend::kDesignTemperature) = design_temperature;
    rec(hdr::kMillTolerance) = mill_tolerance;
    rec(fend::kCalculationDiameter) = calculation_diameter;
    rec(fend::kCorrosion) = corrosion;
    rec(fend::kTestPressure) = test_pressure;
}
