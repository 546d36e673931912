#include "services/loop_codes.h"
#include "tubesheets/tema/tema_fixed_calculation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/fixed_text.h"
#include "common/flange_input.h"
#include "common/operating_case_table.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/run_reset.h"
#include "common/tema_fixed_section.h"
#include "common/ts_diffexp.h"
#include "common/tube_joint.h"
#include "common/tubesheet_results.h"
#include "services/message_recorder.h"
#include "services/rounding.h"
#include "services/trace.h"
#include "services/result_writers.h"
#include "expansion_joints/bellows_design.h"
#include "expansion_joints/thick_joint_design.h"
#include "materials/conversions.h"
#include "materials/material_lookup.h"
#include "materials/material_notes.h"
#include "materials/material_result.h"
#include "pressure_parts/external_pressure_charts.h"
#include "tubesheets/shared/load_case_component.h"
#include "tubesheets/tema/differential_expansion.h"
#include "tubesheets/tema/removable_tema_thickness.h"
#include "tubesheets/shared/fixed_shared_values.h"
#include "tubesheets/shared/fixed_tubesheet_layout.h"
#include "tubesheets/tema/tema_fixed_cases.h"
#include "common/whole_number.h"

namespace {

constexpr int kResizeLimit = 1000;
constexpr int kMaterialRestartLimit = 10;
// Comparisons of the thicknesses of unequal tubesheets before the iteration stops.
constexpr int kUnequalComparisons = 100;
constexpr float kMaxConvolutions = 5.0f;
constexpr float kNotWorkedOut = std::numeric_limits<float>::max();

// Kept from one call to the next (the outer pair of a double tubesheet sees
// the inner pair's joint design).
std::int64_t TS_JOINT_FAILED = 0;
ThickJointFlags TS_JOINT_FLAGS_NEW;
ThickJointFlags TS_JOINT_FLAGS_CORRODED;
std::int64_t TS_CONVOLUTIONS = 1;
TemaFixedCall g_call;
float g_spring_new = 0, g_spring_corroded = 0;  // S_j1, S_j2 handed to the joint designs
float g_first_call_word = 0;
TemaFixedRequired g_required;
bool g_at_given = false;  // the plates given are checked as they stand
TemaBuiltJoint g_built_joint;  // ... with this joint
// ... but not from one run to the next: a joint's convolution count left by
// the last design would otherwise reach the next one (message 285).
const RunReset reset_kept_between_calls{[] {
    TS_JOINT_FAILED = 0;
    TS_JOINT_FLAGS_NEW = {};
    TS_JOINT_FLAGS_CORRODED = {};
    TS_CONVOLUTIONS = 1;
    g_call = {};
    g_spring_new = g_spring_corroded = 0;
    g_first_call_word = 0;
    g_required = {};
    g_at_given = false;
    g_built_joint = {};
}};

float& W(int word) { return COMPONENT_RECORD(word); }
float& L(int word) { return FLANGE_INPUT(word); }
float thk_increment() { return RUN_CONTROL(rc::kRound1); }
bool bellows_kind(float kind) { return kind == 3.0f || kind == 4.0f || kind == 6.0f || kind == 7.0f; }

float material_value(std::int64_t kind, float material, float temperature, float thickness = 0.0f) {
    float t = temperature;
    B_MATPRP(kind, material, t, thickness, thickness);
    return MATERIAL_RESULT.words(1);
}

float note_flag_of(float material, float value, float temperature) {
    FixedText<3> note;
    float limit = 0, doubled = 0, flag = 0;
    B_MATNOT(material, note, limit, value, temperature, doubled, flag);
    return flag;
}

void message(std::int64_t number, float component, std::int64_t int2, float value1, float value2) {
    const float saved = CURRENT_COMPONENT();
    CURRENT_COMPONENT() = component;
    B_MESSAG(number, 0, 1, int2, 0, value1, value2, 0, 0);
    CURRENT_COMPONENT() = saved;
}

// One call of the calculation; pair 0 the single tubesheets, 1 the outer and
// 2 the inner pair of a double tubesheet.
class Calculation {
public:
    explicit Calculation(std::int64_t pair) : pair_(pair) {}
    void run();

private:
    // Entry, once per call.
    void clear_earlier_joint_state();
    void entry_modes();
    void joint_presets(const TemaJointSizing& sizing);
    void design_words();
    // Set-up; a tubesheet material changed by thickness restarts here.
    bool setup();
    float setup_span();
    void setup_diameters();
    float reference_temperature() const;
    void setup_temperatures(float T0);
    float setup_tube_slenderness(float span);
    float code_allowable(float material, float temperature) const;
    bool setup_tube_material(float& Et, float& Sy);
    float setup_tubesheet_temperature();
    void setup_tube_compressive(float span, float klr, float Et, float Sy);
    void setup_expansion();
    void setup_shell_modulus();
    void setup_tubesheet_moduli();
    void setup_allowances();
    bool tubesheet_allowable(float material, float Tts, float& S, float& at_pair) const;
    bool setup_tubesheet_allowables(float Tts);
    float setup_shell_allowable();
    void setup_shell_compressive(float Ss);
    void setup_sides_differ();
    // Passes and the joint.
    bool pass();
    bool unequal_sides_settled();
    bool design_joint(std::int64_t j);
    bool decide_joint();
    bool resize();
    bool material_by_thickness(int& restarts);
    void final_phase();
    void end();

