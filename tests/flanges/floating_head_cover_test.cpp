// The floating-head dished cover against hand calculations (AD 2000 B1/B3
// pattern). SI cover: B 800 mm, L = 0.8 B = 640, shell 835 mm inside (TEMA B
// minimum 3/8 in = 9.525 mm, floor 10 mm), K 120 N/mm2 at 100 C (160 at 20 C),
// p1 1.0 and p2 0.5 N/mm2 (10 and 5 as passed, times 10), c2 3 mm, E 190000.
// US cover: B 31.5 in, L 25.2, shell 33 in (floor 0.375 in), K 20,000 psi, p1
// 150 and p2 75 psi (1500 and 750), c2 0.25 in, E 28.3e6. Safety factors by
// default 1.5 (side 1) and 1.8 (side 2, membrane and edge), v 1: the
// cases run under AD 2000 (design code 3), where K is the yield strength,
// unless they say otherwise. The shape factor's argument y takes its lengths
// in millimetres in both systems.
#include <cmath>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/raw_input.h"
#include "services/message_recorder.h"
#include "flanges/floating_head_cover.h"
#include "materials/lookup_fixture.h"

namespace {

constexpr float kCover = 1601, kThinCover = 1602, kThickCover = 1603, kNarrowCover = 1604, kWeakCover = 1605,
                kCarbonCover = 1606, kUsCover = 1101, kUsCarbonCover = 1102, kYieldCover = 1607, kUsYieldCover = 1103;

// The 21 arguments, with the SI cover's values.
struct Args {
    float kept = 0, B = 800, dish = 0;
    std::int64_t rule = 0;
    float Di = 835, tema = 1, K = 120, p1 = 10, c2 = 3, material = kCover, addition = 0, p2 = 5, theta = 100,
          v = 0, given = 0, kept_B = 0, E = 190000, form = 51, group = 3;
};
Args si_cover() { return {}; }
Args us_cover() {
    Args a;
    a.B = 31.5f;
    a.Di = 33;
    a.K = 20000;
    a.p1 = 1500;
    a.c2 = 0.25f;
    a.material = kUsCover;
    a.p2 = 750;
    a.theta = 200;
    a.E = 28.3e6f;
    return a;
}

class FloatingHeadCover : public lookup_test::LookupRun {
protected:
    void SetUp() override {
        LookupRun::SetUp();
        // SI plates, N/mm2 at 20, 100 and 180 C; group 3 has no mill tolerance.
        auto si_plate = [](float number, float group, float cold, float hot) {
            material_record::Record r = make_record(static_cast<int>(number), 2);
            r.set(4, 51);
            r.set(5, group);
            set_curve(r, 146, -50, 20, 80, 180, {cold, hot, hot});
            // The same values as yield strengths: AD 2000's kind 5.
            set_curve(r, 181, -50, 20, 80, 180, {cold, hot, hot});
            return r;
        };
        // Plates good to a thickness (mm), above which another takes over.
        auto limited = [&](float number, float limit, float above) {
            material_record::Record r = si_plate(number, 3, 160, 120);
            r.set(13, limit);
            r.set(15, above);
            return r;
        };
        // US plates, 20 ksi from -20 to 500 F.
        auto us_plate = [](float number, float group) {
            material_record::Record r = make_record(static_cast<int>(number), 1);
            r.set(4, 51);
            r.set(5, group);
            set_curve(r, 146, -20, 100, 100, 500, {20, 20, 20, 20, 20});
            set_curve(r, 181, -20, 100, 100, 500, {20, 20, 20, 20, 20});
            return r;
        };
        // The cover plates again with a yield strength (235 N/mm2 at 20 C,
        // 30 ksi), for the runs whose kind 5 is the allowable stress (under
        // AD 2000 kind 5 would answer the yield strength itself).
        material_record::Record si_yield = si_plate(kYieldCover, 3, 160, 120);
        set_curve(si_yield, 181, -50, 20, 80, 180, {235, 215, 215});
        material_record::Record us_yield = us_plate(kUsYieldCover, 3);
        set_curve(us_yield, 181, -20, 100, 100, 100, {30});
        asme_files({si_yield, us_yield, lookup_test::substitute_plate(), si_plate(kCover, 3, 160, 120), limited(kThinCover, 8, kThickCover),
                    si_plate(kThickCover, 3, 140, 100), limited(kNarrowCover, 7.5f, kWeakCover),
                    si_plate(kWeakCover, 3, 0.001f, 0.001f), si_plate(kCarbonCover, 1, 160, 120),
                    us_plate(kUsCover, 3), us_plate(kUsCarbonCover, 1)});
        RAW_INPUT_BLOCK = {};
        COMPONENT_MASTER = {};
        DESIGN_CODE() = 3;
        CODE_FAMILY() = 3;
        CURRENT_COMPONENT() = 18;
        clear_message_table();
        units(true);
    }
    void TearDown() override {
        RAW_INPUT_BLOCK = {};
        COMPONENT_MASTER = {};
        COMPONENT_RECORD_BLOCK = {};
        LookupRun::TearDown();
    }
    static void units(bool si) {
        lookup_test::use_units(si ? 2.0f : 1.0f);
        UNIT_SYSTEM_SLOT() = si ? 2.0f : 1.0f;
        RUN_CONTROL(rc::kRound1) = si ? 1.0f : 0.0625f;
    }
    // A first call: record 2 and the result blocks cleared, as the caller does.
    void first_call(const Args& a) {
        COMPONENT_RECORD_BLOCK = {};
        cover = {};
        aux = {};
        call(a);
    }
    void call(const Args& a) {
        B_IFHCAL({.kept_value = a.kept, .flange_inside_diameter = a.B, .dish_radius_given = a.dish,
                  .minimum_rule = a.rule, .shell_inside_diameter = a.Di, .tema_class = a.tema, .strength = a.K,
                  .concave_pressure = a.p1, .corrosion = a.c2, .material = a.material, .radius_addition = a.addition,
                  .convex_pressure = a.p2, .temperature = a.theta, .efficiency = a.v, .thickness_given = a.given,
                  .kept_inside_diameter = a.kept_B, .modulus = a.E, .product_form = a.form, .material_group = a.group,
                  .cover_result = cover, .aux_result = aux});
    }
    static float rec(int w) { return COMPONENT_RECORD(w); }

