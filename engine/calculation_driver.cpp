#include "engine/calculation_driver.h"

#include "common/current_area.h"
#include "common/report_data.h"
#include "engine/message_recorder.h"
#include "engine/services.h"
#include "engine/trace.h"
#include "report/form_pages.h"

// Only the run's start (an empty message table), the RTF question, the run
// texts of the page headings and the entry and exit trace lines are built so
// far; the modules between them follow with their subsystems.
void B_bmain1() {
    // Each finding of this run reaches the host once per component.
    clear_message_table();
    B_RTFON(RTF_FLAG);
    // Date, time and base name shown in every page heading.
    std::int64_t status = 0;
    std::int64_t option = 0;
    FixedText<8> unused;
    B_SYSSRV(2, status, CURRENT_AREA.run_date.c, 8, CURRENT_AREA.run_time.c, 8, unused.c, 8, option);
    B_SYSSRV(13, status, CURRENT_AREA.base_name.c, 8, unused.c, 8, unused.c, 8, option);
    send_trace(1, " B_bmain1 - Entering Vanto calculation section");
    send_trace(1, " B_bmain1 - Exiting Vanto calculation section");
}
