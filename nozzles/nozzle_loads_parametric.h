// B_NZFLLD: local stresses of nozzle loads by the parametric method.
// Not built yet: it does nothing.
#pragma once

void B_NZFLLD();
