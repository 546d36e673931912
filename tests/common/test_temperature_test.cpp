// The test temperature of a side, which every part of that side takes for its
// allowable stress and MAWP new and cold: 70 F in a US customary run, 20 C in
// a metric run (not 70 F converted, (70 - 32) / 1.8 = 21.1 C), a given test
// temperature, else a given cold temperature, in their place.
#include <gtest/gtest.h>

#include "common/component_master.h"
#include "common/run_control.h"
#include "common/test_temperature.h"

namespace {

class TestTemperature : public ::testing::Test {
protected:
    void SetUp() override {
        COMPONENT_MASTER = {};
        RUN_CONTROL_BLOCK = {};
    }
    void TearDown() override { SetUp(); }
};

TEST_F(TestTemperature, RoomTemperatureOfTheRunsUnits) {
    struct Case {
        float unit_system, input_code, expected;
    } cases[] = {
        {1, 1, 70.0f},  // US customary: 70 F
        {2, 2, 20.0f},  // SI: 20 C, not 21.1
        {3, 3, 20.0f},  // metric (kgf): 20 C
        {0, 2, 20.0f},  // before the run sets its units: the input code's
        {0, 1, 70.0f},
    };
    for (const Case& c : cases) {
        UNIT_SYSTEM() = c.unit_system;
        UNIT_SYSTEM_SLOT() = c.input_code;
        EXPECT_EQ(room_test_temperature(), c.expected) << c.unit_system << " " << c.input_code;
        for (int side : {slot::kShellSide, slot::kTubeSide})
            EXPECT_EQ(side_test_temperature(side), c.expected) << side;
    }
}

// Given values: the side's own test temperature first, then its cold
// temperature; each side its own.
TEST_F(TestTemperature, GivenTestAndColdTemperatures) {
    UNIT_SYSTEM() = 2;
    ZDIMH(slot::kSideExtra) = 5.0f;  // tube side cold at 5 C
    EXPECT_EQ(side_test_temperature(slot::kShellSide), 20.0f);
    EXPECT_EQ(side_test_temperature(slot::kTubeSide), 5.0f);
    ZDIMI(slot::kTubeSide) = 15.0f;  // its test temperature given
    EXPECT_EQ(side_test_temperature(slot::kTubeSide), 15.0f);
    ZDIMG(slot::kSideExtra) = -10.0f;
    EXPECT_EQ(side_test_temperature(slot::kShellSide), -10.0f);
}

}  // namespace
