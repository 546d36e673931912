// B_OMAWPT: the MAWP table of the section "DetMAWP-MDMT-HY" and its result
// lines.
// Not built yet: it does nothing.
#pragma once

void B_OMAWPT();
