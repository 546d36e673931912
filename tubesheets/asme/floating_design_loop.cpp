// The design loop of the floating-head tubesheet analysis (ASME VIII-1
// UHX-14, VIII-2 4.18): load-case sweeps at the current thickness until every
// check passes (design) or once for a given thickness (rating); the design
// option (thickness to the required one, thicker by increments, a thicker
// shell band or channel), the simply-supported repetitions of UHX-14.6, the
// rounding of the final thickness; then the governing case, the stored
// section, result keys, messages and the tube-joint check.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "bundle/baffle_spacing.h"
#include "common/check_outcome.h"
#include "common/component_master.h"
#include "common/component_store.h"
#include "common/conical_channel_results.h"
#include "common/floating_tubesheet_results.h"
#include "common/floating_tubesheet_section.h"
#include "common/raw_input.h"
#include "common/run_reset.h"
#include "common/run_control.h"
#include "common/ts_metal_temp.h"
#include "common/tube_joint.h"
#include "common/tubesheet_results.h"
#include "services/loop_codes.h"
#include "services/message_recorder.h"
#include "services/rounding.h"
#include "services/result_writers.h"
#include "tubesheets/asme/floating_design_loop.h"
#include "tubesheets/asme/floating_evaluation.h"
#include "tubesheets/asme/floating_setup.h"
#include "tubesheets/asme/perforated_plate.h"
#include "tubesheets/asme/tubesheet_result_lines.h"
#include "tubesheets/asme/tubesheet_temperature.h"
#include "tubesheets/shared/fixed_shared_values.h"
#include "common/whole_number.h"

