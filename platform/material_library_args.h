// The argument list the engine hands every material library's property
// service (Tessin, Dulvo, Keppa): position, mode, unit system, price unit,
// material, temperature, the 30-word result area, status, the 80-character
// text area, and the element length 4 by value. The name set is not passed.
#pragma once

#include <cstdint>

#define MATERIAL_PROP_ARGS                                                                          \
    const float *position, const float *mode, const float *unit_system, const float *price_unit,    \
        const std::int64_t *material, const float *temperature, float *result, std::int64_t *status, \
        char *text, std::int64_t text_element_length
