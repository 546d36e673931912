// The expressions of a report read as written by hand: "[(593 + 8.5) x
// 8.5]**0.5", never "[(593       + 8.5     ) x 8.5     ]**0.5" (operands
// padded to the width of their fields). Every page of every example is held
// to it; each example is run once (the run the other page tests share).
#include <gtest/gtest.h>

#include <cctype>
#include <iostream>
#include <string>
#include <vector>

#include "report_lines.h"

namespace {

bool digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// An operand begins at `i`: a number, a bracket, or a signed number.
bool operand_at(const std::string& line, std::size_t i) {
    if (i >= line.size()) return false;
    const char c = line[i];
    const char next = i + 1 < line.size() ? line[i + 1] : ' ';
    return digit(c) || c == '(' || c == '[' || ((c == '.' || c == '-') && digit(next));
}

// Where, in `line`, an operand's padding stands inside an expression, or
// npos:
// - on a line with "=" and an arithmetic operator, a run of two blanks or
//   more inside a bracket;
// - on any line, such a run after a number or a closing bracket and before
//   a closing bracket, a power or an operator with its operand one blank
//   after it ("0.75     - 2", "11.4063    **2"), or after an opening
//   bracket and before an operand ("(   -11.5027").
// A run before a word or a "=" lays a result in its column; a dash between
// runs of blanks is a table's empty cell.
std::size_t padded_at(const std::string& line) {
    const bool arithmetic = line.find(" x ") != std::string::npos || line.find(" + ") != std::string::npos ||
                            line.find(" - ") != std::string::npos || line.find(" / ") != std::string::npos ||
                            line.find("**") != std::string::npos;
    if (line.find('=') != std::string::npos && arithmetic) {
        int depth = 0;
        for (std::size_t i = 0; i < line.size(); ++i) {
            const char c = line[i];
            if (c == '(' || c == '[') ++depth;
            else if ((c == ')' || c == ']') && depth > 0) --depth;
            else if (depth > 0 && c == ' ' && i + 1 < line.size() && line[i + 1] == ' ') return i;
        }
    }
    for (std::size_t i = 1; i < line.size();) {
        if (line[i] != ' ') {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < line.size() && line[j] == ' ') ++j;
        if (j - i >= 2 && j < line.size()) {
            const char before = line[i - 1], c = line[j];
            if (digit(before) || before == ')' || before == ']') {
                if (c == ')' || c == ']' || line.compare(j, 2, "**") == 0) return i;
                const bool set_apart = j + 2 < line.size() && line[j + 1] == ' ' && operand_at(line, j + 2);
                if ((c == 'x' || c == '+' || c == '-' || c == '/') && set_apart && !(c == '-' && line[j + 2] == '-'))
                    return i;
            }
            if ((before == '(' || before == '[') && operand_at(line, j)) return i;
        }
        i = j;
    }
    return std::string::npos;
}

TEST(ExpressionSpacing, FindsAnOperandsPadding) {
    struct Case {
        const char* line;
        bool padded;
    };
    const Case cases[] = {
        {"       = [12 (1 - 0.3   **2)]**0.25 / [(593       + 8.5     ) x 8.5     ]**0.5", true},
        {"       = [12 (1 - 0.3**2)]**0.25 / [(593 + 8.5) x 8.5]**0.5", false},
        {"          x (1 + 58.5     x 0.0254   )                    omegas = 1628.36 mm2", true},
        {"          x (1 + 58.5 x 0.0254)                    omegas = 1628.36 mm2", false},
        // Outside any bracket, and on a line that goes on with a formula
        // begun above it (no "=").
        {"    = 11.4063    **2 x 1028.27      x 0.1072     Mp            14337.9 lbf", true},
        {"          0.75     - 2 x 0.065    ]", true},
        {"      x (23.25      / 22.8125    )**2 x 0.3", true},
        {"     x [        7.1E-6 x (400 - 70)", true},
        {"   = (2.4217 x 200 - (   -11.5027) x 0", true},
        // Blanks outside the brackets lay the result in its column.
        {"    = 0.0254 x 186700 x 8.5**3 / [6 (1 - 0.3**2)]          ks = 533973 N", false},
        {"    = 11.4063**2 x 1028.27 x 0.1072              Mp            14337.9 lbf", false},
        {"   seating   FDV0 329.62 klbf  x  aD 1.063 in / 20000 psi    = 17.5 in3", false},
        // A run inside brackets of a line that is no expression, and tables
        // of values and empty cells.
        {" Last pass (both  reduced), loading case 1", false},
        {"  -Ss,c                   - -15780 -15780      - -15780      -      -      -", false},
        {"   4          -        0        0          0          0       13800           -", false},
    };
    for (const Case& c : cases) EXPECT_EQ(padded_at(c.line) != std::string::npos, c.padded) << c.line;
}

TEST(ExpressionSpacing, NoExpressionOfAnExampleIsPadded) {
    int lines_read = 0;
    for (const std::string& name : shipped_example_names()) {
        const std::vector<std::string>& lines = example_report_lines(name);
        std::string title;
        for (std::size_t k = 0; k < lines.size(); ++k) {
            // A page's title is the line above its rule of dashes.
            if (k > 0 && lines[k].rfind(std::string(70, '-'), 0) == 0) {
                title = lines[k - 1];
                title.erase(0, title.find_first_not_of(' '));
            }
            ++lines_read;
            if (const std::size_t at = padded_at(lines[k]); at != std::string::npos)
                ADD_FAILURE() << name << ".ZTO line " << k + 1 << ", column " << at + 1 << " (" << title << "):\n"
                              << lines[k];
        }
    }
    std::cout << "expression spacing: " << lines_read << " report lines read\n";
    EXPECT_GT(lines_read, 0);
}

}  // namespace
