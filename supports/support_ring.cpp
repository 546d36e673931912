#include "supports/support_ring.h"

#include <algorithm>
#include <cstdint>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/pressure_units.h"
#include "common/raw_input.h"
#include "common/ring_material_name.h"
#include "common/run_control.h"
#include "common/trace_control.h"
#include "services/message_recorder.h"
#include "services/rounding.h"
#include "materials/material_lookup.h"
#include "materials/material_page_name.h"
#include "materials/material_result.h"
#include "platform/ornith.h"
#include "supports/support_ring_check.h"
#include "common/whole_number.h"

namespace {

constexpr float kRingComponent = 125.0f;
constexpr std::int64_t kShellSection = 1;
constexpr int kPassLimit = 20;
constexpr std::int64_t kFirstFlagMessage = 472;  // 472..480: flags 1..9
constexpr float kInchPerMm = 0.03937008f;
constexpr float kMostStiffeners = 8.0f;

// Default dimensions by cross-section type 1..4, millimetres.
constexpr float kHeightMm[4] = {60, 80, 80, 80};
constexpr float kWidthMm[4] = {60, 80, 80, 80};
constexpr float kWebMm[4] = {0, 6, 6, 6};
constexpr float kPlate2Mm[4] = {0, 0, 6, 6};
constexpr float kPlate3Mm[4] = {0, 6, 0, 0};
constexpr float kStiffenerMm[4] = {0, 6, 6, 6};
constexpr float kStiffenerCount[4] = {0, 4, 4, 4};


float property(std::int64_t kind, float material, float temperature) {
    B_MATPRP(kind, material, temperature, 0.0f, 0.0f);
    return MATERIAL_RESULT.words(mres::kValue);
}

// A dimension: the user's value when positive (kept), else the default.
struct Dimension {
    float value = 0.0f;
    bool given = false;
    // Adds `step` when open; true when it grew.
    bool grow(float step) {
        if (given) return false;
        value += step;
        return true;
    }
    void at_least(float floor) {
        if (!given) value = std::max(value, floor);
    }
};

Dimension from_input(std::int64_t id, float default_value) {
    const float v = RAW_INPUT(id);
    return v > 0.0f ? Dimension{v, true} : Dimension{default_value, false};
}

}  // namespace

