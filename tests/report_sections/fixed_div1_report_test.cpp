// The Division 1 fixed-tubesheet report (B_FXTSR1): the result set of each
// call (the toggle of item 331 = 2), a set never stored, the words its
// entry settles for the pages (formula texts or equation keys, letters,
// material names, governing marks), the RTF title and sketch pages, the
// attachment, conical-channel and two-diameter pages field by field in US
// and SI units, the page-pair headings and the ligament-efficiency warning.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/raw_input.h"
#include "common/report_data.h"
#include "common/run_control.h"
#include "common/two_diameter_shell_data.h"
#include "services/message_recorder.h"
#include "services/results_file.h"
#include "report/line_composer.h"
#include "report_sections/fixed_div1/fixed_div1_report.h"
#include "report_sections/fixed_div1/fixed_div1_words.h"
#include "report_sections/frame/page_frame.h"
#include "report_sections/page_fixture.h"
#include "test_support.h"
#include "tubesheets/asme/uhx_fixed_blocks.h"
#include "tubesheets/asme/uhx_fixed_outcome.h"
#include "tubesheets/asme/uhx_fixed_section.h"

namespace {

using Strings = std::vector<std::string>;
using Words = std::initializer_list<std::pair<int, float>>;

const FixedDiv1Words& words() { return FIXED_DIV1_WORDS; }

// The pages the report's entry and applicability stretch write; the later
// stretches follow them.
bool frame_key(const std::string& key) {
    return key.rfind("B_IM", 0) == 0 || key == "B_MB0145" || key == "B_MA0156" || key == "B_MA0152";
}
// An outline up to its last page of the frame: the headings after it belong
// to the later stretches' pages.
Strings frame_part(Strings outline) {
    auto last = std::find_if(outline.rbegin(), outline.rend(), frame_key);
    outline.erase(last.base(), outline.end());
    return outline;
}

struct Div1Fixture : PageFixture {
    std::string results = run.work + "RUN.ZTR";

    // units: 1 US customary, 2 SI. A fixed unit under design code 1 whose
    // report options leave the page-pair counter at -1 (item 331 not 2).
    std::vector<std::int64_t> counters;  // the page-pair counter as each page was written

    explicit Div1Fixture(int units = 2) : PageFixture({"B_IM", "B_MB", "B_MA"}) {
        set_form_page_observer([this](std::string_view action, std::string_view key, std::string_view stream) {
            pages.push_back(captured_page(action, key, stream));
            counters.push_back(FIXED_DIV1_WORDS.page_counter);
        });
        B_LINEM(units);
        UNIT_SYSTEM() = static_cast<float>(units);
        RTF_FLAG = 0;
        FORM_REPLY.assign(" ");
        EXCHANGER_TYPE() = 1.0f;
        DESIGN_CODE() = 1.0f;
        ZDIMI(slot::kExchanger) = 1.0f;
        stage_asme_materials();
        open_results_file(results.c_str());
        clear_message_table();
    }
    ~Div1Fixture() {
        close_results_file();
        RTF_FLAG = 0;
    }
    std::string results_text() {
        std::fflush(RESULTS_FILE);
        return read_file(results);
    }
    // A stored analysis section: configuration `config` and the given words.
    static void analysis(std::int64_t section, float config, Words more = {}) {
        std::vector<std::pair<int, float>> all = {{uxr::kConfig, config}, {uxr::kConfigCopy, config}};
        all.insert(all.end(), more.begin(), more.end());
        for (int w = 1; w <= kStoreWords; ++w) COMPONENT_RECORD(w) = 0.0f;
        for (const auto& [word, value] : all) COMPONENT_RECORD(word) = value;
        std::int64_t flag = 0;
        DSKIO(store::kStore, store::kFromRecord, 5, section, flag);
    }
    // The pages of this report's keys as the .ZTO shows them, with "PB" for
    // each heading, up to the last of them.
    Strings outline() const {
        return frame_part(zto_outline(run.zto_lines(), {"B_MB0145", "B_MA0156", "B_MA0152"}));
    }
    // The keys of the frame's pages.
    Strings frame_keys() const {
        Strings out;
        for (const std::string& k : keys())
            if (frame_key(k)) out.push_back(k);
        return out;
    }
    // The page-pair counter as the frame left it: as its last page saw it,
    // or, when it wrote none, before the one step that precedes the first
    // page of the later stretches.
    std::int64_t frame_counter() const {
        for (std::size_t i = pages.size(); i-- > 0;)
            if (frame_key(pages[i].key)) return counters[i];
        if (counters.empty()) return -99;
        // The first data page takes no step of its own.
        if (pages.front().key == "B_MB0048") return counters.front();
        return counters.front() == 0 ? 1 : counters.front() - 1;
    }
};

}  // namespace

