// B_FREAD: reads free-format input one field at a time from 80-character
// lines: numbers, texts and whole lines, fields separated by "," or "=".
//
// A caller either hands over each line itself (unit 0 or below, request 5)
// and then takes its fields, or names a unit whose next line is read when the
// current one is used up (B_IOLINE, report/line_output.h). A line and a scan position are
// kept for each of five units.
//
// Fields:
//   1.5   -2   +.25        numbers: sign, digits, one point; no exponent
//   ABC   TWO WORDS        texts (inner blanks belong to the text)
//   3*2.5                  a repeat count: 2.5 three times (also "#", "?")
//   *                      the default marker alone: kFreadDefault
// After a number only blanks may stand before the next separator.
//
// A bad field sets `found` to its negative code, shows the line on the host
// console with "*" under the bad character and " Invalid entry - reenter."
// (not for a negative request), and drops the rest of the line.
#pragma once

#include <cstdint>
#include <cstring>

#include "common/fixed_text.h"

// Requests (|request|; 100 + n scans the last field again as n, without
// repeat counts; a negative request shows no error):
//   0 number or text (a text of at most 4 characters)   1 number
//   2 integer (digits after a point ignored)             3 text ("," "=" end it)
//   4 lines into the text until one has "," in column 3 (the first five lines
//     of a run are kept, 80 characters each)
//   5 unit 0: take the caller's text as the new line; a unit: read the next
//     line and return it in the text
//   6 read the next line, one character per 4-character word of the text
//   7 number of hundredths, rounded at 0.005   8 text to the end of the line
//   9 read the next line into text(1..found), found being the text's length
//  97 count the fields left on the line (the position stays)
//  98 reject the last field: show the error for code -found
//
// found: 0 nothing (the line is used up and no line could be read), 1 real,
// 2 integer, 3 text, 4 lines, 5 line, 6 spread line, 7 hundredths; -1 a
// misplaced "*", "#" or "?"; -2 request 4 found no line; -3 a character that
// does not belong to the field; -4 a second point; -5 an empty field.
//
// Integer results (requests 2, 7 and 97) are stored as a 32-bit integer in
// the storage of `number`; read them with `scanned_integer`.
void B_FREAD(std::int64_t unit, std::int64_t request, std::int64_t& found, float& number, TextRef text);

// True when the number field last read had more than ten digits on a side of
// the point: it was read as 0.
bool fread_number_too_long();

// The value a field of "*", "#" or "?" alone stands for.
constexpr float kFreadDefault = -10000.0f;

inline std::int32_t scanned_integer(const float& number) {
    std::int32_t value = 0;
    std::memcpy(&value, &number, sizeof value);
    return value;
}
