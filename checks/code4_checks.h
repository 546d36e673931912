// B_RATCHK: the checks of design code 4: a body flange of flange type 11
// whose material properties were taken above 370 C (700 F) records Warning
// 928 with that temperature in degrees C.
#pragma once

void B_RATCHK();
