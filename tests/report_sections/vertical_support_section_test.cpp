#include <gtest/gtest.h>

#include "common/component_master.h"
#include "common/raw_input.h"
#include "common/report_data.h"
#include "common/ring_material_name.h"
#include "common/run_control.h"
#include "report/line_composer.h"
#include "report_sections/nozzles_supports/vertical_support_section.h"
#include "report_sections/page_fixture.h"

namespace {

const std::vector<std::string> kLugKeys = {"B_DN0074", "B_DN0075", "B_DN0076", "B_DN0077", "B_DN0078"};
const std::vector<std::string> kRingKeys = {"B_DN0079", "B_DN0080", "B_DN0081", "B_DN0082", "B_DN0083"};

struct SupportFixture : PageFixture {
    explicit SupportFixture(int units = 2) : PageFixture({"B_DN"}) {
        B_LINEM(units);
        UNIT_SYSTEM() = static_cast<float>(units);
        ZTKS(slot::kShellSide) = static_cast<float>(units);
        ZDIMC(slot::kExchanger) = 2;
    }
};

// Lug section 47 with the words the pages test; others zero.
void store_lugs(std::initializer_list<std::pair<int, float>> extra = {}) {
    std::vector<std::pair<int, float>> words = {{115, 6.0f}, {111, 12.0f}, {103, 0.3f}, {104, 3.0f},
                                                {161, 0.5236f}, {156, 0.6f}, {173, 180.0f}, {174, 150.0f}};
    for (const auto& w : extra) words.push_back(w);
    for (int w = 1; w <= kStoreWords; ++w) COMPONENT_RECORD(w) = 0.0f;
    for (const auto& [word, value] : words) COMPONENT_RECORD(word) = value;
    std::int64_t flag = 0;
    DSKIO(store::kStore, store::kFromRecord, 2, 47, flag);
}

}  // namespace

// Lugs: five pages in their order, none with a page number of its own (the
// printed sheet carries the one to cite), a heading before the first and the
// third; no pad thickness gives nothing.
TEST(VerticalSupportSection, LugPagesInOrder) {
    {
        SupportFixture f;
        PageFixture::store_section(47, {{115, 0.0f}, {1, 1.0f}}, 2);
        B_OVSUP("DO ");
        EXPECT_TRUE(f.pages.empty());
        EXPECT_TRUE(f.run.zto_lines().empty());
    }
    {
        SupportFixture f;
        B_OVSUP("DO ");  // never stored
        EXPECT_TRUE(f.pages.empty());
    }
    SupportFixture f;
    store_lugs();
    B_OVSUP("DO ");
    EXPECT_EQ(zto_outline(f.run.zto_lines(), kLugKeys),
              (std::vector<std::string>{"PB", "B_DN0074", "B_DN0075", "PB", "B_DN0076", "B_DN0077", "B_DN0078"}));
    for (std::size_t k = 0; k < kLugKeys.size(); ++k) {
        const CapturedPage* p = f.page(kLugKeys[k]);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(f.named(kLugKeys[k], "page"), "<none>");
        EXPECT_EQ(f.named(kLugKeys[k], "pages"), "<none>");
    }
    f.expect_templates_match();
}

// Gusset angle 0.5236 rad = 30.0 degrees; effective shell thickness
// 12 - 0.3 - 3 = 8.7 mm; reduction factor 1.5 - 0.6^2 / 2 = 1.32.
TEST(VerticalSupportSection, DerivedLugValues) {
    SupportFixture f;
    store_lugs();
    B_OVSUP("DO ");
    EXPECT_EQ(f.named("B_DN0074", "angle"), "30.0");
    EXPECT_EQ(f.named("B_DN0075", "se"), "8.7 mm");
    EXPECT_EQ(f.named("B_DN0077", "ratio"), "0.60");
    EXPECT_EQ(f.named("B_DN0077", "factor"), "1.32");
}

