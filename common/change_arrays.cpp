#include "common/change_arrays.h"

#include "common/run_reset.h"

ChangeArraysBlock CHANGE_ARRAYS;

static const RunReset reset_change_arrays{[] { CHANGE_ARRAYS = {}; }};
