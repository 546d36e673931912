// The last stretches of the Division 1 fixed-tubesheet report: the nozzle
// position page, the tubesheet metal-temperature pages, the untubed segment,
// the per-case arrays for the host, the pages of the user's further load
// cases and the largest required thicknesses. Conditions as tables of
// cases, values field by field in US and SI units.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "checks/fitting_locations.h"
#include "common/component_master.h"
#include "common/component_store.h"
#include "common/raw_input.h"
#include "common/report_data.h"
#include "common/run_control.h"
#include "common/ts_metal_temp.h"
#include "common/tube_joint.h"
#include "common/untubed_plate_data.h"
#include "services/results_file.h"
#include "report/line_composer.h"
#include "report_sections/frame/tubesheet_closing_pages.h"
#include "report_sections/fixed_div1/fixed_div1_pages.h"
#include "report_sections/fixed_div1/fixed_div1_report.h"
#include "report_sections/fixed_div1/fixed_div1_words.h"
#include "report_sections/frame/load_case_names.h"
#include "report_sections/page_fixture.h"
#include "report_sections/frame/thickness_results.h"
#include "test_support.h"
#include "tubesheets/asme/uhx_fixed_blocks.h"
#include "tubesheets/asme/uhx_fixed_section.h"

namespace {

using Strings = std::vector<std::string>;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

const Strings kKeys = {"B_NP0106", "B_MA0001", "B_MA0002", "B_MB0054",
                       "B_MB0057", "B_MB0095", "B_MB0096", "B_MB0146"};

struct Fixture : PageFixture {
    std::string results = run.work + "RUN.ZTR";
    // units: 1 US customary, 2 SI. The stretches are called directly with
    // the words the report's entry would have settled: tubesheet 11, set 1,
    // column 1, 13 case rows, the page-pair counter at -1 (the next step
    // writes no heading).
    explicit Fixture(int units = 2) : PageFixture({"B_NP", "B_MA", "B_MB"}) {
        B_LINEM(units);
        UNIT_SYSTEM() = static_cast<float>(units);
        UNIT_SYSTEM_SLOT() = static_cast<float>(units);
        RTF_FLAG = 0;
        FORM_REPLY.assign(" ");
        EXCHANGER_TYPE() = 1.0f;
        DESIGN_CODE() = 1.0f;
        FixedDiv1Words& W = FIXED_DIV1_WORDS;
        W.destination.assign("DO ");
        W.tubesheet = 11;
        W.side = 1;
        W.differs = 0;
        W.result_set = 1;
        W.column = 1;
        W.case_rows = 13;
        W.page_counter = -1;
        W.config_letter.assign("b");
        open_results_file(results.c_str());
    }
    ~Fixture() {
        close_results_file();
        RTF_FLAG = 0;
    }
    std::string results_text() {
        std::fflush(RESULTS_FILE);
        return read_file(results);
    }
    Strings outline() const { return zto_outline(run.zto_lines(), kKeys); }
    // The fields of `key` under the given marks: (name, its count among
    // the marks of that name).
    Strings named_fields(const std::string& key, std::initializer_list<std::pair<const char*, int>> marks) const {
        Strings out;
        for (const auto& [name, mark] : marks) out.push_back(named(key, name, mark));
        return out;
    }
};

std::string unit(int units, const char* us, const char* si) { return units == 1 ? us : si; }

}  // namespace

// ---- nozzle position ----

