#include "report_sections/frame/load_case_names.h"

#include <string>

#include "common/interface_tables.h"
#include "common/run_reset.h"

LoadCaseNamesBlock LOAD_CASE_NAMES_BLOCK;
static const RunReset reset_load_case_names{[] { LOAD_CASE_NAMES_BLOCK = {}; }};

void load_case_names_from_input(float user_cases) {
    for (int row = kFirstOperatingName; row <= kLoadCaseNames; ++row)
        LOAD_CASE_NAMES(row) = DESCRIPTION_TEXTS(desc::kOperatingCases, row - kFirstOperatingName + 1);
    if (user_cases == 2.0f) return;
    // The standard operating cases of the analysis (cold without pressure,
    // tube side, shell side, both) are numbered, not named by the user: by
    // their case numbers 5-8, as the result tables number them.
    for (int n = 1; n <= 4; ++n)
        LOAD_CASE_NAMES(kFirstOperatingName + n - 1).assign("Operating " + std::to_string(n + 4));
}
