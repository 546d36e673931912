// The screen text window: a 25-row by 80-column character screen (rows 0-23
// one form page, row 24 the status row) drawn with proportional fonts on the
// grid of the drawing layer (report/page_canvas.h). There is no host window
// here: the host window handle stands for an off-screen cairo image surface
// of the client size that set_screen_metrics gives, which can be saved as a
// PNG. The interactive form operations call these (report/form_screen.h),
// for the change-code editor's pages.
#pragma once

#include "report/cairo_calls.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "report/page_canvas.h"

constexpr std::int64_t kScreenCells = 2000;
constexpr std::int64_t kScreenRows = 25;
constexpr std::int64_t kStatusCell = 1920;

// What set_screen_metrics takes, in this order: field font, text font,
// client width and height in pixels.
struct ScreenMetricsRecord {
    GridFont field_font{"Courier New", 16, 400};
    GridFont text_font{"Arial", 16, 400};
    std::int32_t width = 800;
    std::int32_t height = 500;
};
void set_screen_metrics(const ScreenMetricsRecord& record);

// The field marks the screen reads ("{", "}", "~" at their cells): those of
// the last form page, or the layer given here (empty: the last page's again).
void set_screen_layer(std::string_view layer);

struct ScreenPoint {
    std::int64_t x = 0;
    std::int64_t y = 0;
};
ScreenPoint cell_origin(std::int64_t cell);
std::int64_t cell_at_point(ScreenPoint point);

// Background and text colour of an attribute code (red + 256 green + 65536 blue).
struct ScreenColours {
    std::uint32_t background = 0;
    std::uint32_t text = 0;
};
ScreenColours attribute_colours(std::int32_t code);
void split_colour(std::uint32_t colour, std::uint32_t& red, std::uint32_t& green, std::uint32_t& blue);
void load_system_colours(std::int32_t active);
void status_row_active();
void status_row_inactive();

// The surface standing for the host window (made at the client size on
// first use and by set_screen_metrics), and a context on it that logs what
// it draws into the given logs (either may be null).
cairo_surface_t* screen_window();
DeviceContext screen_context(std::vector<DrawnText>* text_log, std::vector<DrawnLine>* line_log);
bool save_screen_png(const std::string& path);

// Painting. paint_screen never writes into `attributes` beyond its run.
void paint_screen(DeviceContext& dc, const char* characters, char* attributes, std::int64_t count,
                  std::int64_t first_cell);
void screen_text_line(const char* characters, char* attributes, std::int64_t count, std::int64_t first_cell);
void paint_screen_cell(char character, char attribute, std::int64_t cell);
void show_screen_page(const char* characters, const char* attributes);
void screen_repaint();
void screen_paint_all();
void screen_paint_text();
void screen_boxes(std::int64_t first_row, std::int64_t row_count);
void screen_pictures();
void screen_clear_cells(std::int64_t first_cell, std::int64_t count);
void screen_draw_text(std::int64_t x, std::int64_t y, std::string_view text);
// Pads a text to 80 characters and paints it as screen row `row`.
void show_screen_line(std::string_view text, std::int64_t row, char attribute);

// The screen arrays (2000 characters, 2000 attribute codes).
const char* screen_characters();
const char* screen_attributes();

// Caret: a size of 0 by 0 is no caret; place_caret moves it to the bottom of
// the cell.
void set_caret_size(std::int32_t width, std::int32_t height);
ScreenPoint place_caret(std::int64_t cell);

// The beep goes to the host console. screen_quit never ends the host's
// process: it tells the host that the screen asks to end, and returns.
void screen_beep();
void screen_quit();
bool screen_quit_requested();

// Cuts a text (at most 255 characters read) at blanks into words[1..19];
// returns the word count plus one, 0 for an empty text.
std::int32_t split_command_words(std::string_view text, std::string words[20]);
// The input's base name and the job name, each cut to its buffer's room
// (room counts the terminating NUL).
void copy_run_names(char* base_name, std::size_t base_room, char* job_name, std::size_t job_room);
