#include "services/loop_codes.h"
#include "supports/volumes_weights.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "common/component_master.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "services/message_recorder.h"
#include "services/rounding.h"
#include "services/result_writers.h"
#include "materials/conversions.h"
#include "common/whole_number.h"

namespace {

constexpr float kPi = 3.141593f;

// Default insulation thickness by design temperature (degrees F, inches): a
// row applies when its temperature lies above the design temperature; from
// 800 F on the last thickness holds. The system's own defaults.
constexpr float kInsulationBelowF[] = {-201, -151, -101, -61, -41, -21, -1, 19, 39, 300, 400, 500, 600, 700, 800};
constexpr float kInsulationInches[] = {6.5f, 6.0f, 5.5f, 4.5f, 4.0f, 3.5f, 3.0f, 3.0f,
                                       2.5f, 2.0f, 2.5f, 3.5f, 4.0f, 5.0f, 6.0f};
// Insulation density of types 1 to 6 (lb/ft3), the system's own defaults; a
// type outside them takes 8 lb/ft3.
constexpr float kInsulationDensityLbFt3[] = {8.0f, 13.0f, 5.5f, 8.5f, 2.0f, 1.75f};
constexpr float kDefaultInsulationDensityLbFt3 = 8.0f;
constexpr float kKgM3PerLbFt3 = 16.01846f;

// Water per volume unit when the input is SI (N/mm3) or metric (kgf/mm3):
// 999.2654 kg/m3; US customary runs take the density input processing set.
constexpr float kWaterNPerMm3 = 9.799795e-06f;
constexpr float kWaterKgfPerMm3 = 9.992654e-07f;

// The U-bend rows lie within the shell radius; a tube diameter so small
// against it that this many rows do not reach the shell stops the count.
constexpr std::int64_t kUBendRowLimit = 10000;


struct Sums {
    float v_tot = 0, v_ss = 0, v_ts = 0;
    float a_tot = 0, a_ss = 0, a_ts = 0;
};

void add(Sums& s, bool tube_side, float volume, float area) {
    s.v_tot += volume;
    s.a_tot += area;
    if (tube_side) {
        s.v_ts += volume;
        s.a_ts += area;
    } else {
        s.v_ss += volume;
        s.a_ss += area;
    }
}

// Fraction of a circle of radius r covered by a liquid of depth h (circular
// segment r^2 acos(1 - h/r) - (r - h) sqrt((2r - h) h) over k pi r^2). The
// length of the cylinder cancels; a depth below 0 counts as empty.
float segment_fraction(float r, float level, float k) {
    const float h = std::clamp(level, 0.0f, 2.0f * r);
    const float a = r * r * std::acos(1.0f - h / r) - (r - h) * std::sqrt((2.0f * r - h) * h);
    return a / (k * kPi * r * r);
}

// Cylinders 1, 2, 3, 4 and the kettle's reducer and shell (126, 127).
void cylinders(Sums& s) {
    const bool twin_shell = EXCHANGER_TYPE() == 1.0f && RAW_INPUT(in::kShellCode) == 6.0f;
    ZARR29(slot::kShellSide) = 1.0f;
    ZARR29(slot::kTubeSide) = 1.0f;
    for (const int c : {1, 2, 3, 4, 126, 127}) {
        if (!(ZMAT(c) > 0.0f)) continue;
        const float k = (twin_shell && (c == 1 || c == 126)) ? 2.0f : 1.0f;
        const float d = c == 126 ? (ZOD(comp::kKettleReducer) + ZOD(comp::kShell)) / 2.0f : ZOD(c);
        float length = ZDIMA(c);
        if (c == 127) length = ZDIMA(comp::kKettleShell) + ZNO(comp::kShellCover);
        if (c == 1 && RAW_INPUT(in::kShellCode) != 6.0f) length = ZDIMA(comp::kRearTubesheet);
        if (c >= 2 && c <= 4) length = ZDIMA(c + 3) - ZDIMB(c + 3) + ZNO(c + 3);  // to the closure at its end
        const float r = (d - 2.0f * ZTKS(c)) / 2.0f;
        add(s, c == 2 || c == 3, k * kPi * r * r * length, k * kPi * d * length);
        if (c == 127 && r > 0.0f) ZARR29(slot::kShellSide) = segment_fraction(r, ZNO(comp::kKettleWeir), k);
    }
}

// Closures 5, 6 and 7 by their closure type.
void closures(Sums& s) {
    for (const int c : {5, 6, 7}) {
        if (!(ZMAT(c) > 0.0f)) continue;
        const float type = ZTYP(c);
        const float ro = ZOD(c) / 2.0f;
        const float r = (ZOD(c) - 2.0f * ZTKS(c)) / 2.0f;
        const float n = ZNO(c);  // straight flange
        const float h = (type == 2.0f || type == 3.0f) ? ZDIMB(c) - n : ZDIMB(c);
        float volume = 0.0f;
        float area = 2.0f * kPi * ro * h + kPi * ZOD(c) * n;
        if (type == 1.0f || type == 4.0f) {
            area = kPi * ro * ro;  // flat
        } else if (type == 2.0f) {
            volume = 2.0f / 3.0f * kPi * r * r * h + kPi * r * r * n;  // semi-ellipsoid of depth h
        } else if (type == 3.0f) {
            // Torispherical: crown R, knuckle rho; x the depth factor of the
            // dished part. Without a radius or with a crown smaller than the
            // shell the dished part holds nothing countable.
            const float crown = ZARR19(c), knuckle = ZARR20(c);
            float dished = 0.0f;
            if (r > 0.0f) {
                const float q = crown / r;
                const float root = (q - 1.0f) * (q + 1.0f - 2.0f * knuckle / r);
                if (root >= 0.0f) dished = 2.0f / 3.0f * kPi * r * r * r * (q - std::sqrt(root));
            }
            volume = dished + kPi * r * r * n;
        } else if (type == 5.0f) {
            volume = kPi / 6.0f * h * (3.0f * r * r + h * h);  // spherical cap
            area = 2.0f * kPi * ro * h;
        } else if (type == 7.0f) {
            volume = 2.0f / 3.0f * kPi * r * r * r;  // hemisphere
            area = 2.0f * kPi * ro * h;
        } else if (type == 6.0f) {
            const float r2 = (ZDIMC(c) - 2.0f * ZTKS(c)) / 2.0f;  // cone at its mean radius
            volume = kPi * ((r + r2) / 2.0f) * ((r + r2) / 2.0f) * ZDIMB(c);
        }
        add(s, c != comp::kShellCover, volume, area);
    }
}

// The tubes take their metal from the shell side and their bore to the tube
// side; a floating head inside the shell (rear head codes 50 to 69) takes its
// rear cylinder and dished cover from the shell side.
void tubes_and_floating_head(Sums& s) {
    const float ro = ZOD(comp::kTubes) / 2.0f;
    const float ri = (ZOD(comp::kTubes) - 2.0f * ZTKS(comp::kTubes)) / 2.0f;
    const float count_length = ZNO(comp::kTubes) * ZDIMB(comp::kTubes);
    const float outer = kPi * ro * ro * count_length, inner = kPi * ri * ri * count_length;
    s.v_tot -= outer - inner;
    s.v_ts += inner;
    s.v_ss -= outer;

    if (EXCHANGER_TYPE() == 5.0f) {  // no bundle: everything is shell side
        s.v_ss += s.v_ts;
        s.a_ss += s.a_ts;
        s.v_ts = s.a_ts = 0.0f;
    }

    const float rear = ZTYP(comp::kRearHeadCylinder);
    if (rear >= 50.0f && rear <= 69.0f) {
        const float rc = ZOD(comp::kRearHeadCylinder) / 2.0f;
        const float cylinder = ZMAT(comp::kRearHeadCylinder) > 0.0f ? kPi * rc * rc * ZDIMA(comp::kRearHeadCylinder) : 0.0f;
        const float h6 = ZDIMB(comp::kRearHeadCover) + ZTKS(comp::kRearHeadCover), r6 = ZOD(comp::kRearHeadCover) / 2.0f;
        float cover = 0.0f;
        if (ZTYP(comp::kRearHeadCover) == 2.0f) cover = kPi * 0.6665f * r6 * r6 * h6;
        else if (ZTYP(comp::kRearHeadCover) == 3.0f || ZTYP(comp::kRearHeadCover) == 5.0f) cover = kPi / 6.0f * h6 * (3.0f * r6 * r6 + h6 * h6);
        s.v_tot -= cover + cylinder;
        s.v_ss -= cover + cylinder;
    }
}

// Weight full of water, contents and operating weight before insulation.
void weights(const Sums& s) {
    const float units = UNIT_SYSTEM_SLOT();
    const float water = units == 2.0f ? kWaterNPerMm3 : units == 3.0f ? kWaterKgfPerMm3 : ZARR30(slot::kSideExtra);
    if (!(RAW_INPUT(in::kOperatingWeight) > 0.0f)) ZDIMA(slot::kExchanger) = s.v_tot * water + ZNO(slot::kExchanger);

    ZARR16(slot::kShellSide) = s.v_ss;
    ZARR16(slot::kTubeSide) = s.v_ts;
    const float contents_ss = s.v_ss * ZARR29(slot::kShellSide) * ZARR30(slot::kShellSide);
    const float contents_ts = s.v_ts * ZARR29(slot::kTubeSide) * ZARR30(slot::kTubeSide);
    ZARR18(slot::kShellSide) = contents_ss;
    ZARR18(slot::kTubeSide) = contents_ts;
    ZARR18(comp::kKettleReducer) = s.v_ss * ZARR30(slot::kSideExtra);
    ZARR18(comp::kKettleShell) = s.v_ts * ZARR30(slot::kSideExtra);

    float operating = ZNO(slot::kExchanger) + contents_ss + contents_ts;
    if (RAW_INPUT(in::kOperatingWeightGiven) > 0.0f) operating = RAW_INPUT(in::kOperatingWeightGiven);
    if (RAW_INPUT(in::kOperatingWeight) > 0.0f) operating = RAW_INPUT(in::kOperatingWeight);
    if (contents_ss <= 0.0f && contents_ts <= 0.0f) {
        operating = ZDIMA(slot::kExchanger);
        if (RAW_INPUT(in::kOperatingWeight) > 0.0f) operating = RAW_INPUT(in::kOperatingWeight);
    }
    ZARR19(slot::kShellSide) = operating;
}

float table_thickness(float temperature_f) {
    constexpr int rows = sizeof kInsulationBelowF / sizeof kInsulationBelowF[0];
    for (int row = 0; row < rows; ++row)
        if (kInsulationBelowF[row] > temperature_f) return kInsulationInches[row];
    return kInsulationInches[rows - 1];
}

float type_density(float type) {
    for (int t = 1; t <= 6; ++t)
        if (type == static_cast<float>(t)) return kInsulationDensityLbFt3[t - 1];
    return 0.0f;
}

struct Insulation {
    float t_ins = 0, t_s = 0, t_t = 0;
    float type_s = 0, type_t = 0;
    float rho_s = 0, rho_t = 0;  // per ft3 or m3
    float w_ins = 0, w_s = 0, w_t = 0;
    float w_ins_ex = 0, w_s_ex = 0, w_t_ex = 0;
};

float whole_up(float weight) { return B_ROUND(weight, 1.0f, 1.0f); }

Insulation insulation(const Sums& s) {
    Insulation ins;
    const float option_s = RAW_INPUT(in::kShellInsulationOption) > 0.0f ? RAW_INPUT(in::kShellInsulationOption) : 0.0f;
    float option_t = RAW_INPUT(in::kTubeSideInsulationOption) > 0.0f ? RAW_INPUT(in::kTubeSideInsulationOption) : 0.0f;
    if (option_s == 2.0f && option_t != 1.0f) option_t = 2.0f;

    float t = std::max(ZNO(slot::kShellSide), ZNO(slot::kTubeSide));
    float t_s = ZNO(slot::kShellSide), t_t = ZNO(slot::kTubeSide);
    if (UNIT_SYSTEM() == 2.0f || UNIT_SYSTEM() == 3.0f) {
        const float to_f = 2.0f;
        t = B_TCONV(t, to_f);
        t_s = B_TCONV(t_s, to_f);
        t_t = B_TCONV(t_t, to_f);
    }
    ins.t_ins = table_thickness(t) * LENGTH_PER_INCH();
    ins.t_s = table_thickness(t_s) * LENGTH_PER_INCH();
    ins.t_t = table_thickness(t_t) * LENGTH_PER_INCH();
    if (RAW_INPUT(in::kShellInsulationThickness) > 0.0f) ins.t_ins = ins.t_s = RAW_INPUT(in::kShellInsulationThickness);
    if (RAW_INPUT(in::kTubeSideInsulationThickness) > 0.0f) ins.t_t = RAW_INPUT(in::kTubeSideInsulationThickness);

    const float units = UNIT_SYSTEM_SLOT();
    const float f_d = units == 2.0f || units == 3.0f ? kKgM3PerLbFt3 : 1.0f;
    ins.type_s = RAW_INPUT(in::kShellInsulationType);
    ins.type_t = RAW_INPUT(in::kTubeSideInsulationType) != 0.0f ? RAW_INPUT(in::kTubeSideInsulationType) : ins.type_s;
    ins.rho_s = type_density(ins.type_s) * f_d;
    ins.rho_t = type_density(ins.type_t) * f_d;
    if (RAW_INPUT(in::kShellInsulationDensity) > 0.0f) ins.rho_s = RAW_INPUT(in::kShellInsulationDensity);
    if (RAW_INPUT(in::kTubeSideInsulationDensity) > 0.0f) ins.rho_t = RAW_INPUT(in::kTubeSideInsulationDensity);
    if (!(ins.rho_s > 0.0f)) ins.rho_s = kDefaultInsulationDensityLbFt3 * f_d;
    if (!(ins.rho_t > 0.0f)) ins.rho_t = kDefaultInsulationDensityLbFt3 * f_d;

    // Per volume unit of the run: lb/in3, N/mm3 (g = 9.807 m/s2), kgf/mm3.
    auto per_volume_unit = [units](float rho) {
        if (units == 2.0f) return rho * 9.807f / 1e9f;
        if (units == 3.0f) return rho / 1e9f;
        return rho / 1728.0f;
    };
    float unit_s = per_volume_unit(ins.rho_s), unit_t = per_volume_unit(ins.rho_t);

    if (option_s < 2.0f) {
        ins.t_ins = ins.t_s = 0.0f;
        unit_s = 0.0f;
    }
    if (option_t < 2.0f) {
        ins.t_t = 0.0f;
        unit_t = 0.0f;
    }
    ins.w_ins = whole_up(s.a_tot * ins.t_ins * unit_s);
    ins.w_s = whole_up(s.a_ss * ins.t_s * unit_s);
    ins.w_t = whole_up(s.a_ts * ins.t_t * unit_t);
    ins.w_ins_ex = whole_up(0.8f * ins.w_ins);
    ins.w_s_ex = whole_up(0.8f * ins.w_s);
    ins.w_t_ex = whole_up(0.8f * ins.w_t);
    return ins;
}

void store_insulation(const Insulation& ins) {
    ZARR20(slot::kShellSide) = ins.t_ins;
    ZARR26(slot::kShellSide) = ins.t_s;
    ZARR26(slot::kTubeSide) = ins.t_t;
    ZARR20(slot::kTubeSide) = ins.rho_s;
    ZARR27(slot::kShellSide) = ins.rho_s;
    ZARR27(slot::kTubeSide) = ins.rho_t;
    ZARR20(comp::kKettleReducer) = ins.w_ins;
    ZARR20(comp::kKettleShell) = ins.w_ins_ex;
    ZARR28(slot::kShellSide) = ins.w_s;
    ZARR28(slot::kTubeSide) = ins.w_t;
    ZARR24(comp::kKettleShell) = ins.w_t_ex;
    ZARR24(slot::kSideExtra) = ins.w_s_ex;
}

// The insulation and further weights in the empty, full and operating weights
// as input items 1790 to 1795 choose; two saddle reactions given replace the
// weight full of water.
void totals(const Insulation& ins) {
    const float shell = ins.w_s + ins.w_s_ex, tube = ins.w_t + ins.w_t_ex;
    for (int k = 0; k < 3; ++k) ZARR21(slot::kShellSide + k) = RAW_INPUT(180 + k);
    if (RAW_INPUT(in::kEmptyWithShellInsulation) != 0.0f) ZNO(slot::kExchanger) += shell;
    if (RAW_INPUT(in::kEmptyWithTubeSideInsulation) != 0.0f) ZNO(slot::kExchanger) += tube;
    if (RAW_INPUT(in::kFullWithShellInsulation) != 0.0f) ZDIMA(slot::kExchanger) += shell;
    if (RAW_INPUT(in::kFullWithTubeSideInsulation) != 0.0f) ZDIMA(slot::kExchanger) += tube;
    if (RAW_INPUT(in::kOperatingWithoutShellInsulation) != 1.0f) ZARR19(slot::kShellSide) += shell;
    if (RAW_INPUT(in::kOperatingWithoutTubeSideInsulation) != 1.0f) ZARR19(slot::kShellSide) += tube;
    ZARR19(slot::kShellSide) += RAW_INPUT(in::kShellFurtherWeight) + RAW_INPUT(in::kTubeSideFurtherWeight) + RAW_INPUT(in::kFurtherWeight);
    if (!(RAW_INPUT(in::kOperatingWeight) > 0.0f) && RAW_INPUT(in::kSaddleReactionFirst) > 0.0f && RAW_INPUT(in::kSaddleReactionSecond) > 0.0f) ZDIMA(slot::kExchanger) = RAW_INPUT(in::kSaddleReactionFirst) + RAW_INPUT(in::kSaddleReactionSecond);
}

// Outer area of all the U-bends of the bundle: the bends of the rows of a
// U-bundle counted in the shell's half circle, rows at x = 1.5d, 2.5d, ...
// from the centre line, each bend a half torus of tube circumference pi d and
// centre-line length pi x; the area summed over the bends counted, scaled to
// the bundle's N/2 U-tubes.
float u_bend_area() {
    const float rs = (ZOD(comp::kShell) - 2.0f * ZTKS(comp::kShell)) / 2.0f;
    const float d = ZOD(comp::kTubes);
    if (!(d > 0.0f)) return 0.0f;
    float area = 0.0f, count = 0.0f;
    std::int64_t row = 0;
    for (float x = 1.5f * d; x < rs - d; x = (1.5f + static_cast<float>(row)) * d) {
        if (row == kUBendRowLimit) {
            CURRENT_COMPONENT() = static_cast<float>(comp::kTubes);
            B_MESSAG(msg::kLoopLimit, msg::kError, 0, 0, 0, loop::kUBendRows, static_cast<float>(kUBendRowLimit), 0.0f,
                     0.0f);
            break;
        }
        const float m = std::trunc(2.0f * (std::sqrt(rs * rs - x * x) - 2.0f * d) / d);
        area += m * kPi * d * kPi * x;
        count += m;
        ++row;
    }
    const float pairs = ZNO(comp::kTubes) / 2.0f;
    if (count == 0.0f || pairs == 0.0f) return 0.0f;  // no bend counted: no bend area
    return area / (count / pairs);
}

void tube_surfaces() {
    const float circumference = ZNO(comp::kTubes) * kPi * ZOD(comp::kTubes);
    float effective = ZDIMB(comp::kTubes) - ZTKS(comp::kFrontTubesheet) - ZDIMG(comp::kTubeProjections);
    if ((RAW_INPUT(in::kRearBundleSupport) == 1.0f || RAW_INPUT(in::kRearBundleSupport) == 3.0f) && RAW_INPUT(in::kShellCode) != 6.0f) effective -= RAW_INPUT(in::kRearBundleSupportDistance);
    float u_bend = 0.0f;
    if (RAW_INPUT(in::kRearEndCode) != 7.0f) effective -= ZTKS(comp::kRearTubesheet) + ZDIMI(comp::kTubeProjections);
    else u_bend = u_bend_area();
    ZARR27(slot::kTubesheetTubeSide) = circumference * ZTKS(comp::kFrontTubesheet);
    ZARR28(slot::kTubesheetTubeSide) = circumference * effective;
    ZARR29(slot::kTubesheetTubeSide) = RAW_INPUT(in::kRearBundleSupportDistance) > 0.0f ? circumference * RAW_INPUT(in::kRearBundleSupportDistance) : 0.0f;
    ZARR30(slot::kTubesheetTubeSide) = ZTKS(comp::kRearTubesheet) > 0.0f ? circumference * ZTKS(comp::kRearTubesheet) : 0.0f;
    ZARR31(slot::kTubesheetTubeSide) = u_bend > 0.0f ? u_bend : 0.0f;
}

void write_pair(const char* key, float shell, float tube) {
    const float pair[2] = {shell, tube};
    write_result_real_array(key, pair, 2);
}

// The keys of one quantity of both sides: the shell side's and the tube
// side's results and the array of the pair.
struct SideKeys {
    const char* shell;
    const char* tube;
    const char* pair;
};

// One quantity of both sides: its two results and the pair array (which
// may carry other values than the two results).
void write_sides(const SideKeys& keys, float shell, float tube, float pair_shell, float pair_tube) {
    write_result_real(keys.shell, shell);
    write_result_real(keys.tube, tube);
    write_pair(keys.pair, pair_shell, pair_tube);
}

void result_lines(const Sums& s, const Insulation& ins) {
    write_sides({"VolSS", "VolTS", "ArVolVess"}, s.v_ss, s.v_ts, s.v_ss, s.v_ts);
    write_sides({"DensitySS", "DensityTS", "ArDenVess"}, ZARR16(comp::kKettleReducer), ZARR16(comp::kKettleShell), ZARR16(comp::kKettleReducer), ZARR16(comp::kKettleShell));
    write_result_real("Tube_HTSA", s.a_tot);
    write_result_real("SurfaceArea", s.a_tot);
    write_sides({"SurfaceAreaSS", "SurfaceAreaTS", "ArSurfAreaVess"}, s.a_ss, s.a_ts, s.a_ss, s.a_ts);
    write_sides({"InsulationThk", "InsulationThk_TS", "ArInsThk"}, ins.t_ins, ins.t_t, ins.t_s, ins.t_t);
    write_result_int("InsulationType", whole_number(ins.type_s));
    write_pair("ArInsType", ins.type_s, ins.type_t);
    write_sides({"DensityIns", "DensityIns_TS", "ArInsDensity"}, ins.rho_s, ins.rho_t, ins.rho_s, ins.rho_t);
    write_sides({"WeightIns", "WeightIns_TS", "ArWtIns"}, ins.w_ins, ins.w_t, ins.w_s, ins.w_t);
    write_sides({"WeightInsEx", "WeightInsEx_TS", "ArWtInsEx"}, ins.w_ins_ex, ins.w_t_ex, ins.w_s_ex, ins.w_t_ex);
    write_result_real("WeightOper", ZARR19(slot::kShellSide));
}

}  // namespace

void B_VOLWT() {
    Sums s;
    cylinders(s);
    closures(s);
    tubes_and_floating_head(s);
    ZARR19(slot::kTubeSide) = s.a_tot;
    ZARR19(comp::kKettleReducer) = s.a_ss;
    ZARR19(comp::kKettleShell) = s.a_ts;
    weights(s);
    const Insulation ins = insulation(s);
    store_insulation(ins);
    totals(ins);
    tube_surfaces();
    result_lines(s, ins);
}
