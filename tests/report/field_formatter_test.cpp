// The report's number style and item fields: decimals per unit system,
// trailing zeros, the exponent form, unit conversion and labels, integers,
// hundredths with commas, fractions of an inch, texts, fills and columns.
// Each field is composed in stream mode and read back as the form page
// reads it.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "common/run_reset.h"
#include "report/field_formatter.h"
#include "report/line_composer.h"
#include "report/text_utilities.h"
#include "test_support.h"

namespace {

// A code adjusted to a value, then the value shown with the adjusted code.
struct AdjustedCase {
    const char* code;
    double value;
    std::int32_t setting;
    const char* adjusted;
    const char* shown;  // "" where only the code is checked
};

template <std::size_t N, class Adjust, class Show>
void expect_adjusted_and_shown(const AdjustedCase (&cases)[N], Adjust adjust, Show show) {
    for (const AdjustedCase& c : cases) {
        EXPECT_EQ(adjust(c), c.adjusted) << c.code << " " << c.value;
        if (*c.shown != '\0') {
            EXPECT_EQ(show(c), c.shown) << c.code << " " << c.value;
        }
    }
}

class FieldFormatter : public ::testing::Test {
protected:
    void SetUp() override {
        capture_host();
        reset_run_state();
    }
    void TearDown() override { reset_run_state(); }

