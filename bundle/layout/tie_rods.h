// Tie rods of a candidate layout: the rod pattern for the count and the cut
// (start angle, rods per half, rods at the cut edges), and the placement of
// each rod on its circle where its spacer clears every tube, or in the place
// of a tube where no such spot exists.
#pragma once

// The tie-rod set in LAYOUT_WORK from the rod count NTR, the rod and spacer
// diameters DTR and DSP, the baffle type, cut fraction and orientation:
// spacer radius, clearance (1/8 in, 1/16 in in shells below 12 in), centre
// distances, circle radius from `baffle_diameter`, count index, cut class,
// start angle, angular step, rods per half and the cut-edge rods.
void set_tie_rod_set(float baffle_diameter);

// Places rods 1..NH of the candidate in LAYOUT_WORK into its tie-rod slots,
// in one upward sweep over the row gaps. False when a cut-edge rod of a
// vertical cut would lie outside the tie-rod circle, which ends the search.
// For each rod, in order (functions of tie_rods.cpp):
//   rod_window             1. heights and widths the rod may take at its angle
//   gap_sweep_steps        2. steps of the sweep through a gap between rows
//   sweep_row_gaps         3. the upward sweep, gap by gap (sweep_gap)
//   place_rod_without_fit  4. a rod with no free spot replaces a tube
bool place_tie_rods();
