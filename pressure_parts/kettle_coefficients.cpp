#include <cmath>
#include <initializer_list>

#include "pressure_parts/kettle_junction.h"
#include "report/interpolation.h"

namespace {

// Constants C_r of the curve fits of the junction coefficients at the
// thickness ratios n = t_c / t.
constexpr float kRatios[5] = {1.0f, 1.25f, 1.5f, 1.75f, 2.0f};

// The fits in the order of their columns kj::column(end, coefficient), one
// row per ratio of kRatios holding C1..C10 (C1..C11 for the rational fits).
constexpr float kTables[8][5][11] = {
    // A: large end, pressure moment k_MP.
    {
        {-3.065534f, 3.642747f, 0.810048f, -0.221192f, -0.081824f, 0.035052f, 0.025775f, -0.015413f, 0.002102f, -0.005587f},
        {-3.113501f, 3.708036f, 0.736679f, -0.239151f, -0.075734f, 0.083171f, 0.027432f, -0.015659f, 0.000993f, -0.013283f},
        {-3.140885f, 3.720338f, 0.623373f, -0.241393f, -0.056744f, 0.157222f, 0.027393f, -0.017311f, -0.0046f, -0.025609f},
        {-3.12985f, 3.674582f, 0.490738f, -0.224678f, -0.034581f, 0.240314f, 0.025163f, -0.019456f, -0.011145f, -0.039144f},
        {-3.115764f, 3.623956f, 0.360998f, -0.209963f, -0.013613f, 0.316184f, 0.023508f, -0.021796f, -0.017172f, -0.050859f},
    },
    // B: large end, pressure shear k_QP.
    {
        {-1.983852f, 2.410703f, 0.626443f, -0.119151f, -0.115841f, 0.122993f, 0.01216f, -0.016987f, 0.010919f, -0.016653f},
        {-1.911375f, 2.292069f, 0.47803f, -0.079165f, -0.074658f, 0.219247f, 0.00725f, -0.021607f, -0.003818f, -0.033814f},
        {-1.89364f, 2.25343f, 0.364794f, -0.075123f, -0.047032f, 0.282565f, 0.007505f, -0.024667f, -0.012439f, -0.0435f},
        {-1.852083f, 2.184549f, 0.251818f, -0.059024f, -0.024214f, 0.343492f, 0.006116f, -0.027144f, -0.018971f, -0.052435f},
        {-1.816642f, 2.126469f, 0.152468f, -0.048876f, -0.007486f, 0.390839f, 0.005632f, -0.029118f, -0.023076f, -0.058417f},
    },
    // C: large end, line-load moment k_MX.
    {
        {-5.697151f, 0.003838f, 0.476317f, -0.213157f, 2.233703f, 0.000032f, 0.002506f, -0.001663f, -0.212965f, 0.000138f, -0.106203f},
        {-5.727483f, 0.006762f, 0.471833f, -0.213004f, 2.258541f, 0.00001f, 0.003358f, -0.002079f, -0.216613f, -0.000108f, -0.106269f},
        {-5.893323f, 0.01244f, 0.46637f, -0.211065f, 2.335015f, -0.000006f, 0.004949f, -0.003105f, -0.224714f, -0.000721f, -0.107142f},
        {-6.159334f, 0.019888f, 0.461308f, -0.207037f, 2.449057f, -0.000008f, 0.007005f, -0.004687f, -0.235979f, -0.001597f, -0.108733f},
        {-6.532748f, 0.029927f, 0.45455f, -0.200411f, 2.60655f, -0.000004f, 0.009792f, -0.007017f, -0.25122f, -0.002797f, -0.110901f},
    },
    // D: large end, line-load shear k_QX.
    {
        {-4.774616f, 0.000461f, -0.002831f, -0.197117f, 1.982132f, 0.000069f, -0.000234f, -0.003536f, -0.202493f, -0.000088f, 0.001365f},
        {-5.125169f, 0.021875f, -0.055928f, -0.196848f, 2.156708f, -0.00045f, 0.000188f, -0.005341f, -0.223872f, -0.002426f, 0.012698f},
        {-5.556823f, 0.049082f, -0.127941f, -0.196204f, 2.378102f, -0.001077f, 0.000821f, -0.007738f, -0.251223f, -0.005428f, 0.027686f},
        {-6.11338f, 0.08413f, -0.225294f, -0.194732f, 2.668633f, -0.001821f, 0.001694f, -0.010934f, -0.287283f, -0.00944f, 0.047652f},
        {-6.8582f, 0.131374f, -0.361885f, -0.193588f, 3.069269f, -0.00276f, 0.002958f, -0.015089f, -0.337767f, -0.015045f, 0.075289f},
    },
    // E: small end, pressure moment k_MP.
    {
        {-9.615764f, 1.755095f, 3.937841f, -0.043572f, -1.035596f, -0.008908f, 0.003984f, 0.11527f, 0.013712f, -0.007031f},
        {-10.115298f, 1.858053f, 4.222547f, -0.053476f, -1.100505f, -0.033941f, 0.004388f, 0.121595f, 0.015269f, -0.006067f},
        {-11.531005f, 2.170806f, 4.872664f, -0.080011f, -1.213287f, -0.121942f, 0.005287f, 0.129218f, 0.022097f, -0.002848f},
        {-14.040332f, 2.762452f, 5.973215f, -0.13183f, -1.388782f, -0.288589f, 0.006975f, 0.139465f, 0.034632f, 0.003867f},
        {-18.457733f, 3.85989f, 7.92321f, -0.228146f, -1.685101f, -0.612009f, 0.010041f, 0.154368f, 0.059879f, 0.017109f},
    },
    // H: small end, pressure shear k_QP.
    {
        {0.02835f, 0.00002f, 0.001668f, 0.002987f, 0.001125f, 0.0f, 0.000001f, -0.000122f, -0.000181f, 0.000001f, -0.004724f},
        {0.207327f, 0.000007f, 0.003856f, 0.002885f, -0.00033f, 0.0f, -0.000001f, -0.00012f, -0.000139f, 0.000001f, -0.004417f},
        {0.376538f, -0.000008f, 0.005918f, 0.002781f, -0.001848f, 0.0f, -0.000003f, -0.000118f, -0.000106f, 0.000001f, -0.004128f},
        {0.532382f, -0.000023f, 0.007947f, 0.002709f, -0.002664f, 0.0f, -0.000005f, -0.000117f, -0.00009f, 0.000001f, -0.003847f},
        {0.682418f, -0.00004f, 0.009881f, 0.002632f, -0.003542f, 0.0f, -0.000006f, -0.000116f, -0.000079f, 0.000001f, -0.00357f},
    },
    // G: small end, line-load moment k_MX.
    {
        {-0.000792f, -0.000627f, -0.001222f, 0.142039f, 0.010704f, 0.000013f, -0.000006f, 0.009674f, 0.006254f, -0.000046f, 0.202195f},
        {0.000042f, -0.000327f, -0.001188f, 0.132463f, 0.009735f, 0.000006f, -0.000001f, 0.008839f, 0.005493f, 0.000011f, 0.208304f},
        {0.002412f, -0.000033f, -0.001079f, 0.125812f, 0.009802f, -0.000002f, -0.000006f, 0.00758f, 0.003701f, 0.000088f, 0.205169f},
        {0.005766f, 0.000236f, -0.000951f, 0.121877f, 0.010465f, -0.000009f, -0.000008f, 0.006261f, 0.001619f, 0.000171f, 0.197061f},
        {0.009868f, 0.000453f, -0.00086f, 0.120814f, 0.010928f, -0.000015f, -0.000008f, 0.005044f, 0.000381f, 0.00023f, 0.186547f},
    },
    // F: small end, line-load shear k_QX.
    {
        {-0.460579f, -0.002381f, -0.400925f, 0.00155f, -0.140077f, 0.000793f, -0.000219f, -0.019081f, 0.000384f, 0.000103f},
        {-0.444768f, 0.006711f, -0.376106f, -0.000672f, -0.129459f, 0.00195f, -0.000023f, -0.017115f, 0.000618f, 0.000006f},
        {-0.428659f, 0.013388f, -0.353464f, -0.002169f, -0.121074f, 0.002212f, 0.000098f, -0.015814f, 0.000739f, 0.000038f},
        {-0.412043f, 0.019509f, -0.331009f, -0.003562f, -0.113195f, 0.002168f, 0.000215f, -0.014699f, 0.000806f, 0.000102f},
        {-0.396046f, 0.026272f, -0.309046f, -0.005266f, -0.105461f, 0.00231f, 0.000374f, -0.013625f, 0.00086f, 0.000117f},
    },
};

// The constants of one fit, interpolated linearly to the ratio n (held at
// the end columns outside 1.0 .. 2.0).
void interpolate(const float (&table)[5][11], float n, int column) {
    for (int r = 0; r < 11; ++r) {
        float value = 0.0f;
        if (n <= kRatios[0]) {
            value = table[0][r];
        } else if (n >= kRatios[4]) {
            value = table[4][r];
        } else {
            for (int c = 0; c < 4; ++c) {
                if (n == kRatios[c + 1]) {
                    value = table[c + 1][r];
                    break;
                }
                if (n > kRatios[c] && n < kRatios[c + 1]) {
                    float x = n;
                    B_INTERP(kRatios[c], table[c][r], kRatios[c + 1], table[c + 1][r], x, value, interp::kLinear,
                             interp::kYFromX);
                    break;
                }
            }
        }
        KETTLE_JUNCTION_STATE.constants(r + 1, column) = value;
    }
}

float C(int column, int r) { return KETTLE_JUNCTION_STATE.constants(r, column); }

// C1 + C2 x + C3 y + C4 x^2 + C5 y^2 + C6 x y + C7 x^3 + C8 y^3 + C9 x y^2 + C10 x^2 y
float polynomial(int c, float x, float y) {
    return C(c, 1) + C(c, 2) * x + C(c, 3) * y + C(c, 4) * x * x + C(c, 5) * y * y + C(c, 6) * x * y +
           C(c, 7) * x * x * x + C(c, 8) * y * y * y + C(c, 9) * x * y * y + C(c, 10) * x * x * y;
}

// (C1 + C3 x + C5 y + C7 x^2 + C9 y^2 + C11 x y) /
// (1 + C2 x + C4 y + C6 x^2 + C8 y^2 + C10 x y); the small end's moment fit
// has C8 y in its denominator.
float rational(int c, float x, float y, bool linear_c8 = false) {
    const float numerator =
        C(c, 1) + C(c, 3) * x + C(c, 5) * y + C(c, 7) * x * x + C(c, 9) * y * y + C(c, 11) * x * y;
    const float denominator = 1.0f + C(c, 2) * x + C(c, 4) * y + C(c, 6) * x * x +
                              C(c, 8) * (linear_c8 ? y : y * y) + C(c, 10) * x * y;
    return numerator / denominator;
}

}  // namespace

