// The shipped examples' reports, printed and previewed through the qel host
// and in process: a valid PDF with one page per sheet, the report's text on
// it at the columns of the grid, and a preview image with the text in its
// cells.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cairo.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "report/output_markers.h"
#include "report/print_preview.h"
#include "report/printing.h"
#include "run_folders.h"
#include "test_support.h"

namespace {

struct Outcome {
    int status = -1;
    std::string output;
};

Outcome run_command(const std::string& command) {
    Outcome out;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) return out;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) out.output += buffer;
    const int raw = pclose(pipe);
    out.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return out;
}

Outcome qel(const std::string& args) { return run_command(std::string(QEL_HOST_BINARY) + " " + args); }

long pdf_pages(const std::string& path) {
    const std::string info = run_command("pdfinfo " + path).output;
    const std::size_t at = info.find("Pages:");
    return at == std::string::npos ? -1 : std::strtol(info.c_str() + at + 6, nullptr, 10);
}

// The text of each page of a PDF, from one pdftotext of the whole document
// (which ends every page with a form feed, the page's text as pdftotext
// gives it for that page alone).
std::vector<std::string> pdf_page_texts(const std::string& pdf) {
    const std::string text = run_command("pdftotext " + pdf + " -").output;
    std::vector<std::string> pages;
    std::size_t start = 0;
    for (std::size_t feed; (feed = text.find('\f', start)) != std::string::npos; start = feed + 1)
        pages.push_back(text.substr(start, feed - start));
    return pages;
}

// Runs an example in `folder` and returns the path of its report.
std::string example_report(const std::string& folder, const std::string& name) {
    std::filesystem::copy_file(std::string(QEL_SOURCE_DIR) + "/examples/" + name + ".ZTT", folder + name + ".ZTT",
                               std::filesystem::copy_options::overwrite_existing);
    const Outcome run = qel(folder + name + ".ZTT");
    EXPECT_TRUE(run_completed(run.status)) << run.output;
    return folder + name + ".ZTO";
}

// The report's pages as the printer lays them: for each sheet page the text
// of its lines (80 characters, picture lines left out) and their attribute
// layers (the marks "{", "}", "~" of their fields). A page holds 62 lines; a
// longer one drops its blank lines past the 62nd and continues on the next
// page.
struct ReportPages {
    std::vector<std::vector<std::string>> text, layers;
};

ReportPages read_report_pages(const std::string& path) {
    ReportPages r;
    std::vector<std::string> text_lines, layer_lines;
    auto end_page = [&]() {
        std::size_t n = text_lines.size();
        while (n > 62 && text_lines[n - 1].find_first_not_of(' ') == std::string::npos) --n;
        for (std::size_t first = 0; first < n; first += 62) {
            const std::size_t last = std::min(n, first + 62);
            r.text.emplace_back(text_lines.begin() + static_cast<long>(first), text_lines.begin() + static_cast<long>(last));
            r.layers.emplace_back(layer_lines.begin() + static_cast<long>(first), layer_lines.begin() + static_cast<long>(last));
        }
        text_lines.clear();
        layer_lines.clear();
    };
    std::istringstream in(read_file(path));
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind("$$$", 0) == 0) continue;
        std::string head = line.substr(0, 12);
        for (char& ch : head) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        // Section markers and the line naming the input are structure and
        // never printed; a component break ends its page as a page break does.
        if (line.rfind("[Section Start]", 0) == 0 || line == "[Section End]" || line.rfind("[Input] ", 0) == 0)
            continue;
        const bool page_end = head == "[page break]" || line == kPageBreakLine || line == kComponentBreakLine;
        const std::size_t tab = line.find('\t');
        const char control = tab != std::string::npos && tab + 1 < line.size() ? line[tab + 1] : ' ';
        if (page_end || control == '1') end_page();
        if (page_end) continue;
        std::string text = line.substr(0, tab);
        text.resize(80, ' ');
        std::string layer = tab != std::string::npos && tab + 2 <= line.size() ? line.substr(tab + 2) : "";
        layer.resize(80, ' ');
        text_lines.push_back(text);
        layer_lines.push_back(layer);
    }
    end_page();
    return r;
}

