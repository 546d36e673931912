// The change-code editor: its pages against their templates, a person's
// replies editing the lines before they are applied and after a faulty
// statement, the page keys, and no replies at all.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "common/component_master.h"
#include "common/interface_tables.h"
#include "common/io_units.h"
#include "common/raw_input.h"
#include "common/report_data.h"
#include "common/run_control.h"
#include "services/host_interface.h"
#include "services/results_file.h"
#include "input/change_code_editor.h"
#include "input/change_codes.h"
#include "platform/screen_replies.h"
#include "report/form_pages.h"
#include "report/form_screen.h"
#include "report/screen_window.h"
#include "run_folders.h"
#include "test_support.h"

namespace {

const char* kReenter = " Invalid entry - reenter.";

// Input items of the statements used (the keyword table): SHTH 456, SCOT 357,
// SCYL 457.
constexpr std::int64_t kShth = 456;
constexpr std::int64_t kScot = 357;
constexpr std::int64_t kScyl = 457;

// A page the editor showed: its key and the fields of its data stream.
struct Shown {
    std::string key;
    std::vector<std::string> fields;
};

std::vector<std::string> stream_fields(std::string_view stream) {
    std::vector<std::string> fields;
    std::string field;
    for (char c : stream) {
        if (c == '\x19') break;
        if (c == '\x03') {
            fields.push_back(field);
            field.clear();
        } else {
            field += c;
        }
    }
    return fields;
}

// Field marks of a template as the form tool reads it: its page lines (after
// the ";;" comments and the two header lines), columns 1 to 79.
int template_marks(const std::string& key) {
    std::ifstream in(std::string(QEL_SOURCE_DIR) + "/install/forms/" + key.substr(0, 4) + "/" + key + ".txt");
    std::string line;
    int headers = 0;
    int marks = 0;
    while (std::getline(in, line)) {
        if (headers == 0 && line.rfind(";;", 0) == 0) continue;
        if (headers < 2) {
            ++headers;
            continue;
        }
        line.resize(std::min<std::size_t>(line.size(), 79));
        for (char c : line) marks += (c == '{' || c == '}' || c == '`' || c == '~') ? 1 : 0;
    }
    return headers == 2 ? marks : -1;
}

// Screen row r (0-based) as the screen window holds it, trailing blanks cut.
std::string screen_row(std::int64_t row) {
    std::string text(screen_characters() + row * 80, 79);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

class ChangeCodeEditor : public ::testing::Test {
protected:
    void SetUp() override {
        capture_host();
        // The forms are read from the install folder of the folder set-up.
        for (const char* file : {"DAT/LAN/B_SC.ENG", "DAT/LAN/B_SCINDX.ENG"}) folders.stage(file);
        setup_paths(folders.install.c_str(), (folders.work + "EXCHAN.ZTT").c_str(), "2", "batch", "EXCHAN");
        for (std::int64_t k = 1; k <= kIoUnitWords; ++k) IO_UNITS(k) = 50 + k;
        results = folders.root.file("C.ZTR");
        open_results_file(results.c_str());
        UNIT_SYSTEM_SLOT() = 1.0f;
        set_form_page_observer([this](std::string_view action, std::string_view key, std::string_view stream) {
            EXPECT_EQ(action, "PPU");
            shown.push_back({std::string(key), stream_fields(stream)});
        });
    }
    void TearDown() override {
        set_form_page_observer({});
        close_results_file();
    }

    RunFolders folders;
    std::string results;
    std::vector<Shown> shown;
    std::int64_t new_units = -1;
    std::int64_t requested = 0;

    void lines(std::initializer_list<const char*> texts) {
        std::int64_t k = 0;
        for (const char* t : texts) CHANGE_CODE_LINES(++k).assign(t);
    }
    void replies(const std::string& text) {
        screen_replies_reset();
        const std::string file = folders.put(folders.work, "replies.txt", text);
        std::snprintf(platform_settings()->change_replies, sizeof platform_settings()->change_replies, "%s",
                      file.c_str());
    }
    std::string line(std::int64_t k) const { return CHANGE_CODE_LINES(k).str(); }
    std::string message_lines() {
        std::fflush(RESULTS_FILE);
        return read_file(results);
    }
    static std::size_t count(const std::vector<std::string>& texts, const std::string& text) {
        std::size_t n = 0;
        for (const std::string& t : texts) n += t == text ? 1 : 0;
        return n;
    }
};

TEST_F(ChangeCodeEditor, TemplatesTakeEveryFieldOfTheirStreams) {
    // F8 shows page 2, Enter closes the lines up (line 10 becomes line 2)
    // and applies them; the unknown keyword brings the error page of page 1,
    // which is cancelled: the statement is skipped.
    lines({"SHTH=0.5", "", "", "", "", "", "", "", "", "ABCD=1"});
    replies("F8\nenter\ncancel\n");
    B_CHANGE(0, new_units, 7, requested);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].key, "B_SC0016");
    EXPECT_EQ(shown[1].key, "B_SC0016");
    EXPECT_EQ(shown[2].key, "B_SC0065");
    for (const Shown& page : shown)
        EXPECT_EQ(static_cast<int>(page.fields.size()), template_marks(page.key)) << page.key;

