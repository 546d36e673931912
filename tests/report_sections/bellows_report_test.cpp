// The bellows report by ASME VIII-1 Appendix 26 (B_BELRPT) and the bellows
// result pages of the German-code notation (B_BELRAD): page sets and
// headings, the "-" fields, the texts chosen by forming, material class and
// type, values and unit labels in US customary and SI runs, and shipped-
// example runs that reach the pages.
#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "common/component_store.h"
#include "common/raw_input.h"
#include "common/report_data.h"
#include "common/run_control.h"
#include "report/line_composer.h"
#include "report_sections/frame/page_frame.h"
#include "report_sections/page_fixture.h"
#include "report_sections/tubesheet_section/bellows_german_pages.h"
#include "report_sections/tubesheet_section/bellows_report.h"
#include "test_support.h"

namespace {

using Strings = std::vector<std::string>;
using Words = std::vector<std::pair<int, float>>;

const Strings kBellowsKeys = {"B_MA0074", "B_MA0075", "B_MA0129", "B_MA0076", "B_MA0088", "B_MA0089",
                              "B_MA0148", "B_MA0091", "B_MA0107", "B_MA0108", "B_MA0090", "B_MA0151",
                              "B_MA0124", "B_MA0125", "B_MA0126", "B_MA0127", "B_MA0128", "B_MA0147",
                              "B_MA0130", "B_MA0131", "B_MA0132", "B_MA0133"};
const Strings kGermanKeys = {"B_DN0094", "B_DN0095", "B_DN0096", "B_DN0097", "B_DN0098", "B_DN0099", "B_DN0100"};

constexpr float kSa240Type304 = 1124.0f;  // SA-240 Type 304 plate, 18Cr-8Ni, S30400

struct BellowsFixture : PageFixture {
    // units: 1 US customary, 2 SI
    explicit BellowsFixture(int units = 1) : PageFixture({"B_MA", "B_DN"}) {
        B_LINEM(units);
        UNIT_SYSTEM() = static_cast<float>(units);
        for (int word = 1; word <= 600; ++word) COMPONENT_WORKAREA(word) = 0.0f;
        RAW_INPUT(198) = 0.0f;
        stage_asme_materials();
    }
    ~BellowsFixture() { RAW_INPUT(198) = 0.0f; }

    // Stores section 118 (three records) with the bellows type and `words`,
    // then writes the report.
    void report(float type, const Words& words = {}) {
        for (int w = 1; w <= kStoreWords; ++w) COMPONENT_RECORD(w) = 0.0f;
        COMPONENT_RECORD(102) = type;
        for (const auto& [word, value] : words) COMPONENT_RECORD(word) = value;
        std::int64_t flag = 0;
        DSKIO(store::kStore, store::kFromRecord, 3, 118, flag);
        B_BELRPT("DO ");
    }
    std::string field(const std::string& key, std::size_t n) const {
        const CapturedPage* p = page(key);
        if (p == nullptr || n < 1 || n > p->fields.size()) return "<none>";
        return trimmed_field(p->fields[n - 1]);
    }
    // The named fields of page `key`, in the order of `names`.
    Strings named_list(const std::string& key, std::initializer_list<const char*> names) const {
        Strings out;
        for (const char* name : names) out.push_back(named(key, name));
        return out;
    }
    Strings fields(const std::string& key) const {
        Strings out;
        if (const CapturedPage* p = page(key))
            for (const std::string& f : p->fields) out.push_back(trimmed_field(f));
        return out;
    }
    Strings outline(const Strings& keys) const { return zto_outline(run.zto_lines(), keys); }
};

// Runs a copy of examples/`name`.ZTT with `changes` (each replaces one
// text of the input) and returns the report's lines.
Strings run_example(const std::string& name, const std::vector<std::pair<std::string, std::string>>& changes = {}) {
    TempFolder work;
    std::string text = read_file(std::string(QEL_SOURCE_DIR) + "/examples/" + name + ".ZTT");
    for (const auto& [from, to] : changes) {
        const auto at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) text.replace(at, from.size(), to);
    }
    write_file(work.file(name + ".ZTT"), text);
    const std::string command =
        std::string(QEL_HOST_BINARY) + " " + work.file(name + ".ZTT") + " >/dev/null 2>&1";
    std::system(command.c_str());
    const std::string zto = read_file(work.file(name + ".ZTO"));
    Strings lines;
    lines = zto_lines(zto);
    return lines;
}

