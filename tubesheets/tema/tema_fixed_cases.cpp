/*
 * Works out the thickness a fixed tubesheet needs, one case at a time, by repeating the pressure,
 * stress and thickness formulas until the plate assumed and the plate required agree. The side
 * set-up comes first and leaves the floor, the starting thickness and the F factors; the condition
 * set-up then adds stiffness ratios and bolting pressures, and the case loop runs on both. Case j
 * = q + 2(i - 1) joins condition i (1 new, 2 corroded) with q (1 without, 2 with an expansion
 * joint). Nearly all results go into words of the shared component record, where later steps,
 * passes and cases read them, so the steps of a pass must keep their order.
 */
#include "services/loop_codes.h"
#include "tubesheets/tema/tema_fixed_cases.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/flange_input.h"
#include "common/operating_case_table.h"
#include "common/raw_input.h"
#include "common/run_control.h"
#include "common/tema_fixed_section.h"
#include "common/tubesheet_results.h"
#include "common/whole_number.h"
#include "services/message_recorder.h"
#include "services/rounding.h"
#include "tubesheets/shared/fixed_tubesheet_layout.h"
#include "tubesheets/tema/differential_expansion.h"
#include "tubesheets/tema/tema_minimums.h"

namespace {

// From the 51st replaced thickness of a case on, each further pass records a message; this count
// does not end the loop, which is the work of kTemaCasePassLimit and the call's own limit.
constexpr int kNoSettleAfter = 50;
// pi as the TEMA joint-load and J formulas of the main cases take it, and as
// the per-operating-case J takes it.
constexpr float kPi = 3.1416f;
constexpr float kPiOperating = 3.1415927f;

// Gives a reference into the shared record, so assigning through W changes what later steps and
// cases read.
float& W(int word) { return COMPONENT_RECORD(word); }
float& layout(int word) { return FLANGE_INPUT(word); }
float thk_increment() { return RUN_CONTROL(rc::kRound1); }

// The differential-pressure flag of the cases. A flag of 1 (left by the
// per-pair run) designs as flag 0: the ordinary tables and shear values.
float pressure_flag() {
    // A flag of 2 passes through unchanged and is what the bending and shear steps test for to
    // take the differential-pressure values. The other steps only ask whether the flag is above 0.
    const float flag = W(tfs::kDifferentialFlag);
    return flag == 1.0f ? 0.0f : flag;
}

// Largest magnitude of the listed words, leaving out those marked.
float largest_magnitude(std::initializer_list<int> words, std::initializer_list<bool> left_out = {}) {
    // Gives 0 when all words are left out, and signs are dropped, so -40 beats 30.
    float largest = 0.0f;
    // The marks may be fewer than the words, or absent: once they run out, the remaining words
    // count. The iterator must therefore not move past its end.
    auto skip = left_out.begin();
    for (int word : words) {
        const bool out = skip != left_out.end() && *skip;
        if (skip != left_out.end()) ++skip;
        if (!out) largest = std::max(largest, std::fabs(W(word)));
    }
    return largest;
}

// Tensile and compressive pressure of seven load combinations (TEMA
// RCB-7.163 and 7.164): combinations 3, 5, 6 and 7 hold the differential
// expansion and count at half when tensile; 0 when none has the sign.
void tensile_compressive(int first, float& tensile, float& compressive) {
    // `first` is the record word of combination 1 and the other six follow it. Values of 100, -40
    // and, as combination 3, 300 give a tensile 150 (half of 300) and a compressive -40. The
    // compressive result keeps its sign and is not halved.
    tensile = 0.0f;
    compressive = 0.0f;
    bool any_tensile = false;
    for (int k = 1; k <= 7; ++k) {
        const float value = W(first - 1 + k);
        if (value >= 0.0f) {
            const float factored = (k == 3 || k >= 5) ? 0.5f * value : value;
            tensile = any_tensile ? std::max(tensile, factored) : factored;
            any_tensile = true;
        } else {
            compressive = std::min(compressive, value);
        }
    }
}

}  // namespace

float tema_fixed_f(float ratio) {
    if (ratio <= 0.02f) return 1.0f;
    if (ratio >= 0.05f) return 0.8f;
    return 1.1333f - 6.666f * ratio;
}

// The safety factor drops as F_q grows: 2.0 up to F_q = 2.5, 1.75 at F_q = 3, and 1.25 from F_q =
// 4 on.
float tema_fixed_fs(float fq) { return std::clamp(3.25f - 0.5f * fq, 1.25f, 2.0f); }

