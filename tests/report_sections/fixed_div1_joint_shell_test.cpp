// The joint-load, tube-buckling, shell, channel and displacement pages of the
// Division 1 fixed-tubesheet report (the second half of its calculation
// pages): which pages a tubesheet gets, the page-pair headings and the
// closing component break, every field in US and SI units, the allowable
// joint load, the allowables and formula texts of the shell and channel
// stresses, and the markers of an exceeded allowable.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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
#include "common/tube_joint.h"
#include "report/line_composer.h"
#include "report_sections/fixed_div1/fixed_div1_pages.h"
#include "report_sections/fixed_div1/fixed_div1_report.h"
#include "report_sections/fixed_div1/fixed_div1_words.h"
#include "report_sections/frame/page_frame.h"
#include "report_sections/page_fixture.h"
#include "test_support.h"
#include "tubesheets/asme/uhx_driver_words.h"
#include "tubesheets/asme/uhx_fixed_blocks.h"
#include "tubesheets/asme/uhx_fixed_section.h"

namespace {

using Strings = std::vector<std::string>;
using Words = std::initializer_list<std::pair<int, float>>;

const Strings kKeys = {"B_MA0144", "B_MA0142", "B_MA0143", "B_MB0141", "B_MA0033", "B_AC0145", "B_MA0150",
                       "B_MA0157", "B_MA0041", "B_MA0161", "B_MA0158", "B_MA0162", "B_MB0143"};

// The 80-character text `n` of B_BVOS, trimmed.
std::string bvos_text(int n) { return trimmed_field(std::string(bvos_at((n - 1) * 80, 80))); }

struct JointShellFixture : PageFixture {
    // units: 1 US customary, 2 SI. A fixed unit under design code 1 whose
    // report options leave the page-pair counter at -1.
    explicit JointShellFixture(int units = 1) : PageFixture({"B_IM", "B_MB", "B_MA", "B_AC"}) {
        B_LINEM(units);
        UNIT_SYSTEM() = static_cast<float>(units);
        RTF_FLAG = 0;
        FORM_REPLY.assign(" ");
        EXCHANGER_TYPE() = 1.0f;
        DESIGN_CODE() = 1.0f;
        ZDIMI(slot::kExchanger) = 1.0f;
    }
    ~JointShellFixture() { RTF_FLAG = 0; }

    // Section 15 (tubesheet 11, corroded set): configuration `config`, the
    // controlling load case `load_case` and the given words.
    static void analysis(float config, float load_case, Words more = {}) {
        for (int w = 1; w <= kStoreWords; ++w) COMPONENT_RECORD(w) = 0.0f;
        COMPONENT_RECORD(uxr::kConfig) = config;
        COMPONENT_RECORD(uxr::kConfigCopy) = config;
        for (const auto& [word, value] : more) COMPONENT_RECORD(word) = value;
        std::int64_t flag = 0;
        DSKIO(store::kStore, store::kFromRecord, 5, 15, flag);
        UHX_CASE_STORE.gov_case = load_case;
    }
    // The fields of the first page with `key`, trimmed.
    Strings fields(const std::string& key) const {
        const CapturedPage* p = page(key);
        if (p == nullptr) return {"<no page " + key + ">"};
        Strings out;
        for (const std::string& f : p->fields) out.push_back(trimmed_field(f));
        return out;
    }
    // The keys of this stretch among the captured pages.
    Strings stretch_keys() const {
        Strings out;
        for (const std::string& k : keys())
            if (std::find(kKeys.begin(), kKeys.end(), k) != kKeys.end()) out.push_back(k);
        return out;
    }
    // The stretch alone from page-pair counter `counter`, after the report's
    // entry settled its words: its pages as the .ZTO shows them, "PB" for a
    // heading, "CB" for the component break.
    Strings stretch_outline(std::int64_t counter) {
        B_FXTSR1("DO ", 11, 0);
        // The stretch starts on a page of its own, whatever the report left
        // on the last page.
        write_page_break();
        const std::size_t before = run.zto_lines().size();
        FIXED_DIV1_WORDS.page_counter = counter;
        fx_calculation_pages_second();
        const Strings all = run.zto_lines();
        return zto_outline(Strings(all.begin() + static_cast<std::ptrdiff_t>(before), all.end()), kKeys);
    }
};

}  // namespace

// ---- which pages, headings and the break ----

