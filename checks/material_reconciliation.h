// B_VALCHK: puts back the material number the nozzle reinforcement worked
// with (REINFORCEMENT_MATERIAL) where a later step changed ZMAT, with Note
// 643 carrying the old and the restored number.
#pragma once

void B_VALCHK();
