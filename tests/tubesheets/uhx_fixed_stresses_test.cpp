// The tubesheet and tube stresses of the ASME fixed-tubesheet case body
// (VIII-1 UHX-13.5.7 to 13.5.10), run after the set-up and the case body up
// to P_e, against hand calculations with the UHX-13 formulas and exact Kelvin
// functions, in US customary and SI runs.
//
// The exchanger (configuration a): shell and channel 23.25 in inside,
// 0.375 in thick; 450 tubes 0.75 x 0.065 in on a 0.9375 in triangular pitch,
// D_o = 22.25 in, a_o = 11.125 in; tubesheet A = 24 in, h = 1.5 in, S 20 ksi;
// tubes S_t 13.4 ksi; L = 189 in; E 28.3e6 psi, Poisson's ratios 0.3.
// From the case body: X_a 4.1989, nu* 0.35774, mu* 0.27433, mu 0.2,
// Q_1 -0.077588, Z_d 0.020698, Z_w 0.057393, x_s 0.48870, x_t 0.65059;
// case 1 (P_t 250 psi) P_e -164.08 psi, Q_2 215.57 lbf;
// case 2 (P_s 150 psi) P_e 66.856 psi.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/flange_input.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/run_reset.h"
#include "common/tube_joint.h"
#include "common/tube_layout.h"
#include "common/tubesheet_results.h"
#include "services/message_recorder.h"
#include "materials/lookup_fixture.h"
#include "materials/material_records.h"
#include "common/load_case_component_data.h"
#include "common/ring_results.h"
#include "tubesheets/asme/uhx_fixed_blocks.h"
#include "tubesheets/asme/uhx_fixed_case.h"
#include "tubesheets/asme/uhx_fixed_section.h"
#include "tubesheets/asme/uhx_fixed_stresses.h"
#include "uhx_fixture.h"

namespace mr = material_record;
using namespace lookup_test;
using uhx_test::kPsi;
using uhx_test::plate;

namespace {

class UhxFixedStresses : public uhx_test::UhxFixedFixture {
protected:
    // Set-up, case body and the stresses of case `load_case`.
    static UhxFixedArgs run(std::int64_t load_case, float ps_psi, float pt_psi) {
        UhxFixedArgs a = args();
        prepare(a, load_case, ps_psi, pt_psi);
        run_case(a);
        return a;
    }
    // The shell decision again, on the stresses of the call before.
    static UhxPassEnd rerun(const UhxFixedArgs& a) {
        UHX_FIXED_WORK.plast_s = 0;
        return uhx_case_shell_channel_stresses(a);
    }
    static float fail(std::int64_t load_case, std::int64_t check) { return UHX_FAIL(1, load_case, check); }
};

void expect_rel(double expected, double actual, double tolerance, const char* what) {
    EXPECT_NEAR(actual, expected, std::fabs(expected) * tolerance) << what;
}

// Design cases 1 and 2, hand calculation (50 scan points, exact Kelvin):
//   Q_3 = Q_1 + 2 Q_2/(P_e a_o^2): case 1 -0.077588 + 431.14/(-164.08 x 123.77)
//     = -0.098819; case 2 -0.10885.
//   |F_m| is largest at x = X_a, where Q_v = 0 and Q_m = 1: F_m = Q_3/2;
//   F_Q(X_a) = 1 (A = 0, B = 1).
//   sigma = 1.5 |F_m|/mu* (2 a_o/h)^2 P_e = 1.5 (0.049410)/0.27433 (14.833)^2
//     (-164.08) = -9753.4 psi; allowable 1.5 S = 30,000 psi.
//   tau = |F_Q|/(4 mu) (D_o/h) P_e = 1.25 (14.833)(-164.08) = -3042.2 psi
//     (|P_e| below 3.2 S mu h/D_o = 862.92 psi: D_o); tau_all 0.8 S = 16,000.
//   h_b = 2 a_o / sqrt(1.5 S mu* / (1.5 |F_m| |P_e|)) = 0.85528 in;
//   h_s = D_o |P_e| / (4 mu tau_all) = 0.28521 in.
//   F_t,o = (Z_d + Q_3 Z_w) X_a^4/2 = 2.3354; F_t,min = F_t(X_a/50) = -0.39554;
//   sigma_t = [(P_s x_s - P_t x_t) - P_e F_t]/(x_t - x_s): sigma_t,o 1362.3,
//   sigma_t,1 -1405.6 psi (case 2: F_t,o 2.2459, sigma_t,o -474.71,
//   F_t,min -0.36072, sigma_t,1 601.78 psi).
TEST_F(UhxFixedStresses, DesignCasesAgainstHandCalculation) {
    const struct {
        std::int64_t load_case;
        float ps, pt;                                    // psi
        double q3, fm, sigma, tau, h_b, h_s, fto, ft_min, sig_o, sig_1;  // psi, in
    } rows[] = {
        {1, 0, 250, -0.098819, 0.049410, -9753.4, -3042.2, 0.85528, 0.28521, 2.3354, -0.39554, 1362.3, -1405.6},
        {2, 150, 0, -0.10885, 0.054425, 4377.7, 1239.6, 0.57300, 0.11621, 2.2459, -0.36072, -474.71, 601.78},
    };
    for (bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "SI" : "US");
        if (metric) si();
        const double p = metric ? kPsi : 1.0, len = metric ? 25.4 : 1.0;
        for (const auto& r : rows) {
            SCOPED_TRACE(r.load_case);
            const UhxFixedArgs a = run(r.load_case, r.ps, r.pt);
            UHX_FAIL(1, r.load_case, 4) = 1;  // an earlier pass's failure
            ASSERT_TRUE(uhx_case_tubesheet_stresses(a));
            expect_rel(r.q3, rec(uxr::kQ3), 5e-4, "Q3");
            expect_rel(r.fm, rec(uxr::kFmMax), 5e-4, "|Fm|max");
            expect_rel(r.q3 / 2.0, rec(uxr::kFmAtMax), 5e-4, "Fm at max");
            expect_rel(rec(uxr::kXa), rec(uxr::kXAtFm), 1e-5, "x of Fm = Xa");
            expect_rel(1.0, rec(uxr::kFqMax), 1e-4, "|FQ|max");
            expect_rel(r.sigma * p, rec(uxr::kSigma), 6e-4, "sigma");
            expect_rel(30000 * p, rec(uxr::kSigmaAll), 1e-5, "1.5 S");
            EXPECT_EQ(rec(uxr::kSigmaFactor), 1.5f);
            expect_rel(r.tau * p, rec(uxr::kTau), 6e-4, "tau");
            expect_rel(r.h_b * len, UHX_RESULT(45, 1, 1, r.load_case, 1), 5e-4, "h_b");
            expect_rel(r.h_s * len, UHX_RESULT(46, 1, 1, r.load_case, 1), 5e-4, "h_s");
            expect_rel(r.h_b * len, rec(uxr::kHReqCorroded), 5e-4, "h_req = max(h_b, h_s)");
            expect_rel(r.fto, rec(uxr::kFto), 5e-4, "Ft,o");
            expect_rel(r.ft_min, rec(uxr::kFtMin), 5e-4, "Ft,min");
            expect_rel(r.sig_o * p, rec(uxr::kSigmaTo), 6e-4, "sigma_t,o");
            expect_rel(r.sig_1 * p, rec(uxr::kSigmaT1), 6e-4, "sigma_t,1");
            expect_rel(13400 * p, rec(uxr::kTubeTensionAllowable), 1e-5, "S_t");
            // W_t,max = |sigma_t|max pi t_t (d_t - t_t) = |sigma| 0.13988 in^2.
            expect_rel(std::fmax(std::fabs(r.sig_1), std::fabs(r.sig_o)) * 0.13988 * p * len * len,
                       UHX_TUBE_FORCE_TAB(1, 1, r.load_case, 1), 6e-4, "W_t,max");
            for (int check = 1; check <= 4; ++check) EXPECT_EQ(fail(r.load_case, check), 0) << check;
            EXPECT_EQ(UHX_FIXED_WORK.overstress, 0.0f);
        }
    }
}

