// Temperature conversion and the standard pipe size of a diameter.
#include <gtest/gtest.h>

#include "common/run_control.h"
#include "common/run_reset.h"
#include "materials/conversions.h"

namespace {

TEST(TemperatureConversion, FahrenheitAndCelsius) {
    EXPECT_NEAR(B_TCONV(212, 1), 100.0f, 1e-4f);
    EXPECT_NEAR(B_TCONV(100, 2), 212.0f, 1e-4f);
    EXPECT_NEAR(B_TCONV(-40, 1.5f), -40.0f, 1e-4f);  // above 1: C to F
    EXPECT_NEAR(B_TCONV(900, 1), 482.2222f, 1e-3f);
    EXPECT_NEAR(B_TCONV(70, 0), 21.1111f, 1e-4f);
}

struct PipeCase {
    float units;
    float diameter;
    std::int64_t option;
    float size;
    std::int64_t row;
};

class PipeSize : public ::testing::TestWithParam<PipeCase> {};

TEST_P(PipeSize, RecognisesTheStandardSize) {
    reset_run_state();
    const PipeCase& c = GetParam();
    RUN_UNITS() = c.units;
    LENGTH_PER_INCH() = c.units < 2 ? 1.0f : 25.4f;
    float size = -1;
    std::int64_t row = -1;
    B_PIPSIZ(c.diameter, c.option, size, row);
    EXPECT_NEAR(size, c.size, 1e-3f);
    EXPECT_EQ(row, c.row);
}

// ASME B36.10M sizes and ISO 4200 outside diameters.
INSTANTIATE_TEST_SUITE_P(
    Cases, PipeSize,
    ::testing::Values(PipeCase{2, 168.3f, 0, 168.3f, 15},      // ISO 168.3 mm (6 in)
                      PipeCase{2, 152, 0, 168.275f, 15},       // DN 152 mm: 6.625 in x 25.4
                      PipeCase{2, 168.275f, 0, 168.275f, 15},  // the outside diameter itself
                      PipeCase{2, 7, 0, 13.716f, 2},           // 1/4 in is 7 mm: 0.54 in OD
                      PipeCase{1, 6, 0, 6.625f, 15},           // NPS 6
                      PipeCase{1, 6.625f, 1, 6.625f, 15},      // its outside diameter
                      PipeCase{1, 5.8f, 0, 5.8f, 15},          // no size: the next larger row
                      PipeCase{1, 50, 0, 50, 0},               // above the largest size
                      PipeCase{1, 20.03f, 0, 20, 22},          // NPS 20 within 0.002 x D
                      PipeCase{1, 48.3f, 0, 48.3f, 0},         // an inch diameter is no ISO size
                      PipeCase{1, 2.0f, 1, 2.375f, 9},         // OD first finds none, then NPS 2
                      PipeCase{1, 1.05f, 0, 1.05f, 5}));       // OD of NPS 3/4

}  // namespace
