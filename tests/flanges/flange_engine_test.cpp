// The flange engine's joint set-up and bolt search against hand calculations
// (German code bolting, AD 2000-Merkblatt B7 pattern): a welded ring flange
// (type 11) on a 508 mm x 10 mm cylinder at 1 N/mm2 and on a 24 in x 3/8 in
// cylinder at 150 psi, gasket factors given, bolts of kind 1.
//
// The run is an ASME one (design code 1) unless a case says otherwise: the
// strengths are allowable stresses, so the design factors are 1, seating
// takes the allowable at ambient temperature with 1, and the test takes the
// yield strength at ambient temperature with 1/0.9 (flange plate 36 ksi =
// 248.21 N/mm2, bolts 105 ksi = 723.95 N/mm2, cover plate 30 ksi = 206.84
// N/mm2). Under AD 2000 (design code 3) the strengths are yield strengths
// with S 1.5, S' 1.05 (seating and test alike) and bolt factors 1.5 and 1.1.
#include <cmath>

#include "common/component_master.h"
#include "common/component_store.h"
#include "common/flange_input.h"
#include "common/flange_record.h"
#include "common/raw_input.h"
#include "common/tubesheet_flange_link.h"
#include "flanges/built_flange_rating.h"
#include "flanges/flange_engine.h"
#include "materials/lookup_fixture.h"

namespace {

constexpr int kFlangePlate = 1126, kBolts = 1127;

class FlangeEngine : public lookup_test::LookupRun {
protected:
    void SetUp() override {
        LookupRun::SetUp();
        // A cover plate of group 3, whose mill tolerance the rule leaves at 0.
        const material_record::Record cover = plate_record(1124, 3, 30);
        // A cover plate good to 1 in, above which its thicker sister takes
        // over (10 ksi from -20 to 500 F).
        material_record::Record thin = plate_record(1123, 3, 20);
        thin.set(13, 1.0f);
        thin.set(15, 1125);
        material_record::Record thick = plate_record(1125, 3, 20);
        set_curve(thick, 146, -20, 100, 100, 500, {10, 10, 10, 10, 10});
        // The flange plate and the bolts: only their yield strengths are
        // looked up, the allowables are given.
        const material_record::Record plate = plate_record(kFlangePlate, 1, 36);
        const material_record::Record bolts = plate_record(kBolts, 1, 105);
        asme_files({lookup_test::substitute_plate(), cover, thin, thick, plate, bolts});
        COMPONENT_MASTER = {};
        RAW_INPUT_BLOCK = {};
        FLANGE_INPUT_BLOCK = {};
        COMPONENT_RECORD_BLOCK = {};
        flange_engine_new_joint();
        RAW_INPUT(1768) = 1;  // bolt kind 1
        CURRENT_COMPONENT() = 17;
    }
    void TearDown() override {
        COMPONENT_MASTER = {};
        RAW_INPUT_BLOCK = {};
        FLANGE_INPUT_BLOCK = {};
        COMPONENT_RECORD_BLOCK = {};
        LookupRun::TearDown();
    }
    // A US record of product form 51 in material group `group` whose yield
    // strength (ksi) holds from -20 to 100 F.
    static material_record::Record plate_record(int number, float group, float yield) {
        material_record::Record r = make_record(number, 1);
        r.set(4, 51);
        r.set(5, group);
        set_curve(r, 181, -20, 100, 100, 100, {yield});
        return r;
    }
    static float& in(int w) { return FLANGE_INPUT(w); }
    static float& rec(int w) { return COMPONENT_RECORD(w); }
    // A case of a table starts from an empty joint: SI or US.
    static void fresh_joint(bool si) {
        FLANGE_INPUT_BLOCK = {};
        COMPONENT_RECORD_BLOCK = {};
        flange_engine_new_joint();
        joint(si);
    }
    static void design_code(float code) {
        DESIGN_CODE() = code;
        CODE_FAMILY() = code;
    }

