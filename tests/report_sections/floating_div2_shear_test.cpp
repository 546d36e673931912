// The Division 2 shear, tube, joint, buckling, shell and channel pages of
// the floating-head tubesheet report (B_FTSR2, ASME VIII-2 4.18): the shear
// page within and above the Pe limit (the tie within) with the note of the
// DL option, the tube stresses with Pe and with Pe = 0 and their check, the
// joint-load limits by controlling column, item 1054 and joint type, the
// buckling pages (left out for two tensile tube stresses; the factor of
// safety, the form by Ct against Ft with the tie elastic, and the Stb the
// analysis applied), the shell and channel stresses, and the pages and
// headings of each letter. Field by field in US and SI units.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "common/check_outcome.h"
#include "common/component_master.h"
#include "common/floating_tubesheet_results.h"
#include "common/floating_tubesheet_section.h"
#include "common/raw_input.h"
#include "common/tube_joint.h"
#include "report_sections/floating_head/floating_div2_report.h"
#include "report_sections/floating_head/floating_words.h"
#include "report_sections/floating_div2_fixture.h"
#include "report_sections/frame/page_frame.h"
#include "report_sections/page_fixture.h"

namespace {

// The controlling case of Div2FloatingFixture::section (column 3): Ps 200,
// Pt 100.
void controlling_pressures(std::int64_t side = 1, std::int64_t column = 3) {
    FTR(ftr::kShellPressure, 1, side, column) = 200.0f;
    FTR(ftr::kTubePressure, 1, side, column) = 100.0f;
}

// The words of a front tubesheet whose pages all come (letter a, Pe 100
// within its limit, one tube compressed, Ct below Ft); `extra` overrides.
Words front_words(const Words& extra = {}) {
    Words words = {{fts::kAo, 14.5313f},
                   {fts::kThickness, 1.5f},
                   {fts::kMu, 0.2f},
                   {fts::kOuterTubeLimit, 29.0626f},
                   {fts::kShearThreshold, 600.0f},
                   {fts::kEffectivePressure, 100.0f},
                   {fts::kShearStress, 2421.88f},
                   {fts::kShearAllowable, 16000.0f},
                   {fts::kXs, 0.4f},
                   {fts::kXt, 0.55f},
                   {fts::kQ2, 1732.456f},
                   {fts::kFqMin, -0.5f},
                   {fts::kFqMax, 2.25f},
                   {fts::kTubeStress1, 500.0f},
                   {fts::kTubeStress2, -1333.33f},
                   {fts::kLargestTubeStress, 1333.33f},
                   {fts::kTubeAllowable, 13300.0f},
                   {fts::kNegativeTubeStress, -1333.33f},
                   {fts::kTubeDiameter, 0.75f},
                   {fts::kTubeWall, 0.083f},
                   {fts::kTubeLoadCopy, 231.9f},
                   {fts::kRt, 0.2376f},
                   {fts::kSpanFactor, 0.8f},
                   {fts::kUnsupportedSpan, 48.0f},
                   {fts::kTubeBucklingSpan, 38.4f},
                   {fts::kSlenderness, 161.6162f},
                   {fts::kCt, 133.2865f},
                   {fts::kTubeModulusCase, 27000000.0f},
                   {fts::kTubeYield, 30000.0f},
                   {fts::kTubeAllowableCase, 13300.0f},
                   {fts::kFs, 2.0f},
                   {fts::kZd, 0.01f},
                   {fts::kQ3, -0.2f},
                   {fts::kZw, 0.02f},
                   {fts::kXa, 4.261161f},
                   {fts::kFtElastic, 5101.1f},
                   {fts::kFtMax, 5101.1f}};
    words.insert(words.end(), extra.begin(), extra.end());
    return words;
}

// The bundle's layout of the shear diameter: Ap 580.5, Cp 85.25, DL = 4
// Ap/Cp = 27.2375. Its span words are those of a later call at another
// tubesheet thickness (k 0.8, l 47.5, k l 38.0): the pages show the span the
// analysis kept (k 0.8, l 48, k l 38.4), with which it formed Ft.
void tube_bundle() {
    ZARR25(comp::kTubes) = 0.8f;
    ZARR26(comp::kTubes) = 38.0f;
    ZARR31(comp::kTubes) = 47.5f;
    ZARR29(comp::kTubes) = 580.5f;
    ZARR30(comp::kTubes) = 85.25f;
    ZDIMF(comp::kTubes) = 27.2375f;
}

std::string note(std::int64_t record) { return trimmed_field(std::string(bvos_text(record))); }

// The check fields as the page shows them: "<70>" stands for the note text of
// record 70, known only once the notes are loaded.
Strings with_note_70(Strings fields) {
    for (std::string& field : fields)
        if (field == "<70>") field = note(70);
    return fields;
}

// Every field of a captured page ("<none>" when the page is missing).
Strings page_fields(const Div2FloatingFixture& f, const std::string& key) {
    const CapturedPage* p = f.page(key);
    return p == nullptr ? Strings{"<none>"} : f.all_fields(key);
}

}  // namespace

