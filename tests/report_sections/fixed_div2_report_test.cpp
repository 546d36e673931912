// The Division 2 fixed-tubesheet report (B_FXTSR2), its entry, design-data
// and applicability pages and its results for the host: the governing
// position over the per-case tables of the pass, side and data set printed;
// the data set of each call; the unit factor; the pages field by field in US
// and SI units with their dashes and notes; the page-pair headings; the
// ligament-efficiency warning; the arrays and thickness results; a run
// repeated in one process; the shipped Division 2 fixed example.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/raw_input.h"
#include "common/report_data.h"
#include "common/run_control.h"
#include "common/run_reset.h"
#include "common/two_diameter_shell_data.h"
#include "services/message_recorder.h"
#include "services/results_file.h"
#include "report/line_composer.h"
#include "report_sections/fixed_div2/fixed_div2_report.h"
#include "report_sections/fixed_div2/fixed_div2_words.h"
#include "report_sections/frame/page_frame.h"
#include "report_sections/page_fixture.h"
#include "test_support.h"
#include "tubesheets/asme/uhx_fixed_blocks.h"
#include "tubesheets/asme/uhx_fixed_outcome.h"
#include "tubesheets/asme/uhx_fixed_section.h"

namespace {

using Strings = std::vector<std::string>;
using Words = std::initializer_list<std::pair<int, float>>;

const FixedDiv2Words& words() { return FIXED_DIV2_WORDS; }

const Strings kFrameKeys = {"B_IM0004", "B_RL0001", "B_RL0002", "B_MB0053", "B_RL0003", "B_MB0145", "B_MA0153"};

struct Div2Fixture : PageFixture {
    std::string results = run.work + "RUN.ZTR";

    // units: 1 US customary, 2 SI. A fixed unit under design code 1 whose
    // report options leave the page counter at -1 (item 331 not 2).
    explicit Div2Fixture(int units = 1) : PageFixture({"B_IM", "B_RL", "B_MB", "B_MA"}) {
        B_LINEM(units);
        UNIT_SYSTEM() = static_cast<float>(units);
        UNIT_SYSTEM_SLOT() = static_cast<float>(units);
        RAW_INPUT(1) = static_cast<float>(units);
        RTF_FLAG = 0;
        FORM_REPLY.assign(" ");
        EXCHANGER_TYPE() = 1.0f;
        DESIGN_CODE() = 1.0f;
        RAW_INPUT(1109) = 2.0f;
        ZDIMI(slot::kExchanger) = 1.0f;
        stage_asme_materials();
        open_results_file(results.c_str());
        clear_message_table();
    }
    ~Div2Fixture() {
        close_results_file();
        RTF_FLAG = 0;
    }
    std::string results_text() {
        std::fflush(RESULTS_FILE);
        return read_file(results);
    }
    // A stored analysis section: configuration `config` and the given words.
    static void analysis(std::int64_t section, float config, Words more = {}) {
        std::vector<std::pair<int, float>> all = {{uxr::kConfig, config}};
        all.insert(all.end(), more.begin(), more.end());
        for (int w = 1; w <= kStoreWords; ++w) COMPONENT_RECORD(w) = 0.0f;
        for (const auto& [word, value] : all) COMPONENT_RECORD(word) = value;
        std::int64_t flag = 0;
        DSKIO(store::kStore, store::kFromRecord, 5, section, flag);
    }
    std::string field(const std::string& key, std::size_t n, int occurrence = 1) const {
        const CapturedPage* p = page(key, occurrence);
        if (p == nullptr || n < 1 || n > p->fields.size()) return "<none>";
        return trimmed_field(p->fields[n - 1]);
    }
    Strings frame_keys() const {
        Strings out;
        for (const std::string& k : keys())
            if (std::find(kFrameKeys.begin(), kFrameKeys.end(), k) != kFrameKeys.end()) out.push_back(k);
        return out;
    }
};

// Required thicknesses (bending, shear) of positions of pass v, side s, set k.
struct Required {
    int position;
    float bending, shear;
};
void required(std::int64_t v, std::int64_t s, std::int64_t k, std::initializer_list<Required> rows) {
    for (const Required& r : rows) {
        UHX_RESULT(uxt::kRequiredBending, v, s, r.position, k) = r.bending;
        UHX_RESULT(uxt::kRequiredShear, v, s, r.position, k) = r.shear;
    }
}

// The lines of the "DetTubesheets" section of a .ZTO text, the attribute
// layer and trailing blanks cut.
Strings tubesheet_section_lines(const std::string& zto) {
    Strings lines;
    const std::string start = "[Section Start] DetTubesheets";
    const auto section = zto.find(start);
    if (section == std::string::npos) return lines;
    for (std::size_t s = section; s < zto.size();) {
        std::size_t e = zto.find("\r\n", s);
        if (e == std::string::npos) e = zto.size();
        std::string line = zto.substr(s, e - s);
        line = line.substr(0, line.find('\t'));
        line.erase(line.find_last_not_of(' ') + 1);
        lines.push_back(line);
        if (line == "[Section End]") break;
        s = e + 2;
    }
    return lines;
}

}  // namespace

// ---- the words of the entry ----

