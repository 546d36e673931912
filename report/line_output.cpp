#include "report/line_output.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "common/current_area.h"
#include "common/io_units.h"
#include "common/report_data.h"
#include "common/run_control.h"
#include "common/run_reset.h"
#include "common/trace_control.h"
#include "engine/services/file_units.h"
#include "engine/services/system_services.h"
#include "platform/ornith.h"
#include "report/form_pages.h"
#include "report/line_composer.h"
#include "report/output_markers.h"
#include "report/text_utilities.h"
#include "common/whole_number.h"

namespace {

constexpr std::int64_t kLineLength = 80;
constexpr std::int64_t kHostLineLength = 80;
constexpr std::int64_t kStreamUnit = 99;
constexpr std::size_t kTitleLines = 5;
constexpr std::size_t kTitleLineLength = 80;

// The line writer's words and the heading's first-call flag.
struct LineWriterState {
    char last_control = '\0';  // control of the last mode-3 write
    char carriage = ' ';       // carriage control of the listing copy
    // 1 would keep console lines out of the listing; nothing sets it.
    std::int64_t console_only = 0;
    bool heading_started = false;
    FixedText<8> heading_blank;  // the heading's first field
};
LineWriterState g;
const RunReset reset_line_writer{[] { g = {}; }};

std::int64_t console_input() { return IO_UNITS(io::kConsoleInput); }
std::int64_t console_output() { return IO_UNITS(io::kReportOutput); }
std::int64_t listing() { return IO_UNITS(io::kListing); }

void read_mode(std::int64_t unit, std::int64_t& length, FixedText<80>& line) {
    if (unit == 0) return;
    std::int64_t u = unit;
    if (u == console_output()) u = console_input();
    length = 0;
    if (unit == console_input()) B_HOSTLN(g.last_control == '=' ? ">" : "->");
    line.blank();
    std::string text;
    if (u <= 0 || read_line(u, text) != kIoOk) return;
    line.assign(text);
    B_LENTRM(kLineLength, line.view(), length);
    if (length == 0) return;
    if (u == 5) B_UPCASE(line, length);
    // A console answer is echoed into the listing.
    if (g.console_only == 0 && u == console_input() && g.carriage != '?')
        write_line(listing(), line.view().substr(0, static_cast<std::size_t>(length)));
}

void write_with_control(std::int64_t unit, FixedText<80>& line, char control) {
    if (unit == 0) return;
    g.last_control = control;
    std::int64_t u = unit;
    if (u == console_input()) u = console_output();
    const FixedText<80> saved = line;
    const std::int64_t n = trimmed_length(line.view().substr(0, kLineLength - 1));
    g.carriage = control;
    if (u < 0) {
        u = listing();
    } else if (u == console_output()) {
        if (control == '1') B_PAGEJ();
        if (control == '-') {
            B_PAGEJ();
            g.carriage = '0';
        }
        B_HOSTLN(n > 0 ? saved.view().substr(0, static_cast<std::size_t>(n)) : std::string_view(" "));
        if (g.console_only != 0) return;
        u = listing();
    }
    // The file copy.
    u = u < 0 ? -u : u;
    if (g.carriage == '-' || g.carriage == '=') g.carriage = ' ';
    if (g.carriage == '?') return;  // questions are not written to files
    line.set(std::min(n + 1, kLineLength), kStreamEnd);
    if (g.carriage == '1') write_line(u, "[Page Break]");
    if (g.carriage == '0') write_line(u, " ");
    write_line(u, saved.view());
}

}  // namespace

void B_IOLINE(std::int64_t unit, std::int64_t mode, std::int64_t& length, FixedText<80>& line, char control) {
    if (mode < 2) {
        read_mode(unit, length, line);
    } else if (mode == 2) {
        if (unit <= 0) return;
        write_line(unit, line.trimmed());
    } else {
        write_with_control(unit, line, control);
    }
}

void B_HOSTLN(std::string_view text) {
    const std::size_t n = std::min(text.size(), static_cast<std::size_t>(kHostLineLength));
    char buffer[kHostLineLength + 1];
    std::memset(buffer, ' ', sizeof buffer);
    if (n > 0) std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    send_host_line(buffer);
}

void message_box_line(std::string_view title, std::string_view text) {
    B_HOSTLN(title.empty() ? std::string(text) : std::string(title) + ": " + std::string(text));
}

void send_host_line(const char* line) { ornith_console_line(line); }

void B_PAGEJ() { page_eject_hook(); }

void B_PAGHDR(const std::int64_t& page, const std::int64_t& count) {
    hold_page_break();
    if (g.console_only == 1 && console_output() > 0) return;

    if (!g.heading_started) {
        g.heading_started = true;
        std::int64_t status = 0;
        std::int64_t option = 0;
        FixedText<8> unused;
        B_SYSSRV(13, status, CURRENT_AREA.base_name.c, 8, g.heading_blank.c, 8, unused.c, 8, option);
    }

    auto letter_index = whole_number(RUN_CONTROL(rc::kReportCounter));
    if (letter_index > 26 || letter_index < 1) letter_index = 1;
    const char letter_text[2] = {static_cast<char>('A' + letter_index - 1), '\0'};

    B_LINE3(kStreamUnit, "5", 0, PAGE_STREAM, 0, "W00L08", 0, g.heading_blank, 0);
    if (page > 0) {
        if (whole_number(CODE_FAMILY()) == 3 || count == -2) {
            // The running page number takes the place of page and count; an
            // empty field stands for the count, so a page's template receives
            // its heading fields in the same marks either way.
            RUN_CONTROL(rc::kPageWord) += 1.0f;
            B_LINE3(kStreamUnit, "6", 0, PAGE_STREAM, 0, "E00L0000", RUN_CONTROL(rc::kPageWord), "B00", 0);
        } else {
            B_LINE3(kStreamUnit, "6", 0, PAGE_STREAM, 0, "I00L", page, "I00L", count);
        }
    }
    B_LINE9(kStreamUnit, "6", 0, PAGE_STREAM, 0, "W00L08", 0, CURRENT_AREA.base_name, 0, "W00L08", 0,
            CURRENT_AREA.date, 0, "W00L08", 0, CURRENT_AREA.time, 0, "W00L01", 0, letter_text, 0);
    // The title lines: the words of TRACE_CONTROL read as five lines of 80.
    for (std::size_t r = 0; r < kTitleLines; ++r) {
        const std::string_view title = TRACE_CONTROL.words.view().substr(r * kTitleLineLength, kTitleLineLength);
        if (title.substr(0, 4) == "!!!!") {
            B_LINE2(kStreamUnit, "6", 0, PAGE_STREAM, 0, "B01", 0);
        } else {
            B_LINE3(kStreamUnit, "6", 0, PAGE_STREAM, 0, "W00L79", 0, title, 0);
        }
    }
}
