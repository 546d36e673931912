#include "engine/main_program.h"

#include "common/setup_status.h"
#include "engine/calculation_driver.h"
#include "engine/output_driver.h"
#include "engine/run_setup.h"
#include "exchange/result_handback.h"
#include "platform/ornith.h"

void B_MAIN() {
    KMAIN();
    // A failed set-up leaves no input of this run to design from: the host
    // still hears that the calculation is over and gets the hand-back.
    if (SETUP_FAILED() == 0) {
        B_bmain1();
        B_bmain2();
    }
    ornith_end_of_calculation();
    B_RESULTS();
}
