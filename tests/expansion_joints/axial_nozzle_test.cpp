// The expansion arrangement of an axial nozzle: the standard ring sizes, the
// bolt count and the parts they set, the standard nozzle bellows rows and the
// nozzle bellows design, against hand calculations in US customary and SI.
#include "bellows_fixture.h"

using namespace bellows_test;

namespace {

float rec(int w) { return COMPONENT_RECORD(w); }

// Size rows by D1 (in): the count of word 7 (4 below 8.5 in, 6 from 8.5 in,
// 32 from 51.5 in) and message 668 above 60 in only.
TEST_F(BellowsRun, RingSizeRows) {
    struct Case {
        float d1, count;
        int message;
    } cases[] = {{8.49f, 4, 0}, {8.5f, 6, 0}, {60, 32, 0}, {61, 32, 1}};
    for (const Case& c : cases) {
        const int before = count("Message,Warning; 668;");
        B_NEXJT1(c.d1, 40.0f, c.d1);
        EXPECT_FLOAT_EQ(rec(7), c.count) << c.d1;
        EXPECT_EQ(count("Message,Warning; 668;") - before, c.message) << c.d1;
        clear_message_table();
    }
}

// Pressure bands on a 10.75 in nozzle. Up to 150 psi ZDIMB(comp::kAxialNozzleFlange) = word 3 =
// 1.25 in; to 300 psi word 4 = 1.625 in; above 300 psi (row 3: word 9 = 4,
// word 14 = 0.5, 16 = 1, 17 = 2.25, 18 = 0.625 in) 4 - 0.5 = 3.5 in, array 21
// = 4 in, component 29 wall 1 in, ZDIMA 2.25 in, ZDIMB 1.25 in; otherwise
// array 21 = ZDIMB + 0.5 in, wall word 5 = 1 in, ZDIMA 1 + 0.75, ZDIMB 0.75 in.
// Rows 1 and 2 to 200 psi have word 9 = 2.5 and 3.25 in. Above 600 psi the
// last pressure row (word 9 = 6.5, 14 = 1, 16 = 1.25, 17 = 3 in): 5.5 in,
// 6.5 in, wall 1.25 in, ZDIMA 3 in, ZDIMB 1.75 in.
TEST_F(BellowsRun, RingPressureBands) {
    struct Case {
        float p, zdimb27, arr21, wall29, zdima29, zdimb29, word9;
    } cases[] = {{150, 1.25f, 1.75f, 1, 1.75f, 0.75f, 3.25f},
                 {150.1f, 1.625f, 2.125f, 1, 1.75f, 0.75f, 3.25f},
                 {300.1f, 3.5f, 4, 1, 2.25f, 1.25f, 4},
                 {700, 5.5f, 6.5f, 1.25f, 3, 1.75f, 6.5f}};
    for (const Case& c : cases) {
        B_NEXJT1(10.75f, c.p, 10.75f);
        EXPECT_FLOAT_EQ(ZDIMB(comp::kAxialNozzleFlange), c.zdimb27) << c.p;
        EXPECT_FLOAT_EQ(ZARR21(comp::kAxialNozzleFlange), c.arr21) << c.p;
        EXPECT_FLOAT_EQ(ZTKS(comp::kRearEndFlange), c.wall29) << c.p;
        EXPECT_FLOAT_EQ(ZDIMA(comp::kRearEndFlange), c.zdima29) << c.p;
        EXPECT_FLOAT_EQ(ZDIMB(comp::kRearEndFlange), c.zdimb29) << c.p;
        EXPECT_FLOAT_EQ(rec(9), c.word9) << c.p;
    }
}

// NPS 10 nozzle (10.75 in) at 40 psi: size row 2, pressure row 1 (word 10 =
// 6 in, 12 = 1, 13 = 1.75, 14 = 0.5, 15 = 0.75, 16 = 1, 19 = 0.375 in).
// Dbc = 2 x 1 + 10.75 = 12.75 in; C = 3.1416 x 12.75 = 40.0554 in; 4 bolts
// give 10.01 in > 6 in, 8 give 5.0069 in: 8 bolts (above the row's 6).
// ZOD(comp::kAxialNozzleFlange) = 2 x 1.75 + 10.75 = 14.25 in; ZOD(comp::kAxialNozzlePipe) = 10.75 + 0.75 = 11.5 in;
// ZDIMD(comp::kRearEndFlange) = 11.5 - 0.0625; bolting length 2 + 0.75 + 1 = 3.75 in;
// component 30 on ZDIMA(comp::kRearCoverFlange) = 12 in: 12.5 in, 12.5 - 1.125 = 11.375 in.
TEST_F(BellowsRun, RingArrangementUs) {
    ZTKS(comp::kRearHeadCylinder) = 0.5f;
    ZDIMA(comp::kRearCoverFlange) = 12;
    B_NEXJT1(10.75f, 40.0f, 10.75f);
    EXPECT_FLOAT_EQ(ZDIMC(comp::kAxialNozzleFlange), 12.75f);
    EXPECT_FLOAT_EQ(rec(20), 8.0f);
    EXPECT_NEAR(rec(21), 5.00693f, 1e-4f);
    EXPECT_FLOAT_EQ(ZNO(comp::kAxialNozzleFlange), 8.0f);
    EXPECT_FLOAT_EQ(ZOD(comp::kAxialNozzleFlange), 14.25f);
    EXPECT_FLOAT_EQ(ZARR20(comp::kAxialNozzleFlange), 10.8125f);
    EXPECT_FLOAT_EQ(ZTKS(comp::kAxialNozzleFlange), 0.5f);
    EXPECT_FLOAT_EQ(ZARR16(comp::kAxialNozzleFlange), 9.75f);
    EXPECT_FLOAT_EQ(ZOD(comp::kAxialNozzlePipe), 11.5f);
    EXPECT_FLOAT_EQ(ZDIMD(comp::kAxialNozzleFlange), 11.5f);
    EXPECT_FLOAT_EQ(ZNO(comp::kAxialNozzlePipe), 4.0f);
    EXPECT_FLOAT_EQ(ZMAT(comp::kAxialNozzlePipe), 1326.0f);
    EXPECT_FLOAT_EQ(ZTYP(comp::kRearEndFlange), 29.0f);
    EXPECT_FLOAT_EQ(ZDIMD(comp::kRearEndFlange), 11.4375f);
    EXPECT_FLOAT_EQ(ZMAT(comp::kFrontShellBolting), 1159.0f);
    EXPECT_FLOAT_EQ(ZDIMB(comp::kFrontShellBolting), 3.75f);
    EXPECT_FLOAT_EQ(ZNO(comp::kFrontShellBolting), 8.0f);
    EXPECT_FLOAT_EQ(ZDIMA(comp::kFrontShellBolting), 12.75f);
    EXPECT_FLOAT_EQ(ZOD(comp::kRearShellGasket), 11.5f);
    EXPECT_FLOAT_EQ(ZTKS(comp::kRearShellGasket), 0.375f);
    EXPECT_FLOAT_EQ(ZDIMD(comp::kRearCoverFlange), 12.625f);
    EXPECT_FLOAT_EQ(ZDIMB(comp::kRearCoverFlange), 0.1875f);
    EXPECT_FLOAT_EQ(ZOD(comp::kRearEndRing), 12.5f);
    EXPECT_FLOAT_EQ(ZDIMA(comp::kRearEndRing), 11.375f);
    EXPECT_FLOAT_EQ(stored(20, 27), 8.0f);
    EXPECT_FLOAT_EQ(stored(12, 27), 1.0f);
}

// The same nozzle in SI (273.05 mm, 2.758 bar = 40 psi): the ring sizes up to
// whole millimetres, words 12-14 = 25.4 -> 26, 44.45 -> 45, 12.7 -> 13 mm;
// the spacing limit 152.4 mm and the count stay. Dbc = 2 x 26 + 273.05 =
// 325.05 mm, C = 1021.18 mm, 8 bolts (127.65 mm); ZOD(comp::kAxialNozzleFlange) = 2 x 45 + 273.05 =
// 363.05 mm; ZOD(comp::kAxialNozzlePipe) = 273.05 + 2 x 10 = 293.05 mm; ZDIMD(comp::kRearEndFlange) = 293.05 -
// 1.5875 mm; array 20 = 273.05 + 2 mm; bolting 50.8 + 20 + 26 = 96.8 mm.
TEST_F(BellowsRun, RingArrangementSi) {
    si();
    B_NEXJT1(273.05f / 25.4f, 2.758f / 0.06895f, 273.05f);
    EXPECT_FLOAT_EQ(rec(12), 26.0f);
    EXPECT_FLOAT_EQ(rec(13), 45.0f);
    EXPECT_FLOAT_EQ(rec(14), 13.0f);
    EXPECT_NEAR(rec(10), 152.4f, 1e-4f);
    EXPECT_FLOAT_EQ(rec(7), 6.0f);
    EXPECT_NEAR(ZDIMC(comp::kAxialNozzleFlange), 325.05f, 1e-3f);
    EXPECT_FLOAT_EQ(rec(20), 8.0f);
    EXPECT_NEAR(ZOD(comp::kAxialNozzleFlange), 363.05f, 1e-3f);
    EXPECT_NEAR(ZARR20(comp::kAxialNozzleFlange), 275.05f, 1e-3f);
    EXPECT_NEAR(ZOD(comp::kAxialNozzlePipe), 293.05f, 1e-3f);
    EXPECT_NEAR(ZDIMD(comp::kRearEndFlange), 291.4625f, 1e-3f);
    EXPECT_NEAR(ZDIMB(comp::kFrontShellBolting), 96.8f, 1e-3f);
    EXPECT_FLOAT_EQ(ZDIMB(comp::kRearCoverFlange), 5.0f);
    EXPECT_NEAR(ZTKS(comp::kRearEndRing), 12.7f, 1e-4f);
}

// The ring's bolts against the least bolt of the TEMA class, which the
// final checks hold them to (message 875): the table's 5/8 in (word 8 up to
// 300 psi, word 18 above) becomes 3/4 in under class R; class B (least 5/8
// in), class C (1/2 in) and no class keep 5/8 in. The bolting (component 105)
// takes the flange's size. SI: 0.625 x 25.4 = 15.875 mm, 0.75 x 25.4 = 19.05
// mm, on the same nozzle (273.05 mm).
TEST_F(BellowsRun, RingBoltsNoSmallerThanTheTemaLeast) {
    struct Case {
        float tema_class, p, bolt_inch;
    } cases[] = {{3, 40, 0.75f}, {3, 300.1f, 0.75f}, {1, 40, 0.625f}, {2, 40, 0.625f}, {4, 40, 0.625f}};
    for (const bool metric : {false, true}) {
        if (metric) si();
        const float inch = metric ? 25.4f : 1.0f;
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "class " << c.tema_class << ", " << c.p << " psi, SI " << metric);
            TEMA_CLASS() = c.tema_class;
            B_NEXJT1(10.75f, c.p, 10.75f * inch);
            EXPECT_NEAR(ZDIMA(comp::kAxialNozzleFlange), c.bolt_inch * inch, 1e-4f * inch);
            EXPECT_NEAR(ZOD(comp::kFrontShellBolting), c.bolt_inch * inch, 1e-4f * inch);
        }
    }
}

