// Builds the RTF library's table of formula texts from its readable source.
//
//   equations SOURCE OUTPUT
//
// SOURCE (install/forms/equations.txt): comment lines beginning "#", blank
// lines, and one line per equation key: the 13-character key ("EQUATION"
// and five digits), blanks, and the formula text between double quotes,
// trailing blanks inside the quotes kept. A text is printable ASCII and at
// most 79 characters (one page line).
//
// OUTPUT (DAT/LAN/EQUATION.TAB of the install folder): one line per key,
// sorted by key: the key, one blank and the formula text as it stands,
// ended by LF. The RTF library reads it beside its template files.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

#include "tools/table_source.h"

namespace {

using table_source::fail;

constexpr std::size_t kKeyLength = 13;
constexpr std::size_t kTextLimit = 79;

bool is_key(const std::string& word) {
    if (word.size() != kKeyLength || word.rfind("EQUATION", 0) != 0) return false;
    for (std::size_t k = 8; k < kKeyLength; ++k)
        if (word[k] < '0' || word[k] > '9') return false;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: equations SOURCE OUTPUT\n");
        return 2;
    }
    table_source::g_source = argv[1];
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) fail("cannot be read");
    std::map<std::string, std::string> table;
    std::string line;
    while (std::getline(in, line)) {
        ++table_source::g_line;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::size_t first = line.find_first_not_of(' ');
        if (first == std::string::npos || line[first] == '#') continue;
        const std::string key = line.substr(first, kKeyLength);
        if (!is_key(key)) fail("not an equation key: " + line.substr(first, 20));
        const std::size_t open = line.find_first_not_of(' ', first + kKeyLength);
        const std::size_t close = line.find_last_of('"');
        if (open == first + kKeyLength || open == std::string::npos || line[open] != '"' || close == open)
            fail("the key needs a blank and its formula text between double quotes");
        if (line.find_first_not_of(' ', close + 1) != std::string::npos) fail("text after the closing quote");
        const std::string text = line.substr(open + 1, close - open - 1);
        if (text.size() > kTextLimit) fail("formula text longer than 79 characters");
        for (const char ch : text)
            if (ch < ' ' || ch > '~') fail("only printable ASCII characters (no TAB) may stand in a formula text");
        if (!table.emplace(key, text).second) fail("key given twice: " + key);
    }
    if (table.empty()) fail("holds no equation key");
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    for (const auto& [key, text] : table) out << key << ' ' << text << '\n';
    out.close();
    if (!out) {
        std::fprintf(stderr, "%s: cannot be written\n", argv[2]);
        return 1;
    }
    return 0;
}
