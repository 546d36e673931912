// The summary pages of the Division 2 fixed-tubesheet report (B_FXTSR2)
// after its calculation pages: the user's load cases, the load-case summary
// with the governing case, the bending stress after the elastic-plastic
// treatment, the stress summary, the tube forces, the deflections and the
// buckling summary; field by field in US and SI units against per-case
// tables of known values, the keys and conditions of each page, the heading
// rhythm, and the pages of the shipped Division 2 fixed examples against the
// values their analysis sent to the host.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/interface_tables.h"
#include "common/raw_input.h"
#include "common/report_data.h"
#include "common/run_control.h"
#include "common/ts_metal_temp.h"
#include "report/line_composer.h"
#include "report_sections/fixed_div2/fixed_div2_report.h"
#include "report_sections/fixed_div2/fixed_div2_words.h"
#include "report_sections/page_fixture.h"
#include "test_support.h"
#include "tubesheets/asme/uhx_fixed_blocks.h"
#include "tubesheets/asme/uhx_fixed_section.h"

namespace {

using Strings = std::vector<std::string>;

const Strings kSummaryKeys = {"B_MB0052", "B_MB0042", "B_RL0052", "B_MB0013",
                              "B_RL0053", "B_MB0138", "B_MB0142", "B_RL0055"};
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Pass 1, front tubesheet, data set 1: what the entry reads with no pass and
// no set stored.
float& result(int n, int p) { return UHX_RESULT(n, 1, 1, p, 1); }
float& stored(int m, int p) { return UHX_STORE(m, 1, 1, p, 1); }

struct SummaryFixture : PageFixture {
    // units: 1 US customary, 2 SI (pressures shown in bar, x 10).
    explicit SummaryFixture(int units = 1) : PageFixture({"B_RL", "B_MB", "B_MA"}) {
        B_LINEM(units);
        UNIT_SYSTEM() = static_cast<float>(units);
        UNIT_SYSTEM_SLOT() = static_cast<float>(units);
        RAW_INPUT(1) = static_cast<float>(units);
        RAW_INPUT(1998) = 2;
        RTF_FLAG = 0;
        FORM_REPLY.assign(" ");
        EXCHANGER_TYPE() = 1.0f;
        DESIGN_CODE() = 1.0f;
        ZDIMI(slot::kExchanger) = 1.0f;
        // No plasticity factor changed unless a case says so.
        for (int p = 1; p <= kUhxCases; ++p) result(uxt::kFactS, p) = result(uxt::kFactC, p) = 1.0f;
    }
    // The front tubesheet's section: configuration b, mean-temperature rule
    // `rule` (2-4: the channel has no stresses of its own), the second shell
    // and channel limits.
    static void analysis(float rule = 1, float sps_s = 0, float sps_c = 0) {
        for (int w = 1; w <= kStoreWords; ++w) COMPONENT_RECORD(w) = 0.0f;
        COMPONENT_RECORD(uxr::kConfig) = 2;
        COMPONENT_RECORD(uxr::kConfigCopy) = rule;
        COMPONENT_RECORD(uxr::kSpsS) = sps_s;
        COMPONENT_RECORD(uxr::kSpsC) = sps_c;
        std::int64_t flag = 0;
        DSKIO(store::kStore, store::kFromRecord, 5, 15, flag);
    }
    std::string field(const std::string& key, std::size_t n) const {
        const CapturedPage* p = page(key);
        if (p == nullptr || n < 1 || n > p->fields.size()) return "<none>";
        return trimmed_field(p->fields[n - 1]);
    }
    Strings fields(const std::string& key, std::size_t first, std::size_t count) const {
        Strings out;
        for (std::size_t n = first; n < first + count; ++n) out.push_back(field(key, n));
        return out;
    }
    Strings summary_keys() const {
        Strings out;
        for (const std::string& k : keys())
            if (std::find(kSummaryKeys.begin(), kSummaryKeys.end(), k) != kSummaryKeys.end()) out.push_back(k);
        return out;
    }
    // The report's outline from the page break before the load-case summary.
    Strings summary_outline() const {
        Strings outline = zto_outline(run.zto_lines(), kSummaryKeys);
        const auto first = std::find_if(outline.begin(), outline.end(),
                                        [](const std::string& k) { return k != "PB" && k != "CB"; });
        if (first == outline.end() || first == outline.begin()) return outline;
        return Strings(first - 1, outline.end());
    }
};

}  // namespace

