// The external-load pages of the nozzles (default method): three pages a
// nozzle from the load block in words 151-200 of its section, the nozzle and
// vessel-part texts, the conditions that leave a nozzle out, and the values
// as the load calculation stores them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "common/component_master.h"
#include "common/current_area.h"
#include "report/form_pages.h"
#include "report/line_composer.h"
#include "report/output_markers.h"
#include "report_sections/nozzles_supports/external_load_pages.h"
#include "report_sections/frame/page_frame.h"
#include "report_sections/page_fixture.h"

namespace {

constexpr int kBlock = 150;  // block word k is section word 150 + k

// The load block of the BEM shell nozzle under 150 psi (US): R 11.898438 in,
// T 0.453125 in, r 3.3125 in; F 12,000 lbf, M1 40,000 and M2 20,000 lbf*in;
// Fa 15,734.6 lbf, Ma 56,760.5 lbf*in; margins 13,472.3 lbf*in (word 35),
// 4646.4 and 10,190.4 lbf (words 36, 37).
std::vector<std::pair<int, float>> load_block(std::vector<std::pair<int, float>> changes = {}) {
    std::vector<std::pair<int, float>> words = {
        {1, 12000.0f},  {3, 40000.0f},  {4, 0.328125f}, {5, 20000.0f}, {6, 0.125f},   {7, 0.25f},
        {8, 6.625f},    {9, 150.0f},    {10, 11.898438f}, {11, 100.0f}, {12, 0.453125f}, {13, 1.0f},
        {14, 3.3125f},  {15, 17100.0f}, {16, 26.2586f}, {17, 35000.0f}, {18, 0.243598f}, {19, 245.384f},
        {20, 289.173f}, {21, 151.412f}, {22, 1.0f},     {23, 0.0f},     {24, 7727.6f},  {25, 7727.6f},
        {26, 15734.6f}, {27, 56760.5f}, {28, 56760.5f}, {29, 15734.6f}, {30, 56760.5f}, {31, 0.0f},
        {32, 24.0f},    {34, 0.0f},     {35, 13472.3f}, {36, 4646.4f},  {37, 10190.4f}};
    for (const auto& [w, v] : changes) {
        auto it = std::find_if(words.begin(), words.end(), [w = w](const auto& p) { return p.first == w; });
        if (it != words.end())
            it->second = v;
        else
            words.emplace_back(w, v);
    }
    return words;
}

void store_loads(std::int64_t nozzle, const std::vector<std::pair<int, float>>& block) {
    for (int w = 1; w <= kStoreWords; ++w) COMPONENT_RECORD(w) = 0.0f;
    COMPONENT_RECORD(5) = 6.625f;  // the nozzle's own record stays in front
    for (const auto& [w, v] : block) COMPONENT_RECORD(kBlock + w) = v;
    std::int64_t flag = 0;
    DSKIO(store::kStore, store::kFromRecord, 4, nozzle, flag);
}

int count_lines(const std::vector<std::string>& lines, std::string_view text) {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [text](const std::string& l) { return l.rfind(text, 0) == 0; }));
}

const std::vector<std::string> kLoadPages = {"B_AC0033", "B_AC0034", "B_AC0035"};

}  // namespace

