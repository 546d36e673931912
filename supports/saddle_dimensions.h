// B_SUPDIM: calculates the saddle support dimensions.
// Not built yet: it does nothing.
#pragma once

void B_SUPDIM();
