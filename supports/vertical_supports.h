// BDVERSUP: designs the supports of a vertical vessel. Neither argument is
// changed: the support offset is not used, the comparison word only read.
// Not built yet: it does nothing.
#pragma once

void BDVERSUP(const float& support_offset, const float& comparison);
