#include "platform/form_layout.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

bool is_field_mark(char ch) { return ch == '`' || ch == '{' || ch == '}' || ch == '~'; }

// The characters of a mask that the page does not show as they are: the
// field marks, the input areas "#" and "@", and NUL.
constexpr std::array<bool, 256> kSpecialCell = [] {
    std::array<bool, 256> t{};
    for (const unsigned char ch : {'\0', '#', '@', '`', '{', '}', '~'}) t[ch] = true;
    return t;
}();

std::int64_t cell_of(std::int64_t line, std::int64_t column) { return (line - 1) * kLayoutColumns + (column - 1); }

// The special cells of `mask`, in cell order, into `special`; their count.
std::int64_t special_cells(const char* mask, std::int32_t* special) {
    std::int64_t specials = 0;
    std::int64_t cell = 0;
#ifdef __SSE2__
    // Sixteen cells at a time: one bit for each cell holding a special
    // character, the cells then taken bit by bit.
    const __m128i nul = _mm_set1_epi8('\0'), hash = _mm_set1_epi8('#'), at = _mm_set1_epi8('@'),
                  grave = _mm_set1_epi8('`'), open = _mm_set1_epi8('{'), close = _mm_set1_epi8('}'),
                  tilde = _mm_set1_epi8('~');
    for (; cell + 16 <= kLayoutCells; cell += 16) {
        const __m128i cells = _mm_loadu_si128(reinterpret_cast<const __m128i*>(mask + cell));
        // Written out, not looped over: the compiler keeps a loop of them.
        const __m128i found = _mm_or_si128(
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(cells, nul), _mm_cmpeq_epi8(cells, hash)),
                         _mm_or_si128(_mm_cmpeq_epi8(cells, at), _mm_cmpeq_epi8(cells, grave))),
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(cells, open), _mm_cmpeq_epi8(cells, close)),
                         _mm_cmpeq_epi8(cells, tilde)));
        for (auto bits = static_cast<unsigned>(_mm_movemask_epi8(found)); bits != 0; bits &= bits - 1)
            special[specials++] = static_cast<std::int32_t>(cell + std::countr_zero(bits));
    }
#endif
    for (; cell < kLayoutCells; ++cell)
        if (kSpecialCell[static_cast<unsigned char>(mask[cell])]) special[specials++] = static_cast<std::int32_t>(cell);
    return specials;
}

// The room of a left-aligned field at `cell`: the cells up to the first
// text of the mask on its line, less the blank that keeps the two apart (the
// rest of the line when no text follows).
std::int64_t room_of(const char* mask, std::int64_t cell) {
    const std::int64_t line_last = cell - cell % kLayoutColumns + kLayoutColumns - 2;
    for (std::int64_t j = cell + 1; j <= line_last; ++j)
        if (mask[j] != ' ' && !kSpecialCell[static_cast<unsigned char>(mask[j])]) return j - cell - 1;
    return line_last - cell + 1;
}

// The first separator or end mark of `values` from `from`; its size when
// there is none.
std::size_t value_end(std::string_view values, std::size_t from) {
    std::size_t at = from;
#ifdef __SSE2__
    const __m128i separator = _mm_set1_epi8(kLayoutSeparator), end_mark = _mm_set1_epi8(kLayoutEndMark);
    for (; at + 16 <= values.size(); at += 16) {
        const __m128i chars = _mm_loadu_si128(reinterpret_cast<const __m128i*>(values.data() + at));
        const auto bits = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(chars, separator), _mm_cmpeq_epi8(chars, end_mark))));
        if (bits != 0) return at + static_cast<std::size_t>(std::countr_zero(bits));
    }
#endif
    while (at < values.size() && values[at] != kLayoutSeparator && values[at] != kLayoutEndMark) ++at;
    return at;
}

// room_of(mask, cell) < width, looking no further along the line than the
// width: a short value is told to fit without the rest of its line.
bool room_below(const char* mask, std::int64_t cell, std::int64_t width) {
    const std::int64_t line_last = cell - cell % kLayoutColumns + kLayoutColumns - 2;
    const std::int64_t stop = std::min(line_last, cell + width);
    for (std::int64_t j = cell + 1; j <= stop; ++j)
        if (mask[j] != ' ' && !kSpecialCell[static_cast<unsigned char>(mask[j])]) return true;
    return line_last - cell + 1 < width;
}