// The text of the first report line that begins with `start`.
std::string line_starting(const Strings& lines, const std::string& start) {
    for (const std::string& line : lines)
        if (line.rfind(start, 0) == 0) {
            std::string text = line.substr(0, line.find('\t'));
            text.erase(text.find_last_not_of(' ') + 1);
            return text;
        }
    return "<none>";
}

Strings pages_only(const Strings& outline) {
    Strings out;
    for (const std::string& k : outline)
        if (k != "PB" && k != "CB") out.push_back(k);
    return out;
}

}  // namespace

// --- B_BELRPT --------------------------------------------------------------

// One heading, then the page set of the type with its further headings; a
// type without a set (a section never stored reads as 0) writes no page (a
// heading without a page leaves nothing in the report). Every page matches
// its template.
TEST(BellowsReport, PagesAndHeadingsByType) {
    struct Case {
        float type;
        Strings outline;
    };
    const Case cases[] = {
        {3, {"PB", "B_MA0074", "B_MA0075", "B_MA0129", "PB", "B_MA0076", "B_MA0088", "PB", "B_MA0089", "B_MA0148",
             "B_MA0091", "PB", "B_MA0107", "B_MA0108", "PB", "B_MA0090"}},
        {4, {"PB", "B_MA0074", "B_MA0075", "B_MA0129", "PB", "B_MA0076", "B_MA0151", "PB", "B_MA0124", "B_MA0125",
             "PB", "B_MA0126", "B_MA0127"}},
        {6, {"PB", "B_MA0128", "B_MA0129", "B_MA0147", "PB", "B_MA0130", "B_MA0131", "PB", "B_MA0132",
             "B_MA0133"}},
        {0, {}},
        {5, {}},
        {3.5f, {}},
    };
    for (const Case& c : cases) {
        BellowsFixture f;
        f.report(c.type);
        EXPECT_EQ(f.outline(kBellowsKeys), c.outline) << "type " << c.type;
        EXPECT_EQ(f.keys(), pages_only(c.outline)) << "type " << c.type;
        f.expect_templates_match();
    }
}

// An unreinforced bellows has no reinforcing member: its name and Sr show
// "-" whatever the section holds, and Sr is left 0 in the work area; the
// collar area (word 199) is the reinforced bellows' alone.
TEST(BellowsReport, MemberAndCollarAreaByType) {
    struct Case {
        float type;
        std::string member, sr, collar_area;
    };
    // SI: Sr 137.9 N/mm2 shown with no decimals ("E00A0000"): 138; word 199
    // 2.5 with one decimal in SI ("E00A8200").
    const Case cases[] = {
        {3, "-", "-", "-"},
        {4, "SA-240 Type 304 plate, 18Cr-8Ni, S30400", "138 N/mm2", "2.5 mm2"},
    };
    for (const Case& c : cases) {
        BellowsFixture f(2);
        f.report(c.type, {{63, kSa240Type304}, {164, 137.9f}, {199, 2.5f}});
        EXPECT_EQ(f.named_list("B_MA0074", {"member-material", "Sr"}), (Strings{c.member, c.sr})) << c.type;
        EXPECT_EQ(f.named("B_MA0075", "collar-area"), c.collar_area) << c.type;
        EXPECT_FLOAT_EQ(COMPONENT_WORKAREA(164), c.type == 3 ? 0.0f : 137.9f) << c.type;
    }
}

// Input item 198 = 2 (annealed) gives "annealed" and Sy* = 0.75 Sy; 0 or 1
// (as formed) "as-formed" and 2.3 Sy.
TEST(BellowsReport, FormingTexts) {
    struct Case {
        float item198;
        std::string forming, yield;
    };
    for (const Case& c : {Case{2, "annealed", "0.75 * Sy"}, Case{2.5f, "annealed", "0.75 * Sy"},
                          Case{1, "as-formed", "2.3 * Sy"}, Case{0, "as-formed", "2.3 * Sy"}}) {
        BellowsFixture f;
        RAW_INPUT(198) = c.item198;
        f.report(3);
        EXPECT_EQ(f.named("B_MA0074", "forming"), c.forming) << c.item198;
        EXPECT_EQ(f.named("B_MA0091", "Sy*-formula"), c.yield) << c.item198;  // after the check line P <= Psc
    }
}