    std::int64_t pair_;
    std::int64_t selection_ = 0;
    int design_code_ = 0;
    bool silent_ = false;
    float modulus_divisor_ = 1;
    // Thick-joint sizing.
    float step_d_ = 0, start_diameter_ = 0, max_diameter_ = 0, max_thickness_ = 0;
    float joint_diameter_ = 0, joint_thickness_ = 0, third_value_ = 0;
    float pressure_factor_ = 1;
    float tdmax_ = 0;
    float s_front_ = 0, s_rear_ = 0;        // tubesheet allowable stresses
    float pair_front_ = 0, pair_rear_ = 0;  // per pair: the allowables at the pair's temperature
    std::int64_t q_ = 1;                    // joint state
    std::int64_t p_ = 0;                    // thick-joint pass counter
    float previous_front_ = 0, previous_rear_ = 0;
    bool repeat_ = false;
    int counter_ = 0;
    std::int64_t f1_ = 0, f2_ = 0;          // joint-load flags of the last B_TSFXVAL
    float saved_component_ = 0;
};

void Calculation::end() {
    g_call.design_joint = nullptr;
    CURRENT_COMPONENT() = saved_component_;
    // Also on an early end: drop the use of the load-case component counted at entry.
    if (pair_ == 0 && RAW_INPUT(in::kHostLoadCases) == 2.0f) B_TSCOMCLOSE();
}

// Joint state of earlier calls and the compressive allowables of earlier
// runs would otherwise steer this one.
void Calculation::clear_earlier_joint_state() {
    if (pair_ != 1) {
        TS_JOINT_FAILED = 0;
        for (int k = 1; k <= 6; ++k) TS_JOINT_FLAGS_NEW(k) = TS_JOINT_FLAGS_CORRODED(k) = 0;
        g_call.last_spring_rate = 0;
    }
    for (int k = 1; k <= 4; ++k) TUBESHEET_SIDE_RESULTS(tsr::kScCase + k - 1) = 0;
}

void Calculation::entry_modes() {
    selection_ = whole_number(ZDIMI(slot::kExchanger));
    design_code_ = whole_int(DESIGN_CODE());
    silent_ = selection_ == 1 || ZMAT(slot::kExchanger) == 4.0f;
    modulus_divisor_ = ZTKS(slot::kShellSide) < 2.0f ? 1.0f : 1000.0f;
}

// Bellows: the joint's inside diameters from its given wall; a thick joint:
// the starting convolutions, thickness and outside diameter of its search.
void Calculation::joint_presets(const TemaJointSizing& sizing) {
    max_thickness_ = sizing.max_thickness;
    step_d_ = sizing.diameter_step;
    start_diameter_ = sizing.start_diameter;
    pressure_factor_ = UNIT_SYSTEM() == 2.0f ? 0.006894757f : UNIT_SYSTEM() == 3.0f ? 7.0307e-4f : 1.0f;

    const float kind = L(tfl::kJointKind);
    if (bellows_kind(kind) && !(pair_ != 0 && design_code_ == 3)) {
        const float tb = L(tfl::kOuterThickness) > 0.0f ? L(tfl::kOuterThickness) : L(tfl::kJointThickness);
        W(tfs::kJointInside) = L(tfl::kJointOutside) - 2.0f * tb;
        W(tfs::kJointInside + 1) = W(tfs::kJointInside) + 2.0f * L(tfl::kOuterAllowance);
    } else {
        TS_CONVOLUTIONS = L(tfl::kJointCount) > 0.0f ? whole_int(L(tfl::kJointCount)) : 1;
        joint_thickness_ = L(tfl::kJointThickness) > 0.0f ? L(tfl::kJointThickness) : B_ROUND(L(tfl::kShellThickness), -1.0f, thk_increment());
        max_diameter_ = sizing.max_diameter;
        if (L(tfl::kJointOutside) > 0.0f) {
            joint_diameter_ = L(tfl::kJointOutside);
            ZARR18(comp::kExpansionJoint) = L(tfl::kJointOutside);
        } else {
            joint_diameter_ = start_diameter_;
        }
        third_value_ = L(tfl::kOuterThickness) > 0.0f ? L(tfl::kOuterThickness) : L(tfl::kOuterThickness) > -1.0f ? L(tfl::kShellThickness) : 0.0f;
    }
}

// Tube length, pitch, ligament efficiency, design temperatures and pressures.
void Calculation::design_words() {
    W(tfs::kTubeFullLength) = L(tfl::kTubeLength);
    W(tfs::kPitch) = L(tfl::kPitch);
    W(tfs::kEta) = tema_ligament_efficiency(L(tfl::kPitch), L(tfl::kTubeOutside), whole_int(L(tfl::kTubePattern)));
    W(tfs::kShellDesignTemperature) = L(tfl::kShellDesignTemperature);
    W(tfs::kTubeDesignTemperature) = L(tfl::kTubeDesignTemperature);
    tdmax_ = std::max(L(tfl::kShellDesignTemperature), L(tfl::kTubeDesignTemperature));
    W(tfs::kShellPressure) = pair_ == 1 ? 0.0f : L(tfl::kShellPressure);
    W(tfs::kTubePressure) = pair_ == 2 ? 0.0f : L(tfl::kTubePressure);
    if (pair_ == 0) {
        OPERATING_CASE_TABLE.design(ocd::kTubeDesignTemperature) = L(tfl::kTubeDesignTemperature);
        OPERATING_CASE_TABLE.design(ocd::kShellDesignTemperature) = L(tfl::kShellDesignTemperature);
        OPERATING_CASE_TABLE.design(ocd::kTubePressure) = L(tfl::kTubePressure);
        OPERATING_CASE_TABLE.design(ocd::kShellPressure) = L(tfl::kShellPressure);
    }
    if (L(tfl::kDifferentialFlag) == (pair_ == 0 ? 1.0f : 2.0f)) L(tfl::kDifferentialFlag) = 0.0f;
}

// Unequal tubesheets pass again until both thicknesses move by no more than
// 1.5 % from one pass to the next (or the comparisons run out).
bool Calculation::unequal_sides_settled() {
    if (!repeat_) {
        previous_front_ = W(tfs::kFrontThickness);
        previous_rear_ = W(tfs::kRearThickness);
        repeat_ = true;
        return false;
    }
    const float cf = std::fabs(W(tfs::kFrontThickness) / previous_front_ * 100.0f - 100.0f);
    const float cr = std::fabs(W(tfs::kRearThickness) / previous_rear_ * 100.0f - 100.0f);
    previous_front_ = W(tfs::kFrontThickness);
    previous_rear_ = W(tfs::kRearThickness);
    ++counter_;
    if ((cf > 1.5f || cr > 1.5f) && counter_ <= kUnequalComparisons) return false;
    counter_ = 0;
    return true;
}

// Tubesheet material by plate thickness, when a side has no given allowable
// (or under design code 3): true when a side's material changed and the
// set-up runs again.
bool Calculation::material_by_thickness(int& restarts) {
    for (int s = 1; s <= 2; ++s) {
        const float S = s == 1 ? s_front_ : s_rear_;
        if (S > 0.0f && design_code_ != 3) continue;
        const int word = s == 1 ? tfl::kFrontMaterial : tfl::kRearMaterial;
        const float by_thickness = material_value(
            s == 1 ? 11 : 12, L(word), W(tfs::kTubesheetTemperature),
            W(s == 1 ? tfs::kFrontThickness : tfs::kRearThickness));
        // 0: no material holds that thickness (the record names no
        // successor); the material in hand stays rather than none.
        if (by_thickness > 0.0f && by_thickness != L(word)) {
            if (++restarts > kMaterialRestartLimit) {
                message(msg::kLoopLimit, static_cast<float>(10 + s), 0, loop::kTemaMaterialRestarts,
                        static_cast<float>(kMaterialRestartLimit));
                continue;
            }
            L(word) = by_thickness;
            g_spring_corroded = 0;
            W(tfs::kSpringRate + 1) = 0;
            return true;
        }
    }
    return false;
}

void Calculation::run() {
    saved_component_ = CURRENT_COMPONENT();
    // A call that ends before it works a side out leaves it requiring more
    // than any plate.
    for (auto& side : g_required.thickness[pair_])
        for (float& t : side) t = kNotWorkedOut;
    send_trace(1, " B_TSFIX - Calculating fixed tubesheets");
    if (pair_ == 0 && RAW_INPUT(in::kHostLoadCases) == 2.0f) B_TSCOMOPEN();
    clear_earlier_joint_state();
    entry_modes();
    joint_presets(tema_joint_sizing(L(tfl::kShellOutside), L(tfl::kShellThickness)));
    design_words();

    g_call.per_pair = pair_ != 0;
    g_call.at_given = g_at_given;
    g_call.design_joint = [this](std::int64_t j) { return design_joint(j); };
    g_call.case_passes = 0;

    enum class Step { Setup, JointStart, Pass, Resize, Repeat, Final };
    Step step = Step::Setup;
    int resizes = 0, material_restarts = 0;
    // The joint sizes tried and dropped by resize() leave no message: only
    // the joint kept speaks (a pipe-table limit of a smaller trial would
    // otherwise stand for the joint designed).
    std::optional<TrialMessages> joint_trial;
    while (step != Step::Final) {
        switch (step) {
            case Step::Setup:
                if (!setup()) {
                    end();
                    return;
                }
                q_ = 1;
                g_first_call_word = 0;
                step = Step::JointStart;
                break;
            case Step::JointStart:
                previous_front_ = previous_rear_ = 0;
                repeat_ = false;
                p_ = 0;
                step = Step::Pass;
                break;
            case Step::Pass: {
                if (q_ == 2 && !joint_trial) joint_trial.emplace();
                const bool given_up = !pass();  // a thick joint given up
                if (tema_call_passes_spent(g_call)) {
                    // The thicknesses reached stand (the cases recorded why).
                    step = Step::Final;
                    break;
                }
                if (given_up) {
                    step = Step::Resize;
                    break;
                }
                if (W(tfs::kSidesDiffer) == 2.0f && !unequal_sides_settled()) break;
                if (q_ == 1 && decide_joint()) {
                    q_ = 2;
                    step = Step::JointStart;
                    break;
                }
                step = Step::Resize;
                break;
            }
            case Step::Resize:
                if (resize()) {
                    if (joint_trial) joint_trial->drop_and_begin_again();
                    if (++resizes >= kResizeLimit) {
                        message(msg::kLoopLimit, 117.0f, 0, loop::kTemaJointResize, static_cast<float>(kResizeLimit));
                        step = Step::Repeat;
                    } else {
                        step = Step::JointStart;
                    }
                    break;
                }
                joint_trial.reset();  // the joint kept: its messages are sent
                step = Step::Repeat;
                break;
            case Step::Repeat: {
                const float k = L(tfl::kJointKind);
                if ((k > 2.0f && k != 8.0f && k != 9.0f) || p_ > 1) {
                    step = material_by_thickness(material_restarts) ? Step::Setup : Step::Final;
                } else {
                    ++p_;
                    step = Step::Pass;
                }
                break;
            }
            case Step::Final: break;
        }
    }
    final_phase();
    end();
}

bool Calculation::setup() {
    const float span = setup_span();
    setup_diameters();
    setup_temperatures(reference_temperature());
    const float klr = setup_tube_slenderness(span);
    float Et = 0, Sy = 0;
    if (!setup_tube_material(Et, Sy)) return false;
    const float Tts = setup_tubesheet_temperature();
    setup_tube_compressive(span, klr, Et, Sy);
    setup_expansion();
    setup_shell_modulus();
    setup_tubesheet_moduli();
    setup_allowances();
    if (!setup_tubesheet_allowables(Tts)) return false;
    setup_shell_compressive(setup_shell_allowable());
    setup_sides_differ();
    return true;
}

// The differential-pressure flag and the unsupported tube span l; no
// Notes of the cases without a joint yet.
float Calculation::setup_span() {
    W(tfs::kDifferentialFlag) = L(tfl::kDifferentialFlag);
    W(tfs::kNoJointNotes) = 0.0f;
    const float span = L(tfl::kTubeSpan);
    if (span <= 0.0f) B_MESSAG(msg::kTubeSpanNotPositive, 0, 1, 4, 0, 0, 0, 0, 0);
    W(tfs::kSpan) = span;
    return span;
}

// Shell and channel inside diameters, new and corroded, and their outside
// diameters: from a given inside diameter, else from the shell outside.
void Calculation::setup_diameters() {
    const float cs = L(tfl::kShellAllowance), ct = L(tfl::kTubeAllowance), ts = L(tfl::kShellThickness), tc = L(tfl::kChannelThickness), Do = L(tfl::kShellOutside);
    if (L(tfl::kGivenInside) > 0.0f) {
        const float w1 = L(tfl::kGivenInside);
        W(tfs::kShellInside) = w1;
        W(tfs::kShellInside + 1) = w1 + 2.0f * cs;
        W(tfs::kChannelInside) = w1;
        W(tfs::kChannelInside + 1) = w1 + 2.0f * ct;
        W(tfs::kShellOutside) = w1 + 2.0f * ts;
        W(tfs::kChannelOutside) = w1 + 2.0f * tc;
    } else {
        W(tfs::kShellOutside) = W(tfs::kChannelOutside) = Do;
        W(tfs::kShellInside) = Do - 2.0f * ts;
        W(tfs::kShellInside + 1) = Do - 2.0f * ts + 2.0f * cs;
        W(tfs::kChannelInside) = Do - 2.0f * tc;
        W(tfs::kChannelInside + 1) = Do - 2.0f * tc + 2.0f * ct;
    }
}

// T_0: 70 degree F (converted in metric units), 20 degree C under the
// codes other than 1.
float Calculation::reference_temperature() const {
    float T0 = UNIT_SYSTEM() >= 2.0f ? B_TCONV(70.0f, 1.0f) : 70.0f;
    if (design_code_ > 1) T0 = 20.0f;
    return T0;
}

// Differential expansion, metal temperatures against T_0, expansion
// coefficients given, the tubesheet metal temperature and the tube sizes.
void Calculation::setup_temperatures(float T0) {
    B_TSDIFX(L(tfl::kShellMeanTemperature), L(tfl::kTubeMeanTemperature), T0, L(tfl::kTubeLength));

    W(tfs::kShellDeltaT) = L(tfl::kShellMeanTemperature) - T0;
    W(tfs::kTubeDeltaT) = L(tfl::kTubeMeanTemperature) - T0;
    W(tfs::kAlphaShell) = L(tfl::kShellExpansion);
    W(tfs::kAlphaTube) = L(tfl::kTubeExpansion);
    W(tfs::kShellMeanTemperature) = L(tfl::kShellMeanTemperature);
    W(tfs::kTubesheetGivenTemperature) = L(tfl::kTubesheetMetalTemperature);
    if (L(tfl::kTubesheetMetalTemperature) <= 0.0f) {
        const bool zero = L(tfl::kTubesheetMetalTemperature) == 0.0f;
        L(tfl::kTubesheetMetalTemperature) = (L(tfl::kShellMeanTemperature) + L(tfl::kTubeMeanTemperature)) / 2.0f;
        if (zero) W(tfs::kTubesheetGivenTemperature) = L(tfl::kTubesheetMetalTemperature);
    }
    W(tfs::kTubeOd) = L(tfl::kTubeOutside);
    W(tfs::kTubeWall) = L(tfl::kTubeWall);
    W(tfs::kTubeCount) = L(tfl::kTubeCount);
    g_call.smallest_fs = 2.0f;
}

// Tube buckling: r, k within 0.6 .. 1 (written back) and kl/r.
float Calculation::setup_tube_slenderness(float span) {
    CURRENT_COMPONENT() = L(tfl::kTubeComponent);
    float& k = L(tfl::kBucklingFactor);
    const TemaTubeSlenderness column = tema_tube_slenderness(L(tfl::kTubeOutside), L(tfl::kTubeWall), span, k);
    W(tfs::kGyration) = column.gyration;
    k = column.k;
    W(tfs::kSlenderness) = column.slenderness;
    TUBESHEET_SIDE_RESULTS(tsr::kTubeK) = TUBESHEET_SIDE_RESULTS(tsr::kTubeK + 1) = k;
    return column.slenderness;
}

// Allowable stress of a tube or shell material at a temperature: divided by
// 1.5 under code 3 on a single-tubesheet call, and by 0.85 (the weld factor
// taken back out) where the material's notes carry it.
float Calculation::code_allowable(float material, float temperature) const {
    material_value(prop::kGeneral, material, temperature);
    float S = material_value(5, material, temperature);
    if (design_code_ == 3 && pair_ == 0) S /= 1.5f;
    if (S > 0.0f && note_flag_of(material, S, temperature) == 1.0f) S /= 0.85f;
    return S;
}

// Tube temperature, modulus E_t, allowable S_t and yield S_y; false (the
// calculation ends) without a positive S_t.
bool Calculation::setup_tube_material(float& Et, float& Sy) {
    W(tfs::kTubeAllowableTemperature) = L(tfl::kTubeTemperatureGiven) > 0.0f ? L(tfl::kTubeTemperatureGiven) : tdmax_;
    const float tube_temperature = W(tfs::kTubeAllowableTemperature);
    TUBESHEET_SIDE_RESULTS(tsr::kTubeTmean) = L(tfl::kTubeMeanTemperature);

    const float tube = L(tfl::kTubeMaterial);
    W(tfs::kTubeMaterial) = tube;
    Et = L(tfl::kTubeModulusGiven);
    if (Et == 0.0f && tube > 0.0f)
        Et = (pair_ == 0 && RAW_INPUT(in::kTubeModulus) > 0.0f) ? RAW_INPUT(in::kTubeModulus) / modulus_divisor_
                                                : material_value(prop::kModulus, tube, L(tfl::kTubeMeanTemperature));
    W(tfs::kEt) = Et;

    float St = L(tfl::kTubeAllowableGiven);
    if (St == 0.0f && tube > 0.0f) St = code_allowable(tube, tube_temperature);
    if (St <= 0.0f) return false;
    W(tfs::kTubeAllowable) = St;

    Sy = L(tfl::kTubeYieldGiven);
    if (Sy <= 0.0f && tube > 0.0f) {
        Sy = material_value(6, tube, tube_temperature);
        if (RAW_INPUT(in::kTubeYieldAtTubesheet) > 0.0f) Sy = RAW_INPUT(in::kTubeYieldAtTubesheet);
    }
    W(tfs::kTubeYield) = Sy;
    return true;
}

// Tubesheet temperature (the per-pair run takes the pair's own) and the
// tubesheet yield stress there.
float Calculation::setup_tubesheet_temperature() {
    W(tfs::kTubesheetTemperature) = L(tfl::kTubesheetDesignTemperature) > 0.0f ? L(tfl::kTubesheetDesignTemperature) : tdmax_;
    if (pair_ != 0) {
        const float own = L(pair_ == 2 ? tfl::kInnerPairTemperature : tfl::kOuterPairTemperature);
        if (own > 0.0f) W(tfs::kTubesheetTemperature) = own;
    }
    const float Tts = W(tfs::kTubesheetTemperature);
    W(tfs::kTubesheetYield) = RAW_INPUT(in::kTubesheetYieldStrength) > 0.0f ? RAW_INPUT(in::kTubesheetYieldStrength) : material_value(6, L(tfl::kFrontMaterial), Tts);
    return Tts;
}

// C_c and the basic allowable tube compressive stress S_c0; a span of 0
// leaves S_c0 as it stood.
void Calculation::setup_tube_compressive(float span, float klr, float Et, float Sy) {
    const TemaTubeCompressive column = tema_basic_tube_compressive(klr, Sy, Et);
    W(tfs::kCc) = column.cc;
    if (Sy <= 0.0f || span != 0.0f) g_call.basic_compressive = column.basic;
}

// Shell material, the expansion coefficients not given and the free
// differential expansion DeltaL of shell and tubes (or the given movement).
void Calculation::setup_expansion() {
    const float shell = L(tfl::kShellMaterial), tube = L(tfl::kTubeMaterial);
    W(tfs::kShellMaterial) = shell;
    CURRENT_COMPONENT() = L(tfl::kShellComponent);
    if (W(tfs::kAlphaShell) == 0.0f) W(tfs::kAlphaShell) = material_value(prop::kExpansion, shell, L(tfl::kShellMeanTemperature));
    CURRENT_COMPONENT() = 38.0f;
    if (W(tfs::kAlphaTube) == 0.0f)
        // Word 394 holds millionths, as the input item gives them.
        W(tfs::kAlphaTube) = (pair_ == 0 && RAW_INPUT(in::kTubeExpansionCoefficient) > 0.0f) ? RAW_INPUT(in::kTubeExpansionCoefficient)
                                                                : material_value(prop::kExpansion, tube, L(tfl::kTubeMeanTemperature));
    const float x = W(tfs::kAlphaShell) * W(tfs::kShellDeltaT) - W(tfs::kAlphaTube) * W(tfs::kTubeDeltaT);
    W(tfs::kDeltaL) = -x * (L(tfl::kTubeLength) - ZTKS(comp::kFrontTubesheet) - ZTKS(comp::kRearTubesheet)) / 1.0e6f;
    if (L(tfl::kGivenMovement) > 0.0f) W(tfs::kDeltaL) = L(tfl::kGivenMovement);
}

// Shell modulus E_s; a two-diameter shell takes its equivalent axial modulus.
void Calculation::setup_shell_modulus() {
    CURRENT_COMPONENT() = 1.0f;
    float Es = L(tfl::kShellModulusGiven);
    if (Es == 0.0f) Es = material_value(prop::kModulus, L(tfl::kShellMaterial), L(tfl::kShellMeanTemperature));
    g_call.shell_modulus = Es;
    if (L(tfl::kShellType) == 60.0f) {
        float Eeq = 0.0f;
        B_TSAXST(L(tfl::kTubeLength) - 2.0f * RUN_CONTROL(rc::kRound38), Es, Eeq, 0);
        Es = Eeq / 1.0e6f;
    }
    W(tfs::kEs) = Es;
    CURRENT_COMPONENT() = saved_component_;
}

// Front and rear tubesheet moduli; the rear looked up only for its own material.
void Calculation::setup_tubesheet_moduli() {
    float Ef = L(tfl::kTubesheetModulusGiven), Er = L(tfl::kTubesheetModulusGiven);
    if (Ef == 0.0f) Ef = material_value(prop::kModulus, L(tfl::kFrontMaterial), L(tfl::kTubesheetMetalTemperature));
    if (L(tfl::kTubesheetModulusGiven) == 0.0f && L(tfl::kRearMaterial) != L(tfl::kFrontMaterial)) Er = material_value(prop::kModulus, L(tfl::kRearMaterial), L(tfl::kTubesheetMetalTemperature));
    if (Er <= 0.0f) Er = Ef;
    g_call.front_modulus = Ef;
    g_call.rear_modulus = Er;
}

void Calculation::setup_allowances() {
    W(tfs::kTubesheetShellAllowance) = L(tfl::kTubesheetShellAllowance);
    W(tfs::kTubesheetTubeAllowance) = L(tfl::kTubesheetTubeAllowance);
    W(tfs::kShellAllowance) = L(tfl::kShellAllowance);
    W(tfs::kTubeAllowance) = L(tfl::kTubeAllowance);
}

// One tubesheet's allowable S from its material at Tts unless given; a
// single-tubesheet call ends without a positive one. `at_pair` keeps the
// looked-up value for the per-pair results.
bool Calculation::tubesheet_allowable(float material, float Tts, float& S, float& at_pair) const {
    if (S != 0.0f || material <= 0.0f) return true;
    S = material_value(5, material, Tts);
    if (pair_ == 0 && design_code_ == 3) S /= 1.5f;
    if (pair_ == 0 && S <= 0.0f) return false;
    at_pair = S;
    return true;
}

bool Calculation::setup_tubesheet_allowables(float Tts) {
    s_front_ = s_rear_ = L(tfl::kTubesheetAllowableGiven);
    if (!tubesheet_allowable(L(tfl::kFrontMaterial), Tts, s_front_, pair_front_)) return false;
    if (!tubesheet_allowable(L(tfl::kRearMaterial), Tts, s_rear_, pair_rear_)) return false;
    if (s_rear_ <= 0.0f) s_rear_ = s_front_;
    return true;
}

// Shell allowable stress S_s at the shell design temperature.
float Calculation::setup_shell_allowable() {
    const float shell = L(tfl::kShellMaterial);
    float Ss = L(tfl::kShellAllowableGiven);
    if (Ss == 0.0f && shell > 0.0f) {
        CURRENT_COMPONENT() = 1.0f;
        Ss = code_allowable(shell, W(tfs::kShellDesignTemperature));
        if (pair_ == 0 && RAW_INPUT(in::kShellAllowableStress) > 0.0f) Ss = RAW_INPUT(in::kShellAllowableStress);
        CURRENT_COMPONENT() = saved_component_;
    }
    W(tfs::kShellAllowable) = Ss;
    return Ss;
}

// Allowable shell compressive stress, new and corroded: B of the
// external-pressure chart at A = 0.125 / (R / t) (TEMA RCB-7.163 by ASME
// VIII-1 UG-23(b)), no more than S_s; the chart is in psi at degree F.
void Calculation::setup_shell_compressive(float Ss) {
    const float R = W(tfs::kShellOutside) / 2.0f;
    float chart_temperature = W(tfs::kShellDesignTemperature);
    if (UNIT_SYSTEM() >= 2.0f) chart_temperature = chart_temperature * 1.8f + 32.0f;
    const std::int64_t shell_number = whole_number(L(tfl::kShellMaterial));
    for (int c = 0; c < 2; ++c) {
        const float t = L(c == 0 ? tfl::kShellWallNew : tfl::kShellWallCorroded);
        float A = t > 0.0f ? 0.125f / (R / t) : 0.0f;
        float B = 0, yield = 0, modulus = 0, chart[3] = {0, 0, 0};
        std::int64_t status = 0;
        if (A > 0.0f) B_EPFACB(shell_number, chart_temperature, yield, A, B, modulus, chart, 0.0f, status);
        if (UNIT_SYSTEM() >= 2.0f) B *= pressure_factor_;
        if (B <= 0.0f) B = Ss;
        float allowable = std::min(Ss, B);
        if (L(tfl::kShellCompressiveGiven) > 0.0f) allowable = L(tfl::kShellCompressiveGiven);
        W(c == 0 ? tfs::kShellCompressiveNew : tfs::kShellCompressiveCorroded) = allowable;
        ZARR19(cmw::kShellCompressiveAllowable + c) = allowable;
    }
}

// Tubesheets differ (and are iterated together) when material, extension,
// given thickness, tube-side moment or outside diameter differ.
void Calculation::setup_sides_differ() {
    W(tfs::kShearPerimeter) = L(tfl::kShearPerimeter);
    const bool differ = L(tfl::kRearMaterial) != L(tfl::kFrontMaterial) || L(tfl::kRearTubesheetType) != L(tfl::kFrontTubesheetType) || L(tfl::kRearGivenThickness) != L(tfl::kFrontGivenThickness) || L(tfl::kRearMomentTube) != L(tfl::kFrontMomentTube) || L(tfl::kRearOutside) != L(tfl::kFrontOutside);
    W(tfs::kSidesDiffer) = differ ? 2.0f : 1.0f;
}

bool Calculation::pass() {
    for (std::int64_t s = 1; s <= 2; ++s) {
        const bool front = s == 1;
        TemaFixedSide side;
        side.side = s;
        W(tfs::kHeadType) = L(front ? tfl::kFrontHead : tfl::kRearHead);
        side.outside_diameter = (pair_ == 2) ? ZOD(comp::kShell) : L(front ? tfl::kFrontOutside : tfl::kRearOutside);
        W(tfs::kEts) = front ? g_call.front_modulus : g_call.rear_modulus;
        const float S = front ? s_front_ : s_rear_;
        W(tfs::kTubesheetAllowable) = S;
        W(tfs::kGivenThickness) = L(front ? tfl::kFrontGivenThickness : tfl::kRearGivenThickness);
        const float previous = front ? previous_front_ : previous_rear_;
        side.trial_start = previous > 0.0f ? previous : W(tfs::kGivenThickness);
        side.extension_flag = L(front ? tfl::kFrontTubesheetType : tfl::kRearTubesheetType);
        side.moment_tube = pair_ == 2 ? 0.0f : L(front ? tfl::kFrontMomentTube : tfl::kRearMomentTube);
        side.moment_shell = pair_ == 2 ? 0.0f : L(front ? tfl::kFrontMomentShell : tfl::kRearMomentShell);
        W(tfs::kChannelMaterial) = pair_ == 2 ? 0.0f : L(front ? tfl::kFrontChannelMaterial : tfl::kRearChannelMaterial);
        W(tfs::kTubesheetMaterial) = L(front ? tfl::kFrontMaterial : tfl::kRearMaterial);
        g_call.previous_front = previous_front_;
        g_call.previous_rear = previous_rear_;

        tema_fixed_side_setup(g_call, side);
        for (std::int64_t i = 1; i <= 2; ++i) {
            tema_fixed_condition_setup(side, i, q_);
            if (!tema_fixed_case(g_call, side, i, q_)) return false;
        }

        const std::int64_t a = q_, b = q_ + 2;
        W(front ? tfs::kFrontThickness : tfs::kRearThickness) =
            std::max(W(tfs::word(tfs::kThickness, a)), W(tfs::word(tfs::kThickness, b)));
        W(front ? tfs::kFrontRequired : tfs::kRearRequired) =
            std::max(W(tfs::word(tfs::kRequired, a)), W(tfs::word(tfs::kRequired, b)));
        g_required.thickness[pair_][s - 1][0] = W(tfs::word(tfs::kRequired, a));
        g_required.thickness[pair_][s - 1][1] = W(tfs::word(tfs::kRequired, b));

        if (selection_ != 1) {
            const float thickness = W(front ? tfs::kFrontThickness : tfs::kRearThickness);
            float rho = 0, lx = 0;
            if (pair_ == 0) B_TSALLOW(rho, 0.0f, thickness, lx);
            JointRow first_factors, first_loads, second_loads, second_factors;
            float work = 0;
            B_TSFXVAL(L(tfl::kTubeJointType), L(tfl::kTubeOutside), L(tfl::kTubeWall), W(tfs::kYieldRatio), W(tfs::kTubeYield), W(tfs::kTubesheetYield),
                      W(tfs::kExpandedFactor), W(tfs::kTubeAllowable), W(tfs::kTubeArea), first_factors,
                      first_loads, W(tfs::kGoverningJointLoad), second_loads, second_factors, f1_, f2_, L(tfl::kTubesheetMetalTemperature), lx,
                      work);
            // The joint page prints the yield ratio the interface-stress
            // term took, before it is held to 1 for the joint loads.
            if (front && W(tfs::kTubeYield) > 0.0f)
                TUBE_JOINT_DATA_BLOCK.yield_ratio_second = W(tfs::kTubesheetYield) / W(tfs::kTubeYield);
            for (int k = 1; k <= 10; ++k) {
                W(tfs::kFirstFactors + k - 1) = first_factors(k);
                W(tfs::kFirstLoads + k - 1) = first_loads(k);
                W(tfs::kSecondLoads + k - 1) = second_loads(k);
            }
            for (int k = 1; k <= 3; ++k) W(tfs::kSecondFactors1 + k - 1) = second_factors(k);
            for (int k = 4; k <= 6; ++k) COMPONENT_RECORD(500 + k - 3) = second_factors(k);
            for (int k = 7; k <= 10; ++k) W(tfs::kSecondFactors7 + k - 7) = second_factors(k);
        }

        const std::int64_t slot = (pair_ == 2 ? 12 : 10) + s;
        std::int64_t not_stored = 0;
        DSKIO(store::kStore, store::kFromRecord, 5, slot, not_stored);
        ZARR16(slot) = W(tfs::kExtensionThickness);
        ZARR17(slot) = W(tfs::kMinimumThickness);
        const float largest_g = std::max({W(tfs::kShellSideG), W(tfs::kShellSideG + 1), W(tfs::kTubeSideG),
                                          W(tfs::kTubeSideG + 1)});
        if (pair_ == 0) {
            ZARR19(slot) = S;
            ZARR27(slot) = largest_g;
        } else {
            ZARR19(slot) = front ? pair_front_ : pair_rear_;
            ZDIMG(comp::kFrontInnerTubesheet - 1 + s) = largest_g;
            ZARR24(slot) = W(tfs::kBendingMax);
            ZARR25(slot) = W(tfs::kShearMax);
        }
    }
    return true;
}

// Stress checks of the cases without a joint (TEMA RCB-7.163, 7.164, 7.24),
// cases 1 (new) and 3 (corroded): each check over its allowable records its
// message once, told by the case of the larger ratio. True when a joint pass
// follows. A stress over its allowable without a joint is what makes the
// exchanger need one (RCB-7.161): when the joint pass follows, the cases with
// the joint carry the design and their own checks (messages 134, 135), so the
// finding is a Note of the joint the design takes. When no joint may follow
// (item 1376 = 1, or a joint code that allows none) the same stress is the
// design's failed check.
bool Calculation::decide_joint() {
    bool failed = false;
    const float code = L(tfl::kJointCode);
    W(tfs::kNoJointNotes) = 0.0f;
    if (selection_ != 1) {
        const bool joint_follows = RAW_INPUT(in::kExpansionJoint) != 1.0f && code >= 0.0f;
        struct Check {
            float component;
            std::int64_t number, second;
            WorstCase worst;
        };
        Check checks[4] = {{1.0f, 127, 614, {}}, {38.0f, 537, 615, {}}, {38.0f, 535, 616, {}}, {1.0f, 128, 619, {}}};
        for (std::int64_t j = 1; j <= 3; j += 2) {
            const float values[4] = {W(tfs::word(tfs::kShellStress, j)), W(tfs::word(tfs::kTubeTensile, j)),
                                     W(tfs::word(tfs::kTubeCompressive, j)), W(tfs::word(tfs::kShellCompressive, j))};
            const float limits[4] = {W(tfs::kShellAllowable), W(tfs::kTubeAllowable),
                                     TUBESHEET_SIDE_RESULTS(tsr::kScCase + j - 1),
                                     W(j == 1 ? tfs::kShellCompressiveNew : tfs::kShellCompressiveCorroded)};
            for (int n = 0; n < 4; ++n) {
                if (!(std::fabs(values[n]) > limits[n])) continue;
                failed = true;
                checks[n].worst.offer(values[n], limits[n], j);
            }
        }
        const float saved = CURRENT_COMPONENT();
        for (const Check& c : checks) {
            if (!c.worst.found()) continue;
            CURRENT_COMPONENT() = c.component;
            if (joint_follows) record_case_message(c.number, msg::kNote, c.worst);
            else record_case_message(c.second, msg::kWarning, c.worst);
        }
        CURRENT_COMPONENT() = saved;
        if (failed && joint_follows) W(tfs::kNoJointNotes) = 1.0f;
    }
    const bool needed = failed || (code > 90.0f && code < 100.0f);
    return needed && code >= 0.0f;
}

// Expansion joint of joint case j (2 or 4); true when the thick joint gave the case up.
bool Calculation::design_joint(std::int64_t j) {
    if (L(tfl::kJointCode) < 0.0f || pair_ == 1) return false;
    // Plates checked as built, with the joint built: its spring rates and
    // inside diameters as the design left them, not a joint designed again.
    if (g_at_given && g_built_joint.spring[0] > 0.0f) {
        g_spring_new = W(tfs::kSpringRate) = g_built_joint.spring[0];
        g_spring_corroded = W(tfs::kSpringRate + 1) = g_built_joint.spring[1];
        W(tfs::kJointInside) = g_built_joint.inside[0];
        W(tfs::kJointInside + 1) = g_built_joint.inside[1];
        return false;
    }
    L(tfl::kAvailableLength) = W(tfs::word(tfs::kTubeLength, j));
    const float kind = L(tfl::kJointKind);
    if (bellows_kind(kind) && design_code_ != 3) {
        const float wall = kind == 6.0f ? L(tfl::kInnerRadius) : std::max(L(tfl::kInnerRadius), L(tfl::kOuterRadius));
        L(tfl::kBellowsType) = kind;
        float work = 0, Db = 0;
        B_BELLEJ({.temperature = L(tfl::kShellDesignTemperature),
                  .material = L(tfl::kJointMaterial),
                  .member_material = L(tfl::kMemberMaterial),
                  .diameter = L(tfl::kShellOutside),
                  .wall = L(tfl::kShellThickness),
                  .given_thickness = L(tfl::kJointThickness),
                  .pressure = L(tfl::kShellPressure),
                  // Item 1399 is the bellows' given convolution height (the
                  // German-code joint reads the same item as its diameter).
                  .height = RAW_INPUT(in::kJointDiameter),
                  .pitch = L(tfl::kBellowsPitch),
                  .mean_radius = wall,
                  .member_radius = work,
                  .movement = W(tfs::kDeltaL),
                  .plies = L(tfl::kPlies),
                  .rate1 = g_spring_new,
                  .rate2 = g_spring_corroded,
                  .given_rate1 = L(tfl::kGivenSpringRateNew),
                  .given_rate2 = L(tfl::kGivenSpringRateCorroded),
                  .convolutions = L(tfl::kConvolutions),
                  .joint_type = L(tfl::kBellowsType),
                  .joint_diameter = Db,
                  .height_out = W(tfs::kExpansionJointValue),
                  .outside_diameter = L(tfl::kJointOutside),
                  .given_allowable = L(tfl::kJointAllowableGiven),
                  .crest_radius = L(tfl::kCrestRadius),
                  .root_radius = L(tfl::kRootRadius),
                  .tangent_length = L(tfl::kTangentLength),
                  .collar_thickness = L(tfl::kCollarThickness),
                  .collar_length = L(tfl::kCollarLength),
                  .form = L(tfl::kForming),
                  .collar_material = L(tfl::kCollarMaterial),
                  .toroidal_radius = L(tfl::kToroidalRadius),
                  .collar_span = L(tfl::kCollarSpan),
                  .mean_diameter = L(tfl::kBellowsMeanDiameter),
                  .inside_diameter = L(tfl::kBellowsInsideDiameter),
                  .inner_radius = L(tfl::kBellowsInnerRadius),
                  .corrosion = L(tfl::kShellAllowance),
                  .stress_length = L(tfl::kStressLength)});
        TS_DIFFEXP_BLOCK.joint_inside_diameter = TS_DIFFEXP_BLOCK.corroded_joint_inside_diameter = Db;
        W(tfs::kJointInside) = W(tfs::kJointInside + 1) = Db;
        if (pair_ == 0) L(tfl::kJointKind) = L(tfl::kBellowsType);
    } else {
        const std::int64_t first_call = whole_int(g_first_call_word);
        const float Pt = pair_ == 0 ? L(tfl::kTubePressure) : W(tfs::kTubePressure);
        float Dnew = 0, Dcorroded = 0;
        EXJDES_New({.reserved = first_call,
                    .T = L(tfl::kShellDesignTemperature),
                    .joint_material = L(tfl::kJointMaterial),
                    .outer_material = L(tfl::kOuterMaterial),
                    .shell_material = L(tfl::kShellMaterial),
                    .Ds = L(tfl::kShellOutside),
                    .ts = L(tfl::kShellThickness),
                    .wanted_diameter = joint_diameter_,
                    .given_tj = joint_thickness_,
                    .given_to = third_value_,
                    .ri = L(tfl::kInnerRadius),
                    .ro = L(tfl::kOuterRadius),
                    .li = L(tfl::kInnerFlange),
                    .lo = L(tfl::kOuterFlange),
                    .available_length = L(tfl::kAvailableLength),
                    .lx = L(tfl::kOuterExtension),
                    .given_Es = W(tfs::kEs),
                    .given_Ej = L(tfl::kJointModulusGiven),
                    .given_Eo = L(tfl::kOuterModulusGiven),
                    .n = TS_CONVOLUTIONS,
                    .P = W(tfs::kShellPressure),
                    .Wt1 = Pt,
                    .Wtp = W(tfs::kPd + 1),
                    .Wsp = W(tfs::kPsEff + 1),
                    .Wt2 = W(tfs::kPtEff + 1),
                    .Wtp_c = W(tfs::kPd + 3),
                    .Wsp_c = W(tfs::kPsEff + 3),
                    .Wt2_c = W(tfs::kPtEff + 3),
                    .E = L(tfl::kShellAllowance),
                    .F = L(tfl::kJointAllowance),
                    .G = L(tfl::kOuterAllowance),
                    .given_So = L(tfl::kOuterAllowableGiven),
                    .given_S = L(tfl::kJointAllowableGiven),
                    .cycles = L(tfl::kJointCycles),
                    .given_Kf = L(tfl::kFatigueFactor),
                    .joint_type = L(tfl::kJointKind),
                    .inside_diameter = Dnew,
                    .corroded_inside_diameter = Dcorroded,
                    .spring_rate = g_spring_new,
                    .corroded_spring_rate = g_spring_corroded,
                    .length = W(tfs::kThickJointValue),
                    .flags = TS_JOINT_FLAGS_NEW,
                    .corroded_flags = TS_JOINT_FLAGS_CORRODED,
                    .height = W(tfs::kExpansionJointValue),
                    .case_selector = j});
        TS_JOINT_FAILED = 0;
        for (int k = 1; k <= 6; ++k)
            if (TS_JOINT_FLAGS_NEW(k) > 0 || TS_JOINT_FLAGS_CORRODED(k) > 0) TS_JOINT_FAILED = 1;
        W(tfs::kSpringRate) = g_spring_new;
        W(tfs::kSpringRate + 1) = g_spring_corroded;
        const bool give_up_allowed = pair_ != 0 || RAW_INPUT(in::kHostLoadCases) != 2.0f;
        if (give_up_allowed && (TS_JOINT_FLAGS_NEW(1) == 1 || TS_JOINT_FLAGS_CORRODED(1) == 1)) return true;
        W(tfs::kJointInside) = Dnew;
        W(tfs::kJointInside + 1) = Dcorroded;
    }
    // Given spring rates win.
    if (pair_ == 0) {
        W(tfs::kSpringRate) = g_spring_new;
        if (L(tfl::kGivenSpringRateNew) > 0.0f) {
            W(tfs::kSpringRate) = L(tfl::kGivenSpringRateNew);
            if (L(tfl::kGivenSpringRateCorroded) <= 0.0f) L(tfl::kGivenSpringRateCorroded) = L(tfl::kGivenSpringRateNew);
        }
        W(tfs::kSpringRate + 1) = g_spring_corroded;
        if (L(tfl::kGivenSpringRateCorroded) > 0.0f) W(tfs::kSpringRate + 1) = L(tfl::kGivenSpringRateCorroded);
        g_spring_new = W(tfs::kSpringRate);
        g_spring_corroded = W(tfs::kSpringRate + 1);
    } else {
        W(tfs::kSpringRate) = g_spring_new;
        W(tfs::kSpringRate + 1) = g_spring_corroded;
        if (L(tfl::kGivenSpringRateNew) > 0.0f) g_spring_new = L(tfl::kGivenSpringRateNew);
        if (L(tfl::kGivenSpringRateCorroded) > 0.0f) g_spring_corroded = L(tfl::kGivenSpringRateCorroded);
    }
    return false;
}

// Resizing of a failing thick joint: diameter, then thickness, then
// convolutions. True when the joint pass is to run again.
bool Calculation::resize() {
    if (L(tfl::kJointCode) < 0.0f || TS_JOINT_FAILED != 1) return false;
    if (pair_ == 0 && RAW_INPUT(in::kHostLoadCases) == 2.0f) return false;
    if (L(tfl::kJointOutside) <= 0.0f && joint_diameter_ <= max_diameter_) {
        joint_diameter_ += step_d_;
        return true;
    }
    if (L(tfl::kJointOutside) > 0.0f) {
        joint_diameter_ = L(tfl::kJointOutside);
        ZARR18(comp::kExpansionJoint) = L(tfl::kJointOutside);
    }
    if (L(tfl::kJointThickness) <= 0.0f && joint_thickness_ <= max_thickness_) {
        if (L(tfl::kJointOutside) <= 0.0f) joint_diameter_ = start_diameter_;
        joint_thickness_ += thk_increment();
        return true;
    }
    if (L(tfl::kJointThickness) > 0.0f) joint_thickness_ = L(tfl::kJointThickness);
    third_value_ = L(tfl::kOuterThickness) > 0.0f ? L(tfl::kOuterThickness) : L(tfl::kOuterThickness) > -1.0f ? L(tfl::kShellThickness) : 0.0f;
    if (L(tfl::kJointCount) <= 0.0f) {
        ++TS_CONVOLUTIONS;
        if (static_cast<float>(TS_CONVOLUTIONS) > kMaxConvolutions) {
            TS_CONVOLUTIONS = 1;
            L(tfl::kJointCount) = 1.0f;
        }
        if (L(tfl::kJointOutside) <= 0.0f) joint_diameter_ = start_diameter_;
        if (L(tfl::kJointThickness) <= 0.0f) joint_thickness_ = B_ROUND(L(tfl::kShellThickness), 1.0f, thk_increment());
        return true;
    }
    TS_CONVOLUTIONS = whole_int(L(tfl::kJointCount));
    return false;
}

void Calculation::final_phase() {
    if (pair_ != 0 || RAW_INPUT(in::kHostLoadCases) != 2.0f) {
        const std::int64_t numbers[5] = {41, 42, 43, 44, 53};
        for (int k = 2; k <= 6; ++k) {
            if (TS_JOINT_FLAGS_NEW(k) != 1 && TS_JOINT_FLAGS_CORRODED(k) != 1) continue;
            if (k == 6 && design_code_ == 3) continue;
            message(numbers[k - 2], 117.0f, 0, 0, 0);
        }
    }

    // The cases with a joint, 2 (new) and 4 (corroded): a compressive and a
    // tensile finding, each told once by its case and part of the largest
    // ratio.
    if (q_ == 2 && !silent_) {
        WorstCase compressive, tensile;
        float compressive_part = 0.0f, tensile_part = 0.0f;
        auto offer = [](WorstCase& worst, float& part, float on, float value, float limit, std::int64_t j) {
            if (std::fabs(value) > limit && worst.offer(value, limit, j)) part = on;
        };
        for (std::int64_t j = 2; j <= 4; j += 2) {
            offer(compressive, compressive_part, 1.0f, W(tfs::word(tfs::kShellCompressive, j)),
                  W(j == 2 ? tfs::kShellCompressiveNew : tfs::kShellCompressiveCorroded), j);
            offer(compressive, compressive_part, 38.0f, W(tfs::word(tfs::kTubeCompressive, j)),
                  TUBESHEET_SIDE_RESULTS(tsr::kScCase + j - 1), j);
            offer(tensile, tensile_part, 38.0f, W(tfs::word(tfs::kTubeTensile, j)), W(tfs::kTubeAllowable), j);
            offer(tensile, tensile_part, 1.0f, W(tfs::word(tfs::kShellStress, j)), W(tfs::kShellAllowable), j);
        }
        if (compressive.found()) {
            CURRENT_COMPONENT() = compressive_part;
            record_case_message(msg::kFixedCaseCompressionAboveLimit, msg::kWarning, compressive);
        }
        if (tensile.found()) {
            CURRENT_COMPONENT() = tensile_part;
            record_case_message(msg::kFixedCaseStressAboveAllowable, msg::kWarning, tensile);
        }
        CURRENT_COMPONENT() = saved_component_;
    }

    std::int64_t not_stored = 0;
    DSKIO(store::kStore, store::kFromRecord, 5, pair_ == 2 ? 14 : 12, not_stored);

    if (f1_ == 1) message(msg::kJointLoadAboveFirstTable, 38.0f, 4, 0, 0);
    if (f2_ == 1) message(msg::kJointLoadAboveSecondTable, 38.0f, 4, 0, 0);
    const float allowable = ZARR18(comp::kTubes);
    const float joint_type = ZDIMD(comp::kTubes);
    if (W(tfs::kGoverningJointLoad) > allowable && allowable > 0.0f && (joint_type == 4.0f || joint_type == 5.0f) &&
        selection_ != 1)
        message(msg::kJointLoadAboveTemaAllowable, 38.0f, 0, W(tfs::kGoverningJointLoad), allowable);
    if (L(tfl::kJointCount) <= 0.0f && TS_CONVOLUTIONS > 1) message(msg::kJointConvolutionsBeyondLayout, 1.0f, 0, static_cast<float>(TS_CONVOLUTIONS), 0);

    float most_compressive = W(tfs::kTubeCompressive);
    float largest_allowable = TUBESHEET_SIDE_RESULTS(tsr::kScCase);
    for (int k = 2; k <= 4; ++k) {
        most_compressive = std::min(most_compressive, W(tfs::kTubeCompressive + k - 1));
        largest_allowable = std::max(largest_allowable, TUBESHEET_SIDE_RESULTS(tsr::kScCase + k - 1));
    }
    if (most_compressive != 0.0f) write_result_real("TEMACalcTubeStress", most_compressive);
    if (largest_allowable != 0.0f) write_result_real("TEMAMaxCalcTubeStress", largest_allowable);

    if (pair_ != 0) {
        TUBESHEET_SIDE_RESULTS(tsr::kDtTempA) = L(tfl::kInnerPairTemperature);
        TUBESHEET_SIDE_RESULTS(tsr::kDtTempB) = L(tfl::kOuterPairTemperature);
        TUBESHEET_SIDE_RESULTS(tsr::kDtInnerAllow) = std::min(ZARR19(comp::kFrontInnerTubesheet), ZARR19(comp::kRearInnerTubesheet));
        TUBESHEET_SIDE_RESULTS(tsr::kDtOuterAllow) = std::min(ZARR19(comp::kFrontTubesheet), ZARR19(comp::kRearTubesheet));
    }
}

}  // namespace

