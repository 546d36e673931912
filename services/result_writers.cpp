#include "services/result_writers.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <type_traits>

#include "services/held_outputs.h"
#include "services/results_file.h"
#include "platform/ornith.h"

namespace {

// Limits of the working copies, as the host reads them.
constexpr std::size_t kKeyLimit = 255;
constexpr std::size_t kTextKeyLimit = 127;
constexpr std::size_t kTextLimit = 127;
constexpr std::size_t kRowLimit = 255;

// Characters up to the first NUL, cut to `limit`.
std::string_view working_view(std::string_view text, std::size_t limit) {
    const std::size_t nul = text.find('\0');
    if (nul != std::string_view::npos) text = text.substr(0, nul);
    if (text.size() > limit) text = text.substr(0, limit);
    return text;
}

std::string working_text(std::string_view text, std::size_t limit) { return std::string(working_view(text, limit)); }

// A text value as written: quotes become "in", cut to its limit, then the
// DOS characters become Windows ones.
std::string converted_text(std::string_view text, std::size_t limit) {
    std::string out = replace_quotes_by_in(working_text(text, std::string_view::npos));
    if (out.size() > limit) out.resize(limit);
    oem_to_ansi(out);
    return out;
}

// The millionths of |value|, a single-precision number, rounded to nearest
// (a tie to even) as an exact decimal writing rounds them; false when there
// are more of them than 64 bits hold.
bool single_millionths(float value, std::uint64_t& millionths) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    // |value| = mantissa * 2^exponent.
    const std::uint32_t exponent_field = (bits >> 23) & 0xFFu;
    std::uint64_t mantissa = bits & 0x7FFFFFu;
    int exponent = -149;
    if (exponent_field != 0) {
        mantissa |= 0x800000u;
        exponent = static_cast<int>(exponent_field) - 150;
    }
    constexpr std::uint64_t kMillion = 1000000;
    if (exponent >= 0) {
        if (exponent > 20) return false;  // 2^24 * 2^20 * 10^6 is below 2^64
        millionths = (mantissa << exponent) * kMillion;
        return true;
    }
    if (exponent < -60) {  // below 2^-36: far under half a millionth
        millionths = 0;
        return true;
    }
    const std::uint64_t scaled = mantissa * kMillion;  // below 2^44
    const auto shift = static_cast<unsigned>(-exponent);
    millionths = scaled >> shift;
    const std::uint64_t rest = scaled & ((std::uint64_t{1} << shift) - 1);
    const std::uint64_t half = std::uint64_t{1} << (shift - 1);
    if (rest > half || (rest == half && (millionths & 1u) != 0)) ++millionths;
    return true;
}

// As printf's "%f" writes it (both exact: the same digits, rounded alike),
// into `buffer`: the text written. The values written are mostly
// single-precision numbers, whose digits are worked out in whole numbers;
// any other goes through to_chars.
struct Fixed6Buffer {
    char c[400];
};
std::string_view fixed6(double value, Fixed6Buffer& buffer) {
    const auto single = static_cast<float>(value);
    std::uint64_t millionths = 0;
    if (std::isfinite(value) && static_cast<double>(single) == value && single_millionths(single, millionths)) {
        char* const end = buffer.c + sizeof buffer.c;
        char* p = end;
        std::uint64_t whole = millionths / 1000000;
        std::uint64_t fraction = millionths % 1000000;
        for (int k = 0; k < 6; ++k) {
            *--p = static_cast<char>('0' + fraction % 10);
            fraction /= 10;
        }
        *--p = '.';
        do {
            *--p = static_cast<char>('0' + whole % 10);
            whole /= 10;
        } while (whole != 0);
        if (std::signbit(value)) *--p = '-';
        return std::string_view(p, static_cast<std::size_t>(end - p));
    }
    const std::to_chars_result end = std::to_chars(buffer.c, buffer.c + sizeof buffer.c, value, std::chars_format::fixed, 6);
    return std::string_view(buffer.c, static_cast<std::size_t>(end.ptr - buffer.c));
}

std::string decimal(std::int64_t value) { return std::to_string(value); }

// While outputs are held (trial runs) no line is formed at all: only a value
// that is not a finite number is still reported.
void put_line(const std::string& line) {
    if (outputs_held()) return;
    if (std::fwrite(line.data(), 1, line.size(), RESULTS_FILE) != line.size()) note_results_write_failure(errno);
}

// Installed by the message recorder (constant-initialised, so set before any
// write whatever the order of the library's initialisers).
NonFiniteRecorder non_finite_recorder = nullptr;

