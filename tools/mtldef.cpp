// Builds a default-material file: one direct-access record of 10000 bytes,
// 2500 little-endian 32-bit reals, row by row: 100 rows (default-material
// code 1..100) of 25 columns; element (code, column) is word
// (code - 1) x 25 + column.
//
//   mtldef SOURCE OUTPUT.PDA [MATERIALS...]
//
// Source grammar (one statement a line, "#" starts a comment):
//   code N           the row of default-material code N (1..100) follows
//   COLUMN VALUE     column 1..25 of that row holds VALUE
// Rows and columns not given hold 0; a column given twice in a row, or a row
// given twice, is an error.
//
// With MATERIALS (the readable ASME material source, "material NNNN" lines),
// every value of columns 2..25 from 1000 to 1999 must be one of its materials:
// column 1 is a diameter limit, every other column a material number.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tools/table_source.h"

using namespace table_source;

namespace {

constexpr int kRows = 100;
constexpr int kColumns = 25;

std::set<long> known_materials(const char* path) {
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "%s: cannot read the material source\n", path);
        std::exit(1);
    }
    std::set<long> out;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string word;
        long material = 0;
        if (fields >> word && word == "material" && fields >> material) out.insert(material);
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: mtldef SOURCE OUTPUT [MATERIALS...]\n");
        return 2;
    }
    g_source = argv[1];
    std::ifstream in(g_source);
    if (!in) fail("cannot read the source");
    // Every material number of the file must be a material of the sources
    // named (the ASME set, the EN set and the families' sets).
    std::set<long> materials;
    for (int a = 3; a < argc; ++a) {
        const std::set<long> more = known_materials(argv[a]);
        materials.insert(more.begin(), more.end());
    }

    std::vector<float> words(kRows * kColumns, 0.0f);
    std::vector<bool> given(words.size(), false);
    std::vector<bool> row_seen(kRows + 1, false);
    long row = 0;
    std::string line;
    while (std::getline(in, line)) {
        ++g_line;
        const std::size_t hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        std::istringstream fields(line);
        std::string first, second, extra;
        if (!(fields >> first)) continue;
        if (!(fields >> second) || (fields >> extra)) fail("expected two fields");
        if (first == "code") {
            row = whole(second, "code");
            if (row < 1 || row > kRows) fail("code outside 1..100: " + second);
            if (row_seen[static_cast<std::size_t>(row)]) fail("code " + second + " given twice");
            row_seen[static_cast<std::size_t>(row)] = true;
            continue;
        }
        if (row == 0) fail("a column before the first code");
        const long column = whole(first, "column");
        if (column < 1 || column > kColumns) fail("column outside 1..25: " + first);
        const double value = number(second);
        if (column > 1 && value >= 1000.0 && argc > 3 &&
            materials.count(static_cast<long>(value)) == 0)
            fail("material " + second + " is not in the material source");
        const std::size_t word = static_cast<std::size_t>((row - 1) * kColumns + column - 1);
        if (given[word]) fail("column " + first + " given twice");
        given[word] = true;
        words[word] = static_cast<float>(value);
    }

    return write_le_floats(argv[2], words);
}
