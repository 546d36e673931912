#include "services/install_services.h"

#include <dirent.h>
#include <fnmatch.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "services/file_units.h"
#include "services/host_interface.h"
#include "services/process_start.h"
#include "platform/ornith.h"
#include "platform/registry.h"

namespace {

// Room of a working path, its terminating NUL included.
constexpr std::size_t kPathRoom = 256;

bool fits(const std::string& path) { return path.size() < kPathRoom; }

bool separator(char ch) { return ch == '/' || ch == '\\'; }

// A program path that stays inside the install folder: relative, and no
// part of it "..".
bool inside_install(const std::string& program) {
    if (program.empty() || program.front() == '/') return false;
    std::size_t start = 0;
    while (start <= program.size()) {
        std::size_t end = program.find('/', start);
        if (end == std::string::npos) end = program.size();
        if (program.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    return true;
}

// The registry keys this package's older installations used.
constexpr const char* kMakerKey = "MolvaTech";
constexpr const char* kOtherProductKey = "Z-VES";
constexpr const char* kOldSettingsKey = "VA and VBA Program Settings";
constexpr const char* kOlderVersionKey = "Z-TOR 4";

}  // namespace

std::int64_t launch_install_program(std::int64_t start_mode, const char* program, const char* argument1,
                                    const char* argument2, const char* argument3, const char* argument4) {
    if (start_mode != kStartWait && start_mode != kStartReturn) return -1;
    const std::string install = get_install_folder();
    if (install.empty() || program == nullptr) return -1;
    std::string relative = program;
    for (char& ch : relative)
        if (ch == '\\') ch = '/';
    if (!inside_install(relative)) return -1;
    std::string path = install;
    if (!separator(path.back())) path += '/';
    path += relative;
    if (!fits(path)) return -1;

    std::vector<std::string> arguments{path};
    for (const char* a : {argument1, argument2, argument3, argument4}) {
        // The list ends before the first argument that begins with a blank
        // (or is missing or empty).
        if (a == nullptr || a[0] == '\0' || a[0] == ' ') break;
        arguments.emplace_back(a);
    }
    const ProgramStart started = start_program(path, arguments);
    if (started.error != 0) return -1;
    if (start_mode == kStartReturn) return started.pid;
    return wait_for_program(started.pid);
}

void delete_matching_files(const char* folder, const char* pattern) {
    if (folder == nullptr || pattern == nullptr) return;
    const std::string dir = folder;
    std::string wanted = pattern;
    // The folder must name itself whole; the pattern may not lead out of it.
    if (dir.empty() || !separator(dir.back())) return;
    if (wanted.find_first_of("/\\") != std::string::npos) return;
    if ((dir + wanted).find('.') == std::string::npos) wanted += "*.TMP";
    if (!fits(dir + wanted)) return;

    DIR* search = opendir(dir.c_str());
    if (search == nullptr) return;
    std::vector<std::string> matches;
    while (const dirent* entry = readdir(search)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        if (fnmatch(wanted.c_str(), name.c_str(), 0) == 0) matches.push_back(name);
    }
    closedir(search);
    // Deleted after the search: the listing is not read while it changes.
    for (const std::string& name : matches) {
        const std::string path = dir + name;
        if (fits(path)) unlink(path.c_str());
    }
    // Files of the run held in memory are deleted by the same rule.
    const std::string native = native_path(dir);
    for (const std::string& path : memory_file_paths()) {
        if (path.size() <= native.size() || path.compare(0, native.size(), native) != 0) continue;
        const std::string name = path.substr(native.size());
        if (name.find('/') == std::string::npos && fnmatch(wanted.c_str(), name.c_str(), 0) == 0) delete_memory_file(path);
    }
}

void clean_up_job_files() {
    ornith_end_of_calculation();
    const std::string job = get_job_name();
    // Without a job name the patterns would take every run's files.
    if (job.empty()) return;
    const std::string temp = get_temp_folder();
    delete_matching_files(temp.c_str(), (job + "*.TMP").c_str());
    delete_matching_files(temp.c_str(), (job + "*.ZEX").c_str());
    delete_matching_files(temp.c_str(), (job + "*.ZTB").c_str());
    delete_matching_files(get_work_folder(), (job + "*.XML").c_str());
}

void make_time_name_2(char* buffer) { make_time_name(buffer); }

void other_product_installed(std::int32_t& answer) {
    answer = 1;
    const std::int64_t software = registry_open_key(kRegistryLocalMachine, "SOFTWARE",
                                                    kRegistryRead | kRegistrySetValue | kRegistryCreateSubKey);
    if (software == 0) return;
    const std::int64_t maker = registry_open_key(software, kMakerKey, kRegistryRead);
    const std::int64_t product = maker != 0 ? registry_open_key(maker, kOtherProductKey, kRegistryRead) : 0;
    if (maker != 0 && product != 0) answer = 0;
    if (product != 0) registry_close_key(product);
    if (maker != 0) registry_close_key(maker);
    registry_close_key(software);
}

std::int32_t read_old_user_setting(const char* sub_key, const char* value_name, char* value) {
    if (sub_key == nullptr || value_name == nullptr || value == nullptr) return 0;
    std::int64_t keys[4] = {};
    keys[0] = registry_open_key(kRegistryCurrentUser, "SOFTWARE",
                                kRegistryRead | kRegistrySetValue | kRegistryCreateSubKey);
    const char* path[3] = {kOldSettingsKey, kOlderVersionKey, sub_key};
    int opened = keys[0] != 0 ? 1 : 0;
    while (opened > 0 && opened < 4) {
        keys[opened] = registry_open_key(keys[opened - 1], path[opened - 1], kRegistryRead);
        if (keys[opened] == 0) break;
        ++opened;
    }
    std::int32_t read = 0;
    if (opened == 4) read = registry_read_text(keys[3], value_name, value, kOldSettingRoom) == 1 ? 1 : 0;
    for (int k = opened - 1; k >= 0; --k) registry_close_key(keys[k]);
    return read;
}
