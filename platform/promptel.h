// Stand-in for Promptel, the package's input-box library. The original is
// imported by ordinal; each ordinal the engine uses is one named function
// here, with the ordinal beside it.
//
// No box ever waits for a person. The answers come from the file that the
// host setting `material_entries` names (qel --material-entries FILE), taken
// in order, one line per box; a box with no answer left, or with no file, is
// cancelled at once, so a batch run goes on with the engine's substitute
// values. What a box shows and what it answers go to the host as console lines.
//
// Answer file, one answer a line; blank lines and lines beginning with "#"
// are skipped; the keywords may be written in any case:
//
//   value: TEXT     the next prompt box is answered with TEXT (80 characters
//                   at most), e.g. "value: 17500" or "value: 2, 10000, 0.25, 1"
//   value: cancel   the next prompt box is cancelled
//   entry: NAME | TYPE | GROUP | PRICE | DENSITY | CHART
//                   the next material-entry box: the material name, the type
//                   code 1..9, the material group, the price per unit mass,
//                   the density and the external-pressure chart code
//   entry: cancel   the next material-entry box is cancelled
//
// Prompt-box answers and material-entry answers are two queues: each box
// takes the next line of its own kind.
#pragma once

#include <cstdint>

#include "platform/host_link.h"

// Box results.
constexpr std::int64_t kPromptCancelled = -1;
constexpr std::int64_t kPromptAnswered = 0;

// 1: the prompt box. Shows `line_count` lines of `line_length` characters,
// the first at `lines` and each following the one before, and puts the
// answer, blank-padded to `answer_length`, into `answer`. Returns
// kPromptAnswered, or kPromptCancelled with the answer text unchanged.
PLATFORM_API std::int64_t promptel_prompt_box(const char* lines, std::int64_t line_length,
                                              const std::int64_t* line_count, char* answer,
                                              std::int64_t answer_length);

// 2: the material-entry box for `material`. `name` (name_length characters)
// is shown and edited; the labels are NUL-terminated, each with its length
// counting the NUL. Answered, it fills the name (blank-padded) and the five
// outputs and returns kPromptAnswered; cancelled, it leaves them all as they
// were and returns kPromptCancelled.
PLATFORM_API std::int64_t promptel_material_entry(char* name, std::int64_t name_length,
                                                  const std::int64_t* material, const char* label1,
                                                  std::int64_t label1_length, const char* label2,
                                                  std::int64_t label2_length, const char* label3,
                                                  std::int64_t label3_length, std::int64_t* type_code,
                                                  std::int64_t* group, float* price, float* density,
                                                  std::int64_t* chart_code);

// Forgets the answers already given: the next box starts again at the first
// answer of the file.
PLATFORM_API void promptel_reset();
