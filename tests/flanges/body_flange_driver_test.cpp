// The body-flange driver for one location: the joint it hands the flange
// engine, the engine calls it asks for, the results it copies into the master
// words, and the bolted flat cover it sizes. The SI joint is the engine's hand
// case (508 x 10 mm cylinder, c 1 mm, 1 N/mm2, f 120/160, fB 140/180,
// E 190000, k1 16.5, k0 KD 330, bD 15 mm): dA 598, C 560, 32 bolts of 16 mm,
// hF 36 mm, gasket OD 514 + 15 = 529 mm.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "common/component_store.h"
#include "common/flange_input.h"
#include "common/flange_record.h"
#include "common/mawp_table.h"
#include "flanges/body_flange_driver.h"
#include "flanges/flange_engine.h"
#include "example_run.h"
#include "exchange/result_handback.h"
#include "services/results_file.h"
#include "pressure_parts/cylinder_fixture.h"

using namespace cylinder_test;

namespace {

constexpr float kFlangeSteel = 1201, kBoltSteel = 1301, kShellSteel = 1109, kAlloy = 1401, kAlloyCompanion = 1402,
                kAlloyFlange = 1501, kGasket = 3302;

// The rounding steps the joints take (settings 2, 19 and 20): millimetres in
// SI, inches in US customary.
void roundings(bool si) {
    RUN_CONTROL(rc::kRound2) = si ? 3.0f : 0.125f;
    RUN_CONTROL(rc::kRound19) = si ? 5.0f : 0.1875f;
    RUN_CONTROL(rc::kRound20) = si ? 6.0f : 0.25f;
}

class BodyFlanges : public CylinderRun {
protected:
    void SetUp() override {
        CylinderRun::SetUp();
        // SI records: stresses in N/mm2 at 20 and 100 C, moduli in kN/mm2.
        auto steel = [](float number, float group, float cold, float hot) {
            material_record::Record r = make_record(static_cast<int>(number), 2);
            r.set(4, 51);
            r.set(5, group);
            set_curve(r, 146, -50, 20, 80, 180, {cold, hot, hot});
            set_curve(r, 231, -50, 20, 80, 180, {190, 190, 190});
            // Strength values of the German-code runs: 1.5 times the allowable.
            set_curve(r, 181, -50, 20, 80, 180, {1.5f * cold, 1.5f * hot, 1.5f * hot});
            set_curve(r, 281, -50, 20, 80, 180, {3.0f * cold, 3.0f * hot, 3.0f * hot});
            return r;
        };
        material_record::Record alloy = steel(kAlloy, 3, 150, 140);
        alloy.set(7, kAlloyCompanion);
        asme_files({lookup_test::substitute_plate(), steel(kFlangeSteel, 1, 160, 120), steel(kBoltSteel, 1, 180, 140),
                    steel(kShellSteel, 1, 150, 140), alloy, steel(kAlloyCompanion, 3, 150, 140),
                    steel(kAlloyFlange, 6, 160, 120), make_record(static_cast<int>(kGasket), 2)});
        COMPONENT_RECORD_BLOCK = {};
        FLANGE_INPUT_BLOCK = {};
        RAW_INPUT(1768) = 1;  // bolt kind 1
        roundings(true);
        STANDARD_LENGTH_FACTOR() = 1;
        si();
    }
    void TearDown() override {
        COMPONENT_RECORD_BLOCK = {};
        FLANGE_INPUT_BLOCK = {};
        CylinderRun::TearDown();
    }
    static float& in(int w) { return FLANGE_INPUT(w); }

