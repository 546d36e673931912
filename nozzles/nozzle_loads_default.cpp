#include "nozzles/nozzle_loads_default.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/fixed_text.h"
#include "common/flange_input.h"
#include "common/pressure_units.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "services/message_recorder.h"
#include "services/trace.h"
#include "materials/material_lookup.h"
#include "materials/material_notes.h"
#include "materials/material_result.h"
#include "report/interpolation.h"
#include "common/whole_number.h"

namespace {

// A coefficient chart: row 1 holds gamma in columns 2..6, column 1 beta in
// rows 2..11, the body the coefficient; row 12 is never read.
using Chart = float[12][6];

// The load-coefficient charts of the default method, as the method's design
// data gives them: radial load C1, moment C2, moment under pressure C3.
enum Coefficient { kC1, kC2, kC3 };
constexpr Chart kCharts[3] = {
    // C1
    {
        // beta    gamma 5   15     50      100     300
        {0.0f,     5.0f,     15.0f, 50.0f,  100.0f, 300.0f},
        {0.05f,    49.0f,    361.0f, 3200.0f, 10800.0f, 66000.0f},
        {0.1f,     38.0f,    255.0f, 2080.0f, 6430.0f, 34000.0f},
        {0.15f,    31.0f,    208.0f, 1480.0f, 4200.0f, 21000.0f},
        {0.2f,     26.5f,    163.0f, 1110.0f, 2980.0f, 13200.0f},
        {0.25f,    22.7f,    133.0f, 820.0f,  2100.0f, 8800.0f},
        {0.3f,     20.0f,    111.0f, 600.0f,  1480.0f, 5700.0f},
        {0.35f,    17.2f,    92.0f,  440.0f,  1080.0f, 3900.0f},
        {0.4f,     15.5f,    75.0f,  345.0f,  760.0f,  2650.0f},
        {0.45f,    13.7f,    64.0f,  265.0f,  515.0f,  1600.0f},
        {0.5f,     12.0f,    54.0f,  215.0f,  350.0f,  900.0f},
        {0.0f,     0.0f,     0.0f,   0.0f,    0.0f,    0.0f},
    },
    // C2
    {
        // beta    gamma 5   15     50      100     300
        {0.0f,     5.0f,     15.0f, 50.0f,  100.0f, 300.0f},
        {0.05f,    18.5f,    165.0f, 1850.0f, 7000.0f, 58000.0f},
        {0.1f,     18.5f,    165.0f, 1700.0f, 6100.0f, 43500.0f},
        {0.15f,    18.1f,    160.0f, 1520.0f, 5180.0f, 34800.0f},
        {0.2f,     18.0f,    152.0f, 1350.0f, 4350.0f, 30000.0f},
        {0.25f,    17.8f,    145.0f, 1210.0f, 4000.0f, 28500.0f},
        {0.3f,     17.5f,    138.0f, 1120.0f, 3900.0f, 27300.0f},
        {0.35f,    17.1f,    132.0f, 1090.0f, 3850.0f, 26800.0f},
        {0.4f,     16.8f,    125.0f, 1080.0f, 3800.0f, 26200.0f},
        {0.45f,    16.5f,    119.0f, 1068.0f, 3750.0f, 25800.0f},
        {0.5f,     16.1f,    115.0f, 1050.0f, 3700.0f, 25500.0f},
        {0.0f,     0.0f,     0.0f,   0.0f,    0.0f,    0.0f},
    },
    // C3
    {
        // beta    gamma 5   15     50      100     300
        {0.0f,     5.0f,     15.0f, 50.0f,  100.0f, 300.0f},
        {0.05f,    11.8f,    106.0f, 1170.0f, 4550.0f, 35000.0f},
        {0.1f,     12.4f,    106.0f, 1080.0f, 3550.0f, 19000.0f},
        {0.15f,    12.2f,    100.0f, 860.0f,  2550.0f, 12000.0f},
        {0.2f,     12.0f,    94.0f,  650.0f,  1800.0f, 8150.0f},
        {0.25f,    11.7f,    82.0f,  520.0f,  1400.0f, 5900.0f},
        {0.3f,     11.2f,    72.0f,  415.0f,  1080.0f, 4400.0f},
        {0.35f,    10.6f,    63.0f,  340.0f,  845.0f,  3400.0f},
        {0.4f,     10.1f,    55.0f,  281.0f,  690.0f,  2850.0f},
        {0.45f,    9.5f,     48.0f,  242.0f,  600.0f,  2530.0f},
        {0.5f,     8.8f,     41.0f,  210.0f,  520.0f,  2350.0f},
        {0.0f,     0.0f,     0.0f,   0.0f,    0.0f,    0.0f},
    },
};

// Chart value at (beta, gamma). Rows and columns are 1-based as the chart
// is laid out; an argument past the last header takes the last interval, one
// below the first header the first interval, so both extrapolate.
float read_chart(const Chart& chart, float& beta, float& gamma) {
    auto at = [&chart](int row, int column) { return chart[row - 1][column - 1]; };
    beta = std::max(beta, 0.0f);
    gamma = std::max(gamma, 0.0f);
    int j = 6;
    for (int c = 2; c <= 6; ++c)
        if (at(1, c) > gamma) {
            j = c;
            break;
        }
    if (j == 2) j = 3;
    int i = 11;
    for (int r = 2; r <= 11; ++r)
        if (at(r, 1) > beta) {
            i = r;
            break;
        }
    if (i == 2) i = 3;
    const float log_beta = std::log(beta), log_beta1 = std::log(at(i - 1, 1)), log_beta2 = std::log(at(i, 1));
    auto log_column = [&](int c) {
        return B_LINTP(log_beta, log_beta1, log_beta2, std::log(at(i - 1, c)), std::log(at(i, c)));
    };
    return std::exp(B_LINTP(gamma, at(1, j - 1), at(1, j), log_column(j - 1), log_column(j)));
}

float& rec(int word) { return COMPONENT_RECORD(word); }
float block(int word) { return FLANGE_INPUT(word); }

constexpr float kPipeWallFactor = 0.875f;    // pipe mill tolerance, 12.5 %
constexpr float kGivenCoefficient = 0.0001f; // a given coefficient above this replaces the chart's
constexpr float kBetaLow = 0.05f, kBetaHigh = 0.5f;
constexpr float kGammaLow = 5.0f, kGammaHigh = 300.0f;
constexpr float kNoteFactor = 0.85f;         // welded-product allowable without its joint factor

// Block words the record keeps as they stand.
struct KeptWord {
    int record, block;
};
constexpr KeptWord kKeptWords[] = {
    {nzl::kForce, nzlin::kForce},
    {nzl::kMoment1, nzlin::kMoment1},
    {nzl::kMoment2, nzlin::kMoment2},
    {nzl::kPadWall, nzlin::kPadWall},
    {nzl::kNozzleDiameter, nzlin::kNozzleDiameter},
    {nzl::kTemperature, nzlin::kTemperature},
    {nzl::kHostMaterial, nzlin::kHostMaterial},
    {nzl::kHostInside, nzlin::kHostInside},
    {nzl::kHostOutside, nzlin::kHostOutside},
};

// Material classes of pipe, whose wall carries a mill tolerance.
bool pipe_class(std::int64_t material_class) { return material_class == 1 || material_class == 25; }

void message(std::int64_t number, std::int64_t kind, float value1, float value2) {
    B_MESSAG(number, kind, 0, 0, 0, value1, value2, 0.0f, 0.0f);
}

}  // namespace

