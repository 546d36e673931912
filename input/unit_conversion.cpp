#include "input/unit_conversion.h"

#include <array>
#include <cmath>
#include <vector>

#include "common/component_master.h"
#include "common/current_area.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/run_reset.h"
#include "input/general_assignment.h"
#include "input/item_units.h"

namespace {

// Factor table: factor k takes one US customary unit to the SI unit of the
// run (multiply to go from US to SI). The conversion uses kinds 1, 4, 5, 8,
// 11, 37 and 43; the rest belong to the same table.
constexpr std::array<float, 50> kFactor = {
    25.4f,        // 1  in -> mm
    304.8f,       // 2  ft -> mm
    645.16f,      // 3  in2 -> mm2
    0.09290304f,  // 4  ft2 -> m2
    0.4535924f,   // 5  lb -> kg
    16387.0f,     // 6  in3 -> mm3
    0.0028316f,   // 7
    39.37001f,    // 8  per inch -> per metre
    0.3048f,      // 9  ft -> m
    0.5555555f,   // 10 degree F difference -> K
    0.5555555f,   // 11 degree F -> degree C, after taking off 32
    0.000126f,    // 12 lb/h -> kg/s
    2.326f,       // 13 Btu/lb -> kJ/kg
    0.2931f,      // 14 Btu/h -> W
    4.187f,       // 15 Btu/(lb F) -> kJ/(kg K)
    0.3048f,      // 16 ft/s -> m/s
    16.02f,       // 17 lb/ft3 -> kg/m3
    1.0f,         // 18
    1.730735f,    // 19 Btu/(h ft F) -> W/(m K)
    14.5939f,     // 20 lbf/ft -> N/m
    0.1761184f,   // 21 h ft2 F/Btu -> m2 K/W
    5.678263f,    // 22 Btu/(h ft2 F) -> W/(m2 K)
    6.894757f,    // 23 psi -> kPa
    6.894757f,    // 24 psi -> kPa
    6.894757f,    // 25 psi -> kPa
    0.1333224f,   // 26 mmHg -> kPa
    0.248843f,    // 27 inch of water -> kPa
    6.894757f,    // 28 psi -> kPa
    1.0f,         // 29
    1.488164f,    // 30 lb/(ft s) -> Pa s
    0.0805765f,   // 31
    0.001f,       // 32
    0.001f,       // 33
    0.001f,       // 34
    3.154592f,    // 35 Btu/(h ft2) -> W/m2
    1000.0f,      // 36
    0.1751268f,   // 37 lbf/in -> N/mm
    0.5555555f,   // 38 degree F difference -> K
    0.0f,         // 39
    0.7457f,      // 40 hp -> kW
    0.0004719f,   // 41 ft3/min -> m3/s
    0.0f,         // 42
    0.06894757f,  // 43 psi -> bar
    0.06894757f,  // 44 psi -> bar
    0.06894757f,  // 45 psi -> bar
    1.0f,         // 46
    25.4f,        // 47 in -> mm
    0.006894757f, // 48 psi -> N/mm2
    0.0f,         // 49
    0.0f,         // 50
};

// The metric system with kgf keeps pressures in kgf/cm2 and kgf/mm2 and
// forces per length in kgf/mm, so an input in it converts to US units by
// these factors (1 psi = 6894.757 Pa, 1 kgf = 9.80665 N), not by the bar and
// N/mm ones.
struct MetricFactor {
    int k;
    float factor;
};
constexpr MetricFactor kMetricFactor[] = {
    {37, 0.01785796f},    // lbf/in -> kgf/mm: 0.1751268 / 9.80665
    {43, 0.07030696f},    // psi -> kgf/cm2: 6894.757 / 98066.5
    {44, 0.07030696f},
    {45, 0.07030696f},
    {48, 0.0007030696f},  // psi -> kgf/mm2
};

// Unit-type table: one kind per word of arrays 1..13 (ZTYP .. ZDIMH), given as
// bands of component numbers; every word not named is 0.
struct Band {
    int array;  // 1..13
    int kind;
    int first;
    int last;
};
constexpr Band kBands[] = {
    // ZTYP
    {1, 1, 121, 122}, {1, 4, 123, 123}, {1, 11, 129, 130}, {1, 43, 124, 125},
    // ZMAT
    {2, 1, 121, 122}, {2, 43, 124, 125}, {2, 43, 129, 130},
    // ZOD
    {3, 1, 1, 25}, {3, 1, 31, 36}, {3, 1, 38, 41}, {3, 1, 43, 46}, {3, 1, 51, 122}, {3, 1, 126, 127},
    {3, 1, 129, 200},
    // ZTKS
    {4, 1, 1, 25}, {4, 1, 31, 36}, {4, 1, 38, 39}, {4, 1, 43, 50}, {4, 1, 61, 100}, {4, 1, 107, 123},
    {4, 1, 126, 128}, {4, 1, 141, 180}, {4, 1, 183, 200},
    // ZNO
    {5, 1, 5, 7}, {5, 1, 44, 46}, {5, 1, 91, 100}, {5, 1, 121, 122}, {5, 1, 130, 130}, {5, 1, 161, 170},
    {5, 1, 181, 182}, {5, 5, 123, 123}, {5, 11, 124, 125},
    // ZDIMA
    {6, 1, 1, 7}, {6, 1, 12, 13}, {6, 1, 17, 25}, {6, 1, 31, 36}, {6, 1, 38, 38}, {6, 1, 42, 43},
    {6, 1, 46, 70}, {6, 1, 81, 117}, {6, 1, 121, 122}, {6, 1, 124, 150}, {6, 1, 161, 180}, {6, 1, 183, 200},
    {6, 5, 123, 123},
    // ZDIMB
    {7, 1, 1, 7}, {7, 1, 11, 12}, {7, 1, 17, 23}, {7, 1, 31, 36}, {7, 1, 38, 39}, {7, 1, 42, 42},
    {7, 1, 44, 45}, {7, 1, 91, 120}, {7, 1, 122, 122}, {7, 1, 127, 140}, {7, 1, 161, 170}, {7, 5, 123, 123},
    // ZDIMC
    {8, 1, 1, 4}, {8, 1, 11, 12}, {8, 1, 17, 23}, {8, 1, 39, 40}, {8, 1, 42, 42}, {8, 1, 44, 45},
    {8, 1, 81, 100}, {8, 1, 115, 117}, {8, 1, 121, 122}, {8, 1, 127, 130}, {8, 1, 161, 170},
    // ZDIMD
    {9, 1, 1, 7}, {9, 1, 11, 12}, {9, 1, 17, 23}, {9, 1, 31, 36}, {9, 1, 39, 40}, {9, 1, 42, 42},
    {9, 1, 61, 80}, {9, 1, 91, 106}, {9, 1, 115, 117}, {9, 1, 121, 123}, {9, 1, 128, 129}, {9, 11, 124, 125},
    // ZDIME
    {10, 1, 1, 4}, {10, 1, 6, 6}, {10, 1, 11, 12}, {10, 1, 17, 30}, {10, 1, 38, 39}, {10, 1, 47, 50},
    {10, 1, 81, 90}, {10, 1, 118, 118}, {10, 1, 121, 123}, {10, 1, 127, 128}, {10, 1, 130, 130},
    {10, 1, 151, 160}, {10, 37, 115, 117},
    // ZDIMF
    {11, 1, 6, 6}, {11, 1, 17, 30}, {11, 1, 38, 39}, {11, 1, 118, 118}, {11, 1, 123, 123}, {11, 37, 115, 117},
    // ZDIMG
    {12, 1, 38, 38}, {12, 1, 44, 45}, {12, 1, 61, 80}, {12, 1, 116, 118}, {12, 1, 151, 160}, {12, 11, 129, 130},
    // ZDIMH
    {13, 1, 17, 23}, {13, 1, 44, 45}, {13, 1, 47, 50}, {13, 1, 61, 70}, {13, 1, 81, 90}, {13, 1, 116, 118},
    {13, 1, 129, 130}, {13, 11, 6, 6}, {13, 43, 124, 125},
};

constexpr int kConvertedWords = 13 * kComponents;

constexpr auto kUnitType = [] {
    std::array<std::int8_t, kConvertedWords> table{};
    for (const Band& b : kBands)
        for (int j = b.first; j <= b.last; ++j) table[static_cast<std::size_t>(200 * (b.array - 1) + j - 1)] =
            static_cast<std::int8_t>(b.kind);
    return table;
}();

// Slots the input assignment fills in the input's units that the table above
// leaves out: converted by the same rules, or a later module would read a
// value in the wrong unit.
struct FurtherSlot {
    MasterArray array;
    int component;
    int kind;
};
constexpr FurtherSlot kFurtherSlots[] = {
    {ZDIMQ, 124, unit_kind::kTemperature},  // design temperature under vacuum, shell side
    {ZDIMQ, 125, unit_kind::kTemperature},  // and tube side
    {ZDIMI, 124, unit_kind::kTemperature},  // test temperature, shell side
    {ZDIMI, 125, unit_kind::kTemperature},  // and tube side
    {ZDIMG, 128, unit_kind::kTemperature},  // ambient temperature, shell side
    {ZDIMH, 128, unit_kind::kTemperature},  // and tube side
    {ZDIMN, 41, unit_kind::kPressure},      // design pressure as entered, reported to the host
    {ZDIMN, 42, unit_kind::kPressure},
    {ZDIML, 41, unit_kind::kPressure},      // static head added to it, reported to the host
    {ZDIML, 42, unit_kind::kPressure},
    // The contents' densities (shell and tube side) and the liquid heights
    // the static heads were taken over.
    {ZDIMK, 126, unit_kind::kDensity}, {ZDIMK, 127, unit_kind::kDensity},
    {ZDIMM, 41, unit_kind::kLength}, {ZDIMM, 42, unit_kind::kLength},
    // The baffle layout's lengths the assignment keeps past ZDIMJ: the tube
    // length copy, the longest unsupported span, the end spans, the span
    // addition, the central, inlet and outlet spacings and the rear-end
    // support distance.
    {ZDIMY, 39, unit_kind::kLength}, {ZDIMY, 40, unit_kind::kLength}, {ZDIMY, 41, unit_kind::kLength},
    {ZDIMY, 42, unit_kind::kLength}, {ZDIMW, 40, unit_kind::kLength}, {ZDIMX, 39, unit_kind::kLength},
    {ZDIMX, 41, unit_kind::kLength}, {ZDIMX, 42, unit_kind::kLength}, {ZDIMZ, 41, unit_kind::kLength},
    // The tubesheets' given thicknesses (the plate as built) and their copies.
    {ZDIMH, 15, unit_kind::kLength}, {ZDIMH, 16, unit_kind::kLength},
    {ZDIMZ, 11, unit_kind::kLength}, {ZDIMZ, 12, unit_kind::kLength},
    // The tube projections at the front and rear tubesheets.
    {ZDIMG, 37, unit_kind::kLength}, {ZDIMI, 37, unit_kind::kLength},
    // A gasket's given factors k0*KD (force per length) and k1 (length),
    // gaskets 31-36 of the body flanges and the floating head.
    {ZDIME, 31, unit_kind::kForcePerLength}, {ZDIMF, 31, unit_kind::kLength},
    {ZDIME, 32, unit_kind::kForcePerLength}, {ZDIMF, 32, unit_kind::kLength},
    {ZDIME, 33, unit_kind::kForcePerLength}, {ZDIMF, 33, unit_kind::kLength},
    {ZDIME, 34, unit_kind::kForcePerLength}, {ZDIMF, 34, unit_kind::kLength},
    {ZDIME, 35, unit_kind::kForcePerLength}, {ZDIMF, 35, unit_kind::kLength},
    {ZDIME, 36, unit_kind::kForcePerLength}, {ZDIMF, 36, unit_kind::kLength},
    // A body flange's given hub in the German notation, its height and its
    // thickness, kept seven slots before the flange (flanges 17-23).
    {ZDIMI, 10, unit_kind::kLength}, {ZDIMJ, 10, unit_kind::kLength},
    {ZDIMI, 11, unit_kind::kLength}, {ZDIMJ, 11, unit_kind::kLength},
    {ZDIMI, 12, unit_kind::kLength}, {ZDIMJ, 12, unit_kind::kLength},
    {ZDIMI, 13, unit_kind::kLength}, {ZDIMJ, 13, unit_kind::kLength},
    {ZDIMI, 14, unit_kind::kLength}, {ZDIMJ, 14, unit_kind::kLength},
    {ZDIMI, 15, unit_kind::kLength}, {ZDIMJ, 15, unit_kind::kLength},
    {ZDIMI, 16, unit_kind::kLength}, {ZDIMJ, 16, unit_kind::kLength},
};

// One US customary unit of an input item's kind in unit system `units` (2
// SI, 3 metric with kgf); 1 in US customary and for a temperature.
float item_factor(ItemUnit unit, float units) {
    if (units < 2.0f) return 1.0f;
    const bool kgf = std::trunc(units) == 3.0f;
    switch (unit) {
        case ItemUnit::kLength: return 25.4f;                           // in -> mm
        case ItemUnit::kPressure: return kgf ? 0.07030696f : 0.06894757f;  // psi -> kgf/cm2, bar
        case ItemUnit::kStress: return kgf ? 0.0007030696f : 0.006894757f; // psi -> kgf/mm2, N/mm2
        case ItemUnit::kForce: return kgf ? 0.4535924f : 4.448222f;      // lbf -> kgf, N
        // The run's weights are forces (water at N/mm3 or kgf/mm3 fills
        // them): a given weight joins them in N or kgf.
        case ItemUnit::kWeight: return kgf ? 0.4535924f : 4.448222f;      // lb -> kgf, N
        case ItemUnit::kDensity: return kFactor[16];                      // lb/ft3 -> kg/m3
        case ItemUnit::kArea: return kFactor[2];                          // in2 -> mm2
        case ItemUnit::kForcePerLength: return kgf ? 0.01785796f : kFactor[36];  // lbf/in -> kgf/mm, N/mm
        // A moment in the run's force times its length: lbf-in -> kgf-mm, N-mm.
        case ItemUnit::kMoment: return kgf ? 0.4535924f * 25.4f : 4.448222f * 25.4f;
        case ItemUnit::kSpeed: return 1.609344f;  // mph -> km/h
        // The tubesheet temperature rule takes W/(m K) and W/(m2 K) in every
        // run in metres, kgf ones too.
        case ItemUnit::kModulus: return kgf ? 0.0007030696f : 0.006894757f;  // psi -> kgf/mm2, N/mm2
        // 10^6 psi -> 10^3 kgf/mm2, 10^3 N/mm2: the readers scale a given
        // modulus by 10^6 in US runs and by 1000 in the others.
        case ItemUnit::kUserModulus: return kgf ? 0.7030696f : 6.894757f;
        case ItemUnit::kConductivity: return 1.730735f;     // Btu/(h ft F) -> W/(m K)
        case ItemUnit::kFilmCoefficient: return 5.678263f;  // Btu/(h ft2 F) -> W/(m2 K)
        // Per degree: a degree C is 1.8 degrees F, in SI and metric runs alike.
        case ItemUnit::kExpansion: return 1.8f;  // 1/F -> 1/C
        default: return 1.0f;
    }
}

// An input item's value from unit system `from` to `to`; 0 stays 0 and -1
// (given as zero) stays -1 except in a temperature.
float convert_item(float value, ItemUnit unit, float from, float to) {
    if (value == 0.0f || unit == ItemUnit::kNone || from == to) return value;
    if (unit == ItemUnit::kTemperature) {
        const bool from_us = from < 2.0f, to_us = to < 2.0f;
        if (from_us == to_us) return value;
        return from_us ? (value - 32.0f) * kFactor[10] : value / kFactor[10] + 32.0f;
    }
    if (value == -1.0f) return value;
    return value / item_factor(unit, from) * item_factor(unit, to);
}

// One value by its kind; `from_us` is the direction.
float convert(float value, int kind, const std::array<float, 50>& working, bool from_us) {
    if (value == 0.0f || kind == unit_kind::kNone) return value;
    const float factor = working[static_cast<std::size_t>(kind - 1)];
    if (kind == unit_kind::kTemperature)
        return from_us ? (value - 32.0f) * factor : value * factor + 32.0f;
    // -1 marks an item given as zero and keeps that meaning.
    if (value == -1.0f) return value;
    return value * factor;
}

// The working factors of a conversion from `input_units` into the other
// system: the table itself from US units, its reciprocals (0 for a 0 entry)
// towards US units.
std::array<float, 50> working_factors(float input_units) {
    std::array<float, 50> working = kFactor;
    if (input_units != 1.0f) {
        if (std::trunc(input_units) == 3.0f)
            for (const MetricFactor& m : kMetricFactor) working[static_cast<std::size_t>(m.k - 1)] = m.factor;
        for (float& f : working) f = f != 0.0f ? 1.0f / f : 0.0f;
    }
    return working;
}

// Every converted word: the master's table words, the further slots and the
// further items, in one order.
constexpr int kFurtherSlotCount = static_cast<int>(sizeof kFurtherSlots / sizeof kFurtherSlots[0]);
constexpr int kAllConverted = kConvertedWords + kFurtherSlotCount + 1;

float& converted_word(int n) {
    if (n < kConvertedWords) return COMPONENT_MASTER.words(n + 1);
    n -= kConvertedWords;
    if (n < kFurtherSlotCount) return kFurtherSlots[n].array(kFurtherSlots[n].component);
    return ZTYP(comp::kTubes);  // the fin density
}

int converted_kind(int n) {
    if (n < kConvertedWords) return unit_type_code(n + 1);
    n -= kConvertedWords;
    if (n < kFurtherSlotCount) return kFurtherSlots[n].kind;
    return ZTYP(comp::kTubes) > 1.0f ? unit_kind::kPerLength : unit_kind::kNone;
}

// A run that changed its unit system and then reads its input again (the
// restart of the design) keeps here, for each converted word, the value in the
// run's units and the value taken back to the input's units.
struct UnitReturn {
    bool converted = false;  // the conversion ran in this run
    float input_units = 0.0f;
    bool returned = false;   // the words stand in the input's units again
    std::array<float, kAllConverted> run_value{};
    std::array<float, kAllConverted> input_value{};
    // The same for the converted input items, in the order of converted_items().
    std::vector<float> run_item;
    std::vector<float> input_item;
};
UnitReturn UNIT_RETURN;
const RunReset reset_unit_return{[] { UNIT_RETURN = {}; }};

}  // namespace