    // The SI joint at location 1: flange 17 on the channel (2), tube side 1
    // N/mm2 at 100 C, the shell at 0.5 N/mm2 and 150 C.
    void si_joint(float exchanger = 1) {
        si();
        roundings(true);
        DESIGN_CODE() = 1;
        CODE_FAMILY() = 1;
        TEMA_CLASS() = 1;
        EXCHANGER_TYPE() = exchanger;
        TS_DESIGN_PRESSURE() = 1.0f;
        SS_DESIGN_PRESSURE() = 0.5f;
        ZNO(slot::kTubeSide) = 100;
        ZNO(slot::kShellSide) = 150;
        ZDIMA(slot::kTubeSide) = 3;  // corrosion allowance of the tube side
        ZDIMB(slot::kTubeSide) = 2;  // its radiography grade
        ZOD(comp::kShell) = 508;
        ZMAT(comp::kShell) = ZMAT(comp::kFrontHeadCylinder) = ZMAT(comp::kRearHeadCylinder) = kShellSteel;
        ZOD(comp::kFrontHeadCylinder) = 508;
        for (int f = 17; f <= 23; ++f) ZMAT(f) = kFlangeSteel, ZTYP(f) = 11;
        for (int g = 31; g <= 36; ++g) ZMAT(g) = kGasket, ZDIMF(g) = 16.5f, ZDIME(g) = 330, ZTKS(g) = 3;
        for (int b = 101; b <= 105; ++b) ZMAT(b) = kBoltSteel;
        store_cylinder(2, 508, 10, 1, 130);
        store_cylinder(1, 508, 10, 1, 130);
        store_cylinder(3, 508, 10, 1, 130);
        store_cylinder(4, 508, 10, 1, 130);
    }
    // The same joint in US units: NPS 24 at 150 psi and 200 F on the tube
    // side, 75 psi and 300 F on the shell side.
    void us_joint() {
        us();
        roundings(false);
        TS_DESIGN_PRESSURE() = 150;
        SS_DESIGN_PRESSURE() = 75;
        ZNO(slot::kTubeSide) = 200;
        ZNO(slot::kShellSide) = 300;
        ZOD(comp::kShell) = ZOD(comp::kFrontHeadCylinder) = 24;
        for (int g = 31; g <= 36; ++g) ZDIMF(g) = 0.5f, ZDIME(g) = 2000, ZTKS(g) = 0.125f;
        store_cylinder(2, 24, 0.375f, 0.125f, 21000);
        store_cylinder(1, 24, 0.375f, 0.125f, 21000);
    }
    // A cylinder's stored section: wall, outside diameter, allowable at
    // design temperature (word 6), corrosion, material.
    static void store_cylinder(int cylinder, float od, float wall, float corrosion, float allowable,
                               float material = kShellSteel) {
        COMPONENT_RECORD_BLOCK = {};
        COMPONENT_RECORD(4) = wall;
        COMPONENT_RECORD(5) = od;
        COMPONENT_RECORD(6) = allowable;
        COMPONENT_RECORD(13) = corrosion;
        COMPONENT_RECORD(14) = material;
        std::int64_t not_stored = 0;
        DSKIO(store::kStore, store::kFromRecord, 2, cylinder, not_stored);
        COMPONENT_RECORD_BLOCK = {};
    }
    // Word `w` of a stored section, or NaN when it was never stored.
    static float section(int component, int record, int w) {
        std::int64_t not_stored = 0;
        DSKIO(store::kRead, store::kFromRecord, 4, component, not_stored);
        return not_stored != 0 ? std::nanf("") : COMPONENT_WORKAREA(frec::at(record, w));
    }
    static void design(int location, int flange) {
        CURRENT_COMPONENT() = static_cast<float>(flange);
        B_BDYFLG(static_cast<float>(location));
    }
    // A bolted flat cover of shell steel closing the channel, designed with
    // flange 19 at location 3.
    static void design_bolted_cover() {
        ZTYP(comp::kFrontHeadCover) = 1;
        ZMAT(comp::kFrontHeadCover) = kShellSteel;
        ZNO(comp::kFrontHeadCylinder) = 1;
        ZNO(comp::kFrontCoverGasket) = 1;
        design(3, 19);
    }
};

// Location 1: one flange between the tube side (flange 1) and the shell side,
// the channel's section in area C and the shell's in area D, and the engine's
// hand case back in section 17 and the master words.
TEST_F(BodyFlanges, LocationOneSiJoint) {
    si_joint();
    ZTYP(comp::kFrontPassPartition) = 2;  // two partition plates
    design(1, 17);
    const struct {
        int word;
        float value;
    } fill[] = {
        {fin::kFlange1Pressure, 1.0f},   {fin::kFlange1Temperature, 100},  {fin::kFlange2Pressure, 0.5f},
        {fin::kFlange2Temperature, 150}, {fin::kJointCase, 1},             {fin::kJointTemaClass, 1},
        {fin::kLocationKind, 2},         {fin::kDesignCode, 1},            {fin::kFlange1Type, 11},
        {fin::kFlange1Material, kFlangeSteel}, {fin::kFlange2Material, 0}, {fin::kBoltMaterial, kBoltSteel},
        {fin::kGasket1Material, kGasket}, {fin::kGasket1K1Given, 16.5f},   {fin::kGasket1K0KdGiven, 330},
        {fin::kGasket1Thickness, 3},     {fin::kGasket1Width, 0},          {fin::kGivenDimensions, 0},
        {fin::kFlange1Component, 17},    {fin::kFlange2Component, 0},      {fin::kBoltComponent, 101},
        {fin::kCallMode, 1},             {118, -2},                        {156, 0},
        {fin::kCylinder1Record + 5, 508}, {fin::kCylinder1Record + 4, 10}, {fin::kCylinder1Record + 13, 1},
        {fin::kCylinder1AllowableCopy, 130}, {fin::kCylinder1Allowable, 150},  // at 20 C
        {fin::kCylinder2Record + 5, 508}, {fin::kCylinder2AllowableCopy, 130}, {fin::kCylinder2Allowable, 150},
        {fin::kBoltSizeRequested, 0},
    };
    for (const auto& f : fill) EXPECT_FLOAT_EQ(in(f.word), f.value) << "word " << f.word;
    for (int p = 1; p <= 8; ++p) EXPECT_EQ(in(fin::factor_word(p, 1)), 0.0f) << p;

    EXPECT_FLOAT_EQ(section(17, 1, 6), 598);
    EXPECT_FLOAT_EQ(section(17, 1, 7), 560);
    // The engine's ASME hand case (design factor 1, seating at f20 with 1):
    // 28 bolts, ring 32 mm (sqrt((1.42 x 76601.4 - 40419)/70.62) = 31.11).
    EXPECT_FLOAT_EQ(section(17, 1, 9), 28);
    EXPECT_FLOAT_EQ(section(17, 1, 10), 16);
    EXPECT_FLOAT_EQ(section(17, 1, 31), 32);
    EXPECT_FLOAT_EQ(ZOD(comp::kFrontTubesheetFlange), 598);
    EXPECT_FLOAT_EQ(ZDIMA(comp::kFrontTubesheetBolting), 560);
    EXPECT_FLOAT_EQ(ZNO(comp::kFrontTubesheetBolting), 28);
    EXPECT_FLOAT_EQ(ZOD(comp::kFrontTubesheetBolting), 16);
    EXPECT_FLOAT_EQ(ZOD(comp::kFrontTubesheetGasket), 529);
    EXPECT_FLOAT_EQ(ZDIMA(comp::kFrontTubesheetGasket), 15);
    // Ring 32 mm with no facing; the bore of a type 11 is the channel's OD.
    EXPECT_FLOAT_EQ(ZTKS(comp::kFrontTubesheetFlange), 32);
    EXPECT_FLOAT_EQ(ZDIMI(comp::kFrontTubesheetFlange), 32);
    EXPECT_FLOAT_EQ(ZDIMA(comp::kFrontTubesheetFlange), 508);
    EXPECT_FLOAT_EQ(ZDIME(comp::kFrontTubesheetFlange), section(17, 3, 78));
    EXPECT_GT(ZDIME(comp::kFrontTubesheetFlange), 0.0f);
    EXPECT_EQ(PAIR_DESIGN_TEMP(), 0.0f);
    for (const char* m : {"287;", "288;", "290;", " 9;", "948;", "952;", "922;", "2002;"})
        EXPECT_EQ(count(std::string("; ") + m), 0) << m << message_lines();
}

// In US customary runs the ambient look-up is at 70 F (21.1 C on the SI
// record: 150 - 10 x 1.11/80 = 149.861 N/mm2 = 21735.5 psi), the facing
// default is 3/16 in and the settings lengths keep their unit.
TEST_F(BodyFlanges, UnitsOfTheFill) {
    const struct {
        bool us;
        float settings_factor, word37, word102, bolt_size, facing, cyl_allow;
    } cases[] = {
        // SI with inch settings: 0.75 in = 19.05 mm; 0.25 in = 6.35 -> 7 mm.
        {false, 25.4f, 0.75f, 0.0f, 19.05f, 5.0f, 150.0f},
        {false, 25.4f, 0.75f, 0.25f, 19.05f, 7.0f, 150.0f},
        // US with inch settings: 0.75 in asks for the 19 mm row.
        {true, 1.0f, 0.75f, 0.0f, 19.05f, 0.1875f, 21735.5f},
        {true, 1.0f, 0.0f, 0.3f, 0.0f, 0.3125f, 21735.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.us ? "US" : "SI");
        COMPONENT_MASTER = {};
        si_joint();
        if (c.us) us_joint();
        STANDARD_LENGTH_FACTOR() = c.settings_factor;
        RUN_CONTROL(100 + 37) = c.word37;
        RUN_CONTROL(100 + 102) = c.word102;
        ZNO(comp::kFrontHeadCylinder) = 1;  // the channel's end flag asks for a facing
        design(1, 17);
        EXPECT_NEAR(in(fin::kBoltSizeRequested), c.bolt_size, 1e-3f);
        EXPECT_FLOAT_EQ(ZDIMB(comp::kFrontTubesheetFlange), c.facing);
        EXPECT_NEAR(in(fin::kCylinder1Allowable), c.cyl_allow, c.us ? 0.5f : 1e-3f);
        // The ring plus its facing; the facing diameter 1/8 in (3 mm) over the gasket.
        EXPECT_FLOAT_EQ(ZTKS(comp::kFrontTubesheetFlange), section(17, 1, 31) + c.facing);
        const float inc = c.us ? 0.0625f : 1.0f;
        EXPECT_FLOAT_EQ(ZDIMD(comp::kFrontTubesheetFlange), std::ceil((ZOD(comp::kFrontTubesheetGasket) + (c.us ? 0.125f : 3.0f)) / inc - 1e-4f) * inc);
    }
}

// Engine calls by location: a pair in code family 3 is designed flange by
// flange and then compared (sections of both flanges, the pair temperature
// reset); elsewhere one call, whose record gives the mate its words too.
TEST_F(BodyFlanges, EngineCallsByLocation) {
    // Location 5, code family 1: one call, no section 21, the mate's words from
    // the same record.
    si_joint(3);
    ZMAT(comp::kFrontShellGasket) = kGasket;
    design(5, 17);
    EXPECT_TRUE(std::isnan(section(21, 1, 6)));
    EXPECT_FLOAT_EQ(ZOD(comp::kFrontShellFlange), ZOD(comp::kFrontTubesheetFlange));
    EXPECT_FLOAT_EQ(ZTKS(comp::kFrontShellFlange), section(17, 1, 43));
    EXPECT_FLOAT_EQ(ZOD(comp::kFrontShellGasket), ZOD(comp::kFrontTubesheetGasket));
    EXPECT_EQ(in(fin::kCallMode), 1.0f);

    // Code family 3: flange 1, flange 2 (mode 2, which the engine ends at 3),
    // then the comparison.
    COMPONENT_MASTER = {};
    si_joint(3);
    DESIGN_CODE() = 3;
    CODE_FAMILY() = 3;
    TS_DESIGN_PRESSURE() = 10;  // bar under the German code
    SS_DESIGN_PRESSURE() = 5;
    design(5, 17);
    EXPECT_FALSE(std::isnan(section(17, 1, 6)));
    EXPECT_FALSE(std::isnan(section(21, 1, 6)));
    EXPECT_EQ(in(fin::kCallMode), 3.0f) << message_lines() << " s17 " << section(17,1,6) << " s21 " << section(21,1,6) << " 1.31 " << section(21,1,31);
    EXPECT_EQ(in(fin::kJointCase), 3.0f);
    EXPECT_EQ(PAIR_DESIGN_TEMP(), 0.0f);
    // The compared pair shares its bolting.
    EXPECT_FLOAT_EQ(section(17, 1, 7), section(21, 1, 7));
    EXPECT_FLOAT_EQ(section(17, 1, 9), section(21, 1, 9));

    // Modes asked for: single flanges 3 and 4 mode 4 on flange 1, location 7
    // mode 4 on flange 2; a single flange hands no second pressure.
    const struct {
        int location, flange;
        float mode, governing;
    } modes[] = {{3, 19, 4, 1}, {4, 20, 4, 1}, {7, 23, 4, 2}};
    for (const auto& m : modes) {
        COMPONENT_MASTER = {};
        si_joint(3);
        design(m.location, m.flange);
        EXPECT_EQ(in(fin::kCallMode), m.mode) << m.location;
        EXPECT_EQ(in(fin::kGoverningFlange), m.governing) << m.location;
        if (m.location != 7) {
            EXPECT_EQ(in(fin::kFlange2Pressure), 0.0f);
            EXPECT_EQ(in(fin::kFlange2Temperature), 0.0f);
        }
    }
}

// Location 5 outside the German code family: one call on flange 1 (the
// channel's, tube side 1 N/mm2 at 100 C) gives the shell flange 21 the same
// flange. When the shell side holds the higher pressure, flange 1 is designed
// for it at the higher of the two temperatures, so that the shell flange's
// MAWP is not below its side's pressure (designed at the tube side's 1 N/mm2
// its MAWP was 1.30 N/mm2 against a shell side of 3 N/mm2 at 150 C); with
// the tube side the higher, flange 1 keeps its own side.
TEST_F(BodyFlanges, OneCallPairTakesTheHigherSide) {
    const struct {
        float shell_p, shell_t, p1, t1;
    } cases[] = {
        {3.0f, 150, 3.0f, 150},  // the shell side higher and hotter
        {3.0f, 80, 3.0f, 100},   // higher but cooler: the tube side's 100 C
        {0.5f, 150, 1.0f, 100},  // the tube side higher: as its own side
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shell_p + c.shell_t);
        COMPONENT_MASTER = {};
        si_joint(3);
        // Welding-neck flanges: no P di limit caps their MAWP.
        ZTYP(comp::kFrontTubesheetFlange) = ZTYP(comp::kFrontShellFlange) = 41;
        SS_DESIGN_PRESSURE() = c.shell_p;
        ZNO(slot::kShellSide) = c.shell_t;
        ZMAT(comp::kFrontShellGasket) = kGasket;
        design(5, 17);
        EXPECT_EQ(in(fin::kCallMode), 1.0f);
        EXPECT_FLOAT_EQ(in(fin::kFlange1Pressure), c.p1);
        EXPECT_FLOAT_EQ(in(fin::kFlange1Temperature), c.t1);
        EXPECT_FLOAT_EQ(in(fin::kFlange2Pressure), c.shell_p);
        EXPECT_FLOAT_EQ(section(17, 2, 48), c.p1);  // the record's design pressure
        EXPECT_GE(MAWP_TABLE(comp::kFrontShellFlange, mawp::kDesignMawp), c.shell_p);
        EXPECT_GE(MAWP_TABLE(comp::kFrontTubesheetFlange, mawp::kDesignMawp), 1.0f);
    }
}

