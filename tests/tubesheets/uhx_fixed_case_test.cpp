// The case body of the ASME fixed-tubesheet analysis (VIII-1 UHX-13.5) from
// the stiffnesses to the effective pressure, against hand calculations with
// the UHX-13 formulas and exact Kelvin functions, in US customary and SI runs.
//
// The exchanger (configuration a): shell and channel 23.25 in inside,
// 0.375 in thick; 450 tubes 0.75 x 0.065 in on a 0.9375 in triangular pitch,
// D_o = 22.25 in, a_o = 11.125 in; tubesheet A = 24 in, h = 1.5 in; shell
// length L = 189 in (tubes 192 in); E = E_s = E_c = E_t = 28.3e6 psi, every
// Poisson's ratio 0.3; no joint, no band, no lane.
#include <gtest/gtest.h>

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
#include "tubesheets/asme/uhx_fixed_case.h"
#include "uhx_fixture.h"
#include "tubesheets/asme/uhx_fixed_section.h"

namespace mr = material_record;
using namespace lookup_test;
using uhx_test::kPsi;
using uhx_test::plate;

namespace {

class UhxFixedCase : public uhx_test::UhxFixedFixture {};


void expect_rel(double expected, double actual, double tolerance, const char* what) {
    EXPECT_NEAR(actual, expected, std::fabs(expected) * tolerance) << what;
}

// Kelvin-function coefficients of UHX-13.5.4 with exact ber, bei, ber', bei'
// (mpmath): nu* 0.35774 at X_a 4.1989 (the exchanger); nu* 0.3 at X_a 35 and
// 40, reached while a thin tubesheet is designed up, where a 16-term series
// alone is far off.
TEST(UhxKelvinCoefficients, AgainstExactFunctions) {
    const struct {
        double xa, nu_star, zd, zv, zm;
    } rows[] = {
        {4.198877792, 0.35774, 0.020698153, 0.057393101, 0.34945857},
        {35.0, 0.3, 3.3441453e-5, 8.2246128e-4, 0.040722739},
        {40.0, 0.3, 2.2365642e-5, 6.2914965e-4, 0.035598724},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.xa);
        const UhxKelvinCoefficients z = uhx_kelvin_coefficients(r.xa, r.nu_star);
        expect_rel(r.zd, z.zd, 2e-4, "Zd");
        expect_rel(r.zv, z.zv, 2e-4, "Zv");
        expect_rel(r.zm, z.zm, 2e-4, "Zm");
        expect_rel(r.zv, z.zw, 2e-4, "Zw = Zv");  // Z_w equals Z_v (UHX-13.5.4)
    }
}