// Prepares the record for one side. It expects diameters, pressures and allowables to be there
// already, and must run before the condition set-up, which reads the head class and the shell F
// factor left here. The floor is settled before the starting thickness because the estimate may
// not fall below it.
void tema_fixed_side_setup(TemaFixedCall& call, TemaFixedSide& side) {
    const std::int64_t s = side.side;
    const float head_type = layout(s == 1 ? tfl::kFrontHead : tfl::kRearHead);
    const bool body_flange = ZMAT(comp::kFrontTubesheetFlange - 1 + s) > 0.0f;
    // Type 33 gives class 3, for which the condition set-up drops the flange moments. With a body
    // flange it is turned into class 2, so that its moments count.
    side.head_class = whole_int(head_type / 10.0f);
    if (head_type == 33.0f && body_flange) side.head_class = 2;

    // TEMA RCB-7.11 minimum, less 3/16 in where the tubesheet type or class
    // allows it.
    std::int64_t tema_class = whole_number(layout(tfl::kTemaClass));
    const float allowances = layout(tfl::kTubesheetShellAllowance) + layout(tfl::kTubesheetTubeAllowance);
    float minimum = 0.0f;
    B_TSMINT(tema_class, allowances, W(tfs::kTubeOd), minimum);
    // The record keeps the minimum before the 3/16 in reduction, so it can be larger than the
    // floor the cases are held to.
    W(tfs::kMinimumThickness) = minimum;
    // Both halves must hold: the front-end flag or class 3, and also more than one tube pass or a
    // head class other than 3. A single-pass unit with a class 3 head keeps the full minimum.
    if ((layout(tfl::kFrontEndFlag) == 1.0f || tema_class == 3) &&
        (layout(tfl::kTubePasses) > 1.0f || side.head_class != 3))
        minimum -= 0.1875f * LENGTH_PER_INCH();
    // Tube joint types 4 and 5 drop the minimum altogether, so only a flanged extension can still
    // give the side a floor.
    const float joint_type = layout(tfl::kTubeJointType);
    if (joint_type == 4.0f || joint_type == 5.0f) {
        minimum = 0.0f;
        W(tfs::kMinimumThickness) = 0.0f;
    }
    side.floor = minimum;

    // These words hold one side at a time; setting up the other side overwrites them.
    W(tfs::kMomentShell) = side.moment_shell;
    W(tfs::kMomentTube) = side.moment_tube;
    W(tfs::kOutsideDiameter) = W(tfs::kOutsideDiameter + 1) = W(tfs::kTubesheetOutside) = side.outside_diameter;
    // Cleared first, so that a side without flange moments does not show the extension of the side
    // set up before it.
    W(tfs::kExtensionThickness) = 0.0f;
    W(tfs::kExtensionMoment) = 0.0f;

    // Flanged extension (TEMA RCB-7.13).
    if (side.moment_tube > 0.0f || side.moment_shell > 0.0f) {
        // The gasket-side diameter falls back on the corroded shell inside diameter when the input
        // gives none.
        float G = W(tfs::word(tfs::kShellInside, 2));
        if (layout(tfl::kExtensionG) > 0.0f) G = layout(tfl::kExtensionG);
        W(tfs::kExtensionG) = G;
        float S = W(tfs::kTubesheetAllowable);
        // In double types 2 and 3 the allowable stored for the outer tubesheet, when there is one,
        // replaces the current one.
        const float double_type = layout(tfl::kDoubleType);
        if ((double_type == 2.0f || double_type == 3.0f) && TUBESHEET_SIDE_RESULTS(tsr::kDtOuterAllow) > 0.0f)
            S = TUBESHEET_SIDE_RESULTS(tsr::kDtOuterAllow);
        // Outside the per-pair run the extension is worked out even when it was not asked for,
        // unless input switches the body flange location off. A per-pair run does it only on
        // request.
        const bool asked = side.extension_flag > 0.0f && RAW_INPUT(in::kTubesheetFlangedExtension) == 0.0f;
        if (asked || (!call.per_pair && RAW_INPUT(in::kBodyFlangeLocationOff) != 1.0f)) {
            B_TSFLEX(side.outside_diameter, side.moment_tube, side.moment_shell, G, S, W(tfs::kTubePressure),
                     W(tfs::kExtensionMoment), W(tfs::kExtensionStress), W(tfs::kExtensionThickness));
            // The extension thickness joins the floor, so no case can require less than the flange
            // moments need.
            side.floor = std::max(side.floor, W(tfs::kExtensionThickness));
        }
    }

    // Allowance addition the report shows: the edge recess of edge option 2,
    // and 1/4 in for an extended tubesheet of type 1.
    W(tfs::kAllowanceAddition) = 0.0f;
    if (RUN_CONTROL(rc::kDefEdgeOption) == 2.0f && RUN_CONTROL(rc::kOptEdgeRecess) > 0.0f)
        W(tfs::kAllowanceAddition) = RUN_CONTROL(rc::kOptEdgeRecess) * RUN_CONTROL(rc::kOptLengthFactor);
    // This adds to the edge recess rather than replacing it. Neither amount enters the floor or
    // the trial thickness here.
    if (layout(tfl::kFrontEndFlag) == 1.0f && side.extension_flag == 1.0f && layout(tfl::kExtensionG) > 0.0f)
        W(tfs::kAllowanceAddition) += 0.25f * LENGTH_PER_INCH();

    // Start from the plate formula t = (G/2) sqrt(P/S) of each side.
    float start = side.trial_start;
    // A trial start of 0 asks for an estimate; any other value is taken as it stands, neither
    // rounded nor compared with the floor. For G = 40, P = 150 and S = 20000 the estimate is 20 x
    // sqrt(0.0075) = 1.73 before rounding.
    if (start == 0.0f) {
        // A pressure of zero or below is replaced by one_psi. That keeps the square root real and
        // the estimate above zero even with a floor of 0, which matters because F_q divides by the
        // plate thickness.
        const float one_psi = RUN_CONTROL(rc::kPressureFactor);
        const float Ps = W(tfs::kShellPressure) > 0.0f ? W(tfs::kShellPressure) : one_psi;
        const float Pt = W(tfs::kTubePressure) > 0.0f ? W(tfs::kTubePressure) : one_psi;
        const float S = W(tfs::kTubesheetAllowable);
        start = std::max({W(tfs::word(tfs::kShellInside, 2)) / 2.0f * std::sqrt(Ps / S),
                          W(tfs::word(tfs::kShellInside, 1)) / 2.0f * std::sqrt(Pt / S), side.floor});
        start = B_ROUND(start, 1.0f, thk_increment());
    }
    // The four cases start equal; each then moves its own word while it iterates.
    for (int j = 1; j <= 4; ++j) W(tfs::word(tfs::kThickness, j)) = start;

    W(tfs::kShellThickness) = layout(tfl::kShellThickness);
    // The second word is the corroded wall, the new wall less its allowance, and is read as
    // condition 2.
    W(tfs::kShellThickness + 1) = layout(tfl::kShellThickness) - layout(tfl::kShellAllowance);
    W(tfs::kChannelThickness) = layout(tfl::kChannelThickness);
    W(tfs::kChannelThickness + 1) = layout(tfl::kChannelThickness) - layout(tfl::kTubeAllowance);

    // The order of these tests matters: type 33 is first made integral with the other types from
    // 30 to 39, and a body flange then takes that back. Types below 30 are integral only without
    // flange moments.
    side.integral = 0;
    if (head_type >= 30.0f && head_type <= 39.0f) side.integral = 1;
    if (head_type < 30.0f && side.moment_shell == 0.0f && side.moment_tube == 0.0f) side.integral = 1;
    if (head_type == 33.0f && body_flange) side.integral = 0;

    // An integral side takes the smaller F of shell and channel for both. A shell ratio of 0.0125
    // gives 1.0 and a channel ratio of 0.0375 gives 0.883, so both become 0.883. Otherwise the
    // channel borrows the shell ratio, and the two factors are equal again.
    for (int i = 1; i <= 2; ++i) {
        const float G = W(tfs::word(tfs::kShellInside, i));
        const float shell_ratio = W(tfs::word(tfs::kShellThickness, i)) / G;
        const float channel_ratio = side.integral == 0 ? shell_ratio
                                                       : W(tfs::word(tfs::kChannelThickness, i)) /
                                                             W(tfs::word(tfs::kChannelInside, i));
        float F_shell = tema_fixed_f(shell_ratio), F_channel = tema_fixed_f(channel_ratio);
        if (side.integral > 0) F_shell = F_channel = std::min(F_shell, F_channel);
        W(tfs::word(tfs::kFShell, i)) = F_shell;
        W(tfs::word(tfs::kFChannel, i)) = F_channel;
        W(tfs::word(tfs::kShellSideG, i)) = G;
        W(tfs::word(tfs::kTubeSideG, i)) = G;
    }
    // J is 1 for cases 1 and 3, a shell without a joint. Cases 2 and 4 start at 0 and keep it
    // until a spring rate or a given J replaces it.
    const float J[4] = {1.0f, 0.0f, 1.0f, 0.0f};
    for (int j = 1; j <= 4; ++j) W(tfs::word(tfs::kJ, j)) = J[j - 1];
}