void B_KETCOF() {
    KettleJunctionState& s = KETTLE_JUNCTION_STATE;
    using kj::column;
    for (int end : {kj::kLarge, kj::kSmall})
        for (int coefficient : {kj::kMP, kj::kQP, kj::kMX, kj::kQX}) {
            const int c = column(end, coefficient);
            interpolate(kTables[c - 1], end == kj::kLarge ? s.n_L : s.n_s, c);
        }

    const float ln_H_L = std::log(s.H_L), ln_B_L = std::log(s.B_L);
    const float ln_RL = std::log(s.RL_tL), ln_alpha = std::log(s.alpha);
    s.coefficient(kj::kLarge, kj::kMP) = -std::exp(polynomial(column(kj::kLarge, kj::kMP), ln_H_L, ln_B_L));
    s.coefficient(kj::kLarge, kj::kQP) = -std::exp(polynomial(column(kj::kLarge, kj::kQP), ln_H_L, ln_B_L));
    s.coefficient(kj::kLarge, kj::kMX) = -std::exp(rational(column(kj::kLarge, kj::kMX), ln_RL, ln_alpha));
    s.coefficient(kj::kLarge, kj::kQX) = -std::exp(rational(column(kj::kLarge, kj::kQX), ln_RL, ln_alpha));
    s.coefficient(kj::kSmall, kj::kMP) =
        std::exp(polynomial(column(kj::kSmall, kj::kMP), std::log(s.Rs_ts), ln_alpha));
    s.coefficient(kj::kSmall, kj::kQP) = rational(column(kj::kSmall, kj::kQP), s.Rs_ts, s.alpha);
    s.coefficient(kj::kSmall, kj::kMX) = rational(column(kj::kSmall, kj::kMX), s.H_s, s.B_s, true);
    s.coefficient(kj::kSmall, kj::kQX) =
        polynomial(column(kj::kSmall, kj::kQX), std::log(s.H_s), std::log(s.B_s));
}
