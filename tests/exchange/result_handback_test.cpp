// The result hand-back: the seven body-flange positions (components by the
// rear head code and the exchanger type, type and standard classes, bores,
// hubs and weld heights) and the drawing geometry (tube rows without the
// empty rows at the ends, tie rods, sealing strips, pass ribs).
#include <gtest/gtest.h>

#include <string>

#include "collector_fixture.h"
#include "common/tube_layout.h"
#include "exchange/result_handback.h"

namespace {

using collector_test::block;
using collector_test::CollectorRun;
using collector_test::keys;
using collector_test::Lines;

class ResultHandback : public CollectorRun {};

// Body flange f of type code t: OD 40 + f, bore 30, thickness 3, hub 2 long.
void flange(int f, float t) {
    ZMAT(f) = 1109.0f;
    ZTYP(f) = t;
    ZOD(f) = 40.0f + static_cast<float>(f);
    ZDIMA(f) = 30.0f;
    if (f + 174 <= 200) ZARR16(f + 174) = 29.0f;
    ZTKS(f) = 3.0f;
    ZDIMC(f) = 2.0f;
    ZDIMG(f) = 0.3f;
    ZDIME(f) = 4.0f;
    ZARR30(f) = 0.5f;
    ZARR31(f) = 1.0f;
}

TEST_F(ResultHandback, WithoutBodyFlangesOnlyTheBundleSpace) {
    ZARR19(comp::kTubes) = 1.25f;
    B_RESFLG();
    EXPECT_EQ(take_results(), Lines{"BundleRemSpace,1.250000,0"});
}

TEST_F(ResultHandback, FlangeSeventeenStandsInPositionTwo) {
    flange(17, 12.0f);  // a weld-neck body flange: bore ZARR16(comp::kFloatingHeadFactorC)
    ZDIMA(comp::kFrontTubesheetBolting) = 44.0f;  // its bolting
    ZOD(comp::kFrontTubesheetBolting) = 1.0f;
    ZNO(comp::kFrontTubesheetBolting) = 32.0f;
    ZOD(comp::kFrontTubesheetGasket) = 38.0f;  // its gasket
    B_RESFLG();
    const Lines r = take_results();
    const auto second = [](const char* key, const char* value) {
        return Lines{std::string(key) + ",0,2", " , ", std::string(value) + ", "};
    };
    EXPECT_EQ(block(r, "ArFlgType"), second("ArFlgType", "1"));
    EXPECT_EQ(block(r, "ArFlgDesStd"), second("ArFlgDesStd", "1"));
    EXPECT_EQ(block(r, "ArFlgOD"), second("ArFlgOD", "57.000000"));
    EXPECT_EQ(block(r, "ArFlgID"), second("ArFlgID", "29.000000"));
    EXPECT_EQ(block(r, "ArFlgBoltCir"), second("ArFlgBoltCir", "44.000000"));
    EXPECT_EQ(block(r, "ArFlgGaskOD"), second("ArFlgGaskOD", "38.000000"));
    EXPECT_EQ(block(r, "ArFlgHubLen"), second("ArFlgHubLen", "2.000000"));
    EXPECT_EQ(block(r, "ArFlgWeldHeight"), second("ArFlgWeldHeight", "4.000000"));
    EXPECT_EQ(block(r, "ArFlgHubThkg1"), second("ArFlgHubThkg1", "1.000000"));
    EXPECT_EQ(keys(r), (Lines{"ArFlgType", "ArFlgDesStd", "ArFlgOD", "ArFlgID", "ArFlgBoltCir", "ArFlgBoltDia",
                              "ArFlgBoltNum", "ArFlgGaskOD", "ArFlgActTks", "ArFlgHubLen", "ArFlgHubSl",
                              "ArFlgWeldHeight", "ArFlgHubThkg0", "ArFlgHubThkg1"}));
}

TEST_F(ResultHandback, TypeAndStandardClassesOfABodyFlange) {
    struct Case {
        float code;
        const char* type;
        const char* standard;
        const char* bore;
        bool weld;
    };
    const Case cases[] = {
        {12, "1", "1", "29.000000", true},  {17, "1", "1", "30.000000", true}, {51, "1", "2", "29.000000", false},
        {22, "2", "1", "29.000000", true},  {52, "2", "2", "29.000000", false}, {32, "3", "1", "30.000000", true},
        {53, "3", "2", "29.000000", false}, {55, "4", "2", "29.000000", false}, {41, "4", "1", "29.000000", true},
        {27, "5", "", "29.000000", true},   {29, "6", "", "29.000000", true},  {24, "4", "1", "30.000000", true},
    };
    for (const Case& c : cases) {
        new_run();
        flange(17, c.code);
        B_RESFLG();
        const Lines r = take_results();
        const auto second = [](const char* key, const char* value) {
            return std::string(value).empty() ? Lines{}
                                              : Lines{std::string(key) + ",0,2", " , ", std::string(value) + ", "};
        };
        EXPECT_EQ(block(r, "ArFlgType"), second("ArFlgType", c.type)) << c.code;
        EXPECT_EQ(block(r, "ArFlgDesStd"), second("ArFlgDesStd", c.standard)) << c.code;
        EXPECT_EQ(block(r, "ArFlgID"), second("ArFlgID", c.bore)) << c.code;
        EXPECT_EQ(block(r, "ArFlgWeldHeight").empty(), !c.weld) << c.code;
    }
}

TEST_F(ResultHandback, ARearHeadOfCode42ReportsFlanges27And29) {
    ZTYP(comp::kRearHeadCylinder) = 42.0f;
    flange(17, 12.0f);
    flange(21, 12.0f);
    flange(22, 12.0f);  // not reported: position 4 takes flange 27
    flange(27, 27.0f);
    ZARR21(comp::kAxialNozzleFlange) = 2.75f;
    flange(29, 29.0f);
    ZDIMA(comp::kRearEndFlange) = 31.0f;  // bore and thickness of flange 29
    B_RESFLG();
    const Lines r = take_results();
    EXPECT_EQ(block(r, "ArFlgOD"), (Lines{"ArFlgOD,0,5", " , ", "57.000000, ", "61.000000, ", "67.000000, ",
                                          "69.000000, "}));
    EXPECT_EQ(block(r, "ArFlgType"), (Lines{"ArFlgType,0,5", " , ", "1, ", "1, ", "5, ", "6, "}));
    EXPECT_EQ(block(r, "ArFlgDesStd"), (Lines{"ArFlgDesStd,0,3", " , ", "1, ", "1, "}));
    // Flanges 27 and 29 have no bore slot in ZARR16: ZDIMA.
    EXPECT_EQ(block(r, "ArFlgID"), (Lines{"ArFlgID,0,5", " , ", "29.000000, ", "29.000000, ", "30.000000, ",
                                          "31.000000, "}));
    EXPECT_EQ(block(r, "ArFlgActTks"), (Lines{"ArFlgActTks,0,5", " , ", "3.000000, ", "3.000000, ", "2.750000, ",
                                              "31.000000, "}));
    // No weld heights; hubs only on flanges 17 and 21.
    EXPECT_TRUE(block(r, "ArFlgWeldHeight").empty());
    EXPECT_EQ(block(r, "ArFlgHubLen"), (Lines{"ArFlgHubLen,0,3", " , ", "2.000000, ", "2.000000, "}));
    EXPECT_EQ(block(r, "ArFlgHubThkg0"), (Lines{"ArFlgHubThkg0,0,3", " , ", "0.500000, ", "0.500000, "}));
}

TEST_F(ResultHandback, BoltingAndGasketsByThePositionsComponents) {
    // Position 4 (flange 22): bolting 105 with a rear head code of the
    // eighties, 102; without a tube bundle bolting 102 and gasket 32.
    struct Case {
        const char* what;
        float exchanger;
        float rear_code;
        float bolt_circle;
        float gasket_od;
    };
    const Case cases[] = {{"plain", 1, 0, 105, 36}, {"rear code 85", 1, 85, 102, 36}, {"no bundle", 5, 0, 102, 32}};
    for (const Case& c : cases) {
        new_run();
        EXCHANGER_TYPE() = c.exchanger;
        ZTYP(comp::kRearHeadCylinder) = c.rear_code;
        flange(22, 12.0f);
        for (const int b : {101, 102, 105}) ZDIMA(b) = static_cast<float>(b);
        for (const int g : {31, 32, 36}) ZOD(g) = static_cast<float>(g);
        B_RESFLG();
        const Lines r = take_results();
        EXPECT_EQ(block(r, "ArFlgBoltCir").back(), std::to_string(c.bolt_circle) + ", ") << c.what;
        EXPECT_EQ(block(r, "ArFlgGaskOD").back(), std::to_string(c.gasket_od) + ", ") << c.what;
    }
}

TEST_F(ResultHandback, TheGermanNotationHubKeys) {
    CODE_FAMILY() = 3.0f;
    flange(17, 12.0f);
    ZDIMI(comp::kLiftingLugFirst + 2) = 2.5f;  // hub length hA and hub factor of flange 17's calculation
    ZDIMJ(comp::kLiftingLugFirst + 2) = 1.2f;
    B_RESFLG();
    const Lines r = take_results();
    EXPECT_EQ(block(r, "ArFlgHubLenhA-AD"), (Lines{"ArFlgHubLenhA-AD,0,2", " , ", "2.500000, "}));
    EXPECT_EQ(block(r, "ArFlgHubSF-AD"), (Lines{"ArFlgHubSF-AD,0,2", " , ", "1.200000, "}));
    EXPECT_TRUE(block(r, "ArFlgHubLen").empty());
    EXPECT_EQ(block(r, "ArFlgHubThkg0"), (Lines{"ArFlgHubThkg0,0,2", " , ", "0.500000, "}));
}

// A layout of `rows` rows, row r at x = r and y = 10 r, with the tube counts
// given (0 for an empty row).
void layout(std::initializer_list<std::int64_t> tubes) {
    std::int64_t r = 0;
    for (const std::int64_t n : tubes) {
        ++r;
        TUBE_LAYOUT_RESULT.TubeLocX(r) = static_cast<float>(r);
        TUBE_LAYOUT_RESULT.TubeLocY(r) = 10.0f * static_cast<float>(r);
        TUBE_LAYOUT_RESULT.TubeNumPerRow(r) = n;
    }
    TUBE_LAYOUT_RESULT.row_count = r;
}

Lines real_elements(const char* key, std::initializer_list<const char*> values) {
    Lines out = {std::string(key) + ",0," + std::to_string(values.size())};
    for (const char* v : values) out.push_back(std::string(v) + ", ");
    return out;
}

TEST_F(ResultHandback, TheTubeRowsWithoutTheEmptyRowsAtTheEnds) {
    // Twelve rows, the first two and the last three without tubes: rows 3 to
    // 9 are handed back as rows 1 to 7.
    layout({0, 0, 5, 7, 9, 9, 9, 7, 5, 0, 0, 0});
    B_RESGEO();
    const Lines r = take_results();
    EXPECT_EQ(block(r, "TubeLocX"), real_elements("TubeLocX", {"3.000000", "4.000000", "5.000000", "6.000000",
                                                               "7.000000", "8.000000", "9.000000"}));
    EXPECT_EQ(block(r, "TubeLocY"), real_elements("TubeLocY", {"30.000000", "40.000000", "50.000000", "60.000000",
                                                               "70.000000", "80.000000", "90.000000"}));
    EXPECT_EQ(block(r, "TubeNumPerRow"), (Lines{"TubeNumPerRow,0,7", "5, ", "7, ", "9, ", "9, ", "9, ", "7, ", "5, "}));
    EXPECT_EQ(TUBE_LAYOUT_RESULT.row_count, 7);
    EXPECT_EQ(TUBE_LAYOUT_RESULT.TubeLocY(1), 30.0f);
}

TEST_F(ResultHandback, TheCompactionKeepsEveryOccupiedRow) {
    // Three empty rows before the tubes and two after: an even split of the
    // five empty rows would drop row 10, which has tubes.
    layout({0, 0, 0, 4, 6, 6, 6, 6, 6, 4, 0, 0});
    B_RESGEO();
    const Lines r = take_results();
    EXPECT_EQ(block(r, "TubeNumPerRow"), (Lines{"TubeNumPerRow,0,7", "4, ", "6, ", "6, ", "6, ", "6, ", "6, ", "4, "}));
    EXPECT_EQ(block(r, "TubeLocX").size(), 8u);
    EXPECT_EQ(block(r, "TubeLocX")[1], "4.000000, ");
    // A row at x = 0 of a layout without empty rows is handed back as 0.
    new_run();
    layout({3, 5, 3});
    TUBE_LAYOUT_RESULT.TubeLocX(2) = 0.0f;
    B_RESGEO();
    EXPECT_EQ(block(take_results(), "TubeLocX"), real_elements("TubeLocX", {"1.000000", "0.000000", "3.000000"}));
    EXPECT_EQ(TUBE_LAYOUT_RESULT.row_count, 3);
}

TEST_F(ResultHandback, TieRodsSealingStripsPassRibsAndNozzles) {
    // Tie rods (0, 5), (3, 0), (0, 0): the list ends at the third.
    TUBE_LAYOUT_RESULT.TieRodLocX(2) = 3.0f;
    TUBE_LAYOUT_RESULT.TieRodLocY(1) = 5.0f;
    TUBE_LAYOUT_RESULT.TieRodLocX(4) = 7.0f;
    // A sealing strip without height in position 1: no strips.
    TUBE_LAYOUT_RESULT.SealStripTks(1) = 0.25f;
    TUBE_LAYOUT_RESULT.SealStripHeight(2) = 1.0f;
    TUBE_LAYOUT_RESULT.SealStripTks(2) = 0.25f;
    // Three passes: two pass-rib lanes.
    TUBE_LAYOUT_RESULT.group_count = 3;
    TUBE_LAYOUT_RESULT.PassRibDist(1) = -4.0f;
    TUBE_LAYOUT_RESULT.PassRibDist(2) = 0.0f;
    TUBE_LAYOUT_SUMMARY.TubeNumForAll = 324.0f;
    B_RESGEO();
    const Lines r = take_results();
    EXPECT_EQ(block(r, "TieRodLocX"), real_elements("TieRodLocX", {"0.000000", "3.000000"}));
    EXPECT_EQ(block(r, "TieRodLocY"), real_elements("TieRodLocY", {"5.000000", "0.000000"}));
    EXPECT_TRUE(block(r, "SealStripTks").empty());
    EXPECT_EQ(block(r, "PassRibDist"), real_elements("PassRibDist", {"-4.000000", "0.000000"}));
    // The nozzle orientations are written even when 0.
    EXPECT_EQ(block(r, "ShlInletOrient"), Lines{"ShlInletOrient,0,0"});
    EXPECT_EQ(block(r, "ShlOutletOrient"), Lines{"ShlOutletOrient,0,0"});
    EXPECT_EQ(block(r, "TubeNumForAll"), Lines{"TubeNumForAll,324.000000,0"});

    // Sealing strips up to the first without thickness; one pass: no lanes.
    new_run();
    for (int k = 1; k <= 3; ++k) {
        TUBE_LAYOUT_RESULT.SealStripHeight(k) = 1.0f;
        TUBE_LAYOUT_RESULT.SealStripTks(k) = k == 3 ? 0.0f : 0.25f;
        TUBE_LAYOUT_RESULT.SealStripAngle(k) = 30.0f * static_cast<float>(k);
    }
    TUBE_LAYOUT_RESULT.group_count = 1;
    TUBE_LAYOUT_RESULT.PassRibDist(1) = 2.0f;
    B_RESGEO();
    const Lines strips = take_results();
    EXPECT_EQ(block(strips, "SealStripAngle"), real_elements("SealStripAngle", {"30.000000", "60.000000"}));
    EXPECT_EQ(block(strips, "SealStripOrient"), real_elements("SealStripOrient", {"0.000000", "0.000000"}));
    EXPECT_TRUE(block(strips, "PassRibDist").empty());
}

TEST_F(ResultHandback, TheGeometryKeysInTheirOrder) {
    ZOD(comp::kShell) = 24.0f;
    ZDIMH(comp::kShell) = 23.25f;
    ZOD(comp::kFrontHeadCylinder) = 24.0f;
    ZTYP(comp::kBaffles) = 1.0f;
    layout({2});
    TUBE_LAYOUT_RESULT.TubeToTubeXDist = 0.9375f;
    TUBE_LAYOUT_RESULT.BafCutDistFromCenter(2) = 5.0f;
    TUBE_LAYOUT_RESULT.TieRodLocX(1) = 1.0f;
    TUBE_LAYOUT_RESULT.TieRodDia = 0.375f;
    TUBE_LAYOUT_RESULT.ShlInletID = 6.0f;
    TUBE_LAYOUT_RESULT.ImpProtType = 1.0f;
    TUBE_LAYOUT_SUMMARY.TubePassLoutType = 2.0f;
    B_RESULTS();
    const Lines r = take_results();
    EXPECT_EQ(keys(r), (Lines{"ShlCylOD", "ShlCylID", "HdFrCylOD", "BafType", "TubeLocX", "TubeLocY",
                              "TubeNumPerRow", "TubeToTubeXDist", "BafCutDistFromCenter", "TieRodLocX",
                              "TieRodLocY", "TieRodDia", "ShlInletID", "ShlInletOrient", "ShlOutletOrient",
                              "ImpProtType", "TubePassLoutType"}));
    EXPECT_EQ(block(r, "BafCutDistFromCenter"), (Lines{"BafCutDistFromCenter,0,2", " , ", "5.000000, "}));
}

}  // namespace
