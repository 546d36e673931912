// A given pass-partition plate against the TEMA least thickness (RCB-9.131),
// through the host as a person runs it: the fixtures under
// tests/host/fixtures/ give the front plate at the least (1/2 in in the US
// customary AES fixture, 3/8 in = 9.525 mm in the SI BEU fixture), and the
// test sets it just below and just above. Below, the run records warning
// 753 for the plate (component 44), lists it, ends with status 4 as for
// any failed check, and the page of the given partition plates marks the plate's
// TEMA-least row, with its legend, in the report and in its RTF; at and
// above, neither the message nor the mark.
#include <gtest/gtest.h>

#include <string>

#include "host_run.h"
#include "test_support.h"

namespace {

struct Case {
    const char* fixture;
    const char* given;    // item 1257 as the case sets it
    const char* message;  // the 753 line of the .ZTR, or "" for none
    const char* row;      // the plate's TEMA-least row, whole
};

const Case kCases[] = {
    {"THIN_PLATE", "0.5", "", " Front pass partition plate . TEMA least 0.5 in      <=  t     0.5 in           "},
    {"THIN_PLATE", "0.499", "Message,Warning; 753;44;0.499000; 0;0.500000; 0,0",
     " Front pass partition plate . TEMA least 0.5 in       >  t     0.499 in      *  "},
    {"THIN_PLATE", "0.501", "", " Front pass partition plate . TEMA least 0.5 in      <=  t     0.501 in         "},
    {"THIN_PLATE_SI", "9.525", "", " Front pass partition plate . TEMA least 9.52 mm     <=  t     9.52 mm          "},
    {"THIN_PLATE_SI", "9.5", "Message,Warning; 753;44;9.500000; 0;9.525000; 0,0",
     " Front pass partition plate . TEMA least 9.52 mm      >  t     9.5 mm        *  "},
    {"THIN_PLATE_SI", "9.55", "", " Front pass partition plate . TEMA least 9.52 mm     <=  t     9.55 mm          "},
};

constexpr const char* kLegend = " * given plate thinner than the TEMA least thickness (message 753)";

// The fixture with the front plate (item 1257) set to `given`.
std::string fixture_with(const std::string& fixture, const std::string& given) {
    std::string text = read_file(std::string(QEL_SOURCE_DIR) + "/tests/host/fixtures/" + fixture + ".ZTT");
    const std::string item = "\",1257,";
    const std::size_t at = text.find(item);
    const std::size_t end = text.find('\n', at);
    return text.replace(at + item.size(), end - at - item.size(), given);
}

TEST(ThinPartition, ThePlateBelowTheTemaLeastIsMarkedFromItsMessage) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.fixture) + " " + c.given);
        TempFolder folder;
        const std::string input = folder.file(std::string(c.fixture) + ".ZTT");
        write_file(input, fixture_with(c.fixture, c.given));
        const HostOutcome run = run_qel("\"" + input + "\"");
        const std::string results = read_file(folder.file(std::string(c.fixture) + ".ZTR"));
        const bool failed = *c.message != '\0';
        EXPECT_EQ(occurrences(results, "; 753;"), failed ? 1 : 0) << run.output;
        if (failed) {
            EXPECT_EQ(occurrences(results, c.message), 1) << run.output;
        }
        // A failed check ends the run with status 4 (the SI fixture's
        // exchanger fails checks of its own besides).
        if (failed) {
            EXPECT_EQ(run.status, 4) << run.output;
        }
        EXPECT_EQ(run.output.find("Failed check 753") != std::string::npos, failed) << run.output;
        const std::string report = read_file(folder.file(std::string(c.fixture) + ".ZTO"));
        EXPECT_EQ(occurrences(report, std::string(c.row)), 1) << run.output;
        EXPECT_EQ(occurrences(report, kLegend), failed ? 1 : 0);

        const HostOutcome rtf = run_qel("--rtf \"" + input + "\"");
        const std::string document = read_file(folder.file(std::string(c.fixture) + ".rtf"));
        std::string row(c.row);
        row.erase(row.find_last_not_of(' ') + 1);
        EXPECT_EQ(occurrences(document, row.substr(1)), 1) << rtf.output;
        EXPECT_EQ(occurrences(document, std::string(kLegend).substr(1)), failed ? 1 : 0);
    }
}

}  // namespace
