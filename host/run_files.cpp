#include "host/run_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Removes a folder the host made and the plain files the engine left in it.
void remove_folder(const std::string& folder) {
    if (DIR* dir = opendir(folder.c_str())) {
        while (const dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..") unlink((folder + name).c_str());
        }
        closedir(dir);
    }
    rmdir(folder.c_str());
}

// The text of a record, at most a few lines of paths.
std::string record_text(int fd) {
    std::string text;
    char buffer[512];
    off_t at = 0;
    while (text.size() < 8192) {
        const ssize_t n = pread(fd, buffer, sizeof buffer, at);
        if (n <= 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
        at += n;
    }
    return text;
}

// The value of the line "key=value" of a record; "" none.
std::string record_value(const std::string& text, const std::string& key) {
    const std::string lead = key + "=";
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        if (text.compare(at, lead.size(), lead) == 0) return text.substr(at + lead.size(), end - at - lead.size());
        at = end + 1;
    }
    return "";
}

}  // namespace

std::string results_owner(const std::string& results, const std::string& folder, const std::string& own) {
    std::string owner;
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (dir == nullptr) return owner;
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.size() < 6 || name[0] != '.' || name.compare(name.size() - 4, 4, ".qel") != 0) continue;
        const std::string path = folder + name;
        if (path == own || !regular_file_at(path)) continue;
        const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) continue;
        const std::string text = record_text(fd);
        close(fd);
        if (record_value(text, "results") == results) owner = record_value(text, "input");
        if (!owner.empty()) break;
    }
    closedir(dir);
    return owner;
}

JobRecord::~JobRecord() { release(); }

JobRecord::Taken JobRecord::take(const std::string& folder, const std::string& job) {
    path_ = folder + "." + job + ".qel";
    // The lock goes with the file open: a run that ends in any way, killed
    // included, lets it go.
    for (;;) {
        fd_ = open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (fd_ < 0) return Taken::kFailed;
        if (flock(fd_, LOCK_EX | LOCK_NB) != 0) {
            const int why = errno;
            close(fd_);
            fd_ = -1;
            errno = why;
            return why == EWOULDBLOCK ? Taken::kBusy : Taken::kFailed;
        }
        // The record is locked as the file of that name: were it removed and
        // made anew meanwhile, the lock would hold another file.
        struct stat held{}, named{};
        if (fstat(fd_, &held) == 0 && stat(path_.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
            held.st_ino == named.st_ino)
            return Taken::kTaken;
        close(fd_);
        fd_ = -1;
    }
}

std::string JobRecord::input() const { return fd_ < 0 ? "" : record_value(record_text(fd_), "input"); }

void JobRecord::record(const std::string& input, const std::string& results) {
    if (fd_ < 0) return;
    const std::string text = "input=" + input + "\nresults=" + results + "\n";
    if (ftruncate(fd_, 0) != 0) return;
    // A record that cannot be written names no input: the next run of another
    // input is then not stopped, which is how a run went before records.
    if (pwrite(fd_, text.data(), text.size(), 0) != static_cast<ssize_t>(text.size())) {
        if (ftruncate(fd_, 0) != 0) return;
    }
}

void JobRecord::release() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
}

bool StagedOutputs::stage_results(const std::string& final_path) {
    results_final = final_path;
    struct stat st{};
    if (lstat(final_path.c_str(), &st) == 0) {
        if (S_ISLNK(st.st_mode) && regular_file_at(final_path)) {
            // The file the link names is replaced; the link stays.
            results_final = absolute_path(final_path);
        } else if (S_ISDIR(st.st_mode)) {
            errno = EISDIR;
            return false;
        } else if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) {
            // A device (/dev/null) takes the lines as they come.
            results = final_path;
            const int fd = open(final_path.c_str(), O_WRONLY | O_APPEND);
            if (fd < 0) return false;
            close(fd);
            return true;
        }
    }
    std::string pattern = results_final + ".qel-XXXXXX";
    const int fd = mkstemp(pattern.data());
    if (fd < 0) return false;
    // The file gets the permissions a file the run created would have.
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);
    close(fd);
    results = pattern;
    results_staged = true;
    return true;
}

bool StagedOutputs::stage_reports(const std::string& work_folder, const std::string& job) {
    std::string pattern = work_folder + ".qel-" + job + "-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) return false;
    report_folder = pattern + "/";
    return true;
}

bool StagedOutputs::install_results() {
    if (!results_staged) return true;
    if (rename(results.c_str(), results_final.c_str()) != 0) return false;
    results_staged = false;
    results = results_final;
    return true;
}

bool StagedOutputs::install_report(const std::string& work_folder, const std::string& name) {
    const std::string target = work_folder + name;
    const std::string staged = report_folder + name;
    struct stat st{};
    if (!report_folder.empty() && lstat(staged.c_str(), &st) == 0) return rename(staged.c_str(), target.c_str()) == 0;
    // The last run's file of a kind this run did not write goes: the outputs
    // in the folder are then all of this run.
    if (lstat(target.c_str(), &st) != 0) return errno == ENOENT || errno == ENOTDIR;
    if (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)) return unlink(target.c_str()) == 0;
    return true;
}

void StagedOutputs::discard() {
    if (results_staged) unlink(results.c_str());
    results_staged = false;
    if (!report_folder.empty()) remove_folder(report_folder);
    report_folder.clear();
}

std::string absolute_path(const std::string& path) {
    char resolved[PATH_MAX];
    if (realpath(path.c_str(), resolved) == nullptr) return path;
    return resolved;
}

bool regular_file_at(const std::string& path) {
    struct stat st{};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}