// ---- result set ----

// Section 15 holds configuration a, section 120 configuration b: the title
// page's letter names the set each of two calls printed.
TEST(FixedDiv1Report, ResultSetOfEachCall) {
    struct Case {
        const char* what;
        float item331, toggle, set_word;
        Strings letters;
        float toggle_after;
    };
    const Case cases[] = {
        {"both sets, toggle 0: set 1 then 2", 2, 0, 1, {"a", "b"}, 2},
        {"both sets, toggle 2: set 1 then 2", 2, 2, 1, {"a", "b"}, 2},
        {"both sets, toggle 1: set 2 then 1", 2, 1, 1, {"b", "a"}, 1},
        {"one set: the word, 2", 1, 0, 2, {"b", "b"}, 0},
        {"one set: the word, 0 taken as 1", 1, 0, 0, {"a", "a"}, 0},
        {"item 0 counts as 1 or less", 0, 0, 2, {"b", "b"}, 0},
    };
    for (const Case& c : cases) {
        Div1Fixture f;
        RTF_FLAG = 1;
        Div1Fixture::analysis(15, 1);
        Div1Fixture::analysis(120, 2);
        RAW_INPUT(331) = c.item331;
        ZARR19(comp::kExtraFlangeA) = c.toggle;
        ZARR31(comp::kFrontCladding) = c.set_word;
        B_FXTSR1("DO ", 11, 0);
        B_FXTSR1("DO ", 11, 0);
        EXPECT_EQ((Strings{f.named("B_IM0001", "letter", 1, 1), f.named("B_IM0001", "letter", 1, 2)}), c.letters)
            << c.what;
        EXPECT_EQ(ZARR19(comp::kExtraFlangeA), c.toggle_after) << c.what;
    }
}

// Another item value keeps the set of the call before; a new run starts from
// the load-time set (1), not from what the last run printed.
TEST(FixedDiv1Report, SetKeptBetweenCallsNotBetweenRuns) {
    {
        Div1Fixture f;
        RTF_FLAG = 1;
        Div1Fixture::analysis(15, 1);
        Div1Fixture::analysis(120, 2);
        RAW_INPUT(331) = 1;
        ZARR31(comp::kFrontCladding) = 2;
        B_FXTSR1("DO ", 11, 0);
        RAW_INPUT(331) = 3;
        ZARR31(comp::kFrontCladding) = 1;
        B_FXTSR1("DO ", 11, 0);
        EXPECT_EQ((Strings{f.named("B_IM0001", "letter", 1, 1), f.named("B_IM0001", "letter", 1, 2)}),
                  (Strings{"b", "b"}));
    }
    Div1Fixture f;
    RTF_FLAG = 1;
    Div1Fixture::analysis(15, 1);
    Div1Fixture::analysis(120, 2);
    RAW_INPUT(331) = 3;
    B_FXTSR1("DO ", 11, 0);
    EXPECT_EQ(f.named("B_IM0001", "letter"), "a");
}

// Both sets asked for, the uncorroded one never stored: the second call
// writes no page (not pages of zeros) and still steps the toggle.
TEST(FixedDiv1Report, SetNeverStoredWritesNoPage) {
    Div1Fixture f;
    RTF_FLAG = 1;
    RAW_INPUT(1016) = 1;  // the attachment page, so the first call writes pages without RTF too
    Div1Fixture::analysis(15, 2);
    RAW_INPUT(331) = 2;
    B_FXTSR1("DO ", 11, 0);
    const std::size_t first = f.pages.size();
    EXPECT_EQ(f.frame_keys(), (Strings{"B_IM0001", "B_IM0011", "B_MB0145"}));
    B_FXTSR1("DO ", 11, 0);
    EXPECT_EQ(f.pages.size(), first);
    EXPECT_EQ(ZARR19(comp::kExtraFlangeA), 2.0f);
    EXPECT_EQ(words().section_stored, 0);
}

// The tubesheet's last analysis gave up at the thickness limit: its section
// belongs to an earlier analysis and its tables were cleared, so it prints
// as a set never stored (no pages of zeros); a mark of the other side does
// not count.
TEST(FixedDiv1Report, SideThatGaveUpWritesNoPage) {
    for (const std::int64_t side : {1, 2}) {
        SCOPED_TRACE(side);
        Div1Fixture f;
        RTF_FLAG = 1;
        Div1Fixture::analysis(15, 1);
        ZARR31(comp::kFrontCladding) = 1;
        UHX_SIDE_GAVE_UP(side) = 1;
        B_FXTSR1("DO ", 11, 0);
        EXPECT_EQ(f.frame_keys().empty(), side == 1);
        EXPECT_EQ(words().section_stored, side == 1 ? 0 : 1);
    }
}

