// The floating-head tubesheet reports (Division 1 and 2): the required
// bending thicknesses sent to the host, the governing combination, the
// pages of each configuration in order, the loading-case table with W* and
// its marks, the closing pages field by field (US and SI), the joint table,
// the title pages with RTF output and the run reset of the report's words.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/floating_tubesheet_results.h"
#include "common/floating_tubesheet_section.h"
#include "common/raw_input.h"
#include "common/report_data.h"
#include "common/run_control.h"
#include "common/ts_metal_temp.h"
#include "common/tube_joint.h"
#include "common/tubesheet_results.h"
#include "common/untubed_plate_data.h"
#include "services/results_file.h"
#include "report/line_composer.h"
#include "report_sections/floating_head/floating_div1_report.h"
#include "report_sections/floating_head/floating_div2_report.h"
#include "report_sections/floating_head/floating_words.h"
#include "report_sections/frame/page_frame.h"
#include "report_sections/page_fixture.h"
#include "test_support.h"

namespace {

using Strings = std::vector<std::string>;

// A floating-head unit (exchanger type 3) under ASME rules with front
// letter `front` and rear letter `rear`; the sections of both tubesheets
// stored with the controlling case `column` and, when `four_cases`, word
// 349 = 1 (the gasketed letters analyse four cases).
struct Fixture : PageFixture {
    explicit Fixture(int units = 1, char front = 'b', char rear = 'A', bool four_cases = false, float column = 3)
        : PageFixture({"B_MA", "B_MB", "B_IM"}) {
        B_LINEM(units);
        UNIT_SYSTEM() = static_cast<float>(units);
        RTF_FLAG = 0;
        FORM_REPLY.assign(" ");
        EXCHANGER_TYPE() = 3.0f;
        DESIGN_CODE() = 1.0f;
        RAW_INPUT(1109) = 1.0f;
        RAW_INPUT(1998) = 1.0f;
        FLOATING_TUBESHEET_RESULTS.front_letter = front;
        FLOATING_TUBESHEET_RESULTS.rear_letter = rear;
        for (std::int64_t section : {kFloatingFrontSection, kFloatingRearSection})
            PageFixture::store_section(section,
                          {{fts::kGoverningCase, column},
                           {fts::kGoverningSlot, 1.0f},
                           {fts::kGasketedBothSides, four_cases ? 1.0f : 0.0f},
                           {fts::kShellFactor, 1.0f},
                           {fts::kChannelFactor, 1.0f},
                           {fts::kConfigurationCopy, 2.0f}},
                          kFloatingSectionRecords);
        set_tjd_method(2);
        TJD_COLUMN_OF(1) = 10.0f;
        TUBE_JOINT_DATA(tjd::kJointType) = 1.0f;
    }
    ~Fixture() { RTF_FLAG = 0; }
    std::string field(const std::string& key, std::size_t n, int occurrence = 1) const {
        const CapturedPage* p = page(key, occurrence);
        if (p == nullptr || n < 1 || n > p->fields.size()) return "<none>";
        return trimmed_field(p->fields[n - 1]);
    }
    Strings fields(const std::string& key, std::size_t first, std::size_t last) const {
        Strings out;
        for (std::size_t n = first; n <= last; ++n) out.push_back(field(key, n));
        return out;
    }
};

// Sets a per-case value of combination 1.
void set_case(int array, std::int64_t side, std::int64_t k, float value) { FTR(array, 1, side, k) = value; }

std::string read_results(const std::string& path) {
    std::fflush(RESULTS_FILE);
    return read_file(path);
}

// The lines of a results file that carry `name`.
Strings result_lines(const std::string& text, const std::string& name) {
    Strings out;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find(name) != std::string::npos) out.push_back(line);
        start = end + 1;
    }
    return out;
}

}  // namespace

// The largest required bending thicknesses of both tubesheets, by group of
// four cases; zeros and the three overall names never reach the file, and
// the rear call sends the same lines as the front call.
TEST(FloatingHeadReport, RequiredThicknessResultLines) {
    Fixture f;
    const std::string path = f.run.work + "RESULTS.ZTR";
    open_results_file(path.c_str());
    const float front[8] = {1.05f, 1.20f, 1.25f, 0.90f, 1.30f, 1.10f, 0.0f, 0.0f};
    const float rear[4] = {0.95f, 1.00f, 0.98f, 0.70f};
    for (int k = 1; k <= 8; ++k) set_case(ftr::kRequiredBending, 1, k, front[k - 1]);
    for (int k = 1; k <= 4; ++k) set_case(ftr::kRequiredBending, 2, k, rear[k - 1]);
    // Combination 2 enters the maxima too (fixture only: the analysis fills 1).
    FTR(ftr::kRequiredBending2S, 2, 2, 3) = 0.5f;
    B_TSRUHX("DO ", 11, 1);
    const Strings expected = {"TubShthkminbend123Fr,1.250000,0", "TubShthkminbend4567Fr,1.300000,0",
                              "TubShthkminbend123Re,1.000000,0", "TubShthkminbend1232SRe,0.500000,0"};
    EXPECT_EQ(result_lines(read_results(path), "TubShthkminbend"), expected);
    B_TSRUHX("DO ", 12, 1);
    Strings twice = expected;
    twice.insert(twice.end(), expected.begin(), expected.end());
    EXPECT_EQ(result_lines(read_results(path), "TubShthkminbend"), twice);
    close_results_file();
}

// The governing combination: the highest with a channel stress above its
// allowable in any of the eight columns, whatever the case count.
TEST(FloatingHeadReport, GoverningCombination) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::int64_t, std::int64_t>> over;  // (combination, column)
        std::int64_t expected;
    };
    const Case cases[] = {
        {"none over", {}, 0},
        {"combination 1, column 8, four cases", {{1, 8}}, 1},
        {"combinations 1 and 3", {{3, 2}, {1, 1}}, 3},
    };
    for (const Case& c : cases) {
        Fixture f(1, 'd', 'B', true);
        for (std::int64_t comb = 1; comb <= 4; ++comb)
            for (std::int64_t k = 1; k <= 8; ++k) FTR(ftr::kChannelAllowable, comb, 1, k) = 100.0f;
        // Equal to the allowable is not over it.
        FTR(ftr::kChannelStress, 2, 1, 5) = 100.0f;
        for (const auto& [comb, k] : c.over) FTR(ftr::kChannelStress, comb, 1, k) = 150.0f;
        B_TSRUHX("DO ", 11, 1);
        EXPECT_EQ(FLOATING_HEAD_WORDS.governing_combination, c.expected) << c.what;
    }
}

// The pages of each configuration, in order, each matching its template:
// eight cases with the stress table and the elastic-plastic page; the
// gasketed letters with four cases, the tube-stress table of the front and
// no stress table; the rear tubesheet without joint pages; joint method 3
// with the single joint page.
TEST(FloatingHeadReport, PagesByConfiguration) {
    auto join = [](std::initializer_list<Strings> parts) {
        Strings all;
        for (const Strings& p : parts) all.insert(all.end(), p.begin(), p.end());
        return all;
    };
    // The Division 1 calculation pages of a section without shell and
    // channel stresses, before the summary.
    const Strings kDiv1Common = {"B_MA0046", "B_MA0073", "B_MA0047", "B_MA0163", "B_MA0164",
                                 "B_MA0049", "B_MA0050", "B_MA0052", "B_MA0053"};
    const Strings kDiv1Front = join({kDiv1Common, {"B_MA0057", "B_MA0134", "B_MA0144", "B_MA0058", "B_MA0143"}});
    const Strings kDiv1Rear = join({kDiv1Common, {"B_MA0062"}});
    struct Case {
        const char* what;
        int division;
        std::int64_t component;
        char front, rear;
        bool four_cases;
        std::int64_t method;
        Strings keys;
    };
    const Case cases[] = {
        {"front b", 1, 11, 'b', 'A', false, 2,
         join({kDiv1Front, {"B_MB0116", "B_MA0065", "B_MB0092", "B_MA0001", "B_MA0002", "B_MB0001", "B_MB0016",
                            "B_MB0156", "B_MB0157", "B_MB0054"}})},
        {"front d", 1, 11, 'd', 'B', true, 3,
         join({kDiv1Front,
               {"B_MB0002", "B_MB0003", "B_MA0001", "B_MA0002", "B_MB0001", "B_MB0091", "B_MB0121", "B_MB0054"}})},
        {"rear A", 1, 12, 'b', 'A', false, 2,
         join({kDiv1Rear, {"B_MB0117", "B_MA0067", "B_MB0092", "B_MA0001", "B_MA0002", "B_MB0001", "B_MB0054"}})},
        {"rear C, Division 2", 2, 12, 'd', 'C', true, 2,
         {"B_RL0056", "B_RL0057", "B_RL0058", "B_RL0059", "B_RL0060", "B_RL0061", "B_RL0064", "B_RL0065",
          "B_RL0066", "B_RL0067", "B_RL0068", "B_RL0070", "B_RL0071", "B_RL0080", "B_RL0081", "B_MA0064",
          "B_MA0001", "B_MA0002", "B_MB0001", "B_MB0054"}},
        // Pe, the tube stresses, Ct and Ft all 0: the shear page within the
        // limit, the tube stresses and the factor of safety of Pe = 0, the
        // elastic buckling form and the channel page of the letter e.
        {"front e, Division 2", 2, 11, 'e', 'D', false, 3,
         {"B_RL0056", "B_RL0057", "B_RL0058", "B_RL0059", "B_RL0060", "B_RL0061", "B_RL0063", "B_RL0065",
          "B_RL0066", "B_RL0067", "B_RL0068", "B_RL0070", "B_RL0071", "B_RL0080", "B_RL0081", "B_RL0084",
          "B_RL0086", "B_RL0088", "B_RL0089", "B_RL0090", "B_RL0091", "B_RL0093", "B_RL0094", "B_RL0096",
          "B_RL0098", "B_MB0116", "B_MA0065", "B_MB0092", "B_MA0001", "B_MA0002", "B_MB0001", "B_MB0016",
          "B_MB0121", "B_MB0054"}},
    };
    for (const Case& c : cases) {
        for (int units : {1, 2}) {
            Fixture f(units, c.front, c.rear, c.four_cases);
            set_tjd_method(c.method);
            PageFixture::store_section(c.component == 11 ? kFloatingFrontSection : kFloatingRearSection,
                          {{fts::kGoverningCase, 3.0f},
                           {fts::kGasketedBothSides, c.four_cases ? 1.0f : 0.0f},
                           {fts::kShellFactor, 1.2f},
                           {fts::kChannelFactor, 1.0f}},
                          kFloatingSectionRecords);
            TS_METAL_TEMP(tmt::kShellFilm) = 100.0f;
            TS_METAL_TEMP(tmt::kTubeFilm) = 200.0f;
            TSR_TEMAX(c.component - 10) = 1.5f;
            ZTYP(comp::kBaffles) = 5.0f;
            if (c.division == 1)
                B_TSRUHX("DO ", c.component, 1);
            else
                B_FTSR2("DO ", c.component, 1);
            EXPECT_EQ(f.keys(), c.keys) << c.what << " units " << units;
            f.expect_templates_match();
        }
    }
}

