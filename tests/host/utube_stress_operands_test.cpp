// The U-tube shell-stress page of Division 2 prints the operands its stress
// was formed with: the bending stress worked out again from the printed
// operands is the printed one. An elastic-plastic repeat of a case changes
// ks, deltas and Mp but keeps the shell stress of the pass before, so the
// page printed the repeat's ks and Mp beside the earlier stress.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "report_lines.h"

namespace {

std::vector<double> numbers_of(const std::string& line) {
    static const std::regex number(R"(-?\d+(\.\d+)?)");
    std::vector<double> out;
    for (auto it = std::sregex_iterator(line.begin(), line.end(), number); it != std::sregex_iterator(); ++it)
        out.push_back(std::stod(it->str()));
    return out;
}

// BEU_WELD_DIV2, front tubesheet, loading case 1 (Ps' 0, Pt' 4 N/mm2), its
// shell modulus then reduced. The corroded page (first) reads
//   sigma_s,b = 6 x 547070 / 8.5**2 x [0.0254 x 0.046 x 0 + 6 x (1 - 0.3162)
//     / 87910 x 578.89 / 68.5**3 x (1 + 68.5 x 0.0254 / 2) x (-13319 +
//     578.89**2/32 x -4)]
//   = 45432.2 x [6.8376e-7 x 1.8700 x (-13319 - 41888.6)] = -394.24 N/mm2
// against the printed -394.39 (the operands rounded to their printed digits;
// the repeat's ks 396189 and Mp -15298 gave -295.7). The step line's factor
// SQRT(1.5 Ss / sigma_s) = SQRT(206.84 / 394.39) = 0.7242, and the repeat's
// ks is that factor times the pass's: 0.7242 x 547070 = 396189. The new
// condition's page: 6 x 822315 / 10**2 x [...] with h 73, betas 0.0235, Mp
// -11887: -342.21 against the printed -341.98; SQRT(206.84 / 341.98) =
// 0.7777.
TEST(UtubeStressOperands, Division2ShellStressFollowsFromItsOperands) {
    const std::vector<std::string>& lines = example_report_lines("BEU_WELD_DIV2");
    const double expected_factor[] = {0.7242, 0.7777};
    int pages = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].rfind(" U-TUBE TUBESHEET, SHELL STRESSES", 0) != 0) continue;
        ASSERT_LT(i + 12, lines.size());
        ASSERT_LT(pages, 2);
        SCOPED_TRACE(pages);
        const std::vector<double> a = numbers_of(lines[i + 7]);   // 6 x ks / ts**2 x [betas x deltas x Ps'
        const std::vector<double> b = numbers_of(lines[i + 8]);   // + 6 x (1 - nu*) / E* x Do / h**3
        const std::vector<double> c = numbers_of(lines[i + 9]);   // x (1 + h x betas / 2) x (Mp + Do**2/32 x dP
        const std::vector<double> s = numbers_of(lines[i + 10]);  // sigma_s,b = ...
        ASSERT_EQ(a.size(), 7u) << lines[i + 7];
        ASSERT_EQ(b.size(), 7u) << lines[i + 8];
        ASSERT_EQ(c.size(), 9u) << lines[i + 9];
        ASSERT_FALSE(s.empty()) << lines[i + 10];  // the stress, then the 2 of N/mm2
        const double ks = a[1], ts = a[2], beta = a[4], delta = a[5], ps = a[6];
        const double nu_star = b[2], e_star = b[3], d_o = b[4], h = b[5];
        const double mp = c[4], dp = c[8];
        const double sigma_b = 6.0 * ks / (ts * ts) *
                               (beta * delta * ps + 6.0 * (1.0 - nu_star) / e_star * d_o / (h * h * h) *
                                                        (1.0 + h * beta / 2.0) * (mp + d_o * d_o / 32.0 * dp));
        EXPECT_NEAR(sigma_b, s[0], 0.002 * std::fabs(s[0])) << lines[i + 7] << "\n" << lines[i + 9];
        // The line of the elastic-plastic step that followed, with its factor.
        const std::string step = lines[i + 13];
        EXPECT_EQ(step.rfind(" Then the elastic-plastic step: E*s / Es = SQRT(1.5 Ss / sigma_s) =", 0), 0u) << step;
        const std::vector<double> factor = numbers_of(step.substr(step.find('=') + 1));
        ASSERT_FALSE(factor.empty());
        EXPECT_NEAR(factor.back(), expected_factor[pages], 0.00005);
        ++pages;
    }
    EXPECT_EQ(pages, 2);
}

}  // namespace
