// The bellows expansion joint design (ASME Section VIII Division 1 Appendix
// 26) and the expansion arrangement of an axial nozzle, against hand
// calculations in US customary and SI runs.
#include "bellows_fixture.h"
#include "common/part_checks.h"

using namespace bellows_test;

namespace {

// US customary defaults on a 10.75 in OD, 0.365 in wall (Db = 10.02 in),
// 150 psi, 0.25 in movement: n = 1, N = 2, t on the 0.005 in grid, r = 3t,
// q = 4r + 2t = 14t, w = 1 in, Dj = Db + 2w = 12.02 in, OD = D + 2w =
// 12.75 in, length N q = 28t, e = 0.25/2 = 0.125 in, Nspe 100; Eb =
// 28.3e6 psi, Sy* = 2.3 x 25,000 = 57,500 psi; MAWP row T 300 F, S 16,700 psi,
// 70 F, 16,700 psi.
TEST_F(BellowsRun, DefaultsUs) {
    Call a;
    design(a);
    const float t = stored(7);
    EXPECT_NEAR(t / 0.005f, std::round(t / 0.005f), 1e-3f) << t;
    EXPECT_GE(t, 0.005f);
    EXPECT_FLOAT_EQ(a.type, 3.0f);
    EXPECT_NEAR(stored(8), 3 * t, 1e-6f);
    EXPECT_NEAR(stored(10), 14 * t, 1e-5f);
    EXPECT_FLOAT_EQ(stored(4), 1.0f);
    EXPECT_FLOAT_EQ(stored(16), 2.0f);
    EXPECT_FLOAT_EQ(stored(17), 0.125f);
    EXPECT_NEAR(a.dj, 12.02f, 1e-5f);
    EXPECT_NEAR(ZOD(comp::kExpansionJoint), 12.75f, 1e-5f);
    EXPECT_NEAR(ZDIMH(comp::kExpansionJoint), 28 * t, 1e-5f);
    EXPECT_NEAR(stored(99), 28 * t, 1e-5f);
    EXPECT_NEAR(ZTKS(comp::kExpansionJoint), t, 1e-7f);
    EXPECT_NEAR(a.ri, 3.5f * t, 1e-6f);
    EXPECT_FLOAT_EQ(a.n, 1.0f);
    EXPECT_FLOAT_EQ(ZDIMC(comp::kBellows), 100.0f);
    EXPECT_FLOAT_EQ(stored(104), 100.0f);
    EXPECT_FLOAT_EQ(stored(119), 0.2f);
    EXPECT_FLOAT_EQ(stored(30), 70.0f);
    EXPECT_NEAR(stored(2), 28.3e6f, 10.0f);
    EXPECT_NEAR(stored(138), 57500.0f, 0.01f);
    EXPECT_GE(stored(94), 100.0f);  // the fatigue life reached
    EXPECT_FLOAT_EQ(a.k1, stored(105));
    EXPECT_FLOAT_EQ(ZDIMI(comp::kBellows), stored(94));
    EXPECT_FLOAT_EQ(ZDIMI(slot::kSupportDetails), 2.0f);
    EXPECT_FLOAT_EQ(MAWP_TABLE(117, 1), 300.0f);
    EXPECT_NEAR(MAWP_TABLE(117, 2), 16700.0f, 0.01f);
    EXPECT_FLOAT_EQ(MAWP_TABLE(117, 4), 70.0f);
    EXPECT_NEAR(MAWP_TABLE(117, 5), 16700.0f, 0.01f);
    EXPECT_FLOAT_EQ(CURRENT_COMPONENT(), 117.0f);
    EXPECT_EQ(count("Message,"), 0) << message_lines();
}

// The same bellows in SI: 273.05 mm x 9.271 mm (Db = 254.508 mm), 1.0342 MPa,
// 6.35 mm movement: t on the grid 0.1 + k 0.127 mm, r = 3t, q = 14t, w =
// 25.4 mm, Dj = 254.508 + 50.8 = 305.308 mm, tmax 5 mm; MAWP at 21.11 C, the
// room modulus at 20 C; S = 16.7 ksi x 6.894757 = 115.14 MPa, Eb = 28.3e6 psi
// = 195,122 MPa.
TEST_F(BellowsRun, DefaultsSi) {
    si_run();
    Call a;
    a.T = 148.9f;
    a.D = 273.05f;
    a.ts = 9.271f;
    a.movement = 6.35f;
    design(a);
    const float t = stored(7);
    const float steps = (t - 0.1f) / 0.127f;
    EXPECT_NEAR(steps, std::round(steps), 1e-3f) << t;
    EXPECT_NEAR(stored(8), 3 * t, 1e-5f);
    EXPECT_NEAR(stored(10), 14 * t, 1e-4f);
    EXPECT_NEAR(stored(4), 25.4f, 1e-4f);
    EXPECT_NEAR(a.dj, 305.308f, 1e-3f);
    EXPECT_NEAR(ZOD(comp::kExpansionJoint), 323.85f, 1e-3f);
    EXPECT_FLOAT_EQ(stored(119), 5.0f);
    EXPECT_FLOAT_EQ(stored(30), 20.0f);
    EXPECT_NEAR(MAWP_TABLE(117, 4), 20.0f, 0.001f);  // the shell side's test temperature, not 70 F as 21.1 C
    EXPECT_NEAR(stored(1), 115.14f, 0.05f);
    EXPECT_NEAR(stored(2), 195122.0f, 20.0f);
    EXPECT_GE(stored(94), 100.0f);
    EXPECT_EQ(count("Message,"), 0) << message_lines();
}

// A given ply (ZDIMC(comp::kExpansionJoint)) is only assessed: one pass even with an allowable
// of 1 and 10^9 cycles asked for; t, N = 2 and type 3 stay, no message.
TEST_F(BellowsRun, GivenPlyIsAssessedOnly) {
    struct Case {
        bool si;
        float ply, d, ts;
    } cases[] = {{false, 0.05f, 10.75f, 0.365f}, {true, 1.27f, 273.05f, 9.271f}};
    for (const Case& c : cases) {
        SetUp();
        if (c.si) si_run();
        ZDIMC(comp::kExpansionJoint) = c.ply;
        ZDIMC(comp::kBellows) = 1e9f;
        Call a;
        a.D = c.d;
        a.ts = c.ts;
        a.s = 1;
        design(a);
        EXPECT_FLOAT_EQ(stored(7), c.ply);
        EXPECT_FLOAT_EQ(stored(16), 2.0f);
        EXPECT_FLOAT_EQ(a.type, 3.0f);
        EXPECT_FLOAT_EQ(ZTYP(comp::kExpansionJoint), 0.0f);
        EXPECT_EQ(count("Message,"), 0) << message_lines();
    }
}

// 800 psi fails every unreinforced ply up to 0.2 in: the design moves to
// reinforced bellows, written as bellows code 93 with type 4 in ZDIMJ(comp::kJointPartB)
// and item 1377 = 4, the member of 1176 (Er 29.0e6 psi, Sr 20,000 psi).
TEST_F(BellowsRun, SwitchToReinforced) {
    SS_DESIGN_PRESSURE() = 800;
    Call a;
    design(a);
    EXPECT_FLOAT_EQ(a.type, 4.0f);
    EXPECT_FLOAT_EQ(ZTYP(comp::kExpansionJoint), 93.0f);
    EXPECT_FLOAT_EQ(ZDIMJ(comp::kJointPartB), 4.0f);
    EXPECT_FLOAT_EQ(RAW_INPUT(1377), 4.0f);
    EXPECT_FLOAT_EQ(stored(102), 4.0f);
    EXPECT_FLOAT_EQ(a.matr, 1176.0f);
    EXPECT_FLOAT_EQ(stored(63), 1176.0f);
    EXPECT_NEAR(stored(3), 29.0e6f, 10.0f);
    EXPECT_NEAR(stored(101), 20000.0f, 0.01f);
    EXPECT_FLOAT_EQ(a.k1, stored(106));  // the reinforced spring rate governs
    EXPECT_EQ(count("Message,"), 0) << message_lines();
}

// A reinforcing-member area is stored as given only when the input gives
// one (item 1720): a value an earlier calculation left in word 181 of the
// work area is not stored as a given area, which the report would show in
// place of the computed one.
TEST_F(BellowsRun, GivenMemberAreaOnlyFromTheInput) {
    for (float given : {0.0f, 0.75f}) {
        SetUp();
        SS_DESIGN_PRESSURE() = 800;
        RAW_INPUT(1720) = given;
        COMPONENT_WORKAREA(181) = 125722.3f;
        Call a;
        design(a);
        EXPECT_FLOAT_EQ(stored(102), 4.0f) << given;
        EXPECT_FLOAT_EQ(stored(181), given) << given;
        RAW_INPUT(1720) = 0.0f;
    }
}

// The same joint with its type fixed by the input stays unreinforced and is
// stored failing at the largest ply (0.2 in, or the last grid step below it)
// with warning 2023.
TEST_F(BellowsRun, FixedTypeStoredFailingWithWarning) {
    SS_DESIGN_PRESSURE() = 800;
    INPUT_SPECIFIED(1377) = 1;
    Call a;
    design(a);
    EXPECT_FLOAT_EQ(a.type, 3.0f);
    EXPECT_FLOAT_EQ(ZTYP(comp::kExpansionJoint), 0.0f);
    EXPECT_GT(stored(7), 0.1949f);
    EXPECT_LE(stored(7), 0.2f);
    EXPECT_EQ(count("Message,Warning;2023;117;0.2"), 1) << message_lines();
    EXPECT_EQ(count("Message,Warning;2023;117;0.19"), 0) << message_lines();
}

// 900 psi fails unreinforced and reinforced bellows: toroidal, code 96,
// ZDIMJ(comp::kJointPartB) 6, item 1377 = 5; the collar takes the shell's 0.5 in, 1 in
// long, of 1176. With the ply t reached: rt = 1.375 in, rir = 3t, q = 6 rt =
// 8.25 in; Dm = Db + 2t + 4 rir + 2 rt, OD = Dm + 2 rt (Db = 10.02 in), w =
// (OD - 10.75)/2, Dj = (Db + 2t + 4 rir + 4 rt) - 2t. At t = 0.115 in: Dm =
// 14.38 in, OD = 17.13 in, w = 3.19 in, Dj = 16.9 in.
TEST_F(BellowsRun, SwitchToToroidal) {
    SS_DESIGN_PRESSURE() = 900;
    ZTKS(comp::kShell) = 0.5f;
    Call a;
    design(a);
    EXPECT_FLOAT_EQ(a.type, 6.0f);
    EXPECT_FLOAT_EQ(ZTYP(comp::kExpansionJoint), 96.0f);
    EXPECT_FLOAT_EQ(ZDIMJ(comp::kJointPartB), 6.0f);
    EXPECT_FLOAT_EQ(RAW_INPUT(1377), 5.0f);
    const float t = stored(7);
    EXPECT_NEAR(stored(10), 8.25f, 1e-5f);
    const float od = 10.02f + 2 * t + 12 * t + 2.75f + 2.75f;
    EXPECT_NEAR(ZOD(comp::kExpansionJoint), od, 1e-4f) << t;
    EXPECT_NEAR(stored(4), (od - 10.75f) / 2, 1e-4f);
    EXPECT_NEAR(a.dj, od - 2 * t, 1e-4f);
    EXPECT_FLOAT_EQ(a.tc, 0.5f);
    EXPECT_FLOAT_EQ(stored(114), 1.0f);
    EXPECT_FLOAT_EQ(a.matc, 1176.0f);
    EXPECT_FLOAT_EQ(ZARR16(comp::kBellows), 1.375f);
    EXPECT_EQ(count("Message,"), 0) << message_lines();
}

// Without a collar (no shell thickness to take) the toroidal bellows still
// fails at 0.2 in: stored with warning 2023.
TEST_F(BellowsRun, ToroidalFailingAtLargestPly) {
    SS_DESIGN_PRESSURE() = 900;
    Call a;
    design(a);
    EXPECT_FLOAT_EQ(a.type, 6.0f);
    EXPECT_NEAR(stored(7), 0.2f, 1e-5f);
    EXPECT_EQ(count("Message,Warning;2023;117;0.200000; 0;0.200000"), 1) << message_lines();
}

// Two plies failing at 0.2 in (n t = 0.4 in > 0.2 in) grow the toroidal
// collar by 1/16 in per round; no collar relieves an allowable of 100 psi, so
// the growth stops after 50 rounds: tc = 0.5 + 50/16 = 3.625 in, message 2002
// with loop 43 and limit 50.
TEST_F(BellowsRun, ToroidalCollarGrowthBounded) {
    SS_DESIGN_PRESSURE() = 150;
    ZTKS(comp::kShell) = 0.5f;
    Call a;
    a.n = 2;
    a.s = 100;
    design(a);
    EXPECT_FLOAT_EQ(a.type, 6.0f);
    EXPECT_NEAR(a.tc, 3.625f, 1e-5f);
    EXPECT_EQ(count("Message,Error;2002;117;43.000000; 0;50.000000"), 1) << message_lines();
    EXPECT_EQ(count("Message,Warning;2023;117;"), 1) << message_lines();
}

// Fatigue: 600 psi and 0.5 in movement need a third convolution (length
// 3q); the same ply with two convolutions gives fewer than the 100 cycles.
TEST_F(BellowsRun, FatigueAddsConvolutions) {
    SS_DESIGN_PRESSURE() = 600;
    Call a;
    a.movement = 0.5f;
    design(a);
    const float t = stored(7), q = stored(10);
    EXPECT_FLOAT_EQ(stored(16), 3.0f);
    EXPECT_NEAR(ZDIMH(comp::kExpansionJoint), 3 * q, 1e-5f);
    EXPECT_GE(stored(94), 100.0f);
    SetUp();
    SS_DESIGN_PRESSURE() = 600;
    ZDIMC(comp::kExpansionJoint) = t;
    Call two;
    two.movement = 0.5f;
    two.N = 2;
    design(two);
    EXPECT_LT(stored(94), 100.0f);
}

// A life that no design reaches (10^9 cycles, type fixed): N grows while
// (N + 1) q <= 3 Db at every ply, the ply to its largest; the last design
// has N = floor(3 Db / q) with q = 14 t and Db = 10.02 in, and warning 2023.
TEST_F(BellowsRun, FatigueShortfallEndsAtLargestPly) {
    ZDIMC(comp::kBellows) = 1e9f;
    INPUT_SPECIFIED(1377) = 1;
    Call a;
    design(a);
    const float t = stored(7), q = stored(10);
    EXPECT_GT(t, 0.1949f);
    EXPECT_NEAR(q, 14 * t, 1e-5f);
    EXPECT_FLOAT_EQ(stored(16), std::floor(3 * 10.02f / q));
    EXPECT_EQ(count("Message,Warning;2023;117;"), 1) << message_lines();
}

// A given bellows length fixes the pitch: 200 mm over N = 2 with t = 1 mm
// gives q = 100 mm and r = (100 - 2)/4 = 24.5 mm; the length stays 200 mm.
TEST_F(BellowsRun, GivenLengthSetsPitch) {
    si_run();
    ZDIMD(comp::kExpansionJoint) = 200;
    ZDIMC(comp::kExpansionJoint) = 1;
    Call a;
    a.D = 273.05f;
    a.ts = 9.271f;
    design(a);
    EXPECT_NEAR(stored(10), 100.0f, 1e-4f);
    EXPECT_NEAR(stored(8), 24.5f, 1e-4f);
    EXPECT_NEAR(a.ri, 25.0f, 1e-4f);
    EXPECT_FLOAT_EQ(stored(99), 200.0f);
    EXPECT_FLOAT_EQ(ZDIMH(comp::kExpansionJoint), 200.0f);
}

// Joint diameter with the outside diameter known (12.75 in on 10.75 in: w =
// 1 in, written back to argument 8), t = 0.02 in: OD - 2t = 12.71 in; with
// input item 1399 positive Db + 2w = 10.02 + 2 = 12.02 in.
TEST_F(BellowsRun, JointDiameter) {
    struct Case {
        float item1399, dj;
    } cases[] = {{0, 12.71f}, {1, 12.02f}};
    for (const Case& c : cases) {
        SetUp();
        RAW_INPUT(1399) = c.item1399;
        ZDIMC(comp::kExpansionJoint) = 0.02f;
        Call a;
        a.od = 12.75f;
        design(a);
        EXPECT_FLOAT_EQ(a.w, 1.0f);
        EXPECT_NEAR(a.dj, c.dj, 1e-5f) << c.item1399;
    }
}

// Design temperature above the bellows material's limit (800 F, 425 C):
// warning 943 with T and the limit.
TEST_F(BellowsRun, TemperatureLimit) {
    struct Case {
        bool si;
        float T;
        const char* line;
        int count;
    } cases[] = {{false, 810, "Message,Warning; 943;117;810.000000; 0;800.000000", 1},
                 {false, 790, "Message,Warning; 943", 0},
                 {true, 440, "Message,Warning; 943;117;440.000000; 0;425.000000", 1},
                 {true, 420, "Message,Warning; 943", 0}};
    for (const Case& c : cases) {
        SetUp();
        if (c.si) si_run();
        ZDIMC(comp::kExpansionJoint) = c.si ? 1.0f : 0.04f;
        Call a;
        a.T = c.T;
        if (c.si) a.D = 273.05f, a.ts = 9.271f;
        const int before = count(c.line);  // the run's results file gathers every case
        design(a);
        EXPECT_EQ(count(c.line) - before, c.count) << c.T << "\n" << message_lines();
        // The page's mark comes from the same decision, on the values kept.
        const BellowsTemperatureCheckBlock& k = BELLOWS_TEMPERATURE_CHECK;
        EXPECT_TRUE(k.checked);
        EXPECT_FLOAT_EQ(k.temperature, c.T);
        EXPECT_FLOAT_EQ(k.limit, c.si ? 425.0f : 800.0f);
        EXPECT_EQ(bellows_temperature_check(k.temperature, k.limit) == CheckOutcome::kFailed, c.count == 1) << c.T;
    }
}

// The pressure of the caller when positive, else the shell side's (150 psi);
// spring rates given by the user come back as given.
TEST_F(BellowsRun, PressureAndGivenRates) {
    struct Case {
        float p, expected;
    } cases[] = {{300, 300}, {0, 150}};
    for (const Case& c : cases) {
        SetUp();
        ZDIMC(comp::kExpansionJoint) = 0.04f;
        Call a;
        a.p = c.p;
        a.k1given = 5000;
        a.k2given = 6000;
        design(a);
        EXPECT_FLOAT_EQ(stored(9), c.expected);
        EXPECT_FLOAT_EQ(a.k1, 5000.0f);
        EXPECT_FLOAT_EQ(a.k2, 6000.0f);
        EXPECT_FLOAT_EQ(stored(92), 5000.0f);
        EXPECT_FLOAT_EQ(stored(93), 6000.0f);
    }
}

// Joint type 7 has no Appendix 26 rule: stored once at the start ply
// (0.005 in) with N = 2, not switched, with warning 2023.
TEST_F(BellowsRun, TypeWithoutRule) {
    Call a;
    a.type = 7;
    design(a);
    EXPECT_FLOAT_EQ(a.type, 7.0f);
    EXPECT_FLOAT_EQ(stored(7), 0.005f);
    EXPECT_FLOAT_EQ(stored(16), 2.0f);
    EXPECT_FLOAT_EQ(ZTYP(comp::kExpansionJoint), 0.0f);
    EXPECT_EQ(count("Message,Warning;2023;117;0.005000"), 1) << message_lines();
}

}  // namespace
