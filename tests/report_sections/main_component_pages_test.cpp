// The cylinder and cone pages of the section "DetMainComp": the cylinder
// list and its page counts by the sides' external pressure, the design page
// field by field in US customary and SI runs, the two variants of the
// plastic-collapse page, the stiffening-ring page's dashes and unit texts,
// the cone's one-page and five-page sets, every stored pressure in the unit
// of the pressure label by unit system and design code, and the kettle
// junction's pages after the kettle cylinder.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "common/check_outcome.h"
#include "common/component_master.h"
#include "common/fixed_text.h"
#include "common/run_control.h"
#include "pressure_parts/kettle_junction.h"
#include "report/line_composer.h"
#include "report_sections/main_components/cone_pages.h"
#include "report_sections/main_components/cylinder_pages.h"
#include "report_sections/frame/form_binding.h"
#include "report_sections/frame/page_frame.h"
#include "report_sections/page_fixture.h"

namespace {

using Strings = std::vector<std::string>;

const Strings kPageKeys = {"B_DN0012", "B_DN0016", "B_DN0017", "B_DN0018",
                           "B_DN0085", "B_DN0055", "B_DN0056", "B_DN0057"};

// Field n (1-based) of a captured page, trimmed.
std::string field(const CapturedPage* page, std::size_t n) {
    if (page == nullptr || n < 1 || n > page->fields.size()) return "<none>";
    return trimmed_field(page->fields[n - 1]);
}

// The field of a captured page under the `mark`-th mark named `name` by its
// form's field list, trimmed.
std::string named(const CapturedPage* page, const std::string& name, int mark = 1) {
    const FormFieldNames* names = page == nullptr ? nullptr : form_field_names(page->key);
    if (names == nullptr) return "<none>";
    for (std::size_t k = 0; k < names->size() && k < page->fields.size(); ++k)
        if ((*names)[k] == name && --mark == 0) return trimmed_field(page->fields[k]);
    return "<none>";
}

// The fields of the first marks of `names`, in that order.
Strings named(const CapturedPage* page, std::initializer_list<const char*> names) {
    Strings out;
    for (const char* name : names) out.push_back(named(page, name));
    return out;
}

// The design page's values from its temperature to the actual wall, design
// and test side by side where the form has both.
Strings design_values(const CapturedPage* page) {
    Strings out;
    for (const auto& [name, marks] : {std::pair<const char*, int>{"t", 2}, {"K", 2}, {"p", 2}, {"S", 2}, {"Da", 1},
                                      {"v", 1}, {"c2", 1}, {"c1", 1}, {"s", 2}, {"se", 1}})
        for (int mark = 1; mark <= marks; ++mark) out.push_back(named(page, name, mark));
    return out;
}

std::string name_of(int component) { return trimmed_field(std::string(frame_component_name(component))); }

// A run in `units` under design code `code` (1 unless given).
void run_units(int units, float code = 1.0f) {
    B_LINEM(units);
    UNIT_SYSTEM() = static_cast<float>(units);
    UNIT_SYSTEM_SLOT() = static_cast<float>(units);
    DESIGN_CODE() = code;
}

using StoredWords = std::vector<std::pair<int, float>>;

// Section `section` (six records) holding `words`, every other word 0.
void store_words(std::int64_t section, const StoredWords& words) {
    for (int w = 1; w <= kStoreWords; ++w) COMPONENT_RECORD(w) = 0.0f;
    for (const auto& [word, value] : words) COMPONENT_RECORD(word) = value;
    std::int64_t flag = 0;
    DSKIO(store::kStore, store::kFromRecord, 6, section, flag);
}

// A run in `units` with one component's stored words, and the fields its
// page shows of them.
struct StoredWordsCase {
    int units;
    StoredWords words;
    Strings expected;
};

void cylinder_pages() {
    std::int64_t mode = 1, component = 0;
    B_DMCOMP("DO ", mode, component);
}

// The cylinder pages of a run in `units` with one cylinder, `component`
// (given a material), whose section holds `words`.
void cylinder_pages_of(int units, int component, const StoredWords& words) {
    run_units(units);
    ZMAT(component) = 1.0f;
    store_words(component, words);
    cylinder_pages();
}

void cone_pages(std::int64_t component) { B_DMCONE("DO ", component); }

// The design page of the shell, field by field: values as the section holds
// them, the test condition at the run's ambient temperature.
TEST(CylinderPages, DesignPageShowsTheStoredWords) {
    const StoredWordsCase cases[] = {  // fields 3 to 17
        // 24 in shell at 300 F, K 20,000 psi, 150 psi (195 psi test),
        // S 1.5 / 1.05, v 1, c2 0.125 in, c1 0.06 in, required 0.2828 in
        // (0.26 in at test), actual 0.375 in: walls and allowances with
        // three significant digits (0.125 in is not 0.13 in).
        {1,
         {{18, 300.0f}, {6, 20000.0f}, {41, 20000.0f}, {17, 150.0f}, {49, 195.0f}, {30, 1.5f}, {45, 1.05f},
          {5, 24.0f}, {2, 1.0f}, {13, 0.125f}, {32, 0.06f}, {3, 0.2828f}, {46, 0.26f}, {4, 0.375f}},
         {"300 F", "70 F", "20000 psi", "20000 psi", "150 psi", "195 psi", "1.5", "1.05", "24 in", "1", "0.125 in",
          "0.06 in", "0.283 in", "0.260 in", "0.375 in"}},
        // A 3/4 in tube, 0.065 in wall (BWG 16), c1 10 % of the wall
        // 0.0065 in, no corrosion; required 0.75 x 250 / (2 x 13,400 + 250)
        // = 0.00693 in + 0.0065 = 0.0134 in (test 0.0121 in): the wall must
        // not read 0.06 in, nor the required wall 0.01 in.
        {1,
         {{18, 400.0f}, {6, 13400.0f}, {41, 26000.0f}, {17, 250.0f}, {49, 325.0f}, {30, 1.0f}, {45, 1.11f},
          {5, 0.75f}, {2, 1.0f}, {13, 0.0f}, {32, 0.0065f}, {3, 0.0134f}, {46, 0.0121f}, {4, 0.065f}},
         {"400 F", "70 F", "13400 psi", "26000 psi", "250 psi", "325 psi", "1", "1.11", "0.75 in", "1", "0 in",
          "0.0065 in", "0.0134 in", "0.0121 in", "0.065 in"}},
        // 609.6 mm shell at 150 C, K 137.9 N/mm2, 1.034 N/mm2
        // (1.345 N/mm2 test, shown as stored), v 0.85, c2 3 mm, c1 1.5 mm,
        // required 7.18 mm (6.8 mm), actual 9.5 mm.
        {2,
         {{18, 150.0f}, {6, 137.9f}, {41, 137.9f}, {17, 1.034f}, {49, 1.345f}, {30, 1.5f}, {45, 1.05f},
          {5, 609.6f}, {2, 0.85f}, {13, 3.0f}, {32, 1.5f}, {3, 7.18f}, {46, 6.8f}, {4, 9.5f}},
         {"150 C", "20 C", "137.9 N/mm2", "137.9 N/mm2", "1.03 N/mm2", "1.35 N/mm2", "1.5", "1.05", "609.6 mm",
          "0.85", "3 mm", "1.5 mm", "7.18 mm", "6.80 mm", "9.5 mm"}},
    };
    for (const StoredWordsCase& c : cases) {
        PageFixture f({"B_DN"});
        cylinder_pages_of(c.units, comp::kShell, c.words);
        EXPECT_EQ(f.keys(), Strings{"B_DN0012"}) << c.units;
        EXPECT_EQ(named(f.page("B_DN0012"), "component"), name_of(1)) << c.units;
        EXPECT_EQ(design_values(f.page("B_DN0012")), c.expected) << c.units;
        EXPECT_EQ(zto_outline(f.run.zto_lines(), kPageKeys), (Strings{"PB", "B_DN0012"})) << c.units;
        f.expect_templates_match();
    }
}

// A cylinder given by its inside diameter has its wall worked on the
// corroded inside diameter (word 47): the page shows the rule's inside form
// and that Di beside the built Da; one given by Da shows the outside form
// and no Di line. AES_DISHED's shell cover cylinder at 590 psi: Di = 34.625 +
// 2 x 0.125 = 34.875 in, s = 34.875 x 590 / (2 x 20000 x 0.85 - 590) + 0.0197
// + 0.125 = 0.761 in (SI: 885.8 mm, 19.33 mm).
TEST(CylinderPages, WallOnTheInsideDiameterShowsThatDiameter) {
    const struct {
        int units;
        float inside;
        const char* di;
        bool inside_form;
    } cases[] = {{1, 34.875f, "34.875 in", true}, {2, 885.8f, "885.8 mm", true}, {1, 0.0f, "", false}};
    for (const auto& c : cases) {
        PageFixture f({"B_DN"});
        cylinder_pages_of(c.units, comp::kShell, {{5, c.units == 1 ? 35.625f : 904.9f}, {47, c.inside}});
        const CapturedPage* page = f.page("B_DN0012");
        EXPECT_EQ(named(page, "Di"), c.di) << c.units;
        EXPECT_EQ(named(page, "formula").rfind(c.inside_form ? "s = Di p / (2 K/S v - p)" : "s = Da p / (2 K/S v + p)", 0),
                  0u)
            << c.units;
        const Strings lines = f.run.zto_lines();
        EXPECT_EQ(std::any_of(lines.begin(), lines.end(),
                              [](const std::string& l) { return l.find("Inside diameter, corroded") != std::string::npos; }),
                  c.inside_form);
        f.expect_templates_match();
    }
}

// The design page marks the actual wall when it is below the required wall,
// from the decision that records message 203: at the limit, just below and
// just above it, in US customary and SI runs (AKT_CS's kettle: 14 mm against
// 15.18 mm), with the legend on the page only when the row is marked.
TEST(CylinderPages, WallBelowTheRequiredWallIsMarked) {
    struct Case {
        int units;
        float required, wall;
        const char* mark;
    } cases[] = {
        {1, 0.2828f, 0.2828f, ""}, {1, 0.2828f, 0.2826f, "*"}, {1, 0.2828f, 0.2829f, ""},
        {2, 15.18f, 15.18f, ""},   {2, 15.18f, 14.0f, "*"},    {2, 15.18f, 15.2f, ""},
    };
    for (const Case& c : cases) {
        PageFixture f({"B_DN"});
        cylinder_pages_of(c.units, comp::kShell, {{3, c.required}, {4, c.wall}});
        EXPECT_EQ(named(f.page("B_DN0012"), "se-mark"), c.mark) << c.units << " " << c.wall;
        EXPECT_EQ(std::string(c.mark) == "*", wall_check(c.wall, c.required) == CheckOutcome::kFailed);
        const Strings lines = f.run.zto_lines();
        // The legend only where the row carries the mark.
        EXPECT_EQ(std::any_of(lines.begin(), lines.end(),
                              [](const std::string& l) {
                                  return l.find("* actual wall below the required wall (message 203)") !=
                                         std::string::npos;
                              }),
                  std::string(c.mark) == "*")
            << c.units << " " << c.wall;
    }
}

// Which cylinders get pages, and how many: four for a cylinder whose side is
// under external pressure (the shell side for 1, 127 and 4), always four for
// the tubes; a cylinder without a material gets none. Each four-page set is
// the design page, the two external-pressure pages (the second on a report
// page of its own) and the ring page; a component break between components.
TEST(CylinderPages, PageCountsFollowTheSidesExternalPressure) {
    struct Case {
        const char* what;
        float shell_external, tube_external;
        std::vector<int> with_material;
        std::vector<std::pair<int, int>> listed;  // component, pages
    };
    const Case cases[] = {
        {"no external pressure", 0, 0, {1, 127, 2, 3, 4}, {{1, 1}, {127, 1}, {2, 1}, {3, 1}, {4, 1}}},
        {"shell side", 15, 0, {1, 127, 2, 3, 4}, {{1, 4}, {127, 4}, {2, 1}, {3, 1}, {4, 4}}},
        {"tube side", 0, -1, {4, 3, 2, 127, 1}, {{1, 1}, {127, 1}, {2, 4}, {3, 4}, {4, 1}}},
        {"tubes, no kettle", 0, 0, {1, 38, 2}, {{1, 1}, {2, 1}, {38, 4}}},
        {"no material", 15, 15, {}, {}},
    };
    for (const Case& c : cases) {
        PageFixture f({"B_DN"});
        run_units(1);
        SS_EXTERNAL_PRESSURE() = c.shell_external;
        TS_EXTERNAL_PRESSURE() = c.tube_external;
        for (const int component : c.with_material) ZMAT(component) = 1.0f;
        cylinder_pages();

        Strings keys, names, outline;
        int total = 0;
        for (const auto& [component, pages] : c.listed) {
            total += pages;
            if (!outline.empty()) outline.push_back("CB");
            outline.insert(outline.end(), {"PB", "B_DN0012"});
            keys.push_back("B_DN0012");
            names.push_back(name_of(component));
            // No ring in any check: the ring page says so ("B_DN0085").
            if (pages == 4) {
                keys.insert(keys.end(), {"B_DN0016", "B_DN0017", "B_DN0085"});
                names.insert(names.end(), 3, name_of(component));
                outline.insert(outline.end(), {"B_DN0016", "PB", "B_DN0017", "B_DN0085"});
            }
        }
        EXPECT_EQ(f.keys(), keys) << c.what;
        Strings shown;
        for (const CapturedPage& p : f.pages) shown.push_back(named(&p, "component"));
        EXPECT_EQ(shown, names) << c.what;
        EXPECT_EQ(zto_outline(f.run.zto_lines(), kPageKeys), outline) << c.what;
        // Every listed form counts once, in order; the total counts them all.
        // No form shows a page number of its own: the printed sheet carries
        // the one to cite.
        int number = 0;
        for (const CapturedPage& p : f.pages) {
            ++number;
            EXPECT_EQ((Strings{named(&p, "page"), named(&p, "pages")}), (Strings{"<none>", "<none>"}))
                << c.what << " " << p.key;
        }
        EXPECT_EQ(number, total) << c.what;
        f.expect_templates_match();
    }
}

// The plastic-collapse page: a ratio Da/l of 5 or less shows the long-shell
// pressure (word 91) and dashes for the short shell; above 5 the reverse. No
// long-cylinder pressure (word 88) is a dash.
TEST(CylinderPages, CollapsePageSwitchesAboveARatioOfFive) {
    struct Case {
        float ratio, long_cylinder;
        Strings expected;  // fields 3 to 9
    };
    const Case cases[] = {
        {5.0f, 0.0f, {"-", "1.5", "5", "207.26 psi", "-", "-", "-"}},
        {4.6154f, 1530.2f, {"1530.20 psi", "1.5", "4.6154", "207.26 psi", "-", "-", "-"}},
        {5.01f, 1530.2f, {"1530.20 psi", "1.5", "5.01", "-", "120.00 psi", "95.50 psi", "120.00 psi"}},
    };
    for (const Case& c : cases) {
        PageFixture f({"B_DN"});
        run_units(1);
        SS_EXTERNAL_PRESSURE() = 15.0f;
        ZMAT(comp::kShell) = 1.0f;
        PageFixture::store_section(1, {{88, c.long_cylinder},
                                       {114, 1.5f},
                                       {89, c.ratio},
                                       {91, 207.26f},
                                       {92, 120.0f},
                                       {93, 95.5f},
                                       {94, 120.0f}});
        cylinder_pages();
        EXPECT_EQ(named(f.page("B_DN0017"), {"pL", "u", "Da/l", "pp", "p1", "p2", "pp-short"}), c.expected) << c.ratio;
        f.expect_templates_match();
    }
}

// The collapse page ends with the check the rule made, p <= pa (word 96
// against word 95), decided as the rule decides message 736: held, at the
// limit, and failed with its mark and legend, in US customary and SI runs.
// E.g. the 30 in shell of 15 psi with pa = p_long 23.85 psi holds.
TEST(CylinderPages, CollapsePageShowsTheCheckWithItsVerdict) {
    const struct {
        int units;
        float p, pa;
        const char *shown_p, *shown_pa, *relation, *mark;
    } cases[] = {{1, 15.0f, 23.85f, "15 psi", "23.85 psi", "<=", ""},
                 {1, 15.0f, 15.0f, "15 psi", "15 psi", "<=", ""},
                 {1, 15.0f, 9.81f, "15 psi", "9.81 psi", ">", "*"},
                 {2, 0.1034f, 0.1644f, "0.1 N/mm2", "0.16 N/mm2", "<=", ""},
                 {2, 0.1034f, 0.0676f, "0.1 N/mm2", "0.07 N/mm2", ">", "*"}};
    for (const auto& c : cases) {
        PageFixture f({"B_DN"});
        run_units(c.units);
        SS_EXTERNAL_PRESSURE() = c.p;
        ZMAT(comp::kShell) = 1.0f;
        PageFixture::store_section(1, {{95, c.pa}, {96, c.p}, {89, 1.0f}});
        cylinder_pages();
        const CapturedPage* page = f.page("B_DN0017");
        EXPECT_EQ(named(page, {"pa", "p-check", "relation", "pa-check", "mark"}),
                  (Strings{c.shown_pa, c.shown_p, c.relation, c.shown_pa, c.mark}))
            << c.units << " " << c.pa;
        EXPECT_EQ(named(page, "legend").empty(), std::string(c.mark).empty()) << c.units << " " << c.pa;
        EXPECT_EQ(external_pressure_check(c.p, c.pa) == CheckOutcome::kFailed, std::string(c.mark) == "*");
        f.expect_templates_match();
    }
}

// The ring page: the first values always, the ring's values from field 7 on
// only when positive; the moment of inertia, area and section modulus each
// with its unit (in4, in2, in3; mm4, mm2, mm3) in one field, the stresses in
// the stress unit, SK p in the unit of pr.
TEST(CylinderPages, RingPageDashesMissingRingValues) {
    const StoredWordsCase cases[] = {  // fields 3 to 21
        // 15 psi, 7 in bays, one ring 0.5 x 3 in without a mean diameter and
        // moment of inertia; a negative allowable stress is not shown. The
        // bays print as the elastic page prints them (7.0 in).
        {1,
         {{96, 15.0f}, {99, 7.0f}, {104, 1.0f}, {74, 14.0f}, {171, 0.5f}, {172, 3.0f}, {179, 0.0f}, {185, 0.0f},
          {187, 1.5f}, {191, 2.25f}, {197, 45.0f}, {186, 160.4f}, {196, -1.0f}, {192, 1200.0f}, {193, 850.5f},
          {194, 3.2f}, {195, 2053.7f}, {173, 4.25f}},
         {"15 psi", "7.0 in", "1", "14.0 in", "0.5 in", "3.0 in", "-", "-", "1.5 in2", "2.25 in3", "45 psi", "160.4 psi",
          "-", "1200 psi", "850.5 psi", "3.2", "2053.7 psi", "160.4 psi", "4.25 in"}},  // s3 has no unit
        // 0.1 N/mm2, 600 mm bays, one ring 10 x 60 mm with its moment of
        // inertia and section modulus alone.
        {2,
         {{96, 0.1f}, {99, 600.0f}, {104, 1.0f}, {74, 1200.0f}, {171, 10.0f}, {172, 60.0f}, {185, 1200000.0f},
          {191, 40000.0f}},
         {"0.1 N/mm2", "600 mm", "1", "1200 mm", "10 mm", "60 mm", "-", "1200000 mm4", "-", "40000 mm3", "-", "-",
          "-", "-", "-", "-", "-", "-", "-"}},
    };
    for (const StoredWordsCase& c : cases) {
        PageFixture f({"B_DN"});
        cylinder_pages_of(c.units, comp::kTubes, c.words);
        const CapturedPage* ring = f.page("B_DN0018");
        ASSERT_NE(ring, nullptr) << c.units;
        EXPECT_EQ(named(ring, "component"), name_of(38)) << c.units;
        EXPECT_EQ(named(ring, {"p", "l", "n", "L", "b", "h", "Dm", "I", "A", "W", "SKp", "pr", "K/S", "s1", "s2", "s3",
                               "s", "pr-check", "l-eff"}),
                  c.expected)
            << c.units;
        f.expect_templates_match();
    }
}

// The ring's verdict on its page, as the rule decided it: SK p 45 psi
// against pr 160.4 psi holds, its stress 2053.7 psi above K/S 1500 psi fails
// (2207): "*" on the stress row and the legend; SK p 180 psi above pr 174.78
// psi buckles (2206): "*" on the buckling row, the stress not checked (its
// row blank); a ring within both carries no mark and no legend.
TEST(CylinderPages, RingPageMarksItsVerdict) {
    const struct {
        float factored, critical, stress, allowable;
        const char *buckling, *stress_mark, *buckling_relation, *stress_relation;
        bool legend;
    } cases[] = {
        {45.0f, 160.4f, 2053.7f, 1500.0f, "", "*", "<=", ">", true},
        {180.0f, 174.78f, 0.0f, 12500.0f, "*", "", ">", "", true},
        {90.0f, 174.78f, 12427.0f, 12500.0f, "", "", "<=", "<=", false},
    };
    for (const auto& c : cases) {
        PageFixture f({"B_DN"});
        cylinder_pages_of(1, comp::kTubes,
                          {{96, 15.0f}, {99, 7.0f}, {104, 1.0f}, {74, 14.0f}, {171, 0.5f}, {172, 3.0f},
                           {197, c.factored}, {186, c.critical}, {195, c.stress}, {196, c.allowable}});
        const CapturedPage* ring = f.page("B_DN0018");
        ASSERT_NE(ring, nullptr);
        EXPECT_EQ(named(ring, {"mark-buckling", "mark-stress"}), (Strings{c.buckling, c.stress_mark})) << c.factored;
        // Each check on its own line: value, relation, limit.
        EXPECT_EQ(named(ring, {"relation-buckling", "relation-stress"}),
                  (Strings{c.buckling_relation, c.stress_relation}))
            << c.factored;
        EXPECT_EQ(named(ring, "legend"), c.legend ? kRingLegend : "") << c.factored;
        f.expect_templates_match();
    }
}

// A check without a ring (none counted, no ring width) gets one line that
// says so, on "B_DN0085", with the pressure and lengths of the check and the
// ring page's place in the page count, not twenty dashes.
TEST(CylinderPages, NoRingPageSaysSo) {
    PageFixture f({"B_DN"});
    run_units(2);
    ZMAT(comp::kTubes) = 1.0f;
    PageFixture::store_section(38, {{95, 0.25f}, {96, 0.1f}, {99, 600.0f}, {74, 1200.0f}, {185, 1200000.0f}});
    cylinder_pages();
    EXPECT_EQ(f.page("B_DN0018"), nullptr);
    const CapturedPage* none = f.page("B_DN0085");
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(named(none, {"component", "p", "l", "L", "page", "pages"}),
              (Strings{name_of(38), "0.1 N/mm2", "600 mm", "1200 mm", "<none>", "<none>"}));
    f.expect_templates_match();
    int said = 0;
    for (const std::string& line : f.run.zto_lines())
        said += line.rfind(" No stiffening ring: the wall alone carries the external pressure", 0) == 0;
    EXPECT_EQ(said, 1);
}

// A wall that fails its check with no ring (p 0.1 above p_a 0.0005 N/mm2)
// is a given wall below the rule's net wall, on which no ring is designed:
// the page says so, not that the wall alone carries the pressure.
TEST(CylinderPages, NoRingOnAFailedWallSaysWhy) {
    PageFixture f({"B_DN"});
    run_units(2);
    ZMAT(comp::kTubes) = 1.0f;
    PageFixture::store_section(38, {{95, 0.0005f}, {96, 0.1f}, {99, 1200.0f}, {74, 1200.0f}, {185, 1200000.0f}});
    cylinder_pages();
    const CapturedPage* none = f.page("B_DN0085");
    ASSERT_NE(none, nullptr);
    f.expect_templates_match();
    EXPECT_EQ(f.named("B_DN0085", "why"), "No stiffening ring: none is designed on a given wall below the rule's 2 mm");
    EXPECT_EQ(f.named("B_DN0085", "why2"), "net wall (message 2205); the wall alone fails the check (message 736).");
}

// One pressure of a run as the pages show it: the cylinder and cone rules
// store their pressures in the side's unit, the stress unit (psi, N/mm2,
// kgf/mm2) except under design code 3, where the side holds bar or kgf/cm2;
// the pages show them as stored under that unit's label. `number` is the
// same value without its label.
struct PressureCase {
    int units;
    float code;
    float stored;
    const char* shown;
    const char* number;
    const char* collapse;  // a collapse pressure: two decimals, zeros kept
};
const PressureCase kPressureCases[] = {
    {1, 1, 150.0f, "150 psi", "150", "150.00 psi"},
    {2, 1, 1.5f, "1.5 N/mm2", "1.5", "1.50 N/mm2"},
    {2, 3, 15.0f, "15 bar", "15", "15.00 bar"},
    {3, 1, 0.15f, "0.15 kgf/mm2", "0.15", "0.15 kgf/mm2"},
    {3, 3, 15.0f, "15 kg/cm2", "15", "15.00 kg/cm2"},
};

std::string case_name(const PressureCase& c) {
    return std::to_string(c.units) + " code " + std::to_string(static_cast<int>(c.code));
}

// Every pressure word of the four cylinder pages: the shell (Da/l 4) shows
// the long-shell collapse pressure, cylinder 4 (Da/l 6, shell side too) the
// short-shell ones. SK p of the ring page has no label but stands against
// pr, in pr's unit.
TEST(CylinderPages, PressuresUnderTheLabelOfTheirUnit) {
    for (const PressureCase& c : kPressureCases) {
        PageFixture f({"B_DN"});
        run_units(c.units, c.code);
        SS_EXTERNAL_PRESSURE() = 1.0f;
        for (const int component : {1, 4}) {
            ZMAT(component) = 1.0f;
            const float p = c.stored;
            PageFixture::store_section(component, {{17, p}, {49, p}, {96, p}, {87, p}, {88, p}, {91, p}, {92, p},
                                                   {93, p}, {94, p}, {186, p}, {197, p}, {104, 1.0f},
                                                   {89, component == 1 ? 4.0f : 6.0f}});
        }
        cylinder_pages();
        const std::string p = c.shown;
        for (const int occurrence : {1, 2}) {
            EXPECT_EQ(
                (Strings{named(f.page("B_DN0012", occurrence), "p", 1), named(f.page("B_DN0012", occurrence), "p", 2)}),
                (Strings{p, p}))
                << case_name(c);
            EXPECT_EQ(named(f.page("B_DN0016", occurrence), {"p", "pe"}), (Strings{p, c.collapse})) << case_name(c);
            const CapturedPage* ring = f.page("B_DN0018", occurrence);
            EXPECT_EQ(named(ring, {"p", "SKp", "pr", "pr-check"}), (Strings{p, p, p, p})) << case_name(c);
        }
        const std::initializer_list<const char*> collapse = {"pL", "u", "Da/l", "pp", "p1", "p2", "pp-short"};
        const std::string q = c.collapse;
        EXPECT_EQ(named(f.page("B_DN0017", 1), collapse), (Strings{q, "0", "4", q, "-", "-", "-"})) << case_name(c);
        EXPECT_EQ(named(f.page("B_DN0017", 2), collapse), (Strings{q, "0", "6", "-", q, q, q})) << case_name(c);
        f.expect_templates_match();
    }
}

// The cone's design pressure (130) and allowable pressure (146) on its first
// page, and the design pressure of a flat cone.
TEST(ConePages, PressuresUnderTheLabelOfTheirUnit) {
    for (const PressureCase& c : kPressureCases)
        for (const float angle : {30.0f, 75.0f}) {
            PageFixture f({"B_DN"});
            run_units(c.units, c.code);
            EXCHANGER_TYPE() = 1.0f;
            PageFixture::store_section(6, {{126, angle}, {130, c.stored}, {146, c.stored}});
            cone_pages(6);
            if (angle < 70.0f) {
                EXPECT_EQ(named(f.page("B_DN0055"), {"p", "p'"}), (Strings{c.shown, c.shown})) << case_name(c);
            } else {
                EXPECT_EQ(named(f.page("B_DN0057"), "p"), c.shown) << case_name(c);
            }
        }
}

// A cone of a half angle of 70 degrees or more gets one page; below, five on
// three report pages, in their order and with no page number of their own,
// the external-pressure page with the diameter (its large end), length and
// wall the check took; a cone whose side has no external pressure (the check
// wrote no length) its first two pages and no page of zeros.
TEST(ConePages, OnePageFromSeventyDegreesElseFiveOnThreeReportPages) {
    struct Case {
        int units;
        float angle, checked_length;
        Strings keys, outline;
    };
    const Case cases[] = {
        {1, 70.0f, 1220.0f, {"B_DN0057"}, {"PB", "B_DN0057"}},
        {2, 69.99f, 1220.0f,
         {"B_DN0055", "B_DN0056", "B_DN0016", "B_DN0017", "B_DN0085"},
         {"PB", "B_DN0055", "B_DN0056", "PB", "B_DN0016", "B_DN0017", "PB", "B_DN0085"}},
        {2, 30.0f, 0.0f, {"B_DN0055", "B_DN0056"}, {"PB", "B_DN0055", "B_DN0056"}},
    };
    for (const Case& c : cases) {
        PageFixture f({"B_DN"});
        run_units(c.units);
        EXCHANGER_TYPE() = 1.0f;
        PageFixture::store_section(6, {{126, c.angle},
                                       {127, 0.0f},
                                       {124, 1524.0f},
                                       {163, 1407.6f},
                                       {164, 914.0f},
                                       {74, c.checked_length},
                                       {54, 1524.0f},
                                       {99, c.checked_length},
                                       {4, 18.0f},
                                       {130, 1.81f},
                                       {134, 17.0f},
                                       {158, 18.0f}});
        cone_pages(6);
        EXPECT_EQ(f.keys(), c.keys) << c.angle;
        EXPECT_EQ(zto_outline(f.run.zto_lines(), kPageKeys), c.outline) << c.angle;
        for (std::size_t k = 0; k < f.pages.size(); ++k) {
            const CapturedPage& p = f.pages[k];
            EXPECT_EQ(named(&p, {"page", "pages"}), (Strings{"<none>", "<none>"})) << c.angle << " " << p.key;
            EXPECT_EQ(named(&p, "component"), name_of(6)) << p.key;
        }
        if (c.angle >= 70.0f) {
            // US: 1.81 psi, Da 1524 in, r 0 in, required 17 in, adopted 18 in.
            const CapturedPage* flat = f.page("B_DN0057");
            EXPECT_EQ(named(flat, "p"), "1.81 psi");
            EXPECT_EQ(named(flat, {"r", "Da"}), (Strings{"0 in", "1524 in"}));
            EXPECT_EQ(named(flat, {"Phi", "ratio", "s", "se"}), (Strings{"70", "0", "17 in", "18 in"}));
        } else if (c.checked_length > 0.0f) {
            EXPECT_EQ(named(f.page("B_DN0016"), {"Da", "l", "se"}), (Strings{"1524 mm", "1220 mm", "18 mm"}));
            EXPECT_EQ(named(f.page("B_DN0055"), {"r", "Da1", "Dk", "Da2"}),
                      (Strings{"0 mm", "1524 mm", "1407.6 mm", "914 mm"}));
        }
        f.expect_templates_match();
    }
}

// The design-condition title (vocabulary entry 28) and the cone-length
// formula: one-sided for a kettle with a removable bundle.
TEST(ConePages, TitleAndLengthFormula) {
    struct Case {
        float exchanger;
        const char* formula;
    };
    const Case cases[] = {{1.0f, "l=(Da1-Da2)/(2*(SIN(Phi))"}, {4.0f, "l=(Da1-Da2)/(SIN(Phi)"}};
    for (const Case& c : cases) {
        PageFixture f({"B_DN"});
        run_units(2);
        EXCHANGER_TYPE() = c.exchanger;
        PageFixture::store_section(126, {{126, 30.0f}, {165, 1220.0f}});
        cone_pages(126);
        const CapturedPage* design = f.page("B_DN0055");
        ASSERT_NE(design, nullptr);
        EXPECT_EQ(named(design, "title"), "Design condition");
        EXPECT_EQ(named(f.page("B_DN0056"), "title"), "Design condition");
        EXPECT_EQ(named(design, {"formula", "l"}), (Strings{c.formula, "1220 mm"})) << c.exchanger;
    }
}

// The kettle junction's pages follow the kettle cylinder's when the analysis
// ran in this run (its calculating call, as the kettle design makes it under
// Division 2), on a report page of their own and before the next cylinder.
TEST(CylinderPages, KettleJunctionPagesFollowTheKettleCylinder) {
    for (const bool analysed : {true, false}) {
        PageFixture f({"B_DN", "B_NP"});
        run_units(2);
        for (const int component : {1, 127, 2}) ZMAT(component) = 1.0f;
        if (analysed) {
            FixedText<3> action;
            FixedText<24> title;
            std::int64_t mode = 1;
            B_KETJNC(action, title, mode);
        }
        cylinder_pages();
        Strings names;
        for (const CapturedPage& p : f.pages)
            if (p.key == "B_DN0012") names.push_back(named(&p, "component"));
        EXPECT_EQ(names, (Strings{name_of(1), name_of(127), name_of(2)})) << analysed;
        const auto first_junction = std::find_if(f.pages.begin(), f.pages.end(),
                                                 [](const CapturedPage& p) { return p.key.rfind("B_NP", 0) == 0; });
        const long junction_pages = std::count_if(f.pages.begin(), f.pages.end(),
                                                  [](const CapturedPage& p) { return p.key.rfind("B_NP", 0) == 0; });
        if (!analysed) {
            EXPECT_EQ(junction_pages, 0);
            continue;
        }
        // One report-mode call: its first page once, right after the kettle
        // cylinder's page, its pages together before the front-head cylinder.
        const Strings keys = f.keys();
        EXPECT_EQ(std::count(keys.begin(), keys.end(), "B_NP0052"), 1);
        ASSERT_NE(first_junction, f.pages.end());
        EXPECT_EQ(first_junction->key, "B_NP0052");
        EXPECT_EQ(named(&*(first_junction - 1), "component"), name_of(127));
        EXPECT_EQ(named(&f.pages.back(), "component"), name_of(2));
        EXPECT_EQ(static_cast<long>(f.pages.size()), 3 + junction_pages);
        EXPECT_EQ(field(&*first_junction, 1), name_of(126));
        const Strings outline = zto_outline(f.run.zto_lines(), kPageKeys);
        // The kettle junction pages (not in the outline) run over pages of
        // their own: the page writer breaks them where a form would run past
        // a sheet.
        EXPECT_TRUE(with_added_page_breaks(
            outline, Strings{"PB", "B_DN0012", "CB", "PB", "B_DN0012", "PB", "CB", "PB", "B_DN0012"}))
            << testing::PrintToString(outline);
    }
}

}  // namespace
