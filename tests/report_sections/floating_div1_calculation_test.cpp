// The UHX-14 calculation pages of the Division 1 floating-head report: the
// pages of each tubesheet and option in order, the data pages field by
// field (US and SI), the buckling check against the Stb the analysis
// applied, the joint-load limits, the shell and channel allowable texts,
// the ligament warning and the page headings of the stretch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "common/check_outcome.h"
#include "common/component_master.h"
#include "common/component_store.h"
#include "common/conical_channel_results.h"
#include "common/floating_tubesheet_results.h"
#include "common/floating_tubesheet_section.h"
#include "common/raw_input.h"
#include "common/report_data.h"
#include "common/run_control.h"
#include "common/ts_metal_temp.h"
#include "common/tube_joint.h"
#include "common/vocabularies.h"
#include "services/message_recorder.h"
#include "services/results_file.h"
#include "report/line_composer.h"
#include "report_sections/floating_head/floating_div1_report.h"
#include "report_sections/page_fixture.h"
#include "test_support.h"

namespace {

using Strings = std::vector<std::string>;
using Words = std::vector<std::pair<int, float>>;

// The pages of the stretch, in the order the report may write them.
const Strings kStretchKeys = {"B_MA0046", "B_MA0073", "B_MA0156", "B_MA0047", "B_MA0155", "B_MA0163",
                              "B_MA0157", "B_MA0164", "B_MA0049", "B_MA0165", "B_MA0050", "B_MA0051",
                              "B_MA0052", "B_MA0053", "B_MA0062", "B_MA0057", "B_MA0134", "B_MA0144",
                              "B_MA0058", "B_MA0143", "B_MA0059", "B_MA0061", "B_MA0158", "B_MA0060"};

// A floating-head unit (exchanger type 3) under Division 1 with front
// letter `front` and rear letter `rear`; the section of the tubesheet is
// stored from `words` over a controlling case 3 of combination 1.
struct Div1Fixture : PageFixture {
    std::string results = run.work + "RUN.ZTR";

    explicit Div1Fixture(int units = 1, char front = 'd', char rear = 'B') : PageFixture({"B_MA", "B_MB", "B_IM"}) {
        B_LINEM(units);
        UNIT_SYSTEM() = static_cast<float>(units);
        RTF_FLAG = 0;
        FORM_REPLY.assign(" ");
        EXCHANGER_TYPE() = 3.0f;
        DESIGN_CODE() = 1.0f;
        RAW_INPUT(1109) = 1.0f;
        FLOATING_TUBESHEET_RESULTS.front_letter = front;
        FLOATING_TUBESHEET_RESULTS.rear_letter = rear;
        TJD_COLUMN_OF(1) = 10.0f;
        TUBE_JOINT_DATA(tjd::kJointType) = 1.0f;
        open_results_file(results.c_str());
        clear_message_table();
    }
    ~Div1Fixture() {
        close_results_file();
        RTF_FLAG = 0;
    }
    // Stores the section of `component` from the base words and `words`.
    static void store(std::int64_t component, const Words& words) {
        for (int w = 1; w <= kStoreWords; ++w) COMPONENT_RECORD(w) = 0.0f;
        COMPONENT_RECORD(fts::kGoverningCase) = 3.0f;
        COMPONENT_RECORD(fts::kGoverningSlot) = 1.0f;
        COMPONENT_RECORD(fts::kShellFactor) = 1.0f;
        COMPONENT_RECORD(fts::kChannelFactor) = 1.0f;
        for (const auto& [word, value] : words) COMPONENT_RECORD(word) = value;
        std::int64_t flag = 0;
        DSKIO(store::kStore, store::kFromRecord, kFloatingSectionRecords,
              component == 11 ? kFloatingFrontSection : kFloatingRearSection, flag);
    }
    std::string results_text() {
        std::fflush(RESULTS_FILE);
        return read_file(results);
    }
    std::string field(const std::string& key, std::size_t n) const {
        const CapturedPage* p = page(key);
        if (p == nullptr || n < 1 || n > p->fields.size()) return "<none>";
        return trimmed_field(p->fields[n - 1]);
    }
    Strings fields(const std::string& key, std::size_t first, std::size_t last) const {
        Strings out;
        for (std::size_t n = first; n <= last; ++n) out.push_back(field(key, n));
        return out;
    }
    // The keys of the stretch's pages, in order.
    Strings stretch() const {
        Strings out;
        for (const std::string& k : keys())
            if (std::find(kStretchKeys.begin(), kStretchKeys.end(), k) != kStretchKeys.end()) out.push_back(k);
        return out;
    }
};

std::string record_text(std::int64_t record, std::size_t width) {
    return trimmed_field(std::string(bvos_text(record).substr(0, width)));
}

}  // namespace

