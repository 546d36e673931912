#include "platform/tessin.h"

#include "platform/material_files.h"
#include "platform/material_record.h"
#include "platform/whole_number.h"

namespace mr = material_record;

namespace {

// The ASME material set the installation ships as the engine's own files.
MaterialFileSet g_asme{"N_ASMEI.PDA", "N_ASMEP.PDA", {}, false, {}};
float g_division_class = 0.0f;

const mr::Record* find(std::int64_t material) { return find_material_record(g_asme, material); }

int price_unit_index(float word) {
    int c = whole_int(word);
    return c < 1 ? 1 : (c > 9 ? 9 : c);
}

}  // namespace

PLATFORM_API float TESSIN_PRICE(const std::int64_t* material, const std::int64_t* unit_system) {
    if (material == nullptr || unit_system == nullptr) return 0.0f;
    const mr::Record* r = find(*material);
    if (r == nullptr) return 0.0f;
    const int units = *unit_system < 1 ? 1 : whole_int(*unit_system);
    const float ratio = mr::kDefaultExchangeRates[0] / mr::kDefaultExchangeRates[price_unit_index(r->word(mr::kPriceUnit)) - 1];
    return r->word(mr::kPrice) * ratio *
           mr::price_factor(r->word(mr::kClass), whole_int(r->word(mr::kUnitSystem)), units);
}

PLATFORM_API void TESSIN_PROP(MATERIAL_PROP_ARGS) {
    (void)mode, (void)price_unit, (void)text_element_length;
    if (position == nullptr || unit_system == nullptr || material == nullptr || result == nullptr ||
        status == nullptr)
        return;
    *status = 0;
    result[0] = 0.0f;
    const mr::Record* r = find(*material);
    if (r == nullptr) {
        *status = 2;
        return;
    }
    const int p = whole_int(*position);
    const int units = *unit_system < 1.0f ? 1 : whole_int(*unit_system);
    if (p >= 1 && p <= 30) {
        mr::answer_words(*r, p, units, result);
        if (units >= 2) result[mr::kDensity - 1] /= 1.0e9f;
        // The library gives the highest temperature of the material (word
        // 30) in the degrees asked for: that of the allowable stresses of
        // the vessel's division and class when the record holds none of its
        // own.
        const int highest_at = mr::kHighestTemperature - p;
        if (highest_at >= 0 && result[highest_at] <= 0.0f)
            result[highest_at] = mr::allowable_highest_temperature(*r, g_division_class, units);
        if (p == 1) {
            const std::int64_t u = units;
            result[mr::kPrice - 1] = TESSIN_PRICE(material, &u);
        }
    } else if (p >= 31 && p <= 60) {
        mr::answer_words(*r, p, units, result);
    } else if (p >= 61 && p <= 120) {
        if (text != nullptr) mr::answer_text(*r, p, 1, text);
    } else if (p >= 121 && p <= 305) {
        // The allowable stress is that of the vessel's division and class.
        const int curve = p == mr::kPosAllowable ? mr::allowable_position(*r, g_division_class) : p;
        const mr::CurveAnswer a =
            mr::evaluate_curve(*r, curve, temperature != nullptr ? *temperature : 0.0f, units);
        result[0] = a.value;
        *status = a.status;
        // The library also tells up to which temperature it has allowable
        // stresses, so that a design above it is refused rather than asked for.
        if (p == mr::kPosAllowable)
            result[mr::kHighestTemperature - 1] = mr::allowable_highest_temperature(*r, g_division_class, units);
    }
}

PLATFORM_API void TESSIN_EPCHR(const std::int64_t* material, const float* temperature, float* yield_strength,
                               const float* factor_a, float* factor_b, float* modulus, float* chart,
                               const float* chart_override, std::int64_t* status) {
    (void)material, (void)temperature, (void)yield_strength, (void)factor_a, (void)factor_b, (void)modulus;
    (void)chart, (void)chart_override;
    if (status != nullptr) *status = 0;
}

PLATFORM_API void TESSIN_SETVESSELDIVCLASSASME(const float* division_class) {
    if (division_class != nullptr) g_division_class = *division_class;
}

PLATFORM_API float tessin_vessel_division_class() { return g_division_class; }
