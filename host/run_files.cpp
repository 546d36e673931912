#include "host/run_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>

namespace {

// The record a run keeps in its report folder of what else it staged.
constexpr const char* kRunNote = ".run";
// What the host adds to the names of the files and folders it stages.
constexpr const char* kStagedTag = ".qel-";
constexpr const char* kTempFolderLead = "qel-run-";
// mkstemp's and mkdtemp's letters.
constexpr std::size_t kTemplateLetters = 6;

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

// At most the last `limit` bytes of a file; "" when it cannot be read.
std::string file_tail(const std::string& path, std::size_t limit) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return "";
    std::string text;
    struct stat st{};
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        const off_t size = st.st_size;
        const off_t from = size > static_cast<off_t>(limit) ? size - static_cast<off_t>(limit) : 0;
        text.resize(static_cast<std::size_t>(size - from));
        const ssize_t got = pread(fd, text.data(), text.size(), from);
        text.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    }
    close(fd);
    return text;
}

// The last line of `text` that begins with `lead`, without the lead and its
// line end; "" none.
std::string last_line_after(const std::string& text, const std::string& lead) {
    std::size_t at = text.rfind(lead);
    while (at != std::string::npos && at != 0 && text[at - 1] != '\n') at = at == 0 ? std::string::npos : text.rfind(lead, at - 1);
    if (at == std::string::npos) return "";
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string value = text.substr(at + lead.size(), end - at - lead.size());
    while (!value.empty() && (value.back() == '\r' || value.back() == '\n')) value.pop_back();
    return value;
}

// The text of a results file's quoted scalar `key`: key,"TEXT",0.
std::string quoted_scalar(const std::string& text, const std::string& key) {
    std::string value = last_line_after(text, key + ",\"");
    const std::string tail = "\",0";
    if (value.size() < tail.size() || value.compare(value.size() - tail.size(), tail.size(), tail) != 0) return "";
    value.resize(value.size() - tail.size());
    return value;
}

// Whether `name` is `lead` followed by the letters of a template.
bool staged_name(const std::string& name, const std::string& lead) {
    return name.size() == lead.size() + kTemplateLetters && name.compare(0, lead.size(), lead) == 0;
}

// Clears what a run killed before its end left: its staged results file and
// its temporary folder (as its note names them), then its report folder.
void clear_killed_run(const std::string& folder) {
    const std::string note = file_tail(folder + kRunNote, 8192);
    const std::string results = last_line_after(note, "results=");
    const std::size_t tag = results.rfind(kStagedTag);
    if (!results.empty() && tag != std::string::npos &&
        results.size() == tag + std::strlen(kStagedTag) + kTemplateLetters && regular_file_at(results))
        unlink(results.c_str());
    std::string temp = last_line_after(note, "temp=");
    while (!temp.empty() && temp.back() == '/') temp.pop_back();
    const std::size_t slash = temp.find_last_of('/');
    if (!temp.empty() && staged_name(temp.substr(slash == std::string::npos ? 0 : slash + 1), kTempFolderLead)) {
        std::error_code ignored;
        std::filesystem::remove_all(temp, ignored);
    }
    remove_folder(folder);
}

// Holds the work folder locked while a run looks for its job's folders and
// makes its own, so that two runs starting at once see each other.
class FolderLock {
public:
    explicit FolderLock(const std::string& folder)
        : fd_(open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (fd_ >= 0) flock(fd_, LOCK_EX);
    }
    ~FolderLock() {
        if (fd_ >= 0) close(fd_);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int fd_;
};

// Whether a running run holds one of the staged entries of `folder` whose
// names begin with `lead` (then errno is EWOULDBLOCK). Each entry `wanted`
// takes that no run holds is handed to `clear` while this run holds it.
bool another_run_holds(const std::string& folder, const std::string& lead, int open_flags,
                       const std::function<bool(const std::string&)>& wanted,
                       const std::function<void(const std::string&)>& clear) {
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (dir == nullptr) return false;
    bool held = false;
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        const std::string path = folder + name;
        if (!staged_name(name, lead) || !wanted(path)) continue;
        const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | open_flags);
        if (fd < 0) continue;
        if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
            close(fd);
            held = true;
            break;
        }
        clear(path);
        close(fd);
    }
    closedir(dir);
    if (held) errno = EWOULDBLOCK;
    return held;
}

}  // namespace

