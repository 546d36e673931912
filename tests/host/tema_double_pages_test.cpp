// The TEMA fixed-tubesheet, thick expansion joint and double-tubesheet pages
// as an engineer checks them: the four cases in order on every page, each
// value at one rounding, the joint checked against its own column with a
// verdict, the load pressures of the joint named with their unit, the
// thickness built with the requirements it covers, and the ends named. One
// host run of each example (shared with the other page tests).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host_run.h"
#include "report_lines.h"
#include "test_support.h"

namespace tema_double_pages {

// The lines of the page whose title line begins with `title` (its n-th
// such page), up to the next title line of the same kind or 60 lines.
std::vector<std::string> page_lines(const std::vector<std::string>& lines, const std::string& title, int n = 1) {
    for (std::size_t at = 0; at < lines.size(); ++at) {
        if (lines[at].rfind(title, 0) != 0 || --n > 0) continue;
        const std::size_t end = std::min(lines.size(), at + 60);
        return {lines.begin() + static_cast<std::ptrdiff_t>(at), lines.begin() + static_cast<std::ptrdiff_t>(end)};
    }
    return {};
}

bool has(const std::vector<std::string>& page, const std::string& line) {
    return std::find(page.begin(), page.end(), line) != page.end();
}

// Every example: no TEMA page runs its columns 1, 3, 2, 4, and the ligament
// page numbers them as cases, as the other pages do.
TEST(TemaDoublePages, CasesInOrderOnEveryExample) {
    for (const std::string& name : shipped_example_names()) {
        for (const std::string& line : example_report_lines(name)) {
            EXPECT_EQ(line.find("Case 1      Case 3      Case 2      Case 4"), std::string::npos) << name;
            EXPECT_EQ(line.find("Condition                1 (new)     2 (corr.)"), std::string::npos) << name;
        }
    }
}

// BEM_DBL's factors in case order: J = 1 / (1 + Ks / Sj), case 2
// 1 / (1 + 4186903 / 498353) = 0.1064, case 4 1 / (1 + 2804174 / 282574) =
// 0.0915; cases 1 and 3 have no joint (J 1.0, no Sj). The tube stresses at one
// rounding on the summary and on the tube page (-12711, not -12710.8).
TEST(TemaDoublePages, FactorsAndStressesInCaseOrder) {
    const std::vector<std::string>& lines = example_report_lines("BEM_DBL");
    const std::string heading = " Both ends, each plate     ";
    const std::vector<std::string> factors = page_lines(lines, heading + "FACTORS OF THE FOUR CASES");
    EXPECT_TRUE(has(factors, "                              Case 1      Case 2      Case 3      Case 4"));
    EXPECT_TRUE(has(factors, " Joint spring rate Sj              -      498353           -      282574"));
    EXPECT_TRUE(has(factors, " Factor J                        1.0      0.1064         1.0      0.0915"));
    const std::string tubes = " Tubes, most compressive      -12711!      -2500      -11915       -1630";
    EXPECT_TRUE(has(page_lines(lines, heading + "LONGITUDINAL STRESSES"), tubes));
    EXPECT_TRUE(has(page_lines(lines, heading + "TUBE LONGITUDINAL STRESS"), tubes));
    // Ptb of the J = 0 rule: J is above 0 in every case, so the table gives
    // Ptb; the row says so rather than print 0.
    EXPECT_TRUE(has(page_lines(lines, heading + "TUBE SIDE PRESSURE   TEMA"),
                    " Ptb of the J = 0 rule             -           -           -           -"));
    // The joint load page prints W once at the stress table's rounding (711,
    // not 710.6) and refers to a - b instead of printing it again.
    const std::vector<std::string> joint = page_lines(lines, heading + "TUBE-TO-TUBESHEET JOINT LOAD");
    EXPECT_TRUE(has(joint, " Joint load W                    254         711         355         830"));
    EXPECT_FALSE(has(joint, " a - b                          54.1         267        62.3       282.8"));
}

// The joint-column table of BEM_DBL: the joint (type 3, column 8) alone;
// columns 5-7 hold allowables (0.55 x 1874.7 = 1031 lbf at St = 0.1399 x
// 13400 = 1874.7 lbf) but are other joint types' and are left out. Column 8
// holds no efficiency, so the governing W 830 lbf is not checked, said once.
TEST(TemaDoublePages, JointCheckedAgainstItsOwnColumn) {
    const std::vector<std::string> page =
        page_lines(example_report_lines("BEM_DBL"), " Both ends, each plate     ALLOWABLE JOINT LOADS");
    ASSERT_FALSE(page.empty());
    EXPECT_TRUE(has(page, " Tube joint type 3: expanded (efficiency-table column 8)"));
    EXPECT_TRUE(has(page, " Governing joint load W          830 lbf"));
    EXPECT_TRUE(has(page, "  8                             -             -            -             -"));
    EXPECT_TRUE(has(page, " Column 8 (the joint's): no efficiency given, W not checked (Warning 2048)."));
    for (const char* left_out : {"  1 ", "  4 ", "  5 ", "  6 ", "  7 ", "  9 ", " 10 "})
        for (std::size_t k = 5; k < 16 && k < page.size(); ++k)
            EXPECT_NE(page[k].rfind(left_out, 0), 0u) << left_out << ": " << page[k];
}

// The thick joint's load pressures with their names and unit: W of case 1 is
// -Wtp = 129.35 psi, of case 3 Wt1 - Wt2 = 240 - 215.12 = 24.88 psi. The
// allowable factors are those taken: 51300 / 17100 = 3.00 (cases 1, 5-7),
// 25650 / 17100 = 1.50 (cases 2-4). W1 and W3 at one rounding on both pages.
TEST(TemaDoublePages, ThickJointLoadPressuresAndFactors) {
    const std::vector<std::string>& lines = example_report_lines("BEM_DBL");
    const std::vector<std::string> loads = page_lines(lines, " THICK EXPANSION JOINT - LOAD CASES");
    EXPECT_TRUE(has(loads, " Spring rate Kj ..     498353  Input spring rate          -  Pressures in psi"));
    EXPECT_TRUE(has(loads, " P   shell side ..     150.00  Wt1 tube side ..     240.00"));
    EXPECT_TRUE(has(loads, " Wt2 Pt' .........     215.12  Wsp Ps' ........    -72.906  Wtp Pd .   -129.35"));
    EXPECT_TRUE(has(loads, " W           129.35    -72.91     24.88    -48.03     56.44    154.23     81.32"));
    const std::vector<std::string> stresses = page_lines(lines, " THICK EXPANSION JOINT - FLANGE STRESSES");
    EXPECT_TRUE(has(stresses, " Factor on S of \"allow\", cases 1 and 5 to 7 ..............    3.00"));
    EXPECT_TRUE(has(stresses, " Factor on S of \"allow\", cases 2 to 4 ....................    1.50"));
    const std::vector<std::string> data = page_lines(lines, " THICK EXPANSION JOINT - DATA AND ANALYSIS COEFFICIENTS");
    const std::vector<std::string> rate = page_lines(lines, " THICK EXPANSION JOINT - SPRING RATE");
    EXPECT_TRUE(has(data, " G2             2.5443 A22     65.38 W3     1435.0 f5o    0.3864 f4i    0.8144"));
    EXPECT_TRUE(has(data, " A13           -335.62 W1     212.54 S3     0.4815"));
    EXPECT_TRUE(has(rate, "  U1   -3.1564 W1    212.54 U2    2.3726 W2   -299.41 Kc    2.2578 W3    1435.0"));
}

// The corroded thick joint: its outer knuckle grows by the 0.125 in
// allowance, 1.875 + 0.125 = 2.0 in, on the data page as on the curve-factor
// pages (rb = 2.0 + 0.5 / 2 = 2.25 in), under the title of unequal knuckles;
// Kc = F1 C1 Ca / Cb = 1.4242 x 1.5986 x 1.2607 / 1.2380 = 2.3185.
TEST(TemaDoublePages, CorrodedJointKnucklesAsTheRunTookThem) {
    const std::vector<std::string>& lines = example_report_lines("BEM_DBL");
    const std::vector<std::string> data =
        page_lines(lines, " THICK EXPANSION JOINT - DATA AND ANALYSIS COEFFICIENTS", 2);
    EXPECT_TRUE(has(data, "  to    1.0625 Dio   36.875 ro       2.0 lo       1.0 tb       0.5 ai     3.125"));
    const std::vector<std::string> curve = page_lines(lines, " THICK EXPANSION JOINT - CURVE FACTOR DATA", 2);
    EXPECT_TRUE(has(curve, " ro + t/2 ......................... rb        2.25 in"));
    const std::vector<std::string> unequal = page_lines(lines, " THICK EXPANSION JOINT - CURVE FACTOR, UNEQUAL KNUCKLES");
    EXPECT_TRUE(has(unequal, " Outer knuckle radius ............. ro        2.0 in"));
    EXPECT_TRUE(has(unequal, " Kc = F1 C1 Ca k1 k2 / Cb .........           2.3185"));
}

// The thickness built, 1.875 in = the corroded case 4's 1.75 in plus the
// plate's one allowance 0.125 in, with the flanged extension's 1.1696 in and
// the TEMA minimum 0.5625 in it also covers; the first sheet says the
// exchanger has double tubesheets, and the double-tubesheet page which end
// it shows.
TEST(TemaDoublePages, ThicknessBuiltAndTheEndsNamed) {
    const std::vector<std::string>& lines = example_report_lines("BEM_DBL");
    const std::vector<std::string> ligament =
        page_lines(lines, " Both ends, each plate     LIGAMENT EFFICIENCY AND THICKNESSES");
    EXPECT_TRUE(has(ligament, " Required thickness           1.5625      1.6875       1.375        1.75"));
    EXPECT_TRUE(has(ligament, " Thickness built .................. 1.875 in"));
    EXPECT_TRUE(has(ligament, " Flanged extension, required tr ... 1.1696 in"));
    EXPECT_TRUE(has(ligament, " TEMA minimum thickness ........... 0.5625 in"));
    EXPECT_TRUE(has(lines, " Exchanger ... BEM, size 23-192 in, TEMA class B: fixed double tubesheets"));
    const std::vector<std::string> ring = page_lines(lines, " DOUBLE TUBESHEET - TYPE 2, CONNECTING RING WELDED");
    EXPECT_TRUE(has(ring, " The front end's plates (11 and 13); the rear end's pair is taken alike."));
    // The ring's bore as the rule sets it, max(D 23.5, tube limit 22.8125 +
    // 2) = 24.8125 in, beyond the inner plate's 24.0 in rim: the page says so.
    EXPECT_TRUE(has(ring, " Bore, larger of D, tube limit + margin . Dc 24.8125 in outside plate 2's rim"));
}

}  // namespace tema_double_pages
