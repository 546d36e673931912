// The tubesheet pages of the shipped examples' reports as the host writes
// them: each field the reading of the printed reports found unclear (an
// internal word for a symbol, a label that does not say what its value is,
// one value at two roundings) stands in its line as it should, in US
// customary units and in SI where the page serves both.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "host_run.h"
#include "report_lines.h"
#include "test_support.h"

namespace tubesheet_pages {

struct PageField {
    const char* example;
    const char* page;  // the page's title line begins with it
    const char* line;  // the field's line, whole
};

// The line stands, whole, within a page and a half after the page's title.
bool on_page(const PageField& f) {
    constexpr std::size_t kPageLines = 100;
    const std::vector<std::string>& lines = example_report_lines(f.example);
    for (std::size_t at = 0; at < lines.size(); ++at) {
        if (lines[at].rfind(f.page, 0) != 0) continue;
        const std::size_t end = std::min(lines.size(), at + kPageLines);
        for (std::size_t k = at; k < end; ++k)
            if (lines[k] == f.line) return true;
    }
    return false;
}

const PageField kFields[] = {
    // The elastic-plastic factors under their symbols fact_s, fact_c (not the
    // words "facts", "factc"), with what they are. BEM_BELLOWS case 1:
    // E*s = Es fact_s = 28,300,000 x 0.8501 = 24,058,588 psi (the factor
    // unrounded), printed as a modulus to four significant digits: 24,060,000.
    {"BEM_BELLOWS", " ELASTIC-PLASTIC SHELL AND CHANNEL, DESIGN CASES",
     " fact_s, fact_c: shell and channel elastic-plastic factors, E*s = Es fact_s"},
    {"BEM_BELLOWS", " ELASTIC-PLASTIC SHELL AND CHANNEL, DESIGN CASES",
     " Case   fact_s   fact_c         E*s         E*c          ks        kc  lambda s"},
    {"BEM_BELLOWS", " ELASTIC-PLASTIC SHELL AND CHANNEL, DESIGN CASES",
     "  1       0.85        1    24060000    27700000       51363         0   3475179"},
    // SI (kgf/mm2): BEM_MTJ's shell factor 0.8407 on Es 19,888 kgf/mm2 gives
    // E*s = 19,888 x 0.8407 = 16,720 (16,719 with the factor unrounded; four
    // significant digits as every modulus prints: 16,720 kgf/mm2).
    {"BEM_MTJ", " ELASTIC-PLASTIC SHELL AND CHANNEL",
     " Shell factor  1.4 - 0.4 |sigma_s,b|/S*s ..... fact_s          0.8407"},
    {"BEM_MTJ", " ELASTIC-PLASTIC SHELL AND CHANNEL",
     " Reduced shell modulus  Es fact_s ............ E*s         16720 kgf/mm2"},
    // The floating tubesheet's step page of Division 2 (AEW_DIV2).
    {"AEW_DIV2", " FLOATING TUBESHEET - SHELL COEFFICIENTS",
     " E*s = Es fact_s (fact_s: shell factor of the stress table; 1: Es)"},
    // The tube stress allowable says what it is: BEM_CS governs in an
    // operating case, where UHX-13.5.10 allows 2 St = 2 x 13,400 = 26,800
    // psi; AKT_CS (SI) in a design case, St itself.
    {"BEM_CS", " TUBE STRESSES", " Allowable tube stress ........................ 2 St          26800 psi"},
    {"AKT_CS", " TUBE STRESSES", " Allowable tube stress ........................ St            92.39 N/mm2"},
    // BKM_2D: Ks,t = Ks / (Nt Kt), lbf/in over lbf/in, a ratio without a unit;
    // the shell cylinder's Ke above 1E8 lbf/in in digits as Kc, Kb and Ks
    // (not "0.1313E+09 lbf/i", cut at the field's end).
    {"BKM_2D", " UHX-13.5.2  AXIAL STIFFNESS OF THE SHELL OF TWO DIAMETERS",
     " Ks,t = Ks / (Nt Kt) .......................... Ks,t          0.4322"},
    {"BKM_2D", " UHX-13.5.2  AXIAL STIFFNESS OF THE SHELL OF TWO DIAMETERS",
     " Shell cylinder at a tubesheet ................ Ke            131276856 lbf/in"},
    // BEM_DIV2: Ct to two decimals on both pages, 156.94 (not 156.9381 on the
    // Johnson-form substitution).
    {"BEM_DIV2", " FIXED TUBESHEET - TUBE BUCKLING, ALLOWABLE, Ct > Ft",
     "         x (1 - 98.655 / (2 x 156.94)), 13400]"},
    // The tubesheet yield says its temperature: BEM_CS governs in operating
    // case 6, whose tubesheet metal temperature is 350 F (the operating load
    // case table); the joint page takes its 30,800 psi at the joint's 400 F.
    {"BEM_CS", " UHX-13.5.9  TUBESHEET SHEAR STRESS",
     " Yield strength of the tubesheet at 350 F     Sy            31300 psi"},
    // SI (kgf/mm2): BEM_MTJ at 200 C.
    {"BEM_MTJ", " UHX-13.5.9  TUBESHEET SHEAR STRESS",
     " Yield strength of the tubesheet at 200 C     Sy            21.71 kgf/mm2"},
};

TEST(TubesheetPages, EachMendedFieldStandsOnItsPage) {
    for (const PageField& f : kFields)
        EXPECT_TRUE(on_page(f)) << f.example << " " << f.page << ": no line\n\"" << f.line << "\"";
}

// No tubesheet page prints the internal words for the elastic-plastic
// factors, in US or SI reports.
TEST(TubesheetPages, NoInternalWordForTheElasticPlasticFactors) {
    for (const char* example : {"BEM_BELLOWS", "AES_DIV2", "BEM_MTJ", "AEW_DIV2", "NEN_RING"})
        for (const std::string& line : example_report_lines(example))
            for (const char* word : {" facts ", " factc ", " facts(", " factc("})
                EXPECT_EQ((line + " ").find(word), std::string::npos) << example << ": " << line;
}

}  // namespace tubesheet_pages
