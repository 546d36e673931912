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

// The operands of the packed ring bolting's MAWP as its rating took them,
// p = n Ab S / (pi/4 (Dp^2 - D^2)) at the design temperature, in the run's
// units, for the note under the MAWP list: the bolts n, the root area Ab of
// one, the packing's outside diameter Dp and the cylinder it packs, D; the
// packing thrust p and the top of the ring table's pressure band that holds
// it (0: no band ends above it).
struct PackedRingRating {
    float bolts = 0.0f, root_area = 0.0f, packing_outside = 0.0f, packing_inside = 0.0f;
    float allowable = 0.0f, thrust_pressure = 0.0f, band_top = 0.0f;
};
extern PackedRingRating PACKED_RING_RATING;