    // SI: OD 508, t 10, c 1, P 1.0 N/mm2, f 120, f20 160, cylinder 130, fB 140,
    // fB20 180, bD 15, k1 16.5, k0 KD 330 N/mm. US: OD 24, t 0.375, c 0.125,
    // 150 psi, f = f20 20000, cylinder 21000, fB = fB20 25000, bD 0.5, k1 0.5,
    // k0 KD 2000 lbf/in.
    static void joint(bool si) {
        const float units = si ? 2.0f : 1.0f;
        lookup_test::use_units(units);
        UNIT_SYSTEM_SLOT() = units;
        RUN_CONTROL(rc::kRound1) = si ? 1.0f : 0.0625f;
        RUN_CONTROL(rc::kRound2) = si ? 3.0f : 0.125f;
        DESIGN_CODE() = 1;
        CODE_FAMILY() = 1;
        in(fin::kCallMode) = 1;
        in(fin::kFlange1Material) = kFlangePlate;
        in(fin::kBoltMaterial) = kBolts;
        in(fin::kJointTemaClass) = 1;
        in(fin::kFlange1Type) = 11;
        in(fin::kFlange1Pressure) = si ? 1.0f : 150.0f;
        in(fin::kFlange1Temperature) = si ? 100.0f : 200.0f;
        in(fin::kFlange1AllowableDesign) = si ? 120.0f : 20000.0f;
        in(fin::kFlange1AllowableAmbient) = si ? 160.0f : 20000.0f;
        in(fin::kCylinder1AllowableCopy) = si ? 130.0f : 21000.0f;
        in(fin::kGasket1Width) = si ? 15.0f : 0.5f;
        in(fin::kGasket1K1Given) = si ? 16.5f : 0.5f;
        in(fin::kGasket1K0KdGiven) = si ? 330.0f : 2000.0f;
        in(fin::kCylinder1Record + fin::kRecordWall) = si ? 10.0f : 0.375f;
        in(fin::kCylinder1Record + fin::kRecordOutsideDiameter) = si ? 508.0f : 24.0f;
        in(fin::kCylinder1Record + fin::kRecordCorrosion) = si ? 1.0f : 0.125f;
        rec(frec::kBoltAllowable) = si ? 140.0f : 25000.0f;
        rec(frec::kBoltAllowableAmbient) = si ? 180.0f : 25000.0f;
    }
};

// The hand cases: s0 = t - c, di = OD - 2 s0, sF = round_up(1.2 s0) - c; the
// first bolt size (16 mm, radial 24, edge 19, shank 12) on C = round_up(di +
// 2 (sF + c) + 2 r), dA = C + 2 e, dL = d + 3 mm, dD = C - dL - bD - 12 mm;
// F_RB = P pi di^2 / 4, F_FB = P pi (dD^2 - di^2) / 4, F_DB = P pi dD 1.2 k1;
// F_DV = pi dD k0KD governs the bolts: sqrt(4 x Sv / pi) sqrt(F_DV / (fB20
// n)) falls below the 12 mm (0.47244 in) shank at n = 32 (SI) and 40 (US)
// under AD 2000 (Sv = 1.1: 1.18345 sqrt(532879 / (180 x 32)) = 11.383 mm);
// under ASME (Sv = 1: 1.12838) at n = 28 (SI: sqrt(532879 / (180 x 28)) =
// 10.28251, x 1.12838 = 11.6026; n = 24 gives 12.532) and 36 (US:
// sqrt(152946 / (25000 x 36)) = 0.412238, x 1.12838 = 0.46516; n = 32 gives
// 0.49338).
TEST_F(FlangeEngine, JointSetUpAndBoltSearch) {
    const struct {
        bool si;
        float code, pressure;
        float s0, di, sF, d, n, C, dA, dL, dD, F_RB, F_FB, F_DB, F_SB, F_SBt, F_DV, required;
    } cases[] = {
        {true, 1, 1.0f, 9, 490, 10, 16, 28, 560, 598, 19, 514, 188575, 18925, 31973, 239473, 311315, 532879, 11.6026f},
        // Design code 3 keeps the pressure in bar: 10 bar is the same joint.
        {true, 3, 10.0f, 9, 490, 10, 16, 32, 560, 598, 19, 514, 188575, 18925, 31973, 239473, 311315, 532879, 11.383f},
        {false, 1, 150.0f, 0.25f, 23.5f, 0.1875f, 0.62992f, 36, 26.0625f, 27.5586f, 0.74803f, 24.3420f, 65061, 4746,
         6883, 76690, 99697, 152946, 0.46516f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.si ? (c.code == 3 ? "SI, code 3" : "SI") : "US");
        fresh_joint(c.si);
        design_code(c.code);
        in(fin::kFlange1Pressure) = c.pressure;
        B_FLGDES();
        const float tol = c.si ? 1e-3f : 1e-4f;
        EXPECT_NEAR(rec(frec::kNeckThickness), c.s0, tol);
        EXPECT_NEAR(rec(frec::kInsideDiameter), c.di, tol);
        EXPECT_NEAR(rec(frec::kHubThickness), c.sF, tol);
        EXPECT_NEAR(rec(frec::kBoltDiameter), c.d, 1e-4f);
        EXPECT_EQ(rec(frec::kBoltCount), c.n);
        EXPECT_NEAR(rec(frec::kBoltCircle), c.C, tol);
        EXPECT_NEAR(rec(frec::kOutsideDiameter), c.dA, tol);
        EXPECT_NEAR(rec(frec::kBoltHoleDiameter), c.dL, 1e-4f);
        EXPECT_NEAR(rec(frec::kGasketDiameter), c.dD, tol);
        EXPECT_EQ(rec(frec::kForceRB), c.F_RB);
        EXPECT_EQ(rec(frec::kForceFB), c.F_FB);
        EXPECT_EQ(rec(frec::kForceDB), c.F_DB);
        EXPECT_EQ(rec(frec::kBoltLoad), c.F_SB);
        EXPECT_EQ(rec(frec::kBoltLoadTest), c.F_SBt);
        EXPECT_EQ(rec(frec::kSeatingForce), c.F_DV);
        EXPECT_NEAR(rec(frec::kBoltCoreRequiredSeating), c.required, c.required * 1e-4f);
        EXPECT_LT(rec(frec::kBoltCoreRequiredSeating), rec(frec::kBoltShankAvailable));
        EXPECT_EQ(rec(frec::kDesignPressure), c.pressure);  // kept as handed
        EXPECT_EQ(count("Message,Warning; 952;"), 0);
    }
}

// TEMA class R starts at the fourth size (20 mm); a kept (given) bolt count
// of 8 is used as it is; gasket widths of 0 give 15 mm (0.5906 in).
TEST_F(FlangeEngine, TemaRKeptCountAndGasketWidth) {
    joint(true);
    in(fin::kJointTemaClass) = 3;
    B_FLGDES();
    EXPECT_GE(rec(frec::kBoltDiameter), 20.0f);

    for (bool si : {true, false}) {
        fresh_joint(si);
        in(fin::kGasket1Width) = 0;
        B_FLGDES();
        EXPECT_NEAR(rec(frec::kGasketWidth), si ? 15.0f : 0.5906f, 1e-4f) << si;
    }

    fresh_joint(true);
    in(fin::kGivenDimensions) = 5;
    in(fin::kBoltCountGiven) = 8;
    B_FLGDES();
    EXPECT_EQ(rec(frec::kBoltCount), 8.0f);
    EXPECT_GT(rec(frec::kBoltCoreRequiredSeating), rec(frec::kBoltShankAvailable));  // not grown
}

// A given bolt size finds its row of the metric table in a US run too: 27
// mm handed back as 27 / 25.4 = 1.062992 in (26.99999 mm in floats) is the
// M27 row, nominal 1.062992 in and shank 20.5 / 25.4 = 0.807087 in (not the
// first row's 12 mm shank, which fails the bolts); the SI run asks 27 mm.
TEST_F(FlangeEngine, AGivenBoltSizeFindsItsRowInEitherUnit) {
    for (bool si : {true, false}) {
        const float mm = si ? 1.0f : 25.4f;
        fresh_joint(si);
        in(fin::kGivenDimensions) = 5;
        in(fin::kBoltDiameterGiven) = 27.0f / mm;
        B_FLGDES();
        EXPECT_NEAR(rec(frec::kBoltDiameter) * mm, 27.0f, 1e-3f) << si;
        EXPECT_NEAR(rec(frec::kBoltShankAvailable) * mm, 20.5f, 1e-3f) << si;
    }
}

// Comparing the pair: equal bolting keeps the governing flange as it was; a
// flange 1 on the smaller bolt circle is redone on flange 2's bolting.
TEST_F(FlangeEngine, ComparingThePair) {
    joint(true);
    in(fin::kCallMode) = 3;
    in(fin::kGoverningFlange) = 2;
    rec(frec::kBoltCircle1) = rec(frec::kBoltCircle2) = 560;
    rec(frec::kBoltCount1) = rec(frec::kBoltCount2) = 32;
    rec(frec::kBoltDiameter1) = rec(frec::kBoltDiameter2) = 16;
    B_FLGDES();
    EXPECT_EQ(in(fin::kGoverningFlange), 2.0f);

    COMPONENT_RECORD_BLOCK = {};
    flange_engine_new_joint();
    joint(true);
    in(fin::kCallMode) = 3;
    in(fin::kGoverningFlange) = 0;
    rec(frec::kBoltCircle1) = 540;
    rec(frec::kBoltCircle2) = 580;
    rec(frec::kBoltCount1) = rec(frec::kBoltCount2) = 32;
    rec(frec::kBoltDiameter1) = rec(frec::kBoltDiameter2) = 16;
    rec(frec::kOutsideDiameter2) = 620;
    B_FLGDES();
    EXPECT_EQ(in(fin::kGoverningFlange), 1.0f);
    EXPECT_EQ(rec(frec::kBoltCircle1), 580.0f);
    EXPECT_EQ(rec(frec::kBoltCircle), 580.0f);  // the kept bolt circle
    EXPECT_EQ(rec(frec::kOutsideDiameter), 620.0f);
}

// The forces each bolt load is made of, kept beside it for the page that
// prints FSB: a flange that keeps no other flange's load is bolted for its
// own. At 1 N/mm2 (the hand case above): F_RB = pi 490^2 / 4 = 188574, F_FB
// = pi (514^2 - 490^2) / 4 = 18925, F_DB = pi 514 x 1.2 x 16.5 = 31973,
// F_SB 239473; at test 1.3 times each, F_SB' 311315. (A shared bolting's
// kept load and its parts: BEU_AD's front shell flange in the host's page
// tests.)
TEST_F(FlangeEngine, TheBoltLoadKeepsTheForcesItIsMadeOf) {
    joint(true);
    B_FLGDES();
    EXPECT_NEAR(rec(frec::kBoltLoadPartRB), 188574.0f, 1.0f);
    EXPECT_NEAR(rec(frec::kBoltLoadPartFB), 18925.0f, 1.0f);
    EXPECT_NEAR(rec(frec::kBoltLoadPartDB), 31973.0f, 1.0f);
    EXPECT_NEAR(rec(frec::kBoltLoad), 239473.0f, 2.0f);
    EXPECT_NEAR(rec(frec::kBoltLoadPartRBTest), 1.3f * 188574.0f, 2.0f);
    EXPECT_NEAR(rec(frec::kBoltLoadPartRBTest) + rec(frec::kBoltLoadPartFBTest) + rec(frec::kBoltLoadPartDBTest),
                311315.0f, 3.0f);
}

// Messages: 952 for a cylinder weaker than the flange (130 -> 100 under f 120);
// 344 for P di = 3 x 490 = 1470 N/mm above the 1000 (10000 bar mm) of type
// 11; 288 for a gasket without factors; 948, an Error, when no size fits:
// at 100 N/mm2 the 508 mm joint asks about P C / 4 = 15,000 N per mm of bolt
// circle, and even the 150 mm bolts at their minimum pitch of 330 mm carry
// only 16800 x 140 / 330 = 7127.
TEST_F(FlangeEngine, Messages) {
    joint(true);
    in(fin::kCylinder1AllowableCopy) = 100;
    in(fin::kFlange1Pressure) = 3;
    B_FLGDES();
    EXPECT_EQ(count("Message,Warning; 952;17;"), 1) << message_lines();
    EXPECT_EQ(count("Message,Warning; 344;17;"), 1) << message_lines();

    COMPONENT_RECORD_BLOCK = {};
    flange_engine_new_joint();
    joint(true);
    CURRENT_COMPONENT() = 18;
    in(fin::kGasket1K1Given) = 0;
    in(fin::kGasket1K0KdGiven) = 0;
    B_FLGDES();
    EXPECT_EQ(count("Message,Warning; 288;18;"), 1) << message_lines();

    COMPONENT_RECORD_BLOCK = {};
    flange_engine_new_joint();
    joint(true);
    CURRENT_COMPONENT() = 19;
    in(fin::kFlange1Pressure) = 100;
    B_FLGDES();
    EXPECT_EQ(count("Message,Error; 948;19;"), 1) << message_lines();
    // Its values: the pitch of the last size and count tried, below that
    // size's least pitch, 330 mm, which the bolt table gives the 150 mm bolt.
    const std::string lines = message_lines();
    const std::size_t at = lines.find("Message,Error; 948;19;");
    ASSERT_NE(at, std::string::npos);
    float pitch = 0, least = 0;
    ASSERT_EQ(std::sscanf(lines.c_str() + at, "Message,Error; 948;19;%f; 0;%f", &pitch, &least), 2);
    EXPECT_FLOAT_EQ(least, 330.0f);
    EXPECT_GT(pitch, 0.0f);
    EXPECT_LT(pitch, least);
}

// The factors and limits each code family takes, on the SI joint (f 120, f20
// 160, fB 140, fB20 180 N/mm2 given; yields 248.21 and 723.95 N/mm2 at 20 C):
// ASME: S 1, S' 1/0.9, seating 1; bolts 1, 1/0.9, 1 with coefficients
// sqrt(4/pi) = 1.12838 and sqrt(4/(0.9 pi)) = 1.18941; limits f/S = 120,
// f20/1 = 160 at seating, 0.9 x 248.21 = 223.39 at test; the test bolt
// diameter 1.18941 sqrt(311315 / (723.95 x 28)) = 4.6612 mm.
// AD 2000 (10 bar): S 1.5, S' = Sv = 1.05; bolts 1.5 and 1.1 (coefficients
// 1.38197, 1.18345, seating as test); limits 80, 152.38 and 152.38 (f20 at
// test as at seating); test bolt diameter 1.18345 sqrt(311315 / (180 x 32))
// = 8.7005 mm. A factor given in the input still wins (S 1.2: f/S = 100).
TEST_F(FlangeEngine, FactorsAndLimitsOfEachCodeFamily) {
    const struct {
        float code, S, St, Sv, bolt, bolt_test, bolt_seating, c_op, c_test, c_seating, fo, ft, fx, strength_x,
            bolt_x, d_test;
    } cases[] = {
        {1, 1, 1.0f / 0.9f, 1, 1, 1.0f / 0.9f, 1, 1.12838f, 1.18941f, 1.12838f, 120, 160, 223.390f, 248.211f,
         723.949f, 4.6612f},
        {3, 1.5f, 1.05f, 1.05f, 1.5f, 1.1f, 1.1f, 1.38197f, 1.18345f, 1.18345f, 80, 152.381f, 152.381f, 160, 180,
         8.7005f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        fresh_joint(true);
        design_code(c.code);
        if (c.code == 3) in(fin::kFlange1Pressure) = 10;  // bar
        rec(frec::kFlangeModulus) = 190000;
        B_FLGDES();
        const auto near = [](float got, float want, const char* what) {
            EXPECT_NEAR(got, want, std::fabs(want) * 2e-5f + 1e-5f) << what;
        };
        near(rec(frec::kSafetyOperatingUsed), c.S, "S");
        near(rec(frec::kSafetyTestUsed), c.St, "S'");
        near(rec(frec::kSafetySeating), c.Sv, "seating factor");
        near(rec(frec::kBoltSafetyOperating), c.bolt, "bolt S");
        near(rec(frec::kBoltSafetyTest), c.bolt_test, "bolt S'");
        near(rec(frec::kBoltSafetySeating), c.bolt_seating, "bolt seating factor");
        near(rec(frec::kBoltCoefficient), c.c_op, "bolt coefficient");
        near(rec(frec::kBoltCoefficientTest), c.c_test, "bolt test coefficient");
        near(rec(frec::kBoltCoefficientSeating), c.c_seating, "bolt seating coefficient");
        near(rec(frec::kRingAllowableOperating), c.fo, "f/S");
        near(rec(frec::kAllowableTestSeating), c.ft, "seating limit");
        near(rec(frec::kAllowableTest), c.fx, "test limit");
        near(rec(frec::kFlangeStrengthTest), c.strength_x, "flange at test");
        near(rec(frec::kBoltStrengthTest), c.bolt_x, "bolts at test");
        EXPECT_NEAR(rec(frec::kBoltCoreRequiredTest), c.d_test, 1e-3f);
    }
    fresh_joint(true);
    in(fin::factor_word(fin::kOperatingSafety, 1)) = 1.2f;
    rec(frec::kFlangeModulus) = 190000;
    B_FLGDES();
    EXPECT_FLOAT_EQ(rec(frec::kSafetyOperatingUsed), 1.2f);
    EXPECT_NEAR(rec(frec::kRingAllowableOperating), 100.0f, 1e-3f);
}

// The second half of the hand cases, with the flange modulus 190000 N/mm2
// (28.3e6 psi) and a bolted cover of the flange's allowables:
// a = (C - di - s0)/2, aD = (C - dD)/2; W the largest of F_SB S/f a, F_SB'
// S'/fx a and F_DV Sv/f20 aD (fx the strength at test); nu = 1 - di/1000 mm,
// d'L = nu dL; ring b = dA - (di + 2 s0) - 2 d'L, Z = (di + s0) s0^2, hF =
// sqrt((1.42 W - Z)/b) rounded up, or the stress check's h where larger (the
// ring modulus pi/4 0.9 b h^2 + (di + s0)(s0^2 - g^2) holding MS against
// f20/Sv, MO against f/S and MT against fx/S'); the rotation 360/(pi dA) F_S
// / (4 pi E h (b h^2/12) / ((dA + di) aD^2)); the cover Cc dD sqrt(P S / f)
// + c and Cc dD sqrt(1.3 P S' / fx) + c.
// ASME, SI (S 1, S' 1/0.9, Sv 1, fx = 0.9 x 248.21 = 223.39 at test):
// W = 239473 x 30.5 / 120 = 60866.1, 311315 x 30.5 / 223.39 = 42504.6,
// 532879 x 23 / 160 = 76601.4; formula sqrt((1.42 x 76601.4 - 40419) /
// 70.62) = 31.1115; the check needs h = 28 (MS/mod 154.9 <= 160, at 27 above);
// hF 32; rotation 0.0631 x (31/28)^3 = 0.0856; cover 256.311 sqrt(1/120) + 1
// = 24.398, test 256.311 sqrt(1.3/(0.9 x 206.84)) + 1 = 22.419 -> 25.
// ASME, US (fx = 0.9 x 36000 = 32400): W = 76690 x 1.15625 / 20000 = 4.43364,
// 99697 x 1.15625 / 32400 = 3.55786, 152946 x 0.86025 / 20000 = 6.57859;
// formula sqrt((1.42 x 6.57859 - 1.484375) / 2.81057) = 1.67200; h = 1.625;
// hF 1.6875; rotation 0.03371; cover 11.8585 sqrt(150/20000) + 0.125 =
// 1.15197, test 11.8585 sqrt(195/(0.9 x 30000)) + 0.125 = 1.13277 -> 1.1875.
// AD 2000, SI at 10 bar (S 1.5, S' = Sv = 1.05 on f20 160): W = 91299.1,
// 62311.6, 80431.4; formula 35.545; h 31; hF 36; rotation 0.0631; cover
// 256.311 sqrt(1 x 1.5 / 120) + 1 = 29.657, test 256.311 sqrt(1.3 x 1.05 /
// 160) + 1 = 24.674 -> 30.
TEST_F(FlangeEngine, RingThicknessRotationAndCover) {
    const struct {
        bool si;
        float code, a, aD, W1, W2, W3, nu, dLr, b, Z, formula, MS, MO, MT, h, hF, rotation, x, y, Cc, t_op, t_test,
            cover;
    } cases[] = {
        {true, 1, 30.5f, 23, 60866.1f, 42504.6f, 76601.4f, 0.51f, 9.69f, 70.62f, 40419, 31.1115f, 12256217,
         7035741.5f, 8987144.5f, 28, 32, 0.0856f, 1.15409f, 1.08949f, 0.49866f, 24.398f, 22.419f, 25},
        {false, 1, 1.15625f, 0.86024f, 4.43364f, 3.55786f, 6.57859f, 0.5f, 0.37402f, 2.81053f, 1.48438f, 1.67200f,
         131569.7f, 86229.5f, 110815.7f, 1.625f, 1.6875f, 0.0337f, 1.09859f, 1.07068f, 0.48716f, 1.15197f, 1.13277f,
         1.1875f},
        {true, 3, 30.5f, 23, 91299.1f, 62311.6f, 80431.4f, 0.51f, 9.69f, 70.62f, 40419, 35.545f, 12256217, 7035741.5f,
         8987144.5f, 31, 36, 0.0631f, 1.15409f, 1.08949f, 0.49866f, 29.657f, 24.674f, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.si ? (c.code == 3 ? "SI, code 3" : "SI") : "US");
        fresh_joint(c.si);
        design_code(c.code);
        if (c.code == 3) in(fin::kFlange1Pressure) = 10;  // bar
        ZOD(comp::kShell) = c.si ? 508.0f : 24.0f;
        rec(frec::kFlangeModulus) = c.si ? 190000.0f : 28.3e6f;
        in(fin::kCoverMaterial) = 1124;
        in(fin::kCoverAllowableDesign) = in(fin::kFlange1AllowableDesign);
        rec(frec::kCoverAllowableAmbient) = in(fin::kFlange1AllowableAmbient);
        TUBESHEET_FLANGE_LINK(5) = 99;
        B_FLGDES();
        const auto near = [](float got, float want, const char* what) {
            EXPECT_NEAR(got, want, std::fabs(want) * 2e-4f + 1e-6f) << what;
        };
        near(rec(frec::kLeverA), c.a, "a");
        near(rec(frec::kLeverAD), c.aD, "aD");
        near(rec(frec::kMomentOperating), c.W1, "W operating");
        near(rec(frec::kMomentTest), c.W2, "W test");
        near(rec(frec::kMomentSeating), c.W3, "W seating");
        near(rec(frec::kHoleFactor), c.nu, "nu");
        near(rec(frec::kReducedHole), c.dLr, "d'L");
        near(rec(frec::kRingTypeWidth), c.b, "b");
        near(rec(frec::kRingTypeZ), c.Z, "Z");
        near(rec(frec::kRingTypeThickness), c.formula, "formula");
        near(rec(frec::kMomentSeatingMS), c.MS, "MS");
        near(rec(frec::kMomentOperatingMO), c.MO, "MO");
        near(rec(frec::kMomentTestMT), c.MT, "MT");
        EXPECT_FLOAT_EQ(rec(frec::kThicknessRingCheck), c.h);
        EXPECT_FLOAT_EQ(rec(frec::kRingThickness), c.hF);
        EXPECT_FLOAT_EQ(rec(frec::kRingThicknessCopy), c.hF);
        EXPECT_NEAR(rec(frec::kFlangeRotation), c.rotation, 5e-4f);
        near(rec(frec::kCoverCurveX), c.x, "x");
        near(rec(frec::kCoverCurveY), c.y, "y");
        near(rec(frec::kCylinderToleranceOrCoverCoefficient), c.Cc, "Cc");
        near(rec(frec::kCoverThicknessOperatingGross), c.t_op, "cover operating");
        near(rec(frec::kCoverThicknessTestGross), c.t_test, "cover test");
        EXPECT_FLOAT_EQ(rec(frec::kCoverThicknessRounded), c.cover);
        EXPECT_FLOAT_EQ(rec(frec::kCylinderTolerance), 0.0f);
        // The saved bolting of flange 1.
        EXPECT_EQ(rec(frec::kBoltCircle1), rec(frec::kBoltCircle));
        EXPECT_EQ(rec(frec::kBoltCount1), rec(frec::kBoltCount));
    }
    // The tubesheet hand-over of the SI case; word 5 is the tubesheet's own.
    const struct {
        int word;
        float value;
    } link[] = {{2, 16.5f}, {3, 1.2f}, {4, 514}, {6, 19}, {7, 532879}, {8, 239473}, {10, 26}, {11, 560}};
    fresh_joint(true);
    ZOD(comp::kShell) = 508;
    rec(frec::kFlangeModulus) = 190000;
    B_FLGDES();
    EXPECT_NEAR(TUBESHEET_FLANGE_LINK(1), 1.15409f, 1e-4f);
    for (const auto& l : link) EXPECT_NEAR(TUBESHEET_FLANGE_LINK(l.word), l.value, 1e-3f) << l.word;
    EXPECT_EQ(TUBESHEET_FLANGE_LINK(5), 99.0f);
}

// The ring thickness the flange method requires against the one adopted
// (the ASME cases above). Designed: the closed formula (20) governs,
// sqrt((1.42 W - Z) / b) with b = dA - Da - 2 d'L the ring-type width:
// SI sqrt((1.42 x 76601.4 - 40419) / 70.62) = 31.1115 mm over the stress
// check's 28 mm, adopted 32; US sqrt((1.42 x 6.57859 - 1.48438) / 2.81053) =
// 1.67200 in over 1.625, adopted 1.6875. A ring given to be checked is taken
// as it is: 30 mm (1.625 in) is below 31.1115 (1.67200), a failed check
// with message 9; 34 mm (1.75 in) holds. A given ring off the unit's
// increments stays as given, not rounded up to them: 34.5 mm (not 35) and
// 1.7 in (not 1.75) hold, 30.5 mm (not 31) fails. Method 1 requires the
// stress check alone (28 mm), method 2 the formula alone.
TEST_F(FlangeEngine, RequiredAgainstAdoptedRingThickness) {
    const struct {
        bool si;
        float method, given, stress, required, adopted;
        int messages;
    } cases[] = {
        {true, 0, 0, 28, 31.1115f, 32, 0},       {true, 0, 30, 28, 31.1115f, 30, 1},
        {true, 0, 34, 28, 31.1115f, 34, 0},      {true, 1, 0, 28, 28, 28, 0},
        {true, 2, 0, 28, 31.1115f, 32, 0},       {true, 1, 27, 28, 28, 27, 1},
        {false, 0, 0, 1.625f, 1.67200f, 1.6875f, 0}, {false, 0, 1.625f, 1.625f, 1.67200f, 1.625f, 1},
        {false, 0, 1.75f, 1.625f, 1.67200f, 1.75f, 0},
        {true, 0, 34.5f, 28, 31.1115f, 34.5f, 0},  {true, 0, 30.5f, 28, 31.1115f, 30.5f, 1},
        {false, 0, 1.7f, 1.625f, 1.67200f, 1.7f, 0},
        // Method 1, a given ring between the stress check's steps: 27.9 mm
        // holds its own stresses although the steps from s0 pass from 27
        // (failing) to 28, so it needs no more than itself.
        {true, 1, 27.9f, 27.9f, 27.9f, 27.9f, 0},
    };
    int component = 20;  // a message is sent once per component: one each
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.si ? "SI" : "US") + " method " + std::to_string(c.method) + " given " +
                     std::to_string(c.given));
        fresh_joint(c.si);
        CURRENT_COMPONENT() = static_cast<float>(++component);
        const std::string message9 = "Message,Warning;   9;" + std::to_string(component) + ";";
        RUN_CONTROL(198) = c.method;
        rec(frec::kFlangeModulus) = c.si ? 190000.0f : 28.3e6f;
        if (c.given > 0.0f) {
            in(fin::kGivenDimensions) = 5;
            in(fin::kFlange1ThicknessGiven) = c.given;
        }
        B_FLGDES();
        EXPECT_EQ(rec(frec::kRingFormulaApplied), 1.0f);  // formula (20) of the welded flanges
        EXPECT_NEAR(rec(frec::kRingTypeThickness),
                    std::sqrt((1.42f * rec(frec::kMomentGoverning) - rec(frec::kRingTypeZ)) / rec(frec::kRingTypeWidth)),
                    1e-4f);
        EXPECT_NEAR(rec(frec::kRingStressThickness), c.stress, 1e-5f);
        EXPECT_NEAR(rec(frec::kRingThicknessRequired), c.required, c.required * 2e-4f);
        EXPECT_FLOAT_EQ(rec(frec::kRingThickness), c.adopted);
        EXPECT_EQ(count(message9), c.messages) << message_lines();
    }
    RUN_CONTROL(198) = 0;
}

