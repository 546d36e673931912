// The clock a run dates its outputs by.
//
// SOURCE_DATE_EPOCH, when the environment sets it to a count of seconds since
// 1970-01-01 00:00 UTC (digits only), stands for the system clock, so that a
// run's outputs can be made again byte for byte; its calendar is then UTC.
// Without it (or with a value that is not such a count) the system clock is
// read and told in local time.
#pragma once

#include <cstdint>
#include <ctime>

#include "platform/host_link.h"

// Seconds since 1970-01-01 00:00 UTC: SOURCE_DATE_EPOCH, else the system
// clock.
PLATFORM_API std::int64_t platform_clock_seconds();
// The calendar of `seconds`: UTC while SOURCE_DATE_EPOCH holds a count,
// local time otherwise.
PLATFORM_API void platform_calendar(std::int64_t seconds, std::tm* calendar);
// The date of `seconds` in that calendar as "yyyy-mm-dd" and a NUL (11
// characters of `text`).
PLATFORM_API void platform_date_text(std::int64_t seconds, char* text);
