// Values of the shipped ASME material set read back through the material data
// layer and compared with the published tables they were taken from, in US
// customary and SI runs. SI values are the published customary values
// converted by hand (1 ksi = 6.8947568 N/mm2, t(C) = (t(F) - 32) / 1.8).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "common/run_reset.h"
#include "lookup_fixture.h"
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

// Allowable stress of the SA-193 B7 bolting (2-1/2 in and under), ASME II-D
// Table 3 (2025): 25.0 ksi from -20 to 700 F, 23.6 at 750 F, 21.0 at 800 F,
// 16.3 at 850 F, 4.5 at 1000 F; ASME B31.1-2012's bolting table gives the
// same values up to 800 F. At 775 F halfway: 22.3 ksi. SI: 25.0 ksi =
// 172.37 N/mm2 at 260 C (500 F).
TEST_F(PublishedAsmeValues, AllowableStressOfTheB7BoltingFromTable3) {
    struct Case {
        float fahrenheit;
        float ksi;
    } cases[] = {{500, 25.0f}, {100, 25.0f}, {700, 25.0f}, {750, 23.6f}, {775, 22.3f}, {850, 16.3f}, {1000, 4.5f}};
    for (const auto& c : cases) {
        const Reading us = read(146, 1159, c.fahrenheit, 1);
        EXPECT_EQ(us.status, 0) << c.fahrenheit;
        EXPECT_NEAR(us.value, c.ksi * 1000.0f, 0.5f) << c.fahrenheit;
        const Reading si = read(146, 1159, celsius(c.fahrenheit), 2);
        EXPECT_NEAR(si.value, c.ksi * kKsiToNmm2, 2e-3f) << c.fahrenheit;
    }
    const Reading beyond = read(146, 1159, 1050, 1);
    EXPECT_EQ(beyond.status, 1);
    EXPECT_EQ(beyond.value, 0.0f);
}

// Mean coefficients of thermal expansion from 70 F, coefficient B: ASME II-D
// Table TE-1 Group 3 (18Cr-8Ni, 16Cr-12Ni-2Mo) 9.2e-6 per F at 300 F and
// 10.3e-6 at 1000 F, the same as ASME B31.3-2024 Table C-1C; Table TE-3
// brass alloys (C44300, C46400) 10.2e-6 at 400 F, B31.3 C-1C the same; the
// B7 bolting (1Cr-1/5Mo) is in TE-1 Group 1, 7.1e-6 at 400 F. SI runs: per C,
// x 1.8 (9.2 x 1.8 = 16.56e-6 at 148.9 C).
TEST_F(PublishedAsmeValues, MeanExpansionOfTheStainlessSteelsBrassAndBolting) {
    struct Case {
        std::int64_t material;
        float fahrenheit;
        float per_f;  // 10^-6 per F
    } cases[] = {
        {1407, 300, 9.2f},   // SA-213 TP316L tube
        {1124, 300, 9.2f},   // SA-240 304 plate
        {1216, 1000, 10.3f}, // SA-182 F316L forging
        {1408, 650, 9.9f},   // SA-249 TP316L welded tube
        {1409, 400, 10.2f},  // SB-111 C44300 tube
        {1410, 800, 11.2f},  // SB-171 C46400 plate, the table's last temperature
        {1159, 400, 7.1f},   // SA-193 B7
    };
    for (const auto& c : cases) {
        const Reading us = read(206, c.material, c.fahrenheit, 1);
        EXPECT_EQ(us.status, 0) << c.material;
        EXPECT_NEAR(us.value, c.per_f * 1e-6f, 1e-12f) << c.material;
        const Reading si = read(206, c.material, celsius(c.fahrenheit), 2);
        EXPECT_NEAR(si.value, c.per_f * 1.8e-6f, 1e-11f) << c.material;
    }
}

