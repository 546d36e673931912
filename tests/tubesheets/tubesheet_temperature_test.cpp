// Tubesheet metal temperature from the fluid temperatures and film
// coefficients (the fin model of the tube-hole ligament), in US customary and
// SI runs.
#include <gtest/gtest.h>

#include <cstdint>

#include "common/component_master.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/run_reset.h"
#include "common/ts_metal_temp.h"
#include "tubesheets/asme/tubesheet_temperature.h"

namespace {

// One tubesheet: h 2 in, tubes 0.75 x 0.083 in on a 1 in triangular pitch,
// hs 100, ht 200 Btu/(h ft2 F), shell fluid 300 F, tube fluid 100 F, no
// tubesheet material (k defaults to 30 Btu/(h ft F)); or the same in SI.
struct Tubesheet {
    float units = 1;
    float h = 2.0f, tube_od = 0.75f, tube_wall = 0.083f, pitch = 1.0f, pattern = 1.0f;
    float hs = 100.0f, ht = 200.0f, shell_fluid = 300.0f, tube_fluid = 100.0f;
    float shell_design = 350.0f, tube_design = 150.0f;
};

Tubesheet si_tubesheet() {
    // 50.8 mm, 19.05 x 2.108 mm on 25.4 mm; 567.8 and 1135.65 W/(m2 K)
    // (100 and 200 Btu/(h ft2 F)); 148.89 and 37.78 C (300 and 100 F).
    return {2, 50.8f, 19.05f, 2.108f, 25.4f, 1.0f, 567.8f, 1135.65f, 148.89f, 37.78f, 176.67f, 65.56f};
}

class TubesheetTemperature : public ::testing::Test {
protected:
    void SetUp() override { reset_run_state(); }
    void TearDown() override { reset_run_state(); }

    static void set(const Tubesheet& t) {
        UNIT_SYSTEM() = t.units;
        UNIT_SYSTEM_SLOT() = t.units;
        ZOD(comp::kTubes) = t.tube_od;
        ZTKS(comp::kTubes) = t.tube_wall;
        ZDIMA(comp::kTubes) = t.pitch;
        ZDIMC(comp::kTubes) = t.pattern;
        ZNO(slot::kShellSide) = t.shell_design;
        ZNO(slot::kTubeSide) = t.tube_design;
        RAW_INPUT(164) = t.hs;
        RAW_INPUT(165) = t.ht;
        RAW_INPUT(167) = t.shell_fluid;
        RAW_INPUT(168) = t.tube_fluid;
    }

    struct Out {
        float expansion = -99.0f, mean = -99.0f, load_case = 1.0f;
    };
    static Out run(const Tubesheet& t, float load_case = 1.0f, float tube_side = 0.0f, float shell_side = 0.0f) {
        Out o;
        o.load_case = load_case;
        B_TSPREP(t.h, o.expansion, o.mean, tube_side, shell_side, o.load_case);
        return o;
    }
};

}  // namespace