// The thickness methods of settings word 98 (the ASME SI case above): 1 the
// stress check alone (28 mm), 2 the closed formula alone (31.11 -> 32 mm); a
// modulus a twentieth as large
// turns the flange 20 times as much: it thickens until the rotation is 0.5
// degrees or less; without a modulus the rotation has no bound and the
// thickness stops above the outside diameter with message 2002 (loop 13).
TEST_F(FlangeEngine, MethodsAndRotation) {
    const struct {
        float method, hF;
    } methods[] = {{1, 28}, {2, 32}, {0, 32}};
    for (const auto& m : methods) {
        fresh_joint(true);
        RUN_CONTROL(198) = m.method;
        rec(frec::kFlangeModulus) = 190000;
        B_FLGDES();
        EXPECT_EQ(rec(frec::kRingThickness), m.hF) << m.method;
    }
    RUN_CONTROL(198) = 0;

    COMPONENT_RECORD_BLOCK = {};
    flange_engine_new_joint();
    joint(true);
    rec(frec::kFlangeModulus) = 190000.0f / 20.0f;
    B_FLGDES();
    EXPECT_LE(rec(frec::kFlangeRotation), 0.5f);
    EXPECT_GT(rec(frec::kRingThickness), 32.0f);
    // One increment less would still turn more than 0.5 degrees.
    const float h = rec(frec::kRingThickness) - 1.0f;
    const float stiffness = 4.0f * 3.1416f * 9500.0f * h * (70.62f * h * h / 12.0f) / (1088.0f * 529.0f);
    EXPECT_GT(360.0f / (3.1416f * 598.0f) * 239473.0f / stiffness, 0.5f);

    COMPONENT_RECORD_BLOCK = {};
    flange_engine_new_joint();
    joint(true);
    rec(frec::kFlangeModulus) = 0;
    in(fin::kFlange1Material) = 0;
    B_FLGDES();
    EXPECT_EQ(count("Message,Error;2002;17;13.000000"), 1) << message_lines();
    EXPECT_GT(rec(frec::kRingThickness), 598.0f);
}

