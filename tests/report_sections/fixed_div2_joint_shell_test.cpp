// Steps 9 to 11 of the Division 2 fixed-tubesheet report (B_FXTSR2): the
// tube-to-tubesheet joint load against the least allowable joint load, the
// tube buckling pages and the shell and channel stresses, field by field in
// US and SI units against sections whose words follow the published
// formulas; the pages each configuration, governing position and buckling
// form picks; the heading and the component break that end the stretch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <limits>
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
#include "report_sections/fixed_div2/fixed_div2_report.h"
#include "report_sections/fixed_div2/fixed_div2_words.h"
#include "report_sections/frame/page_frame.h"
#include "report_sections/page_fixture.h"
#include "test_support.h"
#include "tubesheets/asme/uhx_driver_words.h"
#include "tubesheets/asme/uhx_fixed_blocks.h"
#include "tubesheets/asme/uhx_fixed_section.h"

namespace {

using Strings = std::vector<std::string>;
using Words = std::vector<std::pair<int, float>>;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// The stretch's pages, in the order the report may write them.
const Strings kStretchKeys = {"B_RL0038", "B_RL0039", "B_RL0040", "B_RL0041", "B_RL0042", "B_RL0043", "B_RL0044",
                              "B_RL0045", "B_RL0046", "B_RL0047", "B_RL0048", "B_RL0049", "B_RL0050", "B_RL0051"};

struct JointFixture : PageFixture {
    explicit JointFixture(int units = 1) : PageFixture({"B_RL", "B_MB", "B_MA"}) {
        B_LINEM(units);
        UNIT_SYSTEM() = static_cast<float>(units);
        UNIT_SYSTEM_SLOT() = static_cast<float>(units);
        RTF_FLAG = 0;
        FORM_REPLY.assign(" ");
        EXCHANGER_TYPE() = 1.0f;
        DESIGN_CODE() = 1.0f;
        ZDIMI(slot::kExchanger) = 1.0f;
    }
    // The front tubesheet's section of data set 1 with configuration code
    // `config` (1 a ... 4 d) and the governing position `position` (the
    // report finds it from the required thicknesses; 0: none required).
    static void analysis(float config, int position, const Words& words, std::int64_t section = 15) {
        for (int w = 1; w <= kStoreWords; ++w) COMPONENT_RECORD(w) = 0.0f;
        COMPONENT_RECORD(uxr::kConfig) = config;
        for (const auto& [word, value] : words) COMPONENT_RECORD(word) = value;
        std::int64_t flag = 0;
        DSKIO(store::kStore, store::kFromRecord, 5, section, flag);
        if (position > 0) UHX_RESULT(uxt::kRequiredBending, 1, 1, position, section == 15 ? 1 : 2) = 1.5f;
    }
    // The fields of `key` under the given marks: (name, its count among
    // the marks of that name).
    Strings named_fields(const std::string& key, std::initializer_list<std::pair<const char*, int>> marks) const {
        Strings out;
        for (const auto& [name, mark] : marks) out.push_back(named(key, name, mark));
        return out;
    }
    Strings stretch_keys() const {
        Strings out;
        for (const std::string& k : keys())
            if (k >= "B_RL0038" && k <= "B_RL0051") out.push_back(k);
        return out;
    }
};

// What a US value is multiplied by in the run's units: lengths (in to mm)
// and stresses (psi to N/mm2).
struct UnitScale {
    bool us;
    float mm, mpa;
};
UnitScale scale_of(int units) {
    const bool us = units == 1;
    return {us, us ? 1.0f : 25.4f, us ? 1.0f : 1.0f / 145.038f};
}

// The mark of a compressed tube beyond its allowable: text 70 of B_BVOS.
std::string tube_mark() { return trimmed_field(std::string(bvos_at(69 * 80, 80))); }

}  // namespace

// ---- joint load ----

// Wt = sigma-t,max pi tt (dt - tt), as the analysis stored it (hand
// calculation):
//   US: 774.68 x pi x 0.065 x (0.75 - 0.065) = 108.36 lbf;
//   SI: 5.341207 x pi x 1.651 x (19.05 - 1.651) = 482.02 N.
// sigma-t,max "E00L0200", dt and tt "E00L8200", Wt "E00A0000".
TEST(FixedDiv2JointShell, JointLoadFields) {
    for (int units : {1, 2}) {
        JointFixture f(units);
        const bool us = units == 1;
        JointFixture::analysis(2, 1,
                               {{uxr::kSigmaTAbsMax, us ? 774.68f : 5.341207f},
                                {uxr::kTubeOd, us ? 0.75f : 19.05f},
                                {uxr::kTubeWall, us ? 0.065f : 1.651f},
                                {uxr::kWtMaxCopy, us ? 108.3618f : 482.0151f}});
        B_FXTSR2("DO ", 11, 0);
        EXPECT_EQ(
            f.named_fields("B_RL0038", {{"sigma-t,max", 1}, {"dt", 1}, {"tt", 1}, {"tt", 2}, {"Wt", 1}, {"Wt", 2}}),
            us ? (Strings{"775", "0.75", "0.065", "0.065", "108 lbf", "108 lbf"})
               : (Strings{"5.34", "19.05", "1.65", "1.65", "482 N", "482 N"}))
            << units;
        f.expect_templates_match();
    }
}

