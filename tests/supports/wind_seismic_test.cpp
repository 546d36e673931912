// Wind and seismic loads (B_WINDQU) against hand calculations with the
// ASCE 7-05 formulas: qz = c Kz Kzt Kd V^2 I (eq. 6-15), F = qz G Cf A,
// Fa and Fv of Tables 11.4-1 and 11.4-2, SDS = 2/3 Fa Ss, Cs = SDS/(R/Ie)
// (eq. 15.4-1), Fp = 0.4 ap SDS W (1 + 2 z/h)/(R/Ie) between 0.3 and
// 1.6 SDS Ie W (eqs. 13.3-1 to 13.3-3); the UBC base shear V = Z I K C S W
// with C = 1/(15 sqrt T) and the NBC variant V = Ve U / R.
//
// The hand vessel (US): horizontal, D 30 in, L 240 in, support height 36 in,
// W 20,000 lbf, saddles at 30 and 210 in, base width 26 in, no nozzles,
// every factor at its default:
//   De = 1.5 x 30 = 45 in; A = 45 x 240/144 = 75 ft2; hn = 36/12 + 45/24 =
//   4.875 ft; Kz = 0.85; qz = 0.00256 x 0.85 x 100^2 = 21.76 psf;
//   F = 21.76 x 0.85 x 0.63 x 75 = 873.94 lbf; wind arm 30/2/12 = 1.25 ft,
//   wind moment 1,092.42 lbf ft;
//   site class B: Fa = Fv = 1, SDS = 2/3 x 0.5 = 0.33333, Cs = 0.33333/3 =
//   0.11111; Fp = 0.4 x 0.33333 x 20,000 x 2/3 = 1,777.8, below the lower
//   bound 0.3 x 0.33333 x 20,000 = 2,000 -> 2,000; seismic arm 3 ft, moment
//   6,000 lbf ft;
//   end area pi 3.75^2/4 = 11.0447 ft2, longitudinal wind 128.698 lbf;
//   spacing 180/12 = 15 ft: longitudinal 2,000 x 3/15 = 400 and
//   128.698 x 3/15 = 25.74; base 26/12 ft: transverse 3 x 2,000 x 3/2.16667
//   = 8,307.69 and 3 x 436.97 x 3/2.16667 = 1,815.10; vertical seismic
//   0.2 x 0.33333 x 20,000 = 1,333.33; seismic load 8,307.69 + 1,333.33 =
//   9,641.03 = design load.
// SI: 762, 6096, 914.4 mm, 88,964 N, saddles at 762 and 5334 mm, base
//   660.4 mm, V 161 km/h: qz = 0.04727 x 0.85 x 161^2 = 1,041.49 N/m2;
//   A = 75 x 0.0929 = 6.9675 m2; F = 3,885.91 N; wind arm 0.381 m, moment
//   1,480.53 N m; Fp = 0.3 x 0.33333 x 88,964 = 8,896.4 N; arm 0.9144 m;
//   transverse 3 x 8,896.4 x 0.9144/0.6604 = 36,954.28 + 5,930.93 =
//   42,885.21 N.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/run_reset.h"
#include "common/wind_seismic_section.h"
#include "services/results_file.h"
#include "support_fixture.h"
#include "supports/wind_seismic.h"
#include "test_support.h"

