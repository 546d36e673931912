#pragma once

// The main program: run set-up, calculation driver, output driver, the host's
// end-of-calculation service and the result hand-back, in this order, with no
// test between the steps.
void B_MAIN();
