// Partition plates (B_PPTHK): the nominal plate by shell diameter, the
// longitudinal baffle's minimum, the flat-plate check q = 1.5 S ((t - c)/b)^2
// / B for three edge conditions, the drop a plate carries when none is given,
// the warnings on a given plate and the stored section.
#include <cmath>
#include <cstdio>
#include <string>

#include "bundle/pass_partition.h"
#include "common/part_checks.h"
#include "tube_joint_fixture.h"

namespace {

// One plate; by default the pass-partition plate of the hand calculation:
// 40 x 20 in, S 20,000 psi, c 1/8 in, 10 psi, class B, carbon steel (group
// 1), in a 23.25 in shell.
struct Plate {
    float a = 40, b = 20, S = 20000;
    std::int64_t G = 1;
    float D = 23.25f, shell_material = 1109, t = 0, dcode = 1, tclass = 1;
    std::int64_t N = 44;
    float c = 0.125f, q = 10, g = 1, edge = 0;
};

struct Result {
    float t, q, treq;
    Array1<float, 3> qallow;
};

class PassPartition : public tube_joint_test::TubeJointRun {
protected:
    void SetUp() override {
        TubeJointRun::SetUp();
        units(1);
        CURRENT_COMPONENT() = 1;
        ZMAT(comp::kLongitudinalBaffle) = 1109;  // SA-516 70
    }
    static void units(float u) {
        if (u == 1) us();
        else si();
        RUN_CONTROL(rc::kRound2) = u == 1 ? 0.125f : 3.0f;
    }
    // The plate in SI: lengths in mm, S in N/mm2, q in bar (g 0.1).
    static Plate si_plate(Plate p) {
        p.a *= 25.4f;
        p.b *= 25.4f;
        p.D *= 25.4f;
        p.t *= 25.4f;
        p.c *= 25.4f;
        p.S *= 0.006894757f;
        p.q *= 0.06894757f;
        p.g = 0.1f;
        return p;
    }
    static Result run(const Plate& p) {
        ZARR21(p.N) = p.edge;
        Result r{p.t, p.q, 0, {}};
        B_PPTHK(p.a, p.b, p.S, p.G, p.D, p.shell_material, LENGTH_PER_INCH(), r.t, r.qallow, p.dcode, p.tclass, p.N,
                p.c, r.q, r.treq, p.g);
        return r;
    }
    // Word `w` of stored section `section`.
    static float stored(std::int64_t section, int w) {
        std::int64_t not_stored = 0;
        DSKIO(store::kRead, store::kFromRecord, 1, section, not_stored);
        return not_stored == 0 ? COMPONENT_WORKAREA(w) : std::nanf("");
    }
};

// The worked plate: B = 0.657, 0.4973 (a/b exactly 2), 0.7146; required
// t = 20 sqrt(10 B / 30,000) + 0.125 = 0.4210, 0.3825, 0.4337 in, condition 3
// governs; the nominal 3/8 in (shell below 24 in) is raised to 0.4337
// rounded up, 7/16 in, where q = 30,000 (0.3125/20)^2 / B = 11.148, 14.728,
// 10.249 psi. Stored as section 44.
TEST_F(PassPartition, WorkedPlateUs) {
    new_case();
    const Result r = run(Plate{});
    EXPECT_FLOAT_EQ(r.t, 0.4375f);
    EXPECT_NEAR(r.treq, 0.43367f, 1e-5f);
    EXPECT_FLOAT_EQ(r.q, 10.0f);
    EXPECT_NEAR(r.qallow(1), 11.1480f, 1e-3f);
    EXPECT_NEAR(r.qallow(2), 14.7280f, 1e-3f);
    EXPECT_NEAR(r.qallow(3), 10.2494f, 1e-3f);
    const struct {
        int word;
        float value;
    } words[] = {
        {1, 0.657f},     {2, 0.4973f},   {3, 0.7146f},   {4, 11.1480f},  {5, 14.7280f}, {6, 10.2494f},
        {11, 20000},     {12, 0.125f},   {13, 10},       {14, 0.42097f}, {15, 0.38250f}, {16, 0.43367f},
        {17, 40},        {18, 20},       {19, 0.657f},   {20, 0.4973f},  {21, 0.7146f}, {22, 2},
        {23, 2},         {24, 2},        {25, 40},       {26, 40},       {27, 40},      {28, 20},
        {29, 20},        {30, 20},       {31, 3},        {32, 0.375f},   {33, 0},
    };
    for (const auto& w : words) EXPECT_NEAR(stored(44, w.word), w.value, 2e-3f * std::fabs(w.value) + 1e-5f) << w.word;
    EXPECT_EQ(sent("Warning", 356, 44), 0);
    EXPECT_EQ(sent("Warning", 753, 44), 0);
}

// The same plate in SI, 1016 x 508 mm, S 137.9 N/mm2, c 3.175 mm, 0.6895
// bar (g 0.1): t = 508 sqrt(0.06895 x 0.7146 / 206.84) + 3.175 = 11.02 mm,
// rounded to 12 mm; at 12 mm condition 3 carries 206.84 (8.825/508)^2 /
// 0.7146 = 0.08735 N/mm2. The drop is stored in bar, as given.
TEST_F(PassPartition, WorkedPlateSi) {
    units(2);
    const Result r = run(si_plate(Plate{}));
    EXPECT_FLOAT_EQ(r.t, 12.0f);
    EXPECT_NEAR(r.treq, 11.0155f, 1e-3f);
    EXPECT_NEAR(r.qallow(3), 0.087353f, 1e-5f);
    EXPECT_NEAR(r.qallow(1), 0.095012f, 1e-5f);
    EXPECT_NEAR(stored(44, 13), 0.68948f, 1e-4f);
    EXPECT_NEAR(stored(44, 32), 9.525f, 1e-4f);  // 3/8 in
    EXPECT_NEAR(stored(44, 16), 11.0155f, 1e-3f);
    EXPECT_EQ(stored(44, 31), 3.0f);
}

// Coefficient B by edge condition: condition 1 by a/b as passed, 2 and 3 by
// long over short side, linear between the table's ratios.
TEST_F(PassPartition, EdgeConditionCoefficients) {
    const struct {
        float a, b;
        float b1, b2, b3, r1, r2;
    } rows[] = {
        {40, 20, 0.657f, 0.4973f, 0.7146f, 2, 2},
        // 0.173 - (0.75 - 0.6)/0.25 x (0.173 - 0.081) = 0.1178; 20/12 = 1.667:
        // 0.4971 - 0.667 x 0.0003, 0.6912 - 0.667 x 0.0372.
        {12, 20, 0.1178f, 0.4969f, 0.6664f, 0.6f, 1.66667f},
        {20, 20, 0.307f, 0.4182f, 0.4182f, 1, 1},
        {60, 20, 0.718f, 0.5f, 0.75f, 3, 3},      // 3.0 and above; above 2.0
        {4, 20, 0.020f, 0.5f, 0.75f, 0.2f, 5},    // below the first ratio
        // 0.539 - 0.4 x 0.232; 0.4860 - 0.5 x 0.0234; 0.5988 - 0.5 x 0.078.
        {26, 20, 0.4462f, 0.4743f, 0.5598f, 1.3f, 1.3f},
        {41, 20, 0.66005f, 0.5f, 0.75f, 2.05f, 2.05f},  // 0.718 - 0.95 x 0.061
        {20, 40, 0.081f, 0.4973f, 0.7146f, 0.5f, 2},
    };
    for (const auto& r : rows) {
        Plate p;
        p.a = r.a;
        p.b = r.b;
        run(p);
        EXPECT_NEAR(stored(44, 1), r.b1, 1e-4f) << r.a << " x " << r.b;
        EXPECT_NEAR(stored(44, 2), r.b2, 1e-4f) << r.a << " x " << r.b;
        EXPECT_NEAR(stored(44, 3), r.b3, 1e-4f) << r.a << " x " << r.b;
        EXPECT_NEAR(stored(44, 22), r.r1, 1e-4f);
        EXPECT_NEAR(stored(44, 23), r.r2, 1e-4f);
    }
    // A second side longer than the first: condition 1 keeps a and b, 2 and
    // 3 take 40 long and 20 short.
    Plate p;
    p.a = 20;
    p.b = 40;
    run(p);
    const float sides[] = {20, 40, 40, 40, 20, 20};
    for (int w = 25; w <= 30; ++w) EXPECT_EQ(stored(44, w), sides[w - 25]) << w;
}

// Nominal plate: TEMA RCB-9.131 by shell diameter (3/8, 1/2, 5/8 in carbon
// steel; 1/4, 3/8, 1/2 in alloy, group above 2); design code 3 without a
// TEMA class takes 8, 12, 16 mm (6, 10, 14 alloy) above 600 and 1400 mm,
// rounded to the plate increment. A drop of almost nothing leaves the
// nominal plate as it is.
TEST_F(PassPartition, NominalThickness) {
    const struct {
        float units, D;
        std::int64_t G;
        float dcode, tclass, t, word32;
    } rows[] = {
        {1, 23.9f, 1, 1, 1, 0.375f, 0.375f},
        {1, 24, 1, 1, 1, 0.5f, 0.5f},
        {1, 59.9f, 1, 1, 2, 0.5f, 0.5f},
        {1, 60, 1, 1, 3, 0.625f, 0.625f},
        {1, 23.9f, 3, 1, 1, 0.25f, 0.25f},
        {1, 24, 3, 1, 1, 0.375f, 0.375f},
        {1, 60, 3, 1, 1, 0.5f, 0.5f},
        {1, 24, 1, 1, 4, 0.5f, 0},      // no TEMA class: no TEMA minimum kept
        {1, 24, 1, 3, 4, 0.5f, 0},      // 609.6 mm: 12 mm = 0.472 in, to 1/16 in
        {1, 23, 1, 3, 4, 0.375f, 0},    // 584.2 mm: 8 mm = 0.315 in, to 1/16 in
        {2, 600, 1, 3, 4, 8, 0},        // the limit needs more than 600 mm
        {2, 601, 1, 3, 4, 12, 0},
        {2, 1400, 1, 3, 4, 12, 0},
        {2, 1401, 1, 3, 4, 16, 0},
        {2, 600, 3, 3, 4, 6, 0},
        {2, 601, 3, 3, 4, 10, 0},
        {2, 1401, 3, 3, 4, 14, 0},
        {2, 600, 1, 3, 1, 9.525f, 9.525f},  // with a TEMA class: 3/8 in (below 609.6 mm)
        {2, 610, 1, 1, 1, 12.7f, 12.7f},
    };
    for (const auto& r : rows) {
        units(r.units);
        Plate p;
        p.D = r.D;
        p.G = r.G;
        p.dcode = r.dcode;
        p.tclass = r.tclass;
        p.c = 0;
        p.q = 0.01f;
        if (r.units == 2) {
            p.a *= 25.4f;
            p.b *= 25.4f;
            p.g = 0.1f;
        }
        const Result res = run(p);
        EXPECT_NEAR(res.t, r.t, 1e-4f) << r.units << " " << r.D << " " << r.G << " " << r.tclass;
        EXPECT_NEAR(stored(44, 32), r.word32, 1e-4f) << r.D;
    }
}

// A nominal plate that the corrosion allowance would nearly consume (within
// the second rounding step) gets that step more: 3/8 in with c 0.3 in is
// 1/2 in, 9.525 mm with c 7 mm is 12.525 mm.
TEST_F(PassPartition, AllowanceCloseToNominal) {
    Plate p;
    p.c = 0.3f;
    p.q = 0.01f;
    EXPECT_NEAR(run(p).t, 0.5f, 1e-5f);
    units(2);
    p = si_plate(p);
    p.c = 7;
    EXPECT_NEAR(run(p).t, 12.525f, 1e-4f);
}

// The longitudinal baffle (component 114): 1/4 in, 1/8 in for alloy outside
// class R, rounded with its own material; record word 33.
TEST_F(PassPartition, LongitudinalBaffleMinimum) {
    const struct {
        float units;
        std::int64_t G;
        float tclass, t;
    } rows[] = {
        {1, 1, 1, 0.25f}, {1, 3, 1, 0.125f}, {1, 3, 3, 0.25f}, {1, 1, 4, 0.25f},
        {2, 1, 1, 7},  // 6.35 mm to the 1 mm increment
        {2, 3, 2, 4},  // 3.175 mm
    };
    for (const auto& r : rows) {
        units(r.units);
        Plate p;
        p.N = 114;
        p.G = r.G;
        p.tclass = r.tclass;
        p.c = 0;
        p.q = 0.01f;
        if (r.units == 2) {
            p = si_plate(p);
            p.c = 0;
        }
        const Result res = run(p);
        EXPECT_NEAR(res.t, r.t, 1e-4f) << r.units << " " << r.G << " " << r.tclass;
        EXPECT_NEAR(stored(114, 33), r.t, 1e-4f);
    }
}

// A given plate stands. Below the required thickness: message 356 (given,
// required); else below the TEMA minimum of a TEMA class: message 753
// (given, minimum); never both.
TEST_F(PassPartition, GivenThickness) {
    const struct {
        std::int64_t N;
        float given, q, tclass;
        float t;
        int m356, m753;
        const char* values;
    } rows[] = {
        {44, 0.375f, 10, 1, 0.375f, 1, 0, "; 356;44;0.375000; 0;0.433675;"},
        {44, 0.5f, 10, 1, 0.5f, 0, 0, ""},
        // Just below and just above the 0.433675 in the 10 psi drop needs.
        {44, 0.433f, 10, 1, 0.433f, 1, 0, "; 356;44;0.433000; 0;0.433675;"},
        {44, 0.434f, 10, 1, 0.434f, 0, 0, ""},
        {44, 0.3f, 0.01f, 1, 0.3f, 0, 1, "; 753;44;0.300000; 0;0.375000;"},
        // At, just below and just above the TEMA least 3/8 in.
        {44, 0.375f, 0.01f, 1, 0.375f, 0, 0, ""},
        {44, 0.3749f, 0.01f, 1, 0.3749f, 0, 1, "; 753;44;0.374900; 0;0.375000;"},
        {44, 0.3751f, 0.01f, 1, 0.3751f, 0, 0, ""},
        {44, 0.3f, 10, 1, 0.3f, 1, 0, ""},
        {44, 0.3f, 0.01f, 4, 0.3f, 0, 0, ""},  // no TEMA class, no TEMA minimum
        // Component 114 takes its rule's 1/4 in whatever is given; 753 against it.
        {114, 0.2f, 0.01f, 1, 0.25f, 0, 1, "; 753;114;0.200000; 0;0.250000;"},
    };
    for (const auto& r : rows) {
        new_case();
        Plate p;
        p.N = r.N;
        p.t = r.given;
        p.q = r.q;
        p.tclass = r.tclass;
        const Result res = run(p);
        EXPECT_NEAR(res.t, r.t, 1e-5f) << r.N << " " << r.given << " " << r.q;
        EXPECT_EQ(sent("Warning", 356, static_cast<int>(r.N)), r.m356) << r.given << " " << r.q << case_lines();
        EXPECT_EQ(sent("Warning", 753, static_cast<int>(r.N)), r.m753) << r.given << " " << r.q << case_lines();
        EXPECT_NE(case_lines().find(r.values), std::string::npos) << case_lines();
        // The page marks the plate by the same check, on the values kept.
        const GivenThicknessCheck& k = PARTITION_PLATE_CHECK.plate[partition_plate_slot(static_cast<int>(r.N))];
        EXPECT_TRUE(k.checked);
        EXPECT_FLOAT_EQ(k.given, r.given);
        EXPECT_EQ(partition_plate_check(k.given, k.required) == CheckOutcome::kFailed, r.m356 == 1) << r.given;
        const float least = PARTITION_PLATE_CHECK.least[partition_plate_slot(static_cast<int>(r.N))];
        EXPECT_EQ(least > 0.0f, r.tclass <= 3.0f) << r.given;
        EXPECT_EQ(partition_plate_least_check(k.given, k.required, least) == CheckOutcome::kFailed, r.m753 == 1)
            << r.given;
    }
    // The caller's component stays current.
    EXPECT_EQ(CURRENT_COMPONENT(), 1.0f);
    // A given 1/2 in plate carries 30,000 (0.375/20)^2 / 0.7146 = 14.76 psi.
    Plate p;
    p.t = 0.5f;
    EXPECT_NEAR(run(p).qallow(3), 14.7591f, 1e-3f);
}

// No drop given: the nominal 3/8 in plate carries 30,000 (0.25/20)^2 / B =
// 7.135, 9.426, 6.560 psi; the largest, 9.426 psi, is the design drop, for
// which condition 3 needs 20 sqrt(9.426 x 0.7146 / 30,000) + 0.125 = 0.4247
// in, so 7/16 in. In SI (g 0.1) the drop comes back in bar, 0.6499, and
// condition 3 needs 10.79 mm, so 11 mm.
TEST_F(PassPartition, DerivedDrop) {
    Plate p;
    p.q = 0;
    Result r = run(p);
    EXPECT_NEAR(r.q, 9.4259f, 1e-3f);
    EXPECT_NEAR(r.treq, 0.42468f, 1e-4f);
    EXPECT_FLOAT_EQ(r.t, 0.4375f);
    EXPECT_NEAR(stored(44, 13), 9.4259f, 1e-3f);
    EXPECT_EQ(stored(44, 31), 3.0f);  // 0.4124 > 0.375, then 0.4247

    units(2);
    r = run(si_plate(p));
    EXPECT_NEAR(r.q, 0.64989f, 1e-4f);
    EXPECT_NEAR(r.treq, 10.787f, 1e-3f);
    EXPECT_FLOAT_EQ(r.t, 11.0f);
}

// A nominal plate that carries no drop (its allowance equals it) has no
// design drop: the loop stops with message 2002, loop 29; q comes back 0,
// the requirement of no drop is the allowance, no condition governs. With
// c = 3/8 in the plate is 1/2 in (step added), carrying 30,000 (0.125/20)^2
// / B = 1.784, 2.356, 1.640 psi.
TEST_F(PassPartition, NoDropCarried) {
    new_case();
    Plate p;
    p.q = 0;
    p.c = 0.375f;
    const Result r = run(p);
    EXPECT_EQ(r.q, 0.0f);
    EXPECT_FLOAT_EQ(r.t, 0.5f);
    EXPECT_FLOAT_EQ(r.treq, 0.375f);
    EXPECT_NEAR(r.qallow(1), 1.7837f, 1e-3f);
    EXPECT_NEAR(r.qallow(3), 1.6399f, 1e-3f);
    EXPECT_EQ(stored(44, 31), 0.0f);
    EXPECT_EQ(stored(44, 13), 0.0f);
    EXPECT_EQ(sent("Error", 2002, 44), 1) << case_lines();
    EXPECT_NE(case_lines().find("2002;44;29.000000; 0;1.000000;"), std::string::npos) << case_lines();

    // No allowable stress: nothing carried either.
    new_case();
    p.c = 0.125f;
    p.S = 0;
    const Result none = run(p);
    EXPECT_EQ(none.q, 0.0f);
    EXPECT_FLOAT_EQ(none.t, 0.375f);
    EXPECT_EQ(sent("Error", 2002, 44), 1);
}

// The edge condition chosen in array 21: its requirement alone counts; a
// choice above 3 names none, and the largest counts as for no choice. At 8
// psi: 0.3897, 0.3553, 0.4011 in against the nominal 3/8 in.
TEST_F(PassPartition, ChosenEdgeCondition) {
    const struct {
        float edge, t, treq;
    } rows[] = {
        {0, 0.4375f, 0.40109f}, {1, 0.4375f, 0.38973f}, {2, 0.375f, 0.35532f},
        {3, 0.4375f, 0.40109f}, {5, 0.4375f, 0.40109f},
    };
    for (const auto& r : rows) {
        Plate p;
        p.q = 8;
        p.edge = r.edge;
        const Result res = run(p);
        EXPECT_FLOAT_EQ(res.t, r.t) << r.edge;
        EXPECT_NEAR(res.treq, r.treq, 1e-4f) << r.edge;
        EXPECT_EQ(stored(44, 31), 3.0f);  // the governing condition whatever is chosen
    }
}

// SI: the worked plate needs 11.0155 mm; a given 11 mm plate is kept with
// message 356 and its row marked, 11.1 mm holds. Against the TEMA least
// 3/8 in = 9.525 mm (a drop of 0.0001 N/mm2 needs far less): at the least
// it holds, 9.52 mm fails with message 753, 9.53 mm holds.
TEST_F(PassPartition, GivenThicknessSi) {
    const struct {
        float given, q;
        int m356, m753;
    } rows[] = {{11.0f, 0, 1, 0}, {11.1f, 0, 0, 0}, {9.525f, 0.0001f, 0, 0}, {9.52f, 0.0001f, 0, 1}, {9.53f, 0.0001f, 0, 0}};
    for (const auto& r : rows) {
        new_case();
        units(2);
        Plate p = si_plate(Plate{});
        if (r.q > 0.0f) p.q = r.q;
        p.t = r.given;
        const Result res = run(p);
        EXPECT_FLOAT_EQ(res.t, r.given);
        EXPECT_EQ(sent("Warning", 356, 44), r.m356) << r.given << case_lines();
        EXPECT_EQ(sent("Warning", 753, 44), r.m753) << r.given << case_lines();
        const GivenThicknessCheck& k = PARTITION_PLATE_CHECK.plate[0];
        if (r.q == 0.0f) {
            EXPECT_NEAR(k.required, 11.0155f, 1e-3f);
        }
        EXPECT_FLOAT_EQ(PARTITION_PLATE_CHECK.least[0], 9.525f);
        EXPECT_EQ(partition_plate_check(k.given, k.required) == CheckOutcome::kFailed, r.m356 == 1) << r.given;
        EXPECT_EQ(partition_plate_least_check(k.given, k.required, PARTITION_PLATE_CHECK.least[0]) ==
                      CheckOutcome::kFailed,
                  r.m753 == 1)
            << r.given;
    }
}

}  // namespace
