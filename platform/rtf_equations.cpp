#include "platform/rtf_equations.h"

#include <fstream>
#include <map>

#include "platform/answer_text.h"

namespace {

constexpr std::size_t kKeyLength = 13;
constexpr const char* kTableName = "EQUATION.TAB";

// Where a key starts in `line` at or after `from`; npos when none.
std::size_t find_key(const std::string& line, std::size_t from) {
    for (std::size_t at = line.find("EQUATION", from); at != std::string::npos; at = line.find("EQUATION", at + 1)) {
        if (at + kKeyLength > line.size()) return std::string::npos;
        bool digits = true;
        for (std::size_t k = at + 8; k < at + kKeyLength; ++k) digits = digits && line[k] >= '0' && line[k] <= '9';
        if (digits) return at;
    }
    return std::string::npos;
}

std::map<std::string, std::string> read_table(const std::string& path) {
    std::map<std::string, std::string> table;
    std::ifstream in(path, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() > kKeyLength && line[kKeyLength] == ' ')
            table.emplace(line.substr(0, kKeyLength), line.substr(kKeyLength + 1));
    }
    return table;
}

// `line` with the key at `at` replaced by `text`; `next` becomes the column
// after the text.
std::string with_text(const std::string& line, std::size_t at, const std::string& text, std::size_t& next) {
    std::size_t rest = at + kKeyLength;
    while (rest < line.size() && line[rest] == ' ') ++rest;
    std::string out = line.substr(0, at) + text;
    next = out.size();
    if (rest >= line.size()) return out;
    if (out.size() <= rest) return out + std::string(rest - out.size(), ' ') + line.substr(rest);
    return out + ' ' + line.substr(rest);
}

}  // namespace

std::string rtf_template_folder(const std::string& template_path) {
    const std::size_t cut = template_path.find_last_of("/\\");
    return cut == std::string::npos ? std::string() : template_path.substr(0, cut + 1);
}

void show_equation_texts(std::vector<std::string>& lines, const std::string& folder) {
    std::map<std::string, std::string> table;
    bool read = false;
    for (std::string& line : lines) {
        for (std::size_t at = find_key(line, 0); at != std::string::npos;) {
            if (!read) {
                table = read_table(folder + kTableName);
                read = true;
            }
            const std::string key = line.substr(at, kKeyLength);
            const auto found = table.find(key);
            if (found == table.end()) {
                answer_console("*** RTF report: no formula text for the equation key " + key + " in " + folder +
                               kTableName + "; the page shows the key");
                at = find_key(line, at + kKeyLength);
                continue;
            }
            std::size_t next = 0;
            line = with_text(line, at, found->second, next);
            at = find_key(line, next);
        }
        line.erase(line.find_last_not_of(' ') + 1);
    }
}
