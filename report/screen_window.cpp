// The screen text window on an off-screen surface, drawn with the grid rules
// of the drawing layer.
#include "report/screen_window.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "common/run_reset.h"
#include "services/host_interface.h"
#include "platform/ornith.h"
#include "report/form_pages.h"
#include "report/form_screen.h"
#include "report/picture_playback.h"
#include "report/pictures.h"

namespace {

constexpr std::uint32_t rgb(std::uint32_t r, std::uint32_t g, std::uint32_t b) { return r + 256 * g + 65536 * b; }

struct ScreenState {
    ScreenMetricsRecord metrics;
    std::int32_t font_tracker = 0;  // 0 none, 1 text font, 2 field font
    std::array<char, kScreenCells> characters{};
    std::array<char, kScreenCells> attributes{};
    // Attribute 6 (status row) as load_system_colours last set it.
    ScreenColours status{rgb(0, 0, 125), rgb(255, 255, 255)};
    std::int32_t caret_width = 0, caret_height = 0;
    ScreenPoint caret;
    bool quit_requested = false;
    cairo_surface_t* surface = nullptr;
};

ScreenState& state() {
    static ScreenState s = [] {
        ScreenState fresh;
        fresh.characters.fill(' ');
        return fresh;
    }();
    return s;
}

// The surface lives across runs as a host window would; the screen arrays,
// colours and caret are the window's too.

std::int64_t cell_width() { return std::max<std::int64_t>(1, state().metrics.width / 80); }
std::int64_t cell_height() { return std::max<std::int64_t>(1, state().metrics.height / kScreenRows); }
std::int64_t left_margin() { return state().metrics.width / 160; }

void set_colour(cairo_t* cr, std::uint32_t colour) {
    std::uint32_t r = 0, g = 0, b = 0;
    split_colour(colour, r, g, b);
    cairo_set_source_rgb(cr, r / 255.0, g / 255.0, b / 255.0);
}

void select_tracked(DeviceContext& dc, std::int32_t which) {
    if (state().font_tracker == which) return;
    select_font(dc, which == 2 ? state().metrics.field_font : state().metrics.text_font);
    state().font_tracker = which;
}

// A page of the drawing layer over the screen's cells: cell origins are
// shifted right by half a cell, which the layer has no term for, so the
// context is translated instead (see screen_context).
GridPage screen_grid(const char* text, const char* layer, std::int64_t lines) {
    GridPage page;
    page.text = text;
    page.layer = layer;
    page.lines = lines;
    page.cell_width = static_cast<std::int32_t>(cell_width());
    page.cell_height = static_cast<std::int32_t>(cell_height());
    page.language = get_language_number();
    return page;
}

std::string g_layer_override;

std::string layer_copy() {
    std::string layer(g_layer_override.empty() ? std::string(attribute_layer()) : g_layer_override);
    layer.resize(kScreenCells, ' ');
    return layer;
}

}  // namespace

void set_screen_layer(std::string_view layer) { g_layer_override.assign(layer); }

void set_screen_metrics(const ScreenMetricsRecord& record) {
    ScreenState& s = state();
    s.metrics = record;
    s.font_tracker = 0;
    if (s.surface != nullptr) cairo_surface_destroy(s.surface);
    s.surface = nullptr;
}

cairo_surface_t* screen_window() {
    ScreenState& s = state();
    if (s.surface == nullptr) {
        s.surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, std::max(1, s.metrics.width),
                                               std::max(1, s.metrics.height));
        cairo_t* cr = cairo_create(s.surface);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_destroy(cr);
    }
    return s.surface;
}

DeviceContext screen_context(std::vector<DrawnText>* text_log, std::vector<DrawnLine>* line_log) {
    DeviceContext dc;
    dc.cr = cairo_create(screen_window());
    dc.width = state().metrics.width;
    dc.height = state().metrics.height;
    dc.text_log = text_log;
    dc.line_log = line_log;
    map_device(dc);
    state().font_tracker = 0;
    return dc;
}

namespace {
void release(DeviceContext& dc) {
    cairo_destroy(dc.cr);
    dc.cr = nullptr;
    state().font_tracker = 0;
}
}  // namespace

bool save_screen_png(const std::string& path) {
    cairo_surface_flush(screen_window());
    return cairo_surface_write_to_png(screen_window(), path.c_str()) == CAIRO_STATUS_SUCCESS;
}