// Tube buckling of case 1 (sigma_t,1 -1405.6 psi), UHX-13.5.10:
// F_s = 3.25 - 0.5 (2.3354) = 2.0823, held at 2; S_y,t 26,000 psi.
//   k l 28.8 in, r_t = sqrt(0.75^2 + 0.62^2)/4 = 0.24327: k l/r_t 118.39;
//   C_t = sqrt(2 pi^2 28.3e6/26,000) = 146.58 > 118.39: Johnson
//   S_tb = 26,000/2 [1 - 118.39/(2 x 146.58)] = 7750.2 psi.
//   C_t equal to k l/r_t (146.58): Euler pi^2 28.3e6/(2 x 146.58^2) = 6500.0.
//   C_t 10 (a short column): Euler 9.8696 x 28.3e6/(2 x 118.39^2) = 9964 psi.
//   S_y,t 60,000 psi, C_t 96.487: Euler 9964 psi.
// S_tb 1000 psi is below 1405.6: check 4 fails; in a design run (no given
// thickness) the entry is 1 and UHX_H_TUBE_FAIL holds h.
TEST_F(UhxFixedStresses, TubeBuckling) {
    const struct {
        float yield, slender, ct;
        double s_tb;
    } rows[] = {
        {26000, 118.39f, 146.58f, 7750.2},
        {26000, 146.58f, 146.58f, 6500.0},
        {26000, 118.39f, 10.0f, 9964.0},
    };
    for (bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "SI" : "US");
        if (metric) si();
        const float p = metric ? kPsi : 1.0f;
        for (const auto& r : rows) {
            SCOPED_TRACE(r.slender);
            const UhxFixedArgs a = run(1, 0, 250);
            UHX_REC(uxr::kTubeYield) = r.yield * p;
            UHX_REC(uxr::kFtSl) = r.slender;
            UHX_REC(uxr::kCtBuck) = r.ct;
            ASSERT_TRUE(uhx_case_tubesheet_stresses(a));
            EXPECT_EQ(rec(uxr::kFs), 2.0f);
            expect_rel(r.s_tb * p, rec(uxr::kStb), 3e-4, "S_tb");
            EXPECT_EQ(fail(1, 4), 0);
        }
        // A weak tube: S_tb = 2000/2 (1 - 0.40384) = 596.2 psi < 1405.6.
        const UhxFixedArgs a = run(1, 0, 250);
        UHX_REC(uxr::kTubeYield) = 2000 * p;
        UHX_REC(uxr::kFtSl) = 118.39f;
        UHX_REC(uxr::kCtBuck) = 146.58f;
        ASSERT_TRUE(uhx_case_tubesheet_stresses(a));
        expect_rel(596.16 * p, rec(uxr::kStb), 3e-4, "weak S_tb");
        EXPECT_EQ(UHX_FIXED_WORK.overstress, 1.0f);  // given thickness: overstress
        UHX_FIXED_WORK.overstress = 0.0f;
        UHX_FIXED_WORK.h_nom = 0.0f;  // a design run
        ASSERT_TRUE(uhx_case_tubesheet_stresses(a));
        EXPECT_EQ(fail(1, 4), 1);
        EXPECT_EQ(UHX_FIXED_WORK.h_tube_fail, UHX_FIXED_WORK.h);
        EXPECT_EQ(UHX_FIXED_WORK.overstress, 0.0f);
    }
}

