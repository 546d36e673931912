// Laying a form page: the one routine behind both the .ZTO pages of the
// report (report/form_pages.cpp) and the RTF library stand-in
// (platform/spindra.cpp), so a page reads the same in both outputs.
//
// A page is 24 lines by 80 columns, 1920 cells, cell (line - 1) * 80 +
// (column - 1); column 80 of a line is its control character.
//
// Template lines: LF ends a line, CR is ignored, a line keeps its first 80
// characters, cells no line reaches stay blank. A "_" that follows a blank
// and is followed by "F" or "P" on the same line is a prompt of the
// interactive screen and becomes a blank.
//
// Laying a page from the template (the mask) and a data stream:
//   first pass  every field mark ("{", "}", "`", "~"), input area ("#",
//               "@") and NUL of the mask becomes a blank on the page;
//   second pass each field mark in cell order takes the next value of the
//               stream (values separated by code 3; code 25 or the 2000th
//               character ends the stream, the value read up to there still
//               counts): "{" its first character on the mark, "}" its last,
//               "`" and "~" starting length / 2 cells left of the mark. A
//               value is laid over whatever the page holds, but only on the
//               mark's own line and within its text columns 1-79: a value
//               longer than that is cut, never spilled into the next line or
//               the control column; an empty value uses its turn;
//   then        every bracket group "[[...]]" of a line is blanked;
//   last        a line that sets values inside an expression closes the
//               blanks a value's field leaves inside it: "[(593 + 8.5) x
//               8.5]**0.5", never "[(593       + 8.5     ) x 8.5     ]**0.5"
//               (close_expression_gaps).
// Because every mark is blanked before any value is laid, a value running
// over a later mark, input area or NUL keeps all its characters.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#define FORM_LAYOUT_API __attribute__((visibility("default")))

constexpr std::int64_t kLayoutLines = 24;
constexpr std::int64_t kLayoutColumns = 80;
constexpr std::int64_t kLayoutCells = kLayoutLines * kLayoutColumns;
constexpr std::int64_t kLayoutStreamExamined = 2000;
constexpr char kLayoutSeparator = '\x03';
constexpr char kLayoutEndMark = '\x19';

// The template lines of `body` (the form text after its two header lines)
// into `cells` (1920 characters), blank where no line reaches.
FORM_LAYOUT_API void lay_form_template(std::string_view body, char* cells);

// Lays `stream` (at most its first 2000 characters are read) into `page`
// (1920 characters) by the template `mask` (1920 characters).
// `screen_template`, when given, holds a copy of the mask on entry and
// leaves as the interactive screen shows the template: NUL and "~" blank,
// "`" as "#", "{" and "}" as their right and left neighbours, and column 80
// as the filled page's. `value_start`, when given (1920 entries), receives
// for each mark cell that took a value its start index in the stream; other
// entries are left as they are.
// `special`, when given, holds the `specials` cells that
// layout_special_cells finds in this same mask (a caller that lays many pages
// by one mask finds them once).
// `layer`, when given, holds a copy of the mask on entry (1920 characters)
// and leaves with its cells moved as the page's where gaps close, so that
// the marks and the form's text still stand beside their values.
FORM_LAYOUT_API void lay_form_page(const char* mask, std::string_view stream, char* page, char* screen_template,
                                   std::int32_t* value_start, const std::int32_t* special = nullptr,
                                   std::int64_t specials = 0, char* layer = nullptr);

// The text `row` of one line (cells outside it blank). The ink at `r`, the
// first after a value and the blanks after it, goes on with an expression:
// a power ("**", "^") or a closing bracket, or "+", "-", "x" or "/" with an
// operand (not "=") one blank after it, or "/" joined to a number or "(".
FORM_LAYOUT_API bool operator_after_value(std::string_view row, std::int64_t r);
// The ink at `r`, the last before a value and the blanks before it, leads
// into the value inside an expression: an opening bracket; "/" after a
// blank, a letter, a digit or ")"; "x", "-", "*" or "+" set apart after a
// number or a closing bracket ("0.466) x", "2 -"; not a symbol after a
// leader, "..... x").
FORM_LAYOUT_API bool operator_before_value(std::string_view row, std::int64_t r);

// A value laid on a page: its first and last cells, and its mark.
struct LaidValue {
    std::int64_t first = 0;
    std::int64_t last = 0;
    char mark = '{';
};
// Closes, on the line of `page` that starts at cell `line_start`, the gaps
// its `values` leave inside an expression: between a value and the
// operator or closing bracket of the form after it one blank stays (none
// before ")", "]", a power or a ","), between an opening
// bracket or an operator of the form and the value after it the same. The
// blanks taken out are given back at the next gap of two blanks or more
// that stays (the column of a result: "omegas = 1628.36 mm2" keeps its
// column), or at the line's end. `layer` (when not null) moves alike.
FORM_LAYOUT_API void close_expression_gaps(char* page, char* layer, std::int64_t line_start,
                                           const std::vector<LaidValue>& values);
// The cells of `mask` that lay_form_page acts on, in cell order: field
// marks, input areas "#" and "@", and NULs. `special` has room for 1920
// entries; returns their count.
FORM_LAYOUT_API std::int64_t layout_special_cells(const char* mask, std::int32_t* special);

// The bracket group "[[...]]" through `cell` on its line of `page`: it runs
// from a pair of "[" at or left of the cell to the next pair of "]" on the
// same line; none when a pair of "]" or the line's start comes first on the
// way left, or a pair of "[" or the line's end on the way right.
FORM_LAYOUT_API bool find_layout_bracket_group(const char* page, std::int64_t cell, std::int64_t& first,
                                               std::int64_t& last);

// Where the titles of a form's written lines begin: a title is a line in
// capitals (its first 40 columns, from column 2, with a word of three
// capitals at least) over a rule of at least 40 hyphens; it
// begins at the short name line right above it ("Tubes", "Nozzle pad S1"),
// where there is one. The page writers (the .ZTO and the RTF document) leave
// a blank line before each, unless it opens its page or the form (the RTF
// document sets a form one line below the one before it) or a blank line
// stands there already.
FORM_LAYOUT_API std::vector<std::size_t> title_heads(const std::vector<std::string_view>& rows);
