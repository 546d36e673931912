// The German-code tubesheet calculation (AD 2000-Merkblatt B5 formulas in
// bar, N/mm2 and mm), hand-worked, run in US customary, SI (stress-unit and
// design-code-3 bar pressures) and metric units: every run gives one plate.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <vector>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/flange_input.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/tube_layout.h"
#include "common/tubesheet_rim_results.h"
#include "common/tubesheet_flange_link.h"
#include "common/tubesheet_rim_results.h"
#include "services/message_recorder.h"
#include "materials/lookup_fixture.h"
#include "pressure_parts/cylinder_fixture.h"
#include "tubesheets/tema/german_code_tubesheet.h"

namespace {

enum class Units { kUs, kSi, kSiCode3, kMetric };

constexpr float kSteel = 1109;  // SA-516 70 of the shipped ASME set

class GermanTubesheet : public cylinder_test::CylinderRun {
protected:
    void SetUp() override {
        CylinderRun::SetUp();
        clear_message_table();
        FLANGE_INPUT_BLOCK = {};
        TUBESHEET_FLANGE_LINK_BLOCK = {};
        LAYOUT_RESULT = {};
        use(Units::kSi);
    }
    void TearDown() override {
        LAYOUT_RESULT = {};
        FLANGE_INPUT_BLOCK = {};
        CylinderRun::TearDown();
    }

    void use(Units u) {
        units = u;
        switch (u) {
            case Units::kUs: us(); break;
            case Units::kSi: si(); code(1); break;
            case Units::kSiCode3: si(); code(3); break;
            case Units::kMetric:
                lookup_test::use_units(3);
                UNIT_SYSTEM_SLOT() = 3;
                code(1);
                break;
        }
        RUN_CONTROL(rc::kRound2) = u == Units::kUs ? 0.125f : 3.0f;
    }
    // Hand values in mm, N/mm2, bar and C, expressed in the run's units
    // (side pressures in the stress unit, in bar under design code 3).
    float len(float mm) const { return units == Units::kUs ? mm / 25.4f : mm; }
    float stress(float n_mm2) const {
        if (units == Units::kUs) return n_mm2 / 0.006894757f;
        if (units == Units::kMetric) return n_mm2 / 9.80665f;
        return n_mm2;
    }
    float pressure(float bar) const { return units == Units::kSiCode3 ? bar : stress(bar / 10.0f); }
    float force(float newton) const {
        if (units == Units::kUs) return newton / 4.448222f;
        if (units == Units::kMetric) return newton / 9.80665f;
        return newton;
    }
    float temp(float c) const { return units == Units::kUs ? c * 1.8f + 32.0f : c; }

    static float& P(int k) { return FLANGE_INPUT(k); }
    static float rec(int record, int w) { return COMPONENT_RECORD(ts_record_word(record, w)); }

    // A U-tube tubesheet: D1 = D2 = 600 mm, C 0.4 given, K = K20 = 205 N/mm2,
    // S 1.5 / 1.1; tubes 14 x 1 mm at 20 mm pitch with joint code 4, so
    // v = (20 - 14)/20 = 0.3; tube-side design pressure only.
    void u_tube(float pT_bar) {
        FLANGE_INPUT_BLOCK = {};
        P(1) = pressure(pT_bar);
        P(5) = P(6) = stress(205);
        P(9) = 1.5f, P(10) = 1.1f, P(11) = 1.5f, P(12) = 1.1f;
        P(16) = len(14), P(17) = len(12), P(19) = len(1000), P(32) = len(1);
        P(24) = 0.4f;
        P(25) = len(600), P(26) = 400, P(27) = len(20), P(28) = 1;
        P(29) = len(280), P(30) = len(700), P(33) = len(10), P(39) = len(760);
        P(40) = temp(100);
        P(42) = P(43) = P(44) = kSteel;
        P(48) = P(49) = len(600);
        P(52) = 4;
        P(53) = len(620), P(54) = len(10);
        ZNO(comp::kTubes) = 400;
        ZDIMD(comp::kTubes) = 0;
        RAW_INPUT(22) = temp(100);
    }
    // A fixed tubesheet: Di 600 mm, 400 tubes 19.75 x 2 mm (di 15.75) at a
    // pitch giving v = 0.3 with joint code 4, C 0.4, K 205 N/mm2; shell and
    // tubes at 20 C (no thermal strain); no expansion joint; buckling length
    // 5 m, so the tubes buckle under the plate-area force and the plate-area
    // rule governs.
    void fixed(float pT_bar, float pS_bar = 0.0f) {
        u_tube(pT_bar);
        P(2) = pressure(pS_bar);
        P(28) = 0;
        P(16) = len(19.75f), P(17) = len(15.75f), P(32) = len(2);
        P(27) = len(19.75f / 0.7f);
        P(19) = len(5000);
        P(36) = P(37) = temp(20);
        P(39) = 0;
        P(45) = P(46) = units == Units::kUs ? 12.0f / 1.8f : 12.0f;
        ZDIMB(comp::kTubes) = len(3000);
        RAW_INPUT(1376) = 1;
    }
    // A floating-head tubesheet of design diameter 500 mm.
    void floating(float pT_bar, float pS_bar) {
        u_tube(pT_bar);
        P(2) = pressure(pS_bar);
        P(28) = 2;
        P(31) = len(500);
    }

