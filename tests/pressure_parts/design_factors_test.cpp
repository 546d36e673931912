// The margins of the wall rules by code family: where the allowable-stress
// look-up answers an allowable stress (ASME, CODAP, EN) the design factor is 1
// and the test wall is held to 90 % of the yield strength; under AD 2000 the
// strength is the yield strength with S 1.5 and S' 1.05. Hand calculations of
// the published formulas, US customary and SI.
#include <cmath>
#include <string>

#include "cylinder_fixture.h"
#include "common/component_store.h"
#include "pressure_parts/cover_driver.h"
#include "pressure_parts/design_conditions.h"

using namespace cylinder_test;

namespace {

constexpr float kPsiPerMpa = 145.0377f;  // 1 N/mm2 = 145.0377 psi

class DesignFactors : public CylinderRun {
protected:
    void SetUp() override {
        CylinderRun::SetUp();
        TEMA_CLASS() = 4;
        EXCHANGER_TYPE() = 1;
    }
    // The BEM_CS shell: SA-106 B seamless pipe, 24 in OD, 150 psi at 300 F,
    // c 1/8 in (SI: 609.6 mm, 1.0342 N/mm2 at 148.89 C, c 3.175 mm).
    static void bem_shell(bool si_run) {
        si_run ? si() : us();
        ZMAT(comp::kShell) = 1230;
        ZOD(comp::kShell) = si_run ? 609.6f : 24.0f;
        ZNO(slot::kShellSide) = si_run ? 148.8889f : 300.0f;
        SS_DESIGN_PRESSURE() = si_run ? 1.0342f : 150.0f;
        ZDIMA(slot::kShellSide) = si_run ? 3.175f : 0.125f;
    }
    static float w(int word) { return COMPONENT_RECORD(word); }
    // The wall less its allowances (corrosion and mill tolerance).
    static float pressure_part(int required_word) { return w(required_word) - w(13) - std::fmax(0.0f, w(32)); }
};

// The factors the set-up gives a cylinder by code family, and the ones it
// uses: 1 and 1/0.9 where kind 5 is an allowable stress, 1.5 and 1.05 under
// AD 2000. A factor given in the input still wins.
TEST_F(DesignFactors, FactorsOfEachCodeFamily) {
    const struct {
        float code, design, test;
    } cases[] = {{1, 1.0f, 1.0f / 0.9f}, {2, 1.0f, 1.0f / 0.9f}, {4, 1.0f, 1.0f / 0.9f}, {3, 1.5f, 1.05f}};
    for (const auto& c : cases) {
        bem_shell(false);
        code(c.code);
        RAW_INPUT(1287) = 17100;  // K given, so every family designs the same shell
        B_CMPSET(1, 0, 0);
        EXPECT_FLOAT_EQ(w(26), c.design) << c.code;
        EXPECT_FLOAT_EQ(w(30), c.design) << c.code;
        EXPECT_FLOAT_EQ(w(45), c.test) << c.code;
        EXPECT_FLOAT_EQ(w(6), 17100.0f) << c.code;
        // 2 x 150 x 12 / (2 x 17100 / S + 150)
        EXPECT_NEAR(pressure_part(3), 3600.0f / (34200.0f / c.design + 150.0f), 1e-5f) << c.code;
    }
    // The AD 2000 factor given on the side's input (slot 181) wins there.
    code(3);
    ZDIMI(comp::kShellConnection) = 1.3f;
    B_CMPSET(1, 0, 0);
    EXPECT_FLOAT_EQ(w(26), 1.3f);
}

// BEM_CS shell, the published rule of the cylinder by its outside radius
// (Section VIII-1 Appendix 1-1): t = P Ro / (S E + 0.4 P).
// US: 150 x 12 / (17100 + 60) = 0.10490 in; the rule's own form
// 2 P Ro / (2 S E + P) = 3600 / 34350 = 0.10480 in.
// SI: S 17.1 ksi = 117.90 N/mm2: 1.0342 x 304.8 / (117.90 + 0.414) = 2.6643 mm;
// the rule's form 2.6620 mm. The test wall at 1.3 P against 0.9 x yield at
// the test temperature (35 ksi, 241.32 N/mm2): 2 x 195 x 12 / (2 x 0.9 x
// 35000 + 195) = 0.074056 in; SI 819.58 / (2 x 0.9 x 241.32 + 1.344) = 1.8810 mm.
TEST_F(DesignFactors, BemShellAgainstAppendix1Rule) {
    const struct {
        bool si;
        float appendix, rule, test, allowable, yield;
    } cases[] = {
        {false, 0.104895f, 0.104803f, 0.074056f, 17100.0f, 35000.0f},
        {true, 2.66430f, 2.66197f, 1.88101f, 17100.0f / kPsiPerMpa, 35000.0f / kPsiPerMpa},
    };
    for (const auto& c : cases) {
        bem_shell(c.si);
        B_CMPSET(1, 0, 0);
        EXPECT_FLOAT_EQ(w(2), 1.0f) << c.si;  // seamless
        EXPECT_NEAR(w(6), c.allowable, 1e-4f * c.allowable) << c.si;
        EXPECT_FLOAT_EQ(w(30), 1.0f) << c.si;
        const float wall = pressure_part(3);
        EXPECT_NEAR(wall, c.appendix, 0.005f * c.appendix) << c.si;
        EXPECT_NEAR(wall, c.rule, 2e-4f * c.rule) << c.si;
        // The test condition: yield at the test temperature, S' = 1/0.9.
        EXPECT_NEAR(w(41), c.yield, 1e-4f * c.yield) << c.si;
        EXPECT_NEAR(w(45), 1.11111f, 1e-5f) << c.si;
        EXPECT_NEAR(pressure_part(46), c.test, 2e-4f * c.test) << c.si;
        // The membrane stress of the test wall is 90 % of the yield strength:
        // P (Do - t) / (2 t) with the wall of the rule's form 2 P Ro / (2 f + P).
        EXPECT_NEAR(w(49) * (2.0f * (c.si ? 304.8f : 12.0f) - c.test) / (2.0f * c.test), 0.9f * c.yield,
                    1e-3f * c.yield)
            << c.si;
        // The example's given 3/8 in (9.525 mm) wall holds.
        EXPECT_LT(w(3), c.si ? 9.525f : 0.375f) << c.si;
    }
}

// Ends of an ASME run through the cover driver (S = 1 from the set-up):
// a hemispherical cover 24 in, 150 psi, K 20,000 psi at 200 F, c 1/8 in: the
// crown D' p / (4 K/S v + p) + c with D' = 2 (R + s): first 24 x 150 / 80150 +
// 0.125 = 0.16992 -> 3/16 in, then D' = 24.375: 0.045617 + 0.125 = 0.17062
// in (S 1.5 gave 0.19371). SI (609.6 mm, 1.0342, 137.90, 3.175): 4.3159 -> 5,
// D' 619.6 mm: 1.15956 + 3.175 = 4.3346 mm.
// A cone of 30 degrees, 24 in to 12 in, rated at its large end (Dk 24 in;
// the mean 36 / (2 cos 30) = 20.785 in is smaller): the wall starts at 2 mm
// + c and grows by 1/16 in until beta 1.5 K v / S reaches p: at 0.26624 in
// x = 0.14124/24 = 0.0058850, beta = 0.0062320, 186.96 psi; the edge zone
// (zone 0.7 sqrt(24 (t - c) / cos 30) = 1.3849 in, De = 24 - 2 (0.26624 +
// 0.5 x 1.3849) = 22.0826 in) 22.0826 x 150 / (2 x 20000 - 150) / cos 30 +
// 0.125 = 0.22098 in. SI (Dk 609.6 mm): 6.175 mm is too thin, 7.175 mm (x
// 4/609.6, beta 0.0074009, 1.53087 N/mm2), zone 37.144 mm, De 558.106 mm,
// edge 5.6007 mm; 7.175 -> 8 mm. (Re-derived by hand for the large-end
// rating; on 20.785 in the wall was the same 0.26624 in, 234.60 psi, edge
// 0.20742 in, and SI 6.175 mm -> 7 mm.)
TEST_F(DesignFactors, FormedHeadAndConeOfAnAsmeRun) {
    const struct {
        bool si;
        float crown, cone, edge, allowable, cone_final;
    } cases[] = {
        {false, 0.17062f, 0.26624f, 0.22098f, 186.96f, 0.3125f},
        {true, 4.33456f, 7.175f, 5.60065f, 1.53087f, 8.0f},
    };
    for (const auto& c : cases) {
        c.si ? si() : us();
        const float f = c.si ? 25.4f : 1.0f;
        ZNO(slot::kShellSide) = ZNO(slot::kTubeSide) = c.si ? 93.3333f : 200.0f;
        SS_DESIGN_PRESSURE() = TS_DESIGN_PRESSURE() = c.si ? 1.0342f : 150.0f;
        ZDIMA(slot::kShellSide) = ZDIMA(slot::kTubeSide) = 0.125f * f;
        ZDIMI(comp::kFloatingHeadFactorA) = ZDIMJ(comp::kFloatingHeadFactorA) = -1;  // no mill tolerance
        ZMAT(comp::kShellCover) = 1109;
        ZTYP(comp::kShellCover) = 7;
        ZOD(comp::kShellCover) = 24.0f * f;
        ZTKS(comp::kShellCover) = 0;
        B_COVER(7, 0);
        EXPECT_FLOAT_EQ(w(26), 1.0f) << c.si;
        EXPECT_FLOAT_EQ(w(30), 1.0f) << c.si;
        EXPECT_FLOAT_EQ(COMPONENT_RECORD(100 + 79), 1.0f) << c.si;  // S shown per case
        EXPECT_NEAR(COMPONENT_RECORD(100 + 52), c.crown, 1e-4f * f) << c.si;

        ZMAT(comp::kFrontHeadCover) = 1109;
        ZTYP(comp::kFrontHeadCover) = 6;
        ZOD(comp::kFrontHeadCover) = 24.0f * f;
        ZTKS(comp::kFrontHeadCover) = 0;
        ZDIMG(comp::kFrontHeadCover) = 30;
        ZDIMF(comp::kNozzleFirst) = 5;
        ZOD(comp::kNozzleFirst) = 12.0f * f;
        B_COVER(5, 1);
        EXPECT_FLOAT_EQ(COMPONENT_RECORD(100 + 32), 1.0f) << c.si;  // S of the design case
        EXPECT_NEAR(COMPONENT_RECORD(100 + 34), c.cone, 1e-4f * f) << c.si;
        EXPECT_NEAR(COMPONENT_RECORD(100 + 56), c.edge, 2e-4f * f) << c.si;
        EXPECT_NEAR(COMPONENT_RECORD(100 + 46), c.allowable, 2e-3f * c.allowable) << c.si;
        EXPECT_FLOAT_EQ(ZTKS(comp::kFrontHeadCover), c.cone_final) << c.si;
    }
}

// One test pressure a side: the shell cylinder and the shell cover (a 2:1
// head) take the same test-pressure factor (record word 34). Input
// processing leaves the side's factor of design code 3 in slot 184 (1.43
// unless given); the walls of every other code take their rules' 1.3, so
// 150 psi is tested at 1.3 x 150 = 195 psi (SI 1.3 x 1.0342 = 1.34446
// N/mm2) in both, and under design code 3 at 1.43 x 150 = 214.5 psi.
TEST_F(DesignFactors, OneTestFactorForTheWallsOfASide) {
    const struct {
        float code;
        bool si;
        float factor, test_pressure;
    } cases[] = {{1, false, 1.3f, 195.0f}, {1, true, 1.3f, 1.34446f}, {2, false, 1.3f, 195.0f},
                 {3, false, 1.43f, 214.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + (c.si ? " SI" : " US"));
        bem_shell(c.si);
        code(c.code);
        ZDIMI(comp::kShellRing) = ZDIMJ(comp::kShellRing) = 1.43f;  // as input processing leaves them
        B_CMPSET(1, 0, 0);
        EXPECT_FLOAT_EQ(w(34), c.factor);
        EXPECT_NEAR(w(49), c.test_pressure, c.test_pressure * 1e-5f);
        ZMAT(comp::kShellCover) = 1109;
        ZTYP(comp::kShellCover) = 2;
        ZOD(comp::kShellCover) = ZOD(comp::kShell);
        ZTKS(comp::kShellCover) = 0;
        B_COVER(7, 0);
        EXPECT_FLOAT_EQ(w(34), c.factor);
        EXPECT_NEAR(COMPONENT_RECORD(100 + 24), c.test_pressure, c.test_pressure * 1e-5f);
    }
}

// The cover driver's design factors: 1 for groups 6 and 10 too under ASME;
// 1.5 and 1.2 under AD 2000; a factor on the side's input wins either way.
TEST_F(DesignFactors, CoverDriverFactors) {
    const struct {
        float code, given, w26, w27;
    } cases[] = {{1, 0, 1.0f, 1.0f}, {3, 0, 1.5f, 1.2f}, {1, 1.4f, 1.4f, 1.0f}, {3, 1.4f, 1.4f, 1.2f}};
    for (const auto& c : cases) {
        us();
        code(c.code);
        ZNO(slot::kShellSide) = 200;
        SS_DESIGN_PRESSURE() = 150;
        ZDIMI(comp::kShellConnection) = c.given;
        RAW_INPUT(1287) = 0;
        ZMAT(comp::kShellCover) = 1109;
        ZTYP(comp::kShellCover) = 2;
        ZOD(comp::kShellCover) = 24;
        ZTKS(comp::kShellCover) = 0.5f;
        B_COVER(7, 0);
        EXPECT_FLOAT_EQ(w(26), c.w26) << c.code << " " << c.given;
        EXPECT_FLOAT_EQ(w(27), c.w27) << c.code << " " << c.given;
    }
}

}  // namespace