// A value that is not a finite number is left out: the host hears of it as an
// Error of the current component (once per component) and on its console.
void report_non_finite(std::int64_t position, const std::string& console_text) {
    if (non_finite_recorder != nullptr) non_finite_recorder(position);
    ornith_console_line(console_text.c_str());
}

void report_non_finite(std::string_view key, std::int64_t position) {
    report_non_finite(position, "VANTO - Result " + working_text(key, kKeyLimit) + " is not a number; left out");
}

// The line being composed, kept from one to the next (no allocation a line).
std::string g_line;

void write_scalar(std::string_view key, std::string_view value) {
    if (outputs_held()) return;
    g_line.assign(working_view(key, kKeyLimit));
    g_line += ',';
    g_line += value;
    g_line += ",0\n";
    put_line(g_line);
}

// An array's lines are gathered in g_line and go to the file in one write:
// its header first, then each element's line.
void start_array(std::string_view key, std::int64_t count) {
    g_line.assign(working_view(key, kKeyLimit));
    g_line += ",0,";
    char digits[24];
    g_line.append(digits, static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, count).ptr - digits));
    g_line += '\n';
}

void add_integer_element(std::int64_t value) {
    char digits[24];
    g_line.append(digits, static_cast<std::size_t>(std::to_chars(digits, digits + sizeof digits, value).ptr - digits));
    g_line += ", \n";
}

bool present(float value) { return std::isfinite(value) && value != 0.0f; }

// Position (1-based) of the last present element, 0 when none; `bad` gets the
// first non-finite element's position (0 when none).
template <class T, class Present>
std::int64_t last_present(const T* values, std::int64_t count, Present is_present, std::int64_t& bad) {
    std::int64_t last = 0;
    bad = 0;
    for (std::int64_t i = 1; i <= count; ++i) {
        if (is_present(values[i - 1])) last = i;
        if constexpr (std::is_floating_point_v<T>)
            if (bad == 0 && !std::isfinite(values[i - 1])) bad = i;
    }
    return last;
}

char unit_letter(std::string_view units, std::int64_t i) {
    const char c = i <= static_cast<std::int64_t>(units.size()) ? units[static_cast<std::size_t>(i - 1)] : ' ';
    return c == '\0' ? ' ' : c;
}

// Real elements 1..count, each with letter i of `units` (a blank past its end,
// so no units write "value, "); `all` writes zeros as numbers, else as empty
// elements. A non-finite element is always an empty element.
void add_real_elements(const float* values, std::string_view units, std::int64_t count, bool all) {
    for (std::int64_t i = 1; i <= count; ++i) {
        const float v = values[i - 1];
        const bool written = std::isfinite(v) && (all || v != 0.0f);
        if (written) {
            Fixed6Buffer buffer;
            g_line += fixed6(v, buffer);
            g_line += ',';
            g_line += unit_letter(units, i);
            g_line += '\n';
        } else {
            g_line += " , \n";
        }
    }
}

const char* kind_word(std::int64_t kind_code) {
    switch (kind_code) {
        case 1: return "Warning";
        case 2: return "Limit";
        case 3: return "Error";
        case 4: return "Suggestion";
        case 5: return "Note";
        default: return nullptr;
    }
}

// A message value as "%f" writes it; a value that is not a finite number as
// "nan", which a reader takes back as a value that could not be computed.
std::string message_value(float value) {
    if (!std::isfinite(value)) return "nan";
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%f", static_cast<double>(value));
    return buffer;
}

// "Message,<kind>;%4d;%2d;%f;%2d;%f;%2d,0\n". Empty for a kind code outside
// 1..5.
std::string message_line(std::int64_t number, std::int64_t kind_code, float value1, std::int64_t int1,
                         float value2, std::int64_t int2, std::int64_t component) {
    const char* word = kind_word(kind_code);
    if (word == nullptr) return {};
    char buffer[900];
    std::snprintf(buffer, sizeof buffer, "Message,%s;%4lld;%2lld;%s;%2lld;%s;%2lld,0\n", word,
                  static_cast<long long>(number), static_cast<long long>(component), message_value(value1).c_str(),
                  static_cast<long long>(int1), message_value(value2).c_str(), static_cast<long long>(int2));
    return buffer;
}

