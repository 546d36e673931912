// The cylinder, kettle-and-belt and nozzle tables: positions kept by empty
// elements, the high-pressure closure written into the cover's section, the
// radiography rules, the caps of the tubes, the head-type codes, the second
// parts of the belts, nozzle sides, designators and inside diameters.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "collector_fixture.h"
#include "common/component_store.h"
#include "common/interface_tables.h"
#include "common/run_control.h"
#include "exchange/cylinder_collectors.h"

namespace {

using collector_test::block;
using collector_test::CollectorRun;
using collector_test::keys;
using collector_test::Lines;
using collector_test::store_section;

class CylinderCollectors : public CollectorRun {};

// A shell of 24 in OD: joint efficiency 0.85, 0.3 in calculated and 0.5 in
// actual wall, radiography 2, allowance 0.125 + 0.0625 in, TEMA minimum 0.375
// in, 120 in long, 200 psi MAWP, 15 psi external, minimum 0.1875 in, maximum
// length 300 in.
void stored_shell() {
    ZMAT(comp::kShell) = 1109.0f;
    store_section(1, {{2, 0.85f}, {3, 0.3f}, {4, 0.5f}, {5, 24.0f}, {12, 2.0f}, {13, 0.125f},
                            {23, 0.375f}, {48, 0.0625f}, {57, 120.0f}, {95, 200.0f}, {96, 15.0f},
                            {98, 0.1875f}, {99, 300.0f}});
    ZARR19(comp::kShell) = 0.4375f;
}

// Checks that each (key, value) of `expected` is written as an array of one
// element.
void expect_one_element_arrays(const Lines& r, std::initializer_list<std::pair<const char*, const char*>> expected) {
    for (const auto& [key, value] : expected)
        EXPECT_EQ(block(r, key), (Lines{std::string(key) + ",0,1", std::string(value) + ", "}));
}

TEST_F(CylinderCollectors, OnlyTheShellStoredStandsInTheThirdPosition) {
    stored_shell();
    B_RCOVC();
    const Lines r = results();
    const auto third = [](const char* key, const char* value) {
        return Lines{std::string(key) + ",0,3", " , ", " , ", std::string(value) + ", "};
    };
    EXPECT_EQ(block(r, "ArCovCylOD"), third("ArCovCylOD", "24.000000"));
    EXPECT_EQ(block(r, "ArCovCylCalcThk"), third("ArCovCylCalcThk", "0.300000"));
    EXPECT_EQ(block(r, "ArCovCylTEMAThk"), third("ArCovCylTEMAThk", "0.375000"));
    EXPECT_EQ(block(r, "ArCovCylActualThk"), third("ArCovCylActualThk", "0.500000"));
    EXPECT_EQ(block(r, "ArCovCylX-Ray"), third("ArCovCylX-Ray", "2.000000"));
    EXPECT_EQ(block(r, "ArCovCylJE"), third("ArCovCylJE", "0.850000"));
    EXPECT_EQ(block(r, "ArCovCylCorrAll"), third("ArCovCylCorrAll", "0.187500"));
    EXPECT_EQ(block(r, "ArCovCylExtPres"), third("ArCovCylExtPres", "15.000000"));
    EXPECT_EQ(block(r, "ArCovCylLength"), third("ArCovCylLength", "120.000000"));
    EXPECT_EQ(block(r, "ArCovCylMaxPress"), third("ArCovCylMaxPress", "200.000000"));
    EXPECT_EQ(block(r, "ArCovCylMinThk"), third("ArCovCylMinThk", "0.187500"));
    EXPECT_EQ(block(r, "ArCovCylMaxLength"), third("ArCovCylMaxLength", "300.000000"));
    EXPECT_EQ(block(r, "ArShlCylAdjThk"), third("ArShlCylAdjThk", "0.437500"));
    // No head type in the shell's section: the array is not written.
    EXPECT_TRUE(block(r, "ArCovCylHeadType").empty());
    EXPECT_EQ(block(r, "ShellThk"), Lines{"ShellThk,0.500000,0"});
    EXPECT_EQ(block(r, "ShellAdjThk"), Lines{"ShellAdjThk,0.437500,0"});
    EXPECT_TRUE(block(r, "ChannelThk").empty());
}

TEST_F(CylinderCollectors, AHighPressureClosureTakesThePlaceOfTheFrontHeadCover) {
    ZTYP(comp::kFrontHeadCylinder) = 34.0f;
    ZMAT(comp::kFrontHeadCover) = 1109.0f;
    ZOD(comp::kFrontHeadCover) = 30.0f;
    ZARR17(cmw::kClosurePlugNeeded) = 2.5f;  // the closure's calculated and actual thickness
    ZARR18(cmw::kClosurePlugThickness) = 3.0f;
    store_section(5, {{3, 1.0f}, {4, 1.25f}, {5, 28.0f}, {15, 3.0f}, {12, 1.0f}});
    B_RCOVC();
    const Lines r = results();
    expect_one_element_arrays(r, {{"ArCovCylHeadType", "1"},
                                  {"ArCovCylOD", "30.000000"},
                                  {"ArCovCylCalcThk", "2.500000"},
                                  {"ArCovCylActualThk", "3.000000"}});
    // The report finds the closure in the cover's section.
    COMPONENT_WORKAREA_BLOCK = {};
    std::int64_t not_stored = 1;
    DSKIO(store::kRead, 0, 0, 5, not_stored);
    EXPECT_EQ(not_stored, 0);
    EXPECT_EQ(COMPONENT_WORKAREA(15), 1.0f);
    EXPECT_EQ(COMPONENT_WORKAREA(5), 30.0f);
    EXPECT_EQ(COMPONENT_WORKAREA(3), 2.5f);
    EXPECT_EQ(COMPONENT_WORKAREA(4), 3.0f);
    EXPECT_EQ(COMPONENT_WORKAREA(12), 1.0f);  // the rest of the section stays
}

TEST_F(CylinderCollectors, Radiography) {
    // Shell (entry 3), front head cylinder (entry 2), shell cover cylinder
    // (entry 6), front head cover (entry 1) and tubes (entry 8), each with
    // radiography code 2 in its section.
    struct Case {
        const char* what;
        float design_code;
        float forced;        // ZARR22(c + 39) of the shell
        float minimum_code;  // word 109 of the shell, its minimum wall governing
        const char* expected[8];
    };
    const Case cases[] = {
        {"as stored; tubes and a flat cover have none", 1, 0, 0,
         {"", "2.000000", "2.000000", "", "", "2.000000", "", ""}},
        {"forced to 3", 1, 1, 0, {"", "2.000000", "3.000000", "", "", "2.000000", "", ""}},
        {"the minimum wall's code", 1, 1, 4, {"", "2.000000", "4.000000", "", "", "2.000000", "", ""}},
        // Design code 2: the code of each part's side, whatever came before.
        {"design code 2", 2, 1, 4,
         {"3.000000", "3.000000", "1.000000", "", "", "1.000000", "", "3.000000"}},
    };
    for (const Case& c : cases) {
        new_run();
        DESIGN_CODE() = c.design_code;
        ZDIMB(slot::kShellSide) = 1.0f;
        ZDIMB(slot::kTubeSide) = 3.0f;
        for (const int comp : {1, 2, 4, 5, 38}) ZMAT(comp) = 1109.0f;
        for (const int comp : {2, 4, 5, 38}) store_section(comp, {{3, 0.25f}, {12, 2.0f}});
        // The shell's minimum wall governs when its code is given.
        store_section(1, {{3, 0.25f}, {12, 2.0f}, {98, c.minimum_code > 0.0f ? 0.3f : 0.2f}, {109, c.minimum_code}});
        ZTYP(comp::kFrontHeadCover) = 1.0f;  // a flat cover
        ZARR22(comp::kTieRods) = c.forced;
        B_RCOVC();
        Lines expected = {"ArCovCylX-Ray,0,8"};
        int last = 0;
        for (int n = 1; n <= 8; ++n)
            if (std::string(c.expected[n - 1]).size() > 0) last = n;
        expected[0] = "ArCovCylX-Ray,0," + std::to_string(last);
        for (int n = 1; n <= last; ++n)
            expected.push_back(std::string(c.expected[n - 1]).empty() ? " , " : std::string(c.expected[n - 1]) + ", ");
        EXPECT_EQ(block(take_results(), "ArCovCylX-Ray"), expected) << c.what;
    }
}

TEST_F(CylinderCollectors, TubesOfTheSecondKindTakeTheCapsOfTheTubeRules) {
    ZMAT(comp::kTubes) = 1403.0f;
    ZTYP(comp::kTubes) = 2.0f;
    store_section(38, {{95, 500.0f}, {98, 0.1f}, {99, 200.0f}});
    ZARR23(comp::kTieRods) = 300.0f;  // maximum pressure cap
    ZARR23(comp::kShellSideEnds) = 0.0f;    // no cap of the minimum thickness
    ZARR23(comp::kTubeSideEnds) = 250.0f;  // above the maximum length: no change
    B_RCOVC();
    const Lines r = take_results();
    EXPECT_EQ(block(r, "ArCovCylMaxPress").back(), "300.000000, ");
    EXPECT_EQ(block(r, "ArCovCylMinThk").back(), "0.100000, ");
    EXPECT_EQ(block(r, "ArCovCylMaxLength").back(), "200.000000, ");
    EXPECT_EQ(ZARR22(cmw::kTubesMaxPressure), 500.0f);  // the tubes' pressure before its cap

    // Design code 4: no minimum thickness.
    new_run();
    DESIGN_CODE() = 4.0f;
    ZMAT(comp::kTubes) = 1403.0f;
    store_section(38, {{95, 500.0f}, {98, 0.1f}});
    B_RCOVC();
    EXPECT_TRUE(block(take_results(), "ArCovCylMinThk").empty());
}

TEST_F(CylinderCollectors, HeadTypeCodesForTheHost) {
    // Stored code -> code of the host (1 to 8, and 9 or 14 for the covers).
    const std::pair<float, const char*> cases[] = {{1, "1"}, {2, "3"}, {3, "4"}, {4, "2"}, {5, "13"}, {6, "6"},
                                                    {7, "5"}, {8, "7"}, {9, "14"}, {14, "14"}, {10, ""}};
    for (const auto& [stored, expected] : cases) {
        new_run();
        ZMAT(comp::kFrontHeadCover) = 1109.0f;
        store_section(5, {{5, 30.0f}, {15, stored}});
        B_RCOVC();
        const Lines found = block(take_results(), "ArCovCylHeadType");
        EXPECT_EQ(found, std::string(expected).empty() ? Lines{}
                                                       : (Lines{"ArCovCylHeadType,0,1", std::string(expected) + ", "}))
            << stored;
    }
    // A special cover (head form 14) with its own joint efficiency.
    new_run();
    ZMAT(comp::kRearHeadCover) = 1109.0f;
    ZARR23(comp::kRearHeadCover) = 14.0f;
    ZARR19(comp::kSupportC) = 1.0f;
    ZARR25(comp::kSupportC) = 0.7f;
    store_section(6, {{2, 1.0f}, {5, 30.0f}, {15, 3.0f}});
    B_RCOVC();
    const Lines r = take_results();
    EXPECT_EQ(block(r, "ArCovCylHeadType").back(), "14, ");
    EXPECT_EQ(block(r, "ArCovCylJE").back(), "0.700000, ");
}

TEST_F(CylinderCollectors, AFlatCoverGivenAsItIsAndTheChannelThickness) {
    ZMAT(comp::kFrontHeadCover) = 1109.0f;
    ZTYP(comp::kFrontHeadCover) = 1.0f;
    ZDIMI(comp::kFrontHeadCover) = 1.0f;  // given, never stored
    ZOD(comp::kFrontHeadCover) = 26.0f;
    ZTKS(comp::kFrontHeadCover) = 1.5f;
    ZDIMA(slot::kTubeSide) = 0.125f;
    B_RCOVC();
    const Lines r = results();
    expect_one_element_arrays(r, {{"ArCovCylHeadType", "1"},
                                  {"ArCovCylOD", "26.000000"},
                                  {"ArCovCylActualThk", "1.500000"},
                                  {"ArCovCylX-Ray", "1.000000"},
                                  {"ArCovCylJE", "1.000000"},
                                  {"ArCovCylCorrAll", "0.125000"}});
    // No front head cylinder: the channel is the cover.
    EXPECT_EQ(block(r, "ChannelThk"), Lines{"ChannelThk,1.500000,0"});
}

TEST_F(CylinderCollectors, BeltComponentsGiveTwoEntriesEach) {
    for (const int c : {115, 116}) {
        ZMAT(c) = 1109.0f;
        ZTYP(c) = 96.0f;
        ZDIMD(c) = 40.0f + static_cast<float>(c - 115);  // length when the section has none
        store_section(c, {{3, 0.2f + 0.1f * static_cast<float>(c - 115)}, {4, 0.375f}, {5, 30.0f}, {13, 0.125f},
                  {37, 0.15f}, {38, 0.25f}, {48, 0.0625f}});
    }
    ZMAT(comp::kExpansionJoint) = 1109.0f;
    ZTYP(comp::kExpansionJoint) = 91.0f;  // an expansion joint is no belt of this table
    store_section(117, {{3, 9.0f}});
    B_RKETB();
    const Lines r = results();
    EXPECT_EQ(block(r, "ArKetBeltCalcThk"),
              (Lines{"ArKetBeltCalcThk,0,7", " , ", " , ", " , ", "0.200000, ", "0.150000, ", "0.300000, ",
                     "0.150000, "}));
    EXPECT_EQ(block(r, "ArKetBeltActualThk"),
              (Lines{"ArKetBeltActualThk,0,7", " , ", " , ", " , ", "0.375000, ", "0.250000, ", "0.375000, ",
                     "0.250000, "}));
    // The second part has no second allowance and no diameter.
    EXPECT_EQ(block(r, "ArKetBeltCorrAll"),
              (Lines{"ArKetBeltCorrAll,0,7", " , ", " , ", " , ", "0.187500, ", "0.125000, ", "0.187500, ",
                     "0.125000, "}));
    EXPECT_EQ(block(r, "ArKetBeltOD"), (Lines{"ArKetBeltOD,0,6", " , ", " , ", " , ", "30.000000, ", " , ", "30.000000, "}));
    EXPECT_EQ(block(r, "ArKetBeltLength"), (Lines{"ArKetBeltLength,0,6", " , ", " , ", " , ", "40.000000, ", " , ", "41.000000, "}));
}

TEST_F(CylinderCollectors, TheKettleAndAVapourBelt) {
    ZMAT(comp::kKettleReducer) = 1109.0f;
    store_section(126, {{5, 30.0f}, {15, 7.0f}});
    ZMAT(comp::kKettleShell) = 1109.0f;
    store_section(127, {{5, 40.0f}, {15, 2.0f}, {12, 1.0f}});
    ZMAT(comp::kExpansionJoint) = 1109.0f;
    ZTYP(comp::kExpansionJoint) = 94.0f;
    store_section(117, {{5, 10.0f}, {15, 14.0f}});  // 14: no code of this table
    DESIGN_CODE() = 2.0f;
    ZDIMB(slot::kShellSide) = 3.0f;
    B_RKETB();
    const Lines r = results();
    EXPECT_EQ(block(r, "ArKetBeltOD"), (Lines{"ArKetBeltOD,0,3", "30.000000, ", "40.000000, ", "10.000000, "}));
    EXPECT_EQ(block(r, "ArKetBeltHeadType"), (Lines{"ArKetBeltHeadType,0,2", "5, ", "3, "}));
    // Design code 2: the shell side's radiography.
    EXPECT_EQ(block(r, "ArKetBeltX-Ray"), (Lines{"ArKetBeltX-Ray,0,3", "3.000000, ", "3.000000, ", "3.000000, "}));
}

TEST_F(CylinderCollectors, NozzlesKeepTheirPositions) {
    // Nozzles 1 and 3; nozzle 2 absent. Nozzle 1 has a blank label and sits
    // on the front head cylinder (tube side); nozzle 3 on the shell.
    LABEL_TABLE(3).assign("N3 outlet");
    ZMAT(comp::kNozzleFirst) = 1109.0f;
    ZDIMF(comp::kNozzleFirst) = 2.0f;
    ZDIMG(comp::kNozzleFirst) = 8.0f;
    store_section(61, {{1, 6.25f}, {3, 0.1f}, {4, 0.28f}, {5, 6.625f}, {13, 0.125f}, {23, 0.2f}});
    ZOD(comp::kNozzlePad + 1) = -1.0f;  // a negative pad diameter is cleared
    ZMAT(comp::kNozzleFirst + 2) = 1109.0f;
    ZDIMF(comp::kNozzleFirst + 2) = 1.0f;
    store_section(63, {{3, 0.12f}, {4, 0.237f}, {5, 4.5f}, {23, 0.15f}});
    ZOD(comp::kNozzlePad + 3) = 9.0f;
    ZTKS(comp::kNozzlePad + 3) = 0.375f;
    ZNO(comp::kNozzlePad + 3) = 0.25f;
    ZARR19(comp::kNozzleFlange + 3) = 5.5f;
    B_RNOZ();
    const Lines r = take_results();
    EXPECT_EQ(block(r, "ArNozDesignator"), (Lines{"ArNozDesignator,0,3", "\"A  \", ", "\"   \", ", "\"N3 \", "}));
    EXPECT_EQ(block(r, "ArNozShellTubes"), (Lines{"ArNozShellTubes,0,3", "2, ", " , ", "1, "}));
    EXPECT_EQ(block(r, "ArNozOD"), (Lines{"ArNozOD,0,3", "6.625000, ", " , ", "4.500000, "}));
    // Inside diameter: word 1 less twice the allowance (6.25 - 0.25), or the
    // outside diameter less twice the wall (4.5 - 2 x 0.237 = 4.026).
    EXPECT_EQ(block(r, "ArNozID"), (Lines{"ArNozID,0,3", "6.000000, ", " , ", "4.026000, "}));
    EXPECT_EQ(block(r, "ArNozMinThk"), (Lines{"ArNozMinThk,0,3", "0.200000, ", " , ", "0.150000, "}));
    EXPECT_EQ(block(r, "ArNozRPOD"), (Lines{"ArNozRPOD,0,3", " , ", " , ", "9.000000, "}));
    EXPECT_EQ(block(r, "ArNozWeldLeg"), (Lines{"ArNozWeldLeg,0,3", " , ", " , ", "0.250000, "}));
    EXPECT_EQ(block(r, "ArNozFlgHeight"), (Lines{"ArNozFlgHeight,0,3", " , ", " , ", "5.500000, "}));
    EXPECT_EQ(block(r, "ArNozProj"), (Lines{"ArNozProj,0,1", "8.000000, "}));
    EXPECT_EQ(ZOD(comp::kNozzlePad + 1), 0.0f);
    EXPECT_EQ(keys(r), (Lines{"ArNozDesignator", "ArNozShellTubes", "ArNozOD", "ArNozID", "ArNozCalThk",
                              "ArNozMinThk", "ArNozActThk", "ArNozRPOD", "ArNozRPThk", "ArNozCorrAll",
                              "ArNozProj", "ArNozWeldLeg", "ArNozFlgHeight"}));

    // The German-notation codes report the calculated wall as the minimum.
    new_run();
    CODE_FAMILY() = 3.0f;
    ZMAT(comp::kNozzleFirst) = 1109.0f;
    store_section(61, {{3, 0.1f}, {23, 0.2f}});
    B_RNOZ();
    EXPECT_EQ(block(take_results(), "ArNozMinThk"), (Lines{"ArNozMinThk,0,1", "0.100000, "}));
}

TEST_F(CylinderCollectors, NozzleSides) {
    struct Case {
        const char* what;
        float exchanger;
        float carrier;  // ZDIMF of the nozzle
        bool through_floating_cover;
        const char* side;
    };
    const Case cases[] = {
        {"on the shell", 1, 1, false, "1, "},
        {"on the rear head cover", 1, 6, false, "2, "},
        {"no tube bundle", 5, 2, false, "1, "},
        {"through the floating head cover", 3, 1, true, "2, "},
    };
    for (const Case& c : cases) {
        new_run();
        EXCHANGER_TYPE() = c.exchanger;
        ZMAT(comp::kNozzleFirst) = 1109.0f;
        ZDIMF(comp::kNozzleFirst) = c.carrier;
        if (c.through_floating_cover) {
            ZNO(comp::kNozzleFirst) = 9.0f;
            ZDIMB(comp::kNozzleFirst) = 360.0f;
            ZDIMC(slot::kTubeSide) = 1.0f;
            ZTYP(comp::kRearEndFlange) = 2.0f;
        }
        store_section(61, {{5, 4.5f}});
        B_RNOZ();
        EXPECT_EQ(block(take_results(), "ArNozShellTubes"), (Lines{"ArNozShellTubes,0,1", c.side})) << c.what;
    }
}

TEST_F(CylinderCollectors, EveryRunStartsWithoutDesignators) {
    ZMAT(comp::kNozzleFirst) = 1109.0f;
    LABEL_TABLE(1).assign("S1");
    store_section(61, {{5, 4.5f}});
    B_RNOZ();
    EXPECT_EQ(NOZZLE_DESIGNATORS.mark(1), "S1");
    new_run();
    EXPECT_EQ(nozzle_designator_rows(), std::string(30, ' '));
}

}  // namespace
