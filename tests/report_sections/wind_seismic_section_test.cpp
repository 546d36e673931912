#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <string>

#include "common/component_master.h"
#include "common/raw_input.h"
#include "common/report_data.h"
#include "common/part_checks.h"
#include "common/tube_span_check.h"
#include "report/line_composer.h"
#include "report_sections/nozzles_supports/wind_seismic_section.h"
#include "report_sections/page_fixture.h"

namespace {

const std::vector<std::string> kWindKeys = {"B_MB0056", "B_MB0137", "B_MB0140", "B_MB0067", "B_MB0079",
                                            "B_MA0003", "B_MA0145", "B_MB0005", "B_MB0004", "B_MB0090"};

struct WindFixture : PageFixture {
    // unit system: 1 US customary, 2 SI, 3 metric (kgf)
    explicit WindFixture(int units = 1, float orientation = 2.0f) : PageFixture({"B_MA", "B_MB"}) {
        B_LINEM(units);
        ZTKS(slot::kShellSide) = static_cast<float>(units);
        ZDIMC(slot::kExchanger) = orientation;
    }
    std::vector<std::string> outline() const { return zto_outline(run.zto_lines(), kWindKeys); }
};

// A given value against its limit: the units, the two values, and the
// relation and mark the page shows.
struct LimitCase {
    int units;
    float value, limit;
    const char *relation, *mark;
};

// A page of checks with one checked row below a blank first row: its key, the
// row, the start of the row's part text (nullptr: not checked here) and the
// legend a marked row brings.
struct MarkedRow {
    const char* key;
    int row;
    const char* part;
    const char* legend;
};

// Runs each case with its check set by `set_check` and reads the row's
// relation and mark, and the legend only when the row is marked.
void expect_marked_row(const MarkedRow& r, std::initializer_list<LimitCase> cases,
                       const std::function<void(const LimitCase&)>& set_check) {
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(std::string(r.key) + " units " + std::to_string(c.units) + " value " + std::to_string(c.value));
        WindFixture f(c.units, 2.0f);
        set_check(c);
        B_OWIND("DO ");
        ASSERT_NE(f.page(r.key), nullptr);
        EXPECT_EQ(f.named(r.key, "part"), "");
        if (r.part != nullptr) {
            EXPECT_EQ(f.named(r.key, "part", r.row).substr(0, std::strlen(r.part)), r.part);
        }
        EXPECT_EQ(f.named(r.key, "relation", r.row), c.relation);
        EXPECT_EQ(f.named(r.key, "mark", r.row), c.mark);
        EXPECT_EQ(f.named(r.key, "legend"), *c.mark ? r.legend : "");
        f.expect_templates_match();
    }
}

// A US run, with the check records as `set_checks` leaves them, writes no
// page `key`.
void expect_no_page(const char* key, const std::function<void()>& set_checks) {
    WindFixture f(1, 2.0f);
    set_checks();
    B_OWIND("DO ");
    EXPECT_EQ(f.page(key), nullptr) << key;
}

}  // namespace

// Pages, headings and breaks by orientation and by the loads of the second
// method.
TEST(WindSeismicSection, PagesAndBreaks) {
    struct Case {
        float orientation, word101, word103;
        std::vector<std::string> outline;
    };
    const std::vector<std::string> common = {"B_MB0056", "B_MB0137", "B_MB0140", "PB"};
    auto with = [&](std::vector<std::string> tail) {
        std::vector<std::string> all = common;
        all.insert(all.end(), tail.begin(), tail.end());
        return all;
    };
    const Case cases[] = {
        {2, 0, 0, with({"B_MB0079", "CB", "B_MA0003", "B_MA0145", "CB"})},
        {2, 0, 5, with({"B_MB0079", "CB", "B_MA0003", "B_MA0145", "CB", "PB", "B_MB0005"})},
        {1, 7, 0, with({"B_MB0067", "CB", "B_MA0003", "B_MA0145", "CB", "B_MB0004", "PB", "B_MB0090"})},
        {1, 7, 5,
         with({"B_MB0067", "CB", "B_MA0003", "B_MA0145", "CB", "PB", "B_MB0005", "B_MB0004", "PB", "B_MB0090"})},
        // No support page for another orientation; its heading goes out with
        // the component break.
        {3, 0, 0, with({"CB", "B_MA0003", "B_MA0145", "CB"})},
    };
    for (const Case& c : cases) {
        WindFixture f(1, c.orientation);
        PageFixture::store_section(129, {{101, c.word101}, {103, c.word103}}, 2);
        B_OWIND("DO ");
        EXPECT_EQ(f.outline(), c.outline) << c.orientation << " " << c.word101 << " " << c.word103;
        f.expect_templates_match();
    }
}

