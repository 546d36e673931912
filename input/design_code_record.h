// B_MODSET: the input record of design codes 2 and 3: keeps copies of input
// items and takes values over from CHANGE_ARRAY_40. Not built yet: it does
// nothing.
#pragma once

void B_MODSET();
