// The floating-head joint: pressure forces on the cover's flange in both unit
// systems (the pressure taken times 10 and every force divided by 40, 20 or
// 10), the clearance to the shell, the rounding of the pull-through kind, the
// bolt search with given sizes and counts, the ring thickness with a fixed
// start, and the bounds of searches that cannot succeed.
#include <cmath>
#include <string>
#include <vector>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/floating_head_blocks.h"
#include "common/io_units.h"
#include "services/file_units.h"
#include "flanges/floating_head_flange.h"
#include "flanges/gasket_bolts.h"
#include "materials/lookup_fixture.h"

namespace {

namespace mr = material_record;

constexpr float kFlange = 1901, kBolts = 1902, kCover = 1903, kRing = 1904, kWeak = 1905, kGasket = 3312;

// A record of `units` (1: F, ksi, 10^6 psi; 2: C, N/mm2, kN/mm2) whose
// allowable is `cold` at the first point (20 C or 70 F) and `hot` from the
// second (100 C or 200 F) up; flat modulus.
mr::Record metal(float material, int units, float cold, float hot, float modulus) {
    mr::Record r = make_record(static_cast<int>(material), units);
    r.set(4, 51);
    r.set(5, 1);
    const bool si = units == 2;
    const float first = si ? 20.0f : 70.0f, step = si ? 80.0f : 130.0f;
    std::vector<float> allowable(6, hot), moduli(6, modulus);
    allowable[0] = cold;
    set_curve(r, 146, si ? -30.0f : -20.0f, first, step, first + 5.0f * step, allowable);
    set_curve(r, 181, si ? -30.0f : -20.0f, first, step, first + 5.0f * step, std::vector<float>(6, 1.5f * cold));
    set_curve(r, 231, si ? -30.0f : -20.0f, first, step, first + 5.0f * step, moduli);
    return r;
}

// A gasket whose k0 KD per unit width is 22 N/mm2 and k1 per unit width
// `k1_per_width` (kind 2: the plain factors).
mr::Record gasket(float material, float k1_per_width) {
    mr::Record r = make_record(static_cast<int>(material), 2);
    r.set(37, 22);
    r.set(38, k1_per_width);
    r.set(39, 22);
    r.set(40, k1_per_width);
    r.set(41, 3);
    r.set(42, 2);
    return r;
}

class FloatingHeadJoint : public lookup_test::LookupRun {
protected:
    void SetUp() override {
        LookupRun::SetUp();
        for (std::int64_t word = 1; word <= kIoUnitWords; ++word) IO_UNITS(word) = 50 + word;
        units(true);
    }
    void TearDown() override {
        COMPONENT_RECORD_BLOCK = {};
        LookupRun::TearDown();
        close_all_units();
    }

    // SI: flange and cover 160/120 N/mm2, bolts 180/140, ring 160/120,
    // E 190000. US: 22/20 ksi, bolts 25/25 ksi, E 28.3e6 psi.
    void units(bool si, float k1_per_width = 1.0f) {
        const int u = si ? 2 : 1;
        lookup_test::use_units(static_cast<float>(u));
        UNIT_SYSTEM_SLOT() = static_cast<float>(u);
        RUN_CONTROL(rc::kRound1) = si ? 1.0f : 0.0625f;
        RUN_CONTROL(rc::kRound21) = si ? 12.0f : 0.5f;
        STANDARD_LENGTH_FACTOR() = 1;
        RUN_CONTROL(100 + 70) = 0;
        const float E = si ? 190 : 28.3f;
        asme_files({metal(kFlange, u, si ? 160 : 22, si ? 120 : 20, E), metal(kBolts, u, si ? 180 : 25, si ? 140 : 25, E),
                    metal(kCover, u, si ? 160 : 22, si ? 120 : 20, E), metal(kRing, u, si ? 160 : 22, si ? 120 : 20, E),
                    metal(kWeak, u, 0.01f, 0.01f, E)});
        write_pair(run.root.dir(), "N_QELI", "N_QELP", {gasket(kGasket, k1_per_width)});
        input = {};
        cover = {};
        aux = {};
        input(fhi::kShellPressure) = si ? 0.5f : 75.0f;
        input(fhi::kTubePressure) = si ? 1.0f : 150.0f;
        input(fhi::kShellTemperature) = input(fhi::kTubeTemperature) = si ? 100.0f : 200.0f;
        input(fhi::kBoltMaterial) = kBolts;
        input(fhi::kFlangeMaterial) = kFlange;
        input(fhi::kBackingRingMaterial) = kRing;
        input(fhi::kCoverMaterial) = kCover;
        input(fhi::kGasketMaterial) = kGasket;
        input(fhi::kShellOutsideDiameter) = si ? 900.0f : 36.0f;
        input(fhi::kShellThickness) = si ? 10.0f : 0.375f;
        input(fhi::kTemaClass) = 1;
        input(fhi::kKind) = 5;
        input(fhi::kShellCorrosion) = input(fhi::kTubeCorrosion) = si ? 1.5f : 0.0625f;
        input(fhi::kSafetyFactor) = 1.5f;
        input(fhi::kBoltKind) = 1;
    }
    float design() {
        COMPONENT_RECORD_BLOCK = {};
        float A = 0.0f;
        B_IFHDES(input, A, cover, aux);
        return A;
    }
    static float rec(int record, int word) { return COMPONENT_RECORD((record - 1) * 100 + word); }

