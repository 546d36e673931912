// The operating-case table of a fixed-tubesheet exchanger and the equivalent
// modulus of a two-diameter shell, against hand calculations in US customary
// and SI.
#include <gtest/gtest.h>

#include <cstdint>

#include "common/component_master.h"
#include "common/operating_case_table.h"
#include "common/raw_input.h"
#include "common/ts_diffexp.h"
#include "common/tubesheet_results.h"
#include "pressure_parts/cylinder_fixture.h"
#include "tubesheets/tema/differential_expansion.h"

namespace {

class DifferentialExpansion : public cylinder_test::CylinderRun {
protected:
    void SetUp() override {
        CylinderRun::SetUp();
        OPERATING_CASE_TABLE = {};
        TUBESHEET_SIDE_RESULTS_BLOCK = {};
        ZMAT(comp::kShell) = ZMAT(comp::kTubes) = 1109;
        ZMAT(comp::kFrontTubesheet) = ZMAT(comp::kRearTubesheet) = 1109;
    }
    void TearDown() override {
        OPERATING_CASE_TABLE = {};
        TUBESHEET_SIDE_RESULTS_BLOCK = {};
        CylinderRun::TearDown();
    }
    // Operating case n: tube and shell metal temperatures, tube- and shell-side pressures.
    static void operating(int n, float Tt, float Ts, float Pt = 0, float Ps = 0) {
        RAW_INPUT(1957 + n) = Tt;
        RAW_INPUT(1947 + n) = Ts;
        RAW_INPUT(1937 + n) = Pt;
        RAW_INPUT(1927 + n) = Ps;
    }
};

// One operating case in US units against SA-516 70 of the shipped ASME set
// (ASME II-D Table TE-1 mean coefficients from 70 F: 6.7 at 200 F, 6.9 at
// 300 F millionths per F; Table TM-1: 28.8 at 200 F, 28.3 at 300 F, 28.55 at
// the tubesheet's 250 F, 10^6 psi). Tubes 300 F, shell 200 F, T_0 70 F, L 192 in:
//   x = 6.7 x 130 - 6.9 x 230 = -716; DeltaL = 716 x 192 / 10^6 = 0.137472 in.
// Given coefficients 6.0 (shell) and 7.0 (tubes), held as given:
//   x = 6.0 x 130 - 7.0 x 230 = -830; DeltaL = 0.15936 in.
TEST_F(DifferentialExpansion, OperatingCaseUs) {
    OperatingCaseTableBlock& t = OPERATING_CASE_TABLE;
    t.design = {};
    t.design(ocd::kTubeDesignTemperature) = 400;
    t.design(ocd::kShellDesignTemperature) = 350;
    t.design(ocd::kTubePressure) = 300;
    t.design(ocd::kShellPressure) = 200;
    RAW_INPUT(1) = 1;
    operating(1, 300, 200, 250, 150);
    float shell = 0, tube = 0;
    B_TSDIFX(shell, tube, 70.0f, 192.0f);
    EXPECT_FLOAT_EQ(t.shell_expansion(1), 6.7f);
    EXPECT_FLOAT_EQ(t.tube_expansion(1), 6.9f);
    EXPECT_NEAR(t.shell_modulus(1), 28.8f, 1e-4f);
    EXPECT_NEAR(t.tube_modulus(1), 28.3f, 1e-4f);
    EXPECT_NEAR(t.front_tubesheet_modulus(1), 28.55f, 1e-4f);
    EXPECT_NEAR(t.rear_tubesheet_modulus(1), 28.55f, 1e-4f);
    EXPECT_NEAR(t.expansion_difference(1), -716.0f, 1e-3f);
    EXPECT_NEAR(t.differential_expansion(1), 0.137472f, 1e-6f);
    // Entries: 1 tube side alone, 2 shell side alone, 3 both; 4 operating case 1.
    const float Pt[] = {300, 0, 300, 250}, Ps[] = {0, 200, 200, 150}, Tt[] = {400, 400, 400, 300},
                Ts[] = {350, 350, 350, 200};
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(t.tube_pressure(k), Pt[k - 1]) << k;
        EXPECT_EQ(t.shell_pressure(k), Ps[k - 1]) << k;
        EXPECT_EQ(t.tube_temperature(k), Tt[k - 1]) << k;
        EXPECT_EQ(t.shell_temperature(k), Ts[k - 1]) << k;
    }
    // A case not given: no coefficients at the first call, so no expansion.
    EXPECT_EQ(t.expansion_difference(2), 0.0f);
    EXPECT_EQ(t.tube_pressure(5), 0.0f);
    EXPECT_EQ(shell, 0.0f);  // no governing-case request
    EXPECT_EQ(tube, 0.0f);

