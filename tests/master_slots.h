// Checks of the slots a run leaves in the component master, listed as a
// table: each slot named by its array and component, with the value it
// should hold.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "common/component_master.h"

struct MasterSlot {
    MasterArray array;
    std::int64_t component;
    float value;
};

// Each slot holds exactly its value; a failure names its array and component.
inline void expect_slots(const std::vector<MasterSlot>& slots) {
    for (const MasterSlot& s : slots)
        EXPECT_EQ(s.array(s.component), s.value) << "array " << s.array.k << " of component " << s.component;
}
