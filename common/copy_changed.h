// Puts a saved copy of a block back by writing only the stretches that differ
// from it. A trial run changes a small part of the large blocks it touches;
// comparing reads them once where a whole copy reads and writes them all. The
// block ends byte for byte as a whole copy leaves it.
#pragma once

#include <cstddef>
#include <cstring>

// How a block's changes usually fall: in a few places (long spans compared
// whole first, a changed one again by its stretches) or all over it (most
// spans would change: the stretches are compared straight away, which reads
// the block once instead of twice).
enum class ChangeSpread { kFew, kDense };

inline void copy_changed(void* to, const void* from, std::size_t size, ChangeSpread spread = ChangeSpread::kFew) {
    constexpr std::size_t kStretch = 512;
    const std::size_t span_size = spread == ChangeSpread::kDense ? kStretch : 8192;
    auto* d = static_cast<unsigned char*>(to);
    const auto* s = static_cast<const unsigned char*>(from);
    for (std::size_t span = 0; span < size; span += span_size) {
        const std::size_t span_end = size - span < span_size ? size : span + span_size;
        if (std::memcmp(d + span, s + span, span_end - span) == 0) continue;
        for (std::size_t at = span; at < span_end; at += kStretch) {
            const std::size_t n = span_end - at < kStretch ? span_end - at : kStretch;
            if (span_size == kStretch || std::memcmp(d + at, s + at, n) != 0) std::memcpy(d + at, s + at, n);
        }
    }
}
