// The code reference in the title line of the tubesheet and tube-joint pages
// that the Division 1 and Division 2 reports share: a Division 1 run cites
// the UHX paragraph or Appendix A, a Division 2 run 4.18 (the steps of the
// fixed-tubesheet procedure under 4.18.8.4), never a Division 1 paragraph.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "test_support.h"

namespace {

struct TitleCase {
    const char* example;
    const char* title;      // the title text the page starts with
    const char* reference;  // the text the title line ends in
};

// The ZTO lines of a shipped example run by the host, without their
// attribute layers.
std::vector<std::string> example_lines(const TempFolder& work, const std::string& example) {
    write_file(work.file(example + ".ZTT"), read_file(std::string(QEL_SOURCE_DIR) + "/examples/" + example + ".ZTT"));
    const std::string command = std::string(QEL_HOST_BINARY) + " " + work.file(example + ".ZTT") + " >/dev/null 2>&1";
    EXPECT_TRUE(host_run_completed(std::system(command.c_str()))) << example;
    return zto_text_lines(read_file(work.file(example + ".ZTO")));
}

// The title lines of the example that start with `title`.
std::vector<std::string> title_lines(const std::vector<std::string>& lines, const std::string& title) {
    std::vector<std::string> found;
    for (const std::string& line : lines)
        if (line.rfind(" " + title + "  ", 0) == 0) found.push_back(line);
    return found;
}

bool ends_with(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

TEST(TitleReference, ExamplesOfBothDivisions) {
    const TitleCase cases[] = {
        // BEM_CS: fixed tubesheets by Division 1.
        {"BEM_CS", "EXTREME TUBE FORCES Ft(x)", "ASME VIII-1 UHX-13.5.10"},
        {"BEM_CS", "SHELL AXIAL MEMBRANE STRESS", "ASME VIII-1 UHX-13.5.11"},
        {"BEM_CS", "EFFECTIVE PRESSURE Pe AND ITS TERMS", "ASME VIII-1 UHX-13.5.6"},
        {"BEM_CS", "TUBESHEET BENDING AND SHEAR", "ASME VIII-1 UHX-13.5.7, 13.5.8"},
        {"BEM_CS", "SHELL AND CHANNEL STRESSES", "ASME VIII-1 UHX-13.5.11"},
        {"BEM_CS", "JOINT INTERFACE PRESSURE, YIELD-BASED TERMS", "ASME VIII-1 APP. A, A-2"},
        {"BEM_CS", "JOINT INTERFACE PRESSURE (CONTINUED)", "ASME VIII-1 APP. A, A-2"},
        // AES_CS: a floating head by Division 1, four loading cases.
        {"AES_CS", "TUBE-TO-TUBESHEET JOINT LOADS, 4 CASES", "ASME VIII-1 APPENDIX A, TABLE A-2"},
        {"AES_CS", "LOADING CASES 1-4, FRONT TUBESHEET", "ASME VIII-1 UHX-14"},
        {"AES_CS", "TUBE STRESSES OF THE LOADING CASES", "ASME VIII-1 UHX-14"},
        // BEM_DIV2: the same pages of a fixed-tubesheet run by Division 2.
        {"BEM_DIV2", "EXTREME TUBE FORCES Ft(x)", "ASME VIII-2 4.18.8.4"},
        {"BEM_DIV2", "SHELL AXIAL MEMBRANE STRESS", "ASME VIII-2 4.18.8.4"},
        {"BEM_DIV2", "EFFECTIVE PRESSURE Pe AND ITS TERMS", "ASME VIII-2 4.18.8.4"},
        {"BEM_DIV2", "TUBESHEET BENDING AND SHEAR", "ASME VIII-2 4.18.8.4"},
        {"BEM_DIV2", "SHELL AND CHANNEL STRESSES", "ASME VIII-2 4.18.8.4"},
        {"BEM_DIV2", "TUBE-TO-TUBESHEET JOINT LOADS, 8 CASES", "ASME VIII-2 4.18"},
        {"BEM_DIV2", "JOINT INTERFACE PRESSURE, YIELD-BASED TERMS", "ASME VIII-2 4.18"},
        {"BEM_DIV2", "JOINT INTERFACE PRESSURE (CONTINUED)", "ASME VIII-2 4.18"},
        // AES_DIV2: a floating head by Division 2.
        {"AES_DIV2", "TUBE-TO-TUBESHEET JOINT LOADS, 8 CASES", "ASME VIII-2 4.18"},
        {"AES_DIV2", "JOINT INTERFACE PRESSURE, YIELD-BASED TERMS", "ASME VIII-2 4.18"},
        {"AES_DIV2", "LOADING CASES 1-8, FRONT TUBESHEET", "ASME VIII-2 4.18"},
        {"AES_DIV2", "LOADING CASES 1-4, REAR TUBESHEET", "ASME VIII-2 4.18"},
        {"AES_DIV2", "TUBE, SHELL AND CHANNEL STRESSES", "ASME VIII-2 4.18"},
    };
    TempFolder work;
    std::string run;
    std::vector<std::string> lines;
    for (const TitleCase& c : cases) {
        if (run != c.example) {
            run = c.example;
            lines = example_lines(work, run);
        }
        const std::vector<std::string> titles = title_lines(lines, c.title);
        ASSERT_FALSE(titles.empty()) << c.example << ": " << c.title;
        for (const std::string& line : titles) {
            // The reference ends at column 79, clear of the title.
            EXPECT_TRUE(ends_with(line, std::string("  ") + c.reference)) << c.example << ": " << line;
            EXPECT_EQ(line.size(), 79u) << c.example << ": " << line;
        }
    }
}

// The elastic-plastic moduli page names its rule in its first row: UHX-14.8
// for a floating head by Division 1, 4.18 by Division 2.
TEST(TitleReference, ElasticPlasticRule) {
    const TitleCase cases[] = {
        {"AES_DIV2", "Rules applied", "...... ASME VIII-2 4.18"},
    };
    TempFolder work;
    for (const TitleCase& c : cases) {
        const std::vector<std::string> lines = example_lines(work, c.example);
        int found = 0;
        for (const std::string& line : lines)
            if (line.rfind(std::string(" ") + c.title + " ", 0) == 0) {
                ++found;
                EXPECT_TRUE(ends_with(line, c.reference)) << c.example << ": " << line;
            }
        EXPECT_GT(found, 0) << c.example;
    }
}
