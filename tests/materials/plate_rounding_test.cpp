// Plate thicknesses rounded to the plate tables of the material group, and
// the default corrosion allowance.
#include <gtest/gtest.h>

#include "common/current_area.h"
#include "lookup_fixture.h"
#include "materials/plate_rounding.h"

namespace mr = material_record;
using namespace lookup_test;

namespace {

mr::Record plate(int material, int group, int material_class = 51) {
    mr::Record r = make_record(material, 1);
    r.set(4, static_cast<float>(material_class));
    r.set(5, static_cast<float>(group));
    return r;
}

// Group tables as the standard material data give them (lengths in inches):
// groups 1 and 2 with a 3/16 in minimum (ASME VIII-1 UG-16(b)) and steps of
// 1/16 in up to 1 in, 1/8 in up to 2 in and 1/4 in above, or 1, 2 and 5 mm;
// group 4 without increments.
void fill_plate_tables() {
    for (int g : {1, 2, 4}) {
        RUN_CONTROL(rc::kPlateMinimum + g - 1) = 0.1875f;
        RUN_CONTROL(rc::kPlateThreshold1 + g - 1) = 1.0f;
        RUN_CONTROL(rc::kPlateThreshold2 + g - 1) = 2.0f;
        if (g == 4) continue;
        RUN_CONTROL(rc::kPlateIncrementInch1 + g - 1) = 0.0625f;
        RUN_CONTROL(rc::kPlateIncrementInch2 + g - 1) = 0.125f;
        RUN_CONTROL(rc::kPlateIncrementInch3 + g - 1) = 0.25f;
        RUN_CONTROL(rc::kPlateIncrementMm1 + g - 1) = 1.0f;
        RUN_CONTROL(rc::kPlateIncrementMm2 + g - 1) = 2.0f;
        RUN_CONTROL(rc::kPlateIncrementMm3 + g - 1) = 5.0f;
    }
}

class PlateRounding : public LookupRun {
protected:
    void SetUp() override {
        LookupRun::SetUp();
        asme_files({plate(1109, 1), plate(1110, 2), plate(1124, 3), plate(1130, 1, 101), plate(1140, 4)});
        fill_plate_tables();
        STANDARD_LENGTH_FACTOR() = 1.0f;
    }
    void si() {
        use_units(2);
        STANDARD_LENGTH_FACTOR() = 25.4f;  // the tables are in inches
        RUN_CONTROL(rc::kRound1) = 1.0f;
    }
    static float round(float thickness, float direction, float material) {
        return B_PLTRND(thickness, direction, material);
    }
};

TEST_F(PlateRounding, UsCustomaryThicknesses) {
    struct Case {
        float thickness, direction, material, expected;
    } cases[] = {
        {0.1f, 1, 1109, 0.1875f},      // raised to the 3/16 in minimum
        {0.2f, 1, 1109, 0.25f},        // next 1/16 in
        {0.25f, 1, 1109, 0.25f},       // a multiple stays
        {0.2500001f, 1, 1109, 0.25f},  // within the slack of a multiple
        {0.30f, -1, 1109, 0.25f},      // rounded down
        {0.25f, -1, 1109, 0.25f},
        {1.3f, 1, 1109, 1.375f},       // above 1 in: 1/8 in steps
        {2.1f, 1, 1109, 2.25f},        // above 2 in: 1/4 in steps
        {1.3f, 1, 1130, 1.3125f},      // class 101: the run's 1/16 in
        {0.1f, 1, 1130, 0.1875f},      //   but its group's minimum
        {0.3f, 1, 1140, 0.3125f},      // a group without increments: 1/16 in
        {0.1f, 1, 0, 0.125f},          // no material: no minimum, 1/16 in
    };
    for (const Case& c : cases)
        EXPECT_NEAR(round(c.thickness, c.direction, c.material), c.expected, 1e-6f) << c.thickness << " " << c.material;
}

TEST_F(PlateRounding, SiThicknessesFromTablesInInches) {
    si();
    EXPECT_FLOAT_EQ(round(3, 1, 1109), 5.0f);   // 3/16 in = 4.7625 mm, up to a whole mm
    EXPECT_FLOAT_EQ(round(30, 1, 1109), 30.0f);  // above 25.4 mm: 2 mm steps
    EXPECT_FLOAT_EQ(round(31, 1, 1109), 32.0f);
    EXPECT_FLOAT_EQ(round(52, 1, 1109), 55.0f);  // above 50.8 mm: 5 mm steps
}

TEST_F(PlateRounding, DefaultCorrosionAllowance) {
    CURRENT_AREA.area.assign("BCYL");
    float allowance = -1;
    B_CORDEF(3, 1109, allowance);
    EXPECT_FLOAT_EQ(allowance, 0.125f);  // TEMA class code 3: 1/8 in
    B_CORDEF(1, 1110, allowance);
    EXPECT_FLOAT_EQ(allowance, 0.0625f);
    B_CORDEF(1, 1124, allowance);
    EXPECT_EQ(allowance, 0.0f);          // group 3: none
    allowance = 7;
    B_CORDEF(1, 0, allowance);
    EXPECT_EQ(allowance, 7.0f);          // no material: the caller's value
    si();
    B_CORDEF(1, 1110, allowance);
    EXPECT_FLOAT_EQ(allowance, 1.5875f);  // 1/16 in in mm
    EXPECT_EQ(CURRENT_AREA.area, FixedText<4>("BCYL"));
}

}  // namespace
