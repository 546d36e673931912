#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/component_master.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/run_reset.h"
#include "report/line_composer.h"
#include "report/output_markers.h"
#include "report_sections/main_components/flange_section.h"
#include "report_sections/nozzles_supports/page_frame.h"
#include "report_sections/page_fixture.h"

namespace {

const std::vector<std::string> kFlangeKeys = {"B_DN0002", "B_DN0003", "B_DN0025", "B_DN0054", "B_DN0024"};

struct FlangeFixture : PageFixture {
    explicit FlangeFixture(int units = 1) : PageFixture({"B_DN"}) {
        B_LINEM(units);
        UNIT_SYSTEM() = static_cast<float>(units);
        ZTKS(124) = static_cast<float>(units);
        for (int c = 17; c <= 23; ++c) {
            ZMAT(c) = 0.0f;
            ZTYP(c) = 0.0f;
        }
        ZTYP(2) = ZTYP(3) = 0.0f;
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
    std::string field(const CapturedPage& p, std::size_t n) const {
        return n >= 1 && n <= p.fields.size() ? trimmed_field(p.fields[n - 1]) : "<none>";
    }
    // The flange component of every captured data page, from its title.
    std::vector<int> titles() const {
        std::vector<int> shown;
        for (const CapturedPage& p : pages)
            if (p.key == "B_DN0002")
                for (int c = 17; c <= 23; ++c)
                    if (field(p, 1) == trimmed_field(std::string(frame_component_name(c)))) shown.push_back(c);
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
        // Forms 1 and 2 for each flange shown (the later forms are not written yet).
        EXPECT_EQ(f.pages.size(), 2 * c.shown.size()) << c.name;
        f.expect_templates_match();
    }
}

// Position 2 goes to the floating-head pages for exchanger type 3 or a rear
// head of code 51 to 69; codes 50 and 70 keep the body-flange pages. Either
// way a component break follows.
TEST(FlangeSection, FloatingHeadFlangeChoice) {
    struct Case {
        float exchanger, rear_head;
        bool body_pages;
    };
    for (const Case& c : std::vector<Case>{{3, 70, false}, {1, 50, true}, {1, 51, false}, {1, 69, false},
                                           {1, 70, true}}) {
        FlangeFixture f;
        FlangeFixture::flange(18, 1);
        EXCHANGER_TYPE() = c.exchanger;
        ZTYP(3) = c.rear_head;
        B_OFLGS("DO ");
        EXPECT_EQ(f.titles(), c.body_pages ? std::vector<int>{18} : std::vector<int>{}) << c.rear_head;
        EXPECT_EQ(f.component_breaks(), 1) << c.rear_head;
    }
}

// Head code 34: the cover flange shown is then absent for later readers.
TEST(FlangeSection, CoverFlangeOfHeadCode34) {
    {
        FlangeFixture f;
        FlangeFixture::flange(19, 1);
        FlangeFixture::flange(20, 1);
        ZTYP(2) = 34;
        B_OFLGS("DO ");
        EXPECT_EQ(ZMAT(19), 0.0f);
        EXPECT_EQ(ZMAT(20), 1109.0f);  // rear head code not 34
        EXPECT_EQ(f.titles(), (std::vector<int>{19, 20}));
    }
    {
        FlangeFixture f;
        FlangeFixture::flange(19, 60);  // not calculated: not shown, kept
        FlangeFixture::flange(20, 1);
        ZTYP(2) = 34;
        ZTYP(3) = 34;
        B_OFLGS("DO ");
        EXPECT_EQ(ZMAT(19), 1109.0f);
        EXPECT_EQ(ZMAT(20), 0.0f);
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
    ASSERT_EQ(f.keys(), (std::vector<std::string>{"B_DN0002", "B_DN0025"}));
    f.expect_templates_match();
    const CapturedPage& data = f.pages[0];
    EXPECT_EQ(f.field(data, 3), "250 psi");
    EXPECT_EQ(f.field(data, 4), "325 psi");
    EXPECT_EQ(f.field(data, 10), "24 in");
    EXPECT_EQ(f.field(data, 24), "k");
    EXPECT_EQ(f.field(data, 25), "lbf");
    EXPECT_EQ(f.field(data, 26), "113.10");
    EXPECT_EQ(f.field(data, 34), "1");  // page number raised to 1
    EXPECT_EQ(f.field(data, 35), "0");  // page count never assigned
    const CapturedPage& bolting = f.pages[1];
    EXPECT_EQ(f.field(bolting, 4), "250");
    EXPECT_EQ(f.field(bolting, 5), "---");
    EXPECT_EQ(f.field(bolting, 7), "300 F");
    EXPECT_EQ(f.field(bolting, 13), "20");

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

// SI: 1.6 N/mm2 design pressure in bar units label, a reduced seating force
// of 180 000 N shown as 180.00 after "k" "N"; bolting option 0 takes the
// first bolting key; a bolt temperature w317 replaces w186.
TEST(FlangeSection, DataAndBoltingPagesSI) {
    FlangeFixture f(2);
    FlangeFixture::flange(17, 1, {{108, 180000.0f}, {186, 200.0f}, {317, 180.0f}, {10, 20.0f}});
    B_OFLGS("DO ");
    ASSERT_EQ(f.keys(), (std::vector<std::string>{"B_DN0002", "B_DN0003"}));
    const CapturedPage& bolting = f.pages[1];
    EXPECT_EQ(f.field(bolting, 3), "N");
    EXPECT_EQ(f.field(bolting, 5), "180");
    EXPECT_EQ(f.field(bolting, 7), "180 C");
    EXPECT_EQ(f.field(bolting, 14), "20 mm");
}

// Type 31 in print mode: forms 1 and 2 on one report page, the ring data on
// the next, the ring thickness on the one after, nothing else; neither ring
// page carries page fields (their templates keep two marks for them last).
TEST(FlangeSection, RingFlangeType31) {
    FlangeFixture f(1);
    FlangeFixture::flange(17, 31, {{270, 31.0f}, {139, 50000.0f}, {213, 12000.0f}, {31, 1.5f}});
    B_OFLGS("DO ");
    EXPECT_EQ(f.keys(), (std::vector<std::string>{"B_DN0002", "B_DN0003", "B_DN0054", "B_DN0024"}));
    EXPECT_EQ(zto_outline(f.run.zto_lines(), kFlangeKeys),
              (std::vector<std::string>{"PB", "B_DN0002", "B_DN0003", "PB", "B_DN0054", "PB", "B_DN0024", "CB"}));
    for (const char* key : {"B_DN0054", "B_DN0024"}) {
        const CapturedPage* p = f.page(key);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(static_cast<int>(p->fields.size()), form_mark_count(key) - 2) << key;
    }
    const CapturedPage& ring = *f.page("B_DN0054");
    EXPECT_EQ(f.field(ring, 9), "1.5 in");
    EXPECT_EQ(f.field(ring, 18), "lbf");
    EXPECT_EQ(f.field(ring, 19), "50");
    const CapturedPage& thickness = *f.page("B_DN0024");
    EXPECT_EQ(f.field(thickness, 6), "1.5 in");
    EXPECT_EQ(f.field(thickness, 7), "psi");
    EXPECT_EQ(f.field(thickness, 8), "12000");
}

// The kept page words start from 0 in every run.
TEST(FlangeSection, PageWordsStartAgainInEveryRun) {
    {
        FlangeFixture f;
        FlangeFixture::flange(17, 1);
        B_OFLGS("DO ");
        EXPECT_EQ(flange_section_page_number(), 1);
    }
    reset_run_state();
    EXPECT_EQ(flange_section_page_number(), 0);
    EXPECT_EQ(flange_section_page_count(), 0);
}
