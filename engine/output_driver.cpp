#include "engine/output_driver.h"

#include "common/run_control.h"
#include "report/line_composer.h"

// Only the report's unit mode is set so far; the vocabularies, the result
// collectors and the report sections follow with their subsystems.
void B_bmain2() {
    // Report values and labels in the run's unit system.
    B_LINEM(static_cast<std::int64_t>(UNIT_SYSTEM()));
}
