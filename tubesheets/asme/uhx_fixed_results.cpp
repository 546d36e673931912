#include "tubesheets/asme/uhx_fixed_results.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/load_case_component_data.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/thick_joint_summary.h"
#include "common/ts_metal_temp.h"
#include "common/tube_joint.h"
#include "services/message_recorder.h"
#include "services/rounding.h"
#include "services/result_writers.h"
#include "tubesheets/asme/load_case_check.h"
#include "tubesheets/asme/tubesheet_result_lines.h"
#include "tubesheets/shared/load_case_component.h"
#include "tubesheets/asme/uhx_fixed_section.h"
#include "tubesheets/asme/uhx_trial_state.h"
#include "tubesheets/shared/fixed_shared_values.h"
#include "common/whole_number.h"

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kWeldMinIn = 0.25f;   // least weld size, in
constexpr float kWeldMinMm = 6.0f;    // its metric counterpart, mm
constexpr std::int64_t kSectionRecords = 5;

UhxFixedWork& work() { return UHX_FIXED_WORK; }
float& rec(int word) { return UHX_REC(word); }
float increment() { return RUN_CONTROL(rc::kRound1); }
float round_up(float value) { return B_ROUND(value, 1.0f, increment()); }

// Inlined: every case of every trial plate writes its summary through these.
[[gnu::always_inline]] inline float& table(int n, std::int64_t v, std::int64_t c) {
    const UhxFixedWork& w = work();
    return UHX_RESULT(n, v, w.side, c, w.cond);
}
[[gnu::always_inline]] inline float& summary(int m, std::int64_t v, std::int64_t c) {
    const UhxFixedWork& w = work();
    return UHX_STORE(m, v, w.side, c, w.cond);
}

// A check (uxc::kShell, uxc::kChannel) failed in any case and variant.
bool any_failed(std::int64_t check) {
    for (std::int64_t v = 1; v <= kUhxVariants; ++v)
        for (std::int64_t c = 1; c <= kUhxCases; ++c)
            if (UHX_FAIL(v, c, check) > 0) return true;
    return false;
}

// The shell words of the uncorroded condition (step M 2c), the band's
// words only when `band_words`.
void uncorroded_shell_words(const UhxFixedArgs& a, bool band_words) {
    UhxFixedWork& w = work();
    rec(uxr::kShellThk) = a.shell_thk + rec(uxr::kShellCa);
    rec(uxr::kShellThkUncorroded) = rec(uxr::kShellThk);
    rec(uxr::kShellThkMain) = rec(uxr::kShellThk);
    if (rec(uxr::kBandThk) > 0.0f) {
        if (band_words) {
            rec(uxr::kBandThkNet) = rec(uxr::kBandThk);
            rec(uxr::kBandThk) += w.band_ca;
            if (rec(uxr::kBandThkGiven) == 0.0f) rec(uxr::kBandThkGiven) = rec(uxr::kBandThk);
            w.band_thk = rec(uxr::kBandThkGiven);
        } else {
            rec(uxr::kBandThk) = w.band_thk;
        }
        rec(uxr::kShellThk) = rec(uxr::kBandThk);
    }
    rec(uxr::kChannelThk) = a.channel_thk + rec(uxr::kChannelCa);
    rec(uxr::kChannelThkUncorroded) = rec(uxr::kChannelThk);
    rec(uxr::kDs) = a.ds;
    const float ri = rec(uxr::kDs) / 2.0f, ro = (rec(uxr::kDs) + 2.0f * rec(uxr::kShellThk)) / 2.0f;
    rec(uxr::kShellArea) = kPi * (ro * ro - ri * ri);
    rec(uxr::kDc) = a.dc;
}

void result_real(std::string_view key, float value) { write_result_real(key, value); }

}  // namespace

