// Baffle spacing and the governing unsupported tube span (B_BAFSPC): the end
// lengths closed against the tube length, nozzle distances by the shell
// arrangement, the span factors and the overrides. Most cases use a 240 in
// tube with 200 in baffled and tubesheets 2 in thick (T1 = T2 = 2 in).
#include "bundle/baffle_spacing.h"
#include "tube_joint_fixture.h"

using namespace tube_joint_test;

namespace {

struct Result {
    float span, factor, factored;
};

class BaffleSpacing : public TubeJointRun {
protected:
    void SetUp() override {
        TubeJointRun::SetUp();
        bundle(1);
    }
    // The tube of the cases in inches (scale 1) or millimetres (25.4).
    void bundle(float scale) {
        COMPONENT_MASTER = {};
        RAW_INPUT_BLOCK = {};
        if (scale == 1) us();
        else si();
        code(1);
        scale_ = scale;
        ZDIMB(comp::kTubes) = 240 * scale;
        ZARR29(comp::kBaffles) = 200 * scale;
    }
    Result run(float tubesheet = 2) {
        Result r{};
        const float tts = tubesheet * scale_;
        B_BAFSPC(r.span, r.factor, r.factored, tts);
        // The results also stand in the tube component.
        EXPECT_EQ(ZARR31(comp::kTubes), r.span);
        EXPECT_EQ(ZARR25(comp::kTubes), r.factor);
        EXPECT_EQ(ZARR26(comp::kTubes), r.factored);
        return r;
    }
    // A call's span and factor, and its factored span within 1e-4.
    static void expect_result(const Result& res, const Result& expected) {
        EXPECT_FLOAT_EQ(res.span, expected.span);
        EXPECT_FLOAT_EQ(res.factor, expected.factor);
        EXPECT_NEAR(res.factored, expected.factored, 1e-4f);
    }
    // The given lengths of the shell-side and tube-side ends (array 29).
    static void end_lengths(float shell_side, float tube_side) {
        ZARR29(comp::kShellSideEnds) = shell_side;
        ZARR29(comp::kTubeSideEnds) = tube_side;
    }
    float scale_ = 1;
};

// An inlet nozzle distance of 18 in (arrangement 2) gives L1 = 2 + 18 = 20;
// a given outlet length is kept only when L1 + W + L2 lies within 0.01 % of
// L: 239.97 < 0.9999 x 240 = 239.976, so L2 = 240 - 200 - 20 = 20; 240.02 <=
// 240.024 stays. Spans: inlet 20 - 2 = 18, outlet L2 - 2, each x 0.8.
// In SI the same bundle x 25.4: 507.238 mm falls short, L2 = 508 mm.
TEST_F(BaffleSpacing, EndLengthsCloseAgainstTheTubeLength) {
    const struct {
        float scale, given_outlet;
        float L2, span;
    } rows[] = {
        {1, 19.97f, 20, 18},                   // factored 14.4
        {1, 20.02f, 20.02f, 18.02f},           // 0.8 x 18.02 = 14.416
        {25.4f, 507.238f, 508, 457.2f},        // 0.8 x 457.2 = 365.76 mm
        {25.4f, 508.508f, 508.508f, 457.708f}, // 20.02 in
    };
    for (const auto& r : rows) {
        bundle(r.scale);
        RAW_INPUT(203) = 2;
        ZARR23(comp::kBaffles) = 18 * r.scale;
        ZARR29(comp::kTubeSideEnds) = r.given_outlet;
        const Result res = run();
        EXPECT_NEAR(ZARR28(comp::kShellSideEnds), 20 * r.scale, 1e-3f * r.scale) << r.given_outlet;
        EXPECT_NEAR(ZARR28(comp::kTubeSideEnds), r.L2, 1e-3f * r.scale) << r.given_outlet;
        EXPECT_NEAR(res.span, r.span, 1e-3f * r.scale) << r.given_outlet;
        EXPECT_FLOAT_EQ(res.factor, 0.8f);
        EXPECT_NEAR(res.factored, 0.8f * r.span, 1e-3f * r.scale);
        EXPECT_NEAR(ZDIMD(comp::kBaffles), 18 * r.scale, 1e-3f * r.scale);           // L3
        EXPECT_NEAR(ZDIMF(comp::kBaffles), r.L2 - 2 * r.scale, 1e-3f * r.scale);     // L4 = L2 - T2
        EXPECT_NEAR(ZARR31(comp::kTubeSideEnds), 20 * r.scale, 1e-3f * r.scale);          // TTS + L3
    }
}

// Without nozzle distances the given end lengths stand even when they do not
// add up (30 + 200 + 50 = 280 in): inlet span 30 - 2 = 28, outlet 50 - 2 =
// 48 governs, 0.8 x 48 = 38.4 (0.7 x 48 = 33.6 under design codes 2 and 4).
// Spans between supports of 50 in (array 30 of the tie rods) govern with
// factor 1 once both factored end spans are shorter.
TEST_F(BaffleSpacing, FactorsAndTheGoverningSpan) {
    const struct {
        float design_code, between;
        Result expected;
    } rows[] = {
        {1, 0, {48, 0.8f, 38.4f}},
        {4, 0, {48, 0.7f, 33.6f}},
        {2, 0, {48, 0.7f, 33.6f}},
        {1, 38, {48, 0.8f, 38.4f}},     // 38.4 is not below 38
        {1, 50, {50, 1, 50}},
        {4, 40, {40, 1, 40}},           // 33.6 < 40
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.design_code << " " << r.between);
        bundle(1);
        code(r.design_code);
        end_lengths(30, 50);
        ZARR30(comp::kTieRods) = r.between;
        expect_result(run(), r.expected);
        EXPECT_EQ(ZARR28(comp::kShellSideEnds), 30.0f);
        EXPECT_EQ(ZARR28(comp::kTubeSideEnds), 50.0f);
        EXPECT_EQ(ZDIMD(comp::kBaffles), 28.0f);  // L1 - T1
        EXPECT_EQ(ZDIMF(comp::kBaffles), 48.0f);  // L2 - T2
    }
}