// Number of scan points from input item 1030.
TEST(UhxScanPoints, WholePartAndDefault) {
    const struct {
        float item;
        std::int64_t points;
    } rows[] = {{0, 50}, {-3, 50}, {10, 10}, {10.9f, 10}, {1, 1}, {1000, 1000}, {1001, 1000}, {1e30f, 1000}, {-1e30f, 50}};
    for (const auto& r : rows) EXPECT_EQ(uhx_scan_points(r.item), r.points) << r.item;
}

// Case 1 with edge inputs:
//  - item 1030 = -3 scans 50 points like 0 (sigma -9753.4, not 0); 1 point
//    lies at X_a itself, where both F_m and F_t,min = F_t,o lie.
//  - item 1108 = 2: the scan's sigma_t(x) are 0; sigma_t,1 is still -1405.6.
//  - P_e = 0: sigma = 6 Q_2/(mu* h^2) = 6 (215.57)/(0.27433 x 2.25) = 2095.5;
//    tau = 0, h_b = 0; sigma_t = -250 x_t/(x_t - x_s) = -1004.7 psi.
TEST_F(UhxFixedStresses, ScanAndPressureEdges) {
    for (bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "SI" : "US");
        if (metric) si();
        const float p = metric ? kPsi : 1.0f;
        UhxFixedArgs a = run(1, 0, 250);
        RAW_INPUT(1030) = -3;
        ASSERT_TRUE(uhx_case_tubesheet_stresses(a));
        // The count for the report, in array 21: array 20 holds the nozzle
        // chart switch there, which the count must not overwrite.
        EXPECT_EQ(ZARR21(slot::kTubesheetTubeSide), 50.0f);
        EXPECT_EQ(ZARR20(slot::kTubesheetTubeSide), 0.0f);
        expect_rel(-9753.4 * p, rec(uxr::kSigma), 6e-4, "-3 points");
        RAW_INPUT(1030) = 1;
        ASSERT_TRUE(uhx_case_tubesheet_stresses(a));
        expect_rel(2.3354, rec(uxr::kFtMin), 5e-4, "one point at Xa");
        expect_rel(-9753.4 * p, rec(uxr::kSigma), 6e-4, "one point");
        RAW_INPUT(1030) = 0;
        RAW_INPUT(1108) = 2;
        ASSERT_TRUE(uhx_case_tubesheet_stresses(a));
        EXPECT_EQ(rec(uxr::kSigmaTMin), 0.0f);
        EXPECT_EQ(rec(uxr::kSigmaTMax), 0.0f);
        expect_rel(-1405.6 * p, rec(uxr::kSigmaT1), 6e-4, "sigma_t,1 with 1108 = 2");
        RAW_INPUT(1108) = 0;
        UHX_REC(uxr::kPe) = 0.0f;
        ASSERT_TRUE(uhx_case_tubesheet_stresses(a));
        EXPECT_EQ(rec(uxr::kQ3), 0.0f);
        EXPECT_EQ(rec(uxr::kFmMax), 0.0f);
        expect_rel(2095.5 * p, rec(uxr::kSigma), 6e-4, "sigma with Pe 0");
        EXPECT_EQ(rec(uxr::kTau), 0.0f);
        EXPECT_EQ(UHX_RESULT(45, 1, 1, 1, 1), 0.0f);
        for (int word : {uxr::kSigmaTo, uxr::kSigmaT1, uxr::kSigmaT2})
            expect_rel(-1004.7 * p, rec(word), 6e-4, "sigma_t with Pe 0");
    }
}

// A scan is kept by its inputs: case 1 scanned again after case 2 (other
// inputs) gives bit for bit what its first scan gave; the run reset forgets
// the scans.
TEST_F(UhxFixedStresses, KeptScanMatchesComputedOne) {
    // Whatever test ran before, this one starts from a run reset.
    TearDown();
    SetUp();
    ASSERT_EQ(uhx_radial_scans_kept(), 0u);
    const int words[] = {uxr::kFmMax, uxr::kXAtFm, uxr::kFqMax, uxr::kFtMin, uxr::kFtMax, uxr::kSigmaT1, uxr::kSigma};
    const auto scan = [&](std::int64_t load_case, float ps, float pt) {
        const UhxFixedArgs a = run(load_case, ps, pt);
        EXPECT_TRUE(uhx_case_tubesheet_stresses(a));
        std::vector<std::uint32_t> bits;
        for (int word : words) bits.push_back(std::bit_cast<std::uint32_t>(rec(word)));
        return bits;
    };
    const std::vector<std::uint32_t> computed = scan(1, 0, 250);
    EXPECT_EQ(uhx_radial_scans_kept(), 1u);
    const std::vector<std::uint32_t> other = scan(2, 150, 0);
    EXPECT_EQ(uhx_radial_scans_kept(), 2u);
    EXPECT_NE(other, computed);
    EXPECT_EQ(scan(1, 0, 250), computed);
    EXPECT_EQ(uhx_radial_scans_kept(), 2u);
    reset_run_state();
    EXPECT_EQ(uhx_radial_scans_kept(), 0u);
}

