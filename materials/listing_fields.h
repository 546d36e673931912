// Fixed-width fields of the console listings of the design-basis tools
// (MAWP trace, debug dump): right-aligned, and filled with "*" when the value
// does not fit, so the columns of a listing stay where they are.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

// `value` with `decimals` decimals in `width` characters.
inline std::string fixed_field(double value, int width, int decimals) {
    char text[64];
    const int n = std::snprintf(text, sizeof text, "%*.*f", width, decimals, value);
    if (n < 0 || n > width) return std::string(static_cast<std::size_t>(width), '*');
    return text;
}

// `value` as an integer in `width` characters.
inline std::string integer_field(std::int64_t value, int width) {
    char text[32];
    const int n = std::snprintf(text, sizeof text, "%*lld", width, static_cast<long long>(value));
    if (n < 0 || n > width) return std::string(static_cast<std::size_t>(width), '*');
    return text;
}
