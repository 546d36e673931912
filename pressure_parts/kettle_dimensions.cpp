#include "pressure_parts/kettle_dimensions.h"

#include <cmath>

#include "common/component_master.h"
#include "common/current_area.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "services/rounding.h"

namespace {

// TEMA diametral clearance between shell and baffles (RCB-4.3), by the
// shell's inside diameter in inches: the band's upper end and its clearance.
struct ClearanceBand {
    float above_in;
    float clearance_in;
};
constexpr ClearanceBand kBands[] = {{84.5f, 0.4375f}, {69.5f, 0.375f}, {54.5f, 0.3125f},
                                    {39.5f, 0.25f},   {17.5f, 0.1875f}};

float round_up(float v, float increment) { return B_ROUND(v, 1.0f, increment); }

}  // namespace

void B_BAFOD() {
    const float inch = LENGTH_PER_INCH();
    const float inside = ZOD(1) - 2.0f * ZTKS(1);
    float clearance_in = 0.125f;
    for (const ClearanceBand& band : kBands)
        if (inside / inch > band.above_in) {
            clearance_in = band.clearance_in;
            break;
        }
    float baffle = inside - clearance_in * inch;
    const bool metric = UNIT_SYSTEM() > 1.0f;
    if (metric) baffle = round_up(baffle, 1.0f);
    if (RAW_INPUT(in::kRearCylinderOutsideDiameter) > 0.0f) {
        ZOD(3) = RAW_INPUT(in::kRearCylinderOutsideDiameter);
    } else if (RAW_INPUT(in::kRearCylinderInsideDiameter) > 0.0f) {
        ZOD(3) = RAW_INPUT(in::kRearCylinderInsideDiameter) + 2.0f * ZTKS(3);
    } else {
        ZOD(3) = metric ? baffle - 2.0f : baffle - RUN_CONTROL(rc::kRound1);
    }
}

void B_KETDIM(float& a1, float& a2, const float& a3, const float& a4) {
    CURRENT_AREA.area.assign("KETF");
    const float fine = RUN_CONTROL(rc::kRound1);
    const float inch = LENGTH_PER_INCH();
    const float standard = RUN_CONTROL(rc::kRound14);  // 2 in, 50 mm
    a1 = round_up(a1, fine);
    a2 = round_up(a2, fine);

    // 2-3. The length the nozzles of placement 8 (behind the weir) need.
    const bool no_allowance = ZTYP(46) == -1.0f;
    const float allowance = no_allowance ? 0.0f : 4.0f * inch;
    float nozzle_length = 0.0f;
    for (int n = 61; n <= 70; ++n) {
        if (!(ZMAT(n) > 0.0f) || ZNO(n) != 8.0f) continue;
        float widest = 2.0f * ZDIMC(n + 30);
        if (ZMAT(n + 10) > 0.0f) widest = std::fmax(widest, 2.0f * ZDIMC(n + 100));
        widest = std::fmax(widest, 2.0f * ZOD(n));
        nozzle_length = std::fmax(widest + allowance, 12.0f * inch);
    }
    const float v = std::fmax(nozzle_length, 6.0f * inch);

    // 4-5.
    if (ZDIMA(1) <= 0.0f) ZDIMA(1) = 3.0f * standard;
    const float rear = ZTYP(3);
    float x = 0.0f, xr = 0.0f;
    if (rear >= 71.0f && rear <= 80.0f) {
        x = ZDIMB(38) - 0.5f * ZDIMG(37) - ZTKS(11) + 0.5f * ZDIMI(38) - ZDIMA(126) - ZDIMA(1) - ZTKS(13) - ZTKS(15);
        if (ZDIMC(21) > 0.0f) x -= ZTKS(21) + ZDIMC(21);
    } else if (rear >= 50.0f && rear <= 69.0f) {
        x = ZDIMB(38) - ZDIMG(37) - ZDIMI(37) - ZTKS(11) - ZTKS(13) - ZTKS(15) + round_up(ZDIMA(6), fine) -
            ZDIMA(126) - ZDIMA(1) - ZTKS(21) - ZDIMC(21);
    }
    if (x > 0.0f) xr = round_up(x, fine);

    // 6-9. Lengths of the chain.
    if (!no_allowance) {
        ZDIMA(46) = ZDIMB(38) - 0.5f * RUN_CONTROL(rc::kRound2) + 3.0f * standard;
        if (rear >= 70.0f) ZDIMA(46) += 0.5f * ZOD(1);
    }
    ZDIMA(127) = round_up(xr + v, fine);
    if (ZDIMD(127) > 0.0f) ZDIMA(127) = ZDIMD(127);
    if (ZARR21(26) > 0.0f && ZDIMA(1) < ZARR21(26)) ZDIMA(1) = ZARR21(26);
    if (ZDIMD(1) > 0.0f) ZDIMA(1) = ZDIMD(1);
    ZNO(1) = 1.0f;
    ZNO(126) = 1.0f;
    ZNO(127) = ZDIMA(127) + ZDIMA(126) + ZDIMA(1) + a1 - a2;
    ZDIMA(12) = ZNO(127) + ZDIMA(7);
    ZDIMA(13) = ZDIMA(12) + ZTKS(11) + ZTKS(15) - a3 - a4;

    // 10. Default positions of the nozzles by placement code.
    const float t = ZTKS(11) + ZDIMA(1), m = ZDIMA(126), q = xr / 4.0f, h = v / 2.0f;
    auto position = [&](float k, bool with_cone_steps) {
        float p = 0.0f;
        if (k == 3.0f) p = t + 0.5f * m;
        else if (with_cone_steps && k > 3.0f && k < 4.0f) p = t + (k - 2.5f) * m;
        else if (k >= 4.0f && k < 8.0f) p = t + m + q * (k - 3.5f);
        else if (k == 8.0f) p = t + m + xr + 0.5f * h;
        return p > 0.0f ? round_up(p, fine) : p;
    };
    for (int n = 61; n <= 70; ++n)
        if (ZMAT(n) > 0.0f && ZNO(n) >= 3.0f && ZDIMA(n) <= 0.0f) ZDIMA(n) = position(ZNO(n), true);
    for (int n = 51; n <= 60; ++n)
        if (ZMAT(n) > 0.0f && ZNO(n) >= 3.0f && ZDIMA(n) == 0.0f) ZDIMA(n) = position(ZNO(n), false);
}