std::vector<std::vector<std::string>> report_pages(const std::string& path) { return read_report_pages(path).text; }
std::vector<std::vector<std::string>> report_layers(const std::string& path) {
    return read_report_pages(path).layers;
}

// A chunk that holds a right-aligned or centred field: its first letter does
// not stand at its cell in a proportional font.
bool aligned_field(const std::string& layer, std::size_t first, std::size_t last) {
    for (std::size_t c = first; c <= last && c < layer.size(); ++c)
        if (layer[c] == '}' || layer[c] == '~' || layer[c] == '`') return true;
    return false;
}

// Cells that start a chunk of plain text: a letter after two blanks or at
// the line's start.
std::vector<std::size_t> chunk_starts(const std::string& line) {
    std::vector<std::size_t> starts;
    for (std::size_t c = 0; c < 79; ++c) {
        if (!std::isalpha(static_cast<unsigned char>(line[c]))) continue;
        const bool after_gap = c == 0 || (line[c - 1] == ' ' && (c == 1 || line[c - 2] == ' '));
        if (after_gap) starts.push_back(c);
    }
    return starts;
}

// The rows of a report page as its sheet lays them, each the index of the
// page's line it shows or -1 for a blank line: a band of three or more blank
// lines closes to one line.
std::vector<long> laid_rows(const std::vector<std::string>& page) {
    std::vector<long> laid;
    long blanks = 0;
    for (std::size_t r = 0; r < page.size(); ++r) {
        if (page[r].find_first_not_of(' ') == std::string::npos) {
            ++blanks;
            continue;
        }
        laid.insert(laid.end(), static_cast<std::size_t>(blanks >= 3 ? 1 : blanks), -1L);
        laid.push_back(static_cast<long>(r));
        blanks = 0;
    }
    return laid;
}

struct Word {
    double x_min = 0, x_max = 0, y_min = 0, y_max = 0;
    std::string text;
};

// Words of one PDF page with their boxes (pdftotext -bbox), in points.
std::vector<Word> pdf_words(const std::string& pdf, int page) {
    const std::string html =
        run_command("pdftotext -bbox -f " + std::to_string(page) + " -l " + std::to_string(page) + " " + pdf + " -")
            .output;
    std::vector<Word> words;
    std::size_t at = 0;
    while ((at = html.find("<word ", at)) != std::string::npos) {
        Word w;
        const std::size_t close = html.find('>', at);
        const std::size_t end = html.find("</word>", close);
        if (close == std::string::npos || end == std::string::npos) break;
        const std::string attributes = html.substr(at, close - at);
        auto value = [&](const char* key) {
            const std::size_t k = attributes.find(std::string(key) + "=\"");
            return k == std::string::npos ? 0.0 : std::strtod(attributes.c_str() + k + std::strlen(key) + 2, nullptr);
        };
        w.x_min = value("xMin");
        w.x_max = value("xMax");
        w.y_min = value("yMin");
        w.y_max = value("yMax");
        w.text = html.substr(close + 1, end - close - 1);
        words.push_back(w);
        at = end;
    }
    return words;
}

}  // namespace

