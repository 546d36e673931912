// The thick expansion-joint report (B_EXJRPT): the pages of each stored
// condition and the break between them, the curve-factor page by knuckles,
// the load-case page with or without the temperature cases, the fatigue
// page by unit system, the allowable row of the junction pages, and the
// shown values (scalings, "-" fields, per-condition thicknesses, labels).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/ts_diffexp.h"
#include "report/line_composer.h"
#include "report_sections/page_fixture.h"
#include "report_sections/tubesheet_section/thick_joint_report.h"
#include "test_support.h"

namespace {

using Words = std::initializer_list<std::pair<int, float>>;

const std::vector<std::string> kTenPages = {"B_MA0022", "B_MA0117", "B_MA0123", "B_MA0120", "B_MA0023",
                                            "B_MA0039", "B_MA0096", "B_MA0007", "B_MA0040", "B_MA0040"};

struct JointFixture : PageFixture {
    explicit JointFixture(int units = 1) : PageFixture({"B_MA"}) {
        B_LINEM(units);
        UNIT_SYSTEM() = static_cast<float>(units);
        for (int word = 1; word <= 600; ++word) COMPONENT_WORKAREA(word) = 0.0f;
        for (int a : {18, 19, 24, 25, 26}) {
            master_array(a)(117) = 0.0f;
            master_array(a)(130) = 0.0f;
        }
        TS_DIFFEXP_BLOCK = {};
        OPERATING_CASE_TABLE = {};
        for (int item : {1105, 1383, 1398, 1661}) RAW_INPUT(item) = 0.0f;
    }
    std::int64_t run(std::string_view destination = "DO ") {
        std::int64_t status = -1;
        B_EXJRPT(destination, 3, status);
        return status;
    }
    // The seven marks named `name` from mark `first` on, of a page.
    std::vector<std::string> seven(const std::string& key, const std::string& name, int first = 1,
                                   int occurrence = 1) const {
        return named_marks(key, name, first, first + 6, occurrence);
    }
    // The report file as page keys among `keys`, "CB" for a component break.
    std::vector<std::string> outline(const std::vector<std::string>& keys) const {
        std::vector<std::string> out;
        for (const std::string& k : zto_outline(run_lines(), keys))
            if (k != "PB") out.push_back(k);
        return out;
    }
    std::vector<std::string> run_lines() const { return PageFixture::run.zto_lines(); }
};

std::vector<std::string> repeated(const std::vector<std::string>& pages, int times) {
    std::vector<std::string> out;
    for (int i = 0; i < times; ++i) out.insert(out.end(), pages.begin(), pages.end());
    return out;
}

}  // namespace

// Each stored condition writes its ten pages; the break between the
// conditions follows the pages of the first only, and the status is the flag
// of the corroded condition's read.
TEST(ThickJointReport, PagesAndBreaksByStoredConditions) {
    struct Case {
        const char* name;
        bool as_designed, corroded;
        int conditions;
        std::vector<std::string> outline;
        std::int64_t status;
    };
    const std::vector<std::string> one = {"B_MA0022", "B_MA0040", "B_MA0040"};
    std::vector<std::string> both = one;
    both.push_back("CB");
    both.insert(both.end(), one.begin(), one.end());
    std::vector<std::string> first = one;
    first.push_back("CB");
    for (const Case& c : {Case{"both", true, true, 2, both, 0}, Case{"only 118", true, false, 1, first, 1},
                          Case{"only 119", false, true, 1, one, 0}, Case{"neither", false, false, 0, {}, 1}}) {
        JointFixture f;
        if (c.as_designed) PageFixture::store_section(118, {{417, 0.5f}});
        if (c.corroded) PageFixture::store_section(119, {{417, 0.5f}});
        EXPECT_EQ(f.run(), c.status) << c.name;
        EXPECT_EQ(f.keys(), repeated(kTenPages, c.conditions)) << c.name;
        EXPECT_EQ(f.outline({"B_MA0022", "B_MA0040"}), c.outline) << c.name;
        f.expect_templates_match();
    }
}

// Every page is composed whatever the destination.
TEST(ThickJointReport, EveryDestination) {
    JointFixture f;
    PageFixture::store_section(118, {});
    f.run("S  ");
    EXPECT_EQ(f.keys(), kTenPages);
}