// A. End of a case.
void uhx_case_end(UhxFixedArgs& a) {
    UhxFixedWork& w = work();
    const std::int64_t v = w.var, c = w.load_case;
    const bool main_run = a.extra_run == 0;
    if (main_run) {
        const float gamma = rec(uxr::kBandThk) > 0.0f ? rec(uxr::kGammaBand) : rec(uxr::kGamma);
        summary(uxs::kTubePressure, v, c) = w.pt;
        summary(uxs::kShellPressure, v, c) = w.ps;
        summary(uxs::kGamma, v, c) = gamma;
        summary(uxs::kBendingStress, v, c) = table(uxt::kBendingStress, v, c);  // the bending stress the tables keep
        summary(uxs::kBendingAllowable, v, c) = rec(uxr::kSigmaAll);
        summary(uxs::kShearStress, v, c) = rec(uxr::kTau);
        summary(uxs::kShearAllowable, v, c) = rec(uxr::kTauAll);
        summary(uxs::kTubeTensionAllowable, v, c) = rec(uxr::kTubeTensionAllowable);
        summary(uxs::kThickness, v, c) = w.h;
        summary(uxs::kShellStress, v, c) = rec(uxr::kSigmaS);
        summary(uxs::kChannelStress, v, c) = rec(uxr::kSigmaC);
        summary(uxs::kFactS, v, c) = rec(uxr::kFactS);
        summary(uxs::kFactC, v, c) = rec(uxr::kFactC);
        summary(uxs::kOverstress, v, c) = w.overstress == 1.0f ? 1.0f : 0.0f;
        summary(uxs::kRequiredBending, v, c) = table(uxt::kRequiredBending, v, c);
        summary(uxs::kRequiredShear, v, c) = table(uxt::kRequiredShear, v, c);
        table(uxt::kShellPressure, v, c) = w.ps;
        table(uxt::kTubePressure, v, c) = w.pt;
        table(uxt::kGamma, v, c) = gamma;
    }

    w.h_last = w.h;
    w.h_tube_fail_last = w.h_tube_fail;
    rec(uxr::kPitch) = a.pitch;
    rec(uxr::kGc) = rec(uxr::kGcCopy) = a.gc;
    rec(uxr::kTubeOd) = a.dt;
    rec(uxr::kTubeWall) = a.tt;
    rec(uxr::kR1W14) = a.r1w14;
    rec(uxr::kKj) = w.kj;
    rec(uxr::kNt) = a.ntubes;
    rec(uxr::kPt) = w.pt;
    rec(uxr::kPs) = w.ps;
    rec(uxr::kBoltCircle) = a.bolt_circle[0];
    rec(uxr::kTempA) = a.temp_a;
    rec(uxr::kTempB) = a.temp_b;
    rec(uxr::kTsMaterial) = a.ts_mat;
    rec(uxr::kTubeMaterial) = a.tube_mat;
    rec(uxr::kShellMaterial) = a.shell_mat;
    rec(uxr::kChannelMaterial) = a.channel_mat;
    rec(uxr::kTsTemp) = a.ts_temp;
    rec(uxr::kShellTemp) = a.shell_temp;
    rec(uxr::kTubeSideTemp) = a.tube_temp;
    rec(uxr::kLayout) = w.layout_code;
    rec(uxr::kConfig) = a.config;
    a.out = rec(uxr::kH) = w.h;
    rec(uxr::kShellOd) = rec(uxr::kDs) + 2.0f * rec(uxr::kShellThk);
    rec(uxr::kShellLengthCopy) = rec(uxr::kShellLength);
    rec(uxr::kEtCase) = w.tube_modulus_case;
    rec(uxr::kTubeModulusAtTs) = w.tube_modulus_at_ts;

    if (main_run) {
        // Records 1-5 in one block copy: every case of every trial plate takes one.
        static_assert(kStoreWords >= kUhxSnapshotWords);
        uhx_case_snapshot_changing(uhx_snapshot_index(c, v, w.side, w.cond));
        std::copy_n(COMPONENT_RECORD_BLOCK.w.begin(), kUhxSnapshotWords, UHX_CASE_SNAPSHOT(c, v, w.side, w.cond).begin());
        Array1<float, kUhxConeCaseTerms>& cone = UHX_CASE_CONE_TERMS(c, v, w.side, w.cond);
        for (int n = 1; n <= kUhxConeCaseTerms; ++n) cone(n) = UHX_CONE_DATA(kUhxFirstConeCaseTerm + n - 1, w.side, w.cond);
    }
}