// Hub types: a type 41 without a height takes settings word 4 in the run's
// length (3.5 in = 88.9 mm, rounded up to 89 mm in SI) and the largest hub
// slope of settings word 5; ZDIME stays 0 for types 41 and 42.
TEST_F(BodyFlanges, HubDefaults) {
    const struct {
        bool us;
        float factor, height;
    } cases[] = {{false, 25.4f, 89.0f}, {true, 1.0f, 3.5f}};
    for (const auto& c : cases) {
        COMPONENT_MASTER = {};
        si_joint();
        if (c.us) us();
        STANDARD_LENGTH_FACTOR() = c.factor;
        RUN_CONTROL(100 + 4) = 3.5f;
        RUN_CONTROL(100 + 5) = 0.3f;
        ZTYP(comp::kFrontCoverFlange) = 41;
        design(3, 19);
        EXPECT_FLOAT_EQ(in(fin::kFlange1HeightGiven), c.height);
        EXPECT_FLOAT_EQ(in(fin::kFlange1HubSlopeGiven), 0.3f);
        EXPECT_EQ(ZDIME(comp::kFrontCoverFlange), 0.0f);
    }
}

// Safety and test factors: design code 3 takes the eight pairs from slots
// 181-185, 188, 190 and 191; a flange of material group 6 (or 10) sets
// pairs 1 and 2 to 1, or to slots 192/193 when given; the next joint starts
// from an empty area, so the engine's 1.5 applies again.
TEST_F(BodyFlanges, SafetyAndTestFactors) {
    si_joint();
    DESIGN_CODE() = 3;
    CODE_FAMILY() = 3;
    TS_DESIGN_PRESSURE() = 10;
    SS_DESIGN_PRESSURE() = 5;
    const int slots[8] = {181, 182, 183, 184, 185, 188, 190, 191};
    for (int p = 1; p <= 8; ++p) ZDIMI(slots[p - 1]) = 1.0f + 0.1f * p, ZDIMJ(slots[p - 1]) = 2.0f + 0.1f * p;
    design(1, 17);
    for (int p = 1; p <= 8; ++p) {
        EXPECT_FLOAT_EQ(in(fin::factor_word(p, 2)), 1.0f + 0.1f * p) << p;
        EXPECT_FLOAT_EQ(in(fin::factor_word(p, 1)), 2.0f + 0.1f * p) << p;
    }

    // Group 6 under design code 1: pairs 1 and 2 are 1, pair 2's flange-1
    // value from slot 193.
    COMPONENT_MASTER = {};
    si_joint();
    ZMAT(comp::kFrontTubesheetFlange) = kAlloyFlange;
    ZDIMJ(comp::kFloatingHeadFactorE) = 1.2f;
    design(1, 17);
    EXPECT_EQ(in(fin::factor_word(1, 1)), 1.0f);
    EXPECT_EQ(in(fin::factor_word(1, 2)), 1.0f);
    EXPECT_FLOAT_EQ(in(fin::factor_word(2, 1)), 1.2f);
    EXPECT_EQ(in(fin::factor_word(2, 2)), 1.0f);
    EXPECT_EQ(section(17, 2, 50), 1.0f);  // the safety factor the engine used

    // The next joint, of group 1: area E empty, the engine's design factor,
    // 1 under design code 1 (the allowable stress holds the margin already).
    design(2, 18);
    for (int w = fin::kTestFactors; w <= kFlangeInputWords; ++w) EXPECT_EQ(in(w), 0.0f) << w;
    EXPECT_EQ(section(18, 2, 50), 1.0f);
}