// A number in the report's exponent form ("0.5000E+17", signed or not,
// perhaps followed by a unit) too wide for `room`: its mantissa rounded to
// fewer digits until the field fits ("0.5E+17 in"); the value as it was when
// no shorter form fits or it holds no such number.
std::string fitted_exponent_form(std::string_view value, std::int64_t room) {
    std::string text(value);
    const std::size_t point = text.find("0.");
    const std::size_t e = text.find('E', point == std::string::npos ? 0 : point);
    if (point == std::string::npos || e == std::string::npos || e + 1 >= text.size()) return text;
    if (point != 0 && !(point == 1 && text[0] == '-')) return text;
    std::string digits = text.substr(point + 2, e - point - 2);
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) return text;
    std::size_t exponent_end = e + 1;
    while (exponent_end < text.size() && (std::isdigit(static_cast<unsigned char>(text[exponent_end])) != 0 ||
                                          (exponent_end == e + 1 && (text[e + 1] == '+' || text[e + 1] == '-'))))
        ++exponent_end;
    long exponent = std::strtol(text.substr(e + 1, exponent_end - e - 1).c_str(), nullptr, 10);
    const std::string sign = point == 1 ? "-" : "";
    const std::string rest = text.substr(exponent_end);
    while (static_cast<std::int64_t>(text.size()) > room && digits.size() > 1) {
        // Round half up at the last digit kept.
        const bool up = digits.back() >= '5';
        digits.pop_back();
        if (up) {
            std::size_t k = digits.size();
            while (k > 0 && digits[k - 1] == '9') digits[--k] = '0';
            if (k == 0) {
                // 0.999 rounds to 0.100 of the next power of ten.
                digits = std::string(1, '1') + std::string(digits.size() - 1, '0');
                ++exponent;
            } else {
                ++digits[k - 1];
            }
        }
        std::string magnitude = std::to_string(std::labs(exponent));
        if (magnitude.size() < 2) magnitude.insert(magnitude.begin(), '0');
        std::string shorter = sign;
        shorter += "0.";
        shorter += digits;
        shorter += exponent < 0 ? "E-" : "E+";
        shorter += magnitude;
        shorter += rest;
        text = shorter;
    }
    return static_cast<std::int64_t>(text.size()) <= room ? text : std::string(value);
}

}  // namespace

void lay_form_template(std::string_view body, char* cells) {
    std::fill(cells, cells + kLayoutCells, ' ');
    std::int64_t line = 1;
    std::int64_t column = 1;
    for (std::size_t k = 0; k < body.size() && line <= kLayoutLines; ++k) {
        const char ch = body[k];
        if (ch == '\r') continue;
        if (ch == '\n') {
            ++line;
            column = 1;
            continue;
        }
        if (column <= kLayoutColumns) cells[cell_of(line, column)] = ch;
        ++column;
    }
    // "_F" and "_P" after a blank are screen prompts; the page shows a blank.
    for (std::int64_t cell = 1; cell + 1 < kLayoutCells; ++cell) {
        const char next = cells[cell + 1];
        if (cells[cell] == '_' && cells[cell - 1] == ' ' && (next == 'F' || next == 'P') &&
            cell % kLayoutColumns != 0 && (cell + 1) % kLayoutColumns != 0)
            cells[cell] = ' ';
    }
}

std::int64_t layout_special_cells(const char* mask, std::int32_t* special) { return special_cells(mask, special); }

