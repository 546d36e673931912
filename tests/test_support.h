// Shared helpers of the test binaries: a host sink that records every line the
// engine sends, and a fresh temporary folder per test.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <utility>
#include <vector>

#include "platform/host_link.h"
#include "platform/platform_reset.h"

struct HostLine {
    HostChannel channel;
    long long level;
    std::string text;
};

inline std::vector<HostLine>& host_lines() {
    static std::vector<HostLine> lines;
    return lines;
}

inline void record_host_line(HostChannel channel, std::int64_t level, const char* text) {
    host_lines().push_back({channel, static_cast<long long>(level), text});
}

// Installs the recording sink with default host settings.
inline void capture_host() {
    platform_reset();
    host_lines().clear();
    platform_set_sink(record_host_line);
}

// Texts sent on one channel, in order.
inline std::vector<std::string> host_texts(HostChannel channel) {
    std::vector<std::string> out;
    for (const auto& l : host_lines())
        if (l.channel == channel) out.push_back(l.text);
    return out;
}

// A new empty folder under the system temporary folder, removed at scope end.
struct TempFolder {
    std::filesystem::path path;
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "qeltest-XXXXXX").string();
        path = mkdtemp(pattern.data());
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    // The folder as the engine writes folders: ending in its separator.
    std::string dir() const { return path.string() + "/"; }
    std::string file(const std::string& name) const { return (path / name).string(); }
};

inline std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The lines of a .ZTO file as they stand, attribute layers included.
inline std::vector<std::string> zto_lines(const std::string& zto) {
    std::vector<std::string> lines;
    for (std::size_t s = 0; s < zto.size();) {
        std::size_t e = zto.find("\r\n", s);
        if (e == std::string::npos) e = zto.size();
        lines.push_back(zto.substr(s, e - s));
        s = e + 2;
    }
    return lines;
}

// The text lines of a .ZTO file: each line up to its attribute layer (after
// the tab), trailing blanks removed.
inline std::vector<std::string> zto_text_lines(const std::string& zto) {
    std::vector<std::string> lines = zto_lines(zto);
    for (std::string& line : lines) {
        line = line.substr(0, line.find('\t'));
        line.erase(line.find_last_not_of(' ') + 1);
    }
    return lines;
}

inline void write_file(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// Exit statuses of the qel host for a design run that completed: 0, or 4
// when the run recorded a message of kind Error or a failed check.
constexpr int kRunDone = 0;
constexpr int kRunDoneDesignFailed = 4;
inline bool run_completed(int status) { return status == kRunDone || status == kRunDoneDesignFailed; }
// The same for the raw status std::system gives back.
inline bool host_run_completed(int raw) { return WIFEXITED(raw) && run_completed(WEXITSTATUS(raw)); }

// An environment variable set to `value` (unset for an empty text) for the
// length of a scope; its earlier value, or its absence, comes back after.
struct ScopedEnvironment {
    std::string name;
    std::string saved;
    bool had = false;
    ScopedEnvironment(std::string variable, const std::string& value) : name(std::move(variable)) {
        if (const char* v = std::getenv(name.c_str())) {
            had = true;
            saved = v;
        }
        if (value.empty()) unsetenv(name.c_str());
        else setenv(name.c_str(), value.c_str(), 1);
    }
    ~ScopedEnvironment() {
        if (had) setenv(name.c_str(), saved.c_str(), 1);
        else unsetenv(name.c_str());
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
};

// The system temporary path (TMPDIR) of runs started in one test: a fresh
// folder, so that the scratch and hand-over files of the run land there.
struct ScopedTmpdir {
    TempFolder folder;
    ScopedEnvironment environment{"TMPDIR", folder.path.string()};
};

// SOURCE_DATE_EPOCH for the runs of one test (a count of seconds since
// 1970-01-01 UTC, or an empty text for none): the date their outputs carry
// stands still, whatever the clock.
struct ScopedSourceDate : ScopedEnvironment {
    explicit ScopedSourceDate(const std::string& seconds) : ScopedEnvironment("SOURCE_DATE_EPOCH", seconds) {}
};