TemaJointSizing tema_joint_sizing(float shell_od, float shell_thickness) {
    TemaJointSizing z;
    const float lpi = LENGTH_PER_INCH();
    const float od_in = shell_od / lpi, t_in = shell_thickness / lpi;
    z.diameter_factor = od_in < 24.0f ? 3.0f : 2.0f;
    if (RAW_INPUT(in::kJointDiameterFactor) > 1.0f) z.diameter_factor = RAW_INPUT(in::kJointDiameterFactor);
    z.thickness_factor = RAW_INPUT(in::kJointThicknessFactor) > 1.0f ? RAW_INPUT(in::kJointThicknessFactor) : t_in <= 0.25f ? 4.0f : t_in <= 0.5f ? 3.0f : 2.0f;
    z.max_thickness = z.thickness_factor * shell_thickness;
    // Half the 2 in (50 mm) rounding step of the joint outside diameter.
    z.diameter_step = RUN_CONTROL(rc::kRound14) / 2.0f;
    z.steps = od_in <= 30.0f ? 6.0f : od_in <= 36.0f ? 8.0f : t_in > 0.625f ? 12.0f : 10.0f;
    z.start_diameter = shell_od + z.steps * z.diameter_step;
    z.max_diameter = z.diameter_factor * shell_od - z.diameter_step;
    return z;
}

