// Lowest MAWP per side, governing stress ratios and the test pressures of
// ASME VIII-1 UG-99(b)/(c) (hydrostatic, 1.3 x MAWP x stress ratio) and
// UG-100(b) (pneumatic, 1.1), in US customary and SI runs.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "checks/test_pressures.h"
#include "common/component_side.h"
#include "common/mawp_table.h"
#include "common/component_store.h"
#include "pressure_parts/cylinder_fixture.h"

namespace {

constexpr float kPsiToBar = 0.0689476f;    // 1 psi = 0.0689476 bar
constexpr float kPsiToNmm2 = 0.00689476f;  // 1 psi = 0.00689476 N/mm2

// One MAWP_TABLE row: design temperature, stress, MAWP; test temperature,
// stress, MAWP (stresses and MAWPs in psi, converted for SI runs).
struct Row {
    int component;
    float values[6];
};

class TestPressures : public cylinder_test::CylinderRun {
protected:
    void SetUp() override {
        CylinderRun::SetUp();
        MAWP_TABLE_BLOCK = {};
        COMPONENT_RECORD_BLOCK = {};
        COMPONENT_SIDE_BLOCK = {};
        EXCHANGER_TYPE() = 1.0f;
    }
    void TearDown() override {
        MAWP_TABLE_BLOCK = {};
        CylinderRun::TearDown();
    }

    // The US or SI run: stresses in psi or N/mm2, pressures in psi or bar.
    void units(bool si_run) {
        si_run ? si() : us();
        stress = si_run ? kPsiToNmm2 : 1.0f;
        pressure = si_run ? kPsiToBar : 1.0f;
    }
    void rows(const std::vector<Row>& table) {
        for (const Row& r : table) {
            if (r.component != slot::kShellSide && r.component != slot::kTubeSide) ZMAT(r.component) = 1109.0f;
            for (int k = 1; k <= 6; ++k) {
                const bool temperature = k == 1 || k == 4;
                MAWP_TABLE(r.component, k) = r.values[k - 1] * (temperature ? 1.0f : stress);
            }
        }
    }
    // Design pressures of the shell and the tube side, psi.
    void design_pressures(float shell, float tube) {
        ZTYP(slot::kShellSide) = shell * pressure;
        ZTYP(slot::kTubeSide) = tube * pressure;
    }
    static float summary(int w) {
        std::int64_t not_stored = 0;
        DSKIO(store::kRead, 0, 0, kTestSummarySection, not_stored);
        EXPECT_EQ(not_stored, 0);
        return COMPONENT_WORKAREA(w);
    }

