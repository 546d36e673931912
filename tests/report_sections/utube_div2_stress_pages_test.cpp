// The stress pages of the Division 2 U-tube tubesheet report (B_UTSR2):
// moments Mp, Mo, M, the tubesheet bending and shear stresses, the shell
// and channel stresses, their findings (793 shell, 780 channel) with the
// check pages, and the loading-case table of a gasketed unit, against the
// configuration-a unit of the fixture (US and SI); the notes and findings
// by loading case, the options of a differential-pressure design and of
// the primary-plus-secondary allowables, the pages of each letter and the
// shipped examples.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/component_master.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/tubesheet_results.h"
#include "common/utube_data.h"
#include "services/message_recorder.h"
#include "services/results_file.h"
#include "report_sections/u_tube/utube_div2_report.h"
#include "report_sections/u_tube/utube_div2_words.h"
#include "report_sections/utube_div2_fixture.h"
#include "test_support.h"

namespace {

using Strings = std::vector<std::string>;
constexpr double kPsiToNmm2 = 0.00689475729;  // 1 psi in N/mm2

// The configuration-a unit with its tube layout (Ap 300 in2, Cp 70 in, DL =
// 4 x 300 / 70 = 17.142857 in) and a tubesheet of 1.5 in (ZTKS(comp::kFrontTubesheet)).
void unit_a(double length, double stress) {
    fill_config_a(length, stress, 1);
    ZARR29(comp::kTubes) = static_cast<float>(300.0 * length * length);
    ZARR30(comp::kTubes) = static_cast<float>(70.0 * length);
    ZDIMF(comp::kTubes) = static_cast<float>(4.0 * 300.0 / 70.0 * length);
    ZTKS(comp::kFrontTubesheet) = static_cast<float>(1.5 * length);
}

// The fixture with a results file of its own and an empty message table,
// for the findings the pages record.
struct FindingsFixture : Div2Fixture {
    std::string results = run.work + "RUN.ZTR";
    FindingsFixture() {
        open_results_file(results.c_str());
        clear_message_table();
    }
    ~FindingsFixture() { close_results_file(); }
    std::string results_text() const {
        std::fflush(RESULTS_FILE);
        return read_file(results);
    }
};

Strings fields_of(const Div2Fixture& f, const std::string& key) {
    Strings got;
    const CapturedPage* p = f.page(key);
    if (p == nullptr) return {"<none>"};
    for (const std::string& field : p->fields) got.push_back(trimmed_field(field));
    return got;
}

// Per-case words of the printed condition (1) and combination (1).
void set_cases(int first, std::vector<float> values) {
    for (int i = 1; i <= 4; ++i) UTUBE_CASE(first, 1, 1, i) = values[static_cast<std::size_t>(i - 1)];
}

const std::string kChannelNote = "** Channel stress exceeds the allowable stress **";
const std::string kShellNote = "** Shell stress exceeds the allowable stress **";
const std::string kBendingNote = "** Tubesheet bending stress exceeds the allowable stress **";
const std::string kThinNote = "** Tubesheet is thinner than the required thickness **";
const std::string kDifferentialNote = "Designed for the differential pressure of the shell and tube sides";

}  // namespace