// The page comes only with a clear distance above 0; its values stand in
// the order of the shell and the two channel cylinders, then per case.
// E00L8200 shows up to four decimals in US units and two in SI, trailing
// zeros dropped: values of two decimals read the same in both.
TEST(FixedDiv1PositionPages, NozzlePositionPage) {
    struct Case {
        const char* what;
        float distances[4];
        bool page;
    };
    const Case cases[] = {
        {"no nozzle too close", {0, 0, 0, 0}, false},
        {"a negative distance", {-5, 0, 0, -5}, false},
        {"shell at the front tubesheet, 12", {0, 12, 0, 0}, true},
    };
    for (const Case& c : cases)
        for (int units : {1, 2}) {
            Fixture f(units);
            DiscontinuityTable& t = DISCONTINUITY_TABLE;
            for (int k = 1; k <= 3; ++k) {
                t.diameter(k) = 600.25f + static_cast<float>(k);  // 601.25, 602.25, 603.25
                t.thickness(k) = 10.5f + static_cast<float>(k);   // 11.5, 12.5, 13.5
                t.limit(k) = 140.75f + static_cast<float>(k);     // 141.75, 142.75, 143.75
            }
            for (int k = 1; k <= 4; ++k) {
                t.edge_distance(k) = c.distances[k - 1];
                t.opening(k) = 200.5f + static_cast<float>(k);
                t.opening_limit(k) = 180.25f;
                t.case_limit(k) = 141.75f;
            }
            fx_position_pages();
            EXPECT_EQ(f.page("B_NP0106") != nullptr, c.page) << c.what;
            if (!c.page) continue;
            EXPECT_EQ(f.named_fields("B_NP0106", {{"D", 1}, {"D", 2}, {"D", 3}, {"t", 1}, {"t", 2}, {"t", 3},
                                                  {"limit", 1}, {"limit", 2}, {"limit", 3}, {"unit", 1}}),
                      (Strings{"601.25", "602.25", "603.25", "11.5", "12.5", "13.5", "141.75", "142.75", "143.75",
                               unit(units, "in", "mm")}))
                << units;
            EXPECT_EQ(f.named_fields("B_NP0106", {{"opening", 1}, {"opening", 2}, {"opening", 3}, {"opening", 4},
                                                  {"0.3D", 1}, {"0.3D", 2}, {"0.3D", 3}, {"0.3D", 4}, {"case-limit", 1},
                                                  {"case-limit", 2}, {"case-limit", 3}, {"case-limit", 4}}),
                      (Strings{"201.5", "202.5", "203.5", "204.5", "180.25", "180.25", "180.25", "180.25", "141.75",
                               "141.75", "141.75", "141.75"}))
                << units;
            // The limit over the distance where a nozzle lies within it.
            EXPECT_EQ(f.named_marks("B_NP0106", "relation", 1, 4), (Strings{"", ">", "", ""}));
            // Whole numbers: "12.0" under the US digit 8, "12" under two
            // decimals; the nozzle within its limit marked.
            EXPECT_EQ(f.named_fields("B_NP0106", {{"distance", 1}, {"mark", 1}, {"distance", 2}, {"mark", 2},
                                                  {"distance", 3}, {"mark", 3}, {"distance", 4}, {"mark", 4}}),
                      (units == 1 ? Strings{"0.0", "", "12.0", "*", "0.0", "", "0.0", ""}
                                  : Strings{"0", "", "12", "*", "0", "", "0", ""}));
            EXPECT_EQ(f.named("B_NP0106", "legend"), kNozzleJunctionLegend);
            // No heading step: the counter is left as it was.
            EXPECT_EQ(FIXED_DIV1_WORDS.page_counter, -1);
            f.expect_templates_match();
        }
}

// ---- metal temperatures ----

// Both film coefficients above 0 give the two pages; the area formulas
// follow the pattern code (2 or below: the half bore of the triangle) and
// become equation keys in RTF output; B_MA0002 shows the governing row cut
// to a whole row, 1 when none governs, at most 13.
TEST(FixedDiv1PositionPages, MetalTemperaturePages) {
    struct Case {
        const char* what;
        float hs, ht, pattern;
        int rtf;
        float governing;
        bool pages;
        const char *ap, *at;
        float ts_shown;  // Ts of the row shown: 100.5 + row
    };
    const Case cases[] = {
        {"hs 0", 0, 8.5f, 3, 0, 1, false, "", "", 0},
        {"ht 0", 8.5f, 0, 3, 0, 1, false, "", "", 0},
        {"pattern 2, governing 0", 120.5f, 8.5f, 2, 0, 0, true, "0.433*p**2-Pi/8*d**2", "(Pi*d*L)/2", 101.5f},
        {"pattern 1, governing 5.7", 120.5f, 8.5f, 1, 0, 5.7f, true, "0.433*p**2-Pi/8*d**2", "(Pi*d*L)/2", 105.5f},
        {"pattern 3, governing 17", 120.5f, 8.5f, 3, 0, 17, true, "p**2-Pi/4*d**2", "Pi*d*L", 113.5f},
        {"pattern not a number", 120.5f, 8.5f, kNaN, 0, 2, true, "p**2-Pi/4*d**2", "Pi*d*L", 102.5f},
        {"RTF, pattern 2", 120.5f, 8.5f, 2, 1, 1, true, "EQUATION00165", "EQUATION00164", 101.5f},
        {"RTF, pattern 4", 120.5f, 8.5f, 4, 1, 1, true, "EQUATION00167", "EQUATION00166", 101.5f},
    };
    for (const Case& c : cases)
        for (int units : {1, 2}) {
            Fixture f(units);
            FIXED_DIV1_WORDS.page_counter = 0;
            RTF_FLAG = c.rtf;
            FIXED_DIV1_WORDS.governing_row = c.governing;
            TS_METAL_TEMP(tmt::kShellFilm) = c.hs;
            TS_METAL_TEMP(tmt::kTubeFilm) = c.ht;
            TS_METAL_TEMP(tmt::kPattern) = c.pattern;
            TS_METAL_TEMP(tmt::kConductivity) = 26.5f;
            TS_METAL_TEMP(tmt::kLengthConverted) = 0.0625f;
            TS_METAL_TEMP(tmt::kThickness) = 0.75f;
            TS_METAL_TEMP(tmt::kPitch) = 1.25f;
            TS_METAL_TEMP(tmt::kTubeInsideDiameter) = 0.75f;
            TS_METAL_TEMP(tmt::kConductance) = 424.0f;
            TS_METAL_TEMP(tmt::kLigamentArea) = 0.2345f;
            TS_METAL_TEMP(tmt::kHeatedPerimeter) = 1.767f;
            TS_METAL_TEMP(tmt::kFinParameter) = 1.234f;
            TS_METAL_TEMP(tmt::kFinFactor) = 2.468f;
            for (int r = 1; r <= 13; ++r) {
                TS_METAL_TEMP_CASE(tmt::kCaseShellFluid, r) = 100.5f + static_cast<float>(r);
                TS_METAL_TEMP_CASE(tmt::kCaseT4, r) = 50.5f;
            }
            fx_position_pages();
            EXPECT_EQ(f.outline(), (c.pages ? Strings{"B_MA0001", "PB", "B_MA0002"} : Strings{})) << c.what;
            if (!c.pages) continue;
            const std::string film = unit(units, " Btu/(ft2*h*F)", " W/(m2*K)");
            const std::string length = unit(units, " in", " mm");
            // E00A1100: one decimal; E00A8500 five in SI, up to four in US;
            // E00A8200 two in SI, up to four in US; E00A3300 and E00L3300 three.
            EXPECT_EQ(f.named_fields("B_MA0001", {{"hs", 1}, {"ht", 1}, {"k", 1}, {"L'", 1}, {"L", 1}, {"p", 1},
                                                  {"d", 1}, {"k/L'", 1}, {"Ap-formula", 1}, {"Ap", 1},
                                                  {"At-formula", 1}, {"At", 1}, {"G", 1}, {"Lambda", 1}}),
                      (Strings{"120.5" + film, "8.5" + film, "26.5" + unit(units, " Btu/(ft*h*F)", " W/(m*K)"),
                               "0.0625" + unit(units, " ft", " m"), "0.75" + length, "1.25" + length,
                               "0.75" + length, "424" + film, c.ap, "0.235" + unit(units, " in2", " mm2"), c.at,
                               "1.767" + unit(units, " in2", " mm2"), "1.234", "2.468"}))
                << c.what << " units " << units;
            const std::string degrees = unit(units, " F", " C");
            char shown[16];
            std::snprintf(shown, sizeof shown, "%.1f", static_cast<double>(c.ts_shown));
            EXPECT_EQ(f.named("B_MA0002", "Ts"), shown + degrees) << c.what;
            EXPECT_EQ(f.named("B_MA0002", "T4"), "50.5" + degrees) << c.what;
            f.expect_templates_match();
        }
}

