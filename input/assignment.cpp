#include "input/assignment.h"

void B_ASSIGN() {}
