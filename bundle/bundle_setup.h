// B_BUNDLE: sets up the tube bundle and its tube layout.
// Not built yet: it does nothing.
#pragma once

void B_BUNDLE();
