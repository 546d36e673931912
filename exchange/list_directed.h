// Free-format records of the interface file: each read takes the values of
// one record, in order, into a list of typed fields.
//
// Value syntax:
//   - values are separated by a comma or by blanks (a comma with blanks around
//     it is one separator; tabs count as blanks);
//   - a text with a blank, comma or slash in it, or beginning with a quotation
//     mark or an apostrophe, is delimited by " or '; inside, the delimiter is
//     written twice; a delimited text may run on to the next line, the line
//     end adding nothing to it;
//   - an empty value (two commas with only blanks between them, or a comma
//     first in the record) leaves its field as it was;
//   - "/" ends the record's values, leaving the remaining fields as they were;
//   - n*v stands for n copies of v, n* for n empty values;
//   - a record with fewer values than fields is completed from the following
//     lines; values beyond the fields are ignored, since every read starts on
//     a new line.
// A text longer than its field keeps its leftmost characters. An integer is
// an optionally signed whole number; a real any usual constant (5, 5.0,
// -1E35, 1.5e-3, 2.5D0) within the range of a 32-bit real.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "common/fixed_text.h"

// A value that does not fit its field (a text where a number belongs, an
// integer with a decimal point, a number out of range, a character straight
// after a closing delimiter).
constexpr std::int64_t kListBadValue = 1101;

enum class ListFieldKind { kText, kInteger, kReal };

struct ListField {
    ListFieldKind kind = ListFieldKind::kText;
    char* text = nullptr;  // kText: `width` characters
    std::int64_t width = 0;
    std::int64_t* integer = nullptr;
    float* real = nullptr;
};

inline ListField text_field(TextRef target) {
    return ListField{ListFieldKind::kText, target.data, target.length, nullptr, nullptr};
}
inline ListField integer_field(std::int64_t& target) {
    return ListField{ListFieldKind::kInteger, nullptr, 0, &target, nullptr};
}
inline ListField real_field(float& target) { return ListField{ListFieldKind::kReal, nullptr, 0, nullptr, &target}; }

// Reading position in a formatted sequential unit.
struct ListReader {
    std::int64_t unit = 0;
    std::string line;               // the line being read
    std::size_t position = 0;       // next character of `line`, from 0
    std::int64_t line_number = 0;   // number of `line` in the file; lines taken so far
    std::int64_t bad_field = 0;     // field (1-based) of the last kListBadValue
    std::string bad_text;           // the value as written that did not fit it
    std::size_t last_value = 0;     // where in `line` the value of the last field read began
};

// The text of `reader`'s line after the record just read, without blanks
// and commas around it: "" when the record's values end the line (or a
// slash ends them), else the values beyond the record's fields.
std::string_view text_after_record(const ListReader& reader);

// Reads one record into `fields`, starting on the next line of the unit.
// Returns kIoOk; kIoEnd when the file ends before the record is complete; or
// a failure: kListBadValue, or the unit's own failure number. Fields filled
// before a failure keep their new values.
std::int64_t read_list_record(ListReader& reader, std::span<const ListField> fields);

// The number parsers of the value syntax; false when `text` is not one.
bool parse_list_integer(std::string_view text, std::int64_t& value);
bool parse_list_real(std::string_view text, float& value);
