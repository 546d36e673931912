// B_FLSET: the flange default set-up.
// Not built yet: it does nothing.
#pragma once

void B_FLSET();
