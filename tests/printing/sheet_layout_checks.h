// Checks of a printed report's layout, made on the report and the PDF that
// the every-example text test already produces (no run of its own): no word
// set left of the report's first text column (a title moved into the
// margin), no label drawn into its value (two words of the .ZTO with a blank
// between them printed as one), and no material name cut inside a phrase
// ("carbon steel, K03" for K03506), and the MAWP list with its notes on one
// sheet.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace sheet_layout {

struct PdfWord {
    double x_min = 0;
    std::string text;
    int sheet = 0;
};

inline std::string command_output(const std::string& command) {
    std::string out;
    FILE* pipe = popen((command + " 2>/dev/null").c_str(), "r");
    if (pipe == nullptr) return out;
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    pclose(pipe);
    return out;
}

// Every word of the PDF with its left edge in points and its sheet
// (pdftotext -bbox, one call for the document).
inline std::vector<PdfWord> pdf_words(const std::string& pdf) {
    const std::string html = command_output("pdftotext -bbox \"" + pdf + "\" -");
    std::vector<PdfWord> words;
    int sheet = 0;
    std::size_t at = 0;
    for (;;) {
        const std::size_t page = html.find("<page ", at);
        const std::size_t word = html.find("<word ", at);
        if (word == std::string::npos) break;
        if (page != std::string::npos && page < word) {
            ++sheet;
            at = page + 6;
            continue;
        }
        const std::size_t close = html.find('>', word);
        const std::size_t end = html.find("</word>", close);
        if (close == std::string::npos || end == std::string::npos) break;
        const std::size_t x = html.find("xMin=\"", word);
        PdfWord w;
        w.x_min = x != std::string::npos && x < close ? std::strtod(html.c_str() + x + 6, nullptr) : 0.0;
        w.text = html.substr(close + 1, end - close - 1);
        w.sheet = sheet;
        words.push_back(w);
        at = end;
    }
    return words;
}

// The text lines of a .ZTO (before each line's TAB; markers and picture
// lines, which have none, left out).
inline std::vector<std::string> zto_lines(const std::string& zto) {
    std::vector<std::string> lines;
    std::istringstream in(zto);
    std::string line;
    while (std::getline(in, line)) {
        const std::size_t tab = line.find('\t');
        if (tab != std::string::npos) lines.push_back(line.substr(0, tab));
    }
    return lines;
}

inline bool letter(char ch) { return std::isalpha(static_cast<unsigned char>(ch)) != 0 || ch == '_'; }
inline bool digit(char ch) { return std::isdigit(static_cast<unsigned char>(ch)) != 0; }

// The A4 sheet of the printer: 12 mm of the 210 mm width kept free at each
// side, floor(4960 x 12/210) = 283 pixels at 600 per inch (33.96 pt), and
// 80 columns in the 4394 pixels within (6.591 pt each): the report's lines
// begin in column 1, at 40.55 pt.
constexpr double kFirstTextColumn = 283 * 0.12 + 4394.0 / 80 * 0.12;

// No word left of column 1 (half a point for the font's side bearing).
inline void expect_no_word_in_the_margin(const std::string& name, const std::vector<PdfWord>& words) {
    for (const PdfWord& w : words)
        EXPECT_GE(w.x_min, kFirstTextColumn - 0.5) << name << " sheet " << w.sheet << ": \"" << w.text << "\" at "
                                                   << w.x_min << " pt";
}

// Two words of a .ZTO line with blanks between them, a label ending in a
// letter and a value opening with a digit (or a value and the unit after
// it), never print as one word: "fact_c0.983", "tubesheet20000".
inline void expect_no_label_run_into_its_value(const std::string& name, const std::vector<std::string>& lines,
                                               const std::vector<PdfWord>& words) {
    std::set<std::string> joined, printed, written;
    for (const PdfWord& w : words) printed.insert(w.text);
    for (const std::string& line : lines) {
        std::vector<std::string> tokens;
        std::istringstream in(line);
        for (std::string token; in >> token;) tokens.push_back(token);
        written.insert(tokens.begin(), tokens.end());
        for (std::size_t k = 0; k + 1 < tokens.size(); ++k) {
            const char a = tokens[k].back(), b = tokens[k + 1].front();
            if ((letter(a) && digit(b)) || (digit(a) && letter(b))) joined.insert(tokens[k] + tokens[k + 1]);
        }
    }
    // A join written as one word somewhere in the report is no join.
    for (const std::string& both : joined)
        EXPECT_FALSE(printed.count(both) != 0 && written.count(both) == 0)
            << name << ": \"" << both << "\" printed as one word";
}