// ---- the words of the entry ----

// The allowable text by governing row and factor, with the factor in use
// written over record 3, word 4 of the work area; the equation keys with RTF
// output.
TEST(FixedDiv1Report, AllowableTextByGoverningRow) {
    struct Case {
        float row, factor;
        std::int64_t rtf;
        const char* text;
        float in_use;
    };
    // Record 3: word 2 holds 1.5, word 3 holds 3 (or what the analysis took).
    const Case cases[] = {{3, 2, 0, "1.5*S", 1.5f},         {0, 2, 0, "1.5*S", 1.5f},
                          {4, 2, 0, "2*Sy", 3.2f},          {4, 3, 0, "3*S", 3.2f},
                          {13, 1, 0, "3*S", 3.2f},          {3, 2, 1, "EQUATION00147", 1.5f},
                          {4, 2, 1, "EQUATION00148", 3.2f}, {4, 3, 1, "EQUATION00149", 3.2f}};
    for (const Case& c : cases) {
        Div1Fixture f;
        RTF_FLAG = c.rtf;
        Div1Fixture::analysis(15, 1, {{uxr::kDesignFactor, 1.5f}, {uxr::kFps, 3.2f}, {uxr::kSigmaFactor, c.factor}});
        UHX_CASE_STORE.gov_case = c.row;
        B_FXTSR1("DO ", 11, 0);
        EXPECT_EQ(words().allowable_text.trimmed(), c.text) << c.row << " " << c.factor << " " << c.rtf;
        EXPECT_EQ(COMPONENT_WORKAREA(uxr::kGovCase), c.row);
        EXPECT_EQ(COMPONENT_WORKAREA(uxr::kFactorInUse), c.in_use) << c.row << " " << c.factor;
    }
}

// Configuration letter, the gamma-b and T* texts: configuration a shows "0"
// even with RTF output (it has no key).
TEST(FixedDiv1Report, ConfigurationTexts) {
    struct Case {
        float config;
        std::int64_t rtf;
        const char *letter, *gamma_b, *mean_temperature;
    };
    const Case cases[] = {{1, 0, "a", "0", "(T'+T's+T'c)/3"},
                          {1, 1, "a", "0", "EQUATION00150"},
                          {2, 0, "b", "(Gc-C)/Do", "(T'+T's)/2"},
                          {2, 1, "b", "EQUATION00153", "EQUATION00151"},
                          {3, 0, "c", "(Gc-G1)/Do", "(T'+T's)/2"},
                          {4, 0, "d", "(Gc-Gs)/Do", "T'"},
                          {4, 1, "d", "EQUATION00155", "EQUATION00152"}};
    for (const Case& c : cases) {
        Div1Fixture f;
        RTF_FLAG = c.rtf;
        Div1Fixture::analysis(15, c.config);
        B_FXTSR1("DO ", 11, 0);
        EXPECT_EQ(words().config_letter.trimmed(), c.letter) << c.config << " " << c.rtf;
        EXPECT_EQ(words().gamma_b_text.trimmed(), c.gamma_b) << c.config << " " << c.rtf;
        EXPECT_EQ(words().mean_temperature_text.trimmed(), c.mean_temperature) << c.config << " " << c.rtf;
        EXPECT_EQ(words().gasketed_channel, c.config >= 2 ? 1 : 0) << c.config;
    }
}

// The delta texts: front head type 33 replaces both on tubesheet 11 only;
// the groove text follows the cladding thickness; the shell-side pressure
// term the radial-expansion option.
TEST(FixedDiv1Report, DeltaGrooveAndPressureTexts) {
    struct Case {
        std::int64_t tubesheet;
        float front_type, rear_type, cladding, option;
        const char *channel, *shell, *groove, *pressure;
    };
    const char* kChannel4 = "Dc**2 (1 - nu_c/2) / (4 Ec tc)";
    const char* kShell4 = "Ds**2 (1 - nu_s/2) / (4 Es ts)";
    const Case cases[] = {
        {11, 33, 0, 0, 0, "Dc**2 (1 - nu_c) / (8 Ec tc)", "Ds**2 (1 - nu_s) / (8 Es ts)", "MAX[(hg-ct),(0)]", "beta_s delta_s Ps"},
        {12, 0, 33, 0, 0, kChannel4, kShell4, "MAX[(hg-ct),(0)]", "beta_s delta_s Ps"},
        {12, 33, 0, 0.12f, 2, kChannel4, kShell4, "MAX[(hg-clad),(0)]", "betas*(deltas*Ps+(as**2/(Es*ts))*P*s)"},
        {11, 25, 0, 0.12f, 1, kChannel4, kShell4, "MAX[(hg-clad),(0)]", "beta_s delta_s Ps"},
    };
    for (const Case& c : cases) {
        Div1Fixture f;
        Div1Fixture::analysis(c.tubesheet == 11 ? 15 : 16, 2);
        ZTYP(comp::kFrontHeadCylinder) = c.front_type;
        ZTYP(comp::kRearHeadCylinder) = c.rear_type;
        ZTKS(c.tubesheet + 4) = c.cladding;
        RAW_INPUT(1610) = c.option;
        B_FXTSR1("DO ", c.tubesheet, 1);
        EXPECT_EQ(words().channel_delta_text.trimmed(), c.channel) << c.tubesheet << " " << c.front_type;
        EXPECT_EQ(words().shell_delta_text.trimmed(), c.shell) << c.tubesheet << " " << c.front_type;
        EXPECT_EQ(words().groove_text.trimmed(), c.groove) << c.cladding;
        EXPECT_EQ(words().shell_pressure_text.trimmed(), c.pressure) << c.option;
    }
}

