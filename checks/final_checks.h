// B_FINCHK: final design-rule checks (design code 1 or less).
// Not built yet: it does nothing.
#pragma once

void B_FINCHK();