// The pages by configuration, conical channel head, radial-expansion option,
// reduced shell diameter, two-diameter shell and displacement option, with
// the page-pair counter from -1 (0 after the entry's step): a heading before
// every second step, the step at the place of the reduced-diameter page taken
// even without the page, one step for the channel pair, none of its own for
// the shell membrane page, and the component break last.
TEST(FixedDiv1JointShell, PagesHeadingsAndBreak) {
    struct Case {
        const char* what;
        float config;
        float front_head, radial_option, reduced, item1719;
        bool two_diameter;
        Strings outline;  // from counter 0
    };
    const Case cases[] = {
        {"a, option 1, no reduced diameter", 1, 0, 1, 0, 0, false,
         {"B_MA0144", "PB", "B_MA0142", "B_MA0143", "PB", "B_MA0033", "B_MA0150", "PB", "B_MA0041", "CB"}},
        // The three pages of the shell do not fit on the rest of the sheet:
        // the total-stress page starts the next one.
        {"a, reduced diameter", 1, 0, 1, 16, 0, false,
         {"B_MA0144", "PB", "B_MA0142", "B_MA0143", "PB", "B_MB0141", "B_MA0033", "PB", "B_MA0150", "PB", "B_MA0041",
          "CB"}},
        {"a, radial-expansion option 2", 1, 0, 2, 0, 0, false,
         {"B_MA0144", "PB", "B_MA0142", "B_MA0143", "PB", "B_MA0033", "B_MA0150", "PB", "B_MA0161", "CB"}},
        {"a, conical channel head", 1, 25, 1, 0, 0, false,
         {"B_MA0144", "PB", "B_MA0142", "B_MA0143", "PB", "B_MA0033", "B_MA0150", "PB", "B_MA0157", "B_MA0158", "CB"}},
        {"a, conical channel head, option 2", 1, 25, 2, 0, 0, false,
         {"B_MA0144", "PB", "B_MA0142", "B_MA0143", "PB", "B_MA0033", "B_MA0150", "PB", "B_MA0157", "B_MA0162", "CB"}},
        {"b: no channel page", 2, 25, 1, 0, 0, false,
         {"B_MA0144", "PB", "B_MA0142", "B_MA0143", "PB", "B_MA0033", "B_MA0150", "CB"}},
        {"c", 3, 0, 2, 0, 0, false, {"B_MA0144", "PB", "B_MA0142", "B_MA0143", "PB", "B_MA0033", "B_MA0150", "CB"}},
        {"d, displacement page", 4, 0, 1, 0, 2, false,
         {"B_MA0144", "PB", "B_MA0142", "B_MA0143", "PB", "B_MA0033", "B_MA0150", "PB", "B_MB0143", "CB"}},
        {"a, displacement page after the channel", 1, 0, 1, 0, 2, false,
         {"B_MA0144", "PB", "B_MA0142", "B_MA0143", "PB", "B_MA0033", "B_MA0150", "PB", "B_MA0041", "B_MB0143", "CB"}},
        {"item 1719 = 1: no displacement page", 4, 0, 1, 0, 1, false,
         {"B_MA0144", "PB", "B_MA0142", "B_MA0143", "PB", "B_MA0033", "B_MA0150", "CB"}},
        {"two diameters", 2, 0, 1, 0, 0, true,
         {"B_MA0144", "PB", "B_MA0142", "B_MA0143", "PB", "B_AC0145", "B_MA0150", "CB"}},
    };
    for (const Case& c : cases) {
        JointShellFixture f;
        JointShellFixture::analysis(c.config, 2, {{uxr::kReducedB, c.reduced}, {uxr::kReductionP, 33.333336f}});
        ZTYP(comp::kFrontHeadCylinder) = c.front_head;
        RAW_INPUT(1610) = c.radial_option;
        RAW_INPUT(1719) = c.item1719;
        if (c.two_diameter) ZTYP(comp::kShell) = 60.0f;
        EXPECT_EQ(f.stretch_outline(0), c.outline) << c.what;
        f.expect_templates_match();
    }
}

// Counter 1 on entry to the stretch shifts every heading by one step; the
// counter ends where the stretch's steps leave it.
TEST(FixedDiv1JointShell, HeadingsFollowTheCounter) {
    JointShellFixture f;
    JointShellFixture::analysis(1, 2);
    EXPECT_EQ(f.stretch_outline(1), (Strings{"PB", "B_MA0144", "B_MA0142", "PB", "B_MA0143", "B_MA0033", "PB",
                                             "B_MA0150", "B_MA0041", "CB"}));
    // 1 and six steps: headings at 2, 4, 6, then 1.
    EXPECT_EQ(FIXED_DIV1_WORDS.page_counter, 1);
}

// ---- every field ----

