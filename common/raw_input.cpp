#include "common/raw_input.h"

#include "common/run_reset.h"

RawInputBlock RAW_INPUT_BLOCK;

// A design depends on its own input file alone: an item the file does not
// give reads as in the first run after loading, never as the run before left it.
static const RunReset reset_raw_input{[] { RAW_INPUT_BLOCK = {}; }};