    FloatingHeadCoverResult cover{};
    FloatingHeadAuxResult aux{};
};

// Both sides, buckling and test case of the first call (s = 0, so D = 2 L).
TEST_F(FloatingHeadCover, FirstCallHandCases) {
    const struct {
        bool si;
        float membrane1, membrane2, side1, side2, y1, beta1, edge1, y2, edge2, SK, pk, Kx, test_membrane, test_edge;
    } cases[] = {
        // Side 1: 10 x 1280/(40 x 120/1.5) + 3 = 7.0 -> 7, floored to 10; se 7: y = 7/640 sqrt(800 x 7) =
        // 0.818488, beta 2.234569, edge 10 x 640 x 1.2 beta/3200 + 3 = 8.362965 <= 10. Side 2: 5 x 1280/(40 x
        // 120/1.8) + 3 = 5.4 -> 6 -> 10; edge (S2 1.8, not S1 1.5 as before: 5.681482) 5 x 640 x 1.2
        // beta/(40 x 120/1.8) + 3 = 3840 x 2.234569/2666.667 + 3 = 6.217779. Buckling at t 10:
        // SK = 3 + 0.002/(7/640) = 3.182857, pk = 3.66 x 190000/SK x (7/640)^2 = 26.1369. Test: 13 x 1280/(40 x
        // 160/1.05) + 3 = 5.73; 13 x 640 x 1.2 x 2.234569/(40 x 160/1.05) + 3 = 6.660224.
        {true, 7.0f, 5.4f, 10, 10, 0.818488f, 2.234569f, 8.362965f, 0.818488f, 6.217779f, 3.182857f, 26.13688f, 160,
         5.73f, 6.660224f},
        // Side 1: 1500 x 50.4/(40 x 20000/1.5) + 0.25 = 0.39175 (not 1.6675 of a divisor 4) -> 0.4375; se
        // 0.1875: y = 0.1875/25.2 sqrt(800.1 x 4.7625) = 0.459290, beta 2.433729, edge 0.08505 beta + 0.25
        // = 0.4570 > 0.4375 -> 0.5; se 0.25: y = 0.25/25.2 sqrt(800.1 x 6.35) = 0.707129, beta = 2.278492,
        // edge 0.08505 x 2.278492 + 0.25 = 0.443786. Side 2: 750 x 50.4/(40 x 20000/1.8) + 0.25 = 0.33505 ->
        // 0.375 (the floor); se 0.125: y = 0.125/25.2 sqrt(800.1 x 3.175) = 0.250008, beta 2.753848, edge at
        // S2 1.8: 22680 x 2.753848/444444.4 + 0.25 = 0.390529 > 0.375 -> 0.4375 (with S1 it stayed at 0.375:
        // 0.367107); se 0.1875, y 0.459290, beta 2.433729: 22680 x 2.433729/444444.4 + 0.25 = 0.374193.
        // The cover stays at side 1's 0.5. Buckling at 0.5: SK = 3 + 0.002 x 25.2/0.25 = 3.2016, pk = 3.66 x
        // 28.3e6/3.2016 x (0.25/25.2)^2 = 3184.05. Test: 1950 x 50.4/(40 x 20000/1.05) + 0.25 = 0.378993;
        // 1950 x 25.2 x 1.2 x beta(0.707129)/(761904.8) + 0.25 = 0.426345.
        {false, 0.39175f, 0.33505f, 0.5f, 0.4375f, 0.707129f, 2.278492f, 0.443786f, 0.459290f, 0.374193f, 3.2016f,
         3184.046f, 20000, 0.378993f, 0.426345f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.si ? "SI" : "US");
        units(c.si);
        const Args a = c.si ? si_cover() : us_cover();
        first_call(a);
        const float rel = 2e-5f;
        EXPECT_NEAR(rec(fhcov::kMembrane1), c.membrane1, c.membrane1 * rel);
        EXPECT_NEAR(rec(fhcov::kMembrane1 + 1), c.membrane2, c.membrane2 * rel);
        EXPECT_EQ(rec(fhcov::kThickness1), c.side1);
        EXPECT_EQ(rec(fhcov::kThickness1 + 1), c.side2);
        EXPECT_NEAR(rec(fhcov::kShapeArgument1), c.y1, c.y1 * rel);
        EXPECT_NEAR(rec(fhcov::kShapeLog1), std::log10(c.y1), 1e-5f);
        EXPECT_NEAR(rec(fhcov::kShapeFactor1), c.beta1, c.beta1 * rel);
        EXPECT_NEAR(rec(fhcov::kEdgeThickness1), c.edge1, c.edge1 * rel);
        EXPECT_NEAR(rec(fhcov::kShapeArgument1 + 1), c.y2, c.y2 * rel);
        EXPECT_NEAR(rec(fhcov::kEdgeThickness1 + 1), c.edge2, c.edge2 * rel);
        EXPECT_NEAR(rec(fhcov::kRequired1), std::max(c.membrane1, c.edge1), c.edge1 * rel);
        EXPECT_NEAR(rec(fhcov::kRequired1 + 1), std::max(c.membrane2, c.edge2), c.edge2 * rel);
        EXPECT_NEAR(rec(fhcov::kRequired), std::max(c.edge1, c.membrane1), c.edge1 * rel);
        EXPECT_EQ(rec(fhcov::kCoverThickness), c.side1);
        EXPECT_NEAR(rec(fhcov::kBucklingSafety), c.SK, c.SK * rel);
        EXPECT_NEAR(rec(fhcov::kBucklingPressure), c.pk, c.pk * 1e-4f);
        EXPECT_NEAR(rec(fhcov::kTestPressure), 1.3f * a.p1, 1e-3f);
        EXPECT_EQ(rec(fhcov::kTestTemperature), c.si ? 20.0f : 70.0f);
        EXPECT_EQ(rec(fhcov::kTestStrength), c.Kx);
        EXPECT_NEAR(rec(fhcov::kTestMembrane), c.test_membrane, c.test_membrane * rel);
        EXPECT_NEAR(rec(fhcov::kTestEdge), c.test_edge, c.test_edge * rel);
        // The test case's beta, at the final wall, kept for its page: SI se 7
        // mm, 2.234569; US se 0.25 in, 2.278492.
        const float test_beta = c.si ? 2.234569f : 2.278492f;
        EXPECT_NEAR(rec(fhcov::kTestShapeFactor), test_beta, test_beta * rel);
        EXPECT_EQ(rec(fhcov::kAllowanceC1), 0.0f);  // group 3: no mill tolerance
        EXPECT_EQ(cover(fhcr::kThickness), c.side1);
        EXPECT_NEAR(cover(fhcr::kMembrane1), c.membrane1, c.membrane1 * rel);
        EXPECT_EQ(cover(fhcr::kThickness2), c.side2);
        EXPECT_NEAR(aux(fhaux::kRequired2), std::max(c.membrane2, c.edge2), c.edge2 * rel);
    }
}

// The same covers under ASME (design code 1): K is the allowable stress, so
// S1 = 1 (side 1); the convex side keeps 1.8 (membrane and edge); the
// test takes the yield strength at ambient temperature (235 N/mm2, 30 ksi)
// with 1/0.9 (K/S' = 211.5 N/mm2, 27000 psi).
// SI: side 1 10 x 1280/(40 x 120) + 3 = 5.666667 -> 6, floored to 10; edge
// (se 7, beta 2.234569) 7680 x 2.234569/4800 + 3 = 6.575310; side 2 5 x
// 1280/(40 x 120/1.8) + 3 = 5.4 -> 10, edge 3840 x 2.234569 x 1.8/4800 + 3 =
// 6.217779 (4.787655 at S1 = 1 before). Test 13 x 1280/(40 x 211.5) + 3 = 4.966903; 13 x 640 x 1.2 x
// 2.234569/8460 + 3 = 5.637108.
// US: side 1 1500 x 50.4/(40 x 20000) + 0.25 = 0.3445 -> 0.375; edge (se
// 0.125, beta 2.753848) 45360 x 2.753848/800000 + 0.25 = 0.406143 > 0.375 ->
// 0.4375, edge (se 0.1875: y 0.459294, beta 2.433729) 0.387992; side 2
// 750 x 50.4/(40 x 20000/1.8) + 0.25 = 0.33505 -> 0.375, edge (se 0.125)
// 22680 x 2.753848 x 1.8/800000 + 0.25 = 0.390529 > 0.375 -> 0.4375 (at S1 =
// 1 it stayed: 0.328072), edge (se 0.1875) 22680 x 2.433729 x 1.8/800000 +
// 0.25 = 0.374193. Buckling at 0.4375: SK = 3 +
// 0.002 x 25.2/0.1875 = 3.2688, pk = 3.66 x 28.3e6/3.2688 x (0.1875/25.2)^2 =
// 1754.21. Test 1950 x 50.4/(40 x 27000) + 0.25 = 0.341; 1950 x 25.2 x 1.2 x
// 2.433729/1080000 + 0.25 = 0.382882.
TEST_F(FloatingHeadCover, AllowableStressRun) {
    const struct {
        bool si;
        float membrane1, membrane2, side1, side2, edge1, edge2, t, SK, pk, Kx, test_membrane, test_edge;
    } cases[] = {
        {true, 5.666667f, 5.4f, 10, 10, 6.575310f, 6.217779f, 10, 3.182857f, 26.13688f, 235, 4.966903f, 5.637108f},
        {false, 0.3445f, 0.33505f, 0.4375f, 0.4375f, 0.387992f, 0.374193f, 0.4375f, 3.2688f, 1754.21f, 30000, 0.341f,
         0.382882f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.si ? "SI" : "US");
        DESIGN_CODE() = 1;
        CODE_FAMILY() = 1;
        units(c.si);
        Args a = c.si ? si_cover() : us_cover();
        a.material = c.si ? kYieldCover : kUsYieldCover;
        first_call(a);
        const float rel = 2e-5f;
        EXPECT_EQ(rec(fhcov::kSafety), 1.0f);
        EXPECT_EQ(rec(fhcov::kSecondSafety), 1.8f);
        EXPECT_NEAR(rec(fhcov::kMembrane1), c.membrane1, c.membrane1 * rel);
        EXPECT_NEAR(rec(fhcov::kMembrane1 + 1), c.membrane2, c.membrane2 * rel);
        EXPECT_EQ(rec(fhcov::kThickness1), c.side1);
        EXPECT_EQ(rec(fhcov::kThickness1 + 1), c.side2);
        EXPECT_NEAR(rec(fhcov::kEdgeThickness1), c.edge1, c.edge1 * rel);
        EXPECT_NEAR(rec(fhcov::kEdgeThickness1 + 1), c.edge2, c.edge2 * rel);
        EXPECT_NEAR(rec(fhcov::kRequired1), std::max(c.membrane1, c.edge1), c.edge1 * rel);
        EXPECT_NEAR(rec(fhcov::kRequired1 + 1), std::max(c.membrane2, c.edge2), c.edge2 * rel);
        EXPECT_EQ(rec(fhcov::kCoverThickness), c.t);
        EXPECT_NEAR(rec(fhcov::kBucklingSafety), c.SK, c.SK * rel);
        EXPECT_NEAR(rec(fhcov::kBucklingPressure), c.pk, c.pk * 1e-4f);
        EXPECT_NEAR(rec(fhcov::kTestSafety), 1.0f / 0.9f, 1e-6f);
        EXPECT_NEAR(rec(fhcov::kTestStrength), c.Kx, c.Kx * 1e-6f);
        EXPECT_NEAR(rec(fhcov::kTestMembrane), c.test_membrane, c.test_membrane * rel);
        EXPECT_NEAR(rec(fhcov::kTestEdge), c.test_edge, c.test_edge * rel);
    }
    // A factor given in the cover block still wins (S 2, as under AD 2000).
    units(false);
    Args a = us_cover();
    COMPONENT_RECORD_BLOCK = {};
    cover = {};
    aux = {};
    cover(fhcr::kSafety) = 2;
    call(a);
    EXPECT_EQ(rec(fhcov::kSafety), 2.0f);
    // 1500 x 50.4/(40 x 20000/2) + 0.25 = 0.439
    EXPECT_NEAR(rec(fhcov::kMembrane1), 0.439f, 2e-5f);
}

// The convex side is under external pressure: its knuckle (edge) takes the
// convex side's factor S2 like its crown, and S2 is at least 1.2 S1 (AD 2000
// B3: the knuckle under external pressure as under internal pressure with S
// raised by 20 %), as for any dished end. First calls (s = 0, so D = 2 L).
// SI (c 3, L 640, floor 10): membrane 5 x 1280/(40 x 120/S2) + 3 -> 10; edge
// at se 7, beta(0.818488) 2.234569: 3840 x beta x S2/4800 + 3.
//   AD 2000 default S1 1.5: S2 1.8: 5.4; 6.217779 (the inside case's 1.5
//   gave 5.681482).
//   S1 2 given, S2 not: S2 = 1.2 x 2 = 2.4 (above the 1.8): 6.2; 7.290372.
// US (c 0.25, L 25.2, floor 0.375): membrane 750 x 50.4/(40 x 20000/S2) +
// 0.25 -> 0.375; edge 22680 x beta x S2/800000 + 0.25, at se 0.125 (beta
// 2.753848) above 0.375, so 0.4375 and se 0.1875 (beta 2.433729):
//   ASME default S1 1: S2 1.8: 0.33505; 0.390529 -> 0.374193 (S1 = 1 gave
//   0.328072 at 0.375, a side 1/16 in thinner).
//   S1 2, S2 2.2 given: S2 = 2.4: 0.3634; 0.437372 -> 0.415591.
//   S1 2, S2 2.5 given: 2.5 stands: 0.368125; 0.445179 -> 0.422491.
TEST_F(FloatingHeadCover, ConvexKnuckleTakesTheRaisedFactor) {
    const struct {
        bool si;
        float code, S1_given, S2_given, S2, membrane2, side2, edge2;
    } cases[] = {
        {true, 3, 0, 0, 1.8f, 5.4f, 10, 6.217779f},
        {true, 3, 2, 0, 2.4f, 6.2f, 10, 7.290372f},
        {false, 1, 0, 0, 1.8f, 0.33505f, 0.4375f, 0.374193f},
        {false, 3, 2, 2.2f, 2.4f, 0.3634f, 0.4375f, 0.415591f},
        {false, 3, 2, 2.5f, 2.5f, 0.368125f, 0.4375f, 0.422491f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.si ? "SI" : "US") << " S1 " << c.S1_given << " S2 " << c.S2_given);
        DESIGN_CODE() = c.code;
        CODE_FAMILY() = c.code;
        units(c.si);
        Args a = c.si ? si_cover() : us_cover();
        if (c.code == 1) a.material = c.si ? kYieldCover : kUsYieldCover;
        COMPONENT_RECORD_BLOCK = {};
        cover = {};
        aux = {};
        cover(fhcr::kSafety) = c.S1_given;
        cover(fhcr::kSecondSafety) = c.S2_given;
        call(a);
        const float rel = 2e-5f;
        EXPECT_NEAR(rec(fhcov::kSecondSafety), c.S2, 1e-6f);
        EXPECT_NEAR(rec(fhcov::kMembrane1 + 1), c.membrane2, c.membrane2 * rel);
        EXPECT_EQ(rec(fhcov::kThickness1 + 1), c.side2);
        EXPECT_NEAR(rec(fhcov::kEdgeThickness1 + 1), c.edge2, c.edge2 * rel);
        EXPECT_NEAR(aux(fhaux::kRequired2), c.edge2, c.edge2 * rel);
        EXPECT_EQ(cover(fhcr::kThickness2), c.side2);
    }
}