// The first position of the largest required thickness (bending or shear)
// of the pass, side and data set printed; a larger value of another pass is
// not read. 4.18.7 for the design cases 1-4, 4.18.8 after them.
TEST(FixedDiv2Report, GoverningPosition) {
    struct Case {
        const char* what;
        std::vector<Required> rows;
        std::int64_t position;
        float thickness;
        const char* paragraph;
    };
    const std::vector<Required> base = {{1, 1.10f, 0.60f}, {2, 1.31f, 0.50f}, {3, 0.80f, 1.31f}, {6, 1.25f, 1.30f}};
    std::vector<Required> later = base;
    later.back() = {6, 1.25f, 1.40f};
    const Case cases[] = {
        // 1.10, then 1.31 at 2; 1.31 at 3 is not greater; 1.30 at 6 is less.
        {"equal largest at 2 and 3: the first", base, 2, 1.31f, "4.18.7"},
        {"largest at 6, an operating case", later, 6, 1.40f, "4.18.8"},
        {"nothing required", {}, 0, 0.0f, "4.18.7"},
    };
    for (const Case& c : cases) {
        for (std::int64_t rtf : {0, 1}) {
            Div2Fixture f;
            RTF_FLAG = rtf;
            Div2Fixture::analysis(15, 2);
            UHX_CASE_STORE.gov_var = 2.0f;
            for (const Required& r : c.rows) required(2, 1, 1, {r});
            required(1, 1, 1, {{9, 5.0f, 5.0f}});  // pass 1 is not printed
            required(2, 2, 1, {{9, 5.0f, 5.0f}});  // nor the rear side
            required(2, 1, 2, {{9, 5.0f, 5.0f}});  // nor data set 2
            B_FXTSR2("DO ", 11, 0);
            EXPECT_EQ(words().governing_position, c.position) << c.what;
            EXPECT_FLOAT_EQ(words().governing_thickness, c.thickness) << c.what;
            EXPECT_EQ(COMPONENT_WORKAREA(uxr::kGovCase), static_cast<float>(c.position)) << c.what;
            EXPECT_EQ(f.named("B_RL0001", "paragraph"), c.paragraph) << c.what;
            EXPECT_EQ(f.named("B_RL0001", "case"), std::to_string(c.position)) << c.what;
            if (rtf == 1) {
                // The title page, then configuration b's sketch page on its stream.
                EXPECT_EQ(f.frame_keys().front(), "B_IM0004");
                EXPECT_EQ(f.keys()[1], "B_IM0011");
                EXPECT_EQ(f.named("B_IM0004", "paragraph"), c.paragraph) << c.what;
                EXPECT_EQ(f.named("B_IM0004", "case"), std::to_string(c.position)) << c.what;
            } else {
                EXPECT_EQ(f.page("B_IM0004"), nullptr);
            }
        }
    }
}

// The governing marks: "max" at the first position of the largest tube stress
// magnitude (either of the two), of the largest shell and channel stresses
// (signed: negative ones mark nothing).
TEST(FixedDiv2Report, GoverningMarks) {
    Div2Fixture f;
    Div2Fixture::analysis(16, 1);
    UHX_CASE_STORE.gov_var = 1.0f;
    UHX_RESULT(uxt::kTubeStressFtMin, 1, 2, 3, 1) = -900.0f;
    UHX_RESULT(uxt::kTubeStressFtMax, 1, 2, 5, 1) = 900.0f;
    UHX_RESULT(uxt::kShellStress, 1, 2, 4, 1) = 100.0f;
    UHX_RESULT(uxt::kShellStress, 1, 2, 7, 1) = 250.0f;
    UHX_RESULT(uxt::kChannelStress, 1, 2, 2, 1) = -400.0f;
    B_FXTSR2("DO ", 12, 1);
    auto marked = [](int kind) {
        std::vector<int> at;
        for (int p = 1; p <= kFd2Positions; ++p)
            if (words().mark(kind, p).trimmed() == "max") at.push_back(p);
        return at;
    };
    EXPECT_EQ(marked(fd2mark::kTube), std::vector<int>{3});
    EXPECT_EQ(marked(fd2mark::kShell), std::vector<int>{7});
    EXPECT_TRUE(marked(fd2mark::kChannel).empty());
    EXPECT_TRUE(marked(fd2mark::kFirst).empty());
}

// The data set of each call: with item 331 = 2 the toggle alternates (a value
// other than 0, 1 and 2 is left alone and the set of the call before kept);
// else the set the analysis stored last, 1 for none or one out of range.
// Section 15 holds configuration a, 120 configuration b. A pass index
// outside 1-4 reads pass 1.
TEST(FixedDiv2Report, DataSetAndPassOfEachCall) {
    struct Case {
        const char* what;
        float item331, toggle, stored, pass;
        Strings letters;
        float toggle_after;
        std::int64_t pass_read;
    };
    const Case cases[] = {
        {"both sets, toggle 0", 2, 0, 1, 0, {"a", "b"}, 2, 1},
        {"both sets, toggle 2", 2, 2, 2, 3, {"a", "b"}, 2, 3},
        {"both sets, toggle 1", 2, 1, 1, 4, {"b", "a"}, 1, 4},
        {"both sets, toggle 7: kept, set 1 at load", 2, 7, 2, 5, {"a", "a"}, 7, 1},
        {"one set: stored 2", 1, 0, 2, -1, {"b", "b"}, 0, 1},
        {"one set: stored 0", 0, 0, 0, 2, {"a", "a"}, 0, 2},
        {"one set: stored 3, out of range", 1, 0, 3, 2, {"a", "a"}, 0, 2},
    };
    for (const Case& c : cases) {
        Div2Fixture f;
        Div2Fixture::analysis(15, 1);
        Div2Fixture::analysis(120, 2);
        RAW_INPUT(331) = c.item331;
        ZARR19(comp::kExtraFlangeA) = c.toggle;
        ZARR31(comp::kFrontCladding) = c.stored;
        UHX_CASE_STORE.gov_var = c.pass;
        B_FXTSR2("DO ", 11, 0);
        B_FXTSR2("DO ", 11, 0);
        EXPECT_EQ((Strings{f.named("B_RL0001", "letter", 1, 1), f.named("B_RL0001", "letter", 1, 2)}), c.letters)
            << c.what;
        EXPECT_EQ(ZARR19(comp::kExtraFlangeA), c.toggle_after) << c.what;
        EXPECT_EQ(words().pass, c.pass_read) << c.what;
    }
}

