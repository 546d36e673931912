// Steps 1 and 2 of the Division 2 fixed-tubesheet report (B_FXTSR2): the
// effective dimensions, the axial stiffnesses and the shell and channel
// coefficients, field by field in US and SI units against a section whose
// words follow the published formulas; the pages and equation numbers each
// configuration and joint picks; the headings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/raw_input.h"
#include "common/report_data.h"
#include "common/run_control.h"
#include "report/line_composer.h"
#include "report_sections/fixed_div2/fixed_div2_report.h"
#include "report_sections/fixed_div2/fixed_div2_words.h"
#include "report_sections/frame/page_frame.h"
#include "report_sections/page_fixture.h"
#include "test_support.h"
#include "tubesheets/asme/uhx_fixed_section.h"

namespace {

using Strings = std::vector<std::string>;
using Words = std::initializer_list<std::pair<int, float>>;

struct StepFixture : PageFixture {
    explicit StepFixture(int units = 1) : PageFixture({"B_RL", "B_MB", "B_MA"}) {
        B_LINEM(units);
        UNIT_SYSTEM() = static_cast<float>(units);
        UNIT_SYSTEM_SLOT() = static_cast<float>(units);
        RTF_FLAG = 0;
        FORM_REPLY.assign(" ");
        EXCHANGER_TYPE() = 1.0f;
        DESIGN_CODE() = 1.0f;
        ZDIMI(slot::kExchanger) = 1.0f;
        // The report's counter and equation number as the first page after
        // these steps (the joint-load page, which counts once before it is
        // shown) finds them: later pages move both on.
        set_form_page_observer([this](std::string_view action, std::string_view key, std::string_view stream) {
            pages.push_back(captured_page(action, key, stream));
            if (key == "B_RL0038") {
                counter_after = FIXED_DIV2_WORDS.page_counter;
                number_after = std::string(FIXED_DIV2_WORDS.equation_number.trimmed());
            }
        });
    }
    std::int64_t counter_after = -9;
    std::string number_after = "<none>";
    static void analysis(std::int64_t section, float config, Words more) {
        for (int w = 1; w <= kStoreWords; ++w) COMPONENT_RECORD(w) = 0.0f;
        COMPONENT_RECORD(uxr::kConfig) = config;
        for (const auto& [word, value] : more) COMPONENT_RECORD(word) = value;
        std::int64_t flag = 0;
        DSKIO(store::kStore, store::kFromRecord, 5, section, flag);
    }
    std::string field(const std::string& key, std::size_t n) const {
        const CapturedPage* p = page(key);
        if (p == nullptr || n < 1 || n > p->fields.size()) return "<none>";
        return trimmed_field(p->fields[n - 1]);
    }
    Strings step_keys() const {
        Strings out;
        // The keys of steps 1 and 2 (B_RL0013 to B_RL0017 are later steps').
        for (const std::string& k : keys())
            if (k >= "B_RL0004" && k <= "B_RL0018" && !(k >= "B_RL0013" && k <= "B_RL0017")) out.push_back(k);
        return out;
    }
};

// A 24 in shell, 0.25 in thick, around 520 tubes of 0.75 in x 0.065 in on a
// 0.9375 in pitch; h 1.5 in. The words as the analysis forms them:
//   Do = 2 x 11.0 + 0.75 = 22.75; mu = (0.9375 - 0.75)/0.9375 = 0.2;
//   d* = MAX[0.75 - 2 x 0.065 x (13400/20000) x 0.8, 0.62] = 0.68032;
//   p* = 0.9375 / SQRT(1 - 4 x 20/(Pi x 22.75**2)) = 0.961451;
//   mu* = (0.961451 - 0.68032)/0.961451 = 0.292403;
//   Ks = Pi x 0.25 x 23.75 x 27.9E6 / 189 = 2753569 lbf/in;
//   Ks,t = 2753569/(520 x 20648.9) = 0.25645; J = 1/(1 + 2753569/50000) = 0.017834;
//   beta-s = [12 x 0.91]**0.25 / (23.75 x 0.25)**0.5 = 0.746026 /in;
//   ks = 0.746026 x 27.9E6 x 0.25**3/(6 x 0.91) = 59564.2 lbf;
//   lambda-s = (6 x 23.5/3.375) x 59564.2 x (1 + 1.119 + 0.626) = 6831229 psi;
//   delta-s = 23.5**2/(4 x 27.9E6 x 0.25) x 0.85 = 1.6826E-5 in3/lbf.
// SI: the same unit in millimetres and newtons (lengths x 25.4, forces x
// 4.44822, stresses / 145.038).
struct UnitWords {
    Words words;
};
const UnitWords kUs = {{{uxr::kRo, 11.0f},          {uxr::kTubeOd, 0.75f},        {uxr::kDo, 22.75f},
                        {uxr::kPitch, 0.9375f},     {uxr::kMu, 0.2f},             {uxr::kDStar, 0.68032f},
                        {uxr::kPStar, 0.961451f},   {uxr::kMuStar, 0.292403f},    {uxr::kKsMain, 2753569.0f}, {uxr::kKs, 2753569.0f},
                        {uxr::kKst, 0.25645f},      {uxr::kJ, 0.017834f},         {uxr::kBetaS, 0.746026f},
                        {uxr::kKsSmall, 59564.2f},  {uxr::kLambdaS, 6831229.0f},  {uxr::kDeltaS, 1.6826e-5f},
                        {uxr::kLaneArea, 20.0f},    {uxr::kKj, 50000.0f}}};
const UnitWords kSi = {{{uxr::kRo, 279.4f},         {uxr::kTubeOd, 19.05f},       {uxr::kDo, 577.85f},
                        {uxr::kPitch, 23.8125f},    {uxr::kMu, 0.2f},             {uxr::kDStar, 17.2801f},
                        {uxr::kPStar, 24.4208f},    {uxr::kMuStar, 0.292403f},    {uxr::kKsMain, 482223.7f}, {uxr::kKs, 482223.7f},
                        {uxr::kKst, 0.25645f},      {uxr::kJ, 0.017834f},         {uxr::kBetaS, 0.0293711f},
                        {uxr::kKsSmall, 264955.0f}, {uxr::kLambdaS, 47100.0f},    {uxr::kDeltaS, 9.6065e-5f},
                        {uxr::kLaneArea, 12903.2f}, {uxr::kKj, 8756.1f}}};

}  // namespace