// One analysis in US and SI units: the same stored values, shown with the
// decimals of each unit system and the run's labels (conversion 00: nothing
// is converted). E items drop trailing zeros; "-" where a value does not
// apply.
TEST(FixedDiv1JointShell, FieldsInUsAndSiUnits) {
    struct Page {
        const char* key;
        Strings us, si;
    };
    const Page pages[] = {
        // Wt 1234.56; the weld's 3000; option 1 in case 2: the full-strength
        // joint 4510.4; joint type 4 reads column 2 (2500 in row 2); the second
        // table 0, none: "-"; Lmax the least of 3000, 4510.4, 2500; the check
        // line 1234.56 <= 2500: no mark, no legend.
        {"B_MA0144",
         {"3", "3", "1235 lbf", "3", "3000 lbf", "4510 lbf", "2500 lbf", "-", "2500 lbf", "1235 lbf", "<=",
          "2500 lbf", "", ""},
         {"3", "3", "1235 N", "3", "3000 N", "4510 N", "2500 N", "-", "2500 N", "1235 N", "<=", "2500 N", "", ""}},
        // k 0.8, span 36, lt 28.8, rt 0.2423 (two decimals in SI), lt/rt,
        // Ct (two decimals), 3.25 - ..., Fs (up to four decimals).
        {"B_MA0142",
         {"0.8", "36.0 in", "28.8 in", "0.2423 in", "118.86", "150.3", "1.7456", "1.75"},
         {"0.8", "36 mm", "28.8 mm", "0.24 mm", "118.86", "150.3", "1.7456", "1.75"}},
        // The Euler form not used ("-"); Johnson 12345.6; -3456.7 compressive
        // and within Stb: "<=", no marker.
        {"B_MA0143",
         {"3", "-", "12346 psi", "3", "-3457 psi", "3457 psi", "<=", "12346 psi", "", "", ""},
         {"3", "-", "12345.6 N/mm2", "3", "-3456.7 N/mm2", "3456.7 N/mm2", "<=", "12345.6 N/mm2", "", "", ""}},
        // No reduced diameter: two blanks; factor 0.85; 2345.4 within 17100;
        // the full wall compressive: 2500.2 against 9876.4.
        {"B_MA0033",
         {"-2345 psi", "", "", "0.85", "2345 psi", "<=", "17100 psi", "", "2500 psi", "<=", "9876 psi", "", "", "",
          ""},
         {"-2345.4 N/mm2", "", "", "0.85", "2345.4 N/mm2", "<=", "17100 N/mm2", "", "2500.2 N/mm2", "<=",
          "9876.4 N/mm2", "", "", "", ""}},
        // 2345.4 + 10000.4 = 12345.8 within 1.5 S = 25650 (case 2, no
        // elastic-plastic reduction). The lines of every case of both
        // conditions: dashes, the analysis left no shell stress of a case.
        // The bending stress's substitution, its operands in their places
        // (ks, ts, betas, deltas, Ps on the first line; nu*, E*, ao, h, h,
        // betas, Pe, Zv, Zm, Q1, Zm, Q2, ao after it), each to its code's
        // decimals in the unit system (SI lengths two decimals, Pe three; Q2
        // one, as its result line).
        {"B_MA0150",
         {"-2345 psi", "", "", "beta_s delta_s Ps", "= 6 x 166933 / 0.375**2 x [0.6107 x 1.08E-5 x 150", "",
          "0.3449", "8384000", "11.4063", "3.5", "3.5", "0.6107", "123.46", "0.1486", "0.6317", "-0.0792", "0.6317",
          "-3320.5", "11.4063", "10000 psi", "12346 psi", "1.5*S", "12346 psi", "<=", "25650 psi", "", "", "-", "-",
          "", "-", "", "-", "-", "", "-", "", "", ""},
         {"-2345.4 N/mm2", "", "", "beta_s delta_s Ps", "= 6 x 166933 / 0.38**2 x [0.6107 x 1.08E-5 x 150", "",
          "0.3449", "8384000", "11.41", "3.5", "3.5", "0.6107", "123.456", "0.1486", "0.6317", "-0.0792", "0.6317",
          "-3320.5", "11.41", "10000.4 N/mm2", "12345.8 N/mm2", "1.5*S", "12345.8 N/mm2", "<=", "25650 N/mm2", "",
          "", "-", "-", "", "-", "", "-", "-", "", "-", "", "", ""}},
        // 1500.2 + 8000.7 = 9500.9 within 30000.
        {"B_MA0041",
         {"1500 psi", "-8001 psi", "9501 psi", "1.5*S", "9501 psi", "<=", "30000 psi", "", "", "", ""},
         {"1500.2 N/mm2", "-8000.7 N/mm2", "9500.9 N/mm2", "1.5*S", "9500.9 N/mm2", "<=", "30000 N/mm2", "", "", "",
          ""}},
        // Pe two decimals (US) or three (SI) under the stress unit; Xa an F
        // item keeping its zeros; the displacements four decimals.
        {"B_MB0143",
         {"a", "2", "-0.0123", "123.46 psi", "5.432", "-0.25", "1.5", "123457", "0.1234", "2.5", "-0.0123 in",
          "0.0456 in", "0.0456 in"},
         {"a", "2", "-0.0123", "123.456 N/mm2", "5.432", "-0.25", "1.5", "123457", "0.1234", "2.5", "-0.0123 mm",
          "0.0456 mm", "0.0456 mm"}},
    };
    for (int units : {1, 2}) {
        JointShellFixture f(units);
        JointShellFixture::analysis(
            1, 2,
            {{uxr::kWtMaxCopy, 1234.56f},   {uxr::kRt, 0.2423f},         {uxr::kFtSl, 118.86f},
             {uxr::kCtBuck, 150.3f},        {uxr::kFtoTerm, 1.7456f},    {uxr::kFs, 1.75f},
             {uxr::kStbJohnson, 12345.6f},  {uxr::kSigmaTc, -3456.7f},   {uxr::kSigmaSm, -2345.4f},
             {uxr::kSigmaSmAll, 17100.0f},  {uxr::kSigmaSmMain, -2500.2f}, {uxr::kSsb, 9876.4f},
             {uxr::kSigmaSb, 10000.4f},     {uxr::kSigmaS, 12345.8f},    {uxr::kSigmaSAll, 25650.0f},
             {uxr::kFactS, 1.0f},           {uxr::kSpsS, 40000.0f},      {uxr::kSigmaCm, 1500.2f},
             {uxr::kSigmaCb, -8000.7f},     {uxr::kSigmaC, 9500.9f},     {uxr::kSigmaCAll, 30000.0f},
             {uxr::kFactC, 1.0f},           {uxr::kSpsC, 45000.0f},      {uxr::kQ3, -0.0123f},
             {uxr::kPe, 123.456f},          {uxr::kXa, 5.4321f},         {uxr::kFtMin, -0.25f},
             {uxr::kFtMax, 1.5f},           {uxr::kCt, 123456.7f},       {uxr::kZwTerm, 0.1234f},
             {uxr::kZdTerm, 2.5f},          {uxr::kW1, -0.0123f},        {uxr::kW2, 0.0456f},
             {uxr::kWMax, 0.0456f},         {uxr::kEndFixityUsed, 0.8f}, {uxr::kTubeSpanUsed, 36.0f},
             {uxr::kBucklingLength, 28.8f}, {uxr::kKsSmall, 166933.0f},  {uxr::kShellThk, 0.375f},
             {uxr::kBetaS, 0.6107f},        {uxr::kDeltaS, 0.0000108f},  {uxr::kNuStar, 0.3449f},
             {uxr::kEStar, 8384000.0f},     {uxr::kAo, 11.4063f},        {uxr::kH, 3.5f},
             {uxr::kZv, 0.1486f},           {uxr::kZm, 0.6317f},         {uxr::kQ1, -0.0792f},
             {uxr::kQ2, -3320.49f}});
        // The governing case's shell-side pressure, in its case table.
        for (int c = 1; c <= 4; ++c)
            for (int side = 1; side <= 2; ++side)
                for (int set = 1; set <= 2; ++set) UHX_RESULT(uxt::kShellPressure, c, side, 2, set) = 150.0f;
        RAW_INPUT(1054) = 1;
        RAW_INPUT(1719) = 2;
        TUBE_JOINT_DATA(tjd::kJointType) = 4;
        TJD_FIRST_LIMITED(2, 2) = 2500.0f;
        TJD_FIRST_LIMITED(2, 10) = 1.0f;  // column of joint type 1: not read
        JOINT_LOAD_LIMITS(jll::kFullStrength) = 4510.4f;
        JOINT_LOAD_LIMITS(jll::kFactoredFullStrength) = 999.0f;  // load cases above 4 only
        ZARR28(comp::kBaffles) = 3000.0f;
        // The component master's span (the last one worked out) is not read.
        ZARR25(comp::kTubes) = 0.5f;
        ZARR31(comp::kTubes) = ZARR26(comp::kTubes) = 99.0f;
        ZARR16(cmw::kShellWeldEfficiency) = 0.85f;
        B_FXTSR1("DO ", 11, 0);
        for (const Page& p : pages) EXPECT_EQ(f.fields(p.key), units == 1 ? p.us : p.si) << p.key << " " << units;
        f.expect_templates_match();
    }
}

