// TRACE_CONTROL: one hundred 4-character words. Word 1 "TRAC" switches the
// detail trace on and the following words list the area codes that trace
// ("PROP", "BCYL", ...). Read as five 80-character lines (words 1-20, 21-40,
// ...) the same block holds the job title lines of the page headings; input
// processing copies the option lines of the interface file into it.
#pragma once

#include <cstdint>

#include "common/fixed_text.h"

constexpr int kTraceControlWords = 100;

struct TraceControlBlock {
    FixedText<4 * kTraceControlWords> words;
};
extern TraceControlBlock TRACE_CONTROL;
