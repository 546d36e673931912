// Values a run could not compute print as a dash: no report line carries a
// "nan" or "inf" token, even where a wall has failed and what is computed on
// it downstream is not a number.

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "common/input_items.h"
#include "host/input_variants.h"
#include "host/report_lines.h"
#include "test_support.h"

namespace {

struct Variant {
    const char* example;
    std::vector<std::pair<int, std::string>> items;
    std::vector<std::string> lines;  // lines whose values are not computed, now dashes, and why
};

std::vector<Variant> variants() {
    return {
        // BEM_CS with a shell allowance of 0.5 in on its 0.375 in wall: nothing
        // is left (2100), so the saddle's b' = b + 1.56 sqrt(R (t - c)) takes
        // the root of a negative number; the saddle pages printed NaN there.
        // The stresses that divide by t - c (or tsw, with no wear plate)
        // printed as computed on a negative wall (-7238 psi): now dashes,
        // with the reason under them.
        {"BEM_CS",
         {{static_cast<int>(in::kShellCorrosionAllowance), "0.5"}},
         {"b'=b+1.56(R(t-c))^.5  - in", " Longitudinal pressure stress P Rm / (2 (t - c)) ........ -",
          " Bending + pressure at the saddles ...           -            -        17100",
          " -: no wall left after the corrosion allowance (t - c <= 0): not computed"}},
        // NOBUNDLE with a given 24 in x 0.25 in shell below its floor under 15
        // psi external (2205), the case of the stiffening-ring pages.
        {"NOBUNDLE",
         {{7, "270"}, {8, "440"}, {5, "510"}, {6, "130"}, {13, "0.1875"}, {14, "0.1875"}, {454, "24"},
          {456, "0.25"}, {9, "15"}, {457, "240"}, {251, "4"}, {301, "3"}},
         {}},
    };
}

TEST(ValuesNotComputed, NoReportPrintsNanOrInf) {
    const std::regex token("(^|[^A-Za-z])(nan|-?inf)([^A-Za-z]|$)", std::regex::icase);
    for (const Variant& v : variants()) {
        TempFolder work;
        ScopedTmpdir temp;
        const std::string input = copy_example(v.example, work.dir(), "V.ZTT");
        const auto run = input_variants::run_input(work, "V", input_variants::with_items(read_file(input), v.items));
        EXPECT_EQ(run.status, 4) << v.example;  // the wall's failure stands
        ASSERT_FALSE(run.report.empty()) << v.example;
        for (const std::string& line : run.report) EXPECT_FALSE(std::regex_search(line, token)) << v.example << ": " << line;
        for (const std::string& wanted : v.lines) {
            const bool seen = std::any_of(run.report.begin(), run.report.end(), [&](const std::string& line) {
                return line.find(wanted) != std::string::npos;
            });
            EXPECT_TRUE(seen) << v.example << ": no line with " << wanted;
        }
    }
}

}  // namespace
