#include "tubesheets/asme/uhx_fixed_verdict.h"

#include <cmath>

#include "common/check_outcome.h"
#include "common/tube_joint.h"
#include "common/whole_number.h"
#include "services/message_numbers.h"
#include "tubesheets/asme/uhx_driver_words.h"
#include "tubesheets/asme/uhx_fixed_blocks.h"
#include "tubesheets/asme/uhx_fixed_outcome.h"
#include "tubesheets/asme/uhx_shell_overstress.h"

namespace {

// Keeps the check of the largest ratio; a failed check outranks every met one.
struct Verdict {
    UhxSideVerdict v;
    void offer(CheckOutcome outcome, float value, float limit, std::int64_t message, std::int64_t c, std::int64_t k) {
        if (outcome == CheckOutcome::kNotChecked || !(limit > 0.0f)) return;
        v.cases |= std::int64_t{1} << (c - 1);
        v.conditions |= std::int64_t{1} << (k - 1);
        const bool failed = outcome == CheckOutcome::kFailed;
        const float ratio = std::fabs(value) / limit;
        if (!failed && !v.passes) return;
        if ((failed && v.passes) || ratio > v.ratio) {
            v.passes = v.passes && !failed;
            v.message = message;
            v.load_case = c;
            v.condition = k;
            v.ratio = ratio;
        }
    }
};

// The tube-joint loads of cases 1 to last_case, conditions first_condition
// to 2, against the allowable loads of the joint type's row.
void joint_loads(Verdict& out, std::int64_t s, std::int64_t last_case = 7, std::int64_t first_condition = 1) {
    std::int64_t type = whole_number(TUBE_JOINT_DATA(tjd::kJointType));
    if (type < 1) type = 1;
    const std::int64_t row = type > kJointColumns ? 1 : whole_number(TJD_COLUMN_OF(type));
    if (row < 1 || row > kJointColumns) return;
    for (std::int64_t v = 1; v <= kUhxVariants; ++v)
        for (std::int64_t c = 1; c <= last_case; ++c)
            for (std::int64_t k = first_condition; k <= kUhxConditions; ++k) {
                const float load = UHX_RESULT(uxt::kTubeForceLargest, v, s, c, k);
                if (!(load > 0.0f)) continue;
                const float first = TJD_FIRST_LIMITED(c, row), second = TJD_SECOND_LIMITED(c, row);
                out.offer(allowable_check(load, first), load, first, msg::kTubeJointLoadAboveFirstAllowable, c, k);
                out.offer(allowable_check(load, second), load, second, msg::kTubeJointLoadAboveSecondAllowable, c, k);
            }
}

// The checks of case c of variant v at condition k. shell_limit <= 0 leaves
// out the overstress check, walls false the shell and channel checks against
// their allowables per case.
void offer_case(Verdict& out, std::int64_t v, std::int64_t s, std::int64_t c, std::int64_t k, float shell_limit,
                bool walls) {
    auto r = [&](int table) { return UHX_RESULT(table, v, s, c, k); };
    const float membrane = r(uxt::kMembrane), tube1 = r(uxt::kTubeStress1), tube2 = r(uxt::kTubeStress2);
    const float bending = r(uxt::kBendingStress), shear = r(uxt::kShearStress);
    const float channel = r(uxt::kChannelStress), shell = UHX_SHELL_SIG_COPY(v, s, c, k);
    const float buckling = r(uxt::kBucklingAllow), tube_allow = r(uxt::kTubeAllow);
    out.offer(allowable_check(std::fabs(bending), r(uxt::kBendingAllow)), bending, r(uxt::kBendingAllow),
              msg::kTubesheetBendingAbove, c, k);
    out.offer(allowable_check(std::fabs(shear), r(uxt::kShearAllow)), shear, r(uxt::kShearAllow),
              msg::kTubesheetShearStressAbove, c, k);
    out.offer(allowable_check(std::fabs(tube1), tube_allow), tube1, tube_allow, msg::kTubeStressAbove, c, k);
    out.offer(allowable_check(std::fabs(tube2), tube_allow), tube2, tube_allow, msg::kTubeStressAbove, c, k);
    if (tube1 < 0.0f)
        out.offer(compressive_check(tube1, buckling), tube1, buckling, msg::kTubeBucklingAbove, c, k);
    if (tube2 < 0.0f)
        out.offer(compressive_check(tube2, buckling), tube2, buckling,
                  k == 2 ? msg::kTubeBucklingUncorrodedAbove : msg::kTubeBucklingAbove, c, k);
    out.offer(allowable_check(std::fabs(membrane), r(uxt::kMembraneLimit)), membrane, r(uxt::kMembraneLimit),
              msg::kShellMembraneAbove, c, k);
    if (membrane < 0.0f)
        out.offer(compressive_check(membrane, r(uxt::kCompressive)), membrane, r(uxt::kCompressive),
                  msg::kShellCompressionAbove, c, k);
    if (!walls) return;
    out.offer(allowable_check(channel, UHX_CHANNEL_ALLOW(v, s, c, k)), channel, UHX_CHANNEL_ALLOW(v, s, c, k),
              msg::kChannelTotalStressAbove, c, k);
    // The shell at the joint: above the allowable of its case (a stress the
    // elastic-plastic step let stand is not failed there), and above the
    // overstress limit.
    out.offer(allowable_check(shell, UHX_SHELL_ALLOW(v, s, c, k)), shell, UHX_SHELL_ALLOW(v, s, c, k),
              msg::kUhxShellAboveAllowable, c, k);
    out.offer(allowable_check(shell, shell_limit), shell, shell_limit, msg::kShellStressAboveAllowable, c, k);
}

// The exchanger's own differential expansion against the range the search
// of each condition found to pass every check: the range is one search step
// inside the first trial that failed, so the expansion can lie past it while
// the cases at the expansion itself pass. An empty range (the first trial,
// no expansion, failed both ways) fails too.
void expansion_range(Verdict& out, std::int64_t s) {
    const UhxCaseStoreBlock& store = UHX_CASE_STORE;
    for (std::int64_t k = 1; k <= kUhxConditions; ++k) {
        const std::size_t i = static_cast<std::size_t>(s - 1), j = static_cast<std::size_t>(k - 1);
        const std::int64_t c = store.own_case[i][j];
        if (store.searched[i][j] == 0 || c < 1) continue;
        const float gamma = store.own_gamma[i][j], upper = store.searched_upper[i][j],
                    lower = store.searched_lower[i][j];
        const bool empty = upper < lower;
        const bool outside = empty || gamma > upper || gamma < lower;
        const float limit = gamma >= 0.0f ? upper : lower;
        // A ratio of one expansion to the limit on its side of 0; past the
        // limit (or with the limit on the other side) it is above 1.
        const float ratio = outside ? 1.0f + std::fabs(gamma - limit) : (limit != 0.0f ? gamma / limit : 0.0f);
        out.offer(outside ? CheckOutcome::kFailed : CheckOutcome::kMet, ratio, 1.0f,
                  empty ? msg::kExpansionRangeEmpty : msg::kExpansionOutsideRange, c, k);
    }
}

// A side whose analysis gave up fails with no check named.
bool gave_up(std::int64_t s, Verdict& out) {
    if (UHX_FAILED() != 1.0f && UHX_SIDE_GAVE_UP(s) == 0) return false;
    out.v.passes = false;
    return true;
}

}  // namespace

