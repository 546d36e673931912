// B_SETMEA: the unit-system defaults of RUN_CONTROL for the run's unit system
// (ZTKS(slot::kShellSide)): rounding increments, unit factors, the table-unit factors, the
// report composer's unit mode and the bolting table. The calculation driver
// calls it once per calculation pass, after the design basis.
#pragma once

void B_SETMEA();
