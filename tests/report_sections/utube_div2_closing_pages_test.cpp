// The closing pages of the Division 2 U-tube tubesheet report (B_UTSR2):
// the loading-case tables of a tubesheet integral with its shell or channel
// (B_RL0128 to B_RL0133) against the configuration-a unit of the fixture (US
// and SI), the dashes of a differential-pressure design, the allowable rows
// of the shell and channel stresses by modulus and elastic-plastic option,
// the tables of each letter with the page step after them, and the
// extension (B_MB0001) and untubed-segment (B_MB0054) pages with their
// conditions and fields.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/component_master.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/tubesheet_results.h"
#include "common/part_checks.h"
#include "report_sections/frame/tubesheet_closing_pages.h"
#include "common/untubed_plate_data.h"
#include "common/utube_data.h"
#include "report_sections/u_tube/utube_div2_report.h"
#include "report_sections/u_tube/utube_div2_words.h"
#include "report_sections/utube_div2_fixture.h"

namespace {

using Strings = std::vector<std::string>;
constexpr double kPsiToNmm2 = 0.00689475729;  // 1 psi in N/mm2
constexpr double kLbfToN = 4.4482216;         // 1 lbf in N

Strings fields_of(const Div2Fixture& f, const std::string& key, int occurrence = 1) {
    Strings got;
    const CapturedPage* p = f.page(key, occurrence);
    if (p == nullptr) return {"<none>"};
    for (const std::string& field : p->fields) got.push_back(trimmed_field(field));
    return got;
}

// The rows of a page, one after the other.
Strings join(std::initializer_list<Strings> rows) {
    Strings all;
    for (const Strings& row : rows) all.insert(all.end(), row.begin(), row.end());
    return all;
}

// Per-case words of the printed condition (1) and combination (1).
void set_cases(int first, std::vector<float> values) {
    for (int i = 1; i <= 4; ++i) UTUBE_CASE(first, 1, 1, i) = values[static_cast<std::size_t>(i - 1)];
}

// W* of loading cases 1 to 4 (the flange load table's first column).
void set_bolt_loads(std::vector<float> loads) {
    for (int i = 1; i <= 4; ++i) TSR_ASME_TABLE(i, 1) = loads[static_cast<std::size_t>(i - 1)];
}

// Page steps taken so far: two per heading (each heading moves the running
// page number on; a page break before no further page is never written, so
// the .ZTO does not count them all) plus the counter's rest. Differences
// between runs of one letter count the steps of the closing pages (the
// title headings are the same in both).
int steps() {
    return 2 * static_cast<int>(RUN_CONTROL(rc::kPageWord)) + static_cast<int>(UTUBE_DIV2_WORDS.page_counter);
}

const std::string kDash = "-";

}  // namespace

