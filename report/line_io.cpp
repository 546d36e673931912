#include "report/line_io.h"

#include <string>

#include "common/io_units.h"
#include "engine/file_units.h"
#include "platform/ornith.h"
#include "report/text_utilities.h"

namespace {

constexpr std::int64_t kLineLength = 80;

std::string_view first_80(std::string_view line) { return line.substr(0, kLineLength); }

bool is_console(std::int64_t unit) {
    return unit != 0 && (unit == IO_UNITS(io::kReportOutput) || unit == IO_UNITS(io::kConsoleInput));
}

}  // namespace

void write_unit_line(std::int64_t unit, std::int64_t mode, std::string_view line, char control) {
    if (unit == 0) return;
    const std::string_view text = first_80(line);
    if (mode <= 2) {
        if (unit < 0) return;
        write_line(unit, text.substr(0, static_cast<std::size_t>(trimmed_length(text))));
        return;
    }
    if (is_console(unit)) {
        // The host shows the line without its trailing blanks; an empty line
        // as one blank.
        const std::int64_t n = trimmed_length(text.substr(0, kLineLength - 1));
        const std::string shown = n > 0 ? std::string(text.substr(0, static_cast<std::size_t>(n))) : " ";
        ornith_console_line(shown.c_str());
        return;
    }
    if (unit < 0) unit = IO_UNITS(io::kListing);
    if (unit <= 0 || control == '?') return;
    if (control == '1') write_line(unit, "[Page Break]");
    if (control == '0') write_line(unit, " ");
    std::string record(text);
    record.resize(kLineLength, ' ');
    write_line(unit, record);
}

std::int64_t read_unit_line(std::int64_t unit, FixedText<80>& line) {
    line.blank();
    if (unit == 0) return 0;
    if (unit == IO_UNITS(io::kReportOutput)) unit = IO_UNITS(io::kConsoleInput);
    if (unit <= 0) return 0;
    std::string text;
    if (read_line(unit, text) != kIoOk) return 0;
    line.assign(text);
    const std::int64_t length = line.length();
    if (unit == 5) B_UPCASE(line, length);
    return length;
}
