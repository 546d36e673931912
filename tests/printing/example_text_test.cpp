// Every shipped example's report loses nothing on its way to paper or to the
// RTF document: each text line of the .ZTO, its blank runs taken as one
// blank, is a line of the printed PDF's text (pdftotext -layout) and a
// paragraph of the RTF document of the same input, in the .ZTO's order.
// On paper two things are drawn, not written, and are compared as drawn:
// box characters ("|" and hyphens next to a line character) become rules,
// and the first run of dots of a chunk is a leader stretched to the cell
// after it, so any run of two or more dots reads as "..".
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "report/page_canvas.h"
#include "report/rtf_reader.h"
#include "sheet_layout_checks.h"
#include "test_support.h"

namespace example_text {
namespace {

std::string shell_output(const std::string& command, int* status = nullptr) {
    std::string out;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) return out;
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
    const int raw = pclose(pipe);
    if (status != nullptr) *status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return out;
}

// A line with every run of blanks (spaces, tabs, form feeds) as one space
// and none at either end.
std::string squeeze(const std::string& line) {
    std::string out;
    bool gap = false;
    for (const char ch : line) {
        if (ch == ' ' || ch == '\t' || ch == '\f' || ch == '\r') {
            gap = true;
            continue;
        }
        if (gap && !out.empty()) out += ' ';
        gap = false;
        out += ch;
    }
    return out;
}

// The text lines of a .ZTO: the part before the TAB of every line that has
// one (markers and picture lines have none), blank ones left out; `drawn`
// as the printed page draws them.
// A line as the page draws it: box characters blank, dot runs as "..".
std::string as_drawn(const std::string& line, bool box_characters) {
    std::string text = line;
    if (box_characters) {
        for (std::size_t k = 0; k < line.size(); ++k)
            if (is_box_byte(line.data(), static_cast<std::int64_t>(line.size()), static_cast<std::int64_t>(k), 0))
                text[k] = ' ';
    }
    std::string out;
    for (std::size_t k = 0; k < text.size(); ++k) {
        if (text[k] == '.' && k + 1 < text.size() && text[k + 1] == '.') {
            while (k + 1 < text.size() && text[k + 1] == '.') ++k;
            out += "..";
            continue;
        }
        out += text[k];
    }
    return squeeze(out);
}

std::vector<std::string> zto_text_lines(const std::string& zto, bool drawn) {
    std::vector<std::string> lines;
    std::istringstream in(zto);
    std::string line;
    while (std::getline(in, line)) {
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos) continue;
        const std::string text = drawn ? as_drawn(line.substr(0, tab), true) : squeeze(line.substr(0, tab));
        if (!text.empty()) lines.push_back(text);
    }
    return lines;
}

std::vector<std::string> squeezed_lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) lines.push_back(as_drawn(line, false));
    return lines;
}

constexpr std::size_t kLookAhead = 200;

// The .ZTO lines not found, in order, among `found`: each is looked for from
// where the previous one was found.
// `split_allowed`: a line may stand as two consecutive found lines, their
// texts one after the other (pdftotext -layout sets the words of one printed
// line on two text lines where the columns of its sheet's other lines pull
// them apart; the sheet prints them on one line).
std::vector<std::string> missing_in_order(const std::vector<std::string>& expected,
                                          const std::vector<std::string>& found, bool split_allowed = false) {
    std::vector<std::string> missing;
    std::size_t at = 0;
    for (const std::string& line : expected) {
        // A line is looked for within the next few sheets: one found far
        // ahead (the same words on a later page) would pass over the rest.
        const std::size_t end = std::min(found.size(), at + kLookAhead);
        std::size_t k = at, taken = 1;
        for (; k < end; ++k) {
            if (found[k] == line) break;
            if (split_allowed && k + 1 < found.size() && !found[k].empty() && found[k] + found[k + 1] == line) {
                taken = 2;
                break;
            }
        }
        if (k == end) {
            missing.push_back(line);
        } else {
            at = k + taken;
        }
    }
    return missing;
}

std::vector<std::string> without_blanks(std::vector<std::string> lines) {
    for (std::string& line : lines) std::erase(line, ' ');
    return lines;
}

std::string listing(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += "  \"" + line + "\"\n";
    return out;
}

std::vector<std::string> example_names() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(QEL_SOURCE_DIR) + "/examples"))
        if (entry.path().extension() == ".ZTT") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Reports whose sheets show every line whole (looked at) while pdftotext