void lay_form_page(const char* mask, std::string_view stream, char* page, char* screen_template,
                   std::int32_t* value_start, const std::int32_t* given_special, std::int64_t given_specials,
                   char* layer) {
    const std::string_view values = stream.substr(0, std::min<std::size_t>(stream.size(), kLayoutStreamExamined));
    std::copy(mask, mask + kLayoutCells, page);

    // The cells the passes below act on, in cell order: marks, input areas
    // and NULs; most of a page is text and is left as the mask has it.
    std::int32_t found[kLayoutCells];
    const std::int32_t* special = given_special;
    std::int64_t specials = given_specials;
    if (special == nullptr) {
        specials = special_cells(mask, found);
        special = found;
    }

    // First pass: marks, input areas and NULs print as blanks, all of them
    // before any value is laid. The screen's template keeps what the
    // interactive screen shows around them.
    for (std::int64_t k = 0; k < specials; ++k) {
        const std::int64_t cell = special[k];
        const char mark = mask[cell];
        page[cell] = ' ';
        if (screen_template == nullptr) continue;
        switch (mark) {
            case '\0':
            case '~': screen_template[cell] = ' '; break;
            case '`': screen_template[cell] = '#'; break;
            case '{': screen_template[cell] = cell + 1 < kLayoutCells ? screen_template[cell + 1] : ' '; break;
            case '}': screen_template[cell] = cell > 0 ? screen_template[cell - 1] : ' '; break;
            default: break;
        }
    }

    // Second pass: every mark takes the next value of the stream.
    std::vector<LaidValue> laid;
    std::size_t next = 0;
    bool ended = values.empty();
    for (std::int64_t k = 0; k < specials && !ended; ++k) {
        const std::int64_t cell = special[k];
        const char mark = mask[cell];
        if (!is_field_mark(mark)) continue;
        const std::size_t stop = value_end(values, next);
        const std::string_view raw_value = values.substr(next, stop - next);
        if (value_start != nullptr) value_start[cell] = static_cast<std::int32_t>(next);
        if (stop >= values.size() || values[stop] == kLayoutEndMark) ended = true;
        next = stop + 1;

        // A number too wide for the room of its left-aligned field takes the
        // shorter form that fits rather than run into the text beside it.
        std::string shortened;
        std::string_view value = raw_value;
        if (mark == '{' && room_below(mask, cell, static_cast<std::int64_t>(value.size()))) {
            shortened = fitted_exponent_form(value, room_of(mask, cell));
            value = shortened;
        }
        const auto width = static_cast<std::int64_t>(value.size());
        std::int64_t first = cell;
        if (mark == '}') first = cell - width + 1;
        if (mark == '`' || mark == '~') first = cell - width / 2;
        // A long value overwrites the text beside it on its own line, but is
        // cut at the line's last text column: it never runs into the next
        // line nor becomes the line's control character (column 80).
        const std::int64_t line_start = cell - cell % kLayoutColumns;
        // A mark the template itself puts in column 80 sets the control.
        const std::int64_t line_last = std::max(line_start + kLayoutColumns - 2, cell);
        const std::int64_t from = std::max(first, line_start);
        const std::int64_t to = std::min(first + width - 1, line_last);
        if (from <= to) {
            std::memcpy(page + from, value.data() + (from - first), static_cast<std::size_t>(to - from + 1));
            laid.push_back({from, to, mark});
        }
    }

    // Bracket groups are blanked.
    for (const char* at = static_cast<const char*>(std::memchr(page, '[', kLayoutCells)); at != nullptr;) {
        std::int64_t cell = at - page;
        std::int64_t first = 0;
        std::int64_t last = 0;
        if (find_layout_bracket_group(page, cell, first, last)) {
            std::fill(page + first, page + last + 1, ' ');
            cell = last;
        }
        if (cell + 1 >= kLayoutCells) break;
        at = static_cast<const char*>(std::memchr(page + cell + 1, '[', static_cast<std::size_t>(kLayoutCells - cell - 1)));
    }

    // Expressions close up, line by line (the values were laid in cell
    // order, so a line's values stand together).
    for (std::size_t k = 0; k < laid.size();) {
        const std::int64_t line_start = laid[k].first - laid[k].first % kLayoutColumns;
        std::size_t end = k;
        while (end < laid.size() && laid[end].first - laid[end].first % kLayoutColumns == line_start) ++end;
        close_expression_gaps(page, layer, line_start,
                              std::vector<LaidValue>(laid.begin() + static_cast<std::ptrdiff_t>(k),
                                                     laid.begin() + static_cast<std::ptrdiff_t>(end)));
        k = end;
    }

    // The control of each line is column 80 of the filled page.
    if (screen_template != nullptr)
        for (std::int64_t r = 1; r <= kLayoutLines; ++r)
            screen_template[cell_of(r, kLayoutColumns)] = page[cell_of(r, kLayoutColumns)];
}

namespace {

char row_at(std::string_view row, std::int64_t k) {
    return k >= 0 && k < static_cast<std::int64_t>(row.size()) ? row[static_cast<std::size_t>(k)] : ' ';
}
bool ink_at(std::string_view row, std::int64_t k) {
    const char ch = row_at(row, k);
    return ch != ' ' && ch != '\0';
}
bool digit_char(char ch) { return std::isdigit(static_cast<unsigned char>(ch)) != 0; }

}  // namespace