// The shear page: B_RL0084 while abs(Pe) is not above 3.2 S mu h / Do
// (600), B_RL0085 above it; the shear diameter and the note of B_BVOS 225
// by item 89. tau as stored:
//   within:  (1/(4 x 0.2)) x (29.0626/1.5) x 100 = 2421.88
//   tie:     (1/(4 x 0.2)) x (27.2375/1.5) x -600 = -13618.75 (DL by item 89)
//   above:   (1/(4 x 0.2)) x (4 x 580.5/85.25/1.5) x 700 = 15888.5
TEST(FloatingDiv2Shear, ShearPages) {
    struct Case {
        const char* what;
        int units;
        float pe, tau, item89;
        std::string key;
        Strings fields;
    };
    const Case cases[] = {
        {"within, US", 1, 100.0f, 2421.88f, 0.0f, "B_RL0084",
         {"580.5 in2", "85.25 in", "27.2375 in", "29.0626 in", "29.0626 in", "0.2", "100 psi", "600 psi", "0.2", "14.5313",
          "1.5", "100", "2422 psi", "", "2422 psi", "<=", "16000 psi", "", ""}},
        {"within, SI", 2, 100.0f, 2421.88f, 0.0f, "B_RL0084",
         {"580.5 mm2", "85.25 mm", "27.24 mm", "29.06 mm", "29.06 mm", "0.2", "100 N/mm2", "600 N/mm2", "0.2", "14.53", "1.5",
          "100", "2421.88 N/mm2", "", "2421.88 N/mm2", "<=", "16000 N/mm2", "", ""}},
        {"tie with DL, US", 1, -600.0f, -13618.75f, 2.0f, "B_RL0084",
         {"580.5 in2", "85.25 in", "27.2375 in", "29.0626 in", "27.2375 in", "0.2", "600 psi", "600 psi", "0.2", "14.5313",
          "1.5", "-600", "-13619 psi", "<225>", "13619 psi", "<=", "16000 psi", "", ""}},
        {"above, US", 1, 700.0f, 15888.5f, 0.0f, "B_RL0085",
         {"580.5 in2", "85.25 in", "27.2375 in", "29.0626 in", "29.0626 in", "0.2", "700 psi", "600 psi", "0.2", "580.5",
          "85.25", "1.5", "700", "15889 psi", "", "15889 psi", "<=", "16000 psi", "", ""}},
        {"above with DL, SI", 2, -700.0f, -15888.5f, 2.0f, "B_RL0085",
         {"580.5 mm2", "85.25 mm", "27.24 mm", "29.06 mm", "27.24 mm", "0.2", "700 N/mm2", "600 N/mm2", "0.2", "580.5", "85.25",
          "1.5", "-700", "-15888.5 N/mm2", "<225>", "15888.5 N/mm2", "<=", "16000 N/mm2", "", ""}},
    };
    for (const Case& c : cases) {
        Div2FloatingFixture f(c.units, 'a', 'A');
        tube_bundle();
        RAW_INPUT(89) = c.item89;
        Div2FloatingFixture::section(11, front_words({{fts::kEffectivePressure, c.pe}, {fts::kShearStress, c.tau}}));
        B_FTSR2("DO ", 11, 1);
        EXPECT_EQ(f.keys_between("B_RL0084", "B_RL0085"), Strings{c.key}) << c.what;
        Strings expected = c.fields;
        for (std::string& field : expected)
            if (field == "<225>") field = note(225);
        EXPECT_EQ(page_fields(f, c.key), expected) << c.what;
        f.expect_templates_match();
    }
}

