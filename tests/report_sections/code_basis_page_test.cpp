// The code basis the report opens with: one line per design code saying
// which rules size the pressure parts, the parts of other rules, and the
// allowable stresses of an ASME Division 2 run; every line fits the page.
#include <gtest/gtest.h>

#include <string>

#include "common/component_master.h"
#include "common/message_table.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "report/line_composer.h"
#include "report_sections/main_components/code_basis_page.h"
#include "report_sections/page_fixture.h"

namespace {

struct Case {
    std::int64_t code, division, rules, division_class, division_1_allowables;
    const char* name;
    const char* parts;
    const char* other;
    const char* allowables;
    CodeBasisParts pages = {false, true};  // tube joints with pages, no bellows
};

// The lines every ASME run of one division shares.
const char* const kDiv1 = "ASME Section VIII, Division 1";
const char* const kDiv2 = "ASME Section VIII, Division 2";
const char* const kAsmeParts = "Pressure parts: AD 2000 rules (B 1-B 9, S 3) at the ASME allowable stress";
const char* const kDiv2Rules = "ASME rules: tubesheets 4.18, saddles 4.15, tube joints 4.18";
const char* const kStandards = "Also on the pages: TEMA RCB, AISC support steel, ASCE 7-05 wind and seismic";
const char* const kSaddlesAndStandards =
    "Saddles Zick (VIII-2 4.15); TEMA RCB, AISC steel, ASCE 7-05 wind and seismic";

// Design codes 1 (both divisions), 2, 3 and 4; tubesheet rules 1 (the code's
// analysis), 2 (TEMA only: no tubesheet among the ASME parts) and 0 (no bundle).
const Case kCases[] = {
    {1, 1, 1, 1, 0, kDiv1, kAsmeParts, "ASME rules: tubesheets UHX, tube joints App. A", ""},
    {1, 1, 1, 1, 0, kDiv1, kAsmeParts,
     "ASME rules: tubesheets UHX, tube joints App. A, bellows App. 26", "", {true, true}},
    {1, 1, 2, 1, 0, kDiv1, kAsmeParts, "ASME rules: tube joints App. A, bellows App. 26", "", {true, true}},
    // U-tubes under TEMA rules only, no bellows: no part of ASME rules but
    // the saddles.
    {1, 1, 2, 1, 0, kDiv1, kAsmeParts, "ASME rules: saddles Zick (VIII-2 4.15)", "", {false, false}},
    // Division 2: a U-tube bundle has no joint page and the bellows rule is
    // named only where a bellows is built, as VIII-1 Appendix 26, the rule
    // its pages apply (the saddles then stand on the standards line).
    {1, 2, 1, 1, 0, kDiv2, kAsmeParts, "ASME rules: tubesheets 4.18, saddles 4.15",
     "Allowable stresses: Class 1, the Division 1 values of II-D Table 1A", {false, false}},
    {1, 2, 1, 1, 0, kDiv2, kAsmeParts, "ASME rules: tubesheets 4.18, tube joints 4.18, bellows VIII-1 App. 26",
     "Allowable stresses: Class 1, the Division 1 values of II-D Table 1A", {true, true}},
    // No tube bundle: no tubesheets, joints or bellows.
    {1, 1, 0, 1, 0, kDiv1, kAsmeParts,
     "ASME rules: saddles Zick (VIII-2 4.15)", ""},
    {2, 1, 0, 1, 0, "CODAP (design code 2)", "Pressure parts: AD 2000 rules (B 1-B 9, S 3) at the CODAP strength value",
     "Saddles: Zick (ASME VIII-2 4.15)", ""},
    // Division 2 Class 1 (item 1998 below 3) keeps the Division 1 values of
    // Table 1A and records no 969.
    {1, 2, 1, 1, 0, kDiv2, kAsmeParts, kDiv2Rules,
     "Allowable stresses: Class 1, the Division 1 values of II-D Table 1A"},
    // Class 2 (1998 = 3) reads Table 5A; with materials the set holds no
    // Table 5A line for (969) it says they keep their Division 1 values.
    {1, 2, 1, 3, 16, kDiv2, kAsmeParts, kDiv2Rules,
     "Allowable stresses: Class 2, Table 5A; Division 1 where none ships (969)"},
    {1, 2, 1, 3, 0, kDiv2, kAsmeParts, kDiv2Rules,
     "Allowable stresses: Class 2, the Table 5A values of II-D"},
    // The Division 2 of the editions before the classes (1998 = 4).
    {1, 2, 1, 4, 16, kDiv2, kAsmeParts, kDiv2Rules,
     "Allowable stresses: Division 1 values where no Division 2 value ships (969)"},
    {1, 2, 1, 4, 0, kDiv2, kAsmeParts, kDiv2Rules,
     "Allowable stresses: the Division 2 values of the material set"},
    {2, 1, 1, 1, 0, "CODAP (design code 2)", "Pressure parts: AD 2000 rules (B 1-B 9, S 3) at the CODAP strength value",
     "Tubesheets AD 2000 B 5; saddles Zick (VIII-2 4.15)", "", {false, false}},
    // A CODAP bellows has no Appendix 26 page (the tubesheet summary names
    // AD 2000 B 13).
    {2, 1, 1, 1, 0, "CODAP (design code 2)", "Pressure parts: AD 2000 rules (B 1-B 9, S 3) at the CODAP strength value",
     "Tubesheets AD 2000 B 5; saddles Zick (VIII-2 4.15)", "", {true, false}},
    {3, 1, 1, 1, 0, "AD 2000 (design code 3)",
     "Pressure parts: AD 2000 rules (B 1-B 13, S 3), K the yield strength, S 1.5",
     "Saddles: Zick (ASME VIII-2 4.15)", ""},
    // The division item does not apply outside design code 1.
    {4, 2, 1, 1, 0, "EN (design code 4)", "Pressure parts: AD 2000 rules (B 1-B 9, S 3) at the EN strength value",
     "ASME rules: tubesheets UHX, tube joints App. A", ""},
};

TEST(CodeBasis, EachDesignCodeSaysWhichRulesSizeThePressureParts) {
    for (const Case& c : kCases) {
        const CodeBasisLines lines = code_basis_lines(c.code, c.division, c.rules, c.division_class, c.division_1_allowables, c.pages);
        EXPECT_EQ(lines.code, c.name) << c.code;
        EXPECT_EQ(lines.parts, c.parts) << c.code;
        EXPECT_EQ(lines.other, c.other) << c.code << " rules " << c.rules;
        EXPECT_EQ(lines.allowables, c.allowables) << c.code << " division " << c.division;
        EXPECT_EQ(lines.test.empty(), !(c.code == 1 && c.division == 2)) << c.code << " division " << c.division;
        // The other standards the pages cite; the saddles' rule on this line
        // where the line of the parts of other rules does not name it.
        const bool saddles_above = std::string(c.other).find("addles") != std::string::npos;
        EXPECT_EQ(lines.standards, saddles_above ? kStandards : kSaddlesAndStandards) << c.code << " rules " << c.rules;
        // Each line stands in one line of the page from column 2.
        for (const std::string& l : {lines.parts, lines.other, lines.allowables, lines.test, lines.standards})
            EXPECT_LE(l.size(), 77u) << l;
    }
}

struct CodeBasisPage : ::testing::Test {
    PageFixture f{"B_DN"};
    CodeBasisPage() {
        B_LINEM(1);
        MESSAGE_TABLE = {};
    }
    ~CodeBasisPage() override { MESSAGE_TABLE = {}; }
};

// The page reads the run: the code family, the division item, the bundle
// and the messages 969 the run recorded.
TEST_F(CodeBasisPage, ThePageTakesTheRunsCodeDivisionAndMessages) {
    CODE_FAMILY() = 1.0f;
    RAW_INPUT(1109) = 2.0f;
    RAW_INPUT(1998) = 3.0f;  // Class 2
    EXCHANGER_TYPE() = 1.0f;
    ZDIMI(slot::kExchanger) = 1.0f;
    MESSAGE_TABLE.component(1) = 11;
    MESSAGE_TABLE.message(1) = 969;
    write_code_basis_page("DO ");
    ASSERT_EQ(f.keys(), std::vector<std::string>{"B_DN0084"});
    const CapturedPage& p = f.pages.front();
    ASSERT_EQ(p.fields.size(), 6u);
    EXPECT_EQ(f.named("B_DN0084", "code"), "ASME Section VIII, Division 2");
    EXPECT_EQ(f.named("B_DN0084", "allowables"), "Allowable stresses: Class 2, Table 5A; Division 1 where none ships (969)");
    // The system's one test rule, Division 1's, stands in a Division 2 run.
    EXPECT_EQ(f.named("B_DN0084", "test"),
              "Test factor 1.3 (UG-99(b)), 1.1 (UG-100) of VIII-1; VIII-2 Part 8 not applied");
    f.expect_templates_match();

    // No tube bundle, design code 4, no message: the saddles alone among the
    // ASME parts and no allowables line.
    f.pages.clear();
    MESSAGE_TABLE = {};
    CODE_FAMILY() = 4.0f;
    EXCHANGER_TYPE() = 5.0f;
    write_code_basis_page("DO ");
    ASSERT_EQ(f.pages.size(), 1u);
    EXPECT_EQ(f.named("B_DN0084", "other"), "ASME rules: saddles Zick (VIII-2 4.15)");
    EXPECT_EQ(f.named("B_DN0084", "allowables"), "");
    EXPECT_EQ(f.named("B_DN0084", "test"), "");
    RAW_INPUT(1109) = 0.0f;
    RAW_INPUT(1998) = 0.0f;
    EXCHANGER_TYPE() = 0.0f;
    ZDIMI(slot::kExchanger) = 0.0f;
    CODE_FAMILY() = 0.0f;
}

// The page names the rules of the parts the run has pages for: a Division 2
// U-tube bundle without a bellows has neither joint nor bellows pages; a
// fixed bundle with a bellows (type 93) has both.
TEST_F(CodeBasisPage, ThePageNamesOnlyTheRulesOfPartsWithPages) {
    CODE_FAMILY() = 1.0f;
    RAW_INPUT(1109) = 2.0f;
    ZDIMI(slot::kExchanger) = 1.0f;
    EXCHANGER_TYPE() = 2.0f;
    write_code_basis_page("DO ");
    EXPECT_EQ(f.named("B_DN0084", "other"), "ASME rules: tubesheets 4.18, saddles 4.15");
    f.pages.clear();
    EXCHANGER_TYPE() = 1.0f;
    ZMAT(comp::kExpansionJoint) = 1.0f;
    ZTYP(comp::kExpansionJoint) = 93.0f;
    write_code_basis_page("DO ");
    EXPECT_EQ(f.named("B_DN0084", "other"), "ASME rules: tubesheets 4.18, tube joints 4.18, bellows VIII-1 App. 26");
    EXPECT_EQ(f.named("B_DN0084", "standards"),
              "Saddles Zick (VIII-2 4.15); TEMA RCB, AISC steel, ASCE 7-05 wind and seismic");
    ZMAT(comp::kExpansionJoint) = 0.0f;
    ZTYP(comp::kExpansionJoint) = 0.0f;
    RAW_INPUT(1109) = 0.0f;
    EXCHANGER_TYPE() = 0.0f;
    ZDIMI(slot::kExchanger) = 0.0f;
    CODE_FAMILY() = 0.0f;
}

}  // namespace
