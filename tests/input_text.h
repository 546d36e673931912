// Edits of an input interface file's text for tests that run a shipped
// example with one input changed.
#pragma once

#include <string>

// An input interface file's text without the scalar line of input item
// `item` (",<item>,<value>" at the line's end), e.g. the receiver example
// without its shell length; the text unchanged when no line sets it.
inline std::string without_item(const std::string& text, int item) {
    const std::string key = "," + std::to_string(item) + ",";
    std::string out;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        end = end == std::string::npos ? text.size() : end + 1;
        const std::string line = text.substr(start, end - start);
        const std::size_t at = line.rfind(key);
        const bool sets_item = line.rfind("\"[", 0) != 0 && at != std::string::npos &&
                               line.find(',', at + key.size()) == std::string::npos;
        if (!sets_item) out += line;
        start = end;
    }
    return out;
}
