#include "services/failed_checks.h"

#include <cctype>
#include <cstdlib>
#include <fstream>

std::string message_texts_file(const std::string& install_folder) {
    return install_folder + "DAT/LAN/MESSAGES.ENG";
}

bool flags_failed_check(std::string_view line) {
    if (line.empty() || line[0] == '#') return false;
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) return false;
    std::size_t at = 0;
    while (at < colon && std::isdigit(static_cast<unsigned char>(line[at]))) ++at;
    if (at == 0) return false;
    // The words between the number and the colon, split at blanks as a
    // stream reads words.
    const std::string_view flags = line.substr(at, colon - at);
    const auto blank = [](char ch) { return std::isspace(static_cast<unsigned char>(ch)) != 0; };
    for (std::size_t from = 0; from < flags.size();) {
        while (from < flags.size() && blank(flags[from])) ++from;
        std::size_t to = from;
        while (to < flags.size() && !blank(flags[to])) ++to;
        if (flags.substr(from, to - from) == "check") return true;
        from = to;
    }
    return false;
}

std::set<std::int64_t> failed_check_numbers(const std::string& path) {
    std::set<std::int64_t> numbers;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);)
        if (flags_failed_check(line)) numbers.insert(std::strtoll(line.c_str(), nullptr, 10));
    return numbers;
}

bool message_is_failure(bool error, std::int64_t number, const std::set<std::int64_t>& failed_checks) {
    return error || failed_checks.count(number) != 0;
}

std::string listed_kind(std::string_view kind, bool failed_check) {
    if (failed_check && kind != "Error") return "Failed check";
    return std::string(kind);
}

int listed_kind_order(std::string_view listed) {
    constexpr std::string_view kOrder[] = {"Error", "Failed check", "Limit", "Warning", "Suggestion", "Note"};
    for (int i = 0; i < 6; ++i)
        if (listed == kOrder[i]) return i;
    return 6;
}
