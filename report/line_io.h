// The report layer's one door to units: the line composer writes its finished
// lines here and the field scanner reads its next line here. Units are those
// of the shared file opener (engine/file_units.h); the console output unit
// (IO_UNITS word 6) is the host console.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/fixed_text.h"

// Writes one 80-character line on `unit`.
//   mode 2: the line without trailing blanks as one record.
//   mode 3: with carriage control `control`: "1" writes "[Page Break]" before
//           the line, "0" a record of one blank; "?" lines (questions) reach
//           no file. The line goes out as one record of 80 characters.
// The console output unit (and, for mode 3, the console input unit) sends
// the line, trailing blanks removed, to the host console instead. Unit 0, a
// mode-2 write on a unit below 1 and a unit nothing is open on write nothing.
void write_unit_line(std::int64_t unit, std::int64_t mode, std::string_view line, char control);

// Reads the next line of `unit` into `line` (80 characters, blank-filled, a
// longer line cut) and returns its length without trailing blanks; 0 at the
// end of the file, for an empty line, for unit 0 and for a unit nothing is
// open on. A read of the console output unit reads the console input unit;
// no person answers a run, so the console gives no lines.
std::int64_t read_unit_line(std::int64_t unit, FixedText<80>& line);
