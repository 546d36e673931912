#include "exchange/list_directed.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>

#include "services/file_units.h"

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }
bool ends_value(char c) { return is_blank(c) || c == ',' || c == '/'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// One value as written: its characters, whether they were delimited, and how
// many fields it stands for.
struct ListValue {
    std::string chars;
    bool delimited = false;
    bool empty = false;  // n* : n empty values
    std::int64_t repeat = 1;
};

// The UTF-8 byte-order mark that some editors put before a file's text.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::int64_t next_line(ListReader& r) {
    const std::int64_t status = read_line(r.unit, r.line);
    r.position = 0;
    if (status == kIoOk) ++r.line_number;
    // A byte-order mark is no part of the first value.
    if (status == kIoOk && r.line_number == 1 && r.line.rfind(kByteOrderMark, 0) == 0)
        r.line.erase(0, kByteOrderMark.size());
    return status;
}

// Skips blanks, taking the next lines while the current one is used up.
std::int64_t skip_blanks(ListReader& r) {
    for (;;) {
        while (r.position < r.line.size() && is_blank(r.line[r.position])) ++r.position;
        if (r.position < r.line.size()) return kIoOk;
        if (const std::int64_t status = next_line(r); status != kIoOk) return status;
    }
}

// A delimited text from its opening delimiter on.
std::int64_t read_delimited(ListReader& r, std::string& out) {
    const char delimiter = r.line[r.position++];
    for (;;) {
        if (r.position >= r.line.size()) {
            // The text runs on to the next line; the line end adds nothing.
            if (const std::int64_t status = next_line(r); status != kIoOk) return status;
            continue;
        }
        const char c = r.line[r.position++];
        if (c != delimiter) {
            out += c;
            continue;
        }
        if (r.position < r.line.size() && r.line[r.position] == delimiter) {
            out += delimiter;  // written twice inside the text
            ++r.position;
            continue;
        }
        if (r.position < r.line.size() && !ends_value(r.line[r.position])) return kListBadValue;
        return kIoOk;
    }
}

// The value that starts at the current character (neither a blank, a comma
// nor a slash).
std::int64_t read_value(ListReader& r, ListValue& v) {
    const std::string& s = r.line;
    std::size_t p = r.position;
    while (p < s.size() && is_digit(s[p])) ++p;
    if (p > r.position && p < s.size() && s[p] == '*') {
        // Repeat count: the fields still to fill bound what it can do, so a
        // count of more than nine digits is as good as infinite.
        std::int64_t count = 0;
        for (std::size_t i = r.position; i < p; ++i)
            count = count > 100000000 ? count : count * 10 + (s[i] - '0');
        if (count < 1) return kListBadValue;
        v.repeat = count;
        r.position = p + 1;
        if (r.position >= s.size() || ends_value(s[r.position])) {
            v.empty = true;
            return kIoOk;
        }
    }
    if (s[r.position] == '"' || s[r.position] == '\'') {
        v.delimited = true;
        return read_delimited(r, v.chars);
    }
    const std::size_t start = r.position;
    while (r.position < s.size() && !ends_value(s[r.position])) ++r.position;
    v.chars.assign(s, start, r.position - start);
    return kIoOk;
}

bool assign(const ListField& field, const ListValue& v) {
    switch (field.kind) {
        case ListFieldKind::kText:
            copy_padded(field.text, static_cast<std::size_t>(field.width), v.chars);
            return true;
        case ListFieldKind::kInteger: {
            std::int64_t value = 0;
            if (v.delimited || !parse_list_integer(v.chars, value)) return false;
            *field.integer = value;
            return true;
        }
        case ListFieldKind::kReal: {
            float value = 0.0f;
            if (v.delimited || !parse_list_real(v.chars, value)) return false;
            *field.real = value;
            return true;
        }
    }
    return false;
}

}  // namespace