// The bolted flat cover of location 3 (flange 19, front cover 5 on the
// channel), end flag and gasket option on: groove A = 6 mm (1/4 in), facing B
// = 5 mm (3/16 in), corrosion C = max(3, 5) = 5 mm (max(1/8, 3/16) in).
TEST_F(BodyFlanges, BoltedCover) {
    // A carbon-steel cover on an alloy channel: a plate of the channel's
    // companion material, C + A + 1/8 in = 5 + 6 + 3 = 14 mm; the cover is
    // sized without corrosion.
    si_joint();
    ZMAT(comp::kFrontHeadCylinder) = kAlloy;
    store_cylinder(2, 508, 10, 1, 130, kAlloy);
    design_bolted_cover();
    EXPECT_EQ(ZTYP(comp::kBellows), 1.0f);
    EXPECT_EQ(ZMAT(comp::kBellows), kAlloyCompanion);
    EXPECT_FLOAT_EQ(ZTKS(comp::kBellows), 14);
    EXPECT_FLOAT_EQ(ZOD(comp::kBellows), ZOD(comp::kFrontHeadCover));
    EXPECT_FLOAT_EQ(ZOD(comp::kFrontHeadCover), section(19, 1, 6));  // 1.6 is still the flange record's
    const float operating = section(19, 1, 19), test = section(19, 1, 20), rounded = std::ceil(section(19, 1, 22) - 1e-4f);
    std::int64_t not_stored = 0;
    DSKIO(store::kRead, store::kFromRecord, 2, 5, not_stored);
    ASSERT_EQ(not_stored, 0);
    const float adopted = COMPONENT_WORKAREA(4);
    EXPECT_GT(adopted, 0.0f);
    EXPECT_FLOAT_EQ(ZTKS(comp::kFrontHeadCover), adopted);
    EXPECT_FLOAT_EQ(COMPONENT_WORKAREA(1), 488);  // 508 - 2 x 10
    EXPECT_EQ(COMPONENT_WORKAREA(2), 1.0f);
    EXPECT_EQ(COMPONENT_WORKAREA(15), 4.0f);
    EXPECT_EQ(COMPONENT_WORKAREA(12), 2.0f);
    EXPECT_EQ(COMPONENT_WORKAREA(13), 3.0f);
    EXPECT_EQ(COMPONENT_WORKAREA(14), kShellSteel);
    // No corrosion on the clad cover: the engine's thicknesses as they are;
    // its page shows no allowance c2 (the plate carries it) and the gross
    // thicknesses without the allowance c the joint's rule took (word 2.93).
    EXPECT_GT(operating, 0.0f);
    EXPECT_FLOAT_EQ(COMPONENT_WORKAREA(3), std::max(operating, test));
    EXPECT_FLOAT_EQ(COMPONENT_WORKAREA(frec::kCylinderCorrosion), 0.0f);
    const float clad_gross = COMPONENT_WORKAREA(frec::kCoverThicknessOperatingGross);
    EXPECT_NEAR(clad_gross, section(19, 2, 76) - section(19, 2, 93), 1e-4f);
    DSKIO(store::kRead, store::kFromRecord, 2, 5, not_stored);
    EXPECT_FLOAT_EQ(adopted, rounded);
    EXPECT_FLOAT_EQ(ZDIMB(comp::kFrontHeadCover), ZTKS(comp::kFrontHeadCover) + 14 - ZDIMD(comp::kFrontHeadCover));

    // The same cover in the channel's own group: no plate, T = 1.22 + C, and
    // its facing depth B.
    COMPONENT_MASTER = {};
    si_joint();
    design_bolted_cover();
    EXPECT_EQ(ZTYP(comp::kBellows), 0.0f);
    // The thickness takes the facing-raised C (5 mm in place of the side's 3
    // mm corrosion), and so does the requirement the record and the page
    // show: the engine's net thicknesses + 5 mm, the page's c2 5 mm and its
    // gross thicknesses with 5 mm in place of the engine's c (word 2.93).
    const float required = std::max(section(19, 1, 19), section(19, 1, 20)) + 5.0f;
    EXPECT_FLOAT_EQ(ZTKS(comp::kFrontHeadCover), std::ceil(section(19, 1, 22) + 5.0f - 1e-4f));
    DSKIO(store::kRead, store::kFromRecord, 2, 5, not_stored);
    EXPECT_FLOAT_EQ(COMPONENT_WORKAREA(3), required);
    EXPECT_EQ(COMPONENT_WORKAREA(dcb::kCorrosion), 3.0f);  // the side's corrosion allowance stays
    EXPECT_FLOAT_EQ(COMPONENT_WORKAREA(frec::kCylinderCorrosion), 5.0f);
    const float gross = COMPONENT_WORKAREA(frec::kCoverThicknessOperatingGross),
                gross_test = COMPONENT_WORKAREA(frec::kCoverThicknessTestGross);
    EXPECT_NEAR(gross, section(19, 2, 76) - section(19, 2, 93) + 5.0f, 1e-4f);
    EXPECT_NEAR(gross_test, section(19, 2, 79) - section(19, 2, 93) + 5.0f, 1e-4f);
    EXPECT_FLOAT_EQ(ZDIMD(comp::kFrontHeadCover), 5);
    const float T = ZTKS(comp::kFrontHeadCover);

    // Given thicknesses are kept as given: one below T fails 203, recorded
    // against the cover itself; one above passes without a message.
    const struct {
        float given, kept;
        int messages;
    } given[] = {{T - 2.0f, T - 2.0f, 1}, {T + 10.0f, T + 10.0f, 0}};
    for (const auto& g : given) {
        COMPONENT_MASTER = {};
        clear_message_table();
        si_joint();
        ZTYP(comp::kFrontHeadCover) = 1;
        ZMAT(comp::kFrontHeadCover) = kShellSteel;
        ZTKS(comp::kFrontHeadCover) = g.given;
        ZNO(comp::kFrontHeadCylinder) = 1;
        ZNO(comp::kFrontCoverGasket) = 1;
        const int before = count("Message,Warning; 203; 5;");
        design(3, 19);
        EXPECT_FLOAT_EQ(ZTKS(comp::kFrontHeadCover), g.kept);
        EXPECT_EQ(count("Message,Warning; 203; 5;") - before, g.messages) << message_lines();
        EXPECT_EQ(count("Message,Warning; 203;19;"), 0) << message_lines();
    }
}

// A loose flange (type 31) gets its collar in slot 107: the channel's wall,
// the engine's collar diameter, the channel's bore, the larger of the
// channel's material and its companion.
TEST_F(BodyFlanges, LooseFlangeCollar) {
    si_joint();
    ZTYP(comp::kFrontTubesheetFlange) = 31;
    ZMAT(comp::kFrontHeadCylinder) = kAlloy;
    store_cylinder(2, 508, 10, 1, 130, kAlloy);
    design(1, 17);
    EXPECT_FLOAT_EQ(ZTKS(comp::kShellCoverBolting), 10);
    EXPECT_FLOAT_EQ(ZOD(comp::kShellCoverBolting), section(17, 1, 54));
    EXPECT_GT(ZOD(comp::kShellCoverBolting), 508.0f);
    EXPECT_FLOAT_EQ(ZDIMA(comp::kShellCoverBolting), 488);
    EXPECT_EQ(ZMAT(comp::kShellCoverBolting), kAlloyCompanion);
    EXPECT_FLOAT_EQ(ZDIMA(comp::kFrontTubesheetFlange), 511);  // OD + 3 mm
    EXPECT_EQ(ZDIMD(comp::kFrontTubesheetFlange), 0.0f);
}

// Exchanger type 5 without a front-head cylinder: the shell's section is
// lent to section 2 with the shell's material, and the material is taken
// back at the end.
TEST_F(BodyFlanges, NoBundleHeadCopy) {
    si_joint(5);
    ZMAT(comp::kFrontHeadCylinder) = 0;
    ZOD(comp::kFrontHeadCylinder) = 0;
    store_cylinder(1, 610, 12, 2, 125);
    ZOD(comp::kShell) = 610;
    ZTKS(comp::kShell) = 12;
    design(1, 17);
    EXPECT_EQ(ZMAT(comp::kFrontHeadCylinder), 0.0f);
    EXPECT_FLOAT_EQ(ZOD(comp::kFrontHeadCylinder), 610);
    EXPECT_FLOAT_EQ(ZTKS(comp::kFrontHeadCylinder), 12);
    std::int64_t not_stored = 0;
    DSKIO(store::kRead, store::kFromRecord, 2, 2, not_stored);
    EXPECT_EQ(not_stored, 0);
    EXPECT_FLOAT_EQ(COMPONENT_WORKAREA(5), 610);
    EXPECT_FLOAT_EQ(COMPONENT_WORKAREA(6), 125);
    EXPECT_FLOAT_EQ(in(fin::kCylinder1Record + 5), 610);
    EXPECT_EQ(count("Message,Error; 290;"), 0) << message_lines();
    // The second row set: location 1 is the pair 17/21.
    EXPECT_EQ(in(fin::kFlange2Component), 21.0f);
    EXPECT_EQ(in(fin::kLocationKind), 3.0f);
}