    FloatingHeadInput input;
    FloatingHeadCoverResult cover;
    FloatingHeadAuxResult aux;
};

// The pressure forces on the floating head, each rounded up to a whole unit
// (the pressure times 10 in every unit system, divided by 40, 20, 10):
// F_D = p pi B^2/4, F_T = p pi (G^2 - B^2)/4, F_G = p pi G 1.2 k1,
// F_r = (p/2) pi B sqrt(L^2 - B^2/4).
// SI 1.0 N/mm2, B 800, G 830, L 640, k1 11 mm: 502656, 38407, 34420, 627818 N.
// US 150 psi, B 31.5, G 32.68, L 25.2, k1 0.433 in: 116897, 8923, 8002,
// 146005 lbf (ten times these with the divisors 4, 2, 1 of a US run).
TEST_F(FloatingHeadJoint, PressureForces) {
    const struct {
        bool si;
        float B, D_g, b, L, k1_per_width, F_D, F_T, F_G, F_r;
    } cases[] = {
        {true, 800, 845, 15, 640, 11.0f / 15.0f, 502656, 38407, 34420, 627818},
        {false, 31.5f, 33.18f, 0.5f, 25.2f, 0.866f, 116897, 8923, 8002, 146005},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.si ? "SI" : "US");
        units(c.si, c.k1_per_width);
        input(fhi::kInsideDiameterGiven) = c.B;
        input(fhi::kGasketOutsideDiameterGiven) = c.D_g;
        input(fhi::kGasketWidthGiven) = c.b;
        input(fhi::kDishRadiusGiven) = c.L;
        design();
        EXPECT_FLOAT_EQ(rec(2, 77), c.B);
        EXPECT_NEAR(rec(2, 79), c.D_g - c.b, 1e-4f);
        EXPECT_FLOAT_EQ(rec(2, 21), c.L);
        EXPECT_EQ(rec(2, 86), c.F_D);
        EXPECT_EQ(rec(2, 87), c.F_T);
        EXPECT_EQ(rec(2, 88), c.F_G);
        EXPECT_EQ(rec(2, 89), c.F_r);
        EXPECT_EQ(rec(2, 90), c.F_D + c.F_T + c.F_G);
        // The test case: 1.3 times the concave pressure.
        EXPECT_NEAR(rec(2, 96), std::ceil(1.3f * c.F_D), 2.0f);
    }
}

// The largest flange that passes the shell: clearance 1/4 in, 3/8 in above
// a 24 in shell, 1/2 in above 48 in, the rest rounded down to 1/16 in; the
// gasket of the kind with a backing ring reaches out to it.
TEST_F(FloatingHeadJoint, ShellClearance) {
    const struct {
        float D_o, D_max;
    } cases[] = {{24.0f, 23.75f}, {24.01f, 23.625f}, {48.0f, 47.625f}, {48.01f, 47.5f}};
    for (const auto& c : cases) {
        units(false);
        input(fhi::kShellOutsideDiameter) = c.D_o;
        input(fhi::kShellThickness) = 0;
        design();
        EXPECT_FLOAT_EQ(rec(1, 8), c.D_max) << c.D_o;
    }
}

