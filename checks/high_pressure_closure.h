// B_DCLOSE: the high-pressure closure of front head type 34.
// Not built yet: it does nothing.
#pragma once

void B_DCLOSE();
