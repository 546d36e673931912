#include "bundle/baffle_tube_holes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "common/tube_span_check.h"
#include "common/component_master.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "services/message_recorder.h"
#include "services/result_writers.h"
#include "materials/conversions.h"
#include "materials/material_lookup.h"
#include "materials/material_result.h"
#include "common/whole_number.h"

namespace {

constexpr int kTubes = 38, kBaffles = 39, kTieRods = 40;

// Tube holes in baffles and support plates, TEMA RCB-4.2: 1/32 in (0.8 mm)
// over the tube OD; 1/64 in (0.4 mm) where the unsupported tube length exceeds
// 36 in for tubes of 1 1/4 in OD and smaller.
constexpr float kBaffleClearanceIn = 1.0f / 32.0f, kBaffleClearanceMm = 0.8f;
constexpr float kTightClearanceIn = 1.0f / 64.0f, kTightClearanceMm = 0.4f;
constexpr float kLongSpanIn = 36.0f;
constexpr float kLargeTubeIn = 1.25f;

// Maximum unsupported straight tube spans, TEMA Table RCB-4.52 (9th edition),
// inches by tube OD in inches. Column A: carbon and high alloy steel, low
// alloy steel, nickel-copper, nickel, nickel-chromium-iron; column B:
// aluminium and copper alloys, titanium alloys.
struct SpanRow {
    float od, column_a, column_b;
};
constexpr int kSpanRows = 12;
constexpr SpanRow MAX_SPAN_TABLE[kSpanRows] = {
    {0.25f, 26, 22},  {0.375f, 35, 30}, {0.5f, 44, 38},  {0.625f, 52, 45},  {0.75f, 60, 52},   {0.875f, 69, 60},
    {1.0f, 74, 64},   {1.25f, 88, 76},  {1.5f, 100, 87}, {2.0f, 125, 110}, {2.5f, 125, 110}, {3.0f, 125, 110},
};
// A tube OD within this of a tabulated one takes its row (in).
constexpr float kRowMatchIn = 0.01f;

// Metal temperature (F) above which the span is reduced by the fourth root of
// the modulus ratio (TEMA RCB-4.52 note 1), by material group 1..20; 9999:
// no reduction.
constexpr float TEMPERATURE_LIMIT_F[20] = {750, 850, 750, 850, 9999, 9999, 1000, 9999, 850, 600,
                                           9999, 9999, 9999, 9999, 9999, 9999, 9999, 9999, 9999, 9999};
bool takes_column_b(int group) { return group == 5 || group == 6 || group == 8 || group == 10; }

// Fin height (in) by fins per inch; other counts take the low-fin 1/16 in.
// The count is taken whole: a count converted from fins per metre lands
// beside it.
float fin_height_in(float fins_per_inch) {
    const float fins = std::round(fins_per_inch);
    if (fins == 28.0f) return 0.037f;
    if (fins == 30.0f) return 0.032f;
    return 0.0625f;
}

// Tubesheet tube-hole clearance over the tube OD, TEMA Table RCB-7.21 (the
// nominal hole less the nominal OD): the first limit the tube OD does not
// exceed, the last clearance above the last limit.
constexpr int kInchSizes = 7, kMmSizes = 11;
constexpr float INCH_LIMITS[kInchSizes] = {0.375f, 0.875f, 1.0f, 1.25f, 1.5f, 2.0f, 2.5f};
constexpr float INCH_STANDARD[kInchSizes + 1] = {0.009f, 0.010f, 0.012f, 0.014f, 0.018f, 0.022f, 0.028f, 0.033f};
constexpr float INCH_CLOSE[kInchSizes + 1] = {0.007f, 0.008f, 0.010f, 0.011f, 0.014f, 0.018f, 0.023f, 0.027f};
constexpr float MM_LIMITS[kMmSizes] = {6.4f, 9.5f, 12.7f, 15.9f, 19.1f, 22.2f, 25.4f, 31.8f, 38.1f, 50.8f, 63.5f};
constexpr float MM_STANDARD[kMmSizes + 1] = {0.18f, 0.25f, 0.25f, 0.23f, 0.20f, 0.28f,
                                             0.30f, 0.31f, 0.46f, 0.56f, 0.70f, 0.84f};
constexpr float MM_CLOSE[kMmSizes + 1] = {0.13f, 0.20f, 0.20f, 0.18f, 0.15f, 0.23f,
                                          0.25f, 0.23f, 0.36f, 0.46f, 0.57f, 0.69f};

float ladder(const float* limits, const float* clearances, int sizes, float od) {
    for (int i = 0; i < sizes; ++i)
        if (od <= limits[i]) return clearances[i];
    return clearances[sizes];
}

// Tie-rod holes in the baffles: 1/16 in (2 mm) over the rod.
constexpr float kTieRodClearanceIn = 1.0f / 16.0f, kTieRodClearanceMm = 2.0f;

// Moduli given on input are in 10^6 psi, or 10^3 N/mm2 in the metric unit
// systems; the material look-up answers in 10^6 of the stress unit.
constexpr float kMetricInputModulusToLookUp = 1.0e-3f;


float modulus(float material, float temperature) {
    B_MATPRP(prop::kModulus, material, temperature, 0.0f, 0.0f);
    return MATERIAL_RESULT.words(mres::kValue);
}

// The tabulated span (in) for the tube OD `od` (in): the row within 0.01 in,
// else the larger of the two rows around it; beyond the table the straight
// line through its two nearest rows.
float tabulated_span(float od, bool column_b) {
    auto span = [&](int i) { return column_b ? MAX_SPAN_TABLE[i].column_b : MAX_SPAN_TABLE[i].column_a; };
    int row = -1;
    for (int i = 0; i < kSpanRows; ++i)
        if (std::fabs(MAX_SPAN_TABLE[i].od - od) <= kRowMatchIn) row = i;
    if (row < 0)
        for (int i = 0; i + 1 < kSpanRows; ++i)
            if (MAX_SPAN_TABLE[i].od <= od && od <= MAX_SPAN_TABLE[i + 1].od) row = i + 1;
    if (row >= 0) return span(row);
    const int first = od < MAX_SPAN_TABLE[0].od ? 0 : kSpanRows - 2;
    const float od1 = MAX_SPAN_TABLE[first].od, od2 = MAX_SPAN_TABLE[first + 1].od;
    return span(first + 1) - (od2 - od) * (span(first + 1) - span(first)) / (od2 - od1);
}

// Maximum unsupported span (run length unit) of the tubes: TEMA RCB-4.52 with
// its notes on finned tubes and on temperatures above the material's limit.
float maximum_span(float od_in, float wall_in) {
    const float material = ZMAT(kTubes);
    const bool metric_run = UNIT_SYSTEM() >= 2.0f;

    // Finned tubes: the table is entered with the root diameter and the span
    // reduced by the fourth root of the metal-area ratio of the bare root
    // tube to the finned tube (note 2).
    float fin_factor = 1.0f;
    float table_od = od_in;
    if (ZTYP(kTubes) > 1.0f) {
        const float fins_per_inch = metric_run ? ZTYP(kTubes) * 0.0254f : ZTYP(kTubes);
        const float h = fin_height_in(fins_per_inch);
        table_od = od_in - 2.0f * h;
        const float finned_od = od_in - 1.33f * h, finned_wall = wall_in + 0.33f * h;
        const float finned_area = 3.1416f * (finned_od - finned_wall) * finned_wall;
        const float root_area = 3.1416f * (table_od - wall_in) * wall_in;
        fin_factor = std::pow(root_area / finned_area, 0.25f);
    }

    // Above the material's temperature limit the span is reduced by the
    // fourth root of E(T) / E(limit) (note 1).
    float temperature_factor = 1.0f;
    float no_temperature = 0.0f;
    B_MATPRP(prop::kGeneral, material, no_temperature, 0.0f, 0.0f);
    const int group = std::clamp(whole_int(MATERIAL_RESULT.words(mres::kGroup)), 1, 20);
    float limit = TEMPERATURE_LIMIT_F[group - 1];
    if (metric_run) limit = B_TCONV(limit, 1.0f);
    const float temperature = ZDIMD(slot::kTubeSide) != 0.0f ? ZDIMD(slot::kTubeSide) : ZNO(slot::kTubeSide);
    if (temperature > limit) {
        const float at_temperature =
            RAW_INPUT(in::kTubeModulus) > 0.0f ? RAW_INPUT(in::kTubeModulus) * (UNIT_SYSTEM_SLOT() > 1.0f ? kMetricInputModulusToLookUp : 1.0f)
                              : modulus(material, temperature);
        temperature_factor = std::pow(at_temperature / modulus(material, limit), 0.25f);
    }

    return tabulated_span(table_od, takes_column_b(group)) * fin_factor * temperature_factor * LENGTH_PER_INCH();
}

}  // namespace

