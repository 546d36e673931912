// The temperature a side of the exchanger is pressure-tested at, one value
// for every part of that side: the allowable stress "at test temperature" and
// the MAWP new and cold of a cylinder, a nozzle, a tubesheet, a flange and
// its bolting are all taken at it, so the MAWP and test tables show one
// temperature per side.
#pragma once

#include "common/component_master.h"
#include "common/run_control.h"

// Room temperature of a test when none is given: 70 F, or 20 C in the metric
// unit systems (not 70 F converted, 21.1 C).
constexpr float kTestTemperatureF = 70.0f;
constexpr float kTestTemperatureC = 20.0f;

// Room temperature of a test in the run's units: the unit system the run
// set, or before that the input unit code (1 US customary, 2 and 3 metric).
inline float room_test_temperature() {
    const float units = UNIT_SYSTEM() >= 1.0f ? UNIT_SYSTEM() : UNIT_SYSTEM_SLOT();
    return units > 1.0f ? kTestTemperatureC : kTestTemperatureF;
}

// side_slot is slot::kShellSide or slot::kTubeSide. The side's test
// temperature when given, else its cold temperature when given, else room
// temperature.
inline float side_test_temperature(int side_slot) {
    const float given = ZDIMI(side_slot);
    if (given != 0.0f) return given;
    const float cold = side_slot == slot::kTubeSide ? ZDIMH(slot::kSideExtra) : ZDIMG(slot::kSideExtra);
    if (cold != 0.0f) return cold;
    return room_test_temperature();
}