// Nozzles 61 and 65: three pages each, one heading and one component break
// each. The nozzle text keeps the first 16 characters of a 24-character
// name, the vessel-part text all 24. The pages are composed under the area
// code "EXLD", and the caller's code comes back.
TEST(ExternalLoadPages, ThreePagesPerNozzle) {
    PageFixture f({"B_AC"});
    B_LINEM(1);
    const char* long_name = "NOZZLE-61-SHELL-INLET-TP";  // 24 characters
    std::memcpy(&VOCAB_BVOS.text.c[kComponentNameOffset + 24 * 61], long_name, 24);
    ZMAT(comp::kNozzleFirst) = ZMAT(comp::kNozzleFirst + 4) = 1.0f;
    ZDIMF(comp::kNozzleFirst) = 1.0f;
    ZDIMF(comp::kNozzleFirst + 4) = 2.0f;
    store_loads(61, load_block());
    store_loads(65, load_block());
    std::vector<std::string> areas;
    set_form_page_observer([&](std::string_view action, std::string_view key, std::string_view stream) {
        f.pages.push_back(captured_page(action, key, stream));
        areas.push_back(std::string(CURRENT_AREA.area.view()));
    });
    CURRENT_AREA.area.assign("REPT");
    std::int64_t nozzle = 0;
    B_EXLDPG("DO ", nozzle);
    EXPECT_EQ(nozzle, 71);
    EXPECT_EQ(std::string(CURRENT_AREA.area.view()), "REPT");
    EXPECT_EQ(areas, std::vector<std::string>(6, "EXLD"));

    std::vector<std::string> keys = kLoadPages;
    keys.insert(keys.end(), kLoadPages.begin(), kLoadPages.end());
    EXPECT_EQ(f.keys(), keys);
    f.expect_templates_match();
    const CapturedPage* first = f.page("B_AC0033");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->fields[0], "NOZZLE-61-SHELL-");  // its first 16 characters
    EXPECT_EQ(f.named("B_AC0033", "vessel"), trimmed_field(std::string(frame_component_name(1))));
    EXPECT_EQ(f.named("B_AC0033", "nozzle", 1, 2), trimmed_field(std::string(frame_component_name(65)).substr(0, 16)));
    EXPECT_EQ(f.named("B_AC0033", "vessel", 1, 2), trimmed_field(std::string(frame_component_name(2))));
    for (int p = 1; p <= 3; ++p) {
        ASSERT_NE(f.page(kLoadPages[p - 1]), nullptr);
        // The printed sheet carries the number to cite, the page none of its own.
        EXPECT_EQ(f.named(kLoadPages[p - 1], "page"), "<none>");
        EXPECT_EQ(f.named(kLoadPages[p - 1], "pages"), "<none>");
    }
    const auto lines = f.run.zto_lines();
    EXPECT_EQ(count_lines(lines, kPageBreakLine), 2);
    EXPECT_EQ(count_lines(lines, kComponentBreakLine), 2);
}

// Nozzles that get no page and no break: the load check passed them over
// (block word 34 = 1), no pressure (word 9 = 0), no vessel diameter (words
// 31 and 32 = 0), no material, no stored section.
TEST(ExternalLoadPages, NozzlesLeftOut) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, float>> changes;
        float material;
        bool stored;
    };
    const Case cases[] = {
        {"no load check", {{34, 1.0f}}, 1.0f, true},
        {"no pressure", {{9, 0.0f}}, 1.0f, true},
        {"no vessel diameter", {{31, 0.0f}, {32, 0.0f}}, 1.0f, true},
        {"no material", {}, 0.0f, true},
        {"no section", {}, 1.0f, false},
    };
    for (const Case& c : cases) {
        PageFixture f({"B_AC"});
        ZMAT(comp::kNozzleFirst) = c.material;
        ZDIMF(comp::kNozzleFirst) = 1.0f;
        if (c.stored) store_loads(61, load_block(c.changes));
        std::int64_t nozzle = 0;
        B_EXLDPG("DO ", nozzle);
        EXPECT_TRUE(f.pages.empty()) << c.what;
        EXPECT_EQ(f.run.zto(), "") << c.what;
    }
}

// The vessel diameter is block word 31 when given, else word 32; it is put
// into block word 2 and shown on page 1 (row 11).
TEST(ExternalLoadPages, VesselDiameter) {
    const struct {
        float inside, outside;
        const char* shown;
    } cases[] = {{0.0f, 24.0f, "24.0 in"}, {23.25f, 24.0f, "23.25 in"}};
    for (const auto& c : cases) {
        PageFixture f({"B_AC"});
        B_LINEM(1);
        ZMAT(comp::kNozzleFirst) = 1.0f;
        ZDIMF(comp::kNozzleFirst) = 1.0f;
        store_loads(61, load_block({{31, c.inside}, {32, c.outside}}));
        std::int64_t nozzle = 0;
        B_EXLDPG("DO ", nozzle);
        EXPECT_EQ(f.named("B_AC0033", "D"), c.shown) << c.inside;
        EXPECT_EQ(COMPONENT_WORKAREA(2), c.inside > 0.0f ? c.inside : c.outside);
    }
}