// Every example prints to a valid PDF, each report page on a sheet in the
// order of the file (short pages sharing a sheet, so fewer sheets than
// pages), and the sheet holds the page's text.
TEST(PrintedExamples, EveryPageOnASheetWithTheReportText) {
    TempFolder work;
    for (const char* name : {"BEM_CS", "AES_CS", "AKT_CS", "BEU_CS", "NOBUNDLE"}) {
        const std::string report = example_report(work.dir(), name);
        const auto pages = report_pages(report);
        ASSERT_FALSE(pages.empty()) << name;
        const Outcome print = qel("--print " + report);
        EXPECT_EQ(print.status, 0) << name << "\n" << print.output;
        const std::string pdf = work.dir() + name + ".pdf";
        const std::vector<std::string> sheets = pdf_page_texts(pdf);
        ASSERT_FALSE(sheets.empty()) << name;
        EXPECT_LT(pdf_pages(pdf), static_cast<long>(pages.size())) << name;
        std::size_t sheet = 0;
        for (std::size_t p = 0; p < pages.size(); ++p) {
            std::vector<std::string> words;
            for (const std::string& line : pages[p]) {
                for (std::size_t c : chunk_starts(line)) {
                    std::string word = line.substr(c, line.find_first_of(" .", c) - c);
                    // A word cut at the line's end joins the next in the PDF's text.
                    if (word.size() > 1 && word.back() == '-') word.pop_back();
                    words.push_back(word);
                }
            }
            if (words.empty()) continue;
            // The page's sheet: this one or one of the next few, the one that
            // holds most of its words.
            auto found_on = [&](std::size_t s) {
                std::size_t count = 0;
                for (const std::string& word : words) count += sheets[s].find(word) != std::string::npos ? 1 : 0;
                return count;
            };
            std::size_t best = sheet;
            for (std::size_t s = sheet; s < sheets.size() && s < sheet + 4; ++s)
                if (found_on(s) > found_on(best)) best = s;
            sheet = best;
            // Every chunk's first word on it (or on the next, where a long
            // page goes on).
            for (const std::string& word : words) {
                const bool here = sheets[sheet].find(word) != std::string::npos;
                const bool next = sheet + 1 < sheets.size() && sheets[sheet + 1].find(word) != std::string::npos;
                EXPECT_TRUE(here || next) << name << " page " << p + 1 << " sheet " << sheet + 1 << ": " << word;
            }
        }
    }
}

// The words of the BEM_CS report stand at the columns and in the rows of the
// grid: on A4 at 600 pixels per inch the sheet is 4960 x 7015 pixels; 12 mm
// of its 210 mm width are kept free at each side and the same share of its
// height at its head and foot (floor(4960 x 12/210) = 283 pixels, 33.96 pt;
// floor(7015 x 12/210) = 400 pixels, 48 pt), and of the 4394 x 6215 pixels
// within them the 62 rows take 62/64 above the foot margin, so a column is
// 4394 / 80 x 0.12 = 6.591 pt wide and a row 6215 / 64 x 0.12 = 11.653 pt
// high.
TEST(PrintedExamples, WordsStandOnTheGrid) {
    TempFolder work;
    const std::string report = example_report(work.dir(), "BEM_CS");
    const Outcome print = qel("--print " + report + " --pdf " + work.dir() + "grid.pdf");
    ASSERT_EQ(print.status, 0) << print.output;
    const auto pages = report_pages(report);
    const auto layers = report_layers(report);
    ASSERT_FALSE(pages.empty());
    ASSERT_EQ(layers.size(), pages.size());
    const std::vector<Word> words = pdf_words(work.dir() + "grid.pdf", 1);
    const double margin = 283 * 0.12;
    const double head = 400 * 0.12;
    const double column = 4394.0 / 80 * 0.12;
    const double row_height = 6215.0 / 64 * 0.12;
    int checked = 0;
    const std::vector<long> rows = laid_rows(pages[0]);
    for (std::size_t r = 0; r < rows.size() && r < 62; ++r) {
        if (rows[r] < 0) continue;
        const std::string& line = pages[0][static_cast<std::size_t>(rows[r])];
        const std::string& layer = layers[0][static_cast<std::size_t>(rows[r])];
        for (std::size_t c : chunk_starts(line)) {
            const std::string word = line.substr(c, line.find_first_of(" .", c) - c);
            if (aligned_field(layer, c, c + word.size() - 1)) continue;
            const double x = margin + static_cast<double>(c) * column;
            const double top = head + static_cast<double>(r) * row_height;
            bool found = false;
            for (const Word& w : words) {
                if (w.text.rfind(word, 0) != 0) continue;
                // A word that would run past the last text column (79) moves
                // left to end there.
                const bool at_cell = std::abs(w.x_min - x) < 2.0;
                const bool moved_in = w.x_min < x && std::abs(w.x_max - (margin + 79 * column)) < 2.0;
                if ((at_cell || moved_in) && w.y_min >= top - 1 && w.y_max <= top + row_height + 1) found = true;
            }
            EXPECT_TRUE(found) << "\"" << word << "\" at row " << r << ", column " << c;
            ++checked;
        }
    }
    EXPECT_GE(checked, 9);  // title, two heading chunks and six data lines
    // Nothing is clipped at the right edge of the text (a heading "MAWP" in
    // the last columns once printed as "MAWF"), and nothing enters the margin.
    for (const Word& w : words) {
        EXPECT_LE(w.x_max, margin + 79 * column + 1.0) << w.text;
        EXPECT_GE(w.x_min, margin - 0.5) << w.text;
        EXPECT_GE(w.y_min, head - 0.5) << w.text;
    }
}

