// The saddle pages of "DetSupports": the Zick stress pages (L. P. Zick,
// Welding Journal Research Supplement, 1951) and the saddle-design pages,
// from a stored section 47.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "common/component_master.h"
#include "common/raw_input.h"
#include "common/report_data.h"
#include "common/run_control.h"
#include "common/saddle_results.h"
#include "report/line_composer.h"
#include "report_sections/nozzles_supports/zick_saddle_report.h"
#include "report_sections/page_fixture.h"

namespace {

const std::vector<std::string> kSaddleKeys = {"B_MB0032", "B_MB0033", "B_MB0134", "B_MB0034", "B_MB0035",
                                              "B_MB0135", "B_MB0136", "B_AC0047", "B_AC0048", "B_AC0049",
                                              "B_AC0050", "B_AC0051", "B_AC0068"};

using Words = std::vector<std::pair<int, float>>;

// A horizontal vessel in US customary units as the Zick analysis stores it
// (inches, lbf, psi): R = 30 in, L = 240 in = 8 R, Q = 30000 lbf a saddle,
// the horn stress -12000 psi; two gussets (word 153 = 2.9) on base type 4.
Words base_words() {
    return {{21, 60000}, {33, 30},  {45, 240},   {47, 30000}, {48, 30000}, {13, -12000}, {14, -11000},
            {38, 1000},  {1, 24},   {2, 24},     {19, 0.05f}, {20, 0.05f}, {7, 900},     {8, 850},
            {113, 700},  {114, 650}, {153, 2.9f}, {249, 4},    {150, 50},   {159, 10},    {104, 0},
            // a shell wall (t 0.5, c 0, tsw 0.5 in) the stresses divide by
            {49, 0.5f},  {102, 0},   {103, 0.5f}};
}

struct ZickFixture : PageFixture {
    // unit system: 1 US customary, 2 SI, 3 metric (kgf)
    explicit ZickFixture(int units = 1, float design_code = 1.0f) : PageFixture({"B_MB", "B_AC"}) {
        B_LINEM(units);
        UNIT_SYSTEM() = static_cast<float>(units);
        LENGTH_PER_INCH() = units == 1 ? 1.0f : 25.4f;
        RUN_CONTROL(rc::kStressFactor) = units == 1 ? 1.0f : units == 2 ? 0.006894757f : 0.00070307f;
        DESIGN_CODE() = design_code;
        RTF_FLAG = 0;
    }
    ~ZickFixture() { RTF_FLAG = 0; }
    // Stores section 47 from the base words with `changes` over them.
    static void store(const Words& changes = {}) {
        Words words = base_words();
        for (const auto& c : changes) {
            bool replaced = false;
            for (auto& w : words)
                if (w.first == c.first) {
                    w.second = c.second;
                    replaced = true;
                }
            if (!replaced) words.push_back(c);
        }
        for (int w = 1; w <= kStoreWords; ++w) COMPONENT_RECORD(w) = 0.0f;
        for (const auto& [word, value] : words) COMPONENT_RECORD(word) = value;
        std::int64_t flag = 0;
        DSKIO(store::kStore, store::kFromRecord, 3, 47, flag);
    }
    std::vector<std::string> outline() const { return zto_outline(run.zto_lines(), kSaddleKeys); }
};

// A template line with its marks filled: "{" left-aligned, "}" with the
// value's last character on the mark; 80 columns.
std::string filled(std::string line, std::initializer_list<std::string> values) {
    line.resize(80, ' ');
    auto value = values.begin();
    std::string out = line;
    for (std::size_t c = 0; c < 79 && value != values.end(); ++c) {
        if (line[c] != '{' && line[c] != '}') continue;
        out[c] = ' ';
        const std::size_t at = line[c] == '{' ? c : c + 1 - value->size();
        out.replace(at, value->size(), *value);
        ++value;
    }
    for (std::size_t c = 0; c < 79; ++c)
        if (line[c] == '{' || line[c] == '}') {
            if (out[c] == '{' || out[c] == '}') out[c] = ' ';
        }
    return out.substr(0, 80);
}

// The page's lines of the .ZTO, from its title line on (up to `count`).
std::vector<std::string> page_lines(const ZickFixture& f, const std::string& key, std::size_t count) {
    const std::vector<std::string> lines = f.run.zto_lines();
    const std::string title = form_template_lines(key)[0];
    std::size_t at = 0;
    while (at < lines.size() && lines[at].rfind(title, 0) != 0) ++at;
    std::vector<std::string> page;
    for (std::size_t k = at; k < lines.size() && page.size() < count; ++k) page.push_back(lines[k].substr(0, 80));
    return page;
}

}  // namespace