namespace {

constexpr std::int64_t kRaiseLimit = 100;   // raises with option 0 before it turns to option 1
constexpr std::int64_t kLowerLimit = 100;   // lowerings of option 0
constexpr float kBucklingNearInches = 0.1f; // buckling thickness this close to the final one, in

enum class Next { kAnalysis, kMaterial, kThickness, kSweep, kResults, kFinal };

FloatingAnalysisWork& work() { return UHXFLT_WORK; }
FloatingOutcome g_outcome;  // what the call found (floating_last_outcome)
int g_stop_armed = 0;       // FloatingFailureStops living
bool g_stopped = false;     // the last call ended at a failed case
const RunReset reset_stop{[] {
    g_stop_armed = 0;
    g_stopped = false;
}};
float& rec(int word) { return COMPONENT_RECORD(word); }
float increment() { return RUN_CONTROL(rc::kRound1); }
bool rating() { return UHXFLT_WORK.given_thickness > 0.0f; }
void clear_failures() { UHXFLT_WORK.fail.fill(0); }

// Unsupported tube span at the current thickness (the factored span of the
// baffle spacing) and its slenderness. The span and its factor are kept
// with them: the bundle's own words are those of the last call, which the
// overall dimensions make with the front tubesheet's built thickness.
void tube_span() {
    FloatingAnalysisWork& w = work();
    float span = 0.0f, factor = 0.0f, factored = 0.0f;
    B_BAFSPC(span, factor, factored, w.thickness);
    rec(fts::kUnsupportedSpan) = span;
    rec(fts::kSpanFactor) = factor;
    rec(fts::kTubeBucklingSpan) = factored;
    rec(fts::kSlenderness) = w.tube_radius > 0.0f ? factored / w.tube_radius : 0.0f;
}

// Start of a thickness pass: the tube span, the pass-lane width (TEMA
// default lane 5/8 in plus the tube, 3/4 in by the other lane rule) and the
// untubed-lane area.
void thickness_pass() {
    FloatingAnalysisWork& w = work();
    tube_span();
    const float pitch = ZDIMA(comp::kTubes);
    float lane = w.lane_width;
    if (!(lane > 0.0f)) {
        const float pattern = ZDIMC(comp::kTubes);
        lane = (pattern == 1.0f || pattern == 2.0f) ? 0.866f * pitch : pitch;
        if (w.passes > 1.0f)
            lane = (w.lane_rule == 3.0f ? 0.75f : 0.625f) * LENGTH_PER_INCH() + w.tube_diameter;
    }
    lane = std::min(lane, 4.0f * pitch);
    if (w.passes <= 1.0f) lane = 0.0f;
    rec(fts::kUL) = lane;
    B_TSLIGA(rec(fts::kLaneLimit), rec(fts::kLaneArea), rec(fts::kLaneAreaUsed));
    clear_failures();
}

// The checks of the stored cases, each over its allowable told once, by its
// case of the largest ratio, with that case's stress and allowable.
struct CaseChecks {
    WorstCase bending, shear, tube_stress, buckling, shell, channel;
    bool found() const {
        return bending.found() || shear.found() || tube_stress.found() || buckling.found() || shell.found() ||
               channel.found();
    }
};
void offer_case(CaseChecks& c, std::int64_t q, std::int64_t k) {
    const FloatingAnalysisWork& w = work();
    const std::int64_t s = w.side;
    const bool channel_checked = s == 1 || FLOATING_TUBESHEET_RESULTS.rear_letter == 'A';
    auto r = [&](int array) { return FTR(array, q, s, k); };
    if (r(ftr::kShellStress) > r(ftr::kShellAllowable)) c.shell.offer(r(ftr::kShellStress), r(ftr::kShellAllowable), k);
    // A channel stress over its allowable (1.5 Sc, or SPS,c) fails.
    if (channel_checked && r(ftr::kChannelStress) > r(ftr::kChannelAllowable))
        c.channel.offer(r(ftr::kChannelStress), r(ftr::kChannelAllowable), k);
    if (std::fabs(r(ftr::kBendingStress)) > r(ftr::kBendingAllowable) + w.stress_tolerance)
        c.bending.offer(std::fabs(r(ftr::kBendingStress)), r(ftr::kBendingAllowable), k);
    if (std::fabs(r(ftr::kShearStress)) > r(ftr::kShearAllowable))
        c.shear.offer(std::fabs(r(ftr::kShearStress)), r(ftr::kShearAllowable), k);
    // The tube-stress tables mark their rows by the same checks.
    for (int array : {ftr::kTubeStress1, ftr::kTubeStress2}) {
        if (allowable_check(std::fabs(r(array)), r(ftr::kTubeAllowable)) == CheckOutcome::kFailed)
            c.tube_stress.offer(std::fabs(r(array)), r(ftr::kTubeAllowable), k);
        if (compressive_check(r(array), r(ftr::kFtMax)) == CheckOutcome::kFailed)
            c.buckling.offer(std::fabs(r(array)), r(ftr::kFtMax), k);
    }
}
CaseChecks case_checks() {
    CaseChecks c;
    for (std::int64_t q = 1; q <= kFloatingSlots; ++q)
        for (std::int64_t k = 1; k <= work().case_count; ++k) offer_case(c, q, k);
    return c;
}

// Case k, as the evaluation just stored it (the first slot), fails a check
// that the call's outcome takes.
bool case_fails(std::int64_t k) {
    CaseChecks c;
    offer_case(c, 1, k);
    return c.found();
}

// A failed check of a case of the sweep stands to the end of the call when
// the plate is given and no band or channel step (options 2 and 3) nor a
// simply-supported repetition can run the cases again. With option e1 = 2
// the elastic-plastic marks of a case carry over to the cases and calls
// after it, so a call cut short would leave the next one other marks: those
// calls run in full.
bool failures_stand() {
    const FloatingAnalysisWork& w = work();
    return g_stop_armed > 0 && rating() && w.design_option != 2.0f && w.design_option != 3.0f &&
           !w.shell_simply_supported && !w.channel_simply_supported && w.simply_supported_option != 2.0f;
}

// Returns false when the call stops at a failed case (failure stop).
bool sweep(float& thickness) {
    FloatingAnalysisWork& w = work();
    TS_METAL_TEMP(tmt::kFloatingHeadFirst) = w.shell_pressure_design;
    TS_METAL_TEMP(tmt::kFloatingHeadFirst + 1) = w.tube_pressure_design;
    TS_METAL_TEMP(tmt::kFloatingHeadFirst + 2) = w.tube_pressure_min;
    TS_METAL_TEMP(tmt::kFloatingHeadFirst + 3) = w.shell_pressure_min;
    const bool stop = failures_stand();
    for (std::int64_t k = 1; k <= w.case_count; ++k)
        if (floating_case_evaluated(k)) {
            floating_evaluate_case(k, thickness);
            g_outcome.cases |= std::int64_t{1} << (k - 1);
            if (stop && case_fails(k)) {
                g_stopped = true;
                g_outcome.failed = true;
                return false;
            }
        }
    return true;
}

// The governing case: the largest required thickness for bending or shear.
void governing_case() {
    FloatingAnalysisWork& w = work();
    const std::int64_t s = w.side;
    w.h_control = 0.0f;
    for (std::int64_t q = 1; q <= kFloatingSlots; ++q)
        for (std::int64_t k = 1; k <= w.case_count; ++k) {
            const float needed = std::max(FTR(ftr::kRequiredBending, q, s, k), FTR(ftr::kRequiredShear, q, s, k));
            if (!(needed > w.h_control)) continue;
            w.h_control = needed;
            w.governing_case = k;
            w.governing_slot = q;
            rec(fts::kGoverningCase) = static_cast<float>(k);
            rec(fts::kGoverningSlot) = static_cast<float>(q);
            FLOATING_MAWP_DATA(fmd::kShellPressure) = FTR(ftr::kShellPressure, q, s, k);
            FLOATING_MAWP_DATA(fmd::kTubePressure) = FTR(ftr::kTubePressure, q, s, k);
            FLOATING_MAWP_DATA(fmd::kBendingStress + s - 1) = FTR(ftr::kBendingStress, q, s, k);
            FLOATING_MAWP_DATA(fmd::kBendingAllowable + s - 1) = FTR(ftr::kBendingAllowable, q, s, k);
            FLOATING_MAWP_DATA(fmd::kFmMax + s - 1) = FTR(ftr::kFmMax, q, s, k);
            FLOATING_MAWP_DATA(fmd::kHPrime + s - 1) = rec(fts::kHPrime);
            FLOATING_MAWP_DATA(fmd::kEffectiveLigament + s - 1) = rec(fts::kMuStar);
            FLOATING_MAWP_DATA(fmd::kRhoS + s - 1) = rec(fts::kRhoS);
            FLOATING_MAWP_DATA(fmd::kAo) = rec(fts::kAo);
            FLOATING_MAWP_DATA(fmd::kDesignAllowable) = w.design.tubesheet_allowable;
            FLOATING_MAWP_DATA(fmd::kReferenceAllowable) = rec(fts::kReferenceAllowable);
            FLOATING_MAWP_DATA(fmd::kHgPrime) = rec(fts::kHgPrime);
        }
    ZARR30(comp::kFrontInnerTubesheet - 1 + static_cast<int>(s)) = w.h_control;
}

// Band and channel increments are bounded: past the limit the loop goes on
// with the last values, as with a given band or channel.
bool may_thicken() {
    FloatingAnalysisWork& w = work();
    if (w.thickenings < kFloatingThickeningLimit) {
        ++w.thickenings;
        return true;
    }
    B_MESSAG(msg::kLoopLimit, msg::kError, 0, 0, 0, static_cast<float>(loop::kFloatingThickening),
             static_cast<float>(kFloatingThickeningLimit), 0.0f, 0.0f);
    return false;
}

// Option 2: a thicker shell band at the tubesheet, from the shell wall up.
void thicken_band() {
    FloatingAnalysisWork& w = work();
    if (w.band_thickness < w.shell_thickness) w.band_thickness = B_ROUND(w.shell_thickness, 1.0f, increment());
    w.band_thickness += increment();
    rec(fts::kBandThickness) = w.band_thickness;
    if (!(ZARR24(slot::kShellSide) > 0.0f)) {
        w.band_material = ZMAT(comp::kShell);
        w.band_corrosion = ZDIMA(slot::kShellSide);
    }
}

// Option 3: a thicker channel, written back to the channel cylinder (front
// attachment codes 3 and 4, or the head of an integral floating head).
void thicken_channel(std::int64_t& flag) {
    FloatingAnalysisWork& w = work();
    w.channel_thickness += increment();
    rec(fts::kChannelThickness) = w.channel_thickness;
    const float cc = ZDIMA(slot::kTubeSide);
    if (w.front_code == 3 || w.front_code == 4) w.channel_code_marker = 1;
    const int cylinder = comp::kFrontHeadCylinder;
    if (w.channel_code_marker == 1 && w.side == 1) {
        ZTKS(cylinder) = w.channel_thickness + cc;
        ZARR16(cylinder) = ZTKS(cylinder);
        if (w.front_code == 3) ZOD(comp::kFrontTubesheet) = 0.0f;
        if (ZDIMH(cylinder) > 0.0f)
            ZOD(cylinder) = ZDIMH(cylinder) + 2.0f * ZTKS(cylinder);
        else
            ZDIMH(cylinder) = ZOD(cylinder) - 2.0f * ZTKS(cylinder);
        flag = 1;
    } else if (w.side == 2 && w.rear_code == 4) {
        ZTKS(comp::kRearHeadCylinder) = w.channel_thickness + cc;
        ZARR16(comp::kRearHeadCylinder) = ZTKS(comp::kRearHeadCylinder);
        flag = 1;
    }
}

// A raise of the thickness in design mode; returns where the loop goes on,
// or kResults to go on with the checks.
Next raise(std::int64_t load_case) {
    FloatingAnalysisWork& w = work();
    if (w.raises >= kFloatingRaiseLimit) {
        B_MESSAG(msg::kLoopLimit, msg::kError, 0, 0, 0, static_cast<float>(loop::kFloatingRaises),
                 static_cast<float>(kFloatingRaiseLimit), 0.0f, 0.0f);
        return Next::kResults;
    }
    ++w.raises;
    w.thickness = w.design_option == 1.0f ? w.thickness + increment() : w.h_control;
    tube_span();
    clear_failures();
    FLOATING_MAWP_DATA(fmd::kThickness) = w.thickness;
    float expansion_out = 0.0f, mean_out = 0.0f, case_number = static_cast<float>(load_case);
    const float unset = 0.0f;
    B_TSPREP(w.thickness, expansion_out, mean_out, unset, unset, case_number);
    if (expansion_out != 0.0f && RAW_INPUT(in::kTubesheetExpansionTemperature) == 0.0f) {
        w.expansion_temperature = expansion_out;
        rec(fts::kExpansionTemp) = expansion_out;
        rec(fts::kTubesheetExpansionX) = floating_tubesheet_expansion(expansion_out);
    }
    if (w.iteration_counter > kRaiseLimit && w.design_option == 0.0f && w.switch_flag == 0) {
        w.design_option = 1.0f;
        w.switch_flag = 1;
        return Next::kAnalysis;
    }
    if (w.thickness >= 10.0f * w.h_control) {
        B_MESSAG(msg::kTubesheetThicknessRunaway, msg::kWarning, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
        return Next::kResults;
    }
    ++w.iteration_counter;
    return Next::kSweep;
}

// The checks after a sweep, in the order slot, case, check.
Next checks(std::int64_t& flag) {
    FloatingAnalysisWork& w = work();
    const bool design = !rating();
    bool raise_flag = false;
    for (std::int64_t q = 1; q <= kFloatingSlots; ++q)
        for (std::int64_t k = 1; k <= w.case_count; ++k)
            for (int j = 1; j <= kFloatingChecks; ++j) {
                // Only the first slot is evaluated; the others never fail.
                const bool failed = q == 1 && w.fail(j, k) == 1;
                if (j == 5 && failed) {
                    if (w.design_option == 1.0f) raise_flag = true;
                    if (w.design_option == 2.0f && !(RAW_INPUT(in::kShellBandThickness) > 0.0f) && may_thicken()) {
                        thicken_band();
                        return Next::kMaterial;
                    }
                } else if (j == 6 && failed) {
                    if (w.design_option == 1.0f) raise_flag = true;
                    const float given = w.side == 1 ? ZARR19(comp::kFrontHeadCylinder) : ZARR19(comp::kRearHeadCylinder);
                    if (w.design_option == 3.0f && !(given > 0.0f) && may_thicken()) {
                        thicken_channel(flag);
                        return Next::kMaterial;
                    }
                } else if (j <= 4 && failed && design) {
                    raise_flag = true;
                }
                if (raise_flag && design) {
                    const Next next = raise(k);
                    if (next != Next::kResults) return next;
                }
            }
    return Next::kResults;
}

// The per-case tables into record words 175-314.
void case_tables() {
    const FloatingAnalysisWork& w = work();
    for (std::int64_t k = 1; k <= kFloatingCases; ++k) {
        const FloatingCaseTable& t = w.cases(k);
        const int i = static_cast<int>(k) - 1;
        rec(fts::kCaseTubePressure + i) = t.tube_pressure;
        rec(fts::kCaseShellPressure + i) = t.shell_pressure;
        rec(fts::kCaseGamma + i) = t.gamma;
        rec(fts::kCaseBendingStress + i) = t.bending;
        rec(fts::kCaseBendingAllowable + i) = t.bending_allowable;
        rec(fts::kCaseShearStress + i) = t.shear;
        rec(fts::kCaseShearAllowable + i) = t.shear_allowable;
        rec(fts::kCaseTubeStressOuter + i) = t.tube_stress;
        rec(fts::kCaseTubeAllowable + i) = t.tube_allowable;
        rec(fts::kCaseThickness + i) = t.thickness;
        rec(fts::kCaseShellStress + i) = t.shell;
        rec(fts::kCaseShellAllowable + i) = t.shell_allowable;
        rec(fts::kCaseChannelStress + i) = t.channel;
        rec(fts::kCaseChannelAllowable + i) = t.channel_allowable;
        rec(fts::kCaseShellFactor + i) = t.shell_factor;
        rec(fts::kCaseChannelFactor + i) = t.channel_factor;
        rec(fts::kCaseGivenFailure + i) = t.given_failure;
        if (k <= 4) rec(fts::kCaseRequired + i) = t.required_bending;
    }
}

void result_lines() {
    const FloatingAnalysisWork& w = work();
    const float fm_max = rec(fts::kFmMax), mu_star = rec(fts::kMuStar);
    write_tubesheet_result_lines(TubesheetLayout::kFloating, {mu_star != 0.0f ? 1.5f * fm_max / mu_star : 0.0f,
                                                              w.h_control, whole_number(w.reported_design_option)});
}

// Whether a run leaves its case findings to the run on the plate built
// (floating_defer_case_findings).
bool g_defer_findings = false;
const RunReset reset_defer_findings{[] {
    g_defer_findings = false;
    g_outcome = {};
}};

// A failed check of the call, kept when it is further over its allowable
// than the one kept.
void note_failure(FloatingCheck check, const WorstCase& worst) {
    if (!worst.found()) return;
    const float ratio = worst.allowable > 0.0f ? std::fabs(worst.value) / worst.allowable : 0.0f;
    if (g_outcome.failed && !(ratio > g_outcome.ratio)) return;
    g_outcome.failed = true;
    g_outcome.check = check;
    g_outcome.load_case = worst.load_case;
    g_outcome.ratio = ratio;
}


// Failures of the stored cases, kept for the call's outcome and recorded
// unless the run leaves them to the run on the plate built. Tube findings go
// to the tubes (component 38) for either tubesheet.
void messages() {
    const CaseChecks c = case_checks();
    note_failure(FloatingCheck::kBending, c.bending);
    note_failure(FloatingCheck::kShear, c.shear);
    note_failure(FloatingCheck::kTubeStress, c.tube_stress);
    note_failure(FloatingCheck::kTubeBuckling, c.buckling);
    note_failure(FloatingCheck::kShell, c.shell);
    note_failure(FloatingCheck::kChannel, c.channel);
    if (g_defer_findings) return;
    const float code = work().code;
    record_case_message(msg::kUhxShellAboveAllowable, msg::kWarning, c.shell);
    record_case_message(msg::kChannelTotalStressAbove, msg::kWarning, c.channel);
    record_case_message(msg::kTubesheetBendingAbove, msg::kWarning, c.bending);
    record_case_message(msg::kTubesheetShearAbove, msg::kWarning, c.shear);
    CURRENT_COMPONENT() = comp::kTubes;
    record_case_message(msg::kTubeStressAboveAllowable, msg::kWarning, c.tube_stress);
    record_case_message(msg::kTubeBucklingAboveLimit, msg::kWarning, c.buckling);
    CURRENT_COMPONENT() = code;
}

// The results step: the governing case restored, stored and reported.
void results(const float& thickness) {
    FloatingAnalysisWork& w = work();
    const std::int64_t kc = w.governing_case;
    write_result_int("CalcResIndex", kc);
    if (kc >= 1 && kc <= kFloatingCases) {
        for (int word = 1; word <= kFloatingSnapshotWords; ++word) rec(word) = w.snapshot(kc)(word);
        // The cone's terms as the governing case left them, not the last
        // case evaluated (Qc takes the case's channel modulus).
        if (w.cone)
            for (int term = 1; term <= kFloatingConeTerms; ++term)
                CONICAL_CHANNEL_RESULTS(ccr::kQ1 + term - 1, kFloatingConeSlot) = w.cone_terms(term, kc);
    }
    rec(fts::kGoverningCase) = static_cast<float>(kc);
    rec(fts::kGoverningSlot) = static_cast<float>(w.governing_slot);
    case_tables();
    result_lines();
    ZARR30(comp::kFrontInnerTubesheet - 1 + static_cast<int>(w.side)) = w.h_control;
    std::int64_t not_stored = 0;
    DSKIO(2, 1, kFloatingSectionRecords, w.side == 1 ? kFloatingFrontSection : kFloatingRearSection, not_stored);
    if (rating() || w.restart_marker == 1) messages();

    // Shell band of the front tubesheet back to the shell's values.
    if (w.side == 1) {
        if (w.band_thickness > 0.0f) {
            ZARR19(comp::kShell) = w.band_thickness + w.band_corrosion;
            ZARR21(comp::kShell) = w.band_corrosion;
            ZARR20(comp::kShell) = ZDIMH(comp::kShell) + 2.0f * (w.band_thickness + w.band_corrosion);
        } else {
            ZARR19(comp::kShell) = ZARR20(comp::kShell) = ZARR21(comp::kShell) = 0.0f;
        }
    }

    // Tube buckling found at (about) the final thickness.
    if (RAW_INPUT(in::kNoTubeFailureRerun) != 2.0f && !rating() && w.buckling_thickness > 0.0f &&
        std::fabs(w.buckling_thickness - thickness) < kBucklingNearInches * LENGTH_PER_INCH())
        B_MESSAG(msg::kTubeBucklingNearFinalThickness, msg::kNote, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
}

// What follows the results step.
Next decisions(float& thickness) {
    FloatingAnalysisWork& w = work();
    if (w.channel_simply_supported && !w.channel_repetition) {
        w.case_count = 3;
        w.channel_repetition = 1;
        return Next::kSweep;
    }
    if (w.shell_simply_supported && !w.shell_repetition) {
        w.case_count = 3;
        w.shell_repetition = 1;
        return Next::kSweep;
    }
    if (rating() || w.restart_marker == 1) return Next::kFinal;
    if (w.side == 1 && w.design_option == 0.0f && w.thickness > w.h_control && w.lowering_counter <= kLowerLimit) {
        w.thickness = w.h_control;
        thickness = w.h_control;
        ++w.lowering_counter;
        return Next::kSweep;
    }
    // Rounded up with both corrosion allowances on, then checked once more.
    const float allowances = w.tube_side_corrosion + w.shell_side_corrosion;
    w.thickness = B_ROUND(w.thickness + allowances, 1.0f, increment()) - allowances;
    w.restart_marker = 1;
    if (w.shell_simply_supported && w.shell_repetition) {
        w.shell_repetition = 0;
        w.case_count = 7;
    }
    if (w.channel_simply_supported && w.channel_repetition) {
        w.channel_repetition = 0;
        w.case_count = 7;
    }
    return Next::kThickness;
}

// The tube-joint check and the flange-load keys.
void final_step() {
    FloatingAnalysisWork& w = work();
    const std::int64_t s = w.side;
    // The tube-joint check is a finding of the plate built: a design pass
    // on a trial plate leaves it, as its case findings, to the analysis of
    // the plate built (its expanded length is that plate's, not the trial's).
    if (s == 1 && !g_defer_findings) {
        float largest = 0.0f;
        for (std::int64_t q = 1; q <= kFloatingSlots; ++q)
            for (std::int64_t k = 1; k <= 7; ++k) largest = std::max(largest, FTR(ftr::kTubeLoad, q, s, k));
        CURRENT_COMPONENT() = comp::kFrontTubesheet;
        float fe = 0.0f, area = 0.0f, temperature = 0.0f, joint_factor = 0.0f;
        JointRow first_factors, first_loads, second_loads, second_factors;
        std::int64_t first_failed = 0, second_failed = 0;
        const FloatingProperties& d = w.design;
        // The yields are those of the design temperatures (the fy of the
        // analysis), whatever temperature the check takes its moduli at: the
        // page states them. A yield given in the input has no temperature.
        TUBE_JOINT_DATA_BLOCK.tubesheet_yield_temperature =
            RAW_INPUT(in::kTubesheetYieldStrength) > 0.0f ? 0.0f : w.tubesheet_temperature;
        TUBE_JOINT_DATA_BLOCK.tube_yield_temperature =
            RAW_INPUT(in::kTubeYieldAtTubesheet) > 0.0f ? 0.0f : w.tube_temperature;
        B_TSFXVAL(w.joint_code, w.tube_diameter, w.tube_wall, w.yield_ratio, d.tube_yield, d.tubesheet_yield, fe,
                  d.tube_allowable, area, first_factors, first_loads, largest, second_loads, second_factors,
                  first_failed, second_failed, temperature, rec(fts::kExpandedLength), joint_factor);
        if (first_failed == 1 || second_failed == 1) {
            CURRENT_COMPONENT() = comp::kTubes;
            if (!g_outcome.failed) {
                g_outcome.failed = true;
                g_outcome.check = FloatingCheck::kTubeJoint;
            }
        }
    }
    const float oper = std::max({TSR_ASME_TABLE(1, s), TSR_ASME_TABLE(2, s), TSR_ASME_TABLE(3, s)});
    const float gasket = std::max({TSR_ASME_TABLE(4, s), TSR_ASME_TABLE(5, s), TSR_ASME_TABLE(6, s)});
    write_result_real(s == 1 ? "TubShFrFlngLoad_Oper" : "TubShReFlngLoad_Oper", oper);
    write_result_real(s == 1 ? "TubShFrFlngLoad_Gskt" : "TubShReFlngLoad_Gskt", gasket);
    write_result_text("TubShConfig", std::string_view(&FLOATING_TUBESHEET_RESULTS.front_letter, 1));
}

}  // namespace

void floating_design_loop(float& thickness, std::int64_t& flag) {
    FloatingAnalysisWork& w = work();
    w.thickenings = 0;
    w.raises = 0;
    g_outcome = {};
    g_outcome.ran = true;
    g_stopped = false;
    Next next = Next::kAnalysis;
    for (;;) {
        switch (next) {
            case Next::kAnalysis:
                floating_start();
                [[fallthrough]];
            case Next::kMaterial:
                floating_material_pass(thickness);
                w.thickness = w.start_thickness;
                [[fallthrough]];
            case Next::kThickness:
                thickness_pass();
                [[fallthrough]];
            case Next::kSweep:
                if (!sweep(thickness)) return;
                governing_case();
                next = checks(flag);
                if (next != Next::kResults) break;
                [[fallthrough]];
            case Next::kResults:
                results(thickness);
                next = decisions(thickness);
                break;
            case Next::kFinal:
                final_step();
                return;
        }
    }
}

void floating_defer_case_findings(bool defer) { g_defer_findings = defer; }

const FloatingOutcome& floating_last_outcome() { return g_outcome; }

FloatingFailureStop::FloatingFailureStop() {
    ++g_stop_armed;
    g_stopped = false;
}
FloatingFailureStop::~FloatingFailureStop() { --g_stop_armed; }
bool FloatingFailureStop::stopped() const { return g_stopped; }

