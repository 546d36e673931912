// The nozzle-flange driver: the hub word of standard flanges, the design of a
// welded ring flange on a nozzle by the flange engine (the engine's hand
// joints: 508 mm x 10 mm at 1 N/mm2, 24 in x 3/8 in at 150 psi), its stored
// section, master words and ratings at the design and the cold temperature,
// the nozzle's ambient allowable, and the collar of loose flanges.
#include <cstring>
#include <vector>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/design_condition.h"
#include "common/flange_input.h"
#include "common/flange_record.h"
#include "common/io_units.h"
#include "common/mawp_table.h"
#include "common/raw_input.h"
#include "common/trace_control.h"
#include "services/file_units.h"
#include "flanges/flange_engine.h"
#include "flanges/nozzle_flange_driver.h"
#include "materials/lookup_fixture.h"

namespace {

namespace mr = material_record;

// Materials of the fixture: the flange, its bolts, two nozzle pipes (the
// second with the G24 note) and two gaskets.
constexpr float kFlange = 1801, kBolts = 1802, kPipe = 1803, kNotedPipe = 1804, kGasketSi = 3310, kGasketUs = 3311;

// A record of `units` (1: F, ksi, 10^6 psi; 2: C, N/mm2, GPa) whose
// allowable stress is `first` at the first tabulated temperature and `rest`
// from the next one up (SI: 20 C, then 100 C and up in steps of 80; US:
// -20 F, then 70 F and up in steps of 90), with a flat modulus and yield.
mr::Record metal(float material, int units, float form, float first, float rest, float modulus, float yield) {
    mr::Record r = make_record(static_cast<int>(material), units);
    r.set(4, form);
    r.set(5, 1);
    const bool si = units == 2;
    const int points = si ? 7 : 9;
    std::vector<float> allowable(points, rest), moduli(points, modulus), yields(points, yield);
    allowable[0] = first;
    const float lower = si ? -30.0f : -50.0f, start = si ? 20.0f : -20.0f, step = si ? 80.0f : 90.0f;
    const float highest = start + step * static_cast<float>(points - 1);
    set_curve(r, 146, lower, start, step, highest, allowable);
    set_curve(r, 181, lower, start, step, highest, yields);
    set_curve(r, 231, lower, start, step, highest, moduli);
    return r;
}

// A gasket whose factors per unit of width are k0 KD / bD (N/mm2) and k1 /
// bD, of kind 2 (no reduced seating force, no metal factor).
mr::Record gasket(float material, float k0kd_per_width, float k1_per_width) {
    mr::Record r = make_record(static_cast<int>(material), 2);
    r.set(37, k0kd_per_width);
    r.set(38, k1_per_width);
    r.set(39, k0kd_per_width);
    r.set(40, k1_per_width);
    r.set(42, 2);
    return r;
}

class NozzleFlangeDriver : public lookup_test::LookupRun {
protected:
    void SetUp() override {
        LookupRun::SetUp();
        for (std::int64_t word = 1; word <= kIoUnitWords; ++word) IO_UNITS(word) = 50 + word;
        // The SI joint's gasket: k0 KD 330 N/mm and k1 16.5 mm on 15 mm;
        // the US joint's: 2000 lbf/in = 4000 psi x 0.5 in, 4000 psi =
        // 27.57904 N/mm2, and k1 0.5 in on 0.5 in.
        write_pair(run.root.dir(), "N_QELI", "N_QELP", {gasket(kGasketSi, 22, 1.1f), gasket(kGasketUs, 27.57904f, 1)});
        units(true);
        fresh();
    }
    void TearDown() override {
        fresh();
        LookupRun::TearDown();
        close_all_units();
    }

