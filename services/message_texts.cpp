#include "services/message_texts.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "services/failed_checks.h"
#include "services/file_lines.h"

std::string trimmed(std::string_view text) {
    const auto end_blank = [](char ch) { return ch == ' ' || ch == '\r' || ch == '\n'; };
    std::size_t first = 0, last = text.size();
    while (first < last && end_blank(text[first])) ++first;
    while (last > first && end_blank(text[last - 1])) --last;
    return std::string(text.substr(first, last - first));
}

namespace {

// A value as the report would show it: up to six significant digits.
std::string value_text(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.6g", v);
    return buffer;
}

// The unit of each kind in unit systems 1 (US customary), 2 (SI) and 3
// (metric), as the report's unit labels name them. Pressures reach the rules
// in the stress unit; a side pressure stays in the input's pressure unit
// under the AD 2000 rules (design code 3).
struct UnitKind {
    const char* kind;
    const char* unit[3];
};
constexpr UnitKind kUnitKinds[] = {
    {"length", {"in", "mm", "mm"}},
    {"stress", {"psi", "N/mm2", "kgf/mm2"}},
    {"pressure", {"psi", "N/mm2", "kgf/mm2"}},
    {"side-pressure", {"psi", "N/mm2", "kgf/mm2"}},
    {"temperature", {"F", "C", "C"}},
    {"force", {"lbf", "N", "kgf"}},
    {"moment", {"lbf*in", "N*mm", "kgf*mm"}},
    {"area", {"in2", "mm2", "mm2"}},
    // A force per length: a pressure times a diameter (P x di of a flange).
    {"line-load", {"lbf/in", "N/mm", "kgf/mm"}},
};
constexpr const char* kSidePressureCode3[] = {"psi", "bar", "kgf/cm2"};
constexpr int kUnitSystems = 3;
constexpr int kAdDesignCode = 3;
constexpr const char* kNotComputed = "(a value that could not be computed)";

}  // namespace

std::string value_with_unit(double value, const std::string& kind, int units, int design_code) {
    // A value the run could not compute says so, whatever its kind.
    if (!std::isfinite(value)) return kNotComputed;
    // "<kind>/<n>": the message carries n times the value.
    std::string name = kind;
    const std::size_t slash = kind.find('/');
    if (slash != std::string::npos) {
        name = kind.substr(0, slash);
        const double divisor = std::atof(kind.c_str() + slash + 1);
        if (divisor != 0.0) value /= divisor;
    }
    const UnitKind* found = nullptr;
    for (const UnitKind& k : kUnitKinds)
        if (!name.empty() && name == k.kind) found = &k;
    if (found == nullptr) return value_text(value);
    char buffer[48];
    // Halves away from zero, as the report's pages round (51776.5 is 51777).
    if (std::fabs(value) >= 1000.0) std::snprintf(buffer, sizeof buffer, "%.0f", std::round(value));
    else std::snprintf(buffer, sizeof buffer, "%.4g", value);
    const int system = units >= 1 && units <= kUnitSystems ? units : 1;
    const bool input_pressure = name == "side-pressure" && design_code == kAdDesignCode;
    return std::string(buffer) + " " + (input_pressure ? kSidePressureCode3 : found->unit)[system - 1];
}

const std::string& MessageText::text_for(int component) const {
    for (const ForComponents& own : for_components)
        if (std::find(own.components.begin(), own.components.end(), component) != own.components.end())
            return own.text;
    return text;
}

const MessageText& MessageTexts::operator[](std::int64_t number) const {
    static const MessageText kNone;
    const auto at = std::lower_bound(given_.begin(), given_.end(), number,
                                     [](const std::pair<int, MessageText>& g, std::int64_t n) { return g.first < n; });
    return at != given_.end() && at->first == number ? at->second : kNone;
}