// Location 5 of the second row set: flange 21 alone on the shell, tube side,
// closed by the front cover 5 (a plate), gasket 31, bolting 101.
TEST_F(BodyFlanges, NoBundleLocationFive) {
    si_joint(5);
    ZTYP(comp::kFrontHeadCover) = 1;
    ZMAT(comp::kFrontHeadCover) = kShellSteel;
    ZMAT(comp::kExtraFlangeA) = kShellSteel;  // no face component in this row
    design(5, 21);
    const struct {
        int word;
        float value;
    } fill[] = {
        {fin::kLocationKind, 1},       {fin::kFlange1Component, 21},  {fin::kFlange2Component, 0},
        {fin::kBoltComponent, 101},    {fin::kFlange1Pressure, 1.0f}, {fin::kFlange1Temperature, 100},
        {fin::kFlange2Pressure, 0},    {fin::kFlange2Temperature, 0}, {fin::kCoverMaterial, kShellSteel},
        {fin::kGasket1Material, kGasket}, {fin::kCallMode, 1},        {fin::kJointCase, 1},
        {156, 0},                      {fin::kCylinder2Record + 5, 508},
    };
    for (const auto& f : fill) EXPECT_FLOAT_EQ(in(f.word), f.value) << "word " << f.word;
    EXPECT_EQ(ZOD(comp::kExtraFlangeA), 0.0f);
    EXPECT_FALSE(std::isnan(section(21, 1, 6)));
    EXPECT_GT(ZTKS(comp::kFrontHeadCover), 0.0f);
}

// Location 7 of a floating-head exchanger: behind a shell cover (rear head
// code 62) the shell-cover flange 23 on the rear shell flange 22, both shell
// side, cylinder 4, gasket 36 and bolting 105; behind a lantern ring (code
// 82, no shell cover, flange 23 and cylinder 4 absent) the rear head's
// flange 18 on cylinder 3, tube side, against the rear shell flange 22,
// shell side, with the packings 32 and 36 and the rear bolting 102. Only
// flange 1 gets a section; the mate takes its size (code family 1).
TEST_F(BodyFlanges, LocationSevenByRearHead) {
    const struct {
        float rear_head;
        int flange, cylinder, gasket, gasket2, bolting;
        float p1, t1;
    } cases[] = {
        {62, 23, 4, 36, 0, 105, 0.5f, 150},
        {82, 18, 3, 32, 36, 102, 1.0f, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rear_head);
        COMPONENT_MASTER = {};
        clear_message_table();
        si_joint(3);
        ZTYP(comp::kRearHeadCylinder) = c.rear_head;
        ZMAT(comp::kShellCoverCylinder) = c.rear_head > 80.0f ? 0.0f : kShellSteel;
        if (c.rear_head > 80.0f) ZMAT(comp::kShellCoverFlange) = 0;
        store_cylinder(3, 508, 12, 1, 130);
        const int before_290 = count("; 290;"), before_948 = count("; 948;");
        design(7, 18);
        EXPECT_EQ(in(fin::kFlange1Component), static_cast<float>(c.flange));
        EXPECT_EQ(in(fin::kFlange2Component), 22.0f);
        EXPECT_EQ(in(fin::kBoltComponent), static_cast<float>(c.bolting));
        EXPECT_EQ(in(fin::kLocationKind), 3.0f);
        EXPECT_EQ(in(fin::kGasket1Material), ZMAT(c.gasket));
        EXPECT_EQ(in(fin::kGasket2Material), c.gasket2 > 0 ? kGasket : 0.0f);
        EXPECT_FLOAT_EQ(in(fin::kFlange1Pressure), c.p1);
        EXPECT_FLOAT_EQ(in(fin::kFlange1Temperature), c.t1);
        EXPECT_FLOAT_EQ(in(fin::kFlange2Pressure), 0.5f);  // the shell flange 22
        EXPECT_FLOAT_EQ(in(fin::kFlange2Temperature), 150);
        // Cylinder 1's section: the 12 mm rear head cylinder, or the 10 mm
        // shell cover cylinder.
        EXPECT_FLOAT_EQ(in(fin::kCylinder1Record + 4), c.cylinder == 3 ? 12.0f : 10.0f);
        EXPECT_FALSE(std::isnan(section(c.flange, 1, 6)));
        EXPECT_GT(ZOD(c.flange), 0.0f);
        EXPECT_FLOAT_EQ(ZOD(comp::kRearShellFlange), ZOD(c.flange));
        EXPECT_EQ(count("; 290;") - before_290, 0) << message_lines();
        EXPECT_EQ(count("; 948;") - before_948, 0) << message_lines();
    }
}

// Missing materials: bolting (287) and gasket (288) are warnings, a flange
// whose cylinder and cover have no material an error (290); the design goes on.
TEST_F(BodyFlanges, MissingMaterials) {
    si_joint();
    ZMAT(comp::kRearTubesheetBolting) = 0;
    ZMAT(comp::kRearTubesheetGasket) = 0;
    ZMAT(comp::kRearHeadCylinder) = 0;
    design(2, 18);
    EXPECT_EQ(count("Message,Warning; 287;18;"), 1) << message_lines();
    EXPECT_EQ(count("Message,Warning; 288;18;"), 1) << message_lines();
    EXPECT_EQ(count("Message,Error; 290;18;"), 1) << message_lines();
    EXPECT_FALSE(std::isnan(section(18, 1, 6)));
}

}  // namespace