TemaTubeSlenderness tema_tube_slenderness(float tube_od, float tube_wall, float span, float k) {
    TemaTubeSlenderness z;
    const float d_o = tube_od, t_t = tube_wall;
    z.gyration = 0.25f * std::sqrt(d_o * d_o + (d_o - 2.0f * t_t) * (d_o - 2.0f * t_t));
    if (k > 0.0f && k < 0.6f) k = 0.6f;
    if (k > 1.0f) k = 1.0f;
    z.k = k;
    z.slenderness = k * span / z.gyration;
    return z;
}

TemaTubeCompressive tema_basic_tube_compressive(float klr, float Sy, float Et) {
    TemaTubeCompressive z;
    // Without a yield stress there is no column curve (C_c would be
    // infinite): the tubes get no compressive allowable.
    if (Sy <= 0.0f) return z;
    z.cc = std::sqrt(19.7393f * Et * 1.0e6f / Sy);
    z.basic = klr < z.cc ? Sy * (1.0f - klr / (2.0f * z.cc)) : 9.86965f * Et * 1.0e6f / (klr * klr);
    return z;
}

const TemaFixedRequired& tema_fixed_required() { return g_required; }

struct TemaFixedCallKept::Kept {
    std::int64_t joint_failed = TS_JOINT_FAILED;
    ThickJointFlags flags_new = TS_JOINT_FLAGS_NEW, flags_corroded = TS_JOINT_FLAGS_CORRODED;
    std::int64_t convolutions = TS_CONVOLUTIONS;
    TemaFixedCall call = g_call;
    float spring_new = g_spring_new, spring_corroded = g_spring_corroded, first_call_word = g_first_call_word;
    TemaFixedRequired required = g_required;
};