// The published case, field by field: lengths "E00L8200" (up to 4 decimals
// US, 2 SI), mu and mu* "E00L4400", Ks "E00A0100" (0 decimals US, 1 SI),
// beta "E00L4400", ks and lambda "E00L0000", delta "E00L7700"; the result
// lines with their units.
TEST(FixedDiv2Steps, PublishedCaseFields) {
    struct Case {
        const char* key;
        const char* name;
        int mark;  // of the marks of that name
        const char *us, *si;
    };
    const Case cases[] = {
        {"B_RL0004", "ro", 1, "11.0", "279.4"},
        {"B_RL0004", "dt", 1, "0.75", "19.05"},
        {"B_RL0004", "Do", 1, "22.75 in", "577.85 mm"},
        {"B_RL0004", "mu", 1, "0.2", "0.2"},
        {"B_RL0004", "d*", 1, "0.6803 in", "17.28 mm"},
        // AL with no lane of a layout behind it (the fixture's): the stored area.
        {"B_RL0004", "lanes", 1, "Area of the untubed lanes ........................... AL = 20 in2", "Area of the untubed lanes ........................... AL = 12903.2 mm2"},
        {"B_RL0004", "p*", 1, "0.9615 in", "24.42 mm"},
        {"B_RL0004", "mu*", 1, "0.2924", "0.2924"},
        {"B_RL0008", "Ks", 1, "2753569 lbf/in", "482223.7 N/mm"},
        {"B_RL0008", "Ks", 2, "2753569", "482223.7"},  // the Ks of Ks,t and J: the plain shell's
        {"B_RL0008", "Ks", 3, "2753569", "482223.7"},
        {"B_RL0008", "Ks,t", 1, "0.2564", "0.2564"},
        // J = 0.017834 to four significant digits.
        {"B_RL0008", "J", 1, "0.01783", "0.01783"},
        // The results carry their units (their operands in the formula
        // lines none): beta per length of the run, k a force, lambda a
        // stress, delta length cubed per force.
        {"B_RL0009", "beta-s", 1, "0.746 /in", "0.0294 /mm"},
        {"B_RL0009", "beta-s", 2, "0.746", "0.0294"},
        {"B_RL0009", "ks", 1, "59564 lbf", "264955 N"},
        {"B_RL0009", "ks", 2, "59564", "264955"},
        {"B_RL0009", "lambda-s", 1, "6831229 psi", "47100 N/mm2"},
        {"B_RL0009", "delta-s", 1, "1.68E-5 in3/lbf", "9.61E-5 mm3/N"},  // 9.6065e-5 rounded at 7 decimals
    };
    for (int units : {1, 2}) {
        StepFixture f(units);
        StepFixture::analysis(15, 2, (units == 1 ? kUs : kSi).words);
        B_FXTSR2("DO ", 11, 0);
        for (const Case& c : cases)
            EXPECT_EQ(f.named(c.key, c.name, c.mark), units == 1 ? c.us : c.si)
                << units << " " << c.key << " " << c.name << " " << c.mark;
        f.expect_templates_match();
    }
}

