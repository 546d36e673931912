// The free-format field scanner: numbers, texts and lines from the caller or
// from a file unit, repeat counts, the default marker, bad fields with their
// caret display, field counts and re-scans.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/run_reset.h"
#include "services/file_units.h"
#include "report/field_scanner.h"
#include "test_support.h"

namespace {

constexpr std::int64_t kFileUnit = 61;
const char* kReenter = " Invalid entry - reenter.";

struct Result {
    std::int64_t found;
    float number;
    std::string text;  // trimmed
};

class FieldScanner : public ::testing::Test {
protected:
    TempFolder folder;
    FixedText<80> text;

    void SetUp() override {
        capture_host();
        reset_run_state();
    }
    void TearDown() override { reset_run_state(); }

    // Hands `line` over as the caller's line (unit 0, request 5).
    void give(const std::string& line) {
        FixedText<80> own(line);
        std::int64_t found = -99;
        float number = 0.0f;
        B_FREAD(0, 5, found, number, own);
        EXPECT_EQ(found, 5);
    }
    Result next(std::int64_t request, std::int64_t unit = 0) {
        Result r{-99, -1.0f, ""};
        text.assign("(old text)");
        B_FREAD(unit, request, r.found, r.number, text);
        r.text = text.str();
        return r;
    }
    void open_file(const std::string& contents) {
        const std::string path = folder.file("data.txt");
        write_file(path, contents);
        UnitAttributes read_only;
        read_only.existence = FileExistence::kMustExist;
        ASSERT_EQ(open_unit(kFileUnit, path, read_only), kIoOk);
    }
    // Reads with `request` from `unit` into a text of the caller's own size;
    // gives the count found.
    std::int64_t read_into(std::int64_t unit, std::int64_t request, TextRef into) {
        std::int64_t found = 0;
        float number = 0.0f;
        B_FREAD(unit, request, found, number, into);
        return found;
    }
};

TEST_F(FieldScanner, NumbersAndTextsOfTheCallersLine) {
    give("1.5, 2, ABC");
    Result r = next(1);
    EXPECT_EQ(r.found, 1);
    EXPECT_FLOAT_EQ(r.number, 1.5f);
    r = next(1);
    EXPECT_EQ(r.found, 1);
    EXPECT_FLOAT_EQ(r.number, 2.0f);
    r = next(3);
    EXPECT_EQ(r.found, 3);
    EXPECT_EQ(r.text, "ABC");
    EXPECT_EQ(next(1).found, 0);  // the line is used up
    EXPECT_TRUE(host_texts(HOST_CONSOLE).empty());
}

TEST_F(FieldScanner, NumberForms) {
    struct Case {
        const char* line;
        std::int64_t request;
        std::int64_t found;
        float number;  // for found 1
        std::int32_t integer;  // for found 2 and 7
    } const cases[] = {
        {"-2.75", 1, 1, -2.75f, 0},
        {"+.25 ", 1, 1, 0.25f, 0},
        {"  42  ,", 1, 1, 42.0f, 0},
        {"7=", 1, 1, 7.0f, 0},
        {"12.7", 2, 2, 0, 12},        // digits after the point are dropped
        {"-3.9", 2, 2, 0, -3},
        {"-12.345", 7, 7, 0, -1235},  // hundredths: (12.345 + 0.005) * 100, then the sign
        {"2.004", 7, 7, 0, 200},
        {"19.995", 7, 7, 0, 2000},
        {"0.1234567891", 1, 1, 0.1234568f, 0},  // ten fraction digits
        {"12345678901", 1, 1, 0.0f, 0},         // eleven whole digits convert to 0
        {"0.5", 1, 1, 0.5f, 0},                 // and the next number is read again
        {"*", 1, 1, kFreadDefault, 0},
        {"# ,5", 1, 1, kFreadDefault, 0},
        {"?", 0, 1, kFreadDefault, 0},
    };
    for (const auto& c : cases) {
        give(c.line);
        const Result r = next(c.request);
        EXPECT_EQ(r.found, c.found) << c.line;
        // Only a number of more than ten digits on a side of the point says
        // it was read as 0.
        EXPECT_EQ(fread_number_too_long(), std::string(c.line) == "12345678901") << c.line;
        if (c.found == 1) {
            EXPECT_FLOAT_EQ(r.number, c.number) << c.line;
        } else {
            EXPECT_EQ(scanned_integer(r.number), c.integer) << c.line;
        }
    }
}

TEST_F(FieldScanner, TextsOfRequestsZeroThreeAndEight) {
    give("ABCDEF, TWO WORDS , 3.5 , 12");
    Result r = next(0);
    EXPECT_EQ(r.found, 3);
    EXPECT_EQ(r.text, "ABCD");  // request 0 keeps four characters
    r = next(3);
    EXPECT_EQ(r.text, "TWO WORDS");  // inner blanks belong to the text
    r = next(0);
    EXPECT_EQ(r.found, 1);  // request 0 takes a number as a number
    EXPECT_FLOAT_EQ(r.number, 3.5f);
    r = next(3);
    EXPECT_EQ(r.found, 3);
    EXPECT_EQ(r.text, "12");  // request 3 takes it as text
    give("A,B=C");
    r = next(8);
    EXPECT_EQ(r.found, 3);
    EXPECT_EQ(r.text, "A,B=C");
}

TEST_F(FieldScanner, RepeatCountsGiveTheValueThatManyTimes) {
    open_file("3*2.5\n7\n");
    for (int k = 0; k < 3; ++k) {
        const Result r = next(1, kFileUnit);
        EXPECT_EQ(r.found, 1);
        EXPECT_FLOAT_EQ(r.number, 2.5f) << k;
    }
    // The fourth field is the next line's: the first was read once.
    Result r = next(1, kFileUnit);
    EXPECT_FLOAT_EQ(r.number, 7.0f);
    EXPECT_EQ(next(1, kFileUnit).found, 0);  // end of the file
    // "#" and "?" count as "*"; texts repeat too.
    give("2#AB, 4");
    EXPECT_EQ(next(0).text, "AB");
    EXPECT_EQ(next(0).text, "AB");
    EXPECT_FLOAT_EQ(next(1).number, 4.0f);
}

TEST_F(FieldScanner, ANewLineEndsAPendingRepeat) {
    give("5*1");
    EXPECT_FLOAT_EQ(next(1).number, 1.0f);
    give("9");
    EXPECT_FLOAT_EQ(next(1).number, 9.0f);
}

TEST_F(FieldScanner, BadFieldsShowTheLineWithACaret) {
    struct Case {
        const char* line;
        std::int64_t request;
        std::int64_t code;
        const char* caret;
    } const cases[] = {
        {"1.2.3", 1, -4, "    *"},
        {"12a", 1, -3, "   *"},
        {"12 13", 1, -3, "    *"},
        {"2.5*", 1, -1, "    *"},
        {"*5", 1, -1, " *"},
        {"X", 1, -3, " *"},
        {"12AB", 0, -3, "   *"},
        {",5", 1, -5, " *"},  // a caller's line beginning with its separator
        {"-", 1, -3, " *"},
        {"3*X", 1, -3, "   *"},  // the repeat goes with the rest of the line
    };
    for (const auto& c : cases) {
        host_lines().clear();
        give(c.line);
        EXPECT_EQ(next(c.request).found, c.code) << c.line;
        EXPECT_EQ(host_texts(HOST_CONSOLE), (std::vector<std::string>{std::string(" ") + c.line, c.caret, kReenter})) << c.line;
        EXPECT_EQ(next(1).found, 0) << c.line;  // the rest of the line is dropped
    }
}

TEST_F(FieldScanner, AnEmptyFieldIsMarkedAtItsSeparator) {
    give("1,,2");
    EXPECT_FLOAT_EQ(next(1).number, 1.0f);
    EXPECT_EQ(next(1).found, -5);
    EXPECT_EQ(host_texts(HOST_CONSOLE), (std::vector<std::string>{" 1,,2", "   *", kReenter}));
    EXPECT_EQ(next(1).found, 0);
}

TEST_F(FieldScanner, ANegativeRequestShowsNothingButStillTellsTheFault) {
    give("1.2.3");
    EXPECT_EQ(next(-1).found, -4);
    EXPECT_TRUE(host_texts(HOST_CONSOLE).empty());
    EXPECT_EQ(next(1).found, 0);
}

TEST_F(FieldScanner, ALineReadFromAUnitMaySkipItsLeadingSeparator) {
    open_file(",8\n");
    const Result r = next(1, kFileUnit);
    EXPECT_EQ(r.found, 1);
    EXPECT_FLOAT_EQ(r.number, 8.0f);
}

TEST_F(FieldScanner, CountingAndRescanningFields) {
    float number = 0.0f;
    std::int64_t found = -99;
    give("1, 2, 3");
    B_FREAD(0, 97, found, number, text);
    EXPECT_EQ(scanned_integer(number), 3);
    EXPECT_EQ(found, -99);  // a count sets no found type
    EXPECT_FLOAT_EQ(next(1).number, 1.0f);  // the count moved nothing
    give("1, 2,");
    B_FREAD(0, 97, found, number, text);
    EXPECT_EQ(scanned_integer(number), 2);

    give("7, 8");
    EXPECT_FLOAT_EQ(next(1).number, 7.0f);
    EXPECT_FLOAT_EQ(next(101).number, 7.0f);  // the same field again
    EXPECT_FLOAT_EQ(next(1).number, 8.0f);
}

TEST_F(FieldScanner, RejectingAGoodField) {
    give("7, 8");
    EXPECT_FLOAT_EQ(next(1).number, 7.0f);
    std::int64_t found = 3;
    float number = 0.0f;
    B_FREAD(0, 98, found, number, text);
    EXPECT_EQ(found, -3);
    EXPECT_EQ(host_texts(HOST_CONSOLE), (std::vector<std::string>{" 7, 8", " *", kReenter}));
    EXPECT_EQ(next(1).found, 0);
}

TEST_F(FieldScanner, WholeLinesFromAUnit) {
    open_file("first line\nsecond, 5\n\nlast\n");
    Result r = next(5, kFileUnit);
    EXPECT_EQ(r.found, 5);
    EXPECT_EQ(r.text, "first line");
    // Fields of a line taken with request 5.
    r = next(5, kFileUnit);
    EXPECT_EQ(r.text, "second, 5");
    EXPECT_EQ(next(3, kFileUnit).text, "second");
    EXPECT_FLOAT_EQ(next(1, kFileUnit).number, 5.0f);
    // An empty line gives nothing, as the end of the file does.
    EXPECT_EQ(next(5, kFileUnit).found, 0);
    // Request 9: the line into text(1..found); found stays the length.
    std::int64_t found = 2;
    float number = 0.0f;
    text.assign("........");
    B_FREAD(kFileUnit, 9, found, number, text);
    EXPECT_EQ(found, 2);
    EXPECT_EQ(text.view().substr(0, 4), "la..");
    EXPECT_EQ(next(5, kFileUnit).found, 0);
}

TEST_F(FieldScanner, ALineSpreadOneCharacterAWord) {
    open_file("AB\n");
    FixedText<320> words;
    EXPECT_EQ(read_into(kFileUnit, 6, words), 6);
    EXPECT_EQ(words.view().substr(0, 8), "A   B   ");
    EXPECT_TRUE(words.view().substr(8).find_first_not_of(' ') == std::string_view::npos);
}

TEST_F(FieldScanner, LinesUntilOneWithACommaInColumnThree) {
    open_file("L1\nL2\nxx,end\n");
    FixedText<400> lines;
    EXPECT_EQ(read_into(kFileUnit, 4, lines), 4);
    EXPECT_EQ(lines.view().substr(0, 2), "L1");
    EXPECT_EQ(lines.view().substr(80, 2), "L2");
    EXPECT_TRUE(lines.view().substr(160).find_first_not_of(' ') == std::string_view::npos);
    // No line: -2, shown to no one.
    EXPECT_EQ(read_into(0, 4, lines), -2);
    EXPECT_TRUE(host_texts(HOST_CONSOLE).empty());
}

TEST_F(FieldScanner, EachUnitKeepsItsOwnLine) {
    open_file("10, 20\n");
    give("1, 2");
    EXPECT_FLOAT_EQ(next(1).number, 1.0f);
    EXPECT_FLOAT_EQ(next(1, kFileUnit).number, 10.0f);
    EXPECT_FLOAT_EQ(next(1).number, 2.0f);
    EXPECT_FLOAT_EQ(next(1, kFileUnit).number, 20.0f);
}

TEST_F(FieldScanner, NoLineFromAUnitThatIsNotOpenOrFromTheCaller) {
    EXPECT_EQ(next(1, 77).found, 0);
    EXPECT_EQ(next(1).found, 0);
    EXPECT_EQ(next(3).found, 0);
    // A one-character reply asked of no one is blank.
    FixedText<1> reply("Y");
    std::int64_t found = 1;
    float number = 0.0f;
    B_FREAD(0, 9, found, number, reply);
    EXPECT_EQ(reply.view(), " ");
}

}  // namespace