// The candidates of the allowable joint load and the least positive of them
// (items 6-10 and 12). L1 the weld's load (array 27 of 39), L2 the joint
// strength of option 1054 (design pair for the design positions 1-4, where
// the tables' load multiplier is 1; factored pair above), L3 and L4 the expanded-joint tables of the joint type's column at
// the governing position. A candidate that is not positive does not apply.
TEST(FixedDiv2JointShell, AllowableJointLoad) {
    struct Case {
        const char* what;
        float weld, option;
        int position;
        float joint_type, first, second;
        Strings shown;  // items 6, 7, 8, 9, 10, 12
    };
    const Case cases[] = {
        {"published mix", 2500, 0, 1, 1, 1800, 2200,
         {"2500 lbf", "-", "1800 lbf", "2200 lbf", "1800 lbf", "1800 lbf"}},
        {"none positive", 0, 0, 1, 1, 0, 0, {"-", "-", "-", "-", "-", "-"}},
        {"negative candidates stay out", -50, 0, 1, 1, 1800, -10,
         {"-", "-", "1800 lbf", "-", "1800 lbf", "1800 lbf"}},
        {"option 1, position 3", 0, 1, 3, 1, 0, 0, {"-", "1100 lbf", "-", "-", "1100 lbf", "1100 lbf"}},
        {"option 2, position 3", 0, 2, 3, 1, 0, 0, {"-", "900 lbf", "-", "-", "900 lbf", "900 lbf"}},
        // Position 4 is the last design case: the unfactored strength (it
        // took the factored 2200 and 1800 lbf, twice the design values).
        {"option 1, position 4", 0, 1, 4, 1, 0, 0, {"-", "1100 lbf", "-", "-", "1100 lbf", "1100 lbf"}},
        {"option 2, position 4", 5000, 2, 4, 1, 0, 0, {"5000 lbf", "900 lbf", "-", "-", "900 lbf", "900 lbf"}},
        {"option 1, position 5", 0, 1, 5, 1, 0, 0, {"-", "2200 lbf", "-", "-", "2200 lbf", "2200 lbf"}},
        {"option 2, position 5", 5000, 2, 5, 1, 0, 0,
         {"5000 lbf", "1800 lbf", "-", "-", "1800 lbf", "1800 lbf"}},
        {"option 3", 0, 3, 1, 1, 0, 0, {"-", "-", "-", "-", "-", "-"}},
        {"joint type 0 reads type 1", 0, 0, 2, 0, 700, 750, {"-", "-", "700 lbf", "750 lbf", "700 lbf", "700 lbf"}},
        {"joint type 12 reads no table", 2500, 0, 1, 12, 1800, 2200, {"2500 lbf", "-", "-", "-", "2500 lbf", "2500 lbf"}},
    };
    for (const Case& c : cases) {
        JointFixture f;
        JointFixture::analysis(2, c.position, {});
        ZARR28(comp::kBaffles) = c.weld;
        RAW_INPUT(1054) = c.option;
        JOINT_LOAD_LIMITS(jll::kFullStrength) = 1100.0f;
        JOINT_LOAD_LIMITS(jll::kPartialStrength) = 900.0f;
        JOINT_LOAD_LIMITS(jll::kFactoredFullStrength) = 2200.0f;
        JOINT_LOAD_LIMITS(jll::kFactoredPartialStrength) = 1800.0f;
        TUBE_JOINT_DATA(tjd::kJointType) = c.joint_type;
        // Joint type 1 reads column 10 of the load-time column map.
        const std::int64_t column = static_cast<std::int64_t>(TJD_COLUMN_OF(1));
        ASSERT_EQ(column, 10);
        TJD_FIRST_LIMITED(c.position, column) = c.first;
        TJD_SECOND_LIMITED(c.position, column) = c.second;
        // A decoy in another column and another position.
        TJD_FIRST_LIMITED(c.position, 9) = 10.0f;
        TJD_FIRST_LIMITED(c.position + 1, column) = 10.0f;
        B_FXTSR2("DO ", 11, 0);
        EXPECT_EQ(f.named_fields("B_RL0038", {{"L1", 1}, {"L2", 1}, {"L3", 1}, {"L4", 1}, {"Lmax", 1}, {"Lmax", 2}}),
                  c.shown)
            << c.what;
        f.expect_templates_match();
    }
}

// ---- tube buckling ----

// The slenderness and both buckling pages of the published tube (0.75 in x
// 0.065 in, k 0.8, lt 40 in; Et 27.9E6 psi, Sy,t 26000 psi, St 13400 psi,
// Fs 2.0), hand calculation:
//   rt = 1/4 sqrt(0.75**2 + 0.62**2) = 0.243272 in (6.179108 mm);
//   Ft = 0.8 x 40 / 0.243272 = 131.5400 (unit-free, the same in SI);
//   Ct = sqrt(2 pi**2 x 27.9E6 / 26000) = 145.5393 > Ft: the Johnson form,
//   Stb = MIN[(26000/2.0)(1 - 131.54/(2 x 145.5393)), 13400] = 7125.23 psi
//   (49.1266 N/mm2); SI moduli and strengths / 145.038.
TEST(FixedDiv2JointShell, BucklingFields) {
    for (int units : {1, 2}) {
        JointFixture f(units);
        const auto [us, mm, mpa] = scale_of(units);
        // The component master's span (the last one worked out) is not
        // read: the page shows the analysis's own.
        ZARR25(comp::kTubes) = 0.5f;
        ZARR31(comp::kTubes) = ZARR26(comp::kTubes) = 99.0f;
        JointFixture::analysis(2, 1,
                               {{uxr::kEndFixityUsed, 0.8f},
                                {uxr::kTubeSpanUsed, 40.0f * mm},
                                {uxr::kBucklingLength, 32.0f * mm},
                                {uxr::kTubeOd, 0.75f * mm},
                                {uxr::kTubeWall, 0.065f * mm},
                                {uxr::kRt, 0.24327197f * mm},
                                {uxr::kFtSl, 131.54002f},
                                {uxr::kEtCase, 27.9e6f * mpa},
                                {uxr::kTubeYield, 26000.0f * mpa},
                                {uxr::kCtBuck, 145.53931f},
                                {uxr::kPe, 120.0f * mpa},
                                {uxr::kZd, 0.0123f},
                                {uxr::kQ3, -0.4567f},
                                {uxr::kZw, 0.0045f},
                                {uxr::kXa, 5.4321f},
                                {uxr::kFtoTerm, 1.87654f},
                                {uxr::kFs, 2.0f},
                                {uxr::kTubeAllowable, 13400.0f * mpa},
                                {uxr::kStbJohnson, 7125.2286f * mpa}});
        B_FXTSR2("DO ", 11, 0);
        // B_RL0039: k, lt, k, lt, k lt, dt, dt, tt, rt, k lt, rt, Ft, Et, Sy,t, Ct.
        EXPECT_EQ(
            f.named_fields("B_RL0039",
                           {{"k", 1}, {"lt", 1}, {"k-lt", 1}, {"rt", 1}, {"Ft", 1}, {"Et", 1}, {"Sy,t", 1}, {"Ct", 1}}),
            us ? (Strings{"0.8", "40.0 in", "32.0 in", "0.2433 in", "131.54", "27900000", "26000", "145.54"})
               : (Strings{"0.8", "1016 mm", "812.8 mm", "6.18 mm", "131.54", "192400", "179.26", "145.54"}))
            << units;
        // B_RL0040: Zd, Q3, Zw, Xa (three decimals), 3.25 - 0.25 (...) Xa**4, Fs.
        EXPECT_EQ(f.named_fields("B_RL0040", {{"Zd", 1}, {"Q3", 1}, {"Zw", 1}, {"Xa", 1}, {"Fs-term", 1}, {"Fs", 1}}),
                  (Strings{"0.0123", "-0.4567", "0.0045", "5.432", "1.8765", "2.0"}))
            << units;
        EXPECT_EQ(f.stretch_keys(), (Strings{"B_RL0038", "B_RL0039", "B_RL0040", "B_RL0043", "B_RL0044", "B_RL0045",
                                             "B_RL0046", "B_RL0050"}))
            << units;
        // Ct 145.5393 to two decimals, 145.54, as B_RL0039 prints it.
        EXPECT_EQ(f.named_fields("B_RL0043", {{"Sy,t", 1}, {"Fs", 1}, {"Ft", 1}, {"Ct", 1}, {"St", 1}, {"Stb", 1}}),
                  us ? (Strings{"26000", "2.0", "131.54", "145.54", "13400", "7125 psi"})
                     : (Strings{"179.26", "2.0", "131.54", "145.54", "92.39", "49.13 N/mm2"}))
            << units;
        EXPECT_EQ(f.named("B_RL0044", "Stb"), us ? "7125 psi" : "49.13 N/mm2") << units;
        f.expect_templates_match();
    }
}