// US, triangular: L = 2/12 ft, k/L = 30/0.16667 = 180, ht/(k/L) = 1.11111,
// ht/hs = 2.
//   T3 = 100 + 200/(2/2.11111 + 1) = 100 + 200/1.94737 = 202.703 F
//   T4 = 100 + 200/(1.11111 + 1 + 2) = 148.649 F; mean (300 + 100)/2 = 200 F
// Fin: di = 0.584, P = 3.14159 x 0.584 x 2/2 = 1.83469, A = 0.433 - 0.392699 x 0.341056
// = 0.299068, m = sqrt(6.13468 x 1.11111) = 2.61081, M = P/(A m) = 2.34973,
// F = M (M tanh m + 1)/(M + tanh m) = 2.33953, Phi = 1/(cosh m + m (A/P) sinh m) = 0.102857,
// R = 2 F + 1 = 5.67906: T1 = 100 + 200/R = 135.217, T2 = 100 + Phi 200/R = 103.622,
// Tm = 100 + 200 (F - Phi)/((P/A) R) = 112.840.
// SI: L = 0.0508 m, k/L = 52/0.0508 = 1023.62, ht/(k/L) = 1.10946, ht/hs = 2.0001:
//   T3 = 37.78 + 111.11/(2.0001/2.10946 + 1) = 94.813 C; T4 = 64.817 C; mean 93.335 C;
//   T1 = 57.332, T2 = 39.795, Tm = 44.913 (P = 1183.70 mm2, A = 192.942 mm2, m = 2.60892).
// The same tubesheet gives the same temperature in its own degrees:
// 202.703 F = 94.835 C, against 94.813 C from the rounded SI inputs.
TEST_F(TubesheetTemperature, FinAndPlateTemperaturesUsAndSi) {
    struct Row {
        Tubesheet t;
        float t3, t4, mean, t1, t2, tm, m, tol;
    };
    const Row rows[] = {
        {Tubesheet{}, 202.703f, 148.649f, 200.0f, 135.217f, 103.622f, 112.840f, 2.61081f, 2e-3f},
        {si_tubesheet(), 94.813f, 64.817f, 93.335f, 57.332f, 39.795f, 44.913f, 2.60892f, 2e-3f},
    };
    for (const Row& r : rows) {
        reset_run_state();
        set(r.t);
        const Out o = run(r.t);
        EXPECT_NEAR(o.expansion, r.t3, r.tol) << r.t.units;
        EXPECT_NEAR(o.mean, r.mean, r.tol);
        EXPECT_NEAR(TS_METAL_TEMP(tmt::kT3), r.t3, r.tol);
        EXPECT_NEAR(TS_METAL_TEMP(tmt::kT4), r.t4, r.tol);
        EXPECT_NEAR(TS_METAL_TEMP(tmt::kT1), r.t1, r.tol);
        EXPECT_NEAR(TS_METAL_TEMP(tmt::kT2), r.t2, r.tol);
        EXPECT_NEAR(TS_METAL_TEMP(tmt::kFinMeanTemp), r.tm, r.tol);
        EXPECT_NEAR(TS_METAL_TEMP(tmt::kFinParameter), r.m, 1e-4f);
        EXPECT_NEAR(ZTYP(slot::kTubesheetTubeSide), r.tm, r.tol);  // Tm is the tubesheet temperature
        EXPECT_EQ(TS_METAL_TEMP(tmt::kConductivity), r.t.units == 1 ? 30.0f : 52.0f);
        EXPECT_EQ(TS_METAL_TEMP(tmt::kThickness), r.t.h);
        EXPECT_NEAR(TS_METAL_TEMP(tmt::kLengthConverted), r.t.units == 1 ? 2.0f / 12.0f : 0.0508f, 1e-7f);
        EXPECT_NEAR(TS_METAL_TEMP_CASE(tmt::kCaseMaxT3T4, 1), r.t3, r.tol);
        EXPECT_NEAR(TS_METAL_TEMP_CASE(tmt::kCaseExpansionTemp, 1), r.t3, r.tol);
        EXPECT_NEAR(TS_METAL_TEMP_CASE(tmt::kCaseMeanTemp, 1), r.mean, r.tol);
    }
}

// Square pattern, a given conductivity, a given tubesheet temperature and the
// caller's case temperatures (US, otherwise the triangular tubesheet above).
TEST_F(TubesheetTemperature, PatternConductivityAndCaseTemperatures) {
    // Square: P = 3.14159 x 0.584 x 2 = 3.66938, A = 1 - 0.785398 x 0.341056 = 0.732135,
    // m = sqrt(5.01189 x 1.11111) = 2.35982; T3, T4 do not depend on the fin:
    // T1 = 138.310, Tm = 115.152.
    Tubesheet square;
    square.pattern = 3.0f;
    set(square);
    Out o = run(square);
    EXPECT_NEAR(o.expansion, 202.703f, 2e-3f);
    EXPECT_NEAR(TS_METAL_TEMP(tmt::kHeatedPerimeter), 3.66938f, 1e-4f);
    EXPECT_NEAR(TS_METAL_TEMP(tmt::kLigamentArea), 0.732135f, 1e-5f);
    EXPECT_NEAR(TS_METAL_TEMP(tmt::kT1), 138.310f, 2e-3f);
    EXPECT_NEAR(TS_METAL_TEMP(tmt::kFinMeanTemp), 115.152f, 2e-3f);

    // k = 20 given (item 166): k/L = 120, ht/(k/L) = 1.66667:
    // T3 = 100 + 200/(2/2.66667 + 1) = 214.286, T4 = 100 + 200/4.66667 = 142.857, Tm = 112.566.
    reset_run_state();
    Tubesheet t;
    set(t);
    RAW_INPUT(166) = 20.0f;
    o = run(t);
    EXPECT_NEAR(o.expansion, 214.286f, 2e-3f);
    EXPECT_NEAR(TS_METAL_TEMP(tmt::kT4), 142.857f, 2e-3f);
    EXPECT_NEAR(ZTYP(slot::kTubesheetTubeSide), 112.566f, 2e-3f);

    // A given tubesheet temperature (item 1009) is kept in place of Tm.
    RAW_INPUT(1009) = 180.0f;
    run(t);
    EXPECT_EQ(ZTYP(slot::kTubesheetTubeSide), 180.0f);

    // The caller's fluid temperatures replace the input ones (mean (400 + 200)/2);
    // no fluid temperature at all falls back to the design temperatures 350 and 150.
    reset_run_state();
    set(t);
    o = run(t, 5.0f, 200.0f, 400.0f);
    EXPECT_EQ(o.mean, 300.0f);
    EXPECT_EQ(TS_METAL_TEMP_CASE(tmt::kCaseShellFluid, 5), 400.0f);
    EXPECT_EQ(TS_METAL_TEMP_CASE(tmt::kCaseTubeFluid, 5), 200.0f);
    EXPECT_EQ(TS_METAL_TEMP_CASE(tmt::kCaseMeanTemp, 1), 0.0f);  // other cases untouched
    RAW_INPUT(167) = 0.0f;
    RAW_INPUT(168) = 0.0f;
    o = run(t);
    EXPECT_EQ(o.mean, 250.0f);
    EXPECT_EQ(TS_METAL_TEMP(tmt::kShellFluidTemp), 350.0f);
    EXPECT_EQ(TS_METAL_TEMP(tmt::kTubeFluidTemp), 150.0f);
}

