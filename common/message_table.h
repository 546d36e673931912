// MESSAGE_TABLE: the (component, message) pairs the message recorder has sent
// in this run, so that each finding reaches the host once per component,
// and whether the pair was sent as an Error: an Error is never swallowed by
// an earlier Warning or Note of the same number (a calculation that first
// notes a finding and then gives up on it reports the failure).
//
// Entries are used in order from 1; an entry whose component is 0 is free.
// Pairs that arrive once all 50 entries are used go to the overflow list,
// which keeps the once-per-run rule however many findings a run has.
#pragma once

#include <cstdint>
#include <vector>

#include "common/fixed_array.h"

constexpr int kMessageTableEntries = 50;

struct MessageTableBlock {
    Array1<std::int64_t, kMessageTableEntries> component;
    Array1<std::int64_t, kMessageTableEntries> message;
    Array1<std::int64_t, kMessageTableEntries> error;  // 1: the pair was sent as an Error
    struct Overflow {
        std::int64_t component, message, error;
    };
    std::vector<Overflow> overflow;
    // Every message line sent to the host, in the run's order, as it carries
    // it: the report's list of failures reads the same lines as the host.
    struct Sent {
        std::int64_t number, kind, component;
        float value1, value2;
        std::int64_t load_case = 0, condition = 0;  // of a load-case check's line
    };
    std::vector<Sent> sent;
};
extern MessageTableBlock MESSAGE_TABLE;
