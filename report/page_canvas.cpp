#include "report/page_canvas.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "common/whole_number.h"
#include "platform/form_layout.h"

namespace {

PrintServiceState g_print_service;

// Upper half of code page 437 as Unicode (the Unicode Consortium's mapping
// table CP437.TXT); the form files and so the report's line-drawing
// characters are written in it.
constexpr std::uint16_t kCp437High[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE,
    0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6,
    0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA,
    0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C,
    0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320,
    0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};

// Letter weights of the average character width (the OpenType OS/2 table,
// xAvgCharWidth of version 0: a-z by their frequency in English text, the
// blank 166, 1000 in all).
constexpr std::int32_t kLetterWeights[26] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3,  6,  35, 20,
                                             56, 56, 17, 4,  49, 56,  71, 31, 10, 18, 3, 18, 2};
constexpr std::int32_t kBlankWeight = 166;

void append_utf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Cell height (ascent + descent) of a face per unit of cairo font size.
double cell_per_em(cairo_t* cr, const GridFont& font) {
    cairo_save(cr);
    cairo_identity_matrix(cr);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
    cairo_select_font_face(cr, cairo_family(font.face).c_str(), CAIRO_FONT_SLANT_NORMAL,
                           font.weight >= 600 ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 1000.0);
    cairo_font_extents_t extents;
    cairo_font_extents(cr, &extents);
    cairo_restore(cr);
    const double cell = (extents.ascent + extents.descent) / 1000.0;
    return cell > 0 ? cell : 1.0;
}

bool blank(char ch) { return ch == ' '; }

}  // namespace

PrintServiceState& print_service_state() { return g_print_service; }

std::string cairo_family(std::string_view face) {
    std::string upper(face);
    for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    if (upper.rfind("COURIER", 0) == 0) return "Liberation Mono";
    if (upper.rfind("TIMES", 0) == 0) return "Liberation Serif";
    return "Liberation Sans";
}

void map_device(DeviceContext& dc) {
    cairo_identity_matrix(dc.cr);
    cairo_scale(dc.cr, dc.unit, dc.unit);
    cairo_translate(dc.cr, dc.origin_x, dc.origin_y);
}

void map_anisotropic(DeviceContext& dc, double window_x, double window_y, double window_w, double window_h,
                     double viewport_x, double viewport_y, double viewport_w, double viewport_h) {
    map_device(dc);
    if (window_w == 0 || window_h == 0) return;
    cairo_translate(dc.cr, viewport_x, viewport_y);
    cairo_scale(dc.cr, viewport_w / window_w, viewport_h / window_h);
    cairo_translate(dc.cr, -window_x, -window_y);
}

void map_isotropic(DeviceContext& dc, double window_x, double window_y, double window_w, double window_h,
                   double viewport_x, double viewport_y, double viewport_w, double viewport_h) {
    map_device(dc);
    if (window_w == 0 || window_h == 0) return;
    const double scale = std::min(std::fabs(viewport_w / window_w), std::fabs(viewport_h / window_h));
    cairo_translate(dc.cr, viewport_x, viewport_y);
    cairo_scale(dc.cr, scale, scale);
    cairo_translate(dc.cr, -window_x, -window_y);
}