// Which pages, in which order, with which headings ("PB"): rings, Division 2
// rules, the design code, the run state, the number of gussets, a Zick
// analysis that did not run and a section never stored.
TEST(ZickSaddleReport, PagesAndHeadings) {
    const std::vector<std::string> design = {"PB",       "B_AC0047", "B_AC0048", "PB",       "B_AC0049",
                                             "B_AC0050", "PB",       "B_AC0051", "B_AC0068"};
    const std::vector<std::string> design5 = {"PB", "B_AC0047", "B_AC0048", "PB", "B_AC0049", "B_AC0050",
                                              "PB", "B_AC0051"};
    auto join = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const std::vector<std::string> zick = {"PB", "B_MB0032", "B_MB0033", "PB", "B_MB0034", "B_MB0035"};
    const std::vector<std::string> rings = {"PB", "B_MB0032", "B_MB0134", "PB", "B_MB0135", "B_MB0136"};
    struct Case {
        const char* what;
        float ring_option, item243, item1109, design_code, run_state;
        Words changes;
        bool stored;
        std::vector<std::string> outline;
    };
    const Case cases[] = {
        {"plain", 0, 0, 0, 1, 0, {}, true, join(zick, design)},
        {"rings", 2, 0, 0, 1, 0, {}, true, join(rings, design)},
        {"Division 2 by item 1109 = 2.7", 0, 0, 2.7f, 1, 0, {}, true, design},
        {"Division 2 by item 243 = 2", 0, 2, 1, 1, 0, {}, true, design},
        {"item 1109 = 1.9", 0, 0, 1.9f, 1, 0, {}, true, join(zick, design)},
        {"item 243 = 3", 0, 3, 0, 1, 0, {}, true, join(zick, design)},
        {"design code 2", 0, 0, 0, 2, 0, {}, true, zick},
        {"run state 2", 0, 0, 0, 1, 2, {}, true, zick},
        {"one gusset", 0, 0, 0, 1, 0, {{153, 1}}, true, join(zick, design5)},
        {"no Zick analysis", 0, 0, 0, 1, 0, {{21, 0}}, true, design},
        {"never stored", 0, 0, 0, 1, 0, {}, false, {}},
    };
    for (const Case& c : cases) {
        ZickFixture f(1, c.design_code);
        RAW_INPUT(1195) = c.ring_option;
        RAW_INPUT(243) = c.item243;
        RAW_INPUT(1109) = c.item1109;
        RUN_CONTROL(rc::kRunStateWord) = c.run_state;
        if (c.stored) ZickFixture::store(c.changes);
        B_OZICK("DO ");
        EXPECT_EQ(f.outline(), c.outline) << c.what;
        f.expect_templates_match();
    }
}

// The section is read on every call: a work area left by another routine is
// not shown in its place.
TEST(ZickSaddleReport, ReadsItsSectionOverTheWorkArea) {
    ZickFixture f;
    ZickFixture::store();
    for (int w = 1; w <= 300; ++w) COMPONENT_WORKAREA(w) = 0.0f;
    B_OZICK("DO ");
    EXPECT_EQ(f.named("B_MB0032", "R"), "30 in");
}

