// B_EMPTY: the step of the final modules between the post-weld heat treatment
// and the test pressures; it does nothing.
#pragma once

void B_EMPTY();