// The curve-factor page by the knuckle radii the look-ups took (ra - t/2,
// rb - t/2 of words 501, 502 with t of word 516; words 424, 425 say which
// knuckles there are), in US units: a length shows up to four decimals with
// its unit. A corroded outer knuckle is larger by its allowance: the equal
// knuckles 0.5 in of the design, corroded by 0.125 in, are 0.5 and 0.625 in
// (rb = 0.625 + 0.375/2 = 0.8125 in) and take the unequal page.
TEST(ThickJointReport, CurveFactorPageByKnuckles) {
    struct Case {
        float ri, ro, corrosion;
        std::string key;
        const char *ri_text, *ro_text;  // nullptr: the page does not show it
    };
    for (const Case& c : {Case{0.5f, 0.5f, 0.0f, "B_MA0118", "0.5 in", "0.5 in"},
                          Case{0.5f, 0.5f, 0.125f, "B_MA0119", "0.5 in", "0.625 in"},
                          Case{0.5f, 0.75f, 0.0f, "B_MA0119", "0.5 in", "0.75 in"},
                          Case{0.0f, 0.75f, 0.0f, "B_MA0121", nullptr, nullptr},
                          Case{0.5f, 0.0f, 0.0f, "B_MA0122", nullptr, nullptr},
                          Case{0.0f, 0.0f, 0.0f, "B_MA0123", "0.0 in", nullptr}}) {
        JointFixture f;
        const float half = 0.375f / 2.0f;
        const float ra = c.ri + half, rb = c.ro > 0.0f ? c.ro + c.corrosion + half : half;
        PageFixture::store_section(
            118, {{424, c.ri}, {425, c.ro}, {501, ra}, {502, rb}, {504, 1.2345f}, {516, 0.375f}});
        f.run();
        ASSERT_EQ(f.keys().size(), 10u) << c.key;
        EXPECT_EQ(f.keys()[2], c.key) << c.ri << " " << c.ro;
        if (c.ri_text != nullptr) {
            EXPECT_EQ(f.named(c.key, "ri"), c.ri_text) << c.key;
        }
        if (c.ro_text != nullptr) {
            EXPECT_EQ(f.named(c.key, "ro"), c.ro_text) << c.key;
        }
        // The curve factor closes every one of them.
        const CapturedPage* p = f.page(c.key);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(trimmed_field(p->fields.back()), "1.2345") << c.key;
        f.expect_templates_match();
    }
}

// The load-case page: with the temperature cases of the fixed-tubesheet
// calculation (item 1661 = 2, item 1105 not 2) it shows their four rows,
// the tube-pressure terms of the pass (words 79, 95, 87, 103 as designed,
// 84, 100, 92, 108 corroded) and "-" for cases 2 to 4.
TEST(ThickJointReport, LoadCasePageByTemperatureCases) {
    struct Case {
        float item1661, item1105;
        std::string key;
    };
    for (const Case& c : {Case{2, 3, "B_MA0019"}, Case{2, 2, "B_MA0023"}, Case{1, 3, "B_MA0023"}}) {
        JointFixture f;
        PageFixture::set_input({{1661, c.item1661}, {1105, c.item1105}});
        for (int word = 1; word <= 20; ++word) TS_DIFFEXP(word) = 100.0f + word;
        for (int word : {67, 68, 69, 70}) TS_DIFFEXP(word) = 0.001f * word;
        for (int word : {79, 84, 87, 92, 95, 100, 103, 108}) TS_DIFFEXP(word) = static_cast<float>(word);
        PageFixture::store_section(118, {{119, 1.5f}, {153, 7.25f}});
        PageFixture::store_section(119, {{119, 2.5f}});
        f.run();
        ASSERT_NE(f.page(c.key), nullptr) << c.key;
        EXPECT_EQ(f.page("B_MA0019") == nullptr ? 0 : 2, c.key == "B_MA0019" ? 2 : 0);
        // Row N (words 119-125) follows the heading values and any temperature rows.
        EXPECT_EQ(f.named(c.key, "N"), "1.50") << c.key;
        EXPECT_EQ(f.named(c.key, "N", 1, 2), "2.50") << c.key;
        EXPECT_EQ(f.named(c.key, "m2", 7), "7.25") << c.key;  // the last field, word 153
        const CapturedPage* p = f.page(c.key);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(trimmed_field(p->fields.back()), "7.25") << c.key;
        if (c.key != "B_MA0019") continue;
        EXPECT_EQ(f.seven(c.key, "T-shell"), (std::vector<std::string>{"117.00", "115.00", "114.00", "116.00", "119.00",
                                                               "118.00", "120.00"}));
        EXPECT_EQ(f.seven(c.key, "T-tubes"), (std::vector<std::string>{"104.00", "102.00", "101.00", "103.00", "106.00",
                                                                "105.00", "107.00"}));
        EXPECT_EQ(f.seven(c.key, "Wtp-temp"),
                  (std::vector<std::string>{"79.00", "-", "-", "-", "95.00", "87.00", "103.00"}));
        EXPECT_EQ(f.seven(c.key, "Wtp-temp", 1, 2),
                  (std::vector<std::string>{"84.00", "-", "-", "-", "100.00", "92.00", "108.00"}));
        EXPECT_EQ(f.seven(c.key, "Dexp"),
                  (std::vector<std::string>{"0.0670", "-", "-", "-", "0.0690", "0.0680", "0.0700"}));
        f.expect_templates_match();
    }
}