// B. Governing case. The words of an earlier pass or call are not carried
// over: a pass without any required thickness governs nothing.
void uhx_governing_case() {
    UhxFixedWork& w = work();
    UhxCaseStoreBlock& cs = UHX_CASE_STORE;
    w.h_req = 0.0f;
    rec(uxr::kGovVar) = 0.0f;
    cs.gov_case = cs.gov_var = cs.gov_cond = 0.0f;
    for (std::int64_t v = 1; v <= kUhxVariants; ++v) {
        for (std::int64_t c = 1; c <= kUhxCases; ++c) {
            const float req = std::max(table(uxt::kRequiredBending, v, c), table(uxt::kRequiredShear, v, c));
            if (!(req > w.h_req)) continue;
            w.h_req = req;
            rec(uxr::kGovCase) = static_cast<float>(c);
            rec(uxr::kGovVar) = static_cast<float>(v);
            cs.gov_ps = table(uxt::kShellPressure, v, c);
            cs.gov_pt = table(uxt::kTubePressure, v, c);
            cs.gov_case = RAW_INPUT(in::kGoverningCase) > 0.0f ? RAW_INPUT(in::kGoverningCase) : static_cast<float>(c);
            cs.gov_var = RAW_INPUT(in::kGoverningVariant) > 0.0f ? RAW_INPUT(in::kGoverningVariant) : 1.0f;
            cs.gov_cond = static_cast<float>(w.cond);
        }
    }
    w.case_gov = std::clamp<std::int64_t>(whole_number(cs.gov_case), 0, kUhxCases);
    w.var_gov = std::clamp<std::int64_t>(whole_number(cs.gov_var), 0, kUhxVariants);
    if (w.case_gov > 0) w.cond = std::clamp<std::int64_t>(whole_number(cs.gov_cond), 1, kUhxConditions);
}

namespace {

// What a failed check asks of the design, the failed checks before it (in
// the order of variant, case, check) having asked for what `scan` holds.
enum class FailedCheck { kNothing, kShellBand, kChannel, kTubesheet };
struct StepScan {
    std::int64_t need_thicker = 0, failed_any = 0, thicker = 0;
    bool thicker_set = false;
};
FailedCheck failed_check(const UhxFixedWork& w, std::int64_t k, bool designed, StepScan& scan) {
    if (k == uxc::kShell) {
        if (w.design_for == 1) scan.need_thicker = 1;
        if (w.design_for == 2 && w.band_thickness_given <= 0.0f) return FailedCheck::kShellBand;
    } else if (k == uxc::kChannel) {
        if (w.design_for == 1) scan.need_thicker = 1;
        if (w.design_for == 3 && w.given_channel_thk <= 0.0f) return FailedCheck::kChannel;
    } else if (designed) {
        scan.need_thicker = 1;
    }
    if (k == uxc::kBending || k == uxc::kShear) scan.failed_any = 1;
    scan.thicker = w.design_for != 0 ? scan.need_thicker : scan.failed_any;
    scan.thicker_set = true;
    return scan.thicker == 1 && designed ? FailedCheck::kTubesheet : FailedCheck::kNothing;
}

// The first failed check, in the order of variant, case and check up to case
// `last_c` of variant `last_v`, that asks for a step, and the scan there.
FailedCheck first_step(const UhxFixedWork& w, std::int64_t last_v, std::int64_t last_c, StepScan& scan) {
    const bool designed = w.h_nom <= 0.0f;
    for (std::int64_t v = 1; v <= last_v; ++v) {
        for (std::int64_t c = 1; c <= (v < last_v ? kUhxCases : last_c); ++c) {
            for (std::int64_t k = 1; k <= kUhxChecks; ++k) {
                if (UHX_FAIL(v, c, k) <= 0) continue;
                const FailedCheck step = failed_check(w, k, designed, scan);
                if (step != FailedCheck::kNothing) return step;
            }
        }
    }
    return FailedCheck::kNothing;
}

}  // namespace