// DOS Latin (code page 850) to Windows Latin (code page 1252), bytes 0x80 to
// 0xFF, through the Unicode mapping tables of the two code pages. The box
// pieces that Windows Latin lacks become "|", "-", "=" or "+", the shades,
// blocks and the square "#", the dotless i "i" and the double low line "_".
constexpr unsigned char kOemToAnsi[128] = {
    0xC7, 0xFC, 0xE9, 0xE2, 0xE4, 0xE0, 0xE5, 0xE7,  // 0x80
    0xEA, 0xEB, 0xE8, 0xEF, 0xEE, 0xEC, 0xC4, 0xC5,  // 0x88
    0xC9, 0xE6, 0xC6, 0xF4, 0xF6, 0xF2, 0xFB, 0xF9,  // 0x90
    0xFF, 0xD6, 0xDC, 0xF8, 0xA3, 0xD8, 0xD7, 0x83,  // 0x98
    0xE1, 0xED, 0xF3, 0xFA, 0xF1, 0xD1, 0xAA, 0xBA,  // 0xA0
    0xBF, 0xAE, 0xAC, 0xBD, 0xBC, 0xA1, 0xAB, 0xBB,  // 0xA8
    0x23, 0x23, 0x23, 0x7C, 0x2B, 0xC1, 0xC2, 0xC0,  // 0xB0
    0xA9, 0x2B, 0x7C, 0x2B, 0x2B, 0xA2, 0xA5, 0x2B,  // 0xB8
    0x2B, 0x2B, 0x2B, 0x2B, 0x2D, 0x2B, 0xE3, 0xC3,  // 0xC0
    0x2B, 0x2B, 0x2B, 0x2B, 0x2B, 0x3D, 0x2B, 0xA4,  // 0xC8
    0xF0, 0xD0, 0xCA, 0xCB, 0xC8, 0x69, 0xCD, 0xCE,  // 0xD0
    0xCF, 0x2B, 0x2B, 0x23, 0x23, 0xA6, 0xCC, 0x23,  // 0xD8
    0xD3, 0xDF, 0xD4, 0xD2, 0xF5, 0xD5, 0xB5, 0xFE,  // 0xE0
    0xDE, 0xDA, 0xDB, 0xD9, 0xFD, 0xDD, 0xAF, 0xB4,  // 0xE8
    0xAD, 0xB1, 0x5F, 0xBE, 0xB6, 0xA7, 0xF7, 0xB8,  // 0xF0
    0xB0, 0xA8, 0xB7, 0xB9, 0xB3, 0xB2, 0x23, 0xA0,  // 0xF8
};

}  // namespace

std::int64_t checked_count(std::int64_t count, std::size_t size) {
    const auto n = static_cast<std::int64_t>(size);
    if (count > n) {
        note_index_fault("result array", count, n);
        return n;
    }
    return count < 0 ? 0 : count;
}

void write_result_real(std::string_view key, float value) {
    if (RESULTS_FILE == nullptr || value == 0.0f) return;
    if (!std::isfinite(value)) {
        report_non_finite(key, 0);
        return;
    }
    if (outputs_held()) return;  // a trial's line is not written: not worded either
    Fixed6Buffer buffer;
    write_scalar(key, fixed6(value, buffer));
}

void write_result_real_always(std::string_view key, float value) {
    if (RESULTS_FILE == nullptr) return;
    if (!std::isfinite(value)) {
        report_non_finite(key, 0);
        return;
    }
    if (outputs_held()) return;  // a trial's line is not written: not worded either
    Fixed6Buffer buffer;
    write_scalar(key, fixed6(value, buffer));
}

void write_result_int(std::string_view key, std::int64_t value) {
    if (RESULTS_FILE == nullptr || value == 0 || outputs_held()) return;
    write_scalar(key, decimal(value));
}

void write_result_int_always(std::string_view key, std::int64_t value) {
    if (RESULTS_FILE == nullptr || outputs_held()) return;
    write_scalar(key, decimal(value));
}

void write_result_text(std::string_view key, std::string_view text) {
    if (RESULTS_FILE == nullptr || outputs_held()) return;
    // A blank text (and an empty one) is not a result.
    if (text.empty() || text[0] == ' ') return;
    put_line(working_text(key, kTextKeyLimit) + ",\"" + converted_text(text, kTextLimit) + "\",0\n");
}

void write_result_real_array(std::string_view key, const float* values, std::int64_t count) {
    write_result_real_array_unit(key, values, {}, count);
}

void write_result_real_array_unit(std::string_view key, const float* values, std::string_view units,
                                  std::int64_t count) {
    if (RESULTS_FILE == nullptr || values == nullptr) return;
    std::int64_t bad = 0;
    const std::int64_t last = last_present(values, count, present, bad);
    if (last > 0 && !outputs_held()) {
        start_array(key, last);
        add_real_elements(values, units, last, false);
        put_line(g_line);
    }
    if (bad > 0) report_non_finite(key, bad);
}

