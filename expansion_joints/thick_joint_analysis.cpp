// Thick shell expansion joint analysis by the flexible shell element rules of
// TEMA RCB-8 (beam-on-elastic-foundation cylinders joined to an annular
// plate), with the knuckle correction of the spring rate and its two charts.
#include "expansion_joints/thick_joint_analysis.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/run_reset.h"
#include "common/ts_diffexp.h"
#include "services/message_recorder.h"
#include "services/trace.h"
#include "common/whole_number.h"

namespace {

constexpr int kJoint = 117;
constexpr int kCases = 7;
constexpr float kHuge = 1.2e38f;    // largest magnitude a stored product keeps
constexpr float kTwoPi = 6.283f;    // the spring-rate rule's 2 pi
constexpr float kE = 2.718f;        // base of the edge rigidity factor, as the fit was made

float& word(int w) { return COMPONENT_WORKAREA(w); }

// The writes of the analysis's geometry steps (4 to 8), recorded while a
// geometry is analysed for the first time: the design search analyses the
// same joint under many loads, and a geometry met again takes its writes back
// in their order instead of the arithmetic.
struct RecordedWrites {
    static constexpr int kMost = 160;
    int count = 0;
    bool overflow = false;
    float* at[kMost];
    float value[kMost];
    void replay() const {
        for (int n = 0; n < count; ++n) *at[n] = value[n];
    }
};
RecordedWrites* RECORDING = nullptr;  // the record being made, if any

void put(float& target, float v) {
    target = v;
    if (RECORDING == nullptr) return;
    if (RECORDING->count == RecordedWrites::kMost) {
        RECORDING->overflow = true;
        return;
    }
    RECORDING->at[RECORDING->count] = &target;
    RECORDING->value[RECORDING->count] = v;
    ++RECORDING->count;
}
void put_word(int w, float v) { put(word(w), v); }

float limited(double v) {
    if (v > kHuge) return kHuge;
    if (v < -kHuge) return -kHuge;
    return static_cast<float>(v);
}

// Curve-fit coefficients of the edge rigidity factor by thickness ratio tau.
void edge_coefficients(float tau, float c[5]) {
    if (tau >= 1.0f || tau <= 0.0f) {
        c[1] = (3.3731f - 1.707962f * tau + 0.226216f * tau * tau) / 1000.0f;
        c[2] = 0.320037f * tau - 0.403287f - 0.0307508f * tau * tau;
        c[3] = 0.582549f * tau - 0.684978f - 0.0547812f * tau * tau;
        c[4] = 0.168201f * tau - 0.201334f - 0.015728f * tau * tau;
    } else {
        c[1] = 0.338172f / tau - 0.364661f - 0.0366351f / (tau * tau);
        c[2] = 1.01164f / tau - 1.06871f - 0.122627f / (tau * tau);
        c[3] = 1.76415f * tau + 0.0696709f - 5.46103f * tau * tau * tau;
        c[4] = 0.918656f * tau - 0.142734f - 2.00749f * tau * tau * tau;
    }
}

// The ten breakpoints along the first ratio, common to both charts.
constexpr float kChartX[10] = {1.5f, 2.0f, 2.5f, 3.0f, 3.5f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f};

// Knuckle correction charts of the flanged-and-flued joint: the factor on
// the flexible element spring rate of TEMA RCB-8 for a knuckle against the
// sharp-cornered plate, by knuckle radius over thickness (x) and over flange
// width (y). [chart][a][b]: chart, row by X(a), column by Y(b).
constexpr float kKnuckleFactor[2][10][10] = {
    {
        // First chart: both knuckles.
        {1.15f, 1.16f, 1.18f, 1.19f, 1.20f, 1.205f, 1.21f, 1.215f, 1.22f, 1.23f},
        {1.15f, 1.165f, 1.20f, 1.22f, 1.25f, 1.275f, 1.30f, 1.31f, 1.32f, 1.33f},
        {1.15f, 1.18f, 1.22f, 1.28f, 1.32f, 1.35f, 1.38f, 1.40f, 1.41f, 1.43f},
        {1.15f, 1.21f, 1.27f, 1.33f, 1.39f, 1.41f, 1.45f, 1.50f, 1.54f, 1.56f},
        {1.16f, 1.22f, 1.30f, 1.39f, 1.43f, 1.48f, 1.55f, 1.58f, 1.61f, 1.65f},
        {1.17f, 1.23f, 1.34f, 1.41f, 1.50f, 1.58f, 1.62f, 1.68f, 1.73f, 1.80f},
        {1.18f, 1.30f, 1.39f, 1.50f, 1.61f, 1.70f, 1.80f, 1.88f, 1.96f, 2.05f},
        {1.19f, 1.31f, 1.43f, 1.58f, 1.72f, 1.84f, 1.99f, 2.10f, 2.22f, 2.35f},
        {1.20f, 1.32f, 1.47f, 1.65f, 1.82f, 2.00f, 2.18f, 2.35f, 2.50f, 2.67f},
        {1.21f, 1.34f, 1.52f, 1.72f, 1.92f, 2.15f, 2.37f, 2.59f, 2.80f, 3.00f},
    },
    {
        // Second chart: one knuckle.
        {1.03f, 1.085f, 1.09f, 1.10f, 1.10f, 1.09f, 1.08f, 1.07f, 1.05f, 1.02f},
        {1.03f, 1.105f, 1.13f, 1.14f, 1.15f, 1.15f, 1.14f, 1.14f, 1.13f, 1.12f},
        {1.04f, 1.12f, 1.15f, 1.17f, 1.19f, 1.20f, 1.20f, 1.20f, 1.20f, 1.18f},
        {1.05f, 1.14f, 1.18f, 1.21f, 1.23f, 1.24f, 1.25f, 1.26f, 1.27f, 1.26f},
        {1.06f, 1.16f, 1.21f, 1.25f, 1.27f, 1.29f, 1.31f, 1.315f, 1.32f, 1.32f},
        {1.07f, 1.17f, 1.23f, 1.28f, 1.31f, 1.34f, 1.36f, 1.37f, 1.38f, 1.39f},
        {1.08f, 1.20f, 1.28f, 1.34f, 1.40f, 1.43f, 1.47f, 1.49f, 1.51f, 1.53f},
        {1.10f, 1.22f, 1.32f, 1.41f, 1.48f, 1.53f, 1.58f, 1.62f, 1.65f, 1.67f},
        {1.11f, 1.25f, 1.36f, 1.47f, 1.57f, 1.64f, 1.70f, 1.76f, 1.79f, 1.82f},
        {1.12f, 1.27f, 1.40f, 1.53f, 1.64f, 1.74f, 1.83f, 1.90f, 1.95f, 1.99f},
    },
};

struct Chart {
    float y[10];
    const float (&t)[10][10];  // t[a][b]: row by X(a), column by Y(b)
    float upper;               // largest value the chart answers
    MasterArray flag;
};
constexpr Chart kChart1{
    {0.05f, 0.10f, 0.15f, 0.20f, 0.25f, 0.30f, 0.35f, 0.40f, 0.45f, 0.50f}, kKnuckleFactor[0], 3.0f, ZARR19};
constexpr Chart kChart2{
    {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f}, kKnuckleFactor[1], 2.0f, ZARR20};

// Bracketing breakpoints (1-based lo, hi) of v within its ten breakpoints.
void bracket(const float* points, float v, int& lo, int& hi) {
    if (v == points[0]) {
        lo = 1, hi = 2;
        return;
    }
    if (v == points[9]) {
        lo = 9, hi = 10;
        return;
    }
    lo = 1;
    for (int a = 1; a <= 10; ++a)
        if (points[a - 1] < v) lo = a;
    lo = std::min(lo, 9);
    hi = lo + 1;
}

float interpolate(const Chart& c, float x, float y) {
    int alo, ahi, blo, bhi;
    bracket(kChartX, x, alo, ahi);
    bracket(c.y, y, blo, bhi);
    auto along_y = [&](int a) {
        const float hi_v = c.t[a - 1][bhi - 1], lo_v = c.t[a - 1][blo - 1];
        return hi_v - (c.y[bhi - 1] - y) * (hi_v - lo_v) / (c.y[bhi - 1] - c.y[blo - 1]);
    };
    const float va = along_y(alo), vb = along_y(ahi);
    return vb - (kChartX[ahi - 1] - x) * (vb - va) / (kChartX[ahi - 1] - kChartX[alo - 1]);
}

void look_up(const Chart& c, float x, float y, float& value) {
    put(c.flag(kJoint), 0.0f);
    const bool x_in = x >= kChartX[0] && x <= kChartX[9];
    const bool y_in = y >= c.y[0] && y <= c.y[9];
    if (x_in && y_in) {
        value = interpolate(c, x, y);
    } else {
        put(c.flag(kJoint), 1.0f);
        if (!(y > c.y[9]) && !x_in && !std::isnan(x)) {
            // Beyond the chart's ratios the factor takes its bounds.
            value = x < kChartX[0] ? 1.0f : 3.0f;
        } else {
            // Above the chart, or below it within its first ratios: the
            // nearest chart point (a NaN ratio counts as the chart's first).
            const float xc = std::isnan(x) ? kChartX[0] : std::clamp(x, kChartX[0], kChartX[9]);
            const float yc = std::isnan(y) ? c.y[0] : std::clamp(y, c.y[0], c.y[9]);
            value = interpolate(c, xc, yc);
        }
    }
    value = std::clamp(value, 1.0f, c.upper);
}

// Short-element factor of a cylinder shorter than 0.075 Di.
float short_factor(float z) {
    if (!(z < 0.075f)) return 1.0f;
    return 0.961f - 11.293f * z + 450.903f * z * z - 5647.0f * z * z * z + 23140.0f * z * z * z * z;
}

// The degenerate conditions that leave the analysis nothing to divide by.
int degenerate_reason(float tj, float Ej, float t1, float E1, float t2, float E2, float R1, float R2) {
    if (!(tj > 0.0f) || !(Ej > 0.0f) || !(t1 > 0.0f) || !(E1 > 0.0f) || !(t2 > 0.0f) || !(E2 > 0.0f)) return 1;
    if (!(R1 > 0.0f) || !(R2 > R1)) return 2;
    return 0;
}

// A degenerate condition carries no stresses, whatever an earlier pass left.
void report_degenerate(int reason, float case_selector) {
    for (int i = 1; i <= kCases; ++i) {
        for (int j = 1; j <= 3; ++j) word(tjw::plate_stress(j, i)) = 0.0f;
        for (int k = 1; k <= 2; ++k) {
            word(tjw::junction_stress(k, i)) = 0.0f;
            for (int m = 1; m <= 2; ++m) word(tjw::hoop_stress(m, k, i)) = 0.0f;
        }
    }
    const float saved = CURRENT_COMPONENT();
    CURRENT_COMPONENT() = static_cast<float>(kJoint);
    B_MESSAG(kThickJointDegenerate, msg::kWarning, 0, 0, 0, static_cast<float>(reason), case_selector, 0.0f,
             0.0f);
    CURRENT_COMPONENT() = saved;
}

}  // namespace

