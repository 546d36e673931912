// Printing and preview: where the pages of a sheet go, how the report file is
// read into pages and sheets, the page store of the preview and the plain
// copy.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "report/output_markers.h"
#include "services/host_interface.h"
#include "services/file_units.h"
#include "report/print_preview.h"
#include "report/printing.h"
#include "run_folders.h"
#include "test_support.h"

namespace {

std::string command_output(const std::string& command) {
    std::string out;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) return out;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
    pclose(pipe);
    return out;
}

// Page count of a PDF file by pdfinfo; -1 when it gives none.
long pdf_pages(const std::string& path) {
    const std::string info = command_output("pdfinfo " + path);
    const std::size_t at = info.find("Pages:");
    if (at == std::string::npos) return -1;
    return std::strtol(info.c_str() + at + 6, nullptr, 10);
}

// One form page of the report file: a first line with the page-start
// control "1", then `lines` - 1 further lines; every line is 80 characters,
// a tab, its control and the (blank) layer.
std::string form_page(const std::string& title, int lines = 3, char first_control = '1') {
    auto line = [](std::string text, char control) {
        text.resize(80, ' ');
        return text + "\t" + control + "\r\n";
    };
    std::string page = line(title, first_control);
    for (int n = 1; n < lines; ++n) page += line("  line " + std::to_string(n) + " of " + title, ' ');
    return page;
}

void set_format(RunFolders& f, const std::string& output) {
    write_file(f.install + "ZTORSCRN.INI", "[Print Format]\r\nOutput=" + output + "\r\n");
}

std::vector<PrintedPage> print_file(RunFolders& f, const std::string& report, PrintRequest request = {}) {
    request.pdf_path = f.work + "out.pdf";
    set_print_request(request);
    reset_print_failures();
    print_output(0, 0, report, true);
    EXPECT_EQ(print_failure_count(), 0) << last_print_message();
    EXPECT_FALSE(print_owner_disabled());
    return printed_pages();
}

// Prints `report`, put in the work folder as R.ZTO, with the print format `output`.
std::vector<PrintedPage> print_report(RunFolders& f, const std::string& output, const std::string& report,
                                      const PrintRequest& request = {}) {
    set_format(f, output);
    return print_file(f, f.put(f.work, "R.ZTO", report), request);
}

}  // namespace

// Column and line offsets and the sheet frame of every page position
// (printing: 5 and 7 for the first column of pages, preview 6 and 8).
TEST(PrintLayout, PagePositionsOnTheSheet) {
    const struct {
        std::int64_t per_sheet, position;
        bool preview;
        std::int32_t column, line;
        bool frame;
    } cases[] = {
        {1, 1, false, 0, 0, false}, {1, 7, true, 0, 0, false},
        {2, 1, false, 5, 3, true},  {2, 2, false, 4, 3, false}, {2, 3, false, 5, 3, true},
        {2, 1, true, 6, 3, true},   {2, 2, true, 4, 3, false},
        {4, 1, false, 7, 3, true},  {4, 2, false, 4, 3, false}, {4, 3, false, 7, 2, false},
        {4, 4, false, 4, 2, false}, {4, 5, false, 7, 3, true},  {4, 5, true, 8, 3, true},
        {4, 3, true, 8, 2, false},
    };
    for (const auto& c : cases) {
        const PagePlacement p = page_placement(c.per_sheet, c.position, c.preview);
        EXPECT_EQ(p.column_offset, c.column) << c.per_sheet << " per 1, position " << c.position;
        EXPECT_EQ(p.line_offset, c.line) << c.per_sheet << " per 1, position " << c.position;
        EXPECT_EQ(p.frame, c.frame) << c.per_sheet << " per 1, position " << c.position;
    }
}

