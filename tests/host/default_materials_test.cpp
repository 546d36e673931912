// A design that names no material anywhere, under each design code, through
// the host: every material the rules pick by default is shipped with the
// values its rules read, so no run records message 108 (a material not in the
// files), 922 (a missing value taken from the substitute) or 923 (a yield
// strength taken from the allowable stress); and the nozzle and support
// pages are written, the nozzles and saddles having their default materials.
// Under design codes 2 and 4 the body flanges of this US-unit exchanger come
// out over 60 mm, where EN 10028-2's proof strength at temperature of the
// default plate (P235GH) is not shipped: those runs record 922 for that band
// (24104) and for nothing else.
#include <gtest/gtest.h>

#include <string>

#include "host_run.h"
#include "test_support.h"

namespace {

// The fixture with the design code (item 2) set to `code`.
std::string fixture_with_code(int code) {
    std::string text = read_file(std::string(QEL_SOURCE_DIR) + "/tests/host/fixtures/NO_MATERIALS.ZTT");
    const std::string item = "\",2,";
    const std::size_t at = text.find(item);
    const std::size_t end = text.find('\n', at);
    return text.replace(at + item.size(), end - at - item.size(), std::to_string(code));
}

// The lines of one report section, from its start to its end.
std::string section(const std::string& report, const std::string& name) {
    const std::size_t at = report.find("[Section Start] " + name + "\r\n");
    if (at == std::string::npos) return "";
    return report.substr(at, report.find("[Section End]", at) - at);
}

TEST(DefaultMaterials, ARunThatNamesNoMaterialFindsEveryDefault) {
    for (const int code : {1, 2, 3, 4}) {
        SCOPED_TRACE("design code " + std::to_string(code));
        TempFolder folder;
        const std::string input = folder.file("NO_MATERIALS.ZTT");
        write_file(input, fixture_with_code(code));
        const HostOutcome run = run_qel("\"" + input + "\"");
        const std::string results = read_file(folder.file("NO_MATERIALS.ZTR"));
        ASSERT_FALSE(results.empty()) << run.output;
        EXPECT_EQ(occurrences(results, "Message,Error; 108;"), 0) << run.output;
        EXPECT_EQ(occurrences(results, "; 923;"), 0) << run.output;
        // Message 1996: the default-material file of the code holds code 1.
        EXPECT_EQ(occurrences(results, "; 1996;"), 0) << run.output;
        if (code == 2 || code == 4) {
            // The one missing value: a plate of the band 60 to 100 mm.
            for (std::size_t at = results.find("Message,Error; 922;"); at != std::string::npos;
                 at = results.find("Message,Error; 922;", at + 1)) {
                const std::string line = results.substr(at, results.find('\n', at) - at);
                EXPECT_NE(line.find(";24104.000000;"), std::string::npos) << line;
            }
        } else {
            EXPECT_EQ(occurrences(results, "Message,Error; 922;"), 0) << run.output;
        }
        // The nozzles and the saddles are designed: their pages hold more
        // than a heading.
        const std::string report = read_file(folder.file("NO_MATERIALS.ZTO"));
        EXPECT_GT(occurrences(section(report, "DetNozzles"), "\r\n"), 40) << run.output;
        EXPECT_GT(occurrences(section(report, "DetSupports"), "\r\n"), 20) << run.output;
    }
}

}  // namespace
