#include "common/change_arrays.h"

#include "common/run_reset.h"

ChangeArraysBlock CHANGE_ARRAYS;

// Every run starts with zeros, so set-up never saves what an earlier design
// of the process left behind.
static const RunReset reset_change_arrays{[] { CHANGE_ARRAYS = {}; }};