// Design cases 1 (P_t 250 psi) and 2 (P_s 150 psi), hand calculation:
//   h/p = 1.5/0.9375 = 1.6; E*/E 0.26175, nu* 0.35774 (UHX-11.5.2, mu* 0.27433);
//   K_s = pi 0.375 (23.625) 28.3e6 / 189 = 4167.6e3; K_t = pi 0.065 (0.685)
//   28.3e6 / 189 = 20.945e3; K_s,t = K_s / (450 K_t) = 0.44217;
//   beta = [12 (0.91)]^1/4 / sqrt(23.625 x 0.375) = 0.61074;
//   k = beta E t^3 / (6 x 0.91) = 166,933; lambda = (6 x 23.25/1.5^3) k
//   (1 + h beta + h^2 beta^2/2) = 16.116e6 (shell and channel);
//   X_a = [24 (1 - nu*^2) 450 E_t t_t (d_t - t_t) a_o^2 / (E* L h^3)]^1/4 = 4.1989;
//   K = 24/22.25 = 1.07865; F = (1 - nu*)/E* (2 lambda + E ln K) = 2.9805;
//   Phi = (1 + nu*) F = 4.0467; Q_1 = (rho_s - 1 - Phi Z_v)/(1 + Phi Z_m) = -0.077588;
//   U = [Z_w + (rho_s - 1) Z_m] X_a^4 / (1 + Phi Z_m) = 9.4120;
//   case 1: P'_t = [x_t + 2 (1 - x_t) nu_t + 1/K_s,t] 250 = 780.46 psi,
//     P_omega = (U/a_o^2) omega*_c P_t = -39.577 psi, P_e = -164.08 psi;
//   case 2: P'_s = [x_s + 2 (1 - x_s) nu_t + 2 (D_s/D_o)^2 nu_s / K_s,t
//     - (rho_s^2 - 1)/K_s,t] 150 = 310.39 psi, P_e = 66.856 psi.
TEST_F(UhxFixedCase, DesignCasesAgainstHandCalculation) {
    const struct {
        std::int64_t load_case;
        float ps, pt;                       // psi
        double pt_prime, ps_prime, p_omega, pe;  // psi
    } rows[] = {
        {1, 0, 250, 780.4558, 0.0, -39.5766, -164.0756},
        {2, 150, 0, 0.0, 310.3935, 23.7460, 66.8561},
    };
    // The quantities of the geometry and materials alone, the same in either
    // case: expected value, record word, relative tolerance.
    const struct {
        double value;
        int word;
        double tolerance;
        const char* name;
    } geometry_values[] = {
        {1.6, uxr::kHOverP, 1e-6, "h/p"},         {0.26175, uxr::kEStarRatio, 2e-4, "E*/E"},
        {0.35774, uxr::kNuStar, 2e-4, "nu*"},     {0.44217, uxr::kKst, 1e-4, "Ks,t"},
        {4.1989, uxr::kXa, 1e-4, "Xa"},           {1.07865, uxr::kKRatio, 1e-5, "K"},
        {2.9805, uxr::kF, 2e-4, "F"},             {4.0467, uxr::kPhi, 2e-4, "Phi"},
        {0.020698, uxr::kZd, 3e-4, "Zd"},         {0.057393, uxr::kZv, 3e-4, "Zv"},
        {0.057393, uxr::kZw, 3e-4, "Zw"},         {0.34946, uxr::kZm, 3e-4, "Zm"},
        {-0.077588, uxr::kQ1, 5e-4, "Q1"},        {9.4120, uxr::kU, 3e-4, "U"},
    };
    for (bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "SI" : "US");
        if (metric) si();
        const double p = metric ? kPsi : 1.0;
        for (const auto& r : rows) {
            SCOPED_TRACE(r.load_case);
            UhxFixedArgs a = args();
            prepare(a, r.load_case, r.ps, r.pt);
            run_case(a);
            for (const auto& v : geometry_values) expect_rel(v.value, rec(v.word), v.tolerance, v.name);
            EXPECT_EQ(rec(uxr::kJ), 1.0f);
            EXPECT_EQ(rec(uxr::kGamma), 0.0f);  // design cases
            EXPECT_NEAR(rec(uxr::kPtPrime), r.pt_prime * p, 3e-4 * 780.46 * p);
            EXPECT_NEAR(rec(uxr::kPsPrime), r.ps_prime * p, 3e-4 * 310.39 * p);
            // A shell of one diameter forms P's with its own nu_s.
            EXPECT_EQ(rec(uxr::kNuSOfPs), rec(uxr::kNuS));
            EXPECT_NEAR(rec(uxr::kPOmega), r.p_omega * p, 5e-4 * 40 * p);
            expect_rel(r.pe * p, rec(uxr::kPe), 5e-4, "Pe");
            EXPECT_EQ(UHX_RESULT(11, 1, 1, r.load_case, 1), rec(uxr::kPe));
            EXPECT_EQ(UHX_RESULT(61, 1, 1, r.load_case, 1), rec(uxr::kPe));  // elastic copy
            EXPECT_EQ(UHX_RESULT(42, 1, 1, r.load_case, 1), rec(uxr::kU));
        }
    }
}

// Gasketed configurations zero the coefficients of the gasketed member:
// d both shell and channel, b and c the channel only (UHX-13.5.3).
TEST_F(UhxFixedCase, GasketedConfigurationsZeroTheirMembers) {
    const struct {
        float config;
        bool shell_zero;
    } rows[] = {{2, false}, {3, false}, {4, true}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.config);
        UhxFixedArgs a = args();
        prepare(a, 1, 0, 250);
        a.config = r.config;
        ASSERT_TRUE(uhx_case_stiffness(a));
        for (int word : {uxr::kBetaC, uxr::kKcSmall, uxr::kLambdaC, uxr::kDeltaC}) EXPECT_EQ(rec(word), 0.0f) << word;
        for (int word : {uxr::kBetaS, uxr::kKsSmall, uxr::kLambdaS, uxr::kDeltaS})
            EXPECT_EQ(rec(word) == 0.0f, r.shell_zero) << word;
    }
}