TemaFixedCallKept::TemaFixedCallKept() : kept_(std::make_unique<Kept>()) {}

TemaFixedCallKept::~TemaFixedCallKept() {
    TS_JOINT_FAILED = kept_->joint_failed;
    TS_JOINT_FLAGS_NEW = kept_->flags_new;
    TS_JOINT_FLAGS_CORRODED = kept_->flags_corroded;
    TS_CONVOLUTIONS = kept_->convolutions;
    g_call = kept_->call;
    g_spring_new = kept_->spring_new;
    g_spring_corroded = kept_->spring_corroded;
    g_first_call_word = kept_->first_call_word;
    g_required = kept_->required;
}

TemaBuiltJoint tema_fixed_joint() {
    return {{W(tfs::kSpringRate), W(tfs::kSpringRate + 1)}, {W(tfs::kJointInside), W(tfs::kJointInside + 1)}};
}

TemaFixedAtGivenPlates::TemaFixedAtGivenPlates(const TemaBuiltJoint& joint) : was_(g_at_given), joint_(g_built_joint) {
    g_at_given = true;
    g_built_joint = joint;
}
TemaFixedAtGivenPlates::~TemaFixedAtGivenPlates() {
    g_at_given = was_;
    g_built_joint = joint_;
}

void B_TSFIX() { Calculation(0).run(); }

void B_TSFIXSD(const std::int64_t& pair) { Calculation(pair == 2 ? 2 : 1).run(); }
