// The report's number style: the field texts of the real, integer and
// hundredths items of the line composer (report/line_composer.h).
//
// Real item codes (kinds E, F, G, H, P, Y), read by position:
//   1    kind
//   5    decimals in unit mode 1 (US customary)
//   6    decimals in unit mode 2 (SI); mode 3 takes its decimals from the
//        unit label of the conversion number (report/unit_labels.h)
//   7-8  conversion number 1..56 of the value, 00 for none
// Decimals 0..7 are shown as computed (F and P keep trailing zeros, E and Y
// drop them with a point left last); 8 and 9 show up to four decimals
// without trailing zeros, 8 keeping "2.0" and 9 giving "2".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The field text of a real item with code `code` and value `value` in report
// unit mode 1..3; `fraction_mode` 2 shows Y items in fractions of an inch in
// unit mode 1. E and F values of 1.0E8 or more in magnitude take the form
// " 0.1000E+09"; a value that is not a finite number shows as "-".
std::string format_report_real(std::string_view code, double value, std::int32_t unit_mode,
                               std::int32_t fraction_mode);

// The real item code `code` with the decimals it gives in `unit_mode`
// raised, where they are too few, so that `value` (a non-zero value below
// 1.0E8, after the code's conversion) shows at least `significant`
// significant digits, at most 7 decimals: 0.065 under "E00A2200" needs
// "E00A3200" (0.065), 0.91 under "E00A0000" "E00A3000" (0.91). A zero value, a
// code of another kind or of kind Y, a unit mode 3 label with a fixed count of
// decimals, or decimals already enough leave the code as it is. Codes whose
// decimals are fixed by the report layout keep them; pages call this for the
// values whose unit makes the code's decimals too few (inch, square inch).
std::string code_with_significant_digits(std::string_view code, double value, std::int32_t unit_mode,
                                         std::int32_t significant = 3);
// As code_with_significant_digits, with the trailing zeros of those
// `significant` digits kept: an E code whose text would drop them becomes an
// F code of the decimals that show them (0.2995 under "E00A2200" prints
// "0.300", not "0.3"; 0.25 "0.250"), and never more decimals than the E text
// shows otherwise (23.6125 under "E00A4200" stays "23.6125"). Codes of
// other kinds, or of decimals 8 and 9, are left as code_with_significant_digits
// leaves them.
std::string code_keeping_significant_zeros(std::string_view code, double value, std::int32_t unit_mode,
                                           std::int32_t significant = 3);
// The real item code `code` (kind E or F) as an F code whose decimals in
// `unit_mode` show `value` (after the code's conversion) to exactly
// `significant` significant digits, trailing zeros kept, no decimals for a
// value of more whole digits (4.8 to four: "4.800"; 20.459 "20.46"; 0.09138
// "0.09138"; 1014.18 "1014"; 12345.6 "12346"). A zero, a value of 1.0E8 or
// more, a code of another kind or a unit mode 3 label with a fixed count of
// decimals leave the code as it is.
std::string code_with_fixed_significant_digits(std::string_view code, double value, std::int32_t unit_mode,
                                               std::int32_t significant);
// The real item code `code` with the decimals it gives in every unit mode
// lowered, where the field text of `value` in `unit_mode` would be wider than
// `width` characters, to the most that keep it within the width (none at
// least): table columns of coefficients that usually lie below 10 keep their
// four decimals and a blank between columns when one grows to -51.0782
// ("-51.078"). Decimals 8 and 9 (up to four) count as four. A code of
// another kind, or a value that does not fit without decimals, keeps it.
std::string code_within_width(std::string_view code, double value, std::int32_t unit_mode, std::int32_t width);
// A modulus of elasticity as every page prints it: rounded to four
// significant digits, to be written whole ("29030000 psi" for an interpolated
// 29033332 psi, "191300 N/mm2" for 191316), as the material tables give
// moduli; a value that is zero or not finite is returned as it is.
double printed_modulus(double modulus);
inline float printed_modulus(float modulus) {
    return static_cast<float>(printed_modulus(static_cast<double>(modulus)));
}

// " 0.dddd" exponent form: blank or "-", "0.", four significant digits, "E",
// the sign and two digits of the exponent.
std::string exponent_form(double value);

// n/32 of an inch reduced to lowest terms after a "-": "-1/32", "-1/16",
// ... "-31/32" for n = 1..31; 32 and above give "-31/32".
std::string inch_fraction(std::int64_t n);

// An integer of hundredths: whole part with commas between groups of three
// digits, a point and two decimals; no whole digits below 1 ("1,234,567.89",
// ".05", "-.05").
std::string format_hundredths(std::int64_t value);

// |value| in exactly `digits` digits: leading zeros, or only its last
// `digits` digits when it has more (none for 0 digits); "-" before a
// negative value.
std::string format_zero_padded(std::int64_t value, std::int64_t digits);

// The number formed by the decimal digits that begin text(pos..pos+1): "07"
// gives 7, "7 " 7, " 7" 0.
std::int32_t code_number(std::string_view code, std::int64_t pos);