// A given span between the tubesheets (array 30 of the baffles) governs: 100
// - 2 - 2 = 96 in x 0.6 = 57.6 (x 0.5 = 48 under design code 4); a U-tube
// bundle has no rear dead length: 98 x 0.6 = 58.8. The end lengths and
// counts of an earlier call are not carried into it, nor its span into a
// later call without one.
TEST_F(BaffleSpacing, GivenSpanBetweenTheTubesheets) {
    const struct {
        float design_code, item202;
        Result expected;
    } rows[] = {{1, 0, {96, 0.6f, 57.6f}}, {4, 0, {96, 0.5f, 48}}, {1, 7, {98, 0.6f, 58.8f}}};
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.design_code << " " << r.item202);
        bundle(1);
        code(r.design_code);
        end_lengths(30, 50);
        run();
        ASSERT_EQ(ZARR28(comp::kShellSideEnds), 30.0f);
        RAW_INPUT(202) = r.item202;
        ZARR30(comp::kBaffles) = 100;
        expect_result(run(), r.expected);
        EXPECT_EQ(ZARR28(comp::kShellSideEnds), 0.0f);
        EXPECT_EQ(ZARR28(comp::kTubeSideEnds), 0.0f);
        EXPECT_EQ(ZDIMD(comp::kBaffles), 0.0f);
    }
    // Back to baffles: the end spans govern again (48 in, above).
    ZARR30(comp::kBaffles) = 0;
    RAW_INPUT(202) = 0;
    EXPECT_FLOAT_EQ(run().span, 48.0f);
}

