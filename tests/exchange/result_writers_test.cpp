// The results-transfer line writers: every line form, the zero-skipping and
// cutting rules, texts with quotes and DOS characters, non-finite values, and
// a closed file. Each case writes through the real results file and reads it
// back byte for byte.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "common/run_control.h"
#include "common/run_reset.h"
#include "services/held_outputs.h"
#include "services/result_writers.h"
#include "services/results_file.h"
#include "test_support.h"

namespace {

const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();

class ResultWriters : public ::testing::Test {
protected:
    void SetUp() override {
        capture_host();
        reset_run_state();
    }
    TempFolder folder;

    // Runs `write` with the results file open and returns what it appended.
    std::string written(const std::function<void()>& write) {
        const std::string path = folder.file("R.ZTR");
        std::remove(path.c_str());
        open_results_file(path.c_str());
        write();
        close_results_file();
        return read_file(path);
    }
};

struct LineCase {
    const char* what;
    std::function<void()> write;
    const char* expected;
};

TEST_F(ResultWriters, WriteEachLineFormExactly) {
    static const float quarter[] = {0.0f, 2.5f, 0.0f, 0.0f};
    static const float zeros[] = {0.0f, -0.0f, 0.0f};
    static const float mixed[] = {0.0f, 1.0f, 0.0f};
    static const float with_units[] = {1.5f, 0.0f, -2.25f};
    static const std::int64_t ints[] = {0, 7, 0, -3, 0};
    static const std::int64_t int_zeros[] = {0, 0};
    static const std::int32_t ints32[] = {0, 12, -1};
    const std::vector<LineCase> cases = {
        {"real", [] { write_result_real("ShlCylActThk", 0.4375f); }, "ShlCylActThk,0.437500,0\n"},
        {"real 12.5", [] { write_result_real("Key", 12.5f); }, "Key,12.500000,0\n"},
        {"real negative", [] { write_result_real("Key", -3.0f); }, "Key,-3.000000,0\n"},
        {"real zero", [] { write_result_real("Key", 0.0f); }, ""},
        {"real minus zero", [] { write_result_real("Key", -0.0f); }, ""},
        {"real always zero", [] { write_result_real_always("Key", 0.0f); }, "Key,0.000000,0\n"},
        {"int", [] { write_result_int("Key", 7); }, "Key,7,0\n"},
        {"int zero", [] { write_result_int("Key", 0); }, ""},
        {"int always zero", [] { write_result_int_always("Key", 0); }, "Key,0,0\n"},
        {"int negative", [] { write_result_int("CalcResIndex", -12); }, "CalcResIndex,-12,0\n"},
        {"text", [] { write_result_text("TubShConfig", "A"); }, "TubShConfig,\"A\",0\n"},
        {"text leading blank", [] { write_result_text("Key", " ABC"); }, ""},
        {"text empty", [] { write_result_text("Key", ""); }, ""},
        {"text inch marks", [] { write_result_text("Size", "2\" x 3\""); }, "Size,\"2in x 3in\",0\n"},
        {"text keeps trailing blanks", [] { write_result_text("Key", "AB  "); }, "Key,\"AB  \",0\n"},
        {"key length from the view", [] { write_result_real(std::string_view("TubShThkXYZ", 8), 1.0f); },
         "TubShThk,1.000000,0\n"},
        {"real array cut", [] { write_result_real_array("Key", quarter, 4); }, "Key,0,2\n , \n2.500000, \n"},
        {"real array all zero", [] { write_result_real_array("Key", zeros, 3); }, ""},
        {"real array count 0", [] { write_result_real_array("Key", quarter, 0); }, ""},
        {"real array with units",
         [] { write_result_real_array_unit("Key", with_units, "LPS", 3); },
         "Key,0,3\n1.500000,L\n , \n-2.250000,S\n"},
        {"int array cut", [] { write_result_int_array("Key", ints, 5); }, "Key,0,4\n , \n7, \n , \n-3, \n"},
        {"int array all zero", [] { write_result_int_array("Key", int_zeros, 2); }, ""},
        {"real array all", [] { write_result_real_array_all("Key", mixed, 3); },
         "Key,0,3\n0.000000, \n1.000000, \n0.000000, \n"},
        {"real array all count 0", [] { write_result_real_array_all("Key", mixed, 0); }, ""},
        {"real array unit all", [] { write_result_real_array_unit_all("Key", with_units, "LPS", 3); },
         "Key,0,3\n1.500000,L\n0.000000,P\n-2.250000,S\n"},
        {"int array all", [] { write_result_int_array_all("Key", ints32, 3); }, "Key,0,3\n0, \n12, \n-1, \n"},
        {"text array", [] { write_result_text_array("Key", "A B ", 1, 4); },
         "Key,0,3\n\"A\", \n\" \", \n\"B\", \n"},
        {"text array wider rows", [] { write_result_text_array("ArNozMark", "N1 N2    ", 3, 3); },
         "ArNozMark,0,2\n\"N1 \", \n\"N2 \", \n"},
        {"text array all blank first", [] { write_result_text_array("Key", " X Y", 2, 2); }, ""},
        {"text array NUL row absent", [] { write_result_text_array("Key", std::string_view("A\0\0", 3), 1, 3); },
         "Key,0,1\n\"A\", \n"},
        {"message warning", [] { write_result_message(123, 1, 2.5f, 0, 0.0f, 0, 5); },
         "Message,Warning; 123; 5;2.500000; 0;0.000000; 0,0\n"},
        {"message limit", [] { write_result_message(524, 2, 1.0f, 0, 2.0f, 0, 11); },
         "Message,Limit; 524;11;1.000000; 0;2.000000; 0,0\n"},
        {"message error", [] { write_result_message(2009, 3, 0.0f, 1, -1.5f, 22, 161); },
         "Message,Error;2009;161;0.000000; 1;-1.500000;22,0\n"},
        {"message suggestion", [] { write_result_message(7, 4, 0.0f, 0, 0.0f, 0, 1); },
         "Message,Suggestion;   7; 1;0.000000; 0;0.000000; 0,0\n"},
        {"message note", [] { write_result_message(773, 5, 1998.0f, 0, 0.0f, 0, 0); },
         "Message,Note; 773; 0;1998.000000; 0;0.000000; 0,0\n"},
        {"message kind 0", [] { write_result_message(123, 0, 1.0f, 0, 0.0f, 0, 5); }, ""},
        {"message kind 6", [] { write_result_message(123, 6, 1.0f, 0, 0.0f, 0, 5); }, ""},
        {"raw text", [] { write_result_raw_text("as it is"); }, "as it is"},
        {"order of calls", [] {
             write_result_int("A", 1);
             write_result_real("B", 2.0f);
         }, "A,1,0\nB,2.000000,0\n"},
    };
    for (const auto& c : cases) EXPECT_EQ(written(c.write), c.expected) << c.what;
}

// A real is written with six decimals of its exact value, rounded to the
// nearest and a tie to the even digit, as printf's "%f" writes it.
TEST_F(ResultWriters, RealsAreRoundedAtTheSixthDecimalOfTheirExactValue) {
    struct Case {
        float value;
        const char* expected;
    } cases[] = {
        {0.0078125f, "0.007812"},     // 2^-7 exactly: a tie, 2 is even
        {0.0234375f, "0.023438"},     // 3 x 2^-7: a tie, 7 goes up to 8
        {123456.789f, "123456.789062"},  // held as 123456.7890625: a tie
        {0.1f, "0.100000"},           // held as 0.100000001490116...
        {1.5e-6f, "0.000002"},        // held as 1.50000005e-6: above the tie
        {4.76837158203125e-7f, "0.000000"},  // 2^-21: below half a millionth
        {-1.0e-7f, "-0.000000"},      // the sign of a value that rounds to 0
        {-2.25f, "-2.250000"},
        {16777216.0f, "16777216.000000"},  // 2^24
        {1099511627776.0f, "1099511627776.000000"},  // 2^40
        {1267650600228229401496703205376.0f, "1267650600228229401496703205376.000000"},  // 2^100
    };
    for (const Case& c : cases)
        EXPECT_EQ(written([&] { write_result_real("K", c.value); }), std::string("K,") + c.expected + ",0\n")
            << c.expected;
}

TEST_F(ResultWriters, Array1OverloadsCutACountBeyondTheArray) {
    Array1<float, 3> values;
    values(3) = 4.0f;
    clear_index_faults();
    // The count beyond the array is an index fault, recorded as Error 2170
    // (count 10 of a table of 3) before the cut array.
    EXPECT_EQ(written([&] { write_result_real_array("Key", values, 10); }),
              "Message,Error;2170; 0;10.000000; 0;3.000000; 0,0\nKey,0,3\n , \n , \n4.000000, \n");
    EXPECT_EQ(index_fault_count(), 1);
    clear_index_faults();
}

TEST_F(ResultWriters, TextsAreConvertedFromTheDosToTheWindowsCharacterSet) {
    // Code page 850 -> 1252: 0x81 u-umlaut -> 0xFC, 0x9C pound -> 0xA3,
    // 0xF8 degree -> 0xB0, 0xE1 sharp s -> 0xDF; box pieces 0xC4 -> "-",
    // 0xB3 -> "|", 0xDA -> "+"; plain ASCII unchanged.
    EXPECT_EQ(written([] { write_result_text("K\x81y", "\x81\x9C\xF8\xE1 \xC4\xB3\xDA ok"); }),
              "K\x81y,\"\xFC\xA3\xB0\xDF -|+ ok\",0\n");
    EXPECT_EQ(written([] { write_result_text_array("Key", "\x94", 1, 1); }), "Key,0,1\n\"\xF6\", \n");
}

TEST_F(ResultWriters, KeysAndTextsAreCutAtTheirLimits) {
    const std::string long_key(300, 'K');
    const std::string long_text(200, 'T');
    EXPECT_EQ(written([&] { write_result_real(long_key, 1.0f); }), std::string(255, 'K') + ",1.000000,0\n");
    EXPECT_EQ(written([&] { write_result_text(long_key, long_text); }),
              std::string(127, 'K') + ",\"" + std::string(127, 'T') + "\",0\n");
    // A NUL ends a text early.
    EXPECT_EQ(written([] { write_result_text("Key", std::string_view("AB\0CD", 5)); }), "Key,\"AB\",0\n");
}

TEST_F(ResultWriters, NothingIsWrittenAndNothingFailsWithoutAFile) {
    close_results_file();
    static const float values[] = {1.0f};
    write_result_real("Key", 1.0f);
    write_result_real_always("Key", 0.0f);
    write_result_int("Key", 1);
    write_result_text("Key", "A");
    write_result_real_array("Key", values, 1);
    write_result_real_array_all("Key", values, 1);
    write_result_text_array("Key", "A", 1, 1);
    write_result_message(1, 1, 0.0f, 0, 0.0f, 0, 1);
    write_result_real("Key", kNaN);
    EXPECT_TRUE(host_lines().empty());
}

TEST_F(ResultWriters, NonFiniteValuesAreLeftOutAndReportedAsAnError) {
    CURRENT_COMPONENT() = 11.0f;
    EXPECT_EQ(written([] { write_result_real("Stress", kNaN); }),
              "Message,Error;2008;11;0.000000; 0;0.000000; 0,0\n");
    EXPECT_EQ(host_texts(HOST_CONSOLE), std::vector<std::string>{"VANTO - Result Stress is not a number; left out"});

    // Arrays keep their grammar: the bad element is an empty element (a
    // trailing one is cut like a zero), and the position goes with the Error.
    CURRENT_COMPONENT() = 12.0f;
    static const float cut[] = {1.0f, kInf, 2.0f, -kInf};
    EXPECT_EQ(written([] { write_result_real_array("Ar", cut, 4); }),
              "Ar,0,3\n1.000000, \n , \n2.000000, \n"
              "Message,Error;2008;12;2.000000; 0;0.000000; 0,0\n");
    CURRENT_COMPONENT() = 38.0f;
    static const float all[] = {0.0f, kNaN};
    EXPECT_EQ(written([] { write_result_real_array_all("Ar", all, 2); }),
              "Ar,0,2\n0.000000, \n , \n"
              "Message,Error;2008;38;2.000000; 0;0.000000; 0,0\n");
    // Once per component, as every message.
    EXPECT_EQ(written([] { write_result_real_always("Other", kInf); }), "");
}

// A trial run holds the outputs: no writer puts a line on the file, but a
// value that is not a number is still heard on the console (the Error is
// held like every message), and the hold ends with the writers as before.
TEST_F(ResultWriters, HeldWritesPutNoLineButStillTellANonFiniteValue) {
    static const float values[] = {1.5f, 0.0f, 2.0f};
    static const float bad[] = {1.0f, kNaN};
    static const std::int64_t ints[] = {4, 0};
    static const std::int32_t ints32[] = {5};
    CURRENT_COMPONENT() = 11.0f;
    EXPECT_EQ(written([] {
                  const HeldOutputs held;
                  write_result_real("Key", 1.0f);
                  write_result_real_always("Key", 0.0f);
                  write_result_int("Key", 3);
                  write_result_int_always("Key", 0);
                  write_result_text("Key", "A");
                  write_result_real_array("Ar", values, 3);
                  write_result_real_array_unit_all("Ar", values, "abc", 3);
                  write_result_int_array("Ar", ints, 2);
                  write_result_int_array_all("Ar", ints32, 1);
                  write_result_text_array("Ar", "AB", 1, 2);
                  write_result_raw_text("Raw,1,0\n");
                  write_result_real("Stress", kNaN);
                  write_result_real_array_all("Bad", bad, 2);
              }),
              "");
    EXPECT_EQ(host_texts(HOST_CONSOLE), (std::vector<std::string>{"VANTO - Result Stress is not a number; left out",
                                                                  "VANTO - Result Bad is not a number; left out"}));
    EXPECT_EQ(written([] { write_result_real("Key", 1.0f); }), "Key,1.000000,0\n");
}

// The finding is kept, its value that is not a number written as "nan" (an
// infinity too), which a reader takes back as a value that could not be
// computed; the bad value is an Error of its own.
TEST_F(ResultWriters, AMessageWithANonFiniteValueKeepsTheFindingAndSaysSo) {
    CURRENT_COMPONENT() = 1.0f;
    EXPECT_EQ(written([] { write_result_message(793, 1, kNaN, 0, 3.0f, 0, 1); }),
              "Message,Warning; 793; 1;nan; 0;3.000000; 0,0\n"
              "Message,Error;2008; 1;1.000000; 0;0.000000; 0,0\n");
    EXPECT_EQ(host_texts(HOST_CONSOLE),
              std::vector<std::string>{"VANTO - Message 793 has a value that could not be computed"});
    CURRENT_COMPONENT() = 2.0f;
    EXPECT_EQ(written([] { write_result_message(203, 1, 0.375f, 0, -kInf, 0, 2); }),
              "Message,Warning; 203; 2;0.375000; 0;nan; 0,0\n"
              "Message,Error;2008; 2;2.000000; 0;0.000000; 0,0\n");
}

TEST(FormatResultMessage, FormatsIntoTheTargetWithoutAFile) {
    char target[80];
    std::memset(target, 'x', sizeof target);
    format_result_message(target, sizeof target, 123, 1, 2.5f, 0, 0.0f, 0, 5);
    EXPECT_STREQ(target, "Message,Warning; 123; 5;2.500000; 0;0.000000; 0,0\n");
    char untouched[4] = "abc";
    format_result_message(untouched, sizeof untouched, 123, 0, 2.5f, 0, 0.0f, 0, 5);
    EXPECT_STREQ(untouched, "abc");
    // A small target is cut, never overrun.
    char small[10];
    format_result_message(small, sizeof small, 123, 1, 2.5f, 0, 0.0f, 0, 5);
    EXPECT_STREQ(small, "Message,W");
}

TEST(CopyToDoubleBlank, CopiesUpToTheFirstPairOfBlanks) {
    struct Case {
        const char* source;
        std::int32_t count;
        const char* expected;  // target of 12, blanked first
    };
    const Case cases[] = {
        {"CARBON STEEL  SA-516", 20, "CARBON STEEL"},
        {"SHELL       ", 12, "SHELL       "},
        {"ABCDEFGHIJKL", 12, "ABCDEFGHIJKL"},  // no pair: count characters
        {"ABC DEF GHIJKLMN", 12, "ABC DEF GHIJ"},
        {"ABCDEFGHIJ  ", 5, "ABCDE       "},  // never more than count
        {"AB", 12, "AB          "},           // never past the source
    };
    for (const auto& c : cases) {
        FixedText<12> target;
        copy_to_double_blank(target, c.source, c.count);
        EXPECT_EQ(target.view(), c.expected) << c.source;
    }
    // The rest of the target keeps what it held, and a short target is not overrun.
    FixedText<6> keeps("######");
    copy_to_double_blank(keeps, "AB  CD", 6);
    EXPECT_EQ(keeps.view(), "AB####");
    FixedText<3> short_target;
    copy_to_double_blank(short_target, "ABCDEF", 6);
    EXPECT_EQ(short_target.view(), "ABC");
}

TEST(ReplaceQuotesByIn, EachQuoteBecomesIn) {
    EXPECT_EQ(replace_quotes_by_in("6\""), "6in");
    EXPECT_EQ(replace_quotes_by_in("\"\"x"), "ininx");
    EXPECT_EQ(replace_quotes_by_in("no quote"), "no quote");
}

}  // namespace
