// B_MAWPTP: maximum allowable working pressures and test pressures.
// Not built yet: it does nothing.
#pragma once

void B_MAWPTP();
