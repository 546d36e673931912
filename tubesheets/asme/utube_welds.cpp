#include "tubesheets/asme/utube_welds.h"

#include <algorithm>

#include "common/component_master.h"
#include "common/raw_input.h"
#include "common/whole_number.h"

namespace {
constexpr float kCapIn = 0.25f;  // cap of the rim's weld term, inch input
constexpr float kCapMm = 6.0f;   // millimetre input
constexpr int kWeldA = 8;        // slots of the weld dimensions
constexpr int kWeldB = 9;
constexpr int kRim = 13;
constexpr int kSketch = 114;
}  // namespace

void B_UTWELD(const Array1<float, 2>& shell_thickness, const Array1<float, 2>& channel_thickness) {
    const float cap = UNIT_SYSTEM_SLOT() <= 1.0f ? kCapIn : kCapMm;
    if (RAW_INPUT(in::kFrontEndCode) == 5.0f && RAW_INPUT(in::kRearEndCode) == 7.0f && RAW_INPUT(in::kTubesheetWeldDetail) == 0.0f) RAW_INPUT(in::kTubesheetWeldDetail) = 3.0f;
    const auto sketch = whole_int(RAW_INPUT(in::kTubesheetWeldDetail));
    const float given_c = RAW_INPUT(in::kTubesheetWeldLeg) > 0.0f ? RAW_INPUT(in::kTubesheetWeldLeg) : 0.0f;

    for (int i = 1; i <= 2; ++i) {
        const float t_c = channel_thickness(i), t_s = shell_thickness(i);
        const float t_m = std::max(t_c, t_s);
        float& a = ZARR16(kWeldA);
        float& b = ZARR16(kWeldB);
        float& c = ZDIMI(kWeldB);
        float r = std::min({t_c, t_s, cap}) + t_c + t_s;
        switch (sketch) {
            case 1: case 5: case 7:
                r = 0.0f;
                a = 2.0f * t_m;
                b = 0.0f;
                break;
            case 2:
                c = given_c > 0.0f ? given_c : 0.5f * t_m;
                a = t_m + c;
                b = std::max(2.0f * t_m - a, 0.0f);
                break;
            case 3: case 4:
                a = t_m;
                b = t_m;
                break;
            case 6:
                r = 0.0f;
                a = t_m;
                b = t_m;
                break;
            case 8:
                r = 0.0f;
                c = given_c > 0.0f ? given_c : t_m;
                a = std::max(2.0f * c, 2.0f * t_m);
                b = 0.0f;
                break;
            default:
                break;
        }
        ZARR31(kRim) = r;
    }
    ZARR17(kSketch) = static_cast<float>(sketch);
}