// One physical case in both unit systems, field by field. Stresses psi /
// 145.0377 = N/mm2, lengths in x 25.4 = mm; pressures x the unit factor (1
// in US units, 10 in SI: N/mm2 to bar). Codes give the decimals (US, SI);
// E items drop trailing zeros and a bare point.
TEST(FixedDiv2Summaries, FieldsUsAndSi) {
    struct Value {
        bool case_store;
        int n, position;
        float us, si;
    };
    const Value values[] = {
        {false, uxt::kTubePressure, 1, 250.0f, 1.7236893f},
        {false, uxt::kShellPressure, 2, 150.0f, 1.0342136f},
        {false, uxt::kGamma, 5, -0.0123f, -0.31242f},
        {false, uxt::kBendingStressMain, 1, -22337.4f, -154.011f},
        {false, uxt::kBendingStress, 1, -24062.3f, -165.9038f},  // after the treatment
        {false, uxt::kBendingAllow, 1, 30000.0f, 206.8428f},
        {false, uxt::kRequiredBending, 3, 1.3312f, 33.81248f},
        {false, uxt::kShearStress, 1, -4840.2f, -33.372f},
        {false, uxt::kShearAllow, 1, 16000.0f, 110.3161f},
        {false, uxt::kRequiredShear, 3, 0.4663f, 11.84402f},
        {true, uxs::kThickness, 1, 1.5f, 38.1f},
        {false, uxt::kTubeStressFtMin, 1, -2291.3f, -15.798f},
        {false, uxt::kTubeStressFtMax, 3, 5472.4f, 37.7309f},
        {false, uxt::kTubeAllow, 1, 26800.0f, 184.7795f},
        {false, uxt::kTubeAllow, 5, 26800.0f, 184.7795f},
        {false, uxt::kBuckling, 1, 11449.2f, 78.9395f},
        {false, uxt::kShellStress, 1, 49184.0f, 339.1118f},
        {false, uxt::kShellAllow, 2, 25650.0f, 176.8506f},
        {false, uxt::kChannelStress, 2, 12000.0f, 82.7371f},
        {false, uxt::kChannelAllow, 1, 40000.0f, 275.7904f},
        {true, uxs::kFactS, 1, 0.635f, 0.635f},
        {true, uxs::kFactC, 2, 0.7344f, 0.7344f},
        {false, uxt::kFactS, 1, 0.635f, 0.635f},
        {false, uxt::kFtMin, 1, -0.9361f, -0.9361f},
        {false, uxt::kFtMin, 4, -119.85f, -119.85f},
        {false, uxt::kXFtMin, 1, 0.0864f, 0.0864f},
        {false, uxt::kDisplacementFtMin, 1, -0.0254f, -0.64516f},
        {false, uxt::kDisplacementCentre, 2, -0.0021f, -0.05334f},
        {false, uxt::kDisplacementLargest, 1, 0.0254f, 0.64516f},
        {false, uxt::kBucklingFactor, 1, 1.3296f, 1.3296f},
    };
    struct Case {
        const char* key;
        const char* name;
        int mark;  // the mark's count among those of its name
        const char *us, *si;
    };
    const Case cases[] = {
        {"B_RL0052", "code-title", 1, "ASME VIII Div. 2 Class 1", "ASME VIII Div. 2 Class 1"},  // B_BVOS row 120 + 2
        {"B_RL0052", "letter", 1, "b", "b"},
        {"B_RL0052", "unit", 1, "psi", "bar"},
        {"B_RL0052", "unit", 3, "psi", "N/mm2"},
        {"B_RL0052", "unit", 4, "in", "mm"},
        {"B_RL0052", "mark", 3, "max", "max"},          // position 3: 1.3312 in required by bending
        {"B_RL0052", "Pt", 1, "250", "17.24"},          // Pt, E00L1200: 250.0; 1.7236893 x 10 = 17.236893
        {"B_RL0052", "Ps", 2, "150", "10.34"},          // Ps of position 2: 10.342136 bar
        {"B_RL0052", "gamma", 5, "-0.0123", "-0.312"},  // gamma, E00L8300
        {"B_RL0052", "sigma", 1, "-24062", "-165.9"},   // sigma of the last pass, the pass of tau and h beside it
        {"B_RL0052", "sigma,all", 1, "30000", "206.8"},
        {"B_RL0052", "h-bending", 3, "1.331", "33.81"},  // E00L3200
        {"B_RL0052", "tau", 1, "-4840", "-33.4"},
        {"B_RL0052", "tau,all", 1, "16000", "110.3"},
        {"B_RL0052", "h-shear", 3, "0.466", "11.84"},
        {"B_RL0052", "h", 1, "1.5", "38.1"},           // h, E00L3200 on B_RL0052
        {"B_MB0013", "sigma", 1, "-24062", "-165.9"},  // E00L0200
        {"B_MB0013", "sigma-all", 1, "30000", "206.84"},
        {"B_RL0053", "unit", 1, "psi", "N/mm2"},
        {"B_RL0053", "tube-mark", 3, "max", "max"},  // tubes: |5472.4| the largest at position 3
        {"B_RL0053", "sigma-t1", 1, "-2291", "-15.8"},
        {"B_RL0053", "sigma-t2", 3, "5472", "37.73"},
        {"B_RL0053", "St", 5, "26800", "184.78"},
        {"B_RL0053", "Stb", 1, "11449", "78.94"},
        {"B_RL0053", "shell-mark", 1, "max", "max"},  // shell: position 1
        {"B_RL0053", "sigma-s", 1, "49184", "339.11"},
        {"B_RL0053", "sigma-s-all", 2, "25650", "176.85"},
        {"B_RL0053", "Sps-s", 1, "51300", "353.7"},  // word 199 (353.70 N/mm2)
        {"B_RL0053", "Sps-s", 4, "51300", "353.7"},
        {"B_RL0053", "channel-mark", 2, "max", "max"},  // channel: position 2
        {"B_RL0053", "sigma-c", 2, "12000", "82.74"},
        {"B_RL0053", "sigma-c-all", 1, "40000", "275.79"},
        {"B_RL0053", "Sps-c", 1, "40000", "275.79"},    // word 200
        {"B_RL0053", "Es-ratio", 1, "0.635", "0.635"},  // E00L8800
        {"B_RL0053", "Ec-ratio", 2, "0.7344", "0.7344"},
        {"B_MB0138", "Ft-min", 1, "-0.936", "-0.936"},  // E00L4400 in six characters: -0.9361 to three decimals
        // A column of 7 keeps the blank before each value: -119.85 (stored
        // -119.849998) with one decimal less, -119.8.
        {"B_MB0138", "Ft-min", 4, "-119.8", "-119.8"},
        {"B_MB0138", "x-Ft-min", 1, "0.09", "0.09"},
        {"B_MB0142", "w1-unit", 1, "in", "mm"},
        {"B_MB0142", "w1", 1, "-0.0254", "-0.6452"},    // E00L4400
        {"B_MB0142", "x-Ft-min", 1, "0.086", "0.086"},  // x, E00L3300
        {"B_MB0142", "w0-unit", 1, "in", "mm"},
        {"B_MB0142", "w0", 2, "-0.0021", "-0.0533"},
        {"B_MB0142", "wmax", 1, "0.0254", "0.6452"},
        {"B_RL0055", "code-title", 1, "ASME VIII Div. 2 Class 1", "ASME VIII Div. 2 Class 1"},
        {"B_RL0055", "unit", 1, "psi", "N/mm2"},
        {"B_RL0055", "Fs", 1, "1.3296", "1.3296"},      // Fs, E00L4400
        {"B_RL0055", "Stb", 1, "11449", "78.94"},
    };
    for (int units : {1, 2}) {
        SummaryFixture f(units);
        RAW_INPUT(1719) = 2;
        SummaryFixture::analysis(1, units == 1 ? 51300.0f : 353.7f, units == 1 ? 40000.0f : 275.7904f);
        for (const Value& v : values) (v.case_store ? stored(v.n, v.position) : result(v.n, v.position)) = units == 1 ? v.us : v.si;
        B_FXTSR2("DO ", 11, 0);
        EXPECT_EQ(f.summary_keys(), (Strings{"B_RL0052", "B_MB0013", "B_RL0053", "B_MB0138", "B_MB0142", "B_RL0055"}))
            << units;
        for (const Case& c : cases)
            EXPECT_EQ(f.named(c.key, c.name, c.mark), units == 1 ? c.us : c.si)
                << units << " " << c.key << " " << c.name << " " << c.mark;
        EXPECT_EQ(f.named("B_RL0053", "heading"), FIXED_DIV2_WORDS.heading.trimmed()) << units;
        f.expect_templates_match();
    }
}

