// The candidate search of the tube layout: the pass arrangement that follows
// from the passes and the pass-layout type, the attempts (lane offsets, row
// phases and area targets), and the generation of one candidate by a row walk
// from the bottom up with its pass lanes, mirrored when it is symmetric. Each
// complete candidate is finished by the cut snapping and tie rods and then
// judged by the pass balancing; the best one stands in LAYOUT_RESULT.
#pragma once

// Pass arrangement for a pass-layout type given as `requested` (0 for 1):
// the type rules, then the groups G, middle group, lanes below the centre,
// forced centre group and lane allowance in LAYOUT_WORK; the group count and
// odd-group flag in LAYOUT_RESULT.
void set_pass_arrangement(float requested);

enum class Attempt { Generate, Skip, Stop };

// Attempt `number` (1, 2, ...) of the search run: sets the candidate's X, Y,
// start alternation and AREA, or says skip (no candidate for it) or stop.
// One step by the arrangement's family (file-local in candidates.cpp):
// one_pass_attempt, two_pass_attempt, split_lanes_attempt,
// split_centre_attempt or general_attempt.
Attempt set_attempt(int number);

enum class Walk { Complete, Abandoned, EndSearch };

// Generates the candidate of the current attempt into LAYOUT_WORK. Complete
// when it has exactly G groups; EndSearch when it breaks a limit of the
// layout tables (more than 400 rows, more than 200 rows or 200 positions in a
// half), which ends the whole search with the best candidate so far.
// Its steps, in this order (file-local in candidates.cpp):
//   apply_given_offsets      U-bend lanes, given offsets and alternation
//   decide_symmetry          full height, or the lower half to be mirrored
//   clear_candidate_tables   tie rods, group rows and lanes
//   lowest_row_elevation     the walk's first row
// then the row walk, one step a row: lane_test, next_row or open_lane,
// mirror_lower_half once a symmetric candidate passes the centre, and
// place_row.
Walk generate_candidate();

// The whole search of the layout driver: one run with the requested type
// and, when the type was left to the search and came out 1 on a bundle that
// is not a U-tube bundle, a second run with type 2; every complete candidate
// is snapped, given its tie rods and judged. False when the search ended
// early.
bool run_layout_search();