// Zick words converted by unit system (US as stored; SI: lengths x 25.4,
// forces x 4.44822, stresses x 0.006895, word 38 x 0.006894757; run-unit
// words as stored):
//   R 30 in = 762 mm; Q 30000 lbf = 133446.6 N; horn -12000 psi = -82.74
//   N/mm2; word 38 1000 psi = 6.894757 N/mm2; L stored 240 in or 6000 mm.
//   US: 240 >= 8 x 30 -> the first horn formula; SI: 6000 mm = 236.2 in
//   < 240 in -> the second.
TEST(ZickSaddleReport, ZickUnitsAndHornFormula) {
    struct Case {
        int units;
        float length;
        const char *radius, *load, *horn, *pressure_stress, *length_text, *formula;
    };
    const Case cases[] = {
        {1, 240, "30 in", "30000", "-12000", "1000 psi", "240 in", "-3 K7 Q / (2 tsw**2) ......."},
        {2, 6000, "762 mm", "133447", "-82.74", "6.89 N/mm2", "6000 mm", "-12 K7 Q R / (L tsw**2) ...."},
        {2, 6096, "762 mm", "133447", "-82.74", "6.89 N/mm2", "6096 mm", "-3 K7 Q / (2 tsw**2) ......."},
    };
    for (const Case& c : cases) {
        ZickFixture f(c.units);
        ZickFixture::store({{45, c.length}});
        B_OZICK("DO ");
        EXPECT_EQ(f.named("B_MB0032", "R"), c.radius) << c.units;
        EXPECT_EQ(f.named("B_MB0032", "L"), c.length_text) << c.units;
        EXPECT_EQ(f.named("B_MB0032", "Q"), c.load) << c.units;
        EXPECT_EQ(f.named("B_MB0033", "S-long"), c.pressure_stress) << c.units;
        EXPECT_EQ(f.named("B_MB0034", "bending-formula"), c.formula) << c.units;
        EXPECT_EQ(f.named("B_MB0034", "horn"), c.horn) << c.units;
    }
}

// A shell whose corrosion allowance takes its whole wall (t 0.375, c 0.5 in;
// tsw = 0.375 - 0.5 = -0.125 in with no wear plate): the stresses that
// divide by t - c or tsw are not computed, their rows show "-" beside the
// allowable, and a line under them says why; a wall left shows no such line.
TEST(ZickSaddleReport, NoWallLeftShowsDashesAndWhy) {
    const std::string why = "-: no wall left after the corrosion allowance (t - c <= 0): not computed";
    for (const bool left : {false, true}) {
        ZickFixture f;
        ZickFixture::store({{49, 0.375f}, {102, left ? 0.125f : 0.5f}, {103, left ? 0.25f : -0.125f}, {32, 17100},
                            {262, -9000}, {263, -9000}, {23, 3557}, {24, 4752}});
        B_OZICK("DO ");
        EXPECT_EQ(f.named("B_MB0033", "S-long"), left ? "1000 psi" : "-") << left;
        EXPECT_EQ(f.named("B_MB0033", "saddle", 1), left ? "3557" : "-") << left;
        EXPECT_EQ(f.named("B_MB0033", "saddle", 3), "17100") << left;
        EXPECT_EQ(f.named("B_MB0033", "reason"), left ? "" : why) << left;
        EXPECT_EQ(f.named("B_MB0034", "bending", 1), left ? "-9000" : "-") << left;
        EXPECT_EQ(f.named("B_MB0034", "reason"), left ? "" : why) << left;
    }
}

// The horn stress as the sum of its two parts, each named for what it is:
// R = 30 in, L = 240 in = 8 R (the long-vessel bending part), Q = 30000 lbf,
// K7 = 0.05, tsw = 0.5 in, b' = 10 in: bearing area 4 x 0.5 x 10 = 20 in2,
// compression -30000 / 20 = -1500 psi, bending -3 x 0.05 x 30000 /
// (2 x 0.5^2) = -9000 psi, the sum -10500 psi. SI: 20 x 645.16 = 12903 mm2,
// -1500 x 0.006895 = -10.34, -9000 x 0.006895 = -62.06, -10500 x 0.006895
// = -72.4 N/mm2. The allowable of the saddle bottom, 0.5 Sy, beside the Sy
// it is taken from: 31000 psi (213.74 N/mm2).
TEST(ZickSaddleReport, HornStressAsTheSumOfItsParts) {
    struct Case {
        int units;
        const char *area, *compression, *bending, *horn, *yield;
    };
    for (const Case& c : {Case{1, "20 in2", "-1500", "-9000", "-10500", "31000 psi"},
                          Case{2, "12903 mm2", "-10.34", "-62.06", "-72.4", "213.74 N/mm2"}}) {
        ZickFixture f(c.units);
        ZickFixture::store({{13, -10500}, {14, -10500}, {264, 20}, {260, -1500}, {261, -1500}, {262, -9000},
                            {263, -9000}, {139, c.units == 1 ? 31000.0f : 213.74f}});
        B_OZICK("DO ");
        EXPECT_EQ(f.named("B_MB0034", "area"), c.area) << c.units;
        for (int saddle : {1, 2}) {
            EXPECT_EQ(f.named("B_MB0034", "compression", saddle), c.compression) << c.units;
            EXPECT_EQ(f.named("B_MB0034", "bending", saddle), c.bending) << c.units;
            EXPECT_EQ(f.named("B_MB0034", "horn", saddle), c.horn) << c.units;
        }
        EXPECT_EQ(f.named("B_MB0034", "Sy"), c.yield) << c.units;
    }
}

