#include "checks/fitting_locations.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "common/component_master.h"
#include "common/part_checks.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/run_reset.h"
#include "services/message_recorder.h"
#include "services/rounding.h"
#include "services/trace.h"
#include "materials/material_lookup.h"
#include "materials/material_result.h"
#include "common/whole_number.h"

DiscontinuityTable DISCONTINUITY_TABLE;
static const RunReset reset_discontinuity_table{[] { DISCONTINUITY_TABLE = {}; }};

namespace {

// Byte 596 of the run words lies in word 149: the installation's distance
// option of nozzles from flanges and tubesheets (1 switches the distance
// factor off).
constexpr int kDistanceOptionWord = 149;

// Temperature and thicknesses passed to the support-material look-up; they
// carry over from one call to the next within a run.
struct LookupWords {
    float temperature = 0.0f, thickness = 0.0f, second_thickness = 0.0f;
};
LookupWords g_support_lookup;
const RunReset reset_support_lookup{[] { g_support_lookup = {}; }};

bool present(int c) { return ZMAT(c) > 0.0f; }
float up(float value, float increment) { return B_ROUND(value, 1.0f, increment); }
float round1() { return RUN_CONTROL(rc::kRound1); }
float round2() { return RUN_CONTROL(rc::kRound2); }
float location_increment() { return RUN_CONTROL(rc::kRound16); }  // 1/2 in, 10 mm
float clearance_allowance() { return RUN_CONTROL(rc::kRound14); }  // 2 in, 50 mm
float tube_face_length() { return ZDIMA(comp::kRearCladding); }                    // Lt

void trace(const char* text) {
    std::string line(text);
    line.resize(80, ' ');
    send_trace(1, line);
}

// Nozzle clearances, distance option and factor, and the zone offsets O(z),
// built afresh at each call.
struct Setting {
    float c1, c2, c3, c4;
    float option, factor;
    float offset[6];  // zones 1..5
};

// Axial length of body flange f with its gasket g: thickness + hub length +
// overlay - recess + gasket thickness.
float flange_with_gasket(int f, int g) { return ZTKS(f) + ZDIMC(f) + ZDIMF(f) - ZDIMB(f) + ZTKS(g); }

Setting setting() {
    const float L = LENGTH_PER_INCH();
    Setting s{};
    s.c1 = ZDIMA(slot::kSideExtra) > 0.0f ? ZDIMA(slot::kSideExtra) : L;
    s.c2 = ZDIMB(slot::kSideExtra) > 0.0f ? ZDIMB(slot::kSideExtra) : L;
    s.c3 = ZDIMC(slot::kSideExtra) > 0.0f ? ZDIMC(slot::kSideExtra) : location_increment();
    s.c4 = ZDIMD(slot::kSideExtra) > 0.0f ? ZDIMD(slot::kSideExtra) : location_increment();
    s.option = ZDIME(slot::kSideExtra) > 0.0f ? ZDIME(slot::kSideExtra) : RUN_CONTROL(kDistanceOptionWord);
    s.factor = ZNO(slot::kSideExtra);

    const int type = whole_int(EXCHANGER_TYPE());
    const bool tubesheet_rear = type == 1 || type == 4 || type == 5;
    s.offset[1] = flange_with_gasket(17, 31);
    s.offset[2] = flange_with_gasket(21, 35) + ZTKS(comp::kExtraFlangeA) + ZTKS(comp::kFrontTubesheet) - ZDIMC(comp::kFrontTubesheet);
    float a3 = 0.0f;
    if (type != 2 && !(type == 3 && ZTYP(comp::kShellCover) == 1.0f)) a3 = flange_with_gasket(22, 36);
    s.offset[3] = a3 + (tubesheet_rear ? ZTKS(comp::kExtraFlangeB) + ZTKS(comp::kRearTubesheet) - ZDIMC(comp::kRearTubesheet) : 0.0f);
    if (type == 1 || type == 5)
        s.offset[4] = flange_with_gasket(18, 32);
    else if (type == 3 || type == 4)
        s.offset[4] = flange_with_gasket(23, 36);
    s.offset[5] = 0.0f;
    return s;
}

// Zone of a truncated location code: 2 -> 1, 3 -> 2, 7 -> 3, 8 -> 4, else 5.
int zone_of(int code) {
    switch (code) {
    case 2: return 1;
    case 3: return 2;
    case 7: return 3;
    case 8: return 4;
    default: return 5;
    }
}

float proportional(float code) { return (code - 2.5f) * tube_face_length() / 5.0f; }

// Belts and the shell expansion joint.
void belts(const Setting& s) {
    const float L = LENGTH_PER_INCH();
    const float Lt = tube_face_length();
    for (int c = 115; c <= 117; ++c) {
        if (!present(c)) continue;
        CURRENT_COMPONENT() = static_cast<float>(c);
        bool defaulted = false;
        if (c == 117 && ZNO(comp::kExpansionJoint) <= 0.0f) {
            const float rear = RAW_INPUT(in::kRearEndCode);
            ZNO(comp::kExpansionJoint) = (rear == 5.0f || rear == 6.0f) ? 9.0f : 5.0f;
            defaulted = true;
        }
        // A defaulted joint at the middle makes way for a nozzle or support there.
        if (c == 117 && defaulted && ZTYP(comp::kExpansionJoint) < 94.0f && ZNO(comp::kExpansionJoint) == 5.0f) {
            bool taken = false;
            for (int n = 61; n <= 70; ++n) taken = taken || ZNO(n) == 5.0f;
            for (int p = 47; p <= 50; ++p) taken = taken || ZNO(p) == 5.0f;
            if (taken) ZNO(comp::kExpansionJoint) = 4.5f;
        }
        if (c == 117 && ZNO(comp::kExpansionJoint) == 9.0f) continue;
        float y = proportional(ZNO(c));
        if (ZDIMD(c + 3) <= 0.0f) {
            const bool wide = ZTYP(c) == 91.0f || ZTYP(c) == 94.0f;
            ZDIMD(c + 3) = ZDIMD(c) + (wide ? 5.0f : 3.0f) * ZDIMC(c);
        }
        if (c != 117 && (ZNO(c) <= 4.0f || ZNO(c) >= 6.0f)) {
            const int z = ZNO(c) <= 4.0f ? 2 : 3;
            const float near = 0.5f * ZDIMD(c + 3) + s.offset[z] + L;
            y = z == 2 ? near : Lt - near;
        }
        if (ZDIMA(c) <= 0.0f) ZDIMA(c) = up(y, location_increment());
    }
}

// Location of a nozzle of a fixed-tubesheet kettle (shell code 60) by its code.
float fixed_kettle_location(float code) {
    const float Lt = tube_face_length();
    const float k = (Lt - 2.0f * ZDIMA(comp::kKettleReducer) - ZTKS(comp::kFrontTubesheet) - ZTKS(comp::kRearTubesheet) - 2.0f * ZDIMA(comp::kShell)) / 3.0f;
    return ZTKS(comp::kFrontTubesheet) + ZDIMA(comp::kShell) + ZDIMA(comp::kKettleReducer) + (code - 3.5f) * k;
}

// Codes 4 to 6: the split-flow positions of the central nozzles, else a
// proportional place.
float central_location(float code, int k) {
    const float Lt = tube_face_length();
    const int type = whole_int(EXCHANGER_TYPE());
    const float shell_code = RAW_INPUT(in::kShellCode);
    const float bf = ZARR29(comp::kShellSideEnds) - ZDIMG(comp::kTubeProjections) - ZDIMC(comp::kFrontTubesheet);
    if (shell_code == 3.0f || shell_code == 5.0f || shell_code == 9.0f) ZARR30(comp::kImpingementPlate) = bf + 0.5f * ZARR29(comp::kBaffles);
    if (shell_code == 4.0f) {
        ZARR29(comp::kImpingementPlate) = bf + 0.25f * (ZARR29(comp::kBaffles) - ZARR30(comp::kTubeSideEnds));
        ZARR30(comp::kImpingementPlate) = bf + 0.5f * ZARR29(comp::kBaffles);
        ZARR31(comp::kImpingementPlate) = ZARR30(comp::kImpingementPlate) + (ZARR30(comp::kImpingementPlate) - ZARR29(comp::kImpingementPlate));
    }
    float z = 0.0f;
    const float split = k == 4 ? ZARR29(comp::kImpingementPlate) : (k == 5 ? ZARR30(comp::kImpingementPlate) : ZARR31(comp::kImpingementPlate));
    if (split > 0.0f) z = split;
    if (z < 1.0f) {
        z = proportional(code);
        if (ZTYP(comp::kShell) == 40.0f && code == 4.0f) z = 0.25f * Lt;
        if (ZTYP(comp::kShell) == 40.0f && code == 6.0f) z = 0.75f * Lt;
        if (type == 2 && k == 5) z = proportional(code) + ZTKS(comp::kFrontTubesheet);
    }
    return z;
}

void nozzles(const Setting& s) {
    const float L = LENGTH_PER_INCH();
    const float Lt = tube_face_length();
    const int type = whole_int(EXCHANGER_TYPE());
    const bool fixed_kettle = type == 1 && ZTYP(comp::kShell) == 60.0f;
    for (int n = 61; n <= 70; ++n) {
        const float code = ZNO(n);
        if (!present(n) || code <= 0.0f) continue;
        if (type == 4 && !(code <= 2.0f || code == 9.0f)) continue;  // the kettle rule places them
        CURRENT_COMPONENT() = static_cast<float>(n);
        const int k = whole_int(code);
        const bool fractional3 = k == 3 && code != 3.0f;

        // The host: a nozzle on a missing joint sits on the shell.
        int h = whole_int(ZDIMF(n));
        if (ZMAT(comp::kExpansionJoint) <= 0.0f && code == 5.0f && h == 117) {
            ZDIMF(n) = 1.0f;
            h = 1;
        }
        if (h < 1 || h > kComponents) continue;  // no host component: the nozzle stays unplaced
        const bool tube_side = type != 5 && (h == 2 || h == 3 || h == 5 || h == 6);
        if (h >= 115 && h <= 117) {
            if (!((ZTYP(h) == 94.0f || ZTYP(h) == 95.0f) && ZNO(h) == 5.0f)) {
                ZDIMA(n) = ZDIMA(h);
                continue;
            }
            h = 1;
        }

        const bool dome = present(n + 10);
        const int p = dome ? n + 100 : n + 30;
        const float d = dome ? ZOD(n + 10) : (ZOD(n) > 0.0f ? ZOD(n) : ZARR17(n) + 2.0f * ZTKS(n));
        const float t = ZTKS(h);
        float y = 0.0f;
        if (fractional3) y = up(fixed_kettle ? fixed_kettle_location(code) : proportional(code), round1());
        if (k >= 4 && k <= 6) y = up(fixed_kettle ? fixed_kettle_location(code) : central_location(code, k), round1());

        // Required distance from the flanges and the tubesheet face.
        const int z = zone_of(k);
        float reach = d - 0.5f * L;
        if (type != 5 && (z == 2 || z == 3) && h == 1 && s.option != 1.0f &&
            !((type == 2 || type == 4) && z == 3) && ZTKS(p) <= 0.0f && d >= 8.625f * L) {
            float f = s.factor > 0.0f ? s.factor : 1.0f;
            if (f > 2.0f) f /= 100.0f;  // given as a percentage
            reach = f * (d - 0.5f * L);
        }
        const float a0 = reach + s.c1;
        const float a1 = 0.5f * ZOD(dome ? n + 10 : n) + t + s.c2;
        const float a2 = 0.5f * ZOD(p) + ZDIMA(p) + s.c1;
        const float a3 = 0.5f * ZOD(n + 20) + (tube_side ? s.c4 : s.c3);
        const float m = std::max({a0, a1, a2, a3});
        ZDIMH(p) = m;
        const float e = up(m + s.offset[z], round2());

        if (k == 1) y = ZDIMA(comp::kFrontHeadCover);
        else if (k < 4 || k > 6) {
            if (!fractional3) y = e;
            if (k == 7) {
                y = Lt - e;
                if (type == 3 && ZTYP(comp::kRearHeadCylinder) >= 60.0f && y + 0.5f * d > ZDIMB(comp::kTubes) - ZTKS(comp::kRearTubesheet))
                    y = ZDIMB(comp::kTubes) - ZTKS(comp::kRearTubesheet) - 0.5f * d - 2.0f * L;
            } else if (k == 8) {
                y = type == 2 ? ZDIMA(comp::kRearTubesheet) - ZDIMA(comp::kShellCover) - e : Lt + e;
            } else if (k == 9) {
                y = ZDIMA(comp::kRearTubesheet) + ZDIMA(comp::kRearHeadCover) + ZDIMD(n);
            }
        }
        if (ZDIMA(n) <= 0.0f) {
            ZDIMA(n) = y;
            // U-tube rear end: the nozzle over the bends.
            if (RAW_INPUT(in::kRearEndCode) == 7.0f && code == 7.0f) {
                if (RAW_INPUT(in::kUBendNozzleOption) == 2.0f) ZDIMA(n) = ZDIMB(comp::kTubes) + 0.5f * ZOD(n);
                if (RAW_INPUT(in::kUBendNozzleOption) == 3.0f) ZDIMA(n) = ZDIMB(comp::kTubes) + 0.5f * ZOD(comp::kShell) + 0.5f * ZOD(n);
            }
        }
    }
}

void fittings() {
    const float Lt = tube_face_length();
    const int type = whole_int(EXCHANGER_TYPE());
    for (int c = 51; c <= 60; ++c) {
        CURRENT_COMPONENT() = static_cast<float>(c);
        const float code = ZNO(c);
        if (!present(c) || (type == 4 && code > 3.0f) || ZDIMA(c) > 0.0f) continue;
        const int k = whole_int(code);
        if (k == 1 || k == 9) continue;
        float y = proportional(code);
        if (code == 2.0f) y = 0.5f * ZDIMA(comp::kFrontHeadCylinder);
        if (code == 8.0f) y = type == 2 ? Lt + 0.5f * ZOD(comp::kShell) : 0.5f * ZDIMA(comp::kRearHeadCylinder) + Lt;
        ZDIMA(c) = up(y, location_increment());
    }
}

// Items that share a location code end at one location: the largest nozzle
// location, the smallest for code 7 (except U-tube exchangers).
void common_locations() {
    const int type = whole_int(EXCHANGER_TYPE());
    auto counted = [type](int c) { return present(c) && (type != 4 || ZNO(c) <= 3.0f); };
    for (int c = 51; c <= 70; ++c) {
        if (!counted(c)) continue;
        float f = 0.0f;
        for (int n = 61; n <= 70; ++n) {
            if (!present(n) || ZNO(n) != ZNO(c)) continue;
            if (type == 2 || ZNO(n) != 7.0f)
                f = std::max(f, ZDIMA(n));
            else if (ZDIMA(n) <= f || f <= 0.0f)
                f = ZDIMA(n);
        }
        if (f <= 0.0f) f = ZDIMA(c);
        for (int d = 51; d <= 70; ++d) {
            if (!counted(d) || ZNO(d) != ZNO(c)) continue;
            if (d >= 61 && RAW_INPUT(2105 + d) > 0.0f) continue;  // fixed by the user
            ZDIMA(d) = f;
        }
    }
}

void supports() {
    const float Lt = tube_face_length();
    const int type = whole_int(EXCHANGER_TYPE());
    const bool vertical = ZDIMC(slot::kExchanger) == 2.0f;
    for (int c = 47; c <= 50; ++c) {
        if (!present(c)) continue;
        CURRENT_COMPONENT() = static_cast<float>(c);
        float f = 0.0f;
        if (!vertical) {
            float material = ZMAT(comp::kShell);
            if (MATERIAL_RESULT.words(mres::kRelatedMaterial) > 0.0f) material = MATERIAL_RESULT.words(mres::kRelatedMaterial);
            if (RAW_INPUT(in::kFittingMaterial) > 0.0f) material = RAW_INPUT(in::kFittingMaterial);
            ZDIMD(c) = material;
            B_MATPRP(prop::kGeneral, material, g_support_lookup.temperature, g_support_lookup.thickness,
                     g_support_lookup.second_thickness);
            const float length = type == 5 ? ZDIMA(comp::kShell) : ZDIMB(comp::kTubes);
            f = length / 5.0f * (ZNO(c) - 2.5f);
            if (type == 4 && c == 48) {
                ZNO(comp::kSupportB) = std::min(ZNO(comp::kSupportB), 7.0f);
                f = ZDIMA(comp::kFrontInnerTubesheet) / 5.0f * (ZNO(comp::kSupportB) - 2.5f) - ZDIMB(comp::kShellCover);
            }
        } else {
            f = Lt / 5.0f * (ZNO(c) - 2.5f);
        }
        const float half_width = vertical ? ZNO(slot::kSupportDetails) : 0.5f * ZNO(slot::kSupportDetails);
        const bool given = ZDIMA(c) > 0.0f;
        if (given) f = ZDIMA(c);

        // Clear of nozzles at the same orientation: saddle 47 of the front half,
        // saddle 48 of the rear half.
        if (c == 47 || c == 48) {
            for (int n = 61; n <= 70; ++n) {
                if (!present(n) || ZNO(n) < 2.5f || ZNO(n) > 7.5f || ZDIMB(n) != ZDIMB(c)) continue;
                if ((c == 47) != (ZNO(n) <= 5.0f)) continue;
                const int pad = present(n + 10) ? n + 100 : n + 30;
                const float w = 0.5f * std::max(ZDIMH(pad), ZOD(n + 20));
                const float reach = w + half_width;
                if (std::fabs(ZDIMA(n) - f) <= reach)
                    f = f <= ZDIMA(n) ? ZDIMA(n) - reach - clearance_allowance()
                                      : ZDIMA(n) + reach + clearance_allowance();
            }
        }
        if (!given) ZDIMA(c) = up(f, location_increment());
    }
}

}  // namespace

