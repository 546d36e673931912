#include "platform/spindra.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/form_layout.h"
#include "platform/rtf_equations.h"
#include "platform/run_clock.h"

namespace {

constexpr int kPageLines = 24;
constexpr int kPageColumns = 80;
constexpr int kPageCells = kPageLines * kPageColumns;
constexpr int kStreamLimit = 2000;
constexpr char kSeparator = '\x03';
constexpr char kEnd = '\x19';

// Letter paper, 0.75 in left margin, 0.5 in elsewhere; the form pages in
// Courier New 9 pt, whose 80 columns fit the 7.25 in of text width.
// The document's information (its title) stands between the two.
constexpr const char* kDocumentHead =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\n"
    "{\\fonttbl{\\f0\\fmodern\\fcharset0 Courier New;}{\\f1\\fswiss\\fcharset0 Arial;}}\n";
constexpr const char* kPageSetup = "\\paperw12240\\paperh15840\\margl1080\\margr720\\margt720\\margb720\n";
// Every page's foot, as on the printed sheets: the job and the date of the
// run at the left, "page N of M" at the right edge of the 7.25 in (10440
// twips) of text width.
constexpr const char* kFooterHead = "{\\footer\\pard\\plain\\f1\\fs16\\tqr\\tx10440 Job ";
constexpr const char* kFooterTail =
    "\\tab page {\\field{\\*\\fldinst PAGE}{\\fldrslt 1}} of "
    "{\\field{\\*\\fldinst NUMPAGES}{\\fldrslt 1}}\\par}\n";
constexpr const char* kDocumentTail = "}\n";
constexpr const char* kPageLineStyle = "\\pard\\plain\\f0\\fs18\\sl-216\\slmult0 ";
constexpr const char* kHeadingStyle = "\\pard\\plain\\keepn\\f1\\fs28\\b\\sb120\\sa240\\outlinelevel0 ";

// The document being written.
struct Document {
    std::string path;
    long end = 0;              // offset of its closing brace
    bool page_used = false;  // the current page holds a form
};
Document g_doc;

bool rtf_on() { return platform_settings()->rtf_enabled != 0; }

std::string escaped(std::string_view text);

// The document's head with its title and page foot, the job being the
// document's file name without its extension, the date that of the run's
// clock (platform/run_clock.h) when the document is begun.
std::string document_head(std::string_view path) {
    std::string_view job = path;
    const std::size_t cut = job.find_last_of("/\\");
    if (cut != std::string_view::npos) job.remove_prefix(cut + 1);
    const std::size_t dot = job.find_last_of('.');
    if (dot != std::string_view::npos) job = job.substr(0, dot);
    char date[11];
    platform_date_text(platform_clock_seconds(), date);
    const std::string title = "{\\info{\\title Job " + escaped(job) + ": design report}}\n";
    return std::string(kDocumentHead) + title + kPageSetup + kFooterHead + escaped(job) + ", run of " + date + kFooterTail;
}

// Starts the document of the host setting when it is not the one being
// written (or its file is gone). false when there is none or it cannot be
// written.
bool ready_document() {
    const char* want = platform_settings()->rtf_document;
    if (want[0] == '\0') return false;
    if (g_doc.path == want) {
        if (std::FILE* probe = std::fopen(want, "rb")) {
            std::fclose(probe);
            return true;
        }
    }
    std::FILE* file = std::fopen(want, "wb");
    if (file == nullptr) return false;
    const std::string head = document_head(want);
    bool ok = std::fputs(head.c_str(), file) >= 0 && std::fputs(kDocumentTail, file) >= 0;
    ok = std::fclose(file) == 0 && ok;
    if (!ok) {
        platform_output_failed(want, errno);
        return false;
    }
    g_doc = Document{};
    g_doc.path = want;
    g_doc.end = static_cast<long>(head.size());
    return true;
}

// Inserts RTF text before the document's closing brace.
bool add(const std::string& rtf) {
    if (!ready_document()) return false;
    std::FILE* file = std::fopen(g_doc.path.c_str(), "r+b");
    if (file == nullptr) return false;
    bool ok = std::fseek(file, g_doc.end, SEEK_SET) == 0;
    ok = ok && std::fwrite(rtf.data(), 1, rtf.size(), file) == rtf.size();
    ok = ok && std::fputs(kDocumentTail, file) >= 0;
    ok = std::fclose(file) == 0 && ok;
    if (ok) g_doc.end += static_cast<long>(rtf.size());
    else platform_output_failed(g_doc.path.c_str(), errno);
    return ok;
}

// Plain text as RTF text: the three special characters escaped, characters
// above 127 as hexadecimal escapes, control characters as blanks.
std::string escaped(std::string_view text) {
    std::string out;
    for (const char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        if (ch == '\\' || ch == '{' || ch == '}') {
            out += '\\';
            out += ch;
        } else if (byte >= 0x80) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\'%02x", byte);
            out += hex;
        } else if (byte < 0x20 || byte == 0x7F) {
            out += ' ';
        } else {
            out += ch;
        }
    }
    return out;
}