// The compression at the bottom of the shell, kept as its magnitude (words
// 17 and 18), is shown with its sign, as the Division 2 page shows it, beside
// its allowable 0.5 Sy (word 29): 179.71 psi a saddle is -180 psi, SI
// -180 x 0.006895 = -1.24 N/mm2.
TEST(ZickSaddleReport, SaddleBottomShownAsCompression) {
    struct Case {
        int units;
        const char *bottom, *allowable;
    };
    for (const Case& c : {Case{1, "-180", "15500"}, Case{2, "-1.24", "106.87"}}) {
        ZickFixture f(c.units);
        ZickFixture::store({{17, 179.71f}, {18, 179.71f}, {29, c.units == 1 ? 15500.0f : 106.87f}});
        B_OZICK("DO ");
        EXPECT_EQ(f.named("B_MB0034", "bottom"), c.bottom) << c.units;
        EXPECT_EQ(f.named("B_MB0034", "bottom", 2), c.bottom) << c.units;
        EXPECT_EQ(f.named("B_MB0034", "bottom", 3), c.allowable) << c.units;
    }
}

// The three angles of the data page in one unit: alpha and delta, held in
// radians, shown in degrees beside beta (BEM_CS: 1.9897 rad = 114.0 deg,
// 1.3963 rad = 80.0 deg, beta 120 deg); the horn stresses are compressive,
// their allowable 1.25 S is shown as the magnitude it is (21375, not
// -21375); with no head stiffening the shell the empty head rows say why;
// the base-plate moment p o^2 / 6 is a moment per length.
TEST(ZickSaddleReport, AnglesInDegreesHornAllowableAndEmptyHeadRows) {
    ZickFixture f;
    ZickFixture::store({{35, 1.9897f}, {36, 120.0f}, {37, 1.3963f}, {28, -21375.0f}, {9, 0}, {10, 0}, {15, 0},
                        {16, 0}, {166, 78.79f}, {167, 99.3f}});
    B_OZICK("DO ");
    EXPECT_EQ(f.named("B_MB0032", "alpha"), "114");
    EXPECT_EQ(f.named("B_MB0032", "beta"), "120");
    EXPECT_EQ(f.named("B_MB0032", "delta"), "80");
    EXPECT_EQ(f.named("B_MB0034", "horn", 3), "21375");
    const std::string why = "Not stiffened by a head: A/R above 0.5 at both saddles, or no formed head";
    EXPECT_EQ(f.named("B_MB0034", "note"), why);
    EXPECT_EQ(f.named("B_MB0035", "note"), why);
    EXPECT_EQ(f.named("B_AC0049", "m"), "99 lbf*in/in");
    f.expect_templates_match();
    int degree_lines = 0;
    for (const std::string& line : f.run.zto_lines())
        degree_lines += line.rfind(" Angles:  alpha 114        deg     beta 120       deg    delta 80         deg", 0) == 0;
    EXPECT_EQ(degree_lines, 1);
}

// Word 105 holds the design pressure as the side pressure is held: the run's
// stress unit, or bar (kgf/cm2) under design code 3. The page shows it in the
// stress unit: 10 bar = 1 N/mm2, 10 kgf/cm2 = 0.1 kgf/mm2.
TEST(ZickSaddleReport, DesignPressureInTheStressUnit) {
    struct Case {
        int units;
        float code, word105;
        const char* shown;
    };
    const Case cases[] = {
        {1, 1, 150, "150 psi"},       {1, 3, 150, "150 psi"},      {2, 1, 1, "1 N/mm2"},
        {2, 3, 10, "1 N/mm2"},        {3, 3, 10, "0.1 kgf/mm2"},    {3, 1, 0.1f, "0.1 kgf/mm2"},
    };
    for (const Case& c : cases) {
        ZickFixture f(c.units, c.code);
        ZickFixture::store({{105, c.word105}});
        B_OZICK("DO ");
        EXPECT_EQ(f.named("B_MB0032", "P"), c.shown) << c.units << " " << c.code;
    }
}