// The lug sizes come from a metric size table: in inches a whole
// millimetre size also shows in millimetres (10 mm = 0.3937 in, 400 mm =
// 15.748 in); a length of no whole size (ls 2.7337 in = 69.44 mm) and an
// SI page show the value alone.
TEST(VerticalSupportSection, LugTableSizesNameTheirMillimetres) {
    {
        SupportFixture f(1);
        store_lugs({{118, 0.3937008f}, {113, 15.748031f}, {162, 2.7337f}, {120, 7.874016f}});
        B_OVSUP("DO ");
        EXPECT_EQ(f.named("B_DN0074", "tb"), "0.3937 in (10 mm)");
        EXPECT_EQ(f.named("B_DN0074", "leg"), "7.874 in (200 mm)");
        EXPECT_EQ(f.named("B_DN0074", "ls"), "2.7337 in");
        EXPECT_EQ(f.named("B_DN0074", "a"), "15.748 in (400 mm)");
        f.expect_templates_match();
    }
    {
        // 1E30 in is 2.54E31 mm, a whole number beyond every integer type:
        // no table size, so the value alone.
        SupportFixture f(1);
        store_lugs({{118, 1e30f}});
        B_OVSUP("DO ");
        EXPECT_EQ(f.named("B_DN0074", "tb").find("mm"), std::string::npos);
    }
    {
        SupportFixture f(2);
        store_lugs({{118, 10.0f}, {113, 400.0f}});
        B_OVSUP("DO ");
        EXPECT_EQ(f.named("B_DN0074", "tb"), "10 mm");
        EXPECT_EQ(f.named("B_DN0074", "a"), "400 mm");
    }
}

// The base-plate and buckling formulas with their numbers and limits; the
// gusset force per length es sg and its buckling limit sk in N/mm.
TEST(VerticalSupportSection, LugFormulas) {
    struct Case {
        float dt, r, r0;
        int rtf;
        const char *plate, *plate_number, *sign, *buckling, *limit, *buckling_number;
    };
    const Case cases[] = {
        {0, 50, 50, 0, "0.5*ab*SQRT(SigmaB*S/K)", "7", "<=", "K/S*es*[1-r/r0*(1-S/Sk)]", "180 N/mm", "14"},
        {30, 60, 50, 0, "0.72*SQRT(Nf*ab*S/((ta-ev-dt)*K))", "8", ">", "PI**2*E*es**3/(3*Sk*ls**2)", "150 N/mm",
         "15"},
        {0, 50, 50, 1, "EQUATION00486", "7", "<=", "EQUATION00488", "180 N/mm", "14"},
        {30, 60, 50, 1, "EQUATION00487", "8", ">", "EQUATION00489", "150 N/mm", "15"},
    };
    for (const Case& c : cases) {
        SupportFixture f;
        RTF_FLAG = c.rtf;
        store_lugs({{126, c.dt}, {171, c.r}, {172, c.r0}, {170, 297.5f}});
        B_OVSUP("DO ");
        RTF_FLAG = 0;
        // es sg, a force per length of the gusset's edge like its limit sk.
        EXPECT_EQ(f.named("B_DN0078", "es-sg"), "297.5 N/mm") << c.dt;
        EXPECT_EQ(f.named("B_DN0078", "tb-formula"), c.plate) << c.dt;
        EXPECT_EQ(f.named("B_DN0078", "tb-eq"), c.plate_number) << c.dt;
        EXPECT_EQ(f.named("B_DN0078", "sign"), c.sign) << c.r;
        EXPECT_EQ(f.named("B_DN0078", "sk-formula"), c.buckling) << c.r;
        EXPECT_EQ(f.named("B_DN0078", "sk"), c.limit) << c.r;
        EXPECT_EQ(f.named("B_DN0078", "sk-eq"), c.buckling_number) << c.r;
    }
}

namespace {

// The ring record: section type, y, the two ratios, supports and the value
// of the buckling coefficient.
void store_ring(float type, float supports, float y, float k, float ratio = 10.0f, float limit = 10.0f) {
    PageFixture::store_section(47,
                               {{1, type}, {2, 50000.0f}, {5, 1.5f}, {18, supports}, {19, 8.0f}, {26, 4000.0f},
                                {27, 140.0f}, {34, 0.5f}, {35, 0.7f}, {36, 60000.0f}, {37, 70000.0f},
                                {38, 55000.0f}, {45, 2.0e6f}, {53, y}, {54, k}, {59, ratio}, {60, limit}},
                               1);
}

}  // namespace

// A support ring: only its pages; four for the solid ring, five for the
// built-up sections, none with a page number of its own.
TEST(VerticalSupportSection, RingPagesBySectionType) {
    struct Case {
        float type;
        std::vector<std::string> outline;
        const char *first_stress, *third;
    };
    const std::vector<std::string> four = {"PB", "B_DN0079", "B_DN0080", "PB", "B_DN0081", "B_DN0082"};
    std::vector<std::string> five = four;
    five.push_back("B_DN0083");
    const Case cases[] = {
        {1, four, "140 N/mm2", "-"},
        {4, five, "140 N/mm2", "-"},
        {2, five, "-", "140 N/mm2"},
        {3, five, "-", "140 N/mm2"},
    };
    for (const Case& c : cases) {
        SupportFixture f;
        RAW_INPUT(1301) = 3;
        RING_MATERIAL_NAME.assign("SA-516 70");
        store_ring(c.type, 4, 0.5f, 37.5f);
        B_OVSUP("DO ");
        EXPECT_EQ(zto_outline(f.run.zto_lines(), kRingKeys), c.outline) << c.type;
        EXPECT_EQ(f.named("B_DN0080", "fT"), c.first_stress) << c.type;
        EXPECT_EQ(f.named("B_DN0080", "fT-p"), c.third) << c.type;
        EXPECT_EQ(f.named("B_DN0080", "pages"), "<none>") << c.type;
        EXPECT_EQ(f.named("B_DN0079", "material"), "SA-516 70");
        EXPECT_EQ(f.named("B_DN0079", "section"), c.type == 1 ? "Solid ring" : c.type == 4 ? "One plate and one web"
                                              : c.type == 2                      ? "Box: two plates and two webs"
                                                                                 : "One plate and two webs");
        f.expect_templates_match();
    }
}

