// The input unit conversion of a unit change: US customary to SI and back,
// metric input, the kept 0 and -1, the side pressures and the slots the
// assignment fills outside the converted arrays.
#include <gtest/gtest.h>

#include <cmath>

#include "common/component_master.h"
#include "common/current_area.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/run_reset.h"
#include "input/unit_conversion.h"
#include "test_support.h"

namespace {

class UnitConversion : public ::testing::Test {
protected:
    void SetUp() override {
        capture_host();
        reset_run_state();
        DESIGN_CODE() = 1.0f;
    }
    static void input_units(float units) {
        UNIT_SYSTEM_SLOT() = units;
        UNIT_SYSTEM() = units;
        RUN_UNITS() = units;
    }
};

// Within single-precision rounding of the hand value.
void expect_close(float actual, double expected) {
    EXPECT_NEAR(actual, expected, 2e-6 * std::fabs(expected) + 1e-6);
}

TEST_F(UnitConversion, UsCustomaryBecomesSi) {
    input_units(1.0f);
    ZOD(comp::kShell) = 24.0f;                 // in
    ZTKS(comp::kShell) = 0.5f;
    ZTYP(slot::kShellSide) = 150.0f;           // design pressure, psi
    ZTYP(slot::kTubeSide) = 300.0f;
    ZMAT(slot::kShellSide) = 195.0f;           // test pressure
    ZMAT(slot::kTubesheetShellSide) = 15.0f;   // external pressure
    ZNO(slot::kShellSide) = 212.0f;            // design temperature, F
    ZDIMH(comp::kRearHeadCover) = 650.0f;                         // a temperature slot
    SS_VACUUM() = 15.0f;
    B_UNITCV();

    expect_close(ZOD(comp::kShell), 609.6);                 // 24 x 25.4 mm
    expect_close(ZTKS(comp::kShell), 12.7);
    expect_close(ZTYP(slot::kShellSide), 10.3421355);       // 150 x 0.06894757 bar
    expect_close(ZTYP(slot::kTubeSide), 20.684271);
    expect_close(ZMAT(slot::kShellSide), 13.44477615);
    expect_close(ZNO(slot::kShellSide), 100.0);             // (212 - 32) / 1.8 C
    expect_close(ZDIMH(comp::kRearHeadCover), 343.333333);                     // (650 - 32) / 1.8
    EXPECT_EQ(UNIT_SYSTEM_SLOT(), 2.0f);
    EXPECT_EQ(UNIT_SYSTEM(), 2.0f);
    EXPECT_EQ(RUN_UNITS(), 2.0f);

    // Side pressures in N/mm2 (bar x 0.1).
    expect_close(SS_DESIGN_PRESSURE(), 1.03421355);
    expect_close(TS_DESIGN_PRESSURE(), 2.0684271);
    expect_close(SS_EXTERNAL_PRESSURE(), 0.10342136);
    expect_close(TS_DIFFERENTIAL_PRESSURE(), 2.0684271 + 0.10342136);
    expect_close(SS_DIFFERENTIAL_PRESSURE(), 1.03421355);   // no tube-side external pressure
    expect_close(SS_TEST_PRESSURE(), 1.344477615);
    expect_close(SS_VACUUM(), 1.03421355);                  // bar, the input pressure unit
}

TEST_F(UnitConversion, SiBecomesUsCustomary) {
    input_units(2.0f);
    ZNO(slot::kTubeSide) = 100.0f;        // C
    ZDIMA(comp::kShell) = 25.4f;          // mm
    ZTYP(slot::kShellSide) = 10.0f;       // bar
    ZNO(slot::kExchanger) = 1000.0f;      // empty weight, kg
    ZTYP(slot::kExchanger) = 9.290304f;   // tube surface, m2
    B_UNITCV();

    expect_close(ZNO(slot::kTubeSide), 212.0);
    expect_close(ZDIMA(comp::kShell), 1.0);
    expect_close(ZTYP(slot::kShellSide), 145.037738);       // 10 / 0.06894757 psi
    expect_close(ZNO(slot::kExchanger), 2204.6228);         // 1000 / 0.4535924 lb
    expect_close(ZTYP(slot::kExchanger), 100.0);            // ft2
    EXPECT_EQ(UNIT_SYSTEM(), 1.0f);
    EXPECT_EQ(RUN_UNITS(), 1.0f);
    expect_close(SS_DESIGN_PRESSURE(), 145.037738);         // psi: stress unit = pressure unit
}

TEST_F(UnitConversion, ZeroAndGivenAsZeroAreKept) {
    input_units(1.0f);
    ZOD(comp::kFrontHeadCylinder) = 0.0f;
    ZDIMA(slot::kShellSide) = -1.0f;      // corrosion allowance given as zero
    ZMAT(slot::kTubeSide) = -1.0f;        // a pressure given as zero
    ZNO(slot::kShellSide) = 0.0f;         // temperature not given: not 32 F, not -17.8 C
    ZNO(slot::kTubeSide) = -1.0f;         // a temperature of -1 F is a temperature
    B_UNITCV();
    EXPECT_EQ(ZOD(comp::kFrontHeadCylinder), 0.0f);
    EXPECT_EQ(ZDIMA(slot::kShellSide), -1.0f);
    EXPECT_EQ(ZMAT(slot::kTubeSide), -1.0f);
    EXPECT_EQ(ZNO(slot::kShellSide), 0.0f);
    expect_close(ZNO(slot::kTubeSide), -18.333333);  // (-1 - 32) / 1.8
}

TEST_F(UnitConversion, MetricPressuresAreKgfPerSquareCentimetre) {
    input_units(3.0f);
    ZTYP(slot::kShellSide) = 10.0f;       // kgf/cm2
    ZDIME(comp::kJointPartA) = 1.0f;                    // kgf/mm
    ZNO(slot::kShellSide) = 100.0f;       // C
    SS_VACUUM() = 1.0f;
    B_UNITCV();
    // 1 kgf/cm2 = 98066.5 Pa = 14.223343 psi; 1 kgf/mm = 9.80665 N/mm = 55.99741 lbf/in.
    EXPECT_NEAR(ZTYP(slot::kShellSide), 142.23343, 1e-3);
    EXPECT_NEAR(ZDIME(comp::kJointPartA), 55.99741, 1e-3);
    expect_close(ZNO(slot::kShellSide), 212.0);
    EXPECT_NEAR(SS_DESIGN_PRESSURE(), 142.23343, 1e-3);
    EXPECT_NEAR(SS_VACUUM(), 14.223343, 1e-4);
    EXPECT_EQ(UNIT_SYSTEM(), 1.0f);
}

TEST_F(UnitConversion, SlotsOutsideTheConvertedArraysFollowTheUnitChange) {
    input_units(1.0f);
    ZTYP(slot::kShellSide) = 150.0f;
    ZDIMQ(slot::kShellSide) = 212.0f;     // design temperature under vacuum
    ZDIMQ(slot::kTubeSide) = 0.0f;
    ZDIMI(slot::kTubeSide) = 70.0f;       // test temperature
    ZDIMG(slot::kSideExtra) = 70.0f;      // ambient temperatures
    ZDIMH(slot::kSideExtra) = 104.0f;
    ZDIMN(comp::kShellSideEnds) = 150.0f;                   // design pressure as entered
    ZDIML(comp::kShellSideEnds) = 1.3f;                     // its static head
    ZDIMI(comp::kShell) = 24.0f;          // arrays from ZDIMI on are otherwise not converted
    B_UNITCV();
    expect_close(ZDIMQ(slot::kShellSide), 100.0);
    EXPECT_EQ(ZDIMQ(slot::kTubeSide), 0.0f);
    expect_close(ZDIMI(slot::kTubeSide), 21.111111);      // (70 - 32) / 1.8
    expect_close(ZDIMG(slot::kSideExtra), 21.111111);
    expect_close(ZDIMH(slot::kSideExtra), 40.0);
    expect_close(ZDIMN(comp::kShellSideEnds), 10.3421355);
    expect_close(ZDIML(comp::kShellSideEnds), 0.08963284);                   // 1.3 x 0.06894757
    expect_close(ZDIMR(slot::kShellSide), 1.03421355);     // in N/mm2, from the converted pressure
    EXPECT_EQ(ZDIMI(comp::kShell), 24.0f);
}

// A gasket's given German-rule factors follow the unit change: k0*KD is a
// force per length, k1 a length. Spiral-wound SpV1 with bD = 15 mm:
// k0*KD = 50 x 15 = 750 N/mm = 750 / 0.1751268 = 4282.6 lbf/in, k1 = 1.3 x 15
// = 19.5 mm = 0.76772 in.
TEST_F(UnitConversion, GivenGasketFactorsFollowTheUnitChange) {
    for (int gasket = 31; gasket <= 36; ++gasket) {
        SCOPED_TRACE(gasket);
        reset_run_state();
        input_units(1.0f);
        ZDIME(gasket) = 4282.6f;
        ZDIMF(gasket) = 0.76772f;
        B_UNITCV();
        EXPECT_NEAR(ZDIME(gasket), 750.0f, 0.01f);   // 4282.6 x 0.1751268 = 749.998
        EXPECT_NEAR(ZDIMF(gasket), 19.5f, 0.001f);   // 0.76772 x 25.4 = 19.500
        reset_run_state();
        input_units(2.0f);
        ZDIME(gasket) = 750.0f;
        ZDIMF(gasket) = 19.5f;
        B_UNITCV();
        EXPECT_NEAR(ZDIME(gasket), 4282.6f, 0.05f);  // 750 / 0.1751268 = 4282.64
        EXPECT_NEAR(ZDIMF(gasket), 0.76772f, 1e-5f); // 19.5 / 25.4 = 0.767717
    }
}

// A body flange's hub given in the German notation (its height and its
// thickness, kept seven slots before flanges 17-23) follows the unit change:
// BEU_AD's front tubesheet flange (17) with a 90 mm hub 19 mm thick is 90 /
// 25.4 = 3.543307 in high and 19 / 25.4 = 0.748031 in thick in a US run;
// read as 90 in it gave another ring (message 9).
TEST_F(UnitConversion, AGivenGermanNotationHubFollowsTheUnitChange) {
    for (int flange = 17; flange <= 23; ++flange) {
        SCOPED_TRACE(flange);
        reset_run_state();
        input_units(2.0f);
        ZDIMI(flange - 7) = 90.0f;
        ZDIMJ(flange - 7) = 19.0f;
        B_UNITCV();
        expect_close(ZDIMI(flange - 7), 3.543307);
        expect_close(ZDIMJ(flange - 7), 0.748031);
    }
}

// The lengths the assignment keeps past ZDIMJ for the tube spans and the
// given span item follow the unit change; without it an SI run of a US
// input took a 24 in span as 24 mm. BEM_CS: central spacing 12 in, so the
// longest span 2 x 12 = 24 in = 609.6 mm and the span addition 12 in.
TEST_F(UnitConversion, TubeSpansAndProjectionsFollowTheUnitChange) {
    input_units(1.0f);
    ZDIMY(comp::kTieRods) = 24.0f;           // longest unsupported span
    ZDIMW(comp::kTieRods) = 12.0f;           // span addition
    ZDIMY(comp::kShellSideEnds) = 30.0f;           // end span
    ZDIMX(comp::kBaffles) = 156.0f;          // central spacings together: 13 x 12
    ZDIMZ(comp::kShellSideEnds) = 0.3937f;         // rear-end support distance of a U-bundle
    ZDIMG(comp::kTubeProjections) = 0.125f;
    ZDIMI(comp::kTubeProjections) = 0.125f;
    RAW_INPUT(in::kGivenTubeSpan) = 36.0f;
    RAW_INPUT(in::kGivenSpanFactor) = 0.8f;  // a factor: kept
    B_UNITCV();
    expect_close(ZDIMY(comp::kTieRods), 609.6);
    expect_close(ZDIMW(comp::kTieRods), 304.8);
    expect_close(ZDIMY(comp::kShellSideEnds), 762.0);
    expect_close(ZDIMX(comp::kBaffles), 3962.4);
    expect_close(ZDIMZ(comp::kShellSideEnds), 9.99998);           // 0.3937 x 25.4
    expect_close(ZDIMG(comp::kTubeProjections), 3.175);
    expect_close(ZDIMI(comp::kTubeProjections), 3.175);
    expect_close(RAW_INPUT(in::kGivenTubeSpan), 914.4);
    EXPECT_EQ(RAW_INPUT(in::kGivenSpanFactor), 0.8f);
    RAW_INPUT(in::kGivenTubeSpan) = RAW_INPUT(in::kGivenSpanFactor) = 0.0f;
}

TEST_F(UnitConversion, FinDensityIsPerMetre) {
    input_units(1.0f);
    ZTYP(comp::kTubes) = 19.0f;           // fins per inch
    B_UNITCV();
    expect_close(ZTYP(comp::kTubes), 748.03019);          // 19 x 39.37001
    reset_run_state();
    input_units(1.0f);
    ZTYP(comp::kTubes) = 1.0f;            // a plain tube's code stays
    B_UNITCV();
    EXPECT_EQ(ZTYP(comp::kTubes), 1.0f);
}

TEST_F(UnitConversion, UnderDesignCode3TheSidePressuresStayInTheirPressureUnit) {
    // As the general design data set them for an SI input under design code 3:
    // design pressure in bar, differential pressure x 0.1.
    DESIGN_CODE() = 3.0f;
    input_units(1.0f);
    ZTYP(slot::kShellSide) = 150.0f;
    ZMAT(slot::kTubesheetTubeSide) = 15.0f;
    B_UNITCV();
    expect_close(SS_DESIGN_PRESSURE(), 10.3421355);
    expect_close(TS_EXTERNAL_PRESSURE(), 1.03421355);
    expect_close(SS_DIFFERENTIAL_PRESSURE(), (10.3421355 + 1.03421355) * 0.1);
}

TEST_F(UnitConversion, RunsUnderItsOwnAreaCode) {
    CURRENT_AREA.area.assign("ASGN");
    input_units(1.0f);
    B_UNITCV();
    EXPECT_TRUE(CURRENT_AREA.area == "ASGN");
    EXPECT_TRUE(host_lines().empty());  // no trace line
}

TEST_F(UnitConversion, UnitKindsOfTheMasterWords) {
    struct Case {
        MasterArray array;
        int component;
        int kind;
    };
    const Case cases[] = {
        {ZOD, 1, unit_kind::kLength},         {ZTKS, 124, unit_kind::kNone},  // the unit code itself
        {ZTKS, 123, unit_kind::kLength},      // length factor 1 <-> 25.4
        {ZNO, 124, unit_kind::kTemperature},  {ZDIMH, 6, unit_kind::kTemperature},
        {ZDIME, 116, unit_kind::kForcePerLength}, {ZMAT, 130, unit_kind::kPressure},
        {ZDIMB, 124, unit_kind::kNone},       // radiography class
        {ZTYP, 123, unit_kind::kArea},        {ZDIMB, 123, unit_kind::kMass},
    };
    for (const Case& c : cases)
        EXPECT_EQ(unit_type_code(200 * (c.array.k - 1) + c.component), c.kind) << c.array.k << " " << c.component;
    EXPECT_EQ(unit_type_code(2601), 0);
    // The factors the conversion uses, against the published conversions.
    EXPECT_EQ(unit_factor(1), 25.4f);                      // in -> mm (exact)
    EXPECT_NEAR(unit_factor(5), 0.45359237, 1e-7);         // lb -> kg
    EXPECT_NEAR(unit_factor(4), 0.09290304, 1e-8);         // ft2 -> m2 (exact)
    EXPECT_NEAR(unit_factor(8), 1 / 0.0254, 1e-4);         // per in -> per m
    EXPECT_NEAR(unit_factor(11), 1 / 1.8, 1e-7);
    EXPECT_NEAR(unit_factor(37), 4.4482216 / 25.4, 1e-7);  // lbf/in -> N/mm
    EXPECT_NEAR(unit_factor(43), 0.06894757, 1e-8);        // psi -> bar
}

}  // namespace

