// The design basis: type codes, closure types, tube pitch and the default
// materials from the shipped default-material file and from files written by
// the tests.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <vector>

#include "common/component_master.h"
#include "common/io_units.h"
#include "common/raw_input.h"
#include "services/message_recorder.h"
#include "lookup_fixture.h"
#include "materials/design_basis.h"

using namespace lookup_test;

namespace {

// A default-material file: elements (code, column, value).
struct Element {
    int code, column;
    float value;
};
void write_default_materials(const std::string& path, const std::vector<Element>& elements) {
    std::vector<float> words(2500, 0.0f);
    for (const Element& e : elements) words[static_cast<std::size_t>((e.code - 1) * 25 + e.column - 1)] = e.value;
    std::ofstream out(path, std::ios::binary);
    for (float v : words) {
        unsigned char b[4];
        std::uint32_t bits;
        std::memcpy(&bits, &v, 4);
        for (int i = 0; i < 4; ++i) b[i] = static_cast<unsigned char>(bits >> (8 * i));
        out.write(reinterpret_cast<const char*>(b), 4);
    }
}

class DesignBasis : public LookupRun {
protected:
    void SetUp() override {
        LookupRun::SetUp();
        RAW_INPUT_BLOCK = {};
        MaterialFolder::use(std::string(QEL_STAGED_INSTALL) + "DAT/PDA/");
        run.stage("DAT/PDA/N_MTLDEF.PDA");
        // The file units of the run, as the services start-up sets them.
        for (int k = 1; k <= kIoUnitWords; ++k) IO_UNITS(k) = 50 + k;
        fresh();
    }
    void TearDown() override {
        LookupRun::TearDown();
        RAW_INPUT_BLOCK = {};
    }
    std::string pda(const std::string& name) { return run.install + "DAT/PDA/" + name + ".PDA"; }
    // A new exchanger of design code 1 and TEMA class B in US units.
    static void fresh() {
        COMPONENT_MASTER = {};
        DESIGN_CODE() = 1;
        MATERIAL_STANDARD() = 1;
        TEMA_CLASS() = 1;
        UNIT_SYSTEM_SLOT() = 1;
    }
};

// The shipped N_MTLDEF: code 1 is the carbon-steel exchanger of
// install/default_materials/N_MTLDEF.txt.
TEST_F(DesignBasis, ShippedDefaultMaterialFileHasItsLayout) {
    const std::string bytes = read_file(std::string(QEL_STAGED_INSTALL) + "DAT/PDA/N_MTLDEF.PDA");
    ASSERT_EQ(bytes.size(), 10000u);
    auto element = [&](int code, int column) {
        float v;
        std::memcpy(&v, bytes.data() + 4 * ((code - 1) * 25 + column - 1), 4);
        return v;
    };
    EXPECT_EQ(element(1, 1), 24.0f);
    EXPECT_EQ(element(1, 2), 1230.0f);
    EXPECT_EQ(element(1, 3), 1109.0f);
    EXPECT_EQ(element(1, 8), 1403.0f);
    EXPECT_EQ(element(1, 13), 1159.0f);
    EXPECT_EQ(element(2, 3), 1124.0f);
    EXPECT_EQ(element(3, 8), 1407.0f);
    EXPECT_EQ(element(4, 3), 0.0f);
    // The family files of design codes 2 to 4 give code 1 the shipped EN
    // grades (P235GH plate 24101, 16Mo3 seamless tube 24211 for pipes and
    // tubes) with the family's gasket and bolting; the JIS file ships empty.
    struct Family {
        const char* file;
        float gasket, bolting;
    } families[] = {{"N_MTLCDP", 2320, 2600}, {"N_MTLDIN", 3307, 3701}, {"N_MTLEN", 1320, 24611}};
    for (const Family& f : families) {
        const std::string family = read_file(std::string(QEL_STAGED_INSTALL) + "DAT/PDA/" + f.file + ".PDA");
        ASSERT_EQ(family.size(), 10000u) << f.file;
        auto at = [&](int code, int column) {
            float v;
            std::memcpy(&v, family.data() + 4 * ((code - 1) * 25 + column - 1), 4);
            return v;
        };
        EXPECT_EQ(at(1, 1), 24.0f) << f.file;
        EXPECT_EQ(at(1, 2), 24211.0f) << f.file;
        EXPECT_EQ(at(1, 3), 24101.0f) << f.file;
        EXPECT_EQ(at(1, 7), f.gasket) << f.file;
        EXPECT_EQ(at(1, 8), 24211.0f) << f.file;
        EXPECT_EQ(at(1, 13), f.bolting) << f.file;
        EXPECT_EQ(at(2, 3), 0.0f) << f.file;
    }
    EXPECT_EQ(read_file(std::string(QEL_STAGED_INSTALL) + "DAT/PDA/N_MTLJIS.PDA"), std::string(10000, '\0'));
}

TEST_F(DesignBasis, FileOfTheMaterialStandard) {
    EXPECT_STREQ(default_material_file(2), "N_MTLCDP");
    EXPECT_STREQ(default_material_file(3), "N_MTLDIN");
    EXPECT_STREQ(default_material_file(4), "N_MTLJIS");
    EXPECT_STREQ(default_material_file(5), "N_MTLEN");
    EXPECT_STREQ(default_material_file(1), "N_MTLDEF");
    EXPECT_STREQ(default_material_file(0), "N_MTLDEF");
}

// Code 1 of the shipped file: a 24 in shell is NPS 24 pipe (SA-106 B), a
// 30 in shell plate (SA-516 70), covers plate, tubes SA-179, bolting SA-193
// B7, gaskets spiral-wound, fittings SA-105. In SI the limit is 609.6 mm.
TEST_F(DesignBasis, DefaultCodesBecomeMaterialsOfTheirGroups) {
    for (int c : {1, 2, 5, 11, 17, 31, 38, 39, 47, 51, 61, 101, 117}) ZMAT(c) = 1;
    ZOD(comp::kShell) = 24;
    ZOD(comp::kFrontHeadCylinder) = 30;
    ZOD(comp::kNozzleFirst) = 6.625f;
    B_PLSET();
    expect_slots({
        {ZMAT, comp::kShell, 1230.0f}, {ZMAT, comp::kFrontHeadCylinder, 1109.0f},
        {ZMAT, comp::kFrontHeadCover, 1109.0f}, {ZMAT, comp::kFrontTubesheet, 1109.0f},
        {ZMAT, comp::kFrontTubesheetFlange, 1109.0f}, {ZMAT, comp::kFrontTubesheetGasket, 1320.0f},
        {ZMAT, comp::kTubes, 1403.0f}, {ZMAT, comp::kBaffles, 1109.0f}, {ZMAT, comp::kSupportA, 1109.0f},
        {ZMAT, comp::kFittingFirst, 1211.0f}, {ZMAT, comp::kNozzleFirst, 1230.0f},
        {ZMAT, comp::kFrontTubesheetBolting, 1159.0f}, {ZMAT, comp::kExpansionJoint, 1109.0f},
        {ZDIME, comp::kNozzleFlange + 1, ZMAT(comp::kNozzleFlange + 1)}
    });
    // The plate shell's stiffening ring takes the shell's plate.
    EXPECT_EQ(ZMAT(comp::kShellRing), 0.0f);  // a pipe shell (seamless pipe, class 1) has none
    EXPECT_EQ(LENGTH_FACTOR_SLOT(), 1.0f);

    fresh();
    UNIT_SYSTEM_SLOT() = 2;
    ZMAT(comp::kShell) = ZMAT(comp::kRearHeadCylinder) = 1;
    ZOD(comp::kShell) = 609.6f;
    ZOD(comp::kRearHeadCylinder) = 610.0f;
    B_PLSET();
    EXPECT_EQ(LENGTH_FACTOR_SLOT(), 25.4f);
    EXPECT_EQ(ZMAT(comp::kShell), 1230.0f);
    EXPECT_EQ(ZMAT(comp::kRearHeadCylinder), 1109.0f);
}

// A shell given only by its inside diameter (ZDIME(slot::kExchanger)) makes the shell-type
// components plate (the third element of the group) while nozzles still
// choose by their diameter.
TEST_F(DesignBasis, InsideDiameterShellsArePlateButNozzlesChooseByDiameter) {
    ZDIME(slot::kExchanger) = 8;
    ZMAT(comp::kShell) = ZMAT(comp::kNozzleFirst) = ZMAT(comp::kNozzleFirst + 1) = 1;
    ZOD(comp::kNozzleFirst) = 6.625f;
    ZOD(comp::kNozzleFirst + 1) = 30;
    B_PLSET();
    expect_slots({
        {ZMAT, comp::kShell, 1109.0f},
        {ZMAT, comp::kShellRing, 1109.0f},  // the plate shell's ring
        {ZDIMD, comp::kShellRing, 1109.0f},
        {ZMAT, comp::kNozzleFirst, 1230.0f},
        {ZMAT, comp::kNozzleFirst + 1, 1109.0f},
    });
}

TEST_F(DesignBasis, NumbersStayAndRestrictedMaterialsAreReported) {
    ZMAT(comp::kShell) = 150;   // not a code
    ZMAT(comp::kFrontHeadCylinder) = 1104;  // never a code, still reported under the ASME family
    CODE_FAMILY() = 1;
    B_PLSET();
    EXPECT_EQ(ZMAT(comp::kShell), 150.0f);
    EXPECT_EQ(ZMAT(comp::kFrontHeadCylinder), 1104.0f);
    EXPECT_EQ(count("Message,Warning;  62; 2;1104.000000"), 1);
    CODE_FAMILY() = 2;
    clear_message_table();
    B_PLSET();
    EXPECT_EQ(count("Message,Warning;  62;"), 1);  // none more
}

TEST_F(DesignBasis, GasketCodes) {
    struct Case {
        float code, family, want;
    } cases[] = {{53, 1, 1311}, {83, 1, 1311}, {53, 3, 3322}, {60, 1, 1345}, {70, 1, 70}, {1, 1, 1320}};
    for (const Case& c : cases) {
        ZMAT(comp::kFrontCoverGasket) = c.code;
        CODE_FAMILY() = c.family;
        B_PLSET();
        EXPECT_EQ(ZMAT(comp::kFrontCoverGasket), c.want) << c.code << " family " << c.family;
    }
    // Floating head W (rear codes 81..89) under design code 1: its packing.
    CODE_FAMILY() = 1;
    ZTYP(comp::kRearHeadCylinder) = 82;
    ZMAT(comp::kRearTubesheetGasket) = 1;
    ZMAT(comp::kFrontTubesheetGasket) = 1;
    B_PLSET();
    EXPECT_EQ(ZMAT(comp::kRearTubesheetGasket), 1326.0f);
    EXPECT_EQ(ZMAT(comp::kFrontTubesheetGasket), 1320.0f);
}

// Graphite block parts (code 34): fixed numbers, no file look-up.
TEST_F(DesignBasis, Code34GivesTheGraphiteBlockParts) {
    ZMAT(comp::kFrontTubesheet) = ZMAT(comp::kRearTubesheet) = ZMAT(comp::kTubes) = 34;
    B_PLSET();
    EXPECT_EQ(ZMAT(comp::kFrontTubesheet), 9202.0f);
    EXPECT_EQ(ZMAT(comp::kRearTubesheet), 9202.0f);
    EXPECT_EQ(ZMAT(comp::kTubes), 9201.0f);
}

// A code the file holds nothing for takes the design code's fixed material,
// with warning 1996 (code and material); a component outside the fixed table
// gets none.
TEST_F(DesignBasis, CodeWithoutEntryTakesTheDesignCodesMaterial) {
    ZMAT(comp::kShell) = 7;
    ZMAT(comp::kFittingFirst) = 7;
    ZOD(comp::kShell) = 30;
    B_PLSET();
    EXPECT_EQ(ZMAT(comp::kShell), 1109.0f);
    EXPECT_EQ(ZMAT(comp::kFittingFirst), 0.0f);
    EXPECT_EQ(count("Message,Warning;1996; 1;7.000000; 0;1109.000000"), 1);
    EXPECT_EQ(count("Message,Warning;1996;51;7.000000; 0;0.000000"), 1);
}

TEST_F(DesignBasis, FixedMaterialsOfTheDesignCodes) {
    struct Case {
        int component;
        float code;
        std::int64_t want;
    } cases[] = {{1, 1, 1109},  {12, 2, 2203}, {25, 3, 3021}, {127, 4, 24000}, {33, 1, 1320}, {36, 3, 3307},
                 {38, 1, 1403}, {38, 4, 24223}, {104, 2, 2600}, {106, 4, 24611}, {114, 1, 1109}, {39, 2, 2203}};
    for (const Case& c : cases) {
        std::int64_t m = 0;
        B_DEFVAL(c.component, m, c.code);
        EXPECT_EQ(m, c.want) << c.component << " code " << c.code;
    }
    std::int64_t untouched = 0;
    B_DEFVAL(61, untouched, 1);
    B_DEFVAL(1, untouched, 5);
    EXPECT_EQ(untouched, 0);
}

// A default-material file that cannot be read: the console line, Error 1995
// with the material standard, and the codes stay.
TEST_F(DesignBasis, UnreadableFileLeavesTheCodes) {
    MATERIAL_STANDARD() = 5;  // N_MTLEN is not in this install folder
    ZMAT(comp::kShell) = 1;
    ZDIMT(comp::kShell) = 2;
    B_PLSET();
    EXPECT_EQ(ZMAT(comp::kShell), 1.0f);
    EXPECT_EQ(ZDIMT(comp::kShell), 2.0f);
    bool said = false;
    for (const auto& line : host_texts(HOST_CONSOLE))
        if (line == " FAILED TO READ RECORD FOR DEFAULT MATERIAL") said = true;
    EXPECT_TRUE(said);
    EXPECT_EQ(count("Message,Error;1995; 0;5.000000"), 1);

    // A file shorter than its record is no default-material file either.
    write_file(pda("N_MTLEN"), std::string(400, '\0'));
    B_PLSET();
    EXPECT_EQ(ZMAT(comp::kShell), 1.0f);
    EXPECT_EQ(count("Message,Error;1995; 0;5.000000"), 2);
}

// Cladding codes: column 3 of the code for cylinders, column 4 for covers,
// also for components given a material number.
TEST_F(DesignBasis, CladdingCodesAndTheExpansionJointsParts) {
    write_default_materials(pda("N_MTLDEF"), {{2, 3, 1124}, {2, 4, 1126}, {5, 14, 1127}, {1, 14, 1109}});
    ZMAT(comp::kShell) = 1109;
    ZDIMT(comp::kShell) = 2;
    ZMAT(comp::kRearHeadCover) = 1109;
    ZDIMT(comp::kRearHeadCover) = 2;
    ZMAT(comp::kExpansionJoint) = 1110;  // a number, but its parts are codes
    ZDIMZ(comp::kExpansionJoint) = 5;
    ZDIMJ(comp::kJointSize) = 5;
    B_PLSET();
    expect_slots({
        {ZDIMT, comp::kShell, 1124.0f}, {ZDIMT, comp::kRearHeadCover, 1126.0f},
        {ZMAT, comp::kExpansionJoint, 1110.0f}, {ZDIMZ, comp::kExpansionJoint, 1127.0f},
        {ZDIMJ, comp::kJointSize, 1127.0f}
    });
}

// TEMA RCB-7.2 pitches: 5/8 in tubes on 13/16 in in class B shells up to
// 12 in with square layouts; 1.25 x OD at least OD + 1/4 in for square
// layouts otherwise; class C 1.2 x OD for tubes up to 5/8 in.
TEST_F(DesignBasis, TubePitchDefaults) {
    struct Case {
        float units, tema, od, layout, shell, want;
    } cases[] = {
        {1, 1, 0.625f, 3, 10, 0.8125f},       // the 13/16 in rule
        {1, 3, 0.625f, 3, 10, 0.875f},        // 0.78125, then OD + 1/4
        {1, 1, 0.75f, 3, 10, 0.9375f},        // 1.25 x OD, no further rule
        {1, 1, 0.625f, 3, 14, 0.875f},        // shell above 12 in
        {1, 1, 0.75f, 1, 24, 0.9375f},        // triangular
        {1, 2, 0.5f, 1, 24, 0.6f},            // class C: 1.2 x OD
        {1, 2, 0.75f, 3, 24, 0.9375f},        // class C above 0.63 in
        {2, 1, 15.875f, 3, 254, 20.6375f},    // 13/16 in in mm
        {2, 3, 15.875f, 3, 254, 22.225f},     // 15.875 + 6.35
    };
    for (const Case& c : cases) {
        fresh();
        UNIT_SYSTEM_SLOT() = c.units;
        TEMA_CLASS() = c.tema;
        ZOD(comp::kTubes) = c.od;
        ZDIMC(comp::kTubes) = c.layout;
        ZDIME(slot::kExchanger) = c.shell;
        B_PLSET();
        EXPECT_NEAR(ZDIMA(comp::kTubes), c.want, 1e-4f * c.want) << c.units << " " << c.tema << " " << c.od << " " << c.shell;
    }
    // A given pitch stays; a layout of 0 becomes 1.
    fresh();
    ZOD(comp::kTubes) = 0.75f;
    ZDIMA(comp::kTubes) = 1.0f;
    B_PLSET();
    EXPECT_EQ(ZDIMA(comp::kTubes), 1.0f);
    EXPECT_EQ(ZDIMC(comp::kTubes), 1.0f);
}

TEST_F(DesignBasis, HeadCodesAndClosureTypes) {
    struct Case {
        float front, rear, exchanger;
        float cover6, cover7;  // materials
        float want_front, want_rear, want5, want6, want7;
    } cases[] = {
        {20, 70, 2, 0, 1, 21, 71, 2, 0, 2},    // bare classes; U-bundle shell cover 2
        {11, 55, 3, 1, 0, 11, 55, 1, 0, 0},    // S variant 5: closure 0 from the table
        {33, 51, 3, 0, 1, 33, 51, 7, 0, 2},    // N front hemispherical head; S1
        {34, 21, 1, 1, 0, 34, 21, 4, 2, 0},    // front 34 flat
        {25, 28, 1, 1, 0, 25, 28, 6, 4, 0},    // conical front, flat rear
        {26, 82, 3, 1, 0, 26, 82, 8, 2, 0},    // W2
    };
    for (const Case& c : cases) {
        fresh();
        ZTYP(comp::kFrontHeadCylinder) = c.front;
        ZTYP(comp::kRearHeadCylinder) = c.rear;
        EXCHANGER_TYPE() = c.exchanger;
        ZMAT(comp::kRearHeadCover) = c.cover6;
        ZMAT(comp::kShellCover) = c.cover7;
        B_PLSET();
        EXPECT_EQ(ZTYP(comp::kFrontHeadCylinder), c.want_front) << c.front;
        EXPECT_EQ(ZTYP(comp::kRearHeadCylinder), c.want_rear) << c.rear;
        EXPECT_EQ(ZTYP(comp::kFrontHeadCover), c.want5) << c.front;
        EXPECT_EQ(ZTYP(comp::kRearHeadCover), c.want6) << c.rear;
        EXPECT_EQ(ZTYP(comp::kShellCover), c.want7) << c.rear;
    }
    // A rear cover that has a closure type keeps it; rear tubesheet types.
    fresh();
    ZTYP(comp::kRearHeadCylinder) = 62;
    ZMAT(comp::kRearHeadCover) = 1;
    ZTYP(comp::kRearHeadCover) = 5;
    B_PLSET();
    EXPECT_EQ(ZTYP(comp::kRearHeadCover), 5.0f);
    EXPECT_EQ(ZTYP(comp::kRearTubesheet), 1.0f);
    EXPECT_EQ(ZMAT(comp::kExtraFlangeB), 0.0f);
    fresh();
    ZTYP(comp::kRearHeadCylinder) = 52;
    B_PLSET();
    EXPECT_EQ(ZTYP(comp::kRearTubesheet), 2.0f);
}

TEST_F(DesignBasis, NozzleTypeCodes) {
    // Type 5 with source selector 1 and input value 6: 41, also in its flange slot.
    ZTYP(comp::kNozzleFirst + 1) = 5;
    RAW_INPUT(2362) = 1;
    RAW_INPUT(2377) = 6;
    // Type 3 becomes 53; selector 2 with 8 gives 58, read as 48.
    ZTYP(comp::kNozzleFirst + 2) = 3;
    ZTYP(comp::kNozzleFirst + 3) = 1;
    RAW_INPUT(2364) = 2;
    RAW_INPUT(2409) = 8;
    // A nozzle with a diameter and no type is 51; selector 1 with 0 takes the
    // flange slot's type.
    ZOD(comp::kNozzleFirst + 4) = 6.625f;
    ZTYP(comp::kNozzleFirst + 5) = 2;
    RAW_INPUT(2366) = 1;
    ZTYP(comp::kNozzleFlange + 6) = 42;
    // Selector 1 with 9 under code family 2 gives 16.
    RAW_INPUT(2367) = 1;
    RAW_INPUT(2382) = 9;
    CODE_FAMILY() = 2;
    B_PLSET();
    expect_slots({
        {ZTYP, comp::kNozzleFirst + 1, 41.0f}, {ZTYP, comp::kNozzleFlange + 2, 41.0f},
        {ZTYP, comp::kNozzleFirst + 2, 53.0f}, {ZTYP, comp::kNozzleFirst + 3, 48.0f},
        {ZTYP, comp::kNozzleFirst + 4, 51.0f}, {ZTYP, comp::kNozzleFirst + 5, 42.0f},
        {ZTYP, comp::kNozzleFirst + 6, 16.0f}
    });
}

TEST_F(DesignBasis, NoBundleHoldsBothSidesAlike) {
    EXCHANGER_TYPE() = 5;
    ZNO(slot::kShellSide) = 300;
    ZTYP(slot::kShellSide) = 150;
    ZDIMA(slot::kShellSide) = 0.125f;
    ZDIMC(slot::kTubesheetShellSide) = -1;
    DESIGN_CODE() = 1;
    B_PLSET();
    expect_slots({
        {ZNO, slot::kTubeSide, 300.0f}, {ZTYP, slot::kTubeSide, 150.0f}, {ZDIMA, slot::kTubeSide, 0.125f},
        {ZTYP, comp::kShell, 10.0f}
    });
    EXPECT_EQ(TEMA_CLASS(), 4.0f);
    EXPECT_EQ(ZDIMC(slot::kTubesheetTubeSide), 0.0f);
    EXPECT_EQ(ZDIMC(slot::kShellSide), 1.0f);
    EXPECT_EQ(ZDIMC(slot::kTubeSide), 1.0f);
}

}  // namespace

namespace {

// The nozzle flanges' materials (slots 81-90) are kept beside their nozzles
// (ZDIME of 61-70), where the nozzle rules look them up; a nozzle without a
// flange material has 0 there. Materials given as numbers stay as given.
TEST_F(DesignBasis, NozzleFlangeMaterialsAreCopiedBesideTheirNozzles) {
    ZMAT(comp::kNozzleFlange + 1) = 1109.0f;  // SA-516 70
    ZMAT(comp::kNozzleFlange + 5) = 1230.0f;
    ZMAT(comp::kNozzleFlange + 10) = 1159.0f;
    ZDIME(comp::kNozzleFirst + 1) = 7.0f;  // a stale value the copy clears
    B_PLSET();
    expect_slots({
        {ZDIME, comp::kNozzleFirst, 1109.0f}, {ZDIME, comp::kNozzleFirst + 4, 1230.0f},
        {ZDIME, comp::kNozzleFirst + 9, 1159.0f}, {ZDIME, comp::kNozzleFirst + 1, 0.0f}
    });
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(ZDIME(60 + k), ZMAT(80 + k)) << "nozzle " << 60 + k;
}

}  // namespace