void B_BAFHOL() {
    // 1-2.
    const bool mm_input = UNIT_SYSTEM_SLOT() > 1.0f;
    const float span = ZARR31(kTubes);
    const float od = ZOD(kTubes);
    const float od_in = od / LENGTH_PER_INCH();
    CURRENT_COMPONENT() = static_cast<float>(kTubes);

    if (ZMAT(kTubes) > 0.0f) {
        // 3. Baffle holes.
        const bool tight = span / LENGTH_PER_INCH() > kLongSpanIn && !(od_in > kLargeTubeIn);
        float clearance = tight ? (mm_input ? kTightClearanceMm : kTightClearanceIn)
                                : (mm_input ? kBaffleClearanceMm : kBaffleClearanceIn);
        if (RAW_INPUT(in::kBaffleHoleClearance) > 0.0f) clearance = RAW_INPUT(in::kBaffleHoleClearance);
        ZARR16(kBaffles) = clearance;
        ZARR17(kBaffles) = RAW_INPUT(in::kBaffleHoleDiameter) > 0.0f ? RAW_INPUT(in::kBaffleHoleDiameter) : od + clearance;
        write_result_real("BafTubeHoleDiam", ZARR17(kBaffles));
        write_result_real("ClrBafTube", ZARR16(kBaffles));

        // 4-8. The governing span against the maximum; in a U-tube bundle
        // the outlet span around the bend is checked first.
        // The report's tube page shows the span that governs, marked by
        // the same check.
        const float maximum = maximum_span(od_in, ZTKS(kTubes) / LENGTH_PER_INCH());
        const float outlet = ZARR31(kBaffles);
        const bool outlet_fails = whole_int(RAW_INPUT(in::kRearEndCode)) == 7 &&
                                  tube_span_check(outlet, maximum) == CheckOutcome::kFailed;
        TUBE_SPAN_CHECK = outlet_fails ? TubeSpanCheckBlock{outlet, maximum, msg::kOutletSpanAboveMaximum}
                                       : TubeSpanCheckBlock{span, maximum, msg::kTubeSpanAboveMaximum};
        if (outlet_fails || tube_span_check(span, maximum) == CheckOutcome::kFailed)
            B_MESSAG(TUBE_SPAN_CHECK.message, msg::kWarning, 1, 0, 0, TUBE_SPAN_CHECK.span, maximum, 0.0f, 0.0f);
    }
    // 9.
    CURRENT_COMPONENT() = 0.0f;

    // 10. Tubesheet holes, of this call's tube OD also without a tube
    // material.
    const bool close_fit = whole_int(RAW_INPUT(in::kTubeHoleFit)) == 2;
    const float clearance = mm_input ? ladder(MM_LIMITS, close_fit ? MM_CLOSE : MM_STANDARD, kMmSizes, od)
                                     : ladder(INCH_LIMITS, close_fit ? INCH_CLOSE : INCH_STANDARD, kInchSizes, od_in);
    ZARR18(kBaffles) = clearance;
    ZARR19(kBaffles) = RAW_INPUT(in::kTubeHoleDiameter) > 0.0f ? RAW_INPUT(in::kTubeHoleDiameter) : od + clearance;

    // 11. Tie-rod holes.
    ZARR17(kTieRods) = ZOD(kTieRods) + (mm_input ? kTieRodClearanceMm : kTieRodClearanceIn);
    ZARR19(kTieRods) = ZOD(kTieRods);
}
