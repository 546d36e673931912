#pragma once

// The main program: run set-up, calculation driver, output driver, the host's
// end-of-calculation service and the result hand-back, in this order. A
// failed set-up (SETUP_FAILED) skips the two drivers.
void B_MAIN();
