// Builds the form files of one form family from its readable templates.
//
//   formfiles FAMILY LANG SOURCE_FOLDER OUTPUT_FOLDER
//
// SOURCE_FOLDER holds one template per form key, named <KEY>.txt ("B_DN0093.txt"
// is form 93 of family B_DN; form numbers 1..200). A template is plain text:
// comment lines beginning ";;" at its top, then the two header lines of the
// form and up to 24 page lines, each at most 80 characters of printable ASCII
// (column 80 is the line's control character). See install/forms/README.md.
//
// Writes into OUTPUT_FOLDER:
//   FAMILY.LANG      the form texts one after the other; each is its two
//                    header lines and 24 page lines, trailing blanks removed,
//                    every line ended by LF, at most 2050 bytes
//   FAMILYINDX.LANG  int32 little-endian E(0)..E(K-1), K the highest form
//                    number: E(0) = 0, E(n) the offset of the last byte of
//                    form n. A form number without a template gets
//                    E(n) = E(n-1) (-1 for form 1): its last byte lies before
//                    its first, so the reader finds no form there.
//   FAMILY.RLANG     the RTF library's template file: for each form a line
//                    "#FORM <KEY>" and the form's lines
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "report/form_field_list.h"

namespace fs = std::filesystem;

namespace {

constexpr int kLineLimit = 80;
constexpr int kPageLines = 24;
constexpr int kFormTextLimit = 2050;
constexpr int kIndexLimit = 200;

[[noreturn]] void fail(const std::string& where, const std::string& what) {
    std::fprintf(stderr, "%s: %s\n", where.c_str(), what.c_str());
    std::exit(1);
}

std::string trimmed(const std::string& line) {
    const std::size_t end = line.find_last_not_of(' ');
    return end == std::string::npos ? "" : line.substr(0, end + 1);
}

// A template that lists its fields by name (report/form_field_list.h) names
// each of its marks once, in reading order: a list that reads wrongly or
// names more or fewer fields than the page lines have marks is refused.
void check_field_list(const fs::path& path, const std::vector<std::string>& comments,
                      const std::vector<std::string>& lines) {
    bool found = false;
    const std::string list = form_fields::list_text(comments, found);
    if (!found) return;
    std::string problem;
    const std::vector<std::string> names = form_fields::expand_list(list, problem);
    if (!problem.empty()) fail(path.string(), "field list: " + problem);
    int marks = 0;
    for (std::size_t k = 2; k < lines.size(); ++k) marks += form_fields::line_marks(lines[k]);
    if (static_cast<int>(names.size()) != marks)
        fail(path.string(), "the field list names " + std::to_string(names.size()) + " fields for " +
                                std::to_string(marks) + " marks");
}

// The form text of one template file.
std::string form_text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) fail(path.string(), "cannot be read");
    std::vector<std::string> lines;
    std::vector<std::string> comments;
    std::string line;
    bool in_comments = true;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (in_comments && line.rfind(";;", 0) == 0) {
            comments.push_back(line);
            continue;
        }
        in_comments = false;
        const std::string where = path.string() + ":" + std::to_string(number);
        if (line.size() > static_cast<std::size_t>(kLineLimit))
            fail(where, "line longer than 80 characters");
        for (const char ch : line)
            if (ch < ' ' || ch > '~') fail(where, "only printable ASCII characters (no TAB) may stand in a form");
        lines.push_back(trimmed(line));
    }
    // Trailing empty lines of the file are not page lines.
    while (lines.size() > 2 && lines.back().empty()) lines.pop_back();
    if (lines.size() < 2) fail(path.string(), "a form needs its two header lines");
    if (lines.size() > static_cast<std::size_t>(2 + kPageLines)) fail(path.string(), "more than 24 page lines");
    check_field_list(path, comments, lines);
    lines.resize(2 + kPageLines);
    std::string text;
    for (const std::string& l : lines) text += l + "\n";
    if (text.size() > static_cast<std::size_t>(kFormTextLimit))
        fail(path.string(), "form text of " + std::to_string(text.size()) +
                                " bytes; a form holds at most 2050 (shorten lines or their trailing text)");
    return text;
}

void put_i32(std::string& out, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int k = 0; k < 4; ++k) out += static_cast<char>((bits >> (8 * k)) & 0xFF);
}

void write_file(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out) fail(path.string(), "cannot be written");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: formfiles FAMILY LANG SOURCE_FOLDER OUTPUT_FOLDER\n");
        return 2;
    }
    const std::string family = argv[1];
    const std::string language = argv[2];
    const fs::path source = argv[3];
    const fs::path output = argv[4];
    if (family.size() != 4) fail(family, "a form family has four characters");
    if (language.size() != 3) fail(language, "a language code has three letters");

    std::map<int, std::string> forms;  // form number -> form text
    for (const auto& entry : fs::directory_iterator(source)) {
        const fs::path path = entry.path();
        if (!entry.is_regular_file() || path.extension() != ".txt") continue;
        const std::string key = path.stem().string();
        const bool digits = key.size() == 8 && std::all_of(key.begin() + 4, key.end(), [](char ch) {
                                return std::isdigit(static_cast<unsigned char>(ch)) != 0;
                            });
        if (!digits || key.substr(0, 4) != family)
            fail(path.string(), "a template is named by its form key: " + family + "NNNN.txt");
        const int number = std::stoi(key.substr(4));
        if (number < 1 || number > kIndexLimit) fail(path.string(), "form numbers run from 1 to 200");
        forms[number] = form_text(path);
    }
    if (forms.empty()) fail(source.string(), "no templates");

    const int count = forms.rbegin()->first;
    std::string file;
    std::string index;
    std::string rtf;
    put_i32(index, 0);  // E(0)
    std::int64_t last_byte = -1;
    for (int n = 1; n <= count; ++n) {
        const auto form = forms.find(n);
        if (form != forms.end()) {
            file += form->second;
            last_byte = static_cast<std::int64_t>(file.size()) - 1;
            char key[16];
            std::snprintf(key, sizeof key, "%s%04d", family.c_str(), n);
            rtf += std::string("#FORM ") + key + "\n" + form->second;
        }
        if (n < count) put_i32(index, static_cast<std::int32_t>(last_byte));
    }
    write_file(output / (family + "." + language), file);
    write_file(output / (family + "INDX." + language), index);
    write_file(output / (family + ".R" + language), rtf);
    return 0;
}
