// The expanded tube-to-tubesheet joint (ASME VIII-1 Nonmandatory Appendix A,
// A-2 and Table A-2), the expanded length of the tubes and the flanged
// extension of UHX-9.5, against hand calculations in US customary and SI.
//
// The joint of most cases: 3/4 in x 0.065 in tubes (19.05 x 1.651 mm),
// St 13,400 psi, Sts 20,000 psi, expanded 1.375 in, g 0.5, at 400 F (70 F
// reference), tube and tubesheet coefficients 9.0 and 6.5 millionths per F,
// Et 27.0e6 and Ets 27.9e6 psi, all given as input items.
//   ro = 0.375, ri = 0.31, C = 0.826667; At = 3.1416 (0.375^2 - 0.31^2) = 0.139880 in2
//   A1 = (0.75 x 0.065 - 0.065^2) 13,400 / (0.75 x 1.375 x 0.5) = 1157.1 psi
//   A2 = 330 x 2.5e-6 x 27.0e6 x 27.9e6 / 54.9e6 = 11,320 psi
//   A3 = 13,400 ((0.065 + 0.375 x 1.49254) / 0.44) (1.945 - 1.384 C) = 15,237 psi
//   A4 = A3 (1 - C^2) - 1.1547005 x 13,400 ln(1.209677) = 1879.0 psi
//   e = 0.75 x 330 x 2.5e-6 = 6.1875e-4; rm = 0.3425;
//   A5 = (0.3425/0.75) 27.0e6 e / (0.75^2/0.065 - 0.3425 + 0.3425 (2.9 x 0.967742 - 0.3)) = 832.0 psi
//   Sshear = 0.58 x 13,400 = 7772 psi; Sum1 = 12,477, Sum2 = 2711.0
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "common/component_master.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/ts_metal_temp.h"
#include "common/tube_joint.h"
#include "common/tubesheet_results.h"
#include "services/message_recorder.h"
#include "pressure_parts/cylinder_fixture.h"
#include "tubesheets/shared/fixed_shared_values.h"

