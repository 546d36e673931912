// B_DCLOSE: the high-pressure closure of front head type 34: a flat plug
// (component 5) in the bore of the channel (component 2), its retaining ring
// and the stud-loaded gasket (component 33). Stores section 200 (two records).
#pragma once

// Runs on the global blocks once per run when ZTYP(comp::kFrontHeadCylinder)
// is 34, before the MAWP summary (B_MAWPTP), whose side minima and test
// pressures take the closure's row. Words: common/closure_section.h.
// Message 2046 (Warning, component 33) when the gasket has no seating stress
// or the studs no allowable stress: the gasket and stud words stay 0.
// Message 2090 (Warning, component 5) when the plug material has no
// allowable stress at the design temperature (no shear length or plug
// thickness), 2091 (Warning, component 33) when the channel material has no
// yield strength there (no retaining ring): their words stay 0.
// Its steps, in this order (the numbers are those of the step comments in
// high_pressure_closure.cpp):
//   1  closure_geometry     record cleared, pressure, diameter, ring, end force
//   2  plug_and_channel     strengths, shear length and plug thickness, again
//                           with each replacing material
//   3  unsized_parts        messages 2090 and 2091
//   4  retaining_ring       ring thickness, its stress, the combined stress
//   5  gasket_and_studs     gasket width and studs (message 2046), diameters
//   6  closure_mawp          the closure rated as built by the rules that size
//                           it (words 47-58); component 5's MAWP row
//   7  closure_components   the components' sizes; section 200 stored
void B_DCLOSE();