// A bundle without baffles, supports or end lengths holds its tubes by the
// two tubesheets only: 240 - 2 - 2 = 236 in x 0.6 = 141.6 in (x 0.5 = 118
// under design code 2); SI 5994.4 mm x 0.6 = 3596.64 mm; a U-tube bundle has
// no rear dead length: 238 x 0.6 = 142.8.
TEST_F(BaffleSpacing, HeldByTheTubesheetsOnly) {
    const struct {
        float scale, design_code, item202;
        Result expected;
    } rows[] = {
        {1, 1, 0, {236, 0.6f, 141.6f}},
        {1, 2, 0, {236, 0.5f, 118}},
        {25.4f, 1, 0, {5994.4f, 0.6f, 3596.64f}},
        {1, 1, 7, {238, 0.6f, 142.8f}},
    };
    for (const auto& r : rows) {
        bundle(r.scale);
        code(r.design_code);
        RAW_INPUT(202) = r.item202;
        ZARR29(comp::kBaffles) = 0;
        const Result res = run();
        EXPECT_NEAR(res.span, r.expected.span, 1e-5f * r.expected.span) << r.scale << " " << r.design_code;
        EXPECT_FLOAT_EQ(res.factor, r.expected.factor) << r.design_code;
        EXPECT_NEAR(res.factored, r.expected.factored, 1e-5f * r.expected.factored) << r.scale;
    }
}

// The outlet span of a U-tube bundle (item 202 = 7, no rear dead length):
// given L1 = 30, L2 = 40 in, largest bend radius 10 in, arc UB = 31.42 in.
//  - no support in the bend: both legs and the arc, 40 + 31.42 + 40 = 111.42
//  - one support in the bend: UB / 2 = 15.71, 40 + 15.71 = 55.71
//  - an outlet support at 25 in, baffles 0.5 in (X = 24.75): max(40 -
//    24.75, 24.75 + 31.42) = 56.17; L4 = 40 - 25 = 15
// The outlet span is also array 31 of the baffles; it governs (x 0.8).
TEST_F(BaffleSpacing, UTubeOutletSpan) {
    const struct {
        float bend_supports, arrangement, support;
        float outlet_span, L4;
    } rows[] = {
        {0, 0, 0, 111.42f, 40},
        {1, 0, 0, 55.71f, 40},
        {0, 1, 25, 56.17f, 15},
        {0, 3, 25, 56.17f, 15},
    };
    for (const auto& r : rows) {
        bundle(1);
        RAW_INPUT(202) = 7;
        end_lengths(30, 40);
        ZARR28(comp::kTubes) = 10;
        ZTKS(comp::kBaffles) = 0.5f;
        ZARR22(comp::kBaffles) = r.bend_supports;
        ZARR21(comp::kBaffles) = r.arrangement;
        ZARR31(comp::kShellSideEnds) = r.support;
        const Result res = run();
        EXPECT_NEAR(ZARR31(comp::kBaffles), r.outlet_span, 1e-4f) << r.bend_supports << " " << r.arrangement;
        EXPECT_NEAR(res.span, r.outlet_span, 1e-4f) << r.bend_supports << " " << r.arrangement;
        EXPECT_NEAR(res.factored, 0.8f * r.outlet_span, 1e-4f);
        EXPECT_EQ(ZDIMF(comp::kBaffles), r.L4) << r.bend_supports << " " << r.arrangement;
    }
}