// The loading-case table: W* in thousands with eight cases ("in 1000 lbf",
// "in kN"), as it is with four ("in lbf"); Division 1 with item 1105 = 2 shows
// "0" from case 3 on; "max" on the first largest required thickness, on
// case 1 when none is positive; both tubesheets show their shear rows and
// the operands of tau,all per group of cases (cases 1-4: MIN(0.8 x 19600,
// 0.533 x 29300) = MIN(15680, 15616.9) = 15617 at 500 F; cases 5-8: MIN(0.8
// x 20000, 0.533 x 31550) = MIN(16000, 16816.2) = 16000 at 325 F); the
// footnote only for a stored |sigma| strictly above its allowable.
TEST(FloatingHeadReport, LoadingCaseTable) {
    struct Case {
        const char* what;
        int units, division;
        bool four_cases;
        std::int64_t component;
        float item1105;
        std::vector<float> required;  // h bending of cases 1..
        float sigma;                  // stored sigma, allowable 100
        std::string key, note;
        Strings w_star;               // first three W* fields
        int marked;                   // the case with "max"
    };
    const Case cases[] = {
        // 120000 lbf x 0.001 = 120 (E00L1100, trailing zeros dropped).
        {"eight cases US", 1, 1, false, 11, 0, {0.5f, 0.7f, 0.7f}, -100.0f, "B_MB0116", "in 1000 lbf",
         {"120", "120", "120"}, 2},
        // 533786.6 N x 0.001 = 533.7866, one decimal: 533.8.
        {"eight cases SI", 2, 1, false, 11, 0, {}, 100.5f, "B_MB0116", "in kN", {"533.8", "533.8", "533.8"}, 1},
        {"four cases, item 1105 = 2", 1, 1, true, 11, 2, {0.0f, 0.0f, 0.0f, 0.4f}, 0.0f, "B_MB0002", "in lbf",
         {"120000", "120000", "0"}, 4},
        {"Division 2 ignores item 1105", 1, 2, true, 12, 2, {}, 0.0f, "B_MA0064", "in lbf", {"120000", "120000", "120000"},
         1},
        {"rear, eight cases", 2, 1, false, 12, 0, {}, 0.0f, "B_MB0117", "in kN", {"533.8", "533.8", "533.8"},
         1},
    };
    for (const Case& c : cases) {
        Fixture f(c.units, c.four_cases ? 'd' : 'b', c.four_cases ? 'B' : 'A', c.four_cases);
        RAW_INPUT(1105) = c.item1105;
        const std::int64_t side = c.component - 10;
        const float w_star = c.units == 1 ? 120000.0f : 533786.6f;
        for (std::int64_t k = 1; k <= 8; ++k) TSR_ASME_TABLE(k, side) = w_star;
        for (std::size_t k = 0; k < c.required.size(); ++k)
            set_case(ftr::kRequiredBending, side, static_cast<std::int64_t>(k) + 1, c.required[k]);
        const std::int64_t section = side == 1 ? kFloatingFrontSection : kFloatingRearSection;
        PageFixture::store_section(section,
                      {{fts::kGoverningCase, 3.0f},
                       {fts::kGasketedBothSides, c.four_cases ? 1.0f : 0.0f},
                       {fts::kBendingStress, c.sigma},
                       {fts::kBendingAllowable, 100.0f},
                       {fts::kShellFactor, 1.0f},
                       {fts::kChannelFactor, 1.0f}},
                      kFloatingSectionRecords);
        set_case(ftr::kTubePressure, side, 2, 1.26f);  // E00L1200: 1.3 US, 1.26 SI
        FLOATING_TUBESHEET_RESULTS.shear_operands(side, 1) = {19600.0f, 29300.0f, 500.0f};
        FLOATING_TUBESHEET_RESULTS.shear_operands(side, 2) = {20000.0f, 31550.0f, 325.0f};
        set_case(ftr::kShearAllowable, side, 1, 15617.0f);
        set_case(ftr::kShearAllowable, side, 5, 16000.0f);
        if (c.division == 1)
            B_TSRUHX("DO ", c.component, 1);
        else
            B_FTSR2("DO ", c.component, 1);
        const std::size_t n = c.four_cases ? 4 : 8;
        const CapturedPage* p = f.page(c.key);
        ASSERT_NE(p, nullptr) << c.what;
        EXPECT_EQ(f.fields(c.key, 1, 3), (Strings{c.units == 1 ? "psi" : "N/mm2", c.units == 1 ? "in" : "mm", c.note}))
            << c.what;
        for (std::size_t k = 1; k <= n; ++k)
            EXPECT_EQ(f.field(c.key, 3 + k), static_cast<int>(k) == c.marked ? "max" : "") << c.what << " case " << k;
        // Marks, then Q2 (n), then W*.
        EXPECT_EQ(f.fields(c.key, 4 + 2 * n, 6 + 2 * n), c.w_star) << c.what;
        // Pt of case 2: after marks, Q2, W*, Q3, Fm.
        EXPECT_EQ(f.field(c.key, 4 + 5 * n + 1), c.units == 1 ? "1.3" : "1.26") << c.what;
        const std::size_t rows = 14, shear_operands = n == 8 ? 8 : 4;
        EXPECT_EQ(p->fields.size(), 3 + n * (1 + rows) + shear_operands + 1) << c.what;
        if (c.units == 1) {
            const Strings groups[] = {{"500 F", "19600", "29300", "15617"}, {"325 F", "20000", "31550", "16000"}};
            for (std::size_t g = 0; g < n / 4; ++g)
                EXPECT_EQ((Strings{f.named_marks(c.key, "shear-T", 1, 2)[g], f.named_marks(c.key, "shear-S", 1, 2)[g],
                                   f.named_marks(c.key, "shear-Sy", 1, 2)[g], f.named_marks(c.key, "shear-tau", 1, 2)[g]}),
                          groups[g])
                    << c.what;
        }
        const std::string footnote = c.sigma > 100.0f || c.sigma < -100.0f
                                         ? trimmed_field(std::string(bvos_at(80 * 50, 80)))
                                         : "";
        EXPECT_EQ(f.field(c.key, p->fields.size()), footnote) << c.what;
        f.expect_templates_match();
    }
}

