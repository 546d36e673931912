// A form page as an input screen: attribute codes, the typed stream, key
// labels and bracket words, input areas.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "report/form_screen.h"

namespace {

// A screen from template lines (79 characters of text, then the control
// character at column 80) and the same lines as the filled page.
InputScreen make_screen(const std::vector<std::pair<std::string, char>>& lines, std::string options = "") {
    InputScreen screen;
    for (std::size_t r = 0; r < lines.size() && r < 24; ++r) {
        std::string text = lines[r].first;
        text.resize(79, ' ');
        text += lines[r].second;
        std::memcpy(screen.page_template.c + r * 80, text.data(), 80);
        // The filled page shows input cells blank.
        for (std::size_t k = 0; k < 79; ++k)
            if (text[k] == '#' || text[k] == '@' || text[k] == '`') text[k] = ' ';
        std::memcpy(screen.page.c + r * 80, text.data(), 80);
    }
    options.resize(13, ' ');
    screen.options.assign(options);
    return screen;
}

void type_into(InputScreen& screen, std::int64_t cell, std::string_view text) {
    for (std::size_t k = 0; k < text.size(); ++k) screen.page.c[cell + static_cast<std::int64_t>(k)] = text[k];
}

TEST(FormAttributeMap, EveryControlCharacterGivesItsCode) {
    // One line per control character; lines 21 and 22 carry "X" and "R".
    const std::string controls = "'Gg017Wwx9Yy2Rruvz ";
    std::vector<std::pair<std::string, char>> lines;
    for (char c : controls) lines.push_back({"text", c});
    lines.resize(24, {"", ' '});
    lines[20] = {"F1=Help  ## F3=Exit", 'X'};
    lines[21] = {"F5=Save", 'R'};
    lines[22] = {"", ' '};
    lines[1].first = "Name ####";  // an input area on a "G" line
    InputScreen screen = make_screen(lines);
    std::vector<char> codes(1920, -1);
    form_attribute_map(screen, codes.data());
    const std::vector<int> expected = {2, 2, 2, 1, 1, 1, 1, 1, 1, 4, 4, 4, 3, 3, 3, 'u', 'v', 0, 0};
    for (std::size_t r = 0; r < expected.size(); ++r) {
        EXPECT_EQ(codes[r * 80 + 0], static_cast<char>(expected[r])) << "line " << r + 1;
        EXPECT_EQ(codes[r * 80 + 79], static_cast<char>(expected[r])) << "control column, line " << r + 1;
    }
    // Input cells get 5, their neighbours the line's code.
    EXPECT_EQ(codes[80 + 5], 5);
    EXPECT_EQ(codes[80 + 8], 5);
    EXPECT_EQ(codes[80 + 9], 2);
    // "X" on line 21: lines 21-23 are key rows; the input cells of the "X"
    // line take the line's code and are blanked.
    for (int r : {20, 21, 22}) EXPECT_EQ(codes[r * 80 + 3], 7) << "line " << r + 1;
    EXPECT_EQ(codes[20 * 80 + 9], 7);
    EXPECT_EQ(screen.page.c[20 * 80 + 9], ' ');
    EXPECT_EQ(codes[23 * 80], 0);
}

TEST(FormAttributeMap, RedLines21And22MakeKeyRows) {
    std::vector<std::pair<std::string, char>> lines(24, {"", ' '});
    lines[20] = {"", 'R'};
    lines[21] = {"", 'R'};
    InputScreen screen = make_screen(lines);
    std::vector<char> codes(1920, -1);
    form_attribute_map(screen, codes.data());
    EXPECT_EQ(codes[20 * 80], 3);  // line 21 stays red
    EXPECT_EQ(codes[21 * 80], 7);
    EXPECT_EQ(codes[22 * 80], 7);
    // Only one "R" line: no key rows.
    lines[20] = {"", ' '};
    screen = make_screen(lines);
    form_attribute_map(screen, codes.data());
    EXPECT_EQ(codes[21 * 80], 3);
    EXPECT_EQ(codes[22 * 80], 0);
}

TEST(CollectFormInput, TypedAreasBecomeTheStream) {
    InputScreen screen = make_screen({{"Item ###### Mark @@@", ' '}, {"Code ####", ' '}});
    type_into(screen, 5, "ab12");
    type_into(screen, 17, "x");
    type_into(screen, 85, "q");
    std::string stream;
    struct Case {
        std::string action;
        std::string expected;
        std::int64_t result;
    };
    const std::string plain = std::string("ab12  ") + kValueEnd + "x  " + kValueEnd + "q   " + kValueEnd + kStreamEnd;
    std::string upper = plain;
    for (char& c : upper) c = upcase_char(c);
    const std::vector<Case> cases = {
        {"D", plain, static_cast<std::int64_t>(plain.size())},
        {"D U", upper, static_cast<std::int64_t>(upper.size())},
        {"DNU", upper, 'N'},
        {"DFx", plain, 'F'},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(collect_form_input(c.action, screen, stream), c.result) << c.action;
        EXPECT_EQ(stream, c.expected) << c.action;
    }
    EXPECT_EQ(stream.size(), 17u);  // 6 + 3 + 4 characters, 3 separators, the end
}

TEST(LocateScreenKey, FunctionKeyLabelsLeftAndRight) {
    //                    0         1         2         3
    //                    0123456789012345678901234567890123456
    InputScreen screen = make_screen({{"F3=Exit F4=List    F12=Cancel", ' '},
                                      {"F1=Help     x    F2=Keep", ' '},
                                      {"F5=Copy  x  F6=Move", ' '},
                                      {"F7=Up x F8=Dn", ' '}});
    // On a label's text: the "=" of F3 is 2 cells away, the "F" of F4 4.
    EXPECT_EQ(locate_screen_key(screen, 4), 3);
    EXPECT_EQ(locate_screen_key(screen, 9), 4);   // on "4" of F4
    EXPECT_EQ(locate_screen_key(screen, 25), 12);
    // Both ways hold double blanks: the nearer (right: 5 cells against 10
    // from the "=").
    EXPECT_EQ(locate_screen_key(screen, 80 + 12), 2);
    // Double blanks on both sides again; distances 7 and 3: the right one.
    EXPECT_EQ(locate_screen_key(screen, 160 + 9), 6);
    // Clear ways, 3 cells from the "=" of F7 and from the "F" of F8: a tie,
    // the right one.
    EXPECT_EQ(locate_screen_key(screen, 240 + 5), 8);
    // A key whose option letter is "N" is not offered.
    InputScreen no_f3 = screen;
    no_f3.options.assign("  N");
    EXPECT_EQ(locate_screen_key(no_f3, 4), 13);
}

TEST(LocateScreenKey, ClearWayWinsOverDistance) {
    // The "=" of F9 4 cells away on a clear way; F10 3 cells away behind a
    // double blank: the clear way wins.
    InputScreen screen = make_screen({{"F9=Go x  F10=No", ' '}});
    EXPECT_EQ(locate_screen_key(screen, 6), 9);
}

TEST(LocateScreenKey, BracketWordGoesToItsArea) {
    InputScreen screen = make_screen({{"Unit ####  Mode #####", ' '}, {"Pick [[BSI]] or [[Bmetric]]", ' '}});
    EXPECT_EQ(locate_screen_key(screen, 80 + 20), 0);
    EXPECT_EQ(std::string(screen.page.c + 16, 5), "metri");  // cut to the area
    EXPECT_EQ(locate_screen_key(screen, 80 + 7), 0);
    EXPECT_EQ(std::string(screen.page.c + 16, 5), "SI   ");
    EXPECT_EQ(std::string(screen.page.c + 5, 4), "    ");  // area A untouched
    // Inside an input area: 0.
    EXPECT_EQ(locate_screen_key(screen, 6), 0);
}

TEST(LocateScreenKey, OtherPositionsByOptionLetters) {
    std::vector<std::pair<std::string, char>> lines(24, {"", ' '});
    lines[5] = {"A ###", ' '};
    lines[9] = {"B ###", ' '};
    struct Case {
        std::string options;
        std::int64_t cell;
        std::int32_t key;
    };
    const std::vector<Case> cases = {
        {"", 10, 7},                  // before the first area
        {"", 15 * 80, 8},             // after the last
        {"", 7 * 80, 13},             // between
        {"      N", 10, 13},          // 7 not offered
        {"       N", 15 * 80, 13},    // 8 not offered
        {"      NNNNNNN", 10, 0},     // nothing offered
    };
    for (const Case& c : cases) {
        InputScreen screen = make_screen(lines, c.options);
        EXPECT_EQ(locate_screen_key(screen, c.cell), c.key) << c.options << " cell " << c.cell;
    }
}

TEST(InputAreas, PositionsAndFilling) {
    InputScreen screen = make_screen({{"a ### b @@", ' '}, {"c #####", ' '}});
    EXPECT_EQ(nth_input_area(screen, 1), 2);
    EXPECT_EQ(nth_input_area(screen, 2), 8);
    EXPECT_EQ(nth_input_area(screen, 3), 82);
    EXPECT_EQ(nth_input_area(screen, 4), -1);
    EXPECT_EQ(next_field_boundary(screen, 3), 8);
    EXPECT_EQ(next_field_boundary(screen, 83), 2);  // wraps round
    EXPECT_EQ(previous_field_start(screen, 10), 8);
    EXPECT_EQ(previous_field_start(screen, 1), 82);  // wraps round
    const std::string stream = std::string("ABCDEF") + kValueEnd + "x" + kValueEnd + "12345678" + kStreamEnd;
    fill_input_areas(screen, stream);
    EXPECT_EQ(std::string(screen.page.c, 10), "a ABC b x ");
    EXPECT_EQ(std::string(screen.page.c + 80, 7), "c 12345");
    // Filled and read back: the values cut to their areas.
    std::string back;
    collect_form_input("D", screen, back);
    EXPECT_EQ(back, std::string("ABC") + kValueEnd + "x " + kValueEnd + "12345" + kValueEnd + kStreamEnd);
}

TEST(CharacterUtilities, TrimSqueezeAndTheScreenWord) {
    char text[12] = {' ', ' ', 'a', ' ', ' ', ' ', 'b', '\0', 'c', ' ', ' ', ' '};
    nul_to_blank(text, 12);
    EXPECT_EQ(std::string(text, 12), "  a   b c   ");
    EXPECT_EQ(trim_blanks(text, 12), 7);
    EXPECT_EQ(std::string(text, 12), "a   b c     ");
    EXPECT_EQ(squeeze_blanks(text, 12), 5);
    EXPECT_EQ(std::string(text, 12), "a b c       ");
    EXPECT_EQ(upcase_char('q'), 'Q');
    EXPECT_EQ(upcase_char('7'), '7');
    set_screen_word(42);
    EXPECT_EQ(get_screen_word(), 42);
}

}  // namespace