// Fills the words that depend on the condition but not on the plate thickness, so they are worked
// once before the case iterates. It also clears the pass count of the one case (i, q) about to
// run.
void tema_fixed_condition_setup(TemaFixedSide& side, std::int64_t i, std::int64_t q) {
    const std::int64_t j = q + 2 * (i - 1);
    side.passes(j) = 0;
    const float G = W(tfs::word(tfs::kShellInside, i));
    const float d_o = W(tfs::kTubeOd), t_t = W(tfs::kTubeWall), N = W(tfs::kTubeCount);
    const float ts = W(tfs::word(tfs::kShellThickness, i)), Do = W(tfs::kShellOutside);

    // The share of the area within G not taken up by the tube bores. With 1000 tubes of 0.75 x
    // 0.065 in and G = 40, it is 1 - 1000 x 0.0155^2 = 0.76; over the tube outside diameter, f_s
    // below comes to 0.65.
    const float inner = (d_o - 2.0f * t_t) / G;
    W(tfs::word(tfs::kFt, i)) = 1.0f - N * inner * inner;

    // K: axial stiffness of the shell over that of the tubes.
    const float shell = ts * (Do - ts), tubes = t_t * N * (d_o - t_t);
    // The factor pi of both metal areas cancels and is left out of both.
    W(tfs::word(tfs::kK, i)) = W(tfs::kEs) * shell / (W(tfs::kEt) * tubes);
    for (std::int64_t n = 1; n <= kOperatingCases; ++n) {
        // An operating case without tube data has no K.
        const float Et = OPERATING_CASE_TABLE.tube_modulus(n);
        // The 0 is a mark that is carried on: F_q of that operating case becomes 0, and so does
        // its P_d, without a division by K.
        OCT_K(i, n) = Et > 0.0f ? OPERATING_CASE_TABLE.shell_modulus(n) * shell / (Et * tubes) : 0.0f;
    }

    // Equivalent bolting pressures of the flange moments (TEMA RCB-7.132).
    const float F = W(tfs::word(tfs::kFShell, i));
    const float bolting = F * F * G * G * G;
    const bool flanged = side.head_class != 3;
    // Only positive moments count, and none at head class 3. A moment of 100000 with F = 1 and G =
    // 40 gives 620000 / 64000 = 9.7.
    W(tfs::word(tfs::kPbs, i)) = flanged && side.moment_shell > 0.0f ? 6.2f * side.moment_shell / bolting : 0.0f;
    W(tfs::word(tfs::kPbt, i)) = flanged && side.moment_tube > 0.0f ? 6.2f * side.moment_tube / bolting : 0.0f;

    const float outer = d_o / G;
    W(tfs::word(tfs::kFs, i)) = 1.0f - N * outer * outer;
}

