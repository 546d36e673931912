// Form pages: most of the report. A form page is a template of 24 lines by
// 80 columns, chosen by an 8-character form key, whose field marks receive
// the values of one data stream (common/report_data.h).
//
// Form key: characters 1-4 the form family ("B_DN"), 5-8 the form number in
// decimal digits ("B_DN0093" is form 93 of family B_DN); upper-cased before
// use.
//
// Form files, one per family and language, in the install folder's DAT/LAN/:
//   <family>.<lang>      the form texts of the family one after the other
//   <family>INDX.<lang>  32-bit little-endian signed integers E(0)..E(n-1):
//                        E(k), k >= 1, is the offset of the last byte of form
//                        k; form 1 starts at 0, form k at E(k-1) + 1 and is
//                        read for E(k) - E(k-1) + 1 bytes; the last form runs
//                        to the end of the file. A form whose last byte lies
//                        before its first is not in the family. At most 200
//                        entries are read, at most 2050 bytes of a form.
// A form text: two header lines (the header fields of the interactive
// screen and picture references), then up to 24 template lines; LF ends a
// line, CR is ignored; column 80 of a template line is its control
// character. The build tool tools/formfiles.cpp makes these files from the
// readable templates of install/forms/ (see the README there).
//
// Template lines and page are laid by platform/form_layout.h, the routine the
// RTF library stand-in lays its pages with too.
//
// Field marks of a template, each taking the next value of the stream:
//   "{" left-aligned (first character on the mark), "}" right-aligned (last
//   character on the mark), "`" and "~" centred (starting length/2 cells left
//   of the mark); the mark itself prints as a blank. A value is laid in full
//   over whatever the page holds, but never outside the 1920 cells. "#" and
//   "@" (input areas of the interactive screen) and NUL print as blanks; all
//   marks are blanked before the first value is laid. A group of "[[", text
//   and "]]" on one line is blanked after filling; a "_" after a blank and
//   before "F" or "P" (a prompt of the screen) prints as a blank.
//
// Each line of a written page is "<80 characters>\t<control><attributes>",
// where the attribute layer keeps, at their columns, the "{", "}" and "~"
// marks of the template line (none for line 24). Controls: "x" never
// written; "U" and "-" left out when the line is blank; "X", or "*" on a
// blank line, ends the page; "0" writes first a line of 80 blanks, TAB and a
// blank. A picture line "$$$<name> c1 r1 c2 r2" (each number in 2 columns)
// comes before the page's lines for every picture reference, its lines
// corrected for the lines left out and added above it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "common/fixed_text.h"

constexpr std::int64_t kFormLines = 24;
constexpr std::int64_t kFormColumns = 80;
constexpr std::int64_t kFormCells = kFormLines * kFormColumns;
constexpr std::int64_t kFormTextLimit = 2050;
constexpr std::int64_t kFormIndexLimit = 200;
constexpr std::int64_t kFormHeaderLimit = 164;
constexpr std::int64_t kStreamExamined = 2000;

using FormPage = FixedText<kFormCells>;

// One form text as read from a form file.
struct FormText {
    char bytes[kFormTextLimit + 14] = {};
    std::int64_t length = 0;
};

// Shows or writes one form page. action: its first character decides ("S"
// selects the report language named by the first three characters of the
// key and replies "S"; "DN" does nothing; "DL" takes the picture list of the
// page and writes nothing; any other "D" action produces the page, "DF"
// also blanking "#" and "@" in the control column; every other action does
// nothing). data: the data stream (normally PAGE_STREAM), which the page
// tidies in place (NULs before the end mark become blanks; a stream without
// its end mark among its first 1999 characters counts as empty). data2: the
// second data line with the page's picture references (normally PAGE_LINE).
// reply: its first five characters at most receive the reply, blank-padded.
//
// With RTF output on, the page goes to the RTF library with the RTF
// template <family>.R<lang> instead. A form (or RTF template) missing in
// the report language is taken in English; when English has none either, no
// page is written, the page's held page break is dropped, and the host
// console names the missing form once per run.
void B_FORM(std::string_view action, std::string_view key, TextRef data, std::string_view data2, TextRef reply);
// For the page tests: an observer that B_FORM calls first, with the action,
// the key and the data stream up to and including its end mark (the whole
// text when it has none). An empty function removes it.
using FormPageObserver =
    std::function<void(std::string_view action, std::string_view key, std::string_view stream)>;
