#include "common/raw_input.h"

// Deliberately not registered with the run reset: items a file does not give
// carry over from the previous run in the same process.
RawInputBlock RAW_INPUT_BLOCK;