// Rows that end or show dashes ("-", as every other page): the ring shear
// row left out when neither saddle has one, three dashes without rings with
// a line saying why the head rows are empty; the wear plate and the head
// depth (no unit after its dashes); the RTF keys of the horn formulas, second
// first.
TEST(ZickSaddleReport, DashesAndOmittedRows) {
    {
        ZickFixture f;
        RAW_INPUT(1195) = 2;
        ZickFixture::store({{113, 0}, {114, 0}});
        B_OZICK("DO ");
        const CapturedPage* p = f.page("B_MB0134");
        ASSERT_NE(p, nullptr);
        // The shear row stays blank after the mid-span row (and the reason
        // line, blank: the wall is left).
        EXPECT_EQ(p->fields.size(), 14u);
        EXPECT_EQ(f.named("B_MB0134", "mid-span", 3), "0");
        EXPECT_EQ(f.named_marks("B_MB0134", "shear", 1, 3), (std::vector<std::string>{"", "", ""}));
    }
    {
        ZickFixture f;
        ZickFixture::store({{7, 0}, {8, 0}});
        B_OZICK("DO ");
        EXPECT_EQ(f.named_marks("B_MB0033", "shear", 1, 3), (std::vector<std::string>{"-", "-", "-"}));
        EXPECT_EQ(f.named("B_MB0032", "wear-material"), "-");   // no wear-plate material
        EXPECT_EQ(f.named("B_MB0032", "tr"), "-");  // no wear plate
        EXPECT_EQ(f.named("B_MB0032", "b1"), "-");  // no wear-plate width
        EXPECT_EQ(f.named("B_MB0032", "H"), "-");  // no head depth
        EXPECT_EQ(f.named("B_MB0032", "H", 2), "-");
        EXPECT_EQ(f.named("B_MB0032", "H-unit"), "");
        f.expect_templates_match();
    }
    {
        ZickFixture f(2);
        RTF_FLAG = 1;
        ZickFixture::store({{22, 0.5f}, {104, 300}, {41, 10}});
        B_OZICK("DO ");
        // The RTF lays the .ZTO page's template and its text: word 45 of
        // the base words is 240 mm here, below 8 R = 6096 mm.
        EXPECT_EQ(f.named("B_MB0034", "bending-formula"), "-12 K7 Q R / (L tsw**2) ....");
        EXPECT_EQ(f.named("B_MB0032", "tr"), "12.7 mm");  // tw = 0.5 in
        EXPECT_EQ(f.named("B_MB0032", "b1"), "300 mm");
        EXPECT_EQ(f.named("B_MB0032", "H"), "254");
        EXPECT_EQ(f.named("B_MB0032", "H", 2), "-");  // a tubesheet end: no head, no depth
        EXPECT_EQ(f.named("B_MB0032", "H-unit"), "mm");
        f.expect_templates_match();
    }
}

// The ring pages: ring-section values of the Zick analysis in in2 and in4
// converted by L^2 and L^4 (1.125 in2 = 725.8 mm2, shown without decimals;
// 3.39631 in4 x 416231.4 = 1413651 mm4), the inertia unit text, the shell-face
// stress x S (1624.21 psi = 11.20 N/mm2 = 1.142 kgf/mm2), allowables as stored.
TEST(ZickSaddleReport, RingPages) {
    struct Case {
        int units;
        const char *ring_area, *own, *unit_text, *face, *limit;
    };
    const Case cases[] = {
        {1, "1.125 in2", "3.4", "in**4", "1624", "108"},
        {2, "726 mm2", "1413651", "mm**4", "11.2", "108.25"},
        {3, "726 mm2", "1413651", "mm**4", "1.14", "108.25"},
    };
    for (const Case& c : cases) {
        ZickFixture f(c.units);
        RAW_INPUT(1195) = 2;
        SADDLE_CHECK_VALUES(scv::kRingArea) = 1.125f;
        SADDLE_CHECK_VALUES(scv::kOwnInertia) = 3.39631f;
        ZickFixture::store({{115, 1624.21f}, {142, 108.25f}, {143, 131.0f}});
        B_OZICK("DO ");
        EXPECT_EQ(f.named("B_MB0135", "Ar"), c.ring_area) << c.units;
        EXPECT_EQ(f.named("B_MB0135", "sum-I"), c.own) << c.units;
        EXPECT_EQ(f.named("B_MB0135", "inertia-unit"), c.unit_text) << c.units;
        EXPECT_EQ(f.named("B_MB0136", "face"), c.face) << c.units;
        EXPECT_EQ(f.named("B_MB0136", "face", 3), c.limit) << c.units;
        EXPECT_EQ(f.named("B_MB0136", "edge", 3), "-131") << c.units;  // minus 0.5 Sy
        f.expect_templates_match();
    }
}

