#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/component_master.h"
#include "common/current_area.h"
#include "common/run_reset.h"
#include "report/line_composer.h"
#include "report/output_markers.h"
#include "report_sections/main_components/main_component_section.h"
#include "report_sections/page_fixture.h"

namespace {

// A unit without any material: no cylinder, head or flange pages, so the
// component breaks come from the section's own steps only.
struct MainSectionFixture : PageFixture {
    MainSectionFixture() : PageFixture({"B_DN"}) {
        B_LINEM(1);
        for (int c = 1; c <= 200; ++c) {
            ZMAT(c) = 0.0f;
            ZTYP(c) = 0.0f;
        }
        EXCHANGER_TYPE() = 1.0f;
    }
    int component_breaks() const {
        int breaks = 0;
        for (const std::string& line : run.zto_lines()) breaks += line.rfind(kComponentBreakLine, 0) == 0;
        return breaks;
    }
};

}  // namespace

// Which closure codes add a break of their own: flat ends at 5 and 6, the
// floating-head cover at 6 of exchanger types 3 and 4, and one for all type-1
// closures together. Cones never add one.
TEST(MainComponentSection, BreaksByClosureCodes) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, float>> types;  // component, closure code
        float exchanger;
        int breaks;
    };
    const std::vector<Case> cases = {
        {"nothing", {}, 1, 1},
        {"cones at 5 and 6", {{5, 6}, {6, 6}}, 1, 1},
        {"cones everywhere", {{126, 6}, {5, 6}, {6, 6}, {7, 6}}, 1, 1},
        {"flat ends at 5 and 6", {{5, 4}, {6, 4}}, 1, 3},
        {"flat ends at 7 and 126", {{7, 4}, {126, 4}}, 1, 1},
        {"cover at 6, type 1", {{6, 5}}, 1, 1},
        {"cover at 6, type 2", {{6, 5}}, 2, 1},
        {"cover at 6, type 5", {{6, 5}}, 5, 1},
        {"cover at 6, type 3", {{6, 5}}, 3, 2},
        {"cover at 6, type 4", {{6, 5}}, 4, 2},
        {"cover code at 5", {{5, 5}}, 3, 1},
        {"type-1 closures at 5, 6, 7", {{5, 1}, {6, 1}, {7, 1}}, 1, 2},
        {"type-1 closure at 126", {{126, 1}}, 1, 1},
        {"type-1 at 7 only", {{7, 1}}, 1, 2},
    };
    for (const Case& c : cases) {
        MainSectionFixture f;
        for (const auto& [component, code] : c.types) ZTYP(component) = code;
        EXCHANGER_TYPE() = c.exchanger;
        B_OMAIN("DO ");
        EXPECT_EQ(f.component_breaks(), c.breaks) << c.name;
    }
}

TEST(MainComponentSection, RestoresTheAreaCode) {
    MainSectionFixture f;
    CURRENT_AREA.area.assign("OUTD");
    B_OMAIN("DO ");
    EXPECT_EQ(std::string(CURRENT_AREA.area.view()), "OUTD");
}

// A formed head lists itself: its pages advance the closure page number, so
// a break follows them (step of the heads), and the pair starts again from 0
// in the next run: two runs of one unit number their pages alike.
TEST(MainComponentSection, FormedHeadBreakAndThePairPerRun) {
    std::vector<std::string> numbers[2];
    for (int run = 0; run < 2; ++run) {
        MainSectionFixture f;
        ZMAT(comp::kFrontHeadCover) = 1109.0f;
        ZTYP(comp::kFrontHeadCover) = 2.0f;
        PageFixture::store_section(5, {{14, 1109.0f}, {175, 2.0f}});
        B_OMAIN("DO ");
        EXPECT_EQ(f.component_breaks(), 2) << run;
        EXPECT_EQ(main_section_closure_page(), 3) << run;  // after the head's three pages
        EXPECT_EQ(main_section_closure_total(), 3) << run;
        for (const CapturedPage& p : f.pages)
            numbers[run].push_back(p.key + " " + trimmed_field(p.fields.at(p.fields.size() - 2)) + "/" +
                                   trimmed_field(p.fields.back()));
        reset_run_state();
        EXPECT_EQ(main_section_closure_page(), 0);
    }
    EXPECT_FALSE(numbers[0].empty());
    EXPECT_EQ(numbers[0], numbers[1]);
}
