// Stand-in for the system registry of the package's platform. This platform
// has none: no key exists, so every open fails, and a caller reads what the
// registry answers for a missing key.
#pragma once

#include <cstdint>

#include "platform/host_link.h"

// Roots a key is opened under (parent of registry_open_key).
constexpr std::int64_t kRegistryLocalMachine = -1;
constexpr std::int64_t kRegistryCurrentUser = -2;

// Access rights asked for when a key is opened; combine with "|".
constexpr std::int64_t kRegistryRead = 1;
constexpr std::int64_t kRegistrySetValue = 2;
constexpr std::int64_t kRegistryCreateSubKey = 4;

// Opens `sub_key` under `parent` (a root or an open key) with `access`:
// the open key (positive), or 0 when the key does not exist.
PLATFORM_API std::int64_t registry_open_key(std::int64_t parent, const char* sub_key, std::int64_t access);
// Reads the value `name` of an open key as text into `buffer` (room bytes,
// NUL-terminated): 1 when read whole, else 0 and the buffer is untouched.
PLATFORM_API std::int32_t registry_read_text(std::int64_t key, const char* name, char* buffer, std::int64_t room);
// Closes a key that registry_open_key opened.
PLATFORM_API void registry_close_key(std::int64_t key);
