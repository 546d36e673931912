#include "report/output_markers.h"

#include <algorithm>
#include <cstring>

#include "common/run_reset.h"
#include "engine/services/file_units.h"
#include "engine/services/host_interface.h"
#include "platform/spindra.h"

namespace {

// A page break held for the page being composed; a run that ends before its
// page drops it.
bool g_held_break = false;
const RunReset reset_held_break{[] { g_held_break = false; }};

// Appends one marker line to the formatted output file; a file that cannot
// be opened loses the marker.
void append_marker(std::string_view line) {
    std::FILE* file = open_report_output();
    if (file == nullptr) return;
    put_report_line(file, line);
    std::fclose(file);
}

void page_break_now() {
    if (IsRTFEnabled() != 0) {
        PageBreak();
        return;
    }
    append_marker(kPageBreakLine);
}

}  // namespace

std::string report_output_path() {
    const std::string job = get_job_name();
    return std::string(get_work_folder()) + (job.empty() ? std::string("OUTPUT") : job) + ".ZTO";
}

std::FILE* open_report_output() { return std::fopen(native_path(report_output_path()).c_str(), "ab"); }

void put_report_line(std::FILE* file, std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), file);
    std::fwrite("\r\n", 1, 2, file);
}

void hold_page_break() { g_held_break = true; }

void release_page_break() {
    if (!g_held_break) return;
    g_held_break = false;
    page_break_now();
}

void drop_page_break() { g_held_break = false; }

void write_page_break() {
    release_page_break();
    page_break_now();
}

void write_component_break() {
    release_page_break();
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
}

void write_section_end() {
    release_page_break();
    if (IsRTFEnabled() != 0) {
        SectionEnd();
        return;
    }
    append_marker("[Section End]");
}
