// The joint and plate pages of the Division 2 fixed-tubesheet report
// (B_FXTSR2): the joint loads of the eight standard cases against the joint
// columns with their marks, the joint temperature of the interface-pressure
// pages, their own heading counter from run to run, the flanged extension,
// the metal temperatures and the untubed region, field by field in US and
// SI units; the pages of the user's further load cases; the shipped
// Division 2 example.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/interface_tables.h"
#include "common/raw_input.h"
#include "common/report_data.h"
#include "common/run_control.h"
#include "common/ts_metal_temp.h"
#include "common/tube_joint.h"
#include "common/tubesheet_results.h"
#include "common/untubed_plate_data.h"
#include "report/line_composer.h"
#include "report_sections/fixed_div2/fixed_div2_report.h"
#include "report_sections/fixed_div2/fixed_div2_words.h"
#include "report_sections/frame/page_frame.h"
#include "report_sections/page_fixture.h"
#include "test_support.h"
#include "tubesheets/asme/uhx_fixed_blocks.h"
#include "tubesheets/asme/uhx_fixed_section.h"

namespace {

using Strings = std::vector<std::string>;

constexpr double kMm = 25.4, kMm2 = 645.16;

struct PlateFixture : PageFixture {
    explicit PlateFixture(int units = 1) : PageFixture({"B_RL", "B_MB", "B_MA"}) {
        B_LINEM(units);
        UNIT_SYSTEM() = static_cast<float>(units);
        UNIT_SYSTEM_SLOT() = static_cast<float>(units);
        RTF_FLAG = 0;
        FORM_REPLY.assign(" ");
        EXCHANGER_TYPE() = 1.0f;
        DESIGN_CODE() = 1.0f;
        ZDIMI(slot::kExchanger) = 1.0f;
    }
    // Section 15 (front tubesheet, set 1) of configuration b with the given
    // words; the governing position `governing` (0: none).
    static void analysis(std::vector<std::pair<int, float>> words, int governing = 2) {
        for (int w = 1; w <= kStoreWords; ++w) COMPONENT_RECORD(w) = 0.0f;
        COMPONENT_RECORD(uxr::kConfig) = 2.0f;
        for (const auto& [word, value] : words) COMPONENT_RECORD(word) = value;
        std::int64_t flag = 0;
        DSKIO(store::kStore, store::kFromRecord, 5, 15, flag);
        if (governing > 0) UHX_RESULT(uxt::kRequiredShear, 1, 1, governing, 1) = 1.0f;
    }
    std::string field(const std::string& key, std::size_t n, int occurrence = 1) const {
        const CapturedPage* p = page(key, occurrence);
        if (p == nullptr || n < 1 || n > p->fields.size()) return "<none>";
        return trimmed_field(p->fields[n - 1]);
    }
};

std::string joint_title(std::int64_t record) { return trimmed_field(std::string(bvos_at((record - 1) * 80, 40))); }

}  // namespace

