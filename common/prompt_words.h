// The shared words of the input boxes that ask for a missing material value.
//
// PROMPTS_OFF is 0 at the start of every run; the first box of the run that
// gets no answer sets it to 1, and from then on every box counts as cancelled
// (missing values come from the substitute material). The prompt lines lie one
// after another in memory, as the input box takes them (the first line, the
// line length and the count).
#pragma once

#include <array>
#include <cstdint>

#include "common/fixed_text.h"

constexpr int kPromptLines = 7;
constexpr int kPromptWidth = 80;

struct PromptWordsBlock {
    float prompts_off = 0.0f;
    std::array<FixedText<kPromptWidth>, kPromptLines> lines;
    FixedText<kPromptWidth> answer;
};
static_assert(sizeof(std::array<FixedText<kPromptWidth>, kPromptLines>) == kPromptWidth * kPromptLines,
              "prompt lines follow each other without gaps");
extern PromptWordsBlock PROMPT_WORDS;

inline float& PROMPTS_OFF() { return PROMPT_WORDS.prompts_off; }
// Prompt line k (1..7); a line outside the block is contained and counted.
FixedText<kPromptWidth>& PROMPT_LINE(std::int64_t k);
inline FixedText<kPromptWidth>& PROMPT_ANSWER() { return PROMPT_WORDS.answer; }