float B_NZSTF1(float& beta, float& gamma) { return read_chart(kCharts[kC1], beta, gamma); }
float B_NZSTF2(float& beta, float& gamma) { return read_chart(kCharts[kC2], beta, gamma); }
float B_NZSTF3(float& beta, float& gamma) { return read_chart(kCharts[kC3], beta, gamma); }

namespace {

// The block's loads and sizes B_NOZLLP works with.
struct NozzleLoadInput {
    float F, M1, M2;
    float c;  // corrosion allowance, 0 or more
    float pad, d, temperature, material;
};

// The host wall and its strengths at the design temperature.
struct HostStrengths {
    float t, Sa, Sk;
};

// The corroded host and nozzle sizes.
struct LoadGeometry {
    float R, r, T;
};

struct LoadCoefficients {
    float C1, C2, C3;
};

struct AllowableLoads {
    float Fa, Ma;
};

// 1. The block's values as the record keeps them.
NozzleLoadInput record_block_values() {
    rec(nzl::kNotHandled) = 0.0f;
    NozzleLoadInput in{};
    in.F = block(nzlin::kForce);
    in.M1 = block(nzlin::kMoment1);
    in.M2 = block(nzlin::kMoment2);
    in.c = std::max(block(nzlin::kCorrosion), 0.0f);  // -1 marks an allowance given as 0
    in.pad = block(nzlin::kPadWall);
    in.d = block(nzlin::kNozzleDiameter);
    in.temperature = block(nzlin::kTemperature);
    in.material = block(nzlin::kHostMaterial);
    for (const KeptWord& k : kKeptWords) rec(k.record) = block(k.block);
    rec(nzl::kCorrosion) = in.c;
    rec(nzl::kWord10) = block(nzlin::kWord10) != 0.0f ? block(nzlin::kWord10) : 1.0f;
    rec(nzl::kOne) = 1.0f;
    return in;
}

// 2. The host's material, looked up as the host's: the wall (less the mill
// tolerance of pipe), the allowable Sa and the yield strength Sk, each given
// one replacing the looked-up one.
HostStrengths host_strengths(const NozzleLoadInput& in) {
    const float kept_component = CURRENT_COMPONENT();
    CURRENT_COMPONENT() = block(nzlin::kHost);
    float t_lookup = in.temperature;
    B_MATPRP(prop::kGeneral, in.material, t_lookup, 0.0f, 0.0f);
    const std::int64_t material_class = whole_int(MATERIAL_RESULT.words(mres::kClass));
    float t = block(nzlin::kHostWall);
    if (pipe_class(material_class)) t *= kPipeWallFactor;
    float Sa = block(nzlin::kAllowable);
    if (Sa <= 0.0f) {
        t_lookup = in.temperature;
        B_MATPRP(prop::kAllowable, in.material, t_lookup, 0.0f, 0.0f);
        Sa = MATERIAL_RESULT.words(mres::kValue);
        FixedText<3> note;
        float limit = 0.0f, doubled = 0.0f, note_flag = 0.0f;
        B_MATNOT(in.material, note, limit, Sa, in.temperature, doubled, note_flag);
        if (note_flag == 1.0f) Sa /= kNoteFactor;
    }
    float Sk = block(nzlin::kStrength);
    if (Sk <= 0.0f) {
        t_lookup = in.temperature;
        B_MATPRP(prop::kYield, in.material, t_lookup, 0.0f, 0.0f);
        Sk = MATERIAL_RESULT.words(mres::kValue);
    }
    CURRENT_COMPONENT() = kept_component;
    rec(nzl::kWall) = t;
    rec(nzl::kAllowable) = Sa;
    rec(nzl::kStrength) = Sk;
    return {t, Sa, Sk};
}

// 3. A design-code-3 side pressure is held in bar (kgf/cm2): into the
// stress unit.
float design_pressure() {
    const float p = block(nzlin::kPressure) * side_pressure_to_stress_unit();
    rec(nzl::kPressure) = p;
    return p;
}

// 4. Geometry: the mean radius of the corroded wall, the nozzle radius and
// the wall with its pad.
LoadGeometry corroded_geometry(const NozzleLoadInput& in, float t) {
    const float c = in.c;
    float R = (block(nzlin::kHostOutside) - (t - c)) / 2.0f;
    if (block(nzlin::kHostInside) > 0.0f) R = (block(nzlin::kHostInside) + 2.0f * c + (t - c)) / 2.0f;
    const float r = in.d / 2.0f;
    const float T = t - c + in.pad;
    rec(nzl::kMeanRadius) = R;
    rec(nzl::kNozzleRadius) = r;
    rec(nzl::kEffectiveWall) = T;
    return {R, r, T};
}

// 5. Off the charts: noted, and read on the extrapolated charts.
void note_off_chart(float beta, float gamma) {
    if (beta < kBetaLow || beta > kBetaHigh) message(msg::kNozzleBetaOffChart, msg::kNote, beta, 0.0f);
    if (gamma < kGammaLow || gamma > kGammaHigh) message(msg::kNozzleGammaOffChart, msg::kNote, gamma, 0.0f);
}

// 6. The chart coefficients, a given one above kGivenCoefficient in place of
// the chart's.
LoadCoefficients load_coefficients(float& beta, float& gamma) {
    float C1 = B_NZSTF1(beta, gamma), C2 = B_NZSTF2(beta, gamma), C3 = B_NZSTF3(beta, gamma);
    if (block(nzlin::kGivenC1) > kGivenCoefficient) C1 = block(nzlin::kGivenC1);
    if (block(nzlin::kGivenC2) > kGivenCoefficient) C2 = block(nzlin::kGivenC2);
    if (block(nzlin::kGivenC3) > kGivenCoefficient) C3 = block(nzlin::kGivenC3);
    rec(nzl::kC1) = C1;
    rec(nzl::kC2) = C2;
    rec(nzl::kC3) = C3;
    return {C1, C2, C3};
}

// 7. Allowable loads: the yield strength less the membrane stress of the
// pressure (hoop stress on the mean radius, at most Sa).
AllowableLoads allowable_loads(float p, const HostStrengths& s, const LoadGeometry& g, const LoadCoefficients& k) {
    const float R = g.R, r = g.r, T = g.T, Sa = s.Sa, Sk = s.Sk;
    const float pressure_stress = 2.0f * p * (R - T / 2.0f) / T;
    const float used = std::min(pressure_stress, Sa);
    const float Fa0 = R * R * (Sk - used) / k.C1;
    const float Ma1 = R * R * r * Sk / k.C2;
    const float Ma2 = R * R * r * (Sk - used) / k.C3;
    const float Fa = std::max(Fa0, 0.0f);
    const float Ma = std::max(std::min(Ma1, Ma2), 0.0f);
    rec(nzl::kPressureStress) = pressure_stress;
    rec(nzl::kPressureStressUsed) = used;
    rec(nzl::kForceAllowable0) = Fa0;
    rec(nzl::kMomentAllowable1) = Ma1;
    rec(nzl::kMomentAllowable2) = Ma2;
    rec(nzl::kForceAllowable) = Fa;
    rec(nzl::kMomentAllowable) = Ma;
    return {Fa, Ma};
}

// 8. Force and moment on the straight line F/Fa + M/Ma = 1.
void check_applied_loads(const NozzleLoadInput& in, const AllowableLoads& allowed) {
    const float F = in.F, M1 = in.M1, M2 = in.M2, Fa = allowed.Fa, Ma = allowed.Ma;
    if (Ma > 0.0f && Fa > 0.0f) {
        const float moment_with_force = (Fa - F) * Ma / Fa;
        const float force_with_m1 = Fa - (Fa / Ma) * M1;
        const float force_with_m2 = Fa - (Fa / Ma) * M2;
        rec(nzl::kMomentWithForce) = moment_with_force;
        rec(nzl::kForceWithMoment1) = force_with_m1;
        rec(nzl::kForceWithMoment2) = force_with_m2;
        const float a = force_with_m1 < F ? force_with_m1 : 0.0f;
        const float b = force_with_m2 < F ? force_with_m2 : 0.0f;
        const float m = std::max(std::fabs(a), std::fabs(b));
        if (m > 0.0f && m < std::fabs(F)) message(msg::kNozzleForceAboveAllowed, msg::kWarning, F, m);
        float n = 0.0f;
        if (moment_with_force < M1) n = M1;
        if (moment_with_force < M2 && (n == 0.0f || M2 > n)) n = M2;
        if (std::fabs(n) > 0.0f && std::fabs(moment_with_force) < std::fabs(n))
            message(msg::kNozzleMomentAboveAllowed, msg::kWarning, n, moment_with_force);
    } else {
        // The wall carries no external load at all (the yield strength is
        // used up by the pressure): every applied load is above what it
        // allows, which is 0.
        if (F != 0.0f) message(msg::kNozzleForceAboveAllowed, msg::kWarning, F, 0.0f);
        const float n = std::fabs(M1) >= std::fabs(M2) ? M1 : M2;
        if (n != 0.0f) message(msg::kNozzleMomentAboveAllowed, msg::kWarning, n, 0.0f);
    }
}

}  // namespace

