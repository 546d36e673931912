// B_FLGS: designs the body flanges.
// Not built yet: it does nothing.
#pragma once

void B_FLGS();