// The six tables of configuration a, field by field. Loading case 3 holds
// the fixture's values; cases 1, 2 and 4 hold 9999 in the arrays the
// fixture marks (pressures, Mts, moduli, coefficients, moments, dP, the
// shear limit and diameter, tau) and 0 in the others (stresses and required
// thicknesses). By hand (US; SI with lengths x 25.4 and stresses x
// 0.00689475729), case 3, Ds = Dc 23.5, ts 0.25, tc 0.3125, h 1.5, Do 22.75 in:
//   Mts = 22.75**2/16 x (0.032967 x 2.067021) x (150 - 250) = -220.43 ("-220"; SI -980.51)
//   betas = 1.817121 / sqrt(23.75 x 0.25) = 0.7460 ("0.746"; SI 0.0294), betac 0.6664 (SI 0.0262)
//   lambdas = 6 x 23.5 / 3.375 x 59564.2 x (1 + 1.119 + 0.626) = 6831229 (SI 47100)
//   1000 deltas = 1000 x 23.5**2 / (4 x 27.9e6 x 0.25) x 0.85 = 0.01682 (SI 61.98)
//   1000 deltac = 1000 x 23.5**2 / (4 x 27.9e6 x 0.3125) x 0.85 = 0.01346 (SI 49.59)
//   omegas = 1.032967 x 59564.2 x 0.746 x 1.68248e-5 x 2.119 = 1.6365 (SI 1055.8), omegac 1.92524 (SI 1242.09)
//   M* = -220.43 + 1.92524 x 250 - 1.6365 x 150 = 15.41 ("15"; SI 69)
//   required h = sqrt(6 x 1693.43 / (40000 x 0.292403)) + 0.0625 = 0.9945 in (SI 25.26 mm)
//   required h, shear = 22.75 x 100 / (4 x 0.2 x 16000) = 0.1777 in (SI 4.51 mm)
// W* 0, 1000, 2000, 0 (lbf; N in SI: the table is in run units already).
TEST(UtubeDiv2ClosingPages, ConfigurationAFieldByField) {
    struct Case {
        int units;
        double length, stress;
        std::vector<std::pair<std::string, Strings>> pages;
    };
    const std::string n = "9999";
    const std::string m = "9999000";  // 1000 x 9999
    const std::vector<Case> cases = {
        {1, 1.0, 1.0,
         {{"B_RL0128", {"Front tubesheet", "a", "3", "psi", n, n, "150", n, "psi", n, n, "250", n, "lbf*in", "in",
                        n, n, "-220", n}},
          {"B_RL0129", join({{"psi"},
                             {n, n, "27900000", n},
                             {"0.746", "0.746", "0.746", "0.746"},
                             {"lbf", n, n, "59564", n},
                             {"psi", n, n, "6831229", n},
                             {m, m, "0.01682", m},
                             {"in2", n, n, "1.6365", n}})},
          {"B_RL0130", join({{"psi"},
                             {n, n, "27900000", n},
                             {"0.6664", "0.6664", "0.6664", "0.6664"},
                             {"lbf", n, n, "103918", n},
                             {"psi", n, n, "10850023", n},
                             {m, m, "0.01346", m},
                             {"in2", n, n, "1.92524", n}})},
          {"B_RL0131", join({{"lbf", "0", "1000", "2000", "0"},
                             {"lbf*in", "in", n, n, "15", n},
                             {"lbf*in", "in", n, n, "1016", n},
                             {"lbf*in", "in", n, n, "-1693", n},
                             {"lbf*in", "in", n, n, "1693", n},
                             {"psi", "0", "0", "16816", "0"},
                             {"psi", "40000", "40000", "40000", "40000"},
                             {"in", "0.0", "0.0", "0.9945", "0.0"},
                             {"psi", n, n, "100", n},
                             {n, n, "844", n},
                             {"in", "9999.0", "9999.0", "22.75", "9999.0"},  // E00L8200 keeps a decimal in US
                             {"psi", n, n, "1896", n},
                             {"psi", "16000", "16000", "16000", "16000"},
                             {"in", "0.0", "0.0", "0.1777", "0.0"}})},
          // Cases 1, 2 and 4 hold a modulus other than Es (9999): SPS.
          {"B_RL0132", join({{"psi", "0", "0", "3488", "0"},
                             {"psi", "0", "0", "-6087", "0"},
                             {"psi", "0", "0", "9575", "0"},
                             {"psi", kDash, kDash, "30000", kDash},
                             {"60000", "60000", kDash, "60000"},
                             {"SPS,s is 3 Ss, not below 2 Sy,s.", ""}})},
          {"B_RL0133", join({{"psi", "0", "0", "4638", "0"},
                             {"psi", "0", "0", "32414", "0"},
                             {"psi", "0", "0", "37052", "0"},
                             {"psi", kDash, kDash, "30000", kDash},
                             {"60000", "60000", kDash, "60000"},
                             {"SPS,c is 3 Sc, not below 2 Sy,c.", ""}})}}},
        {2, 25.4, kPsiToNmm2,
         {{"B_RL0128", {"Front tubesheet", "a", "3", "N/mm2", n, n, "1.03", n, "N/mm2", n, n, "1.72", n, "N*mm", "mm",
                        n, n, "-981", n}},
          {"B_RL0129", join({{"N/mm2"},
                             {n, n, "192400", n},
                             {"0.0294", "0.0294", "0.0294", "0.0294"},
                             {"N", n, n, "264955", n},
                             {"N/mm2", n, n, "47100", n},
                             {m, m, "61.98", m},
                             {"mm2", n, n, "1055.8", n}})},
          {"B_RL0130", join({{"N/mm2"},
                             {n, n, "192400", n},
                             {"0.0262", "0.0262", "0.0262", "0.0262"},
                             {"N", n, n, "462249", n},
                             {"N/mm2", n, n, "74808", n},
                             {m, m, "49.59", m},
                             {"mm2", n, n, "1242.09", n}})},
          {"B_RL0131", join({{"N", "0", "1000", "2000", "0"},
                             {"N*mm", "mm", n, n, "69", n},
                             {"N*mm", "mm", n, n, "4518", n},
                             {"N*mm", "mm", n, n, "-7533", n},
                             {"N*mm", "mm", n, n, "7533", n},
                             {"N/mm2", "0", "0", "115.94", "0"},
                             {"N/mm2", "275.79", "275.79", "275.79", "275.79"},
                             {"mm", "0", "0", "25.26", "0"},
                             {"N/mm2", n, n, "0.69", n},
                             {n, n, "5.82", n},
                             {"mm", n, n, "577.85", n},
                             {"N/mm2", n, n, "13.07", n},
                             {"N/mm2", "110.32", "110.32", "110.32", "110.32"},
                             {"mm", "0", "0", "4.51", "0"}})},
          {"B_RL0132", join({{"N/mm2", "0", "0", "24.05", "0"},
                             {"N/mm2", "0", "0", "-41.97", "0"},
                             {"N/mm2", "0", "0", "66.02", "0"},
                             {"N/mm2", kDash, kDash, "206.84", kDash},
                             {"413.69", "413.69", kDash, "413.69"},
                             {"SPS,s is 3 Ss, not below 2 Sy,s.", ""}})},
          {"B_RL0133", join({{"N/mm2", "0", "0", "31.98", "0"},
                             {"N/mm2", "0", "0", "223.48", "0"},
                             {"N/mm2", "0", "0", "255.46", "0"},
                             {"N/mm2", kDash, kDash, "206.84", kDash},
                             {"413.69", "413.69", kDash, "413.69"},
                             {"SPS,c is 3 Sc, not below 2 Sy,c.", ""}})}}},
    };
    for (const Case& c : cases) {
        Div2Fixture f(c.units);
        fill_config_a(c.length, c.stress, 1);
        set_bolt_loads({0, 1000, 2000, 0});
        B_UTSR2("DO ", 11);
        for (const auto& [key, fields] : c.pages) {
            const Strings got = fields_of(f, key);
            ASSERT_EQ(got.size(), fields.size()) << key << " units " << c.units;
            for (std::size_t k = 0; k < fields.size(); ++k)
                EXPECT_EQ(got[k], fields[k]) << key << " field " << k + 1 << " units " << c.units;
        }
        f.expect_templates_match();
    }
}