// The largest case load, the first of equal ones, picks the case whose
// allowable loads the joint's own column shows; "*" where that load exceeds
// one, "-" for every mark under design code 3. The joint type names the
// title (type 10 its own text) and its column (types 1-10 map to columns
// 10, 9, 8, 2, 1, 7, 6, 5, 4, 3; 0 and below as type 1); a type outside
// 1-10 has no column: a blank title and "-" for its allowable loads.
TEST(FixedDiv2JointPlate, JointLoadPage) {
    struct Case {
        const char* what;
        float type;
        float design_code;
        std::vector<std::pair<int, float>> loads;  // position, |Wt|
        std::int64_t title_record;                // 0: blank title
        int own;                                  // the joint's own column (0: none)
        const char* column_l1;                    // L1 of case 1 in the type's column (field 11)
        Strings own_row;                          // f, Lmax, mark, f-test, Lmax-test, mark-test
    };
    // Case 2 of every column: L1 850 (900 is over it), L2 1000, w At St 1000:
    // f 850/1000 = 0.85 and 1000/1000 = 1. Case 1: L1 10 j + 2, column 3 33,
    // column 10 10; with no load the page reads case 1 (type 4: column 2,
    // 22/1000 = 0.02).
    const Case cases[] = {
        {"ties, type 4", 4, 1, {{1, 100}, {2, 900}, {5, 900}}, 18, 2, "22", {"0.85", "850", "*", "1", "1000", ""}},
        {"no load: case 1, no mark", 4, 1, {}, 18, 2, "22", {"0.02", "22", "", "1", "1000", ""}},
        {"type 10", 10, 1, {{2, 900}}, 103, 3, "33", {"0.85", "850", "*", "1", "1000", ""}},
        {"type 0 as type 1", 0, 1, {{2, 900}}, 15, 10, "10", {"0.85", "850", "*", "1", "1000", ""}},
        {"type 12: no column", 12, 1, {{2, 900}}, 0, 0, "-", {}},
        {"design code 3", 4, 3, {{2, 900}}, 18, 2, "22", {"0.85", "850", "-", "1", "1000", "-"}},
    };
    for (const Case& c : cases) {
        PlateFixture f;
        DESIGN_CODE() = c.design_code;
        PlateFixture::analysis({});
        TUBE_JOINT_DATA(tjd::kJointType) = c.type;
        for (const auto& [position, load] : c.loads) UHX_TUBE_FORCE_TAB(1, 1, position, 1) = load;
        for (int j = 1; j <= kJointColumns; ++j) {
            for (int p = 1; p <= 13; ++p) {
                TJD_FIRST_LIMITED(p, j) = p == 2 ? 850.0f : 1000.0f;
                TJD_SECOND_LIMITED(p, j) = 1000.0f;
                TJD_FACTORED_AREA(p, j) = 1000.0f;  // w At St
            }
            TJD_FIRST_LIMITED(1, j) = static_cast<float>(10 * j + 2);
            TUBE_JOINT_DATA(tjd::kFirstFactors + j) = 0.8f;
            TUBE_JOINT_DATA(tjd::kSecondFactors + j) = 1.0f;
        }
        TJD_FIRST_LIMITED(1, 10) = 10.0f;
        TJD_FIRST_LIMITED(1, 3) = 33.0f;
        B_FXTSR2("DO ", 11, 0);
        const CapturedPage* p = f.page("B_MB0016");
        ASSERT_NE(p, nullptr) << c.what;
        // The title names the joint's own column (the map above; type 0
        // reads as type 1).
        const std::string own = c.title_record == 0 ? ""
                                                    : joint_title(c.title_record) + " (efficiency-table column " +
                                                          std::to_string(c.own) + ")";
        EXPECT_EQ(f.named("B_MB0016", "type"), own) << c.what;
        EXPECT_EQ(f.named("B_MB0016", "unit"), "lbf") << c.what;
        EXPECT_EQ(f.named("B_MB0016", "L1"), c.column_l1) << c.what;
        // Only the joint's own column is listed, with its factors, loads
        // and marks; every other column, all of which hold allowables here,
        // is left out (blank label and cells).
        for (int j = 1; j <= kJointColumns; ++j) {
            Strings row;
            for (const char* name : {"f", "Lmax", "mark", "f-test", "Lmax-test", "mark-test"})
                row.push_back(f.named("B_MB0016", name, j));
            const std::string label = f.named("B_MB0016", "column", j);
            if (j == c.own) {
                EXPECT_EQ(row, c.own_row) << c.what;
                EXPECT_EQ(label, "Joint column " + std::string(j < 10 ? " " : "") + std::to_string(j)) << c.what;
            } else {
                EXPECT_EQ(row, Strings(6, "")) << c.what << " column " << j;
                EXPECT_EQ(label, "") << c.what << " column " << j;
            }
        }
        f.expect_templates_match();
    }
}