    // Nine lines and the page number; the error page adds the keyword. A
    // blank line is a text field of one blank.
    const std::string b = " ";
    const std::vector<std::string> page1 = {"SHTH=0.5", b, b, b, b, b, b, b, b, "1"};
    const std::vector<std::string> page2 = {"ABCD=1", b, b, b, b, b, b, b, b, "2"};
    const std::vector<std::string> error1 = {"SHTH=0.5", "ABCD=1", b, b, b, b, b, b, b, "ABCD", "1"};
    EXPECT_EQ(shown[0].fields, page1);
    EXPECT_EQ(shown[1].fields, page2);
    EXPECT_EQ(shown[2].fields, error1);
    EXPECT_EQ(RAW_INPUT(kShth), 0.5f);
    EXPECT_NE(message_lines().find("Message,Error;2005; 0;2.000000; 0;1.000000; 0,0\n"), std::string::npos);
}

TEST_F(ChangeCodeEditor, EachPageLineIsAnInputAreaHoldingItsLine) {
    lines({"SHTH=0.5", "SCOT=0.4"});
    for (const std::string_view key : {kChangeCodePage, kChangeErrorPage}) {
        edit_change_lines(key, 1, FixedText<4>("SCOT"));  // no replies: shown, then cancelled
        InputScreen screen;
        ASSERT_TRUE(open_input_screen(key, PAGE_STREAM.view(), screen)) << key;
        ASSERT_EQ(input_area_count(screen), 9) << key;
        for (std::int64_t a = 1; a <= 9; ++a) {
            const std::int64_t first = nth_input_area(screen, a);
            EXPECT_EQ(first % 80, 0) << key << " area " << a << ": the whole line";
            EXPECT_EQ(input_area_length(screen, first), 79) << key << " area " << a;
        }
        // Template rows 5 and 6 (screen rows 4 and 5) hold lines 1 and 2.
        EXPECT_EQ(screen_row(4), "SHTH=0.5") << key;
        EXPECT_EQ(screen_row(5), "SCOT=0.4") << key;
        EXPECT_EQ(screen_row(6), "") << key;
    }
    EXPECT_EQ(screen_row(14), " Statement at keyword SCOT on page 1 of 2");
}

TEST_F(ChangeCodeEditor, AnEditBeforeProcessingIsApplied) {
    lines({"SHTH=0.5", "SCOT=0.4"});
    replies("enter | 2: SCOT=0.3125 | 3: scyl=12\n");
    B_CHANGE(0, new_units, 7, requested);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].key, "B_SC0016");
    EXPECT_EQ(line(1), "SHTH=0.5");
    EXPECT_EQ(line(2), "SCOT=0.3125");
    EXPECT_EQ(line(3), "SCYL=12") << "the page's replies come back in capitals";
    EXPECT_EQ(RAW_INPUT(kShth), 0.5f);
    EXPECT_EQ(RAW_INPUT(kScot), 0.3125f);
    EXPECT_EQ(RAW_INPUT(kScyl), 12.0f);
    EXPECT_EQ(ZDIMD(comp::kShell), 12.0f);
    // The screen shows what was typed.
    EXPECT_EQ(screen_row(5), "SCOT=0.3125");
    EXPECT_EQ(screen_row(6), "scyl=12");
    EXPECT_EQ(count(host_texts(HOST_CONSOLE), "Screen page B_SC0016: reply ENTER, typed over areas 2 3"), 1u);
}