// The page of each step by its values: Fs (B_RL0040) or the empty page of
// Pe = 0 (B_RL0041), Fs 0 shown "-"; the Euler form (B_RL0042) for Ct <= Ft,
// the Johnson form (B_RL0043) for Ct > Ft or values that do not compare; a
// form the analysis left 0 shown "-". Without a compressed tube the analysis
// forms no Fs (0): the form's formula shows "-" for Fs, no "/ 0.0".
TEST(FixedDiv2JointShell, BucklingPagesByValue) {
    struct Case {
        const char* what;
        float pe, fs, ct, ft, euler, johnson;
        const char* safety_key;
        const char* fs_shown;  // B_RL0040 field 6
        const char* form_key;
        const char* stb_shown;  // last field of the form's page
        const char* form_fs;    // Fs in the form's formula
    };
    const Case cases[] = {
        {"Ct = Ft: Euler", 120, 1.5f, 140, 140, 9000, 0, "B_RL0040", "1.5", "B_RL0042", "9000 psi", "1.5"},
        {"Ct < Ft: Euler", 120, 1.5f, 120, 140, 9000, 0, "B_RL0040", "1.5", "B_RL0042", "9000 psi", "1.5"},
        {"Ct > Ft: Johnson", 120, 2.0f, 150, 140, 0, 7000, "B_RL0040", "2.0", "B_RL0043", "7000 psi", "2.0"},
        {"Ct not a number: Johnson", 120, 2.0f, kNaN, 140, 0, 7000, "B_RL0040", "2.0", "B_RL0043", "7000 psi", "2.0"},
        {"Euler left 0", 120, 1.5f, 120, 140, 0, 0, "B_RL0040", "1.5", "B_RL0042", "-", "1.5"},
        {"Johnson left 0, Fs 0", 120, 0, 150, 140, 0, 0, "B_RL0040", "-", "B_RL0043", "-", "-"},
        {"Euler left 0, Fs 0", 120, 0, 120, 140, 0, 0, "B_RL0040", "-", "B_RL0042", "-", "-"},
        {"Pe = 0", 0, 2.0f, 150, 140, 0, 7000, "B_RL0041", "<none>", "B_RL0043", "7000 psi", "2.0"},
    };
    for (const Case& c : cases) {
        JointFixture f;
        JointFixture::analysis(2, 1,
                               {{uxr::kPe, c.pe},
                                {uxr::kFs, c.fs},
                                {uxr::kCtBuck, c.ct},
                                {uxr::kFtSl, c.ft},
                                {uxr::kStbEuler, c.euler},
                                {uxr::kStbJohnson, c.johnson}});
        B_FXTSR2("DO ", 11, 0);
        const Strings keys = f.stretch_keys();
        ASSERT_GE(keys.size(), 4u) << c.what;
        EXPECT_EQ(keys[2], c.safety_key) << c.what;
        EXPECT_EQ(keys[3], c.form_key) << c.what;
        EXPECT_EQ(f.named("B_RL0040", "Fs"), c.fs_shown) << c.what;
        if (const CapturedPage* p = f.page("B_RL0041")) {
            EXPECT_TRUE(p->fields.empty()) << c.what;
        }
        EXPECT_EQ(f.named(c.form_key, "Stb"), c.stb_shown) << c.what;
        EXPECT_EQ(f.named(c.form_key, "Fs"), c.form_fs) << c.what;
        f.expect_templates_match();
    }
}

