// Text helpers of the stand-ins that answer for a person (input boxes, load
// cases, screen replies): answer lines are trimmed and compared in capitals,
// and what the stand-ins report goes to the host console.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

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

// A fixed-length text handed by the engine, cut at its first NUL and trimmed.
inline std::string answer_field(const char* text, std::int64_t length) {
    if (text == nullptr || length <= 0) return "";
    std::string s(text, static_cast<std::size_t>(length));
    const std::size_t nul = s.find('\0');
    if (nul != std::string::npos) s.resize(nul);
    return answer_trim(s);
}

// The parts of an answer line between its bars "|", as they stand (not
// trimmed); a line without a bar is one part.
inline std::vector<std::string> answer_fields(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t bar = line.find('|', start);
        fields.push_back(line.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos) return fields;
        start = bar + 1;
    }
}

// A trimmed answer text read whole by `convert` (std::strtod, std::strtof,
// or a whole-number reader of the same form): false, and `out` untouched,
// when the text is empty or holds more than the number.
template <class T, class Convert>
bool answer_number(const std::string& text, T& out, Convert convert) {
    const std::string t = answer_trim(text);
    char* end = nullptr;
    const auto v = convert(t.c_str(), &end);
    if (t.empty() || *end != '\0') return false;
    out = v;
    return true;
}

// Reads an answer file line by line: blank lines and lines beginning "#" are
// skipped, every other line goes trimmed, with its line number, to `take`,
// which returns false to stop. False when the file cannot be read (the
// console then gets `unreadable`) or when `take` stopped.
template <class Take>
bool read_answer_lines(const std::string& file, const std::string& unreadable, Take take) {
    std::ifstream in(file);
    if (!in) {
        answer_console(unreadable);
        return false;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        const std::string t = answer_trim(line);
        if (t.empty() || t[0] == '#') continue;
        if (!take(number, t)) return false;
    }
    return true;
}