// Category numerals, site-class letters and insulation names inside their
// tables; any other value shows "-".
TEST(WindSeismicSection, TableTexts) {
    struct Case {
        float category, site_class, insulation;
        const char *numeral, *letter, *name;
    };
    const Case cases[] = {
        {3, 4, 2, "III", "D", "Calcium silicate"},
        {1, 1, 6, "I", "A", "Versi-Foam"},
        {4.7f, 6, 1, "IV", "F", "Mineral Wool"},
        {5, 7, 0, "-", "-", "-"},
        {0, 0, 7, "-", "-", "-"},
    };
    for (const Case& c : cases) {
        WindFixture f;
        PageFixture::store_section(129, {{80, c.category}, {81, c.category}, {66, c.site_class}}, 2);
        RAW_INPUT(179) = c.insulation;
        B_OWIND("DO ");
        EXPECT_EQ(f.named("B_MB0056", "category"), c.numeral) << c.category;
        EXPECT_EQ(f.named("B_MB0137", "category"), c.numeral) << c.category;
        EXPECT_EQ(f.named("B_MB0137", "site-class"), c.letter) << c.site_class;
        EXPECT_EQ(f.named("B_MA0003", "material-shell"), c.name) << c.insulation;
    }
}

// Volumes, areas and weights divided into ft3, m3, ft2, m2 and lb or kg:
// 1728000 in3 / 1728 = 1000 ft3; 2.5E9 mm3 / 1E9 = 2.5 m3; 98070 N / 9.807
// = 10000 kg; 288 in2 / 144 = 2 ft2; metric weights as stored.
TEST(WindSeismicSection, VolumesAndWeightsInEachUnitSystem) {
    struct Case {
        int units;
        float volume, weight, area;
        const char *volume_text, *weight_text, *area_text, *volume_label;
    };
    const Case cases[] = {
        {1, 1728000.0f, 5000.0f, 288.0f, "1000", "5000", "2", "ft3"},
        {2, 2.5e9f, 98070.0f, 3.0e6f, "2.5", "10000", "3", "m3"},
        {3, 2.5e9f, 10000.0f, 3.0e6f, "2.5", "10000", "3", "m3"},
    };
    for (const Case& c : cases) {
        WindFixture f(c.units);
        ZARR16(slot::kShellSide) = c.volume;
        ZARR29(slot::kShellSide) = 0.5f;
        ZARR18(slot::kShellSide) = c.weight;
        ZARR19(comp::kKettleReducer) = c.area;
        ZNO(slot::kExchanger) = c.weight;
        B_OWIND("DO ");
        EXPECT_EQ(f.named("B_MA0003", "unit"), c.volume_label) << c.units;
        EXPECT_EQ(f.named("B_MA0003", "volume"), c.volume_text) << c.units;
        EXPECT_EQ(f.named("B_MA0003", "fluid-weight"), c.weight_text) << c.units;
        EXPECT_EQ(f.named("B_MA0003", "surface"), c.area_text) << c.units;
        EXPECT_EQ(f.named("B_MA0003", "empty"), std::string(c.weight_text) + (c.units == 1 ? " lb" : " kg")) << c.units;
        // Half full: the liquid volume is half the volume.
        EXPECT_NE(f.named("B_MA0003", "liquid"), c.volume_text) << c.units;
        // Nothing given: dashes for the conditional rows.
        EXPECT_EQ(f.named("B_MA0003", "insulation"), "-");
        EXPECT_EQ(f.named("B_MA0003", "operating"), "-");
    }
}