namespace {

class WindSeismic : public support_test::SupportRun {
protected:
    ScopedTmpdir tmpdir_;  // the scratch files of the runs the cases start
    void SetUp() override {
        SupportRun::SetUp();
        WIND_SEISMIC_KEPT = {};
        // Each case reads a results file of its own.
        close_results_file();
        std::remove(results.c_str());
        open_results_file(results.c_str());
    }
    static void run_units(float u) {
        units(u);
        UNIT_SYSTEM_SLOT() = u;
    }
    // The hand vessel of the file comment in unit system u.
    static void hand_vessel(float u) {
        run_units(u);
        const float f = u == 1.0f ? 1.0f : 25.4f;
        ZDIMC(slot::kExchanger) = 1.0f;
        ZOD(comp::kShell) = 30.0f * f;
        ZDIMA(comp::kFrontCladding) = 240.0f * f;
        ZDIME(comp::kSupportA) = 36.0f * f;
        ZARR19(slot::kShellSide) = u == 1.0f ? 20000.0f : 88964.0f;
        ZMAT(comp::kSupportA) = 1.0f;
        ZDIMA(comp::kSupportA) = 30.0f * f;
        ZDIMA(comp::kSupportB) = 210.0f * f;
        ZOD(slot::kSupportDetails) = 26.0f * f;
    }
    float call() {
        float offset = 0.0f, again = -1.0f;
        B_WINDQU(offset, again);
        return again;
    }
    static float word(int w) { return COMPONENT_RECORD(w); }
    // The value of the last line "key,value,0" of the results file; 0 when
    // there is none.
    float key(const std::string& name) {
        const std::string text = "\n" + message_lines();
        const std::size_t at = text.rfind("\n" + name + ",");
        if (at == std::string::npos) return 0.0f;
        return std::strtof(text.c_str() + at + name.size() + 2, nullptr);
    }
};

TEST_F(WindSeismic, TheHandVesselOnSaddlesInBothUnitSystems) {
    struct Row {
        float u;
        float qz, force, wind_moment, fp, seismic_moment, long_seismic, long_wind, trans_seismic, trans_wind,
            design;
    };
    const Row rows[] = {
        {1, 21.76f, 873.94f, 1092.42f, 2000.0f, 6000.0f, 400.0f, 25.740f, 8307.69f, 1815.10f, 9641.03f},
        {2, 1041.49f, 3885.91f, 1480.53f, 8896.4f, 8134.87f, 1779.28f, 114.45f, 36954.28f, 8070.74f, 42885.21f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.u);
        TearDown();
        SetUp();
        hand_vessel(r.u);
        EXPECT_EQ(call(), 0.0f);
        const float tol = r.design * 2e-5f;
        EXPECT_NEAR(word(wsr::kEffectiveDiameterIn), 45.0f, 1e-4f);
        EXPECT_NEAR(word(wsr::kProjectedArea), r.u == 1.0f ? 75.0f : 6.9675f, 1e-4f);
        EXPECT_NEAR(word(wsr::kVelocityPressure), r.qz, r.qz * 1e-5f);
        EXPECT_NEAR(word(wsr::kWindForce), r.force, 0.01f);
        EXPECT_NEAR(ZDIMI(slot::kWindSeismic), r.wind_moment, 0.01f);
        // The wind arm is half the overall height, kept in inches for its
        // page: 30 in (762 mm / 25.4) without nozzles, arm 30/2/12 = 1.25 ft.
        EXPECT_NEAR(word(wsr::kOverallHeightIn), 30.0f, 1e-4f);
        EXPECT_NEAR(word(wsr::kWindArm), r.u == 1.0f ? 1.25f : 0.381f, 1e-5f);
        EXPECT_FLOAT_EQ(word(wsr::kFa), 1.0f);
        EXPECT_FLOAT_EQ(word(wsr::kFv), 1.0f);
        EXPECT_NEAR(word(wsr::kSds), 0.333333f, 1e-6f);
        EXPECT_NEAR(word(wsr::kCs), 0.111111f, 1e-6f);
        EXPECT_NEAR(word(wsr::kFp), r.fp, r.fp * 1e-5f);
        EXPECT_NEAR(ZDIMJ(slot::kWindSeismic), r.seismic_moment, r.seismic_moment * 1e-5f);
        EXPECT_NEAR(word(wsr::kLongSeismicReaction), r.long_seismic, r.long_seismic * 1e-5f);
        EXPECT_NEAR(word(wsr::kLongWindReaction), r.long_wind, r.long_wind * 1e-4f);
        EXPECT_NEAR(word(wsr::kTransSeismicReaction), r.trans_seismic, tol);
        EXPECT_NEAR(word(wsr::kTransWindReaction), r.trans_wind, 0.02f);
        EXPECT_NEAR(word(wsr::kDesignLoad), r.design, tol);
        EXPECT_NEAR(ZDIMF(slot::kWindSeismic), r.design, tol);
        EXPECT_NEAR(ZARR16(slot::kTubesheetShellSide), r.trans_wind, 0.02f);
        EXPECT_NEAR(ZARR17(slot::kTubesheetShellSide), r.design, tol);
        EXPECT_NEAR(ZARR21(slot::kSideExtra), r.long_seismic, r.long_seismic * 1e-5f);
        EXPECT_NEAR(key("WindSeismicLoad"), r.design, tol);
        EXPECT_NEAR(key("SeismicLoad"), r.design, tol);
        EXPECT_NEAR(key("WindLoad"), r.trans_wind, 0.02f);
        EXPECT_EQ(key("WindSeismicLoad-NBC"), 0.0f);
        // The two records are stored as section 129.
        const float stored_design = word(wsr::kDesignLoad), stored_ft = word(wsr::kComputedWindForce);
        std::int64_t not_stored = 1;
        DSKIO(store::kRead, 0, 2, wsr::kSection, not_stored);
        EXPECT_EQ(not_stored, 0);
        EXPECT_EQ(COMPONENT_WORKAREA(wsr::kDesignLoad), stored_design);
        EXPECT_EQ(COMPONENT_WORKAREA(wsr::kComputedWindForce), stored_ft);
    }
}

TEST_F(WindSeismic, TheUbcBaseShearAndTheNbcVariant) {
    // UBC: T = 0.035 x 4.875^0.75 = 0.11483 s; C = 1/(15 sqrt T) = 0.19674,
    // limited to 0.12; V = 0.375 x 1 x 2 x 0.12 x 1 x 20,000 = 1,800 lbf;
    // word 30 = 2,000 x 4.875 + (1,800 - 2,000) x 3 = 9,150.
    // NBC: Ve = 0.1 x 2 x 1 x 1 x 20,000 = 4,000; V = 4,000/2 x 0.6 = 1,200;
    // Ft = 0.06 x 1 x 2 x 0.8 x 30 x 1.5 x 240 = 1,036.8 lbf;
    // Fl = 0.096 x pi 30^2/4 = 67.858 lbf; wind: transverse 3 x 518.4 x
    // 3/2.16667 = 2,153.35, longitudinal 67.858 x 3/15 = 13.57; seismic:
    // 3 x 4,000 x 3/2.16667 = 16,615.38, longitudinal 4,000 x 3/15 = 800.
    hand_vessel(1);
    RAW_INPUT(1622) = 0.1f;
    RAW_INPUT(1629) = 2.0f;
    RAW_INPUT(1625) = RAW_INPUT(1626) = 1.0f;
    RAW_INPUT(1627) = 2.0f;
    RAW_INPUT(1628) = 0.6f;
    RAW_INPUT(1630) = 0.06f;
    RAW_INPUT(1631) = 1.0f;
    RAW_INPUT(1632) = 2.0f;
    RAW_INPUT(1633) = 0.8f;
    call();
    EXPECT_NEAR(word(wsr::kPeriod), 0.11483f, 1e-5f);
    EXPECT_NEAR(word(wsr::kUbcC), 0.19674f, 1e-5f);
    EXPECT_FLOAT_EQ(word(wsr::kUbcCLimited), 0.12f);
    EXPECT_NEAR(word(wsr::kUbcBaseShear), 1800.0f, 0.01f);
    EXPECT_NEAR(word(wsr::kUbcMoment), 9150.0f, 0.05f);
    EXPECT_NEAR(word(wsr::kNbcVe), 4000.0f, 0.01f);
    EXPECT_NEAR(word(wsr::kNbcV), 1200.0f, 0.01f);
    EXPECT_NEAR(word(wsr::kNbcTransWind), 1036.8f, 0.01f);
    EXPECT_NEAR(word(wsr::kNbcLongWindForce), 67.858f, 0.001f);
    EXPECT_NEAR(word(wsr::kNbcWindLoad), 2153.35f, 0.02f);
    EXPECT_NEAR(word(wsr::kNbcLongSeismic), 800.0f, 0.01f);
    EXPECT_NEAR(word(wsr::kNbcDesignLoad), 16615.38f, 0.05f);
    // The NBC loads replace those of the saddles and their moments.
    EXPECT_NEAR(ZARR16(slot::kTubesheetShellSide), 2153.35f, 0.02f);
    EXPECT_NEAR(ZARR17(slot::kTubesheetShellSide), 16615.38f, 0.05f);
    EXPECT_NEAR(ZARR20(slot::kTubesheetShellSide), 4000.0f, 0.01f);
    EXPECT_NEAR(ZARR21(slot::kSideExtra), 800.0f, 0.01f);
    EXPECT_NEAR(ZDIMF(slot::kWindSeismic), 16615.38f, 0.05f);
    EXPECT_NEAR(ZDIMI(slot::kWindSeismic), 1036.8f * 3.0f, 0.05f);
    EXPECT_NEAR(ZDIMJ(slot::kWindSeismic), 12000.0f, 0.05f);
    EXPECT_NEAR(key("WindLoad"), 2153.35f, 0.02f);
    EXPECT_NEAR(key("SeismicLoad"), 16615.38f, 0.05f);
    EXPECT_NEAR(key("WindSeismicLoad-NBC"), 16615.38f, 0.05f);
    // Block 3's design load stays in its key.
    EXPECT_NEAR(key("WindSeismicLoad"), 9641.03f, 0.05f);
}

TEST_F(WindSeismic, TablesOfTheSeismicAndWindCoefficients) {
    struct Row {
        const char* what;
        float u;
        float vertical;  // 1: a vertical vessel without supports
        std::int64_t id1;
        float value1;
        std::int64_t id2;
        float value2;
        std::int64_t id3;
        float value3;
        int word;
        float expected;
    };
    const Row rows[] = {
        // Table 11.4-1, class D, Ss 0.6: 1.2 + (0.75 - 0.6)(1.4 - 1.2)/0.25.
        {"Fa class 4, Ss 0.6", 1, 0, 1200, 4, 1201, 0.6f, 0, 0, wsr::kFa, 1.32f},
        {"Fa class 4, Ss 0.2", 1, 0, 1200, 4, 1201, 0.2f, 0, 0, wsr::kFa, 1.6f},
        {"Fa class 5, Ss 1.5", 1, 0, 1200, 5, 1201, 1.5f, 0, 0, wsr::kFa, 0.9f},
        {"Fa class 1", 1, 0, 1200, 1, 1201, 0.6f, 0, 0, wsr::kFa, 0.8f},
        // Table 11.4-2, class C at S1 >= 0.5: 1.3.
        {"Fv class 3, S1 0.5", 1, 0, 1200, 3, 1202, 0.5f, 0, 0, wsr::kFv, 1.3f},
        {"Fv class 4, S1 0.15", 1, 0, 1200, 4, 1202, 0.15f, 0, 0, wsr::kFv, 2.2f},
        // Class D, Ss 1.5, S1 0.65: Fa 1.0, SDS = 1.0, Cs = 1/3 = 0.33333;
        // eq. 15.4-2 gives 0.8 x 0.65/3 = 0.17333, a lower bound only.
        {"Cs with S1 above 0.6", 1, 0, 1200, 4, 1201, 1.5f, 1202, 0.65f, wsr::kCs, 0.333333f},
        // Class D, Ss 0.25, S1 0.65: SDS = 0.26667, Cs = 0.08889 below
        // 0.8 x 0.65/3 = 0.17333 -> 0.17333.
        {"Cs raised to eq. 15.4-2", 1, 0, 1200, 4, 1201, 0.25f, 1202, 0.65f, wsr::kCs, 0.173333f},
        // Class A, Ss 0.05: SDS = 0.02667, Cs = 0.00889 -> 0.03.
        {"Cs floor", 1, 0, 1200, 1, 1201, 0.05f, 0, 0, wsr::kCs, 0.03f},
        // Occupancy IV: Ie 1.5, Cs = 0.33333 x 1.5/3 = 0.16667.
        {"Ie of occupancy IV", 1, 0, 1206, 4, 0, 0, 0, 0, wsr::kCs, 0.166667f},
        // Fp upper bound: ap 2.5, z/h 1: 0.4 x 2.5 x 0.33333 x 3/3 W =
        // 0.33333 W ... below 1.6 SDS W = 0.53333 W; ap 5: 0.66667 W -> 0.53333 W.
        {"Fp upper bound", 1, 0, 1208, 5, 1712, 1, 0, 0, wsr::kFp, 10666.67f},
        // Table 6-3, Exposure C, by height (vertical vessel, hn given).
        {"Kz at 15.0 ft", 1, 1, 1729, 15.0f, 0, 0, 0, 0, wsr::kKz, 0.85f},
        {"Kz at 15.1 ft", 1, 1, 1729, 15.1f, 0, 0, 0, 0, wsr::kKz, 0.90f},
        {"Kz at 50 ft", 1, 1, 1729, 50.0f, 0, 0, 0, 0, wsr::kKz, 1.09f},
        {"Kz at 70 ft", 1, 1, 1729, 70.0f, 0, 0, 0, 0, wsr::kKz, 1.17f},
        {"Kz at 21.3 m (69.9 ft)", 2, 1, 1729, 21.3f, 0, 0, 0, 0, wsr::kKz, 1.17f},
        {"Kz of a horizontal vessel", 1, 0, 1729, 70.0f, 0, 0, 0, 0, wsr::kKz, 0.85f},
        // A given design pressure: 0.1 psi x 144 = 14.4 psf; 0.01 bar =
        // 1,000 N/m2; 0.01 kgf/cm2 = 100 kgf/m2.
        {"qz from 0.1 psi", 1, 0, 1778, 0.1f, 0, 0, 0, 0, wsr::kVelocityPressure, 14.4f},
        {"qz from 0.01 bar", 2, 0, 1778, 0.01f, 0, 0, 0, 0, wsr::kVelocityPressure, 1000.0f},
        {"qz from 0.01 kgf/cm2", 3, 0, 1778, 0.01f, 0, 0, 0, 0, wsr::kVelocityPressure, 100.0f},
        // Metric: 0.00482 x 0.85 x 161^2 = 106.20 kgf/m2.
        {"qz metric", 3, 0, 0, 0, 0, 0, 0, 0, wsr::kVelocityPressure, 106.198f},
        // Effective diameter bands: 36 in x 1.5 = 54; 36.01 in x 1.37.
        {"De at 36 in", 1, 0, 0, 0, 0, 0, 0, 0, wsr::kEffectiveDiameterIn, 54.0f},
        {"De at 914.4 mm", 2, 0, 0, 0, 0, 0, 0, 0, wsr::kEffectiveDiameterIn, 54.0f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        TearDown();
        SetUp();
        hand_vessel(r.u);
        ZOD(comp::kShell) = r.u == 1.0f ? 36.0f : 914.4f;
        if (r.vertical == 1.0f) {
            ZDIMC(slot::kExchanger) = 2.0f;
            ZMAT(comp::kSupportA) = 0.0f;
        }
        for (auto [id, value] : {std::pair{r.id1, r.value1}, {r.id2, r.value2}, {r.id3, r.value3}})
            if (id > 0) RAW_INPUT(id) = value;
        call();
        EXPECT_NEAR(word(r.word), r.expected, r.expected * 2e-5f);
    }
    // 36.01 in takes the next band.
    hand_vessel(1);
    ZOD(comp::kShell) = 36.01f;
    call();
    EXPECT_NEAR(word(wsr::kEffectiveDiameterIn), 1.37f * 36.01f, 1e-4f);
}

TEST_F(WindSeismic, AVerticalVesselOnLugs) {
    // D 30 in, L 240 in: hn = 20 ft, Kz 0.90, qz = 0.00256 x 0.9 x 100^2 =
    // 23.04 psf, F = 23.04 x 0.85 x 0.63 x 75 = 925.34 lbf. Two lugs at
    // 60 in, overall length 260 in, centre of gravity 120 in. Anchor table:
    // 1.1 x 20,000/2 = 11,000 lb -> 4 in and radial 6 in; bolt hole to edge
    // 1.5 in -> offset 6 - 1.5 = 4.5 in. Bolt circle 2 x 4.5/12 + 30/12 =
    // 3.25 ft; to the centre |60 - 120|/12 = 5 ft; to the middle |60 - 130|/12
    // = 5.8333 ft. Wind load 925.34 x 5/3.25 = 1,423.61; seismic load
    // 1,333.33 + 2,000 x 5/3.25 = 4,410.26; moments 2,000 x 5 = 10,000 and
    // 925.34 x 5 = 4,626.72.
    hand_vessel(1);
    ZDIMC(slot::kExchanger) = 2.0f;
    ZDIMA(comp::kSupportA) = 60.0f;
    ZDIMA(comp::kSupportB) = 0.0f;
    ZDIMA(comp::kFrontInnerTubesheet) = 260.0f;
    ZDIMH(slot::kTubesheetShellSide) = 120.0f;
    ZDIMA(slot::kSupportDetails) = 1.5f;
    float offset = 0.0f, again = 0.0f;
    B_WINDQU(offset, again);
    EXPECT_FLOAT_EQ(offset, 4.5f);
    EXPECT_FLOAT_EQ(word(wsr::kKz), 0.90f);
    EXPECT_NEAR(word(wsr::kLeverBase), 3.25f, 1e-6f);
    EXPECT_NEAR(word(wsr::kSupportToMiddle), 5.83333f, 1e-5f);
    EXPECT_NEAR(word(wsr::kWindLoad), 1423.61f, 0.01f);
    EXPECT_NEAR(word(wsr::kSeismicLoad), 4410.26f, 0.01f);
    EXPECT_NEAR(ZDIMF(slot::kWindSeismic), 4410.26f, 0.01f);
    EXPECT_NEAR(ZDIMJ(slot::kWindSeismic), 10000.0f, 0.01f);
    EXPECT_NEAR(ZDIMI(slot::kWindSeismic), 4626.72f, 0.01f);
    // The next call of the run keeps the edge and radial distances.
    ZDIMA(slot::kSupportDetails) = 0.0f;
    B_WINDQU(offset, again);
    EXPECT_FLOAT_EQ(offset, 4.5f);
    // A new run starts without them: the offset stays as the table gives it.
    reset_run_state();
    hand_vessel(1);
    ZDIMC(slot::kExchanger) = 2.0f;
    offset = 0.0f;
    B_WINDQU(offset, again);
    EXPECT_FLOAT_EQ(offset, 4.0f);
    // Without supports both moments stand, the wind on the seismic arm
    // 240/24 = 10 ft: 9,253.44 and 20,000.
    ZMAT(comp::kSupportA) = 0.0f;
    B_WINDQU(offset, again);
    EXPECT_NEAR(ZDIMI(slot::kWindSeismic), 9253.44f, 0.01f);
    EXPECT_NEAR(ZDIMJ(slot::kWindSeismic), 20000.0f, 0.01f);
    EXPECT_EQ(word(wsr::kDesignLoad), 0.0f);
}

TEST_F(WindSeismic, ReactionsWithoutASpacingOrBaseWidthAreZero) {
    // Saddles at one place and no base width: no division by zero.
    hand_vessel(1);
    ZDIMA(comp::kSupportB) = ZDIMA(comp::kSupportA);
    ZOD(slot::kSupportDetails) = 0.0f;
    RAW_INPUT(1622) = 0.1f;
    RAW_INPUT(1629) = 2.0f;
    RAW_INPUT(1625) = RAW_INPUT(1626) = 1.0f;
    RAW_INPUT(1627) = 2.0f;
    RAW_INPUT(1628) = 0.6f;
    call();
    EXPECT_EQ(word(wsr::kLongSeismicReaction), 0.0f);
    EXPECT_EQ(word(wsr::kTransSeismicReaction), 0.0f);
    // Only the vertical seismic force 1,333.33 remains.
    EXPECT_NEAR(word(wsr::kSeismicLoad), 1333.33f, 0.01f);
    EXPECT_EQ(word(wsr::kNbcDesignLoad), 0.0f);
    // A vertical vessel has no saddle spacing: the NBC reactions are 0 and
    // the lug loads stay.
    hand_vessel(1);
    ZDIMC(slot::kExchanger) = 2.0f;
    ZDIMH(slot::kTubesheetShellSide) = 120.0f;
    call();
    EXPECT_EQ(word(wsr::kNbcTransSeismic), 0.0f);
    EXPECT_EQ(word(wsr::kNbcLongSeismic), 0.0f);
    EXPECT_GT(ZDIMF(slot::kWindSeismic), 0.0f);
}

TEST_F(WindSeismic, TheBodyFlangesAreDesignedAgainOnlyWhenAsked) {
    struct Row {
        float item1668, item1669, item1670, again;
    };
    const Row rows[] = {
        {0, 0, 0, 0}, {0, 0, 2, 0}, {0, 0, 1, 1}, {0, 0, 3, 1}, {1, 1, 1, 0}, {1, 0, 1, 1}, {0, 1, 4, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.item1668 << " " << r.item1669 << " " << r.item1670);
        TearDown();
        SetUp();
        hand_vessel(1);
        RAW_INPUT(1668) = r.item1668;
        RAW_INPUT(1669) = r.item1669;
        RAW_INPUT(1670) = r.item1670;
        // Flanges 19 and 20 designed; 21 with a thickness the input fixes.
        for (int f : {19, 20, 21}) {
            ZMAT(f) = 1.0f;
            ZTYP(f) = 1.0f;
            ZTKS(f) = 2.0f;
        }
        ZARR28(21 + 14) = 1.0f;
        ZTKS(comp::kFrontHeadCover) = ZTKS(comp::kRearHeadCover) = 1.0f;
        RAW_INPUT(307) = 1.0f;  // the rear cover's thickness given
        EXPECT_EQ(call(), r.again);
        const float cleared = r.again == 1.0f ? 0.0f : 2.0f;
        EXPECT_EQ(ZTKS(comp::kFrontCoverFlange), cleared);
        EXPECT_EQ(ZTKS(comp::kRearCoverFlange), cleared);
        EXPECT_EQ(ZTKS(comp::kFrontShellFlange), 2.0f);
        EXPECT_EQ(ZTKS(comp::kFrontHeadCover), r.again == 1.0f ? 0.0f : 1.0f);
        EXPECT_EQ(ZTKS(comp::kRearHeadCover), 1.0f);
    }
}

}  // namespace

// A lever arm given by input item 1709 (48 in = 4 ft) replaces both arms:
// the overall height is then no arm's source and is not kept (0, "-" on
// its page); an upright vessel keeps none either.
TEST_F(WindSeismic, TheOverallHeightOnlyWhereItIsTheWindArm) {
    hand_vessel(1);
    RAW_INPUT(in::kLoadArm) = 48.0f;
    call();
    EXPECT_NEAR(word(wsr::kWindArm), 4.0f, 1e-6f);
    EXPECT_EQ(word(wsr::kOverallHeightIn), 0.0f);
    RAW_INPUT(in::kLoadArm) = 0.0f;
    ZDIMC(slot::kExchanger) = 2.0f;
    call();
    EXPECT_EQ(word(wsr::kOverallHeightIn), 0.0f);
}