// Expansion-joint factor J = 1/(K_s/K_J + 1): K_J 0 means no joint
// (10^20, J = 1); K_J 4167.6e3 lb/in (= K_s) gives J = 0.5.
TEST_F(UhxFixedCase, ExpansionJointFactor) {
    UhxFixedArgs a = args();
    prepare(a, 1, 0, 250);
    ASSERT_TRUE(uhx_case_stiffness(a));
    EXPECT_EQ(UHX_FIXED_WORK.kj, 1.0e20f);
    EXPECT_EQ(rec(uxr::kJ), 1.0f);
    a.kj = rec(uxr::kKs);
    ASSERT_TRUE(uhx_case_stiffness(a));
    EXPECT_NEAR(rec(uxr::kJ), 0.5f, 1e-6f);
    a.kj = -1.0f;  // not positive: no joint
    ASSERT_TRUE(uhx_case_stiffness(a));
    EXPECT_EQ(rec(uxr::kJ), 1.0f);
}

// Shell band t_s,1 0.5 in: l_min = 1.8 sqrt(23.25 x 0.5) = 6.1371 in, raised
// to 6.1875 in (1/16 in); a given 4 in is shorter: warning 953, 4 in used.
// K_s,band = pi (23.25 + 0.375) / [(189 - 2 l_1)/(E 0.375) + 2 l_1/(E 0.5)].
TEST_F(UhxFixedCase, ShellBandLength) {
    const struct {
        float user, used;
        int messages;
    } rows[] = {{0, 6.1875f, 0}, {4, 4, 1}, {7, 7, 0}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.user);
        fresh_messages();
        UhxFixedArgs a = args();
        prepare(a, 1, 0, 250);
        UHX_REC(uxr::kBandThk) = 0.5f;
        UHX_REC(uxr::kBandModulus) = 0.0f;
        UHX_FIXED_WORK.band_length_user = r.user;
        ASSERT_TRUE(uhx_case_stiffness(a));
        EXPECT_NEAR(rec(uxr::kBandMinLength), 6.13712f, 1e-4f);
        EXPECT_FLOAT_EQ(rec(uxr::kBandLength), r.used);
        EXPECT_EQ(rec(uxr::kBandModulus), 28.3e6f);
        const double l1 = r.used, e = 28.3e6;
        const double ks_band = 3.1415927 * 23.625 / ((189.0 - 2 * l1) / (e * 0.375) + 2 * l1 / (e * 0.5));
        expect_rel(ks_band, rec(uxr::kKsBand), 1e-5, "Ks,band");
        expect_rel(ks_band / (450 * rec(uxr::kKt)), rec(uxr::kKst), 1e-5, "Ks,t");
        EXPECT_EQ(count("Message,Warning; 953;11;"), r.messages) << message_lines();
    }
}

