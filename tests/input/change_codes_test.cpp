// Change codes: the keyword table, the statements and their special forms,
// include files with their blocks, and faulty statements, which are skipped
// and reported once per run.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "common/change_arrays.h"
#include "common/component_master.h"
#include "common/interface_tables.h"
#include "common/io_units.h"
#include "common/raw_input.h"
#include "common/report_language.h"
#include "common/run_control.h"
#include "common/trace_control.h"
#include "services/message_recorder.h"
#include "services/results_file.h"
#include "input/change_codes.h"
#include "run_folders.h"
#include "test_support.h"

namespace {

// A word of COMPONENT_MASTER by array number (1 ZTYP ... 15 ZDIMJ) and
// component, as the keyword table names its slots.
constexpr std::int64_t slot(int array, int component) { return 200 * (array - 1) + component; }

// ---------------------------------------------------------------------------
// The keyword table. Positions counted by hand through the table's ranges
// (1-200 general data, 201-300 floating head, 301-500 thicknesses and
// nozzles, 501-600 tubesheets and body flanges, 601-700 nozzle details and
// supports, 701-800 elevations); the last entry of each range checks the
// count of everything before it.

struct KeyCase {
    std::int64_t range;
    const char* keyword;
    std::int64_t position;
    std::int64_t identifier;
    std::int64_t slot;
};

const KeyCase kKeyCases[] = {
    {7, "BOLT", 1, 1768, slot(13, 101)},   // first entry: ZDIMH(comp::kFrontTubesheetBolting)
    {7, "XXXX", 3, 0, 123},                // the first XXXX, the trace switch
    {7, "MEAS", 4, 1, 724},                // ZTKS(slot::kShellSide)
    {7, "FBFA", 5, 607, slot(5, 19)},      // body-flange rows follow MEAS
    {7, "WBFG", 18, 776, slot(13, 20)},
    {7, "FNFA", 19, 2391, slot(5, 81)},    // a family: FNFA..FNFJ, ZNO(81..90)
    {7, "FNFJ", 28, 2400, slot(5, 90)},
    {7, "WNFJ", 38, 2685, slot(13, 90)},
    {7, "NZEL", 41, 1807, slot(10, 130)},  // also in range 5; the first one wins
    {7, "SCYL", 93, 457, slot(9, 1)},
    {7, "FILE", 94, 0, 0},                 // the include statement
    {7, "LANG", 104, 24, 929},             // ZNO(slot::kTubesheetShellSide)
    {7, "FFGA", 127, 961, 0},              // last of range 1: no slot
    {2, "BRRE", 215, 211, slot(5, 25)},    // last of range 2
    {7, "RTCJ", 212, 711, slot(5, 32)},    // range 2 holds it before range 4
    {3, "SHTH", 301, 456, slot(4, 1)},
    {3, "NNTD", 339, 0, slot(4, 74)},      // a family without input items
    {3, "NZLJ", 397, 1925, slot(13, 70)},
    {3, "KEID", 422, 555, slot(10, 127)},  // last of range 3
    {4, "RTCJ", 535, 711, slot(5, 32)},
    {4, "FBFA", 540, 607, slot(5, 19)},    // the body-flange rows again
    {4, "FWLE", 579, 916, slot(10, 23)},   // six XXXX follow it
    {5, "NZLA", 611, 1916, slot(13, 61)},
    {5, "NZEL", 628, 1807, slot(10, 130)},
    {5, "SCLG", 650, 364, slot(5, 7)},     // last of range 5
    {6, "EL70", 715, 2270, slot(12, 70)},  // EL69 -> EL70 carries into the tens
    {6, "E160", 740, 2360, slot(12, 160)},
    {6, "XLEN", 741, 2184, slot(11, 184)},  // last of range 6
    {7, "XLEN", 741, 2184, slot(11, 184)},
};

TEST(ChangeKeywords, LookUpGivesPositionItemAndSlot) {
    for (const KeyCase& c : kKeyCases) {
        FixedText<4> keyword(c.keyword);
        std::int64_t identifier = -1;
        std::int64_t position = -1;
        std::int64_t found_slot = -1;
        B_CHGKEY(c.range, keyword, identifier, position, found_slot);
        EXPECT_EQ(position, c.position) << c.keyword << " range " << c.range;
        EXPECT_EQ(identifier, c.identifier) << c.keyword;
        EXPECT_EQ(found_slot, c.slot) << c.keyword;
        std::int64_t attribute = -1;
        B_CHGATT(c.position, attribute);
        EXPECT_EQ(attribute, c.slot) << c.keyword;
    }
}

TEST(ChangeKeywords, LowerCaseIsUpperCasedAndAMissOrAnotherRangeFindsNothing) {
    FixedText<4> keyword("meas");
    std::int64_t identifier = 0, position = 0, found_slot = 0;
    B_CHGKEY(7, keyword, identifier, position, found_slot);
    EXPECT_EQ(keyword, "MEAS");
    EXPECT_EQ(position, 4);

    struct Miss {
        std::int64_t range;
        const char* keyword;
    };
    for (const Miss& m : {Miss{7, "ABCD"}, Miss{1, "SHTH"}, Miss{3, "FILE"}, Miss{8, "BOLT"}, Miss{0, "BOLT"}}) {
        FixedText<4> k(m.keyword);
        identifier = 5;
        position = 5;
        found_slot = 77;
        B_CHGKEY(m.range, k, identifier, position, found_slot);
        EXPECT_EQ(position, 0) << m.keyword;
        EXPECT_EQ(identifier, 0) << m.keyword;
        EXPECT_EQ(found_slot, 77) << m.keyword << ": a miss keeps the slot";
    }
}

// ---------------------------------------------------------------------------
// Applying the change codes.

class ChangeCodes : public ::testing::Test {
protected:
    void SetUp() override {
        capture_host();
        for (std::int64_t k = 1; k <= kIoUnitWords; ++k) IO_UNITS(k) = 50 + k;
        results = folders.root.file("C.ZTR");
        open_results_file(results.c_str());
        UNIT_SYSTEM_SLOT() = 1.0f;
    }
    void TearDown() override { close_results_file(); }

