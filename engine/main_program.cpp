#include "engine/main_program.h"

#include "engine/calculation_driver.h"
#include "engine/output_driver.h"
#include "engine/run_setup.h"
#include "exchange/result_handback.h"
#include "platform/ornith.h"

void B_MAIN() {
    KMAIN();
    B_bmain1();
    B_bmain2();
    ornith_end_of_calculation();
    B_RESULTS();
}