namespace {

using Numbered = std::vector<std::pair<int, MessageText>>;

// Where `number` stands or would stand in `texts` (ordered by number).
Numbered::iterator place(Numbered& texts, int number) {
    return std::lower_bound(texts.begin(), texts.end(), number,
                            [](const std::pair<int, MessageText>& g, int n) { return g.first < n; });
}

bool holds(Numbered& texts, int number) {
    const auto at = place(texts, number);
    return at != texts.end() && at->first == number;
}

// The entry of `number` in `texts`, made empty where there is none.
MessageText& entry(Numbered& texts, int number) {
    const auto at = place(texts, number);
    if (at != texts.end() && at->first == number) return at->second;
    return texts.insert(at, {number, MessageText{}})->second;
}

// One line of the file for message `number`, `after_number` and `colon` its
// places, into the number's entry.
void read_message_line(std::string_view line, std::size_t after_number, std::size_t colon, MessageText& entry) {
    // Before the colon: "check" and "units=<kind>,<kind>", in any order.
    // The report's list of failures reads the flag by the same function.
    MessageText t{trimmed(line.substr(colon + 1)), flags_failed_check(line), "", "", {}};
    const std::string_view flags = line.substr(after_number, colon - after_number);
    constexpr std::string_view units = "units=";
    constexpr std::string_view components = "components=";
    std::vector<int> senders;
    const auto blank = [](char ch) { return std::isspace(static_cast<unsigned char>(ch)) != 0; };
    for (std::size_t from = 0; from < flags.size();) {
        while (from < flags.size() && blank(flags[from])) ++from;
        std::size_t to = from;
        while (to < flags.size() && !blank(flags[to])) ++to;
        const std::string_view word = flags.substr(from, to - from);
        from = to;
        if (word.empty()) break;
        if (word.substr(0, components.size()) == components) {
            const std::string_view list = word.substr(components.size());
            for (std::size_t c = 0; c < list.size();) {
                const std::size_t comma = std::min(list.find(',', c), list.size());
                if (comma > c) senders.push_back(std::atoi(std::string(list.substr(c, comma - c)).c_str()));
                c = comma + 1;
            }
        }
        if (word.substr(0, units.size()) != units) continue;
        const std::string_view kinds = word.substr(units.size());
        const std::size_t comma = kinds.find(',');
        t.kind1 = std::string(kinds.substr(0, comma));
        if (comma != std::string_view::npos) t.kind2 = std::string(kinds.substr(comma + 1));
    }
    // A line naming its senders adds their text; the number's own line
    // gives the rest and keeps the senders' texts read before it.
    if (!senders.empty()) {
        entry.for_components.push_back({std::move(senders), std::move(t.text)});
        return;
    }
    t.for_components = std::move(entry.for_components);
    entry = std::move(t);
}

// The lines of the file at `path` for the numbers `wanted` (ordered), into
// their entries of `texts`; the lines of other numbers are only skipped.
void read_message_texts(const std::string& path, const std::vector<int>& wanted, Numbered& texts) {
    FileLines file(path);
    for (std::string_view line; file.next(line);) {
        if (line.empty() || line[0] == '#') continue;
        // The line's number as strtol reads it: blanks, a sign, digits.
        std::size_t at = 0;
        while (at < line.size() && std::isspace(static_cast<unsigned char>(line[at])) != 0) ++at;
        const bool minus = at < line.size() && line[at] == '-';
        if (at < line.size() && (line[at] == '-' || line[at] == '+')) ++at;
        const std::size_t digits = at;
        long number = 0;
        for (; at < line.size() && line[at] >= '0' && line[at] <= '9'; ++at)
            if (number <= kLargestMessage) number = number * 10 + (line[at] - '0');
        if (at == digits || (minus && number != 0) || number > kLargestMessage) continue;
        if (!std::binary_search(wanted.begin(), wanted.end(), static_cast<int>(number))) continue;
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos || at > colon) continue;
        read_message_line(line, at, colon, entry(texts, static_cast<int>(number)));
    }
}

// The texts of the numbers asked in this process, with the identity, size
// and times their file had: a number's lines, read once, serve every later
// run while the file stays as it was (the host's list and the engine's
// report alike). A number the file does not give is kept with an empty text.
struct KeptTexts {
    bool read = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{}, changed{};
    Numbered texts;
};

bool same_time(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

}  // namespace

MessageTexts load_message_texts(const std::string& install, const std::vector<int>& numbers) {
    static KeptTexts kept;
    std::vector<int> asked;
    for (const int n : numbers)
        if (n >= 0 && n <= kLargestMessage) asked.push_back(n);
    std::sort(asked.begin(), asked.end());
    asked.erase(std::unique(asked.begin(), asked.end()), asked.end());

    const std::string path = message_texts_file(install);
    struct stat st{};
    const bool found = ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    const bool same = found && kept.read && kept.device == st.st_dev && kept.inode == st.st_ino &&
                      kept.size == st.st_size && same_time(kept.modified, st.st_mtim) &&
                      same_time(kept.changed, st.st_ctim);
    if (!same) kept.texts.clear();
    std::vector<int> missing;
    for (const int n : asked)
        if (!holds(kept.texts, n)) missing.push_back(n);
    if (!missing.empty()) {
        for (const int n : missing) entry(kept.texts, n);
        read_message_texts(path, missing, kept.texts);
        // A file missing or changed while read is read again next time.
        struct stat after{};
        kept.read = found && ::stat(path.c_str(), &after) == 0 && after.st_ino == st.st_ino &&
                    after.st_size == st.st_size && same_time(after.st_mtim, st.st_mtim);
        kept.device = st.st_dev;
        kept.inode = st.st_ino;
        kept.size = st.st_size;
        kept.modified = st.st_mtim;
        kept.changed = st.st_ctim;
    }
    MessageTexts texts;
    texts.given_.reserve(asked.size());
    for (const int n : asked) texts.given_.emplace_back(n, entry(kept.texts, n));
    return texts;
}

std::string text_with_values(std::string text, const MessageText& t, double value1, double value2, int units,
                             int design_code, std::int64_t load_case, std::int64_t condition) {
    const std::string first = value_with_unit(value1, t.kind1, units, design_code);
    const std::string second = value_with_unit(value2, t.kind2, units, design_code);
    static const char* const kConditions[] = {"", ", corroded", ", uncorroded"};
    const std::string the_case =
        "load case " + std::to_string(load_case) + (condition >= 1 && condition <= 2 ? kConditions[condition] : "");
    for (const auto& [mark, value] : {std::pair{"%1", &first}, std::pair{"%2", &second}, std::pair{"%3", &the_case}})
        for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value->size()))
            text.replace(at, 2, *value);
    return text;
}
