// The "new, at test temp." column of the body flanges and their bolting: the
// largest pressure at which every check of the flange as built passes with
// no corrosion allowance on the walls it is welded to, at the allowables of
// the test temperature, not the corroded design value scaled by the
// allowables' ratio.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/input_items.h"
#include "input_variants.h"
#include "report_lines.h"

namespace {

// A row of the MAWP list: its part and side, then the design temperature,
// stress and MAWP and the test temperature, stress and MAWP (marks dropped).
struct MawpRow {
    std::string part;
    char side = ' ';
    double stress = 0, mawp = 0, stress_cold = 0, mawp_cold = 0;
};

std::vector<MawpRow> mawp_rows(const std::vector<std::string>& lines) {
    static const std::regex row(
        R"(^ (.{24}) ([ST]) +\S+ +([0-9.]+) +([0-9.]+)[#+*]* +\S+ +([0-9.]+) +([0-9.]+)[#+*]*$)");
    std::vector<MawpRow> rows;
    std::smatch m;
    for (const std::string& line : lines) {
        if (!std::regex_match(line, m, row)) continue;
        std::string part = m[1].str();
        while (!part.empty() && part.back() == ' ') part.pop_back();
        rows.push_back({part, m[2].str()[0], std::stod(m[3].str()), std::stod(m[4].str()), std::stod(m[5].str()),
                        std::stod(m[6].str())});
    }
    return rows;
}

const MawpRow* find_row(const std::vector<MawpRow>& rows, const std::string& part, char side) {
    for (const MawpRow& r : rows)
        if (r.part == part && r.side == side) return &r;
    return nullptr;
}

// The corrosion allowance c2 each body flange's design-data page prints,
// by flange; loose rings (their own ring pages) apart.
struct FlangePages {
    std::map<std::string, double> corrosion;
    std::set<std::string> loose;
};

FlangePages flange_pages(const std::vector<std::string>& lines) {
    static const std::regex flange(R"(^ Flange \.+ (.+)$)");
    static const std::regex allowance(R"(^ Corrosion allow\. c2 +([0-9.]+))");
    FlangePages pages;
    std::string current;
    bool loose_page = false;
    std::smatch m;
    for (const std::string& line : lines) {
        if (line.rfind(" BODY FLANGE - DESIGN DATA", 0) == 0) current.clear(), loose_page = false;
        if (line.rfind(" LOOSE RING FLANGE", 0) == 0) current.clear(), loose_page = true;
        if (std::regex_match(line, m, flange)) {
            current = m[1].str();
            while (!current.empty() && current.back() == ' ') current.pop_back();
            if (loose_page) pages.loose.insert(current);
        }
        if (!current.empty() && std::regex_search(line, m, allowance)) pages.corrosion[current] = std::stod(m[1].str());
    }
    return pages;
}

// Rows worked by hand.
//
// NEU_DIV2 (SI), front cover flange (a welding neck on the 618 x 16 mm
// channel, c1 0.6 mm, c2 3 mm; ring 59 mm built; S = 1, f = f20 = 137.9
// N/mm2). Its ring by formula (6), hF = sqrt((1.27 W - Z) / b), W = FSB a S
// / f, the bolt force FSB = p (pi/4 dD^2 + pi dD k1 SD) = p (327761 + 47489)
// = 375250 p N with dD 646 mm, k1 19.5 mm, SD 1.2 (1501 kN at 4 N/mm2):
//   corroded, di 593.2, s2 16.4, a (700 - 593.2 - 16.4)/2 = 45.2 mm, b 135.8,
//   Z 609.6 x 16.4^2 = 163958 mm3: 1.27 x 375250 p x 45.2 / 137.9 = 59^2 x
//   135.8 + 163958 gives p = 636678 / 156205 = 4.076;
//   new, s0 = 16 - 0.6 = 15.4, di 618 - 30.8 = 587.2, the hub as built 19.4,
//   which the formula's step takes down to 18.4 mm (no more than hF / 3:
//   19.4 > 57.6 / 3), a (700 - 587.2 - 19.4)/2 = 46.7, b 756 - 587.2 - 27 =
//   141.8, Z 605.6 x 18.4^2 = 205032: 1.27 x 375250 p x 46.7 / 137.9 =
//   3481 x 141.8 + 205032 gives p = 698638 / 161390 = 4.329
// (the allowables' ratio would print 4.076 again). Its bolting: FSB does
// not depend on the bore, so the new joint's bolts need what the corroded
// joint's need, 17.55 mm at 4 N/mm2 against the 18 mm shank: 4 x (18 /
// 17.55)^2 = 4.208 in both columns, fB = fB20 = 172.37 N/mm2.
//
// BEM_DIV2_C2 (US), front tubesheet flange (type 11 on the 24 x 0.375 in
// channel, c1 0.05625 in, c2 0.125 in; f 21600, f20 25300 psi): the welded
// type's limit p di <= 10000 bar mm = 5710.15 lbf/in sets both columns,
// 5710.15 / 23.6125 = 241.8 psi corroded and, at the new bore 24 - 2 x
// (0.375 - 0.05625) = 23.3625 in, 5710.15 / 23.3625 = 244.4 psi (not
// 241.8 x 25300 / 21600 = 283.2: the limit holds at every temperature). Its
// bolting: 240 x (0.709 / 0.4313)^2 = 648.6 psi (0.431 in printed) in both
// columns, fB = fB20 = 25000 psi.
TEST(FlangeNewAtTest, RowsByHand) {
    const struct {
        const char* example;
        const char* part;
        char side;
        double design, cold, tolerance;
    } cases[] = {
        {"NEU_DIV2", "Front cover flange", 'T', 4.076, 4.329, 0.0015},
        {"NEU_DIV2", "Front cover bolting", 'T', 4.208, 4.208, 0.003},
        {"BEM_DIV2_C2", "Front tubesheet flange", 'T', 241.8, 244.4, 0.1},
        {"BEM_DIV2_C2", "Front tubesheet bolting", 'T', 648.6, 648.6, 0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.example) + ", " + c.part);
        const std::vector<MawpRow> rows = mawp_rows(example_report_lines(c.example));
        const MawpRow* row = find_row(rows, c.part, c.side);
        ASSERT_NE(row, nullptr);
        EXPECT_NEAR(row->mawp, c.design, c.tolerance);
        EXPECT_NEAR(row->mawp_cold, c.cold, c.tolerance);
    }
}

