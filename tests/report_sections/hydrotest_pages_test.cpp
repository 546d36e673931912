// The pressure-test pages of the section "DetMAWP-MDMT-HY": the side results
// of the test summary, warning 930, the material table's paging, follow-on
// rows and excluded bolting, the bolting page and the pressure-summary page.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common/component_master.h"
#include "common/component_side.h"
#include "common/mawp_table.h"
#include "common/run_control.h"
#include "services/message_recorder.h"
#include "services/results_file.h"
#include "report/line_composer.h"
#include "report_sections/main_components/hydrotest_pages.h"
#include "report_sections/frame/page_frame.h"
#include "report_sections/page_fixture.h"

namespace {

constexpr int kHeadingFields = 8;
constexpr int kRowFields = 7;

// A component with a material and its MAWP_TABLE temperature and stresses.
void component(int c, float design_temperature, float design_stress, float test_stress) {
    ZMAT(c) = 1.0f;
    MAWP_TABLE(c, 1) = design_temperature;
    MAWP_TABLE(c, 2) = design_stress;
    MAWP_TABLE(c, 5) = test_stress;
}

std::string name_of(int c) { return trimmed_field(std::string(frame_component_name(c))); }

// The seven trimmed fields of row r (1-based) of a table page.
std::vector<std::string> row(const CapturedPage& page, int r) {
    std::vector<std::string> fields;
    for (int k = 0; k < kRowFields; ++k)
        fields.push_back(trimmed_field(page.fields.at(kHeadingFields + kRowFields * (r - 1) + k)));
    return fields;
}

// Section 198 of a fixed exchanger, US customary: shell component 1 with a
// ratio of 1 (17500 psi at 300 F and at 70 F), test pressure 195 psi
// (1.3 x 150); tube component 2 with a ratio of 20000 / 18000 = 1.11111 at
// 400 F, test pressure 1.3 x 250 x 1.11111 = 361.11 psi; test factor 1.3.
void store_summary() {
    PageFixture::store_section(198, {{1, 1.0f},
                                     {2, 1.11111f},
                                     {4, 1.0f},
                                     {5, 2.0f},
                                     {11, 195.0f},
                                     {12, 361.11f},
                                     {13, 17500.0f},
                                     {14, 17500.0f},
                                     {15, 18000.0f},
                                     {16, 20000.0f},
                                     {19, 300.0f},
                                     {20, 400.0f},
                                     {22, 70.0f},
                                     {23, 70.0f},
                                     {25, 1.3f}});
}

struct Hydrotest : ::testing::Test {
    PageFixture f{"B_MA"};
    std::string results = f.run.work + "RUN.ZTR";

    Hydrotest() {
        B_LINEM(1);
        UNIT_SYSTEM_SLOT() = 1.0f;
        EXCHANGER_TYPE() = 1.0f;
        open_results_file(results.c_str());
        clear_message_table();
        store_summary();
    }
    ~Hydrotest() override { close_results_file(); }

