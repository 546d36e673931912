#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/check_outcome.h"
#include "flanges/ring_formula.h"
#include "common/component_master.h"
#include "common/raw_input.h"
#include "common/report_data.h"
#include "common/run_control.h"
#include "common/run_reset.h"
#include "report/line_composer.h"
#include "report/output_markers.h"
#include "report_sections/main_components/flange_section.h"
#include "report_sections/frame/page_frame.h"
#include "report_sections/page_fixture.h"

namespace {

const std::vector<std::string> kFlangeKeys = {"B_DN0002", "B_DN0003", "B_DN0025", "B_DN0054", "B_DN0024", "B_DN0060", "B_DN0031",
                                              "B_DN0021", "B_DN0034", "B_DN0004", "B_DN0026", "B_DN0027", "B_DN0032",
                                              "B_DN0029", "B_DN0028", "B_DN0030", "B_DN0033", "B_DN0048", "B_DN0052",
                                              "B_DN0049", "B_DN0050", "B_DN0051"};

struct FlangeFixture : PageFixture {
    explicit FlangeFixture(int units = 1, float code = 1.0f) : PageFixture({"B_DN"}) {
        B_LINEM(units);
        UNIT_SYSTEM() = static_cast<float>(units);
        ZTKS(slot::kShellSide) = static_cast<float>(units);
        DESIGN_CODE() = code;
        for (int c = 17; c <= 23; ++c) {
            ZMAT(c) = 0.0f;
            ZTYP(c) = 0.0f;
        }
        ZTYP(comp::kFrontHeadCylinder) = ZTYP(comp::kRearHeadCylinder) = 0.0f;
        EXCHANGER_TYPE() = 1.0f;
        RAW_INPUT(1768) = 0.0f;
    }
    // A flange present (material) with its type code and a stored section.
    static void flange(int component, float type, std::initializer_list<std::pair<int, float>> words = {}) {
        ZMAT(component) = 1109.0f;
        ZTYP(component) = type;
        std::vector<std::pair<int, float>> all = {{6, 600.0f}, {148, 10.0f}};
        for (const auto& w : words) all.push_back(w);
        for (int w = 1; w <= kStoreWords; ++w) COMPONENT_RECORD(w) = 0.0f;
        for (const auto& [word, value] : all) COMPONENT_RECORD(word) = value;
        std::int64_t flag = 0;
        DSKIO(store::kStore, store::kFromRecord, 4, component, flag);
    }
    // The field of page `p` under the `mark`-th mark named `name` by its
    // form's field list, trimmed.
    using PageFixture::named;
    std::string named(const CapturedPage& p, const std::string& name, int mark = 1) const {
        const FormFieldNames* names = form_field_names(p.key);
        if (names == nullptr) return "<none>";
        for (std::size_t k = 0; k < names->size() && k < p.fields.size(); ++k)
            if ((*names)[k] == name && --mark == 0) return trimmed_field(p.fields[k]);
        return "<none>";
    }
    // The flange component of every captured data page, from its title.
    std::vector<int> titles() const {
        std::vector<int> shown;
        for (const CapturedPage& p : pages)
            if (p.key == "B_DN0002")
                for (int c = 17; c <= 23; ++c)
                    if (named(p, "flange") == trimmed_field(std::string(frame_component_name(c)))) shown.push_back(c);
        return shown;
    }
    int component_breaks() const {
        int breaks = 0;
        for (const std::string& line : run.zto_lines()) breaks += line.rfind(kComponentBreakLine, 0) == 0;
        return breaks;
    }
};

}  // namespace

// The order of the flanges and which of them get pages.
TEST(FlangeSection, OrderAndPresence) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, float>> flanges;  // component, type
        std::vector<int> shown;
    };
    const std::vector<Case> cases = {
        {"all seven", {{17, 1}, {18, 1}, {19, 1}, {20, 1}, {21, 1}, {22, 1}, {23, 1}}, {17, 21, 18, 19, 20, 23, 22}},
        {"no front head flange", {{21, 1}, {22, 1}}, {22}},
        {"front head flange of type 50", {{17, 50}, {21, 11}}, {21}},
        {"types 50 and above", {{17, 50}, {18, 61}, {19, 99}}, {}},
        {"none", {}, {}},
    };
    for (const Case& c : cases) {
        FlangeFixture f;
        for (const auto& [component, type] : c.flanges) FlangeFixture::flange(component, type);
        B_OFLGS("DO ");
        EXPECT_EQ(f.titles(), c.shown) << c.name;
        EXPECT_EQ(f.component_breaks(), static_cast<int>(c.shown.size())) << c.name;
        // Eight forms for each flange shown (the sections hold type code 0:
        // the forms of the flanges with a hub).
        EXPECT_EQ(f.pages.size(), 8 * c.shown.size()) << c.name;
        f.expect_templates_match();
    }
}

// A mating flange designed in one call with its partner has no section of
// its own: it gets no pages (they would show zeros) and no component break;
// its partner keeps its pages.
TEST(FlangeSection, FlangeWithoutStoredSectionHasNoPages) {
    for (const int unstored : {21, 18, 22}) {
        FlangeFixture f;
        FlangeFixture::flange(17, 1);
        FlangeFixture::flange(20, 1);
        ZMAT(unstored) = 1109.0f;  // present and calculated, never stored
        ZTYP(unstored) = 1.0f;
        B_OFLGS("DO ");
        EXPECT_EQ(f.titles(), (std::vector<int>{17, 20})) << unstored;
        EXPECT_EQ(f.component_breaks(), 2) << unstored;
        EXPECT_EQ(f.pages.size(), 16u) << unstored;
    }
}