void BDVSRING() {
    if (TRACE_CONTROL.word(1) == "TRAC") ornith_console_line("+++ Enter BDVSRING +++");
    const float saved_component = CURRENT_COMPONENT();
    CURRENT_COMPONENT() = kRingComponent;
    std::int64_t not_stored = 0;
    // The ring's section is created from the shell's.
    DSKIO(store::kRead, 0, 0, kShellSection, not_stored);

    float type = static_cast<float>(whole_number(RAW_INPUT(in::kRingSectionType)));
    if (type < 1.0f) type = 4.0f;
    const int t = std::clamp(whole_int(type), 1, 4) - 1;

    // Millimetre defaults in the input's unit system, rounded up to the first
    // increment; 0 when not positive.
    const float increment = RUN_CONTROL(rc::kRound1);
    const float unit_factor = UNIT_SYSTEM_SLOT() <= 1.0f ? kInchPerMm : 1.0f;
    const auto default_length = [&](float mm) {
        const float v = B_ROUND(mm * unit_factor, 1.0f, increment);
        return v > 0.0f ? v : 0.0f;
    };
    Dimension a = from_input(in::kRingHeight, default_length(kHeightMm[t]));
    Dimension b = from_input(in::kSupportCircleOffset, default_length(kWidthMm[t]));
    Dimension s = from_input(in::kRingWebThickness, default_length(kWebMm[t]));
    Dimension p2 = from_input(in::kRingFirstPlateThickness, default_length(kPlate2Mm[t]));
    Dimension p3 = from_input(in::kRingSecondPlateThickness, default_length(kPlate3Mm[t]));
    Dimension g = from_input(in::kRingStiffenerThickness, default_length(kStiffenerMm[t]));
    Dimension nb = from_input(in::kRingStiffeners, kStiffenerCount[t]);
    Dimension h = from_input(in::kRingStiffenerHeight, 0.0f);
    Dimension w = from_input(in::kRingStiffenerWidth, 0.0f);
    const bool offset_given = RAW_INPUT(in::kSupportOffset) > 0.0f;
    const float supports = RAW_INPUT(in::kSupportRingSupports) > 0.0f ? RAW_INPUT(in::kSupportRingSupports) : 0.0f;

    const float weight = ZDIMA(slot::kExchanger);  // full of water
    const float moment = RAW_INPUT(in::kOverturningMoment);
    const float ring_material = ZMAT(comp::kSupportFirst);
    {
        // The ring's report pages show this name; they look up no material.
        float t = 0.0f;
        RING_MATERIAL_NAME.assign(material_page_name(ring_material, t).view().substr(0, 60));
    }
    const float temperature = ZNO(slot::kShellSide);
    const float stress = property(prop::kAllowable, ring_material, temperature);
    const float modulus = property(prop::kModulus, ring_material, temperature) * 1.0e6f;

    const float outside = ZOD(comp::kShell);
    const float corroded = ZTKS(comp::kShell) - ZDIMA(slot::kShellSide);
    const float inside = outside - 2.0f * corroded;
    // The hoop-stress reduction wants the pressure in the stress unit.
    const float pressure = SS_DESIGN_PRESSURE() * side_pressure_to_stress_unit();
    const float divisor = RAW_INPUT(in::kSupportStressDivisor) > 0.0f ? RAW_INPUT(in::kSupportStressDivisor) : (DESIGN_CODE() <= 1.0f ? 1.0f : 2.0f);
    float support_diameter = offset_given ? (outside / 2.0f + RAW_INPUT(in::kSupportCircleOffset) - RAW_INPUT(in::kSupportOffset)) * 2.0f : 0.0f;
    const float x47 = ZDIMA(comp::kSupportFirst);

    RingFlags flags{};
    for (int pass = 1; pass <= kPassLimit; ++pass) {
        if (!offset_given) {
            const float offset = b.value / 2.0f;
            support_diameter = (outside / 2.0f + b.value - offset) * 2.0f;
        }
        const float load = weight + 4.0f * moment / support_diameter;
        for (int f = 1; f <= 9; ++f) flags(f) = 0;
        if ((t == 1 || t == 2) && !p2.given && corroded > 0.0f) p2.value = corroded;
        if (!h.given) h.value = t == 1 ? b.value - p3.value : t == 2 ? b.value : t == 3 ? b.value - p2.value : 0.0f;
        if (!w.given) w.value = (t == 1 || t == 2) ? a.value - 2.0f * s.value : t == 3 ? a.value - s.value : 0.0f;

        B_VSRSTR({.type = type, .load = load, .stress = stress, .modulus = modulus, .temperature = temperature,
                  .pressure = pressure, .divisor = divisor, .height = a.value, .width = b.value,
                  .stiffener_length = h.value, .stiffener_width = w.value, .web = s.value, .plate2 = p2.value,
                  .plate3 = p3.value, .stiffener_thickness = g.value, .inside_diameter = inside,
                  .outside_diameter = outside, .support_diameter = support_diameter, .supports = supports,
                  .stiffeners = nb.value, .weight = weight, .recorded = x47, .moment = moment, .flags = flags});

        const auto thicken = [&](Dimension& plate) {
            if (!plate.grow(increment)) return false;
            a.at_least(8.0f * plate.value);
            b.at_least(8.0f * plate.value);
            return true;
        };
        if (flags(1) || flags(2) || flags(3) || flags(4)) {
            bool grew = false;
            if (t == 0) {
                grew = a.grow(increment);
                grew = b.grow(increment) || grew;
            } else {
                grew = thicken(s);
                if (t == 3)
                    grew = thicken(p2) || grew;
                else if (t == 1)
                    grew = thicken(p3) || grew;
            }
            if (!grew) break;
        } else if (flags(5)) {
            const float b_eff = ring_effective_width(t + 1, b.value, p2.value, p3.value);
            if (g.given || b_eff <= 10.0f * g.value) {
                if (nb.given || nb.value >= kMostStiffeners) break;
                // Stiffeners stay an even number from 4 on.
                nb.value += 1.0f;
                if (nb.value == 5.0f || nb.value == 7.0f) nb.value += 1.0f;
            } else {
                g.value += increment;
            }
        } else if (flags(6) && !s.given) {
            thicken(s);
        } else {
            break;
        }
    }

    for (int f = 1; f <= 9; ++f)
        if (flags(f))
            B_MESSAG(kFirstFlagMessage + f - 1, msg::kWarning, 1, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
    CURRENT_COMPONENT() = saved_component;

    ZTKS(comp::kSupportFirst) = s.value;
    ZOD(slot::kSupportDetails) = b.value;
    ZNO(slot::kSupportDetails) = a.value;
    ZDIMB(slot::kSupportDetails) = nb.value;
    ZDIMC(slot::kSupportDetails) = g.value;
    ZDIMJ(comp::kRearHeadCover) = p2.value;
}
