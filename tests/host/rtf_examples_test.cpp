// The RTF report of each shipped example, run as a person would
// (qel --rtf): every formula stands as its formula, no equation key is left.
#include <gtest/gtest.h>

#include <string>

#include "host/host_run.h"
#include "test_support.h"

namespace {

TEST(RtfExamples, EveryFormulaOfTheExamplesReportsIsShown) {
    struct Case {
        const char* name;
        std::string formula;  // a line part the report must show
    };
    // The saddle base-plate term by its rib count, a nozzle reinforcement
    // or a body-flange ring formula of each example's report. The rib term
    // keeps the column of "Term value" that the 14-character key had.
    const Case cases[] = {
        // "n*(G-tw)" (8) and 17 blanks take the key's 13 columns and its 12 blanks.
        {"BEM_CS", "Rib-length term n*(G-tw)" + std::string(17, ' ') + "Term value"},
        // AES_CS: the hub flanges' ring formula in section A-A (its welding-
        // neck body flanges, 580 = 592 = 4; its shell front flange is
        // designed with the channel flange and has no pages of its own).
        {"AES_CS", "hF(A-A) = SQRT((1.27 * W - Z) / b)"},
        {"AKT_CS", "2*(G-tw)+2*G"},
        {"BEU_CS", "[(sA-c1-c2) * (2 * Ap + As1 - K1/K * As1)]"},
        {"NOBUNDLE", "Ap0 = (Di/2+c1+c2)*(b+di/2+sS)"},
    };
    for (const Case& c : cases) {
        TempFolder work;
        const std::string input = work.file(std::string(c.name) + ".ZTT");
        write_file(input, read_file(std::string(QEL_SOURCE_DIR) + "/examples/" + c.name + ".ZTT"));
        const HostOutcome o = run_qel("--rtf " + input);
        EXPECT_TRUE(run_completed(o.status)) << c.name << "\n" << o.output;
        const std::string rtf = read_file(work.file(std::string(c.name) + ".rtf"));
        ASSERT_FALSE(rtf.empty()) << c.name;
        EXPECT_EQ(rtf.find("EQUATION"), std::string::npos) << c.name;
        EXPECT_NE(rtf.find(c.formula), std::string::npos) << c.name;
        EXPECT_EQ(o.output.find("no formula text"), std::string::npos) << c.name << "\n" << o.output;
    }
}

}  // namespace
