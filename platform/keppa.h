// Stand-in for Keppa, the package's JIS material library. This installation
// has no JIS data: every question is answered "not found", so the engine goes
// on to its own standard material files.
#pragma once

#include "platform/host_link.h"
#include "platform/material_library_args.h"

// Status 3 (not found); the result and text areas are left as they were.
PLATFORM_API void KEPPA_PROP(MATERIAL_PROP_ARGS);
