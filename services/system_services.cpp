#include "services/system_services.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "common/fixed_text.h"
#include "common/io_units.h"
#include "common/report_language.h"
#include "common/run_texts.h"
#include "services/data_paths.h"
#include "services/file_units.h"
#include "services/process_start.h"
#include "services/language_setting.h"
#include "platform/run_clock.h"

namespace {

ClockSource g_clock = nullptr;

std::time_t now() {
    return g_clock != nullptr ? g_clock() : static_cast<std::time_t>(platform_clock_seconds());
}

void fill(char* text, std::int64_t length, std::string_view value) {
    if (text != nullptr && length > 0) copy_padded(text, static_cast<std::size_t>(length), value);
}

std::string_view in_text(const char* text, std::int64_t length) {
    return text != nullptr && length > 0 ? std::string_view(text, static_cast<std::size_t>(length)) : std::string_view();
}

// Run-mode texts that switch interactive replies off, and the lower-case forms
// the start-up rewrites to them (compared over their own characters only).
constexpr std::string_view kBatchKinds[] = {"BATCH", "/BR", "/BD", "/BS", "/AS", "/AO", "CONTRAN"};

void start_up(std::int64_t& option) {
    for (std::int64_t word = 1; word <= kIoUnitWords; ++word) IO_UNITS(word) = 50 + word;
    for (std::int64_t unit = 51; unit <= 100; ++unit) close_unit(unit, false);

    FixedText<256>& mode = RUN_NAMES.run_mode;
    for (std::string_view kind : kBatchKinds) {
        std::string lower(kind);
        for (char& ch : lower)
            if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
        if (mode.starts_with(lower)) std::memcpy(mode.c, kind.data(), kind.size());
    }
    for (std::string_view kind : kBatchKinds)
        if (mode.starts_with(kind)) IO_UNITS(io::kConsoleInput) = 0;

    B_LANGET(REPORT_LANGUAGE.c, 3);

    const char first = RUN_NAMES.run_kind.at(1);
    option = (first >= '0' && first <= '9') ? first - '0' : 0;
}

void existence(std::int64_t code, std::int64_t& status, const char* text1, std::int64_t length1,
               const char* text2, std::int64_t length2, std::int64_t folder_choice) {
    const FixedText<256> path = B_DATPTH(in_text(text1, length1), in_text(text2, length2), folder_choice);
    if (!file_exists(path.trimmed())) {
        status = 1;
        return;
    }
    if (code != 5) return;
    const std::int64_t unit = IO_UNITS(io::kDeletionTest);
    UnitAttributes either;
    either.existence = FileExistence::kEither;
    status = open_unit(unit, path.trimmed(), either);
    close_unit(unit, true);
}

}  // namespace

void B_SYSSRV(std::int64_t code, std::int64_t& status, char* text1, std::int64_t length1, char* text2,
              std::int64_t length2, char* text3, std::int64_t length3, std::int64_t& option) {
    status = 0;
    if (code == 0) code = 1;
    switch (code) {
        case 1:
        case 100: start_up(option); break;
        case 2: B_DATTIM(text1, length1, text2, length2); break;
        case 3:
        case 5: existence(code, status, text1, length1, text2, length2, option); break;
        case 13:
            fill(text1, length1, RUN_NAMES.base_name.trimmed());
            fill(text2, length2, "");
            fill(text3, length3, "");
            break;
        default: break;
    }
}

void B_DATTIM(char* date, std::int64_t date_length, char* time, std::int64_t time_length) {
    char d[8];
    char t[8];
    date_time_texts(d, t);
    fill(date, date_length, std::string_view(d, 8));
    fill(time, time_length, std::string_view(t, 8));
}

void date_time_texts(char* date, char* time) {
    std::tm local{};
    platform_calendar(now(), &local);
    char d[10];
    char t[10];
    std::strftime(d, sizeof d, "%m/%d/%y", &local);
    std::strftime(t, sizeof t, "%H:%M:%S", &local);
    std::memcpy(date, d, 8);
    std::memcpy(time, t, 8);
}

std::string run_date_text() {
    char text[11];
    platform_date_text(now(), text);
    return text;
}

void set_clock_source(ClockSource source) { g_clock = source; }

void B_RUNCMD(const char* command, std::int64_t length) {
    const std::string text(in_text(command, length));
    run_command(text.c_str());
}

int run_command(const char* command) {
    std::vector<std::string> words;
    const std::string_view line = command != nullptr ? command : "";
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t start = line.find_first_not_of(" \t", at);
        if (start == std::string_view::npos) break;
        std::size_t end = line.find_first_of(" \t", start);
        if (end == std::string_view::npos) end = line.size();
        words.emplace_back(line.substr(start, end - start));
        at = end;
    }
    if (words.empty()) return EINVAL;
    return start_program(words.front(), words).error;
}

void B_NOOP4() {}