// The edge's shape factor: beta(1.39754) = 2.18 - 0.593 x + 0.381 x^2 - 0.12
// x^3 + 0.4 x^4 with x = log10 1.39754 = 0.145364: 2.101660; y = 1: 2.18; y =
// 0.1 (x = -1): 2.18 + 0.593 + 0.381 + 0.12 + 0.4 = 3.674; y exactly 3 still
// takes the polynomial (x = 0.477121): 1.991495; any y above 3 gives 2.
TEST_F(FloatingHeadCover, ShapeFactor) {
    const struct {
        float y, beta;
    } cases[] = {{1.39754f, 2.101660f}, {1.0f, 2.18f}, {0.1f, 3.674f}, {3.0f, 1.991495f}, {3.0001f, 2.0f}, {50.0f, 2.0f}};
    for (const auto& c : cases) EXPECT_NEAR(dished_cover_shape_factor(c.y), c.beta, 2e-6f * c.beta) << c.y;

    // Through the cover: B 576, L 512 given, a given thickness of 19 mm (se
    // 16): the test case's y = 16/512 sqrt(576 x 16) = 3 exactly, so its edge
    // takes beta 1.991495: 13 x 512 x 1.2 x 1.991495/(40 x 160/1.05) + 3 =
    // 5.609655 (with beta 2: 5.620800).
    Args a = si_cover();
    a.B = 576;
    a.dish = 512;
    a.given = 19;
    first_call(a);
    EXPECT_EQ(rec(fhcov::kCoverThickness), 19.0f);
    EXPECT_NEAR(rec(fhcov::kTestEdge), 5.609655f, 2e-5f);
}