namespace {

// The set-up over the shipped ASME materials and flange tables: SA-105
// (1211, group 1.1) flanges, SA-516 70 (1109) cylinders, SA-193 B7 (1159)
// bolts.
class BodyFlangeSetUp : public CylinderRun {
protected:
    void SetUp() override {
        CylinderRun::SetUp();
        for (const char* t : {"B_ANSIRT", "B_ANSIDM"})
            std::filesystem::copy_file(std::string(QEL_STAGED_INSTALL) + "DAT/PDA/" + t + ".PDA",
                                       run.install + "DAT/PDA/" + t + ".PDA",
                                       std::filesystem::copy_options::overwrite_existing);
        roundings(false);
        STANDARD_LENGTH_FACTOR() = 1;
        EXCHANGER_TYPE() = 1;
        TEMA_CLASS() = 1;
        RAW_INPUT(1768) = 1;
    }
    static float& in(int w) { return FLANGE_INPUT(w); }
    // A cylinder's section from its master words (wall, OD, SA-516 70).
    static void store(int c) {
        COMPONENT_RECORD_BLOCK = {};
        COMPONENT_RECORD(4) = ZTKS(c);
        COMPONENT_RECORD(5) = ZOD(c);
        COMPONENT_RECORD(6) = 130;
        COMPONENT_RECORD(14) = 1109;
        std::int64_t not_stored = 0;
        DSKIO(store::kStore, store::kFromRecord, 2, c, not_stored);
    }
    // Word 1.6 of a flange's section, or NaN when it was never stored.
    static float section(int flange) {
        std::int64_t not_stored = 0;
        DSKIO(store::kRead, store::kFromRecord, 4, flange, not_stored);
        return not_stored != 0 ? std::nanf("") : COMPONENT_WORKAREA(6);
    }
};

// Partition plates by the shell's inside diameter in whole inches (+0.5,
// truncated): 1/4 in up to 23 in, 3/8 in above; SI 584.2 mm (23 in) 6.35 mm,
// 609.6 mm (24 in) 9.525 mm. The rear head's plate only with more than two
// passes; a given plate stands.
TEST_F(BodyFlangeSetUp, PartitionPlates) {
    const struct {
        bool si;
        float inside, passes, front, rear;
    } cases[] = {
        {false, 23.0f, 2, 0.25f, 0}, {false, 24.0f, 4, 0.375f, 0.375f}, {false, 23.4f, 4, 0.25f, 0.25f},
        {true, 584.2f, 4, 6.35f, 6.35f}, {true, 609.6f, 2, 9.525f, 0}, {false, 24.0f, 1, 0, 0},
    };
    for (const auto& c : cases) {
        COMPONENT_MASTER = {};
        if (c.si) si(); else us();
        ZDIMH(comp::kShell) = c.inside;
        ZDIMC(slot::kTubeSide) = c.passes;
        B_FLGS();
        EXPECT_NEAR(ZARR17(comp::kFrontPassPartition), c.front, 1e-4f) << c.inside;
        EXPECT_NEAR(ZARR17(comp::kRearPassPartition), c.rear, 1e-4f) << c.inside;
    }
    COMPONENT_MASTER = {};
    us();
    ZDIMH(comp::kShell) = 24;
    ZDIMC(slot::kTubeSide) = 4;
    ZDIMG(comp::kFrontPassPartition) = 0.5f;
    B_FLGS();
    EXPECT_EQ(ZARR17(comp::kFrontPassPartition), 0.5f);
    EXPECT_EQ(ZARR17(comp::kRearPassPartition), 0.375f);
}

// Standard flanges 17 (tube side, 200 psi at 300 F: class 150, rated 230 psi)
// and 21 (shell side, 300 psi at 300 F: class 300, rated 655 psi) on NPS 24:
// both take class 300 (array 17 at 31 and 35) and its dimensions (B16.5 NPS
// 24 class 300: OD 36.00, bolt circle 32.00, 24 bolts of 1 1/2 in, thickness
// 2.75, gasket OD 30.50 in). Flange 17's MAWP is its own class's: 230 psi at
// 300 F and 285 psi at 70 F.
TEST_F(BodyFlangeSetUp, StandardFlangeClassesAndDimensions) {
    ZOD(comp::kShell) = ZOD(comp::kFrontHeadCylinder) = 24;
    ZTKS(comp::kShell) = ZTKS(comp::kFrontHeadCylinder) = 0.5f;
    ZMAT(comp::kShell) = ZMAT(comp::kFrontHeadCylinder) = 1109;
    ZMAT(comp::kFrontTubesheetFlange) = ZMAT(comp::kFrontShellFlange) = 1211;
    ZTYP(comp::kFrontTubesheetFlange) = ZTYP(comp::kFrontShellFlange) = 51;
    ZMAT(comp::kFrontTubesheetGasket) = ZMAT(comp::kFrontShellGasket) = 1320;
    TS_DESIGN_PRESSURE() = 200;
    SS_DESIGN_PRESSURE() = 300;
    ZNO(slot::kTubeSide) = ZNO(slot::kShellSide) = 300;
    RAW_INPUT(1638) = 1;  // the standard pair is not designed again
    B_FLGS();
    EXPECT_EQ(ZARR17(comp::kFrontTubesheetGasket), 300.0f);
    EXPECT_EQ(ZARR17(comp::kFrontShellGasket), 300.0f);
    for (int J : {17, 21}) {
        EXPECT_FLOAT_EQ(ZOD(J), 36.0f) << J;
        EXPECT_FLOAT_EQ(ZTKS(J), 2.75f) << J;
    }
    EXPECT_FLOAT_EQ(ZDIMA(comp::kFrontTubesheetBolting), 32.0f);
    EXPECT_EQ(ZNO(comp::kFrontTubesheetBolting), 24.0f);
    EXPECT_FLOAT_EQ(ZOD(comp::kFrontTubesheetBolting), 1.5f);
    EXPECT_FLOAT_EQ(ZOD(comp::kFrontTubesheetGasket), 30.5f);
    EXPECT_EQ(MAWP_TABLE(17, mawp::kDesignTemperature), 300.0f);
    EXPECT_EQ(MAWP_TABLE(17, mawp::kDesignMawp), 230.0f);
    EXPECT_EQ(MAWP_TABLE(17, mawp::kAmbientTemperature), 70.0f);
    EXPECT_EQ(MAWP_TABLE(17, mawp::kAmbientMawp), 285.0f);
    EXPECT_EQ(MAWP_TABLE(21, mawp::kDesignMawp), 655.0f);
    EXPECT_TRUE(std::isnan(BodyFlangeSetUp::section(17)));

    // A pipe that is no standard size (25.3 in) has no row: the bore is the
    // channel's inside diameter.
    MAWP_TABLE_BLOCK = {};
    ZOD(comp::kFrontHeadCylinder) = 25.3f;
    B_FLGS();
    EXPECT_EQ(ZOD(comp::kFrontTubesheetFlange), 0.0f);
    EXPECT_FLOAT_EQ(ZDIMA(comp::kFrontTubesheetFlange), 24.3f);
}

// The gasket load diameter G = OD - 2b (ASME VIII-1 Table 2-5.2): b0 = N/2,
// b = b0 up to 1/4 in, else 0.5 sqrt(b0) in inches. N 0.25 in: OD - 0.25;
// 0.4 in: OD - 0.4; 0.75 in: OD - sqrt(0.375) = OD - 0.6124; SI N 20 mm
// (0.7874 in): OD - sqrt(0.3937) x 25.4 = OD - 15.937 mm.
TEST_F(BodyFlangeSetUp, GasketLoadDiameter) {
    const struct {
        bool si;
        float width, less;
    } cases[] = {{false, 0.25f, 0.25f}, {false, 0.4f, 0.4f}, {false, 0.5f, 0.5f}, {false, 0.75f, 0.61237f},
                 {true, 20.0f, 15.9373f}, {true, 12.0f, 12.0f}};
    for (const auto& c : cases) {
        if (c.si) si(); else us();
        EXPECT_NEAR(gasket_load_diameter(30.0f, c.width), 30.0f - c.less, 2e-4f) << c.width;
    }
}

// Dispatch order: without a bundle, flange 21 alone is designed at location
// 5 of the second row set; a U-tube (exchanger type 2) with ZDIMI(comp::kKettleReducer) = 3
// designs the higher-pressure side's flange first, so the other one is
// last.
TEST_F(BodyFlangeSetUp, DispatchOrder) {
    si();
    roundings(true);
    auto cylinders = [] {
        for (int c : {1, 2}) {
            ZMAT(c) = 1109;
            ZOD(c) = 508;
            ZTKS(c) = 10;
            BodyFlangeSetUp::store(c);
        }
    };
    EXCHANGER_TYPE() = 5;
    cylinders();
    ZMAT(comp::kFrontHeadCylinder) = 0;
    ZMAT(comp::kFrontShellFlange) = 1211;
    ZTYP(comp::kFrontShellFlange) = 11;
    ZMAT(comp::kFrontTubesheetGasket) = 1320;
    ZMAT(comp::kFrontTubesheetBolting) = 1159;
    SS_DESIGN_PRESSURE() = TS_DESIGN_PRESSURE() = 1.0f;
    ZNO(slot::kShellSide) = ZNO(slot::kTubeSide) = 100;
    B_FLGS();
    EXPECT_EQ(in(fin::kFlange1Component), 21.0f);
    EXPECT_EQ(in(fin::kLocationKind), 1.0f);
    EXPECT_FALSE(std::isnan(section(21)));

    const struct {
        float shell_word, tube_word, last;
    } order[] = {{2, 1, 17}, {1, 2, 21}};
    for (const auto& o : order) {
        COMPONENT_MASTER = {};
        EXCHANGER_TYPE() = 2;
        cylinders();
        ZDIMI(comp::kKettleReducer) = 3;
        for (int J : {17, 21}) ZMAT(J) = 1211, ZTYP(J) = 11;
        ZMAT(comp::kFrontTubesheetGasket) = ZMAT(comp::kFrontShellGasket) = 1320;
        ZMAT(comp::kFrontTubesheetBolting) = 1159;
        ZTYP(slot::kShellSide) = o.shell_word;
        ZTYP(slot::kTubeSide) = o.tube_word;
        SS_DESIGN_PRESSURE() = TS_DESIGN_PRESSURE() = 1.0f;
        ZNO(slot::kShellSide) = ZNO(slot::kTubeSide) = 100;
        B_FLGS();
        EXPECT_EQ(in(fin::kFlange1Component), o.last) << o.shell_word;
    }
}

// Settings word 151 = 2 adds each side's corrosion allowance to the flange
// thicknesses once: a second pass derives them afresh and ends where the
// first did; a flange of group above 2 takes none (NPS 24 class 150 in group
// 1.1 and 2.1 alike at 200 psi and 300 F).
TEST_F(BodyFlangeSetUp, SideCorrosionOncePerThickness) {
    ZOD(comp::kShell) = ZOD(comp::kFrontHeadCylinder) = 24;
    ZTKS(comp::kShell) = ZTKS(comp::kFrontHeadCylinder) = 0.5f;
    ZMAT(comp::kShell) = ZMAT(comp::kFrontHeadCylinder) = 1109;
    ZMAT(comp::kFrontTubesheetFlange) = 1211;
    ZMAT(comp::kFrontShellFlange) = 1214;  // SA-182 F304, group above 2
    ZTYP(comp::kFrontTubesheetFlange) = ZTYP(comp::kFrontShellFlange) = 51;
    ZMAT(comp::kFrontTubesheetGasket) = ZMAT(comp::kFrontShellGasket) = 1320;
    TS_DESIGN_PRESSURE() = 200;
    SS_DESIGN_PRESSURE() = 200;
    ZNO(slot::kTubeSide) = ZNO(slot::kShellSide) = 300;
    ZDIMA(slot::kTubeSide) = 0.125f;
    ZDIMA(slot::kShellSide) = 0.0625f;
    RAW_INPUT(1638) = 1;
    RUN_CONTROL(100 + 151) = 2;
    B_FLGS();
    // NPS 24 class 150: thickness 1.88 in (raised face included).
    const float first17 = ZTKS(comp::kFrontTubesheetFlange), first21 = ZTKS(comp::kFrontShellFlange);
    EXPECT_FLOAT_EQ(first17, 1.88f + 0.125f);
    EXPECT_FLOAT_EQ(first21, 1.88f);
    EXPECT_EQ(RAW_INPUT(336), 2.0f);
    EXPECT_EQ(RAW_INPUT(337), 2.0f);
    B_FLGS();
    EXPECT_FLOAT_EQ(ZTKS(comp::kFrontTubesheetFlange), first17);
    EXPECT_FLOAT_EQ(ZTKS(comp::kFrontShellFlange), first21);
}

}  // namespace