// Every sheet of a printed report keeps at least 10 mm free on every side,
// so that an office printer prints its first and last lines: the words of
// each sheet measured in the PDF (A4 and Letter; BEM_DIV2 has titles too
// long for their line).
TEST(PrintedExamples, EverySheetKeepsItsMargins) {
    TempFolder work;
    const std::string report = example_report(work.dir(), "BEM_DIV2");
    const double limit = 10.0 / 25.4 * 72;  // 10 mm in points
    for (const char* paper : {"A4", "letter"}) {
        const std::string pdf = work.dir() + "margins-" + paper + ".pdf";
        const Outcome print = qel("--print " + report + " --pdf " + pdf + " --paper " + paper);
        ASSERT_EQ(print.status, 0) << print.output;
        const double width = std::string(paper) == "A4" ? 595.28 : 612.0;
        const double height = std::string(paper) == "A4" ? 841.89 : 792.0;
        const long sheets = pdf_pages(pdf);
        ASSERT_GT(sheets, 40);
        for (int sheet = 1; sheet <= sheets; ++sheet) {
            const std::vector<Word> words = pdf_words(pdf, sheet);
            ASSERT_FALSE(words.empty()) << paper << " sheet " << sheet;
            for (const Word& w : words) {
                EXPECT_GE(w.x_min, limit) << paper << " sheet " << sheet << ": " << w.text;
                EXPECT_GE(w.y_min, limit) << paper << " sheet " << sheet << ": " << w.text;
                EXPECT_LE(w.x_max, width - limit) << paper << " sheet " << sheet << ": " << w.text;
                EXPECT_LE(w.y_max, height - limit) << paper << " sheet " << sheet << ": " << w.text;
            }
        }
    }
}