// Inches converted by the field code, run lengths as stored; the speed unit
// by unit system.
TEST(WindSeismicSection, WindPageUnits) {
    {
        WindFixture f(2);
        PageFixture::store_section(129, {{1, 24.0f}, {2, 6000.0f}, {7, 160.0f}, {12, 125000.0f}}, 2);
        B_OWIND("DO ");
        EXPECT_EQ(f.named("B_MB0056", "D"), "609.6 mm");  // 24 in x 25.4
        EXPECT_EQ(f.named("B_MB0056", "L"), "6000 mm");
        EXPECT_EQ(f.named("B_MB0056", "speed-unit"), "km/h");
        EXPECT_EQ(f.named("B_MB0056", "V"), "160");
        EXPECT_EQ(f.named("B_MB0056", "F-given"), "-");  // no wind force given
    }
    {
        WindFixture f(1);
        PageFixture::store_section(129, {{1, 24.0f}, {7, 100.0f}}, 2);
        B_OWIND("DO ");
        EXPECT_EQ(f.named("B_MB0056", "D"), "24 in");
        EXPECT_EQ(f.named("B_MB0056", "speed-unit"), "mph");  // miles per hour, never "m/h"
    }
    // The moment on its own value line with its unit, force times length
    // (lbf*ft, N*m), in the .ZTO and the RTF alike: never "in ft times lbf"
    // on one line and a bare number on the next. The RTF fills the same
    // template in the same order: the speed beside V, its unit after "in",
    // c and qz on their lines, the force and area units on theirs (an RTF
    // showed "Basic wind speed, in 100 ... V mph").
    for (const std::int64_t rtf : {0, 1}) {
        WindFixture f(2);
        RTF_FLAG = rtf;
        PageFixture::store_section(129, {{5, 1.15f}, {7, 160.0f}, {8, 0.61f}, {12, 125000.0f}, {31, 0.613f}}, 2);
        B_OWIND("DO ");
        RTF_FLAG = 0;
        const CapturedPage* p = f.page("B_MB0056");
        ASSERT_NE(p, nullptr);
        ASSERT_EQ(p->fields.size(), 23u);
        // qz = c Kz Kzt Kd V^2 I: the importance factor stands among its operands.
        EXPECT_EQ(f.named("B_MB0056", "I"), "1.15") << rtf;
        EXPECT_EQ(f.named("B_MB0056", "speed-unit"), "km/h") << rtf;
        EXPECT_EQ(f.named("B_MB0056", "V"), "160") << rtf;
        EXPECT_EQ(f.named("B_MB0056", "force-unit"), "N") << rtf;
        EXPECT_EQ(f.named("B_MB0056", "area-unit"), "m2") << rtf;
        EXPECT_EQ(f.named("B_MB0056", "c"), "0.613") << rtf;
        // qz with its unit, force over area, on its own line.
        EXPECT_EQ(f.named("B_MB0056", "qz"), "0.61 N/m2") << rtf;
        EXPECT_EQ(f.named("B_MB0056", "M"), "125000 N*m") << rtf;
        f.expect_templates_match();
    }
    {
        WindFixture f(1);
        PageFixture::store_section(129, {{12, 1260.0f}, {55, 1915.0f}}, 2);
        B_OWIND("DO ");
        EXPECT_EQ(f.named("B_MB0056", "M"), "1260 lbf*ft");
        EXPECT_EQ(f.named("B_MB0140", "M"), "1915 lbf*ft");
        int moment_lines = 0;
        for (const std::string& line : f.run.zto_lines())
            moment_lines += line.rfind(" Wind moment M = F h ................. M         1260 lbf*ft", 0) == 0;
        EXPECT_EQ(moment_lines, 1);
    }
    // A horizontal unit's wind arm is half its overall height with the
    // nozzles (word 126, inches): 43.875 in, arm 43.875 / 24 = 1.8281 ft,
    // four decimals as the saddle loads page's height; the line below says
    // the saddle loads take the saddle height. Without that height (an arm
    // given, an upright unit) "-" and no line.
    for (const bool horizontal : {true, false}) {
        WindFixture f(1);
        PageFixture::store_section(129, {{13, 1.828125f}, {126, horizontal ? 43.875f : 0.0f}}, 2);
        B_OWIND("DO ");
        EXPECT_EQ(f.named("B_MB0056", "h"), "1.8281 ft");
        EXPECT_EQ(f.named("B_MB0056", "Hv"), horizontal ? "43.875 in" : "-");
        EXPECT_EQ(f.named("B_MB0056", "arm-note").find("h = Hv/2") == 0, horizontal);
        f.expect_templates_match();
    }
}

