#include "services/loop_codes.h"
#include "tubesheets/asme/fixed_analysis.h"

#include <algorithm>
#include <cmath>

#include "common/component_master.h"
#include "common/run_reset.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "services/message_recorder.h"
#include "services/rounding.h"
#include "pressure_parts/kettle_shell.h"
#include "tubesheets/asme/differential_expansion_step.h"
#include "tubesheets/asme/uhx_fixed_case.h"
#include "tubesheets/asme/uhx_fixed_outcome.h"
#include "tubesheets/asme/uhx_fixed_results.h"
#include "tubesheets/asme/uhx_fixed_section.h"
#include "tubesheets/asme/uhx_fixed_setup.h"
#include "tubesheets/asme/uhx_fixed_stresses.h"
#include "tubesheets/asme/uhx_fixed_verdict.h"
#include "tubesheets/asme/uhx_lookups.h"

namespace {

// Where the loops go next.
enum class Flow {
    kDone,           // the loop ended normally
    kReturn,         // the call ends at once
    kRestart,        // the thickness restart (a designed thickness passed its limit)
    kThicknessTurn,  // the shell band or the channel grew: the thickness loop again
    kNextCondition,  // the corroded pass ended: the uncorroded pass
};

constexpr std::int64_t kMaxRestarts = 10;
constexpr int kMaxRepeatTurns = 2;
constexpr int kVariantsComputed = 2;
// One evaluation of a case, then at most one re-run for the shell and one for
// the channel.
constexpr int kMaxEvaluations = 3;
// Turns that re-run the passes from the plate built, and the relative
// difference below which two thicknesses are the same plate.
constexpr int kMaxSettleTurns = 3;
constexpr float kSettleTolerance = 1.0e-5f;

UhxFixedWork& work() { return UHX_FIXED_WORK; }
bool main_run(const UhxFixedArgs& a) { return a.extra_run == 0; }
bool two_diameter_shell() { return EXCHANGER_TYPE() == 1.0f && ZTYP(comp::kShell) == 60.0f; }

int g_stop_armed = 0;
bool g_stopped = false;
bool g_corroded_failed = false;  // the uncorroded pass's: a check of the corroded pass failed
const RunReset reset_stop{[] {
    g_stop_armed = 0;
    g_stopped = false;
    g_corroded_failed = false;
}};

// The passes of a run under a failure stop cannot run again: the plate is
// given (no thickness step, no restart, no settling turn), no failed shell
// or channel asks for a band or channel step that turns the passes again, no
// expansion search turns the cases again and no repeat of the analysis is
// still to come. A check's cells then change only when the pass of their
// condition runs.
bool passes_settled(const UhxFixedArgs& a) {
    const UhxFixedWork& w = work();
    if (g_stop_armed == 0 || !main_run(a) || !(a.user_thk > 0.0f) || w.mode == 2) return false;
    if (w.design_for == 2 && w.band_thickness_given <= 0.0f) return false;
    if (w.design_for == 3 && w.given_channel_thk <= 0.0f) return false;
    return w.repeat_done != 0 || (w.repeat_a == 0 && w.repeat_b == 0);
}

// A failed check of the final pass, or of the other condition's pass before
// it, stands at the end of the run.
bool failures_stand(const UhxFixedArgs& a) { return work().final_pass == 1 && passes_settled(a); }

// A check of condition k failed in its pass. The variants the run does not
// compute keep the stresses the call's start cleared.
bool condition_failed(std::int64_t k) {
    const UhxFixedWork& w = work();
    for (std::int64_t v = 1; v <= kVariantsComputed; ++v)
        for (std::int64_t c = 1; c <= kUhxCases; ++c)
            if (uhx_fixed_case_fails(w.side, v, c, k, true)) return true;
    return false;
}

bool uncorroded_pass(const UhxFixedArgs& a) {
    const UhxFixedWork& w = work();
    return w.second_pass == 1 && w.final_pass == 0 && w.cond == 2 && passes_settled(a);
}

// In the uncorroded pass, its cases up to case c_now of variant v_now run:
// the final pass will run the uncorroded condition again, leaving the
// corroded pass's checks as they are. It does where a shell or channel check
// of the pass fails or the pass needs a thicker plate than the corroded pass
// did (the largest required thickness of its cases, as the governing case
// takes it); the cases run so far already decide both.
bool uncorroded_condition_governs(std::int64_t v_now, std::int64_t c_now) {
    const float corroded = UHX_REC(uxr::kHReqCorroded);
    const std::int64_t s = work().side;
    float required = 0.0f;
    for (std::int64_t v = 1; v <= v_now; ++v)
        for (std::int64_t c = 1; c <= (v < v_now ? kUhxCases : c_now); ++c) {
            if (UHX_FAIL(v, c, uxc::kShell) > 0 || UHX_FAIL(v, c, uxc::kChannel) > 0) return true;
            const float req = std::max(UHX_RESULT(uxt::kRequiredBending, v, s, c, 2), UHX_RESULT(uxt::kRequiredShear, v, s, c, 2));
            if (req > required) required = req;
        }
    return required > corroded;
}

Flow stop_at_failure() {
    g_stopped = true;
    return Flow::kReturn;
}

// One load case: its inputs, the evaluation with its elastic-plastic re-runs
// and the store at its end. kRestart when the designed thickness passed its
// limit.
Flow run_case(UhxFixedArgs& a) {
    uhx_case_inputs(a);
    for (int evaluation = 0; evaluation < kMaxEvaluations; ++evaluation) {
        uhx_modulus_factors(evaluation == 0);
        if (!uhx_case_stiffness(a)) return Flow::kRestart;
        uhx_case_plate_constants(a);
        uhx_case_rim_terms(a);
        uhx_case_kelvin_coefficients(a);
        uhx_case_effective_pressure(a);
        if (!uhx_case_tubesheet_stresses(a)) break;
        if (uhx_case_shell_channel_stresses(a) == UhxPassEnd::kDone) break;
    }
    uhx_case_end(a);
    return Flow::kDone;
}

// Variants 1 and 2 of every case that the run evaluates, up to the case
// that decides a thicker plate.
Flow run_cases(UhxFixedArgs& a) {
    UhxFixedWork& w = work();
    // A tube failure is that of this plate's cases, not a thinner one's.
    w.h_tube_fail = 0.0f;
    for (std::int64_t v = 1; v <= kVariantsComputed; ++v) {
        w.var = v;
        uhx_variant_start();
        for (std::int64_t c = 1; c <= w.ncase; ++c) {
            w.load_case = c;
            uhx_case_start();
            if (uhx_case_skipped(c)) continue;
            if (run_case(a) == Flow::kRestart) return Flow::kRestart;
            // The shell and channel allowables of the pass come at its end.
            if (failures_stand(a) && uhx_fixed_case_fails(w.side, v, c, w.cond, false)) return stop_at_failure();
            if (g_corroded_failed && uncorroded_pass(a) && uncorroded_condition_governs(v, c)) return stop_at_failure();
            // A trial plate that a failed check already sends to the next
            // plate runs no further case: every case takes its own values,
            // so the plate's result needs none of them.
            if (main_run(a) && uhx_thicker_plate_decided(a, v, c)) return Flow::kDone;
        }
    }
    return Flow::kDone;
}

bool any_check_failed() {
    for (std::int64_t k = 1; k <= kUhxChecks; ++k)
        for (std::int64_t c = 1; c <= kUhxCases; ++c)
            for (std::int64_t v = 1; v <= kUhxVariants; ++v)
                if (UHX_FAIL(v, c, k) > 0) return true;
    return false;
}

// One phase of the expansion search found no trial that fails a check
// within its steps: the phase ends, the stored limits stay as they were.
void search_phase_unbounded() {
    UhxFixedWork& w = work();
    const float saved = CURRENT_COMPONENT();
    CURRENT_COMPONENT() = 0.0f;
    B_MESSAG(msg::kLoopLimit, msg::kError, 0, 0, 0, static_cast<float>(loop::kUhxExpansionSearch),
             static_cast<float>(uhxmsg::kSearchStepLimit), 0.0f, 0.0f);
    CURRENT_COMPONENT() = saved;
    w.gamma_trial = 0.0f;
    ++w.phase;
}

// The search loop: the case loops, the design steps and results of the pass,
// and the turns of the expansion search.
Flow search_loop(UhxFixedArgs& a) {
    UhxFixedWork& w = work();
    std::int64_t steps = 0, phase = w.phase;
    bool searched_range_passed = false;
    for (;;) {
        if (two_diameter_shell()) B_KLSWAP();
        if (const Flow f = run_cases(a); f != Flow::kDone) return f;
        if (main_run(a)) {
            uhx_governing_case();
            switch (uhx_design_check(a)) {
                case UhxDesignStep::kTubesheet: continue;
                case UhxDesignStep::kShellBand:
                case UhxDesignStep::kChannel: return Flow::kThicknessTurn;
                case UhxDesignStep::kLimit: return Flow::kRestart;
                case UhxDesignStep::kNone: break;
            }
            uhx_pass_results(a);
        }
        uhx_pass_closing(a);
        if (searched_range_passed) {
            uhx_expansion_outside_range();
            return Flow::kDone;
        }

        const bool searching = main_run(a) && w.mode == 2 && w.phase >= 1 && w.phase <= 2;
        if (!searching) return Flow::kDone;
        if (w.phase != phase) {
            phase = w.phase;
            steps = 0;
        }
        if (!any_check_failed() && steps >= uhxmsg::kSearchStepLimit) {
            search_phase_unbounded();
        } else {
            const std::int64_t ncase = w.ncase, cond = w.cond;
            B_UHXSTP(UHX_FAIL_BLOCK.w.begin(), w.phase, ncase, w.gamma_trial, w.gamma_step, cond);
            ++steps;
        }
        // The search has ended: one more turn analyses the condition at the
        // exchanger's own expansion and compares it with the range found.
        if (w.phase > 2) searched_range_passed = true;
    }
}

// The final-pass loop: the corroded pass, the uncorroded pass, then the pass
// at the governing condition.
Flow final_pass_loop(UhxFixedArgs& a) {
    UhxFixedWork& w = work();
    for (;;) {
        uhx_final_pass_head(a);
        if (failures_stand(a) && condition_failed(3 - w.cond)) return stop_at_failure();
        g_corroded_failed = uncorroded_pass(a) && condition_failed(1);
        const Flow f = search_loop(a);
        if (f != Flow::kDone) return f;
        if (w.final_pass == 1 || !main_run(a)) return Flow::kDone;
        if (w.second_pass == 0) {
            uhx_after_corroded_pass(a);
            return Flow::kNextCondition;
        }
        uhx_after_uncorroded_pass(a);
    }
}

Flow condition_loop(UhxFixedArgs& a) {
    for (;;) {
        if (!uhx_condition_setup(a)) return Flow::kReturn;
        const Flow f = final_pass_loop(a);
        if (f != Flow::kNextCondition) return f;
    }
}

Flow thickness_loop(UhxFixedArgs& a) {
    for (;;) {
        uhx_thickness_turn_setup(a);
        const Flow f = condition_loop(a);
        if (f != Flow::kThicknessTurn) return f;
    }
}

// The thickness restart: give up or start again at the required thickness
// (149). The give-up is an error, no design (2216), where the calculation
// driver will not restart the calculation (input item 1376 is 2 or item 1377
// not 0: a joint is given, or the run added one already), else a note of the
// restart with a joint that follows (786).
Flow thickness_restart(const UhxFixedArgs& a) {
    UhxFixedWork& w = work();
    CURRENT_COMPONENT() = a.comp_no;
    if (RAW_INPUT(in::kExpansionJoint) != 1.0f) {
        const bool final = RAW_INPUT(in::kExpansionJoint) == 2.0f || RAW_INPUT(in::kExpansionJointKind) != 0.0f;
        if (final) B_MESSAG(msg::kTubesheetNoDesign, msg::kError, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
        else B_MESSAG(uhxmsg::kThicknessLimit, msg::kNote, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
        UHX_FAILED() = 1.0f;
        // No design: the reports must not present the side's tables and sections.
        if (main_run(a)) UHX_SIDE_GAVE_UP(w.side) = 1;
        return Flow::kReturn;
    }
    UHX_FAILED() = 0.0f;
    B_MESSAG(uhxmsg::kThicknessRestart, msg::kWarning, 1, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
    UHX_RESTARTED() = 1.0f;
    w.h_nom = B_ROUND(w.h_req, 1.0f, RUN_CONTROL(rc::kRound1));
    if (w.h_nom <= 0.0f) return Flow::kReturn;
    if (++w.restarts > kMaxRestarts) return Flow::kReturn;
    return Flow::kRestart;
}

Flow restart_loop(UhxFixedArgs& a) {
    for (;;) {
        uhx_restart_setup(a);
        const Flow f = thickness_loop(a);
        if (f != Flow::kRestart) return f;
        if (thickness_restart(a) == Flow::kReturn) return Flow::kReturn;
    }
}

// The tubesheet allowances of the side (tube side and shell side).
float tubesheet_allowances() { return UHX_REC(uxr::kTubeSideCa) + UHX_REC(uxr::kShellSideCa); }

// The plate the passes built, uncorroded: the final pass ran at the
// governing condition, corroded (cond 1) or not.
float plate_built() {
    const UhxFixedWork& w = work();
    return w.cond == 1 ? w.h + tubesheet_allowances() : w.h;
}

// A designed plate whose corroded pass was not analysed at the plate built
// less its allowances: the design search of the corroded pass stopped at a
// thinner plate than the uncorroded pass (or the rounding) built. Every result
// set must be that of the plate built, so the passes run again from it.
bool plate_unsettled(const UhxFixedArgs& a) {
    const UhxFixedWork& w = work();
    if (!main_run(a) || a.user_thk > 0.0f || w.h_nom > 0.0f) return false;
    const float corroded = plate_built() - tubesheet_allowances();
    const float analysed = UHX_REC(uxr::kHCorroded);
    return std::fabs(analysed - corroded) > kSettleTolerance * std::fmax(corroded, 1.0f);
}

// The passes start again at the corroded condition, as on the first turn.
void passes_again() {
    UhxFixedWork& w = work();
    if (w.cond == 2 && UHX_REC(uxr::kBandThk) > 0.0f) UHX_REC(uxr::kBandThk) = UHX_REC(uxr::kBandThkNet);
    w.final_pass = w.second_pass = 0;
    w.cond = 1;
    w.h = w.h_save = 0.0f;
    UHX_REC(uxr::kHCorroded) = UHX_REC(uxr::kHUncorroded) = 0.0f;
}

void analyse(UhxFixedArgs& a) {
    UhxFixedWork& w = work();
    uhx_entry_setup(a);
    w.h_floor = 0.0f;
    // A main call that ends without a plate leaves none for its
    // allowable-pressure runs.
    if (main_run(a)) w.h_built[w.side - 1] = 0.0f;
    // An allowable-pressure run analyses the plate its main call built,
    // corroded, whichever condition governed that call's final pass.
    if (!main_run(a) && a.user_thk <= 0.0f && w.h_built[w.side - 1] > 0.0f)
        w.h = w.h_built[w.side - 1] - tubesheet_allowances();
    int repeat_turns = 0, settle_turns = 0;
    for (;;) {
        if (main_run(a)) w.h = std::fmax(RUN_CONTROL(rc::kRound21), w.h_floor);
        if (restart_loop(a) == Flow::kReturn) return;
        // The single repeat of the whole analysis that the case evaluation
        // asked for.
        if (++repeat_turns < kMaxRepeatTurns && w.repeat_done == 0 && main_run(a) && (w.repeat_a != 0 || w.repeat_b != 0)) {
            w.repeat_done = 1;
            passes_again();
            continue;
        }
        if (plate_unsettled(a) && ++settle_turns <= kMaxSettleTurns) {
            w.h_floor = plate_built() - tubesheet_allowances();
            passes_again();
            continue;
        }
        break;
    }
    if (main_run(a)) w.h_built[w.side - 1] = w.h_nom > 0.0f ? w.h_nom : plate_built();
    uhx_close_out(a);
}

}  // namespace

UhxFailureStop::UhxFailureStop() {
    ++g_stop_armed;
    g_stopped = false;
}
UhxFailureStop::~UhxFailureStop() { --g_stop_armed; }
bool UhxFailureStop::stopped() const { return g_stopped; }

void B_UHXFIX(const UhxFixedCall& call) {
    UhxFixedArgs a;
    a.ds = call.ds;
    a.shell_thk = call.shell_thk;
    a.shell_mat = call.shell_mat;
    a.dc = call.dc;
    a.channel_thk = call.channel_thk;
    a.channel_mat = call.channel_mat;
    a.gc = call.gc;
    a.layout = call.layout;
    a.dt = call.dt;
    a.tt = call.tt;
    a.pitch = call.pitch;
    a.ntubes = call.ntubes;
    a.tube_mat = call.tube_mat;
    a.ts_mat = call.ts_mat;
    a.flange_load = call.flange_load;
    if (call.bolt_circle != nullptr)
        for (int i = 0; i < 3; ++i) a.bolt_circle[i] = call.bolt_circle[i];
    a.config = call.config;
    a.ts_temp = call.ts_temp;
    a.shell_temp = call.shell_temp;
    a.tube_temp = call.tube_temp;
    a.passes = call.passes;
    a.lane_code = call.lane_code;
    a.user_thk = call.user_thk;
    a.do_ = call.do_limit;
    a.r1w14 = call.r1w14;
    a.kj = call.kj;
    a.tube_len = call.tube_len;
    a.alpha_s = call.alpha_s;
    a.alpha_t = call.alpha_t;
    a.temp_a = call.temp_a;
    a.temp_b = call.temp_b;
    a.thk_factor = call.thk_factor;
    a.out = call.out;
    a.r1w46 = call.r1w46;
    a.comp_no = call.comp_no;
    a.extra_run = call.extra_run;
    a.tube_temp_user = call.tube_temp_user;
    call.handle = nullptr;

    const UhxLookupScope lookups;
    analyse(a);

    call.channel_thk = a.channel_thk;
    call.lane_code = a.lane_code;
    call.out = a.out;
}
