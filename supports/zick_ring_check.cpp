#include "supports/zick_ring_check.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/pressure_units.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "services/message_recorder.h"
#include "pressure_parts/external_pressure_charts.h"
#include "common/whole_number.h"

namespace {

constexpr std::int64_t kMsgNoChartFactor = 523;
constexpr std::int64_t kMsgNoRingMaterial = 891;
constexpr std::int64_t kMsgRingTooWeak = 343;
constexpr std::int64_t kMsgRingTooWeakNote = 511;

// UG-29(a): required moment of inertia of the ring alone (14) and of the
// ring with the shell that acts with it (10.9).
constexpr float kRingAloneDivisor = 14.0f;
constexpr float kRingWithShellDivisor = 10.9f;
// UG-29: the shell acting with the ring is 1.1 sqrt(Do t) wide.
constexpr float kShellWidthFactor = 1.1f;
// The ring is as tall as eight times its thickness while it grows.
constexpr float kHeightPerThickness = 8.0f;
// The largest ring grown, as for the saddle rings.
constexpr float kMaxThicknessIn = 2.0f;

float& w(int word) { return COMPONENT_RECORD(word); }

// psi per user stress: the charts work in psi and degrees F.
float psi_per_stress_unit() {
    if (UNIT_SYSTEM() == 2.0f) return 1.0f / 0.006895f;
    if (UNIT_SYSTEM() == 3.0f) return 1.0f / 0.00070307f;
    return 1.0f;
}
float chart_temperature(float temperature) {
    return UNIT_SYSTEM() >= 2.0f ? 1.8f * temperature + 32.0f : temperature;
}

// Factor A of `material`'s chart for factor B (user stress): no chart gives
// message 523 and 0; B left of the chart's curves lies on the elastic line,
// A = 2B/E. No pressure asks for no factor.
float chart_factor_a(float material, float factor_b) {
    if (!(factor_b > 0.0f)) return 0.0f;
    float yield = 0.0f, a = 0.0f, b_psi = factor_b * psi_per_stress_unit(), modulus = 0.0f;
    float chart[3] = {0.0f, 0.0f, 0.0f};
    std::int64_t status = 0;
    const float temperature = chart_temperature(w(131));
    B_EPFACB(whole_int(material), temperature, yield, a, b_psi, modulus, chart, 0.0f, status);
    if (status == 2) {
        B_MESSAG(kMsgNoChartFactor, msg::kWarning, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
        return 0.0f;
    }
    if (status == 3) return modulus > 0.0f ? 2.0f * factor_b * psi_per_stress_unit() / modulus : 0.0f;
    return a;
}

}  // namespace

void B_ZICRES(const std::int64_t& section) {
    const bool kettle = section == 127;

    // 1. Spacing of the stiffening lines.
    float spacing = w(122);
    if (!(spacing > 0.0f)) {
        const float length = w(57), allowed = w(99);
        spacing = length > 0.0f && allowed > 0.0f ? std::min(length, allowed)
                                                  : (length > 0.0f ? length : std::max(allowed, 0.0f));
    }
    w(122) = spacing;
    w(123) = spacing;
    w(121) = w(5);
    w(124) = std::trunc(w(119));

    // 2. The ring given, else one as thick as the shell.
    const bool size_given = w(151) > 0.0f;
    float tr = size_given ? w(151) : w(4);
    float hr = w(150) > 0.0f ? w(150) : kHeightPerThickness * w(4);

    if (w(60) == 0.0f) w(60) = kettle ? ZMAT(comp::kKettleShell) : ZMAT(comp::kShell);
    if (w(120) == 0.0f) w(120) = kettle ? ZMAT(comp::kKettleRing) : ZMAT(comp::kShellRing);
    const float pressure = std::fabs(SS_EXTERNAL_PRESSURE()) * side_pressure_to_stress_unit();
    const float increment = RUN_CONTROL(rc::kRound1);
    const float max_thickness = kMaxThicknessIn * LENGTH_PER_INCH();
    const float Do = w(121);
    bool unmet = false;

    // 3. Bounded by the thickness limit (and a step that does not grow).
    for (;;) {
        w(126) = tr;
        w(127) = hr;
        w(128) = tr * hr;
        w(149) = w(4) - w(13) - w(43);
        // The external-pressure design's minimum thickness when it left one,
        // else the effective shell thickness.
        const float t_b = w(98) > 0.0f && w(149) > 0.0f ? std::min(w(98), w(149)) : (w(98) > 0.0f ? w(98) : w(149));
        w(129) = t_b;
        w(130) = pressure;
        w(131) = w(59);
        const float smeared = spacing > 0.0f ? t_b + w(128) / spacing : 0.0f;
        // Without a spacing (or a wall) there is no bay to check.
        if (!(smeared > 0.0f)) {
            for (int word = 132; word <= 148; ++word) w(word) = 0.0f;
            break;
        }

        const float B = 0.75f * pressure * Do / smeared;
        w(133) = B;
        // A factor A given by the user needs no chart.
        float A = RAW_INPUT(in::kExternalPressureFactorA);
        if (!(A > 0.0f)) {
            const float a_shell = chart_factor_a(w(60), B);
            float a_ring = a_shell;
            if (w(120) != w(60)) {
                if (w(120) < 1.0f) {
                    B_MESSAG(kMsgNoRingMaterial, msg::kWarning, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
                    a_ring = 0.0f;
                } else {
                    a_ring = chart_factor_a(w(120), B);
                }
            }
            A = std::max(a_shell, a_ring);
        }
        w(132) = A;

        const float t_e = w(149);
        w(135) = Do * Do * spacing * smeared * A / kRingAloneDivisor;
        w(136) = Do * Do * spacing * smeared * A / kRingWithShellDivisor;
        w(137) = kShellWidthFactor * std::sqrt(std::max(0.0f, Do * t_e));
        w(138) = tr * hr * hr * hr / 12.0f;
        w(139) = w(137) * t_e * t_e * t_e / 12.0f;
        w(140) = w(137) * t_e;
        w(141) = tr * hr;
        w(142) = t_e / 2.0f;
        w(143) = hr / 2.0f + t_e;
        w(144) = (w(140) * w(142) + w(141) * w(143)) / (w(140) + w(141));
        w(145) = w(144) - w(142);
        w(146) = w(143) - w(144);
        w(147) = w(140) * w(145) * w(145) + w(141) * w(146) * w(146);
        w(148) = w(147) + w(138) + w(139);

        unmet = w(138) < w(135) && w(148) < w(136);
        if (!unmet || size_given) break;
        if (!(increment > 0.0f) || tr + increment > max_thickness * (1.0f + 1e-6f)) break;
        tr += increment;
        hr = kHeightPerThickness * tr;
    }

    // 4.
    if (unmet) {
        CURRENT_COMPONENT() = kettle ? 127.0f : 184.0f;
        B_MESSAG(kMsgRingTooWeak, msg::kWarning, 1, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
        B_MESSAG(kMsgRingTooWeakNote, msg::kWarning, 1, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
    }

    // 5. The ring component.
    const int k = kettle ? 183 : 184;
    float shell_od = kettle ? ZOD(comp::kKettleShell) : ZOD(comp::kShell);
    if (!(shell_od > 0.0f)) shell_od = kettle ? ZDIME(comp::kKettleShell) + 2.0f * ZTKS(comp::kKettleShell) : w(5);
    ZOD(k) = shell_od + 2.0f * hr;
    ZDIMH(k) = shell_od;
    ZTKS(k) = tr;
    ZNO(k) = w(124);
    ZDIMA(k) = hr;
}
