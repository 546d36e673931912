// Bolt sizes of the built-in metric table and the gasket factors of a gasket
// material, in the run's units.
#include <cmath>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/flange_input.h"
#include "common/flange_record.h"
#include "flanges/flange_sections.h"
#include "flanges/gasket_bolts.h"
#include "materials/lookup_fixture.h"
#include "pressure_parts/cylinder_fixture.h"

namespace {

class BoltsAndGaskets : public lookup_test::LookupRun {
protected:
    void SetUp() override {
        LookupRun::SetUp();
        COMPONENT_MASTER = {};
        FLANGE_INPUT_BLOCK = {};
        // A gasket material with the data sets 22 / 1.1 and 10 / 2 (k0 KD in
        // N/mm2, k1 per unit width), 3 mm thick.
        material_record::Record gasket = make_record(1320, 1);
        gasket.set(37, 22);
        gasket.set(38, 1.1f);
        gasket.set(39, 10);
        gasket.set(40, 2);
        gasket.set(41, 3);
        gasket.set(42, 1);
        material_record::Record metal = make_record(1350, 1);
        metal.set(37, 22);
        metal.set(38, 1.1f);
        metal.set(41, 3);
        metal.set(42, 3);
        // A gasket whose seating value of set 2 follows from its thickness;
        // the record gives set 2 as 10 N/mm2 and no thickness.
        material_record::Record rooted = make_record(3307, 1);
        rooted.set(39, 10);
        rooted.set(40, 2);
        rooted.set(42, 1);
        asme_files({gasket, metal, lookup_test::substitute_plate()});
        // Numbers 3000-3999 are read from the system's own file pair.
        write_pair(run.root.dir(), "N_QELI", "N_QELP", {rooted});
    }
    void TearDown() override {
        COMPONENT_MASTER = {};
        FLANGE_INPUT_BLOCK = {};
        LookupRun::TearDown();
    }
    struct Factors {
        float k0kd1 = 0, k11 = 0, k0kd2 = 0, k12 = 0, kind = 0, thickness = 0, k1 = 0, k0kd = 0;
    };
    static Factors factors(float material, float width, float selector, float k1 = 0, float k0kd = 0,
                           float thickness = 0) {
        Factors f;
        f.thickness = thickness;
        f.k1 = k1;
        f.k0kd = k0kd;
        float unused3 = 0, unused6 = 0, nine = 0;
        const std::int64_t index = static_cast<std::int64_t>(material) - 3300;
        B_GSKFAC(index, width, unused3, f.k0kd1, f.k11, unused6, f.k0kd2, f.k12, nine, f.kind, material, selector,
                 f.thickness, f.k1, f.k0kd);
        return f;
    }
};

// k0 KD = 22 N/mm2 x bD and k1 = 1.1 x bD: at 15 mm 330 N/mm and 16.5 mm; at
// 0.5 in 22 x 145.04 x 0.5 = 1595.4 lbf/in and 0.55 in, the same joint as
// 279.4 N/mm at 12.7 mm. The thickness from the material: 3 mm, 0.11811 in.
TEST_F(BoltsAndGaskets, GasketFactorsPerUnitWidth) {
    const struct {
        float units, width, selector;
        float k0kd, k1, thickness;
    } cases[] = {
        {2, 15, 1, 330, 16.5f, 3},
        {2, 12.7f, 1, 279.4f, 13.97f, 3},
        {1, 0.5f, 1, 1595.41f, 0.55f, 0.11811f},
        // The larger of both sets: k1 2 x 15 = 30 over 16.5; k0 KD 330 over 150.
        {2, 15, 0, 330, 30, 3},
        {2, 15, 2, 150, 30, 3},
    };
    for (const auto& c : cases) {
        UNIT_SYSTEM_SLOT() = c.units;
        const Factors f = factors(1320, c.width, c.selector);
        EXPECT_NEAR(f.k0kd, c.k0kd, 0.01f) << c.units << " " << c.width << " " << c.selector;
        EXPECT_NEAR(f.k1, c.k1, 1e-4f) << c.units << " " << c.width << " " << c.selector;
        EXPECT_NEAR(f.thickness, c.thickness, 1e-5f) << c.units << " " << c.width;
        EXPECT_EQ(f.kind, 1.0f);
    }
    // A value the caller gives is kept (the mating flange's call).
    UNIT_SYSTEM_SLOT() = 2;
    const Factors given = factors(1320, 15, 0, 12.5f, 99);
    EXPECT_EQ(given.k1, 12.5f);
    EXPECT_EQ(given.k0kd, 99.0f);
}

// A metal gasket (kind 3): k1 over 5 mm more, k0 KD three times: at 0.5 in
// k1 = 0.55 + 5 / 25.4 = 0.74685 in, k0 KD = 3 x 1595.41 lbf/in.
TEST_F(BoltsAndGaskets, MetalGasketKind) {
    UNIT_SYSTEM_SLOT() = 1;
    const Factors f = factors(1350, 0.5f, 1);
    EXPECT_EQ(f.kind, 3.0f);
    EXPECT_NEAR(f.k1, 0.74685f, 1e-5f);
    EXPECT_NEAR(f.k0kd, 3.0f * 1595.41f, 0.05f);
    UNIT_SYSTEM_SLOT() = 2;
    EXPECT_NEAR(factors(1350, 15, 1).k1, 21.5f, 1e-4f);
}

// The gasket whose set-2 seating value is 200 sqrt(bD / thickness) N/mm:
// bD 15 mm, 2 mm thick: 200 x sqrt(7.5) = 547.72 N/mm; bD 0.5 in, 2 mm =
// 0.07874 in thick: 200 x sqrt(6.35) = 503.97 N/mm = 2877.7 lbf/in. Without a
// thickness the record's value stands, 10 x bD: 150 N/mm, 10 x 145.04 x 0.5 =
// 725.19 lbf/in, never an endless force.
TEST_F(BoltsAndGaskets, SeatingValueFromTheGasketThickness) {
    const struct {
        float units, width, thickness;
        float k0kd;
    } cases[] = {
        {2, 15, 2, 547.72f},
        {1, 0.5f, 0.07874f, 2877.7f},
        {2, 15, 0, 150},
        {1, 0.5f, 0, 725.19f},
    };
    for (const auto& c : cases) {
        UNIT_SYSTEM_SLOT() = c.units;
        const Factors f = factors(3307, c.width, 2, 0, 0, c.thickness);
        EXPECT_TRUE(std::isfinite(f.k0kd)) << c.units << " " << c.thickness;
        EXPECT_NEAR(f.k0kd, c.k0kd, c.k0kd * 1e-4f) << c.units << " " << c.thickness;
    }
}

// Bolt sizes: 18 mm has no shank and gives the 20 mm size (row 4: core
// 2 sqrt(225 / 3.1416) = 16.9257 mm, 0.66637 in); 16 mm under given
// dimensions is the last matching row, 2; a row above 36 changes nothing.
TEST_F(BoltsAndGaskets, BoltSizes) {
    for (float units : {2.0f, 1.0f}) {
        UNIT_SYSTEM_SLOT() = units;
        const float mm = units == 1.0f ? 25.4f : 1.0f;
        std::int64_t row = 1;
        float d = 0, core = 0, pitch = 0, radial = 0, edge = 0, shank = 0, cleared = 7;
        B_BLTSIZ(row, d, core, pitch, radial, edge, shank, 18.0f, cleared);
        EXPECT_EQ(row, 4);
        EXPECT_NEAR(d * mm, 20.0f, 1e-4f);
        EXPECT_NEAR(core, 16.9257f / mm, 1e-4f / mm);
        EXPECT_NEAR(pitch * mm, 47.0f, 1e-3f);
        EXPECT_NEAR(radial * mm, 28.0f, 1e-3f);
        EXPECT_NEAR(edge * mm, 24.0f, 1e-3f);
        EXPECT_NEAR(shank * mm, 15.0f, 1e-3f);
        EXPECT_EQ(cleared, 0.0f);
    }
    FLANGE_INPUT(fin::kGivenDimensions) = 5;
    std::int64_t row = 9;
    float d = 0, core = 0, pitch = 0, radial = 0, edge = 0, shank = 0, cleared = 0;
    B_BLTSIZ(row, d, core, pitch, radial, edge, shank, 16.0f, cleared);
    EXPECT_EQ(row, 2);
    FLANGE_INPUT(fin::kGivenDimensions) = 0;
    row = 9;
    B_BLTSIZ(row, d, core, pitch, radial, edge, shank, 16.0f, cleared);
    EXPECT_EQ(row, 9);  // only raised, never lowered
    row = 37;
    d = 5;
    B_BLTSIZ(row, d, core, pitch, radial, edge, shank, 0.0f, cleared);
    EXPECT_EQ(row, 37);
    EXPECT_EQ(d, 5.0f);
}

// The core areas from 24 mm up are those of the 3 mm pitch thread,
// pi/4 (d - 1.22687 x 3)^2: 64 mm gives 2858 mm2 (core diameter 60.32 mm),
// where a misprinted 2960 would give 61.4 mm.
TEST_F(BoltsAndGaskets, CoreAreasOfTheFineThread) {
    UNIT_SYSTEM_SLOT() = 2;
    for (float nominal : {24.0f, 30.0f, 36.0f, 48.0f, 56.0f, 64.0f, 72.0f, 90.0f, 110.0f, 140.0f, 150.0f}) {
        std::int64_t row = 1;
        float d = 0, core = 0, pitch = 0, radial = 0, edge = 0, shank = 0, cleared = 0;
        B_BLTSIZ(row, d, core, pitch, radial, edge, shank, nominal, cleared);
        ASSERT_EQ(d, nominal);
        const double thread_core = nominal - 1.22687 * 3.0;
        const double area = 3.14159265 / 4.0 * core * core;
        const double expected = 3.14159265 / 4.0 * thread_core * thread_core;
        EXPECT_NEAR(area, expected, 0.005 * expected) << nominal << " mm";
    }
}

}  // namespace

