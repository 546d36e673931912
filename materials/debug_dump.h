// B_DBGDMP: the interactive inspection aid of the debug option (TRACE_CONTROL
// word 2 "DBUG"). It asks on the console for a view of COMPONENT_MASTER or of
// a stored section of the component store, lists it, and asks again until the
// reply is empty. It changes no data.
//
// Replies come from the console input unit (IO_UNITS word 5). The dump never
// waits for one: in a batch run (no console input unit) it shows its first
// question on the host console and returns, and a console that gives no line
// counts as the empty reply.
#pragma once

void B_DBGDMP();
