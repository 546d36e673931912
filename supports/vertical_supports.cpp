#include "supports/vertical_supports.h"

void BDVERSUP(const float& /*support_offset*/, const float& /*comparison*/) {}