// A section never stored still gives every page, with zeros and dashes.
TEST(WindSeismicSection, SectionNeverStored) {
    WindFixture f(1, 1.0f);
    B_OWIND("DO ");
    EXPECT_EQ(f.keys(), (std::vector<std::string>{"B_MB0056", "B_MB0137", "B_MB0140", "B_MB0067", "B_MA0003",
                                                  "B_MA0145"}));
    EXPECT_EQ(f.named("B_MB0140", "W"), "0 lbf");
    EXPECT_EQ(f.named("B_MB0140", "E"), "-");
    f.expect_templates_match();
}

// The support text follows the lateral-load basis of the saddle design.
TEST(WindSeismicSection, SupportText) {
    for (float basis : {0.0f, 1.0f, 2.0f}) {
        WindFixture f(1, 1.0f);
        RAW_INPUT(97) = basis;
        B_OWIND("DO ");
        // The basis "none" (2, and the default 0) is said with the reason.
        EXPECT_EQ(f.named("B_MB0067", "basis"),
                  basis == 1.0f ? "The saddle design takes the governing wind or seismic load of this page."
                                : "No wind or seismic load on the saddles: the lateral-load setting is none.")
            << basis;
    }
}

// The support page of a vertical unit in SI, line by line: lengths in m with
// up to three decimals, the area in m2, forces in N, each after its label.
TEST(WindSeismicSection, VerticalSupportPageLines) {
    WindFixture f(2, 2.0f);
    PageFixture::store_section(129,
                               {{57, 3.2f}, {63, 2.5f}, {62, 1.125f}, {41, 4.25f}, {42, 1500.0f}, {58, 800.0f},
                                {59, 950.0f}, {60, 600.0f}, {61, 1200.0f}, {39, 1200.0f}},
                               2);
    B_OWIND("DO ");
    const std::vector<std::string> values = {"3.2 m",  "2.5 m",  "1.125 m", "4.25 m2", "1500 N",
                                             "800 N", "950 N", "600 N",   "1200 N",  "1200 N"};
    const std::vector<std::string> lines = f.run.zto_lines();
    const std::vector<std::string> form = form_template_lines("B_MB0079");
    std::size_t at = 0;
    const std::string title = form[0];
    while (at < lines.size() && lines[at].rfind(title, 0) != 0) ++at;
    ASSERT_LT(at + 2 + values.size(), lines.size());
    for (std::size_t k = 0; k < values.size(); ++k) {
        std::string want = form[2 + k];
        const std::size_t mark = want.find('{');
        ASSERT_NE(mark, std::string::npos);
        want = want.substr(0, mark) + values[k];
        want.resize(80, ' ');
        EXPECT_EQ(lines[at + 2 + k].substr(0, 80), want) << k;
    }
}