// The tubesheet's last analysis gave up at the thickness limit: its section
// belongs to an earlier analysis and its tables were cleared, so it prints
// as a set never stored; a mark of the other side does not count.
TEST(FixedDiv2Report, SideThatGaveUpWritesNoPage) {
    for (const std::int64_t side : {1, 2}) {
        SCOPED_TRACE(side);
        Div2Fixture f;
        Div2Fixture::analysis(15, 1);
        ZARR31(comp::kFrontCladding) = 1;
        UHX_SIDE_GAVE_UP(side) = 1;
        B_FXTSR2("DO ", 11, 0);
        EXPECT_EQ(f.frame_keys().empty(), side == 1);
        EXPECT_EQ(words().section_stored, side == 1 ? 0 : 1);
    }
}

// Both sets asked for, set 2 never stored: the second call writes no page and
// still sends the thickness results.
TEST(FixedDiv2Report, SetNeverStoredWritesNoPage) {
    Div2Fixture f;
    Div2Fixture::analysis(15, 2);
    RAW_INPUT(331) = 2;
    required(1, 1, 1, {{1, 1.5f, 0.5f}});
    B_FXTSR2("DO ", 11, 0);
    const std::size_t first = f.pages.size();
    EXPECT_EQ(f.frame_keys(), (Strings{"B_RL0001", "B_MB0053", "B_RL0003"}));
    B_FXTSR2("DO ", 11, 0);
    EXPECT_EQ(f.pages.size(), first);
    EXPECT_EQ(words().section_stored, 0);
    const std::string text = f.results_text();
    std::size_t count = 0;
    for (std::size_t at = text.find("TubShThkMinBendMax,1.500000,0"); at != std::string::npos;
         at = text.find("TubShThkMinBendMax,1.500000,0", at + 1))
        ++count;
    EXPECT_EQ(count, 2u);
}

// The factor of the case pressures on the closing pages: the run's unit
// system (a change of units in the run included), 1 under design code 3.
TEST(FixedDiv2Report, UnitFactor) {
    struct Case {
        const char* what;
        float input_units, run_units, design_code, factor;
    };
    const Case cases[] = {
        {"US", 1, 1, 1, 1},
        {"SI: bar over N/mm2", 2, 2, 1, 10},
        {"SI input switched to US in the run", 2, 1, 1, 1},
        {"metric: kgf/cm2 over kgf/mm2", 3, 3, 1, 100},
        {"SI under design code 3", 2, 2, 3, 1},
    };
    for (const Case& c : cases) {
        Div2Fixture f(static_cast<int>(c.run_units) == 1 ? 1 : 2);
        RAW_INPUT(1) = c.input_units;
        UNIT_SYSTEM_SLOT() = c.run_units;
        UNIT_SYSTEM() = c.run_units;
        DESIGN_CODE() = c.design_code;
        Div2Fixture::analysis(15, 1);
        B_FXTSR2("DO ", 11, 0);
        EXPECT_EQ(words().unit_factor, c.factor) << c.what;
        EXPECT_FLOAT_EQ(words().reference_number, 13.7f) << c.what;
    }
}