// A differential-pressure design (item 101 = 2): every per-case row of
// B_RL0128, B_RL0130 (the betac row excepted), B_RL0131 and B_RL0133 shows
// "-" in columns 1, 2 and 4; B_RL0129 shows all four; the SPS,s row of
// B_RL0132 keeps the columns its own test selects, the SPS,c row does not.
// Every modulus is the one received except case 2's, so SPS shows in
// column 2 only.
TEST(UtubeDiv2ClosingPages, DifferentialPressureDesign) {
    Div2Fixture f;
    fill_config_a(1.0, 1.0, 1);
    RAW_INPUT(101) = 2.0f;
    const float e = UTUBE_DATA(utd::kEs), reduced = 20.0e6f;
    set_cases(utd::kEsCase, {e, reduced, e, e});
    set_cases(utd::kEcCase, {e, reduced, e, e});
    set_bolt_loads({0, 1000, 2000, 0});
    B_UTSR2("DO ", 11);
    const auto row = [&](const std::string& key, std::size_t first) {
        const Strings got = fields_of(f, key);
        if (got.size() < first + 3) return Strings{"<short>"};
        return Strings(got.begin() + static_cast<long>(first) - 1, got.begin() + static_cast<long>(first) + 3);
    };
    const Strings dashed_but_3 = {kDash, kDash, "x", kDash};
    const auto only_third = [&](const Strings& got) { return Strings{got[0], got[1], "x", got[3]}; };
    struct Row {
        const char* key;
        std::size_t first;  // field of column 1
        const char* what;
    };
    for (const Row& r : {Row{"B_RL0128", 5, "Ps'"}, Row{"B_RL0128", 10, "Pt'"}, Row{"B_RL0128", 16, "Mts"},
                         Row{"B_RL0130", 2, "Ec"}, Row{"B_RL0130", 11, "kc"}, Row{"B_RL0130", 16, "lambdac"},
                         Row{"B_RL0130", 20, "deltac"}, Row{"B_RL0130", 25, "omegac"}, Row{"B_RL0131", 2, "W*"},
                         Row{"B_RL0131", 8, "M*"}, Row{"B_RL0131", 26, "M"}, Row{"B_RL0131", 31, "sigma"},
                         Row{"B_RL0131", 36, "2S"}, Row{"B_RL0131", 46, "dP"}, Row{"B_RL0131", 50, "limit"},
                         Row{"B_RL0131", 60, "tau"}, Row{"B_RL0131", 65, "tau,allow"},
                         Row{"B_RL0131", 70, "h shear"}, Row{"B_RL0133", 2, "sigma_c,m"},
                         Row{"B_RL0133", 12, "sigma_c"}}) {
        EXPECT_EQ(only_third(row(r.key, r.first)), dashed_but_3) << r.key << " " << r.what;
    }
    EXPECT_EQ(row("B_RL0131", 36), (Strings{kDash, kDash, "40000", kDash}));
    EXPECT_EQ(row("B_RL0130", 6), (Strings{"0.6664", "0.6664", "0.6664", "0.6664"}));  // betac
    EXPECT_EQ(row("B_RL0129", 2), (Strings{"27900000", "20000000", "27900000", "27900000"}));  // Es, never dashed
    EXPECT_EQ(row("B_RL0129", 20), (Strings{"9999000", "9999000", "0.01682", "9999000"}));  // 1000 deltas
    // Allowable rows: 1.5 S of the kept moduli under the differential rule;
    // SPS of case 2, kept on the shell page, dashed on the channel page.
    EXPECT_EQ(row("B_RL0132", 17), (Strings{kDash, kDash, "30000", kDash}));
    EXPECT_EQ(row("B_RL0132", 21), (Strings{kDash, "60000", kDash, kDash}));
    EXPECT_EQ(row("B_RL0133", 17), (Strings{kDash, kDash, "30000", kDash}));
    EXPECT_EQ(row("B_RL0133", 21), (Strings{kDash, kDash, kDash, kDash}));
    f.expect_templates_match();
}

