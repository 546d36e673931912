// The symbols a report's rows print and the values beside them, read part
// by part: a symbol one part prints with two values leaves the signer unable
// to tell which the calculation took.
#pragma once

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace part_symbols {

// A number as printed, with the step of its last digit.
struct Printed {
    double value = 0.0;
    double step = 1.0;
    std::string line;
};

inline Printed printed(const std::string& text, const std::string& line) {
    Printed p;
    p.value = std::strtod(text.c_str(), nullptr);
    const auto dot = text.find('.');
    p.step = dot == std::string::npos ? 1.0 : std::pow(10.0, -static_cast<double>(text.size() - dot - 1));
    p.line = line;
    return p;
}

// Two printings of one value agree to the coarser one's last digit.
inline bool same(const Printed& a, const Printed& b) {
    return std::fabs(a.value - b.value) <= 0.5 * std::max(a.step, b.step) + 1e-9 * std::fabs(a.value);
}

// The symbol a label ends with: a short token with a capital, a digit, a
// prime or a comma ("a", "aD", "FSB'", "hF,hub", "s2"); a label ending in a
// word ("Seating force") names no symbol. A label that is an expression
// ("Hub height H - x", "Da = di + 2 s1") is its own symbol.
inline std::string symbol_of(const std::string& label) {
    for (const char* op : {"=", "+", " - ", " x ", "/", "(", ")", "^", " at "})
        if (label.find(op) != std::string::npos) return label;
    // "Test of p1" is a value of its own, not p1.
    if (label.find(" of ") != std::string::npos) return label;
    const auto last = label.find_last_of(' ');
    const std::string token = last == std::string::npos ? label : label.substr(last + 1);
    if (last != std::string::npos) {
        const auto before = label.find_last_of(' ', last - 1);
        const std::size_t from = before == std::string::npos ? 0 : before + 1;
        const std::string factor = label.substr(from, last - from);
        if (!factor.empty() && factor.find_first_not_of("0123456789.") == std::string::npos) return label;
        // A product of symbols ("Moment F a", "Km S") is its own symbol.
        bool symbol = !factor.empty() && factor.size() <= 3 && std::isalpha(static_cast<unsigned char>(factor[0]));
        bool marked = false;
        for (char c : factor) marked = marked || std::isupper(static_cast<unsigned char>(c)) || c == '\'';
        if (symbol && marked && before != std::string::npos) return label.substr(from);
        if (symbol && marked && before == std::string::npos) return label;
    }
    if (token.empty() || token.size() > 7 || !std::isalpha(static_cast<unsigned char>(token[0])) || token.back() == '.')
        return {};
    bool marked = token.size() <= 2;
    for (char c : token)
        marked = marked || std::isupper(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) ||
                 c == '\'' || c == ',';
    return marked ? token : std::string{};
}

// The "symbol ..... value" pairs of one report line; a row that prints a
// second value without a label of its own (a design and a test column) is
// left out, as its columns name their symbols in the heading.
inline std::vector<std::pair<std::string, Printed>> labelled_values(const std::string& line) {
    static const std::regex pair(R"(([A-Za-z][^.]*?) ?\.{2,} *(-?[0-9]+(?:\.[0-9]+)?)(?![0-9.]) *([A-Za-z][A-Za-z/*^0-9]*)?)");
    std::vector<std::pair<std::string, Printed>> found;
    for (auto it = std::sregex_iterator(line.begin(), line.end(), pair); it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        // A label after a number ("Starting value 2.5 s") is part of an
        // expression the pattern cannot read whole.
        const std::string before = line.substr(0, static_cast<std::size_t>(m.position(0)));
        const auto end = before.find_last_not_of(' ');
        if (end != std::string::npos && std::isdigit(static_cast<unsigned char>(before[end]))) continue;
        const std::string rest = line.substr(static_cast<std::size_t>(m.position(0) + m.length(0)));
        const auto next = rest.find_first_not_of(' ');
        if (next != std::string::npos && (std::isdigit(static_cast<unsigned char>(rest[next])) || rest[next] == '-'))
            continue;
        // A value the line goes on to follow with words and a number and no
        // label of its own ("4 Do p ..... 4 Do p   117.5") is a formula
        // written out, not the symbol's value.
        if (rest.find("..") == std::string::npos && rest.find_first_of("0123456789") != std::string::npos) continue;
        const std::string symbol = symbol_of(m[1].str());
        if (!symbol.empty()) found.emplace_back(symbol, printed(m[2].str(), line));
    }
    return found;
}

// The symbols of each part and the values its rows print for them.
using Symbols = std::map<std::string, std::map<std::string, std::vector<Printed>>>;

// The symbols printed with two values on one part's pages.
inline std::vector<std::string> two_valued(const Symbols& parts) {
    std::vector<std::string> faults;
    for (const auto& [part, symbols] : parts)
        for (const auto& [symbol, values] : symbols)
            for (const Printed& v : values)
                if (!same(v, values.front())) {
                    faults.push_back(part + ": " + symbol + " printed as\n    " + values.front().line + "\n    " + v.line);
                    break;
                }
    return faults;
}

}  // namespace part_symbols