// Configuration letters and formula texts; a code outside 1-4 keeps those of
// the call before. Sketch labels by item 1107, one out of range kept; the
// head-33 words on the front tubesheet only; the tube-layout name.
TEST(FixedDiv2Report, LettersTextsAndLabels) {
    struct Case {
        float config;
        std::int64_t rtf;
        const char *letter, *ratio, *channel, *shell;
    };
    const Case cases[] = {
        {1, 0, "a", "0", "Dc/2", "Ds/2"},
        {1, 1, "a", "0", "EQUATION00507", "EQUATION00508"},
        {2, 0, "b", "(Gc-C)/Do", "Gc/2", "Ds/2"},
        {3, 1, "c", "EQUATION00154", "EQUATION00509", "EQUATION00508"},
        {4, 0, "d", "(Gc-Gs)/Do", "Gc/2", "Gs/2"},
        {4, 1, "d", "EQUATION00155", "EQUATION00509", "EQUATION00510"},
    };
    for (const Case& c : cases) {
        Div2Fixture f;
        RTF_FLAG = c.rtf;
        Div2Fixture::analysis(15, c.config);
        B_FXTSR2("DO ", 11, 0);
        EXPECT_EQ(words().config_letter.trimmed(), c.letter) << c.config << " " << c.rtf;
        EXPECT_EQ(words().ratio_text.trimmed(), c.ratio) << c.config << " " << c.rtf;
        EXPECT_EQ(words().channel_radius_text.trimmed(), c.channel) << c.config << " " << c.rtf;
        EXPECT_EQ(words().shell_radius_text.trimmed(), c.shell) << c.config << " " << c.rtf;
    }

    Div2Fixture f;
    RAW_INPUT(1003) = 1;
    RAW_INPUT(1016) = 1;
    ZTYP(comp::kFrontHeadCylinder) = 33.0f;
    Div2Fixture::analysis(15, 3, {{uxr::kLayout, 2}});
    Div2Fixture::analysis(16, 9, {{uxr::kLayout, 3}});
    RAW_INPUT(1107) = 6;
    B_FXTSR2("DO ", 11, 1);
    EXPECT_EQ(f.named("B_MB0145", "sketch"), "e-2)");
    EXPECT_EQ(words().front_head_flag, 1.0f);
    EXPECT_EQ(words().front_head_factor, 2.0f);
    EXPECT_EQ(words().layout_entry, 27);
    RAW_INPUT(1107) = 14;
    B_FXTSR2("DO ", 12, 1);
    EXPECT_EQ(f.named("B_MB0145", "sketch", 1, 2), "e-2)") << "kept";
    EXPECT_EQ(f.named("B_RL0001", "letter", 1, 2), "c") << "kept";
    EXPECT_EQ(words().ratio_text.trimmed(), "(Gc-G1)/Do");
    EXPECT_EQ(words().front_head_flag, 0.0f) << "the rear tubesheet";
    EXPECT_EQ(words().front_head_factor, 1.0f);
    EXPECT_EQ(words().layout_entry, 28);
    RAW_INPUT(1107) = 0;
    B_FXTSR2("DO ", 12, 1);
    EXPECT_EQ(f.named("B_MB0145", "sketch", 1, 3), "c)");
}

// ---- design-data pages ----

// Values as stored, in the run's units: E00A0200 stresses (0 decimals US, 2
// SI, trailing zeros dropped), E00A8200 lengths (up to 4 US, 2 SI), E00A13000
// pressures (1 US, 3 SI), expansion coefficients x 1 000 000; the joint
// rigidity and the dashes of missing values.
TEST(FixedDiv2Report, DesignDataFields) {
    struct Case {
        int units;
        const char* key;
        const char* name;
        int mark;  // the mark's count among those of its name
        Words section;
        const char* expected;
    };
    const Case cases[] = {
        // S: 20000 psi; 137.895 N/mm2 at two decimals 137.90, the zero dropped.
        {1, "B_RL0001", "S", 1, {{uxr::kTubesheetAllowable, 20000.0f}}, "20000 psi"},
        {2, "B_RL0001", "S", 1, {{uxr::kTubesheetAllowable, 137.895f}}, "137.9 N/mm2"},
        // alpha of the tubesheet, stored per degree: 6.5E-6 x 1E6 = 6.5, with
        // its unit.
        {1, "B_RL0001", "alpha", 1, {{uxr::kAlphaTsDesign, 6.5e-6f}}, "6.5 x1E-6/F"},
        // SI: per C, 11.7E-6 x 1E6 = 11.7.
        {2, "B_RL0001", "alpha", 1, {{uxr::kAlphaTsDesign, 11.7e-6f}}, "11.7 x1E-6/C"},
        // h: 1.5 in; 38.1 mm (38.10).
        {1, "B_RL0002", "h", 1, {{uxr::kH, 1.5f}}, "1.5 in"},
        {2, "B_RL0002", "h", 1, {{uxr::kH, 38.1f}}, "38.1 mm"},
        // Ds of both conditions: 23.5 in and 23.25 in.
        {1, "B_RL0002", "Ds", 1, {{uxr::kDsCorroded, 23.5f}}, "23.5 in"},
        {1, "B_RL0002", "Ds", 2, {{uxr::kDsInput, 23.25f}}, "23.25 in"},
        // No second shell material: its name and allowable stress are dashes.
        {1, "B_RL0002", "band", 1, {}, "-"},
        {1, "B_RL0002", "Ss,1", 1, {}, "-"},
        {2, "B_RL0002", "Ss,1", 1, {{uxr::kBandAllowable, 118.0f}}, "118 N/mm2"},
        {1, "B_RL0002", "spare", 1, {}, ""},
        {1, "B_RL0002", "C", 1, {}, "-"},
        {1, "B_RL0002", "C", 1, {{uxr::kBoltCircle, 25.9375f}}, "25.9375 in"},
        // Minimum pressures, stored negative: -15 psi (one decimal, -15.0);
        // -0.10342 N/mm2 at three decimals.
        {1, "B_RL0003", "Ps,min", 1, {{uxr::kPs2, -15.0f}}, "-15 psi"},
        {2, "B_RL0003", "Ps,min", 1, {{uxr::kPs2, -0.10342f}}, "-0.103 N/mm2"},
        {1, "B_RL0003", "Pt,min", 1, {}, "-"},
        // KJ: none (1E20 or 0) a dash, else in force per length.
        {1, "B_RL0003", "KJ", 1, {{uxr::kKj, 1.0e20f}}, "-"},
        {1, "B_RL0003", "KJ", 1, {}, "-"},
        {1, "B_RL0003", "KJ", 1, {{uxr::kKj, 52000.0f}}, "52000 lbf/in"},
        {2, "B_RL0003", "KJ", 1, {{uxr::kKj, 9106.4f}}, "9106 N/mm"},
        // rho at three decimals; Nt without decimals; W* in force.
        {1, "B_RL0003", "rho", 1, {{uxr::kRho, 0.9688f}}, "0.969"},
        {1, "B_RL0003", "Nt", 1, {{uxr::kNt, 494.0f}}, "494"},
        {2, "B_RL0003", "W", 1, {{uxr::kWStar, 123456.7f}}, "123457 N"},
        {1, "B_RL0003", "Gs", 1, {}, "-"},
    };
    for (const Case& c : cases) {
        Div2Fixture f(c.units);
        Div2Fixture::analysis(15, 2, c.section);
        B_FXTSR2("DO ", 11, 0);
        EXPECT_EQ(f.named(c.key, c.name, c.mark), c.expected)
            << c.units << " " << c.key << " " << c.name << " " << c.mark;
        f.expect_templates_match();
    }
}