// The joint temperature of the interface-pressure pages: the one the joint
// check took its yield strengths, moduli and expansion coefficients at (the
// joint block's), whatever the governing case's mean fluid temperature or
// the tubesheet temperature the design-data page shows, "T" of "B_MB0156".
TEST(FixedDiv2JointPlate, JointTemperature) {
    struct Case {
        const char* what;
        int governing;
        float mean;
    };
    const Case cases[] = {
        {"case mean 350", 2, 350.0f},
        {"no case mean, design case", 2, 0.0f},
        {"operating case without mean", 6, 0.0f},
    };
    for (const Case& c : cases) {
        PlateFixture f;
        PlateFixture::analysis({{uxr::kTsTemp, 400.0f}, {uxr::kTd, 310.0f}}, c.governing);
        TS_METAL_TEMP_CASE(tmt::kCaseMeanTemp, c.governing) = c.mean;
        TUBE_JOINT_DATA(tjd::kTemperature) = 425.0f;
        set_tjd_method(2);
        B_FXTSR2("DO ", 11, 0);
        EXPECT_EQ(f.named("B_MB0156", "T"), "425 F") << c.what;
        f.expect_templates_match();
    }
}

// The heading counter of "B_MB0157" is the report's own, stepped only by
// that page, and starts at 0 in every run: three calls of a run give no
// heading, a heading, no heading before it, and so does a second run in the
// same process (the counter it left, 1, would give a heading first).
TEST(FixedDiv2JointPlate, SecondCounterFromRunToRun) {
    for (int run = 1; run <= 2; ++run) {
        PlateFixture f;
        PlateFixture::analysis({});
        set_tjd_method(2);
        for (int call = 1; call <= 3; ++call) B_FXTSR2("DO ", 11, 0);
        const Strings outline = zto_outline(f.run.zto_lines(), {"B_MB0156", "B_MB0157"});
        Strings before;
        for (std::size_t i = 1; i < outline.size(); ++i)
            if (outline[i] == "B_MB0157") before.push_back(outline[i - 1]);
        EXPECT_EQ(before, (Strings{"B_MB0156", "PB", "B_MB0156"})) << run;
    }
}

// The flanged extension, the metal temperatures of a triangular layout and
// the untubed region as a flat plate, as stored:
//   hr,a = sqrt(1.9 x 150000 x 1.0 / (20000 x 26.5)) = 0.7333 in (18.63 mm);
//   Ap = 0.433 x 0.9375**2 - Pi/8 x 0.62**2 = 0.2296 in2 (148.137 mm2),
//   AL = Pi x 0.62 x 1.5 / 2 = 1.4608 in2 (942.476 mm2);
//   chord 2 sqrt(4 x (23.5 - 4)) = 17.6635 in, Z = 3.4 - 2.4 x 4/17.6635
//   = 2.85648 (three decimals: 2.856), used 2.5, t = 4 sqrt(2.5 x 0.3 x 250/20000 + 6 x 150000 x 1
//   / (20000 x Pi 27.5 x 4**2)) = 0.8191 in (20.80 mm).
TEST(FixedDiv2JointPlate, PlatePages) {
    for (int units : {1, 2}) {
        PlateFixture f(units);
        const bool si = units == 2;
        auto len = [&](double v) { return static_cast<float>(si ? v * kMm : v); };
        auto area = [&](double v) { return static_cast<float>(si ? v * kMm2 : v); };
        PlateFixture::analysis({{uxr::kTubesheetModulus, 27.9e6f}});
        TSR_G(1) = len(26.5);
        TSR_X(1) = len(1.0);
        TSR_TE2(1) = len(0.7333047);
        TSR_TEMAX(1) = len(0.7333047);
        TS_METAL_TEMP(tmt::kShellFilm) = 150.0f;
        TS_METAL_TEMP(tmt::kTubeFilm) = 250.0f;
        TS_METAL_TEMP(tmt::kPattern) = 2.0f;
        TS_METAL_TEMP(tmt::kLigamentArea) = area(0.2296129);
        TS_METAL_TEMP(tmt::kHeatedPerimeter) = area(1.4608406);
        ZTYP(comp::kBaffles) = 5.0f;
        UNTUBED_PLATE_DATA.UP_DS = len(4.0);
        UNTUBED_PLATE_DATA.UP_DL = len(17.663522);
        UNTUBED_PLATE_DATA.UP_Z0 = 2.856477f;
        UNTUBED_PLATE_DATA.UP_Z = 2.5f;
        UNTUBED_PLATE_DATA.UP_T1(1) = len(0.819067);
        B_FXTSR2("DO ", 11, 0);
        EXPECT_EQ(f.named("B_MB0001", "t2"), si ? "18.63 mm" : "0.7333 in");
        EXPECT_EQ(f.named("B_MB0001", "t"), si ? "18.63 mm" : "0.7333 in");
        EXPECT_EQ(f.named("B_MA0001", "Ap-formula"), "0.433*p**2-Pi/8*d**2");
        EXPECT_EQ(f.named("B_MA0001", "Ap"), si ? "148.137 mm2" : "0.23 in2");
        EXPECT_EQ(f.named("B_MA0001", "At-formula"), "(Pi*d*L)/2");
        EXPECT_EQ(f.named("B_MA0001", "At"), si ? "942.476 mm2" : "1.461 in2");
        EXPECT_EQ(f.named("B_MB0054", "D"), si ? "448.65 mm" : "17.6635 in");
        EXPECT_EQ(f.named("B_MB0054", "E"), "1");
        EXPECT_EQ(f.named("B_MB0054", "Z0"), "2.856");
        EXPECT_EQ(f.named("B_MB0054", "Z"), "2.5");
        EXPECT_EQ(f.named("B_MB0054", "t"), si ? "20.8 mm" : "0.8191 in");
        // E of the plate rule is printed as 1; the tubesheet modulus of the
        // section stays as stored.
        EXPECT_EQ(COMPONENT_WORKAREA(uxr::kTubesheetModulus), 27.9e6f);
        const Strings keys = f.keys();
        const auto at = [&](const char* key) { return std::find(keys.begin(), keys.end(), key) - keys.begin(); };
        EXPECT_LT(at("B_MB0016"), at("B_MB0001"));
        EXPECT_LT(at("B_MB0001"), at("B_MA0001"));
        EXPECT_LT(at("B_MA0002"), at("B_MB0054"));
        f.expect_templates_match();
    }
}