// Position 2 goes to the floating-head pages for exchanger type 3 or a rear
// head of code 51 to 69; codes 50 and 70 keep the body-flange pages. Behind
// a lantern ring (codes 81 to 89, exchanger type 3) flange 18 is the rear
// head's body flange and keeps the body-flange pages; codes 80 and 90 of
// type 3 do not. Either way a component break follows.
TEST(FlangeSection, FloatingHeadFlangeChoice) {
    struct Case {
        float exchanger, rear_head;
        bool body_pages;
    };
    for (const Case& c : std::vector<Case>{{3, 70, false}, {1, 50, true}, {1, 51, false}, {1, 69, false},
                                           {1, 70, true}, {3, 80, false}, {3, 81, true}, {3, 82, true},
                                           {3, 89, true}, {3, 90, false}}) {
        FlangeFixture f;
        FlangeFixture::flange(18, 1);
        EXCHANGER_TYPE() = c.exchanger;
        ZTYP(comp::kRearHeadCylinder) = c.rear_head;
        B_OFLGS("DO ");
        EXPECT_EQ(f.titles(), c.body_pages ? std::vector<int>{18} : std::vector<int>{}) << c.rear_head;
        EXPECT_EQ(f.page("B_DN0048") == nullptr, c.body_pages) << c.rear_head;
        EXPECT_EQ(f.component_breaks(), 1) << c.rear_head;
    }
}

// Head code 34: the cover flange shown is then absent for later readers.
TEST(FlangeSection, CoverFlangeOfHeadCode34) {
    {
        FlangeFixture f;
        FlangeFixture::flange(19, 1);
        FlangeFixture::flange(20, 1);
        ZTYP(comp::kFrontHeadCylinder) = 34;
        B_OFLGS("DO ");
        EXPECT_EQ(ZMAT(comp::kFrontCoverFlange), 0.0f);
        EXPECT_EQ(ZMAT(comp::kRearCoverFlange), 1109.0f);  // rear head code not 34
        EXPECT_EQ(f.titles(), (std::vector<int>{19, 20}));
    }
    {
        FlangeFixture f;
        FlangeFixture::flange(19, 60);  // not calculated: not shown, kept
        FlangeFixture::flange(20, 1);
        ZTYP(comp::kFrontHeadCylinder) = 34;
        ZTYP(comp::kRearHeadCylinder) = 34;
        B_OFLGS("DO ");
        EXPECT_EQ(ZMAT(comp::kFrontCoverFlange), 1109.0f);
        EXPECT_EQ(ZMAT(comp::kRearCoverFlange), 0.0f);
    }
}

// A gasket given its factors shows them with their units (k0*KD a force per
// length, k1 a length) and no note (an empty field keeps the later fields in
// their places): k0*KD 2000 lbf/in and k1 0.5 in, or
// 750 N/mm and 19.5 mm (50 bD and 1.3 bD of a 15 mm wide spiral-wound
// gasket); a gasket with one factor given has a load and no note either.
TEST(FlangeSection, GasketWithItsFactorsHasNoNote) {
    const struct {
        int units;
        float k0kd, k1;
        const char *seating, *operating;
    } cases[] = {{1, 2000.0f, 0.5f, "2000 lbf/in", "0.5 in"},
                 {2, 750.0f, 19.5f, "750 N/mm", "19.5 mm"},
                 {2, 750.0f, 0.0f, "750 N/mm", "-"}};
    for (const auto& c : cases) {
        FlangeFixture f(c.units);
        FlangeFixture::flange(17, 1, {{138, c.k0kd}, {137, c.k1}, {101, 113097.0f}});
        B_OFLGS("DO ");
        ASSERT_GE(f.pages.size(), 1u);
        const CapturedPage& data = f.pages[0];
        EXPECT_EQ(f.named(data, "k0KD"), c.seating) << c.units;
        EXPECT_EQ(f.named(data, "k1"), c.operating) << c.units;
        EXPECT_EQ(f.named(data, "note"), "") << c.units;
        EXPECT_EQ(f.named(data, "k"), "k") << c.units;
        EXPECT_EQ(f.named(data, "FRP"), "113.10") << c.units;
        for (const std::string& line : f.run.zto_lines())
            EXPECT_EQ(line.find("no gasket load"), std::string::npos) << line;
    }
}

// US customary, section 17: p = 250 psi, p' = 1.3 x 250 = 325 psi,
// FRP = p pi di^2 / 4 = 250 x pi x 24^2 / 4 = 113 097 lbf, shown / 1000 as
// 113.10 after "k" "lbf" (the "E" codes drop trailing zeros,
// "F" keeps them). Bolting option 2 chooses the second bolting key;
// no reduced seating force shows "---"; w317 = 0 shows w186 as bolt temperature.
TEST(FlangeSection, DataAndBoltingPagesUS) {
    FlangeFixture f(1);
    RAW_INPUT(1768) = 2.0f;
    FlangeFixture::flange(17, 1,
                          {{148, 250.0f}, {161, 325.0f}, {101, 113097.0f}, {154, 24.0f}, {186, 300.0f},
                           {107, 250000.0f}, {108, 0.0f}, {144, 20.0f}, {317, 0.0f}});
    B_OFLGS("DO ");
    ASSERT_GE(f.pages.size(), 2u);
    EXPECT_EQ(f.pages[1].key, "B_DN0025");
    f.expect_templates_match();
    const CapturedPage& data = f.pages[0];
    EXPECT_EQ(f.named(data, "p"), "250 psi");
    EXPECT_EQ(f.named(data, "p'"), "325 psi");
    EXPECT_EQ(f.named(data, "di"), "24 in");
    // Neither gasket factor (k0*KD w138, k1 w137): the joint carries no
    // gasket load, and the page says so under the two dashes.
    EXPECT_EQ(f.named(data, "k0KD"), "-");
    EXPECT_EQ(f.named(data, "k1"), "-");
    EXPECT_EQ(f.named(data, "note"), "no gasket load: gasket characteristics k0*KD, k1 not given");
    EXPECT_EQ(f.named(data, "k"), "k");
    EXPECT_EQ(f.named(data, "unit"), "lbf");
    EXPECT_EQ(f.named(data, "FRP"), "113.10");
    // No page number of the flange's own: the printed sheet carries the one to cite.
    EXPECT_EQ(f.named(data, "page"), "<none>");
    EXPECT_EQ(f.named(data, "pages"), "<none>");
    const CapturedPage& bolting = f.pages[1];
    EXPECT_EQ(f.named(bolting, "FDV0"), "250");
    EXPECT_EQ(f.named(bolting, "FDV"), "-");  // no reduced seating force
    EXPECT_EQ(f.named(bolting, "t"), "300 F");
    EXPECT_EQ(f.named(bolting, "n"), "20");

    // The .ZTO line of the pressures: values left-aligned on the marks at
    // columns 22 and 64 of " Design pressure p .. {   ...   Test pressure p' ....... {".
    std::string expected = " Design pressure p .. 250 psi";
    expected.resize(40, ' ');
    expected += "Test pressure p' ....... 325 psi";
    int found = 0;
    for (const std::string& line : f.run.zto_lines())
        if (line.rfind(" Design pressure p", 0) == 0) {
            ++found;
            std::string text = line.substr(0, line.find('\t'));
            text.erase(text.find_last_not_of(' ') + 1);
            EXPECT_EQ(text, expected);
        }
    EXPECT_EQ(found, 1);
}

