// Builds one standard data table (a direct-access file of one record of
// 32-bit little-endian reals) from its readable source.
//
//   stdtables SOURCE OUTPUT.PDA
//
// Source grammar (one statement a line, "#" starts a comment):
//   record BYTES          the record length in bytes (a multiple of 4), first
//   WORD VALUE            word WORD (from 1) holds VALUE
//   FIRST-LAST VALUE      words FIRST to LAST all hold VALUE
//   WORD V1 V2 ...        consecutive words from WORD hold V1, V2, ... (a
//                         table row)
// A VALUE is a decimal number or a fraction "N/D" (1/16). Words not given
// hold 0; a word given twice is an error.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/table_source.h"

using namespace table_source;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: stdtables SOURCE OUTPUT\n");
        return 2;
    }
    g_source = argv[1];
    std::ifstream in(g_source);
    if (!in) fail("cannot read the source");

    std::vector<float> words;
    std::vector<bool> given;
    std::string line;
    while (std::getline(in, line)) {
        ++g_line;
        const std::size_t hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        std::istringstream fields(line);
        std::string first, second, extra;
        if (!(fields >> first)) continue;
        if (!(fields >> second)) fail("expected a value");
        std::vector<std::string> more;
        while (fields >> extra) more.push_back(extra);
        if (first == "record") {
            if (!more.empty()) fail("expected two fields");
            const long bytes = whole(second, "record length");
            if (!words.empty() || bytes <= 0 || bytes % 4 != 0) fail("bad or repeated record length");
            words.assign(static_cast<std::size_t>(bytes / 4), 0.0f);
            given.assign(words.size(), false);
            continue;
        }
        if (words.empty()) fail("the record length comes first");
        if (!more.empty()) {
            // A row of values from word `first` on.
            if (first.find('-') != std::string::npos) fail("a range takes one value");
            more.insert(more.begin(), second);
            const long from = whole(first, "word number");
            const long to = from + static_cast<long>(more.size()) - 1;
            if (from < 1 || to > static_cast<long>(words.size())) fail("row outside the record: " + first);
            for (long w = from; w <= to; ++w) {
                if (given[static_cast<std::size_t>(w - 1)]) fail("word " + std::to_string(w) + " given twice");
                given[static_cast<std::size_t>(w - 1)] = true;
                words[static_cast<std::size_t>(w - 1)] = static_cast<float>(number(more[static_cast<std::size_t>(w - from)]));
            }
            continue;
        }
        const std::size_t dash = first.find('-');
        const long from = whole(first.substr(0, dash), "word number");
        const long to = dash == std::string::npos ? from : whole(first.substr(dash + 1), "word number");
        if (from < 1 || to < from || to > static_cast<long>(words.size())) fail("word outside the record: " + first);
        const float value = static_cast<float>(number(second));
        for (long w = from; w <= to; ++w) {
            if (given[static_cast<std::size_t>(w - 1)]) fail("word " + std::to_string(w) + " given twice");
            given[static_cast<std::size_t>(w - 1)] = true;
            words[static_cast<std::size_t>(w - 1)] = value;
        }
    }
    if (words.empty()) fail("no record length");

    return write_le_floats(argv[2], words);
}
