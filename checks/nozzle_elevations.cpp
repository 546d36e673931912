#include "checks/nozzle_elevations.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

#include "common/component_master.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "services/rounding.h"
#include "services/trace.h"
#include "materials/material_lookup.h"
#include "materials/material_result.h"
#include "nozzles/nozzle_setup.h"
#include "common/whole_number.h"

namespace {

// Standard values of N_STDLAB, in the standard data's length unit.
constexpr int kElevationStep = 38;
constexpr int kMinimumProjection = 53;

float standard_length(int value) {
    return RUN_CONTROL(rc::kStandardLabelFirst - 1 + value) * STANDARD_LENGTH_FACTOR();
}
float up(float value, float increment) { return B_ROUND(value, 1.0f, increment); }
bool present(int c) { return ZMAT(c) > 0.0f; }
bool free_elevation(int c) { return ZDIMI(c + 10) <= 0.001f; }
bool on_head(int base) { return base == 5 || base == 6 || base == 7; }

// The nozzle's base (the part carrying it), 0 when ZDIMF names no component.
int base_of(int c) {
    const int base = whole_int(ZDIMF(c));
    return base >= 1 && base <= kComponents ? base : 0;
}

// Radius of the base at the nozzle; a bottom nozzle of the kettle reducer or
// cylinder reaches down to the shell (only the kettle cylinder in the common
// step, `kettle_reducer` false).
float radius(int c, int base, bool kettle_reducer) {
    if (on_head(base)) return 0.0f;
    if ((base == 127 || (kettle_reducer && base == 126)) && ZDIMB(c) == 180.0f) return 0.5f * ZOD(comp::kShell);
    return 0.5f * ZOD(base);
}

void trace(int c) {
    char number[16];
    std::snprintf(number, sizeof number, "%4d.", c);
    std::string line = std::string(" B_NOZELV - Calculation of nozzle elevations      - component: ") + number;
    line.resize(80, ' ');
    send_trace(1, line);
}

// Instrument connections of side s carried by nozzle c: the free length Q and
// the connection allowance K.
void connections(int c, int s, float& q, float& k) {
    const float L = LENGTH_PER_INCH();
    const float option = ZTKS(slot::kTubesheetShellSide + s);
    const float tema_class = ZMAT(slot::kExchanger);
    const bool add = option > 0.0f ||
                     (option == 0.0f && (tema_class == 1.0f || tema_class == 3.0f) && ZOD(c) >= 2.0f * L);
    if (!add) return;
    const int side = 181 + s;
    float temperature = 0.0f;
    const float none = 0.0f;
    B_MATPRP(prop::kGeneral, ZMAT(c), temperature, none, none);
    B_MATDF9(9);
    if (ZMAT(side) <= 0.0f) {
        const float given = RAW_INPUT(1486 + s);
        ZMAT(side) = given > 0.0f ? given : MATERIAL_RESULT.words(mres::kDefaultMaterial);
    }
    // Gauge connection: 1/2 in, 3/4 in for class code 3.
    ZTYP(side) = tema_class == 3.0f ? 72.0f : 71.0f;
    ZOD(side) = (tema_class == 3.0f ? 0.75f : 0.5f) * L;
    ZTKS(side) += 1.0f;
    if (ZOD(c) >= 2.0f * L) q = 3.0f * L;
    if (ZOD(c) >= 4.0f * L) q = 4.0f * L;
    float thermometer = 0.0f;
    if (option != 1.0f) {
        if (!(option == 2.0f || ZOD(c) >= 4.0f * L)) return;
        ZNO(side) = L;  // 1 in thermometer connection
        ZDIMA(side) += 1.0f;
        thermometer = ZNO(side);
    }
    const float larger = std::max(ZOD(side), thermometer);
    if (larger > 0.0f) k = larger + 0.5f * L;
}

void elevation(int c, float step) {
    const float L = LENGTH_PER_INCH();
    const int base = base_of(c);
    if (base == 0) return;  // no base component: the nozzle stays unplaced
    CURRENT_COMPONENT() = static_cast<float>(c);
    trace(c);
    const float r = radius(c, base, true);
    int s = (base == 2 || base == 3 || base == 5 || base == 6) ? 1 : 0;
    if (EXCHANGER_TYPE() == 5.0f) s = 0;

    float q = 2.0f * L, k = 0.0f;
    connections(c, s, q, k);
    const float e = ZDIMD(c + 10) > 0.0f ? ZDIMD(c + 10) : 0.0f;
    const float g = ZDIMG(c + 90) > 0.0f ? ZDIMG(c + 90) : 0.0f;

    // The stack from the base outward: pad and weld, free length, further
    // parts, connections and the flange.
    const float s1 = ZTKS(c + 30) + ZNO(c + 30) + q + e + g + k;
    const float flange = ZARR19(c + 20) > 0.0f ? ZARR19(c + 20) : ZTKS(c + 20) + ZDIMC(c + 20) + ZTKS(c + 80);
    const float t1 = up(s1 + flange + ZARR23(c + 10) + ZARR22(c + 10), RUN_CONTROL(rc::kRound1));

    // Minimum projection, beyond the insulation (input item 177).
    float t2 = standard_length(kMinimumProjection);
    if (t2 <= 0.0f) t2 = CODE_FAMILY() == 3.0f ? 150.0f * L / 25.4f : 6.0f * L;  // 150 mm, 6 in
    t2 += RAW_INPUT(in::kShellInsulationThickness);
    const float t3 = ZDIME(slot::kTubesheetTubeSide) > 0.001f ? ZDIME(slot::kTubesheetTubeSide) - r : 0.0f;
    const float t4 = ZDIMH(c) > 0.001f ? ZDIMH(c) - r : 0.0f;

    const float p = std::max({t1, t2, t3, t4});
    ZDIMD(c) = p + r;
    if (r <= 0.0f) ZDIMD(c) = ZDIMG(c) = std::max(p, ZDIMG(c));
    if (CODE_FAMILY() == 3.0f) ZDIMD(c) = up(ZDIMD(c), RUN_CONTROL(rc::kRound1));
    if (ZDIME(slot::kTubesheetTubeSide) == 0.0f && ZDIMH(c) == 0.0f) ZDIMD(c) = up(ZDIMD(c), step);
    if (ZDIMI(c + 10) > 0.0f) ZDIMD(c) = ZDIMH(c);
}

// Brings the nozzles of one group to their largest elevation; returns it.
template <class Member>
float level_group(Member member) {
    float h = 0.0f;
    for (int c = 61; c <= 70; ++c)
        if (member(c)) h = std::max(h, ZDIMD(c));
    for (int c = 61; c <= 70; ++c)
        if (member(c)) ZDIMD(c) = h;
    return h;
}

float common_elevations() {
    if (ZTYP(comp::kShell) == 60.0f) {  // kettle: the kettle's nozzles, then the channel's
        auto group = [](int c, bool kettle) {
            const int base = base_of(c);
            const bool on = kettle ? (base == 126 || base == 127) : base == 2;
            return present(c) && on && free_elevation(c) && !present(c + 10);
        };
        level_group([&](int c) { return group(c, true); });
        return level_group([&](int c) { return group(c, false); });
    }
    bool along_shell = false;
    float h = 0.0f;
    for (int c = 61; c <= 70; ++c) {
        if (!present(c)) continue;
        const float code = ZNO(c);
        const int base = base_of(c);
        if (code >= 3.0f && code <= 7.0f && present(c + 10)) {
            along_shell = true;
            h = std::max(h, ZDIMD(c));
            continue;
        }
        if (((code == 1.0f || code == 9.0f) && ZDIMB(c) == 360.0f) || !free_elevation(c)) continue;
        if ((base == 127 && ZDIMB(c) == 180.0f) || (base >= 1 && base <= 7)) h = std::max(h, ZDIMD(c));
    }
    for (int c = 61; c <= 70; ++c) {
        if (!present(c)) continue;
        const float code = ZNO(c);
        const int base = base_of(c);
        if (base == 0) continue;
        const bool set = (code >= 3.0f && code <= 7.0f && along_shell) || (base == 127 && ZDIMB(c) == 180.0f) ||
                         (base <= 7 && code != 1.0f && code != 9.0f);
        if (!set) continue;
        if (ZDIMI(c + 10) >= 0.001f) {
            ZDIMG(c) = ZDIMI(c + 10);
        } else {
            ZDIMD(c) = h;
            ZDIMG(c) = h - radius(c, base, false);
        }
    }
    return h;
}

// Saddles of a horizontal vessel clear the bottom nozzles.
void support_heights(float h) {
    if (ZDIMH(slot::kSupportDetails) > 0.0f || ZDIMH(comp::kSupportA) > 0.0f || ZDIMH(comp::kSupportB) > 0.0f) return;
    const float round2 = RUN_CONTROL(rc::kRound2);
    for (int s = 47; s <= 50; ++s) {
        if (!present(s)) continue;
        CURRENT_COMPONENT() = static_cast<float>(s);
        if (h > 0.0f && ZDIMC(slot::kExchanger) <= 1.0f && h > ZMAT(slot::kSupportDetails)) ZMAT(slot::kSupportDetails) = h - round2;
        if (ZDIMH(s) > 0.0f)
            ZDIME(s) = ZDIMH(s);
        else if (ZMAT(slot::kSupportDetails) > 0.0f)
            ZDIME(s) = up(ZMAT(slot::kSupportDetails), round2);
    }
    float bottom = 0.0f;
    for (int c = 61; c <= 70; ++c)
        if (present(c) && free_elevation(c) && ZDIMB(c) == 180.0f && !present(c + 10)) bottom = std::max(bottom, ZDIMD(c));
    if (RAW_INPUT(in::kVesselOrientation) > 1.0f) return;
    for (int s = 47; s <= 50; ++s)
        if (present(s) && ZDIME(s) <= bottom) ZDIME(s) = bottom + round2;
    // The saddle is designed at the height it stands at: the height that
    // clears the bottom nozzles, which the wind and seismic loads take too,
    // not the common elevation less an increment, which lies below the
    // bottom nozzle's face.
    if (ZDIMC(slot::kExchanger) <= 1.0f && present(comp::kSupportFirst) && ZDIME(comp::kSupportFirst) > 0.0f)
        ZMAT(slot::kSupportDetails) = ZDIME(comp::kSupportFirst);
}

// Nozzles on the axis of the heads lengthen the heads and the vessel.
void axial_nozzles() {
    float front = 0.0f, rear = 0.0f;
    for (int c = 61; c <= 70; ++c) {
        if (ZNO(c) == 1.0f) {
            front = std::max(front, ZDIMD(c));
            if (ZTYP(comp::kFrontHeadCylinder) == 25.0f) {
                ZARR16(comp::kSupportC) = ZDIMD(c) - ZARR19(c + 20);
                ZARR17(comp::kSupportC) = ZDIMA(comp::kFrontHeadCylinder);
            }
        } else if (ZNO(c) == 9.0f) {
            rear = std::max(rear, ZDIMD(c));
            if (ZTYP(comp::kRearHeadCylinder) == 25.0f) {
                ZARR16(comp::kSupportD) = ZDIMD(c) - ZARR19(c + 20);
                ZARR17(comp::kSupportD) = ZDIMA(comp::kRearHeadCylinder);
            }
        }
    }
    ZDIMA(comp::kRearInnerTubesheet) = ZDIMA(comp::kFrontCladding) + front + rear;
    ZDIMH(comp::kFrontHeadCover) += front;
    ZDIMH(comp::kRearHeadCover) += rear;
}

}  // namespace

void B_NOZELV() {
    float step = standard_length(kElevationStep);
    if (step <= 0.0f) step = RUN_CONTROL(rc::kRound2);
    // Connections are counted afresh in every geometry pass.
    for (int side = 181; side <= 182; ++side) ZTKS(side) = ZDIMA(side) = 0.0f;
    for (int c = 61; c <= 70; ++c)
        if (present(c) && ZNO(c) > 0.0f) elevation(c, step);
    const float h = common_elevations();
    support_heights(h);
    axial_nozzles();
}
