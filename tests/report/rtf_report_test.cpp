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
#include "report/page_start.h"
#include "report/output_markers.h"
#include "report_run.h"
#include "rtf_reader.h"

namespace {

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
    // 2024-01-02 00:00 UTC: 1704067200 s (2024-01-01) + 86400 s.
    ScopedSourceDate date{"1704153600"};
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
        B_LINE(99, "6", 0, PAGE_STREAM, 0, "W00L20", 0, text, 0);
        B_LINE(99, "6", 0, PAGE_STREAM, 0, "I00L", number * 100);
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
    bool skip_blank = false;
    for (const std::string& line : zto) {
        if (line.rfind("---", 0) == 0 && line.find("Component Break") != std::string::npos) second = true;
        // The section's heading line (font mark "*") and the blank line
        // after it: the document gives the heading as its outline heading.
        if (line.back() == '*') {
            skip_blank = true;
            continue;
        }
        if (skip_blank && line.find_first_not_of(' ') == line.find('\t')) {
            skip_blank = false;
            continue;
        }
        skip_blank = false;
        if (line.find('\t') != std::string::npos) (second ? second_page : first_page).push_back(line);
    }
    ASSERT_FALSE(first_page.empty());
    ASSERT_FALSE(second_page.empty());

    run.new_report();
    platform_settings()->rtf_enabled = 1;
    report();
    EXPECT_FALSE(std::filesystem::exists(run.zto_path()));

    const RtfText rtf = read_rtf(read_file(document));
    ASSERT_EQ(rtf.error, "");
    // One page per section, its title above its forms, which follow one
    // another where the .ZTO breaks its pages (the word processor lays the
    // pages); the missing form adds nothing to its section, and nothing
    // follows it: the document ends on that page.
    ASSERT_EQ(rtf.pages.size(), 2u);
    std::vector<std::string> expected = {"Shells, heads and covers"};
    for (const std::string& line : shown_lines(first_page)) expected.push_back(line);
    for (const std::string& line : shown_lines(second_page)) expected.push_back(line);
    EXPECT_EQ(rtf.pages[0], expected);
    EXPECT_EQ(rtf.pages[1], std::vector<std::string>{"Body flanges"});
    // Each form kept whole on one page (every line but its last kept with
    // the next), the second set one line below the first.
    const std::string text = read_file(document);
    const std::size_t second_form = text.find("\\sb216 ");
    ASSERT_NE(second_form, std::string::npos);
    EXPECT_EQ(text.find("\\sb216 ", second_form + 1), std::string::npos);
    EXPECT_NE(text.find("\\keepn "), std::string::npos);
    // Every page's foot names the job (the document's name) and the date of
    // the run (SOURCE_DATE_EPOCH), and numbers the page among all of them,
    // as the printed sheets do; the document's title names the job.
    EXPECT_EQ(rtf.footer, "Job EXCHAN, run of 2024-01-02\tpage PAGE1 of NUMPAGES1");
    EXPECT_NE(read_file(document).find("{\\info{\\title Job EXCHAN: design report}}"), std::string::npos);
    // The title line with RTF's special characters and a character of the
    // upper half comes through as written.
    EXPECT_EQ(rtf.pages[0][2], "TEST {EXCHANGER} \\ 100\xB0" "C");
    EXPECT_NE(std::find(rtf.pages[0].begin(), rtf.pages[0].end(), " Left-aligned text ............ PAGE 2"),
              rtf.pages[0].end());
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
    EXPECT_EQ(rtf.pages, (std::vector<std::vector<std::string>>{{"Body flanges"}}));
    // A page break after the last page adds no empty page.
    test_page(1);
    write_page_break();
    write_component_break();
    EXPECT_EQ(read_rtf(read_file(document)).pages.size(), 1u);
    const std::string text = read_file(document);
    EXPECT_EQ(text.find("\\page"), std::string::npos);
    // A section name that is none of the report's shows as it is.
    write_section_start("Appendix", 8);
    EXPECT_EQ(read_rtf(read_file(document)).pages.back(), std::vector<std::string>{"Appendix"});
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

// A value laid over later marks, an input area and a NUL of its line keeps
// every character, and a "_" prompting "F" or "P" after a blank is a blank,
// in both outputs.
TEST_F(RtfReport, APageReadsTheSameInTheZtoAndTheRtfDocument) {
    std::string line1 = "{    {  #@";
    line1 += '\0';
    const std::string form = std::string("\n\n") + line1 + "\n" + " _FOO _PAR a_Fb\n" + "                   }\n" +
                             std::string(79, ' ') + "X\n";
    std::string index(4, '\0');  // one form: E(0) only
    write_file(run.install + "DAT/LAN/T_HL.ENG", form);
    write_file(run.install + "DAT/LAN/T_HLINDX.ENG", index);
    write_file(run.install + "DAT/LAN/T_HL.RENG", "#FORM T_HL0001\n" + form);
    const std::string stream = std::string("ABCDEFGHIJKL\x03\x03XYZ\x03\x19");
    const std::vector<std::string> expected = {"ABCDEFGHIJKL", "  FOO  PAR a_Fb", "                 XYZ"};

    PAGE_STREAM.assign(stream);
    B_FORM("DO ", "T_HL0001", PAGE_STREAM, "", FORM_REPLY);
    EXPECT_EQ(shown_lines(run.zto_lines()), expected);

    platform_settings()->rtf_enabled = 1;
    PAGE_STREAM.assign(stream);
    B_FORM("DO ", "T_HL0001", PAGE_STREAM, "", FORM_REPLY);
    const RtfText rtf = read_rtf(read_file(document));
    ASSERT_EQ(rtf.error, "");
    ASSERT_EQ(rtf.pages.size(), 1u);
    EXPECT_EQ(rtf.pages[0], expected);
}

TEST(RtfChecker, RefusesBrokenDocuments) {
    EXPECT_NE(read_rtf("{\\rtf1 text\\par").error, "");
    EXPECT_NE(read_rtf("{\\rtf1 text\\par}}").error, "");
    EXPECT_NE(read_rtf("{\\rtf1 \\bogus text\\par}").error, "");
    EXPECT_NE(read_rtf("{\\rtf1 \\'zz\\par}").error, "");
    EXPECT_NE(read_rtf("{\\rtf1 text}").error, "");
    EXPECT_EQ(read_rtf("{\\rtf1{\\fonttbl{\\f0 Courier;}} a\\{b\\}\\'e9\\par\\page c\\par}").error, "");
    // A page foot is not page text.
    EXPECT_EQ(read_rtf("{\\rtf1{\\footer\\pard Job A\\tab {\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}\\par}a\\par}").pages,
              (std::vector<std::vector<std::string>>{{"a"}}));
    EXPECT_EQ(read_rtf("{\\rtf1{\\fonttbl{\\f0 Courier;}} a\\{b\\}\\'e9\\par\\page c\\par}").pages,
              (std::vector<std::vector<std::string>>{{" a{b}\xE9"}, {"c"}}));
}

}  // namespace
