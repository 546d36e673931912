#include "tubesheets/tema/removable_tema_thickness.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "common/test_temperature.h"
#include "common/component_master.h"
#include "common/component_store.h"
#include "common/flange_input.h"
#include "common/removable_tubesheet_section.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/tubesheet_results.h"
#include "services/trace.h"
#include "services/result_writers.h"
#include "materials/conversions.h"
#include "materials/material_lookup.h"
#include "materials/material_result.h"
#include "tubesheets/shared/fixed_shared_values.h"
#include "tubesheets/shared/removable_tubesheet_layout.h"
#include "tubesheets/tema/tema_minimums.h"
#include "common/whole_number.h"

namespace {

constexpr int kRecordWords = 500;
constexpr float kPi = 3.1415927f;
constexpr int kTrials = 1751;  // trials of the extension ratio r

float T(int word) { return FLANGE_INPUT(word); }
float& rec(int word) { return COMPONENT_RECORD(word); }

float look(std::int64_t kind, float material, float temperature, float thickness) {
    B_MATPRP(kind, material, temperature, thickness, thickness);
    return MATERIAL_RESULT.words(mres::kValue);
}


// Extension-as-flange ratio search of one gasketed side of a double
// tubesheet: finds r = te/tb of the flanged tubesheet and stores tb and te
// when it converges. Returns te (0 without convergence).
float extension_search(int side, int c, float P, float F, float G, float eta, float S) {
    const float M = rec(rts::kExtensionMoment);
    const float A = T(trl::kOutsideDiameter);
    const float h = (A - G) / 2.0f;
    if (!(eta > 0.0f) || !(G > 0.0f) || !(F > 0.0f) || !(A > G)) return 0.0f;
    const int pb_word = side == 1 ? rts::kGasketedTubeBoltingNew : rts::kGasketedShellBoltingNew;
    const int p_word = side == 1 ? rts::kTubePressureNew : rts::kShellPressureNew;
    float r = 0.25f;
    for (int trial = 1; trial <= kTrials; ++trial, r += 0.001f) {
        const float r3 = r * r * r;
        const float mp = (0.069f / eta * h * F * F * F * P * G * G * G * r3 - M * G - 0.39f * h * P * G * G * G) /
                         (G + 1.37f / eta * r3 * h);
        const float pb = -6.2f * mp / (F * F * G * G * G);
        rec(pb_word + c - 1) = pb;
        rec(p_word + c - 1) = P + pb;
        const float tb = tema_bending_thickness(F, G, P + pb, eta, S);
        const float x = (mp + M + 0.39f * P * G * G * h) / ((A - G) * S);
        if (!(x > 0.0f)) return 0.0f;
        const float te = 1.38f * std::sqrt(x);
        if (!(tb > 0.0f) || std::fabs(r - te / tb) > 0.001f) continue;
        rec((side == 1 ? rts::kTubeBendingNew : rts::kShellBendingNew) + c - 1) = tb;
        rec((side == 1 ? rts::kTubeExtensionNew : rts::kShellExtensionNew) + c - 1) = te;
        if (te > rec(rts::kExtensionThickness)) {
            rec(rts::kExtensionBending) = tb;
            rec(rts::kExtensionPressure) = P;
            rec(rts::kExtensionMp) = mp;
            rec(rts::kExtensionGasket) = G;
            ZARR27(comp::kFrontTubesheet) = G;
            rec(rts::kExtensionLever) = h;
            rec(rts::kExtensionRatio) = te / tb;
            rec(rts::kExtensionThickness) = rec(rts::kFlangeExtension) = te;
        }
        return te;
    }
    return 0.0f;
}

// What the steps of one material pass hand on.
struct Pass {
    int side = 0;
    bool removable = false;
    int type = 0, double_type = 0;
    float L = 1;                      // length per inch
    std::int64_t tema_class = 0;
    float tmin = 0;
    float option = 0;                 // input item 1638, 1 taken as 0
    bool shell_integral = false, channel_integral = false, flanged = false;
    float Fs[2] = {}, Ft[2] = {}, Gs[2] = {}, Gt[2] = {};
    float S = 0, S20 = 0;
    float ps_eff = 0, pt_eff = 0;
    int ts_side = 1;                  // 1 front (component 11), 2 rear
};

// Steps 2-3: the record's layout words and the TEMA minimum thickness, less
// the groove allowance of TEMA class B and of a pass-partition groove: 3/16 in
// less the tube-side allowance already in the thickness.
void minimum_thickness(Pass& p) {
    rec(rts::kChannelIntegral) = T(trl::kChannelIntegral);
    rec(rts::kShellIntegral) = T(trl::kShellIntegral);
    rec(rts::kShellOutside) = T(trl::kShellOutside);
    rec(rts::kChannelOutside) = T(trl::kChannelOutside);
    rec(rts::kFlangeExtension) = 0.0f;
    rec(rts::kExtensionThickness) = 0.0f;
    rec(rts::kShellSideCorrosion) = T(trl::kShellSideAllowance);
    rec(rts::kTubeSideCorrosion) = T(trl::kTubeSideAllowance);
    rec(rts::kShellCorrosion) = T(trl::kShellAllowance);
    rec(rts::kChannelCorrosion) = T(trl::kChannelAllowance);
    p.tema_class = whole_int(T(trl::kTemaClass));
    p.tmin = 0;
    B_TSMINT(p.tema_class, T(trl::kShellSideAllowance) + T(trl::kTubeSideAllowance), T(trl::kTubeOutside), p.tmin);
    rec(rts::kMinimumThickness) = p.tmin;
    if (T(trl::kEndFlag) == 1.0f || p.tema_class == 3) {
        const float groove = std::max(0.0f, 0.1875f * p.L - T(trl::kTubeSideAllowance));
        p.tmin -= groove;
        if (!p.removable) {
            rec(rts::kGrooveAllowance) = groove;
            ZARR17(comp::kFrontCladding) = ZARR17(comp::kRearCladding) = groove;
        }
    }
}

// Step 4: geometry of the new and the corroded state; whether the tubesheet
// is flanged.
void state_geometry(Pass& p) {
    rec(rts::kShellThicknessNew) = T(trl::kShellThickness);
    rec(rts::kShellThicknessCorroded) = T(trl::kShellThickness) - T(trl::kShellAllowance);
    rec(rts::kChannelThicknessNew) = T(trl::kChannelThickness);
    rec(rts::kChannelThicknessCorroded) = T(trl::kChannelThickness) - T(trl::kChannelAllowance);
    for (int c = 0; c < 2; ++c) {
        rec(rts::kShellInsideNew + c) = T(trl::kShellOutside) - 2.0f * rec(rts::kShellThicknessNew + c);
        rec(rts::kChannelInsideNew + c) = T(trl::kChannelOutside) - 2.0f * rec(rts::kChannelThicknessNew + c);
    }
    p.option = RAW_INPUT(in::kBodyFlangeLocationOff);
    if (p.option == 1.0f) p.option = 0.0f;
    p.shell_integral = T(trl::kShellIntegral) > 0.0f;
    p.channel_integral = T(trl::kChannelIntegral) > 0.0f;
    const bool one_integral = p.shell_integral != p.channel_integral;
    const bool f17 = ZMAT(comp::kFrontTubesheetFlange) > 0.0f, f21 = ZMAT(comp::kFrontShellFlange) > 0.0f;
    const int type = p.type;
    p.flanged = type == 3 || (type == 0 && one_integral) || (type == 1 && f17 && !f21);
    if (!p.removable) p.flanged = p.flanged || p.option == 2.0f || (type == 1 && !f17 && f21);
    rec(rts::kFlanged) = p.flanged ? 1.0f : 0.0f;
}

// Steps 5-6: F and G (TEMA RCB-7.132). An integral side has F = (17 - 100
// t/D) / 12 for a U-tube tubesheet (1 to 1.25) and / 15 for a stationary one
// (0.8 to 1); types 2, 3, 4 and 8 take F = 1.
void factors_and_diameters(Pass& p) {
    if (p.type == 0 || p.type == 1) {
        const float start = p.type == 1 ? 1.25f : 1.0f, low = p.type == 1 ? 1.0f : 0.8f,
                    divisor = p.type == 1 ? 12.0f : 15.0f;
        for (int c = 0; c < 2; ++c) {
            p.Fs[c] = p.Ft[c] = start;
            p.Gs[c] = T(trl::kShellGasket);
            p.Gt[c] = T(trl::kTubeGasket);
            if (p.channel_integral) {
                p.Ft[c] = tema_integral_f(rec(rts::kChannelThicknessNew + c), rec(rts::kChannelInsideNew + c), divisor, low, start);
                p.Gt[c] = rec(rts::kChannelInsideNew + c);
            }
            if (p.shell_integral) {
                p.Fs[c] = tema_integral_f(rec(rts::kShellThicknessNew + c), rec(rts::kShellInsideNew + c), divisor, low, start);
                p.Gs[c] = rec(rts::kShellInsideNew + c);
            }
            p.Fs[c] = p.Ft[c] = std::min(p.Fs[c], p.Ft[c]);
        }
        rec(rts::kLargestF) = std::max(p.Fs[0], p.Fs[1]);
        rec(rts::kLargestGasket) = std::max(T(trl::kShellGasket), T(trl::kTubeGasket));
        ZARR27(comp::kFrontTubesheet) = rec(rts::kLargestGasket);
    } else {
        for (int c = 0; c < 2; ++c) {
            p.Fs[c] = p.Ft[c] = 1.0f;
            p.Gs[c] = p.shell_integral ? rec(rts::kShellInsideNew + c) : T(trl::kShellGasket);
            p.Gt[c] = p.channel_integral ? rec(rts::kChannelInsideNew + c) : T(trl::kTubeGasket);
        }
        rec(rts::kFloatingMark) = 1.0f;
        rec(rts::kLargestG) = std::max({p.Gs[0], p.Gs[1], p.Gt[0], p.Gt[1]});
    }
    for (int c = 0; c < 2; ++c) {
        rec(rts::kShellGasketNew + c) = p.Gs[c];
        rec(rts::kTubeGasketNew + c) = p.Gt[c];
        rec(rts::kShellFNew + c) = p.Fs[c];
        rec(rts::kTubeFNew + c) = p.Ft[c];
    }
}

// Step 7: bolting pressure of a tubesheet bolted to a flange:
// PB = 6.2 M / (F^2 G^3).
void bolting_pressures(const Pass& p) {
    for (int w : {rts::kShellBoltingNew, rts::kShellBoltingCorroded, rts::kTubeBoltingNew, rts::kTubeBoltingCorroded,
                  rts::kGasketedShellBoltingNew, rts::kGasketedShellBoltingCorroded, rts::kGasketedTubeBoltingNew,
                  rts::kGasketedTubeBoltingCorroded})
        rec(w) = 0.0f;
    rec(rts::kTubeSideMoment) = T(trl::kMomentTube);
    rec(rts::kShellSideMoment) = T(trl::kMomentShell);
    const float g31 = T(trl::kFlangeGasket);
    if (p.flanged && CODE_FAMILY() != 3.0f && g31 > 0.0f) {
        for (int c = 0; c < 2; ++c) {
            rec(rts::kTubeBoltingNew + c) = tema_bolting_pressure(T(trl::kMomentTube), p.Ft[c], g31);
            rec(rts::kShellBoltingNew + c) = tema_bolting_pressure(T(trl::kMomentShell), p.Ft[c], g31);
        }
    }
}

// Step 8: allowable stress at design and at room temperature; false when it
// is 0 (no thickness to form; the per-side variant too, which would
// otherwise divide by 0).
bool allowable_stress(Pass& p) {
    rec(rts::kDesignTemperature) = T(trl::kDesignTemperature);
    // Room temperature: the test temperature of the MAWP new and cold.
    const float room = room_test_temperature();
    rec(rts::kRoomTemperature) = room;
    p.ts_side = CURRENT_COMPONENT() == 12.0f ? 2 : 1;
    float material = rec(rts::kMaterial);
    if (p.removable && p.double_type == 4 && p.side == 1) material = T(trl::kInnerMaterial);
    if (!p.removable && RAW_INPUT(in::kTubesheetAllowableStress) > 0.0f) {
        p.S = RAW_INPUT(in::kTubesheetAllowableStress);
    } else {
        p.S = look(prop::kAllowable, material, T(trl::kDesignTemperature), 0.0f);
        if (!p.removable) TSR_T_DESIGN(1) = TSR_T_DESIGN(2) = T(trl::kDesignTemperature);
        if (p.S == 0.0f) return false;
    }
    p.S20 = look(prop::kAllowable, material, room, 0.0f);
    if (!p.removable) TSR_T_ROOM(1) = TSR_T_ROOM(2) = room;
    if (p.double_type == 2) {
        const float t_outer = T(trl::kOuterTemperature) != 0.0f ? T(trl::kOuterTemperature) : ZNO(slot::kTubeSide);
        const float t_inner = T(trl::kInnerTemperature) != 0.0f ? T(trl::kInnerTemperature) : ZNO(slot::kShellSide);
        const float s_outer = look(prop::kAllowable, rec(rts::kMaterial), t_outer, 0.0f);
        const float s_inner = look(prop::kAllowable, T(trl::kInnerMaterial), t_inner, 0.0f);
        TSR_DT_TEMP_B() = t_outer;
        TSR_DT_OUTER_ALLOW() = s_outer;
        TSR_DT_TEMP_A() = t_inner;
        TSR_DT_INNER_ALLOW() = s_inner;
        p.S = std::min(s_outer, s_inner);
        p.S20 = std::min(look(prop::kAllowable, rec(rts::kMaterial), room, 0.0f), look(prop::kAllowable, T(trl::kInnerMaterial), room, 0.0f));
    }
    rec(rts::kAllowable) = p.S;
    rec(rts::kRoomAllowable) = p.S20;
    ZARR19(comp::kFrontTubesheet) = p.S;
    ZARR17(comp::kFrontTubesheet) = rec(rts::kMinimumThickness);
    if (p.type != 0 && p.type != 1) {
        rec(rts::kFloatingAllowable) = p.S;
        rec(rts::kFloatingRoomAllowable) = p.S20;
    }
    return true;
}

// Step 9: pressures on the tubesheet; a vacuum on one side adds to the
// pressure of the other, a differential-pressure design takes one
// difference throughout.
void tubesheet_pressures(Pass& p, float ps, float pt) {
    p.ps_eff = ps;
    p.pt_eff = pt;
    if (T(trl::kDifferentialFlag) == 2.0f) {
        const float dp = T(trl::kDifferentialPressure) > 0.0f ? T(trl::kDifferentialPressure) : std::fabs(ps - pt);
        for (int c = 0; c < 2; ++c) {
            rec(rts::kShellPressureNew + c) = rec(rts::kTubePressureNew + c) = dp;
            rec(rts::kShellEffectiveNew + c) = rec(rts::kShellLessBoltingNew + c) = dp;
            rec(rts::kTubeDesignPressureNew + c) = rec(rts::kTubePlusBoltingNew + c) = dp;
        }
        rec(rts::kDifferentialPressure) = rec(rts::kTubePressureNew);
        p.ps_eff = rec(rts::kShellPressureNew);
        p.pt_eff = rec(rts::kTubePressureNew);
        return;
    }
    p.ps_eff = pt < 0.0f ? ps - pt : ps;
    p.pt_eff = ps < 0.0f ? pt - ps : pt;
    for (int c = 0; c < 2; ++c) {
        rec(rts::kShellEffectiveNew + c) = p.ps_eff;
        rec(rts::kShellLessBoltingNew + c) = p.flanged ? p.ps_eff - rec(rts::kShellBoltingNew + c) : 0.0f;
        rec(rts::kShellPressureNew + c) = std::max(std::fabs(rec(rts::kShellEffectiveNew + c)), std::fabs(rec(rts::kShellLessBoltingNew + c)));
        rec(rts::kTubeDesignPressureNew + c) = pt;
        rec(rts::kTubePlusBoltingNew + c) = p.flanged ? p.pt_eff + rec(rts::kTubeBoltingNew + c) : 0.0f;
        rec(rts::kTubePressureNew + c) = std::max(std::fabs(rec(rts::kTubeDesignPressureNew + c)), std::fabs(rec(rts::kTubePlusBoltingNew + c)));
    }
    rec(rts::kShellPressureCopyNew) = rec(rts::kShellPressureNew);
    rec(rts::kShellPressureCopyCorroded) = rec(rts::kShellPressureCorroded);
    rec(rts::kTubePressureCopyNew) = rec(rts::kTubePressureNew);
    rec(rts::kTubePressureCopyCorroded) = rec(rts::kTubePressureCorroded);
    if (p.type == 4 && !p.removable) {
        // Floating tubesheet of a packed floating head (TEMA type W): the
        // lantern-ring area d adds the shell-side pressure.
        rec(rts::kAreaMark) = 1.0f;
        const float d = std::sqrt(4.0f * std::max(0.0f, T(trl::kLanternRingArea)) / kPi);
        rec(rts::kAreaDiameter) = d;
        rec(rts::kExtensionGasket) = T(trl::kTubeGasket) > 0.0f ? T(trl::kTubeGasket) : T(trl::kShellGasket);
        const float D = T(trl::kOutsideDiameter);
        if (d > 0.0f && D > 0.0f) {
            for (int c = 0; c < 2; ++c) {
                const float ring = (D * D - d * d) * (D - d) / D;
                rec(rts::kShellPressureNew + c) = p.Gs[c] > 0.0f ? pt + ps * 1.25f * ring / (p.Gs[c] * p.Gs[c]) : pt;
                rec(rts::kTubePressureNew + c) = p.Gt[c] > 0.0f ? pt + ps * 1.25f * ring / (p.Gt[c] * p.Gt[c]) : pt;
                rec(rts::kShellEffectiveNew + c) = rec(rts::kTubeDesignPressureNew + c) = pt + ps * (D * D - d * d) / (d * d);
            }
        }
        rec(rts::kArea) = T(trl::kLanternRingArea);
    }
}

// Step 10: ligament efficiency (TEMA RCB-7.132), then the bending and shear
// thicknesses of each state (RCB-7.132, 7.133); a gasketed side of a double
// tubesheet's U-tube bundle by the extension search.
void bending_and_shear(Pass& p) {
    const float L = p.L, S = p.S;
    // Without a tube field (no tube diameter, or a pitch not above it) the
    // ligament rules have nothing to work on: bending and shear stay 0.
    const bool ligament = T(trl::kTubeOutside) > 0.0f && T(trl::kPitch) > T(trl::kTubeOutside);
    const float eta = ligament ? tema_ligament_efficiency(T(trl::kPitch), T(trl::kTubeOutside), whole_int(T(trl::kTubePattern))) : 0.0f;
    rec(rts::kLigamentEfficiency) = eta;
    const float DL = T(trl::kShearPerimeter);
    const float Q = ligament ? 0.31f * DL / (1.0f - T(trl::kTubeOutside) / T(trl::kPitch)) : 0.0f;  // shear, TEMA RCB-7.133
    const bool front_34 = whole_int(T(trl::kFrontHead)) == 34;
    const float g31 = T(trl::kFlangeGasket);
    auto bend = [&](float F, float G, float P) { return eta > 0.0f ? tema_bending_thickness(F, G, P, eta, S) : 0.0f; };

    for (int c = 0; c < 2; ++c) {
        if ((p.type != 1 || front_34) && p.flanged) {
            rec(rts::kFlangedShellBendingNew + c) = bend(p.Fs[c], g31, rec(rts::kShellPressureNew + c));
            rec(rts::kFlangedTubeBendingNew + c) = bend(p.Ft[c], g31, rec(rts::kTubePressureNew + c));
            rec(rts::kTubeFieldDiameter) = DL;
            rec(rts::kFlangedShellShearNew + c) = Q * rec(rts::kShellPressureNew + c) / S;
            rec(rts::kFlangedTubeShearNew + c) = Q * rec(rts::kTubePressureNew + c) / S;
        }
        bool shell_bend_done = false, tube_bend_done = false;
        if (p.type == 1 && !front_34) {
            float extra = 0.0f;
            if (DEF_EDGE_OPTION() == 2.0f) extra = OPT_RECESS_DEPTH() * OPT_LENGTH_FACTOR();
            if (T(trl::kEndFlag) == 1.0f || p.tema_class == 3) extra += 0.25f * L;
            rec(rts::kExtraAllowance) = extra;
            if (p.removable) {
                rec(rts::kExtensionMoment) = std::max(T(trl::kMomentTube), T(trl::kMomentShell));
                const float te =
                    p.side == 1
                        ? (!p.channel_integral ? extension_search(1, c + 1, p.pt_eff, p.Ft[c], p.Gt[c], eta, S) : 0.0f)
                        : (!p.shell_integral ? extension_search(2, c + 1, p.ps_eff, p.Fs[c], p.Gs[c], eta, S) : 0.0f);
                if (te > 0.0f) {
                    (p.side == 1 ? tube_bend_done : shell_bend_done) = true;
                    p.tmin = std::max(p.tmin, rec(rts::kExtensionThickness));
                }
            } else if (p.double_type == 3 || p.double_type == 4 ||
                       ((!p.channel_integral || !p.shell_integral) &&
                        (T(trl::kChannelIntegral) != 0.0f || T(trl::kShellIntegral) != 0.0f || p.option > 1.0f))) {
                rec(rts::kExtensionMoment) = std::max(T(trl::kMomentTube), T(trl::kMomentShell));
                if (!p.shell_integral && p.Gs[c] > 0.0f) {
                    rec(rts::kGasketedShellBoltingNew + c) = tema_bolting_pressure(rec(rts::kExtensionMoment), p.Fs[c], p.Gs[c]);
                    rec(rts::kShellPressureNew + c) = p.ps_eff + rec(rts::kGasketedShellBoltingNew + c);
                }
                if (!p.channel_integral && p.Gt[c] > 0.0f) {
                    rec(rts::kGasketedTubeBoltingNew + c) = tema_bolting_pressure(rec(rts::kExtensionMoment), p.Ft[c], p.Gt[c]);
                    rec(rts::kTubePressureNew + c) = p.pt_eff + rec(rts::kGasketedTubeBoltingNew + c);
                }
            }
        }
        if (p.type == 8) rec(rts::kShellPressureNew + c) = 0.0f;  // no shell-side pressure on this floating tubesheet

        // Bending thickness T = F G / 3 sqrt(P / (eta S)), formed in every
        // material pass so that a replacement material's S counts.
        if (!shell_bend_done) rec(rts::kShellBendingNew + c) = bend(p.Fs[c], p.Gs[c], rec(rts::kShellPressureNew + c));
        if (!tube_bend_done) rec(rts::kTubeBendingNew + c) = bend(p.Ft[c], p.Gt[c], rec(rts::kTubePressureNew + c));
        rec(rts::kTubeFieldDiameter) = DL;

        float qs = rec(rts::kShellPressureNew + c), qt = rec(rts::kTubePressureNew + c);
        if (p.type == 1) {
            qs = c == 0 ? rec(rts::kShellPressureCopyNew) : rec(rts::kShellPressureCopyCorroded);
            qt = rec(rts::kTubePressureCopyNew + c);
        } else if (p.type == 4) {
            qs = qt = rec(rts::kShellEffectiveNew + c);
        }
        rec(rts::kShellShearNew + c) = Q * qs / S;
        rec(rts::kTubeShearNew + c) = Q * qt / S;
    }
}

// Step 11: the required thickness of each state, the largest bending and
// shear thicknesses.
void required_thickness(const Pass& p) {
    for (int c = 0; c < 2; ++c) {
        rec(rts::kRequiredNew + c) = std::max({p.tmin, rec(rts::kShellBendingNew + c), rec(rts::kTubeBendingNew + c), rec(rts::kFlangedShellBendingNew + c), rec(rts::kFlangedTubeBendingNew + c), rec(rts::kShellShearNew + c), rec(rts::kTubeShearNew + c),
                               rec(rts::kFlangedShellShearNew + c), rec(rts::kFlangedTubeShearNew + c)});
    }
    rec(rts::kLargestBending) = std::max({rec(rts::kShellBendingNew), rec(rts::kShellBendingCorroded), rec(rts::kTubeBendingNew), rec(rts::kTubeBendingCorroded), rec(rts::kFlangedTubeBendingNew), rec(rts::kFlangedTubeBendingCorroded), rec(rts::kFlangedShellBendingNew), rec(rts::kFlangedShellBendingCorroded)});
    rec(rts::kLargestShear) = std::max({rec(rts::kShellShearNew), rec(rts::kShellShearCorroded), rec(rts::kTubeShearNew), rec(rts::kTubeShearCorroded), rec(rts::kFlangedShellShearNew), rec(rts::kFlangedShellShearCorroded), rec(rts::kFlangedTubeShearNew), rec(rts::kFlangedTubeShearCorroded)});
    rec(rts::kRequiredThickness) = std::max(rec(rts::kRequiredNew), rec(rts::kRequiredCorroded));
}

// Step 12: the bending and shear thicknesses a double tubesheet's sides take.
void double_tubesheet_thicknesses(const Pass& p) {
    if (p.double_type <= 1) return;
    if (p.type == 1) {
        ZARR24(comp::kFrontTubesheet) = ZARR24(comp::kFrontInnerTubesheet) = rec(rts::kLargestBending);
        ZARR25(comp::kFrontTubesheet) = ZARR25(comp::kFrontInnerTubesheet) = rec(rts::kLargestShear);
    } else if (p.type == 3 || p.type == 4) {
        ZARR24(comp::kFrontTubesheet) = std::max({rec(rts::kTubeBendingNew), rec(rts::kTubeBendingCorroded), rec(rts::kFlangedTubeBendingNew), rec(rts::kFlangedTubeBendingCorroded)});
        ZARR25(comp::kFrontTubesheet) = std::max({rec(rts::kTubeShearNew), rec(rts::kTubeShearCorroded), rec(rts::kFlangedTubeShearNew), rec(rts::kFlangedTubeShearCorroded)});
        ZARR24(comp::kFrontInnerTubesheet) = std::max({rec(rts::kShellBendingNew), rec(rts::kShellBendingCorroded), rec(rts::kFlangedShellBendingNew), rec(rts::kFlangedShellBendingCorroded)});
        ZARR25(comp::kFrontInnerTubesheet) = std::max({rec(rts::kShellShearNew), rec(rts::kShellShearCorroded), rec(rts::kFlangedShellShearNew), rec(rts::kFlangedShellShearCorroded)});
    }
}

// Step 13: extension used as a flange (TEMA RCB-7.1342); not under code
// family 3 or rear-end code 8, where the extension carries no requirement
// here.
void extension_as_flange(const Pass& p) {
    if (!p.flanged) return;
    rec(rts::kExtensionGasket) = p.type == 3 ? T(trl::kFlangeGasket) : (T(trl::kTubeGasket) > 0.0f ? T(trl::kTubeGasket) : T(trl::kShellGasket));
    float extension = 0.0f;
    if (CODE_FAMILY() != 3.0f && RAW_INPUT(in::kRearEndCode) != 8.0f) {
        float moment = 0, s_used = 0;
        B_TSFLEX(T(trl::kOutsideDiameter), T(trl::kMomentTube), T(trl::kMomentShell), rec(rts::kExtensionGasket), p.S, 0.0f, moment, s_used, extension);
        rec(rts::kExtensionMoment) = moment;
        rec(rts::kExtensionAllowable) = s_used;
    }
    rec(rts::kFlangeExtension) = rec(rts::kExtensionThickness) = extension;
    rec(rts::kRequiredThickness) = std::max(rec(rts::kRequiredThickness), extension);
    TSR_S(p.ts_side) = p.S;
    TSR_S20(p.ts_side) = p.S20;
    const std::int64_t tsr_side = p.ts_side;
    B_TSMAXS(tsr_side);
}

// One material pass (steps 2-13); returns false when the allowable stress is
// 0 (B_STAT then ends without a thickness).
bool material_pass(int side, float ps, float pt) {
    Pass p;
    p.side = side;
    p.removable = side != 0;
    p.type = whole_int(T(trl::kTubesheetType));
    p.double_type = whole_int(ZDIMI(comp::kKettleReducer));
    p.L = LENGTH_PER_INCH();
    minimum_thickness(p);                   // 2-3
    state_geometry(p);                      // 4
    factors_and_diameters(p);               // 5-6
    bolting_pressures(p);                   // 7
    if (!allowable_stress(p)) return false;  // 8
    tubesheet_pressures(p, ps, pt);         // 9
    bending_and_shear(p);                   // 10
    required_thickness(p);                  // 11
    if (p.removable) return true;
    double_tubesheet_thicknesses(p);        // 12
    extension_as_flange(p);                 // 13
    return true;
}

void tema_thickness(int side) {
    const bool removable = side != 0;
    send_trace(1, removable ? " B_STAT - Calculating removable tubesheets" : " B_STAT - Calculating tubesheets");
    float ps = T(trl::kShellPressure), pt = T(trl::kTubePressure);
    if (removable && whole_int(ZDIMI(comp::kKettleReducer)) != 3) {
        if (side == 2) pt = 0.0f;
        else ps = 0.0f;
    }
    rec(rts::kLayoutValue) = T(trl::kOuterTubeLimit);
    rec(rts::kTubesheetType) = T(trl::kTubesheetType);
    rec(rts::kMaterial) = T(trl::kMaterial);
    rec(rts::kDifferentialPressure) = 0.0f;
    rec(rts::kShellDesignPressure) = ps;
    rec(rts::kTubeDesignPressure) = pt;
    rec(rts::kTubeOutside) = T(trl::kTubeOutside);
    rec(rts::kPitch) = T(trl::kPitch);
    rec(rts::kOutsideDiameter) = T(trl::kOutsideDiameter);
    rec(rts::kBoltingDiameter) = T(trl::kFlangeGasket);
    rec(rts::kArea) = 0.0f;

    // The material pass repeats while the thickness-dependent look-ups name
    // another material; a material met before in this call ends it, with the
    // thickest pass kept.
    std::vector<float> used{rec(rts::kMaterial)};
    std::array<float, kRecordWords + 1> thickest{};
    float thickest_t = -1.0f;
    float eta = 0.0f;
    for (;;) {
        if (!material_pass(side, ps, pt)) return;
        eta = rec(rts::kLigamentEfficiency);
        if (rec(rts::kRequiredThickness) > thickest_t) {
            thickest_t = rec(rts::kRequiredThickness);
            for (int w = 1; w <= kRecordWords; ++w) thickest[w] = COMPONENT_RECORD(w);
        }
        const float current = rec(rts::kMaterial);
        float answer = look(prop::kThicknessMaterial, current, 0.0f, rec(rts::kRequiredThickness));
        bool replace_material = false;
        if (answer == current || answer == 0.0f) {
            answer = look(prop::kAboveMaterial, current, 0.0f, rec(rts::kRequiredThickness));
            if (answer == current || answer == 0.0f) break;
            replace_material = true;
        }
        if (std::find(used.begin(), used.end(), answer) != used.end()) {
            if (thickest_t > rec(rts::kRequiredThickness)) {
                for (int w = 1; w <= kRecordWords; ++w) COMPONENT_RECORD(w) = thickest[w];
                eta = rec(rts::kLigamentEfficiency);
            }
            break;
        }
        used.push_back(answer);
        rec(rts::kMaterial) = answer;
        if (replace_material) FLANGE_INPUT(trl::kMaterial) = answer;
    }
    if (!removable) write_result_real("TEMALigEffEta", eta);
}

}  // namespace

float tema_integral_f(float thickness, float diameter, float divisor, float low, float high) {
    return std::clamp((17.0f - 100.0f * thickness / diameter) / divisor, low, high);
}

float tema_bolting_pressure(float moment, float F, float G) { return 6.2f * moment / (F * F * G * G * G); }

float tema_ligament_efficiency(float pitch, float tube_diameter, int pattern) {
    const float C = (pattern == 3 || pattern == 4) ? 0.785f : 0.907f;
    const float pitch_ratio = pitch / tube_diameter;
    return 1.0f - C / (pitch_ratio * pitch_ratio);
}

float tema_bending_thickness(float F, float G, float P, float eta, float S) {
    return F * G / 3.0f * std::sqrt(std::max(0.0f, P / (eta * S)));
}

void B_STAT() { tema_thickness(0); }

void B_STATRM(const std::int64_t& side) { tema_thickness(side == 2 ? 2 : 1); }
