// Folder set-up: the texts the host passed become the folders and names the
// rest of the run uses.
#include <dlfcn.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "common/run_reset.h"
#include "common/run_texts.h"
#include "services/host_interface.h"
#include "platform/ornith.h"

HostInterfaceBlock HOST_INTERFACE;

static const RunReset reset_host_interface{[] { HOST_INTERFACE = {}; }};

namespace {

// Copies a NUL-terminated text into a fixed buffer of `room` bytes, cutting it.
void copy_text(char* dest, std::size_t room, const char* source) {
    std::snprintf(dest, room, "%s", source != nullptr ? source : "");
}

// Room of a folder text, its terminating NUL included.
constexpr std::size_t kFolderRoom = 256;

// The system temporary path, ending in "/"; "" when the system has none or it
// does not fit the room of a folder text.
std::string system_temp_path() {
    const char* env = std::getenv("TMPDIR");
    std::string path = (env != nullptr && env[0] != '\0') ? env : "/tmp";
    if (path.back() != '/' && path.back() != '\\') path += '/';
    struct stat st{};
    if (path.size() >= kFolderRoom || stat(path.c_str(), &st) != 0) return "";
    return path;
}

bool job_character(char ch) {
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '_' ||
           ch == '-';
}

std::int64_t len(const char* s) { return static_cast<std::int64_t>(std::strlen(s)); }

}  // namespace

std::string refused_run_texts(const char* install, const char* input, const char* job) {
    // The job name names the report, drawing and scratch files: it must be a
    // plain file-name part that fits its 16-byte room.
    const std::string name = job != nullptr ? job : "";
    bool plain = !name.empty() && name.size() <= kMaxJobName;
    for (char ch : name) plain = plain && job_character(ch);
    if (!plain) {
        std::string shown = name.substr(0, 16);
        for (char& ch : shown)
            if (ch < ' ' || ch > '~') ch = '?';
        return "VANTO - Job name \"" + shown + "\" refused: 1 to 15 letters, digits, _ or -";
    }
    // Folders and paths that do not fit their texts would name other files.
    if (install != nullptr && std::strlen(install) >= kFolderRoom)
        return "VANTO - Install folder longer than 255 characters refused";
    if (input != nullptr && std::strlen(input) >= kFolderRoom)
        return "VANTO - Input path longer than 255 characters refused";
    return "";
}

void set_window_handle(std::intptr_t window) {
    // The handle arrives as a 32-bit value and is kept sign-extended.
    HOST_INTERFACE.window = static_cast<std::intptr_t>(static_cast<std::int32_t>(window));
}

void setup_paths(const char* install, const char* input, const char* run_kind, const char* mode,
                 const char* job) {
    copy_text(HOST_INTERFACE.install, sizeof HOST_INTERFACE.install, install);

    // Work folder up to the last separator ("/" or "\"), else the last colon.
    const std::string path = input != nullptr ? input : "";
    std::size_t cut = path.find_last_of("/\\");
    if (cut == std::string::npos) cut = path.find_last_of(':');
    const std::string work = cut == std::string::npos ? "" : path.substr(0, cut + 1);
    const std::string file = cut == std::string::npos ? path : path.substr(cut + 1);
    const std::size_t dot = file.find_last_of('.');
    const std::string base = dot == std::string::npos ? file : file.substr(0, dot);
    copy_text(HOST_INTERFACE.work, sizeof HOST_INTERFACE.work, work.c_str());
    copy_text(HOST_INTERFACE.base, sizeof HOST_INTERFACE.base, base.c_str());
    copy_text(HOST_INTERFACE.input, sizeof HOST_INTERFACE.input, path.c_str());
    // The host may have the reports written elsewhere and move them beside
    // the input once they are complete.
    char report_folder[kFolderRoom] = {};
    const std::int64_t count = ornith_report_folder(report_folder, kFolderRoom - 1);
    copy_text(HOST_INTERFACE.report_folder, sizeof HOST_INTERFACE.report_folder, count > 0 ? report_folder : "");

    // Temporary folder: the system's, or its "ZTORTEMP/" when that exists;
    // the work folder when the system has none.
    std::string temp = system_temp_path();
    if (temp.empty()) {
        temp = work;
    } else {
        struct stat st{};
        const std::string own = temp + "ZTORTEMP/";
        if (own.size() < kFolderRoom && stat(own.c_str(), &st) == 0) temp = own;
    }
    copy_text(HOST_INTERFACE.temp, sizeof HOST_INTERFACE.temp, temp.c_str());
    copy_text(HOST_INTERFACE.job, sizeof HOST_INTERFACE.job, job);

    const char* kind = run_kind != nullptr ? run_kind : "";
    const char* run_mode = mode != nullptr ? mode : "";
    B_SETUP(HOST_INTERFACE.install, len(HOST_INTERFACE.install), HOST_INTERFACE.temp,
            len(HOST_INTERFACE.temp), HOST_INTERFACE.work, len(HOST_INTERFACE.work), kind, len(kind),
            HOST_INTERFACE.base, len(HOST_INTERFACE.base), run_mode, len(run_mode), HOST_INTERFACE.job,
            len(HOST_INTERFACE.job));
}