void write_result_int_array(std::string_view key, const std::int64_t* values, std::int64_t count) {
    if (RESULTS_FILE == nullptr || values == nullptr || outputs_held()) return;
    std::int64_t bad = 0;
    const std::int64_t last = last_present(values, count, [](std::int64_t v) { return v != 0; }, bad);
    if (last == 0) return;
    start_array(key, last);
    for (std::int64_t i = 1; i <= last; ++i) {
        if (values[i - 1] != 0) add_integer_element(values[i - 1]);
        else g_line += " , \n";
    }
    put_line(g_line);
}

void write_result_text_array(std::string_view key, std::string_view rows, std::int64_t width,
                             std::int64_t count) {
    if (RESULTS_FILE == nullptr || width <= 0 || outputs_held()) return;
    // Only whole rows the caller gave are read.
    count = std::min(count, static_cast<std::int64_t>(rows.size()) / width);
    auto row = [&](std::int64_t i) { return rows.substr(static_cast<std::size_t>((i - 1) * width),
                                                        static_cast<std::size_t>(width)); };
    std::int64_t last = 0;
    for (std::int64_t i = 1; i <= count; ++i)
        if (row(i)[0] != ' ' && row(i)[0] != '\0') last = i;
    if (last == 0) return;
    start_array(key, last);
    for (std::int64_t i = 1; i <= last; ++i) {
        g_line += '"';
        g_line += converted_text(row(i), kRowLimit);
        g_line += "\", \n";
    }
    put_line(g_line);
}

void write_result_real_array_all(std::string_view key, const float* values, std::int64_t count) {
    write_result_real_array_unit_all(key, values, {}, count);
}

void write_result_real_array_unit_all(std::string_view key, const float* values, std::string_view units,
                                      std::int64_t count) {
    if (RESULTS_FILE == nullptr || values == nullptr || count <= 0) return;
    if (!outputs_held()) {
        start_array(key, count);
        add_real_elements(values, units, count, true);
        put_line(g_line);
    }
    std::int64_t bad = 0;
    last_present(values, count, present, bad);
    if (bad > 0) report_non_finite(key, bad);
}

void write_result_int_array_all(std::string_view key, const std::int32_t* values, std::int64_t count) {
    if (RESULTS_FILE == nullptr || values == nullptr || count <= 0 || outputs_held()) return;
    start_array(key, count);
    for (std::int64_t i = 1; i <= count; ++i) add_integer_element(values[i - 1]);
    put_line(g_line);
}

void write_result_message(std::int64_t number, std::int64_t kind_code, float value1, std::int64_t int1,
                          float value2, std::int64_t int2, std::int64_t component) {
    if (RESULTS_FILE == nullptr) return;
    const std::string line = message_line(number, kind_code, value1, int1, value2, int2, component);
    if (line.empty()) return;
    put_line(line);
    // The finding itself is kept (its value written as "nan"); the bad value
    // is reported on its own.
    if (!std::isfinite(value1) || !std::isfinite(value2))
        report_non_finite(std::isfinite(value1) ? 2 : 1,
                          "VANTO - Message " + decimal(number) + " has a value that could not be computed");
}

void format_result_message(char* target, std::size_t room, std::int64_t number, std::int64_t kind_code,
                           float value1, std::int64_t int1, float value2, std::int64_t int2,
                           std::int64_t component) {
    if (target == nullptr || room == 0) return;
    const std::string line = message_line(number, kind_code, value1, int1, value2, int2, component);
    if (line.empty()) return;
    std::snprintf(target, room, "%s", line.c_str());
}

void write_result_raw_text(std::string_view text) {
    if (RESULTS_FILE == nullptr || outputs_held()) return;
    put_line(working_text(text, std::string_view::npos));
}

void copy_to_double_blank(TextRef target, std::string_view source, std::int32_t count) {
    const auto n = std::min<std::int64_t>(count, static_cast<std::int64_t>(source.size()));
    std::int64_t copy = n;
    for (std::int64_t i = 0; i + 1 < n; ++i)
        if (source[static_cast<std::size_t>(i)] == ' ' && source[static_cast<std::size_t>(i + 1)] == ' ') {
            copy = i;
            break;
        }
    for (std::int64_t i = 0; i < copy && i < target.length; ++i) target.data[i] = source[static_cast<std::size_t>(i)];
}

std::string replace_quotes_by_in(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (c == '"') {
            out += "in";
        } else {
            out += c;
        }
    }
    return out;
}

void oem_to_ansi(std::string& text) {
    for (char& c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80) c = static_cast<char>(kOemToAnsi[byte - 0x80]);
    }
}

void install_non_finite_recorder(NonFiniteRecorder recorder) { non_finite_recorder = recorder; }
