// B_ASSIGN: turns the raw input items of a run into per-component design data.
//
// The calculation driver calls it once per calculation pass, after the change
// codes and before the unit conversion and the unit defaults. It copies the
// option lines into TRACE_CONTROL, runs the group assignments of every
// component family in their fixed order and does the assignments that span
// families (cladding, unit count, kettle weir, baffle layout and spans, end
// spacings, nozzle end flags). Everything stays in the input unit system;
// conflicts are Warning messages and never stop the run.
#pragma once

void B_ASSIGN();