    std::string results_text() {
        std::fflush(RESULTS_FILE);
        return read_file(results);
    }
    std::string result(const std::string& key) {
        const std::string text = results_text();
        const std::size_t at = text.rfind(key + ",0,");
        if (at == std::string::npos) return "";
        std::size_t end = at;
        const long count = std::stol(text.substr(text.find(",0,", at) + 3));
        for (long k = 0; k <= count; ++k) end = text.find('\n', end) + 1;
        return text.substr(at, end - at);
    }
};

// The side results from section 198; with input item 1105 = 2 the test
// pressures are the design pressures with static head (150 and 250 psi).
TEST_F(Hydrotest, SideResultsFromTheTestSummary) {
    B_OHYDRO("DO ");
    EXPECT_EQ(result("ArSides"), "ArSides,0,2\n\"ShellSide   \", \n\"TubeSide    \", \n");
    EXPECT_EQ(result("HTPCompName"), "HTPCompName,0,2\n\"" + std::string(frame_component_name(1)).substr(0, 24) +
                                         "\", \n\"" + std::string(frame_component_name(2)).substr(0, 24) +
                                         "\", \n");
    EXPECT_EQ(result("HTPOut"), "HTPOut,0,2\n195.000000, \n361.109985, \n");
    EXPECT_EQ(result("HTPDesTemp"), "HTPDesTemp,0,2\n300.000000, \n400.000000, \n");
    EXPECT_EQ(result("HTPDesStress"), "HTPDesStress,0,2\n17500.000000, \n18000.000000, \n");
    EXPECT_EQ(result("HTPTestTemp"), "HTPTestTemp,0,2\n70.000000, \n70.000000, \n");
    EXPECT_EQ(result("HTPTestStress"), "HTPTestStress,0,2\n17500.000000, \n20000.000000, \n");
    EXPECT_EQ(result("HTPStressRatio"), "HTPStressRatio,0,2\n1.000000, \n1.111110, \n");
    EXPECT_FLOAT_EQ(ZARR22(cmw::kShellTestPressure), 195.0f);

    close_results_file();
    open_results_file(results.c_str());
    RAW_INPUT(1105) = 2.0f;
    ZTYP(slot::kShellSide) = 150.0f;
    ZTYP(slot::kTubeSide) = 250.0f;
    B_OHYDRO("DO ");
    EXPECT_EQ(result("HTPOut"), "HTPOut,0,2\n150.000000, \n250.000000, \n");
    EXPECT_EQ(result("HTPStressRatio"), "HTPStressRatio,0,2\n1.000000, \n1.111110, \n");
}

// Without a tube bundle the tube side is blank and zero, also after a run
// that had one; a stored component of 0 reads as component 1.
TEST_F(Hydrotest, WithoutABundleTheTubeSideIsEmpty) {
    B_OHYDRO("DO ");
    close_results_file();
    open_results_file(results.c_str());
    EXCHANGER_TYPE() = 5.0f;
    PageFixture::store_section(198, {{11, 195.0f}, {13, 17500.0f}, {14, 17500.0f}, {1, 1.0f}, {19, 250.0f}});
    B_OHYDRO("DO ");
    EXPECT_EQ(result("HTPOut"), "HTPOut,0,1\n195.000000, \n");
    EXPECT_EQ(result("HTPCompName"), "HTPCompName,0,1\n\"" + std::string(frame_component_name(1)).substr(0, 24) +
                                         "\", \n");
    EXPECT_EQ(result("HTPDesTemp"), "HTPDesTemp,0,1\n250.000000, \n");
}

// Warning 930 for the tubes: the shell test pressure 195 psi over a limit of
// 180 psi warns with (195, 180). In SI the test pressure is in bar and the
// tubes' allowable external pressure in N/mm2: 13 bar = 1.3 N/mm2 is below
// 10.63 N/mm2 (no warning; comparing 13 with 10.63 warned falsely), 120 bar =
// 12 N/mm2 is above it and warns with (12, 10.63); metric kg/cm2 over kgf/mm2
// likewise: 1200 kg/cm2 = 12 kgf/mm2 over 10.63. Equal, or a limit of 0, is
// no warning.
TEST_F(Hydrotest, WarningWhenTheShellTestPressureExceedsTheLimit) {
    struct Case {
        float units, pressure, limit;
        bool warned;
        std::string values;
    };
    for (const Case& c : std::vector<Case>{{1, 195, 180, true, "195.000000; 0;180.000000"},
                                           {2, 13, 10.63f, false, ""},
                                           {2, 120, 10.63f, true, "12.000000; 0;10.630000"},
                                           {3, 1200, 10.63f, true, "12.000000; 0;10.630000"},
                                           {2, 105, 10.5f, false, ""},
                                           {1, 195, 195, false, ""},
                                           {1, 195, 0, false, ""}}) {
        clear_message_table();
        const std::size_t mark = results_text().size();
        UNIT_SYSTEM_SLOT() = c.units;
        ZARR22(cmw::kTubesMaxPressure) = c.limit;
        PageFixture::store_section(198, {{4, 1.0f}, {5, 2.0f}, {11, c.pressure}, {25, 1.3f}});
        B_OHYDRO("DO ");
        const std::string lines = results_text().substr(mark);
        const std::size_t at = lines.find("Warning; 930;38;");
        EXPECT_EQ(at != std::string::npos, c.warned) << c.pressure << " " << c.limit << lines;
        if (c.warned) {
            EXPECT_NE(lines.find(c.values, at), std::string::npos) << lines;
        }
    }
}

// Sixteen rows: components 1-10, 13-15, 17, 18 and bolting 101 (excluded
// from the ratios): 15 rows on "B_MA0113", one on "B_MA0115", each with the
// heading, then the bolting page. Tubesheets 11 and 12 have no material and
// give no row.
TEST_F(Hydrotest, SixteenRowsMakeTwoTablePages) {
    for (int c : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 14, 15, 17, 18}) component(c, 300, 17500, 20000);
    component(101, 300, 25000, 25000);
    ZARR20(comp::kFrontTubesheetBolting) = 1.0f;
    COMPONENT_SIDE(1) = 1;
    COMPONENT_SIDE(2) = 2;
    B_OHYDRO("DO ");
    EXPECT_EQ(f.keys(), (std::vector<std::string>{"B_MA0113", "B_MA0115", "B_MA0114"}));
    f.expect_templates_match();
    const CapturedPage& first = *f.page("B_MA0113");
    const CapturedPage& second = *f.page("B_MA0115");
    for (const char* key : {"B_MA0113", "B_MA0115"}) {
        EXPECT_EQ(f.named(key, "kind"), "Hydrostatic") << key;
        EXPECT_EQ(f.named(key, "test"), "test") << key;
        EXPECT_EQ(f.named(key, "p-shell"), "195 psi") << key;
        EXPECT_EQ(f.named(key, "p-tube"), "361.11 psi") << key;
    }
    // 20000 / 17500 = 1.1429, shown to two decimals so it never runs into
    // the stress before it.
    EXPECT_EQ(row(first, 1)[0], name_of(1));
    EXPECT_EQ(row(first, 1)[2], "S");
    EXPECT_EQ(row(first, 2)[2], "T");
    EXPECT_EQ(row(first, 1)[6], "1.14");
    EXPECT_EQ(row(first, 11)[0], name_of(13));
    EXPECT_EQ(row(first, 11)[2], "S");  // tubesheets 11-14 on the shell side
    EXPECT_EQ(row(first, 15)[0], name_of(18));
    EXPECT_EQ(row(second, 1)[0], name_of(101));
    EXPECT_EQ(row(second, 1)[6], "-");
    EXPECT_EQ(row(second, 2), std::vector<std::string>(kRowFields, ""));
    // The table runs on over both forms: only the last closes it, here with
    // the reason for the "-" of the bolting's ratio in place of the rule.
    EXPECT_EQ(f.named("B_MA0113", "end"), "");
    std::string rule = "--- Ratio -: bolting out of the ratios, its test stress below 0.9 yield ";
    rule.resize(78, '-');
    EXPECT_EQ(f.named("B_MA0115", "end"), rule);
}