    // Given coefficients and tube modulus; the case's pressures now 0 keep the entries.
    RAW_INPUT(1290) = 6.0f;
    RAW_INPUT(1495) = 7.0f;
    RAW_INPUT(1494) = 27.0f;
    operating(1, 300, 200, 0, 0);
    B_TSDIFX(shell, tube, 70.0f, 192.0f);
    EXPECT_EQ(t.shell_expansion(1), 6.0f);
    EXPECT_EQ(t.tube_expansion(1), 7.0f);
    EXPECT_EQ(t.tube_modulus(1), 27.0f);
    EXPECT_NEAR(t.expansion_difference(1), -830.0f, 1e-3f);
    EXPECT_NEAR(t.differential_expansion(1), 0.15936f, 1e-6f);
    EXPECT_EQ(t.tube_pressure(4), 250.0f);
    EXPECT_EQ(t.shell_pressure(4), 150.0f);
}

// Operating-case pressures are given in bar (input unit 2): 10 bar is
// 1.0 N/mm2, except under design code 3, whose pressures stay in bar. A given
// tube modulus of 195 (10^3 N/mm2) is 0.195 (10^6 N/mm2).
TEST_F(DifferentialExpansion, OperatingCasePressuresSi) {
    si();
    RAW_INPUT(1) = 2;
    RAW_INPUT(1494) = 195.0f;
    RAW_INPUT(1290) = 12.0f;
    RAW_INPUT(1495) = 13.0f;
    const struct {
        float design_code, factor;
    } rows[] = {{1, 0.1f}, {3, 1.0f}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.design_code);
        code(r.design_code);
        OPERATING_CASE_TABLE = {};
        operating(3, 150, 100, 10, 6);
        float shell = 0, tube = 0;
        // x = 12 x (100 - 20) - 13 x (150 - 20) = -730; DeltaL = 730 x 4876.8 / 10^6 = 3.5601 mm.
        B_TSDIFX(shell, tube, 20.0f, 4876.8f);
        EXPECT_FLOAT_EQ(OPERATING_CASE_TABLE.tube_pressure(6), 10 * r.factor);
        EXPECT_FLOAT_EQ(OPERATING_CASE_TABLE.shell_pressure(6), 6 * r.factor);
        EXPECT_FLOAT_EQ(OPERATING_CASE_TABLE.tube_modulus(3), 0.195f);
        EXPECT_NEAR(OPERATING_CASE_TABLE.differential_expansion(3), 3.5601f, 1e-4f);
    }
}

// The temperature-case words the thick expansion joint and its report read
// are the table's own: operating case 3 (entry 6) gives tube and shell
// temperatures at words 6 and 19, its shell-side pressure (the joint's
// pressure of load case 5) at word 45, case 4's at 46; the differential
// expansion of case 1 at word 67; the equivalent pressure P_d of condition i,
// TEMA case j, operating case n at word 76 + i + 2 (j - 1) + 8 (n - 1).
TEST_F(DifferentialExpansion, TemperatureCaseWordsAreTheTablesOwn) {
    RAW_INPUT(1) = 1;
    operating(1, 300, 200);
    operating(3, 350, 150, 40, 120);
    operating(4, 320, 180, 0, 130);
    float shell = 0, tube = 0;
    B_TSDIFX(shell, tube, 70.0f, 192.0f);
    OCT_PD(1, 1, 1) = 11.0f;
    OCT_PD(2, 2, 1) = 21.0f;
    OCT_PD(1, 1, 3) = 31.0f;
    OCT_PD(2, 4, 4) = 44.0f;
    EXPECT_EQ(TS_DIFFEXP(6), 350.0f);
    EXPECT_EQ(TS_DIFFEXP(19), 150.0f);
    EXPECT_EQ(TS_DIFFEXP(32), 40.0f);
    EXPECT_EQ(TS_DIFFEXP(45), 120.0f);
    EXPECT_EQ(TS_DIFFEXP(46), 130.0f);
    // 6.7 x 130 - 6.9 x 230 = -716: DeltaL = 716 x 192 / 10^6 = 0.137472 in.
    EXPECT_NEAR(TS_DIFFEXP(67), 0.137472f, 1e-6f);
    EXPECT_EQ(TS_DIFFEXP(77), 11.0f);
    EXPECT_EQ(TS_DIFFEXP(80), 21.0f);
    EXPECT_EQ(TS_DIFFEXP(93), 31.0f);
    EXPECT_EQ(TS_DIFFEXP(108), 44.0f);
    // Written through the view, read in the table.
    TS_DIFFEXP(14) = 99.0f;
    EXPECT_EQ(OPERATING_CASE_TABLE.shell_temperature(1), 99.0f);
}