namespace {

// The values of case j of condition i that its steps hand on.
struct CaseValues {
    // Side, condition and case number, which together pick the record words of the case.
    std::int64_t s = 1, i = 1, j = 1;
    float flag = 0;
    bool table_b = false;
    float G = 0, ts = 0, Do = 0, d_o = 0, t_t = 0, N = 0, Ps = 0, Pt = 0, K = 0, F = 0, fs = 0, ft = 0;
    float L = 0, Te = 0, Es = 0, Ets = 0, Dj = 0;
    // Filled step by step during a pass. A step moved ahead of the one that sets its input would
    // silently work with the 0 given here.
    float Fq = 0, J = 0, Pd = 0, Ps_eff = 0, Pt_eff = 0, joint_ratio = 0;
    // True when J is 0. P_d is proportional to J and vanishes then, so the bending combinations
    // that contain it are left out.
    bool no_joint_stiffness = false;
};

// Steps 3.1-3.4: the effective thickness and the tube length between the
// inner faces; unequal tubesheets share the length of both by their
// stiffness.
void case_tube_length(const TemaFixedCall& call, CaseValues& v) {
    const std::int64_t j = v.j;
    const float T = W(tfs::word(tfs::kThickness, j));
    // The iterated thickness excludes the allowances: the new plate is stiffer by both of them,
    // while the corroded plate counts alone.
    v.Te = j <= 2 ? T + layout(tfl::kTubesheetShellAllowance) + layout(tfl::kTubesheetTubeAllowance) : T;
    float L = layout(tfl::kTubeLength) - 2.0f * v.Te;
    // The corroded plate has lost its shell-side allowance, so the tubes are freer by that much at
    // each end. With 240 of tube, T = 2 and allowances of 0.125 each, the new length is 240 - 4.5
    // = 235.5 and the corroded one 240 - 4 - 0.25 = 235.75.
    if (j >= 3) L -= 2.0f * layout(tfl::kTubesheetTubeAllowance);
    // The two lengths add up to 2L, and the stiffer plate gets the shorter one. With equal moduli
    // and a rear plate half as thick, the rear length is 2L / 1.125 = 1.78L and the front 0.22L.
    // Until both earlier thicknesses are known, the plain L stands.
    if (W(tfs::kSidesDiffer) == 2.0f && call.previous_front > 0.0f && call.previous_rear > 0.0f) {
        const float ratio = call.previous_rear / call.previous_front;
        const float Lr = 2.0f * L / ((call.rear_modulus / call.front_modulus) * ratio * ratio * ratio + 1.0f);
        L = v.s == 1 ? 2.0f * L - Lr : Lr;
    }
    // F_q and the shell stiffness divide by this length, so a plate too thick for the tubes must
    // not leave it at zero or below.
    if (L <= 0.0f) L = 1.0f;
    W(tfs::word(tfs::kTubeLength, j)) = L;
    v.L = L;
}

// Step 3.6: the joint diameter D_j of the case.
float joint_diameter(std::int64_t j) {
    // Without a joint the diameter is that of the shell, which makes the joint ratio D_j^2 / G^2 -
    // 1 zero and removes the joint's end pressure.
    float Dj = 0.0f;
    switch (j) {
        case 1: Dj = W(tfs::word(tfs::kShellInside, 1)); break;
        case 2: Dj = W(tfs::word(tfs::kJointInside, 1)); break;
        case 3: Dj = W(tfs::word(tfs::kShellInside, 2)); break;
        default: Dj = W(tfs::word(tfs::kJointInside, 2)); break;
    }
    return std::max(Dj, 0.0f);
}

// Step 3.7: the expansion joint of the joint cases; J from its spring rate
// (RCB-7.161). False when the joint's design gave the case up.
bool expansion_joint_factor(TemaFixedCall& call, const CaseValues& v) {
    const std::int64_t i = v.i, j = v.j;
    if (j != 2 && j != 4) return true;
    // The joint is designed again on every pass, before its spring rate is read, so a changed rate
    // counts at once. A true result makes the whole case return false.
    if (call.design_joint && call.design_joint(j)) return false;
    const float shell_ring = (v.Do - v.ts) * v.ts;
    // Case 2 reads the rate of the new condition and case 4 that of the corroded one.
    const float Sj = W(tfs::word(tfs::kSpringRate, j / 2));
    // Kept even when it is 0, because the joint-load step uses it to decide which cases govern.
    call.last_spring_rate = Sj;
    if (Sj > 0.0f) {
        const float L = v.L;
        // J compares the spring with the shell in series with it. For D_o = 40, t_s = 0.5, E_s =
        // 29, L = 240 and a rate of 100000, it is 2.4e7 / (2.4e7 + 1.80e9) = 0.013. A rate of 0
        // skips this and leaves J as it was.
        W(tfs::word(tfs::kJ, j)) = Sj * L / (Sj * L + kPi * shell_ring * v.Es * 1.0e6f);
        for (std::int64_t n = 1; n <= 4; ++n)
            OCT_J(i, j, n) =
                Sj * L / (Sj * L + kPiOperating * shell_ring * OPERATING_CASE_TABLE.shell_modulus(n) * 1.0e6f);
        W(tfs::word(tfs::kShellStiffnessTenth, j)) = shell_ring * v.Es * 1.0e6f / (10.0f * L);
    }
    return true;
}

// Step 3.8: F_q (RCB-7.161), at least 1, of the case and of each operating
// case (one without moduli has none).
float fq_factor(const CaseValues& v) {
    // The operating cases share the plate, F and length of the case; only their moduli and K
    // differ.
    const float GT = v.G / v.Te;
    const float Fq = tema_fixed_fq(v.F, v.ts, v.Es, v.K, v.L, v.Ets, GT);
    W(tfs::word(tfs::kFq, v.j)) = Fq;
    for (std::int64_t n = 1; n <= kOperatingCases; ++n) {
        const float Esn = OPERATING_CASE_TABLE.shell_modulus(n), Kn = OCT_K(v.i, n);
        const float Etsn = OCT_TUBESHEET_MODULUS(v.s, n);
        float Fqn = 0.0f;
        if (Esn > 0.0f && Kn > 0.0f && Etsn > 0.0f) Fqn = tema_fixed_fq(v.F, v.ts, Esn, Kn, v.L, Etsn, GT);
        OCT_FQ(v.i, v.j, n) = Fqn;
    }
    return Fq;
}

// Steps 3.9-3.10: allowable tube compressive stress (RCB-7.24): S_c0 / F_s,
// never above S_t.
void tube_compressive_allowable(TemaFixedCall& call, std::int64_t j, float Fq) {
    const float Fs = tema_fixed_fs(Fq);
    W(tfs::word(tfs::kFsCase, j)) = Fs;
    TSR_SC_CASE(j) = call.basic_compressive / Fs;
    // The smallest factor is kept across the cases of the call, so the maximum written below
    // belongs to the most favourable case so far, not just to this one.
    call.smallest_fs = std::min(call.smallest_fs, Fs);
    W(tfs::kTubeCompressiveMax) = call.basic_compressive / call.smallest_fs;
    // Testing the maximum is enough: this case's factor is at least the smallest one, so its
    // stress cannot exceed S_t while the maximum stays within it.
    if (W(tfs::kTubeCompressiveMax) > W(tfs::kTubeAllowable)) {
        W(tfs::kTubeCompressiveMax) = W(tfs::kTubeAllowable);
        TSR_SC_CASE(j) = std::min(TSR_SC_CASE(j), W(tfs::kTubeAllowable));
    }
}

// Step 3.11: given J of the joint cases; the J of case j.
float joint_factor(std::int64_t j) {
    // A given J replaces the one worked from the spring rate, so this must follow the joint step.
    // Cases 1 and 3 keep their own J.
    if (layout(tfl::kGivenJNew) > 0.0f) W(tfs::word(tfs::kJ, 2)) = layout(tfl::kGivenJNew);
    // Without a corroded value the new one serves for both. It is written into the input layout
    // and stays there for later reads.
    if (layout(tfl::kGivenJCorroded) == 0.0f) layout(tfl::kGivenJCorroded) = layout(tfl::kGivenJNew);
    if (layout(tfl::kGivenJCorroded) > 0.0f) W(tfs::word(tfs::kJ, 4)) = layout(tfl::kGivenJCorroded);
    return W(tfs::word(tfs::kJ, j));
}

// Step 3.12: differential-expansion pressure P_d (RCB-7.161) of the case and
// of each operating case; coefficients in millionths against moduli in
// millions.
float differential_pressure(const CaseValues& v) {
    // The difference is positive when the shell grows more than the tubes. P_d then pulls the
    // tubes and compresses the shell, hence its opposite signs in the two stress steps.
    const float x = W(tfs::kAlphaShell) * W(tfs::kShellDeltaT) - W(tfs::kAlphaTube) * W(tfs::kTubeDeltaT);
    const float Pd = tema_fixed_pd(v.J, v.Es, v.ts, x, v.Do, v.K, v.Fq);
    W(tfs::word(tfs::kPd, v.j)) = Pd;
    for (std::int64_t n = 1; n <= kOperatingCases; ++n) {
        const float Jn = OCT_J(v.i, v.j, n), Kn = OCT_K(v.i, n), Fqn = OCT_FQ(v.i, v.j, n);
        OCT_PD(v.i, v.j, n) = Fqn > 0.0f ? tema_fixed_pd(Jn, OPERATING_CASE_TABLE.shell_modulus(n), v.ts,
                                                         OPERATING_CASE_TABLE.expansion_difference(n), v.Do, Kn, Fqn)
                                         : 0.0f;
    }
    return Pd;
}

// Steps 3.13-3.14: effective shell-side pressure P_s' (RCB-7.162) and the
// shell-side bending pressures of table A.
float effective_shell_pressure(const CaseValues& v) {
    const float J = v.J, K = v.K;
    // With J = 1 the joint term drops out. With J = 0 only that term is left, C_s = -ratio / 2:
    // D_j = 44 and G = 40 give a ratio of 0.21, so a P_s of 100 becomes -10.5.
    const float Cs = (0.4f * J * (1.5f + K * (1.5f + v.fs)) - (1.0f - J) * 0.5f * v.joint_ratio) / (J * K * v.Fq + 1.0f);
    W(tfs::word(tfs::kCs, v.j)) = Cs;
    const float Ps_eff = v.Ps * Cs;
    W(tfs::word(tfs::kPsEff, v.j)) = Ps_eff;
    // Differential design skips this table, since its bending thickness comes from table B alone.
    if (v.flag <= 0.0f) {
        const float Pbs = W(tfs::word(tfs::kPbs, v.i)), Pd = v.Pd;
        const float A[6] = {(Ps_eff - Pd) / 2.0f, Ps_eff,   Pbs, (Ps_eff - Pd - Pbs) / 2.0f, (Pbs + Pd) / 2.0f,
                            Ps_eff - Pbs};
        for (int k = 1; k <= 6; ++k) W(tfs::table_word(tfs::kTableA, 6, v.j, k)) = A[k - 1];
        const int a = tfs::table_word(tfs::kTableA, 6, v.j, 1);
        const bool nj = v.no_joint_stiffness;
        W(tfs::word(tfs::kPsb, v.j)) =
            largest_magnitude({a, a + 1, a + 2, a + 3, a + 4, a + 5}, {nj, false, false, nj, nj, false});
    }
    return Ps_eff;
}

// Steps 3.15-3.16: effective tube-side pressure P_t' and the tube-side
// bending pressures: table B (differential pressure) or C.
float effective_tube_pressure(const CaseValues& v) {
    const float J = v.J, K = v.K, Ps_eff = v.Ps_eff, Pd = v.Pd, Pt = v.Pt, Ps = v.Ps;
    // With J = 0 this is exactly 1, and P_t' is P_t itself.
    const float Ct = (0.4f * J * K * (1.5f + v.ft) + 1.0f) / (J * K * v.Fq + 1.0f);
    W(tfs::word(tfs::kCt, v.j)) = Ct;
    const float Pt_eff = Pt * Ct;
    W(tfs::word(tfs::kPtEff, v.j)) = Pt_eff;
    const float Pbs = W(tfs::word(tfs::kPbs, v.i)), Pbt = W(tfs::word(tfs::kPbt, v.i));
    const bool nj = v.no_joint_stiffness;
    if (v.table_b) {
        const float B[7] = {Pt_eff - Ps_eff + Pbt, (Pt_eff - Ps_eff + Pbt + Pd) / 2.0f, Pbs, (Pbs + Pd) / 2.0f,
                            Pt_eff - Ps_eff,       (Pt_eff - Ps_eff + Pd) / 2.0f,       Pbt};
        for (int k = 1; k <= 7; ++k) W(tfs::table_word(tfs::kTableB, 7, v.j, k)) = B[k - 1];
        const int b = tfs::table_word(tfs::kTableB, 7, v.j, 1);
        W(tfs::word(tfs::kTableBMax, v.j)) =
            largest_magnitude({b, b + 1, b + 2, b + 3, b + 4, b + 5, b + 6}, {false, nj, false, nj, false, nj, false});
        return Pt_eff;
    }
    const float C[4] = {(Pt_eff + Pbt + Pd) / 2.0f, Pt_eff + Pbt, (Pt_eff - Ps_eff + Pbt + Pd) / 2.0f,
                        Pt_eff - Ps_eff + Pbt};
    for (int k = 1; k <= 4; ++k) W(tfs::table_word(tfs::kTableC, 4, v.j, k)) = C[k - 1];
    const int c = tfs::table_word(tfs::kTableC, 4, v.j, 1);
    float& Ptb = W(tfs::word(tfs::kPtb, v.j));
    // A positive P_s' would relieve the tube side, so it is not credited and the first pair is
    // used; zero or negative, it adds to the load and the pair with P_t' - P_s' applies.
    if (Pt < 0.0f || Ps < 0.0f || J > 0.0f) {
        Ptb = Ps_eff > 0.0f ? largest_magnitude({c, c + 1}, {nj, false}) : largest_magnitude({c + 2, c + 3}, {nj, false});
    } else {
        // With J = 0 this equals P_t' - P_s' + P_Bt written out: for P_t = 150, P_s = 100, a ratio
        // of 0.21 and no moment, 150 + 10.5 = 160.5.
        Ptb = Pt + Ps / 2.0f * v.joint_ratio + Pbt;
        W(tfs::word(tfs::kPtbNoJoint, v.j)) = Ptb;
    }
    return Pt_eff;
}

// Step 3.17: shell longitudinal stress (RCB-7.163).
void shell_longitudinal_stress(const CaseValues& v) {
    const float Pt = v.Pt, Pt_eff = v.Pt_eff, Ps_eff = v.Ps_eff, Pd = v.Pd;
    // One word before the first, so that ps + k is combination k.
    const int ps = tfs::table_word(tfs::kShellStressPressures, 7, v.j, 1) - 1;
    if (v.flag == 0.0f) {
        W(ps + 1) = Pt - Pt_eff;
        W(ps + 2) = Ps_eff;
        W(ps + 5) = Pt - Pt_eff - Pd;
        W(ps + 6) = Ps_eff - Pd;
    }
    W(ps + 3) = -Pd;
    W(ps + 4) = Pt - Pt_eff + Ps_eff;
    W(ps + 7) = Pt - Pt_eff + Ps_eff - Pd;
    float tensile = 0.0f, compressive = 0.0f;
    tensile_compressive(ps + 1, tensile, compressive);
    // Turns a pressure into stress on the shell's metal ring: D_o = 40 and t_s = 0.5 give 39.5 / 2
    // = 19.75, so 100 of pressure makes 1975.
    const float shell_factor = (v.Do - v.ts) / (4.0f * v.ts);
    W(tfs::word(tfs::kShellStress, v.j)) = shell_factor * std::max(tensile, std::fabs(compressive));
    // Keeps its sign, zero or negative, while the word above holds the larger magnitude of both
    // directions.
    W(tfs::word(tfs::kShellCompressive, v.j)) = shell_factor * compressive;
}

// The tube terms a = P_t' - f_t / F_q P_t and b = P_s' - f_s / F_q P_s.
struct TubeTerms {
    // Worked once in the tube stress step and handed to the joint load, so both rest on the same
    // values.
    float a = 0, b = 0;
};

// Step 3.18: tube longitudinal stress (RCB-7.164).
TubeTerms tube_longitudinal_stress(const CaseValues& v) {
    TubeTerms t;
    t.a = v.Pt_eff - v.ft / v.Fq * v.Pt;
    t.b = v.Ps_eff - v.fs / v.Fq * v.Ps;
    const float a = t.a, b = t.b, Pd = v.Pd;
    W(tfs::word(tfs::kTubeTermA, v.j)) = a;
    W(tfs::word(tfs::kTubeTermB, v.j)) = b;
    const int pt = tfs::table_word(tfs::kTubeStressPressures, 7, v.j, 1) - 1;
    if (v.flag <= 0.0f) {
        // Positive means tension in the tubes: the tube-side term enters as it is and the
        // shell-side term with its sign turned.
        W(pt + 1) = a;
        W(pt + 2) = -b;
        W(pt + 3) = Pd;
        W(pt + 5) = a + Pd;
        W(pt + 6) = -b + Pd;
    }
    W(pt + 4) = a - b;
    W(pt + 7) = a - b + Pd;
    float tensile = 0.0f, compressive = 0.0f;
    tensile_compressive(pt + 1, tensile, compressive);
    // F_q raises the average to the most loaded tube. With F_q = 1.5, G = 40 and 1000 tubes of
    // 0.75 x 0.065 in, it is 2400 / 178.1 = 13.5 times the pressure.
    const float tube_factor = v.Fq * v.G * v.G / (4.0f * v.N * v.t_t * (v.d_o - v.t_t));
    W(tfs::word(tfs::kTubeTensile, v.j)) = tube_factor * tensile;
    W(tfs::word(tfs::kTubeCompressive, v.j)) = tube_factor * compressive;
    return t;
}

// Step 3.19: tube-to-tubesheet joint load (RCB-7.25).
void joint_load(const TemaFixedCall& call, const CaseValues& v, const TubeTerms& t) {
    const int pj = tfs::table_word(tfs::kJointPressures, 3, v.j, 1) - 1;
    if (v.flag <= 0.0f) {
        W(pj + 1) = t.a;
        W(pj + 2) = -t.b;
    }
    W(pj + 3) = t.a - t.b;
    // Differential expansion is not among these three pressures. A P_j of 100 with F_q = 1.5, G =
    // 40 and 1000 tubes gives 1.5 x 3.1416 x 100 x 1600 / 4000 = 188.5 per tube.
    const float Pj = largest_magnitude({pj + 1, pj + 2, pj + 3});
    W(tfs::word(tfs::kJointPressure, v.j)) = Pj;
    W(tfs::word(tfs::kJointLoad, v.j)) = v.Fq * kPi * Pj * v.G * v.G / (4.0f * v.N);
    // The last joint case's spring rate decides: with a joint, cases 2 and 4 govern, otherwise 1
    // and 3, each time the larger of new and corroded.
    W(tfs::kGoverningJointLoad) =
        call.last_spring_rate > 0.0f
            ? std::max(W(tfs::word(tfs::kJointLoad, 2)), W(tfs::word(tfs::kJointLoad, 4)))
            : std::max(W(tfs::word(tfs::kJointLoad, 1)), W(tfs::word(tfs::kJointLoad, 3)));
    W(tfs::kYieldRatio) = std::min(1.0f, W(tfs::kTubesheetYield) / W(tfs::kTubeYield));
}

// Step 3.20: bending thickness T = F G / 3 sqrt(P / (eta S)) (RCB-7.132).
void bending_thickness(const CaseValues& v) {
    const std::int64_t i = v.i, j = v.j;
    const float eta_S = W(tfs::kEta) * W(tfs::kTubesheetAllowable);
    float P1 = W(tfs::word(tfs::kPsb, j)), P2 = W(tfs::word(tfs::kPtb, j));
    if (v.flag == 2.0f) P1 = P2 = W(tfs::word(tfs::kTableBMax, j));
    // The magnitude is used because the governing pressure may bend the plate either way. F = 1, G
    // = 40, P = 150 and eta S = 10000 give 13.33 x sqrt(0.015) = 1.63.
    W(tfs::word(tfs::kBendingShell, j)) = v.F * v.G / 3.0f * std::sqrt(std::fabs(P1) / eta_S);
    W(tfs::word(tfs::kBendingTube, j)) =
        W(tfs::word(tfs::kFChannel, i)) * W(tfs::word(tfs::kTubeSideG, i)) / 3.0f * std::sqrt(std::fabs(P2) / eta_S);
}

// Step 3.21: shear thickness T = 0.31 D_L / (1 - d_o/p) P / S (RCB-7.133).
void shear_thickness(const CaseValues& v) {
    const float DL = layout(tfl::kShearPerimeter);
    // Without a shear perimeter the step is left out, and the shear words keep the values they
    // hold.
    if (DL == 0.0f) return;
    const std::int64_t j = v.j;
    const float Pt_eff = v.Pt_eff, Ps_eff = v.Ps_eff, Pd = v.Pd;
    if (v.table_b) {
        // Table B with the bolting pressures set to zero, since flange moments bend the plate but
        // add no shear. The zeros keep each entry at the same number as in table B.
        const float D[7] = {Pt_eff - Ps_eff, (Pt_eff - Ps_eff + Pd) / 2.0f, 0.0f, Pd / 2.0f,
                            Pt_eff - Ps_eff, (Pt_eff - Ps_eff + Pd) / 2.0f, 0.0f};
        for (int k = 1; k <= 7; ++k) W(tfs::table_word(tfs::kShearDiffPressures, 7, j, k)) = D[k - 1];
        const int d = tfs::table_word(tfs::kShearDiffPressures, 7, j, 1);
        W(tfs::word(tfs::kShearDiff, j)) = largest_magnitude({d, d + 1, d + 2, d + 3, d + 4, d + 5, d + 6});
    } else {
        // Table A without its bolting pressure, entry for entry.
        const float E[6] = {(Ps_eff - Pd) / 2.0f, Ps_eff, 0.0f, (Ps_eff - Pd) / 2.0f, Pd / 2.0f, Ps_eff};
        for (int k = 1; k <= 6; ++k) W(tfs::table_word(tfs::kShearShellPressures, 6, j, k)) = E[k - 1];
        const int e = tfs::table_word(tfs::kShearShellPressures, 6, j, 1);
        W(tfs::word(tfs::kShearShell, j)) = largest_magnitude({e, e + 1, e + 2, e + 3, e + 4, e + 5});
        const int tube_pair = tfs::table_word(tfs::kShearTubePairs, 2, j, 1);
        const int diff_pair = tfs::table_word(tfs::kShearDiffPairs, 2, j, 1);
        W(tube_pair) = (Pt_eff + Pd) / 2.0f;
        W(tube_pair + 1) = Pt_eff;
        W(diff_pair) = (Pt_eff - Ps_eff + Pd) / 2.0f;
        W(diff_pair + 1) = Pt_eff - Ps_eff;
        float& shear_tube = W(tfs::word(tfs::kShearTube, j));
        // The same choice as for the tube-side bending pressure, without P_Bt.
        if (v.Pt < 0.0f || v.Ps < 0.0f || v.J > 0.0f)
            shear_tube = Ps_eff <= 0.0f ? largest_magnitude({diff_pair, diff_pair + 1})
                                        : largest_magnitude({tube_pair, tube_pair + 1});
        else
            shear_tube = v.Pt + v.Ps / 2.0f * v.joint_ratio;
    }
    float Q1 = W(tfs::word(tfs::kShearShell, j)), Q2 = W(tfs::word(tfs::kShearTube, j));
    if (v.flag == 2.0f) Q1 = Q2 = W(tfs::word(tfs::kShearDiff, j));
    // Thickness per unit of pressure, so shear grows in proportion where bending grows with the
    // square root. D_L = 30, d_o/p = 0.8 and S = 20000 give 0.002325, or 0.35 at 150.
    const float shear = 0.31f * DL / (1.0f - v.d_o / W(tfs::kPitch)) / W(tfs::kTubesheetAllowable);
    W(tfs::word(tfs::kShearThicknessShell, j)) = shear * Q1;
    W(tfs::word(tfs::kShearThicknessTube, j)) = shear * Q2;
}

// Step 3.22: the largest bending and shear thicknesses of the condition.
void largest_thicknesses(std::int64_t s, std::int64_t j) {
    // The new case with the same q: 1 for case 3 and 2 for case 4. It has to be worked before the
    // corroded one.
    const std::int64_t k = j - 2;
    W(tfs::kBendingMax) = std::max({W(tfs::word(tfs::kBendingShell, k)), W(tfs::word(tfs::kBendingTube, k)),
                                    W(tfs::word(tfs::kBendingShell, j)), W(tfs::word(tfs::kBendingTube, j))});
    W(tfs::kShearMax) = std::max({W(tfs::word(tfs::kShearThicknessShell, k)), W(tfs::word(tfs::kShearThicknessTube, k)),
                                  W(tfs::word(tfs::kShearThicknessShell, j)), W(tfs::word(tfs::kShearThicknessTube, j))});
    ZARR24(comp::kFrontTubesheet - 1 + s) = W(tfs::kBendingMax);
    ZARR25(comp::kFrontTubesheet - 1 + s) = W(tfs::kShearMax);
}

}  // namespace