// The tube pages: the force coefficients, the two tube stresses with Pe
// (B_RL0087) or, with Pe = 0, with Q2 and ao (B_RL0088), and the largest
// against the allowable with the note of B_BVOS 70 above it (equal passes).
//   sigma t,1 = ((200 x 0.4 - 100 x 0.55) - 100 x -0.5)/(0.55 - 0.4) = 500
//   sigma t,2 = ((200 x 0.4 - 100 x 0.55) - 100 x 2.25)/0.15 = -1333.33
TEST(FloatingDiv2Shear, TubePages) {
    struct Case {
        const char* what;
        int units;
        float pe, allowable;
        std::string key;
        Strings stresses, check;
    };
    const Strings group_us_1 = {"200", "0.4", "100", "0.55"};
    const Case cases[] = {
        {"Pe 100, US", 1, 100.0f, 13300.0f, "B_RL0087",
         {"200", "0.4", "100", "0.55", "100", "-0.5", "0.55", "0.4", "500 psi", "200", "0.4", "100", "0.55", "100",
          "2.25", "0.55", "0.4", "-1333 psi"},
         {"500", "-1333", "1333 psi", "1333 psi", "<=", "13300 psi", "", "", ""}},
        {"Pe 100, SI", 2, 100.0f, 13300.0f, "B_RL0087",
         {"200", "0.4", "100", "0.55", "100", "-0.5", "0.55", "0.4", "500 N/mm2", "200", "0.4", "100", "0.55",
          "100", "2.25", "0.55", "0.4", "-1333.33 N/mm2"},
         {"500", "-1333.33", "1333.33 N/mm2", "1333.33 N/mm2", "<=", "13300 N/mm2", "", "", ""}},
        {"Pe 0 over the allowable, US", 1, 0.0f, 1000.0f, "B_RL0088",
         {"200", "0.4", "100", "0.55", "1732.46", "14.5313", "-0.5", "0.55", "0.4", "500 psi", "200", "0.4", "100",
          "0.55", "1732.46", "14.5313", "2.25", "0.55", "0.4", "-1333 psi"},
         {"500", "-1333", "1333 psi", "1333 psi", ">", "1000 psi", "*", "<70>",
          "* tube stress above the allowable tube stress"}},
        {"Pe 0 at the allowable, SI", 2, 0.0f, 1333.33f, "B_RL0088",
         {"200", "0.4", "100", "0.55", "1732.46", "14.53", "-0.5", "0.55", "0.4", "500 N/mm2", "200", "0.4", "100",
          "0.55", "1732.46", "14.53", "2.25", "0.55", "0.4", "-1333.33 N/mm2"},
         {"500", "-1333.33", "1333.33 N/mm2", "1333.33 N/mm2", "<=", "1333.33 N/mm2", "", "", ""}},
    };
    for (const Case& c : cases) {
        Div2FloatingFixture f(c.units, 'e', 'C');
        tube_bundle();
        controlling_pressures();
        Div2FloatingFixture::section(
            11, front_words({{fts::kEffectivePressure, c.pe}, {fts::kTubeAllowable, c.allowable}}));
        B_FTSR2("DO ", 11, 1);
        EXPECT_EQ(f.keys_between("B_RL0086", "B_RL0089"), (Strings{"B_RL0086", c.key, "B_RL0089"})) << c.what;
        EXPECT_EQ(page_fields(f, "B_RL0086"), (Strings{"-0.5", "2.25"})) << c.what;
        EXPECT_EQ(page_fields(f, c.key), c.stresses) << c.what;
        EXPECT_EQ(page_fields(f, "B_RL0089"), with_note_70(c.check)) << c.what;
        f.expect_templates_match();
    }
}

