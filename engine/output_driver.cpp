#include "engine/output_driver.h"

#include "common/current_area.h"
#include "common/run_control.h"
#include "engine/services.h"
#include "report/line_composer.h"

// Only the run texts of the page headings and the report's unit mode are set
// so far; the vocabularies, the result collectors and the report sections
// follow with their subsystems.
void B_bmain2() {
    // Date, time and base name shown in every page heading.
    std::int64_t status = 0;
    std::int64_t option = 0;
    FixedText<8> unused;
    B_SYSSRV(2, status, CURRENT_AREA.run_date.c, 8, CURRENT_AREA.run_time.c, 8, unused.c, 8, option);
    B_SYSSRV(13, status, CURRENT_AREA.base_name.c, 8, unused.c, 8, unused.c, 8, option);
    // Report values and labels in the run's unit system.
    B_LINEM(static_cast<std::int64_t>(UNIT_SYSTEM()));
}