// The user's load cases (item 1661 = 2 with their temperatures): B_MB0052 and
// the summary under B_MB0042 with the case metal temperatures; a case with
// no pressure and no metal temperature is seven dashes, its name and
// tubesheet temperature included; a case with only a temperature, or only a
// pressure, is shown whole. Temperatures F / C: 210 F = 98.9 C, 320 = 160,
// 100 = 37.8, 420 = 215.6; pressures x the unit factor (E00L1300: 150 psi,
// 1.0342136 N/mm2 = 10.342 bar).
TEST(FixedDiv2Summaries, UserLoadCases) {
    for (int units : {1, 2}) {
        const bool us = units == 1;
        SummaryFixture f(units);
        RAW_INPUT(1661) = 2;
        SummaryFixture::analysis();
        DESCRIPTION_TEXTS(desc::kOperatingCases, 1).assign("Start-up");
        DESCRIPTION_TEXTS(desc::kOperatingCases, 2).assign("Upset");
        DESCRIPTION_TEXTS(desc::kOperatingCases, 3).assign("Idle");
        UhxCaseTableBlock& t = UHX_CASE_TABLE;
        TS_METAL_TEMP_CASE(tmt::kCaseMeanTemp, 5) = us ? 210.0f : 98.89f;
        t.ps(5) = result(uxt::kShellPressure, 5) = us ? 150.0f : 1.0342136f;
        t.shell_temp(5) = us ? 320.0f : 160.0f;
        t.tube_temp(5) = us ? 100.0f : 37.78f;
        result(uxt::kGamma, 5) = us ? -0.2905f : -7.3787f;
        t.tube_temp(6) = us ? 420.0f : 215.56f;      // a temperature alone
        TS_METAL_TEMP_CASE(tmt::kCaseMeanTemp, 7) = 99.0f;  // nothing given: left out all the same
        t.pt(8) = result(uxt::kTubePressure, 8) = us ? 250.0f : 1.7236893f;  // a pressure alone
        stored(uxs::kThickness, 1) = us ? 1.5f : 38.1f;
        B_FXTSR2("DO ", 11, 0);
        EXPECT_EQ(f.summary_keys(), (Strings{"B_MB0052", "B_MB0042", "B_RL0053", "B_MB0138", "B_RL0055"})) << units;
        EXPECT_EQ(f.fields("B_MB0052", 1, 6), us ? (Strings{"F", "psi", "F", "psi", "F", "in"})
                                                 : (Strings{"C", "bar", "C", "bar", "C", "mm"}));
        EXPECT_EQ(f.fields("B_MB0052", 7, 7), us ? (Strings{"Start-up", "210", "150", "320", "0", "100", "-0.2905"})
                                                 : (Strings{"Start-up", "98.9", "10.342", "160", "0", "37.8", "-7.379"}));
        EXPECT_EQ(f.fields("B_MB0052", 14, 7),
                  us ? (Strings{"Upset", "0", "0", "0", "0", "420", "0.0"})
                     : (Strings{"Upset", "0", "0", "0", "0", "215.6", "0"}));
        // A case with nothing given sends blanks: its line is left out.
        EXPECT_EQ(f.fields("B_MB0052", 21, 7), Strings(7, "")) << units;
        EXPECT_EQ(f.fields("B_MB0052", 28, 7), us ? (Strings{"", "0", "0", "0", "250", "0", "0.0"})
                                                  : (Strings{"", "0", "0", "0", "17.237", "0", "0"}));
        EXPECT_EQ(f.fields("B_MB0052", 35, 35), Strings(35, "")) << units;
        // B_MB0042: letter, four labels, marks 6-13, Pt 14-21, Ps 22-29,
        // Tt,m 30-37, Ts,m 38-45, ..., h 102-109 (E00L8200).
        EXPECT_EQ(f.page("B_MB0042")->reference, "ASME VIII-2 4.18.8.4");  // the title's rule
        EXPECT_EQ(f.named("B_MB0042", "Pt", 8), us ? "250" : "17.24");
        EXPECT_EQ(f.named("B_MB0042", "Ps", 5), us ? "150" : "10.34");
        EXPECT_EQ(f.named("B_MB0042", "Tt,m", 5), us ? "100" : "37.8");
        EXPECT_EQ(f.named("B_MB0042", "Tt,m", 6), us ? "420" : "215.6");
        EXPECT_EQ(f.named("B_MB0042", "Ts,m", 5), us ? "320" : "160");
        EXPECT_EQ(f.named("B_MB0042", "h"), us ? "1.5" : "38.1");
        f.expect_templates_match();
    }
}