// Groove 0.1875 in on a 2-pass front tubesheet, no tube-side allowance:
// case 1 h'_g = 0.1875, sigma = -9753.4 (1.5/1.3125)^2 = -12,739 psi,
// h_b = 0.85528 + 0.1875 = 1.0428 in; operating case 5 takes h'_g = 0.
// One pass: no groove.
TEST_F(UhxFixedStresses, GrooveDepth) {
    const struct {
        std::int64_t load_case;
        float passes;
        double hg;
    } rows[] = {{1, 2, 0.1875}, {1, 1, 0.0}, {5, 2, 0.0}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.load_case);
        UhxFixedArgs a = run(r.load_case, 0, 250);
        a.passes = r.passes;
        UHX_REC(uxr::kGrooveDepth) = 0.1875f;
        UHX_REC(uxr::kTubeSideCa) = 0.0f;
        ASSERT_TRUE(uhx_case_tubesheet_stresses(a));
        EXPECT_NEAR(rec(uxr::kGrooveEffective), r.hg, 1e-6);
        EXPECT_NEAR(rec(uxr::kHLessGroove), 1.5 - r.hg, 1e-6);
    }
    UhxFixedArgs a = run(1, 0, 250);
    a.passes = 2;
    UHX_REC(uxr::kGrooveDepth) = 0.1875f;
    UHX_REC(uxr::kTubeSideCa) = 0.0f;
    ASSERT_TRUE(uhx_case_tubesheet_stresses(a));
    expect_rel(-12739.2, rec(uxr::kSigma), 6e-4, "sigma with groove");
    expect_rel(1.0428, UHX_RESULT(45, 1, 1, 1, 1), 5e-4, "h_b with groove");
}

// Results that are not finite fail their checks: mu* = 0 makes sigma and
// h_b infinite (check 1 fails; with a given thickness that is an
// overstress), x_t = x_s makes every tube stress infinite (checks 3, 4).
// The re-run of a design case ends after the bending check and leaves the
// shear results alone. Input item 1667 = 1 takes tau_1 = P_e D_o/(4 mu h)
// (-3042.2 psi); with Q_2 raised twentyfold Q_3 = -0.50221 and |F_Q| peaks
// inside the plate, 1.2301 at x = 43 X_a/50 (exact Kelvin), so
// tau_Q = 1.2301 tau_1 = -3742.2 psi.
TEST_F(UhxFixedStresses, NonFiniteRerunAndShearForm) {
    UhxFixedArgs a = run(1, 0, 250);
    UHX_REC(uxr::kMuStar) = 0.0f;
    UHX_FIXED_WORK.h_nom = 0.0f;
    ASSERT_TRUE(uhx_case_tubesheet_stresses(a));
    EXPECT_FALSE(std::isfinite(rec(uxr::kSigma)));
    EXPECT_EQ(fail(1, 1), 1);
    UHX_FIXED_WORK.h_nom = 1.5f;
    ASSERT_TRUE(uhx_case_tubesheet_stresses(a));
    EXPECT_EQ(UHX_FIXED_WORK.overstress, 1.0f);

    a = run(1, 0, 250);
    UHX_FIXED_WORK.overstress = 0.0f;
    UHX_FIXED_WORK.h_nom = 0.0f;
    UHX_REC(uxr::kXt) = UHX_REC(uxr::kXs);
    ASSERT_TRUE(uhx_case_tubesheet_stresses(a));
    EXPECT_EQ(fail(1, 3), 1);
    EXPECT_EQ(fail(1, 4), 1);

    a = run(1, 0, 250);
    UHX_REC(uxr::kTau) = 123.0f;
    UHX_FIXED_WORK.repeat_done = 1;
    UHX_FIXED_WORK.plast_s = 1;
    EXPECT_FALSE(uhx_case_tubesheet_stresses(a));
    EXPECT_EQ(rec(uxr::kTau), 123.0f);
    expect_rel(-9753.4, rec(uxr::kSigma), 6e-4, "sigma of the re-run");

    for (float option : {1.0f, 0.0f}) {
        SCOPED_TRACE(option);
        a = run(1, 0, 250);
        RAW_INPUT(1667) = option;
        ASSERT_TRUE(uhx_case_tubesheet_stresses(a));
        expect_rel(-3042.2, rec(uxr::kTau1), 6e-4, "tau_1");
        UHX_REC(uxr::kQ2) *= 20.0f;
        ASSERT_TRUE(uhx_case_tubesheet_stresses(a));
        const float tau_1 = UHX_RESULT(86, 1, 1, 1, 1), tau_q = UHX_RESULT(85, 1, 1, 1, 1);
        expect_rel(-3042.2, tau_1, 6e-4, "tau_1, Q_2 x 20");
        expect_rel(-3742.2, tau_q, 1e-3, "tau_Q, Q_2 x 20");
        EXPECT_EQ(rec(uxr::kTau), option == 1.0f ? tau_1 : tau_q);
    }
}

