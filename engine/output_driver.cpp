#include "engine/output_driver.h"

// Not built yet.
void B_bmain2() {}
