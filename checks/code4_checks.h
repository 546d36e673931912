// B_RATCHK: the checks of design code 4.
// Not built yet: it does nothing.
#pragma once

void B_RATCHK();
