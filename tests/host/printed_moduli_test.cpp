// Moduli of elasticity as the shipped examples' reports print them: none
// with more than four significant digits (an interpolated modulus printed
// "29033332 psi" beside table values of three), in every report, US
// customary, SI and metric alike; and the lines the reading found, as they
// now stand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "report_lines.h"

namespace {

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
bool has(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// A number of a line with the text that follows it.
struct Number {
    std::string text, after;
};
std::vector<Number> numbers(const std::string& line) {
    std::vector<Number> found;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const auto digit = [&](std::size_t k) { return k < line.size() && std::isdigit(static_cast<unsigned char>(line[k])); };
        if (!digit(i)) continue;
        const char before = i > 0 ? line[i - 1] : ' ';
        std::size_t end = i;
        while (digit(end)) ++end;
        if (end < line.size() && line[end] == '.' && digit(end + 1))
            for (++end; digit(end);) ++end;
        if (!std::isalnum(static_cast<unsigned char>(before)) && before != '.' && before != '_' && before != ',')
            found.push_back({line.substr(i, end - i), line.substr(end)});
        i = end;
    }
    return found;
}
int significant_digits(std::string text) {
    const bool decimal = has(text, ".");
    text.erase(std::remove(text.begin(), text.end(), '.'), text.end());
    text.erase(0, text.find_first_not_of('0'));
    if (!decimal) text.erase(text.find_last_not_of('0') + 1);
    return static_cast<int>(text.size());
}
bool starts(const std::string& text, const char* lead) { return text.rfind(lead, 0) == 0; }

// The moduli of a report line: on a line that names a modulus, each number
// of 10000 or more in a stress unit or in a column of numbers (no other
// quantity of such a line, a weight in lbf, reaches that in a stress unit);
// on any other line the whole numbers of a modulus's size, 10^6 psi or
// 10^5 N/mm2 and more, except on the lines of the coefficients (lambda,
// in psi) and stresses (sigma, or a stress against its allowable in the
// list of a run's failures) of a failed design, which can reach them.
std::vector<std::string> moduli(const std::string& line) {
    std::vector<std::string> found;
    const std::string l = lower(line);
    const bool names_modulus = has(l, "modul") && !has(l, "section modul") && !has(l, "modulus b") &&
                               !has(l, "ratio") && !has(l, "axial modulus") && !has(l, "e*/e");
    const bool other_large = !has(l, "lambda") && !has(l, "coefficient") && !has(l, "sigma") && !has(l, "axial modulus") &&
                             !has(l, "allowable");
    for (const Number& n : numbers(line)) {
        const std::string after = n.after;
        const std::string rest = after.substr(std::min(after.size(), after.find_first_not_of(' ')));
        const bool stress_unit = starts(after, " psi") || starts(after, " N/mm2") || starts(after, " kgf/mm2") ||
                                 starts(after, " kgf/mm2");
        const bool column = rest.empty() || std::isdigit(static_cast<unsigned char>(rest[0])) || rest[0] == '-';
        const double value = std::stod(n.text);
        const bool whole = !has(n.text, ".");
        if (names_modulus && value >= 10000.0 && (stress_unit || column)) found.push_back(n.text);
        else if (other_large && whole && ((starts(after, " psi") && value >= 1.0e6) ||
                                          (starts(after, " N/mm2") && value >= 1.0e5)))
            found.push_back(n.text);
    }
    return found;
}

TEST(PrintedModuli, TheReadersModulusLinesAreFound) {
    // The scan finds the lines the reading found, and leaves a stress and
    // a weight alone.
    EXPECT_EQ(moduli(" Channel  Ec ................. 29033332 psi     Tubes  Et ........ 27300000 psi"),
              (std::vector<std::string>{"29033332", "27300000"}));
    EXPECT_EQ(moduli(" Elastic modulus, shell ....... Es   191316 N/mm2   channel  Ec   192805 N/mm2"),
              (std::vector<std::string>{"191316", "192805"}));
    EXPECT_EQ(moduli(" Modulus of the case ... Ec N/mm2     136847     191077"),
              (std::vector<std::string>{"136847", "191077"}));
    EXPECT_EQ(moduli(" Modulus E .......... 28300000 psi     Total weight ........ 10256 lbf"),
              (std::vector<std::string>{"28300000"}));
    EXPECT_TRUE(moduli(" Allowable stress  S ......... 19600 psi").empty());
    EXPECT_EQ(significant_digits("29033332"), 8);
    EXPECT_EQ(significant_digits("29030000"), 4);
    EXPECT_EQ(significant_digits("191300"), 4);
}

TEST(PrintedModuli, NoModulusWithMoreThanFourSignificantDigits) {
    for (const std::string& name : shipped_example_names()) {
        const std::vector<std::string>& lines = example_report_lines(name);
        for (std::size_t i = 0; i < lines.size(); ++i)
            for (const std::string& m : moduli(lines[i]))
                EXPECT_LE(significant_digits(m), 4) << name << ".ZTO line " << i + 1 << ": " << lines[i];
    }
}

struct Field {
    const char* example;
    const char* line;  // whole, as it stands in the report
};

TEST(PrintedModuli, InterpolatedModuliPrintFourDigits) {
    const Field fields[] = {
        // The channel modulus interpolated between table rows, 29033332 psi
        // (US customary): 2903.3 x 10^4 -> 29030000.
        {"AES_CS", " Channel  Ec ................. 29030000 psi     Tubes  Et ........ 27300000 psi"},
        {"AES_CS", " Modulus of elasticity E ................ 29030000 psi"},
        // E* = E (E*/E) = 27300000 x 0.4934 = 13469820 -> 13470000 psi (the
        // front tubesheet, h 1.625 in: E*/E 0.4934 at h/p 1.625, mu* 0.4187).
        {"AES_CS", " Effective elastic modulus  E* = E (E*/E) ...... E*          13470000 psi"},
        // SI: 191316 and 192805 N/mm2 -> 191300 and 192800.
        {"BEU_CS", " Elastic modulus, shell ....... Es   191300 N/mm2   channel  Ec   192800 N/mm2"},
        {"BEU_CS", " Tube material at T: allowable  St,T 92.39 N/mm2    modulus  Et,T 191300 N/mm2"},
    };
    for (const Field& f : fields) {
        const std::vector<std::string>& lines = example_report_lines(f.example);
        EXPECT_NE(std::find(lines.begin(), lines.end(), f.line), lines.end()) << f.example << ": no line\n" << f.line;
    }
}

}  // namespace
