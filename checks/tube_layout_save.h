// B_TLSAVE: saves the tube-layout data in its hand-over files.
// Not built yet: it does nothing.
#pragma once

void B_TLSAVE();
