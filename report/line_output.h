// Line output: the report layer's one door to units, the host console and
// the start of every report page.
//
// `B_IOLINE` reads or writes one 80-character line on a unit (units of the
// shared file opener, engine/services/file_units.h). Units come from IO_UNITS: word 5
// the console input (0 when no reply is read), word 6 the console output,
// which is the host console, and word 41 the listing, which receives a copy
// of every console line. A run never reads a person's answer: nothing opens
// the console input unit, so a read of it finds no line.
//
//   mode 1 (or below) read: the next line of the unit into `line`,
//          blank-filled; `length` := its length without trailing blanks, 0 at
//          the end of the file. A read of the console output unit reads the
//          console input unit; a read of the console input unit first sends
//          the prompt "->" (">" after a line written with control "=").
//   mode 2 plain write: the line without trailing blanks as one record; units
//          of 0 or less write nothing.
//   mode 3 (or above) write with carriage control `control`:
//          on the console units: "1" and "-" eject the page first; the line
//          goes to the host console (its first 79 characters without
//          trailing blanks, one blank for an empty line) and is copied into
//          the listing unit;
//          on any other unit (a negative unit means the listing unit): "1"
//          writes "[Page Break]" before the line, "0" a record of one blank;
//          "-" and "=" act as blank; "?" (a question) reaches no file. The
//          line goes out as one record of 80 characters, and the caller's
//          line gets the end mark (character 25) after its last non-blank.
//   unit 0 reads and writes nothing.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/fixed_text.h"

void B_IOLINE(std::int64_t unit, std::int64_t mode, std::int64_t& length, FixedText<80>& line, char control);

// One host console line: the first 80 characters of `text`.
void B_HOSTLN(std::string_view text);
// A message the report layer would show in a box: a host console line
// "<title>: <text>" (the text alone without a title). A run never waits for
// a person to close a box.
void message_box_line(std::string_view title, std::string_view text);
// Hands a NUL-terminated line of at most 80 characters to the host services.
void send_host_line(const char* line);
// The page eject of the line writer; pages are ejected by the form pages'
// page breaks, so it only calls the form library's (empty) hook.
void B_PAGEJ();

// Starts a report page: holds the page-break marker for the page (it is
// written with the page, and dropped when no page follows: see
// report/output_markers.h) and composes the heading fields at the start of
// PAGE_STREAM, each followed by the stream separator:
//   1      one blank
//   2, 3   only when page > 0: page and count ("I00L" each); under code
//          family 3, or with count -2, the running page number of the run
//          and an empty field in their place
//   4-7    base name, run date, run time (8 characters each, from
//          CURRENT_AREA) and the run letter "A".."Z" of the report counter
//          (anything outside 1..26 gives "A")
//   8-12   the five job title lines of TRACE_CONTROL, each its first 79
//          characters, or one blank when the line begins with "!!!!"
// The report routine then continues the stream with control "6" and hands
// it to B_FORM with its page key.
void B_PAGHDR(const std::int64_t& page, const std::int64_t& count);