// The tubesheet temperature shown and its note: the operating temperature
// (word 207) for a governing position above 3, the design one (word 139) up
// to 3 or with item 156 = 2; the note when the operating one is the lower.
TEST(FixedDiv2Report, TubesheetTemperatureAndNote) {
    struct Case {
        const char* what;
        int position;
        float item156, operating;
        const char *shown, *note;
    };
    const Case cases[] = {
        {"design case", 3, 0, 350, "400 F", ""},
        {"operating case, colder", 4, 0, 350, "350 F", "note"},
        {"operating case, warmer", 6, 0, 420, "420 F", ""},
        {"item 156 = 2", 6, 2, 350, "400 F", ""},
    };
    for (const Case& c : cases) {
        Div2Fixture f;
        // The 46 first characters of B_BVOD row 33.
        std::string colder(bvod_text(33).substr(0, 46));
        colder.erase(colder.find_last_not_of(' ') + 1);
        ASSERT_FALSE(colder.empty());
        Div2Fixture::analysis(15, 2, {{uxr::kTsTemp, 400.0f}, {uxr::kTd, c.operating}});
        RAW_INPUT(156) = c.item156;
        required(1, 1, 1, {{c.position, 1.0f, 0.5f}});
        B_FXTSR2("DO ", 11, 0);
        EXPECT_EQ(f.named("B_RL0001", "T"), c.shown) << c.what;
        EXPECT_EQ(f.named("B_RL0001", "note"), *c.note != '\0' ? colder : "") << c.what;
    }
}

// The second page by item 331: B_RL0002 up to 1, B_MB0053 above (the title
// of the set printed: B_BVOS rows 61 and 62; stresses with one SI decimal).
TEST(FixedDiv2Report, SecondPageBySets) {
    // The set titles, B_BVOS rows 61 and 62 (70 characters).
    auto row = [](std::int64_t r) {
        std::string text(bvos_at(80 * (r - 1), 70));
        return text.substr(0, text.find_last_not_of(' ') + 1);
    };
    struct Case {
        float item331;
        Strings keys;
        std::vector<std::int64_t> rows;
    };
    const Case cases[] = {
        {0, {"B_RL0002", "B_RL0002"}, {}},
        {1, {"B_RL0002", "B_RL0002"}, {}},
        {2, {"B_MB0053", "B_MB0053"}, {61, 62}},
        {3, {"B_MB0053", "B_MB0053"}, {61, 61}},  // no toggle: the stored set
    };
    for (const Case& c : cases) {
        Div2Fixture f(2);
        ASSERT_NE(row(61), row(62));
        ASSERT_FALSE(row(61).empty());
        Div2Fixture::analysis(15, 2, {{uxr::kChannelAllowable, 117.93f}, {uxr::kDs, 600.5f}});
        Div2Fixture::analysis(120, 2, {{uxr::kChannelAllowable, 117.93f}, {uxr::kDs, 597.25f}});
        RAW_INPUT(331) = c.item331;
        B_FXTSR2("DO ", 11, 0);
        B_FXTSR2("DO ", 11, 0);
        Strings got;
        for (const std::string& k : f.keys())
            if (k == "B_RL0002" || k == "B_MB0053") got.push_back(k);
        EXPECT_EQ(got, c.keys) << c.item331;
        if (c.rows.empty()) {
            EXPECT_EQ(f.named("B_RL0002", "Sc"), "117.93 N/mm2");
        } else {
            EXPECT_EQ((Strings{f.named("B_MB0053", "set", 1, 1), f.named("B_MB0053", "set", 1, 2)}),
                      (Strings{row(c.rows[0]), row(c.rows[1])}))
                << c.item331;
            EXPECT_EQ(f.named("B_MB0053", "Sc"), "117.9 N/mm2") << "one SI decimal";
            EXPECT_EQ(f.named("B_MB0053", "Ds", 1, 1), "600.5 mm");
            EXPECT_EQ(f.named("B_MB0053", "Ds", 1, 2), c.item331 == 2 ? "597.25 mm" : "600.5 mm");
        }
        f.expect_templates_match();
    }
}

// ---- applicability pages and the ligament warning ----