// The two allowances of the flange section: w193 the corrosion allowance
// (c2), w194 the mill tolerance (c1), each under its own name on the line.
TEST(FlangeSection, AllowancesUnderTheirNames) {
    FlangeFixture f(1);
    FlangeFixture::flange(17, 1, {{193, 0.125f}, {194, 0.0563f}});
    B_OFLGS("DO ");
    ASSERT_GE(f.pages.size(), 1u);
    EXPECT_EQ(f.named(f.pages[0], "c2"), "0.125 in");
    EXPECT_EQ(f.named(f.pages[0], "c1"), "0.0563 in");
    int found = 0;
    for (const std::string& line : f.run.zto_lines())
        if (line.rfind(" Corrosion allow. c2  0.125 in", 0) == 0) {
            ++found;
            EXPECT_NE(line.find("Mill tolerance c1 ...... 0.0563 in"), std::string::npos) << line;
        }
    EXPECT_EQ(found, 1);
}

// SI: 1.6 N/mm2 design pressure in bar units label, a reduced seating force
// of 180 000 N shown as 180.00 after "k" "N"; bolting option 0 takes the
// first bolting key; a bolt temperature w317 replaces w186; the bolt factor
// of seating (w331, sqrt(4/pi) under design code 1) after the largest pitch.
TEST(FlangeSection, DataAndBoltingPagesSI) {
    FlangeFixture f(2);
    FlangeFixture::flange(17, 1, {{108, 180000.0f}, {186, 200.0f}, {317, 180.0f}, {10, 20.0f}, {331, 1.12838f}});
    B_OFLGS("DO ");
    ASSERT_GE(f.pages.size(), 2u);
    const CapturedPage& bolting = f.pages[1];
    EXPECT_EQ(bolting.key, "B_DN0003");
    EXPECT_EQ(f.named(bolting, "unit"), "N");
    EXPECT_EQ(f.named(bolting, "FDV"), "180");
    EXPECT_EQ(f.named(bolting, "t"), "180 C");
    EXPECT_EQ(f.named(bolting, "d"), "20 mm");
    EXPECT_EQ(f.named(bolting, "factor-seating"), "1.1284");
}

// Type 31 in print mode: forms 1 and 2 on one report page, the ring data on
// the next, the ring check on the one after, nothing else; neither ring
// page shows a page number, and every mark of their templates gets a field.
// The ring check (US): W 10 in3 in operation with K/S 20,000 psi, b 4 in, hF
// 1.5 in: ring stress 1.27 x 10 x 20,000 / (4 x 1.5^2) = 28,222 psi above
// 20,000 ("*"), the ring below its required 1.8 in ("*"); the collar's
// contact pressure 12,000 psi above f 10,000 psi ("*", message 951).
TEST(FlangeSection, RingFlangeType31) {
    FlangeFixture f(1);
    FlangeFixture::flange(17, 31, {{270, 31.0f}, {139, 50000.0f}, {213, 12000.0f}, {31, 1.5f}, {116, 10.0f},
                                   {227, 20000.0f}, {122, 4.0f}, {335, 1.8f}, {152, 10000.0f}});
    B_OFLGS("DO ");
    EXPECT_EQ(f.keys(), (std::vector<std::string>{"B_DN0002", "B_DN0003", "B_DN0054", "B_DN0060"}));
    EXPECT_EQ(zto_outline(f.run.zto_lines(), kFlangeKeys),
              (std::vector<std::string>{"PB", "B_DN0002", "B_DN0003", "PB", "B_DN0054", "PB", "B_DN0060", "CB"}));
    for (const char* key : {"B_DN0054", "B_DN0060"}) {
        const CapturedPage* p = f.page(key);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(static_cast<int>(p->fields.size()), form_mark_count(key)) << key;
        EXPECT_EQ(f.named(key, "page"), "<none>") << key;
        EXPECT_EQ(f.named(key, "pages"), "<none>") << key;
    }
    EXPECT_EQ(f.named("B_DN0054", "hF"), "1.5 in");
    EXPECT_EQ(f.named("B_DN0054", "unit"), "lbf");
    EXPECT_EQ(f.named("B_DN0054", "F-operation"), "50");
    EXPECT_EQ(f.named("B_DN0060", "hF"), "1.5 in");
    EXPECT_EQ(f.named("B_DN0060", "hF-required"), "1.8 in");
    EXPECT_EQ(f.named("B_DN0060", "mark-hF"), "*");
    EXPECT_EQ(f.named("B_DN0060", "sigma-operation"), "28222.2 psi");
    EXPECT_EQ(f.named("B_DN0060", "limit-operation"), "20000 psi");
    EXPECT_EQ(f.named("B_DN0060", "mark-operation"), "*");
    EXPECT_EQ(f.named("B_DN0060", "collar-operation"), "12000 psi");
    EXPECT_EQ(f.named("B_DN0060", "collar-limit"), "10000 psi");
    EXPECT_EQ(f.named("B_DN0060", "collar-mark"), "*");
    EXPECT_EQ(f.named("B_DN0060", "collar-test-mark"), "");
    EXPECT_EQ(f.named("B_DN0060", "legend"),
              "* ring below its required hF (message 9); collar pressure above K (message 951)");
}

// The kept page words start from 0 in every run.
TEST(FlangeSection, PageWordsStartAgainInEveryRun) {
    {
        FlangeFixture f;
        FlangeFixture::flange(17, 1);
        B_OFLGS("DO ");
        EXPECT_EQ(flange_section_page_number(), 8);  // the last of type 1's eight forms
    }
    reset_run_state();
    EXPECT_EQ(flange_section_page_number(), 0);
    EXPECT_EQ(flange_section_page_count(), 0);
}