// The Kg formula by material class, set in every call: class 3 and 4 show
// their formula and its value (words 195, 196); below class 3 the lines show
// "-" and the Kg the design used (word 194), even after a call that set the
// formula of an austenitic material.
TEST(BellowsReport, StrengthFactorByMaterialClass) {
    struct Case {
        float material_class;
        std::string first, second, value;
    };
    const Case cases[] = {
        {3, "1+9.94*(Kf*etaf)-7.59*(Kf*etaf)**2", "-2.4*(Kf*etaf)**3+2.21*(Kf*etaf)**4", "1.8"},
        {2, "-", "-", "1"},
        {4.5f, "1+6.8*(Kf*etaf)-9.11*(Kf*etaf)**2", "+9.73*(Kf*etaf)**3-6.43*(Kf*etaf)**4", "1.6"},
        {0, "-", "-", "1"},
    };
    BellowsFixture f;
    for (const Case& c : cases) {
        f.pages.clear();
        f.report(3, {{198, c.material_class}, {194, 1.0f}, {195, 1.8f}, {196, 1.6f}});
        EXPECT_EQ(f.named_list("B_MA0148", {"Kg-first", "Kg-second", "Kg", "Kg-used"}),
                  (Strings{c.first, c.second, c.value, "1"}))
            << c.material_class;
    }
}

// End tangent and collar: S1 of 0 shows "-" in both of its fields, S1' of 0
// in both of its, and neither states a relation (nothing is compared); a
// collar without a stress and without an allowable shows "-" for Cwc Sc,
// not 0. A value that is not a number shows as a dash. The article digit names
// 26-6 or 26-7.
TEST(BellowsReport, TangentAndCollarDashes) {
    struct Case {
        float type, s1, s1p, collar_limit;
        Strings fields;
    };
    // US customary, "E00A0100": no decimals in US units.
    const Case cases[] = {
        {3, 0, 9000, 17500, {"6", "6", "-", "-", "", "15000 psi", "", "6", "9000 psi", "1", "9000 psi", "<=", "17500 psi", "", ""}},
        {4, 12000, 0, 17500, {"7", "7", "12000 psi", "12000 psi", "<=", "15000 psi", "", "7", "-", "1", "-", "", "17500 psi", "", ""}},
        {3, -5, NAN, 17500, {"6", "6", "-", "-", "", "15000 psi", "", "6", "- psi", "1", "- psi", "<=", "17500 psi", "", ""}},
        {3, 14052, 0, 0, {"6", "6", "14052 psi", "14052 psi", "<=", "15000 psi", "", "6", "-", "1", "-", "", "-", "", ""}},
    };
    for (const Case& c : cases) {
        BellowsFixture f;
        f.report(c.type, {{1, 15000}, {123, c.s1}, {124, c.s1p}, {126, 1}, {127, c.collar_limit}});
        EXPECT_EQ(f.fields(c.type == 3 ? "B_MA0088" : "B_MA0151"), c.fields) << c.type << " " << c.s1;
    }
}

// The member area: a given Ar (word 181 above 0) shows "-", "-" and the
// given area; otherwise the computed area, the member radius and "-".
// Cwr Sr is the product of words 163 and 164, formed on the page.
TEST(BellowsReport, ReinforcedMemberArea) {
    struct Case {
        float given;
        Strings area_fields;
    };
    // SI: "E00A3300" three decimals, "E00A8100" one decimal; E items drop
    // trailing zeros.
    const Case cases[] = {
        {3.0f, {"-", "-", "3 mm2"}},
        {0.0f, {"78.54 mm2", "5 mm", "-"}},
    };
    for (const Case& c : cases) {
        BellowsFixture f(2);
        f.report(4, {{181, c.given}, {180, 78.54f}, {47, 5.0f}, {163, 1.0f}, {164, 137.9f}});
        Strings three;
        for (const char* name : {"Ar", "r", "Ar-given"}) three.push_back(f.named("B_MA0124", name));
        EXPECT_EQ(three, c.area_fields) << c.given;
        EXPECT_EQ(f.named("B_MA0125", "CwrSr"), "137.9 N/mm2");  // 1 x 137.9, after the relation
    }
    // US: Cwr 0.85 x Sr 20000 psi = 17000 psi.
    BellowsFixture us;
    us.report(4, {{163, 0.85f}, {164, 20000.0f}});
    EXPECT_EQ(us.field("B_MA0125", 5), "17000 psi");
}