ScreenPoint cell_origin(std::int64_t cell) {
    return {(cell % 80) * cell_width() + left_margin(), (cell / 80) * cell_height()};
}

std::int64_t cell_at_point(ScreenPoint point) {
    const std::int64_t cell = (point.x - left_margin()) / cell_width() + 80 * (point.y / cell_height());
    return std::max<std::int64_t>(cell, 0);
}

ScreenColours attribute_colours(std::int32_t code) {
    switch (code) {
        case 1: return {rgb(255, 255, 255), rgb(0, 0, 0)};
        case 2: return {rgb(255, 255, 255), rgb(0, 127, 63)};
        case 3: return {rgb(255, 255, 255), rgb(127, 63, 0)};
        case 4: return {rgb(255, 255, 255), rgb(255, 0, 0)};
        case 5: return {rgb(0, 255, 255), rgb(0, 0, 0)};
        case 6: return state().status;
        case 7: return {rgb(192, 192, 192), rgb(127, 63, 0)};
        case 8: return {rgb(127, 127, 127), rgb(127, 63, 0)};
        default: return {rgb(255, 255, 255), rgb(0, 0, 127)};
    }
}

void split_colour(std::uint32_t colour, std::uint32_t& red, std::uint32_t& green, std::uint32_t& blue) {
    red = colour % 256;
    green = colour / 256 % 256;
    blue = colour / 65536 % 256;
}

// System colours come from a fixed table (the standard caption colours of
// the classic Windows scheme): active caption navy with white text, inactive
// grey with light grey text.
void load_system_colours(std::int32_t active) {
    state().status = active != 0 ? ScreenColours{rgb(0, 0, 128), rgb(255, 255, 255)}
                                 : ScreenColours{rgb(128, 128, 128), rgb(192, 192, 192)};
}

void status_row_active() {
    load_system_colours(1);
    screen_text_line(state().characters.data() + kStatusCell, state().attributes.data() + kStatusCell, 80, kStatusCell);
}

void status_row_inactive() {
    load_system_colours(0);
    screen_text_line(state().characters.data() + kStatusCell, state().attributes.data() + kStatusCell, 80, kStatusCell);
}

