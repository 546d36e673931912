// The side verdict of the fixed-tubesheet analysis that the rating runs by:
// the exchanger's own differential expansion against the range the search
// found to pass every check is one of its checks.
#include <gtest/gtest.h>

#include "services/message_numbers.h"
#include "tubesheets/asme/uhx_fixed_blocks.h"
#include "tubesheets/asme/uhx_fixed_verdict.h"

namespace {

// The search steps 0.001 in (US) or 0.025 mm (SI) from 0 until a trial
// fails; the range ends one step inside it. BEM_CONE varied (shell 22 in,
// 343 / 514 F) at a tube side of 164.5 psi: the front tubesheet's first
// failing trial below 0 is -0.005 in, so the range ends at -0.004 in, and
// case 5's own gamma, -0.004245 in, lies 0.000245 in past it (fails 2110
// although the cases at -0.004245 in pass); a range one step wider holds
// it. The rear tubesheet of the other
// variant: upper limit 0.065 in against gamma 0.06557 in. In SI the same
// checks in mm: 0.065 in = 1.651 mm, 0.06557 in = 1.6655 mm.
TEST(UhxFixedVerdict, OwnExpansionAgainstTheRangeSearched) {
    struct Case {
        const char* what;
        float lower, upper, gamma;
        int load_case;
        bool passes;
        std::int64_t message;
    };
    const Case cases[] = {
        {"US past the lower limit", -0.004f, 0.068f, -0.004245f, 5, false, msg::kExpansionOutsideRange},
        {"US inside, lower limit one step further", -0.005f, 0.068f, -0.004245f, 5, true, 0},
        {"US past the upper limit", -0.003f, 0.065f, 0.06557f, 5, false, msg::kExpansionOutsideRange},
        {"US at the upper limit", -0.003f, 0.06557f, 0.06557f, 5, true, 0},
        {"SI past the upper limit", -0.075f, 1.651f, 1.6655f, 6, false, msg::kExpansionOutsideRange},
        {"SI inside", -0.075f, 1.676f, 1.6655f, 6, true, 0},
        // Gamma 0 failed both ways: the range is empty, whatever the gamma.
        {"SI empty range", 0.025f, -0.025f, 0.0f, 5, false, msg::kExpansionRangeEmpty},
    };
    for (const Case& c : cases) {
        for (int side = 1; side <= 2; ++side) {
            uhx_reset_blocks();
            const std::size_t s = static_cast<std::size_t>(side - 1);
            UHX_CASE_STORE.searched[s][0] = 1;
            UHX_CASE_STORE.searched_lower[s][0] = c.lower;
            UHX_CASE_STORE.searched_upper[s][0] = c.upper;
            UHX_CASE_STORE.own_gamma[s][0] = c.gamma;
            UHX_CASE_STORE.own_case[s][0] = c.load_case;
            const UhxSideVerdict v = uhx_fixed_side_verdict(side);
            EXPECT_EQ(v.passes, c.passes) << c.what << ", side " << side;
            if (c.passes) continue;
            EXPECT_EQ(v.message, c.message) << c.what;
            EXPECT_EQ(v.load_case, c.load_case) << c.what;
            EXPECT_EQ(v.condition, 1) << c.what;
            // The other side's range is not this side's.
            EXPECT_TRUE(uhx_fixed_side_verdict(3 - side).passes) << c.what;
        }
    }
    // A condition the search did not reach (or a side without a search) is
    // no check.
    uhx_reset_blocks();
    UHX_CASE_STORE.searched_lower[0][0] = -0.004f;
    UHX_CASE_STORE.searched_upper[0][0] = 0.068f;
    UHX_CASE_STORE.own_gamma[0][0] = 0.5f;
    UHX_CASE_STORE.own_case[0][0] = 5;
    EXPECT_TRUE(uhx_fixed_side_verdict(1).passes);
}

}  // namespace
