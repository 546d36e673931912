// B_TUBHOL: the tube holes of the tubesheets and, for a welded tube joint,
// the tube-to-tubesheet weld.
#pragma once

// Called by the calculation driver in every geometry pass that redoes the
// shell and heads. Sets the tube-hole diameter and its clearance (arrays 19
// and 18 of component 39) from the TEMA table, or a given hole diameter; with
// a tube material, the tubes' design conditions (section 38), the checks of
// tube OD against pitch and of the tube material's class, and for joint types
// 4 and above the weld sizing (B_TTSWLD), whose fillet leg becomes ZDIMG(comp::kTubeProjections)
// (ZDIMI(comp::kTubeProjections) for the second tubesheet when it has none).
void B_TUBHOL();