// The joint-load limits: the user limit that item 1054 selects (1 the
// first, 2 the second for controlling columns 1-4; the third and the fourth
// above), the two table limits at the controlling column (1 when 0) and the
// joint type's column (type 1 reads column 10; 0 or less is type 1), and the
// governing limit: the first table limit, or the smaller of it and a given
// user limit. A joint type above 10 has no column: "-" for the table limits
// and the user limit governs. Wt = 1333.33 x pi x (0.75 - 0.083) x 0.083 =
// 231.9 lbf as stored.
TEST(FloatingDiv2Shear, JointLimits) {
    struct Case {
        const char* what;
        int units;
        float column, item1054, joint_type, weld;
        Strings limits;  // weld, user, first table, second table, governing
    };
    const Case cases[] = {
        {"column 3, item 1", 1, 3, 1, 1, 0, {"-", "1000 lbf", "900 lbf", "950 lbf", "900 lbf"}},
        {"column 6, item 2", 1, 6, 2, 1, 0, {"-", "1200 lbf", "600 lbf", "650 lbf", "600 lbf"}},
        {"column 6, item 1, SI", 2, 6, 1, 1, 2500, {"2500 N", "1500 N", "600 N", "650 N", "600 N"}},
        {"column 0 reads column 1", 1, 0, 0, 1, 0, {"-", "-", "700 lbf", "750 lbf", "700 lbf"}},
        {"user limit below the table", 1, 4, 2, 1, 2500, {"2500 lbf", "800 lbf", "900 lbf", "950 lbf", "800 lbf"}},
        {"item 3: no user limit", 1, 3, 3, 1, 0, {"-", "-", "900 lbf", "950 lbf", "900 lbf"}},
        {"joint type 0 is type 1", 1, 3, 0, 0, 0, {"-", "-", "900 lbf", "950 lbf", "900 lbf"}},
        {"joint type 12, item 2", 1, 3, 2, 12, 0, {"-", "800 lbf", "-", "-", "800 lbf"}},
        {"joint type 12, no user limit", 1, 3, 0, 12, 0, {"-", "-", "-", "-", "-"}},
    };
    for (const Case& c : cases) {
        Div2FloatingFixture f(c.units, 'e', 'C');
        tube_bundle();
        RAW_INPUT(1054) = c.item1054;
        TUBE_JOINT_DATA(tjd::kJointType) = c.joint_type;
        ZARR28(comp::kBaffles) = c.weld;
        JOINT_LOAD_LIMITS(jll::kFullStrength) = 1000.0f;
        JOINT_LOAD_LIMITS(jll::kPartialStrength) = 800.0f;
        JOINT_LOAD_LIMITS(jll::kFactoredFullStrength) = 1500.0f;
        JOINT_LOAD_LIMITS(jll::kFactoredPartialStrength) = 1200.0f;
        // Joint type 1 reads column 10 (the fixture's column map).
        for (const auto& [row, first, second] :
             {std::tuple{1, 700.0f, 750.0f}, std::tuple{3, 900.0f, 950.0f}, std::tuple{4, 900.0f, 950.0f},
              std::tuple{6, 600.0f, 650.0f}}) {
            TJD_FIRST_LIMITED(row, 10) = first;
            TJD_SECOND_LIMITED(row, 10) = second;
        }
        Div2FloatingFixture::section(11, front_words({{fts::kGoverningCase, c.column}}));
        B_FTSR2("DO ", 11, 1);
        const std::string load = c.units == 1 ? "232 lbf" : "232 N";
        Strings expected = {c.units == 1 ? "1333" : "1333.33", "0.75", c.units == 1 ? "0.083" : "0.08",
                            c.units == 1 ? "0.083" : "0.08", load};
        expected.insert(expected.end(), c.limits.begin(), c.limits.end());
        // The check line: 232 within every limit here, "<=" and no mark.
        expected.push_back(load);
        expected.push_back(c.limits.back() == "-" ? "" : "<=");
        expected.push_back(c.limits.back());
        expected.push_back(c.limits.back() == "-" ? "-" : "");
        expected.push_back(c.limits.back() == "-" ? kNotCheckedLegend : "");
        EXPECT_EQ(page_fields(f, "B_RL0090"), expected) << c.what;
        EXPECT_EQ(FLOATING_HEAD_WORDS.controlling_column, c.column == 0 ? 1 : c.column) << c.what;
        f.expect_templates_match();
    }
}

