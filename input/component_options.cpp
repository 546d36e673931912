#include "input/component_options.h"

// Not built yet: the component set stays as the group assignments left it.
void B_ASGCMP() {}
