// The drawing layer of the report's 80-column grid, on cairo.
//
// A form page is drawn with proportional fonts and still keeps every piece of
// text, every field and every box line at the position of its cell: text goes
// out in chunks, each at its own first cell; dot leaders are stretched to the
// next cell; right-aligned, centred and "=" fields are measured and placed;
// box characters ("|", "-" beside a line character, the OEM line-drawing
// bytes) become lines through the middle of their cells.
//
// A device context here is a cairo context with the mapping of the Windows
// graphics interface laid over it: logical units, a window (origin, extent)
// mapped onto a viewport in device pixels. Printing draws into a PDF surface,
// the preview into an image surface (PNG), a metafile is an SVG surface; the
// screen window can use the same layer with an off-screen image surface.
//
// Fonts: the face names of the report, "Arial" and "Courier New", are drawn
// with Liberation Sans and Liberation Mono, metric-compatible with them. A
// font's height is its cell height (ascent + descent) in logical units, as a
// positive LOGFONT height is; weights of 600 and more are drawn bold.
#pragma once

#include "report/cairo_calls.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

constexpr std::int64_t kGridColumns = 80;
constexpr std::int64_t kPrintLines = 62;

struct GridFont {
    std::string face = "Arial";
    double height = 100;
    std::int32_t weight = 400;
};

// Text metrics of a font, in the logical units it was made in (whole units,
// as the graphics interface reports them): character height (ascent +
// descent) and average character width.
struct TextMetrics {
    std::int32_t height = 0;
    std::int32_t average_width = 0;
};