// The attachment page needs item 1003 = 1 and either the run word of item
// 1016 (= 2) or item 1016 = 1.
TEST(FixedDiv2Report, AttachmentPageConditions) {
    struct Case {
        float item1003, item1016, run_word;
        bool page;
    };
    for (const Case& c : {Case{1, 1, 0, true}, Case{1, 0, 2, true}, Case{0, 1, 2, false}, Case{1, 0, 0, false},
                          Case{1, 2, 1, false}}) {
        Div2Fixture f;
        Div2Fixture::analysis(15, 2);
        RAW_INPUT(1003) = c.item1003;
        RAW_INPUT(1016) = c.item1016;
        TUBESHEET_JOINT_CODE() = c.run_word;
        ZARR16(cmw::kWeldA) = 0.375f;
        ZARR16(cmw::kWeldB) = 0.5f;
        ZDIMI(cmw::kWeldLeg) = 0.25f;
        B_FXTSR2("DO ", 11, 0);
        ASSERT_EQ(f.page("B_MB0145") != nullptr, c.page) << c.item1003 << " " << c.item1016 << " " << c.run_word;
        if (!c.page) continue;
        EXPECT_EQ(f.named("B_MB0145", "a"), "0.375 in");
        EXPECT_EQ(f.named("B_MB0145", "b"), "0.5 in");
        EXPECT_EQ(f.named("B_MB0145", "c"), "0.0 in");
        EXPECT_EQ(f.named("B_MB0145", "leg"), "0.25 in");
        f.expect_templates_match();
    }
}

// The two-diameter shell: cone angle, band length over D, the large diameter
// against 2.17 D, the verdict as text or equation keys; only for shell type 60.
TEST(FixedDiv2Report, TwoDiameterPage) {
    struct Case {
        int units;
        float shell_type, within;
        std::int64_t rtf;
        Strings fields;
    };
    const Case cases[] = {
        // 18 / 24 = 0.75; 48 at "E00A8100" keeps one decimal; 2.17 x 24 = 52.08.
        {1, 60, 1, 0, {"45.0", "0.75", "48.0 in", "52.08 in", "meets the conditions of applicability", "can be used"}},
        // 450 / 600 = 0.75; 1302 mm at one SI decimal (1302.0, the zero dropped).
        {2, 60, 0, 0, {"45.0", "0.75", "1250.5 mm", "1302 mm", "does not meet the conditions of applicability",
                       "can not be used"}},
        {2, 60, 0, 1, {"45.0", "0.75", "1250.5 mm", "1302 mm", "EQUATION00562", "EQUATION00563"}},
        {1, 60, 1, 1, {"45.0", "0.75", "48.0 in", "52.08 in", "EQUATION00564", "EQUATION00565"}},
        {1, 0, 1, 0, {}},
    };
    for (const Case& c : cases) {
        Div2Fixture f(c.units);
        RTF_FLAG = c.rtf;
        Div2Fixture::analysis(15, 2);
        ZTYP(comp::kShell) = c.shell_type;
        ZDIMD(slot::kTubesheetTubeSide) = 45.0f;
        ZDIMA(comp::kKettleReducer) = c.units == 1 ? 18.0f : 450.0f;
        TWO_DIAMETER_SHELL(tds::kLimitSmallInside) = c.units == 1 ? 24.0f : 600.0f;
        TWO_DIAMETER_SHELL(tds::kLimitLargeInside) = c.units == 1 ? 48.0f : 1250.5f;
        TWO_DIAMETER_SHELL(tds::kWithinLimits) = c.within;
        B_FXTSR2("DO ", 11, 0);
        const CapturedPage* p = f.page("B_MA0153");
        if (c.fields.empty()) {
            EXPECT_EQ(p, nullptr);
            continue;
        }
        ASSERT_NE(p, nullptr);
        Strings got;
        for (const std::string& field : p->fields) got.push_back(trimmed_field(field));
        EXPECT_EQ(got, c.fields) << c.units << " " << c.within << " " << c.rtf;
        EXPECT_EQ(static_cast<int>(p->fields.size()), form_mark_count("B_MA0153"));
    }
}

// mu* outside 0.1 to 0.6 (strictly) warns 886 with mu* for the tubesheet;
// CURRENT_COMPONENT is what it was before.
TEST(FixedDiv2Report, LigamentEfficiencyWarning) {
    struct Case {
        float mu_star;
        const char* line;
    };
    const Case cases[] = {
        {0.61f, "Message,Warning; 886;11;0.610000; 0;0.000000; 0,0"},
        {0.6f, nullptr},
        {0.1f, nullptr},
        {0.09f, "Message,Warning; 886;11;0.090000; 0;0.000000; 0,0"},
        {0.0f, nullptr},
    };
    for (const Case& c : cases) {
        Div2Fixture f;
        Div2Fixture::analysis(15, 2, {{uxr::kMuStar, c.mu_star}});
        CURRENT_COMPONENT() = 5.0f;
        B_FXTSR2("DO ", 11, 0);
        const std::string text = f.results_text();
        if (c.line != nullptr) EXPECT_NE(text.find(c.line), std::string::npos) << c.mu_star << "\n" << text;
        else EXPECT_EQ(text.find(" 886;"), std::string::npos) << c.mu_star;
        EXPECT_EQ(CURRENT_COMPONENT(), 5.0f) << c.mu_star;
    }
}

