#include "supports/saddle_div2.h"

void B_SAD415() {}
