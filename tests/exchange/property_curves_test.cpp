// Property curves: what a read leaves in the tables (cleared first, missing
// points propagated), and the evaluation package over them, against hand
// interpolations.
#include <gtest/gtest.h>

#include "common/property_curves.h"
#include "common/raw_input.h"
#include "common/run_reset.h"
#include "exchange/property_curve_evaluation.h"
#include "exchange/property_curves.h"
#include "interface_files.h"

namespace {

constexpr float M = kCurveMissing;

class CurveTables : public ::testing::Test {
protected:
    TempFolder folder;
    void SetUp() override {
        reset_run_state();
        capture_host();
    }
    void TearDown() override {
        close_unit(54, false);
        reset_run_state();
    }
};

TEST_F(CurveTables, AFileWithoutCurvesLeavesEveryValueMissing) {
    PROPERTY_CURVES(1, 1, 1, 5) = 3.0f;
    EXTRA_CURVES(4, 2, 3, 50) = 2.0f;
    CURVE_LEVELS(1, 1) = 100.0f;
    CURVE_CONSTANTS(101, 1, 1) = 4.0f;
    CURVE_CONSTANTS(103, 1, 1) = 5.0f;  // left by the clearing, like the orders
    POINT_ORDER_1(1, 1, 1) = 1;
    ASSERT_EQ(read_interface_text(folder, interface_file("")), 0);
    EXPECT_EQ(PROPERTY_CURVES(1, 1, 1, 5), M);
    EXPECT_EQ(PROPERTY_CURVES(23, 3, 3, 0), M);
    EXPECT_EQ(EXTRA_CURVES(4, 2, 3, 50), M);
    EXPECT_EQ(CURVE_ABSCISSA(7, 2, 2), M);
    EXPECT_EQ(CURVE_LEVELS(1, 1), M);
    EXPECT_EQ(CURVE_CONSTANTS(101, 1, 1), M);
    EXPECT_EQ(CURVE_CONSTANTS(103, 1, 1), 5.0f);
    EXPECT_EQ(POINT_ORDER_1(1, 1, 1), 1);
}

TEST_F(CurveTables, PointsWithoutAnAbscissaBecomeMissingInEveryProperty) {
    std::string arrays = header(20000, "10");
    for (int k = 1; k <= 10; ++k) arrays += element("", std::to_string(10 * k));
    arrays += header(20012, "23");  // property 5, layer 1
    for (int k = 1; k <= 23; ++k) arrays += element("", std::to_string(k));
    arrays += numbers(20002, {"100", "200"});
    ASSERT_EQ(read_interface_text(folder, interface_file("", arrays)), 0);
    EXPECT_EQ(PROPERTY_CURVES(10, 1, 1, 20), 100.0f);
    EXPECT_EQ(PROPERTY_CURVES(10, 1, 1, 5), 10.0f);
    EXPECT_EQ(PROPERTY_CURVES(11, 1, 1, 5), M);  // given, but without an abscissa
    EXPECT_EQ(PROPERTY_CURVES(23, 1, 1, 5), M);
    EXPECT_EQ(CURVE_LEVELS(1, 1), 100.0f);
    EXPECT_EQ(CURVE_LEVELS(2, 1), M);  // a level without points
}

TEST_F(CurveTables, LayerThreeHoldsOneCurve) {
    // Abscissas for curve 1 and the first points of curve 2 of layer 3.
    std::string arrays = header(20100, "26");
    for (int k = 1; k <= 26; ++k) arrays += element("", std::to_string(k));
    arrays += numbers(20104, {"7", "8"});  // property 1, layer 3
    ASSERT_EQ(read_interface_text(folder, interface_file("", arrays)), 0);
    EXPECT_EQ(CURVE_LEVELS(1, 3), 1.0f);
    EXPECT_EQ(CURVE_LEVELS(2, 3), M);
    EXPECT_EQ(CURVE_LEVELS(3, 3), M);
    EXPECT_EQ(PROPERTY_CURVES(2, 1, 3, 1), 8.0f);

    // Without array 20100 every point of layer 3 is missing.
    ASSERT_EQ(read_interface_text(folder, interface_file("", numbers(20104, {"7", "8"}))), 0);
    EXPECT_EQ(PROPERTY_CURVES(1, 1, 3, 1), M);
    EXPECT_EQ(CURVE_LEVELS(1, 3), M);
}

// Two curves of layer 1 at levels 100 and 200, three points each:
//   curve 1: property 20 = 0, 10, 20; property 17 = 0, 5, 10; property 5 = 1, 2, 4
//   curve 2: property 20 = 0, 10, 20; property 17 = 0, 6, 12; property 5 = 3, 4, 8
class CurveEvaluation : public ::testing::Test {
protected:
    void SetUp() override {
        reset_run_state();
        B_PCCLEAR();
        const float abscissa[3] = {0.0f, 10.0f, 20.0f};
        const float p17[2][3] = {{0.0f, 5.0f, 10.0f}, {0.0f, 6.0f, 12.0f}};
        const float p5[2][3] = {{1.0f, 2.0f, 4.0f}, {3.0f, 4.0f, 8.0f}};
        for (int n = 1; n <= 2; ++n) {
            CURVE_LEVELS(n, 1) = 100.0f * n;
            for (int p = 1; p <= 3; ++p) {
                PROPERTY_CURVES(p, n, 1, 20) = abscissa[p - 1];
                PROPERTY_CURVES(p, n, 1, 17) = p17[n - 1][p - 1];
                PROPERTY_CURVES(p, n, 1, 5) = p5[n - 1][p - 1];
            }
        }
    }
    void TearDown() override { reset_run_state(); }
};

TEST_F(CurveEvaluation, ConsistencyPassBuildsCopiesAndOrders) {
    B_PCCHECK();
    EXPECT_EQ(CURVE_ABSCISSA(2, 1, 1), 10.0f);
    EXPECT_EQ(PROPERTY_CURVES(3, 2, 1, 0), 12.0f);
    EXPECT_EQ(POINT_ORDER_1(1, 1, 1), 1);
    EXPECT_EQ(POINT_ORDER_1(3, 1, 1), 3);
    EXPECT_EQ(POINT_ORDER_1(4, 1, 1), 0);
    EXPECT_EQ(POINT_ORDER_2(3, 2, 1), 3);
    EXPECT_EQ(CURVE_ORDER(1, 1), 1);
    EXPECT_EQ(CURVE_ORDER(2, 1), 2);
    EXPECT_EQ(CURVE_ORDER(3, 1), 0);
    EXPECT_EQ(B_PCNCRV(1), 2);
    EXPECT_EQ(B_PCNCRV(2), 0);
    float first = 0.0f;
    float last = 0.0f;
    B_PCEND(first, last, 1, 1);
    EXPECT_EQ(first, 0.0f);
    EXPECT_EQ(last, 20.0f);
    B_PCEND2(first, last, 2, 1);
    EXPECT_EQ(last, 12.0f);
    EXPECT_EQ(B_PCCOPY(1), 0);  // property 20 rises along both curves
}

TEST_F(CurveEvaluation, LookUpsAlongAndBetweenCurves) {
    B_PCCHECK();
    // Property 5 at property 20 = 5, level 150 (hand interpolation):
    // curve 1: 1 + (2 - 1) * 5/10 = 1.5; curve 2: 3 + 0.5 = 3.5; halfway: 2.5.
    EXPECT_FLOAT_EQ(B_PCVALUE(1, 5, 5.0f, 150.0f, 1), 2.5f);
    // Level 50 lies below both curves: extrapolated, 1.5 - (3.5 - 1.5)/2 = 0.5.
    EXPECT_FLOAT_EQ(B_PCVALUE(1, 5, 5.0f, 50.0f, 1), 0.5f);
    // Level 0 would give -0.5; property 5 cannot be negative, so the end value 1.5.
    EXPECT_FLOAT_EQ(B_PCVALUE(1, 5, 5.0f, 0.0f, 1), 1.5f);
    // Along property 17 = 2.5: curve 1 1.5; curve 2 3 + 2.5/6 = 3.41667; halfway 2.45833.
    EXPECT_NEAR(B_PCVALUE(2, 5, 2.5f, 150.0f, 1), 2.458333f, 1e-5f);
    // The abscissa of the choice is the answer itself.
    EXPECT_EQ(B_PCVALUE(1, 20, 7.0f, 150.0f, 1), 7.0f);
    EXPECT_EQ(B_PCVALUE(2, 17, 7.0f, 150.0f, 1), 7.0f);
    // Property 0 (the property-17 copy) at property 20 = 15: curve 1 7.5, curve 2 9.
    EXPECT_FLOAT_EQ(B_PCSRCH1(15.0f, 1, 1), 7.5f);
    EXPECT_FLOAT_EQ(B_PCSRCH2(15.0f, 2, 1), 9.0f);
    EXPECT_FLOAT_EQ(B_PCPAIR(15.0f, 150.0f, 1, 1), 8.25f);
    EXPECT_FLOAT_EQ(B_PCPAIR(15.0f, 150.0f, 1, 2), 8.25f);
    EXPECT_EQ(B_PCSRCH1(25.0f, 1, 1), M);  // beyond the curve
    EXPECT_EQ(B_PCSRCH1(5.0f, 0, 1), M);
    // Through property 17 by bisection, property 20 = 13 at level 150:
    // property 20 = h (2 + 1/0.6)/2 = 1.83333 h gives h = 7.0909; property 5 is
    // then 2 + 2 * 2.0909/5 = 2.83636 on curve 1 and 4 + 4 * 1.0909/6 = 4.72727
    // on curve 2, 3.78182 halfway.
    EXPECT_NEAR(B_PCBISECT(1, 5, 13.0f, 150.0f, 1), 3.78182f, 1e-3f);
    EXPECT_FLOAT_EQ(B_PCBISECT(2, 5, 2.5f, 150.0f, 1), B_PCVALUE(2, 5, 2.5f, 150.0f, 1));
}

TEST_F(CurveEvaluation, WithoutTheConsistencyPassNoCurveIsFound) {
    // The order tables are empty: a property that cannot be negative reads 0,
    // one that can reads missing.
    EXPECT_EQ(B_PCVALUE(1, 5, 5.0f, 150.0f, 1), 0.0f);
    EXPECT_EQ(B_PCVALUE(2, 20, 5.0f, 150.0f, 1), M);
    EXPECT_EQ(B_PCSRCH1(15.0f, 1, 1), M);
    EXPECT_EQ(index_fault_count(), 0);
}

TEST_F(CurveEvaluation, ConsistencyPassCleansFillsAndFindsTransitions) {
    // Property 6 given at the ends of curve 1; the point between gets
    // 2 + (6 - 2) * 10/20 = 4, and curve 2 with one value copies it.
    PROPERTY_CURVES(1, 1, 1, 6) = 2.0f;
    PROPERTY_CURVES(3, 1, 1, 6) = 6.0f;
    PROPERTY_CURVES(2, 2, 1, 6) = 5.0f;
    // Property 4 reaches 1 at point 2 of curve 1 and 0 at its last point;
    // on curve 2 it runs 2, 1.5, 1.2 and never reaches either.
    const float p4[2][3] = {{1.5f, 1.0f, 0.0f}, {2.0f, 1.5f, 1.2f}};
    for (int n = 1; n <= 2; ++n)
        for (int p = 1; p <= 3; ++p) PROPERTY_CURVES(p, n, 1, 4) = p4[n - 1][p - 1];
    // A fourth point of curve 1 repeats point 3: the earlier one is dropped.
    for (int q = 1; q <= kCurveProperties; ++q) PROPERTY_CURVES(4, 1, 1, q) = PROPERTY_CURVES(3, 1, 1, q);
    // A point with nothing but its abscissa loses it.
    PROPERTY_CURVES(5, 2, 1, 20) = 30.0f;

    B_PCCHECK();
    EXPECT_EQ(CURVE_ABSCISSA(3, 1, 1), M);
    EXPECT_EQ(PROPERTY_CURVES(3, 1, 1, 20), M);
    EXPECT_EQ(POINT_ORDER_1(3, 1, 1), 4);
    EXPECT_EQ(CURVE_ABSCISSA(5, 2, 1), M);
    EXPECT_EQ(POINT_ORDER_1(4, 2, 1), 0);
    EXPECT_FLOAT_EQ(PROPERTY_CURVES(2, 1, 1, 6), 4.0f);
    EXPECT_FLOAT_EQ(PROPERTY_CURVES(1, 2, 1, 6), 5.0f);
    EXPECT_FLOAT_EQ(PROPERTY_CURVES(3, 2, 1, 6), 5.0f);
    // Curve 1: the points themselves.
    EXPECT_EQ(CURVE_CONSTANTS(101, 1, 1), 10.0f);
    EXPECT_EQ(CURVE_CONSTANTS(103, 1, 1), 5.0f);
    EXPECT_EQ(CURVE_CONSTANTS(102, 1, 1), 20.0f);
    EXPECT_EQ(CURVE_CONSTANTS(104, 1, 1), 10.0f);
    // Curve 2, layer 1, from the first point inwards: property 4 = 1 at
    // abscissa 0 + (10 - 0)/(1.5 - 2) * (1 - 2) = 20, property 17 0 + 6/(-0.5) * (-1) = 12.
    EXPECT_FLOAT_EQ(CURVE_CONSTANTS(101, 2, 1), 20.0f);
    EXPECT_FLOAT_EQ(CURVE_CONSTANTS(103, 2, 1), 12.0f);
    // From the last point inwards, property 4 = 0 at 20 + (10 - 20)/0.3 * (-1.2) = 60,
    // above both abscissas: 0 and 0.
    EXPECT_EQ(CURVE_CONSTANTS(102, 2, 1), 0.0f);
    EXPECT_EQ(CURVE_CONSTANTS(104, 2, 1), 0.0f);
    // The look-up of a constant interpolates in the level: (10 + 20)/2.
    EXPECT_FLOAT_EQ(B_PCVALUE(1, 101, 0.0f, 150.0f, 1), 15.0f);
}

TEST_F(CurveEvaluation, DirectionOfTheAbscissa) {
    B_PCCHECK();
    // The second point only fixes the direction: the third is compared with
    // the first (property 20 = 0).
    PROPERTY_CURVES(3, 1, 1, 20) = 5.0f;
    EXPECT_EQ(B_PCCOPY(1), 0);
    PROPERTY_CURVES(3, 1, 1, 20) = -5.0f;  // rises, then falls below it
    EXPECT_EQ(B_PCCOPY(1), 1);
    PROPERTY_CURVES(3, 1, 1, 20) = 0.0005f;  // within 0.001 of it
    EXPECT_EQ(B_PCCOPY(1), 2);
    B_PCFILL(1);
    EXPECT_EQ(B_PCNCRV(1), 0);
    EXPECT_EQ(PROPERTY_CURVES(2, 2, 1, 5), M);
    EXPECT_EQ(B_PCCOPY(1), 0);
}

TEST(CurveInterpolation, LinearWithMissingAndSignRules) {
    struct Case {
        float x, x1, y1, x2, y2;
        std::int64_t kind;
        float expected;
    };
    const Case cases[] = {
        {5.0f, 0.0f, 1.0f, 10.0f, 3.0f, 5, 2.0f},            // inside
        {1e-5f, 0.0f, 1.0f, 10.0f, 3.0f, 5, 1.0f},           // within 2e-5 of x1: y1 exactly
        {9.99999f, 0.0f, 1.0f, 10.0f, 3.0f, 5, 3.0f},        // within 2e-5 of x2: y2
        {7.0f, 0.0f, 1.0f, M, 3.0f, 5, 1.0f},                // x2 missing: y1 whatever x
        {7.0f, M, 1.0f, 10.0f, 3.0f, 5, 3.0f},               // x1 missing: y2
        {7.0f, 4.0f, 1.0f, 4.0f, 3.0f, 5, 1.0f},             // x1 = x2: y1
        {0.9f, 0.0f, 2.0f, 1.0f, -1.0f, 5, 2.0f},            // negative inside, y2 not above 0: y1
        {1.5f, 0.0f, 2.0f, 1.0f, -1.0f, 5, 0.0f},            // beyond x2: y2, clamped to 0
        {-1.0f, 0.0f, -2.0f, 1.0f, 1.0f, 5, 0.0f},           // before x1: y1, clamped to 0
        {0.9f, 0.0f, 2.0f, 1.0f, -1.0f, 20, -0.7f},          // kind 20 may be negative
        {0.9f, 0.0f, 2.0f, 1.0f, -1.0f, 50, -0.7f},          // so may 22..102
        {0.9f, 0.0f, 2.0f, 1.0f, -1.0f, 103, 2.0f},
        {0.5f, 1.0f, -1.0f, 0.0f, 3.0f, 19, 1.0f},           // a falling segment, positive result
        {2.0f, 1.0f, -1.0f, 0.0f, 3.0f, 19, 0.0f},           // x above x1 falling: y1, clamped
        {0.8f, 1.0f, -3.0f, 0.0f, 2.0f, 19, 2.0f},           // inside, y2 above 0: y2
    };
    for (const Case& c : cases)
        EXPECT_NEAR(B_PCLIN(c.x, c.x1, c.y1, c.x2, c.y2, c.kind), c.expected, 1e-5f)
            << c.x << " kind " << c.kind;
}

TEST(CurveInterpolation, BracketsAndSorts) {
    const float values[5] = {30.0f, 10.0f, M, 20.0f, 40.0f};
    std::int64_t order[5] = {9, 9, 9, 9, 9};
    B_PCSORT(order, values, 5);
    EXPECT_EQ((std::vector<std::int64_t>(order, order + 5)), (std::vector<std::int64_t>{2, 4, 1, 5, 0}));

    std::int64_t pair[2] = {-1, -1};
    B_PCBRKT(5.0f, values, pair, order, 5);  // below the first: the first two
    EXPECT_EQ(pair[0], 2);
    EXPECT_EQ(pair[1], 4);
    B_PCBRKT(25.0f, values, pair, order, 5);
    EXPECT_EQ(pair[0], 4);
    EXPECT_EQ(pair[1], 1);
    B_PCBRKT(99.0f, values, pair, order, 5);  // above the last: the last two
    EXPECT_EQ(pair[0], 1);
    EXPECT_EQ(pair[1], 5);
    const std::int64_t one[3] = {4, 0, 0};
    B_PCBRKT(99.0f, values, pair, one, 3);
    EXPECT_EQ(pair[0], 4);
    EXPECT_EQ(pair[1], 0);
    const std::int64_t none[3] = {0, 0, 0};
    B_PCBRKT(1.0f, values, pair, none, 3);
    EXPECT_EQ(pair[0], 0);
    EXPECT_EQ(pair[1], 0);

    // Equal values keep their order; with different second values the sort
    // stops with the tie flag.
    const float equal[3] = {5.0f, 1.0f, 5.0f};
    const float same[3] = {7.0f, 7.0f, 7.0f};
    const float differ[3] = {7.0f, 7.0f, 8.0f};
    std::int64_t tie = -1;
    B_PCSORT2(order, equal, same, 3, tie);
    EXPECT_EQ(tie, 0);
    EXPECT_EQ((std::vector<std::int64_t>(order, order + 3)), (std::vector<std::int64_t>{2, 1, 3}));
    B_PCSORT2(order, equal, differ, 3, tie);
    EXPECT_EQ(tie, 1);
}

}  // namespace
