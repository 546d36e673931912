// The tube length L of the fixed-tubesheet factors page is the tube length
// less one plate per end, each case with its own thickness: the page says so
// under the row, and the row follows from the required thicknesses printed
// before it. A double tubesheet takes the same length as a single one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report_lines.h"

namespace tube_length_lines {

// The numbers of the first line of `report` that starts with `label`.
std::vector<double> row_of(const std::vector<std::string>& report, const std::string& label) {
    for (const std::string& line : report)
        if (line.rfind(label, 0) == 0) return numbers_of(line.substr(label.size()));
    return {};
}

struct Case {
    const char* example;
    std::vector<double> thickness;  // required thickness T of cases 1-4, as hand-derived below
    std::vector<double> length;     // L = Lt - 2 Te of cases 1-4
};

// Lt 192 in; both allowances 0.125 in. Te = T + 0.25 (cases 1, 2), T + 0.125 (3, 4).
const std::vector<Case> kCases = {
    // Double tubesheets: one plate per end, not both plates and the gap.
    // 192 - 2 (1.5625 + 0.25) = 188.375; 192 - 2 (1.6875 + 0.25) = 188.125;
    // 192 - 2 (1.375 + 0.125) = 189.0;   192 - 2 (1.75 + 0.125) = 188.25.
    {"BEM_DBL", {1.5625, 1.6875, 1.375, 1.75}, {188.375, 188.125, 189.0, 188.25}},
    // Single tubesheets, unchanged: 192 - 2 (1.5625 + 0.25) = 188.375;
    // 192 - 2 (1.75 + 0.25) = 188.0; 192 - 2 (1.375 + 0.125) = 189.0;
    // 192 - 2 (1.8125 + 0.125) = 188.125.
    {"BEM_VLUG", {1.5625, 1.75, 1.375, 1.8125}, {188.375, 188.0, 189.0, 188.125}},
};

TEST(TubeLengthLines, EachCaseTakesTheTubeLengthLessOnePlatePerEnd) {
    for (const Case& c : kCases) {
        const std::vector<std::string>& report = example_report_lines(c.example);
        const std::vector<double> t = row_of(report, " Required thickness     ");
        const std::vector<double> l = row_of(report, " Tube length L");
        ASSERT_EQ(t.size(), 4u) << c.example;
        ASSERT_EQ(l.size(), 4u) << c.example;
        for (std::size_t k = 0; k < 4; ++k) {
            EXPECT_DOUBLE_EQ(t[k], c.thickness[k]) << c.example << " case " << k + 1;
            // Printed to one decimal.
            EXPECT_NEAR(l[k], c.length[k], 0.051) << c.example << " case " << k + 1;
        }
        bool said = false;
        for (const std::string& line : report)
            said = said || line.rfind(" L = Lt - 2 Te, as the fixed-tubesheet rules take it", 0) == 0;
        EXPECT_TRUE(said) << c.example << ": the page does not say which length L is";
    }
}

}  // namespace tube_length_lines