// The unsupported tube span against the largest span of the TEMA table,
// after the tube surface areas, marked by the check that records message
// 146 (760 for the outlet span around the U-bends): 3/4 in tubes, 60 in
// (1524 mm), at, just below and just above the limit in US and SI units;
// no page where the run checked no span.
TEST(WindSeismicSection, TubeSpanCheck) {
    struct Case {
        int units;
        float span, maximum;
        std::int64_t message;
        const char *relation, *mark, *legend;
    };
    const char* kSpan = "* unsupported span above the largest span of the table (message 146)";
    const char* kOutlet = "* outlet span above the largest span of the table (message 760)";
    const Case cases[] = {
        {1, 60, 60, 146, "<=", "", ""},          {1, 59.99f, 60, 146, "<=", "", ""},
        {1, 60.01f, 60, 146, ">", "*", kSpan},   {2, 1524, 1524, 146, "<=", "", ""},
        {2, 1523.9f, 1524, 146, "<=", "", ""},   {2, 1524.1f, 1524, 146, ">", "*", kSpan},
        {2, 5956, 1879.6f, 146, ">", "*", kSpan},  // AKT_CS's tubes, 1 in OD
        {1, 70, 60, 760, ">", "*", kOutlet},     {1, 61, 0, 146, "", "-", kNotCheckedLegend},
    };
    for (const Case& c : cases) {
        WindFixture f(c.units, 2.0f);
        TUBE_SPAN_CHECK = {c.span, c.maximum, c.message};
        B_OWIND("DO ");
        const CapturedPage* page = f.page("B_MA0146");
        ASSERT_NE(page, nullptr) << c.span;
        const std::string unit = c.units == 1 ? " in" : " mm";
        EXPECT_EQ(f.named("B_MA0146", "relation"), c.relation) << c.span;
        EXPECT_EQ(f.named("B_MA0146", "mark"), c.mark) << c.span;
        EXPECT_EQ(f.named("B_MA0146", "legend"), c.legend) << c.span;
        EXPECT_EQ(f.named("B_MA0146", "span-label").substr(0, 4), c.message == 760 ? "Span" : "Long");
        f.expect_templates_match();
    }
    // The printed check line of AKT_CS's tubes.
    {
        WindFixture f(2, 2.0f);
        TUBE_SPAN_CHECK = {5956, 1879.6f, 146};
        B_OWIND("DO ");
        std::vector<std::string> lines;
        for (const std::string& l : f.run.zto_lines()) {
            std::string text = l.substr(0, l.find('\t'));
            text.erase(text.find_last_not_of(' ') + 1);
            lines.push_back(text);
        }
        const std::string check =
            " l ................. 5956 mm                >  lmax .. 1879.6 mm             *";
        EXPECT_NE(std::find(lines.begin(), lines.end(), check), lines.end()) << check;
    }
    expect_no_page("B_MA0146", [] { TUBE_SPAN_CHECK = {}; });
}

// The pass lane against the width the front pass partition plate needs,
// marked by the check that records message 906: a 0.5 in plate with 1/8
// in of clearance needs 0.625 in; a lane of 0.625 in holds, 0.62 in fails,
// 0.63 in holds; SI 15.9 mm holds, 15.85 mm fails; no page where the run
// checked no lane.
TEST(WindSeismicSection, PassLaneCheck) {
    struct Case {
        int units;
        float plate, clearance, lane;
        const char *relation, *mark;
    };
    const Case cases[] = {
        {1, 0.5f, 0.125f, 0.625f, "<=", ""},   {1, 0.5f, 0.125f, 0.62f, ">", "*"},
        {1, 0.5f, 0.125f, 0.63f, "<=", ""},    {2, 12.7f, 3.175f, 15.9f, "<=", ""},
        {2, 12.7f, 3.175f, 15.85f, ">", "*"},
    };
    for (const Case& c : cases) {
        WindFixture f(c.units, 2.0f);
        PASS_LANE_CHECK = {c.plate, c.clearance, c.lane, true};
        B_OWIND("DO ");
        ASSERT_NE(f.page("B_MA0166"), nullptr) << c.lane;
        EXPECT_EQ(f.named("B_MA0166", "relation"), c.relation) << c.lane;
        EXPECT_EQ(f.named("B_MA0166", "mark"), c.mark) << c.lane;
        EXPECT_EQ(f.named("B_MA0166", "legend"),
                  *c.mark ? "* pass lane narrower than the plate and its clearance need (message 906)" : "")
            << c.lane;
        f.expect_templates_match();
    }
    expect_no_page("B_MA0166", [] { PASS_LANE_CHECK = {}; });
}

