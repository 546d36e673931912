// Fills and moves over arrays of 4-byte words (reals or integers alike), and
// the scan of a table of 16-bit keys.
//
// The arrays come as word spans that know their size: made from an Array1 or
// Array2 of 4-byte elements (optionally from a first element on), a plain
// array, or any block of 4-byte words (`WordSpan::of(FLANGE_INPUT)`). A word
// outside the span is neither read nor written; such a request is counted as
// an index fault, like any table index out of range.
#pragma once

#include <cstdint>
#include <span>
#include <type_traits>

#include "common/fixed_array.h"

template <class A>
inline constexpr bool is_word_array1 = false;
template <class T, std::size_t N>
inline constexpr bool is_word_array1<Array1<T, N>> = sizeof(T) == 4;
template <class A>
inline constexpr bool is_word_array2 = false;
template <class T, std::size_t R, std::size_t C>
inline constexpr bool is_word_array2<Array2<T, R, C>> = sizeof(T) == 4;

template <class Byte>
struct BasicWordSpan {
    static constexpr bool kReadOnly = std::is_const_v<Byte>;

    Byte* bytes;
    std::int64_t words;

    BasicWordSpan(Byte* data, std::int64_t word_count) : bytes(data), words(word_count > 0 ? word_count : 0) {}

    // From element `first` (1-based) to the end of the array.
    template <class A>
        requires(is_word_array1<std::remove_const_t<A>> && (kReadOnly || !std::is_const_v<A>))
    BasicWordSpan(A& a, std::int64_t first = 1) : bytes(nullptr), words(0) {  // NOLINT
        const auto n = static_cast<std::int64_t>(std::remove_const_t<A>::size());
        if (first < 1 || first > n) {
            note_index_fault("WordSpan", first, n);
            return;
        }
        bytes = reinterpret_cast<Byte*>(a.begin() + (first - 1));
        words = n - first + 1;
    }
    template <class A>
        requires(is_word_array2<std::remove_const_t<A>> && (kReadOnly || !std::is_const_v<A>))
    BasicWordSpan(A& a)  // NOLINT
        : bytes(reinterpret_cast<Byte*>(a.begin())),
          words(static_cast<std::int64_t>(std::remove_const_t<A>::rows() * std::remove_const_t<A>::cols())) {}
    template <class T, std::size_t N>
        requires(sizeof(T) == 4 && (kReadOnly || !std::is_const_v<T>))
    BasicWordSpan(T (&a)[N]) : bytes(reinterpret_cast<Byte*>(a)), words(static_cast<std::int64_t>(N)) {}  // NOLINT
    // A read-only span from a writable one.
    template <class Other>
        requires(kReadOnly && !std::is_const_v<Other>)
    BasicWordSpan(const BasicWordSpan<Other>& s) : bytes(s.bytes), words(s.words) {}  // NOLINT

    // Every 4-byte word of a block (a struct of 4-byte words).
    template <class Block>
        requires(kReadOnly || !std::is_const_v<Block>)
    static BasicWordSpan of(Block& block) {
        static_assert(std::is_trivially_copyable_v<std::remove_const_t<Block>>);
        return BasicWordSpan(reinterpret_cast<Byte*>(&block), static_cast<std::int64_t>(sizeof(Block) / 4));
    }
};
using WordSpan = BasicWordSpan<unsigned char>;
using ConstWordSpan = BasicWordSpan<const unsigned char>;

// a(1..n) := value; nothing when n <= 0.
void B_SETR(WordSpan a, std::int64_t n, float value);
// The first n words of a := the bit pattern of value; nothing when n <= 0.
// Callers clear real arrays with it too (0 is 0.0).
void B_SETI(WordSpan a, std::int32_t n, std::int32_t value);

// Copies byte_count/4 words (integer division), word by word in rising order,
// from source word source_position/4 onward to target word target_position/4
// onward, words counted from 0; a caller passes 4(w-1)+1 for word w.
void B_MOVEW(std::int64_t byte_count, ConstWordSpan source, std::int64_t source_position, WordSpan target,
             std::int64_t target_position);
void B_MOVEW4(std::int32_t byte_count, ConstWordSpan source, std::int32_t source_position, WordSpan target,
              std::int32_t target_position);

// Linear scan of 16-bit keys between byte positions first and last in steps
// of `step` bytes: position := the 1-based byte position 2k-1 of the first
// key k equal to `key`, 0 when none; a negative step scans downward. A key
// size other than 2, or a step of less than one key (-1..1 bytes), writes
// " ERROR IN USING SSCANH, CONTACT ZTOR" and gives 0.
void SSCANH(std::span<const std::int16_t> table, std::int64_t first, std::int64_t last, std::int16_t key,
            std::int64_t key_size, std::int64_t step, std::int64_t& position);
