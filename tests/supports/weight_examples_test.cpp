// The shipped examples through the calculation: every example on saddles
// gets its saddle dimensions, a weight, a centre of gravity and the loads of
// the lifting-lug positions, and a run after another exchanger in the same
// process gets the saddle of its own fresh run.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "common/component_master.h"
#include "example_run.h"
#include "input_text.h"

namespace {

const char* const kExamples[] = {"BEM_CS", "BEU_CS", "AES_CS", "AKT_CS", "NOBUNDLE"};

// Slot 121 (width, depth, bolt spacing, edge, gussets, gusset thickness,
// hole, height) and the contact angle.
using Saddle = std::array<float, 9>;
Saddle saddle_words() {
    return {ZOD(slot::kSupportDetails), ZNO(slot::kSupportDetails), ZTKS(slot::kSupportDetails), ZDIMA(slot::kSupportDetails), ZDIMB(slot::kSupportDetails), ZDIMC(slot::kSupportDetails), ZDIMD(slot::kSupportDetails), ZMAT(slot::kSupportDetails), ZDIMJ(comp::kFrontHeadCylinder)};
}

class WeightExamples : public DesignRunTest {
protected:
    // Runs the example in `f` and returns its results file's text.
    static std::string run(RunFolders& f, const std::string& name) {
        write_file(f.work + name + ".ZTT", example_text(name));
        return read_file(run_design(f, name));
    }
};

TEST_F(WeightExamples, EveryExampleHasItsSaddlesWeightsAndCentreOfGravity) {
    for (const char* name : kExamples) {
        SCOPED_TRACE(name);
        RunFolders f;
        stage_design_tables(f);
        const std::string results = run(f, name);
        ASSERT_GT(ZMAT(comp::kSupportA), 0.0f);
        for (float word : saddle_words()) EXPECT_GT(word, 0.0f);
        EXPECT_GE(ZDIME(comp::kSupportA), ZMAT(slot::kSupportDetails));
        EXPECT_GT(ZTKS(comp::kSupportA), 0.0f);
        EXPECT_GT(ZDIMJ(comp::kShell), 0.0f);
        EXPECT_GT(ZDIMB(cmw::kFrontEndLoad), 0.0f);  // every example has a front end
        EXPECT_GE(ZDIMB(cmw::kRearEndLoad), 0.0f);
        EXPECT_EQ(ZDIMB(cmw::kEmptyWeightInsulated), ZNO(slot::kExchanger));
        // The centre of gravity on the 0.5 in or 10 mm increment.
        const float step = UNIT_SYSTEM_SLOT() == 1.0f ? 0.5f : 10.0f;
        EXPECT_EQ(std::fmod(ZDIMH(slot::kTubesheetShellSide), step), 0.0f) << ZDIMH(slot::kTubesheetShellSide);
        // The saddle design hands back the width it found, so the saddle
        // loop does not repeat for it.
        EXPECT_EQ(results.find("Error;2002; 0;3.000000"), std::string::npos);
    }
}

TEST_F(WeightExamples, SaddlesOfTwoExamplesByHand) {
    // BEM_CS, 24 in: the 24 in saddle (angle 120, W 20.8125, depth 4.25,
    // C 13.875, E 2.5, 1 gusset of 0.375, hole 0.875, H 12 + 6 = 18).
    // BEU_CS, 610 mm = 24.016 in (above 24): W 610 sin 60 = 528.28 -> 529,
    // depth (3.5 + 1) in = 114.3 -> 115, C 351.83 -> 352, E 2.75 in = 69.85
    // -> 70, 3 gussets of 12.7 -> 13, hole 22.225 -> 23, H 305 + 152.4 ->
    // 458.
    // The nozzle elevations then raise H to the height that clears the
    // bottom nozzles, the second increment above them, the height the
    // supports stand at: BEM_CS channel nozzles (pad 0.25, the channel's
    // design factor being 1, + weld 0.28 + free length 4 + connections 1.5 +
    // flange 3.88 = 9.91 -> 9.9375, + radius 12) at 21.9375: 21.9375 +
    // 0.125 = 22.0625; BEU_CS at 509: 512.
    const struct {
        const char* name;
        Saddle want;
    } cases[] = {
        {"BEM_CS", {20.8125f, 4.25f, 13.875f, 2.5f, 1, 0.375f, 0.875f, 22.0625f, 120}},
        {"BEU_CS", {529, 115, 352, 70, 3, 13, 23, 512, 120}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RunFolders f;
        stage_design_tables(f);
        run(f, c.name);
        EXPECT_EQ(saddle_words(), c.want);
    }
}

TEST_F(WeightExamples, ARunAfterAnotherGetsTheSaddleOfItsFreshRun) {
    // The 36 in AKT_CS takes 4 gussets, the 24 in BEM_CS one; neither
    // inherits the other's count. Each run starts as the entry point starts
    // it, with the run reset (RunFolders).
    Saddle bem{};
    float bem_centre = 0.0f;
    {
        RunFolders f;
        stage_design_tables(f);
        run(f, "BEM_CS");
        bem = saddle_words();
        bem_centre = ZDIMH(slot::kTubesheetShellSide);
    }
    {
        RunFolders f;
        stage_design_tables(f);
        run(f, "AKT_CS");
        EXPECT_EQ(ZDIMB(slot::kSupportDetails), 4.0f);
    }
    RunFolders f;
    stage_design_tables(f);
    run(f, "BEM_CS");
    EXPECT_EQ(saddle_words(), bem);
    EXPECT_EQ(ZDIMH(slot::kTubesheetShellSide), bem_centre);
}

}  // namespace

// NOBUNDLE without its shell length (item 457): the Zick analysis cannot
// run (Warning 2043), but each saddle still carries half the full weight,
// which the saddle design sizes it for.
TEST_F(WeightExamples, SaddlesOfAReceiverWithoutShellLengthCarryIt) {
    RunFolders f;
    stage_design_tables(f);
    write_file(f.work + "NOBUNDLE.ZTT", without_item(example_text("NOBUNDLE"), 457));
    const std::string results = read_file(run_design(f, "NOBUNDLE"));
    EXPECT_NE(results.find("Message,Warning;2043;47;"), std::string::npos);
    ASSERT_GT(ZDIMA(slot::kExchanger), 0.0f);
    EXPECT_FLOAT_EQ(ZARR22(slot::kTubesheetShellSide), ZDIMA(slot::kExchanger) / 2.0f);
    EXPECT_FLOAT_EQ(ZARR23(slot::kTubesheetShellSide), ZDIMA(slot::kExchanger) / 2.0f);
}
