#include "platform/corvane.h"

PLATFORM_API void WriteMessage(const char* text) { platform_send(HOST_MESSAGE, 0, text); }