// Minimum thickness by the shell's inside diameter in inches: 0.3125 to 29.5,
// 0.375 to 39.5, 0.4375 to 60.5, 0.5 above; class R adds 0.0625 below 60.5;
// class code 4 none. A pressure of 0.1 psi (1 as passed) leaves the sides at
// the floor: 1 x 50.4/(40 x 20000/1.5) + 0.25 = 0.250095 -> 0.3125, and the
// edge, 0.0000567 beta + 0.25, stays below. Without a minimum the side is the
// membrane's 0.3125 and grows no further (se 0.0625: y 0.088391, beta 3.860945,
// edge 0.250219). SI at 0.01 N/mm2 (0.1): membrane 3.04 -> 4; 749.3 mm is
// 29.5 in (7.9375 mm, floor 8); 751.84 mm, class R: 0.4375 in = 11.1125 mm,
// floor 12.
TEST_F(FloatingHeadCover, MinimumThickness) {
    const struct {
        bool si;
        float Di, tema, minimum, side;
    } cases[] = {
        {false, 29.5f, 1, 0.3125f, 0.3125f},   {false, 29.6f, 1, 0.375f, 0.375f}, {false, 39.5f, 1, 0.375f, 0.375f},
        {false, 39.6f, 1, 0.4375f, 0.4375f},   {false, 29.5f, 3, 0.375f, 0.375f}, {false, 39.5f, 3, 0.4375f, 0.4375f},
        {false, 60.5f, 3, 0.5f, 0.5f},         {false, 60.5f, 1, 0.4375f, 0.4375f}, {false, 60.6f, 3, 0.5f, 0.5f},
        {false, 60.6f, 2, 0.5f, 0.5f},         {false, 60.6f, 4, 0, 0.3125f},     {false, 20, 4, 0, 0.3125f},
        {true, 749.3f, 1, 7.9375f, 8},         {true, 751.84f, 3, 11.1125f, 12},
    };
    for (const auto& c : cases) {
        units(c.si);
        Args a = c.si ? si_cover() : us_cover();
        a.Di = c.Di;
        a.tema = c.tema;
        a.p1 = a.p2 = c.si ? 0.1f : 1.0f;
        first_call(a);
        EXPECT_NEAR(rec(fhcov::kMinimumThickness), c.minimum, 1e-4f) << c.Di << " class " << c.tema;
        EXPECT_NEAR(cover(fhcr::kMinimumThickness), c.minimum, 1e-4f) << c.Di << " class " << c.tema;
        EXPECT_EQ(rec(fhcov::kThickness1), c.side) << c.Di << " class " << c.tema;
        EXPECT_EQ(rec(fhcov::kThickness1 + 1), c.side) << c.Di << " class " << c.tema;
    }
}

