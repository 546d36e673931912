// Interactive form operations: input areas, attribute codes, key labels.
#include "report/form_screen.h"

#include <cstring>

#include "common/run_reset.h"

namespace {

constexpr std::int64_t kCollectCells = 1915;   // the input cells read back
constexpr std::int64_t kNextScanCells = 1679;  // cyclic scans of the area moves
constexpr std::int64_t kPreviousScanCells = 1680;

ScreenPagePainter g_painter = nullptr;

std::int32_t g_screen_word = 0;
const RunReset reset_screen_word{[] { g_screen_word = 0; }};

bool is_input_cell(const FormPage& page_template, std::int64_t cell) {
    if (cell < 0 || cell >= kFormCells) return false;
    if (cell % kFormColumns == kFormColumns - 1) return false;  // the control column
    const char ch = page_template.c[cell];
    return ch == '#' || ch == '@';
}

// First cell of an input area: an input cell whose left neighbour on the
// line is none.
bool is_area_start(const FormPage& page_template, std::int64_t cell) {
    return is_input_cell(page_template, cell) && (cell % kFormColumns == 0 || !is_input_cell(page_template, cell - 1));
}

std::int32_t line_code(char control) {
    switch (control) {
        case '\'': case 'G': case 'g': return 2;
        case '0': case '1': case '7': case 'W': case 'w': case 'x': return 1;
        case '9': case 'Y': case 'y': return 4;
        case '2': case 'R': case 'r': case 'X': return 3;
        case 'u': case 'v': return static_cast<unsigned char>(control);
        default: return 0;
    }
}

char control_of(const FormPage& page_template, std::int64_t line) {  // line 1-based
    return page_template.c[(line - 1) * kFormColumns + kFormColumns - 1];
}

}  // namespace

void form_attribute_map(InputScreen& screen, char* attributes) {
    // Key rows: an "X" on line 21 or 22, or "R" on both, makes lines 22-23 (and
    // the "X" line itself) key rows.
    const char c21 = control_of(screen.page_template, 21);
    const char c22 = control_of(screen.page_template, 22);
    const bool key_rows = c21 == 'X' || c22 == 'X' || (c21 == 'R' && c22 == 'R');
    for (std::int64_t line = 1; line <= kFormLines; ++line) {
        const char control = control_of(screen.page_template, line);
        std::int32_t code = line_code(control);
        if (control == 'X' && (line == 21 || line == 22)) code = 7;
        if (key_rows && (line == 22 || line == 23)) code = 7;
        for (std::int64_t column = 0; column < kFormColumns; ++column) {
            const std::int64_t cell = (line - 1) * kFormColumns + column;
            const char mark = screen.page_template.c[cell];
            const bool input = column < kFormColumns - 1 && (mark == '#' || mark == '@' || mark == '`');
            if (input && control != 'X') {
                attributes[cell] = 5;
            } else {
                if (input) screen.page.c[cell] = ' ';
                attributes[cell] = static_cast<char>(code);
            }
        }
    }
}

std::int64_t collect_form_input(std::string_view action, const InputScreen& screen, std::string& stream) {
    const char second = action.size() > 1 ? action[1] : ' ';
    const char third = action.size() > 2 ? action[2] : ' ';
    const bool upper = third == 'U' || third == 'F';
    stream.clear();
    for (std::int64_t cell = 0; cell < kCollectCells; ++cell) {
        if (!is_input_cell(screen.page_template, cell)) continue;
        stream += upper ? upcase_char(screen.page.c[cell]) : screen.page.c[cell];
        if (cell + 1 >= kCollectCells || !is_input_cell(screen.page_template, cell + 1) ||
            (cell + 1) % kFormColumns == 0) {
            stream += kValueEnd;
        }
    }
    stream += kStreamEnd;
    if (second == 'N' || second == 'F') return static_cast<unsigned char>(second);
    return static_cast<std::int64_t>(stream.size());
}

std::int32_t match_key_label(const FormPage& page, std::int64_t cell) {
    const std::int64_t line_end = cell - cell % kFormColumns + kFormColumns - 1;  // control column
    if (cell < 0 || cell + 2 >= line_end || page.c[cell] != 'F') return 0;
    const auto digit = [&](std::int64_t p) { return p < line_end && page.c[p] >= '0' && page.c[p] <= '9'; };
    if (!digit(cell + 1)) return 0;
    std::int32_t number = page.c[cell + 1] - '0';
    std::int64_t after = cell + 2;
    if (digit(after)) number = number * 10 + (page.c[after++] - '0');
    if (after >= line_end || page.c[after] != '=') return 0;
    return number >= 1 && number <= 12 ? number : 0;
}

