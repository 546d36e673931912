// Whether run set-up failed: when it did, the main program skips the
// calculation and the output of the run, since they would work on input that
// is not this run's.
#pragma once

#include <cstdint>

struct SetupStatusBlock {
    std::int64_t failed = 0;  // 1: set-up failed; 0: the run may calculate
    // Set to 1 by run set-up; the design basis compares it with the
    // configuration codes.
    float config_code_word = 0.0f;
};
extern SetupStatusBlock SETUP_STATUS;

inline std::int64_t& SETUP_FAILED() { return SETUP_STATUS.failed; }
inline float& CONFIG_CODE_WORD() { return SETUP_STATUS.config_code_word; }
