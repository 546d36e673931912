// B_WARN: the input warnings. Checks the assigned input for combinations the
// design rules do not cover or that contradict each other and records one
// numbered message for each finding (both values 0); it changes no design
// data. The calculation driver calls it after the design basis, the unit
// defaults and the design-code 2 and 3 record.
#pragma once

#include <cstdint>

// Sends " B_WARN - Sending warning messages" as a level-1 trace line, then the
// checks; CURRENT_COMPONENT is left at the component of the last check that set
// one.
void B_WARN();
