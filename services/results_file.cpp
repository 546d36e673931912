#include "services/results_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "common/run_reset.h"
#include "platform/host_link.h"

std::FILE* RESULTS_FILE = nullptr;

namespace {

// Where this run's lines begin in the file, so a later compaction touches
// only them and never what earlier calls appended.
std::string results_path;
long results_start = -1;
// The path the file was opened as, and whether a failure of it was told.
std::string opened_path;
bool failure_told = false;
const RunReset reset_results_failure{[] { failure_told = false; }};

void tell_failure(const std::string& path, int error) {
    if (failure_told) return;
    failure_told = true;
    platform_output_failed(path.c_str(), error != 0 ? error : EIO);
}

// One result of the file: a scalar line, or an array header with its element
// lines; a message line has no key and is always kept.
struct ResultEntry {
    std::string_view key;
    std::string_view text;  // the entry's lines, line ends included
};

std::string_view next_line(std::string_view rest) {
    const std::size_t end = rest.find('\n');
    return end == std::string_view::npos ? rest : rest.substr(0, end + 1);
}

// The count of element lines an array header announces: "key,0,N" with N
// above 0. A scalar ends in ",0", so it announces none.
std::int64_t announced_elements(std::string_view line) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    const std::size_t last = line.rfind(',');
    if (last == std::string_view::npos || last < 2) return 0;
    if (line.substr(last - 2, 2) != ",0") return 0;
    std::int64_t n = 0;
    const std::string_view digits = line.substr(last + 1);
    if (digits.empty() || digits.size() > 9) return 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return 0;
        n = n * 10 + (c - '0');
    }
    return n;
}

std::vector<ResultEntry> split_entries(std::string_view text) {
    std::vector<ResultEntry> entries;
    // Room for lines of some 40 characters; the list grows past it if need be
    // (counting the lines first would read the whole text once more).
    entries.reserve(text.size() / 40 + 1);
    while (!text.empty()) {
        const std::string_view first = next_line(text);
        std::size_t length = first.size();
        std::string_view key;
        const std::size_t comma = first.find(',');
        // Element lines start with a value, a quote or a blank; only lines
        // starting with a key name a result.
        const char c0 = first.front();
        const bool keyed = comma != std::string_view::npos && comma > 0 && c0 != ' ' && c0 != '"' &&
                           c0 != '-' && c0 != '.' && !(c0 >= '0' && c0 <= '9');
        if (keyed) {
            key = first.substr(0, comma);
            if (key == "Message") key = {};
            for (std::int64_t n = announced_elements(first); n > 0 && length < text.size(); --n)
                length += next_line(text.substr(length)).size();
        }
        entries.push_back({key, text.substr(0, length)});
        text.remove_prefix(length);
    }
    return entries;
}

}  // namespace

void open_results_file(const char* path) {
    results_path.clear();
    results_start = -1;
    opened_path = path != nullptr ? path : "";
    RESULTS_FILE = (path != nullptr && path[0] != '\0') ? std::fopen(path, "a") : nullptr;
    if (RESULTS_FILE == nullptr) return;
    if (std::fseek(RESULTS_FILE, 0, SEEK_END) == 0) {
        results_start = std::ftell(RESULTS_FILE);
        results_path = path;
    }
}

void note_results_write_failure(int error) { tell_failure(opened_path, error); }

void close_results_file() {
    if (RESULTS_FILE != nullptr) {
        // A line the buffer kept back fails here, if nowhere before.
        errno = 0;
        if (std::fflush(RESULTS_FILE) != 0 || std::ferror(RESULTS_FILE) != 0) tell_failure(opened_path, errno);
        errno = 0;
        if (std::fclose(RESULTS_FILE) != 0) tell_failure(opened_path, errno);
    }
    // Cleared so that no writer can reach a closed file between runs.
    RESULTS_FILE = nullptr;
}

std::string compact_result_lines(std::string_view text) {
    const std::vector<ResultEntry> entries = split_entries(text);
    // A key written again replaces what it said before: the analyses write
    // their lines on every design pass, and the host keeps the last value.
    std::unordered_map<std::string_view, std::size_t> last;
    last.reserve(entries.size());
    // Each entry's place in the map, found once: the second pass reads it
    // without hashing the key again.
    std::vector<const std::size_t*> last_of(entries.size(), nullptr);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].key.empty()) continue;
        std::size_t& at = last[entries[i].key];
        at = i;
        last_of[i] = &at;
    }
    std::string kept;
    kept.reserve(text.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (last_of[i] == nullptr || *last_of[i] == i) kept.append(entries[i].text);
    return kept;
}

void compact_results_file() {
    if (RESULTS_FILE != nullptr || results_start < 0 || results_path.empty()) return;
    // A file whose lines did not all reach it is left as it is: the host
    // does not take it.
    if (failure_told) return;
    std::FILE* file = std::fopen(results_path.c_str(), "r+b");
    const std::string path = results_path;
    results_path.clear();
    if (file == nullptr) return;
    std::string text;
    if (struct stat st{}; ::fstat(fileno(file), &st) == 0 && st.st_size > results_start)
        text.reserve(static_cast<std::size_t>(st.st_size - results_start));
    if (std::fseek(file, results_start, SEEK_SET) == 0) {
        char buffer[65536];
        std::size_t got = 0;
        while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, got);
    }
    const std::string kept = compact_result_lines(text);
    // The kept lines are a subset of the run's own, so they fit where those
    // stood; should the file refuse the cut, the run's lines go back as they
    // were, so nothing is lost either way.
    bool ok = true;
    if (kept.size() < text.size() && std::fseek(file, results_start, SEEK_SET) == 0) {
        ok = std::fwrite(kept.data(), 1, kept.size(), file) == kept.size() && std::fflush(file) == 0;
        if (ok && ftruncate(fileno(file), static_cast<off_t>(results_start) + static_cast<off_t>(kept.size())) != 0 &&
            std::fseek(file, results_start, SEEK_SET) == 0) {
            ok = std::fwrite(text.data(), 1, text.size(), file) == text.size() && std::fflush(file) == 0;
        }
    }
    if (!ok) tell_failure(path, errno);
    if (std::fclose(file) != 0) tell_failure(path, errno);
}
