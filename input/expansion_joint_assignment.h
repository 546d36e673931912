// B_ASGC91: the shell expansion joint, component 117 with its type code
// ZTYP(comp::kExpansionJoint) (joint kind + 90 for item 1376 = 2, + 190 otherwise, -1 for no
// joint) and the companion slots of components 113 to 121 and 130.
#pragma once

void B_ASGC91();