// Device point of a cell: the page's window (80 x cell width by 62 x cell
// height) mapped onto its viewport of the sheet. Sheet 8000 x 6200 pixels,
// cell 40 x 100, so the window is 3200 x 6200.
TEST(PrintLayout, CellOriginsOnEachPageOfASheet) {
    const double w = 8000, h = 6200;
    const std::int32_t cw = 40, ch = 100;
    const struct {
        std::int64_t per_sheet, position, cell;
        double x, y;
    } cases[] = {
        // 2 per 1, viewport 4000 x 6200: x scale 4000/3200 = 1.25, y scale 1.
        // Position 1, cell 81 (row 1, column 1): ((1+5)*40, (1+3)*100) = (240, 400) -> (300, 400).
        {2, 1, 81, 300, 400},
        // Position 2, cell 0: (4*40, 3*100) = (160, 300) -> 4000 + 200 = 4200, 300.
        {2, 2, 0, 4200, 300},
        // 4 per 1, viewport 4000 x 3100: scales 1.25 and 0.5.
        // Position 1, cell 0: (7*40, 3*100) = (280, 300) -> (350, 150).
        {4, 1, 0, 350, 150},
        // Position 3 (bottom left), cell 0: (7*40, 2*100) = (280, 200) -> (350, 3100 + 100).
        {4, 3, 0, 350, 3200},
        // Position 4 (bottom right), cell 159 (row 1, column 79): ((79+4)*40, (1+2)*100) = (3320, 300)
        // -> 4000 + 4150 = 8150 (beyond the sheet's edge, which clips it), 3100 + 150.
        {4, 4, 159, 8150, 3250},
        // Position 5 starts the next sheet at the top left again.
        {4, 5, 0, 350, 150},
    };
    for (const auto& c : cases) {
        const PagePlacement p = page_placement(c.per_sheet, c.position, false);
        const GridPoint o = print_cell_origin(c.cell, cw, ch, p.column_offset, p.line_offset);
        const Viewport v = page_viewport(w, h, c.per_sheet, c.position);
        const double x = v.x + static_cast<double>(o.x) * v.width / (80.0 * cw);
        const double y = v.y + static_cast<double>(o.y) * v.height / (62.0 * ch);
        EXPECT_DOUBLE_EQ(x, c.x) << c.per_sheet << " per 1, position " << c.position << ", cell " << c.cell;
        EXPECT_DOUBLE_EQ(y, c.y) << c.per_sheet << " per 1, position " << c.position << ", cell " << c.cell;
    }
}

// Cell size from the normal font's metrics (height 100, average width 40).
TEST(PrintLayout, CellSizeByModeAndPagesPerSheet) {
    const TextMetrics m{100, 40};
    const struct {
        std::int64_t per_sheet;
        std::int32_t mode, width, height;
    } cases[] = {
        {1, 0, 44, 110},  // 1.1 x 40, 1.1 x 100
        {2, 0, 44, 110},
        {1, 1, 36, 100},  // 0.9 x 40, 100
        {4, 0, 40, 100},
        {4, 1, 36, 100},
    };
    for (const auto& c : cases) {
        std::int32_t width = 0, height = 0;
        cell_size_of(m, c.per_sheet, c.mode, width, height);
        EXPECT_EQ(width, c.width) << c.per_sheet << " per 1, mode " << c.mode;
        EXPECT_EQ(height, c.height) << c.per_sheet << " per 1, mode " << c.mode;
    }
}

TEST(PrintLayout, PrintFormatText) {
    EXPECT_EQ(pages_per_sheet_of("4 per 1"), 4);
    EXPECT_EQ(pages_per_sheet_of("2 PER 1"), 2);
    EXPECT_EQ(pages_per_sheet_of("1 per 1"), 1);
    EXPECT_EQ(pages_per_sheet_of("3 per 1"), 1);
    EXPECT_EQ(pages_per_sheet_of(""), 1);
}

// A ".ZFD" picture is read from the output file's own drawing file: printing
// cuts the output name at its last dot, the preview at its first.
TEST(PrintLayout, DrawingReferencesAreRenamed) {
    EXPECT_EQ(rename_drawing_reference("SKETCH.zfd  1  2 10 12", "/w/JOB.A.ZTO", false), "JOB.A.ZFD  1  2 10 12");
    EXPECT_EQ(rename_drawing_reference("SKETCH.zfd  1  2 10 12", "/w/JOB.A.ZTO", true), "JOB.ZFD  1  2 10 12");
    EXPECT_EQ(rename_drawing_reference("NOZZLE.ZTD  1  2 10 12", "/w/JOB.ZTO", false), "NOZZLE.ZTD  1  2 10 12");
    EXPECT_EQ(rename_drawing_reference("SK.ZFD 1 1 5 5", "C:JOB.ZTO", false), "JOB.ZFD 1 1 5 5");
}