// Shell and channel stresses of design cases 1 and 2 (UHX-13.5.11), by hand:
//   sigma_s,m = a_o^2/(t_s (2 a_s + t_s)) [P_e + (rho_s^2 - 1)(P_s - P_t)]
//     + a_s^2/(t_s (2 a_s + t_s)) P_t, t_s (2 a_s + t_s) = 0.375 x 23.625
//     = 8.8594, rho_s^2 - 1 = 0.091904: case 1 123.77 (-164.08 - 22.976)/8.8594
//     + 135.14 (250)/8.8594 = 1200.4 psi; the channel a_c^2 P_t/(t_c (D_c +
//     t_c)) = 3813.5 psi.
//   sigma_s,b = 6 k_s/t_s^2 [beta_s delta_s P_s + M V], M = 6 (1 - nu*^2)/E*
//     (a_o/h)^3 (1 + h beta_s/2), V = P_e (Z_v + Z_m Q_1) + 2 Z_m Q_2/a_o^2:
//     case 1 -11,224 psi, case 2 10,935; sigma_c,b = 6 k_c/t_c^2 [beta_c delta_c
//     P_t - M_c V]: case 1 22,995 psi, case 2 -3872.2.
// All below 1.5 S = 30,000 psi: checks 5 and 6 pass; sigma_s,m,main > 0.
TEST_F(UhxFixedStresses, ShellAndChannelAgainstHandCalculation) {
    const struct {
        std::int64_t load_case;
        float ps, pt;
        double sm, sb, cm, cb;  // psi
    } rows[] = {
        {1, 0, 250, 1200.4, -11224, 3813.5, 22995},
        {2, 150, 0, 0, 10935, 0, -3872.2},
    };
    for (bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "SI" : "US");
        if (metric) si();
        const double p = metric ? kPsi : 1.0;
        for (const auto& r : rows) {
            SCOPED_TRACE(r.load_case);
            const UhxFixedArgs a = run(r.load_case, r.ps, r.pt);
            ASSERT_TRUE(uhx_case_tubesheet_stresses(a));
            EXPECT_EQ(uhx_case_shell_channel_stresses(a), UhxPassEnd::kDone);
            if (r.sm != 0) expect_rel(r.sm * p, rec(uxr::kSigmaSm), 6e-4, "sigma_s,m");
            expect_rel(r.sb * p, rec(uxr::kSigmaSb), 6e-4, "sigma_s,b");
            if (r.cm != 0) expect_rel(r.cm * p, rec(uxr::kSigmaCm), 6e-4, "sigma_c,m");
            expect_rel(r.cb * p, rec(uxr::kSigmaCb), 6e-4, "sigma_c,b");
            EXPECT_FLOAT_EQ(rec(uxr::kSigmaS), std::fabs(rec(uxr::kSigmaSm)) + std::fabs(rec(uxr::kSigmaSb)));
            expect_rel(30000 * p, rec(uxr::kSigmaSAll), 1e-5, "1.5 S_s");
            expect_rel(30000 * p, rec(uxr::kSigmaCAll), 1e-5, "1.5 S_c");
            for (int check : {5, 6}) EXPECT_EQ(fail(r.load_case, check), 0) << check;
        }
    }
}

// Conical channel terms of the stress step, case 1 of the hand calculation
// above: with the cone flag and the cylinder's terms (C_m = C_mtheta = 1,
// zeta_c = 0, alpha 0) sigma_c,b stays 22,995 psi; alpha 30 deg divides
// sigma_c,m by cos 30: 3813.5/0.866025 = 4403.4 psi; zeta_c = 1E-5 /psi adds
// -(6 k_c/t_c^2) zeta_c C_mtheta P_t = -(6 x 166,933/0.140625) 1E-5 x 250 =
// -17,806 psi: sigma_c,b = 5189 psi.
TEST_F(UhxFixedStresses, ConicalChannelTerms) {
    const struct {
        float angle, zeta_psi;
        double cm, cb;  // psi
    } rows[] = {
        {0, 0, 3813.5, 22995},
        {30, 0, 4403.4, 22995},
        {0, 1e-5f, 3813.5, 5189},
    };
    for (bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "SI" : "US");
        if (metric) si();
        const double p = metric ? kPsi : 1.0;
        for (const auto& r : rows) {
            SCOPED_TRACE(r.angle);
            SCOPED_TRACE(r.zeta_psi);
            const UhxFixedArgs a = run(1, 0, 250);
            UHX_FIXED_WORK.cone_front = 1;
            UHX_FIXED_WORK.cone_angle = r.angle;
            UHX_FIXED_WORK.cone_cm = UHX_FIXED_WORK.cone_cm_theta = 1.0f;
            UHX_FIXED_WORK.cone_zeta_c = static_cast<float>(r.zeta_psi / p);
            ASSERT_TRUE(uhx_case_tubesheet_stresses(a));
            uhx_case_shell_channel_stresses(a);
            expect_rel(r.cm * p, rec(uxr::kSigmaCm), 6e-4, "sigma_c,m");
            expect_rel(r.cb * p, rec(uxr::kSigmaCb), 4e-3, "sigma_c,b");
        }
    }
}