// The pages of each tubesheet and option, every page against its template.
TEST(FloatingDiv1Calculation, PagesInOrder) {
    const Strings common = {"B_MA0046", "B_MA0073", "B_MA0047", "B_MA0163", "B_MA0164", "B_MA0049", "B_MA0050"};
    const Strings front_checks = {"B_MA0057", "B_MA0134", "B_MA0144", "B_MA0058", "B_MA0143"};
    auto join = [](std::initializer_list<Strings> parts) {
        Strings all;
        for (const Strings& p : parts) all.insert(all.end(), p.begin(), p.end());
        return all;
    };
    struct Case {
        const char* what;
        std::int64_t component;
        char front, rear;
        float radial;                 // input item 1610
        float shell_stress, channel_stress;
        bool cone;                    // front head type 25 without material, configuration a
        Strings keys;
    };
    const Case cases[] = {
        {"front d", 11, 'd', 'B', 0, 0, 0, false,
         join({common, {"B_MA0052", "B_MA0053"}, front_checks})},
        {"front d, item 1610 = 2: no radial page", 11, 'd', 'B', 2, 0, 0, false,
         join({common, {"B_MA0052", "B_MA0053"}, front_checks})},
        {"front b with shell stress", 11, 'b', 'A', 0, 1200, 0, false,
         join({common, {"B_MA0052", "B_MA0053"}, front_checks, {"B_MA0059"}})},
        {"front e, item 1610 = 2, channel stress", 11, 'e', 'A', 2, 0, 900, false,
         join({common, {"B_MA0051", "B_MA0052", "B_MA0053"}, front_checks, {"B_MA0061"}})},
        {"front a, conical channel", 11, 'a', 'A', 0, 1200, 900, true,
         join({{"B_MA0046", "B_MA0073", "B_MA0156", "B_MA0047", "B_MA0155", "B_MA0157", "B_MA0164", "B_MA0049",
                "B_MA0165", "B_MA0052", "B_MA0053"},
               front_checks,
               {"B_MA0059", "B_MA0158"}})},
        {"rear D, item 1610 = 2", 12, 'd', 'D', 2, 0, 0, false,
         join({common, {"B_MA0051", "B_MA0052", "B_MA0053", "B_MA0062"}})},
        {"rear A with both stresses", 12, 'd', 'A', 0, 1200, 900, false,
         join({common, {"B_MA0052", "B_MA0053", "B_MA0062", "B_MA0059", "B_MA0060"}})},
    };
    for (const Case& c : cases) {
        for (int units : {1, 2}) {
            Div1Fixture f(units, c.front, c.rear);
            RAW_INPUT(1610) = c.radial;
            ZTYP(comp::kFrontHeadCylinder) = c.cone ? 25.0f : 0.0f;
            ZMAT(comp::kFrontHeadCylinder) = c.cone ? 0.0f : 1077.0f;
            Div1Fixture::store(c.component, {{fts::kConfiguration, c.cone ? 1.0f : 2.0f},
                                             {fts::kShellStress, c.shell_stress},
                                             {fts::kChannelStress, c.channel_stress}});
            B_TSRUHX("DO ", c.component, 1);
            EXPECT_EQ(f.stretch(), c.keys) << c.what << " units " << units;
            f.expect_templates_match();
        }
    }
}