// Printed, the forms of each flange follow in their order and none carries a
// page number of the flange's own (the printed sheet carries the one to
// cite). A welded flange (type 12) has no hub form: seven forms; the next
// flange (type 1, with its hub form) eight.
TEST(FlangeSection, PrintedFormsFollowInTheirOrderWithoutOwnPageNumbers) {
    FlangeFixture f(2);
    FlangeFixture::flange(17, 12, {{270, 12.0f}});
    FlangeFixture::flange(21, 1, {{270, 1.0f}});
    B_OFLGS("DO ");
    EXPECT_EQ(f.keys(),
              (std::vector<std::string>{"B_DN0002", "B_DN0003", "B_DN0031", "B_DN0026", "B_DN0027", "B_DN0032",
                                        "B_DN0033", "B_DN0002", "B_DN0003", "B_DN0021", "B_DN0004", "B_DN0026",
                                        "B_DN0027", "B_DN0028", "B_DN0030"}));
    for (const CapturedPage& p : f.pages) {
        EXPECT_EQ(f.named(p, "page"), "<none>") << p.key;
        EXPECT_EQ(f.named(p, "pages"), "<none>") << p.key;
    }
}

namespace {

// The report outline of the flange pages: "PB" page breaks, "CB" component
// breaks and the forms by key.
std::vector<std::string> outline(const FlangeFixture& f) { return zto_outline(f.run.zto_lines(), kFlangeKeys); }

}  // namespace

// The large-diameter forms by the inside diameter in either unit system: from
// 1000 mm on form 3 shows formula (14) with w255; above it form 4 shows the
// hub by the large-diameter rule and form 7 the primed section moduli.
// w255 = 2.5 and w125 = 1.75 tell the two formulas apart. The forms of a
// flange with a hub: 1+2, 3+4, 5+6, 7+8 on four report pages.
TEST(FlangeSection, RingFormsByInsideDiameter) {
    struct Case {
        int units;
        float di;
        std::int64_t rtf;
        const char *formula, *thickness, *label;  // the ring form's formula, hF and formula number
        const char *hub, *stresses;                // the keys of the hub and stress forms
    };
    const char* large = "F=0.05*Z/b*sF   hF(A-A)=SQRT((1.06*W-0.8*Z)/b+F**2)-F";
    const char* small = "hF(A-A) = SQRT((1.27 * W - Z) / b)";
    const std::vector<Case> cases = {
        {2, 1200.0f, 0, large, "2.5 mm", "(14)", "B_DN0034", "B_DN0029"},
        // Exactly 1000 mm: the closed formula in its large form (14), the
        // hub rule and the section moduli in their small forms, as the
        // flange design takes them.
        {2, 1000.0f, 0, large, "2.5 mm", "(14)", "B_DN0004", "B_DN0028"},
        {2, 999.0f, 0, small, "1.75 mm", "(6) ", "B_DN0004", "B_DN0028"},
        {2, 1200.0f, 1, "EQUATION00491 ", "2.5 mm", "(14)", "B_DN0034", "B_DN0029"},
        {2, 800.0f, 1, "EQUATION00492 ", "1.75 mm", "(6) ", "B_DN0004", "B_DN0028"},
        // 47.244 in = 1200 mm; 38 in = 965 mm.
        {1, 47.244f, 0, large, "2.5 in", "(14)", "B_DN0034", "B_DN0029"},
        {1, 38.0f, 0, small, "1.75 in", "(6) ", "B_DN0004", "B_DN0028"},
    };
    for (const Case& c : cases) {
        FlangeFixture f(c.units);
        RTF_FLAG = c.rtf;
        FlangeFixture::flange(17, 1, {{270, 1.0f}, {154, c.di}, {255, 2.5f}, {125, 1.75f}});
        B_OFLGS("DO ");
        RTF_FLAG = 0;
        const std::string what = std::to_string(c.di) + (c.rtf != 0 ? " RTF" : "");
        EXPECT_EQ(f.keys(), (std::vector<std::string>{"B_DN0002", "B_DN0003", "B_DN0021", c.hub, "B_DN0026",
                                                      "B_DN0027", c.stresses, "B_DN0030"}))
            << what;
        EXPECT_EQ(outline(f), (std::vector<std::string>{"PB", "B_DN0002", "B_DN0003", "PB", "B_DN0021", c.hub, "PB",
                                                        "B_DN0026", "B_DN0027", "PB", c.stresses, "B_DN0030", "CB"}))
            << what;
        f.expect_templates_match();
        const CapturedPage* ring = f.page("B_DN0021");
        ASSERT_NE(ring, nullptr) << what;
        ASSERT_EQ(ring->fields.size(), 34u) << what;
        // The named fields come back without their trailing blanks.
        const auto trimmed = [](std::string text) { return text.substr(0, text.find_last_not_of(' ') + 1); };
        EXPECT_EQ(f.named(*ring, "formula"), trimmed(c.formula)) << what;
        EXPECT_EQ(f.named(*ring, "hF"), c.thickness) << what;
        EXPECT_EQ(f.named(*ring, "equation"), trimmed(c.label)) << what;
    }
}

