// B_MASS2: calculates the weights and the centre of gravity.
// Not built yet: it does nothing.
#pragma once

void B_MASS2();