// Rows 8 and 9 of the shell and channel stress pages: each loading case
// shows its allowable in exactly one of them, 1.5 S (30000 psi) where the
// analysis kept the modulus it received, SPS (60000 psi) where it reduced
// it or where item 1654 = 2 asks for SPS in every case.
TEST(UtubeDiv2ClosingPages, AllowableRows) {
    const float e = 27.9e6f, reduced = 20.0e6f;
    struct Case {
        const char* what;
        float item1654, item101;
        std::vector<float> moduli;
        Strings elastic, plastic_shell, plastic_channel;
    };
    const std::vector<Case> cases = {
        {"all kept", 0, 0, {e, e, e, e}, {"30000", "30000", "30000", "30000"}, {kDash, kDash, kDash, kDash},
         {kDash, kDash, kDash, kDash}},
        {"case 2 reduced", 0, 0, {e, reduced, e, e}, {"30000", kDash, "30000", "30000"},
         {kDash, "60000", kDash, kDash}, {kDash, "60000", kDash, kDash}},
        {"item 1654 = 2", 2, 0, {e, e, e, e}, {kDash, kDash, kDash, kDash}, {"60000", "60000", "60000", "60000"},
         {"60000", "60000", "60000", "60000"}},
        {"item 1654 = 2, differential", 2, 2, {e, e, e, e}, {kDash, kDash, kDash, kDash},
         {"60000", "60000", "60000", "60000"}, {kDash, kDash, "60000", kDash}},
    };
    for (const Case& c : cases) {
        Div2Fixture f;
        fill_config_a(1.0, 1.0, 1);
        RAW_INPUT(1654) = c.item1654;
        RAW_INPUT(101) = c.item101;
        set_cases(utd::kEsCase, c.moduli);
        set_cases(utd::kEcCase, c.moduli);
        B_UTSR2("DO ", 11);
        const Strings shell = fields_of(f, "B_RL0132"), channel = fields_of(f, "B_RL0133");
        ASSERT_EQ(shell.size(), 26u) << c.what;
        ASSERT_EQ(channel.size(), 26u) << c.what;
        EXPECT_EQ(Strings(shell.begin() + 16, shell.begin() + 20), c.elastic) << c.what;
        EXPECT_EQ(Strings(shell.begin() + 20, shell.begin() + 24), c.plastic_shell) << c.what;
        EXPECT_EQ(Strings(channel.begin() + 16, channel.begin() + 20), c.elastic) << c.what;
        EXPECT_EQ(Strings(channel.begin() + 20, channel.begin() + 24), c.plastic_channel) << c.what;
    }
}

// The last two lines of the shell and channel stress pages say which of 3 S
// and 2 Sy SPS is: S = 20000 psi (3 S = 60000 psi); Sy 25000 psi (2 Sy =
// 50000, below); Sy 38000 psi (2 Sy = 76000, higher, but SPS kept at 3 S:
// the material's notes gave no doubled yield); SPS = 76000 = 2 Sy (the
// notes allowed it).
TEST(UtubeDiv2ClosingPages, SpsBasisLines) {
    struct Case {
        float yield, sps;
        Strings shell;
        std::string channel;  // the channel page's first line
    };
    const Case cases[] = {
        {25000.0f, 60000.0f, {"SPS,s is 3 Ss, not below 2 Sy,s.", ""}, "SPS,c is 3 Sc, not below 2 Sy,c."},
        {38000.0f, 60000.0f,
         {"SPS,s is 3 Ss although 2 Sy,s is higher: twice the yield is taken only",
          "where the material's notes allow it (Division 1, time-dependent note)."},
         "SPS,c is 3 Sc although 2 Sy,c is higher: twice the yield is taken only"},
        {38000.0f, 76000.0f, {"SPS,s is 2 Sy,s, above 3 Ss: the material's notes allow twice the yield.", ""},
         "SPS,c is 2 Sy,c, above 3 Sc: the material's notes allow twice the yield."},
    };
    for (const Case& c : cases) {
        Div2Fixture f;
        fill_config_a(1.0, 1.0, 1);
        UTUBE_DATA(utd::kSyS) = UTUBE_DATA(utd::kSyC) = c.yield;
        UTUBE_DATA(utd::kSpsS) = UTUBE_DATA(utd::kSpsC) = c.sps;
        B_UTSR2("DO ", 11);
        const Strings shell = fields_of(f, "B_RL0132"), channel = fields_of(f, "B_RL0133");
        ASSERT_EQ(shell.size(), 26u) << c.yield;
        EXPECT_EQ(Strings(shell.begin() + 24, shell.end()), c.shell) << c.yield;
        ASSERT_EQ(channel.size(), 26u) << c.yield;
        EXPECT_EQ(channel[24], c.channel) << c.yield;
    }
}