StagedOutputs::~StagedOutputs() {
    if (folder_fd_ >= 0) close(folder_fd_);
    if (results_fd_ >= 0) close(results_fd_);
}

StagedOutputs::Taken StagedOutputs::stage_reports(const std::string& work_folder, const std::string& job) {
    const FolderLock lock(work_folder);
    const std::string lead = std::string(kStagedTag) + job + "-";
    // One that no run holds was left by a run of the job killed there.
    if (another_run_holds(work_folder, lead, O_DIRECTORY, [](const std::string&) { return true; },
                          [](const std::string& path) { clear_killed_run(path + "/"); }))
        return Taken::kBusy;
    // The job's record of earlier hosts: the outputs now say what it said.
    const std::string record = work_folder + "." + job + ".qel";
    if (regular_file_at(record)) unlink(record.c_str());

    std::string pattern = work_folder + lead + "XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) return Taken::kFailed;
    folder_fd_ = open(pattern.c_str(), O_RDONLY | O_DIRECTORY);
    if (folder_fd_ < 0 || flock(folder_fd_, LOCK_EX | LOCK_NB) != 0) {
        const int why = errno;
        rmdir(pattern.c_str());
        errno = why;
        return Taken::kFailed;
    }
    report_folder = pattern + "/";
    return Taken::kTaken;
}

StagedOutputs::Taken StagedOutputs::stage_results(const std::string& final_path) {
    results_final = final_path;
    if (null_device(final_path)) {
        // Nothing goes to the device, but the host still reads the run's
        // messages from what the run wrote.
        results = report_folder + "results";
        const int fd = open(results.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) return Taken::kFailed;
        close(fd);
        results_staged = true;
        results_discarded = true;
        return Taken::kTaken;
    }
    struct stat st{};
    if (lstat(final_path.c_str(), &st) == 0 && S_ISLNK(st.st_mode) && regular_file_at(final_path))
        results_final = absolute_path(final_path);  // the file the link names is replaced; the link stays
    const std::size_t slash = results_final.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "" : results_final.substr(0, slash + 1);
    const std::string lead = (slash == std::string::npos ? results_final : results_final.substr(slash + 1)) + kStagedTag;

    // Under the folder's lock: another run's staged results of this file,
    // held locked while it goes on, make this run wait its turn; one no run
    // holds was left by a run killed outright.
    const FolderLock lock(folder);
    if (another_run_holds(folder, lead, 0, regular_file_at, [](const std::string& path) { unlink(path.c_str()); }))
        return Taken::kBusy;
    std::string pattern = results_final + kStagedTag + "XXXXXX";
    const int fd = mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) return Taken::kFailed;
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int why = errno;
        close(fd);
        unlink(pattern.c_str());
        errno = why;
        return Taken::kFailed;
    }
    // The file gets the permissions a file the run created would have.
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);
    results_fd_ = fd;
    results = pattern;
    results_staged = true;
    note_run("");
    return Taken::kTaken;
}

void StagedOutputs::note_run(const std::string& temp_folder) {
    if (report_folder.empty()) return;
    const std::string text = "results=" + (results_staged && !results_discarded ? results : std::string()) + "\ntemp=" + temp_folder + "\n";
    const int fd = open((report_folder + kRunNote).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return;
    // A note that cannot be written leaves the next run of the job less to
    // clear, never another's files.
    if (write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
        if (ftruncate(fd, 0) != 0) {
        }
    }
    close(fd);
}

bool StagedOutputs::finish_file(const std::string& path, const std::string& text) {
    const int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0) return false;
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t put = write(fd, text.data() + done, text.size() - done);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) {
            const int why = put < 0 ? errno : ENOSPC;
            close(fd);
            errno = why;
            return false;
        }
        done += static_cast<std::size_t>(put);
    }
    // On the disk before it takes the place of the last run's file.
    if (fsync(fd) != 0) {
        const int why = errno;
        close(fd);
        errno = why;
        return false;
    }
    return close(fd) == 0;
}