// Over every example: a body flange that a corrosion allowance weakens at
// design (c2 > 0 on its page; a loose ring's checks do not see the wall's
// allowance) is rated new on its own checks, so its new-at-test row is not
// the design row times f20 / f (beyond the four figures printed), and holds
// at least the design row where f20 >= f.
TEST(FlangeNewAtTest, EveryCorrodedFlangeIsRatedNewNotByTheAllowablesRatio) {
    int checked = 0;
    for (const std::string& name : shipped_example_names()) {
        const std::vector<std::string>& lines = example_report_lines(name);
        const FlangePages pages = flange_pages(lines);
        for (const MawpRow& row : mawp_rows(lines)) {
            const auto c2 = pages.corrosion.find(row.part);
            if (c2 == pages.corrosion.end() || !(c2->second > 0.0) || pages.loose.count(row.part) != 0) continue;
            if (!(row.mawp > 0.0) || !(row.stress > 0.0)) continue;
            SCOPED_TRACE(name + ", " + row.part + " " + row.side);
            const double scaled = row.mawp * row.stress_cold / row.stress;
            EXPECT_GT(std::abs(row.mawp_cold - scaled), 0.001 * row.mawp_cold) << row.mawp_cold << " = " << scaled;
            if (row.stress_cold >= row.stress) {
                EXPECT_GE(row.mawp_cold, 0.999 * row.mawp);
            }
            ++checked;
        }
    }
    EXPECT_GT(checked, 100) << "the examples' designed body flanges";
}

// Test pressures taken from the lowest MAWP at the test temperature (item
// 1737 = 2) follow the column: BEM_CS's tube side is held by its tubesheet
// flanges' p di limit at the new bore, 244.41 psi, so its test pressure is
// 1.3 x 5710.15 / 23.3625 = 317.7 psi (1.3 x 241.8 = 314.4 psi with the
// corroded row repeated).
TEST(FlangeNewAtTest, TestPressureFromTheLowestMawpAtTestTemperature) {
    TempFolder folder;
    const std::string input = read_file(std::string(QEL_SOURCE_DIR) + "/examples/BEM_CS.ZTT");
    const input_variants::ExampleRun run =
        input_variants::run_input(folder, "M2", input_variants::with_item(input, in::kCorrosionFreeSelector, "2"));
    const auto line = std::find_if(run.report.begin(), run.report.end(), [](const std::string& l) {
        return l.rfind(" Test pressure, tube side ....", 0) == 0;
    });
    ASSERT_NE(line, run.report.end());
    const std::vector<double> values = numbers_of(*line);
    ASSERT_FALSE(values.empty());
    EXPECT_NEAR(values.front(), 1.3 * 5710.15 / 23.3625, 0.05) << *line;
}

}  // namespace