// -layout still gives some of their lines in two: the lug data page of
// BEM_VLUG (the values below their leaders), one equation line whose last
// term it moves to a line of its own, and the floating tubesheets'
// coefficient lines of the Division 2 reports, whose
// closing "**2))" or "x0)" it puts on a line of its own once the short
// pages share sheets (AES_DIV2 sheet 17 shows them whole), and the six tube
// and shell rows of BEM_UC6_DIV2's stress summary, whose last column it sets
// apart once the Stb row carries a "-" (pdftotext -bbox gives every word of
// each row one y on the sheet). A
// bound, so that a report that loses more fails; a mended one lowers it.
std::size_t pdf_lines_known_apart(const std::string& name) {
    static const struct {
        const char* name;
        std::size_t lines;
    } kKnown[] = {{"BEM_VLUG", 150}, {"AEW_DIV2", 3}, {"NEP_DIV2", 3},
                      {"AES_DIV2", 3},  {"AES_THIN_DIV2", 2}, {"BEM_UC6_DIV2", 6}};
    for (const auto& known : kKnown)
        if (name == known.name) return known.lines;
    return 0;
}

long current_minute() {
    return std::chrono::duration_cast<std::chrono::minutes>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

class ExampleText : public ::testing::TestWithParam<std::string> {
protected:
    TempFolder work;

    // Runs the example in `folder` (with --rtf for the RTF document).
    void run_example(const std::string& folder, bool rtf) {
        std::filesystem::create_directories(folder);
        const std::string input = folder + GetParam() + ".ZTT";
        std::filesystem::copy_file(std::string(QEL_SOURCE_DIR) + "/examples/" + GetParam() + ".ZTT", input,
                                   std::filesystem::copy_options::overwrite_existing);
        int status = -1;
        const std::string out =
            shell_output(std::string(QEL_HOST_BINARY) + (rtf ? " --rtf " : " ") + input, &status);
        EXPECT_TRUE(run_completed(status) || status == 4) << GetParam() << " exit " << status << "\n" << out;
    }
};

TEST_P(ExampleText, EveryZtoLineIsInThePdfAndTheRtf) {
    const std::string name = GetParam();
    const std::string zto_dir = work.dir() + "zto/";
    const std::string rtf_dir = work.dir() + "rtf/";
    // Both runs within one minute, so that the time on their headings agrees.
    for (int attempt = 0; attempt < 3; ++attempt) {
        const long minute = current_minute();
        run_example(zto_dir, false);
        run_example(rtf_dir, true);
        if (current_minute() == minute) break;
    }
    const std::string report = read_file(zto_dir + name + ".ZTO");
    const std::vector<std::string> zto = zto_text_lines(report, false);
    ASSERT_GT(zto.size(), 20u) << name;

    const std::string pdf = zto_dir + name + ".pdf";
    int status = -1;
    const std::string print = shell_output(std::string(QEL_HOST_BINARY) + " --print " + zto_dir + name + ".ZTO --pdf " +
                                               pdf,
                                           &status);
    ASSERT_EQ(status, 0) << print;
    sheet_layout::check_sheet_layout(name, report, pdf);
    const std::vector<std::string> pdf_lines = squeezed_lines(shell_output("pdftotext -layout " + pdf + " -"));
    // pdftotext -layout puts words on a grid of characters and joins two
    // whose gap is narrower than one of its columns (")x" where the sheet
    // shows ") x", the words apart): on paper the blanks are compared as
    // gaps of any width, none included.
    const std::vector<std::string> pdf_missing =
        missing_in_order(without_blanks(zto_text_lines(report, true)), without_blanks(pdf_lines), true);
    EXPECT_LE(pdf_missing.size(), pdf_lines_known_apart(name))
        << name << ": " << pdf_missing.size() << " .ZTO lines not in the PDF\n"
        << listing(pdf_missing);

    const RtfText rtf = read_rtf(read_file(rtf_dir + name + ".rtf"));
    ASSERT_EQ(rtf.error, "") << name;
    std::vector<std::string> paragraphs;
    for (const auto& page : rtf.pages)
        for (const std::string& paragraph : page) paragraphs.push_back(squeeze(paragraph));
    const std::vector<std::string> rtf_missing = missing_in_order(zto, paragraphs);
    EXPECT_TRUE(rtf_missing.empty()) << name << ": " << rtf_missing.size() << " .ZTO lines not in the RTF\n"
                                     << listing(rtf_missing);
}

INSTANTIATE_TEST_SUITE_P(Shipped, ExampleText, ::testing::ValuesIn(example_names()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace example_text