// The base-plate formula by the number of gussets (cut toward zero), its
// RTF key; the sliding-surface text m = word 249 + 41 inside the table's
// 40-character segment only: the table's coefficient, not the input's code
// number ("Sliding surface 4" was the code of input item 1492).
TEST(ZickSaddleReport, BasePlateFormulaAndSurfaceText) {
    struct Case {
        float gussets, base_type;
        int rtf;
        const char *formula, *surface;
        bool outer_panel;
    };
    const Case cases[] = {
        {2.9f, 4, 0, "2*G", "table of surfaces: mu = 0.10", true},
        {1, 1, 0, "n*(G-tw)", "table of surfaces: mu = 0.45", false},
        {3, 2, 0, "(G-tw)+2*G", "table of surfaces: mu = 0.40", true},
        {4, 3, 0, "2*(G-tw)+2*G", "table of surfaces: mu = 0.15", true},
        {6, 60, 0, "3*(G-tw)+3*G", "-", true},
        {7, -41, 0, "n*(G-tw)", "-", true},
        {5, 4, 1, "EQUATION00229", "table of surfaces: mu = 0.10", true},
    };
    for (const Case& c : cases) {
        ZickFixture f;
        RTF_FLAG = c.rtf;
        ZickFixture::store({{153, c.gussets}, {249, c.base_type}});
        B_OZICK("DO ");
        RTF_FLAG = 0;
        EXPECT_EQ(f.named("B_AC0049", "Lr-formula"), c.formula) << c.gussets;
        EXPECT_EQ(f.named("B_AC0047", "surface"), c.surface) << c.base_type;
        EXPECT_EQ(f.page("B_AC0068") != nullptr, c.outer_panel) << c.gussets;
        f.expect_templates_match();
    }
}

// Saddle-design values as stored, dashes for values not computed, the
// user's allowable bolt stress; the load per length q with its unit (force
// per length) in one field in both outputs; stresses to whole psi.
TEST(ZickSaddleReport, SaddleDesignFields) {
    {
        ZickFixture f(2);
        ZickFixture::store({{252, 0}, {191, 0}, {192, 180}, {203, 0}, {250, 0}, {163, 12.5f}});
        B_OZICK("DO ");
        EXPECT_EQ(f.named("B_AC0047", "B"), "50 mm");
        EXPECT_EQ(f.named("B_AC0047", "Fb"), "-");
        EXPECT_EQ(f.named("B_AC0049", "q"), "12.5 N/mm");
        EXPECT_EQ(f.named("B_AC0049", "br"), "-");
        EXPECT_EQ(f.named("B_AC0049", "b"), "180 mm");
        EXPECT_EQ(f.named("B_AC0050", "given-label"), "");
        EXPECT_EQ(f.named("B_AC0050", "given-allowable"), "");
        // No uplift beyond the half weight: Ft 0, and the page says why.
        EXPECT_EQ(f.named("B_AC0050", "Ft"), "0 N");
        EXPECT_EQ(f.named("B_AC0050", "Ft-rule"), "Ft = 0: the half operating weight holds the reaction Ql");
        EXPECT_EQ(f.named("B_AC0050", "eccentric-tension"), "-");
    }
    {
        // An uplift beyond the half weight: (Fu - W/2) / nb as stored, with its rule.
        ZickFixture f(1);
        ZickFixture::store({{203, 500.0f}});  // the uplift per bolt
        B_OZICK("DO ");
        EXPECT_EQ(f.named("B_AC0050", "Ft"), "500 lbf");
        EXPECT_EQ(f.named("B_AC0050", "Ft-rule"), "Ft = (Ql - half operating weight) / bolts per saddle");
    }
    {
        ZickFixture f(1);
        RTF_FLAG = 1;
        RAW_INPUT(1057) = 15000;
        ZickFixture::store({{252, 4500}, {259, 15000}, {203, std::nanf("")}, {250, -200}, {163, 12.5f}});
        B_OZICK("DO ");
        RTF_FLAG = 0;
        EXPECT_EQ(f.named("B_AC0047", "Fb"), "4500 lbf");
        EXPECT_EQ(f.named("B_AC0049", "q"), "12.5 lbf/in");
        EXPECT_EQ(f.named("B_AC0050", "given-label"), "Allowable anchor bolt str");
        EXPECT_EQ(f.named("B_AC0050", "given-allowable"), "15000 psi");  // whole psi, not "15000.0"
        EXPECT_EQ(f.named("B_AC0050", "Ft"), "- lbf");
        EXPECT_EQ(f.named("B_AC0050", "eccentric-tension"), "-200 lbf");
        f.expect_templates_match();
    }
}

