// Standard nozzle flanges: the check under external nozzle loads, the default
// loads, and the driver's classes, dimensions, neck-integral flanges, cold
// temperature and MAWP; the BEM example's nozzle flanges.
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "common/component_store.h"
#include "common/mawp_table.h"
#include "example_run.h"
#include "services/results_file.h"
#include "flanges/nozzle_flange_loads.h"
#include "flanges/standard_nozzle_flanges.h"
#include "pressure_parts/cylinder_fixture.h"

using namespace cylinder_test;

namespace {

class NozzleFlanges : public CylinderRun {
protected:
    void SetUp() override {
        CylinderRun::SetUp();
        std::filesystem::copy_file(std::string(QEL_STAGED_INSTALL) + "DAT/PDA/B_ANSIRT.PDA",
                                   run.install + "DAT/PDA/B_ANSIRT.PDA",
                                   std::filesystem::copy_options::overwrite_existing);
        std::filesystem::copy_file(std::string(QEL_STAGED_INSTALL) + "DAT/PDA/B_ANSIDM.PDA",
                                   run.install + "DAT/PDA/B_ANSIDM.PDA",
                                   std::filesystem::copy_options::overwrite_existing);
        CURRENT_COMPONENT() = 81;
    }
    struct Check {
        float allowed = 0, cold_allowed = 0, equivalent = 0;
    };
    static Check check(float rating, float cold_rating, int nozzle = 61) {
        Check c;
        B_ANSIFL(static_cast<float>(nozzle), rating, c.allowed, cold_rating, c.cold_allowed, c.equivalent);
        return c;
    }
    // A fresh master with nozzle 1 (material 1230) of flange type `type` and
    // outside diameter `od`, and its flange of material 1211.
    static void flanged_nozzle(float type, float od) {
        COMPONENT_MASTER = {};
        ZMAT(comp::kNozzleFirst) = 1230;
        ZTYP(comp::kNozzleFirst) = type;
        ZOD(comp::kNozzleFirst) = od;
        ZTYP(comp::kNozzleFlange + 1) = type;
        ZMAT(comp::kNozzleFlange + 1) = 1211;
    }
    // NPS 14 (14 in), class 300, gasket 16.25 in OD x 1.0 in: G = 15.25 in.
    static void nps14(float f = 1.0f) {
        ZMAT(comp::kNozzleFirst) = 1230;
        ZTYP(comp::kNozzleFirst) = 51;
        ZDIMF(comp::kNozzleFlange + 1) = 300;
        ZDIMB(comp::kNozzleFlange + 1) = 14.0f * f;
        ZOD(comp::kNozzleGasket + 1) = 16.25f * f;
        ZDIMA(comp::kNozzleGasket + 1) = 1.0f * f;
    }
};

// P_eq = 16 M / (pi G^3) + 4 F / (pi G^2): M 400,000 in lbf, F |-5000| lbf,
// G 15.25 in: 574.41 + 27.37 = 601.78 psi; allowed (1 + 0.5) 635 - 601.78 =
// 350.72 psi. In SI the same joint: M 45,193,920 N mm, F 22,241.1 N, G 387.35
// mm, rating 4.37817 N/mm2: P_eq 4.14914, allowed 2.41811 N/mm2. The section
// 171 holds the check.
TEST_F(NozzleFlanges, EquivalentPressureOfTheLoads) {
    nps14();
    RAW_INPUT(3801) = -5000;
    RAW_INPUT(3831) = 400000;
    Check c = check(635, 740);
    EXPECT_NEAR(c.equivalent, 601.78f, 0.01f);
    EXPECT_NEAR(c.allowed, 350.72f, 0.01f);
    EXPECT_NEAR(c.cold_allowed, 1.5f * 740 - 601.78f, 0.01f);
    std::int64_t not_stored = 0;
    DSKIO(1, 0, 1, 171, not_stored);
    EXPECT_EQ(not_stored, 0);
    EXPECT_NEAR(COMPONENT_WORKAREA(1), 601.78f, 0.01f);
    EXPECT_EQ(COMPONENT_WORKAREA(4), 0.5f);
    EXPECT_EQ(COMPONENT_WORKAREA(5), 300.0f);
    EXPECT_EQ(COMPONENT_WORKAREA(7), 5000.0f);
    EXPECT_NEAR(COMPONENT_WORKAREA(12), 15.25f, 1e-5f);

    si();
    nps14(25.4f);
    ZDIMB(comp::kNozzleFlange + 1) = 355.6f;
    RAW_INPUT(3801) = 22241.1f;
    RAW_INPUT(3831) = 45193920;
    c = check(4.37817f, 5.1f);
    EXPECT_NEAR(c.equivalent, 4.14914f, 1e-4f);
    EXPECT_NEAR(c.allowed, 2.41811f, 1e-4f);

    // No loads: the ratings stand; loads beyond the rating: 0 and message 967.
    RAW_INPUT(3801) = RAW_INPUT(3831) = 0;
    c = check(4.37817f, 5.1f);
    EXPECT_EQ(c.allowed, 4.37817f);
    EXPECT_EQ(c.cold_allowed, 5.1f);
    RAW_INPUT(3831) = 4.0e8f;
    ZARR16(comp::kNozzleFlange + 1) = 2.0f;
    c = check(4.37817f, 5.1f);
    EXPECT_EQ(c.allowed, 0.0f);
    EXPECT_EQ(count("Message,Limit; 967;81;0.0"), 1) << message_lines();
}

// The moment factor: class 150 at 14 in 1.2, class 300 0.5, class 900 0.3;
// class 900 on a 12.75 in pipe (taken as 12) 0.5.
TEST_F(NozzleFlanges, MomentFactor) {
    nps14();
    const struct {
        float cls, diameter, fm;
    } cases[] = {{150, 14, 1.2f}, {300, 14, 0.5f}, {900, 14, 0.3f}, {900, 12.75f, 0.5f}};
    for (const auto& c : cases) {
        ZDIMF(comp::kNozzleFlange + 1) = c.cls;
        ZDIMB(comp::kNozzleFlange + 1) = c.diameter;
        check(100, 100);
        std::int64_t not_stored = 0;
        DSKIO(1, 0, 1, 171, not_stored);
        EXPECT_FLOAT_EQ(COMPONENT_WORKAREA(4), c.fm) << c.cls << " " << c.diameter;
    }
}

// Default loads (item 333 = 2, item 224 above 0): NPS 2 class 150 in US
// units the second numbers, moments x 12; in SI the first, moments x 1000;
// NPS 24 in SI (609.6 mm); NPS 3 has no row; a flange without gasket
// dimensions (G = 0) with defaults: message 970.
TEST_F(NozzleFlanges, DefaultLoads) {
    RAW_INPUT(333) = 2;
    RAW_INPUT(224) = 1;
    ZMAT(comp::kNozzleFirst) = 1230;
    ZDIMF(comp::kNozzleFlange + 1) = 150;
    ZDIMB(comp::kNozzleFlange + 1) = 2.375f;
    check(285, 285);
    const struct {
        int item;
        float value;
    } us[] = {{3801, 290}, {3811, 370}, {3821, 370}, {3831, 2400}, {3841, 3000}, {3851, 3840}};
    for (const auto& u : us) EXPECT_EQ(RAW_INPUT(u.item), u.value) << u.item;
    EXPECT_EQ(count("Message,Limit; 970;"), 1) << message_lines();

    si();
    for (int k = 3800; k <= 3860; ++k) RAW_INPUT(k) = 0;
    ZDIMB(comp::kNozzleFlange + 1) = 60.3f;
    check(1.9f, 1.9f);
    EXPECT_EQ(RAW_INPUT(3801), 1270.0f);
    EXPECT_EQ(RAW_INPUT(3831), 270000.0f);
    for (int k = 3800; k <= 3860; ++k) RAW_INPUT(k) = 0;
    ZDIMB(comp::kNozzleFlange + 1) = 609.6f;
    check(1.9f, 1.9f);
    EXPECT_EQ(RAW_INPUT(3801), 21360.0f);
    EXPECT_EQ(RAW_INPUT(3831), 33820000.0f);
    for (int k = 3800; k <= 3860; ++k) RAW_INPUT(k) = 0;
    ZDIMB(comp::kNozzleFlange + 1) = 88.9f;  // NPS 3
    check(1.9f, 1.9f);
    EXPECT_EQ(RAW_INPUT(3801), 0.0f);
    // A given load stays.
    ZDIMB(comp::kNozzleFlange + 1) = 60.3f;
    RAW_INPUT(3801) = 500;
    check(1.9f, 1.9f);
    EXPECT_EQ(RAW_INPUT(3801), 500.0f);
    EXPECT_EQ(RAW_INPUT(3831), 270000.0f);
}

// The driver: two shell nozzles at 650 psi and 100 F, the first of SA-105
// (class 300 covers it, 740 psi), the second of SA-182 F316L (class 300 600
// psi is short, so 600): the side keeps class 300 and the second records
// message 724. A given class of 600 is used for dimensions and ratings.
TEST_F(NozzleFlanges, SideClassesAndStandards) {
    SS_DESIGN_PRESSURE() = 650;
    ZNO(slot::kShellSide) = 100;
    for (int n : {1, 2}) {
        ZMAT(60 + n) = 1230;
        ZTYP(60 + n) = 51;
        ZOD(60 + n) = 6.625f;
        ZTYP(80 + n) = 51;
        ZMAT(130 + n) = 1159;
    }
    ZMAT(comp::kNozzleFlange + 1) = 1211;
    ZMAT(comp::kNozzleFlange + 2) = 1216;
    B_ANSI();
    EXPECT_EQ(ZOD(slot::kShellSide), 300.0f);
    EXPECT_EQ(ZDIMF(comp::kNozzleFlange + 1), 300.0f);
    EXPECT_EQ(ZDIMF(comp::kNozzleFlange + 2), 300.0f);
    EXPECT_EQ(ZDIMJ(comp::kNozzleFlange + 1), 2.0f);
    EXPECT_EQ(count("Message,Warning; 724;82;"), 1) << message_lines();
    EXPECT_NEAR(ZOD(comp::kNozzleFlange + 1), 12.5f, 1e-4f);  // NPS 6 class 300: OD 12.50 in

    flanged_nozzle(51, 6.625f);
    SS_DESIGN_PRESSURE() = 650;
    ZNO(slot::kShellSide) = 100;
    ZMAT(slot::kShellSideMore) = 1159;
    ZDIMI(comp::kNozzleFlange + 1) = 600;
    ZOD(slot::kShellSide) = 300;
    B_ANSI();
    EXPECT_EQ(ZDIMF(comp::kNozzleFlange + 1), 600.0f);
    EXPECT_NEAR(ZOD(comp::kNozzleFlange + 1), 14.0f, 1e-4f);  // NPS 6 class 600: OD 14.00 in
    EXPECT_EQ(MAWP_TABLE(81, mawp::kDesignMawp), 1480.0f);

    // Design code 3 without standard inputs: DIN.
    flanged_nozzle(51, 6.625f);
    code(3);
    B_ANSI();
    EXPECT_EQ(ZDIMJ(comp::kNozzleFlange + 1), 4.0f);
}

// No cold temperature given: the side's test temperature, 70 F in a US run,
// 20 C in an SI run under every design code (not 70 F as 21.1 C), the
// MAWP table's ambient column as for the cylinders and nozzles. The BEM flange at 300 F: 230 psi, at 70 F: 285 psi.
TEST_F(NozzleFlanges, ColdTemperatureAndMawp) {
    auto nozzle = [] {
        flanged_nozzle(51, 6.625f);
        ZMAT(slot::kShellSideMore) = 1159;
    };
    nozzle();
    SS_DESIGN_PRESSURE() = 150;
    ZNO(slot::kShellSide) = 300;
    B_ANSI();
    EXPECT_EQ(MAWP_TABLE(81, mawp::kDesignTemperature), 300.0f);
    EXPECT_EQ(MAWP_TABLE(81, mawp::kDesignMawp), 230.0f);
    EXPECT_EQ(MAWP_TABLE(81, mawp::kAmbientTemperature), 70.0f);
    EXPECT_EQ(MAWP_TABLE(81, mawp::kAmbientMawp), 285.0f);
    EXPECT_GT(MAWP_TABLE(131, mawp::kDesignStress), 0.0f);

    si();
    nozzle();
    SS_DESIGN_PRESSURE() = 1.0f;
    ZNO(slot::kShellSide) = 100;
    ZOD(comp::kNozzleFirst) = 168.3f;
    MAWP_TABLE_BLOCK = {};
    B_ANSI();
    EXPECT_NEAR(MAWP_TABLE(81, mawp::kAmbientTemperature), 20.0f, 1e-3f);
    nozzle();
    code(2);
    ZOD(comp::kNozzleFirst) = 168.3f;
    B_ANSI();
    EXPECT_EQ(MAWP_TABLE(81, mawp::kAmbientTemperature), 20.0f);
}

// A neck-integral flange (type 55) whose table gives a hub of 4.5 in and a
// bore of 2.9 in: the nozzle becomes 4.5 in across and 0.8 in thick (20.32
// mm in an SI run); the flange has no hub length of its own.
TEST_F(NozzleFlanges, NeckIntegralFlange) {
    // A dimension file with NPS 4 class 150 only: hub (value 12) 4.5,
    // bore (value 23) 2.9, length 6, thickness 1.
    std::vector<unsigned char> file(41 * 92, 0);
    const std::int32_t record = 41;
    std::memcpy(file.data() + (3 - 1) * 92 + (10 - 1) * 4, &record, 4);
    const float row[23] = {9, 7.5f, 0.75f, 8, 0.625f, 0, 0, 0, 6, 1, 5.31f, 4.5f, 6.88f, 0, 0, 0, 1, 0, 0, 0, 0, 0, 2.9f};
    std::memcpy(file.data() + 40 * 92, row, 92);
    std::ofstream(run.install + "DAT/PDA/B_ANSIDM.PDA", std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    for (bool metric : {false, true}) {
        if (metric) si();
        const float inch = metric ? 25.4f : 1.0f;
        flanged_nozzle(55, 4.5f * inch);
        SS_DESIGN_PRESSURE() = metric ? 1.0f : 150.0f;
        ZNO(slot::kShellSide) = 100;
        B_ANSI();
        EXPECT_NEAR(ZOD(comp::kNozzleFirst), 4.5f * inch, 1e-3f) << metric;
        EXPECT_NEAR(ZTKS(comp::kNozzleFirst), metric ? 20.32f : 0.8f, 1e-3f) << metric;
        EXPECT_EQ(ZDIMC(comp::kNozzleFlange + 1), 0.0f);
        EXPECT_NEAR(ZDIMG(comp::kNozzleFirst), 5.0f * inch, 1e-3f);
    }
    // A flange with a given class but no side class and no class in use gets
    // no dimensions; the class search of the ratings sets its class.
    us();
    flanged_nozzle(55, 4.5f);
    ZDIMI(comp::kNozzleFlange + 1) = 150;
    SS_DESIGN_PRESSURE() = 150;
    ZNO(slot::kShellSide) = 100;
    B_ANSI();
    EXPECT_EQ(ZOD(comp::kNozzleFlange + 1), 0.0f);
    EXPECT_EQ(ZDIMF(comp::kNozzleFlange + 1), 150.0f);
}

class NozzleFlangeExample : public DesignRunTest {};

// BEM's shell nozzles 1 and 2: class 150, OD 11.0 in, bolt circle 9.5 in,
// 8 bolts of 0.75 in, thickness 1.0 in (B16.5 NPS 6 class 150), the values
// the result collectors hand over; the flange's MAWP at 300 F 230 psi, at
// 70 F 285 psi.
TEST_F(NozzleFlangeExample, BemNozzleFlanges) {
    RunFolders f;
    stage_design_tables(f);
    f.put(f.work, "BEM_CS.ZTT", example_text("BEM_CS"));
    run_design(f, "BEM_CS");
    for (int n : {1, 2}) {
        EXPECT_EQ(ZDIMF(80 + n), 150.0f) << n;
        EXPECT_FLOAT_EQ(ZOD(80 + n), 11.0f) << n;
        EXPECT_FLOAT_EQ(ZDIMA(130 + n), 9.5f) << n;
        EXPECT_EQ(ZNO(130 + n), 8.0f) << n;
        EXPECT_FLOAT_EQ(ZOD(130 + n), 0.75f) << n;
        EXPECT_FLOAT_EQ(ZTKS(80 + n), 1.0f) << n;
    }
    EXPECT_EQ(MAWP_TABLE(81, mawp::kDesignTemperature), 300.0f);
    EXPECT_EQ(MAWP_TABLE(81, mawp::kDesignMawp), 230.0f);
    EXPECT_EQ(MAWP_TABLE(81, mawp::kAmbientTemperature), 70.0f);
    EXPECT_EQ(MAWP_TABLE(81, mawp::kAmbientMawp), 285.0f);
}

}  // namespace
