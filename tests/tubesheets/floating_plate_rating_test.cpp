// The rating of a floating-head tubesheet as built: the analysis run at
// trial design pressures of one side, the other at its own; the largest
// passing pressure rounded down to the report's step, the failing end
// rounded up, the check and case failing there, the design pressures and
// flange loads as they were afterwards.
#include <gtest/gtest.h>

#include <cstdint>

#include "common/floating_tubesheet_results.h"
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
        EXPECT_EQ(r.shell.runs + r.tube.runs, calls);
        EXPECT_LT(calls, 60);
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

}  // namespace