// Ks,t and J are formed with the shell stiffness the analysis used, and the
// page shows that one as their operand, beside the plain cylinder's Ks of its
// first lines. BKM_2D_DIV2's front tubesheet (shell band ts,1 0.5 in over 12
// in): Ks = Pi x 0.375 x 23.625 x 28.3E6 / 186.875 = 4214909 lbf/in, Ks* with
// the band 4354726 lbf/in, Nt 486, Kt 20734 lbf/in, KJ 66852 lbf/in:
//   Ks,t = 4354726 / (486 x 20734) = 0.43216 (with Ks: 0.41829);
//   J = 66852 / (66852 + 4354726) = 0.015119 (with Ks: 66852 / (66852 +
//   4214909) = 0.015613, the J the page's operands gave before).
// SI: forces per length x 4.44822/25.4 = 0.175127: Ks 738143.7, Ks* 762629.4,
// Kt 3631.08, KJ 11707.58 N/mm; the ratios stay.
// Without a band the shell's own Ks: a two-diameter shell's equivalent
// 3000000 lbf/in: J = 66852 / (66852 + 3000000) = 0.021798, Ks,t =
// 3000000 / (486 x 20734) = 0.29772.
TEST(FixedDiv2Steps, JointFactorShowsTheShellStiffnessItTook) {
    struct Case {
        int units;
        float band, ks_band, ks, ks_main, kt, kj, kst, j;
        const char *ks_used, *ks_main_shown, *kst_shown, *j_shown;
    };
    const Case cases[] = {
        {1, 0.5f, 4354726, 4214909, 4214909, 20734, 66852, 0.432157f, 0.0151195f, "4354726", "4214909 lbf/in",
         "0.4322", "0.01512"},
        {2, 12.7f, 762629.4f, 738143.7f, 738143.7f, 3631.08f, 11707.58f, 0.432157f, 0.0151195f, "762629.4",
         "738143.7 N/mm", "0.4322", "0.01512"},
        {1, 0, 0, 3000000, 4214909, 20734, 66852, 0.297720f, 0.021798f, "3000000", "4214909 lbf/in", "0.2977",
         "0.0218"},
    };
    for (const Case& c : cases) {
        StepFixture f(c.units);
        StepFixture::analysis(15, 2,
                              {{uxr::kBandThk, c.band}, {uxr::kKsBand, c.ks_band}, {uxr::kKs, c.ks},
                               {uxr::kKsMain, c.ks_main}, {uxr::kKt, c.kt}, {uxr::kNt, 486}, {uxr::kKj, c.kj},
                               {uxr::kKst, c.kst}, {uxr::kJ, c.j}});
        B_FXTSR2("DO ", 11, 0);
        const std::string what = std::to_string(c.units) + " band " + std::to_string(c.band);
        EXPECT_EQ(f.named("B_RL0008", "Ks", 1), c.ks_main_shown) << what;
        EXPECT_EQ(f.named("B_RL0008", "Ks", 2), c.ks_used) << what;
        EXPECT_EQ(f.named("B_RL0008", "Ks", 3), c.ks_used) << what;
        EXPECT_EQ(f.named("B_RL0008", "Ks,t"), c.kst_shown) << what;
        EXPECT_EQ(f.named("B_RL0008", "J"), c.j_shown) << what;
        f.expect_templates_match();
    }
}