// The pages as the .ZTO shows them: the joint load in its column, and the
// reduced-diameter line left out while it is blank, shown when it applies.
TEST(FixedDiv1JointShell, PrintedLines) {
    struct Case {
        float reduced;
        Strings expected;  // lines that must be there
        Strings absent;    // starts of lines that must not
    };
    const Case cases[] = {
        {0,
         {" Tube-to-tubesheet joint load ................. Wt            1235 lbf",
          " Axial tube load, UHX-13, from the larger tube stress of UHX-13"},
         {" Reduced shell diameter"}},
        {16,
         {" Reduced shell diameter                                       16.0 in",
          " Reduced diameter  (1 - p/100) Ds ............. Ds'           16.0 in",
          " Reduction of the shell diameter, percent ..... p             33.33"},
         {}},
    };
    for (const Case& c : cases) {
        JointShellFixture f;
        JointShellFixture::analysis(2, 1, {{uxr::kWtMaxCopy, 1234.56f}, {uxr::kReducedB, c.reduced},
                                           {uxr::kReductionP, 33.333336f}});
        B_FXTSR1("DO ", 11, 0);
        Strings lines;
        for (const std::string& l : f.run.zto_lines()) {
            std::string text = l.substr(0, l.find('\t'));
            text.erase(text.find_last_not_of(' ') + 1);
            lines.push_back(text);
        }
        for (const std::string& e : c.expected)
            EXPECT_NE(std::find(lines.begin(), lines.end(), e), lines.end()) << c.reduced << ": " << e;
        for (const std::string& a : c.absent)
            EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(a, 0) == 0; }),
                      0)
                << c.reduced << ": " << a;
        // The label shows 22 characters of its text; both pages show it.
        if (c.reduced > 0) {
            EXPECT_EQ(f.fields("B_MA0033")[1], "Reduced shell diameter");
            EXPECT_EQ(f.fields("B_MA0150")[2], "16.0 in");
        }
    }
}

// ---- the joint load ----