// Re-run decision of the shell, case 1 (sigma_s = 1200.4 + 11,224 = 12,424
// psi), with S_s, F_PS 3 and S_y,s set so that 1.5 S_s < sigma_s:
//   S_s 6000: S_PS,s 18,000, S*_s = min(S_y,s, 9000):
//     S_y,s 30,000: fact_s = 1.4 - 0.4 (11,224/9000) = 0.90116, re-run;
//   S_s 6000 with S_y2,s 30,000 (S* = min(S_y,s, 15,000)) and S_y,s =
//     |sigma_s,b|: fact_s 1.0, re-run;
//     S_y,s 3000: fact_s = 1.4 - 0.4 (11,224/3000) = -0.097, no re-run, check 5 0;
//   S_s 6000 with S_y2,s 40,000: S_PS,s 40,000, S* = 20,000, fact_s 1.1755:
//     no re-run, check 5 0, case table 32 <- S_PS,s,1 = 40,000;
//   S_s 3000: S_PS,s 9000 < sigma_s: check 5 fails;
//   UHX_OPT1656 = 2: never re-runs, check 5 fails.
TEST_F(UhxFixedStresses, ShellRerunDecision) {
    const struct {
        float s_s, sy2, sy;  // psi; sy < 0: |sigma_s,b|
        std::int64_t opt1656;
        UhxPassEnd end;
        double fact;
        std::int64_t check5;
    } rows[] = {
        {6000, 0, 30000, 0, UhxPassEnd::kShellRerun, 0.90116, 0},
        {6000, 30000, -1, 0, UhxPassEnd::kShellRerun, 1.0, 0},
        {6000, 0, 3000, 0, UhxPassEnd::kDone, -0.0965, 0},
        {6000, 40000, 30000, 0, UhxPassEnd::kDone, 1.1755, 0},
        {3000, 0, 30000, 0, UhxPassEnd::kDone, 0, 1},
        {6000, 0, 30000, 2, UhxPassEnd::kDone, 0, 1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.s_s + r.sy + r.sy2 + r.opt1656);
        const UhxFixedArgs a = run(1, 0, 250);
        ASSERT_TRUE(uhx_case_tubesheet_stresses(a));
        UHX_FIXED_WORK.h_nom = 0.0f;
        UHX_FIXED_WORK.opt1656 = r.opt1656;
        UHX_FIXED_WORK.sy2_s = r.sy2;
        UHX_FIXED_WORK.s_s1 = r.s_s;
        UHX_REC(uxr::kFps) = 3.0f;
        UHX_REC(uxr::kShellAllowable) = r.s_s;
        UHX_REC(uxr::kShellYield) = r.sy > 0 ? r.sy : 11224.0f;
        UHX_REC(uxr::kFactS) = 1.0f;
        UHX_FAIL(1, 1, 5) = 9;
        UhxPassEnd end = uhx_case_shell_channel_stresses(a);
        if (r.sy < 0) {  // S_y,s = |sigma_s,b| of the first call
            UHX_REC(uxr::kShellYield) = std::fabs(rec(uxr::kSigmaSb));
            end = rerun(a);
        }
        EXPECT_EQ(end, r.end);
        expect_rel(12424, rec(uxr::kSigmaS), 6e-4, "sigma_s");
        if (r.end == UhxPassEnd::kShellRerun) {
            EXPECT_EQ(UHX_FIXED_WORK.plast_s, 1);
            EXPECT_NEAR(rec(uxr::kFactS), r.fact, 3e-4);
            EXPECT_EQ(fail(1, 5), 1);  // stands until the re-run decides
        } else {
            EXPECT_EQ(fail(1, 5), r.check5);
            if (r.fact != 0) {
                EXPECT_NEAR(UHX_RESULT(34, 1, 1, 1, 1), r.fact, 3e-4);
            }
        }
        if (r.sy2 == 40000) {
            EXPECT_EQ(UHX_RESULT(32, 1, 1, 1, 1), 40000.0f);
        }
    }
}

