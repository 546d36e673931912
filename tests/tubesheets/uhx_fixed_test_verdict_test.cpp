// The verdict of the pressure test over a fixed tubesheet's analysis: only
// the checks the test puts the plate to count, those of the uncorroded
// condition (plate, shell and channel new) in the pressure cases 1-3. A
// failure of the corroded condition, of a case with differential expansion
// (4-8) or of the expansion range decides the design's verdict, not the
// test's.
#include <gtest/gtest.h>

#include "services/message_numbers.h"
#include "tubesheets/asme/uhx_fixed_blocks.h"
#include "tubesheets/asme/uhx_fixed_verdict.h"

namespace uhx_fixed_test_verdict {

// A bending stress over its allowable, 1.5 S: US 31,000 psi against
// 1.5 x 20,000 = 30,000 psi; SI 213.7 N/mm2 against 1.5 x 137.9 = 206.85.
struct Case {
    const char* what;
    int load_case, condition;
    float sigma, allowable;
    bool test_passes;
};
const Case kCases[] = {
    {"US, Ps alone, new", 2, 2, 31000.0f, 30000.0f, false},
    {"US, both pressures, new", 3, 2, 31000.0f, 30000.0f, false},
    {"US, Ps alone, corroded", 2, 1, 31000.0f, 30000.0f, true},
    {"US, Ps with expansion, new", 6, 2, 31000.0f, 30000.0f, true},
    {"SI, Pt alone, new", 1, 2, 213.7f, 206.85f, false},
    {"SI, expansion alone, new", 8, 2, 213.7f, 206.85f, true},
    {"SI, Pt alone, new, within", 1, 2, 206.8f, 206.85f, true},
};

TEST(UhxFixedTestVerdict, OnlyTheUncorrodedPressureCasesCount) {
    for (const Case& c : kCases)
        for (int side = 1; side <= 2; ++side) {
            uhx_reset_blocks();
            UHX_RESULT(uxt::kBendingStress, 1, side, c.load_case, c.condition) = c.sigma;
            UHX_RESULT(uxt::kBendingAllow, 1, side, c.load_case, c.condition) = c.allowable;
            const UhxSideVerdict test = uhx_fixed_side_test_verdict(side);
            EXPECT_EQ(test.passes, c.test_passes) << c.what << ", side " << side;
            // The design's verdict takes every case and condition.
            EXPECT_EQ(uhx_fixed_side_verdict(side).passes, c.sigma <= c.allowable) << c.what;
            if (!c.test_passes) {
                EXPECT_EQ(test.message, msg::kTubesheetBendingAbove) << c.what;
                EXPECT_EQ(test.load_case, c.load_case) << c.what;
                EXPECT_EQ(test.condition, 2) << c.what;
            }
            EXPECT_TRUE(uhx_fixed_side_test_verdict(3 - side).passes) << c.what;
        }
    // The exchanger's own expansion outside the range searched fails the
    // design, not the test.
    uhx_reset_blocks();
    UHX_CASE_STORE.searched[0][1] = 1;
    UHX_CASE_STORE.searched_lower[0][1] = -0.004f;
    UHX_CASE_STORE.searched_upper[0][1] = 0.068f;
    UHX_CASE_STORE.own_gamma[0][1] = 0.5f;
    UHX_CASE_STORE.own_case[0][1] = 5;
    EXPECT_FALSE(uhx_fixed_side_verdict(1).passes);
    EXPECT_TRUE(uhx_fixed_side_test_verdict(1).passes);
    uhx_reset_blocks();
}

}  // namespace uhx_fixed_test_verdict