std::int64_t find_key_label(const FormPage& page, std::int64_t cell, std::int32_t direction) {
    if (cell < 0 || cell >= kFormCells) return -1;
    const std::int64_t line_start = cell - cell % kFormColumns;
    const std::int64_t line_end = line_start + kFormColumns - 1;
    if (direction < 0) {
        for (std::int64_t p = cell; p >= line_start; --p)
            if (match_key_label(page, p) > 0) return p;
    } else {
        for (std::int64_t p = cell + 1; p < line_end; ++p)
            if (match_key_label(page, p) > 0) return p;
    }
    return -1;
}

namespace {

bool holds_double_blank(const FormPage& page, std::int64_t from, std::int64_t to) {
    for (std::int64_t p = from; p < to; ++p)
        if (page.c[p] == ' ' && page.c[p + 1] == ' ') return true;
    return false;
}

// The option letter of key n (1-13) offers the key unless it is "N".
bool offered(const InputScreen& screen, std::int64_t n) { return screen.options.at(n) != 'N'; }

}  // namespace

// Order: inside an input area 0; a function-key label on the line; a bracket
// group (its word goes to the input area of its key letter); else 7 before
// the first input area, 8 after the last, 13, or 0 by the option letters.
std::int32_t locate_screen_key(InputScreen& screen, std::int64_t cell) {
    if (cell < 0 || cell >= kFormCells) return 0;
    if (is_input_cell(screen.page_template, cell)) return 0;

    const FormPage& page = screen.page;
    const std::int64_t left = find_key_label(page, cell, -1);
    const std::int64_t right = find_key_label(page, cell, +1);
    std::int64_t label = -1;
    if (left >= 0 && right >= 0) {
        // The label whose way to the cell holds no double blank; else the
        // nearer; the right one on a tie.
        // The way left runs from the label's "=" to the cell, the way right
        // from the cell to the label's "F".
        const std::int64_t left_sign = left + (match_key_label(page, left) >= 10 ? 3 : 2);
        const bool left_clear = left_sign >= cell || !holds_double_blank(page, left_sign + 1, cell);
        const bool right_clear = !holds_double_blank(page, cell, right);
        if (left_clear != right_clear) {
            label = left_clear ? left : right;
        } else {
            label = (cell - left_sign) < (right - cell) ? left : right;
        }
    } else {
        label = left >= 0 ? left : right;
    }
    if (label >= 0) {
        const std::int32_t key = match_key_label(page, label);
        if (offered(screen, key)) return key;
    }

    std::int64_t first = 0, last = 0;
    if (find_bracket_group(screen.page_template, cell, first, last) && last - first >= 4) {
        // "[[<key letter><word>]]": the word goes to input area <letter> ("A" = 1).
        const char letter = upcase_char(screen.page_template.c[first + 2]);
        if (letter >= 'A' && letter <= 'Z') {
            std::string word(screen.page_template.c + first + 3, static_cast<std::size_t>(last - 1 - (first + 3)));
            const std::size_t begin = word.find_first_not_of(' ');
            word = begin == std::string::npos ? std::string() : word.substr(begin);
            while (!word.empty() && word.back() == ' ') word.pop_back();
            const std::int64_t area = nth_input_area(screen, letter - 'A' + 1);
            if (area >= 0) {
                const std::int64_t length = input_area_length(screen, area);
                copy_padded(screen.page.c + area, static_cast<std::size_t>(length), word);
            }
            return 0;
        }
    }

    const std::int64_t first_area = nth_input_area(screen, 1);
    std::int64_t last_area = -1;
    for (std::int64_t p = 0; p < kFormCells; ++p)
        if (is_input_cell(screen.page_template, p)) last_area = p;
    if (first_area >= 0 && cell < first_area && offered(screen, 7)) return 7;
    if (last_area >= 0 && cell > last_area && offered(screen, 8)) return 8;
    if (offered(screen, 13)) return 13;
    return 0;
}

std::int64_t next_field_boundary(const InputScreen& screen, std::int64_t cell) {
    if (cell < 0) cell = 0;
    for (std::int64_t k = 0; k < kNextScanCells; ++k) {
        const std::int64_t p = (cell + k) % kNextScanCells;
        if (is_area_start(screen.page_template, p)) return p;
    }
    return -1;
}