// The data pages field by field: temperatures, moduli and lengths in the
// run's units as stored, "-" for the metal temperatures of 0 and their
// expansion coefficients, the coefficients in millionths, the unit labels
// of the coefficients' line and "-" for the values that are not positive.
TEST(FloatingDiv1Calculation, DataPagesFieldByField) {
    struct Case {
        int units;
        Words words;
        float modulus_at_t, shell_minimum, thickness_held;
        Strings data, data_tail, continued_front, continued_pressures, continued_tail;
    };
    const Case cases[] = {
        {1,
         {{fts::kTubesheetTemp, 500}, {fts::kTubeTemp, 450}, {fts::kShellTemp, 400}, {fts::kChannelTemp, 350},
          {fts::kChannelMetalTemp, 300}, {fts::kOutsideDiameter, 40.5f}, {fts::kTubesheetModulus, 27.0e6f},
          {fts::kTubesheetAllowableCase, 17100}, {fts::kExpansionRatio, 0.8f}, {fts::kTubeDiameter, 0.75f},
          {fts::kShellSideCorrosion, 0.125f}, {fts::kTubeCount, 300}, {fts::kShellPressureDesign, 150},
          {fts::kTubePressureDesign, 225.5f}, {fts::kShellExpansion, 6.5e-6f}, {fts::kChannelExpansionMetal, 6.9e-6f},
          {fts::kTubesheetExpansionX, 7.1e-6f}, {fts::kShellPoisson, 0.3f}, {fts::kTubesheetPoisson, 0.31f}},
         26.5e6f, -15.0f, 2.5f,
         // T 500, Tt 450, Ts 400, Tc 350, T's 0 "-", T'c 300, T' 0 "-", A 40.5,
         // E 27000000, Es 0, Ec 0, Et 0, S 17100, Et at T 26500000.
         {"500 F", "450 F", "400 F", "350 F", "-", "300 F", "-", "40.5 in", "27000000 psi", "0 psi", "0 psi",
          "0 psi", "17100 psi", "26500000 psi"},
         // rho 0.8 (three decimals, trailing zeros dropped), St,T, ltx, h'g,
        // h, l, k, kl, UL, p, hg, dt, ct, cs.
         {"0.8", "0 psi", "0.0 in", "0.0 in", "0.0 in", "0.0 in", "0", "0.0 in", "0.0 in", "0.0 in", "0.0 in",
          "0.75 in", "0.0 in", "0.125 in"},
         // Tube corrosion 0 "-", G1, Gs, Gc 0 "-".
         {"-", "-", "-", "-"},
         // Nt, ..., h, thickness held 2.5, no bending note, Ps 150, Pt 225.5,
         // Ps,min -15, Pt,min 0.
         {"300", "0.0 in", "-", "-", "0.0 in", "2.5 in", "", "150 psi", "225.5 psi", "-15 psi", "0 psi"},
         // alpha's "-" (T's 0), alpha'c 6.9, alpha'm "-" (T' 0); labels; nu.
         {"-", "6.9", "-", "in", "in", "F", "0.3", "0", "0", "0.31"}},
        {2,
         {{fts::kTubesheetTemp, 260}, {fts::kTubeTemp, 232}, {fts::kShellTemp, 204}, {fts::kChannelTemp, 177},
          {fts::kChannelMetalTemp, 149}, {fts::kOutsideDiameter, 1028.7f}, {fts::kTubesheetModulus, 186000},
          {fts::kTubesheetAllowableCase, 117.9f}, {fts::kExpansionRatio, 0.8f}, {fts::kTubeDiameter, 19.05f},
          {fts::kShellSideCorrosion, 3.2f}, {fts::kTubeCount, 300}, {fts::kShellPressureDesign, 1.034f},
          {fts::kTubePressureDesign, 1.555f}, {fts::kShellExpansion, 11.7e-6f}, {fts::kChannelExpansionMetal, 12.4e-6f},
          {fts::kTubesheetExpansionX, 12.8e-6f}, {fts::kShellPoisson, 0.3f}, {fts::kTubesheetPoisson, 0.31f}},
         182700.0f, -0.103f, 63.5f,
         // E00A8200 two decimals in SI, trailing zeros dropped.
         {"260 C", "232 C", "204 C", "177 C", "-", "149 C", "-", "1028.7 mm", "186000 N/mm2", "0 N/mm2", "0 N/mm2",
          "0 N/mm2", "117.9 N/mm2", "182700 N/mm2"},
         {"0.8", "0 N/mm2", "0 mm", "0 mm", "0 mm", "0 mm", "0", "0 mm", "0 mm", "0 mm", "0 mm", "19.05 mm", "0 mm",
          "3.2 mm"},
         {"-", "-", "-", "-"},
         // Pressures three decimals in SI.
         {"300", "0 mm", "-", "-", "0 mm", "63.5 mm", "", "1.034 N/mm2", "1.555 N/mm2", "-0.103 N/mm2", "0 N/mm2"},
         {"-", "12.4", "-", "mm", "mm", "C", "0.3", "0", "0", "0.31"}},
    };
    for (const Case& c : cases) {
        Div1Fixture f(c.units, 'd', 'B');
        Div1Fixture::store(11, c.words);
        TUBE_JOINT_DATA_BLOCK.tube_modulus_at_tubesheet = c.modulus_at_t;
        TS_METAL_TEMP(tmt::kFloatingHeadFirst + 3) = c.shell_minimum;
        ZTKS(comp::kFrontTubesheet) = c.thickness_held;
        B_TSRUHX("DO ", 11, 1);
        EXPECT_EQ(f.field("B_MA0046", 3), "3") << c.units;
        EXPECT_EQ(f.field("B_MA0046", 8), "-") << c.units;  // no shell band
        EXPECT_EQ(f.fields("B_MA0046", 9, 22), c.data) << c.units;
        EXPECT_EQ(f.fields("B_MA0046", 25, 38), c.data_tail) << c.units;
        EXPECT_EQ(f.field("B_MA0073", 2), c.continued_front[0]) << c.units;
        EXPECT_EQ(f.fields("B_MA0073", 8, 10), Strings(c.continued_front.begin() + 1, c.continued_front.end()))
            << c.units;
        EXPECT_EQ(f.fields("B_MA0073", 19, 29), c.continued_pressures) << c.units;
        EXPECT_EQ(f.fields("B_MA0073", 30, 39), c.continued_tail) << c.units;
    }
}