// The heading rhythm of the opening pages: counter -1 (a heading before the
// third group) or 1 (report option not 1, or both sets: before the first and
// every second group); a heading after the warning in every case, before the
// first calculation page.
TEST(FixedDiv2Report, OpeningPageHeadings) {
    struct Case {
        const char* what;
        float option, item331;
        Strings outline;
    };
    const Case cases[] = {
        {"counter -1", 1, 1, {"B_RL0001", "B_RL0002", "PB", "B_RL0003", "B_MB0145", "PB", "B_MA0153", "PB", "B_RL0004"}},
        {"report option 2", 2, 1,
         {"PB", "B_RL0001", "B_RL0002", "PB", "B_RL0003", "B_MB0145", "PB", "B_MA0153", "PB", "B_RL0004"}},
        {"both sets", 1, 2,
         {"PB", "B_RL0001", "B_MB0053", "PB", "B_RL0003", "B_MB0145", "PB", "B_MA0153", "PB", "B_RL0004"}},
    };
    for (const Case& c : cases) {
        Div2Fixture f;
        ZDIMI(slot::kExchanger) = c.option;
        RAW_INPUT(331) = c.item331;
        RAW_INPUT(1003) = 1;
        RAW_INPUT(1016) = 1;
        ZTYP(comp::kShell) = 60.0f;
        Div2Fixture::analysis(15, 2);
        B_FXTSR2("DO ", 11, 0);
        Strings outline = zto_outline(f.run.zto_lines(), {"B_RL0001", "B_RL0002", "B_MB0053", "B_RL0003",
                                                          "B_MB0145", "B_MA0153", "B_RL0004"});
        const auto first_step = std::find(outline.begin(), outline.end(), "B_RL0004");
        ASSERT_NE(first_step, outline.end()) << c.what;
        outline.erase(first_step + 1, outline.end());
        EXPECT_EQ(outline, c.outline) << c.what;
    }
}

// ---- results for the host ----

// The front call sends the arrays (up to the last non-zero element, inner
// zeros as " , "), every call the largest required thicknesses over every
// pass, side, position and set; zeros send nothing.
TEST(FixedDiv2Report, ResultsForTheHost) {
    {
        Div2Fixture f;
        Div2Fixture::analysis(15, 2);
        Div2Fixture::analysis(16, 2);
        // Element (v 3, s 1, c 2, k 1) is element 1 + 2 + 8 = 11 of 208.
        UHX_RESULT(uxt::kTubeStressFtMin, 3, 1, 2, 1) = -1250.5f;
        UHX_RESULT(uxt::kTubeStressFtMin, 1, 1, 1, 1) = 2.0f;
        // The largest bending requirement on the rear side in set 2.
        required(1, 1, 1, {{1, 1.25f, 0.75f}});
        required(4, 2, 2, {{13, 1.4375f, 0.5f}});
        B_FXTSR2("DO ", 11, 1);
        std::string text = f.results_text();
        Strings expected = {"Ar_SigmaFtMin,0,11", "2.000000, "};
        for (int i = 0; i < 9; ++i) expected.push_back(" , ");
        expected.push_back("-1250.500000, ");
        std::string block;
        for (const std::string& line : expected) block += line + "\n";
        EXPECT_NE(text.find(block), std::string::npos) << text;
        EXPECT_NE(text.find("TubShThkMinBendMax,1.437500,0\nTubShThkMinShearMax,0.750000,0\n"), std::string::npos)
            << text;
        EXPECT_EQ(text.find("Ar_SigmaFtMax"), std::string::npos) << "an array of zeros";
        const std::size_t front = text.size();
        B_FXTSR2("DO ", 12, 1);
        text = f.results_text().substr(front);
        EXPECT_EQ(text.find("Ar"), std::string::npos) << "no arrays for the rear tubesheet";
        EXPECT_EQ(text, "TubShThkMinBendMax,1.437500,0\nTubShThkMinShearMax,0.750000,0\n");
    }
    Div2Fixture f;
    Div2Fixture::analysis(15, 2);
    B_FXTSR2("DO ", 11, 0);
    EXPECT_EQ(f.results_text().find("TubShThkMin"), std::string::npos);
}

// The nineteen arrays in their order, each from its own table.
TEST(FixedDiv2Report, ArrayKeysInOrder) {
    Div2Fixture f;
    Div2Fixture::analysis(15, 2);
    const std::pair<const char*, int> arrays[] = {
        {"Ar_Sigma_To", 79},      {"ArSigmaTubshOrig", 77}, {"ArTauOrigOld", 89},  {"ArTauOrigNew", 88},
        {"ArFQOrig", 87},         {"Arphiorig", 67},        {"ArPeOrig", 61},      {"ArPwOrig", 72},
        {"ArQ3Orig", 75},         {"Ar_SigmaFtMin", 93},    {"Ar_SigmaFtMax", 94}, {"Ar_FtMin", 90},
        {"Ar_FtMax", 91},         {"Ar_xFtMin", 95},        {"Ar_xFtMax", 96},     {"ArPressCasesSS", 0},
        {"ArPressCasesTS", 1},    {"Arsigma_sOut", 31},     {"Arsigma_cOut", 30},
    };
    // Array n holds n at its element n: a header "key,0,n" for each.
    int n = 0;
    for (const auto& [key, table] : arrays) {
        ++n;
        UHX_RESULT_TABLES.table(table)(n) = static_cast<float>(n);
    }
    B_FXTSR2("DO ", 11, 0);
    const std::string text = f.results_text();
    std::size_t at = 0;
    n = 0;
    for (const auto& [key, table] : arrays) {
        const std::string header = std::string(key) + ",0," + std::to_string(++n) + "\n";
        const std::size_t found = text.find(header, at);
        ASSERT_NE(found, std::string::npos) << key;
        at = found + header.size();
    }
}