// Which pages: B_MB0052 and B_MB0042 only for the user's cases with their
// temperatures; else B_RL0052 with its title (no temperature rows).
TEST(FixedDiv2Summaries, KeysByTheUsersCases) {
    struct Case {
        float item1661, item1105;
        Strings keys;
        std::size_t summary_fields;
    };
    const Case cases[] = {
        {2, 0, {"B_MB0052", "B_MB0042"}, 110},
        {2, 2, {"B_RL0052"}, 95},
        {0, 0, {"B_RL0052"}, 95},
        {1, 2, {"B_RL0052"}, 95},
    };
    for (const Case& c : cases) {
        SummaryFixture f;
        RAW_INPUT(1661) = c.item1661;
        RAW_INPUT(1105) = c.item1105;
        SummaryFixture::analysis();
        B_FXTSR2("DO ", 11, 0);
        Strings keys = f.summary_keys();
        keys.resize(c.keys.size());
        EXPECT_EQ(keys, c.keys) << c.item1661 << " " << c.item1105;
        EXPECT_EQ(f.page(c.keys.back())->fields.size(), c.summary_fields) << c.item1661 << " " << c.item1105;
    }
}

// The governing case: "max" on the first of the largest required
// thicknesses (bending or shear) above 0 over all 13 positions; one beyond
// the eighth is marked but not shown; NaN never governs.
TEST(FixedDiv2Summaries, GoverningMark) {
    struct Required {
        int position;
        float bending, shear;
    };
    struct Case {
        const char* what;
        std::vector<Required> rows;
        std::int64_t position;
        int shown;  // position marked among fields 7-14 of B_RL0052, 0 for none
    };
    const Case cases[] = {
        {"largest at position 10", {{3, 1.2f, 0.4f}, {10, 0.9f, 1.6f}}, 10, 0},
        {"tie at 2 and 6", {{2, 1.5f, 0.2f}, {6, 0.3f, 1.5f}}, 2, 2},
        {"all 0", {}, 0, 0},
        {"NaN at 1", {{1, kNaN, kNaN}, {4, 0.8f, 0.1f}}, 4, 4},
    };
    for (const Case& c : cases) {
        SummaryFixture f;
        SummaryFixture::analysis();
        for (const Required& r : c.rows) {
            result(uxt::kRequiredBending, r.position) = r.bending;
            result(uxt::kRequiredShear, r.position) = r.shear;
        }
        B_FXTSR2("DO ", 11, 0);
        Strings expected(8, "");
        if (c.shown > 0) expected[c.shown - 1] = "max";
        EXPECT_EQ(f.fields("B_RL0052", 7, 8), expected) << c.what;
        EXPECT_EQ(FIXED_DIV2_WORDS.governing_position, c.position) << c.what;
        EXPECT_EQ(FIXED_DIV2_WORDS.mark(fd2mark::kFirst, 10).trimmed(), c.position == 10 ? "max" : "") << c.what;
    }
}