// The effective pressure of a P (rear code 4) or W (8) rear end takes the
// seal's ratio, one for both tubesheets, which its page shows beside Pe, not
// the rho_s of the tubesheet's own radii. AEW_CS, case 2 (Ps 150, Pt 0):
// Pe = 150 (1 - 1.02287^2) = -6.94 psi with the seal's ratio; its own 1.0873
// would give 150 (1 - 1.0873^2) = -27.33 psi. The ratio goes under its own
// symbol, rho_seal = a_seal / ao = 15.375 / 15.03125 = 1.02287, with the
// seal's radius (the lantern ring's on the rim, A/2). Other rear ends take
// no seal ("-").
TEST(FloatingDiv1Calculation, EffectivePressureShowsTheSealRatio) {
    const struct {
        float rear_code;
        const char* radius;
        const char* rho;
    } rows[] = {{8.0f, "15.375 in", "1.0229"}, {4.0f, "15.375 in", "1.0229"}, {5.0f, "-", "-"}};
    for (const auto& r : rows) {
        Div1Fixture f(1, 'd', 'D');
        RAW_INPUT(202) = r.rear_code;
        Div1Fixture::store(11, {{fts::kRhoS, 1.0873f},
                                {fts::kSealRatio, 1.0229f},
                                {fts::kSealRadius, 15.375f},
                                {fts::kEffectivePressure, -6.94f}});
        B_TSRUHX("DO ", 11, 1);
        EXPECT_EQ(f.named("B_MA0050", "a_seal"), r.radius) << r.rear_code;
        EXPECT_EQ(f.named("B_MA0050", "rho_seal"), r.rho) << r.rear_code;
        EXPECT_EQ(f.named("B_MA0050", "Pe"), "-6.94 psi") << r.rear_code;
        RAW_INPUT(202) = 0.0f;
    }
}

