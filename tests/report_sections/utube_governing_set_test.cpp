// The set the U-tube pages print: the condition whose tubesheet bending
// stress, formed on that condition's own plate, comes nearest 2S. The
// stresses are worked here from the moments and plates by hand, in US and
// SI units: the corroded plate (the built one less its allowances) carries
// the larger stress even where the uncorroded condition needs the larger
// bending thickness, as in BEU_CS.
#include <gtest/gtest.h>

#include "common/raw_input.h"
#include "common/utube_data.h"
#include "report_sections/u_tube/utube_data_pages.h"
#include "tubesheets/asme/utube_analysis.h"

namespace {

struct Plate {
    float m, mu_star, h;  // governing moment, mu*, thickness of the condition
};

}  // namespace

TEST(UtubeGoverningSet, CorrodedPlateCarriesTheLargerStress) {
    const struct Case {
        const char* what;
        float two_s;
        Plate corroded, uncorroded;
        float sigma_corroded, sigma_uncorroded;  // by hand
        float item101;                           // 2: designed for the pressure difference
        std::int64_t printed;
    } cases[] = {
        // US: M 3000 and 3010 lbf in/in, mu* 0.40, plates 2.0 and 2.0 + 0.25
        // in; sigma = 6 M / (mu* h^2): 18000 / (0.4 x 4) = 11250 psi and
        // 18060 / (0.4 x 5.0625) = 8918.5 psi against 2S = 40000 psi; the
        // uncorroded set needs the larger bending thickness, sqrt(18060 /
        // (0.4 x 40000)) = 1.0624 in against 1.0607, yet carries the smaller
        // stress.
        {"US", 40000.0f, {3000.0f, 0.4f, 2.0f}, {3010.0f, 0.4f, 2.25f}, 11250.0f, 8918.5f, 0.0f, 1},
        // SI, BEU_CS: M 73150 N mm/mm on mu* 0.400344 and the corroded 63.5 mm
        // plate: 438900 / (0.400344 x 4032.25) = 271.88 N/mm2; M 73155 on
        // mu* 0.4005 and the 68 mm plate built: 438930 / (0.4005 x 4624) =
        // 237.02 N/mm2; 2S = 275.79.
        {"SI", 275.79f, {73150.0f, 0.400344f, 63.5f}, {73155.0f, 0.4005f, 68.0f}, 271.88f, 237.02f, 0.0f, 1},
        // US, a moment of the uncorroded set 5000 lbf in/in: 30000 /
        // (0.4 x 5.0625) = 14814.8 psi, above the corroded 11250.
        {"US, uncorroded", 40000.0f, {3000.0f, 0.4f, 2.0f}, {5000.0f, 0.4f, 2.25f}, 11250.0f, 14814.8f, 0.0f, 2},
        // SI, designed for the pressure difference: case 3 alone counts, and
        // only the uncorroded set's case 3 carries a moment.
        {"SI, difference", 275.79f, {73150.0f, 0.400344f, 63.5f}, {73155.0f, 0.4005f, 68.0f}, 271.88f, 237.02f,
         2.0f, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UTUBE_DATA_BLOCK = {};
        RAW_INPUT(in::kDifferentialDesign) = c.item101;
        RAW_INPUT(in::kTestConditionDesign) = 0.0f;
        UTUBE_DATA(utd::kTwoS) = c.two_s;
        const float corroded = uhx12_bending_stress(c.corroded.m, c.corroded.mu_star, c.corroded.h, 0.0f);
        const float uncorroded = uhx12_bending_stress(c.uncorroded.m, c.uncorroded.mu_star, c.uncorroded.h, 0.0f);
        EXPECT_NEAR(corroded, c.sigma_corroded, 1e-4f * c.sigma_corroded + 0.01f);
        EXPECT_NEAR(uncorroded, c.sigma_uncorroded, 1e-4f * c.sigma_uncorroded + 0.01f);
        if (c.item101 == 2.0f) {
            // Cases 1 and 2 of the corroded set, which do not count.
            UTUBE_CASE(utd::kSigma, 1, 1, 1) = corroded;
            UTUBE_CASE(utd::kSigma, 1, 1, 2) = corroded;
            UTUBE_CASE(utd::kSigma, 2, 1, 3) = uncorroded;
        } else {
            UTUBE_CASE(utd::kSigma, 1, 1, 1) = corroded;
            UTUBE_CASE(utd::kSigma, 2, 1, 1) = uncorroded;
        }
        EXPECT_EQ(utube_governing_condition(), c.printed);
    }
    RAW_INPUT(in::kDifferentialDesign) = 0.0f;
}