// Buckling under the convex pressure at a given thickness (the sides stay
// thinner: K is raised tenfold). SI t 10, c 3, L 640, E 190000: SK = 3 +
// 0.002/(7/640) = 3.182857, pk = 3.66 x 190000/SK x (7/640)^2 = 26.1369 (p2 up
// to 2.6137 N/mm2); at t 11: SK 3.16, pk = 3.66 x 190000/3.16 x 0.0125^2 =
// 34.3853. US t 0.5, c 0.125: SK = 3 + 0.002 x 25.2/0.375 = 3.1344, pk = 3.66 x
// 28.3e6/3.1344 x (0.375/25.2)^2 = 7317.71 (731.8 psi); at t 0.5625: SK
// 3.1152, pk = 3.66 x 28.3e6/3.1152 x (0.4375/25.2)^2 = 10021.6.
TEST_F(FloatingHeadCover, Buckling) {
    const struct {
        bool si;
        float t, c2, p2, thickness, SK, pk;
    } cases[] = {
        {true, 10, 3, 26.1f, 10, 3.182857f, 26.13688f},      {true, 10, 3, 26.2f, 11, 3.16f, 34.38525f},
        {false, 0.5f, 0.125f, 7317, 0.5f, 3.1344f, 7317.71f}, {false, 0.5f, 0.125f, 7318, 0.5625f, 3.1152f, 10021.6f},
    };
    for (const auto& c : cases) {
        units(c.si);
        Args a = c.si ? si_cover() : us_cover();
        a.K *= 10.0f;
        a.given = c.t;
        a.c2 = c.c2;
        a.p2 = c.p2;
        first_call(a);
        EXPECT_EQ(rec(fhcov::kCoverThickness), c.thickness) << c.p2;
        EXPECT_NEAR(rec(fhcov::kBucklingSafety), c.SK, 1e-5f * c.SK) << c.p2;
        EXPECT_NEAR(rec(fhcov::kBucklingPressure), c.pk, 2e-5f * c.pk) << c.p2;
        EXPECT_EQ(cover(fhcr::kThickness), c.thickness) << c.p2;
    }
    EXPECT_EQ(count("Message,Error;2002;"), 0) << message_lines();
}