// One support or a uniform support: the dash layouts of pages 3 and 4, and
// "-" for no supports on page 1.
TEST(VerticalSupportSection, RingSupportLayouts) {
    for (float supports : {0.0f, 1.0f, 4.0f}) {
        SupportFixture f;
        RAW_INPUT(1301) = 3;
        store_ring(1, supports, 0.5f, 37.5f);
        B_OVSUP("DO ");
        const bool discrete = supports > 1.0f;
        EXPECT_EQ(f.named("B_DN0081", "F1"), discrete ? "60000 N" : "-") << supports;
        EXPECT_EQ(f.named("B_DN0081", "Fzul"), discrete ? "-" : "55000 N") << supports;
        EXPECT_EQ(f.named("B_DN0082", "alpha"), discrete ? "0.00" : "-") << supports;
        EXPECT_EQ(f.named("B_DN0082", "Mb-uniform"), discrete ? "-" : "2000000 N*mm") << supports;
        const char* count = supports == 0.0f ? "-" : supports == 1.0f ? "1" : "4";
        EXPECT_EQ(f.named("B_DN0079", "m"), count) << supports;
    }
}

// The plate-buckling coefficient shows its formula only where the value
// comes from it: type 2 up to y = 1, the others up to y = 1.64.
TEST(VerticalSupportSection, RingCoefficientLine) {
    struct Case {
        float type, y, k;
        const char *first, *second, *third;
    };
    const Case cases[] = {
        {2, 0.5f, 37.5f, "6*(y+1/y)**2", "=", "37.50"},
        {2, 2.0f, 24.0f, "24.00", "", ""},
        {3, 1.64f, 7.69f, "6*(0.56+(1/y)**2+0.13*y**2)", "=", "7.69"},
        {3, 1.65f, 7.7f, "7.70", "", ""},
    };
    for (const Case& c : cases) {
        SupportFixture f;
        RAW_INPUT(1301) = 3;
        store_ring(c.type, 4, c.y, c.k);
        B_OVSUP("DO ");
        EXPECT_EQ(f.named("B_DN0083", "k"), c.first) << c.type << " " << c.y;
        EXPECT_EQ(f.named("B_DN0083", "k", 2), c.second) << c.type << " " << c.y;
        EXPECT_EQ(f.named("B_DN0083", "k", 3), c.third) << c.type << " " << c.y;
    }
    // Equal ratio and limit: "<=" and the equation number of S 3/5, named as
    // such ("eq. 18").
    SupportFixture f;
    RAW_INPUT(1301) = 3;
    store_ring(2, 4, 0.5f, 37.5f, 12.0f, 12.0f);
    B_OVSUP("DO ");
    EXPECT_EQ(f.named("B_DN0083", "relation"), "<=");
    EXPECT_EQ(f.named("B_DN0083", "eq"), "eq. 18");
}

// The ring's pressure (stress unit in the record) shows in the run's
// pressure unit under every design code: 1.5 N/mm2 = 15 bar; the formula
// text follows the code.
TEST(VerticalSupportSection, RingPressureAndFormulaByCode) {
    for (float code : {1.0f, 2.0f}) {
        SupportFixture f;
        RAW_INPUT(1301) = 3;
        DESIGN_CODE() = code;
        store_ring(2, 4, 0.5f, 37.5f);
        B_OVSUP("DO ");
        EXPECT_EQ(f.named("B_DN0079", "p"), "15 bar") << code;
        EXPECT_EQ(f.named("B_DN0080", "formula"), code == 1.0f ? "fT * (1-p*h*d1/(2*AT*fT))" : "fT * (1-p*h*d1/(20*AT*fT))")
            << code;
    }
    // A ring section never stored: no page.
    SupportFixture f;
    RAW_INPUT(1301) = 3;
    B_OVSUP("DO ");
    EXPECT_TRUE(f.pages.empty());
}
