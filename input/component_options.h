// B_ASGCMP: brings the component set into line with the configuration
// (components removed or given default materials, option items settled) once
// every family is assigned. B_MRKCMP marks a cover whose material is one of a
// fixed list.
//
// B_ASGCMP keeps the boltings' material at entry and runs these steps in
// order (each works on what the steps before it left; the numbers are those
// of the comments in the source):
//   1  unit scale of the inch lengths
//   remove_heads_without_cylinder       2
//   require_channels                    3, 4
//   remove_unbolted_cover_flanges       5   (6: the boltings' material back)
//   remove_welded_bonnet_flanges        7, 8
//   remove_fixed_tubesheet_shell_parts  9
//   settle_u_bundle                     10
//   settle_fixed_rear_cover_kind        11
//   settle_floating_rear_end            12 P, 13 S, 14 T, 15 W
//   settle_axial_nozzle_closures        16
//   settle_joint_and_nozzle_items       17, 18, 19
//   repair_tube_pitch                   20
//   settle_rear_head_cylinder           21, 22
//   remove_welded_tubesheet_flanges     23
//   settle_pipe_diameters               24
//   settle_covers_and_baffles           25, 26
//   remove_bonnet_and_bundle_parts      27, 28
//   settle_late_options                 29 to 33
//   check_flange_diameters              34
//   settle_forced_options               35, 36
//   B_MRKCMP for the covers             37
//   settle_loose_flange_types           38
#pragma once

#include <cstdint>

// Works on COMPONENT_MASTER and RAW_INPUT in the input unit system; reports
// inconsistent input as numbered messages (component options, below) and
// repairs only the tube pitch. A component takes part in the design when its
// material is above 0; a required one without a material gets default code 1.
void B_ASGCMP();

// ZDIMN(component + 43) = 1 when `material` is one of the listed materials;
// otherwise nothing is written.
void B_MRKCMP(std::int64_t material, std::int64_t component);