bool parse_list_integer(std::string_view text, std::int64_t& value) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i == text.size()) return false;
    for (std::size_t k = i; k < text.size(); ++k)
        if (!is_digit(text[k])) return false;
    // Parsed with its sign so that the most negative number fits.
    std::string digits = negative ? "-" : "";
    digits.append(text.substr(i));
    std::int64_t parsed = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), parsed);
    if (error != std::errc() || end != digits.data() + digits.size()) return false;
    value = parsed;
    return true;
}

bool parse_list_real(std::string_view text, float& value) {
    // [sign] digits [. [digits]] | [sign] . digits, then [E|D [sign] digits].
    std::string normal;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') normal += '-';
        ++i;
    }
    std::size_t mantissa_digits = 0;
    while (i < text.size() && is_digit(text[i])) {
        normal += text[i++];
        ++mantissa_digits;
    }
    if (i < text.size() && text[i] == '.') {
        normal += text[i++];
        while (i < text.size() && is_digit(text[i])) {
            normal += text[i++];
            ++mantissa_digits;
        }
    }
    if (mantissa_digits == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
        normal += 'e';
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) normal += text[i++];
        std::size_t exponent_digits = 0;
        while (i < text.size() && is_digit(text[i])) {
            normal += text[i++];
            ++exponent_digits;
        }
        if (exponent_digits == 0) return false;
    }
    if (i != text.size()) return false;
    double parsed = 0.0;
    const auto [end, error] = std::from_chars(normal.data(), normal.data() + normal.size(), parsed);
    // A value beyond the range of a 32-bit real does not fit the field; one
    // too small for it becomes 0.
    if (error == std::errc::result_out_of_range) {
        if (normal.find("e-") == std::string::npos) return false;
        parsed = 0.0;
    } else if (error != std::errc() || end != normal.data() + normal.size()) {
        return false;
    }
    if (!std::isfinite(parsed) || std::fabs(parsed) > static_cast<double>(FLT_MAX)) return false;
    value = static_cast<float>(parsed);
    return true;
}

std::string_view text_after_record(const ListReader& r) {
    const std::string_view line = r.line;
    std::size_t from = std::min(r.position, line.size());
    while (from < line.size() && (is_blank(line[from]) || line[from] == ',')) ++from;
    if (from >= line.size() || line[from] == '/') return {};
    std::size_t to = line.size();
    while (to > from && (is_blank(line[to - 1]) || line[to - 1] == ',')) --to;
    return line.substr(from, to - from);
}

std::int64_t read_list_record(ListReader& r, std::span<const ListField> fields) {
    r.bad_field = 0;
    r.bad_text.clear();
    r.last_value = 0;
    // Every read starts on a new line: what the last record left is ignored.
    if (const std::int64_t status = next_line(r); status != kIoOk) return status;
    bool after_value = false;  // a comma now only ends the value before it
    std::size_t k = 0;
    while (k < fields.size()) {
        if (const std::int64_t status = skip_blanks(r); status != kIoOk) return status;
        const char c = r.line[r.position];
        if (c == ',') {
            ++r.position;
            if (!after_value) ++k;  // an empty value: the field keeps what it held
            after_value = false;
            continue;
        }
        if (c == '/') return kIoOk;
        ListValue v;
        const std::size_t start = r.position;
        if (const std::int64_t status = read_value(r, v); status != kIoOk) {
            if (status == kListBadValue) {
                r.bad_field = static_cast<std::int64_t>(k) + 1;
                r.bad_text = r.line.substr(start < r.line.size() ? start : r.line.size());
            }
            return status;
        }
        for (std::int64_t n = 0; n < v.repeat && k < fields.size(); ++n, ++k) {
            r.last_value = start;
            if (v.empty) continue;
            if (!assign(fields[k], v)) {
                r.bad_field = static_cast<std::int64_t>(k) + 1;
                r.bad_text = v.chars;
                return kListBadValue;
            }
        }
        after_value = true;
    }
    return kIoOk;
}