// The tables of each letter after the stress pages, and the one page step
// after them (also for letter d, which has none): a (code 3) all six, b (1)
// the shell's, e (2) the channel's, d (0) and a letter of none of them (9)
// no table. No step between the tables; the heading rhythm from the last
// stress page on: the stress pages of a and b leave the counter at 1, so the
// step after the tables writes a heading before the untubed segment; those
// of e and d leave it at 0 (the heading before e's tables), so the tables
// and the segment share a page. (A page break with no page after it is not
// written.)
TEST(UtubeDiv2ClosingPages, TablesByLetter) {
    const Strings keys = {"B_RL0124", "B_RL0125", "B_RL0126", "B_RL0127", "B_RL0128", "B_RL0129",
                          "B_RL0130", "B_RL0131", "B_RL0132", "B_RL0133", "B_MB0054"};
    struct Case {
        float code;
        Strings tables;
        Strings outline;  // from the last stress page on
    };
    const std::vector<Case> cases = {
        {3,
         {"B_RL0128", "B_RL0129", "B_RL0130", "B_RL0131", "B_RL0132", "B_RL0133"},
         {"B_RL0124", "B_RL0128", "B_RL0129", "B_RL0130", "B_RL0131", "B_RL0132", "B_RL0133", "PB", "B_MB0054"}},
        {1,
         {"B_RL0128", "B_RL0129", "B_RL0131", "B_RL0132"},
         {"B_RL0125", "B_RL0128", "B_RL0129", "B_RL0131", "B_RL0132", "PB", "B_MB0054"}},
        {2,
         {"B_RL0128", "B_RL0130", "B_RL0131", "B_RL0133"},
         {"B_RL0126", "PB", "B_RL0128", "B_RL0130", "B_RL0131", "B_RL0133", "B_MB0054"}},
        {0, {}, {"B_RL0127", "B_MB0054"}},
        {9, {}, {"B_MB0054"}},
    };
    for (const Case& c : cases) {
        Div2Fixture f;
        fill_config_a(1.0, 1.0, 1);
        UTUBE_DATA(utd::kConfigurationCode) = c.code;
        ZTYP(comp::kBaffles) = 5.0f;  // the untubed segment closes the report
        B_UTSR2("DO ", 11);
        Strings tables;
        for (const std::string& k : f.report_keys())
            if (k >= "B_RL0128" && k <= "B_RL0133") tables.push_back(k);
        EXPECT_EQ(tables, c.tables) << c.code;
        Strings outline = zto_outline(f.run.zto_lines(), keys);
        const auto last_stress = std::find_if(outline.begin(), outline.end(),
                                              [](const std::string& k) { return k >= "B_RL0124" && k <= "B_RL0127"; });
        if (last_stress != outline.end()) outline.erase(outline.begin(), last_stress);
        else outline.erase(outline.begin(), std::find(outline.begin(), outline.end(), "B_MB0054"));
        // With the page writer's breaks where a form would run its page past
        // a sheet.
        EXPECT_TRUE(with_added_page_breaks(outline, c.outline)) << c.code << ": " << testing::PrintToString(outline);
        // The untubed segment is the report's last page.
        EXPECT_EQ(f.keys().back(), "B_MB0054") << c.code;
        // (A letter of none of a, b, d, e leaves the operand groups off the
        // ratio page.)
        if (c.code != 9) f.expect_templates_match();
    }
}

// The page step after the tables is taken for letter d as well: its table
// page's step writes a heading (counter 0), the closing step leaves 1.
TEST(UtubeDiv2ClosingPages, StepAfterTheTablesForLetterD) {
    Div2Fixture f;
    fill_config_a(1.0, 1.0, 1);
    UTUBE_DATA(utd::kConfigurationCode) = 0.0f;
    B_UTSR2("DO ", 11);
    EXPECT_EQ(f.pages.back().key, "B_RL0127");
    EXPECT_EQ(UTUBE_DIV2_WORDS.page_counter, 1);
}

