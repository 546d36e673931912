/*
 * Works out rear-end and kettle lengths in the shared component tables, reading thicknesses,
 * diameters and inputs that must already be there. B_BAFOD picks a clearance from the shell bore
 * and sizes the rear head cylinder from it unless an input diameter takes precedence. B_KETDIM
 * first settles the single lengths, then adds them into the overall chain, and last gives
 * positions to nozzles that have none, because those positions build on the settled lengths.
 */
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
    const float inside = ZOD(comp::kShell) - 2.0f * ZTKS(comp::kShell);
    float clearance_in = 0.125f;
    // The bands run from largest to smallest and the first match ends the search, so their order
    // matters; above_in acts as an exclusive lower limit. A 40 in bore passes 39.5 and gets 0.25
    // in, which leaves a 39.75 in baffle, while a bore of 17.5 in or less keeps 0.125 in.
    for (const ClearanceBand& band : kBands)
        if (inside / inch > band.above_in) {
            clearance_in = band.clearance_in;
            break;
        }
    float baffle = inside - clearance_in * inch;
    const bool metric = UNIT_SYSTEM() > 1.0f;
    if (metric) baffle = round_up(baffle, 1.0f);
    if (RAW_INPUT(in::kRearCylinderOutsideDiameter) > 0.0f) {
        ZOD(comp::kRearHeadCylinder) = RAW_INPUT(in::kRearCylinderOutsideDiameter);
    } else if (RAW_INPUT(in::kRearCylinderInsideDiameter) > 0.0f) {
        // ZOD holds an outside diameter, so both walls are added to the entered inside diameter.
        ZOD(comp::kRearHeadCylinder) = RAW_INPUT(in::kRearCylinderInsideDiameter) + 2.0f * ZTKS(comp::kRearHeadCylinder);
    } else {
        ZOD(comp::kRearHeadCylinder) = metric ? baffle - 2.0f : baffle - RUN_CONTROL(rc::kRound1);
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
    const bool no_allowance = ZTYP(comp::kKettleWeir) == -1.0f;
    const float allowance = no_allowance ? 0.0f : 4.0f * inch;
    float nozzle_length = 0.0f;
    for (int n = 61; n <= 70; ++n) {
        if (!(ZMAT(n) > 0.0f) || ZNO(n) != 8.0f) continue;
        float widest = 2.0f * ZDIMC(n + 30);
        if (ZMAT(n + 10) > 0.0f) widest = std::fmax(widest, 2.0f * ZDIMC(n + 100));
        widest = std::fmax(widest, 2.0f * ZOD(n));
        nozzle_length = std::fmax(widest + allowance, 12.0f * inch);
    }
    // With no nozzle of placement 8, nozzle_length is 0 and this floor of 6 in decides.
    const float v = std::fmax(nozzle_length, 6.0f * inch);

    // 4-5.
    if (ZDIMA(comp::kShell) <= 0.0f) ZDIMA(comp::kShell) = 3.0f * standard;
    const float rear = ZTYP(comp::kRearHeadCylinder);
    float x = 0.0f, xr = 0.0f;
    if (rear >= 71.0f && rear <= 80.0f) {
        x = ZDIMB(comp::kTubes) - 0.5f * ZDIMG(comp::kTubeProjections) - ZTKS(comp::kFrontTubesheet) + 0.5f * ZDIMI(comp::kTubes) - ZDIMA(comp::kKettleReducer) - ZDIMA(comp::kShell) - ZTKS(comp::kFrontInnerTubesheet) - ZTKS(comp::kFrontCladding);
        if (ZDIMC(comp::kFrontShellFlange) > 0.0f) x -= ZTKS(comp::kFrontShellFlange) + ZDIMC(comp::kFrontShellFlange);
    } else if (rear >= 50.0f && rear <= 69.0f) {
        x = ZDIMB(comp::kTubes) - ZDIMG(comp::kTubeProjections) - ZDIMI(comp::kTubeProjections) - ZTKS(comp::kFrontTubesheet) - ZTKS(comp::kFrontInnerTubesheet) - ZTKS(comp::kFrontCladding) + round_up(ZDIMA(comp::kRearHeadCover), fine) -
            ZDIMA(comp::kKettleReducer) - ZDIMA(comp::kShell) - ZTKS(comp::kFrontShellFlange) - ZDIMC(comp::kFrontShellFlange);
    }
    // A rear code outside both ranges, or a remainder that is not positive, leaves xr at 0, so the
    // kettle shell never gets a negative share.
    if (x > 0.0f) xr = round_up(x, fine);

    // 6-9. Lengths of the chain.
    if (!no_allowance) {
        ZDIMA(comp::kKettleWeir) = ZDIMB(comp::kTubes) - 0.5f * RUN_CONTROL(rc::kRound2) + 3.0f * standard;
        if (rear >= 70.0f) ZDIMA(comp::kKettleWeir) += 0.5f * ZOD(comp::kShell);
    }
    ZDIMA(comp::kKettleShell) = round_up(xr + v, fine);
    if (ZDIMD(comp::kKettleShell) > 0.0f) ZDIMA(comp::kKettleShell) = ZDIMD(comp::kKettleShell);
    if (ZARR21(comp::kSplitRing) > 0.0f && ZDIMA(comp::kShell) < ZARR21(comp::kSplitRing)) ZDIMA(comp::kShell) = ZARR21(comp::kSplitRing);
    // Applied last, so a positive ZDIMD replaces both the default and the split ring minimum, even
    // when it is shorter.
    if (ZDIMD(comp::kShell) > 0.0f) ZDIMA(comp::kShell) = ZDIMD(comp::kShell);
    ZNO(comp::kShell) = 1.0f;
    ZNO(comp::kKettleReducer) = 1.0f;
    // The sum needs the final lengths and the rounded a1 and a2, and the two tubesheet values
    // below build on it in turn. Lengths of 100, 20 and 6 with a1 = 4 and a2 = 3 give 127.
    ZNO(comp::kKettleShell) = ZDIMA(comp::kKettleShell) + ZDIMA(comp::kKettleReducer) + ZDIMA(comp::kShell) + a1 - a2;
    ZDIMA(comp::kRearTubesheet) = ZNO(comp::kKettleShell) + ZDIMA(comp::kShellCover);
    ZDIMA(comp::kFrontInnerTubesheet) = ZDIMA(comp::kRearTubesheet) + ZTKS(comp::kFrontTubesheet) + ZTKS(comp::kFrontCladding) - a3 - a4;

    // 10. Default positions of the nozzles by placement code.
    const float t = ZTKS(comp::kFrontTubesheet) + ZDIMA(comp::kShell), m = ZDIMA(comp::kKettleReducer), q = xr / 4.0f, h = v / 2.0f;
    // Codes 4 to 7 fall at the middle of each quarter of xr: with xr = 80 they lie 10, 30, 50 and
    // 70 past the reducer. A code that matches no branch gives 0, which is returned unrounded.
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
