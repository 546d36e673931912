// Dimension rules of the rear components: the rear head cylinder inside the
// shell of rear-head codes 41-49 (the shell's inside diameter less the TEMA
// diametral baffle clearance, B_BAFOD) and the kettle's length chain with the
// default positions of its nozzles (B_KETDIM).
#pragma once

// B_BAFOD: sets ZOD(comp::kRearHeadCylinder) from items 504/505 or the baffle diameter.
void B_BAFOD();

// B_KETDIM: the kettle lengths (components 1, 126, 127, 12, 13, 46) and the
// default positions of nozzles 51-70; `a1` and `a2` are rounded up in place.
// Called by the overall-dimension driver for a kettle (exchanger type 4).
void B_KETDIM(float& a1, float& a2, const float& a3, const float& a4);