// The check of the most compressive tube stress: the mark (B_BVOS text 70)
// only for a compressive sigma-t,min beyond Stb, the larger stored form,
// both strict; a blank field otherwise. Without a buckling check (both forms
// 0) no allowable and no relation are shown and the row carries "-".
TEST(FixedDiv2JointShell, BucklingCheckMark) {
    struct Case {
        const char* what;
        float sigma_min, euler, johnson;
        Strings shown;  // fields 3, 4, the relation, Stb
        bool marked;
    };
    const Case cases[] = {
        {"beyond Stb", -7200, 0, 7125.23f, {"-7200 psi", "7200 psi", ">", "7125 psi"}, true},
        {"tensile, however large", 9000, 0, 7125.23f, {"9000 psi", "9000 psi", "<=", "7125 psi"}, false},
        {"equal to Stb", -7125.23f, 0, 7125.23f, {"-7125 psi", "7125 psi", "<=", "7125 psi"}, false},
        {"the other form", -7200, 7125.23f, 0, {"-7200 psi", "7200 psi", ">", "7125 psi"}, true},
        {"below the larger form", -7200, 7125.23f, 8000, {"-7200 psi", "7200 psi", "<=", "8000 psi"}, false},
        {"no buckling check", -7200, 0, 0, {"-7200 psi", "7200 psi", "", "-"}, false},
    };
    for (const Case& c : cases) {
        JointFixture f;
        JointFixture::analysis(2, 1,
                               {{uxr::kSigmaT1, c.sigma_min},
                                {uxr::kSigmaT2, 1234.4f},
                                {uxr::kSigmaTc, c.sigma_min},
                                {uxr::kStbEuler, c.euler},
                                {uxr::kStbJohnson, c.johnson}});
        ASSERT_EQ(tube_mark().rfind("** Tube stress exceeds", 0), 0u);
        B_FXTSR2("DO ", 11, 0);
        EXPECT_EQ(f.named_fields("B_RL0044", {{"sigma-t,min", 1}, {"abs-sigma", 1}, {"relation", 1}, {"Stb", 1}}),
                  c.shown)
            << c.what;
        EXPECT_EQ(f.named("B_RL0044", "sigma-t,2"), "1234") << c.what;
        EXPECT_EQ(f.named("B_RL0044", "exceeded"), c.marked ? tube_mark() : "") << c.what;
        // The row's mark from the same decision as the relation and the note.
        const bool checked = c.shown.back() != "-";
        EXPECT_EQ(f.named("B_RL0044", "mark"), !checked ? "-" : c.marked ? "*" : "") << c.what;
        f.expect_templates_match();
    }
}

// ---- shell and channel ----

// The shell's membrane stress at the junction, published case (hand
// calculation): ao 11.375, Ds 23.5, ts 0.25, as 11.75 in, Pe 120, Ps 150,
// Pt 250 psi: rho-s = 11.75/11.375 = 1.032967;
//   sigma-s,m = 11.375**2/(23.75 x 0.25) [120 + 0.067047 x (150 - 250)]
//             + 11.75**2 x 250/(23.75 x 0.25) = 2468.9 + 5813.2 = 8282.2 psi
//   (57.103 N/mm2). Pressures "E00L1300" (1 decimal US, 3 SI), Pe "E00L2300".
TEST(FixedDiv2JointShell, ShellMembraneFields) {
    for (int units : {1, 2}) {
        JointFixture f(units);
        const auto [us, mm, mpa] = scale_of(units);
        UHX_CASE_STORE.gov_ps = 150.0f * mpa;
        UHX_CASE_STORE.gov_pt = 250.0f * mpa;
        JointFixture::analysis(2, 1,
                               {{uxr::kAo, 11.375f * mm},
                                {uxr::kPe, 120.0f * mpa},
                                {uxr::kRhoS, 1.032967f},
                                {uxr::kDs, 23.5f * mm},
                                {uxr::kShellThk, 0.25f * mm},
                                {uxr::kAs, 11.75f * mm},
                                {uxr::kSigmaSm, 8282.158f * mpa}});
        B_FXTSR2("DO ", 11, 0);
        const Strings us_fields = {"11", "1", "11.375", "120", "1.033", "150", "250", "23.5", "0.25", "0.25",
                                   "250", "11.75", "23.5", "0.25", "0.25", "8282 psi"};
        // ao 11.375 x 25.4 = 288.925 mm, held as 288.92499 in a 4-byte real.
        const Strings si_fields = {"11",    "1",   "288.92", "0.827", "1.033", "1.034", "1.724", "596.9", "6.35", "6.35",
                                   "1.724", "298.45", "596.9", "6.35", "6.35", "57.1 N/mm2"};
        EXPECT_EQ(f.named_fields("B_RL0045", {{"step", 1}, {"part", 1}, {"ao", 1}, {"Pe", 1}, {"rho-s", 1}, {"Ps", 1},
                                              {"Pt", 1}, {"Ds", 1}, {"ts", 1}, {"ts", 2}, {"Pt", 2}, {"as", 1},
                                              {"Ds", 2}, {"ts", 3}, {"ts", 4}, {"sigma-s,m", 1}}),
                  us ? us_fields : si_fields)
            << units;
        f.expect_templates_match();
    }
}

