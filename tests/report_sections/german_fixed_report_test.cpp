// The fixed-tubesheet report in the German-code notation (B_FXTSRD): its
// pages and headings, the "-" fields of missing values, the percentage and
// moduli shown, the RTF widths of the names, the room temperature by unit
// system, the rim check and the shipped example run under design code 2.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/component_store.h"
#include "common/report_data.h"
#include "common/run_control.h"
#include "common/tubesheet_rim_results.h"
#include "report/line_composer.h"
#include "report_sections/page_fixture.h"
#include "report_sections/tubesheet_section/german_fixed_report.h"
#include "test_support.h"

namespace {

using Fields = std::vector<std::string>;

struct FixedFixture : PageFixture {
    float held_family = CODE_FAMILY();
    explicit FixedFixture(int units = 2) : PageFixture({"B_DN"}) {
        B_LINEM(units);
        UNIT_SYSTEM() = static_cast<float>(units);
        for (int word = 1; word <= 600; ++word) COMPONENT_WORKAREA(word) = 0.0f;
        TS_PARAMETER_RESULTS_BLOCK = {};
        RTF_FLAG = 0;
        CODE_FAMILY() = 3.0f;  // AD 2000: pressures in bar
    }
    ~FixedFixture() { CODE_FAMILY() = held_family; }
    std::string field(const std::string& key, std::size_t n) const {
        const CapturedPage* p = page(key);
        if (p == nullptr || n < 1 || n > p->fields.size()) return "<none>";
        return trimmed_field(p->fields[n - 1]);
    }
    std::vector<std::string> outline() const {
        std::vector<std::string> out;
        for (const CapturedPage& p : pages) out.push_back(p.key.empty() ? p.action : p.key);
        return out;
    }
};

}  // namespace

// Seven pages; the joint page only with a joint record (word 186 above 0 or
// not a number). Every page matches its template.
TEST(GermanFixedReport, PagesByJointRecord) {
    const std::vector<std::string> seven = {"B_DN0043", "B_DN0001", "B_DN0058", "B_DN0059",
                                            "B_DN0038", "B_DN0045", "B_DN0067"};
    struct Case {
        float word186;
        bool joint;
    };
    for (const Case& c : {Case{0, false}, Case{-1, false}, Case{1, true}, Case{NAN, true}}) {
        FixedFixture f;
        COMPONENT_WORKAREA(186) = c.word186;
        B_FXTSRD("DO ", 3, 11, 0);
        std::vector<std::string> expected = seven;
        if (c.joint) expected.push_back("B_DN0044");
        EXPECT_EQ(f.keys(), expected) << c.word186;
        f.expect_templates_match();
    }
}

// Word 44 fills row 2 of "B_DN0059" when positive and row 4 when negative;
// "B_DN0058" shows "-" for a zero word 43 or 44.
TEST(GermanFixedReport, ThermalPressureRows) {
    struct Case {
        float word44;
        std::string row2, row4, on58;
    };
    for (const Case& c : {Case{3.5f, "3.5 bar", "-", "3.5 bar"}, Case{-3.5f, "-", "-3.5 bar", "-3.5 bar"},
                          Case{0.0f, "-", "-", "-"}}) {
        FixedFixture f;
        COMPONENT_WORKAREA(44) = c.word44;
        COMPONENT_WORKAREA(116) = 0.25f;
        B_FXTSRD("DO ", 3, 11, 0);
        EXPECT_EQ(f.named("B_DN0059", "thermal-p2"), c.row2) << c.word44;
        EXPECT_EQ(f.named("B_DN0059", "thermal-p1"), c.row4) << c.word44;
        EXPECT_EQ(f.named("B_DN0058", "p-tubes"), c.on58) << c.word44;
        EXPECT_EQ(f.named("B_DN0058", "p-shell"), "-") << "word 43 is 0";
        // 100 x 0.25 = 25 per cent (E items drop trailing zeros).
        EXPECT_EQ(f.named("B_DN0058", "share"), "25");
    }
}

// The room temperature of the design data is the run's: 70 F or 20 C; the
// moduli are shown times 1E6.
TEST(GermanFixedReport, RoomTemperatureAndModuli) {
    struct Case {
        int units;
        std::string room, unit;
    };
    for (const Case& c : {Case{1, "70", "F"}, Case{2, "20", "C"}}) {
        FixedFixture f(c.units);
        COMPONENT_WORKAREA(86) = 0.2f;
        B_FXTSRD("DO ", 3, 11, 0);
        EXPECT_EQ(f.named("B_DN0043", "T", 2), c.room) << c.units;
        EXPECT_EQ(f.named("B_DN0043", "T-unit"), c.unit) << c.units;
        EXPECT_EQ(f.named("B_DN0043", "E-shell"), "200000") << c.units;  // 0.2 x 1E6
    }
}

