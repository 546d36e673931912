#include "report/line_composer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <utility>

#include "common/run_reset.h"
#include "report/field_formatter.h"
#include "report/line_output.h"
#include "report/text_utilities.h"
#include "report/unit_labels.h"
#include "common/whole_number.h"

namespace {

constexpr std::int64_t kLineLength = 2000;
constexpr std::int64_t kPrintedWidth = 80;
constexpr std::int64_t kStreamUnit = 99;
// A form page looks for a stream's end mark among its first 1999 characters.
constexpr std::int64_t kFormStreamLimit = 1999;
// The widest field: B counts and C, S and W widths stop here.
constexpr std::int64_t kWidestField = 80;

// The composer's line and modes; they carry from call to call within a run.
struct ComposerState {
    FixedText<kLineLength> line;
    std::int64_t last = 0;  // highest position written; 0 for an empty line
    std::int64_t unit = 0;  // output unit; kStreamUnit composes a stream
    char control = ' ';
    std::int32_t unit_mode = 1;
    std::int32_t fraction_mode = 0;
    // Highest position a stream's end mark may take: the form page's limit,
    // or the end of the text the stream is composed into.
    std::int64_t end_mark_limit = kFormStreamLimit;
    // A value was left out for want of room: the stream ends before it.
    bool stream_cut = false;
};
ComposerState g;
const RunReset reset_composer{[] { g = {}; }};

bool stream_mode() { return g.unit == kStreamUnit; }

void start_line() {
    std::memset(g.line.c, ' ', kPrintedWidth);
    g.last = 0;
    g.stream_cut = false;
    g.end_mark_limit = kFormStreamLimit;
}

// The first `count` characters of `text` become the line's first positions;
// a text shorter than a printed line leaves the rest of it blank.
void load_line(const LineText& text, std::int64_t count) {
    const std::int64_t n = std::max<std::int64_t>(std::min({count, text.length, kLineLength}), 0);
    if (n > 0) std::memmove(g.line.c, text.chars, static_cast<std::size_t>(n));
    if (n < kPrintedWidth) std::memset(g.line.c + n, ' ', static_cast<std::size_t>(kPrintedWidth - n));
}

// A stream composed into a caller's text keeps its end mark inside it.
void limit_stream_to(const LineText& text) {
    g.end_mark_limit = text.writable != nullptr ? std::min(kFormStreamLimit, text.length) : kFormStreamLimit;
}

void control_call(char control, std::int64_t unit, const LineText& text, std::int32_t& skip) {
    g.unit = unit;
    g.control = control;
    switch (control) {
        case 'M':
            g.unit_mode = unit >= 1 && unit <= 3 ? static_cast<std::int32_t>(unit) : 1;
            return;
        case 'Y':
            g.fraction_mode = static_cast<std::int32_t>(std::clamp<std::int64_t>(unit, INT32_MIN, INT32_MAX));
            return;
        case '5':
            skip = 1;
            start_line();
            limit_stream_to(text);
            return;
        case '6':
            // The text carries what the previous calls composed into it.
            skip = 1;
            load_line(text, g.last > kPrintedWidth ? g.last : kPrintedWidth);
            limit_stream_to(text);
            return;
        case '7':
            skip = 1;
            start_line();
            g.control = '6';
            load_line(text, kPrintedWidth);
            limit_stream_to(text);
            return;
        case '3':
        case '4':
            return;  // the pending line goes on
        default:
            start_line();
            return;
    }
}

// Puts the end mark of a stream, then writes, keeps or hands back the line.
void end_line(const LineText& text) {
    if (stream_mode()) g.line.set(std::min(g.last + 1, g.end_mark_limit), kStreamEnd);
    switch (g.control) {
        case '2':
        case '3':
            return;
        case '5':
        case '6':
        case '7': {
            if (text.writable == nullptr) return;
            const std::int64_t count = std::min({g.last >= kPrintedWidth ? g.last + 1 : kPrintedWidth, text.length, kLineLength});
            if (count > 0) std::memmove(text.writable, g.line.c, static_cast<std::size_t>(count));
            return;
        }
        default: {
            // The line writer may mark the end of the line it was given; the
            // composer's own line stays as it is.
            FixedText<kPrintedWidth> printed(g.line.view().substr(0, kPrintedWidth));
            std::int64_t length = 0;
            B_IOLINE(g.unit, g.control == 'D' ? 2 : 3, length, printed, g.control == '4' ? ' ' : g.control);
        }
    }
}

// Lays `field` into the line from `first`; in stream mode a separator (a
// blank for an attached field) follows it. An empty field places nothing,
// or one blank in a stream; blanks ("B00") make an empty stream field, its
// separator alone.
void place_field(std::string_view field, std::int64_t start, char alignment, bool blanks = false) {
    auto width = static_cast<std::int64_t>(field.size());
    if (width < 1) {
        if (!stream_mode()) return;
        if (!blanks) {
            field = " ";
            width = 1;
        }
    }
    std::int64_t first = start;
    if (alignment == 'C') {
        first = start - width / 2;
    } else if (alignment != 'L' && alignment != 'A') {
        first = start - width + 1;
    }
    std::int64_t end = first + width - 1;
    if (stream_mode()) {
        // Room for the field, its separator and the end mark.
        if (g.stream_cut || std::max(g.last, end + 1) + 1 > g.end_mark_limit) {
            g.stream_cut = true;
            return;
        }
    }
    // The part of the field that falls within the line, copied at once.
    const std::int64_t from = std::max<std::int64_t>(first, 1);
    const std::int64_t to = std::min(first + width - 1, kLineLength);
    if (from <= to)
        std::memcpy(g.line.c + (from - 1), field.data() + (from - first), static_cast<std::size_t>(to - from + 1));
    if (stream_mode()) {
        ++end;
        g.line.set(end, alignment == 'A' ? ' ' : kStreamSeparator);
    }
    g.last = std::max(g.last, std::min(end, kLineLength));
}

void place_item(const LineText& code, const LineValue& value, const LineText& following, std::int32_t& skip) {
    const std::string_view code_text = code.view();
    const char kind = code.at(1);
    const std::int64_t column = code_number(code_text, 2);
    const char alignment = code.at(4);
    const std::int64_t number = code_number(code_text, 5);
    std::int64_t start = column == 0 ? g.last + 1 : column;
    // The field's text: a view of the item's own text where it has one, else
    // composed in `buffer` (fixed widths) or `made` (the formatters' texts).
    char buffer[kWidestField];
    std::string made;
    std::string_view field;

    switch (kind) {
        case 'B': {
            // Blanks always follow the last position; their count is the column.
            const auto count = static_cast<std::size_t>(std::clamp<std::int64_t>(column, 0, kWidestField));
            std::memset(buffer, ' ', count);
            place_field(std::string_view(buffer, count), g.last + 1, 'L', true);
            return;
        }
        case 'C': {
            skip = 1;
            std::int64_t width = std::min(number, kWidestField);
            if (width == 0) {
                // Up to the first pair of blanks.
                width = kWidestField;
                for (std::int64_t pos = 1; pos < kWidestField; ++pos)
                    if (following.at(pos) == ' ' && following.at(pos + 1) == ' ') {
                        width = pos - 1;
                        break;
                    }
            }
            // The text's first `width` characters, blanks past its end.
            if (width > 0) {
                const std::int64_t given = std::clamp<std::int64_t>(following.length, 0, width);
                if (given > 0) std::memcpy(buffer, following.chars, static_cast<std::size_t>(given));
                std::memset(buffer + given, ' ', static_cast<std::size_t>(width - given));
                field = std::string_view(buffer, static_cast<std::size_t>(width));
            }
            break;
        }
        case 'D':
            field = unit_label_text(number, g.unit_mode);
            break;
        case 'E':
        case 'F':
        case 'G':
        case 'H':
        case 'Y':
            made = format_report_real(code_text, value.real(), g.unit_mode, g.fraction_mode);
            field = made;
            break;
        case 'P':
            made = format_report_real(code_text, value.real8(), g.unit_mode, g.fraction_mode);
            field = made;
            break;
        case 'I': {
            const auto [at, ec] = std::to_chars(buffer, buffer + sizeof buffer, value.integer());
            field = std::string_view(buffer, static_cast<std::size_t>(at - buffer));
            break;
        }
        case 'M':
            made = format_hundredths(value.integer());
            field = made;
            break;
        case 'N':
            made = format_zero_padded(value.integer(), number);
            field = made;
            break;
        case 'S': {
            const auto count = static_cast<std::size_t>(std::clamp<std::int64_t>(number, 1, kWidestField));
            std::memset(buffer, code.at(7), count);
            field = std::string_view(buffer, count);
            break;
        }
        case 'W': {
            skip = 1;
            // The text's own characters up to the width, less trailing
            // blanks (the blanks that pad it to the width would go too).
            const std::int64_t width = std::min(number, kWidestField);
            const std::string_view given(following.chars, static_cast<std::size_t>(
                                                              width > 0 ? std::clamp<std::int64_t>(following.length, 0, width) : 0));
            field = given.substr(0, static_cast<std::size_t>(trimmed_length(given)));
            break;
        }
        default:
            // Any other letter ends the line and starts the next with that
            // carriage control. A pending line ("2", "3") stays as it is; a
            // text ("5", "6", "7") has no second line to go to.
            if (g.control == '2' || g.control == '3' || g.control == '5' || g.control == '6' ||
                g.control == '7')
                return;
            end_line(following);
            start_line();
            g.control = kind;
            return;
    }
    place_field(field, start, alignment);
}

}  // namespace