// The input spring rate of the condition (item 1398 as designed, 1383
// corroded) shows when positive, else "-".
TEST(ThickJointReport, InputSpringRate) {
    struct Case {
        float item1398, item1383;
        std::string designed, corroded;
    };
    for (const Case& c : {Case{0, 0, "-", "-"}, Case{5000, 0, "5000", "-"}, Case{-1, 7000, "-", "7000"}}) {
        JointFixture f;
        PageFixture::set_input({{1398, c.item1398}, {1383, c.item1383}});
        PageFixture::store_section(118, {});
        PageFixture::store_section(119, {});
        f.run();
        EXPECT_EQ(f.named("B_MA0023", "input"), c.designed) << c.item1398;
        EXPECT_EQ(f.named("B_MA0023", "input", 1, 2), c.corroded) << c.item1383;
    }
}

// The fatigue page by unit system: "B_MA0007" in US runs, "B_MA0006" in SI
// and metric runs, with the same fields (stresses with no decimals in US,
// two in SI; "-" for an outer cylinder without allowable cycles).
TEST(ThickJointReport, FatiguePageByUnits) {
    struct Case {
        int units;
        std::string key, stress, unit;
    };
    for (const Case& c : {Case{1, "B_MA0007", "12346", "psi"}, Case{2, "B_MA0006", "12345.68", "N/mm2"},
                          Case{3, "B_MA0006", "12345.68", "kgf/mm2"}}) {
        JointFixture f(c.units);
        PageFixture::store_section(118, {{441, 12345.678f}, {455, 2500.0f}, {458, 0.0f}, {488, 4.0f}});
        f.run();
        ASSERT_NE(f.page(c.key), nullptr) << c.units;
        EXPECT_EQ(f.named(c.key, "unit"), c.unit) << c.units;
        EXPECT_EQ(f.named(c.key, "inner"), c.stress) << c.units;
        EXPECT_EQ(f.named(c.key, "Kf"), "4.0") << c.units;  // F00L1100: one decimal in every unit system
        EXPECT_EQ(f.named(c.key, "cycles"), "2500") << c.units;
        EXPECT_EQ(f.named(c.key, "cycles", 3), "-") << c.units;  // word 457 not positive
        f.expect_templates_match();
    }
}

// The allowable row of the junction pages: S (word 481) times A in case 2,
// B in cases 3 and 4, C in cases 1, 5, 6, 7, or word 480 there when C is
// not positive; A and B not positive count 1.5. The beta-distance words fill
// their row.
TEST(ThickJointReport, JunctionAllowableRow) {
    struct Case {
        const char* name;
        float a, b, c;
        std::vector<std::string> row;
    };
    // S = 20000 psi, word 480 = 60000 psi.
    for (const Case& c : {
             Case{"A 0, B 2, C 2.5", 0, 2, 2.5f, {"50000", "30000", "40000", "40000", "50000", "50000", "50000"}},
             Case{"A 2, B 0, C 0", 2, 0, 0, {"60000", "40000", "30000", "30000", "60000", "60000", "60000"}},
         }) {
        JointFixture f;
        ZARR24(comp::kExpansionJoint) = c.a;
        ZARR25(comp::kExpansionJoint) = c.b;
        ZARR26(comp::kExpansionJoint) = c.c;
        PageFixture::store_section(118, {{480, 60000.0f}, {481, 20000.0f}, {300, 0.25f}, {301, 0.5f},
                                         {302, 1.25f}, {303, 2.5f}, {64, 111.0f}, {71, 222.0f}});
        f.run();
        for (int page = 1; page <= 2; ++page) {
            EXPECT_EQ(f.seven("B_MA0040", "allow", 1, page), c.row) << c.name << " page " << page;
            EXPECT_EQ(f.seven("B_MA0040", "allow", 8, page), c.row) << c.name << " page " << page;
        }
        EXPECT_EQ(f.named("B_MA0040", "condition"), "As designed");
        EXPECT_EQ(f.named("B_MA0040", "junction", 1, 1), "Inner");
        EXPECT_EQ(f.named("B_MA0040", "junction", 1, 2), "Outer");
        EXPECT_EQ(f.named("B_MA0040", "stress", 1, 1), "111");  // word 64, inner at the first location
        EXPECT_EQ(f.named("B_MA0040", "stress", 1, 2), "222");  // word 71, outer at the first location
        struct Beta {
            int page;
            int first;  // mark 1: the first location, 8: the second
            std::string value;
        };
        for (const Beta& b : {Beta{1, 1, "0.25"}, Beta{1, 8, "1.25"}, Beta{2, 1, "0.5"}, Beta{2, 8, "2.5"}})
            EXPECT_EQ(f.seven("B_MA0040", "beta-x", b.first, b.page), std::vector<std::string>(7, b.value))
                << c.name << " page " << b.page << " mark " << b.first;
    }
}

