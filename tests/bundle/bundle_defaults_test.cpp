// The bundle component defaults (tube-free distances, baffles, tie rods,
// spacers, span words, impingement plate, the longitudinal baffle through the
// partition-plate rule), the shell nozzle roles with B_CLRDIA, and the kettle
// bundle part, on components filled by hand. The bundle set-up that calls
// them is not built: the tests call them directly, with the TEMA result words
// the set-up would hand over.
#include <cmath>
#include <cstdint>
#include <vector>

#include "bundle/bundle_defaults.h"
#include "common/tube_layout.h"
#include "tube_joint_fixture.h"

namespace {

class BundleDefaults : public tube_joint_test::TubeJointRun {
protected:
    void SetUp() override {
        TubeJointRun::SetUp();
        units(1);
    }
    // US customary (1) or SI (2), design code 1, TEMA class C, and the
    // exchanger of the cases: a 24 in x 3/8 in shell of SA-516 70 (23.25 in
    // bore), nine baffles of SA-516 70 at 12 in, 240 in tubes between two
    // 1.5 in tubesheets; the TEMA words: clearance 0.175 in, baffle 0.18 in,
    // tie rods 3/8 in, four of them, OTL 22.53 in.
    void units(float u) {
        COMPONENT_MASTER = {};
        RAW_INPUT_BLOCK = {};
        RUN_CONTROL(255) = 0;
        TUBE_LAYOUT.ShlInletID = TUBE_LAYOUT.ShlOutletID = 0;
        TUBE_LAYOUT.ShlInletOrient = TUBE_LAYOUT.ShlOutletOrient = 0;
        if (u == 1) us();
        else si();
        code(1);
        TEMA_CLASS() = 2;
        EXCHANGER_TYPE() = 1;
        const float L = LENGTH_PER_INCH();
        ZOD(comp::kShell) = 24 * L;
        ZTKS(comp::kShell) = 0.375f * L;
        ZDIMH(comp::kShell) = 23.25f * L;
        ZMAT(comp::kShell) = 1109;
        ZMAT(comp::kBaffles) = 1109;
        ZNO(comp::kBaffles) = 9;
        ZDIME(comp::kBaffles) = 12 * L;
        ZDIMB(comp::kTubes) = 240 * L;
        ZTKS(comp::kFrontTubesheet) = 1.5f * L;
        ZTKS(comp::kRearTubesheet) = 1.5f * L;
        ZNO(slot::kShellSide) = u == 1 ? 100.0f : 37.77778f;  // 100 F
        tema = {};
        tema(10) = 0.175f * L;
        tema(19) = 22.53f * L;
        tema(24) = 0.18f * L;
        tema(25) = 0.375f * L;
        tema(26) = 4;
        new_case();
    }
    void defaults() { set_bundle_component_defaults(tema); }
    // A value of component `j` given on input stands through the defaults.
    void expect_given_stands(MasterArray array, std::int64_t j, float value) {
        units(1);
        array(j) = value;
        defaults();
        EXPECT_FLOAT_EQ(array(j), value);
    }

