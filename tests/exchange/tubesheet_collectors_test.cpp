// The tubesheet collector (section words by exchanger type, the actual
// thickness of double tubesheets, the code flanged-extension thickness, the
// tube keys, the double-tubesheet keys) and the tubesheet summary page.
#include <gtest/gtest.h>

#include <cstdio>
#include <string_view>
#include <string>
#include <vector>

#include "collector_fixture.h"
#include "common/message_table.h"
#include "common/raw_input.h"
#include "common/run_texts.h"
#include "common/tubesheet_results.h"
#include "services/host_interface.h"
#include "exchange/tubesheet_collectors.h"
#include "report/form_binding.h"
#include "report/output_markers.h"

namespace {

using collector_test::block;
using collector_test::CollectorRun;
using collector_test::keys;
using collector_test::Lines;
using collector_test::split_lines;
using collector_test::store_section;

class TubesheetCollectors : public CollectorRun {};

TEST_F(TubesheetCollectors, AUTubeBundleHasOneTubesheet) {
    EXCHANGER_TYPE() = 2.0f;
    RAW_INPUT(202) = 7.0f;
    ZMAT(comp::kFrontTubesheet) = 1109.0f;
    ZOD(comp::kFrontTubesheet) = 30.0f;
    ZTKS(comp::kFrontTubesheet) = 3.5f;
    ZDIMF(comp::kFrontTubesheet) = 0.1875f;
    ZDIMA(slot::kTubesheetShellSide) = 0.125f;
    // Words of a removable bundle's tubesheet section: 97 minimum, 73
    // bending, 74 shear, 75 flanged extension, 61 effective, 380 ligament
    // efficiency.
    store_section(11, {{61, 3.1f}, {73, 3.0f}, {74, 1.5f}, {75, 2.0f}, {97, 0.75f}, {380, 0.3f}});
    B_RTSHT();
    const Lines r = results();
    EXPECT_EQ(block(r, "ArTubShDiam"), (Lines{"ArTubShDiam,0,1", "30.000000, "}));
    EXPECT_EQ(block(r, "ArTubShTEMAMinThk"), (Lines{"ArTubShTEMAMinThk,0,1", "0.750000, "}));
    EXPECT_EQ(block(r, "ArTubShTEMABendThk"), (Lines{"ArTubShTEMABendThk,0,1", "3.000000, "}));
    EXPECT_EQ(block(r, "ArTubShTEMAShearThk"), (Lines{"ArTubShTEMAShearThk,0,1", "1.500000, "}));
    EXPECT_EQ(block(r, "ArTubShTEMAFlngExtThk"), (Lines{"ArTubShTEMAFlngExtThk,0,1", "2.000000, "}));
    EXPECT_EQ(block(r, "ArTubShTEMAEffThk"), (Lines{"ArTubShTEMAEffThk,0,1", "3.100000, "}));
    EXPECT_EQ(block(r, "ArTubShActThk"), (Lines{"ArTubShActThk,0,1", "3.500000, "}));
    EXPECT_EQ(block(r, "ArTubShSSLand"), (Lines{"ArTubShSSLand,0,1", "0.187500, "}));
    EXPECT_EQ(block(r, "ArTubShSSCorrAll"), (Lines{"ArTubShSSCorrAll,0,1", "0.125000, "}));
    EXPECT_EQ(block(r, "TEMALigEffEta"), Lines{"TEMALigEffEta,0.300000,0"});
}

TEST_F(TubesheetCollectors, FixedTubesheetsTakeTheWordsOfTheirOwnCalculation) {
    for (const int c : {11, 12}) {
        ZMAT(c) = 1109.0f;
        ZOD(c) = 30.0f;
        ZARR26(c + 4) = 2.0f + static_cast<float>(c - 11);  // actual thickness with double type 0
        ZARR25(c + 4) = 2.25f;
        ZTKS(c + 4) = 0.25f;
    }
    ZDIMI(cmw::kWeldLeg) = 0.3125f;
    store_section(11, {{427, 1.75f}, {428, 1.25f}, {429, 1.5f}, {433, 1.875f}, {434, 9.0f}, {443, 0.75f}, {380, 0.25f}});
    // The rear tubesheet's section was never stored: its TEMA values are 0.
    B_RTSHT();
    const Lines r = results();
    EXPECT_EQ(block(r, "ArTubShTEMABendThk"), (Lines{"ArTubShTEMABendThk,0,1", "1.750000, "}));
    EXPECT_EQ(block(r, "ArTubShTEMAEffThk"), (Lines{"ArTubShTEMAEffThk,0,1", "1.875000, "}));
    EXPECT_EQ(block(r, "ArTubShActThk"), (Lines{"ArTubShActThk,0,2", "2.000000, ", "3.000000, "}));
    EXPECT_EQ(block(r, "ArTubShDiam"), (Lines{"ArTubShDiam,0,2", "30.000000, ", "30.000000, "}));
    EXPECT_EQ(block(r, "ArTubShWeldLegSize"), (Lines{"ArTubShWeldLegSize,0,2", "0.312500, ", "0.312500, "}));
    // The section read last is the rear one's, never stored.
    EXPECT_TRUE(block(r, "TEMALigEffEta").empty());
    EXPECT_EQ(keys(r), (Lines{"ArTubShDiam", "ArTubShTEMAMinThk", "ArTubShTEMABendThk", "ArTubShTEMAShearThk",
                              "ArTubShTEMAFlngExtThk", "ArTubShTEMAEffThk", "ArTubShActThk", "ArTubShCladThk",
                              "ArTubShTotalThk", "ArTubShWeldLegSize", "TubeType", "TubePattern"}));
}

TEST_F(TubesheetCollectors, DoubleTubesheets) {
    struct Case {
        float type;
        bool keys_written;
        const char* actual;  // front tubesheet
    };
    // Outer plate 1.5, inner plate 1.25, connecting ring 0.5 (ZARR21):
    // type 3 adds the plates, type 2 the ring as well.
    const Case cases[] = {{0, false, "4.000000, "}, {1, false, "4.000000, "}, {2, true, "3.250000, "},
                          {3, true, "2.750000, "},  {4, true, "4.000000, "},  {5, false, "4.000000, "}};
    for (const Case& c : cases) {
        new_run();
        ZDIMI(comp::kKettleReducer) = c.type;
        ZMAT(comp::kFrontTubesheet) = 1109.0f;
        ZMAT(comp::kRearTubesheet) = 1109.0f;
        for (int k = 11; k <= 14; ++k) {
            ZOD(k) = 30.0f;
            ZARR18(k) = k <= 12 ? 1.5f : 1.25f;
            ZARR24(k) = 1.0f;
        }
        ZARR21(comp::kFrontTubesheet) = 0.5f;
        ZARR26(comp::kFrontCladding) = 4.0f;
        ZTKS(comp::kFrontCladding) = 0.125f;
        TUBESHEET_THERMAL_DATA(dt::kRingThickness) = 0.375f;
        TUBESHEET_THERMAL_DATA(dt::kGap) = 1.0f;
        B_RTSHT();
        const Lines r = take_results();
        EXPECT_EQ(block(r, "ArTubShActThk")[1], c.actual) << c.type;
        EXPECT_EQ(block(r, "ArDblTubShOD").empty(), !c.keys_written) << c.type;
        if (!c.keys_written) continue;
        EXPECT_EQ(block(r, "ArDblTubShOD"), (Lines{"ArDblTubShOD,0,4", "30.000000, ", "30.000000, ", "30.000000, ",
                                                   "30.000000, "}));
        EXPECT_EQ(block(r, "ArDblTubShThk"),
                  (Lines{"ArDblTubShThk,0,4", "1.500000, ", "1.500000, ", "1.250000, ", "1.250000, "}));
        EXPECT_EQ(block(r, "ArDblTubShCladThk"), (Lines{"ArDblTubShCladThk,0,1", "0.125000, "}));
        EXPECT_EQ(block(r, "DblTshType"), Lines{"DblTshType," + std::to_string(c.type) + ",0"});
        EXPECT_EQ(block(r, "ArDblTubShGapThk"), (Lines{"ArDblTubShGapThk,0,2", "0.375000, ", "0.375000, "}));
        EXPECT_EQ(block(r, "ArDblTubShGapWidth"), (Lines{"ArDblTubShGapWidth,0,2", "1.000000, ", "1.000000, "}));
    }
    // A U-tube bundle has its gap at the front only.
    new_run();
    RAW_INPUT(202) = 7.0f;
    ZDIMI(comp::kKettleReducer) = 2.0f;
    ZTKS(comp::kFrontCladding) = 0.125f;
    ZTKS(comp::kRearCladding) = 0.2f;
    TUBESHEET_THERMAL_DATA(dt::kRingThickness) = 0.375f;
    TUBESHEET_THERMAL_DATA(dt::kGap) = 1.0f;
    B_RTSHT();
    const Lines r = take_results();
    EXPECT_EQ(block(r, "ArDblTubShGapThk"), (Lines{"ArDblTubShGapThk,0,1", "0.375000, "}));
    EXPECT_EQ(block(r, "ArDblTubShCladThk"), (Lines{"ArDblTubShCladThk,0,2", "0.125000, ", "0.200000, "}));
}

TEST_F(TubesheetCollectors, TheCodeFlangedExtensionThickness) {
    struct Case {
        const char* what;
        float design_code;
        float rear_end;   // item 202
        float switch_1638;
        Lines expected;
    };
    const Case cases[] = {
        {"ASME route", 1, 0, 0, {"ArTubShCodeFlngExtThk,0,2", "1.100000, ", "1.200000, "}},
        {"code-4 route", 4, 0, 0, {"ArTubShCodeFlngExtThk,0,2", "0.500000, ", "0.750000, "}},
        {"code-4 route, U-tube: the larger at the front", 4, 7, 0, {"ArTubShCodeFlngExtThk,0,1", "0.750000, "}},
        {"design code 2", 2, 0, 0, {}},
        {"switched off", 1, 0, 1, {}},
    };
    for (const Case& c : cases) {
        new_run();
        DESIGN_CODE() = c.design_code;
        RAW_INPUT(202) = c.rear_end;
        RAW_INPUT(1638) = c.switch_1638;
        TSR_TEMAX(1) = 1.1f;
        TSR_TEMAX(2) = 1.2f;
        TSR_ASME_TABLE(tsr::kAsmeFlangedExtensionRow, 1) = 0.5f;
        TSR_ASME_TABLE(tsr::kAsmeFlangedExtensionRow, 2) = 0.75f;
        B_RTSHT();
        EXPECT_EQ(block(take_results(), "ArTubShCodeFlngExtThk"), c.expected) << c.what;
    }
    // The table's element (row 31, side 2) is word 81 + 1 + 60 of the block.
    EXPECT_EQ(&TSR_ASME_TABLE(31, 2), &TUBESHEET_SIDE_RESULTS(142));
}

TEST_F(TubesheetCollectors, TheTubes) {
    ZTYP(comp::kTubes) = 1.0f;
    ZDIMC(slot::kTubeSide) = 2.0f;
    ZOD(comp::kTubes) = 0.75f;
    ZTKS(comp::kTubes) = 0.065f;
    ZNO(comp::kTubes) = 324.0f;
    ZDIMB(comp::kTubes) = 192.0f;
    ZDIMA(comp::kTubes) = 0.9375f;
    ZDIMI(comp::kTubes) = 22.75f;
    ZDIMD(comp::kTubes) = 3.0f;
    B_RTSHT();
    const Lines r = take_results();
    EXPECT_EQ(keys(r), (Lines{"TubeType", "TubePasses", "TubeOD", "TubeWallThk", "TubeNum", "TubeLen", "TubePitch",
                              "TubePattern", "TubeOTL", "TubeToTshJntType"}));
    EXPECT_EQ(block(r, "TubeType"), Lines{"TubeType,1,0"});
    EXPECT_EQ(block(r, "TubeNum"), Lines{"TubeNum,324.000000,0"});

    // The layout angle of the layout code.
    const std::pair<float, const char*> patterns[] = {{0, "TubePattern,30.000000,0"}, {1, "TubePattern,30.000000,0"},
                                                      {2, "TubePattern,60.000000,0"}, {3, "TubePattern,90.000000,0"},
                                                      {4, "TubePattern,45.000000,0"}, {5, ""}};
    for (const auto& [code, line] : patterns) {
        new_run();
        ZDIMC(comp::kTubes) = code;
        ZTYP(comp::kTubes) = 3.0f;
        B_RTSHT();
        const Lines found = take_results();
        EXPECT_EQ(block(found, "TubePattern"), std::string(line).empty() ? Lines{} : Lines{line}) << code;
        EXPECT_EQ(block(found, "TubeType"), Lines{"TubeType,2,0"});
    }
}

// The summary page that opens the report: the text of each line (the part
// before the TAB, trailing blanks left off) of the page B_OTSSUM writes.
class SummaryPage : public TubesheetCollectors {
protected:
    Lines page() {
        // Forms from the staged install folder; the report goes to the work
        // folder, named by the job.
        std::snprintf(HOST_INTERFACE.install, sizeof HOST_INTERFACE.install, "%s", QEL_STAGED_INSTALL);
        std::snprintf(HOST_INTERFACE.work, sizeof HOST_INTERFACE.work, "%s", run.work.c_str());
        std::snprintf(HOST_INTERFACE.job, sizeof HOST_INTERFACE.job, "%s", "EXCHAN");
        const std::string zto = report_output_path();
        EXPECT_EQ(zto, run.work + "EXCHAN.ZTO");
        // A report of its own for each page: the one held open is let go.
        close_report_output();
        std::remove(zto.c_str());
        // The page binds every field of its form by name, once.
        std::vector<std::string> faults;
        set_binding_fault_observer([&faults](std::string_view key, std::string_view fault) {
            faults.push_back(std::string(key) + ": " + std::string(fault));
        });
        B_OTSSUM();
        set_binding_fault_observer({});
        EXPECT_EQ(faults, std::vector<std::string>{});
        Lines text;
        for (std::string l : split_lines(read_file(zto), "\r\n")) {
            l = l.substr(0, l.find('\t'));
            l.erase(l.find_last_not_of(' ') + 1);
            if (!l.empty()) text.push_back(l);
        }
        return text;
    }
    static std::string rule() { return std::string(79, '-'); }
};

// A fixed unit under the ASME rules whose analysis took no joint (BEM_CS):
// one line, although the German-code step of the run sized a joint
// (section 122), which nothing of the analysis takes.
TEST_F(SummaryPage, AFixedUnitWithoutAJointSaysSoInOneLine) {
    store_section(122, {{284, 20.0f}, {285, 40.0f}, {286, 600.0f}, {289, 3.25f}, {298, 80.0f}, {301, 2.0f}});
    EXPECT_EQ(page(), (Lines{" TUBESHEET SUMMARY", rule(),
                             " No shell expansion joint: the tubesheet analysis takes the shell without one.",
                             rule()}));
}

// A U-tube unit (BEU_CS) has no shell expansion joint either way; its
// tubesheet is bolted between the channel and the shell flange (21).
TEST_F(SummaryPage, AUnitWhoseTubesheetsAreNotFixedSaysSo) {
    EXCHANGER_TYPE() = 2.0f;
    ZMAT(comp::kFrontShellFlange) = 1109.0f;
    ZDIMF(comp::kExpansionJoint) = 1000.0f;  // no value of a joint is read for such a unit
    ZTYP(comp::kExpansionJoint) = 93.0f;
    EXPECT_EQ(page(), (Lines{" TUBESHEET SUMMARY", rule(),
                             " No shell expansion joint: the tubesheets are not fixed to the shell.", rule()}));
}

// An N front end (NEP_DIV2) welds the stationary tubesheet to the shell:
// no front shell flange is left, and the line says that end is fixed.
TEST_F(SummaryPage, AStationaryTubesheetWeldedToTheShellIsNotCalledFree) {
    for (float type : {2.0f, 3.0f}) {
        EXCHANGER_TYPE() = type;
        ZMAT(comp::kFrontTubesheet) = 1109.0f;
        ZMAT(comp::kFrontShellFlange) = 0.0f;
        EXPECT_EQ(page(), (Lines{" TUBESHEET SUMMARY", rule(),
                                 " No shell expansion joint: the stationary tubesheet is welded to the shell.",
                                 rule()}))
            << type;
    }
}

// A bellows (BEM_BELLOWS, type word 93 of component 117 with its spring
// rate): the values of its design, section 118, in inches and in an SI run
// in millimetres, as the bellows pages show them.
TEST_F(SummaryPage, ABellowsIsShownAsItsDesignStoredIt) {
    struct Case {
        float units;
        float scale;
        std::vector<std::string> lengths;
    };
    const Case cases[] = {
        {1, 1.0f, {"23.25 in", "1.0 in", "1.125 in", "0.048 in", "4.5 in"}},
        // As the bellows pages show them: diameter, height, pitch and length
        // to a tenth of a millimetre, the ply to hundredths.
        {2, 25.4f, {"590.5 mm", "25.4 mm", "28.6 mm", "1.22 mm", "114.3 mm"}},
    };
    for (const Case& c : cases) {
        new_run();
        use_units(c.units);
        ZDIMF(comp::kExpansionJoint) = 2500.0f;
        ZTYP(comp::kExpansionJoint) = 93.0f;
        // Word 107 Db, 4 w, 10 q, 6 t, 43 plies, 16 convolutions, 99 length,
        // 102 the kind (3 unreinforced).
        store_section(118, {{4, 1.0f * c.scale},
                            {6, 0.048f * c.scale},
                            {10, 1.125f * c.scale},
                            {16, 4.0f},
                            {43, 1.0f},
                            {99, 4.5f * c.scale},
                            {102, 3.0f},
                            {107, 23.25f * c.scale}});
        const auto& L = c.lengths;
        EXPECT_EQ(page(), (Lines{" TUBESHEET SUMMARY", rule(),
                                 " Shell expansion joint: bellows designed by ASME VIII-1 Appendix 26",
                                 " Kind of bellows ............................ unreinforced U-shaped",
                                 " Inside diameter of the bellows ............. Db     " + L[0],
                                 " Convolution height ......................... w      " + L[1],
                                 " Convolution pitch .......................... q      " + L[2],
                                 " Ply thickness .............................. t      " + L[3],
                                 " Number of plies ............................ n      1",
                                 " Number of convolutions ..................... N      4",
                                 " Length of the bellows ...................... N q    " + L[4], rule()}))
            << c.units;
    }
}

// A thick joint (BEM_MTJ, type word 91) in an SI run, with the line of a joint
// the run added after the analysis without one reached its thickness limit
// (note 786 of the front tubesheet, NEN_RING). The tubesheet analysis
// printed the uncorroded set (ZARR31 of slot 15 = 2): the joint as designed,
// section 118, at the as-designed rate it took (ZDIME; the design's word 366
// where none is kept).
TEST_F(SummaryPage, AThickJointInAnSIRunAndTheLineOfAJointTheRunAdded) {
    use_units(2.0f);
    ZDIMF(comp::kExpansionJoint) = 21310.0f;
    ZTYP(comp::kExpansionJoint) = 91.0f;
    ZARR31(comp::kFrontCladding) = 2.0f;
    store_section(118, {{366, 43400.0f}, {417, 11.0f}, {419, 11.0f}, {420, 960.0f}, {424, 33.0f}, {425, 33.0f},
                        {426, 25.0f}, {427, 25.0f}, {431, 1.0f}, {433, 938.0f}});
    MESSAGE_TABLE.component(1) = 11;
    MESSAGE_TABLE.message(1) = 786;
    EXPECT_EQ(page(), (Lines{" TUBESHEET SUMMARY", rule(),
                             " Shell expansion joint: thick joint designed by TEMA RCB-8",
                             " Added by the run: the analysis without a joint reached its thickness limit.",
                             " Kind of joint .............................. flanged-and-flued",
                             " Condition the tubesheet analysis took ...... as designed",
                             " Joint diameter ............................. Dj     960 mm",
                             " Inside diameter of the outer cylinder ...... Dio    938 mm",
                             " Thickness of the flanges and knuckles ...... t      11 mm",
                             " Thickness of the outer cylinder ............ to     11 mm",
                             " Inner knuckle radius ....................... ri     33 mm",
                             " Outer knuckle radius ....................... ro     33 mm",
                             " Inner flange length ........................ li     25 mm",
                             " Outer flange length ........................ lo     25 mm",
                             " Number of convolutions ..................... n      1",
                             " Spring rate of the joint ................... Kj     43400 N/mm", rule()}));
}

// BEM_VLUG: the tubesheet analysis printed the corroded set, so the page
// shows the corroded joint it took (section 119: the outer cylinder's inside
// diameter 37.625 + 2 x 0.125 = 37.875 in, word 434; t 0.75 - 0.125 =
// 0.625 in and to 1.1875 - 0.125 = 1.0625 in, ZARR18 / ZARR19 of slot 130)
// and the corroded rate, ZDIMF 502995 lbf/in, not the as-designed joint's
// 817618 lbf/in.
TEST_F(SummaryPage, AThickJointShowsTheCorrodedJointTheAnalysisTook) {
    ZARR31(comp::kFrontCladding) = 1.0f;  // the corroded set
    ZDIME(comp::kExpansionJoint) = 817618.0f;
    ZDIMF(comp::kExpansionJoint) = 502995.0f;
    ZTYP(comp::kExpansionJoint) = 91.0f;
    store_section(118, {{366, 817618.0f}, {417, 0.75f}, {419, 1.1875f}, {420, 40.0f}, {424, 2.25f}, {425, 2.25f},
                        {426, 1.0f}, {427, 1.0f}, {431, 2.0f}, {433, 37.625f}});
    store_section(119, {{366, 502995.0f}, {420, 40.0f}, {424, 2.25f}, {425, 2.25f}, {426, 1.0f}, {427, 1.0f},
                        {431, 2.0f}, {434, 37.875f}});
    ZARR18(slot::kTubesheetTubeSide) = 0.625f;
    ZARR19(slot::kTubesheetTubeSide) = 1.0625f;
    const Lines corroded = page();
    ASSERT_EQ(corroded.size(), 16u);
    EXPECT_EQ(corroded[3], " Kind of joint .............................. flanged-and-flued");
    EXPECT_EQ(corroded[4], " Condition the tubesheet analysis took ...... corroded");
    EXPECT_EQ(corroded[5], " Joint diameter ............................. Dj     40.0 in");
    EXPECT_EQ(corroded[6], " Inside diameter of the outer cylinder ...... Dio    37.875 in");
    EXPECT_EQ(corroded[7], " Thickness of the flanges and knuckles ...... t      0.625 in");
    EXPECT_EQ(corroded[8], " Thickness of the outer cylinder ............ to     1.0625 in");
    EXPECT_EQ(corroded[13], " Number of convolutions ..................... n      2");
    EXPECT_EQ(corroded[14], " Spring rate of the joint ................... Kj     502995 lbf/in");
    // The uncorroded set printed, or no set kept (the TEMA rules of a double
    // tubesheet, BEM_DBL, take both conditions): the joint as designed.
    for (float set : {2.0f, 0.0f}) {
        ZARR31(comp::kFrontCladding) = set;
        const Lines designed = page();
        ASSERT_EQ(designed.size(), 16u);
        EXPECT_EQ(designed[4], " Condition the tubesheet analysis took ...... as designed") << set;
        EXPECT_EQ(designed[6], " Inside diameter of the outer cylinder ...... Dio    37.625 in") << set;
        EXPECT_EQ(designed[8], " Thickness of the outer cylinder ............ to     1.1875 in") << set;
        EXPECT_EQ(designed[14], " Spring rate of the joint ................... Kj     817618 lbf/in") << set;
    }
}

// Input item 586 = 2 (BEM_FSE): the analysis takes the joint as a flexible
// shell element; its spring rate is the one the tubesheet pages show, here
// the joint design's corroded rate where the element calculation gave none.
TEST_F(SummaryPage, AJointTakenAsAFlexibleShellElementShowsTheRateTheAnalysisUsed) {
    RAW_INPUT(586) = 2.0f;
    ZARR31(comp::kFrontCladding) = 1.0f;  // the analysis kept its corroded set
    ZDIMF(comp::kExpansionJoint) = 647986.0f;
    ZTYP(comp::kExpansionJoint) = 92.0f;  // flanged only
    store_section(118, {{366, 1700076.0f}, {417, 0.375f}, {419, 0.375f}, {420, 30.0f}, {424, 1.125f},
                        {425, 1.125f}, {426, 1.0f}, {427, 1.0f}, {431, 1.0f}, {433, 29.25f}});
    const Lines without_element = page();
    ASSERT_EQ(without_element.size(), 13u);
    EXPECT_EQ(without_element[2], " Shell expansion joint: thick joint as a flexible shell element, TEMA RCB-8");
    EXPECT_EQ(without_element[3], " Kind of joint .............................. flanged-only");
    EXPECT_EQ(without_element[4], " Joint inside diameter ......................        29.25 in");
    EXPECT_EQ(without_element[11], " Spring rate used by the tubesheet analysis . KJ     647986 lbf/in");
    ZARR18(comp::kBellows) = 512000.0f;
    EXPECT_EQ(page()[11], " Spring rate used by the tubesheet analysis . KJ     512000 lbf/in");
}

// The German-code calculation of the other design codes (BEM_AD) shows the
// joint it sized, with a note where the joint chart gave no coefficients.
TEST_F(SummaryPage, TheGermanCodeCalculationShowsTheJointItSized) {
    use_units(2.0f);
    DESIGN_CODE() = 2.0f;
    store_section(122, {{284, 20.0f}, {285, 40.0f}, {286, 600.0f}, {289, 3.25f}, {298, 80.0f}, {301, 2.0f}});
    EXPECT_EQ(page(), (Lines{" TUBESHEET SUMMARY", rule(),
                             " Shell expansion joint of the tubesheet calculation      unit of lengths: mm",
                             " (AD 2000-Merkblatt B 13)",
                             " Base diameter of the joint ................. D             600.00",
                             " Convolution width .......................... w              20.00",
                             " Convolution height ......................... r              40.00",
                             " Wall thickness ............................. t               3.25",
                             " Length of the joint ........................ L              80.00",
                             " Number of convolutions ..................... Nc                 2",
                             " Default geometry, not checked: no joint chart values (message 2017).", rule()}));
}

}  // namespace
