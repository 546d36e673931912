// The converted input items and common/input_items.h's unit kinds stay in
// step: every named item whose kind the conversion knows is in the table
// with that kind (except the few read in a unit of their own), and nothing
// else is, apart from the operating cases read by number. A unit change
// then converts them in place: a given tubesheet of 12.7 mm in an SI file
// run in US units reads 0.5 in; 500 F reads 260 C.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "common/component_master.h"
#include "common/input_items.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/run_reset.h"
#include "input/choice_items.h"
#include "input/item_units.h"
#include "input/unit_conversion.h"
#include "test_support.h"

namespace {

const std::map<std::string, ItemUnit> kKinds = {
    {"length", ItemUnit::kLength},   {"temperature", ItemUnit::kTemperature}, {"pressure", ItemUnit::kPressure},
    {"stress", ItemUnit::kStress},   {"force", ItemUnit::kForce},             {"weight", ItemUnit::kWeight},
    {"density", ItemUnit::kDensity}, {"area", ItemUnit::kArea},               {"force per length", ItemUnit::kForcePerLength},
    {"moment", ItemUnit::kMoment},   {"speed", ItemUnit::kSpeed},             {"conductivity", ItemUnit::kConductivity},
    {"expansion", ItemUnit::kExpansion},
};
// Items of kind "coefficient": the film coefficients, converted with the
// conductivity.
const std::set<std::int64_t> kFilmCoefficients = {in::kShellFilmCoefficient, in::kTubeSideFilmCoefficient};
// Given moduli read by number: the front and rear channels' and the shell
// cover cylinder's.
const std::set<std::int64_t> kModuliByNumber = {1294, 1512, 1601};
// Read in a unit of their own (input/item_units.cpp says why).
const std::set<std::int64_t> kOwnUnit = {in::kTubeLengthFeet, in::kTestTemperature, in::kLargeEndAxialForce,
                                         in::kSmallEndAxialForce, in::kQuickDesignSurface};

// A modulus the header stores in millions of each system's stress unit
// converts as a stress; every other given modulus as 10^6 psi against 10^3
// of the metric stress unit.
TEST(ItemUnits, EveryItemOfAConvertedKindIsConvertedByItsKind) {
    const std::string header = read_file(std::string(QEL_SOURCE_DIR) + "/common/input_items.h");
    const std::regex entry(R"(// ([a-z ]+?)(?: \[[^\]]*\])?: ([^\n]*)\nconstexpr std::int64_t k\w+ = (\d+);)");
    std::map<std::int64_t, ItemUnit> expected;
    for (auto it = std::sregex_iterator(header.begin(), header.end(), entry); it != std::sregex_iterator(); ++it) {
        const std::string kind_name = (*it)[1].str();
        const std::int64_t item = std::stoll((*it)[3].str());
        if (kOwnUnit.count(item) == 1) continue;
        if (kind_name == "modulus") {
            const bool millions = (*it)[2].str().find("divided by 1000000") != std::string::npos;
            expected.emplace(item, millions ? ItemUnit::kModulus : ItemUnit::kUserModulus);
            continue;
        }
        const auto kind = kKinds.find(kind_name);
        if (kind != kKinds.end()) expected.emplace(item, kind->second);
    }
    ASSERT_GT(expected.size(), 250u);
    for (const auto& [item, unit] : expected) EXPECT_EQ(item_unit(item), unit) << "item " << item;
    for (const ItemUnitEntry& e : converted_items()) {
        // Read by number: the operating cases, the run-wide and each
        // nozzle's loads, the accessories' distances and weights.
        const bool operating_case = (e.item >= 1928 && e.item <= 1967) || (e.item >= 225 && e.item <= 230) ||
                                    (e.item >= 3035 && e.item <= 3054) || (e.item >= 3801 && e.item <= 3860) ||
                                    e.item == 1630;
        if (kModuliByNumber.count(e.item) == 1) {
            EXPECT_EQ(e.unit, ItemUnit::kUserModulus) << e.item;
            continue;
        }
        if (kFilmCoefficients.count(e.item) == 1) {
            EXPECT_EQ(e.unit, ItemUnit::kFilmCoefficient) << e.item;
            continue;
        }
        EXPECT_TRUE(expected.count(e.item) == 1 || operating_case) << "item " << e.item << " has no such kind";
    }
    for (std::int64_t item : kOwnUnit) EXPECT_EQ(item_unit(item), ItemUnit::kNone) << item;
}

// An SI file run in US units (MEAS=1) and a US file run in SI (MEAS=2): the
// items convert by kind; 0 and a -1 given as zero stay.
TEST(ItemUnits, AUnitChangeConvertsTheItemsInPlace) {
    reset_run_state();
    RAW_INPUT(in::kInputUnitSystem) = 2;
    ZTKS(slot::kShellSide) = 2;
    RAW_INPUT(in::kFrontTubesheetThickness) = 12.7f;   // mm -> 0.5 in
    RAW_INPUT(in::kTubesheetMetalTemperature) = 260;   // C -> 500 F
    RAW_INPUT(in::kPartitionDrop) = 0.6894757f;        // bar -> 10 psi
    RAW_INPUT(in::kTubesheetAllowableStress) = 137.9f;  // N/mm2 -> 20,000 psi
    RAW_INPUT(in::kShellCorrosionAllowance) = -1;       // given as zero
    RAW_INPUT(in::kFrontTubeSideRecess) = 5;            // mm -> 5/25.4 = 0.19685 in
    RAW_INPUT(in::kRearPartitionWordJ) = 4.7625f;       // mm -> 3/16 in
    RAW_INPUT(in::kRearTubeSideRecess) = -1;            // no groove
    B_UNITCV();
    EXPECT_NEAR(RAW_INPUT(in::kFrontTubeSideRecess), 0.19685f, 1e-5f);
    EXPECT_NEAR(RAW_INPUT(in::kRearPartitionWordJ), 0.1875f, 1e-6f);
    EXPECT_EQ(RAW_INPUT(in::kRearTubeSideRecess), -1.0f);
    EXPECT_NEAR(RAW_INPUT(in::kFrontTubesheetThickness), 0.5f, 1e-6f);
    EXPECT_NEAR(RAW_INPUT(in::kTubesheetMetalTemperature), 500.0f, 1e-3f);
    EXPECT_NEAR(RAW_INPUT(in::kPartitionDrop), 10.0f, 1e-4f);
    EXPECT_NEAR(RAW_INPUT(in::kTubesheetAllowableStress), 20000.0f, 2.0f);
    EXPECT_EQ(RAW_INPUT(in::kShellCorrosionAllowance), -1.0f);
    EXPECT_EQ(RAW_INPUT(in::kRearTubesheetThickness), 0.0f);
    EXPECT_EQ(UNIT_SYSTEM(), 1.0f);

    // Back to the file's units before the input is read again, once.
    return_to_input_units();
    EXPECT_NEAR(RAW_INPUT(in::kFrontTubesheetThickness), 12.7f, 1e-5f);
    EXPECT_NEAR(RAW_INPUT(in::kTubesheetMetalTemperature), 260.0f, 1e-3f);

    reset_run_state();
    RAW_INPUT(in::kInputUnitSystem) = 1;
    ZTKS(slot::kShellSide) = 1;
    RAW_INPUT(in::kRearTubesheetThickness) = 2;       // in -> 50.8 mm
    RAW_INPUT(in::kShellMetalTemperature) = 500;      // F -> 260 C
    RAW_INPUT(in::kFrontPartitionWordJ) = 0.25f;      // in -> 6.35 mm
    B_UNITCV();
    EXPECT_NEAR(RAW_INPUT(in::kFrontPartitionWordJ), 6.35f, 1e-5f);
    EXPECT_NEAR(RAW_INPUT(in::kRearTubesheetThickness), 50.8f, 1e-4f);
    EXPECT_NEAR(RAW_INPUT(in::kShellMetalTemperature), 260.0f, 1e-3f);
    EXPECT_EQ(UNIT_SYSTEM(), 2.0f);
    reset_run_state();
}

// The cone's end moments enter f = W/(2 pi R) + M/(pi R**2) with W and R in
// the run's units, so they follow them as force times length: 1 lbf-in =
// 4.448222 N x 25.4 mm = 112.9848 N-mm (0.112985 N-m) = 0.4535924 kgf x 25.4
// mm = 11.52125 kgf-mm. The wind speed follows the wind rule's constant
// (psf with mph, N/m2 or kgf/m2 with km/h): 1 mph = 1.609344 km/h. A US
// file runs in SI; an SI or a metric (kgf) file runs in US units.
TEST(ItemUnits, MomentsAndTheWindSpeedFollowTheUnitChange) {
    struct Case {
        float from_system, moment, speed, moment_after, speed_after;
    };
    const Case cases[] = {
        {1, 1000.0f, 100.0f, 112984.8f, 160.9344f},  // US -> SI
        {2, 112984.8f, 161.0f, 1000.0f, 100.0408f},  // SI -> US: 161 / 1.609344
        {3, 11521.25f, 161.0f, 1000.0f, 100.0408f},  // metric (kgf) -> US
    };
    for (const Case& c : cases) {
        reset_run_state();
        RAW_INPUT(in::kInputUnitSystem) = c.from_system;
        ZTKS(slot::kShellSide) = c.from_system;
        RAW_INPUT(in::kConeLargeEndMoment) = c.moment;
        RAW_INPUT(in::kConeSmallEndMoment) = -1;  // given as zero
        RAW_INPUT(in::kWindSpeed) = c.speed;
        RAW_INPUT(in::kOverturningMoment) = c.moment;
        RAW_INPUT(in::kShellModulus) = -1;  // given as zero
        B_UNITCV();
        EXPECT_NEAR(RAW_INPUT(in::kConeLargeEndMoment), c.moment_after, 2e-6f * c.moment_after) << c.from_system;
        EXPECT_EQ(RAW_INPUT(in::kConeSmallEndMoment), -1.0f);
        EXPECT_NEAR(RAW_INPUT(in::kWindSpeed), c.speed_after, 2e-6f * c.speed_after) << c.from_system;
        // The support ring's moment joins the weight full of water, a force
        // of the run, as 4 M / D: the same force times length.
        EXPECT_NEAR(RAW_INPUT(in::kOverturningMoment), c.moment_after, 2e-6f * c.moment_after) << c.from_system;
        EXPECT_EQ(RAW_INPUT(in::kShellModulus), -1.0f);
    }
    reset_run_state();
}

// The nozzle loads, the accessories and the building code's wind pressure q
// (its reader takes it in the run's pressure unit: 0.1 psi = 0.006894757
// bar = 0.007030696 kgf/cm2), read by number, each in the run's
// units: a force 1000 lbf = 4448.222 N = 453.5924 kgf; a moment 12,000
// lbf-in = 12,000 x 4.448222 x 25.4 = 1,355,818 N-mm = 12,000 x 0.4535924 x
// 25.4 = 138,254.96 kgf-mm; an accessory 100 in from the front tubesheet =
// 2540 mm, weighing 500 lb = 2224.111 N = 226.7962 kgf (the run's weights
// are forces). A US file runs in SI; an SI or a metric (kgf) file in US units.
TEST(ItemUnits, NozzleLoadsAndAccessoriesFollowTheUnitChange) {
    const std::vector<std::int64_t> forces = {225, 226, 227, 3801, 3810, 3811, 3820, 3821, 3830};
    const std::vector<std::int64_t> moments = {228, 229, 230, 3831, 3840, 3841, 3850, 3851, 3860};
    struct Case {
        float system, force, moment, distance, weight, q;
    };
    const Case us = {1, 1000.0f, 12000.0f, 100.0f, 500.0f, 0.1f};
    const Case si = {2, 4448.222f, 1355818.0f, 2540.0f, 2224.111f, 0.006894757f};
    const Case kgf = {3, 453.5924f, 138254.96f, 2540.0f, 226.7962f, 0.007030696f};
    const struct {
        Case from, to;
    } runs[] = {{us, si}, {si, us}, {kgf, us}};
    for (const auto& r : runs) {
        reset_run_state();
        RAW_INPUT(in::kInputUnitSystem) = r.from.system;
        ZTKS(slot::kShellSide) = r.from.system;
        for (std::int64_t item : forces) RAW_INPUT(item) = r.from.force;
        for (std::int64_t item : moments) RAW_INPUT(item) = r.from.moment;
        for (std::int64_t k = 1; k <= 10; ++k) {
            RAW_INPUT(3034 + k) = r.from.distance;
            RAW_INPUT(3044 + k) = r.from.weight;
        }
        RAW_INPUT(1630) = r.from.q;
        B_UNITCV();
        EXPECT_NEAR(RAW_INPUT(1630), r.to.q, 2e-6f * r.to.q);
        for (std::int64_t item : forces) EXPECT_NEAR(RAW_INPUT(item), r.to.force, 2e-6f * r.to.force) << item;
        for (std::int64_t item : moments) EXPECT_NEAR(RAW_INPUT(item), r.to.moment, 2e-6f * r.to.moment) << item;
        for (std::int64_t k = 1; k <= 10; ++k) {
            EXPECT_NEAR(RAW_INPUT(3034 + k), r.to.distance, 2e-6f * r.to.distance) << k;
            EXPECT_NEAR(RAW_INPUT(3044 + k), r.to.weight, 2e-6f * r.to.weight) << k;
        }
    }
    reset_run_state();
}

// Given weights and the channels' given allowable stresses, each from one
// system to the other. A weight joins the run's weights, which are forces
// (the weight full of water takes water at 9.7993e-6 N/mm3 in SI): 1000 lb =
// 4448.222 N, 453.5924 kgf. The channels' allowables (read by the fixed,
// floating and U-tube analyses in the run's stress unit): 20,000 psi =
// 137.8951 N/mm2 (x 0.006894757) = 14.06139 kgf/mm2 (x 0.0007030696). A US
// file runs in SI; an SI or a metric (kgf) file in US units.
TEST(ItemUnits, GivenWeightsAndChannelAllowablesFollowTheUnitChange) {
    const struct {
        std::vector<std::int64_t> items;
        float from_system, given, after;
    } cases[] = {
        {{in::kFurtherWeight, in::kOperatingWeightGiven}, 1, 1000.0f, 4448.222f},  // US -> SI
        {{in::kFurtherWeight, in::kOperatingWeightGiven}, 2, 4448.222f, 1000.0f},  // SI -> US
        {{in::kFurtherWeight, in::kOperatingWeightGiven}, 3, 453.5924f, 1000.0f},  // metric (kgf) -> US
        {{in::kFrontChannelAllowableStress, in::kRearChannelAllowableStress}, 1, 20000.0f, 137.8951f},
        {{in::kFrontChannelAllowableStress, in::kRearChannelAllowableStress}, 2, 137.8951f, 20000.0f},
        {{in::kFrontChannelAllowableStress, in::kRearChannelAllowableStress}, 3, 14.06139f, 20000.0f},
    };
    for (const auto& c : cases) {
        reset_run_state();
        RAW_INPUT(in::kInputUnitSystem) = c.from_system;
        ZTKS(slot::kShellSide) = c.from_system;
        for (std::int64_t item : c.items) RAW_INPUT(item) = c.given;
        B_UNITCV();
        for (std::int64_t item : c.items)
            EXPECT_NEAR(RAW_INPUT(item), c.after, 2e-6f * c.after) << "item " << item << " from " << c.from_system;
    }
    reset_run_state();
}

// The given thermal expansion coefficients are per degree of the run's
// temperature unit (the readers join them to the looked-up ones, per F in
// US runs and per C in the others): 6.9 (x 10^-6 per F) = 6.9 x 1.8 = 12.42
// (x 10^-6 per C), in SI and metric (kgf) runs alike, and back. The rear
// channel's given yield is a stress: 30,000 psi = 206.8427 N/mm2.
TEST(ItemUnits, TheGivenExpansionCoefficientsFollowTheTemperatureUnit) {
    const std::vector<std::int64_t> coefficients = {
        in::kShellExpansionCoefficient,       in::kFrontChannelExpansionCoefficient,
        in::kTubesheetExpansionCoefficient,   in::kTubeExpansionCoefficient,
        in::kShellBandExpansionCoefficient,   in::kRearChannelExpansionCoefficient,
        in::kLargeCylinderExpansion,          in::kConeExpansion};
    // The yield: 30,000 psi x 0.006894757 = 206.8427 N/mm2, x 0.0007030696 =
    // 21.09209 kgf/mm2.
    const struct {
        float from_system, given, after, yield, yield_after;
    } cases[] = {{1, 6.9f, 12.42f, 30000.0f, 206.8427f},
                 {2, 12.42f, 6.9f, 206.8427f, 30000.0f},
                 {3, 12.42f, 6.9f, 21.09209f, 30000.0f}};
    for (const auto& c : cases) {
        reset_run_state();
        RAW_INPUT(in::kInputUnitSystem) = c.from_system;
        ZTKS(slot::kShellSide) = c.from_system;
        for (std::int64_t item : coefficients) RAW_INPUT(item) = c.given;
        RAW_INPUT(in::kRearChannelYieldStrength) = c.yield;
        B_UNITCV();
        for (std::int64_t item : coefficients)
            EXPECT_NEAR(RAW_INPUT(item), c.after, 2e-6f * c.after) << "item " << item << " from " << c.from_system;
        EXPECT_NEAR(RAW_INPUT(in::kRearChannelYieldStrength), c.yield_after, 2e-6f * c.yield_after) << c.from_system;
    }
    reset_run_state();
}

// The tubesheet temperature rule takes h L / k with L in feet or metres, so
// the conductivity and the film coefficients follow the run together:
// 1 Btu/(h ft F) = 1.730735 W/(m K), 1 Btu/(h ft2 F) = 5.678263 W/(m2 K);
// 30 Btu/(h ft F) = 51.92205 W/(m K), 100 Btu/(h ft2 F) = 567.8263 W/(m2 K);
// h L / k for L = 1 ft (0.3048 m) stays 100/30 = 3.3333 = 567.8263 x 0.3048 / 51.92205.
TEST(ItemUnits, TheConductivityAndTheFilmCoefficientsFollowTheUnitChange) {
    reset_run_state();
    RAW_INPUT(in::kInputUnitSystem) = 1;
    ZTKS(slot::kShellSide) = 1;
    RAW_INPUT(in::kTubesheetConductivity) = 30;
    RAW_INPUT(in::kShellFilmCoefficient) = 100;
    RAW_INPUT(in::kTubeSideFilmCoefficient) = 100;
    B_UNITCV();
    EXPECT_NEAR(RAW_INPUT(in::kTubesheetConductivity), 51.92205f, 1e-4f);
    EXPECT_NEAR(RAW_INPUT(in::kShellFilmCoefficient), 567.8263f, 1e-3f);
    EXPECT_NEAR(RAW_INPUT(in::kTubeSideFilmCoefficient), 567.8263f, 1e-3f);
    EXPECT_NEAR(RAW_INPUT(in::kShellFilmCoefficient) * 0.3048f / RAW_INPUT(in::kTubesheetConductivity), 100.0f / 30.0f,
                1e-5f);
    // An SI file run in US units: back again.
    reset_run_state();
    RAW_INPUT(in::kInputUnitSystem) = 2;
    ZTKS(slot::kShellSide) = 2;
    RAW_INPUT(in::kTubesheetConductivity) = 51.92205f;
    RAW_INPUT(in::kTubeSideFilmCoefficient) = 567.8263f;
    B_UNITCV();
    EXPECT_NEAR(RAW_INPUT(in::kTubesheetConductivity), 30.0f, 1e-4f);
    EXPECT_NEAR(RAW_INPUT(in::kTubeSideFilmCoefficient), 100.0f, 1e-3f);
    reset_run_state();
}

// The covers' given moduli, in millions, read as the run's modulus lookup
// gives it: 29 (x 1e6 psi) = 29 x 0.006894757 = 0.1999480 (x 1e6 N/mm2) =
// 29 x 0.0007030696 = 0.02038902 (x 1e6 kgf/mm2) back to 29. The other given
// moduli are scaled by 10^6 in US runs and by 1000 in the others: 29 (x 10^6
// psi) = 29e6 x 0.006894757 N/mm2 = 199.9480 (x 10^3 N/mm2); 29e6 x
// 0.0007030696 kgf/mm2 = 20.38902 (x 10^3 kgf/mm2) back to 29.
TEST(ItemUnits, TheCoversGivenModuliFollowTheUnitChange) {
    struct Case {
        float from_system, cover, cover_after, given, after;
    };
    const Case cases[] = {
        {1, 29.0f, 0.1999480f, 29.0f, 199.9480f},       // US -> SI
        {2, 0.1999480f, 29.0f, 199.9480f, 29.0f},       // SI -> US
        {3, 0.02038902f, 29.0f, 20.38902f, 29.0f},      // metric (kgf) -> US
    };
    const std::int64_t given[] = {in::kShellModulus,          in::kTubesheetModulus,     in::kTubeModulus,
                                  in::kTubeModulusAtTubesheet, in::kLargeCylinderModulus, in::kReducerModulus,
                                  1294,                        1512,                      1601};
    for (const Case& c : cases) {
        reset_run_state();
        RAW_INPUT(in::kInputUnitSystem) = c.from_system;
        ZTKS(slot::kShellSide) = c.from_system;
        RAW_INPUT(in::kFrontCoverModulus) = c.cover;
        RAW_INPUT(in::kRearCoverModulus) = c.cover;
        for (std::int64_t item : given) RAW_INPUT(item) = c.given;
        B_UNITCV();
        EXPECT_NEAR(RAW_INPUT(in::kFrontCoverModulus), c.cover_after, 2e-6f * c.cover_after) << c.from_system;
        EXPECT_NEAR(RAW_INPUT(in::kRearCoverModulus), c.cover_after, 2e-6f * c.cover_after) << c.from_system;
        for (std::int64_t item : given)
            EXPECT_NEAR(RAW_INPUT(item), c.after, 2e-6f * c.after) << c.from_system << " item " << item;
    }
    reset_run_state();
}

// The choice items are the header's items of kind "code" or "option", each
// once; a choice is a whole number.
TEST(ItemUnits, TheChoiceItemsAreTheHeadersCodesAndOptions) {
    const std::string header = read_file(std::string(QEL_SOURCE_DIR) + "/common/input_items.h");
    const std::regex entry(R"(// (code|option)(?: \[[^\]]*\])?: [^\n]*\nconstexpr std::int64_t k\w+ = (\d+);)");
    std::set<std::int64_t> expected;
    for (auto it = std::sregex_iterator(header.begin(), header.end(), entry); it != std::sregex_iterator(); ++it)
        expected.insert(std::stoll((*it)[2].str()));
    const auto items = choice_items();
    EXPECT_EQ(std::set<std::int64_t>(items.begin(), items.end()), expected);
    EXPECT_EQ(items.size(), expected.size());
    EXPECT_TRUE(is_a_choice(0.0f));
    EXPECT_TRUE(is_a_choice(-1.0f));
    EXPECT_TRUE(is_a_choice(8.0f));
    EXPECT_FALSE(is_a_choice(1.5f));
    EXPECT_FALSE(is_a_choice(std::nanf("")));
}

}  // namespace