namespace {

// The cover curve: at x = 3.0 curve 7, c = 1.489 - 0.7929 / 1.2 - 0.2369 /
// 1.44 = 0.66374; beyond 3.0 nothing; between nodes linear in x.
TEST(FlangeSections, CoverCurve) {
    const struct {
        float x, y, c;
    } cases[] = {{3.0f, 1.2f, 0.66374f}, {3.0001f, 1.2f, 0.0f}, {0.99f, 1.2f, 0.0f},
                 {1.15409f, 1.08949f, 0.49866f}, {2.2f, 1.1f, 0.54541f}};
    for (const auto& c : cases) {
        float coefficient = -1;
        B_CRVFIT(c.x, c.y, coefficient);
        EXPECT_NEAR(coefficient, c.c, 1e-5f) << c.x;
    }
}

// The hub rule: H = 1.5 hF gives the ratio 0.5; g = 2 x 12 / 100 = 0.24,
// factor 1.12 / 1.3 = 0.861538, thickness 0.861538 sqrt((1.27 x 150000 -
// 18771.75) / 100) = 35.702. Above 1000 mm the governing moment: factor
// 0.828142, 0.828142 sqrt((1.06 x 3e6 - 2 x 130896) / 150) = 115.509. An inch
// run takes 47.244 in (1200 mm) as large.
TEST(FlangeSections, HubRule) {
    const struct {
        float units, di, hF, H, mean, W, Zn, b, Wn;
        float ratio, factor, thickness, large;
    } cases[] = {
        {2, 300, 30, 45, 12, 0, 18771.75f, 100, 150000, 0.5f, 0.861538f, 35.702f, -1},
        {2, 1200, 60, 100, 16, 3.0e6f, 130896, 150, 0, 0.666667f, 0.828142f, 115.509f, 115.509f},
        {1, 47.244f, 60, 100, 16, 3.0e6f, 130896, 150, 0, 0.666667f, 0.828142f, 115.509f, 115.509f},
        // 1.27 Wn not above Zn: the thickness stays.
        {2, 300, 30, 45, 12, 0, 18771.75f, 100, 10000, 0.5f, 0.861538f, -1, -1},
    };
    for (const auto& c : cases) {
        UNIT_SYSTEM() = c.units;
        float ratio = 0, factor = 0, large = -1, thickness = -1;
        B_FLGHUB(c.di, c.hF, c.H, c.mean, c.W, c.Zn, c.b, c.Wn, ratio, factor, large, thickness);
        EXPECT_NEAR(ratio, c.ratio, 1e-5f) << c.di;
        EXPECT_NEAR(factor, c.factor, 1e-6f) << c.di;
        EXPECT_NEAR(thickness, c.thickness, 1e-3f) << c.di;
        EXPECT_NEAR(large, c.large, 1e-3f) << c.di;
    }
    UNIT_SYSTEM() = 0;
}

// Sections A-A and B-B: m = 420 - 300 - 14 = 106; WA = 0.7854 (106 x 900 +
// 315 (225 - 0.25)) = 130530.5; the ring alone 0.7854 x 900 x 406 =
// 286985.2; x = (30 + 15 x 24 / 106) / 2 = 16.6981; WB = 112449.2. At di =
// 1000 mm exactly the plain moduli (257627.9, 160334.9), not the primed ones.
TEST(FlangeSections, SectionModuli) {
    UNIT_SYSTEM() = 2;
    struct Out {
        float WA = 0, WAp = 0, WAu = 0, ring = 0, x = 0, Hx = 0, WBu = 0, WB = 0, WBp = 0;
        float r[9] = {};
    };
    auto sections = [](float hF, float H, float dA, float di, float dls, float sF, float g, float s0) {
        Out o;
        const float MS = 1e6f, MO = 2e6f, MT = 3e6f;
        B_FLGSEC({.hF = hF, .H = H, .dA = dA, .di = di, .reduced_hole = dls, .sF = sF, .g = g, .WA = o.WA,
                  .WA_prime = o.WAp, .WA_used = o.WAu, .ring_only = o.ring, .x = o.x, .s0 = s0, .H_less_x = o.Hx,
                  .WB_used = o.WBu, .WB = o.WB, .WB_prime = o.WBp, .ratio_seating_A = o.r[0], .MS = MS,
                  .ratio_operating_A = o.r[1], .MO = MO, .ratio_test_A = o.r[2], .MT = MT,
                  .ratio_hub_seating = o.r[3], .hub_seating = MS, .ratio_hub_operating = o.r[4], .hub_operating = MO,
                  .ratio_hub_test = o.r[5], .hub_test = MT, .ratio_seating_B = o.r[6], .ratio_operating_B = o.r[7],
                  .ratio_test_B = o.r[8]});
        return o;
    };
    const Out a = sections(30, 45, 420, 300, 7, 15, 0.5f, 9);
    EXPECT_NEAR(a.WA, 130530.5f, 0.5f);
    EXPECT_NEAR(a.WAu, a.WA, 1e-3f);
    EXPECT_NEAR(a.ring, 286985.2f, 0.5f);
    EXPECT_NEAR(a.x, 16.6981f, 1e-4f);
    EXPECT_NEAR(a.Hx, 45.0f - 16.6981f, 1e-4f);
    EXPECT_NEAR(a.WB, 112449.2f, 0.5f);
    EXPECT_NEAR(a.r[1], 2e6f / a.WA, 1e-4f);
    EXPECT_NEAR(a.r[3], 1e6f / a.ring, 1e-5f);
    EXPECT_NEAR(a.r[8], 3e6f / a.WB, 1e-4f);
    const Out b = sections(30, 45, 1120, 1000, 4.5f, 15, 0.5f, 9);
    EXPECT_NEAR(b.WAu, 257627.9f, 1.0f);
    EXPECT_NEAR(b.WBu, 160334.9f, 1.0f);
    EXPECT_NEAR(b.WAp, 309201.3f, 1.0f);
    EXPECT_NEAR(b.WBp, 225620.1f, 1.0f);
    UNIT_SYSTEM() = 0;
}

// The flange record is a stored format: words 1.31, 2.35 and 3.64 come back
// from the component store at the same record and word.
class FlangeRecord : public cylinder_test::CylinderRun {};

TEST_F(FlangeRecord, ReadsBackAtItsPositions) {
    COMPONENT_RECORD_BLOCK = {};
    COMPONENT_RECORD(frec::kRingThickness) = 31.5f;
    COMPONENT_RECORD(frec::kGasketDiameter) = 235.5f;
    COMPONENT_RECORD(frec::kFlangeRotation) = 0.364f;
    std::int64_t not_stored = 0;
    DSKIO(2, 1, 4, 17, not_stored);
    DSKIO(1, 0, 4, 17, not_stored);
    ASSERT_EQ(not_stored, 0);
    EXPECT_EQ(COMPONENT_WORKAREA_BLOCK.record(1)[30], 31.5f);
    EXPECT_EQ(COMPONENT_WORKAREA_BLOCK.record(2)[34], 235.5f);
    EXPECT_EQ(COMPONENT_WORKAREA_BLOCK.record(3)[63], 0.364f);
}

}  // namespace