// Nozzle distances D23 = 20, D25 = 30 in by the shell arrangement (item 203):
// 1: inlet D25, outlet D23 (swapped when array 16 of component 74 is 1); 2:
// inlet D23 only (L1 = 22, L2 = 240 - 200 - 22 = 18, L4 = 18 - 2 = 16); 5:
// both D25; 9: both D23; others: none (the given lengths 30 and 50 stand,
// L3 = 30 - 2, L4 = 50 - 2). With both distances the lengths close twice:
//   arrangement 1: L1 = 2 + 30 = 32, L2 = 240 - 200 - 32 = 8, the outlet
//   support at 8 - 20 < 0 is removed (880, L2 = 0); then L2 = 20 + 2 = 22
//   does not close either (254): L2 = 8 again, with 250.
//   swapped: L1 = 22, L2 = 18, support 18 - 30 < 0 (880); L2 = 32 (254):
//   L2 = 18 (250).
//   arrangement 5: L1 = 32, L2 = 8 and L4 = 30: support 8 - 30 < 0 (880);
//   then L2 = 32 (264): L2 = 8 (250).
//   arrangement 9: L1 = 22, L2 = 18, support 18 - 20 < 0 (880); L2 = 22
//   (244): L2 = 18 (250).
TEST_F(BaffleSpacing, NozzleDistancesByShellArrangement) {
    const struct {
        float arrangement, swap;
        float L3, L4, L1, L2;
        int w880, w250;
    } rows[] = {
        {1, 0, 30, 20, 32, 8, 1, 1},  {1, 1, 20, 30, 22, 18, 1, 1}, {2, 0, 20, 16, 22, 18, 0, 0},
        {5, 0, 30, 30, 32, 8, 1, 1},  {9, 0, 20, 20, 22, 18, 1, 1}, {3, 0, 28, 48, 30, 50, 0, 0},
    };
    for (const auto& r : rows) {
        new_case();
        bundle(1);
        RAW_INPUT(203) = r.arrangement;
        ZARR16(comp::kNozzleDome + 4) = r.swap;
        ZARR23(comp::kBaffles) = 20;
        ZARR25(comp::kBaffles) = 30;
        end_lengths(30, 50);
        CURRENT_COMPONENT() = 11;
        run();
        EXPECT_EQ(ZDIMD(comp::kBaffles), r.L3) << r.arrangement << " " << r.swap;
        EXPECT_EQ(ZDIMF(comp::kBaffles), r.L4) << r.arrangement << " " << r.swap;
        EXPECT_EQ(ZARR28(comp::kShellSideEnds), r.L1) << r.arrangement << " " << r.swap;
        EXPECT_EQ(ZARR28(comp::kTubeSideEnds), r.L2) << r.arrangement << " " << r.swap;
        EXPECT_EQ(sent("Warning", 880, 39), r.w880) << r.arrangement << " " << r.swap;
        EXPECT_EQ(sent("Warning", 250, 39), r.w250) << r.arrangement << " " << r.swap;
        EXPECT_EQ(CURRENT_COMPONENT(), 11.0f);  // restored after the messages
        EXPECT_EQ(ZARR31(comp::kShellSideEnds), 0.0f);            // no outlet support
    }
    // An outlet support that fits stays: D23 = 10, D25 = 20 (arrangement 1):
    // L1 = 22, L2 = 18, support at 18 - 10 = 8; then L2 = 10 + 2 = 12 (234):
    // L2 = 18 (250).
    new_case();
    ZARR23(comp::kBaffles) = 10;
    ZARR25(comp::kBaffles) = 20;
    RAW_INPUT(203) = 1;
    ZARR16(comp::kNozzleDome + 4) = 0;
    run();
    EXPECT_EQ(ZARR31(comp::kShellSideEnds), 8.0f);
    EXPECT_EQ(ZARR28(comp::kTubeSideEnds), 18.0f);
    EXPECT_EQ(sent("Warning", 880, 39), 0);
    EXPECT_EQ(sent("Warning", 250, 39), 1);
}

// A nozzle distance of 40 in leaves no room (2 + 40 + 200 + 2 > 240): the
// ends share the rest, L1 = L2 = 20 (250), and the distances are dropped
// (L3 = L1 - T1 = 18, L4 = L2 - T2 = 18): the inlet distance of arrangement
// 2, the outlet distance of arrangement 1 (D23 with no D25: L2 = 40 + 2).
// A rear head of class 5 to 7 without an outlet support keeps the outlet
// distance, L4 = 40 (the U-tube's L2 = 40 + 0 also leaves no room: 242).
TEST_F(BaffleSpacing, DistancesThatLeaveNoRoom) {
    const struct {
        float arrangement, item202;
        float L4;
    } rows[] = {{2, 0, 18}, {1, 0, 18}, {1, 5, 40}, {1, 7, 40}};
    for (const auto& r : rows) {
        new_case();
        bundle(1);
        RAW_INPUT(203) = r.arrangement;
        RAW_INPUT(202) = r.item202;
        ZARR23(comp::kBaffles) = 40;
        run();
        EXPECT_EQ(ZARR28(comp::kShellSideEnds), 20.0f) << r.arrangement << " " << r.item202;
        EXPECT_EQ(ZARR28(comp::kTubeSideEnds), 20.0f) << r.arrangement << " " << r.item202;
        EXPECT_EQ(ZDIMD(comp::kBaffles), 18.0f) << r.arrangement << " " << r.item202;
        EXPECT_EQ(ZDIMF(comp::kBaffles), r.L4) << r.arrangement << " " << r.item202;
        EXPECT_EQ(sent("Warning", 250, 39), 1) << r.arrangement << " " << r.item202;
    }
}

