// The MAWP list's "new, at test temp." column of the fixed tubesheets takes
// the MAP their rating page finds: for every shipped example with a fixed
// tubesheet rated by its analysis, each tubesheet row's test column prints
// the page's MAP of its side (to the list's four digits, or "none"), and the
// page names a check of the test, in a pressure case (1-3), uncorroded.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "report_lines.h"

namespace tubesheet_map_rows {

constexpr std::size_t kShellColumn = 32, kTubeColumn = 56;

// A column of a rating-page line ("" past its end).
std::string column(const std::string& line, std::size_t at, std::size_t width) {
    return line.size() > at ? line.substr(at, width) : "";
}

// The MAP rows of the first rating page: [0] shell side, [1] tube side.
struct MapRows {
    std::string map[2], in_case[2];
    bool found = false;
};
MapRows map_rows(const std::vector<std::string>& report) {
    MapRows rows;
    std::size_t at = 0;
    while (at < report.size() && report[at].rfind(" FIXED TUBESHEET - MAWP OF THE PLATE BUILT", 0) != 0) ++at;
    bool below_map = false;
    for (std::size_t j = at + 1; j < std::min(report.size(), at + 30); ++j) {
        const std::string& l = report[j];
        if (l.rfind(" MAP new, at test temperature", 0) == 0) {
            rows.found = below_map = true;
            rows.map[0] = column(l, kShellColumn, kTubeColumn - kShellColumn);
            rows.map[1] = column(l, kTubeColumn, std::string::npos);
        }
        if (below_map && l.rfind(" Its load case", 0) == 0) {
            rows.in_case[0] = column(l, kShellColumn, kTubeColumn - kShellColumn);
            rows.in_case[1] = column(l, kTubeColumn, std::string::npos);
            break;
        }
    }
    return rows;
}

// The last field of a MAWP-list row: its test column's MAWP and marks.
std::string last_field(const std::string& row) { return row.substr(row.find_last_of(' ') + 1); }

TEST(TubesheetMapRows, TheTestColumnTakesTheMapTheRatingPageFinds) {
    int rows_checked = 0;
    for (const std::string& name : shipped_example_names()) {
        const std::vector<std::string>& report = example_report_lines(name);
        const MapRows page = map_rows(report);
        if (!page.found) continue;
        SCOPED_TRACE(name);
        for (int p = 0; p < 2; ++p) {
            // The page's own case: one of the test's, uncorroded ("-" where
            // the side is held at its design pressure or holds none).
            const std::string in_case = page.in_case[p].substr(0, page.in_case[p].find_last_not_of(' ') + 1);
            if (in_case != "-") {
                EXPECT_TRUE(in_case == "1, uncorroded" || in_case == "2, uncorroded" || in_case == "3, uncorroded")
                    << in_case;
            }
            const std::string prefix = std::string(" Front tubesheet          ") + (p == 0 ? "S" : "T");
            for (const std::string& row : report) {
                if (row.rfind(prefix, 0) != 0) continue;
                const std::string test = last_field(row);
                if (page.map[p].rfind("none", 0) == 0) {
                    EXPECT_EQ(test, "none") << row;
                } else {
                    const std::vector<double> printed = numbers_of(page.map[p]);
                    ASSERT_FALSE(printed.empty()) << page.map[p];
                    const double map = printed.front(), listed = std::stod(test);
                    // The list to four significant digits, the page to its
                    // own (three at least): within half a unit of each.
                    const double unit = std::pow(10.0, std::floor(std::log10(map)) - 3.0);
                    const std::string figure = page.map[p].substr(0, page.map[p].find(' '));
                    const std::size_t point = figure.find('.');
                    const double page_unit =
                        point == std::string::npos ? 1.0 : std::pow(10.0, -static_cast<double>(figure.size() - point - 1));
                    EXPECT_LE(std::fabs(listed - map), 0.5 * (unit + page_unit) + 1e-9) << row << " | " << page.map[p];
                }
                ++rows_checked;
                break;
            }
        }
    }
    // Both rows of the front tubesheet of every fixed example rated by its
    // analysis (36 examples when written).
    EXPECT_GE(rows_checked, 60);
}

// The U-tube tubesheet of NEU_DIV2 (SI, Division 2): its page prints each
// side's MAP, the plate new at the test temperature rated by its own
// search, with the least pressure found to fail a little above it (the
// search's resolution, 0.1 % of the design pressure: 0.001 N/mm2 shell
// side, 0.004 tube side), the check failing there and its case, new; the
// MAWP list's test column holds the same MAP.
TEST(TubesheetMapRows, TheUtubePageNamesTheCheckThatSetsTheMap) {
    const std::vector<std::string>& report = example_report_lines("NEU_DIV2");
    std::size_t at = 0;
    while (at < report.size() && report[at].rfind(" U-TUBE TUBESHEET, MAWP OF EACH SIDE", 0) != 0) ++at;
    ASSERT_LT(at, report.size());
    std::vector<double> map, fails, design;
    std::string check, in_case;
    for (std::size_t j = at; j < std::min(report.size(), at + 30); ++j) {
        const std::string& l = report[j];
        if (l.rfind(" Design pressure ....", 0) == 0) design = numbers_of(l);
        if (l.rfind(" MAWP, new, at the test temperature", 0) == 0) map = numbers_of(l.substr(36));
        if (l.rfind(" MAP: least failing pressure found", 0) == 0) fails = numbers_of(l.substr(36));
        if (l.rfind(" MAP: check that governs", 0) == 0) check = l.substr(36);
        if (l.rfind(" MAP: its load case", 0) == 0) in_case = l.substr(36);
    }
    // Each value with its unit's "2" (N/mm2).
    ASSERT_EQ(design.size(), 4u);
    ASSERT_EQ(map.size(), 4u);
    ASSERT_EQ(fails.size(), 4u);
    for (int p = 0; p < 2; ++p) {
        const double m = map[2 * p], f = fails[2 * p], resolution = 0.001 * design[2 * p];
        EXPECT_GT(f, m);
        EXPECT_LE(f - m, resolution + 1e-4) << p;
    }
    EXPECT_EQ(check.find('-'), std::string::npos) << check;
    EXPECT_NE(in_case.find(", new"), std::string::npos) << in_case;
    EXPECT_EQ(in_case.find("corroded"), std::string::npos) << in_case;
    for (int p = 0; p < 2; ++p) {
        const std::string prefix = std::string(" Front tubesheet          ") + (p == 0 ? "S" : "T");
        for (const std::string& row : report)
            if (row.rfind(prefix, 0) == 0) {
                EXPECT_NEAR(std::stod(last_field(row)), map[2 * p], 0.0005 + 1e-9) << row;
                break;
            }
    }
}

// BEM_CS's tube side at the design temperature: the tubesheets, rated with
// the flange's W* in proportion to the pressure, hold 879.8 psi, where the
// shell at the joint reaches SPS,s in case 1 (no "+": the tube side's lowest
// is the flange's 241.8 psi).
TEST(TubesheetMapRows, TheDesignColumnKeepsTheCorrodedRating) {
    bool found = false;
    for (const std::string& row : example_report_lines("BEM_CS"))
        if (row.rfind(" Front tubesheet          T", 0) == 0) {
            found = true;
            EXPECT_EQ(row.substr(0, 53), " Front tubesheet          T     400    20000   879.8 ");
            break;
        }
    EXPECT_TRUE(found);
}

}  // namespace tubesheet_map_rows