// A hub flange (type 42) of di exactly 1000 mm: the stress checks and the
// hub rule take the small-diameter forms (WA, WB, the 1.27 rule; no WA'), the
// closed formula of step 14 its large-diameter form. A welding-neck flange
// (type 41) on the 508 mm cylinder ends with its hub at least the neck plus
// 3 mm and its height at least 1.5 hF.
TEST_F(FlangeEngine, HubFlanges) {
    joint(true);
    in(fin::kFlange1Type) = 42;
    in(fin::kCylinder1Record + fin::kRecordOutsideDiameter) = 1020;
    in(fin::kCylinder1Record + fin::kRecordWall) = 11;
    rec(frec::kFlangeModulus) = 190000;
    B_FLGDES();
    EXPECT_FLOAT_EQ(rec(frec::kInsideDiameter), 1000.0f);
    EXPECT_GT(rec(frec::kLargeDiameterRingThickness), 0.0f);
    EXPECT_EQ(rec(frec::kSectionAModulusLarge), 0.0f);
    EXPECT_EQ(rec(frec::kLargeDiameterHubRuleThickness), 0.0f);
    EXPECT_GT(rec(frec::kHubRuleThickness), 0.0f);
    EXPECT_GE(rec(frec::kRingThickness), rec(frec::kLargeDiameterRingThickness));

    COMPONENT_RECORD_BLOCK = {};
    flange_engine_new_joint();
    joint(true);
    in(fin::kFlange1Type) = 41;
    rec(frec::kFlangeModulus) = 190000;
    B_FLGDES();
    const float hF = rec(frec::kRingThickness), H = rec(frec::kHeightType41), sF = rec(frec::kHubThickness);
    EXPECT_GT(hF, 0.0f);
    EXPECT_GE(sF, 9.0f + 3.0f);
    EXPECT_GE(H - hF, 0.5f * hF - 1e-3f);
    EXPECT_NEAR(rec(frec::kHubThicknessWithAllowances), sF + 1.0f, 1e-4f);
    EXPECT_LE(rec(frec::kFlangeRotation), 0.5f);
    EXPECT_EQ(count("Message,Error;2002;"), 0) << message_lines();
}

