// A form page as an interactive input screen: its "#" and "@" cells are input
// areas, its line control characters give screen attribute codes, function-key
// labels ("F1=" .. "F12=") on its lines can be pointed at, and bracket groups
// "[[...]]" offer a word to pick. The change-code editor shows its pages
// with them when a person answers (input/change_code_editor.h); nothing
// else of a run calls them.
//
// The screen works on what the form page left: the template (1920 cells,
// column 80 of each line its control character), the filled page and the
// thirteen option letters of the form's header ("N": that key not offered).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/fixed_text.h"
#include "report/form_pages.h"
#include "report/text_utilities.h"

// The end of one input value in a stream of the screen (the stream ends with
// kStreamEnd, as a page's data stream does).
constexpr char kValueEnd = kStreamSeparator;

struct InputScreen {
    FormPage page_template;
    FormPage page;
    FixedText<13> options;
};

// Screen attribute codes of the 1920 cells, from each line's control
// character: "'", "G", "g" 2; "0", "1", "7", "W", "w", "x" 1; "9", "Y", "y" 4;
// "2", "R", "r", "X" 3; "u" and "v" keep their own byte (the underline rules of
// the screen); others 0. An "X" on line 21 or 22 makes that line and lines
// 22-23 key rows (7), as two "R" lines 21 and 22 do. Input cells ("#", "@",
// "`" in the template) get 5, but on an "X" line the line's code, and the
// page cell is blanked.
void form_attribute_map(InputScreen& screen, char* attributes);

// The values typed into the input areas of the first 1915 cells, each
// followed by code 3, the stream ended by code 25; upper-cased when the
// action's third character is "U" or "F". Returns the stream length, or the
// action's second character when that is "N" or "F".
std::int64_t collect_form_input(std::string_view action, const InputScreen& screen, std::string& stream);

// Function-key label "F<n>=" starting at `cell`: n (1-12), or 0.
std::int32_t match_key_label(const FormPage& page, std::int64_t cell);
// The nearest label left (direction -1, from `cell` itself) or right (+1,
// from the cell after) of `cell` on its line: its first cell, or -1.
std::int64_t find_key_label(const FormPage& page, std::int64_t cell, std::int32_t direction);

// The key a pointed cell means (see the source for the order of the rules).
std::int32_t locate_screen_key(InputScreen& screen, std::int64_t cell);

// Input areas: the first cell of the next area at or after `cell`, scanning
// cyclically over the first 1679 cells (-1 when there is none); the first
// cell of the area that holds or precedes `cell`, cyclic over 1680 cells; the
// first cell of area n (1-based, -1 when there are fewer).
std::int64_t next_field_boundary(const InputScreen& screen, std::int64_t cell);
std::int64_t previous_field_start(const InputScreen& screen, std::int64_t cell);
std::int64_t nth_input_area(const InputScreen& screen, std::int64_t n);
// Length of the input area starting at `first`.
std::int64_t input_area_length(const InputScreen& screen, std::int64_t first);

// Lays a code-3-separated stream (ended by code 25 or its end) into the
// input areas in order, each value cut to its area and blank-padded.
void fill_input_areas(InputScreen& screen, std::string_view stream);

// Lays form `key` out as an input screen from a data stream, as a page of
// the run is laid out (report/form_pages.h), and paints it on the screen
// window: a "{" mark followed by "#" cells is one input area that opens
// holding the mark's value, ready to be typed over. False when the
// installation has no such form.
bool open_input_screen(std::string_view key, std::string_view stream, InputScreen& screen);
// The number of input areas of the screen.
std::int64_t input_area_count(const InputScreen& screen);
// Types `text` over input area n (1-based), cut to the area or blank-padded;
// false when there is no area n.
bool type_into_area(InputScreen& screen, std::int64_t n, std::string_view text);
// Paints the screen's page on the screen window, with `status` in the status
// row.
void paint_input_screen(InputScreen& screen, std::string_view status);

// How a page (1920 characters and their attribute codes) and its status row
// are painted: the screen window (report/screen_window.cpp) gives it when it
// is linked in. Without one a screen is laid out and read as before but
// drawn nowhere, so a binary that never draws neither links nor loads the
// drawing library.
using ScreenPagePainter = void (*)(const char* characters, const char* attributes, std::string_view status);
void set_screen_page_painter(ScreenPagePainter painter);

// Character utilities.
char upcase_char(char c);
void nul_to_blank(char* text, std::int64_t length);
// Leading blanks removed, the rest moved to the front and blank-padded;
// returns the trimmed length.
std::int64_t trim_blanks(char* text, std::int64_t length);
// Runs of blanks become one blank; returns the trimmed length.
std::int64_t squeeze_blanks(char* text, std::int64_t length);
void set_screen_word(std::int32_t value);
std::int32_t get_screen_word();