// The plasticity flag: a factor other than 1 (NaN too) in design cases 1-3
// writes B_MB0013 with its page step, unless item 1656 = 2; a factor of case
// 4 does not. The summary restarts the counter at 0: the next two-page step
// makes no heading, the one after does; B_MB0142 takes no step.
TEST(FixedDiv2Summaries, PlasticityFlagAndHeadings) {
    struct Case {
        const char* what;
        int position;
        float fact_s, fact_c, item1656, item1719;
        std::int64_t flag;
        Strings outline;
    };
    const Case cases[] = {
        {"fact s 0.92 at 2", 2, 0.92f, 1, 0, 0, 1,
         {"PB", "B_RL0052", "B_MB0013", "PB", "B_RL0053", "B_MB0138"}},
        {"fact c NaN at 3", 3, 1, kNaN, 0, 0, 1,
         {"PB", "B_RL0052", "B_MB0013", "PB", "B_RL0053", "B_MB0138"}},
        {"switched off by 1656", 2, 0.92f, 1, 2, 0, 0,
         {"PB", "B_RL0052", "B_RL0053", "PB", "B_MB0138"}},
        {"fact only at 4", 4, 0.9f, 0.9f, 0, 0, 0, {"PB", "B_RL0052", "B_RL0053", "PB", "B_MB0138"}},
        {"deflections, no step", 4, 0.9f, 1, 0, 2, 0,
         {"PB", "B_RL0052", "B_RL0053", "PB", "B_MB0138", "B_MB0142"}},
    };
    for (const Case& c : cases) {
        SummaryFixture f;
        RAW_INPUT(1656) = c.item1656;
        RAW_INPUT(1719) = c.item1719;
        SummaryFixture::analysis();
        result(uxt::kFactS, c.position) = c.fact_s;
        result(uxt::kFactC, c.position) = c.fact_c;
        B_FXTSR2("DO ", 11, 0);
        EXPECT_EQ(FIXED_DIV2_WORDS.plasticity, c.flag) << c.what;
        // The summary's own pages: the closing pages follow, the buckling
        // summary among them.
        Strings outline = f.summary_outline();
        const auto last = std::find(outline.begin(), outline.end(), c.item1719 == 2 ? "B_MB0142" : "B_MB0138");
        ASSERT_NE(last, outline.end()) << c.what;
        outline.erase(last + 1, outline.end());
        EXPECT_EQ(outline, c.outline) << c.what;
    }
}

// The channel group of B_RL0053: 28 dashes when the channel has no stresses
// of its own (mean-temperature rules 2-4); the shell group in every case.
TEST(FixedDiv2Summaries, ChannelGroup) {
    for (float rule : {1.0f, 2.0f, 4.0f}) {
        SummaryFixture f;
        SummaryFixture::analysis(rule, 51300, 40000);
        result(uxt::kChannelStress, 1) = 12000;
        result(uxt::kShellStress, 1) = 49184;
        B_FXTSR2("DO ", 11, 0);
        const Strings channel = f.fields("B_RL0053", 96, 36);
        if (rule == 1.0f) {
            EXPECT_EQ(channel[0], "max");
            EXPECT_EQ(channel[8], "12000");
            EXPECT_EQ(channel[32], "40000");
        } else {
            // Dashes for the marks row, each stress with its blank mark, the
            // allowables and S PS,c.
            Strings dashed(8, "-");
            for (int p = 0; p < 8; ++p) dashed.insert(dashed.end(), {"-", ""});
            dashed.insert(dashed.end(), 12, "-");
            EXPECT_EQ(channel, dashed) << rule;
        }
        EXPECT_EQ(f.named("B_RL0053", "sigma-s"), "49184") << rule;
        EXPECT_EQ(f.named("B_RL0053", "Sps-s"), "51300") << rule;
        EXPECT_EQ(f.page("B_RL0053")->fields.size(), 141u) << rule;  // and the pass note and legend
    }
}

