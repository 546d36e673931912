#include "platform/dulvo.h"

#include <cmath>

#include "platform/material_files.h"
#include "platform/material_record.h"
#include "platform/whole_number.h"

namespace mr = material_record;

namespace {

constexpr std::int64_t kNotFound = 3;
// Room temperature of the standards' tables, at which words 20 and 21 stand.
constexpr float kRoomTemperatureC = 20.0f;
constexpr float kRoomTemperatureF = 68.0f;

MaterialFileSet g_en{"N_ENI.PDA", "N_ENP.PDA", {}, false, {}};

// Yield (181) or tensile (281) strength at `temperature` (degrees of the unit
// system asked for): the room-temperature value up to room temperature, the
// curve from its first point on, the straight line between the two where
// the curve reaches down to room temperature; 0 where none applies.
float strength(const mr::Record& r, int position, float temperature, int asked_units) {
    const int record_units = whole_int(r.word(mr::kUnitSystem));
    float t = temperature;
    if (asked_units <= 1 && record_units >= 2) t = (t - 32.0f) / 1.8f;
    if (asked_units >= 2 && record_units == 1) t = 1.8f * t + 32.0f;
    if (!std::isfinite(t)) return 0.0f;
    const float room_t = record_units >= 2 ? kRoomTemperatureC : kRoomTemperatureF;
    const float room = r.word(position == mr::kPosYield ? mr::kYieldRoom : mr::kTensileRoom);
    const float factor = mr::unit_factor(record_units, asked_units, mr::curve_group(position)->entry);
    const bool curve = r.word(position + 2) > 0.0f;
    const float first = r.word(position + 1);
    if (t <= room_t + mr::kCurveEndTolerance) return room * factor;
    if (curve && t >= first) return mr::evaluate_curve(r, position, temperature, asked_units).value;
    if (curve && room > 0.0f && r.word(position) <= room_t && first > room_t) {
        const float at_first = r.word(position + 4);
        return (room + (at_first - room) * (t - room_t) / (first - room_t)) * factor;
    }
    return 0.0f;
}

}  // namespace

PLATFORM_API void DULVO_PROP(MATERIAL_PROP_ARGS) {
    (void)mode, (void)price_unit, (void)text_element_length;
    if (position == nullptr || unit_system == nullptr || material == nullptr || result == nullptr ||
        status == nullptr)
        return;
    const mr::Record* r = find_material_record(g_en, *material);
    if (r == nullptr) {
        *status = kNotFound;
        return;
    }
    *status = 0;
    result[0] = 0.0f;
    const int p = whole_int(*position);
    const int units = *unit_system < 1.0f ? 1 : whole_int(*unit_system);
    const float at = temperature != nullptr ? *temperature : 0.0f;
    if (p >= 1 && p <= 60) {
        mr::answer_words(*r, p, units, result);
        if (units >= 2 && p <= mr::kDensity) result[mr::kDensity - p] /= 1.0e9f;
    } else if (p >= 61 && p <= 120) {
        if (text != nullptr) mr::answer_text(*r, p, 1, text);
    } else if (p == mr::kPosYield || p == mr::kPosTensile) {
        result[0] = strength(*r, p, at, units);
    } else if (p >= 121 && p <= 305) {
        result[0] = mr::evaluate_curve(*r, p, at, units).value;
    }
}