bool StagedOutputs::install_results() {
    if (!results_staged) return true;
    if (results_discarded) {
        unlink(results.c_str());
        results_staged = false;
        results = results_final;
        return true;
    }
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
    if (folder_fd_ >= 0) close(folder_fd_);
    folder_fd_ = -1;
    // Let go only once the staged file is gone or has its final name.
    if (results_fd_ >= 0) close(results_fd_);
    results_fd_ = -1;
}

std::string report_input_line(const std::string& name) { return "[Input] " + name + "\r\n"; }

std::string results_input_lines(const std::string& name, const std::string& job) {
    return "QelInput,\"" + name + "\",0\nQelJob,\"" + job + "\",0\n";
}

std::string report_input(const std::string& report) { return last_line_after(file_tail(report, 4096), "[Input] "); }

namespace {

constexpr const char* kRtfInputGroup = "{\\*\\qelinput ";

// A name as RTF text: the three special characters escaped, others above
// 127 as hexadecimal escapes (an input's name holds no control character).
std::string rtf_text(const std::string& text) {
    std::string out;
    for (const char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        if (ch == '\\' || ch == '{' || ch == '}') {
            out += '\\';
            out += ch;
        } else if (byte >= 0x80) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\'%02x", byte);
            out += hex;
        } else {
            out += ch;
        }
    }
    return out;
}

}  // namespace

bool finish_rtf(const std::string& path, const std::string& name) {
    const int fd = open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st{};
    char tail[2] = {};
    errno = 0;
    // The document ends with its closing brace and a line end.
    if (fstat(fd, &st) != 0 || st.st_size < 2 || pread(fd, tail, 2, st.st_size - 2) != 2 || tail[0] != '}' ||
        tail[1] != '\n' || ftruncate(fd, st.st_size - 2) != 0) {
        const int why = errno == 0 ? EINVAL : errno;
        close(fd);
        errno = why;
        return false;
    }
    close(fd);
    return StagedOutputs::finish_file(path, kRtfInputGroup + rtf_text(name) + "}\n}\n");
}

std::string rtf_input(const std::string& rtf) {
    const std::string tail = file_tail(rtf, 4096);
    const std::size_t at = tail.rfind(kRtfInputGroup);
    if (at == std::string::npos) return "";
    std::string name;
    for (std::size_t k = at + std::strlen(kRtfInputGroup); k < tail.size(); ++k) {
        const char ch = tail[k];
        if (ch == '}') return name;
        if (ch != '\\' || k + 1 >= tail.size()) {
            name += ch;
        } else if (tail[k + 1] == '\'' && k + 3 < tail.size()) {
            name += static_cast<char>(std::strtol(tail.substr(k + 2, 2).c_str(), nullptr, 16));
            k += 3;
        } else {
            name += tail[++k];
        }
    }
    return "";
}

std::string results_input(const std::string& results) { return quoted_scalar(file_tail(results, 4096), "QelInput"); }

std::string results_job(const std::string& results) { return quoted_scalar(file_tail(results, 4096), "QelJob"); }

std::string job_input_in_folder(const std::string& folder, const std::string& job) {
    std::string input;
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (dir == nullptr) return input;
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.size() < 5) continue;
        std::string ext = name.substr(name.size() - 4);
        for (char& ch : ext) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        if (ext != ".ZTR" || !regular_file_at(folder + name)) continue;
        const std::string tail = file_tail(folder + name, 4096);
        if (quoted_scalar(tail, "QelJob") == job) input = quoted_scalar(tail, "QelInput");
        if (!input.empty()) break;
    }
    closedir(dir);
    return input;
}