// Bolt circles rounded to 4 mm (settings word 70): the pull-through kind in
// SI rounds down, C = D_max - 2E = 593 - 38 = 555 -> 552 mm, and its flange
// is D_max; the kind with a backing ring rounds up, C = D_max + 12 + d = 621
// -> 624 mm (D_max = 600 - 6.35 rounded up to 7, = 593 mm; first bolt size
// 16 mm with edge distance 19 mm).
TEST_F(FloatingHeadJoint, BoltCircleRoundingByKind) {
    const struct {
        float kind, C, A;
    } cases[] = {{9, 552, 593}, {5, 624, 624 + 38}};
    for (const auto& c : cases) {
        units(true);
        input(fhi::kTubePressure) = 0.1f;
        input(fhi::kShellPressure) = 0.05f;
        input(fhi::kShellOutsideDiameter) = 600;
        input(fhi::kShellThickness) = 0;
        input(fhi::kKind) = c.kind;
        RUN_CONTROL(100 + 70) = 4;
        const float A = design();
        EXPECT_FLOAT_EQ(rec(1, 10), 16.0f) << c.kind;
        EXPECT_FLOAT_EQ(rec(1, 7), c.C) << c.kind;
        EXPECT_FLOAT_EQ(A, c.A) << c.kind;
        EXPECT_FLOAT_EQ(rec(1, 6), c.A) << c.kind;
    }
}

// A given bolt size skips the diameter and pitch checks: four bolts of 16 mm
// stand at 1.0 N/mm2. A given count (24) that the first size cannot carry
// moves the search to larger sizes at that count. Bolt kind 1 takes no allowance
// c5, kind 2 an allowance (3 mm up to a 20 mm bolt). Under AD 2000 (kind 5
// the yield strength) kind 1 takes sqrt(4 x 1.5/pi) = 1.38198, kind 2 the
// factors sqrt(4 x 1.8/pi) = 1.51388 and, at test and seating alike,
// sqrt(4 x 1.3/pi) = 1.28654. Under ASME (kind 5 the allowable stress) every
// kind takes sqrt(4/pi) = 1.12838 in design and at seating and sqrt(4/(0.9
// pi)) = 1.18942 at test, on the yield strength.
TEST_F(FloatingHeadJoint, BoltSearchWithGivenValues) {
    units(true);
    input(fhi::kBoltSizeGiven) = 16;
    design();
    EXPECT_EQ(rec(1, 9), 4.0f);
    EXPECT_FLOAT_EQ(rec(1, 10), 16.0f);
    EXPECT_GT(rec(3, 10), rec(3, 62));  // the required diameter was not met

    units(true);
    input(fhi::kBoltCountGiven) = 24;
    design();
    EXPECT_EQ(rec(1, 9), 24.0f);
    EXPECT_GT(rec(1, 10), 16.0f);
    EXPECT_GE(rec(3, 62), rec(3, 10));
    EXPECT_EQ(count("; 948;"), 0) << message_lines();

    const struct {
        float family, kind1, kind2, kind2_test, kind2_seating;
    } cases[] = {{3, 1.38198f, 1.51388f, 1.28654f, 1.28654f}, {1, 1.12838f, 1.12838f, 1.18942f, 1.12838f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.family);
        CODE_FAMILY() = c.family;
        units(true);
        design();
        EXPECT_EQ(rec(3, 4), 0.0f);
        EXPECT_NEAR(rec(3, 2), c.kind1, 1e-5f);
        input(fhi::kBoltKind) = 2;
        design();
        EXPECT_NEAR(rec(3, 2), c.kind2, 1e-5f);
        EXPECT_NEAR(rec(3, 3), c.kind2_test, 1e-5f);
        EXPECT_NEAR(rec(3, 81), c.kind2_seating, 1e-5f);
        EXPECT_GT(rec(3, 4), 0.0f);
        EXPECT_EQ(rec(3, 4), rec(3, 66));
    }
    CODE_FAMILY() = 1;
}

