#include "tubesheets/drivers/floating_plate_rating.h"

#include <cmath>
#include <optional>

#include "common/component_master.h"
#include "common/input_items.h"
#include "common/pressure_rating_search.h"
#include "common/raw_input.h"
#include "common/test_temperature.h"
#include "common/run_control.h"
#include "services/held_outputs.h"
#include "tubesheets/asme/floating_design_loop.h"
#include "tubesheets/asme/floating_setup.h"

namespace {

// Trials reach at most this many times the design pressure: a plate that
// holds more is rated at the cap, and the page says so.
constexpr double kCapFactor = 100.0;

FloatingPressureRating rate_side(int side, bool shell, FloatingAnalysisRun analysis, FloatingOutcomeOf outcome,
                                 float step, std::int64_t& cases, bool new_and_cold = false) {
    float& design_word = shell ? SS_DESIGN_PRESSURE() : TS_DESIGN_PRESSURE();
    const float design = design_word;
    const float code = side == 1 ? 11.0f : 12.0f;
    FloatingPressureRating r;
    r.design = design;
    if (!(design > 0.0f)) return r;
    const auto outcome_at = [&](double pressure) {
        const HeldOutputs trial;
        design_word = static_cast<float>(pressure);
        floating_trial_flange_loads(static_cast<float>(std::fmax(1.0, pressure / design)));
        float thickness = 0.0f;
        std::int64_t flag = 0;
        const float component = CURRENT_COMPONENT();
        CURRENT_COMPONENT() = code;
        {
            std::optional<FloatingNewAndCold> cold;
            if (new_and_cold) cold.emplace();
            analysis(code, thickness, flag);
        }
        CURRENT_COMPONENT() = component;
        design_word = design;
        floating_trial_flange_loads(1.0f);
        cases |= outcome().cases;
        return outcome();
    };
    // The search needs only whether a trial fails: a failing one stops at
    // its first failed case. The steps below run in full for the check and
    // case they report.
    const auto passes = [&](double pressure) {
        const FloatingFailureStop stop;
        const FloatingOutcome& o = outcome_at(pressure);
        return o.ran && !o.failed;
    };
    const PressureRating found = largest_passing_pressure(design, step, kCapFactor * design, passes);
    r.runs = found.runs;
    r.capped = found.capped;
    r.none_passes = found.none_passes;
    // Steps of the report: the rating is the last step that passes and the
    // failing pressure the next one, which fails (the bracket is narrower
    // than a step, so at most two more trials), with the check and case
    // failing there.
    const double per_unit = std::round(1.0 / step);
    const auto on_step = [per_unit](double steps) { return static_cast<float>(steps / per_unit); };
    double passing = std::floor(found.pressure * per_unit + 1e-6);
    if (found.capped) {
        r.mawp = on_step(passing);
        return r;
    }
    // A bracket narrower than a step leaves two; more only where the checks
    // pass again above a failure, and then the next failing step is taken.
    constexpr int kStepsAbove = 4;
    for (int steps = 1;; ++steps) {
        const double next = passing + 1.0;
        const FloatingOutcome o = outcome_at(on_step(next));
        ++r.runs;
        if (o.ran && !o.failed && steps < kStepsAbove) {
            passing = next;
            continue;
        }
        if (o.ran && !o.failed) break;  // no failing step found near the bracket
        r.failing = on_step(next);
        r.check = o.check;
        r.load_case = o.load_case;
        break;
    }
    r.mawp = on_step(passing);
    // Nothing passes, not even the least step: the plate holds no pressure
    // on this side (its MAWP is none, not a step that fails too).
    if (passing < 1.0) {
        r.mawp = 0.0f;
        r.none_passes = true;
    }
    return r;
}

}  // namespace

FloatingNewAndCold::FloatingNewAndCold() {
    for (int w : {slot::kTubesheetTubeSide, slot::kTubesheetShellSide}) {
        set(ZDIMA(w), 0.0f);
        set(ZDIMB(w), 0.0f);
        set(ZOD(w), 0.0f);
    }
    for (int w : {slot::kShellSide, slot::kTubeSide}) set(ZDIMA(w), 0.0f);
    set(RAW_INPUT(in::kTubeCorrosionAllowance), 0.0f);
    set(RAW_INPUT(in::kShellBandCorrosionAllowance), 0.0f);
    const float test = room_test_temperature();
    for (int w : {slot::kShellSide, slot::kTubeSide}) {
        set(ZNO(w), test);    // design temperatures
        set(ZDIMD(w), test);  // operating temperatures
    }
    set(ZTYP(slot::kTubesheetShellSide), test);
    set(ZTYP(slot::kTubesheetTubeSide), test);
    // Temperatures given as input: a given one is the test's too.
    if (ZDIMG(comp::kTubes) != 0.0f) set(ZDIMG(comp::kTubes), test);
    for (std::int64_t item : {in::kTubesheetMetalTemperature, in::kTubesheetExpansionTemperature})
        if (RAW_INPUT(item) != 0.0f) set(RAW_INPUT(item), test);
}

FloatingNewAndCold::~FloatingNewAndCold() {
    for (int k = count_ - 1; k >= 0; --k) *words_[k].at = words_[k].value;
}

void FloatingNewAndCold::set(float& word, float value) {
    words_[count_++] = {&word, word};
    word = value;
}

float floating_rating_step(float units) {
    if (units == 2.0f) return 0.001f;
    if (units == 3.0f) return 0.0001f;
    return 0.1f;
}

void rate_floating_plate(int side, FloatingAnalysisRun analysis, FloatingOutcomeOf outcome) {
    FloatingRating& rating = FLOATING_BUILT_MAWP.side[side - 1].rating;
    rating = {};
    rating.step = floating_rating_step(UNIT_SYSTEM());
    rating.shell = rate_side(side, true, analysis, outcome, rating.step, rating.cases);
    rating.tube = rate_side(side, false, analysis, outcome, rating.step, rating.cases);
    rating.rated = rating.shell.runs > 0 || rating.tube.runs > 0;
    std::int64_t cold_cases = 0;
    rating.shell_map = rate_side(side, true, analysis, outcome, rating.step, cold_cases, true);
    rating.tube_map = rate_side(side, false, analysis, outcome, rating.step, cold_cases, true);
}
