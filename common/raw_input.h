// RAW_INPUT: the input items of the interface file, one real per identifier,
// with the host's "specified" flags for identifiers 1..5000.
//
// Every run starts with all items 0 and no flags, so an item the file does
// not give reads as in the first run after loading. The not-given convention:
// -32000 marks an item while the file is read; afterwards 0 means not given
// and -1 given as zero. Readers name the items they read: in:: of
// common/input_items.h.
#pragma once

#include "common/fixed_array.h"
#include "common/input_items.h"

constexpr int kRawInputItems = 25000;
constexpr int kSpecifiedFlags = 5000;
constexpr float NOT_GIVEN = -32000.0f;
constexpr float GIVEN_AS_ZERO = -1.0f;

struct RawInputBlock {
    Array1<float, kRawInputItems> item;
    Array1<float, kSpecifiedFlags> specified;  // 1 specified, 0 not
};
extern RawInputBlock RAW_INPUT_BLOCK;

inline float& RAW_INPUT(std::int64_t id) { return RAW_INPUT_BLOCK.item(id); }
inline float& INPUT_SPECIFIED(std::int64_t id) { return RAW_INPUT_BLOCK.specified(id); }