    void calculate(float component = 11) {
        COMPONENT_RECORD_BLOCK = {};
        CURRENT_COMPONENT() = component;
        B_TSPARM();
    }
    int messages(int number, int component) {
        char key[32];
        std::snprintf(key, sizeof key, ";%4d;%2d;", number, component);
        return count(key);
    }

    Units units = Units::kSi;
};

}  // namespace

// Kind 1 (B5 flat plate, s = C D sqrt(p S / (10 K v))):
// 0.4 x 600 x sqrt(40 x 1.5 / (10 x 205 x 0.3)) = 74.963 mm = 2.9513 in. The
// pressure arrives as 580.15 psi, 4.0 N/mm2, 40 bar (design code 3) or
// 0.40789 kgf/mm2; 4.0 N/mm2 taken as bar would give 23.71 mm.
TEST_F(GermanTubesheet, PlateThicknessInEveryUnitSystem) {
    for (Units u : {Units::kUs, Units::kSi, Units::kSiCode3, Units::kMetric}) {
        use(u);
        u_tube(40);
        calculate();
        const float tol = len(0.002f);
        EXPECT_NEAR(rec(1, 19), len(74.963f), tol) << static_cast<int>(u);
        EXPECT_NEAR(rec(1, 18), len(74.963f), tol);
        EXPECT_NEAR(ZDIMF(comp::kFrontCladding), len(74.963f), tol);
        EXPECT_NEAR(rec(1, 3), 0.3f, 1e-5f);
        EXPECT_EQ(rec(1, 20), 0.0f);  // no shell-side pressure
        // Tube-end force pi/4 x 14^2 x 40 / 10 = 615.75 N (138.43 lbf).
        EXPECT_NEAR(rec(1, 61), force(615.75f), force(0.05f));
        // The strength values go back in the run's unit.
        EXPECT_NEAR(rec(1, 71), stress(205), stress(0.01f));
    }
    EXPECT_NEAR(rec(1, 18), 74.963f, 0.002f);  // metric
    use(Units::kUs);
    u_tube(40);
    calculate(12);
    EXPECT_NEAR(ZDIMF(comp::kRearCladding), 2.9513f, 1e-4f);
}

