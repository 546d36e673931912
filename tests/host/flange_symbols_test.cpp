// One value per symbol on the pages of one flange: a symbol that two rows of
// a flange's pages print with two values ("Lever arm a 45.2 mm" on one page,
// "Lever arm a 47.2 mm" on the next) leaves the signer unable to tell which
// the calculation took. Read over the report of every shipped example.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "report_lines.h"

namespace {

// A number as printed, with the step of its last digit.
struct Printed {
    double value = 0.0;
    double step = 1.0;
    std::string line;
};

Printed printed(const std::string& text, const std::string& line) {
    Printed p;
    p.value = std::strtod(text.c_str(), nullptr);
    const auto dot = text.find('.');
    p.step = dot == std::string::npos ? 1.0 : std::pow(10.0, -static_cast<double>(text.size() - dot - 1));
    p.line = line;
    return p;
}

// Two printings of one value agree to the coarser one's last digit.
bool same(const Printed& a, const Printed& b) {
    return std::fabs(a.value - b.value) <= 0.5 * std::max(a.step, b.step) + 1e-9 * std::fabs(a.value);
}

// The symbol a label ends with: a short token with a capital, a digit, a
// prime or a comma ("a", "aD", "FSB'", "hF,hub", "s2"); a label ending in a
// word ("Seating force") names no symbol. A label that is an expression
// ("Hub height H - x", "Da = di + 2 s1") is its own symbol.
std::string symbol_of(const std::string& label) {
    for (const char* op : {"=", "+", " - ", " x ", "/", "(", ")", "^"})
        if (label.find(op) != std::string::npos) return label;
    const auto last = label.find_last_of(' ');
    const std::string token = last == std::string::npos ? label : label.substr(last + 1);
    if (last != std::string::npos) {
        const auto before = label.find_last_of(' ', last - 1);
        const std::string factor = label.substr(before == std::string::npos ? 0 : before + 1, last - (before == std::string::npos ? 0 : before + 1));
        if (!factor.empty() && factor.find_first_not_of("0123456789.") == std::string::npos) return label;
    }
    if (token.empty() || token.size() > 7 || !std::isalpha(static_cast<unsigned char>(token[0])) || token.back() == '.')
        return {};
    bool marked = token.size() <= 2;
    for (char c : token)
        marked = marked || std::isupper(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) ||
                 c == '\'' || c == ',';
    return marked ? token : std::string{};
}

// The "symbol ..... value" pairs of one report line; a row that prints a
// second value without a label of its own (a design and a test column) is
// left out, as its columns name their symbols in the heading.
std::vector<std::pair<std::string, Printed>> labelled_values(const std::string& line) {
    static const std::regex pair(R"(([A-Za-z][^.]*?) ?\.{2,} *(-?[0-9]+(?:\.[0-9]+)?)(?![0-9.]) *([A-Za-z][A-Za-z/*^0-9]*)?)");
    std::vector<std::pair<std::string, Printed>> found;
    for (auto it = std::sregex_iterator(line.begin(), line.end(), pair); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        // A label after a number ("Starting value 2.5 s") is part of an
        // expression the pattern cannot read whole.
        const std::string before = line.substr(0, static_cast<std::size_t>(m.position(0)));
        const auto end = before.find_last_not_of(' ');
        if (end != std::string::npos && std::isdigit(static_cast<unsigned char>(before[end]))) continue;
        const std::string rest = line.substr(static_cast<std::size_t>(m.position(0) + m.length(0)));
        const auto next = rest.find_first_not_of(' ');
        if (next != std::string::npos && (std::isdigit(static_cast<unsigned char>(rest[next])) || rest[next] == '-'))
            continue;
        const std::string symbol = symbol_of(m[1].str());
        if (!symbol.empty()) found.emplace_back(symbol, printed(m[2].str(), line));
    }
    return found;
}

// The symbols of each flange and the values printed for them: a flange's
// pages open with "Flange ............. name", and its part ends at the
// component break.
using Symbols = std::map<std::string, std::map<std::string, std::vector<Printed>>>;
Symbols flange_symbols(const std::vector<std::string>& lines) {
    static const std::string kFlangeRow = " Flange ............. ";
    Symbols parts;
    std::string part;
    for (const std::string& line : lines) {
        if (line.find("Component Break") != std::string::npos || line.find("[Section") == 0) {
            part.clear();
            continue;
        }
        if (line.rfind(kFlangeRow, 0) == 0) {
            part = line.substr(kFlangeRow.size());
            continue;
        }
        if (part.empty()) continue;
        for (auto& [symbol, value] : labelled_values(line)) parts[part][symbol].push_back(value);
    }
    return parts;
}

// The symbols printed with two values on one flange's pages.
std::vector<std::string> two_valued(const Symbols& parts) {
    std::vector<std::string> faults;
    for (const auto& [part, symbols] : parts)
        for (const auto& [symbol, values] : symbols)
            for (const Printed& v : values)
                if (!same(v, values.front())) {
                    faults.push_back(part + ": " + symbol + " printed as\n    " + values.front().line + "\n    " + v.line);
                    break;
                }
    return faults;
}

TEST(FlangeSymbols, TheReaderFindsASymbolWithTwoValues) {
    // Rows as the body-flange pages print them: "a" twice with two values
    // is the fault; "aD" twice alike, a design and test row, and a label
    // ending in a word are not.
    const std::vector<std::string> lines = {
        " Flange ............. Front cover flange",
        " Lever arm a ........ 45.2 mm           Gasket lever arm aD .... 27 mm",
        " Bolt force FSB ..... 1501.00             1951.30",
        " Seating force ................................    1522.11",
        " Flange ............. Front cover flange",
        " Lever arm aD ....... 27 mm             Lever arm aF ........... 40.2 mm",
        " Lever arm a ........ 47.2 mm           Ring-only lever arm .... 37 mm",
        " Bolt force FSB ..... 1501 kN",
        " Seating force ................................    1651.10",
        " Hub height H - x ... 61.98 mm          Hub dimension x ........ 33.02 mm",
        " Ring thickness hF .. 2.2188 in         Starting value 2.5 s ... 1.4063 in",
        " Cover thickness s .. 0.5625 in",
        "------------------------- Component Break --------------------------",
        " Lever arm a ........ 12 mm",
    };
    const Symbols parts = flange_symbols(lines);
    ASSERT_EQ(parts.size(), 1u);
    const auto& symbols = parts.at("Front cover flange");
    EXPECT_EQ(symbols.at("a").size(), 2u);  // the row after the break belongs to no flange
    EXPECT_EQ(symbols.at("aD").size(), 2u);
    EXPECT_EQ(symbols.at("FSB").size(), 1u);  // the two-column row is left out
    EXPECT_EQ(symbols.count("force"), 0u);
    EXPECT_EQ(symbols.at("x").size(), 1u);  // "H - x" is an expression, not x
    EXPECT_EQ(symbols.at("s").size(), 1u);  // nor is "2.5 s"
    const std::vector<std::string> faults = two_valued(parts);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find(": a printed as"), std::string::npos) << faults[0];
    // A value printed to fewer digits is the same value: 1.44 and 1.4366.
    EXPECT_TRUE(same(printed("1.44", ""), printed("1.4366", "")));
    EXPECT_FALSE(same(printed("2.64", ""), printed("2.67", "")));
}

TEST(FlangeSymbols, EveryExampleFlangePrintsOneValuePerSymbol) {
    for (const std::string& name : shipped_example_names()) {
        const Symbols parts = flange_symbols(example_report_lines(name));
        for (const std::string& fault : two_valued(parts)) ADD_FAILURE() << name << ".ZTO, " << fault;
    }
}

}  // namespace
