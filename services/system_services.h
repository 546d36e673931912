// B_SYSSRV: the engine's services by code.
//
//   0, 1, 100  start-up: units 51..100 into IO_UNITS and closed, run-mode text
//              parsed (interactive replies off for batch kinds), report
//              language from the language setting; option := the run kind
//   2          date and time: text 1 := "mm/dd/yy", text 2 := "hh:mm:ss"
//   3          data-file existence of text 1 (name), text 2 (type) by the
//              folder choice in option; status 1 when missing
//   5          as 3, and an existing file is deleted
//   13         text 1 := the base name of the input file; texts 2, 3 blank
//   others     nothing; status 0
//
// Texts travel as character areas with their lengths; out-texts are
// blank-padded or cut to the caller's length.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>

void B_SYSSRV(std::int64_t code, std::int64_t& status, char* text1, std::int64_t length1, char* text2,
              std::int64_t length2, char* text3, std::int64_t length3, std::int64_t& option);

// Date "mm/dd/yy" and time "hh:mm:ss" (local time, or UTC of
// SOURCE_DATE_EPOCH), blank-padded or cut to the lengths.
void B_DATTIM(char* date, std::int64_t date_length, char* time, std::int64_t time_length);

// Host-interface layer: 8 characters each (no terminating NUL) of the current
// local date ("%m/%d/%y") and time ("%H:%M:%S").
void date_time_texts(char* date, char* time);

// The run's date as the report's title block prints it, "yyyy-mm-dd", from
// the same clock as date_time_texts.
std::string run_date_text();

// Where the date and time service takes "now" from: the system clock, or
// SOURCE_DATE_EPOCH when set (platform/run_clock.h), unless a test gives a
// fixed clock (nullptr restores the system clock).
using ClockSource = std::time_t (*)();
void set_clock_source(ClockSource source);

// Starts the command held in the whole text (trailing blanks included) by
// run_command. No step of a run calls it.
void B_RUNCMD(const char* command, std::int64_t length);
// Starts the command's blank-separated words as a program (the first word,
// its path as it stands) with the others as its arguments: no shell, no
// search of the command path, and no wait for the program. Returns the
// start's status: 0 when it started, else the system's error number (EINVAL
// for a command without words).
int run_command(const char* command);
// Does nothing; no step of a run calls it.
void B_NOOP4();