// The closing pages of a front tubesheet field by field, US and SI: the
// elastic-plastic page (facts 1.2, the band's allowable in place of the
// shell's, a dash for SPS,s of 0), the flanged extension, the untubed
// region with its joint efficiency 1 and the metal temperature of case 3.
TEST(FloatingHeadReport, ClosingPagesFieldByField) {
    struct Case {
        int units;
        Strings elastic, flanged, untubed, temperatures;
    };
    const Case cases[] = {
        // E00L1100 14.8; E00A1100 one decimal; E00L8800 up to four decimals,
        // one kept; E00A0000 no decimals.
        {1,
         {"ASME VIII-1 UHX-14.8", "38000 psi", "30000 psi", "17500 psi", "17100 psi", "-", "51300 psi", "19000 psi", "25650 psi", "1.2",
          "1.0", "1.0", "1.0", "22500000 psi", "27000000 psi"},
         // G 26.5, hG 1, Sa 20000 (0 decimals US), S 17100, 70 F, 500 F,
         // Wm1 150000, W 180000, hr = sqrt(1.9 x 150000 x 1/(17100 x 26.5))
         // = 0.7930 (shown 0.793), sqrt(1.9 x 180000 x 1/(20000 x 26.5)) =
         // 0.8033, the larger 0.8033.
         {"26.5 in", "1.0 in", "20000 psi", "17100 psi", "70 F", "500 F", "150000 lbf", "180000 lbf", "0.793 in",
          "0.8033 in", "0.8033 in"},
         {"4.0 in", "17.6635 in", "250 psi", "20000 psi", "0.3", "1", "2.857", "2.5", "27.5 in", "86.3938 in",
          "150000 lbf", "1.0 in", "0.8191 in"},
         {"300 F", "400 F", "310 F", "390 F", "390 F", "350 F", "330 F",
          "The tube-joint check takes Tm as its joint temperature T.", "320 F", "380 F", "380 F"}},
        {2,
         {"ASME VIII-1 UHX-14.8", "262 N/mm2", "206.8 N/mm2", "120.7 N/mm2", "117.9 N/mm2", "-", "353.7 N/mm2", "131 N/mm2",
          "176.9 N/mm2", "1.2", "1.0", "1.0", "1.0", "155000 N/mm2", "186000 N/mm2"},
         // sqrt(1.9 x 667233 x 25.4/(117.9 x 673.1)) = 20.14 mm,
         // sqrt(1.9 x 800679 x 25.4/(137.9 x 673.1)) = 20.40 mm (two decimals).
         {"673.1 mm", "25.4 mm", "137.9 N/mm2", "117.9 N/mm2", "20 C", "260 C", "667233 N", "800679 N",
          "20.14 mm", "20.4 mm", "20.4 mm"},
         {"101.6 mm", "448.65 mm", "1.724 N/mm2", "137.9 N/mm2", "0.3", "1", "2.857", "2.5", "698.5 mm",
          "2194.4 mm", "667233 N", "25.4 mm", "20.8 mm"},
         {"150 C", "200 C", "155 C", "195 C", "195 C", "175 C", "165 C", "", "160 C", "190 C", "190 C"}},
    };
    for (const Case& c : cases) {
        Fixture f(c.units, 'b', 'A');
        const bool us = c.units == 1;
        auto v = [us](float us_value, float metric_value) { return us ? us_value : metric_value; };
        PageFixture::store_section(kFloatingFrontSection,
                      {{fts::kGoverningCase, 3.0f},
                       {fts::kShellYield, v(38000, 262)},
                       {fts::kChannelYield, v(30000, 206.8f)},
                       {fts::kShellOwnAllowable, v(20000, 137.9f)},
                       {fts::kBandAllowable, v(17500, 120.7f)},
                       {fts::kChannelAllowableCase, v(17100, 117.9f)},
                       {fts::kShellSps, 0.0f},
                       {fts::kChannelSps, v(51300, 353.7f)},
                       {fts::kShellLimitYield, v(19000, 131)},
                       {fts::kChannelLimitYield, v(25650, 176.9f)},
                       {fts::kShellFactor, 1.2f},
                       {fts::kChannelFactor, 1.0f},
                       {fts::kShellModulusStar, v(22.5e6f, 155000)},
                       {fts::kChannelModulusStar, v(27.0e6f, 186000)},
                       {fts::kExpansionTemp, v(380, 190)}},
                      kFloatingSectionRecords);
        TSR_G(1) = v(26.5f, 673.1f);
        TSR_X(1) = v(1.0f, 25.4f);
        TSR_S20(1) = v(20000, 137.9f);
        TSR_S(1) = v(17100, 117.9f);
        TSR_T_ROOM(1) = v(70, 20);
        TSR_T_DESIGN(1) = v(500, 260);
        TSR_M1(1) = v(150000, 667233);
        TSR_M2(1) = v(180000, 800679);
        TSR_TE1(1) = v(0.7930f, 20.14f);
        TSR_TE2(1) = v(0.8033f, 20.40f);
        TSR_TEMAX(1) = TSR_TE2(1);
        UntubedPlateDataBlock& u = UNTUBED_PLATE_DATA;
        u.UP_DS = v(4.0f, 101.6f);
        u.UP_DL = v(17.6635f, 448.65f);
        u.UP_R = v(11.75f, 298.45f);  // a/R = 0.34: no flag, the baffle type prints the page
        u.UP_P = v(250, 1.724f);
        u.UP_S(1) = v(20000, 137.9f);
        u.UP_C = 0.3f;
        u.UP_Z0 = 2.857f;  // 3.4 - 2.4 x 4/17.6635
        u.UP_Z = 2.5f;
        u.UP_BC(1) = v(27.5f, 698.5f);
        u.UP_L(1) = v(86.3938f, 2194.4f);  // pi x 27.5
        u.UP_W(1) = v(150000, 667233);
        u.UP_HG(1) = v(1.0f, 25.4f);
        u.UP_T1(1) = v(0.8191f, 20.8f);
        ZDIMF(comp::kFrontCladding) = 5.0f;
        ZDIMF(comp::kRearCladding) = 5.0f;
        ZTYP(comp::kBaffles) = 5.0f;
        TS_METAL_TEMP(tmt::kShellFilm) = 100.0f;
        TS_METAL_TEMP(tmt::kTubeFilm) = 200.0f;
        const int tables[9] = {tmt::kCaseShellFluid, tmt::kCaseTubeFluid, tmt::kCaseT1,   tmt::kCaseT2, tmt::kCaseMaxT1T2,
                               tmt::kCaseMeanTemp,   tmt::kCaseT3,        tmt::kCaseT4,   tmt::kCaseMaxT3T4};
        const float us_temps[9] = {300, 400, 310, 390, 390, 350, 320, 380, 380};
        const float si_temps[9] = {150, 200, 155, 195, 195, 175, 160, 190, 190};
        for (int i = 0; i < 9; ++i) {
            TS_METAL_TEMP_CASE(tables[i], 3) = us ? us_temps[i] : si_temps[i];
            TS_METAL_TEMP_CASE(tables[i], 1) = 999.0f;  // decoy: the controlling case is 3
        }
        // Tm of case 3; the US run's joint check took it as its temperature,
        // the SI run's joint temperature is another.
        TS_METAL_TEMP_DATA.fin_mean_case(3) = us ? 330.0f : 165.0f;
        TS_METAL_TEMP_DATA.fin_mean_case(1) = 999.0f;
        TUBE_JOINT_DATA_BLOCK.temperature_source = us ? JointTemperatureSource::kFinMean : JointTemperatureSource::kHanded;
        TUBE_JOINT_DATA(tjd::kTemperature) = us ? 330.0f : 170.0f;
        B_TSRUHX("DO ", 11, 1);
        EXPECT_EQ(f.fields("B_MB0092", 1, 15), c.elastic) << c.units;
        EXPECT_EQ(f.fields("B_MB0001", 1, 11), c.flanged) << c.units;
        EXPECT_EQ(f.fields("B_MB0054", 1, 13), c.untubed) << c.units;
        EXPECT_EQ(f.fields("B_MA0002", 3, 13), c.temperatures) << c.units;
        // The page names its tubesheet, shows its own data page (no pointer)
        // and the T' the analysis took: the larger of T3 and T4 of case 3.
        EXPECT_EQ(f.field("B_MA0001", 1), "Front tubesheet") << c.units;
        EXPECT_EQ(f.fields("B_MA0002", 1, 2), (Strings{"Front tubesheet", ""})) << c.units;
        EXPECT_EQ(f.fields("B_MA0002", 15, 16),
                  (Strings{"T' taken by the analysis: larger of T3 and T4 ..", us ? "380 F" : "190 C"}))
            << c.units;
        f.expect_templates_match();
    }
}

// The elastic-plastic page is left out when both factors are exactly 1,
// the flanged extension without a thickness or with item 1638 = 1, the
// metal temperature without both film coefficients.
TEST(FloatingHeadReport, ClosingPagesLeftOut) {
    struct Case {
        const char* what;
        float fact_s, fact_c, temax, item1638, h1, h2;
        Strings keys;
    };
    const Case cases[] = {
        {"all", 1.0f, 0.9f, 1.0f, 0, 1, 1, {"B_MB0092", "B_MA0001", "B_MA0002", "B_MB0001"}},
        {"factors 1", 1.0f, 1.0f, 1.0f, 0, 1, 1, {"B_MA0001", "B_MA0002", "B_MB0001"}},
        {"item 1638 = 1", 1.0f, 1.0f, 1.0f, 1, 1, 1, {"B_MA0001", "B_MA0002"}},
        {"no thickness, h2 0", 1.0f, 1.0f, 0.0f, 0, 1, 0, {}},
    };
    for (const Case& c : cases) {
        Fixture f(1, 'b', 'A');
        PageFixture::store_section(kFloatingRearSection,
                      {{fts::kShellFactor, c.fact_s}, {fts::kChannelFactor, c.fact_c}}, kFloatingSectionRecords);
        TSR_TEMAX(2) = c.temax;
        RAW_INPUT(1638) = c.item1638;
        TS_METAL_TEMP(tmt::kShellFilm) = c.h1;
        TS_METAL_TEMP(tmt::kTubeFilm) = c.h2;
        B_TSRUHX("DO ", 12, 1);
        Strings closing;
        for (const std::string& k : f.keys())
            if (k == "B_MB0092" || k == "B_MA0001" || k == "B_MA0002" || k == "B_MB0001") closing.push_back(k);
        EXPECT_EQ(closing, c.keys) << c.what;
    }
}

