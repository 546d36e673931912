// B_ASSIGN: turns the raw input items of a run into per-component design data
// (COMPONENT_MASTER and the other per-component blocks) and copies the option
// lines into TRACE_CONTROL. Not built yet: it does nothing.
#pragma once

void B_ASSIGN();