// ---- untubed segment ----

// The page's conditions: component 39 of type 5 alone, the switch, either
// side's thickness above its limit, a segment deeper than 0.15 of the shell
// diameter (exactly 0.15 is not; a shell diameter of 0 is not); the extra
// heading after the front tubesheet's page when the tubesheets differ.
TEST(FixedDiv1PositionPages, UntubedSegmentPage) {
    struct Case {
        const char* what;
        float type39, switch37, limit1, limit2, height, shell;
        std::int64_t side, differs;
        Strings outline;
        float headings = 0;  // the counter's step writes none (-1 to 0)
    };
    const Strings page = {"B_MB0054"};
    const Case cases[] = {
        {"nothing asks", 0, 0, 2, 2, 4, 40, 1, 0, {}},
        {"component 39 of type 5", 5, 0, 2, 2, 4, 40, 1, 0, page},
        {"switch 1", 0, 1, 2, 2, 4, 40, 1, 0, page},
        {"side 1 above its limit", 0, 0, 0.5f, 2, 4, 40, 1, 0, page},
        {"side 2 above its limit", 0, 0, 2, 0.5f, 4, 40, 1, 0, page},
        {"ratio exactly 0.15", 0, 0, 2, 2, 6, 40, 1, 0, {}},
        {"ratio 0.2", 0, 0, 2, 2, 8, 40, 1, 0, page},
        {"shell diameter 0", 0, 0, 2, 2, 8, 0, 1, 0, {}},
        {"front, tubesheets differ", 5, 0, 2, 2, 4, 40, 1, 1, page, 1},
        {"rear, tubesheets differ", 5, 0, 2, 2, 4, 40, 2, 1, page},
        {"no page, tubesheets differ", 0, 0, 2, 2, 4, 40, 1, 1, {}},
    };
    for (const Case& c : cases) {
        Fixture f(1);
        FIXED_DIV1_WORDS.side = c.side;
        FIXED_DIV1_WORDS.differs = c.differs;
        ZTYP(comp::kBaffles) = c.type39;
        ZARR16(comp::kTubeProjections) = c.switch37;
        ZDIMF(comp::kFrontCladding) = c.limit1;
        ZDIMF(comp::kRearCladding) = c.limit2;
        ZDIMH(comp::kShell) = c.shell;
        UntubedPlateDataBlock& u = UNTUBED_PLATE_DATA;
        u.UP_H = c.height;
        u.UP_T1(1) = u.UP_T1(2) = 1.0f;
        const float before = RUN_CONTROL(rc::kPageWord);
        fx_position_pages();
        EXPECT_EQ(f.outline(), c.outline) << c.what;
        // The extra heading leaves the page-pair counter alone.
        EXPECT_EQ(RUN_CONTROL(rc::kPageWord) - before, c.headings) << c.what;
        EXPECT_EQ(FIXED_DIV1_WORDS.page_counter, c.outline.empty() ? -1 : 0) << c.what;
        f.expect_templates_match();
    }
}