// Without an extension, film coefficients or an untubed plate none of those
// pages is written; item 1638 = 1 keeps the extension page out.
TEST(FixedDiv2JointPlate, ConditionalPages) {
    PlateFixture f;
    PlateFixture::analysis({});
    TSR_TEMAX(1) = 0.5f;
    RAW_INPUT(1638) = 1.0f;
    TS_METAL_TEMP(tmt::kShellFilm) = 150.0f;
    B_FXTSR2("DO ", 11, 0);
    for (const char* key : {"B_MB0001", "B_MA0001", "B_MA0002", "B_MB0054"}) EXPECT_EQ(f.page(key), nullptr) << key;
    EXPECT_NE(f.page("B_MB0016"), nullptr);
}

// The shipped Division 2 fixed example writes the joint loads and the joint
// data pages after the calculation pages: the largest tube load 1064 lbf
// (7606 psi x Pi x 0.065 x (0.75 - 0.065) = 1063.9) at case 6.
TEST(FixedDiv2JointPlate, ShippedExample) {
    TempFolder work;
    write_file(work.file("BEM_DIV2.ZTT"), read_file(std::string(QEL_SOURCE_DIR) + "/examples/BEM_DIV2.ZTT"));
    const std::string command = std::string(QEL_HOST_BINARY) + " " + work.file("BEM_DIV2.ZTT") + " >/dev/null 2>&1";
    ASSERT_TRUE(host_run_completed(std::system(command.c_str())));
    Strings lines;
    const std::string zto = read_file(work.file("BEM_DIV2.ZTO"));
    lines = zto_lines(zto);
    Strings pages;
    for (const std::string& k : zto_outline(lines, {"B_RL0037", "B_MB0016", "B_MB0156", "B_MB0157"}))
        if (k != "PB" && k != "CB") pages.push_back(k);
    EXPECT_EQ(pages, (Strings{"B_RL0037", "B_MB0016", "B_MB0156", "B_MB0157"}));
    const auto row = std::find_if(lines.begin(), lines.end(),
                                  [](const std::string& l) { return l.rfind(" Tube load ", 0) == 0; });
    ASSERT_NE(row, lines.end());
    EXPECT_NE(row->find("1064"), std::string::npos) << *row;
}

