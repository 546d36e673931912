// Nozzles, their flanges and parts, and the fittings (B_ASGNOZ).
#include <string>

#include "assignment_fixture.h"
#include "common/component_master.h"
#include "common/interface_tables.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "services/message_recorder.h"
#include "input/nozzle_assignment.h"

namespace {

using assign_test::AssignmentRun;

class Nozzles : public AssignmentRun {
protected:
    void SetUp() override {
        AssignmentRun::SetUp();
        for (int n = 1; n <= 10; ++n) LABEL_TABLE(n).blank();
        DESIGN_CODE() = 1.0f;
        CODE_FAMILY() = 1.0f;
        EXCHANGER_TYPE() = static_cast<float>(exch::kFixed);
    }
    void TearDown() override {
        for (int n = 1; n <= 10; ++n) LABEL_TABLE(n).blank();
        AssignmentRun::TearDown();
    }
    // Nozzle n of outside diameter `od` at `location`.
    static void place(int n, float od, float location) {
        RAW_INPUT(1855 + n) = od;
        RAW_INPUT(1870 + n) = location;
    }
    static std::string mark(int n) { return std::string(LABEL_TABLE(n).view().substr(0, 3)); }
};

// Each present nozzle is counted on its side (shell: locations 3 to 7; the
// heads 1, 2, 8, 9 are the tube side) and a label without a designator gets
// the side's letter and the count.
TEST_F(Nozzles, DesignatorsByTheirSide) {
    place(1, 6.625f, 3);  // shell
    place(2, 6.625f, 2);  // front head: tube side
    place(3, 4.5f, 7);    // shell
    place(4, 4.5f, 8);    // rear head: tube side
    LABEL_TABLE(5).assign("N5 Vent");
    place(5, 2.375f, 5);  // shell, with its own designator
    place(6, 2.375f, 6);  // shell
    B_ASGNOZ();
    EXPECT_EQ(mark(1), "S1 ");
    EXPECT_EQ(mark(2), "T1 ");
    EXPECT_EQ(mark(3), "S2 ");
    EXPECT_EQ(mark(4), "T2 ");
    EXPECT_EQ(LABEL_TABLE(5).str(), "N5 Vent");
    EXPECT_EQ(mark(6), "S4 ");
    EXPECT_EQ(mark(7), "   ");  // no nozzle
    EXPECT_EQ(ZMAT(comp::kNozzleFirst), 1.0f);
    EXPECT_EQ(ZMAT(comp::kNozzleFlange + 1), 1.0f);
    EXPECT_EQ(ZMAT(comp::kNozzleFirst + 6), 0.0f);
    EXPECT_EQ(ZMAT(comp::kNozzleFlange + 7), 0.0f);
}

// Only a label whose first three characters are all blank takes a
// designator: a character in the third column is the label's own.
TEST_F(Nozzles, ALabelWithACharacterInItsThirdColumnKeepsIt) {
    place(1, 6.625f, 3);
    place(2, 6.625f, 4);
    LABEL_TABLE(1).assign("  A Drain");
    LABEL_TABLE(2).assign("   Vent");
    B_ASGNOZ();
    EXPECT_EQ(LABEL_TABLE(1).str(), "  A Drain");
    EXPECT_EQ(LABEL_TABLE(2).str(), "S2 Vent");  // nozzle 1 was counted as S1
}

TEST_F(Nozzles, TenShellNozzles) {
    for (int n = 1; n <= 10; ++n) place(n, 4.5f, 4);
    B_ASGNOZ();
    EXPECT_EQ(mark(1), "S1 ");
    EXPECT_EQ(mark(9), "S9 ");
    EXPECT_EQ(mark(10), "S10");
}

// Behind a floating head or U-bundle every location above 2.5 is on the
// shell; without a bundle every nozzle is.
TEST_F(Nozzles, SidesOfOtherExchangers) {
    place(1, 4.5f, 8);
    RAW_INPUT(202) = 7.0f;
    B_ASGNOZ();
    EXPECT_EQ(mark(1), "S1 ");
    EXPECT_EQ(ZNO(comp::kNozzleFirst), 7.0f);  // location 8 behind a U-bundle is 7

    LABEL_TABLE(1).blank();
    RAW_INPUT(202) = 0.0f;
    place(1, 4.5f, 2);
    EXCHANGER_TYPE() = static_cast<float>(exch::kNoBundle);
    B_ASGNOZ();
    EXPECT_EQ(mark(1), "S1 ");
}

// A nozzle with a diameter but no location takes no part and is suggested
// for correction; its slots still receive the input. Its own material
// (item 2015 + n) does not make it a nozzle either: the material stays 0, so
// the nozzle set-up passes it by. The same material on a placed nozzle, or
// on one given without diameters, is the nozzle's.
TEST_F(Nozzles, NoLocation) {
    struct Case {
        float own_material;
        float od, location;
        float material;
        int suggestions;
    };
    const Case cases[] = {
        {0, 6.625f, 0, 0, 1},      // diameter, no place
        {1109, 6.625f, 0, 0, 1},   // the same with its own material
        {1109, 6.625f, 4, 1109, 0},  // placed
        {1109, 0, 0, 1109, 0},     // no diameter: the material as given
    };
    for (const Case& c : cases) {
        reset_run_state();
        open_results_file(results.c_str());
        place(3, c.od, c.location);
        RAW_INPUT(2018) = c.own_material;
        const int before = count(msg::kNozzleWithoutLocation, 63);
        B_ASGNOZ();
        EXPECT_EQ(ZMAT(comp::kNozzleFirst + 2), c.material) << c.own_material << " " << c.location;
        EXPECT_EQ(ZOD(comp::kNozzleFirst + 2), c.od);
        EXPECT_EQ(count(msg::kNozzleWithoutLocation, 63) - before, c.suggestions) << c.own_material;
        if (c.suggestions > 0) {
            EXPECT_EQ(mark(3), "   ");
            EXPECT_EQ(messages().back().kind, "Suggestion");
        }
    }
}

// Side ratings by index (the flange rating table shared with the body
// flanges): 7 gives 2500, 3.9 gives 400, 23 gives PN 250; 25 is no index.
TEST_F(Nozzles, SideRatings) {
    struct Case {
        float index, rating;
    };
    const Case cases[] = {{7, 2500}, {3.9f, 400}, {1, 150}, {23, 250}, {24, 320}, {25, 99}, {0, 99}};
    for (const Case& c : cases) {
        ZOD(slot::kShellSide) = ZOD(slot::kTubeSide) = 99.0f;
        RAW_INPUT(1811) = c.index;
        RAW_INPUT(1831) = c.index;
        RAW_INPUT(2421) = c.index;  // flange of nozzle 1
        B_ASGNOZ();
        EXPECT_EQ(ZOD(slot::kShellSide), c.rating) << c.index;
        EXPECT_EQ(ZOD(slot::kTubeSide), c.rating) << c.index;
    }
    RAW_INPUT(2421) = 6.0f;
    B_ASGNOZ();
    EXPECT_EQ(ZDIMF(comp::kNozzleFlange + 1), 1500.0f);
    EXPECT_EQ(ZDIMI(comp::kNozzleFlange + 1), 1500.0f);
}

// Flange type codes: 51 by default; a nozzle above 24 in with automatic
// selection a designed flange (11), except under design code 3; type number
// 8 gives 58, stored as 48; selection by choice.
TEST_F(Nozzles, FlangeTypeCodes) {
    struct Case {
        float od, code, type_number, selector, choice, expected;
    };
    const Case cases[] = {
        {6.625f, 1, 0, 0, 0, 51},  {25.0f, 1, 0, 0, 0, 11}, {25.0f, 3, 0, 0, 0, 51},
        {6.625f, 1, 8, 0, 0, 48},  {6.625f, 1, 9, 0, 0, 49}, {6.625f, 1, 2, 0, 0, 52},
        {6.625f, 1, 0, 1, 0, 11},  {6.625f, 1, 0, 1, 2, 31}, {6.625f, 1, 0, 1, 11, 14},
    };
    for (const Case& c : cases) {
        reset_run_state();
        open_results_file(results.c_str());
        DESIGN_CODE() = c.code;
        CODE_FAMILY() = 1.0f;
        place(1, c.od, 3);
        RAW_INPUT(1810) = c.type_number;
        RAW_INPUT(1805) = c.selector;
        RAW_INPUT(1808) = c.choice;
        B_ASGNOZ();
        EXPECT_EQ(ZTYP(comp::kNozzleFirst), c.expected) << c.od << " " << c.code << " " << c.type_number << " " << c.choice;
        EXPECT_EQ(ZTYP(comp::kNozzleFlange + 1), c.expected);
    }
    // SI: 24 in is 609.6 mm.
    units(2);
    ZTKS(slot::kShellSide) = 2.0f;
    RAW_INPUT(1810) = RAW_INPUT(1805) = RAW_INPUT(1808) = 0.0f;
    DESIGN_CODE() = 1.0f;
    place(1, 610.0f, 3);
    B_ASGNOZ();
    EXPECT_EQ(ZTYP(comp::kNozzleFirst), 11.0f);
    place(1, 609.6f, 3);
    B_ASGNOZ();
    EXPECT_EQ(ZTYP(comp::kNozzleFirst), 51.0f);
    // The nozzle's own type replaces the nozzle's code only.
    RAW_INPUT(2376) = 41.0f;
    B_ASGNOZ();
    EXPECT_EQ(ZTYP(comp::kNozzleFirst), 41.0f);
    EXPECT_EQ(ZTYP(comp::kNozzleFlange + 1), 51.0f);
}

// NPS 6 schedule 40 given by its diameters: wall (6.625 - 6.065) / 2 = 0.28 in.
TEST_F(Nozzles, WallFromTheDiameters) {
    place(2, 6.625f, 3);
    RAW_INPUT(2876) = 6.065f;
    B_ASGNOZ();
    EXPECT_NEAR(ZTKS(comp::kNozzleFirst + 1), 0.28f, 1e-6f);
    EXPECT_NEAR(ZDIMP(comp::kNozzleFirst + 1), 0.28f, 1e-6f);
    EXPECT_EQ(ZDIML(comp::kNozzleFirst + 1), 6.065f);

    RAW_INPUT(2047) = 0.432f;  // a wall given stands
    B_ASGNOZ();
    EXPECT_EQ(ZTKS(comp::kNozzleFirst + 1), 0.432f);
}

// A nozzle with no diameters still has its other slots filled.
TEST_F(Nozzles, AbsentNozzleSlots) {
    RAW_INPUT(2169) = 36.0f;   // nozzle 4 distance
    RAW_INPUT(1889) = 1e-6f;   // an angle below 1e-5 is cleared
    RAW_INPUT(2469) = 11.0f;   // flange outside diameter
    B_ASGNOZ();
    EXPECT_EQ(ZDIMA(comp::kNozzleFirst + 3), 36.0f);
    EXPECT_EQ(ZDIMR(comp::kNozzleFirst + 3), 36.0f);
    EXPECT_EQ(ZOD(comp::kNozzleFlange + 4), 11.0f);
    EXPECT_EQ(ZDIMB(comp::kNozzleFirst + 3), 0.0f);
    EXPECT_EQ(RAW_INPUT(1889), 0.0f);
    EXPECT_EQ(ZMAT(comp::kNozzleFirst + 3), 0.0f);
}

// Fittings: type + 70, and the side's default material (SA-105 on a side of
// group 2 or less) when the side names none.
TEST_F(Nozzles, Fittings) {
    RAW_INPUT(1437) = 2.0f;     // fitting 2 type
    RAW_INPUT(1447) = 4.0f;     // on the shell
    RAW_INPUT(1467) = 1.315f;   // outside diameter
    RAW_INPUT(1438) = 0.0f;
    RAW_INPUT(1448) = 2.0f;     // fitting 3 on the front head
    RAW_INPUT(1468) = 1.315f;
    RAW_INPUT(1487) = 1216.0f;  // tube-side fitting material
    B_ASGNOZ();
    EXPECT_EQ(ZTYP(comp::kFittingFirst + 1), 72.0f);
    EXPECT_EQ(ZMAT(comp::kFittingFirst + 1), 1211.0f);
    EXPECT_EQ(ZMAT(comp::kFittingFirst + 2), 1216.0f);
    EXPECT_EQ(ZMAT(comp::kTubeSideConnection), 1216.0f);
}

// An attachment of kind 4 on nozzle 1 is component 115.
TEST_F(Nozzles, AttachmentComponents) {
    RAW_INPUT(2811) = 4.0f;
    RAW_INPUT(2826) = 40.0f;
    ZMAT(comp::kShell) = 1.0f;
    B_ASGNOZ();
    EXPECT_EQ(ZTYP(comp::kJointPartA), 96.0f);
    EXPECT_EQ(ZOD(comp::kJointPartA), 40.0f);
    EXPECT_EQ(ZMAT(comp::kJointPartA), 1.0f);  // the shell's default-material code
}

}  // namespace