// A thickness above the range of the cover's plate (good to 8 mm) moves it
// into the thicker plate (K 100 at 100 C, 140 at 20 C) for that step only.
// p1 1.0: the membrane (7.0) stays; the edge, 8.362965 at K 120, moves:
// 7680 x 2.234569/(40 x 100/1.5) + 3 = 9.435558 <= 10. p1 2.0: the membrane
// moves, 20 x 1280/(40 x 100/1.5) + 3 = 12.6 -> 13; the edge starts again at
// K 120: se 10, y = 10/640 sqrt(8000) = 1.397542, beta 2.101660, 4.8 beta + 3 =
// 13.088 > 13 -> 14: beta(1.612330) = 2.073047, 12.9506 moves, 5.76 x 2.073047
// + 3 = 14.9407 > 14 -> 15: beta(1.837117) = 2.049684, 12.8385 moves, 5.76
// beta + 3 = 14.806180. The test case keeps the given plate's 160 N/mm2.
TEST_F(FloatingHeadCover, MaterialByThickness) {
    const struct {
        float p1, membrane1, K_membrane, side1, edge1;
    } cases[] = {{10, 7.0f, 120, 10, 9.435558f}, {20, 12.6f, 100, 15, 14.806180f}};
    for (const auto& c : cases) {
        Args a = si_cover();
        a.material = kThinCover;
        a.p1 = c.p1;
        first_call(a);
        EXPECT_NEAR(rec(fhcov::kMembrane1), c.membrane1, 2e-5f * c.membrane1) << c.p1;
        EXPECT_EQ(rec(fhcov::kStrengthMembrane1), c.K_membrane) << c.p1;
        EXPECT_EQ(rec(fhcov::kThickness1), c.side1) << c.p1;
        EXPECT_NEAR(rec(fhcov::kEdgeThickness1), c.edge1, 2e-5f * c.edge1) << c.p1;
        EXPECT_EQ(rec(fhcov::kStrengthEdge1), 100.0f) << c.p1;
        // Side 2 (membrane 5.4, edge 6.217779) stays in the given plate.
        EXPECT_EQ(rec(fhcov::kStrengthMembrane2), 120.0f) << c.p1;
        EXPECT_EQ(rec(fhcov::kStrengthEdge2), 120.0f) << c.p1;
        EXPECT_EQ(rec(fhcov::kTestStrength), 160.0f) << c.p1;
        EXPECT_EQ(rec(fhcov::kStrength), 120.0f) << c.p1;
        EXPECT_EQ(cover(fhcr::kMaterial), kThinCover) << c.p1;
    }
}

