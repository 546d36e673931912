#include "platform/run_clock.h"

#include <cstdlib>

namespace {

// SOURCE_DATE_EPOCH as a count of seconds; false when unset, empty, not all
// digits or too long to be a date.
bool fixed_epoch(std::int64_t& seconds) {
    const char* text = std::getenv("SOURCE_DATE_EPOCH");
    if (text == nullptr || text[0] == '\0') return false;
    std::int64_t value = 0;
    int digits = 0;
    for (const char* c = text; *c != '\0'; ++c, ++digits) {
        if (*c < '0' || *c > '9' || digits >= 12) return false;
        value = value * 10 + (*c - '0');
    }
    seconds = value;
    return true;
}

}  // namespace

std::int64_t platform_clock_seconds() {
    std::int64_t seconds = 0;
    if (fixed_epoch(seconds)) return seconds;
    return static_cast<std::int64_t>(std::time(nullptr));
}

void platform_calendar(std::int64_t seconds, std::tm* calendar) {
    if (calendar == nullptr) return;
    const auto when = static_cast<std::time_t>(seconds);
    *calendar = std::tm{};
    std::int64_t unused = 0;
    if (fixed_epoch(unused))
        gmtime_r(&when, calendar);
    else
        localtime_r(&when, calendar);
}

void platform_date_text(std::int64_t seconds, char* text) {
    if (text == nullptr) return;
    std::tm calendar{};
    platform_calendar(seconds, &calendar);
    // Digits written one by one: year (four), month and day (two each).
    const int fields[3][2] = {{calendar.tm_year + 1900, 4}, {calendar.tm_mon + 1, 2}, {calendar.tm_mday, 2}};
    int at = 0;
    for (int f = 0; f < 3; ++f) {
        if (f > 0) text[at++] = '-';
        int value = fields[f][0] < 0 ? 0 : fields[f][0];
        for (int d = fields[f][1] - 1; d >= 0; --d) {
            text[at + d] = static_cast<char>('0' + value % 10);
            value /= 10;
        }
        at += fields[f][1];
    }
    text[at] = '\0';
}