// C. Design iteration over the failed checks.
UhxDesignStep uhx_design_check(UhxFixedArgs& a) {
    UhxFixedWork& w = work();
    StepScan scan;
    const FailedCheck step = first_step(w, kUhxVariants, kUhxCases, scan);
    w.need_thicker = scan.need_thicker;
    w.failed_any = scan.failed_any;
    if (scan.thicker_set) w.thicker = scan.thicker;
    switch (step) {
        case FailedCheck::kShellBand: {
            // O. Shell band step: at least the shell, then one increment.
            float band = rec(uxr::kBandThk);
            if (band < a.shell_thk) band = round_up(a.shell_thk);
            band += increment();
            if (band > w.thk_max) return UhxDesignStep::kLimit;
            rec(uxr::kBandThk) = band;
            if (rec(uxr::kBandMaterial) <= 0.0f) rec(uxr::kBandMaterial) = a.shell_mat;
            w.band_ca = rec(uxr::kShellCa);
            if (a.user_thk <= 0.0f) {
                w.h = RUN_CONTROL(rc::kRound21);
                if (w.h < a.dt / 2.0f) w.h *= 2.0f;
                w.h = std::max(w.h, w.h_floor);
            }
            return UhxDesignStep::kShellBand;
        }
        case FailedCheck::kChannel: {
            // O. Channel step.
            const float channel = round_up(a.channel_thk + increment());
            if (channel > w.thk_max) return UhxDesignStep::kLimit;
            a.channel_thk = channel;
            rec(uxr::kChannelThk) = channel + rec(uxr::kChannelCa);
            return UhxDesignStep::kChannel;
        }
        case FailedCheck::kTubesheet:
            w.h += increment();
            uhx_buckling_length();
            UHX_FAIL_BLOCK = {};
            w.plast_s = w.plast_c = 0;
            return UhxDesignStep::kTubesheet;
        case FailedCheck::kNothing: break;
    }
    return UhxDesignStep::kNone;
}

bool uhx_thicker_plate_decided(const UhxFixedArgs& a, std::int64_t v, std::int64_t c) {
    const UhxFixedWork& w = work();
    // The plate after this one passes the thickness limit: the restart that
    // follows takes the required thickness of every case of this plate.
    if (!(a.user_thk <= 0.0f && w.h + increment() <= w.thk_max)) return false;
    StepScan scan;
    return first_step(w, v, c, scan) == FailedCheck::kTubesheet;
}

// D to G: results of the pass.
void uhx_pass_results(const UhxFixedArgs& a) {
    UhxFixedWork& w = work();
    if (a.extra_run != 0) return;
    // D. Governing snapshot and result lines.
    if (w.case_gov > 0 && w.var_gov > 0) {
        // The snapshot was taken before the search named the governing case and
        // variant, so their words hold what they held then (0, or an earlier
        // pass's case): put the search's answer back after the restore.
        const float gov_case = rec(uxr::kGovCase);
        const float gov_var = rec(uxr::kGovVar);
        const Array1<float, kUhxSnapshotWords>& snap = UHX_CASE_SNAPSHOT(w.case_gov, w.var_gov, w.side, w.cond);
        for (int i = 1; i <= kUhxSnapshotWords; ++i) COMPONENT_RECORD(i) = snap(i);
        // The cone's terms as the governing case left them, not the last
        // case evaluated.
        const Array1<float, kUhxConeCaseTerms>& cone = UHX_CASE_CONE_TERMS(w.case_gov, w.var_gov, w.side, w.cond);
        for (int n = 1; n <= kUhxConeCaseTerms; ++n) UHX_CONE_DATA(kUhxFirstConeCaseTerm + n - 1, w.side, w.cond) = cone(n);
        rec(uxr::kGovCase) = gov_case;
        rec(uxr::kGovVar) = gov_var;
        // A governing design case stands at the design temperature; the
        // pages take the operating cases' tubesheet temperature from the
        // record, that of the plate's last operating case.
        if (w.case_gov <= 4 && w.operating_case_td > 0.0f) rec(uxr::kTd) = w.operating_case_td;
    }
    write_result_int("CalcResIndex", w.case_gov);
    // 1.5 F_m / mu*; no line where mu* is 0.
    const float factor = 1.5f * rec(uxr::kFmMax) / rec(uxr::kMuStar);
    write_tubesheet_result_lines(TubesheetLayout::kFixed,
                                 {std::isfinite(factor) ? factor : 0.0f, w.h_req, w.design_for2});
    result_real("ChannelMaxStr4567", w.channel_allow_opr);
    result_real("ShellMaxStr4567", w.shell_allow_opr);
    result_real("TubShModElast_E", rec(uxr::kTubesheetModulus));
    result_real("TubShModElast_E_Star", rec(uxr::kEStar));
    ZARR30(w.comp + 2) = w.h_req;

    // E. Stored sections of the condition.
    std::int64_t not_stored = 0;
    if (w.cond == 1) {
        DSKIO(2, 1, kSectionRecords, w.comp == 11 ? 15 : 16, not_stored);
    } else {
        if (rec(uxr::kHReqUncorroded) <= 0.0f) rec(uxr::kHReqUncorroded) = w.h_req;
        DSKIO(2, 1, kSectionRecords, w.comp == 11 ? 120 : 121, not_stored);
    }
    ZARR31(w.comp + 4) = static_cast<float>(w.cond);

    // F. Shell and channel allowables per case.
    for (std::int64_t v = 1; v <= kUhxVariants; ++v) {
        for (std::int64_t c = 1; c <= kUhxCases; ++c) {
            float shell = w.shell_allow_opr;
            if (c <= 4 && table(uxt::kFactS, v, c) == 1.0f) shell = w.shell_allow_des;
            w.shell_limit_case = shell;
            UHX_RESULT_TABLES.shell_allow(uhx_case_word(v, w.side, c, w.cond)) = shell;
            if (UHX_SHELL_SIG_TAB(v, c) > shell) CURRENT_COMPONENT() = 1.0f;
            float channel = w.channel_allow_opr;
            if (c <= 4 && table(uxt::kFactC, v, c) == 1.0f) channel = w.channel_allow_des;
            w.channel_limit_case = channel;
            UHX_RESULT_TABLES.channel_allow(uhx_case_word(v, w.side, c, w.cond)) = channel;
            if (UHX_CHANNEL_SIG_TAB(v, c) > channel) CURRENT_COMPONENT() = static_cast<float>(w.side + 1);
        }
    }

    // G. Shell band words.
    if (rec(uxr::kBandThk) > 0.0f) {
        ZARR19(comp::kShell) = w.band_thk;
        ZARR21(comp::kShell) = w.band_ca;
        ZARR20(comp::kShell) = ZDIMH(comp::kShell) + 2.0f * w.band_thk;
    } else {
        ZARR19(comp::kShell) = ZARR21(comp::kShell) = ZARR20(comp::kShell) = 0.0f;
    }
}