bool printed_report_of(const std::string& pdf, const std::string& job) {
    // The document information stands near the end of the file.
    return file_tail(pdf, 65536).find("/Title (Job " + job + ": design report)") != std::string::npos;
}

bool written_by_qel(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    char buffer[512];
    const ssize_t got = read(fd, buffer, sizeof buffer);
    close(fd);
    if (got == 0) return true;
    if (got < 0) return false;
    std::string line(buffer, static_cast<std::size_t>(got));
    line.resize(std::min(line.size(), line.find('\n')));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // KEY,VALUE,0 or KEY,0,N or Message,...,0: a key that begins with a
    // letter, then letters, digits and "_", and a last field of digits.
    const std::size_t comma = line.find(',');
    if (comma == std::string::npos || comma == 0 || !std::isalpha(static_cast<unsigned char>(line[0]))) return false;
    for (std::size_t k = 0; k < comma; ++k) {
        const unsigned char ch = static_cast<unsigned char>(line[k]);
        if (!std::isalnum(ch) && ch != '_') return false;
    }
    const std::size_t last = line.rfind(',');
    if (last == comma || last + 1 >= line.size()) return false;
    if (line.find_first_not_of("0123456789", last + 1) != std::string::npos) return false;
    // The host closes every results file it puts in place with the lines
    // that name the input and the job: a file without them is not its own.
    const std::string tail = file_tail(path, 4096);
    const std::size_t job = tail.rfind("\nQelJob,\"");
    const std::size_t input = tail.rfind("\nQelInput,\"");
    return job != std::string::npos && input != std::string::npos && input < job && tail.ends_with("\",0\n") &&
           tail.find('\n', job + 1) == tail.size() - 1;
}

bool null_device(const std::string& path) {
    struct stat st{}, null{};
    return stat(path.c_str(), &st) == 0 && S_ISCHR(st.st_mode) && stat("/dev/null", &null) == 0 &&
           S_ISCHR(null.st_mode) && st.st_rdev == null.st_rdev;
}

std::string not_a_results_place(const std::string& path) {
    struct stat st{};
    if (lstat(path.c_str(), &st) != 0) return "";
    if (S_ISLNK(st.st_mode) && stat(path.c_str(), &st) != 0) {
        std::error_code ec;
        const std::string target = std::filesystem::read_symlink(path, ec).string();
        return "a link to nothing (" + target + ")";
    }
    if (S_ISREG(st.st_mode) || null_device(path)) return "";
    if (S_ISDIR(st.st_mode)) return "a folder";
    if (S_ISFIFO(st.st_mode)) return "a named pipe";
    if (S_ISSOCK(st.st_mode)) return "a socket";
    return "a device";
}

std::string relative_name(const std::string& path, const std::string& folder) {
    // Both made absolute as std::filesystem::absolute makes them, from one
    // look at the current folder.
    std::error_code ec;
    std::filesystem::path current;
    bool looked = false;
    const auto absolute = [&](const std::filesystem::path& p) {
        if (p.empty() || p.is_absolute()) return p;
        if (!looked) current = std::filesystem::current_path(ec);
        looked = true;
        return current / p;
    };
    const std::filesystem::path from = absolute(folder.empty() ? "." : folder);
    const std::filesystem::path to = absolute(path);
    const std::filesystem::path rel = to.lexically_normal().lexically_relative(from.lexically_normal());
    return rel.empty() ? path : rel.string();
}

bool same_place(const std::string& a, const std::string& b) {
    auto place = [](const std::string& path) {
        const std::size_t slash = path.find_last_of('/');
        const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
        const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
        return absolute_path(folder) + "/" + name;
    };
    struct stat sa{}, sb{};
    if (stat(a.c_str(), &sa) == 0 && stat(b.c_str(), &sb) == 0) return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    return place(a) == place(b);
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