// B_RL0055: Fs and Stb are dashes where the analysis stored none (0, or NaN
// for Fs). Case 6: fields 13-14 (the title, the unit, then two per case).
TEST(FixedDiv2Summaries, BucklingDashes) {
    SummaryFixture f;
    SummaryFixture::analysis();
    for (int p = 1; p <= 8; ++p) {
        result(uxt::kBucklingFactor, p) = 2.0f;
        result(uxt::kBuckling, p) = 7611.0f;
        result(uxt::kTubeAllow, p) = p <= 4 ? 13400.0f : 26800.0f;
    }
    result(uxt::kBucklingFactor, 6) = 0.0f;
    result(uxt::kBuckling, 6) = 0.0f;
    result(uxt::kFtMin, 6) = 0.628f;
    result(uxt::kTubeStressFtMin, 6) = 298.0f;
    result(uxt::kBucklingFactor, 7) = kNaN;
    B_FXTSR2("DO ", 11, 0);
    EXPECT_EQ(f.fields("B_RL0055", 13, 2), (Strings{"-", "-"}));
    EXPECT_EQ(f.fields("B_RL0055", 15, 2), (Strings{"-", "7611"}));
    EXPECT_EQ(f.fields("B_RL0055", 11, 2), (Strings{"2", "7611"}));
    f.expect_templates_match();
}

// ---- the shipped examples ----

namespace {

// The "DetTubesheets" lines of a .ZTO text, the attribute layer and trailing
// blanks cut.
Strings section_lines(const std::string& zto) {
    Strings lines;
    const auto start = zto.find("[Section Start] DetTubesheets");
    if (start == std::string::npos) return lines;
    std::istringstream in(zto.substr(start));
    std::string line;
    while (std::getline(in, line)) {
        line = line.substr(0, line.find_first_of("\t\r"));
        line.erase(line.find_last_not_of(' ') + 1);
        lines.push_back(line);
        if (line == "[Section End]") break;
    }
    return lines;
}

// The line that starts with `label` within the 24 lines after the page
// title `title` (empty when none).
std::string row_of(const Strings& lines, const std::string& title, const std::string& label) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].rfind(title, 0) != 0) continue;
        for (std::size_t j = i + 1; j < lines.size() && j < i + 25; ++j)
            if (lines[j].rfind(label, 0) == 0) return lines[j];
    }
    return "";
}

// The whitespace-separated words of a row after its label.
Strings words_after(const std::string& row, std::size_t label_width) {
    Strings out;
    std::istringstream in(row.size() > label_width ? row.substr(label_width) : "");
    std::string word;
    while (in >> word) out.push_back(word);
    return out;
}

// A per-case array of the results-transfer file: all its elements, 0 for the
// blank ones and those past the last written.
std::vector<double> transfer_array(const std::string& ztr, const std::string& key) {
    std::vector<double> values(kUhxCaseWords, 0.0);
    const auto at = ztr.find("\n" + key + ",0,");
    if (at == std::string::npos) return values;
    std::istringstream in(ztr.substr(at + 1));
    std::string line;
    std::getline(in, line);
    const int count = std::atoi(line.substr(line.rfind(',') + 1).c_str());
    for (int n = 0; n < count && std::getline(in, line); ++n) values[n] = std::atof(line.c_str());
    return values;
}

double element(const std::vector<double>& a, int pass, int side, int position, int set) {
    return a[static_cast<std::size_t>(uhx_case_word(pass, side, position, set) - 1)];
}

struct ExampleRun {
    Strings lines;
    std::string ztr;
};
ExampleRun run_example(const std::string& name) {
    TempFolder work;
    write_file(work.file(name + ".ZTT"), read_file(std::string(QEL_SOURCE_DIR) + "/examples/" + name + ".ZTT"));
    const std::string command =
        std::string(QEL_HOST_BINARY) + " " + work.file(name + ".ZTT") + " >" + work.file("console.txt") + " 2>&1";
    EXPECT_TRUE(host_run_completed(std::system(command.c_str()))) << name;
    EXPECT_EQ(read_file(work.file("console.txt")).find("form"), std::string::npos) << name;
    return {section_lines(read_file(work.file(name + ".ZTO"))), read_file(work.file(name + ".ZTR"))};
}

const std::string kSummaryTitle = " TUBESHEET RESULTS OF THE LOAD CASES";
const std::string kUserSummaryTitle = " TUBESHEET RESULTS OF THE USER'S LOAD CASES";
const std::string kStressTitle = " TUBE, SHELL AND CHANNEL STRESSES";
const std::string kBucklingTitle = " TUBE BUCKLING OF THE LOAD CASES";
const std::string kForcesTitle = " EXTREME TUBE FORCES Ft(x)";
const char* const kCaseLabels[8] = {" Design 1",    " Design 2",    " Design 3",    " Design 4",
                                    " Operating 1", " Operating 2", " Operating 3", " Operating 4"};

// The buckling summary's rows (Fs, Stb) of cases 1-8.
std::vector<Strings> buckling_rows(const Strings& lines) {
    std::vector<Strings> rows;
    for (const char* label : kCaseLabels) rows.push_back(words_after(row_of(lines, kBucklingTitle, label), 12));
    return rows;
}

// Each case's tube columns as printed once: Ft,min and Ft,max from the
// forces' page, sigma t,1 and sigma t,2 from the stress summary.
std::vector<Strings> tube_columns(const Strings& lines) {
    const Strings rows[4] = {words_after(row_of(lines, kForcesTitle, " Ft,min"), 19),
                             words_after(row_of(lines, kForcesTitle, " Ft,max"), 19),
                             words_after(row_of(lines, kStressTitle, " sigma t,1"), 12),
                             words_after(row_of(lines, kStressTitle, " sigma t,2"), 12)};
    std::vector<Strings> cases(8);
    for (std::size_t p = 0; p < 8; ++p)
        for (const Strings& row : rows)
            if (p < row.size()) cases[p].push_back(row[p]);
    return cases;
}

