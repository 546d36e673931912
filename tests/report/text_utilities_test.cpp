// The shared text utilities: lengths, copies, search, squeeze and shift,
// integer-to-text and text-to-number conversion, the form-stream reader and
// their error lines.
#include <gtest/gtest.h>

#include <string>

#include "common/run_reset.h"
#include "report/text_utilities.h"
#include "test_support.h"

namespace {

const char* kMovecError = " ERROR IN MOVEC - CONTACT ZTOR TECH SUPPORT";

TEST(TrimmedLength, IsThePositionOfTheLastNonBlank) {
    struct Case {
        std::int64_t n;
        const char* text;
        std::int64_t expected;
    };
    const Case cases[] = {
        {4, "    ", 0}, {4, "AB  ", 2}, {4, "A B ", 3}, {2, "ABCD", 2}, {0, "ABCD", 0},
        {10, "ABCD", 4},  // n beyond the text: only the text counts
    };
    for (const auto& c : cases) {
        std::int64_t length = -1;
        B_LENTRM(c.n, c.text, length);
        EXPECT_EQ(length, c.expected) << '"' << c.text << "\" n=" << c.n;
        std::int32_t length4 = -1;
        B_LENTR4(static_cast<std::int32_t>(c.n), c.text, length4);
        EXPECT_EQ(length4, c.expected);
    }
}

class TextUtilities : public ::testing::Test {
protected:
    void SetUp() override {
        capture_host();
        reset_run_state();
    }
};

TEST_F(TextUtilities, MovecCopiesCharacterByCharacterInRisingOrder) {
    FixedText<8> dest("........");
    MOVEC(3, "ABCDEF", 2, dest, 4);
    EXPECT_EQ(dest.view(), "...BCD..");
    // An overlapping move to the right repeats the first character, as a
    // character-by-character copy does.
    FixedText<6> same("AB    ");
    MOVEC(5, same.view(), 1, same, 2);
    EXPECT_EQ(same.view(), "AAAAAA");
    // n <= 0 does nothing.
    MOVEC(0, "XYZ", 1, dest, 1);
    MOVEC(-2, "XYZ", 1, dest, 1);
    EXPECT_EQ(dest.view(), "...BCD..");
    EXPECT_TRUE(host_texts(HOST_CONSOLE).empty());
}

TEST_F(TextUtilities, MovecOfMoreThan2000CharactersReportsAndStillCopies) {
    const std::string source(2001, 'S');
    std::string dest(2001, ' ');
    MOVEC(2001, source, 1, dest, 1);
    EXPECT_EQ(dest, source);
    EXPECT_EQ(host_texts(HOST_CONSOLE), std::vector<std::string>{kMovecError});
    std::string dest4(2001, ' ');
    MOVEC4(2001, source, 1, dest4, 1);
    EXPECT_EQ(dest4, source);
    EXPECT_EQ(host_texts(HOST_CONSOLE).back(), " ERROR IN MOVEC4 - CONTACT ZTOR TECH SUPPORT");
}

TEST_F(TextUtilities, MovecNeverWritesPastEitherText) {
    struct {
        FixedText<4> dest{"...."};
        char after[4] = {'#', '#', '#', '#'};
    } guarded;
    MOVEC(6, "ABCDEF", 1, guarded.dest, 2);
    EXPECT_EQ(guarded.dest.view(), ".ABC");
    EXPECT_EQ(std::string(guarded.after, 4), "####");
    // Past the end of the source: only what the source holds is copied.
    FixedText<6> dest("......");
    MOVEC(4, "XY", 1, dest, 1);
    EXPECT_EQ(dest.view(), "XY....");
    // A start before position 1.
    MOVEC(2, "PQ", 1, dest, 0);
    EXPECT_EQ(dest.view(), "QY....");
    // An absurd count copies what fits at once.
    FixedText<3> small;
    MOVEC(std::int64_t{1} << 40, "ABCDEF", 1, small, 1);
    EXPECT_EQ(small.view(), "ABC");
    EXPECT_EQ(host_texts(HOST_CONSOLE), (std::vector<std::string>(4, kMovecError)));
}

TEST(UpperCase, OnlyLettersAToZAmongTheFirstN) {
    FixedText<8> text("ab1-c\xE9zz");
    B_UPCASE(text, 7);
    EXPECT_EQ(text.view(), "AB1-C\xE9Zz");
}

TEST(Char1, TakesTheLowByteOfTheCode) {
    FixedText<1> c;
    B_CHAR1(c, 65);
    EXPECT_EQ(c.view(), "A");
    B_CHAR1(c, 0x100 + 3);
    EXPECT_EQ(c.view(), std::string(1, '\x03'));
}

TEST(FillC, RepeatsTheFourCharacters) {
    FixedText<10> text;
    B_FILLC(text, 2, "ab-+");
    EXPECT_EQ(text.view(), "ab-+ab-+  ");
    B_FILLC(text, 3, "WXYZ");  // 12 characters asked, 10 held
    EXPECT_EQ(text.view(), "WXYZWXYZWX");
    B_FILLC(text, 0, "1234");
    EXPECT_EQ(text.view(), "WXYZWXYZWX");
}

TEST(CToI, LeadingDigitsAtMostFour) {
    struct Case {
        const char* text;
        std::int32_t expected;
    };
    const Case cases[] = {{"07 x", 7}, {"x123", 0}, {"12345", 1234}, {"0042", 42}, {"9", 9}, {"", 0}};
    for (const auto& c : cases) {
        std::int32_t value = -1;
        B_CTOI(c.text, value);
        EXPECT_EQ(value, c.expected) << c.text;
    }
}

TEST(IToA0, RightAlignsTheDigits) {
    struct Case {
        std::int32_t first, last, value;
        char pad;
        const char* expected;  // the text of 8, "........" before
    };
    const Case cases[] = {
        {1, 6, -45, ' ', "   -45.."},
        {1, 6, 0, ' ', "     0.."},
        {1, 6, 7, '0', "000007.."},
        {3, 4, 12345, ' ', "..45...."},   // digits that do not fit are dropped from the left
        {3, 5, -12, ' ', "..-12..."},
        {3, 4, -12, ' ', "..12...."},     // no room for the sign
        {1, 8, -2147483647 - 1, ' ', "47483648"},
        {7, 10, 95, ' ', "......  "},     // past the text: only its own positions change
    };
    for (const auto& c : cases) {
        FixedText<8> text("........");
        B_ITOA0(text, c.first, c.last, c.value, c.pad);
        EXPECT_EQ(text.view(), c.expected) << c.value << " into " << c.first << ".." << c.last;
    }
}

TEST(ShiftC, MovesAPieceAndBlanksWhatItLeaves) {
    struct Case {
        std::int64_t n, start, shift;
        const char* expected;
    };
    const Case cases[] = {
        {3, 4, -2, "ADEF  G"},
        {3, 4, 1, "ABC DEF"},
        {2, 1, 3, "  CABFG"},
        {3, 5, 2, "ABCD  E"},  // what moves past the end is lost, never written
    };
    for (const auto& c : cases) {
        FixedText<7> text("ABCDEFG");
        B_SHIFTC(c.n, text, c.start, c.shift);
        EXPECT_EQ(text.view(), c.expected);
    }
}

TEST(SqueezeBlanks, RemovesBlanksUpToTheLastNonBlank) {
    FixedText<10> text("A B  C    ");
    B_SQZBLK(text, 1, 6);
    EXPECT_EQ(text.view(), "ABC       ");
    // Blanks from `first` on only; the text after `last` moves left.
    FixedText<10> tail("X Y Z  W V");
    B_SQZBLK(tail, 2, 5);
    EXPECT_EQ(tail.view(), "XYZ  W V  ");
    FixedText<4> blank("    ");
    B_SQZBLK(blank, 1, 4);
    EXPECT_EQ(blank.view(), "    ");
}

TEST(IndexS, FindsThePatternAtTheStridePositions) {
    struct Case {
        const char* text;
        std::int64_t start, end;
        const char* pattern;
        std::int64_t length, stride, expected;
    };
    const Case cases[] = {
        {"ABCDEFG", 1, 7, "EFG", 3, 1, 5},   // ends exactly at the end position
        {"ABCDEFG", 1, 6, "EFG", 3, 1, 0},   // one short of it
        {"XABXXAB", 1, 7, "AB", 2, 2, 0},    // stride 2 sees 1, 3, 5 only
        {"XABXXAB", 1, 7, "AB", 2, 1, 2},
        {"XAB.AB.", 1, 7, "AB", 2, 2, 5},
        {"ABCDEF", 2, 6, "C", 1, 1, 3},
        {"A.B", 1, 3, ".", 1, 1, 2},
        {"AB  CD", 1, 6, "B", 3, 1, 2},      // the pattern blank-padded to its length
        {"ABC", -1, 3, "A", 1, 1, 1},        // positions below 1 are skipped
        {"ABC", 1, 3, "A", 1, 0, 0},         // no stride, no search
    };
    for (const auto& c : cases) {
        std::int64_t position = -1;
        B_INDEXS(c.text, c.start, c.end, c.pattern, c.length, c.stride, position);
        EXPECT_EQ(position, c.expected) << c.text << " / " << c.pattern;
    }
}

TEST_F(TextUtilities, DelimsReadsTheFieldsOfAFormStream) {
    const std::string stream = "AB\x03" "C\x03" "\x03" "\x19";
    FixedText<80> field;
    std::int64_t length = -1;
    B_DELIMS(1, stream, field, length);
    EXPECT_EQ(field.trimmed(), "AB");
    EXPECT_EQ(length, 2);
    B_DELIMS(0, stream, field, length);
    EXPECT_EQ(field.trimmed(), "C");
    EXPECT_EQ(length, 1);
    B_DELIMS(0, stream, field, length);  // an empty field
    EXPECT_EQ(length, 0);
    B_DELIMS(0, stream, field, length);  // the end mark
    EXPECT_EQ(length, 0);
    EXPECT_TRUE(field.is_blank());
    // The position is back at 1: the stream reads again from its start.
    B_DELIMS(0, stream, field, length);
    EXPECT_EQ(field.trimmed(), "AB");
}

TEST_F(TextUtilities, DelimsTakesAtMost80CharactersAndStopsAtTheStreamsEnd) {
    const std::string stream = std::string(85, 'x') + "\x03";
    FixedText<80> field;
    std::int64_t length = 0;
    B_DELIMS(1, stream, field, length);
    EXPECT_EQ(length, 80);
    B_DELIMS(0, stream, field, length);  // the rest of the long field
    EXPECT_EQ(length, 5);
    B_DELIMS(0, stream, field, length);  // no end mark: the stream's end closes it
    EXPECT_EQ(length, 0);
    B_DELIMS(0, stream, field, length);
    EXPECT_EQ(length, 80);
}

TEST(NumPrs, ConvertsSignedNumbersWithBlanks) {
    struct Case {
        const char* text;
        std::int64_t whole;
        float value;
        std::int64_t status;
    };
    const Case cases[] = {
        {"  -12.5 ", -12, -12.5f, 0},
        {"1 2.0", 12, 12.0f, 0},
        {"-.5", 0, -0.5f, 0},
        {"+7", 7, 7.0f, 0},
        {"250", 250, 250.0f, 0},
        {"0.1234567891", 0, 0.1234568f, 0},     // ten fraction digits
        {"0.12345678912", 0, 0.0f, 1},          // eleven
        {"1234567890", 1234567890, 1234567890.0f, 0},
        {"12345678901", 0, 0.0f, 1},            // eleven whole digits
        {"1.2.3", 0, 0.0f, 1},
        {"12a", 0, 0.0f, 1},
        {"    ", 0, 0.0f, 1},
        {"3.", 3, 3.0f, 0},
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        std::int64_t whole = -99, status = -99;
        float value = -99.0f;
        B_NUMPRS(text, 1, static_cast<std::int64_t>(text.size()), whole, value, status);
        EXPECT_EQ(status, c.status) << c.text;
        EXPECT_EQ(whole, c.whole) << c.text;
        EXPECT_FLOAT_EQ(value, c.value) << c.text;
    }
}

TEST(NumPrs, ReadsOnlyItsRangeAndSqueezesTheText) {
    FixedText<12> text("ID= 4 5.25 X");
    std::int64_t whole = 0, status = 0;
    float value = 0.0f;
    B_NUMPRS(text, 4, 10, whole, value, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(whole, 45);
    EXPECT_FLOAT_EQ(value, 45.25f);
    EXPECT_EQ(text.view(), "ID=45.25 X  ");
}

TEST_F(TextUtilities, FrdErrWritesItsLineOnlyForANonZeroCode) {
    B_FRDERR(0);
    EXPECT_TRUE(host_texts(HOST_CONSOLE).empty());
    B_FRDERR(3);
    EXPECT_EQ(host_texts(HOST_CONSOLE), std::vector<std::string>{" Invalid entry - reenter."});
}

}  // namespace