void B_EXJTB1(const float& x, const float& y, float& value) { look_up(kChart1, x, y, value); }
void B_EXJTB2(const float& x, const float& y, float& value) { look_up(kChart2, x, y, value); }

void B_EXJCRV(float& Kc) {
    put_word(tjw::kSecondValue, 0.0f);
    put_word(tjw::kThirdValue, 0.0f);
    const float tj = word(tjw::kJointThickness), ri = word(tjw::kInnerKnuckle), ro = word(tjw::kOuterKnuckle);
    const float t1 = word(tjw::kT1), t2 = word(tjw::kT2), Di = word(tjw::kShellInside);
    const float ra = ri + tj / 2.0f, rb = ro + tj / 2.0f, b = word(tjw::kR2) - word(tjw::kR1);
    put_word(tjw::kRa, ra);
    put_word(tjw::kRb, rb);
    put_word(tjw::kWidth, b);
    put_word(tjw::kL1Ratio, word(tjw::kL1) / Di);
    put_word(tjw::kL2Ratio, word(tjw::kL2) / Di);
    put_word(tjw::kRaT1, ra / t1);
    put_word(tjw::kRbT2, rb / t2);
    put_word(tjw::kRaB, ra / b);
    put_word(tjw::kRbB, rb / b);
    put_word(tjw::kDiTj, Di / tj);
    const float k1 = short_factor(word(tjw::kL1Ratio)), k2 = short_factor(word(tjw::kL2Ratio));
    put_word(tjw::kShortFactor1, k1);
    put_word(tjw::kShortFactor2, k2);
    // Shell factors of the knuckle against the plate, by Di / tj.
    const float v = Di / tj;
    const float F1 = v >= 160.0f ? 2.92f * std::pow(v, -0.211f) : 4.3f * std::pow(v, -0.287f);
    const float F2 = v >= 160.0f ? 1.86f * std::pow(v, -0.122f) : 2.13f * std::pow(v, -0.149f);
    put_word(tjw::kShellFactor1, F1);
    put_word(tjw::kShellFactor2, F2);
    // Each chart point is kept with its arguments, so the report shows what was
    // looked up: radius r + t/2, r/t and r/(R2 - R1), and the chart value.
    put_word(tjw::kCurveThickness, tj);
    auto point = [&](int radius_word, int x_word, int y_word, float r) {
        put_word(radius_word, r);
        put_word(x_word, r / tj);
        put_word(y_word, r / b);
    };
    float first = 0.0f, second = 0.0f, third = 0.0f;
    if (ri > 0.0f && ro > 0.0f && ri == ro) {
        point(tjw::kCurveRadius, tjw::kCurveX, tjw::kCurveY, ra);
        B_EXJTB1(ra / tj, ra / b, first);
        put_word(tjw::kCurveValue, first);
        Kc = F1 * first * k1 * k2;
    } else if (ri > 0.0f && ro > 0.0f) {
        // Chart 1 at the inner knuckle, scaled by the chart-2 ratio outer / inner.
        point(tjw::kCurveRadius, tjw::kCurveX, tjw::kCurveY, ra);
        point(tjw::kSecondRadius, tjw::kSecondX, tjw::kSecondY, rb);
        point(tjw::kThirdRadius, tjw::kThirdX, tjw::kThirdY, ra);
        B_EXJTB1(ra / tj, ra / b, first);
        B_EXJTB2(rb / tj, rb / b, second);
        B_EXJTB2(ra / tj, ra / b, third);
        put_word(tjw::kCurveValue, first);
        put_word(tjw::kSecondValue, second);
        put_word(tjw::kThirdValue, third);
        Kc = F1 * first * second * k1 * k2 / third;
    } else if (ro > 0.0f) {
        point(tjw::kCurveRadius, tjw::kCurveX, tjw::kCurveY, rb);
        B_EXJTB2(rb / tj, rb / b, first);
        put_word(tjw::kCurveValue, first);
        Kc = F2 * first * k1 * k2;
    } else if (ri > 0.0f) {
        // Inner knuckle only: the two charts' factors combined as springs.
        point(tjw::kCurveRadius, tjw::kCurveX, tjw::kCurveY, ra);
        point(tjw::kSecondRadius, tjw::kSecondX, tjw::kSecondY, ra);
        B_EXJTB1(ra / tj, ra / b, first);
        B_EXJTB2(ra / tj, ra / b, second);
        put_word(tjw::kCurveValue, first);
        put_word(tjw::kSecondValue, second);
        Kc = F1 * first * F2 * second * k1 * k2 / (F2 * second - F1 * first + F1 * first * F2 * second);
    } else {
        Kc = k1 * k2;
    }
    put_word(tjw::kKnuckleFactor, Kc);
}