// The buckling pages: the slenderness (B_RL0091), the factor of safety
// (B_RL0092 with Pe, the empty B_RL0093 with Pe = 0), the allowable
// compressive stress of the form that applies (B_RL0094 when Ct is not
// above Ft, B_RL0095 above) and the check against the Stb the analysis
// applied (word kFtMax), never the larger of the two forms: the form that
// does not apply may hold an earlier case's value. All left out when both
// tube stresses are tensile.
//   rt = sqrt(0.75^2 + (0.75 - 2 x 0.083)^2)/4 = 0.2376; Ft = 38.4/0.2376 =
//   161.6162; Ct = pi sqrt(2 x 27E6/30000) = 133.2865
//   Fs = 3.25 - 0.25 (0.01 - 0.2 x 0.02) 4.261161^4 = 3.25 - 0.0015 x
//   329.6945 = 2.7555, held to 2.0 by the analysis
//   Stb,1 = min(pi^2 x 27E6/(2.0 x 161.6162^2), 13300) = 5101.1 psi
TEST(FloatingDiv2Shear, BucklingPages) {
    struct Case {
        const char* what;
        int units;
        Words words;
        Strings keys;          // B_RL0091 to B_RL0096
        Strings form, check;   // the form page and B_RL0096 (empty: not checked)
        Strings safety = {};   // B_RL0092 (empty: not checked)
    };
    const Strings all_elastic = {"B_RL0091", "B_RL0092", "B_RL0094", "B_RL0096"};
    const Strings all_inelastic = {"B_RL0091", "B_RL0092", "B_RL0095", "B_RL0096"};
    const Case cases[] = {
        {"elastic, US", 1, {}, all_elastic,
         {"27000000", "2.0", "161.6162", "13300", "5101 psi"},
         {"500", "-1333", "-1333 psi", "1333 psi", "<=", "5101 psi", "", "", ""},
         {"0.01", "-0.2", "0.02", "4.261", "2.7555", "2.0"}},
        {"Fs 0, SI", 2, {{fts::kFs, 0.0f}, {fts::kFtElastic, 0.0f}}, all_elastic,
         {"27000000", "0.0", "161.6162", "13300", "-"},
         {"500", "-1333.33", "-1333.33 N/mm2", "1333.33 N/mm2", "<=", "5101.1 N/mm2", "", "", ""},
         {"0.01", "-0.2", "0.02", "4.261", "2.7555", "-"}},
        // Ct above Ft: the inelastic form. Stb,1 holds 8200 from an earlier
        // case; Stb,2 and the applied Stb are 6900, which -7000 exceeds.
        {"Stb applied, US", 1,
         {{fts::kCt, 200.0f},
          {fts::kFtElastic, 8200.0f},
          {fts::kFtInelastic, 6900.0f},
          {fts::kFtMax, 6900.0f},
          {fts::kTubeStress1, -7000.0f},
          {fts::kTubeStress2, 500.0f},
          {fts::kNegativeTubeStress, -7000.0f}},
         all_inelastic,
         {"30000", "2.0", "161.6162", "200.0", "13300", "6900 psi"},
         {"-7000", "500", "-7000 psi", "7000 psi", ">", "6900 psi", "*", "<70>", kBucklingLegend}},
        {"Stb applied, SI", 2,
         {{fts::kCt, 200.0f},
          {fts::kTubeYield, 206.84f},
          {fts::kTubeAllowableCase, 91.7f},
          {fts::kFtElastic, 56.54f},
          {fts::kFtInelastic, 47.57f},
          {fts::kFtMax, 47.57f},
          {fts::kTubeStress1, -48.26f},
          {fts::kTubeStress2, 3.45f},
          {fts::kNegativeTubeStress, -48.26f}},
         all_inelastic,
         {"206.84", "2.0", "161.6162", "200.0", "91.7", "47.57 N/mm2"},
         {"-48.26", "3.45", "-48.26 N/mm2", "48.26 N/mm2", ">", "47.57 N/mm2", "*", "<70>", kBucklingLegend}},
        // Ct equal to Ft: the elastic form; abs(sigma t,min) equal to Stb:
        // no note.
        {"ties, US", 1,
         {{fts::kCt, 161.6162f}, {fts::kNegativeTubeStress, -5101.1f}, {fts::kTubeStress2, -5101.1f}},
         all_elastic,
         {"27000000", "2.0", "161.6162", "13300", "5101 psi"},
         {"500", "-5101", "-5101 psi", "5101 psi", "<=", "5101 psi", "", "", ""}},
        {"Pe 0: Fs page without fields", 1, {{fts::kEffectivePressure, 0.0f}},
         {"B_RL0091", "B_RL0093", "B_RL0094", "B_RL0096"},
         {"27000000", "2.0", "161.6162", "13300", "5101 psi"},
         {"500", "-1333", "-1333 psi", "1333 psi", "<=", "5101 psi", "", "", ""}},
        {"both tensile: left out", 1,
         {{fts::kTubeStress2, 1.0f}, {fts::kNegativeTubeStress, 0.0f}}, {}, {}, {}},
        {"one stress 0: kept", 1,
         {{fts::kTubeStress1, 0.0f}, {fts::kNegativeTubeStress, 0.0f}}, all_elastic,
         {"27000000", "2.0", "161.6162", "13300", "5101 psi"},
         {"0", "-1333", "0 psi", "0 psi", "<=", "5101 psi", "", "", ""}},
    };
    for (const Case& c : cases) {
        Div2FloatingFixture f(c.units, 'e', 'C');
        tube_bundle();
        Div2FloatingFixture::section(11, front_words(c.words));
        B_FTSR2("DO ", 11, 1);
        EXPECT_EQ(f.keys_between("B_RL0091", "B_RL0096"), c.keys) << c.what;
        if (c.keys.empty()) continue;
        // The SI slenderness page has a test of its own.
        if (c.units == 1 && c.words.empty()) {
            EXPECT_EQ(page_fields(f, "B_RL0091"),
                      (Strings{"0.8", "48.0 in", "0.8", "48.0", "38.4 in", "0.75", "0.75", "0.083", "0.2376 in",
                               "38.4", "0.2376", "161.6162", "27000000", "30000", "133.29"}))
                << c.what;
        }
        if (!c.safety.empty()) {
            EXPECT_EQ(page_fields(f, "B_RL0092"), c.safety) << c.what;
        }
        if (c.keys[1] == "B_RL0093") {
            EXPECT_TRUE(f.page("B_RL0093")->fields.empty()) << c.what;
        }
        EXPECT_EQ(page_fields(f, c.keys[2]), c.form) << c.what;
        EXPECT_EQ(page_fields(f, "B_RL0096"), with_note_70(c.check)) << c.what;
        f.expect_templates_match();
    }
}

