// MAWP: records the maximum allowable working pressures of one component in
// MAWP_TABLE (common/mawp_table.h).
#pragma once

// component: the component number, truncated toward zero (1..200; anything
// else is ignored). The six values are the table's columns in order: design
// temperature, allowable stress at design, MAWP at design, ambient (test)
// temperature, allowable stress at ambient, MAWP at ambient. A value of
// exactly 0 keeps the stored entry, so a module may record the two conditions
// of a component in two calls; any other value (a negative one too) is stored.
// With the MAWP detail trace on (TRACE_CONTROL word 21 "TRAC", "MAWP" among
// words 22..40) the row as updated goes to the host console.
void MAWP(float component, float design_temperature, float design_stress, float design_mawp,
          float ambient_temperature, float ambient_stress, float ambient_mawp);
