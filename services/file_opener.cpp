#include "services/file_opener.h"

#include <cstdio>
#include <string>

#include "common/report_language.h"
#include "common/run_texts.h"
#include "services/data_paths.h"
#include "platform/host_link.h"
#include "platform/ornith.h"

namespace {

constexpr std::string_view kReadOnlyTypes[] = {"LAN", "ENG", "GER", "FRE", "ITA", "SPA", "CHI", "JPN", "RPD", "PDA"};

bool is_scratch_type(std::string_view type) {
    return type.substr(0, static_cast<std::size_t>(trimmed_length(type))) == "TMP";
}

// Where the host lets the run's scratch files live (see HostSettings).
FilePlace scratch_place() {
    switch (platform_settings()->scratch_in_memory) {
        case 1: return FilePlace::kMemory;
        case 2: return FilePlace::kMemoryKept;
        default: return FilePlace::kDisk;
    }
}

char letter(std::string_view mode, std::size_t position) {
    return position <= mode.size() ? mode[position - 1] : ' ';
}

// The path of the file that an open of `name` and `type` addresses.
FixedText<256> open_path(std::int64_t unit, std::string_view name, std::string_view type, std::int64_t folder_choice) {
    const std::string_view kind = type.substr(0, 3);
    if (is_scratch_type(type))
        return B_DATPTH(scratch_name(unit), "TMP", 2);
    if (kind == "LAN") {
        // A blank report language means English; it is settled before the
        // path is built so that a vocabulary is only looked for in DAT/LAN/.
        if (REPORT_LANGUAGE.at(1) == ' ') REPORT_LANGUAGE.assign("ENG");
        const FixedText<256> path = B_DATPTH(name, REPORT_LANGUAGE.view(), 1);
        const FixedText<256> english = B_DATPTH(name, "ENG", 1);
        // An English report looks nowhere else: the file is not looked for twice.
        if (path.view() == english.view() || file_exists(path.trimmed())) return path;
        return english;
    }
    if (kind == "PDA") {
        if (folder_choice == 1) return B_DATPTH(name, type, 1);
        const FixedText<256> path = B_DATPTH(name, type, 2);
        if (folder_choice == 4 && !file_exists(path.trimmed())) return B_DATPTH(name, type, 1);
        return path;
    }
    return B_DATPTH(name, type, 1);
}

}  // namespace

std::string scratch_name(std::int64_t unit) {
    // The unit right-aligned in two characters, a leading blank written as 0.
    char digits[24];
    std::snprintf(digits, sizeof digits, "%2lld", static_cast<long long>(unit));
    if (digits[0] == ' ') digits[0] = '0';
    return std::string(RUN_JOB.job.view()) + digits;
}

bool is_read_only_type(std::string_view type) {
    const std::string_view kind = type.substr(0, 3);
    for (std::string_view t : kReadOnlyTypes)
        if (kind == t) return true;
    return false;
}

UnitAttributes open_mode_attributes(std::string_view mode, std::string_view type, std::int64_t record_length) {
    UnitAttributes a;
    a.form = letter(mode, 2) == 'F' ? FileForm::kFormatted : FileForm::kUnformatted;
    a.access = letter(mode, 3) == 'D' ? FileAccess::kDirect : FileAccess::kSequential;
    if (letter(mode, 7) == 'A') a.access = FileAccess::kAppend;
    a.existence = letter(mode, 5) == 'O'   ? FileExistence::kMustExist
                  : letter(mode, 5) == 'S' ? FileExistence::kScratch
                                           : FileExistence::kEither;
    const std::int64_t bytes = record_length == 0 ? kDefaultRecordLength : record_length;
    // Unformatted files count their records in 4-byte units.
    a.record_length = a.form == FileForm::kUnformatted ? bytes / 4 * 4 : bytes;
    a.read_only = is_read_only_type(type);
    return a;
}

void B_OPENF(std::int64_t action, std::int64_t unit, std::string_view name, std::string_view type,
             std::int64_t folder_choice, std::int64_t record_length, std::int64_t /*spare*/,
             std::string_view mode, std::int64_t& status) {
    status = 0;
    if (action == 2) {
        close_unit(unit, letter(mode, 2) == 'D');
        return;
    }
    const FixedText<256> path = open_path(unit, name, type, folder_choice);
    UnitAttributes attributes = open_mode_attributes(mode, type, record_length);
    if (is_scratch_type(type)) attributes.place = scratch_place();
    status = open_unit(unit, path.trimmed(), attributes);
    if (status != 0) ornith_unopenable_file(path.c, path.length());
}

void open_named_file(std::int64_t unit, std::string_view path, std::string_view type, std::int64_t record_length,
                     std::string_view mode, std::int64_t& status) {
    status = open_unit(unit, path, open_mode_attributes(mode, type, record_length));
    if (status != 0) ornith_unopenable_file(path.data(), static_cast<std::int64_t>(path.size()));
}