// The given partition plates against their required thickness, marked by
// the check that records message 356: AEW_DIV2's rear plate, 9/16 in
// against 0.6124 in, fails; at and just above the requirement it holds; SI
// 16 mm against 15.55 mm holds; a plate not given leaves its row blank; no
// page where no given plate was checked.
TEST(WindSeismicSection, GivenPartitionPlates) {
    // Row 1 (front) blank, row 2 (rear) the check, row 3 blank.
    const MarkedRow row = {"B_MA0167", 2, "Rear pass", "* given plate thinner than it is required (message 356)"};
    expect_marked_row(row,
                      {{1, 0.5625f, 0.612372f, ">", "*"}, {1, 0.612372f, 0.612372f, "<=", ""},
                       {1, 0.6125f, 0.612372f, "<=", ""},
                       {2, 16.0f, 15.5543f, "<=", ""}, {2, 15.5f, 15.5543f, ">", "*"}},
                      [](const LimitCase& c) {
                          PARTITION_PLATE_CHECK = {};
                          PARTITION_PLATE_CHECK.plate[1] = {c.value, c.limit, true};
                      });
    expect_no_page("B_MA0167", [] { PARTITION_PLATE_CHECK = {}; });
}

// The given partition plates against the TEMA least thickness, marked by
// the check that records message 753: a front plate of 1/2 in least (a
// 24 to 60 in carbon-steel shell), at, just below and just above it, and
// 12.7 mm in SI; a plate below its required thickness is left to message 356
// (no least row); no least (no TEMA class) leaves the row blank.
TEST(WindSeismicSection, GivenPartitionPlatesAgainstTheTemaLeast) {
    struct Case {
        int units;
        float given, required, least;
        const char *relation, *mark;
    };
    const Case cases[] = {
        {1, 0.5f, 0.3f, 0.5f, "<=", ""},     {1, 0.49f, 0.3f, 0.5f, ">", "*"},   {1, 0.51f, 0.3f, 0.5f, "<=", ""},
        {2, 12.7f, 8.0f, 12.7f, "<=", ""},   {2, 12.6f, 8.0f, 12.7f, ">", "*"},  {2, 12.8f, 8.0f, 12.7f, "<=", ""},
    };
    const char* kLegend = "* given plate thinner than the TEMA least thickness (message 753)";
    for (const Case& c : cases) {
        WindFixture f(c.units, 2.0f);
        PARTITION_PLATE_CHECK = {};
        PARTITION_PLATE_CHECK.plate[0] = {c.given, c.required, true};
        PARTITION_PLATE_CHECK.least[0] = c.least;
        B_OWIND("DO ");
        ASSERT_NE(f.page("B_MA0167"), nullptr) << c.given;
        EXPECT_EQ(f.named("B_MA0167", "mark"), "") << c.given;
        // The least rows after the legend of 356: row 1 (front) the check,
        // rows 2 and 3 blank.
        EXPECT_EQ(f.named("B_MA0167", "part", 4), "Front pass partition plate . TEMA least");
        EXPECT_EQ(f.named("B_MA0167", "least", 4), c.units == 1 ? "0.5 in" : "12.7 mm") << c.given;
        EXPECT_EQ(f.named("B_MA0167", "relation", 4), c.relation) << c.given;
        EXPECT_EQ(f.named("B_MA0167", "mark", 4), c.mark) << c.given;
        EXPECT_EQ(f.named("B_MA0167", "part", 5), "");
        EXPECT_EQ(f.named("B_MA0167", "legend", 2), *c.mark ? kLegend : "") << c.given;
        f.expect_templates_match();
    }
    // Below its required thickness (marked above) or without a TEMA class:
    // no least row, no legend.
    const GivenThicknessCheck blank_cases[] = {{0.4f, 0.45f, true}, {0.4f, 0.3f, true}};
    const float leasts[] = {0.5f, 0.0f};
    for (int k = 0; k < 2; ++k) {
        WindFixture f(1, 2.0f);
        PARTITION_PLATE_CHECK = {};
        PARTITION_PLATE_CHECK.plate[0] = blank_cases[k];
        PARTITION_PLATE_CHECK.least[0] = leasts[k];
        B_OWIND("DO ");
        EXPECT_EQ(f.named("B_MA0167", "mark"), k == 0 ? "*" : "") << k;
        EXPECT_EQ(f.named("B_MA0167", "part", 4), "") << k;
        EXPECT_EQ(f.named("B_MA0167", "legend", 2), "") << k;
        f.expect_templates_match();
    }
    PARTITION_PLATE_CHECK = {};
}