// Kind 0 plate-area rule: A2 = (600^2 - 400 x 15.75^2) / 0.3 = 869,250 mm2;
// 0.4 sqrt(869250 x 40 x 1.5 / (10 x 205)) = 63.802 mm = 2.5119 in. The
// force on the plate area of one tube, Aeff = pi/4 (600^2 - 400 x 19.75^2)
// / 400 = 400.53 mm2, times 40 bar / 10 = 1602.1 N, exceeds the Euler load
// of a 5 m tube, so the plate-area thickness is the result.
TEST_F(GermanTubesheet, FixedPlateAreaRule) {
    for (Units u : {Units::kUs, Units::kSi, Units::kSiCode3, Units::kMetric}) {
        use(u);
        fixed(40);
        calculate();
        const float tol = len(0.003f);
        EXPECT_NEAR(rec(1, 20), len(63.802f), tol) << static_cast<int>(u);
        EXPECT_NEAR(rec(1, 91), len(63.802f), tol);
        EXPECT_NEAR(rec(1, 18), len(63.802f), tol);
        EXPECT_NEAR(rec(1, 63), force(1602.1f), force(0.5f));
        EXPECT_GT(rec(1, 69), rec(1, 47));
        // pmax = |pT + pth| = 40 bar, stored in the side-pressure unit.
        EXPECT_NEAR(rec(1, 36), pressure(40), pressure(0.001f));
        // No reference diameter: no untubed strip, so no strip thickness.
        EXPECT_EQ(rec(1, 35), 0.0f);
        EXPECT_EQ(rec(1, 19), 0.0f);
        EXPECT_EQ(P(61), 0.0f);
    }
    EXPECT_NEAR(rec(1, 18), 63.802f, 0.003f);
    use(Units::kUs);
    fixed(40);
    calculate();
    EXPECT_NEAR(rec(1, 20), 2.5119f, 1e-4f);
}

// The widest untubed strip of a five-row field (rows at 0, +-20, +-40 mm)
// in a 150 mm reference diameter: |150 - 80| = 70 mm; strip rule
// 0.4 x 70 x sqrt(40 x 1.5 / (10 x 205)) = 4.7902 mm.
TEST_F(GermanTubesheet, UntubedStripRule) {
    for (Units u : {Units::kUs, Units::kSi}) {
        use(u);
        fixed(40);
        const float ys[] = {-40, -20, 0, 20, 40};
        for (int j = 1; j <= 5; ++j) {
            LAYOUT_RESULT.row_positions(j) = 3;
            LAYOUT_RESULT.row_x_start(j) = len(12.5f);
            LAYOUT_RESULT.row_elevation(j) = len(ys[j - 1]);
        }
        LAYOUT_RESULT.row_count = 5;
        LAYOUT_RESULT.row_x_pitch = len(25);
        LAYOUT_RESULT.row_pitch = len(20);
        P(39) = len(150);
        calculate();
        EXPECT_NEAR(rec(1, 35), len(70), len(1e-3f));
        EXPECT_NEAR(rec(1, 19), len(4.7902f), len(1e-3f));
        // Input item 77 gives the strip as a share of Di: 5 % of 600 = 30 mm.
        RAW_INPUT(77) = 5;
        calculate();
        EXPECT_NEAR(rec(1, 35), len(30), len(1e-3f));
        RAW_INPUT(77) = 0;
    }
}

// Rolled length: lW = s - c, at least 12 mm (a thickness of 12 mm or less
// then becomes 12 mm + c), at most 40 mm, input item 162 over both, 0 for
// joint codes 4 and 5. Kind 1 with joint code 1: v settles at 0.3 (effective
// hole diameter da = 14 mm), so s = 74.963 mm at 40 bar and
// 74.963 / sqrt(40) = 11.853 mm at 1 bar.
TEST_F(GermanTubesheet, RolledJointLength) {
    const struct {
        Units u;
        float pT, c1, c2, given, code;
        float s, lW, stress;  // mm, mm, N/mm2
    } cases[] = {
        // 74.963 - 3 = 71.96 > 40: 40 mm; AW = min(2 x 40, 1.4 x 40) = 56 mm2;
        // 615.75 N / 56 = 10.996 N/mm2.
        {Units::kSi, 40, 0, 0, 0, 1, 74.963f, 40, 10.996f},
        // 11.853 - 3 < 12: 12 mm, and s = 12 + 3 = 15 mm.
        {Units::kSi, 1, 0, 0, 0, 1, 15, 12, 0.0f},
        // Allowances 1 + 0.5 mm: s = 13.5 mm.
        {Units::kSi, 1, 1, 0.5f, 0, 1, 13.5f, 12, 0.0f},
        // Input item 162: 25 mm whatever the bounds; AW = 1.4 x 25 = 35 mm2.
        {Units::kSi, 40, 0, 0, 25, 1, 74.963f, 25, 17.593f},
        // Joint code 5: no rolled length, no joint stress.
        {Units::kSi, 40, 0, 0, 0, 5, 74.963f, 0, 0.0f},
        // US: 40 mm = 1.5748 in; s = 12/25.4 + 1/8 = 0.59744 in at 1 bar.
        {Units::kUs, 40, 0, 0, 0, 1, 74.963f, 40, 10.996f},
        {Units::kUs, 1, 0, 0, 0, 1, 12.0f + 3.175f, 12, 0.0f},
    };
    for (const auto& k : cases) {
        use(k.u);
        u_tube(k.pT);
        P(52) = k.code;
        RAW_INPUT(160) = len(k.c1);
        RAW_INPUT(161) = len(k.c2);
        RAW_INPUT(162) = len(k.given);
        calculate();
        EXPECT_NEAR(rec(1, 18), len(k.s), len(0.003f)) << k.pT << " " << k.code;
        EXPECT_NEAR(rec(1, 25), len(k.lW), len(1e-3f));
        if (k.stress > 0.0f) {
            EXPECT_NEAR(rec(1, 27), stress(k.stress), stress(0.002f));
        }
        if (k.lW == 0.0f) {
            EXPECT_EQ(rec(1, 27), 0.0f);
        }
    }
}

