// Material-property records of the main components: the gate, the cylinder,
// cover, tube, tubesheet, nozzle, flange and reducer records, user values,
// the substitute yield strength and the temperature checks.
#include <gtest/gtest.h>

#include <cstring>

#include "common/component_master.h"
#include "common/raw_input.h"
#include "services/message_recorder.h"
#include "lookup_fixture.h"
#include "materials/material_records.h"

using namespace lookup_test;
namespace mr = material_record;

namespace {

// Unit-system-1 test records: a carbon-steel plate with the allowable
// stresses of SA-516 70 (ASME II-D Table 1A: 20.0 ksi to 500 F, 19.4 at 600 F,
// 18.1 at 700 F), the carbon-steel moduli of Table TM-1 (30.2 at -100 F, 28.8
// at 200 F, 28.3 at 300 F, 27.7 at 400 F ...), Poisson's ratio 0.3, highest
// temperature 1000 F and only the room-temperature yield strength 38 ksi.
mr::Record plate(int material, const char* notes = "") {
    mr::Record r = make_record(material, 1);
    r.set(4, 51);
    r.set(5, 1);
    r.set(25, 0.3f);
    r.set(29, 1);
    r.set(30, 1000);
    set_curve(r, 146, -20, 100, 100, 700, {20, 20, 20, 20, 20, 19.4f, 18.1f});
    set_curve(r, 181, -20, 100, 100, 100, {38});
    set_curve(r, 231, -325, -100, 100, 700, {30.2f, 0, 0, 28.8f, 28.3f, 27.7f, 27.3f, 26.7f, 25.5f});
    std::memcpy(r.text + 204, notes, std::strlen(notes));
    return r;
}

class MaterialRecords : public LookupRun {
protected:
    void SetUp() override {
        LookupRun::SetUp();
        RAW_INPUT_BLOCK = {};
        // A second plate with the Cr-Mo moduli of TM-1 (30.4 at -100 F, 29.0 at
        // 200 F), a G5-noted plate, SA-193 B7 bolting at 25 ksi, two gaskets
        // (m 3.0, y 10 ksi; m 5.5, y 18 ksi).
        mr::Record crmo = plate(1110);
        set_curve(crmo, 231, -325, -100, 100, 700, {30.4f, 0, 0, 29.0f, 28.5f, 27.9f, 27.5f, 26.9f, 26.3f});
        mr::Record bolting = plate(1159);
        bolting.set(4, 25);
        bolting.set(5, 2);
        set_curve(bolting, 146, -20, 100, 100, 700, {25, 25, 25, 25, 25, 25, 25});
        mr::Record spiral = make_record(1320, 1);
        spiral.set(31, 3.0f);
        spiral.set(32, 10.0f);
        mr::Record ring = make_record(1327, 1);
        ring.set(31, 5.5f);
        ring.set(32, 18.0f);
        asme_files({plate(1109), crmo, plate(1152, "G5"), bolting, spiral, ring});
        CODE_EDITION_YEAR() = 2019;  // the records are built; notes are read
        DESIGN_CODE() = 1;
        UNIT_SYSTEM_SLOT() = 1;
        EXCHANGER_TYPE() = 1;
        ZNO(124) = 300;  // shell side, F
        ZNO(125) = 400;  // tube side
    }
    void TearDown() override {
        LookupRun::TearDown();
        RAW_INPUT_BLOCK = {};
    }
};

TEST_F(MaterialRecords, NoRecordsWhenTheRulesDoNotNeedThem) {
    CODE_EDITION_YEAR() = 2010;
    RAW_INPUT(1109) = 1;
    ZMAT(1) = 1109;
    YIELD_FALLBACK(1) = 7;
    MATERIAL_RECORDS.cylinders(1).allowable = 5;
    B_MATREC();
    EXPECT_EQ(YIELD_FALLBACK(1), 0.0f);
    EXPECT_EQ(MATERIAL_RECORDS.cylinders(1).allowable, 0.0f);
    // Division 2 opens the gate without an edition year.
    RAW_INPUT(1109) = 2;
    B_MATREC();
    EXPECT_EQ(MATERIAL_RECORDS.cylinders(1).allowable, 20000.0f);
}

// Without the other records the tubesheet yield strengths are still kept:
// the shear allowable of every tubesheet analysis is min(0.8 S, 0.533 Sy).
// SA-266 Cl. 2 (II-D Table Y-1: 31.8 ksi at 300 F, 30.8 at 400 F) at a
// tubesheet temperature of 350 F: 31.3 ksi; in SI at 200 C (392 F):
// 31.8 - 0.92 x 1.0 = 30.88 ksi = 212.9 N/mm2. No check is made (a highest
// temperature of 300 F records no Error 918) and no other record is written.
// The user's item 1297 replaces the library's value.
TEST_F(MaterialRecords, TubesheetYieldKeptWithoutTheOtherRecords) {
    mr::Record forging = plate(1077);
    set_curve(forging, 181, -20, 100, 100, 400, {36.0f, 33.0f, 31.8f, 30.8f});
    forging.set(30, 300);
    asme_files({forging});
    CODE_EDITION_YEAR() = 0;
    struct Case {
        float units, temperature, expected, tolerance;
    };
    const Case cases[] = {{1, 350, 31300, 1}, {2, 200, 212.9f, 0.05f}};
    for (const Case& c : cases) {
        use_units(c.units);
        UNIT_SYSTEM_SLOT() = c.units;
        ZMAT(1) = 1077;
        ZMAT(11) = ZMAT(12) = 1077;
        ZTYP(129) = c.temperature;
        B_MATREC();
        EXPECT_NEAR(MATERIAL_RECORDS.tubesheet_yield(1), c.expected, c.tolerance) << c.units;
        EXPECT_NEAR(MATERIAL_RECORDS.tubesheet_yield(2), c.expected, c.tolerance) << c.units;
        EXPECT_EQ(MATERIAL_RECORDS.cylinders(1).allowable, 0.0f);
        EXPECT_EQ(YIELD_FALLBACK(11), 0.0f);
        EXPECT_EQ(CURRENT_COMPONENT(), 0.0f);
    }
    EXPECT_EQ(count("; 918;"), 0);
    use_units(1);
    UNIT_SYSTEM_SLOT() = 1;
    RAW_INPUT(1297) = 25000;
    B_MATREC();
    EXPECT_EQ(MATERIAL_RECORDS.tubesheet_yield(1), 25000.0f);
}

// The shell at 300 F: 20.0 ksi, 28.3e6 psi, Poisson 0.3, group 1. The material
// has no yield strength at 300 F, so the look-up answers the substitute
// 1.5 x 20000 = 30000 psi (Note 923). With a user allowable of 20000 psi and
// a G5-noted material the substitute is 1.1 x 20000 = 22000 psi.
TEST_F(MaterialRecords, ShellRecordAndItsSubstituteYield) {
    ZMAT(1) = 1109;
    B_MATREC();
    const CylinderMaterials& shell = MATERIAL_RECORDS.cylinders(1);
    EXPECT_EQ(shell.allowable, 20000.0f);
    EXPECT_FLOAT_EQ(shell.modulus, 28.3e6f);
    EXPECT_FLOAT_EQ(shell.poisson, 0.3f);
    EXPECT_EQ(shell.group, 1);
    EXPECT_EQ(shell.material, 1109);
    EXPECT_EQ(YIELD_FALLBACK(1), 30000.0f);
    EXPECT_EQ(shell.yield, 30000.0f);
    EXPECT_EQ(count("Message,Note; 923; 1;300.000000"), 1);
    EXPECT_EQ(CURRENT_COMPONENT(), 0.0f);

    ZMAT(1) = 1152;
    RAW_INPUT(1287) = 20000;
    RAW_INPUT(1291) = 0.29f;
    B_MATREC();
    EXPECT_EQ(shell.allowable, 20000.0f);
    EXPECT_FLOAT_EQ(YIELD_FALLBACK(1), 22000.0f);
    EXPECT_FLOAT_EQ(shell.yield, 22000.0f);
    EXPECT_FLOAT_EQ(shell.poisson, 0.29f);

    // A given yield strength wins.
    RAW_INPUT(1288) = 35000;
    B_MATREC();
    EXPECT_EQ(shell.yield, 35000.0f);
}

// Values the user gives are taken as they stand, without asking the material
// data: a shell at 800 F, above the 700 F of its allowable stresses, with a
// given allowable of 12000 psi and yield strength of 30000 psi records neither
// Error 922 (a missing value without answer) nor Note 923 (substitute yield);
// its substitute yield is 1.5 x 12000 = 18000 psi.
TEST_F(MaterialRecords, GivenValuesAreNotLookedUp) {
    ZMAT(1) = 1109;
    ZNO(124) = 800;
    RAW_INPUT(1287) = 12000;
    RAW_INPUT(1288) = 30000;
    B_MATREC();
    const CylinderMaterials& shell = MATERIAL_RECORDS.cylinders(1);
    EXPECT_EQ(shell.allowable, 12000.0f);
    EXPECT_EQ(shell.yield, 30000.0f);
    EXPECT_EQ(YIELD_FALLBACK(1), 18000.0f);
    EXPECT_EQ(count("; 757;"), 0);
    EXPECT_EQ(count("; 923;"), 0);
    EXPECT_EQ(count("; 922;"), 0);
    // Without the given allowable the data are asked: the value is missing
    // and the box gets no answer.
    RAW_INPUT(1287) = 0;
    B_MATREC();
    EXPECT_EQ(count("Message,Error; 922; 1;1109.000000; 0;800.000000"), 1);
}

// User moduli: 29 (10^6 psi) in US customary input is 29,000,000 psi; 200
// (10^3 N/mm2) in SI input is 200,000 N/mm2.
TEST_F(MaterialRecords, UserModuliAreScaledByTheirUnit) {
    ZMAT(2) = 1109;
    RAW_INPUT(1294) = 29;
    B_MATREC();
    EXPECT_EQ(MATERIAL_RECORDS.cylinders(2).modulus, 29.0e6f);

    use_units(2);
    UNIT_SYSTEM_SLOT() = 2;
    ZNO(125) = 200;
    RAW_INPUT(1294) = 200;
    B_MATREC();
    EXPECT_EQ(MATERIAL_RECORDS.cylinders(2).modulus, 200000.0f);
    // 20.0 ksi = 137.895 N/mm2 at 200 C (392 F).
    EXPECT_NEAR(MATERIAL_RECORDS.cylinders(2).allowable, 137.895f, 0.01f);
}

TEST_F(MaterialRecords, TemperatureChecks) {
    CURRENT_COMPONENT() = 1;
    CODE_FAMILY() = 1;
    B_MATCHK(650, 650.0001f, 1109);
    EXPECT_EQ(count("Message,Error; 918;"), 0);
    B_MATCHK(650, 649.9f, 1109);
    EXPECT_EQ(count("Message,Error; 918; 1;650.000000; 0;649.900024"), 1);

    RAW_INPUT(1998) = 3;
    B_MATCHK(300, 0, 1109);
    EXPECT_EQ(count("Message,Error; 969; 1;1109.000000; 0;2.000000"), 1);
    CURRENT_COMPONENT() = 2;
    RAW_INPUT(1998) = 1;
    B_MATCHK(300, 0, 1109);
    EXPECT_EQ(count("Message,Error; 969; 2;1109.000000; 0;1.000000"), 1);
    CURRENT_COMPONENT() = 3;
    CODE_FAMILY() = 3;
    B_MATCHK(300, 0, 1109);
    B_MATCHK(300, 0, 9000);
    EXPECT_EQ(count("Message,Error; 969; 3;"), 0);
}

// Body flanges 19 and 20 (front and rear cover) at the tube side's 400 F and
// the ambient 70 F, each with its own bolting and gasket: flange 20 seals
// with gasket 34. The flange moduli are the look-up's (10^6 psi): 27.7 at
// 400 F; at 70 F 30.2 + (28.8 - 30.2) x 170 / 300 = 29.40667 for the carbon
// steel and 30.4 + (29.0 - 30.4) x 170 / 300 = 29.60667 for the Cr-Mo steel.
TEST_F(MaterialRecords, BodyFlangesWithTheirBoltingAndGaskets) {
    ZMAT(19) = 1109;
    ZMAT(20) = 1110;
    ZMAT(103) = ZMAT(104) = 1159;
    ZMAT(33) = 1320;
    ZMAT(34) = 1327;
    RAW_INPUT(2961) = 19000;  // flange 19's allowable at ambient
    RAW_INPUT(1557) = 24000;  // flange 20's bolting allowable at design
    B_MATREC();
    const FlangeMaterials& front = MATERIAL_RECORDS.flanges(3);
    const FlangeMaterials& rear = MATERIAL_RECORDS.flanges(4);
    EXPECT_EQ(front.allowable_design, 20000.0f);
    EXPECT_EQ(front.allowable_ambient, 19000.0f);
    EXPECT_FLOAT_EQ(front.modulus_design, 27.7f);
    EXPECT_NEAR(front.modulus_ambient, 29.40667f, 1e-4f);
    EXPECT_NEAR(rear.modulus_ambient, 29.60667f, 1e-4f);
    EXPECT_EQ(front.design_temperature, 400.0f);
    EXPECT_EQ(ZDIMO(33), 20000.0f);
    // Gaskets: m and y (psi) of each flange's own gasket.
    EXPECT_EQ(front.gasket_value1, 3.0f);
    EXPECT_EQ(front.gasket_value2, 10000.0f);
    EXPECT_EQ(rear.gasket_value1, 5.5f);
    EXPECT_EQ(rear.gasket_value2, 18000.0f);
    // Boltings: 25 ksi, or the 24000 psi given; the flange's substitute
    // yield is 1.5 x its bolting's allowable, the bolting's its allowable.
    EXPECT_EQ(front.companion_material, 1159.0f);
    EXPECT_EQ(front.companion_allowable_design, 25000.0f);
    EXPECT_EQ(front.companion_allowable_ambient, 25000.0f);
    EXPECT_EQ(rear.companion_allowable_design, 24000.0f);
    EXPECT_EQ(YIELD_FALLBACK(19), 37500.0f);
    EXPECT_EQ(YIELD_FALLBACK(20), 36000.0f);
    EXPECT_EQ(YIELD_FALLBACK(103), 25000.0f);
    EXPECT_EQ(front.companion_yield_design, 25000.0f);
    EXPECT_EQ(front.companion_yield_ambient, 38000.0f);  // its room-temperature yield
    // No flange, no record.
    EXPECT_EQ(MATERIAL_RECORDS.flanges(1).allowable_design, 0.0f);

    // Flange 18 of an outside-packed head (rear end 4): at the mean of the
    // two sides, 350 F.
    ZMAT(18) = 1109;
    RAW_INPUT(202) = 4;
    B_MATREC();
    EXPECT_EQ(MATERIAL_RECORDS.flanges(2).design_temperature, 350.0f);
}

// A flange and its bolting both without a highest temperature under the ASME
// family: each material's Error 969 is recorded for its own component. The
// recorder keeps one (component, message) pair, so a bolting check run for
// the flange would be lost behind the flange's own. A Division 2 Class 2
// vessel (division code 3) of materials with Division 1 allowable stresses
// only is such a run: the data give no highest temperature of that class.
TEST_F(MaterialRecords, BoltingLimitCheckIsTheBoltings) {
    mr::Record flange = plate(1109);
    flange.set(30, 0);
    mr::Record bolting = plate(1159);
    bolting.set(30, 0);
    asme_files({flange, bolting});
    RAW_INPUT(1998) = 3;
    CODE_FAMILY() = 1;
    ZMAT(17) = ZMAT(18) = 1109;
    ZMAT(101) = ZMAT(102) = 1159;
    B_MATREC();
    EXPECT_EQ(count("Message,Error; 969;17;1109.000000"), 1);
    EXPECT_EQ(count("Message,Error; 969;18;1109.000000"), 1);
    EXPECT_EQ(count("Message,Error; 969;101;1159.000000"), 1);
    EXPECT_EQ(count("Message,Error; 969;102;1159.000000"), 1);
    EXPECT_EQ(count("; 969;"), 4);
    EXPECT_EQ(CURRENT_COMPONENT(), 0.0f);
}

TEST_F(MaterialRecords, TubesTubesheetsNozzlesAndReducer) {
    ZMAT(38) = 1109;
    ZMAT(11) = 1109;
    ZTYP(129) = 350;
    ZMAT(61) = 1110;
    ZDIMF(61) = 2;  // on the channel: tube side
    ZMAT(126) = 1109;
    RAW_INPUT(4019) = 0.28f;
    RAW_INPUT(1297) = 33000;
    B_MATREC();
    // Tubes at the hotter side's 400 F.
    EXPECT_EQ(MATERIAL_RECORDS.tubes.allowable, 20000.0f);
    EXPECT_FLOAT_EQ(MATERIAL_RECORDS.tubes.modulus, 27.7e6f);
    EXPECT_EQ(MATERIAL_RECORDS.tubes.material, 1109);
    EXPECT_EQ(MATERIAL_RECORDS.tubesheet_yield(1), 33000.0f);
    EXPECT_EQ(YIELD_FALLBACK(11), 30000.0f);
    // The nozzle at 400 F: Cr-Mo modulus 27.9e6 psi.
    EXPECT_FLOAT_EQ(MATERIAL_RECORDS.nozzles(1).modulus, 27.9e6f);
    EXPECT_EQ(MATERIAL_RECORDS.nozzles(1).yield, 30000.0f);
    // The reducer at the shell side's 300 F.
    EXPECT_FLOAT_EQ(MATERIAL_RECORDS.reducer.modulus, 28.3e6f);
    EXPECT_FLOAT_EQ(MATERIAL_RECORDS.reducer.poisson, 0.28f);
    // Item 22 gives the tubes their own temperature: 600 F, 19.4 ksi.
    RAW_INPUT(22) = 600;
    B_MATREC();
    EXPECT_EQ(MATERIAL_RECORDS.tubes.allowable, 19400.0f);
    // Above the material's 1000 F: Error 918 for the tubes.
    RAW_INPUT(22) = 1050;
    B_MATREC();
    EXPECT_EQ(count("Message,Error; 918;38;1050.000000; 0;1000.000000"), 1);
}

}  // namespace