// The cladding's name: blank when the tubesheet has no cladding material,
// not the name of the call before; the six names are the 60 first
// characters of the materials' names.
TEST(FixedDiv1Report, MaterialNames) {
    Div1Fixture f;
    Div1Fixture::analysis(15, 1, {{uxr::kTsMaterial, 1109}, {uxr::kTubeMaterial, 1109}});
    Div1Fixture::analysis(16, 1, {{uxr::kTsMaterial, 1109}});
    ZMAT(comp::kFrontCladding) = 1109.0f;
    B_FXTSR1("DO ", 11, 1);
    // SA-516 70 in the shipped set.
    const std::string name = "SA-516 Gr. 70 plate, carbon steel, K02700";
    EXPECT_EQ(words().names[fxname::kCladding - 1].trimmed(), name);
    EXPECT_EQ(words().names[fxname::kTubes - 1].trimmed(), name);
    EXPECT_EQ(words().names[fxname::kShell - 1].trimmed(), "");
    B_FXTSR1("DO ", 12, 1);
    EXPECT_EQ(words().names[fxname::kTubesheet - 1].trimmed(), name);
    EXPECT_EQ(words().names[fxname::kCladding - 1].trimmed(), "") << "tubesheet 12 has no cladding";
    EXPECT_EQ(words().names[fxname::kTubes - 1].trimmed(), "");
}

// The attachment sketch letter from the sketch code; the pattern entry.
TEST(FixedDiv1Report, SketchLetterAndPattern) {
    struct Case {
        float code;
        const char* letter;
        float layout;
        std::int64_t entry;
    };
    for (const Case& c : {Case{5, "e-1)", 1, 27}, Case{0, "c)", 2, 27}, Case{6, "e-2)", 3, 28}, Case{13, "l)", 4, 28},
                          Case{14, "", 4, 28}}) {
        Div1Fixture f;
        Div1Fixture::analysis(15, 1, {{uxr::kLayout, c.layout}});
        ZARR17(comp::kLongitudinalBaffle) = c.code;
        RAW_INPUT(1016) = 1;
        B_FXTSR1("DO ", 11, 0);
        EXPECT_EQ(words().sketch_letter.trimmed(), c.letter) << c.code;
        EXPECT_EQ(f.named("B_MB0145", "sketch"), c.letter) << c.code;
        EXPECT_EQ(words().pattern_entry, c.entry) << c.layout;
    }
}

// ---- governing marks ----

