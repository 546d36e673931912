// General defaults of the design basis, after the default materials and the
// user materials: B_GENSET checks that every material exists and fills
// corrosion allowances, diameters, kettle reducer, passes, impingement device,
// the equal-expansion check of fixed tubesheets, cone angle and code family;
// B_RADSET sets full radiography and post-weld heat treatment of the sides
// from their service flags.
#pragma once

#include <cstdint>

#include "common/fixed_array.h"

// CORROSION_SAVE: the items that the clearing option (input item 1105 = 2)
// clears, kept for the write-back of a later pass of the same run: items 13,
// 14, 1010, 1011, 1491 and 1688..1697. Cleared at the start of every run.
struct CorrosionSaveBlock {
    Array1<float, 15> saved;
};
extern CorrosionSaveBlock CORROSION_SAVE;

// B_GENSET's steps, in order, each a function of general_defaults.cpp:
//   check_materials_exist        2. every material exists
//   cylinders_of_cover_material  3. a head of code 26 is of its cover's material
//   expansion_joint_material     4. the expansion joint's material
//   default_corrosion            5. corrosion allowances not given
//   kettle_shell_material        6. kettle shell of a fixed-tubesheet unit
//   settle_diameters             7-8. shell outside diameter and diameters
//   kettle_reducer_ends          9. kettle reducer ends
//   class_settings               10-12. rear head 31, shell passes, U-bundle
//   tube_projection_material     13. tube projections
//   partition_kind               14. pass partition of a multi-pass channel
//   check_impingement            15. impingement device
//   metal_temperatures           16-17. fixed tubesheets' metal temperatures,
//                                    shell and tubes expanding alike
//   tubesheet_search_mode        18. tubesheet search mode
//   shortest_nozzle_length       19. shortest nozzle length
//   tube_joint_code              20. tube-to-tubesheet joint code
//   cone_half_angle              21. half apex angle of cones
//   kettle_reducer_form          22. kettle reducer form
//   head_code_26                 23. head code 26 once more
//   (24-26 code family, joint diameter, kettle orientation in B_GENSET)
//   replace_large_pipes, clearing_option   27-28.
void B_GENSET();
void B_RADSET();
