// B_DCLOSE: the high-pressure closure of front head type 34: a flat plug
// (component 5) in the bore of the channel (component 2), its retaining ring
// and the stud-loaded gasket (component 33). Stores section 200 (two records).
#pragma once

// Runs on the global blocks once per calculation pass when ZTYP(comp::kFrontHeadCylinder) is 34.
// Message 2046 (Warning, component 33) when the gasket has no seating stress
// or the studs no allowable stress: the gasket and stud words stay 0.
// Message 2090 (Warning, component 5) when the plug material has no
// allowable stress at the design temperature (no shear length or plug
// thickness), 2091 (Warning, component 33) when the channel material has no
// yield strength there (no retaining ring): their words stay 0.
void B_DCLOSE();