void paint_screen(DeviceContext& dc, const char* characters, char* attributes, std::int64_t count,
                  std::int64_t first_cell) {
    if (count <= 0 || first_cell < 0 || first_cell >= kScreenCells) return;
    count = std::min(count, kScreenCells - first_cell);
    ScreenState& s = state();
    const bool raw = get_language_number() == 6;

    // The whole screen as the drawing layer sees it: the run laid over the
    // screen arrays, box characters of the run blanked in the work text.
    std::string text(s.characters.data(), kScreenCells);
    std::memcpy(text.data() + first_cell, characters, static_cast<std::size_t>(count));
    // The control column takes its left neighbour's attribute, within the run.
    for (std::int64_t k = 1; k < count; ++k)
        if ((first_cell + k) % 80 == 79) attributes[k] = attributes[k - 1];
    std::string work = text;
    for (std::int64_t k = 0; k < count; ++k)
        if (is_box_byte(text.data(), kScreenCells, first_cell + k, get_language_number(), kGridColumns))
            work[first_cell + k] = ' ';
    const std::string layer = layer_copy();
    const GridPage page = screen_grid(text.c_str(), layer.c_str(), kScreenRows);

    cairo_save(dc.cr);
    cairo_translate(dc.cr, static_cast<double>(left_margin()), 0);  // the grid starts half a cell in
    std::int64_t k = 0;
    while (k < count) {
        // One attribute run: up to an attribute change or the next column 0.
        std::int64_t end = k + 1;
        while (end < count && attributes[end] == attributes[k] && (first_cell + end) % 80 != 0) ++end;
        const std::int64_t first = first_cell + k;
        const std::int64_t last = first_cell + end - 1;
        const std::int32_t code = static_cast<unsigned char>(attributes[k]);
        const ScreenColours colours = attribute_colours(code);
        const double x0 = static_cast<double>((first % 80) * cell_width());
        const double y0 = static_cast<double>((first / 80) * cell_height());
        const double run_width = static_cast<double>((last - first + 1) * cell_width());
        set_colour(dc.cr, colours.background);
        if (code == 6 || code == 7) {
            // The row's background from half a cell left of the row.
            const double row_x = code == 7 ? -static_cast<double>(left_margin()) : x0 - static_cast<double>(left_margin());
            cairo_rectangle(dc.cr, row_x, y0, static_cast<double>(81 * cell_width()), static_cast<double>(cell_height()));
        } else {
            cairo_rectangle(dc.cr, x0, y0, run_width, static_cast<double>(cell_height()));
        }
        cairo_fill(dc.cr);
        set_colour(dc.cr, colours.text);
        if (code == 5) {
            select_tracked(dc, 2);
            text_out(dc, x0, y0, std::string_view(text.data() + first, static_cast<std::size_t>(last - first + 1)), raw);
            stroke_line(dc, x0, y0, x0 + run_width, y0);
            stroke_line(dc, x0, y0 + static_cast<double>(cell_height()), x0 + run_width,
                        y0 + static_cast<double>(cell_height()));
        } else if (code == 6) {
            select_tracked(dc, 1);
            const std::string row(text.data() + first, static_cast<std::size_t>(last - first + 1));
            text_out(dc, x0, y0, row.substr(0, 64), true);
            if (row.size() > 64) {
                const double x64 = static_cast<double>(64 * cell_width());
                text_out(dc, x64, y0, row.substr(64, 15), true);
            }
        } else {
            select_tracked(dc, 1);
            // Text other than input fields: the chunk, field and dot-leader
            // rules of the drawing layer over this run's cells alone (the
            // rest of the row blanked in a copy of the work text).
            std::string run_work(work.size(), ' ');
            std::memcpy(run_work.data() + first, work.data() + first, static_cast<std::size_t>(last - first));
            grid_text_line(dc, page, run_work.c_str(), first / 80);
        }
        k = end;
    }
    cairo_restore(dc.cr);
    if (count < kScreenCells) {
        std::memcpy(s.characters.data() + first_cell, characters, static_cast<std::size_t>(count));
        std::memcpy(s.attributes.data() + first_cell, attributes, static_cast<std::size_t>(count));
    }
}

void screen_text_line(const char* characters, char* attributes, std::int64_t count, std::int64_t first_cell) {
    DeviceContext dc = screen_context(nullptr, nullptr);
    paint_screen(dc, characters, attributes, count, first_cell);
    release(dc);
}

void paint_screen_cell(char character, char attribute, std::int64_t cell) {
    if (cell < 0 || cell >= kScreenCells) return;
    ScreenState& s = state();
    DeviceContext dc = screen_context(nullptr, nullptr);
    const ScreenPoint at = cell_origin(cell);
    const ScreenColours colours = attribute_colours(static_cast<unsigned char>(attribute));
    set_colour(dc.cr, colours.background);
    cairo_rectangle(dc.cr, static_cast<double>(at.x), static_cast<double>(at.y), static_cast<double>(cell_width()),
                    static_cast<double>(cell_height()));
    cairo_fill(dc.cr);
    set_colour(dc.cr, colours.text);
    select_tracked(dc, 2);
    text_out(dc, static_cast<double>(at.x), static_cast<double>(at.y), std::string_view(&character, 1),
             get_language_number() == 6);
    const double right = static_cast<double>(at.x + cell_width());
    stroke_line(dc, static_cast<double>(at.x), static_cast<double>(at.y), right, static_cast<double>(at.y));
    stroke_line(dc, static_cast<double>(at.x), static_cast<double>(at.y + cell_height()), right,
                static_cast<double>(at.y + cell_height()));
    release(dc);
    s.characters[static_cast<std::size_t>(cell)] = character;
    s.attributes[static_cast<std::size_t>(cell)] = attribute;
}

void show_screen_page(const char* characters, const char* attributes) {
    std::memcpy(state().characters.data(), characters, kFormCells);
    std::memcpy(state().attributes.data(), attributes, kFormCells);
    screen_repaint();
}

void screen_paint_text() {
    // A run of all 2000 cells repaints from the screen arrays without copying
    // into them; a copy of the attributes takes the control-column rule.
    std::array<char, kScreenCells> characters = state().characters;
    std::array<char, kScreenCells> attributes = state().attributes;
    screen_text_line(characters.data(), attributes.data(), kScreenCells, 0);
}

