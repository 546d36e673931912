// The U-tube shell-stress page of Division 2 prints the operands its stress
// was formed with: the bending stress worked out again from the printed
// operands is the printed one. An elastic-plastic repeat of a case changes
// ks, deltas and Mp but keeps the shell stress of the pass before, so the
// page printed the repeat's ks and Mp beside the earlier stress.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "report_lines.h"

namespace {

// The bending stress of a shell or channel page worked out from the operands
// printed on it: the lines after the title give
//   = 6 x k / t**2 x [beta x delta x P
//     +/- 6 x (1 - nu*) / E* x Do / h**3
//     x (1 + h x beta / 2) x (Mp + Do**2/32 x (Ps' - Pt')
// and then "sigma_b = ..." (the channel's plate term is subtracted). Returns
// the stress worked out and the one printed.
std::pair<double, double> bending_from_operands(const std::vector<std::string>& lines, std::size_t title) {
    const std::vector<double> a = numbers_of(lines[title + 7]);
    const std::vector<double> b = numbers_of(lines[title + 8]);
    const std::vector<double> c = numbers_of(lines[title + 9]);
    const std::vector<double> s = numbers_of(lines[title + 10]);  // the stress, then the 2 of N/mm2
    EXPECT_EQ(a.size(), 7u) << lines[title + 7];
    EXPECT_EQ(b.size(), 7u) << lines[title + 8];
    EXPECT_EQ(c.size(), 9u) << lines[title + 9];
    if (a.size() != 7u || b.size() != 7u || c.size() != 9u || s.empty()) return {0.0, 1.0};
    const double k = a[1], t = a[2], beta = a[4], delta = a[5], p = a[6];
    const double sign = lines[title + 8].find(" - 6 x") != std::string::npos ? -1.0 : 1.0;
    const double nu_star = b[2], e_star = b[3], d_o = b[4], h = b[5];
    const double mp = c[4], dp = c[8];
    const double plate = 6.0 * (1.0 - nu_star) / e_star * d_o / (h * h * h);
    const double sigma_b =
        6.0 * k / (t * t) * (beta * delta * p + sign * plate * (1.0 + h * beta / 2.0) * (mp + d_o * d_o / 32.0 * dp));
    return {sigma_b, s[0]};
}

// Every Division 2 U-tube shell and channel stress page of the examples
// whose moduli the elastic-plastic step reduced. By hand, BEU_WELD_DIV2's
// corroded shell page (loading case 1, Ps' 0, Pt' 4 N/mm2):
//   6 x 547070 / 8.5**2 x [0.0254 x 0.046 x 0 + 6 x (1 - 0.3162) / 87910
//     x 578.89 / 68.5**3 x (1 + 68.5 x 0.0254 / 2) x (-13319 + 578.89**2/32
//     x -4)] = 45432.2 x [6.8376e-7 x 1.8700 x (-13319 - 41888.6)]
//   = -394.24 N/mm2
// against the printed -394.39 (the operands rounded to their printed digits;
// the repeat's ks 396189 and Mp -15298 it printed before gave -295.7). The
// step line's factor SQRT(1.5 Ss / sigma_s) = SQRT(206.84 / 394.39) =
// 0.7242; the repeat's ks is that factor times the pass's: 0.7242 x 547070
// = 396189. Its new condition: 6 x 822315 / 10**2 x [...], h 73, betas
// 0.0235, Mp -11887: -342.21 against -341.98; SQRT(206.84 / 341.98) =
// 0.7777. NEU_DIV2's channel: 6 x 1590238 / 13**2 x [0.0205 x 0.0297 x 4 -
// 6 x 0.6838 / 87820 x 578.89 / 58.5**3 x (1 + 58.5 x 0.0205 / 2) x (23455 -
// 41889.2)] = 56458.2 x [0.0024354 + 1.35088e-7 x 1.5996 x 18434.2] = 362.40
// against the printed 362.4 (the repeat's kc 1133718 and Mp 21525 it
// printed before (deltac 0.0417) gave 314.8).
TEST(UtubeStressOperands, Division2StressesFollowFromTheirOperands) {
    const struct {
        const char* example;
        const char* title;
        std::vector<double> factors;  // of the step lines, page by page
    } pages[] = {
        {"BEU_WELD_DIV2", " U-TUBE TUBESHEET, SHELL STRESSES", {0.7242, 0.7777}},
        {"NEU_DIV2", " U-TUBE TUBESHEET, SHELL STRESSES", {}},
        {"NEU_DIV2", " U-TUBE TUBESHEET, CHANNEL STRESSES", {}},
        {"CEU_DIV2", " U-TUBE TUBESHEET, CHANNEL STRESSES", {}},
    };
    for (const auto& page : pages) {
        SCOPED_TRACE(std::string(page.example) + page.title);
        const std::vector<std::string>& lines = example_report_lines(page.example);
        std::size_t seen = 0;
        for (std::size_t i = 0; i + 14 < lines.size(); ++i) {
            if (lines[i].rfind(page.title, 0) != 0) continue;
            const auto [worked, printed] = bending_from_operands(lines, i);
            EXPECT_NEAR(worked, printed, 0.002 * std::fabs(printed)) << lines[i + 7] << "\n" << lines[i + 9];
            // The line of the elastic-plastic step that followed, with its
            // factor, after the line naming the stress's pass.
            EXPECT_EQ(lines[i + 13].rfind(" Pass: ", 0), 0u) << lines[i + 13];
            const std::string& step = lines[i + 14];
            if (seen < page.factors.size()) {
                EXPECT_EQ(step.rfind(" Then the elastic-plastic step: E*", 0), 0u) << step;
                const std::vector<double> factor = numbers_of(step.substr(step.rfind('=') + 1));
                ASSERT_FALSE(factor.empty()) << step;
                EXPECT_NEAR(factor.back(), page.factors[seen], 0.00005);
            }
            ++seen;
        }
        EXPECT_GE(seen, std::max<std::size_t>(1, page.factors.size()));
    }
}

}  // namespace
