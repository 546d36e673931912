// The debug dump: a stored section and the master arrays listed on the host
// console from replies on the console input unit; never a wait for a reply.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/io_units.h"
#include "services/file_units.h"
#include "materials/debug_dump.h"
#include "run_folders.h"
#include "test_support.h"

namespace {

const std::string kMenu = "VANTO Debug - M,C (Master Array/Component for DSKIO) or RETURN";

class DebugDump : public ::testing::Test {
protected:
    void SetUp() override {
        capture_host();
        IO_UNITS(io::kConsoleInput) = 55;
        IO_UNITS(io::kReportOutput) = 56;
    }
    void TearDown() override { close_all_units(); }

    // The replies a person would type, one line each.
    void replies(const std::string& lines) {
        const std::string path = f.put(f.work, "replies.txt", lines);
        UnitAttributes text;
        text.existence = FileExistence::kMustExist;
        text.read_only = true;
        ASSERT_EQ(open_unit(55, path, text), kIoOk);
    }
    // The console lines of the dump, without the prompts that precede every
    // read of the console input (">" after the menu, "->" after a question).
    static std::vector<std::string> console() {
        std::vector<std::string> lines;
        for (const std::string& line : host_texts(HOST_CONSOLE))
            if (line != ">" && line != "->") lines.push_back(line);
        return lines;
    }

    RunFolders f;
};

TEST_F(DebugDump, ABatchRunShowsTheQuestionAndReturns) {
    IO_UNITS(io::kConsoleInput) = 0;
    B_DBGDMP();
    EXPECT_EQ(console(), std::vector<std::string>{kMenu});
}

TEST_F(DebugDump, AConsoleThatGivesNoReplyEndsTheDump) {
    // Nothing open on the console input unit, as in every run of the host.
    B_DBGDMP();
    EXPECT_EQ(host_texts(HOST_CONSOLE), (std::vector<std::string>{kMenu, ">"}));
}

TEST_F(DebugDump, AStoredSectionListsItsFirstRecordOnly) {
    for (int w = 1; w <= 200; ++w) COMPONENT_RECORD(w) = static_cast<float>(w) + 0.5f;
    std::int64_t not_stored = 0;
    DSKIO(store::kStore, store::kFromRecord, 2, 5, not_stored);
    replies("C\n5\nC\n9\n\n");
    B_DBGDMP();

    std::vector<std::string> expected = {kMenu, "Enter Component number -"};
    // Words 1..100, eight to a line, each in 9 columns with 3 decimals, an
    // empty line (shown as one blank) after each full line.
    for (int first = 1; first <= 100; first += 8) {
        std::string line;
        for (int w = first; w < first + 8 && w <= 100; ++w) {
            char field[16];
            std::snprintf(field, sizeof field, "%9.3f", w + 0.5);
            line += field;
        }
        expected.push_back(line);
        if (first + 8 <= 101) expected.push_back(" ");
    }
    expected.insert(expected.end(),
                    {kMenu, "Enter Component number -", " Component information not stored on disk", kMenu});
    EXPECT_EQ(console(), expected);
    EXPECT_EQ(expected.size(), 2u + 13u + 12u + 4u);
}

TEST_F(DebugDump, MasterArraysOfARange) {
    ZTYP(comp::kRearCoverFlange) = 21.0f;
    ZOD(comp::kRearCoverFlange) = 24.0f;
    ZDIMJ(comp::kRearCoverFlange) = 1.5f;
    ZTYP(comp::kRearTubesheet) = -1.0f;  // nothing above 0: not listed
    ZDIMC(comp::kShellCover) = 123456.0f;    // fills its 12 columns
    ZDIMD(comp::kShellCover) = 12345678.0f;  // does not fit: stars keep the columns
    // Lower-case "c" is a master-array request; the range 20 to 10 lists 20.
    replies("c\n20,10\nM\nA B\n1 200\n");
    B_DBGDMP();

    const std::vector<std::string> heading = {
        "   J      ZTYP         ZMAT        ZOD         ZTKS        ZNO         ZDIMA",
        "          ZDIMB        ZDIMC       ZDIMD       ZDIME       ZDIMF       ZDIMG",
        "          ZDIMH        ZDIMI       ZDIMJ",
    };
    // One blank and J in 3 columns, or four blanks; then fields of 12 with 4 decimals.
    const std::vector<std::string> j20 = {
        "  20     21.0000      0.0000     24.0000      0.0000      0.0000      0.0000",
        "          0.0000      0.0000      0.0000      0.0000      0.0000      0.0000",
        "          0.0000      0.0000      1.5000",
    };
    const std::vector<std::string> j7 = {
        "   7      0.0000      0.0000      0.0000      0.0000      0.0000      0.0000",
        "          0.0000 123456.0000************      0.0000      0.0000      0.0000",
        "          0.0000      0.0000      0.0000",
    };
    std::vector<std::string> expected = {kMenu, "Enter Range -"};
    expected.insert(expected.end(), heading.begin(), heading.end());
    expected.insert(expected.end(), j20.begin(), j20.end());
    // "A B" is no range: the question again.
    expected.insert(expected.end(), {kMenu, "Enter Range -"});
    expected.push_back("Enter Range -");
    expected.insert(expected.end(), heading.begin(), heading.end());
    expected.insert(expected.end(), j7.begin(), j7.end());
    expected.insert(expected.end(), j20.begin(), j20.end());
    // The replies run out: the dump ends at its next question.
    expected.push_back(kMenu);
    EXPECT_EQ(console(), expected);
}

}  // namespace
