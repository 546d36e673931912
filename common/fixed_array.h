// Fixed-size arrays indexed from 1, as every table of the engine is.
//
// `Array1<float, 200> zod;  zod(38) = 0.75f;` reads like the engineering
// tables it holds. `Array2` is column-major (first index fastest), the word
// order of the engine's binary records and hand-over files.
//
// An index outside the table never touches memory beyond it: the access is
// redirected to a scratch word and counted, so a run completes and the fault
// is reported at its end (see `index_fault_count`).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// Records one out-of-range access; `where` names the table kind.
void note_index_fault(const char* where, std::int64_t index, std::int64_t size);
// Faults since the last `clear_index_faults` (the run reset clears them).
std::int64_t index_fault_count();
// Text of the first fault of the run ("" when none).
const char* first_index_fault();
void clear_index_faults();

template <class T, std::size_t N>
struct Array1 {
    std::array<T, N> data{};

    static constexpr std::size_t size() { return N; }

    T& operator()(std::int64_t i) {
        if (i < 1 || i > static_cast<std::int64_t>(N)) return fault(i);
        return data[static_cast<std::size_t>(i - 1)];
    }
    const T& operator()(std::int64_t i) const {
        if (i < 1 || i > static_cast<std::int64_t>(N)) return fault(i);
        return data[static_cast<std::size_t>(i - 1)];
    }

    // Pointer to element i (1-based), for block moves over whole records.
    T* at(std::int64_t i) { return &(*this)(i); }
    const T* at(std::int64_t i) const { return &(*this)(i); }

    void fill(const T& value) { data.fill(value); }
    T* begin() { return data.data(); }
    T* end() { return data.data() + N; }
    const T* begin() const { return data.data(); }
    const T* end() const { return data.data() + N; }

    bool operator==(const Array1&) const = default;

private:
    static T& fault(std::int64_t i) {
        note_index_fault("Array1", i, static_cast<std::int64_t>(N));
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

    T& operator()(std::int64_t i, std::int64_t j) {
        if (!inside(i, j)) return fault(i, j);
        return data[index(i, j)];
    }
    const T& operator()(std::int64_t i, std::int64_t j) const {
        if (!inside(i, j)) return fault(i, j);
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
    static T& fault(std::int64_t i, std::int64_t j) {
        note_index_fault("Array2", i * 100000 + j, static_cast<std::int64_t>(R * C));
        static T scratch{};
        scratch = T{};
        return scratch;
    }
};
