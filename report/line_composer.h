// The report line composer: every report line, page heading and form-page
// data stream is built from a control character and pairs of item code and
// value.
//
//   B_LINE(unit, control, ignored, code 1, value 1, ..., code n, value n)
//
// A call starts, loads or continues the composer's line by its control, lays
// in one field per pair, then ends the line: writes it on `unit`, keeps it
// pending, or copies it into the text given as code 1. Unit 99 is stream
// mode: every field is followed by kStreamSeparator and the end of the line
// puts kStreamEnd after the last field, which is how a form page's values
// travel (common/report_data.h).
//
// Controls:
//   "5"  start a text: positions 1-80 blank; code 1 is the text, which
//        receives the line at the end of the call (80 characters, or up to
//        the end mark of a longer stream)
//   "6"  continue the text given as code 1: a field in column 00 follows the
//        last position of the previous call
//   "7"  as "6", but starting again at position 0
//   "2"  start a line that stays pending; "3" add to the pending line;
//        "4" add to it and write it with a blank carriage control
//   "D"  a new line written without carriage control
//   "M"  the report unit mode := unit (1 US customary, 2 SI, 3 metric with
//        kgf); "Y" the fraction mode := unit (2: Y items in 32nds of an inch
//        in unit mode 1)
//   other ("0", "1", " ", "-", ...) a new line written with that carriage
//        control
//
// Item codes, read by position (positions a kind does not use may be left
// out: "I00L", "W00L08"):
//   1    kind: B blanks, C characters, D unit label, E F G H P Y reals
//        (report/field_formatter.h), I integer, M hundredths with commas,
//        N zero-padded integer, S repeated character, W text without
//        trailing blanks; Z ends the pairs; any other character ends the
//        line and starts a new one with that carriage control
//   2-3  column, 00 meaning right after the last position (for B the count
//        of blanks)
//   4    L left, C centred, A attached (as L; in stream mode no separator
//        follows, so the next field joins it), any other right-aligned
//   5-6  W and C width (C 00: up to the first two blanks), S count,
//        N digits, D label number; real decimals (US, SI)
//   7    S fill character; 7-8 real conversion number
// C and W take their text from the next pair's code slot; that pair is
// passed over.
//
// A value is read as its kind asks: float for E, F, G, H, Y; double for P; an
// integer for I, M, N; nothing for the others (pass 0).
//
// Nothing is written outside the composer's line (2000 positions) or the
// caller's text. A stream keeps room for its end mark: a value that would
// reach past the text it is composed into (or past the 1999 characters a
// form page reads) is left out with every value after it, so the stream ends
// at a whole value.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "common/fixed_text.h"

// A text handed to the composer: an item code, a control, the text a C or W
// item shows, or the text a "5", "6" or "7" line is composed into (writable
// when the caller's text is).
struct LineText {
    const char* chars = nullptr;
    char* writable = nullptr;
    std::int64_t length = 0;

    LineText(const char* text) : chars(text), length(text ? static_cast<std::int64_t>(std::strlen(text)) : 0) {}  // NOLINT
    LineText(std::string_view text) : chars(text.data()), length(static_cast<std::int64_t>(text.size())) {}  // NOLINT
    LineText(const std::string& text) : LineText(std::string_view(text)) {}  // NOLINT
    LineText(std::string& text)  // NOLINT
        : chars(text.data()), writable(text.data()), length(static_cast<std::int64_t>(text.size())) {}
    template <std::size_t N>
    LineText(FixedText<N>& text) : chars(text.c), writable(text.c), length(static_cast<std::int64_t>(N)) {}  // NOLINT
    template <std::size_t N>
    LineText(const FixedText<N>& text) : chars(text.c), length(static_cast<std::int64_t>(N)) {}  // NOLINT
    LineText(TextRef text) : chars(text.data), writable(text.data), length(text.length) {}  // NOLINT

    std::string_view view() const { return std::string_view(chars, static_cast<std::size_t>(length)); }
    // Character at 1-based `pos`; a blank outside the text.
    char at(std::int64_t pos) const { return pos >= 1 && pos <= length ? chars[pos - 1] : ' '; }
};

// The value of one pair, converted to what its item's kind reads.
struct LineValue {
    enum class Type { kReal, kDouble, kInteger };
    Type type;
    double real8_value = 0.0;
    std::int64_t integer_value = 0;

    LineValue(float v) : type(Type::kReal), real8_value(v) {}  // NOLINT
    LineValue(double v) : type(Type::kDouble), real8_value(v) {}  // NOLINT
    template <std::integral T>
    LineValue(T v) : type(Type::kInteger), integer_value(static_cast<std::int64_t>(v)) {}  // NOLINT

    // Single precision for E, F, G, H, Y.
    float real() const;
    // Double precision for P.
    double real8() const;
    // Integer for I, M, N (a real is truncated toward zero).
    std::int64_t integer() const;
};

struct LinePair {
    LineText code;
    LineValue value;
};

// One composer call with any number of pairs: the control call, each pair
// until a code beginning with "Z" that is not passed over, and the end of
// the line.
void compose_line(std::int64_t unit, LineText control, std::initializer_list<LinePair> pairs);

// The field formatter behind the composer. item 0 is a control call (code =
// the control, value = the unit, following = code 1); a code beginning with
// "Z" ends the line (following = code 1); any other code is one item, whose C
// or W text is `following`. `skip` set on entry is cleared and nothing else
// happens; controls "5", "6", "7" and items C and W set it.
void B_FIELDF(std::int32_t item, LineText code, LineValue value, LineText following, std::int32_t& skip);

// Sets the report unit mode (below 1, or above 3, gives 1); writes nothing.
void B_LINEM(std::int64_t mode);
// The report unit mode in force (1 US customary, 2 SI, 3 metric with kgf).
std::int32_t report_unit_mode();
// One control call, no end of line.
void B_LINEC(std::int64_t value, LineText control);

namespace line_composer_detail {
template <class Codes, std::size_t... I>
void compose_pairs(std::int64_t unit, LineText control, Codes&& args, std::index_sequence<I...>) {
    compose_line(unit, control,
                 {LinePair{std::get<2 * I>(std::move(args)), std::get<2 * I + 1>(std::move(args))}...});
}
}  // namespace line_composer_detail

// One composer call with its pairs written out: B_LINE(unit, control,
// ignored, code 1, value 1, ..., code n, value n).
template <class... Pairs>
void B_LINE(std::int64_t unit, LineText control, std::int64_t /*ignored*/, Pairs&&... pairs) {
    static_assert(sizeof...(Pairs) >= 2 && sizeof...(Pairs) % 2 == 0, "B_LINE takes pairs of item code and value");
    line_composer_detail::compose_pairs(unit, control, std::forward_as_tuple(std::forward<Pairs>(pairs)...),
                                        std::make_index_sequence<sizeof...(Pairs) / 2>{});
}
