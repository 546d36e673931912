#include "checks/code4_checks.h"

#include <cstdint>

#include "common/component_master.h"
#include "common/run_control.h"
#include "services/message_recorder.h"
#include "materials/conversions.h"
#include "materials/material_records.h"
#include "common/whole_number.h"

namespace {
constexpr float kType11LimitC = 370.0f;  // highest temperature of a type-11 body flange, degrees C
constexpr float kFahrenheitToCelsius = 1.0f;  // B_TCONV switch
}  // namespace

void B_RATCHK() {
    const bool us_customary = whole_number(UNIT_SYSTEM_SLOT()) == 1;  // the input unit system
    for (int position = 1; position <= 7; ++position) {
        const int flange = 16 + position;
        if (!(ZMAT(flange) > 0.0f)) continue;
        // The temperature at which the flange's properties were looked up.
        float temperature = MATERIAL_RECORDS.flanges(position).design_temperature;
        if (us_customary) temperature = B_TCONV(temperature, kFahrenheitToCelsius);
        if (temperature > kType11LimitC && ZTYP(flange) == 11.0f) {
            CURRENT_COMPONENT() = static_cast<float>(flange);
            B_MESSAG(msg::kType11FlangeAboveLimit, msg::kWarning, 0, 0, 0, temperature, 0.0f, 0.0f, 0.0f);
        }
    }
}
