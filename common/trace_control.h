// TRACE_CONTROL: one hundred 4-character words. Word 1 equal to "TRAC"
// switches the detail trace on and the words after it list the area codes
// traced. Read as five 80-character lines (words 1-20, 21-40, 41-60, 61-80,
// 81-100) the same words are the job title lines every page heading shows;
// input processing fills them from the five option lines of the interface
// file, and the trace change code writes words 1, 2, 21 and 22.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/fixed_text.h"

constexpr int kTraceWords = 100;
constexpr int kTitleLines = 5;
constexpr int kTitleLineLength = 80;

struct TraceControlBlock {
    FixedText<4 * kTraceWords> words;  // word k is characters 4k-3 .. 4k
};
extern TraceControlBlock TRACE_CONTROL;

// Word k (1..100); four blanks outside.
inline std::string_view trace_word(std::int64_t k) {
    if (k < 1 || k > kTraceWords) return "    ";
    return TRACE_CONTROL.words.view().substr(static_cast<std::size_t>(4 * (k - 1)), 4);
}
inline void set_trace_word(std::int64_t k, std::string_view word) {
    if (k < 1 || k > kTraceWords) return;
    copy_padded(TRACE_CONTROL.words.c + 4 * (k - 1), 4, word);
}
// Title line r (1..5): words 20(r-1)+1 .. 20r; 80 blanks outside.
inline std::string_view title_line(std::int64_t r) {
    static const FixedText<kTitleLineLength> blank;
    if (r < 1 || r > kTitleLines) return blank.view();
    return TRACE_CONTROL.words.view().substr(static_cast<std::size_t>(kTitleLineLength * (r - 1)), kTitleLineLength);
}