    static void fresh() {
        COMPONENT_MASTER = {};
        RAW_INPUT_BLOCK = {};
        FLANGE_INPUT_BLOCK = {};
        COMPONENT_RECORD_BLOCK = {};
        MAWP_TABLE_BLOCK = {};
        flange_engine_new_joint();
        RAW_INPUT(1768) = 1;  // bolt kind 1
        UNIT_SYSTEM_SLOT() = UNIT_SYSTEM();
        TEMA_CLASS() = 1;
        DESIGN_CODE() = 1;
        CODE_FAMILY() = 1;
    }

    // The run's units with materials written in them. SI: the flange 160
    // N/mm2 at 20 C and 120 from 100 C, bolts 180 and 140, pipe 165 and 130,
    // E 190000 N/mm2. US: the flange 22 ksi at -20 F and 20 from 70 F, bolts
    // 25 ksi, pipe 23 and 21 ksi, E 28.3e6 psi. The pipe stays the stronger
    // at the cold temperatures, as at the design temperature.
    void units(bool si) {
        const int u = si ? 2 : 1;
        lookup_test::use_units(static_cast<float>(u));
        RUN_CONTROL(rc::kRound1) = si ? 1.0f : 0.0625f;
        RUN_CONTROL(rc::kRound2) = si ? 3.0f : 0.125f;
        STANDARD_LENGTH_FACTOR() = 1;
        const float E = si ? 190 : 28.3f, yield = si ? 240 : 36;
        mr::Record noted = metal(kNotedPipe, u, 1, si ? 165 : 23, si ? 130 : 21, E, yield);
        noted.set(29, 1);  // note table 1
        std::memcpy(noted.text + 204, "G24", 3);
        asme_files({metal(kFlange, u, 61, si ? 160 : 22, si ? 120 : 20, E, yield),
                    metal(kBolts, u, 61, si ? 180 : 25, si ? 140 : 25, E, yield),
                    metal(kPipe, u, 1, si ? 165 : 23, si ? 130 : 21, E, yield), noted});
    }

    // Nozzle 1 (61) with its flange 81, bolting 131, gasket 171, collar 141,
    // of the engine's hand joints: SI OD 508, wall 10, c 1, allowable 130
    // N/mm2, 1 N/mm2 at 100 C; US OD 24, wall 0.375, c 0.125, 21000 psi,
    // 150 psi at 200 F. Word 1 is the corroded inside diameter.
    struct Nozzle {
        float record[50] = {};
        float& operator[](int word) { return record[word - 1]; }
    };
    static Nozzle joint(bool si, std::int64_t side_slot = slot::kShellSide, float type = 11) {
        Nozzle n;
        n[dcb::kOutsideDiameter] = si ? 508.0f : 24.0f;
        n[dcb::kThickness] = si ? 10.0f : 0.375f;
        n[dcb::kCorrosion] = si ? 1.0f : 0.125f;
        n[dcb::kCorrodedInsideDiameter] = si ? 490.0f : 23.5f;
        n[dcb::kStrength] = si ? 130.0f : 21000.0f;
        n[dcb::kMaterial] = kPipe;
        ZTYP(comp::kNozzleFlange + 1) = type;
        ZMAT(comp::kNozzleFlange + 1) = kFlange;
        ZMAT(slot::kShellSideMore) = kBolts;
        ZMAT(comp::kNozzleGasket + 1) = si ? kGasketSi : kGasketUs;
        RUN_CONTROL(side_slot == slot::kShellSide ? rc::kSsDesignPressure : rc::kTsDesignPressure) = si ? 1.0f : 150.0f;
        ZNO(side_slot) = si ? 100.0f : 200.0f;
        return n;
    }