// Pages and equation numbers by configuration and joint: a channel integral
// with the tubesheet (a) has coefficients, a gasketed one not; a gasketed
// shell (d) neither; the joint's spring rate when it is finite and positive.
// The flat front head of type 33 takes eq. 75 and factor 2 on the front
// tubesheet only.
TEST(FixedDiv2Steps, PagesByConfigurationAndJoint) {
    struct Case {
        const char* what;
        float config, kj, front_head;
        std::int64_t tubesheet;
        Strings keys;
        Strings radius_numbers;   // B_RL0006 fields 8, 9, 13, 14
        const char* last_number;  // the equation number the pages leave
        const char* factor;       // B_RL0011 field 19, or "<none>"
    };
    const Case cases[] = {
        {"a, no joint", 1, 1.0e20f, 0, 11,
         {"B_RL0004", "B_RL0006", "B_RL0007", "B_RL0018", "B_RL0009", "B_RL0011"}, {"55)", "600.0", "57)", "590.0"},
         "74)", "1.0"},
        {"a, head 33 in front", 1, 0, 33, 11,
         {"B_RL0004", "B_RL0006", "B_RL0007", "B_RL0018", "B_RL0009", "B_RL0011"}, {"55)", "600.0", "57)", "590.0"},
         "75)", "2.0"},
        {"a, head 33, rear tubesheet", 1, 0, 33, 12,
         {"B_RL0004", "B_RL0006", "B_RL0007", "B_RL0018", "B_RL0009", "B_RL0011"}, {"55)", "600.0", "57)", "590.0"},
         "74)", "1.0"},
        {"b with a joint", 2, 50000, 0, 11,
         {"B_RL0004", "B_RL0006", "B_RL0007", "B_RL0008", "B_RL0009", "B_RL0012"}, {"56)", "610.0", "57)", "590.0"},
         "57)", "<none>"},
        {"c, joint of negative rate", 3, -5, 0, 11,
         {"B_RL0004", "B_RL0006", "B_RL0007", "B_RL0018", "B_RL0009", "B_RL0012"}, {"56)", "610.0", "57)", "590.0"},
         "57)", "<none>"},
        {"d", 4, 1.0e20f, 0, 11,
         {"B_RL0004", "B_RL0006", "B_RL0007", "B_RL0018", "B_RL0010", "B_RL0012"}, {"56)", "610.0", "58)", "605.0"},
         "58)", "<none>"},
    };
    for (const Case& c : cases) {
        StepFixture f;
        ZTYP(comp::kFrontHeadCylinder) = c.front_head;
        StepFixture::analysis(c.tubesheet == 11 ? 15 : 16, c.config,
                              {{uxr::kKj, c.kj}, {uxr::kDc, 600.0f}, {uxr::kGcCopy, 610.0f},
                               {uxr::kDs, 590.0f}, {uxr::kGs, 605.0f}, {uxr::kJ, 1.0f}});
        B_FXTSR2("DO ", c.tubesheet, 1);
        EXPECT_EQ(f.step_keys(), c.keys) << c.what;
        EXPECT_EQ((Strings{f.named("B_RL0006", "eq"), f.named("B_RL0006", "ac-diameter"), f.named("B_RL0006", "eq", 2),
                           f.named("B_RL0006", "as-diameter")}),
                  c.radius_numbers)
            << c.what;
        // The equation number these pages leave is the one the next page
        // would show; the later steps set their own, so it is read from the
        // last page of these steps that shows one.
        EXPECT_EQ(f.named("B_RL0011", "f"), c.factor) << c.what;
        if (std::string(c.factor) == "<none>") {
            EXPECT_EQ(f.named("B_RL0006", "eq", 2), c.last_number) << c.what;
        }
        if (std::string(c.factor) != "<none>") {
            EXPECT_EQ(f.named("B_RL0011", "eq"), c.last_number) << c.what;
        }
        for (const char* empty : {"B_RL0010", "B_RL0012"}) {
            if (const CapturedPage* p = f.page(empty)) {
                EXPECT_TRUE(p->fields.empty()) << c.what << " " << empty;
            }
        }
        f.expect_templates_match();
    }
}