// The fourth root makes F_q fall slowly as the plate thickens. With F = 1, t_s = 0.5, equal
// moduli, K = 0.5, L = 240 and G/T_e = 20, the bracket is 1.25 x 8000 = 10000, its root 10, and
// F_q = 0.4 x 10 + 0.25 = 4.25. K, L and E_ts must be above zero.
float tema_fixed_fq(float F, float ts, float Es, float K, float L, float Ets, float g_over_te) {
    const float GT = g_over_te;
    return std::max((F - 0.6f) * std::pow(300.0f * ts * Es / (K * L * Ets) * GT * GT * GT, 0.25f) + 0.25f, 1.0f);
}

// With J = 1, E_s = 29, t_s = 0.5, a difference of 100, D_o = 41.5, K = 0.5 and F_q = 2 it is 5800
// / (40 x 2) = 72.5. J = 0 gives 0: a shell without axial stiffness passes on no expansion load.
float tema_fixed_pd(float J, float Es, float ts, float expansion_difference, float Do, float K, float Fq) {
    return 4.0f * J * Es * ts * expansion_difference / ((Do - 3.0f * ts) * (J * K * Fq + 1.0f));
}

// Runs the steps once at the thickness now in the record and returns what that plate requires,
// without changing the thickness itself. It returns false only when the joint design gives up, and
// `required` is then not set.
bool tema_fixed_case_pass(TemaFixedCall& call, TemaFixedSide& side, std::int64_t i, std::int64_t j,
                          float& required) {
    CaseValues v;
    v.s = side.side;
    v.i = i;
    v.j = j;
    v.flag = pressure_flag();
    v.table_b = v.flag > 0.0f;
    case_tube_length(call, v);  // 3.1-3.4
    // The equivalent modulus depends on the tube length of this pass, so it is worked after the
    // length and before E_s is copied for the steps.
    if (layout(tfl::kShellType) == 60.0f) {  // 3.5
        float Eeq = 0.0f;
        B_TSAXST(v.L, call.shell_modulus, Eeq, v.s);
        W(tfs::kEs) = Eeq / 1.0e6f;
    }
    v.Es = W(tfs::kEs);
    v.Ets = W(tfs::kEts);
    v.G = W(tfs::word(tfs::kShellInside, i));
    v.ts = W(tfs::word(tfs::kShellThickness, i));
    v.Do = W(tfs::kShellOutside);
    v.d_o = W(tfs::kTubeOd);
    v.t_t = W(tfs::kTubeWall);
    v.N = W(tfs::kTubeCount);
    v.Ps = W(tfs::kShellPressure);
    v.Pt = W(tfs::kTubePressure);
    v.K = W(tfs::word(tfs::kK, i));
    v.F = W(tfs::word(tfs::kFShell, i));
    v.fs = W(tfs::word(tfs::kFs, i));
    v.ft = W(tfs::word(tfs::kFt, i));
    v.Dj = joint_diameter(j);                           // 3.6
    if (!expansion_joint_factor(call, v)) return false;  // 3.7
    v.Fq = fq_factor(v);                                // 3.8
    tube_compressive_allowable(call, j, v.Fq);          // 3.9-3.10
    v.J = joint_factor(j);                              // 3.11
    v.no_joint_stiffness = v.J == 0.0f;
    v.Pd = differential_pressure(v);                    // 3.12
    v.joint_ratio = v.Dj * v.Dj / (v.G * v.G) - 1.0f;
    v.Ps_eff = effective_shell_pressure(v);             // 3.13-3.14
    v.Pt_eff = effective_tube_pressure(v);              // 3.15-3.16
    shell_longitudinal_stress(v);                       // 3.17
    const TubeTerms t = tube_longitudinal_stress(v);    // 3.18
    joint_load(call, v, t);                             // 3.19
    bending_thickness(v);                               // 3.20
    shear_thickness(v);                                 // 3.21
    if (j >= 3) largest_thicknesses(v.s, j);            // 3.22

    // 3.23
    required = std::max({W(tfs::word(tfs::kBendingShell, j)), W(tfs::word(tfs::kBendingTube, j)),
                         W(tfs::word(tfs::kShearThicknessShell, j)), W(tfs::word(tfs::kShearThicknessTube, j)),
                         side.floor});
    // Rounding follows the comparison with the floor, and the case loop compares the rounded value
    // with the trial plate.
    required = B_ROUND(required, 1.0f, thk_increment());
    W(tfs::kRequiredCurrent) = required;
    W(tfs::word(tfs::kRequired, j)) = required;
    return true;
}

