// B_BAFSPC: the baffle spacings of the bundle closed against the tube length,
// and the governing unsupported tube span with its span factor.
#pragma once

// Called by the tubesheet drivers, the ASME tubesheet analyses and the overall
// dimensions, each with the tubesheet thickness of its case
// (`tubesheet_thickness`, run length unit). The tube length ZDIMB(comp::kTubes) is split
// into the inlet length, the baffled length (array 29 of component 39) and the
// outlet length; end lengths that do not add up are recomputed from the
// nozzle distances, and distances that leave no room are dropped (warning 250,
// component 39; an outlet support outside its length is removed, warning 880).
//
// Returns the governing span `span`, its span factor `factor` (0.8 at the
// inlet and outlet ends, 0.6 between the two tubesheets, 1 between supports;
// 0.7, 0.7 and 0.5 under design codes 2 and 4) and `factored_span`, the
// product the tube checks use; input items 1241 and 1242 replace span and
// factor. The three also go to arrays 31, 25 and 26 of component 38; the end
// lengths, nozzle distances and support counts to components 39, 41, 42, 44.
void B_BAFSPC(float& span, float& factor, float& factored_span, const float& tubesheet_thickness);