// In an SI run the allowable row keeps two decimals: 1.5 x 137.9 = 206.85.
TEST(ThickJointReport, JunctionAllowableSi) {
    JointFixture f(2);
    PageFixture::store_section(118, {{480, 413.7f}, {481, 137.9f}});
    f.run();
    EXPECT_EQ(f.seven("B_MA0040", "allow"),
              (std::vector<std::string>{"413.70", "206.85", "206.85", "206.85", "413.70", "413.70", "413.70"}));
}

// The per-condition values of the data page (thickness word 417 or array
// 18 of slot 130, outer-cylinder thickness 419 or array 19, inside diameter
// 433 or 434), the labels, and the plate coefficients shown x1E6.
TEST(ThickJointReport, DataPageByCondition) {
    JointFixture f(2);
    ZARR18(slot::kTubesheetTubeSide) = 9.0f;
    ZARR19(slot::kTubesheetTubeSide) = 11.0f;
    const Words words = {{417, 12.0f}, {419, 14.0f}, {433, 1000.0f}, {434, 1006.0f}, {420, 1028.0f},
                         {345, 2.5e-7f}, {352, 1.25e-6f}, {487, 195000.0f}};
    PageFixture::store_section(118, words);
    PageFixture::store_section(119, words);
    f.run();
    struct Row {
        const char* name;
        std::string designed, corroded;
    };
    for (const Row& r : {Row{"condition", "As designed", "Corroded"}, Row{"length-unit", "mm", "mm"},
                         Row{"stress-unit", "N/mm2", "N/mm2"}, Row{"t", "12.0", "9.0"}, Row{"to", "14.0", "11.0"},
                         Row{"Dio", "1000.00", "1006.00"}, Row{"Dj", "1028.00", "1028.00"}, Row{"G1", "0.25", "0.25"},
                         Row{"A21", "1.25", "1.25"}}) {
        EXPECT_EQ(f.named("B_MA0022", r.name, 1, 1), r.designed) << r.name;
        EXPECT_EQ(f.named("B_MA0022", r.name, 1, 2), r.corroded) << r.name;
    }
    // The curve-factor data take the condition's thickness too.
    EXPECT_EQ(f.named("B_MA0117", "t", 1, 1), "12.00 mm");
    EXPECT_EQ(f.named("B_MA0117", "t", 1, 2), "9.00 mm");
    EXPECT_EQ(f.named("B_MA0006", "E"), "195000");
}

// The length corrections k1, k2 (words 528, 529) are factors: both pages that
// show them print the number alone, four decimals, no unit.
TEST(ThickJointReport, LengthCorrectionsAreFactors) {
    JointFixture f;
    PageFixture::store_section(118, {{528, 0.9125f}, {529, 1.0f}});
    f.run();
    EXPECT_EQ(f.named("B_MA0117", "k1"), "0.9125");
    EXPECT_EQ(f.named("B_MA0117", "k2"), "1.0000");
    EXPECT_EQ(f.named("B_MA0123", "k1"), "0.9125");
    EXPECT_EQ(f.named("B_MA0123", "k2"), "1.0000");
}