void return_to_input_units() {
    UnitReturn& u = UNIT_RETURN;
    if (!u.converted || u.returned) return;
    // Back from the run's units: the conversion from the run's system.
    const std::array<float, 50> forward = working_factors(u.input_units);
    std::array<float, 50> back{};
    for (std::size_t k = 0; k < back.size(); ++k) back[k] = forward[k] != 0.0f ? 1.0f / forward[k] : 0.0f;
    const bool back_from_us = u.input_units != 1.0f;
    for (int n = 0; n < kAllConverted; ++n) {
        float& value = converted_word(n);
        u.run_value[static_cast<std::size_t>(n)] = value;
        value = convert(value, converted_kind(n), back, back_from_us);
        u.input_value[static_cast<std::size_t>(n)] = value;
    }
    const float run_units = u.input_units == 1.0f ? 2.0f : 1.0f;
    const auto items = converted_items();
    u.run_item.assign(items.size(), 0.0f);
    u.input_item.assign(items.size(), 0.0f);
    for (std::size_t n = 0; n < items.size(); ++n) {
        float& value = RAW_INPUT(items[n].item);
        u.run_item[n] = value;
        value = convert_item(value, items[n].unit, run_units, u.input_units);
        u.input_item[n] = value;
    }
    u.returned = true;
}

