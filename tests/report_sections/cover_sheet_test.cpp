// The report's first sheet: the title block (job, date of the run, the job's
// title lines, room for item, revision and signatures) and the design
// conditions of each side as the run holds them, in US customary and SI runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/component_master.h"
#include "common/interface_tables.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "report/line_composer.h"
#include "report_sections/main_components/cover_sheet.h"
#include "report_sections/page_fixture.h"

namespace {

TEST(CoverTitleRows, TitleLinesAreShownWholeAndTheTraceOptionIsLeftOut) {
    // Sixteen words of four letters: 16 x 5 - 1 = 79 characters, one more
    // than the 78 of a row. The blanks stand at 5k + 4, the last within 78
    // at 74: the first row holds 15 words, the second the last one.
    std::string sixteen;
    for (int k = 0; k < 16; ++k) sixteen += (k > 0 ? " " : "") + std::string("abcd");
    ASSERT_EQ(sixteen.size(), 79u);
    const std::string fifteen = sixteen.substr(0, 74);
    const std::string one_word(100, 'x');  // no blank: cut at 78, then 22
    struct Case {
        std::vector<std::string> lines;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {{"TRACE=3", "BEM 24 in fixed-tubesheet exchanger", "   ", "!!!! none", "Example input"},
         {"BEM 24 in fixed-tubesheet exchanger", "Example input"}},
        {{sixteen}, {fifteen, "abcd"}},
        {{one_word}, {std::string(78, 'x'), std::string(22, 'x')}},
        // A title that starts indented keeps its blanks; trailing ones go.
        {{"  Item E-101   "}, {"  Item E-101"}},
        {{"", "", "", "", ""}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(cover_title_rows(c.lines, 78), c.rows) << c.lines.front();
}

struct CoverSheet : ::testing::Test {
    PageFixture f{"B_DN"};
    // 2023-11-14 22:13:20 UTC (19675 days of 86400 s and 80000 s).
    ScopedSourceDate date{"1700000000"};

    ~CoverSheet() override { reset_run_state(); }

    // The BEM exchanger of the shipped example in US units: shell E
    // (code 11), bonnets B and M (21, with their flanges), class B, shell
    // 24 x 0.375 in (inside 23.25 in, shown 23), tubes 192 in.
    static void bem() {
        PageFixture::set_master(ZTYP, {{1, 11.0f}, {2, 21.0f}, {3, 21.0f}});
        PageFixture::set_master(ZMAT, {{17, 1109.0f}, {18, 1109.0f}, {11, 1077.0f}, {12, 1077.0f}});
        TEMA_CLASS() = 1.0f;
        ZOD(1) = 24.0f;
        ZTKS(1) = 0.375f;
        ZDIMB(38) = 192.0f;
        EXCHANGER_TYPE() = 1.0f;
    }
};

TEST_F(CoverSheet, TheConditionsOfAUsRunAsTheRunHoldsThem) {
    B_LINEM(1);
    UNIT_SYSTEM() = 1.0f;
    CODE_FAMILY() = 1.0f;
    bem();
    OPTION_LINES(1).assign("BEM 24 in fixed-tubesheet exchanger, carbon steel");
    OPTION_LINES(2).assign("!!!!");
    OPTION_LINES(3).assign("Example input of the qel engine");
    ZARR19(41) = 150.0f;  // design pressures as given
    ZARR19(42) = 240.0f;
    ZMAT(slot::kTubesheetShellSide) = 15.0f;  // shell-side external pressure
    ZARR22(slot::kShellSide) = 250.0f;        // its temperature
    ZNO(slot::kShellSide) = 300.0f;
    ZNO(slot::kTubeSide) = 400.0f;
    ZMAT(slot::kShellSide) = 195.0f;  // test pressures: 1.3 x 150, 1.3 x 240
    ZMAT(slot::kTubeSide) = 312.0f;
    ZDIMA(slot::kShellSide) = 0.125f;
    ZDIMA(slot::kTubeSide) = 0.0625f;
    ZDIMA(slot::kTubesheetShellSide) = 0.125f;
    ZDIMA(slot::kTubesheetTubeSide) = 0.0625f;
    ZDIMB(slot::kTubesheetShellSide) = 0.1875f;
    ZDIMB(slot::kTubesheetTubeSide) = 0.0f;
    RAW_INPUT(in::kShellMdmt) = -20.0f;
    ZDIMC(slot::kShellSide) = 1.0f;
    ZDIMC(slot::kTubeSide) = 2.0f;

    write_cover_sheet("DO ");
    ASSERT_EQ(f.keys(), (std::vector<std::string>{"B_DN0005", "B_DN0006"}));
    f.expect_templates_match();
    EXPECT_EQ(f.named("B_DN0005", "job"), "EXCHAN");
    EXPECT_EQ(f.named("B_DN0005", "date"), "2023-11-14");
    EXPECT_EQ(f.named_marks("B_DN0005", "title", 1, 3),
              (std::vector<std::string>{"BEM 24 in fixed-tubesheet exchanger, carbon steel",
                                        "Example input of the qel engine", ""}));

    const std::string k = "B_DN0006";
    EXPECT_EQ(f.named(k, "exchanger"), "BEM, size 23-192 in, TEMA class B: fixed tubesheets");
    EXPECT_EQ(f.named(k, "units"), "US customary: pressure and stress psi, temperature F, length in");
    EXPECT_EQ(f.named_marks(k, "p-design", 1, 2), (std::vector<std::string>{"150 psi", "240 psi"}));
    // No static head: the row is left out (label and values empty).
    EXPECT_EQ(f.named(k, "head-label"), "");
    EXPECT_EQ(f.named_marks(k, "head", 1, 2), (std::vector<std::string>{"", ""}));
    // External pressure on the shell side only, with its temperature.
    EXPECT_EQ(f.named_marks(k, "p-external", 1, 2), (std::vector<std::string>{"15 psi", "-"}));
    EXPECT_EQ(f.named_marks(k, "t-design", 1, 2), (std::vector<std::string>{"300 F", "400 F"}));
    EXPECT_EQ(f.named(k, "t-external-label"), "Design temperature at Pe .........");
    EXPECT_EQ(f.named_marks(k, "t-external", 1, 2), (std::vector<std::string>{"250 F", "-"}));
    EXPECT_EQ(f.named(k, "test-label"), "Test pressure, hydrostatic ....... Pt");
    EXPECT_EQ(f.named_marks(k, "test", 1, 2), (std::vector<std::string>{"195 psi", "312 psi"}));
    EXPECT_EQ(f.named_marks(k, "c", 1, 2), (std::vector<std::string>{"0.125 in", "0.0625 in"}));
    EXPECT_EQ(f.named(k, "front-label"), "Corrosion allowance, front tubesheet");
    EXPECT_EQ(f.named_marks(k, "front", 1, 2), (std::vector<std::string>{"0.125 in", "0.0625 in"}));
    EXPECT_EQ(f.named_marks(k, "rear", 1, 2), (std::vector<std::string>{"0.1875 in", "0 in"}));
    EXPECT_EQ(f.named(k, "mdmt-label"), "MDMT, as the input gives it ......");
    EXPECT_EQ(f.named_marks(k, "mdmt", 1, 2), (std::vector<std::string>{"-20 F", "-"}));
    EXPECT_EQ(f.named_marks(k, "passes", 1, 2), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(f.named(k, "note"), "No MDMT of a part is worked out: the MDMT page says why.");
}

TEST_F(CoverSheet, TheConditionsOfAnSiRunInItsUnits) {
    // A BEU U-tube exchanger in SI under design code 3 (no MDMT pages): shell
    // 622 x 16 mm (inside 590 mm), tubes 6096 mm, class C, rear end U (code
    // 71); no rear tubesheet; a pneumatic test; a static head on the shell
    // side.
    B_LINEM(2);
    UNIT_SYSTEM() = 2.0f;
    CODE_FAMILY() = 3.0f;
    DESIGN_CODE() = 3.0f;  // its pages keep the input's bar
    PageFixture::set_master(ZTYP, {{1, 11.0f}, {2, 21.0f}, {3, 71.0f}});
    PageFixture::set_master(ZMAT, {{17, 1109.0f}, {11, 1077.0f}});
    TEMA_CLASS() = 2.0f;
    ZOD(1) = 622.0f;
    ZTKS(1) = 16.0f;
    ZDIMB(38) = 6096.0f;
    EXCHANGER_TYPE() = 2.0f;
    RAW_INPUT(in::kPneumaticTest) = 2.0f;
    ZARR19(41) = 10.0f;  // bar
    ZARR19(42) = 40.0f;
    ZARR17(41) = 0.1046f;  // static head, bar
    ZNO(slot::kShellSide) = 200.0f;
    ZNO(slot::kTubeSide) = 180.0f;
    ZMAT(slot::kShellSide) = 11.0f;  // 1.1 x 10 bar
    ZMAT(slot::kTubeSide) = 44.0f;
    ZDIMA(slot::kShellSide) = 1.5f;
    ZDIMA(slot::kTubeSide) = 3.0f;
    ZDIMA(slot::kTubesheetShellSide) = 1.5f;
    ZDIMA(slot::kTubesheetTubeSide) = 3.0f;
    ZDIMC(slot::kShellSide) = 1.0f;
    ZDIMC(slot::kTubeSide) = 2.0f;

    write_cover_sheet("DO ");
    f.expect_templates_match();
    // No title lines: one dash.
    EXPECT_EQ(f.named("B_DN0005", "title"), "-");
    const std::string k = "B_DN0006";
    EXPECT_EQ(f.named(k, "exchanger"), "BEU, size 590-6096 mm, TEMA class C: U-tube bundle");
    EXPECT_EQ(f.named(k, "units"), "SI: pressure bar, stress N/mm2, temperature C, length mm");
    EXPECT_EQ(f.named_marks(k, "p-design", 1, 2), (std::vector<std::string>{"10 bar", "40 bar"}));
    EXPECT_EQ(f.named(k, "head-label"), "Static head, added to P ..........");
    EXPECT_EQ(f.named_marks(k, "head", 1, 2), (std::vector<std::string>{"0.1046 bar", "-"}));
    EXPECT_EQ(f.named_marks(k, "p-external", 1, 2), (std::vector<std::string>{"-", "-"}));
    EXPECT_EQ(f.named(k, "t-external-label"), "");
    EXPECT_EQ(f.named_marks(k, "t-design", 1, 2), (std::vector<std::string>{"200 C", "180 C"}));
    EXPECT_EQ(f.named(k, "test-label"), "Test pressure, pneumatic ......... Pt");
    EXPECT_EQ(f.named_marks(k, "test", 1, 2), (std::vector<std::string>{"11 bar", "44 bar"}));
    EXPECT_EQ(f.named_marks(k, "c", 1, 2), (std::vector<std::string>{"1.5 mm", "3 mm"}));
    EXPECT_EQ(f.named_marks(k, "front", 1, 2), (std::vector<std::string>{"1.5 mm", "3 mm"}));
    // One tubesheet: no rear row; no MDMT pages and no MDMT given: no MDMT
    // row and no note.
    EXPECT_EQ(f.named(k, "rear-label"), "");
    EXPECT_EQ(f.named(k, "mdmt-label"), "");
    EXPECT_EQ(f.named(k, "note"), "");

    // An MDMT given still shows under a code without MDMT pages, in C.
    f.pages.clear();
    RAW_INPUT(in::kTubeSideMdmt) = -29.0f;
    write_cover_sheet("DO ");
    EXPECT_EQ(f.named_marks(k, "mdmt", 1, 2), (std::vector<std::string>{"-", "-29 C"}));
    EXPECT_EQ(f.named(k, "note"), "");

    // Under ASME rules the MAWP list, the test table and the pages show the
    // pressures in N/mm2: so does the sheet, the input's bar divided by 10:
    // 10 bar = 1 N/mm2, 40 bar = 4 N/mm2, 0.1046 bar = 0.01046 N/mm2, the
    // test 11 bar = 1.1 N/mm2 and 44 bar = 4.4 N/mm2.
    f.pages.clear();
    CODE_FAMILY() = 1.0f;
    DESIGN_CODE() = 1.0f;
    UNIT_SYSTEM_SLOT() = 2.0f;  // input processing keeps it at the run's units
    write_cover_sheet("DO ");
    EXPECT_EQ(f.named(k, "units"), "SI: pressure and stress N/mm2, temperature C, length mm");
    EXPECT_EQ(f.named_marks(k, "p-design", 1, 2), (std::vector<std::string>{"1 N/mm2", "4 N/mm2"}));
    EXPECT_EQ(f.named_marks(k, "head", 1, 2), (std::vector<std::string>{"0.0105 N/mm2", "-"}));
    EXPECT_EQ(f.named_marks(k, "test", 1, 2), (std::vector<std::string>{"1.1 N/mm2", "4.4 N/mm2"}));
}

TEST_F(CoverSheet, WithoutATubeBundleTheTubeSideShowsDashes) {
    B_LINEM(1);
    UNIT_SYSTEM() = 1.0f;
    CODE_FAMILY() = 1.0f;
    bem();
    EXCHANGER_TYPE() = 5.0f;
    ZARR19(41) = 150.0f;
    ZARR19(42) = 240.0f;  // left from the input: no tube side to show it on
    ZNO(slot::kShellSide) = 300.0f;
    ZNO(slot::kTubeSide) = 300.0f;
    ZMAT(slot::kShellSide) = 195.0f;
    ZDIMA(slot::kShellSide) = 0.125f;
    ZDIMC(slot::kShellSide) = 1.0f;
    ZDIMC(slot::kTubeSide) = 2.0f;
    RAW_INPUT(in::kTubeSideMdmt) = -20.0f;
    write_cover_sheet("DO ");
    f.expect_templates_match();
    const std::string k = "B_DN0006";
    // No tubes: the shell's inside diameter, 24 - 2 x 0.375 = 23.25 in, shown
    // whole as the designation shows it.
    EXPECT_EQ(f.named(k, "exchanger"), "BEM, shell inside diameter 23 in, TEMA class B: no tube bundle");
    for (const char* name : {"p-design", "t-design", "test", "c", "mdmt", "passes"})
        EXPECT_EQ(f.named(k, name, 2), "-") << name;
    EXPECT_EQ(f.named(k, "p-design"), "150 psi");
    EXPECT_EQ(f.named(k, "front-label"), "");
    EXPECT_EQ(f.named(k, "rear-label"), "");
}

}  // namespace