// The values of the tubesheet's side; E shows 1 and the work area's
// tubesheet modulus (record 1, word 5) stays as it was.
// Hand check of t (side 2, US): d = 4, D = 26, Z = 3.4 - 2.4*4/26 = 3.0308,
// at most 2.5; t = 4*sqrt(2.5*0.33*150/17500 + 6*50000*2.5/(17500*94.25*16))
// = 4*sqrt(0.007071 + 0.028420) = 0.7537 in.
TEST(FixedDiv1PositionPages, UntubedSegmentValues) {
    for (int units : {1, 2}) {
        Fixture f(units);
        FIXED_DIV1_WORDS.side = 2;
        ZTYP(comp::kBaffles) = 5.0f;
        COMPONENT_WORKAREA(uxr::kTubesheetModulus) = 28.3e6f;
        UntubedPlateDataBlock& u = UNTUBED_PLATE_DATA;
        u.UP_DS = 4.0f;
        u.UP_DL = 26.0f;
        u.UP_P = 150.0f;
        u.UP_C = 0.33f;
        u.UP_Z0 = 3.031f;
        u.UP_Z = 2.5f;
        u.UP_S(1) = 99.0f;  // the other side
        u.UP_S(2) = 17500.0f;
        u.UP_BC(2) = 30.0f;
        u.UP_L(2) = 94.25f;
        u.UP_W(2) = 50000.0f;
        u.UP_HG(2) = 2.5f;
        u.UP_T1(2) = 0.7537f;
        fx_position_pages();
        const std::string stress = unit(units, " psi", " N/mm2");
        // E00A8200: up to four decimals in US units ("4.0" keeps its point),
        // two in SI; E00A13000: one decimal US, three SI; E00A00000 none.
        const Strings lengths = units == 1 ? Strings{"4.0 in", "26.0 in", "30.0 in", "94.25 in", "2.5 in", "0.7537 in"}
                                           : Strings{"4 mm", "26 mm", "30 mm", "94.25 mm", "2.5 mm", "0.75 mm"};
        EXPECT_EQ(f.named_fields("B_MB0054", {{"d", 1}, {"D", 1}, {"P", 1}, {"S", 1}, {"C", 1}, {"E", 1}, {"Z0", 1},
                                              {"Z", 1}, {"G", 1}, {"L", 1}, {"W", 1}, {"hG", 1}, {"t", 1}}),
                  (Strings{lengths[0], lengths[1], "150" + stress, "17500" + stress, "0.33", "1", "3.031", "2.5",
                           lengths[2], lengths[3], "50000" + unit(units, " lbf", " N"), lengths[4], lengths[5]}))
            << units;
        EXPECT_EQ(COMPONENT_WORKAREA(uxr::kTubesheetModulus), 28.3e6f);
        f.expect_templates_match();
    }
}

// ---- result arrays ----

// The nineteen arrays of the front tubesheet's call, each from its table;
// the rear tubesheet's call sends none; trailing zeros are cut, inner zeros
// are empty elements, a table of zeros sends no line.
TEST(FixedDiv1ResultArrays, ArraysOfTheFrontTubesheet) {
    struct Case {
        std::int64_t tubesheet;
        bool arrays;
    };
    for (const Case& c : {Case{11, true}, Case{12, false}}) {
        Fixture f(1);
        auto set = [](int table, std::int64_t word, float v) { UHX_RESULT_TABLES.table(table)(word) = v; };
        set(93, 3, 2.25f);   // sigma_t,1: element 3 and 5 of set 1
        set(93, 5, 1.5f);
        set(91, 104, 0.75f);  // Ft,max: last element of set 1, set 2 empty
        set(90, 1, 0.5f);     // Ft,min
        set(0, 1, 150.0f);    // Ps of case 1
        set(1, 1, 25.0f);     // Pt of case 1
        set(30, 208, 9.0f);   // channel stress: the last element of set 2
        // No section is stored: the call writes no page but sends its arrays.
        RAW_INPUT(331) = 0.0f;
        B_FXTSR1("DO ", c.tubesheet, 0);
        const std::string text = f.results_text();
        EXPECT_EQ(text.find("Ar_SigmaFtMin,0,5\n , \n , \n2.250000, \n , \n1.500000, \n") != std::string::npos,
                  c.arrays)
            << c.tubesheet;
        EXPECT_EQ(text.find("Ar_FtMax,0,104\n") != std::string::npos, c.arrays);
        EXPECT_EQ(text.find("Ar_FtMin,0,1\n0.500000, \n") != std::string::npos, c.arrays);
        EXPECT_EQ(text.find("ArPressCasesSS,0,1\n150.000000, \n") != std::string::npos, c.arrays);
        EXPECT_EQ(text.find("ArPressCasesTS,0,1\n25.000000, \n") != std::string::npos, c.arrays);
        EXPECT_EQ(text.find("Arsigma_cOut,0,208\n") != std::string::npos, c.arrays);
        // Tables of zeros: no line at all.
        EXPECT_EQ(text.find("ArQ3Orig"), std::string::npos);
        EXPECT_EQ(text.find("Ar_SigmaFtMax"), std::string::npos);
        // Order: Ar_SigmaFtMin before Ar_FtMin before Ar_FtMax before the pressures.
        if (c.arrays) {
            EXPECT_LT(text.find("Ar_SigmaFtMin"), text.find("Ar_FtMin"));
            EXPECT_LT(text.find("Ar_FtMin"), text.find("Ar_FtMax"));
            EXPECT_LT(text.find("Ar_FtMax"), text.find("ArPressCasesSS"));
            EXPECT_LT(text.find("ArPressCasesTS"), text.find("Arsigma_cOut"));
        }
    }
}

