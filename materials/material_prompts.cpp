#include "materials/material_prompts.h"

#include "common/fixed_text.h"
#include "common/prompt_words.h"
#include "services/message_recorder.h"
#include "platform/promptel.h"
#include "report/field_scanner.h"

std::int64_t ask_prompt_box(std::int64_t line_count) {
    if (PROMPTS_OFF() == 1.0f) return kPromptCancelled;
    const std::int64_t count = line_count;
    return promptel_prompt_box(PROMPT_LINE(1).c, kPromptWidth, &count, PROMPT_ANSWER().c, kPromptWidth);
}

void note_unanswered_box(float value1, float value2) {
    if (PROMPTS_OFF() != 0.0f) return;
    PROMPTS_OFF() = 1.0f;
    B_MESSAG(msg::kMaterialPromptUnanswered, msg::kError, 0, 0, 0, value1, value2, 0.0f, 0.0f);
}

bool read_answer_numbers(int count, float* values) {
    // The answer becomes the line of the scanner's pseudo-unit 0; then one
    // number field after another.
    std::int64_t found = 0;
    float number = 0.0f;
    FixedText<kPromptWidth> line = PROMPT_ANSWER();
    B_FREAD(0, 5, found, number, line);
    FixedText<kPromptWidth> field;
    for (int k = 0; k < count; ++k) {
        number = 0.0f;
        B_FREAD(0, 1, found, number, field);
        if (found != 1) return false;
        values[k] = number;
    }
    return true;
}
