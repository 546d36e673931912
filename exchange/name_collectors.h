// Result collectors of the component names, the materials and the design
// data: B_NZCNAM writes the nozzle designators into the names of the nozzles'
// parts, B_RMATS the materials, B_RDESG the design data.
// Not built yet: each does nothing.
#pragma once

void B_NZCNAM();
void B_RMATS();
void B_RDESG();