// The slenderness page in SI: lengths to two decimals, the span shown
// without decimals when whole.
TEST(FloatingDiv2Shear, SlendernessPageSi) {
    Div2FloatingFixture f(2, 'e', 'C');
    // The bundle's words of a later call (l 1206.5 mm) are not the span Ft
    // was formed with.
    ZARR25(comp::kTubes) = 0.8f;
    ZARR26(comp::kTubes) = 965.2f;
    ZARR31(comp::kTubes) = 1206.5f;
    // k l = 0.8 x 1219.2 = 975.36 mm; rt = sqrt(19.05^2 + (19.05 - 2 x
    // 2.11)^2)/4 = 6.0392 mm; Ft = 975.36/6.0392 = 161.5048; Ct = pi sqrt(2
    // x 186000/206.84) = 133.2263
    Div2FloatingFixture::section(11, front_words({{fts::kUnsupportedSpan, 1219.2f},
                                                  {fts::kTubeBucklingSpan, 975.36f},
                                                  {fts::kTubeDiameter, 19.05f},
                                                  {fts::kTubeWall, 2.11f},
                                                  {fts::kRt, 6.0392f},
                                                  {fts::kSlenderness, 161.5048f},
                                                  {fts::kTubeModulusCase, 186000.0f},
                                                  {fts::kTubeYield, 206.84f},
                                                  {fts::kCt, 133.2263f}}));
    B_FTSR2("DO ", 11, 1);
    EXPECT_EQ(page_fields(f, "B_RL0091"),
              (Strings{"0.8", "1219.2 mm", "0.8", "1219.2", "975.36 mm", "19.05", "19.05", "2.11", "6.04 mm",
                       "975.36", "6.04", "161.5048", "186000", "206.84", "133.23"}));
    f.expect_templates_match();
}