// A pass that reads its input again after a unit change converts each word
// from the input's units once: what the assignment writes again is converted,
// what the first pass left (a reference diameter, a corrosion allowance, a
// result in the run's units) keeps its value exactly, in both directions.
TEST_F(UnitConversion, APassReadingItsInputAgainConvertsEachWordOnce) {
    struct Case {
        float input_units;
        float diameter_given;     // ZOD(1) as the assignment writes it
        float diameter_run;       // and after the conversion
        float temperature_given;  // ZNO(124), F or C
        float temperature_run;
    };
    const Case cases[] = {
        {1.0f, 24.0f, 609.6f, 100.0f, 37.777778f},  // 24 x 25.4 mm; (100 - 32) / 1.8 C
        {2.0f, 609.6f, 24.0f, 38.0f, 100.4f},       // 609.6 / 25.4 in; 38 x 1.8 + 32 F
    };
    for (const Case& c : cases) {
        reset_run_state();
        DESIGN_CODE() = 1.0f;
        input_units(c.input_units);
        auto assign = [&c] {
            ZOD(comp::kShell) = c.diameter_given;
            ZNO(slot::kShellSide) = c.temperature_given;
        };
        assign();
        B_UNITCV();
        // The first pass: the reference diameter and the tube-side corrosion
        // (a length slot) in the run's units, kept by no assignment.
        ZDIMD(slot::kExchanger) = ZOD(comp::kShell);
        ZDIMA(slot::kTubeSide) = 3.175f;
        const float reference = ZDIMD(slot::kExchanger);

        return_to_input_units();
        input_units(c.input_units);
        // The assignment meets the kept words in the input's units.
        expect_close(ZDIMD(slot::kExchanger), c.diameter_given);
        assign();
        B_UNITCV();
        SCOPED_TRACE(c.input_units);
        expect_close(ZOD(comp::kShell), c.diameter_run);
        expect_close(ZNO(slot::kShellSide), c.temperature_run);
        EXPECT_EQ(ZDIMD(slot::kExchanger), reference);
        EXPECT_EQ(ZDIMA(slot::kTubeSide), 3.175f);
    }
}

