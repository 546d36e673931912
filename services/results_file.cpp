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

// One result of the file: a scalar line, or an array header with its element
// lines; a message line has no key and is always kept.
struct ResultEntry {
    std::string_view key;
    std::string_view text;  // the entry's lines, line ends included
    bool kept = true;
};

// The results of `text` in order, each marked kept or not: a key written
// again replaces what it said before (the analyses write their lines on every
// design pass, and the host keeps the last value). `bytes` := the length of
// the kept ones.
std::vector<ResultEntry> compacted_entries(std::string_view text, std::size_t& bytes) {
    std::vector<ResultEntry> entries;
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
    std::unordered_map<std::string_view, std::size_t> last;
    last.reserve(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (!entries[i].key.empty()) last[entries[i].key] = i;
    bytes = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        ResultEntry& entry = entries[i];
        entry.kept = entry.key.empty() || last[entry.key] == i;
        if (entry.kept) bytes += entry.text.size();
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
    std::size_t bytes = 0;
    const std::vector<ResultEntry> entries = compacted_entries(text, bytes);
    std::string out;
    out.reserve(bytes);
    for (const ResultEntry& entry : entries)
        if (entry.kept) out.append(entry.text);
    return out;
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
    std::size_t bytes = 0;
    const std::vector<ResultEntry> entries = compacted_entries(text, bytes);
    // The kept lines are a subset of the run's own, so they fit where those
    // stood; they are written from the run's text as they come, with no
    // copy of them made. Should the file refuse the cut, the run's lines go
    // back as they were, so nothing is lost either way.
    bool ok = true;
    if (bytes < text.size() && std::fseek(file, results_start, SEEK_SET) == 0) {
        // Each run of kept entries, which stand together in the text, in
        // one write.
        const char* from = nullptr;
        std::size_t length = 0;
        const auto put = [&] {
            if (length > 0 && ok) ok = std::fwrite(from, 1, length, file) == length;
            length = 0;
        };
        for (const ResultEntry& entry : entries) {
            if (!entry.kept) {
                put();
                continue;
            }
            if (length == 0) from = entry.text.data();
            length += entry.text.size();
        }
        put();
        ok = ok && std::fflush(file) == 0;
        if (ok && ftruncate(fileno(file), static_cast<off_t>(results_start) + static_cast<off_t>(bytes)) != 0 &&
            std::fseek(file, results_start, SEEK_SET) == 0) {
            ok = std::fwrite(text.data(), 1, text.size(), file) == text.size() && std::fflush(file) == 0;
        }
    }
    if (!ok) tell_failure(path, errno);
    if (std::fclose(file) != 0) tell_failure(path, errno);
}