    float stress = 1.0f;
    float pressure = 1.0f;
};

// The shell (S 20000 psi at 300 F and at 70 F, MAWP 180/190 psi) and the
// channel (S 18000 psi at 400 F, 20000 psi at 70 F, MAWP 170/300 psi).
const std::vector<Row> kShellAndChannel = {
    {1, {300, 20000, 180, 70, 20000, 190}},
    {2, {400, 18000, 170, 70, 20000, 300}},
};

struct TestCase {
    const char* what;
    bool si;
    std::function<void()> set;
    float shell, tube;  // expected words 11 and 12, psi
};

TEST_F(TestPressures, TestPressuresByMethodAndUnits) {
    const std::vector<TestCase> cases = {
        // Design-pressure method (default): shell R = 1, channel R = 20000/18000
        // = 1.11111. Shell: max(1 x 150, 1.3 x 1 x 150) = 195 psi; tube:
        // max(1.11111 x 250 = 277.78, 1.3 x 1.11111 x 250 = 361.11) = 361.11 psi.
        {"hydrostatic US", false, [] {}, 195.0f, 361.111f},
        // SI: 195 psi = 13.4447 bar, 361.11 psi = 24.8977 bar.
        {"hydrostatic SI", true, [] {}, 195.0f, 361.111f},
        // Pneumatic (item 32 = 2): 1.1 x 150 = 165; 1.1 x 1.11111 x 250 = 305.56.
        {"pneumatic US", false, [] { RAW_INPUT(32) = 2.0f; }, 165.0f, 305.556f},
        {"pneumatic SI", true, [] { RAW_INPUT(32) = 2.0f; }, 165.0f, 305.556f},
        // Method 3 (lowest MAWP at design temperature): shell max(1 x 180,
        // 1.3 x 180) = 234; tube max(1.11111 x 170 = 188.89, 1.3 x 1.11111 x
        // 170 = 245.56) = 245.56 psi.
        {"method 3 US", false, [] { RAW_INPUT(1737) = 3.0f; INPUT_SPECIFIED(1737) = 1.0f; }, 234.0f, 245.556f},
        // Item 1737 not flagged: the run's default (0), design pressure.
        {"1737 not flagged", false, [] { RAW_INPUT(1737) = 3.0f; }, 195.0f, 361.111f},
        // Method 7 (none of 0 to 3): the design-pressure method.
        {"method 7", false, [] { RAW_INPUT(1737) = 7.0f; INPUT_SPECIFIED(1737) = 1.0f; }, 195.0f, 361.111f},
        // Method 2 from the run's default word: the MAWPs at test temperature
        // hold the 70 F allowables already, so no stress ratio (UG-99(c),
        // Appendix 3-2): shell max(190, 1.3 x 190) = 247; tube max(300, 1.3 x
        // 300) = 390 psi (not 1.3 x 1.11111 x 300 = 433.33, the ratio twice).
        {"default method 2", false, [] { RUN_CONTROL(rc::kCorrosionFreeDefault) = 2.0f; }, 247.0f, 390.0f},
        // Overrides: the user's test pressures (items 11 and 12).
        {"user test pressures", false, [] { RAW_INPUT(11) = 400.0f; RAW_INPUT(12) = 500.0f; }, 400.0f, 500.0f},
        // Item 1105 = 2 wins over a user test pressure: the design pressures.
        {"test = design", false, [] { RAW_INPUT(11) = 400.0f; RAW_INPUT(1105) = 2.0f; }, 150.0f, 250.0f},
        // Design code 3: the side factors 1.43 x 150 = 214.5 and 1.5 x 250 = 375.
        {"design code 3", false, [] { code(3); ZDIMI(comp::kShellRing) = 1.43f; ZDIMJ(comp::kShellRing) = 1.5f; }, 214.5f, 375.0f},
        // Opposite external pressure (ZMAT 129 = 120 psi) in candidate A of the
        // tube side: 1.11111 x (250 + 120) = 411.11 > 361.11.
        {"shell vacuum", false, [] { ZMAT(slot::kTubesheetShellSide) = 120.0f; }, 195.0f, 411.111f},
        // Static head 20 psi of the tube side (array 16 of slot 42) comes off:
        // 1.3 x 1.11111 x 230 = 332.22.
        {"tube static head", false, [] { ZARR17(comp::kTubeSideEnds) = 20.0f; }, 195.0f, 332.222f},
    };
    for (const TestCase& c : cases) {
        SCOPED_TRACE(c.what);
        RAW_INPUT_BLOCK = {};
        COMPONENT_MASTER = {};
        RUN_CONTROL(rc::kCorrosionFreeDefault) = 0.0f;
        units(c.si);
        EXCHANGER_TYPE() = 1.0f;
        rows(kShellAndChannel);
        design_pressures(150, 250);
        c.set();
        if (RAW_INPUT(11) > 0.0f) ZMAT(slot::kShellSide) = RAW_INPUT(11);  // as input processing keeps it
        if (ZMAT(slot::kTubesheetShellSide) != 0.0f) ZMAT(slot::kTubesheetShellSide) *= pressure;
        ZARR17(comp::kTubeSideEnds) *= pressure;
        B_MAWPTP();
        EXPECT_NEAR(summary(s198::kTestPressureShell), c.shell * pressure, 2e-4f * c.shell * pressure);
        EXPECT_NEAR(summary(s198::kTestPressureTube), c.tube * pressure, 2e-4f * c.tube * pressure);
        // The user's test pressure stays in ZMAT(slot::kShellSide); else the result goes there.
        EXPECT_EQ(ZMAT(slot::kShellSide), RAW_INPUT(11) > 0.0f ? RAW_INPUT(11) : summary(s198::kTestPressureShell));
        EXPECT_EQ(ZMAT(slot::kTubeSide), summary(s198::kTestPressureTube));
    }
}

TEST_F(TestPressures, SummaryWordsOfTheShellAndChannel) {
    for (bool si_run : {false, true}) {
        SCOPED_TRACE(si_run ? "SI" : "US");
        units(si_run);
        rows(kShellAndChannel);
        design_pressures(150, 250);
        // A record left by another section must not show through.
        for (int w = 1; w <= 100; ++w) COMPONENT_RECORD(w) = 7.0f;
        B_MAWPTP();
        EXPECT_FLOAT_EQ(summary(s198::kRatioShell), 1.0f);
        EXPECT_NEAR(summary(s198::kRatioTube), 1.11111f, 1e-5f);  // 20000 / 18000
        EXPECT_FLOAT_EQ(summary(s198::kRatioAll), 1.0f);          // the shell, first at 1
        EXPECT_EQ(summary(s198::kComponentShell), 1.0f);
        EXPECT_EQ(summary(s198::kComponentTube), 2.0f);
        EXPECT_EQ(summary(s198::kComponentAll), 1.0f);
        EXPECT_NEAR(summary(s198::kMawpDesignShell), 180.0f * stress, 1e-4f * stress);
        EXPECT_NEAR(summary(s198::kMawpDesignTube), 170.0f * stress, 1e-4f * stress);
        EXPECT_NEAR(summary(s198::kMawpTestShell), 190.0f * stress, 1e-4f * stress);
        EXPECT_NEAR(summary(s198::kMawpTestTube), 300.0f * stress, 1e-4f * stress);
        // 195 psi = 13.4447 bar; 361.11 psi = 24.8977 bar.
        EXPECT_NEAR(summary(s198::kTestPressureShell), si_run ? 13.4447f : 195.0f, si_run ? 2e-3f : 1e-3f);
        EXPECT_NEAR(summary(s198::kTestPressureTube), si_run ? 24.8977f : 361.111f, si_run ? 3e-3f : 2e-2f);
        EXPECT_NEAR(summary(s198::kStressesTube), 18000.0f * stress, 1e-2f * stress);
        EXPECT_NEAR(summary(s198::kStressesTube + 1), 20000.0f * stress, 1e-2f * stress);
        EXPECT_EQ(summary(s198::kDesignTemperatures + 1), 400.0f);
        EXPECT_EQ(summary(s198::kTestTemperatures + 1), 70.0f);
        EXPECT_FLOAT_EQ(summary(s198::kTestFactor), 1.3f);
        for (int w = 26; w <= 100; ++w) EXPECT_EQ(summary(w), 0.0f) << w;
        EXPECT_EQ(COMPONENT_SIDE(1), 1);
        EXPECT_EQ(COMPONENT_SIDE(2), 2);
        EXPECT_EQ(COMPONENT_SIDE(61), 4);  // not considered: its table code
    }
}

TEST_F(TestPressures, MethodTwoAddsTheOppositeExternalPressureInTheStressUnit) {
    // Lowest tube-side MAWP at test temperature 30 psi (word 10), already at
    // the 70 F allowable; shell external 15 psi, a design value, with the
    // ratio 20000/18000 = 1.11111: A = 30 + 1.11111 x 15 = 46.667 psi, B = 1.3
    // x 30 = 39 psi; SI: 0.206843 and 0.103421 N/mm2, A = (0.206843 + 1.11111
    // x 0.103421) x 10 = 3.2176 bar (not 0.206843 x 10 + 0.103421 = 2.172,
    // the units mixed).
    for (bool si_run : {false, true}) {
        SCOPED_TRACE(si_run ? "SI" : "US");
        units(si_run);
        rows({{1, {300, 20000, 180, 70, 20000, 190}}, {2, {400, 18000, 170, 70, 20000, 30}}});
        design_pressures(150, 250);
        SS_EXTERNAL_PRESSURE() = 15.0f * stress;
        RAW_INPUT(1737) = 2.0f;
        INPUT_SPECIFIED(1737) = 1.0f;
        B_MAWPTP();
        EXPECT_NEAR(summary(s198::kMawpTestTube), 30.0f * stress, 1e-5f);
        EXPECT_NEAR(summary(s198::kTestPressureTube), si_run ? 3.21755f : 46.6667f, si_run ? 1e-3f : 1e-3f);
        // Shell: B = 1.3 x 190 = 247 psi, 17.030 bar.
        EXPECT_NEAR(summary(s198::kTestPressureShell), si_run ? 17.0301f : 247.0f, si_run ? 2e-3f : 1e-3f);
    }
}

TEST_F(TestPressures, SidesRatiosAndTheirComponents) {
    us();
    design_pressures(150, 250);
    rows({
        {1, {300, 15000, 500, 70, 19500, 600}},   // R 1.3
        {4, {300, 15000, 400, 70, 19500, 600}},   // R 1.3 again: component 1 keeps it
        {2, {400, 20000, 300, 70, 24000, 350}},   // R 1.2
        {125, {400, 20000, 280, 70, 22000, 0}},   // tubesheet's tube-side entry, R 1.1
        {3, {400, 20000, 260, 70, 19000, 0}},     // R 0.95: never governs
        {61, {300, 0, 90, 70, 0, 95}},            // nozzle on the channel: tube side
        {62, {300, 0, 120, 70, 0, 0}},            // nozzle on the shell
    });
    ZDIMF(comp::kNozzleFirst) = 2.0f;
    ZDIMF(comp::kNozzleFirst + 1) = 4.0f;
    ZMAT(comp::kNozzlePad + 1) = 0.0f;
    MAWP_TABLE(91, mawp::kDesignMawp) = 80.0f;  // pad of nozzle 61: considered through ZMAT(comp::kNozzleFirst)
    B_MAWPTP();
    EXPECT_FLOAT_EQ(summary(s198::kRatioShell), 1.3f);
    EXPECT_EQ(summary(s198::kComponentShell), 1.0f);
    EXPECT_FLOAT_EQ(summary(s198::kRatioTube), 1.1f);
    EXPECT_EQ(summary(s198::kComponentTube), 2.0f);  // slot 125 leaves the component
    EXPECT_EQ(summary(s198::kStressesTube + 1), 22000.0f);
    EXPECT_FLOAT_EQ(summary(s198::kRatioAll), 1.1f);
    EXPECT_EQ(summary(s198::kComponentAll), 125.0f);
    EXPECT_EQ(summary(s198::kMawpDesignShell), 120.0f);  // nozzle 62
    EXPECT_EQ(summary(s198::kMawpDesignTube), 80.0f);    // pad of nozzle 61
    EXPECT_EQ(summary(s198::kMawpTestTube), 95.0f);
    EXPECT_EQ(COMPONENT_SIDE(61), 2);
    EXPECT_EQ(COMPONENT_SIDE(62), 1);
    EXPECT_EQ(COMPONENT_SIDE(91), 2);
}

TEST_F(TestPressures, NoRatioAboveOneGivesRatioOne) {
    // All ratios below 1: the ratio words become 1 (not 99999), and the test
    // pressures are 1.3 x 150 = 195 and 1.3 x 250 = 325 psi; no component.
    us();
    design_pressures(150, 250);
    rows({{1, {300, 20000, 180, 70, 19000, 190}}});
    B_MAWPTP();
    for (int w = s198::kRatioShell; w <= s198::kRatioAll; ++w) EXPECT_EQ(summary(w), 1.0f) << w;
    EXPECT_EQ(summary(s198::kComponentShell), 0.0f);
    EXPECT_EQ(summary(s198::kMawpDesignTube), 999999.0f);  // no tube-side MAWP
    EXPECT_FLOAT_EQ(summary(s198::kTestPressureShell), 195.0f);
    EXPECT_FLOAT_EQ(summary(s198::kTestPressureTube), 325.0f);
    // Method 2 without any tube-side MAWP: from the design pressure, not
    // from 999999.
    RAW_INPUT(1737) = 2.0f;
    INPUT_SPECIFIED(1737) = 1.0f;
    B_MAWPTP();
    EXPECT_FLOAT_EQ(summary(s198::kTestPressureTube), 325.0f);
    EXPECT_FLOAT_EQ(summary(s198::kTestPressureShell), 247.0f);  // 1.3 x 190
}

TEST_F(TestPressures, WithoutABundleEverythingIsShellSide) {
    // EXCHANGER_TYPE 5: the channel counts as shell side, both sides share
    // the lower MAWPs (170 and 190), candidates A are 0, the tube side's test
    // pressure is 0; shell 1.3 x 1 x 150 = 195.
    us();
    rows(kShellAndChannel);
    design_pressures(150, 250);
    EXCHANGER_TYPE() = 5.0f;
    B_MAWPTP();
    EXPECT_EQ(summary(s198::kMawpDesignShell), 170.0f);
    EXPECT_EQ(summary(s198::kMawpDesignTube), 170.0f);
    EXPECT_EQ(summary(s198::kMawpTestShell), 190.0f);
    EXPECT_EQ(summary(s198::kMawpTestTube), 190.0f);
    EXPECT_EQ(summary(s198::kComponentShell), 1.0f);
    EXPECT_EQ(summary(s198::kRatioTube), 1.0f);
    EXPECT_FLOAT_EQ(summary(s198::kTestPressureShell), 195.0f);
    EXPECT_EQ(summary(s198::kTestPressureTube), 0.0f);
    EXPECT_EQ(COMPONENT_SIDE(2), 1);
}

TEST_F(TestPressures, BoltingTestStressAndExclusion) {
    // Body-flange bolting 101 (front head flange 17 present: tube side; with
    // flange 21 also present, slot 121 is marked shell side), ratio 1 at both
    // temperatures.
    struct Bolt {
        const char* what;
        float stress;       // at design and test temperature, psi
        float strength;     // array 16 of the bolting
        float test_stress;  // 1.3 x 1 x stress
        bool excluded;
    };
    const Bolt bolts[] = {
        {"1.3 x 25000 = 32500 < 0.9 x 105000 = 94500", 25000.0f, 105000.0f, 32500.0f, true},
        {"strength 0: no bound", 25000.0f, 0.0f, 32500.0f, false},
        {"1.3 x 45000 = 58500 = 0.9 x 65000: not below", 45000.0f, 65000.0f, 58500.0f, false},
        {"1.3 x 45000 = 58500 < 0.9 x 65010 = 58509", 45000.0f, 65010.0f, 58500.0f, true},
    };
    for (const Bolt& b : bolts) {
        SCOPED_TRACE(b.what);
        COMPONENT_MASTER = {};
        MAWP_TABLE_BLOCK = {};
        us();
        EXCHANGER_TYPE() = 1.0f;
        design_pressures(150, 250);
        rows({{2, {400, 20000, 170, 70, 20000, 300}}, {101, {400, b.stress, 0, 70, b.stress, 0}}});
        ZMAT(comp::kFrontTubesheetFlange) = ZMAT(comp::kFrontShellFlange) = 1109.0f;
        ZARR17(comp::kFrontTubesheetBolting) = b.strength;
        B_MAWPTP();
        EXPECT_EQ(ZARR18(comp::kFrontTubesheetBolting), b.test_stress);
        EXPECT_EQ(ZARR19(comp::kFrontTubesheetBolting), 1.0f);
        EXPECT_EQ(ZARR20(comp::kFrontTubesheetBolting), b.excluded ? 1.0f : 0.0f);
        EXPECT_EQ(COMPONENT_SIDE(101), 2);
        EXPECT_EQ(COMPONENT_SIDE(121), 1);
        // Ratios 1 (channel) and 1 (bolting): the channel, first, keeps it.
        EXPECT_EQ(summary(s198::kComponentTube), 2.0f);
    }
    // Pneumatic: 1.1 x 25000 = 27500; bolting 102 without flange 18 is
    // passed over.
    RAW_INPUT(32) = 2.0f;
    MAWP_TABLE(101, mawp::kDesignStress) = MAWP_TABLE(101, mawp::kAmbientStress) = 25000.0f;
    ZMAT(comp::kRearTubesheetBolting) = 1159.0f;
    B_MAWPTP();
    EXPECT_EQ(ZARR18(comp::kFrontTubesheetBolting), 27500.0f);
    EXPECT_EQ(COMPONENT_SIDE(102), 0);
}

}  // namespace