// Pictures given in angle brackets lie under the text; others over it.
void screen_repaint() {
    std::size_t position = 0;
    std::string inside;
    char opener = ' ';
    const bool under = next_picture_reference(page_picture_list(), position, inside, opener) && opener == '<';
    if (under) screen_pictures();
    screen_paint_text();
    screen_boxes(0, kScreenRows);
    if (!under) screen_pictures();
    ScreenState& s = state();
    if (s.caret_width > 0 || s.caret_height > 0) place_caret(cell_at_point(s.caret));
}

void screen_paint_all() { screen_paint_text(); }

void screen_boxes(std::int64_t first_row, std::int64_t row_count) {
    first_row = std::clamp<std::int64_t>(first_row, 0, kScreenRows);
    row_count = std::clamp<std::int64_t>(row_count, 0, kScreenRows - first_row);
    if (row_count == 0) return;
    ScreenState& s = state();
    DeviceContext dc = screen_context(nullptr, nullptr);
    cairo_set_source_rgb(dc.cr, 0, 0, 0);
    const double h = static_cast<double>(cell_height());
    const double full = static_cast<double>(s.metrics.width);
    for (std::int64_t row = first_row; row < first_row + row_count; ++row) {
        if (row == 22) stroke_line(dc, 0, (row + 1) * h - 1, full, (row + 1) * h - 1);
        if (row == 20 && s.attributes[static_cast<std::size_t>(row * 80)] == 7) stroke_line(dc, 0, row * h, full, row * h);
    }
    // Box lines and "u"/"v" rules through the drawing layer, the rows of the
    // range as its page; the underline codes are in the attribute array.
    std::string layer(static_cast<std::size_t>(row_count * 80), ' ');
    for (std::int64_t k = 0; k < row_count * 80; ++k) {
        const char a = s.attributes[static_cast<std::size_t>(first_row * 80 + k)];
        if (a == 'u' || a == 'v') layer[static_cast<std::size_t>(k)] = a;
    }
    GridPage page = screen_grid(s.characters.data() + first_row * 80, layer.c_str(), row_count);
    page.line_offset = static_cast<std::int32_t>(first_row);
    cairo_save(dc.cr);
    cairo_translate(dc.cr, static_cast<double>(left_margin()), 0);
    grid_boxes(dc, page);
    cairo_restore(dc.cr);
    // Field frames: every stretch of input cells in a row, closed at its end.
    cairo_set_source_rgb(dc.cr, 0, 0, 0);
    for (std::int64_t row = first_row; row < first_row + row_count; ++row) {
        std::int64_t start = -1;
        for (std::int64_t column = 0; column < 80; ++column) {
            const bool field = s.attributes[static_cast<std::size_t>(row * 80 + column)] == 5;
            if (field && start < 0) start = column;
            if (!field && start >= 0) {
                const ScreenPoint a = cell_origin(row * 80 + start);
                const ScreenPoint b = cell_origin(row * 80 + column);
                stroke_rectangle(dc, static_cast<double>(a.x - 2), static_cast<double>(a.y), static_cast<double>(b.x),
                                 static_cast<double>(a.y) + h);
                start = -1;
            }
        }
    }
    release(dc);
}

void screen_pictures() {
    PictureTable& table = picture_table();
    for (std::int64_t k = 0; k < std::min<std::int64_t>(table.count, kPictureLimit); ++k) {
        PictureEntry& entry = table.entry[static_cast<std::size_t>(k)];
        if (entry.kind == 0) continue;
        PictureRect target{};
        if (entry.first_cell % 80 == 0 && entry.last_cell % 80 == 79) {
            target = {0, static_cast<std::int32_t>(entry.first_cell / 80 * cell_height()), state().metrics.width,
                      static_cast<std::int32_t>((entry.last_cell / 80 + 1) * cell_height())};
        } else {
            const ScreenPoint a = cell_origin(entry.first_cell);
            const ScreenPoint b = cell_origin(entry.last_cell);
            target = {static_cast<std::int32_t>(a.x), static_cast<std::int32_t>(a.y), static_cast<std::int32_t>(b.x),
                      static_cast<std::int32_t>(b.y)};
        }
        DeviceContext dc = screen_context(nullptr, nullptr);
        play_picture(entry, dc, target);
        release(dc);
    }
}