    TemaResultWords tema{};
};

// Impingement tube-free distances: the length when given, else a percentage
// of the shell's bore (ZDIMH(comp::kShell), else OD - 2 t), else 0.
TEST_F(BundleDefaults, TubeFreeDistances) {
    const struct {
        float length, percent, bore;  // inches; bore 0: from the wall
        float expected;
    } rows[] = {
        {0, 10, 23.25f, 2.325f},  // 10 % of 23.25 in
        {3, 10, 23.25f, 3},       // the length stands
        {0, 20, 0, 4.65f},        // 20 % of 24 - 2 x 0.375 = 23.25 in
        {0, 0, 23.25f, 0},
    };
    for (float u : {1.0f, 2.0f}) {
        for (const auto& r : rows) {
            units(u);
            const float L = LENGTH_PER_INCH();
            ZDIMH(comp::kShell) = r.bore * L;
            // Top (1160, 1163), bottom (1162, 1165), side (1161, 1164).
            const std::int64_t items[3][2] = {{1160, 1163}, {1162, 1165}, {1161, 1164}};
            for (int side = 0; side < 3; ++side) {
                RAW_INPUT_BLOCK = {};
                RAW_INPUT(items[side][0]) = r.length * L;
                RAW_INPUT(items[side][1]) = r.percent;
                ZDIMA(comp::kImpingementPlate) = ZDIMB(comp::kImpingementPlate) = ZDIMC(comp::kImpingementPlate) = -5;  // overwritten, even by 0
                defaults();
                const float got[3] = {ZDIMA(comp::kImpingementPlate), ZDIMB(comp::kImpingementPlate), ZDIMC(comp::kImpingementPlate)};
                for (int k = 0; k < 3; ++k)
                    EXPECT_NEAR(got[k], k == side ? r.expected * L : 0.0f, 2e-5f * L)
                        << "units " << u << " side " << side << " length " << r.length << " % " << r.percent;
            }
        }
    }
}

// Baffle diameter 24 - 0.75 - 0.175 = 23.075 in; thickness 0.18 in rounded up
// to 3/16 in (the run's 1/16 in, no plate table loaded), 1 in for type 6;
// a given thickness stands. With the corrosion switch on, at least twice the
// shell-side allowance: 2 x 0.125 = 0.25 in (SI: 2 x 3.2 = 6.4 -> 7 mm).
TEST_F(BundleDefaults, Baffles) {
    const struct {
        float type, given, allowance, item1249, corrosion_switch;
        float us, si;  // thickness, in and mm
    } rows[] = {
        {1, 0, 0, 0, 0, 0.1875f, 5},   // 4.572 mm rounded up to 1 mm
        {6, 0, 0, 0, 0, 1, 25.4f},
        {6, 0.5f, 0, 0, 0, 0.5f, 12.7f},
        {1, 0, 0.125f, 0, 1, 0.25f, 7},
        {1, 0, 0.125f, 1, 1, 0.1875f, 5},  // switched off by input item 1249
        {1, 0, 0.125f, 0, 0, 0.1875f, 5},  // the installation's switch off
        {1, 0.375f, 0.125f, 0, 1, 0.375f, 9.525f},  // thicker than twice the allowance
    };
    for (float u : {1.0f, 2.0f}) {
        for (const auto& r : rows) {
            units(u);
            const float L = LENGTH_PER_INCH();
            ZTYP(comp::kBaffles) = r.type;
            ZTKS(comp::kBaffles) = r.given * L;
            ZDIMA(slot::kShellSide) = u == 1 ? r.allowance : r.allowance * 25.6f;  // 3.2 mm
            RAW_INPUT(1249) = r.item1249;
            RUN_CONTROL(255) = r.corrosion_switch;
            defaults();
            EXPECT_NEAR(ZTKS(comp::kBaffles), u == 1 ? r.us : r.si, 1e-4f * L) << "units " << u << " type " << r.type;
            EXPECT_NEAR(ZOD(comp::kBaffles), 23.075f * L, 1e-4f * L);
        }
    }
    expect_given_stands(ZOD, comp::kBaffles, 23.0f);
}

// Tie-rod material: the baffle's, or under design code 1 the rod 1503, 1504
// for baffles of group 2 and above (SA-516 70 is group 1, SA-240 316 group
// 3); input item 1183 a material number (100 and above) or a choice of the
// ASME numbering (2 and above: 1504), which code families above 1 ignore.
TEST_F(BundleDefaults, TieRodMaterial) {
    const struct {
        float design_code, family, baffle, item1183;
        float expected;
    } rows[] = {
        {1, 1, 1109, 0, 1503},    {1, 1, 1126, 0, 1504},    {4, 4, 1126, 0, 1126}, {3, 3, 1109, 0, 1109},
        {1, 1, 1109, 1130, 1130}, {3, 3, 1109, 1130, 1130}, {1, 1, 1126, 1, 1503}, {4, 1, 1109, 2, 1504},
        {4, 4, 1109, 2, 1109},    {1, 3, 1126, 1, 1126},
    };
    for (const auto& r : rows) {
        units(1);
        DESIGN_CODE() = r.design_code;
        CODE_FAMILY() = r.family;
        ZMAT(comp::kBaffles) = r.baffle;
        RAW_INPUT(1183) = r.item1183;
        defaults();
        EXPECT_EQ(ZMAT(comp::kTieRods), r.expected) << r.design_code << " " << r.family << " " << r.baffle << " " << r.item1183;
    }
}

// Tie-rod count and diameter from the TEMA words when not given, and the
// split of the count: 5 rods -> 3.5 and 1.5; 4 -> 3 and 1; a given split
// stands.
TEST_F(BundleDefaults, TieRodCountAndSplit) {
    const struct {
        float count, a, b;
        float tema_count;
        float count_out, a_out, b_out;
    } rows[] = {
        {5, 0, 0, 4, 5, 3.5f, 1.5f},
        {0, 0, 0, 4, 4, 3, 1},
        {6, 2, 0, 4, 6, 2, 4},
        {6, 0, 1, 4, 6, 4, 1},
    };
    for (const auto& r : rows) {
        units(1);
        ZNO(comp::kTieRods) = r.count;
        ZDIMA(comp::kTieRods) = r.a;
        ZDIMB(comp::kTieRods) = r.b;
        tema(26) = r.tema_count;
        defaults();
        EXPECT_EQ(ZNO(comp::kTieRods), r.count_out);
        EXPECT_FLOAT_EQ(ZDIMA(comp::kTieRods), r.a_out) << r.count;
        EXPECT_FLOAT_EQ(ZDIMB(comp::kTieRods), r.b_out) << r.count;
        EXPECT_FLOAT_EQ(ZOD(comp::kTieRods), 0.375f);
    }
    expect_given_stands(ZOD, comp::kTieRods, 0.5f);
}

// Spacer material by code family and the baffle's group, or from input item
// 1191 (a material number, or below 100 the tube's material).
TEST_F(BundleDefaults, SpacerMaterial) {
    const struct {
        float family, baffle, item1191;
        float expected;
    } rows[] = {
        {1, 1109, 0, 1403}, {1, 1126, 0, 1408},  // groups 1 and 3
        {2, 1109, 0, 2701}, {3, 1109, 0, 3402}, {3, 1126, 0, 3411},
        {1, 1109, 1, 1234},                    // the tube's
        {1, 1109, 1404, 1404},
        {1, 1105, 0, 1105},                    // not in the set: no group, the baffle's
    };
    for (const auto& r : rows) {
        units(1);
        code(r.family);
        ZMAT(comp::kBaffles) = r.baffle;
        ZMAT(comp::kTubes) = 1234;
        RAW_INPUT(1191) = r.item1191;
        defaults();
        EXPECT_EQ(ZMAT(comp::kShellSideEnds), r.expected) << r.family << " " << r.baffle << " " << r.item1191;
    }
    // No bundle: the spacer keeps its material.
    units(1);
    EXCHANGER_TYPE() = 5;
    ZMAT(comp::kShellSideEnds) = 77;
    defaults();
    EXPECT_EQ(ZMAT(comp::kShellSideEnds), 77.0f);
}

// Spacers and span words: OD 3/8 + 1/4 = 0.625 in (SI 9.525 + 6 = 15.525 mm),
// wall 0.109 in (2.7686 mm); nine baffles and four tie rods with ZDIMA(comp::kTieRods) 3:
// NB = 4, (4 + 3 - 2) x 4 = 20 and 2 x 9 = 18, 38 in all; span words 24 and
// 12 in.
TEST_F(BundleDefaults, SpacersAndSpans) {
    for (float u : {1.0f, 2.0f}) {
        units(u);
        const float L = LENGTH_PER_INCH();
        ZNO(comp::kTieRods) = 4;
        ZDIMA(comp::kTieRods) = 3;
        defaults();
        EXPECT_NEAR(ZOD(comp::kShellSideEnds), u == 1 ? 0.625f : 15.525f, 1e-4f * L);
        EXPECT_NEAR(ZTKS(comp::kShellSideEnds), 0.109f * L, 1e-5f * L);
        EXPECT_EQ(ZDIMA(comp::kShellSideEnds), 20.0f);
        EXPECT_EQ(ZDIMB(comp::kShellSideEnds), 18.0f);
        EXPECT_EQ(ZNO(comp::kShellSideEnds), 38.0f);
        EXPECT_NEAR(ZDIMA(comp::kTubeSideEnds), 24 * L, 1e-4f * L);
        EXPECT_NEAR(ZDIMB(comp::kTubeSideEnds), 12 * L, 1e-4f * L);
    }
    // Ten baffles: NB 5; the default split 4 x 0.5 + 1 = 3: (4 + 3 - 2) x 5 = 25.
    units(1);
    ZNO(comp::kBaffles) = 10;
    defaults();
    EXPECT_EQ(ZDIMA(comp::kShellSideEnds), 25.0f);
    EXPECT_EQ(ZNO(comp::kShellSideEnds), 45.0f);
}

// The impingement plate takes the baffle's plate; two plates in shells of
// type 40 and 52; no plate (ZTYP 1 or less) is left alone.
TEST_F(BundleDefaults, ImpingementPlate) {
    const struct {
        float plate_type, shell_type;
        float count;
    } rows[] = {{2, 52, 2}, {2, 40, 2}, {3, 12, 1}, {1, 52, 0}};
    for (const auto& r : rows) {
        units(1);
        ZTYP(comp::kImpingementPlate) = r.plate_type;
        ZTYP(comp::kShell) = r.shell_type;
        ZTKS(comp::kBaffles) = 0.25f;
        defaults();
        EXPECT_EQ(ZNO(comp::kImpingementPlate), r.count) << r.plate_type << " " << r.shell_type;
        EXPECT_EQ(ZTKS(comp::kImpingementPlate), r.count > 0 ? 0.25f : 0.0f);
        EXPECT_EQ(ZMAT(comp::kImpingementPlate), r.count > 0 ? 1109.0f : 0.0f);
    }
    units(1);
    ZTYP(comp::kImpingementPlate) = 2;
    defaults();
    EXPECT_EQ(CURRENT_COMPONENT(), 43.0f);  // no longitudinal baffle after it
}

class LongitudinalBaffle : public BundleDefaults {
protected:
    void baffle(float material, float drop_psi) {
        ZMAT(comp::kLongitudinalBaffle) = material;
        RAW_INPUT(1215) = drop_psi;
    }
    // The US customary plate of material 1109 with an allowance of 1/8 in.
    void us_plate(float drop_psi) {
        units(1);
        baffle(1109, drop_psi);
        RAW_INPUT(1217) = 0.125f;
    }
    float stored(int word) {
        std::int64_t not_stored = 0;
        DSKIO(store::kRead, store::kFromRecord, 1, 114, not_stored);
        return not_stored == 0 ? COMPONENT_WORKAREA(word) : std::nanf("");
    }
};

// Baffle length between the tubesheets, less half a shell diameter (237 - 12
// = 225 in), less a whole one in arrangement 3 (213 in), and in arrangement
// 4 two baffles of 0.5 x (237 - 48) = 94.5 in. It spans the bore, 23.25 in.
TEST_F(LongitudinalBaffle, LengthAndCount) {
    const struct {
        float arrangement, length, count;
    } rows[] = {{0, 225, 1}, {3, 213, 1}, {4, 94.5f, 2}};
    for (const auto& r : rows) {
        units(1);
        baffle(1109, 1);
        RAW_INPUT(203) = r.arrangement;
        defaults();
        EXPECT_FLOAT_EQ(ZDIMA(comp::kLongitudinalBaffle), r.length);
        EXPECT_FLOAT_EQ(ZNO(comp::kLongitudinalBaffle), r.count);
        EXPECT_FLOAT_EQ(ZOD(comp::kLongitudinalBaffle), 23.25f);
        EXPECT_FLOAT_EQ(stored(17), r.length);  // the plate as checked
        EXPECT_FLOAT_EQ(stored(18), 23.25f);
    }
    // Given plate sides (1213, 1214) go to the check; the component keeps its own.
    units(1);
    baffle(1109, 1);
    RAW_INPUT(1213) = 100;
    RAW_INPUT(1214) = 20;
    defaults();
    EXPECT_FLOAT_EQ(stored(17), 100.0f);
    EXPECT_FLOAT_EQ(stored(18), 20.0f);
    EXPECT_FLOAT_EQ(ZDIMA(comp::kLongitudinalBaffle), 225.0f);
}

// SA-516 70 at 100 F: S = 20,000 psi (ASME II-D Table 1A). Nominal 1/4 in;
// a 225 x 23.25 in plate (ratio 9.68: B = 0.718, 0.5, 0.75), c 1/8 in:
// q 1 psi: t = 23.25 sqrt(1 x 0.75 / 30,000) + 0.125 = 0.24125 in, within the
//   1/4 in plate, which carries 30,000 (0.125/23.25)^2 / B = 1.2077, 1.7343,
//   1.1562 psi.
// q 5 psi: t = 23.25 sqrt(5 x 0.75 / 30,000) + 0.125 = 0.38494 in: the plate
//   is handed to the check as a given one, so it is kept with warning 356.
TEST_F(LongitudinalBaffle, PlateCheckUs) {
    us_plate(1);
    defaults();
    EXPECT_FLOAT_EQ(ZTKS(comp::kLongitudinalBaffle), 0.25f);
    EXPECT_NEAR(ZDIME(comp::kLongitudinalBaffle), 0.24125f, 1e-5f);
    EXPECT_NEAR(ZDIMF(comp::kLongitudinalBaffle), 1.2077f, 2e-4f);
    EXPECT_NEAR(ZDIMG(comp::kLongitudinalBaffle), 1.7343f, 2e-4f);
    EXPECT_NEAR(ZDIMH(comp::kLongitudinalBaffle), 1.1562f, 2e-4f);
    EXPECT_FLOAT_EQ(stored(11), 20000.0f);
    EXPECT_EQ(CURRENT_COMPONENT(), 114.0f);
    EXPECT_EQ(sent("Warning", 356, 114), 0);

    us_plate(5);
    defaults();
    EXPECT_FLOAT_EQ(ZTKS(comp::kLongitudinalBaffle), 0.25f);
    EXPECT_NEAR(ZDIME(comp::kLongitudinalBaffle), 0.38494f, 1e-5f);
    EXPECT_EQ(sent("Warning", 356, 114), 1);

    // A given thickness (1212 flagged) stands; the edge condition from 1216.
    us_plate(1);
    RAW_INPUT(1212) = 0.375f;
    INPUT_SPECIFIED(1212) = 1;
    RAW_INPUT(1216) = 2.7f;
    defaults();
    EXPECT_FLOAT_EQ(ZTKS(comp::kLongitudinalBaffle), 0.375f);
    EXPECT_EQ(ZARR21(comp::kLongitudinalBaffle), 2.0f);
    // Condition 2 alone: 23.25 sqrt(0.5 / 30,000) + 0.125 = 0.21992 in.
    EXPECT_NEAR(ZDIME(comp::kLongitudinalBaffle), 0.21992f, 1e-5f);
}

// SI: 5715 x 590.55 mm, S = 137.895 N/mm2 (20 ksi), c 3.175 mm, q 0.06895 bar
// (1 psi; the run's pressure unit bar, factor 0.1): t = 590.55 sqrt(0.0068948 x 0.75 /
// 206.843) + 3.175 = 6.1278 mm within the nominal 6.35 mm plate rounded up to
// 7 mm, which carries 206.843 (3.825/590.55)^2 / 0.75 = 0.011570 N/mm2.
// The drop is held in the run's unit: a US customary file run in SI (MEAS=2)
// holds it in bar as an SI file does, and gives the same plate.
TEST_F(LongitudinalBaffle, PlateCheckSi) {
    for (float input_units : {2.0f, 1.0f}) {
        units(2);
        baffle(1109, 0.06894757f);
        RAW_INPUT(1) = input_units;
        RAW_INPUT(1217) = 3.175f;
        defaults();
        EXPECT_FLOAT_EQ(ZTKS(comp::kLongitudinalBaffle), 7.0f);
        EXPECT_NEAR(ZDIME(comp::kLongitudinalBaffle), 6.1278f, 2e-4f) << input_units;
        EXPECT_NEAR(ZDIMH(comp::kLongitudinalBaffle), 0.011570f, 2e-6f) << input_units;
        EXPECT_NEAR(ZDIMA(comp::kLongitudinalBaffle), 5715.0f, 0.01f);
    }
}

// At 1100 F SA-516 70 has no allowable stress (ASME II-D stops at 1000 F):
// the baffle becomes SA-240 316 of the shell (11,100 psi, group 3) before the
// check: t = 23.25 sqrt(0.75 / 16,650) + 0.125 = 0.28104 in.
TEST_F(LongitudinalBaffle, MaterialWithoutAllowableStress) {
    units(1);
    ZNO(slot::kShellSide) = 1100;
    ZMAT(comp::kShell) = 1126;
    baffle(1109, 1);
    RAW_INPUT(1217) = 0.125f;
    defaults();
    EXPECT_EQ(ZMAT(comp::kLongitudinalBaffle), 1126.0f);
    EXPECT_FLOAT_EQ(stored(11), 11100.0f);
    EXPECT_NEAR(ZDIME(comp::kLongitudinalBaffle), 0.28104f, 1e-5f);
}

// When the shell's SA-240 316L has none at 1100 F either, the plate is not
// checked (nothing stored, no drop or requirement written) and keeps its
// nominal 1/4 in.
TEST_F(LongitudinalBaffle, NoMaterialWithAllowableStress) {
    units(1);
    ZNO(slot::kShellSide) = 1100;
    ZMAT(comp::kShell) = 1127;
    baffle(1109, 1);
    ZDIME(comp::kLongitudinalBaffle) = ZDIMF(comp::kLongitudinalBaffle) = -3;
    defaults();
    EXPECT_EQ(ZMAT(comp::kLongitudinalBaffle), 1127.0f);
    EXPECT_FLOAT_EQ(ZTKS(comp::kLongitudinalBaffle), 0.25f);
    EXPECT_TRUE(std::isnan(stored(11)));  // no plate check stored
    EXPECT_EQ(ZDIME(comp::kLongitudinalBaffle), -3.0f);
    EXPECT_EQ(ZDIMF(comp::kLongitudinalBaffle), -3.0f);
    EXPECT_EQ(sent("Error", 2002, 114), 0);
    EXPECT_EQ(sent("Warning", 356, 114), 0);
}

// B_CLRDIA: the smallest band holding the diameter; reduced by twice the
// clearance.
TEST_F(BundleDefaults, EntranceClearance) {
    const struct {
        float units, d, clearance, reduced;
    } rows[] = {
        {1, 2, 0.1875f, 1.625f}, {1, 4, 0.25f, 3.5f}, {1, 8, 0.375f, 7.25f},
        {1, 1, 0.125f, 0.75f},   {1, 2.5f, 0.1875f, 2.125f}, {1, 6, 0.25f, 5.5f},
        {1, 6.01f, 0.375f, 5.26f},
        {2, 50, 5, 40},          {2, 25, 3, 19}, {2, 65, 5, 55}, {2, 150, 7, 136},
        {2, 219.1f, 13, 193.1f}, {3, 20, 3, 14},
    };
    for (const auto& r : rows) {
        UNIT_SYSTEM() = r.units;
        float reduced = -1, clearance = -1;
        B_CLRDIA(r.d, reduced, clearance);
        EXPECT_FLOAT_EQ(clearance, r.clearance) << r.units << " " << r.d;
        EXPECT_NEAR(reduced, r.reduced, 1e-4f) << r.units << " " << r.d;
    }
}

class NozzleRoles : public BundleDefaults {
protected:
    // A nozzle on the shell (location code 4 unless named).
    static void nozzle(int n, float role, float angle, float od, float wall, float location = 4) {
        ZNO(n) = location;
        ZDIMC(n) = role;
        ZDIMB(n) = angle;
        ZOD(n) = od;
        ZTKS(n) = wall;
    }
    void roles() {
        inlet_od = stub_inlet_od = -1;
        set_shell_nozzle_roles(table, inlet_od, stub_inlet_od);
    }
    ShellNozzleRoleTable table{};
    float inlet_od = 0, stub_inlet_od = 0;
};

// Four nozzles count, two do not: an end nozzle (location 1) and location
// 7.5; the first two without a role become inlet and outlet, a later one an
// outlet too; a role code of 3 is kept. Entrance: OD - wall with the wall as
// clearance; without a wall B_CLRDIA (4.5 in: 0.25, 4.0); a given entrance
// diameter with B_CLRDIA's clearance of its OD (8.625 in: 0.375), not the
// entry's earlier one.
TEST_F(NozzleRoles, RolesOrientationsAndEntrances) {
    nozzle(61, 0, 45, 6.625f, 0.28f);
    nozzle(62, 0, 0, 10, 0.5f, 1);
    nozzle(63, 0, 180, 4.5f, 0);
    nozzle(64, 3, 270, 8.625f, 0.322f, 5);
    ZARR17(comp::kNozzleFirst + 3) = 7.981f;
    nozzle(65, 0, 90, 3.5f, 0.216f, 7.5f);
    nozzle(66, 0, 360, 2.375f, 0.154f, 7.4f);
    nozzle(67, 0, 90, 2.375f, 0.154f, 2.5f);
    table.CLR(3) = 99;
    roles();
    ASSERT_EQ(table.count, 4);
    const struct {
        std::int64_t role, orient;
        float dia, clr;
    } expected[] = {
        {1, 1, 6.345f, 0.28f},  // 45 degrees: the top
        {2, 3, 4.0f, 0.25f},
        {3, 4, 7.981f, 0.375f},
        {2, 5, 2.221f, 0.154f},
    };
    for (int k = 1; k <= 4; ++k) {
        const auto& e = expected[k - 1];
        EXPECT_EQ(table.ROLE(k), e.role) << k;
        EXPECT_EQ(table.ORIENT(k), e.orient) << k;
        EXPECT_NEAR(table.DIA(k), e.dia, 1e-5f) << k;
        EXPECT_NEAR(table.CLR(k), e.clr, 1e-6f) << k;
    }
    EXPECT_FLOAT_EQ(inlet_od, 6.625f);
    EXPECT_FLOAT_EQ(stub_inlet_od, -1.0f);  // none: kept
    // The inlet's bore 6.625 - 0.56; the last outlet (66) wins over 63.
    EXPECT_NEAR(TUBE_LAYOUT.ShlInletID, 6.065f, 1e-5f);
    EXPECT_EQ(TUBE_LAYOUT.ShlInletOrient, 45);
    EXPECT_NEAR(TUBE_LAYOUT.ShlOutletID, 2.067f, 1e-5f);
    EXPECT_EQ(TUBE_LAYOUT.ShlOutletOrient, 360);
}

// Given roles and the defaults of the ones without: the first without a
// role is the inlet whatever came before it.
TEST_F(NozzleRoles, DefaultRolesAmongGivenOnes) {
    const struct {
        std::vector<float> given;
        std::vector<std::int64_t> expected;
    } rows[] = {
        {{0, 0}, {1, 2}},
        {{0, 0, 0}, {1, 2, 2}},
        {{2, 0, 0}, {2, 1, 2}},
        {{1, 0}, {1, 1}},
        {{0, 5, -1}, {1, 5, -1}},
        {{2.9f}, {2}},
    };
    for (const auto& r : rows) {
        COMPONENT_MASTER = {};
        for (std::size_t i = 0; i < r.given.size(); ++i)
            nozzle(61 + static_cast<int>(i), r.given[i], 0, 4, 0.25f);
        roles();
        ASSERT_EQ(table.count, static_cast<std::int64_t>(r.expected.size()));
        for (std::size_t i = 0; i < r.expected.size(); ++i)
            EXPECT_EQ(table.ROLE(static_cast<std::int64_t>(i) + 1), r.expected[i]) << i;
    }
}

// Nozzles on the stub closures (71..80) take no entry and no default role;
// an inlet among them gives the layout's second inlet diameter and, being
// later, the inlet words.
TEST_F(NozzleRoles, StubClosureNozzles) {
    nozzle(61, 0, 0, 6.625f, 0.28f);
    nozzle(71, 0, 90, 3.5f, 0.216f);
    nozzle(72, 1, 90, 4.5f, 0.237f);
    nozzle(73, 2, 270, 2.375f, 0.154f, 8);  // not on the shell
    roles();
    EXPECT_EQ(table.count, 1);
    EXPECT_FLOAT_EQ(inlet_od, 6.625f);
    EXPECT_FLOAT_EQ(stub_inlet_od, 4.5f);
    EXPECT_NEAR(TUBE_LAYOUT.ShlInletID, 4.026f, 1e-5f);
    EXPECT_EQ(TUBE_LAYOUT.ShlInletOrient, 90);
    EXPECT_EQ(TUBE_LAYOUT.ShlOutletID, 0.0f);
}

// SI: a 168.3 mm nozzle without a wall: clearance 13 mm, 142.3 mm; a 60.3 mm
// one 5 mm, 50.3 mm.
TEST_F(NozzleRoles, EntrancesSi) {
    units(2);
    nozzle(61, 0, 0, 168.3f, 0);
    nozzle(62, 0, 180, 60.3f, 0);
    roles();
    EXPECT_NEAR(table.DIA(1), 142.3f, 1e-3f);
    EXPECT_FLOAT_EQ(table.CLR(1), 13.0f);
    EXPECT_NEAR(table.DIA(2), 50.3f, 1e-3f);
    EXPECT_FLOAT_EQ(table.CLR(2), 5.0f);
}

// Kettle bundle part: the baffle's material, the kettle shell's bore 40 -
// 2 x 0.5 = 39 in, the baffle plate 0.18 -> 3/16 in, the OTL 22.53 + 1 in
// rounded up to 1/16 in: 23.5625 in (SI: 572.262 + 25.4 = 597.662 -> 598 mm);
// given items stand; other exchangers and ZTYP -1 are left alone.
TEST_F(BundleDefaults, KettleBundlePart) {
    for (float u : {1.0f, 2.0f}) {
        units(u);
        const float L = LENGTH_PER_INCH();
        EXCHANGER_TYPE() = 4;
        ZOD(comp::kKettleShell) = 40 * L;
        ZTKS(comp::kKettleShell) = 0.5f * L;
        set_kettle_bundle_part(tema);
        EXPECT_EQ(CURRENT_COMPONENT(), 46.0f);
        EXPECT_EQ(ZMAT(comp::kKettleWeir), 1109.0f);
        EXPECT_NEAR(ZOD(comp::kKettleWeir), 39 * L, 1e-4f * L);
        EXPECT_NEAR(ZTKS(comp::kKettleWeir), u == 1 ? 0.1875f : 5.0f, 1e-5f * L);
        EXPECT_NEAR(ZNO(comp::kKettleWeir), u == 1 ? 23.5625f : 598.0f, 1e-4f * L);
    }
    units(1);
    EXCHANGER_TYPE() = 4;
    ZMAT(comp::kKettleWeir) = 1126;
    RAW_INPUT(1425) = 38;
    RAW_INPUT(1402) = 0.5f;
    RAW_INPUT(1403) = 30;
    set_kettle_bundle_part(tema);
    EXPECT_EQ(ZMAT(comp::kKettleWeir), 1126.0f);
    EXPECT_EQ(ZOD(comp::kKettleWeir), 38.0f);
    EXPECT_EQ(ZTKS(comp::kKettleWeir), 0.5f);
    EXPECT_EQ(ZNO(comp::kKettleWeir), 30.0f);
    for (float type : {3.0f, 4.0f}) {
        units(1);
        EXCHANGER_TYPE() = type;
        if (type == 4) ZTYP(comp::kKettleWeir) = -1;
        CURRENT_COMPONENT() = 1;
        set_kettle_bundle_part(tema);
        EXPECT_EQ(ZMAT(comp::kKettleWeir), 0.0f);
        EXPECT_EQ(ZNO(comp::kKettleWeir), 0.0f);
        EXPECT_EQ(CURRENT_COMPONENT(), 1.0f);
    }
}

}  // namespace