    static std::int64_t read_section(std::int64_t section) {
        COMPONENT_WORKAREA_BLOCK = {};
        std::int64_t not_stored = 0;
        DSKIO(store::kRead, 0, 0, section, not_stored);
        return not_stored;
    }
    static float stored(int index) { return COMPONENT_WORKAREA(index); }
    static float& in(int w) { return FLANGE_INPUT(w); }
};

// The SI joint of the engine's hand calculation (s0 = 9, di = 490, sF = 10,
// 16 mm bolts: C = round_up(490 + 2 x 11 + 48) = 560, dA = 560 + 2 x 19 =
// 598, dD = 560 - 19 - 15 - 12 = 514, F_DV = pi 514 x 330 = 532879 sets n =
// 32, ring 36 mm), designed by the driver from a nozzle record and looked-up
// materials. The second row starts from what other components left: a
// record full of 7s (gasket factors, moduli and bolt allowables), safety and
// test factors of 2, the bolting (C 600, 8 bolts, dA 650) the engine kept
// for a body-flange pair. Both store the same joint.
TEST_F(NozzleFlangeDriver, DesignsTheEngineJointFromTheNozzleRecord) {
    for (bool leftovers : {false, true}) {
        SCOPED_TRACE(leftovers ? "after other components" : "fresh");
        fresh();
        Nozzle n = joint(true);
        if (leftovers) {
            for (int w = 1; w <= kStoreWords; ++w) COMPONENT_RECORD(w) = 7;
            for (int w = fin::kTestFactors; w <= kFlangeInputWords; ++w) in(w) = 2;
            FLANGE_ENGINE.kept.bolt_circle = 600;
            FLANGE_ENGINE.kept.bolt_count = 8;
            FLANGE_ENGINE.kept.outside_diameter = 650;
        }
        B_NOZFLG(81, slot::kShellSide, n.record);

        EXPECT_EQ(CURRENT_COMPONENT(), 81.0f);
        EXPECT_FLOAT_EQ(ZOD(comp::kNozzleFlange + 1), 598);
        // The engine's ASME hand case (design factor 1): 28 bolts, ring
        // 32 mm (sqrt((1.42 x 76601.4 - 40419)/70.62) = 31.11 rounded up).
        EXPECT_FLOAT_EQ(ZTKS(comp::kNozzleFlange + 1), 32);
        EXPECT_FLOAT_EQ(ZDIMA(comp::kNozzleFlange + 1), 511.175f);  // 508 + 1/8 in x 25.4
        // Weld size of a type 11 on s0 = 9 mm: 1.4142 x 9 = 12.73, half
        // rounded up 7, the rest 6.36 rounded up 7 mm.
        EXPECT_FLOAT_EQ(ZDIME(comp::kNozzleFlange + 1), 7);
        EXPECT_FLOAT_EQ(ZOD(slot::kShellSideMore), 16);
        EXPECT_EQ(ZNO(slot::kShellSideMore), 28.0f);
        EXPECT_FLOAT_EQ(ZDIMA(slot::kShellSideMore), 560);
        EXPECT_FLOAT_EQ(ZOD(comp::kNozzleGasket + 1), 529);  // dD + bD = 514 + 15
        EXPECT_FLOAT_EQ(ZDIMA(comp::kNozzleGasket + 1), 15);

        // The section: the design call's five records (record 5 cleared).
        ASSERT_EQ(read_section(81), 0);
        EXPECT_FLOAT_EQ(stored(frec::kBoltCircle), 560);
        EXPECT_EQ(stored(frec::kBoltCount), 28.0f);
        EXPECT_FLOAT_EQ(stored(frec::kRingThickness), 32);
        EXPECT_EQ(stored(frec::kSeatingForce), 532879.0f);
        EXPECT_NEAR(stored(frec::kGasketK1), 16.5f, 1e-4f);
        EXPECT_NEAR(stored(frec::kGasketK0KD), 330.0f, 1e-3f);
        EXPECT_FLOAT_EQ(stored(frec::kTestFactor), 1.3f);
        // Design code 1: the allowable stress holds the margin; the test
        // takes 90 % of the yield strength.
        EXPECT_FLOAT_EQ(stored(frec::kSafetyOperating), 1.0f);
        EXPECT_FLOAT_EQ(stored(frec::kSafetyTest), 1.0f / 0.9f);
        EXPECT_FLOAT_EQ(stored(frec::kBoltAllowable), 140);
        EXPECT_FLOAT_EQ(stored(frec::kBoltAllowableAmbient), 180);
        EXPECT_FLOAT_EQ(stored(frec::kFlangeAllowable), 120);
        EXPECT_FLOAT_EQ(stored(frec::kFlangeAllowableAmbient), 160);
        EXPECT_NEAR(stored(frec::kFlangeModulus), 190000, 0.1f);
        for (int w = frec::at(5, 1); w <= frec::at(5, 100); ++w) EXPECT_EQ(stored(w), 0.0f) << w;
        // The engine took the nozzle flange as its flange 1: its pressure,
        // type, material, temperature and gasket.
        EXPECT_FLOAT_EQ(stored(frec::kDesignPressure), 1);
        EXPECT_EQ(stored(frec::kFlangeType), 11.0f);
        EXPECT_EQ(stored(frec::kFlangeMaterial), kFlange);
        EXPECT_EQ(stored(frec::kDesignTemperature), 100.0f);
        EXPECT_EQ(stored(frec::kGasketMaterial), kGasketSi);
        // The neck's allowable is the nozzle's 130: the ratio to f = 120
        // caps at 1 with no message 952, and the neck term g = F_RB / (pi
        // (di + s0) 130) = 188575 / (3.1416 x 499 x 130) = 0.925314.
        EXPECT_FLOAT_EQ(stored(frec::kCylinderAllowable), 130);
        EXPECT_FLOAT_EQ(stored(frec::kNeckRatio), 1);
        EXPECT_NEAR(stored(frec::kNeckAxialTerm), 0.925314f, 1e-5f);
        EXPECT_EQ(count("Message,Warning; 952;81;"), 0) << message_lines();
        // The cold rating's neck allowable is the pipe's at the side's test
        // temperature, 20 C: 165.
        EXPECT_NEAR(in(fin::kCylinder1AllowableCopy), 165.0f, 1e-3f);

        // The joint as the engine was handed it.
        EXPECT_EQ(in(fin::kJointCase), 1.0f);
        EXPECT_EQ(in(fin::kLocationKind), 1.0f);
        EXPECT_EQ(in(fin::kCallMode), 0.0f);
        EXPECT_EQ(in(fin::kBoltComponent), 131.0f);
        EXPECT_EQ(in(fin::kFlange2Component), 81.0f);
        EXPECT_FLOAT_EQ(in(fin::kCylinder1Record + dcb::kOutsideDiameter), 508);
    }
}

// The ratings: MAWP_TABLE gets the flange's and the bolts' allowable stress
// at the design temperature (columns 1-2) and at the cold temperature
// (columns 4-5); the pressure columns 3 and 6 keep what they held (9). No
// cold temperature: the side's test temperature, 70 F, in SI 20 C (not 70 F
// converted, 21.1 C), under design code 2 20 C too. SI at 20 C: flange 160,
// bolts 180 (the tables' first points); US at 70 F 20000 and 25000 psi; a
// tube-side cold temperature of -20 F: 22000 and 25000. The master words and
// the section stay those of the design.
TEST_F(NozzleFlangeDriver, RatesAtTheDesignAndTheColdTemperature) {
    const struct {
        bool si;
        float code;
        std::int64_t side;
        float given_cold, design, f, fB, cold, f_cold, fB_cold;
    } cases[] = {
        {true, 1, slot::kShellSide, 0, 100, 120, 140, 20.0f, 160.0f, 180.0f},
        {false, 1, slot::kShellSide, 0, 200, 20000, 25000, 70, 20000, 25000},
        {false, 1, slot::kTubeSide, -20, 200, 20000, 25000, -20, 22000, 25000},
        {true, 2, slot::kShellSide, 0, 100, 0, 0, 20, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.si ? "SI" : "US") << " code " << c.code << " slot " << c.side);
        units(c.si);
        fresh();
        DESIGN_CODE() = c.code;
        CODE_FAMILY() = c.code;
        Nozzle n = joint(c.si, c.side);
        if (c.side == slot::kTubeSide) ZDIMH(slot::kSideExtra) = c.given_cold;
        for (int k : {81, 131}) MAWP_TABLE(k, mawp::kDesignMawp) = MAWP_TABLE(k, mawp::kAmbientMawp) = 9;
        B_NOZFLG(81, c.side, n.record);

        const float tol = c.si ? 1e-3f : 0.01f;
        EXPECT_EQ(MAWP_TABLE(81, mawp::kDesignTemperature), c.design);
        EXPECT_NEAR(MAWP_TABLE(81, mawp::kAmbientTemperature), c.cold, 1e-4f);
        EXPECT_NEAR(MAWP_TABLE(131, mawp::kAmbientTemperature), c.cold, 1e-4f);
        for (int k : {81, 131}) {
            EXPECT_EQ(MAWP_TABLE(k, mawp::kDesignMawp), 9.0f) << k;
            EXPECT_EQ(MAWP_TABLE(k, mawp::kAmbientMawp), 9.0f) << k;
        }
        if (c.code == 2) continue;  // the European codes' allowables are another rule's
        // The pipe is the stronger at both temperatures: no message 952.
        EXPECT_EQ(count("Message,Warning; 952;"), 0) << message_lines();
        EXPECT_NEAR(MAWP_TABLE(81, mawp::kDesignStress), c.f, tol);
        EXPECT_NEAR(MAWP_TABLE(131, mawp::kDesignStress), c.fB, tol);
        EXPECT_NEAR(MAWP_TABLE(81, mawp::kAmbientStress), c.f_cold, tol);
        EXPECT_NEAR(MAWP_TABLE(131, mawp::kAmbientStress), c.fB_cold, tol);
        ASSERT_EQ(read_section(81), 0);
        EXPECT_EQ(stored(frec::kDesignTemperature), c.design);
        EXPECT_NEAR(stored(frec::kFlangeAllowable), c.f, tol);
    }
}