// The words of the first block a calculation reads besides the stresses: the
// external-pressure chart (word 18, group x 100 + number; the carbon-steel
// charts CS-n are group 1, the high-alloy charts HA-n group 2) and the
// product form (word 4: 1 seamless pipe, 25 welded pipe, 2 tube, 51 plate,
// 101 forgings and bolting) and Poisson's ratio (word 25, ASME II-D Table
// PRD by family: carbon and low-alloy steels 0.30, high alloy steels of the
// 300 series 0.31, the brasses C44300 and C46400 0.33). None of them is
// converted between unit systems.
TEST_F(PublishedAsmeValues, ChartAndProductFormWords) {
    struct Case {
        std::int64_t material;
        float chart;
        float form;
        float poisson;
    } cases[] = {
        {1109, 102, 51, 0.30f},  // SA-516 70 plate: Fig. CS-2
        {1403, 101, 2, 0.30f},   // SA-179 tube, 26 ksi minimum yield: Fig. CS-1
        {1230, 102, 1, 0.30f},   // SA-106 B seamless pipe
        {1233, 201, 25, 0.31f},  // SA-312 TP304, seamless and welded pipe: Fig. HA-1
        {1125, 203, 51, 0.31f},  // SA-240 304L: Fig. HA-3
        {1407, 204, 2, 0.31f},   // SA-213 TP316L: Fig. HA-4
        {1409, 0, 2, 0.33f},     // SB-111 C44300 tube: its chart NFC-2 has no group number here
        {1410, 0, 51, 0.33f},    // SB-171 C46400 plate
        {1211, 102, 101, 0.30f}, // SA-105 forgings
        {1159, 0, 101, 0.30f},   // SA-193 B7 bolting: Table 3 names no chart
    };
    for (const auto& c : cases) {
        for (const float units : {1.0f, 2.0f}) {
            MaterialWords words{};
            std::int64_t status = -1;
            FixedText<80> text;
            const float position = 1, mode = 0, name_set = 1, price_unit = 1, t = 70;
            B_MATLIB(position, mode, units, name_set, price_unit, c.material, t, words, status, text);
            EXPECT_EQ(status, 0) << c.material;
            EXPECT_EQ(words(18), c.chart) << c.material << " units " << units;
            EXPECT_EQ(words(4), c.form) << c.material << " units " << units;
            EXPECT_FLOAT_EQ(words(25), c.poisson) << c.material << " units " << units;
        }
    }
}

// The same values as a calculation asks for them, through the property
// look-up of a US customary and of an SI run (code family 1, no ASME
// library): B7's allowable stress at 500 F (Table 3: 25.0 ksi = 172.37
// N/mm2), SA-213 TP316L's mean expansion at 300 F (TE-1 Group 3: 9.2e-6 per
// F = 16.56e-6 per C, the look-up answers in 10^-6) and SA-516 70's chart
// (Fig. CS-2, word 18 = 102).
TEST_F(PublishedAsmeValues, TheLookUpAnswersThemInUsAndSiRuns) {
    using lookup_test::look;
    CODE_FAMILY() = 1;
    PRICE_UNIT() = 1;
    NAME_SET_WORD() = 1;
    struct Run {
        float units;
        float fahrenheit_300, fahrenheit_500;
        float b7_allowable, tp316l_expansion;
    } runs[] = {{1, 300, 500, 25000.0f, 9.2f}, {2, celsius(300), celsius(500), 25.0f * kKsiToNmm2, 16.56f}};
    for (const Run& r : runs) {
        lookup_test::use_units(r.units);
        EXPECT_NEAR(look(5, 1159, r.fahrenheit_500).value(), r.b7_allowable, 1e-3f * r.b7_allowable) << r.units;
        EXPECT_NEAR(look(7, 1407, r.fahrenheit_300).value(), r.tp316l_expansion, 1e-4f) << r.units;
        EXPECT_EQ(look(1, 1109, r.fahrenheit_300).words(18), 102.0f) << r.units;
    }
}

// What no checkable table supplied stays missing, never a number: yield and
// tensile strength above room temperature of the grades Tables Y-1 and U
// (2010) have no line for (SB-111 C44300) and above 1000 F, where the copy
// of those tables stops; conductivity (Table TCD); the brasses' modulus.
TEST_F(PublishedAsmeValues, ValuesWithoutASourceStayMissing) {
    struct Case {
        float position;
        std::int64_t material;
        float fahrenheit;
    } cases[] = {{181, 1409, 400}, {281, 1409, 400}, {121, 1109, 200},
                 {181, 1124, 1100}, {281, 1124, 1100}, {231, 1409, 300}};
    for (const auto& c : cases) {
        const Reading r = read(c.position, c.material, c.fahrenheit, 1);
        EXPECT_EQ(r.status, 1) << c.position << " " << c.material;
        EXPECT_EQ(r.value, 0.0f) << c.position << " " << c.material;
    }
}

}  // namespace
