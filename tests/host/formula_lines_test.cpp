// Every report line that prints a formula's operands follows from them: each
// example is run once, each substituted formula of its report evaluated from
// the numbers it prints and held to the value it prints, within half a unit
// of the value's last digit plus what the rounding of each printed operand
// to its last digit can move the value (each operand moved by half a unit
// either way). A value that does not follow, or an operand or value printed
// as "-", fails, unless it is one of the known lines below; so does a
// substitution the reader cannot take apart (one that closes with no value
// of its own, which nothing could check). The test prints how many it
// checked of those it found.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "formula_lines.h"
#include "report_lines.h"

namespace {

using formula_lines::Substitution;

// The reader on lines written by hand.
TEST(FormulaLines, ReadsTheFormsOfTheReport) {
    struct Case {
        std::vector<std::string> lines;
        Substitution::Outcome outcome;
        double formed;  // 0: not evaluated
    };
    const Case cases[] = {
        // 4.1294 x 200 = 825.88.
        {{" MAWP shell side = lambda Ps,d = 4.1294 x 200 = 825.9 psi"}, Substitution::kFollows, 825.88},
        // 4.1294 x 200 = 825.88, not 830.
        {{" MAWP shell side = lambda Ps,d = 4.1294 x 200 = 830 psi"}, Substitution::kDoesNotFollow, 825.88},
        // 2 x 14.3125 + 0.75 = 29.375.
        {{"   = 2 x 14.3125    + 0.75                             Do = 29.375 in"}, Substitution::kFollows, 29.375},
        {{"   = 2 x 11.0313     + 0.75                                Do   22.8125 in"}, Substitution::kFollows,
         22.8126},
        // (1 - 0.2759) / 14190000 x (91197472 + 96987776 + 27300000 ln 1.089)
        // = 5.10289e-8 x 190512928 = 9.7217.
        {{" F = (1 - nu*) / E* (lambda_s + lambda_c + E ln K)", "   = (1 - 0.2759 ) / 14190000",
          "     x (91197472     + 96987776     + 27300000    x ln 1.089    )", "                  F = 9.720"},
         Substitution::kFollows, 9.7217},
        // [12 (1 - 0.09)]^0.25 / sqrt(31.625 x 0.375) = 1.81786 / 3.44374 = 0.52787.
        {{"   = [12 (1 - 0.3  **2)]**0.25 / SQRT[(31.25      + 0.375    ) x 0.375    ]",
          "                                          beta_s = 0.5279"},
         Substitution::kFollows, 0.52787},
        // 3.25 - 0.25 (0.0037 - 0.0537 x 0.0188) 7.39^4 = 3.25 - 0.25 x
        // 0.0026904 x 2982.48 = 1.2440: the printed 1.2322 follows, Zd's
        // four decimals (+/- 0.00005) moving the value by 0.25 x 0.00005 x
        // 2982.48 = 0.037.
        {{"    = 3.25 - 0.25 x (0.0037      + -0.0537   x 0.0188      ) x 7.390    **4", "    = 1.2322"},
         Substitution::kFollows, 1.2440},
        // 29030000 x 0.5714 = 16587742, printed 16590000 (four significant
        // digits, good to 5000): follows; printed 16570000 it does not (0.5714
        // +/- 0.00005 moves it by 1452, 5000 + 1452 < 17742).
        {{"   = 29030000   x 0.5714                                  E*c = 16590000"}, Substitution::kFollows,
         16587742},
        {{"   = 29030000   x 0.5714                                  E*c = 16570000"},
         Substitution::kDoesNotFollow, 16587742},
        // Lanes of one width grouped, the value on the sum's own line:
        // 0.8125 x 29.375 + 1.625 x (26.9768 + 26.9768) = 23.8672 + 87.6746
        // = 111.5418.
        {{"   = 0.8125 x 29.375 + 1.625 x (26.9768 + 26.9768)     AL = 111.54 in2"}, Substitution::kFollows,
         111.5418},
        // A small operand in exponent form: 1.0638 x 139184 x 0.5279 x
        // 2.03E-5 x (1 + 0.75 x 0.5279) = 1.58671 x 1.395925 = 2.21493, the
        // printed 2.2116 within what 2.03E-5 (+/- 0.005E-5) allows.
        {{"   = 1.0638   x 139184     x 0.5279   x 2.03E-5    x (1 + 0.75     x 0.5279   ) ",
          "                                                       omega_s = 2.2116 in2"},
         Substitution::kFollows, 2.21493},
        // (1 - 0.3162) / 87910 x (191300 x ln 1.4217) = 7.77841E-6 x 191300
        // x 0.351853 = 0.52356.
        {{"   = (1 - 0.3162  ) / 87910", "     x (191300    x ln 1.4217)", "                  F = 0.5236"},
         Substitution::kFollows, 0.52356},
        // An operand printed as "-".
        {{"   = 1.0739    x -          x -         x -", "     x (1 + 3.5        x -         )   omega-c   -"},
         Substitution::kMissing, 0},
        // A value printed as "-".
        {{"   = (420       + 212.9     ) / 2                       T's,m = -"}, Substitution::kMissing, 0},
        // A symbol left among the numbers: an operand not printed.
        {{"   = 1.0        / SQRT[1 - 4 MIN(AL, 4 x 29.375     x 1.0       )",
          "                          / (pi x 29.375     **2)]     p* = 1.0941 in"},
         Substitution::kMissing, 0},
        // (2 Pi) closes a bracket: -2.4877 x (-0.0932 / 6.28319) x 329616 /
        // 11.4063**2 = 0.036901 x 329616 / 130.104 = 93.49.
        {{"   = -2.4877     x (-0.0932   / (2 Pi)) x 329616       / 11.4063    **2",
          "                                                           PW      93.48 psi"},
         Substitution::kFollows, 93.49},
        // Brackets left open close at the end: 6 x 547070 / 8.5**2 = 45431.4;
        // 6 x (1 - 0.3162) / 87820 x 578.89 / 58.5**3 x (1 + 58.5 x 0.0254
        // / 2) = 2.3545E-7; 21598 + 578.89**2 / 32 x -4 = -20291.2;
        // 45431.4 x 2.3545E-7 x -20291.2 = -217.06.
        {{"   = 6 x 547070      / 8.5      **2 x [0.0254   x 0.046      x 0",
          "     + 6 x (1 - 0.3162 ) / 87820      x 578.89     / 58.5       **3",
          "     x (1 + 58.5     x 0.0254   / 2) x (21598      + 578.89    **2/32 x -4",
          "                                                   sigma_s,b = -217.11 N/mm2"},
         Substitution::kFollows, -217.06},
        // A substitution whose value the page does not print.
        {{"       = [        7.1E-6 x (400      - 70       )", "          -        6.9E-6 x (300      - 70       )] x 184.75",
          " Governing case (0 in a design case, no expansion) ...... gamma  0.0 in"},
         Substitution::kUnparsed, 0},
    };
    for (const Case& c : cases) {
        const std::vector<Substitution> found = formula_lines::substitutions(c.lines);
        ASSERT_EQ(found.size(), 1u) << c.lines[0];
        EXPECT_EQ(found[0].outcome, c.outcome) << c.lines[0];
        if (c.formed != 0) {
            EXPECT_NEAR(found[0].formed, c.formed, 0.0001 * std::fabs(c.formed)) << c.lines[0];
        }
    }
    // Formulas that write their own constants are no substitutions.
    const std::vector<std::string> formulas = {
        " tau = (1 / (4 mu)) (D / h) Pe ................ tau -2535 psi",
        " SD1 = 2/3 SM1 ....................... SD1 0.133",
        " |Pe| = 100 psi        <= 3.2 S mu h / Do = 400.34 psi",
        " Kelvin-function terms at x:  psi_1(x) = -25.366    psi_2(x) = 4.4707",
        "   K4 = 3/8 sin^2 alpha / (pi - alpha + sin alpha cos alpha)",
        " Then the elastic-plastic step: E*s / Es = 1.4 - 0.4 |sigma-s,b|/S*s =  0.8843",
    };
    EXPECT_TRUE(formula_lines::substitutions(formulas).empty());
}

// The lines known not to follow, each with why. A new line that does not
// follow fails the test.
struct Known {
    const char* example;
    const char* title;   // the page's title, its beginning
    const char* symbol;  // the value's symbol as printed
    const char* why;
};
// None at present: every substituted line of the shipped examples follows.
const std::vector<Known> kKnown;

// The entry of kKnown a line is, or -1.
int known(const std::string& example, const Substitution& s) {
    for (std::size_t k = 0; k < kKnown.size(); ++k)
        if (example == kKnown[k].example && s.title.rfind(kKnown[k].title, 0) == 0 && s.symbol == kKnown[k].symbol)
            return static_cast<int>(k);
    return -1;
}

TEST(FormulaLines, EveryPrintedSubstitutionFollowsFromItsOperands) {
    int found = 0, checked = 0, unparsed = 0, open = 0;
    std::set<int> known_seen;
    const bool verbose = std::getenv("FORMULA_LINES_VERBOSE") != nullptr;
    for (const std::string& name : shipped_example_names()) {
        const std::vector<std::string>& lines = example_report_lines(name);
        for (const Substitution& s : formula_lines::substitutions(lines)) {
            ++found;
            std::ostringstream where;
            where << name << ".ZTO line " << s.first + 1 << " (" << s.title << "):\n";
            for (std::size_t k = s.first; k <= s.last; ++k) where << lines[k] << "\n";
            if (s.outcome == Substitution::kUnparsed) {
                ++unparsed;
                ADD_FAILURE() << "a substitution with no value of its own, or not taken apart: " << where.str();
                continue;
            }
            ++checked;
            // Where the printed digits of the operands allow more than 1 %.
            if (verbose && s.outcome == Substitution::kFollows && s.tolerance > 0.01 * std::fabs(s.formed))
                std::cout << "wide: formed " << s.formed << " within " << s.tolerance << " " << where.str();
            if (s.outcome == Substitution::kFollows) continue;
            if (const int k = known(name, s); k >= 0) {
                ++open;
                known_seen.insert(k);
                continue;
            }
            if (s.outcome == Substitution::kMissing)
                ADD_FAILURE() << "an operand or the value is not printed (\"-\" or a symbol): " << where.str();
            else
                ADD_FAILURE() << "the value does not follow: formed " << s.formed << ", printed " << s.printed
                              << " (within " << s.tolerance << ") " << where.str();
        }
    }
    std::cout << "substituted formulas: " << found << " found, " << checked << " checked, " << unparsed
              << " not taken apart; " << open << " known not to follow\n";
    for (std::size_t k = 0; k < kKnown.size(); ++k)
        if (known_seen.count(static_cast<int>(k)) == 0)
            std::cout << "known line now follows or is gone: " << kKnown[k].example << " " << kKnown[k].title << " "
                      << kKnown[k].symbol << "\n";
    EXPECT_GT(checked, 0);
}

}  // namespace
