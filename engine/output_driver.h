#pragma once

// The output driver: result collectors, report sections and the hand-over
// files of the output.
void B_bmain2();
