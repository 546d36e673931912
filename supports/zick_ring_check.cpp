#include "supports/zick_ring_check.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/design_condition.h"
#include "common/pressure_units.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/shell_ring_record.h"
#include "services/message_recorder.h"
#include "pressure_parts/external_pressure_charts.h"
#include "common/whole_number.h"

namespace {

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
    const float temperature = chart_temperature(w(shr::kTemperature));
    B_EPFACB(whole_int(material), temperature, yield, a, b_psi, modulus, chart, 0.0f, status);
    if (status == 2) {
        B_MESSAG(msg::kExternalChartMissing, msg::kWarning, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
        return 0.0f;
    }
    if (status == 3) return modulus > 0.0f ? 2.0f * factor_b * psi_per_stress_unit() / modulus : 0.0f;
    return a;
}

// 1. Spacing of the stiffening lines: the one given, else the shorter of the
// design length and the length the shell allows.
float stiffening_spacing() {
    float spacing = w(shr::kSpacing);
    if (!(spacing > 0.0f)) {
        const float length = w(shr::kDesignLength), allowed = w(dcb::kFinalLength);
        spacing = length > 0.0f && allowed > 0.0f ? std::min(length, allowed)
                                                  : (length > 0.0f ? length : std::max(allowed, 0.0f));
    }
    w(shr::kSpacing) = spacing;
    w(shr::kSpacingCopy) = spacing;
    w(shr::kOutsideDiameter) = w(dcb::kOutsideDiameter);
    w(shr::kWholeRings) = std::trunc(w(shr::kRings));
    return spacing;
}

// 2. The shell's and the ring's materials, the cylinder's own when not set.
void default_materials(bool kettle) {
    if (w(shr::kChartMaterial) == 0.0f)
        w(shr::kChartMaterial) = kettle ? ZMAT(comp::kKettleShell) : ZMAT(comp::kShell);
    if (w(shr::kRingMaterial) == 0.0f)
        w(shr::kRingMaterial) = kettle ? ZMAT(comp::kKettleRing) : ZMAT(comp::kShellRing);
}

// 3a. The ring's words and the shell thickness the bay is checked with; the
// bay's smeared thickness t + As/Ls (0 without a spacing).
float smeared_thickness(float tr, float hr, float spacing, float pressure) {
    w(shr::kRingThickness) = tr;
    w(shr::kRingHeight) = hr;
    w(shr::kRingArea) = tr * hr;
    w(shr::kEffectiveThickness) = w(dcb::kThickness) - w(dcb::kCorrosion) - w(shr::kFurtherAllowance);
    // The external-pressure design's minimum thickness when it left one,
    // else the effective shell thickness.
    const float minimum = w(shr::kMinimumThickness), effective = w(shr::kEffectiveThickness);
    const float t_b = minimum > 0.0f && effective > 0.0f ? std::min(minimum, effective)
                                                         : (minimum > 0.0f ? minimum : effective);
    w(shr::kFactorBThickness) = t_b;
    w(shr::kPressure) = pressure;
    w(shr::kTemperature) = w(shr::kChartTemperature);
    return spacing > 0.0f ? t_b + w(shr::kRingArea) / spacing : 0.0f;
}

// 3b. Factor A for factor B: the user's, else the larger of the shell's and
// the ring's charts.
float bay_factor_a(float B) {
    float A = RAW_INPUT(in::kExternalPressureFactorA);
    if (A > 0.0f) return A;
    const float a_shell = chart_factor_a(w(shr::kChartMaterial), B);
    float a_ring = a_shell;
    if (w(shr::kRingMaterial) != w(shr::kChartMaterial)) {
        if (w(shr::kRingMaterial) < 1.0f) {
            B_MESSAG(msg::kStiffeningRingWithoutMaterial, msg::kWarning, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
            a_ring = 0.0f;
        } else {
            a_ring = chart_factor_a(w(shr::kRingMaterial), B);
        }
    }
    return std::max(a_shell, a_ring);
}

// 3c. Required and available moments of inertia (UG-29(a)); true when the
// ring meets neither requirement.
bool ring_too_weak(float tr, float hr, float Do, float spacing, float smeared, float A) {
    const float t_e = w(shr::kEffectiveThickness);
    w(shr::kRequiredRingAlone) = Do * Do * spacing * smeared * A / kRingAloneDivisor;
    w(shr::kRequiredRingAndShell) = Do * Do * spacing * smeared * A / kRingWithShellDivisor;
    w(shr::kShellWidth) = kShellWidthFactor * std::sqrt(std::max(0.0f, Do * t_e));
    w(shr::kRingInertia) = tr * hr * hr * hr / 12.0f;
    w(shr::kStripInertia) = w(shr::kShellWidth) * t_e * t_e * t_e / 12.0f;
    w(shr::kStripArea) = w(shr::kShellWidth) * t_e;
    w(shr::kRingSectionArea) = tr * hr;
    w(shr::kStripCentroid) = t_e / 2.0f;
    w(shr::kRingCentroid) = hr / 2.0f + t_e;
    w(shr::kCentroid) =
        (w(shr::kStripArea) * w(shr::kStripCentroid) + w(shr::kRingSectionArea) * w(shr::kRingCentroid)) /
        (w(shr::kStripArea) + w(shr::kRingSectionArea));
    w(shr::kStripOffset) = w(shr::kCentroid) - w(shr::kStripCentroid);
    w(shr::kRingOffset) = w(shr::kRingCentroid) - w(shr::kCentroid);
    w(shr::kTransferInertia) = w(shr::kStripArea) * w(shr::kStripOffset) * w(shr::kStripOffset) +
                               w(shr::kRingSectionArea) * w(shr::kRingOffset) * w(shr::kRingOffset);
    w(shr::kCombinedInertia) = w(shr::kTransferInertia) + w(shr::kRingInertia) + w(shr::kStripInertia);
    return w(shr::kRingInertia) < w(shr::kRequiredRingAlone) &&
           w(shr::kCombinedInertia) < w(shr::kRequiredRingAndShell);
}

// 4. The last ring meets neither requirement.
void report_weak_ring(bool kettle) {
    CURRENT_COMPONENT() = kettle ? 127.0f : 184.0f;
    B_MESSAG(msg::kStiffeningRingTooWeak, msg::kWarning, 1, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
    B_MESSAG(msg::kStiffeningRingTooWeakNote, msg::kWarning, 1, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
}

// 5. The ring component on the cylinder's outside diameter.
void set_ring_component(bool kettle, float tr, float hr) {
    const int k = kettle ? 183 : 184;
    float shell_od = kettle ? ZOD(comp::kKettleShell) : ZOD(comp::kShell);
    if (!(shell_od > 0.0f))
        shell_od = kettle ? ZDIME(comp::kKettleShell) + 2.0f * ZTKS(comp::kKettleShell) : w(dcb::kOutsideDiameter);
    ZOD(k) = shell_od + 2.0f * hr;
    ZDIMH(k) = shell_od;
    ZTKS(k) = tr;
    ZNO(k) = w(shr::kWholeRings);
    ZDIMA(k) = hr;
}

}  // namespace

void B_ZICRES(const std::int64_t& section) {
    const bool kettle = section == 127;
    const float spacing = stiffening_spacing();

    // 2. The ring given, else one as thick as the shell.
    const bool size_given = w(shr::kGivenRingThickness) > 0.0f;
    float tr = size_given ? w(shr::kGivenRingThickness) : w(dcb::kThickness);
    float hr = w(shr::kGivenRingHeight) > 0.0f ? w(shr::kGivenRingHeight) : kHeightPerThickness * w(dcb::kThickness);
    default_materials(kettle);
    const float pressure = std::fabs(SS_EXTERNAL_PRESSURE()) * side_pressure_to_stress_unit();
    const float increment = RUN_CONTROL(rc::kRound1);
    const float max_thickness = kMaxThicknessIn * LENGTH_PER_INCH();
    const float Do = w(shr::kOutsideDiameter);
    bool unmet = false;

    // 3. Bounded by the thickness limit (and a step that does not grow).
    for (;;) {
        const float smeared = smeared_thickness(tr, hr, spacing, pressure);
        // Without a spacing (or a wall) there is no bay to check.
        if (!(smeared > 0.0f)) {
            for (int word = shr::kFactorA; word <= shr::kCombinedInertia; ++word) w(word) = 0.0f;
            break;
        }
        const float B = 0.75f * pressure * Do / smeared;
        w(shr::kFactorB) = B;
        const float A = bay_factor_a(B);
        w(shr::kFactorA) = A;
        unmet = ring_too_weak(tr, hr, Do, spacing, smeared, A);
        if (!unmet || size_given) break;
        if (!(increment > 0.0f) || tr + increment > max_thickness * (1.0f + 1e-6f)) break;
        tr += increment;
        hr = kHeightPerThickness * tr;
    }

    if (unmet) report_weak_ring(kettle);
    set_ring_component(kettle, tr, hr);
}
