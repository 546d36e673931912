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

    // What the trace-switch change code set in this run, so that the input
    // assignment's copy of the option lines does not undo it.
    bool switch_set = false;
    FixedText<4> switch_area;  // word 2 as the switch left it; blank: no area
};
extern TraceControlBlock TRACE_CONTROL;

// True when option line `line_number` (1 or 2: words 1-20 or 21-40) switches
// the detail trace on ("TRAC" in its first word) and `area` stands among the
// line's other 19 words.
bool detail_trace_on(std::int64_t line_number, std::string_view area);

// The trace-switch change code: word 1 "TRAC", word 2 `area` (a blank area
// leaves word 2 as it stands), then words 1 and 2 copied into words 21 and 22.
// The run remembers the two words for `keep_trace_switch`.
void set_trace_switch(std::string_view area);
// Puts the trace switch of this run, if any, back over the words: the input
// assignment calls it after copying the option lines into the block.
void keep_trace_switch();