namespace {

// 1. The load cases: pressure P(i) and load pressure W(i) of the seven cases.
struct LoadCases {
    float P[kCases + 1];
    float W[kCases + 1];
};

// The analysis's inputs, as the steps use them.
struct JointInputs {
    float Ds, ts, Es, Dj, tj, Ej, to, ri, ro, li, lo, Ls, lx, Eo, P, Wt1, Wtp, Wsp, Wt2, case_selector;
};

// The trace line of one analysis, formatted as "%g" formats (to_chars gives
// the same text without the printf machinery). The design loop analyses the
// same joints again and again, the new and the corroded one in turn: the last
// two lines are kept with the bits of the two values they show, and forgotten
// by the run reset.
struct TraceLine {
    std::uint32_t tj_bits = 0, dj_bits = 0;
    std::size_t length = 0;  // 0: none kept
    char text[96] = {};
};
TraceLine LAST_TRACES[2];
int OLDER_TRACE = 0;  // the line a new one replaces
const RunReset reset_last_trace{[] {
    LAST_TRACES[0] = LAST_TRACES[1] = {};
    OLDER_TRACE = 0;
}};

void trace_analysis(float tj, float Dj) {
    const auto bits = [](float v) {
        std::uint32_t b = 0;
        std::memcpy(&b, &v, sizeof b);
        return b;
    };
    const auto shows = [&](const TraceLine& t) {
        return t.length != 0 && t.tj_bits == bits(tj) && t.dj_bits == bits(Dj);
    };
    TraceLine* line = shows(LAST_TRACES[0]) ? &LAST_TRACES[0] : shows(LAST_TRACES[1]) ? &LAST_TRACES[1] : nullptr;
    if (line == nullptr) {
        line = &LAST_TRACES[OLDER_TRACE];
        OLDER_TRACE = 1 - OLDER_TRACE;
        TraceLine& t = *line;
        constexpr std::string_view kHead = " B_EXJANA - TEMA expansion joint, Thk and OD: ";
        char* const end = t.text + sizeof t.text;
        char* at = std::copy(kHead.begin(), kHead.end(), t.text);
        at = std::to_chars(at, end, static_cast<double>(tj), std::chars_format::general, 6).ptr;
        *at++ = ' ';
        at = std::to_chars(at, end, static_cast<double>(Dj), std::chars_format::general, 6).ptr;
        t.length = static_cast<std::size_t>(at - t.text);
        t.tj_bits = bits(tj);
        t.dj_bits = bits(Dj);
    }
    send_trace(3, std::string_view(line->text, line->length));
}

// 1. Inputs and the load cases.
LoadCases load_cases(const JointInputs& in, float joints) {
    word(tjw::kJointThickness) = in.tj;
    word(tjw::kShellThickness) = in.ts;
    word(tjw::kOuterThickness) = in.to;
    word(tjw::kJointDiameter) = in.Dj;
    word(tjw::kShellDiameter) = in.Ds;
    word(tjw::kInnerKnuckle) = in.ri;
    word(tjw::kOuterKnuckle) = in.ro;
    word(tjw::kInnerFlange) = in.li;
    word(tjw::kOuterFlange) = in.lo;
    word(tjw::kExtension) = in.lx;
    word(tjw::kShellLength) = in.Ls;
    word(tjw::kPressure) = in.P;
    word(tjw::kWt1) = in.Wt1;
    word(tjw::kWtp) = in.Wtp;
    word(tjw::kWsp) = in.Wsp;
    word(tjw::kWt2) = in.Wt2;
    word(tjw::kSpringRate) = 0.0f;
    word(tjw::kJoints) = joints;
    const float P = in.P, Wtp = in.Wtp, Wsp = in.Wsp;
    LoadCases c{{0, 0, P, 0, P, P, 0, P}, {}};
    const float dt = in.Wt1 - in.Wt2;
    const float W[kCases + 1] = {0, -Wtp, Wsp, dt, dt + Wsp, Wsp - Wtp, dt - Wtp, dt + Wsp - Wtp};
    std::copy(W, W + kCases + 1, c.W);
    if (RAW_INPUT(in::kUserLoadCases) == 2.0f && RAW_INPUT(in::kTestConditionDesign) != 2.0f) {
        // Tube-pressure terms of the governing temperature cases.
        const int t = in.case_selector == 4.0f ? 2 : 1;
        const int s = whole_int(in.case_selector);
        c.P[5] = TS_DIFFEXP(tsdx::kCase5Pressure);
        c.P[7] = TS_DIFFEXP(tsdx::kCase7Pressure);
        c.W[1] = -TS_DIFFEXP(tsdx::table_word(tsdx::kTable1, t, s));
        c.W[5] = Wsp - TS_DIFFEXP(tsdx::table_word(tsdx::kTable3, t, s));
        c.W[6] = dt - TS_DIFFEXP(tsdx::table_word(tsdx::kTable2, t, s));
        c.W[7] = dt + Wsp - TS_DIFFEXP(tsdx::table_word(tsdx::kTable4, t, s));
    }
    for (int i = 1; i <= kCases; ++i) {
        word(tjw::load(i)) = c.W[i];
        word(tjw::pressure(i)) = c.P[i];
    }
    return c;
}

// 2. and 3. The two cylinders (k = 1 inner, 2 outer; index 0 unused): mean
// radius R, thickness T, modulus E, rigidity D, beta, length L within the
// decay length and distance a from the plate to the end of the knuckle and
// straight flange; D3 the plate's rigidity.
struct Elements {
    float R[3], T[3], E[3], D[3], B[3], L[3], A[3];
    float D3;
};

// 2. Elements: the knuckle's straight flange where there is a knuckle.
// 3. Geometry: mean radii, lengths within the decay length 2 sqrt(R t),
// beta = 1.285 / sqrt(R t) and D = E t^3 / (12 (1 - nu^2)) = 0.0916 E t^3 for nu = 0.3.
// 0, or the degenerate condition that leaves nothing to divide by.
int element_geometry(const JointInputs& in, Elements& e) {
    const float tj = in.tj, ri = in.ri, ro = in.ro, Ej = in.Ej;
    const float E1 = ri > 0.0f ? Ej : in.Es, t1 = ri > 0.0f ? tj : in.ts;
    const float E2 = ro > 0.0f ? Ej : in.Eo, t2 = ro > 0.0f ? tj : in.to;
    const float Di = in.Ds - 2.0f * in.ts;
    const float R1 = (Di + t1) / 2.0f, R2 = (in.Dj - t2) / 2.0f;
    const float a1 = in.li + ri + tj / 2.0f, a2 = in.lo + ro + tj / 2.0f;
    word(tjw::kShellInside) = Di;
    word(tjw::kT1) = t1;
    word(tjw::kT2) = t2;
    word(tjw::kR1) = R1;
    word(tjw::kR2) = R2;
    word(tjw::kA1) = a1;
    word(tjw::kA2) = a2;
    if (const int reason = degenerate_reason(tj, Ej, t1, E1, t2, E2, R1, R2)) return reason;
    const float decay1 = 2.0f * std::sqrt(R1 * t1), decay2 = 2.0f * std::sqrt(R2 * t2);
    word(tjw::kDecay1) = decay1;
    word(tjw::kDecay2) = decay2;
    const float L1 = std::min(a1 + in.Ls, decay1), L2 = std::min(a2 + in.lx, decay2);
    const float beta1 = 1.285f / std::sqrt(R1 * t1), beta2 = 1.285f / std::sqrt(R2 * t2);
    const float D1 = 0.0916f * E1 * t1 * t1 * t1, D2 = 0.0916f * E2 * t2 * t2 * t2;
    const float D3 = 0.0916f * Ej * tj * tj * tj;
    word(tjw::kL1) = L1;
    word(tjw::kL2) = L2;
    word(tjw::kBeta1) = beta1;
    word(tjw::kBeta2) = beta2;
    word(tjw::kD1) = D1;
    word(tjw::kD2) = D2;
    word(tjw::kD3) = D3;
    e = {{0, R1, R2}, {0, t1, t2}, {0, E1, E2}, {0, D1, D2}, {0, beta1, beta2}, {0, L1, L2}, {0, a1, a2}, D3};
    return 0;
}

// 4. Beam functions of each cylinder at x = beta L.
struct BeamFunctions {
    double fa[3], fb[3], fe[3], ff[3], fg[3];
};

BeamFunctions beam_functions(const Elements& e) {
    BeamFunctions b{};
    for (int k = 1; k <= 2; ++k) {
        const double x = static_cast<double>(e.B[k]) * e.L[k];
        put_word(tjw::beta_length(k), static_cast<float>(x));
        b.fa[k] = std::sin(x) * std::sinh(x);
        b.fb[k] = std::cos(x) * std::cosh(x);
        const double s = std::sinh(x) + std::sin(x);
        put_word(tjw::beam_a(k), limited(b.fa[k]));
        put_word(tjw::beam_b(k), b.fb[k] == 0.0 ? 0.0f : limited(b.fb[k]));
        put_word(tjw::beam_s(k), limited(s));
        if (s != 0.0) {
            b.fe[k] = (std::cosh(x) + std::cos(x)) / s;
            b.ff[k] = (std::sinh(x) - std::sin(x)) / s;
            b.fg[k] = (std::cosh(x) - std::cos(x)) / s;
            put_word(tjw::beam_e(k), static_cast<float>(b.fe[k]));
            put_word(tjw::beam_f(k), static_cast<float>(b.ff[k]));
            put_word(tjw::beam_g(k), static_cast<float>(b.fg[k]));
        }
    }
    return b;
}

// 5. Edge rigidity factors chi(k) of the cylinder against the joint.
void edge_rigidity(const JointInputs& in, const Elements& e, float chi[3]) {
    for (int k = 1; k <= 2; ++k) {
        const float lam0 = e.A[k] / std::sqrt(e.R[k] * e.T[k]);
        const float tau = (k == 1 ? in.ts : in.to) / e.T[k];
        const float eps = k == 1 ? e.E[1] / in.Es : (in.Eo > 0.0f ? e.E[2] / in.Eo : 0.0f);
        float c[5];
        edge_coefficients(tau, c);
        const float lam = std::max(lam0, 0.4f);
        float f = 0.0f;
        if (eps > 0.0f)
            f = (c[2] / (lam * lam) - c[3] / (lam * lam * lam) + c[4] / (lam * lam * lam * lam) - c[1]) /
                std::pow(eps, 0.2f);
        f = std::clamp(f, -174.0f, 174.0f);
        chi[k] = (tau == 1.0f && eps == 1.0f) ? 1.0f : std::pow(kE, f);
        put_word(tjw::lambda(k), lam);
        put_word(tjw::tau(k), tau);
        put_word(tjw::epsilon(k), eps);
        for (int j = 1; j <= 4; ++j) put_word(tjw::coeff(j, k), c[j]);
        put_word(tjw::coeff(5, k), f);
        put_word(tjw::rigidity(k), chi[k]);
    }
}

// 6. Plate influence coefficients of the annular plate.
struct PlateInfluence {
    float g1, g2, psi, kappa, lnk, A11, A12, A13, A21, A22, A23, delta;
};

PlateInfluence plate_influence(const Elements& e, const BeamFunctions& b, const float chi[3]) {
    const float R1 = e.R[1], R2 = e.R[2], D3 = e.D3;
    const double* fe = b.fe;
    const double* ff = b.ff;
    const double* fg = b.fg;
    const float g1 = static_cast<float>(chi[1] / (e.D[1] * e.B[1]) * (fg[1] - ff[1] * ff[1] / (2.0 * fe[1])));
    const float g2 = static_cast<float>(chi[2] / (e.D[2] * e.B[2]) * (fg[2] - ff[2] * ff[2] / (2.0 * fe[2])));
    const float psi = R1 * R1 / (R2 * R2 - R1 * R1), kappa = R2 / R1, lnk = std::log(kappa);
    const float A11 = -R1 * psi * (1.428f * kappa * kappa + 0.769f) / D3;
    const float A12 = 2.2f * R1 * psi * kappa * kappa / D3;
    const float A13 = -R1 * R1 * (lnk * (psi * (3.714f * kappa * kappa + 2.0f) + 2.0f) + 1.538f) / (4.0f * D3);
    const float A21 = -2.2f * R2 * psi / D3;
    const float A22 = R2 * psi * (0.769f * kappa * kappa + 1.428f) / D3;
    const float A23 = -R1 * R2 * (5.714f * psi * lnk + 1.538f) / (4.0f * D3);
    const float delta = (A11 - g1) * (A22 + g2) - A12 * A21;
    put_word(tjw::kG1, g1);
    put_word(tjw::kG2, g2);
    put_word(tjw::kPsi, psi);
    put_word(tjw::kKappa, kappa);
    put_word(tjw::kA11, A11);
    put_word(tjw::kA12, A12);
    put_word(tjw::kA13, A13);
    put_word(tjw::kA21, A21);
    put_word(tjw::kA22, A22);
    put_word(tjw::kA23, A23);
    put_word(tjw::kDelta, delta);
    return {g1, g2, psi, kappa, lnk, A11, A12, A13, A21, A22, A23, delta};
}

// 7. Spring-rate terms.
struct SpringTerms {
    float u1, u2, w1, w2, w3, rho, lnr, s2, s3;
};

SpringTerms spring_terms(const Elements& e, const PlateInfluence& a) {
    const float R1 = e.R[1], R2 = e.R[2], psi = a.psi, kappa = a.kappa, lnk = a.lnk;
    const float u1 = (a.A12 * a.A23 - a.A13 * a.A22 - a.A13 * a.g2) / a.delta;
    const float u2 = (a.A13 * a.A21 - a.A11 * a.A23 + a.A23 * a.g1) / a.delta;
    const float w1 = 0.385f * R1 * R1 + 1.429f * psi * R2 * R2 * lnk;
    const float w2 = (-0.385f - 1.429f * psi * lnk) * R2 * R2;
    const float w3 = 0.25f * R1 * R2 * R2 * (1.269f / (psi * kappa * kappa) + 3.714f * psi * lnk * lnk);
    const float rho = R1 / R2, lnr = std::log(rho);
    const float q = std::pow(rho, 4.0f) / (1.0f - rho * rho) * lnr;
    const float s1 = 0.51f - 0.635f * rho * rho + q;
    const float s2 = 0.635f * (1.0f - rho * rho) + q;
    const float s3 = 2.357f * rho * rho + 3.714f * q;
    put_word(tjw::kU1, u1);
    put_word(tjw::kU2, u2);
    put_word(tjw::kW1, w1);
    put_word(tjw::kW2, w2);
    put_word(tjw::kW3, w3);
    put_word(tjw::kRho, rho);
    put_word(tjw::kQ, q);
    put_word(tjw::kS1, s1);
    put_word(tjw::kS2, s2);
    put_word(tjw::kS3, s3);
    return {u1, u2, w1, w2, w3, rho, lnr, s2, s3};
}

// 8. Spring rate: one flexible element K, the n joints' 2 n elements in series.
void spring_rate(const Elements& e, const SpringTerms& s, float joints, float& Kc) {
    B_EXJCRV(Kc);
    Kc = std::clamp(Kc, 1.0f, 3.0f);
    const float K = std::fabs(kTwoPi * e.R[1] * e.D3 * Kc / (s.u1 * s.w1 + s.u2 * s.w2 + s.w3));
    put_word(tjw::kElementRate, K);
    put_word(tjw::kSpringRate, K / (2.0f * joints));
}

// 9. The two stations (m = 1 at the plate, 2 at the end of the knuckle and
// straight flange) of each cylinder: x, xi = beta (L - x) and the beam
// functions there, the same in every load case.
struct Station {
    float x;
    double xi, sin, sinh, cos, cosh;
};
struct Stations {
    Station at[3][3];  // [m][k]
    double C[3];       // fa^2 + fb^2 of cylinder k
};

Stations stations(const Elements& e, const BeamFunctions& b) {
    Stations s{};
    for (int k = 1; k <= 2; ++k) {
        s.C[k] = b.fa[k] * b.fa[k] + b.fb[k] * b.fb[k];
        for (int m = 1; m <= 2; ++m) {
            Station& st = s.at[m][k];
            st.x = m == 1 ? e.L[k] : e.A[k];
            st.xi = static_cast<double>(e.B[k]) * (e.L[k] - st.x);
            st.sin = std::sin(st.xi);
            st.sinh = std::sinh(st.xi);
            st.cos = std::cos(st.xi);
            st.cosh = std::cosh(st.xi);
        }
    }
    return s;
}

// 9. The plate of load case i: edge force N, growths, edge moments M1 and
// M2, the plate constants C1..C4 and the bending stress at its three points.
struct PlateCase {
    float N, M1, M2;
};

PlateCase plate_case(int i, float p, float Wi, float tj, const Elements& e, const BeamFunctions& b,
                     const PlateInfluence& a, const SpringTerms& s, const float edge_logs[3]) {
    const float R1 = e.R[1], R2 = e.R[2], D3 = e.D3, beta1 = e.B[1], beta2 = e.B[2];
    const float psi = a.psi, kappa = a.kappa, rho = s.rho, lnr = s.lnr, s2 = s.s2, s3 = s.s3;
    const float A12 = a.A12, A13 = a.A13, A21 = a.A21, A22 = a.A22, A23 = a.A23, g1 = a.g1, g2 = a.g2;
    const float A11 = a.A11, delta = a.delta;
    const float N = 0.5f * R1 * Wi;
    const float y1 = (p * R1 * R1 - 0.3f * R1 * N) / (e.E[1] * e.T[1]);
    const float y2 = (p * R2 * R2 - 0.3f * (R1 * N + 0.5f * (R2 * R2 - R1 * R1) * p)) / (e.E[2] * e.T[2]);
    const float load_factor = p * R2 * R2 * R2 / (8.0f * D3);
    const float m1 = load_factor * (-2.0f * rho * s2 - s3 / rho - 0.5f * rho * rho * rho -
                                    2.0f * rho * rho * rho * lnr);
    const float m2 = load_factor * (-2.0f * s2 - s3 + 0.5f - rho * rho);
    const float outer_term = static_cast<float>(beta2 * b.ff[2] * y2 / b.fe[2]);
    const float M1 = ((A22 + g2) * (-m1 - N * A13 - beta1 * y1) + A12 * (N * A23 + m2 - outer_term)) / delta;
    const float M2 = ((g1 - A11) * (m2 + N * A23 - outer_term) + A21 * (N * A13 + m1 + beta1 * y1)) / delta;
    const float C1 = psi * kappa * kappa * M2 - psi * M1 + 0.65f * R1 * psi * N * lnr -
                     p * (0.325f * s2 * R2 * R2 + 0.4125f * R1 * R1);
    const float C2 = R2 * R2 * (psi * M1 - psi * M2 - 0.65f * R1 * psi * N * lnr + 0.0875f * s3 * p * R2 * R2);
    const float C3 = 0.206f * p;
    const float C4 = 0.65f * R1 * (N - 0.5f * R1 * p);
    word(tjw::force(i)) = N;
    word(tjw::growth1(i)) = y1;
    word(tjw::growth2(i)) = y2;
    word(tjw::plate_m1(i)) = m1;
    word(tjw::plate_m2(i)) = m2;
    word(tjw::moment1(i)) = M1;
    word(tjw::moment2(i)) = M2;
    word(tjw::plate_c(1, i)) = C1;
    word(tjw::plate_c(2, i)) = C2;
    word(tjw::plate_c(3, i)) = C3;
    word(tjw::plate_c(4, i)) = C4;

    // Plate stress points: both edges and, under pressure, the radius of
    // the largest moment, a root of dM/dr = 0 (2 C3 r^4 + C4 r^2 - 2 C2 = 0).
    float r3 = 0.0f;
    if (p != 0.0f) {
        r3 = R2;
        const float d = C4 * C4 + 16.0f * C3 * C2;
        if (d > 0.0f) {
            const float zminus = (-C4 - std::sqrt(d)) / (4.0f * C3);
            const float zplus = (-C4 + std::sqrt(d)) / (4.0f * C3);
            auto inside = [&](float z) {
                if (!(z > 0.0f)) return 0.0f;
                const float r = std::sqrt(z);
                return (r >= R1 && r <= R2) ? r : 0.0f;
            };
            if (const float r = inside(zminus); r > 0.0f) r3 = r;
            else if (const float r = inside(zplus); r > 0.0f) r3 = r;
        }
    }
    const float radii[4] = {0, R1, R2, r3};
    for (int j = 1; j <= 3; ++j) {
        const float r = radii[j];
        word(tjw::radius(j, i)) = r;
        word(tjw::plate_stress(j, i)) =
            r > 0.0f ? 6.0f / (tj * tj) * (C1 + C2 / (r * r) + C3 * r * r + C4 * (j < 3 ? edge_logs[j] : std::log(r / R2)))
                     : 0.0f;
    }
    return {N, M1, M2};
}

// 9. What each station of the cylinders keeps through the load cases: the
// wall t there and the factor R / (E t) of its free growth; with the words of
// the elements and stations, written once.
struct StationWalls {
    float t[3][3];       // [m][k]
    float factor[3][3];  // R / (E t) where t > 0
};

StationWalls station_walls(const JointInputs& in, const Elements& e, const Stations& st) {
    StationWalls sw{};
    for (int k = 1; k <= 2; ++k) {
        word(tjw::elem_r(k)) = e.R[k];
        word(tjw::elem_t(k)) = e.T[k];
        word(tjw::elem_e(k)) = e.E[k];
        word(tjw::elem_d(k)) = e.D[k];
        word(tjw::elem_beta(k)) = e.B[k];
        word(tjw::elem_l(k)) = e.L[k];
        const float own = k == 1 ? in.ts : in.to, beyond = k == 1 ? in.Ls : in.lx;
        for (int m = 1; m <= 2; ++m) {
            const Station& s = st.at[m][k];
            const float x = s.x;
            word(tjw::station(m, k)) = x;
            word(tjw::xi(m, k)) = static_cast<float>(s.xi);
            float t = own;
            if (e.L[k] - x > beyond) t = e.T[k];
            else if (e.L[k] - x == beyond) t = std::min(own, e.T[k]);
            if (k == 2 && !(t > 0.0f)) t = in.tj;
            sw.t[m][k] = t;
            if (t > 0.0f) sw.factor[m][k] = e.R[k] / (e.E[k] * t);
        }
    }
    return sw;
}

// 9. Hoop stresses of the cylinders of load case i at the two stations, and
// the junction stresses.
void cylinder_case(int i, float p, const PlateCase& plate, const JointInputs& in, const Elements& e,
                   const BeamFunctions& b, const Stations& st, const StationWalls& sw, const float chi[3]) {
    const float R1 = e.R[1], R2 = e.R[2], N = plate.N, tj = in.tj;
    const float Mk[3] = {0, plate.M1, plate.M2};
    const float Nk[3] = {0, N, N * R1 / R2 + (R2 * R2 - R1 * R1) / (2.0f * R2) * p};
    for (int k = 1; k <= 2; ++k) {
        word(tjw::elem_m(k)) = Mk[k];
        const double Ck = st.C[k];
        const double edge = static_cast<double>(Mk[k]) /
                            (2.0 * static_cast<double>(e.B[k]) * e.B[k] * chi[k] * e.D[k]);
        for (int m = 1; m <= 2; ++m) {
            const Station& s = st.at[m][k];
            float w = 0.0f;
            if (sw.t[m][k] > 0.0f) w = sw.factor[m][k] * (p * e.R[k] - 0.3f * Nk[k]);
            const double M0 = (b.fb[k] * edge - b.fa[k] * w) / Ck;
            const double Q0 = (-b.fa[k] * edge - b.fb[k] * w) / Ck;
            const double wb = M0 * s.sin * s.sinh + Q0 * s.cos * s.cosh;
            word(tjw::free_growth(m, k, i)) = w;
            word(tjw::edge_m0(m, k, i)) = static_cast<float>(M0);
            word(tjw::edge_q0(m, k, i)) = static_cast<float>(Q0);
            word(tjw::bending_growth(m, k, i)) = static_cast<float>(wb);
            word(tjw::hoop_stress(m, k, i)) = static_cast<float>(e.E[k] * (w + wb) / e.R[k]);
        }
        const float tm = std::min(tj, e.T[k]);
        word(tjw::junction_stress(k, i)) = std::fabs(6.0f * Mk[k] / (tm * tm)) + std::fabs(Nk[k] / tm);
    }
}

// The results of the geometry steps 4 to 8 of one joint (and the stations of
// step 9), with the writes they made. They depend on the elements and on the
// inputs the key holds, not on the loads.
struct GeometryKey {
    float v[24];
};
struct GeometryTerms {
    bool valid = false;
    GeometryKey key{};
    BeamFunctions b{};
    float chi[3] = {};
    PlateInfluence a{};
    SpringTerms s{};
    Stations st{};
    float Kc = 0.0f;
    RecordedWrites writes;
};

GeometryKey geometry_key(const JointInputs& in, const Elements& e, float joints) {
    return {{e.R[1], e.R[2], e.T[1], e.T[2], e.E[1], e.E[2], e.D[1], e.D[2], e.B[1], e.B[2], e.L[1], e.L[2], e.A[1],
             e.A[2], e.D3, in.Ds, in.ts, in.to, in.Es, in.Eo, in.tj, in.ri, in.ro, joints}};
}

// The last few geometries (the new and the corroded joint, and a repeat with
// another outer element), compared bit for bit.
constexpr int kGeometriesKept = 4;
GeometryTerms GEOMETRIES[kGeometriesKept];
int NEXT_GEOMETRY = 0;
const RunReset reset_geometries{[] {
    for (GeometryTerms& t : GEOMETRIES) t.valid = false;
    NEXT_GEOMETRY = 0;
}};

const GeometryTerms* kept_geometry(const GeometryKey& key) {
    for (const GeometryTerms& t : GEOMETRIES)
        if (t.valid && std::memcmp(&t.key, &key, sizeof key) == 0) return &t;
    return nullptr;
}

}  // namespace

