// The entry points and the main program: order of the steps, the results file,
// the state a second call starts from, and the tube-layout context.
#include <gtest/gtest.h>

#include <filesystem>

#include "common/component_master.h"
#include "common/io_units.h"
#include "common/report_language.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/run_texts.h"
#include "services/host_interface.h"
#include "engine/qel.h"
#include "test_support.h"

namespace {

const char* kStart = "VANTO -> Starting the QEL calculation...";
const char* kDone = "VANTO -> QEL calculation is done.";

// The least interface file a run reads without complaint: the host's mark
// that the input holds enough data to design from (item 4982).
const char* kMinimalInput =
    "\"E101 test exchanger\"\n"
    "\"MolvaTech/Z-TOR\"\n"
    "\"[BeginApplication]\",\"VANTO\",\"\",\"\",0,1\n"
    "\"[Input-Scalar]\",\"\",\"\",\"\",0,0\n"
    "\"Input check\",\"\",\"\",\"1\",4982,1\n"
    "\"[Input-Array]\",\"\",\"\",\"\",0,0\n"
    "\"[Results-Scalar]\",\"\",\"\",\"\",0,0\n";

class EntryPoints : public ::testing::Test {
protected:
    void SetUp() override {
        capture_host();
        write_file(work.file("E101.ZTT"), kMinimalInput);
    }
    TempFolder work;
    ScopedTmpdir temp;

    void run(const std::string& results) {
        const std::string input = work.file("E101.ZTT");
        QEL(0, QEL_STAGED_INSTALL, input.c_str(), "batch", "E101", results.c_str());
    }
};

TEST_F(EntryPoints, MainProgramRunsItsStepsBetweenTheTwoHostTexts) {
    run(work.file("E101.ZTR"));
    // Expected order: start text, calculation driver (its entry and exit
    // trace lines), end-of-calculation service, done text.
    std::vector<std::string> order;
    for (const auto& l : host_lines()) {
        if (l.channel == HOST_MESSAGE) order.push_back(l.text);
        if (l.channel == HOST_TRACE && l.text.find("B_bmain1") != std::string::npos) order.push_back("calc");
        if (l.channel == HOST_END_OF_CALCULATION) order.push_back("end-of-calculation");
    }
    const std::vector<std::string> expected = {kStart, "calc", "calc", "end-of-calculation", kDone};
    EXPECT_EQ(order, expected);
}

TEST_F(EntryPoints, ResultsPathInAMissingFolderStillCompletesSilently) {
    const std::string results = work.file("no-such-folder/E101.ZTR");
    run(results);
    EXPECT_EQ(host_texts(HOST_MESSAGE), (std::vector<std::string>{kStart, kDone}));
    EXPECT_TRUE(host_texts(HOST_CONSOLE).empty());
    EXPECT_TRUE(host_texts(HOST_UNOPENABLE_FILE).empty());
    EXPECT_FALSE(std::filesystem::exists(results));
}

TEST_F(EntryPoints, ResultsFileIsAppendedNotReplaced) {
    const std::string results = work.file("E101.ZTR");
    write_file(results, "earlier line\n");
    run(results);
    run(results);
    EXPECT_EQ(read_file(results).rfind("earlier line\n", 0), 0u);
}

TEST_F(EntryPoints, SecondCallStartsFromTheLoadTimeState) {
    run(work.file("E101.ZTR"));
    // Leave values behind as a finished design would.
    ZOD(comp::kFloatingHeadFactorB) = 24.0f;  // a slot the input does not fill
    EXCHANGER_TYPE() = 3.0f;
    RUN_CONTROL(rc::kRound1) = 5.0f;
    RUN_CONTROL(rc::kReportCounter) = 4.0f;
    RAW_INPUT(454) = 24.0f;  // an item the input file does not give
    HOST_INTERFACE.layout_context = 77;

    run(work.file("E101.ZTR"));
    EXPECT_EQ(ZOD(comp::kFloatingHeadFactorB), 0.0f);
    // From this input's end codes (bonnets: fixed tubesheets), not the 3 left behind.
    EXPECT_EQ(EXCHANGER_TYPE(), 1.0f);
    // Set afresh for the input's US customary units (1/16 in), not the value left behind.
    EXPECT_EQ(RUN_CONTROL(rc::kRound1), 0.0625f);
    EXPECT_EQ(HOST_INTERFACE.layout_context, 0);
    // Kept across calls: the report counter alone (which this run's output
    // pass advances by one). An item the input does not give reads 0 again.
    EXPECT_EQ(RUN_CONTROL(rc::kReportCounter), 5.0f);
    EXPECT_EQ(RAW_INPUT(454), 0.0f);
}

TEST_F(EntryPoints, QeltlKeepsItsContextAndItsOwnCopyOfTheInstallFolder) {
    std::string install = "/opt/vanto/";
    const std::intptr_t context = 0x5eed;
    const std::string input = work.file("E101.ZTT");
    QELTL(0, install.c_str(), input.c_str(), "batch", "E101", work.file("E101.ZTR").c_str(), &context);
    install.assign("overwritten by the host");
    EXPECT_EQ(HOST_INTERFACE.layout_context, 0x5eed);
    EXPECT_TRUE(HOST_INTERFACE.has_layout_install);
    EXPECT_STREQ(HOST_INTERFACE.layout_install, "/opt/vanto/");
    EXPECT_EQ(host_texts(HOST_MESSAGE), (std::vector<std::string>{kStart, kDone}));

    // A run through QEL gives the bridge neither.
    QEL(0, "/opt/vanto/", input.c_str(), "batch", "E101", work.file("E101.ZTR").c_str());
    EXPECT_EQ(HOST_INTERFACE.layout_context, 0);
    EXPECT_FALSE(HOST_INTERFACE.has_layout_install);
}

TEST_F(EntryPoints, WindowHandleIsSignExtendedFrom32Bits) {
    const std::string input = work.file("E101.ZTT");
    QEL(static_cast<std::intptr_t>(0xFFFFFFFEu), "/i/", input.c_str(), "batch", "E101", "");
    EXPECT_EQ(HOST_INTERFACE.window, -2);
}

}  // namespace