// A cover plate whose thickness lies above its 1 in (test: 11.8585 sqrt(195
// / (0.9 x 20000)) + 0.125 = 1.35927 -> 1.375 in): the cover is designed again
// in the thicker plate, at 10,000 psi: 0.48716 x 24.342 sqrt(150 / 10000) +
// 0.125 = 1.57736 in, rounded 1.625 in (test 1.35927 in).
TEST_F(FlangeEngine, CoverMovedIntoAnotherMaterial) {
    joint(false);
    rec(frec::kFlangeModulus) = 28.3e6f;
    in(fin::kCoverMaterial) = 1123;
    in(fin::kCoverAllowableDesign) = 20000;
    rec(frec::kCoverAllowableAmbient) = 20000;
    B_FLGDES();
    EXPECT_EQ(in(fin::kCoverMaterial), 1125.0f);
    EXPECT_EQ(rec(frec::kCoverMaterial), 1125.0f);
    EXPECT_NEAR(rec(frec::kCoverAllowable), 10000.0f, 1.0f);
    EXPECT_NEAR(rec(frec::kCoverThicknessOperatingGross), 1.57736f, 1e-3f);
    EXPECT_NEAR(rec(frec::kCoverThicknessTestGross), 1.35927f, 1e-3f);
    EXPECT_EQ(rec(frec::kCoverThicknessRounded), 1.625f);
}