// The tubesheet thicknesses the tubesheet design checks without raising
// them, marked by the checks that record messages 806 and 810:
// AES_THIN_DIV2's front tubesheet, 0.5 in given, leaves R = -0.375 in under
// its recesses against E = 0 and is below the 1 in its tube joint (type 3)
// needs; at the limits they hold; SI 15 mm against 15 mm holds and 14.9 mm
// fails. E of 0 (no flanged extension) shows "-" where R holds; a line
// says what E and R are. No page where nothing was checked.
TEST(WindSeismicSection, TubesheetThicknessChecks) {
    struct Case {
        int units;
        float remaining, required, given, least;
        const char *remaining_mark, *joint_mark, *e;
    };
    const Case cases[] = {
        {1, -0.375f, 0.0f, 0.5f, 1.0f, "*", "*", "0.0 in"}, {1, 0.0f, 0.0f, 1.0f, 1.0f, "", "", "-"},
        {1, 0.5999f, 0.6f, 0.9999f, 1.0f, "*", "*", "0.6 in"}, {1, 0.6001f, 0.6f, 1.0001f, 1.0f, "", "", "0.6 in"},
        {2, 15.24f, 15.24f, 15.0f, 15.0f, "", "", "15.24 mm"}, {2, 15.2f, 15.24f, 14.9f, 15.0f, "*", "*", "15.24 mm"},
    };
    for (const Case& c : cases) {
        WindFixture f(c.units, 2.0f);
        TUBESHEET_THICKNESS_CHECK = {};
        TUBESHEET_THICKNESS_CHECK.remaining[0] = {c.remaining, c.required, true};
        TUBESHEET_THICKNESS_CHECK.joint = {c.given, c.least, true};
        B_OWIND("DO ");
        ASSERT_NE(f.page("B_MA0169"), nullptr) << c.remaining;
        EXPECT_EQ(f.named("B_MA0169", "part"), "Front tubesheet under the recesses .. E");
        EXPECT_EQ(f.named("B_MA0169", "relation"), *c.remaining_mark ? ">" : "<=") << c.remaining;
        EXPECT_EQ(f.named("B_MA0169", "name"), "R");
        EXPECT_EQ(f.named("B_MA0169", "least"), c.e) << c.remaining;
        EXPECT_EQ(f.named("B_MA0169", "symbols"),
                  "E: thickness the flanged extension needs (-: none); R: left under the recesses");
        EXPECT_EQ(f.named("B_MA0169", "mark"), c.remaining_mark) << c.remaining;
        EXPECT_EQ(f.named("B_MA0169", "part", 2), "");  // the rear: not checked
        EXPECT_EQ(f.named("B_MA0169", "legend"),
                  *c.remaining_mark ? "* thickness left under the recesses R below the required E (message 806)" : "")
            << c.remaining;
        EXPECT_EQ(f.named("B_MA0169", "part", 3), "Front tubesheet given ..... joint least");
        EXPECT_EQ(f.named("B_MA0169", "relation", 3), *c.joint_mark ? ">" : "<=") << c.given;
        EXPECT_EQ(f.named("B_MA0169", "mark", 3), c.joint_mark) << c.given;
        EXPECT_EQ(f.named("B_MA0169", "legend", 2),
                  *c.joint_mark ? "* given tubesheet below the least thickness of its tube joint (message 810)" : "")
            << c.given;
        f.expect_templates_match();
    }
    {
        WindFixture f(1, 2.0f);
        TUBESHEET_THICKNESS_CHECK = {};
        TUBESHEET_THICKNESS_CHECK.remaining[0] = {-0.375f, 0.0f, true};
        B_OWIND("DO ");
        EXPECT_EQ(f.named("B_MA0169", "least"), "0.0 in");
        EXPECT_EQ(f.named("B_MA0169", "value"), "-0.375 in");
    }
    expect_no_page("B_MA0169", [] { TUBESHEET_THICKNESS_CHECK = {}; });
}

