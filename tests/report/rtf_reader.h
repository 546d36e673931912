// Reading an RTF document as a reader of RTF sees it, for the tests of the
// RTF report.
#pragma once

#include <cctype>
#include <set>
#include <string>
#include <vector>

// What a reader of RTF sees in a document: its pages, each a list of
// paragraphs of plain text. Parsing fails on unbalanced groups, text outside
// the document group, malformed escapes and control words an RTF reader
// would not know.
struct RtfText {
    std::vector<std::vector<std::string>> pages{{}};
    // The font (the number of its \f) of each paragraph of each page.
    std::vector<std::vector<int>> fonts{{}};
    // The page foot's text, fields shown by their instruction ("PAGE").
    std::string footer;
    std::string error;
};

inline RtfText read_rtf(const std::string& rtf) {
    static const std::set<std::string> known = {
        "rtf",  "ansi",  "ansicpg", "deff",  "fonttbl", "f",     "fmodern", "fswiss", "fcharset", "info",
        "title", "paperw", "paperh", "margl", "margr",   "margt", "margb",   "pard",   "plain",    "fs",
        "sl",   "slmult", "par",     "page",  "keepn",   "b",     "sb",      "sa",     "outlinelevel",
        "footer", "tqr", "tx", "tab", "field", "fldinst", "fldrslt"};
    static const std::set<std::string> destinations = {"fonttbl", "info"};
    int footer_depth = 0;  // the group depth of the page foot, 0 outside it
    RtfText out;
    if (rtf.rfind("{\\rtf1", 0) != 0) {
        out.error = "does not begin with {\\rtf1";
        return out;
    }
    std::vector<bool> skipping;  // per open group: its text is not shown
    std::string paragraph;
    int font = 0;
    std::size_t i = 0;
    bool closed = false;
    bool ignorable = false;  // "\\*" just read: an unknown destination that follows is skipped, group and all
    while (i < rtf.size()) {
        const char ch = rtf[i];
        if (closed) {
            if (ch != '\n' && ch != '\r' && ch != ' ') out.error = "text after the document group";
            ++i;
            continue;
        }
        if (ch == '{') {
            skipping.push_back(!skipping.empty() && skipping.back());
            ++i;
        } else if (ch == '}') {
            if (skipping.empty()) {
                out.error = "unbalanced }";
                return out;
            }
            if (static_cast<int>(skipping.size()) == footer_depth) footer_depth = 0;
            skipping.pop_back();
            closed = skipping.empty();
            ++i;
        } else if (ch == '\\') {
            if (i + 1 >= rtf.size()) {
                out.error = "backslash at the end";
                return out;
            }
            const char next = rtf[i + 1];
            if (std::isalpha(static_cast<unsigned char>(next))) {
                std::size_t j = i + 1;
                while (j < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[j]))) ++j;
                const std::string word = rtf.substr(i + 1, j - i - 1);
                if (j < rtf.size() && rtf[j] == '-') ++j;
                const std::size_t digits = j;
                while (j < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[j]))) ++j;
                const int number = j > digits ? std::stoi(rtf.substr(digits, j - digits)) : 0;
                if (j < rtf.size() && rtf[j] == ' ') ++j;  // the delimiter belongs to the word
                if (!known.count(word)) {
                    if (!ignorable || skipping.empty()) {
                        out.error = "unknown control word \\" + word;
                        return out;
                    }
                    skipping.back() = true;  // as every RTF reader does with a "{\\*\\word ...}" it does not know
                }
                ignorable = false;
                if (destinations.count(word) && !skipping.empty()) skipping.back() = true;
                if (word == "footer" && footer_depth == 0) {
                    footer_depth = static_cast<int>(skipping.size());
                    skipping.back() = true;
                }
                if (footer_depth > 0) {
                    if (word == "tab") out.footer += '\t';
                    i = j;
                    continue;
                }
                if (!skipping.empty() && !skipping.back()) {
                    if (word == "plain") font = 0;
                    if (word == "f") font = number;
                    if (word == "par") {
                        out.pages.back().push_back(paragraph);
                        out.fonts.back().push_back(font);
                        paragraph.clear();
                    }
                    if (word == "page") {
                        out.pages.emplace_back();
                        out.fonts.emplace_back();
                    }
                }
                i = j;
            } else if (next == '\'') {
                if (i + 3 >= rtf.size() || !std::isxdigit(static_cast<unsigned char>(rtf[i + 2])) ||
                    !std::isxdigit(static_cast<unsigned char>(rtf[i + 3]))) {
                    out.error = "bad hexadecimal escape";
                    return out;
                }
                if (!skipping.back()) paragraph += static_cast<char>(std::stoi(rtf.substr(i + 2, 2), nullptr, 16));
                i += 4;
            } else if (next == '*') {
                ignorable = true;  // an ignorable destination's mark
                i += 2;
            } else if (next == '\\' || next == '{' || next == '}') {
                if (!skipping.back()) paragraph += next;
                i += 2;
            } else {
                out.error = std::string("unknown control symbol \\") + next;
                return out;
            }
        } else {
            if (skipping.empty()) {
                out.error = "text outside the document group";
                return out;
            }
            if (ch != '\n' && ch != '\r' && footer_depth > 0) out.footer += ch;
            else if (ch != '\n' && ch != '\r' && !skipping.back()) paragraph += ch;
            ++i;
        }
    }
    if (!closed) out.error = "the document group is not closed";
    if (!paragraph.empty()) out.error = "text after the last paragraph";
    return out;
}