// Half a unit of the last decimal a printed value shows.
double half_unit(const std::string& printed) {
    const std::size_t dot = printed.find('.');
    const int decimals = dot == std::string::npos ? 0 : static_cast<int>(printed.size() - dot - 1);
    return 0.5 * std::pow(10.0, -decimals);
}

// The pass and data set whose arrays give the printed Ft,min, Ft,max,
// sigma t,1 and sigma t,2 in all eight cases, each within half a unit of
// its last decimal shown; {0, 0} when none does.
std::pair<int, int> printed_column(const std::vector<Strings>& cases, const std::string& ztr) {
    const std::vector<double> arrays[4] = {transfer_array(ztr, "Ar_FtMin"), transfer_array(ztr, "Ar_FtMax"),
                                           transfer_array(ztr, "Ar_SigmaFtMin"), transfer_array(ztr, "Ar_SigmaFtMax")};
    for (int set = 1; set <= 2; ++set)
        for (int pass = 1; pass <= 4; ++pass) {
            bool all = true;
            for (int p = 1; p <= 8 && all; ++p)
                for (int a = 0; a < 4 && all; ++a) {
                    const Strings& c = cases[p - 1];
                    all = c.size() == 4 && std::fabs(std::atof(c[a].c_str()) - element(arrays[a], pass, 1, p, set)) <=
                                               half_unit(c[a]) + 1e-6;
                }
            if (all) return {pass, set};
        }
    return {0, 0};
}

}  // namespace

// BEM_DIV2 (BEM_CS under Division 2): after the calculation pages the
// summary B_RL0052, the stress summary, the tube forces and the buckling
// summary, with the values the analysis sent the host for the pass and set
// printed: tube forces and stresses (each printed once), pressures (US:
// factor 1), shell stresses; the mark on the largest required thickness
// shown; Stb alike on the buckling page and the stress summary.
TEST(FixedDiv2Summaries, ExampleBemDiv2) {
    const ExampleRun run = run_example("BEM_DIV2");
    const Strings& lines = run.lines;
    ASSERT_FALSE(lines.empty());
    Strings titles;
    for (const std::string& line : lines)
        for (const std::string& title : {kSummaryTitle, kUserSummaryTitle, kStressTitle, kBucklingTitle, kForcesTitle,
                                         std::string(" TUBESHEET BENDING STRESS, ELASTIC-PLASTIC"),
                                         std::string(" TUBESHEET DISPLACEMENTS")})
            if (line.rfind(title, 0) == 0) titles.push_back(title);
    EXPECT_EQ(titles, (Strings{kSummaryTitle, kStressTitle, kForcesTitle, kBucklingTitle}));

    const std::vector<Strings> rows = buckling_rows(lines);
    const auto [pass, set] = printed_column(tube_columns(lines), run.ztr);
    ASSERT_GT(pass, 0) << "no pass and set of the arrays gives the printed tube forces and stresses";

    const Strings stb = words_after(row_of(lines, kStressTitle, " Stb"), 12);
    const Strings pt = words_after(row_of(lines, kSummaryTitle, " Pt"), 12);
    const Strings ps = words_after(row_of(lines, kSummaryTitle, " Ps"), 12);
    const Strings sigma_s = words_after(row_of(lines, kStressTitle, " sigma s "), 12);
    const std::vector<double> tube_p = transfer_array(run.ztr, "ArPressCasesTS");
    const std::vector<double> shell_p = transfer_array(run.ztr, "ArPressCasesSS");
    const std::vector<double> shell_s = transfer_array(run.ztr, "Arsigma_sOut");
    for (int p = 1; p <= 8; ++p) {
        const Strings& r = rows[p - 1];
        ASSERT_EQ(r.size(), 2u) << p;
        EXPECT_EQ(stb.at(p - 1), r[1]) << p;
        EXPECT_NEAR(std::atof(pt.at(p - 1).c_str()), element(tube_p, pass, 1, p, set), 0.05) << p;
        EXPECT_NEAR(std::atof(ps.at(p - 1).c_str()), element(shell_p, pass, 1, p, set), 0.05) << p;
        EXPECT_NEAR(std::atof(sigma_s.at(p - 1).c_str()), element(shell_s, pass, 1, p, set), 0.5) << p;
    }

    // The mark stands over the largest required thickness shown, bending or
    // shear (8-character columns, the first ending at column 21).
    const std::string marks = row_of(lines, kSummaryTitle, " Governing");
    const Strings bending = words_after(row_of(lines, kSummaryTitle, " h bending"), 12);
    const Strings shear = words_after(row_of(lines, kSummaryTitle, " h shear"), 12);
    int largest = 0;
    double required = 0;
    for (int p = 1; p <= 8; ++p) {
        const double need = std::max(std::atof(bending.at(p - 1).c_str()), std::atof(shear.at(p - 1).c_str()));
        if (need > required) {
            required = need;
            largest = p;
        }
    }
    ASSERT_GT(largest, 0);
    EXPECT_EQ(marks.find("max"), static_cast<std::size_t>(10 + 8 * largest)) << marks;
}