// H to K, every pass.
void uhx_pass_closing(const UhxFixedArgs& a) {
    UhxFixedWork& w = work();
    const bool main_run = a.extra_run == 0;
    // H. The tubesheet answers for a tube failure at the thickness reached.
    if (RAW_INPUT(in::kNoTubeFailureRerun) != 2.0f && main_run && std::fabs(w.h_tube_fail_last - w.h_last) <= increment())
        CURRENT_COMPONENT() = a.comp_no;

    // I. The allowable-pressure runs leave the main run's tables in place.
    if (main_run)
        uhx_save_results();
    else
        uhx_restore_results();

    // J. Largest tube longitudinal stress of the condition, both sides.
    if (main_run) {
        w.long_stress_max = 0.0f;
        for (std::int64_t v = 1; v <= kUhxVariants; ++v)
            for (std::int64_t s = 1; s <= kUhxSides; ++s)
                for (std::int64_t c = 1; c <= kUhxCases; ++c)
                    w.long_stress_max = std::max(w.long_stress_max, std::fabs(UHX_RESULT(uxt::kOuterTubeStress, v, s, c, w.cond)));
        result_real("TubesLongStrMaxCalc", w.long_stress_max);
    }

    // K. Weld sizes and the least tubesheet thickness they need.
    const float weld_floor = TS_METAL_TEMP(tmt::kUnitSystem) > 1.0f ? kWeldMinMm : kWeldMinIn;
    const float shell = rec(uxr::kShellThk), channel = rec(uxr::kChannelThk);
    w.weld_min = std::min({channel, shell, weld_floor});
    const float m = std::max(shell, channel);
    const std::int64_t detail = whole_number(RAW_INPUT(in::kTubesheetWeldDetail));
    if (w.side == 1 && main_run && (RAW_INPUT(in::kFrontEndCode) == 4.0f || whole_number(RAW_INPUT(in::kTubesheetType)) == 1)) {
        w.ts_min_front = w.weld_min + channel + shell;
        ZARR31(comp::kFrontInnerTubesheet) = w.ts_min_front;
        bool set = true;
        switch (detail) {
            case 1:
            case 5:
            case 7:
                ZARR31(comp::kFrontInnerTubesheet) = 0.0f;
                w.weld_a = 2.0f * m;
                w.weld_b = 0.0f;
                break;
            case 2:
                w.weld_leg = RAW_INPUT(in::kTubesheetWeldLeg) != 0.0f ? RAW_INPUT(in::kTubesheetWeldLeg) : 0.5f * m;
                ZDIMI(cmw::kWeldLeg) = w.weld_leg;
                w.weld_a = m + w.weld_leg;
                w.weld_b = std::max(2.0f * m - w.weld_a, 0.0f);
                break;
            case 3:
            case 4: w.weld_a = w.weld_b = m; break;
            case 6:
                ZARR31(comp::kFrontInnerTubesheet) = 0.0f;
                w.weld_a = w.weld_b = m;
                break;
            case 8:
                ZARR31(comp::kFrontInnerTubesheet) = 0.0f;
                w.weld_leg = RAW_INPUT(in::kTubesheetWeldLeg) != 0.0f ? RAW_INPUT(in::kTubesheetWeldLeg) : m;
                ZDIMI(cmw::kWeldLeg) = w.weld_leg;
                w.weld_a = std::max(2.0f * w.weld_leg, 2.0f * m);
                w.weld_b = 0.0f;
                break;
            default: set = false; break;
        }
        if (set) {
            ZARR16(cmw::kWeldA) = w.weld_a;
            ZARR16(cmw::kWeldB) = w.weld_b;
        }
        ZARR17(comp::kLongitudinalBaffle) = static_cast<float>(detail);
    }
    if (w.side == 2 && main_run && (RAW_INPUT(in::kRearEndCode) == 3.0f || whole_number(RAW_INPUT(in::kTubesheetType)) == 1)) {
        w.ts_min_rear = w.weld_min + channel + shell;
        ZARR31(comp::kRearInnerTubesheet) = detail == 1 ? 0.0f : w.ts_min_rear;
    }
}