// The seating and the test limits of the ring and the bolts' strengths (SI
// flange 160 N/mm2 allowable at 20 C, yield 240; bolts 180, yield 270).
// ASME: seating K20/f_s = 160/1 = 160; test 240/(1/0.9) = 216, the bolts at
// test on 270. AD 2000: seating and test share the kind-5 value at 20 C (160,
// bolts 180) and f_s 1.05: 160/1.05 = 152.381.
TEST_F(FloatingHeadJoint, SeatingAndTestLimits) {
    const struct {
        float family, f_s, f_x, seating, test, bolts_test;
    } cases[] = {{1, 1, 1.0f / 0.9f, 160, 216, 270}, {3, 1.05f, 1.05f, 152.381f, 152.381f, 180}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.family);
        CODE_FAMILY() = c.family;
        units(true);
        design();
        EXPECT_NEAR(rec(2, 75), c.f_s, 1e-6f);
        EXPECT_NEAR(rec(3, 77), c.f_x, 1e-6f);
        EXPECT_NEAR(rec(3, 39), c.seating, 1e-3f);
        EXPECT_NEAR(rec(3, 79), c.test, 1e-3f);
        EXPECT_NEAR(rec(3, 80), c.bolts_test, 1e-3f);
    }
    CODE_FAMILY() = 1;
}

// The ring grows from 2.5 times the cover thickness until the six checks
// pass. A fixed start (word 52) is kept when the radial checks a) and c)
// pass, whatever the bending checks say, and without the final rounding;
// below the thickness the radial check a) needs, it grows in 1 mm steps to
// the first thickness at or above T_a = 2 (F_r/(2 pi K_all) - W_h)/(A - B -
// 2 d_L).
TEST_F(FloatingHeadJoint, FixedRingThickness) {
    units(true);
    design();
    const float T_free = rec(1, 31);
    const float F_r = rec(2, 89), K_all = rec(3, 28), W_h = rec(3, 20);
    const float width = rec(1, 6) - rec(2, 77) - 2.0f * rec(2, 81);
    const float T_a = 2.0f * (F_r / (2.0f * 3.1416f * K_all) - W_h) / width;
    ASSERT_GT(T_free, T_a);

    units(true);
    input(fhi::kRingThicknessFixed) = T_a + 0.3f;
    design();
    EXPECT_FLOAT_EQ(rec(1, 31), T_a + 0.3f);

    units(true);
    input(fhi::kRingThicknessFixed) = T_a - 4.6f;
    design();
    EXPECT_NEAR(rec(1, 31), T_a - 4.6f + std::ceil(4.6f), 1e-3f);
    EXPECT_LE(rec(3, 22), K_all);
}

// A joint no bolt of the table can carry ends with the largest size and
// message 948; a flange ring of a material of 0.01 N/mm2, which no thickness
// up to the flange's outside diameter makes good, stops past that diameter
// with message 2002. Neither hangs.
TEST_F(FloatingHeadJoint, SearchesThatCannotSucceedEnd) {
    units(true);
    input(fhi::kTubePressure) = 2000;
    input(fhi::kShellPressure) = 1000;
    design();
    std::int64_t last = 36;
    float d = 0, core = 0, pitch = 0, radial = 0, edge = 0, shank = 0, cleared = 0;
    const float none = 0;
    B_BLTSIZ(last, d, core, pitch, radial, edge, shank, none, cleared);
    EXPECT_FLOAT_EQ(rec(1, 10), d);
    EXPECT_EQ(count("Message,Error; 948;18;"), 1) << message_lines();
    // Its second value: the least pitch of that largest size.
    const std::string lines = message_lines();
    const std::size_t at = lines.find("Message,Error; 948;18;");
    ASSERT_NE(at, std::string::npos);
    float last_pitch = 0, least = 0;
    ASSERT_EQ(std::sscanf(lines.c_str() + at, "Message,Error; 948;18;%f; 0;%f", &last_pitch, &least), 2);
    EXPECT_FLOAT_EQ(least, pitch);
    EXPECT_GT(last_pitch, 0.0f);

    units(true);
    input(fhi::kFlangeMaterial) = kWeak;
    design();
    EXPECT_GT(rec(1, 31), rec(1, 6));
    EXPECT_EQ(count("Message,Error;2002;18;"), 1) << message_lines();
}

}  // namespace
