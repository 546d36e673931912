// Builds one vocabulary file (80-character text records) from its readable
// sources.
//
//   vocab OUTPUT NAME [SOURCE...] [--names FILE FIRST_RECORD]
//
// NAME is one of the vocabularies of common/vocabulary_layouts.h; it gives
// the number of records and the width kept of each. Source grammar (see
// install/vocabulary/README.md): one record a line, "NNN: text" (record NNN,
// the text after the colon and one blank); lines beginning "#" and empty
// lines are ignored. --names adds a list of names in the same grammar whose
// entry n becomes record FIRST_RECORD + n - 1. A text longer than its
// record's kept width, a record outside the vocabulary and a record given
// twice are errors. Records not given are blank.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "common/vocabulary_layouts.h"

namespace {

[[noreturn]] void fail(const std::string& where, int line, const std::string& what) {
    std::fprintf(stderr, "%s:%d: %s\n", where.c_str(), line, what.c_str());
    std::exit(1);
}

struct Vocabulary {
    const VocabularyLayout* layout;
    std::vector<std::string> records;
    std::vector<bool> given;
};

void read_source(Vocabulary& v, const std::string& path, long first_record) {
    std::ifstream in(path);
    if (!in) fail(path, 0, "cannot read the source");
    std::string line;
    int n = 0;
    while (std::getline(in, line)) {
        ++n;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        const std::size_t colon = line.find(':');
        if (colon == std::string::npos) fail(path, n, "expected \"NNN: text\"");
        char* end = nullptr;
        const std::string number = line.substr(0, colon);
        const long entry = std::strtol(number.c_str(), &end, 10);
        if (number.empty() || *end != '\0' || entry < 1) fail(path, n, "bad record number: " + number);
        std::string text = line.substr(colon + 1);
        if (!text.empty() && text[0] == ' ') text.erase(0, 1);
        while (!text.empty() && text.back() == ' ') text.pop_back();
        const long record = first_record + entry - 1;
        const VocabularyPlace place = vocabulary_place(v.layout->segments, record);
        if (place.width == 0) fail(path, n, "record " + std::to_string(record) + " is outside the vocabulary");
        if (static_cast<int>(text.size()) > place.width)
            fail(path, n, "the text is longer than the " + std::to_string(place.width) + " characters of record " +
                              std::to_string(record));
        if (v.given[static_cast<std::size_t>(record - 1)]) fail(path, n, "record " + std::to_string(record) + " given twice");
        v.given[static_cast<std::size_t>(record - 1)] = true;
        v.records[static_cast<std::size_t>(record - 1)] = text;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: vocab OUTPUT NAME [SOURCE...] [--names FILE FIRST_RECORD]\n");
        return 2;
    }
    Vocabulary v;
    v.layout = find_vocabulary_layout(argv[2]);
    if (v.layout == nullptr) fail(argv[2], 0, "not a vocabulary of the layout table");
    v.records.assign(static_cast<std::size_t>(v.layout->records()), std::string());
    v.given.assign(v.records.size(), false);
    for (int i = 3; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--names") {
            if (i + 2 >= argc) fail(arg, 0, "--names takes a file and a first record");
            read_source(v, argv[i + 1], std::strtol(argv[i + 2], nullptr, 10));
            i += 2;
        } else {
            read_source(v, arg, 1);
        }
    }

    std::ofstream out(argv[1], std::ios::binary);
    for (const std::string& r : v.records) {
        std::string line = r;
        line.resize(kVocabularyRecordWidth, ' ');
        out << line << "\n";
    }
    if (!out) fail(argv[1], 0, "cannot write");
    return 0;
}