// Ixx, the moment of inertia of one convolution, carries its unit: in4 in
// US customary, mm4 in SI, on the in-plane page (type 3) and the
// reinforced page (type 4).
TEST(BellowsReport, ConvolutionInertiaWithItsUnit) {
    // The field of Ixx: the one with the value's leading digits and the unit.
    auto shown = [](const Strings& fields, const std::string& digits, const std::string& unit) {
        for (const std::string& f : fields)
            if (f.rfind(digits, 0) == 0 && f.size() > unit.size() &&
                f.compare(f.size() - unit.size(), unit.size(), unit) == 0)
                return f;
        return std::string("<none>");
    };
    BellowsFixture us;
    us.report(3, {{146, 0.0113f}});
    EXPECT_EQ(shown(us.fields("B_MA0107"), "0.0113", " in4"), "0.0113 in4");
    BellowsFixture si(2);
    si.report(4, {{146, 4703.0f}});
    EXPECT_NE(shown(si.fields("B_MA0125"), "4703", " mm4"), "<none>");
}

// Field by field: the unreinforced stress page and the fatigue page of the
// toroidal set with known values, in US customary and SI units. Stresses are
// shown as stored, under the stress label of the run (no conversion).
TEST(BellowsReport, StressPagesUsAndSi) {
    const Words unreinforced = {{1, 137.9f},  {25, 0.9152f}, {128, 95.5f}, {129, 40.2f}, {130, 9.6f},
                                {131, 163.5f}, {133, 173.1f}, {134, 413.7f}, {193, 3.0f}};
    // "E00A0100": 0 decimals in US units, 1 in SI; Km "E00L2200".
    BellowsFixture si(2);
    si.report(3, unreinforced);
    EXPECT_EQ(si.fields("B_MA0089"),
              (Strings{"95.5 N/mm2", "95.5 N/mm2", "<=", "137.9 N/mm2", "", "40.2 N/mm2", "0.9152", "40.2 N/mm2", "<=", "137.9 N/mm2", "", "9.6 N/mm2", "163.5 N/mm2", "3", "173.1 N/mm2", "<=", "413.7 N/mm2", "", ""}));
    BellowsFixture us(1);
    us.report(3, unreinforced);
    EXPECT_EQ(us.fields("B_MA0089"), (Strings{"96 psi", "96 psi", "<=", "138 psi", "", "40 psi", "0.9152", "40 psi", "<=", "138 psi", "", "10 psi", "164 psi", "3", "173 psi", "<=", "414 psi", "", ""}));

    // Toroidal fatigue and stiffness: Kb in lbf/in or N/mm.
    const Words toroidal = {{34, 1.0f},    {148, 290.4f}, {156, 46200.0f}, {157, 211.0f},
                            {151, 339.0f}, {158, 100.0f}, {172, 10.0f},    {137, 284.6f}};
    BellowsFixture tsi(2);
    tsi.report(6, toroidal);
    EXPECT_EQ(tsi.fields("B_MA0133"), (Strings{"1", "290.4 N/mm2", "46200 N/mm2", "211 N/mm2", "339", "100",
                                               "10", "284.6 N/mm"}));
    BellowsFixture tus(1);
    tus.report(6, toroidal);
    EXPECT_EQ(tus.fields("B_MA0133").back(), "285 lbf/in");
}

// The design data page in both unit systems: pressure, lengths, the
// temperatures and moduli with the run's labels; "-" for a tangent length,
// collar length or collar thickness of 0.
TEST(BellowsReport, DesignDataLabels) {
    const Words words = {{9, 1.0342f},    {107, 254.5f}, {6, 0.4f},      {112, 0.0f},  {22, 148.9f},
                         {30, 20.0f},     {2, 195122.0f}, {21, kSa240Type304}, {108, 280.3f}};
    BellowsFixture si(2);
    si.report(3, words);
    EXPECT_EQ(si.field("B_MA0074", 3), "SA-240 Type 304 plate, 18Cr-8Ni, S30400");
    EXPECT_EQ(si.field("B_MA0074", 6), "1.0342 N/mm2");
    EXPECT_EQ(si.field("B_MA0074", 7), "254.5 mm");
    EXPECT_EQ(si.field("B_MA0074", 12), "0.4 mm");
    EXPECT_EQ(si.field("B_MA0074", 16), "-");
    EXPECT_EQ(si.field("B_MA0074", 20), "148.9 C");
    EXPECT_EQ(si.field("B_MA0074", 22), "20 C");
    // Eo 195122 N/mm2 printed to four significant digits: 1951.22 -> 1951 x 100.
    EXPECT_EQ(si.field("B_MA0074", 23), "195100 N/mm2");
    EXPECT_EQ(si.field("B_MA0074", 30), "Db + w + n*t");
    EXPECT_EQ(si.field("B_MA0074", 31), "280.3 mm");
}

