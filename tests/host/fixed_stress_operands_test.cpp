// The Division 2 fixed-tubesheet pages print the operands each value was
// formed with. An elastic-plastic repeat of a design case reduces the shell
// or channel modulus (E* = E fact) and forms k, Pe, Q1 and Q2 again, but
// keeps omega and the reduced side's stress of the pass before (the
// channel's bending always takes Pe, Q1 and Q2 of the elastic pass): the
// pages printed the repeat's k and Pe, Q1, Q2 beside those values, and Ec
// beside the repeat's kc.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "report_lines.h"

namespace {

bool starts(const std::string& line, const char* text) { return line.rfind(text, 0) == 0; }

// The first number after the last "=" of a line, or NaN.
double after_last_equals(const std::string& line) {
    const std::vector<double> n = numbers_of(line.substr(line.rfind('=') + 1));
    return n.empty() ? std::nan("") : n.front();
}

// The bending stress worked out from the operands its page prints, from the
// line "= 6 x k / t**2 x [beta x delta x P" on:
//   6 k / t**2 [beta delta P +/- 6 (1 - nu*^2) / E* (ao / h)^3 (1 + h beta / 2)
//   (Pe (Zv + Zm Q1) + 2 Zm Q2 / ao**2)]
// (the channel's plate term is subtracted).
double bending_from_operands(const std::vector<std::string>& lines, std::size_t first) {
    const std::vector<double> a = numbers_of(lines[first]);      // 6 k t 2 beta delta P
    const std::vector<double> b = numbers_of(lines[first + 1]);  // 6 1 nu* 2 E* ao 3 h 3
    const std::vector<double> c = numbers_of(lines[first + 2]);  // 1 h beta 2 Pe Zv Zm
    const std::vector<double> d = numbers_of(lines[first + 3]);  // Q1 2 Zm Q2 ao 2
    EXPECT_EQ(a.size(), 7u) << lines[first];
    EXPECT_EQ(b.size(), 9u) << lines[first + 1];
    EXPECT_EQ(c.size(), 7u) << lines[first + 2];
    EXPECT_EQ(d.size(), 6u) << lines[first + 3];
    if (a.size() != 7u || b.size() != 9u || c.size() != 7u || d.size() != 6u) return std::nan("");
    const double sign = starts(lines[first + 1], "     - 6 x") ? -1.0 : 1.0;
    const double k = a[1], t = a[2], beta = a[4], delta = a[5], p = a[6];
    const double nu_star = b[2], e_star = b[4], ao = b[5], h = b[7];
    const double pe = c[4], zv = c[5], zm = c[6], q1 = d[0], q2 = d[3];
    const double plate = 6.0 * (1.0 - nu_star * nu_star) / e_star * std::pow(ao / h, 3);
    const double load = pe * (zv + zm * q1) + 2.0 * zm * q2 / (ao * ao);
    return 6.0 * k / (t * t) * (beta * delta * p + sign * plate * (1.0 + h * beta / 2.0) * load);
}

// S*s or S*c of the report's elastic-plastic page.
double star_limit(const std::vector<std::string>& lines, const char* label) {
    for (const std::string& line : lines)
        if (starts(line, label)) {
            const std::vector<double> n = numbers_of(line.substr(line.find("....")));
            if (!n.empty()) return n.front();
        }
    return std::nan("");
}

// The stress pages. By hand, NEN_DIV2's channel (design case 3, whose
// channel the step reduced by 0.6964):
//   6 x 59137 / 0.25**2 = 5677152; 0.746 x 0.0000169 x 250 = 0.0031519;
//   6 x (1 - 0.3138**2) / 9733000 x (11.4063 / 1.5)**3 = 2.44368e-4;
//   1 + 1.5 x 0.746 / 2 = 1.5595; -266.65 x (0.0637 + 0.3728 x -0.0386)
//   + 2 x 0.3728 x 103.4267 / 11.4063**2 = -12.5558;
//   5677152 x (0.0031519 + 2.44368e-4 x 1.5595 x 12.5558) = 45058
// against the printed 45116 (delta-c printed to three digits, 0.0000169 for
// 0.00001695, carries 0.13 %). The repeat's kc 41185, Pe -266.58, Q1
// -0.0322 and Q2 108.5023 it printed before gave 32289. The step's factor
// 1.4 - 0.4 x 45116 / 25650 = 0.6964. NEN_RAD_DIV2's channel: 5677152 x
// (0.0031519 + 3.89802e-5 x 2.0724 x 28.4749) = 30952 against 31007 (28459
// before); 1.4 - 0.4 x 31007 / 25650 = 0.9165. BEM_FSE_DIV2's shell, the
// step reduced by 0.8843: 6 x 60418 / 0.25**2 x [0.746 x 0.0000166 x 150 +
// 6 x (1 - 0.3358**2) / 8651000 x (11.4063 / 1.6875)**3 x 1.6294 x
// (-225.76 x (0.0694 + 0.3896 x -0.0369) + 2 x 0.3896 x -2002.7593 /
// 11.4063**2)] = -33078 against -33069 (-29877 from the repeat's ks 53428
// it printed before); 1.4 - 0.4 x 33069 / 25650 = 0.8843.
TEST(FixedStressOperands, Division2StressesFollowFromTheirOperands) {
    struct Page {
        const char* example;
        const char* title;
        int first;          // the line "= 6 x k ..." after the title
        int step;           // the line of the elastic-plastic step after the title
        const char* star;   // the label of S* on the elastic-plastic page
        double factor;      // of the step line
    };
    const Page pages[] = {
        {"NEN_DIV2", " FIXED TUBESHEET - CHANNEL STRESSES", 7, 14, " S*c = min", 0.6964},
        {"NEN_RAD_DIV2", " FIXED TUBESHEET - CHANNEL STRESSES", 7, 14, " S*c = min", 0.9165},
        {"BEM_FSE_DIV2", " FIXED TUBESHEET - SHELL BENDING AND TOTAL STRESS", 4, 11, " S*s = min", 0.8843},
        {"BEM_UC_DIV2", " FIXED TUBESHEET - SHELL BENDING AND TOTAL STRESS", 4, 11, " S*s = min", 0.9949},
    };
    for (const Page& page : pages) {
        SCOPED_TRACE(std::string(page.example) + page.title);
        const std::vector<std::string>& lines = example_report_lines(page.example);
        const double s_star = star_limit(lines, page.star);
        std::size_t seen = 0;
        for (std::size_t i = 0; i + page.step < lines.size(); ++i) {
            if (!starts(lines[i], page.title)) continue;
            ++seen;
            const std::size_t first = i + page.first;
            const double printed = numbers_of(lines[first + 4]).at(0);
            EXPECT_NEAR(bending_from_operands(lines, first), printed, 0.002 * std::fabs(printed))
                << lines[first] << "\n" << lines[first + 2] << "\n" << lines[first + 3];
            // The step that followed: E* / E = 1.4 - 0.4 |sigma-b| / S*, of the
            // bending stress printed.
            const std::string& step = lines[i + page.step];
            EXPECT_TRUE(starts(step, " Then the elastic-plastic step: E*")) << step;
            const double factor = after_last_equals(step);
            EXPECT_NEAR(factor, page.factor, 0.00005) << step;
            EXPECT_NEAR(factor, 1.4 - 0.4 * std::fabs(printed) / s_star, 0.00005) << step;
        }
        EXPECT_GE(seen, 1u);
    }
}

// The coefficient pages of a case the step reduced: k is the repeat's,
// formed with E* = E fact, and omega the elastic pass's, formed with its k.
// By hand, NEN_DIV2's channel: kc = 0.746 x 19290000 x 0.25**3 / (6 x (1 -
// 0.3**2)) = 41181 against the printed 41185 (before: Ec 27700000 gave
// 59137); omega-c = 1.0301 x 59137 x 0.746 x 0.0000169 x (1 + 1.5 x 0.746)
// = 1.6274 against the printed 1.632 (delta-c's three printed digits carry
// 0.3 %; the repeat's kc 41185 it printed before gave 1.133). BEM_FSE_DIV2's
// shell: ks = 0.746 x 25030000 x 0.015625 / 5.46 = 53435 against 53428
// (28300000 before gave 60418); omega-s = 1.0301 x 60418 x 0.746 x
// 0.0000166 x (1 + 1.6875 x 0.746) = 1.7409 against the printed 1.7397.
TEST(FixedStressOperands, Division2CoefficientsFollowFromTheirOperands) {
    struct Side {
        const char* example;
        const char* coefficients;  // the title of the side's coefficient page
        const char* omega;         // the line of omega's formula on the rotation page
    };
    const Side sides[] = {
        {"NEN_DIV2", " FIXED TUBESHEET - STEP 2, CHANNEL COEFFICIENTS", " omega-c = rho-c kc"},
        {"NEN_RAD_DIV2", " FIXED TUBESHEET - STEP 2, CHANNEL COEFFICIENTS", " omega-c = rho-c kc"},
        {"BEM_FSE_DIV2", " FIXED TUBESHEET - STEP 2, SHELL COEFFICIENTS", " omega-s = rho-s ks"},
        {"BEM_UC_DIV2", " FIXED TUBESHEET - STEP 2, SHELL COEFFICIENTS", " omega-s = rho-s ks"},
    };
    for (const Side& side : sides) {
        SCOPED_TRACE(std::string(side.example) + side.coefficients);
        const std::vector<std::string>& lines = example_report_lines(side.example);
        std::size_t seen = 0;
        for (std::size_t i = 0; i + 6 < lines.size(); ++i) {
            if (starts(lines[i], side.coefficients)) {
                ++seen;
                // "= beta x E* x t **3 / (6 x (1 - nu **2))", then "k ... lbf".
                const std::vector<double> a = numbers_of(lines[i + 6]);
                const std::vector<double> k = numbers_of(lines[i + 7]);
                ASSERT_EQ(a.size(), 8u) << lines[i + 6];
                ASSERT_FALSE(k.empty()) << lines[i + 7];
                const double formed = a[0] * a[1] * std::pow(a[2], 3) / (6.0 * (1.0 - a[6] * a[6]));
                EXPECT_NEAR(formed, k[0], 0.002 * k[0]) << lines[i + 6];
            }
            if (starts(lines[i], side.omega)) {
                ++seen;
                // "= rho x k x beta x delta", then "x (1 + h x beta ) omega ...".
                const std::vector<double> a = numbers_of(lines[i + 1]);
                const std::vector<double> b = numbers_of(lines[i + 2]);
                ASSERT_EQ(a.size(), 4u) << lines[i + 1];
                ASSERT_GE(b.size(), 4u) << lines[i + 2];
                const double formed = a[0] * a[1] * a[2] * a[3] * (1.0 + b[1] * b[2]);
                EXPECT_NEAR(formed, b[3], 0.005 * b[3]) << lines[i + 1] << "\n" << lines[i + 2];
            }
        }
        EXPECT_GE(seen, 2u);
    }
}

}  // namespace