// Over the 13 rows of the result set, side and column: the largest shell and
// channel stresses by sign, the tube stress by the larger magnitude of its
// two values; the first of equal rows; no mark when nothing is above 0.
TEST(FixedDiv1Report, GoverningMarks) {
    struct Row {
        int row;
        float shell, channel, tube_min, tube_max;
    };
    struct Case {
        const char* what;
        std::vector<Row> rows;
        int shell, channel, tube;  // the marked row, 0 none
    };
    const Case cases[] = {
        {"rows 5 and 7 equal and largest: row 5", {{5, 120, 80, 10, 20}, {7, 120, 80, 20, 10}}, 5, 5, 5},
        {"signed stresses; tube magnitudes", {{2, -300, -300, -50, 5}, {9, 40, 30, 45, 0}}, 9, 9, 2},
        {"all 0: none", {}, 0, 0, 0},
        {"negative only: none for shell and channel", {{3, -5, -6, 0, -1}}, 0, 0, 3},
    };
    for (const Case& c : cases) {
        Div1Fixture f;
        Div1Fixture::analysis(16, 1);
        ZARR31(comp::kRearCladding) = 1;
        UHX_CASE_STORE.gov_var = 2;
        for (const Row& r : c.rows) {
            // Side 2 (tubesheet 12), result set 1, column 2; the same values in
            // column 1 and set 2 must not count.
            UHX_RESULT(uxt::kShellStress, 2, 2, r.row, 1) = r.shell;
            UHX_RESULT(uxt::kChannelStress, 2, 2, r.row, 1) = r.channel;
            UHX_RESULT(uxt::kTubeStressFtMin, 2, 2, r.row, 1) = r.tube_min;
            UHX_RESULT(uxt::kTubeStressFtMax, 2, 2, r.row, 1) = r.tube_max;
        }
        UHX_RESULT(uxt::kShellStress, 1, 2, 13, 1) = 1000.0f;
        UHX_RESULT(uxt::kShellStress, 2, 2, 12, 2) = 1000.0f;
        UHX_RESULT(uxt::kShellStress, 2, 1, 11, 1) = 1000.0f;
        B_FXTSR1("DO ", 12, 1);
        auto marked = [](int kind) {
            int at = 0;
            for (int r = 1; r <= kFxCaseRows; ++r) {
                const std::string_view m = words().mark(kind, r).trimmed();
                if (m == "max") at = at == 0 ? r : -1;
                else EXPECT_EQ(m, "") << r;
            }
            return at;
        };
        EXPECT_EQ(marked(fxmark::kShell), c.shell) << c.what;
        EXPECT_EQ(marked(fxmark::kChannel), c.channel) << c.what;
        EXPECT_EQ(marked(fxmark::kTube), c.tube) << c.what;
        EXPECT_EQ(marked(fxmark::kThickness), 0) << c.what;
    }
}

// ---- title and sketch pages ----

// RTF output: the title page and the configuration's sketch page on the
// same stream; text output neither. The page-pair counter is advanced once
// either way: starting at 1 (report option not 1) it gives a heading before
// the title page, at -1 none. The first data page after the two pages goes
// on a new page, where it would run theirs past the 62 lines of a sheet.
TEST(FixedDiv1Report, TitleAndSketchPages) {
    struct Case {
        std::int64_t rtf;
        float config, option;
        Strings outline;
    };
    const Case cases[] = {{1, 2, 2, {"PB", "B_IM0001", "B_IM0011", "PB"}},
                          {1, 1, 1, {"B_IM0001", "B_IM0010", "PB"}},
                          {1, 3, 1, {"B_IM0001", "B_IM0012", "PB"}},
                          {1, 4, 1, {"B_IM0001", "B_IM0013", "PB"}},
                          {1, 0, 1, {"B_IM0001"}},
                          {0, 2, 2, {"PB"}},  // the heading stands before the first data page
                          {0, 2, 1, {}}};
    for (const Case& c : cases) {
        Div1Fixture f;
        RTF_FLAG = c.rtf;
        ZDIMI(slot::kExchanger) = c.option;
        Div1Fixture::analysis(15, c.config);
        UHX_CASE_STORE.gov_case = 6;
        B_FXTSR1("DO ", 11, 0);
        Strings keys;
        for (const std::string& k : c.outline)
            if (k != "PB") keys.push_back(k);
        EXPECT_EQ(f.frame_keys(), keys) << c.rtf << " " << c.config;
        // Up to the first data page, which has no heading of its own.
        Strings outline = zto_outline(f.run.zto_lines(), {"B_IM0001", "B_IM0010", "B_IM0011", "B_IM0012",
                                                          "B_IM0013", "B_MB0048"});
        outline.erase(std::find(outline.begin(), outline.end(), "B_MB0048"), outline.end());
        EXPECT_EQ(outline, c.outline) << c.rtf << " " << c.config << " " << c.option;
        // -1 + 1 = 0 without a heading; 1 + 1 = 2 gives one and returns to 0.
        EXPECT_EQ(f.frame_counter(), 0) << c.rtf << " " << c.config << " " << c.option;
        if (keys.empty()) continue;
        const std::string title_of_both(bvos_at(13680, 24));
        EXPECT_EQ(f.named("B_IM0001", "heading"), trimmed_field(title_of_both));
        EXPECT_EQ(f.named("B_IM0001", "case"), "6");
        EXPECT_EQ(static_cast<int>(f.page("B_IM0001")->fields.size()), form_mark_count("B_IM0001"));
        if (keys.size() == 2) {
            EXPECT_EQ(f.page("B_IM0001")->fields, f.page(keys[1])->fields);
            EXPECT_EQ(form_mark_count(keys[1]), 0) << "a caption only";
        }
    }
}

