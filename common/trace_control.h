// TRACE_CONTROL: one hundred 4-character words. Word 1 "TRAC" switches the
// detail trace on and words 2..20 name the area codes that trace (some modules
// read the second line the same way: word 21 "TRAC", codes in words 22..40).
// Read as five 80-character lines (words 1-20, 21-40, ...), the same words are
// the job title lines of every page heading. Input processing fills it each
// run from the option lines of the interface file and the change codes.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/fixed_text.h"

constexpr int kTraceControlWords = 100;

struct TraceControlBlock {
    FixedText<4 * kTraceControlWords> text;

    // Word k (1..100), 4 characters; blanks outside the block.
    std::string_view word(std::int64_t k) const {
        if (k < 1 || k > kTraceControlWords) return "    ";
        return text.view().substr(static_cast<std::size_t>(4 * (k - 1)), 4);
    }
    void set_word(std::int64_t k, std::string_view value) {
        if (k < 1 || k > kTraceControlWords) return;
        copy_padded(text.c + 4 * (k - 1), 4, value);
    }
    // Line n (1..5), 80 characters.
    std::string_view line(std::int64_t n) const {
        if (n < 1 || n > 5) return std::string_view();
        return text.view().substr(static_cast<std::size_t>(80 * (n - 1)), 80);
    }
};
extern TraceControlBlock TRACE_CONTROL;

// True when line `line_number` (1 or 2) switches the detail trace on ("TRAC"
// in its first word) and `area` stands among the line's other 19 words.
bool detail_trace_on(std::int64_t line_number, std::string_view area);