// Tubesheet 11 with tube-side stresses in slot 124 gives two rows with its
// name, shell side then tube side; tubesheet 12 without them gives one. A
// ratio below 1 shows 1.
TEST_F(Hydrotest, TubesheetsFollowedByTheirTubeSideSlot) {
    component(11, 300, 17500, 17500);
    component(124, 400, 20000, 17500);
    component(12, 300, 17500, 17500);
    B_OHYDRO("DO ");
    const CapturedPage& p = *f.page("B_MA0113");
    EXPECT_EQ(row(p, 1)[0], name_of(11));
    EXPECT_EQ(row(p, 1)[2], "S");
    EXPECT_EQ(row(p, 2)[0], name_of(11));
    EXPECT_EQ(row(p, 2)[2], "T");
    EXPECT_EQ(row(p, 2)[3], "400");
    EXPECT_EQ(row(p, 2)[6], "1");
    EXPECT_EQ(row(p, 3)[0], name_of(12));
    EXPECT_EQ(row(p, 4)[0], "");
}

// No qualifying component: only the bolting page, with every bolting
// component of each group whose material number is above 100 on its own row
// (102 and 103, not 101 with material 50), blank rows for the rest, and the
// test temperature the other pages show, 70 F in a US run (not a fixed 90).
// A body-flange bolting without a 0.9 yield bound (103) brings the note
// that says where it is tested.
TEST_F(Hydrotest, BoltingPageAlwaysWritten) {
    ZMAT(comp::kFrontTubesheetBolting) = 50.0f;
    ZMAT(comp::kRearTubesheetBolting) = 1105.0f;
    ZMAT(comp::kFrontCoverBolting) = 1106.0f;
    ZARR18(comp::kRearTubesheetBolting) = 25000.0f;
    ZARR21(comp::kRearTubesheetBolting) = 18000.0f;
    ZARR18(comp::kFrontCoverBolting) = 32500.0f;
    B_OHYDRO("DO ");
    EXPECT_EQ(f.keys(), std::vector<std::string>{"B_MA0114"});
    f.expect_templates_match();
    EXPECT_EQ(f.named("B_MA0114", "t"), "70 F");  // the temperature with its unit
    EXPECT_EQ(f.named("B_MA0114", "component"), name_of(102));
    EXPECT_EQ(f.named("B_MA0114", "stress"), "25000");
    EXPECT_EQ(f.named("B_MA0114", "yield"), "18000");
    EXPECT_EQ(f.named("B_MA0114", "component", 2), name_of(103));
    EXPECT_EQ(f.named("B_MA0114", "stress", 2), "32500");
    EXPECT_EQ(f.named("B_MA0114", "yield", 2), "-");
    // Rows 3-6 of the body-flange bolting and all ten of the nozzle-flange
    // bolting blank.
    for (int row = 3; row <= 16; ++row)
        for (const char* name : {"component", "material", "stress", "yield"})
            EXPECT_EQ(f.named("B_MA0114", name, row), "") << name << " " << row;
    EXPECT_EQ(f.named("B_MA0114", "note"), "Body-flange bolting 0.9 yield -: tested on its flange pages (AD 2000 B 7)");
}

