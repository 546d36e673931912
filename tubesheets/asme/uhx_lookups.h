// Material look-ups of the fixed and floating tubesheet analyses, remembered
// for one call of an analysis: its trial plates and load cases ask the same
// few properties at the same temperatures thousands of times, and the
// material data answer each the same every time.
#pragma once

#include <cstdint>

// Remembers the answers of uhx_look while it lives (one analysis call);
// scopes nest, and the outermost forgets what they remembered.
class UhxLookupScope {
public:
    UhxLookupScope();
    ~UhxLookupScope();
    UhxLookupScope(const UhxLookupScope&) = delete;
    UhxLookupScope& operator=(const UhxLookupScope&) = delete;
};

// Property `kind` of `material` at `temperature` (a copy: the look-up may
// change it) under component `component`, restored afterwards; returns the
// value word and leaves MATERIAL_RESULT as B_MATPRP leaves it. Within a scope
// an answer for a material of the data files is given again from the scope's
// memory, but for a missing value that asks for input, which is asked of
// B_MATPRP each time, as is every answer of a user material and every answer
// while the material look-ups are traced.
float uhx_look(std::int64_t kind, float material, float temperature, float component);