// ---- minimum thickness results ----

// The largest value over both sets, both sides, every row up to the count
// and the four columns; 0 or less sends nothing.
TEST(FixedDiv1ThicknessResults, LargestRequiredThicknesses) {
    struct Case {
        const char* what;
        std::int64_t rows;
        Strings lines;
    };
    const Case cases[] = {
        {"13 rows", 13, {"TubShThkMinBendMax,1.250000,0", "TubShThkMinShearMax,0.875000,0"}},
        // Row 13 holds the shear maximum: without it the next is 0.5.
        {"12 rows", 12, {"TubShThkMinBendMax,1.250000,0", "TubShThkMinShearMax,0.500000,0"}},
        {"no rows", 0, {}},
    };
    for (const Case& c : cases) {
        Fixture f(1);
        UHX_RESULT(45, 1, 2, 3, 1) = 1.25f;   // bending: set 1, side 2, row 3
        UHX_RESULT(45, 4, 1, 1, 2) = 0.75f;
        UHX_RESULT(45, 2, 1, 2, 1) = -3.0f;
        UHX_RESULT(46, 4, 1, 13, 2) = 0.875f;  // shear: set 2, side 1, row 13, column 4
        UHX_RESULT(46, 1, 1, 1, 1) = 0.5f;
        UHX_RESULT(46, 2, 2, 5, 2) = kNaN;
        write_minimum_thickness_results(c.rows);
        Strings lines;
        const std::string text = f.results_text();
        for (std::size_t at = text.find("TubShThk"); at != std::string::npos; at = text.find("TubShThk", at + 1))
            lines.push_back(text.substr(at, text.find('\n', at) - at));
        EXPECT_EQ(lines, c.lines) << c.what;
    }
    // Nothing above 0: no line.
    Fixture f(1);
    UHX_RESULT(45, 1, 1, 1, 1) = -1.0f;
    write_minimum_thickness_results(13);
    EXPECT_EQ(f.results_text().find("TubShThk"), std::string::npos);
}

// ---- user load cases ----

namespace {

// The user's operating-case input: entry `entry` of one of the four arrays.
void user_entry(int which, int entry, float v) {
    TubeJointDataBlock& t = TUBE_JOINT_DATA_BLOCK;
    switch (which) {
        case 0: t.operating_tube_temperature(entry) = v; break;
        case 1: t.operating_shell_temperature(entry) = v; break;
        case 2: t.operating_tube_pressure(entry) = v; break;
        default: t.operating_shell_pressure(entry) = v; break;
    }
}

}  // namespace

// The four pages come with the user's cases (the word 2), item 1105 not 2
// and a value in an entry 5-10; the results go out on every call.
TEST(FixedDiv1UserCases, PagesAndResults) {
    struct Case {
        const char* what;
        float user_cases, item1105;
        int which, entry;
        float value;
        bool pages_arg, pages;
    };
    const Case cases[] = {
        {"entry 5 tube temperature", 2, 0, 0, 5, 300, true, true},
        {"entry 10 shell pressure not a number", 2, 0, 3, 10, kNaN, true, true},
        {"entry 6 shell temperature, item 1105 = 2", 2, 2, 1, 6, 300, true, false},
        {"only entry 4", 2, 0, 2, 4, 50, true, false},
        {"standard cases", 0, 0, 2, 7, 50, true, false},
        {"section not stored", 2, 0, 0, 5, 300, false, false},
    };
    for (const Case& c : cases) {
        Fixture f(1);
        FIXED_DIV1_WORDS.user_cases = c.user_cases;
        RAW_INPUT(1105) = c.item1105;
        user_entry(c.which, c.entry, c.value);
        UHX_RESULT(45, 1, 2, 3, 1) = 1.25f;
        FIXED_DIV1_WORDS.page_counter = 0;
        fx_user_case_pages(c.pages_arg);
        // Pair rule from 0: 0057 (1), 0095 PB, 0096 (1), 0146 PB.
        EXPECT_EQ(f.outline(), (c.pages ? Strings{"B_MB0057", "PB", "B_MB0095", "B_MB0096", "PB", "B_MB0146"}
                                        : Strings{}))
            << c.what;
        EXPECT_NE(f.results_text().find("TubShThkMinBendMax,1.250000,0\n"), std::string::npos) << c.what;
        f.expect_templates_match();
    }
}