// The configuration-a unit field by field. By hand (US; SI with lengths x
// 25.4 and stresses x 0.00689475729), F = 1.662414, M* = 15.4067 (SI 68.533):
//   Mp = (15.4067 - 22.75**2/32 x 1.662414 x (150 - 250)) / 2.662414 = 1015.68 ("1016"; SI 4517.98)
//   Mo = 1015.68 + 22.75**2/64 x 3.35 x (-100) = -1693.43 ("-1693"; SI -7532.77); M = 1693.43
//   sigma = 6 x 1693.43 / (0.292403 x (1.5 - 0.0625)**2) = 16815.97 psi ("16816"; SI 115.94)
//   dP = 100 psi (SI 0.69); 3.2 x 20000 x 0.2 x 1.5 / 22.75 = 843.96 ("844"; SI 5.82)
//   tau = 1/(4 x 0.2) x 22.75/1.5 x 100 = 1895.83 ("1896"; SI 13.07); 0.8 S = 16000 (SI 110.32)
//   sigma_s,m = 23.5**2 / (4 x 0.25 x 23.75) x 150 = 3487.89 ("3488"; SI 24.05)
//   sigma_s,b = 6/0.25**2 x 59564.2 x [0.746026 x 1.68248e-5 x 150 + 6 x 0.65/8370000
//     x 22.75/3.375 x (1 + 0.559519) x (1015.68 + 16.1738 x (-100))] = -6086.95 ("-6087"; SI -41.97)
//   sigma_s = 3487.89 + 6086.95 = 9574.85 ("9575"; SI 66.02)
//   sigma_c,m = 23.5**2 / (4 x 0.3125 x 23.8125) x 250 = 4638.32 ("4638"; SI 31.98)
//   sigma_c,b = 6/0.3125**2 x 103917.8 x [0.666390 x 1.34599e-5 x 250 - 6 x 0.65/8370000
//     x 22.75/3.375 x (1 + 0.499792) x (-602.70)] = 32413.61 ("32414"; SI 223.48)
//   sigma_c = 37051.93 ("37052"; SI 255.46) above 1.5 Sc = 30000 (SI 206.84): row 53
//   Ap 300 in2 (SI 193548 mm2), Cp 70 in (1778 mm), DL 17.142857 in (435.43 mm)
TEST(UtubeDiv2StressPages, ConfigurationAFieldByField) {
    struct Case {
        int units;
        double length, stress;
        std::vector<std::pair<std::string, Strings>> pages;
    };
    // E* (8370000.5 held in single precision) prints as a modulus, to four
    // significant digits: 8370000.
    const std::vector<Case> cases = {
        {1, 1.0, 1.0,
         {{"B_RL0118", {"15", "22.75", "1.6624", "150", "250", "1.6624", "1016", "lbf*in", "in", "1016", "22.75",
                        "0.35", "150", "250", "-1693", "lbf*in", "in", "1016", "-1693", "1693", "lbf*in", "in",
                        "Last pass (elastic), loading case 3: Es 27900000, Ec 27900000 psi"}},
          {"B_RL0119", {"1693", "0.2924", "1.5", "0.0625", "16816 psi", "", "16816 psi", "<=", "40000 psi", "", "", "", ""}},
          {"B_RL0120", {"300 in2", "70.0 in", "17.1429 in", "22.75 in", "22.75 in", "0.2", "100 psi", "844 psi", "0.2", "22.75", "1.5", "100", "1896 psi", "1896 psi", "<=", "16000 psi", "", ""}},
          {"B_RL0121", {"23.5", "0.25",  "23.5",  "0.25", "150",   "3488 psi", "59564", "0.25",
                        "0.746", "0.00002", "150", "0.35", "8370000", "22.75", "1.5", "1.5",
                        "0.746", "1016", "22.75", "-100", "-6087 psi", "3488", "6087", "9575 psi",
                        "Pass: elastic (Es 27900000, Ec 27900000 psi); ks and Mp of that pass", "", "", ""}},
          {"B_RL0122", {"23.5",   "0.3125",  "23.5", "0.3125", "250",   "4638 psi", "103918", "0.3125",
                        "0.6664", "0.00001", "250",  "0.35",   "8370000", "22.75", "1.5",  "1.5",
                        "0.6664", "1016",    "22.75", "-100",  "32414 psi", "4638", "32414", "37052 psi",
                        "Pass: elastic (Es 27900000, Ec 27900000 psi); kc and Mp of that pass", "", "", ""}},
          {"B_RL0124", {"", "9575 psi", "Allowable 1.5 Ss (elastic check, Es kept)", "30000 psi", kChannelNote,
                        "37052 psi", "Allowable 1.5 Sc (elastic check, Ec kept)", "30000 psi"}}}},
        {2, 25.4, kPsiToNmm2,
         {{"B_RL0118", {"69", "577.85", "1.6624", "1.034", "1.724", "1.6624", "4518", "N*mm", "mm", "4518", "577.85",
                        "0.35", "1.034", "1.724", "-7533", "N*mm", "mm", "4518", "-7533", "7533", "N*mm", "mm",
                        "Last pass (elastic), loading case 3: Es 192400, Ec 192400 N/mm2"}},
          {"B_RL0119", {"7533", "0.2924", "38.1", "1.59", "115.94 N/mm2", "", "115.94 N/mm2", "<=", "275.79 N/mm2", "", "", "", ""}},
          {"B_RL0120", {"193548 mm2", "1778 mm", "435.43 mm", "577.85 mm", "577.85 mm", "0.2", "0.69 N/mm2", "5.82 N/mm2", "0.2", "577.85", "38.1", "0.69", "13.07 N/mm2", "13.07 N/mm2", "<=", "110.32 N/mm2", "", ""}},
          {"B_RL0121", {"596.9", "6.35", "596.9", "6.35", "1.034", "24.05 N/mm2", "264955", "6.35",
                        "0.0294", "0.062", "1.034", "0.35", "57710", "577.85", "38.1", "38.1",
                        "0.0294", "4518", "577.85", "-0.69", "-41.97 N/mm2", "24.05", "41.97", "66.02 N/mm2",
                        "Pass: elastic (Es 192400, Ec 192400 N/mm2); ks and Mp of that pass", "", "", ""}},
          {"B_RL0122", {"596.9", "7.94", "596.9", "7.94", "1.724", "31.98 N/mm2", "462249", "7.94",
                        "0.0262", "0.0496", "1.724", "0.35", "57710", "577.85", "38.1", "38.1",
                        "0.0262", "4518", "577.85", "-0.69", "223.48 N/mm2", "31.98", "223.48", "255.46 N/mm2",
                        "Pass: elastic (Es 192400, Ec 192400 N/mm2); kc and Mp of that pass", "", "", ""}},
          {"B_RL0124", {"", "66.02 N/mm2", "Allowable 1.5 Ss (elastic check, Es kept)", "206.84 N/mm2",
                        kChannelNote, "255.46 N/mm2", "Allowable 1.5 Sc (elastic check, Ec kept)", "206.84 N/mm2"}}}},
    };
    for (const Case& c : cases) {
        Div2Fixture f(c.units);
        unit_a(c.length, c.stress);
        B_UTSR2("DO ", 11);
        for (const auto& [key, fields] : c.pages) EXPECT_EQ(fields_of(f, key), fields) << key << " units " << c.units;
        f.expect_templates_match();
    }
}