void set_form_page_observer(FormPageObserver observer);
// For the page tests: an observer told of every value of a written page that
// overwrites the form's own text, or ends against a word of it with no blank
// between ("224.69 N/mm2Corroded"): the key, the form line (1-24) and the
// filled line. An empty function removes it.
using FormOverrunObserver = std::function<void(std::string_view key, std::int64_t line, std::string_view text)>;
void set_form_overrun_observer(FormOverrunObserver observer);
// flag := 1 when RTF output is on, else 0.
void B_RTFON(std::int64_t& flag);

// The dispatcher behind B_FORM; `reply` receives five characters.
void show_form(const FixedText<3>& action, const FixedText<8>& key, TextRef data, std::string_view data2,
               char* reply);

// Reads form `form_number` of the form file `file_name` ("B_DN.ENG") into
// `text`: 0, or -1 index file not found, -2 index shorter than 4 bytes, -3
// no such form in the index, -4 form file not found.
std::int32_t read_form(std::string_view file_name, FormText& text, std::int64_t form_number);
// Reads the form of `key` in the current form language, else in English:
// 0, or the negative status of read_form.
std::int32_t read_form_of_key(std::string_view key, FormText& text);
// Splits a form text into the template (1920 cells), the option letters (13
// "N" when the action's second character is "N") and the twelve header
// fields (100 characters); `header` receives the text of the two header
// lines, where picture references may stand.
void parse_form_text(std::string_view action, const FormText& text, FormPage& page_template,
                     FixedText<13>& options, FixedText<100>& header_fields, std::string& header);
// Fills `page` from the template and the stream, and sets the template's
// control column to the filled page's column 80. `layer`, when given, holds
// a copy of the template and leaves with its cells moved as the page's
// where an expression closes up (lay_form_page).
void fill_form_fields(FormPage& page, FormPage& page_template, TextRef stream, FormPage* layer = nullptr);
// Finds the bracket group "[[...]]" through `cell` on its line.
bool find_bracket_group(const FormPage& page, std::int64_t cell, std::int64_t& first, std::int64_t& last);
// Appends the page to the formatted output file: 0, or -1 when the file
// cannot be opened.
std::int32_t write_form_page(const FormPage& page, const FormPage& page_template);
// Hands a page to the RTF library: -1 when the template file is missing,
// else 1.
std::int32_t parse_rtf_form(std::string_view template_name, std::string_view key, TextRef stream);
// Copies a file: mode 1 replaces the destination, any other appends to it;
// with mode 3 a missing source appends 104 zero bytes (an empty drawing
// block). 0 when done, -1 on failure ("Can not copy file" on the host
// console when the destination cannot be opened).
std::int32_t copy_file(const std::string& source, const std::string& destination, std::int32_t mode);

// The install folder's DAT/LAN/ and DAT/PDA/.
std::string language_folder_path();
std::string table_folder_path();
// Language number of the screen and print services (1 English .. 6
// Chinese); 0 until set_language_number, which no run calls.
std::int64_t get_language_number();
void set_language_number(std::string_view name);

// What the last page left for the interactive screen: the stream it was
// filled from (at most 2000 characters) and, for each cell that received a
// value, the index in that stream where the value starts (-1 for none).
const std::string& last_page_stream();
std::int64_t cell_value_start(std::int64_t cell);
// The attribute layer of the current page (2000 characters).
std::string_view attribute_layer();
// The picture list of the current page.
const std::string& page_picture_list();
