// The shell-stress check of the tubesheet design driver over the case tables
// of the fixed-tubesheet analysis: one stress against S_PS,s, and the largest
// stress of a side and condition over every variant and load case.
#include <gtest/gtest.h>

#include "tubesheets/asme/uhx_driver_words.h"
#include "tubesheets/asme/uhx_fixed_blocks.h"
#include "tubesheets/asme/uhx_shell_overstress.h"

namespace {

// At, just below and just above S_PS,s = 3 S: US S = 17100 psi (51300 psi),
// SI S = 117.9 N/mm2 (353.7 N/mm2); without a limit the check is not made.
TEST(ShellOverstress, OneStressAgainstSps) {
    struct Case {
        float stress, limit;
        CheckOutcome outcome;
    };
    const Case cases[] = {
        {51300.0f, 3.0f * 17100.0f, CheckOutcome::kMet},    {51299.9f, 51300.0f, CheckOutcome::kMet},
        {51300.1f, 51300.0f, CheckOutcome::kFailed},        {353.7f, 3.0f * 117.9f, CheckOutcome::kMet},
        {353.6f, 353.7f, CheckOutcome::kMet},               {353.8f, 353.7f, CheckOutcome::kFailed},
        {51454.8f, 0.0f, CheckOutcome::kNotChecked},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shell_overstress_check(c.stress, c.limit), c.outcome) << c.stress << " against " << c.limit;
}

// The largest stress of the side and condition over the variants and cases,
// the first case of equal ones; the other side and condition are not read.
TEST(ShellOverstress, LargestOfASideAndCondition) {
    uhx_reset_blocks();
    UHX_SHELL_ALLOW_DRV() = 51300.0f;
    EXPECT_EQ(largest_shell_stress(1, 1).load_case, 0);  // nothing analysed
    EXPECT_EQ(largest_shell_stress(1, 1).outcome, CheckOutcome::kMet);
    UHX_SHELL_SIG_COPY(1, 1, 1, 1) = 28240.0f;
    UHX_SHELL_SIG_COPY(2, 1, 5, 1) = 51454.8f;  // variant 2, case 5
    UHX_SHELL_SIG_COPY(1, 1, 7, 1) = 51454.8f;  // equal, a later case
    UHX_SHELL_SIG_COPY(1, 2, 5, 1) = 51776.5f;  // rear
    UHX_SHELL_SIG_COPY(1, 1, 6, 2) = 45391.0f;  // uncorroded
    const ShellOverstress front = largest_shell_stress(1, 1);
    EXPECT_EQ(front.load_case, 5);
    EXPECT_FLOAT_EQ(front.stress, 51454.8f);
    EXPECT_EQ(front.outcome, CheckOutcome::kFailed);
    const ShellOverstress uncorroded = largest_shell_stress(1, 2);
    EXPECT_EQ(uncorroded.load_case, 6);
    EXPECT_EQ(uncorroded.outcome, CheckOutcome::kMet);
    EXPECT_FLOAT_EQ(largest_shell_stress(2, 1).stress, 51776.5f);
    uhx_reset_blocks();
}

}  // namespace
