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
        ZNO(124) = 200;
        ZNO(125) = 200;
        SS_DESIGN_PRESSURE() = 150;
        TS_DESIGN_PRESSURE() = 150;
        ZMAT(1) = 1109;
        ZOD(1) = 24;
    }
};

// U-tube exchanger, formed shell cover welded to the shell, no rear shell
// flange: the shell's design length grows by the straight flange (2 in) and a
// third of the rest of the depth (0.333 x (8 - 2) = 1.998 in), on the 100 in
// of the input, in every pass alike.
TEST_F(ShellDriver, FormedCoverLengthensTheShellOnce) {
    EXCHANGER_TYPE() = 2;
    ZTYP(7) = 2;
    ZNO(7) = 2;
    ZDIMB(7) = 8;
    ZDIMG(1) = 100;
    for (int pass = 0; pass < 3; ++pass) {
        B_SHELL();
        EXPECT_NEAR(ZDIMG(1), 103.998f, 1e-4f) << pass;
    }
    // A length the run changed in between is the new base.
    ZDIMG(1) = 50;
    B_SHELL();
    EXPECT_NEAR(ZDIMG(1), 53.998f, 1e-4f);
    // An entered length replaces it.
    ZDIMR(1) = 80;
    B_SHELL();
    EXPECT_FLOAT_EQ(ZDIMG(1), 80.0f);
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
    ZMAT(7) = 1109;
    ZTYP(7) = 4;
    B_SHELL();
    EXPECT_NEAR(ZDIMG(7), 0.2528f, 2e-4f);
    EXPECT_FLOAT_EQ(ZOD(7), 24.0f - 2.0f * ZTKS(1));  // inside the shell (exchanger type 2)
    EXPECT_GT(ZTKS(7), 0.0f);                         // and the cover designed on it
    ZDIMG(7) = 0;
    RAW_INPUT(365) = 3;
    B_SHELL();
    EXPECT_FLOAT_EQ(ZDIMG(7), 0.33f);
}

// A sleeve without diameter takes 1.2 times the shell's, rounded up to
// 1/16 in (28.8 in), with message 180; its length 0.6 of the tubes'.
TEST_F(ShellDriver, SleeveDefaults) {
    EXCHANGER_TYPE() = 2;
    ZMAT(117) = 1109;
    ZTYP(117) = 94;
    ZDIMB(38) = 200;
    ZOD(1) = 24.05f;
    B_SHELL();
    EXPECT_FLOAT_EQ(ZOD(117), 28.875f);
    EXPECT_FLOAT_EQ(ZDIMD(117), 120.0f);
    EXPECT_EQ(count("Message,Warning; 180;117;"), 1) << message_lines();
    EXPECT_GT(ZTKS(117), 0.0f);
}

// A floating head inside a shell cover (rear head 60, T): the shell, then the
// shell-cover cylinder with its length grown by the cover's straight flange
// and a third of the rest; item 533 gives the length outright.
TEST_F(ShellDriver, FloatingHeadRoad) {
    EXCHANGER_TYPE() = 3;
    ZTYP(3) = 60;
    ZMAT(4) = 1109;
    ZOD(4) = 30;
    ZDIMG(4) = 40;
    ZNO(7) = 2;
    ZDIMB(7) = 8;
    B_SHELL();
    EXPECT_GT(ZTKS(1), 0.0f);
    EXPECT_GT(ZTKS(4), 0.0f);
    EXPECT_NEAR(ZDIMG(4), 43.998f, 1e-4f);
    B_SHELL();
    EXPECT_NEAR(ZDIMG(4), 43.998f, 1e-4f);
    RAW_INPUT(533) = 55;
    B_SHELL();
    EXPECT_FLOAT_EQ(ZDIMG(4), 55.0f);
}

}  // namespace
