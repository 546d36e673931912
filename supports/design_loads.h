// B_DESLDS: checks the shell under user design loads.
// Not built yet: it does nothing.
#pragma once

void B_DESLDS();