// The page break before a section's heading: every section starts a page
// of its own. A break is written only when content follows it, so the
// document never ends on an empty page. Forms follow one another on a page
// (the reader's word processor lays the pages), each kept whole on one.
std::string page_break_if_used() {
    if (!g_doc.page_used) return "";
    g_doc.page_used = false;
    return "\\page\n";
}

// The heading of a section: the title of the report's section names, the
// name itself for any other.
std::string section_title(const std::string& name) {
    static constexpr struct {
        const char* name;
        const char* title;
    } kTitles[] = {
        {"DetMAWP-MDMT-HY", "MAWP, MDMT and pressure test"},
        {"DetMainComp", "Shells, heads and covers"},
        {"DetFlanges", "Body flanges"},
        {"DetTubesheets", "Tubesheets and expansion joints"},
        {"DetNozzles", "Nozzles"},
        {"DetSupports", "Supports"},
        {"DetWindSeismic", "Wind and seismic loads"},
        {"DetLiftLugs", "Lifting lugs"},
    };
    for (const auto& entry : kTitles)
        if (name == entry.name) return entry.title;
    return name;
}

// The header and page lines of form `key` in an RTF template file; false
// when the key is not there.
bool find_form(const std::string& path, const std::string& key, std::vector<std::string>& lines) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::string line;
    bool inside = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind("#FORM ", 0) == 0) {
            if (inside) break;
            std::string name = line.substr(6, 8);
            for (char& ch : name) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
            inside = name == key;
            continue;
        }
        if (inside) lines.push_back(line);
    }
    return inside;
}

// The stream's values, up to its end mark, a NUL or its 2000th character.
std::vector<std::string> stream_values(const char* stream) {
    std::vector<std::string> values;
    std::string value;
    int n = 0;
    for (; n < kStreamLimit && stream[n] != '\0' && stream[n] != kEnd; ++n) {
        if (stream[n] == kSeparator) {
            values.push_back(value);
            value.clear();
        } else {
            value += stream[n];
        }
    }
    if (!value.empty()) values.push_back(value);
    return values;
}

// Lays the values into the 24 page lines of a form and returns the lines as
// printed and their controls. The page is laid as on the .ZTO page, by the
// same routine.
void lay_page(const std::vector<std::string>& form, const std::vector<std::string>& values,
              std::vector<std::string>& printed, std::vector<char>& controls) {
    std::string body;
    for (std::size_t k = 2; k < form.size(); ++k) body += form[k] + '\n';
    std::string stream;
    for (const std::string& value : values) stream += value + kSeparator;
    stream += kEnd;
    std::string mask(kPageCells, ' ');
    std::string page(kPageCells, ' ');
    lay_form_template(body, mask.data());
    lay_form_page(mask.data(), stream, page.data(), nullptr, nullptr);
    for (int r = 0; r < kPageLines; ++r) {
        std::string line = page.substr(static_cast<std::size_t>(r * kPageColumns), kPageColumns);
        controls.push_back(line[kPageColumns - 1]);
        line.resize(kPageColumns - 1);
        line.erase(line.find_last_not_of(' ') + 1);
        printed.push_back(line);
    }
}

}  // namespace