void screen_clear_cells(std::int64_t first_cell, std::int64_t count) {
    if (count <= 0) return;
    const ScreenPoint a = cell_origin(first_cell);
    const ScreenPoint b = cell_origin(first_cell + count - 1);
    DeviceContext dc = screen_context(nullptr, nullptr);
    cairo_set_source_rgb(dc.cr, 1, 1, 1);
    cairo_rectangle(dc.cr, static_cast<double>(a.x), static_cast<double>(a.y),
                    static_cast<double>(b.x + cell_width() - a.x), static_cast<double>(b.y + cell_height() - a.y));
    cairo_fill(dc.cr);
    release(dc);
}

void screen_draw_text(std::int64_t x, std::int64_t y, std::string_view text) {
    DeviceContext dc = screen_context(nullptr, nullptr);
    select_tracked(dc, 1);
    cairo_set_source_rgb(dc.cr, 0, 0, 0);
    text_out(dc, static_cast<double>(x), static_cast<double>(y), text, get_language_number() == 6);
    release(dc);
}

void show_screen_line(std::string_view text, std::int64_t row, char attribute) {
    if (row < 0 || row >= kScreenRows) return;
    std::string line(text.substr(0, std::min<std::size_t>(text.size(), 80)));
    line.resize(80, ' ');
    std::string attributes(80, attribute);
    screen_text_line(line.data(), attributes.data(), 80, row * 80);
}

namespace {

constexpr char kStatusRowAttribute = 6;

// The change-code editor's screens (report/form_screen.h) are painted here
// whenever this window is part of the program.
void paint_form_page(const char* characters, const char* attributes, std::string_view status) {
    show_screen_page(characters, attributes);
    show_screen_line(status, kScreenRows - 1, kStatusRowAttribute);
}

const struct FormPainterGiven {
    FormPainterGiven() { set_screen_page_painter(&paint_form_page); }
} form_painter_given;

}  // namespace

const char* screen_characters() { return state().characters.data(); }
const char* screen_attributes() { return state().attributes.data(); }

void set_caret_size(std::int32_t width, std::int32_t height) {
    state().caret_width = std::max(0, width);
    state().caret_height = std::max(0, height);
}

ScreenPoint place_caret(std::int64_t cell) {
    ScreenState& s = state();
    const ScreenPoint at = cell_origin(cell);
    s.caret = {at.x, at.y + cell_height() - s.caret_height};
    if (s.caret_width > 0 && s.caret_height > 0) {
        DeviceContext dc = screen_context(nullptr, nullptr);
        cairo_set_source_rgb(dc.cr, 0, 0, 0);
        cairo_rectangle(dc.cr, static_cast<double>(s.caret.x), static_cast<double>(s.caret.y), s.caret_width,
                        s.caret_height);
        cairo_fill(dc.cr);
        release(dc);
    }
    return s.caret;
}

void screen_beep() { ornith_console_line("\a"); }

// Ending the host's process from inside the library would lose what the host
// holds: the request goes to the host console and the caller carries on.
void screen_quit() {
    state().quit_requested = true;
    ornith_console_line("The screen asks the host to end.");
}

bool screen_quit_requested() { return state().quit_requested; }

std::int32_t split_command_words(std::string_view text, std::string words[20]) {
    const std::string_view kept = text.substr(0, std::min<std::size_t>(text.size(), 255));
    std::int32_t count = 0;
    std::size_t position = 0;
    while (position < kept.size() && count < 19) {
        while (position < kept.size() && kept[position] == ' ') ++position;
        if (position >= kept.size()) break;
        std::size_t end = kept.find(' ', position);
        if (end == std::string_view::npos) end = kept.size();
        words[++count] = std::string(kept.substr(position, end - position));
        position = end;
    }
    return count == 0 ? 0 : count + 1;
}

void copy_run_names(char* base_name, std::size_t base_room, char* job_name, std::size_t job_room) {
    const auto copy = [](char* out, std::size_t room, const char* text) {
        if (out == nullptr || room == 0) return;
        std::size_t n = std::min(std::strlen(text), room - 1);
        std::memcpy(out, text, n);
        out[n] = '\0';
    };
    copy(base_name, base_room, get_file_base());
    copy(job_name, job_room, get_job_name());
}
