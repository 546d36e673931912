#include "materials/mawp_table.h"

#include <cstdio>

#include "common/mawp_table.h"
#include "common/run_control.h"
#include "common/trace_control.h"
#include "platform/ornith.h"

void MAWP(float component, float design_temperature, float design_stress, float design_mawp,
          float ambient_temperature, float ambient_stress, float ambient_mawp) {
    // Rows 1..200 only; the comparisons also let a NaN component through to
    // nothing.
    if (!(component >= 1.0f && component < 201.0f)) return;
    const auto n = static_cast<std::int64_t>(component);
    const float values[kMawpColumns] = {design_temperature, design_stress,  design_mawp,
                                        ambient_temperature, ambient_stress, ambient_mawp};
    for (int k = 1; k <= kMawpColumns; ++k)
        if (values[k - 1] != 0.0f) MAWP_TABLE(n, k) = values[k - 1];

    if (!detail_trace_on(2, "MAWP")) return;
    char line[160];
    std::snprintf(line, sizeof line, " %s%4.0f", "    EXIT  MAWP - COMPONENT ",
                  static_cast<double>(CURRENT_COMPONENT()));
    ornith_console_line(line);
    int at = std::snprintf(line, sizeof line, " MAWP %4lld  ", static_cast<long long>(n));
    for (int k = 1; k <= kMawpColumns && at > 0 && at < static_cast<int>(sizeof line); ++k)
        at += std::snprintf(line + at, sizeof line - static_cast<std::size_t>(at), "%10.2f",
                            static_cast<double>(MAWP_TABLE(n, k)));
    ornith_console_line(line);
}
