// B_ASGSUP: the saddle supports 47 to 50.
#pragma once

void B_ASGSUP();
