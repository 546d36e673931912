// Run set-up as far as it is built: the interface file read between the two
// passes of the not-given marks, and a failed read that stops the run before
// the calculation.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/interface_tables.h"
#include "common/raw_input.h"
#include "common/run_texts.h"
#include "common/setup_status.h"
#include "engine/file_units.h"
#include "engine/qel.h"
#include "engine/run_setup.h"
#include "exchange/results_file.h"
#include "interface_files.h"
#include "run_folders.h"

namespace {

class RunSetup : public ::testing::Test {
protected:
    RunFolders f;
    void SetUp() override {
        capture_host();
        RAW_INPUT_BLOCK = {};
        RUN_NAMES.run_kind.assign("2");
        RUN_NAMES.base_name.assign("E101");
    }
    void TearDown() override {
        close_results_file();
        RAW_INPUT_BLOCK = {};
    }
    void input(const std::string& text) { f.put(f.work, "E101.ZTT", text); }
};

TEST_F(RunSetup, NotGivenItemsReadZeroAndGivenZerosReadMinusOne) {
    // An earlier run in the process left values in the marked items.
    RAW_INPUT(14) = 0.25f;
    RAW_INPUT(1384) = 3.0f;
    input(interface_file(item(13, "0") + item(1136, "2.5") + item(3448, "-1") + item(454, "0")));
    KMAIN();
    EXPECT_EQ(SETUP_FAILED(), 0);
    EXPECT_EQ(RAW_INPUT(13), GIVEN_AS_ZERO);  // given as 0
    EXPECT_EQ(RAW_INPUT(14), 0.0f);           // not given: the earlier value is gone
    EXPECT_EQ(RAW_INPUT(1384), 0.0f);
    EXPECT_EQ(RAW_INPUT(1136), 2.5f);
    EXPECT_EQ(RAW_INPUT(3448), -1.0f);
    EXPECT_EQ(RAW_INPUT(454), 0.0f);  // not a marked item: 0 stays 0
    EXPECT_EQ(RAW_INPUT(1), 1.0f);

    // Pass 0 marks the 37 items, pass 1 resolves them, other passes do nothing.
    RAW_INPUT_BLOCK = {};
    B_NOTSET(0);
    int marked = 0;
    for (std::int64_t id = 1; id <= kRawInputItems; ++id)
        if (RAW_INPUT(id) == NOT_GIVEN) ++marked;
    EXPECT_EQ(marked, 37);
    EXPECT_EQ(RAW_INPUT(1085), NOT_GIVEN);
    B_NOTSET(2);
    EXPECT_EQ(RAW_INPUT(1085), NOT_GIVEN);
    B_NOTSET(1);
    EXPECT_EQ(RAW_INPUT(1085), 0.0f);
}

TEST_F(RunSetup, TheInterfaceFileIsReadFromTheWorkFolderAndClosed) {
    input(interface_file(item(454, "24")));
    KMAIN();
    EXPECT_EQ(RAW_INPUT(454), 24.0f);
    EXPECT_EQ(INTERFACE_READ.status, 0);
    EXPECT_FALSE(unit_is_open(54));
    EXPECT_TRUE(std::filesystem::exists(f.work + "E101.ZTT"));
    EXPECT_TRUE(host_texts(HOST_CONSOLE).empty());
    EXPECT_TRUE(host_texts(HOST_FATAL_NOTICE).empty());
}

TEST_F(RunSetup, AMissingFileFailsTheSetUp) {
    open_results_file((f.work + "E101.ZTR").c_str());
    KMAIN();
    close_results_file();
    EXPECT_EQ(SETUP_FAILED(), 1);
    EXPECT_EQ(host_texts(HOST_UNOPENABLE_FILE), std::vector<std::string>{f.work + "E101.ZTT"});
    const std::vector<std::string> expected = {
        "VANTO - Problem reading the interface file E101.ZTT",
        "VANTO - The file cannot be opened.",
        "VANTO - The calculation and the report are skipped.",
    };
    EXPECT_EQ(host_texts(HOST_CONSOLE), expected);
    EXPECT_EQ(host_texts(HOST_FATAL_NOTICE).size(), 1u);
    EXPECT_EQ(read_file(f.work + "E101.ZTR"), "Message,Error;2007; 0;0.000000; 0;1.000000; 0,0\n");
}

TEST_F(RunSetup, AnUnreadableRecordFailsTheSetUpWithItsNumber) {
    open_results_file((f.work + "E101.ZTR").c_str());
    input(interface_file(item(454, "24") + item(455, "23.25.0")));
    KMAIN();
    close_results_file();
    EXPECT_EQ(SETUP_FAILED(), 1);
    ASSERT_EQ(host_texts(HOST_CONSOLE).size(), 3u);
    EXPECT_EQ(host_texts(HOST_CONSOLE)[1], "VANTO - Record 6: the value cannot be read.");
    EXPECT_EQ(read_file(f.work + "E101.ZTR"), "Message,Error;2007; 0;6.000000; 0;5.000000; 0,0\n");
}

// Through the entry point: a run with a bad file neither calculates nor
// reports, and the next run in the process starts afresh.
TEST(MainProgram, AFailedSetUpSkipsTheCalculationAndTheOutput) {
    capture_host();
    TempFolder work;
    const std::string input = work.file("E101.ZTT");
    const std::string results = work.file("E101.ZTR");
    write_file(input, "\"Only a comment\"\n");
    QEL(0, QEL_STAGED_INSTALL, input.c_str(), "batch", "E101", results.c_str());

    auto calculation_lines = [] {
        std::size_t n = 0;
        for (const HostLine& l : host_lines())
            if (l.channel == HOST_TRACE && l.text.find("B_bmain1") != std::string::npos) ++n;
        return n;
    };
    EXPECT_EQ(calculation_lines(), 0u);
    EXPECT_EQ(host_texts(HOST_END_OF_CALCULATION).size(), 1u);
    EXPECT_EQ(host_texts(HOST_MESSAGE), (std::vector<std::string>{"VANTO -> Starting the QEL calculation...",
                                                                  "VANTO -> QEL calculation is done."}));
    ASSERT_EQ(host_texts(HOST_CONSOLE).size(), 3u);
    EXPECT_EQ(host_texts(HOST_CONSOLE)[1], "VANTO - Record 2: the file ends before its header.");
    EXPECT_EQ(read_file(results), "Message,Error;2007; 0;2.000000; 0;2.000000; 0,0\n");

    capture_host();
    write_file(input, interface_file(item(454, "24")));
    QEL(0, QEL_STAGED_INSTALL, input.c_str(), "batch", "E101", results.c_str());
    EXPECT_EQ(calculation_lines(), 2u);
    EXPECT_TRUE(host_texts(HOST_CONSOLE).empty());
    EXPECT_EQ(SETUP_FAILED(), 0);
}

}  // namespace
