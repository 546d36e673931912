// B_BAFHOL: sets the baffle tube-hole diameter and clearance.
// Not built yet: it does nothing.
#pragma once

void B_BAFHOL();
