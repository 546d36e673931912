// The fixed exchanger that the location and elevation tests share (US
// customary; SI takes the same sizes x 25.4 mm): faces Lt = 239.375 apart,
// tubesheets 1.5 thick with tube-side recesses 0.1875, tubes 240 long, no
// shell flanges; shell 24 OD x 0.375 (inside 23.25); nozzle 61 of NPS 6
// (6.625 OD) with a flange of 11 OD on the shell, no pad.
#pragma once

#include "common/component_master.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "pressure_parts/cylinder_fixture.h"

namespace location_test {

class FixedExchanger : public cylinder_test::CylinderRun {
protected:
    void SetUp() override {
        CylinderRun::SetUp();
        units(false);
    }
    // Run words of the unit system, and the exchanger afresh.
    void units(bool si) {
        COMPONENT_MASTER = {};
        RAW_INPUT_BLOCK = {};
        si ? CylinderRun::si() : CylinderRun::us();
        CODE_FAMILY() = 1;
        L = LENGTH_PER_INCH();
        RUN_CONTROL(rc::kRound2) = si ? 3.0f : 0.125f;
        RUN_CONTROL(rc::kRound14) = si ? 50.0f : 2.0f;
        RUN_CONTROL(rc::kRound16) = si ? 10.0f : 0.5f;
        STANDARD_LENGTH_FACTOR() = 1.0f;
        EXCHANGER_TYPE() = 1;
        ZTYP(comp::kShell) = 10;  // E shell
        ZMAT(comp::kShell) = 1109;
        ZOD(comp::kShell) = 24 * L;
        ZTKS(comp::kShell) = 0.375f * L;
        ZDIMH(comp::kShell) = 23.25f * L;
        ZDIMA(comp::kRearCladding) = 239.375f * L;
        ZDIMB(comp::kTubes) = 240 * L;
        ZTKS(comp::kFrontTubesheet) = ZTKS(comp::kRearTubesheet) = 1.5f * L;
        ZDIMC(comp::kFrontTubesheet) = ZDIMC(comp::kRearTubesheet) = 0.1875f * L;
        ZMAT(slot::kExchanger) = 2;  // class code C
        nozzle(61, 3);
    }
    void nozzle(int c, float code) {
        ZMAT(c) = 1109;
        ZNO(c) = code;
        ZDIMF(c) = 1;
        ZOD(c) = 6.625f * L;
        ZOD(c + 20) = 11 * L;
    }
    float L = 1.0f;
};

}  // namespace location_test