void B_NOZLLP() {
    const NozzleLoadInput in = record_block_values();
    const HostStrengths s = host_strengths(in);
    // Both strengths must be known at the design temperature: an unknown Sk
    // gives no allowable loads, an unknown Sa would not cap the pressure
    // stress.
    const bool strengths_known = s.Sa > 0.0f && s.Sk > 0.0f;
    const float p = design_pressure();
    const LoadGeometry g = corroded_geometry(in, s.t);
    // Unknown strengths, or a wall, radius or nozzle of no size (no chart
    // parameters): the nozzle is not handled.
    if (!strengths_known || !(g.R > 0.0f && g.T > 0.0f && g.r > 0.0f)) {
        rec(nzl::kNotHandled) = 1.0f;
        return;
    }
    float gamma = g.R / g.T;
    float beta = kPipeWallFactor * g.r / g.R;
    rec(nzl::kGamma) = gamma;
    rec(nzl::kBeta) = beta;
    note_off_chart(beta, gamma);
    const LoadCoefficients k = load_coefficients(beta, gamma);
    check_applied_loads(in, allowable_loads(p, s, g, k));
}

void B_NZLDET() {
    send_trace(1, " B_NZLDET - Nozzle external loads");
    const bool default_only = whole_number(RAW_INPUT(in::kNozzleLoadMethod)) == 1;
    for (int i = 1; i <= 10; ++i) {
        const int N = comp::kNozzleFirst - 1 + i;
        if (!(ZMAT(N) > 0.0f)) continue;
        CURRENT_COMPONENT() = static_cast<float>(N);

        // 2.
        for (int w = 1; w <= nzlin::kWords; ++w) FLANGE_INPUT(w) = 0.0f;
        for (int w = 1; w <= 500; ++w) rec(w) = 0.0f;

        // 3. Nozzles along a shell, channel or head wall; the end nozzles
        // (location codes 1 and 9) stand in a cover and are not handled.
        const float location = ZNO(N);
        const auto P = whole_int(ZDIMF(N));
        const bool on_wall = location >= 2.0f && location <= 8.0f;
        const bool host_known = (P >= 1 && P <= 7) || P == comp::kKettleShell;
        if (on_wall && host_known) {
            const bool tube_side = EXCHANGER_TYPE() != static_cast<float>(exch::kNoBundle) &&
                                   (P == 2 || P == 3 || P == 5 || P == 6);
            const int side = tube_side ? slot::kTubeSide : slot::kShellSide;
            auto load = [N](std::int64_t per_nozzle, std::int64_t run_wide) {
                const float given = RAW_INPUT(per_nozzle + N - 60);
                return given > 0.0f ? given : RAW_INPUT(run_wide);
            };
            FLANGE_INPUT(nzlin::kUnitSystem) = UNIT_SYSTEM_SLOT();
            FLANGE_INPUT(nzlin::kHostOutside) = ZOD(P);
            FLANGE_INPUT(nzlin::kHostWall) = ZTKS(P);
            FLANGE_INPUT(nzlin::kCorrosion) = ZDIMA(side);
            // A pad that the reinforcement took away keeps its thickness
            // but not its material: it is not there.
            const int pad = N + 30;
            FLANGE_INPUT(nzlin::kPadWall) = ZMAT(pad) > 0.0f ? ZTKS(pad) : 0.0f;
            // An attachment's outside diameter stands for the nozzle's; a
            // figure below the nozzle's own outside diameter cannot be one
            // (the reinforcement leaves wall figures in that word).
            const float attachment = ZDIMG(N - 10);
            FLANGE_INPUT(nzlin::kNozzleDiameter) = attachment > 0.0f && attachment >= ZOD(N) ? attachment : ZOD(N);
            FLANGE_INPUT(nzlin::kPressure) = RUN_CONTROL(tube_side ? rc::kTsDesignPressure : rc::kSsDesignPressure);
            FLANGE_INPUT(nzlin::kTemperature) = ZNO(side);
            FLANGE_INPUT(nzlin::kHostMaterial) = ZMAT(P);
            FLANGE_INPUT(nzlin::kForce) = load(3800, 225);
            FLANGE_INPUT(nzlin::kMoment1) = load(3830, 228);
            FLANGE_INPUT(nzlin::kMoment2) = load(3840, 229);
            FLANGE_INPUT(nzlin::kHost) = static_cast<float>(P);
            B_NOZLLP();
        } else {
            rec(nzl::kNotHandled) = 1.0f;
        }

        // 4.
        if (rec(nzl::kNotHandled) == 1.0f && default_only) B_MESSAG(msg::kNozzleLoadsNotHandled, msg::kNote, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);

        // 5. The nozzle's section with the results in words 151..200.
        std::int64_t not_stored = 0;
        DSKIO(store::kRead, store::kFromRecord, 4, N, not_stored);
        for (int w = nzl::kFirst; w <= 130; ++w) rec(w + nzl::kStoredOffset) = rec(w);
        for (int w = 1; w <= 150; ++w) rec(w) = COMPONENT_WORKAREA(w);
        for (int w = 201; w <= 400; ++w) rec(w) = COMPONENT_WORKAREA(w);
        DSKIO(store::kStore, store::kFromRecord, 4, N, not_stored);
    }
}