// The shell and channel stresses of the letter a, every field, US and SI;
// the walls show up to four decimals (0.4375 in) in US units and two
// (11.11 mm) in SI, not the one decimal of a temperature; delta s and
// delta c in one exponent form (0.00012345 shows 1.23E-4). Each page ends
// with its total against the allowable of the governing case 3, as the
// stress table's column shows it: US shell 15857.9 <= 30000, channel
// 13876.7 > 12000 (failed, "*" and its legend); SI shell 15857.9 > 206.8
// (failed), channel 13876.7 <= 20000.
TEST(FloatingDiv2Shear, ShellAndChannelPages) {
    struct Case {
        int units;
        float ts, tc;
        float shell_allowable, channel_allowable;
        Strings shell, channel;
    };
    const Case cases[] = {
        {1, 0.4375f, 0.375f, 30000.0f, 12000.0f,
         {"14.5313", "100", "1.1151", "200", "100", "29.0", "0.4375", "0.4375", "100", "14.7188", "29.0", "0.4375",
          "0.4375", "3512 psi", "1234567", "0.4375", "0.5678", "1.23E-4", "200", "0.3", "27300000", "14.5313",
          "1.5", "1.5", "0.5678", "100", "0.0455", "0.1716", "-0.049", "0.1716", "1732.46", "14.5313", "12346 psi",
          "3512", "12346", "15858 psi", "15858 psi", "3", "<=", "sigma s,all", "30000 psi", "", "",
          "The stresses above: the elastic pass (moduli as given)"},
         {"100", "14.75", "29.5", "0.375", "0.375", "4000 psi", "2345678", "0.375", "0.6789", "2.35E-4", "100",
          "0.3", "27300000", "14.5313", "1.5", "1.5", "0.6789", "100", "0.0455", "0.1716", "-0.049", "0.1716",
          "1732.46", "14.5313", "-9877 psi", "4000", "-9877", "13877 psi", "13877 psi", "3", ">", "sigma c,all", "12000 psi",
          "*", "* |sigma c| above its allowable", "The stresses above: the elastic pass (moduli as given)"}},
        {2, 11.1125f, 9.5f, 206.8f, 20000.0f,
         {"14.53", "100", "1.1151", "200", "100", "29", "11.11", "11.11", "100", "14.72", "29", "11.11", "11.11",
          "3512.3 N/mm2", "1234567", "11.11", "0.5678", "1.23E-4", "200", "0.3", "27300000", "14.53", "1.5", "1.5",
          "0.5678", "100", "0.0455", "0.1716", "-0.049", "0.1716", "1732.46", "14.53", "12345.6 N/mm2", "3512.3",
          "12345.6", "15857.9 N/mm2", "15857.9 N/mm2", "3", ">", "sigma s,all", "206.8 N/mm2", "*",
          "* |sigma s| above its allowable", "The stresses above: the elastic pass (moduli as given)"},
         {"100", "14.75", "29.5", "9.5", "9.5", "4000.2 N/mm2", "2345678", "9.5", "0.6789", "2.35E-4", "100", "0.3",
          "27300000", "14.53", "1.5", "1.5", "0.6789", "100", "0.0455", "0.1716", "-0.049", "0.1716", "1732.46",
          "14.53", "-9876.5 N/mm2", "4000.2", "-9876.5", "13876.7 N/mm2", "13876.7 N/mm2", "3", "<=", "sigma c,all", "20000 N/mm2", "",
          "", "The stresses above: the elastic pass (moduli as given)"}},
    };
    for (const Case& c : cases) {
        Div2FloatingFixture f(c.units, 'a', 'A');
        tube_bundle();
        controlling_pressures();
        Div2FloatingFixture::section(11, front_words({{fts::kRhoS, 1.1151f},
                                                      {fts::kShellDiameter, 29.0f},
                                                      {fts::kShellThickness, c.ts},
                                                      {fts::kAs, 14.7188f},
                                                      {fts::kShellMembrane, 3512.3f},
                                                      {fts::kKs, 1234567.0f},
                                                      {fts::kBetaS, 0.5678f},
                                                      {fts::kDeltaS, 0.00012345f},
                                                      {fts::kPoissonStar, 0.3f},
                                                      {fts::kEStar, 27300000.0f},
                                                      {fts::kZv, 0.0455f},
                                                      {fts::kZm, 0.1716f},
                                                      {fts::kQ1, -0.049f},
                                                      {fts::kShellBending, 12345.6f},
                                                      {fts::kShellStress, 15857.9f},
                                                      {fts::kAc, 14.75f},
                                                      {fts::kChannelDiameter, 29.5f},
                                                      {fts::kChannelThickness, c.tc},
                                                      {fts::kChannelMembrane, 4000.2f},
                                                      {fts::kKc, 2345678.0f},
                                                      {fts::kBetaC, 0.6789f},
                                                      {fts::kDeltaC, 0.00023455f},
                                                      {fts::kChannelBending, -9876.5f},
                                                      {fts::kChannelStress, 13876.7f}}));
        FTR(ftr::kShellAllowable, 1, 1, 3) = c.shell_allowable;
        FTR(ftr::kChannelAllowable, 1, 1, 3) = c.channel_allowable;
        FTR(ftr::kShellFactor, 1, 1, 3) = 1.0f;
        FTR(ftr::kChannelFactor, 1, 1, 3) = 1.0f;
        B_FTSR2("DO ", 11, 1);
        EXPECT_EQ(page_fields(f, "B_RL0097"), c.shell) << c.units;
        EXPECT_EQ(page_fields(f, "B_RL0098"), c.channel) << c.units;
        f.expect_templates_match();
    }
}