// What a context drew, in logical units, when asked to keep it (tests and
// the screen window's hit testing read it).
struct DrawnText {
    double x = 0, y = 0;
    std::string text;    // report bytes
    double scale = 1;    // drawn narrower by this factor (1: at the font's own width)
    bool fixed_pitch = false;  // a whole line in fixed pitch, one character a cell
};
struct DrawnLine {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct DeviceContext {
    cairo_t* cr = nullptr;
    double width = 0;   // device extent, device pixels
    double height = 0;
    double unit = 1;    // surface units per device pixel
    GridFont font;      // the selected font
    std::vector<DrawnText>* text_log = nullptr;
    std::vector<DrawnLine>* line_log = nullptr;
    // Where the extent above starts on the surface, in device pixels: a
    // printed sheet keeps a margin a printer can print within.
    double origin_x = 0;
    double origin_y = 0;
};

// Shared state of the print services that the picture and drawing replay
// read: the target (0 printer, 1 window, 2 a fixed canvas of 4320 by 5750),
// the flag set while a page picture is printed, and the measuring context the
// preview's metafile copy holds while it renders.
struct PrintServiceState {
    std::int32_t target_kind = 0;
    bool printing_picture = false;
    DeviceContext* measuring = nullptr;
};
PrintServiceState& print_service_state();

// Cairo family drawn for a face name of the report.
std::string cairo_family(std::string_view face);

// Mapping: device pixels one to one from the context's origin, or an anisotropic window onto a viewport
// (both in the units named), or an isotropic one (the smaller scale for both
// axes, centred as the graphics interface does not: kept at the viewport's
// corner).
void map_device(DeviceContext& dc);
void map_anisotropic(DeviceContext& dc, double window_x, double window_y, double window_w, double window_h,
                     double viewport_x, double viewport_y, double viewport_w, double viewport_h);
void map_isotropic(DeviceContext& dc, double window_x, double window_y, double window_w, double window_h,
                   double viewport_x, double viewport_y, double viewport_w, double viewport_h);

void select_font(DeviceContext& dc, const GridFont& font);
TextMetrics text_metrics(DeviceContext& dc);

// Report bytes to the text cairo draws: code page 437 (the OEM set the form
// files are written in) unless `raw`, where bytes above 127 are Latin-1.
std::string oem_to_utf8(std::string_view bytes, bool raw);
// Width of a text (report bytes) in the selected font, logical units.
double text_width(DeviceContext& dc, std::string_view bytes, bool raw);
// Draws a text with its top-left corner at (x, y), logical units.
void text_out(DeviceContext& dc, double x, double y, std::string_view bytes, bool raw);
// A line of the given width in device pixels (a cosmetic pen), or in logical
// units when `logical` (a geometric pen); dotted draws a dotted pen.
void stroke_line(DeviceContext& dc, double x1, double y1, double x2, double y2, double width = 1,
                 bool logical = false, bool dotted = false);
void stroke_rectangle(DeviceContext& dc, double x1, double y1, double x2, double y2);

// One page of the grid: its text and attribute layer (lines of 80
// characters), the number of lines, where it lies on the grid and in which
// mode it is drawn.
struct GridPage {
    const char* text = nullptr;   // lines x 80 characters
    const char* layer = nullptr;  // lines x 80 characters; the marks "{", "}", "~"
    std::int64_t lines = 0;
    std::int32_t cell_width = 1;
    std::int32_t cell_height = 1;
    std::int32_t column_offset = 0;
    std::int32_t line_offset = 0;
    std::int64_t language = 0;    // 6: no OEM line characters, no OEM conversion
    char at(std::int64_t cell) const;
    char mark(std::int64_t cell) const;
};

// Origin of a cell of the page: x = (column + column offset) x cell width,
// y = (row + line offset) x cell height.
struct GridPoint {
    std::int64_t x = 0;
    std::int64_t y = 0;
};
GridPoint grid_cell_origin(const GridPage& page, std::int64_t cell);

// Box characters: "-" beside "-" or "|" (not a number's minus sign); "|"
// joined to such a "-", or between blanks under or over another "|" (rows of
// `columns` bytes; without them a lone "|" is text); the byte 0; and, unless
// the language is 6, the OEM line-drawing bytes 179 to 218 but 212, 215 and 216.
bool is_box_char(const GridPage& page, std::int64_t cell);
bool is_box_byte(const char* text, std::int64_t size, std::int64_t index, std::int64_t language,
                 std::int64_t columns = 0);

// Field texts of a printed page (no data stream: read from the page text).
std::int64_t field_start(const GridPage& page, const char* work, std::int64_t cell);
std::int64_t field_end(const GridPage& page, const char* work, std::int64_t cell);
// The field at `cell`: first cell and text; empty text for no field.
std::string aligned_field_text(const GridPage& page, const char* work, std::int64_t cell, std::int64_t lower_bound,
                               std::int64_t& first);

// Line pieces of a cell: 0 none, 1 start, 2 continue, 3 end.
enum LinePiece : std::int32_t { kNoPiece = 0, kStartPiece = 1, kContinuePiece = 2, kEndPiece = 3 };
LinePiece horizontal_line_piece(const GridPage& page, std::int64_t cell);
LinePiece vertical_line_piece(const GridPage& page, std::int64_t cell);

// A chunk of text at its first cell, its first dot leader stretched so that
// what follows it starts at its own cell. A chunk that the font draws wider
// than `room` (logical units; 0 or less: up to the line's last text column)
// is drawn narrower to fit it, so that it neither runs into the text after it
// nor past the page's edge. `at_x` (when 0 or more) places it there in place
// of its first cell: a chunk that goes on with the word of a field before it.
void grid_text_run(DeviceContext& dc, const GridPage& page, std::string_view chunk, std::int64_t first_cell,
                   double room = 0, double at_x = -1);
// A line that sets values inside an expression ("(1 -   0.466 ) x",
// "14.6875    **2"): a value field followed by an operator or closing bracket,
// or one that follows an operator or opening bracket. Such a line is drawn in
// fixed pitch, each character in its cell, as the 80-column report sets it,
// since the proportional font would pull the expression apart at its fields.
bool expression_line(const GridPage& page, const char* work, std::int64_t row);
// The text of one line in form mode: chunks, fields and dot leaders over
// columns 0 to 78 (the font is selected by the caller).
void grid_text_line(DeviceContext& dc, const GridPage& page, const char* work, std::int64_t row);
// Box lines of the page: horizontal over rows 0 to lines - 1, vertical over
// columns 0 to 78 and rows 0 to lines; underline rules for "u" and "v" in
// column 79 of the layer.
void grid_boxes(DeviceContext& dc, const GridPage& page);