// Case 1, shell details:
//  - expansion-joint movement without a joint (K_J 10^20, type 0):
//    delta_J = sigma_s,m pi t_s (D_s + t_s)/(J K_s) = 1200.4 x 189/28.3e6
//    = 0.0080164 in (K_s = pi t_s (D_s + t_s) E_s/L); with the load-case
//    component in use (item 586 = 2) it is handed over as the case-1 input.
//  - joint type 96, item 1715 = 25: b = 0.75 D_s = 17.4375 in,
//    sigma_s,m = [a_o^2 (P_e - 22.977) + a_s^2 250]/(t_s (b + t_s)) = 1592.1 psi;
//    item 1715 = 0 or 150: p 33.333336, b = 15.5 in, sigma_s,m 1786.4 psi.
//  - main-shell compression with P_e -1000 psi, t_s,main 0.375 in:
//    sigma_s,m,main = [123.77 (-1022.98) + 135.14 (250)]/8.8594 = -10,478 psi;
//    S_s,b 12,000 passes check 7, 10,000 fails it, 10,480 passes, and
//    S_s,b equal to |sigma_s,m,main| passes;
//    with P_e -164.08 sigma_s,m,main > 0 and check 7 is 0 (an earlier
//    pass's failure does not stand).
TEST_F(UhxFixedStresses, JointMovementAndMainShell) {
    UhxFixedArgs a = run(1, 0, 250);
    ASSERT_TRUE(uhx_case_tubesheet_stresses(a));
    UHX_FAIL(1, 1, 7) = 9;
    ASSERT_EQ(uhx_case_shell_channel_stresses(a), UhxPassEnd::kDone);
    expect_rel(0.0080164, UHX_RESULT(107, 1, 1, 1, 1), 6e-4, "delta_J");
    EXPECT_EQ(fail(1, 7), 0);
    EXPECT_EQ(TS_COM_INPUT.load_case_1, 0.0);  // no load-case component
    RAW_INPUT(586) = 2;
    uhx_case_shell_channel_stresses(a);
    expect_rel(UHX_RESULT(107, 1, 1, 1, 1), TS_COM_INPUT.load_case_1, 1e-6, "handed delta_J");
    RAW_INPUT(586) = 0;
    TS_COM_INPUT = {};

    const struct {
        float item1715;
        double b, sigma_sm;
    } rows[] = {{25, 17.4375, 1592.1}, {0, 15.5, 1786.4}, {150, 15.5, 1786.4}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.item1715);
        a = run(1, 0, 250);
        ASSERT_TRUE(uhx_case_tubesheet_stresses(a));
        UHX_FIXED_WORK.has96 = 1;
        RAW_INPUT(1715) = r.item1715;
        ASSERT_EQ(uhx_case_shell_channel_stresses(a), UhxPassEnd::kDone);
        expect_rel(r.b, rec(uxr::kReducedB), 1e-6, "b");
        expect_rel(r.sigma_sm, rec(uxr::kSigmaSm), 6e-4, "sigma_s,m at b");
        EXPECT_EQ(rec(uxr::kSigmaSm), UHX_RESULT(26, 1, 1, 1, 1));
    }
    UHX_FIXED_WORK.has96 = 0;

    const struct {
        float s_sb;
        std::int64_t check7;
    } limits[] = {{12000, 0}, {10000, 1}, {10480, 0}};
    for (const auto& r : limits) {
        SCOPED_TRACE(r.s_sb);
        a = run(1, 0, 250);
        ASSERT_TRUE(uhx_case_tubesheet_stresses(a));
        UHX_REC(uxr::kPe) = -1000.0f;
        UHX_REC(uxr::kShellThkMain) = 0.375f;
        UHX_REC(215) = 0.0f;
        ZARR19(comp::kRearHeadCylinder) = r.s_sb;
        UHX_FIXED_WORK.opt1656 = 2;  // whatever check 5 does, no re-run
        uhx_case_shell_channel_stresses(a);
        expect_rel(-10477.5, rec(uxr::kSigmaSmMain), 6e-4, "sigma_s,m,main");
        EXPECT_EQ(fail(1, 7), r.check7);
    }
    ZARR19(comp::kRearHeadCylinder) = -rec(uxr::kSigmaSmMain);
    uhx_case_shell_channel_stresses(a);
    EXPECT_EQ(fail(1, 7), 0);
}

// Two-diameter shell, case 1 in the uncorroded condition (no ring design):
// D_1 23.25, t_1 0.375 in; cone 30 deg, t_k 0.5 in, D_k1 23.25, D_k2 35 in;
// large cylinder 35 x 0.5 in.
//   sigma_1 = sigma_s,m of the plain shell = 1200.4 psi;
//   sigma_k(D) = a_o^2/(t_k (D + t_k) cos a) [P_e + (D^2/(4 a_o^2) - 1)(-250)]
//     + D^2/(4 t_k (D + t_k) cos a) 250: sigma_k1 = 12.035 (-187.05) + 13.141
//     (250) = 1034.1 psi, sigma_k2 691.81 psi; sigma_lc (cos 1) 599.13 psi.
TEST_F(UhxFixedStresses, TwoDiameterShell) {
    const UhxFixedArgs a = run(1, 0, 250);
    ASSERT_TRUE(uhx_case_tubesheet_stresses(a));
    ZTYP(comp::kShell) = 60;
    UHX_FIXED_WORK.ksk_d1 = 23.25f;
    UHX_FIXED_WORK.ksk_t1 = 0.375f;
    KETTLE_GEOMETRY = {30.0f, 0.5f, 23.25f, 35.0f, 35.0f, 0.5f};
    JUNCTION_LOADS.from_tubesheet(1) = 7.0f;
    UHX_FIXED_WORK.cond = 2;
    uhx_case_shell_channel_stresses(a);
    expect_rel(1200.4, rec(uxr::kSigma1), 6e-4, "sigma_1");
    expect_rel(1034.1, rec(uxr::kSigmaK1), 6e-4, "sigma_k1");
    expect_rel(691.81, rec(uxr::kSigmaK2), 6e-4, "sigma_k2");
    expect_rel(599.13, rec(uxr::kSigmaLc), 6e-4, "sigma_lc");
    EXPECT_EQ(JUNCTION_LOADS.from_tubesheet(1), 7.0f);  // no ring design
    // The report's table of the parts: the four at the case's side, row and
    // condition, the other condition untouched.
    const std::int64_t side = UHX_FIXED_WORK.side;
    EXPECT_EQ(UHX_SHELL_PART_STRESS(1, side, 1, 2), rec(uxr::kSigma1));
    EXPECT_EQ(UHX_SHELL_PART_STRESS(2, side, 1, 2), rec(uxr::kSigmaK1));
    EXPECT_EQ(UHX_SHELL_PART_STRESS(3, side, 1, 2), rec(uxr::kSigmaK2));
    EXPECT_EQ(UHX_SHELL_PART_STRESS(4, side, 1, 2), rec(uxr::kSigmaLc));
    EXPECT_EQ(UHX_SHELL_PART_STRESS(1, side, 1, 1), 0.0f);
    ZTYP(comp::kShell) = 0;
    KETTLE_GEOMETRY = {};
    JUNCTION_LOADS = {};
}