// The title names the tubesheet when the tubesheets differ.
TEST(FixedDiv1Report, TitleNamesTheTubesheetWhenTheyDiffer) {
    Div1Fixture f;
    RTF_FLAG = 1;
    Div1Fixture::analysis(16, 3);
    B_FXTSR1("DO ", 12, 1);
    ASSERT_NE(f.page("B_IM0001"), nullptr);
    EXPECT_EQ(f.named("B_IM0001", "heading"), trimmed_field(std::string(frame_component_name(12))));
    EXPECT_EQ(f.frame_keys().back(), "B_IM0012");
}

// ---- applicability pages ----

// The attachment page, field by field (E items drop trailing zeros).
TEST(FixedDiv1Report, AttachmentPage) {
    struct Case {
        int units;
        float a, b, c, leg;
        Strings fields;
    };
    const Case cases[] = {
        // US: four decimals at most (code 8), a whole number keeping ".0"; SI: two.
        {1, 1.25f, 0.5f, 0.0f, 0.375f, {"b)", "1.25 in", "0.5 in", "0.0 in", "0.375 in"}},
        // 9.525 as a float lies just below 9.525: 9.52 at two decimals.
        {2, 31.75f, 12.7f, 0.0f, 9.525f, {"b)", "31.75 mm", "12.7 mm", "0 mm", "9.52 mm"}},
    };
    for (const Case& c : cases) {
        for (const auto& [joint_code, item1016] : {std::pair{2.0f, 0.0f}, {0.0f, 1.0f}}) {
            Div1Fixture f(c.units);
            Div1Fixture::analysis(15, 2);
            TUBESHEET_JOINT_CODE() = joint_code;
            RAW_INPUT(1016) = item1016;
            ZARR17(comp::kLongitudinalBaffle) = 2;
            ZARR16(cmw::kWeldA) = c.a;
            ZARR16(cmw::kWeldB) = c.b;
            ZARR16(cmw::kWeldC) = c.c;
            ZDIMI(cmw::kWeldLeg) = c.leg;
            B_FXTSR1("DO ", 11, 0);
            ASSERT_EQ(f.frame_keys(), Strings{"B_MB0145"}) << c.units;
            Strings got;
            for (const std::string& field : f.page("B_MB0145")->fields) got.push_back(trimmed_field(field));
            EXPECT_EQ(got, c.fields) << c.units;
            f.expect_templates_match();
        }
    }
}

// No condition met: none of the pages.
TEST(FixedDiv1Report, NoApplicabilityPageWithoutItsCondition) {
    Div1Fixture f;
    Div1Fixture::analysis(15, 2);
    TUBESHEET_JOINT_CODE() = 1.0f;
    RAW_INPUT(1016) = 2.0f;
    ZTYP(comp::kFrontHeadCylinder) = 25.0f;   // a cone head, but configuration b
    ZTYP(comp::kShell) = 60.0f;   // a two-diameter shell, but not a fixed unit
    EXCHANGER_TYPE() = 2.0f;
    B_FXTSR1("DO ", 11, 0);
    EXPECT_TRUE(f.frame_keys().empty());
    EXPECT_EQ(words().two_diameter_page, 0);
}

// The conical channel of configuration a: the result set's and side's cone
// values in the order angle, diameter (table 3), length (table 2), length
// needed (table 4); only for a head of type 25 without material on the
// tubesheet's own side.
TEST(FixedDiv1Report, ConicalChannelPage) {
    struct Case {
        int units;
        std::int64_t tubesheet;
        float front_type, front_material, rear_type;
        bool page;
        Strings fields;
    };
    const Case cases[] = {
        {1, 11, 25, 0, 0, true, {"30", "24.125 in", "8.0 in", "6.5 in"}},
        {2, 11, 25, 0, 0, true, {"30", "612.78 mm", "203.2 mm", "165.1 mm"}},
        {2, 12, 0, 0, 25, true, {"15.5", "500 mm", "100 mm", "90.25 mm"}},
        {2, 11, 25, 1109, 0, false, {}},  // the head has its own material
        {2, 12, 25, 0, 0, false, {}},     // the cone is on the other side
    };
    for (const Case& c : cases) {
        Div1Fixture f(c.units);
        const std::int64_t side = c.tubesheet - 10;
        Div1Fixture::analysis(c.tubesheet == 11 ? 120 : 121, 1);
        ZARR31(c.tubesheet + 4) = 2;  // the uncorroded set
        ZTYP(comp::kFrontHeadCylinder) = c.front_type;
        ZMAT(comp::kFrontHeadCylinder) = c.front_material;
        ZTYP(comp::kRearHeadCylinder) = c.rear_type;
        const float us[4] = {30.0f, 8.0f, 24.125f, 6.5f};
        const float si[4] = {30.0f, 203.2f, 612.78f, 165.1f};
        const float rear[4] = {15.5f, 100.0f, 500.0f, 90.25f};
        const float* values = side == 2 ? rear : c.units == 1 ? us : si;
        for (int n = 1; n <= 4; ++n) {
            UHX_CONE_DATA(n, side, 2) = values[n - 1];
            UHX_CONE_DATA(n, side, 1) = 1.0f;  // the corroded set is not printed
        }
        B_FXTSR1("DO ", c.tubesheet, 1);
        if (!c.page) {
            EXPECT_TRUE(f.frame_keys().empty()) << c.tubesheet << " " << c.front_material;
            continue;
        }
        ASSERT_EQ(f.frame_keys(), Strings{"B_MA0156"});
        EXPECT_EQ(f.page("B_MA0156")->reference, "ASME VIII-1 UHX-13");  // the rule the title names
        Strings got;
        for (const std::string& field : f.page("B_MA0156")->fields) got.push_back(trimmed_field(field));
        EXPECT_EQ(got, c.fields) << c.units << " " << c.tubesheet;
        f.expect_templates_match();
    }
}

