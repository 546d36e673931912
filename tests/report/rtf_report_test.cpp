// The RTF report: with RTF output on, the same section markers and pages go
// to the RTF library, whose document must be well-formed RTF that a word
// processor opens, holding the sections and the pages as the text report
// shows them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "common/current_area.h"
#include "common/report_data.h"
#include "common/trace_control.h"
#include "platform/host_link.h"
#include "report/form_pages.h"
#include "report/line_composer.h"
#include "report/line_output.h"
#include "report/output_markers.h"
#include "report_run.h"

namespace {

// What a reader of RTF sees in a document: its pages, each a list of
// paragraphs of plain text. Parsing fails on unbalanced groups, text outside
// the document group, malformed escapes and control words an RTF reader
// would not know.
struct RtfText {
    std::vector<std::vector<std::string>> pages{{}};
    std::string error;
};

RtfText read_rtf(const std::string& rtf) {
    static const std::set<std::string> known = {
        "rtf",  "ansi",  "ansicpg", "deff",  "fonttbl", "f",     "fmodern", "fswiss", "fcharset", "info",
        "title", "paperw", "paperh", "margl", "margr",   "margt", "margb",   "pard",   "plain",    "fs",
        "sl",   "slmult", "par",     "page",  "keepn",   "b",     "sb",      "sa",     "outlinelevel"};
    static const std::set<std::string> destinations = {"fonttbl", "info"};
    RtfText out;
    if (rtf.rfind("{\\rtf1", 0) != 0) {
        out.error = "does not begin with {\\rtf1";
        return out;
    }
    std::vector<bool> skipping;  // per open group: its text is not shown
    std::string paragraph;
    std::size_t i = 0;
    bool closed = false;
    while (i < rtf.size()) {
        const char ch = rtf[i];
        if (closed) {
            if (ch != '\n' && ch != '\r' && ch != ' ') out.error = "text after the document group";
            ++i;
            continue;
        }
        if (ch == '{') {
            skipping.push_back(!skipping.empty() && skipping.back());
            ++i;
        } else if (ch == '}') {
            if (skipping.empty()) {
                out.error = "unbalanced }";
                return out;
            }
            skipping.pop_back();
            closed = skipping.empty();
            ++i;
        } else if (ch == '\\') {
            if (i + 1 >= rtf.size()) {
                out.error = "backslash at the end";
                return out;
            }
            const char next = rtf[i + 1];
            if (std::isalpha(static_cast<unsigned char>(next))) {
                std::size_t j = i + 1;
                while (j < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[j]))) ++j;
                const std::string word = rtf.substr(i + 1, j - i - 1);
                if (j < rtf.size() && rtf[j] == '-') ++j;
                while (j < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[j]))) ++j;
                if (j < rtf.size() && rtf[j] == ' ') ++j;  // the delimiter belongs to the word
                if (!known.count(word)) {
                    out.error = "unknown control word \\" + word;
                    return out;
                }
                if (destinations.count(word) && !skipping.empty()) skipping.back() = true;
                if (!skipping.empty() && !skipping.back()) {
                    if (word == "par") {
                        out.pages.back().push_back(paragraph);
                        paragraph.clear();
                    }
                    if (word == "page") out.pages.emplace_back();
                }
                i = j;
            } else if (next == '\'') {
                if (i + 3 >= rtf.size() || !std::isxdigit(static_cast<unsigned char>(rtf[i + 2])) ||
                    !std::isxdigit(static_cast<unsigned char>(rtf[i + 3]))) {
                    out.error = "bad hexadecimal escape";
                    return out;
                }
                if (!skipping.back()) paragraph += static_cast<char>(std::stoi(rtf.substr(i + 2, 2), nullptr, 16));
                i += 4;
            } else if (next == '\\' || next == '{' || next == '}') {
                if (!skipping.back()) paragraph += next;
                i += 2;
            } else {
                out.error = std::string("unknown control symbol \\") + next;
                return out;
            }
        } else {
            if (skipping.empty()) {
                out.error = "text outside the document group";
                return out;
            }
            if (ch != '\n' && ch != '\r' && !skipping.back()) paragraph += ch;
            ++i;
        }
    }
    if (!closed) out.error = "the document group is not closed";
    if (!paragraph.empty()) out.error = "text after the last paragraph";
    return out;
}

// The page lines of a .ZTO page as a reader sees them: columns 1-79 without
// trailing blanks.
std::vector<std::string> shown_lines(const std::vector<std::string>& zto_lines) {
    std::vector<std::string> shown;
    for (const std::string& line : zto_lines) {
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos) continue;  // a marker
        std::string text = line.substr(0, tab);
        text.erase(text.find_last_not_of(' ') + 1);
        shown.push_back(text);
    }
    return shown;
}

class RtfReport : public ::testing::Test {
protected:
    ReportRun run;
    std::string document;

    void SetUp() override {
        CURRENT_AREA.date.assign("01/02/24");
        CURRENT_AREA.time.assign("10:20:30");
        copy_padded(TRACE_CONTROL.words.c, 80, "TEST {EXCHANGER} \\ 100\xB0" "C");
        document = run.work + "EXCHAN.rtf";
        std::snprintf(platform_settings()->rtf_document, sizeof platform_settings()->rtf_document, "%s",
                      document.c_str());
    }

