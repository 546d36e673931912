// The decisions of the checks that a rule records as a message and a page
// marks: each at its limit, just below and just above it, in US customary
// and SI values, and a check whose limit is missing, which is never failed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "common/check_outcome.h"

namespace {

using O = CheckOutcome;

// A value against its limit and the decision expected.
struct Case {
    float value, limit;
    O outcome;
};

// The adopted wall against the required wall (message 203): AKT_CS's kettle
// shell, 14 mm against 15.18 mm, fails; BEU_CS's front head cylinder, 12 mm
// against 13.73 mm, fails; a wall within 0.0001 of the required one meets it.
TEST(CheckOutcome, WallAgainstTheRequiredWall) {
    const Case cases[] = {
        {0.2828f, 0.2828f, O::kMet},  {0.2826f, 0.2828f, O::kFailed}, {0.2829f, 0.2828f, O::kMet},
        {15.18f, 15.18f, O::kMet},    {14.0f, 15.18f, O::kFailed},    {15.2f, 15.18f, O::kMet},
        {12.0f, 13.73f, O::kFailed},  {5.0f, 0.0f, O::kMet},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(wall_check(c.value, c.limit), c.outcome) << c.value << " " << c.limit;
        EXPECT_EQ(failed_mark(wall_check(c.value, c.limit)), c.outcome == O::kFailed ? '*' : ' ');
    }
}

// A standard flange's allowed pressure against the design pressure (message
// 967): AKT_CS's T1, 1.17215 N/mm2 against 1.2 N/mm2, fails; 285 psi
// against 285 psi meets it, 284.9 psi fails, 285.1 psi meets it.
TEST(CheckOutcome, FlangeRatingAgainstTheDesignPressure) {
    const Case cases[] = {
        {1.2f, 1.2f, O::kMet},     {1.17215f, 1.2f, O::kFailed}, {1.21f, 1.2f, O::kMet},
        {285.0f, 285.0f, O::kMet}, {284.9f, 285.0f, O::kFailed}, {285.1f, 285.0f, O::kMet},
    };
    for (const Case& c : cases) EXPECT_EQ(flange_rating_check(c.value, c.limit), c.outcome) << c.value;
}

// A load or stress against its allowable: over it fails, at it meets it; an
// allowable of 0 (no table gives one) is "not checked", whatever the load.
TEST(CheckOutcome, AllowableMissingIsNotChecked) {
    struct Case {
        float value, allowable;
        O outcome;
        char mark;
    } cases[] = {
        {2062.0f, 2062.0f, O::kMet, ' '}, {2061.0f, 2062.0f, O::kMet, ' '}, {2063.0f, 2062.0f, O::kFailed, '*'},
        {9.17f, 9.17f, O::kMet, ' '},     {9.18f, 9.17f, O::kFailed, '*'},  {901.0f, 0.0f, O::kNotChecked, '-'},
        {0.0f, 0.0f, O::kNotChecked, '-'},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(allowable_check(c.value, c.allowable), c.outcome) << c.value << " " << c.allowable;
        EXPECT_EQ(outcome_mark(allowable_check(c.value, c.allowable)), c.mark);
        EXPECT_STREQ(kOutcomeMarks[static_cast<int>(c.outcome)], std::string(1, c.mark).c_str());
    }
}

// A longitudinal saddle stress against S E and, compressive, against Sc
// (messages 828-835): BEM_DIV2's 5369 psi against S E = 17100 x 1 and
// Sc = 37237 psi meets both; 17101 psi fails S E; -37238 psi fails Sc (and
// S E); S E of 0 is not checked. SI: 118 N/mm2 against 117.9 fails.
TEST(CheckOutcome, LongitudinalStressAgainstSeAndSc) {
    struct Case {
        float stress, se, sc;
        O outcome;
    } cases[] = {
        {5369.0f, 17100.0f, 37237.0f, O::kMet},     {17100.0f, 17100.0f, 37237.0f, O::kMet},
        {17101.0f, 17100.0f, 37237.0f, O::kFailed}, {-17099.0f, 17100.0f, 17000.0f, O::kFailed},
        {-16999.0f, 17100.0f, 17000.0f, O::kMet},   {-17000.0f, 17100.0f, 17000.0f, O::kMet},
        {5369.0f, 0.0f, 37237.0f, O::kNotChecked},  {117.9f, 117.9f, 256.7f, O::kMet},
        {118.0f, 117.9f, 256.7f, O::kFailed},
    };
    for (const Case& c : cases)
        EXPECT_EQ(longitudinal_stress_check(c.stress, c.se, c.sc), c.outcome) << c.stress << " " << c.se;
    EXPECT_EQ(compressive_check(100.0f, 50.0f), O::kMet);
    EXPECT_EQ(compressive_check(-51.0f, 50.0f), O::kFailed);
    EXPECT_EQ(compressive_check(-51.0f, 0.0f), O::kNotChecked);
}

}  // namespace

// The relation a check line prints between its value and its limit comes
// from the same outcome as the row's mark: AKT_CS's tubes, |sigma t,min|
// 39.5 N/mm2 against Stb 6.89 N/mm2, read ">" with "*"; at the limit and
// just below it "<=" with no mark (US: 7611 psi against 7611 psi); a
// compressed tube without an Stb is not checked: no relation, "-".
TEST(CheckOutcome, RelationAndMarkOfACheckLine) {
    struct Case {
        float stress, limit;
        const char* relation;
        char mark;
    } cases[] = {
        {-39.5f, 6.89f, ">", '*'},  {-6.89f, 6.89f, "<=", ' '}, {-6.88f, 6.89f, "<=", ' '},
        {-6.9f, 6.89f, ">", '*'},   {-7611, 7611, "<=", ' '},   {-7611.5f, 7611, ">", '*'},
        {-7610.5f, 7611, "<=", ' '}, {22.19f, 6.89f, "<=", ' '}, {-15.91f, 0, " ", '-'},
    };
    for (const Case& c : cases) {
        const O outcome = compressive_check(c.stress, c.limit);
        EXPECT_STREQ(relation_text(outcome), c.relation) << c.stress << " " << c.limit;
        EXPECT_EQ(outcome_mark(outcome), c.mark) << c.stress << " " << c.limit;
    }
}

// Two checks of one row or page: a failure outweighs a check not made, which
// outweighs a check met, in either order.
TEST(CheckOutcome, WorseOfTwoOutcomes) {
    const O order[] = {O::kMet, O::kNotChecked, O::kFailed};
    for (int a = 0; a < 3; ++a)
        for (int b = 0; b < 3; ++b) EXPECT_EQ(worse_outcome(order[a], order[b]), order[std::max(a, b)]) << a << b;
}