// Nozzle-flange bolting only, each with its 0.9 yield bound: every one on
// its row (131 and 133, not 132 without a material), and no note.
TEST_F(Hydrotest, EveryNozzleBoltingOnItsRow) {
    for (int c : {131, 133}) {
        ZMAT(c) = 1105.0f;
        ZARR18(c) = 32500.0f;
        ZARR21(c) = 94500.0f;  // 0.9 x 105000 psi, SA-193 B7
    }
    B_OHYDRO("DO ");
    EXPECT_EQ(f.named("B_MA0114", "component"), "");
    EXPECT_EQ(f.named("B_MA0114", "component", 7), name_of(131));
    EXPECT_EQ(f.named("B_MA0114", "yield", 7), "94500");
    EXPECT_EQ(f.named("B_MA0114", "component", 8), name_of(133));
    EXPECT_EQ(f.named("B_MA0114", "component", 9), "");
    EXPECT_EQ(f.named("B_MA0114", "note"), "");
}

// The pressure-summary page only with input item 118 or 1677 = 2, after a
// component break; a density that is not positive takes array 29 of 127.
TEST_F(Hydrotest, PressureSummaryPageOnRequest) {
    B_OHYDRO("DO ");
    EXPECT_EQ(f.page("B_MA0004"), nullptr);
    for (int item : {118, 1677}) {
        f.pages.clear();
        RAW_INPUT(118) = RAW_INPUT(1677) = 0.0f;
        RAW_INPUT(item) = 2.0f;
        ZARR16(comp::kKettleReducer) = 0.0f;
        ZARR30(comp::kKettleShell) = 62.4f;
        ZTYP(slot::kShellSide) = 150.0f;
        B_OHYDRO("DO ");
        ASSERT_NE(f.page("B_MA0004"), nullptr) << item;
        f.expect_templates_match();
        EXPECT_EQ(f.named("B_MA0004", "rho"), "62.4");
    }
}

// SI: the test pressures are held in bar (the input's pressure unit) and
// shown in N/mm2, as the component pages give the same test pressure: 23.4
// bar is 2.34 N/mm2, 15.6 bar 1.56 N/mm2; the pressure summary likewise (18
// bar design pressure, 0.1046 bar static head: 1.8 and 0.0105 N/mm2).
TEST_F(Hydrotest, SiTestPressuresInTheStressUnit) {
    B_LINEM(2);
    UNIT_SYSTEM_SLOT() = 2.0f;
    RAW_INPUT(118) = 2.0f;
    ZARR19(comp::kShellSideEnds) = 18.0f;
    ZARR17(comp::kShellSideEnds) = 0.1046f;
    ZTYP(slot::kShellSide) = 18.1046f;
    PageFixture::store_section(198, {{4, 1.0f}, {5, 2.0f}, {11, 23.4f}, {12, 15.6f}, {25, 1.3f}});
    component(1, 95, 117.9f, 241.32f);
    B_OHYDRO("DO ");
    const CapturedPage* table = f.page("B_MA0113");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(f.named("B_MA0113", "p-shell"), "2.34 N/mm2");
    EXPECT_EQ(f.named("B_MA0113", "p-tube"), "1.56 N/mm2");
    // The material column: a whole phrase of the name, never "carbon st".
    EXPECT_EQ(row(*table, 1)[1].find("carbon st"), std::string::npos);
    const CapturedPage* summary = f.page("B_MA0004");
    ASSERT_NE(summary, nullptr);
    f.expect_templates_match();
    EXPECT_EQ(f.named("B_MA0004", "p-unit"), "N/mm2");
    EXPECT_EQ(f.named("B_MA0004", "p"), "1.8");
    EXPECT_EQ(f.named("B_MA0004", "head"), "0.0105");
    EXPECT_EQ(f.named("B_MA0004", "p-total-unit"), "N/mm2");
    EXPECT_EQ(f.named("B_MA0004", "p-total"), "1.8105");
}

}  // namespace