// The plate's mill under-tolerance (group 1 plate): SI t 10 mm -> 0.5 mm, so
// c1 0.5 and the cover again from the sides' 10 mm: 10 x 2 (640 + 10)/3200 +
// 3.5 = 7.5625; side 2 5 x 1300/(40 x 120/1.8) + 3.5 = 5.9375; t stays 10,
// whose tolerance no longer exceeds c1. US t 0.5 in (12.7 mm) -> 0.5 mm =
// 0.019685 in: 1500 x 2 (25.2 + 0.5)/533333.3 + 0.269685 = 0.414248; side 2
// 750 x 2 (25.2 + 0.4375)/444444.4 + 0.269685 = 0.356212 (the first pass
// left side 2 at 0.4375, its knuckle at S2 1.8). Item 431 = -1 keeps
// c1 at 0; a c1 already above the tolerance (cover word 43) stays.
TEST_F(FloatingHeadCover, MillTolerance) {
    const struct {
        bool si;
        float switch_item, c1_given, c1, membrane1, membrane2;
    } cases[] = {
        {true, 0, 0, 0.5f, 7.5625f, 5.9375f},
        {true, -1, 0, 0, 7.0f, 5.4f},
        {true, 0, 0.8f, 0.8f, 7.8f, 6.2f},  // 4 + 3.8; 2.4 + 3.8
        {false, 0, 0, 0.019685f, 0.414248f, 0.356212f},
    };
    for (const auto& c : cases) {
        units(c.si);
        Args a = c.si ? si_cover() : us_cover();
        a.material = c.si ? kCarbonCover : kUsCarbonCover;
        a.group = 1;
        RAW_INPUT(431) = c.switch_item;
        COMPONENT_RECORD_BLOCK = {};
        cover = {};
        aux = {};
        cover(fhcr::kAllowanceC1) = c.c1_given;
        call(a);
        EXPECT_NEAR(rec(fhcov::kAllowanceC1), c.c1, 1e-6f);
        EXPECT_NEAR(cover(fhcr::kAllowanceC1), c.c1, 1e-6f);
        EXPECT_NEAR(rec(fhcov::kMembrane1), c.membrane1, 2e-5f * c.membrane1);
        EXPECT_NEAR(rec(fhcov::kMembrane1 + 1), c.membrane2, 2e-5f * c.membrane2);
        EXPECT_EQ(rec(fhcov::kCoverThickness), c.si ? 10.0f : 0.5f);
    }
}

// Each call starts from the sides' thicknesses the previous one left: the
// second call's sphere is 2 (640 + 10): 10 x 1300/3200 + 3 = 7.0625, 5 x
// 1300/(40 x 120/1.8) + 3 = 5.4375. US: 2 (25.2 + 0.5) = 51.4: 1500 x
// 51.4/533333.3 + 0.25 = 0.394563; 2 (25.2 + 0.4375) = 51.275 (side 2 left
// at 0.4375 by its knuckle at S2 1.8): 750 x 51.275/444444.4 + 0.25 = 0.336527.
TEST_F(FloatingHeadCover, NextCallStartsFromTheSides) {
    const struct {
        bool si;
        float membrane1, membrane2;
    } cases[] = {{true, 7.0625f, 5.4375f}, {false, 0.3945625f, 0.3365266f}};
    for (const auto& c : cases) {
        units(c.si);
        const Args a = c.si ? si_cover() : us_cover();
        first_call(a);
        call(a);
        EXPECT_NEAR(rec(fhcov::kMembrane1), c.membrane1, 2e-5f * c.membrane1);
        EXPECT_NEAR(rec(fhcov::kMembrane1 + 1), c.membrane2, 2e-5f * c.membrane2);
    }
}

