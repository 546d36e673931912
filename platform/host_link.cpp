#include "platform/host_link.h"

#include <cstring>

#include "platform/promptel.h"
#include "platform/screen_replies.h"
#include "platform/spindra.h"

namespace {

HostSink g_sink = nullptr;
HostSettings g_settings{};

}  // namespace

PLATFORM_API void platform_set_sink(HostSink sink) { g_sink = sink; }

PLATFORM_API HostSettings* platform_settings() { return &g_settings; }

PLATFORM_API void platform_reset() {
    g_settings = HostSettings{};
    g_sink = nullptr;
    spindra_forget_document();
    promptel_reset();
    screen_replies_reset();
}

PLATFORM_API void platform_send(HostChannel channel, std::int64_t level, const char* text) {
    if (g_sink != nullptr) g_sink(channel, level, text != nullptr ? text : "");
}