// The formulas show the diameters and thicknesses of the data set printed,
// from which the analysis formed its results: in the uncorroded set (section
// 120) Ds 23.25 in and ts 0.375 in, Dc 23.25 in and tc 0.375 in, not the
// corroded 23.5 in and 0.25 in the section also holds.
TEST(FixedDiv2Steps, OperandsOfTheDataSetPrinted) {
    StepFixture f;
    RAW_INPUT(331) = 1;
    ZARR31(comp::kFrontCladding) = 2;  // the analysis stored set 2 last
    StepFixture::analysis(120, 1,
                          {{uxr::kDs, 23.25f}, {uxr::kShellThkMain, 0.375f}, {uxr::kShellThk, 0.375f}, {uxr::kDc, 23.25f},
                           {uxr::kChannelThk, 0.375f}, {uxr::kDsCorroded, 23.5f}, {uxr::kShellThkInput, 0.25f},
                           {uxr::kDcCorroded, 23.5f}, {uxr::kChannelThkInput, 0.25f}});
    B_FXTSR2("DO ", 11, 0);
    EXPECT_EQ(f.named("B_RL0006", "ac-diameter"), "23.25");    // Dc of eq. 55
    EXPECT_EQ(f.named("B_RL0006", "as-diameter"), "23.25");   // Ds of eq. 57
    EXPECT_EQ(f.named("B_RL0018", "ts"), "0.375");    // ts of Ks
    EXPECT_EQ(f.named("B_RL0018", "Ds"), "23.25");    // Ds of Ks
    EXPECT_EQ(f.named("B_RL0009", "Ds"), "23.25");
    EXPECT_EQ(f.named("B_RL0009", "ts"), "0.375");
    EXPECT_EQ(f.named("B_RL0011", "Dc"), "23.25");
    EXPECT_EQ(f.named("B_RL0011", "tc"), "0.375");
    EXPECT_EQ(f.named("B_RL0011", "tc", 4), "0.375");   // tc of delta-c
}