// The pages after M* of each letter: d its loading-case table, a both
// stress pages and the check of both, b the shell and its check, e the
// channel and its check; a letter of none of them the three tubesheet
// pages only.
TEST(UtubeDiv2StressPages, PagesByLetter) {
    struct Case {
        float code;
        Strings keys;
    };
    const std::vector<Case> cases = {
        {3, {"B_RL0112", "B_RL0118", "B_RL0119", "B_RL0120", "B_RL0121", "B_RL0122", "B_RL0124"}},
        {1, {"B_RL0113", "B_RL0118", "B_RL0119", "B_RL0120", "B_RL0121", "B_RL0125"}},
        {0, {"B_RL0115", "B_RL0118", "B_RL0119", "B_RL0120", "B_RL0127"}},
        {2, {"B_RL0116", "B_RL0118", "B_RL0119", "B_RL0120", "B_RL0123", "B_RL0126"}},
        {9, {"B_RL0118", "B_RL0119", "B_RL0120"}},
    };
    for (const Case& c : cases) {
        Div2Fixture f;
        unit_a(1.0, 1.0);
        UTUBE_DATA(utd::kConfigurationCode) = c.code;
        B_UTSR2("DO ", 11);
        Strings later;
        bool seen = false;
        for (const std::string& k : f.report_keys()) {
            if (k == "B_RL0128") break;  // the loading-case tables follow
            if (seen) later.push_back(k);
            seen = seen || k == "B_RL0111";
        }
        EXPECT_EQ(later, c.keys) << c.code;
        // (A letter of none of a, b, d, e leaves the operand groups off the
        // ratio page; only its stress pages are compared here.)
        for (const std::string& key : c.keys)
            EXPECT_EQ(static_cast<int>(f.page(key)->fields.size()), form_mark_count(key)) << key;
    }
}

// A heading before every second page step from the F page on, pages or not:
// letter a steps before B_RL0118, B_RL0119, B_RL0120, then once (B_RL0121),
// once (B_RL0122), once (check page) and once (no table: the counter stands
// at 1, no break); letter b takes a
// step without a page after B_RL0121, so its check page comes two steps
// after it; letter d goes from B_RL0120 to its table with one step.
TEST(UtubeDiv2StressPages, HeadingRhythm) {
    const Strings keys = {"B_RL0111", "B_RL0112", "B_RL0113", "B_RL0115", "B_RL0116", "B_RL0118", "B_RL0119",
                          "B_RL0120", "B_RL0121", "B_RL0122", "B_RL0123", "B_RL0124", "B_RL0125", "B_RL0126",
                          "B_RL0127"};
    struct Case {
        float code;
        Strings outline;  // from the F page on
    };
    const std::vector<Case> cases = {
        {3, {"B_RL0111", "PB", "B_RL0112", "B_RL0118", "PB", "B_RL0119", "B_RL0120", "PB", "B_RL0121", "B_RL0122",
             "PB", "B_RL0124"}},
        {1, {"B_RL0111", "PB", "B_RL0113", "B_RL0118", "PB", "B_RL0119", "B_RL0120", "PB", "B_RL0121", "PB",
             "B_RL0125"}},
        {0, {"B_RL0111", "PB", "B_RL0115", "B_RL0118", "PB", "B_RL0119", "B_RL0120", "PB", "B_RL0127"}},
    };
    for (const Case& c : cases) {
        Div2Fixture f;
        unit_a(1.0, 1.0);
        UTUBE_DATA(utd::kConfigurationCode) = c.code;
        B_UTSR2("DO ", 11);
        Strings outline = zto_outline(f.run.zto_lines(), keys);
        outline.erase(outline.begin(), std::find(outline.begin(), outline.end(), "B_RL0111"));
        // With the page writer's breaks where a form would run its page past
        // a sheet.
        EXPECT_TRUE(with_added_page_breaks(outline, c.outline)) << c.code << ": " << testing::PrintToString(outline);
    }
}