// The pages of each configuration and governing position, with the shell
// allowable shown: b and c (and a letter the set-up left blank) compare the
// shell with its first limit (word 130) only in a design case up to
// position 3 whose shell limit needs no reduction, else with its second
// (word 199); a compares shell and channel with their second limits at any
// position; d shows the membrane page alone, with step "10" and part "0".
// Positions 1-4 take the first key of a pair, 5-13 the second.
TEST(FixedDiv2JointShell, ShellPagesByConfiguration) {
    struct Case {
        const char* what;
        float config;
        int position;
        float shell_factor;
        Strings keys;            // from B_RL0045 on
        Strings step;            // B_RL0045 fields 1, 2
        Strings comparison;      // fields of the comparison page
    };
    const Case cases[] = {
        {"b, position 3", 2, 3, 1.0f, {"B_RL0045", "B_RL0046", "B_RL0050"}, {"11", "1"}, {"9000 psi", "20000 psi"}},
        {"b, position 3, reduced shell", 2, 3, 0.9f, {"B_RL0045", "B_RL0046", "B_RL0050"}, {"11", "1"},
         {"9000 psi", "40000 psi"}},
        {"c, position 4", 3, 4, 1.0f, {"B_RL0045", "B_RL0046", "B_RL0050"}, {"11", "1"}, {"9000 psi", "40000 psi"}},
        {"b, position 5", 2, 5, 1.0f, {"B_RL0045", "B_RL0046", "B_RL0051"}, {"11", "1"}, {"9000 psi", "40000 psi"}},
        {"c, no position", 3, 0, 1.0f, {"B_RL0045", "B_RL0046", "B_RL0050"}, {"11", "1"}, {"9000 psi", "20000 psi"}},
        {"letter left blank", 9, 2, 1.0f, {"B_RL0045", "B_RL0046", "B_RL0050"}, {"11", "1"},
         {"9000 psi", "20000 psi"}},
        {"a, position 2", 1, 2, 1.0f, {"B_RL0045", "B_RL0046", "B_RL0047", "B_RL0048"}, {"11", "1"},
         {"9000 psi", "40000 psi", "7000 psi", "36000 psi"}},
        {"a, position 6", 1, 6, 1.0f, {"B_RL0045", "B_RL0046", "B_RL0047", "B_RL0049"}, {"11", "1"},
         {"9000 psi", "40000 psi", "7000 psi", "36000 psi"}},
        {"d", 4, 7, 1.0f, {"B_RL0045"}, {"10", "0"}, {}},
    };
    for (const Case& c : cases) {
        JointFixture f;
        JointFixture::analysis(c.config, c.position,
                               {{uxr::kSigmaS, 9000.0f},
                                {uxr::kSigmaSAll, 20000.0f},
                                {uxr::kSpsS, 40000.0f},
                                {uxr::kSigmaC, 7000.0f},
                                {uxr::kSigmaCAll, 18000.0f},
                                {uxr::kSpsC, 36000.0f},
                                {uxr::kFactS, c.shell_factor}});
        B_FXTSR2("DO ", 11, 0);
        Strings keys = f.stretch_keys();
        keys.erase(keys.begin(), std::find(keys.begin(), keys.end(), "B_RL0045"));
        EXPECT_EQ(keys, c.keys) << c.what;
        EXPECT_EQ(f.named_fields("B_RL0045", {{"step", 1}, {"part", 1}}), c.step) << c.what;
        EXPECT_EQ(FIXED_DIV2_WORDS.equation_number.trimmed(), c.step[1]) << c.what;
        if (!c.comparison.empty()) {
            const CapturedPage* p = f.page(c.keys.back());
            ASSERT_NE(p, nullptr) << c.what;
            Strings shown;
            // The values of the comparison lines, without their relations,
            // marks and legend (all checks hold here).
            for (const std::string& field : p->fields) {
                const std::string t = trimmed_field(field);
                if (t.empty() || t == "<=") continue;
                shown.push_back(t);
            }
            // Then the lines of every case of both conditions: dashes, the
            // analysis left no shell stress of a case.
            Strings expected = c.comparison;
            expected.insert(expected.end(), 6, "-");
            EXPECT_EQ(shown, expected) << c.what;
        }
        f.expect_templates_match();
    }
}

// The bending pages of shell and channel (configuration a) field by field:
// sigma-s,b = 6 ks/ts**2 [beta-s delta-s* Ps + 6 (1 - nu***2)/E* (ao/h)**3
// (1 + h beta-s/2)(Pe (Zv + Zm Q1) + 2 Zm Q2/ao**2)], channel alike with Pt
// and a minus. The values are the analysis's words; the fields show each in
// its place of the stream (a shifted stream would misplace them). Q2 12.87
// shows to the one decimal of its result line on the step 7 page: 12.9.
TEST(FixedDiv2JointShell, BendingPageFields) {
    JointFixture f;
    UHX_CASE_STORE.gov_ps = 150.0f;
    UHX_CASE_STORE.gov_pt = 250.0f;
    JointFixture::analysis(1, 2,
                           {{uxr::kKsSmall, 59564.2f},   {uxr::kShellThk, 0.25f},     {uxr::kBetaS, 0.746f},
                            {uxr::kDeltaS, 1.6826e-5f},  {uxr::kNuStar, 0.3183f},     {uxr::kEStar, 8.95e6f},
                            {uxr::kAo, 11.375f},         {uxr::kH, 1.5f},             {uxr::kPe, 120.0f},
                            {uxr::kZv, 0.0412f},         {uxr::kZm, 0.2257f},         {uxr::kQ1, -0.0511f},
                            {uxr::kQ2, 12.87f},          {uxr::kSigmaSb, -4321.4f},   {uxr::kSigmaSm, 8282.2f},
                            {uxr::kSigmaS, 12603.6f},    {uxr::kKcSmall, 61234.7f},   {uxr::kChannelThk, 0.375f},
                            {uxr::kBetaC, 0.5f},         {uxr::kDeltaC, 2.4637e-5f},     {uxr::kAc, 11.8125f},
                            {uxr::kDc, 23.25f},          {uxr::kSigmaCm, 7600.4f},    {uxr::kSigmaCb, 2100.6f},
                            {uxr::kSigmaC, 9701.0f}});
    B_FXTSR2("DO ", 11, 0);
    EXPECT_EQ(
        f.named_fields("B_RL0046",
                       {{"ks", 1},        {"ts", 1},        {"beta-s", 1},    {"delta-s", 1}, {"Ps", 1},     {"nu*", 1},
                        {"E*", 1},        {"ao", 1},        {"h", 1},         {"h", 2},       {"beta-s", 2}, {"Pe", 1},
                        {"Zv", 1},        {"Zm", 1},        {"Q1", 1},        {"Zm", 2},      {"Q2", 1},     {"ao", 2},
                        {"sigma-s,b", 1}, {"sigma-s,m", 1}, {"sigma-s,b", 2}, {"sigma-s", 1}}),
        (Strings{"59564", "0.25",   "0.746",     "1.68E-5", "150",    "0.3183",   "8950000", "11.375",
                 "1.5",   "1.5",    "0.746",     "120",       "0.0412", "0.2257",   "-0.0511", "0.2257",
                 "12.9",  "11.375", "-4321 psi", "8282",      "-4321",  "12604 psi"}));
    EXPECT_EQ(
        f.named_fields("B_RL0047", {{"Pt", 1},        {"ac", 1},        {"Dc", 1},     {"tc", 1},     {"tc", 2},
                                    {"sigma-c,m", 1}, {"kc", 1},        {"tc", 3},     {"beta-c", 1}, {"delta-c", 1},
                                    {"Pt", 2},        {"nu*", 1},       {"E*", 1},     {"ao", 1},     {"h", 1},
                                    {"h", 2},         {"beta-c", 2},    {"Pe", 1},     {"Zv", 1},     {"Zm", 1},
                                    {"Q1", 1},        {"Zm", 2},        {"Q2", 1},     {"ao", 2},     {"sigma-c,b", 1},
                                    {"sigma-c,m", 2}, {"sigma-c,b", 2}, {"sigma-c", 1}}),
        (Strings{"250",    "11.8125", "23.25",     "0.375",    "0.375",  "7600 psi", "61235",
                 "0.375",  "0.5",     "2.46E-5", "250",      "0.3183", "8950000",  "11.375",
                 "1.5",    "1.5",     "0.5",       "120",      "0.0412", "0.2257",   "-0.0511",
                 "0.2257", "12.9",    "11.375",    "2101 psi", "7600",   "2101",     "9701 psi"}));
    f.expect_templates_match();
}

