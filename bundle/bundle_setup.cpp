#include "bundle/bundle_setup.h"

void B_BUNDLE() {}