float held_length_per_inch(std::int64_t item) {
    constexpr float kMillimetresPerInch = 25.4f;
    float units = RAW_INPUT(in::kInputUnitSystem) >= 2.0f ? 2.0f : 1.0f;
    const UnitReturn& u = UNIT_RETURN;
    if (u.converted && !u.returned && item_unit(item) != ItemUnit::kNone) units = UNIT_SYSTEM();
    return units >= 2.0f ? kMillimetresPerInch : 1.0f;
}

int unit_type_code(std::int64_t word) {
    if (word < 1 || word > kConvertedWords) return 0;
    return kUnitType[static_cast<std::size_t>(word - 1)];
}

float unit_factor(int k) { return k >= 1 && k <= 50 ? kFactor[static_cast<std::size_t>(k - 1)] : 0.0f; }

void B_UNITCV() {
    const AreaScope area("MEAS");

    const float input_units = ZTKS(slot::kShellSide);
    const bool from_us = input_units == 1.0f;
    const std::array<float, 50> working = working_factors(input_units);

    // A word that the pass reading its input again left as it was takes its
    // value in the run's units back exactly (no round trip through the
    // input's units); every other word is converted once.
    UnitReturn& u = UNIT_RETURN;
    for (int n = 0; n < kAllConverted; ++n) {
        float& value = converted_word(n);
        const std::size_t i = static_cast<std::size_t>(n);
        const int kind = converted_kind(n);
        if (kind == unit_kind::kNone) continue;
        if (u.returned && value == u.input_value[i]) value = u.run_value[i];
        else value = convert(value, kind, working, from_us);
    }
    // The input items later modules read themselves, by their unit kinds.
    const float run_units = from_us ? 2.0f : 1.0f;
    const auto items = converted_items();
    for (std::size_t n = 0; n < items.size(); ++n) {
        float& value = RAW_INPUT(items[n].item);
        if (u.returned && n < u.input_item.size() && value == u.input_item[n]) value = u.run_item[n];
        else value = convert_item(value, items[n].unit, input_units, run_units);
    }
    u.returned = false;
    u.converted = true;
    u.input_units = input_units;

    // The switch: US customary becomes SI, anything else US customary.
    float stress_factor = 1.0f;  // pressure unit -> stress unit of the new system
    float units = 1.0f;
    if (from_us) {
        units = 2.0f;
        stress_factor = 0.1f;  // bar -> N/mm2
    }
    ZTKS(slot::kShellSide) = units;
    UNIT_SYSTEM() = units;
    RUN_UNITS() = units;
    // The contents' specific weights follow from the converted densities.
    specific_weights_in_run_units();

    // Side pressures in stress units, set as the general design data set them
    // for an input in the new units: under design code 3 they stay in the
    // pressure unit and only the differential pressures are scaled by 0.1.
    const bool code3 = std::trunc(DESIGN_CODE()) == 3.0f;
    const float p = code3 ? 1.0f : stress_factor;
    const float differential_scale = code3 ? 0.1f : 1.0f;
    SS_DESIGN_PRESSURE() = ZTYP(slot::kShellSide) * p;
    TS_EXTERNAL_PRESSURE() = ZMAT(slot::kTubesheetTubeSide) * p;
    SS_DIFFERENTIAL_PRESSURE() = (SS_DESIGN_PRESSURE() + std::fabs(TS_EXTERNAL_PRESSURE())) * differential_scale;
    TS_DESIGN_PRESSURE() = ZTYP(slot::kTubeSide) * p;
    SS_EXTERNAL_PRESSURE() = ZMAT(slot::kTubesheetShellSide) * p;
    TS_DIFFERENTIAL_PRESSURE() = (TS_DESIGN_PRESSURE() + std::fabs(SS_EXTERNAL_PRESSURE())) * differential_scale;
    SS_TEST_PRESSURE() = ZMAT(slot::kShellSide) * p;
    TS_TEST_PRESSURE() = ZMAT(slot::kTubeSide) * p;
    SS_VACUUM() *= working[unit_kind::kPressure - 1];
    TS_VACUUM() *= working[unit_kind::kPressure - 1];

    // The design pressures in stress units that the assignment keeps beside
    // them (pressure unit / 1, 10 or 100 by unit system), for the new units.
    const float per_stress_unit = units == 2.0f ? 10.0f : 1.0f;
    ZDIMR(slot::kShellSide) = ZTYP(slot::kShellSide) / per_stress_unit;
    ZDIMR(slot::kTubeSide) = ZTYP(slot::kTubeSide) / per_stress_unit;
}
