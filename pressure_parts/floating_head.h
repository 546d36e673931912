// B_IFHFL: the inside floating head (component 18): the design conditions
// and input of the joint, its design (B_IFHDES), the cover's geometry, the
// flange ring, bolting (102), gasket (32) and backing device (25) in the
// master words, sections 18 and 6, the MAWP of flange, bolting and backing
// ring from two further evaluations, and the shell-cover cylinder (4) that
// houses the flange. Called by the shell driver for floating heads.
#pragma once

void B_IFHFL();