namespace {

class BodyFlangeExamples : public DesignRunTest {
protected:
    // The values of result array `key` in the last block that writes it.
    static std::vector<float> result_array(const std::string& text, const std::string& key) {
        std::vector<float> values;
        const std::size_t at = text.rfind("\n" + key + ",0,");
        if (at == std::string::npos) return values;
        std::size_t line = text.find('\n', at + 1);
        const int count = std::stoi(text.substr(text.find(',', at + key.size() + 3) + 1));
        for (int k = 0; k < count; ++k) {
            const std::size_t next = text.find('\n', line + 1);
            const std::string field = text.substr(line + 1, next - line - 1);
            values.push_back(field.find_first_of("0123456789") == std::string::npos ? 0.0f : std::stof(field));
            line = next;
        }
        return values;
    }
    // The design run of shipped example `name` in `f`: its results-transfer text.
    static std::string design_example(RunFolders& f, const std::string& name) {
        stage_design_tables(f);
        f.put(f.work, name + ".ZTT", example_text(name));
        return read_file(run_design(f, name));
    }
    // The flange arrays the result hand-back writes after the run.
    static std::string flange_results(RunFolders& f) {
        const std::string path = f.work + "FLANGES.ZTR";
        open_results_file(path.c_str());
        B_RESFLG();
        close_results_file();
        return read_file(path);
    }
    static float stored(int section, int record, int w) {
        std::int64_t not_stored = 0;
        DSKIO(store::kRead, store::kFromRecord, 4, section, not_stored);
        return not_stored != 0 ? std::nanf("") : COMPONENT_WORKAREA(frec::at(record, w));
    }
};

// BEM: the tubesheet flanges 17 and 18 at 240 psi on the 24 in channels,
// stored with their loads (F_RB = P pi di^2 / 4, rounded up), and handed to
// the host at positions 2 and 5 with OD > bolt circle > gasket OD > 24 in
// and bolts of at least 16 mm in a multiple of four.
TEST_F(BodyFlangeExamples, Bem) {
    RunFolders f;
    design_example(f, "BEM_CS");
    const std::string results = flange_results(f);
    for (int J : {17, 18}) {
        SCOPED_TRACE(J);
        EXPECT_FLOAT_EQ(stored(J, 2, 48), 240.0f);
        const float di = stored(J, 2, 54);
        EXPECT_GT(di, 23.0f);
        EXPECT_FLOAT_EQ(stored(J, 2, 1), std::ceil(240.0f * 3.1416f * di * di / 4.0f - 1e-3f));
    }
    const auto od = result_array(results, "ArFlgOD"), circle = result_array(results, "ArFlgBoltCir"),
               bolt = result_array(results, "ArFlgBoltDia"), count = result_array(results, "ArFlgBoltNum"),
               gasket = result_array(results, "ArFlgGaskOD"), calculated = result_array(results, "ArFlgCalcTks");
    ASSERT_GE(od.size(), 5u);  // the array ends at the last flange present
    ASSERT_EQ(calculated.size(), od.size());
    for (int p : {2, 5}) {
        SCOPED_TRACE(p);
        EXPECT_GT(od[p - 1], circle[p - 1]);
        EXPECT_GT(circle[p - 1], gasket[p - 1]);
        EXPECT_GT(gasket[p - 1], 24.0f);
        EXPECT_GE(bolt[p - 1], 0.62992f);
        EXPECT_EQ(std::fmod(count[p - 1], 4.0f), 0.0f);
        EXPECT_GT(count[p - 1], 0.0f);
        EXPECT_GT(calculated[p - 1], 0.0f);
    }
}

// AES (TEMA R): the bolt search starts at the fourth size (20 mm), so every
// designed flange (17, 19, 21, 22, 23 at positions 2, 1, 3, 4, 7) has bolts of
// at least 0.7874 in; the front cover 5 closes flange 19 as a bolted cover
// with its own section.
TEST_F(BodyFlangeExamples, Aes) {
    RunFolders f;
    design_example(f, "AES_CS");
    const std::string results = flange_results(f);
    const auto bolt = result_array(results, "ArFlgBoltDia");
    ASSERT_EQ(bolt.size(), 7u);
    for (int p : {1, 2, 3, 4, 7}) EXPECT_GE(bolt[p - 1], 0.7874f) << p;
    EXPECT_GT(ZTKS(comp::kFrontHeadCover), 0.0f);
    std::int64_t not_stored = 0;
    DSKIO(store::kRead, store::kFromRecord, 2, 5, not_stored);
    ASSERT_EQ(not_stored, 0);
    EXPECT_EQ(COMPONENT_WORKAREA(15), 4.0f);
    EXPECT_FLOAT_EQ(COMPONENT_WORKAREA(4), ZTKS(comp::kFrontHeadCover));
    EXPECT_FLOAT_EQ(COMPONENT_WORKAREA(5), ZOD(comp::kFrontCoverFlange));
}

// AEW (lantern ring, rear head code 82): the rear joint is flange 18 on the
// rear shell flange 22, designed for the shell side's 150 psi (the higher of
// the pair): F_RB = 150 pi di^2 / 4 with di 31.2894 in = 115,339 lbf,
// rounded up; no shell-cover flange 23 exists or is stored, and the W
// minimum holds both tubesheets at 1.5 in.
TEST_F(BodyFlangeExamples, Aew) {
    RunFolders f;
    const std::string results = design_example(f, "AEW_CS");
    EXPECT_FLOAT_EQ(stored(18, 2, 48), 150.0f);
    const float di = stored(18, 2, 54);
    EXPECT_NEAR(di, 31.2894f, 1e-3f);
    EXPECT_FLOAT_EQ(stored(18, 2, 1), std::ceil(150.0f * 3.1416f * di * di / 4.0f - 1e-3f));
    EXPECT_GT(ZOD(comp::kRearTubesheetFlange), 0.0f);
    EXPECT_FLOAT_EQ(ZOD(comp::kRearShellFlange), ZOD(comp::kRearTubesheetFlange));
    EXPECT_EQ(ZMAT(comp::kShellCoverFlange), 0.0f);
    EXPECT_TRUE(std::isnan(stored(23, 1, 6)));
    EXPECT_FLOAT_EQ(ZTKS(comp::kFrontTubesheet), 1.5f);
    EXPECT_FLOAT_EQ(ZTKS(comp::kRearTubesheet), 1.5f);
    for (const char* m : {"; 948;", "; 290;", ";2008;"}) EXPECT_EQ(results.find(m), std::string::npos) << m;
}

// The bolted flat cover's page shows the requirement it is built to and
// the cover rated at its MAWP as built just holds. NEP_DIV2 (US): a 3/16 in
// facing allowance in place of the 1/8 in corrosion: c2 0.1875 in, s = 0.485
// x 32.6865 x sqrt(100 x 1 / 20,000) + 0.0315 + 0.1875 = 1.1210 + 0.219 =
// 1.3400 in (not 1.2776 with 0.125), adopted 1.375 in; at its MAWP, (1.375 -
// 0.0315 - 0.1875) / (0.485 x 32.6865) = 0.072920, p = 0.072920^2 x 20,000 =
// 106.35 psi, the requirement is the adopted wall. AKT_CS (SI): 5 mm facing
// in place of 3 mm: s = C 951 sqrt(1.2 / 137.9) + 1 + 5 = 48.6 mm, adopted
// 50 mm. Each from the cover's stored words: C (word 174), dD (135), S
// (155), K (175), c1 (195), c2 (193).
TEST_F(BodyFlangeExamples, BoltedCoverBuiltToItsRequirementAndRatedAsBuilt) {
    const struct {
        const char* name;
        float c2, required, adopted;
    } cases[] = {{"NEP_DIV2", 0.1875f, 1.3400f, 1.375f}, {"AKT_CS", 5.0f, 48.62f, 50.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RunFolders f;
        design_example(f, c.name);
        const float mawp = MAWP_TABLE(comp::kFrontHeadCover, mawp::kDesignMawp);
        std::int64_t not_stored = 0;
        DSKIO(store::kRead, store::kFromRecord, 2, comp::kFrontHeadCover, not_stored);
        ASSERT_EQ(not_stored, 0);
        auto w = [](int word) { return COMPONENT_WORKAREA(word); };
        EXPECT_FLOAT_EQ(w(193), c.c2);
        EXPECT_NEAR(w(dcb::kRequiredThickness), c.required, c.required * 2e-4f);
        EXPECT_FLOAT_EQ(w(dcb::kThickness), c.adopted);
        const float p = w(148), coefficient = w(174), dD = w(135), S = w(155), K = w(175), c1 = w(195);
        const float at_design = coefficient * dD * std::sqrt(p * S / K) + c1 + c.c2;
        EXPECT_NEAR(w(176), at_design, at_design * 2e-4f);
        // Run at its MAWP, the cover needs the wall it has.
        const float at_mawp = coefficient * dD * std::sqrt(mawp * S / K) + c1 + c.c2;
        EXPECT_NEAR(at_mawp, c.adopted, c.adopted * 5e-4f);
    }
    // The US MAWP by hand.
    RunFolders f;
    design_example(f, "NEP_DIV2");
    EXPECT_NEAR(MAWP_TABLE(comp::kFrontHeadCover, mawp::kDesignMawp), 106.35f, 0.1f);
}

// BEU_LOOSE's loose ring (front tubesheet flange 17, type 31) is rated on
// its ring as built: its MAWP p b hF^2 / (1.27 W) from the stored words
// (4 x 172 x 42^2 / (1.27 x 231,501) = 4.128 N/mm2 by hand), and run at that
// pressure (W growing with it) its ring formula needs the 42 mm it has.
TEST_F(BodyFlangeExamples, LooseRingRatedOnItsRingAsBuilt) {
    RunFolders f;
    design_example(f, "BEU_LOOSE");
    const float p = stored(17, 2, 48), W = stored(17, 2, 16), b = stored(17, 2, 22), hF = stored(17, 1, 31);
    const float mawp = MAWP_TABLE(17, mawp::kDesignMawp);
    EXPECT_NEAR(mawp, p * b * hF * hF / (1.27f * W), mawp * 1e-4f);
    EXPECT_NEAR(mawp, 4.128f, 0.001f);
    EXPECT_NEAR(std::sqrt(1.27f * W * mawp / p / b), hF, hF * 1e-4f);
}

}  // namespace

// A welded ring flange (type 11) rates at the pressure where its ring
// thickness rule hF = sqrt((1.42 W - Z) / b) reaches the ring built, below
// what its ring stress alone holds; given back as built it rates the same.
// W is the larger of the operating W_op p / P (every bolt force grows with
// p), the test one and the seating one (pressure-free); p = P (b hF^2 + Z) /
// (1.42 W_op) where the operating one governs there.
// SI: P 1 N/mm2, b 70.62 mm, Z 40,419 mm3, W_op 60,866 mm3, hF 32 mm:
//   (70.62 x 1024 + 40,419) / 1.42 / 60,866 = 112,734 / 86,430 = 1.3043
//   N/mm2 (seating 76,601 < 79,390 there; the ring stress 88.92 N/mm2
//   against f/S 120 alone would hold 1.3496).
// US: P 150 psi, b 2.8105 in, Z 1.4844 in3, W_op 4.9220 in3, hF 1.625 in:
//   150 (2.8105 x 2.6406 + 1.4844) / (1.42 x 4.9220) = 150 x 8.9059 /
//   6.9892 = 191.14 psi (the stress 13,674 psi against 17,888 psi: 196.2).
TEST_F(BodyFlanges, RingFlangeRatesByItsRingRuleDesignedOrGiven) {
    const struct {
        bool us;
        float mawp, tolerance;
    } cases[] = {{false, 1.3043f, 3e-4f}, {true, 191.14f, 0.04f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.us ? "US" : "SI");
        COMPONENT_MASTER = {};
        si_joint();
        if (c.us) us_joint();
        design(1, 17);
        const float designed = MAWP_TABLE(17, mawp::kDesignMawp);
        EXPECT_NEAR(designed, c.mawp, c.tolerance);
        // The ring rule holds the ring below its stress's limit.
        const float by_stress = section(17, 3, 27) / section(17, 3, 74) * (c.us ? 150.0f : 1.0f);
        EXPECT_LT(designed, by_stress - 10.0f * c.tolerance);

        // The same flange given back: its overall ring (ring plus facing)
        // with the joint's other dimensions as the design left them.
        ZDIMF(comp::kFrontTubesheetFlange + 7) = ZTKS(comp::kFrontTubesheetFlange);
        MAWP_TABLE(17, mawp::kDesignMawp) = 0;
        design(1, 17);
        EXPECT_NEAR(MAWP_TABLE(17, mawp::kDesignMawp), designed, c.tolerance);
    }
}