namespace {

// One call of the joint check with its arguments and what came back.
struct Joint {
    float type = 1, do_ = 0.75f, t = 0.065f, fy = 1, St = 13400, Sts = 20000, fe = 0, Sa = 13400, L = 0;
    float T = 400, l = 1.375f, g = 0.5f;
    float At = 0;
    JointRow first_factors, first_loads, second_loads, second_factors;
    std::int64_t first_flag = -1, second_flag = -1;
};

class FixedSharedValues : public cylinder_test::CylinderRun {
protected:
    void SetUp() override {
        CylinderRun::SetUp();
        held_increment = RUN_CONTROL(rc::kRound2);
        held_component = CURRENT_COMPONENT();
        clear_message_table();
        reset_tube_joint_data();
        TUBESHEET_SIDE_RESULTS_BLOCK = {};
        CURRENT_COMPONENT() = 11;
        RUN_CONTROL(rc::kRound2) = 0.125f;
        given_materials(9.0f, 6.5f, 27.0f, 27.9f);
    }
    void TearDown() override {
        reset_tube_joint_data();
        TUBESHEET_SIDE_RESULTS_BLOCK = {};
        RUN_CONTROL(rc::kRound2) = held_increment;
        CURRENT_COMPONENT() = held_component;
        CylinderRun::TearDown();
    }
    float held_increment = 0, held_component = 0;
    void metric() {
        si();
        RUN_CONTROL(rc::kRound2) = 3.0f;
    }
    // Coefficients in millionths per degree, moduli in millions (US) or
    // thousands (SI) of the stress unit, as the input gives them.
    static void given_materials(float alphat, float alphats, float Et, float Ets) {
        RAW_INPUT(1495) = alphat;
        RAW_INPUT(1299) = alphats;
        RAW_INPUT(1494) = Et;
        RAW_INPUT(1298) = Ets;
    }
    static void run(Joint& j) {
        B_TSFXVAL(j.type, j.do_, j.t, j.fy, j.St, j.Sts, j.fe, j.Sa, j.At, j.first_factors, j.first_loads, j.L,
                  j.second_loads, j.second_factors, j.first_flag, j.second_flag, j.T, j.l, j.g);
    }
    static float word(int w) { return TUBE_JOINT_DATA(w); }
    // Lines of message `number` for `component` in the results file.
    int messages(int number, int component) {
        char key[32];
        std::snprintf(key, sizeof key, ";%4d;%2d;", number, component);
        return count(key);
    }
};

TEST_F(FixedSharedValues, InterfacePressuresAndMethod) {
    const struct {
        float alphats;  // millionths per F; 9.0 = the tube's
        float method;   // input item 4021
        float St, Sts;
        float P1, P2, used_method_sum;  // P1, P2 stored; used_method_sum: P1 + P2
        float limited, fT;
    } cases[] = {
        // Sshear 7772 lies between Sum2 2711.0 and Sum1 12,477: the shear-based
        // terms (A1, A2); fT = 12,477 / 1157.1 = 10.783; P1 + P2 limited to 7772.
        {6.5f, 0, 13400, 20000, 1157.1f, 11320, 12477, 7772, 10.783f},
        // Method 4 takes the smaller sum, Sum2: (A4, A5), fT = 2711.0 / 1879.0 = 1.4428.
        {6.5f, 4, 13400, 20000, 1879.0f, 832.0f, 2711.0f, 2711.0f, 1.4428f},
        // Method 2 and 3 as asked.
        {6.5f, 2, 13400, 20000, 1879.0f, 832.0f, 2711.0f, 2711.0f, 1.4428f},
        {6.5f, 3, 13400, 20000, 1157.1f, 11320, 12477, 7772, 10.783f},
        // Equal coefficients: A2 = A5 = 0; Sshear 7772 is above Sum2 1879.0 but
        // not below Sum1 1157.1, so (A4, 0) and fT 1.
        {9.0f, 0, 13400, 20000, 1879.0f, 0, 1879.0f, 1879.0f, 1.0f},
        // Method 4 there: Sum1 < Sum2, (A1, 0).
        {9.0f, 4, 13400, 20000, 1157.1f, 0, 1157.1f, 1157.1f, 1.0f},
        // St 2000, equal coefficients: A1 = 1157.1 x 2000/13,400 = 172.70;
        // A3 = 2000 (3.815/0.44) 0.800885 = 13,888; A4 = 13,888 x 0.316622
        // - 1.1547005 x 2000 x 0.190354 = 3957.7; Sshear 1160 below both sums: (A4, 0).
        {9.0f, 0, 2000, 20000, 3957.7f, 0, 3957.7f, 1160, 1.0f},
    };
    for (const auto& k : cases) {
        given_materials(9.0f, k.alphats, 27.0f, 27.9f);
        RAW_INPUT(4021) = k.method;
        Joint j;
        j.St = k.St;
        j.Sts = k.Sts;
        run(j);
        EXPECT_NEAR(word(tjd::kResidualPressure), k.P1, 2e-4f * k.P1 + 0.05f) << k.alphats << " " << k.method;
        EXPECT_NEAR(word(tjd::kThermalPressure), k.P2, 2e-4f * k.P2 + 0.05f) << k.alphats << " " << k.method;
        EXPECT_NEAR(word(tjd::kPressureSum), k.used_method_sum, 2e-4f * k.used_method_sum);
        EXPECT_NEAR(word(tjd::kLimitedSum), k.limited, 2e-4f * k.limited);
        EXPECT_NEAR(word(tjd::kTemperatureFactor), k.fT, 2e-4f * k.fT);
        EXPECT_NEAR(word(tjd::kShearLimit), 0.58f * k.St, 0.01f);
    }
}

TEST_F(FixedSharedValues, JointRecordInUsAndSi) {
    Joint j;
    run(j);
    // At = 0.139880 in2.
    EXPECT_NEAR(j.At, 0.139880f, 1e-6f);
    EXPECT_NEAR(word(tjd::kTubeArea), 0.139880f, 1e-6f);
    EXPECT_FLOAT_EQ(word(tjd::kTubeExpansion), 9.0e-6f);
    EXPECT_FLOAT_EQ(word(tjd::kTubesheetModulus), 27.9e6f);
    EXPECT_FLOAT_EQ(word(tjd::kSmallerStress), 13400);
    EXPECT_FLOAT_EQ(word(tjd::kJointType), 1);
    EXPECT_NEAR(word(tjd::kTemperatureFactor), 10.783f, 2e-3f);

    // SI: 19.05 x 1.651 mm, St 92.390, Sts 137.895 N/mm2, 34.925 mm, 204.44 C
    // against 70 F = 21.11 C (the same 183.33 C = 330 F rise), 16.2 and 11.7 millionths
    // per C, Et 186.158 and Ets 192.364 thousand N/mm2:
    // At = 3.1416 (9.525^2 - 7.874^2) = 90.245 mm2; A1 = 7.97797 N/mm2,
    // A2 = 183.33 x 4.5e-6 x 186,158 x 192,364 / 378,522 = 78.046 N/mm2;
    // fT = 86.024 / 7.978 = 10.783, as in US units.
    metric();
    given_materials(16.2f, 11.7f, 186.158f, 192.364f);
    Joint s;
    s.do_ = 19.05f;
    s.t = 1.651f;
    s.St = 92.390f;
    s.Sts = 137.895f;
    s.Sa = 92.390f;
    s.T = 204.444f;
    s.l = 34.925f;
    run(s);
    EXPECT_NEAR(s.At, 90.245f, 1e-3f);
    EXPECT_FLOAT_EQ(word(tjd::kTubeModulus), 186158.0f);
    EXPECT_NEAR(word(tjd::kTemperatureFactor), 10.783f, 2e-3f);
}

// The words the joint's report pages show beside the record, for the
// joint of the head comment:
//   method asked 0: Sshear between the sums, the shear-based terms: method 3,
//     ratio 12,477 / 1157.1 = 10.783; method 2 asked: 2711.0 / 1879.0 = 1.4428
//   At Sa = 0.139880 x 13,400 = 1874.39 psi in2; A3 = 15,237 psi
//   rm = (0.75 - 0.065) / 2 = 0.3425 in, di = 0.75 - 0.13 = 0.62 in, T0 = 70 F
//   no expanded length given: 2 in (50.8 mm) enters the interface pressure.
// SI, the same joint: rm = (19.05 - 1.651) / 2 = 8.6995 mm, di = 15.748 mm,
//   T0 = 70 F = (70 - 32) / 1.8 = 21.111 C, the reference of every unit system, At Sa = 90.245 x 92.390 = 8337.7 N.
TEST_F(FixedSharedValues, WordsOfTheJointPages) {
    struct Case {
        bool si;
        float asked, l;
        std::int64_t method;
        float ratio, capacity, A3, rm, di, T0, length;
    };
    const Case cases[] = {
        {false, 0, 1.375f, 3, 10.783f, 1874.39f, 15237, 0.3425f, 0.62f, 70, 1.375f},
        {false, 2, 1.375f, 2, 1.4428f, 1874.39f, 15237, 0.3425f, 0.62f, 70, 1.375f},
        {false, 3, 0, 3, 0, 1874.39f, 15237, 0.3425f, 0.62f, 70, 2.0f},
        {true, 0, 34.925f, 3, 10.783f, 8337.7f, 0, 8.6995f, 15.748f, 21.111113f, 34.925f},
        {true, 2, 34.925f, 2, 0, 8337.7f, 0, 8.6995f, 15.748f, 21.111113f, 34.925f},
    };
    for (const Case& k : cases) {
        Joint j;
        if (k.si) {
            metric();
            given_materials(16.2f, 11.7f, 186.158f, 192.364f);
            j.do_ = 19.05f;
            j.t = 1.651f;
            j.St = j.Sa = 92.390f;
            j.Sts = 137.895f;
            j.T = 204.444f;
        } else {
            given_materials(9.0f, 6.5f, 27.0f, 27.9f);
        }
        j.l = k.l;
        RAW_INPUT(4021) = k.asked;
        run(j);
        const std::string name = std::string(k.si ? "SI" : "US") + " asked " + std::to_string(k.asked);
        EXPECT_EQ(TJD_METHOD(), k.method) << name;
        if (k.ratio > 0) {
            EXPECT_NEAR(word(tjd::kPressureRatio), k.ratio, 2e-4f * k.ratio) << name;
        }
        EXPECT_NEAR(word(tjd::kTubeCapacity), k.capacity, 2e-4f * k.capacity) << name;
        if (k.A3 > 0) {
            EXPECT_NEAR(word(tjd::kInterfaceStressTerm), k.A3, 2e-4f * k.A3) << name;
        }
        EXPECT_NEAR(word(tjd::kMeanRadius), k.rm, 1e-5f * k.rm) << name;
        EXPECT_NEAR(word(tjd::kTubeId), k.di, 1e-5f * k.di) << name;
        EXPECT_FLOAT_EQ(word(tjd::kReferenceTemperature), k.T0) << name;
        EXPECT_FLOAT_EQ(word(tjd::kJointFactor), 0.5f) << name;
        EXPECT_NEAR(word(tjd::kExpandedLength), k.length, 1e-5f * k.length) << name;
        // Nothing writes the further joint value.
        EXPECT_EQ(word(tjd::kFurtherJointValue), 0.0f) << name;
    }
}

// Which temperature of the tubesheet the joint check took, for its page:
// the design temperature (word 129, handed or reached when word 130 is 0),
// the mean metal temperature (word 130) given as input item 1009, the fin
// model's Tm when the metal-temperature calculation wrote it (both film
// coefficients above 0), else the design data's; another handed value is
// the analysis's own.
TEST_F(FixedSharedValues, JointTemperatureSource) {
    using S = JointTemperatureSource;
    const struct {
        const char* what;
        float T, metal, design, item_1009, fin_mean, films;
        S source;
    } cases[] = {
        {"design handed", 400, 175.5f, 400, 0, 175.5f, 100, S::kTubesheetDesign},
        {"design, no metal", 0, 0, 400, 0, 0, 0, S::kTubesheetDesign},
        {"fin mean", 0, 175.5f, 500, 0, 175.5f, 100, S::kFinMean},
        {"metal given", 0, 180, 500, 180, 175.5f, 100, S::kGivenMetal},
        {"metal, no films", 0, 175.5f, 500, 0, 175.5f, 0, S::kTubesheetMetal},
        {"metal, another Tm", 0, 300, 500, 0, 175.5f, 100, S::kTubesheetMetal},
        {"handed", 250, 175.5f, 500, 0, 175.5f, 100, S::kHanded},
    };
    for (const auto& k : cases) {
        ZTYP(slot::kTubesheetTubeSide) = k.metal;
        ZTYP(slot::kTubesheetShellSide) = k.design;
        RAW_INPUT(in::kTubesheetMetalTemperature) = k.item_1009;
        TS_METAL_TEMP(tmt::kFinMeanTemp) = k.fin_mean;
        TS_METAL_TEMP(tmt::kShellFilm) = TS_METAL_TEMP(tmt::kTubeFilm) = k.films;
        Joint j;
        j.T = k.T;
        run(j);
        EXPECT_EQ(TUBE_JOINT_DATA_BLOCK.temperature_source, k.source) << k.what;
    }
}

TEST_F(FixedSharedValues, MaterialValuesLookedUp) {
    // Tubes and tubesheet of SA-516 70 (1109) at 400 F, nothing given: ASME
    // II-D Table TE-1 (coefficient B, carbon steel) 7.1e-6 per F and Table
    // TM-1 (carbon steel, C <= 0.30%) 27.7e6 psi for both.
    given_materials(0, 0, 0, 0);
    ZMAT(comp::kTubes) = ZMAT(comp::kFrontTubesheet) = 1109;
    CURRENT_COMPONENT() = 12;
    Joint j;
    run(j);
    EXPECT_NEAR(word(tjd::kTubeExpansion), 7.1e-6f, 1e-10f);
    EXPECT_NEAR(word(tjd::kTubesheetExpansion), 7.1e-6f, 1e-10f);
    EXPECT_NEAR(word(tjd::kTubeModulus), 27.7e6f, 1.0f);
    EXPECT_NEAR(word(tjd::kTubesheetModulus), 27.7e6f, 1.0f);
    EXPECT_FLOAT_EQ(CURRENT_COMPONENT(), 12);  // restored after the look-ups
}

TEST_F(FixedSharedValues, SetUpDefaults) {
    // Temperature from the tube-side, then the shell-side tubesheet word;
    // g from input item 1687, else 0.5; the expanded length 2 in when not given.
    const struct {
        float T, tube_side, shell_side, item_1687, g, l;
        float T_after, g_after;
    } cases[] = {
        {0, 400, 300, 0, 0, 1.375f, 400, 0.5f},
        {0, 0, 300, 0.7f, 0, 1.375f, 300, 0.7f},
        {250, 400, 300, 0, 0.6f, 1.375f, 250, 0.6f},
    };
    for (const auto& k : cases) {
        ZTYP(slot::kTubesheetTubeSide) = k.tube_side;
        ZTYP(slot::kTubesheetShellSide) = k.shell_side;
        RAW_INPUT(1687) = k.item_1687;
        Joint j;
        j.T = k.T;
        j.g = k.g;
        j.l = k.l;
        run(j);
        EXPECT_FLOAT_EQ(j.T, k.T_after);
        EXPECT_FLOAT_EQ(j.g, k.g_after);
        EXPECT_FLOAT_EQ(word(tjd::kTemperature), k.T_after);
    }
    // Without an expanded length the residual term takes 2 in:
    // A1 = 0.044525 x 13,400 / (0.75 x 2 x 0.5) = 795.5 psi.
    RAW_INPUT(1687) = 0;
    RAW_INPUT(4021) = 3;
    Joint j;
    j.l = 0;
    run(j);
    EXPECT_NEAR(word(tjd::kResidualPressure), 795.5f, 0.1f);
}

TEST_F(FixedSharedValues, ExpandedLengthFactor) {
    const struct {
        float type, fe, l;
        float fe_after;
    } cases[] = {
        // Joint types 1 and 6: l/do, at most 1: 0.375 / 0.75 = 0.5.
        {1, 0, 0.375f, 0.5f},
        {6, 0.8f, 0.375f, 0.5f},
        {1, 0, 1.5f, 1.0f},
        // Other types keep a given fe, 1 when not positive.
        {2, 0.8f, 0.375f, 0.8f},
        {8, 0, 0.375f, 1.0f},
    };
    for (const auto& k : cases) {
        Joint j;
        j.type = k.type;
        j.fe = k.fe;
        j.l = k.l;
        run(j);
        EXPECT_FLOAT_EQ(j.fe, k.fe_after) << "type " << k.type;
        EXPECT_FLOAT_EQ(word(tjd::kExpandedFactor), k.fe_after);
    }
}

// Allowable joint loads with efficiency tables of 0.1 n (first) and 0.05 n
// (second) for column n, equal coefficients (fT = 1), joint type 2 (fe 1),
// fy 0.9: A = At Sa = 0.139880 x 13,400 = 1874.39 lbf.
TEST_F(FixedSharedValues, AllowableJointLoads) {
    for (int n = 1; n <= kJointColumns; ++n) {
        JOINT_EFFICIENCY_FIRST(n) = 0.1f * n;
        JOINT_EFFICIENCY_SECOND(n) = 0.05f * n;
    }
    given_materials(9.0f, 9.0f, 27.0f, 27.9f);
    Joint j;
    j.type = 2;
    j.fy = 0.9f;
    j.L = 1000;
    run(j);
    const struct {
        int column;
        float first, second;
    } rows[] = {
        {1, 187.44f, 93.72f},     // 0.1 A, 0.05 A
        {4, 749.76f, 374.88f},    // 0.4 A, 0.2 A
        {5, 1030.91f, 1312.07f},  // 0.45 raised to 0.55 A; 0.225 raised to 0.7 A
        {7, 1180.86f, 1312.07f},  // 0.63 A; 0.315 raised to 0.7 A
        {9, 1518.25f, 759.13f},   // 0.81 A; 0.405 A
        {10, 1686.95f, 843.47f},  // 0.9 A; 0.45 A
    };
    for (const auto& r : rows) {
        EXPECT_NEAR(j.first_loads(r.column), r.first, 0.02f) << "column " << r.column;
        EXPECT_NEAR(j.second_loads(r.column), r.second, 0.02f) << "column " << r.column;
        EXPECT_NEAR(word(tjd::kFirstLoads + r.column), r.first, 0.02f);
        EXPECT_NEAR(word(tjd::kSecondLoads + r.column), r.second, 0.02f);
    }
    EXPECT_FLOAT_EQ(j.second_factors(3), 0.15f);
    EXPECT_FLOAT_EQ(word(tjd::kSecondFactors + 3), 0.15f);
    // Joint type 2 reads column 9: 1000 is within 1518.25, beyond 759.13.
    EXPECT_EQ(j.first_flag, 0);
    EXPECT_EQ(j.second_flag, 1);
    // Joint type 3 reads column 8: 0.72 A = 1349.56 and 0.36 A = 674.78.
    j.type = 3;
    j.L = 1400;
    run(j);
    EXPECT_EQ(j.first_flag, 1);
    EXPECT_EQ(j.second_flag, 1);

    // fy 1.5: column 10 gives 1.5 A, limited to A.
    j.type = 2;
    j.fy = 1.5f;
    run(j);
    EXPECT_NEAR(j.first_loads(10), 1874.39f, 0.02f);

    // Load factors, fy 0.9 again: 1 in the design cases, 2 after, except
    // column 2, and column 1 when the given limit 0.03 lies below the wall.
    j.fy = 0.9f;
    ZARR27(comp::kTubes) = 0.03f;
    run(j);
    EXPECT_FLOAT_EQ(TJD_LOAD_FACTOR(4, 10), 1);
    EXPECT_FLOAT_EQ(TJD_LOAD_FACTOR(5, 10), 2);
    EXPECT_FLOAT_EQ(TJD_LOAD_FACTOR(13, 2), 1);
    EXPECT_FLOAT_EQ(TJD_LOAD_FACTOR(13, 1), 1);
    EXPECT_NEAR(TJD_FACTORED_AREA(5, 10), 3748.78f, 0.05f);
    EXPECT_NEAR(TJD_FIRST_LIMITED(5, 10), 3373.90f, 0.05f);   // 2 x 1686.95 < 2A
    EXPECT_NEAR(TJD_SECOND_LIMITED(13, 5), 2624.14f, 0.05f);  // 2 x 0.7 A
    EXPECT_NEAR(TJD_FIRST_LIMITED(2, 10), 1686.95f, 0.05f);
    ZARR27(comp::kTubes) = 0.1f;  // not below the wall: column 1 takes 2
    run(j);
    EXPECT_FLOAT_EQ(TJD_LOAD_FACTOR(13, 1), 2);
}

// The shipped tables are empty: columns 1-4 and 8-10 allow 0, 5-7 the
// floors 0.55 A and 0.7 A. A joint of type 1 (column 10) is not checked, and
// Warning 2048 says so once for the tubesheet (joint type 1, both checks 3);
// a joint of type 8 (column 5) is checked against the floors, which a load of
// 10^6 exceeds, and no warning is given.
TEST_F(FixedSharedValues, EmptyEfficiencyTablesCheckTheFloorsOrSaySo) {
    Joint j;
    j.L = 1.0e6f;
    run(j);
    EXPECT_EQ(j.first_flag, 0);
    EXPECT_EQ(j.second_flag, 0);
    EXPECT_FLOAT_EQ(j.first_loads(10), 0);
    EXPECT_NEAR(j.first_loads(6), 0.55f * j.At * 13400, 0.01f);
    EXPECT_NEAR(j.second_loads(6), 0.7f * j.At * 13400, 0.01f);
    EXPECT_EQ(messages(2048, 11), 1);
    EXPECT_EQ(count("Message,Warning;2048;11;1.000000; 0;3.000000;"), 1);
    run(j);
    EXPECT_EQ(messages(2048, 11), 1) << "once per run and component";

    clear_message_table();
    const int before = messages(2048, 11);
    j.type = 8;
    run(j);
    EXPECT_EQ(j.first_flag, 1);
    EXPECT_EQ(j.second_flag, 1);
    EXPECT_EQ(messages(2048, 11), before);
}

TEST_F(FixedSharedValues, InterfacePressureMessages) {
    // The base joint, type 1, method not asked: method 3 with Sum2 2711 in
    // (0, 7772] gives 933, the method differing from the input 934, then 669.
    Joint j;
    run(j);
    EXPECT_EQ(messages(933, 11), 1);
    EXPECT_EQ(messages(934, 11), 1);
    EXPECT_EQ(messages(669, 11), 1);
    EXPECT_EQ(messages(932, 11), 0);

    // Joint type 4 (not expanded): no message.
    CURRENT_COMPONENT() = 12;
    j.type = 4;
    run(j);
    EXPECT_EQ(messages(669, 12), 0);

    // St 2000, equal coefficients, type 2: (A4, 0) = 3957.7 above Sshear
    // 1160 with Sum1 172.7 in (0, 1160]: 932 and 669.
    given_materials(9.0f, 9.0f, 27.0f, 27.9f);
    j.type = 2;
    j.St = 2000;
    run(j);
    EXPECT_EQ(messages(932, 12), 1);
    EXPECT_EQ(messages(669, 12), 1);
    EXPECT_EQ(messages(933, 12), 0);
}

TEST_F(FixedSharedValues, ExpandedLength) {
    const struct {
        bool si;
        int component, joint;
        float mode, rho_given, h, item_160, item_161, item_162, allowance;
        float rho, lx;
    } cases[] = {
        // Mode 1: ct = 1/8 in (item 161 not given), less the tubesheet's 0.125:
        // lx = 1.5 - 0 - 0.125 = 1.375 in, rho = 0.91667.
        {false, 11, 1, 1, 0, 1.5f, 0.125f, 0, 0, 0.125f, 0.91667f, 1.375f},
        // Mode 0 reads 1, and mode 3 is taken as mode 1.
        {false, 11, 1, 0, 0, 1.5f, 0.125f, 0, 0, 0.125f, 0.91667f, 1.375f},
        {false, 11, 1, 3, 0, 1.5f, 0.125f, 0, 0, 0.125f, 0.91667f, 1.375f},
        // Mode 2: 1.5 - 0.125 - 0.125 = 1.25 in, rho 0.83333.
        {false, 11, 1, 2, 0, 1.5f, 0.125f, 0, 0, 0.125f, 0.83333f, 1.25f},
        // Item 162 = 1 in caps lx: rho 0.66667.
        {false, 11, 1, 1, 0, 1.5f, 0.125f, 0, 1.0f, 0.125f, 0.66667f, 1.0f},
        // Given ratio 0.8: 0.8 and 1.2 in; a ratio above 1 is not taken.
        {false, 11, 1, 1, 0.8f, 1.5f, 0.125f, 0, 0, 0.125f, 0.8f, 1.2f},
        {false, 11, 1, 1, 1.2f, 1.5f, 0.125f, 0, 0, 0.125f, 0.91667f, 1.375f},
        // Joint code 4 or 5: not expanded.
        {false, 11, 4, 1, 0, 1.5f, 0.125f, 0, 0, 0.125f, 0, 0},
        {false, 11, 5, 1, 0.8f, 1.5f, 0.125f, 0, 0, 0.125f, 0, 0},
        // Rear tubesheet: its own allowance word (0 here): 1.5 - 0.125 - 0.125 = 1.25.
        {false, 12, 1, 1, 0, 1.5f, 0.125f, 0.125f, 0, 0, 0.83333f, 1.25f},
        // A given item 161 of -0.25 counts as 0.25: 1.5 - 0.125 - 0.125 = 1.25.
        {false, 11, 1, 1, 0, 1.5f, 0.125f, -0.25f, 0, 0.125f, 0.83333f, 1.25f},
        // SI: ct = 3 mm, less 3.175 mm leaves 0: 38.1 - 3.175 = 34.925 mm, 0.91667.
        {true, 11, 1, 1, 0, 38.1f, 3.175f, 0, 0, 3.175f, 0.91667f, 34.925f},
        // SI mode 2: 38.1 - 3 - 3.175 = 31.925 mm, 0.83793.
        {true, 11, 1, 2, 0, 38.1f, 3.175f, 0, 0, 3.175f, 0.83793f, 31.925f},
    };
    for (const auto& k : cases) {
        if (k.si) metric();
        CURRENT_COMPONENT() = static_cast<float>(k.component);
        ZDIMD(comp::kTubes) = static_cast<float>(k.joint);
        ZARR30(comp::kFrontCladding) = ZARR30(comp::kRearCladding) = k.mode;
        ZDIMA(slot::kTubesheetShellSide) = k.component == 11 ? k.allowance : 0.5f;  // the other side's word must not count
        ZDIMB(slot::kTubesheetShellSide) = k.component == 12 ? k.allowance : 0.5f;
        RAW_INPUT(160) = k.item_160;
        RAW_INPUT(161) = k.item_161;
        RAW_INPUT(162) = k.item_162;
        float rho = -1, lx = -1;
        B_TSALLOW(rho, k.rho_given, k.h, lx);
        EXPECT_NEAR(rho, k.rho, 1e-5f) << "case h " << k.h << " mode " << k.mode << " joint " << k.joint;
        EXPECT_NEAR(lx, k.lx, 1e-4f * k.h);
    }
}

TEST_F(FixedSharedValues, FlangedExtensionThickness) {
    const struct {
        std::int64_t side;
        float M1, M2, X, S, S20, G;
        float te1, te2, temax;
    } cases[] = {
        // te1 = sqrt(1.9 x 150,000 x 1.5 / (20,000 x 26)) = 0.90671 in;
        // te2 = sqrt(1.9 x 100,000 x 1.5 / (25,000 x 26)) = 0.66216 in.
        {1, 150000, 100000, 1.5f, 20000, 25000, 26, 0.90671f, 0.66216f, 0.90671f},
        {2, 150000, 100000, 1.5f, 20000, 25000, 26, 0.90671f, 0.66216f, 0.90671f},
        // SI: sqrt(1.9 x 667,233 x 38.1 / (137.90 x 660.4)) = 23.030 mm.
        {1, 667233, 0, 38.1f, 137.90f, 0, 660.4f, 23.030f, 0.4f, 23.030f},
        // G = 0: te1 and te2 keep 0.3 and 0.4; temax 0.4.
        {1, 150000, 100000, 1.5f, 20000, 25000, 0, 0.3f, 0.4f, 0.4f},
    };
    for (const auto& k : cases) {
        TUBESHEET_SIDE_RESULTS_BLOCK = {};
        TSR_TE1(k.side) = 0.3f;
        TSR_TE2(k.side) = 0.4f;
        TSR_M1(k.side) = k.M1;
        TSR_M2(k.side) = k.M2;
        TSR_X(k.side) = k.X;
        TSR_S(k.side) = k.S;
        TSR_S20(k.side) = k.S20;
        TSR_G(k.side) = k.G;
        B_TSMAXS(k.side);
        EXPECT_NEAR(TSR_TE1(k.side), k.te1, 1e-3f * k.te1) << "side " << k.side;
        EXPECT_NEAR(TSR_TE2(k.side), k.te2, 1e-3f * k.te2);
        EXPECT_NEAR(TSR_TEMAX(k.side), k.temax, 1e-3f * k.temax);
        EXPECT_FLOAT_EQ(TSR_TEMAX(3 - k.side), 0);  // the other side untouched
    }
}

}  // namespace