// The joint table: the tube loads of the controlling combination per case
// ("-" and no table values where a case has no load), the ten rows at the
// case of the largest load (the earlier of equal loads; case 1 when all
// are 0), "*" only where that load exceeds the allowable, "-" marks under
// the AD 2000 rules, and a joint type above 10 without a row or title. The
// title names the joint's own column (types 1 and 10: columns 10 and 3).
TEST(FloatingHeadReport, JointTable) {
    struct Case {
        const char* what;
        std::vector<float> loads;  // cases 1..
        float joint_type, design_code;
        std::string title;
        Strings first_row;  // factor, L1, mark, factor with test, L2, mark of joint column 1
        Strings case_1_limits;  // L1 of the joint type's row, cases 1 and 2
        std::vector<int> shown;  // the columns whose lines show: the joint's own alone
    };
    const Case cases[] = {
        // Row 1 at case 2: L1 850, L2 900; largest 900 marks L1 only.
        // Factors: the load over m At St of its case, 850/1700 = 0.5,
        // 900/1700 = 0.53 (case 2); 801/1602 = 0.5 (case 1). The tables'
        // own efficiencies (0.5, 0.7) are not shown.
        {"largest 900 in cases 2 and 5", {0, 900, 100, 0, 900}, 1, 1,
         "Tube joint type 1: expanded (efficiency-table column 1)", {"0.5", "850", "*", "0.53", "900", ""}, {"-", "850"},
         {1}},
        {"all loads 0", {}, 1, 1, "Tube joint type 1: expanded (efficiency-table column 1)", {"0.5", "801", "", "0.5", "801", ""},
         {"-", "-"}, {1}},
        {"AD 2000", {0, 900}, 1, 3, "Tube joint type 1: expanded (efficiency-table column 1)", {"0.5", "850", "-", "0.53", "900", "-"},
         {"-", "850"}, {1}},
        // Column 1 is another joint type's: its allowables are not listed.
        {"joint type 10", {0, 900}, 10, 1, "Tube joint type 10: welded (efficiency-table column 3)", Strings(6, ""),
         {"-", "7002"}, {3}},
        {"joint type 12", {0, 900}, 12, 1, "", Strings(6, ""), {"-", "-"}, {}},
    };
    for (const Case& c : cases) {
        Fixture f(1, 'b', 'A');
        DESIGN_CODE() = c.design_code;
        TUBE_JOINT_DATA(tjd::kJointType) = c.joint_type;
        TJD_COLUMN_OF(1) = 1.0f;
        TJD_COLUMN_OF(10) = 3.0f;
        for (std::size_t k = 0; k < c.loads.size(); ++k)
            FTR(ftr::kTubeLoad, 1, 1, static_cast<std::int64_t>(k) + 1) = c.loads[k];
        FTR(ftr::kTubeLoad, 2, 1, 3) = 5000.0f;  // decoy: combination 2
        TUBE_JOINT_DATA(tjd::kFirstFactors + 1) = 0.5f;
        TUBE_JOINT_DATA(tjd::kSecondFactors + 1) = 0.7f;
        TJD_FIRST_LIMITED(1, 1) = 801.0f;
        TJD_SECOND_LIMITED(1, 1) = 801.0f;
        TJD_FIRST_LIMITED(2, 1) = 850.0f;
        TJD_SECOND_LIMITED(2, 1) = 900.0f;
        TJD_FACTORED_AREA(1, 1) = 1602.0f;
        TJD_FACTORED_AREA(2, 1) = 1700.0f;
        TJD_FIRST_LIMITED(5, 1) = 10.0f;  // case 5 ties with case 2: not used
        TJD_FIRST_LIMITED(2, 10) = 7001.0f;
        TJD_FIRST_LIMITED(2, 3) = 7002.0f;
        B_TSRUHX("DO ", 11, 1);
        const std::string key = "B_MB0016";
        ASSERT_NE(f.page(key), nullptr) << c.what;
        EXPECT_EQ(f.named(key, "type"), c.title) << c.what;
        EXPECT_EQ(f.named(key, "unit"), "lbf") << c.what;
        // The allowable L1 of the type's column, cases 1 and 2.
        EXPECT_EQ(f.named_marks(key, "L1", 1, 2), c.case_1_limits) << c.what;
        EXPECT_EQ(f.named(key, "code"), "ASME VIII Division 1") << c.what;
        // The code's name says its division: not repeated.
        EXPECT_EQ(f.named(key, "division"), "") << c.what;
        // Joint column 1.
        Strings first_row;
        for (const char* name : {"f", "Lmax", "mark", "f-test", "Lmax-test", "mark-test"})
            first_row.push_back(f.named(key, name));
        EXPECT_EQ(first_row, c.first_row) << c.what;
        // Every column but the joint's own leaves its line out (a blank
        // label and blank cells), whether or not it holds an allowable.
        Strings labels(10, "");
        for (int column : c.shown) labels[column - 1] = "Joint column " + std::string(column < 10 ? " " : "") + std::to_string(column);
        EXPECT_EQ(f.named_marks(key, "column", 1, 10), labels) << c.what;
        if (c.loads.empty()) {
            EXPECT_EQ(f.named_marks(key, "load", 1, 8), Strings(8, "-")) << c.what;
        }
        f.expect_templates_match();
    }
}

// Title and sketch pages with RTF output: the tubesheet's name (or the
// general title), the figure of the letter and the controlling case; the
// formula texts become equation keys. Without RTF output neither page.
TEST(FloatingHeadReport, TitleAndFormulaTexts) {
    struct Case {
        const char* what;
        int division;
        std::int64_t component, title_flag, rtf;
        char front, rear;
        float column, allowable_factor, rear_head, configuration;
        Strings keys;
        std::string figure, allowable, pe, diameter;
    };
    const Case cases[] = {
        {"Division 1 front b", 1, 11, 1, 1, 'b', 'A', 4, 1.5f, 4, 2,
         {"B_IM0002", "B_IM0011"}, "Fig. UHX-14.2(b)", "EQUATION00200", "EQUATION00204", "EQUATION00209"},
        {"Division 1 rear A, plain", 1, 12, 1, 0, 'b', 'A', 5, 2, 8, 2,
         {}, "Fig. UHX-14.3(A)", "2*Sy", "(Ps-Pt)*(1-rho_seal**2)", "(Gc-C)/Do"},
        {"Division 2 rear A", 2, 12, 2, 1, 'b', 'A', 6, 3, 1, 2,
         {"B_IM0005", "B_IM0006"}, "Fig. 4.18.12(A)", "EQUATION00202", "EQUATION00203", "0"},
        {"Division 1 front e, plain", 1, 11, 1, 0, 'e', 'C', 3, 3, 0, 3,
         {}, "Fig. UHX-14.2(e)", "1.5*S", "Ps-Pt", "(C-Gs)/Do"},
        {"Division 1 rear C", 1, 12, 1, 0, 'e', 'C', 3, 3, 0, 3, {}, "Fig. UHX-14.3(C)", "1.5*S", "Ps-Pt",
         "(Gc-G1)/Do"},
    };
    for (const Case& c : cases) {
        Fixture f(1, c.front, c.rear);
        RTF_FLAG = c.rtf;
        RAW_INPUT(202) = c.rear_head;
        PageFixture::store_section(c.component == 11 ? kFloatingFrontSection : kFloatingRearSection,
                      {{fts::kGoverningCase, c.column},
                       {fts::kTubesheetAllowableFactor, c.allowable_factor},
                       {fts::kConfigurationCopy, c.configuration},
                       {fts::kShellFactor, 1.0f},
                       {fts::kChannelFactor, 1.0f}},
                      kFloatingSectionRecords);
        if (c.division == 1)
            B_TSRUHX("DO ", c.component, c.title_flag);
        else
            B_FTSR2("DO ", c.component, c.title_flag);
        Strings title_keys;
        for (const std::string& k : f.keys())
            if (k.rfind("B_IM", 0) == 0) title_keys.push_back(k);
        EXPECT_EQ(title_keys, c.keys) << c.what;
        const FloatingHeadWords& W = FLOATING_HEAD_WORDS;
        EXPECT_EQ(W.figure_text.str(), c.figure) << c.what;
        EXPECT_EQ(W.allowable_text.str(), c.allowable) << c.what;
        EXPECT_EQ(W.pe_text.str(), c.pe) << c.what;
        EXPECT_EQ(W.diameter_text.str(), c.diameter) << c.what;
        if (!c.keys.empty()) {
            const std::string name =
                c.title_flag == 1 ? trimmed_field(std::string(frame_component_name(c.component))) : "Tubesheet";
            EXPECT_EQ(f.field(c.keys[0], 1), name) << c.what;
            EXPECT_EQ(f.field(c.keys[0], 2), c.figure) << c.what;
            EXPECT_EQ(f.field(c.keys[0], 3), std::to_string(static_cast<int>(c.column))) << c.what;
            EXPECT_EQ(f.page(c.keys[0])->fields.size(), 3u) << c.what;
            EXPECT_EQ(form_mark_count(c.keys[0]), 3) << c.what;
            EXPECT_EQ(form_mark_count(c.keys[1]), 0) << c.what;
        }
    }
}