// The load case is clamped to 1..13 and written back; its whole part picks
// the entry of the per-case tables.
TEST_F(TubesheetTemperature, LoadCaseClamped) {
    struct Row {
        float given, returned;
        std::int64_t entry;
    };
    const Row rows[] = {{0.0f, 1.0f, 1}, {-3.0f, 1.0f, 1}, {20.0f, 13.0f, 13}, {7.6f, 7.6f, 7}, {0.5f, 0.5f, 1}};
    for (const Row& r : rows) {
        reset_run_state();
        Tubesheet t;
        set(t);
        const Out o = run(t, r.given);
        EXPECT_EQ(o.load_case, r.returned) << r.given;
        EXPECT_NEAR(TS_METAL_TEMP_CASE(tmt::kCaseT3, r.entry), 202.703f, 2e-3f) << r.given;
    }
}

// Without both film coefficients there is no fin: output 2 is 0, ZTYP(slot::kTubesheetTubeSide)
// keeps its value, the mean is still formed. Item 1105 = 2 changes nothing.
TEST_F(TubesheetTemperature, NoFilmCoefficientsAndSwitchedOff) {
    for (const float hs : {0.0f, -1.0f}) {
        reset_run_state();
        Tubesheet t;
        t.hs = hs;
        set(t);
        ZTYP(slot::kTubesheetTubeSide) = 250.0f;
        const Out o = run(t);
        EXPECT_EQ(o.expansion, 0.0f);
        EXPECT_EQ(o.mean, 200.0f);
        EXPECT_EQ(ZTYP(slot::kTubesheetTubeSide), 250.0f);
        EXPECT_EQ(TS_METAL_TEMP(tmt::kT3), 0.0f);
    }

    reset_run_state();
    Tubesheet t;
    set(t);
    RAW_INPUT(1105) = 2.0f;
    const Out o = run(t, 20.0f);
    EXPECT_EQ(o.expansion, -99.0f);
    EXPECT_EQ(o.mean, -99.0f);
    EXPECT_EQ(o.load_case, 20.0f);
    EXPECT_EQ(ZTYP(slot::kTubesheetTubeSide), 0.0f);
    EXPECT_EQ(TS_METAL_TEMP(tmt::kThickness), 0.0f);
}

// The block and its per-case tables start empty in every run.
TEST_F(TubesheetTemperature, RunResetEmptiesTheBlock) {
    Tubesheet t;
    set(t);
    run(t, 3.0f);
    TS_METAL_TEMP_DATA.temperature_used = 190.0f;
    ASSERT_NE(TS_METAL_TEMP_CASE(tmt::kCaseT3, 3), 0.0f);
    reset_run_state();
    EXPECT_EQ(TS_METAL_TEMP_CASE(tmt::kCaseT3, 3), 0.0f);
    EXPECT_EQ(TS_METAL_TEMP(tmt::kT3), 0.0f);
    EXPECT_EQ(TS_METAL_TEMP_DATA.temperature_used, 0.0f);
}
