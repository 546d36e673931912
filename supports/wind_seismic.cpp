#include "supports/wind_seismic.h"

void B_WINDQU(float& /*support_offset*/, float& /*again*/) {}