// The welded flange's ring page shows the width its formula took, the
// ring-type width b = da - Da - 2 d'L (w267), not da - di - 2 d'L (w122),
// and the formula the design recorded (w334). BEM_CS's tubesheet flange:
// da 28.8297, Da 23.89, d'L 0.531: b = 3.8777 in, W 17.5 in3, Z 0.461 in3:
// hF = sqrt((1.42 x 17.5 - 0.461) / 3.8777) = 2.507 in. Below it the
// thickness the stress check needs, the one the flange method requires and
// the one adopted: 2.5625 >= 2.507 holds (no mark, no line); a given ring of
// 2.5 in fails (message 9) and is marked; methods 1 and 2 say what they
// leave out.
TEST(FlangeSection, WeldedRingPageShowsTheWidthAndTheCheckOfItsFormula) {
    struct Case {
        float method, adopted;
        const char *mark, *note;
    };
    const std::vector<Case> cases = {
        {0, 2.5625f, "", ""},
        {0, 2.5f, "*", "* the adopted ring is thinner than its flange method requires (message 9)"},
        {1, 2.5625f, "", "Flange method 1: the stress check alone sets the ring, not the formula"},
        {2, 2.5625f, "", "Flange method 2: the formula alone sets the ring, not the stress check"},
    };
    for (const Case& c : cases) {
        FlangeFixture f(1);
        RUN_CONTROL(198) = c.method;
        FlangeFixture::flange(17, 11,
                              {{270, 11.0f}, {334, 1.0f}, {122, 4.1557f}, {267, 3.8777f}, {121, 0.531f},
                               {271, 23.89f}, {119, 17.5f}, {268, 0.461f}, {269, 2.507f}, {336, 2.51f},
                               {335, 2.507f}, {31, c.adopted}});
        B_OFLGS("DO ");
        RUN_CONTROL(198) = 0;
        const CapturedPage* ring = f.page("B_DN0031");
        ASSERT_NE(ring, nullptr) << c.method;
        EXPECT_EQ(f.named(*ring, "b"), "3.88 in");
        EXPECT_EQ(f.named(*ring, "Da-shell"), "23.89 in");
        EXPECT_EQ(f.named(*ring, "formula"), "hF = SQRT((1.42 * W - Z) / b)");
        EXPECT_EQ(f.named(*ring, "equation"), "(20)");
        EXPECT_EQ(f.named(*ring, "hF"), "2.51 in");
        EXPECT_EQ(f.named(*ring, "h-stress"), "2.51 in");
        EXPECT_EQ(f.named(*ring, "required"), "2.51 in");
        EXPECT_EQ(f.named(*ring, "mark"), c.mark) << c.method << " " << c.adopted;
        EXPECT_EQ(f.named(*ring, "note"), c.note) << c.method << " " << c.adopted;
        EXPECT_EQ(ring_thickness_check(c.adopted, 2.507f) == CheckOutcome::kFailed, std::string(c.mark) == "*");
        f.expect_templates_match();
    }
}

// Type 23 takes the welded-flange forms: seven forms (no hub form) on four
// report pages, form 3 alone; the ring thickness by formula (20) from w269.
TEST(FlangeSection, WeldedFlangeCourse) {
    FlangeFixture f(2);
    FlangeFixture::flange(17, 23, {{270, 23.0f}, {154, 1200.0f}, {269, 22.5f}, {268, 150000.0f}});
    B_OFLGS("DO ");
    EXPECT_EQ(f.keys(), (std::vector<std::string>{"B_DN0002", "B_DN0003", "B_DN0031", "B_DN0026", "B_DN0027",
                                                  "B_DN0032", "B_DN0033"}));
    EXPECT_EQ(outline(f), (std::vector<std::string>{"PB", "B_DN0002", "B_DN0003", "PB", "B_DN0031", "PB", "B_DN0026",
                                                    "B_DN0027", "PB", "B_DN0032", "B_DN0033", "CB"}));
    f.expect_templates_match();
    const CapturedPage& ring = *f.page("B_DN0031");
    // Z = (di + s1) s1^2 is a length cubed: mm3 (in3), never a volume in m3 (ft3).
    EXPECT_EQ(f.named(ring, "Z"), "150000 mm3");
    EXPECT_EQ(f.named(ring, "formula"), "hF = SQRT((1.42 * W - Z) / b)");
    EXPECT_EQ(f.named(ring, "hF"), "22.5 mm");
    EXPECT_EQ(f.named(ring, "equation"), "(20)");
}

// The welded flange's section modulus W and its b h^2/12 term are lengths
// cubed, shown whole with their unit and three significant digits: W = 5.68
// in3 (not 0.00568 "in thousands"), 205 in3, 40 000 in3; the stiffness
// 4 pi E h I / ((da + di) aD^2) a force per length: 10 640 000 lbf/in; the
// stresses to whole psi under their unit; FSB 114 293 lbf as "114.29 klbf".
TEST(FlangeSection, WeldedFlangeSectionPropertiesWithTheirUnits) {
    struct Case {
        float modulus, inertia;
        const char *shown_modulus, *shown_inertia;
    };
    for (const Case& c : {Case{5.68f, 205.0f, "5.68 in3", "205 in3"}, Case{40000.0f, 40000.0f, "40000 in3", "40000 in3"}}) {
        FlangeFixture f(1);
        FlangeFixture::flange(17, 23,
                              {{270, 23.0f}, {272, c.modulus}, {265, c.inertia}, {252, 10636577.0f}, {215, 114293.0f},
                               {273, 17690.45f}, {297, 20000.0f}});
        B_OFLGS("DO ");
        const CapturedPage* stresses = f.page("B_DN0032");
        ASSERT_NE(stresses, nullptr);
        EXPECT_EQ(f.named(*stresses, "W"), c.shown_modulus) << c.modulus;
        EXPECT_EQ(f.named(*stresses, "stress-unit"), "psi");
        EXPECT_EQ(f.named(*stresses, "sigma"), "17690");
        EXPECT_EQ(f.named(*stresses, "limit"), "20000");
        EXPECT_EQ(f.named(*stresses, "FSB"), "114.29 klbf");
        EXPECT_EQ(f.named(*stresses, "I"), c.shown_inertia) << c.inertia;
        // 10 636 577 to four significant digits: 1.064E7.
        EXPECT_EQ(f.named(*stresses, "stiffness"), "10640000 lbf/in");
    }
}

