// Formula texts of the RTF report: a page in RTF mode writes an equation
// key where the text report prints a formula, and the RTF library shows the
// formula of the key from its table (DAT/LAN/EQUATION.TAB).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/host_link.h"
#include "platform/platform_reset.h"
#include "platform/spindra.h"
#include "rtf_reader.h"
#include "test_support.h"

namespace {

// The staged table: key -> formula text.
std::map<std::string, std::string> staged_table() {
    std::map<std::string, std::string> table;
    std::ifstream in(std::string(QEL_STAGED_INSTALL) + "DAT/LAN/EQUATION.TAB", std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        EXPECT_GT(line.size(), 13u) << line;
        EXPECT_EQ(line[13], ' ') << line;
        table.emplace(line.substr(0, 13), line.size() > 13 ? line.substr(14) : "");
    }
    return table;
}

struct CodeKey {
    std::string key;
    std::string text;  // the formula text beside the key in the source, "" when none
    bool has_text = false;
    std::string where;
};

// Every equation key that a report routine of the engine can write, read
// from the routines' tables in the source; a key written right after a
// quoted text ("2*G", "EQUATION00226") carries that text.
std::vector<CodeKey> keys_in_the_code() {
    static const std::regex quoted(R"re("((?:[^"\\]|\\.)*)")re");
    static const std::regex key(R"(^EQUATION\d{5}$)");
    std::vector<CodeKey> found;
    for (const char* folder : {"report_sections", "report", "engine", "checks", "tubesheets", "supports", "nozzles",
                               "flanges", "expansion_joints", "bundle", "pressure_parts", "common"}) {
        const std::filesystem::path root = std::filesystem::path(QEL_SOURCE_DIR) / folder;
        if (!std::filesystem::exists(root)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            const std::string ext = entry.path().extension().string();
            if (ext != ".cpp" && ext != ".h") continue;
            const std::string text = read_file(entry.path().string());
            std::string previous;
            bool previous_is_text = false;
            std::size_t previous_end = 0;
            for (auto it = std::sregex_iterator(text.begin(), text.end(), quoted); it != std::sregex_iterator(); ++it) {
                const std::string s = (*it)[1].str();
                const auto begin = static_cast<std::size_t>(it->position(0));
                if (std::regex_match(s, key)) {
                    CodeKey k{s, "", false, entry.path().filename().string()};
                    // Only a comma and blanks between the text and the key.
                    const std::string between = text.substr(previous_end, begin - previous_end);
                    if (previous_is_text && std::regex_match(between, std::regex(R"(\s*,\s*)"))) {
                        k.text = previous;
                        k.has_text = true;
                    }
                    found.push_back(k);
                    previous_is_text = false;
                } else {
                    previous = s;
                    previous_is_text = true;
                }
                previous_end = begin + static_cast<std::size_t>(it->length(0));
            }
        }
    }
    return found;
}

TEST(RtfEquations, EveryKeyThePagesCanWriteHasTheFormulaThePageShowsOtherwise) {
    const std::map<std::string, std::string> table = staged_table();
    const std::vector<CodeKey> keys = keys_in_the_code();
    // The saddle, nozzle, vertical-support and body-flange pages write keys
    // today: 226-235 and 478-494.
    std::set<std::string> distinct;
    int with_text = 0;
    for (const CodeKey& k : keys) {
        distinct.insert(k.key);
        const auto found = table.find(k.key);
        ASSERT_NE(found, table.end()) << k.key << " (" << k.where << ") has no formula text";
        if (!k.has_text) continue;
        ++with_text;
        EXPECT_EQ(found->second, k.text) << k.key << " (" << k.where << ")";
    }
    EXPECT_GE(distinct.size(), 27u);
    EXPECT_TRUE(distinct.count("EQUATION00231") && distinct.count("EQUATION00486") && distinct.count("EQUATION00494"));
    EXPECT_GE(with_text, 20);
}

TEST(RtfEquations, TheStagedTableIsTheCommittedSource) {
    // Every key of install/forms/equations.txt, with its quoted text, and no
    // other, in key order.
    std::ifstream in(std::string(QEL_SOURCE_DIR) + "/install/forms/equations.txt", std::ios::binary);
    std::map<std::string, std::string> source;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        const std::size_t open = line.find('"');
        source.emplace(line.substr(0, 13), line.substr(open + 1, line.rfind('"') - open - 1));
    }
    EXPECT_EQ(staged_table(), source);
    // Keys of all the report's pages, those of pages still to come included,
    // and texts with their trailing blanks.
    EXPECT_EQ(source.size(), 135u);
    EXPECT_EQ(source.at("EQUATION00232"), "S71 = 3 * Q * K7 / (2 * tsw**2)  ");
    EXPECT_EQ(source.at("EQUATION00184"), "((1-v*)/E*)*(lambdas+lambdac+E*Ln(K))");
    EXPECT_EQ(source.at("EQUATION00559"), "");
}

// One page through the RTF library, with a template and a table of our own.
class RtfEquationPage : public ::testing::Test {
protected:
    TempFolder folder;
    std::string templates;
    std::string document;

    void SetUp() override {
        capture_host();
        templates = folder.file("T_PG.RENG");
        document = folder.file("EXCHAN.rtf");
        write_file(templates,
                   "#FORM T_PG0001\n"
                   "Formula test\n"
                   "NNNNNNNNNNNNN\n"
                   "A = {              x = 12.5\n"
                   "S = {              MPa\n"
                   "{              {\n"
                   "B = {\n");
        platform_settings()->rtf_enabled = 1;
        std::snprintf(platform_settings()->rtf_document, sizeof platform_settings()->rtf_document, "%s",
                      document.c_str());
    }
    void TearDown() override { platform_reset(); }

    // The page lines of the document as a reader sees them.
    std::vector<std::string> page_lines() {
        const RtfText rtf = read_rtf(read_file(document));
        EXPECT_EQ(rtf.error, "");
        std::vector<std::string> lines;
        for (std::size_t p = 0; p < rtf.pages.size(); ++p)
            for (std::size_t k = 0; k < rtf.pages[p].size(); ++k)
                if (rtf.fonts[p][k] == 0) lines.push_back(rtf.pages[p][k]);
        while (!lines.empty() && lines.back().empty()) lines.pop_back();
        return lines;
    }

    void parse(const std::vector<std::string>& values) {
        std::string stream;
        for (const std::string& v : values) stream += v + '\x03';
        stream += '\x19';
        ASSERT_EQ(ParseRTF(templates.c_str(), "T_PG0001", stream.c_str()), 1);
    }
};

TEST_F(RtfEquationPage, KeysShowTheirFormulasAndAnUnknownKeyIsNamed) {
    write_file(folder.file("EQUATION.TAB"),
               "EQUATION00226 2*G\n"
               "EQUATION00235 S72 = 4*tsw*(b+1.56*(R*tsw)**0.5)\n"
               "EQUATION00479 =DA\n"
               "EQUATION00481 =2*(Di+se)\n");
    // Keys padded to their 14-character fields, as the pages write them.
    parse({"EQUATION00226 ", "EQUATION00235 ", "EQUATION00479 ", "EQUATION00481 ", "EQUATION00999 "});
    const std::vector<std::string> expected = {
        // The short formula takes the key's columns: "x" stays in column 20,
        // where the text report shows it after "2*G" padded to 14.
        "A = 2*G            x = 12.5",
        // The longer formula moves the unit right, one blank after it.
        "S = S72 = 4*tsw*(b+1.56*(R*tsw)**0.5) MPa",
        // Two keys on one line, the second in its column (16).
        "=DA            =2*(Di+se)",
        // A key the table does not hold stays as it is.
        "B = EQUATION00999",
    };
    EXPECT_EQ(page_lines(), expected);
    EXPECT_EQ(host_texts(HOST_CONSOLE),
              std::vector<std::string>{"*** RTF report: no formula text for the equation key EQUATION00999 in " +
                                       folder.dir() + "EQUATION.TAB; the page shows the key"});
}

TEST_F(RtfEquationPage, WithoutATableEveryKeyStaysAndIsNamed) {
    parse({"EQUATION00226 ", "plain", "EQUATION00479 ", "EQUATION00479 "});
    const std::vector<std::string> expected = {"A = EQUATION00226  x = 12.5", "S = plain          MPa",
                                               "EQUATION00479  EQUATION00479", "B ="};
    EXPECT_EQ(page_lines(), expected);
    const std::string missing = " in " + folder.dir() + "EQUATION.TAB; the page shows the key";
    const std::vector<std::string> console = {
        "*** RTF report: no formula text for the equation key EQUATION00226" + missing,
        "*** RTF report: no formula text for the equation key EQUATION00479" + missing,
        "*** RTF report: no formula text for the equation key EQUATION00479" + missing};
    EXPECT_EQ(host_texts(HOST_CONSOLE), console);
}

}  // namespace
