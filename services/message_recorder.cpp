#include "services/message_recorder.h"

#include <cmath>

#include "common/fixed_array.h"

#include "common/message_table.h"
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
void record_non_finite(std::int64_t position) {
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

}  // namespace

void B_MESSAG(std::int64_t number, std::int64_t kind, std::int64_t /*int1*/, std::int64_t /*int2*/,
              std::int64_t /*int3*/, float value1, float value2, float /*value3*/, float /*value4*/) {
    if (outputs_held()) return;
    const auto component = whole_number(CURRENT_COMPONENT());
    const bool repeat = already_sent(component, number, kind == msg::kError);
    if (number <= 0 || repeat) return;
    // The writer names the kind by its code 1..5 and sends nothing for others.
    write_result_message(number, kind + 1, value1, 0, value2, 0, component);
    if (kind >= msg::kWarning && kind <= msg::kNote) MESSAGE_TABLE.sent.push_back({number, kind, component, value1, value2});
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
    const auto component = whole_number(CURRENT_COMPONENT());
    const bool repeat = already_sent(component, number, kind == msg::kError);
    if (number <= 0 || repeat) return;
    write_result_message(number, kind + 1, worst.value, worst.load_case, worst.allowable, worst.condition, component);
    if (kind >= msg::kWarning && kind <= msg::kNote)
        MESSAGE_TABLE.sent.push_back(
            {number, kind, component, worst.value, worst.allowable, worst.load_case, worst.condition});
}

void clear_message_table() { MESSAGE_TABLE = {}; }