// The corroded condition governs the final pass (the uncorroded pass failed
// nothing and needed no thicker plate): the shell next to the tubesheet is
// the band's net wall (0.5 in), the shell away from it keeps its own
// (0.375 in), and the shell's stiffness with the band takes each wall on its
// own length, L = 189 in, l_1 = 6.1875 in, E = Es,1 = 28.3E6 psi:
//   Ks,band = pi (23.25 + 0.375) / [(189 - 12.375)/(28.3E6 x 0.375)
//             + 12.375/(28.3E6 x 0.5)] = 74.2201 / 1.751767E-5 = 4236873 lbf/in
//   (the band's wall for both, 0.5 in, would give 5586092 lbf/in);
//   Ks,main = pi x 0.375 x 23.625 x 28.3E6 / 189 = 4167519 lbf/in.
// SI: L = 4800.6 mm, l_1 = 1.8 sqrt(590.55 x 12.7) = 155.88 raised to 156 mm,
// E = 195121.6 N/mm2:
//   Ks,band = pi x 600.075 / [4488.6/(195121.6 x 9.525) + 312/(195121.6 x
//             12.7)] = 741899 N/mm; Ks,main = pi x 9.525 x 600.075 x 195121.6
//             / 4800.6 = 729844 N/mm.
TEST_F(UhxFixedCase, CorrodedFinalPassKeepsTheMainShellWall) {
    for (bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "SI" : "US");
        if (metric) si();
        const float f = LENGTH_PER_INCH();
        UhxFixedArgs a = args();
        prepare(a, 1, 0, 250);
        UHX_REC(uxr::kBandThk) = UHX_REC(uxr::kBandThkNet) = 0.5f * f;
        UHX_REC(uxr::kBandModulus) = 0.0f;
        UHX_REC(uxr::kHCorroded) = 1.5f * f;
        UHX_REC(uxr::kHReqCorroded) = 1.2f * f;
        UHX_FIXED_WORK.h_req = 1.0f * f;
        uhx_after_uncorroded_pass(a);
        EXPECT_EQ(UHX_FIXED_WORK.cond, 1);
        EXPECT_EQ(rec(uxr::kShellThkMain), 0.375f * f);
        EXPECT_EQ(rec(uxr::kShellThk), 0.5f * f);
        ASSERT_TRUE(uhx_case_stiffness(a));
        expect_rel(metric ? 741899.0 : 4236873.0, rec(uxr::kKsBand), 1e-5, "Ks,band");
        expect_rel(metric ? 729844.0 : 4167519.0, rec(uxr::kKsMain), 1e-5, "Ks,main");
    }
}

// Differential expansion of operating cases: gamma = [alpha_t (T_t - T_a) -
// alpha_s (T_s - T_a)] L; no temperature change gives 10^-6 (not
// (alpha_t - alpha_s) L); gamma_max keeps the largest magnitude with its sign.
TEST_F(UhxFixedCase, DifferentialExpansionOfOperatingCases) {
    UhxFixedArgs a = args();
    prepare(a, 5, 0, 0);
    const float ta = rec(uxr::kAmbient);
    UHX_REC(uxr::kAlphaT) = 7.0e-6f;
    UHX_REC(uxr::kAlphaS) = 6.5e-6f;
    UHX_FIXED_WORK.tube_temp_case = UHX_FIXED_WORK.shell_temp_case = ta;
    ASSERT_TRUE(uhx_case_stiffness(a));
    EXPECT_EQ(rec(uxr::kGamma), 1.0e-6f);
    // 189 x (7e-6 x 200 - 6.5e-6 x 100) = 0.14175 in.
    UHX_FIXED_WORK.tube_temp_case = ta + 200;
    UHX_FIXED_WORK.shell_temp_case = ta + 100;
    ASSERT_TRUE(uhx_case_stiffness(a));
    EXPECT_NEAR(rec(uxr::kGamma), 0.14175f, 1e-6f);
    // Trial values of the expansion search: -0.3 then 0.2 keeps -0.3.
    UHX_REC(uxr::kGammaMax) = 0.0f;
    UHX_FIXED_WORK.phase = 1;
    for (float trial : {-0.3f, 0.2f}) {
        UHX_FIXED_WORK.gamma_trial = trial;
        ASSERT_TRUE(uhx_case_stiffness(a));
        EXPECT_EQ(rec(uxr::kGamma), trial);
    }
    EXPECT_EQ(rec(uxr::kGammaMax), -0.3f);
    EXPECT_EQ(ZARR24(slot::kTubeSide), -0.3f);
}