// The four candidates by the tube-joint option, the load case and the joint
// type, each "-" when it is 0 (none applies), and Lmax the least of those
// not 0; "-" when none applies.
TEST(FixedDiv1JointShell, AllowableJointLoad) {
    struct Case {
        const char* what;
        float option, load_case, joint_type;
        float weld, first, second;  // the weld's load and the two table loads of the type's column
        Strings shown;              // fields 5-9
    };
    // JOINT_LOAD_LIMITS: 1 full 4000, 2 partial 3500, 3 factored full 6000,
    // 4 factored partial 5200.
    const Case cases[] = {
        {"all 0", 0, 2, 4, 0, 0, 0, {"-", "-", "-", "-", "-"}},
        {"weld 3000, first table 2500", 0, 2, 4, 3000, 2500, 0, {"3000 lbf", "-", "2500 lbf", "-", "2500 lbf"}},
        {"option 1, case 3: full strength", 1, 3, 4, 0, 0, 0, {"-", "4000 lbf", "-", "-", "4000 lbf"}},
        {"option 2, case 3: partial strength", 2, 3, 4, 5000, 0, 0, {"5000 lbf", "3500 lbf", "-", "-", "3500 lbf"}},
        // Case 4 is the last design case: the unfactored strength (it took
        // the factored 6000 lbf).
        {"option 1, case 4: full strength", 1, 4, 4, 0, 0, 0, {"-", "4000 lbf", "-", "-", "4000 lbf"}},
        {"option 2, case 4: partial strength", 2, 4, 4, 0, 0, 0, {"-", "3500 lbf", "-", "-", "3500 lbf"}},
        {"option 1, case 5: factored full", 1, 5, 4, 0, 0, 0, {"-", "6000 lbf", "-", "-", "6000 lbf"}},
        {"option 2, case 7: factored partial", 2, 7, 4, 0, 0, 0, {"-", "5200 lbf", "-", "-", "5200 lbf"}},
        {"option 3: no joint strength", 3, 2, 4, 0, 0, 0, {"-", "-", "-", "-", "-"}},
        {"the second table the least", 1, 2, 4, 0, 4500, 1800, {"-", "4000 lbf", "4500 lbf", "1800 lbf", "1800 lbf"}},
        // Joint type 0 counts as 1 (column 10); case 0 as case 1.
        {"type 0, case 0", 0, 0, 0, 0, 700, 0, {"-", "-", "700 lbf", "-", "700 lbf"}},
        // A governing case beyond the 13 rows names no row of the tables
        // (row 14 would reach the second table's words); 1E30 as a case
        // is a factored one.
        {"case 14: no table row", 0, 14, 4, 3000, 0, 0, {"3000 lbf", "-", "-", "-", "3000 lbf"}},
        {"case 1E30: no table row", 1, 1e30f, 4, 0, 0, 0, {"-", "6000 lbf", "-", "-", "6000 lbf"}},
    };
    for (const Case& c : cases) {
        JointShellFixture f;
        JointShellFixture::analysis(2, c.load_case);
        RAW_INPUT(1054) = c.option;
        JOINT_LOAD_LIMITS(jll::kFullStrength) = 4000.0f;
        JOINT_LOAD_LIMITS(jll::kPartialStrength) = 3500.0f;
        JOINT_LOAD_LIMITS(jll::kFactoredFullStrength) = 6000.0f;
        JOINT_LOAD_LIMITS(jll::kFactoredPartialStrength) = 5200.0f;
        ZARR28(comp::kBaffles) = c.weld;
        TUBE_JOINT_DATA(tjd::kJointType) = c.joint_type;
        // Joint type 4 reads column 2, type 1 column 10; case 0 reads row 1.
        const std::int64_t column = c.joint_type == 4 ? 2 : 10;
        if (c.load_case <= 13.0f) {
            const std::int64_t row = c.load_case == 0 ? 1 : static_cast<std::int64_t>(c.load_case);
            TJD_FIRST_LIMITED(row, column) = c.first;
            TJD_SECOND_LIMITED(row, column) = c.second;
            TJD_FIRST_LIMITED(row, 5) = 1.0f;  // a column no joint type here reads
        } else {
            TJD_SECOND_LIMITED(1, column) = 900.0f;  // where a 14th row would lie
        }
        B_FXTSR1("DO ", 11, 0);
        const Strings fields = f.fields("B_MA0144");
        ASSERT_EQ(fields.size(), 14u) << c.what;
        EXPECT_EQ(Strings(fields.begin() + 4, fields.begin() + 9), c.shown) << c.what;
        // The check line: the fixture's Wt, 0 here, within any Lmax given;
        // with none given the check is not made and says so.
        const bool none = c.shown.back() == "-";
        const Strings check = none ? Strings{"0 lbf", "", "-", "-", kNotCheckedLegend}
                                   : Strings{"0 lbf", "<=", c.shown.back(), "", ""};
        EXPECT_EQ(Strings(fields.begin() + 9, fields.end()), check) << c.what;
    }
}

// ---- allowables of the shell and channel stresses ----