// The extension page B_MB0001: when hr(1) > 0 and item 1638 is not 1,
// followed by one page step; otherwise neither page nor step. The untubed
// segment B_MB0054: for component 39 of type 5 (whatever the thicknesses
// and the switch), or when t(1) > ZDIMF(comp::kFrontCladding) or t(2) > ZDIMF(comp::kRearCladding), unless
// array 16 of component 37 is 2; followed by one page step.
TEST(UtubeDiv2ClosingPages, ClosingPageConditions) {
    struct Case {
        const char* what;
        float hr, item1638, type39, option, t1, t2;
        bool extension, segment;
    };
    // ZDIMF(comp::kFrontCladding) = ZDIMF(comp::kRearCladding) = 1.0 in.
    const std::vector<Case> cases = {
        {"neither", 0, 0, 0, 0, 0.5f, 0.5f, false, false},
        {"hr above 0", 1.25f, 0, 0, 0, 0.5f, 0.5f, true, false},
        {"item 1638 = 1", 1.25f, 1, 0, 0, 0.5f, 0.5f, false, false},
        {"item 1638 = 2", 1.25f, 2, 0, 0, 0.5f, 0.5f, true, false},
        {"type 5", 0, 0, 5, 0, 0.5f, 0.5f, false, true},
        {"type 5, switch 2", 0, 0, 5, 2, 0.5f, 0.5f, false, true},
        {"t(2) above only", 0, 0, 0, 0, 0.5f, 1.01f, false, true},
        {"t(1) above only", 0, 0, 0, 0, 1.01f, 0.5f, false, true},
        {"t equal to the limits", 0, 0, 0, 0, 1.0f, 1.0f, false, false},
        {"switch 2, type not 5", 0, 0, 0, 2, 1.5f, 1.5f, false, false},
        {"switch 1 does not force it", 0, 0, 0, 1, 0.5f, 0.5f, false, false},
        {"both", 1.25f, 0, 5, 0, 0.5f, 0.5f, true, true},
    };
    int base = -1;
    for (const Case& c : cases) {
        Div2Fixture f;
        fill_config_a(1.0, 1.0, 1);
        TSR_TEMAX(1) = c.hr;
        TSR_TEMAX(2) = 2.0f;  // tubesheet 2's hr plays no part
        RAW_INPUT(1638) = c.item1638;
        ZTYP(comp::kBaffles) = c.type39;
        ZARR16(comp::kTubeProjections) = c.option;
        ZDIMF(comp::kFrontCladding) = ZDIMF(comp::kRearCladding) = 1.0f;
        UNTUBED_PLATE_DATA.UP_T1(1) = c.t1;
        UNTUBED_PLATE_DATA.UP_T1(2) = c.t2;
        B_UTSR2("DO ", 11);
        const Strings keys = f.keys();
        const auto shown = [&](const char* key) { return std::find(keys.begin(), keys.end(), key) != keys.end(); };
        EXPECT_EQ(shown("B_MB0001"), c.extension) << c.what;
        EXPECT_EQ(shown("B_MB0054"), c.segment) << c.what;
        // One step per closing page.
        if (base < 0) base = steps();
        EXPECT_EQ(steps() - base, int{c.extension} + int{c.segment}) << c.what;
        if (c.extension && c.segment) {
            EXPECT_EQ(keys[keys.size() - 2], "B_MB0001");
        }
    }
}

// Both conditions printed (item 331 = 2): the closing pages show tubesheet
// side 1 in both calls, whichever condition the tables print.
TEST(UtubeDiv2ClosingPages, SameClosingPagesInBothCalls) {
    Div2Fixture f;
    RAW_INPUT(331) = 2.0f;
    fill_config_a(1.0, 1.0, 1);
    fill_config_a(1.0, 1.0, 2, 0.25, 0.125);
    TSR_TEMAX(1) = 1.25f;
    TSR_TEMAX(2) = 2.5f;
    ZTYP(comp::kBaffles) = 5.0f;
    UNTUBED_PLATE_DATA.UP_T1(1) = 0.5f;
    UNTUBED_PLATE_DATA.UP_T1(2) = 0.75f;
    B_UTSR2("DO ", 1);
    B_UTSR2("DO ", 2);
    EXPECT_EQ(fields_of(f, "B_MB0001", 1), fields_of(f, "B_MB0001", 2));
    EXPECT_EQ(fields_of(f, "B_MB0054", 1), fields_of(f, "B_MB0054", 2));
    EXPECT_EQ(f.field("B_MB0001", 11, 2), "1.25 in");
    EXPECT_EQ(f.field("B_MB0054", 13, 2), "0.5 in");
    // The tables follow the printed condition: the uncorroded shell is 0.375 in.
    EXPECT_EQ(f.field("B_RL0132", 4, 1), "3488");
    EXPECT_NE(f.field("B_RL0132", 4, 2), "3488");
}

