// The names of a form's fields. A template that page code fills by name lists
// its fields in its head, one name per mark in the marks' reading order, on
// comment lines beginning ";; fields:":
//
//   ;; fields: ref pass unit[4] 8( Q2 Q3 Fm sigma sigma-mark sigma-allow
//   ;; fields: tau tau-mark tau-allow ) legend
//
// "unit[4]" stands for four marks named unit, "8(" ... ")" (a blank after
// the "(") for the group of names eight times over. A name may name several marks: they take the
// values bound to it in order. Header-only, so that the form converter (a
// build-time tool that links nothing of the engine) checks the lists with
// the same reading the pages resolve them with.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace form_fields {

inline constexpr std::string_view kListPrefix = ";; fields:";
// At most this many repeats of a name or a group: a form holds 24 lines.
inline constexpr int kRepeatLimit = 200;

// A name is printable ASCII without blanks, and none of the characters the
// list's own syntax or a C++ string literal would read.
inline bool valid_name(std::string_view name) {
    if (name.empty()) return false;
    for (const char ch : name)
        if (ch <= ' ' || ch > '~' || ch == '"' || ch == '\\' || ch == '(' || ch == ')' || ch == '[' || ch == ']')
            return false;
    return true;
}

// A repeat count: decimal digits, 1 to kRepeatLimit; 0 when the text is not one.
inline int repeat_count(std::string_view digits) {
    if (digits.empty() || digits.size() > 3) return 0;
    int n = 0;
    for (const char ch : digits) {
        if (ch < '0' || ch > '9') return 0;
        n = n * 10 + (ch - '0');
    }
    return n >= 1 && n <= kRepeatLimit ? n : 0;
}

// The names of `list` (the text after the prefixes, lines joined by blanks),
// one per mark. `problem` := what is wrong with the list, empty when nothing.
// As std::string_view, the names are views into `list`.
template <class Name = std::string>
std::vector<Name> expand_list(std::string_view list, std::string& problem) {
    std::vector<Name> names;
    std::vector<Name> group;
    int group_repeats = 0;
    bool in_group = false;
    std::size_t at = 0;
    problem.clear();
    while (problem.empty()) {
        at = list.find_first_not_of(' ', at);
        if (at == std::string_view::npos) break;
        std::size_t end = list.find(' ', at);
        if (end == std::string_view::npos) end = list.size();
        std::string_view token = list.substr(at, end - at);
        at = end;
        if (token.size() >= 2 && token.back() == '(') {
            if (in_group) problem = "a group inside a group";
            group_repeats = repeat_count(token.substr(0, token.size() - 1));
            if (group_repeats == 0) problem = "a group's count is not 1 to 200: " + std::string(token);
            in_group = true;
            group.clear();
            continue;
        }
        bool closes = false;
        if (token.back() == ')') {
            if (!in_group) problem = "a ')' without its group";
            closes = true;
            token.remove_suffix(1);
        }
        int repeats = 1;
        if (!token.empty() && token.back() == ']') {
            const std::size_t open = token.find('[');
            repeats = open == std::string_view::npos ? 0
                                                     : repeat_count(token.substr(open + 1, token.size() - open - 2));
            if (repeats == 0) problem = "a name's count is not 1 to 200: " + std::string(token);
            else token = token.substr(0, open);
        }
        if (!token.empty() || !closes) {
            if (!valid_name(token)) problem = "not a field name: \"" + std::string(token) + "\"";
            std::vector<Name>& into = in_group ? group : names;
            for (int k = 0; k < repeats; ++k) into.emplace_back(token);
        }
        if (closes && in_group) {
            for (int k = 0; k < group_repeats; ++k) names.insert(names.end(), group.begin(), group.end());
            in_group = false;
        }
    }
    if (problem.empty() && in_group) problem = "a group without its ')'";
    if (!problem.empty()) names.clear();
    return names;
}

// The list text of a template: its comment lines that begin with the
// prefix, the rest of each joined by blanks; `found` := whether it has one.
inline std::string list_text(const std::vector<std::string>& comment_lines, bool& found) {
    std::string text;
    found = false;
    for (const std::string& line : comment_lines)
        if (line.rfind(kListPrefix, 0) == 0) {
            found = true;
            text += ' ';
            text += line.substr(kListPrefix.size());
        }
    return text;
}

// The value marks of one page line ("{", "}", "`", "~" in columns 1-79).
inline int line_marks(std::string_view line) {
    constexpr std::size_t kMarkColumns = 79;
    int marks = 0;
    for (std::size_t k = 0; k < line.size() && k < kMarkColumns; ++k)
        if (line[k] == '{' || line[k] == '}' || line[k] == '`' || line[k] == '~') ++marks;
    return marks;
}

}  // namespace form_fields
