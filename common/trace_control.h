// TRACE_CONTROL: one hundred 4-character words. Word 1 "TRAC" switches the
// detail trace on and the following words list the area codes that trace
// ("PROP", "BCYL", ...). Read as five 80-character lines (words 1-20, 21-40,
// ...) the same block holds the job title lines of the page headings; input
// processing copies the option lines of the interface file into it.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/fixed_text.h"

constexpr int kTraceControlWords = 100;

struct TraceControlBlock {
    FixedText<4 * kTraceControlWords> words;

    // Word k (1..100), 4 characters; blanks outside the block.
    std::string_view word(std::int64_t k) const {
        if (k < 1 || k > kTraceControlWords) return "    ";
        return words.view().substr(static_cast<std::size_t>(4 * (k - 1)), 4);
    }
    void set_word(std::int64_t k, std::string_view value) {
        if (k >= 1 && k <= kTraceControlWords) copy_padded(words.c + 4 * (k - 1), 4, value);
    }
};
extern TraceControlBlock TRACE_CONTROL;

// True when option line `line_number` (1 or 2: words 1-20 or 21-40) switches
// the detail trace on ("TRAC" in its first word) and `area` stands among the
// line's other 19 words.
bool detail_trace_on(std::int64_t line_number, std::string_view area);
