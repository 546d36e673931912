#pragma once

// The result hand-back at the end of a run: body-flange arrays, drawing
// geometry and the tube layout for the host.
void B_RESULTS();
