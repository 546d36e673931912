#include "tubesheets/tema/differential_expansion.h"

#include <cmath>

#include "common/component_master.h"
#include "common/operating_case_table.h"
#include "common/pressure_units.h"
#include "common/raw_input.h"
#include "common/tubesheet_results.h"
#include "materials/material_lookup.h"
#include "materials/material_result.h"

namespace {

// Input items of the ten operating cases (item + n).
constexpr int kTubeTemperatureItem = 1957;
constexpr int kShellTemperatureItem = 1947;
constexpr int kTubePressureItem = 1937;
constexpr int kShellPressureItem = 1927;
constexpr int kGivenShellExpansion = 1290;  // millionths per degree
constexpr int kGivenTubeModulus = 1494;     // 10^6, or 10^3 outside US units
constexpr int kGivenTubeExpansion = 1495;   // millionths per degree

float look_up(std::int64_t kind, float material, float temperature) {
    const float thickness = 0.0f;
    B_MATPRP(kind, material, temperature, thickness, thickness);  // the temperature is a work copy
    return MATERIAL_RESULT.words(1);
}

// Flexibility term of one section of the shell: a section without a length
// or a thickness is not there and adds nothing.
float term(float length, float numerator, float denominator) {
    if (length <= 0.0f || denominator <= 0.0f) return 0.0f;
    return length * numerator / denominator;
}

}  // namespace

void B_TSDIFX(float& shell_temperature, float& tube_temperature, const float& T0, const float& L) {
    OperatingCaseTableBlock& t = OPERATING_CASE_TABLE;
    // Operating-case pressures are input items, held in the run's pressure
    // unit (psi, bar, kgf/cm2); the table holds them in the unit of the side
    // pressures.
    const float u = input_pressure_to_side_unit(UNIT_SYSTEM());
    // A given tube modulus is in thousands of the stress unit outside US units.
    const float m = UNIT_SYSTEM_SLOT() < 2.0f ? 1.0f : 1000.0f;

    Array1<float, kOperatingCases> Tt, Ts;
    for (std::int64_t n = 1; n <= kOperatingCases; ++n) {
        Tt(n) = RAW_INPUT(kTubeTemperatureItem + n);
        Ts(n) = RAW_INPUT(kShellTemperatureItem + n);
        const float Pt = RAW_INPUT(kTubePressureItem + n);
        const float Ps = RAW_INPUT(kShellPressureItem + n);
        if (Tt(n) != 0.0f) t.tube_temperature(3 + n) = Tt(n);
        if (Ts(n) != 0.0f) t.shell_temperature(3 + n) = Ts(n);
        if (Pt != 0.0f) t.tube_pressure(3 + n) = u * Pt;
        if (Ps != 0.0f) t.shell_pressure(3 + n) = u * Ps;
    }

    // Entry 1 tube-side pressure alone, 2 shell-side alone, 3 both.
    for (std::int64_t k = 1; k <= 3; ++k) {
        t.tube_temperature(k) = t.design(ocd::kTubeDesignTemperature);
        t.shell_temperature(k) = t.design(ocd::kShellDesignTemperature);
    }
    t.tube_pressure(1) = t.design(ocd::kTubePressure);
    t.tube_pressure(2) = 0.0f;
    t.tube_pressure(3) = t.design(ocd::kTubePressure);
    t.shell_pressure(1) = 0.0f;
    t.shell_pressure(2) = t.design(ocd::kShellPressure);
    t.shell_pressure(3) = t.design(ocd::kShellPressure);

    const float shell = ZMAT(comp::kShell), tubes = ZMAT(comp::kTubes);
    const float front = ZMAT(comp::kFrontTubesheet), rear = ZMAT(comp::kRearTubesheet);
    for (std::int64_t n = 1; n <= kOperatingCases; ++n) {
        // Coefficients stay in millionths, as the look-up gives them; the
        // differential expansion below divides by 10^6 once.
        if (Ts(n) != 0.0f) {
            t.shell_expansion(n) = look_up(prop::kExpansion, shell, Ts(n));
            if (RAW_INPUT(kGivenShellExpansion) > 0.0f) t.shell_expansion(n) = RAW_INPUT(kGivenShellExpansion);
            t.shell_modulus(n) = look_up(prop::kModulus, shell, Ts(n));
        }
        if (Tt(n) != 0.0f) {
            t.tube_expansion(n) = RAW_INPUT(kGivenTubeExpansion) > 0.0f ? RAW_INPUT(kGivenTubeExpansion)
                                                                         : look_up(prop::kExpansion, tubes, Tt(n));
            t.tube_modulus(n) = RAW_INPUT(kGivenTubeModulus) > 0.0f ? RAW_INPUT(kGivenTubeModulus) / m
                                                                     : look_up(prop::kModulus, tubes, Tt(n));
        }
        const float Tts = (Tt(n) + Ts(n)) / 2.0f;
        if (Tts != 0.0f) {
            t.front_tubesheet_modulus(n) = look_up(prop::kModulus, front, Tts);
            t.rear_tubesheet_modulus(n) = look_up(prop::kModulus, rear, Tts);
        }
        // Positive x: the shell grows more than the tubes; DeltaL is the
        // tubes' growth over the shell's.
        t.expansion_difference(n) = t.shell_expansion(n) * (Ts(n) - T0) - t.tube_expansion(n) * (Tt(n) - T0);
        t.differential_expansion(n) = -t.expansion_difference(n) * L / 1.0e6f;
    }

    if (RAW_INPUT(in::kUserLoadCases) == 2.0f && RAW_INPUT(in::kTestConditionDesign) != 2.0f) {
        float largest = 0.0f;
        for (std::int64_t n = 1; n <= kOperatingCases; ++n) {
            const float difference = std::fabs(Tt(n) - Ts(n));
            if (difference > largest) {
                largest = difference;
                shell_temperature = Ts(n);
                tube_temperature = Tt(n);
            }
        }
    }
}

void B_TSAXST(const float& L, const float& Es, float& Eeq, const std::int64_t& side) {
    const float La = ZDIMA(comp::kShell), t1 = ZTKS(comp::kShell);
    const float Lc = ZDIMA(comp::kKettleReducer), tc = ZTKS(comp::kKettleReducer);
    const float Lb = ZDIMG(comp::kKettleShell), t2 = ZTKS(comp::kKettleShell);
    const float D1 = ZOD(comp::kShell) - t1;         // mean diameters
    const float D2 = ZOD(comp::kKettleShell) - t2;

    // Length of a uniform end cylinder (t1, D1) as flexible axially: two end
    // sections, two cones at the mean diameter (D1 + D2)/2, the large shell.
    const float length = 2.0f * La + 2.0f * term(Lc, 2.0f * t1 * D1, (D1 + D2) * tc) + term(Lb, t1 * D1, D2 * t2);
    Eeq = length > 0.0f ? Es * 1.0e6f * L / length : Es * 1.0e6f;

    if (side == 1 || side == 2) {
        TSR_EEQ(side) = Eeq;
        TSR_ES(side) = Es * 1.0e6f;
        TSR_LA(side) = La;
        TSR_T1(side) = t1;
        TSR_D1(side) = D1;
        TSR_LB(side) = Lb;
        TSR_T2(side) = t2;
        TSR_D2(side) = D2;
        TSR_LC(side) = Lc;
        TSR_TC(side) = tc;
        TSR_L(side) = L;
    }
}