// ---- the user's further load cases (positions 9-13) ----

namespace {

// The user's case input: entry `entry` of one of the four arrays.
void user_entry(int which, int entry, float v) {
    TubeJointDataBlock& t = TUBE_JOINT_DATA_BLOCK;
    switch (which) {
        case 0: t.operating_tube_temperature(entry) = v; break;
        case 1: t.operating_shell_temperature(entry) = v; break;
        case 2: t.operating_tube_pressure(entry) = v; break;
        default: t.operating_shell_pressure(entry) = v; break;
    }
}

const Strings kUserKeys = {"B_MB0057", "B_MB0095", "B_MB0096", "B_MB0146"};

}  // namespace

// The four pages come with user cases (item 1661 = 2), item 1105 not 2 and
// a value in an input entry 5-10 (positions 9-13); entries 1-4 alone feed
// positions 5-8 of the standard pages. They follow the joint pages.
TEST(FixedDiv2UserCases, Condition) {
    struct Case {
        const char* what;
        float item1661, item1105;
        int which, entry;
        float value;
        bool pages;
    };
    const Case cases[] = {
        {"entry 5 tube temperature", 2, 0, 0, 5, 300, true},
        {"entry 10 shell pressure", 2, 0, 3, 10, 50, true},
        {"entries 1-4 only", 2, 0, 2, 4, 50, false},
        {"item 1105 = 2", 2, 2, 1, 6, 300, false},
        {"standard cases", 0, 0, 0, 5, 300, false},
    };
    for (const Case& c : cases) {
        PlateFixture f;
        RAW_INPUT(1661) = c.item1661;
        RAW_INPUT(1105) = c.item1105;
        user_entry(c.which, c.entry, c.value);
        PlateFixture::analysis({});
        B_FXTSR2("DO ", 11, 0);
        Strings shown;
        for (const std::string& k : f.keys())
            if (std::find(kUserKeys.begin(), kUserKeys.end(), k) != kUserKeys.end()) shown.push_back(k);
        EXPECT_EQ(shown, c.pages ? kUserKeys : Strings{}) << c.what;
        if (c.pages) {
            const Strings keys = f.keys();
            EXPECT_LT(std::find(keys.begin(), keys.end(), "B_MB0016"), std::find(keys.begin(), keys.end(), "B_MB0057"));
        }
        f.expect_templates_match();
    }
}