// A shell band beside the tubesheet: the stiffness page's Ks takes the wall
// away from it (ts 0.375 in, Es 28.3E6 psi), the coefficient page the band
// (ts 0.5 in, Es 29.0E6 psi), as the analysis formed them:
//   beta-s = [12 x (1 - 0.3**2)]**0.25 / ((23.25 + 0.5) x 0.5)**0.5
//          = 1.81757 / 3.44601 = 0.52744 /in;
//   delta-s = 23.25**2 / (4 x 29.0E6 x 0.5) x (1 - 0.3/2) = 7.9213E-6 in3/lbf
//   (with the wall's 0.375 and 28.3E6 it would be 1.0824E-5).
TEST(FixedDiv2Steps, ShellCoefficientsTakeTheBand) {
    StepFixture f;
    StepFixture::analysis(15, 2,
                          {{uxr::kDs, 23.25f}, {uxr::kShellThkMain, 0.375f}, {uxr::kShellThk, 0.5f},
                           {uxr::kBandThk, 0.5f}, {uxr::kEsMain, 28.3e6f}, {uxr::kEs, 29.0e6f},
                           {uxr::kNuS, 0.3f}, {uxr::kBetaS, 0.52744f}, {uxr::kDeltaS, 7.9213e-6f}});
    B_FXTSR2("DO ", 11, 0);
    EXPECT_EQ(f.named("B_RL0018", "ts"), "0.375");      // ts of Ks
    EXPECT_EQ(f.named("B_RL0018", "Es"), "28300000");
    for (int mark : {1, 2, 3, 4}) EXPECT_EQ(f.named("B_RL0009", "ts", mark), "0.5") << mark;
    EXPECT_EQ(f.named("B_RL0009", "Es"), "29000000");   // of ks (E*s without reduction)
    EXPECT_EQ(f.named("B_RL0009", "Es", 2), "29000000");  // of delta-s
    EXPECT_EQ(f.named("B_RL0009", "beta-s"), "0.5274 /in");
    EXPECT_EQ(f.named("B_RL0009", "delta-s"), "7.92E-6 in3/lbf");
}

// A cone welded to the rear tubesheet (head type 25 with no material of its
// own): the page shows the channel coefficients alone, in place of the
// cylinder's formulas, whose operands would not give them. The words as the
// analysis forms them for a 25 degree cone on Dc 23.25 in, tc 0.375 in,
// Ec 27.7E6 psi, nu-c 0.3:
//   beta-c = [12 x 0.91]**0.25 / (23.625 x 0.375 x tan 25)**0.5
//          = 1.81757 / (8.859375 x 0.466308)**0.5 = 0.89444 /in;
//   Rk = 23.25 + 0.375 / cos 25 = 23.66377;
//   delta-c = 0.85 x 23.66377**2 / (4 x 27.7E6 x 0.375 x 0.906308)
//           - 23.66377 x 0.906308 / (4 x 239276 x 0.89444**2 x sin(25)**0.5)
//           = 1.2639E-5 - 4.3092E-5 = -3.0453E-5 in3/lbf.
// SI: 0.89444 / 25.4 = 0.035214 /mm; 239276 lbf x 4.44822 = 1064352 N;
// 1158653 psi / 145.038 = 7988.7 N/mm2; -3.0453E-5 x 16387.064 / 4.44822
// = -0.11219 mm3/N.
TEST(FixedDiv2Steps, ConicalChannelShowsItsCoefficients) {
    struct Case {
        int units;
        Words words;
        Strings shown;  // beta-c, kc, lambda-c, delta-c
    };
    const Case cases[] = {
        {1, {{uxr::kBetaC, 0.89444f}, {uxr::kKcSmall, 239276.0f}, {uxr::kLambdaC, 1158653.0f}, {uxr::kDeltaC, -3.0453e-5f}},
         {"0.8944 /in", "239276 lbf", "1158653 psi", "-3.05E-5 in3/lbf"}},
        {2, {{uxr::kBetaC, 0.035214f}, {uxr::kKcSmall, 1064352.0f}, {uxr::kLambdaC, 7988.7f}, {uxr::kDeltaC, -0.11219f}},
         {"0.0352 /mm", "1064352 N", "7989 N/mm2", "-0.11219 mm3/N"}},
    };
    for (const Case& c : cases) {
        StepFixture f(c.units);
        ZTYP(comp::kRearHeadCylinder) = 25;
        StepFixture::analysis(16, 1, c.words);
        B_FXTSR2("DO ", 12, 1);
        EXPECT_EQ(f.page("B_RL0011"), nullptr) << c.units;
        EXPECT_EQ((Strings{f.named("B_RL0134", "beta-c"), f.named("B_RL0134", "kc"), f.named("B_RL0134", "lambda-c"),
                           f.named("B_RL0134", "delta-c")}),
                  c.shown)
            << c.units;
    }
    // A cone with a material of its own is a cylinder channel to the
    // analysis: the cylinder's page.
    StepFixture f;
    ZTYP(comp::kRearHeadCylinder) = 25;
    ZMAT(comp::kRearHeadCylinder) = 1;
    StepFixture::analysis(16, 1, {});
    B_FXTSR2("DO ", 12, 1);
    EXPECT_NE(f.page("B_RL0011"), nullptr);
    EXPECT_EQ(f.page("B_RL0134"), nullptr);
}