// Channel re-run, case 1 (sigma_c = 3813.5 + 22,995 = 26,808 psi): S_c
// 15,000 psi puts 1.5 S_c = 22,500 below sigma_c and S_PS,c = 45,000 above;
// S*_c = min(30,000, 22,500): fact_c = 1.4 - 0.4 (22,995/22,500) = 0.99120,
// re-run. S_c 8000 (S_PS,c 24,000 < sigma_c): check 6 fails, no re-run.
TEST_F(UhxFixedStresses, ChannelRerunDecision) {
    const struct {
        float s_c;
        UhxPassEnd end;
        std::int64_t check6;
    } rows[] = {{15000, UhxPassEnd::kChannelRerun, 1}, {8000, UhxPassEnd::kDone, 1}, {20000, UhxPassEnd::kDone, 0}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.s_c);
        const UhxFixedArgs a = run(1, 0, 250);
        ASSERT_TRUE(uhx_case_tubesheet_stresses(a));
        UHX_FIXED_WORK.h_nom = 0.0f;
        UHX_FIXED_WORK.sy2_c = 0.0f;
        UHX_REC(uxr::kFps) = 3.0f;
        UHX_REC(uxr::kChannelAllowable) = r.s_c;
        UHX_REC(uxr::kChannelYield) = 30000.0f;
        UHX_REC(uxr::kFactC) = 1.0f;
        EXPECT_EQ(uhx_case_shell_channel_stresses(a), r.end);
        EXPECT_EQ(fail(1, 6), r.check6);
        if (r.end == UhxPassEnd::kChannelRerun) {
            EXPECT_EQ(UHX_FIXED_WORK.plast_c, 1);
            EXPECT_NEAR(rec(uxr::kFactC), 0.99120, 3e-4);
        }
    }
}

// Allowables by case group: case 4 sends the shell allowable (1.5 S_s =
// 30,000 psi) to the operating word and the channel's to the design word;
// operating case 5 takes S_PS,s = max(3 S_s, S_y2,s): 60,000 psi, or
// 70,000 with S_y2,s 70,000 (label 2).
TEST_F(UhxFixedStresses, AllowablesByCaseGroup) {
    UhxFixedArgs a = run(4, 0, 250);
    ASSERT_TRUE(uhx_case_tubesheet_stresses(a));
    UHX_FIXED_WORK.shell_allow_des = UHX_FIXED_WORK.channel_allow_opr = -1.0f;
    uhx_case_shell_channel_stresses(a);
    EXPECT_EQ(UHX_FIXED_WORK.shell_allow_opr, 30000.0f);
    EXPECT_EQ(UHX_FIXED_WORK.shell_allow_des, -1.0f);
    EXPECT_EQ(UHX_FIXED_WORK.channel_allow_des, 30000.0f);
    EXPECT_EQ(UHX_FIXED_WORK.channel_allow_opr, -1.0f);
    for (float sy2 : {0.0f, 70000.0f}) {
        SCOPED_TRACE(sy2);
        a = run(5, 0, 250);
        ASSERT_TRUE(uhx_case_tubesheet_stresses(a));
        UHX_REC(uxr::kFps) = 3.0f;
        UHX_FIXED_WORK.sy2_s = sy2;
        uhx_case_shell_channel_stresses(a);
        EXPECT_EQ(rec(uxr::kSigmaSAll), sy2 > 0 ? 70000.0f : 60000.0f);
        EXPECT_EQ(rec(uxr::kShellLabel), sy2 > 0 ? 2.0f : 3.0f);
    }
}

// Case 2 with P_e = 0: every tube stress is 150 x_s/(x_t - x_s) = 452.8 psi,
// nothing is compressive: S_tb and F_s are 0 and check 4 is 0 whatever an
// earlier pass left.
TEST_F(UhxFixedStresses, NoCompressiveTubeStress) {
    const UhxFixedArgs a = run(2, 150, 0);
    UHX_REC(uxr::kPe) = 0.0f;
    UHX_FAIL(1, 2, 4) = 1;
    ASSERT_TRUE(uhx_case_tubesheet_stresses(a));
    for (int word : {uxr::kSigmaTo, uxr::kSigmaT1, uxr::kSigmaT2}) expect_rel(452.8, rec(word), 6e-4, "sigma_t");
    EXPECT_EQ(rec(uxr::kStb), 0.0f);
    EXPECT_EQ(rec(uxr::kFs), 0.0f);
    EXPECT_EQ(UHX_RESULT(82, 1, 1, 2, 1), 0.0f);
    EXPECT_EQ(fail(2, 4), 0);
}

}  // namespace