    // The one field a stream holds.
    static std::string first_field(const FixedText<200>& stream) {
        FixedText<80> field;
        std::int64_t length = 0;
        B_DELIMS(1, stream.view(), field, length);
        return std::string(field.view().substr(0, static_cast<std::size_t>(length)));
    }
    static std::string field(LineText code, LineValue value) {
        FixedText<200> stream;
        B_LINE(99, "5", 0, stream, 0, code, value);
        return first_field(stream);
    }
    // Items that show the next pair's text.
    static std::string text_field(LineText code, LineText text) {
        FixedText<200> stream;
        B_LINE(99, "5", 0, stream, 0, code, 0, text, 0);
        return first_field(stream);
    }
};

struct RealCase {
    std::int32_t mode;  // report unit mode
    const char* code;
    float value;
    const char* expected;
};

// Digit 5 gives the decimals in US customary runs, digit 6 in SI runs and in
// metric runs without a conversion number. E drops trailing zeros, F keeps
// them; rounding is half up at the last decimal shown.
TEST_F(FieldFormatter, RealsShowTheirUnitSystemsDecimals) {
    const RealCase cases[] = {
        // "E00L2200": two decimals in every unit system
        {1, "E00L2200", 2.5f, "2.5"},
        {2, "E00L2200", 2.5f, "2.5"},
        {3, "E00L2200", 2.5f, "2.5"},
        {1, "E00L2200", 2.0f, "2"},
        {1, "E00L2200", 2.375f, "2.38"},  // 2.375 + 0.005 = 2.380
        {2, "E00L2200", 2.375f, "2.38"},
        {3, "E00L2200", 2.375f, "2.38"},
        {1, "F00L2200", 2.5f, "2.50"},
        {1, "F00L2200", 2.0f, "2.00"},
        // digit 5 against digit 6
        {1, "F00L1300", 0.125f, "0.1"},    // 0.125 + 0.05 = 0.175 -> 0.1
        {2, "F00L1300", 0.125f, "0.125"},  // 0.125 + 0.0005 -> 0.125
        {3, "F00L1300", 0.125f, "0.125"},  // no conversion: digit 6
        {2, "F00L2000", 7.5f, "8"},        // no decimals: the rounded whole part
        // 8: up to four decimals, a point kept with one zero; 9: no point
        {1, "E00L8800", 2.0f, "2.0"},
        {1, "E00L8800", 2.34567f, "2.3457"},
        {1, "E00L9900", 2.0f, "2"},
        {1, "E00L9900", 2.5f, "2.5"},
        {1, "F00L8800", 0.0625f, "0.0625"},
        // 7 decimals round too: 6.7e-6 is held as 6.6999998e-6 and 7.1e-6
        // as 7.0999998e-6; cut off they would print 0.0000066 and 0.000007
        {1, "F00L7700", 0.5f, "0.5000000"},
        {1, "E00L7700", 6.7e-6f, "0.0000067"},
        {1, "E00L7700", 7.1e-6f, "0.0000071"},
        {1, "E00L7700", 0.00000694f, "0.0000069"},
        // negative values: a whole part of 0 keeps its sign
        {1, "E00L0000", -0.4f, "-0"},
        {1, "E00L0000", -0.6f, "-1"},
        {1, "F00L2200", -0.004f, "-0.00"},
        {1, "F00L2200", -0.996f, "-1.00"},  // the rounding carries into the whole part
        {1, "F00L2200", -12.5f, "-12.50"},
        {1, "E00L2200", 0.0f, "0"},
    };
    for (const RealCase& c : cases) {
        B_LINEM(c.mode);
        EXPECT_EQ(field(c.code, c.value), c.expected) << c.code << " of " << c.value << " in mode " << c.mode;
    }
}

TEST_F(FieldFormatter, HugeValuesOfEAndFTakeTheExponentForm) {
    const RealCase cases[] = {
        {1, "E00L2200", 1.0e8f, " 0.1000E+09"},
        {1, "F00L2200", 1.0e8f, " 0.1000E+09"},
        {1, "E00L2200", -2.5e9f, "-0.2500E+10"},
        {2, "E00L2200", 123456789.0f, " 0.1235E+09"},  // float 123456792, rounded to four digits
        // G and H are E and F without the exponent form
        {1, "G00L2200", 1.0e8f, "100000000"},
        {1, "H00L2200", 1.0e8f, "100000000.00"},
        // 99999992 is the float just below 1.0E8
        {1, "E00L2200", 99999992.0f, "99999992"},
        {1, "F00L1100", 99999992.0f, "99999992.0"},
    };
    for (const RealCase& c : cases) {
        B_LINEM(c.mode);
        EXPECT_EQ(field(c.code, c.value), c.expected) << c.code << " of " << c.value;
    }
    EXPECT_EQ(exponent_form(0.99996e9), " 0.1000E+10");  // the rounding moves the exponent
}

TEST_F(FieldFormatter, PIsDoublePrecisionAndLargeWholePartsStayExact) {
    B_LINEM(1);
    EXPECT_EQ(field("P00L4400", 1234.56789), "1234.5679");
    EXPECT_EQ(field("P00L2200", 5.0e9), "5000000000.00");
    EXPECT_EQ(field("G00L0000", 3.0e9f), "3000000000");
}

// A value not computed prints as a dash in every kind and unit mode, never
// as "nan" or "inf".
TEST_F(FieldFormatter, ValuesThatAreNoNumberShowADash) {
    for (const int mode : {1, 2, 3}) {
        B_LINEM(mode);
        EXPECT_EQ(field("E00L2200", std::numeric_limits<float>::quiet_NaN()), "-");
        EXPECT_EQ(field("F00L2201", std::numeric_limits<float>::infinity()), "-");
        EXPECT_EQ(field("G00L2200", -std::numeric_limits<float>::infinity()), "-");
        EXPECT_EQ(field("Y00L4401", std::numeric_limits<float>::quiet_NaN()), "-");
    }
}

TEST_F(FieldFormatter, ConversionNumbersShowUsValuesInReportUnits) {
    const RealCase cases[] = {
        // 1 in = 25.4 mm
        {2, "F00L8201", 1.0f, "25.40"},
        {1, "F00L8201", 1.0f, "1.0"},
        {2, "E00L4101", 1.0f, "25.4"},
        {1, "E00L4101", 1.0f, "1"},
        {3, "E00L4101", 1.0f, "25.4"},  // label 1 in metric runs: the SI digit
        // 212 F = (212 - 32) * 5/9 = 100 C
        {2, "E00L0311", 212.0f, "100"},
        {3, "E00L0311", 32.0f, "0"},
        {1, "E00L0311", 212.0f, "212"},
        // 100 psi = 6.894757 bar: label 23 shows 3 decimals in metric runs
        // whatever the code says, label 24 its US digit
        {3, "E00L0023", 100.0f, "6.895"},
        {3, "E00L1024", 100.0f, "6.9"},
        {2, "E00L1424", 100.0f, "689.4757"},  // 689.4757 kPa, 4 decimals
        // 15,000 psi stress = 103.42 N/mm2
        {2, "F00L0228", 15000.0f, "103.42"},
        // 1,000 lbf = 4,448.22 N = 453.592 kgf
        {2, "F00L2255", 1000.0f, "4448.22"},
        {3, "F00L2255", 1000.0f, "453.59"},
        {2, "F00L0055", 1000.0f, "4448"},  // no SI decimals
        // 1 in4 = 416,231.4 mm4; 1 lb/in3 = 27,679.9 kg/m3
        {2, "F00L1156", 1.0f, "416231.4"},
        {2, "F00L1150", 1.0f, "27679.9"},
    };
    // (The report attaches such a value to its label: "F00A8201", "D00L01".)
    for (const RealCase& c : cases) {
        B_LINEM(c.mode);
        EXPECT_EQ(field(c.code, c.value), c.expected) << c.code << " of " << c.value << " in mode " << c.mode;
    }
}

TEST_F(FieldFormatter, UnitLabelsFollowTheUnitMode) {
    struct Case {
        const char* code;
        const char* labels[3];
    } const cases[] = {
        {"D00L28", {"psi", "N/mm2", "kgf/mm2"}},
        {"D00L01", {"in", "mm", "mm"}},
        {"D00L11", {"F", "C", "C"}},
        {"D00L43", {"psi", "bar", "kg/cm2"}},
        {"D00L51", {"(Btu/ft3)**0.5", "(kJ/m3)**0.5", "(kJ/m3)**0.5"}},
        {"D00L56", {"in4", "mm4", "mm4"}},
    };
    for (const Case& c : cases)
        for (std::int32_t mode = 1; mode <= 3; ++mode) {
            B_LINEM(mode);
            EXPECT_EQ(field(c.code, 0), c.labels[mode - 1]) << c.code << " mode " << mode;
        }
    // Label 42 is a placeholder: an empty field, one blank in a stream.
    EXPECT_EQ(field("D00L42", 0), " ");
}

// Small values in inch units keep three significant digits: the code's
// decimals of the unit mode in force are raised, never lowered, and the
// value then prints with them (E drops trailing zeros, F keeps them).
TEST_F(FieldFormatter, SmallValuesKeepThreeSignificantDigits) {
    // setting: the unit mode; adjusted: the widened code.
    const AdjustedCase cases[] = {
        {"E00A0000", 0.91, 1, "E00A3000", "0.91"},      // As0 of 0.91 in2, not "1"
        {"E00A0000", 0.13, 1, "E00A3000", "0.13"},      // As1, not "0"
        {"E00A2200", 0.065, 1, "E00A4200", "0.065"},    // a 16 BWG tube wall, not "0.06"
        {"E00A2200", 0.0123, 1, "E00A4200", "0.0123"},  // a net wall, not "0.01"
        {"E00L2200", 0.00931, 1, "E00L5200", "0.00931"},  // W in thousands of in3
        {"F00L2200", 0.5, 1, "F00L3200", "0.500"},
        {"E00A2200", 23.6125, 1, "E00A2200", "23.61"},  // already three digits
        {"E00A0000", 72.3, 1, "E00A1000", "72.3"},
        {"E00A0000", 1234.0, 1, "E00A0000", "1234"},
        {"E00A4100", 3.176, 2, "E00A4200", "3.18"},     // SI: digit 6 is raised
        {"E00A0000", 0.0, 1, "E00A0000", "0"},          // zero stays zero
        {"E00A2201", 0.065, 2, "E00A2201", "1.65"},     // 0.065 in is 1.651 mm
        {"E00A0000", 1.0e-9, 1, "E00A7000", "0"},       // at most seven decimals
        {"E00A8800", 0.0123, 1, "E00A8800", "0.0123"},  // up to four decimals already
        {"I00L", 0.5, 1, "I00L", ""},
        {"E00A2223", 1.0, 3, "E00A2223", ""},           // mode 3 fixes three decimals for 23
    };
    expect_adjusted_and_shown(
        cases, [](const AdjustedCase& c) { return code_with_significant_digits(c.code, c.value, c.setting); },
        [](const AdjustedCase& c) { return format_report_real(c.adjusted, c.value, c.setting, 0); });
}

// A result keeps the trailing zeros of its significant digits, so its
// printed digits say how precise it is: an E code whose text would drop
// them becomes the F code that shows them, never with more decimals than
// the E text shows otherwise.
TEST_F(FieldFormatter, ResultsKeepTheZerosOfTheirSignificantDigits) {
    // setting: the unit mode; adjusted: the code the value prints with.
    const AdjustedCase cases[] = {
        {"E00A2200", 0.2995, 1, "F00A3200", "0.300"},   // a test wall, not "0.3"
        {"E00A2200", 0.348, 1, "F00A3200", "0.348"},
        {"E00A2200", 0.18, 1, "F00A3200", "0.180"},
        {"E00A2200", 0.0132, 1, "F00A4200", "0.0132"},
        {"E00A2200", 23.6125, 1, "F00A2200", "23.61"},  // two decimals, as the E code shows them
        {"E00A4200", 23.6125, 1, "F00A4200", "23.6125"},
        {"E00A4200", 24.0, 1, "F00A1200", "24.0"},      // three digits, not "24" nor "24.0000"
        {"E00A2200", 0.9996, 1, "F00A2200", "1.00"},    // rounds up to 1.00, three digits
        {"E00A2201", 7.6 / 25.4, 2, "F00A2201", "7.60"},  // SI: 7.6 mm, the digit of SI set
        {"E00A0000", 0.0, 1, "E00A0000", "0"},          // zero stays zero
        {"F00L2200", 0.5, 1, "F00L3200", "0.500"},      // an F code keeps its zeros anyway
    };
    expect_adjusted_and_shown(
        cases, [](const AdjustedCase& c) { return code_keeping_significant_zeros(c.code, c.value, c.setting); },
        [](const AdjustedCase& c) { return format_report_real(c.adjusted, c.value, c.setting, 0); });
}

// A column printed to exactly four significant digits, zeros kept, whatever
// decimals the code gives: the MAWPs of one list alike in US and SI units.
TEST_F(FieldFormatter, ColumnsOfFixedSignificantDigits) {
    // setting: the unit mode; adjusted: the fixed code.
    const AdjustedCase cases[] = {
        {"E00L1300", 4.8, 2, "F00L1300", "4.800"},      // 4.8 N/mm2, not "4.8"
        {"E00L1300", 20.459, 2, "F00L1200", "20.46"},   // not "20.459"
        {"E00L1300", 3.115, 2, "F00L1300", "3.115"},
        {"E00L1300", 0.09138, 1, "F00L5300", "0.09138"},  // psi: not "0.1"
        {"E00L1300", 150.0, 1, "F00L1300", "150.0"},
        {"E00L1300", 1014.18, 1, "F00L0300", "1014"},
        {"E00L1300", 12345.6, 1, "F00L0300", "12346"},  // more whole digits: none after the point
        {"E00L1300", 9.99996, 2, "F00L1200", "10.00"},  // rounds to 10.00: two decimals
        {"E00L1300", -241.84, 1, "F00L1300", "-241.8"},
        {"E00L1300", 0.0, 1, "E00L1300", "0"},          // zero stays zero
    };
    expect_adjusted_and_shown(
        cases,
        [](const AdjustedCase& c) { return code_with_fixed_significant_digits(c.code, c.value, c.setting, 4); },
        [](const AdjustedCase& c) { return format_report_real(c.adjusted, c.value, c.setting, 0); });
}

// A table column of coefficients keeps a blank before the next column: the
// decimals of both unit modes are lowered only as far as the value needs to
// fit the width, never below none.
TEST_F(FieldFormatter, DecimalsGivenUpToFitAColumn) {
    // setting: the column width; adjusted: the fitted code.
    const AdjustedCase cases[] = {
        {"E00L4400", 0.1234, 7, "E00L4400", "0.1234"},     // 6 characters: kept
        {"E00L4400", -0.1234, 7, "E00L4400", "-0.1234"},   // 7: kept
        {"E00L4400", -51.0782, 7, "E00L3300", "-51.078"},  // 8 would touch the next column
        {"E00L3300", -16.0025, 7, "E00L3300", "-16.003"},  // Q3 of the no-FQ table: 7, kept
        {"E00L3300", -160.1234, 7, "E00L2200", "-160.12"}, // "-160.123" would be 8
        {"E00L1100", -1893.5, 8, "E00L1100", "-1893.5"},   // Q2: 7 of 8, kept
        {"E00L4400", -1234567.0, 7, "E00L0000", "-1234567"},  // no decimals left: as wide as it is
        {"W00L10", 1.0, 3, "W00L10", ""},                  // a text code is left alone
    };
    expect_adjusted_and_shown(
        cases, [](const AdjustedCase& c) { return code_within_width(c.code, c.value, 1, c.setting); },
        [](const AdjustedCase& c) { return format_report_real(c.adjusted, c.value, 1, 1); });
}

TEST_F(FieldFormatter, IntegersZeroPaddedIntegersAndHundredths) {
    struct Case {
        const char* code;
        std::int64_t value;
        const char* expected;
    } const cases[] = {
        {"N00L05", 7, "00007"},
        {"N00L05", -7, "-00007"},
        // Exactly the digits asked for: a longer number keeps its last ones,
        // no digits at all give an empty field (one blank in a stream, as
        // every empty field).
        {"N00L02", 123, "23"},
        {"N00L02", -123, "-23"},
        {"N00L03", 123, "123"},
        {"N00L00", 5, " "},
        {"N00L00", -5, "-"},
        {"N00L16", 2147483647, "0000002147483647"},
        {"I00L", 0, "0"},
        {"I00L", -12, "-12"},
        {"I00L", 2147483647, "2147483647"},
        {"M00L", 123456789, "1,234,567.89"},
        {"M00L", 5, ".05"},
        {"M00L", 0, ".00"},
        {"M00L", 100, "1.00"},
        {"M00L", 100000, "1,000.00"},
        {"M00L", 2147483647, "21,474,836.47"},
        {"M00L", -5, "-.05"},
        {"M00L", -123456, "-1,234.56"},
    };
    for (const auto& c : cases) EXPECT_EQ(field(c.code, c.value), c.expected) << c.code << " of " << c.value;
    EXPECT_EQ(format_zero_padded(5, 0), "");
    EXPECT_EQ(format_zero_padded(123, 2), "23");
}

TEST_F(FieldFormatter, FractionsOfAnInchInUsRunsWithFractionModeTwo) {
    B_LINEM(1);
    B_LINEC(2, "Y");
    const RealCase cases[] = {
        {1, "Y00L1100", 5.25f, "5-1/4"},
        {1, "Y00L1100", 0.5f, "1/2"},
        {1, "Y00L1100", -0.25f, "-1/4"},
        {1, "Y00L1100", -5.25f, "-5-1/4"},
        {1, "Y00L1100", 0.01f, "0"},          // (0.01 + 1/64) * 32 = 0.82: no 32nd
        {1, "Y00L1100", 2.99f, "2-31/32"},    // (0.99 + 1/64) * 32 = 32.2: 31/32 at most
        {1, "Y00L1100", 0.03125f, "1/32"},
        {1, "Y00L1100", 1.1875f, "1-3/16"},
        {1, "Y00L1100", 0.99999f, "1"},       // already rounded up to 1: no fraction added
        {1, "Y00L0100", 5.25f, "5"},          // digit 5 of 0: whole inches
        {1, "Y00L1100", 0.0f, "0"},
    };
    for (const RealCase& c : cases) EXPECT_EQ(field(c.code, c.value), c.expected) << c.code << " of " << c.value;
    // In SI runs, and with fraction mode 0, a Y item is an F item.
    B_LINEM(2);
    EXPECT_EQ(field("Y00L1100", 5.25f), "5.3");
    B_LINEM(1);
    B_LINEC(0, "Y");
    EXPECT_EQ(field("Y00L1100", 5.25f), "5.3");
}

TEST_F(FieldFormatter, InchFractionsAreReducedThirtySeconds) {
    EXPECT_EQ(inch_fraction(1), "-1/32");
    EXPECT_EQ(inch_fraction(2), "-1/16");
    EXPECT_EQ(inch_fraction(3), "-3/32");
    EXPECT_EQ(inch_fraction(4), "-1/8");
    EXPECT_EQ(inch_fraction(12), "-3/8");
    EXPECT_EQ(inch_fraction(16), "-1/2");
    EXPECT_EQ(inch_fraction(24), "-3/4");
    EXPECT_EQ(inch_fraction(31), "-31/32");
    EXPECT_EQ(inch_fraction(32), "-31/32");
}

TEST_F(FieldFormatter, TextsFillsAndBlanks) {
    EXPECT_EQ(text_field("W00L08", "AB      "), "AB");
    EXPECT_EQ(text_field("W00L03", "ABCDEF"), "ABC");
    EXPECT_EQ(text_field("W00L08", "        "), " ");  // nothing to show: one blank in a stream
    EXPECT_EQ(text_field("C00L00", "AB  CD"), "AB");  // up to the first two blanks
    EXPECT_EQ(text_field("C00L00", "A B C"), "A B C");
    EXPECT_EQ(text_field("C00L04", "AB"), "AB  ");    // a fixed width keeps its blanks
    EXPECT_EQ(field("S00L01-", 0), "-");
    EXPECT_EQ(field("S00L00 ", 0), " ");
    EXPECT_EQ(field("S00L05=", 0), "=====");
    EXPECT_EQ(field("B03", 0), "   ");
    // "B00" adds no blank: in a stream it is an empty field, its separator
    // alone, where an item with nothing to show still shows one blank.
    FixedText<200> stream;
    B_LINE(99, "5", 0, stream, 0, "W00L02", 0, "AB", 0, "B00", 0);
    EXPECT_EQ(stream.view().substr(0, 5), "AB\x03\x03\x19");
    B_LINE(99, "5", 0, stream, 0, "B00", 0, "B01", 0);
    EXPECT_EQ(stream.view().substr(0, 4), "\x03 \x03\x19");
}

TEST_F(FieldFormatter, ColumnsAndAlignment) {
    // 123 with column 10: right-aligned it ends there, centred it starts
    // 3/2 = 1 place before, left-aligned it starts there.
    struct Case {
        const char* code;
        const char* expected;  // positions 1-14
    } const cases[] = {
        {"I10R", "       123    "},
        {"I10C", "        123   "},
        {"I10L", "         123  "},
        {"I10A", "         123  "},
        {"I02R", "23            "},  // what falls before position 1 is left out
    };
    for (const auto& c : cases) {
        FixedText<80> text;
        B_LINE(0, "5", 0, text, 0, c.code, 123);
        EXPECT_EQ(text.view().substr(0, 14), c.expected) << c.code;
    }
}

TEST_F(FieldFormatter, AnAttachedNumberAndItsLabelMakeOneFormField) {
    B_LINEM(2);
    FixedText<200> stream;
    B_LINE(99, "5", 0, stream, 0, "E00A2200", 2.5f, "D00L01", 0);
    EXPECT_EQ(stream.view().substr(0, 8), "2.5 mm\x03\x19");
    B_LINEM(1);
    B_LINE(99, "5", 0, stream, 0, "F00A8201", 0.75f, "D00L01", 0);
    EXPECT_EQ(first_field(stream), "0.75 in");
}

TEST(PrintedModulus, FourSignificantDigitsAsTheTablesGiveThem) {
    struct Case {
        double modulus, printed;
    } const cases[] = {
        {29033332.0, 29030000.0},  // interpolated at 29.033 x 10^6 psi: 2903.3 -> 2903 of 10^4
        {13378557.0, 13380000.0},  // E* = 27.3e6 x 0.4901; 1337.86 -> 1338 of 10^4
        {27300000.0, 27300000.0},  // a table value keeps its digits
        {8383516.0, 8384000.0},    // 8383.5 -> 8384 of 10^3
        {191316.0, 191300.0},      // N/mm2: 1913.16 -> 1913 of 10^2
        {192805.0, 192800.0},      // 1928.05 -> 1928 of 10^2
        {19512.4, 19510.0},        // kgf/mm2: 1951.24 -> 1951 of 10
        {-29033332.0, -29030000.0},
        {0.0, 0.0},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(printed_modulus(c.modulus), c.printed) << c.modulus;
    EXPECT_EQ(printed_modulus(29033332.0f), 29030000.0f);  // held exactly by a float
}

}  // namespace