// BEM_UC_DIV2 (BEM_UC under Division 2 with the deflection page): the named
// user cases with the input's pressures and temperatures, the summary with
// the case temperatures, the bending stress after the elastic-plastic
// treatment where a design case's factor is below 1, the deflections (the
// largest the larger magnitude of the two), and the buckling summary's
// dashes where no buckling check was made.
TEST(FixedDiv2Summaries, ExampleUserCasesDiv2) {
    const ExampleRun run = run_example("BEM_UC_DIV2");
    const Strings& lines = run.lines;
    ASSERT_FALSE(lines.empty());
    const std::string cases = " OPERATING LOAD CASES";
    // Items 1928-1930 (Ps), 1939 (Pt of case 2), 1948-1950 (Ts,m), 1958-1960 (Tt,m).
    const Strings start = words_after(row_of(lines, cases, " Start-up"), 22);
    const Strings upset = words_after(row_of(lines, cases, " Upset, tube side"), 22);
    const Strings cold = words_after(row_of(lines, cases, " Cold shut-down"), 22);
    ASSERT_EQ(start.size(), 6u);
    ASSERT_EQ(upset.size(), 6u);
    ASSERT_EQ(cold.size(), 6u);
    EXPECT_EQ((Strings{start[1], start[2], start[3], start[4]}), (Strings{"150", "320", "0", "100"}));
    EXPECT_EQ((Strings{upset[1], upset[2], upset[3], upset[4]}), (Strings{"50", "200", "275", "420"}));
    EXPECT_EQ((Strings{cold[1], cold[2], cold[3], cold[4]}), (Strings{"-15", "70", "0", "70"}));

    EXPECT_EQ(words_after(row_of(lines, kUserSummaryTitle, " Pt"), 12).at(5), "275");
    EXPECT_EQ(words_after(row_of(lines, kUserSummaryTitle, " Ts,m"), 12).at(4), "320");
    EXPECT_EQ(words_after(row_of(lines, kUserSummaryTitle, " Tt,m"), 12).at(5), "420");

    // B_MB0013 is there because a factor of cases 1-3 is below 1.
    const Strings fact_s = words_after(row_of(lines, kStressTitle, " Ratio E*s/Es"), 14);
    ASSERT_EQ(fact_s.size(), 4u);
    EXPECT_TRUE(std::atof(fact_s[0].c_str()) < 1.0 || std::atof(fact_s[1].c_str()) < 1.0 ||
                std::atof(fact_s[2].c_str()) < 1.0);
    const Strings fact_c = words_after(row_of(lines, kStressTitle, " Ratio E*c/Ec"), 14);
    ASSERT_EQ(fact_c.size(), 4u);
    for (const std::string& f : fact_c) EXPECT_LE(std::atof(f.c_str()), 1.0) << f;
    EXPECT_FALSE(row_of(lines, " TUBESHEET BENDING STRESS, ELASTIC-PLASTIC", " Bending stress sigma").empty());

    // Deflections: 7-character columns ending at column 26, 33, ... (the
    // first value's last character stands under the case number's column).
    const std::string w1 = row_of(lines, " TUBESHEET DISPLACEMENTS", " w1  ");
    const std::string w2 = row_of(lines, " TUBESHEET DISPLACEMENTS", " w2  ");
    const std::string wmax = row_of(lines, " TUBESHEET DISPLACEMENTS", " wmax");
    ASSERT_FALSE(wmax.empty());
    auto column = [](const std::string& row, int p) {
        const std::size_t end = 26 + 7 * static_cast<std::size_t>(p - 1);
        return row.size() >= end ? std::atof(row.substr(end - 7, 7).c_str()) : -1.0;
    };
    for (int p = 1; p <= 8; ++p)
        EXPECT_NEAR(column(wmax, p), std::max(std::fabs(column(w1, p)), std::fabs(column(w2, p))), 1e-4) << p;

    // Buckling: Fs and Stb dashes together, and Stb as on the stress summary.
    const std::vector<Strings> rows = buckling_rows(lines);
    const Strings stb = words_after(row_of(lines, kStressTitle, " Stb"), 12);
    int dashes = 0;
    for (int p = 1; p <= 8; ++p) {
        ASSERT_EQ(rows[p - 1].size(), 2u) << p;
        EXPECT_EQ(rows[p - 1][0] == "-", rows[p - 1][1] == "-") << p;
        // Both pages give "-" where no tube stress is compressive.
        EXPECT_EQ(rows[p - 1][1], stb.at(p - 1)) << p;
        if (rows[p - 1][1] == "-") ++dashes;
    }
    EXPECT_GT(dashes, 0);
    EXPECT_GT(printed_column(tube_columns(lines), run.ztr).first, 0);
}
