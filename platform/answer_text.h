// Text helpers of the stand-ins that answer for a person (input boxes, load
// cases, screen replies): answer lines are trimmed and compared in capitals,
// and what the stand-ins report goes to the host console.
#pragma once

#include <string>

#include "platform/host_link.h"

inline std::string answer_trim(const std::string& s) {
    const std::size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    const std::size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

inline std::string answer_upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

inline void answer_console(const std::string& text) { platform_send(HOST_CONSOLE, 0, text.c_str()); }
