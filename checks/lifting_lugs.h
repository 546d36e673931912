// B_LIFTGE: designs the lifting lugs.
// Not built yet: it does nothing.
#pragma once

void B_LIFTGE();