UhxSideVerdict uhx_fixed_side_verdict(std::int64_t s) {
    Verdict out;
    if (gave_up(s, out)) return out.v;
    const float shell_limit = shell_overstress_limit();
    for (std::int64_t v = 1; v <= kUhxVariants; ++v)
        for (std::int64_t c = 1; c <= kUhxCases; ++c)
            for (std::int64_t k = 1; k <= kUhxConditions; ++k) offer_case(out, v, s, c, k, shell_limit, true);
    joint_loads(out, s);
    expansion_range(out, s);
    return out.v;
}

UhxSideVerdict uhx_fixed_side_test_verdict(std::int64_t s) {
    constexpr std::int64_t kLastPressureCase = 3, kUncorroded = 2;
    Verdict out;
    if (gave_up(s, out)) return out.v;
    const float shell_limit = shell_overstress_limit();
    for (std::int64_t v = 1; v <= kUhxVariants; ++v)
        for (std::int64_t c = 1; c <= kLastPressureCase; ++c) offer_case(out, v, s, c, kUncorroded, shell_limit, true);
    joint_loads(out, s, kLastPressureCase, kUncorroded);
    return out.v;
}

bool uhx_fixed_case_fails(std::int64_t s, std::int64_t v, std::int64_t c, std::int64_t k, bool walls) {
    Verdict out;
    offer_case(out, v, s, c, k, 0.0f, walls);
    return !out.v.passes;
}
