// The free-format records of the interface file: separators, delimited texts,
// empty values, repeats, the slash, records over several lines and the values
// that do not fit their fields.
#include <gtest/gtest.h>

#include <string>

#include "services/file_units.h"
#include "exchange/list_directed.h"
#include "test_support.h"

namespace {

constexpr std::int64_t kUnit = 54;

// One record form as the reader uses them: two texts, an integer, a real.
struct Record {
    FixedText<12> a{"old-a"};
    FixedText<12> b{"old-b"};
    std::int64_t n = -7;
    float x = -7.5f;
};

class ListDirected : public ::testing::Test {
protected:
    TempFolder folder;
    ListReader reader;
    Record rec;

    void SetUp() override { reader.unit = kUnit; }
    void TearDown() override { close_unit(kUnit, false); }

    void open(const std::string& text) {
        close_unit(kUnit, false);
        write_file(folder.file("IN.ZTT"), text);
        UnitAttributes a;
        a.existence = FileExistence::kMustExist;
        ASSERT_EQ(open_unit(kUnit, folder.file("IN.ZTT"), a), kIoOk);
        reader = ListReader{};
        reader.unit = kUnit;
    }
    std::int64_t read() {
        const ListField fields[] = {text_field(rec.a), text_field(rec.b), integer_field(rec.n), real_field(rec.x)};
        return read_list_record(reader, fields);
    }
};

TEST_F(ListDirected, ValueSyntax) {
    struct Case {
        const char* text;
        const char* a;
        const char* b;
        std::int64_t n;
        float x;
    };
    const Case cases[] = {
        {"\"abc\",\"de\",5,1.5\n", "abc", "de", 5, 1.5f},
        {"abc de 5 1.5\n", "abc", "de", 5, 1.5f},                       // blanks separate
        {"abc\tde\t5\t1.5\n", "abc", "de", 5, 1.5f},                    // tabs count as blanks
        {"  abc ,  de , 5 ,1.5  \n", "abc", "de", 5, 1.5f},             // a comma with blanks is one separator
        {"\"say \"\"hi\"\"\",'it''s',1,2\n", "say \"hi\"", "it's", 1, 2.0f},  // delimiter written twice
        {"\"a,b / c\",'x y',1,2\n", "a,b / c", "x y", 1, 2.0f},         // delimited: comma, slash, blank inside
        {"'\"q\"' \"'p'\" 1 2\n", "\"q\"", "'p'", 1, 2.0f},             // the other quote stands as it is
        {",,7,,\n", "old-a", "old-b", 7, -7.5f},                        // empty values keep the fields
        {",de , ,\n 2\n", "old-a", "de", -7, 2.0f},                     // commas carry over the line end
        {"2*xy 2*3\n", "xy", "xy", 3, 3.0f},                            // n*v: n copies
        {"2* 9 2.5\n", "old-a", "old-b", 9, 2.5f},                      // n*: n empty values
        {"2*,9,2.5\n", "old-a", "old-b", 9, 2.5f},
        {"a 5*7\n", "a", "7", 7, 7.0f},                                // a repeat may outrun the fields
        {"abc de /\n9 9\n", "abc", "de", -7, -7.5f},                    // a slash ends the record
        {"abc/ 1 2 3\n", "abc", "old-b", -7, -7.5f},                    // it ends an undelimited text too
        {"abc\nde\n\n  5\n1.5\n", "abc", "de", 5, 1.5f},                // completed from the next lines
        {"abc de 5 1.5 extra 99\n", "abc", "de", 5, 1.5f},              // values beyond the form are ignored
        {"\"abc\n def\",b,1,2\n", "abc def", "b", 1, 2.0f},             // a delimited text runs on
        {"ABCDEFGHIJKLMNOP x 1 2\n", "ABCDEFGHIJKL", "x", 1, 2.0f},     // kept from the left
        {"a b +12 -1E35\n", "a", "b", 12, -1e35f},
        {"a b -9223372036854775808 1.5e-3\n", "a", "b", INT64_MIN, 1.5e-3f},
        {"a b 0 2.5D0\n", "a", "b", 0, 2.5f},
        {"a b 0 +.5\n", "a", "b", 0, 0.5f},
        {"a b 0 5.\n", "a", "b", 0, 5.0f},
        {"a b 0 1e-60\n", "a", "b", 0, 0.0f},                           // below the real range: 0
        {"a b 0 3.4E38\r\n", "a", "b", 0, 3.4e38f},                     // CR LF line ends
    };
    for (const Case& c : cases) {
        open(c.text);
        rec = Record{};
        ASSERT_EQ(read(), kIoOk) << c.text;
        EXPECT_EQ(rec.a, FixedText<12>(c.a)) << c.text;
        EXPECT_EQ(rec.b, FixedText<12>(c.b)) << c.text;
        EXPECT_EQ(rec.n, c.n) << c.text;
        EXPECT_EQ(rec.x, c.x) << c.text;
    }
}

TEST_F(ListDirected, EveryReadStartsOnANewLine) {
    // Record 1 ends with its fourth value; the rest of its line is not the
    // next record. Record 2 runs over two lines, and record 3 starts after it.
    open("a b 1 2 c d 3 4\n"
         "e f\n"
         "5 6 g h 7 8\n"
         "i j 9 10\n");
    ASSERT_EQ(read(), kIoOk);
    EXPECT_EQ(rec.a.str(), "a");
    ASSERT_EQ(read(), kIoOk);
    EXPECT_EQ(rec.a.str(), "e");
    EXPECT_EQ(rec.x, 6.0f);
    EXPECT_EQ(reader.line_number, 3);
    ASSERT_EQ(read(), kIoOk);
    EXPECT_EQ(rec.a.str(), "i");
    EXPECT_EQ(read(), kIoEnd);
}

TEST_F(ListDirected, ValuesThatDoNotFitTheirFields) {
    struct Case {
        const char* text;
        std::int64_t field;
    };
    const Case cases[] = {
        {"a b 5.0 1\n", 3},           // an integer with a decimal point
        {"a b x 1\n", 3},             // a text where the integer belongs
        {"a b \"5\" 1\n", 3},         // a delimited number is a text
        {"a b 99999999999999999999 1\n", 3},  // beyond 64 bits
        {"a b 1 1.2.3\n", 4},
        {"a b 1 1e39\n", 4},          // beyond the 32-bit real range
        {"a b 1 inf\n", 4},
        {"a b 1 nan\n", 4},
        {"a b 1 1e\n", 4},
        {"a b 1 -\n", 4},
        {"\"a\"x b 1 2\n", 1},        // a character straight after the closing delimiter
        {"0*a b 1 2\n", 1},           // a repeat count of 0
        {"a 2*4.5 2\n", 3},           // a repeated value checked in each field
    };
    for (const Case& c : cases) {
        open(c.text);
        EXPECT_EQ(read(), kListBadValue) << c.text;
        EXPECT_EQ(reader.bad_field, c.field) << c.text;
        EXPECT_EQ(reader.line_number, 1) << c.text;
    }
    // Fields before the bad one keep what they were given.
    open("new q x 1\n");
    rec = Record{};
    EXPECT_EQ(read(), kListBadValue);
    EXPECT_EQ(rec.a.str(), "new");
    EXPECT_EQ(rec.x, -7.5f);
}

TEST_F(ListDirected, TheFileEndsBeforeTheRecordIsComplete) {
    for (const char* text : {"", "a b 1\n", "\"abc\n", "a b\n\n   \n"}) {
        open(text);
        EXPECT_EQ(read(), kIoEnd) << text;
    }
    // A unit with nothing open on it fails with the unit's own number.
    close_unit(kUnit, false);
    EXPECT_EQ(read(), kIoNotOpen);
}

TEST(ListNumbers, ParsersAcceptOnlyTheirOwnForms) {
    std::int64_t n = 0;
    float x = 0.0f;
    EXPECT_TRUE(parse_list_integer("-42", n));
    EXPECT_EQ(n, -42);
    EXPECT_FALSE(parse_list_integer("", n));
    EXPECT_FALSE(parse_list_integer("+", n));
    EXPECT_FALSE(parse_list_integer("1e3", n));
    EXPECT_TRUE(parse_list_real("-1E35", x));
    EXPECT_EQ(x, -1e35f);
    EXPECT_TRUE(parse_list_real("12", x));
    EXPECT_EQ(x, 12.0f);
    EXPECT_FALSE(parse_list_real(".", x));
    EXPECT_FALSE(parse_list_real("1,5", x));
    EXPECT_FALSE(parse_list_real("0x10", x));
}

}  // namespace

