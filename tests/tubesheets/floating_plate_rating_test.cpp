// The rating of a floating-head tubesheet as built: the analysis run at
// trial design pressures of one side, the other at its own; the largest
// passing pressure rounded down to the report's step, the failing end
// rounded up, the check and case failing there, the design pressures and
// flange loads as they were afterwards.
#include <gtest/gtest.h>

#include <cstdint>

#include "common/component_master.h"
#include "common/floating_tubesheet_results.h"
#include "common/input_items.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "tubesheets/drivers/floating_plate_rating.h"

namespace {

// A stand-in analysis: the shell side fails its shell check in case 6 above
// a shell pressure of `shell_limit`; the tube side fails tube buckling in
// case 1 above `tube_limit`.
float shell_limit = 0, tube_limit = 0;
int calls = 0;
FloatingOutcome last;
void analysis(const float& code, float& /*thickness*/, std::int64_t& /*flag*/) {
    ++calls;
    last = {};
    last.ran = code == 11.0f;
    last.cases = 0xFF;
    if (SS_DESIGN_PRESSURE() > shell_limit) {
        last.failed = true;
        last.check = FloatingCheck::kShell;
        last.load_case = 6;
    } else if (TS_DESIGN_PRESSURE() > tube_limit) {
        last.failed = true;
        last.check = FloatingCheck::kTubeBuckling;
        last.load_case = 1;
    }
}
const FloatingOutcome& outcome() { return last; }

TEST(FloatingPlateRating, LargestPassingPressureToTheReportsStep) {
    struct Case {
        float units, shell_design, tube_design, shell_limit, tube_limit;
        float shell_mawp, shell_failing, tube_mawp, tube_failing;
    } cases[] = {
        // US: steps of 0.1 psi. Shell 200 psi design, fails above 899.96 psi:
        // 899.9 passes, 900.0 fails. Tube 100 psi, fails above 382.53 psi:
        // 382.5 passes, 382.6 fails.
        {1, 200, 100, 899.96f, 382.53f, 899.9f, 900.0f, 382.5f, 382.6f},
        // SI: steps of 0.001 N/mm2. Shell 1.379 N/mm2 design, fails above
        // 6.2048 N/mm2: 6.204 passes, 6.205 fails; tube 0.6895, above 2.6375:
        // 2.637, 2.638.
        {2, 1.379f, 0.6895f, 6.2048f, 2.6375f, 6.204f, 6.205f, 2.637f, 2.638f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units);
        UNIT_SYSTEM() = c.units;
        SS_DESIGN_PRESSURE() = c.shell_design;
        TS_DESIGN_PRESSURE() = c.tube_design;
        shell_limit = c.shell_limit;
        tube_limit = c.tube_limit;
        FLOATING_BUILT_MAWP = {};
        calls = 0;
        rate_floating_plate(1, analysis, outcome);
        const FloatingRating& r = FLOATING_BUILT_MAWP.side[0].rating;
        EXPECT_TRUE(r.rated);
        EXPECT_EQ(r.cases, 0xFF);
        const float tolerance = 1e-4f * c.shell_mawp;
        EXPECT_NEAR(r.shell.mawp, c.shell_mawp, tolerance);
        EXPECT_NEAR(r.shell.failing, c.shell_failing, tolerance);
        EXPECT_EQ(r.shell.check, FloatingCheck::kShell);
        EXPECT_EQ(r.shell.load_case, 6);
        EXPECT_NEAR(r.tube.mawp, c.tube_mawp, 1e-4f * c.tube_mawp);
        EXPECT_NEAR(r.tube.failing, c.tube_failing, 1e-4f * c.tube_mawp);
        EXPECT_EQ(r.tube.check, FloatingCheck::kTubeBuckling);
        EXPECT_EQ(r.tube.load_case, 1);
        EXPECT_FALSE(r.shell.capped || r.shell.none_passes);
        // Each side twice: at the design temperature and new at the test's.
        EXPECT_EQ(r.shell.runs + r.tube.runs + r.shell_map.runs + r.tube_map.runs, calls);
        EXPECT_LT(calls, 120);
        // The run's design pressures are back.
        EXPECT_EQ(SS_DESIGN_PRESSURE(), c.shell_design);
        EXPECT_EQ(TS_DESIGN_PRESSURE(), c.tube_design);
    }
    // A plate that holds 100 times its design pressure is rated at that cap;
    // one whose other side alone fails it holds nothing: no MAWP (none, not
    // the least step, which fails too).
    UNIT_SYSTEM() = 1;
    SS_DESIGN_PRESSURE() = 200;
    TS_DESIGN_PRESSURE() = 100;
    shell_limit = 1e9f;
    tube_limit = 1e9f;
    rate_floating_plate(1, analysis, outcome);
    EXPECT_TRUE(FLOATING_BUILT_MAWP.side[0].rating.shell.capped);
    EXPECT_FLOAT_EQ(FLOATING_BUILT_MAWP.side[0].rating.shell.mawp, 20000.0f);
    EXPECT_EQ(FLOATING_BUILT_MAWP.side[0].rating.shell.failing, 0.0f);
    shell_limit = 150;  // the shell's design pressure fails the tube side's every trial
    rate_floating_plate(1, analysis, outcome);
    EXPECT_TRUE(FLOATING_BUILT_MAWP.side[0].rating.tube.none_passes);
    EXPECT_EQ(FLOATING_BUILT_MAWP.side[0].rating.tube.mawp, 0.0f);
    EXPECT_NEAR(FLOATING_BUILT_MAWP.side[0].rating.tube.failing, 0.1f, 1e-6f);
    EXPECT_EQ(FLOATING_BUILT_MAWP.side[0].rating.tube.check, FloatingCheck::kShell);
    // An analysis that did not run rates nothing.
    rate_floating_plate(2, analysis, outcome);
    EXPECT_TRUE(FLOATING_BUILT_MAWP.side[1].rating.shell.none_passes);
    FLOATING_BUILT_MAWP = {};
    SS_DESIGN_PRESSURE() = TS_DESIGN_PRESSURE() = 0;
    UNIT_SYSTEM() = 0;
}

// The MAP's trials see the exchanger new at the test temperature: a stand
// whose limits are 1.5 times as high when every allowance it reads is 0 and
// every temperature 70 F (US). Shell 200 psi design, fails above 899.96 psi
// as designed: new and cold above 1.5 x 899.96 = 1349.94 psi, so the MAP is
// 1349.9 psi (fails at 1350.0); tube 100 psi, 382.53 -> 573.795: 573.7 and
// 573.8 psi. The words are as they were afterwards.
bool new_and_cold_seen() {
    for (int w : {slot::kTubesheetTubeSide, slot::kTubesheetShellSide, slot::kShellSide, slot::kTubeSide})
        if (ZDIMA(w) != 0.0f) return false;
    if (RAW_INPUT(in::kTubeCorrosionAllowance) != 0.0f) return false;
    for (float t : {ZNO(slot::kShellSide), ZNO(slot::kTubeSide), ZTYP(slot::kTubesheetShellSide),
                    ZTYP(slot::kTubesheetTubeSide), ZDIMD(slot::kShellSide), ZDIMD(slot::kTubeSide)})
        if (t != 70.0f) return false;
    return true;
}
void cold_analysis(const float& code, float& thickness, std::int64_t& flag) {
    const float factor = new_and_cold_seen() ? 1.5f : 1.0f;
    shell_limit *= factor;
    tube_limit *= factor;
    analysis(code, thickness, flag);
    shell_limit /= factor;
    tube_limit /= factor;
}

TEST(FloatingPlateRating, TheMapIsTheRatingNewAtTheTestTemperature) {
    UNIT_SYSTEM() = 1;
    SS_DESIGN_PRESSURE() = 200;
    TS_DESIGN_PRESSURE() = 100;
    shell_limit = 899.96f;
    tube_limit = 382.53f;
    for (int w : {slot::kTubesheetTubeSide, slot::kTubesheetShellSide, slot::kShellSide, slot::kTubeSide})
        ZDIMA(w) = 0.125f;
    RAW_INPUT(in::kTubeCorrosionAllowance) = 0.01f;
    ZNO(slot::kShellSide) = ZDIMD(slot::kShellSide) = 300.0f;
    ZNO(slot::kTubeSide) = ZDIMD(slot::kTubeSide) = 400.0f;
    ZTYP(slot::kTubesheetShellSide) = ZTYP(slot::kTubesheetTubeSide) = 400.0f;
    FLOATING_BUILT_MAWP = {};
    rate_floating_plate(1, cold_analysis, outcome);
    const FloatingRating& r = FLOATING_BUILT_MAWP.side[0].rating;
    EXPECT_NEAR(r.shell.mawp, 899.9f, 1e-2f);
    EXPECT_NEAR(r.shell_map.mawp, 1349.9f, 1e-2f);
    EXPECT_NEAR(r.shell_map.failing, 1350.0f, 1e-2f);
    EXPECT_EQ(r.shell_map.check, FloatingCheck::kShell);
    EXPECT_EQ(r.shell_map.load_case, 6);
    EXPECT_NEAR(r.tube.mawp, 382.5f, 1e-2f);
    EXPECT_NEAR(r.tube_map.mawp, 573.7f, 1e-2f);
    EXPECT_NEAR(r.tube_map.failing, 573.8f, 1e-2f);
    EXPECT_FALSE(new_and_cold_seen());
    EXPECT_EQ(ZDIMA(slot::kTubesheetTubeSide), 0.125f);
    EXPECT_EQ(RAW_INPUT(in::kTubeCorrosionAllowance), 0.01f);
    EXPECT_EQ(ZNO(slot::kShellSide), 300.0f);
    EXPECT_EQ(ZTYP(slot::kTubesheetTubeSide), 400.0f);
    EXPECT_EQ(SS_DESIGN_PRESSURE(), 200.0f);
    FLOATING_BUILT_MAWP = {};
    for (int w : {slot::kTubesheetTubeSide, slot::kTubesheetShellSide, slot::kShellSide, slot::kTubeSide})
        ZDIMA(w) = ZNO(w) = ZDIMD(w) = ZTYP(w) = 0.0f;
    RAW_INPUT(in::kTubeCorrosionAllowance) = 0.0f;
    SS_DESIGN_PRESSURE() = TS_DESIGN_PRESSURE() = 0;
    UNIT_SYSTEM() = 0;
}

}  // namespace