namespace {

TEST(RefusedRun, ABadJobNameStopsTheRunBeforeAnyFileIsTouched) {
    capture_host();
    TempFolder work;
    const std::string results = work.file("E101.ZTR");
    const std::string input = work.file("E101.ZTT");
    const std::intptr_t context = 1;
    QEL(0, QEL_STAGED_INSTALL, input.c_str(), "batch", "../../etc/x", results.c_str());
    QELTL(0, QEL_STAGED_INSTALL, input.c_str(), "batch", "", results.c_str(), &context);
    EXPECT_FALSE(std::filesystem::exists(results));
    EXPECT_TRUE(host_texts(HOST_MESSAGE).empty());
    EXPECT_TRUE(host_texts(HOST_END_OF_CALCULATION).empty());
    const std::vector<std::string> expected = {
        "VANTO - Job name \"../../etc/x\" refused: 1 to 15 letters, digits, _ or -",
        "VANTO - The run does not start.",
        "VANTO - Job name \"\" refused: 1 to 15 letters, digits, _ or -",
        "VANTO - The run does not start.",
    };
    EXPECT_EQ(host_texts(HOST_CONSOLE), expected);
}

TEST(RunPath, TheStartUpRunsInEveryRun) {
    capture_host();
    TempFolder work;
    const std::string input = work.file("E101.ZTT");
    QEL(0, QEL_STAGED_INSTALL, input.c_str(), "/brS", "E101", work.file("E101.ZTR").c_str());
    EXPECT_EQ(IO_UNITS(1), 51);
    EXPECT_EQ(IO_UNITS(io::kConsoleInput), 0);
    EXPECT_EQ(RUN_NAMES.run_mode.str(), "/BRS");
    EXPECT_EQ(REPORT_LANGUAGE.str(), "ENG");
}

}  // namespace
