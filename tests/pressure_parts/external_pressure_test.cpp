// The cylinder under external pressure (AD 2000 B6 method) in US customary and
// SI runs, against hand calculations: a 30 in / 762 mm shell of SA-516 70,
// s 0.375 in, c 0.0625 in, c1 0, S 1.6, u 1.5 % (S_k 3), nu 0.3,
// E 28.8e6 psi / 198,569 N/mm2 at 200 F, K 20,000 psi / 137.90 N/mm2.
#include <cmath>
#include <utility>

#include "cylinder_fixture.h"
#include "common/check_outcome.h"
#include "pressure_parts/external_pressure.h"
#include "services/message_recorder.h"

using namespace cylinder_test;

namespace {

constexpr float kPsiToNmm2 = 0.006894757f;

struct External {
    float wall;
    float* result;  // COMPONENT_RECORD from word 51
    float r(int k) const { return result[k - 1]; }
    float ring(int record2_word) const { return result[50 + record2_word - 1]; }
};

class ExternalRun : public CylinderRun {
protected:
    External check(bool si_run, float length_in, float pressure_psi, std::int64_t component = 1,
                   float mill_tolerance_in = 0.0f) {
        const float f = si_run ? 25.4f : 1.0f;
        COMPONENT_RECORD_BLOCK = {};
        float* result = COMPONENT_RECORD_BLOCK.record(1) + 50;
        result[62 - 1] = 1.6f;  // S against plastic collapse
        result[64 - 1] = 1.5f;  // out-of-roundness, %
        result[65 - 1] = 1.1f;
        result[25 - 1] = mill_tolerance_in * f;  // c1
        float wall = 0.375f * f;
        float strength = si_run ? 137.90f : 20000.0f;
        const float temperature = si_run ? (200.0f - 32.0f) / 1.8f : 200.0f;
        float pressure = si_run ? pressure_psi * kPsiToNmm2 : pressure_psi;
        if (static_cast<int>(DESIGN_CODE()) == 3) pressure *= 10.0f;  // bar
        const float od = 30.0f * f, length = length_in * f, c = 0.0625f * f;
        CURRENT_COMPONENT() = static_cast<float>(component);
        B_CYLEXT(1.0f, 1.0f, wall, od, 0.0f, 0.0f, length, pressure, temperature, 1109.0f, c, 0.0f, 0.0f, 0.0f,
                 strength, component, result);
        return {wall, result};
    }
};

// L 120 in, 15 psi: n = 3 lobes, p_e 72.92 psi, p_long 23.85 psi, p_pl 85.33
// psi; p_a = p_long = 23.85 psi, no ring. Above 20 in p_long still enters
// the buckling pressure and is reported with it (a page showing p_a = 23.85
// psi shows where it comes from). In SI the same 0.16442 N/mm2, and 1.6442 bar under design
// code 3, whose side pressures stay in bar.
TEST_F(ExternalRun, ShortBayHoldsWithoutRings) {
    const External us = check(false, 120, 15);
    EXPECT_FLOAT_EQ(us.wall, 0.375f);
    EXPECT_FLOAT_EQ(us.r(32), 3.0f);
    EXPECT_NEAR(us.r(37), 72.92f, 0.02f);
    EXPECT_NEAR(us.r(41), 85.33f, 0.02f);
    EXPECT_NEAR(us.r(45), 23.85f, 0.01f);
    EXPECT_NEAR(us.r(38), 23.85f, 0.01f);
    EXPECT_EQ(us.r(54), 0.0f);
    EXPECT_FLOAT_EQ(us.r(26), 3.0f);
    EXPECT_NEAR(us.r(29), 28.8e6f, 1.0f);
    EXPECT_FLOAT_EQ(us.r(30), 0.30f);
    EXPECT_EQ(count("; 736;"), 0);

    si();
    const External si_code1 = check(true, 120, 15);
    EXPECT_NEAR(si_code1.r(45), 0.16442f, 2e-5f);
    EXPECT_NEAR(si_code1.r(29), 198569.0f, 2.0f);
    code(3);
    const External si_code3 = check(true, 120, 15);
    EXPECT_NEAR(si_code3.r(45), 1.6442f, 2e-4f);
    EXPECT_NEAR(si_code3.r(46), 1.0342f, 1e-4f);  // the pressure as given, bar
}

// The tubes take their mill tolerance off the wall like any cylinder (their
// page states s = se - c1 - c2): with c1 0.0375 in (0.9525 mm) the net wall
// is 0.375 - 0.0375 - 0.0625 = 0.275 in, so x = s/Da = 0.275/30 = 0.0091667
// (6.985/762 in mm alike), not 0.3125/30 = 0.0104167 as without c1.
TEST_F(ExternalRun, TubesTakeTheirMillToleranceOffTheWall) {
    const External us = check(false, 120, 15, 38, 0.0375f);
    EXPECT_NEAR(us.r(34), 0.0091667f, 2e-7f);
    EXPECT_FLOAT_EQ(us.r(25), 0.0375f);
    si();
    const External metric = check(true, 120, 15, 38, 0.0375f);
    EXPECT_NEAR(metric.r(34), 0.0091667f, 2e-7f);
    EXPECT_NEAR(metric.r(25), 0.9525f, 1e-5f);
}

// L 600 in, 30 psi: one ring leaves bays of 300 in (p_a 26.68 psi, too low);
// two rings, bays of 200 in: n = 2, p_e = 37.07 psi above p_long (23.85) but
// the long-cylinder value is not the limit of a stiffened shell, so p_a =
// min(p_e, p_pl) = 37.07 psi. Per ring I_req = 0.124 p_a Da^3 sqrt(Da se) / E
// = 0.01319 in4 (5492 mm4) and A_req = 0.75 p_a Da sqrt(Da se) / K =
// 0.1277 in2 (82.38 mm2).
TEST_F(ExternalRun, LongShellGetsStiffeningRings) {
    const External us = check(false, 600, 30);
    EXPECT_FLOAT_EQ(us.r(54), 2.0f);
    EXPECT_FLOAT_EQ(us.r(49), 200.0f);
    EXPECT_NEAR(us.r(45), 37.07f, 0.01f);
    EXPECT_NEAR(us.r(55), 0.01319f, 2e-5f);
    EXPECT_NEAR(us.r(56), 0.1277f, 2e-4f);
    // The ring (b = s, h = 6 s, the shell's plate): A 2.2474 in2, e 0.6803 in,
    // I 1.2802 in4, p_r = 24 E I / ((1 - nu^2)(Da - s + c)(Dm^2) L) = 174.8 psi.
    EXPECT_NEAR(us.ring(87), 2.2474f, 1e-4f);
    EXPECT_NEAR(us.ring(78), 0.6803f, 1e-4f);
    EXPECT_NEAR(us.ring(85), 1.2802f, 2e-4f);
    EXPECT_NEAR(us.ring(86), 174.8f, 0.1f);
    EXPECT_FLOAT_EQ(COMPONENT_RECORD(201), 1109.0f);  // the ring is of the shell's plate
    EXPECT_EQ(count("; 736;"), 0);

    si();
    const External si_run = check(true, 600, 30);
    EXPECT_FLOAT_EQ(si_run.r(54), 2.0f);
    EXPECT_NEAR(si_run.r(55), 5492.0f, 10.0f);
    EXPECT_NEAR(si_run.r(56), 82.38f, 0.15f);
    EXPECT_NEAR(si_run.r(45), 37.07f * kPsiToNmm2, 1e-4f);
}

// The ring's stress is its hoop share s1 plus its bending on the
// out-of-roundness: s2 (the bending of the ring load p L on a deviation of
// Da/400, per cent of u) times s3 = u / (1 - S_k p / p_r), the out-of-
// roundness amplified (no unit). The ring of the 600 in shell above (two
// rings, bays of 200 in; l_eff 3.7431 in, A 2.24739 in2, W 1.78745 in3,
// p_r 174.78 psi; K/S = 20,000/1.6 = 12,500 psi):
//   30 psi: s1 = 30 x 3.7431 x 30 / (2 x 2.24739) = 749.48 psi; s2 = 30 x
//   200 x 900 / (800 x 1.78745) = 3776.3 psi; s3 = 1.5 / (1 - 90/174.78) =
//   3.0923; s = 749.48 + 3776.3 x 3.0923 = 12,427 psi <= 12,500: it holds
//   (not the 4529 of s1 + s2 + s3). SI: 5.1675 + 26.037 x 3.0923 = 85.68
//   N/mm2 <= 137.9/1.6 = 86.19.
//   33 psi (the two rings given): s1 824.43, s2 4153.97, s3 1.5 / (1 -
//   99/174.78) = 3.4596, s = 15,195 psi above 12,500: 2207. SI 104.77 N/mm2.
//   60 psi (two rings given): S_k p = 180 psi above p_r 174.78: the ring
//   buckles (2206), s3 and s have no value (0).
TEST_F(ExternalRun, StiffeningRingStressAndVerdict) {
    const struct {
        bool si_run;
        bool rings_given;
        float psi, s1, s2, s3, s;
        const char* message;
    } cases[] = {
        {false, false, 30, 749.48f, 3776.3f, 3.0923f, 12427.0f, nullptr},
        {true, false, 30, 5.1675f, 26.037f, 3.0923f, 85.68f, nullptr},
        {false, true, 33, 824.43f, 4153.97f, 3.4596f, 15195.0f, "Message,Warning;2207; 1;15195."},
        {true, true, 33, 5.6842f, 28.641f, 3.4596f, 104.77f, "Message,Warning;2207; 1;104.7"},
    };
    for (const auto& c : cases) {
        if (c.si_run) si(); else us();
        ZDIME(comp::kShellRing) = c.rings_given ? 2.0f : 0.0f;
        clear_message_table();
        const std::size_t before = message_lines().size();
        const External r = check(c.si_run, 600, c.psi);
        const std::string lines = message_lines().substr(before);
        ASSERT_FLOAT_EQ(r.r(54), 2.0f) << c.psi;
        const float tol = 2e-4f;
        EXPECT_NEAR(r.ring(92), c.s1, c.s1 * tol) << c.si_run << c.psi;
        EXPECT_NEAR(r.ring(93), c.s2, c.s2 * tol) << c.si_run << c.psi;
        EXPECT_NEAR(r.ring(94), c.s3, c.s3 * tol) << c.si_run << c.psi;
        EXPECT_NEAR(r.ring(95), c.s, c.s * tol) << c.si_run << c.psi;
        EXPECT_NEAR(r.ring(96), c.si_run ? 137.9f / 1.6f : 12500.0f, 1e-2f);
        if (c.message) EXPECT_NE(lines.find(c.message), std::string::npos) << lines;
        else EXPECT_EQ(lines.find(";2207;"), std::string::npos) << lines;
        EXPECT_EQ(lines.find(";2206;"), std::string::npos) << lines;
        const RingOutcome verdict = stiffening_ring_check(r.ring(97), r.ring(86), r.ring(95), r.ring(96));
        EXPECT_EQ(verdict.buckling, CheckOutcome::kMet);
        EXPECT_EQ(verdict.stress, c.message ? CheckOutcome::kFailed : CheckOutcome::kMet);
    }
    us();
    ZDIME(comp::kShellRing) = 2;
    clear_message_table();
    const std::size_t before = message_lines().size();
    const External r = check(false, 600, 60);
    const std::string lines = message_lines().substr(before);
    EXPECT_NEAR(r.ring(97), 180.0f, 1e-3f);
    EXPECT_NEAR(r.ring(86), 174.78f, 0.01f);
    EXPECT_EQ(r.ring(94), 0.0f);
    EXPECT_EQ(r.ring(95), 0.0f);
    EXPECT_NE(lines.find("Message,Warning;2206; 1;180.000000; 0;174.78"), std::string::npos) << lines;
    EXPECT_EQ(lines.find(";2207;"), std::string::npos) << lines;
    const RingOutcome verdict = stiffening_ring_check(r.ring(97), r.ring(86), r.ring(95), r.ring(96));
    EXPECT_EQ(verdict.buckling, CheckOutcome::kFailed);
    EXPECT_EQ(verdict.stress, CheckOutcome::kNotChecked);
}

// The ring search follows the least p_e: L 480 in, 60 psi. One ring (bays
// of 240 in): p_e 30.43 psi, too low. Two rings (bays of 160 in, z = 0.2945,
// approximation 2.209): rounded up to n = 3 p_e would be
// 67.14 psi and hold, but n = 2 gives 55.01 psi, and p_a = min(p_pl 84.58,
// p_e 55.01) = 55.01 < 60 psi. Three rings (bays of 120 in): n = 3, p_e
// 72.92 psi = p_a, which holds. SI: 12,192 mm, 0.41369 N/mm2, the same count.
TEST_F(ExternalRun, RingSearchFollowsTheLeastBucklingPressure) {
    for (const bool si_run : {false, true}) {
        if (si_run) si();
        const External r = check(si_run, 480, 60);
        const float f = si_run ? 25.4f : 1.0f;
        EXPECT_FLOAT_EQ(r.r(54), 3.0f) << si_run;
        EXPECT_NEAR(r.r(49), 120.0f * f, 1e-3f * f) << si_run;
        EXPECT_FLOAT_EQ(r.r(32), 3.0f) << si_run;
        EXPECT_NEAR(r.r(45), si_run ? 72.92f * kPsiToNmm2 : 72.92f, si_run ? 2e-4f : 0.02f) << si_run;
        EXPECT_EQ(count("; 736;"), 0) << si_run;
    }
}

// A given ring count stops after the first pass; a shell that does not hold
// records message 736 with 100 p_a and 100 p.
TEST_F(ExternalRun, GivenRingCountAndTheWarning) {
    ZDIME(comp::kShellRing) = 1;
    const External us = check(false, 600, 30);
    EXPECT_FLOAT_EQ(us.r(54), 1.0f);
    EXPECT_NEAR(us.r(45), 26.68f, 0.02f);
    EXPECT_EQ(count("Message,Warning; 736; 1;266"), 1) << message_lines();
}

// The 2 mm floor on the net wall: 2 mm in an SI run, 0.0787 in in an inch
// run; not for the tubes. A length of 0 does nothing.
TEST_F(ExternalRun, FloorOnTheNetWallAndNoLength) {
    COMPONENT_RECORD_BLOCK = {};
    float* result = COMPONENT_RECORD_BLOCK.record(1) + 50;
    float wall = 0.07f, strength = 20000.0f;
    B_CYLEXT(1.0f, 1.0f, wall, 30.0f, 0.0f, 0.0f, 120.0f, 1.0f, 200.0f, 1109.0f, 0.0f, 0.0f, 0.0f, 0.0f, strength,
             1, result);
    EXPECT_NEAR(wall, 2.0f / 25.4f, 1e-6f);
    wall = 0.07f;
    B_CYLEXT(1.0f, 1.0f, wall, 1.0f, 0.0f, 0.0f, 120.0f, 1.0f, 200.0f, 1109.0f, 0.0f, 0.0f, 0.0f, 0.0f, strength,
             38, result);
    EXPECT_FLOAT_EQ(wall, 0.07f);
    si();
    wall = 1.5f;
    strength = 137.9f;
    B_CYLEXT(1.0f, 1.0f, wall, 762.0f, 0.0f, 0.0f, 3000.0f, 0.01f, 93.3f, 1109.0f, 1.0f, 0.0f, 0.0f, 0.0f, strength,
             1, result);
    EXPECT_FLOAT_EQ(wall, 3.0f);
    COMPONENT_RECORD_BLOCK = {};
    wall = 1.0f;
    B_CYLEXT(1.0f, 1.0f, wall, 762.0f, 0.0f, 0.0f, 0.0f, 0.01f, 93.3f, 1109.0f, 1.0f, 0.0f, 0.0f, 0.0f, strength, 1,
             result);
    EXPECT_FLOAT_EQ(wall, 1.0f);
    for (int k = 1; k <= 60; ++k) EXPECT_EQ(result[k - 1], 0.0f) << k;
}

// A fresh result record of a given wall (result word 3), S 1.6, u 1.5 %.
float* given_wall_record() {
    COMPONENT_RECORD_BLOCK = {};
    float* result = COMPONENT_RECORD_BLOCK.record(1) + 50;
    result[3 - 1] = 1.0f;
    result[62 - 1] = 1.6f;
    result[64 - 1] = 1.5f;
    return result;
}

// A given wall (result word 3 set by the caller) is rated as given, never
// raised to the floor: below it the check fails with 2205 (the wall and its
// net wall) and the rule runs on the given wall. US: 30 in shell, s 0.12 in,
// c 0.0625 in: se = 0.0575 in below 0.0787 in; long-shell collapse,
// L 120 in, u 1.5 %, S 1.6, K 20,000 psi: divisor 1 + 1.5 x 1.5 x (1 - 0.2 x
// 30/120) x 30/(100 x 0.0575) = 12.1522, p_pl = 2 x 12,500 x 0.0575/30 /
// 12.1522 = 3.9431 psi. SI: 762 mm, s 3 mm, c 1.5875 mm: se 1.4125 mm below
// 2 mm; L 3048 mm: divisor 1 + 2.1375 x 762/141.25 = 12.5312, p_pl = 2 x
// 86.1875 x 1.4125/762 / 12.5312 = 0.025499 N/mm2. A given wall with nothing
// left (0.05 in against 0.0625 in) holds nothing: p_a 0 and 736, no figure
// that is not a number.
TEST_F(ExternalRun, GivenWallBelowTheFloorIsRatedAsGiven) {
    const struct {
        bool si_run;
        std::int64_t component;
        float wall, c, od, length, k, p_pl;
        const char* message;
    } cases[] = {
        {false, 1, 0.12f, 0.0625f, 30.0f, 120.0f, 20000.0f, 3.9431f, "Message,Warning;2205; 1;0.120000; 0;0.057500;"},
        {true, 4, 3.0f, 1.5875f, 762.0f, 3048.0f, 137.9f, 0.025499f, "Message,Warning;2205; 4;3.000000; 0;1.412500;"},
    };
    for (const auto& c : cases) {
        if (c.si_run) si(); else us();
        float* result = given_wall_record();
        float wall = c.wall, strength = c.k;
        CURRENT_COMPONENT() = static_cast<float>(c.component);
        B_CYLEXT(1.0f, 1.0f, wall, c.od, 0.0f, 0.0f, c.length, c.k * 1e-5f, 200.0f, 1109.0f, c.c, 0.0f, 0.0f, 0.0f,
                 strength, c.component, result);
        EXPECT_FLOAT_EQ(wall, c.wall) << c.si_run;
        EXPECT_NEAR(result[41 - 1], c.p_pl, c.p_pl * 2e-4f) << c.si_run;
        EXPECT_EQ(count(c.message), 1) << message_lines();
    }
    // Under 15 psi the same 0.12 in wall would take rings until its bays
    // hold (it took 154 on a 24 in shell): a failed wall gets none, and the
    // rule's p_a, 3.9431 psi, stands below p with the failure reported.
    {
        us();
        float* result = given_wall_record();
        float wall = 0.12f, strength = 20000.0f;
        CURRENT_COMPONENT() = 1;
        B_CYLEXT(1.0f, 1.0f, wall, 30.0f, 0.0f, 0.0f, 120.0f, 15.0f, 200.0f, 1109.0f, 0.0625f, 0.0f, 0.0f, 0.0f,
                 strength, 1, result);
        EXPECT_EQ(result[dcb::kRings - dcb::kExtResult - 1], 0.0f);
        EXPECT_NEAR(result[41 - 1], 3.9431f, 3.9431f * 2e-4f);
        EXPECT_GE(count("Message,Warning;2205; 1;0.120000"), 1) << message_lines();
    }
    us();
    float* result = given_wall_record();
    float wall = 0.05f, strength = 20000.0f;
    CURRENT_COMPONENT() = 7;
    B_CYLEXT(1.0f, 1.0f, wall, 30.0f, 0.0f, 0.0f, 120.0f, 10.0f, 200.0f, 1109.0f, 0.0625f, 0.0f, 0.0f, 0.0f, strength,
             7, result);
    EXPECT_FLOAT_EQ(wall, 0.05f);
    EXPECT_EQ(result[45 - 1], 0.0f);
    for (int k = 1; k <= 60; ++k) EXPECT_TRUE(std::isfinite(result[k - 1])) << k;
    EXPECT_EQ(count("Message,Warning; 736; 7;0.000000"), 1) << message_lines();
    EXPECT_EQ(count("Message,Warning;2205; 7;0.050000; 0;-0.012500;"), 1) << message_lines();
}

// A shell with no modulus never holds: the rings stop at the limit with
// message 2002 (loop 7) rather than running on.
TEST_F(ExternalRun, ShellThatNoRingMakesHoldEnds) {
    namespace mr = material_record;
    mr::Record plate = make_record(1500, 1);
    plate.set(4, 51);
    plate.set(5, 1);
    set_curve(plate, 146, -20, 100, 100, 500, {20, 20, 20, 20, 20});
    asme_files({plate});
    COMPONENT_RECORD_BLOCK = {};
    float* result = COMPONENT_RECORD_BLOCK.record(1) + 50;
    result[62 - 1] = 1.6f;
    result[64 - 1] = 1.5f;
    float wall = 0.375f, strength = 20000.0f;
    CURRENT_COMPONENT() = 3;
    B_CYLEXT(1.0f, 1.0f, wall, 30.0f, 0.0f, 0.0f, 600.0f, 30.0f, 200.0f, 1500.0f, 0.0f, 0.0f, 0.0f, 0.0f, strength,
             3, result);
    EXPECT_EQ(count("Message,Error;2002; 3;7.000000"), 1) << message_lines();
}

// The rule's steps on their own, against the hand figures of the 30 in shell
// above (se = 0.3125 in, L 120 in, E/S_K = 28.8e6/3 psi, nu 0.3, K 20,000
// psi, S 1.6, u 1.5 %).

// S_K: 3.0 up to u = 1.5 %, then 2.25 + 0.5 u.
TEST(CylinderExternalSteps, BucklingSafetyByOutOfRoundness) {
    const std::pair<float, float> cases[] = {{0.0f, 3.0f}, {1.5f, 3.0f}, {2.5f, 3.5f}, {3.0f, 3.75f}};
    for (const auto& [u, expected] : cases) EXPECT_FLOAT_EQ(cylinder_buckling_safety(u), expected) << u;
}

// z = pi 30/240 = 0.3927; n = 1.63 (27000/(14400 0.3125))^(1/4) = 2.551,
// rounded up to 3; x = 0.010417; p_e 72.92 psi, p_long = 9.6e6 2/0.91 x^3 =
// 23.85 psi. Without stiffness nothing buckles: z, n and the terms are 0.
TEST(CylinderExternalSteps, ElasticBucklingBetweenStiffeners) {
    const CylinderElasticBuckling b = cylinder_elastic_buckling(30.0f, 120.0f, 0.3125f, 0.3f, 28.8e6f / 3.0f);
    EXPECT_NEAR(b.z, 0.3927f, 1e-4f);
    EXPECT_NEAR(b.n_raw, 2.551f, 1e-3f);
    EXPECT_EQ(b.n, 3.0f);
    EXPECT_NEAR(b.x, 0.0104167f, 1e-6f);
    EXPECT_NEAR(b.p_e, 72.92f, 0.02f);
    EXPECT_NEAR(b.p_long, 23.85f, 0.01f);

    const CylinderElasticBuckling none = cylinder_elastic_buckling(30.0f, 120.0f, 0.3125f, 0.3f, 0.0f);
    EXPECT_EQ(none.p_e, 0.0f);
    EXPECT_EQ(none.z, 0.0f);
    EXPECT_EQ(none.n, 0.0f);
    EXPECT_EQ(none.term1, 0.0f);
    EXPECT_EQ(none.term2, 0.0f);
    EXPECT_NEAR(none.x, 0.0104167f, 1e-6f);
}

// p_e is the least over the whole lobe numbers n >= 2, n >= z (AD 2000 B6),
// not the value at the rounded-up approximation. The 30 in shell, se 0.3125
// in, nu 0.3, E/S_K 9.6e6 psi (SI: 762 mm, 7.9375 mm, 66,189.7 N/mm2), with
//   p_e(n) = E/S_K (2 x/((n^2-1) a^2) + 8/(12 (1-nu^2)) (n^2-1 + (2n^2-1-nu)/a) x^3),
//   x = se/Da = 0.0104167, a = 1 + (n/z)^2:
// | L in (mm)  | z      | approx. | n=2      | n=3     | n=4     | n=5     | least     |
// | 120 (3048) | 0.3927 | 2.551   | 117.70   | 72.92   | 122.78  | 193.47  | n 3 (= rounded up) |
// |  80 (2032) | 0.5891 | 3.124   | 452.86   | 102.97  | 130.43  | 197.64  | n 3 (rounded up 4) |
// |  40 (1016) | 1.1781 | 4.419   | 4461.36  | 527.61  | 223.67  | 234.20  | n 4 (rounded up 5) |
// p_e in psi; in SI the same times 0.006894757 N/mm2.
TEST(CylinderExternalSteps, ElasticBucklingTakesTheLeastOverTheLobes) {
    struct Row {
        float length_in, n_raw, n, p_e_psi;
    };
    const Row rows[] = {{120.0f, 2.551f, 3.0f, 72.92f}, {80.0f, 3.124f, 3.0f, 102.97f}, {40.0f, 4.419f, 4.0f, 223.67f}};
    for (const Row& row : rows) {
        const CylinderElasticBuckling us =
            cylinder_elastic_buckling(30.0f, row.length_in, 0.3125f, 0.3f, 28.8e6f / 3.0f);
        EXPECT_NEAR(us.n_raw, row.n_raw, 1e-3f) << row.length_in;
        EXPECT_EQ(us.n, row.n) << row.length_in;
        EXPECT_NEAR(us.p_e, row.p_e_psi, 0.02f) << row.length_in;
        const CylinderElasticBuckling si =
            cylinder_elastic_buckling(762.0f, row.length_in * 25.4f, 7.9375f, 0.3f, 28.8e6f / 3.0f * kPsiToNmm2);
        EXPECT_NEAR(si.n_raw, row.n_raw, 1e-3f) << row.length_in;
        EXPECT_EQ(si.n, row.n) << row.length_in;
        EXPECT_NEAR(si.p_e, row.p_e_psi * kPsiToNmm2, 2e-4f) << row.length_in;
    }
}

// A short bay: z = pi 30/(2 4) = 11.781, so n starts at 12; the
// approximation 1.63 (27000/(16 0.3125))^(1/4) = 13.97 would say 14:
// p_e(12) = 2592.17 psi, p_e(13) = 2784.45, p_e(14) = 3013.90: n = 12 (an n
// below z, 10 with 2387.50, is outside the rule).
TEST(CylinderExternalSteps, ElasticBucklingShortBayStartsAtZ) {
    const CylinderElasticBuckling b = cylinder_elastic_buckling(30.0f, 4.0f, 0.3125f, 0.3f, 28.8e6f / 3.0f);
    EXPECT_NEAR(b.z, 11.781f, 1e-3f);
    EXPECT_NEAR(b.n_raw, 13.97f, 1e-2f);
    EXPECT_EQ(b.n, 12.0f);
    EXPECT_NEAR(b.p_e, 2592.17f, 0.5f);
}

// Long shell (Da/L = 0.25): divisor 1 + 1.5 1.5 (1 - 0.05) 30/31.25 = 3.052,
// p = 25000 x/3.052 = 85.33 psi. Short shell (L 5 in, Da/L = 6): 2 K/S se/Da
// = 260.42 psi against 3 K/S (se/L)^2 = 146.48 psi, the larger holds.
TEST(CylinderExternalSteps, PlasticCollapseLongAndShort) {
    const CylinderPlasticCollapse long_shell = cylinder_plastic_collapse(20000.0f, 1.6f, 0.3125f, 30.0f, 120.0f, 1.5f);
    EXPECT_NEAR(long_shell.divisor, 3.052f, 1e-4f);
    EXPECT_NEAR(long_shell.long_shell, 85.33f, 0.01f);
    EXPECT_EQ(long_shell.pressure, long_shell.long_shell);
    EXPECT_EQ(long_shell.short_max, 0.0f);

    const CylinderPlasticCollapse short_shell = cylinder_plastic_collapse(20000.0f, 1.6f, 0.3125f, 30.0f, 5.0f, 1.5f);
    EXPECT_NEAR(short_shell.short_diameter, 260.42f, 0.01f);
    EXPECT_NEAR(short_shell.short_length, 146.48f, 0.01f);
    EXPECT_EQ(short_shell.pressure, short_shell.short_diameter);
    EXPECT_EQ(short_shell.divisor, 0.0f);
    EXPECT_EQ(short_shell.long_shell, 0.0f);
}

// p_a 15 psi: sqrt(30 0.3125) = 3.0619; inertia 0.124 15 27000 3.0619/28.8e6
// = 0.005339 in4, area 0.75 15 30 3.0619/20000 = 0.05167 in2.
TEST(CylinderExternalSteps, WhatOneRingMustProvide) {
    const CylinderRingNeed need = cylinder_ring_requirement(15.0f, 30.0f, 0.3125f, 28.8e6f, 20000.0f);
    EXPECT_NEAR(need.inertia, 0.005339f, 2e-6f);
    EXPECT_NEAR(need.area, 0.05167f, 2e-5f);
}

}  // namespace