// Repeats the pass because the required thickness depends on the assumed one through T_e, F_q and
// the tube length. Returns false when a pass gave the case up.
bool tema_fixed_case(TemaFixedCall& call, TemaFixedSide& side, std::int64_t i, std::int64_t q) {
    const std::int64_t j = q + 2 * (i - 1);
    // A reference into the record: assigning T is what hands the new thickness to the next pass.
    float& T = W(tfs::word(tfs::kThickness, j));
    float required = 0.0f;
    // A plate checked as built: its required thickness at the plate.
    if (call.at_given && side.trial_start > 0.0f) return tema_fixed_case_pass(call, side, i, j, required);
    for (;;) {
        if (!tema_fixed_case_pass(call, side, i, j, required)) return false;
        // Equal values are tested first, which also avoids 0 / 0. A plate of 2.0 against 2.125 is
        // 5.9 percent off and goes round again; 6.0 against 6.0625 is 1.03 percent off and
        // settles.
        const float difference = T == required ? 0.0f : std::fabs(T / required * 100.0f - 100.0f);
        if (difference <= 1.5f) break;
        const float last = T;
        T = required;
        side.passes(j) += 1;
        call.case_passes += 1;
        if (side.passes(j) > kNoSettleAfter) B_MESSAG(msg::kTubesheetThicknessUnsettled, msg::kLimit, 0, 0, 0, 0, 0, 0, 0);
        // This count runs over all cases of the call, so a case can be stopped by the passes the
        // others used.
        const bool call_spent = tema_call_passes_spent(call);
        if (side.passes(j) >= kTemaCasePassLimit || call_spent) {
            // Rounded thicknesses can alternate between two values: stop with
            // the larger, which holds the case at either.
            required = std::max(last, required);
            T = required;
            W(tfs::kRequiredCurrent) = required;
            W(tfs::word(tfs::kRequired, j)) = required;
            const float component = CURRENT_COMPONENT();
            // The component number is 11 or 12 only while the message is recorded, and is put back
            // afterwards.
            CURRENT_COMPONENT() = static_cast<float>(10 + side.side);
            if (call_spent)
                B_MESSAG(msg::kLoopLimit, msg::kError, 0, 0, 0, loop::kTemaCallPasses,
                         static_cast<float>(kTemaCallPassLimit), 0, 0);
            else
                B_MESSAG(msg::kLoopLimit, msg::kError, 0, 0, 0, loop::kTemaCasePasses,
                         static_cast<float>(kTemaCasePassLimit), 0, 0);
            CURRENT_COMPONENT() = component;
            break;
        }
    }
    // The loop may settle up to 1.5 percent away from the required value. A plate being designed
    // takes the required thickness; one with a trial start keeps the thickness of its last pass.
    if (side.trial_start == 0.0f) T = required;
    return true;
}
