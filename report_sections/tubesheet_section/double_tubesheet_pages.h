// B_TSRSUP: the supplementary pages of a double tubesheet: the plates of one
// end, the element that connects them and the tubes, checked against their
// differential thermal expansion, from the results of the double-tubesheet
// thermal step (TUBESHEET_THERMAL_DATA); destination: the destination code,
// handed to the form-page service as the action. Type 2 (welded ring) writes
// B_MB0068, B_MB0081, B_MB0082; type 3 (ring at the shell) B_MB0083 to
// B_MB0085; type 4 (no ring) B_MB0086; any other type writes nothing.
#pragma once

#include <string_view>

void B_TSRSUP(std::string_view destination);
