#include "checks/test_pressures.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "common/component_master.h"
#include "common/component_side.h"
#include "common/component_store.h"
#include "common/mawp_table.h"
#include "common/pressure_units.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "services/result_writers.h"
#include "common/whole_number.h"

namespace {

constexpr float kRatioStart = 99999.0f;
constexpr float kMawpStart = 999999.0f;

// Side codes of the side table: 0 not tested, 1 shell side, 2 tube side,
// 3 both sides, 4 by the nozzle's location, 5 by the flange joint.
using SideTable = std::array<std::int32_t, 201>;  // [0] unused

constexpr SideTable make_side_table() {
    SideTable t{};
    for (int c : {1, 4, 7, 11, 12, 21, 22, 23, 115, 116, 117, 126, 127}) t[c] = 1;
    // 124 and 125 carry the tube-side entries of the tubesheets 11 and 12.
    for (int c : {2, 3, 5, 6, 17, 18, 19, 20, 24, 25, 38, 124, 125}) t[c] = 2;
    t[13] = t[14] = 3;
    for (int c = 61; c <= 100; ++c) t[c] = 4;
    for (int c = 131; c <= 140; ++c) t[c] = 4;
    for (int c = 151; c <= 170; ++c) t[c] = 4;
    for (int c = 101; c <= 106; ++c) t[c] = 5;
    return t;
}
constexpr SideTable kSideTable = make_side_table();

float& word(int w) { return COMPONENT_RECORD(w); }

bool is_bolting(int c) { return (c >= 101 && c <= 106) || (c >= 131 && c <= 140); }

bool considered(int c, std::int32_t side) {
    if (side == 0) return false;
    if (c >= 91 && c <= 100 && ZMAT(c - 30) > 0.0f) return true;   // pads of present flanges
    if (c >= 161 && c <= 170 && ZMAT(c - 90) > 0.0f) return true;  // dome pads of present domes
    return c == 124 || c == 125 || ZMAT(c) != 0.0f;
}

std::int32_t recoded_side(int c, std::int32_t side, SideTable& working) {
    if (side == 4) {
        // Nozzle parts: the side of the nozzle's location (front or rear head).
        const int k = c % 10 == 0 ? 10 : c % 10;
        const float location = ZDIMF(comp::kNozzleFirst - 1 + k);
        side = (location == 2.0f || location == 3.0f || location == 5.0f || location == 6.0f) ? 2 : 1;
    } else if (side == 5) {
        side = 1;
        if (c == 101) {
            if (ZMAT(comp::kFrontTubesheetFlange) > 0.0f) side = 2;
            if (ZMAT(comp::kFrontTubesheetFlange) > 0.0f && ZMAT(comp::kFrontShellFlange) > 0.0f) working[121] = 1;
        } else if (c == 102) {
            side = ZMAT(comp::kRearTubesheetFlange) > 0.0f ? 2 : 0;
        } else if (c == 103 || c == 104) {
            side = 2;
        }
    }
    if (EXCHANGER_TYPE() == 5.0f && side == 2) side = 1;  // no bundle: one pressure space
    return side;
}

void take_minimum(int w, float value) {
    if (value > 0.0f && value < word(w)) word(w) = value;
}

// Words of one governing ratio: ratio, component, the two stresses and the
// two temperatures.
struct RatioWords {
    int ratio, component, stresses, design_temperature, test_temperature;
    bool keep_component_of_tubesheet_slots;
};

void govern(const RatioWords& w, int c, float ratio) {
    if (!(ratio < word(w.ratio))) return;
    word(w.ratio) = ratio;
    if (!(w.keep_component_of_tubesheet_slots && (c == 124 || c == 125))) word(w.component) = static_cast<float>(c);
    word(w.stresses) = MAWP_TABLE(c, mawp::kDesignStress);
    word(w.stresses + 1) = MAWP_TABLE(c, mawp::kAmbientStress);
    word(w.design_temperature) = MAWP_TABLE(c, mawp::kDesignTemperature);
    word(w.test_temperature) = MAWP_TABLE(c, mawp::kAmbientTemperature);
}

constexpr RatioWords kShellRatio{s198::kRatioShell, s198::kComponentShell, s198::kStressesShell,
                                 s198::kDesignTemperatures, s198::kTestTemperatures, true};
constexpr RatioWords kTubeRatio{s198::kRatioTube, s198::kComponentTube, s198::kStressesTube,
                                s198::kDesignTemperatures + 1, s198::kTestTemperatures + 1, true};
constexpr RatioWords kAllRatio{s198::kRatioAll, s198::kComponentAll, s198::kStressesAll,
                               s198::kDesignTemperatures + 2, s198::kTestTemperatures + 2, false};

// The test-pressure method: the installation's default, replaced by input
// item 1737 when given. The same item and default word select the
// corrosion-free test design, whose selector values count the same way.
float test_method() {
    float method = RUN_CONTROL(rc::kCorrosionFreeDefault);
    if (RAW_INPUT(in::kCorrosionFreeSelector) > 0.0f && INPUT_SPECIFIED(in::kCorrosionFreeSelector) != 0.0f) method = RAW_INPUT(in::kCorrosionFreeSelector);
    return method;
}

// Section 198 is rebuilt whole: a side that no component governs shows
// component 0, not a number left by another section.
void reset_summary() {
    std::fill_n(COMPONENT_RECORD_BLOCK.record(1), kStoreRecordWords, 0.0f);
    for (int w = s198::kMawpDesignShell; w <= s198::kMawpTestTube; ++w) word(w) = kMawpStart;
    for (int w = s198::kRatioShell; w <= s198::kRatioAll; ++w) word(w) = kRatioStart;
}

// MAWP_TABLE holds stresses' units (psi, N/mm2, kgf/mm2); this brings them to
// the pressure unit of the test pressures (psi, bar, kgf/cm2).
float pressure_per_stress_unit() {
    return UNIT_SYSTEM() == 2.0f ? 10.0f : (UNIT_SYSTEM() == 3.0f ? 100.0f : 1.0f);
}

// One component on its side: the side's lowest MAWPs, and the stress ratio
// it governs.
void take_component(int c, std::int32_t side, double factor) {
    if (side == 1 || side == 3) {
        take_minimum(s198::kMawpDesignShell, MAWP_TABLE(c, mawp::kDesignMawp));
        take_minimum(s198::kMawpTestShell, MAWP_TABLE(c, mawp::kAmbientMawp));
    }
    if (side == 2 || side == 3) {
        take_minimum(s198::kMawpDesignTube, MAWP_TABLE(c, mawp::kDesignMawp));
        take_minimum(s198::kMawpTestTube, MAWP_TABLE(c, mawp::kAmbientMawp));
    }

    const float design_stress = MAWP_TABLE(c, mawp::kDesignStress);
    if (!(design_stress > 0.0f)) return;
    const float ratio = MAWP_TABLE(c, mawp::kAmbientStress) / design_stress;
    bool excluded = false;
    if (is_bolting(c)) {
        // Bolting whose test stress stays below 90 per cent of its
        // strength does not govern the test pressure.
        ZARR19(c) = ratio;
        // In double, so that 1.3 x 25000 cuts to 32500, not 32499.
        const float test_stress = static_cast<float>(whole_number(factor * ratio * design_stress));
        ZARR18(c) = test_stress;
        const float bound = 0.9f * ZARR17(c);
        if (bound > 0.0f && test_stress < bound) {
            excluded = true;
            ZARR20(c) = 1.0f;
        }
    }
    if (excluded || !(ratio >= 1.0f)) return;
    if (side == 1) govern(kShellRatio, c, ratio);
    if (side == 2) govern(kTubeRatio, c, ratio);
    govern(kAllRatio, c, ratio);
}

// Every component considered, each given its side in `working`.
void scan_components(SideTable& working, double factor) {
    for (int c = 1; c <= 200; ++c) {
        if (c == 121 || c == 122 || c == 123) continue;
        if (!considered(c, working[c])) continue;
        const std::int32_t side = recoded_side(c, working[c], working);
        working[c] = side;
        if (side == 0) continue;
        take_component(c, side, factor);
    }
}

// Without a bundle both sides are one pressure space: one lowest MAWP.
void merge_sides_without_bundle() {
    const float design = std::min(word(s198::kMawpDesignShell), word(s198::kMawpDesignTube));
    const float test = std::min(word(s198::kMawpTestShell), word(s198::kMawpTestTube));
    word(s198::kMawpDesignShell) = word(s198::kMawpDesignTube) = design;
    word(s198::kMawpTestShell) = word(s198::kMawpTestTube) = test;
}

// A ratio below 1 never lowers the test pressure; a ratio word that no
// component set (still at its start value) means no stress ratio, 1,
// not a test pressure of 99999 times the pressure.
void floor_ratios() {
    for (int w = s198::kRatioShell; w <= s198::kRatioAll; ++w)
        if (word(w) < 1.0f || word(w) == kRatioStart) word(w) = 1.0f;
}

// Side s's (0 shell, 1 tube) test pressure: the larger of two candidates
// (UG-99(b), UG-99(c)), A = R (P + E) with the opposite side's external
// pressure, and B = F R P; from the lowest MAWP at test temperature M (method
// 2) A = M + R E and B = F M.
float side_test_pressure(int s, double factor, float u, float method) {
    const float ratio = word(s198::kRatioShell + s);
    const int own_slot = slot::kShellSide + s;
    float lowest_mawp = 0.0f;
    if (method == 2.0f) lowest_mawp = word(s198::kMawpTestShell + s);
    if (method == 3.0f) lowest_mawp = word(s198::kMawpDesignShell + s);
    float a = 0.0f;
    float b = 0.0f;
    if (lowest_mawp > 0.0f && lowest_mawp < kMawpStart) {
        // From the side's lowest MAWP (stress unit) with the opposite
        // side's external pressure in the same unit, then to the
        // pressure unit.
        const float opposite_external =
            RUN_CONTROL(s == 0 ? rc::kTsExternalPressure : rc::kSsExternalPressure) *
            side_pressure_to_stress_unit();
        // The lowest MAWP at test temperature (method 2) is worked out with
        // the allowable stresses of the test temperature already: UG-99(c)
        // and Appendix 3-2 take 1.3 times it, with no stress ratio; only the
        // opposite side's external pressure, a design-temperature value,
        // takes the ratio. The MAWP at design temperature (method 3) takes it
        // whole, as UG-99(b).
        const float mawp_ratio = method == 2.0f ? 1.0f : ratio;
        a = (mawp_ratio * lowest_mawp + ratio * opposite_external) * u;
        b = static_cast<float>(factor) * mawp_ratio * lowest_mawp * u;
    } else {
        // From the design pressure (any other method, or a side without
        // an MAWP), less its static head.
        float pressure = ZTYP(own_slot);
        const float static_head = ZARR17(comp::kShellSideEnds + s);
        if (static_head > 0.0f) pressure -= static_head;
        const float opposite_external = ZMAT(s == 0 ? slot::kTubesheetTubeSide : slot::kTubesheetShellSide);
        a = ratio * (pressure + opposite_external);
        b = static_cast<float>(factor) * ratio * pressure;
    }
    if (EXCHANGER_TYPE() == 5.0f) a = 0.0f;
    return std::max(a, b);
}

// Overrides of the test pressures, each over the ones before.
void apply_overrides() {
    if (whole_int(DESIGN_CODE()) == 3) {
        word(s198::kTestPressureShell) = ZDIMI(comp::kShellRing) * ZTYP(slot::kShellSide);
        word(s198::kTestPressureTube) = ZDIMJ(comp::kShellRing) * ZTYP(slot::kTubeSide);
    }
    if (RAW_INPUT(in::kShellTestPressure) > 0.0f) word(s198::kTestPressureShell) = RAW_INPUT(in::kShellTestPressure);
    if (RAW_INPUT(in::kTubeSideTestPressure) > 0.0f) word(s198::kTestPressureTube) = RAW_INPUT(in::kTubeSideTestPressure);
    if (RAW_INPUT(in::kTestConditionDesign) == 2.0f) {
        word(s198::kTestPressureShell) = ZTYP(slot::kShellSide);
        word(s198::kTestPressureTube) = ZTYP(slot::kTubeSide);
    }
    if (EXCHANGER_TYPE() == 5.0f) word(s198::kTestPressureTube) = 0.0f;
}

// A test pressure the user gave stays; section 198 and the sides are kept.
void store_results(const SideTable& working) {
    if (!(ZMAT(slot::kShellSide) > 0.0f)) ZMAT(slot::kShellSide) = word(s198::kTestPressureShell);
    if (!(ZMAT(slot::kTubeSide) > 0.0f)) ZMAT(slot::kTubeSide) = word(s198::kTestPressureTube);

    std::int64_t not_stored = 0;
    DSKIO(store::kStore, store::kFromRecord, 1, kTestSummarySection, not_stored);
    for (int c = 1; c <= 200; ++c) COMPONENT_SIDE(c) = working[c];
    write_result_real_always("PneumaticTest", RAW_INPUT(in::kPneumaticTest));
}

}  // namespace

void B_MAWPTP() {
    SideTable working = kSideTable;
    reset_summary();

    const float u = pressure_per_stress_unit();
    const bool pneumatic = RAW_INPUT(in::kPneumaticTest) == 2.0f;
    // UG-99(b) hydrostatic 1.3, UG-100(b) pneumatic 1.1 (also for Division 2
    // runs, as the engine has always done).
    const double factor = pneumatic ? 1.1 : 1.3;

    scan_components(working, factor);
    if (EXCHANGER_TYPE() == 5.0f) merge_sides_without_bundle();
    floor_ratios();
    word(s198::kTestFactor) = static_cast<float>(factor);

    const float method = test_method();
    word(s198::kTestPressureShell) = side_test_pressure(0, factor, u, method);
    word(s198::kTestPressureTube) = side_test_pressure(1, factor, u, method);
    apply_overrides();
    store_results(working);
}
