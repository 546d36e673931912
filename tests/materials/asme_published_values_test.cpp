// Values of the shipped ASME material set read back through the material data
// layer and compared with the published tables they were taken from, in US
// customary and SI runs. SI values are the published customary values
// converted by hand (1 ksi = 6.8947568 N/mm2, t(C) = (t(F) - 32) / 1.8).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "common/run_reset.h"
#include "material_files_fixture.h"
#include "test_support.h"

namespace {

struct Reading {
    float value = 0;
    std::int64_t status = -1;
};

// One piece of material data at a temperature (degrees of the unit system).
Reading read(float position, std::int64_t material, float temperature, float units) {
    MaterialWords words{};
    std::int64_t status = -1;
    FixedText<80> text;
    const float mode = 0, name_set = 1, price_unit = 1;
    B_MATLIB(position, mode, units, name_set, price_unit, material, temperature, words, status, text);
    return {words(1), status};
}

float celsius(float fahrenheit) { return (fahrenheit - 32.0f) / 1.8f; }

constexpr float kKsiToNmm2 = 6.8947568f;

class PublishedAsmeValues : public ::testing::Test {
protected:
    void SetUp() override {
        capture_host();
        reset_run_state();
        MaterialFolder::use(std::string(QEL_STAGED_INSTALL) + "DAT/PDA/");
    }
};

// Allowable stress S, ASME II-D Table 1A (customary), lines without note G5;
// the welded products on their G24 lines, which already hold the 0.85 joint
// factor. The SI run asks at the same temperature in C and expects
// ksi x 6.8947568 N/mm2.
TEST_F(PublishedAsmeValues, AllowableStressesOfTable1AInUsAndSiRuns) {
    struct Case {
        std::int64_t material;
        float fahrenheit;
        float ksi;
    } cases[] = {
        {1127, 300, 12.7f},  // SA-240 316L plate: 12.7 ksi = 87.56 N/mm2 at 148.9 C
        {1127, 200, 14.2f},  // SA-240 316L plate at 200 F (1999-onward value)
        {1127, 850, 9.4f},   // SA-240 316L, highest tabulated temperature
        {1125, 500, 10.9f},  // SA-240 304L plate
        {1126, 400, 14.3f},  // SA-240 316 plate
        {1233, 1000, 10.4f}, // SA-312 TP304 pipe: the Type 304 curve
        {1404, 650, 10.9f},  // SA-214 welded tube: 0.85 x 12.8 (SA-179) = 10.88, tabulated 10.9
        {1408, 500, 9.3f},   // SA-249 TP316L welded tube: 0.85 x 10.9 = 9.27, tabulated 9.3
        {1232, 700, 15.6f},  // SA-333 6 pipe
        {1213, 500, 19.6f},  // SA-350 LF2 forgings
    };
    for (const auto& c : cases) {
        const Reading us = read(146, c.material, c.fahrenheit, 1);
        EXPECT_EQ(us.status, 0) << c.material << " at " << c.fahrenheit;
        EXPECT_NEAR(us.value, c.ksi * 1000.0f, 0.5f) << c.material << " at " << c.fahrenheit;
        const Reading si = read(146, c.material, celsius(c.fahrenheit), 2);
        EXPECT_EQ(si.status, 0) << c.material << " at " << c.fahrenheit;
        EXPECT_NEAR(si.value, c.ksi * kKsiToNmm2, 2e-3f) << c.material << " at " << c.fahrenheit;
    }
}

// Between tabulated temperatures the stress is interpolated (hand
// calculation): SA-240 316L at 350 F lies halfway between 300 F (12.7) and
// 400 F (11.7): 12.2 ksi; above its highest temperature (850 F) it has none.
TEST_F(PublishedAsmeValues, AllowableStressBetweenAndBeyondTheTabulatedTemperatures) {
    EXPECT_NEAR(read(146, 1127, 350, 1).value, 12200.0f, 0.5f);
    const Reading beyond = read(146, 1127, 900, 1);
    EXPECT_EQ(beyond.status, 1);
    EXPECT_EQ(beyond.value, 0.0f);
}

// Mean coefficient of thermal expansion from 70 F, ASME II-D Table TE-1,
// carbon and low alloy steels (Group 1), coefficient B: 7.1e-6 per F from
// 70 to 400 F and 7.2e-6 at 450 F, so 7.15e-6 at 425 F. In an SI run the
// same coefficient per C: 7.1e-6 x 1.8 = 12.78e-6 at 204.4 C.
TEST_F(PublishedAsmeValues, MeanExpansionOfCarbonSteelFromTableTE1) {
    for (std::int64_t material : {1109, 1107, 1403, 1230}) {
        const Reading us = read(206, material, 400, 1);
        EXPECT_EQ(us.status, 0) << material;
        EXPECT_NEAR(us.value, 7.1e-6f, 1e-12f) << material;
        const Reading si = read(206, material, celsius(400), 2);
        EXPECT_EQ(si.status, 0) << material;
        EXPECT_NEAR(si.value, 12.78e-6f, 1e-11f) << material;
    }
    EXPECT_NEAR(read(206, 1109, 425, 1).value, 7.15e-6f, 1e-11f);
    EXPECT_NEAR(read(206, 1109, 1000, 1).value, 8.1e-6f, 1e-12f);
}

// Modulus of the SA-193 B7 bolting, ASME B31.1 Table C-1 (the II-D TM-1
// moduli of its period), Cr-Mo steels 1/2Cr to 2Cr: 26.9 x 10^6 psi at
// 600 F; in SI 26.9 x 6.894757e-3 = 0.18547 x 10^6 N/mm2 (185.5 GPa).
TEST_F(PublishedAsmeValues, ModulusOfTheCrMoBolting) {
    const Reading us = read(231, 1159, 600, 1);
    EXPECT_EQ(us.status, 0);
    EXPECT_NEAR(us.value, 26.9f, 1e-5f);
    const Reading si = read(231, 1159, celsius(600), 2);
    EXPECT_NEAR(si.value, 0.185469f, 1e-5f);
}

// Densities (word 11), lb/in3: carbon steel 0.284 (7.85 g/cm3), Type 316L
// 0.289 (8.00 g/cm3), Type 304 0.286 (7.93 g/cm3), naval brass C46400 0.304,
// admiralty brass C44300 0.308; SI runs give kg/mm3, e.g.
// 0.284 x 27680 / 10^9 = 7.861e-6 and 0.289 x 27680 / 10^9 = 7.9995e-6.
TEST_F(PublishedAsmeValues, DensitiesOfTheFirstBlock) {
    struct Case {
        std::int64_t material;
        float lb_per_in3;
    } cases[] = {{1109, 0.284f}, {1216, 0.289f}, {1124, 0.286f}, {1410, 0.304f}, {1409, 0.308f}};
    for (const auto& c : cases) {
        MaterialWords words{};
        std::int64_t status = -1;
        FixedText<80> text;
        const float position = 1, mode = 0, us = 1, si = 2, name_set = 1, price_unit = 1, t = 70;
        B_MATLIB(position, mode, us, name_set, price_unit, c.material, t, words, status, text);
        EXPECT_EQ(status, 0) << c.material;
        EXPECT_FLOAT_EQ(words(11), c.lb_per_in3) << c.material;
        B_MATLIB(position, mode, si, name_set, price_unit, c.material, t, words, status, text);
        EXPECT_NEAR(words(11), c.lb_per_in3 * 27680.0f / 1e9f, 1e-12f) << c.material;
    }
}

// What no checkable table supplied stays missing, never a number: yield
// strength above room temperature (Table Y-1), conductivity (Table TCD),
// the expansion of the austenitic steels and the bolting's allowable stress
// (Table 3).
TEST_F(PublishedAsmeValues, ValuesWithoutASourceStayMissing) {
    struct Case {
        float position;
        std::int64_t material;
        float fahrenheit;
    } cases[] = {{181, 1109, 400}, {281, 1109, 400}, {121, 1109, 200}, {206, 1124, 400}, {146, 1159, 300}};
    for (const auto& c : cases) {
        const Reading r = read(c.position, c.material, c.fahrenheit, 1);
        EXPECT_EQ(r.status, 1) << c.position << " " << c.material;
        EXPECT_EQ(r.value, 0.0f) << c.position << " " << c.material;
    }
}

}  // namespace