// A governing design case whose channel took the elastic-plastic factor:
// the check line ends against SPS,c under its own label, the note gives the
// factor with the elastic bending stress and S*c it came from (1.4 - 0.4 x
// 33801 / 30000 = 0.94932), and the pass line the reduced modulus the
// stresses above were formed with (29030000 x 0.9493 = 27560000 psi).
TEST(FloatingDiv2Shear, ElasticPlasticChannelCheck) {
    Div2FloatingFixture f(1, 'a', 'A');
    tube_bundle();
    controlling_pressures();
    Div2FloatingFixture::section(11, front_words({{fts::kAc, 14.75f},
                                                  {fts::kChannelDiameter, 29.5f},
                                                  {fts::kChannelThickness, 0.375f},
                                                  {fts::kChannelMembrane, 2385.0f},
                                                  {fts::kChannelBending, 33042.0f},
                                                  {fts::kChannelStress, 35427.0f}}));
    FTR(ftr::kChannelAllowable, 1, 1, 3) = 60000.0f;
    FTR(ftr::kChannelFactor, 1, 1, 3) = 0.9493f;
    FTR(ftr::kChannelBendingElastic, 1, 1, 3) = 33801.0f;
    FTR(ftr::kChannelLimitYield, 1, 1, 3) = 30000.0f;
    FTR(ftr::kChannelModulusStar, 1, 1, 3) = 27560000.0f;
    FTR(ftr::kShellFactor, 1, 1, 3) = 1.0f;
    B_FTSR2("DO ", 11, 1);
    const Strings fields = page_fields(f, "B_RL0098");
    ASSERT_GE(fields.size(), 7u);
    EXPECT_EQ(Strings(fields.end() - 7, fields.end()),
              (Strings{"3", "<=", "SPS,c", "60000 psi", "",
                       "fact_c 0.9493 = 1.4 - 0.4 x 33801 / 30000: elastic |sigma c,b| / S*",
                       "The stresses above: the pass with E*c reduced to 27560000 psi (Ec x fact_c)"}));
    f.expect_templates_match();
}

// The pages of each letter after the bending pages, with their headings:
// the shear page under a heading, the tube, joint and buckling pages under
// the next (the page writer starts a new page before the fourth and the
// seventh of them, which would run their page past the 62 lines of a
// sheet), then a heading before the shell and channel pages of the letter;
// the letter d has none, so that heading stands alone before the summary's;
// the floating tubesheet A goes from its bending pages to its shear page
// (its analysis checks the shear; the front tubesheet's pages show the tubes),
// then the heading and its channel page.
TEST(FloatingDiv2Shear, PagesByLetter) {
    struct Case {
        char letter;
        std::int64_t component;
        Strings closing;  // after the heading of the shell and channel pages
    };
    const Strings middle = {"PB",       "B_RL0084", "PB",       "B_RL0086", "B_RL0087", "B_RL0089", "PB",
                            "B_RL0090", "B_RL0091", "B_RL0092", "PB",       "B_RL0094", "B_RL0096", "PB"};
    const Case cases[] = {
        {'a', 11, {"B_RL0097", "B_RL0098"}}, {'b', 11, {"B_RL0097"}}, {'c', 11, {"B_RL0097"}},
        {'d', 11, {}},                       {'e', 11, {"B_RL0098"}}, {'f', 11, {"B_RL0098"}},
        {'A', 12, {"B_RL0098"}},
    };
    Strings keys;
    for (int n = 83; n <= 98; ++n) keys.push_back("B_RL00" + std::to_string(n));
    for (const Case& c : cases) {
        const bool front = c.component == 11;
        Div2FloatingFixture f(1, front ? c.letter : 'a', front ? 'A' : c.letter);
        tube_bundle();
        Div2FloatingFixture::section(c.component, front_words());
        B_FTSR2("DO ", c.component, 1);
        // From the last bending page to the first page after the stretch.
        Strings outline = zto_outline(f.run.zto_lines(), keys);
        outline.erase(outline.begin(), std::find(outline.begin(), outline.end(), "B_RL0083"));
        Strings expected = {"B_RL0083"};
        if (front) expected.insert(expected.end(), middle.begin(), middle.end());
        else expected.insert(expected.end(), {"PB", "B_RL0084", "PB"});
        expected.insert(expected.end(), c.closing.begin(), c.closing.end());
        // The summary's heading follows.
        expected.push_back("PB");
        const std::size_t shown = std::min(outline.size(), expected.size());
        EXPECT_EQ(Strings(outline.begin(), outline.begin() + static_cast<std::ptrdiff_t>(shown)), expected)
            << c.letter;
        f.expect_templates_match();
    }
}
