// The message recorder: numbered design findings for the host.
//
// A finding is a message number (the host holds its text), a kind and two
// values, recorded for the component in CURRENT_COMPONENT. Each pair of
// component and message number is sent once per run, as one message line of
// the results-transfer file; a pair first sent as another kind is sent once
// more when it comes as an Error, so that no failure hides behind an earlier
// note of the same number.
#pragma once

#include <cstdint>

#include "services/message_numbers.h"

// Kinds of a message; the numbers are named in services/message_numbers.h.
namespace msg {
constexpr std::int64_t kWarning = 0;
constexpr std::int64_t kLimit = 1;
constexpr std::int64_t kError = 2;
constexpr std::int64_t kSuggestion = 3;
constexpr std::int64_t kNote = 4;
}  // namespace msg

// Records message `number` of `kind` (msg::kWarning .. msg::kNote) for the
// component CURRENT_COMPONENT (truncated). The pair is remembered; the first
// time it occurs in the run the message line carries `value1` and `value2`.
// A number of 0 or less, or a kind outside 0..4, sends nothing (the pair is
// still remembered). Messages for component 0 are sent every time. The three
// integers and the last two reals are accepted and do not change the line.
void B_MESSAG(std::int64_t number, std::int64_t kind, std::int64_t int1, std::int64_t int2, std::int64_t int3,
              float value1, float value2, float value3, float value4);

// Forgets every pair: the calculation driver calls it as it starts.
void clear_message_table();
