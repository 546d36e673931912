// The value fields the Division 1 pages of the floating-head report lay
// most: each value with its unit label.
#pragma once

#include <string_view>

#include "report_sections/frame/page_frame.h"

namespace floating_fields {

inline void length(FramePage& p, float v) { p.value_unit("E00A8200", v, "D00L01"); }
inline void stress(FramePage& p, float v) { p.value_unit("E00A0200", v, "D00L48"); }
inline void modulus(FramePage& p, float v) { p.value_unit("E00A0000", printed_modulus(v), "D00L48"); }
inline void temperature(FramePage& p, float v) { p.value_unit("E00A1100", v, "D00L11"); }
// A value and its label, or "-" when `shown` is false.
inline void value_or_dash(FramePage& p, bool shown, std::string_view code, float v, std::string_view label) {
    if (shown)
        p.value_unit(code, v, label);
    else
        p.dash();
}

}  // namespace floating_fields
