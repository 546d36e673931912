// The German-code runs of the tubesheets (AD 2000-Merkblatt B5 notation):
// they fill the parameter words P1-P69 of B_TSPARM in FLANGE_INPUT, run it and
// store its result record as section 122 (front) or 124 (rear). And the
// MAWP and MAP of the cold, new tubesheet of a removable bundle.
#pragma once

#include "tubesheets/tema/german_code_tubesheet.h"

// B_TSTEM1: both tubesheets of a fixed-tubesheet exchanger. Reads the given
// thicknesses front_given and rear_given (P69 of the two runs); writes the
// code thicknesses. After the rear run the expansion-joint values the
// calculation settled go back to components 117 to 121.
void B_TSTEM1(const float& front_given, const float& front_shell_allowance, const float& front_tube_allowance,
              const float& rear_given, const float& rear_shell_allowance, const float& rear_tube_allowance,
              float& code_front, float& code_rear);
// B_TSTEM2: the one run of a removable bundle; reads none of its first six
// arguments and writes the code thicknesses (record 1 word 18, record 2 word 5).
void B_TSTEM2(const float& front_total, const float& front_shell_allowance, const float& front_tube_allowance,
              const float& rear_total, const float& rear_shell_allowance, const float& rear_tube_allowance,
              float& code_front, float& code_rear);
// B_TSMAWP: MAWP and MAP of tubesheet `component` (11 or 12) of a removable
// bundle at thickness `total` (rounded up); `given` is the given thickness
// less allowances (0 when designed). Into MAWP_TABLE rows 11/124 or 12/125
// and record 2 words 9 and 10 of COMPONENT_WORKAREA.
void B_TSMAWP(const float& given, const float& total, const float& tube_allowance, const float& shell_allowance,
              const float& component);

// The MAP of floating tubesheet `side` (1 front, 2 rear) from the design
// cases the analysis left in FLOATING_TUBESHEET_RESULTS (the plate built):
// see FloatingBuiltMawp. `allowances` ct + cs', `room_ratio` S at the test
// temperature over S. A side the analysis never reached gives factor 0.
struct FloatingBuiltMawp;
FloatingBuiltMawp floating_built_mawp(int side, float allowances, float room_ratio);

// Buckling length LK of the tubes from the baffle type and spacings of
// component 39 (baffle type 5: the largest span between the intermediate
// supports, and array 19 slot 39 set from input item 189); input item 1241
// replaces it when positive.
float german_buckling_length();

// The calculation the runs call, replaceable by tests.
struct GermanCodeRoutines {
    decltype(&B_TSPARM) calculation = B_TSPARM;
};
GermanCodeRoutines& german_code_routines();
