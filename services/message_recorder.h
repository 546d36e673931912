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

// The case a failed load-case check is told by: of every case whose stress
// is over its own allowable, the one with the largest ratio of the two, with
// that stress and that allowable (never a stress of one case against the
// allowable of another). `load_case` is the case as the check's page numbers
// it; `condition` 1 corroded, 2 uncorroded, 0 where the case alone names it.
struct WorstCase {
    float value = 0.0f, allowable = 0.0f;
    std::int64_t load_case = 0, condition = 0;
    // Takes case (`load_case`, `condition`) when its ratio |value| /
    // allowable is above the kept one (true when taken); a case without an
    // allowable is not taken.
    bool offer(float stress, float limit, std::int64_t at_case, std::int64_t at_condition = 0);
    bool found() const { return load_case > 0; }
};

// Records message `number` of `kind` as B_MESSAG does, for the worst case of
// a load-case check: the line carries the stress and its allowable as its two
// values and the case and condition as its two integers, so the message's
// text names the case ("load case 3, corroded"). Nothing when no case failed.
void record_case_message(std::int64_t number, std::int64_t kind, const WorstCase& worst);

// The messages of a design trial that may be discarded (a size search that
// tries one size after another): while it lives, messages are remembered but
// not sent; drop_and_begin_again() forgets those of the trial dropped (the
// table returns to where the trial began, so the next trial raises them
// afresh), keep() or the end of its life sends those of the trial kept.
// Inside a running trial or held outputs a second one does nothing.
class TrialMessages {
public:
    TrialMessages();
    ~TrialMessages();
    TrialMessages(const TrialMessages&) = delete;
    TrialMessages& operator=(const TrialMessages&) = delete;
    void drop_and_begin_again();
    void keep();

private:
    void begin();
    bool mine_ = false;
};

// Forgets every pair: the calculation driver calls it as it starts.
void clear_message_table();