// The two-diameter shell: the proportions the analysis compared and its
// verdict, as texts or their equation keys.
TEST(FixedDiv1Report, TwoDiameterPage) {
    struct Case {
        int units;
        float within;
        std::int64_t rtf;
        Strings fields;
    };
    const Case cases[] = {
        // 20 / 24 = 0.83333 (four decimals); 2.17 x 24 = 52.08; 49.25.
        {1, 1, 0, {"25.0", "0.8333", "49.25 in", "52.08 in", "meets the conditions of applicability", "can be used"}},
        // 500 / 600; 2.17 x 600 = 1302 at one decimal; 1250.5.
        {2, 0, 0, {"25.0", "0.8333", "1250.5 mm", "1302 mm", "does not meet the conditions of applicability",
                   "can not be used"}},
        {2, 0, 1, {"25.0", "0.8333", "1250.5 mm", "1302 mm", "EQUATION00562", "EQUATION00563"}},
        {2, 1, 1, {"25.0", "0.8333", "1250.5 mm", "1302 mm", "EQUATION00564", "EQUATION00565"}},
    };
    for (const Case& c : cases) {
        Div1Fixture f(c.units);
        RTF_FLAG = c.rtf;
        Div1Fixture::analysis(15, 2);
        ZTYP(comp::kShell) = 60.0f;
        ZDIMD(slot::kTubesheetTubeSide) = 25.0f;  // the cone angle as input processing left it
        ZDIMA(comp::kKettleReducer) = c.units == 1 ? 20.0f : 500.0f;
        TWO_DIAMETER_SHELL(tds::kLimitSmallInside) = c.units == 1 ? 24.0f : 600.0f;
        TWO_DIAMETER_SHELL(tds::kLimitLargeInside) = c.units == 1 ? 49.25f : 1250.5f;
        TWO_DIAMETER_SHELL(tds::kWithinLimits) = c.within;
        B_FXTSR1("DO ", 11, 0);
        const CapturedPage* p = f.page("B_MA0152");
        ASSERT_NE(p, nullptr);
        Strings got;
        for (const std::string& field : p->fields) got.push_back(trimmed_field(field));
        EXPECT_EQ(got, c.fields) << c.units << " " << c.within << " " << c.rtf;
        EXPECT_EQ(words().two_diameter_page, 1);
        EXPECT_EQ(TWO_DIAMETER_SHELL(tds::kConeAngle), 25.0f);
        EXPECT_EQ(static_cast<int>(p->fields.size()), form_mark_count("B_MA0152"));
    }
}

// The page-pair rule over the three pages: the conical-channel page neither
// tests nor advances the counter, so the three advance it twice.
TEST(FixedDiv1Report, PagePairHeadings) {
    struct Case {
        float option;
        Strings outline;
    };
    // Counter 1: the entry's step heads the first page (1 + 1 = 2); counter
    // -1: 0 at entry. Then the same: the data pages (a shell of two
    // diameters) step it five times from 0 (B_MB0048 none), a heading at the
    // second and the fourth; the attachment page takes it to 2: a heading;
    // the two-diameter page to 1.
    const Strings data = {"B_MB0048", "B_MB0049", "PB", "B_MB0153", "B_MB0104", "PB", "B_MB0152", "B_MB0050"};
    auto with_data = [&](Strings head) {
        head.insert(head.end(), data.begin(), data.end());
        for (const char* k : {"PB", "B_MB0145", "B_MA0156", "B_MA0152"}) head.push_back(k);
        return head;
    };
    const Case cases[] = {{2, with_data({"PB"})}, {1, with_data({})}};
    for (const Case& c : cases) {
        Div1Fixture f;
        ZDIMI(slot::kExchanger) = c.option;
        Div1Fixture::analysis(15, 1);
        RAW_INPUT(1016) = 1;
        ZTYP(comp::kShell) = 60.0f;
        ZTYP(comp::kFrontHeadCylinder) = 25.0f;
        B_FXTSR1("DO ", 11, 0);
        EXPECT_EQ(stretch_outline(zto_outline(f.run.zto_lines(),
                                              {"B_MB0048", "B_MB0049", "B_MB0153", "B_MB0104", "B_MB0152",
                                               "B_MB0050", "B_MB0145", "B_MA0156", "B_MA0152"})),
                  c.outline)
            << c.option;
        EXPECT_EQ(f.frame_counter(), 1);
    }
}

