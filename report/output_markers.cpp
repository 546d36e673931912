#include "report/output_markers.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "common/run_reset.h"
#include "services/file_units.h"
#include "services/host_interface.h"
#include "platform/host_link.h"
#include "platform/spindra.h"

namespace {

constexpr std::size_t kGridHeadingLimit = 78;

// A page break held for the page being composed; a run that ends before its
// page drops it.
bool g_held_break = false;
// Lines of the current page of the file.
std::int64_t g_page_lines = 0;
// The heading of a section begun, for the first page of the section.
std::string g_section_heading;
const RunReset reset_held_break{[] {
    g_held_break = false;
    g_page_lines = 0;
    g_section_heading.clear();
}};

// Appends one marker line to the formatted output file; a file that cannot
// be opened loses the marker.
void append_marker(std::string_view line) {
    ReportAppend output;
    if (!output.is_open()) return;
    std::string text;
    add_report_line(text, line);
    output.write(text);
}

void page_break_now() {
    g_page_lines = 0;
    if (IsRTFEnabled() != 0) {
        PageBreak();
        return;
    }
    append_marker(kPageBreakLine);
}

}  // namespace

std::string report_output_path() {
    const std::string job = get_job_name();
    return std::string(get_report_folder()) + (job.empty() ? std::string("OUTPUT") : job) + ".ZTO";
}

std::FILE* open_report_output() { return std::fopen(native_path(report_output_path()).c_str(), "ab"); }

void put_report_line(std::FILE* file, std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), file);
    std::fwrite("\r\n", 1, 2, file);
}

namespace {

// The formatted output file stays open for appending from its first page to
// the run's end (a page written per open cost an open and a close each): the
// path it was opened as and its descriptor. Every append goes to the end of
// the file at once, whoever else appends to it; the path is not looked at
// again until the run ends or the report path changes.
struct OpenReport {
    std::string path;
    int fd = -1;
    // The report folder and job name the path was made of: while they stay
    // as they were, so does the path, and it is not made again per append.
    std::string folder;
    std::string job;
};
OpenReport g_report;
// Whether a failed write of the report was told to the host in this run.
bool g_report_failure_told = false;
// Within a design run the pages and markers are gathered and go to the file
// in blocks of about this size (a page each cost a write of its own); out of
// a run each goes at once, so a page routine's caller reads it back.
constexpr std::size_t kReportBlockBytes = 64 * 1024;
bool g_report_in_blocks = false;
std::string g_report_pending;
const RunReset reset_open_report{[] {
    close_report_output();
    g_report_failure_told = false;
    g_report_in_blocks = false;
}};

// A page or marker that did not reach the file whole: the report is cut, and
// the host hears of it once.
void tell_report_failure(const std::string& path, int error) {
    if (g_report_failure_told) return;
    g_report_failure_told = true;
    platform_output_failed(path.c_str(), error != 0 ? error : EIO);
}

// Writes `text` whole to the report held open; false (the host told) when
// the file does not take it.
bool write_report_bytes(std::string_view text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t put = ::write(g_report.fd, text.data() + done, text.size() - done);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) {
            tell_report_failure(g_report.path, put < 0 ? errno : ENOSPC);
            return false;
        }
        done += static_cast<std::size_t>(put);
    }
    return true;
}

// The gathered pages to the file.
void flush_report_blocks() {
    if (g_report.fd >= 0 && !g_report_pending.empty()) write_report_bytes(g_report_pending);
    g_report_pending.clear();
}

}  // namespace

void flush_report_output() { flush_report_blocks(); }

void write_report_in_blocks(bool on) {
    if (!on) flush_report_blocks();
    g_report_in_blocks = on;
}

void close_report_output() {
    flush_report_blocks();
    if (g_report.fd >= 0 && ::close(g_report.fd) != 0) tell_report_failure(g_report.path, errno);
    g_report = OpenReport{};
}

ReportAppend::ReportAppend() {
    const char* folder = get_report_folder();
    const char* job = get_job_name();
    if (g_report.fd >= 0 && g_report.folder == folder && g_report.job == job) {
        fd_ = g_report.fd;
        return;
    }
    const std::string path = native_path(report_output_path());
    if (g_report.fd < 0 || g_report.path != path) {
        close_report_output();
        const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
        if (fd >= 0) g_report = OpenReport{path, fd, folder, job};
    } else {
        g_report.folder = folder;
        g_report.job = job;
    }
    fd_ = g_report.fd;
}

ReportAppend::~ReportAppend() = default;

bool ReportAppend::write(std::string_view text) {
    if (fd_ < 0) return false;
    if (!g_report_in_blocks) return write_report_bytes(text);
    // A block that fails later is told to the host then: the run's report
    // is not whole either way.
    // A block never grows past its size: what would cross it goes after
    // the block is written, so its room is taken once.
    if (g_report_pending.size() + text.size() > kReportBlockBytes) flush_report_blocks();
    if (g_report_pending.capacity() < kReportBlockBytes) g_report_pending.reserve(kReportBlockBytes);
    g_report_pending.append(text);
    if (g_report_pending.size() >= kReportBlockBytes) flush_report_blocks();
    return true;
}

void add_report_line(std::string& text, std::string_view line) {
    text += line;
    text += "\r\n";
}

void hold_page_break() { g_held_break = true; }

void release_page_break() {
    if (!g_held_break) return;
    g_held_break = false;
    page_break_now();
}

void release_page_break_into(std::string& text) {
    if (!g_held_break) return;
    g_held_break = false;
    g_page_lines = 0;
    if (IsRTFEnabled() != 0) {
        PageBreak();
        return;
    }
    add_report_line(text, kPageBreakLine);
}

void drop_page_break() { g_held_break = false; }

std::int64_t report_page_lines() { return g_page_lines; }

void count_report_page_lines(std::int64_t lines) { g_page_lines += lines; }

void break_page_before(std::string& text, std::int64_t content) {
    if (g_page_lines <= 0 || g_page_lines + content <= kReportPageLines) return;
    g_held_break = true;
    release_page_break_into(text);
}

void write_page_break() {
    release_page_break();
    page_break_now();
}

void write_component_break() {
    release_page_break();
    g_page_lines = 0;
    if (IsRTFEnabled() != 0) {
        ComponentBreak();
        return;
    }
    append_marker(kComponentBreakLine);
}

void write_toc_break() {
    release_page_break();
    if (IsRTFEnabled() != 0) TOCBreak();
}

void write_section_start(const char* name, std::int64_t length) {
    release_page_break();
    // The name as far as the caller's length, a NUL or the longest name goes.
    std::string text;
    if (name != nullptr) {
        const std::int64_t room = std::clamp<std::int64_t>(length, 0, kSectionNameLimit);
        text.assign(name, strnlen(name, static_cast<std::size_t>(room)));
    }
    if (IsRTFEnabled() != 0) {
        SectionStart(text.c_str());
        return;
    }
    append_marker("[Section Start] " + text);
    // The .ZTO and its printed pages carry the section's heading as the RTF
    // document does: at the top of the section's first page.
    char title[kGridHeadingLimit + 1];
    SectionTitle(text.c_str(), title, static_cast<std::int32_t>(sizeof title));
    g_section_heading = title;
}

std::string take_section_heading() {
    std::string heading;
    heading.swap(g_section_heading);
    return heading;
}

bool section_heading_held() { return !g_section_heading.empty(); }

void write_section_end() {
    release_page_break();
    // A section that wrote no page prints no heading.
    g_section_heading.clear();
    if (IsRTFEnabled() != 0) {
        SectionEnd();
        return;
    }
    append_marker("[Section End]");
}