// The governing case: tubes 300 / shell 200 in case 2 (difference 100),
// 250 / 100 in case 5 (150) and 400 / 250 in case 7 (150, a tie): case 5.
TEST_F(DifferentialExpansion, GoverningCase) {
    operating(2, 300, 200);
    operating(5, 250, 100);
    operating(7, 400, 250);
    const struct {
        float request, asme_option, shell, tube;
    } rows[] = {{2, 0, 100, 250}, {2, 2, -1, -1}, {1, 0, -1, -1}};
    for (const auto& r : rows) {
        RAW_INPUT(1661) = r.request;
        RAW_INPUT(1105) = r.asme_option;
        float shell = -1, tube = -1;
        B_TSDIFX(shell, tube, 70.0f, 192.0f);
        EXPECT_EQ(shell, r.shell);
        EXPECT_EQ(tube, r.tube);
    }
}

// Equivalent modulus of a two-diameter shell, E_s = 28.3 (10^6 psi):
// - no cone and no large shell, L = 2 L_a = 40 in: E_eq = E_s x 10^6;
// - end cylinders 24 x 0.5 in (D_1 = 23.5), L_a = 20; cones 10 in long,
//   0.75 in; large shell 36 x 0.625 in (D_2 = 35.375), L_b = 150; L = 200:
//   40 + 4 x 10 x 0.5 x 23.5 / (58.875 x 0.75) + 150 x 0.5 x 23.5 / (35.375 x 0.625)
//   = 40 + 10.6440 + 79.7173 = 130.3613; E_eq = 28.3e6 x 200 / 130.3613 = 43.418e6 psi.
// SI: the same in mm; the length ratio and so E_eq / E_s are unchanged.
TEST_F(DifferentialExpansion, TwoDiameterShellModulus) {
    const struct {
        float f, E;
        float La, Lc, tc, Lb, L, ratio;
    } rows[] = {
        {1.0f, 28.3f, 20, 0, 0, 0, 40, 1.0f},
        {1.0f, 28.3f, 20, 10, 0.75f, 150, 200, 200.0f / 130.36133f},
        {25.4f, 0.19512f, 20, 10, 0.75f, 150, 200, 200.0f / 130.36133f},
    };
    for (const auto& r : rows) {
        ZOD(comp::kShell) = 24 * r.f;
        ZTKS(comp::kShell) = 0.5f * r.f;
        ZDIMA(comp::kShell) = r.La * r.f;
        ZDIMA(comp::kKettleReducer) = r.Lc * r.f;
        ZTKS(comp::kKettleReducer) = r.tc * r.f;
        ZDIMG(comp::kKettleShell) = r.Lb * r.f;
        ZTKS(comp::kKettleShell) = r.Lb > 0 ? 0.625f * r.f : 0.0f;
        ZOD(comp::kKettleShell) = r.Lb > 0 ? 36 * r.f : 0.0f;
        float Eeq = 0;
        B_TSAXST(r.L * r.f, r.E, Eeq, 2);
        EXPECT_NEAR(Eeq / (r.E * 1.0e6f), r.ratio, 1e-5f);
        EXPECT_FLOAT_EQ(TSR_EEQ(2), Eeq);
        EXPECT_FLOAT_EQ(TSR_ES(2), r.E * 1.0e6f);
        EXPECT_FLOAT_EQ(TSR_D1(2), 23.5f * r.f);
        EXPECT_FLOAT_EQ(TSR_L(2), r.L * r.f);
        EXPECT_EQ(TSR_EEQ(1), 0.0f);
    }
    // A side other than 1 or 2 writes no words.
    TUBESHEET_SIDE_RESULTS_BLOCK = {};
    float Eeq = 0;
    B_TSAXST(200.0f, 28.3f, Eeq, 0);
    EXPECT_GT(Eeq, 0.0f);
    EXPECT_EQ(TSR_EEQ(1), 0.0f);
    EXPECT_EQ(TSR_EEQ(2), 0.0f);
}

}  // namespace
