// The expressions of a report read as written by hand: a line that holds "="
// and an arithmetic operator (a formula or its substitution) has no run of
// blanks inside a bracket, "[(593 + 8.5) x 8.5]**0.5", never "[(593       +
// 8.5     ) x 8.5     ]**0.5" (operands padded to fixed columns). Each
// example is run once (the run the other page tests share). The pages held
// to it are those whose substitutions are composed as text; the test prints
// how many padded expressions the other pages still hold.
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "report_lines.h"

namespace {

// Where, in `line`, a run of two or more blanks stands inside a bracket, or
// npos. Only a line with "=" and an arithmetic operator is an expression.
std::size_t padded_at(const std::string& line) {
    if (line.find('=') == std::string::npos) return std::string::npos;
    const bool arithmetic = line.find(" x ") != std::string::npos || line.find(" + ") != std::string::npos ||
                            line.find(" - ") != std::string::npos || line.find(" / ") != std::string::npos ||
                            line.find("**") != std::string::npos;
    if (!arithmetic) return std::string::npos;
    int depth = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '(' || c == '[') ++depth;
        else if ((c == ')' || c == ']') && depth > 0) --depth;
        else if (depth > 0 && c == ' ' && i + 1 < line.size() && line[i + 1] == ' ') return i;
    }
    return std::string::npos;
}

TEST(ExpressionSpacing, FindsABlankRunInsideABracket) {
    struct Case {
        const char* line;
        bool padded;
    };
    const Case cases[] = {
        {"       = [12 (1 - 0.3   **2)]**0.25 / [(593       + 8.5     ) x 8.5     ]**0.5", true},
        {"       = [12 (1 - 0.3**2)]**0.25 / [(593 + 8.5) x 8.5]**0.5", false},
        {"          x (1 + 58.5     x 0.0254   )                    omegas = 1628.36 mm2", true},
        {"          x (1 + 58.5 x 0.0254)                    omegas = 1628.36 mm2", false},
        // Blanks outside the brackets lay the result in its column.
        {"    = 0.0254 x 186700 x 8.5**3 / [6 (1 - 0.3**2)]          ks = 533973 N", false},
        // A run inside brackets of a line that is no expression.
        {" Last pass (both  reduced), loading case 1", false},
    };
    for (const Case& c : cases) EXPECT_EQ(padded_at(c.line) != std::string::npos, c.padded) << c.line;
}

// The beginnings of the titles of the pages held to the rule.
const char* const kHeldPages[] = {
    "U-TUBE TUBESHEET, SHELL COEFFICIENTS",
    "U-TUBE TUBESHEET, CHANNEL COEFFICIENTS",
    "U-TUBE TUBESHEET, LOADING CASES: SHELL COEFFICIENTS",
    "U-TUBE TUBESHEET, LOADING CASES: CHANNEL COEFFICIENTS",
};

bool held(const std::string& title) {
    for (const char* t : kHeldPages)
        if (title.rfind(t, 0) == 0) return true;
    return false;
}

TEST(ExpressionSpacing, NoExpressionOfAnExampleIsPaddedInsideItsBrackets) {
    int held_lines = 0, elsewhere = 0;
    for (const std::string& name : shipped_example_names()) {
        const std::vector<std::string>& lines = example_report_lines(name);
        std::string title;
        for (std::size_t k = 0; k < lines.size(); ++k) {
            // A page's title is the line above its rule of dashes.
            if (k > 0 && lines[k].rfind(std::string(70, '-'), 0) == 0) {
                title = lines[k - 1];
                title.erase(0, title.find_first_not_of(' '));
            }
            if (!held(title)) {
                if (padded_at(lines[k]) != std::string::npos) ++elsewhere;
                continue;
            }
            ++held_lines;
            if (const std::size_t at = padded_at(lines[k]); at != std::string::npos)
                ADD_FAILURE() << name << ".ZTO line " << k + 1 << ", column " << at + 1 << " (" << title << "):\n"
                              << lines[k];
        }
    }
    std::cout << "expression lines: " << held_lines << " lines of the pages held read (0 padded); " << elsewhere
              << " padded expressions on other pages\n";
    EXPECT_GT(held_lines, 0);
}

}  // namespace
