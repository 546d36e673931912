// One value per symbol on the pages of one flange: a symbol that two rows of
// a flange's pages print with two values ("Lever arm a 45.2 mm" on one page,
// "Lever arm a 47.2 mm" on the next) leaves the signer unable to tell which
// the calculation took. Read over the report of every shipped example.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "part_symbols.h"
#include "report_lines.h"

namespace {

using namespace part_symbols;

// The symbols of each flange and the values printed for them: a flange's
// pages open with "Flange ............. name", and its part ends at the
// component break.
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