// The buckling check shows and compares Stb as the analysis applied it
// (word 122); the form that does not apply may hold an earlier case's
// value (word 124 here), shown beside it but not compared.
TEST(FloatingDiv1Calculation, BucklingAgainstAppliedStb) {
    struct Case {
        int units;
        float elastic, inelastic, applied, compressive;
        Strings shown;
        bool marked;
    };
    const Case cases[] = {
        // Each relation and mark from the same decision as the note: ">"
        // and "*" beyond Stb, "<=" and no mark within it.
        {1, 7957.2f, 7125.2f, 7125.2f, -7500.0f,
         {"4", "7957 psi", "7125 psi", "4", "-7500 psi", "7500 psi", ">", "7125 psi", "*"}, true},
        {2, 54.86f, 49.13f, 49.13f, -51.71f,
         {"4", "54.86 N/mm2", "49.13 N/mm2", "4", "-51.71 N/mm2", "51.71 N/mm2", ">", "49.13 N/mm2", "*"}, true},
        // Within Stb: no mark; the form not used ("-").
        {1, 0.0f, 7125.2f, 7125.2f, -7000.0f,
         {"4", "-", "7125 psi", "4", "-7000 psi", "7000 psi", "<=", "7125 psi", ""}, false},
        // No Stb (no compressed tube): nothing to compare against.
        {1, 0.0f, 0.0f, 0.0f, 0.0f, {"4", "-", "-", "4", "0 psi", "0 psi", "<=", "-", ""}, false},
    };
    for (const Case& c : cases) {
        Div1Fixture f(c.units);
        Div1Fixture::store(11, {{fts::kFtElastic, c.elastic},
                                {fts::kFtInelastic, c.inelastic},
                                {fts::kFtMax, c.applied},
                                {fts::kNegativeTubeStress, c.compressive}});
        B_TSRUHX("DO ", 11, 1);
        EXPECT_EQ(f.fields("B_MA0143", 1, 9), c.shown) << c.units << " " << c.compressive;
        EXPECT_EQ(f.field("B_MA0143", 10), c.marked ? record_text(70, 80) : "") << c.units << " " << c.compressive;
        EXPECT_EQ(f.field("B_MA0143", 11), c.marked ? kBucklingLegend : "") << c.units << " " << c.compressive;
    }
}

// The joint-load limits of the controlling case: the tables at the joint
// type's column, the user limit item 1054 selects (first pair for cases
// 1-4, the factored pair above), the governing limit the smaller of the
// first table limit and a positive user limit.
TEST(FloatingDiv1Calculation, JointLoadLimits) {
    struct Case {
        const char* what;
        float load_case, selector, user_limit;
        int user_word;  // the JOINT_LOAD_LIMITS word that holds it
        Strings shown;  // items 5-9: weld, user, first, second, governing
    };
    const Case cases[] = {
        {"user limit below the table", 3, 1, 1200, jll::kFullStrength, {"-", "1200", "1500", "1800", "1200"}},
        {"user limit above the table", 3, 1, 2000, jll::kFullStrength, {"-", "2000", "1500", "1800", "1500"}},
        {"item 1054 = 3: no user limit", 3, 3, 1200, jll::kFullStrength, {"-", "-", "1500", "1800", "1500"}},
        {"case 6, item 1054 = 2: factored partial", 6, 2, 900, jll::kFactoredPartialStrength,
         {"-", "900", "1600", "1900", "900"}},
        {"no controlling case: case 1", 0, 2, 1000, jll::kPartialStrength, {"-", "1000", "1100", "1300", "1000"}},
    };
    for (const Case& c : cases) {
        for (int units : {1, 2}) {
            Div1Fixture f(units);
            Div1Fixture::store(11, {{fts::kGoverningCase, c.load_case}, {fts::kTubeLoadCopy, 850}});
            RAW_INPUT(1054) = c.selector;
            JOINT_LOAD_LIMITS(c.user_word) = c.user_limit;
            // A decoy in the word of the same option for the other cases
            // (1 and 3, 2 and 4).
            JOINT_LOAD_LIMITS(c.user_word <= 2 ? c.user_word + 2 : c.user_word - 2) = 1.0f;
            TJD_FIRST_LIMITED(3, 10) = 1500;
            TJD_SECOND_LIMITED(3, 10) = 1800;
            TJD_FIRST_LIMITED(6, 10) = 1600;
            TJD_SECOND_LIMITED(6, 10) = 1900;
            TJD_FIRST_LIMITED(1, 10) = 1100;
            TJD_SECOND_LIMITED(1, 10) = 1300;
            B_TSRUHX("DO ", 11, 1);
            const std::string unit = units == 1 ? " lbf" : " N";
            Strings expected;
            for (const std::string& s : c.shown) expected.push_back(s == "-" ? s : s + unit);
            EXPECT_EQ(f.fields("B_MA0144", 1, 4), (Strings{"4", "4", "850" + unit, "4"})) << c.what;
            EXPECT_EQ(f.fields("B_MA0144", 5, 9), expected) << c.what << " units " << units;
        }
    }
}

