// B_TUBLAY: the tube layout of the bundle in the shell cross-section. From
// its arguments it derives the defaults it needs (tie rods, spacers, baffle
// clearance, pass-lane width), the passes and pitch pattern, the baffle-cut
// lines and the limits and area of the tube field; it then searches the
// candidate layouts, keeps the best one, describes it by the bundle figures
// and hands it to the position grid, sealing strips, impingement protection
// and baffle-window counts. Results go to LAYOUT_RESULT, TUBE_LAYOUT and the
// bundle record (COMPONENT_RECORD, stored by the caller as section 39). No
// messages, except a loop limit of the lane-pitch stretching.
//
// Lengths are in the run's unit: inch, or millimetre when `unit_system` is 2
// or more (then every inch constant of the rules is multiplied by 25.4).
//
// Its stages, in order, are each a function of layout_driver.cpp:
//   clear_layout_references   the closing stage's reference words cleared
//   set_call_geometry         radii, pitch and tolerance of the call
//   default_tie_rods, default_baffle_clearance, default_lane
//                             the defaults the call leaves open
//   layout_angle, set_cut_lines, set_u_bend_lane
//                             passes, layout angle, cut lines, U-bend lane
//   set_tie_rod_set, set_pitch_pattern, set_limits_and_area
//                             tie-rod set, pitch pattern, field limits
//   publish_layout_basis      the basis as the later routines read it
//   run_layout_search         the candidate layouts, the best one kept
//   finish_layout             tie-rod lists, grid, bundle figures; close_layout
#pragma once

#include <cstdint>

// The words of one call (all inputs unless marked in/out); the mode (3, the
// full layout) and the straight tube length, never read, are not carried.
struct LayoutCall {
    const float& unit_system;                  // below 2 inch constants, else millimetre constants
    const float& shell_type_class;             // shell type code / 10; classes 2-4 lay one pass as two
    const float& rear_head_class;              // rear-head code / 10; 7 is the U-tube bundle
    const float& tema_class;                   // 1 B, 2 C, 3 R (class-R defaults), 4 no TEMA class
    const float& shell_inside_diameter;
    const float& outer_tube_limit_diameter;
    const float& tube_od;
    const float& tube_pitch;
    const float& layout_angle_code;            // 1 30 deg, 2 60, 3 90, 4 45
    const float& tube_passes;                  // 1..16
    float& pass_layout_type;                   // in/out: 0 (choose), 1, 2 or 3; may come back 3
    const float& baffle_type;                  // 1 single, 2 double, 3 triple segmental, 4 no cut,
                                               // 5 single cut with the tube field inside the cut
    const float& baffle_cut;                   // fraction of the shell inside diameter
    const float& second_cut;                   // fractions replacing the table values when > 0
    const float& third_cut;
    const float& cut_orientation;              // 1 horizontal, 2 vertical, 3 rotated 45 deg
    const float& baffle_od;                    // replaces shell ID - clearance when > 0
    const float (&side_free_distance)[3];      // only the first of its three values is read
    const float& top_free_distance;
    const float& bottom_free_distance;
    float& min_u_bend_diameter;                // in/out (U-tube bundles); may be raised
    const float& baffle_clearance;             // diametral; 0 or less: the TEMA default by size
    const float& tie_rod_switch;               // negative: no tie rods
    const float& tie_rod_diameter;             // replace the defaults when > 0
    const float& spacer_diameter;
    const float& required_count;               // tubes wanted; 0 for as many as fit
    const float& lane_width;                   // pass-lane width; 0 or less: the default
    const float& deviation_percent;            // allowed per-pass deviation; 0 or less: 5 %
    const float& lane_offset;                  // > 0 replaces the vertical-lane offset of every
                                               // candidate; < 0 sets it to 0 below four passes
    const float& horizontal_offset;            // > 0 replaces; < 0 sets 0
    const float& start_alternation;            // 0 the candidate's; 2 forces -1; other values +1
    const float& centre_option;                // > 0 rows from the centreline (see the search)
    const float& tie_rod_count;                // replaces the default when > 0
    const float& strip_request;                // sealing strips (B_TLGEOM)
    // The impingement protection: B_TLIMPS arguments 2 to 11.
    const float& nozzle_size;
    const std::int32_t& impingement_word;
    const float& nozzle_override;
    const float& protection_type;
    const float& impingement_clearance;
    const float& plate_diameter;
    const float& plate_length;
    const float& plate_width;
    const float& plate_thickness;
    const float& plate_distance;
    const float& lane_reduction_in;            // taken off the default lane width, in inches
    const float& partition_plate;              // the front pass-partition plate; the default lane
                                               // clears it (0: none)
};

void B_TUBLAY(const LayoutCall& call);
