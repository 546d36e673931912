// B_CHANGE: the change codes, short keyword statements that the host hands in
// with the interface file as up to 18 lines of 80 characters
// (CHANGE_CODE_LINES), applied over the input items and component values
// before the input is assigned, and once more after the report.
//
//   MEAS=2,SHTH=0.5,FILE=INC1,SCOT=0.4
//
// Statements are separated by ","; a statement is a keyword, "=" (or ",") and
// a number. Only the first four characters of a keyword count (SHTHICK is
// SHTH), in any case. A number has no exponent; "*", "#" or "?" alone stands
// for -10000 and n*v for v repeated n times. Each keyword of the table below
// writes its input item (RAW_INPUT) and its component value (a word of
// COMPONENT_MASTER). With the whole table (range 7) four statements differ:
//
//   MEAS=n     asks for unit system n (1 US customary, 2 SI, 3 metric); the
//              caller converts; nothing is written
//   XXXX=n     detail trace of area n: 1 BCYL, 2 BCOV, 3 SPCF, 4 TSFI,
//              5 RENO, 6 EPCA, 7 DSKI, 10 DBUG (TRACE_CONTROL words 1, 2,
//              copied into 21 and 22)
//   LANG=n     report language n (1 English ... 6 Chinese) when the
//              installation has its check file
//   FILE=name  the statements of the include file name.ZTI
//
// Include files: a plain name (letters, digits, "_", at most 8 characters),
// looked for in the work folder. Their lines, up to the first blank line or
// the end of the file, are read in capitals and hold statements as a main
// line does, and blocks of numbers:
//
//   XY,v,v,...  CHANGE_ARRAY_40 from element 2 (room up to element 40)
//   DA,v,v,...  CHANGE_ARRAY_30 from element 2 (room up to element 30)
//   XR,v,v,...  ZTKS(comp::kShell), ZDIMD(comp::kShell), ZOD(comp::kFrontHeadCylinder), ... ZTKS(comp::kShellCover): the 17 slots after
//               ZOD(comp::kShell); the rest of the line after the 17th is dropped
//
// A block runs over the following lines until a keyword or the end of the
// file. An include file may name further include files, up to
// kIncludeDepth files deep and kIncludeReads files in all.
//
// A faulty statement is skipped and reported: message 2005 (Error, component
// 0, first value the change-code line, second the reason below) and three
// host console lines: the reason, where the statement stands and its line. Each fault reaches the host once per
// run, though the change codes are applied twice. Statements before and after
// it are applied.
//
// While a person answers the change-code editor (input/change_code_editor.h),
// a fault leaves the statements instead: a bad field is shown on the host
// console with " Invalid entry - reenter.", the error page shows the page of
// the line, and the lines as the person leaves them are applied again from
// line 1 (statements applied before the fault stay applied). A cancelled
// page skips and reports the statement as above; F3 in the first calculation
// ends the change codes there.
#pragma once

#include <cstdint>

#include "common/fixed_text.h"

// Reasons of a skipped statement (second value of message 2005).
namespace chg {
constexpr std::int64_t kUnknownKeyword = 1;   // no keyword of the table (or a number in its place)
constexpr std::int64_t kBadField = 2;         // a field that cannot be read; the rest of its line goes
constexpr std::int64_t kNoValue = 3;          // the value is missing or not a number
constexpr std::int64_t kIncludeName = 4;      // no include-file name, or not a plain name
constexpr std::int64_t kIncludeMissing = 5;   // the include file is not there or cannot be opened
constexpr std::int64_t kIncludeLimit = 6;     // include files nested deeper than kIncludeDepth, or
                                              // more than kIncludeReads in one application
constexpr std::int64_t kLanguage = 7;         // a report language that is not installed
constexpr std::int64_t kUnitSystem = 8;       // a unit system other than 1, 2 or 3
constexpr std::int64_t kBlockFull = 9;        // values beyond the room of an XY or DA block
constexpr std::int64_t kTooManyDigits = 10;   // a value of more than ten digits on a side of the point
}  // namespace chg

// Include files within include files, counting the first; and include files
// read in one application of the change codes (a file that names others many
// times must not hold the run).
constexpr int kIncludeDepth = 4;
constexpr int kIncludeReads = 64;

// Applies the change-code lines in order 1 to 18.
//   source    1 and above: the stored lines; below 1 the lines are first
//             offered for editing (page 1 of the editor); the drivers pass 1
//   new_units out: 0, or the unit system a MEAS statement asks for when it
//             differs from the input's (ZTKS(slot::kShellSide))
//   range     keyword range of the look-up; the drivers pass 7
//   requested out: the unit system of the last MEAS statement; untouched
//             when there is none
// Sends the trace line " B_CHANGE - Processing change codes" and sets
// CURRENT_COMPONENT to 0.
void B_CHANGE(std::int64_t source, std::int64_t& new_units, std::int64_t range, std::int64_t& requested);

// Keyword look-up: upper-cases the letters of `keyword` in place and takes the
// first entry of the range that equals it. Ranges: 1 general data (positions
// 1-200), 2 floating head (201-300), 3 thicknesses, diameters and nozzles
// (301-500), 4 tubesheets, body flanges and expansion joints (501-600),
// 5 nozzle details and supports (601-700), 6 elevations (701-800), 7 the whole
// table. Found: `position`, `identifier` (0 none) and `slot` (a word of
// COMPONENT_MASTER, 0 none). Not found: position and identifier 0, slot as
// it was.
void B_CHGKEY(std::int64_t range, FixedText<4>& keyword, std::int64_t& identifier, std::int64_t& position,
              std::int64_t& slot);

// The component slot of table position 1..800 (0 outside).
void B_CHGATT(std::int64_t position, std::int64_t& slot);

// Checks report language 1..6 (mode 1, the change codes' check): status 0
// when its check file G_ENGLIS, G_FRENCH, G_SPANIS, G_GERMAN, G_ITALIA or
// G_CHINES (type PDA) is installed, else 1.
void B_CHGLAN(std::int64_t mode, std::int64_t language, std::int64_t& status);

// Table position of the include statement "FILE".
constexpr std::int64_t kIncludeStatementPosition = 94;