// Bolt count against the row's count: D1 = 22 in (row 5, 12 bolts) around
// 7 in: Dbc = 2 x 1.125 + 7 = 9.25 in, C = 29.0598 in. At 40 psi (spacing 6
// in) 8 bolts (3.63 in), raised to the row's 12; at 300.1 psi (spacing 4 in)
// 8 bolts stay.
TEST_F(BellowsRun, RingBoltCount) {
    struct Case {
        float p, bolts;
    } cases[] = {{40, 12}, {300.1f, 8}};
    for (const Case& c : cases) {
        B_NEXJT1(22.0f, c.p, 7.0f);
        EXPECT_FLOAT_EQ(rec(20), c.bolts) << c.p;
        EXPECT_NEAR(rec(21), 29.0598f / 8, 1e-4f) << c.p;
    }
}

// Standard nozzle bellows rows, written in the run's length unit. 15 kgf/cm2
// is 15 / 0.070307 = 213.35 psi or 15 / 1.0197 = 14.710 bar. Table A row 5:
// 181, 157, 649, 275 mm = 7.126, 6.181, 25.551, 10.827 in; table C row 2
// (12 in nozzle, shell to 30 in): 227, 158, 736, 350 mm = 8.937, 6.220,
// 28.976, 13.780 in. No table for 10 in; no row for a 27 in shell.
TEST_F(BellowsRun, NozzleBellowsRows) {
    struct Case {
        bool si;
        float dn, dsh, ps, pt;
        float v[4];  // -1: words left as they were
    } cases[] = {
        {false, 4, 22, 213.35f, 0, {7.126f, 6.181f, 25.551f, 10.827f}},
        {true, 101.6f, 22, 10, 14.710f, {181, 157, 649, 275}},
        {false, 12, 22, 213.35f, 0, {8.937f, 6.220f, 28.976f, 13.780f}},
        {false, 10, 22, 213.35f, 0, {-1, -1, -1, -1}},
        {false, 4, 27, 213.35f, 0, {-1, -1, -1, -1}},
    };
    for (const Case& c : cases) {
        SetUp();
        if (c.si) si_run();
        for (int k = 1; k <= 4; ++k) COMPONENT_RECORD(k) = -1;
        const float wall = c.si ? 8.56f : 0.337f;
        B_NBELLW(c.dsh, c.ps, c.pt, c.dn, wall);
        // B_NZBELL has used the work area; the record keeps the row.
        for (int k = 1; k <= 4; ++k) EXPECT_NEAR(rec(k), c.v[k - 1], 2e-3f) << c.dn << " word " << k;
        EXPECT_NEAR(rec(5), 15.0f, 1e-3f);
        EXPECT_FLOAT_EQ(rec(6), c.dsh);
        EXPECT_FLOAT_EQ(ZTYP(comp::kExpansionJoint), 93.0f);
    }
}

