#include "platform/host_link.h"

#include <cstring>
#include <string>


namespace {

HostSink g_sink = nullptr;
HostSettings g_settings{};

}  // namespace

PLATFORM_API void platform_set_sink(HostSink sink) { g_sink = sink; }

PLATFORM_API HostSettings* platform_settings() { return &g_settings; }

void host_link_reset() {
    g_settings = HostSettings{};
    g_sink = nullptr;
}

PLATFORM_API void platform_send(HostChannel channel, std::int64_t level, const char* text) {
    if (g_sink != nullptr) g_sink(channel, level, text != nullptr ? text : "");
}

PLATFORM_API void platform_output_failed(const char* path, int error) {
    const std::string text = std::string(path != nullptr ? path : "") + ": " + std::strerror(error);
    platform_send(HOST_OUTPUT_FAILED, error, text.c_str());
}
