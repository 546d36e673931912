// Cones, end openings, expansion-joint closure plates and the head and cover
// driver, against hand calculations in US customary and SI runs.
#include <cmath>

#include "cylinder_fixture.h"
#include "common/component_store.h"
#include "pressure_parts/cones.h"
#include "pressure_parts/cover_driver.h"
#include "pressure_parts/end_openings.h"
#include "pressure_parts/expansion_joint_data.h"

using namespace cylinder_test;

namespace {

// Pressure coefficient at x = 0.01, rho = 1e-6: the 30 and 40 degree curves
// alone, 35 degrees halfway between them.
TEST_F(CylinderRun, ConePressureCoefficient) {
    const struct {
        float angle, beta;
    } cases[] = {{30, 0.014259f}, {40, 0.009957f}, {35, 0.012108f}};
    for (const auto& c : cases) {
        float angle = c.angle, log_x = 0, exponent = 0, beta = 0;
        B_ANGTAB(angle, 0.01f, log_x, 1e-6f, exponent, beta);
        EXPECT_NEAR(beta, c.beta, 2e-6f) << c.angle;
        EXPECT_NEAR(log_x, std::log(0.01f), 1e-6f);
    }
    float small = 5, log_x = 0, exponent = 0, beta = 0;
    B_ANGTAB(small, 0.01f, log_x, 1e-6f, exponent, beta);
    EXPECT_FLOAT_EQ(small, 10.0f);
}

class ConeRun : public CylinderRun {
protected:
    // A cone of D 24 in / 609.6 mm to d 12 in / 304.8 mm, no knuckle, 150 psi /
    // 1.0342 N/mm2, K 20,000 psi / 137.90 N/mm2, v 1, S 1.5, c 0.125 in /
    // 3.175 mm, no mill tolerance, starting from 0.
    struct Cone {
        float required, final_wall, dk;
    };
    Cone cone(bool si_run, float angle, float external = 0) {
        si_run ? si() : us();
        const float f = si_run ? 25.4f : 1.0f;
        COMPONENT_RECORD_BLOCK = {};
        COMPONENT_RECORD(2) = 1.0f;
        COMPONENT_RECORD(5) = 24.0f * f;
        COMPONENT_RECORD(6) = si_run ? 137.90f : 20000.0f;
        COMPONENT_RECORD(13) = 0.125f * f;
        COMPONENT_RECORD(30) = 1.5f;
        COMPONENT_RECORD(31) = 1.8f;
        Cone out{};
        const float p = si_run ? 1.0342f : 150.0f;
        B_CONETK(p, external, 0.0f, 0.0f, angle, 0.0f, out.required, out.final_wall, 200.0f, 12.0f * f, 0.0f, out.dk,
                 0.0f);
        return out;
    }
    static float r2(int w) { return COMPONENT_RECORD(100 + w); }
};

// 30 degrees: the cone is rated at its large end, Dk = D = 24 in (the mean
// 36 / (2 cos 30) = 20.785 in is smaller); the wall starts at 2 mm + c =
// 0.2037 in and grows by 1/16 in until beta 1.5 K v / S reaches the
// pressure: at 0.2662 in x = 0.1412/24 = 0.005883 is too thin, at 0.3287 in
// x = 0.2037/24 = 0.008487, beta 0.011074, 221.47 psi; the edge zone's
// formula wall: zone 0.7 sqrt(24 x 0.2037 / cos 30) = 1.6403 in, De = 24 -
// 2 (0.3287 + 0.5 x 1.6403) = 21.679 in, 21.679 x 150 / (2 x 20000/1.5 -
// 150) / cos 30 + 0.125 = 0.2666 in; 0.3287 -> 3/8 in. SI (Dk 609.6 mm, 1 mm
// steps from 5.175 mm): 8.175 mm (edge 6.779 mm) -> 9 mm. 35 degrees: 0.3287
// -> 3/8 in, 8.175 -> 9 mm. 75 degrees, a flat cone: 0.3 D (75/90) sqrt(p /
// (K/S v)) + c = 0.7614 -> 13/16 in, 19.339 -> 20 mm. (Rated on the mean
// diameter the 30 degree cone took 0.2662 -> 5/16 in.)
TEST_F(ConeRun, ConesInUsAndSiRuns) {
    const struct {
        bool si;
        float angle, required, final_wall;
    } cases[] = {
        {false, 30, 0.3287f, 0.375f}, {true, 30, 8.175f, 9.0f},      {false, 35, 0.3287f, 0.375f},
        {true, 35, 8.175f, 9.0f},     {false, 75, 0.7614f, 0.8125f}, {true, 75, 19.339f, 20.0f},
    };
    for (const auto& c : cases) {
        const Cone x = cone(c.si, c.angle);
        EXPECT_NEAR(x.required, c.required, c.si ? 2e-3f : 1e-4f) << c.angle << c.si;
        EXPECT_FLOAT_EQ(x.final_wall, c.final_wall) << c.angle << c.si;
    }
    const Cone us30 = cone(false, 30);
    EXPECT_NEAR(us30.dk, 24.0f, 1e-4f);
    EXPECT_NEAR(r2(36), 0.011074f, 5e-6f);
    EXPECT_NEAR(r2(46), 221.47f, 0.1f);
    EXPECT_NEAR(r2(54), 21.679f, 1e-3f);
    EXPECT_NEAR(r2(56), 0.2666f, 1e-4f);
    EXPECT_NEAR(COMPONENT_RECORD(57), 12.0f, 1e-4f);  // slant (24 - 12) / (2 sin 30)
    cone(true, 30);
    EXPECT_NEAR(r2(56), 6.779f, 2e-3f);
}

// The diameter the cone is rated on: the large end D wherever it is not
// below the mean over cos a, (D + d)/(2 cos a).
// | D      | d     | a  | (D + d)/(2 cos a)             | Dk     |
// | 24 in  | 0     | 30 | 24/1.7321 = 13.856 (full cone) | 24     |
// | 24 in  | 12    | 30 | 36/1.7321 = 20.785             | 24     |
// | 40 in  | 30    | 60 | 70/1.0 = 70.0 (steep reducer)  | 70.0   |
// | 609.6  | 0     | 30 | 351.95 mm                      | 609.6  |
// | 1016   | 762   | 60 | 1778 mm                        | 1778   |
TEST(ConeDiameter, RatedAtTheLargeEndWhereThatGoverns) {
    const struct {
        float large, small, angle, expected;
    } rows[] = {{24.0f, 0.0f, 30.0f, 24.0f},
                {24.0f, 12.0f, 30.0f, 24.0f},
                {40.0f, 30.0f, 60.0f, 70.0f},
                {609.6f, 0.0f, 30.0f, 609.6f},
                {1016.0f, 762.0f, 60.0f, 1778.0f}};
    for (const auto& r : rows)
        EXPECT_NEAR(cone_calculation_diameter(r.large, r.small, r.angle), r.expected, r.expected * 1e-5f)
            << r.large << " " << r.small;
}

// A full cone (no small end) of 24 in at 30 degrees, 150 psi, K/S 20000/1.5,
// no allowances but c 0.125 in: rated at Dk 24 in, not 13.856 in, so it needs
// the same wall as the cone with a small end above: 0.3287 -> 3/8 in (on
// 13.856 in the coefficient rule stops at 0.2662 in: x = 0.1412/13.856 =
// 0.01019, beta 0.01468, 293.5 psi).
TEST_F(ConeRun, FullConeIsRatedAtItsLargeEnd) {
    us();
    COMPONENT_RECORD_BLOCK = {};
    COMPONENT_RECORD(2) = 1.0f;
    COMPONENT_RECORD(5) = 24.0f;
    COMPONENT_RECORD(6) = 20000.0f;
    COMPONENT_RECORD(13) = 0.125f;
    COMPONENT_RECORD(30) = 1.5f;
    float required = 0, final_wall = 0, dk = 0;
    B_CONETK(150.0f, 0.0f, 0.0f, 0.0f, 30.0f, 0.0f, required, final_wall, 200.0f, 0.0f, 0.0f, dk, 0.0f);
    EXPECT_NEAR(dk, 24.0f, 1e-4f);
    EXPECT_NEAR(required, 0.3287f, 1e-4f);
    EXPECT_FLOAT_EQ(final_wall, 0.375f);
}

// A shallow cone (8 degrees) is at least the membrane wall of its large end:
// 24 x 150 / (2 x 20000/1.5 - 150) / cos 8 + 0.125 = 0.2620 in (the flat-cone
// formula alone gives 0.193 in). A flat cone with external pressure records
// message 48.
TEST_F(ConeRun, ShallowAndFlatCones) {
    const Cone x = cone(false, 8);
    EXPECT_NEAR(x.required, 0.2620f, 1e-4f);
    EXPECT_FLOAT_EQ(x.final_wall, 0.3125f);
    CURRENT_COMPONENT() = 5;
    cone(false, 75, 15);
    EXPECT_EQ(count("Message,Error;  48; 5;"), 1) << message_lines();
}

// The allowable-pressure iteration ends: a material without allowable stress
// stops after 2000 steps with message 2002 (loop 9).
TEST_F(ConeRun, IterationWithoutStrengthEnds) {
    us();
    COMPONENT_RECORD_BLOCK = {};
    COMPONENT_RECORD(2) = 1;
    COMPONENT_RECORD(5) = 24;
    COMPONENT_RECORD(30) = 1.5f;
    CURRENT_COMPONENT() = 126;
    float required = 0, final_wall = 0, dk = 0;
    B_CONETK(150.0f, 0.0f, 0.0f, 0.0f, 30.0f, 0.0f, required, final_wall, 200.0f, 12.0f, 0.0f, dk, 0.0f);
    EXPECT_EQ(count("Message,Error;2002;126;9.000000"), 1) << message_lines();
}

// Closure plates of an expansion joint: Ds 24, Dj 36, body 0.5 in, required
// 0.3 in, 150 psi, S 20,000 psi, c 0.125 in.
TEST_F(CylinderRun, ExpansionJointClosurePlates) {
    auto closure = [&](std::int64_t type, float tc, float tr, float dj, float given = 0) {
        COMPONENT_RECORD_BLOCK = {};
        float joint = dj, tf = 0, twice = 0, required = 0, plate = 0, width = 0;
        B_EXJCLO(24.0f, joint, 0.5f, tc, tr, 1109.0f, 150.0f, 20000.0f, 0.0625f, tf, twice, required, plate, width,
                 0.125f, type, given);
        struct {
            std::int64_t type;
            float plate, width, tf, required;
        } r{type, plate, width, tf, required};
        return r;
    };
    // Type 4: L = (36 - 2 (0.5 - 0.125) - 24) / 2 = 5.625 in; tf = 0.707 L
    // sqrt(p/S) + c = 0.4694 in above 0.3: plate 1/2 in; welds 1.5 and 0.35 in.
    auto t4 = closure(4, 0.5f, 0.3f, 36);
    EXPECT_FLOAT_EQ(t4.width, 5.625f);
    EXPECT_NEAR(t4.tf, 0.4694f, 1e-4f);
    EXPECT_FLOAT_EQ(t4.plate, 0.5f);
    EXPECT_FLOAT_EQ(COMPONENT_RECORD(126), 1.5f);
    EXPECT_FLOAT_EQ(COMPONENT_RECORD(127), 0.35f);
    // Type 5: p Dj / ((S - 0.6 p) 0.3085029) = 5400 / 6142.2 = 0.8792 -> 15/16 in.
    auto t5 = closure(5, 0.5f, 0.3f, 36);
    EXPECT_NEAR(t5.required, 0.8792f, 1e-4f);
    EXPECT_FLOAT_EQ(t5.plate, 0.9375f);
    // Type 1 on a 3/4 in body is type 2 (first weld = L); type 6 with a
    // required wall of 0.7 in is type 7.
    auto t1 = closure(1, 0.75f, 0.3f, 36);
    EXPECT_EQ(t1.type, 2);
    EXPECT_FLOAT_EQ(COMPONENT_RECORD(126), t1.width);
    auto t6 = closure(6, 0.75f, 0.7f, 36);
    EXPECT_EQ(t6.type, 7);
    // An outer cylinder no larger than the shell is 12 in larger, and the
    // width follows it: (36 - 0.75 - 24) / 2.
    auto small = closure(4, 0.5f, 0.3f, 20);
    EXPECT_FLOAT_EQ(small.width, 5.625f);
    // A given plate thinner than the computed one stands, with message 545.
    CURRENT_COMPONENT() = 115;
    closure(4, 0.5f, 0.3f, 36, 0.375f);
    EXPECT_FLOAT_EQ(COMPONENT_RECORD(135), 0.375f);
    EXPECT_EQ(count("Message,Warning; 545;115;"), 1) << message_lines();
    // SI, Dj 914.4 mm, 1.0342 N/mm2, S 137.90: type 5 22.33 -> 23 mm.
    si();
    COMPONENT_RECORD_BLOCK = {};
    float joint = 914.4f, tf = 0, twice = 0, required = 0, plate = 0, width = 0;
    std::int64_t type = 5;
    B_EXJCLO(609.6f, joint, 12.7f, 12.7f, 7.0f, 1109.0f, 1.0342f, 137.90f, 1.0f, tf, twice, required, plate, width,
             3.175f, type, 0.0f);
    EXPECT_NEAR(required, 22.33f, 0.01f);
    EXPECT_FLOAT_EQ(plate, 23.0f);
}

// The opening of an end: none without nozzles; a conical front end takes the
// first nozzle on it; a nozzle of placement 1 whose position (a quarter of the
// end's diameter when not given) plus its diameter exceeds 0.6 of the shell.
TEST_F(CylinderRun, EndOpenings) {
    float opening = -1;
    B_HDOPEN(5.0f, opening);
    EXPECT_EQ(opening, 0.0f);
    ZOD(comp::kShell) = 24;
    ZOD(comp::kFrontHeadCover) = 24;
    ZTYP(comp::kFrontHeadCover) = 6;
    ZDIMF(comp::kNozzleFirst) = ZDIMF(comp::kNozzleFirst + 1) = 5;
    ZOD(comp::kNozzleFirst) = 8.625f;
    ZOD(comp::kNozzleFirst + 1) = 12.75f;
    B_HDOPEN(5.0f, opening);
    EXPECT_FLOAT_EQ(opening, 8.625f);
    ZTYP(comp::kFrontHeadCover) = 2;
    ZNO(comp::kNozzleFirst + 1) = 1;
    B_HDOPEN(5.0f, opening);
    EXPECT_FLOAT_EQ(ZDIMH(comp::kFittingFirst + 1), 6.0f);      // 0.25 x 24
    EXPECT_FLOAT_EQ(opening, 12.75f);      // 6 + 12.75 > 14.4
    ZOD(comp::kNozzleFirst + 1) = 6.625f;                      // 6 + 6.625 below 14.4
    B_HDOPEN(5.0f, opening);
    EXPECT_EQ(opening, 0.0f);
    B_HDOPEN(38.0f, opening);
    EXPECT_EQ(opening, 0.0f);
}

class CoverRun : public CylinderRun {
protected:
    void SetUp() override {
        CylinderRun::SetUp();
        TEMA_CLASS() = 4;
        ZNO(slot::kShellSide) = ZNO(slot::kTubeSide) = 200;
        SS_DESIGN_PRESSURE() = TS_DESIGN_PRESSURE() = 50;
        ZDIMA(slot::kShellSide) = ZDIMA(slot::kTubeSide) = 0.125f;
        ZDIMI(comp::kFloatingHeadFactorA) = ZDIMJ(comp::kFloatingHeadFactorA) = -1;  // no mill tolerance
    }
};

// Straight flange and depth: a KORBBOGEN shell cover of 3/8 in gets 3 s =
// 1.125 in, and with h2 = 0.255 x 24 - 0.635 x 0.375 = 5.8819 in (rounded
// 5.9375) a depth of 5.9375 + 0.375 + 1.125 = 7.4375 in. A KLOPPER of 2.25 in
// would take 3.5 s = 7.875 in: 200 mm, above 150 mm, and as its wall is over
// 50 mm at most 120 mm = 4.724 in. A given flange wins.
TEST_F(CoverRun, StraightFlangeAndDepth) {
    ZMAT(comp::kShellCover) = 1109;
    ZTYP(comp::kShellCover) = 2;
    ZOD(comp::kShellCover) = 24;
    ZTKS(comp::kShellCover) = 0.375f;
    B_COVER(7, 0);
    EXPECT_FLOAT_EQ(ZTKS(comp::kShellCover), 0.375f);
    EXPECT_FLOAT_EQ(ZNO(comp::kShellCover), 1.125f);
    EXPECT_NEAR(COMPONENT_RECORD(42), 5.8819f, 1e-4f);
    EXPECT_FLOAT_EQ(ZDIMB(comp::kShellCover), 7.4375f);
    std::int64_t not_stored = 0;
    DSKIO(1, 0, 4, 7, not_stored);
    EXPECT_EQ(not_stored, 0);
    EXPECT_FLOAT_EQ(COMPONENT_WORKAREA(4), 0.375f);

    ZTYP(comp::kShellCover) = 3;
    ZTKS(comp::kShellCover) = 2.25f;
    ZNO(comp::kShellCover) = 0;
    B_COVER(7, 0);
    EXPECT_NEAR(ZNO(comp::kShellCover), 120.0f / 25.4f, 1e-4f);
    EXPECT_FLOAT_EQ(ZDIMM(comp::kShellCover), 24.0f);   // crown radius
    EXPECT_FLOAT_EQ(ZDIMN(comp::kShellCover), 2.4f);    // knuckle radius
    ZNO(comp::kShellCover) = 2.0f;
    B_COVER(7, 0);
    EXPECT_FLOAT_EQ(ZNO(comp::kShellCover), 2.0f);
}

// A conical front cover of 30 degrees on a 24 in channel with a 12 in nozzle
// as its small end, 150 psi: the cone rule's 5/16 in, no straight flange.
// Flat covers get none either; closure types 1 and 8 and a cover without any
// diameter are not designed.
TEST_F(CoverRun, ConesFlatCoversAndSkippedCovers) {
    TS_DESIGN_PRESSURE() = 150;
    ZMAT(comp::kFrontHeadCover) = 1109;
    ZTYP(comp::kFrontHeadCover) = 6;
    ZOD(comp::kFrontHeadCover) = 24;
    ZDIMG(comp::kFrontHeadCover) = 30;
    ZDIMF(comp::kNozzleFirst) = 5;
    ZOD(comp::kNozzleFirst) = 12;
    B_COVER(5, 1);
    EXPECT_FLOAT_EQ(ZTKS(comp::kFrontHeadCover), 0.3125f);
    EXPECT_NEAR(COMPONENT_RECORD(3), 0.2662f, 1e-4f);
    EXPECT_FLOAT_EQ(ZNO(comp::kFrontHeadCover), 0.0f);

    ZMAT(comp::kRearHeadCover) = 1109;
    ZTYP(comp::kRearHeadCover) = 4;
    ZOD(comp::kRearHeadCover) = 24;
    B_COVER(6, 1);
    EXPECT_FLOAT_EQ(ZNO(comp::kRearHeadCover), 0.0f);
    EXPECT_GT(ZTKS(comp::kRearHeadCover), 0.0f);

    ZMAT(comp::kShellCover) = 1109;
    ZTYP(comp::kShellCover) = 2;  // no diameter of any kind
    B_COVER(7, 0);
    EXPECT_FLOAT_EQ(ZTKS(comp::kShellCover), 0.0f);
    std::int64_t not_stored = 0;
    DSKIO(1, 0, 4, 7, not_stored);
    EXPECT_EQ(not_stored, 1);
    ZTYP(comp::kShellCover) = 1;
    ZOD(comp::kShellCover) = 24;
    B_COVER(7, 0);
    EXPECT_FLOAT_EQ(ZTKS(comp::kShellCover), 0.0f);
}

// A conical end at a tubesheet is that tubesheet's channel: the cover hands
// the tubesheet analyses its large-end inside diameter, axial length and
// allowance, and at the rear its half-angle. Rear cone of 30 deg, no nozzle:
// US 24 in OD, 3/8 in given, c 0.125 in: 24 - 0.75 = 23.25 in, 24/(2 tan 30)
// = 20.785 -> 20.8125 in; SI 610 mm, 10 mm given, c 3 mm: 590 mm, 528.27 ->
// 529 mm. A vessel without a bundle hands nothing over.
TEST_F(CoverRun, ConicalEndHandsItsChannelValuesToTheTubesheet) {
    const struct {
        bool si_run;
        float od, wall, c, pressure;
        float inside, length;
    } rows[] = {
        {false, 24, 0.375f, 0.125f, 50, 23.25f, 20.8125f},
        {true, 610, 10, 3, 1, 590, 529},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.si_run ? "SI" : "US");
        r.si_run ? si() : us();
        for (int slot : {118, 119}) ZARR20(slot) = ZARR21(slot) = ZARR25(slot) = ZARR26(slot) = 0;
        SS_DESIGN_PRESSURE() = TS_DESIGN_PRESSURE() = r.pressure;
        ZDIMA(slot::kShellSide) = ZDIMA(slot::kTubeSide) = r.c;
        ZMAT(comp::kRearHeadCover) = 1109;
        ZTYP(comp::kRearHeadCover) = 6;
        ZOD(comp::kRearHeadCover) = r.od;
        ZDIMG(comp::kRearHeadCover) = 30;
        ZTKS(comp::kRearHeadCover) = r.wall;
        B_COVER(6, 1);
        EXPECT_FLOAT_EQ(ZTKS(comp::kRearHeadCover), r.wall);
        EXPECT_FLOAT_EQ(ZARR21(comp::kJointShape), r.inside);
        EXPECT_FLOAT_EQ(ZARR25(comp::kJointShape), r.length);
        EXPECT_FLOAT_EQ(ZARR26(comp::kJointShape), r.c);
        EXPECT_FLOAT_EQ(ZARR20(comp::kJointShape), 30.0f);
        EXPECT_EQ(ZARR21(comp::kBellows), 0.0f);  // the front's slot stays untouched

        ZARR21(comp::kJointShape) = 0;
        EXCHANGER_TYPE() = 5;
        B_COVER(6, 1);
        EXPECT_EQ(ZARR21(comp::kJointShape), 0.0f);
        EXCHANGER_TYPE() = 0;
    }
}

}  // namespace