// "4 per 1": page 5 starts the second sheet at the top left with the frame;
// the PDF holds one page per sheet.
TEST(PrintJob, FourPerSheetStartsANewSheetAtPageFive) {
    RunFolders f;
    set_format(f, "4 per 1");
    std::string report;
    for (int n = 1; n <= 5; ++n) report += form_page("PAGE " + std::to_string(n));
    const std::string path = f.put(f.work, "R.ZTO", report);
    const std::vector<PrintedPage> pages = print_file(f, path);
    ASSERT_EQ(pages.size(), 5u);
    for (int n = 0; n < 4; ++n) EXPECT_EQ(pages[n].sheet, 0) << n;
    EXPECT_EQ(pages[4].sheet, 1);
    EXPECT_EQ(pages[4].position, 1);  // the first position of its sheet
    EXPECT_EQ(pages[4].placement.column_offset, 7);
    EXPECT_TRUE(pages[4].placement.frame);
    EXPECT_TRUE(pages[0].placement.frame);
    EXPECT_FALSE(pages[1].placement.frame);
    EXPECT_EQ(pages[4].first_line, "PAGE 5");
    EXPECT_EQ(printed_sheet_count(), 2);
}

// A "[Page Break]" line after the first page of a "4 per 1" sheet ends the
// sheet at once; the next page starts a new sheet at the top left.
TEST(PrintJob, PageBreakLineEndsTheSheet) {
    RunFolders f;
    const std::string report = form_page("PAGE 1") + "[Page Break]\r\n" + form_page("PAGE 2") + form_page("PAGE 3");
    const std::vector<PrintedPage> pages = print_report(f, "4 per 1", report);
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[0].sheet, 0);
    EXPECT_EQ(pages[1].sheet, 1);
    EXPECT_EQ(pages[1].position, 1);
    EXPECT_EQ(pages[1].placement.column_offset, 7);
    EXPECT_TRUE(pages[1].placement.frame);
    EXPECT_EQ(pages[2].position, 2);
    EXPECT_EQ(pages[2].number, 3);
    EXPECT_EQ(printed_sheet_count(), 2);
}

// The report's own page and component break lines end a page, but a short
// page after one is laid below the page before it when both fit the 62
// lines of a sheet (a blank line between them, bands of blank lines closed);
// one that does not fit, one after a section's start and one that begins with
// control "1" start a sheet of their own.
TEST(PrintJob, ShortPagesAfterTheReportsBreakLinesShareASheet) {
    RunFolders f;
    const std::string marker = std::string(kPageBreakLine) + "\r\n";
    const std::string component = std::string(kComponentBreakLine) + "\r\n";
    const std::string blank = std::string(80, ' ') + "\t \r\n";
    // 3 lines, 5 blank ones (closed to one), 3 lines: 7 lines; then 1 + 3.
    const std::string shared = form_page("PAGE 1", 3, ' ') + blank + blank + blank + blank + blank +
                               form_page("PAGE 1B", 3, ' ') + component + marker + form_page("PAGE 2", 3, ' ');
    std::vector<PrintedPage> pages = print_report(f, "1 per 1", shared);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(printed_sheet_count(), 1);
    EXPECT_EQ(std::string(page_buffers().text.data() + 4 * 80, 7), "PAGE 1B");
    EXPECT_EQ(std::string(page_buffers().text.data() + 8 * 80, 6), "PAGE 2");

    // 40 + 1 + 30 lines do not fit: two sheets.
    pages = print_report(f, "1 per 1", form_page("PAGE 1", 40, ' ') + marker + form_page("PAGE 2", 30, ' '));
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[1].sheet, 1);
    EXPECT_EQ(pages[1].first_line, "PAGE 2");

    // A section starts between them, or the second asks for a new page.
    for (const std::string& between : {marker + "[Section End]\r\n[Section Start] DetFlanges\r\n", marker}) {
        const char control = between == marker ? '1' : ' ';
        pages = print_report(f, "1 per 1", form_page("PAGE 1", 3, ' ') + between + form_page("PAGE 2", 3, control));
        ASSERT_EQ(pages.size(), 2u) << between;
        EXPECT_EQ(pages[1].sheet, 1);
        EXPECT_EQ(printed_sheet_count(), 2);
    }
}

