// Under design code 2 with the code's own tubesheet rules chosen, no
// pressure rule sizes a fixed tubesheet (the TEMA rules do not run and the
// German-notation thickness is not taken): BEM_C2's plates are 24 mm, the
// tube joint's least thickness, beside German-notation pages that require
// 37.7 mm. The run says so for each plate; a design whose plates a pressure
// rule sizes says nothing of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "report_lines.h"

namespace unsized_tubesheet_message {

bool has_line(const std::vector<std::string>& report, const std::string& start) {
    return std::any_of(report.begin(), report.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; });
}

TEST(UnsizedTubesheetMessage, TheRunSaysNoPressureRuleSizesThePlates) {
    const std::vector<std::string>& c2 = example_report_lines("BEM_C2");
    EXPECT_TRUE(has_line(c2, " Warning 2227, Front tubesheet (11): No pressure rule sizes this fixed"));
    EXPECT_TRUE(has_line(c2, " Warning 2227, Rear tubesheet (12): No pressure rule sizes this fixed"));
    // Its MAWP rows say "none"; the note under the list says why.
    EXPECT_TRUE(has_line(c2, " Front tubesheet, rear tubesheet: none: no rule sizes them (Warning 2227)"));
    for (const char* sized : {"BEM_CS", "BEM_AD"}) {
        const std::vector<std::string>& report = example_report_lines(sized);
        EXPECT_FALSE(std::any_of(report.begin(), report.end(),
                                 [](const std::string& l) { return l.find("Warning 2227") != std::string::npos; }))
            << sized;
    }
}

}  // namespace unsized_tubesheet_message
