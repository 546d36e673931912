#include "engine/output_driver.h"

#include <cstdint>

#include "common/run_control.h"
#include "input/change_codes.h"
#include "report/line_composer.h"

// Only the report's unit mode and the closing change codes are built so far;
// the vocabularies, the result collectors and the report sections follow with
// their subsystems.
void B_bmain2() {
    // Report values and labels in the run's unit system.
    B_LINEM(static_cast<std::int64_t>(UNIT_SYSTEM()));

    // After the last report section the change codes apply once more, over
    // what the calculation left in the same items, before the hand-over files.
    std::int64_t changed_units = 0;
    std::int64_t requested_units = 0;
    B_CHANGE(1, changed_units, 7, requested_units);
    if (requested_units > 0) B_LINEM(static_cast<std::int64_t>(UNIT_SYSTEM()));
}
