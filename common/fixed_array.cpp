#include "common/fixed_array.h"

#include <cstdio>
#include <cstring>
#include <string_view>

namespace {

struct Place {
    const char* source = nullptr;  // the access's place, to tell places apart
    std::uint_least32_t line = 0;
    std::int64_t count = 0;
    char table[96] = "";
    char where[64] = "";
    char routine[128] = "";
    char file[128] = "";
};

std::int64_t g_fault_count = 0;
int g_places = 0;
Place g_place[kIndexFaultPlaces];
IndexFaultListener g_listener = nullptr;

// The routine's bare name from the compiler's signature:
// "float {anonymous}::snap_to_row_above(float)" gives "snap_to_row_above".
std::string_view routine_name(std::string_view signature) {
    const std::size_t open = signature.find('(');
    std::string_view name = signature.substr(0, open);
    if (const std::size_t space = name.rfind(' '); space != std::string_view::npos) name.remove_prefix(space + 1);
    if (const std::size_t scope = name.rfind("::"); scope != std::string_view::npos) name.remove_prefix(scope + 2);
    return name.empty() ? signature : name;
}

// The source file from the project's root: ".../nozzles/nozzle_design.cpp"
// gives "nozzles/nozzle_design.cpp". The root is where this file's own path
// ends in "common/fixed_array.cpp" (the build names the sources from its own
// folder, "../nozzles/nozzle_design.cpp").
std::string_view short_file(std::string_view path) {
    constexpr std::string_view kOwn = "common/fixed_array.cpp";
    const std::string_view own = std::source_location::current().file_name();
    if (own.size() >= kOwn.size() && own.substr(own.size() - kOwn.size()) == kOwn) {
        const std::string_view root = own.substr(0, own.size() - kOwn.size());
        if (path.substr(0, root.size()) == root) return path.substr(root.size());
    }
    // The test programs name their sources by the full path.
    if (const std::size_t tests = path.rfind("/tests/"); tests != std::string_view::npos) return path.substr(tests + 1);
    return path;
}

}  // namespace

void note_index_fault(const char* where, std::int64_t index, std::int64_t size, std::source_location site) {
    ++g_fault_count;
    for (int p = 0; p < g_places; ++p) {
        if (g_place[p].line == site.line() && std::strcmp(g_place[p].source, site.file_name()) == 0) {
            ++g_place[p].count;
            return;
        }
    }
    if (g_places == kIndexFaultPlaces) return;
    Place& place = g_place[g_places++];
    place.source = site.file_name();
    place.line = site.line();
    place.count = 1;
    std::snprintf(place.table, sizeof place.table, "%s index %lld outside 1..%lld", where,
                  static_cast<long long>(index), static_cast<long long>(size));
    std::snprintf(place.where, sizeof place.where, "%s", where);
    const std::string_view routine = routine_name(site.function_name());
    const std::string_view file = short_file(site.file_name());
    std::snprintf(place.routine, sizeof place.routine, "%.*s", static_cast<int>(routine.size()), routine.data());
    std::snprintf(place.file, sizeof place.file, "%.*s:%u", static_cast<int>(file.size()), file.data(),
                  static_cast<unsigned>(site.line()));
    if (g_listener != nullptr) g_listener(index, size);
}

std::int64_t index_fault_count() { return g_fault_count; }

const char* first_index_fault() { return g_places > 0 ? g_place[0].table : ""; }

int index_fault_places() { return g_places; }

IndexFaultPlace index_fault_place(int place) {
    if (place < 1 || place > g_places) return {};
    const Place& p = g_place[place - 1];
    return {p.count, p.where, p.table + std::strlen(p.where) + 1, p.routine, p.file};
}

void install_index_fault_listener(IndexFaultListener listener) { g_listener = listener; }

void clear_index_faults() {
    g_fault_count = 0;
    g_places = 0;
}