// ---- ligament efficiency ----

// mu* outside 0.1 to 0.6 (strictly) warns 886 with mu* for the tubesheet,
// and CURRENT_COMPONENT is what it was before.
TEST(FixedDiv1Report, LigamentEfficiencyWarning) {
    struct Case {
        float mu_star;
        bool warned;
    };
    for (const Case& c : {Case{0.65f, true}, Case{0.05f, true}, Case{0.6f, false}, Case{0.1f, false},
                          Case{0.35f, false}, Case{0.0f, false}, Case{-0.7f, false}}) {
        Div1Fixture f;
        Div1Fixture::analysis(16, 2, {{uxr::kMuStar, c.mu_star}});
        CURRENT_COMPONENT() = 5.0f;
        B_FXTSR1("DO ", 12, 1);
        const std::string text = f.results_text();
        const std::size_t at = text.find("Warning; 886;12;");
        EXPECT_EQ(at != std::string::npos, c.warned) << c.mu_star << text;
        if (at != std::string::npos) {
            const std::string line = text.substr(at, text.find('\n', at) - at);
            char value[32];
            std::snprintf(value, sizeof value, "%f", c.mu_star);
            EXPECT_NE(line.find(value), std::string::npos) << line;
        }
        EXPECT_EQ(CURRENT_COMPONENT(), 5.0f) << c.mu_star;
    }
}

// ---- the shipped fixed example ----

// The fixed example stores its analysis, so its report is reached, but none
// of these pages' conditions holds in it. A copy that asks for the
// attachment page (item 1016 = 1) with the weld rules of item 1003 = 1 and
// sketch 3 shows it: a = b = m, the larger of the 3/8 in shell and channel
// walls; no c and no fillet leg for that sketch.
TEST(FixedDiv1Report, ShippedExampleShowsTheAttachmentPage) {
    TempFolder work;
    std::string text = read_file(std::string(QEL_SOURCE_DIR) + "/examples/BEM_CS.ZTT");
    const std::string after = "\"Tubesheets\",\"rear tubesheet material: default code 1\",\"\",\"1\",1077,1";
    const auto at = text.find(after);
    ASSERT_NE(at, std::string::npos);
    const std::string eol = text.find("\r\n") != std::string::npos ? "\r\n" : "\n";
    text.insert(at + after.size(), eol + "\"Tubesheets\",\"attachment page\",\"\",\"1\",1016,1" + eol +
                                       "\"Tubesheets\",\"weld rules\",\"\",\"1\",1003,1" + eol +
                                       "\"Tubesheets\",\"attachment sketch\",\"\",\"1\",1107,3");
    write_file(work.file("BEM_CS.ZTT"), text);
    const std::string command = std::string(QEL_HOST_BINARY) + " " + work.file("BEM_CS.ZTT") + " >/dev/null 2>&1";
    ASSERT_TRUE(host_run_completed(std::system(command.c_str())));
    const std::string zto = read_file(work.file("BEM_CS.ZTO"));
    const std::string start = "[Section Start] DetTubesheets";
    const auto section = zto.find(start);
    ASSERT_NE(section, std::string::npos);
    Strings lines;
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
    // The attachment page follows the data pages.
    const auto attachment = std::find(lines.begin(), lines.end(), " TUBESHEET ATTACHMENT TO THE SHELL");
    ASSERT_NE(attachment, lines.end());
    EXPECT_EQ(lines.front(), start);
    const Strings expected = {
        " TUBESHEET ATTACHMENT TO THE SHELL",
        std::string(79, '-'),
        " Attachment sketch .........................................  c)",
        " Weld dimension ................................ a            0.375 in",
        " Weld dimension ................................ b            0.375 in",
        " Weld dimension ................................ c            0.0 in",
        " Fillet weld leg ...............................              0.0 in",
    };
    ASSERT_GE(lines.end() - attachment, static_cast<std::ptrdiff_t>(expected.size()));
    EXPECT_EQ(Strings(attachment, attachment + static_cast<std::ptrdiff_t>(expected.size())), expected);
}
