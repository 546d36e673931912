// The formatted output file (.ZTO) and its markers.
//
// The report of a run is appended to `<work folder><job>.ZTO` (OUTPUT.ZTO
// when the job name is empty): form pages (report/form_pages.h) and marker
// lines, every line ending in CR LF. The file is opened at its first page or
// marker and held open for appending to the run's end, never truncated. A
// page goes out in one piece, with the page break held for it; within a
// design run the pieces are gathered and written in blocks of 64 KiB (see
// write_report_in_blocks). A write that fails is told to the host
// (`platform_output_failed`) once a run: the report is then not whole.
//
// Marker lines:
//   write_page_break       "------------------------------ Page Break ------------------------------"
//   write_component_break  "------------------------- Component Break --------------------------"
//   write_section_start    "[Section Start] <name>"
//   write_section_end      "[Section End]"
//   write_toc_break        no line (the table of contents is the RTF report's)
// With RTF output on (asked of the RTF library at every call) each of them
// calls the RTF library's operation of the same name instead.
//
// A page started by the page heading (B_PAGHDR) holds its page break until
// the page is written: the break goes out right before the page's lines or
// before any other marker, and is dropped when the page's form is missing, so
// the file never holds a page break without its page.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

constexpr std::string_view kPageBreakLine =
    "------------------------------ Page Break ------------------------------";
constexpr std::string_view kComponentBreakLine =
    "------------------------- Component Break --------------------------";
// Longest section name written; a longer name is cut.
constexpr std::int64_t kSectionNameLimit = 255;
// Lines of a report page: a printed sheet holds this many. The page writer
// starts a new page before a form that would carry its page beyond them, so
// that no page of the file is longer than a sheet (the page routines of some
// sections write many forms without a page heading between them).
constexpr std::int64_t kReportPageLines = 62;

void write_page_break();
void write_component_break();
void write_toc_break();
// The first `length` characters of `name` (fewer when a NUL comes first).
void write_section_start(const char* name, std::int64_t length);
void write_section_end();
// The heading of the section begun last (the RTF document's outline heading,
// "Shells, heads and covers"), held for the first page written after it,
// which prints it as its first line; take_section_heading hands it over once.
std::string take_section_heading();
bool section_heading_held();

// The page break of a page being composed (B_PAGHDR).
void hold_page_break();
// Writes the held page break, if any (before the page or another marker).
void release_page_break();
// The held page break, if any, put at the end of `text` (the page about to
// be written), or with RTF output on handed to the RTF library.
void release_page_break_into(std::string& text);
// Forgets the held page break: its page is not produced.
void drop_page_break();

// Lines written on the current page of the file since its last page or
// component break (section markers are not page lines and end no page).
std::int64_t report_page_lines();
// Counts `lines` more lines of the current page.
void count_report_page_lines(std::int64_t lines);
// A page about to add `content` lines (up to its last non-blank one) to the
// current page: when they would carry a page that already holds lines beyond
// kReportPageLines, a page break is put at the end of `text` (with RTF output
// on, handed to the RTF library) and a new page starts.
void break_page_before(std::string& text, std::int64_t content);

// Path of the formatted output file of this run.
std::string report_output_path();
// The formatted output file opened for appending (binary, so the writer puts
// its own CR LF); nullptr when it cannot be opened. The caller closes it.
std::FILE* open_report_output();
// Writes one line and its CR LF.
void put_report_line(std::FILE* file, std::string_view line);

// The formatted output file for appending one page or marker; what is
// written goes out in one piece. The file stays open until the run ends
// (`close_report_output`) or the report path changes.
class ReportAppend {
public:
    ReportAppend();
    ~ReportAppend();
    ReportAppend(const ReportAppend&) = delete;
    ReportAppend& operator=(const ReportAppend&) = delete;
    bool is_open() const { return fd_ >= 0; }
    // False when the file is not open or the write fails.
    bool write(std::string_view text);

private:
    int fd_ = -1;
};
// Closes the formatted output file kept open for appending (the run's end and
// the run reset do), its gathered pages written first.
void close_report_output();
// Within a design run (the entry point switches it on after the run reset,
// and off at the run's end): pages and markers are gathered and written in
// blocks of 64 KiB; off, each is written at once.
void write_report_in_blocks(bool on);
// The pages gathered so far go to the file now (for a reader of the report
// while the run goes on).
void flush_report_output();
// Adds one line and its CR LF to the text of a page being composed.
void add_report_line(std::string& text, std::string_view line);
