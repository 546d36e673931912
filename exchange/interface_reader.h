// The reader of the host's input interface file.
//
// The file the host named (any extension) is read record by record in the
// free format of exchange/list_directed.h (a UTF-8 byte-order mark before
// record 1 is skipped):
//
//   record 1          one value, free (a comment on the exchanger)
//   record 2          one value beginning "MolvaTech/Z-TOR" (delimited: it holds a slash)
//   item records      keyword, text, second text, flag text, identifier, value
//   "[BeginApplication]" item record whose text begins with the engine's tag
//                     ("VANTO"); its value is the unit-system code (input item 1)
//   "[Input-Scalar]"  then scalar item records by identifier
//   "[Input-Array]"   then array headers (identifier, value = element count),
//                     each followed by its element records (first text,
//                     second text, value)
//   "[Results-Scalar]" ends what the reader reads
//
// Scalars 1..12999 go to RAW_INPUT with their flag text ("0" not specified,
// "1" or "2" specified) into INPUT_SPECIFIED for 1..5000; a few identifiers
// fill text words (15071, 16001-16003, 17001, 17002, 17005-17010) and the
// tube-layout flag (21000). Arrays fill RAW_INPUT (1..12999, -1e35 stored as
// 0), the text tables of common/interface_tables.h, the property curves
// (20000-20141) and the handed-in tube layout (21001-21007).
//
// What the file does not give keeps its earlier contents in RAW_INPUT and
// INPUT_SPECIFIED; the text tables and curves are cleared before each read.
// A numeric item whose value is followed by more text ("10 bar") fails the
// read; an identifier no table reads and an item given twice are told to
// the host (a console line naming the record, a Warning) and the read goes on.
#pragma once

#include <cstdint>
#include <string_view>

// Reads the interface file open on IO_UNITS word 4. `tag`: the engine's
// application tag (only its first character counts). status: 0 when the input
// sections were read to their end (or the file ended after the application
// record), 1 on failure; INTERFACE_READ tells why and where.
void B_RDINTF(std::string_view tag, std::int64_t& status);

// Trace level from option line 1: "TRACE=" followed by a digit 1..9 sets the
// host's trace level.
void B_SETTRC();

// Tells the host why the read of the interface file `file_name` failed (from
// INTERFACE_READ): console lines with the file name and the record, the
// fatal notice, and an Error message line for the results file.
void report_interface_failure(std::string_view file_name);

// Tells the host when a read that did not fail ended before the
// "[Results-Scalar]" record (the file may be cut short: its last lines are
// missing) or found no "[Input-Scalar]" section: a console line with the
// record and an Error message. True when it told.
bool report_interface_end();