// The channel stresses of a cone welded to the tubesheet (a front head of
// type 25 without a material of its own), field by field, US and SI:
//   sigma-c,m = Pt ac**2 / ((Dc + tc) tc cos alpha-k)
//             = 240 x 11.625**2 / (23.625 x 0.375 x 0.906308) = 4039.4 psi;
//   sigma-c,b = 6 kc / tc**2 [(beta-c delta-c C1 - C6 C2) Pt - 6 (1 - nu*2)
//               / E* (ao / h)**3 (C2 + h beta-c C1 / 2) (Pe (Zv + Zm Q1)
//               + 2 Zm Q2 / ao**2)]
//     with kc 239276, beta-c 0.89444, delta-c -3.0453E-5, C1 0.158744, C6
//     -2.67635E-5, C2 0.221309, nu* 0.3452, E* 8277000, ao 11.40625, h
//     2.4375, Pe -254.83, Zv 0.1105, Zm 0.5165, Q1 -0.0772, Q2 -627.7:
//     (0.89444 x -3.0453E-5 x 0.158744 + 2.67635E-5 x 0.221309) 240 =
//     3.83778E-4; 6 (1 - 0.3452**2) / 8277000 x (11.40625 / 2.4375)**3 =
//     6.54287E-5, x (0.221309 + 2.4375 x 0.89444 x 0.158744 / 2) = 2.58022E-5;
//     -254.83 (0.1105 - 0.5165 x 0.0772) + 2 x 0.5165 x -627.7 / 11.40625**2
//     = -22.9815; 6 x 239276 / 0.375**2 x (3.83778E-4 + 2.58022E-5 x
//     22.9815) = 10208043 x 9.76756E-4 = 9971.8 psi.
// SI (lengths x 25.4, stresses / 145.0377, kc x 4.44822, C6 x 25.4**2 /
// 4.44822, Q2 x 4.44822): sigma-c,m 27.851 and sigma-c,b 68.753 N/mm2.
TEST(FixedDiv2JointShell, ConeChannelStressFields) {
    const std::vector<std::pair<const char*, int>> marks = {
        {"Pt", 1},      {"ac", 1},        {"Dc", 1},        {"tc", 1},     {"tc", 2},      {"cos", 1},
        {"sigma-c,m", 1}, {"kc", 1},      {"tc", 3},        {"beta-c", 1}, {"delta-c", 1}, {"C1", 1},
        {"C6", 1},      {"C2", 1},        {"Pt", 2},        {"nu*", 1},    {"E*", 1},      {"ao", 1},
        {"h", 1},       {"C2", 2},        {"h", 2},         {"beta-c", 2}, {"C1", 2},      {"Pe", 1},
        {"Zv", 1},      {"Zm", 1},        {"Q1", 1},        {"Zm", 2},     {"Q2", 1},      {"ao", 2},
        {"sigma-c,b", 1}, {"sigma-c,m", 2}, {"sigma-c,b", 2}, {"sigma-c", 1}};
    struct Case {
        int units;
        Strings fields;
    };
    const Case cases[] = {
        {1, {"240",      "11.625",   "23.25",  "0.375",     "0.375",    "0.9063",    "4039 psi", "239276", "0.375",
             "0.8944",   "-3.05E-5", "0.1587", "-0.0000268", "0.2213", "240",       "0.3452",   "8277000", "11.4063",
             "2.4375",   "0.2213",   "2.4375", "0.8944",    "0.1587",   "-254.83",   "0.1105",   "0.5165", "-0.0772",
             "0.5165",   "-627.7",   "11.4063", "9972 psi", "4039",     "9972",      "14011 psi"}},
        // 295.275 and 9.525 mm are 295.27499 and 9.5249996 in float; E*
        // shows four significant digits.
        {2, {"1.655",    "295.27",   "590.55", "9.52",      "9.52",     "0.9063",    "27.85 N/mm2", "1064352", "9.52",
             "0.0352",   "-0.1121876", "0.1587", "-0.0038817", "0.2213", "1.655",    "0.3452",   "57070",  "289.72",
             "61.91",    "0.2213",   "61.91",  "0.0352",    "0.1587",   "-1.757",    "0.1105",   "0.5165", "-0.0772",
             "0.5165",   "-2792.1",  "289.72", "68.75 N/mm2", "27.85",   "68.75",     "96.6 N/mm2"}},
    };
    for (const Case& c : cases) {
        JointFixture f(c.units);
        const bool si = c.units == 2;
        const float l = si ? 25.4f : 1.0f, p = si ? 1.0f / 145.0377f : 1.0f, force = si ? 4.44822f : 1.0f;
        UHX_CASE_STORE.gov_pt = 240.0f * p;
        ZTYP(comp::kFrontHeadCylinder) = 25.0f;
        JointFixture::analysis(
            1, 2,
            {{uxr::kAc, 11.625f * l},        {uxr::kDc, 23.25f * l},          {uxr::kChannelThk, 0.375f * l},
             {uxr::kConeCos, 0.906308f},     {uxr::kKcSmall, 239276.0f * force}, {uxr::kBetaC, 0.89444f / l},
             {uxr::kDeltaC, -3.0453e-5f * l * l * l / force}, {uxr::kConeC1, 0.158744f},
             {uxr::kConeC6, -2.67635e-5f * l * l / force}, {uxr::kConeC2, 0.221309f},
             {uxr::kNuStar, 0.3452f},        {uxr::kEStar, 8277000.0f * p},   {uxr::kAo, 11.40625f * l},
             {uxr::kH, 2.4375f * l},         {uxr::kPe, -254.83f * p},        {uxr::kZv, 0.1105f},
             {uxr::kZm, 0.5165f},            {uxr::kQ1, -0.0772f},            {uxr::kQ2, -627.7f * force},
             {uxr::kSigmaCm, 4039.41f * p},  {uxr::kSigmaCb, 9971.76f * p},  {uxr::kSigmaC, 14011.17f * p}});
        B_FXTSR2("DO ", 11, 0);
        ASSERT_NE(f.page("B_RL0135"), nullptr) << c.units;
        EXPECT_EQ(f.page("B_RL0047"), nullptr) << c.units;
        Strings fields;
        for (const auto& [name, mark] : marks) fields.push_back(f.named("B_RL0135", name, mark));
        EXPECT_EQ(fields, c.fields) << c.units;
        f.expect_templates_match();
    }
}