// The nozzle bellows: reinforced unless item 1377 names 3, 4 or 5 (toroidal);
// 2 and 7 give reinforced bellows.
TEST_F(BellowsRun, NozzleBellowsType) {
    struct Case {
        float item, type;
    } cases[] = {{5, 6}, {2, 4}, {7, 4}, {3, 3}, {0, 4}};
    for (const Case& c : cases) {
        SetUp();
        ZTKS(comp::kShell) = 0.5f;
        RAW_INPUT(1377) = c.item;
        INPUT_SPECIFIED(1377) = 1;  // no type switch
        B_NZBELL(4.5f, 0.237f);
        EXPECT_FLOAT_EQ(stored(102), c.type) << c.item;
        EXPECT_FLOAT_EQ(NOZZLE_BELLOWS_WORDS.arg(19), c.type) << c.item;
    }
}

// Set-up of the nozzle bellows: material 1125 when the joint has none, the
// larger side temperature, 1/16 in movement over N convolutions, the
// tube-side pressure (300 psi) when its input pressure is the larger, the
// spring rates into ZDIME/ZDIMF(comp::kExpansionJoint). A second call assesses the joint the
// first designed: same ply, no thickening.
TEST_F(BellowsRun, NozzleBellowsSetUp) {
    ZMAT(comp::kExpansionJoint) = 0;
    ZNO(slot::kShellSide) = 300;
    ZNO(slot::kTubeSide) = 400;
    ZTYP(slot::kShellSide) = 10;
    ZTYP(slot::kTubeSide) = 20;
    TS_DESIGN_PRESSURE() = 300;
    B_NZBELL(4.5f, 0.237f);
    EXPECT_FLOAT_EQ(ZMAT(comp::kExpansionJoint), 1125.0f);
    EXPECT_FLOAT_EQ(ZTYP(comp::kExpansionJoint), 93.0f);
    EXPECT_FLOAT_EQ(stored(22), 400.0f);
    EXPECT_FLOAT_EQ(stored(9), 300.0f);
    EXPECT_NEAR(stored(17), 0.0625f / stored(16), 1e-7f);
    EXPECT_FLOAT_EQ(ZDIME(comp::kExpansionJoint), stored(92));
    EXPECT_FLOAT_EQ(ZDIMF(comp::kExpansionJoint), stored(93));
    const float ply = stored(7);
    EXPECT_FLOAT_EQ(NOZZLE_BELLOWS_WORDS.arg(6), 0.0f);
    B_NZBELL(4.5f, 0.237f);
    EXPECT_FLOAT_EQ(NOZZLE_BELLOWS_WORDS.arg(6), ply * NOZZLE_BELLOWS_WORDS.arg(13));
    EXPECT_FLOAT_EQ(stored(7), ply);
}

}  // namespace