// "2 per 1": pages 1 and 2 share a landscape sheet, page 1 with column
// offset 5 and the frame, page 2 with offset 4.
TEST(PrintJob, TwoPerSheetIsLandscape) {
    RunFolders f;
    const std::string report = form_page("PAGE 1") + form_page("PAGE 2") + form_page("PAGE 3");
    const std::vector<PrintedPage> pages = print_report(f, "2 per 1", report);
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[0].placement.column_offset, 5);
    EXPECT_TRUE(pages[0].placement.frame);
    EXPECT_EQ(pages[1].placement.column_offset, 4);
    EXPECT_FALSE(pages[1].placement.frame);
    EXPECT_EQ(pages[1].sheet, 0);
    EXPECT_EQ(pages[2].sheet, 1);
    EXPECT_EQ(pdf_pages(f.work + "out.pdf"), 2);
    const std::string info = command_output("pdfinfo " + f.work + "out.pdf");
    // A4 landscape: 297 x 210 mm = 841.89 x 595.276 pt.
    EXPECT_NE(info.find("841.89 x 595.276"), std::string::npos) << info;
}

// With pages 2 to 3 chosen, page 1 is read but not drawn and reading stops
// after page 3.
TEST(PrintJob, PageRangeTwoToThree) {
    RunFolders f;
    std::string report;
    for (int n = 1; n <= 5; ++n) report += form_page("PAGE " + std::to_string(n));
    PrintRequest request;
    request.first_page = 2;
    request.last_page = 3;
    const std::vector<PrintedPage> pages = print_report(f, "1 per 1", report, request);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].number, 2);
    EXPECT_EQ(pages[0].first_line, "PAGE 2");
    EXPECT_EQ(pages[1].number, 3);
    EXPECT_EQ(printed_sheet_count(), 2);
    const std::string text = command_output("pdftotext " + f.work + "out.pdf -");
    EXPECT_EQ(text.find("PAGE 1"), std::string::npos) << text;
    EXPECT_EQ(text.find("PAGE 4"), std::string::npos) << text;
    EXPECT_NE(text.find("PAGE 3"), std::string::npos) << text;
}

// A ".ZFD" picture is printed from the output file's drawing file, its
// blocks numbered in the order of the file, alike for every copy.
TEST(PrintJob, DrawingPicturesAreNumberedPerCopy) {
    RunFolders f;
    set_format(f, "1 per 1");
    const std::string report = "$$$SKETCH.ZFD  2  3 20 10\r\n" + form_page("PAGE 1") +
                               "$$$NOZZLE.ZTD  1  1  5  5\r\n$$$OTHER.ZFD  1  4 30 12\r\n" + form_page("PAGE 2");
    PrintRequest request;
    request.copies = 2;
    const std::vector<PrintedPage> pages = print_file(f, f.put(f.work, "JOB7.ZTO", report), request);
    ASSERT_EQ(pages.size(), 4u);
    for (int copy = 0; copy < 2; ++copy) {
        const PrintedPage& first = pages[static_cast<std::size_t>(2 * copy)];
        const PrintedPage& second = pages[static_cast<std::size_t>(2 * copy + 1)];
        ASSERT_EQ(first.pictures.size(), 1u);
        EXPECT_EQ(first.pictures[0].reference, "JOB7.ZFD  2  3 20 10");
        EXPECT_EQ(first.pictures[0].block, 1);
        EXPECT_EQ(first.pictures[0].line, 0);
        ASSERT_EQ(second.pictures.size(), 2u);
        EXPECT_EQ(second.pictures[0].reference, "NOZZLE.ZTD  1  1  5  5");
        EXPECT_EQ(second.pictures[0].block, 0);
        EXPECT_EQ(second.pictures[1].reference, "JOB7.ZFD  1  4 30 12");
        EXPECT_EQ(second.pictures[1].block, 2);
    }
    EXPECT_EQ(printed_sheet_count(), 4);
}

