// B_OVRDIM: overall dimensions and baffle results.
// Not built yet: it does nothing.
#pragma once

void B_OVRDIM();