// The notes of the bending page: the stress note when |sigma| of a loading
// case that counts is above 2S (40000 psi), the thickness note when
// ZTKS(comp::kFrontTubesheet) (1.5 in) is below the largest required bending thickness, the
// differential-pressure note under item 101 = 2, where only case 3 counts.
TEST(UtubeDiv2StressPages, BendingNotes) {
    struct Case {
        const char* what;
        float item101;
        std::vector<float> sigma, h_bend;
        std::string stress_note, thickness_note, differential_note;
    };
    const std::vector<Case> cases = {
        {"within", 0, {100, 200, 16816, 300}, {1, 1, 1.4f, 1}, "", "", ""},
        // All four negative, one beyond 2S in magnitude.
        {"negative", 0, {-100, -200, -40001, -300}, {1, 1, 1, 1}, kBendingNote, "", ""},
        {"equal to 2S", 0, {40000, 0, 0, 0}, {1.5f, 0, 0, 0}, "", "", ""},
        {"another case", 0, {0, 0, 16816, 40001}, {0, 1.51f, 0, 0}, kBendingNote, kThinNote, ""},
        {"differential, case 1", 2, {40001, 0, 16816, 0}, {1.6f, 0, 1, 1.6f}, "", "", kDifferentialNote},
        {"differential, case 3", 2, {0, 0, 40001, 0}, {0, 0, 1.6f, 0}, kBendingNote, kThinNote, kDifferentialNote},
    };
    for (const Case& c : cases) {
        Div2Fixture f;
        unit_a(1.0, 1.0);
        RAW_INPUT(101) = c.item101;
        set_cases(utd::kSigma, c.sigma);
        set_cases(utd::kHBend, c.h_bend);
        B_UTSR2("DO ", 11);
        EXPECT_EQ(f.field("B_RL0119", 6), c.stress_note) << c.what;
        // After |sigma|, its relation, 2S and its mark.
        EXPECT_EQ(f.field("B_RL0119", 11), c.thickness_note) << c.what;
        EXPECT_EQ(f.field("B_RL0119", 12), c.differential_note) << c.what;
    }
}