bool operator_after_value(std::string_view row, std::int64_t r) {
    const char c = row_at(row, r);
    if (std::strchr("*)]^", c) != nullptr && c != '\0') return true;
    // An operand, not a "=" ("x = 12.5" names a symbol).
    const bool operand_follows = !ink_at(row, r + 1) && ink_at(row, r + 2) && row_at(row, r + 2) != '=';
    if ((c == '+' || c == '/' || c == 'x' || c == '-') && operand_follows) return true;
    return c == '/' && (digit_char(row_at(row, r + 1)) || row_at(row, r + 1) == '(');
}

bool operator_before_value(std::string_view row, std::int64_t r) {
    const char c = row_at(row, r);
    const char before = row_at(row, r - 1);
    if (c == '(' || c == '[') return true;
    if (c == '/' && (!ink_at(row, r - 1) || std::isalnum(static_cast<unsigned char>(before)) != 0 || before == ')'))
        return true;
    if (std::strchr("x-*+", c) == nullptr || c == '\0' || ink_at(row, r - 1)) return false;
    // The operand before it, past the blanks of its own field.
    std::int64_t q = r - 1;
    while (q >= 0 && !ink_at(row, q)) --q;
    const char operand = row_at(row, q);
    return digit_char(operand) || operand == ')' || operand == ']';
}

void close_expression_gaps(char* page, char* layer, std::int64_t line_start, const std::vector<LaidValue>& values) {
    constexpr std::int64_t kText = kLayoutColumns - 1;  // the control column stays
    const std::string_view row(page + line_start, static_cast<std::size_t>(kText));
    std::array<bool, kLayoutColumns> valued{}, dropped{};
    for (const LaidValue& v : values)
        for (std::int64_t k = v.first; k <= v.last; ++k)
            if (k - line_start < kText) valued[static_cast<std::size_t>(k - line_start)] = true;
    const auto form_ink = [&](std::int64_t k) { return ink_at(row, k) && !valued[static_cast<std::size_t>(k)]; };
    const auto drop = [&](std::int64_t from, std::int64_t to) {
        for (std::int64_t k = from; k <= to; ++k) dropped[static_cast<std::size_t>(k)] = true;
    };
    bool any = false;
    for (const LaidValue& v : values) {
        std::int64_t first = v.first - line_start, last = std::min(v.last - line_start, kText - 1);
        while (first <= last && !ink_at(row, first)) ++first;
        while (last >= first && !ink_at(row, last)) --last;
        if (first > last) continue;
        // After the value: the form's next ink.
        std::int64_t r = last + 1;
        while (r < kText && !ink_at(row, r)) ++r;
        if (r < kText && r - last > 1 && form_ink(r)) {
            const char c = row[static_cast<std::size_t>(r)];
            // A power, a closing bracket or a comma joins the value ("14.83
            // mm]", "1 mm, whose"); "1.25 * sqrt(" keeps its blank.
            const bool joined = std::strchr(")]^,", c) != nullptr || (c == '*' && row_at(row, r + 1) == '*');
            // An operator set apart from the value after it ("+  {").
            std::int64_t operand = r + 1;
            while (operand < kText && !ink_at(row, operand)) ++operand;
            const bool before_value = std::strchr("+-x/", c) != nullptr && !ink_at(row, r + 1) &&
                                      operand < kText && valued[static_cast<std::size_t>(operand)];
            const std::int64_t keep = joined ? 0 : 1;
            if (r - last - 1 > keep && (operator_after_value(row, r) || before_value || c == ',')) {
                drop(last + 1 + keep, r - 1);
                any = true;
            }
        }
        // Before the value: the form's last ink.
        std::int64_t q = first - 1;
        while (q >= 0 && !ink_at(row, q)) --q;
        if (q >= 0 && first - q > 1 && form_ink(q) && operator_before_value(row, q)) {
            const char c = row[static_cast<std::size_t>(q)];
            const std::int64_t keep = c == '(' || c == '[' ? 0 : 1;
            if (first - q - 1 > keep) {
                drop(q + 1, first - 1 - keep);
                any = true;
            }
        }
    }
    if (!any) return;

    // The line again without the dropped blanks; what they took is given
    // back at the next gap of two blanks or more that stays, before ink.
    std::string text, marks;
    std::int64_t owed = 0;
    for (std::int64_t k = 0; k < kText; ++k) {
        if (dropped[static_cast<std::size_t>(k)]) {
            ++owed;
            continue;
        }
        if (owed > 0 && !ink_at(row, k)) {
            std::int64_t run = k;
            while (run < kText && !ink_at(row, run) && !dropped[static_cast<std::size_t>(run)]) ++run;
            if (run - k >= 2 && run < kText && ink_at(row, run)) {
                text.append(static_cast<std::size_t>(owed), ' ');
                marks.append(static_cast<std::size_t>(owed), ' ');
                owed = 0;
            }
        }
        text += row[static_cast<std::size_t>(k)];
        if (layer != nullptr) marks += layer[line_start + k];
    }
    text.resize(static_cast<std::size_t>(kText), ' ');
    std::memcpy(page + line_start, text.data(), static_cast<std::size_t>(kText));
    if (layer != nullptr) {
        marks.resize(static_cast<std::size_t>(kText), ' ');
        std::memcpy(layer + line_start, marks.data(), static_cast<std::size_t>(kText));
    }
}