// Maximum thickness of a designed tubesheet: 10 x 1.0 in US, lowered to the
// 20 in | 500 mm limit; the test applies whatever the design is for, and not
// to a given thickness.
TEST_F(UhxFixedCase, MaximumThicknessOfADesignedTubesheet) {
    for (bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "SI" : "US");
        if (metric) si();
        const float f = LENGTH_PER_INCH();
        UhxFixedArgs a = args();
        prepare(a, 1, 0, 250);
        UHX_REC(uxr::kMaxThkFactor) = 30.0f * f;  // 30 in > the limit
        UHX_FIXED_WORK.h = 21.0f * f;
        EXPECT_TRUE(uhx_case_stiffness(a));  // thickness given
        a.user_thk = 0.0f;
        for (std::int64_t design_for : {0, 1, 2, 3}) {
            UHX_FIXED_WORK.design_for = design_for;
            EXPECT_FALSE(uhx_case_stiffness(a)) << design_for;
        }
        EXPECT_EQ(UHX_FIXED_WORK.thk_max, metric ? 500.0f : 20.0f);
        UHX_FIXED_WORK.h = 19.0f * f;
        EXPECT_TRUE(uhx_case_stiffness(a));
    }
}

// Conical channel of the front head (type 25, no material): alpha_k 30 deg,
// large end 30 in, c_k 0.125 in: beta_c = [12 x 0.91]^1/4 / sqrt(23.625 x
// 0.375 x tan 30) = 0.80377; C0 = 3 - 2 sqrt(sin 30)/(beta_c 23.25) = 2.92432;
// D_k = 30.25 in; l_k = 0.7 [sqrt(23.25 x 0.375/cos 30) + sqrt(30.25 x
// 0.375/cos 30)] = 4.7545 in. A flat cone (alpha_k 0) has no finite cone
// terms: its channel terms are taken as 0 and the case stays finite.
TEST_F(UhxFixedCase, ConicalChannel) {
    ZTYP(comp::kFrontHeadCylinder) = 25;
    ZARR21(comp::kBellows) = 30;
    ZARR26(comp::kBellows) = 0.125f;
    ZDIMG(comp::kFrontHeadCover) = 30;
    UhxFixedArgs a = args();
    prepare(a, 1, 0, 250);
    run_case(a);
    EXPECT_NEAR(rec(uxr::kBetaC), 0.803775f, 1e-5f);
    EXPECT_EQ(UHX_CONE_DATA(1, 1, 1), 30.0f);
    EXPECT_NEAR(UHX_CONE_DATA(7, 1, 1), 2.924324f, 1e-5f);
    EXPECT_FLOAT_EQ(UHX_CONE_DATA(3, 1, 1), 30.25f);
    EXPECT_NEAR(UHX_CONE_DATA(4, 1, 1), 4.75450f, 1e-4f);
    EXPECT_FLOAT_EQ(UHX_CONE_DATA(5, 1, 1), 0.125f);
    EXPECT_GT(rec(uxr::kLambdaC), 0.0f);
    EXPECT_TRUE(std::isfinite(rec(uxr::kPe)));
    // The stress step's edge terms: C_m = C1 = tan 30/C0 = 0.197431, C_mtheta
    // = C2 = sqrt(sin 30)/C0 = 0.241801, zeta_c = C6; the angle for cos alpha.
    EXPECT_EQ(UHX_FIXED_WORK.cone_angle, 30.0f);
    EXPECT_NEAR(UHX_FIXED_WORK.cone_cm, 0.197431f, 1e-5f);
    EXPECT_NEAR(UHX_FIXED_WORK.cone_cm_theta, 0.241801f, 1e-5f);
    EXPECT_EQ(UHX_FIXED_WORK.cone_zeta_c, UHX_CONE_DATA(12, 1, 1));
    EXPECT_NE(UHX_FIXED_WORK.cone_zeta_c, 0.0f);

    ZDIMG(comp::kFrontHeadCover) = 0;
    prepare(a, 1, 0, 250);
    run_case(a);
    for (int word : {uxr::kBetaC, uxr::kKcSmall, uxr::kLambdaC, uxr::kDeltaC, uxr::kOmegaC})
        EXPECT_EQ(rec(word), 0.0f) << word;
    EXPECT_TRUE(std::isfinite(rec(uxr::kPe)));
    EXPECT_TRUE(std::isfinite(rec(uxr::kQ2)));
    EXPECT_EQ(UHX_FIXED_WORK.cone_cm, 0.0f);
    EXPECT_EQ(UHX_FIXED_WORK.cone_zeta_c, 0.0f);
}

}  // namespace
