#include "common/fixed_array.h"

#include <cstdio>

namespace {

std::int64_t g_fault_count = 0;
char g_first_fault[160] = "";

}  // namespace

void note_index_fault(const char* where, std::int64_t index, std::int64_t size) {
    if (g_fault_count == 0) {
        std::snprintf(g_first_fault, sizeof g_first_fault, "%s index %lld outside 1..%lld", where,
                      static_cast<long long>(index), static_cast<long long>(size));
    }
    ++g_fault_count;
}

std::int64_t index_fault_count() { return g_fault_count; }

const char* first_index_fault() { return g_first_fault; }

void clear_index_faults() {
    g_fault_count = 0;
    g_first_fault[0] = '\0';
}