namespace {

// The packed ring's bolting holds the pressure on the packing's annulus
// (NEP_DIV2's P end: 24 bolts of 3/4 in, root area 0.302 in2, SA-193 B7 at
// 25000 psi; packing 31.75 in outside on the 30.75 in floating tubesheet):
// pi/4 (31.75^2 - 30.75^2) = 0.785398 x 62.5 = 49.0874 in2, p = 24 x 0.302
// x 25000 / 49.0874 = 3691.4 psi. SI, the same ring in mm and N/mm2: Ab =
// 0.302 x 645.16 = 194.838 mm2, S = 25000 x 0.006894757 = 172.369 N/mm2,
// 806.45 and 781.05 mm: 24 x 194.838 x 172.369 / 31669.2 = 25.451 N/mm2.
// No bolts, no area or no annulus: no value (0).
TEST(PackedRing, BoltingMawpHoldsThePackingThrust) {
    struct Case {
        float bolts, area, stress, outside, inside, mawp, tolerance;
    } cases[] = {
        {24, 0.302f, 25000, 31.75f, 30.75f, 3691.4f, 0.1f},
        {24, 194.838f, 172.369f, 806.45f, 781.05f, 25.451f, 0.002f},
        {0, 0.302f, 25000, 31.75f, 30.75f, 0, 0},
        {24, 0.302f, 25000, 30.75f, 30.75f, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(packed_ring_bolting_mawp(c.bolts, c.area, c.stress, c.outside, c.inside), c.mawp, c.tolerance)
            << c.bolts << " " << c.outside;
}


// The ring tables build a larger ring above each band's top: more packing
// rings above 50 and 200 psi (4, 6, 8), the higher step above 150 psi
// (1.25 -> 1.625 in), the high-pressure sizes above 300 psi, the largest
// rows above 600 psi. AEP_CS's ring, chosen at 150 < p <= 200 psi with 24
// bolts (spacing 5 in at most), holds to 200 psi: at 200.1 the largest
// spacing is 4 in and it takes 28. The band edges belong to the lower band.
TEST(PackedRing, HoldsToTheTopOfItsPressureBand) {
    const struct {
        float psi, top;
    } cases[] = {{10, 50}, {50, 50}, {50.1f, 150}, {150, 150}, {175, 200}, {200, 200},
                 {220.2f, 300}, {300, 300}, {450, 600}, {600, 600}, {601, 0}};
    for (const auto& c : cases) EXPECT_EQ(packed_ring_band_top(c.psi), c.top) << c.psi;
}

}  // namespace

namespace {

// The ring tables are in psi and the callers hand over the shell side's
// design pressure in the unit it is labelled in: AEP_CS's 200 psi is 13.79
// bar in SI runs (200 x 0.06895) and 14.061 kgf/cm2 in metric ones (200 x
// 0.070307), under the ASME and the AD 2000 rules alike, and each comes back
// as 200 psi, the band that builds the ring of 24 bolts (not 2000 psi, the
// bar read as if it were N/mm2).
TEST_F(BellowsRun, RingPressureIsThePressureInPsiInEveryUnitSystem) {
    struct Case {
        int units;
        float code, label_pressure;
    } cases[] = {{1, 1, 200.0f}, {2, 1, 13.79f}, {2, 3, 13.79f}, {3, 1, 14.0614f}, {3, 3, 14.0614f}};
    for (const Case& c : cases) {
        lookup_test::use_units(c.units);
        UNIT_SYSTEM_SLOT() = static_cast<float>(c.units);
        code(c.code);
        EXPECT_NEAR(c.label_pressure / packed_ring_pressure_factor(), 200.0f, 0.01f) << c.units << " " << c.code;
    }
}

}  // namespace
