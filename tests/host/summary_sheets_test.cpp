// The first sheets of a report as a signer reads them: the design
// conditions in the unit of the MAWP list and the test table, the code basis
// naming only the rules its pages apply, the rating of each standard nozzle
// flange and the packed ring bolting's operands under the MAWP list, every
// tubesheet plate in the test table, and the MDMT page's rule and reason.
// One run per example, shared with the other page tests of this binary.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "report_lines.h"

namespace {

bool has_line(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The first line that begins with `start`, or "".
std::string line_starting(const std::vector<std::string>& lines, const std::string& start) {
    for (const std::string& line : lines)
        if (line.rfind(start, 0) == 0) return line;
    return {};
}

// The lines of the pressure-test section: from its MAWP list to the
// section's end.
std::vector<std::string> first_section(const std::vector<std::string>& lines) {
    const auto begin = std::find(lines.begin(), lines.end(), "[Section Start] DetMAWP-MDMT-HY");
    const auto end = std::find(begin, lines.end(), "[Section End]");
    return {begin, end};
}

// The design conditions stand in the unit of the MAWP list and of the test
// table. NEU_DIV2 (SI, input in bar): 10 and 40 bar are 1 and 4 N/mm2, the
// test 1.3 x 1 = 1.3 and 1.3 x 4 = 5.2 N/mm2 (every stress ratio 1), as the
// test table prints them. A design code 3 run keeps bar on its sheet and its
// pages (BEM_AD: 10 and 16 bar).
TEST(SummarySheets, OnePressureUnitFromTheFirstSheetOn) {
    const std::vector<std::string>& neu = example_report_lines("NEU_DIV2");
    EXPECT_TRUE(has_line(neu, " Units ....... SI: pressure and stress N/mm2, temperature C, length mm"));
    EXPECT_TRUE(has_line(neu, " Design pressure, internal ........ P               1 N/mm2          4 N/mm2"));
    EXPECT_TRUE(has_line(neu, " Test pressure, hydrostatic ....... Pt            1.3 N/mm2        5.2 N/mm2"));
    const std::vector<std::string> section = first_section(neu);
    EXPECT_TRUE(has_line(section, " Test pressure, shell side ...................... 1.3 N/mm2"));
    EXPECT_TRUE(has_line(section, " Test pressure, tube side ....................... 5.2 N/mm2"));
    EXPECT_TRUE(has_line(section, "                                  C    N/mm2   N/mm2        C    N/mm2   N/mm2"));

    const std::vector<std::string>& ad = example_report_lines("BEM_AD");
    EXPECT_TRUE(has_line(ad, " Units ....... SI: pressure bar, stress N/mm2, temperature C, length mm"));
    EXPECT_TRUE(has_line(ad, " Design pressure, internal ........ P                10 bar           16 bar"));
}

// A Division 2 U-tube run (NEU_DIV2) has neither a bellows nor a tube-joint
// page: its code basis names the tubesheets and saddles by their Division 2
// numbers, and says where its test factor 1.3 comes from. A bellows run
// (BEM_UC_DIV2) names the bellows rule its pages apply, VIII-1 Appendix 26.
TEST(SummarySheets, TheCodeBasisNamesTheRulesThePagesApply) {
    const std::vector<std::string>& neu = example_report_lines("NEU_DIV2");
    EXPECT_TRUE(has_line(neu, " ASME rules: tubesheets 4.18, saddles 4.15"));
    EXPECT_TRUE(has_line(neu, " Test factor 1.3 (UG-99(b)), 1.1 (UG-100) of VIII-1; VIII-2 Part 8 not applied"));
    EXPECT_TRUE(has_line(neu, " Hydrostatic test     Test factor ....................   1.3"));
    const std::vector<std::string>& bellows = example_report_lines("BEM_UC_DIV2");
    EXPECT_TRUE(has_line(bellows, " ASME rules: tubesheets 4.18, tube joints 4.18, bellows VIII-1 App. 26"));
    EXPECT_FALSE(line_starting(bellows, " BELLOWS EXPANSION JOINT - DESIGN DATA").empty());
}

// Each standard nozzle flange's row names its rating under the list. By hand
// from the B16.5 group 1.1 table of the shipped rating file (psi, F):
// NEU_DIV2 S1, S2 class 150 at 200 C = 392 F: 230 - 0.92 (230 - 200) = 202.4
// psi x 0.006895 = 1.3955 -> 1.396 N/mm2; T1, T2 class 300 at 180 C = 356 F:
// 655 - 0.56 (655 - 635) = 643.8 psi = 4.439 N/mm2. NEP_DIV2 (US) S1, S2
// class 300 at 500 F: 600 psi; T1, T2 class 150 at 150 F: (285 + 260)/2 =
// 272.5 psi; at 70 F 740 and 285 psi.
TEST(SummarySheets, NozzleFlangeRatingsNameTheirStandardClassGroupAndTemperature) {
    const std::vector<std::string> neu = first_section(example_report_lines("NEU_DIV2"));
    EXPECT_TRUE(has_line(neu, " Nozzle flange S1, S2: B16.5 class 150, group 1.1, at 200 C/392 F, 20 C/68 F"));
    EXPECT_TRUE(has_line(neu, " Nozzle flange T1, T2: B16.5 class 300, group 1.1, at 180 C/356 F, 20 C/68 F"));
    EXPECT_NE(line_starting(neu, " Nozzle flange S1 ").find("1.396#"), std::string::npos);
    EXPECT_NE(line_starting(neu, " Nozzle flange T1 ").find("4.439"), std::string::npos);

    const std::vector<std::string> nep = first_section(example_report_lines("NEP_DIV2"));
    EXPECT_TRUE(has_line(nep, " Nozzle flange S1, S2: B16.5 class 300, group 1.1, at 500 F, 70 F"));
    EXPECT_TRUE(has_line(nep, " Nozzle flange T1, T2: B16.5 class 150, group 1.1, at 150 F, 70 F"));
    EXPECT_TRUE(has_line(nep, " Nozzle flange S1         S     500    19600   600.0       70    20000   740.0"));
    EXPECT_TRUE(has_line(nep, " Nozzle flange T1         T     150    20000   272.5       70    20000   285.0"));
}

// The notes under the MAWP list (ratings, operands) keep the list and its
// notes on one sheet where they fit before: no page break between the
// section's start and its first component break.
TEST(SummarySheets, TheMawpListAndItsNotesStayOnTheirSheet) {
    for (const char* example : {"NEU_DIV2", "NEP_DIV2", "BEM_CS"}) {
        const std::vector<std::string> section = first_section(example_report_lines(example));
        const auto end = std::find_if(section.begin(), section.end(), [](const std::string& l) {
            return l.find(" Component Break ") != std::string::npos;
        });
        ASSERT_NE(end, section.end()) << example;
        EXPECT_TRUE(std::none_of(section.begin(), end, [](const std::string& l) {
            return l.find(" Page Break ") != std::string::npos;
        })) << example;
    }
}

// The packed ring bolting's row with its operands: 24 bolts of 0.302 in2
// root area at 25000 psi over the packing annulus pi/4 (31.75^2 - 30.75^2) =
// 49.087 in2: 24 x 0.302 x 25000 / 49.087 = 3691 psi, held to 200 psi, the
// top of the band its ring was chosen in (the row prints 200.0).
TEST(SummarySheets, PackedRingBoltingShowsItsOperands) {
    const std::vector<std::string> nep = first_section(example_report_lines("NEP_DIV2"));
    EXPECT_TRUE(has_line(nep, " Packed ring bolting: p = n Ab S / (pi/4 (Dp**2 - D**2)), the packing thrust:"));
    EXPECT_TRUE(has_line(nep, "   24 x 0.302 in2 x 25000 psi / (pi/4 (31.75**2 - 30.75**2)) = 3691 psi"));
    EXPECT_TRUE(has_line(nep, "   (Dp, D in), held to 200 psi, the top of its ring table's pressure band"));
    EXPECT_NE(line_starting(nep, " Packed ring bolting      S ").find("200.0#"), std::string::npos);
}

// Every tubesheet plate stands in the test table: BEM_DBL's outer plates
// (shell and tube side) and inner plates, each with the allowable stress its
// rating stored (SA-266 Cl. 2 at 400 F: 20000 psi, ASME II-D Table 1A);
// BEM_C2's plates, whose rule stored no allowable stress with their MAWP,
// with dashes that the closing rule explains.
TEST(SummarySheets, TheTestTableListsEveryTubesheetPlate) {
    const std::vector<std::string> dbl = first_section(example_report_lines("BEM_DBL"));
    for (const char* line : {" Front tubesheet          SA-266 Cl. 2 forgings   S   400   20000   20000     1",
                             " Front tubesheet          SA-266 Cl. 2 forgings   T   400   20000   20000     1",
                             " Rear tubesheet           SA-266 Cl. 2 forgings   T   400   20000   20000     1",
                             " Front inner tubesheet    SA-266 Cl. 2 forgings   S   400   20000   20000     1",
                             " Rear inner tubesheet     SA-266 Cl. 2 forgings   S   400   20000   20000     1"})
        EXPECT_TRUE(has_line(dbl, line)) << line;
    EXPECT_TRUE(line_starting(dbl, " --- -:").empty());
    const std::vector<std::string> c2 = first_section(example_report_lines("BEM_C2"));
    EXPECT_TRUE(has_line(c2, " Front tubesheet          P235GH (1.0345) plate   S     -       -       -     -"));
    // Its nozzle boltings, kept out of the ratios, show "-" too: the rule
    // names both reasons.
    EXPECT_TRUE(has_line(c2, " --- -: no stress stored (plate), or test stress below 0.9 yield (bolting) ----"));
    // A run whose plates carry their stresses keeps the plain rule.
    const std::vector<std::string> cs = first_section(example_report_lines("BEM_CS"));
    EXPECT_TRUE(line_starting(cs, " --- -:").empty());
    EXPECT_TRUE(has_line(cs, " Front tubesheet          SA-266 Cl. 2 forgings   S   400   20000   20000     1"));
}

// The MDMT page names the rule a part's MDMT comes from under the run's
// code and division and says why no part and not the vessel has one.
TEST(SummarySheets, TheMdmtPageNamesItsRuleAndWhyNoPartHasOne) {
    const std::vector<std::string> nep = first_section(example_report_lines("NEP_DIV2"));
    EXPECT_TRUE(has_line(nep, " MINIMUM DESIGN METAL TEMPERATURE (MDMT)          VIII-2 3.11"));
    EXPECT_TRUE(has_line(nep, " thickness or its stress-ratio reduction; UCS-66 of Division 1 is not used."));
    EXPECT_TRUE(has_line(nep, " Vessel MDMT: none worked out, and the input gives none for either side."));
    for (const std::string& line : nep) EXPECT_EQ(line.find("UCS-66.1"), std::string::npos) << line;
    const std::vector<std::string> cs = first_section(example_report_lines("BEM_CS"));
    EXPECT_TRUE(has_line(cs, " MINIMUM DESIGN METAL TEMPERATURE (MDMT)          Figure UCS-66"));
}

}  // namespace