// Kind 0 shell expansion joint: input item 1376 = 2 sets one up whatever the
// strain (message 49), 1 never (P61 back to 0). With it, DJ = (700 + 620)/2 =
// 660 mm; peff = 40 + 10 (660^2 - 4 x 280^2) / 600^2 = 43.389 bar;
// Dt/D1 = 700/600 = 1.1667, R/Di = 0.46667: C3 between curves 2 (0.27227)
// and 3 (0.34191) = 0.31870; sJ = 0.31870 x 600 x sqrt(43.389 x 1.5 /
// (10 x 205 x 0.3)) = 62.206 mm.
TEST_F(GermanTubesheet, ExpansionJointByInputItem) {
    // Message 49 only where the design takes the joint (AD 2000, code 3);
    // under the ASME rules (code 1) the same joint is sized without a word.
    for (const auto& [u, told] : {std::pair{Units::kUs, 0}, std::pair{Units::kSi, 0}, std::pair{Units::kSiCode3, 1}}) {
        use(u);
        clear_message_table();
        fixed(40, 10);
        P(60) = len(700);
        P(61) = kSteel;
        P(63) = len(3);
        RAW_INPUT(1376) = 2;
        const int joints = messages(49, 11), lengths = messages(94, 11);
        calculate();
        EXPECT_EQ(messages(49, 11) - joints, told) << static_cast<int>(u);
        EXPECT_EQ(messages(94, 11) - lengths, 1);  // no strain, no expansion length
        EXPECT_NEAR(rec(1, 53), 0.31870f, 2e-5f);
        EXPECT_NEAR(rec(1, 92), pressure(43.389f), pressure(0.002f));
        EXPECT_NEAR(rec(1, 50), len(62.206f), len(0.003f));
        EXPECT_NEAR(rec(1, 18), len(62.206f), len(0.003f));
        EXPECT_EQ(P(61), kSteel);

        clear_message_table();
        fixed(40, 10);
        P(60) = len(700);
        P(61) = kSteel;
        RAW_INPUT(1376) = 1;
        const int before = messages(49, 11);
        calculate();
        EXPECT_EQ(messages(49, 11), before);
        EXPECT_EQ(P(61), 0.0f);
        EXPECT_NEAR(rec(1, 18), rec(1, 91), len(1e-4f));
    }
}