// The analysis in its steps: 1 inputs and load cases; 2 and 3 elements and
// geometry; 4 beam functions; 5 edge rigidity factors; 6 plate influence
// coefficients; 7 spring-rate terms; 8 spring rate; 9 the load cases (plate,
// then cylinders). A degenerate geometry ends it after step 3 or 6.
void B_EXJANA(const ThickJointAnalysisCall& call) {
    trace_analysis(call.tj, call.Dj);
    const JointInputs in{call.Ds, call.ts,  call.Es,  call.Dj,  call.tj,  call.Ej, call.to,
                         call.ri, call.ro,  call.li,  call.lo,  call.Ls,  call.lx, call.Eo,
                         call.P,  call.Wt1, call.Wtp, call.Wsp, call.Wt2, call.case_selector};
    const float joints = call.n > 0 ? static_cast<float>(call.n) : 1.0f;
    const LoadCases cases = load_cases(in, joints);
    Elements e{};
    if (const int reason = element_geometry(in, e)) {
        report_degenerate(reason, call.case_selector);
        call.Kc = 1.0f;
        return;
    }
    const GeometryKey key = geometry_key(in, e, joints);
    const GeometryTerms* g = kept_geometry(key);
    if (g != nullptr) {
        g->writes.replay();
        call.Kc = g->Kc;
    } else {
        GeometryTerms& t = GEOMETRIES[NEXT_GEOMETRY];
        NEXT_GEOMETRY = (NEXT_GEOMETRY + 1) % kGeometriesKept;
        t.valid = false;
        t.writes.count = 0;
        t.writes.overflow = false;
        RECORDING = &t.writes;
        t.b = beam_functions(e);
        edge_rigidity(in, e, t.chi);
        t.a = plate_influence(e, t.b, t.chi);
        if (t.a.delta == 0.0f || !std::isfinite(t.a.delta)) {
            RECORDING = nullptr;
            report_degenerate(3, call.case_selector);
            call.Kc = 1.0f;
            return;
        }
        t.s = spring_terms(e, t.a);
        spring_rate(e, t.s, joints, call.Kc);
        RECORDING = nullptr;
        t.st = stations(e, t.b);
        t.Kc = call.Kc;
        t.key = key;
        t.valid = !t.writes.overflow;
        g = &t;
    }
    // log(r / R2) at the plate's two edges, the same in every load case.
    const float edge_logs[3] = {0.0f, std::log(e.R[1] / e.R[2]), std::log(e.R[2] / e.R[2])};
    const StationWalls walls = station_walls(in, e, g->st);
    for (int i = 1; i <= kCases; ++i) {
        const PlateCase plate = plate_case(i, cases.P[i], cases.W[i], call.tj, e, g->b, g->a, g->s, edge_logs);
        cylinder_case(i, cases.P[i], plate, in, e, g->b, g->st, walls, g->chi);
    }
}
