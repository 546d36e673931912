// The shell driver's own rules: the design length of a cylinder closed by a
// formed cover, the attachment factor of a flat welded shell cover, the
// sleeve's defaults and the order of the floating-head road.
#include "cylinder_fixture.h"
#include "pressure_parts/shell_components.h"

using namespace cylinder_test;

namespace {

class ShellDriver : public CylinderRun {
protected:
    void SetUp() override {
        CylinderRun::SetUp();
        TEMA_CLASS() = 4;
        ZNO(slot::kShellSide) = 200;
        ZNO(slot::kTubeSide) = 200;
        SS_DESIGN_PRESSURE() = 150;
        TS_DESIGN_PRESSURE() = 150;
        ZMAT(comp::kShell) = 1109;
        ZOD(comp::kShell) = 24;
    }
};

// U-tube exchanger, formed shell cover welded to the shell, no rear shell
// flange: the shell's design length grows by the straight flange (2 in) and a
// third of the rest of the depth (0.333 x (8 - 2) = 1.998 in), on the 100 in
// of the input, in every pass alike.
TEST_F(ShellDriver, FormedCoverLengthensTheShellOnce) {
    EXCHANGER_TYPE() = 2;
    ZTYP(comp::kShellCover) = 2;
    ZNO(comp::kShellCover) = 2;
    ZDIMB(comp::kShellCover) = 8;
    ZDIMG(comp::kShell) = 100;
    for (int pass = 0; pass < 3; ++pass) {
        B_SHELL();
        EXPECT_NEAR(ZDIMG(comp::kShell), 103.998f, 1e-4f) << pass;
    }
    // A length the run changed in between is the new base.
    ZDIMG(comp::kShell) = 50;
    B_SHELL();
    EXPECT_NEAR(ZDIMG(comp::kShell), 53.998f, 1e-4f);
    // An entered length replaces it.
    ZDIMR(comp::kShell) = 80;
    B_SHELL();
    EXPECT_FLOAT_EQ(ZDIMG(comp::kShell), 80.0f);
    EXPECT_NE(message_lines().find("ShlCylActThk,"), std::string::npos);
}

// Flat welded shell cover: 0.33 m with m = t_r / t_s of the shell (required
// over actual net wall), at least 0.2. Shell 24 in, 150 psi, K 20 ksi, grade
// 1 (v 0.7), c 0, design factor 1 (ASME allowable): t_r = 24 x 150 / (2 x
// 20000 x 0.7 + 150) = 0.12789 in, with its 0.4 mm mill tolerance 0.14363 in,
// t = 3/16 in (plate rounding to 1/16 in): m = 0.14363 / 0.1875 = 0.76605,
// factor 0.2528. Item 365 = 3: 0.33.
TEST_F(ShellDriver, FlatShellCoverAttachmentFactor) {
    EXCHANGER_TYPE() = 2;
    ZMAT(comp::kShellCover) = 1109;
    ZTYP(comp::kShellCover) = 4;
    B_SHELL();
    EXPECT_NEAR(ZDIMG(comp::kShellCover), 0.2528f, 2e-4f);
    EXPECT_FLOAT_EQ(ZOD(comp::kShellCover), 24.0f - 2.0f * ZTKS(comp::kShell));  // inside the shell (exchanger type 2)
    EXPECT_GT(ZTKS(comp::kShellCover), 0.0f);                         // and the cover designed on it
    ZDIMG(comp::kShellCover) = 0;
    RAW_INPUT(365) = 3;
    B_SHELL();
    EXPECT_FLOAT_EQ(ZDIMG(comp::kShellCover), 0.33f);
}

// A sleeve without diameter takes 1.2 times the shell's, rounded up to
// 1/16 in (28.8 in), with message 180; its length 0.6 of the tubes'.
TEST_F(ShellDriver, SleeveDefaults) {
    EXCHANGER_TYPE() = 2;
    ZMAT(comp::kExpansionJoint) = 1109;
    ZTYP(comp::kExpansionJoint) = 94;
    ZDIMB(comp::kTubes) = 200;
    ZOD(comp::kShell) = 24.05f;
    B_SHELL();
    EXPECT_FLOAT_EQ(ZOD(comp::kExpansionJoint), 28.875f);
    EXPECT_FLOAT_EQ(ZDIMD(comp::kExpansionJoint), 120.0f);
    EXPECT_EQ(count("Message,Warning; 180;117;"), 1) << message_lines();
    EXPECT_GT(ZTKS(comp::kExpansionJoint), 0.0f);
}

// A floating head inside a shell cover (rear head 60, T): the shell, then the
// shell-cover cylinder with its length grown by the cover's straight flange
// and a third of the rest; item 533 gives the length outright.
TEST_F(ShellDriver, FloatingHeadRoad) {
    EXCHANGER_TYPE() = 3;
    ZTYP(comp::kRearHeadCylinder) = 60;
    ZMAT(comp::kShellCoverCylinder) = 1109;
    ZOD(comp::kShellCoverCylinder) = 30;
    ZDIMG(comp::kShellCoverCylinder) = 40;
    ZNO(comp::kShellCover) = 2;
    ZDIMB(comp::kShellCover) = 8;
    B_SHELL();
    EXPECT_GT(ZTKS(comp::kShell), 0.0f);
    EXPECT_GT(ZTKS(comp::kShellCoverCylinder), 0.0f);
    EXPECT_NEAR(ZDIMG(comp::kShellCoverCylinder), 43.998f, 1e-4f);
    B_SHELL();
    EXPECT_NEAR(ZDIMG(comp::kShellCoverCylinder), 43.998f, 1e-4f);
    RAW_INPUT(533) = 55;
    B_SHELL();
    EXPECT_FLOAT_EQ(ZDIMG(comp::kShellCoverCylinder), 55.0f);
}

}  // namespace