// What the cover hands back besides the thicknesses: the arguments it keeps,
// L + argument 11, the marker 5, the factors and pressures of the record.
TEST_F(FloatingHeadCover, KeptWords) {
    units(false);
    Args a = us_cover();
    a.kept = 7;
    a.kept_B = 31.25f;
    a.addition = 2;
    a.dish = 30;
    a.v = 0.85f;
    a.tema = 4;
    first_call(a);
    const struct {
        float value, expected;
    } words[] = {
        {cover(fhcr::kInsideDiameter), 31.5f}, {cover(fhcr::kEfficiency), 0.85f}, {cover(fhcr::kKeptInsideDiameter), 31.25f},
        {cover(fhcr::kStrength), 20000}, {cover(fhcr::kKeptValue), 7}, {cover(fhcr::kAllowanceC2), 0.25f},
        {cover(fhcr::kMaterial), kUsCover}, {cover(fhcr::kFive), 5}, {cover(fhcr::kDishRadius), 30},
        {cover(fhcr::kDishRadiusPlus), 32}, {cover(fhcr::kDishRadiusPlusCopy), 32}, {cover(fhcr::kMinimumThickness), 0},
        {aux(fhaux::kConvexPressure), 750}, {rec(fhcov::kDishRadius), 30}, {rec(fhcov::kSafety), 1.5f},
        {rec(fhcov::kSecondSafety), 1.8f}, {rec(fhcov::kEfficiency), 0.85f}, {rec(fhcov::kAllowanceC2), 0.25f},
        {rec(fhcov::kInsideDiameter), 31.5f}, {rec(fhcov::kEdgeRadiusFactor), 1.2f}, {rec(fhcov::kConcavePressure), 1500},
        {rec(fhcov::kConvexPressure), 750}, {rec(fhcov::kModulus), 28.3e6f}, {rec(fhcov::kTemperature), 200},
        {rec(fhcov::kTestSafety), 1.05f},
    };
    for (std::size_t k = 0; k < std::size(words); ++k) EXPECT_FLOAT_EQ(words[k].value, words[k].expected) << k;
    EXPECT_EQ(cover(fhcr::kRequired), rec(fhcov::kRequired));

    // Safety factors given in the cover block (L 30, D 60, v 0.85): side 1 at
    // S 2: 1500 x 60/(40 x 20000/2 x 0.85) + 0.25 = 0.514706; side 2 at S'
    // 2.5: 750 x 60/(40 x 20000/2.5 x 0.85) + 0.25 = 0.415441.
    COMPONENT_RECORD_BLOCK = {};
    cover = {};
    cover(fhcr::kSafety) = 2;
    cover(fhcr::kSecondSafety) = 2.5f;
    call(a);
    EXPECT_EQ(rec(fhcov::kSafety), 2.0f);
    EXPECT_EQ(rec(fhcov::kSecondSafety), 2.5f);
    EXPECT_NEAR(rec(fhcov::kMembrane1), 0.514706f, 2e-6f);
    EXPECT_NEAR(rec(fhcov::kMembrane1 + 1), 0.415441f, 2e-6f);
}

// Loops that cannot settle stop at their bound with message 2002 for the
// floating head (18): without a modulus no thickness holds the convex
// pressure (loop 16, 2000 increments: 10 + 2000 mm); a plate good to 7.5 mm
// whose edge (at least 2.4 x 1.9915 + 3 = 7.78 mm) always moves it into a plate
// of 0.001 N/mm2 grows the side without end (loop 19, 2000 increments).
TEST_F(FloatingHeadCover, LoopBounds) {
    Args a = si_cover();
    a.E = 0;
    first_call(a);
    EXPECT_EQ(rec(fhcov::kCoverThickness), 2010.0f);
    EXPECT_EQ(rec(fhcov::kBucklingPressure), 0.0f);
    EXPECT_EQ(count("Message,Error;2002;18;16.000000; 0;2000.000000;"), 1) << message_lines();

    clear_message_table();
    a = si_cover();
    a.material = kNarrowCover;
    first_call(a);
    EXPECT_EQ(rec(fhcov::kThickness1), 2010.0f);
    EXPECT_EQ(rec(fhcov::kThickness1 + 1), 10.0f);
    EXPECT_EQ(rec(fhcov::kStrengthEdge1), 0.001f);
    EXPECT_EQ(count("Message,Error;2002;18;19.000000; 0;2000.000000;"), 1) << message_lines();
    EXPECT_EQ(count("Message,Error;2002;18;16"), 1) << message_lines();  // the first case's only
}

}  // namespace