// The allowable texts of the shell and channel stresses, and the channel's
// allowable of the controlling case (case 1 when there is none).
TEST(FloatingDiv1Calculation, ShellAndChannelAllowables) {
    struct Case {
        const char* what;
        float yield_limit, factor, item1656;
        std::int64_t rtf;
        std::string shell, channel;
    };
    const Case cases[] = {
        {"yield limit", 2, 1.0f, 0, 0, "2*Sy", "2*Sy"},
        {"elastic-plastic factor below 1", 0, 0.9f, 0, 0, "3*S", "3*S"},
        {"neither", 0, 1.0f, 0, 0, "1.5*S", "1.5*S"},
        {"item 1656 = 2 over the yield limit", 2, 0.9f, 2, 0, "1.5*S", "1.5*S"},
        {"RTF, item 1656 = 2", 2, 1.0f, 2, 1, "EQUATION00217", "EQUATION00221"},
        {"RTF, yield limit", 2, 1.0f, 0, 1, "EQUATION00214", "EQUATION00218"},
        {"RTF, factor", 0, 0.5f, 0, 1, "EQUATION00216", "EQUATION00220"},
        {"RTF, neither", 0, 1.0f, 0, 1, "EQUATION00215", "EQUATION00219"},
    };
    for (const Case& c : cases) {
        Div1Fixture f(1, 'd', 'A');
        RTF_FLAG = c.rtf;
        RAW_INPUT(1656) = c.item1656;
        Div1Fixture::store(12, {{fts::kGoverningCase, 0},
                                {fts::kShellSpsFromYield, c.yield_limit},
                                {fts::kChannelSpsFromYield, c.yield_limit},
                                {fts::kShellFactor, c.factor},
                                {fts::kChannelFactor, c.factor},
                                {fts::kShellStress, -30000},
                                {fts::kShellAllowable, 30000},
                                {fts::kChannelStress, 25000},
                                {fts::kChannelAllowable, 99999}});
        FTR(ftr::kChannelAllowable, 1, 2, 1) = 24999.0f;
        FTR(ftr::kChannelAllowable, 1, 2, 3) = 50000.0f;  // decoy
        B_TSRUHX("DO ", 12, 1);
        EXPECT_EQ(f.field("B_MA0059", 4), c.shell) << c.what;
        EXPECT_EQ(f.field("B_MA0060", 4), c.channel) << c.what;
        if (c.rtf != 0) continue;
        // |sigma s| equal to its allowable passes; the channel of case 1 fails.
        EXPECT_EQ(f.fields("B_MA0059", 5, 10), (Strings{"-30000 psi", "<=", "30000 psi", "", "", ""})) << c.what;
        EXPECT_EQ(f.fields("B_MA0060", 5, 10),
                  (Strings{"25000 psi", ">", "24999 psi", "*", record_text(53, 79), "* |sigma_c| above its allowable"}))
            << c.what;
    }
}

// mu* outside 0.1 to 0.6 (strictly, and above 0) warns 886 for the
// tubesheet with mu*; CURRENT_COMPONENT is put back.
TEST(FloatingDiv1Calculation, LigamentWarning) {
    struct Case {
        std::int64_t component;
        float mu_star;
        std::string line;  // "" when none is sent
    };
    const Case cases[] = {
        {12, 0.65f, "Message,Warning; 886;12;0.650000; 0;0.000000; 0,0"},
        {11, 0.05f, "Message,Warning; 886;11;0.050000; 0;0.000000; 0,0"},
        {12, 0.6f, ""},
        {11, 0.1f, ""},
        {11, 0.0f, ""},
    };
    for (const Case& c : cases) {
        Div1Fixture f;
        Div1Fixture::store(c.component, {{fts::kMuStar, c.mu_star}});
        CURRENT_COMPONENT() = 5.0f;
        B_TSRUHX("DO ", c.component, 1);
        const std::string text = f.results_text();
        if (c.line.empty())
            EXPECT_EQ(text.find("886"), std::string::npos) << c.mu_star << text;
        else
            EXPECT_NE(text.find(c.line + "\n"), std::string::npos) << c.mu_star << text;
        EXPECT_EQ(CURRENT_COMPONENT(), 5.0f);
    }
}