// --- B_BELRAD --------------------------------------------------------------

struct GermanFixture : BellowsFixture {
    explicit GermanFixture(int units = 2) : BellowsFixture(units) {}
    void write(const Words& words = {}) {
        for (const auto& [word, value] : words) COMPONENT_WORKAREA(word) = value;
        B_BELRAD("DO ");
    }
};

// Print mode: seven pages in their order with headings before pages 1, 3
// and 6, each starting with the joint's name and carrying no page number of
// its own (the printed sheet carries the one to cite).
TEST(BellowsGermanPages, PrintModeWritesSevenPagesInOrder) {
    GermanFixture f;
    f.write();
    EXPECT_EQ(f.outline(kGermanKeys), (Strings{"PB", "B_DN0094", "B_DN0095", "PB", "B_DN0096", "B_DN0097",
                                               "B_DN0098", "PB", "B_DN0099", "B_DN0100"}));
    ASSERT_EQ(f.keys(), kGermanKeys);
    for (std::size_t n = 0; n < f.pages.size(); ++n) {
        const std::string key = kGermanKeys[n];
        EXPECT_EQ(f.named(key, "page"), "<none>") << key;
        EXPECT_EQ(f.named(key, "count"), "<none>") << key;
        EXPECT_EQ(f.named(key, "component"), trimmed_field(std::string(frame_component_name(117)))) << key;
    }
    f.expect_templates_match();
}

// The viewer's replies step through the ring.
TEST(BellowsGermanPages, ReplyRing) {
    struct Case {
        int page;
        char reply;
        int next;  // 0: the routine ends
    };
    const Case cases[] = {
        {1, ' ', 2}, {6, ' ', 7}, {1, '7', 7}, {4, '7', 3}, {7, '7', 6},
        {7, '8', 1}, {7, ' ', 0}, {3, '3', 0}, {7, '3', 0}, {5, '8', 6},
    };
    for (const Case& c : cases)
        EXPECT_EQ(bellows_german_next_page(c.page, c.reply), c.next) << c.page << " '" << c.reply << "'";
}

// The checks carry "*" when the value exceeds its allowable; equal values
// and a value that is not a number a blank.
TEST(BellowsGermanPages, CheckMarks) {
    GermanFixture f;
    f.write({{308, 150.0f}, {309, 150.0f}, {310, 151.0f}, {311, 150.0f}, {312, NAN}, {313, 1.0f}});
    ASSERT_EQ(f.fields("B_DN0099").size(), 10u);
    EXPECT_EQ(f.named("B_DN0099", "mark", 1), "");   // 150 against 150
    EXPECT_EQ(f.named("B_DN0099", "mark", 2), "*");  // 151 against 150
    EXPECT_EQ(f.named("B_DN0099", "mark", 3), "");   // NaN
    EXPECT_EQ(f.named("B_DN0099", "value", 2), "151");
}