// Baffle type 5 counts its supports (items 1238, 1237, 1236, array 20): the
// inlet span 28 in shared by NB1 + 1, the outlet span 48 by NB2 + 1. A count
// given as zero (-1) is none. The counts go to component 44.
TEST_F(BaffleSpacing, SupportCountsOfBaffleType5) {
    const struct {
        float nb1, nb2;
        float span;
    } rows[] = {
        {2, 3, 12},    // 28 / 3 = 9.333, 48 / 4 = 12
        {-1, 1, 28},   // 28 / 1, 48 / 2 = 24
        {0, -1, 48},
    };
    for (const auto& r : rows) {
        bundle(1);
        ZTYP(comp::kBaffles) = 5;
        RAW_INPUT(1238) = r.nb1;
        RAW_INPUT(1237) = r.nb2;
        RAW_INPUT(1236) = 4;
        ZARR20(comp::kBaffles) = 6;
        end_lengths(30, 50);
        EXPECT_NEAR(run().span, r.span, 1e-4f) << r.nb1 << " " << r.nb2;
        EXPECT_EQ(ZARR28(comp::kFrontPassPartition), std::max(r.nb1, 0.0f));
        EXPECT_EQ(ZARR29(comp::kFrontPassPartition), std::max(r.nb2, 0.0f));
        EXPECT_EQ(ZARR27(comp::kFrontPassPartition), 4.0f);
        EXPECT_EQ(ZARR20(comp::kFrontPassPartition), 6.0f);
    }
}

// Input items 1241 (span) and 1242 (factor) replace the results; given
// either, the factored span is their product: 50 x 0.9 = 45; 50 alone with
// the computed 0.8 gives 40; 0.9 alone with the computed 48 gives 43.2.
// Cladding (ZTKS(comp::kFrontCladding), ZTKS(comp::kRearCladding)) and joint fillets (ZDIMG(comp::kTubeProjections), ZDIMI(comp::kTubeProjections))
// lengthen the dead lengths: T1 = 2 + 0.25 + 0.125, so the inlet span is
// 30 - 2.375 = 27.625 when the outlet is short.
TEST_F(BaffleSpacing, OverridesAndDeadLengths) {
    const struct {
        float item1241, item1242;
        Result expected;
    } rows[] = {{50, 0.9f, {50, 0.9f, 45}}, {50, 0, {50, 0.8f, 40}}, {0, 0.9f, {48, 0.9f, 43.2f}}};
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.item1241 << " " << r.item1242);
        bundle(1);
        end_lengths(30, 50);
        RAW_INPUT(1241) = r.item1241;
        RAW_INPUT(1242) = r.item1242;
        expect_result(run(), r.expected);
    }
    bundle(1);
    end_lengths(30, 10);
    ZTKS(comp::kFrontCladding) = 0.25f;
    ZDIMG(comp::kTubeProjections) = 0.125f;
    ZTKS(comp::kRearCladding) = 0.5f;
    ZDIMI(comp::kTubeProjections) = 0.125f;
    EXPECT_FLOAT_EQ(run().span, 27.625f);
    EXPECT_FLOAT_EQ(ZDIMF(comp::kBaffles), 10 - 2.625f);  // L2 - T2
}

}  // namespace