void uhx_expansion_outside_range() {
    const UhxFixedWork& w = work();
    const float upper = ZARR27(slot::kKettleShell + static_cast<int>(w.cond));
    const float lower = ZARR28(slot::kKettleShell + static_cast<int>(w.cond));
    UhxCaseStoreBlock& store = UHX_CASE_STORE;
    const std::size_t s = static_cast<std::size_t>(w.side - 1), k = static_cast<std::size_t>(w.cond - 1);
    store.searched_upper[s][k] = upper;
    store.searched_lower[s][k] = lower;
    store.searched[s][k] = 1;
    // The operating case whose gamma lies farthest past a limit (nearest one
    // when every case lies inside the range).
    WorstCase worst;
    float excess = 0.0f;
    for (std::int64_t c = w.nbase + 1; c <= kUhxCases; ++c) {
        const float gamma = table(uxt::kGamma, 1, c);
        const float past_upper = gamma - upper, past_lower = lower - gamma;
        const float past = std::max(past_upper, past_lower);
        if (worst.found() && !(past > excess)) continue;
        excess = past;
        worst = {gamma, past_upper >= past_lower ? upper : lower, c, w.cond};
    }
    store.own_gamma[s][k] = worst.value;
    store.own_case[s][k] = static_cast<int>(worst.found() ? worst.load_case : 0);
    if (!worst.found() || !(excess > 0.0f)) return;
    CURRENT_COMPONENT() = static_cast<float>(w.comp);
    // A range whose largest passing gamma lies below its least one is empty:
    // the first trial, gamma 0, already failed a check in both directions.
    const bool empty = upper < lower;
    record_case_message(empty ? msg::kExpansionRangeEmpty : msg::kExpansionOutsideRange, msg::kWarning, worst);
}

// M 2. The corroded pass has ended: the uncorroded condition is set up.
void uhx_after_corroded_pass(const UhxFixedArgs& a) {
    UhxFixedWork& w = work();
    UhxResultTablesBlock& t = UHX_RESULT_TABLES;
    w.shell_any_1 = any_failed(uxc::kShell) ? 1 : 0;
    w.channel_any_1 = any_failed(uxc::kChannel) ? 1 : 0;
    t.shell_failed_1 = w.shell_any_1;
    t.channel_failed_1 = w.channel_any_1;
    rec(uxr::kHReqCorroded) = w.h_req;
    rec(uxr::kHCorroded) = w.h;
    ZARR18(w.comp + 4) = rec(uxr::kHReqCorroded);
    w.h += rec(uxr::kShellSideCa) + rec(uxr::kTubeSideCa);
    if (a.user_thk > 0.0f) w.h_nom = a.user_thk;
    rec(uxr::kHUncorroded) = w.h;
    uncorroded_shell_words(a, true);
    w.second_pass = 1;
    w.cond = 2;
    w.phase = 0;
    w.gamma_trial = 0.0f;
}

