// The rows of the MAWP table on shipped examples: every row names the part
// it rates, the high-pressure closure has its row and page, an exchanger
// without a bundle hands back no tube side, and a message about a row
// quotes the row's own MAWP.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "input_variants.h"
#include "common/input_items.h"
#include "test_support.h"

namespace mawp_table_rows {

using namespace input_variants;

ExampleRun example(const TempFolder& folder, const std::string& name) {
    return run_input(folder, name, read_file(std::string(QEL_SOURCE_DIR) + "/examples/" + name + ".ZTT"));
}

// The rows of the MAWP list: the lines between its column rule and the rule
// that closes it.
std::vector<std::string> mawp_rows(const std::vector<std::string>& report) {
    std::vector<std::string> rows;
    const auto title = std::find_if(report.begin(), report.end(), [](const std::string& l) {
        return l.rfind(" MAXIMUM ALLOWABLE WORKING PRESSURE (MAWP) OF THE COMPONENTS", 0) == 0;
    });
    int rules = 0;
    for (auto it = title; it != report.end(); ++it) {
        const bool rule = it->rfind(" ------", 0) == 0;
        if (rule && ++rules == 3) break;
        if (rules == 2 && !rule && it->size() > 25) rows.push_back(*it);
    }
    return rows;
}

// The row whose part name (columns 2-25) is `name`, "" when none.
std::string row_named(const std::vector<std::string>& rows, const std::string& name) {
    for (const std::string& r : rows)
        if (r.compare(1, name.size(), name) == 0 && r[1 + name.size()] == ' ') return r;
    return "";
}

// A results-file array's values as texts (the value before its comma).
std::vector<std::string> results_values(const std::string& results, const std::string& key) {
    std::vector<std::string> values;
    const std::size_t at = results.find("\n" + key + ",0,");
    if (at == std::string::npos) return values;
    std::size_t line = results.find('\n', at + 1) + 1;
    const int count = std::stoi(results.substr(results.find(",0,", at) + 3));
    for (int k = 0; k < count; ++k) {
        const std::size_t end = results.find('\n', line);
        const std::string text = results.substr(line, end - line);
        values.push_back(text.substr(0, text.find(',')));
        line = end + 1;
    }
    return values;
}

// No row is named after a load or a bare component number: the vapour belt
// of BKM_2D and NEU_UHX and the toroidal bellows of BEM_BELLOWS_T (parts of
// an expansion-joint type) are named as themselves, the inner plates of
// BEM_DBL's double tubesheets as inner tubesheets.
TEST(MawpTableRows, EveryRowNamesItsPart) {
    TempFolder folder;
    const struct {
        const char* example;
        const char* part;
    } kCases[] = {{"BKM_2D", "Shell belt 1"},
                  {"NEU_UHX", "Shell belt 1"},
                  {"BEM_BELLOWS_T", "Expansion joint"},
                  {"BEM_DBL", "Front inner tubesheet"}};
    for (const auto& c : kCases) {
        const std::vector<std::string> rows = mawp_rows(example(folder, c.example).report);
        ASSERT_FALSE(rows.empty()) << c.example;
        EXPECT_NE(row_named(rows, c.part), "") << c.example << " has no row of " << c.part;
        for (const std::string& r : rows) {
            EXPECT_EQ(r.find("Wind and seismic"), std::string::npos) << c.example << ": " << r;
            EXPECT_EQ(r.find("Component "), std::string::npos) << c.example << ": " << r;
        }
    }
}

// NOBUNDLE has one vessel and no tube side: the shell side's summary holds
// its design pressure and its lowest MAWPs; no tube-side summary is handed
// back (it held nothing but zeros).
TEST(MawpTableRows, NoTubeSideWithoutABundle) {
    TempFolder folder;
    const ExampleRun run = example(folder, "NOBUNDLE");
    ASSERT_EQ(run.status, 0);
    const std::vector<std::string> shell = results_values(run.results, "MAWPSumShl");
    ASSERT_EQ(shell.size(), 3u);
    EXPECT_GT(std::stod(shell[1]), 0.0);
    EXPECT_EQ(run.results.find("MAWPSumTube"), std::string::npos);
}

// DEU_HP's high-pressure closure (150 bar, 586 mm bore, SA-516 70 plug at
// 180 C, S = 137.9 N/mm2, c = 3 mm): its plug of 110 mm holds 137.8951 x
// (107 / 592)^2 / 0.3 = 15.02 N/mm2, the least of its four rules; the row
// of the front head cover shows it and marks the tube side's lowest MAWP,
// and the closure's page names the rule.
TEST(MawpTableRows, HighPressureClosureRatedOnItsRowAndPage) {
    TempFolder folder;
    const ExampleRun run = example(folder, "DEU_HP");
    ASSERT_EQ(run.status, 0);
    const std::string row = row_named(mawp_rows(run.report), "Front head cover");
    EXPECT_NE(row.find("   15.02+ "), std::string::npos) << row;
    const auto page = std::find_if(run.report.begin(), run.report.end(),
                                   [](const std::string& l) { return l.rfind(" HIGH-PRESSURE CLOSURE", 0) == 0; });
    ASSERT_NE(page, run.report.end());
    bool rated = false;
    for (auto it = page; it != run.report.end() && it != page + 20; ++it)
        if (it->rfind(" MAWP, corroded, design temperature .. 15.02 N/mm2", 0) == 0)
            rated = it->find("by the plug thickness") != std::string::npos;
    EXPECT_TRUE(rated);
    // Its flat-end page is gone: the closure builds no flat end.
    EXPECT_EQ(std::count_if(run.report.begin(), run.report.end(),
                            [](const std::string& l) { return l.rfind(" FLAT END ", 0) == 0; }),
              0);
}

// BEM_CS with its tubesheets given as built (3.5 in) and the shell side at
// 152.7 psi, 0.09 psi above the plate's shell-side MAWP of 152.61 psi: with
// the shell side at its design pressure no tube-side pressure passes, so the
// tube side's row holds 0 (marked below the design pressure) and message
// 717 quotes that 0, not the half of the least failing trial (0.1666 psi).
TEST(MawpTableRows, ARowWithNoPassingPressureHoldsNone) {
    TempFolder folder;
    std::string input = read_file(std::string(QEL_SOURCE_DIR) + "/examples/BEM_CS.ZTT");
    input = with_items(input, {{static_cast<int>(in::kShellDesignPressure), "152.7"},
                               {static_cast<int>(in::kFrontTubesheetThickness), "3.5"},
                               {static_cast<int>(in::kRearTubesheetThickness), "3.5"}});
    const ExampleRun run = run_input(folder, "B", input);
    const std::vector<std::string> rows = mawp_rows(run.report);
    int tube_rows = 0;
    for (const std::string& r : rows)
        if (r.rfind(" Front tubesheet          T", 0) == 0) {
            ++tube_rows;
            EXPECT_NE(r.find("       0*+"), std::string::npos) << r;
        }
    EXPECT_EQ(tube_rows, 1);
    EXPECT_NE(run.results.find("Message,Warning; 717;11;0.000000; 0;240.000000;"), std::string::npos);
    EXPECT_EQ(run.results.find("0.166"), std::string::npos);
}

}  // namespace mawp_table_rows