// Rows 9-13 of the report's column, side and set: the dashes of zeros, the
// display factor, the marks added by failure flags (given thickness) or the
// governing row (sized thickness), the names and their dashes, the
// membrane-stress signs and the joint column of the joint type.
TEST(FixedDiv1UserCases, RowValues) {
    struct Case {
        const char* what;
        int units;
        float unit_slot;  // input unit code: the display factor 1, 10, 100
        float given_thickness, governing, joint_type;
        Strings pt, marks, names_0096, wt_allowable;
        int rtf = 0;
    };
    const Case cases[] = {
        // Pt of rows 9-13: 0, 2.5, 0.04, 0, 0 times the factor; E00L1300 one
        // decimal in US units (0.04 shows "0", not "-"), three in SI.
        // Joint type 4 takes column 2, 10 column 3, 0 (bounded to 1) column 10.
        {"US, sized, governing 11, joint 4", 1, 1, 0, 11, 4,
         {"-", "2.5", "0", "-", "-"}, {"", "", "max", "", ""}, {"Start-", "-", "-", "-", "-"}, {"100", "1200"}},
        // With a given thickness the failed rows (9 and 12) carry the
        // failure mark "*", not the governing row's "max".
        {"SI x10, given thickness, joint 10", 2, 2, 1.5f, 11, 10,
         {"-", "25", "0.4", "-", "-"}, {"*", "", "", "*", ""}, {"Start-", "-", "-", "-", "-"}, {"100", "1300"}},
        {"SI, factor 100, sized, none governs, joint 0", 2, 3, 0, 0, 0,
         {"-", "250", "4", "-", "-"}, {"", "", "", "", ""}, {"Start-", "-", "-", "-", "-"}, {"100", "2000"}},
        // RTF output: the same "W00L06" names, the RTF report laying the
        // page of the .ZTO.
        {"RTF", 2, 3, 0, 0, 0,
         {"-", "250", "4", "-", "-"}, {"", "", "", "", ""}, {"Start-", "-", "-", "-", "-"}, {"100", "2000"}, 1},
    };
    for (const Case& c : cases) {
        Fixture f(c.units);
        RTF_FLAG = c.rtf;
        FixedDiv1Words& W = FIXED_DIV1_WORDS;
        W.user_cases = 2.0f;
        W.side = 2;
        W.result_set = 2;
        W.column = 2;
        W.governing_row = c.governing;
        for (int r = 1; r <= 13; ++r) W.mark(fxmark::kThickness, r).assign("");
        UNIT_SYSTEM_SLOT() = c.unit_slot;
        COMPONENT_WORKAREA(uxr::kHNom) = c.given_thickness;
        user_entry(0, 5, 300.0f);
        LOAD_CASE_NAMES(9).assign("Start-up");
        auto put = [](int m, std::int64_t r, float v) { UHX_STORE(m, 2, 2, r, 2) = v; };
        put(1, 10, 2.5f);    // Pt of row 10
        put(1, 11, 0.04f);   // Pt of row 11
        UHX_STORE(1, 1, 2, 9, 2) = 9.0f;  // decoy: column 1
        put(17, 9, 1.0f);    // failed with the given thickness: rows 9 and 12
        put(17, 12, 1.0f);
        // Membrane stress of row 9 negative, row 10 zero.
        UHX_RESULT(97, 2, 2, 9, 2) = -40.25f;
        UHX_RESULT(99, 2, 2, 9, 2) = 120.0f;
        UHX_RESULT(84, 2, 2, 9, 2) = 100.0f;  // Wt of row 9
        TUBE_JOINT_DATA(tjd::kJointType) = c.joint_type;
        // Joint type 4 maps to column 2, 10 and 0 (bounded to 1) to 3 and 10.
        for (std::int64_t col = 1; col <= 10; ++col) TJD_FIRST_LIMITED(9, col) = 1000.0f + 100.0f * col;
        fx_user_case_pages(true);
        ASSERT_NE(f.page("B_MB0057"), nullptr) << c.what;
        // The titles cite the Division 1 rule.
        EXPECT_EQ(f.page("B_MB0057")->reference, "ASME VIII-1 UHX-13") << c.what;
        EXPECT_EQ(f.page("B_MB0095")->reference, "ASME VIII-1 UHX-13") << c.what;
        EXPECT_EQ(f.page("B_MB0096")->reference, "ASME VIII-1 UHX-13.5.11") << c.what;
        EXPECT_EQ(f.named_marks("B_MB0057", "Pt", 1, 5), c.pt) << c.what;
        EXPECT_EQ(f.named_marks("B_MB0057", "mark", 1, 5), c.marks) << c.what;
        // "W00L06": the first six characters of the 40, RTF output or not.
        EXPECT_EQ(f.named("B_MB0057", "name"), c.names_0096[0]) << c.what;
        EXPECT_EQ(f.named("B_MB0057", "name", 2), "") << c.what;  // a blank name stays blank here
        EXPECT_EQ(f.named_marks("B_MB0096", "name", 1, 5), c.names_0096) << c.what;
        // |sigma_s,m| 40.25 and 0; sigma_s,m -40.25 and "-"; -Ss,c -120 and
        // "-". E00L0200: no decimals in US units, two in SI.
        const std::string magnitude = c.units == 1 ? "40" : "40.25";
        EXPECT_EQ(f.named_marks("B_MB0096", "sigma", 1, 2), (Strings{magnitude, "0"})) << c.what;
        EXPECT_EQ(f.named_marks("B_MB0096", "sigma-c", 1, 2), (Strings{"-" + magnitude, "-"})) << c.what;
        EXPECT_EQ(f.named_marks("B_MB0096", "Ss,c", 1, 2), (Strings{"-120", "-"})) << c.what;
        EXPECT_EQ(f.named_fields("B_MB0146", {{"Wt", 1}}), (Strings{c.wt_allowable[0]})) << c.what;
        EXPECT_EQ(f.named("B_MB0146", "first"), c.wt_allowable[1]) << c.what;
        f.expect_templates_match();
    }
}