// The preview of BEM_CS: one PNG of the client area for the first sheet,
// ink in the first cell of every chunk and none in blank rows.
TEST(PreviewedExamples, FirstSheetOfBemHasItsTextInItsCells) {
    RunFolders f;
    const std::string report = example_report(f.work, "BEM_CS");
    const Outcome preview = qel("--preview " + report);
    ASSERT_EQ(preview.status, 0) << preview.output;
    EXPECT_TRUE(std::filesystem::exists(f.work + "BEM_CS-sheet-1.png")) << preview.output;

    // In process, to know the cell size the sheet was drawn with.
    PreviewWindow window;
    window.png_path = f.work + "sheet.png";
    ASSERT_EQ(open_preview(window, 0, report), 1);
    ASSERT_TRUE(paint_sheet(0, window, 0));
    cairo_surface_t* image = cairo_image_surface_create_from_png(window.png_path.c_str());
    ASSERT_EQ(cairo_surface_status(image), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(image), 920);
    EXPECT_EQ(cairo_image_surface_get_height(image), 1140);
    cairo_surface_flush(image);
    const unsigned char* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    auto dark = [&](int x, int y) {
        const unsigned char* p = data + y * stride + x * 4;
        return p[0] < 128 && p[1] < 128 && p[2] < 128;
    };
    auto ink = [&](double x0, double y0, double x1, double y1) {
        int count = 0;
        for (int y = static_cast<int>(y0); y < static_cast<int>(y1); ++y)
            for (int x = static_cast<int>(x0); x < static_cast<int>(x1); ++x) count += dark(x, y) ? 1 : 0;
        return count;
    };
    // Within the frame the sheet keeps its margins as on A4 paper, 12/210 of
    // each side: floor(920 x 12/210) = 52 and floor(1140 x 12/210) = 65 pixels.
    const double left = 52, top_margin = 65;
    const double cw = 816.0 / 80;   // the page's window of 80 cells fills the 920 - 2 x 52 between them
    const double ch = 1010.0 / 64;  // and its 62 rows the 1140 - 2 x 65 above the foot margin
    const auto pages = report_pages(report);
    const auto layers = report_layers(report);
    ASSERT_FALSE(pages.empty());
    // The rows of the report's first page (the sheet may go on with the
    // next page below them).
    const std::vector<long> rows = laid_rows(pages[0]);
    for (std::size_t r = 0; r < rows.size() && r < 62; ++r) {
        const long shown = rows[r];
        const std::string line = shown >= 0 ? pages[0][static_cast<std::size_t>(shown)] : std::string(80, ' ');
        const std::string layer = shown >= 0 ? layers[0][static_cast<std::size_t>(shown)] : std::string(80, ' ');
        const double top = top_margin + static_cast<double>(r) * ch;
        if (line.find_first_not_of(' ') == std::string::npos) {
            EXPECT_EQ(ink(2, top + 1, 918, top + ch - 1), 0) << "blank row " << r;
            continue;
        }
        for (std::size_t c : chunk_starts(line)) {
            const std::size_t end = line.find(' ', c);
            if (aligned_field(layer, c, (end == std::string::npos ? 80 : end) - 1)) continue;
            EXPECT_GT(ink(left + static_cast<double>(c) * cw, top, left + static_cast<double>(c + 1) * cw, top + ch), 0)
                << "row " << r << ", column " << c;
        }
    }
    cairo_surface_destroy(image);
}

// An example's input run in SI units: the change code "MEAS=2" added to the
// input's arrays.
std::string si_input(const std::string& name) {
    std::string text = read_file(std::string(QEL_SOURCE_DIR) + "/examples/" + name + ".ZTT");
    const std::size_t results = text.find("\"[Results-Scalar]\"");
    EXPECT_NE(results, std::string::npos) << name;
    text.insert(results, "\"Change codes\",\"\",\"\",\"\",18001,1\r\n\"MEAS=2\",\"\",0\r\n");
    return text;
}

// A page line a page total of 0 ("Page 1  of 0").
bool page_total_zero(const std::string& line) {
    int page = 0, total = -1;
    const std::size_t at = line.find("Page ");
    return at != std::string::npos && std::sscanf(line.c_str() + at, "Page %d of %d", &page, &total) == 2 &&
           total == 0;
}

