// Stand-in for Corvane, the host's message bridge.
#pragma once

#include "platform/host_link.h"

// Hands one text to the host program.
PLATFORM_API void WriteMessage(const char* text);
