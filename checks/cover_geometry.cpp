#include "checks/cover_geometry.h"

void B_COVGEO() {}