// Every example's report, US and SI, read as its reader reads it: no page
// says "of 0"; no value runs past the end of its line into the next one
// (a line that begins inside a word right below a line filled to its last
// column, or a letter as a line's control character); and the printed
// pages hold neither section markers nor component-break lines.
TEST(ExampleReports, NoEmptyTotalsNoSpilledFieldsNoMarkersInPrint) {
    const char* kControls = " 0-+1UXx*";
    TempFolder work;
    for (const char* name : {"BEM_CS", "AES_CS", "AKT_CS", "BEU_CS", "NOBUNDLE"}) {
        for (const bool si : {false, true}) {
            const std::string job = std::string(name) + (si ? "_SI" : "");
            const std::string what = job;
            write_file(work.file(job + ".ZTT"),
                       si ? si_input(name) : read_file(std::string(QEL_SOURCE_DIR) + "/examples/" + name + ".ZTT"));
            const Outcome run = qel(work.file(job + ".ZTT"));
            ASSERT_TRUE(run_completed(run.status)) << what << "\n" << run.output;
            const std::string report = work.file(job + ".ZTO");
            std::istringstream in(read_file(report));
            std::string line, previous;
            int page_lines = 0;
            while (std::getline(in, line)) {
                if (!line.empty() && line.back() == '\r') line.pop_back();
                const std::size_t tab = line.find('\t');
                if (tab == std::string::npos) {
                    previous.clear();
                    continue;
                }
                ++page_lines;
                const std::string text = line.substr(0, tab);
                EXPECT_FALSE(page_total_zero(text)) << what << ": " << text;
                const char control = tab + 1 < line.size() ? line[tab + 1] : ' ';
                EXPECT_NE(std::strchr(kControls, control), nullptr) << what << ": control '" << control << "' of " << text;
                const bool previous_full = previous.size() >= 79 && previous[78] != ' ';
                if (previous_full && !text.empty() && std::isalpha(static_cast<unsigned char>(text[0])))
                    ADD_FAILURE() << what << ": a field spilled into the next line:\n" << previous << "\n" << text;
                previous = text;
            }
            EXPECT_GT(page_lines, 100) << what;
            // The SI run is one: its lengths are in millimetres.
            if (si) {
                EXPECT_NE(read_file(report).find(" mm "), std::string::npos) << what;
            }
            EXPECT_EQ(run.output.find("Change code skipped"), std::string::npos) << what << "\n" << run.output;

            // The printed text: the preview's page store, as the sheets hold it.
            ASSERT_EQ(load_pages_quiet(report), 0) << what;
            for (std::int64_t p = 0; p < stored_page_count(); ++p) {
                const PageRecord& record = page_store()[static_cast<std::size_t>(p)];
                for (std::int64_t r = 0; r < record.line_count; ++r) {
                    const std::string printed(record.block.data() + r * 80, 80);
                    EXPECT_EQ(printed.find("[Section"), std::string::npos) << what << " page " << p + 1;
                    EXPECT_EQ(printed.find("Component Break"), std::string::npos) << what << " page " << p + 1;
                    EXPECT_EQ(printed.find("Page Break"), std::string::npos) << what << " page " << p + 1;
                }
            }
        }
    }
}

// The host's print options: a bad page range or copy count is a bad command
// line; a report that cannot be read, too.
TEST(PrintedExamples, HostOptions) {
    TempFolder work;
    const std::string report = work.file("R.ZTO");
    write_file(report, "Line\t \r\n");
    const struct {
        std::string args;
        int status;
        const char* says;
    } cases[] = {
        {"--print " + report + " --pages 3-2", 2, "--pages needs FIRST-LAST"},
        {"--print " + report + " --copies 0", 2, "--copies needs a whole number of 1 or more"},
        {"--print " + report + " --paper A3", 2, "--paper is A4 or letter"},
        {"--print " + work.dir() + "NONE.ZTO", 2, "cannot read the report"},
        {"--preview " + report + " --print " + report, 2, "one at a time"},
        {"--print " + report + " --paper letter", 0, "Printed: "},
        {"--help", 0, "--preview REPORT.ZTO"},
    };
    for (const auto& c : cases) {
        const Outcome o = qel(c.args);
        EXPECT_EQ(o.status, c.status) << c.args << "\n" << o.output;
        EXPECT_NE(o.output.find(c.says), std::string::npos) << c.args << "\n" << o.output;
    }
    EXPECT_NE(run_command("pdfinfo " + work.dir() + "R.pdf").output.find("612 x 792"), std::string::npos);
    // A PDF that cannot be written is a print failure: its message on the
    // console, a non-zero exit.
    const Outcome failed = qel("--print " + report + " --pdf " + work.dir() + "no/such/x.pdf");
    EXPECT_EQ(failed.status, 1) << failed.output;
    EXPECT_NE(failed.output.find("Print: Can not start the print job."), std::string::npos) << failed.output;
}