// Form 8 of the welded types: the figure and limit of a1 + a2 by type, w301 =
// a1 + a2, no di x p for the types 14 and 15. s1 = 10 mm, a1 = 8 mm, a2 = 7 mm:
// a1 + a2 = 15, 1.4 s1 = 14, 2 s1 = 20; stored w302 = 33, w303 = 12000,
// w275 = 10000. Types without a figure of their own show figure 0, no limit
// text and w302 as stored.
TEST(FlangeSection, WeldedFlangeDimensionLimits) {
    struct Case {
        float type;
        std::int64_t rtf;
        const char *figure, *text, *limit, *pd;
    };
    const std::vector<Case> cases = {
        {11, 0, "1", "1.4 s1", "14", "12000"}, {12, 0, "3", "2.0 s1", "20", "12000"},
        {13, 0, "2", "1.4 s1", "14", "12000"}, {14, 0, "5", "2.0 s1", "20", "0"},
        {15, 0, "4", "2.0 s1", "20", "0"},     {12, 1, "3", "EQUATION00494", "20", "12000"},
        {13, 1, "2", "EQUATION00493", "14", "12000"}, {22, 0, "0", "", "33", "12000"},
    };
    for (const Case& c : cases) {
        FlangeFixture f(2);
        RTF_FLAG = c.rtf;
        FlangeFixture::flange(17, c.type,
                              {{270, c.type}, {157, 10.0f}, {276, 8.0f}, {277, 7.0f}, {302, 33.0f},
                               {303, 12000.0f}, {275, 10000.0f}});
        B_OFLGS("DO ");
        RTF_FLAG = 0;
        const CapturedPage* p = f.page("B_DN0033");
        ASSERT_NE(p, nullptr) << c.type;
        EXPECT_EQ(f.named(*p, "figure"), c.figure) << c.type;
        EXPECT_EQ(f.named(*p, "s1"), "10 mm") << c.type;
        EXPECT_EQ(f.named(*p, "limit-text"), c.text) << c.type;
        // a1 + a2 and its limit are lengths; di x p is a length times a
        // pressure, mm x N/mm2 = N/mm.
        EXPECT_EQ(f.named(*p, "a1+a2"), "15 mm") << c.type;
        EXPECT_EQ(f.named(*p, "limit"), std::string(c.limit) + " mm") << c.type;
        EXPECT_EQ(f.named(*p, "dp-limit"), "10000 N/mm") << c.type;
        EXPECT_EQ(f.named(*p, "dp"), std::string(c.pd) + " N/mm") << c.type;
        EXPECT_EQ(f.named(*p, "dp-limit", 2), "10000 N/mm") << c.type;
    }
}

// The mark of di x p against its limit (field 14, "*" above it), from the
// decision that records message 344 for the types 11 to 13: at the limit and
// just below it no mark, just above it the mark; the types 14 to 23 have no
// limit of di x p and never a mark. US customary (psi in, limit 10000 bar mm
// = 10000 x 14.50377 / 25.4 = 5710.15) and SI (N/mm2 mm, 10000 x 0.1 = 1000).
TEST(FlangeSection, DiTimesPAboveItsLimitIsMarked) {
    struct Case {
        int units;
        float type;
        float pd;
        float limit;
        const char* mark;
    };
    const std::vector<Case> cases = {
        {1, 11, 5710.15f, 5710.15f, ""},  {1, 11, 5700.0f, 5710.15f, ""},  {1, 11, 5903.0f, 5710.15f, "*"},
        {1, 13, 5711.0f, 5710.15f, "*"},  {1, 22, 5903.0f, 5710.15f, ""},  {2, 12, 1000.0f, 1000.0f, ""},
        {2, 12, 999.0f, 1000.0f, ""},     {2, 12, 1001.0f, 1000.0f, "*"},  {2, 14, 1001.0f, 1000.0f, ""},
        // No limit stored: not checked, no mark.
        {2, 11, 1001.0f, 0.0f, ""},
    };
    for (const Case& c : cases) {
        FlangeFixture f(c.units);
        FlangeFixture::flange(17, c.type, {{270, c.type}, {157, 10.0f}, {303, c.pd}, {275, c.limit}});
        B_OFLGS("DO ");
        const CapturedPage* p = f.page("B_DN0033");
        ASSERT_NE(p, nullptr) << c.type;
        EXPECT_EQ(f.named(*p, "mark"), c.mark) << c.units << " " << c.type << " " << c.pd;
        const bool failed = welded_flange_pressure_check(c.type, c.pd, c.limit) == CheckOutcome::kFailed;
        EXPECT_EQ(failed, std::string(c.mark) == "*");
        // The mark's legend only beside the mark: no note of a failure where
        // the check holds and no message 344 was recorded.
        EXPECT_EQ(f.named(*p, "legend"), failed ? "* di x p is above its limit (message 344)" : "")
            << c.units << " " << c.type << " " << c.pd;
    }
}

// A type-21 flange after a type-12 flange shows neither the figure nor the
// limit of the type 12.
TEST(FlangeSection, WeldedFlangeLimitsAreEachFlangesOwn) {
    FlangeFixture f(2);
    FlangeFixture::flange(17, 12, {{270, 12.0f}, {157, 10.0f}});
    FlangeFixture::flange(21, 21, {{270, 21.0f}, {157, 10.0f}, {302, 33.0f}});
    B_OFLGS("DO ");
    const CapturedPage* first = f.page("B_DN0033", 1);
    const CapturedPage* second = f.page("B_DN0033", 2);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(f.named(*first, "limit-text"), "2.0 s1");
    EXPECT_EQ(f.named(*second, "figure"), "0");
    EXPECT_EQ(f.named(*second, "limit-text"), "");
    EXPECT_EQ(f.named(*second, "limit"), "33 mm");
}

// Moments in thousands of the moment unit after "k": 500 000 lbf in is
// 500 k lbf*in, 2 500 000 N mm is 2.5 kN m; the body flange's form 7 keeps
// two decimals ("F"), the floating-head ring moments drop trailing zeros ("E").
TEST(FlangeSection, MomentsInThousandsOfTheMomentUnit) {
    struct Case {
        int units;
        float moment;
        const char* unit;
        const char* body;
        const char* floating;
    };
    for (const Case& c : std::vector<Case>{{1, 500000.0f, "lbf*in", "500.00", "500"},
                                           {2, 2500000.0f, "N*m", "2.50", "2.5"}}) {
        FlangeFixture f(c.units);
        FlangeFixture::flange(17, 1, {{222, c.moment}});
        FlangeFixture::flange(18, 1, {{215, c.moment}});
        EXCHANGER_TYPE() = 3.0f;
        B_OFLGS("DO ");
        const CapturedPage* body = f.page("B_DN0028");
        const CapturedPage* floating = f.page("B_DN0050");
        ASSERT_NE(body, nullptr) << c.unit;
        ASSERT_NE(floating, nullptr) << c.unit;
        EXPECT_EQ(f.named(*body, "k"), "k") << c.unit;
        EXPECT_EQ(f.named(*body, "unit"), c.unit) << c.unit;
        EXPECT_EQ(f.named(*body, "M-flange"), c.body) << c.unit;
        EXPECT_EQ(f.named(*floating, "k"), "k") << c.unit;
        EXPECT_EQ(f.named(*floating, "unit"), c.unit) << c.unit;
        EXPECT_EQ(f.named(*floating, "M"), c.floating) << c.unit;
    }
}