// M 3. The uncorroded pass has ended: the governing condition of the final pass.
void uhx_after_uncorroded_pass(const UhxFixedArgs& a) {
    UhxFixedWork& w = work();
    UhxResultTablesBlock& t = UHX_RESULT_TABLES;
    rec(uxr::kHReqUncorroded) = w.h_req;
    if (w.h > rec(uxr::kHUncorroded)) rec(uxr::kHUncorroded) = w.h;
    ZARR19(w.comp + 4) = rec(uxr::kHReqUncorroded);
    w.shell_any_2 = any_failed(uxc::kShell) ? 1 : 0;
    w.channel_any_2 = any_failed(uxc::kChannel) ? 1 : 0;
    t.shell_failed_2 = w.shell_any_2;
    t.channel_failed_2 = w.channel_any_2;
    ZARR20(w.comp + 4) = 0.0f;
    const float ca_s = rec(uxr::kShellSideCa), ca_t = rec(uxr::kTubeSideCa);
    if (w.shell_any_2 == 1 || w.channel_any_2 == 1 || rec(uxr::kHReqUncorroded) > rec(uxr::kHReqCorroded)) {
        w.h = rec(uxr::kHUncorroded);
        uncorroded_shell_words(a, false);
        w.h = round_up(w.h);
        ZARR20(w.comp + 4) = 1.0f;
        w.cond = 2;
    } else {
        w.h = rec(uxr::kHCorroded);
        if (a.user_thk > 0.0f) w.h_nom = a.user_thk;
        // The shell away from the tubesheet keeps its own wall; a band
        // replaces only the wall next to the tubesheet.
        rec(uxr::kShellThkMain) = rec(uxr::kShellThk) = a.shell_thk;
        if (rec(uxr::kBandThk) > 0.0f) {
            rec(uxr::kBandThk) = rec(uxr::kBandThkNet);
            rec(uxr::kShellThk) = rec(uxr::kBandThk);
        }
        rec(uxr::kChannelThk) = a.channel_thk;
        rec(uxr::kDs) = a.ds + 2.0f * rec(uxr::kShellCa);
        const float ri = rec(uxr::kDs) / 2.0f, ro = (rec(uxr::kDs) + 2.0f * rec(uxr::kShellThk)) / 2.0f;
        rec(uxr::kShellArea) = kPi * (ro * ro - ri * ri);
        rec(uxr::kDc) = a.dc + 2.0f * rec(uxr::kChannelCa);
        w.h = round_up(w.h + ca_s + ca_t) - ca_s - ca_t;
        w.cond = 1;
    }
    w.final_pass = 1;
}