namespace {

// What stands on a record's line beyond its fields, which the reader of
// numeric items refuses ("10 bar": the unit would be dropped without a word),
// and the byte-order mark that is no part of the first value.
TEST_F(ListDirected, TextAfterTheRecordAndTheByteOrderMark) {
    struct Case {
        const char* text;
        const char* after;  // text_after_record
    };
    const Case cases[] = {
        {"a,b,5,10\n", ""},
        {"a,b,5,10 bar\n", "bar"},
        {"a,b,5,10, bar \n", "bar"},
        {"a,b,5,150 300\n", "300"},
        {"a,b,5,10,\n", ""},         // a trailing comma adds no value
        {"a,b,5,10 / psi\n", ""},    // the slash ends the record's values
    };
    for (const Case& c : cases) {
        open(c.text);
        ASSERT_EQ(read(), kIoOk) << c.text;
        EXPECT_EQ(std::string(text_after_record(reader)), c.after) << c.text;
    }
    // The mark before the first line is skipped; on a later line it is text.
    open("\xEF\xBB\xBF" "abc,de,5,1.5\n\xEF\xBB\xBF" "x,y,1,2\n");
    ASSERT_EQ(read(), kIoOk);
    EXPECT_EQ(rec.a.str(), "abc");
    ASSERT_EQ(read(), kIoOk);
    EXPECT_EQ(rec.a.str(), "\xEF\xBB\xBF" "x");
    // A value that does not fit keeps its text for the message.
    open("a,b,5,1O0\n");
    EXPECT_EQ(read(), kListBadValue);
    EXPECT_EQ(reader.bad_text, "1O0");
    EXPECT_EQ(reader.bad_field, 4);
}

}  // namespace