// The US joint of the engine's hand calculation on the tube side, its
// gasket width of 0.5 in taken from the gasket because the flange has an
// outside diameter (given as 30 in): s0 = 0.25, di = 23.5, 16 mm bolts
// (0.62992 in) x 36 on C = 26.0625 in, dA = 27.5586 in, dD = 24.3420 in,
// ring 1.6875 in (design code 1: sqrt((1.42 x 6.57859 - 1.484375)/2.81057)
// = 1.6720 rounded up); the gasket OD dD + bD = 24.8420 in; the bore 24 +
// 1/8 in.
// The designed rating call changes none of it.
TEST_F(NozzleFlangeDriver, UsJointWithAGivenOutsideDiameter) {
    units(false);
    fresh();
    Nozzle n = joint(false, slot::kTubeSide);
    ZOD(comp::kNozzleFlange + 1) = 30;
    ZDIMA(comp::kNozzleGasket + 1) = 0.5f;
    B_NOZFLG(81, slot::kTubeSide, n.record);
    EXPECT_NEAR(ZOD(comp::kNozzleFlange + 1), 27.5586f, 1e-4f);
    EXPECT_FLOAT_EQ(ZTKS(comp::kNozzleFlange + 1), 1.6875f);
    EXPECT_FLOAT_EQ(ZDIMA(comp::kNozzleFlange + 1), 24.125f);
    EXPECT_NEAR(ZOD(slot::kShellSideMore), 0.62992f, 1e-5f);
    EXPECT_EQ(ZNO(slot::kShellSideMore), 36.0f);
    EXPECT_FLOAT_EQ(ZDIMA(slot::kShellSideMore), 26.0625f);
    EXPECT_NEAR(ZOD(comp::kNozzleGasket + 1), 24.8420f, 1e-4f);
    EXPECT_FLOAT_EQ(ZDIMA(comp::kNozzleGasket + 1), 0.5f);
    EXPECT_EQ(MAWP_TABLE(81, mawp::kDesignTemperature), 200.0f);
    ASSERT_EQ(read_section(81), 0);
    EXPECT_EQ(stored(frec::kSeatingForce), 152946.0f);  // pi 24.342 x 2000
    EXPECT_FLOAT_EQ(stored(frec::kDesignPressure), 150);
}