// Page 3 rows 6-8: the radial load left beside the second and the first
// moment (block words 37, 36; forces) and the moment left beside the radial
// load (block word 35; a moment), each under its own unit. US: lbf and
// lbf*in; SI: N and N*mm (the values as stored; no decimals in US, at most
// two in SI).
TEST(ExternalLoadPages, InteractionMarginsWithTheirUnits) {
    const struct {
        std::int64_t units;
        const char* force;
        const char* moment;
    } cases[] = {{1, "lbf", "lbf*in"}, {2, "N", "N*mm"}};
    for (const auto& c : cases) {
        PageFixture f({"B_AC"});
        B_LINEM(c.units);
        ZMAT(comp::kNozzleFirst) = 1.0f;
        ZDIMF(comp::kNozzleFirst) = 1.0f;
        store_loads(61, load_block({{35, 12000.0f}, {36, 1500.0f}, {37, 1800.0f}}));
        std::int64_t nozzle = 0;
        B_EXLDPG("DO ", nozzle);
        ASSERT_NE(f.page("B_AC0035"), nullptr);
        const std::string force = c.force, moment = c.moment;
        EXPECT_EQ(f.named("B_AC0035", "F-M2"), "1800 " + force) << c.units;
        EXPECT_EQ(f.named("B_AC0035", "F-M1"), "1500 " + force) << c.units;
        EXPECT_EQ(f.named("B_AC0035", "M-F"), "12000 " + moment) << c.units;
        EXPECT_EQ(f.named("B_AC0035", "F"), "12000 " + force) << c.units;
        EXPECT_EQ(f.named("B_AC0035", "M1"), "40000 " + moment) << c.units;
        EXPECT_EQ(f.named("B_AC0035", "Fa"), "15735") << c.units;  // Fa, F00L0000
    }
}

// Page 2 as written (US): the chart parameters, coefficients and allowable
// loads of the BEM shell nozzle, on the template's columns (values on "}"
// right-aligned on column 60, value-and-unit fields from column 43).
// Ma = 56,760.5 lbf*in shows rounded, without decimals: "56761".
// Hand check of the stored figures: pressure stress 2 x 150 x (11.898438 -
// 0.453125/2)/0.453125 = 7727.6 psi, shown "7727.6 psi" with up to two
// decimals only in SI ("E00A0200": none in US, so "7728 psi").
TEST(ExternalLoadPages, AllowableLoadsPageAsWritten) {
    PageFixture f({"B_AC"});
    B_LINEM(1);
    ZMAT(comp::kNozzleFirst) = 1.0f;
    ZDIMF(comp::kNozzleFirst) = 1.0f;
    store_loads(61, load_block());
    std::int64_t nozzle = 0;
    B_EXLDPG("DO ", nozzle);
    const auto lines = f.run.zto_lines();
    std::vector<std::string> text;
    for (const std::string& l : lines) {
        std::string t = l.substr(0, std::min<std::size_t>(l.find('\t'), 79));
        t.erase(t.find_last_not_of(' ') + 1);
        text.push_back(t);
    }
    auto at = [](const std::string& label, int column, const std::string& value, bool right) {
        std::string line = label;
        const int start = right ? column - static_cast<int>(value.size()) : column - 1;
        line.resize(static_cast<std::size_t>(start), ' ');
        return line + value;
    };
    const std::vector<std::string> expected = {
        at(" Radius-to-thickness ratio ....... gamma = R/T", 60, "26.2586", true),
        at(" Diameter ratio .................. beta = 0.875 r/R", 60, "0.2436", true),
        at(" Load coefficient, radial load ... C1", 60, "245.38", true),
        at(" Load coefficient, moment ........ C2", 60, "289.17", true),
        at(" Load coefficient, moment, p ..... C3", 60, "151.41", true),
        at(" Factor ..........................", 60, "1", true),
        at(" Pressure stress ... 2 p (R - T/2)/T", 43, "7728 psi", false),
        at(" Allowable stress ................ Sa", 43, "17100 psi", false),
        at(" Pressure stress used ............ Sp", 43, "7728 psi", false),
        at(" Allowable radial load ........... Fa", 43, "15735 lbf", false),
        at(" Allowable moment ................ Ma", 43, "56761 lbf*in", false),
        at(" Allowable moment under pressure . Ma'", 43, "56761 lbf*in", false),
        at(" Allowable radial load used ...... Fa", 43, "15735 lbf", false),
        at(" Allowable moment used ........... Ma", 43, "56761 lbf*in", false),
    };
    auto title = std::find(text.begin(), text.end(), " NOZZLE EXTERNAL LOADS - ALLOWABLE LOADS");
    ASSERT_NE(title, text.end());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        ASSERT_LT(static_cast<std::size_t>(title - text.begin()) + 2 + i, text.size());
        EXPECT_EQ(*(title + 2 + static_cast<std::ptrdiff_t>(i)), expected[i]) << i;
    }
}