// A page longer than a sheet continues on the next sheet: its 62nd line
// ends the first sheet, the three further lines begin the second, and the
// page keeps its number; blank lines past the 62nd make no sheet of their own.
TEST(PrintJob, LongPageContinuesOnTheNextSheet) {
    RunFolders f;
    std::string report = form_page("PAGE 1", 62);
    for (int n = 0; n < 3; ++n) report += std::string("EXTRA ") + std::to_string(n) + std::string(73, ' ') + "\t \r\n";
    report += std::string(80, ' ') + "\t \r\n";
    const std::vector<PrintedPage> pages = print_report(f, "1 per 1", report);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].sheet, 0);
    EXPECT_EQ(pages[1].sheet, 1);
    EXPECT_EQ(pages[0].number, 1);
    EXPECT_EQ(pages[1].number, 1);
    EXPECT_EQ(pages[1].first_line, "EXTRA 0");
    EXPECT_EQ(std::string(page_buffers().text.data() + 2 * 80, 7), "EXTRA 2");
    EXPECT_EQ(printed_sheet_count(), 2);
    const std::string text = command_output("pdftotext -layout " + f.work + "out.pdf -");
    for (const char* line : {"line 61 of PAGE 1", "EXTRA 0", "EXTRA 1", "EXTRA 2"})
        EXPECT_NE(text.find(line), std::string::npos) << line;

    // A page of 62 lines and blank ones after them stays on one sheet.
    std::string blank_tail = form_page("PAGE 1", 62);
    for (int n = 0; n < 10; ++n) blank_tail += std::string(80, ' ') + "\t \r\n";
    EXPECT_EQ(print_file(f, f.put(f.work, "B.ZTO", blank_tail)).size(), 1u);
}

// Every sheet names the job and its number among the sheets in its margin.
TEST(PrintJob, SheetsCarryTheJobAndTheirNumber) {
    RunFolders f;
    set_format(f, "1 per 1");
    const std::string report = form_page("PAGE 1") + std::string(kPageBreakLine) + "\r\n" + form_page("PAGE 2");
    print_file(f, f.put(f.work, "R.ZTO", report));
    ASSERT_EQ(printed_sheet_count(), 2);
    const std::string job = std::string("Job ") + get_job_name();
    for (int sheet = 1; sheet <= 2; ++sheet) {
        const std::string text = command_output("pdftotext -f " + std::to_string(sheet) + " -l " +
                                                std::to_string(sheet) + " -layout " + f.work + "out.pdf -");
        EXPECT_NE(text.find(job), std::string::npos) << text;
        EXPECT_NE(text.find("sheet " + std::to_string(sheet) + " of 2"), std::string::npos) << text;
    }
    EXPECT_EQ(sheet_number_text(3, 58), "sheet 3 of 58");
}

// A report that cannot be opened, or holds no page line, still ends the job:
// the PDF is complete (one blank sheet), nothing is reported, and no owner
// window is left disabled.
TEST(PrintJob, EmptyOrMissingReportEndsTheJob) {
    RunFolders f;
    set_format(f, "1 per 1");
    for (const std::string& report : {f.work + "MISSING.ZTO", f.put(f.work, "EMPTY.ZTO", "$$$X.ZTD 1 1 2 2\r\n")}) {
        std::remove((f.work + "out.pdf").c_str());
        print_file(f, report);
        EXPECT_EQ(pdf_pages(f.work + "out.pdf"), 1) << report;
    }
}

