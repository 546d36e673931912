// Change codes in a whole run: handed in with the interface file, applied by
// the calculation driver and again by the output driver, with an include file
// beside the input.
#include <gtest/gtest.h>

#include <string>

#include "common/component_master.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "engine/qel.h"
#include "interface_files.h"
#include "test_support.h"

namespace {

std::size_t count_of(const std::vector<std::string>& texts, const std::string& text) {
    std::size_t n = 0;
    for (const std::string& t : texts) n += t == text ? 1 : 0;
    return n;
}

std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

TEST(ChangeCodesInARun, BothDriversApplyThemAndAFaultReachesTheHostOnce) {
    ScopedTmpdir tmp;  // the run's scratch files
    capture_host();
    TempFolder work;
    const std::string input = work.file("E101.ZTT");
    const std::string results = work.file("E101.ZTR");
    write_file(work.file("INC1.ZTI"), "SCOT=0.3125\n");
    const std::string arrays = header(18001, "3") + element("MEAS 2") +
                               element("SHTH=0.5,FILE=INC1,XXXX=10") + element("MEAS=2");
    // Item 4982 gives the run enough data to pass set-up.
    write_file(input, interface_file(item(1, "1") + item(4982, "1"), arrays));
    QEL(0, QEL_STAGED_INSTALL, input.c_str(), "batch", "E101", results.c_str());

    const auto trace = host_texts(HOST_TRACE);
    EXPECT_EQ(count_of(trace, " B_CHANGE - Processing change codes"), 2u) << "calculation and output drivers";
    EXPECT_EQ(RAW_INPUT(456), 0.5f);
    EXPECT_EQ(RAW_INPUT(357), 0.3125f);
    EXPECT_EQ(UNIT_SYSTEM(), 2.0f) << "MEAS=2 over US customary input converts it to SI";

    const auto console = host_texts(HOST_CONSOLE);
    EXPECT_EQ(count_of(console, "+++ Tracing option on +++"), 1u);
    EXPECT_EQ(count_of(console, "VANTO - in change-code line 1:"), 1u);
    EXPECT_EQ(count_of(console, " MEAS 2"), 1u);
    const std::string lines = read_file(results);
    EXPECT_EQ(occurrences(lines, "Message,Error;2005; 0;1.000000; 0;3.000000; 0,0\n"), 1u) << lines;
    EXPECT_EQ(occurrences(lines, "2005"), 1u) << lines;
}

}  // namespace