namespace {

// An expansion-joint body without diameter is made 12 in larger than the
// shell, designed as a cylinder and closed to the shell by its plates; given
// plate and body walls win.
TEST_F(CoverRun, ExpansionJointBody) {
    SS_DESIGN_PRESSURE() = 150;
    ZMAT(comp::kShell) = 1109;
    ZOD(comp::kShell) = 24;
    ZTKS(comp::kShell) = 0.5f;
    ZMAT(comp::kJointPartA) = 1109;
    ZTYP(comp::kJointPartA) = 96;
    ZDIMI(comp::kJointPartA) = 4;
    B_EXJDAT(115);
    EXPECT_FLOAT_EQ(ZOD(comp::kJointPartA), 36.0f);
    EXPECT_GT(ZTKS(comp::kJointPartA), 0.0f);
    EXPECT_FLOAT_EQ(ZDIMC(comp::kJointPartA), COMPONENT_RECORD(38));
    EXPECT_GE(ZDIMC(comp::kJointPartA), ZTKS(comp::kJointPartA));
    EXPECT_FLOAT_EQ(ZDIMK(slot::kWindSeismic), 1109.0f);
    std::int64_t not_stored = 0;
    DSKIO(1, 0, 2, 115, not_stored);
    EXPECT_EQ(not_stored, 0);
    ZDIMJ(comp::kNozzleJoint) = 0.75f;
    ZDIMI(comp::kNozzleJoint) = 0.625f;
    B_EXJDAT(115);
    EXPECT_FLOAT_EQ(ZDIMC(comp::kJointPartA), 0.75f);
    EXPECT_FLOAT_EQ(ZTKS(comp::kJointPartA), 0.625f);
}

}  // namespace
