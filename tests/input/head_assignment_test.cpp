// Head type codes, closure types and the exchanger type from the
// configuration codes; cylinders, covers and the expansion joint.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "assignment_fixture.h"
#include "input/expansion_joint_assignment.h"
#include "input/head_assignment.h"

namespace {

using assign_test::AssignmentRun;

class Heads : public AssignmentRun {};

struct Configuration {
    const char* name;
    // Inputs: end codes, shell code, "no cylinder" items, cover kinds.
    float front, rear, shell, front_no_cylinder, rear_no_cylinder, front_kind, rear_kind, shell_kind;
    // Further items read: 213, 501, 1152, 23 and the code family.
    float item213, item501, passes, item23, family;
    // Expected: shell, front and rear head codes; closure types 5, 6, 7; exchanger type.
    float shell_type, front_code, rear_code, closure5, closure6, closure7, exchanger;
};

// Head codes: tens digit the class (front A B N; rear L M N P S T U W),
// closure types 1 no cover of its own, 2 ellipsoidal, 3 torispherical, 4 flat,
// 5 floating-head cover, 6 cone, 7 hemisphere.
const Configuration kConfigurations[] = {
    // name                      F  R  S  f  r  fk rk sk  213 501 pas 23 fam  shell front rear c5 c6 c7 exch
    {"AEM: A channel, M bonnet", 1, 2, 1, 0, 0, 1, 3, 0, 0, 1, 2, 0, 1, 10, 11, 21, 1, 2, 0, 1},
    {"BEM: bonnets", 2, 2, 1, 0, 0, 3, 3, 0, 0, 1, 2, 0, 1, 10, 21, 21, 2, 2, 0, 1},
    {"front kind not given", 2, 2, 1, 0, 0, 0, 3, 0, 0, 1, 2, 0, 1, 10, 21, 21, 2, 2, 0, 1},
    {"front head on the tubesheet", 2, 2, 1, 1, 0, 3, 3, 0, 0, 1, 2, 0, 1, 10, 23, 21, 2, 2, 0, 1},
    {"torispherical, item 204 = 2", 2, 1, 1, 2, 0, 4, 0, 0, 0, 0, 2, 0, 1, 10, 22, 11, 3, 1, 0, 1},
    {"torispherical, item 204 not given", 2, 1, 1, 0, 0, 11, 0, 0, 0, 0, 2, 0, 1, 10, 24, 11, 3, 1, 0, 1},
    {"flat front cover", 2, 3, 1, 0, 0, 2, 0, 0, 0, 0, 2, 0, 1, 10, 28, 32, 4, 1, 0, 1},
    {"hemispherical front", 2, 1, 1, 0, 0, 5, 0, 0, 0, 0, 2, 0, 1, 10, 33, 11, 7, 1, 0, 1},
    {"conical front", 2, 1, 1, 0, 0, 6, 0, 0, 0, 0, 2, 0, 1, 10, 25, 11, 6, 1, 0, 1},
    {"front kind 7", 2, 1, 1, 0, 0, 7, 0, 0, 0, 0, 2, 0, 1, 10, 26, 11, 0, 1, 0, 1},
    {"axial-nozzle front", 2, 1, 1, 0, 0, 10, 0, 0, 0, 0, 2, 0, 1, 10, 35, 11, 1, 1, 0, 1},
    {"front end 3 (N)", 3, 1, 1, 0, 0, 3, 0, 0, 0, 0, 2, 0, 1, 10, 31, 11, 1, 1, 0, 1},
    {"front end 4", 4, 1, 1, 0, 0, 3, 0, 0, 0, 0, 2, 0, 1, 10, 32, 11, 1, 1, 0, 1},
    {"front end 5", 5, 7, 1, 0, 0, 3, 0, 3, 0, 0, 2, 0, 1, 10, 34, 71, 4, 0, 2, 2},
    // Rear bonnet 21 or 23: a rear cylinder material or one pass give it a cylinder.
    {"rear bonnet, no material, 2 passes", 2, 2, 1, 0, 0, 3, 3, 0, 0, 0, 2, 0, 1, 10, 21, 23, 2, 2, 0, 1},
    {"rear bonnet, no material, 1 pass", 2, 2, 1, 0, 0, 3, 3, 0, 0, 0, 1, 0, 1, 10, 21, 21, 2, 2, 0, 1},
    {"rear bonnet, item 205 = 1", 2, 2, 1, 0, 1, 3, 3, 0, 0, 1, 2, 0, 1, 10, 21, 23, 2, 2, 0, 1},
    {"rear bonnet, item 205 = 2", 2, 2, 1, 0, 2, 3, 3, 0, 0, 0, 2, 0, 1, 10, 21, 21, 2, 2, 0, 1},
    {"rear kind 8 under AD 2000", 2, 2, 1, 0, 0, 3, 8, 0, 0, 1, 2, 0, 3, 10, 21, 21, 2, 2, 0, 1},
    {"rear axial nozzle of a fixed unit", 2, 2, 1, 0, 0, 3, 10, 0, 0, 1, 2, 0, 1, 10, 21, 28, 2, 1, 0, 1},
    // Floating heads and U-bundles.
    {"AES", 1, 5, 1, 0, 0, 1, 0, 3, 0, 0, 4, 0, 1, 10, 11, 51, 1, 5, 0, 3},
    {"AES, torispherical shell cover", 1, 5, 1, 0, 0, 1, 8, 4, 0, 0, 4, 0, 1, 10, 11, 52, 1, 5, 0, 3},
    {"AET", 1, 6, 1, 0, 0, 1, 0, 0, 0, 0, 2, 0, 1, 10, 11, 62, 1, 5, 0, 3},
    {"AKT kettle", 1, 6, 6, 0, 0, 1, 0, 3, 0, 0, 2, 0, 1, 60, 11, 62, 1, 5, 0, 4},
    {"AET, flat shell cover", 1, 6, 1, 0, 0, 1, 3, 1, 0, 0, 2, 0, 1, 10, 11, 61, 1, 2, 0, 3},
    {"BEU", 2, 7, 1, 0, 0, 3, 0, 3, 0, 0, 2, 0, 1, 10, 21, 71, 2, 0, 2, 2},
    {"BEU, flanged shell cover", 2, 7, 1, 0, 0, 3, 0, 3, 1, 0, 2, 0, 1, 10, 21, 73, 2, 0, 2, 2},
    {"BEU, torispherical", 2, 7, 1, 0, 0, 3, 0, 11, 0, 0, 2, 0, 1, 10, 21, 72, 2, 0, 3, 2},
    {"BEU, flat shell cover", 2, 7, 1, 0, 0, 3, 0, 1, 0, 0, 2, 0, 1, 10, 21, 75, 2, 0, 1, 2},
    {"BEU, hemispherical", 2, 7, 1, 0, 0, 3, 0, 5, 0, 0, 2, 0, 1, 10, 21, 79, 2, 0, 7, 2},
    {"BKU kettle", 2, 7, 6, 0, 0, 3, 0, 3, 0, 0, 2, 0, 1, 60, 21, 71, 2, 0, 2, 4},
    {"AEP", 1, 4, 1, 0, 0, 1, 1, 0, 0, 0, 2, 0, 1, 10, 11, 41, 1, 1, 0, 3},
    {"AEP, ellipsoidal", 1, 4, 1, 0, 0, 1, 3, 0, 0, 0, 2, 0, 1, 10, 11, 42, 1, 2, 0, 3},
    {"AEW", 1, 8, 1, 0, 0, 1, 3, 0, 0, 0, 2, 0, 1, 10, 11, 82, 1, 2, 0, 3},
    // A floating-head cover (kind 8, the S and T ends' own) given to a P or W
    // end: the dished cover of the design code takes its place, so the end
    // keeps its head code (42, 82) and a dished closure (2).
    {"AEP, floating-head cover kind", 1, 4, 1, 0, 0, 1, 8, 0, 0, 0, 2, 0, 1, 10, 11, 42, 1, 2, 0, 3},
    {"AEP, floating-head cover kind, AD 2000", 1, 4, 1, 0, 0, 1, 8, 0, 0, 0, 2, 0, 3, 10, 11, 42, 1, 2, 0, 3},
    {"AEW, floating-head cover kind", 1, 8, 1, 0, 0, 1, 8, 0, 0, 0, 2, 0, 1, 10, 11, 82, 1, 2, 0, 3},
    // Shell type codes.
    {"F shell", 2, 2, 2, 0, 0, 3, 3, 0, 0, 1, 2, 0, 1, 20, 21, 21, 2, 2, 0, 1},
    {"shell code 5", 2, 2, 5, 0, 0, 3, 3, 0, 0, 1, 2, 0, 1, 51, 21, 21, 2, 2, 0, 1},
    {"shell code 8", 2, 2, 8, 0, 0, 3, 3, 0, 0, 1, 2, 0, 1, 53, 21, 21, 2, 2, 0, 1},
    {"shell code 9", 2, 2, 9, 0, 0, 3, 3, 0, 0, 1, 2, 0, 1, 52, 21, 21, 2, 2, 0, 1},
    {"shell code 10", 2, 2, 10, 0, 0, 3, 3, 0, 0, 1, 2, 0, 1, 10, 21, 21, 2, 2, 0, 1},
    // No bundle: both heads by their kinds alone, whatever the end codes say.
    {"no bundle", 2, 2, 1, 1, 1, 3, 4, 0, 0, 0, 0, 2, 1, 10, 23, 24, 2, 3, 0, 5},
    {"no bundle behind a U end code", 2, 7, 1, 0, 0, 6, 2, 0, 0, 0, 0, 2, 1, 10, 25, 28, 6, 4, 2, 5},
};

TEST_F(Heads, CodesClosureTypesAndExchangerTypes) {
    for (const Configuration& c : kConfigurations) {
        reset_run_state();
        RAW_INPUT_BLOCK = {};
        set_items({{213, c.item213}, {501, c.item501}, {1152, c.passes}, {23, c.item23}});
        CODE_FAMILY() = c.family;
        float front = c.front, rear = c.rear, shell = c.shell, f = c.front_no_cylinder, r = c.rear_no_cylinder;
        float fk = c.front_kind, rk = c.rear_kind, sk = c.shell_kind;
        B_ASGHDF(front, rear, shell, f, r, fk, rk, sk);
        std::ostringstream got;
        got << ZTYP(comp::kShell) << " " << ZTYP(comp::kFrontHeadCylinder) << " " << ZTYP(comp::kRearHeadCylinder) << " | " << ZTYP(comp::kFrontHeadCover) << " " << ZTYP(comp::kRearHeadCover) << " " << ZTYP(comp::kShellCover)
            << " | " << EXCHANGER_TYPE();
        std::ostringstream want;
        want << c.shell_type << " " << c.front_code << " " << c.rear_code << " | " << c.closure5 << " " << c.closure6
             << " " << c.closure7 << " | " << c.exchanger;
        EXPECT_EQ(got.str(), want.str()) << c.name;
    }
}

// The kinds and items the routine settles.
TEST_F(Heads, RewrittenItems) {
    float front = 2, rear = 5, shell = 0, f = 0, r = 0, fk = 0, rk = 0, sk = 3;
    B_ASGHDF(front, rear, shell, f, r, fk, rk, sk);
    EXPECT_EQ(fk, 3.0f);     // front kind not given: ellipsoidal
    EXPECT_EQ(rk, 8.0f);     // rear kind behind a floating head: floating-head cover
    EXPECT_EQ(shell, 1.0f);  // shell code not given: E

    float front1 = 1, rear1 = 1;
    fk = 3;
    rk = 3;
    B_ASGHDF(front1, rear1, shell, f, r, fk, rk, sk);
    EXPECT_EQ(fk, 1.0f);
    EXPECT_EQ(rk, 1.0f);

    // Front kind 13 is an ellipsoidal head; kind 14 marks the cover.
    fk = 13;
    rk = 14;
    float front2 = 2, rear2 = 2;
    B_ASGHDF(front2, rear2, shell, f, r, fk, rk, sk);
    EXPECT_EQ(fk, 3.0f);
    EXPECT_EQ(ZDIMR(comp::kRearHeadCover), 14.0f);
    EXPECT_EQ(ZTYP(comp::kRearHeadCylinder), 23.0f);  // kind 14 takes the ellipsoidal rule

    // Rear kind 8 behind a rear bonnet: ellipsoidal, 12 under AD 2000.
    rk = 8;
    CODE_FAMILY() = 3;
    B_ASGHDF(front2, rear2, shell, f, r, fk, rk, sk);
    EXPECT_EQ(rk, 12.0f);

    // No bundle: shell code 10.
    RAW_INPUT(23) = 2;
    shell = 1;
    B_ASGHDF(front2, rear2, shell, f, r, fk, rk, sk);
    EXPECT_EQ(shell, 10.0f);
    EXPECT_EQ(ZTYP(comp::kShell), 10.0f);
}

// A code the tables do not list leaves the slots as they were.
TEST_F(Heads, UnlistedCodesLeaveTheSlots) {
    ZTYP(comp::kFrontHeadCylinder) = 99;
    ZTYP(comp::kRearHeadCylinder) = 98;
    ZTYP(comp::kFrontHeadCover) = 9;
    float front = 7, rear = 9, shell = 1, f = 0, r = 0, fk = 3, rk = 3, sk = 3;
    B_ASGHDF(front, rear, shell, f, r, fk, rk, sk);
    EXPECT_EQ(ZTYP(comp::kFrontHeadCylinder), 99.0f);
    EXPECT_EQ(ZTYP(comp::kRearHeadCylinder), 98.0f);
    EXPECT_EQ(ZTYP(comp::kFrontHeadCover), 9.0f);
    EXPECT_EQ(EXCHANGER_TYPE(), 3.0f);  // rear code above 80
}

// ---------------------------------------------------------------- cylinders

TEST_F(Heads, ShellCylinderWithItsRing) {
    const float values[13] = {1, 1200, 0, 24, 23.25f, 0.375f, 192, 3, 0.85f, 0, 0, 0, 5};
    for (int k = 0; k < 13; ++k) RAW_INPUT(451 + k) = values[k];
    set_items({
        {90, 4},
        {109, 1107},  // ring material
        {110, 2},
    });
    B_ASGCYL(1);
    expect_slots({
        {ZMAT, comp::kShell, 1.0f},
        {ZOD, comp::kShell, 24.0f},
        {ZDIMH, comp::kShell, 23.25f},
        {ZTKS, comp::kShell, 0.375f},
        {ZDIMD, comp::kShell, 192.0f},
        {ZDIMR, comp::kShell, 3.0f},  // item 458 given: item 90 does not replace it
        {ZDIMG, comp::kShell, 4.0f},  // item 90
        {ZDIMS, comp::kShell, 4.0f},
        {ZDIMF, comp::kFrontTubesheetBolting, 0.85f},
        {ZDIMI, comp::kSupportD, 0.85f},
        {ZDIMX, comp::kShell, 5.0f},
        {ZDIMZ, cmw::kShellThicknessGiven, 0.375f},
        {ZDIMF, comp::kShellRing, 4.0f},
        {ZDIME, comp::kShellRing, 2.0f},
        {ZMAT, comp::kShellRing, 1107.0f},
        {ZDIMD, comp::kShellRing, 1107.0f},
    });

    // A ring material left in ZDIMD(comp::kShellRing) fills a missing ZMAT(comp::kShellRing).
    reset_run_state();
    RAW_INPUT(109) = 0;
    ZDIMD(comp::kShellRing) = 1108;
    B_ASGCYL(1);
    EXPECT_EQ(ZMAT(comp::kShellRing), 1108.0f);
}

TEST_F(Heads, HeadCylindersAndTheKettleCylinder) {
    set_items({{476, 1}, {481, 0.5f}, {483, 6}, {147, 3}});
    B_ASGCYL(2);
    EXPECT_EQ(ZDIMM(comp::kFrontHeadCylinder), 6.0f);
    EXPECT_EQ(ZDIMN(comp::kFrontHeadCylinder), 0.5f);
    EXPECT_EQ(ZDIMK(comp::kFrontHeadCylinder), 0.5f);

    set_items({{551, 1}, {554, 1524}, {555, 1496}, {559, 0.85f}, {1645, 7}, {1642, 1107}});
    B_ASGCYL(127);
    expect_slots({
        {ZOD, comp::kKettleShell, 1524.0f}, {ZDIME, comp::kKettleShell, 1496.0f}, {ZDIMH, comp::kKettleShell, 0.0f},
        {ZDIMF, comp::kKettleShell, 0.85f}, {ZDIMG, comp::kKettleShell, 7.0f}, {ZDIMF, comp::kKettleRing, 7.0f},
        {ZMAT, comp::kKettleRing, 1107.0f}
    });
}

// ---------------------------------------------------------------- covers

// A front cover with no diameter of its own takes its head cylinder's, else
// the shell's; on the shell directly when it has no cylinder (item 204 = 1).
TEST_F(Heads, CoverDiameters) {
    struct Case {
        float no_cylinder, cylinder_od, cylinder_id, shell_od, shell_id, exchanger;
        float od, id;
    };
    const Case cases[] = {
        {0, 24, 23, 25, 24, 1, 24, 0},  // the head cylinder's outside diameter
        {0, 0, 23, 25, 24, 1, 0, 23},   // its inside diameter
        {0, 0, 0, 25, 24, 1, 25, 0},    // the shell's
        {0, 0, 0, 0, 24, 1, 0, 24},
        {1, 24, 23, 30, 29, 1, 30, 0},  // no cylinder: the shell's
        {1, 24, 23, 0, 29, 1, 0, 29},
        {0, 24, 23, 25, 24, 3, 0, 0},   // floating head exchanger: none
    };
    for (const Case& c : cases) {
        reset_run_state();
        RAW_INPUT(252) = 1;
        RAW_INPUT(204) = c.no_cylinder;
        ZOD(comp::kFrontHeadCylinder) = c.cylinder_od;
        ZDIMH(comp::kFrontHeadCylinder) = c.cylinder_id;
        ZOD(comp::kShell) = c.shell_od;
        ZDIMH(comp::kShell) = c.shell_id;
        EXCHANGER_TYPE() = c.exchanger;
        B_ASGCOV(5);
        EXPECT_EQ(ZOD(comp::kFrontHeadCover), c.od) << c.no_cylinder << " " << c.cylinder_od << " " << c.shell_od;
        EXPECT_EQ(ZDIMR(cmw::kFrontCoverInsideDiameter), c.id) << c.no_cylinder << " " << c.cylinder_od << " " << c.shell_od;
    }
}

// A conical cover's half apex angle is limited to 60 degrees under the CODAP
// rules (item 2 = 2), with message 21 for the cover.
TEST_F(Heads, ConicalCoverAngle) {
    struct Case {
        float code, angle, stored;
        int message21;
    };
    const Case cases[] = {{2, 75, 60, 1}, {2, 60, 60, 0}, {1, 75, 75, 0}};
    for (const Case& c : cases) {
        reset_run_state();
        fresh_results();
        ZTYP(comp::kRearHeadCover) = 6;
        RAW_INPUT(2) = c.code;
        RAW_INPUT(311) = c.angle;
        B_ASGCOV(6);
        EXPECT_EQ(ZDIMG(comp::kRearHeadCover), c.stored) << c.code << " " << c.angle;
        EXPECT_EQ(count(21, 6), c.message21) << c.code << " " << c.angle;
    }
    EXPECT_EQ(messages().size(), 0u);
}

// The cover kind is kept for the code families above ASME; the family counts
// as a whole number, so 1.5 is still ASME.
TEST_F(Heads, CoverKindKeptAboveTheFirstCodeFamily) {
    struct Case {
        float family, kept;
    };
    for (const Case& c : {Case{1.0f, 0.0f}, Case{1.5f, 0.0f}, Case{2.0f, 3.0f}, Case{3.0f, 3.0f}}) {
        reset_run_state();
        RAW_INPUT(251) = 3;  // ellipsoidal front cover
        CODE_FAMILY() = c.family;
        B_ASGCOV(5);
        EXPECT_EQ(ZDIMZ(comp::kFrontHeadCover), c.kept) << c.family;
    }
}

TEST_F(Heads, CoverDataByClosureType) {
    // Flat cover of an A channel (closure 1): items 280, 154; 266 and 268.
    ZTYP(comp::kFrontHeadCover) = 1;
    set_items({{257, 2.5f}, {280, 0.5f}, {154, 3}, {266, 30}, {268, 28}, {277, 4}});
    B_ASGCOV(5);
    expect_slots({
        {ZTKS, comp::kFrontHeadCover, 2.5f}, {ZDIMN, cmw::kFrontConeInertiaGiven, 2.5f},
        {ZDIMG, comp::kFrontHeadCover, 0.5f}, {ZDIMM, comp::kFrontHeadCover, 0.5f},
        {ZDIMQ, comp::kFrontHeadCover, 3.0f}, {ZDIMD, comp::kFrontHeadCover, 30.0f},
        {ZDIME, comp::kFrontHeadCover, 28.0f}, {ZDIMF, comp::kFrontShellBolting, 4.0f},
        {ZDIMP, comp::kFrontHeadCover, 4.0f}
    });

    // Ellipsoidal shell cover (closure 2): item b + 9.
    ZTYP(comp::kShellCover) = 2;
    RAW_INPUT(360) = 2;
    B_ASGCOV(7);
    EXPECT_EQ(ZDIMG(comp::kShellCover), 2.0f);

    // Floating-head cover (closure 5) with both dimensions: both cleared; rear
    // kind 8 takes item 212.
    ZTYP(comp::kRearHeadCover) = 5;
    set_items({{301, 8}, {309, 3}, {308, 4}, {212, 6}});
    B_ASGCOV(6);
    EXPECT_EQ(ZDIME(comp::kRearHeadCover), 0.0f);
    EXPECT_EQ(ZDIMF(comp::kRearHeadCover), 6.0f);
}

// ---------------------------------------------------------------- expansion joint

TEST_F(Heads, ExpansionJointTypeCodes) {
    struct Case {
        const char* name;
        float item1376, item1377, item284, item2, tema, selector, exchanger, family, item203;
        float type, kind, material;
    };
    const Case cases[] = {
        {"kind 4 of item 1376 = 2: 94 taken as 93", 2, 4, 0, 1, 1, 0, 1, 1, 1, 93, 4, 6},
        {"kind 1 of item 1376 = 2", 2, 1, 0, 1, 1, 0, 1, 1, 1, 91, 1, 1109},
        {"kind 3 of the other family", 0, 3, 0, 1, 1, 0, 1, 1, 1, 193, 3, 6},
        {"kind 4 of the other family: 194 taken as 193", 0, 4, 0, 1, 1, 0, 1, 1, 1, 193, 4, 6},
        {"kind 5 becomes 6", 2, 5, 0, 1, 1, 0, 1, 2, 1, 96, 6, 2215},
        {"kind 6 under ASME becomes 3", 2, 6, 0, 1, 1, 0, 1, 1, 1, 93, 3, 6},
        // A kind given with "no joint": the bellows default material stays.
        {"no joint", 1, 3, 0, 1, 1, 0, 1, 1, 1, -1, 3, 6},
        {"item 284 = 6: no joint", 0, 0, 6, 1, 1, 0, 1, 1, 1, -1, 0, 0},
        {"item 284 = 2: kind 2", 0, 0, 2, 1, 1, 0, 1, 1, 1, 92, 2, 1109},
        {"CODAP fixed unit: kind 1 becomes 3", 2, 1, 0, 2, 1, 0, 1, 1, 1, 93, 3, 6},
        {"no kind, TEMA R", 2, 0, 0, 1, 3, 0, 1, 1, 1, 91, 0, 1109},
        {"no kind, selector 1", 2, 0, 0, 1, 3, 1, 1, 3, 1, 93, 0, 6},
        {"shell code 8", 2, 1, 0, 1, 1, 0, 1, 1, 8, 94, 1, 1109},
    };
    for (const Case& c : cases) {
        reset_run_state();
        RAW_INPUT_BLOCK = {};
        set_items({
            {1376, c.item1376}, {1377, c.item1377}, {284, c.item284}, {2, c.item2}, {3, c.tema}, {203, c.item203}
        });
        ZDIMI(slot::kExchanger) = c.selector;
        EXCHANGER_TYPE() = c.exchanger;
        CODE_FAMILY() = c.family;
        B_ASGC91();
        EXPECT_EQ(ZTYP(comp::kExpansionJoint), c.type) << c.name;
        EXPECT_EQ(ZDIMJ(comp::kJointPartB), c.kind) << c.name;
        EXPECT_EQ(ZMAT(comp::kExpansionJoint), c.material) << c.name;
    }
}

// A bellows of a default-material code of group 2 or less takes material 6;
// code 1 without a message, any other such code with message 130.
TEST_F(Heads, BellowsMaterial) {
    struct Case {
        float given, material;
        int message130;
    };
    const Case cases[] = {{1, 6, 0}, {2, 6, 1}, {6, 6, 0}, {8, 8, 0}};
    for (const Case& c : cases) {
        reset_run_state();
        RAW_INPUT_BLOCK = {};
        fresh_results();
        CODE_FAMILY() = 1;
        set_items({{1376, 2}, {1377, 3}, {1379, c.given}});
        B_ASGC91();
        EXPECT_EQ(ZTYP(comp::kExpansionJoint), 93.0f);
        EXPECT_EQ(ZMAT(comp::kExpansionJoint), c.material) << c.given;
        EXPECT_EQ(count(130), c.message130) << c.given;
    }
}

TEST_F(Heads, ExpansionJointData) {
    set_items({{1376, 2}, {1377, 4}, {1385, 40}, {1391, 0.5f}, {1395, 3}, {1384, 0}});
    ZDIMA(slot::kShellSide) = -1;  // the shell side has no corrosion allowance
    B_ASGC91();
    expect_slots({
        {ZOD, comp::kExpansionJoint, 40.0f}, {ZTKS, comp::kExpansionJoint, 0.5f},
        {ZDIMI, slot::kSupportDetails, 3.0f}, {ZDIMJ, comp::kBellows, 3.0f}, {ZDIMJ, comp::kJointShape, 2.0f},
        {ZNO, slot::kTubesheetTubeSide, -1.0f}
    });

    // Shell code 8 carries the joint in the shell: diameter from item 2873 and
    // twice the thickness 2871, unless item 2872 gives it.
    reset_run_state();
    set_items({{203, 8}, {1415, 2}, {2871, 0.75f}, {2873, 38}});
    B_ASGC91();
    expect_slots({
        {ZTYP, comp::kExpansionJoint, 95.0f}, {ZOD, comp::kExpansionJoint, 39.5f},
        {ZTKS, comp::kExpansionJoint, 0.75f}, {ZNO, comp::kExpansionJoint, 5.0f}
    });
    RAW_INPUT(2872) = 41;
    B_ASGC91();
    EXPECT_EQ(ZOD(comp::kExpansionJoint), 41.0f);
}

}  // namespace