// The allowable and its formula by the controlling load case, the
// elastic-plastic factor and the governing term of SPS; the equation keys
// with RTF output. The texts stay after the stretch.
TEST(FixedDiv1JointShell, ShellAndChannelAllowables) {
    struct Case {
        float load_case, factor, term;
        std::int64_t rtf;
        const char *shell_text, *channel_text;
        const char *shell_value, *channel_value;
    };
    // Shell: 1.5 S 25650, SPS 40000; channel: 1.5 S 30000, SPS 45000.
    const Case cases[] = {
        {3, 1, 2, 0, "1.5*S", "1.5*S", "25650 psi", "30000 psi"},
        {1, 1, 3, 1, "EQUATION00160", "EQUATION00163", "25650 psi", "30000 psi"},
        {3, 0.8f, 2, 0, "2*Sy", "2*Sy", "40000 psi", "45000 psi"},
        {2, 0.8f, 3, 1, "EQUATION00159", "EQUATION00162", "40000 psi", "45000 psi"},
        {4, 1, 3, 0, "3*S", "3*S", "40000 psi", "45000 psi"},
        {5, 1, 2, 1, "EQUATION00158", "EQUATION00161", "40000 psi", "45000 psi"},
    };
    for (const Case& c : cases) {
        JointShellFixture f;
        RTF_FLAG = c.rtf;
        JointShellFixture::analysis(1, c.load_case,
                                    {{uxr::kSigmaSAll, 25650}, {uxr::kSpsS, 40000}, {uxr::kFactS, c.factor},
                                     {uxr::kShellLabel, c.term}, {uxr::kSigmaCAll, 30000}, {uxr::kSpsC, 45000},
                                     {uxr::kFactC, c.factor}, {uxr::kChannelLabel, c.term}});
        B_FXTSR1("DO ", 11, 0);
        const Strings shell = f.fields("B_MA0150"), channel = f.fields("B_MA0041");
        // 15 fields of the bending stress's substitution after its pressure
        // term; then the pass note and the legend.
        ASSERT_EQ(shell.size(), 39u);
        ASSERT_EQ(channel.size(), 11u);
        const std::string what = std::to_string(c.load_case) + " " + std::to_string(c.factor) + " " +
                                 std::to_string(c.term);
        EXPECT_EQ(shell[21], c.shell_text) << what;
        EXPECT_EQ(shell[24], c.shell_value) << what;
        EXPECT_EQ(channel[3], c.channel_text) << what;
        EXPECT_EQ(channel[6], c.channel_value) << what;
        EXPECT_EQ(FIXED_DIV1_WORDS.shell_allowable_text.trimmed(), c.shell_text) << what;
        EXPECT_EQ(FIXED_DIV1_WORDS.channel_allowable_text.trimmed(), c.channel_text) << what;
    }
}

// ---- markers ----

// Each marker against its own limit, at and beyond it; the text shown is
// the vocabulary's own.
TEST(FixedDiv1JointShell, Markers) {
    struct Case {
        const char* what;
        const char* key;
        std::size_t field;
        float load_case;
        Words words;
        int marker;  // B_BVOS text, 0 none
    };
    const Case cases[] = {
        // Tubes: the most compressive stress against Stb.
        {"no tube compressed", "B_MA0143", 10, 2, {{uxr::kSigmaTc, 0}, {uxr::kStbEuler, 100}}, 0},
        {"compressed beyond Stb", "B_MA0143", 10, 2, {{uxr::kSigmaTc, -150}, {uxr::kStbEuler, 100}}, 70},
        {"compressed up to Stb", "B_MA0143", 10, 2, {{uxr::kSigmaTc, -100}, {uxr::kStbJohnson, 100}}, 0},
        {"Stb the larger form", "B_MA0143", 10, 2,
         {{uxr::kSigmaTc, -150}, {uxr::kStbEuler, 100}, {uxr::kStbJohnson, 200}}, 0},
        // Shell membrane: |sigma s,m| against the membrane allowable.
        {"membrane beyond", "B_MA0033", 13, 2, {{uxr::kSigmaSm, -1700.5f}, {uxr::kSigmaSmAll, 1700}}, 34},
        {"membrane at", "B_MA0033", 13, 2, {{uxr::kSigmaSm, 1700}, {uxr::kSigmaSmAll, 1700}}, 0},
        // Shell total: the design allowable in cases 1-3, SPS,s above.
        {"shell, case 3 beyond 1.5 S", "B_MA0150", 27, 3,
         {{uxr::kSigmaS, 2000}, {uxr::kSigmaSAll, 1999}, {uxr::kFactS, 1}, {uxr::kSpsS, 5000}}, 12},
        {"shell, case 3 within", "B_MA0150", 27, 3,
         {{uxr::kSigmaS, 1999}, {uxr::kSigmaSAll, 1999}, {uxr::kFactS, 1}, {uxr::kSpsS, 5000}}, 0},
        {"shell, case 2 reduced: beyond SPS", "B_MA0150", 27, 2,
         {{uxr::kSigmaS, 5001}, {uxr::kSigmaSAll, 9000}, {uxr::kFactS, 0.9f}, {uxr::kSpsS, 5000}}, 12},
        {"shell, case 6 beyond SPS", "B_MA0150", 27, 6,
         {{uxr::kSigmaS, -5001}, {uxr::kSigmaSAll, 9000}, {uxr::kSpsS, 5000}}, 34},
        {"shell, case 6 at SPS", "B_MA0150", 27, 6, {{uxr::kSigmaS, 5000}, {uxr::kSpsS, 5000}}, 0},
        // Channel, configuration a.
        {"channel, case 1 beyond 1.5 S", "B_MA0041", 9, 1,
         {{uxr::kSigmaC, 3001}, {uxr::kSigmaCAll, 3000}, {uxr::kFactC, 1}, {uxr::kSpsC, 8000}}, 13},
        {"channel, case 5 beyond SPS", "B_MA0041", 9, 5,
         {{uxr::kSigmaC, 8001}, {uxr::kSigmaCAll, 3000}, {uxr::kSpsC, 8000}}, 35},
        {"channel, case 5 within SPS", "B_MA0041", 9, 5,
         {{uxr::kSigmaC, 7999}, {uxr::kSigmaCAll, 3000}, {uxr::kSpsC, 8000}}, 0},
    };
    for (const Case& c : cases) {
        JointShellFixture f;
        for (int n : {12, 13, 34, 35, 70}) ASSERT_FALSE(bvos_text(n).empty()) << "B_BVOS " << n << " not shipped";
        JointShellFixture::analysis(1, c.load_case, c.words);
        B_FXTSR1("DO ", 11, 0);
        const Strings fields = f.fields(c.key);
        ASSERT_GE(fields.size(), c.field) << c.what;
        EXPECT_EQ(fields[c.field - 1], c.marker == 0 ? "" : bvos_text(c.marker)) << c.what;
        // The buckling line's comparison says how it came out: ">" beside
        // the marker, "<=" else (|-150| > 100 fails, |-100| = 100 holds).
        if (std::string(c.key) == "B_MA0143") {
            EXPECT_EQ(fields[6], c.marker == 0 ? "<=" : ">") << c.what;
        }
        // The check line's relation and the row's mark from the same decision:
        // ">" and "*" on a failed check, "<=" and no mark at its limit.
        const bool failed = c.marker != 0;
        EXPECT_EQ(std::count(fields.begin(), fields.end(), ">"), failed ? 1 : 0) << c.what;
        EXPECT_EQ(std::count(fields.begin(), fields.end(), "*"), failed ? 1 : 0) << c.what;
        EXPECT_EQ(fields.back().empty(), !failed) << c.what;  // the legend
    }
}