std::int64_t previous_field_start(const InputScreen& screen, std::int64_t cell) {
    if (cell < 0) cell = 0;
    for (std::int64_t k = 0; k < kPreviousScanCells; ++k) {
        const std::int64_t p = ((cell - k) % kPreviousScanCells + kPreviousScanCells) % kPreviousScanCells;
        if (is_area_start(screen.page_template, p)) return p;
    }
    return -1;
}

std::int64_t nth_input_area(const InputScreen& screen, std::int64_t n) {
    if (n < 1) return -1;
    std::int64_t count = 0;
    for (std::int64_t p = 0; p < kFormCells; ++p)
        if (is_area_start(screen.page_template, p) && ++count == n) return p;
    return -1;
}

std::int64_t input_area_length(const InputScreen& screen, std::int64_t first) {
    if (!is_input_cell(screen.page_template, first)) return 0;
    std::int64_t p = first;
    while (is_input_cell(screen.page_template, p) && (p == first || p % kFormColumns != 0)) ++p;
    return p - first;
}

void fill_input_areas(InputScreen& screen, std::string_view stream) {
    std::size_t position = 0;
    for (std::int64_t n = 1;; ++n) {
        const std::int64_t area = nth_input_area(screen, n);
        if (area < 0 || position >= stream.size() || stream[position] == kStreamEnd) return;
        std::size_t end = position;
        while (end < stream.size() && stream[end] != kValueEnd && stream[end] != kStreamEnd) ++end;
        copy_padded(screen.page.c + area, static_cast<std::size_t>(input_area_length(screen, area)),
                    stream.substr(position, end - position));
        position = end < stream.size() && stream[end] == kValueEnd ? end + 1 : end;
    }
}

bool open_input_screen(std::string_view key, std::string_view stream, InputScreen& screen) {
    FormText text;
    if (read_form_of_key(key, text) != 0) return false;
    FixedText<100> header_fields;
    std::string header;
    parse_form_text("PPU", text, screen.page_template, screen.options, header_fields, header);
    // The page takes a copy: filling tidies its stream in place.
    std::string values(stream);
    fill_form_fields(screen.page, screen.page_template, values);
    paint_input_screen(screen, key);
    return true;
}

std::int64_t input_area_count(const InputScreen& screen) {
    std::int64_t count = 0;
    while (nth_input_area(screen, count + 1) >= 0) ++count;
    return count;
}

bool type_into_area(InputScreen& screen, std::int64_t n, std::string_view text) {
    const std::int64_t area = nth_input_area(screen, n);
    if (area < 0) return false;
    copy_padded(screen.page.c + area, static_cast<std::size_t>(input_area_length(screen, area)), text);
    return true;
}

void paint_input_screen(InputScreen& screen, std::string_view status) {
    char attributes[kFormCells];
    form_attribute_map(screen, attributes);
    if (g_painter != nullptr) g_painter(screen.page.c, attributes, status);
}

void set_screen_page_painter(ScreenPagePainter painter) { g_painter = painter; }

char upcase_char(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

void nul_to_blank(char* text, std::int64_t length) {
    for (std::int64_t k = 0; k < length; ++k)
        if (text[k] == '\0') text[k] = ' ';
}

std::int64_t trim_blanks(char* text, std::int64_t length) {
    std::int64_t first = 0;
    while (first < length && text[first] == ' ') ++first;
    if (first > 0) {
        std::memmove(text, text + first, static_cast<std::size_t>(length - first));
        std::memset(text + length - first, ' ', static_cast<std::size_t>(first));
    }
    return trimmed_length(std::string_view(text, static_cast<std::size_t>(length)));
}

std::int64_t squeeze_blanks(char* text, std::int64_t length) {
    std::int64_t out = 0;
    for (std::int64_t k = 0; k < length; ++k) {
        if (text[k] == ' ' && out > 0 && text[out - 1] == ' ') continue;
        text[out++] = text[k];
    }
    if (out < length) std::memset(text + out, ' ', static_cast<std::size_t>(length - out));
    return trimmed_length(std::string_view(text, static_cast<std::size_t>(length)));
}

void set_screen_word(std::int32_t value) { g_screen_word = value; }
std::int32_t get_screen_word() { return g_screen_word; }
