// Front and rear heads on the run path, the opening factor and attachment
// factor of flat head covers, the baffle-clearance diameter, the kettle's
// length chain and the floating-head cover's flow area.
#include <cmath>

#include "common/trace_control.h"
#include "cylinder_fixture.h"
#include "services/file_units.h"
#include "example_run.h"
#include "common/component_store.h"
#include "pressure_parts/cover_flow_area.h"
#include "pressure_parts/head_components.h"
#include "pressure_parts/kettle_dimensions.h"

using namespace cylinder_test;

namespace {

class HeadExamples : public DesignRunTest {
protected:
    static void run(RunFolders& f, const std::string& name) {
        stage_design_tables(f);
        f.put(f.work, name + ".ZTT", example_text(name));
        run_design(f, name);
    }
    static float section(std::int64_t c, int w) {
        std::int64_t not_stored = 0;
        DSKIO(1, 0, 4, c, not_stored);
        return not_stored == 0 ? COMPONENT_WORKAREA(w) : -1.0f;
    }
};

// BEM: channel and bonnet cylinders of 3/8 in given; both covers KORBBOGEN,
// 24 in, 250 psi at 400 F, c 1/8 in, class B, K 20 ksi with S 1: 5/16 in with
// a mill tolerance of 0.4 mm (0.0157 in) (the Section VIII-1 2:1 ellipsoidal
// head, P D / (2 S E - 0.2 P) = 250 x 23.625 / 39950 = 0.1478 in + c + mill
// tolerance = 0.2886 in, agrees), straight flange 3 s = 0.9375 in, depth
// 0.255 x 24 - 0.635 x 0.3125 = 5.9216 -> 5.9375 + 0.3125 + 0.9375 = 7.1875 in. The
// cylinders' design lengths start from their channel lengths of the nozzle
// set-up: the front 2 x 6.625 + 2 x 2 = 17.25 in (two NPS 6 nozzles), which
// the front head keeps as given; the rear 0.4 x 24 = 9.625 in plus the
// cover's 0.9375 + 0.333 (7.1875 - 0.9375) = 3.0188 in, 12.644 in, in every
// pass alike. BEU: the bonnet's 12 mm head on its 618 mm barrel (40 bar at
// 180 C: 11.85 mm required at the knuckle, its page), flange 36 mm, depth
// 0.255 x 618 - 0.635 x 12 = 149.97 -> 150 + 12 + 36 = 198 mm. AES's
// front end has no head cover (closure type 1): its cylinder only; the
// bolted flat cover's section is the body flanges' (form code 4).
TEST_F(HeadExamples, HeadsOfTheExamples) {
    {
        RunFolders f;
        run(f, "BEM_CS");
        for (int c : {2, 3}) EXPECT_FLOAT_EQ(section(c, 4), 0.375f) << c;
        for (int c : {5, 6}) {
            EXPECT_FLOAT_EQ(section(c, 4), 0.3125f) << c;
            EXPECT_NEAR(section(c, 32), 0.4f / 25.4f, 1e-5f) << c;
            EXPECT_FLOAT_EQ(ZNO(c), 0.9375f) << c;
            EXPECT_FLOAT_EQ(ZDIMB(c), 7.1875f) << c;
        }
        EXPECT_NEAR(ZDIMG(comp::kFrontHeadCylinder), 17.25f, 1e-3f);
        EXPECT_NEAR(ZDIMG(comp::kRearHeadCylinder), 12.644f, 1e-3f);
    }
    {
        RunFolders f;
        run(f, "BEU_CS");
        EXPECT_FLOAT_EQ(section(5, 4), 12.0f);
        EXPECT_FLOAT_EQ(ZNO(comp::kFrontHeadCover), 36.0f);
        EXPECT_FLOAT_EQ(ZDIMB(comp::kFrontHeadCover), 198.0f);
    }
    {
        RunFolders f;
        run(f, "AES_CS");
        EXPECT_GT(section(2, 4), 0.0f);
        EXPECT_EQ(section(5, 15), 4.0f);
    }
}

// Opening factor of the nozzles on a head cover: one nozzle of 6.625 in with
// opening value 10: r = (10 - 6.625)/10 = 0.3375, f = sqrt(0.5/r) = 1.2172 ->
// the cover's factor is doubled (ZDIMQ = 2). Two nozzles, 6.625 and 4.5 in,
// openings 8 and 4: d 5.5625, r = (12 - 5.5625)/12 = 0.5365, f below 1 -> 1.
TEST_F(CylinderRun, HeadNozzleOpeningFactor) {
    ZDIMF(comp::kNozzleFirst) = 5;
    ZNO(comp::kNozzleFirst) = 1;
    ZOD(comp::kNozzleFirst) = 6.625f;
    ZDIMH(comp::kFittingFirst) = 10;
    float result = 0;
    B_HDNOZF(result, 5.0f);
    EXPECT_EQ(result, 1.0f);
    EXPECT_NEAR(ZDIMM(comp::kFittingFirst), 0.3375f, 1e-6f);
    EXPECT_NEAR(ZDIMN(comp::kFittingFirst), 1.2172f, 1e-4f);
    EXPECT_EQ(ZDIMQ(comp::kFrontHeadCover), 2.0f);
    EXPECT_NEAR(ZDIMO(cmw::kFrontCoverFactor), 1.2172f, 1e-4f);
    B_HDNOZF(result, 6.0f);
    EXPECT_EQ(result, 0.0f);

    ZDIMQ(comp::kRearHeadCover) = 0;
    ZDIMF(comp::kNozzleFirst + 1) = ZDIMF(comp::kNozzleFirst + 2) = 6;
    ZNO(comp::kNozzleFirst + 1) = ZNO(comp::kNozzleFirst + 2) = 9;
    ZOD(comp::kNozzleFirst + 1) = 6.625f;
    ZOD(comp::kNozzleFirst + 2) = 4.5f;
    ZDIMH(comp::kFittingFirst + 1) = 8;
    ZDIMH(comp::kFittingFirst + 2) = 4;
    B_HDNOZF(result, 6.0f);
    EXPECT_EQ(result, 1.0f);
    EXPECT_NEAR(ZDIMM(comp::kFittingFirst + 1), 0.5365f, 1e-4f);
    EXPECT_FLOAT_EQ(ZDIMN(comp::kFittingFirst + 1), 1.0f);
    EXPECT_FLOAT_EQ(ZDIMK(comp::kFittingFirst + 2), 5.5625f);
    EXPECT_EQ(ZDIMQ(comp::kRearHeadCover), 0.0f);
}

// Attachment factor of a flat front cover of a vessel without bundle, from
// the shell it sits on (walls 0.45 required, 0.5 actual, c 0.125 in):
// m = 0.325/0.375 = 0.8667, factor 0.33 m = 0.286; doubled by an opening
// factor above 1, then at most 0.5; design code 2 always 0.5.
TEST_F(CylinderRun, FlatHeadCoverFactor) {
    auto run_front = [&](bool doubled, float design_code) {
        COMPONENT_MASTER = {};
        DESIGN_CODE() = design_code;
        EXCHANGER_TYPE() = 5;
        TEMA_CLASS() = 4;
        ZNO(slot::kShellSide) = ZNO(slot::kTubeSide) = 200;
        SS_DESIGN_PRESSURE() = 50;
        ZMAT(comp::kShell) = 1109;
        ZOD(comp::kShell) = 24;
        ZTKS(comp::kShell) = 0.5f;
        ZMAT(comp::kFrontHeadCover) = 1109;
        ZTYP(comp::kFrontHeadCover) = 4;
        if (doubled) {
            ZDIMF(comp::kNozzleFirst) = 5;
            ZNO(comp::kNozzleFirst) = 1;
            ZOD(comp::kNozzleFirst) = 6.625f;
            ZDIMH(comp::kFittingFirst) = 10;
        }
        COMPONENT_RECORD_BLOCK = {};
        COMPONENT_RECORD(3) = 0.45f;
        COMPONENT_RECORD(4) = 0.5f;
        COMPONENT_RECORD(13) = 0.125f;
        std::int64_t not_stored = 0;
        DSKIO(2, 1, 3, 1, not_stored);
        B_FRHEAD();
        return ZDIMG(comp::kFrontHeadCover);
    };
    EXPECT_NEAR(run_front(false, 1), 0.33f * 0.325f / 0.375f, 1e-5f);
    EXPECT_FLOAT_EQ(ZDIMM(comp::kFrontHeadCover), ZDIMG(comp::kFrontHeadCover));
    EXPECT_FLOAT_EQ(ZOD(comp::kFrontHeadCover), 23.0f);  // inside the shell
    EXPECT_FLOAT_EQ(run_front(true, 1), 0.5f);
    EXPECT_FLOAT_EQ(run_front(false, 2), 0.5f);
}

// Rear cylinder of rear-head codes 41-49: the shell's inside diameter less
// the TEMA baffle clearance, less 1/16 in (US) or rounded up to a mm less 2 mm
// (SI). 40 x 0.5 in: ID 39 in, 3/16 in -> 38.8125 - 0.0625 = 38.75 in;
// 1016 x 12 mm: ID 992 mm (39.06 in), 4.7625 mm -> 987.24 -> 988 - 2 = 986 mm.
TEST_F(CylinderRun, BaffleClearanceDiameter) {
    const struct {
        bool si;
        float od, wall, expected;
    } cases[] = {
        {false, 40, 0.5f, 38.75f},
        {true, 1016, 12, 986},
        {false, 40.5f, 0.5f, 39.5f - 0.1875f - 0.0625f},  // ID 39.5 in: still 3/16 in
        {false, 40.6f, 0.5f, 39.6f - 0.25f - 0.0625f},    // ID 39.6 in: 1/4 in
        {false, 18.5f, 0.5f, 17.5f - 0.125f - 0.0625f},   // ID 17.5 in: 1/8 in
    };
    for (const auto& c : cases) {
        c.si ? si() : us();
        ZOD(comp::kShell) = c.od;
        ZTKS(comp::kShell) = c.wall;
        B_BAFOD();
        EXPECT_NEAR(ZOD(comp::kRearHeadCylinder), c.expected, 1e-4f) << c.od;
    }
    us();
    RAW_INPUT(505) = 30;
    ZTKS(comp::kRearHeadCylinder) = 0.5f;
    B_BAFOD();
    EXPECT_FLOAT_EQ(ZOD(comp::kRearHeadCylinder), 31.0f);
    RAW_INPUT(504) = 33;
    B_BAFOD();
    EXPECT_FLOAT_EQ(ZOD(comp::kRearHeadCylinder), 33.0f);
}

// Kettle lengths: a nozzle behind the weir of 6 in needs 2 x 6 + 4 = 16 in; a
// nozzle of placement 5 on a kettle with Xr = 40 in sits at T + M + 15 in. In
// SI the 12 in floor is 304.8 mm.
TEST_F(CylinderRun, KettleLengthChain) {
    RUN_CONTROL(rc::kRound14) = 2.0f;
    ZMAT(comp::kNozzleFirst) = 1109;
    ZNO(comp::kNozzleFirst) = 8;
    ZOD(comp::kNozzleFirst) = 6;
    float a1 = 0, a2 = 0;
    B_KETDIM(a1, a2, 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(ZDIMA(comp::kKettleShell), 16.0f);

    COMPONENT_MASTER = {};
    ZTYP(comp::kRearHeadCylinder) = 75;
    ZDIMA(comp::kShell) = 10;
    ZDIMB(comp::kTubes) = 50;
    ZMAT(comp::kNozzleFirst + 1) = 1109;
    ZNO(comp::kNozzleFirst + 1) = 5;
    B_KETDIM(a1, a2, 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(ZDIMA(comp::kNozzleFirst + 1), 25.0f);  // T 10 + M 0 + 40/4 x (5 - 3.5)

    si();
    COMPONENT_MASTER = {};
    RUN_CONTROL(rc::kRound14) = 50.0f;
    ZMAT(comp::kNozzleFirst) = 1109;
    ZNO(comp::kNozzleFirst) = 8;
    ZOD(comp::kNozzleFirst) = 50;
    B_KETDIM(a1, a2, 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(ZDIMA(comp::kKettleShell), 305.0f);  // 304.8 mm rounded up to 1 mm
}

// Flow area of a floating-head cover (type 2), OD 1020 x 10 mm, depth 300,
// flange 40, 2 passes, tubes 25.4 x 2.11 mm, class R: R = 0.9 x 1000 = 900,
// h = 300 - 40 - 10 = 250, segment 214,045 mm2, dish 40 x 1000 + 2 x 214,045 /
// 2 = 254,045 mm2; 500 tubes: one pass 88,081 mm2, required 1.3 x = 114,505,
// enough; 1300 tubes: required 297,714: message 18, no 857 for type 2.
TEST_F(CylinderRun, FloatingHeadCoverFlowArea) {
    si();
    ZMAT(slot::kExchanger) = 3;
    ZTYP(comp::kRearHeadCover) = 2;
    ZTKS(comp::kRearHeadCover) = 10;
    ZDIMB(comp::kRearHeadCover) = 300;
    ZNO(comp::kRearHeadCover) = 40;
    ZDIMC(slot::kTubeSide) = 2;
    float radius = 0;
    B_FLAREA(25.4f, 2.11f, 500.0f, 10.0f, 1020.0f, radius, 0.0f);
    EXPECT_FLOAT_EQ(radius, 900.0f);
    EXPECT_NEAR(ZARR18(comp::kSplitRing), 254045.3f, 1.0f);
    EXPECT_NEAR(ZARR19(comp::kSplitRing), 88081.1f, 0.5f);
    EXPECT_EQ(count("; 18; 6;"), 0);
    B_FLAREA(25.4f, 2.11f, 1300.0f, 10.0f, 1020.0f, radius, 0.0f);
    EXPECT_EQ(count("Message,Warning;  18; 6;254045"), 1) << message_lines();
    EXPECT_EQ(count("; 857;"), 0);
    // A type-5 cover without a real dish (2R below Di) has no segment.
    ZTYP(comp::kRearHeadCover) = 5;
    radius = 400;
    B_FLAREA(25.4f, 2.11f, 500.0f, 10.0f, 1020.0f, radius, 0.0f);
    EXPECT_TRUE(std::isfinite(ZARR18(comp::kSplitRing)));
    EXPECT_FLOAT_EQ(ZARR18(comp::kSplitRing), 0.0f);
    // The trace lists its values.
    TRACE_CONTROL.set_word(1, "TRAC");
    TRACE_CONTROL.set_word(2, "FLAR");
    B_FLAREA(25.4f, 2.11f, 500.0f, 10.0f, 1020.0f, radius, 0.0f);
    bool traced = false;
    for (const std::string& line : host_texts(HOST_CONSOLE)) traced = traced || line == " --- Exit B_FLAREA ---";
    EXPECT_TRUE(traced);
    TRACE_CONTROL = {};
}

}  // namespace
