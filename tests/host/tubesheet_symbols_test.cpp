// One value per symbol on the pages of one tubesheet or joint: the tubesheet
// analyses (fixed, U-tube, floating, TEMA, double) and the expansion-joint
// and tube-joint pages print a symbol on many pages; two values for one
// symbol of one part leave the signer unable to tell which the check took.
// Rows that print a value per load case or per condition are left out (their
// columns name the cases); single-valued rows are compared. Read over the
// report of every shipped example.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "part_symbols.h"
#include "report_lines.h"

namespace {

using namespace part_symbols;

// The end a line names as the part its pages go on with ("FRONT TUBESHEET",
// "Rear tubesheet   configuration a", "Both tubesheets, alike"), or empty.
std::string end_named(const std::string& line) {
    for (const char* end : {"FRONT TUBESHEET", "REAR TUBESHEET", "Both tubesheets, alike", "Both ends, each plate"})
        if (line.rfind(std::string(" ") + end, 0) == 0) return end;
    for (const char* end : {" Front tubesheet  ", " Rear tubesheet  "})
        if (line.rfind(end, 0) == 0 && line.find("SA-") == std::string::npos) return std::string(end).substr(1, std::string(end).find("  ") - 1);
    return {};
}

// The symbols of each part of the tubesheet and joint pages: a part runs from
// one component break to the next, and a line naming an end starts that
// end's part.
Symbols tubesheet_symbols(const std::vector<std::string>& lines) {
    Symbols parts;
    bool inside = false;
    int component = 0;
    std::string end;
    std::string knuckle;
    for (const std::string& line : lines) {
        if (line.rfind("[Section Start]", 0) == 0) {
            inside = line.find("DetTubesheets") != std::string::npos;
            continue;
        }
        if (!inside) continue;
        if (line.rfind("[Section End]", 0) == 0) {
            inside = false;
            continue;
        }
        if (line.find("Component Break") != std::string::npos) {
            ++component;
            end.clear();
            knuckle.clear();
            continue;
        }
        if (const std::string named = end_named(line); !named.empty()) {
            end = named;
            knuckle.clear();
        }
        // The curve-factor pages read x / t and x / (Rb - Ra) once per knuckle.
        for (const char* k : {"outer knuckle", "inner knuckle"})
            if (line.find(k) != std::string::npos) knuckle = k;
        const std::string part = "part " + std::to_string(component + 1) + (end.empty() ? "" : ", " + end) +
                                 (knuckle.empty() ? "" : ", " + knuckle);
        for (auto& [symbol, value] : labelled_values(line)) parts[part][symbol].push_back(value);
    }
    return parts;
}

TEST(TubesheetSymbols, TheReaderFindsASymbolWithTwoValues) {
    // Rows as the tubesheet pages print them: "h" twice with two values on
    // one end's pages is the fault; the same symbol on the other end, after
    // the break, or in a row of case columns is not.
    const std::vector<std::string> lines = {
        "[Section Start] DetTubesheets",
        " FRONT TUBESHEET",
        " Tubesheet thickness h ........... 2.125 in",
        " Moment Mts ...................... 1.5   2.5   3.5",
        " Tubesheet thickness h ........... 2.25 in",
        " REAR TUBESHEET",
        " Tubesheet thickness h ........... 1.875 in",
        " Moment Mts ...................... 4.5   5.5   6.5",
        // A value named after a symbol, and products of symbols, are not
        // the symbol: p1 16 beside its test value, a beside F a, S beside Km S.
        " Pressure p1 .... 16 bar               Thermal pressure .. -761.25 bar",
        " Test of p1 ..... 22.88 bar            Largest pressure .. 261.71 bar",
        " Lever arm a ..................... 30.5 mm",
        " Moment F a ...................... 17008508 N*mm",
        " S1 ............. 14052 psi           <=  S ..... 15000 psi",
        " S3 + S4 ........ 25114 psi           <=  Km S .. 45000 psi",
        // Each knuckle its own x.
        " Chart 2, outer knuckle ro + t/2 . x         1.125 in",
        " x / t ............................           4.5000",
        " Chart 2, inner knuckle ri + t/2 . x         1.0625 in",
        " x / t ............................           4.2500",
        "------------------------- Component Break --------------------------",
        " Joint diameter Dj ............... 39.0 in",
        "------------------------- Component Break --------------------------",
        " Joint diameter Dj ............... 36.625 in",
        "[Section End]",
        " Joint diameter Dj ............... 12.0 in",
    };
    const Symbols parts = tubesheet_symbols(lines);
    ASSERT_EQ(parts.size(), 6u);
    EXPECT_EQ(parts.at("part 1, FRONT TUBESHEET").at("h").size(), 2u);
    EXPECT_EQ(parts.at("part 1, FRONT TUBESHEET").count("Mts"), 0u);  // case columns
    EXPECT_EQ(parts.at("part 1, REAR TUBESHEET").at("h").size(), 1u);
    EXPECT_EQ(parts.at("part 1, REAR TUBESHEET").at("p1").size(), 1u);
    EXPECT_EQ(parts.at("part 1, REAR TUBESHEET").at("Test of p1").size(), 1u);
    EXPECT_EQ(parts.at("part 1, REAR TUBESHEET").at("a").size(), 1u);
    EXPECT_EQ(parts.at("part 1, REAR TUBESHEET").at("F a").size(), 1u);
    EXPECT_EQ(parts.at("part 1, REAR TUBESHEET").at("S").size(), 1u);
    EXPECT_EQ(parts.at("part 1, REAR TUBESHEET").at("Km S").size(), 1u);
    EXPECT_EQ(parts.at("part 1, REAR TUBESHEET, outer knuckle").at("x / t").size(), 1u);
    EXPECT_EQ(parts.at("part 1, REAR TUBESHEET, inner knuckle").at("x / t").size(), 1u);
    EXPECT_EQ(parts.at("part 3").at("Dj").size(), 1u);  // the row after the section is no part's
    const std::vector<std::string> faults = two_valued(parts);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_NE(faults[0].find("FRONT TUBESHEET: h printed as"), std::string::npos) << faults[0];
}

TEST(TubesheetSymbols, EveryExampleTubesheetAndJointPrintsOneValuePerSymbol) {
    for (const std::string& name : shipped_example_names()) {
        const Symbols parts = tubesheet_symbols(example_report_lines(name));
        for (const std::string& fault : two_valued(parts)) ADD_FAILURE() << name << ".ZTO, " << fault;
    }
}

}  // namespace
