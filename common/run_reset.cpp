#include "common/run_reset.h"

#include <sys/mman.h>
#include <unistd.h>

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

}  // namespace

RunReset::RunReset(RunResetFn fn) { registry().push_back(fn); }

void reset_run_state() {
    for (RunResetFn fn : registry()) fn();
    clear_index_faults();
    g_first_reset = false;
}

void clear_run_bytes(void* block, std::size_t size) {
    auto* const bytes = static_cast<unsigned char*>(block);
    if (g_first_reset) {
        static const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
        const auto start = reinterpret_cast<std::uintptr_t>(bytes);
        const std::uintptr_t first_page = (start + page - 1) / page * page;
        const std::uintptr_t end_page = (start + size) / page * page;
        // Private pages given back read as zero bytes, or as the bytes they
        // were loaded with, zero too; the ends of the block that share a page
        // with others are written.
        if (end_page > first_page &&
            madvise(reinterpret_cast<void*>(first_page), end_page - first_page, MADV_DONTNEED) == 0) {
            std::memset(bytes, 0, first_page - start);
            std::memset(reinterpret_cast<void*>(end_page), 0, start + size - end_page);
            return;
        }
    }
    std::memset(bytes, 0, size);
}