void B_FITLOC() {
    trace(" B_FITLOC - Calculating fittings locations");
    const Setting s = setting();
    belts(s);
    nozzles(s);
    fittings();
    common_locations();
    supports();
    CURRENT_COMPONENT() = 0.0f;
    B_FITPOS();
}

void B_FITPOS() {
    CURRENT_COMPONENT() = 0.0f;
    if (EXCHANGER_TYPE() != 1.0f) return;
    DiscontinuityTable& table = DISCONTINUITY_TABLE;
    // The material records hold no allowance on the inner face (w = 0), so D and
    // t are the plain inside diameter and thickness.
    constexpr float w = 0.0f;
    for (int c = 1; c <= 3; ++c) {
        table.diameter(c) = ZDIMH(c) + 2.0f * w;
        table.thickness(c) = ZTKS(c) - w;
        table.limit(c) = 1.8f * std::sqrt(std::max(0.0f, table.diameter(c) * table.thickness(c)));
    }
    const float Lt = ZDIMA(comp::kRearCladding);
    for (int n = 61; n <= 70; ++n) {
        if (ZMAT(n) == 0.0f) continue;
        const int d = n + 10;
        const float zn = ZNO(n), zd = ZNO(d);
        int kase = 0;
        float diameter = 0.0f, limit = 0.0f, e = 0.0f;
        if (zn < 3.0f || zd < 3.0f || zn > 7.5f || zd > 7.5f) {
            if (zn > 7.5f || zd > 7.5f) {
                kase = present(18) ? 0 : 4;
                diameter = table.diameter(3);
                limit = table.limit(3);
                e = ZDIMA(n) - Lt - 0.5f * ZOD(n);
            } else {
                kase = present(17) ? 0 : 1;
                diameter = table.diameter(2);
                limit = table.limit(2);
                e = ZDIMA(n) - 0.5f * ZOD(n);
            }
        }
        auto shell_band = [](float code) { return code >= 3.0f && code <= 7.5f; };
        if (shell_band(zn) || shell_band(zd)) {
            diameter = table.diameter(1);
            limit = table.limit(1);
            if (zn > 5.0f || zd > 5.0f) {
                kase = present(22) ? 0 : 3;
                e = Lt - ZTKS(comp::kRearTubesheet) - ZDIMA(n) - 0.5f * ZOD(n);
            } else {
                kase = present(21) ? 0 : 2;
                e = ZDIMA(n) - 0.5f * ZOD(n);
            }
        }
        const float opening_limit = 0.3f * diameter;
        // The nozzle's opening: the word its design leaves, else its inside
        // diameter (no routine of the nozzle design keeps one).
        const float bore = ZOD(n) - 2.0f * ZTKS(n);
        const float opening = ZDIMJ(n) > 0.0f ? ZDIMJ(n) : (bore > 0.0f ? bore : 0.0f);
        if (kase == 0 || nozzle_junction_check(e, limit) != CheckOutcome::kFailed || !(opening > opening_limit || ZDIMJ(d) > opening_limit))
            continue;
        CURRENT_COMPONENT() = static_cast<float>(n);
        if (RAW_INPUT(2165 + (n - 60)) != 0.0f) {
            B_MESSAG(msg::kNozzleNearJunction, 0, 0, 0, 0, e, limit, 0.0f, 0.0f);
            table.edge_distance(kase) = e;
            table.opening(kase) = opening;
            table.opening_limit(kase) = opening_limit;
            table.case_limit(kase) = limit;
            continue;
        }
        const float move = up(std::fabs(limit - e), round1());
        ZDIMA(n) += kase == 3 ? -move : move;
        const int cylinder = kase == 1 ? 2 : (kase == 4 ? 3 : 0);
        if (cylinder != 0) {  // the head cylinder and its assembly grow with it
            const int cover = cylinder + 3;
            ZDIMC(cylinder) += move;
            ZDIMA(cylinder) += move;
            ZDIMA(cover) += move;
            ZDIMH(cover) += move;
        }
    }
    CURRENT_COMPONENT() = 0.0f;
}
