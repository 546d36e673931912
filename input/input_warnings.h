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

// True once the run has refused a dimension as the size of no exchanger
// (message 2180): a design sized from it would only run its searches to
// their step limits.
bool dimension_refused();