// A joint set up without a material takes the AD 2000 default plate only
// under that code family; under the others the design code's plate default
// (ASME 1109, CODAP 2203, EN 24000), never an AD 2000 number.
TEST_F(GermanTubesheet, JointWithoutMaterialTakesTheCodeFamilysPlate) {
    struct Case {
        float family, code, material;
    };
    const float held_family = CODE_FAMILY(), held_code = DESIGN_CODE();
    for (const Case& c : {Case{3, 3, 3049}, Case{1, 1, 1109}, Case{2, 2, 2203}, Case{4, 4, 24000}}) {
        use(Units::kSi);
        fixed(40, 10);
        CODE_FAMILY() = c.family;
        DESIGN_CODE() = c.code;
        P(60) = len(700);
        P(61) = 0.0f;
        P(63) = len(3);
        RAW_INPUT(1376) = 2;
        calculate();
        EXPECT_EQ(P(61), c.material) << c.family;
    }
    CODE_FAMILY() = held_family;
    DESIGN_CODE() = held_code;
}

// Kind 2: given stay tubes above the bundle's tubes are cut to the bundle
// (message 849); the shell-side force on the design circle,
// pi x 500^2 / 4 x 10 bar / 10 = 196,350 N, shared by 400 tubes: 490.87 N.
TEST_F(GermanTubesheet, FloatingStayTubes) {
    for (Units u : {Units::kUs, Units::kSi}) {
        use(u);
        clear_message_table();
        floating(0, 10);
        P(65) = 500;
        const int before = messages(849, 11);
        calculate();
        EXPECT_EQ(messages(849, 11) - before, 1) << static_cast<int>(u);
        EXPECT_NEAR(rec(1, 63), force(196350), force(5));
        EXPECT_NEAR(rec(1, 98), force(490.87f), force(0.02f));
    }
}

// Kind 2 with side 1 without flanged cover: no chart value there, so the
// side keeps its default factor 0.35; D1 = 620 - 2 x 10 = 600 mm:
// 0.35 x 600 x sqrt(40 x 1.5 / (10 x 205 x 0.3)) = 65.593 mm. Without a tube
// layout the ring scan has no ring, so all 400 tubes carry the load with
// Rm = 0.1 DF.
TEST_F(GermanTubesheet, FloatingSideWithoutCover) {
    for (Units u : {Units::kUs, Units::kSi}) {
        use(u);
        floating(40, 0);
        P(24) = 0;
        P(38) = 1;
        P(50) = len(620);
        P(51) = len(10);
        calculate();
        EXPECT_NEAR(rec(1, 8), 0.35f, 1e-6f) << static_cast<int>(u);
        EXPECT_NEAR(rec(1, 19), len(65.593f), len(0.003f));
        EXPECT_NEAR(rec(2, 10), 0.1f, 1e-6f);
        EXPECT_EQ(rec(1, 81), 400.0f);
    }
}

// The flange ring of the tubesheet: W = pi/4 s^2 (DTS - 2x), moments from the
// flange engine's forces and lever arm.
TEST_F(GermanTubesheet, FlangeRing) {
    u_tube(40);
    TUBESHEET_FLANGE_DATA(tf::TF_HOLE) = 22;
    TUBESHEET_FLANGE_DATA(tf::TF_FORCE1) = 1.0e5f;
    TUBESHEET_FLANGE_DATA(tf::TF_FORCE2) = 2.0e5f;
    TUBESHEET_FLANGE_DATA(tf::TF_ARM) = 40;
    calculate();
    // pi/4 x 74.963^2 x (760 - 44) = 3.1601e6 mm3; 4e6 N mm / W = 1.2658 N/mm2.
    EXPECT_NEAR(TUBESHEET_FLANGE_DATA(tf::TF_MODUL), 3.1601e6f, 400.0f);
    EXPECT_NEAR(TUBESHEET_FLANGE_DATA(tf::TF_MOM1), 4.0e6f, 1.0f);
    EXPECT_NEAR(TUBESHEET_FLANGE_DATA(tf::TF_SIG1), 1.2658f, 2e-4f);
    EXPECT_NEAR(TUBESHEET_FLANGE_DATA(tf::TF_ALLOW1), 205.0f / 1.5f, 1e-3f);
    EXPECT_NEAR(TUBESHEET_FLANGE_DATA(tf::TF_ALLOW2), 205.0f / 1.1f, 1e-3f);
    EXPECT_EQ(TUBESHEET_FLANGE_DATA(tf::TF_TEMP0), 20.0f);
    // The rim words of the report: the same values, by condition.
    EXPECT_EQ(TS_PARAMETER_RESULTS(rim::kHole), 22.0f);
    EXPECT_EQ(TS_PARAMETER_RESULTS(rim::kArm), 40.0f);
    EXPECT_NEAR(TS_PARAMETER_RESULTS(rim::kModulus), 3.1601e6f, 400.0f);
    EXPECT_NEAR(TS_RIM_CONDITION(1, rim::kMoment), 4.0e6f, 1.0f);
    EXPECT_NEAR(TS_RIM_CONDITION(2, rim::kMoment), 8.0e6f, 2.0f);  // 2e5 N x 40 mm
    EXPECT_NEAR(TS_RIM_CONDITION(1, rim::kStress), 1.2658f, 2e-4f);
    EXPECT_NEAR(TS_RIM_CONDITION(1, rim::kS), 1.5f, 1e-6f);
    EXPECT_NEAR(TS_RIM_CONDITION(2, rim::kS), 1.1f, 1e-6f);
    EXPECT_NEAR(TS_RIM_CONDITION(2, rim::kAllowable), 205.0f / 1.1f, 1e-3f);
    EXPECT_EQ(TS_RIM_CONDITION(2, rim::kTemperature), 20.0f);
    // The parameter words end in record 2 words 26-100.
    EXPECT_EQ(rec(2, 26), P(1));
    EXPECT_EQ(rec(2, 42), P(17));
    EXPECT_NEAR(P(17), 12.0f, 1e-6f);
}

