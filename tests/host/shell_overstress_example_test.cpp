// BEM_CONE, as the host runs it: the shell-overstress message of the
// corroded condition stands on the shell pages of both tubesheets, although
// the report prints the uncorroded condition. The run records the front
// tubesheet's corroded load case 5, sigma s = 51454.8 psi above S_PS,s =
// 3 S = 3 x 17100 = 51300 psi; the rear's corroded case 5 (51776.5 psi)
// fails as well, told for the rear tubesheet; the uncorroded largest
// stresses (45391 and 51124 psi) hold.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host_run.h"
#include "test_support.h"

namespace {

TEST(ShellOverstressExample, FailingCaseOfTheOtherConditionMarked) {
    TempFolder folder;
    const std::string input = copy_example("BEM_CONE", folder.dir(), "BEM_CONE.ZTT");
    const HostOutcome run = run_qel("\"" + input + "\"");
    ASSERT_TRUE(run_completed(run.status)) << run.output;
    EXPECT_EQ(run.status, kRunDoneDesignFailed);
    // The messages' values as the pages print them: each tubesheet's marked
    // line has its own message (the rear's 51777 psi was told by none while
    // both were recorded for the shell).
    for (const std::string message :
         {"Warning 769, Front tubesheet (11): The shell stress, 51455 psi, is above its allowable, 51300 psi.",
          "Warning 769, Rear tubesheet (12): The shell stress, 51777 psi, is above its allowable, 51300 psi."})
        EXPECT_NE(run.output.find(message), std::string::npos) << run.output;

    // The shell page's lines, front then rear: each check's relation and
    // mark, and the legend after them.
    const std::string report = read_file(folder.file("BEM_CONE.ZTO"));
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < report.size();) {
        std::size_t end = report.find('\n', start);
        if (end == std::string::npos) end = report.size();
        std::string line = report.substr(start, end - start);
        line = line.substr(0, line.find('\t'));
        line.erase(line.find_last_not_of(' ') + 1);
        lines.push_back(line);
        start = end + 1;
    }
    const std::vector<std::vector<std::string>> pages = {
        {" corroded .. case  5  |sigma s| 51455 psi        >  SPS,s     51300 psi      *",
         " uncorroded  case  6  |sigma s| 45391 psi       <=  SPS,s     51300 psi"},
        {" corroded .. case  5  |sigma s| 51777 psi        >  SPS,s     51300 psi      *",
         " uncorroded  case  5  |sigma s| 51124 psi       <=  SPS,s     51300 psi"},
    };
    std::size_t at = 0;
    for (const auto& page : pages) {
        while (at < lines.size() && lines[at].rfind(" SHELL STRESSES  ", 0) != 0) ++at;
        ASSERT_LT(at, lines.size()) << "no shell page for " << page[0];
        std::size_t line_at = at;
        for (const std::string& expected : page) {
            while (line_at < lines.size() && lines[line_at] != expected) ++line_at;
            ASSERT_LT(line_at, at + 30) << "not on the shell page: " << expected;
        }
        std::size_t legend = line_at;
        while (legend < lines.size() && lines[legend] != " * |sigma s| above its allowable") ++legend;
        EXPECT_LT(legend, line_at + 6) << "no legend after " << page[0];
        at = line_at;
    }
}

}  // namespace
