#include "common/run_reset.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "common/fixed_array.h"

namespace {

// Until the first reset of the process has run.
bool g_first_reset = true;

std::vector<RunResetFn>& registry() {
    // Built on first use: registrations run during static initialisation.
    static std::vector<RunResetFn> fns;
    return fns;
}

// The process's page map (/proc/self/pagemap), opened at its first use and
// kept: -1 before that, -2 when it cannot be had. A child made by fork
// opens its own (the parent's would describe the parent's pages).
int g_page_map = -1;

int page_map() {
    if (g_page_map == -1) {
        g_page_map = ::open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
        if (g_page_map < 0) g_page_map = -2;
        else pthread_atfork(nullptr, nullptr, [] {
                if (g_page_map >= 0) ::close(g_page_map);
                g_page_map = -1;
            });
    }
    return g_page_map;
}

// Writes zeros over the whole pages [first_page, end_page) that the process
// has touched since it was loaded: a page neither in memory nor swapped out
// still reads as its load-time bytes, zero, and is left alone (a run uses a
// few pages of its largest blocks). False when the page map cannot say.
bool clear_touched_pages(std::uintptr_t first_page, std::uintptr_t end_page, std::uintptr_t page) {
    constexpr std::uint64_t kPresent = std::uint64_t{1} << 63;
    constexpr std::uint64_t kSwapped = std::uint64_t{1} << 62;
    constexpr std::size_t kBatch = 512;
    // Fewer pages are written sooner than the map is asked.
    constexpr std::uintptr_t kFewestAsked = 32;
    if (end_page - first_page < kFewestAsked * page) return false;
    const int map = page_map();
    if (map < 0) return false;
    std::uint64_t entries[kBatch];
    for (std::uintptr_t at = first_page; at < end_page;) {
        const std::size_t count = std::min<std::size_t>(kBatch, (end_page - at) / page);
        const auto bytes = static_cast<ssize_t>(count * sizeof(std::uint64_t));
        const auto offset = static_cast<off_t>(at / page * sizeof(std::uint64_t));
        if (::pread(map, entries, static_cast<std::size_t>(bytes), offset) != bytes) return false;
        // Runs of touched pages, each written in one piece.
        for (std::size_t i = 0; i < count;) {
            if ((entries[i] & (kPresent | kSwapped)) == 0) {
                ++i;
                continue;
            }
            std::size_t j = i + 1;
            while (j < count && (entries[j] & (kPresent | kSwapped)) != 0) ++j;
            std::memset(reinterpret_cast<void*>(at + i * page), 0, (j - i) * page);
            i = j;
        }
        at += count * page;
    }
    return true;
}

}  // namespace

RunReset::RunReset(RunResetFn fn) { registry().push_back(fn); }

void reset_run_state() {
    for (RunResetFn fn : registry()) fn();
    clear_index_faults();
    g_first_reset = false;
}

void clear_run_bytes(void* block, std::size_t size) {
    auto* const bytes = static_cast<unsigned char*>(block);
    static const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(bytes);
    const std::uintptr_t first_page = (start + page - 1) / page * page;
    const std::uintptr_t end_page = (start + size) / page * page;
    // Private pages given back read as zero bytes, or as the bytes they were
    // loaded with, zero too; later resets write the pages touched since. The
    // ends of the block that share a page with others are written.
    if (end_page > first_page &&
        (g_first_reset ? madvise(reinterpret_cast<void*>(first_page), end_page - first_page, MADV_DONTNEED) == 0
                       : clear_touched_pages(first_page, end_page, page))) {
        std::memset(bytes, 0, first_page - start);
        std::memset(reinterpret_cast<void*>(end_page), 0, start + size - end_page);
        return;
    }
    std::memset(bytes, 0, size);
}

void restore_run_bytes(void* block, const void* image, std::size_t size) {
    static const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    auto* const to = static_cast<unsigned char*>(block);
    const auto* const from = static_cast<const unsigned char*>(image);
    const auto start = reinterpret_cast<std::uintptr_t>(to);
    // Piece by piece, each ending at a page boundary of the block.
    for (std::size_t at = 0; at < size;) {
        const std::size_t end = std::min<std::size_t>(size, (start + at) / page * page + page - start);
        if (std::memcmp(to + at, from + at, end - at) != 0) std::memcpy(to + at, from + at, end - at);
        at = end;
    }
}
