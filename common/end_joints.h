// The joints an exchanger's ends leave: whether its stationary tubesheet
// is welded to the shell (no shell flange meets it), read from the body
// flanges the input assignment kept for the front, shell and rear ends.
#pragma once

// The exchanger has a bundle, a front tubesheet and no front shell flange:
// the stationary tubesheet is welded to the shell (every fixed unit, an N
// front end, a tubesheet the input welds to the shell). Its bundle cannot be
// pulled, and no bolt load of a shell joint reaches the tubesheet.
bool stationary_tubesheet_welded_to_shell();

// The bolting 105 holds a packed ring (the P rear end's packing gland, an
// axial nozzle's ring: component 27 of type 27) and no shell cover flange
// (22, 23) is there to take it.
bool packed_ring_bolting();