// The bolts of the body flanges against the least bolt size of the TEMA
// class, marked by the check that records message 875: AEP_CS's shell cover
// bolting, 5/8 in against 3/4 in (class R), fails; at the least size it
// holds; SI 19 mm against 19.05 mm fails; no page without a TEMA class.
TEST(WindSeismicSection, LeastBoltSize) {
    // Rows 1-4 blank, row 5 the shell cover bolting.
    const MarkedRow row = {"B_MA0168", 5, nullptr, "* bolt below the least bolt size of the TEMA class (message 875)"};
    expect_marked_row(row,
                      {{1, 0.625f, 0.75f, ">", "*"}, {1, 0.75f, 0.75f, "<=", ""}, {1, 0.7501f, 0.75f, "<=", ""},
                       {2, 19.0f, 19.05f, ">", "*"}, {2, 19.05f, 19.05f, "<=", ""}},
                      [](const LimitCase& c) {
                          BOLT_SIZE_CHECK = {};
                          BOLT_SIZE_CHECK.least = c.limit;
                          BOLT_SIZE_CHECK.diameter[4] = c.value;  // bolting 105
                      });
    expect_no_page("B_MA0168", [] {
        BOLT_SIZE_CHECK = {};
        BOLT_SIZE_CHECK.diameter[4] = 0.625f;
    });
}

// A bolting the class exempts (the rear tubesheet bolting, row 2) stands
// on the page with its bolt, "exempt" and "-" in place of the least size,
// no relation and no mark; the legend says why unless a bolt fails. US: an
// M20 bolt, 20 / 25.4 = 0.787 in beside a 0.945 in (M24) front bolt
// against 0.75 in; SI: 20 mm beside a 17 mm front bolt below 19.05 mm.
TEST(WindSeismicSection, LeastBoltSizeExemptBolting) {
    struct Case {
        int units;
        float front, exempt, least;
        const char *value, *legend;
    };
    const Case cases[] = {
        {1, 0.945f, 0.787f, 0.75f, "0.787 in",
         "exempt: class R holds the rear bolting of a floating head to no least size"},
        {2, 17.0f, 20.0f, 19.05f, "20 mm", "* bolt below the least bolt size of the TEMA class (message 875)"},
    };
    for (const Case& c : cases) {
        WindFixture f(c.units, 2.0f);
        BOLT_SIZE_CHECK = {};
        BOLT_SIZE_CHECK.least = c.least;
        BOLT_SIZE_CHECK.diameter[0] = c.front;  // bolting 101
        BOLT_SIZE_CHECK.exempt[1] = c.exempt;   // bolting 102
        B_OWIND("DO ");
        ASSERT_NE(f.page("B_MA0168"), nullptr) << c.units;
        const std::string part = f.named("B_MA0168", "part", 2);
        EXPECT_EQ(part.substr(part.size() - 6), "exempt") << c.units;
        EXPECT_EQ(f.named("B_MA0168", "least", 2), "-") << c.units;
        EXPECT_EQ(f.named("B_MA0168", "relation", 2), "") << c.units;
        EXPECT_EQ(f.named("B_MA0168", "value", 2), c.value) << c.units;
        EXPECT_EQ(f.named("B_MA0168", "mark", 2), "") << c.units;
        EXPECT_EQ(f.named("B_MA0168", "legend"), c.legend) << c.units;
        f.expect_templates_match();
    }
}