// The flange at the floating head: five forms on three report pages, seven
// on four when the further ring (component 25) has a material; its two forms
// carry the name of component 25. The signs of the radial force's term:
// "+", "-", "+" from the middle of the ring thickness on (w236 >= w180 / 2).
TEST(FlangeSection, FloatingHeadCourse) {
    struct Case {
        float further_ring;
        float attachment;  // w236 with w180 = 2
        const char* signs;
        std::vector<std::string> outline;
    };
    const std::vector<Case> cases = {
        {0, 1.0f, "+-+", {"PB", "B_DN0048", "B_DN0052", "PB", "B_DN0049", "B_DN0050", "PB", "B_DN0051", "CB"}},
        {0, 0.9f, "-+-", {"PB", "B_DN0048", "B_DN0052", "PB", "B_DN0049", "B_DN0050", "PB", "B_DN0051", "CB"}},
        {1109, 1.5f, "+-+",
         {"PB", "B_DN0048", "B_DN0052", "PB", "B_DN0049", "B_DN0050", "PB", "B_DN0051", "B_DN0054", "PB", "B_DN0024",
          "CB"}},
    };
    for (const int units : {1, 2})
        for (const Case& c : cases) {
            FlangeFixture f(units);
            // 1.6 x 2 = 3.2 and 113 097 / 1000 = 113.10 in the run's units.
            FlangeFixture::flange(18, 1,
                                  {{274, c.further_ring}, {180, 2.0f}, {236, c.attachment}, {171, 1.6f},
                                   {186, 113097.0f}, {83, 3.2f}});
            EXCHANGER_TYPE() = 3.0f;
            B_OFLGS("DO ");
            const std::string what = std::to_string(units) + " " + c.signs + " " + std::to_string(c.further_ring);
            EXPECT_EQ(outline(f), c.outline) << what;
            f.expect_templates_match();
            const std::string ring = trimmed_field(std::string(frame_component_name(18)));
            const std::string further = trimmed_field(std::string(frame_component_name(25)));
            for (const CapturedPage& p : f.pages) {
                const bool of_further_ring = p.key == "B_DN0054" || p.key == "B_DN0024";
                EXPECT_EQ(f.named(p, "flange"), of_further_ring ? further : ring) << what << " " << p.key;
            }
            const std::string length = units == 1 ? " in" : " mm";
            const CapturedPage& data = *f.page("B_DN0048");
            // Word 171 holds ten times the stress unit: 1.6 is 0.16 psi, or
            // 0.16 N/mm2 = 1.6 bar.
            EXPECT_EQ(f.named(data, "p1"), units == 1 ? "0.16 psi" : "1.6 bar") << what;
            // No gasket factors: the note under the gasket's values.
            EXPECT_EQ(f.named(data, "note"), "no gasket load: gasket characteristics k0*KD, k1 not given") << what;
            // No page number of the flange's own: the printed sheet carries the one to cite.
            EXPECT_EQ(f.named(data, "page"), "<none>") << what;
            EXPECT_EQ(f.named(data, "pages"), "<none>") << what;
            const CapturedPage& forces = *f.page("B_DN0052");
            EXPECT_EQ(f.named(forces, "hF"), "2" + length) << what;
            EXPECT_EQ(f.named(forces, "FRP"), "113.10") << what;
            const CapturedPage& moments = *f.page("B_DN0050");
            EXPECT_EQ(f.named(moments, "sign"), std::string(1, c.signs[0])) << what;
            EXPECT_EQ(f.named(moments, "sign", 2), std::string(1, c.signs[1])) << what;
            EXPECT_EQ(f.named(moments, "sign", 3), std::string(1, c.signs[2])) << what;
            if (c.further_ring > 0.0f) {
                EXPECT_EQ(f.named(*f.page("B_DN0054"), "hF"), "3.2" + length) << what;
            }
        }
}

// One pressure of a run as the flange pages show it (hand conversions). The
// body flange's design and test pressures (148, 161) are in the side's unit
// and shown as stored under its label: 150 psi, 1.5 N/mm2, 0.15 kgf/mm2, and
// under design code 3 bar.
// The floating-head flange's pressures (171, 172, 174) are ten times the
// stress unit under either code: 1500 in a US run is 150 psi, 15 in an SI
// run is 1.5 N/mm2 = 15 bar, 1.5 in a kgf run 0.15 kgf/mm2 = 15 kg/cm2.
TEST(FlangeSection, SideWordsAsStoredTenfoldWordsInThePressureUnit) {
    struct Case {
        int units;
        float code;
        float side, tenfold;
        const char* side_shown;     // as stored, under the label of the side's unit
        const char* tenfold_shown;  // in the unit of the pressure label
    };
    const Case cases[] = {
        {1, 1, 150.0f, 1500.0f, "150 psi", "150 psi"},
        {2, 1, 1.5f, 15.0f, "1.5 N/mm2", "15 bar"},
        {2, 3, 15.0f, 15.0f, "15 bar", "15 bar"},
        {3, 1, 0.15f, 1.5f, "0.15 kgf/mm2", "15 kg/cm2"},
    };
    for (const Case& c : cases) {
        FlangeFixture f(c.units, c.code);
        // A welded type, for the design pressure of form 8 as well.
        FlangeFixture::flange(17, 11, {{270, 11.0f}, {148, c.side}, {161, c.side}});
        FlangeFixture::flange(18, 1, {{171, c.tenfold}, {172, c.tenfold}, {174, c.tenfold}});
        EXCHANGER_TYPE() = 3.0f;
        B_OFLGS("DO ");
        const std::string what = std::to_string(c.units) + " code " + std::to_string(static_cast<int>(c.code));
        const CapturedPage* data = f.page("B_DN0002");
        const CapturedPage* limits = f.page("B_DN0033");
        const CapturedPage* floating = f.page("B_DN0048");
        ASSERT_NE(data, nullptr) << what;
        ASSERT_NE(limits, nullptr) << what;
        ASSERT_NE(floating, nullptr) << what;
        EXPECT_EQ(f.named(*data, "p"), c.side_shown) << what;
        EXPECT_EQ(f.named(*data, "p'"), c.side_shown) << what;
        EXPECT_EQ(f.named(*limits, "p"), c.side_shown) << what;
        for (const char* name : {"p1", "p2", "p'"})
            EXPECT_EQ(f.named(*floating, name), c.tenfold_shown) << what << " " << name;
    }
}