// Tubes compressed while the analysis could not check buckling (no tube
// yield strength at temperature: both Stb words 0): "-" for both forms and
// for Stb, and no claim that the tubes exceed an allowable the analysis
// never had.
TEST(FixedDiv1JointShell, BucklingNotChecked) {
    JointShellFixture f;
    JointShellFixture::analysis(2, 2, {{uxr::kSigmaTc, -3456.7f}});
    B_FXTSR1("DO ", 11, 0);
    // Not checked: no relation, the row's "-" and its legend.
    EXPECT_EQ(f.fields("B_MA0143"), (Strings{"3", "-", "-", "3", "-3457 psi", "3457 psi", "", "-", "-", "",
                                             kNotCheckedLegend}));
}

// Other dashes: Fs of 0 (no tube compressed) on the buckling parameters, and
// a full-wall shell stress that is not compressive on the membrane page.
// The membrane factor is the one the analysis applied.
TEST(FixedDiv1JointShell, DashesWhereNothingApplies) {
    for (float full_wall : {0.0f, 250.0f}) {
        JointShellFixture f;
        JointShellFixture::analysis(2, 2, {{uxr::kFs, 0}, {uxr::kSigmaSmMain, full_wall}, {uxr::kSsb, 9000}});
        B_FXTSR1("DO ", 11, 0);
        EXPECT_EQ(f.fields("B_MA0142").back(), "-");
        const Strings membrane = f.fields("B_MA0033");
        ASSERT_EQ(membrane.size(), 15u);  // then the pass note and the legend
        // No membrane factor in array 15: the analysis applied 1.
        EXPECT_EQ(membrane[3], "1");
        EXPECT_EQ(membrane[8], "-") << full_wall;
        EXPECT_EQ(membrane[9], "<=") << full_wall;
        EXPECT_EQ(membrane[10], "-") << full_wall;
    }
}

// The two-diameter shell's four membrane stresses and the conical channel's
// five coefficients of the printed result set and side.
TEST(FixedDiv1JointShell, TwoDiameterShellAndConicalChannel) {
    for (int units : {1, 2}) {
        JointShellFixture f(units);
        JointShellFixture::analysis(1, 2, {{uxr::kSigma1, 1234.25f}, {uxr::kSigmaK1, -567.5f},
                                           {uxr::kSigmaK2, 890.125f}, {uxr::kSigmaLc, 4321.0f}});
        ZARR31(comp::kFrontCladding) = 1;
        ZTYP(comp::kShell) = 60.0f;
        ZTYP(comp::kFrontHeadCylinder) = 25.0f;
        for (int n = 7; n <= 11; ++n) {
            UHX_CONE_DATA(n, 1, 1) = 0.5f * static_cast<float>(n) + 0.0001f;  // 3.5001 .. 5.5001
            UHX_CONE_DATA(n, 1, 2) = 9.0f;   // the uncorroded set: not printed
            UHX_CONE_DATA(n, 2, 1) = 8.0f;   // the rear side: not printed
        }
        B_FXTSR1("DO ", 11, 0);
        EXPECT_EQ(f.fields("B_AC0145"), units == 1 ? (Strings{"1234 psi", "-568 psi", "890 psi", "4321 psi"})
                                                   : (Strings{"1234.25 N/mm2", "-567.5 N/mm2", "890.13 N/mm2",
                                                              "4321 N/mm2"}))
            << units;
        EXPECT_EQ(f.fields("B_MA0157"), (Strings{"3.5001", "4.0001", "4.5001", "5.0001", "5.5001"})) << units;
        EXPECT_EQ(f.page("B_MA0033"), nullptr);
        f.expect_templates_match();
    }
}

// ---- a shipped example ----