// The headings: one after the tube-area page and one after the channel page;
// the counter counts the first two pages and the stiffness and shell pages
// without a heading of its own (entering at -1 after the opening pages of a
// plain call: 0, 1, 0, 1, 0 ... as it goes).
TEST(FixedDiv2Steps, Headings) {
    StepFixture f;
    StepFixture::analysis(15, 2, {});
    B_FXTSR2("DO ", 11, 0);
    const Strings keys = {"B_RL0003", "B_RL0004", "B_RL0006", "B_RL0007", "B_RL0018",
                          "B_RL0009", "B_RL0012", "B_MB0145"};
    Strings outline = zto_outline(f.run.zto_lines(), keys);
    // The later steps follow the heading after B_RL0012: the outline up to it.
    const auto last = std::find(outline.begin(), outline.end(), "B_RL0012");
    ASSERT_NE(last, outline.end());
    ASSERT_NE(last + 1, outline.end());
    outline.erase(last + 2, outline.end());
    const Strings expected = {"B_RL0003", "PB", "B_RL0004", "B_RL0006", "B_RL0007", "PB",
                              "B_RL0018", "B_RL0009", "B_RL0012", "PB"};
    ASSERT_GE(outline.size(), expected.size());
    EXPECT_EQ(Strings(outline.end() - static_cast<std::ptrdiff_t>(expected.size()), outline.end()), expected);
    // The opening pages leave 2 -> 0 (B_RL0003); then +1, +1 -> 0, and the
    // stiffness and shell pages +1, +1 -> 0; the later steps take it on from
    // 0 (their own test counts from there).
}

// The shipped Division 2 fixed example (configuration b, no expansion joint)
// writes steps 1 and 2 right after the tubes page: the stiffnesses without
// a joint, the shell's coefficients and the note of a gasketed channel.
TEST(FixedDiv2Steps, ShippedExample) {
    TempFolder work;
    write_file(work.file("BEM_DIV2.ZTT"), read_file(std::string(QEL_SOURCE_DIR) + "/examples/BEM_DIV2.ZTT"));
    const std::string command = std::string(QEL_HOST_BINARY) + " " + work.file("BEM_DIV2.ZTT") + " >/dev/null 2>&1";
    ASSERT_TRUE(host_run_completed(std::system(command.c_str())));
    std::vector<std::string> lines;
    const std::string zto = read_file(work.file("BEM_DIV2.ZTO"));
    lines = zto_lines(zto);
    const Strings keys = {"B_RL0003", "B_RL0004", "B_RL0006", "B_RL0007", "B_RL0008",
                          "B_RL0018", "B_RL0009", "B_RL0010", "B_RL0011", "B_RL0012"};
    Strings pages;
    for (const std::string& k : stretch_outline(zto_outline(lines, keys)))
        if (k != "PB" && k != "CB") pages.push_back(k);
    EXPECT_EQ(pages, (Strings{"B_RL0003", "B_RL0004", "B_RL0006", "B_RL0007", "B_RL0018", "B_RL0009", "B_RL0012"}));
}