void B_SETUP(const char* install, std::int64_t install_len, const char* temp, std::int64_t temp_len,
             const char* work, std::int64_t work_len, const char* run_kind, std::int64_t kind_len,
             const char* base, std::int64_t base_len, const char* mode, std::int64_t mode_len,
             const char* job, std::int64_t job_len) {
    auto sv = [](const char* s, std::int64_t n) { return std::string_view(s, static_cast<std::size_t>(n)); };
    RUN_FOLDERS.install.assign(sv(install, install_len));
    RUN_FOLDERS.temp.assign(sv(temp, temp_len));
    RUN_FOLDERS.work.assign(sv(work, work_len));
    RUN_NAMES.run_kind.assign(sv(run_kind, kind_len));
    RUN_NAMES.base_name.assign(sv(base, base_len));
    RUN_NAMES.run_mode.assign(sv(mode, mode_len));
    RUN_JOB.job.assign(sv(job, job_len));

    // The host writes the data folder and tells how many characters it wrote;
    // the rest of the field stays blank.
    RUN_FOLDERS.host_data.blank();
    const std::int64_t count = ornith_host_data_folder(RUN_FOLDERS.host_data.c, 256);
    for (std::int64_t i = count + 1; i <= 256; ++i) RUN_FOLDERS.host_data.set(i, ' ');
}

const char* get_install_folder() { return HOST_INTERFACE.install; }
const char* get_temp_folder() { return HOST_INTERFACE.temp; }
const char* get_work_folder() { return HOST_INTERFACE.work; }
const char* get_file_base() { return HOST_INTERFACE.base; }
const char* get_job_name() { return HOST_INTERFACE.job; }
const char* get_input_path() { return HOST_INTERFACE.input; }
const char* get_report_folder() {
    return HOST_INTERFACE.report_folder[0] != '\0' ? HOST_INTERFACE.report_folder : HOST_INTERFACE.work;
}

void make_time_name(char* buffer) {
    const auto now = static_cast<unsigned long>(std::time(nullptr));
    std::snprintf(buffer, 7, "%6.6lX", now & 0xFFFFFFUL);
}

std::int64_t get_env_text(const char* name, std::int64_t, char* buffer) {
    if (buffer == nullptr) return 0;
    const char* value = name != nullptr ? std::getenv(name) : nullptr;
    if (value != nullptr && std::strlen(value) < kHostTextRoom) std::strcpy(buffer, value);
    return static_cast<std::int64_t>(strnlen(buffer, kHostTextRoom));
}

std::int64_t set_host_word(std::int64_t value) { return HOST_INTERFACE.host_word = value; }

std::int64_t get_host_word() { return HOST_INTERFACE.host_word; }

std::int64_t find_install_folder(const void* module_address, char* buffer) {
    if (buffer == nullptr) return -1;
    Dl_info info{};
    if (module_address != nullptr && dladdr(module_address, &info) != 0 && info.dli_fname != nullptr) {
        const std::string path = info.dli_fname;
        std::string upper = path;
        for (char& ch : upper)
            if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
        // A folder named XEQ, not a name that merely ends in it; the part
        // before it is taken as the path spells it, since case counts here.
        std::size_t at = upper.find("/XEQ/");
        if (at == std::string::npos) at = upper.find("\\XEQ\\");
        if (path.size() < kHostTextRoom && at != std::string::npos) {
            copy_text(buffer, kHostTextRoom, path.substr(0, at + 1).c_str());
            return 0;
        }
    }
    const char* ztor = std::getenv("ZTOR");
    if (ztor == nullptr || std::strlen(ztor) >= kHostTextRoom) return -1;
    copy_text(buffer, kHostTextRoom, ztor);
    return 0;
}