// The bolting page names the diameter of the bolt size the required ones are
// compared with and checks the largest required one against it, the row's
// mark and legend from the decision that records the flange design's
// warning. US: BEM_CS's M24 bolts, shank 18 mm = 0.709 in against the
// seating diameter 0.683 in; a size of 0.6 in fails. SI: BEU_LOOSE's M27,
// shank 20.5 mm against 20.23 mm. Bolt kind 2 compares the core diameter.
TEST(FlangeSection, BoltingPageChecksTheLargestRequiredDiameterAgainstTheNamedOne) {
    struct Case {
        int units;
        float kind, operation, test, seating, available;
        const char *largest, *relation, *compared, *mark, *legend, *name;
    };
    const char* const shank = "the shank diameter of the bolt size, at least the largest required one:";
    const char* const core = "the core diameter dK of the bolt size, at least the largest required one:";
    const char* const failed = "* the bolt size is below the diameter required (message 1207)";
    const std::vector<Case> cases = {
        {1, 0, 0.429f, 0.252f, 0.683f, 0.709f, "0.683 in", "<=", "0.709 in", "", "", shank},
        {1, 0, 0.429f, 0.252f, 0.683f, 0.6f, "0.683 in", ">", "0.6 in", "*", failed, shank},
        {2, 0, 17.1f, 20.23f, 12.0f, 20.5f, "20.23 mm", "<=", "20.5 mm", "", "", shank},
        {2, 2, 17.1f, 20.23f, 12.0f, 20.32f, "20.23 mm", "<=", "20.32 mm", "", "", core},
    };
    for (const Case& c : cases) {
        FlangeFixture f(c.units);
        RAW_INPUT(1768) = c.kind;
        FlangeFixture::flange(17, 11, {{270, 11.0f}, {111, c.operation}, {112, c.test}, {113, c.seating},
                                       {282, c.available}});
        B_OFLGS("DO ");
        RAW_INPUT(1768) = 0.0f;
        const CapturedPage* bolting = f.page(c.kind == 2 ? "B_DN0025" : "B_DN0003");
        ASSERT_NE(bolting, nullptr) << c.largest;
        EXPECT_EQ(f.named(*bolting, "compared-name"), c.name) << c.largest;
        EXPECT_EQ(f.named(*bolting, "largest"), c.largest);
        EXPECT_EQ(f.named(*bolting, "relation"), c.relation) << c.compared;
        EXPECT_EQ(f.named(*bolting, "available"), c.compared);
        EXPECT_EQ(f.named(*bolting, "mark"), c.mark) << c.compared;
        EXPECT_EQ(f.named(*bolting, "legend"), c.legend) << c.compared;
        EXPECT_EQ(bolt_diameter_check(c.seating > c.test ? c.seating : c.test, c.available) == CheckOutcome::kFailed,
                  std::string(c.mark) == "*");
        f.expect_templates_match();
    }
}

// A joint whose bolting is shared keeps the larger bolt load of its flanges:
// where that is the other flange's, the data page says so and gives FSB as
// the sum of that flange's forces; a flange whose FSB is its own sum shows
// neither line. BEU_AD's front shell flange (kN): own 276.74 + 30.05 +
// 45.95, FSB 1073.67 + 153.52 + 183.78 = 1410.97 of the tubesheet flange, at
// test 1535.34 + 219.54 + 262.81 = 2017.69. US: 105.10 + 8.04 + 17.02 =
// 130.16 klbf of the other flange.
TEST(FlangeSection, SharedBoltingNamesTheForcesItsBoltForceIsMadeOf) {
    struct Case {
        int units;
        float own[6], parts[6];
        const char *note, *sums;
    };
    const char* const note = "FSB is the shared bolting's: FRP+FFP+FDB of the joint's other flange,";
    const std::vector<Case> cases = {
        {2,
         {276740, 30050, 45950, 395740, 42980, 65700},
         {1073670, 153520, 183780, 1535340, 219540, 262810},
         note,
         "design 1073.67+153.52+183.78   test 1535.34+219.54+262.81"},
        {1, {90000, 7000, 15000, 117000, 9100, 19500}, {105100, 8040, 17020, 136630, 10450, 22120}, note,
         "design 105.10+8.04+17.02   test 136.63+10.45+22.12"},
        {1, {105100, 8040, 17020, 136630, 10450, 22120}, {105100, 8040, 17020, 136630, 10450, 22120}, "", ""},
    };
    for (const Case& c : cases) {
        FlangeFixture f(c.units);
        FlangeFixture::flange(17, 11,
                              {{270, 11.0f}, {101, c.own[0]}, {102, c.own[1]}, {103, c.own[2]}, {104, c.own[3]},
                               {105, c.own[4]}, {106, c.own[5]}, {337, c.parts[0]}, {338, c.parts[1]},
                               {339, c.parts[2]}, {340, c.parts[3]}, {341, c.parts[4]}, {342, c.parts[5]}});
        B_OFLGS("DO ");
        const CapturedPage* data = f.page("B_DN0002");
        ASSERT_NE(data, nullptr) << c.sums;
        EXPECT_EQ(f.named(*data, "shared"), c.note) << c.sums;
        EXPECT_EQ(f.named(*data, "FSB-parts"), c.sums);
        f.expect_templates_match();
    }
}
