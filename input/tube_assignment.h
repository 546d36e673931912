// B_ASGTUB: the tube bundle's input (tubes 38, passes, partitions, baffles 39
// and 114, tube projections, finned-tube geometry).
#pragma once

void B_ASGTUB();