    void test_page(std::int64_t number, const std::string& key = "T_PG0001") {
        const FixedText<20> text("PAGE " + std::to_string(number));
        B_PAGHDR(number, 2);
        B_LINE3(99, "6", 0, PAGE_STREAM, 0, "W00L20", 0, text, 0);
        B_LINE2(99, "6", 0, PAGE_STREAM, 0, "I00L", number * 100);
        B_FORM("DO ", key, PAGE_STREAM, PAGE_LINE.view(), FORM_REPLY);
    }
    void report() {
        write_section_start("DetMainComp", 11);
        test_page(1);
        write_component_break();
        test_page(2);
        write_section_end();
        write_section_start("DetFlanges", 10);
        test_page(1, "T_PG0077");  // not installed
        write_section_end();
    }
};

TEST_F(RtfReport, TheSamePagesMakeAnRtfDocumentThatOpens) {
    // The text report first, as the pages would be without RTF.
    report();
    const std::vector<std::string> zto = run.zto_lines();
    std::vector<std::string> first_page;
    std::vector<std::string> second_page;
    bool second = false;
    for (const std::string& line : zto) {
        if (line.rfind("---", 0) == 0 && line.find("Component Break") != std::string::npos) second = true;
        if (line.find('\t') != std::string::npos) (second ? second_page : first_page).push_back(line);
    }
    ASSERT_FALSE(first_page.empty());
    ASSERT_FALSE(second_page.empty());

    std::filesystem::remove(run.zto_path());
    platform_settings()->rtf_enabled = 1;
    report();
    EXPECT_FALSE(std::filesystem::exists(run.zto_path()));

    const RtfText rtf = read_rtf(read_file(document));
    ASSERT_EQ(rtf.error, "");
    // One page per form, the section heading above its first page; the
    // missing form adds nothing to its section.
    ASSERT_EQ(rtf.pages.size(), 3u);
    std::vector<std::string> expected = {"DetMainComp"};
    for (const std::string& line : shown_lines(first_page)) expected.push_back(line);
    EXPECT_EQ(rtf.pages[0], expected);
    EXPECT_EQ(rtf.pages[1], shown_lines(second_page));
    EXPECT_EQ(rtf.pages[2], std::vector<std::string>{"DetFlanges"});
    // The title line with RTF's special characters and a character of the
    // upper half comes through as written.
    EXPECT_EQ(rtf.pages[0][2], "TEST {EXCHANGER} \\ 100\xB0" "C");
    EXPECT_NE(std::find(rtf.pages[1].begin(), rtf.pages[1].end(), " Left-aligned text ............ PAGE 2"),
              rtf.pages[1].end());
    // The missing form was named once, in the text report's pass.
    EXPECT_EQ(host_texts(HOST_CONSOLE),
              std::vector<std::string>{"VANTO - Form T_PG0077 (T_PG.ENG) is not installed; its page is left out"});
}

TEST_F(RtfReport, EveryCallLeavesACompleteDocument) {
    platform_settings()->rtf_enabled = 1;
    write_section_start("DetMainComp", 11);
    EXPECT_EQ(read_rtf(read_file(document)).error, "");
    test_page(1);
    EXPECT_EQ(read_rtf(read_file(document)).error, "");
    EXPECT_EQ(read_rtf(read_file(document)).pages.size(), 1u);
    // A host that starts again starts a new document.
    capture_host();
    std::snprintf(platform_settings()->rtf_document, sizeof platform_settings()->rtf_document, "%s",
                  document.c_str());
    platform_settings()->rtf_enabled = 1;
    write_section_start("DetFlanges", 10);
    const RtfText rtf = read_rtf(read_file(document));
    EXPECT_EQ(rtf.error, "");
    EXPECT_EQ(rtf.pages, (std::vector<std::vector<std::string>>{{"DetFlanges"}}));
}

TEST_F(RtfReport, AFrenchRtfPageFallsBackToTheEnglishTemplate) {
    write_file(run.install + "DAT/PDA/G_FRENCH.PDA", "x");
    B_FORM("SN ", "FRE", PAGE_STREAM, "", FORM_REPLY);
    platform_settings()->rtf_enabled = 1;
    test_page(1);
    const RtfText rtf = read_rtf(read_file(document));
    ASSERT_EQ(rtf.error, "");
    ASSERT_EQ(rtf.pages.size(), 1u);
    EXPECT_NE(std::find(rtf.pages[0].begin(), rtf.pages[0].end(), " FORM-PAGE TEST SHEET"), rtf.pages[0].end());
    EXPECT_TRUE(host_texts(HOST_CONSOLE).empty());
}

TEST(RtfChecker, RefusesBrokenDocuments) {
    EXPECT_NE(read_rtf("{\\rtf1 text\\par").error, "");
    EXPECT_NE(read_rtf("{\\rtf1 text\\par}}").error, "");
    EXPECT_NE(read_rtf("{\\rtf1 \\bogus text\\par}").error, "");
    EXPECT_NE(read_rtf("{\\rtf1 \\'zz\\par}").error, "");
    EXPECT_NE(read_rtf("{\\rtf1 text}").error, "");
    EXPECT_EQ(read_rtf("{\\rtf1{\\fonttbl{\\f0 Courier;}} a\\{b\\}\\'e9\\par\\page c\\par}").error, "");
    EXPECT_EQ(read_rtf("{\\rtf1{\\fonttbl{\\f0 Courier;}} a\\{b\\}\\'e9\\par\\page c\\par}").pages,
              (std::vector<std::vector<std::string>>{{" a{b}\xE9"}, {"c"}}));
}

}  // namespace
