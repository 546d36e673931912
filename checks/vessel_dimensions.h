// B_MSCDIM: vessel dimensions.
// Not built yet: it does nothing.
#pragma once

void B_MSCDIM();
