#include "services/message_recorder.h"

#include <cmath>

#include "common/fixed_array.h"

#include "common/message_table.h"
#include "common/run_reset.h"
#include "common/run_control.h"
#include "services/held_outputs.h"
#include "services/result_writers.h"
#include "common/whole_number.h"

namespace {

// Remembers (component, message); true when the pair was already sent, as an
// Error when `error` asks for one. A pair sent as a Warning or Note and met
// again as an Error is sent again, once.
bool already_sent(std::int64_t component, std::int64_t message, bool error) {
    auto seen = [error](std::int64_t& sent_as_error) {
        if (!error || sent_as_error != 0) return true;
        sent_as_error = 1;
        return false;
    };
    for (std::int64_t i = 1; i <= kMessageTableEntries; ++i) {
        if (MESSAGE_TABLE.component(i) == 0) {
            // First free entry. A pair of component 0 leaves it free, so such
            // messages are sent every time.
            MESSAGE_TABLE.component(i) = component;
            MESSAGE_TABLE.message(i) = message;
            MESSAGE_TABLE.error(i) = error ? 1 : 0;
            return false;
        }
        if (MESSAGE_TABLE.component(i) == component && MESSAGE_TABLE.message(i) == message)
            return seen(MESSAGE_TABLE.error(i));
    }
    // The table is full: later pairs are still sent once each.
    auto& overflow = MESSAGE_TABLE.overflow;
    for (auto& o : overflow)
        if (o.component == component && o.message == message) return seen(o.error);
    if (component != 0) overflow.push_back({component, message, error ? 1 : 0});
    return false;
}

// The result writers record a value that is not a finite number as an Error
// of the current component.
// A wall that has already failed for having nothing left (2100) or being
// below its floor (2205) is the run's finding; the values computed on it that
// are not numbers follow from it and are not a second fault.
bool a_wall_has_failed() {
    auto wall = [](std::int64_t m) { return m == msg::kOpeningWallCorrodedAway || m == msg::kGivenWallBelowExternalFloor; };
    for (std::int64_t i = 1; i <= kMessageTableEntries; ++i)
        if (MESSAGE_TABLE.component(i) != 0 && wall(MESSAGE_TABLE.message(i))) return true;
    for (const auto& o : MESSAGE_TABLE.overflow)
        if (wall(o.message)) return true;
    return false;
}

void record_non_finite(std::int64_t position) {
    if (a_wall_has_failed()) return;
    B_MESSAG(msg::kNonFiniteResult, msg::kError, 0, 0, 0, static_cast<float>(position), 0.0f, 0.0f, 0.0f);
}
[[maybe_unused]] const bool non_finite_recorder_installed = (install_non_finite_recorder(&record_non_finite), true);

// A table index outside its table (contained by common/fixed_array.h) is an
// Error of the component in hand, recorded once for each place of the code;
// the host's console lines name the table and the routine.
void record_index_fault(std::int64_t index, std::int64_t size) {
    static bool recording = false;
    if (recording) return;  // a fault while recording one is counted only
    recording = true;
    B_MESSAG(msg::kIndexFault, msg::kError, 0, 0, 0, static_cast<float>(index), static_cast<float>(size), 0.0f, 0.0f);
    recording = false;
}
[[maybe_unused]] const bool index_fault_recorder_installed = (install_index_fault_listener(&record_index_fault), true);

// Messages of a design trial (TrialMessages): kept back, with the table as
// it stood when the trial began, until the trial is kept or dropped.
struct PendingLine {
    std::int64_t number, kind;
    float value1;
    std::int64_t int1;
    float value2;
    std::int64_t int2, component;
};
struct Trial {
    bool open = false;
    MessageTableBlock table_before;
    std::vector<PendingLine> lines;
};
Trial g_trial;
const RunReset reset_trial{[] { g_trial = {}; }};

void send_line(const PendingLine& l) {
    write_result_message(l.number, l.kind + 1, l.value1, l.int1, l.value2, l.int2, l.component);
    if (l.kind >= msg::kWarning && l.kind <= msg::kNote)
        MESSAGE_TABLE.sent.push_back({l.number, l.kind, l.component, l.value1, l.value2, l.int1, l.int2});
}

void record(std::int64_t number, std::int64_t kind, float value1, std::int64_t int1, float value2, std::int64_t int2) {
    const auto component = whole_number(CURRENT_COMPONENT());
    const bool repeat = already_sent(component, number, kind == msg::kError);
    if (number <= 0 || repeat) return;
    const PendingLine line{number, kind, value1, int1, value2, int2, component};
    if (g_trial.open)
        g_trial.lines.push_back(line);
    else
        send_line(line);
}

}  // namespace

TrialMessages::TrialMessages() { begin(); }
TrialMessages::~TrialMessages() { keep(); }

void TrialMessages::begin() {
    if (g_trial.open || outputs_held()) return;
    g_trial.open = true;
    mine_ = true;
    g_trial.table_before = MESSAGE_TABLE;
    g_trial.lines.clear();
}

void TrialMessages::keep() {
    if (!mine_) return;
    mine_ = false;
    g_trial.open = false;
    for (const PendingLine& l : g_trial.lines) send_line(l);
    g_trial.lines.clear();
}

void TrialMessages::drop_and_begin_again() {
    if (!mine_) return;
    MESSAGE_TABLE = g_trial.table_before;
    g_trial.lines.clear();
}

void B_MESSAG(std::int64_t number, std::int64_t kind, std::int64_t /*int1*/, std::int64_t /*int2*/,
              std::int64_t /*int3*/, float value1, float value2, float /*value3*/, float /*value4*/) {
    if (outputs_held()) return;
    // The writer names the kind by its code 1..5 and sends nothing for others.
    record(number, kind, value1, 0, value2, 0);
}

bool WorstCase::offer(float stress, float limit, std::int64_t at_case, std::int64_t at_condition) {
    if (!(limit > 0.0f)) return false;
    const float ratio = std::fabs(stress) / limit;
    if (found() && !(ratio > std::fabs(value) / allowable)) return false;
    value = stress;
    allowable = limit;
    load_case = at_case;
    condition = at_condition;
    return true;
}

void record_case_message(std::int64_t number, std::int64_t kind, const WorstCase& worst) {
    if (!worst.found() || outputs_held()) return;
    record(number, kind, worst.value, worst.load_case, worst.allowable, worst.condition);
}

void clear_message_table() { MESSAGE_TABLE = {}; }
