// The result lines of the tubesheet that the fixed-tubesheet (UHX-13) and the
// floating-head (UHX-14) analyses both write, from the words of the record
// each keeps in its own layout (tubesheets/asme/uhx_fixed_section.h,
// common/floating_tubesheet_section.h).
#pragma once

#include <cstdint>

enum class TubesheetLayout { kFixed, kFloating };

// The lines' values that are not words of the record.
struct TubesheetResultValues {
    float factor = 0;                  // 1.5 F_m / mu*, 0 where it has no value
    float required_thickness = 0;      // the governing required thickness
    std::int64_t design_option = 0;    // the design option reported
};

// The lines from the shell and channel stresses to h'_g, in the order of the
// result file, read from the record of `layout`.
void write_tubesheet_result_lines(TubesheetLayout layout, const TubesheetResultValues& values);
