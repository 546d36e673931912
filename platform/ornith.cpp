#include "platform/ornith.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

std::int64_t copy_folder(const char* folder, char* buffer, std::int64_t room) {
    if (buffer == nullptr || room <= 0) return 0;
    const auto n = std::min<std::int64_t>(static_cast<std::int64_t>(std::strlen(folder)), room);
    std::memcpy(buffer, folder, static_cast<std::size_t>(n));
    return n;
}

}  // namespace

PLATFORM_API void ornith_set_trace_level(const std::int64_t* level) {
    if (level == nullptr) return;
    platform_settings()->trace_level = *level;
    platform_send(HOST_TRACE_LEVEL, *level, "");
}

PLATFORM_API void ornith_trace_line(const std::int64_t* level, const char* text, std::int64_t length) {
    const std::int64_t lv = level != nullptr ? *level : 1;
    std::string line(text != nullptr ? text : "", text != nullptr ? static_cast<std::size_t>(std::max<std::int64_t>(length, 0)) : 0);
    platform_send(HOST_TRACE, lv, line.c_str());
}

PLATFORM_API void ornith_fatal_notice() { platform_send(HOST_FATAL_NOTICE, 0, ""); }

PLATFORM_API void ornith_unopenable_file(const char* path, std::int64_t length) {
    std::string p(path != nullptr ? path : "", path != nullptr ? static_cast<std::size_t>(std::max<std::int64_t>(length, 0)) : 0);
    platform_send(HOST_UNOPENABLE_FILE, 0, p.c_str());
}

PLATFORM_API void ornith_end_of_calculation() { platform_send(HOST_END_OF_CALCULATION, 0, ""); }

PLATFORM_API std::int64_t ornith_host_data_folder(char* buffer, std::int64_t room) {
    return copy_folder(platform_settings()->data_folder, buffer, room);
}

PLATFORM_API std::int64_t ornith_further_folder(char* buffer, std::int64_t room) {
    return copy_folder(platform_settings()->further_folder, buffer, room);
}

PLATFORM_API std::int64_t ornith_report_folder(char* buffer, std::int64_t room) {
    return copy_folder(platform_settings()->report_folder, buffer, room);
}

PLATFORM_API std::int64_t ornith_asme_edition_year() { return platform_settings()->asme_edition_year; }

PLATFORM_API void ornith_console_line(const char* text) {
    // The host shows at most 80 characters of a console line.
    std::string line(text != nullptr ? text : "");
    if (line.size() > 80) line.resize(80);
    platform_send(HOST_CONSOLE, 0, line.c_str());
}

PLATFORM_API std::int64_t ornith_material_option() { return platform_settings()->material_option; }