// The closing pages field by field (US and SI), tubesheet side 1 filled by
// the rules of the driver from their inputs, side 2 with other values.
// Extension: G 24, hG 0.75 in, S 17500, Sa 20000 psi, T 500, Ta 70 F,
// Wm1 200000, W 300000 lbf:
//   hr,o = sqrt(1.9 x 200000 x 0.75 / (17500 x 24)) = sqrt(0.678571) = 0.8238 in (SI 20.92 mm)
//   hr,a = sqrt(1.9 x 300000 x 0.75 / (20000 x 24)) = sqrt(0.890625) = 0.9437 in (SI 23.97 mm)
// Untubed segment: height a 3 in in a circle of R 12 in, C 0.33, P 250 psi,
// S 17500 psi, no bolt circle and no bolt load (no bolted joint: G, L, W
// and hG "-", no bolt term):
//   chord 2 sqrt(3 x (24 - 3)) = 15.8745 in (SI 403.21 mm): d = 3, D = 15.8745
//   Z0 = 3.4 - 2.4 x 3 / 15.8745 = 2.946, Z = 2.5
//   t = 3 x sqrt(2.5 x 0.33 x 250 / 17500) = 0.3257 in (SI 8.27 mm)
TEST(UtubeDiv2ClosingPages, ClosingPageFields) {
    struct Case {
        int units;
        Strings extension, segment;
    };
    const char* kUntubedHeading = "Given front tubesheet against the larger t + cs + ct of the two sides";
    const std::vector<Case> cases = {
        {1,
         {"24.0 in", "0.75 in", "20000 psi", "17500 psi", "70 F", "500 F", "200000 lbf", "300000 lbf", "0.8238 in",
          "0.9437 in", "0.9437 in"},
         {"3.0 in", "15.8745 in", "250 psi", "17500 psi", "0.33", "1", "2.946", "2.5", "-", "-", "-",
          "-", "0.3257 in", kUntubedHeading, "t + cs + ct", "0.3257", "0.0625", "0.3882 in", "t + cs + ct", "0.3882 in",
          ">", "t given", "0.3 in", "*",
          kUntubedLegend}},
        {2,
         {"609.6 mm", "19.05 mm", "137.9 N/mm2", "120.66 N/mm2", "21.1 C", "260 C", "889644.3 N", "1334466.5 N",
          "20.92 mm", "23.97 mm", "23.97 mm"},
         {"76.2 mm", "403.21 mm", "1.724 N/mm2", "120.658 N/mm2", "0.33", "1", "2.946", "2.5", "-", "-", "-",
          "-", "8.27 mm", kUntubedHeading, "t + cs + ct", "8.27", "1.59", "9.86 mm", "t + cs + ct", "9.86 mm",
          ">", "t given", "7.62 mm", "*",
          kUntubedLegend}},
    };
    for (const Case& c : cases) {
        Div2Fixture f(c.units);
        fill_config_a(1.0, 1.0, 1);
        const bool si = c.units == 2;
        const double l = si ? 25.4 : 1.0, p = si ? kPsiToNmm2 : 1.0, force = si ? kLbfToN : 1.0;
        // Tubesheet extension (side 1; side 2 is never shown).
        const double g = 24.0 * l, hg = 0.75 * l, s = 17500.0 * p, sa = 20000.0 * p;
        const double wm1 = 200000.0 * force, w = 300000.0 * force;
        TSR_G(1) = static_cast<float>(g);
        TSR_X(1) = static_cast<float>(hg);
        TSR_S(1) = static_cast<float>(s);
        TSR_S20(1) = static_cast<float>(sa);
        TSR_T_DESIGN(1) = si ? 260.0f : 500.0f;
        TSR_T_ROOM(1) = si ? 21.1f : 70.0f;
        TSR_M1(1) = static_cast<float>(wm1);
        TSR_M2(1) = static_cast<float>(w);
        const double hro = std::sqrt(1.9 * wm1 * hg / (s * g)), hra = std::sqrt(1.9 * w * hg / (sa * g));
        TSR_TE1(1) = static_cast<float>(hro);
        TSR_TE2(1) = static_cast<float>(hra);
        TSR_TEMAX(1) = static_cast<float>(std::max(hro, hra));
        TSR_G(2) = TSR_TEMAX(2) = 99.0f;
        // Untubed segment.
        UntubedPlateDataBlock& u = UNTUBED_PLATE_DATA;
        const double a = 3.0 * l, r = 12.0 * l, chord = 2.0 * std::sqrt(a * (2.0 * r - a));
        const double d_short = std::min(a, chord), d_long = std::max(a, chord);
        const double z0 = 3.4 - 2.4 * d_short / d_long, z = std::min(z0, 2.5), pressure = 250.0 * p;
        u.UP_H = static_cast<float>(a);
        u.UP_R = static_cast<float>(r);
        u.UP_CHORD = static_cast<float>(chord);
        u.UP_DS = static_cast<float>(d_short);
        u.UP_DL = static_cast<float>(d_long);
        u.UP_P = static_cast<float>(pressure);
        u.UP_C = 0.33f;
        u.UP_Z0 = static_cast<float>(z0);
        u.UP_Z = static_cast<float>(z);
        u.UP_S(1) = static_cast<float>(s);
        u.UP_T1(1) = static_cast<float>(d_short * std::sqrt(z * 0.33 * pressure / s));
        u.UP_S(2) = u.UP_BC(2) = u.UP_W(2) = u.UP_T1(2) = 77.0f;
        // The plate's allowances, 1/16 in (1.5875 mm): the check holds the
        // plate to 0.3257 + 0.0625 = 0.3882 in (8.2728 + 1.5875 = 9.8603 mm).
        u.UP_CA(1) = static_cast<float>(0.0625 * l);
        ZTYP(comp::kBaffles) = 5.0f;
        ZDIMF(comp::kRearCladding) = 1000.0f;
        // A given front tubesheet of 0.3 in (7.62 mm) below the region's
        // 0.3882 in: the row marked by the check of its message.
        UNTUBED_THICKNESS_CHECK = {static_cast<float>(0.3 * l), u.UP_T1(1) + u.UP_CA(1), true};
        B_UTSR2("DO ", 11);
        EXPECT_EQ(fields_of(f, "B_MB0001"), c.extension) << c.units;
        EXPECT_EQ(fields_of(f, "B_MB0054"), c.segment) << c.units;
        f.expect_templates_match();
    }
}

