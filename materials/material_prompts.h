// What the material routines share when a value is missing: the substitute
// material, the input box that asks for the value, the rule of the first
// unanswered box of a run, the reading of an answer, and the message numbers.
#pragma once

#include <cstdint>

// Material whose values are taken when a missing value gets no answer.
constexpr float kSubstituteMaterial = 1107.0f;

// Shows the prompt box with prompt lines 1..line_count, unless the boxes are
// off for the run. Result: -1 no answer (cancelled, or boxes off), 0 answered
// (PROMPT_ANSWER holds it), any other value: ask again.
std::int64_t ask_prompt_box(std::int64_t line_count);

// After a box without answer: the first one of the run records message 922
// (Error) with the two values and switches the boxes off for the rest of the
// run.
void note_unanswered_box(float value1, float value2);

// Reads `count` numbers, in order, from PROMPT_ANSWER with the field scanner;
// false when one of them is missing or not a number.
bool read_answer_numbers(int count, float* values);