// The findings of the shell (793, component 1) and channel (780, component
// 2) stresses, 1.5 S = 30000 and SPS = 60000 psi: a case whose modulus the
// analysis kept is checked against 1.5 S, a case with a reduced modulus (or
// every case under item 1654 = 2) against SPS; under item 101 = 2 only
// case 3 counts. The message is told by the failed case of the largest
// ratio (cases 1 and 2: 32000/30000 over 31000/30000), with its case; the
// check page's note follows the findings; CURRENT_COMPONENT is put back.
TEST(UtubeDiv2StressPages, Findings) {
    struct Case {
        const char* what;
        float item101, item1654;
        std::vector<float> shell, channel;
        std::vector<float> shell_modulus;  // Es of the cases (27.9e6 kept)
        std::string shell_line, channel_line;
        bool shell_note, channel_note;
    };
    const float e = 27.9e6f, reduced = 20.0e6f;
    const std::vector<Case> cases = {
        {"none", 0, 0, {0, 0, 9575, 0}, {0, 0, 29000, 0}, {e, e, e, e}, "", "", false, false},
        {"channel, elastic case 1", 0, 0, {0, 0, 9575, 0}, {37052, 0, 29000, 0}, {e, e, e, e}, "",
         "Message,Warning; 780; 2;37052.000000; 1;30000.000000; 1,0", false, true},
        {"shell cases 1 and 2", 0, 0, {31000, 32000, 9575, 0}, {0, 0, 0, 0}, {e, e, e, e},
         "Message,Warning; 793; 1;32000.000000; 2;30000.000000; 1,0", "", true, false},
        {"reduced modulus below SPS", 0, 0, {0, 50000, 9575, 0}, {0, 0, 0, 0}, {e, reduced, e, e}, "", "", false,
         false},
        {"reduced modulus above SPS", 0, 0, {0, 65000, 9575, 0}, {0, 0, 0, 0}, {e, reduced, e, e},
         "Message,Warning; 793; 1;65000.000000; 2;60000.000000; 1,0", "", true, false},
        {"item 1654: SPS for every case", 0, 2, {50000, 0, 9575, 0}, {0, 0, 0, 0}, {e, e, e, e}, "", "", false,
         false},
        {"differential, case 4 only", 2, 0, {0, 0, 9575, 31000}, {0, 0, 0, 31000}, {e, e, e, e}, "", "", false,
         false},
        {"differential, case 3", 2, 0, {0, 0, 31000, 0}, {0, 0, 0, 0}, {e, e, e, e},
         "Message,Warning; 793; 1;31000.000000; 3;30000.000000; 1,0", "", true, false},
        {"differential, reduced case 3 then case 4", 2, 0, {0, 0, 61000, 0}, {0, 0, 0, 0}, {e, e, reduced, reduced},
         "Message,Warning; 793; 1;61000.000000; 3;60000.000000; 1,0", "", true, false},
    };
    for (const Case& c : cases) {
        FindingsFixture f;
        unit_a(1.0, 1.0);
        RAW_INPUT(101) = c.item101;
        RAW_INPUT(1654) = c.item1654;
        set_cases(utd::kSigmaS, c.shell);
        set_cases(utd::kSigmaC, c.channel);
        set_cases(utd::kEsCase, c.shell_modulus);
        set_cases(utd::kEcCase, {e, e, e, e});
        CURRENT_COMPONENT() = 5.0f;
        B_UTSR2("DO ", 11);
        const std::string text = f.results_text();
        for (const auto& [line, number] : {std::pair{c.shell_line, " 793;"}, std::pair{c.channel_line, " 780;"}}) {
            if (line.empty()) {
                EXPECT_EQ(text.find(number), std::string::npos) << c.what << "\n" << text;
            } else {
                EXPECT_NE(text.find(line), std::string::npos) << c.what << "\n" << text;
                // Once, though later cases record it again.
                EXPECT_EQ(text.find(number), text.rfind(number)) << c.what;
            }
        }
        EXPECT_EQ(f.field("B_RL0124", 1), c.shell_note ? kShellNote : "") << c.what;
        EXPECT_EQ(f.field("B_RL0124", 5), c.channel_note ? kChannelNote : "") << c.what;
        EXPECT_EQ(CURRENT_COMPONENT(), 5.0f) << c.what;
    }
}

// The allowable beside the governing stress on the check pages: the one
// the loading-case table gives that case, SPS where the side's modulus of
// the case was reduced (Ec 0.8 x 27.9E6 here), else 1.5 S, whatever the
// case's number; its label says which, with its unit label in every case.
TEST(UtubeDiv2StressPages, CheckPageAllowable) {
    struct Case {
        float code, governing;
        bool reduced;
        std::string key;
        Strings fields;
    };
    const std::string sps_c = "Allowable SPS,c (Ec of the case reduced)";
    const std::string elastic_c = "Allowable 1.5 Sc (elastic check, Ec kept)";
    const std::string sps_s = "Allowable SPS,s (Es of the case reduced)";
    const std::string elastic_s = "Allowable 1.5 Ss (elastic check, Es kept)";
    const std::vector<Case> cases = {
        {2, 2, true, "B_RL0126", {kChannelNote, "0 psi", sps_c, "60000 psi"}},  // case 3 failed
        {2, 2, false, "B_RL0126", {kChannelNote, "0 psi", elastic_c, "30000 psi"}},
        {2, 3, false, "B_RL0126", {kChannelNote, "37052 psi", elastic_c, "30000 psi"}},
        {2, 3, true, "B_RL0126", {"", "37052 psi", sps_c, "60000 psi"}},  // below SPS,c: no note
        {1, 1, false, "B_RL0125", {"", "0 psi", elastic_s, "30000 psi"}},
        {1, 4, true, "B_RL0125", {"", "0 psi", sps_s, "60000 psi"}},
    };
    for (const Case& c : cases) {
        Div2Fixture f;
        unit_a(1.0, 1.0);
        UTUBE_DATA(utd::kConfigurationCode) = c.code;
        UTUBE_DATA(utd::kGoverningCase) = c.governing;
        const int k = static_cast<int>(c.governing);
        const float e = UTUBE_DATA(utd::kEs);
        UTUBE_CASE(utd::kEsCase, 1, 1, k) = UTUBE_CASE(utd::kEcCase, 1, 1, k) = c.reduced ? 0.8f * e : e;
        B_UTSR2("DO ", 11);
        EXPECT_EQ(fields_of(f, c.key), c.fields) << c.key << " " << c.governing << " " << c.reduced;
        f.expect_templates_match();
    }
}

