// Tube holes and the tube joint as the geometry pass sets them (B_TUBHOL):
// the TEMA hole diameters, the tube checks, the inputs of the weld sizing
// from materials and input items, and the fillet leg the tubesheets take.
#include <cstring>

#include "bundle/tube_holes.h"
#include "common/current_area.h"
#include "example_run.h"
#include "tube_joint_fixture.h"

using namespace tube_joint_test;

namespace {

class TubeHoles : public TubeJointRun {
protected:
    void SetUp() override {
        TubeJointRun::SetUp();
        start(1);
    }
    // A fresh exchanger of design code 1 in US customary (1) or SI (2) units:
    // shell side 150 psi (1.03 N/mm2) at 300 F (148.9 C), tube side 250 psi
    // (1.72 N/mm2) at 400 F (204.4 C), tubesheets at 400 F.
    void start(float units) {
        COMPONENT_MASTER = {};
        RAW_INPUT_BLOCK = {};
        if (units == 1) us();
        else si();
        code(1);
        UNIT_SYSTEM_SLOT() = units;
        EXCHANGER_TYPE() = 1;
        TEMA_CLASS() = 4;
        const bool us_units = units == 1;
        SS_DESIGN_PRESSURE() = us_units ? 150 : 1.03f;
        TS_DESIGN_PRESSURE() = us_units ? 250 : 1.72f;
        ZNO(slot::kShellSide) = us_units ? 300 : 148.9f;
        ZNO(slot::kTubeSide) = ZTYP(slot::kTubesheetShellSide) = us_units ? 400 : 204.4f;
    }
    // SA-179 tubes 3/4 in x 0.083 in on a 15/16 in pitch, 16 ft long (times
    // `scale`), in SA-516 70 tubesheets at both ends, joint type 5 with a
    // fillet weld, full strength; at 400 F Sa = 13,400 psi and St = 20,000
    // psi (ASME II-D Table 1A), so Sw = Sa and fw = 1.
    static void welded_tubes(float scale = 1) {
        ZMAT(comp::kTubes) = 1403;
        ZOD(comp::kTubes) = 0.75f * scale;
        ZTKS(comp::kTubes) = 0.083f * scale;
        ZDIMA(comp::kTubes) = 0.9375f * scale;
        ZDIMB(comp::kTubes) = 192 * scale;
        ZMAT(comp::kFrontTubesheet) = ZMAT(comp::kRearTubesheet) = 1109;
        ZDIMD(comp::kTubes) = 5;
        ZDIMJ(comp::kTieRods) = 1;
        RAW_INPUT(1054) = 1;
    }
};

// Hole = tube OD + the clearance of the first table size not below it (of
// the last size beyond the table), TEMA RCB-7.21; a given hole diameter
// replaces the hole but not the clearance.
TEST_F(TubeHoles, HoleDiameterAndClearance) {
    const struct {
        float units, od, fit, given;
        float hole, clearance;
    } rows[] = {
        {1, 0.75f, 0, 0, 0.760f, 0.010f},       // 3/4 in: 0.760 standard fit
        {1, 0.75f, 2, 0, 0.758f, 0.008f},       // special close fit 0.758
        {1, 0.8f, 0, 0, 0.810f, 0.010f},        // next size 7/8 in: 0.885 - 0.875
        {1, 0.9f, 0, 0, 0.912f, 0.012f},        // next size 1 in: 1.012 - 1
        {1, 3.5f, 0, 0, 3.533f, 0.033f},        // beyond 3 in: 3.033 - 3
        {1, 0.25f, 2, 0, 0.257f, 0.007f},
        {1, 0.75f, 0, 0.765f, 0.765f, 0.010f},  // item 1733 given
        {2, 19.05f, 0, 0, 19.25f, 0.20f},       // 19.1 mm size: 19.30 - 19.1
        {2, 19.05f, 2, 0, 19.20f, 0.15f},       // 19.25 - 19.1
        {2, 25.4f, 0, 0, 25.70f, 0.30f},
        {2, 80.0f, 0, 0, 80.84f, 0.84f},        // beyond 76.2 mm: 77.04 - 76.2
    };
    for (const auto& r : rows) {
        UNIT_SYSTEM_SLOT() = r.units;
        ZOD(comp::kTubes) = r.od;
        RAW_INPUT(1732) = r.fit;
        RAW_INPUT(1733) = r.given;
        B_TUBHOL();
        EXPECT_NEAR(ZARR19(comp::kBaffles), r.hole, 1e-5f) << r.units << " " << r.od << " " << r.fit;
        EXPECT_NEAR(ZARR18(comp::kBaffles), r.clearance, 1e-5f) << r.units << " " << r.od << " " << r.fit;
    }
    RAW_INPUT(1672) = 3;
    RAW_INPUT(1673) = 4;
    B_TUBHOL();
    EXPECT_EQ(ZARR16(comp::kShellSideEnds), 3.0f);
    EXPECT_EQ(ZARR16(comp::kTubeSideEnds), 4.0f);
    EXPECT_EQ(CURRENT_AREA.area.view(), "TUBE");
}

// With a tube material: the tubes' design conditions are stored as section
// 38; a tube OD above the pitch is an error (34, first value the OD), and so
// is a pipe material, class 1 or 25 (889). Joints without a weld (types 1 to
// 3) end there: ZDIMG(comp::kTubeProjections) keeps its projection and no joint limit is set.
TEST_F(TubeHoles, TubeChecks) {
    const struct {
        float material, pitch;
        int error34, error889;
    } rows[] = {{1403, 0.9375f, 0, 0}, {1403, 0.7f, 1, 0}, {1230, 1, 0, 1}, {1232, 1, 0, 1}};
    for (const auto& r : rows) {
        new_case();
        welded_tubes();
        ZMAT(comp::kTubes) = r.material;
        ZDIMA(comp::kTubes) = r.pitch;
        ZDIMD(comp::kTubes) = 3;
        ZDIMG(comp::kTubeProjections) = 0.125f;
        B_TUBHOL();
        EXPECT_EQ(sent("Error", 34), r.error34) << r.material << " " << r.pitch;
        EXPECT_EQ(sent("Error", 889), r.error889) << r.material;
        EXPECT_EQ(ZDIMG(comp::kTubeProjections), 0.125f);
        EXPECT_EQ(stored(20), 38.0f);    // the design-condition block's component
        EXPECT_EQ(stored(5), ZOD(comp::kTubes));   // 1.05 in for the pipes (NPS 3/4)
        EXPECT_EQ(stored(tjr::kWeldType), 0.0f);
        EXPECT_EQ(JOINT_LOAD_LIMITS(jll::kFullStrength), 0.0f);
    }
    EXPECT_NE(case_lines().find("Message,Error; 889;38;"), std::string::npos);
    new_case();
    welded_tubes();
    ZDIMA(comp::kTubes) = 0.7f;
    B_TUBHOL();
    EXPECT_NE(case_lines().find("Message,Error;  34;38;0.750000;"), std::string::npos) << case_lines();
}

// A welded joint from the materials (US customary and SI): the UW-20 fillet
// of the weld tests, 0.1245 in (3.1623 mm), becomes the tubesheets' fillet
// leg ZDIMG(comp::kTubeProjections) and ZDIMI(comp::kTubeProjections), the pitch 0.999 in (25.3746 mm); the record
// holds the allowables, the temperatures and the tube's yield at 400 F from
// the material set (SA-179, ASME II-D Table Y-1: 22.2 ksi), which wins over
// the tube's own yield of array 27.
TEST_F(TubeHoles, WeldedJointFromTheMaterials) {
    welded_tubes();
    ZARR27(comp::kTubes) = 25000;
    B_TUBHOL();
    EXPECT_NEAR(ZDIMG(comp::kTubeProjections), 0.1245f, 1e-6f);
    EXPECT_NEAR(ZDIMI(comp::kTubeProjections), 0.1245f, 1e-6f);
    EXPECT_NEAR(ZDIMA(comp::kTubes), 0.999f, 1e-6f);
    EXPECT_NEAR(ZARR20(comp::kTubeSideEnds), 0.1162f, 1e-6f);  // 1.4 t
    const struct {
        int word;
        float value;
    } words[] = {{tjr::kTubeAllowable, 13400},        {tjr::kTubesheetAllowable, 20000},
                 {tjr::kTubesheetTemperature, 400},   {tjr::kTubeTemperature, 400},
                 {tjr::kTubeYield, 22200},            {tjr::kOptionReceived, 1},
                 {tjr::kWeldStrengthFactor, 1}};
    for (const auto& w : words) EXPECT_FLOAT_EQ(stored(w.word), w.value) << w.word;
    EXPECT_EQ(stored(20), 38.0f);  // record 1 stays the tubes' design conditions

    // The yield at the tube's own temperature of 100 F is the table's; item
    // 1493 replaces it.
    ZDIMG(comp::kTubes) = 100;
    B_TUBHOL();
    EXPECT_FLOAT_EQ(stored(tjr::kTubeYield), 26000);
    RAW_INPUT(1493) = 30000;
    B_TUBHOL();
    EXPECT_FLOAT_EQ(stored(tjr::kTubeYield), 30000);

    start(2);
    welded_tubes(25.4f);
    B_TUBHOL();
    EXPECT_NEAR(ZDIMG(comp::kTubeProjections), 3.1623f, 1e-4f);
    EXPECT_NEAR(ZDIMA(comp::kTubes), 25.3746f, 1e-3f);
    EXPECT_NEAR(stored(tjr::kTubeAllowable), 92.39f, 0.01f);  // 13.4 ksi
}

// Allowables given on input: item 145 the tube's, item 144 the tubesheet's.
// Sa = 13,400 over Sw = 10,000: fw = 1.34, af0 = sqrt(D^2 + 2.73 x 0.055361 x
// 1.34) - D = 0.157866 in, reached from 1.4 t = 0.1162 in eleven steps of
// 0.00415: 0.16185 in. A tubesheet without allowable skips the weld: the
// fillet leg is left as it was, the current component stays 11.
TEST_F(TubeHoles, GivenAllowables) {
    welded_tubes();
    RAW_INPUT(145) = 13400;
    RAW_INPUT(144) = 10000;
    ZMAT(comp::kFrontTubesheet) = 0;
    B_TUBHOL();
    EXPECT_FLOAT_EQ(stored(tjr::kWeldStrengthFactor), 1.34f);
    EXPECT_NEAR(stored(tjr::kRequiredFillet), 0.157866f, 2e-6f);
    EXPECT_NEAR(ZDIMG(comp::kTubeProjections), 0.16185f, 1e-6f);

    ZDIMG(comp::kTubeProjections) = 0.125f;
    RAW_INPUT(144) = 0;
    B_TUBHOL();
    EXPECT_EQ(ZDIMG(comp::kTubeProjections), 0.125f);
    EXPECT_EQ(CURRENT_COMPONENT(), 11.0f);
}

// The allowable of a welded tube whose notes hold G24 carries the
// longitudinal joint's 0.85, which the joint rule takes off: 11,400 / 0.85 =
// 13,411.76 psi. A tube allowable given on input is taken as it stands.
TEST_F(TubeHoles, WeldedTubeAllowableWithoutItsJointFactor) {
    namespace mr = material_record;
    mr::Record tube = make_record(1404, 1);
    tube.set(4, 2);
    tube.set(5, 1);
    tube.set(29, 1);  // note table 1: G24
    std::memcpy(tube.text + 204, "G24", 3);
    set_curve(tube, 146, -20, 100, 100, 500, {11.4f, 11.4f, 11.4f, 11.4f, 11.4f});
    set_curve(tube, 181, -20, 100, 100, 500, {26, 26, 26, 26, 26});
    set_curve(tube, 231, -325, 100, 100, 500, {29.4f, 28.8f, 28.3f, 27.7f, 27.3f});
    write_pair(run.install + "DAT/PDA/", "N_ASMEI", "N_ASMEP", {tube});
    std::snprintf(platform_settings()->install_folder, 256, "%s", run.install.c_str());
    platform_settings()->asme_edition_year = 2010;
    CODE_EDITION_YEAR() = 2010;
    welded_tubes();
    ZMAT(comp::kTubes) = 1404;
    RAW_INPUT(144) = 20000;
    B_TUBHOL();
    EXPECT_NEAR(stored(tjr::kTubeAllowable), 13411.76f, 0.01f);
    RAW_INPUT(145) = 11400;
    B_TUBHOL();
    EXPECT_EQ(stored(tjr::kTubeAllowable), 11400.0f);
}

// Starting sizes: the wall, 1.4 t for joint types 5 and 9 (t = 0.065 in:
// 0.091 in); with input item 202 = 7 a joint type 5 starts from nothing and
// takes the required leg itself, 0.121270 in, except for weld type 4.
TEST_F(TubeHoles, StartingWeldSize) {
    const struct {
        float joint_type, t, item202, weld_type;
        float start;
    } rows[] = {{4, 0.083f, 0, 1, 0.083f}, {5, 0.065f, 0, 1, 0.091f}, {9, 0.083f, 0, 1, 0.1162f},
                {6, 0.083f, 0, 1, 0.083f}};
    for (const auto& r : rows) {
        welded_tubes();
        ZDIMD(comp::kTubes) = r.joint_type;
        ZTKS(comp::kTubes) = r.t;
        B_TUBHOL();
        EXPECT_NEAR(ZARR20(comp::kTubeSideEnds), r.start, 1e-6f) << r.joint_type;
    }
    welded_tubes();
    RAW_INPUT(202) = 7;
    B_TUBHOL();
    EXPECT_NEAR(ZDIMG(comp::kTubeProjections), 0.121270f, 1e-6f);
    // Weld type 4 keeps 1.4 t: the groove and fillet of the weld tests.
    ZDIMJ(comp::kTieRods) = 4;
    B_TUBHOL();
    EXPECT_NEAR(stored(tjr::kGrooveSize), 0.06225f, 1e-6f);
    EXPECT_NEAR(ZDIMG(comp::kTubeProjections), 0.031788f, 2e-6f);

    // A seal weld of type 4 with a groove of 0.1 in and a fillet given as
    // zero (-1) starts from the groove alone: fillet 0.1 / 2 - 0.05 t =
    // 0.04585 in, weld 0.14585 in.
    welded_tubes();
    ZDIMD(comp::kTubes) = 4;
    ZDIMJ(comp::kTieRods) = 4;
    RAW_INPUT(1054) = 0;
    RAW_INPUT(202) = 0;
    RAW_INPUT(1018) = -1;
    RAW_INPUT(1025) = 0.1f;
    B_TUBHOL();
    EXPECT_NEAR(ZDIMG(comp::kTubeProjections), 0.04585f, 1e-6f);
    EXPECT_NEAR(stored(tjr::kWeldSize), 0.14585f, 1e-6f);
}

// The fillet leg the tubesheets take: a fillet given by item 1018 is sized as
// given; a smaller one of item 1136 replaces it, with warning 774 when it is
// more than 0.1 length units below (the same 0.1 in an SI run); item 1136
// alone is the given fillet; -1 leaves no fillet; a seal weld (option 3
// returned) draws no warning; a second tubesheet's own leg stays.
TEST_F(TubeHoles, FilletLegOfTheTubesheets) {
    const struct {
        float units, item1018, item1136, joint_type, option, zdimi37;
        float leg, leg_second;
        int warning;
    } rows[] = {
        {1, 0.3f, 0.15f, 5, 1, 0, 0.15f, 0.15f, 1},
        {1, 0.3f, 0.25f, 5, 1, 0, 0.25f, 0.25f, 0},
        {1, 0, 0.2f, 5, 1, 0, 0.2f, 0.2f, 0},
        {1, 0, -1, 5, 1, 0, 0, 0, 0},
        {1, 0.3f, 0.15f, 4, 0, 0, 0.15f, 0.15f, 0},
        {1, 0, 0, 5, 1, 0.5f, 0.1245f, 0.5f, 0},
        {2, 5, 4.95f, 5, 1, 0, 4.95f, 4.95f, 0},
        {2, 5, 4.8f, 5, 1, 0, 4.8f, 4.8f, 1},
    };
    for (const auto& r : rows) {
        new_case();
        start(r.units);
        welded_tubes(r.units == 1 ? 1 : 25.4f);
        ZDIMD(comp::kTubes) = r.joint_type;
        RAW_INPUT(1054) = r.option;
        RAW_INPUT(1018) = r.item1018;
        RAW_INPUT(1136) = r.item1136;
        ZDIMI(comp::kTubeProjections) = r.zdimi37;
        B_TUBHOL();
        EXPECT_NEAR(ZDIMG(comp::kTubeProjections), r.leg, 1e-5f) << r.item1018 << " " << r.item1136;
        EXPECT_NEAR(ZDIMI(comp::kTubeProjections), r.leg_second, 1e-5f) << r.item1018 << " " << r.item1136;
        EXPECT_EQ(sent("Warning", 774), r.warning) << r.item1018 << " " << r.item1136 << "\n" << case_lines();
    }
    EXPECT_NE(case_lines().find("Message,Warning; 774;38;4.800000; 0;5.000000;"), std::string::npos) << case_lines();
}

// The shipped examples on the run path: BEM (3/4 in tubes, joint type 3, no
// weld) gets holes of 0.760 in, its fillet leg stays the 1/8 in projection
// and section 38 holds the tubes' design conditions; BEU (19.05 mm tubes)
// gets holes of 19.25 mm.
class TubeHoleExamples : public DesignRunTest {};

TEST_F(TubeHoleExamples, BemAndBeu) {
    RunFolders f;
    stage_design_tables(f);
    f.put(f.work, "BEM_CS.ZTT", example_text("BEM_CS"));
    run_design(f, "BEM_CS");
    EXPECT_EQ(ZDIMD(comp::kTubes), 3.0f);
    EXPECT_NEAR(ZARR19(comp::kBaffles), 0.760f, 1e-6f);
    EXPECT_NEAR(ZARR18(comp::kBaffles), 0.010f, 1e-6f);
    EXPECT_EQ(ZDIMG(comp::kTubeProjections), 0.125f);
    std::int64_t not_stored = 0;
    DSKIO(store::kRead, store::kFromRecord, 2, 38, not_stored);
    ASSERT_EQ(not_stored, 0);
    EXPECT_EQ(COMPONENT_WORKAREA(20), 38.0f);
    EXPECT_EQ(COMPONENT_WORKAREA(5), 0.75f);
    EXPECT_EQ(COMPONENT_WORKAREA(tjr::kWeldType), 0.0f);

    RunFolders g;
    stage_design_tables(g);
    g.put(g.work, "BEU_CS.ZTT", example_text("BEU_CS"));
    run_design(g, "BEU_CS");
    EXPECT_NEAR(ZARR19(comp::kBaffles), 19.25f, 1e-4f);
}

}  // namespace