// The values of positions 9-13 of the pass, side and set printed: the
// thickness marks (with a given thickness the failed positions, else the
// governing one), the names (blank shown blank on B_MB0057 and B_MB0095, as
// "-" on B_MB0096 and B_MB0146), the dashes of zeros, the tube-stress marks
// after the names on B_MB0095, the membrane-stress signs and the joint
// column of the joint type (4: column 2).
TEST(FixedDiv2UserCases, PositionValues) {
    struct Case {
        const char* what;
        float given_thickness;
        int governing;
        Strings marks;
    };
    const Case cases[] = {
        {"sized: the governing position", 0.0f, 11, {"", "", "max", "", ""}},
        // The summary's governing mark (11, "max") stays: these pages add
        // the failure mark "*" of the failed positions 9 and 12.
        {"given thickness: the failed positions", 1.5f, 11, {"*", "", "max", "*", ""}},
        {"sized, a standard position governs", 0.0f, 3, {"", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        PlateFixture f;
        RAW_INPUT(1661) = 2.0f;
        user_entry(0, 5, 300.0f);
        DESCRIPTION_TEXTS(desc::kOperatingCases, 5).assign("Start-up");
        PlateFixture::analysis({{uxr::kHNom, c.given_thickness}}, c.governing);
        auto put = [](int m, std::int64_t p, float v) { UHX_STORE(m, 1, 1, p, 1) = v; };
        put(1, 10, 2.5f);   // Pt of position 10
        put(17, 9, 1.0f);   // failed: positions 9 and 12
        put(17, 12, 1.0f);
        UHX_STORE(1, 2, 1, 9, 1) = 9.0f;  // another pass: not read
        UHX_RESULT(uxt::kTubeStressFtMin, 1, 1, 12, 1) = -5000.0f;  // the largest tube stress
        UHX_RESULT(97, 1, 1, 9, 1) = -40.25f;  // membrane stress of position 9
        UHX_RESULT(99, 1, 1, 9, 1) = 120.0f;
        UHX_TUBE_FORCE_TAB(1, 1, 9, 1) = 100.0f;
        TUBE_JOINT_DATA(tjd::kJointType) = 4.0f;
        for (std::int64_t col = 1; col <= 10; ++col) TJD_FIRST_LIMITED(9, col) = 1000.0f + 100.0f * col;
        B_FXTSR2("DO ", 11, 0);
        ASSERT_NE(f.page("B_MB0057"), nullptr) << c.what;
        auto fields = [&](const char* key, std::size_t from) {
            Strings out;
            for (std::size_t n = from; n < from + 5; ++n) out.push_back(f.field(key, n));
            return out;
        };
        // Each of the three titles cites the Division 2 rule.
        for (const char* key : {"B_MB0057", "B_MB0095", "B_MB0096"})
            EXPECT_EQ(f.page(key)->reference, "ASME VIII-2 4.18.8.4") << key << " " << c.what;
        // B_MB0057: 1 letter, 2-5 labels, 6-10 marks, 11-15 names, 16-20 Pt.
        EXPECT_EQ(fields("B_MB0057", 6), c.marks) << c.what;
        EXPECT_EQ(fields("B_MB0057", 11), (Strings{"Start-", "", "", "", ""})) << c.what;
        EXPECT_EQ(fields("B_MB0057", 16), (Strings{"-", "2.5", "-", "-", "-"})) << c.what;
        // B_MB0095: 1-5 names, 6-10 the tube-stress marks, 11-20 sigma-t,1,
        // each with its mark (none: no allowable is given here).
        EXPECT_EQ(fields("B_MB0095", 6), (Strings{"", "", "", "max", ""})) << c.what;
        EXPECT_EQ(f.named("B_MB0095", "sigma-t1", 4), "-5000") << c.what;
        EXPECT_EQ(f.named("B_MB0095", "mark-t1", 4), "") << c.what;
        // B_MB0096: 1 label, 2-6 names, 7-11 |sigma|, 12-16 limits, 17 factor,
        // 18-22 signed compressive stress, 23-27 minus its limit.
        EXPECT_EQ(fields("B_MB0096", 2), (Strings{"Start-", "-", "-", "-", "-"})) << c.what;
        EXPECT_EQ(f.named("B_MB0096", "sigma"), "40") << c.what;
        EXPECT_EQ(fields("B_MB0096", 18), (Strings{"-40", "-", "-", "-", "-"})) << c.what;
        EXPECT_EQ(f.named("B_MB0096", "Ss,c"), "-120") << c.what;
        // B_MB0146: 1 joint title, 2-6 names, 7 unit, 8-12 Wt, 13-17 L1 of
        // column 2.
        EXPECT_EQ(f.named("B_MB0146", "Wt"), "100") << c.what;
        EXPECT_EQ(f.named("B_MB0146", "first"), "1200") << c.what;
        f.expect_templates_match();
    }
}

// The shipped Division 2 copy of BEM_UC6 (six user cases, film
// coefficients) writes every page of this stretch but the flanged
// extension and the untubed region, in order; position 9's tube-side
// pressure 150 psi.
TEST(FixedDiv2UserCases, ShippedExample) {
    TempFolder work;
    write_file(work.file("BEM_UC6_DIV2.ZTT"), read_file(std::string(QEL_SOURCE_DIR) + "/examples/BEM_UC6_DIV2.ZTT"));
    const std::string command =
        std::string(QEL_HOST_BINARY) + " " + work.file("BEM_UC6_DIV2.ZTT") + " >/dev/null 2>&1";
    ASSERT_TRUE(host_run_completed(std::system(command.c_str())));
    Strings lines;
    const std::string zto = read_file(work.file("BEM_UC6_DIV2.ZTO"));
    lines = zto_lines(zto);
    const Strings keys = {"B_MB0016", "B_MB0156", "B_MB0157", "B_MA0001", "B_MA0002",
                          "B_MB0057", "B_MB0095", "B_MB0096", "B_MB0146"};
    Strings pages;
    for (const std::string& k : zto_outline(lines, keys))
        if (k != "PB" && k != "CB") pages.push_back(k);
    EXPECT_EQ(pages, keys);
    // The first Pt row after the title of the user cases' results page (the
    // summary pages before it have Pt rows of their own).
    const auto title = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("TUBESHEET RESULTS OF THE USER'S FURTHER LOAD CASES") != std::string::npos;
    });
    ASSERT_NE(title, lines.end());
    const auto row = std::find_if(title, lines.end(), [](const std::string& l) { return l.rfind(" Pt ", 0) == 0; });
    ASSERT_NE(row, lines.end());
    EXPECT_EQ(row->substr(0, row->find('\t')).substr(0, 30), " Pt                   150     ");
}

