// Every shipped example goes through run set-up without a fault: the items it
// describes land where they belong (given zeros as -1, items it does not give
// as 0), and the hand-over files are written with the sizes of their layouts.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "common/interface_tables.h"
#include "common/raw_input.h"
#include "common/run_texts.h"
#include "common/setup_status.h"
#include "engine/run_setup.h"
#include "run_folders.h"

namespace {

struct Expected {
    std::int64_t item;
    float value;
};

struct Example {
    const char* name;
    std::vector<Expected> items;
    const char* title;   // start of option line 1
    const char* mark_1;  // first nozzle label
};

const Example kExamples[] = {
    {"BEM_CS",
     {{1, 1}, {2, 1}, {7, 150}, {8, 240}, {13, 0.125f}, {14, 0.125f}, {201, 2}, {202, 2}, {203, 1}, {454, 24},
      {1128, 0.75f}, {1152, 2}, {1136, 0}, {4982, 1}, {4983, 1}},
     "BEM",
     "S1 "},
    {"BEU_CS",
     {{1, 2}, {7, 10}, {8, 40}, {13, 1.5f}, {14, 3}, {202, 7}, {454, 610}, {1136, GIVEN_AS_ZERO}, {4982, 1}},
     "BEU",
     "S1 "},
    {"AES_CS", {{1, 1}, {3, 3}, {201, 1}, {202, 5}, {454, 32}, {531, 0.5f}, {1152, 4}, {4983, 1}}, "AES", "S1 "},
    {"AKT_CS", {{1, 2}, {202, 6}, {203, 6}, {454, 914}, {554, 1524}, {1857, 273.1f}, {4982, 1}}, "AKT", "S1 "},
    {"NOBUNDLE", {{1, 1}, {9, 15}, {13, 0.0625f}, {14, 0}, {23, 2}, {204, 1}, {454, 30}, {1136, 0}, {4983, 1}},
     "Receiver",
     "   "},  // labels without a mark: the assignment gives them
};

TEST(Examples, EveryExampleReadsToTheEnd) {
    for (const Example& e : kExamples) {
        capture_host();
        RunFolders f;
        f.stage_standard_tables();
        RAW_INPUT_BLOCK = {};
        const std::string name = std::string(e.name) + ".ZTT";
        std::filesystem::copy_file(std::string(QEL_SOURCE_DIR) + "/examples/" + name, f.work + name);
        RUN_NAMES.run_kind.assign("2");
        RUN_NAMES.base_name.assign(e.name);
        KMAIN();
        EXPECT_EQ(INTERFACE_READ.status, 0) << name << " record " << INTERFACE_READ.failure_record;
        EXPECT_EQ(SETUP_FAILED(), 0) << name;
        EXPECT_TRUE(host_texts(HOST_CONSOLE).empty()) << name;
        std::ostringstream dump;
        for (const Expected& x : e.items) dump << "item " << x.item << " = " << RAW_INPUT(x.item) << "\n";
        for (const Expected& x : e.items) EXPECT_EQ(RAW_INPUT(x.item), x.value) << name << "\n" << dump.str();
        EXPECT_EQ(INPUT_SPECIFIED(454), 1.0f) << name;
        EXPECT_TRUE(OPTION_LINES(1).starts_with(e.title)) << name << ": " << OPTION_LINES(1).str();
        EXPECT_TRUE(LABEL_TABLE(1).starts_with(e.mark_1)) << name << ": " << LABEL_TABLE(1).str();
        // "FORT61": three records of 21440, 3140 and 800 bytes; "FORT69": one
        // of 2416; each framed by two 4-byte counts. Design code 1: no
        // change-code array is saved.
        EXPECT_EQ(std::filesystem::file_size(f.temp + "EXCHAN61.TMP"), 21440u + 3140u + 800u + 24u) << name;
        EXPECT_EQ(std::filesystem::file_size(f.temp + "EXCHAN69.TMP"), 2416u + 8u) << name;
        EXPECT_FALSE(std::filesystem::exists(f.temp + "EXCHAN67.TMP")) << name;
        EXPECT_FALSE(std::filesystem::exists(f.temp + "EXCHAN68.TMP")) << name;
    }
    RAW_INPUT_BLOCK = {};
}

}  // namespace
