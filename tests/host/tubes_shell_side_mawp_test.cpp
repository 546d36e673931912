// The tubes carry the shell-side pressure outside them: the MAWP list gives
// them a shell-side row, the largest external pressure at which their check
// p <= pa passes, which is the pa of their plastic-collapse page
// (pp = 2 K/S (s/Da) / (1 + 1.5 u (1 - 0.2 Da/l) Da / (100 s)), s = se - c1).
// The test column takes the strength at the test temperature (the tubes'
// is the design one in these runs) and the same wall: no allowance outside.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "report_lines.h"

namespace {

struct TubeRow {
    std::string side;
    double t = 0, s = 0, mawp = 0, t_test = 0, s_test = 0, mawp_test = 0;
    bool found = false;
};

// The MAWP list's row of the tubes on `side` (the first list in the report).
TubeRow tube_row(const std::vector<std::string>& lines, const std::string& side) {
    TubeRow row;
    for (const std::string& line : lines) {
        if (line.rfind(" Tubes ", 0) != 0) continue;
        std::istringstream in(line.substr(7));
        if (!(in >> row.side) || row.side != side) continue;
        if (in >> row.t >> row.s >> row.mawp >> row.t_test >> row.s_test >> row.mawp_test) {
            row.found = true;
            return row;
        }
    }
    return {};
}

TEST(TubesShellSideMawp, TheListRatesTheTubesUnderTheShellSidePressure) {
    struct Case {
        const char* example;
        double t, s, mawp;  // design temperature, K, the hand pa
    };
    const Case cases[] = {
        // BEM_CS (US): Da 0.75 in, se 0.065, c1 0.0065 -> s 0.0585, K/S 13400/1.6,
        // u 1.5, Da/l 0.75/192: 16750 x 0.078 = 1306.5;
        // 1 + 2.25 x 0.99922 x 0.75/5.85 = 1.28824; 1306.5/1.28824 = 1014.18 psi.
        {"BEM_CS", 400, 13400, 1014.18},
        // NEP_DIV2 (US): se 0.083, c1 0.0083 -> s 0.0747, Da/l 0.75/240:
        // 16750 x 0.0996 = 1668.3; 1 + 2.25 x 0.999375 x 0.75/7.47 = 1.22576;
        // 1668.3/1.22576 = 1361.03 psi.
        {"NEP_DIV2", 500, 13400, 1361.03},
        // NEU_DIV2 (SI): Da 19.05 mm, se 2.11, c1 0.211 -> s 1.899, K 92.39,
        // Da/l 19.05/6096: 115.4875 x 0.099685 = 11.5124;
        // 1 + 2.25 x 0.999375 x 19.05/189.9 = 1.22557; 11.5124/1.22557 = 9.3935 N/mm2.
        {"NEU_DIV2", 200, 92.39, 9.3935},
    };
    for (const Case& c : cases) {
        const std::vector<std::string>& lines = example_report_lines(c.example);
        const TubeRow tube = tube_row(lines, "T");
        const TubeRow shell = tube_row(lines, "S");
        ASSERT_TRUE(tube.found) << c.example;
        ASSERT_TRUE(shell.found) << c.example;
        EXPECT_DOUBLE_EQ(shell.t, c.t) << c.example;
        EXPECT_DOUBLE_EQ(shell.s, c.s) << c.example;
        // Four significant figures in the list.
        EXPECT_NEAR(shell.mawp, c.mawp, 6e-4 * c.mawp) << c.example;
        // New at the test temperature: the tube-side row's temperature and
        // strength there, the same wall, so the same pa.
        EXPECT_DOUBLE_EQ(shell.t_test, tube.t_test) << c.example;
        EXPECT_DOUBLE_EQ(shell.s_test, c.s) << c.example;
        EXPECT_NEAR(shell.mawp_test, c.mawp, 6e-4 * c.mawp) << c.example;
    }
}

}  // namespace
