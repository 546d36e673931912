#include "tubesheets/asme/tubesheet_temperature.h"

#include <cmath>
#include <cstdint>

#include "common/component_master.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/ts_metal_temp.h"
#include "materials/material_lookup.h"
#include "materials/material_result.h"
#include "common/whole_number.h"

namespace {

// Thermal conductivity taken when neither the material data nor the input
// gives one: carbon steel, Btu/(h ft F) in US customary runs, W/(m K) else.
constexpr float kDefaultConductivityUs = 30.0f;
constexpr float kDefaultConductivitySi = 52.0f;

// A word of the shell side and its tube-side twin.
void shell_and_tube(int shell_word, int tube_word, float shell, float tube) {
    TS_METAL_TEMP(shell_word) = shell;
    TS_METAL_TEMP(tube_word) = tube;
}

}  // namespace

void B_TSPREP(const float& thickness, float& expansion_temperature, float& mean_temperature,
              const float& tube_side_temperature, const float& shell_side_temperature, float& load_case) {
    if (RAW_INPUT(in::kTestConditionDesign) == 2.0f) return;

    if (!(load_case > 0.0f)) load_case = 1.0f;
    if (load_case > 13.0f) load_case = 13.0f;
    // A case between 0 and 1 keeps its value but fills the entry of case 1.
    const std::int64_t entry = load_case < 1.0f ? 1 : whole_number(load_case);
    const float pi = 3.14159f;
    expansion_temperature = 0.0f;
    mean_temperature = 0.0f;

    // Fluid temperatures: the larger of the two inputs of each side, the
    // caller's case temperature when given, else the side's design temperature.
    float ts = std::fmax(RAW_INPUT(in::kShellInletTemperature), RAW_INPUT(in::kShellOutletTemperature));
    if (shell_side_temperature != 0.0f) ts = shell_side_temperature;
    if (ts == 0.0f) ts = ZNO(slot::kShellSide);
    float tt = std::fmax(RAW_INPUT(in::kTubeSideInletTemperature), RAW_INPUT(in::kTubeSideOutletTemperature));
    if (tube_side_temperature != 0.0f) tt = tube_side_temperature;
    if (tt == 0.0f) tt = ZNO(slot::kTubeSide);

    // Conductivity of the tubesheet at the tubesheet temperature of the
    // configuration, else at the mean of the further, else of the design
    // temperatures of the two sides.
    const float design_mean = (ZNO(slot::kShellSide) + ZNO(slot::kTubeSide)) / 2.0f;
    float property_temperature = ZTYP(slot::kTubesheetTubeSide);
    if (property_temperature == 0.0f)
        property_temperature = (ZDIMD(slot::kShellSide) + ZDIMD(slot::kTubeSide)) / 2.0f;
    if (property_temperature == 0.0f) property_temperature = design_mean;
    const float zero = 0.0f;
    B_MATPRP(prop::kConductivity, ZMAT(comp::kFrontTubesheet), property_temperature, zero, zero);
    float conductivity = MATERIAL_RESULT.words(mres::kValue);
    if (RAW_INPUT(in::kTubesheetConductivity) > 0.0f) conductivity = RAW_INPUT(in::kTubesheetConductivity);

    // The plate conductance k/L takes L in feet with k in Btu/(h ft F), in
    // metres with k in W/(m K); ht/(k/L) is then dimensionless in both.
    float length = 0.0f;
    if (UNIT_SYSTEM() > 1.0f) {
        length = thickness / 1000.0f;
        if (conductivity <= 0.0f) conductivity = kDefaultConductivitySi;
    } else {
        length = thickness / 12.0f;
        if (conductivity <= 0.0f) conductivity = kDefaultConductivityUs;
    }
    const float conductance = conductivity / length;

    // Heated bore and ligament area of the cell around one hole (per hole for
    // square patterns; per half hole in the 0.433 p^2 triangle).
    const float inside_diameter = ZOD(comp::kTubes) - 2.0f * ZTKS(comp::kTubes);
    const float pitch = ZDIMA(comp::kTubes);
    const float pattern = ZDIMC(comp::kTubes);
    float perimeter = 0.0f;
    float area = 0.0f;
    if (pattern > 2.0f) {
        perimeter = pi * inside_diameter * thickness;
        area = pitch * pitch - (pi / 4.0f) * inside_diameter * inside_diameter;
    } else {
        perimeter = pi * inside_diameter * thickness / 2.0f;
        area = 0.433f * pitch * pitch - (pi / 8.0f) * inside_diameter * inside_diameter;
    }

    const float hs = RAW_INPUT(in::kShellFilmCoefficient);
    const float ht = RAW_INPUT(in::kTubeSideFilmCoefficient);
    float m = 0.0f;
    float fin_ratio = 0.0f;
    float fin_factor = 0.0f;
    float tip_factor = 0.0f;
    float t1 = 0.0f;
    float t2 = 0.0f;
    float t3 = 0.0f;
    float t4 = 0.0f;
    float fin_mean = 0.0f;
    if (ht > 0.0f && hs > 0.0f) {
        m = std::sqrt((perimeter / area) * ht / conductance);
        fin_ratio = perimeter / (area * m);
        const float tanh_m = std::tanh(m);
        fin_factor = fin_ratio * (fin_ratio * tanh_m + 1.0f) / (fin_ratio + tanh_m);
        tip_factor = 1.0f / (std::cosh(m) + m * (area / perimeter) * std::sinh(m));
        const float r = fin_factor * (ht / hs) + 1.0f;
        t1 = tt + (ts - tt) / r;
        t2 = tt + tip_factor * (ts - tt) / r;
        fin_mean = tt + (ts - tt) * (fin_factor - tip_factor) / ((perimeter / area) * r);
        ZTYP(slot::kTubesheetTubeSide) = RAW_INPUT(in::kTubesheetMetalTemperature) != 0.0f ? RAW_INPUT(in::kTubesheetMetalTemperature) : fin_mean;
        // Plate conduction in series with the two films.
        t3 = tt + (ts - tt) / ((ht / hs) * 1.0f / (ht / conductance + 1.0f) + 1.0f);
        t4 = tt + (ts - tt) / (ht / conductance + 1.0f + ht / hs);
        expansion_temperature = std::fmax(t3, t4);
    }
    mean_temperature = (ts + tt) / 2.0f;

    TS_METAL_TEMP(tmt::kTubesheetDesignTemp) = ZTYP(slot::kTubesheetShellSide);
    TS_METAL_TEMP(tmt::kTubesOwnTemp) = ZDIMG(comp::kTubes);
    shell_and_tube(tmt::kShellDesignTemp, tmt::kTubeDesignTemp, ZNO(slot::kShellSide), ZNO(slot::kTubeSide));
    shell_and_tube(tmt::kShellFurtherTemp, tmt::kTubeFurtherTemp, ZDIMD(slot::kShellSide), ZDIMD(slot::kTubeSide));
    shell_and_tube(tmt::kShellFilm, tmt::kTubeFilm, hs, ht);
    shell_and_tube(tmt::kShellFluidTemp, tmt::kTubeFluidTemp, ts, tt);
    shell_and_tube(tmt::kShellFilmCopy, tmt::kTubeFilmCopy, hs, ht);
    TS_METAL_TEMP(tmt::kMeanDesignTemp) = design_mean;
    TS_METAL_TEMP(tmt::kConductivity) = conductivity;
    TS_METAL_TEMP(tmt::kUnitSystem) = UNIT_SYSTEM_SLOT();
    TS_METAL_TEMP(tmt::kLengthConverted) = length;
    TS_METAL_TEMP(tmt::kTubeInsideDiameter) = inside_diameter;
    TS_METAL_TEMP(tmt::kTubeInsideDiameter2) = inside_diameter;
    TS_METAL_TEMP(tmt::kPitch) = pitch;
    TS_METAL_TEMP(tmt::kPattern) = pattern;
    TS_METAL_TEMP(tmt::kHeatedPerimeter) = perimeter;
    TS_METAL_TEMP(tmt::kLigamentArea) = area;
    TS_METAL_TEMP(tmt::kConductance) = conductance;
    TS_METAL_TEMP(tmt::kFinParameter) = m;
    TS_METAL_TEMP(tmt::kFinRatio) = fin_ratio;
    TS_METAL_TEMP(tmt::kFinTipFactor) = tip_factor;
    TS_METAL_TEMP(tmt::kFinFactor) = fin_factor;
    TS_METAL_TEMP(tmt::kT1) = t1;
    TS_METAL_TEMP(tmt::kT2) = t2;
    TS_METAL_TEMP(tmt::kMaxT1T2) = std::fmax(t1, t2);
    TS_METAL_TEMP(tmt::kFinMeanTemp) = fin_mean;
    shell_and_tube(tmt::kShellInletTemp, tmt::kTubeInletTemp, RAW_INPUT(in::kShellInletTemperature),
                   RAW_INPUT(in::kTubeSideInletTemperature));
    shell_and_tube(tmt::kShellOutletTemp, tmt::kTubeOutletTemp, RAW_INPUT(in::kShellOutletTemperature),
                   RAW_INPUT(in::kTubeSideOutletTemperature));
    TS_METAL_TEMP(tmt::kT3) = t3;
    TS_METAL_TEMP(tmt::kT4) = t4;
    TS_METAL_TEMP(tmt::kMaxT3T4) = expansion_temperature;
    TS_METAL_TEMP(tmt::kThickness) = thickness;

    TS_METAL_TEMP_CASE(tmt::kCaseMeanTemp, entry) = mean_temperature;
    TS_METAL_TEMP_CASE(tmt::kCaseShellFluid, entry) = ts;
    TS_METAL_TEMP_CASE(tmt::kCaseTubeFluid, entry) = tt;
    TS_METAL_TEMP_CASE(tmt::kCaseT2, entry) = t2;
    TS_METAL_TEMP_CASE(tmt::kCaseT1, entry) = t1;
    TS_METAL_TEMP_CASE(tmt::kCaseMaxT1T2, entry) = std::fmax(t1, t2);
    TS_METAL_TEMP_CASE(tmt::kCaseT3, entry) = t3;
    TS_METAL_TEMP_CASE(tmt::kCaseT4, entry) = t4;
    TS_METAL_TEMP_CASE(tmt::kCaseMaxT3T4, entry) = std::fmax(t3, t4);
    TS_METAL_TEMP_CASE(tmt::kCaseExpansionTemp, entry) = expansion_temperature;
}
