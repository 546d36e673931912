#include "supports/zick_analysis.h"

void B_ZICANA() {}
