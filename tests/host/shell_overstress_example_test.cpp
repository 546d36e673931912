// BEM_CONE as it was before its tubes took a mean metal temperature of 340 F
// (1007) and its tube side 240 psi: the tubes at their design temperature,
// 400 F, and the tube side at 250 psi, as the host runs it. The
// shell-overstress message of the
// corroded condition stands on the shell pages of both tubesheets, although
// the report prints the uncorroded condition. Both tubesheets are analysed at
// the exchanger's own differential expansion, (7.1E-6 x 330 - 6.9E-6 x 230) x
// 187.75 = 0.1421 in (no longer at the limits of the searched range, 0.114 /
// -0.069 in, which hid these failures): the front's corroded case 6 gives
// sigma s = 56065 psi, its uncorroded case 6 13163 + 45568 = 58731 psi, the
// rear's corroded case 6 87389 psi and its uncorroded case 6 12084 + 72433 =
// 84516 psi (84517 from the rounded parts), all above S_PS,s = 3 S = 3 x
// 17100 = 51300 psi. Each tubesheet's failure is told for that tubesheet,
// with its largest stress (58731 and 87389 psi).
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "host_run.h"
#include "test_support.h"

namespace {

TEST(ShellOverstressExample, FailingCaseOfTheOtherConditionMarked) {
    TempFolder folder;
    std::string text = read_file(std::string(QEL_SOURCE_DIR) + "/examples/BEM_CONE.ZTT");
    for (const auto& [item, value] : {std::pair<const char*, const char*>{"1007", "400"}, {"8", "250"}}) {
        const std::regex line(std::string("(\"1\",") + item + ",)[^\r\n]*");
        const std::string changed = std::regex_replace(text, line, std::string("$01") + value);
        ASSERT_NE(changed, text) << item;
        text = changed;
    }
    const std::string input = folder.file("BEM_CONE.ZTT");
    write_file(input, text);
    const HostOutcome run = run_qel("\"" + input + "\"");
    ASSERT_TRUE(run_completed(run.status)) << run.output;
    EXPECT_EQ(run.status, kRunDoneDesignFailed);
    // The messages' values as the pages print them: each tubesheet's marked
    // lines have one message, with the largest of them.
    for (const std::string message :
         {"Failed check 769, Front tubesheet (11): The shell stress in load case 6, uncorroded, 58731 psi, is above its allowable, 51300 psi.",
          "Failed check 769, Rear tubesheet (12): The shell stress in load case 6, corroded, 87389 psi, is above its allowable, 51300 psi."})
        EXPECT_NE(run.output.find(message), std::string::npos) << run.output;
    // The exchanger's gamma of the corroded pass, (0.002343 - 0.001587) x
    // 188.0 = 0.1421 in (L = 187.75 in + 2 x 0.125 in of tubesheet
    // allowances), of the uncorroded pass x 187.75 = 0.1419 in, the same in
    // operating cases 5 to 8 (case 5 named, the first). The front's corroded
    // search failed at gamma 0 already (largest passing -0.001, least 0.001
    // in: an empty range, 2200); its uncorroded range ends at 0.114 in, the
    // rear's corroded one at 0.068 in (2110, once a part: the corroded pass's).
    for (const char* outside : {"Failed check 2200, Front tubesheet (11): No differential expansion passes every check "
                                "of the tubesheet analysis: a check fails at 0 already, so the exchanger's in load "
                                "case 5, corroded, 0.1421 in, cannot pass.",
                                "Failed check 2110, Front tubesheet (11): The differential expansion of the exchanger "
                                "in load case 5, uncorroded, 0.1419 in, lies outside the range that passes every "
                                "check of the tubesheet analysis in that condition, whose limit is 0.114 in.",
                                "Failed check 2110, Rear tubesheet (12): The differential expansion of the exchanger "
                                "in load case 5, corroded, 0.1421 in, lies outside the range that passes every check "
                                "of the tubesheet analysis in that condition, whose limit is 0.068 in."})
        EXPECT_NE(run.output.find(outside), std::string::npos) << outside << "\n" << run.output;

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
        {" corroded .. case  6  |sigma s| 56065 psi        >  SPS,s     51300 psi      *",
         " uncorroded  case  6  |sigma s| 58731 psi        >  SPS,s     51300 psi      *"},
        {" corroded .. case  6  |sigma s| 87389 psi        >  SPS,s     51300 psi      *",
         " uncorroded  case  6  |sigma s| 84516 psi        >  SPS,s     51300 psi      *"},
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
    // The range pages, front then rear: the messages' gammas stand under
    // their conditions, and the front's empty corroded range reads "none"
    // with its reason.
    const std::vector<std::vector<std::string>> ranges = {
        {" Largest gamma passing every check .....     none         0.114",
         " Least gamma passing every check .......     none        -0.029",
         " Exchanger's own gamma (worst case) ....   0.1421        0.1419",
         " none: a check fails at gamma 0 already, so no gamma passes every check."},
        {" Largest gamma passing every check .....    0.068         0.076",
         " Least gamma passing every check .......   -0.064        -0.069",
         " Exchanger's own gamma (worst case) ....   0.1421        0.1419",
         " The analysis takes the exchanger's own gamma of each operating case; message"},
    };
    at = 0;
    for (const auto& page : ranges) {
        while (at < lines.size() && lines[at].rfind(" AXIAL DIFFERENTIAL THERMAL EXPANSION, RANGE SEARCHED", 0) != 0) ++at;
        ASSERT_LT(at + 3 + page.size(), lines.size()) << "no range page for " << page[0];
        for (std::size_t r = 0; r < page.size(); ++r) EXPECT_EQ(lines[at + 3 + r], page[r]);
        ++at;
    }
}

}  // namespace
