// B_FITLOC: locations of the fittings.
// Not built yet: it does nothing.
#pragma once

void B_FITLOC();
