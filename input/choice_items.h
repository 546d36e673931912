// The choice items of the input: the items common/input_items.h gives the
// kind "code" or "option". Each holds one of its choices, a whole number
// (the rules compare the stored value with their codes exactly, so a value
// between two codes meets none of them); the few whose choices the input
// warnings know one by one (design code, division and class, the TEMA ends
// and shell) are held to those as well.
#pragma once

#include <cstdint>
#include <span>

// Every named choice item, in ascending item order.
std::span<const std::int64_t> choice_items();

// Whether `value` can be a choice: a whole number; 0 is an item not given.
bool is_a_choice(float value);
