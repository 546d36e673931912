// The results of the ASME fixed-tubesheet analysis (VIII-1 UHX-13) that the
// tubesheet design driver reads after the analysis, and the overstress flag
// the driver leaves for the final design checks: names for words of
// UHX_RESULT_TABLES (tubesheets/asme/uhx_fixed_blocks.h). All are 0 until the
// analysis writes them.
#pragma once

#include <cstdint>

#include "tubesheets/asme/uhx_fixed_blocks.h"

inline float& UHX_SHELL_SIG_COPY(std::int64_t v, std::int64_t s, std::int64_t c, std::int64_t k) {
    return UHX_RESULT_TABLES.shell_sig_copy(uhx_case_word(v, s, c, k));
}
inline float& UHX_SHELL_ALLOW_DRV() { return UHX_RESULT_TABLES.shell_allow_drv; }
inline float& UHX_SHELL_ALLOW(std::int64_t v, std::int64_t s, std::int64_t c, std::int64_t k) {
    return UHX_RESULT_TABLES.shell_allow(uhx_case_word(v, s, c, k));
}
inline float& UHX_CHANNEL_ALLOW(std::int64_t v, std::int64_t s, std::int64_t c, std::int64_t k) {
    return UHX_RESULT_TABLES.channel_allow(uhx_case_word(v, s, c, k));
}
// Result tables 45 and 46 of the analysis: required thickness for bending
// and for shear.
inline float& UHX_REQ_BENDING(std::int64_t v, std::int64_t s, std::int64_t c, std::int64_t k) {
    return UHX_RESULT(uxt::kRequiredBending, v, s, c, k);
}
inline float& UHX_REQ_SHEAR(std::int64_t v, std::int64_t s, std::int64_t c, std::int64_t k) {
    return UHX_RESULT(uxt::kRequiredShear, v, s, c, k);
}
// Set to 1 by the tubesheet design driver; never cleared within a run.
inline std::int64_t& SHELL_OVERSTRESS_FLAG() { return UHX_RESULT_TABLES.shell_overstress; }
