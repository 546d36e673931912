#include "tubesheets/tema/tubesheet_driver.h"

void B_TSDRV(std::int64_t& /*flag*/) {}
