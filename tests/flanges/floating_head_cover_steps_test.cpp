// The floating-head cover's minimum thickness by the shell's inside
// diameter, against the bands worked by hand: 5/16 in up to 29.5 in, 3/8 in
// up to 39.5 in, 7/16 in up to 60.5 in and 1/2 in above, with 1/16 in more
// for class R (class 3) below 60.5 in; none for a class without TEMA rules.
// Each case runs in inches and again in millimetres (25.4 to the inch).
#include <gtest/gtest.h>

#include "flanges/floating_head_cover.h"

struct CoverMinimumCase {
    const char* what;
    float diameter_in;
    int tema_class;
    int sixteenths;  // the minimum in 1/16 in
};

constexpr CoverMinimumCase kCoverMinimumCases[] = {
    {"25 in, class 1", 25.0f, 1, 5},      {"29.5 in stays in the first band", 29.5f, 1, 5},
    {"29.5 in, class R", 29.5f, 3, 6},    {"30 in, class 2", 30.0f, 2, 6},
    {"30 in, class R", 30.0f, 3, 7},      {"39.5 in, class 1", 39.5f, 1, 6},
    {"40 in, class 1", 40.0f, 1, 7},      {"60.5 in, class R", 60.5f, 3, 8},
    {"61 in, class 1", 61.0f, 1, 8},      {"61 in, class R gets no more", 61.0f, 3, 8},
    {"no TEMA rules", 30.0f, 4, 0},       {"no TEMA rules either", 30.0f, 5, 0},
};

TEST(FloatingCoverMinimumThickness, BandsByShellDiameterAndClass) {
    for (const float inch : {1.0f, 25.4f})
        for (const CoverMinimumCase& r : kCoverMinimumCases)
            EXPECT_NEAR(floating_cover_minimum_thickness(r.diameter_in * inch, static_cast<float>(r.tema_class), inch),
                        r.sixteenths / 16.0f * inch, 1e-5f * inch)
                << r.what << " at " << inch << " to the inch";
}