// Without a conversion in the run there is nothing to take back.
TEST_F(UnitConversion, NoReturnWithoutAConversion) {
    input_units(1.0f);
    ZOD(comp::kShell) = 24.0f;
    return_to_input_units();
    EXPECT_EQ(ZOD(comp::kShell), 24.0f);
}

// What the tubesheet analyses and the weights read past the assignment
// follows the unit change: the operating cases' pressures and metal
// temperatures, the insulation, and the contents' specific weights from the converted
// densities (weight per volume of the run: lb/in3 in US units, N/mm3 in SI).
TEST_F(UnitConversion, OperatingCasesAndSpecificWeightsFollowTheChange) {
    input_units(1.0f);
    RAW_INPUT(1928) = 150.0f;                      // case 1 shell-side pressure, psi
    RAW_INPUT(1958) = 100.0f;                      // case 1 tube metal temperature, F
    ZDIMK(comp::kKettleReducer) = 62.4f;           // shell-side density, lb/ft3
    ZDIMK(comp::kKettleShell) = 50.0f;             // tube-side density
    ZDIMM(comp::kShellSideEnds) = 24.0f;           // liquid height, in
    RAW_INPUT(in::kShellInsulationThickness) = 3.0f;   // in
    RAW_INPUT(in::kShellInsulationDensity) = 10.0f;    // lb/ft3
    B_UNITCV();
    expect_close(RAW_INPUT(in::kShellInsulationThickness), 76.2);  // 3 x 25.4 mm
    expect_close(RAW_INPUT(in::kShellInsulationDensity), 160.2);   // 10 x 16.02 kg/m3
    expect_close(RAW_INPUT(1928), 10.3421355);     // 150 x 0.06894757 bar
    expect_close(RAW_INPUT(1958), 37.7777778);     // (100 - 32) / 1.8 C
    expect_close(ZDIMK(comp::kKettleReducer), 999.648);  // 62.4 x 16.02 kg/m3
    expect_close(ZDIMM(comp::kShellSideEnds), 609.6);
    expect_close(ZDIMY(slot::kShellSide), 9.8035479e-6);  // 999.648 x 9.807 / 1e9 N/mm3
    expect_close(ZDIMY(slot::kTubeSide), 7.855407e-6);    // 50 x 16.02 x 9.807 / 1e9
    expect_close(ZDIMY(slot::kSideExtra), 9.807e-6);      // water

    // And back: SI input run in US units, 1000 kg/m3 is 62.42 lb/ft3 and
    // 62.42 / 1728 = 0.036124 lb/in3.
    reset_run_state();
    input_units(2.0f);
    ZDIMK(comp::kKettleReducer) = 1000.0f;
    B_UNITCV();
    expect_close(ZDIMK(comp::kKettleReducer), 62.421973);  // 1000 / 16.02
    expect_close(ZDIMY(slot::kShellSide), 0.0361238);      // 62.421973 / 1728
}