void spindra_forget_document() { g_doc = Document{}; }

PLATFORM_API std::int32_t IsRTFEnabled() { return rtf_on() ? 1 : 0; }

PLATFORM_API std::int32_t ParseRTF(const char* template_path, const char* key, const char* stream) {
    if (!rtf_on()) return 0;
    if (template_path == nullptr || key == nullptr || stream == nullptr) return -1;
    std::string want(key, strnlen(key, 8));
    for (char& ch : want) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    std::vector<std::string> form;
    if (!find_form(template_path, want, form)) return -1;

    std::vector<std::string> printed;
    std::vector<char> controls;
    lay_page(form, stream_values(stream), printed, controls);
    // The equation keys of the page show their formulas.
    show_equation_texts(printed, rtf_template_folder(template_path));

    // The lines the page shows; each but the last kept with the next, so
    // that the form stays whole on one page, and the first set one line
    // below a form before it.
    std::vector<std::string> shown;
    for (int r = 0; r < kPageLines; ++r) {
        const char control = controls[static_cast<std::size_t>(r)];
        const bool blank = printed[static_cast<std::size_t>(r)].empty();
        if (control == 'X' || (control == '*' && blank)) break;
        if (control == 'x' || ((control == 'U' || control == '-') && blank)) continue;
        if (control == '0') shown.emplace_back();
        shown.push_back(printed[static_cast<std::size_t>(r)]);
    }
    // A title within the form stands after a blank line, as in the .ZTO.
    const std::vector<std::string_view> rows(shown.begin(), shown.end());
    std::vector<bool> blank_before(shown.size(), false);
    for (const std::size_t head : title_heads(rows))
        if (head > 0 && !shown[head - 1].empty()) blank_before[head] = true;
    std::vector<std::string> lines;
    for (std::size_t k = 0; k < shown.size(); ++k) {
        if (blank_before[k]) lines.emplace_back();
        lines.push_back(escaped(shown[k]));
    }
    std::string rtf;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        rtf += kPageLineStyle;
        if (k == 0 && g_doc.page_used) rtf += "\\sb216 ";
        if (k + 1 < lines.size()) rtf += "\\keepn ";
        rtf += lines[k] + "\\par\n";
    }
    if (!add(rtf)) return -1;
    g_doc.page_used = true;
    return 1;
}

PLATFORM_API std::int32_t SectionStart(const char* name) {
    if (!rtf_on()) return 0;
    const std::string text = name != nullptr ? std::string(name, strnlen(name, 255)) : std::string();
    const std::string rtf = page_break_if_used() + kHeadingStyle + escaped(section_title(text)) + "\\par\n";
    return add(rtf) ? 1 : -1;
}

PLATFORM_API std::int32_t SectionTitle(const char* name, char* title, std::int32_t size) {
    if (title == nullptr || size <= 0) return 0;
    const std::string text = section_title(name != nullptr ? std::string(name, strnlen(name, 255)) : std::string());
    const std::size_t n = std::min(text.size(), static_cast<std::size_t>(size - 1));
    std::memcpy(title, text.data(), n);
    title[n] = '\0';
    return static_cast<std::int32_t>(n);
}

PLATFORM_API std::int32_t SectionEnd() { return rtf_on() ? 1 : 0; }

PLATFORM_API std::int32_t PageBreak() {
    if (!rtf_on()) return 0;
    // The form after it follows on the page where it fits (the word
    // processor starts a new page where it does not): short pages of the
    // report do not each take a page of the document.
    return ready_document() ? 1 : -1;
}

PLATFORM_API std::int32_t ComponentBreak() { return PageBreak(); }

PLATFORM_API std::int32_t TOCBreak() { return rtf_on() ? 1 : 0; }
