#include "platform/registry.h"

PLATFORM_API std::int64_t registry_open_key(std::int64_t, const char*, std::int64_t) { return 0; }

PLATFORM_API std::int32_t registry_read_text(std::int64_t, const char*, char*, std::int64_t) { return 0; }

PLATFORM_API void registry_close_key(std::int64_t) {}