// The new-at-test rating of a designed flange is the rating of that flange
// as built, given new (no corrosion allowance on its cylinder) with the
// allowables of the test temperature: the joint above (type 11, SI: c 1 mm,
// f 120 / f20 160, cylinder 130 / 170, fB 140 / fB20 180 N/mm2; US: c 0.125
// in, 20000 psi flange, 21000 cylinder, 25000 bolts at both temperatures),
// designed, rated new at the test temperature, then given with c = 0 and
// those allowables as a joint of its own: it holds its ring at 0.998 times
// that MAWP and not at 1.02 times. Where a corrosion allowance weakens the
// flange the rating is not the corroded one times f20 / f.
TEST_F(FlangeEngine, NewAtTestRatingIsTheFlangeGivenNewAtTheTestAllowables) {
    for (const bool si : {true, false}) {
        SCOPED_TRACE(si ? "SI" : "US");
        fresh_joint(si);
        const float modulus = si ? 190000.0f : 28.3e6f;
        in(fin::kCylinder1Allowable) = si ? 170.0f : 21000.0f;
        rec(frec::kFlangeModulus) = rec(frec::kFlangeModulusAmbient) = modulus;
        B_FLGDES();
        ASSERT_GT(rec(frec::kRingThickness), 0.0f);
        const float P = in(fin::kFlange1Pressure);
        const float f = rec(frec::kFlangeAllowable), f20 = rec(frec::kFlangeAllowableAmbient);
        const BuiltFlangeGeometry built = built_flange_geometry(0.0f);
        const float corroded = built_flange_pressure(1, 100.0f * P);
        const float fresh = built_flange_pressure(1, 100.0f * P, nullptr, nullptr, RatingCondition::kNewAtTest);
        ASSERT_GT(corroded, 0.0f);
        ASSERT_GT(fresh, 0.0f);
        EXPECT_GT(std::fabs(fresh - corroded * f20 / f), 1e-3f * fresh) << corroded << " " << fresh;

        const auto holds_new = [&](float pressure) {
            fresh_joint(si);
            in(fin::kCylinder1Record + fin::kRecordCorrosion) = 0.0f;
            in(fin::kFlange1AllowableDesign) = in(fin::kFlange1AllowableAmbient) = f20;
            in(fin::kCylinder1AllowableCopy) = in(fin::kCylinder1Allowable) = si ? 170.0f : 21000.0f;
            rec(frec::kBoltAllowable) = rec(frec::kBoltAllowableAmbient);
            rec(frec::kFlangeModulus) = rec(frec::kFlangeModulusAmbient) = modulus;
            in(fin::kGivenDimensions) = 5;
            in(fin::kFlange1OutsideDiameterGiven) = built.outside_diameter;
            in(fin::kFlange1BoltCircleGiven) = built.bolt_circle;
            in(fin::kBoltCountGiven) = built.bolt_count;
            in(fin::kBoltDiameterGiven) = built.bolt_diameter;
            in(fin::kGasket1OutsideDiameterGiven) = built.gasket_outside_diameter;
            in(fin::kGasket1Width) = built.gasket_width;
            in(fin::kFlange1ThicknessGiven) = built.ring;
            in(fin::kFlange1Pressure) = pressure;
            B_FLGDES();
            return built_flange_holds(built);
        };
        EXPECT_TRUE(holds_new(0.998f * fresh));
        EXPECT_FALSE(holds_new(1.02f * fresh));
    }
}

}  // namespace