// Every message of printing reaches the host console and counts as a
// failure: a bad setup, and a PDF that cannot be created.
TEST(PrintJob, FailuresAreReported) {
    RunFolders f;
    capture_host();
    const std::string report = f.put(f.work, "R.ZTO", form_page("PAGE 1"));
    struct Case {
        std::int64_t copies;
        const char* pdf;  // in the work folder
        std::string message;
        std::string console;  // the message on one line
    } const cases[] = {
        {0, "out.pdf", "Incorrect setup for the printer.\n\nPlease try again.",
         "Print: Incorrect setup for the printer. Please try again."},
        {1, "no/such/folder/out.pdf", "Can not start the print job.", "Print: Can not start the print job."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        PrintRequest request;
        request.copies = c.copies;
        request.pdf_path = f.work + c.pdf;
        set_print_request(request);
        reset_print_failures();
        print_output(0, 0, report, true);
        EXPECT_EQ(print_failure_count(), 1);
        EXPECT_EQ(last_print_message(), c.message);
        EXPECT_FALSE(print_owner_disabled());
        const std::vector<std::string> console = host_texts(HOST_CONSOLE);
        ASSERT_FALSE(console.empty());
        EXPECT_EQ(console.back(), c.console);
    }
}

// The cancel dialog: any button cancels; the job stops after the page with
// the message, and its file is dropped.
TEST(PrintJob, CancelStopsAfterThePage) {
    RunFolders f;
    set_format(f, "1 per 1");
    const std::string report = f.put(f.work, "R.ZTO", form_page("PAGE 1") + form_page("PAGE 2"));
    PrintRequest request;
    request.pdf_path = f.work + "out.pdf";
    set_print_request(request);
    reset_print_failures();
    ASSERT_EQ(print_pages(0, 0, "INITIALIZATION", 0, 0, 0), 1);
    EXPECT_TRUE(print_cancel_dialog_proc(0x110));
    EXPECT_TRUE(print_abort_proc());
    EXPECT_TRUE(print_cancel_dialog_proc(0x111));
    EXPECT_FALSE(print_abort_proc());
    EXPECT_EQ(print_pages(0, 0, "PRINT", 1, 1, 3), 0);
    EXPECT_EQ(last_print_message(), "Print job has been canceled by user.");
    EXPECT_FALSE(print_owner_disabled());
    EXPECT_FALSE(file_exists(f.work + "out.pdf"));
}

// The preview store: with "4 per 1", six pages with a "[Page break]" line
// after page 1 store page 1, three empty pages, then pages 2 to 6.
TEST(PreviewStore, PageBreakFillsTheSheet) {
    RunFolders f;
    set_format(f, "4 per 1");
    std::string report = form_page("PAGE 1") + "[Page break]\r\n";
    for (int n = 2; n <= 6; ++n) report += form_page("PAGE " + std::to_string(n));
    PreviewWindow window;
    ASSERT_EQ(open_preview(window, 0, f.put(f.work, "R.ZTO", report)), 1);
    EXPECT_EQ(stored_page_count(), 9);
    const auto& store = page_store();
    const std::int64_t lines[] = {3, 0, 0, 0, 3, 3, 3, 3, 3};
    for (int k = 0; k < 9; ++k) EXPECT_EQ(store[k].line_count, lines[k]) << k;
    EXPECT_EQ(std::string(store[4].block.data(), 6), "PAGE 2");
    EXPECT_EQ(std::string(store[8].block.data(), 6), "PAGE 6");

    // A second, shorter file: the records it fills get new pages, its filler
    // records are emptied, records beyond it keep the first file's pages.
    const std::string shorter = form_page("NEW 1") + "[Page break]\r\n" + form_page("NEW 2");
    ASSERT_EQ(open_preview(window, 0, f.put(f.work, "S.ZTO", shorter)), 1);
    EXPECT_EQ(stored_page_count(), 5);
    EXPECT_EQ(std::string(store[0].block.data(), 5), "NEW 1");
    EXPECT_EQ(store[1].line_count, 0);
    EXPECT_FALSE(store[1].owns_block);
    EXPECT_EQ(std::string(store[4].block.data(), 5), "NEW 2");
    EXPECT_EQ(std::string(store[5].block.data(), 6), "PAGE 3");
}

TEST(PreviewStore, MissingFileAndQuietLoad) {
    RunFolders f;
    capture_host();
    PreviewWindow window;
    EXPECT_EQ(open_preview(window, 0, f.work + "NONE.ZTO"), 0);
    EXPECT_EQ(host_texts(HOST_CONSOLE).back(), "Error: File not found");
    EXPECT_EQ(load_pages_quiet(f.work + "NONE.ZTO"), -1);
    EXPECT_EQ(load_pages_quiet(f.put(f.work, "R.ZTO", form_page("PAGE 1"))), 0);
    EXPECT_EQ(print_settings().pages_per_sheet, 1);
}

// The plain copy leaves out picture lines and cuts every line at its tab.
TEST(PlainCopy, DropsPictureLinesAndCutsAtTabs) {
    RunFolders f;
    const std::string source = f.put(f.work, "R.ZTO",
                                     "$$$SKETCH.ZFD  1  2  3  4\r\nLine one\t1  {\r\n[Page Break]\r\n"
                                     "Line two   \t \r\nNo tab here\r\n");
    write_plain_copy(source, f.work + "R.ZTX");
    EXPECT_EQ(read_file(f.work + "R.ZTX"), "Line one\n[Page Break]\nLine two   \nNo tab here\n");
    // A missing source leaves an empty copy.
    write_plain_copy(f.work + "NONE.ZTO", f.work + "E.ZTX");
    EXPECT_TRUE(file_exists(f.work + "E.ZTX"));
    EXPECT_EQ(read_file(f.work + "E.ZTX"), "");
}

// Copying an output file appends it; the same name (any case) does nothing;
// a stale drawing file of a new destination goes.
TEST(PlainCopy, CopyOutputFile) {
    RunFolders f;
    const std::string source = f.put(f.work, "A.ZTO", "page\n");
    copy_output_file(source, f.work + "a.zto");
    EXPECT_EQ(read_file(source), "page\n");
    const std::string stale = f.put(f.work, "B.ZFD", "old drawing");
    copy_output_file(source, f.work + "B.ZTO");
    EXPECT_FALSE(file_exists(stale));
    copy_output_file(source, f.work + "B.ZTO");
    EXPECT_EQ(read_file(f.work + "B.ZTO"), "page\npage\n");
    char buffer[64];
    EXPECT_STREQ(concat_path(buffer, "/work/", "JOB.ZTO"), "/work/JOB.ZTO");

    // The end of output: the named plain copy, and the copy of the output
    // file under the target's name when asked.
    make_plain_copy_named(f.work + "T", f.work + "A");
    EXPECT_EQ(read_file(f.work + "T.ZTX"), "page\n");
    finish_output(0, 0, f.work + "C", f.work + "A", false);
    EXPECT_FALSE(file_exists(f.work + "C.ZTO"));
    finish_output(0, 0, f.work + "C", f.work + "A", true);
    EXPECT_EQ(read_file(f.work + "C.ZTO"), "page\n");
    finish_output(0, 0, f.work + "D", f.work + "NONE", true);
    EXPECT_FALSE(file_exists(f.work + "D.ZTO"));
}

TEST(PlainCopy, CharacterTests) {
    EXPECT_TRUE(is_number_char('7'));
    EXPECT_TRUE(is_number_char('.'));
    EXPECT_TRUE(is_number_char('-'));
    EXPECT_FALSE(is_number_char('e'));
    // Lead bytes exist only for language 6, which no run sets.
    EXPECT_FALSE(is_lead_byte(200));
}

// The sheet frame on a sheet of 8000 x 6200 pixels: u = 8000 / 160 = 50;
// "2 per 1" v = 6200 / 62 = 100, "4 per 1" v = 6200 / 124 = 50, the sheet
// of 6400 being 6200 high above its foot margin (62 of 64 line heights).
// The right edge 166u = 8300 lies beyond the sheet, which cuts it.
TEST(PrintLayout, SheetFrame) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 10, 10);
    cairo_t* cr = cairo_create(surface);
    std::vector<DrawnLine> lines;
    DeviceContext dc;
    dc.cr = cr;
    dc.width = 8000;
    dc.height = 6400;
    dc.line_log = &lines;
    // One end coordinate of one drawn line.
    struct End {
        std::size_t line;
        double DrawnLine::*coordinate;
        const char* name;
        double value;
    };
    constexpr double DrawnLine::*x1 = &DrawnLine::x1;
    constexpr double DrawnLine::*y1 = &DrawnLine::y1;
    constexpr double DrawnLine::*x2 = &DrawnLine::x2;
    struct Case {
        std::int64_t pages_per_sheet;
        std::size_t line_count;
        std::vector<End> ends;
    } const cases[] = {
        // four sides and the divider
        {2, 5, {{0, x1, "x1", 150}, {0, y1, "y1", 200}, {0, x2, "x2", 8300},
                {2, y1, "y1", 6100}, {4, x1, "x1", 4000}, {4, x2, "x2", 4000}}},
        {4, 6, {{0, x1, "x1", 250}, {0, y1, "y1", 100}, {2, y1, "y1", 6100},
                {4, x1, "x1", 4000}, {5, y1, "y1", 3100}, {5, x1, "x1", 250}}},
        {1, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.pages_per_sheet) + " per 1");
        lines.clear();
        print_frame(dc, c.pages_per_sheet);
        ASSERT_EQ(lines.size(), c.line_count);
        for (const End& e : c.ends) EXPECT_DOUBLE_EQ(lines[e.line].*e.coordinate, e.value) << "line " << e.line << " " << e.name;
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

// Plain mode draws each line's first 80 characters in one piece, in
// "Courier New", with tabs made blanks; a control "1" starts no page there.
TEST(PrintJob, PlainModeTakesLinesAsTheyStand) {
    RunFolders f;
    set_format(f, "1 per 1");
    set_print_text_mode(1);
    EXPECT_EQ(print_settings().face, "Courier New");
    const std::vector<PrintedPage> pages = print_file(f, f.put(f.work, "R.ZTO", "AB\tCD\r\nNEXT\t1\r\n"));
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].first_line, "AB CD");
    EXPECT_EQ(std::string(page_buffers().text.data() + 80, 7), "NEXT 1 ");
    set_print_text_mode(0);
    EXPECT_EQ(print_settings().face, "Arial");
}