// Two plates that name each other as the material above 1 in: the thickness
// look-up would alternate for ever. The pass with the second material comes
// back to the first, so the thicker first pass stands: K 10,000 psi,
// 0.4 x 23.622 x sqrt(580.15 x 1.5 / (10000 x 0.3)) = 5.0890 in (the second,
// K 20,000 psi, gives 3.5985 in).
// A US plate record naming `above` as its material above 1 in.
static material_record::Record plate(int number, int above, float ksi) {
    material_record::Record r = make_record(number, 1);
    r.set(4, 51);
    r.set(5, 1);
    r.set(13, 1.0f);
    r.set(15, static_cast<float>(above));
    set_curve(r, 146, -20, 100, 100, 500, {ksi, ksi, ksi, ksi, ksi});
    set_curve(r, 231, -325, 100, 100, 500, {29.4f, 28.8f, 28.3f, 27.7f, 27.3f});
    return r;
}

TEST_F(GermanTubesheet, MaterialPassesStopAtARepeat) {
    asme_files({lookup_test::substitute_plate(), plate(1201, 1202, 10), plate(1202, 1201, 20),
                plate(1203, 0, 15)});
    use(Units::kUs);
    u_tube(40);
    P(5) = P(6) = 0;
    P(42) = P(43) = 1201;
    P(44) = 1203;
    calculate();
    EXPECT_NEAR(rec(1, 18), 5.0890f, 2e-4f);
    EXPECT_NEAR(rec(1, 71), 10000.0f, 0.5f);
    EXPECT_EQ(P(42), 1201.0f);
    EXPECT_NEAR(ZDIMF(comp::kFrontCladding), 5.0890f, 2e-4f);
    EXPECT_EQ(messages(2002, 11), 0);
}

// A chain of 51 plates, each naming the next above 1 in: the 50th distinct
// material ends the passes with message 2002 (loop 61, limit 50); every pass
// gives 5.0890 in (K 10,000 psi), the first stands.
TEST_F(GermanTubesheet, MaterialPassesBounded) {
    std::vector<material_record::Record> records{lookup_test::substitute_plate(), plate(1300, 0, 15)};
    for (int m = 1201; m <= 1251; ++m) records.push_back(plate(m, m + 1, 10));
    asme_files(records);
    use(Units::kUs);
    u_tube(40);
    P(5) = P(6) = 0;
    P(42) = P(43) = 1201;
    P(44) = 1300;
    const int before = messages(2002, 11);
    calculate();
    EXPECT_EQ(messages(2002, 11) - before, 1);
    EXPECT_NEAR(rec(1, 18), 5.0890f, 2e-4f);
    EXPECT_EQ(P(42), 1201.0f);
}
