#include "tubesheets/asme/tubesheet_temperature.h"

#include <cmath>
#include <cstdint>

#include "common/component_master.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/ts_metal_temp.h"
#include "materials/material_result.h"
#include "common/whole_number.h"
#include "tubesheets/asme/uhx_lookups.h"

namespace {

// Thermal conductivity taken when neither the material data nor the input
// gives one: carbon steel, Btu/(h ft F) in US customary runs, W/(m K) else.
constexpr float kDefaultConductivityUs = 30.0f;
constexpr float kDefaultConductivitySi = 52.0f;
constexpr float kPi = 3.14159f;

// A word of the shell side and its tube-side twin; written seven times on
// every load case of every trial plate, so kept inline.
inline void shell_and_tube(int shell_word, int tube_word, float shell, float tube) {
    TS_METAL_TEMP(shell_word) = shell;
    TS_METAL_TEMP(tube_word) = tube;
}

// The case's entry in the per-case tables; the case is clamped to 1..13
// and written back. A case between 0 and 1 keeps its value but fills the
// entry of case 1.
std::int64_t case_entry(float& load_case) {
    if (!(load_case > 0.0f)) load_case = 1.0f;
    if (load_case > 13.0f) load_case = 13.0f;
    return load_case < 1.0f ? 1 : whole_number(load_case);
}

// Fluid temperatures: the larger of the two inputs of each side, the
// caller's case temperature when given, else the side's design temperature.
struct Fluids {
    float ts, tt;
};
Fluids fluid_temperatures(const float& tube_side_temperature, const float& shell_side_temperature) {
    float ts = std::fmax(RAW_INPUT(in::kShellInletTemperature), RAW_INPUT(in::kShellOutletTemperature));
    if (shell_side_temperature != 0.0f) ts = shell_side_temperature;
    if (ts == 0.0f) ts = ZNO(slot::kShellSide);
    float tt = std::fmax(RAW_INPUT(in::kTubeSideInletTemperature), RAW_INPUT(in::kTubeSideOutletTemperature));
    if (tube_side_temperature != 0.0f) tt = tube_side_temperature;
    if (tt == 0.0f) tt = ZNO(slot::kTubeSide);
    return {ts, tt};
}

// The plate's conductivity and its conductance k/L.
struct Plate {
    float design_mean;  // mean of the two sides' design temperatures
    float conductivity, length, conductance;
};
Plate plate_conductance(const float& thickness) {
    Plate pl{};
    // Conductivity of the tubesheet at the tubesheet temperature of the
    // configuration, else at the mean of the further, else of the design
    // temperatures of the two sides.
    pl.design_mean = (ZNO(slot::kShellSide) + ZNO(slot::kTubeSide)) / 2.0f;
    float property_temperature = ZTYP(slot::kTubesheetTubeSide);
    if (property_temperature == 0.0f)
        property_temperature = (ZDIMD(slot::kShellSide) + ZDIMD(slot::kTubeSide)) / 2.0f;
    if (property_temperature == 0.0f) property_temperature = pl.design_mean;
    pl.conductivity = uhx_look(prop::kConductivity, ZMAT(comp::kFrontTubesheet), property_temperature, CURRENT_COMPONENT());
    if (RAW_INPUT(in::kTubesheetConductivity) > 0.0f) pl.conductivity = RAW_INPUT(in::kTubesheetConductivity);

    // The plate conductance k/L takes L in feet with k in Btu/(h ft F), in
    // metres with k in W/(m K); ht/(k/L) is then dimensionless in both.
    if (UNIT_SYSTEM() > 1.0f) {
        pl.length = thickness / 1000.0f;
        if (pl.conductivity <= 0.0f) pl.conductivity = kDefaultConductivitySi;
    } else {
        pl.length = thickness / 12.0f;
        if (pl.conductivity <= 0.0f) pl.conductivity = kDefaultConductivityUs;
    }
    pl.conductance = pl.conductivity / pl.length;
    return pl;
}

// Heated bore and ligament area of the cell around one hole (per hole for
// square patterns; per half hole in the 0.433 p^2 triangle).
struct Cell {
    float inside_diameter, pitch, pattern, perimeter, area;
};
Cell hole_cell(const float& thickness) {
    Cell c{};
    c.inside_diameter = ZOD(comp::kTubes) - 2.0f * ZTKS(comp::kTubes);
    c.pitch = ZDIMA(comp::kTubes);
    c.pattern = ZDIMC(comp::kTubes);
    if (c.pattern > 2.0f) {
        c.perimeter = kPi * c.inside_diameter * thickness;
        c.area = c.pitch * c.pitch - (kPi / 4.0f) * c.inside_diameter * c.inside_diameter;
    } else {
        c.perimeter = kPi * c.inside_diameter * thickness / 2.0f;
        c.area = 0.433f * c.pitch * c.pitch - (kPi / 8.0f) * c.inside_diameter * c.inside_diameter;
    }
    return c;
}

// The ligament as a fin heated along the bore: T1, T2 and the fin mean Tm,
// which becomes the tubesheet temperature unless one is given; then T3 and
// T4 of plate conduction in series with the two films, and max(T3, T4) as
// the expansion temperature. All 0 unless both film coefficients are
// positive.
struct Fin {
    float hs = 0, ht = 0;
    float m = 0, fin_ratio = 0, fin_factor = 0, tip_factor = 0;
    float t1 = 0, t2 = 0, t3 = 0, t4 = 0, fin_mean = 0;
};
Fin fin_temperatures(const Fluids& f, const Plate& pl, const Cell& c, float& expansion_temperature) {
    Fin n;
    n.hs = RAW_INPUT(in::kShellFilmCoefficient);
    n.ht = RAW_INPUT(in::kTubeSideFilmCoefficient);
    const float hs = n.hs, ht = n.ht, ts = f.ts, tt = f.tt;
    const float perimeter = c.perimeter, area = c.area, conductance = pl.conductance;
    if (!(ht > 0.0f && hs > 0.0f)) return n;
    n.m = std::sqrt((perimeter / area) * ht / conductance);
    const float m = n.m;
    n.fin_ratio = perimeter / (area * m);
    const float tanh_m = std::tanh(m);
    n.fin_factor = n.fin_ratio * (n.fin_ratio * tanh_m + 1.0f) / (n.fin_ratio + tanh_m);
    n.tip_factor = 1.0f / (std::cosh(m) + m * (area / perimeter) * std::sinh(m));
    const float r = n.fin_factor * (ht / hs) + 1.0f;
    n.t1 = tt + (ts - tt) / r;
    n.t2 = tt + n.tip_factor * (ts - tt) / r;
    n.fin_mean = tt + (ts - tt) * (n.fin_factor - n.tip_factor) / ((perimeter / area) * r);
    ZTYP(slot::kTubesheetTubeSide) = RAW_INPUT(in::kTubesheetMetalTemperature) != 0.0f ? RAW_INPUT(in::kTubesheetMetalTemperature) : n.fin_mean;
    n.t3 = tt + (ts - tt) / ((ht / hs) * 1.0f / (ht / conductance + 1.0f) + 1.0f);
    n.t4 = tt + (ts - tt) / (ht / conductance + 1.0f + ht / hs);
    expansion_temperature = std::fmax(n.t3, n.t4);
    return n;
}

// Everything the calculation used and found, for the report.
void keep_temperatures(const Fluids& f, const Plate& pl, const Cell& c, const Fin& n,
                       const float& expansion_temperature, const float& thickness) {
    TS_METAL_TEMP(tmt::kTubesheetDesignTemp) = ZTYP(slot::kTubesheetShellSide);
    TS_METAL_TEMP(tmt::kTubesOwnTemp) = ZDIMG(comp::kTubes);
    shell_and_tube(tmt::kShellDesignTemp, tmt::kTubeDesignTemp, ZNO(slot::kShellSide), ZNO(slot::kTubeSide));
    shell_and_tube(tmt::kShellFurtherTemp, tmt::kTubeFurtherTemp, ZDIMD(slot::kShellSide), ZDIMD(slot::kTubeSide));
    shell_and_tube(tmt::kShellFilm, tmt::kTubeFilm, n.hs, n.ht);
    shell_and_tube(tmt::kShellFluidTemp, tmt::kTubeFluidTemp, f.ts, f.tt);
    shell_and_tube(tmt::kShellFilmCopy, tmt::kTubeFilmCopy, n.hs, n.ht);
    TS_METAL_TEMP(tmt::kMeanDesignTemp) = pl.design_mean;
    TS_METAL_TEMP(tmt::kConductivity) = pl.conductivity;
    TS_METAL_TEMP(tmt::kUnitSystem) = UNIT_SYSTEM_SLOT();
    TS_METAL_TEMP(tmt::kLengthConverted) = pl.length;
    TS_METAL_TEMP(tmt::kTubeInsideDiameter) = c.inside_diameter;
    TS_METAL_TEMP(tmt::kTubeInsideDiameter2) = c.inside_diameter;
    TS_METAL_TEMP(tmt::kPitch) = c.pitch;
    TS_METAL_TEMP(tmt::kPattern) = c.pattern;
    TS_METAL_TEMP(tmt::kHeatedPerimeter) = c.perimeter;
    TS_METAL_TEMP(tmt::kLigamentArea) = c.area;
    TS_METAL_TEMP(tmt::kConductance) = pl.conductance;
    TS_METAL_TEMP(tmt::kFinParameter) = n.m;
    TS_METAL_TEMP(tmt::kFinRatio) = n.fin_ratio;
    TS_METAL_TEMP(tmt::kFinTipFactor) = n.tip_factor;
    TS_METAL_TEMP(tmt::kFinFactor) = n.fin_factor;
    TS_METAL_TEMP(tmt::kT1) = n.t1;
    TS_METAL_TEMP(tmt::kT2) = n.t2;
    TS_METAL_TEMP(tmt::kMaxT1T2) = std::fmax(n.t1, n.t2);
    TS_METAL_TEMP(tmt::kFinMeanTemp) = n.fin_mean;
    shell_and_tube(tmt::kShellInletTemp, tmt::kTubeInletTemp, RAW_INPUT(in::kShellInletTemperature),
                   RAW_INPUT(in::kTubeSideInletTemperature));
    shell_and_tube(tmt::kShellOutletTemp, tmt::kTubeOutletTemp, RAW_INPUT(in::kShellOutletTemperature),
                   RAW_INPUT(in::kTubeSideOutletTemperature));
    TS_METAL_TEMP(tmt::kT3) = n.t3;
    TS_METAL_TEMP(tmt::kT4) = n.t4;
    TS_METAL_TEMP(tmt::kMaxT3T4) = expansion_temperature;
    TS_METAL_TEMP(tmt::kThickness) = thickness;
}

// The case's own entries.
void keep_case(std::int64_t entry, const Fluids& f, const Fin& n, const float& mean_temperature,
               const float& expansion_temperature) {
    TS_METAL_TEMP_CASE(tmt::kCaseMeanTemp, entry) = mean_temperature;
    TS_METAL_TEMP_CASE(tmt::kCaseShellFluid, entry) = f.ts;
    TS_METAL_TEMP_CASE(tmt::kCaseTubeFluid, entry) = f.tt;
    TS_METAL_TEMP_CASE(tmt::kCaseT2, entry) = n.t2;
    TS_METAL_TEMP_CASE(tmt::kCaseT1, entry) = n.t1;
    TS_METAL_TEMP_CASE(tmt::kCaseMaxT1T2, entry) = std::fmax(n.t1, n.t2);
    TS_METAL_TEMP_CASE(tmt::kCaseT3, entry) = n.t3;
    TS_METAL_TEMP_CASE(tmt::kCaseT4, entry) = n.t4;
    TS_METAL_TEMP_CASE(tmt::kCaseMaxT3T4, entry) = std::fmax(n.t3, n.t4);
    TS_METAL_TEMP_CASE(tmt::kCaseExpansionTemp, entry) = expansion_temperature;
    TS_METAL_TEMP_DATA.fin_mean_case(entry) = n.fin_mean;
}

}  // namespace

// Steps, in this order: case_entry, fluid_temperatures, plate_conductance,
// hole_cell, fin_temperatures, keep_temperatures, keep_case.
void B_TSPREP(const float& thickness, float& expansion_temperature, float& mean_temperature,
              const float& tube_side_temperature, const float& shell_side_temperature, float& load_case) {
    if (RAW_INPUT(in::kTestConditionDesign) == 2.0f) return;

    const std::int64_t entry = case_entry(load_case);
    expansion_temperature = 0.0f;
    mean_temperature = 0.0f;
    const Fluids fluids = fluid_temperatures(tube_side_temperature, shell_side_temperature);
    const Plate plate = plate_conductance(thickness);
    const Cell cell = hole_cell(thickness);
    const Fin fin = fin_temperatures(fluids, plate, cell, expansion_temperature);
    mean_temperature = (fluids.ts + fluids.tt) / 2.0f;
    keep_temperatures(fluids, plate, cell, fin, expansion_temperature, thickness);
    keep_case(entry, fluids, fin, mean_temperature, expansion_temperature);
}
