// Plate rounding on the plate tables the installation ships, as run set-up
// reads them into the run words: the UG-16(b) minimum of 1/16 in and the
// plate steps of 1/16 in to 1 in, 1/8 in to 2 in and 1/4 in above (1, 2 and
// 5 mm in metric runs).
#include <gtest/gtest.h>

#include "common/raw_input.h"
#include "common/run_texts.h"
#include "common/setup_status.h"
#include "engine/run_setup.h"
#include "interface_files.h"
#include "lookup_fixture.h"
#include "materials/plate_rounding.h"

namespace mr = material_record;
using namespace lookup_test;

namespace {

class ShippedPlateTables : public LookupRun {
protected:
    void SetUp() override {
        LookupRun::SetUp();
        mr::Record carbon_plate = make_record(1109, 1);
        carbon_plate.set(4, 51);  // plate
        carbon_plate.set(5, 1);   // group 1, carbon steel
        asme_files({carbon_plate});
        // Run set-up reads the installed tables.
        run.stage_standard_tables();
        RUN_NAMES.run_kind.assign("2");
        RUN_NAMES.base_name.assign("E101");
        run.put(run.work, "E101.ZTT", interface_file(item(4982, "1")));
        KMAIN();
        ASSERT_EQ(SETUP_FAILED(), 0);
        use_units(1);
        RUN_CONTROL(rc::kRound1) = 0.0625f;
        STANDARD_LENGTH_FACTOR() = 1.0f;
    }
    void TearDown() override {
        LookupRun::TearDown();
        RAW_INPUT_BLOCK = {};
    }
};

TEST_F(ShippedPlateTables, CarbonSteelPlateInInchesAndMillimetres) {
    struct Case {
        float thickness, expected;
    };
    const Case inches[] = {
        {0.03f, 0.0625f},  // raised to 1/16 in (UG-16(b))
        {0.2f, 0.25f},     // 1/16 in steps
        {0.95f, 1.0f},
        {1.05f, 1.125f},   // above 1 in: 1/8 in steps
        {1.9f, 2.0f},
        {2.1f, 2.25f},     // above 2 in: 1/4 in steps
    };
    for (const Case& c : inches) EXPECT_NEAR(B_PLTRND(c.thickness, 1, 1109), c.expected, 1e-6f) << c.thickness;

    use_units(2);
    STANDARD_LENGTH_FACTOR() = 25.4f;  // the tables are in inches
    RUN_CONTROL(rc::kRound1) = 1.0f;
    const Case millimetres[] = {
        {1.0f, 2.0f},    // raised to 1.5875 mm, then the next whole millimetre
        {24.2f, 25.0f},  // 1 mm steps up to 25.4 mm
        {31.0f, 32.0f},  // 2 mm steps up to 50.8 mm
        {52.0f, 55.0f},  // 5 mm steps above
    };
    for (const Case& c : millimetres) EXPECT_NEAR(B_PLTRND(c.thickness, 1, 1109), c.expected, 1e-4f) << c.thickness;
}

}  // namespace