// The fatigue page doubles the four stored amplitudes; the factor formula
// appears only from a range ratio of 2 (or one that is not a number), and
// below it the empty literal takes the formula's place (E items drop
// trailing zeros).
TEST(BellowsGermanPages, FatiguePage) {
    struct Case {
        float ratio;
        bool formula;
    };
    for (const Case& c : {Case{2.0f, true}, Case{NAN, true}, Case{1.5f, false}}) {
        GermanFixture f;
        f.write({{258, 100.0f}, {259, 10.0f}, {262, 5.0f}, {304, 2.0f}, {306, 3.0f}, {272, c.ratio},
                 {275, 1.2f}, {274, 1.1f}});
        ASSERT_GE(f.fields("B_DN0100").size(), 14u) << c.ratio;
        EXPECT_EQ(f.named("B_DN0100", "unit"), "N/mm2");
        // 100 + 2 (10 + 5 + 2 + 3) = 140, the stored word 270 of the design.
        EXPECT_EQ(f.named("B_DN0100", "sigma-p"), "100") << c.ratio;
        EXPECT_EQ(f.named_marks("B_DN0100", "range", 1, 4), (Strings{"20", "10", "4", "6"})) << c.ratio;
        const std::string text = c.formula ? "=1+C*(DSigvges/K-2)+0,1*B" : "";
        EXPECT_EQ(f.named("B_DN0100", "formula-0.105"), text) << c.ratio;
        EXPECT_EQ(f.named("B_DN0100", "factor-0.105"), "1.2") << c.ratio;
        EXPECT_EQ(f.named("B_DN0100", "formula-0.086"), text) << c.ratio;
        EXPECT_EQ(f.named("B_DN0100", "factor-0.086"), "1.1") << c.ratio;
        f.expect_templates_match();
    }
}

// Material and load data in both unit systems: the stress label 34 and the
// pressure label 43 of the run.
TEST(BellowsGermanPages, DataPageLabels) {
    struct Case {
        int units;
        std::string modulus, pressure;
    };
    for (const Case& c : {Case{1, "27000000 psi", "150 psi"}, Case{2, "195000 N/mm2", "10 bar"}}) {
        GermanFixture f(c.units);
        f.write({{293, c.units == 1 ? 27000000.0f : 195000.0f}, {291, c.units == 1 ? 150.0f : 10.0f}});
        EXPECT_EQ(f.named("B_DN0097", "E"), c.modulus) << c.units;
        EXPECT_EQ(f.named("B_DN0097", "p"), c.pressure) << c.units;
    }
}

// --- Runs of the shipped examples with a bellows joint -----------------------

// BEM_BELLOWS (a fixed unit with an unreinforced bellows, design code 1),
// and the same input with a reinforced (kind 4) and a toroidal (kind 5)
// bellows: the bellows pages of the type follow the code reports, with the
// values the design stored.
TEST(BellowsExamples, BellowsPagesAfterTheCodeReports) {
    struct Case {
        int kind;
        Strings pages;
    };
    const Case cases[] = {
        {3, {"B_MA0074", "B_MA0075", "B_MA0129", "B_MA0076", "B_MA0088", "B_MA0089", "B_MA0148", "B_MA0091",
             "B_MA0107", "B_MA0108", "B_MA0090"}},
        {4, {"B_MA0074", "B_MA0075", "B_MA0129", "B_MA0076", "B_MA0151", "B_MA0124", "B_MA0125", "B_MA0126",
             "B_MA0127"}},
        {5, {"B_MA0128", "B_MA0129", "B_MA0147", "B_MA0130", "B_MA0131", "B_MA0132", "B_MA0133"}},
    };
    const std::string kind_line = "\"kind 3: bellows (unreinforced U-shaped)\",\"\",\"1\",1377,3";
    for (const Case& c : cases) {
        const Strings lines =
            run_example("BEM_BELLOWS", {{kind_line, "\"kind\",\"\",\"1\",1377," + std::to_string(c.kind)}});
        EXPECT_EQ(pages_only(zto_outline(lines, kBellowsKeys)), c.pages) << "kind " << c.kind;
        // The shell side's 150 psi and the bellows material of item 1379.
        EXPECT_NE(line_starting(lines, " Design pressure ......... P ").find("150 psi"), std::string::npos) << c.kind;
        EXPECT_NE(line_starting(lines, " Bellows material ").find("SA-240 Type 304"), std::string::npos) << c.kind;
    }
}

// BEM_BELLOWS_AD (design code 3): the German-notation joint pages follow the
// fixed-tubesheet pages.
TEST(BellowsExamples, GermanPagesUnderDesignCode3) {
    const Strings lines = run_example("BEM_BELLOWS_AD");
    EXPECT_EQ(pages_only(zto_outline(lines, kGermanKeys)), kGermanKeys);
    // The joint's pressure: the shell side's 150 psi (word 291).
    EXPECT_EQ(line_starting(lines, " Pressure ........................................ p"),
              " Pressure ........................................ p    150 psi");
}