// The long names of the shipped material files.
inline const std::vector<std::string>& material_names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const char* file : {"N_ASME.txt", "N_EN.txt", "N_CODAP.txt", "N_QEL.txt"}) {
            std::ifstream in(std::string(QEL_SOURCE_DIR) + "/install/materials/" + file);
            std::string line;
            while (std::getline(in, line)) {
                if (line.rfind("  long ", 0) != 0) continue;
                std::string text = line.substr(7);
                while (!text.empty() && (text.back() == ' ' || text.back() == '\r')) text.pop_back();
                if (text.size() >= 20) out.push_back(text);
            }
        }
        return out;
    }();
    return names;
}

// A material name printed on a page stands whole, or shortened after one of
// its words (a narrow table column shows "SA-106 Gr. B seamless"), never
// cut inside a word ("carbon steel, K03" of K03506, "carbon st").
inline void expect_material_names_whole(const std::string& name, const std::vector<std::string>& lines) {
    constexpr std::size_t kKey = 16;
    for (const std::string& line : lines) {
        std::set<std::size_t> seen;
        for (const std::string& material : material_names()) {
            const std::size_t at = line.find(material.substr(0, kKey));
            if (at == std::string::npos || !seen.insert(at).second) continue;
            // The printed run: up to two blanks or the line's end.
            std::size_t end = line.find("  ", at);
            if (end == std::string::npos) end = line.size();
            std::string run = line.substr(at, end - at);
            while (!run.empty() && run.back() == ' ') run.pop_back();
            // Some shipped name opens with the run and goes on after a whole
            // word (or is the run); only a run that opens names is judged.
            bool opens_a_name = false, after_a_word = false;
            for (const std::string& other : material_names()) {
                if (other.rfind(run, 0) != 0) continue;
                opens_a_name = true;
                after_a_word = after_a_word || other.size() == run.size() || other[run.size()] == ' ' ||
                               other[run.size()] == ',';
            }
            EXPECT_TRUE(!opens_a_name || after_a_word)
                << name << ": \"" << run << "\" is a material name cut inside a word\n" << line;
        }
    }
}

// The MAWP list and the notes under it stand on one sheet of at most 62
// lines, from the list's title to the section's end (the notes once fell on
// the next sheet, away from their rows), where the list fits on one.
inline void expect_mawp_list_with_its_notes(const std::string& name, const std::string& zto) {
    std::vector<std::string> lines;
    std::istringstream in(zto);
    for (std::string line; std::getline(in, line);) lines.push_back(line.substr(0, line.find('\t')));
    const auto marker = [](const std::string& l) {
        return l.find("Page Break") != std::string::npos || l.find("Component Break") != std::string::npos ||
               l.rfind("[Section End]", 0) == 0;
    };
    const auto blank = [](const std::string& l) { return l.find_first_not_of(" \r") == std::string::npos; };
    std::size_t title = 0;
    while (title < lines.size() && lines[title].rfind(" MAXIMUM ALLOWABLE WORKING PRESSURE (MAWP)", 0) != 0) ++title;
    if (title == lines.size()) return;
    std::size_t start = title;  // the sheet's first line
    while (start > 0 && !marker(lines[start - 1])) --start;
    std::size_t end = title;  // the section's end
    while (end < lines.size() && lines[end].find("Component Break") == std::string::npos &&
           lines[end].rfind("[Section End]", 0) != 0)
        ++end;
    // A list and notes longer than a sheet go on: not judged.
    std::size_t inked = 0;
    for (std::size_t k = title; k < end; ++k) inked += !blank(lines[k]) && !marker(lines[k]) ? 1 : 0;
    if (inked > 60) return;
    std::size_t printed = 0, last_ink = 0;
    for (std::size_t k = start; k < end; ++k) {
        if (lines[k].rfind("[Section", 0) == 0) continue;
        if (lines[k].find("Page Break") != std::string::npos) {
            ADD_FAILURE() << name << ": a page break inside the MAWP list and its notes, line " << k + 1;
            return;
        }
        ++printed;
        if (!blank(lines[k])) last_ink = printed;
    }
    EXPECT_LE(last_ink, 62u) << name << ": the MAWP list's sheet holds " << last_ink << " lines";
}

// The three checks on one example's report and its PDF.
inline void check_sheet_layout(const std::string& name, const std::string& zto, const std::string& pdf) {
    const std::vector<PdfWord> words = pdf_words(pdf);
    ASSERT_FALSE(words.empty()) << name;
    const std::vector<std::string> lines = zto_lines(zto);
    expect_no_word_in_the_margin(name, words);
    expect_no_label_run_into_its_value(name, lines, words);
    expect_material_names_whole(name, lines);
    expect_mawp_list_with_its_notes(name, zto);
}

}  // namespace sheet_layout
