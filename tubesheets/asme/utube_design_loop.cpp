// The design loop of the U-tube tubesheet analysis (ASME VIII-1 UHX-12.5):
// evaluations repeated until the tubesheet passes (design) or once for a given
// thickness (rating), with the simplified elastic-plastic treatment of
// integral shells and channels (UHX-12.5.10: reduced moduli, then the
// stiffness of the side dropped) and the thickening of the shell or channel
// that the design option asks for; then the results for the caller.
#include <algorithm>
#include <cmath>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/tubesheet_results.h"
#include "services/loop_codes.h"
#include "services/message_recorder.h"
#include "services/rounding.h"
#include "services/result_writers.h"
#include "tubesheets/asme/utube_analysis.h"
#include "tubesheets/asme/utube_welds.h"
#include "tubesheets/shared/fixed_shared_values.h"
#include "common/whole_number.h"

namespace {

constexpr int kTubesheetResults = 13;  // slot of the governing thickness (array 30)
constexpr int kSection = 15;           // stored section of the U-tube tubesheet

enum class Next { kEvaluate, kRestart, kResults, kEnd };

float& word(int w) { return UTUBE_DATA(w); }
UtubeAnalysisState& st() { return UTUBE_ANALYSIS; }
float increment() { return RUN_CONTROL(rc::kRound1); }

// Every raise of the thickness, the shell band or the channel counts, and
// every step to h_control since the last (re)start; past either limit the
// loop stops with the values it has.
bool may_raise(std::int64_t& counter) {
    if (++counter <= utmsg::kRaiseLimit) return true;
    if (!utube_trial_running())
        B_MESSAG(msg::kLoopLimit, msg::kError, 0, 0, 0, static_cast<float>(loop::kUTubeRaises),
             static_cast<float>(utmsg::kRaiseLimit), 0.0f, 0.0f);
    return false;
}

bool any(const Array1<std::int64_t, kUtubeCaseWords>& flags) {
    return std::any_of(flags.begin(), flags.end(), [](std::int64_t f) { return f == 1; });
}

// Option 2: a thicker shell band at the tubesheet. A band given in the input
// (item 86) is never changed, so the loop goes on with the failure reported;
// nor is the band of a trial run, which rates what was built.
Next thicken_shell(int condition) {
    UtubeAnalysisState& s = st();
    if (RAW_INPUT(in::kShellBandThickness) > 0.0f || utube_trial_running()) return Next::kEvaluate;
    if (!may_raise(st().raises)) return Next::kResults;
    float& band = word(utd::kShellBand);
    const float ts = word(utd::kTsPair);
    if (band < ts) band = B_ROUND(ts, 1.0f, increment());
    band += increment();
    if (condition == 2) band += s.band_corrosion + increment();
    if (!(s.band_material > 0.0f)) {
        s.band_material = s.shell_material;
        s.band_corrosion = ZDIMA(slot::kShellSide);
    }
    return Next::kRestart;
}

// Visits, condition by condition, the cases whose check of a side failed,
// with the side's stress; stops at the first answer that is not to evaluate on.
template <class Visit>
Next each_failed_case(const Array1<std::int64_t, kUtubeCaseWords>& fails, int stress_word, Visit visit) {
    for (int c = 1; c <= kUtubeConditions; ++c)
        for (int j = 1; j <= kUtubeCombinations; ++j)
            for (int k = 1; k <= kUtubeCases; ++k) {
                if (fails(utube_case_word(1, c, j, k)) != 1) continue;
                const Next n = visit(c, j, k, UTUBE_CASE(stress_word, c, j, k));
                if (n != Next::kEvaluate) return n;
            }
    return Next::kEvaluate;
}

// The reduced modulus of a side for one case: E* = E sqrt(1.5 S / sigma),
// and the stress it came from, which the pages print beside the factor.
void reduce_modulus(int case_word, int modulus_word, int allowable_word, int from_word, int c, int j, int k,
                    float sigma) {
    UTUBE_CASE(case_word, c, j, k) = word(modulus_word) * std::sqrt(1.5f * word(allowable_word) / sigma);
    UTUBE_CASE(from_word, c, j, k) = sigma;
}

// Shell check (integral shell): stresses above SPS,s fail; a stress between
// 1.5 Ss and SPS,s reduces the case's shell modulus (Es* = Es sqrt(1.5 Ss /
// sigma_s)) unless the shell is time-dependent or the option forbids it.
// With no design option chosen, a shell above SPS,s thickens a designed
// tubesheet (UHX-12.5.10: the design is reconsidered), as a failing channel
// does; otherwise the design would leave its shell overstressed. A given
// thickness is only rated.
Next check_shell() {
    UtubeAnalysisState& s = st();
    s.shell_failed = 0;
    s.shell_stress_max = 0.0f;
    s.shell_within = WorstCase{};
    return each_failed_case(s.shell_fails, utd::kSigmaS, [&s](int c, int j, int k, float sigma) {
        if (sigma > word(utd::kSpsS)) {
            // One limit for every case: the largest stress has the largest ratio.
            if (sigma > s.shell_stress_max) {
                s.shell_case = k;
                s.shell_condition = c;
            }
            s.shell_stress_max = std::max(s.shell_stress_max, sigma);
            s.shell_failed = 1;
            if (s.option_given == 0 && s.rating == 0) s.option_current = 1;
            if (s.option_current == 2) return thicken_shell(c);
        } else if (s.shell_done == 0 && s.shell_plastic == 0) {
            if (s.shell_time_dependent == 1 || s.e2 == 2) {
                s.shell_failed = 1;
                s.shell_within.offer(sigma, word(utd::kShellAllowable), k, c);
                if (s.option_given == 0) s.option_current = 1;
                if (s.option_current == 2) return thicken_shell(c);
            } else {
                reduce_modulus(utd::kEsCase, utd::kEs, utd::kSs, utd::kSigmaSReducedFrom, c, j, k, sigma);
                s.shell_elastic_plastic = 1;
            }
        }
        return Next::kEvaluate;
    });
}

// Channel check, the same for an integral channel; option 3 thickens it.
Next check_channel(float& tc_argument) {
    UtubeAnalysisState& s = st();
    s.channel_failed = 0;
    s.channel_stress_max = 0.0f;
    s.channel_stress_td = 0.0f;
    return each_failed_case(s.channel_fails, utd::kSigmaC, [&s, &tc_argument](int c, int j, int k, float sigma) {
        if (sigma > word(utd::kSpsC)) {
            if (sigma > s.channel_stress_max) {
                s.channel_case = k;
                s.channel_condition = c;
            }
            s.channel_stress_max = std::max(s.channel_stress_max, sigma);
        } else {
            if (s.channel_done == 1 || s.channel_plastic == 1) return Next::kEvaluate;
            if (s.channel_time_dependent == 0 && s.e2 != 2) {
                reduce_modulus(utd::kEcCase, utd::kEc, utd::kSc, utd::kSigmaCReducedFrom, c, j, k, sigma);
                s.channel_elastic_plastic = 1;
                return Next::kEvaluate;
            }
            s.channel_stress_td = sigma;
            s.channel_td_case = k;
            s.channel_td_condition = c;
        }
        s.channel_failed = 1;
        if (s.option_given == 0) s.option_current = 1;
        if (s.option_current == 3 && !utube_trial_running()) {
            if (!may_raise(st().raises)) return Next::kResults;
            word(utd::kTcPair) += increment();
            word(utd::kTcPair + 1) += increment();
            word(utd::kThickenedChannel) = word(utd::kTcPair);
            tc_argument = word(utd::kTcPair);
            return Next::kRestart;
        }
        return Next::kEvaluate;
    });
}

// A new thickness is analysed elastically first (UHX-12.5.10): every case
// takes the full shell and channel moduli again, so that a reduction is
// always that of the plate in hand and the joint stresses the pages print
// are that plate's; the elastic-plastic passes start afresh.
void start_elastic() {
    UtubeAnalysisState& s = st();
    s.shell_done = s.channel_done = 0;
    s.shell_elastic_plastic = s.channel_elastic_plastic = 0;
    for (int w = 0; w < kUtubeCaseWords; ++w) {
        word(utd::kEsCase + w) = word(utd::kEs);
        word(utd::kEcCase + w) = word(utd::kEc);
        word(utd::kSigmaSReducedFrom + w) = word(utd::kSigmaCReducedFrom + w) = 0.0f;
    }
}

// After an evaluation: what the loop does next.
Next after_evaluation(float& tc_argument, float& thickness, float return_flag) {
    UtubeAnalysisState& s = st();
    float& h = s.thickness;
    const std::int64_t code = s.code;
    s.tubesheet_failed = any(s.tubesheet_fails) ? 1 : 0;

    if (s.tubesheet_failed == 0 || s.rating == 1) {
        s.shear_failed = 0;
        s.shear_worst = WorstCase{};
        for (int c = 1; c <= kUtubeConditions; ++c)
            for (int j = 1; j <= kUtubeCombinations; ++j)
                for (int k = 1; k <= kUtubeCases; ++k) {
                    const float required = word(static_cast<int>(utube_case_word(utd::kHShear, c, j, k)));
                    if (required <= h) continue;
                    s.shear_failed = 1;
                    s.shear_worst.offer(required, h, k, c);
                }
        if (code == 1 || code == 3) {
            const Next n = check_shell();
            if (n != Next::kEvaluate) return n;
        }
        if (code == 2 || code == 3) {
            const Next n = check_channel(tc_argument);
            if (n != Next::kEvaluate) return n;
        }
        if ((s.shell_failed == 0 && s.channel_failed == 0) || s.option_current != 1 || s.rating == 1) {
            // The elastic-plastic repetition of a side whose modulus was reduced.
            if (s.shell_failed == 0 && s.shell_done == 0 && s.shell_elastic_plastic == 1) {
                s.shell_done = 1;
                word(utd::kLargestBend) = word(utd::kLargestBend + 1) = 0.0f;
                return Next::kEvaluate;
            }
            if (s.channel_failed == 0 && s.channel_done == 0 && s.channel_elastic_plastic == 1) {
                s.channel_done = 1;
                word(utd::kLargestBend) = word(utd::kLargestBend + 1) = 0.0f;
                return Next::kEvaluate;
            }
            return Next::kResults;
        }
        // Option 1: the tubesheet is thickened for the shell or channel, up
        // to twice what bending needs.
        if (!may_raise(st().raises)) return Next::kResults;
        h += increment();
        if (h > 2.0f * s.h_control) {
            if (!utube_trial_running())
                B_MESSAG(msg::kTubesheetThicknessUnsettled, msg::kLimit, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
            // The caller takes the thickness reached, not a stale one.
            if (return_flag == 0.0f) thickness = h;
            return Next::kEnd;
        }
    } else {
        // Once rounded, a plate that fails grows by the increment, so that the
        // plate built is a whole increment and the one last checked.
        const bool by_increment = s.option_current == 1 || s.restart_marker == 1;
        if (!may_raise(by_increment ? s.raises : s.control_steps)) return Next::kResults;
        h = by_increment ? h + increment() : s.h_control;
    }
    std::fill(s.tubesheet_fails.begin(), s.tubesheet_fails.end(), 0);
    start_elastic();
    return Next::kEvaluate;
}

void messages() {
    UtubeAnalysisState& s = st();
    // A stress over its limit is told with its load case and condition.
    auto told = [](float stress, float limit, std::int64_t k, std::int64_t c) {
        WorstCase worst;
        worst.offer(stress, limit, k, c);
        return worst;
    };
    if (s.shell_failed == 1) {
        if (s.shell_stress_max > word(utd::kSpsS))
            record_case_message(msg::kShellStressAboveAllowable, msg::kWarning,
                                told(s.shell_stress_max, word(utd::kSpsS), s.shell_case, s.shell_condition));
        else
            record_case_message(msg::kUhxShellAboveAllowable, msg::kWarning, s.shell_within);
    }
    if (s.channel_failed == 1) {
        if (s.channel_time_dependent == 1 && s.channel_stress_td > word(utd::kChannelAllowable))
            record_case_message(msg::kUhxChannelTimeDependentAbove, msg::kWarning,
                                told(s.channel_stress_td, word(utd::kChannelAllowable), s.channel_td_case,
                                     s.channel_td_condition));
        if (s.channel_stress_max > word(utd::kSpsC))
            record_case_message(msg::kUhxChannelAboveSps, msg::kWarning,
                                told(s.channel_stress_max, word(utd::kSpsC), s.channel_case, s.channel_condition));
        else if (s.channel_stress_max > 0.0f)
            B_MESSAG(msg::kUhxChannelFlagged, msg::kWarning, 0, 0, 0, s.channel_stress_max, word(utd::kSpsC), 0.0f,
                     0.0f);
    }
    if (s.tubesheet_failed == 1) B_MESSAG(msg::kTubesheetFailureFlag, msg::kWarning, 0, 0, 0, 0.0f, 0.0f, 0.0f, 0.0f);
    if (s.shear_failed == 1) record_case_message(msg::kUtubeShearThicknessAbove, msg::kWarning, s.shear_worst);
}

struct CallArgs {
    float& ds;
    float& dc;
    float& flange_load;
    float return_flag;
    float& thickness;
    std::int64_t store_section;
    float tema_thickness;
    float n_load, o_load;
};

// Copies for the report pages: the data the analysis was given, written
// also when the design stops early, so that the data page shows them.
void report_copies(const CallArgs& a) {
    UtubeAnalysisState& s = st();
    word(utd::kTubesheetMaterial) = s.tubesheet_material;
    word(utd::kTubeMaterial) = s.tube_material;
    word(utd::kTs) = s.ts_temp;
    word(utd::kTc) = s.tc_temp;
    word(utd::kDsLast) = a.ds;
    word(utd::kDt) = s.dt;
    word(utd::kTubeCount) = s.tube_count;
    word(utd::kPitchCopy) = word(utd::kPitch);
    word(utd::kDcLast) = a.dc;
    word(utd::kTt) = s.tt;
    word(utd::kLargerGasket) = s.larger_gasket;
    word(utd::kPattern) = s.pattern;
    word(utd::kBoltCircle) = s.bolt_circle;
    word(utd::kShellMaterial) = s.shell_material;
    word(utd::kChannelMaterial) = s.channel_material;
    word(utd::kConfigurationCode) = static_cast<float>(s.code);
    word(utd::kGs) = s.gs;
    word(utd::kGc) = s.gc;
    word(utd::kO) = a.o_load;
    word(utd::kN) = a.n_load;
    word(utd::kTubeTemperature) = s.tt_temp;
    word(utd::kTubesheetTemperature) = s.t;
}

// The result lines of the results step, and the extension used as a flange.
void results_out(const CallArgs& a, float mu_star) {
    UtubeAnalysisState& s = st();
    const float hg_prime = word(utd::kHgPrime);
    write_result_real("TubSh_xMuStar", mu_star);
    write_result_real("TubSh_xNuStar", word(utd::kNuStar));
    write_result_real("TubSh_xMu", word(utd::kMu));
    write_result_real("Ratiohp", word(utd::kHOverP));
    write_result_int("TubShOptMethod", s.option_current);
    write_result_real("TubSh_thk", a.thickness - hg_prime);
    write_result_real("TubSh_hg", word(utd::kHg));
    write_result_real("TubSh_hg_prime", hg_prime);
    write_result_real("TubShFrFlngLoad_W", a.flange_load);

    // The tubesheet extension used as a flange (channel integral, shell gasketed).
    if (s.code == 2 || s.method_selector == 2.0f) {
        TSR_S(1) = word(utd::kS);
        TSR_S20(1) = word(utd::kSCold);
        TSR_T_DESIGN(1) = s.t;
        TSR_T_ROOM(1) = word(utd::kColdTemperature);
        B_TSMAXS(1);
    }
}

// The results step; it may send the loop back (restart or the rounded thickness).
Next results(CallArgs& a) {
    UtubeAnalysisState& s = st();
    float& h = s.thickness;
    const float allowances = word(utd::kCtTubesheet) + word(utd::kCsTubesheet);

    // Shell band at the tubesheet for the shell's component values.
    const float band = word(utd::kShellBand);
    if (band > 0.0f) {
        ZARR19(comp::kShell) = band + s.band_corrosion;
        ZARR21(comp::kShell) = s.band_corrosion;
        ZARR20(comp::kShell) = ZDIMH(comp::kShell) + 2.0f * (band + s.band_corrosion);
        word(utd::kShellBandPair) = band;
        word(utd::kShellBandPair + 1) = band + s.band_corrosion;
    } else {
        ZARR19(comp::kShell) = ZARR21(comp::kShell) = ZARR20(comp::kShell) = 0.0f;
    }

    // Last positive case pressures; the condition and combination of the
    // largest bending thickness.
    float largest_bend = -1.0f;
    for (int c = 1; c <= kUtubeConditions; ++c)
        for (int j = 1; j <= kUtubeCombinations; ++j)
            for (int k = 1; k <= kUtubeCases; ++k) {
                if (UTUBE_CASE(utd::kPsCase, c, j, k) > 0.0f) s.last_ps = UTUBE_CASE(utd::kPsCase, c, j, k);
                if (UTUBE_CASE(utd::kPtCase, c, j, k) > 0.0f) s.last_pt = UTUBE_CASE(utd::kPtCase, c, j, k);
                if (UTUBE_CASE(utd::kHBend, c, j, k) > largest_bend) {
                    largest_bend = UTUBE_CASE(utd::kHBend, c, j, k);
                    word(utd::kGoverningBendCombination) = static_cast<float>(j);
                    word(utd::kGoverningBendCondition) = static_cast<float>(c);
                }
            }
    ZARR30(kTubesheetResults) = s.h_control;

    // Thickness for the allowable pressures by the thickness selection.
    const auto selection = whole_number(ZDIMI(slot::kExchanger));
    float h_act = std::max(a.tema_thickness, h);
    if (selection == 1) h_act = h;
    if (selection == 2) h_act = a.tema_thickness;
    if (s.rating == 1) h_act = word(utd::kGivenLessAllowances);
    if (!(s.last_ps > 0.0f) || !(s.last_pt > 0.0f)) word(utd::kP) = std::fabs(s.last_ps) + std::fabs(s.last_pt);

    // Allowable pressures: P scaled by 2S over the bending stress of the
    // moments of the last evaluation (the plate built), each condition's on
    // its own mu* and thickness, as the bending check takes them.
    const int governing = word(utd::kGoverningCondition) == 2.0f ? 2 : 1;
    const float mu_star = word(utd::kMuStar + governing - 1);
    Array1<float, kUtubeConditions> mu_each;
    for (int c = 1; c <= kUtubeConditions; ++c) mu_each(c) = word(utd::kMuStar + c - 1);
    const Uhx12Allowables allowable =
        uhx12_allowable_pressures(word(utd::kP), word(utd::kTwoS), 2.0f * word(utd::kSCold), s.largest_moment,
                                  mu_each, h_act, allowances, word(utd::kHgPrime));
    if (allowable.hot_corroded > 0.0f) word(utd::kAllowableHotCorroded) = allowable.hot_corroded;
    if (allowable.cold_new > 0.0f) word(utd::kAllowableColdNew) = allowable.cold_new;

    if (a.return_flag == 0.0f)
        a.thickness = s.option_current == 1 ? word(utd::kThicknessUsed + governing - 1) : h;
    report_copies(a);

    // A trial run at another pressure leaves nothing behind: no stored
    // section, result lines, messages or welds; only the analysis's own
    // repetitions below.
    const bool trial = utube_trial_running();
    if (a.store_section == 1 && !trial) {
        std::int64_t not_stored = 0;
        DSKIO(2, 1, kStoreRecords, kSection, not_stored);
    }

    if (!trial) results_out(a, mu_star);

    // With the plastic option, a side that passed is analysed once more with
    // its stiffness dropped.
    if (s.channel_plastic == 1 && s.channel_ignore == 0) {
        if (!(s.channel_stress_max > 0.0f)) s.channel_failed = 0;
        if (s.channel_failed == 0) {
            s.channel_ignore = 1;
            word(utd::kChannelLengthRounded) = 0.0f;
            return Next::kRestart;
        }
    } else if (s.shell_plastic == 1 && s.shell_ignore == 0 && s.shell_failed == 0) {
        s.shell_ignore = 1;
        word(utd::kShellLengthRounded) = 0.0f;
        return Next::kRestart;
    }

    if (s.rating == 1 || s.restart_marker == 1) {
        if (trial) return Next::kEnd;
        if (s.code == 3) {
            Array1<float, 2> shell, channel;
            shell(1) = word(utd::kTsPair);
            shell(2) = word(utd::kTsPair + 1);
            channel(1) = word(utd::kTcPair);
            channel(2) = word(utd::kTcPair + 1);
            B_UTWELD(shell, channel);
        }
        if (selection != 2) {
            messages();
            write_result_real("TubSh_h_Control", s.h_control);
            write_result_real("TubShFrFlngLoad_Oper",
                              std::max({TSR_ASME_TABLE(1, 1), TSR_ASME_TABLE(2, 1), TSR_ASME_TABLE(3, 1)}));
            write_result_real("TubShFrFlngLoad_Gskt",
                              std::max({TSR_ASME_TABLE(4, 1), TSR_ASME_TABLE(5, 1), TSR_ASME_TABLE(6, 1)}));
            write_result_text("TubShConfig", std::string_view(&UTUBE_DATA_BLOCK.configuration, 1));
            word(utd::kShellTimeDependent) = static_cast<float>(s.shell_time_dependent);
            word(utd::kChannelTimeDependent) = static_cast<float>(s.channel_time_dependent);
            word(utd::kTubesheetTimeDependent) = static_cast<float>(s.tubesheet_time_dependent);
            // Message 785 (a plate thickened for the shell or channel, well
            // above what the analysis requires) waits for the least plate
            // every check passes at: the driver tells it once the plate
            // built is rated (bending alone is not what the plate requires).
        }
        return Next::kEnd;
    }

    // First arrival in design: the new-condition thickness rounded up to the
    // increment, then checked once more.
    const float base = s.option_current == 1 ? h : word(utd::kLargestBend);
    h = B_ROUND(base + allowances, 1.0f, increment()) - allowances;
    s.restart_marker = 1;
    start_elastic();
    return Next::kEvaluate;
}

}  // namespace

void utube_design_loop(float& ds, float& dc, float& tc, float& flange_load, float return_flag, float& thickness,
                       std::int64_t store_section, float tema_thickness, float n_load, float o_load) {
    UtubeAnalysisState& s = st();
    CallArgs args{ds, dc, flange_load, return_flag, thickness, store_section, tema_thickness, n_load, o_load};
    Next next = Next::kRestart;
    for (;;) {
        if (next == Next::kRestart) {
            s.thickness = s.start_thickness;
            s.control_steps = 0;
        }
        utube_evaluate(s.thickness, ds, dc, flange_load);
        next = after_evaluation(tc, thickness, return_flag);
        if (next == Next::kEnd) {
            report_copies(args);
            return;
        }
        if (next == Next::kResults) {
            next = results(args);
            if (next == Next::kEnd) return;
        }
    }
}