// ---- run reset ----

// The same run twice in one process writes the same pages and results: a
// configuration code and a sketch item out of range keep what the call before
// set, which in a new run is the load-time blank, not the last run's.
TEST(FixedDiv2Report, SameRunTwiceSamePages) {
    auto one_run = [] {
        Div2Fixture f;
        RAW_INPUT(1003) = 1;
        RAW_INPUT(1016) = 1;
        RAW_INPUT(1107) = 20;
        Div2Fixture::analysis(15, 9);
        Div2Fixture::analysis(16, 4);
        required(1, 1, 1, {{2, 1.0f, 0.5f}});
        B_FXTSR2("DO ", 11, 1);
        RAW_INPUT(1107) = 4;
        B_FXTSR2("DO ", 12, 1);
        Strings out;
        for (const CapturedPage& p : f.pages) {
            out.push_back(p.key);
            for (const std::string& field : p.fields) out.push_back(field);
        }
        out.push_back(f.results_text());
        return out;
    };
    const Strings first = one_run();
    EXPECT_EQ(one_run(), first);
    // The first call's letter and sketch label are the load-time blanks.
    const auto at = std::find(first.begin(), first.end(), "B_RL0001");
    ASSERT_NE(at, first.end());
    EXPECT_EQ(trimmed_field(*(at + 3)), "");
    const auto sketch = std::find(first.begin(), first.end(), "B_MB0145");
    ASSERT_NE(sketch, first.end());
    EXPECT_EQ(trimmed_field(*(sketch + 1)), "");
}

// ---- the shipped Division 2 fixed examples ----

// BEM_DIV2 (BEM_CS under Division 2) writes the three design-data pages in
// "DetTubesheets" with no missing form; BEM_DIV2_SETS (both sets printed)
// writes the front report twice, B_MB0053 with the titles of set 1 and then
// set 2, each time with the attachment page.
TEST(FixedDiv2Report, ShippedExamples) {
    const std::string channel = " FIXED TUBESHEET - CHANNEL AND DIMENSIONS, BOTH CONDITIONS    ASME VIII-2 4.18";
    const std::string set_page = " FIXED TUBESHEET - CHANNEL, SHELL BAND AND DIMENSIONS OF THE SET";
    const std::string materials = " FIXED TUBESHEET - MATERIALS AND TEMPERATURES                 ASME VIII-2 4.18";
    const std::string tubes = " FIXED TUBESHEET - TUBES, JOINT AND PRESSURES                 ASME VIII-2 4.18";
    const std::string attachment = " TUBESHEET ATTACHMENT TO THE SHELL";
    for (const std::string name : {"BEM_DIV2", "BEM_DIV2_SETS"}) {
        const bool both_sets = name == "BEM_DIV2_SETS";
        TempFolder work;
        write_file(work.file(name + ".ZTT"), read_file(std::string(QEL_SOURCE_DIR) + "/examples/" + name + ".ZTT"));
        const std::string command = std::string(QEL_HOST_BINARY) + " " + work.file(name + ".ZTT") + " >" +
                                    work.file("console.txt") + " 2>&1";
        ASSERT_TRUE(host_run_completed(std::system(command.c_str())));
        const std::string console = read_file(work.file("console.txt"));
        EXPECT_EQ(console.find("form"), std::string::npos) << console;
        const Strings lines = tubesheet_section_lines(read_file(work.file(name + ".ZTO")));
        ASSERT_FALSE(lines.empty());
        Strings titles;
        for (const std::string& line : lines)
            if (line == materials || line == channel || line == set_page || line == tubes || line == attachment)
                titles.push_back(line);
        const Strings one = both_sets ? Strings{materials, set_page, tubes, attachment}
                                      : Strings{materials, channel, tubes};
        Strings expected = one;
        if (both_sets) expected.insert(expected.end(), one.begin(), one.end());
        EXPECT_EQ(titles, expected) << name;
        // The title of the set printed (B_BVOS rows 61 and 62): two different
        // lines, the eleventh after the page's title past the configuration's
        // caption (the lines between the rule under the title and "Channel").
        if (both_sets) {
            Strings set_titles;
            for (std::size_t i = 0; i + 11 < lines.size(); ++i) {
                if (lines[i] != set_page) continue;
                std::size_t caption = 0;
                while (i + 2 + caption < lines.size() && lines[i + 2 + caption].rfind(" Channel", 0) != 0) ++caption;
                EXPECT_GT(caption, 0u) << name;
                if (i + 11 + caption < lines.size()) set_titles.push_back(lines[i + 11 + caption]);
            }
            ASSERT_EQ(set_titles.size(), 2u);
            EXPECT_NE(set_titles[0], set_titles[1]);
            EXPECT_FALSE(set_titles[0].empty());
        }
    }
}