TEST_F(ChangeCodeEditor, AnInvalidEntryIsShownAndThePageAsksAgain) {
    lines({"SCOT=0.4,SHTH=1.2.3"});
    replies("enter | 1: SCOT=0.4,SHTH=0.5.5\n"
            "enter | 1: SCOT=0.4,SHTH=0.5\n");
    B_CHANGE(1, new_units, 7, requested);

    // Both bad numbers are shown with a caret under their second point, and
    // each time the error page asks for the line again.
    const std::vector<std::string> console = host_texts(HOST_CONSOLE);
    EXPECT_EQ(count(console, " SCOT=0.4,SHTH=1.2.3"), 1u);
    EXPECT_EQ(count(console, " SCOT=0.4,SHTH=0.5.5"), 1u);
    EXPECT_EQ(count(console, std::string(18, ' ') + "*"), 2u);
    EXPECT_EQ(count(console, kReenter), 2u);
    ASSERT_EQ(shown.size(), 2u);
    for (const Shown& page : shown) {
        EXPECT_EQ(page.key, "B_SC0065");
        ASSERT_EQ(page.fields.size(), 11u);
        EXPECT_EQ(page.fields[9], "SHTH") << "the keyword met";
        EXPECT_EQ(page.fields[10], "1");
    }
    EXPECT_EQ(shown[1].fields[0], "SCOT=0.4,SHTH=0.5.5");
    EXPECT_EQ(line(1), "SCOT=0.4,SHTH=0.5");
    EXPECT_EQ(RAW_INPUT(kShth), 0.5f);
    EXPECT_EQ(RAW_INPUT(kScot), 0.4f);
    EXPECT_EQ(message_lines().find("2005"), std::string::npos) << "a corrected statement is not reported";
}

TEST_F(ChangeCodeEditor, NoRepliesCancelAtOnceAndLeaveTheLines) {
    lines({"SHTH=0.5", "ABCD=1"});
    B_CHANGE(0, new_units, 7, requested);
    ASSERT_EQ(shown.size(), 1u) << "the page is shown once, and the fault is not";
    EXPECT_EQ(shown[0].key, "B_SC0016");
    EXPECT_EQ(count(host_texts(HOST_CONSOLE), "Screen page B_SC0016: no reply (cancelled)."), 1u);
    EXPECT_EQ(line(1), "SHTH=0.5");
    EXPECT_EQ(line(2), "ABCD=1");
    EXPECT_EQ(RAW_INPUT(kShth), 0.5f);
    EXPECT_NE(message_lines().find("Message,Error;2005; 0;2.000000; 0;1.000000; 0,0\n"), std::string::npos);
    EXPECT_EQ(count(host_texts(HOST_CONSOLE), kReenter), 0u);

    // The drivers' call shows no page at all.
    shown.clear();
    B_CHANGE(1, new_units, 7, requested);
    EXPECT_TRUE(shown.empty());
}

TEST_F(ChangeCodeEditor, PageKeysTurnPagesAndXShowsThePageAgain) {
    lines({"SHTH=0.4", "SCOT=0.4", "", "", "", "", "", "", "", "SCYL=10"});
    replies("F8 | 1: SHTH=0.5\n"       // typed on page 1, then page 2
            "F7 | 1: SCYL=12\n"        // typed on page 2, then page 1
            "X | 2: SCOT=9\n"          // dropped: page 1 again
            "F8\n"                     // page 2 again
            "enter | 2: SCOT=0.3125\n");  // line 11
    B_CHANGE(0, new_units, 7, requested);
    ASSERT_EQ(shown.size(), 5u);
    const std::string pages[] = {"1", "2", "1", "1", "2"};
    for (std::size_t k = 0; k < 5; ++k) {
        EXPECT_EQ(shown[k].key, "B_SC0016") << k;
        EXPECT_EQ(shown[k].fields.back(), pages[k]) << k;
    }
    EXPECT_EQ(shown[3].fields[1], "SCOT=0.4") << "X dropped what was typed";
    EXPECT_EQ(shown[4].fields[0], "SCYL=12");
    // Lines 3-9 were blank: closed up, lines 10 and 11 move to 3 and 4.
    EXPECT_EQ(line(1), "SHTH=0.5");
    EXPECT_EQ(line(2), "SCOT=0.4");
    EXPECT_EQ(line(3), "SCYL=12");
    EXPECT_EQ(line(4), "SCOT=0.3125");
    for (std::int64_t k = 5; k <= kChangeCodeLines; ++k) EXPECT_EQ(line(k), "") << k;
    EXPECT_EQ(RAW_INPUT(kShth), 0.5f);
    EXPECT_EQ(RAW_INPUT(kScyl), 12.0f);
    EXPECT_EQ(RAW_INPUT(kScot), 0.3125f) << "line 4 comes after line 2";
}

TEST_F(ChangeCodeEditor, AClearedLineIsClosedUp) {
    lines({"SHTH=0.5", "ABCD=1", "SCOT=0.4"});
    replies("enter | 2:\n");
    B_CHANGE(1, new_units, 7, requested);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].fields[9], "ABCD");
    EXPECT_EQ(line(1), "SHTH=0.5");
    EXPECT_EQ(line(2), "SCOT=0.4");
    EXPECT_EQ(line(3), "");
    EXPECT_EQ(RAW_INPUT(kScot), 0.4f);
    EXPECT_EQ(message_lines().find("2005"), std::string::npos);
}

