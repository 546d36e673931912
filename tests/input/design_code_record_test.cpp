// The design-code 2 and 3 input record: items 3000..3038 into the record, the
// categories and joint efficiencies with their checks, radiography from the
// efficiency, the tube side mirroring the shell side without a bundle.
#include <gtest/gtest.h>

#include "assignment_fixture.h"
#include "common/change_arrays.h"
#include "input/design_code_record.h"

namespace {

using assign_test::AssignmentRun;

class DesignCodeRecord : public AssignmentRun {};

TEST_F(DesignCodeRecord, ItemsFillElementsTwoOn) {
    XY_RECORD(1) = 77;
    for (int j = 2; j <= 40; ++j) RAW_INPUT(2998 + j) = static_cast<float>(100 + j);
    RAW_INPUT(3000) = 3;
    RAW_INPUT(3001) = 0;  // no categories: no checks
    RAW_INPUT(3002) = 0;
    B_MODSET();
    EXPECT_EQ(XY_RECORD(1), 77.0f);  // never written here
    EXPECT_EQ(XY_RECORD(2), 2.0f);   // item 3000 lowered by one
    for (int j = 7; j <= 40; ++j) EXPECT_EQ(XY_RECORD(j), static_cast<float>(100 + j)) << j;
    EXPECT_EQ(messages().size(), 0u);
}

TEST_F(DesignCodeRecord, FirstElementAtLeastOne) {
    for (float given : {0.0f, 1.0f}) {
        RAW_INPUT(3000) = given;
        B_MODSET();
        EXPECT_EQ(XY_RECORD(2), 1.0f) << given;
    }
}

// Efficiencies against their weld categories (kind Error, once per
// component and message), and the radiography class an efficiency gives.
TEST_F(DesignCodeRecord, EfficiencyChecksAndRadiography) {
    struct Case {
        float category, efficiency, given_class;
        int message;  // 0: none
        float radiography;
    };
    const Case cases[] = {
        {2, 0.85f, 0, 0, 2},   // accepted; 0.85 gives class 2
        {2, 0.9f, 0, 72, 2},   // 0.9 is neither 1.0 nor 0.85
        {2, 1.0f, 0, 0, 3},
        {1, 0, 0, 0, 0},       // none given: accepted, no class from it
        {1, 0.85f, 0, 70, 2},  // categories 1 and 4 take full efficiency only
        {4, 1.0f, 0, 0, 3},
        {3, 0.7f, 0, 0, 1},
        {3, 0.75f, 0, 74, 1},
        {2, 0.85f, 3, 0, 3},   // a class given stays
    };
    for (const Case& c : cases) {
        reset_run_state();
        RAW_INPUT_BLOCK = {};
        fresh_results();
        RAW_INPUT(3001) = c.category;  // shell side
        RAW_INPUT(3003) = c.efficiency;
        ZDIMB(slot::kShellSide) = c.given_class;
        B_MODSET();
        EXPECT_EQ(ZDIMI(slot::kTubesheetShellSide), c.category);
        EXPECT_EQ(ZDIMJ(slot::kTubesheetShellSide), c.efficiency);
        EXPECT_EQ(ZDIMB(slot::kShellSide), c.radiography) << c.category << " " << c.efficiency;
        const auto m = messages();
        if (c.message == 0) {
            EXPECT_EQ(m.size(), 0u) << c.category << " " << c.efficiency;
        } else {
            ASSERT_EQ(m.size(), 1u) << c.category << " " << c.efficiency;
            EXPECT_EQ(m[0].number, c.message);
            EXPECT_EQ(m[0].kind, "Error");
        }
    }
}

// Without a bundle (item 23 = 2) the tube side's checks of categories 1, 2
// and 4 and its radiography are skipped; category 3 is checked all the same.
TEST_F(DesignCodeRecord, TubeSideWithoutABundle) {
    struct Case {
        float category, efficiency, item23;
        int message74, message72;
    };
    const Case cases[] = {{3, 0.7f, 2, 0, 0}, {3, 0.75f, 2, 1, 0}, {3, 0.75f, 0, 1, 0}, {2, 0.9f, 2, 0, 0},
                          {2, 0.9f, 0, 0, 1}};
    for (const Case& c : cases) {
        reset_run_state();
        RAW_INPUT_BLOCK = {};
        fresh_results();
        RAW_INPUT(23) = c.item23;
        RAW_INPUT(3002) = c.category;  // tube side
        RAW_INPUT(3004) = c.efficiency;
        B_MODSET();
        EXPECT_EQ(count(74), c.message74) << c.category << " " << c.efficiency << " " << c.item23;
        EXPECT_EQ(count(72), c.message72) << c.category << " " << c.efficiency << " " << c.item23;
        EXPECT_EQ(ZDIMB(slot::kTubeSide), c.item23 == 2 ? 0.0f : (c.efficiency >= 0.84f ? 2.0f : 1.0f));
    }
}

TEST_F(DesignCodeRecord, NoBundleMirrorsTheShellSide) {
    EXCHANGER_TYPE() = 5;
    RAW_INPUT(3001) = 2;
    RAW_INPUT(3003) = 1.0f;
    for (int j = 7; j <= 36; ++j) RAW_INPUT(2998 + j) = static_cast<float>(j);
    ZDIMB(slot::kShellSide) = 1;
    B_MODSET();
    EXPECT_EQ(ZDIMI(slot::kTubesheetTubeSide), 2.0f);
    EXPECT_EQ(ZDIMJ(slot::kTubesheetTubeSide), 1.0f);
    EXPECT_EQ(ZDIMB(slot::kTubeSide), 1.0f);
    // Groups of three (7..30): the second member takes the first's value.
    for (int j : {7, 10, 13, 16, 19, 22, 25, 28}) {
        EXPECT_EQ(XY_RECORD(j + 1), static_cast<float>(j)) << j;
        EXPECT_EQ(XY_RECORD(j + 2), static_cast<float>(j + 2)) << j;
    }
    // Pairs (31..36).
    for (int j : {31, 33, 35}) EXPECT_EQ(XY_RECORD(j + 1), static_cast<float>(j)) << j;
}

}  // namespace