// The report's words start from their load-time values in every run: the
// same front and rear calls in a second run write the same report, and
// the heading counter of B_MB0157 starts at 0 (1 after the front call).
TEST(FloatingHeadReport, RunReset) {
    auto run = [] {
        Fixture f(2, 'b', 'A');
        TS_METAL_TEMP(tmt::kShellFilm) = 100.0f;
        TS_METAL_TEMP(tmt::kTubeFilm) = 200.0f;
        B_TSRUHX("DO ", 11, 1);
        const std::int64_t counter = FLOATING_HEAD_WORDS.joint_second_counter;
        B_TSRUHX("DO ", 12, 1);
        return std::make_pair(counter, f.run.zto_lines());
    };
    const auto first = run();
    EXPECT_EQ(first.first, 1);
    const auto second = run();
    EXPECT_EQ(second.first, 1);
    EXPECT_EQ(second.second, first.second);
}

namespace {

// The "DetTubesheets" lines of a shipped example run by the host in a
// temporary folder, and its results-transfer file.
struct ExampleRun {
    Strings tubesheet_lines;
    std::string results;
};
// The run of the shipped example `name`, or of the host tests' fixture of
// that name when no example has it.
ExampleRun run_example(const std::string& name) {
    TempFolder work;
    const std::string example = std::string(QEL_SOURCE_DIR) + "/examples/" + name + ".ZTT";
    const std::string fixture = std::string(QEL_SOURCE_DIR) + "/tests/host/fixtures/" + name + ".ZTT";
    write_file(work.file(name + ".ZTT"), read_file(std::filesystem::exists(example) ? example : fixture));
    const std::string command = std::string(QEL_HOST_BINARY) + " " + work.file(name + ".ZTT") + " >/dev/null 2>&1";
    EXPECT_TRUE(host_run_completed(std::system(command.c_str()))) << name;
    const std::string zto = read_file(work.file(name + ".ZTO"));
    ExampleRun run;
    bool inside = false;
    for (std::size_t s = 0; s < zto.size();) {
        std::size_t e = zto.find("\r\n", s);
        if (e == std::string::npos) e = zto.size();
        const std::string line = zto.substr(s, e - s);
        if (line == "[Section Start] DetTubesheets") inside = true;
        else if (line.rfind("[Section", 0) == 0) inside = false;
        else if (inside) run.tubesheet_lines.push_back(line);
        s = e + 2;
    }
    run.results = read_file(work.file(name + ".ZTR"));
    return run;
}

// The numbers of the first page line that starts with `label`.
std::vector<double> row_numbers(const Strings& lines, const std::string& label) {
    std::vector<double> numbers;
    for (const std::string& line : lines) {
        if (line.rfind(label, 0) != 0) continue;
        std::string text = line.substr(label.size(), line.find('\t') - label.size());
        std::size_t pos = 0;
        while (pos < text.size()) {
            std::size_t used = 0;
            try {
                numbers.push_back(std::stod(text.substr(pos), &used));
                pos += used;
            } catch (...) {
                ++pos;
            }
        }
        break;
    }
    return numbers;
}

double result_value(const std::string& results, const std::string& name) {
    const Strings lines = result_lines(results, name + ",");
    return lines.empty() ? 0.0 : std::stod(lines.front().substr(name.size() + 1));
}

}  // namespace

