// MESSAGE_TABLE: the (component, message) pairs the message recorder has sent
// in this run, so that each finding reaches the host once per component.
//
// Entries are used in order from 1; an entry whose component is 0 is free.
// Pairs that arrive once all 50 entries are used go to the overflow list,
// which keeps the once-per-run rule however many findings a run has.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "common/fixed_array.h"

constexpr int kMessageTableEntries = 50;

struct MessageTableBlock {
    Array1<std::int64_t, kMessageTableEntries> component;
    Array1<std::int64_t, kMessageTableEntries> message;
    std::vector<std::pair<std::int64_t, std::int64_t>> overflow;  // (component, message)
};
extern MessageTableBlock MESSAGE_TABLE;