// The nozzle's allowable at ambient temperature (FLANGE_INPUT word 16): SI at
// 20 C 165 N/mm2, US at 70 F 23 - 2 = 21 ksi; a material with the G24 note
// divides it by 0.85: 165 / 0.85 = 194.1176 N/mm2, 24705.88 psi.
TEST_F(NozzleFlangeDriver, NozzleAllowableAtAmbientWithTheNoteRule) {
    const struct {
        bool si;
        float material, expected;
    } cases[] = {
        {true, kPipe, 165.0f},
        {true, kNotedPipe, 194.1176f},
        {false, kPipe, 21000},
        {false, kNotedPipe, 24705.88f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.si ? "SI " : "US ") << c.material);
        units(c.si);
        fresh();
        CODE_EDITION_YEAR() = 2010;  // the notes of the ASME library
        Nozzle n = joint(c.si);
        n[dcb::kMaterial] = c.material;
        B_NOZFLG(81, slot::kShellSide, n.record);
        EXPECT_NEAR(in(fin::kCylinder1Allowable), c.expected, c.expected * 2e-5f);
    }
}

// Standard flanges get only their hub word: wall less corrosion for types
// 50-52, divided by 0.707 for type 54 (US 0.5 - 0.125 = 0.375, / 0.707 =
// 0.53041 in; SI 12.7 - 3.175 = 9.525, / 0.707 = 13.4724 mm); type 53 and
// types 43-49 keep it. None of them is designed, stored or rated.
TEST_F(NozzleFlangeDriver, StandardAndUndesignedTypes) {
    const struct {
        bool si;
        float type, zdime;
    } cases[] = {
        {false, 51, 0.375f}, {false, 52, 0.375f}, {false, 54, 0.53041f}, {false, 53, -1},
        {true, 51, 9.525f},  {true, 54, 13.4724f}, {false, 45, -1},      {false, 43, -1},
        {false, 49, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.si ? "SI " : "US ") << c.type);
        units(c.si);
        fresh();
        Nozzle n = joint(c.si, slot::kShellSide, c.type);
        n[dcb::kThickness] = c.si ? 12.7f : 0.5f;
        n[dcb::kCorrosion] = c.si ? 3.175f : 0.125f;
        ZDIME(comp::kNozzleFlange + 1) = -1;
        ZOD(comp::kNozzleFlange + 1) = 11;
        COMPONENT_RECORD(frec::kBoltCircle) = 7;
        B_NOZFLG(81, slot::kShellSide, n.record);
        EXPECT_NEAR(ZDIME(comp::kNozzleFlange + 1), c.zdime, 1e-4f);
        EXPECT_EQ(CURRENT_COMPONENT(), 81.0f);
        EXPECT_EQ(ZOD(comp::kNozzleFlange + 1), 11.0f);
        EXPECT_EQ(COMPONENT_RECORD(frec::kBoltCircle), 7.0f);
        EXPECT_EQ(read_section(81), 1);
        for (int col = 1; col <= kMawpColumns; ++col) {
            EXPECT_EQ(MAWP_TABLE(81, col), 0.0f);
            EXPECT_EQ(MAWP_TABLE(131, col), 0.0f);
        }
    }
}