// The two material names of "B_DN0038" are 40 characters with RTF output on
// or off (the RTF report lays the page of the .ZTO, whose fields have room
// for 40): a 60-character name (SA-193 B7 bolting, material 1159 of the
// shipped set) is cut to its first 40 in both.
TEST(GermanFixedReport, NameWidthTheSameWithRtf) {
    for (std::int64_t rtf : {0, 1}) {
        FixedFixture f;
        f.stage_asme_materials();
        COMPONENT_WORKAREA(167) = COMPONENT_WORKAREA(169) = 1159.0f;
        RTF_FLAG = rtf;
        B_FXTSRD("DO ", 3, 11, 0);
        const CapturedPage* p = f.page("B_DN0038");
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->fields[5].size(), 40u);
        EXPECT_EQ(p->fields[6].size(), 40u);
        RTF_FLAG = 0;
    }
}

// The rim check shows the rim words (E items, trailing zeros dropped); a word
// left 0 shows "-".
TEST(GermanFixedReport, RimCheck) {
    FixedFixture f;
    TS_PARAMETER_RESULTS(rim::kOutside) = 760.0f;
    TS_PARAMETER_RESULTS(rim::kHole) = 22.0f;
    TS_PARAMETER_RESULTS(rim::kThickness) = 75.0f;
    TS_RIM_CONDITION(1, rim::kS) = 1.5f;
    TS_RIM_CONDITION(2, rim::kTemperature) = 20.0f;
    B_FXTSRD("DO ", 3, 11, 0);
    EXPECT_EQ(f.named("B_DN0067", "Da"), "760 mm");
    EXPECT_EQ(f.named("B_DN0067", "hole"), "22 mm");
    EXPECT_EQ(f.named("B_DN0067", "a"), "-");  // lever arm left 0
    EXPECT_EQ(f.named("B_DN0067", "s"), "75 mm");
    EXPECT_EQ(f.named("B_DN0067", "S"), "1.5");
    EXPECT_EQ(f.named("B_DN0067", "T", 2), "20 C");
    EXPECT_EQ(f.named("B_DN0067", "S", 2), "-");
}

// A copy of the shipped BEM example under design code 2 shows the pages.
TEST(GermanFixedReport, ShippedExampleUnderDesignCode2) {
    TempFolder work;
    std::string text = read_file(std::string(QEL_SOURCE_DIR) + "/examples/BEM_CS.ZTT");
    const std::string from = "\"Design code\",\"1 ASME Section VIII\",\"\",\"1\",2,1";
    const auto at = text.find(from);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, from.size(), "\"Design code\",\"2 AD 2000\",\"\",\"1\",2,2");
    write_file(work.file("BEM_CS.ZTT"), text);
    const std::string command = std::string(QEL_HOST_BINARY) + " " + work.file("BEM_CS.ZTT") + " >/dev/null 2>&1";
    std::system(command.c_str());
    const std::string zto = read_file(work.file("BEM_CS.ZTO"));
    std::vector<std::string> lines;
    lines = zto_lines(zto);
    const std::vector<std::string> keys = {"B_DN0043", "B_DN0001", "B_DN0058", "B_DN0059",
                                           "B_DN0038", "B_DN0045", "B_DN0067"};
    std::vector<std::string> shown;
    for (const std::string& k : zto_outline(lines, keys))
        if (k != "PB" && k != "CB") shown.push_back(k);
    ASSERT_GE(shown.size(), 7u);
    EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + 7), keys);
}

// The calculation holds its pressures in bar under AD 2000 and in the stress
// unit under the other code families (CODAP: 1 N/mm2 = 10 bar); the label
// follows, as the value is shown as held.
TEST(GermanFixedReport, PressureLabelByCodeFamily) {
    struct Case {
        float family;
        std::string shown;
    };
    for (const Case& c : {Case{3, "10 bar"}, Case{2, "10 N/mm2"}, Case{4, "10 N/mm2"}}) {
        FixedFixture f;
        CODE_FAMILY() = c.family;
        COMPONENT_WORKAREA(127) = 10.0f;
        B_FXTSRD("DO ", 3, 11, 0);
        EXPECT_EQ(f.named("B_DN0059", "p2"), c.shown) << c.family;
        CODE_FAMILY() = 3.0f;
    }
}