// P to R: close-out of the call.
void uhx_close_out(const UhxFixedArgs& a) {
    UhxFixedWork& w = work();
    const bool main_run = a.extra_run == 0;
    // P 1. Tube-to-tubesheet joint load of the front tubesheet.
    if (main_run && w.comp == 11) {
        w.tfx_max = 0.0f;
        for (std::int64_t v = 1; v <= kUhxVariants; ++v)
            for (std::int64_t c = 1; c <= kUhxCases; ++c) w.tfx_max = std::max(w.tfx_max, table(uxt::kTubeForceLargest, v, c));
        CURRENT_COMPONENT() = a.comp_no;
        // The joint is checked at the tubesheet's design temperature, that of
        // the tubesheet yield strength it is handed, so that its moduli and
        // expansion coefficients are taken at the same temperature.
        float fe = 0.0f, area = 0.0f, temperature = a.ts_temp, joint_factor = 0.0f;
        JointRow first_factors, first_loads, second_loads, second_factors;
        const float joint = ZDIMD(comp::kTubes);
        const float fy = TUBE_JOINT_DATA(tjd::kYieldRatio);
        // The interface pressures are yield-based: the tube's and the
        // tubesheet's yield strengths, as the TEMA and floating-head joint
        // checks hand them; the joint load's allowable is the tube's.
        B_TSFXVAL(joint, a.dt, a.tt, fy, rec(uxr::kTubeYield), w.sy_design, fe,
                  rec(uxr::kTubeAllowable), area, first_factors, first_loads, w.tfx_max, second_loads,
                  second_factors, w.tfx_flag1, w.tfx_flag2, temperature, rec(uxr::kExpandedLength), joint_factor);
        if (w.tfx_flag1 == 1 || w.tfx_flag2 == 1) CURRENT_COMPONENT() = 38.0f;
    }
    // P 2. A shell or channel failure of either pass points at the tubesheet.
    if (main_run && (w.shell_any_1 == 1 || w.channel_any_1 == 1 || w.shell_any_2 == 1 || w.channel_any_2 == 1))
        CURRENT_COMPONENT() = a.comp_no;

    // Q. Extremes over every main call of the run.
    if (main_run) {
        const std::int64_t s = w.side;
        auto larger = [](float& stored, float value) {
            if (std::fabs(value) > std::fabs(stored)) stored = value;
        };
        for (std::int64_t v = 1; v <= kUhxVariants; ++v) {
            for (std::int64_t c = 1; c <= kUhxCases; ++c) {
                for (std::int64_t k = 1; k <= kUhxConditions; ++k) {
                    const bool design = c <= 4;
                    larger(UHX_STORE(design ? uxs::kBendingDesign : uxs::kBendingOther, v, s, c, k), UHX_RESULT(uxt::kBendingStress, v, s, c, k));
                    larger(UHX_STORE(design ? uxs::kShearDesign : uxs::kShearOther, v, s, c, k), UHX_RESULT(uxt::kShearStress, v, s, c, k));
                    larger(UHX_STORE(design ? uxs::kShellDesign : uxs::kShellOther, v, s, c, k), UHX_SHELL_SIG_TAB(v, c));
                    larger(UHX_STORE(design ? uxs::kChannelDesign : uxs::kChannelOther, v, s, c, k), UHX_CHANNEL_SIG_TAB(v, c));
                    larger(UHX_STORE(design ? uxs::kTubeDesign : uxs::kTubeOther, v, s, c, k), UHX_RESULT(uxt::kTubeStress2, v, s, c, k));
                    larger(UHX_STORE(design ? uxs::kTubeDesign : uxs::kTubeOther, v, s, c, k), UHX_RESULT(uxt::kTubeStressFtMin, v, s, c, k));
                }
            }
        }
        for (std::int64_t v = 1; v <= kUhxVariants; ++v) {
            for (std::int64_t c = 1; c <= kUhxCases; ++c) {
                for (std::int64_t k = 1; k <= kUhxConditions; ++k) {
                    for (int n : {uxt::kTubeStress2, uxt::kTubeStressFtMin}) {
                        if (UHX_RESULT(n, v, s, c, k) < UHX_STORE(uxs::kTubeMostCompressive, v, s, c, k)) {
                            UHX_STORE(uxs::kTubeMostCompressive, v, s, c, k) = UHX_RESULT(n, v, s, c, k);
                            UHX_STORE(uxs::kBucklingAtMostCompressive, v, s, c, k) = UHX_RESULT(uxt::kBuckling, v, s, c, k);
                        }
                    }
                }
            }
        }
    }

    // R 1, 2. Flange loads and the configuration.
    if (main_run) {
        const bool front_side = w.comp == 11;
        result_real(front_side ? "TubShFrFlngLoad_W" : "TubShReFlngLoad_W", rec(uxr::kWStar));
        result_real(front_side ? "TubShFrFlngLoad_Oper" : "TubShReFlngLoad_Oper", w.flange_load_oper);
        result_real(front_side ? "TubShFrFlngLoad_Gskt" : "TubShReFlngLoad_Gskt", w.flange_load_gasket);
    }
    write_result_text("TubShConfig", std::string_view(&w.config_letter, 1));

    // R 3. The load cases of the host's component.
    if (RAW_INPUT(in::kHostLoadCases) == 2.0f && main_run && w.comp == 11) {
        TS_COM_INPUT.list_flag = 1;
        w.cond = 1;
        TS_COM_INPUT.joint_corrosion = THICK_JOINT_SUMMARY.joint_corrosion;
        B_TSCOMCALC(1, 0);
        w.cond = 2;
        TS_COM_INPUT.joint_corrosion = 0.0;
        B_TSCOMCALC(2, 0);
        B_UHXLCS();
    }
    // R 4. The shell band's length for the vessel dimensions.
    if (rec(uxr::kBandThk) > 0.0f && ZARR31(slot::kShellSide) == 0.0f) ZARR31(slot::kShellSide) = rec(uxr::kBandLength);
}