    RunFolders folders;
    std::string results;
    std::int64_t new_units = -1;
    std::int64_t requested = 0;

    void lines(std::initializer_list<const char*> texts) {
        std::int64_t k = 0;
        for (const char* t : texts) CHANGE_CODE_LINES(++k).assign(t);
    }
    void include(const std::string& name, const std::string& text) { folders.put(folders.work, name, text); }
    void change() { B_CHANGE(1, new_units, 7, requested); }

    std::string message_lines() {
        std::fflush(RESULTS_FILE);
        return read_file(results);
    }
    // The message line of a skipped statement: line and reason.
    static std::string skipped(int line, int reason) {
        char text[96];
        std::snprintf(text, sizeof text, "Message,Error;2005; 0;%d.000000; 0;%d.000000; 0,0\n", line, reason);
        return text;
    }
    static std::string trace_word(std::int64_t k) {
        return std::string(TRACE_CONTROL.words.view().substr(static_cast<std::size_t>(4 * (k - 1)), 4));
    }
    // Words 1 and 2 of the first trace line, then words 21 and 22 of the second.
    static std::string trace_lines() { return trace_word(1) + trace_word(2) + " " + trace_word(21) + trace_word(22); }
};

TEST_F(ChangeCodes, UnitStatementAsksForAnotherSystemOnlyWhenItDiffers) {
    RAW_INPUT(1) = 1.0f;
    lines({"MEAS=2"});
    change();
    EXPECT_EQ(new_units, 2);
    EXPECT_EQ(requested, 2);
    EXPECT_EQ(RAW_INPUT(1), 1.0f) << "MEAS writes neither the item nor the slot";
    EXPECT_EQ(UNIT_SYSTEM_SLOT(), 1.0f);

    lines({"MEAS=1"});
    change();
    EXPECT_EQ(new_units, 0);
    EXPECT_EQ(requested, 1);

    lines({""});
    requested = 9;
    change();
    EXPECT_EQ(new_units, 0);
    EXPECT_EQ(requested, 9) << "no MEAS statement leaves it untouched";
}

TEST_F(ChangeCodes, TraceStatementSetsBothTraceLines) {
    lines({"XXXX=10"});
    change();
    EXPECT_EQ(trace_lines(), "TRACDBUG TRACDBUG");
    EXPECT_EQ(ZTYP(slot::kExchanger), 0.0f) << "the trace switch writes nothing else";

    // A value with no area keeps word 2 and copies it.
    TRACE_CONTROL.words.blank();
    TRACE_CONTROL.words.set(5, 'B');
    TRACE_CONTROL.words.set(6, 'C');
    TRACE_CONTROL.words.set(7, 'Y');
    TRACE_CONTROL.words.set(8, 'L');
    lines({"XXXX=8"});
    change();
    EXPECT_EQ(trace_lines(), "TRACBCYL TRACBCYL");

    const char* areas[] = {"BCYL", "BCOV", "SPCF", "TSFI", "RENO", "EPCA", "DSKI"};
    for (int v = 1; v <= 7; ++v) {
        const std::string line = "XXXX=" + std::to_string(v);
        lines({line.c_str()});
        change();
        EXPECT_EQ(trace_word(2), areas[v - 1]) << v;
    }
}

TEST_F(ChangeCodes, AssignmentsWriteItemAndSlotInAnySpelling) {
    struct Case {
        const char* line;
        std::int64_t item;
        std::int64_t word;
        float value;
    };
    const Case cases[] = {
        {"shth=0.5", 456, slot(4, 1), 0.5f},
        {"SHTHICK = 0.75", 456, slot(4, 1), 0.75f},    // the first four characters count
        {"SCOT,0.25", 357, slot(4, 7), 0.25f},         // a comma serves as "="
        {"NNTD=0.3125", 0, slot(4, 74), 0.3125f},      // no input item: only the slot
        {"HEAT=2", 79, 0, 2.0f},                       // no slot: only the item
        {"SHTH=*", 456, slot(4, 1), -10000.0f},        // the default marker is applied as it is
        {"CODE=-2", 2, slot(12, 123), -2.0f},
    };
    for (const Case& c : cases) {
        lines({c.line});
        change();
        if (c.item > 0) {
            EXPECT_EQ(RAW_INPUT(c.item), c.value) << c.line;
        }
        if (c.word > 0) {
            EXPECT_EQ(COMPONENT_MASTER.words(c.word), c.value) << c.line;
        }
    }
    EXPECT_EQ(message_lines(), "");
}

TEST_F(ChangeCodes, StatementsApplyLineByLineInOrder) {
    lines({"SHTH=0.5,SCOT=0.5", "", "SHTH=0.625"});
    change();
    EXPECT_EQ(ZTKS(comp::kShell), 0.625f);
    EXPECT_EQ(ZTKS(comp::kShellCover), 0.5f);
}

TEST_F(ChangeCodes, LanguageNeedsItsInstalledCheckFile) {
    folders.put(folders.install + "DAT/PDA/", "G_ENGLIS.PDA");
    lines({"LANG=1"});
    change();
    EXPECT_EQ(RAW_INPUT(24), 1.0f);
    EXPECT_EQ(ZNO(slot::kTubesheetShellSide), 1.0f);

    // French is not installed; 7 names no language. Neither is written.
    lines({"LANG=2", "LANG=7"});
    change();
    EXPECT_EQ(RAW_INPUT(24), 1.0f);
    EXPECT_EQ(ZNO(slot::kTubesheetShellSide), 1.0f);
    EXPECT_EQ(message_lines(), skipped(1, chg::kLanguage) + skipped(2, chg::kLanguage));

    std::int64_t status = -1;
    B_CHGLAN(1, 1, status);
    EXPECT_EQ(status, 0);
    for (std::int64_t language : {0, 2, 6, 7}) {
        B_CHGLAN(1, language, status);
        EXPECT_EQ(status, 1) << language;
    }
}

// The language statement numbers the languages 1 English, 2 French, 3
// Spanish, 4 German, 5 Italian, 6 Chinese; item 24, which the output driver
// reads, numbers them 1 English, 2 German, 3 Spanish, 4 French, 5 Italian,
// 8 Chinese. Each statement is checked against its own language's file and
// leaves in item 24 the number that names the same language; ZNO(slot::kTubesheetShellSide) keeps
// the statement's number.
TEST_F(ChangeCodes, EachLanguageStatementReachesTheLanguageItNames) {
    const struct {
        int statement;
        const char* check_file;
        const char* language;
        float item24;
    } cases[] = {
        {1, "G_ENGLIS.PDA", "ENG", 1}, {2, "G_FRENCH.PDA", "FRE", 4}, {3, "G_SPANIS.PDA", "SPA", 3},
        {4, "G_GERMAN.PDA", "GER", 2}, {5, "G_ITALIA.PDA", "ITA", 5}, {6, "G_CHINES.PDA", "CHI", 8},
    };
    const std::string pda = folders.install + "DAT/PDA/";
    for (const auto& c : cases) {
        const std::string statement = "LANG=" + std::to_string(c.statement);
        // Its own check file alone: the statement passes.
        for (const auto& other : cases) std::filesystem::remove(pda + other.check_file);
        folders.put(pda, c.check_file);
        RAW_INPUT(24) = 0.0f;
        lines({statement.c_str()});
        change();
        EXPECT_EQ(RAW_INPUT(24), c.item24) << statement;
        EXPECT_EQ(ZNO(slot::kTubesheetShellSide), static_cast<float>(c.statement)) << statement;
        EXPECT_EQ(language_of_input_item(RAW_INPUT(24)), std::string_view(c.language)) << statement;
        // And back: the language's item names it.
        EXPECT_EQ(input_item_of_language(c.language), c.item24) << c.language;

        // Every check file but its own: the statement is refused.
        for (const auto& other : cases) folders.put(pda, other.check_file);
        std::filesystem::remove(pda + c.check_file);
        RAW_INPUT(24) = 0.0f;
        lines({statement.c_str()});
        change();
        EXPECT_EQ(RAW_INPUT(24), 0.0f) << statement << " without " << c.check_file;
    }
}

// ---------------------------------------------------------------------------
// Faulty statements: skipped, reported as message 2005 with the line and the
// reason and on the host console, once per run however often they are met.

TEST_F(ChangeCodes, FaultyStatementIsSkippedAndTheOthersApply) {
    struct Case {
        const char* line;
        std::int64_t reason;
    };
    const Case cases[] = {
        {"SHTH=0.5,MEAS 2", chg::kNoValue},         // a blank in place of "=": no value
        {"SHTH=0.5,FOO=3,SCOT=0.25", chg::kUnknownKeyword},
        {"SHTH=0.5,SCOT=ABC,FCOT=0.25", chg::kNoValue},
        {"SHTH=0.5,MEAS=4", chg::kUnitSystem},
        {"SHTH=0.5,SCOT=1.2.3", chg::kNoValue},
        {"SHTH=0.5,,SCOT=0.25", chg::kBadField},    // an empty field drops the rest of its line
    };
    for (const Case& c : cases) {
        reset_run_state();
        for (std::int64_t k = 1; k <= kIoUnitWords; ++k) IO_UNITS(k) = 50 + k;
        close_results_file();
        write_file(results, "");
        open_results_file(results.c_str());
        ZTKS(comp::kShell) = ZTKS(comp::kFrontHeadCover) = ZTKS(comp::kShellCover) = 0.0f;
        host_lines().clear();

        lines({c.line});
        requested = 0;
        change();
        EXPECT_EQ(ZTKS(comp::kShell), 0.5f) << c.line << ": the statement before stays applied";
        EXPECT_EQ(message_lines(), skipped(1, c.reason)) << c.line;
        const auto console = host_texts(HOST_CONSOLE);
        ASSERT_EQ(console.size(), 3u) << c.line;
        EXPECT_EQ(console[0].rfind("VANTO - Change code skipped: ", 0), 0u) << console[0];
        EXPECT_EQ(console[1], "VANTO - in change-code line 1:");
        EXPECT_EQ(console[2], std::string(" ") + c.line);
    }
    // The statements after a skipped one still apply, except after a field
    // that cannot be read.
    EXPECT_EQ(requested, 0) << "MEAS=4 asks for nothing";
}

TEST_F(ChangeCodes, StatementsAfterASkippedOneApply) {
    lines({"FOO=3,SCOT=0.25", "SCOT=ABC,FCOT=0.375"});
    change();
    EXPECT_EQ(ZTKS(comp::kShellCover), 0.25f);
    EXPECT_EQ(ZTKS(comp::kFrontHeadCover), 0.375f);
}

TEST_F(ChangeCodes, RepeatedFaultIsReportedOncePerRun) {
    lines({"MEAS 2"});
    change();  // the calculation driver's pass
    change();  // the output driver's pass
    EXPECT_EQ(message_lines(), skipped(1, chg::kNoValue));
    EXPECT_EQ(host_texts(HOST_CONSOLE).size(), 3u);
    EXPECT_EQ(requested, 0) << "the faulty MEAS asks for nothing";

    // The same statement on another line is another finding.
    lines({"MEAS 2", "MEAS 2"});
    change();
    EXPECT_EQ(message_lines(), skipped(1, chg::kNoValue) + skipped(2, chg::kNoValue));

    // A new run reports it again.
    reset_run_state();
    lines({"MEAS 2"});
    change();
    EXPECT_EQ(message_lines(), skipped(1, chg::kNoValue) + skipped(2, chg::kNoValue) + skipped(1, chg::kNoValue));
}

// ---------------------------------------------------------------------------
// Include files.

TEST_F(ChangeCodes, IncludeFileIsAppliedWhereItStandsInTheLine) {
    // Main line: SHTH 0.5, then the file (SHTH 0.625, SCOT 0.3125, FCOT
    // 0.25), then SCOT 0.4 again. Applied in order, SHTH ends as the file
    // left it and SCOT as the main line's last statement.
    include("INC1.ZTI", "shth=0.625,SCOT=0.3125\nFCOT=0.25\n");
    lines({"MEAS=2,SHTH=0.5,FILE=INC1,SCOT=0.4"});
    change();
    EXPECT_EQ(new_units, 2);
    EXPECT_EQ(requested, 2);
    EXPECT_EQ(RAW_INPUT(456), 0.625f);
    EXPECT_EQ(ZTKS(comp::kShell), 0.625f);
    EXPECT_EQ(ZTKS(comp::kFrontHeadCover), 0.25f);
    EXPECT_EQ(RAW_INPUT(357), 0.4f);
    EXPECT_EQ(ZTKS(comp::kShellCover), 0.4f);
    EXPECT_EQ(message_lines(), "");

    // The second pass of the run reads the file again from its start.
    ZTKS(comp::kShell) = ZTKS(comp::kFrontHeadCover) = ZTKS(comp::kShellCover) = 0.0f;
    change();
    EXPECT_EQ(ZTKS(comp::kShell), 0.625f);
    EXPECT_EQ(ZTKS(comp::kFrontHeadCover), 0.25f);
    EXPECT_EQ(ZTKS(comp::kShellCover), 0.4f);
}

TEST_F(ChangeCodes, IncludeFileEndsAtItsFirstBlankLine) {
    include("INC2.ZTI", "SHTH=0.5\nSCOT=0.5\n\nFCOT=0.5\n");
    lines({"FILE=INC2"});
    change();
    change();
    EXPECT_EQ(ZTKS(comp::kShell), 0.5f);
    EXPECT_EQ(ZTKS(comp::kShellCover), 0.5f);
    EXPECT_EQ(ZTKS(comp::kFrontHeadCover), 0.0f);
}

TEST_F(ChangeCodes, BlocksFillTheChangeArraysAndTheShellSlots) {
    include("BLK.ZTI",
            "XY,5,6,7\n"
            "8\n"
            "DA,1.5,2*2.5\n"
            "KETH=0.5\n"
            "XR,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30\n"
            "KEOD=0.75\n");
    lines({"FILE=BLK"});
    change();
    // XY: elements 2 to 5, the last from the following line.
    EXPECT_EQ(CHANGE_ARRAY_40(1), 0.0f);
    EXPECT_EQ(CHANGE_ARRAY_40(2), 5.0f);
    EXPECT_EQ(CHANGE_ARRAY_40(3), 6.0f);
    EXPECT_EQ(CHANGE_ARRAY_40(4), 7.0f);
    EXPECT_EQ(CHANGE_ARRAY_40(5), 8.0f);
    EXPECT_EQ(CHANGE_ARRAY_40(6), 0.0f);
    // DA: elements 2 to 4; the keyword on the next line ends the block.
    EXPECT_EQ(CHANGE_ARRAY_30(2), 1.5f);
    EXPECT_EQ(CHANGE_ARRAY_30(3), 2.5f);
    EXPECT_EQ(CHANGE_ARRAY_30(4), 2.5f);
    EXPECT_EQ(ZTKS(comp::kKettleShell), 0.5f) << "KETH after the block is a statement";
    // XR: 17 values from ZTKS(comp::kShell) to ZTKS(comp::kShellCover); ZOD(comp::kShell) takes none; 28 to 30 dropped.
    EXPECT_EQ(ZOD(comp::kShell), 0.0f);
    const float expected[] = {11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27};
    const std::int64_t words[] = {601, 1601, 402, 602, 1602, 403, 603, 1603, 404,
                                  604, 1604, 405, 605, 406, 606, 407, 607};
    for (int k = 0; k < 17; ++k) EXPECT_EQ(COMPONENT_MASTER.words(words[k]), expected[k]) << words[k];
    EXPECT_EQ(ZOD(comp::kKettleShell), 0.75f) << "the line after a full XR block holds statements";
    EXPECT_EQ(message_lines(), "");
}

TEST_F(ChangeCodes, BlockValuesBeyondTheRecordAreReportedOnce) {
    std::string da = "DA";
    for (int k = 1; k <= 32; ++k) da += "," + std::to_string(k);
    include("DA1.ZTI", da + "\n33\n");
    lines({"FILE=DA1"});
    change();
    for (std::int64_t e = 2; e <= 30; ++e) EXPECT_EQ(CHANGE_ARRAY_30(e), static_cast<float>(e - 1)) << e;
    EXPECT_EQ(message_lines(), skipped(1, chg::kBlockFull));
}

TEST_F(ChangeCodes, IncludeNameMustBeAPlainName) {
    // A file that a path-like name would reach, outside the work folder.
    folders.put(folders.root.dir(), "OUT.ZTI", "SHTH=9\n");
    folders.make("work/SUB/");
    folders.put(folders.work + "SUB/", "IN.ZTI", "SHTH=9\n");
    const char* texts[] = {"FILE=../OUT,SCOT=0.5",  "FILE=SUB/IN,SCOT=0.5",    "FILE=SUB\\IN,SCOT=0.5",
                           "FILE=/tmp/OUT,SCOT=0.5", "FILE=OUT.ZTI,SCOT=0.5",   "FILE=NINECHARS,SCOT=0.5",
                           "FILE=MY FILE,SCOT=0.5"};
    int line = 0;
    for (const char* text : texts) CHANGE_CODE_LINES(++line).assign(text);
    change();
    EXPECT_EQ(ZTKS(comp::kShell), 0.0f) << "no file outside the plain names was read";
    EXPECT_EQ(ZTKS(comp::kShellCover), 0.5f) << "the statements after a refused name apply";
    std::string expected;
    for (int k = 1; k <= line; ++k) expected += skipped(k, chg::kIncludeName);
    EXPECT_EQ(message_lines(), expected);
}

TEST_F(ChangeCodes, MissingIncludeFileIsSkipped) {
    lines({"FILE=NONE,SCOT=0.5", "FILE"});
    change();
    EXPECT_EQ(ZTKS(comp::kShellCover), 0.5f);
    EXPECT_EQ(message_lines(), skipped(1, chg::kIncludeMissing) + skipped(2, chg::kIncludeName));
}

TEST_F(ChangeCodes, IncludeFilesNestAndASelfIncludingFileStopsAtTheDepthLimit) {
    include("OUTER.ZTI", "FILE=INNER,SHTH=0.25\n");
    include("INNER.ZTI", "SHTH=0.5,FCOT=0.5\n");
    include("SELF.ZTI", "FILE=SELF,SCOT=0.125\n");
    lines({"FILE=OUTER", "FILE=SELF"});
    change();
    change();
    EXPECT_EQ(ZTKS(comp::kShell), 0.25f) << "the outer file's statement after the inner file";
    EXPECT_EQ(ZTKS(comp::kFrontHeadCover), 0.5f);
    EXPECT_EQ(ZTKS(comp::kShellCover), 0.125f);
    // One report for the whole run, from the deepest file.
    EXPECT_EQ(message_lines(), skipped(2, chg::kIncludeLimit));
    const auto console = host_texts(HOST_CONSOLE);
    ASSERT_EQ(console.size(), 3u);
    EXPECT_EQ(console[1], "VANTO - in include file SELF, line 1 (change-code line 2):");
    EXPECT_EQ(console[2], " FILE=SELF,SCOT=0.125");
}

TEST_F(ChangeCodes, IncludeFilesReadInOneApplicationAreLimited) {
    // 100 files named from one: the first 63 are read (with the one that
    // names them, 64), the others are refused with one report.
    include("LEAF.ZTI", "SCOT=0.5\n");
    std::string fan;
    for (int line = 0; line < 10; ++line) fan += "FILE=LEAF,FILE=LEAF,FILE=LEAF,FILE=LEAF,FILE=LEAF,"
                                                 "FILE=LEAF,FILE=LEAF,FILE=LEAF,FILE=LEAF,FILE=LEAF\n";
    include("FAN.ZTI", fan);
    lines({"FILE=FAN,SHTH=0.5"});
    change();
    change();
    EXPECT_EQ(ZTKS(comp::kShellCover), 0.5f);
    EXPECT_EQ(ZTKS(comp::kShell), 0.5f);
    EXPECT_EQ(message_lines(), skipped(1, chg::kIncludeLimit));
}

TEST_F(ChangeCodes, MainLineKnowsNoBlocks) {
    lines({"XY,5,6", "SHTH=0.5"});
    change();
    EXPECT_EQ(CHANGE_ARRAY_40(2), 0.0f);
    EXPECT_EQ(ZTKS(comp::kShell), 0.5f);
    EXPECT_EQ(message_lines(), skipped(1, chg::kUnknownKeyword) + skipped(1, chg::kUnknownKeyword));
}

}  // namespace

// A value of eleven digits before the point (or after it) reads as 0 in the
// field scanner: the statement is refused by its line and input item (554 the
// kettle's diameter, 456 the shell's thickness) and writes nothing, while ten
// digits are read; the statements after it still apply.
TEST_F(ChangeCodes, AValueOfMoreThanTenDigitsIsRefusedByItsItem) {
    lines({"KEOD=10000000000,SHTH=0.5", "SCOT=0.12345678901", "KEID=9999999999"});
    change();
    EXPECT_EQ(RAW_INPUT(554), 0.0f);
    EXPECT_EQ(ZOD(comp::kKettleShell), 0.0f);
    EXPECT_EQ(RAW_INPUT(456), 0.5f);
    EXPECT_EQ(RAW_INPUT(357), 0.0f);
    EXPECT_EQ(RAW_INPUT(555), 9999999999.0f);
    EXPECT_EQ(message_lines(), "Message,Error;2225; 0;1.000000; 0;554.000000; 0,0\n"
                               "Message,Error;2225; 0;2.000000; 0;357.000000; 0,0\n");
}