// The formulas show the diameter and thickness of the data set printed,
// from which the analysis formed sigma-s,m: in the uncorroded set (section
// 120) Ds 23.25 in and ts 0.375 in, not the corroded 23.5 in and 0.25 in
// the section also holds.
TEST(FixedDiv2JointShell, OperandsOfTheDataSetPrinted) {
    JointFixture f;
    ZARR31(comp::kFrontCladding) = 2;  // the analysis stored set 2 last
    JointFixture::analysis(2, 1,
                           {{uxr::kDs, 23.25f}, {uxr::kShellThk, 0.375f}, {uxr::kDsCorroded, 23.5f},
                            {uxr::kShellThkInput, 0.25f}},
                           120);
    B_FXTSR2("DO ", 11, 0);
    EXPECT_EQ(f.named_fields("B_RL0045", {{"Ds", 1}, {"ts", 1}, {"Ds", 2}, {"ts", 3}}),
              (Strings{"23.25", "0.375", "23.25", "0.375"}));
    EXPECT_EQ(f.named("B_RL0046", "ts"), "0.375");
}

// ---- order, headings and the break ----

// The counter counts the joint and buckling pages without a heading; the
// heading stands after the buckling check, and a component break ends the
// calculation pages after the last shell (or channel) page.
TEST(FixedDiv2JointShell, HeadingsAndBreak) {
    struct Case {
        float config;
        Strings tail;
    };
    const Case cases[] = {
        {2, {"B_RL0038", "B_RL0039", "B_RL0040", "B_RL0042", "B_RL0044", "PB", "B_RL0045", "B_RL0046", "B_RL0050",
             "CB"}},
        {1, {"B_RL0038", "B_RL0039", "B_RL0040", "B_RL0042", "B_RL0044", "PB", "B_RL0045", "B_RL0046", "B_RL0047",
             "B_RL0048", "CB"}},
        {4, {"B_RL0038", "B_RL0039", "B_RL0040", "B_RL0042", "B_RL0044", "PB", "B_RL0045", "CB"}},
    };
    for (const Case& c : cases) {
        JointFixture f;
        JointFixture::analysis(c.config, 1, {{uxr::kPe, 1.0f}});
        B_FXTSR2("DO ", 11, 0);
        const Strings outline = zto_outline(f.run.zto_lines(), kStretchKeys);
        const auto first = std::find(outline.begin(), outline.end(), "B_RL0038");
        ASSERT_NE(first, outline.end()) << c.config;
        Strings tail(first, outline.end());
        // The closing pages of later stretches follow the break.
        const auto brk = std::find(tail.begin(), tail.end(), "CB");
        if (brk != tail.end()) tail.erase(brk + 1, tail.end());
        // With the page writer's breaks where a form would run its page past
        // a sheet (the page counter writes no heading among the joint
        // and buckling pages).
        EXPECT_TRUE(with_added_page_breaks(tail, c.tail)) << c.config << ": " << testing::PrintToString(tail);
    }
}