// A designed front tubesheet (no thickness given): the untubed segment's
// required thickness plus the plate's allowances against the plate built,
// marked by the check the driver raises plates with. Segment: d 3 in, C
// 0.33, P 250 psi, S 17500 psi, no bolt load: t = 3 sqrt(2.5 x 0.33 x 250 /
// 17500) = 3 x 0.108562 = 0.3257 in; cs + ct = 0.125 in: 0.4507 in. Built
// 0.4375 in: 0.4507 > 0.4375, marked (t alone would pass); built 0.5 in:
// passes.
TEST(UtubeDiv2ClosingPages, UntubedSegmentAgainstThePlateBuilt) {
    struct Case {
        float built;
        Strings verdict;  // fields 15 to 25 of B_MB0054
    };
    const Case cases[] = {
        {0.4375f,
         {"t + cs + ct", "0.3257", "0.125", "0.4507 in", "t + cs + ct", "0.4507 in", ">", "t built", "0.4375 in", "*",
          kUntubedBuiltLegend}},
        {0.5f,
         {"t + cs + ct", "0.3257", "0.125", "0.4507 in", "t + cs + ct", "0.4507 in", "<=", "t built", "0.5 in", "",
          ""}},
    };
    for (const Case& c : cases) {
        Div2Fixture f(1);
        fill_config_a(1.0, 1.0, 1);
        UntubedPlateDataBlock& u = UNTUBED_PLATE_DATA;
        u.UP_H = 3.0f;
        u.UP_R = 12.0f;
        u.UP_DS = 3.0f;
        u.UP_DL = 15.8745f;
        u.UP_P = 250.0f;
        u.UP_C = 0.33f;
        u.UP_Z0 = 2.946f;
        u.UP_Z = 2.5f;
        u.UP_S(1) = 17500.0f;
        u.UP_T1(1) = 3.0f * std::sqrt(2.5f * 0.33f * 250.0f / 17500.0f);
        u.UP_CA(1) = 0.125f;
        ZTYP(comp::kBaffles) = 5.0f;
        ZTKS(comp::kFrontTubesheet) = c.built;
        UNTUBED_THICKNESS_CHECK = {};
        B_UTSR2("DO ", 11);
        const Strings fields = fields_of(f, "B_MB0054");
        ASSERT_EQ(fields.size(), 25u) << c.built;
        EXPECT_EQ(fields[13], "Tubesheet built against t + cs + ct (the VIII-1 UG-34 rule, either division)");
        EXPECT_EQ(Strings(fields.begin() + 14, fields.end()), c.verdict) << c.built;
        f.expect_templates_match();
    }
}
