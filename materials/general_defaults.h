// B_GENSET: the general default values and the material properties of all
// components. B_RADSET: the radiography code of the shell side and the tube
// side.
// Not built yet: each does nothing.
#pragma once

void B_GENSET();
void B_RADSET();