// Words 175-181 are shown in thousands. The flange allowable factors are the
// factors the allowables were taken with, "allow" over S (word 481): cases 1
// (word 459) and 2 (word 460); "-" without S. S 17100 psi, SPS 51300 = 3 S,
// 1.5 S = 25650 (BEM_DBL's joint): 3.00 and 1.50; a factor 2.5 given for the
// material group: 42750 / 17100 = 2.50.
TEST(ThickJointReport, PlateTermsAndFactors) {
    struct Case {
        float S, case1, case2;
        std::string others, two_to_four;
    };
    for (const Case& c : {Case{17100, 51300, 25650, "3.00", "1.50"}, Case{17100, 42750, 25650, "2.50", "1.50"},
                          Case{0, 51300, 25650, "-", "-"}}) {
        JointFixture f;
        PageFixture::store_section(118, {{175, 2.5e6f}, {181, 2.5e6f}, {481, c.S}, {459, c.case1}, {460, c.case2}});
        f.run();
        EXPECT_EQ(f.named("B_MA0039", "C2/1000"), "2500");
        EXPECT_EQ(f.named("B_MA0039", "C2/1000", 7), "2500");
        EXPECT_EQ(f.named("B_MA0096", "factor-others"), c.others) << c.S << " " << c.case1;
        EXPECT_EQ(f.named("B_MA0096", "factor-2-4"), c.two_to_four) << c.S << " " << c.case1;
    }
}

// The shipped metric example with a thick flanged-and-flued joint shows both
// conditions' pages with a break between them.
TEST(ThickJointReport, ShippedMetricExample) {
    TempFolder work;
    const std::string input = work.file("BEM_MTJ.ZTT");
    write_file(input, read_file(std::string(QEL_SOURCE_DIR) + "/examples/BEM_MTJ.ZTT"));
    const std::string command = std::string(QEL_HOST_BINARY) + " " + input + " >/dev/null 2>&1";
    std::system(command.c_str());
    const std::string zto = read_file(work.file("BEM_MTJ.ZTO"));
    std::vector<std::string> lines;
    lines = zto_lines(zto);
    const std::vector<std::string> keys = {"B_MA0022", "B_MA0117", "B_MA0118", "B_MA0119", "B_MA0120",
                                           "B_MA0023", "B_MA0039", "B_MA0096", "B_MA0006", "B_MA0040"};
    std::vector<std::string> shown;
    for (const std::string& k : zto_outline(lines, keys))
        if (k != "PB") shown.push_back(k);
    // The knuckles are equal as designed (33 mm); corroded, the outer one is
    // 33 + 3 = 36 mm and the curve factor takes the unequal look-ups.
    std::vector<std::string> one = {"B_MA0022", "B_MA0117", "B_MA0118", "B_MA0120", "B_MA0023",
                                    "B_MA0039", "B_MA0096", "B_MA0006", "B_MA0040", "B_MA0040"};
    std::vector<std::string> expected = one;
    expected.push_back("CB");
    one[2] = "B_MA0119";
    expected.insert(expected.end(), one.begin(), one.end());
    // Other sections' component breaks stand around the joint's pages.
    const auto first = std::find(shown.begin(), shown.end(), "B_MA0022");
    ASSERT_NE(first, shown.end());
    ASSERT_GE(shown.end() - first, static_cast<long>(expected.size()));
    EXPECT_EQ(std::vector<std::string>(first, first + static_cast<long>(expected.size())), expected);

    // Curve-factor page, equal knuckles ri = ro = 33 mm, Rb - Ra = 174 mm (hand calculation):
    // as designed t = 11: r + t/2 = 33 + 5.5 = 38.5, r/t = 3.5, 38.5/174 = 0.2213;
    // corroded t = 8: 33 + 4 = 37, 37/8 = 4.625, 37/174 = 0.2126.
    std::vector<std::string> curve;
    for (const std::string& line : lines)
        if (line.find(" r + t/2 ") == 0 || line.find(" r / t ") == 0 || line.find(" r / (Rb - Ra) ") == 0 ||
            (line.find(" Joint thickness ") == 0 && !curve.empty() && curve.size() % 4 == 1))
        {
            const std::string text = line.substr(0, line.find('\t'));
            curve.push_back(text.substr(0, text.find_last_not_of(' ') + 1));
        }
    const std::vector<std::string> shown_curve = {
        " r + t/2 .......................... r         38.50 mm",
        " Joint thickness .................. t         11.00 mm",
        " r / t ............................           3.5000",
        " r / (Rb - Ra) ....................           0.2213",
        " r + t/2 .......................... r         37.00 mm",
        " Joint thickness .................. t         8.00 mm",
        " r / t ............................           4.6250",
        " r / (Rb - Ra) ....................           0.2126",
    };
    EXPECT_EQ(curve, shown_curve);
}