float LineValue::real() const {
    return type == Type::kInteger ? static_cast<float>(integer_value) : static_cast<float>(real8_value);
}

double LineValue::real8() const {
    return type == Type::kInteger ? static_cast<double>(integer_value) : real8_value;
}

std::int64_t LineValue::integer() const {
    if (type == Type::kInteger) return integer_value;
    if (std::isnan(real8_value)) return 0;
    // Truncated toward zero, held inside the 64-bit range.
    return whole_number(std::clamp(std::trunc(real8_value), -9.2e18, 9.2e18));
}

void B_FIELDF(std::int32_t item, LineText code, LineValue value, LineText following, std::int32_t& skip) {
    if (skip != 0) {
        skip = 0;
        return;
    }
    if (item == 0) {
        control_call(code.at(1), value.integer(), following, skip);
    } else if (code.at(1) == 'Z') {
        end_line(following);
    } else {
        place_item(code, value, following, skip);
    }
}

void compose_line(std::int64_t unit, LineText control, std::initializer_list<LinePair> pairs) {
    const LinePair* pair = pairs.begin();
    const auto count = static_cast<std::int32_t>(pairs.size());
    const LineText first = count > 0 ? pair[0].code : LineText("");
    std::int32_t skip = 0;
    B_FIELDF(0, control, unit, first, skip);
    for (std::int32_t k = 0; k < count; ++k) {
        // A "Z" code ends the pairs, unless it is a text being passed over.
        if (skip == 0 && pair[k].code.at(1) == 'Z') break;
        const LineText following = k + 1 < count ? pair[k + 1].code : LineText("Z");
        B_FIELDF(k + 1, pair[k].code, pair[k].value, following, skip);
    }
    B_FIELDF(99, "Z", 0, first, skip);
}

void B_LINEM(std::int64_t mode) {
    std::int32_t skip = 0;
    B_FIELDF(0, "M", mode, "", skip);
}

std::int32_t report_unit_mode() { return g.unit_mode; }

void B_LINEC(std::int64_t value, LineText control) {
    std::int32_t skip = 0;
    B_FIELDF(0, control, value, "", skip);
}
