// Puts a saved copy of a block back by writing only the spans that differ
// from it. A trial run changes a small part of the large blocks it touches;
// comparing reads them once where a whole copy reads and writes them all. The
// block ends byte for byte as a whole copy leaves it.
#pragma once

#include <cstddef>
#include <cstring>

inline void copy_changed(void* to, const void* from, std::size_t size) {
    // A span that differs is copied whole: copying it costs about what
    // comparing it again by smaller stretches would, and the blocks a trial
    // changes all over (its result tables) differ in most of their spans.
    constexpr std::size_t kSpan = 8192;
    auto* d = static_cast<unsigned char*>(to);
    const auto* s = static_cast<const unsigned char*>(from);
    for (std::size_t at = 0; at < size; at += kSpan) {
        const std::size_t n = size - at < kSpan ? size - at : kSpan;
        if (std::memcmp(d + at, s + at, n) != 0) std::memcpy(d + at, s + at, n);
    }
}
