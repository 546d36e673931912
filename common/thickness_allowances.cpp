#include "common/thickness_allowances.h"

#include "common/component_master.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/whole_number.h"

void B_JNTEFF(const std::int64_t&, float& efficiency, const float& radiography, const std::int64_t&, const float&,
              const float&) {
    if (radiography == 1.0f)
        efficiency = 0.70f;
    else if (radiography == 2.0f)
        efficiency = 0.85f;
    else
        efficiency = 1.00f;
}

void B_THKTOL(const std::int64_t& group, const std::int64_t& product_form, const float& outside_diameter,
              const float& thickness, float& tolerance, const float&) {
    // The tolerance rows are stated in millimetres; the input's length unit
    // decides how the thickness and diameter are read.
    const float mm_per_unit = UNIT_SYSTEM_SLOT() <= 1.0f ? 25.4f : 1.0f;
    const float t = thickness * mm_per_unit;
    const float d = outside_diameter * mm_per_unit;
    if (group == 1 || group == 2) {
        if (product_form == 51) {
            // Plate, by thickness class.
            float mm = 1.0f;
            if (t < 8.0f) mm = 0.4f;
            else if (t < 15.0f) mm = 0.5f;
            else if (t < 25.0f) mm = 0.6f;
            else if (t < 40.0f) mm = 0.8f;
            tolerance = mm / mm_per_unit;
        } else if (product_form <= 2) {
            // Seamless pipe and tube: a share of the wall by outside diameter.
            float share = 0.10f;
            if (d > 130.0f && d <= 320.0f) {
                share = t > 0.11f * d ? 0.10f : 0.125f;
            } else if (d > 320.0f && d <= 660.0f) {
                share = 0.125f;
                if (t <= 0.05f * d) share = 0.15f;
                if (t > 0.09f * d) share = 0.10f;
            }
            tolerance = share * thickness;
        } else if (product_form == 25 || product_form == 26) {
            // Welded pipe; a wall of exactly 3 or 10 mm matches no row and
            // keeps the tolerance passed in.
            if (t < 3.0f) tolerance = 0.25f / mm_per_unit;
            else if (t > 3.0f && t < 10.0f) tolerance = 0.35f / mm_per_unit;
            else if (t > 10.0f) tolerance = 0.5f / mm_per_unit;
        }
    }
    const auto component = whole_number(CURRENT_COMPONENT());
    std::int64_t zero_item = 0;
    if (component == 1 || component == 4 || component == 7 || component == 126 || component == 128) zero_item = 67;
    if (component == 2 || component == 3 || component == 5 || component == 6) zero_item = 68;
    if (zero_item == 0) return;
    if (ZMAT(component) >= 24000.0f && product_form == 51) tolerance = 0.3f / mm_per_unit;
    if (RAW_INPUT(zero_item) == -1.0f) tolerance = 0.0f;
}

namespace {

// TEMA minimum shell thickness, carbon steel (TEMA RCB-3.13, Table and
// CB-3.13): rows by nominal diameter, inches; the plate columns are the pipe
// values times 0.875 (mill tolerance). A value of -1 stands for the start
// value (3/8 in with a TEMA class, else 0).
struct CarbonRow {
    int up_to;  // nominal diameter, in
    float pipe_r, pipe_bc, plate_r, plate_bc;
};
constexpr float kStart = -1.0f;
constexpr CarbonRow kCarbonRows[] = {
    {6, 0.28f, 0.28f, 0.245f, 0.245f},
    {8, 0.277f, 0.277f, 0.242375f, 0.242375f},
    {10, 0.307f, 0.307f, 0.268625f, 0.268625f},
    {12, 0.33f, 0.33f, 0.28875f, 0.28875f},
    {18, kStart, 0.312f, kStart, 0.3125f},
    {29, kStart, kStart, kStart, 0.3125f},
    {39, kStart, kStart, 0.4375f, kStart},
    {61, kStart, kStart, 0.5f, 0.4375f},
    {1 << 30, kStart, kStart, 0.5f, 0.5f},
};

// Alloy steels, pipe or plate alike (TEMA RCB-3.13).
struct AlloyRow {
    int up_to;
    float class_r, class_bc;
};
constexpr AlloyRow kAlloyRows[] = {
    {7, 0.125f, 0.109f},      {12, 0.125f, 0.125f},  {23, 0.1875f, 0.125f}, {29, 0.1875f, 0.1875f},
    {39, 0.25f, 0.25f},       {60, 0.3125f, 0.25f},  {80, 0.3125f, 0.3125f}, {1 << 30, kStart, kStart},
};

}  // namespace

void B_TMINSH(const float& tema_class, const std::int64_t& pipe, const std::int64_t& nominal_inches,
              const std::int64_t& group, float& minimum) {
    const bool has_class = tema_class >= 1.0f && tema_class <= 3.0f;
    const float start = has_class ? 0.375f : 0.0f;
    minimum = start;
    if (tema_class > 3.0f) {
        minimum = 0.0f;
        return;
    }
    // Class R has its own column; B, C and a class code of 0 or less read
    // the B/C column.
    const bool class_r = tema_class == 3.0f;
    float value = kStart;
    if (group == 1 || group == 2) {
        for (const CarbonRow& row : kCarbonRows)
            if (nominal_inches <= row.up_to) {
                if (pipe == 1) value = class_r ? row.pipe_r : row.pipe_bc;
                else value = class_r ? row.plate_r : row.plate_bc;
                break;
            }
    } else {
        for (const AlloyRow& row : kAlloyRows)
            if (nominal_inches <= row.up_to) {
                value = class_r ? row.class_r : row.class_bc;
                break;
            }
    }
    minimum = value == kStart ? start : value;
}