// B_MB0095 of a Division 2 report marks the further positions' stresses by
// the same checks, at and just beyond each limit. US: St 13400, Stb 7611,
// S_PS,s 51300 psi; SI: St 92.4, Stb 52.5, S_PS,s 353.7 N/mm2; positions
// 9-13: sigma t,2 at St, above it, compressive beyond Stb, at Stb, 0; sigma c
// at and above its allowable.
TEST(FixedDiv2UserCases, StressMarks) {
    struct Case {
        int units;
        float st, stb, sps;
        float tube[5], channel[5];
    };
    const Case cases[] = {
        {1, 13400.0f, 7611.0f, 51300.0f, {13400.0f, 13401.0f, -7612.0f, -7611.0f, 0.0f},
         {51300.0f, 51301.0f, 0.0f, 0.0f, 0.0f}},
        {2, 92.4f, 52.5f, 353.7f, {92.4f, 92.5f, -52.6f, -52.5f, 0.0f}, {353.7f, 353.8f, 0.0f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        PlateFixture f(c.units);
        RAW_INPUT(1661) = 2.0f;
        user_entry(0, 5, 300.0f);
        PlateFixture::analysis({});
        for (int k = 0; k < 5; ++k) {
            const int p = 9 + k;
            UHX_RESULT(22, 1, 1, p, 1) = c.st;
            UHX_RESULT(80, 1, 1, p, 1) = c.stb;
            UHX_RESULT(uxt::kTubeStressFtMax, 1, 1, p, 1) = c.tube[k];
            UHX_RESULT(uxt::kChannelStress, 1, 1, p, 1) = c.channel[k];
            UHX_RESULT(33, 1, 1, p, 1) = c.sps;
        }
        B_FXTSR2("DO ", 11, 0);
        ASSERT_NE(f.page("B_MB0095"), nullptr) << c.units;
        auto marks = [&f](std::size_t first) {
            Strings out;
            for (std::size_t n = first + 1; n < first + 10; n += 2) out.push_back(f.field("B_MB0095", n));
            return out;
        };
        // 11-20 sigma t,1 and marks, 21-30 sigma t,2, 46-55 sigma s, 66-75
        // sigma c, 81 the legend.
        EXPECT_EQ(marks(11), (Strings{"", "", "", "", ""})) << c.units;
        EXPECT_EQ(marks(21), (Strings{"", "*", "*", "", ""})) << c.units;
        EXPECT_EQ(marks(46), (Strings{"", "", "", "", ""})) << c.units;
        EXPECT_EQ(marks(66), (Strings{"", "*", "", "", ""})) << c.units;
        EXPECT_EQ(f.named("B_MB0095", "legend"), "* stress above its allowable (a tube's: St, or Stb when compressive)")
            << c.units;
        f.expect_templates_match();
    }
}