void select_font(DeviceContext& dc, const GridFont& font) {
    dc.font = font;
    // Unhinted metrics: widths scale with the mapping, as the grid needs,
    // and come out alike on every surface.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_set_font_options(dc.cr, options);
    cairo_font_options_destroy(options);
    cairo_select_font_face(dc.cr, cairo_family(font.face).c_str(), CAIRO_FONT_SLANT_NORMAL,
                           font.weight >= 600 ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(dc.cr, font.height / cell_per_em(dc.cr, font));
}

TextMetrics text_metrics(DeviceContext& dc) {
    cairo_font_extents_t font_extents;
    cairo_font_extents(dc.cr, &font_extents);
    double weighted = 0;
    char letter[2] = {'a', '\0'};
    cairo_text_extents_t extents;
    for (int k = 0; k < 26; ++k) {
        letter[0] = static_cast<char>('a' + k);
        cairo_text_extents(dc.cr, letter, &extents);
        weighted += kLetterWeights[k] * extents.x_advance;
    }
    cairo_text_extents(dc.cr, " ", &extents);
    weighted += kBlankWeight * extents.x_advance;
    TextMetrics metrics;
    metrics.height = static_cast<std::int32_t>(std::lround(font_extents.ascent + font_extents.descent));
    metrics.average_width = static_cast<std::int32_t>(std::lround(weighted / 1000.0));
    return metrics;
}

std::string oem_to_utf8(std::string_view bytes, bool raw) {
    std::string out;
    out.reserve(bytes.size() * 2);
    for (char ch : bytes) {
        const unsigned char byte = static_cast<unsigned char>(ch);
        if (byte == 0) {
            out += ' ';
        } else if (byte < 0x80) {
            out += ch;
        } else {
            append_utf8(out, raw ? byte : kCp437High[byte - 0x80]);
        }
    }
    return out;
}

double text_width(DeviceContext& dc, std::string_view bytes, bool raw) {
    const std::string text = oem_to_utf8(bytes, raw);
    cairo_text_extents_t extents;
    cairo_text_extents(dc.cr, text.c_str(), &extents);
    return extents.x_advance;
}

void text_out(DeviceContext& dc, double x, double y, std::string_view bytes, bool raw) {
    const std::string text = oem_to_utf8(bytes, raw);
    if (dc.text_log != nullptr) dc.text_log->push_back({x, y, std::string(bytes)});
    cairo_font_extents_t extents;
    cairo_font_extents(dc.cr, &extents);
    cairo_move_to(dc.cr, x, y + extents.ascent);
    cairo_show_text(dc.cr, text.c_str());
    cairo_new_path(dc.cr);
}

void stroke_line(DeviceContext& dc, double x1, double y1, double x2, double y2, double width, bool logical,
                 bool dotted) {
    cairo_t* cr = dc.cr;
    if (dc.line_log != nullptr) dc.line_log->push_back({x1, y1, x2, y2});
    cairo_move_to(cr, x1, y1);
    cairo_line_to(cr, x2, y2);
    cairo_save(cr);
    if (!logical) {
        cairo_identity_matrix(cr);
        width *= dc.unit;
    }
    cairo_set_line_width(cr, width);
    if (dotted) {
        const double dash = (logical ? 1.0 : dc.unit) * 2;
        cairo_set_dash(cr, &dash, 1, 0);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

void stroke_rectangle(DeviceContext& dc, double x1, double y1, double x2, double y2) {
    stroke_line(dc, x1, y1, x2, y1);
    stroke_line(dc, x2, y1, x2, y2);
    stroke_line(dc, x2, y2, x1, y2);
    stroke_line(dc, x1, y2, x1, y1);
}

// ---------------------------------------------------------------------------
// The grid.

char GridPage::at(std::int64_t cell) const {
    if (cell < 0 || cell >= lines * kGridColumns) return ' ';
    return text[cell];
}

char GridPage::mark(std::int64_t cell) const {
    if (layer == nullptr || cell < 0 || cell >= lines * kGridColumns) return ' ';
    return layer[cell];
}

GridPoint grid_cell_origin(const GridPage& page, std::int64_t cell) {
    const std::int64_t row = cell / kGridColumns;
    const std::int64_t column = cell % kGridColumns;
    return {(column + page.column_offset) * page.cell_width, (row + page.line_offset) * page.cell_height};
}

namespace {

// A "-" that draws a line: beside another "-" or a "|", and not the minus
// sign of a number ("|-69149|" is text).
bool line_hyphen(const char* text, std::int64_t size, std::int64_t index) {
    auto line_char = [&](std::int64_t k) { return k >= 0 && k < size && (text[k] == '-' || text[k] == '|'); };
    const bool before_number =
        index + 1 < size && (std::isdigit(static_cast<unsigned char>(text[index + 1])) != 0 || text[index + 1] == '.');
    if (before_number && !(index > 0 && text[index - 1] == '-')) return false;
    return (index > 0 && line_char(index - 1)) || line_char(index + 1);
}

// A "|" draws a line where it joins a line of hyphens ("|----|"), or where
// it stands between blanks under or over another "|" (the sides of a box).
// Anywhere else it is text: the bars of "|W| / Ac" or "|6M/t^2| + |N/t|".
bool line_bar(const char* text, std::int64_t size, std::int64_t index, std::int64_t columns) {
    const std::int64_t width = columns > 0 ? columns : size;
    const std::int64_t column = index % width;
    const bool has_left = column > 0;
    const bool has_right = column + 1 < width && index + 1 < size;
    if ((has_left && text[index - 1] == '-' && line_hyphen(text, size, index - 1)) ||
        (has_right && text[index + 1] == '-' && line_hyphen(text, size, index + 1)))
        return true;
    if (columns <= 0) return false;
    auto open = [&](std::int64_t k) { return text[k] == ' ' || text[k] == 0; };
    if ((has_left && !open(index - 1)) || (has_right && !open(index + 1))) return false;
    auto bar = [&](std::int64_t k) { return k >= 0 && k < size && text[k] == '|'; };
    return bar(index - columns) || bar(index + columns);
}

}  // namespace

bool is_box_byte(const char* text, std::int64_t size, std::int64_t index, std::int64_t language,
                 std::int64_t columns) {
    if (index < 0 || index >= size) return false;
    const unsigned char ch = static_cast<unsigned char>(text[index]);
    if (ch == 0) return true;
    if (ch == '|') return line_bar(text, size, index, columns);
    if (ch == '-') return line_hyphen(text, size, index);
    return language != 6 && ch >= 179 && ch <= 218 && ch != 212 && ch != 215 && ch != 216;
}

bool is_box_char(const GridPage& page, std::int64_t cell) {
    return is_box_byte(page.text, page.lines * kGridColumns, cell, page.language, kGridColumns);
}

std::int64_t field_start(const GridPage& page, const char* work, std::int64_t cell) {
    const std::int64_t row_start = cell - cell % kGridColumns;
    const bool sign = page.at(cell) == '=';
    std::int64_t start = cell;
    std::int64_t last_blank = -1;
    std::int64_t j = cell - 1;
    bool stopped = false;
    for (; j >= row_start; --j) {
        const char ch = work[j];
        const char mark = page.mark(j);
        const bool pair_of_blanks = blank(ch) && j - 1 >= row_start && blank(work[j - 1]);
        const bool pair_of_dots = ch == '.' && j - 1 >= row_start && work[j - 1] == '.';
        if (is_box_char(page, j) || mark == '}' || pair_of_blanks || pair_of_dots || ch == '=') {
            if (sign) start = j + 1;
            stopped = true;
            break;
        }
        if (mark == '{' || mark == '~') {
            start = last_blank >= 0 ? last_blank + 1 : cell;
            stopped = true;
            break;
        }
        if (blank(ch)) {
            if (sign && last_blank >= 0) {
                start = j + 1;
                stopped = true;
                break;
            }
            last_blank = j;
            continue;
        }
        if (sign) {
            if (std::strchr("*+-./^", ch) != nullptr) return cell;
        } else {
            start = j;
        }
    }
    if (!stopped && sign) start = last_blank >= 0 ? last_blank + 1 : row_start;
    if (start < cell && blank(work[start])) ++start;
    return start;
}

std::int64_t field_end(const GridPage& page, const char* work, std::int64_t cell) {
    const std::int64_t row_start = cell - cell % kGridColumns;
    const std::int64_t control = row_start + kGridColumns - 1;
    std::int64_t end = cell;
    std::int64_t last_blank = -1;
    for (std::int64_t j = cell + 1; j < control; ++j) {
        const char mark = page.mark(j);
        // A "{" mark starts a field of its own only where a word starts; one
        // inside a word (a unit "k" + "lbf" filled into two fields) goes on
        // with this field, so that the word is drawn whole.
        const bool word_start = blank(work[j - 1]) || work[j - 1] == '=';
        if (is_box_char(page, j) || (mark == '{' && word_start)) break;
        if (blank(work[j]) && blank(work[j + 1])) break;
        if (mark == '}' || mark == '~') {
            end = last_blank >= 0 ? last_blank - 1 : cell;
            break;
        }
        if (blank(work[j])) last_blank = j;
        end = j;
    }
    if (end > cell && blank(work[end])) --end;
    return std::max(end, cell);
}

std::string aligned_field_text(const GridPage& page, const char* work, std::int64_t cell, std::int64_t lower_bound,
                               std::int64_t& first) {
    const char mark = page.mark(cell);
    std::int64_t from = cell;
    std::int64_t to = cell - 1;
    if (page.at(cell) == '=' || mark == '}') {
        from = std::max(field_start(page, work, cell), std::min(lower_bound, cell));
        to = cell;
    } else if (mark == '{') {
        to = field_end(page, work, cell);
    } else if (mark == '~') {
        from = field_start(page, work, cell);
        to = field_end(page, work, cell);
    }
    first = from;
    if (to < from) return {};
    return std::string(work + from, static_cast<std::size_t>(to - from + 1));
}

LinePiece horizontal_line_piece(const GridPage& page, std::int64_t cell) {
    if (!is_box_char(page, cell)) return kNoPiece;
    const std::int64_t column = cell % kGridColumns;
    const unsigned char ch = static_cast<unsigned char>(page.at(cell));
    const char left = column > 0 ? page.at(cell - 1) : ' ';
    const char right = column < kGridColumns - 1 ? page.at(cell + 1) : ' ';
    auto line_char = [](char c) { return c == '-' || c == '|'; };
    if (ch == '|') {
        if (right == '-') return kStartPiece;
        if (left == '-') return kEndPiece;
        return kNoPiece;
    }
    if (ch == '-') {
        if (line_char(left) && line_char(right)) return kContinuePiece;
        if (line_char(left)) return kEndPiece;
        if (line_char(right)) return kStartPiece;
        return kNoPiece;
    }
    if (page.language == 6) return kNoPiece;
    if (ch == 180 || ch == 191 || ch == 217) return kEndPiece;
    if (ch == 192 || ch == 195 || ch == 218) return kStartPiece;
    if (ch == 193 || ch == 194 || ch == 196 || ch == 197) return kContinuePiece;
    return kNoPiece;
}

LinePiece vertical_line_piece(const GridPage& page, std::int64_t cell) {
    if (!is_box_char(page, cell)) return kNoPiece;
    const std::int64_t column = cell % kGridColumns;
    const unsigned char ch = static_cast<unsigned char>(page.at(cell));
    const char above = page.at(cell - kGridColumns);
    const char below = page.at(cell + kGridColumns);
    const char left = column > 0 ? page.at(cell - 1) : ' ';
    const char right = column < kGridColumns - 1 ? page.at(cell + 1) : ' ';
    if (ch == '|' || ch == '-') {
        if (above == '|' && below == '|') return kContinuePiece;
        if (left == '-' || right == '-') {
            if (above == '|') return kEndPiece;
            if (below == '|') return kStartPiece;
            return kNoPiece;
        }
        return ch == '|' ? kContinuePiece : kNoPiece;
    }
    if (page.language == 6) return kNoPiece;
    if (ch == 179 || ch == 180 || ch == 195 || ch == 197) return kContinuePiece;
    if (ch == 191 || ch == 194 || ch == 218) return kStartPiece;
    if (ch == 192 || ch == 193 || ch == 217) return kEndPiece;
    return kNoPiece;
}

namespace {

// Text drawn narrower by `scale` through the font's matrix, not the page's:
// the words keep their place on the line for a reader of the PDF's text.
void text_out_narrowed(DeviceContext& dc, double x, double y, const std::string& text, bool raw, double scale) {
    std::vector<DrawnText>* log = dc.text_log;
    if (log != nullptr) log->push_back({x, y, text, scale});
    dc.text_log = nullptr;
    cairo_save(dc.cr);
    cairo_matrix_t font;
    cairo_get_font_matrix(dc.cr, &font);
    font.xx *= scale;
    cairo_set_font_matrix(dc.cr, &font);
    text_out(dc, x, y, text, raw);
    cairo_restore(dc.cr);
    dc.text_log = log;
}

}  // namespace

void grid_text_run(DeviceContext& dc, const GridPage& page, std::string_view chunk, std::int64_t first_cell,
                   double room, double at_x) {
    constexpr std::size_t kRunLimit = 599;
    const bool raw = page.language == 6;
    std::string text(chunk.substr(0, std::min(chunk.size(), kRunLimit)));
    const GridPoint origin = grid_cell_origin(page, first_cell);
    const std::size_t dots = text.find("..");
    if (dots != std::string::npos) {
        std::size_t last = dots;
        while (last + 1 < text.size() && text[last + 1] == '.') ++last;
        const double dot_width = text_width(dc, "....", raw) / 4.0;
        const GridPoint after = grid_cell_origin(page, first_cell + static_cast<std::int64_t>(last) + 1);
        const double gap = static_cast<double>(after.x - origin.x) - text_width(dc, text.substr(0, last + 1), raw);
        if (dot_width > 0 && gap >= dot_width) {
            const std::size_t room = kRunLimit - std::min(kRunLimit, text.size());
            const std::size_t extra = std::min(room, static_cast<std::size_t>(whole_number(gap / dot_width)));
            text.insert(last + 1, extra, '.');
        }
    }
    // A proportional font may draw a run wider than its cells: a run that
    // would pass the line's last text column moves left so that it ends
    // there, never clipped at the page's edge ("MAWP" in the last columns).
    double x = at_x >= 0 ? at_x : static_cast<double>(origin.x);
    const std::int64_t row_start = first_cell - first_cell % kGridColumns;
    const GridPoint edge = grid_cell_origin(page, row_start + kGridColumns - 1);
    const double width = text_width(dc, text, raw);
    const double overrun = x + width - static_cast<double>(edge.x);
    // It moves left over blank cells only: after text of its line it stays
    // at its cell (the text before is kept out of its cells) and is drawn
    // narrower instead, so that a title never runs into a reference after it.
    bool text_before = false;
    for (std::int64_t k = row_start; k < first_cell && !text_before; ++k)
        text_before = !blank(page.at(k)) || is_box_char(page, k);
    // Never left of column 1, where the report's lines begin: column 0 is
    // the sheet's margin, and a title moved into it reads as out of line.
    const std::int64_t leftmost = row_start + std::min<std::int64_t>(first_cell - row_start, 1);
    if (overrun > 0 && !text_before)
        x = std::max(static_cast<double>(grid_cell_origin(page, leftmost).x), x - overrun);
    // A run wider than its room (a title in the bold title font) is drawn
    // narrower, so that none of it is cut at the page's edge or lies under
    // the text after it.
    const double to_edge = static_cast<double>(edge.x) - x;
    if (room <= 0 || room > to_edge) room = to_edge;
    if (width > room && room > 0) {
        text_out_narrowed(dc, x, static_cast<double>(origin.y), text, raw, room / width);
        return;
    }
    text_out(dc, x, static_cast<double>(origin.y), text, raw);
}

namespace {

bool sign_has_partner(const GridPage& page, std::int64_t cell) {
    for (std::int64_t rows : {-2, -1, 1, 2}) {
        const std::int64_t other = cell + rows * kGridColumns;
        if (other >= 0 && other < page.lines * kGridColumns && page.at(other) == '=') return true;
    }
    return false;
}

// The room of a chunk from its first cell: up to half a cell before the next
// ink of its line (text or a box character), 0 when none follows.
double chunk_room(const GridPage& page, const char* work, std::int64_t first, std::int64_t last) {
    const std::int64_t row_end = first - first % kGridColumns + kGridColumns - 1;
    for (std::int64_t k = last + 1; k < row_end; ++k) {
        if (blank(work[k]) && !is_box_char(page, k)) continue;
        const GridPoint next = grid_cell_origin(page, k);
        const GridPoint start = grid_cell_origin(page, first);
        // Where the text after it stands two blanks away, a gap of one and a
        // half cells stays free, and of three cells where it stands farther
        // (a code reference after a title), so that the two never read as
        // one.
        const std::int64_t blanks = k - last - 1;
        const double gap = blanks >= 3 ? 3.0 : blanks >= 2 ? 1.5 : 0.5;
        return static_cast<double>(next.x - start.x) - gap * page.cell_width;
    }
    return 0;
}

void draw_chunk(DeviceContext& dc, const GridPage& page, const char* work, std::int64_t first, std::int64_t last,
                double at_x = -1) {
    if (first < 0 || last < first) return;
    grid_text_run(dc, page, std::string_view(work + first, static_cast<std::size_t>(last - first + 1)), first,
                  chunk_room(page, work, first, last), at_x);
}

}  // namespace

bool expression_line(const GridPage& page, const char* work, std::int64_t row) {
    const std::int64_t row_start = row * kGridColumns;
    const std::int64_t end = row_start + kGridColumns - 1;  // the control column
    // The line's text as the page lays it, so that both tell an expression
    // by one rule (platform/form_layout.h).
    std::string text(work + row_start, static_cast<std::size_t>(kGridColumns - 1));
    for (char& ch : text)
        if (blank(ch)) ch = ' ';
    auto ink = [&](std::int64_t k) { return k >= row_start && k < end && !blank(work[k]); };
    for (std::int64_t i = row_start; i < end; ++i) {
        if (!ink(i)) continue;
        const char mark = page.mark(i);
        if (mark == '{') {
            // The first ink after the value and its padding.
            std::int64_t r = i;
            while (r < end && ink(r)) ++r;
            while (r < end && !ink(r)) ++r;
            if (r < end && operator_after_value(text, r - row_start)) return true;
        } else if (mark == '}') {
            // The last ink before the value and its padding.
            std::int64_t r = i;
            while (r >= row_start && ink(r)) --r;
            while (r >= row_start && !ink(r)) --r;
            if (r >= row_start + 1 && operator_before_value(text, r - row_start)) return true;
        }
    }
    return false;
}

namespace {

// The line's text from its first to its last ink, each character in its own
// cell: the face of the same height in fixed pitch, set to the cell's width.
void fixed_pitch_line(DeviceContext& dc, const GridPage& page, const char* work, std::int64_t row) {
    const std::int64_t row_start = row * kGridColumns;
    std::int64_t first = row_start, last = row_start + kGridColumns - 2;
    while (first <= last && blank(work[first])) ++first;
    while (last >= first && blank(work[last])) --last;
    if (first > last) return;
    cairo_save(dc.cr);
    cairo_matrix_t font;
    cairo_get_font_matrix(dc.cr, &font);
    cairo_select_font_face(dc.cr, cairo_family("Courier New").c_str(), CAIRO_FONT_SLANT_NORMAL,
                           dc.font.weight >= 600 ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_matrix(dc.cr, &font);
    const bool raw = page.language == 6;
    const double advance = text_width(dc, "0", raw);
    if (advance > 0) {
        font.xx *= static_cast<double>(page.cell_width) / advance;
        cairo_set_font_matrix(dc.cr, &font);
    }
    const GridPoint at = grid_cell_origin(page, first);
    std::vector<DrawnText>* log = dc.text_log;
    const std::string text(work + first, static_cast<std::size_t>(last - first + 1));
    if (log != nullptr) log->push_back({static_cast<double>(at.x), static_cast<double>(at.y), text, 1, true});
    dc.text_log = nullptr;
    text_out(dc, static_cast<double>(at.x), static_cast<double>(at.y), text, raw);
    dc.text_log = log;
    cairo_restore(dc.cr);
}

}  // namespace

void grid_text_line(DeviceContext& dc, const GridPage& page, const char* work, std::int64_t row) {
    if (expression_line(page, work, row)) {
        fixed_pitch_line(dc, page, work, row);
        return;
    }
    const bool raw = page.language == 6;
    const std::int64_t row_start = row * kGridColumns;
    const std::int64_t last_cell = row_start + kGridColumns - 2;  // column 78; 79 is the control column
    std::int64_t open = -1;
    std::int64_t field_done = row_start;
    double field_ink_end = -1;  // where the last right-aligned field's text ended
    // A chunk right after such a field, with no blank between, goes on from
    // where the field's text ended.
    auto chunk_x = [&](std::int64_t first) {
        const bool goes_on = first > row_start && first == field_done && !blank(work[first - 1]);
        return goes_on ? field_ink_end : -1.0;
    };
    std::int64_t i = row_start;
    while (i <= last_cell) {
        const char ch = work[i];
        if (!blank(ch) && open < 0) open = i;
        const bool two_blanks = blank(ch) && i + 1 <= row_start + kGridColumns - 1 && blank(work[i + 1]);
        if (is_box_char(page, i) || two_blanks) {
            draw_chunk(dc, page, work, open, i - 1, chunk_x(open));
            open = -1;
            i += two_blanks ? 2 : 1;
            continue;
        }
        const char mark = page.mark(i);
        const std::int64_t column = i - row_start;
        if (mark == '{' && !blank(ch) && (column == 0 || blank(work[i - 1]) || work[i - 1] == '=')) {
            draw_chunk(dc, page, work, open, i - 1, chunk_x(open));
            open = -1;
            // A left-aligned value from its mark on, even one that starts
            // with "=" (a sign field's text would end at the mark).
            const std::int64_t to = field_end(page, work, i);
            const std::string value(work + i, static_cast<std::size_t>(to - i + 1));
            if (!value.empty()) {
                grid_text_run(dc, page, value, i, chunk_room(page, work, i, to));
                i += static_cast<std::int64_t>(value.size());
                field_done = i;
                field_ink_end = -1;
            } else {
                ++i;
            }
            continue;
        }
        if (mark == '}' || (ch == '=' && sign_has_partner(page, i))) {
            std::int64_t first = i;
            const std::string value = aligned_field_text(page, work, i, field_done, first);
            if (open >= 0 && first - 1 >= open) draw_chunk(dc, page, work, open, first - 1, chunk_x(open));
            open = -1;
            if (!value.empty()) {
                const GridPoint after = grid_cell_origin(page, i + 1);
                const GridPoint top = grid_cell_origin(page, i);
                // A field that goes on with the word of the field before it
                // ("UHX-1" "3" ".5.10") starts where that one ended, at its
                // first cell, so that the word is not cut by a gap.
                const bool goes_on = first > row_start && first == field_done && !blank(work[first - 1]);
                double width = text_width(dc, value, raw);
                const double own_start = static_cast<double>(grid_cell_origin(page, first).x);
                const double room = static_cast<double>(after.x) - own_start;
                if (!goes_on && width > room && room > 0) {
                    // Wider than its own cells (a code reference after a
                    // title): drawn narrower from its first cell, never over
                    // the text before it.
                    text_out_narrowed(dc, own_start, static_cast<double>(top.y), value, raw, room / width);
                    width = room;
                    field_ink_end = own_start + width;
                } else {
                    const double x = goes_on ? (field_ink_end >= 0 ? field_ink_end : own_start)
                                             : static_cast<double>(after.x) - width;
                    text_out(dc, x, static_cast<double>(top.y), value, raw);
                    field_ink_end = x + width;
                }
            } else {
                field_ink_end = -1;
            }
            ++i;
            field_done = i;
            continue;
        }
        if (mark == '~' && !blank(ch)) {
            std::int64_t first = i;
            const std::string value = aligned_field_text(page, work, i, field_done, first);
            const std::int64_t length = static_cast<std::int64_t>(value.size());
            std::int64_t before = 0;
            for (std::int64_t shift : {0, -1, 1}) {
                const std::int64_t start = i - length / 2 + shift;
                if (length > 0 && start >= row_start && start + length <= row_start + kGridColumns &&
                    std::memcmp(work + start, value.data(), static_cast<std::size_t>(length)) == 0) {
                    before = i - start;
                    break;
                }
            }
            const std::int64_t field_first = i - before;
            if (open >= 0 && field_first - 1 >= open) draw_chunk(dc, page, work, open, field_first - 1, chunk_x(open));
            open = -1;
            if (!value.empty()) {
                const GridPoint at = grid_cell_origin(page, i);
                const double width = text_width(dc, value, raw);
                text_out(dc, static_cast<double>(at.x) - (width - page.cell_width) / 2.0, static_cast<double>(at.y),
                         value, raw);
            }
            i = std::max(field_first + length, i + 1);
            field_done = i;
            field_ink_end = -1;
            continue;
        }
        ++i;
    }
    draw_chunk(dc, page, work, open, std::min(i, last_cell + 1) - 1, chunk_x(open));
}

namespace {

// A run of line pieces along a row or a column of the grid: its first and
// last cells and the kinds of piece at its two ends.
struct PieceRun {
    std::int64_t first = -1;
    std::int64_t last = -1;
    LinePiece first_piece = kNoPiece;
    LinePiece last_piece = kNoPiece;

    // Takes the next cell's piece; true when the cell closes a run (a cell
    // without a piece after at least one with).
    bool take(std::int64_t cell, LinePiece piece) {
        if (piece == kNoPiece) return first >= 0;
        if (first < 0) {
            first = cell;
            first_piece = piece;
        }
        last = cell;
        last_piece = piece;
        return false;
    }
};

}  // namespace

void grid_boxes(DeviceContext& dc, const GridPage& page) {
    const double half_w = page.cell_width / 2.0;
    const double half_h = page.cell_height / 2.0;
    // Underline rules along the bottom edge of the line.
    for (std::int64_t row = 0; row < page.lines; ++row) {
        const char rule = page.mark(row * kGridColumns + kGridColumns - 1);
        if (rule != 'u' && rule != 'v') continue;
        const std::int64_t end_column = rule == 'u' ? 79 : 60;
        const GridPoint from = grid_cell_origin(page, row * kGridColumns);
        const GridPoint to = grid_cell_origin(page, row * kGridColumns + end_column);
        const double y = static_cast<double>(from.y + page.cell_height);
        stroke_line(dc, static_cast<double>(from.x), y, static_cast<double>(to.x) - half_w, y);
    }
    // Horizontal lines through the middle of the rows.
    for (std::int64_t row = 0; row < page.lines; ++row) {
        PieceRun run;
        for (std::int64_t column = 0; column < kGridColumns; ++column) {
            const std::int64_t cell = row * kGridColumns + column;
            const LinePiece piece = horizontal_line_piece(page, cell);
            if (!run.take(cell, piece)) continue;
            const GridPoint a = grid_cell_origin(page, run.first);
            const GridPoint b = grid_cell_origin(page, run.last + 1);
            const double y = static_cast<double>(a.y) + half_h;
            stroke_line(dc, static_cast<double>(a.x) + (run.first_piece == kStartPiece ? half_w : 0), y,
                        static_cast<double>(b.x) - (run.last_piece == kEndPiece ? half_w : 0), y);
            run = PieceRun{};
        }
    }
    // Vertical lines through the middle of the columns, one row past the page
    // so that a line reaching its last row is closed.
    for (std::int64_t column = 0; column < kGridColumns - 1; ++column) {
        PieceRun run;
        for (std::int64_t row = 0; row <= page.lines; ++row) {
            const std::int64_t cell = row * kGridColumns + column;
            const LinePiece piece = row < page.lines ? vertical_line_piece(page, cell) : kNoPiece;
            if (!run.take(cell, piece)) continue;
            const GridPoint a = grid_cell_origin(page, run.first);
            const GridPoint b = grid_cell_origin(page, run.last + kGridColumns);
            const double x = static_cast<double>(a.x) + half_w;
            stroke_line(dc, x, static_cast<double>(a.y) + (run.first_piece == kStartPiece ? half_h : 0), x,
                        static_cast<double>(b.y) - (run.last_piece == kEndPiece ? half_h : 0));
            run = PieceRun{};
        }
    }
}
