// B_WINDQU: calculates the wind and seismic loads. support_offset (in and
// out): the calculation driver's word that the vertical-support loop
// compares; again (out): 1 when the body flanges are to be designed again
// with these loads, else 0.
// Not built yet: it does nothing.
#pragma once

void B_WINDQU(float& support_offset, float& again);