// NEN_RAD (configuration a, radial-expansion terms, displacement page): its
// report shows the channel page with the radial-expansion terms and the
// displacement page, each total stress the sum of the magnitudes shown
// beside it, and the buckling length k l.
TEST(FixedDiv1JointShell, ShippedExampleShowsThePages) {
    TempFolder work;
    write_file(work.file("NEN_RAD.ZTT"), read_file(std::string(QEL_SOURCE_DIR) + "/examples/NEN_RAD.ZTT"));
    const std::string command = std::string(QEL_HOST_BINARY) + " " + work.file("NEN_RAD.ZTT") + " >/dev/null 2>&1";
    ASSERT_TRUE(host_run_completed(std::system(command.c_str())));
    Strings lines;
    {
        const std::string zto = read_file(work.file("NEN_RAD.ZTO"));
        lines = zto_text_lines(zto);
    }
    // The number after `symbol` on the first line that starts with `start`
    // and holds `symbol`.
    auto value = [&](const std::string& start, const std::string& symbol) {
        for (const std::string& l : lines)
            if (l.rfind(start, 0) == 0 && l.find(symbol) != std::string::npos)
                return std::stod(l.substr(l.find(symbol) + symbol.size()));
        ADD_FAILURE() << "no line " << start << " with " << symbol;
        return 0.0;
    };
    auto has = [&](const std::string& l) { return std::find(lines.begin(), lines.end(), l) != lines.end(); };
    EXPECT_TRUE(has(" CHANNEL STRESSES, RADIAL EXPANSION INCLUDED                ASME VIII-1 UHX-13"));
    EXPECT_TRUE(has(" TUBESHEET AXIAL DISPLACEMENT                               ASME VIII-1 UHX-13"));
    // The channel's total, to the unit of the page (psi).
    const double channel =
        std::fabs(value(" Axial membrane stress", "sigma c,m")) + std::fabs(value(" Axial bending stress", "sigma c,b"));
    EXPECT_NEAR(value(" Total stress", "sigma c  "), channel, 1.0);
    EXPECT_NEAR(value(" Buckling length", "lt  "),
                value(" End-condition factor", " k  ") * value(" Governing unsupported tube span", " l  "), 0.001);
    // The larger magnitude of the two displacements.
    EXPECT_EQ(value(" The larger magnitude", " w"),
              std::max(std::fabs(value(" Displacement with Ft,min", "w1")), std::fabs(value(" Displacement with Ft,max", "w2"))));
}

// ---- every load case of both conditions ----

// The design driver's shell-stress check on the shell page: the report
// prints one condition (here the controlling case 6 within its allowable),
// while the corroded condition fails in case 5 of variant 2. Its line shows
// the case, the stress, ">", the limit and "*", and the legend stands; the
// uncorroded line holds. US: 51454.8 > 51300 = 3 x 17100 psi; SI: 354.8 >
// 353.7 = 3 x 117.9 N/mm2.
TEST(FixedDiv1JointShell, EveryCaseOfBothConditions) {
    struct Case {
        int units;
        float corroded, uncorroded, limit;
        Strings lines;  // fields 28-37: case, stress, relation, limit, mark; corroded, then uncorroded
    };
    const Case cases[] = {
        {1, 51454.8f, 45391.0f, 3.0f * 17100.0f,
         {"5", "51455 psi", ">", "51300 psi", "*", "6", "45391 psi", "<=", "51300 psi", ""}},
        {2, 354.8f, 313.0f, 3.0f * 117.9f,
         {"5", "354.8 N/mm2", ">", "353.7 N/mm2", "*", "6", "313 N/mm2", "<=", "353.7 N/mm2", ""}},
    };
    for (const Case& c : cases) {
        JointShellFixture f(c.units);
        uhx_reset_blocks();
        JointShellFixture::analysis(2, 6, {{uxr::kSigmaS, c.uncorroded}, {uxr::kSpsS, c.limit}});
        UHX_SHELL_SIG_COPY(2, 1, 5, 1) = c.corroded;
        UHX_SHELL_SIG_COPY(1, 1, 6, 2) = c.uncorroded;
        UHX_SHELL_SIG_COPY(1, 2, 5, 1) = 2.0f * c.limit;  // the rear tubesheet's: not this page's
        UHX_SHELL_ALLOW_DRV() = c.limit;
        B_FXTSR1("DO ", 11, 0);
        const Strings fields = f.fields("B_MA0150");
        ASSERT_EQ(fields.size(), 39u) << c.units;
        EXPECT_EQ(Strings(fields.begin() + 27, fields.begin() + 37), c.lines) << c.units;
        EXPECT_EQ(fields[23], "<=") << c.units;  // the controlling case holds
        EXPECT_EQ(fields.back(), "* |sigma s| above its allowable") << c.units;
        if (c.units == 1) {
            Strings lines;
            for (const std::string& l : f.run.zto_lines()) {
                std::string text = l.substr(0, l.find('\t'));
                text.erase(text.find_last_not_of(' ') + 1);
                lines.push_back(text);
            }
            for (const char* line : {" corroded .. case  5  |sigma s| 51455 psi        >  SPS,s     51300 psi      *",
                                     " uncorroded  case  6  |sigma s| 45391 psi       <=  SPS,s     51300 psi",
                                     " * |sigma s| above its allowable"})
                EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
        }
        f.expect_templates_match();
        uhx_reset_blocks();
    }
}