TEST_F(ChangeCodeEditor, F3EndsTheChangeCodesOnlyBeforeTheUnitDefaults) {
    struct Case {
        float length_per_inch;
        float shth;          // SHTH stands after the fault
        bool reported;
    };
    // Before the unit-system defaults LENGTH_PER_INCH is 0 and F3 ends the
    // change codes; afterwards F3 is Enter: the lines are applied again and
    // the fault, with no reply left, is skipped and reported.
    const Case cases[] = {{0.0f, 0.0f, false}, {1.0f / 25.4f, 0.5f, true}};
    for (const Case& c : cases) {
        shown.clear();
        RAW_INPUT(kShth) = 0.0f;
        LENGTH_PER_INCH() = c.length_per_inch;
        lines({"ABCD=1,SHTH=0.5"});
        replies("F3\n");
        B_CHANGE(1, new_units, 7, requested);
        EXPECT_EQ(shown.size(), 1u) << c.length_per_inch;
        EXPECT_EQ(RAW_INPUT(kShth), c.shth) << c.length_per_inch;
        EXPECT_EQ(message_lines().find("2005") != std::string::npos, c.reported) << c.length_per_inch;
    }
}

TEST_F(ChangeCodeEditor, TheReplyDataDoNotStayInThePageLine) {
    PAGE_LINE.assign("<PIC.ZFD 1 1 2 2>");
    lines({"SHTH=0.5"});
    replies("enter | 1: SHTH=0.5,<X.ZFD 1 1 9 9>\n");
    EXPECT_EQ(edit_change_lines(kChangeCodePage, 1, FixedText<4>()), ChangeEdit::kApply);
    EXPECT_EQ(PAGE_LINE.str(), "<PIC.ZFD 1 1 2 2>");
    EXPECT_EQ(line(1), "SHTH=0.5,<X.ZFD 1 1 9 9>");
}

// The replies file as the host's stand-in reads it.
TEST_F(ChangeCodeEditor, RepliesFileLinesAndKeys) {
    replies("# a comment\n"
            "\n"
            "F8 | 2: A=1 | 12: B=2\n"
            "bogus\n"
            "enter | x: C=3\n"
            "cancel\n"
            "f3 | 1: " + std::string(100, 'Z') + "\n");
    EXPECT_EQ(screen_replies_left(), 3);
    const std::vector<std::string> console = host_texts(HOST_CONSOLE);
    EXPECT_EQ(count(console, "*** Change-code replies, line 4: not KEY | N: TEXT | ... (keys enter, F3, F7, F8, X, "
                             "cancel); the line is skipped."),
              1u);
    EXPECT_EQ(count(console, "*** Change-code replies, line 5: not KEY | N: TEXT | ... (keys enter, F3, F7, F8, X, "
                             "cancel); the line is skipped."),
              1u);

    const std::int64_t widths[] = {3, 4};
    char typed[7];
    std::int64_t flags[2] = {9, 9};
    char key = '?';
    ASSERT_EQ(screen_reply("B_SC0016", &key, 2, widths, typed, flags), kScreenReplyGiven);
    EXPECT_EQ(key, '8');
    EXPECT_EQ(flags[0], 0);
    EXPECT_EQ(flags[1], 1);
    EXPECT_EQ(std::string(typed + 3, 4), "A=1 ");
    EXPECT_EQ(count(host_texts(HOST_CONSOLE), "Screen page B_SC0016: reply F8, typed over areas 2 12 (no such area)"),
              1u);

    EXPECT_EQ(screen_reply("B_SC0016", &key, 2, widths, typed, flags), kScreenReplyCancelled);
    ASSERT_EQ(screen_reply("B_SC0016", &key, 2, widths, typed, flags), kScreenReplyGiven);
    EXPECT_EQ(key, '3');
    EXPECT_EQ(std::string(typed, 3), "ZZZ") << "cut to its area";
    EXPECT_EQ(screen_replies_left(), 0);
    EXPECT_EQ(screen_reply("B_SC0016", &key, 2, widths, typed, flags), kScreenReplyCancelled);
}

TEST_F(ChangeCodeEditor, AMissingRepliesFileCancelsEveryPage) {
    std::snprintf(platform_settings()->change_replies, sizeof platform_settings()->change_replies, "%s",
                  folders.root.file("none.txt").c_str());
    lines({"ABCD=1"});
    B_CHANGE(0, new_units, 7, requested);
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_EQ(count(host_texts(HOST_CONSOLE),
                    "*** Cannot read the change-code replies " + folders.root.file("none.txt") +
                        "; every page is cancelled."),
              1u);
}

}  // namespace