// Headings from a form count of 0: after B_MA0073 and after B_MA0164, then
// after every second counted page; the channel pages between are not
// counted; the last page leaves its step to the summary page.
TEST(FloatingDiv1Calculation, Headings) {
    struct Case {
        const char* what;
        bool cone;
        Strings outline;
    };
    const Case cases[] = {
        {"front d", false,
         {"B_MA0046", "B_MA0073", "PB", "B_MA0047", "B_MA0163", "B_MA0164", "PB", "B_MA0049", "B_MA0050", "PB",
          "B_MA0052", "B_MA0053", "PB", "B_MA0057", "B_MA0134", "PB", "B_MA0144", "B_MA0058", "PB", "B_MA0143",
          "B_MB0002"}},
        // The cone page counts; its coefficient pages do not.
        {"front a, conical channel", true,
         {"B_MA0046", "B_MA0073", "PB", "B_MA0156", "B_MA0047", "PB", "B_MA0155", "B_MA0157", "B_MA0164",
          "B_MA0049", "PB", "B_MA0165", "B_MA0052", "PB", "B_MA0053", "B_MA0057", "PB", "B_MA0134", "B_MA0144",
          "PB", "B_MA0058", "B_MA0143", "PB", "B_MB0002"}},
    };
    for (const Case& c : cases) {
        Div1Fixture f(1, c.cone ? 'a' : 'd', 'B');
        ZTYP(comp::kFrontHeadCylinder) = c.cone ? 25.0f : 0.0f;
        ZMAT(comp::kFrontHeadCylinder) = 0.0f;
        Div1Fixture::store(11, {{fts::kConfiguration, c.cone ? 1.0f : 4.0f}, {fts::kGasketedBothSides, 1.0f}});
        B_TSRUHX("DO ", 11, 1);
        Strings keys = kStretchKeys;
        keys.push_back("B_MB0002");
        Strings outline = zto_outline(f.run.zto_lines(), keys);
        const auto summary = std::find(outline.begin(), outline.end(), "B_MB0002");
        ASSERT_NE(summary, outline.end()) << c.what;
        outline.erase(summary + 1, outline.end());
        // With the page writer's breaks where a form would run its page past
        // a sheet.
        EXPECT_TRUE(with_added_page_breaks(outline, c.outline)) << c.what << ": " << testing::PrintToString(outline);
    }
}

// The conical channel of a front head of type 25: its values from the
// analysis's cone slot on B_MA0156, B_MA0157 and item 3 of B_MA0165.
TEST(FloatingDiv1Calculation, ConicalChannelPages) {
    for (int units : {1, 2}) {
        Div1Fixture f(units, 'a', 'A');
        const bool us = units == 1;
        ZTYP(comp::kFrontHeadCylinder) = 25.0f;
        ZMAT(comp::kFrontHeadCylinder) = 0.0f;
        Div1Fixture::store(11, {{fts::kConfiguration, 1.0f}});
        CONICAL_CHANNEL_RESULTS(ccr::kHalfAngle, kFloatingConeSlot) = 30.0f;
        CONICAL_CHANNEL_RESULTS(ccr::kConeLength, kFloatingConeSlot) = us ? 30.25f : 768.35f;  // d
        CONICAL_CHANNEL_RESULTS(ccr::kQ0, kFloatingConeSlot) = us ? 6.5f : 165.1f;            // length
        CONICAL_CHANNEL_RESULTS(ccr::kMinimumLength, kFloatingConeSlot) = us ? 5.4321f : 137.98f;
        const float q[5] = {2.5f, 0.2309f, 0.2828f, 0.1886f, -0.0931f};
        const int arrays[5] = {ccr::kQ1, ccr::kQ2, ccr::kQ3, ccr::kQ4, ccr::kQ5};
        for (int n = 0; n < 5; ++n) CONICAL_CHANNEL_RESULTS(arrays[n], kFloatingConeSlot) = q[n];
        CONICAL_CHANNEL_RESULTS(ccr::kQc, kFloatingConeSlot) = 1.234e-5f;
        B_TSRUHX("DO ", 11, 1);
        EXPECT_EQ(f.fields("B_MA0156", 1, 4), us ? (Strings{"30", "30.25 in", "6.5 in", "5.4321 in"})
                                                 : (Strings{"30", "768.35 mm", "165.1 mm", "137.98 mm"}));
        EXPECT_EQ(f.fields("B_MA0157", 1, 5), (Strings{"2.5", "0.2309", "0.2828", "0.1886", "-0.0931"}));
        // E00L7700: seven decimals shown unrounded, trailing zeros dropped.
        EXPECT_EQ(f.field("B_MA0165", 3), "0.0000123");
    }
}