// The shipped Division 2 fixed examples write the stretch after their
// earlier pages and end it with the component break; their pages show what
// the analysis computed, the values it also hands to the host (.ZTR).
// BEM_DIV2: configuration b governed by an operating case, the tube
// buckling allowable of the Johnson form; NEN_DIV2: configuration a with
// the channel stresses and the design-case check of shell and channel;
// NEN_RAD_DIV2: configuration a with the radial terms and a shell joint,
// governed by design case 3 (the design-case check of shell and channel),
// slender tubes with the buckling allowable of the Euler form.
TEST(FixedDiv2JointShell, ShippedExamples) {
    struct Shown {
        const char* label;   // the start of the page line
        const char* result;  // the result whose value (psi, no decimals) ends it
    };
    struct Case {
        const char* name;
        Strings tail;
        std::vector<Shown> shown;
    };
    const Case cases[] = {
        {"BEM_DIV2",
         {"B_RL0038", "B_RL0039", "B_RL0040", "B_RL0043", "B_RL0044", "PB", "B_RL0045", "B_RL0046", "B_RL0051", "CB"},
         {{"sigma-s,m", "TubSh_Sigma_sm"},
          {"sigma-s,b", "TubSh_Sigma_sb"},
          {"sigma-s ", "ShellTotalStress"},
          {"Shell total stress", "ShellTotalStress_Max"},
          {"Stb", "TubSh_Sigma_to_Max_Comp"}}},
        {"NEN_DIV2",
         {"B_RL0038", "B_RL0039", "B_RL0040", "B_RL0043", "B_RL0044", "PB", "B_RL0045", "B_RL0046", "B_RL0047",
          "B_RL0048", "CB"},
         {{"sigma-s,m", "TubSh_Sigma_sm"},
          {"sigma-c,m", "TubSh_Sigma_cm"},
          {"sigma-c,b", "TubSh_Sigma_cb"},
          {"sigma-c ", "ChannelTotalStress"}}},
        {"NEN_RAD_DIV2",
         {"B_RL0038", "B_RL0039", "B_RL0040", "B_RL0042", "B_RL0044", "PB", "B_RL0045", "B_RL0046", "B_RL0047",
          "B_RL0048", "CB"},
         {{"sigma-s,m", "TubSh_Sigma_sm"},
          {"sigma-s,b", "TubSh_Sigma_sb"},
          {"sigma-s ", "ShellTotalStress"},
          {"sigma-c,b", "TubSh_Sigma_cb"},
          {"sigma-c ", "ChannelTotalStress"},
          // Governed by a design case, as NEN_DIV2: the check page prints
          // SPS (51300 psi) while "ShellTotalStress_Max" holds 1.5 S.
          {"Stb", "TubSh_Sigma_to_Max_Comp"}}},
    };
    auto lines_of_file = [](const std::string& text, const std::string& end) {
        std::vector<std::string> lines;
        for (std::size_t s = 0; s < text.size();) {
            std::size_t e = text.find(end, s);
            if (e == std::string::npos) e = text.size();
            lines.push_back(text.substr(s, e - s));
            s = e + end.size();
        }
        return lines;
    };
    for (const Case& c : cases) {
        const std::string name = c.name;
        TempFolder work;
        write_file(work.file(name + ".ZTT"), read_file(std::string(QEL_SOURCE_DIR) + "/examples/" + name + ".ZTT"));
        const std::string command = std::string(QEL_HOST_BINARY) + " " + work.file(name + ".ZTT") + " >/dev/null 2>&1";
        ASSERT_TRUE(host_run_completed(std::system(command.c_str()))) << name;
        const std::vector<std::string> lines = lines_of_file(read_file(work.file(name + ".ZTO")), "\r\n");
        const std::vector<std::string> results = lines_of_file(read_file(work.file(name + ".ZTR")), "\n");
        Strings outline = zto_outline(lines, kStretchKeys);
        const auto first = std::find(outline.begin(), outline.end(), "B_RL0038");
        ASSERT_NE(first, outline.end()) << name;
        Strings tail(first, outline.end());
        const auto brk = std::find(tail.begin(), tail.end(), "CB");
        ASSERT_NE(brk, tail.end()) << name;
        tail.erase(brk + 1, tail.end());
        EXPECT_TRUE(with_added_page_breaks(tail, c.tail)) << name << ": " << testing::PrintToString(tail);
        EXPECT_LE(longest_page(lines), 62u) << name;

        // A result the analysis sent, as the pages print it.
        auto result = [&](const std::string& key) {
            for (const std::string& line : results)
                if (line.rfind(key + ",", 0) == 0)
                    return std::to_string(std::lround(std::stod(line.substr(key.size() + 1)))) + " psi";
            return std::string("<no result>");
        };
        // A page line (the attribute layer and blanks cut) that starts with
        // `label` and ends with `value`.
        auto shown = [&](const std::string& label, const std::string& value) {
            for (const std::string& line : lines) {
                std::string text = trimmed_field(line.substr(0, line.find('\t')));
                // A failed check's row ends with its mark after the value.
                if (text.size() > 2 && text.back() == '*') text = trimmed_field(text.substr(0, text.size() - 1));
                if (text.rfind(label, 0) == 0 && text.size() >= value.size() &&
                    text.compare(text.size() - value.size(), value.size(), value) == 0)
                    return true;
            }
            return false;
        };
        for (const Shown& v : c.shown)
            EXPECT_TRUE(shown(v.label, result(v.result))) << name << " " << v.label << " " << result(v.result);
    }
}

// ---- every load case of both conditions ----

// The design driver's shell-stress check on the shell-check page: the report
// prints data set 1 (corroded), whose controlling case 5 holds, while the
// uncorroded condition fails in case 6. Its line shows the case, the
// stress, ">", the limit and "*", and the legend stands. US: 56505.8 >
// 51300 = 3 x 17100 psi; SI: 389.6 > 353.7 = 3 x 117.9 N/mm2.
TEST(FixedDiv2JointShell, EveryCaseOfBothConditions) {
    struct Case {
        int units;
        float corroded, uncorroded, limit;
        Strings lines;  // fields 5-14: case, stress, relation, limit, mark; corroded, then uncorroded
    };
    const Case cases[] = {
        {1, 36829.0f, 56505.8f, 3.0f * 17100.0f,
         {"5", "36829 psi", "<=", "51300 psi", "", "6", "56506 psi", ">", "51300 psi", "*"}},
        {2, 253.9f, 389.6f, 3.0f * 117.9f,
         {"5", "253.9 N/mm2", "<=", "353.7 N/mm2", "", "6", "389.6 N/mm2", ">", "353.7 N/mm2", "*"}},
    };
    for (const Case& c : cases) {
        JointFixture f(c.units);
        uhx_reset_blocks();
        JointFixture::analysis(2, 5, {{uxr::kSigmaS, c.corroded}, {uxr::kSpsS, c.limit}, {uxr::kFactS, 1.0f}});
        UHX_SHELL_SIG_COPY(1, 1, 5, 1) = c.corroded;
        UHX_SHELL_SIG_COPY(1, 1, 6, 2) = c.uncorroded;
        UHX_SHELL_ALLOW_DRV() = c.limit;
        B_FXTSR2("DO ", 11, 0);
        EXPECT_EQ(f.named_fields("B_RL0051", {{"relation-s", 1}, {"mark-s", 1}}), (Strings{"<=", ""}))
            << c.units;  // the controlling case holds
        EXPECT_EQ(f.named_fields("B_RL0051", {{"all-case", 1},
                                              {"all-sigma", 1},
                                              {"all-relation", 1},
                                              {"all-SPS", 1},
                                              {"all-mark", 1},
                                              {"all-case", 2},
                                              {"all-sigma", 2},
                                              {"all-relation", 2},
                                              {"all-SPS", 2},
                                              {"all-mark", 2}}),
                  c.lines)
            << c.units;
        EXPECT_EQ(f.named("B_RL0051", "legend"), "* total stress above its allowable") << c.units;
        f.expect_templates_match();
        uhx_reset_blocks();
    }
}
