// The shell-stress check of the tubesheet design driver over the results of
// the fixed-tubesheet analysis: every shell total stress sigma s of the case
// tables (each variant, side, load case and condition) against the one limit
// the analysis left for it, S_PS,s of its last operating case. The driver
// restarts the design or records the shell-overstress message from it; the
// shell-stress pages mark their lines of both conditions from it, so that
// the page shows the failing value of the condition that fails, whichever
// condition the rest of the report prints.
#pragma once

#include <cstdint>

#include "common/check_outcome.h"

// One shell total stress against the limit: failed when above it; not
// checked without a limit (the analysis ran no operating case).
CheckOutcome shell_overstress_check(float stress, float limit);

// The limit of the check: S_PS,s of the last operating case analysed.
float shell_overstress_limit();

// The largest shell total stress of one side (1 front, 2 rear) in one
// condition (1 corroded, 2 uncorroded) over every variant and load case,
// the load case that gives it (the first of equal ones), and the check of it,
// which fails exactly when some entry of the side and condition fails.
// load_case is 0 when no entry is above 0 (nothing analysed).
struct ShellOverstress {
    float stress = 0.0f;
    std::int64_t load_case = 0;
    CheckOutcome outcome = CheckOutcome::kMet;
};
ShellOverstress largest_shell_stress(std::int64_t side, std::int64_t condition);
