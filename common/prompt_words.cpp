#include "common/prompt_words.h"

#include "common/fixed_array.h"
#include "common/run_reset.h"

PromptWordsBlock PROMPT_WORDS;

static const RunReset reset_prompt_words{[] { PROMPT_WORDS = {}; }};

FixedText<kPromptWidth>& PROMPT_LINE(std::int64_t k) {
    if (k < 1 || k > kPromptLines) {
        note_index_fault("PROMPT_LINE", k, kPromptLines);
        static FixedText<kPromptWidth> scratch;
        scratch.blank();
        return scratch;
    }
    return PROMPT_WORDS.lines[static_cast<std::size_t>(k - 1)];
}
