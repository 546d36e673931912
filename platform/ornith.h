// Stand-in for Ornith, the package's host-services library. The original is
// imported by ordinal; each ordinal the engine uses is one named function
// here, with the ordinal beside it. Integers are 64-bit; texts 8-bit.
#pragma once

#include <cstdint>

#include "platform/host_link.h"

// 15: sets the host's trace level (1..9).
PLATFORM_API void ornith_set_trace_level(const std::int64_t* level);
// 18: one trace line at level 1, 2 or 3; the text has `length` characters.
PLATFORM_API void ornith_trace_line(const std::int64_t* level, const char* text, std::int64_t length);
// 21: a set-up failure has been announced; the engine carries on afterwards.
PLATFORM_API void ornith_fatal_notice();
// 25: a file could not be opened; `length` is the path without trailing blanks.
PLATFORM_API void ornith_unopenable_file(const char* path, std::int64_t length);
// 29: the calculation is over.
PLATFORM_API void ornith_end_of_calculation();
// 33: writes the host data folder into `buffer` (room characters, not
// NUL-terminated); returns the count of characters written.
PLATFORM_API std::int64_t ornith_host_data_folder(char* buffer, std::int64_t room);
// 35: the further folder, written like ordinal 33.
PLATFORM_API std::int64_t ornith_further_folder(char* buffer, std::int64_t room);
// The folder the host wants the report files written to (ending in its
// separator), written like ordinal 33; 0 when the host names none and the
// reports go to the work folder. A service of our own host.
PLATFORM_API std::int64_t ornith_report_folder(char* buffer, std::int64_t room);
// 39: the ASME data edition year; 0 when the ASME material library is not in use.
PLATFORM_API std::int64_t ornith_asme_edition_year();
// 41: one host console line, NUL-terminated, at most 80 characters.
PLATFORM_API void ornith_console_line(const char* text);
// 48: the host's material-standard option.
PLATFORM_API std::int64_t ornith_material_option();
