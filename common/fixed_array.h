// Fixed-size arrays indexed from 1, as every table of the engine is.
//
// `Array1<float, 200> zod;  zod(38) = 0.75f;` reads like the engineering
// tables it holds. `Array2` is column-major (first index fastest), the word
// order of the engine's binary records and hand-over files.
//
// An index outside the table never touches memory beyond it: the access is
// redirected to a scratch word and counted, and the place of the access (the
// routine, its file and line) is kept, so the run records the fault as an
// Error and the host names where it happened (see `index_fault_count`).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <source_location>

// Records one out-of-range access; `where` names the table, `site` the
// access (by default the caller of note_index_fault itself).
void note_index_fault(const char* where, std::int64_t index, std::int64_t size,
                      std::source_location site = std::source_location::current());
// Faults since the last `clear_index_faults` (the run reset clears them).
std::int64_t index_fault_count();
// Text of the first fault of the run ("" when none): the table, the index and
// the table's range ("Array1 index 4 outside 1..3").
const char* first_index_fault();
// The places that faulted, first fault first, one per line of the code (at
// most kIndexFaultPlaces), with the faults there, the table
// ("COMPONENT_MASTER ZOD"), the first index ("index 0 outside 1..200"), the
// routine ("outstand") and its file and line ("nozzles/nozzle_design.cpp:229").
constexpr int kIndexFaultPlaces = 8;
struct IndexFaultPlace {
    std::int64_t count = 0;
    const char* table = "";
    const char* index = "";
    const char* routine = "";
    const char* file = "";
};
int index_fault_places();
IndexFaultPlace index_fault_place(int place);  // 1..index_fault_places()
// Called once for each new place as it faults (index and table size), so the
// message recorder, which stands above this file, records it for the
// component in hand; none until one is installed.
using IndexFaultListener = void (*)(std::int64_t index, std::int64_t size);
void install_index_fault_listener(IndexFaultListener listener);
void clear_index_faults();

template <class T, std::size_t N>
struct Array1 {
    std::array<T, N> data{};

    static constexpr std::size_t size() { return N; }

    // `site` is the caller's place, named when the index is outside.
    T& operator()(std::int64_t i, std::source_location site = std::source_location::current()) {
        if (i < 1 || i > static_cast<std::int64_t>(N)) return fault(i, site);
        return data[static_cast<std::size_t>(i - 1)];
    }
    const T& operator()(std::int64_t i, std::source_location site = std::source_location::current()) const {
        if (i < 1 || i > static_cast<std::int64_t>(N)) return fault(i, site);
        return data[static_cast<std::size_t>(i - 1)];
    }

    // Pointer to element i (1-based), for block moves over whole records.
    T* at(std::int64_t i, std::source_location site = std::source_location::current()) { return &(*this)(i, site); }
    const T* at(std::int64_t i, std::source_location site = std::source_location::current()) const {
        return &(*this)(i, site);
    }

    void fill(const T& value) { data.fill(value); }
    T* begin() { return data.data(); }
    T* end() { return data.data() + N; }
    const T* begin() const { return data.data(); }
    const T* end() const { return data.data() + N; }

    bool operator==(const Array1&) const = default;

private:
    static T& fault(std::int64_t i, std::source_location site) {
        note_index_fault("Array1", i, static_cast<std::int64_t>(N), site);
        static T scratch{};
        scratch = T{};
        return scratch;
    }
};

template <class T, std::size_t R, std::size_t C>
struct Array2 {
    std::array<T, R * C> data{};

    static constexpr std::size_t rows() { return R; }
    static constexpr std::size_t cols() { return C; }

    T& operator()(std::int64_t i, std::int64_t j, std::source_location site = std::source_location::current()) {
        if (!inside(i, j)) return fault(i, j, site);
        return data[index(i, j)];
    }
    const T& operator()(std::int64_t i, std::int64_t j,
                        std::source_location site = std::source_location::current()) const {
        if (!inside(i, j)) return fault(i, j, site);
        return data[index(i, j)];
    }

    void fill(const T& value) { data.fill(value); }
    T* begin() { return data.data(); }
    T* end() { return data.data() + R * C; }
    const T* begin() const { return data.data(); }
    const T* end() const { return data.data() + R * C; }

    bool operator==(const Array2&) const = default;

private:
    static bool inside(std::int64_t i, std::int64_t j) {
        return i >= 1 && i <= static_cast<std::int64_t>(R) && j >= 1 &&
               j <= static_cast<std::int64_t>(C);
    }
    static std::size_t index(std::int64_t i, std::int64_t j) {
        return static_cast<std::size_t>(i - 1) + R * static_cast<std::size_t>(j - 1);
    }
    static T& fault(std::int64_t i, std::int64_t j, std::source_location site) {
        note_index_fault("Array2", i * 100000 + j, static_cast<std::int64_t>(R * C), site);
        static T scratch{};
        scratch = T{};
        return scratch;
    }
};
