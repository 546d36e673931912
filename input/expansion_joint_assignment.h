// B_ASGC91: the shell expansion joint, component 117 with its type code
// ZTYP(comp::kExpansionJoint) (joint kind + 90 for item 1376 = 2, + 190 otherwise, -1 for no
// joint) and the companion slots of components 113 to 121 and 130.
#pragma once

// B_ASGC91 runs these steps, in this order (the numbers are those of the step
// comments in expansion_joint_assignment.cpp):
//   1    read_single_joint_item           the older single item 284
//   2    codap_fixed_joint_kind           kind 3 for CODAP fixed tubesheets
//   3-4  assign_joint_type_code           joint kind and type code
//   5    default_joint_type               type by TEMA class and selector
//   6    assign_joint_count_and_material  count and material
//   7    assign_bellows_material          a bellows above group 2
//   8    mark_no_joint                    type -1 for no joint
//   9    assign_joint_data                dimensions, spring rates, cycles
//   10   assign_shell_code_8_joint        the joint carried in shell code 8
//   11   assign_axial_nozzle_joints       axial-nozzle joint words
//   12   assign_joint_sizing_words        words P to U and sizing
void B_ASGC91();