// Page "B_MB0136" in the .ZTO, line by line against its template, US and SI:
//   shell face 1624.21 psi (SI x 0.006895 = 11.20), ring edge -21456.09 psi
//   (-147.94), allowables as stored (108.25 and -131 N/mm2 in SI; 15700 and
//   -15000 psi in US).
TEST(ZickSaddleReport, RingStressPageLines) {
    struct Case {
        int units;
        float limit, half_yield;
        std::vector<std::vector<std::string>> rows;
    };
    const std::vector<std::string> none = {"0", "0", "0"};  // a row with no stress stored
    const Case cases[] = {
        {1, 15700, 15000,
         {{"psi"},
          {"1624", "1624", "15700"},
          {"-21456", "-21456", "-15000"},
          none, none, none}},
        {2, 108.25f, 131,
         {{"N/mm2"},
          {"11.2", "11.2", "108.25"},
          {"-147.94", "-147.94", "-131"},
          none, none, none}},
    };
    for (const Case& c : cases) {
        ZickFixture f(c.units);
        RAW_INPUT(1195) = 2;
        ZickFixture::store(
            {{115, 1624.21f}, {116, 1624.21f}, {117, -21456.09f}, {118, -21456.09f}, {142, c.limit}, {143, c.half_yield}});
        B_OZICK("DO ");
        const std::vector<std::string> form = form_template_lines("B_MB0136");
        const std::vector<std::string> lines = page_lines(f, "B_MB0136", 8);
        ASSERT_EQ(lines.size(), 8u) << c.units;
        EXPECT_EQ(lines[0], filled(form[0], {}));
        for (std::size_t k = 0; k < c.rows.size(); ++k) {
            const auto& r = c.rows[k];
            const std::string want = r.size() == 1 ? filled(form[2 + k], {r[0]}) : filled(form[2 + k], {r[0], r[1], r[2]});
            EXPECT_EQ(lines[2 + k], want) << c.units << " row " << k;
        }
    }
}

// The heads' values stand only for ends that are heads: with both ends
// tubesheets (no head depth, BEM_CS) th1, th2, Eh and ch are dashes; a head
// at saddle 2's end (depth 6 in) shows its own 0.375 in, the tubesheet end
// still a dash. US in inches as stored; SI lengths x 25.4 to one decimal:
// 0.375 in = 9.525 -> 9.5 mm and ch 0.125 in = 3.175 -> 3.2 mm.
TEST(ZickSaddleReport, HeadValuesOnlyForEndsThatAreHeads) {
    struct Case {
        int units;
        float depth2;
        const char *th1, *th2, *eh, *ch;
    };
    const Words heads = {{109, 0.3125f}, {110, 0.375f}, {111, 0.125f}, {112, 1.0f}};
    for (const Case& c : {Case{1, 0.0f, "-", "-", "-", "-"}, Case{1, 6.0f, "-", "0.375 in", "1", "0.125 in"},
                          Case{2, 0.0f, "-", "-", "-", "-"}, Case{2, 6.0f, "-", "9.5 mm", "1", "3.2 mm"}}) {
        ZickFixture f(c.units);
        Words words = heads;
        words.push_back({42, c.depth2});
        ZickFixture::store(words);
        B_OZICK("DO ");
        EXPECT_EQ(f.named("B_MB0032", "th1"), c.th1) << c.units << " " << c.depth2;
        EXPECT_EQ(f.named("B_MB0032", "th2"), c.th2) << c.units << " " << c.depth2;
        EXPECT_EQ(f.named("B_MB0032", "Eh"), c.eh) << c.units << " " << c.depth2;
        EXPECT_EQ(f.named("B_MB0032", "ch"), c.ch) << c.units << " " << c.depth2;
    }
}