bool find_layout_bracket_group(const char* page, std::int64_t cell, std::int64_t& first, std::int64_t& last) {
    if (cell < 0 || cell >= kLayoutCells) return false;
    const std::int64_t line_start = cell - cell % kLayoutColumns;
    const std::int64_t line_end = line_start + kLayoutColumns - 1;
    const auto pair_at = [&](std::int64_t p, char ch) {
        return p >= line_start && p + 1 <= line_end && page[p] == ch && page[p + 1] == ch;
    };
    std::int64_t open = -1;
    for (std::int64_t p = cell; p >= line_start; --p) {
        if (pair_at(p, ']')) return false;
        if (pair_at(p, '[')) {
            open = p;
            break;
        }
    }
    if (open < 0) return false;
    for (std::int64_t p = open + 2; p < line_end; ++p) {
        if (pair_at(p, '[')) return false;
        if (pair_at(p, ']')) {
            first = open;
            last = p + 1;
            return true;
        }
    }
    return false;
}

namespace {

// A rule under a title: a line of at least 40 hyphens from its first column.
bool rule_line(std::string_view row) {
    const std::size_t first = row.find_first_not_of(' ');
    if (first == std::string_view::npos || first > 1) return false;
    const std::size_t end = row.find_first_not_of('-', first);
    return (end == std::string_view::npos ? row.size() : end) - first >= 40;
}

bool blank_text(std::string_view row) { return row.find_first_not_of(' ') == std::string_view::npos; }

// A title: text in capitals (a code reference may follow it far to the
// right) over a rule.
bool title_text(std::string_view row) {
    // Told at once for most lines: the text must open in the second column.
    if (row.size() < 2 || row[0] != ' ' || row[1] == ' ') return false;
    // So the row is not blank and its text opens in the second column; it is
    // a rule only when that text is hyphens.
    if (row[1] == '-' && rule_line(row)) return false;
    const std::string_view head = row.substr(0, std::min<std::size_t>(row.size(), 40));
    std::size_t capitals = 0, longest = 0;
    // The letters of the "C" locale the program runs in, told without a call
    // per character.
    for (const char ch : head) {
        if (ch >= 'a' && ch <= 'z') return false;
        capitals = ch >= 'A' && ch <= 'Z' ? capitals + 1 : 0;
        longest = std::max(longest, capitals);
    }
    return longest >= 3;
}

// A component's name above its title ("Tubes", "Nozzle pad S1"): short, no
// dot leader.
bool name_text(std::string_view row) {
    if (blank_text(row) || rule_line(row)) return false;
    const std::size_t first = row.find_first_not_of(' ');
    const std::size_t last = row.find_last_not_of(' ');
    return last - first < 30 && row.find("..") == std::string_view::npos;
}

}  // namespace

FORM_LAYOUT_API std::vector<std::size_t> title_heads(const std::vector<std::string_view>& rows) {
    std::vector<std::size_t> heads;
    for (std::size_t k = 0; k + 1 < rows.size(); ++k) {
        if (!title_text(rows[k]) || !rule_line(rows[k + 1])) continue;
        std::size_t head = k;
        if (k >= 1 && name_text(rows[k - 1])) head = k - 1;
        heads.push_back(head);
    }
    return heads;
}