namespace {

// The page lines of a shipped example run by the host in a temporary
// folder (text before the attribute layer).
Strings example_lines(const std::string& name) {
    TempFolder work;
    write_file(work.file(name + ".ZTT"), read_file(std::string(QEL_SOURCE_DIR) + "/examples/" + name + ".ZTT"));
    const std::string command = std::string(QEL_HOST_BINARY) + " " + work.file(name + ".ZTT") + " >/dev/null 2>&1";
    EXPECT_TRUE(host_run_completed(std::system(command.c_str()))) << name;
    const std::string zto = read_file(work.file(name + ".ZTO"));
    Strings lines;
    for (std::size_t s = 0; s < zto.size();) {
        std::size_t e = zto.find("\r\n", s);
        if (e == std::string::npos) e = zto.size();
        lines.push_back(zto.substr(s, e - s).substr(0, zto.substr(s, e - s).find('\t')));
        s = e + 2;
    }
    return lines;
}

// The first number after `label` on the first line holding it (NaN when
// none).
double after(const Strings& lines, const std::string& label) {
    for (const std::string& line : lines) {
        const std::size_t at = line.find(label);
        if (at == std::string::npos) continue;
        const std::string text = line.substr(at + label.size());
        const std::size_t digit = text.find_first_of("-0123456789");
        if (digit == std::string::npos) break;
        return std::stod(text.substr(digit));
    }
    return std::nan("");
}

}  // namespace

// The front tubesheet's pages of the gasketed examples, US (AES_CS) and SI
// (AKT_CS), show the analysis's values: the relations of UHX-14 between
// the numbers on the pages hold to their shown digits.
TEST(FloatingDiv1Calculation, ExamplePagesHoldTogether) {
    for (const char* name : {"AES_CS", "AKT_CS"}) {
        const Strings lines = example_lines(name);
        const double do_ = after(lines, "outer tube limit ... Do");
        const double ao = after(lines, "ao = Do/2 ..................................... ao");
        EXPECT_NEAR(ao, do_ / 2.0, 1e-4 * do_) << name;
        const double as = after(lines, "Shell radius  as ........... ");
        EXPECT_NEAR(after(lines, "rho_s = as/ao ................................. rho_s"), as / ao, 2e-4) << name;
        const double nt = after(lines, "Number of tubes  Nt ........ ");
        const double dt = after(lines, "Tube OD  dt ...... ");
        const double tt = after(lines, "Tube wall  tt ........ ");
        // xs = 1 - Nt (dt/(2 ao))^2, xt with the bore.
        EXPECT_NEAR(after(lines, "xs = 1 - Nt (dt/(2 ao))**2 .................... xs"),
                    1.0 - nt * std::pow(dt / (2.0 * ao), 2.0), 2e-4)
            << name;
        EXPECT_NEAR(after(lines, "xt = 1 - Nt ((dt - 2 tt)/(2 ao))**2 ........... xt"),
                    1.0 - nt * std::pow((dt - 2.0 * tt) / (2.0 * ao), 2.0), 2e-4)
            << name;
        // E* = E (E*/E).
        const double e = after(lines, "Elastic modulus  E .......... ");
        EXPECT_NEAR(after(lines, "E* = E (E*/E) ...... E*"), e * after(lines, "modulus ratio ............. E*/E"),
                    1e-3 * e)
            << name;
        // tau = (1/(4 mu)) (D/h) Pe, with the shear diameter D.
        const double mu = after(lines, "mu = (p - dt)/p .... mu");
        const double h = after(lines, "Tubesheet thickness  h ...... ");
        const double pe = after(lines, "|Pe| .......................................... |Pe|");
        const double d = after(lines, "Shear diameter (DL above the limit) ........... D");
        const double tau = after(lines, "tau = (1/(4 mu)) (D/h) Pe ..................... tau");
        EXPECT_NEAR(tau, d / (4.0 * mu * h) * pe, 5e-3 * tau) << name;
        // Wt = sigma t,max pi tt (dt - tt).
        const double sigma_t = after(lines, "Larger magnitude ............................. sigma_t");
        EXPECT_NEAR(after(lines, "Tube-to-tubesheet joint load ................. Wt"),
                    sigma_t * 3.14159265 * tt * (dt - tt), 2e-3 * sigma_t * tt * dt + 1.0)
            << name;
        // The shell-side design pressure less the tube side is the Pe of a
        // gasketed front in its controlling case 2 (tube side at 0).
        EXPECT_NEAR(pe, after(lines, "Shell-side pressure  Ps .... "), 1e-3 * pe) << name;
    }
}
