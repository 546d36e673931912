// What the fixed and the removable tubesheet drivers share to read their
// inputs and the component store: input items, the words of the flange
// input, the named words of COMPONENT_RECORD and of COMPONENT_WORKAREA, and
// the record read from, stored into or cleared for a stored section.
#pragma once

#include <cstdint>

#include "common/component_store.h"
#include "common/flange_input.h"
#include "common/flange_record.h"
#include "common/raw_input.h"

namespace tubesheet_driver {

constexpr int kWorkWords = 500;  // the work area and record words the drivers clear and copy

inline float& layout(int word) { return FLANGE_INPUT(word); }
inline float& rec(int word) { return COMPONENT_RECORD(word); }
inline float& area(int word) { return COMPONENT_WORKAREA(word); }
inline float positive_or(float value, float fallback) { return value > 0.0f ? value : fallback; }

inline void read_section(int section) {
    std::int64_t not_stored = 0;
    DSKIO(store::kRead, store::kFromRecord, 5, section, not_stored);
}
inline void store_record(int section) {
    std::int64_t not_stored = 0;
    DSKIO(store::kStore, store::kFromRecord, 5, section, not_stored);
}
inline void clear_record() {
    for (int w = 1; w <= kWorkWords; ++w) COMPONENT_RECORD(w) = 0.0f;
}

}  // namespace tubesheet_driver
