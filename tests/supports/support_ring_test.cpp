// Support ring of a vertical vessel: the section properties of the four
// cross-section types, the limit-load check (continuous and discrete
// supports, stiffeners, flags, the support section) and the sizing passes
// with their defaults and warnings, in SI and US customary runs.
#include <cmath>
#include <cstdio>
#include <string>

#include "common/trace_control.h"
#include "example_run.h"
#include "common/component_store.h"
#include "support_fixture.h"
#include "supports/support_ring.h"
#include "supports/support_ring_check.h"

namespace {

using support_test::SupportRun;

constexpr float kPi = 3.1415925f;

// A' = 50, B' = 80, s = 6, p2 = 8, p3 = 10 (hand calculations beside each row).
TEST(RingSection, KindsOfTheFourTypes) {
    struct Case {
        std::int64_t kind, type;
        float expected;
    };
    const Case cases[] = {
        {1, 1, 39583.33f},  // L = 80, t = 50: 80 * 2500/4 - 125000/12
        {2, 1, 80000.0f},   // 50 * 80^2 / 4
        {3, 1, 80000.0f},
        {4, 1, 25.0f},      // 50 / 2
        {5, 1, 4000.0f},    // 50 * 80
        {1, 2, 24000.0f},   // 50 * 80 * min(6, 8, 10)
        {2, 2, 52800.0f},   // 6*50*80 + 18 * 6400/4
        {3, 2, 720.0f},     // 18 * 80 / 2
        {4, 2, 27.7778f},   // 50 * 10 / 18
        {5, 2, 1932.0f},    // 18*80 + 2*6*(50 - 4 - 5)
        {1, 3, 2180.0f},    // 36*50/2 + 64*80/4
        {2, 3, 36800.0f},   // 24000 + 8 * 6400/4
        {3, 3, 320.0f},     // 8 * 80 / 2
        {4, 3, 0.0f},
        {5, 3, 1192.0f},    // 640 + 12 * 46
        {1, 4, 1730.0f},    // 36*50/4 + 64*80/4
        {2, 4, 66821.9f},   // b = 300 + 640 = 940: 6*6400*(4*6*50*940 + 64*6400) / 940^2
        {3, 4, 320.0f},
        {5, 4, 916.0f},     // 640 + 6 * 46
        {6, 1, 0.0f},       // no such kind
        {2, 5, 0.0f},       // no such type
    };
    for (const Case& c : cases)
        EXPECT_NEAR(B_RINGSEC(c.kind, c.type, 80.0f, 50.0f, 6.0f, 8.0f, 10.0f), c.expected,
                    1e-4f * std::fabs(c.expected) + 1e-4f)
            << c.kind << "/" << c.type;
}

// One trial of the check, its section read back.
struct Trial {
    float type = 1, q = 0, s = 138, e = 200000, t = 100, p = 0, nu = 1;
    float a = 60, b = 60, h = 0, w = 0, web = 0, p2 = 0, p3 = 0, g = 0;
    float di = 1000, d_out = 1000, dz = 1060, n = 0, nb = 0;
};

class RingCheck : public SupportRun {
protected:
    RingFlags run(const Trial& x) {
        RingFlags flags{};
        const float weight = 1.0f, recorded = 2.0f, moment = 3.0f;
        B_VSRSTR({.type = x.type, .load = x.q, .stress = x.s, .modulus = x.e, .temperature = x.t, .pressure = x.p,
                  .divisor = x.nu, .height = x.a, .width = x.b, .stiffener_length = x.h, .stiffener_width = x.w,
                  .web = x.web, .plate2 = x.p2, .plate3 = x.p3, .stiffener_thickness = x.g, .inside_diameter = x.di,
                  .outside_diameter = x.d_out, .support_diameter = x.dz, .supports = x.n, .stiffeners = x.nb,
                  .weight = weight, .recorded = recorded, .moment = moment, .flags = flags});
        std::int64_t not_stored = 0;
        DSKIO(store::kRead, 0, 0, 47, not_stored);
        EXPECT_EQ(not_stored, 0);
        return flags;
    }
    static float word(int w) { return COMPONENT_WORKAREA(w); }
    static int raised(const RingFlags& f) {
        int mask = 0;
        for (int i = 1; i <= 9; ++i)
            if (f(i)) mask |= 1 << (i - 1);
        return mask;
    }
};

// Solid ring on a continuous support circle through its centroid (rho1 = 0):
// Fa = 4 pi Mp / (rho1 - rho2) / D1 = pi sigma_a A B; M1 = -rho2 Q D1 / (4 pi).
// SI: Do 1000, A = B = 60, S 138, nu 1: F 3600, Mp 138 * 60 * 60^2/4 = 7.452e6,
// D1 1120, Dc 1060, rho2 = -60/1120 = -0.053571, Fa = pi*138*3600 = 1,560,743,
// M1 = 0.053571 * 500000 * 1120 / (4 pi) = 2,387,324.
// US: Do 40, A = B = 2.5, S 20000, W 100000: Fa = pi*20000*6.25 = 392,699,
// D1 45, rho2 = -2.5/45: M1 = 250000 / (4 pi) = 19,894.4.
TEST_F(RingCheck, ContinuousSolidRingInSiAndUs) {
    struct Case {
        float d, ab, s, q, mp, rho2, fa, m1;
    };
    const Case cases[] = {
        {1000, 60, 138, 500000, 7.452e6f, -0.053571f, 1560743.0f, 2387324.0f},
        {40, 2.5f, 20000, 100000, 78125.0f, -0.055556f, 392699.0f, 19894.4f},
    };
    for (const Case& c : cases) {
        Trial x;
        x.d_out = x.di = c.d;
        x.a = x.b = c.ab;
        x.s = c.s;
        x.q = c.q;
        x.dz = c.d + c.ab;  // offset B/2
        EXPECT_EQ(raised(run(x)), 0) << c.d;
        EXPECT_NEAR(word(26), c.ab * c.ab, 1e-3f);
        EXPECT_NEAR(word(27), c.s, 1e-3f);
        EXPECT_NEAR(word(32), c.mp, 1e-5f * c.mp);
        EXPECT_NEAR(word(41), 0.0f, 1e-6f);
        EXPECT_NEAR(word(42), c.rho2, 1e-5f);
        EXPECT_NEAR(word(38), c.fa, 1e-5f * c.fa);
        EXPECT_NEAR(word(45), c.m1, 1e-5f * c.m1);
        EXPECT_EQ(word(46), 0.0f);
        EXPECT_EQ(word(47), 0.0f);
        EXPECT_EQ(word(8), c.ab);          // words 1-19: the arguments but T
        EXPECT_EQ(word(17), c.d + c.ab);   // Dz
        EXPECT_EQ(word(61), 1.0f);  // W, X, M recorded
        EXPECT_EQ(word(63), 3.0f);
    }
}

// Q above Fa raises flag 1 (and M1 above Mp flag 2); a support circle far
// from the centroid raises flag 8.
TEST_F(RingCheck, StrengthAndLeverFlags) {
    Trial x;
    x.q = 2.0e6f;  // Fa 1,560,743; M1 = 0.053571 * 2e6 * 1120 / (4 pi) = 9.55e6 > Mp 7.452e6
    EXPECT_EQ(raised(run(x)), 0b11);
    Trial far;
    far.q = 1000;
    far.dz = 1060 + 0.25f * 1120;  // rho1 = 0.25
    EXPECT_EQ(raised(run(far)) & (1 << 7), 1 << 7);
}

// Discrete supports: c1, c2 by count; F1 = (4 pi Mp / D1) / sqrt(c1^2 + c2^2 (Mp/Tp)^2).
// SI solid ring 60 x 60: Tp = 138 * (60*3600/4 - 60^3/12) = 4.968e6, Mp/Tp = 1.5;
// n = 3: 83,610.9 / sqrt(1.9^2 + 0.7^2 * 2.25) = 38,515.8; F2 = 2 * 138 * 54000.
// The scan runs to alpha1/2 (60 degrees for n = 3, 90 for n = 2).
// One support is checked as two (the formulas divide by sin(pi/n) and n^2 - 1).
TEST_F(RingCheck, DiscreteSupportsByCount) {
    struct Case {
        float n, c1, c2, last_angle_deg;
    };
    const Case cases[] = {{1, 1.8f, 1.1f, 90}, {2, 1.8f, 1.1f, 90}, {3, 1.9f, 0.7f, 60},
                          {4, 2.1f, 0.7f, 45}, {5, 2.1f, 0.7f, 36}, {6, 2.7f, 0.7f, 30},
                          {7, 2.7f, 0.7f, 180.0f / 7}, {8, 3.5f, 0.7f, 22.5f}, {12, 3.5f, 0.7f, 15}};
    for (const Case& c : cases) {
        Trial x;
        x.q = 1000;
        x.n = c.n;
        run(x);
        EXPECT_FLOAT_EQ(word(34), c.c1) << c.n;
        EXPECT_FLOAT_EQ(word(35), c.c2) << c.n;
        EXPECT_NEAR(word(31), 4.968e6f, 5.0f);
        EXPECT_NEAR(word(37), 1.4904e7f, 10.0f);
        const float half = std::max(c.n, 2.0f);
        EXPECT_NEAR(word(43), kPi / half, 1e-6f) << c.n;
        for (int w = 45; w <= 47; ++w) EXPECT_TRUE(std::isfinite(word(w)) && word(w) > 0.0f) << c.n << " " << w;
        for (int w = 48; w <= 50; ++w) EXPECT_LE(word(w), (std::ceil(c.last_angle_deg - 1e-3f) + 0.01f) * kPi / 180) << c.n;
        if (c.n == 3) {
            EXPECT_NEAR(word(36), 38515.8f, 1.0f);
            EXPECT_NEAR(word(38), 38515.8f, 1.0f);
        }
    }
}

// Box ring (type 2), w/h = 0.8: k = 6 (0.8 + 1/0.8)^2 = 25.215. Di 980, Do
// 1000, A = B = 80, s 6, p2 10, p3 6, g 8, 4 stiffeners, S 138, E 200000:
// eps = 1000*138/200000 = 0.69; h = 100, w = 80; x = (0.69/25.215)(100/80)^2
// = 0.042757, kappa = 1/sqrt(1 + x^2) = 0.999087, Fb = 138*100*8*kappa =
// 110,299; k2 24, web limit 10 sqrt(24/0.69) = 58.977, h/s = 16.667.
// A' = 74, B' = 80 + 5 - 3 = 82; F = 16*82 + 12*(74 - 8) = 2104;
// sigma_a = 138 (1 - p A' Di / (2 F 138)): p = 1 gives 138 - 72520/4208 = 120.766.
TEST_F(RingCheck, BoxRingStiffeners) {
    Trial x{.type = 2, .q = 100000, .p = 1, .a = 80, .b = 80, .h = 100, .w = 80, .web = 6, .p2 = 10, .p3 = 6,
            .g = 8, .di = 980, .nb = 4};
    const RingFlags f = run(x);
    EXPECT_NEAR(word(26), 2104.0f, 1e-3f);
    EXPECT_NEAR(word(27), 120.766f, 1e-3f);
    EXPECT_NEAR(word(52), 0.69f, 1e-6f);
    EXPECT_NEAR(word(53), 0.8f, 1e-6f);
    EXPECT_NEAR(word(54), 25.215f, 1e-4f);
    EXPECT_NEAR(word(55), 25000.0f, 1e-2f);
    EXPECT_NEAR(word(56), 0.999087f, 1e-5f);
    EXPECT_NEAR(word(57), 110299.0f, 2.0f);
    EXPECT_NEAR(word(60), 58.977f, 1e-3f);
    EXPECT_EQ(f(5), 0);
    EXPECT_EQ(f(6), 0);
    // Three stiffeners of 1 mm: Fs 33,333 > Fb = 138*100*1*kappa (kappa < 1).
    x.g = 1;
    x.nb = 3;
    EXPECT_EQ(run(x)(5), 1);
}

// Values the stiffener and web checks divide by: 0 leaves the check failed
// rather than dividing by zero; a solid ring never raises flags 5 and 6.
TEST_F(RingCheck, ZeroDivisorsLeaveTheFlagSet) {
    struct Case {
        const char* what;
        float h, g, e, web, nb;
        bool flag5, flag6;
    };
    const Case cases[] = {
        {"h", 0, 8, 200000, 6, 4, true, false},  {"g", 100, 0, 200000, 6, 4, true, false},
        {"E", 100, 8, 0, 6, 4, true, true},      {"nb", 100, 8, 200000, 6, 0, true, false},
    };
    for (const Case& c : cases) {
        const Trial x{.type = 3, .q = 1000, .e = c.e, .a = 80, .b = 80, .h = c.h, .w = 68, .web = c.web, .p2 = 10,
                      .g = c.g, .nb = c.nb};
        const RingFlags f = run(x);
        EXPECT_EQ(f(5) == 1, c.flag5) << c.what;
        EXPECT_EQ(f(6) == 1, c.flag6) << c.what;
        for (int w = 51; w <= 60; ++w) EXPECT_TRUE(std::isfinite(word(w))) << c.what << " " << w;
    }
    // Type 2 with no plates: F = 0 and Tp = 0 give flag 1, not a division.
    const Trial empty{.type = 2, .q = 1000, .a = 80, .b = 80, .h = 80, .w = 80, .g = 6, .n = 4, .nb = 4};
    EXPECT_EQ(run(empty)(1), 1);
    Trial solid;
    solid.q = 1000;
    solid.e = 0;
    const RingFlags f = run(solid);
    EXPECT_EQ(f(5) + f(6), 0);
}

// The section is created from the work area (the shell's section) at the
// first call and later calls rewrite only words 1-63 of its first record.
TEST_F(RingCheck, SectionCreatedFromTheShellOnce) {
    COMPONENT_WORKAREA_BLOCK = {};
    COMPONENT_WORKAREA(64) = 7.0f;
    COMPONENT_WORKAREA(100) = 9.0f;
    Trial x;
    x.q = 1000;
    run(x);
    EXPECT_EQ(word(64), 7.0f);
    EXPECT_EQ(word(100), 9.0f);
    const std::int64_t first = DSKIO_INDEX.first_record(47);
    EXPECT_EQ(DSKIO_INDEX.record_count(47), 1);
    COMPONENT_WORKAREA_BLOCK = {};
    x.a = 70;
    run(x);
    EXPECT_EQ(DSKIO_INDEX.first_record(47), first);
    EXPECT_EQ(word(7), 70.0f);
    EXPECT_EQ(word(64), 7.0f);
}

// BDVSRING on a 1000 mm (39.37 in) shell, 10 mm (0.3937 in) wall, ring
// material S = 138 N/mm2 (20,015 psi), E = 200,000 N/mm2 at 100 C.
class RingDesign : public SupportRun {
protected:
    void SetUp() override {
        SupportRun::SetUp();
        material_record::Record plate = make_record(1107, 2);
        plate.set(4, 51);
        plate.set(5, 1);
        set_curve(plate, 146, -30, 20, 100, 500, {138, 138, 138, 138, 138, 138});
        set_curve(plate, 231, -30, 20, 100, 500, {200, 200, 200, 200, 200, 200});  // kN/mm2
        asme_files({plate});
        vessel(2);
    }
    void vessel(float u) {
        units(u);
        conv = u == 1.0f ? 25.4f : 1.0f;
        ZTKS(slot::kShellSide) = u;
        RUN_CONTROL(rc::kRound1) = u == 1.0f ? 0.0625f : 1.0f;
        ZOD(comp::kShell) = 1000.0f / conv;
        ZTKS(comp::kShell) = 10.0f / conv;
        ZMAT(comp::kShell) = 1107;
        ZMAT(comp::kSupportA) = 1107;
        ZNO(slot::kShellSide) = 100;
        ZDIMC(slot::kExchanger) = 2;
        RAW_INPUT(1301) = 3;
    }
    int sent(int number) {
        char key[16];
        std::snprintf(key, sizeof key, ";%4d;", number);
        return count(key);
    }
    float stored(int w) {
        std::int64_t not_stored = 0;
        DSKIO(store::kRead, 0, 0, 47, not_stored);
        return COMPONENT_WORKAREA(w);
    }
    float conv = 1.0f;
};

// Defaults of a solid ring: 60 mm, in US runs 60 * 0.03937008 = 2.3622 in
// rounded up to 2.375 in. A light vessel passes at the first pass; the
// current component comes back, nothing is warned.
TEST_F(RingDesign, SolidRingDefaultsInSiAndUs) {
    for (float u : {2.0f, 1.0f}) {
        vessel(u);
        RAW_INPUT(1359) = 1;
        ZDIMA(slot::kExchanger) = u == 1.0f ? 2000.0f : 10000.0f;
        CURRENT_COMPONENT() = 7;
        BDVSRING();
        EXPECT_EQ(CURRENT_COMPONENT(), 7.0f);
        const float expected = u == 1.0f ? 2.375f : 60.0f;
        EXPECT_FLOAT_EQ(ZOD(slot::kSupportDetails), expected) << u;
        EXPECT_FLOAT_EQ(ZNO(slot::kSupportDetails), expected) << u;
        EXPECT_EQ(ZDIMB(slot::kSupportDetails), 0.0f);
        EXPECT_FLOAT_EQ(stored(2), ZDIMA(slot::kExchanger));  // Q = W with M = 0
        EXPECT_FLOAT_EQ(stored(6), 1.0f);                      // divisor under design code 1
    }
    for (int m = 472; m <= 480; ++m) EXPECT_EQ(sent(m), 0) << m;
}

// A type-1 ring with A and B given that fails stops after the first pass:
// its dimensions stay and flags 1 and 2 become warnings 472 and 473.
// Other design codes divide by 2.
TEST_F(RingDesign, GivenSolidRingStopsAndWarns) {
    RAW_INPUT(1359) = 1;
    RAW_INPUT(1361) = 60;
    RAW_INPUT(1360) = 60;
    DESIGN_CODE() = 2;
    ZDIMA(slot::kExchanger) = 2.0e6f;
    BDVSRING();
    EXPECT_EQ(ZOD(slot::kSupportDetails), 60.0f);
    EXPECT_EQ(ZNO(slot::kSupportDetails), 60.0f);
    EXPECT_FLOAT_EQ(stored(6), 2.0f);
    EXPECT_EQ(sent(472), 1);
    EXPECT_EQ(sent(473), 1);
    EXPECT_EQ(count("Message,Warning; 472;125;"), 1) << message_lines();
    // Open dimensions grow by the first increment until the ring holds.
    RAW_INPUT(1361) = 0;
    RAW_INPUT(1360) = 0;
    ZDIMA(slot::kExchanger) = 1.0e6f;  // needs pi*69*A*B >= 1e6 -> A = B >= 69 mm
    BDVSRING();
    EXPECT_GE(ZOD(slot::kSupportDetails), 68.0f);
    EXPECT_GE(kPi * 69.0f * ZOD(slot::kSupportDetails) * ZNO(slot::kSupportDetails), 1.0e6f);
    EXPECT_LT(kPi * 69.0f * (ZOD(slot::kSupportDetails) - 1) * (ZNO(slot::kSupportDetails) - 1), 1.0e6f);
}

// Box-ring defaults in a US run: 80 mm * 0.03937008 = 3.1496 in -> 3.1875 in,
// 6 mm -> 0.2362 -> 0.25 in, four stiffeners; p2 the corroded wall 0.3937 in.
TEST_F(RingDesign, BoxRingDefaultsInUs) {
    vessel(1);
    RAW_INPUT(1359) = 2;
    ZDIMA(slot::kExchanger) = 2000;
    BDVSRING();
    EXPECT_FLOAT_EQ(ZOD(slot::kSupportDetails), 3.1875f);
    EXPECT_FLOAT_EQ(ZNO(slot::kSupportDetails), 3.1875f);
    EXPECT_FLOAT_EQ(ZTKS(comp::kSupportA), 0.25f);
    EXPECT_FLOAT_EQ(ZDIMC(slot::kSupportDetails), 0.25f);
    EXPECT_EQ(ZDIMB(slot::kSupportDetails), 4.0f);
    EXPECT_NEAR(ZDIMJ(comp::kRearHeadCover), 10.0f / 25.4f, 1e-6f);
    EXPECT_FLOAT_EQ(stored(13), 0.25f);  // p3
    for (int m = 472; m <= 480; ++m) EXPECT_EQ(sent(m), 0) << m;
}

// A box ring whose strength fails grows s and p3 by one increment each per
// pass from their common 6 mm default, with A and B kept at 8 s or more.
TEST_F(RingDesign, BoxRingGrowsWebAndSecondPlate) {
    RAW_INPUT(1359) = 2;
    ZDIMA(slot::kExchanger) = 3.0e6f;
    BDVSRING();
    const float web = ZTKS(comp::kSupportA);
    EXPECT_GT(web, 6.0f);
    EXPECT_EQ(stored(13), web);  // p3 grew with s
    EXPECT_GE(ZNO(slot::kSupportDetails), 8.0f * web);
    EXPECT_GE(ZOD(slot::kSupportDetails), 8.0f * web);
}

// Box ring with every dimension given but its stiffener count, and 1 mm
// stiffeners too thin to carry Q/nb: nb goes 4, 6, 8 and stops, flag 5
// warned (476). Defaults of the box ring: p2 takes the corroded shell wall.
TEST_F(RingDesign, StiffenersAreAddedInPairsUpToEight) {
    RAW_INPUT(1359) = 2;
    RAW_INPUT(1361) = 80;
    RAW_INPUT(1360) = 80;
    RAW_INPUT(1362) = 6;
    RAW_INPUT(1364) = 6;
    RAW_INPUT(1368) = 1;
    ZDIMA(slot::kExchanger) = 200000;
    BDVSRING();
    EXPECT_EQ(ZDIMB(slot::kSupportDetails), 8.0f);
    EXPECT_EQ(ZDIMC(slot::kSupportDetails), 1.0f);
    EXPECT_EQ(ZDIMJ(comp::kRearHeadCover), 10.0f);   // p2 = tc
    EXPECT_EQ(ZTKS(comp::kSupportA), 6.0f);
    EXPECT_EQ(stored(9), 74.0f);  // h = B - p3
    EXPECT_EQ(stored(10), 68.0f); // w = A - 2 s
    EXPECT_EQ(sent(476), 1);
    EXPECT_EQ(sent(472), 0);
}

TEST_F(RingDesign, TheTraceLine) {
    RAW_INPUT(1359) = 1;
    ZDIMA(slot::kExchanger) = 1000;
    TRACE_CONTROL.set_word(1, "TRAC");
    BDVSRING();
    TRACE_CONTROL.set_word(1, "    ");
    int found = 0;
    for (const std::string& l : host_texts(HOST_CONSOLE))
        if (l == "+++ Enter BDVSRING +++") ++found;
    EXPECT_EQ(found, 1);
}

// The shipped BEM exchanger (24 in shell) standing vertical on a support
// ring (item 1301 = 3, type 4 by default): the design run goes through the
// ring sizing, section 47 is the ring's one record, the ring dimensions are
// set and no loop limit is hit.
class RingExample : public DesignRunTest {};

TEST_F(RingExample, TheBemExchangerStandsOnASupportRing) {
    RunFolders f;
    stage_design_tables(f);
    std::string text = example_text("BEM_CS");
    const std::string after = "\"[Input-Scalar]\",\"\",\"\",\"\",0,0\n";
    const std::size_t at = text.find(after);
    ASSERT_NE(at, std::string::npos);
    text.insert(at + after.size(),
                "\"Layout\",\"2 vertical\",\"\",\"1\",209,2\n\"Support\",\"3 ring\",\"\",\"1\",1301,3\n");
    write_file(f.work + "BEM_CS.ZTT", text);
    const std::string results = read_file(run_design(f, "BEM_CS"));
    EXPECT_EQ(ZDIMC(slot::kExchanger), 2.0f);
    EXPECT_EQ(RAW_INPUT(1301), 3.0f);
    EXPECT_EQ(DSKIO_INDEX.record_count(47), 1);
    // Type 4 defaults in inches: 80 mm -> 3.1496 -> 3.1875 at least, 6 mm -> 0.25.
    EXPECT_GE(ZOD(slot::kSupportDetails), 3.1875f);
    EXPECT_GE(ZNO(slot::kSupportDetails), 3.1875f);
    EXPECT_GE(ZTKS(comp::kSupportA), 0.25f);
    EXPECT_EQ(ZDIMB(slot::kSupportDetails), 4.0f);
    EXPECT_EQ(results.find("Message,Error;2002;"), std::string::npos) << results;
}

}  // namespace