// The shipped floating-head examples write their pages in "DetTubesheets"
// in order with their headings: the gasketed Division 1 tubesheets of
// AES_CS (US) and AKT_CS (SI), the eight-case front of configuration e
// under Division 2 with the gasketed rear of AES_DIV2, the thin gasketed
// Division 2 front of AES_THIN_DIV2, the integral configurations a and A of
// NEP_DIV2, the front b and the W rear (D) of AEW_DIV2, and the integral
// Division 1 tubesheets
// (a, A) of NEP_UHX with the radial terms. The required
// bending thicknesses sent to the host are the largest of the loading-case
// table's rows (shown to four decimals).
TEST(FloatingHeadReport, ShippedExamples) {
    const Strings keys = {"B_MB0002", "B_MB0003", "B_MB0116", "B_MB0117", "B_MA0064", "B_MA0065", "B_MA0067",
                          "B_MB0092", "B_MA0001", "B_MA0002", "B_MB0001", "B_MB0091", "B_MB0016", "B_MB0121",
                          "B_MB0156", "B_MB0157", "B_MB0054", "B_RL0056", "B_RL0057", "B_RL0058", "B_RL0059",
                          "B_RL0060", "B_RL0061", "B_RL0062", "B_RL0063", "B_RL0064", "B_RL0065", "B_RL0066",
                          "B_RL0067", "B_RL0068", "B_RL0069", "B_RL0070", "B_RL0071", "B_RL0072", "B_RL0073",
                          "B_RL0074", "B_RL0075", "B_RL0076", "B_RL0077", "B_RL0078", "B_RL0079", "B_RL0080",
                          "B_RL0081", "B_RL0082", "B_RL0083", "B_MA0046", "B_MA0073", "B_MA0047", "B_MA0163",
                          "B_MA0164", "B_MA0049", "B_MA0050", "B_MA0052", "B_MA0053", "B_MA0062", "B_MA0057",
                          "B_MA0134", "B_MA0144", "B_MA0058", "B_MA0143", "B_MA0051", "B_MA0059", "B_MA0061",
                          "B_MA0060", "B_RL0084", "B_RL0085", "B_RL0086", "B_RL0087", "B_RL0088", "B_RL0089",
                          "B_RL0090", "B_RL0091", "B_RL0092", "B_RL0093", "B_RL0094", "B_RL0095", "B_RL0096",
                          "B_RL0097", "B_RL0098", "B_RL0114"};
    // The first Division 2 calculation pages with their headings, by the
    // letters of the shell page, the channel page and the gamma-b page,
    // then the Pe page of the rear head's form.
    auto div2_first = [](const char* shell, const char* channel, const char* gamma_b, const char* pe) {
        return Strings{"B_RL0056", "B_RL0057", "PB",       "B_RL0058", "B_RL0059", "B_RL0060", "PB",
                       shell,      channel,    "PB",       "B_RL0065", "B_RL0066", "PB",       "B_RL0067",
                       "B_RL0068", gamma_b,    pe};
    };
    // Q2 and the bending pages of Pe not 0 after their heading.
    const Strings bending = {"PB", "B_RL0080", "B_RL0082", "B_RL0083"};
    // The shear page within its limit, the tube and joint pages under one
    // heading (the buckling pages too when a tube is compressed), then the
    // heading of the shell and channel pages.
    const Strings shear_to_joint = {"PB", "B_RL0084", "PB", "B_RL0086", "B_RL0087", "B_RL0089", "B_RL0090"};
    const Strings buckling = {"B_RL0091", "B_RL0092", "B_RL0095", "B_RL0096"};
    auto joined = [](std::initializer_list<Strings> parts) {
        Strings all;
        for (const Strings& part : parts) all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    // Division 1: the calculation pages, a heading after every second
    // counted page; the last of them leaves its step to the summary.
    const Strings gasketed = {"B_MA0046", "B_MA0073", "PB", "B_MA0047", "B_MA0163", "B_MA0164", "PB", "B_MA0049",
                              "B_MA0050", "PB", "B_MA0052", "B_MA0053", "PB", "B_MA0057", "B_MA0134", "PB",
                              "B_MA0144", "B_MA0058", "PB", "B_MA0143", "B_MB0002", "B_RL0114", "PB", "B_MB0003", "B_MB0091",
                              "PB", "B_MB0156", "B_MB0157", "CB", "PB", "B_MA0046", "B_MA0073", "PB", "B_MA0047",
                              "B_MA0163", "B_MA0164", "PB", "B_MA0049", "B_MA0050", "PB", "B_MA0052", "B_MA0053",
                              "PB", "B_MA0062", "B_MA0064", "B_RL0114", "CB"};
    struct Case {
        std::string name;
        Strings outline;
        std::string first_rows;  // the label of the required-thickness row of the front
        double shown;            // half the last digit shown: four decimals US, two SI
    };
    const Case cases[] = {
        {"AES_CS", gasketed, " h bend,req", 0.00005},
        // The pull-through floating head bolts to the rear tubesheet (B): its
        // joint loads the tubesheet as a flange, so the rear adds the
        // extension page.
        {"AKT_CS", joined({Strings(gasketed.begin(), gasketed.end() - 1), {"PB", "B_MB0001", "CB"}}), " h bend,req",
         0.005},
        {"AES_DIV2",
         joined({div2_first("B_RL0061", "B_RL0063", "B_RL0070", "B_RL0071"), bending, shear_to_joint, buckling,
                 {"PB", "B_RL0098"},
                 {"PB", "B_MB0116", "B_RL0114", "B_MA0065", "PB", "B_MB0092", "B_MA0001", "PB", "B_MA0002", "B_MB0001", "PB",
                  "B_MB0016", "B_MB0156", "B_MB0157", "PB", "B_MB0054", "CB", "PB"},
                 div2_first("B_RL0061", "B_RL0064", "B_RL0070", "B_RL0071"), bending,
                 {"PB", "B_MA0064", "B_RL0114", "B_MA0002", "PB", "B_MB0054", "CB"}}),
         " h bend,req", 0.00005},
        // A thin gasketed front (d): the shear stress above its limit, the
        // elastic buckling form, no shell or channel page; the gasketed
        // rear (C) ends after its bending pages.
        {"AES_THIN_DIV2",
         joined({div2_first("B_RL0061", "B_RL0064", "B_RL0070", "B_RL0071"), bending,
                 {"PB", "B_RL0085", "PB", "B_RL0086", "B_RL0087", "B_RL0089", "B_RL0090", "B_RL0091", "B_RL0092",
                  "B_RL0094", "B_RL0096"},
                 {"PB", "B_MB0002", "B_RL0114", "B_MB0003", "PB", "B_MB0091", "B_MB0121", "PB", "B_MB0054", "CB", "PB"},
                 div2_first("B_RL0061", "B_RL0064", "B_RL0070", "B_RL0071"), bending,
                 {"PB", "B_MA0064", "B_RL0114", "B_MB0054", "CB"}}),
         " h bend,req", 0.00005},
        // Configurations a and A: the full shell and channel pages, no gamma-b,
        // Pe of a packed rear head and the radial-expansion pages.
        {"NEP_DIV2",
         joined({div2_first("B_RL0062", "B_RL0063", "B_RL0069", "B_RL0072"),
                 // The front's controlling case 1 (the P end's seal thrust at
                 // the seal's radius; tube side alone) compresses the outer
                 // tubes (buckling pages) and takes no elastic-plastic
                 // reduction.
                 {"PB", "B_RL0074", "B_RL0076", "B_RL0078"}, bending, shear_to_joint, buckling,
                 // The N front end has no bolted joint: no extension page
                 // and an untubed segment within its limit (no page).
                 {"PB", "B_RL0097", "B_RL0098"},
                 {"PB", "B_MB0116", "B_RL0114", "B_MA0065", "PB", "B_MA0001", "B_MA0002", "PB", "B_MB0016",
                  "B_MB0121", "CB", "PB"},
                 // The floating head's cylinder is the rear's channel,
                 // integral with it (A): its coefficients page.
                 div2_first("B_RL0061", "B_RL0063", "B_RL0069", "B_RL0072"),
                 // Its shear page: its analysis checks the shear too.
                 {"PB", "B_RL0075", "B_RL0077", "B_RL0078"}, bending, {"PB", "B_RL0084", "PB", "B_RL0098"},
                 // The rear's channel takes the elastic-plastic reduction.
                 {"PB", "B_MB0117", "B_RL0114", "B_MA0067", "PB", "B_MB0092", "B_MA0002", "CB"}}),
         " h bend,req", 0.00005},
        // A front of configuration b (integral shell, gasketed channel) with
        // the radial terms and a W rear end (D): Pe of the W form on both,
        // the mean temperatures of b, the shell's radial page and the
        // channel's letter page; the shell page of b; the rear (D) ends
        // after its bending. The stationary tubesheet is welded to the shell
        // (214 = 2): the channel flange alone bolts to its extension, designed
        // at the tube side's 100 psi (bolt load W* 96795 lbf), and the
        // extension is rated as a flange (B_MB0001). The controlling case 3
        // leaves the tubes in tension, no buckling pages: sigma t,1 =
        // [(200 x 0.7809 - 100 x 0.8672) - (-4.63)(-11.7492)] / (0.8672 -
        // 0.7809) = (69.46 - 54.40) / 0.0863 = 175 psi.
        {"AEW_DIV2",
         joined({div2_first("B_RL0062", "B_RL0064", "B_RL0070", "B_RL0073"),
                 {"PB", "B_RL0075", "B_RL0076", "B_RL0079"}, bending, shear_to_joint, {"PB", "B_RL0097"},
                 // The front analysed as built (1.375 in less its allowances)
                 // takes no elastic-plastic reduction.
                 {"PB", "B_MB0116", "B_RL0114", "B_MA0065", "PB", "B_MA0001", "B_MA0002", "PB", "B_MB0001",
                  "B_MB0016", "PB", "B_MB0156", "B_MB0157", "PB", "B_MB0054", "CB", "PB"},
                 div2_first("B_RL0061", "B_RL0064", "B_RL0069", "B_RL0073"), bending,
                 {"PB", "B_MA0064", "B_RL0114", "B_MA0002", "PB", "B_MB0054", "CB"}}),
         " h bend,req", 0.00005},
        // Configuration a with the radial terms: the radial-expansion page,
        // the shell page of the front and the channel page of the radial
        // terms on both tubesheets; the N front end has no bolted joint: no
        // extension page, and its untubed segment, without a bolt load,
        // stays within its limit (no page); the rear (A) ends its
        // calculation pages with its channel page, whose channel takes the
        // elastic-plastic reduction (B_MB0092).
        {"NEP_UHX",
         {"B_MA0046", "B_MA0073", "PB", "B_MA0047", "B_MA0163", "B_MA0164", "PB", "B_MA0049", "B_MA0050", "PB",
          "B_MA0051", "B_MA0052", "PB", "B_MA0053", "B_MA0057", "PB", "B_MA0134", "B_MA0144", "PB", "B_MA0058",
          "B_MA0143", "PB", "B_MA0059", "B_MA0061", "PB", "B_MB0116", "B_RL0114", "B_MA0065", "PB", "B_MA0001",
          "B_MA0002", "PB", "B_MB0016", "B_MB0121", "CB", "PB", "B_MA0046", "B_MA0073", "PB",
          "B_MA0047", "B_MA0163", "B_MA0164", "PB", "B_MA0049", "B_MA0050", "PB", "B_MA0051", "B_MA0052", "PB",
          "B_MA0053", "B_MA0062", "PB", "B_MA0061", "B_MB0117", "B_RL0114", "PB", "B_MA0067", "B_MB0092", "PB",
          "B_MA0002", "CB"},
         " h bend,req", 0.00005},
    };
    for (const Case& c : cases) {
        const ExampleRun run = run_example(c.name);
        Strings outline;
        for (const std::string& token : zto_outline(run.tubesheet_lines, keys)) outline.push_back(token);
        std::string shown;
        for (const std::string& token : outline) shown += "\"" + token + "\", ";
        // With the page writer's breaks where a form would run its page past
        // a sheet, and no page longer than a sheet.
        std::string wanted;
        for (const std::string& token : c.outline) wanted += "\"" + token + "\", ";
        EXPECT_TRUE(with_added_page_breaks(outline, c.outline)) << c.name << ": " << shown << "\nEXPECTED " << c.name << ": " << wanted;
        EXPECT_LE(longest_page(run.tubesheet_lines), 62u) << c.name;
        // The front's loading-case table comes first: its required bending
        // thicknesses, cases 1-4 (and 5-8).
        const std::vector<double> front = row_numbers(run.tubesheet_lines, c.first_rows);
        ASSERT_GE(front.size(), 4u) << c.name;
        const double largest_1_4 = *std::max_element(front.begin(), front.begin() + 4);
        EXPECT_NEAR(result_value(run.results, "TubShthkminbend123Fr"), largest_1_4, c.shown * 1.01) << c.name;
        if (front.size() == 8) {
            const double largest_5_8 = *std::max_element(front.begin() + 4, front.end());
            EXPECT_NEAR(result_value(run.results, "TubShthkminbend4567Fr"), largest_5_8, c.shown * 1.01) << c.name;
        }
        EXPECT_GT(result_value(run.results, "TubShthkminbend123Re"), 0.0) << c.name;
    }
}

namespace {

// The numbers of the first page line that holds `marker` (each run of digits,
// points and minus signs that reads whole as a number); `after` lines on.
std::vector<double> line_numbers(const Strings& lines, const std::string& marker, std::size_t after = 0) {
    for (std::size_t n = 0; n < lines.size(); ++n) {
        if (lines[n].find(marker) == std::string::npos) continue;
        if (n + after >= lines.size()) break;
        std::string text = lines[n + after].substr(0, lines[n + after].find('\t'));
        for (char& ch : text)
            if (!((ch >= '0' && ch <= '9') || ch == '.' || ch == '-')) ch = ' ';
        std::vector<double> numbers;
        std::size_t pos = 0;
        while ((pos = text.find_first_not_of(' ', pos)) != std::string::npos) {
            const std::size_t end = std::min(text.find(' ', pos), text.size());
            const std::string word = text.substr(pos, end - pos);
            char* stop = nullptr;
            const double value = std::strtod(word.c_str(), &stop);
            if (stop == word.c_str() + word.size()) numbers.push_back(value);
            pos = end;
        }
        return numbers;
    }
    return {};
}

}  // namespace

// The shear to buckling pages of AES_THIN_DIV2 show the analysis's values of
// the controlling case, each result as its formula gives it from the
// operands the page prints (within the rounding of the shown operands):
//   tau = (1/(4 x 0.25)) x (4 x 570.5/109.0)/0.25 x 200 = 16749 psi
//   sigma t,max = max(|6660|, |-37884|) = 37884 psi, above 13400: the note
//   Wt = 37884 x pi x (0.75 - 0.083) x 0.083 = 6589 lbf
//   Stb = min(pi^2 x 27300000/(1.25 x 336.6452^2), 13400) = 1902 psi
//   sigma t,min = min(6660, -37884), above Stb in magnitude: the note
TEST(FloatingHeadReport, Div2ShearToBucklingValues) {
    const ExampleRun run = run_example("AES_THIN_DIV2");
    const Strings& lines = run.tubesheet_lines;
    const std::vector<double> shear = line_numbers(lines, "x (4 x ");
    const std::vector<double> shear_next = line_numbers(lines, "x (4 x ", 1);
    const std::vector<double> tau = line_numbers(lines, "  tau = ");
    ASSERT_EQ(shear.size(), 6u);
    ASSERT_EQ(shear_next.size(), 2u);
    ASSERT_EQ(tau.size(), 1u);
    const double mu = shear[2], ap = shear[4], cp = shear[5], h = shear_next[0], pe = shear_next[1];
    EXPECT_NEAR(tau[0], 1.0 / (4.0 * mu) * (4.0 * ap / cp) / h * pe, 1.0);

    const std::vector<double> tubes = line_numbers(lines, "  = max(|");
    const std::vector<double> largest = line_numbers(lines, "  sigma t,max = ");
    ASSERT_EQ(tubes.size(), 2u);
    ASSERT_EQ(largest.size(), 1u);
    EXPECT_EQ(largest[0], std::max(std::abs(tubes[0]), std::abs(tubes[1])));
    const std::vector<double> check = line_numbers(lines, " allowable tube stress ");
    ASSERT_EQ(check.size(), 2u);
    EXPECT_GT(check[0], check[1]);

    const std::vector<double> joint = line_numbers(lines, " x pi x (");
    const std::vector<double> load = line_numbers(lines, "   Wt = ");
    ASSERT_EQ(joint.size(), 4u);
    ASSERT_EQ(load.size(), 1u);
    EXPECT_EQ(joint[0], largest[0]);
    EXPECT_NEAR(load[0], joint[0] * 3.14159265 * (joint[1] - joint[2]) * joint[3], 1.0);

    const std::vector<double> form = line_numbers(lines, "= min(pi**2 x ");
    const std::vector<double> stb = line_numbers(lines, "  Stb = ");
    ASSERT_EQ(form.size(), 6u);  // pi**2 leaves a 2, Ft**2 another
    ASSERT_EQ(stb.size(), 1u);
    const double et = form[1], fs = form[2], ft = form[3], st = form[5];
    EXPECT_NEAR(stb[0], std::min(9.8696044 * et / (fs * ft * ft), st), 1.0);

    const std::vector<double> pair = line_numbers(lines, "sigma t,min = min(sigma t,1", 1);
    const std::vector<double> smallest = line_numbers(lines, "  sigma t,min = ");
    const std::vector<double> against = line_numbers(lines, "|sigma t,min| = ");
    ASSERT_EQ(pair.size(), 2u);
    ASSERT_EQ(smallest.size(), 1u);
    ASSERT_EQ(against.size(), 2u);
    EXPECT_EQ(smallest[0], std::min(pair[0], pair[1]));
    EXPECT_EQ(against[0], std::abs(smallest[0]));
    EXPECT_EQ(against[1], stb[0]);
    EXPECT_GT(against[0], against[1]);
    // Both checks fail: the note of B_BVOS 70 follows each comparison line.
    int notes = 0;
    for (std::size_t n = 0; n + 1 < lines.size(); ++n)
        if (lines[n].find(" allowable tube stress ") != std::string::npos ||
            lines[n].find("|sigma t,min| = ") != std::string::npos)
            notes += lines[n + 1].find("Tube stress exceeds") != std::string::npos ? 1 : 0;
    EXPECT_EQ(notes, 2);
}

// The untubed segment of the floating-head examples takes the bolt load Wm1
// of the side's flange (C = 0.3 since the front has one), and none where no
// bolted joint meets the tubesheet (C = 0.33). The A fronts: d 8.0 in
// (the 7/8 in pass lane of their 5/8 in partition plates), D 27.1293 in, Z =
// 3.4 - 2.4 x 8/27.1293 = 2.692 held to 2.5, P 200 psi, d**2 = 64. The front
// flange, a welding neck (592 = 4), carries its gasket load: bolt circle
// 35.4375 in (L = pi x 35.4375 = 111.3302 in), hG 1.063 in, S L d**2 =
// 19600 x 111.3302 x 64 = 1.396526e8; Z C P / S = 2.5 x 0.3 x 200 / 19600 =
// 0.0076531.
TEST(FloatingHeadReport, UntubedSegmentBoltLoad) {
    const struct {
        std::string name;
        Strings pages;  // the bolt-load and thickness rows, front then rear
        std::string factor = " C        0.3";  // the attachment factor's row
    } cases[] = {
        // Front W 193589 lbf: 6 x 193589 x 1.063 / 1.396526e8 = 0.0088412,
        // 8 sqrt(0.0076531 + 0.0088412) = 8 x 0.128430 = 1.0274 in; the
        // floating rear takes the floating-head joint's operating bolt force
        // FSB = FRP + FFP + FDB = 137.28 + 6.28 + 11.67 = 155.23 klbf (155228
        // lbf) on its bolt circle 31.8125 in (L = 99.9419 in), hG 0.7906 in,
        // S 20000 psi: 6 x 155228 x 0.7906 / (20000 x 99.9419 x 64) =
        // 0.0057560, 8 sqrt(2.5 x 0.3 x 200 / 20000 + 0.0057560) = 8
        // sqrt(0.0075 + 0.0057560) = 0.9211 in.
        {"AES_DIV2",
         {" W     193589 lbf", "....  1.0274 in", " W     155228 lbf", "....  0.9211 in"}},
        // Front W 96795 lbf: the stationary tubesheet is welded to the shell
        // (214 = 2), so the channel flange alone bolts to it, designed at the
        // tube side's 100 psi: its flange page's FRP + FFP + FDB = 76.89 +
        // 10.26 + 9.64 = 96.79 klbf (pi/4 x 31.2894^2 x 100 = 76893, pi/4 x
        // (33.3115^2 - 31.2894^2) x 100 = 10260, pi x 33.3115 x 0.7677 x 1.2
        // x 100 = 9641 lbf): 6 x 96795 x 1.063 / 1.396526e8 = 0.0044207,
        // 8 sqrt(0.0076531 + 0.0044207) = 8 x 0.109881 = 0.8790 in;
        // the W rear joint's welding-neck flange, whose packings carry no
        // gasket load, 168803 lbf on its bolt circle 34.75 in (L 109.1703 in),
        // hG 0.9843 in: 8 sqrt(0.0076531 + 6 x 168803 x 0.9843 / (19600 x
        // 109.1703 x 64)) = 8 sqrt(0.0076531 + 0.0072798) = 0.9776 in.
        {"AEW_DIV2",
         {" W     96795 lbf", "....  0.879 in", " W     168803 lbf", "....  0.9776 in"}},
        // NEU_UHX (SI): the N front end welds the tubesheet to the shell and
        // the channel, no bolted joint: W "-", C 0.33; d 155.3 mm, P 4 N/mm2,
        // S 137.895 N/mm2: t = 155.3 sqrt(2.5 x 0.33 x 4 / 137.895) = 155.3 x
        // 0.154697 = 24.02 mm.
        {"NEU_UHX", {" W     -", "....  24.02 mm"}, " C       0.33"},
    };
    for (const auto& c : cases) {
        const ExampleRun run = run_example(c.name);
        Strings rows;
        for (const std::string& line : run.tubesheet_lines) {
            const std::string text = line.substr(0, line.find('\t'));
            if (text.find(" Attachment factor ") != std::string::npos) {
                EXPECT_NE(text.find(c.factor), std::string::npos) << c.name << ": " << text;
            }
            if (text.rfind(" Bolt load ......", 0) == 0 || text.rfind(" t = d*sqrt(", 0) == 0) {
                const std::size_t end = text.find_last_not_of(' ');
                rows.push_back(text.substr(0, end + 1));
            }
        }
        ASSERT_EQ(rows.size(), c.pages.size()) << c.name;
        for (std::size_t k = 0; k < rows.size(); ++k)
            EXPECT_NE(rows[k].find(c.pages[k]), std::string::npos) << c.name << ": " << rows[k];
    }
}

// The tubes of the kettle AKT_CS as first shipped (the host tests' fixture
// AKT_FAILING_SI, SI: 5956 mm between the tubesheets, no support plates):
// Stb 6.89 N/mm2 in cases 1-3, the tubes compressed
// beyond it in case 1 (sigma t,1 -15.91), case 2 (sigma t,2 -39.5) and case
// 3 (sigma t,2 -14.52): those three values carry "*", the tensile ones and
// case 4 (0 against Stb 7.92) none, and the legend follows the table; the
// buckling check of the controlling case reads 39.5 > 6.89 with its mark.
// The same checks record the run's warning 363.
TEST(FloatingHeadReport, AktCsTubeStressesMarked) {
    const ExampleRun run = run_example("AKT_FAILING_SI");
    auto text_of = [](const std::string& line) {
        std::string text = line.substr(0, line.find('\t'));
        text.erase(text.find_last_not_of(' ') + 1);
        return text;
    };
    Strings lines;
    for (const std::string& line : run.tubesheet_lines) lines.push_back(text_of(line));
    auto has = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
    EXPECT_TRUE(has(" sigma t,1    -15.91*  22.19    6.28       0")) << "sigma t,1";
    EXPECT_TRUE(has(" sigma t,2     24.98   -39.5* -14.52*      0")) << "sigma t,2";
    EXPECT_TRUE(has(" * tube stress above its allowable, or compressive and above Stb"));
    EXPECT_TRUE(has(" |sigma t,min| ................ 39.5 N/mm2       >  Stb       6.89 N/mm2     *"));
    EXPECT_TRUE(has(" * compressive tube stress above the allowable buckling stress Stb"));
}

// The N front end's stationary tubesheet (NEP_DIV2) is welded to the shell
// and the channel: no flange meets it, so its outside diameter A is the
// shell's, Ds + 2 ts = 31.25 + 2 x 0.375 = 32.0 in (not a flange's), K =
// 32.0 / 29.375 = 1.0894, and by the printed terms F = (1 - 0.2759) /
// 14190000 x (91197472 + 96987776 + 27300000 x ln 1.0894) = 0.7241 x
// 190513829 / 14190000 = 9.7217; the bending stress of the controlling case
// 1 (Pe -100 psi, the tube side alone), sigma = (1.5 Fm / mu*)(2 ao / (h -
// h'g))^2 Pe = (1.5 x 0.0269 / 0.4182)(2 x 14.6875 / 0.75)^2 (-100) =
// 0.096485 x 1534.03 x (-100) = -14801 psi, within the rounding of the
// printed Fm (0.0269 +- 0.00005: 0.2 percent).
TEST(FloatingHeadReport, NFrontTubesheetTakesTheShellDiameterAndItsStress) {
    const ExampleRun run = run_example("NEP_DIV2");
    const Strings& lines = run.tubesheet_lines;
    const std::vector<double> k = line_numbers(lines, " K = A / Do = ");
    ASSERT_EQ(k.size(), 3u);
    EXPECT_DOUBLE_EQ(k[0], 31.25 + 2 * 0.375);
    EXPECT_NEAR(k[2], k[0] / k[1], 5e-4);
    const std::vector<double> terms = line_numbers(lines, " F = (1 - nu*) / E* (lambda_s", 2);
    const std::vector<double> nu_e = line_numbers(lines, " F = (1 - nu*) / E* (lambda_s", 1);
    const std::vector<double> f = line_numbers(lines, " F = (1 - nu*) / E* (lambda_s", 3);
    ASSERT_EQ(terms.size(), 4u);
    ASSERT_EQ(nu_e.size(), 3u);
    ASSERT_EQ(f.size(), 1u);
    const double f_hand = (1 - nu_e[1]) / nu_e[2] * (terms[0] + terms[1] + terms[2] * std::log(k[0] / k[1]));
    EXPECT_NEAR(f_hand, 9.7217, 5e-4);
    EXPECT_NEAR(f[0], f_hand, 5e-3);
    const std::vector<double> pressure = line_numbers(lines, " sigma = (1.5 Fm / mu*) (2 ao / (h - h'g))**2 Pe", 1);
    const std::vector<double> arm = line_numbers(lines, " sigma = (1.5 Fm / mu*) (2 ao / (h - h'g))**2 Pe", 2);
    const std::vector<double> sigma = line_numbers(lines, " sigma = (1.5 Fm / mu*) (2 ao / (h - h'g))**2 Pe", 3);
    ASSERT_EQ(pressure.size(), 4u);
    ASSERT_GE(arm.size(), 4u);
    ASSERT_GE(sigma.size(), 1u);
    EXPECT_DOUBLE_EQ(pressure[0], -100.0);
    const double span = arm[0] * arm[1] / (arm[2] - arm[3]);
    const double sigma_hand = 1.5 * pressure[2] / pressure[3] * span * span * pressure[0];
    EXPECT_NEAR(sigma_hand, -14801.0, 1.0);
    EXPECT_NEAR(sigma[0], sigma_hand, 0.002 * std::fabs(sigma_hand));
}

// The stress table of a tubesheet not integral with a wall: that wall's
// rows (stress, allowable, fact) show "-" where the analysis left them 0,
// and the note under the table says why; a wall integral with the
// tubesheet keeps its values, 0 included. Captured fields: title, figure,
// 8 marks, 8 sigma t,o, 2 x 16 tube stresses with their marks, 8 St, 8 Stb:
// sigma s from field 67, sigma s,all 75, fact_s 83, sigma c 87, sigma c,all
// 95, fact_c 103, legend 107, the note 108.
TEST(FloatingHeadReport, StressTableOfAWallNotIntegral) {
    struct Case {
        const char* what;
        int units;
        char front;
        std::string shell, shell_factor, channel, channel_factor, note;
    };
    const Case cases[] = {
        {"a: both integral", 1, 'a', "0", "0", "0", "0", ""},
        {"b: channel not integral", 1, 'b', "0", "0", "-", "-",
         "- channel not integral with the tubesheet: no channel stress"},
        {"e: shell not integral (SI)", 2, 'e', "-", "-", "0", "0",
         "- shell not integral with the tubesheet: no shell stress"},
    };
    for (const Case& c : cases) {
        Fixture f(c.units, c.front, 'D');
        B_TSRUHX("DO ", 11, 1);
        const CapturedPage* p = f.page("B_MA0065");
        ASSERT_NE(p, nullptr) << c.what;
        ASSERT_EQ(p->fields.size(), 117u) << c.what;
        EXPECT_EQ(f.field("B_MA0065", 67), c.shell) << c.what;
        EXPECT_EQ(f.field("B_MA0065", 75), c.shell) << c.what;
        EXPECT_EQ(f.field("B_MA0065", 83), c.shell_factor) << c.what;
        // No case formed an elastic-plastic factor: no elastic bending
        // stress under the factors, no rule line.
        EXPECT_EQ(f.field("B_MA0065", 87), "-") << c.what;
        EXPECT_EQ(f.field("B_MA0065", 91), c.channel) << c.what;
        EXPECT_EQ(f.field("B_MA0065", 99), c.channel) << c.what;
        EXPECT_EQ(f.field("B_MA0065", 107), c.channel_factor) << c.what;
        EXPECT_EQ(f.field("B_MA0065", 111), "-") << c.what;
        EXPECT_EQ(f.field("B_MA0065", 115), "") << c.what;
        EXPECT_EQ(f.field("B_MA0065", 117), c.note) << c.what;
    }
}

// The metal-temperature data and heat paths are one set for the unit: the
// front tubesheet's report shows them, the rear's points to that page
// instead of repeating it; where the rear's temperatures and T' are the
// front's too, its page cites the front's and gives T' alone (B_MA0170); a
// rear report alone shows them. A T' given in the input (item 138) is said
// to be given.
TEST(FloatingHeadReport, MetalTemperatureDataShownOnce) {
    struct Case {
        const char* what;
        bool front_first;
        float item138, rear_taken_temperature;
        std::string rear_key;
        Strings rear_head, rear_taken;
        int data_pages;
    };
    const Case cases[] = {
        {"front then rear, the same temperatures", true, 0.0f, 380.0f, "B_MA0170",
         {"Rear tubesheet", "Data, heat paths and T1 to T4, Tm: as on the page of the front tubesheet."},
         {"T' taken by the analysis: larger of T3 and T4 ..", "380 F"}, 1},
        {"front then rear, another T'", true, 0.0f, 390.0f, "B_MA0002",
         {"Rear tubesheet", "Data and heat paths: on the page of the front tubesheet."},
         {"T' taken by the analysis: larger of T3 and T4 ..", "390 F"}, 1},
        {"rear alone, T' given", false, 380.0f, 380.0f, "B_MA0002", {"Rear tubesheet", ""},
         {"T' taken by the analysis: given in the input ...", "380 F"}, 1},
    };
    for (const Case& c : cases) {
        Fixture f(1, 'b', 'A');
        RAW_INPUT(138) = c.item138;
        PageFixture::store_section(kFloatingFrontSection, {{fts::kExpansionTemp, 380.0f}}, kFloatingSectionRecords);
        PageFixture::store_section(kFloatingRearSection, {{fts::kExpansionTemp, c.rear_taken_temperature}},
                                   kFloatingSectionRecords);
        TS_METAL_TEMP(tmt::kShellFilm) = 100.0f;
        TS_METAL_TEMP(tmt::kTubeFilm) = 200.0f;
        if (c.front_first) B_TSRUHX("DO ", 11, 1);
        B_TSRUHX("DO ", 12, 1);
        const bool cited = c.rear_key == "B_MA0170";
        const int occurrence = c.front_first && !cited ? 2 : 1;
        const CapturedPage* rear = f.page(c.rear_key, occurrence);
        ASSERT_NE(rear, nullptr) << c.what;
        EXPECT_EQ(trimmed_field(rear->fields[0]), c.rear_head[0]) << c.what;
        EXPECT_EQ(trimmed_field(rear->fields[1]), c.rear_head[1]) << c.what;
        EXPECT_EQ(trimmed_field(rear->fields[cited ? 2 : 14]), c.rear_taken[0]) << c.what;
        EXPECT_EQ(trimmed_field(rear->fields[cited ? 3 : 15]), c.rear_taken[1]) << c.what;
        const Strings keys = f.keys();
        EXPECT_EQ(std::count(keys.begin(), keys.end(), "B_MA0001"), c.data_pages) << c.what;
        EXPECT_EQ(std::count(keys.begin(), keys.end(), "B_MA0002"), (c.front_first ? 1 : 0) + (cited ? 0 : 1))
            << c.what;
        f.expect_templates_match();
    }
}
