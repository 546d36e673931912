// The standard support dimensions of a vertical vessel by the load per
// support, in US customary, SI and metric runs.
#include "supports/anchor_bolts.h"

#include "support_fixture.h"

namespace {

using support_test::SupportRun;

class SupportSize : public SupportRun {};

TEST_F(SupportSize, RowsByLoadPerSupport) {
    struct Case {
        float units;
        float load;
        std::int64_t supports;
        float first, second;
    };
    const Case cases[] = {
        // q = 1.1 x 80000 / 4 = 22000 lb below 23500: 4 in, 6 in.
        {1, 80000.0f, 4, 4.0f, 6.0f},
        // The same load in N (x 4.44822): 22000 lb again, 101.6 and 152.4 mm.
        {2, 80000.0f * 4.44822f, 4, 101.6f, 152.4f},
        // ... and in kgf (x 0.4536).
        {3, 80000.0f * 0.4536f, 4, 101.6f, 152.4f},
        // q exactly 23500 lb (the float load that gives it): row 2, 4 and 6 in.
        {1, 85454.5469f, 4, 4.0f, 6.0f},
        // q exactly 45000 lb: row 3, 5 in and 7 in (row 2 would give 4, 6).
        {1, 163636.359f, 4, 5.0f, 7.0f},
        // q exactly 70000 lb: row 4, 6 in and 8 in.
        {1, 254545.453f, 4, 6.0f, 8.0f},
        // 110000 N on 2 supports: q 60500 N = 13601 lb, row 1.
        {2, 110000.0f, 2, 101.6f, 152.4f},
        // 110000 lb on 2: q 60500 lb below 70000, row 3; in an SI run
        // 110000 N is row 1 (above).
        {1, 110000.0f, 2, 5.0f, 7.0f},
    };
    for (const Case& c : cases) {
        units(c.units);
        float first = -1, second = -1;
        B_ANCBLT(1, c.load, c.supports, first, second);
        EXPECT_NEAR(first, c.first, 1e-4f * c.first) << c.units << " " << c.load;
        EXPECT_NEAR(second, c.second, 1e-4f * c.second) << c.units << " " << c.load;
    }
    EXPECT_EQ(count("Message,"), 0) << message_lines();
}

TEST_F(SupportSize, LoadBeyondTheTableTakesTheLastRowWithAWarning) {
    // q exactly 100000 lb: no row lies above it; the last row, 6 and 8 in,
    // and the warning with the load in pounds.
    units(1);
    CURRENT_COMPONENT() = 47;
    float first = 0, second = 0;
    B_ANCBLT(1, 363636.344f, 4, first, second);
    EXPECT_EQ(first, 6.0f);
    EXPECT_EQ(second, 8.0f);
    EXPECT_EQ(count("Message,Warning;2015;124;100000.0"), 1) << message_lines();
    EXPECT_EQ(CURRENT_COMPONENT(), 47.0f);
    // In SI: 2,000,000 N on 4 = 550,000 N = 123,645 lb; 152.4 and 203.2 mm.
    units(2);
    B_ANCBLT(2, 2.0e6f, 4, first, second);
    EXPECT_FLOAT_EQ(first, 152.4f);
    EXPECT_FLOAT_EQ(second, 203.2f);
}

TEST_F(SupportSize, GivenSecondDimension) {
    struct Case {
        float item1409, height47, shell_od;
        float second;
    };
    const Case cases[] = {
        {7.5f, 0, 40, 7.5f},     // item 1409
        {7.5f, 30, 40, 10.0f},   // |30 - 40/2|, over item 1409
        {0, 12, 40, 8.0f},       // |12 - 20|: below the shell radius, positive
        {-1, 0, 40, 6.0f},       // not positive: the table's
    };
    units(1);
    for (const Case& c : cases) {
        RAW_INPUT(1409) = c.item1409;
        ZDIMH(comp::kSupportA) = c.height47;
        ZOD(comp::kShell) = c.shell_od;
        float first = 0, second = 0;
        B_ANCBLT(1, 80000.0f, 4, first, second);
        EXPECT_EQ(first, 4.0f);
        EXPECT_FLOAT_EQ(second, c.second) << c.item1409 << " " << c.height47;
    }
}

TEST_F(SupportSize, DimensionsFollowTheRunUnits) {
    // An input made in inches and run in SI (changed units): the load is in
    // N, the dimensions in mm.
    units(2);
    float first = 0, second = 0;
    B_ANCBLT(1, 80000.0f * 4.44822f, 4, first, second);
    EXPECT_FLOAT_EQ(first, 101.6f);
    EXPECT_FLOAT_EQ(second, 152.4f);
}

}  // namespace