// ---- the shipped example ----

namespace {

struct ExampleOutput {
    Strings lines;  // the .ZTO lines, text part, trailing blanks dropped
    std::string results;
};

ExampleOutput run_shipped(const std::string& name) {
    TempFolder work;
    ExampleOutput out;
    write_file(work.file(name + ".ZTT"), read_file(std::string(QEL_SOURCE_DIR) + "/examples/" + name + ".ZTT"));
    const std::string command = std::string(QEL_HOST_BINARY) + " " + work.file(name + ".ZTT") + " >/dev/null 2>&1";
    if (!host_run_completed(std::system(command.c_str()))) return out;
    out.results = read_file(work.file(name + ".ZTR"));
    const std::string zto = read_file(work.file(name + ".ZTO"));
    out.lines = zto_text_lines(zto);
    return out;
}

// The blank-separated words of a line after its first `label` characters.
Strings words_after(const Strings& lines, const std::string& title, const std::string& start, std::size_t label) {
    auto l = std::find_if(lines.begin(), lines.end(), [&](const std::string& x) { return x.rfind(title, 0) == 0; });
    for (; l != lines.end(); ++l)
        if (l->rfind(start, 0) == 0) break;
    if (l == lines.end()) return {"<none: " + start + ">"};
    Strings out;
    std::string word;
    for (std::size_t i = label; i <= l->size(); ++i) {
        if (i == l->size() || (*l)[i] == ' ') {
            if (!word.empty()) out.push_back(word);
            word.clear();
        } else {
            word.push_back((*l)[i]);
        }
    }
    return out;
}

}  // namespace

// BEM_UC6: six user cases (cases 5 and 6 in case rows 9 and 10) and the film
// coefficients hs = 150, ht = 250 Btu/(ft2 h F). The metal-temperature data
// agree with their formulas: L' = 2.0/12 = 0.1667 ft (the tubesheets of
// the bonnets' gasketed flanges, their named cases analysed at their own
// temperatures); d = 0.75 - 2*0.065 = 0.62 in; k/L' = 30/0.16667 = 180;
// Ap = 0.433*0.9375^2 - pi/8*0.62^2 = 0.2296 in2 (three decimals: 0.23);
// At = pi*0.62*2.0/2 = 1.948 in2; G = sqrt(1.948/0.2296*250/180) = 3.432. The further cases show the
// input's pressures and metal temperatures, "-" where a value is 0.
TEST(FixedDiv1UserCases, ShippedExample) {
    const ExampleOutput run = run_shipped("BEM_UC6");
    ASSERT_FALSE(run.lines.empty());
    const std::string data = " TUBESHEET METAL TEMPERATURE - DATA";
    EXPECT_EQ(words_after(run.lines, data, " Film coefficient, shell", 47), (Strings{"150", "Btu/(ft2*h*F)"}));
    EXPECT_EQ(words_after(run.lines, data, " Film coefficient, tube", 47), (Strings{"250", "Btu/(ft2*h*F)"}));
    EXPECT_EQ(words_after(run.lines, data, " Tubesheet thickness ..................... L'", 47),
              (Strings{"0.1667", "ft"}));
    EXPECT_EQ(words_after(run.lines, data, " Tube inside diameter", 47), (Strings{"0.62", "in"}));
    EXPECT_EQ(words_after(run.lines, data, " Plate conductance", 47), (Strings{"180", "Btu/(ft2*h*F)"}));
    EXPECT_EQ(words_after(run.lines, data, " Ligament area", 26), (Strings{"0.433*p**2-Pi/8*d**2", "0.23", "in2"}));
    EXPECT_EQ(words_after(run.lines, data, " Heated bore area", 26), (Strings{"(Pi*d*L)/2", "1.948", "in2"}));
    EXPECT_EQ(words_after(run.lines, data, " Fin parameter", 61), (Strings{"3.432"}));
    const std::string further = " TUBESHEET RESULTS OF THE USER'S FURTHER";
    EXPECT_EQ(words_after(run.lines, further, " Pt ", 14), (Strings{"150", "240", "-", "-", "-"}));
    EXPECT_EQ(words_after(run.lines, further, " Ps ", 14), (Strings{"140", "-", "-", "-", "-"}));
    EXPECT_EQ(words_after(run.lines, further, " Tt,m", 14), (Strings{"380", "390", "-", "-", "-"}));
    EXPECT_EQ(words_after(run.lines, further, " Ts,m", 14), (Strings{"290", "100", "-", "-", "-"}));
    EXPECT_EQ(words_after(run.lines, further, " Name", 14), (Strings{"Shell-", "Tube", "s"}));
    EXPECT_EQ(words_after(run.lines, " TUBE-TO-TUBESHEET JOINT LOADS OF THE FURTHER", " Joint type", 11),
              (Strings{"Tube", "joint", "type", "3:", "expanded"}));
    // The arrays and the thickness results reach the host.
    EXPECT_NE(run.results.find("\nAr_SigmaFtMin,0,"), std::string::npos);
    EXPECT_NE(run.results.find("\nTubShThkMinBendMax,"), std::string::npos);
    EXPECT_NE(run.results.find("\nTubShThkMinShearMax,"), std::string::npos);
}