// The loading-case table of a gasketed unit: 3 header fields, 21 unit
// labels and 68 columns; under item 101 = 2 columns 1, 2 and 4 are dashes.
TEST(UtubeDiv2StressPages, LoadingCaseTable) {
    for (const float item101 : {0.0f, 2.0f}) {
        Div2Fixture f;
        unit_a(1.0, 1.0);
        UTUBE_DATA(utd::kConfigurationCode) = 0.0f;
        RAW_INPUT(101) = item101;
        set_cases(utd::kPsCase, {0, 150, 150, -15});
        for (int k = 1; k <= 4; ++k) TSR_ASME_TABLE(k, 1) = 1000.0f * static_cast<float>(k);
        B_UTSR2("DO ", 11);
        const Strings got = fields_of(f, "B_RL0127");
        ASSERT_EQ(got.size(), 92u) << item101;
        EXPECT_EQ(got[1], "d");
        EXPECT_EQ(got[2], "3");
        const auto row = [&](std::size_t first) { return Strings(got.begin() + first, got.begin() + first + 4); };
        if (item101 == 2.0f) {
            EXPECT_EQ(row(4), (Strings{"-", "-", "150", "-"}));                 // Ps' (E00L2200)
            EXPECT_EQ(row(20), (Strings{"-", "-", "3000", "-"}));               // W*
            EXPECT_EQ(row(54), (Strings{"-", "-", "40000", "-"}));              // 2S
            EXPECT_EQ(row(88), (Strings{"-", "-", "0.1777", "-"}));             // h shear: 22.75 x 100 / 12800
        } else {
            EXPECT_EQ(row(4), (Strings{"0", "150", "150", "-15"}));
            EXPECT_EQ(row(20), (Strings{"1000", "2000", "3000", "4000"}));
            EXPECT_EQ(row(54), (Strings{"40000", "40000", "40000", "40000"}));
            EXPECT_EQ(row(88), (Strings{"0.0", "0.0", "0.1777", "0.0"}));
        }
        EXPECT_EQ(got[3], "psi");
        EXPECT_EQ(got[19], "lbf");  // the bolt load's label
        f.expect_templates_match();
    }
}

// Both conditions printed (item 331 = 2): the second call finds the shell
// overstressed again, but the run's message table sends 793 once, with the
// stress of the first call; each call's note follows its own findings.
TEST(UtubeDiv2StressPages, FindingOncePerRun) {
    FindingsFixture f;
    RAW_INPUT(331) = 2.0f;
    fill_config_a(1.0, 1.0, 1);
    fill_config_a(1.0, 1.0, 2, 0.25, 0.125);
    for (int c = 1; c <= 2; ++c) {
        UTUBE_CASE(utd::kSigmaS, c, 1, 3) = c == 1 ? 31000.0f : 32000.0f;
        UTUBE_CASE(utd::kEsCase, c, 1, 3) = UTUBE_DATA(utd::kEs);
        UTUBE_CASE(utd::kSigmaC, c, 1, 3) = 0.0f;
    }
    B_UTSR2("DO ", 1);
    B_UTSR2("DO ", 2);
    const std::string text = f.results_text();
    // Case 3 of condition 1, the first call's.
    const std::string line = "Message,Warning; 793; 1;31000.000000; 3;30000.000000; 1,0";
    EXPECT_NE(text.find(line), std::string::npos) << text;
    EXPECT_EQ(text.find(" 793;"), text.rfind(" 793;")) << text;
    EXPECT_EQ(f.field("B_RL0124", 1, 1), kShellNote);
    EXPECT_EQ(f.field("B_RL0124", 1, 2), kShellNote);
    EXPECT_EQ(f.field("B_RL0124", 2, 2), "32000 psi");
}
