// Formed and flat ends: the end driver with the dished-end rule (AD 2000 B3
// method) and the flat-end rule (B5 method), in US customary and SI runs,
// against hand calculations. Unless a case says otherwise: no TEMA class, no
// opening, v 1, S 1.5, no mill tolerance; 24 in / 609.6 mm outside diameter,
// 150 psi / 1.0342 N/mm2, K 20,000 psi / 137.90 N/mm2 given, c 0.125 in /
// 3.175 mm, SA-516 70 plate (K at 70 F 20.0 ksi for the test case).
#include <cmath>
#include <utility>

#include "cylinder_fixture.h"
#include "pressure_parts/dished_ends.h"
#include "pressure_parts/flat_ends.h"

using namespace cylinder_test;

namespace {

struct End {
    float type = 3;
    float strength = 20000;
    float pressure = 150;
    float corrosion = 0.125f;
    float efficiency = 1;
    float material = 1109;
    float thickness = 0;
    float inside_diameter = 0;
    float outside_diameter = 24;
    float tema_class = 4;
    float external = 0;
    float tolerance_word = -1;  // record word 32: negative, no mill tolerance
    float channel_od = 24, channel_thickness = 0.5f;
    std::int64_t component = 5;
};

class EndRun : public CylinderRun {
protected:
    End si_end(End e) {
        si();
        e.strength = e.strength == 20000 ? 137.90f : e.strength;
        e.pressure = e.pressure == 150 ? 1.0342f : e.pressure;
        e.corrosion = e.corrosion == 0.125f ? 3.175f : e.corrosion;
        e.outside_diameter *= 25.4f;
        e.channel_od *= 25.4f;
        e.channel_thickness *= 25.4f;
        return e;
    }
    // The end as the head and cover driver hands it over; record 1 as it
    // comes back.
    float* run_end(End e) {
        COMPONENT_RECORD_BLOCK = {};
        float* record = COMPONENT_RECORD_BLOCK.record(1);
        record[26 - 1] = 1.5f;
        record[27 - 1] = 1.2f;
        record[28 - 1] = 1.6f;
        record[29 - 1] = 1.2f;
        record[32 - 1] = e.tolerance_word;
        record[33 - 1] = 1.5f;
        CURRENT_COMPONENT() = static_cast<float>(e.component);
        efficiency_out = e.efficiency;
        float design_code = 0;
        const float temperature = UNIT_SYSTEM() >= 2.0f ? 93.3f : 200.0f;
        const float radiography = 1, shape = 0, test_temperature = 0, minimum_report = 0, user_minimum = 0, none = 0;
        B_HEADTK({.given_strength = e.strength, .pressure = e.pressure, .temperature = temperature,
                  .radiography = radiography, .corrosion = e.corrosion, .efficiency = efficiency_out,
                  .material = e.material, .given_thickness = e.thickness, .inside_diameter = e.inside_diameter,
                  .outside_diameter = e.outside_diameter, .type = e.type, .shape = shape, .tema_class = e.tema_class,
                  .test_temperature = test_temperature, .external_pressure = e.external,
                  .minimum_report = minimum_report, .user_minimum = user_minimum, .design_code = design_code,
                  .unused19 = none, .unused20 = none, .unused21 = none, .record = record,
                  .front_channel_od = e.channel_od, .front_channel_thickness = e.channel_thickness,
                  .rear_channel_od = 0.0f, .rear_channel_thickness = 0.0f, .component = e.component});
        return record;
    }
    static float rec(int record_number, int word) { return COMPONENT_RECORD(100 * (record_number - 1) + word); }
    float efficiency_out = 0;
};

// KLOPPER: the crown (R = Da) needs 0.2614 in; the knuckle, at the ratio
// (s - c)/Da of s = 0.3125 (beta 2.927), 0.3226 in, so s = 3/8 in, where the
// knuckle needs 0.3111 in (beta 2.757); h2 = 0.1935 Da - 0.455 s = 4.473 in.
// KORBBOGEN: crown (R = 0.8 Da) 0.2341; knuckle at s = 1/4 in 0.2701 -> s =
// 5/16 in (knuckle 0.2603); h2 = 0.255 Da - 0.635 s = 5.922 in.
// Hemispherical: crown (R = Da/2) 0.1937 in -> 1/4 in, depth 12 in; in SI
// the crown's 4.913 mm rounds to 5 mm, whose net wall 5 - 3.175 = 1.825 mm
// lies below the 2 mm floor: 2 + 3.175 = 5.175 -> 6 mm.
TEST_F(EndRun, DishedEndsInUsAndSiRuns) {
    struct Case {
        const char* what;
        bool si;
        float type, thickness, knuckle, crown, depth;
    } cases[] = {
        {"KLOPPER", false, 3, 0.375f, 0.3111f, 0.2614f, 4.473f},
        {"KLOPPER", true, 3, 9.0f, 7.981f, 6.634f, 113.86f},
        {"KORBBOGEN", false, 2, 0.3125f, 0.2603f, 0.2341f, 5.922f},
        {"KORBBOGEN", true, 2, 7.0f, 0, 0, 151.00f},
        {"hemispherical", false, 7, 0.25f, 0, 0.1937f, 12.0f},
        {"hemispherical", true, 7, 6.0f, 0, 4.913f, 304.8f},
    };
    for (const Case& c : cases) {
        End e;
        e.type = c.type;
        if (c.si) e = si_end(e);
        else us();
        const float* b = run_end(e);
        const float tol = c.si ? 2e-3f : 2e-4f;
        EXPECT_FLOAT_EQ(b[4 - 1], c.thickness) << c.what << c.si;
        EXPECT_FLOAT_EQ(b[3 - 1], c.thickness) << c.what << c.si;
        if (c.knuckle > 0) {
            EXPECT_NEAR(rec(2, 45), c.knuckle, tol) << c.what << c.si;
        }
        if (c.crown > 0) {
            EXPECT_NEAR(rec(2, 52), c.crown, tol) << c.what << c.si;
        }
        EXPECT_NEAR(b[42 - 1], c.depth, c.si ? 0.01f : 1e-3f) << c.what << c.si;
        EXPECT_FLOAT_EQ(b[15 - 1], c.type);
        // The least straight flange of the rule: 3.0 (3.5 for KLOPPER) times
        // the wall of word 87 (the largest of the rounded walls the rule
        // found), below the 150 mm limit of these walls (KLOPPER US: 3.5 x
        // 0.3194 = 1.118 in, under the adopted 3.5 x 0.375 = 1.3125 in); no
        // floor of 100 mm (3.937 in), which the head's own straight flange
        // would never meet.
        // The dimension page's "straight flange 3.0 s" (word 65) and knuckle
        // zone x = 0.5 sqrt(R (s - c1 - c2)) (word 64) are of the adopted
        // wall s: KORBBOGEN US 3.0 x 0.3125 = 0.9375 in and 0.5 sqrt(19.2 x
        // 0.1875) = 0.9487 in; KLOPPER US 3.5 x 0.375 = 1.3125 in and
        // 0.5 sqrt(24 x 0.25) = 1.2247 in.
        if (c.type != 7) {
            const float factor = c.type == 3 ? 3.5f : 3.0f;
            const float crown_radius = (c.type == 3 ? 1.0f : 0.8f) * e.outside_diameter;
            EXPECT_NEAR(rec(2, 65), factor * c.thickness, 1e-4f) << c.what << c.si;
            EXPECT_NEAR(rec(2, 64), 0.5f * std::sqrt(crown_radius * (c.thickness - e.corrosion)), 1e-3f)
                << c.what << c.si;
            EXPECT_NEAR(rec(2, 88), factor * rec(2, 87), 1e-4f) << c.what << c.si;
            EXPECT_LE(rec(2, 88), factor * c.thickness + 1e-4f) << c.what << c.si;
        }
    }
    // The hand values of the page rows, in inches.
    us();
    End korbbogen;
    korbbogen.type = 2;
    run_end(korbbogen);
    EXPECT_NEAR(rec(2, 65), 0.9375f, 1e-5f);
    EXPECT_NEAR(rec(2, 64), 0.9487f, 1e-4f);
    End klopper;
    run_end(klopper);
    EXPECT_NEAR(rec(2, 65), 1.3125f, 1e-5f);
    EXPECT_NEAR(rec(2, 64), 1.2247f, 1e-4f);
}

// A wall the 2 mm floor raises is the wall the rule runs with again, so the
// head's pages show the wall it is built and rated at. KORBBOGEN, 24 in at 15
// psi (609.6 mm at 0.10342 N/mm2), c 0.125 in (3.175 mm): the floor sets 2
// mm + c = 0.0787 + 0.125 = 0.2037 -> 1/4 in (5.175 -> 6 mm). On that wall:
// h2 = 0.255 Da - 0.635 s = 6.12 - 0.15875 = 5.9613 in (155.448 - 3.81 =
// 151.638 mm); 3.0 s = 0.75 in (18 mm); x = 0.5 sqrt(R (s - c)) = 0.5
// sqrt(19.2 x 0.125) = 0.7746 in (0.5 sqrt(487.68 x 2.825) = 18.559 mm);
// (s - c)/Da = 0.125/24 = 0.0052083 (2.825/609.6 = 0.0046342).
TEST_F(EndRun, AWallTheFloorRaisedIsTheWallOfItsPages) {
    const struct {
        bool si;
        float wall, depth, straight, zone, ratio;
    } cases[] = {{false, 0.25f, 5.9613f, 0.75f, 0.7746f, 0.0052083f},
                 {true, 6.0f, 151.638f, 18.0f, 18.559f, 0.0046342f}};
    for (const auto& c : cases) {
        End e;
        e.type = 2;
        e.pressure = 15;
        if (c.si) {
            e = si_end(e);
            e.pressure = 0.10342f;
        } else {
            us();
        }
        const float* b = run_end(e);
        const float tol = c.si ? 2e-3f : 1e-4f;
        EXPECT_FLOAT_EQ(b[4 - 1], c.wall) << c.si;
        EXPECT_FLOAT_EQ(rec(2, 86), c.wall) << c.si;  // the page's adopted s
        EXPECT_NEAR(b[42 - 1], c.depth, tol) << c.si;
        EXPECT_NEAR(rec(2, 65), c.straight, tol) << c.si;
        EXPECT_NEAR(rec(2, 64), c.zone, tol) << c.si;
        EXPECT_NEAR(rec(2, 63), c.ratio, 1e-6f) << c.si;
    }
}

// A 60 in (1524 mm) KLOPPER end at 150 psi starts its knuckle below the
// 0.001 floor on (s - c)/Da: the floor sets 0.001 Da + c, whose ratio is
// 0.001 again and must not count as below it in either unit system (in float
// 0.06/60 and 1.524/1524 land on different sides of 0.001; the old result
// was 0.625 in against 17 mm = 0.669 in). The same end in US and SI gets the
// same wall after conversion (the SI wall, in whole millimetres, may round up
// to the next millimetre above the US one), and knuckle thicknesses within
// 1 % (each is worked out at its own rounded wall).
TEST_F(EndRun, KlopperAtTheRatioFloorAgreesInBothSystems) {
    End e;
    e.outside_diameter = 60;
    e.channel_od = 60;
    us();
    const float* b = run_end(e);
    const float us_wall = b[4 - 1], us_knuckle = rec(2, 45);
    const float si_wall = run_end(si_end(e))[4 - 1], si_knuckle = rec(2, 45);
    EXPECT_NEAR(si_knuckle / 25.4f, us_knuckle, 0.01f * us_knuckle);
    EXPECT_GE(si_wall, us_wall * 25.4f);
    EXPECT_LT(si_wall, us_wall * 25.4f + 1.0f) << "US " << us_wall << " in, SI " << si_wall << " mm";
}

// Flat cover on a 24 in x 1/2 in channel: d = 23 in; C = 0.40 gives 1.1008 ->
// 1 1/8 in, not above 3 a = 1.5 in, so C = 0.35: t1 = 0.35 x 23 x
// sqrt(150 x 1.5 / 20000) + 0.125 = 0.9788 in -> 1.0 in; the test case at
// 195 psi against 90 % of the yield strength (38 ksi, S' 1/0.9): 0.35 x 23 x
// sqrt(195 / 0.9 / 38000) + 0.125 = 0.7329 in. SI: d = 584.2 mm, t1 =
// 24.862 mm -> 25 mm.
TEST_F(EndRun, FlatCoverOnAChannel) {
    End e;
    e.type = 4;
    float* b = run_end(e);
    EXPECT_FLOAT_EQ(b[40 - 1], 0.35f);
    EXPECT_NEAR(b[3 - 1], 0.9788f, 1e-4f);
    EXPECT_FLOAT_EQ(b[4 - 1], 1.0f);
    EXPECT_NEAR(rec(3, 3), 0.73286f, 1e-4f);
    EXPECT_NEAR(rec(3, 5), 1.0f / 0.9f, 1e-6f);
    EXPECT_FLOAT_EQ(rec(3, 11), 0.5f);
    EXPECT_FLOAT_EQ(rec(3, 7), 23.0f);
    // The page prints the d and the c2 the thickness took: 0.9788 = 0.35 x 23
    // x 0.10607 + 0 + 0.125 (c1 0, c2 0.125 in).
    EXPECT_FLOAT_EQ(rec(3, 16), 23.0f);
    EXPECT_FLOAT_EQ(rec(3, 17), 0.125f);
    EXPECT_FLOAT_EQ(rec(3, 18), 195.0f);  // p' = 1.3 x 150

    b = run_end(si_end(e));
    EXPECT_FLOAT_EQ(b[40 - 1], 0.35f);
    EXPECT_NEAR(b[3 - 1], 24.862f, 2e-3f);
    EXPECT_FLOAT_EQ(b[4 - 1], 25.0f);
    // SI: 24.862 = 0.35 x 584.2 x 0.10607 + 3.175 (c2 3.175 mm).
    EXPECT_NEAR(rec(3, 16), 584.2f, 1e-3f);
    EXPECT_NEAR(rec(3, 17), 3.175f, 1e-5f);
}

// The first-pass factor C against three channel walls: a wall of 20 with a
// rounded first pass of 60 keeps 0.35, at 61 it takes 0.40 (flat-end rule
// alone, d chosen for the rounded values).
TEST_F(EndRun, FlatEndFactorAgainstTheChannelWall) {
    si();
    for (const auto& [first_pass, c] : {std::pair{60.0f, 0.35f}, std::pair{61.0f, 0.40f}}) {
        COMPONENT_RECORD_BLOCK = {};
        // t = 0.4 d sqrt(p S/K) with p S/K = 1: d = t / 0.4
        float diameter = 0, final_t = 0, d = first_pass / 0.4f, safety = 1, t1 = 0, factor = 0;
        B_FLATTK(1.0f, diameter, final_t, d, 1.0f, 0.0f, safety, 0.0f, t1, factor, 200.0f, 20.0f, 0.0f, 0.0f, 20.0f,
                 1109.0f, 20.0f, 5);
        EXPECT_FLOAT_EQ(factor, c) << first_pass;
    }
    // A safety factor of 0 is taken, and handed back, as the code family's
    // design factor: 1 under ASME (kind 5 an allowable stress), 1.5 under AD 2000.
    for (const auto& [design_code, expected] : {std::pair{1.0f, 1.0f}, std::pair{3.0f, 1.5f}}) {
        code(design_code);
        float diameter = 500, final_t = 0, d = 0, safety = 0, t1 = 0, factor = 0;
        B_FLATTK(1.0f, diameter, final_t, d, 100.0f, 0.0f, safety, 0.0f, t1, factor, 0.0f, 0.0f, 0.0f, 0.0f, 20.0f,
                 1109.0f, 20.0f, 7);
        EXPECT_FLOAT_EQ(safety, expected) << design_code;
        EXPECT_FLOAT_EQ(d, 500.0f);
    }
}

// Shape factors of the charts: KLOPPER at (s - c)/Da = 0.01 (u = -0.2):
// 1.1704 + 5.7707 - 9.1609 + 4.9985 = 2.7786; KORBBOGEN 1.9350. An opening
// ratio of 0.7 takes the 0.6 row with message 45.
TEST_F(EndRun, ShapeFactorCharts) {
    float beta = 0;
    B_HDCURV1(0.0f, 0.01f, beta);
    EXPECT_NEAR(beta, 2.7786f, 1e-4f);
    B_HDCURV2(0.0f, 0.01f, beta);
    EXPECT_NEAR(beta, 1.9350f, 1e-4f);
    float at_06 = 0, at_07 = 0;
    B_HDCURV2(0.6f, 0.01f, at_06);
    EXPECT_EQ(count("; 45;"), 0);
    CURRENT_COMPONENT() = 6;
    B_HDCURV2(0.7f, 0.01f, at_07);
    EXPECT_FLOAT_EQ(at_07, at_06);
    EXPECT_EQ(count("Message,Warning;  45; 6;"), 1) << message_lines();
    // Between two rows: linear in x (KLOPPER 0.15 and 0.2 at 0.175).
    float b15 = 0, b20 = 0, mid = 0;
    B_HDCURV1(0.15f, 0.01f, b15);
    B_HDCURV1(0.2f, 0.01f, b20);
    B_HDCURV1(0.175f, 0.01f, mid);
    EXPECT_NEAR(mid, 0.5f * (b15 + b20), 1e-4f);
    // A ratio of 0 or less leaves beta as it was.
    beta = 9.0f;
    B_HDCURV1(0.0f, 0.0f, beta);
    EXPECT_EQ(beta, 9.0f);
}

// With the plate tolerances of the material set: c1 starts at 0.4 mm (a wall
// below 8 mm) and is taken again from the final wall.
TEST_F(EndRun, MillToleranceAndTemaMinimum) {
    struct Case {
        const char* what;
        bool si;
        float od, pressure, strength, corrosion, tema_class, thickness, tolerance;
    } cases[] = {
        // 24 in, 250 psi, class B: 3/8 in (9.525 mm: 0.5 mm = 0.0197 in)
        {"24 in", false, 24, 250, 20000, 0.125f, 1, 0.375f, 0.5f / 25.4f},
        // 610 mm, 4.0 N/mm2, class C: 16 mm, c1 0.6 mm
        {"610 mm", true, 610, 4.0f, 137.90f, 3, 2, 16.0f, 0.6f},
        // 1524 mm, 1.8105 N/mm2, class R: 19 mm
        {"1524 mm", true, 1524, 1.8105f, 137.90f, 3, 3, 19.0f, 0.6f},
    };
    for (const Case& c : cases) {
        c.si ? si() : us();
        End e;
        e.type = 2;
        e.outside_diameter = c.od;
        e.pressure = c.pressure;
        e.strength = c.strength;
        e.corrosion = c.corrosion;
        e.tema_class = c.tema_class;
        e.tolerance_word = 0;
        const float* b = run_end(e);
        EXPECT_FLOAT_EQ(b[4 - 1], c.thickness) << c.what;
        EXPECT_NEAR(b[32 - 1], c.tolerance, 1e-5f) << c.what;
    }
    // A class R minimum above the required wall: the dished rule runs again
    // with it, and the end ends at it (carbon plate, 24 in: 3/8 in).
    us();
    End low;
    low.type = 2;
    low.pressure = 50;
    low.tema_class = 3;
    const float* b = run_end(low);
    EXPECT_FLOAT_EQ(b[4 - 1], 0.375f);
    EXPECT_FLOAT_EQ(b[23 - 1], 0.375f);
    EXPECT_FLOAT_EQ(rec(2, 84), 0.375f);  // the starting thickness of the last run
}

// Findings: a flat end of pipe (281), no strength and no material (234); an
// efficiency given as 0 comes back as 1.0.
TEST_F(EndRun, MessagesAndTheEfficiency) {
    struct Case {
        End end;
        const char* message;
    } const cases[] = {
        {End{.type = 4, .material = 1230}, "Message,Error; 281; 5;1230"},
        {End{.strength = 0, .material = 0, .component = 6}, "Message,Error; 234; 6;"},
    };
    for (const Case& c : cases) {
        run_end(c.end);
        EXPECT_EQ(count(c.message), 1) << c.message << "\n" << message_lines();
    }
    run_end(End{.efficiency = 0});
    EXPECT_FLOAT_EQ(efficiency_out, 1.0f);
}

// Under design code 3 the side pressure stays in bar: 10.342 bar gives the
// KLOPPER end of 1.0342 N/mm2.
TEST_F(EndRun, DesignCode3PressureInBar) {
    End e = si_end(End{});
    code(3);
    e.pressure = 10.342f;
    const float* b = run_end(e);
    EXPECT_FLOAT_EQ(b[4 - 1], 9.0f);
    EXPECT_NEAR(rec(2, 22), 10.342f, 1e-4f);  // stored in bar
}

// The crown under external pressure: E 200,000 N/mm2, (s - c1 - c2)/R =
// 10/1000 = 0.01: S_K = 3 + 0.002/0.01 = 3.2, p = 200000/3.2 0.366 1e-4 =
// 2.2875 N/mm2 (22.875 bar).
TEST(DishedEndSteps, CrownBucklingUnderExternalPressure) {
    const DishedCrownBuckling b = dished_crown_buckling(200000.0f, 10.0f, 1000.0f);
    EXPECT_FLOAT_EQ(b.safety, 3.2f);
    EXPECT_NEAR(b.allowable, 2.2875f, 1e-5f);
    // A wall twice as thick: S_K 3.1, p = 200000/3.1 0.366 4e-4 = 9.4452.
    EXPECT_NEAR(dished_crown_buckling(200000.0f, 20.0f, 1000.0f).allowable, 9.4452f, 1e-3f);
}

// Given factors: S for external pressure is 1.8 unless given, and never
// below 1.2 S; S' as given.
TEST(DishedEndSteps, SafetyFactorsGiven) {
    struct Case {
        float safety, external, test;
        float want_external;
    };
    const Case cases[] = {
        {1.5f, 0.0f, 2.0f, 1.8f},  // 1.2 S = 1.8: the default stands
        {2.0f, 0.0f, 1.1f, 2.4f},  // 1.2 S above 1.8
        {1.5f, 2.5f, 1.1f, 2.5f},  // given, above 1.2 S
        {2.5f, 2.5f, 1.1f, 3.0f},  // given, below 1.2 S
    };
    for (const Case& c : cases) {
        const DishedSafetyFactors f = dished_safety_factors(c.safety, c.external, c.test);
        EXPECT_FLOAT_EQ(f.design, c.safety);
        EXPECT_FLOAT_EQ(f.external, c.want_external) << c.safety << " " << c.external;
        EXPECT_FLOAT_EQ(f.test, c.test);
    }
}

}  // namespace