// The collar of a loose flange (slot 141) of type 53: the nozzle's wall 10,
// the gasket's OD 529, the bore 490 - 2 x 1 = 488; without a wall or a bore
// the flange's own. Its material when none is given: the nozzle material's
// companion (word 7) when 1 or more; the nozzle material itself for plate
// (51) and other forms (101); else SA-240 304 (1124) for groups above 1 and
// SA-516 70 (1109) otherwise.
TEST_F(NozzleFlangeDriver, CollarOfALooseFlange) {
    mr::Record companion = metal(1805, 2, 1, 138, 130, 190, 240);
    companion.set(7, 1806);
    mr::Record alloy_pipe = metal(1809, 2, 1, 138, 130, 190, 240);
    alloy_pipe.set(5, 2);
    asme_files({companion, metal(1807, 2, 51, 138, 130, 190, 240), metal(1808, 2, 101, 138, 130, 190, 240),
                alloy_pipe, metal(1810, 2, 1, 138, 130, 190, 240)});
    const struct {
        float nozzle_material, given, expected;
    } materials[] = {{1805, 0, 1806}, {1807, 0, 1807}, {1808, 0, 1808}, {1809, 0, 1124}, {1810, 0, 1109},
                     {1810, 1500, 1500}};
    for (const auto& m : materials) {
        fresh();
        Nozzle n = joint(true, slot::kShellSide, 53);
        n[dcb::kMaterial] = m.nozzle_material;
        ZOD(comp::kNozzleGasket + 1) = 529;
        ZMAT(comp::kNozzleLapRing + 1) = m.given;
        B_NOZFLG(81, slot::kShellSide, n.record);
        EXPECT_EQ(ZMAT(comp::kNozzleLapRing + 1), m.expected) << m.nozzle_material;
        EXPECT_EQ(ZTKS(comp::kNozzleLapRing + 1), 10.0f);
        EXPECT_EQ(ZOD(comp::kNozzleLapRing + 1), 529.0f);
        EXPECT_EQ(ZDIMA(comp::kNozzleLapRing + 1), 488.0f);
    }
    fresh();
    Nozzle bare = joint(true, slot::kShellSide, 53);
    bare[dcb::kThickness] = 0;
    bare[dcb::kCorrodedInsideDiameter] = 2;  // 2 - 2 x 1 = 0
    bare[dcb::kMaterial] = 1807;
    ZTKS(comp::kNozzleFlange + 1) = 30;
    ZDIMA(comp::kNozzleFlange + 1) = 511;
    B_NOZFLG(81, slot::kShellSide, bare.record);
    EXPECT_EQ(ZTKS(comp::kNozzleLapRing + 1), 30.0f);
    EXPECT_EQ(ZDIMA(comp::kNozzleLapRing + 1), 511.0f);

    // A loose flange of type 31 is designed first: its collar takes the
    // designed gasket's diameter.
    units(true);
    fresh();
    Nozzle loose = joint(true, slot::kShellSide, 31);
    B_NOZFLG(81, slot::kShellSide, loose.record);
    EXPECT_GT(ZOD(comp::kNozzleGasket + 1), 0.0f);
    EXPECT_EQ(ZOD(comp::kNozzleLapRing + 1), ZOD(comp::kNozzleGasket + 1));
    EXPECT_EQ(ZMAT(comp::kNozzleLapRing + 1), 1109.0f);  // the pipe: a seamless form of group 1
}

// The detail trace marks the driver's entry and exit on the console.
TEST_F(NozzleFlangeDriver, DetailTrace) {
    Nozzle n = joint(true, slot::kShellSide, 45);
    TRACE_CONTROL.set_word(1, "TRAC");
    B_NOZFLG(81, slot::kShellSide, n.record);
    std::vector<std::string> lines;
    for (const std::string& line : host_texts(HOST_CONSOLE))
        if (line.find("B_NOZFLG") != std::string::npos) lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{" +++ Enter B_NOZFLG +++", " --- Exit B_NOZFLG ---"}));
    TRACE_CONTROL.set_word(1, "    ");
}

}  // namespace