// B_MB0095 marks each further case's tube, shell and channel stress by the
// checks of the run's messages, at and just beyond each limit. US: St 13400,
// Stb 7611, S_PS,s 51300 psi; SI: St 92.4, Stb 52.5, S_PS,s 353.7 N/mm2.
// Rows 9-13: sigma t,1 at St, above St, compressive beyond Stb, compressive
// at Stb, 0; sigma s at and above its allowable; no channel allowable (not
// checked, no mark).
TEST(FixedDiv1UserCases, StressMarks) {
    struct Case {
        int units;
        float st, stb, sps;
        float tube[5], shell[5];
    };
    const Case cases[] = {
        {1, 13400.0f, 7611.0f, 51300.0f, {13400.0f, 13401.0f, -7612.0f, -7611.0f, 0.0f},
         {51300.0f, 51301.0f, 0.0f, 0.0f, 0.0f}},
        {2, 92.4f, 52.5f, 353.7f, {92.4f, 92.5f, -52.6f, -52.5f, 0.0f}, {353.7f, 353.8f, 0.0f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        Fixture f(c.units);
        FIXED_DIV1_WORDS.user_cases = 2;
        user_entry(0, 5, 300);
        for (int k = 0; k < 5; ++k) {
            const int r = 9 + k;
            UHX_RESULT(22, 1, 1, r, 1) = c.st;
            UHX_RESULT(80, 1, 1, r, 1) = c.stb;
            UHX_RESULT(uxt::kTubeStressFtMin, 1, 1, r, 1) = c.tube[k];
            UHX_RESULT(uxt::kShellStress, 1, 1, r, 1) = c.shell[k];
            UHX_RESULT(32, 1, 1, r, 1) = c.sps;
            UHX_RESULT(uxt::kChannelStress, 1, 1, r, 1) = 1.0f;
        }
        fx_user_case_pages(true);
        // The marks beside sigma t,1, sigma t,2, sigma s and sigma c of the five cases.
        EXPECT_EQ(f.named_marks("B_MB0095", "mark-t1", 1, 5), (Strings{"", "*", "*", "", ""})) << c.units;
        EXPECT_EQ(f.named_marks("B_MB0095", "mark-t2", 1, 5), (Strings{"", "", "", "", ""})) << c.units;
        EXPECT_EQ(f.named_marks("B_MB0095", "mark-s", 1, 5), (Strings{"", "*", "", "", ""})) << c.units;
        EXPECT_EQ(f.named_marks("B_MB0095", "mark-c", 1, 5), (Strings{"", "", "", "", ""})) << c.units;
        EXPECT_EQ(f.named("B_MB0095", "legend"), "* stress above its allowable (a tube's: St, or Stb when compressive)")
            << c.units;
        f.expect_templates_match();
    }
    // Every stress within its limit: no mark and no legend.
    Fixture f(1);
    FIXED_DIV1_WORDS.user_cases = 2;
    user_entry(0, 5, 300);
    UHX_RESULT(22, 1, 1, 9, 1) = 13400.0f;
    UHX_RESULT(uxt::kTubeStressFtMin, 1, 1, 9, 1) = 13400.0f;
    fx_user_case_pages(true);
    EXPECT_EQ(f.named("B_MB0095", "legend"), "");
}
